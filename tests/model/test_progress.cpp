// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress.h"

#include <QTest>

using namespace Fodrina;

namespace {

QDate Dec(int Day)
{
    return QDate(2026, 12, Day);
}

DayIntake Eaten(double Kcal, std::array<double, 3> Grams = {})
{
    return {Kcal, Grams, 0};
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trend_movesByATenthAndCarriesOverEmptyDays();
    void trendChange_perWeekSinceStartWhenShorterThanAsked_noneFromOneWeighIn();
    void weeks_averageLoggedDaysOnly_futureDaysIgnored_trendChangePerWeek();
    void estimate_handComputedFromFourWeeks_plannedDaysIgnored();
    void estimate_saysWhatIsMissing_data();
    void estimate_saysWhatIsMissing();
    void macroTargets_sharesOfEnergyOrGrams();
};

void TestProgress::trend_movesByATenthAndCarriesOverEmptyDays()
{
    const WeightTrend Trend({{Dec(1), 80}, {Dec(3), 79}, {Dec(4), 81}}, Dec(6));
    QCOMPARE(Trend.FirstDay(), Dec(1));
    QCOMPARE(Trend.LastDay(), Dec(6));
    QVERIFY(!Trend.At(QDate(2026, 11, 30)).has_value()); // 30 November: before the first weigh-in
    QCOMPARE(*Trend.At(Dec(1)), 80.0);
    QCOMPARE(*Trend.At(Dec(2)), 80.0);                // no weigh-in: carried on
    QVERIFY(qFuzzyCompare(*Trend.At(Dec(3)), 79.9));  // 80 + 0.1 × (79 − 80)
    QVERIFY(qFuzzyCompare(*Trend.At(Dec(4)), 80.01)); // 79.9 + 0.1 × (81 − 79.9)
    QVERIFY(qFuzzyCompare(*Trend.At(Dec(6)), 80.01));
    QVERIFY(qFuzzyCompare(*Trend.At(Dec(20)), 80.01)); // beyond its end it stays there

    QVERIFY(WeightTrend({}, Dec(6)).Empty());
    QVERIFY(WeightTrend({{Dec(10), 70}}, Dec(6)).Empty()); // the only weigh-in after the last day
}

void TestProgress::trendChange_perWeekSinceStartWhenShorterThanAsked_noneFromOneWeighIn()
{
    const std::vector<WeighIn> WeighIns{{Dec(1), 80}, {Dec(15), 73}};
    const WeightTrend Trend(WeighIns, Dec(15));
    // Four weeks asked, two there: 80 → 79.3 over 14 days.
    const auto Change = TrendChangeOver(Trend, 2, Dec(15), 4);
    QVERIFY(Change.has_value());
    QCOMPARE(Change->Days, 14);
    QVERIFY(qFuzzyCompare(Change->Trend, 79.3));
    QVERIFY(qFuzzyCompare(Change->KgPerWeek, -0.35));
    // One week back: 8 December (80) to 15 December.
    QVERIFY(qFuzzyCompare(TrendChangeOver(Trend, 2, Dec(15), 1)->KgPerWeek, -0.7));

    QVERIFY(!TrendChangeOver(WeightTrend({{Dec(1), 80}}, Dec(15)), 1, Dec(15), 4).has_value());
    QVERIFY(!TrendChangeOver(Trend, 2, Dec(1), 4).has_value()); // no day to divide by
    QVERIFY(!TrendChangeOver(WeightTrend(), 0, Dec(15), 4).has_value());
}

void TestProgress::weeks_averageLoggedDaysOnly_futureDaysIgnored_trendChangePerWeek()
{
    // 17 December 2026 is a Thursday; today is Wednesday the 16th.
    const QDate Today = Dec(16);
    const IntakeByDay Intake{{Dec(14), Eaten(2000, {100, 50, 200})},
                             {Dec(15), Eaten(1800, {80, 60, 220})},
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
    QVERIFY(qFuzzyCompare(*Weeks[1].TrendChange, -0.2)); // 80 → 79.8 on the 15th

    // A week before the first weigh-in has no trend change.
    QVERIFY(!WeeksOf(Intake, Trend, Dec(1), Dec(6), Today).front().TrendChange.has_value());
    QVERIFY(WeeksOf(Intake, Trend, Dec(20), Dec(31), Today).empty()); // all of it ahead
}

void TestProgress::estimate_handComputedFromFourWeeks_plannedDaysIgnored()
{
    const QDate Today = Dec(28);
    const std::vector<WeighIn> WeighIns{{Dec(1), 80}, {Dec(10), 79}, {Dec(19), 79}, {Dec(28), 78}};
    const WeightTrend Trend(WeighIns, Today);
    IntakeByDay Intake;
    for (int Day = 1; Day <= 28; ++Day)
        if (Day % 7 != 0) // four days without a list: 24 of 28 logged, above 80 %
            Intake[Dec(Day)] = Eaten(2000);
    Intake[Dec(29)] = Eaten(9000); // tomorrow's plan
    Intake[Dec(30)] = Eaten(9000);

    const ExpenditureEstimate E = EstimateExpenditure(Intake, WeighIns, Trend, Today);
    QVERIFY(E.Ready);
    QCOMPARE(E.DaysCovered, 28);
    QCOMPARE(E.DaysLogged, 24);
    QCOMPARE(E.WeighIns, 4);
    QCOMPARE(E.AverageIntake, 2000.0);
    // Trend 80 → 79.9 → 79.81 → 79.629: −0.371 kg in 28 days, 0.371 × 7000 / 28 = 92.75 kcal a day.
    QVERIFY(qAbs(E.TrendChangeKg + 0.371) < 1e-9);
    QVERIFY(qAbs(E.Kcal - 2092.75) < 1e-6);
    // Weigh-ins off the trend by 0, −0.9, −0.81, −1.629: scatter √(4.119741 / 3) = 1.17186 kg,
    // ± 1.17186 × √2 × 7000 / 28 = ± 414.31 kcal.
    QVERIFY(qAbs(E.Low - 1678.44) < 0.01);
    QVERIFY(qAbs(E.High - 2507.06) < 0.01);
}

void TestProgress::estimate_saysWhatIsMissing_data()
{
    QTest::addColumn<int>("FirstWeighIn"); // days before today, -1 for none
    QTest::addColumn<int>("WeighInCount");
    QTest::addColumn<int>("LoggedDays"); // the last days up to today
    QTest::addColumn<int>("MoreDays");
    QTest::addColumn<int>("MoreLoggedDays");
    QTest::addColumn<int>("MoreWeighIns");

    QTest::newRow("nothing yet") << -1 << 0 << 0 << 14 << 12 << 4;
    QTest::newRow("lists but no scale") << -1 << 0 << 20 << 14 << 0 << 4;
    QTest::newRow("ten days, five lists, one weigh-in") << 10 << 1 << 5 << 3 << 7 << 3;
    QTest::newRow("twenty days, fourteen lists") << 19 << 4 << 14 << 0 << 2 << 0;
    QTest::newRow("two weeks of everything, one weigh-in") << 13 << 1 << 14 << 0 << 0 << 3;
    QTest::newRow("enough") << 13 << 4 << 12 << 0 << 0 << 0;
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
        WeighIns.push_back({Today.addDays(N == 0 ? -FirstWeighIn : N - WeighInCount), 70.0 + N});
    std::sort(WeighIns.begin(), WeighIns.end(), [](const WeighIn &A, const WeighIn &B) { return A.Day < B.Day; });
    IntakeByDay Intake;
    for (int N = 0; N < LoggedDays; ++N)
        Intake[Today.addDays(-N)] = Eaten(1800);
    Intake[Today.addDays(1)] = Eaten(1800); // planned ahead: never counts

    const ExpenditureEstimate E = EstimateExpenditure(Intake, WeighIns, WeightTrend(WeighIns, Today), Today);
    QCOMPARE(E.MoreDays, MoreDays);
    QCOMPARE(E.MoreLoggedDays, MoreLoggedDays);
    QCOMPARE(E.MoreWeighIns, MoreWeighIns);
    QCOMPARE(E.Ready, MoreDays + MoreLoggedDays + MoreWeighIns == 0);
    if (E.Ready)
        QVERIFY(std::isfinite(E.Kcal) && std::isfinite(E.Low) && std::isfinite(E.High) && E.Low <= E.High);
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
