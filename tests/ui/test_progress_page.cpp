// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress page: made when first shown, the weight log from Calculate and from the page, the
// estimate and its button, the ranges, the protein, fat and carbohydrate targets.
#include "form_fixture.h"
#include "model/number_text.h"

#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

const QDate Today(2026, 12, 28);

// Four weeks before Today: a list of 2000 kcal on 24 of the 27 whole days, four weigh-ins 9 days
// apart going 80, 79, 79, 78 kg (the median of their six slopes, (−2/27 − 1/18) / 2 kg a day, makes
// an estimate of 2000 + 0.0648 × 7000 = 2454 kcal a day), and two planned days ahead that must
// count nowhere.
void WriteFourWeeks(FormFixture &F)
{
    const QString Diary = F.UserFolder() + u"Diary/"_s;
    QDir().mkpath(Diary);
    for (int Day = 1; Day <= 30; ++Day)
        if (Day % 7 != 0)
            F.Write(Diary + QDate(2026, 12, Day).toString(Qt::ISODate) + u".ca"_s,
                    Day <= 28 ? "Bread;1 kg;200;1000;2000;85;33;483;\n" : "Cake;3 kg;300;3000;9000;\n");
    F.Write(F.UserFolder() + u"Weight.txt"_s, "2026-12-01;80;\n2026-12-10;79;\n2026-12-19;79;\n2026-12-28;78;\n");
}

// The diary's days are read on another thread: true once they are in.
bool DiaryIsIn(const ProgressPage &P)
{
    return QTest::qWaitFor([&] { return !P.ReadingDiary(); });
}

ProgressPage &OpenProgress(TFodrinaForm &W)
{
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProgressTabSheet"));
    W.Progress()->SetToday(Today);
    W.Progress()->Refresh();
    if (!DiaryIsIn(*W.Progress()))
        qFatal("The diary was not read");
    return *W.Progress();
}

// The texts of a chart's axis labels as drawn.
QStringList AxisLabels(QChartView *View)
{
    QStringList Labels;
    for (QGraphicsItem *Item : View->scene()->items())
        if (auto *Text = dynamic_cast<QGraphicsTextItem *>(Item); Text && Text->isVisible())
            Labels.append(Text->toPlainText());
    return Labels;
}

} // namespace

class TestProgressPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tab_betweenTablesAndAbout_builtOnFirstShow_data();
    void tab_betweenTablesAndAbout_builtOnFirstShow();
    void calculate_recordsTheDaysWeightOnce();
    void weightEntry_byKeys_setsAndRemovesAnyDay();
    void weightLog_badLines_oneMessage_fileKept();
    void estimate_shownWithRange_appliedOnlyByItsButton_calculateReturnsToFormula();
    void estimateTaken_undoneByCtrlZOrButton_cuedAsACalculatedTarget();
    void estimate_notBelievable_saysWhy_offersNothing_data();
    void estimate_notBelievable_saysWhy_offersNothing();
    void estimate_tooLittleData_saysWhatIsMissing();
    void rangeSwitch_readsNothing_weeksFollowRange();
    void figuresAndDays_asTheLanguageWritesThem_data();
    void figuresAndDays_asTheLanguageWritesThem();
    void macroTargets_inGrams_storedAndShownInWeeks();
    void everything_yearsOfWeighIns_drawnPerColumn_peaksKept();
    void charts_firstDrawnLate_axisLabelsWhole_data();
    void charts_firstDrawnLate_axisLabelsWhole();
};

void TestProgressPage::tab_betweenTablesAndAbout_builtOnFirstShow_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Tab");
    QTest::addColumn<QString>("Button");
    QTest::newRow("English") << 1 << u"Progress"_s << u"Use as my daily target"_s;
    QTest::newRow("Russian") << 2 << u"Прогресс"_s << u"Сделать дневной нормой"_s;
    QTest::newRow("Lithuanian") << 3 << u"Pažanga"_s << u"Nustatyti kaip dienos normą"_s;
}

