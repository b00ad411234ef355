// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress.h"

#include <QTest>
#include <cmath>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

QDate Dec(int Day)
{
    return QDate(2026, 12, Day);
}

DayIntake Eaten(double Kcal, std::array<double, 3> Grams = {})
{
    return {Kcal, Grams, 0};
}

// A day-to-day swing of the scale that adds up to nothing over a week.
double Swing(int Day)
{
    static const double Swings[] = {0.3, -0.2, 0.1, -0.4, 0.2, 0, 0};
    return Swings[((Day % 7) + 7) % 7];
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trend_movesByTimeSinceLastWeighIn_carriesOverEmptyDays();
    void slope_medianOfPairs_fewDaysOfWaterBarelyTiltIt();
    void trendChange_perWeekOverAtLeastAWeek_data();
    void trendChange_perWeekOverAtLeastAWeek();
    void weeks_averageFinishedDaysOnly_todayAndPlansIgnored_trendChangePerWeek();
    void estimate_syntheticDiaries_data();
    void estimate_syntheticDiaries();
    void estimate_saysWhatIsMissing_data();
    void estimate_saysWhatIsMissing();
    void macroTargets_sharesOfEnergyOrGrams();
};

void TestProgress::trend_movesByTimeSinceLastWeighIn_carriesOverEmptyDays()
{
    const WeightTrend Trend({{Dec(1), 80}, {Dec(2), 79}, {Dec(9), 81}}, Dec(12));
    QCOMPARE(Trend.FirstDay(), Dec(1));
    QCOMPARE(Trend.LastDay(), Dec(12));
    QVERIFY(!Trend.At(QDate(2026, 11, 30)).has_value()); // before the first weigh-in
    QCOMPARE(*Trend.At(Dec(1)), 80.0);
    QVERIFY(qFuzzyCompare(*Trend.At(Dec(2)), 79.9)); // a day later: 80 + 0.1 × (79 − 80)
    QVERIFY(qFuzzyCompare(*Trend.At(Dec(8)), 79.9)); // no weigh-in: carried on
    // A week later: 1 − 0.9^7 = 0.5217031 of the way from 79.9 to 81.
    QVERIFY(qAbs(*Trend.At(Dec(9)) - (79.9 + 0.5217031 * 1.1)) < 1e-6);
    QCOMPARE(*Trend.At(Dec(12)), *Trend.At(Dec(9)));
    QCOMPARE(*Trend.At(Dec(30)), *Trend.At(Dec(9))); // beyond its end it stays there

    // Weekly weigh-ins follow a steady loss as closely as daily ones: the same days, the same place.
    std::vector<WeighIn> Daily, Weekly;
    for (int Day = 0; Day <= 56; ++Day) {
        Daily.push_back({Dec(1).addDays(Day), 100 - Day * 0.08});
        if (Day % 7 == 0)
            Weekly.push_back(Daily.back());
    }
    const double DailyEnd = *WeightTrend(Daily, Dec(1).addDays(56)).At(Dec(1).addDays(56));
    const double WeeklyEnd = *WeightTrend(Weekly, Dec(1).addDays(56)).At(Dec(1).addDays(56));
    QVERIFY2(qAbs(DailyEnd - WeeklyEnd) < 0.35, qPrintable(QString::number(DailyEnd - WeeklyEnd)));

    QVERIFY(WeightTrend({}, Dec(6)).Empty());
    QVERIFY(WeightTrend({{Dec(10), 70}}, Dec(6)).Empty()); // the only weigh-in after the last day
}

void TestProgress::slope_medianOfPairs_fewDaysOfWaterBarelyTiltIt()
{
    // 80 kg for 25 days, then three days 3 kg up.
    std::vector<WeighIn> Water;
    for (int Day = 0; Day <= 28; ++Day)
        Water.push_back({Dec(1).addDays(Day), Day >= 26 ? 83.0 : 80.0});
    const auto Slope = WeightSlopeOf(Water, Dec(1), Dec(29));
    QVERIFY(Slope.has_value());
    QCOMPARE(Slope->KgPerDay, 0.0);
    QCOMPARE(Slope->WeighIns, 29);
    QCOMPARE(Slope->First, Dec(1));
    QCOMPARE(Slope->Last, Dec(29));

    // A clean line: its slope, no scatter; only the weigh-ins of [From, To] count.
    std::vector<WeighIn> Line;
    for (int Day = 0; Day < 20; Day += 2)
        Line.push_back({Dec(1).addDays(Day), 90 - 0.1 * Day});
    Line.push_back({Dec(25), 50});
    const auto Clean = WeightSlopeOf(Line, Dec(1), Dec(24));
    QVERIFY(qAbs(Clean->KgPerDay + 0.1) < 1e-9);
    QVERIFY(Clean->ScatterKg < 1e-9);
    QCOMPARE(Clean->WeighIns, 10);

    QVERIFY(!WeightSlopeOf(Line, Dec(2), Dec(3)).has_value()); // one weigh-in
    QVERIFY(!WeightSlopeOf({}, Dec(1), Dec(29)).has_value());
}

