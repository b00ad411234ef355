// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress page: made when first shown, the weight log from Calculate and from the page, the
// estimate and its button, the ranges, the protein, fat and carbohydrate targets.
#include "form_fixture.h"
#include "model/number_text.h"

#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

const QDate Today(2026, 12, 28);

// Four weeks before Today: a list of 2000 kcal on 24 days, four weigh-ins going from 80 to 78 kg
// (the trend falls by 0.371 kg: an estimate of 2000 + 0.371 × 7000 / 28 = 2092.75 kcal a day),
// and two planned days ahead that must count nowhere.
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
    void estimate_tooLittleData_saysWhatIsMissing();
    void rangeSwitch_readsNothing_weeksFollowRange();
    void macroTargets_inGrams_storedAndShownInWeeks();
    void everything_yearsOfWeighIns_drawnPerColumn_peaksKept();
};

void TestProgressPage::tab_betweenTablesAndAbout_builtOnFirstShow_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Tab");
    QTest::addColumn<QString>("Button");
    QTest::newRow("English") << 1 << u"Progress"_s << u"Use as my daily target"_s;
    QTest::newRow("Russian") << 2 << u"Прогресс"_s << u"Сделать моей дневной нормой"_s;
    QTest::newRow("Lithuanian") << 3 << u"Pažanga"_s << u"Naudoti kaip mano dienos normą"_s;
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
    QCOMPARE(W.Progress()->UseEstimateButton->text(), Button);
    // Every control has a name, and those without a label of their own are named for screen readers.
    for (QWidget *Child : W.Progress()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY(!Child->objectName().isEmpty());
    for (const char *Name :
         {"RangeComboBox", "WeightChartView", "WeightChartText", "WeightDateEdit", "WeightKgEdit", "SaveWeightButton",
          "RemoveWeightButton", "IntakeChartView", "IntakeChartText", "EstimateText", "UseEstimateButton",
          "MacroUnitComboBox", "ProteinTargetEdit", "FatTargetEdit", "CarbohydrateTargetEdit", "WeekTable"})
        QVERIFY2(W.Progress()->findChild<QWidget *>(QString::fromLatin1(Name)), Name);
    QVERIFY(!W.Progress()->IntakeChartView->accessibleName().isEmpty());
    QVERIFY(!W.Progress()->WeekTable->accessibleName().isEmpty());

    // A language switch reaches the page that is already made.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(Language == 1 ? 1 : 0);
    QCOMPARE(W.Progress()->UseEstimateButton->text(),
             Language == 1 ? u"Сделать моей дневной нормой"_s : u"Use as my daily target"_s);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->tabText(3), Language == 1 ? u"О программе"_s : u"About"_s);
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

    P.WeightDateEdit->setDate(QDate(2026, 12, 3));
    P.WeightKgEdit->setFocus();
    QTest::keyClicks(P.WeightKgEdit, u"71.2x"_s); // a letter is refused
    QCOMPARE(P.WeightKgEdit->text(), u"71.2"_s);
    QTest::keyClick(P.WeightKgEdit, Qt::Key_Return);
    P.WeightDateEdit->setDate(QDate(2026, 11, 30));
    QTest::keyClicks(P.WeightKgEdit, u"72"_s);
    P.SaveWeightButton->click();
    QCOMPARE(F.Read(Log), QByteArray("2026-11-30;72;\n2026-12-03;71.2;\n"));
    QCOMPARE(P.WeighIns().size(), size_t(2));

    // Choosing a day shows its weight; 0 is refused with a message and nothing is written.
    P.WeightDateEdit->setDate(QDate(2026, 12, 3));
    QCOMPARE(P.WeightKgEdit->text(), u"71.2"_s);
    Retype(P.WeightKgEdit, u"0"_s);
    P.SaveWeightButton->click();
    QCOMPARE(Dialogs::TakeShown().size(), 1);
    QCOMPARE(F.Read(Log), QByteArray("2026-11-30;72;\n2026-12-03;71.2;\n"));

    QVERIFY(P.RemoveWeightButton->isEnabled());
    P.RemoveWeightButton->click();
    QCOMPARE(F.Read(Log), QByteArray("2026-11-30;72;\n"));
    QVERIFY(!P.RemoveWeightButton->isEnabled());
    // One weigh-in draws no chart and no trend.
    QVERIFY(!P.WeightChartView->isVisible());
    QVERIFY(P.WeightChartText->text().startsWith(u"A trend needs at least two weigh-ins"_s));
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
    P.WeightDateEdit->setDate(QDate(2026, 12, 6));
    Retype(P.WeightKgEdit, u"78.5"_s);
    P.SaveWeightButton->click();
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
    QVERIFY(P.Estimate().Ready);
    QCOMPARE(P.Estimate().DaysLogged, 24); // the planned days ahead are not in it
    QVERIFY(P.EstimateText->text().startsWith(
        u"By your diary and weight: 2093 kcal a day, likely between 1680 and 2510."_s));
    QVERIFY(P.EstimateText->text().contains(u"28 days, 24 of them with a list, and 4 weigh-ins"_s));
    QCOMPARE(W.Person().DailyTarget(), Formula); // shown, not applied

    P.UseEstimateButton->click();
    QCOMPARE(W.Person().DailyTarget(), 2093.0);
    QVERIFY(Named<QLineEdit>(W, "MaintainYourWeightEdit")->text().startsWith(u"2093"_s));
    QVERIFY(F.Read(F.IniFile()).contains("calories_per_day_to_maintain_your_weight=2093\n"));
    QVERIFY(P.EstimateText->text().contains(u"Your daily target is now 2093 kcal."_s));
    QVERIFY(!P.UseEstimateButton->isEnabled());

    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(W.Person().DailyTarget(), W.Person().FormulaTarget());
    QVERIFY(P.FormulaTargetText->text().contains(FloatToText(W.Person().FormulaTarget())));
    QVERIFY(P.UseEstimateButton->isEnabled());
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
    // 14 days covered since the 15th, 9 lists of the 12 needed, 1 weigh-in of 4.
    QCOMPARE(P.EstimateText->text(),
             u"Not enough data for an estimate yet: 3 more days with a list, 3 more weigh-ins."_s);
    QVERIFY(!P.UseEstimateButton->isEnabled());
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
    QCOMPARE(P.WeekTable->model()->rowCount(), 5); // 1 to 28 December touches five calendar weeks
    P.RangeComboBox->setCurrentIndex(int(ProgressRange::OneYear));
    QCOMPARE(P.RangeStart(), QDate(2025, 12, 29));
    P.RangeComboBox->setCurrentIndex(int(ProgressRange::Everything));
    QCOMPARE(P.RangeStart(), QDate(2025, 6, 2));
    P.RangeComboBox->setCurrentIndex(int(ProgressRange::ThreeMonths));
    QCOMPARE(P.Intake().FilesRead(), Read);
    // Shown again with nothing changed: nothing read either.
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "AboutTabSheet"));
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProgressTabSheet"));
    QVERIFY(DiaryIsIn(P));
    QCOMPARE(P.Intake().FilesRead(), Read);

    // The latest week first: 28 December alone, without a list, and the trend's last step; then the
    // week before with six lists.
    const QAbstractItemModel *Weeks = P.WeekTable->model();
    P.RangeComboBox->setCurrentIndex(int(ProgressRange::FourWeeks));
    QCOMPARE(Weeks->index(0, 1).data().toString(), QString());
    QCOMPARE(Weeks->index(0, 2).data().toString(), u"0"_s);
    QCOMPARE(Weeks->index(0, 6).data().toString(), u"\u22120.18"_s); // 79.81 → 79.629
    QCOMPARE(Weeks->index(1, 1).data().toString(), u"2000 of 2000"_s);
    QCOMPARE(Weeks->index(1, 2).data().toString(), u"6"_s);
    // 80 → 79.629 from 1 to 28 December: −0.371 × 7 / 27.
    QVERIFY(P.WeightChartText->text().startsWith(u"Trend 79.6 kg, \u22120.1 kg a week over the last 27 days"_s));
}

