// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meal list panel at the foot of the Product tables page: the chosen product, the portion edits
// (kilograms, grams, quantity) with the household measure offered in the grams, the meal list with
// its nutrient line and energy split, its files, and the plan leaving the program (clipboard, CSV,
// print). Every change of the list goes through the day's journal it is given, which keeps the
// history and the diary; the totals under the pages follow the journal.
//   meal_list_panel.cpp     portions, the meal list, its nutrients and files
//   household_measures.cpp  the measure offered for a portion, the meal list saved as a product
//   share_actions.cpp       copy, CSV export and print of the day's plan

#include "document/day_journal.h"
#include "document/row_table.h"
#include "model/measures.h"
#include "model/progress.h"
#include "ui/plan_print.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace Ui {
class MealListPanel;
}

namespace Fodrina {

class MealList;
class Profile;
class ProductTable;
struct LanguageTexts;

class MealListPanel : public QWidget
{
    Q_OBJECT
public:
    explicit MealListPanel(QWidget *Parent = nullptr);
    ~MealListPanel() override;

    // The day whose list is shown and changed, and the profile whose target the nutrients and the
    // printed plan are against.
    void SetDocuments(DayJournal &Journal, const Profile &Person);
    // The table the portions are taken from, and the row of it that is current in the product grid.
    void ShowProducts(const ProductTable *Table);
    std::function<int()> CurrentProductRow;
    // The captions, the menu items and the words of messages; nullptr outside the three languages.
    void SetLanguage(int Language, const LanguageTexts *Texts);
    void SetMacroTargets(const MacroTargets &Targets);
    // The day the list belongs to, for the printed plan.
    void SetShownDay(const QDate &Day) { ShownDay = Day; }
    // An item of another part of the window at the end of the meal list's pop-up menu.
    void AddPopupMenuItem(QAction *Item);

    // The product the portion is for, as the product grid chose it (empty while a search runs).
    void ShowChosenProduct(const QString &Name);
    void ResetPortionEdits();
    // The grams edit takes the focus and the chosen product's measure, selected.
    void StartPortion();
    // No meal row is current.
    void ForgetCurrentRow();
    // The nutrient columns and the line under the list belong to the full view.
    void ShowMealNutrients(bool Shown);
    void ShowNutrientTotals();
    // A cell of the product table was edited: a new measure of the chosen product shows at once.
    void ProductCellEdited(int Col, int Row);

    qint32 ProductKg() const { return ProductKg_; }
    qint32 ProductG() const { return ProductG_; }

    // --- meal list panel ---
    void AddProductButtonClick();
    void DeleteProductButtonClick();
    void ClearButtonClick();
    QColor SelectedProductstListStringGridPrepareCanvas(int ACol, int ARow) const;
    void SelectedProductstListStringGridSelection(int ACol, int ARow);
    void MenuItemLoadSelectedProductsListClick();
    void MenuItemSaveSelectedProductsListClick();
    void SaveSelectedProductsList();
    // false when the file could not be read: the meal list is unchanged and the totals stay.
    bool LoadSelectedProductsList();

    // --- household measures ---
    void ShowMeasureHint();
    void MenuItemSaveListAsProductClick();

    // --- the plan leaves the program ---
    void MenuItemCopySelectedProductsListClick();
    void MenuItemExportSelectedProductsListClick();
    void MenuItemPrintSelectedProductsListClick();
    // The day's plan as printed, in the current language with the shown day's date.
    PlanSheet PlanOfTheDay() const;
    // The name to write after the save dialog: Rule turns the confirmed name into the file's name,
    // and when that is another, existing file the user is asked first. Empty: write nothing.
    QString ChooseFileToWrite(const QString &Description, const QString &Mask, const QString &Suffix,
                              QString (*Rule)(const QString &));

Q_SIGNALS:
    // The totals of the list are to be shown again though the list did not change (a load that
    // added nothing).
    void MealTotalsChanged();
    // The user goes back to the search box; Clear: its text goes, so Ctrl+Z undoes the list's change.
    void BackToSearch(bool Clear);
    // The measure hint of the chosen product (empty: none) and its longer tip.
    void MeasureHintChanged(const QString &Hint, const QString &Tip);
    // The list saved as a product: the product table takes it.
    void AddProductWanted(const QString &Name, const QString &Energy, const QString &Protein, const QString &Fat,
                          const QString &Carbohydrate, const Measure &HouseholdMeasure, const NutrientValues &More);

private:
    // Return in the kilograms: on to the grams.
    void ProductKgEditReturnPressed();
    void WireEvents();
    void WireShareEvents();
    void ApplyShareLanguage();
    const LanguageTexts &MessageTexts() const;
    Measure ChosenProductMeasure() const;
    void OfferMeasure();
    // The grams of the measure the portion edits stand for: the grams edit still holds the chosen
    // product's measure (the kilograms add to it); nothing otherwise (the edits then hold grams).
    std::optional<double> MeasuresInPortionEdits() const;
    // The grams edit holds the measure offered last, as offered: the user typed nothing over it.
    bool HoldsOffer() const;

    // The shown day's list changed: the nutrients follow, and after an undo, a redo or another
    // program's change the row that was current stays current, or none is.
    void DayChanged(DayChange How);

    std::unique_ptr<Ui::MealListPanel> Form;
    DayJournal *Journal = nullptr;
    const MealList *Meals = nullptr;
    std::optional<TableRow> RowBeforeChange; // the current row when the journal began a change
    const Profile *Person = nullptr;
    const ProductTable *Products = nullptr;
    const LanguageTexts *Texts = nullptr;
    int Language = 1;
    MacroTargets Macros;
    QDate ShownDay;
    qint32 ProductKg_ = 0;
    qint32 ProductG_ = 0;
    int MealGridDesignedHeight = 0;
    QString OfferedGrams; // put into the grams edit by OfferMeasure, not typed
    QMenu *PopupMenuSelectedProductstListStringGrid = nullptr;
    QAction *MenuItemSaveListAsProduct = nullptr;
    // The pop-up items after the file items, Ctrl+C on the list.
    QAction *MenuItemCopySelectedProductsList = nullptr;
    QAction *MenuItemExportSelectedProductsList = nullptr;
    QAction *MenuItemPrintSelectedProductsList = nullptr;
};

} // namespace Fodrina