void TestProgress::trendChange_perWeekOverAtLeastAWeek_data()
{
    QTest::addColumn<int>("Weeks");
    QTest::addColumn<int>("SecondWeighIn"); // day of December
    QTest::addColumn<bool>("Said");
    QTest::addColumn<int>("Days");
    QTest::addColumn<double>("KgPerWeek");

    // 80 kg on the 1st, 79 on the second weigh-in; asked on the 15th.
    QTest::newRow("two weeks apart, four asked: since the first") << 4 << 15 << true << 14 << -0.5;
    QTest::newRow("a week apart, then a week without") << 4 << 8 << true << 14 << -1.0;
    QTest::newRow("one week asked: the first weigh-in is out") << 1 << 15 << false << 0 << 0.0;
    QTest::newRow("a day apart: no rate over a day") << 4 << 2 << false << 0 << 0.0;
    QTest::newRow("six days apart: not yet a week") << 4 << 7 << false << 0 << 0.0;
}

void TestProgress::trendChange_perWeekOverAtLeastAWeek()
{
    QFETCH(int, Weeks);
    QFETCH(int, SecondWeighIn);
    QFETCH(bool, Said);
    QFETCH(int, Days);
    QFETCH(double, KgPerWeek);
    const std::vector<WeighIn> WeighIns{{Dec(1), 80}, {Dec(SecondWeighIn), 79}};
    const WeightTrend Trend(WeighIns, Dec(15));
    const auto Change = TrendChangeOver(Trend, WeighIns, Dec(15), Weeks);
    QCOMPARE(Change.has_value(), Said);
    if (!Said)
        return;
    QCOMPARE(Change->Days, Days);
    QCOMPARE(Change->Trend, *Trend.At(Dec(15)));
    QVERIFY(qAbs(Change->KgPerWeek - KgPerWeek) < 1e-9);
}

void TestProgress::weeks_averageFinishedDaysOnly_todayAndPlansIgnored_trendChangePerWeek()
{
    // 17 December 2026 is a Thursday; today is Wednesday the 16th, not over yet.
    const QDate Today = Dec(16);
    const IntakeByDay Intake{{Dec(14), Eaten(2000, {100, 50, 200})},
                             {Dec(15), Eaten(1800, {80, 60, 220})},
                             {Dec(16), Eaten(300, {10, 10, 10})},      // today: breakfast so far
                             {Dec(18), Eaten(5000, {500, 500, 500})}}; // planned, not eaten
    const WeightTrend Trend({{Dec(7), 80}, {Dec(15), 78}}, Today);
    const auto Weeks = WeeksOf(Intake, Trend, Dec(9), Dec(31), Today);
    QCOMPARE(Weeks.size(), size_t(2));
    QCOMPARE(Weeks[0].Monday, Dec(7));
    QCOMPARE(Weeks[0].DaysLogged, 0);
    QCOMPARE(Weeks[0].AverageKcal, 0.0);
    QVERIFY(Weeks[0].TrendChange.has_value());
    QCOMPARE(*Weeks[0].TrendChange, 0.0);
    QCOMPARE(Weeks[1].Monday, Dec(14));
    QCOMPARE(Weeks[1].DaysLogged, 2);
    QCOMPARE(Weeks[1].AverageKcal, 1900.0);
    QCOMPARE(Weeks[1].AverageGrams, (std::array<double, 3>{90, 55, 210}));
    // Eight days after the 7th: 1 − 0.9^8 of the way from 80 to 78.
    QVERIFY(qAbs(*Weeks[1].TrendChange + 2 * (1 - std::pow(0.9, 8))) < 1e-9);

    // A week before the first weigh-in has no trend change.
    QVERIFY(!WeeksOf(Intake, Trend, Dec(1), Dec(6), Today).front().TrendChange.has_value());
    QVERIFY(WeeksOf(Intake, Trend, Dec(20), Dec(31), Today).empty()); // all of it ahead
}

