// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Product tables page: the product grid of the current language with its per-day column and
// "Full details", the quick search, the add-new-product panel, editing and deleting products, Ctrl+C
// on a product row, and the meal list panel at its foot. The page works on the product table it is
// given; the window loads, writes and switches the tables.
//   product_tables_page.cpp  the view, the grid's typing rules, the search, the measure hint
//   product_editing.cpp      adding, editing and deleting products; the new product's measure,
//                            energy check and label fields; a product's nutrients in detail

#include "model/measures.h"
#include "model/nutrients.h"

#include <QWidget>
#include <memory>
#include <optional>

class QMenu;
class QAction;

namespace Ui {
class ProductTablesPage;
}

namespace Fodrina {

class MealListPanel;
class ProductTable;
struct LanguageTexts;
struct SearchResult;
struct TypingRule;

// What a cell of the product grid takes, by column: names and measures text, the others decimals.
TypingRule ProductColumnTypingRule(int Col);

class ProductTablesPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProductTablesPage(QWidget *Parent = nullptr);
    ~ProductTablesPage() override;

    // The meal list panel at the foot of the page.
    MealListPanel &MealPanel() const;

    // The table the grid shows, searches and edits (the current language's); the meal list panel
    // takes its portions from it.
    void ShowTable(ProductTable *Table);
    // The captions, the names for assistive technology and the words of messages; nullptr outside
    // the three languages (messages are then in English).
    void SetLanguage(const LanguageTexts *Texts);
    // The "Full details" switch stands right of its caption, however long that is.
    void PlaceKgKcalSwitch();
    // The width of the name column (from the settings) and as the user left it.
    void SetNameColumnWidth(int Width) { ProductNameListColumnWidth = Width; }
    int NameColumnWidth() const;
    // A cell being edited is written into the table and its editor closed.
    void EndEditing();
    // No product row is current (the language changed).
    void ForgetCurrentRow();
    // Row (1..) becomes the chosen product and the grams are next, as for a search hit.
    void ChooseProduct(int Row);

    qint32 DeletedRowIndex() const { return DeletedRowIndex_; }
    bool AddNewProductPanelDragging() const { return AddNewProductPanelDragging_; }

    // --- product tables page ---
    void SetProductGridColumnWidths(int FullDetails);
    void KgKcalSwitchChange();
    QColor ProductStringGridPrepareCanvas(int ACol, int ARow) const;
    void ProductStringGridSelection(int ACol, int ARow);
    void ProductStringGridSelectCell(int ACol, int ARow);
    void SearchEditChange();
    void SearchEditExit();
    void FindNextButtonClick();
    void FindPreviousButtonClick();
    void CopyProductRow();

    // --- product editing ---
    void MenuItemAddNewProductClick();
    void AddNewProductButtonClick();
    void CancelAddProductButtonClick();
    void AddNewProductPanelMouseMove(Qt::MouseButtons Buttons, int X, int Y);
    void MenuItemEditProductClick();
    void ProductStringGridEditingDone();
    void MenuItemDeleteSelectedProductClick();
    // Every nutrient of the current product in a dialog; what OK keeps is one step Ctrl+Z in the
    // grid takes back.
    void MenuItemProductNutrientsClick();
    void ShowEnergyCheck();
    // The table refused the text typed into a Measure cell (reported after the edit has ended).
    void ProductMeasureRejected(int Row, const QString &Text);
    // --- importing products ---
    // "Import products…": a spreadsheet's table of foods into the table shown, after its preview
    // and, for names the table has, one question for all of them.
    void ImportProductsButtonClick();
    // The last import taken back (the pop-up item, Ctrl+Z in the grid).
    void MenuItemUndoImportClick();

    // Adds a product as the last row and makes it current; the chosen product stays as it was.
    int AddProduct(const QString &Name, const QString &Energy, const QString &Protein, const QString &Fat,
                   const QString &Carbohydrate, const Measure &HouseholdMeasure, const NutrientValues &More = {});

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void WireEvents();
    // The one place that names the rule of each of the page's edits and grid columns.
    void WireTypingRules();
    // Return in the search box: the found row is the chosen product, the grams are next.
    void SearchEditReturnPressed();
    // Return leads through the add-new-product panel: name, kcal, grams (which adds the product).
    void AddNewProductNameEditReturnPressed();
    void AddNewProductkcalEditReturnPressed();
    const LanguageTexts &MessageTexts() const;
    void SetSearchEditTextQuietly(const QString &Text);
    // Beside the search box: whether the table holds a product for the search text, said in colour
    // and words (and to assistive technology); Return then adds such a product instead of taking
    // the row the search last stood on.
    void ShowSearchMatch(bool Found);
    // The same after the table changed under the search text (a product added, renamed, deleted).
    void RefreshSearchMatch();
    void FitSearchNoMatchText();
    // Return in the search box with no match: the add-new-product panel with the typed name, the
    // kcal next; the product, once added, is the chosen one and the grams follow.
    void AddNewProductFromSearch();
    void FindAndChoose(SearchResult (ProductTable::*Finder)(const QString &, int));
    // The current row's name into the chosen-product box, the portion edits as they start.
    void ChooseCurrentRow();
    // The add-new-product panel stays whole on its page, whatever the size of the window.
    void KeepAddNewProductPanelOnPage();
    // A current cell in a column the brief view hides gives way to the name of its row.
    void KeepProductCellInView();
    void AddNewProductPanelMouse(QEvent *Event);
    // The measure typed in the add-new-product panel (none when its grams box is empty); nothing
    // when its grams are not a number above 0, which is reported.
    std::optional<Measure> NewProductMeasure();
    // What the panel's label fields give (saturates, sugars, fibre, salt as sodium); nothing when
    // one of them is refused, which is reported.
    std::optional<NutrientValues> NewProductLabelValues();
    void ClearLabelFields();
    // The grid's pop-up menu under its current cell, for the keyboard.
    void PopUpMenuAtCurrentCell();
    // Ctrl+Z and the redo keys in the grid take back (or make again) a change of nutrients.
    bool GridUndoKey(QEvent *Event);
    void ShowMeasureHint(const QString &Hint, const QString &Tip);
    void FitMeasureHint();

    std::unique_ptr<Ui::ProductTablesPage> Form;
    ProductTable *Table = nullptr;
    const LanguageTexts *Texts = nullptr;
    QMenu *PopupMenuProductStringGrid = nullptr;
    QAction *CopyProductRowAction = nullptr; // Ctrl+C on the product grid: the current row
    QAction *MenuItemUndoImport = nullptr;   // the last import taken back, while it can be
    qint32 ProductNameListColumnWidth = 250;
    qint32 DeletedRowIndex_ = 0;
    bool AddNewProductPanelDragging_ = false;
    qint32 AddNewProductPanelDragX = 0;
    qint32 AddNewProductPanelDragY = 0;
    QString MeasureHint;             // the hint's whole text; the label may show it cut
    bool SearchFoundNothing = false; // the search text is not empty and no product holds it
    bool AddingFromSearch = false;   // the add-new-product panel was opened by Return in the search box
};

} // namespace Fodrina
