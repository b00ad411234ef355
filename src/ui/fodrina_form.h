// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one window of the program. It joins the pages (PersonalDataPage, ProductTablesPage with its
// MealListPanel, AboutPage, ProgressPage, the DiaryDayPanel) and the documents (Profile, the product
// tables, the meal list), split by area:
//   fodrina_form.cpp        creation, show, close, language, the targets, settings, file errors,
//                           loading and writing the product tables, the totals under the pages
//   figure_cues.cpp         what the figures mean: safe-minimum warnings, the status box's symbol
//   diary_panel.cpp         the diary: the shown day and its file, moving between days, another
//                           day's list added, undo and redo of the list
//   progress_tab.cpp        the Progress page's tab, made when first shown; the weight of each
//                           Calculate; the estimated target; the protein, fat and carbohydrate targets
// Its controls and state are private: tests and benchmarks find controls by object name and read
// state through the const functions below.

#include "document/meal_list.h"
#include "document/product_table.h"
#include "document/profile.h"
#include "i18n/texts.h"
#include "storage/settings.h"
#include "storage/storage_locations.h"
#include "storage/text_file.h"
#include "ui/progress_page.h"
#include "ui_fodrina_form.h"

#include <QDate>
#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <optional>
#include <vector>

class QCalendarWidget;
class QFileSystemWatcher;
class QFrame;
class QMenu;
class QLabel;
class QToolButton;
class QUndoStack;
namespace Fodrina {
class PersonalDataPage;
class ProductTablesPage;
class MealListPanel;
class AboutPage;
class DiaryDayPanel;
} // namespace Fodrina

namespace Fodrina {

class TFodrinaForm : public QMainWindow, private Ui::TFodrinaForm
{
public:
    // ExecutablePath locates the shipped product tables (two folder levels up, then Resources/);
    // the program passes its own real path, tests a folder of their own.
    explicit TFodrinaForm(const QString &ExecutablePath, QWidget *Parent = nullptr);
    ~TFodrinaForm() override;

    // The personal figures and the daily target.
    Profile &Person() { return Person_; }
    const Profile &Person() const { return Person_; }

    // The table of the current language (an empty one without a file outside 1..3).
    ProductTable &CurrentTable();
    const ProductTable &CurrentTable() const;
    bool EnglishProductTableChanged() const { return EnglishProductTable.Changed(); }
    bool RussianProductTableChanged() const { return RussianProductTable.Changed(); }
    bool LithuanianProductTableChanged() const { return LithuanianProductTable.Changed(); }
    const QStringList &ProductSearchList() const { return CurrentTable().SearchList(); }
    qint32 SearchMatchPosition() const { return CurrentTable().SearchMatchPosition(); }
    qint32 SearchWrapCount() const { return CurrentTable().SearchWrapCount(); }

    // --- what the window shows, for whoever drives it (tests, benchmarks) ---
    const MealList &Meals() const { return Meals_; }
    qint32 Language() const { return Language_; }
    qint32 FirstRunOfProgram() const { return FirstRunOfProgram_; }
    double TotalCalories() const { return TotalCalories_; }
    const StorageLocations &Storage() const { return Storage_; }
    // Empty: no diary (the per-user folder is unusable), the list is kept in memory only.
    const QString &DiaryFolder() const { return DiaryFolder_; }
    // The day whose list the meal list shows; stays when midnight passes.
    QDate ShownDay() const { return ShownDay_; }
    const MacroTargets &Macros() const { return Macros_; }
    // The Progress page, once its tab has been shown.
    ProgressPage *Progress() const { return Progress_; }

    // --- window ---
    void FormCreate();
    void FormShow();
    // false when the user chose to stay because the product table could not be written.
    bool FormClose();
    void ApplyLanguage();
    // The language list of the Personal data page chose the language of Index (0..).
    void LanguageComboBoxChange(int Index);

    // --- the daily target below the pages ---
    void ShowDailyTargets();
    // The target changed: everything shown against it follows.
    void DailyTargetChanged();
    void SaveSettings();

    // --- the product tables: the current language's is shown on the Product tables page ---
    void LoadProductTable();
    void SaveProductTable();
    void ShowHowMuchPerDay();

    // --- the totals of the meal list, under the pages ---
    void ShowMealTotals();
    void ShowNutrientTotals();

    // --- cues: what a figure means, said in words and symbols as well as colour ---
    void ShowTargetWarnings();
    void ShowStatusCue(StatusCue Cue);
    void ApplyCueLanguage();

