// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Progress page: the weight log with its trend, the intake of the diary's days, the weeks, the
// estimate of what the user burns, and the targets for protein, fat and carbohydrate. The window
// makes it the first time its tab is shown; it reads the weight log and the diary then, and later
// only the files that changed. The diary's days are read away from the window's thread.

#include "document/profile.h"
#include "i18n/texts.h"
#include "model/progress.h"
#include "storage/intake_history.h"
#include "storage/weight_log.h"
#include "ui/diary_reader.h"

#include <QDate>
#include <QWidget>
#include <QtGlobal>
#include <functional>
#include <optional>

class QAbstractTableModel;
class QChart;
class QChartView;
class QComboBox;
class QDateEdit;
class QDateTimeAxis;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QTableView;
class QValueAxis;

namespace Fodrina {

// Reading and changing the weight log for the window and the page: errors are shown through
// ShowFileError, and lines left out of the log are reported once.
class WeightLogAccess
{
public:
    QString FileName;
    std::function<void(const FileError &)> ShowFileError;
    // The log as the file holds it now; nothing when it could not be read.
    std::optional<WeightLog> Read(QWidget *Parent, const LanguageTexts &Texts);
    // Sets (a weight) or removes (none) the day's weigh-in and writes the file, unless the file
    // already says so. False when the file could not be read or written.
    bool Store(QWidget *Parent, const LanguageTexts &Texts, QDate Day, std::optional<double> Kg);

private:
    bool BadLinesReported = false;
};

enum class ProgressRange { FourWeeks, ThreeMonths, OneYear, Everything };

class ProgressPage : public QWidget
{
    Q_OBJECT

public:
    // Person: whose basal metabolic rate bounds a believable estimate.
    ProgressPage(WeightLogAccess &WeightFile, const Profile &Person, QWidget *Parent = nullptr);

    // Another folder: a read of the old one still running is never shown.
    void SetDiaryFolder(const QString &Folder);
    // Where rows of the diary without nutrients take them from, as the meal list's rows do: called on
    // the window's thread as a read starts, it gives a look-up that holds what it needs by value.
    void SetNutrientSource(std::function<NutrientLookup()> Source);
    // The day that counts as today; later days are plans. The current date unless set.
    void SetToday(QDate Day);
    QDate Today() const;
    void SetLanguage(int Language);
    // The target in use and the one the formula of the Personal data page gives.
    void SetTargets(double DailyTarget, double FormulaTarget);
    void SetMacroTargets(const MacroTargets &Targets);
    const MacroTargets &Macros() const { return Targets; }
    void SetRange(ProgressRange Range);

    // Reads what changed in the weight log and shows everything again at once; the diary's changed
    // days are read on another thread and shown when they are in ("Reading the diary…" meanwhile).
    void Refresh();
    // True from the start of a read of the diary's days until its result is taken in.
    bool ReadingDiary() const;
    // A read still running is never shown: the window closes.
    void DropDiaryRead();

    // What the page shows, for the window and for tests.
    const ExpenditureEstimate &Estimate() const { return CurrentEstimate; }
    const IntakeHistory &Intake() const { return Diary->History(); }
    const std::vector<WeighIn> &WeighIns() const { return Weights; }
    QDate RangeStart() const;
    // "Use as my daily target" was pressed and the target it set is still in use: Ctrl+Z on the
    // page, or "Go back to the calculated target", brings back the one before.
    bool CanGoBack() const { return TargetBeforeEstimate.has_value(); }

Q_SIGNALS:
    // "Use as my daily target": the estimate, rounded to whole kilocalories.
    void UseEstimate(double Kcal);
    // Its undo: the target that was in use before.
    void GoBackToTarget(double Kcal);
    void MacroTargetsEdited(const Fodrina::MacroTargets &Targets);
    // A read of the diary's days was taken in and shown.
    void DiaryRead();

protected:
    // A chart view that changes its width draws its points again, for its new number of columns;
    // Ctrl+Z anywhere on the page takes back "Use as my daily target" while it can.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private Q_SLOTS:
    // The weight box and the remove button follow the chosen day.
    void ShowDayWeight();
    void SaveWeightButtonClick();
    void RemoveWeightButtonClick();
    void UseEstimateButtonClick();
    void GoBackButtonClick();
    void MacroUnitComboBoxChange();
    void MacroTargetEditDone();
    void RangeComboBoxChange(int Index);

private:
    void StartDiaryRead();
    void DiaryReadFinished(bool Current);
    void ShowDiaryReadState();
    void Build();
    void ApplyTexts();
    void ReadWeights();
    void ShowAll();
    void ShowWeightChart();
    void ShowIntakeChart();
    void ShowWeeks();
    void ShowEstimate();
    void ShowMacroTargets();
    // The day format of a date axis over From..To: with the year once it spans more than a year.
    void SetDayAxisFormat(QDateTimeAxis *Axis, QDate From, QDate To);
    const LanguageTexts &T() const;
    QString DayText(QDate Day) const;

    WeightLogAccess &WeightFile;
    const Profile &Person;
    // The diary's days, read away from the window's thread.
    DiaryReader *Diary = nullptr;
    bool Opened = false;
    QLabel *DiaryReadingText = nullptr;
    std::vector<WeighIn> Weights;
    WeightTrend Trend;
    ExpenditureEstimate CurrentEstimate;
    MacroTargets Targets;
    QDate FixedToday;
    int Language = 1;
    double DailyTarget = 2000, FormulaTarget = 2000;
    ProgressRange Range = ProgressRange::FourWeeks;
    // While the estimate taken is the target in use: the target before it.
    std::optional<double> TargetBeforeEstimate;
    double EstimateTaken = 0;

    QComboBox *RangeComboBox = nullptr;
    QChartView *WeightChartView = nullptr;
    QLabel *WeightChartText = nullptr;
    QDateEdit *WeightDateEdit = nullptr;
    QLineEdit *WeightKgEdit = nullptr;
    QPushButton *SaveWeightButton = nullptr, *RemoveWeightButton = nullptr;
    QChartView *IntakeChartView = nullptr;
    QLabel *IntakeChartText = nullptr;
    QLabel *EstimateTitleLabel = nullptr, *FormulaTargetText = nullptr, *EstimateText = nullptr;
    QPushButton *UseEstimateButton = nullptr, *GoBackButton = nullptr;
    QLabel *MacroTitleLabel = nullptr, *MacroGramsText = nullptr;
    QComboBox *MacroUnitComboBox = nullptr;
    QLabel *ProteinTargetLabel = nullptr, *FatTargetLabel = nullptr, *CarbohydrateTargetLabel = nullptr;
    QLineEdit *ProteinTargetEdit = nullptr, *FatTargetEdit = nullptr, *CarbohydrateTargetEdit = nullptr;
    QLabel *WeekTableText = nullptr;
    QTableView *WeekTable = nullptr;

    QChart *WeightChart = nullptr, *IntakeChart = nullptr;
    QLineSeries *WeighInSeries = nullptr, *TrendSeries = nullptr, *TargetSeries = nullptr;
    class IntakeBarsItem *IntakeBars = nullptr;
    QDateTimeAxis *WeightDays = nullptr, *IntakeDays = nullptr;
    QValueAxis *WeightKg = nullptr, *IntakeKcal = nullptr;
    QLabel *RangeLabel = nullptr, *WeightDateLabel = nullptr, *WeightKgLabel = nullptr;
    class WeekTableModel *Weeks = nullptr;
    // The plot columns the charts' points were last thinned to.
    int DrawnWeightColumns = 0, DrawnIntakeColumns = 0;
};

} // namespace Fodrina
