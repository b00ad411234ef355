// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Nutrients page: for the day the window shows, or on average over the days with a list of the
// 7 or 30 days up to it, each nutrient's amount against the person's reference intake (by the sex
// and age of the Personal data page), with its cue in a symbol, a word and a colour; and "Fill the
// gap": the products of the current table richest in a nutrient, one of which goes into the portion
// as a search hit does. The window makes it the first time its tab is shown. The other days of the
// diary are read away from the window's thread, as the Progress page reads them.

#include "model/nutrient_report.h"
#include "storage/intake_history.h"
#include "ui/diary_reader.h"

#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace Fodrina {

class DayJournal;
class Profile;
class ProductTable;
struct LanguageTexts;

enum class NutrientRange { Day, SevenDays, ThirtyDays };

class NutrientsPage : public QWidget
{
    Q_OBJECT

public:
    NutrientsPage(const DayJournal &Day, const Profile &Person, QWidget *Parent = nullptr);
    ~NutrientsPage() override;

    void SetDiaryFolder(const QString &Folder);
    // Where diary rows without nutrients take them from, as on the Progress page.
    void SetNutrientSource(std::function<NutrientLookup()> Source);
    // The product table "Fill the gap" looks through: the current language's, asked for when used.
    void SetProductTable(std::function<const ProductTable *()> Current);
    void SetLanguage(int Language);
    void SetRange(NutrientRange Range);
    NutrientRange Range() const { return Range_; }

    // Shows the figures again: the day's list or the person changed.
    void ShowFigures();
    // Reads the diary's days that changed since the last read, when a range of days is shown.
    void Refresh();
    bool ReadingDiary() const;
    // A read still running is never shown: the window closes.
    void DropDiaryRead();

    // What the page shows, for the window and for tests.
    const NutrientIntake &Intake() const { return Shown; }
    const std::vector<NutrientFigure> &Figures() const { return Rows; }
    // "Fill the gap" for a nutrient (the button takes the table's current row).
    void FillGap(Nutrient Which);
    const std::vector<RichProduct> &GapProducts() const { return Gap; }

Q_SIGNALS:
    // A product of the "Fill the gap" list was chosen: its row in the product table and its name.
    void ProductChosen(int Row, const QString &Name);
    void DiaryRead();

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Build();
    void ApplyTexts();
    void StartDiaryRead();
    void DiaryReadFinished(bool Current);
    void RangeComboBoxChange(int Index);
    void FillGapButtonClick();
    void FillGapOrderChange();
    void ShowGap();
    void GapProductActivated(int Row);
    const LanguageTexts &T() const;

    const DayJournal &Day;
    const Profile &Person;
    int Language = 1;
    NutrientRange Range_ = NutrientRange::Day;
    NutrientIntake Shown;
    std::vector<NutrientFigure> Rows;

    DiaryReader *Diary = nullptr;

    std::function<const ProductTable *()> CurrentTable;
    std::optional<Nutrient> GapNutrient;
    std::vector<RichProduct> Gap;
    QStringList GapNames;

    QLabel *RangeLabel = nullptr, *PeriodText = nullptr, *PersonText = nullptr, *DisclaimerText = nullptr;
    QLabel *LegendText = nullptr, *FillGapText = nullptr;
    QComboBox *RangeComboBox = nullptr, *FillGapOrderComboBox = nullptr;
    QTableView *NutrientTable = nullptr, *FillGapList = nullptr;
    QPushButton *FillGapButton = nullptr;
    QAction *FillGapAction = nullptr;
    class NutrientTableModel *TableModel = nullptr;
    class GapListModel *GapModel = nullptr;
};

} // namespace Fodrina