void TestProgressPage::tab_betweenTablesAndAbout_builtOnFirstShow()
{
    QFETCH(int, Language);
    QFETCH(QString, Tab);
    QFETCH(QString, Button);
    FormFixture F("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(Language) + "\n");
    TFodrinaForm &W = F.Start();
    // The stored start page still opens, and the new tab holds nothing until it is shown.
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->currentWidget(), Named<QWidget>(W, "ProductTablesTabSheet"));
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->indexOf(Named<QWidget>(W, "ProgressTabSheet")), 2);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->tabText(2), Tab);
    QVERIFY(!W.Progress());
    QVERIFY(Named<QWidget>(W, "ProgressTabSheet")->children().isEmpty());

    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProgressTabSheet"));
    QVERIFY(W.Progress());
    QCOMPARE(Named<QPushButton>(W, "UseEstimateButton")->text(), Button);
    // Every control has a name, and those without a label of their own are named for screen readers.
    for (QWidget *Child : W.Progress()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY(!Child->objectName().isEmpty());
    for (const char *Name :
         {"RangeComboBox", "WeightChartView", "WeightChartText", "WeightDateEdit", "WeightKgEdit", "SaveWeightButton",
          "RemoveWeightButton", "IntakeChartView", "IntakeChartText", "EstimateText", "UseEstimateButton",
          "MacroUnitComboBox", "ProteinTargetEdit", "FatTargetEdit", "CarbohydrateTargetEdit", "WeekTable"})
        QVERIFY2(W.Progress()->findChild<QWidget *>(QString::fromLatin1(Name)), Name);
    QVERIFY(!Named<QChartView>(W, "IntakeChartView")->accessibleName().isEmpty());
    QVERIFY(!Named<QTableView>(W, "WeekTable")->accessibleName().isEmpty());

    // A language switch reaches the page that is already made.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(Language == 1 ? 1 : 0);
    QCOMPARE(Named<QPushButton>(W, "UseEstimateButton")->text(),
             Language == 1 ? u"Сделать дневной нормой"_s : u"Use as my daily target"_s);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")
                 ->tabText(Named<QTabWidget>(W, "FodrinaPageControl")->indexOf(Named<QWidget>(W, "AboutTabSheet"))),
             Language == 1 ? u"О программе"_s : u"About"_s);
}

void TestProgressPage::calculate_recordsTheDaysWeightOnce()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    const QString Day = QDate::currentDate().toString(Qt::ISODate);
    Retype(Named<QLineEdit>(W, "WeightEdit"), u"73"_s);
    QTest::keyClick(Named<QLineEdit>(W, "WeightEdit"), Qt::Key_Return);
    QCOMPARE(F.Read(F.UserFolder() + u"Weight.txt"_s), (Day + u";73;\n"_s).toLatin1());
    // The last one typed wins: still one line for the day.
    Retype(Named<QLineEdit>(W, "WeightEdit"), u"72"_s);
    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(F.Read(F.UserFolder() + u"Weight.txt"_s), (Day + u";72;\n"_s).toLatin1());
    QVERIFY(Dialogs::TakeShown().isEmpty());
}