// Synthetic diaries and weight logs with what the estimate must say of them. Today is 29 December;
// the lists run to yesterday, and today's half-eaten list and tomorrow's plan must count nowhere.
void TestProgress::estimate_syntheticDiaries_data()
{
    QTest::addColumn<QList<double>>("Intake");    // kcal of each day up to yesterday, oldest first; 0: no list
    QTest::addColumn<QList<QPointF>>("WeighIns"); // (days before today, kg)
    QTest::addColumn<bool>("Ready");
    QTest::addColumn<bool>("Believable");
    QTest::addColumn<double>("True"); // the expenditure the data were made from; inside the range
    QTest::addColumn<double>("Near"); // how near the estimate must come to it
    QTest::addColumn<QString>("Why"); // the reasons found: jump, few, partly

    const auto Days = [](int Count, double Kcal) { return QList<double>(Count, Kcal); };
    const auto Daily = [](int Count, const std::function<double(int)> &Kg) {
        QList<QPointF> Points;
        for (int Day = Count; Day >= 0; --Day)
            Points.append(QPointF(-Day, Kg(Count - Day)));
        return Points;
    };

    // Found: a list far too small for any body, and a flat weight.
    QTest::newRow("300 kcal a day, flat 80 kg")
        << Days(28, 300) << Daily(28, [](int) { return 80.0; }) << true << false << 300.0 << 1.0 << u"partly"_s;
    // Found: a mistyped first weigh-in.
    QTest::newRow("60, 90, 90, 90 kg over 14 days")
        << Days(14, 2000) << QList<QPointF>{{-14, 60}, {-9, 90}, {-5, 90}, {0, 90}} << true << false << 2000.0 << 1e9
        << u"jump few"_s;
    // Found: weekly weigh-ins falling 0.57 kg a week on 2000 kcal.
    QTest::newRow("weekly weigh-ins, 27 days")
        << Days(27, 2000) << QList<QPointF>{{-27, 105.2}, {-20, 104.6}, {-13, 104.1}, {-6, 103.5}, {0, 103.0}} << true
        << true << 2569.0 << 10.0 << u"few"_s;
    QTest::newRow("steady loss of 0.5 kg a week")
        << Days(28, 2000) << Daily(28, [](int Day) { return 90 - Day * 0.5 / 7 + Swing(Day); }) << true << true
        << 2500.0 << 60.0 << QString();
    QTest::newRow("steady gain of 0.25 kg a week")
        << Days(28, 3000) << Daily(28, [](int Day) { return 70 + Day * 0.25 / 7 + Swing(Day); }) << true << true
        << 2750.0 << 60.0 << QString();
    QTest::newRow("a 3 kg water jump for the last three days")
        << Days(28, 2200) << Daily(28, [](int Day) { return (Day >= 26 ? 83 : 80) + Swing(Day) / 2; }) << true << true
        << 2200.0 << 60.0 << u"jump"_s;
    // Too little: no figure, and what is missing is said instead.
    QTest::newRow("one weigh-in a month")
        << Days(28, 2200) << QList<QPointF>{{-90, 82}, {-60, 81}, {-30, 80.5}, {0, 80}} << false << false << 0.0 << 0.0
        << QString();
    QList<double> HalfEmpty;
    for (int Day = 0; Day < 28; ++Day)
        HalfEmpty.append(Day % 2 ? 2000 : 0);
    QTest::newRow("half the days empty") << HalfEmpty << Daily(28, [](int Day) { return 80 + Swing(Day); }) << false
                                         << false << 0.0 << 0.0 << QString();
}

void TestProgress::estimate_syntheticDiaries()
{
    QFETCH(QList<double>, Intake);
    QFETCH(QList<QPointF>, WeighIns);
    QFETCH(bool, Ready);
    QFETCH(bool, Believable);
    QFETCH(double, True);
    QFETCH(double, Near);
    QFETCH(QString, Why);
    const QDate Today = Dec(29);
    const double BasalRate = 1700;

    IntakeByDay Days;
    for (qsizetype N = 0; N < Intake.size(); ++N)
        if (Intake[N] > 0)
            Days[Today.addDays(N - Intake.size())] = Eaten(Intake[N]);
    Days[Today] = Eaten(400);             // today, not over
    Days[Today.addDays(1)] = Eaten(9000); // a plan
    std::vector<WeighIn> Log;
    for (const QPointF &W : WeighIns)
        Log.push_back({Today.addDays(qint64(W.x())), W.y()});

    const ExpenditureEstimate E = EstimateExpenditure(Days, Log, Today, BasalRate);
    QCOMPARE(E.Ready, Ready);
    QCOMPARE(E.Believable, Believable);
    if (!Ready) {
        QVERIFY(E.MoreDays + E.MoreLoggedDays + E.MoreWeighIns > 0);
        return;
    }
    QVERIFY2(std::isfinite(E.Kcal) && E.Low < E.Kcal && E.Kcal < E.High,
             qPrintable(u"%1 (%2 to %3)"_s.arg(E.Kcal).arg(E.Low).arg(E.High)));
    QVERIFY(E.High - E.Low >= 2 * MinimumHalfRangeKcal);
    QVERIFY2(qAbs(E.Kcal - True) <= Near, qPrintable(QString::number(E.Kcal)));
    if (Believable) {
        QVERIFY2(E.Low <= True && True <= E.High, qPrintable(u"%1 to %2"_s.arg(E.Low).arg(E.High)));
        // Honest, not useless: a month of data narrows it to a few hundred kcal.
        QVERIFY2(E.High - E.Low < 800, qPrintable(QString::number(E.High - E.Low)));
    }
    QCOMPARE(E.JumpKg != 0, Why.contains(u"jump"_s));
    QCOMPARE(E.FewWeighIns, Why.contains(u"few"_s));
    QCOMPARE(E.PartlyLoggedDays > 0, Why.contains(u"partly"_s));
}