    // Shows Day's list (its file, or its rows that could not be written yet); the undo history ends.
    // A date outside 1900..9999 is refused.
    void ShowDay(const QDate &Day);
    void DiaryPreviousDayButtonClick();
    void DiaryNextDayButtonClick();
    void DiaryTodayButtonClick();
    void MenuItemAddOtherDayListClick();
    // Days of the month that have a list in bold, their total kcal as tooltip.
    void MarkDiaryMonth(QCalendarWidget *Calendar, int Year, int Month) const;
    // Another program changed the shown day's file: shows it again unless rows here wait to be written.
    void CheckShownDayFile();
    // The days whose rows could not be written (folder not writable, file unread and not replaced).
    QList<QDate> UnwrittenDiaryDays() const { return UnwrittenDays.keys(); }
    void ShowProgressPage();
    // "Use as my daily target" on the Progress page.
    void UseEstimatedTarget(double Kcal);
    void MacroTargetsEdited(const MacroTargets &Targets);
    // Calculate records the weight of the day in the weight log.
    void RecordTodaysWeight();

    // The text table of the current language, or nullptr outside 1..3.
    const LanguageTexts *Texts() const { return TextsFor(Language_); }
    // For messages and the words of new rows: the current language, or English outside 1..3.
    const LanguageTexts &MessageTexts() const;
    // The collation of the current language's product table.
    QLocale TableLocale() const;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // --- state ---
    qint32 FirstRunOfProgram_ = 1;
    qint32 Language_ = 1;
    // The product table of each language; only the current language's holds rows.
    ProductTable EnglishProductTable, RussianProductTable, LithuanianProductTable;
    MealList Meals_;
    double TotalCalories_ = 0;
    StorageLocations Storage_;
    // The settings as read at start or saved last: a save writes only what changed since, so that
    // another window of the same account keeps what it stored.
    Settings SettingsAsRead;
    QString ProgramVersion;
    QAction *ApplicationMenuItem = nullptr;
    QString DiaryFolder_;
    QDate ShownDay_;
    QUndoStack *MealUndoStack = nullptr;
    QAction *UndoMealListAction = nullptr, *RedoMealListAction = nullptr;
    QAction *PreviousDayAction = nullptr, *NextDayAction = nullptr, *TodayAction = nullptr;
    QAction *MenuItemAddOtherDayList = nullptr; // after the meal list's other pop-up items
    // The Progress page's tab, with an empty sheet until it is first shown.
    QWidget *ProgressTabSheet = nullptr;
    ProgressPage *Progress_ = nullptr;
    WeightLogAccess WeightFile; // Weight.txt in the per-user folder
    MacroTargets Macros_;       // targets for protein, fat and carbohydrate

    void WireEvents();
    void SetAnchors();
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
    // The file's name and the system's reason, in the current language.
    QString FileErrorText(const FileError &Error) const;
    // Saves every table that changed; throws the first FileError.
    void SaveChangedTables();
    // Tables whose file could not be read cannot keep products added since: say so and drop them.
    void DropUnreadTablesChanges();
    // The totals area as an empty list starts it.
    void ShowClearedTotals();

    // --- diary ---
    void CreateDiaryControls();
    // ShowDay without the totals; false for a date that is refused.
    bool OpenDay(const QDate &Day);
    void ApplyDiaryLanguage();
    void PlaceDiaryDayPanel();
    void ShowShownDayDate();
    void ReadShownDay();
    void WatchShownDay();
    // A change of the shown day's list has been made; Before is the list before it. The change
    // goes on the undo stack and the day is written.
    void MealListChanged(const std::vector<TableRow> &Before);
    // The list put back by undo or redo, shown and written.
    void RestoreMealRows(const std::vector<TableRow> &Rows);
    void WriteShownDay();
    // false when the user chose to stay because some days could not be written.
    bool DiaryClose();
    QString ShownDayText(const QDate &Day) const;
    struct UnwrittenDay
    {
        std::vector<TableRow> Rows;
        FileStamp Stamp;     // of the file as read before the rows changed
        bool Unread = false; // the file could not be read: written only after a question
    };
    QMap<QDate, UnwrittenDay> UnwrittenDays;
    FileStamp ShownDayStamp;
    bool ShownDayUnread = false;   // the shown day's file could not be read
    bool ShownDayDeclined = false; // ... and the user chose not to replace it
    bool DiaryErrorShown = false;  // the folder's error is told once until a write succeeds again
    QFileSystemWatcher *DiaryWatcher = nullptr;
    DiaryDayPanel *DiaryDay = nullptr; // right above the forecast: the day before, the date, the day after, today
    friend class MealListChange;

    Profile Person_;
    PersonalDataPage *PersonalData = nullptr;
    ProductTablesPage *ProductTables = nullptr;
    MealListPanel *MealPanel = nullptr; // at the foot of the Product tables page
    AboutPage *About = nullptr;         // made when its tab is first shown
    void ShowAboutPage();
    QString AboutText() const;
    // A calculation on the Personal data page: the settings are written, the day's weight logged.
    void PersonalDataCalculated();
    ProductTable NoTable; // stands for the current table while the language is not one of the three
    const QString ExecutablePath;
    bool Closing = false;
};

} // namespace Fodrina