void TestProgressPage::weightEntry_byKeys_setsAndRemovesAnyDay()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    ProgressPage &P = OpenProgress(W);
    const QString Log = F.UserFolder() + u"Weight.txt"_s;

    Named<QDateEdit>(P, "WeightDateEdit")->setDate(QDate(2026, 12, 3));
    Named<QLineEdit>(P, "WeightKgEdit")->setFocus();
    QTest::keyClicks(Named<QLineEdit>(P, "WeightKgEdit"), u"71.2x"_s); // a letter is refused
    QCOMPARE(Named<QLineEdit>(P, "WeightKgEdit")->text(), u"71.2"_s);
    QTest::keyClick(Named<QLineEdit>(P, "WeightKgEdit"), Qt::Key_Return);
    Named<QDateEdit>(P, "WeightDateEdit")->setDate(QDate(2026, 11, 30));
    QTest::keyClicks(Named<QLineEdit>(P, "WeightKgEdit"), u"72"_s);
    Named<QPushButton>(P, "SaveWeightButton")->click();
    QCOMPARE(F.Read(Log), QByteArray("2026-11-30;72;\n2026-12-03;71.2;\n"));
    QCOMPARE(P.WeighIns().size(), size_t(2));
    // Three days apart: a trend (0.271 of the way from 72 to 71.2), but no rate "per week".
    QVERIFY(Named<QLabel>(P, "WeightChartText")
                ->text()
                .startsWith(u"Trend 71.8 kg. A rate per week needs weigh-ins at least a week apart."_s));

    // Choosing a day shows its weight; 0 is refused with a message and nothing is written.
    Named<QDateEdit>(P, "WeightDateEdit")->setDate(QDate(2026, 12, 3));
    QCOMPARE(Named<QLineEdit>(P, "WeightKgEdit")->text(), u"71.2"_s);
    Retype(Named<QLineEdit>(P, "WeightKgEdit"), u"0"_s);
    Named<QPushButton>(P, "SaveWeightButton")->click();
    QCOMPARE(Dialogs::TakeShown().size(), 1);
    QCOMPARE(F.Read(Log), QByteArray("2026-11-30;72;\n2026-12-03;71.2;\n"));

    QVERIFY(Named<QPushButton>(P, "RemoveWeightButton")->isEnabled());
    Named<QPushButton>(P, "RemoveWeightButton")->click();
    QCOMPARE(F.Read(Log), QByteArray("2026-11-30;72;\n"));
    QVERIFY(!Named<QPushButton>(P, "RemoveWeightButton")->isEnabled());
    // One weigh-in draws no chart and no trend.
    QVERIFY(!Named<QChartView>(P, "WeightChartView")->isVisible());
    QVERIFY(Named<QLabel>(P, "WeightChartText")->text().startsWith(u"A trend needs at least two weigh-ins"_s));
}

void TestProgressPage::weightLog_badLines_oneMessage_fileKept()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    const QByteArray Bytes("2026-12-01;80;\nafter the flu\n2026-12-02;-3;\n2026-12-05;79;\n");
    QDir().mkpath(F.UserFolder());
    F.Write(F.UserFolder() + u"Weight.txt"_s, Bytes);
    TFodrinaForm &W = F.Start();
    ProgressPage &P = OpenProgress(W);
    const auto Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 1);
    QVERIFY(Shown[0].Text.contains(F.UserFolder() + u"Weight.txt, line 2"_s));
    QVERIFY(Shown[0].Text.contains(u"(2 in all)"_s));
    QCOMPARE(P.WeighIns().size(), size_t(2));

    P.Refresh();
    Named<QDateEdit>(P, "WeightDateEdit")->setDate(QDate(2026, 12, 6));
    Retype(Named<QLineEdit>(P, "WeightKgEdit"), u"78.5"_s);
    Named<QPushButton>(P, "SaveWeightButton")->click();
    QVERIFY(Dialogs::TakeShown().isEmpty());
    QCOMPARE(F.Read(F.UserFolder() + u"Weight.txt"_s), Bytes + "2026-12-06;78.5;\n");
}

