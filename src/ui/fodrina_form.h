// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one window: it composes the pages, the totals (TotalsArea) and the diary's controls
// (DiaryControls) and wires them to the documents (Profile, ProductTables, DayJournal), which keep
// the state. Tests and benchmarks find controls by object name and read state through the const
// functions below.

#include "document/day_journal.h"
#include "document/product_tables.h"
#include "document/profile.h"
#include "i18n/texts.h"
#include "storage/storage_locations.h"
#include "ui/progress_page.h"
#include "ui_fodrina_form.h"

#include <QDate>
#include <QMainWindow>

class QCalendarWidget;

namespace Fodrina {
class PersonalDataPage;
class ProductTablesPage;
class MealListPanel;
class AboutPage;
class DiaryControls;
class HistoryTransfer;
class TotalsArea;
class NutrientsPage;

class TFodrinaForm : public QMainWindow, private Ui::TFodrinaForm
{
public:
    // ExecutablePath locates the shipped product tables (two folder levels up, then Resources/);
    // the program passes its own real path, tests a folder of their own.
    explicit TFodrinaForm(const QString &ExecutablePath, QWidget *Parent = nullptr);
    ~TFodrinaForm() override;

    // --- the documents ---
    Profile &Person() { return Person_; }
    const Profile &Person() const { return Person_; }
    // The table of the current language (an empty one without a file outside 1..3).
    ProductTable &CurrentTable() { return Tables.Current(); }
    const ProductTable &CurrentTable() const { return Tables.Current(); }
    bool EnglishProductTableChanged() const { return Tables.Of(English).Changed(); }
    bool RussianProductTableChanged() const { return Tables.Of(Russian).Changed(); }
    bool LithuanianProductTableChanged() const { return Tables.Of(Lithuanian).Changed(); }
    const QStringList &ProductSearchList() const { return CurrentTable().SearchList(); }
    qint32 SearchMatchPosition() const { return CurrentTable().SearchMatchPosition(); }
    qint32 SearchWrapCount() const { return CurrentTable().SearchWrapCount(); }
    const MealList &Meals() const { return Day.Meals(); }

    // --- what the window shows, for whoever drives it (tests, benchmarks) ---
    qint32 Language() const { return Language_; }
    qint32 FirstRunOfProgram() const { return Person_.FirstRunOfProgram(); }
    double TotalCalories() const;
    const StorageLocations &Storage() const { return Storage_; }
    // Empty: no diary (the per-user folder is unusable), the list is kept in memory only.
    const QString &DiaryFolder() const { return Day.Folder(); }
    // The day whose list the meal list shows; stays when midnight passes.
    QDate ShownDay() const { return Day.Day(); }
    QList<QDate> UnwrittenDiaryDays() const { return Day.UnwrittenDays(); }
    const MacroTargets &Macros() const { return Person_.Macros(); }
    // The Progress page, once its tab has been shown.
    ProgressPage *Progress() const { return Progress_; }
    // The Nutrients page, once its tab has been shown.
    NutrientsPage *Nutrients() const { return Nutrients_; }

    // --- window ---
    void FormCreate();
    void FormShow();
    // false when the user chose to stay (a product table or a day could not be written).
    bool FormClose();
    void ApplyLanguage();
    // The language list of the Personal data page chose the language of Index (0..).
    void LanguageComboBoxChange(int Index);
    void SaveSettings();

    // --- the product table of the current language ---
    void LoadProductTable();
    void SaveProductTable();
    void ShowHowMuchPerDay();
    // The "what fits today" column follows the shown day's list.
    void ShowWhatFitsToday();
    // The totals under the pages shown again for the list as it is.
    void ShowMealTotals();

    // --- the diary ---
    // Shows Day's list; the undo history ends. A date outside 1900..9999 is refused.
    void ShowDay(const QDate &Day);
    // Days of the month that have a list in bold, their total kcal as tooltip.
    void MarkDiaryMonth(QCalendarWidget *Calendar, int Year, int Month) const;

    // The text table of the current language, or nullptr outside 1..3.
    const LanguageTexts *Texts() const { return TextsFor(Language_); }
    // For messages and the words of new rows: the current language, or English outside 1..3.
    const LanguageTexts &MessageTexts() const;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void WireEvents();
    void FitCaptions();
    // Runs a file operation; a FileError it throws is shown (file name and reason, in the current
    // language) and gives false. Every handler reports failed file operations through it, so no
    // exception reaches the event loop.
    template <typename F> bool ReportFileError(F &&Operation)
    {
        try {
            Operation();
            return true;
        } catch (const FileError &Error) {
            ShowFileError(Error);
            return false;
        }
    }
    void ShowFileError(const FileError &Error);
    QString FileErrorText(const FileError &Error) const;
    void DailyTargetChanged();
    void PersonalDataCalculated();
    void ShowProgressPage();
    void ShowAboutPage();
    void ShowNutrientsPage();
    // A product of the Nutrients page's "Fill the gap" goes into the portion as a search hit does.
    void ChooseGapProduct(int Row, const QString &Name);
    // The Progress page's estimate taken as the daily target, or put back.
    void UseEstimatedTarget(double Kcal);
    void MacroTargetsEdited(const MacroTargets &Targets);
    void RecordTodaysWeight();

    qint32 Language_ = 1;
    Profile Person_;
    ProductTables Tables;
    DayJournal Day;
    StorageLocations Storage_;
    // The settings as read at start or saved last: a save writes only what changed since, so that
    // another window of the same account keeps what it stored.
    Settings SettingsAsRead;
    WeightLogAccess WeightFile; // Weight.txt in the per-user folder
    QAction *ApplicationMenuItem = nullptr;
    // The Progress page's tab, with an empty sheet until it is first shown.
    QWidget *ProgressTabSheet = nullptr;
    ProgressPage *Progress_ = nullptr;
    PersonalDataPage *PersonalData = nullptr;
    ProductTablesPage *ProductsPage = nullptr;
    MealListPanel *MealPanel = nullptr; // at the foot of the Product tables page
    TotalsArea *Totals = nullptr;       // under the pages
    DiaryControls *Diary = nullptr;     // the day control, the day and undo keys, the diary's questions
    HistoryTransfer *History = nullptr; // history imported from other trackers, the diary exported
    AboutPage *About = nullptr;         // made when its tab is first shown
    QWidget *NutrientsTabSheet = nullptr;
    NutrientsPage *Nutrients_ = nullptr; // made when its tab is first shown
    const QString ExecutablePath;
    bool Closing = false;
};

} // namespace Fodrina
