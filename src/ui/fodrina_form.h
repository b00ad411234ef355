#pragma once
// The one window of the program. It owns the program's state as fields and its behaviour as the
// handlers of its controls; the implementation is split by page:
//   fodrina_form.cpp        creation, show, close, language, file errors
//   personal_data_page.cpp  personal data, the calculation of the daily target
//   product_table_page.cpp  product grid view, per-day column, search
//   product_editing.cpp     adding, editing and deleting products
//   meal_list_panel.cpp     portions, meal list, totals, meal list files

#include "i18n/texts.h"
#include "model/search.h"
#include "storage/settings.h"
#include "storage/storage_locations.h"
#include "storage/text_file.h"
#include "ui_fodrina_form.h"

#include <QMainWindow>
#include <QStringList>
#include <optional>

class QMenu;

namespace Fodrina {


class TFodrinaForm : public QMainWindow, public Ui::TFodrinaForm
{
public:
    // ExecutablePath locates the shipped product tables (two folder levels up, then Resources/);
    // the program passes its own real path, tests a folder of their own.
    explicit TFodrinaForm(const QString &ExecutablePath, QWidget *Parent = nullptr);
    ~TFodrinaForm() override;

    // --- state (public so that tests can read it) ---
    qint32 FirstRunOfProgram = 1;
    qint32 Language = 1;
    qint32 ProductNameListColumnWidth = 250;
    double AgeInYears = 40;
    double HeightInCm = 170;
    double WeightInKg = 70;
    qint32 Gender = 1;
    qint32 ActivityType = 1;
    double BasalMetabolicRate = 0;
    double CaloriesPerDayToMaintainYourWeight = 2000;

    QStringList ProductSearchList;
    bool EnglishProductTableChanged = false;
    bool RussianProductTableChanged = false;
    bool LithuanianProductTableChanged = false;
    qint32 SearchMatchPosition = 0;
    qint32 SearchWrapCount = 0;
    qint32 DeletedRowIndex = 0;
    bool AddNewProductPanelDragging = false;
    qint32 AddNewProductPanelDragX = 0;
    qint32 AddNewProductPanelDragY = 0;

    double TotalCalories = 0;
    qint32 ProductKg = 0;
    qint32 ProductG = 0;

    StorageLocations Storage;
    // The settings as read at start or saved last: a save writes only what changed since, so that
    // another window of the same account keeps what it stored.
    Settings SettingsAsRead;
    // Set while the current table's file exists but could not be read; it is then never written.
    std::optional<FileError> ProductTableReadError;
    QString CurrentFileName;
    QString ProgramVersion;

    QMenu *PopupMenuProductStringGrid = nullptr;
    QMenu *PopupMenuSelectedProductstListStringGrid = nullptr;
    QAction *ApplicationMenuItem = nullptr;

    // --- window ---
    void FormCreate();
    void FormShow();
    // false when the user chose to stay because the product table could not be written.
    bool FormClose();
    void ApplyLanguage();
    void LanguageComboBoxChange();

    // --- personal data page ---
    void CalculateBMRButtonClick();
    void AgeEditKeyDown(int &Key);
    void HeightEditKeyDown(int &Key);
    void WeightEditKeyDown(int &Key);
    void MaleRadioButtonChange();
    void FemaleRadioButtonChange();
    void ActivityComboBoxChange();
    void ShowDailyTargets();
    void SaveSettings();

    // --- product tables page ---
    void LoadProductTable();
    void SaveProductTable();
    void ShowHowMuchPerDay();
    void SetProductGridColumnWidths(int FullDetails);
    void KgKcalSwitchChange();
    QColor ProductStringGridPrepareCanvas(int ACol, int ARow) const;
    void ProductStringGridSelection(int ACol, int ARow);
    void ProductStringGridSelectCell(int ACol, int ARow);
    void ProductStringGridKeyDown(int &Key);
    void SearchEditChange();
    void SearchEditExit();
    void SearchEditKeyDown(int &Key);
    void FindNextButtonClick();
    void FindPreviousButtonClick();

    // --- product editing ---
    void MenuItemAddNewProductClick();
    void AddNewProductButtonClick();
    void CancelAddProductButtonClick();
    void AddNewProductNameEditKeyDown(int &Key);
    void AddNewProductkcalEditKeyDown(int &Key);
    void AddNewProductGramsEditKeyDown(int &Key);
    void ProteinEditKeyDown(int &Key);
    void FatEditKeyDown(int &Key);
    void CarbohydrateEditKeyDown(int &Key);
    void AddNewProductPanelMouseMove(Qt::MouseButtons Buttons, int X, int Y);
    void MenuItemEditProductClick();
    void ProductStringGridEditingDone();
    void ProductStringGridCellEdited(int ACol, int ARow);
    void MenuItemDeleteSelectedProductClick();

    // --- meal list panel ---
    void ProductKgEditKeyDown(int &Key);
    void ProductGEditKeyDown(int &Key);
    void QuantityEditKeyDown(int &Key);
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
    void ShowMealTotals();

    // The text table of the current language, or nullptr outside 1..3.
    const LanguageTexts *Texts() const { return TextsFor(Language); }
    // For messages and the words of new rows: the current language, or English outside 1..3.
    const LanguageTexts &MessageTexts() const;
    // The collation of the current language's product table.
    QLocale TableLocale() const;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void WireEvents();
    void SetAnchors();
    void FitCaptions();
    void SetCurrentTableChanged();
    void ShowFileError(const FileError &Error);
    // The file's name and the system's reason, in the current language.
    QString FileErrorText(const FileError &Error) const;
    void ResetPortionEdits();
    void SetSearchEditTextQuietly(const QString &Text);
    void FindAndChoose(SearchResult (*Finder)(const QStringList &, const QString &, int));
    void AddNewProductPanelMouse(QEvent *Event);

    const QString ExecutablePath;
    bool Closing = false;
};

} // namespace Fodrina