void TestProgressPage::estimate_shownWithRange_appliedOnlyByItsButton_calculateReturnsToFormula()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\nweight_in_kg=78\n");
    WriteFourWeeks(F);
    TFodrinaForm &W = F.Start();
    const double Formula = W.Person().DailyTarget(); // as stored, not calculated
    ProgressPage &P = OpenProgress(W);
    QVERIFY(P.Estimate().Ready && P.Estimate().Believable);
    QCOMPARE(P.Estimate().DaysLogged, 24); // the planned days ahead are not in it
    QVERIFY2(Named<QLabel>(P, "EstimateText")
                 ->text()
                 .startsWith(u"By your diary and weight: 2454 kcal a day, likely between 2100 and 2810."_s),
             qPrintable(Named<QLabel>(P, "EstimateText")->text()));
    QVERIFY(Named<QLabel>(P, "EstimateText")->text().contains(u"27 days, 24 of them with a list, and 4 weigh-ins"_s));
    QCOMPARE(W.Person().DailyTarget(), Formula); // shown, not applied
    QVERIFY(Named<QPushButton>(P, "GoBackButton")->isHidden());

    Named<QPushButton>(P, "UseEstimateButton")->click();
    QCOMPARE(W.Person().DailyTarget(), 2454.0);
    QVERIFY(Named<QLineEdit>(W, "MaintainYourWeightEdit")->text().startsWith(u"2454"_s));
    QVERIFY(F.Read(F.IniFile()).contains("calories_per_day_to_maintain_your_weight=2454\n"));
    QVERIFY(Named<QLabel>(P, "EstimateText")->text().contains(u"Your daily target is now 2454 kcal."_s));
    QVERIFY(!Named<QPushButton>(P, "UseEstimateButton")->isEnabled());
    QVERIFY(!Named<QPushButton>(P, "GoBackButton")->isHidden());

    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(W.Person().DailyTarget(), W.Person().FormulaTarget());
    QVERIFY(Named<QLabel>(P, "FormulaTargetText")->text().contains(FloatToText(W.Person().FormulaTarget())));
    QVERIFY(Named<QPushButton>(P, "UseEstimateButton")->isEnabled());
    // Calculate made a target of its own: nothing is left to go back to.
    QVERIFY(Named<QPushButton>(P, "GoBackButton")->isHidden());
    QVERIFY(!P.CanGoBack());
}