void TestProgressPage::macroTargets_inGrams_storedAndShownInWeeks()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    WriteFourWeeks(F);
    TFodrinaForm &W = F.Start();
    ProgressPage &P = OpenProgress(W);
    const QAbstractItemModel *Weeks = P.WeekTable->model();
    QCOMPARE(Weeks->index(1, 3).data().toString(), u"85 of 75"_s); // 15 % of 2000 kcal is 75 g protein

    P.MacroUnitComboBox->setCurrentIndex(1);
    QCOMPARE(P.ProteinTargetEdit->text(), u"75"_s);
    QCOMPARE(P.FatTargetEdit->text(), u"67"_s);
    Retype(P.ProteinTargetEdit, u"120"_s);
    QTest::keyClick(P.ProteinTargetEdit, Qt::Key_Return);
    QCOMPARE(Weeks->index(1, 3).data().toString(), u"85 of 120"_s);
    QCOMPARE(W.Macros().Values[0], 120.0);
    const QByteArray Ini = F.Read(F.IniFile());
    QVERIFY(Ini.contains("macro_targets_in_grams=1\n") && Ini.contains("protein_target=120\n"));
    QVERIFY(P.MacroGramsText->text().startsWith(u"A day: protein 120 g, fat 67 g"_s));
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
        for (QAbstractSeries *Series : P.WeightChartView->chart()->series())
            if (auto *Line = qobject_cast<QLineSeries *>(Series); Line && Line->pointsVisible())
                return Line->points();
        return QList<QPointF>();
    };
    QCOMPARE(WeighIns().size(), 28);

    P.RangeComboBox->setCurrentIndex(int(ProgressRange::Everything));
    const QList<QPointF> Points = WeighIns();
    QVERIFY2(Points.size() < 1100, qPrintable(QString::number(Points.size()))); // not one a day
    QVERIFY(std::is_sorted(Points.begin(), Points.end(), [](QPointF A, QPointF B) { return A.x() < B.x(); }));
    const auto [Low, High] =
        std::minmax_element(Points.begin(), Points.end(), [](QPointF A, QPointF B) { return A.y() < B.y(); });
    QCOMPARE(High->y(), 95.0);
    QCOMPARE(Low->y(), 65.0);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(High->x())).date(), First.addDays(700));

    // Wider, the same days are drawn with more points.
    const qsizetype Narrow = Points.size();
    W.resize(W.width() + 600, W.height());
    QTRY_VERIFY(WeighIns().size() > Narrow);
}

QTEST_MAIN(TestProgressPage)
#include "test_progress_page.moc"