void TestProgress::estimate_saysWhatIsMissing_data()
{
    QTest::addColumn<int>("FirstWeighIn"); // days before today, -1 for none
    QTest::addColumn<int>("WeighInCount");
    QTest::addColumn<int>("LoggedDays"); // the last days before today
    QTest::addColumn<int>("MoreDays");
    QTest::addColumn<int>("MoreLoggedDays");
    QTest::addColumn<int>("MoreWeighIns");

    QTest::newRow("nothing yet") << -1 << 0 << 0 << 14 << 12 << 4;
    QTest::newRow("lists but no scale") << -1 << 0 << 20 << 14 << 0 << 4;
    QTest::newRow("ten days, five lists, one weigh-in") << 10 << 1 << 5 << 4 << 7 << 3;
    QTest::newRow("twenty days, fourteen lists") << 20 << 4 << 14 << 0 << 2 << 0;
    QTest::newRow("two weeks of everything, one weigh-in") << 14 << 1 << 14 << 0 << 0 << 3;
    QTest::newRow("enough") << 14 << 4 << 12 << 0 << 0 << 0;
    QTest::newRow("today not over: thirteen days") << 13 << 4 << 12 << 1 << 0 << 0;
    QTest::newRow("long ago: only the last four weeks count") << 300 << 5 << 20 << 0 << 3 << 0;
}

void TestProgress::estimate_saysWhatIsMissing()
{
    QFETCH(int, FirstWeighIn);
    QFETCH(int, WeighInCount);
    QFETCH(int, LoggedDays);
    QFETCH(int, MoreDays);
    QFETCH(int, MoreLoggedDays);
    QFETCH(int, MoreWeighIns);

    const QDate Today = Dec(28);
    std::vector<WeighIn> WeighIns;
    // The first weigh-in far back, the others on the last days.
    for (int N = 0; N < WeighInCount; ++N)
        WeighIns.push_back({Today.addDays(N == 0 ? -FirstWeighIn : N - WeighInCount + 1), 70.0 + N * 0.1});
    std::sort(WeighIns.begin(), WeighIns.end(), [](const WeighIn &A, const WeighIn &B) { return A.Day < B.Day; });
    IntakeByDay Intake;
    for (int N = 1; N <= LoggedDays; ++N)
        Intake[Today.addDays(-N)] = Eaten(1800);
    Intake[Today] = Eaten(1800);            // not over: never counts
    Intake[Today.addDays(1)] = Eaten(1800); // planned ahead: never counts

    const ExpenditureEstimate E = EstimateExpenditure(Intake, WeighIns, Today, 1500);
    QCOMPARE(E.MoreDays, MoreDays);
    QCOMPARE(E.MoreLoggedDays, MoreLoggedDays);
    QCOMPARE(E.MoreWeighIns, MoreWeighIns);
    QCOMPARE(E.Ready, MoreDays + MoreLoggedDays + MoreWeighIns == 0);
    if (E.Ready)
        QVERIFY(std::isfinite(E.Kcal) && E.Low < E.Kcal && E.Kcal < E.High);
}

void TestProgress::macroTargets_sharesOfEnergyOrGrams()
{
    const auto Shares = MacroTargetGrams(MacroTargets{}, 2000);
    QCOMPARE(Shares[0], 75.0);
    QVERIFY(qFuzzyCompare(Shares[1], 600.0 / 9));
    QCOMPARE(Shares[2], 275.0);
    const MacroTargets Grams{true, {120, 70, 200}};
    QCOMPARE(MacroTargetGrams(Grams, 2000), Grams.Values);
}

QTEST_APPLESS_MAIN(TestProgress)
#include "test_progress.moc"