void TestProgressPage::estimateTaken_undoneByCtrlZOrButton_cuedAsACalculatedTarget()
{
    // A man of 40, 170 cm, 78 kg, whose basal rate of 1648 kcal is his safe minimum: 2700 less 1000
    // kcal is above it, the estimate less 1000 below.
    FormFixture F("[Calories]\nfirst_run_of_program=0\nweight_in_kg=78\ngender=1\n"
                  "calories_per_day_to_maintain_your_weight=2700\n");
    WriteFourWeeks(F);
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    ProgressPage &P = OpenProgress(W);
    auto *Lose1 = Named<QLineEdit>(W, "Lose1kgPerWeekEdit");
    QVERIFY2(Lose1->toolTip().isEmpty(), qPrintable(Lose1->toolTip())); // 1700 kcal

    auto *Use = Named<QPushButton>(P, "UseEstimateButton");
    Use->setFocus();
    QTest::keyClick(Use, Qt::Key_Space);
    QCOMPARE(W.Person().DailyTarget(), 2454.0);
    QVERIFY2(Lose1->toolTip().contains(u"1648 kcal"_s), qPrintable(Lose1->toolTip()));
    QVERIFY(Named<QPushButton>(P, "GoBackButton")->toolTip().contains(u"2700 kcal"_s));

    // Ctrl+Z wherever the focus is on the page: the target before comes back, in the file too.
    auto *Range = Named<QComboBox>(P, "RangeComboBox");
    Range->setFocus();
    QTest::keyClick(Range, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(W.Person().DailyTarget(), 2700.0);
    QVERIFY(F.Read(F.IniFile()).contains("calories_per_day_to_maintain_your_weight=2700\n"));
    QVERIFY(Lose1->toolTip().isEmpty());
    QVERIFY(Named<QPushButton>(P, "GoBackButton")->isHidden());
    QVERIFY(Use->isEnabled());
    // Once only: a second Ctrl+Z is the meal list's again and leaves the target alone.
    QTest::keyClick(Range, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(W.Person().DailyTarget(), 2700.0);

    Use->click();
    QCOMPARE(W.Person().DailyTarget(), 2454.0);
    Named<QPushButton>(P, "GoBackButton")->click();
    QCOMPARE(W.Person().DailyTarget(), 2700.0);
    QVERIFY(F.Read(F.IniFile()).contains("calories_per_day_to_maintain_your_weight=2700\n"));
    QVERIFY(Dialogs::TakeShown().isEmpty());
}

void TestProgressPage::estimate_notBelievable_saysWhy_offersNothing_data()
{
    QTest::addColumn<QByteArray>("Weights");
    QTest::addColumn<int>("Kcal"); // of every list
    QTest::addColumn<QString>("Why");

    QByteArray Flat, Jump;
    for (int Day = 1; Day <= 28; ++Day)
        Flat += "2026-12-" + QByteArray::number(Day).rightJustified(2, '0') + ";80;\n";
    Jump = "2026-12-14;60;\n2026-12-19;90;\n2026-12-23;90;\n2026-12-28;90;\n";
    QTest::newRow("300 kcal a day, flat 80 kg")
        << Flat << 300
        << u"days whose list holds less than half your basal metabolic rate, most likely logged only partly (27)"_s;
    QTest::newRow("60, 90, 90, 90 kg") << Jump << 2000
                                       << u"a jump in weight of +30 kg on 19 Dec 2026 (water, or a mistyped weight?); "
                                          u"few weigh-ins (4)"_s;
}

void TestProgressPage::estimate_notBelievable_saysWhy_offersNothing()
{
    QFETCH(QByteArray, Weights);
    QFETCH(int, Kcal);
    QFETCH(QString, Why);
    FormFixture F("[Calories]\nfirst_run_of_program=0\ncalories_per_day_to_maintain_your_weight=2200\n");
    QDir().mkpath(F.UserFolder() + u"Diary"_s);
    for (int Day = 1; Day <= 28; ++Day)
        F.Write(F.UserFolder() + u"Diary/"_s + QDate(2026, 12, Day).toString(Qt::ISODate) + u".ca"_s,
                "Soup;1 kg;" + QByteArray::number(Kcal / 10) + ";1000;" + QByteArray::number(Kcal) + ";\n");
    F.Write(F.UserFolder() + u"Weight.txt"_s, Weights);
    TFodrinaForm &W = F.Start();
    ProgressPage &P = OpenProgress(W);
    QVERIFY(P.Estimate().Ready);
    QVERIFY(!P.Estimate().Believable);
    const QString Text = Named<QLabel>(P, "EstimateText")->text();
    QVERIFY2(Text.startsWith(u"Your diary and weigh-ins do not give a believable estimate yet: "_s + Why + u". "_s),
             qPrintable(Text));
    QVERIFY(Text.contains(FloatToText(RoundHalfEven(W.Person().BasalMetabolicRate())) + u" kcal"_s));
    QVERIFY(!Text.contains(u"likely between"_s));
    QVERIFY(Named<QPushButton>(P, "UseEstimateButton")->isHidden());
    QCOMPARE(W.Person().DailyTarget(), 2200.0);
}

void TestProgressPage::estimate_tooLittleData_saysWhatIsMissing()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    QDir().mkpath(F.UserFolder() + u"Diary"_s);
    for (int Day = 20; Day <= 28; ++Day)
        F.Write(F.UserFolder() + u"Diary/2026-12-"_s + QString::number(Day) + u".ca"_s, "Bread;1 kg;200;1000;2000;\n");
    F.Write(F.UserFolder() + u"Weight.txt"_s, "2026-12-15;80;\n");
    TFodrinaForm &W = F.Start();
    ProgressPage &P = OpenProgress(W);
    QVERIFY(!P.Estimate().Ready);
    // 13 whole days since the 15th (today is not over), 8 lists of the 12 needed, 1 weigh-in of 4.
    QCOMPARE(Named<QLabel>(P, "EstimateText")->text(),
             u"Not enough data for an estimate yet: 1 more day since the first weigh-in, 4 more days with a list, "
             u"3 more weigh-ins."_s);
    QVERIFY(Named<QPushButton>(P, "UseEstimateButton")->isHidden());
}

void TestProgressPage::rangeSwitch_readsNothing_weeksFollowRange()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    WriteFourWeeks(F);
    // One more list long before: "Everything" reaches back to it.
    F.Write(F.UserFolder() + u"Diary/2025-06-02.ca"_s, "Bread;1 kg;200;1000;2000;\n");
    TFodrinaForm &W = F.Start();
    ProgressPage &P = OpenProgress(W);
    const int Read = P.Intake().FilesRead();
    QCOMPARE(Named<QTableView>(P, "WeekTable")->model()->rowCount(), 5); // 1 to 28 December touches five calendar weeks
    Named<QComboBox>(P, "RangeComboBox")->setCurrentIndex(int(ProgressRange::OneYear));
    QCOMPARE(P.RangeStart(), QDate(2025, 12, 29));
    Named<QComboBox>(P, "RangeComboBox")->setCurrentIndex(int(ProgressRange::Everything));
    QCOMPARE(P.RangeStart(), QDate(2025, 6, 2));
    Named<QComboBox>(P, "RangeComboBox")->setCurrentIndex(int(ProgressRange::ThreeMonths));
    QCOMPARE(P.Intake().FilesRead(), Read);
    // Shown again with nothing changed: nothing read either.
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "AboutTabSheet"));
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProgressTabSheet"));
    QVERIFY(DiaryIsIn(P));
    QCOMPARE(P.Intake().FilesRead(), Read);

    // The latest week first: 28 December alone, without a list, and the trend's last step; then the
    // week before with six lists. Days as everywhere on the page, not 12/28/26.
    const QAbstractItemModel *Weeks = Named<QTableView>(P, "WeekTable")->model();
    Named<QComboBox>(P, "RangeComboBox")->setCurrentIndex(int(ProgressRange::FourWeeks));
    QCOMPARE(Weeks->index(0, 0).data().toString(), u"28 Dec 2026"_s);
    QCOMPARE(Weeks->index(0, 1).data().toString(), QString());
    QCOMPARE(Weeks->index(0, 2).data().toString(), u"0"_s);
    // 9 days after the 19th the trend moves 1 − 0.9^9 of the way from 79.150 to 78: −0.70.
    QCOMPARE(Weeks->index(0, 6).data().toString(), u"\u22120.7"_s);
    QCOMPARE(Weeks->index(1, 0).data().toString(), u"21 Dec 2026"_s);
    QCOMPARE(Weeks->index(1, 1).data().toString(), u"2000 of 2000"_s);
    QCOMPARE(Weeks->index(1, 2).data().toString(), u"6"_s);
    // The trend at 78.45 kg; the weigh-ins' slope of −0.0648 kg a day since the 1st.
    QVERIFY(Named<QLabel>(P, "WeightChartText")
                ->text()
                .startsWith(u"Trend 78.4 kg, \u22120.45 kg a week over the last 27 days"_s));
}

void TestProgressPage::figuresAndDays_asTheLanguageWritesThem_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Monday");
    QTest::addColumn<QString>("Change");
    QTest::addColumn<QString>("Trend");
    QTest::newRow("English") << 1 << u"28 Dec 2026"_s << u"\u22120.7"_s << u"Trend 78.4 kg, \u22120.45 kg a week"_s;
    QTest::newRow("Russian") << 2 << u"28 дек. 2026"_s << u"\u22120,7"_s << u"Тренд 78,4 кг, \u22120,45 кг в неделю"_s;
    QTest::newRow("Lithuanian") << 3 << u"2026-12-28"_s << u"\u22120,7"_s
                                << u"Tendencija 78,4 kg, \u22120,45 kg per savaitę"_s;
}

// The page's figures take the language's decimal mark and its days the language's order, while a
// weight typed with a decimal comma is kept (and written) with the point.
void TestProgressPage::figuresAndDays_asTheLanguageWritesThem()
{
    QFETCH(int, Language);
    QFETCH(QString, Monday);
    QFETCH(QString, Change);
    QFETCH(QString, Trend);
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    WriteFourWeeks(F);
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(Language - 1);
    ProgressPage &P = OpenProgress(W);
    Named<QComboBox>(P, "RangeComboBox")->setCurrentIndex(int(ProgressRange::FourWeeks));
    const QAbstractItemModel *Weeks = Named<QTableView>(P, "WeekTable")->model();
    QCOMPARE(Weeks->index(0, 0).data().toString(), Monday);
    QCOMPARE(Weeks->index(0, 6).data().toString(), Change);
    QVERIFY2(Named<QLabel>(P, "WeightChartText")->text().startsWith(Trend),
             qPrintable(Named<QLabel>(P, "WeightChartText")->text()));

    Named<QDateEdit>(P, "WeightDateEdit")->setDate(QDate(2026, 12, 27));
    Named<QLineEdit>(P, "WeightKgEdit")->setFocus();
    QTest::keyClicks(Named<QLineEdit>(P, "WeightKgEdit"), u"77,5"_s);
    QCOMPARE(Named<QLineEdit>(P, "WeightKgEdit")->text(), u"77.5"_s);
    QTest::keyClick(Named<QLineEdit>(P, "WeightKgEdit"), Qt::Key_Return);
    QVERIFY(F.Read(F.UserFolder() + u"Weight.txt"_s).contains("\n2026-12-27;77.5;\n"));
}

void TestProgressPage::macroTargets_inGrams_storedAndShownInWeeks()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    WriteFourWeeks(F);
    TFodrinaForm &W = F.Start();
    ProgressPage &P = OpenProgress(W);
    const QAbstractItemModel *Weeks = Named<QTableView>(P, "WeekTable")->model();
    QCOMPARE(Weeks->index(1, 3).data().toString(), u"85 of 75"_s); // 15 % of 2000 kcal is 75 g protein

    Named<QComboBox>(P, "MacroUnitComboBox")->setCurrentIndex(1);
    QCOMPARE(Named<QLineEdit>(P, "ProteinTargetEdit")->text(), u"75"_s);
    QCOMPARE(Named<QLineEdit>(P, "FatTargetEdit")->text(), u"67"_s);
    Retype(Named<QLineEdit>(P, "ProteinTargetEdit"), u"120"_s);
    QTest::keyClick(Named<QLineEdit>(P, "ProteinTargetEdit"), Qt::Key_Return);
    QCOMPARE(Weeks->index(1, 3).data().toString(), u"85 of 120"_s);
    QCOMPARE(W.Macros().Values[0], 120.0);
    const QByteArray Ini = F.Read(F.IniFile());
    QVERIFY(Ini.contains("macro_targets_in_grams=1\n") && Ini.contains("protein_target=120\n"));
    QVERIFY(Named<QLabel>(P, "MacroGramsText")->text().startsWith(u"A day: protein 120 g, fat 67 g"_s));
}

void TestProgressPage::everything_yearsOfWeighIns_drawnPerColumn_peaksKept()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    // Six years of daily weigh-ins around 80 kg, with one day at 95 and one at 65.
    QByteArray Log;
    const QDate First = Today.addDays(-2199);
    for (int Day = 0; Day < 2200; ++Day) {
        const double Kg = Day == 700 ? 95 : Day == 1500 ? 65 : 80 + (Day % 7) / 10.0;
        Log += First.addDays(Day).toString(Qt::ISODate).toLatin1() + ';' + QByteArray::number(Kg) + ";\n";
    }
    QDir().mkpath(F.UserFolder());
    F.Write(F.UserFolder() + u"Weight.txt"_s, Log);
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    ProgressPage &P = OpenProgress(W);
    const auto WeighIns = [&P] {
        for (QAbstractSeries *Series : Named<QChartView>(P, "WeightChartView")->chart()->series())
            if (auto *Line = qobject_cast<QLineSeries *>(Series); Line && Line->pointsVisible())
                return Line->points();
        return QList<QPointF>();
    };
    QCOMPARE(WeighIns().size(), 28);
    Named<QChartView>(P, "WeightChartView")->grab();
    QVERIFY(AxisLabels(Named<QChartView>(P, "WeightChartView")).contains(u"1 Dec"_s)); // four weeks: no year

    Named<QComboBox>(P, "RangeComboBox")->setCurrentIndex(int(ProgressRange::Everything));
    const QList<QPointF> Points = WeighIns();
    QVERIFY2(Points.size() < 1100, qPrintable(QString::number(Points.size()))); // not one a day
    QVERIFY(std::is_sorted(Points.begin(), Points.end(), [](QPointF A, QPointF B) { return A.x() < B.x(); }));
    const auto [Low, High] =
        std::minmax_element(Points.begin(), Points.end(), [](QPointF A, QPointF B) { return A.y() < B.y(); });
    QCOMPARE(High->y(), 95.0);
    QCOMPARE(Low->y(), 65.0);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(High->x())).date(), First.addDays(700));
    // Six years of days: each date label says its year (not "19 Dec, 19 Jun, 18 Dec").
    for (const char *Name : {"WeightChartView", "IntakeChartView"}) {
        auto *View = Named<QChartView>(P, Name);
        View->grab();
        const QStringList Dates = AxisLabels(View).filter(QRegularExpression(u"[A-Za-z]"_s));
        QVERIFY2(Dates.size() > 2, Name);
        for (const QString &Date : Dates)
            QVERIFY2(QRegularExpression(u"^[A-Z][a-z]{2} 20[0-9]{2}$"_s).match(Date).hasMatch(),
                     qPrintable(Dates.join(u" | "_s)));
    }

    // Wider, the same days are drawn with more points.
    const qsizetype Narrow = Points.size();
    W.resize(W.width() + 600, W.height());
    QTRY_VERIFY(WeighIns().size() > Narrow);
}

void TestProgressPage::charts_firstDrawnLate_axisLabelsWhole_data()
{
    QTest::addColumn<QByteArray>("Log"); // one weigh-in; the second is typed on the page
    QTest::addColumn<int>("Boxes");
    QTest::newRow("chart first shown by the second weigh-in") << QByteArray("2026-12-20;78.4;\n") << 0;
    QTest::newRow("after the box about a bad line") << QByteArray("2026-12-20;78.4;\nafter the flu\n") << 1;
}

void TestProgressPage::charts_firstDrawnLate_axisLabelsWhole()
{
    QFETCH(QByteArray, Log);
    QFETCH(int, Boxes);
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    QDir().mkpath(F.UserFolder() + u"Diary"_s);
    F.Write(F.UserFolder() + u"Diary/2026-12-21.ca"_s, "Bread;1 kg;200;1000;2000;\n");
    F.Write(F.UserFolder() + u"Weight.txt"_s, Log);
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    ProgressPage &P = OpenProgress(W);
    QTRY_VERIFY(P.isVisible()); // the layout shows the page it was given on the next turn
    QCOMPARE(Dialogs::TakeShown().size(), Boxes);
    auto *Weight = Named<QChartView>(P, "WeightChartView");
    QVERIFY(!Weight->isVisible());
    Named<QDateEdit>(P, "WeightDateEdit")->setDate(QDate(2026, 12, 27));
    auto *Kg = Named<QLineEdit>(P, "WeightKgEdit");
    Kg->setFocus();
    QTest::keyClicks(Kg, u"77.9"_s);
    QTest::keyClick(Kg, Qt::Key_Return);
    QCOMPARE(P.WeighIns().size(), size_t(2));
    QVERIFY(Weight->isVisible());
    // Drawn, then wider, then for another range: every label whole each time.
    const auto Check = [&] {
        for (auto *View : {Weight, Named<QChartView>(P, "IntakeChartView")}) {
            View->grab();
            const QStringList Labels = AxisLabels(View);
            QVERIFY(Labels.size() > 4);
            for (const QString &Label : Labels)
                QVERIFY2(!Label.contains(u"..."_s) && !Label.contains(u'\u2026'), qPrintable(Labels.join(u" | "_s)));
        }
    };
    Check();
    QVERIFY(AxisLabels(Weight).contains(u"78.0"_s));
    W.resize(W.width() + 300, W.height());
    QTRY_COMPARE(Weight->width(), Named<QChartView>(P, "IntakeChartView")->width());
    Check();
    Named<QComboBox>(P, "RangeComboBox")->setCurrentIndex(int(ProgressRange::ThreeMonths));
    Check();
}

QTEST_MAIN(TestProgressPage)
#include "test_progress_page.moc"
