// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a day's amounts to the targets: known answers on small days, the promises that hold on any
// day (bounds kept, locked rows unchanged, whole steps, kilocalories within 1 % where the bounds allow
// it, the same plan for the same day), and the meal list's rows taken in and given back.

#include "model/columns.h"
#include "model/fit_day.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <random>
#include <tuple>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

FitRow Food(double Grams, double Kcal, double Protein = 0, double Fat = 0, double Carbohydrate = 0)
{
    FitRow Row;
    Row.Grams = Grams;
    Row.Per100g = {Kcal, Protein, Fat, Carbohydrate};
    return Row;
}

FitProblem KcalOnly(std::vector<FitRow> Rows, double Kcal)
{
    return {std::move(Rows), DayFitTargets(Kcal, {0, 0, 0})};
}

double KcalOf(const FitProblem &Problem, const std::vector<double> &Grams)
{
    double Sum = 0;
    for (size_t I = 0; I < Grams.size(); ++I)
        Sum += Problem.Rows[I].Per100g[FitKcal] / 100 * Grams[I];
    return Sum;
}

// A day as people list it: 3 to 20 foods of plausible make-up, some with a household measure, some
// locked, some with bounds of their own, and a daily target between 60 % and 160 % of what is listed.
FitProblem RandomDay(quint32 Seed, int Foods = 0)
{
    std::mt19937 Gen(Seed);
    const auto Uniform = [&Gen](double Low, double High) {
        return Low + (High - Low) * (double(Gen()) / 4294967296.0);
    };
    FitProblem Day;
    const int Count = Foods > 0 ? Foods : 3 + int(Gen() % 18);
    double Listed = 0;
    for (int I = 0; I < Count; ++I) {
        // Shares of the energy from protein, fat and carbohydrate.
        double P = Uniform(0.02, 1), F = Uniform(0.02, 1), C = Uniform(0.02, 1);
        const double Sum = P + F + C;
        const double Kcal = Uniform(20, 900);
        FitRow Row = Food(double(10 + Gen() % 391), Kcal, Kcal * P / Sum / 4, Kcal * F / Sum / 9, Kcal * C / Sum / 4);
        if (Gen() % 10 < 3)
            Row.MeasureGrams = double(10 + Gen() % 111);
        Row.Locked = Gen() % 10 < 2;
        if (Gen() % 10 == 0) {
            Row.MinGrams = Row.Grams * Uniform(0, 1);
            Row.MaxGrams = Row.Grams * Uniform(1, 4);
        }
        Listed += Kcal / 100 * Row.Grams;
        Day.Rows.push_back(Row);
    }
    const double Target = Listed * Uniform(0.6, 1.6);
    Day.Targets = DayFitTargets(Target, {Target * 0.15 / 4, Target * 0.30 / 9, Target * 0.55 / 4});
    return Day;
}

// The best the whole steps of a small day allow for the kilocalories, found by trying every amount:
// nothing when the day has too many combinations to try. Rows whose amount cannot move keep Fitted's.
std::optional<double> BestKcalOnSteps(const FitProblem &Day, const std::vector<double> &Fitted)
{
    struct Steps
    {
        double PerStep;
        qint64 Low, High;
    };
    std::vector<Steps> Free;
    double Fixed = -Day.Targets[FitKcal].Wanted, Combinations = 1;
    for (size_t I = 0; I < Day.Rows.size(); ++I) {
        const FitRow &Row = Day.Rows[I];
        const auto [Low, High] = FitBoundsOf(Row);
        const auto Grid = [&](double Step) {
            return std::pair(qint64(std::ceil(Low / Step - 1e-9)), qint64(std::floor(High / Step + 1e-9)));
        };
        double Step = Row.MeasureGrams;
        auto [L, H] = Step > 0 ? Grid(Step) : std::pair<qint64, qint64>(1, 0);
        if (L > H)
            std::tie(L, H) = Grid(Step = 5);
        const double PerGram = Row.Per100g[FitKcal] / 100;
        if (Row.Locked || Low >= High || L >= H) {
            Fixed += PerGram * Fitted[I];
            continue;
        }
        Free.push_back({PerGram * Step, L, H});
        Combinations *= double(H - L + 1);
    }
    if (Combinations > 300000)
        return std::nullopt;
    double Best = std::numeric_limits<double>::infinity();
    const std::function<void(size_t, double)> Try = [&](size_t Row, double Error) {
        if (Row == Free.size()) {
            Best = std::min(Best, std::abs(Error));
            return;
        }
        for (qint64 C = Free[Row].Low; C <= Free[Row].High; ++C)
            Try(Row + 1, Error + Free[Row].PerStep * double(C));
    };
    Try(0, Fixed);
    return Best;
}

} // namespace

class TestFitDay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneFood_takesTheGramsOfTheTarget_data()
    {
        QTest::addColumn<double>("grams");
        QTest::addColumn<double>("kcalPer100g");
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("fitted");
        QTest::addColumn<bool>("met");
        QTest::newRow("more") << 100.0 << 200.0 << 300.0 << 150.0 << true;
        QTest::newRow("less") << 200.0 << 100.0 << 120.0 << 120.0 << true;
        // Three times the amount at most, a quarter at least: the closest plan, the target unmet.
        QTest::newRow("beyond three times") << 100.0 << 200.0 << 1000.0 << 300.0 << false;
        QTest::newRow("below a quarter") << 200.0 << 100.0 << 20.0 << 50.0 << false;
        // 5 g steps: 123 g is no step, 104 g are needed, 105 g is the nearest step.
        QTest::newRow("steps of 5 g") << 123.0 << 300.0 << 312.0 << 105.0 << true;
    }
    void oneFood_takesTheGramsOfTheTarget()
    {
        QFETCH(double, grams);
        QFETCH(double, kcalPer100g);
        QFETCH(double, target);
        QFETCH(double, fitted);
        QFETCH(bool, met);
        const FitResult Fit = FitDay(KcalOnly({Food(grams, kcalPer100g)}, target));
        QCOMPARE(Fit.Grams.at(0), fitted);
        const TargetOutcome &Kcal = Fit.Targets.at(FitKcal);
        QVERIFY(Kcal.Used);
        QCOMPARE(Kcal.Met, met);
        QCOMPARE(Kcal.Wanted, target);
        QCOMPARE(Kcal.Before, grams * kcalPer100g / 100);
        QCOMPARE(Kcal.Reached, fitted * kcalPer100g / 100);
        QCOMPARE(Kcal.OffBy, Kcal.Reached - target);
        // Targets of 0 grams are left out, not met by nothing.
        QVERIFY(!Fit.Targets.at(FitProtein).Used);
        QCOMPARE(Fit.AllMet(), met);
    }

    void lockedAndBoundedRows_keepTheirPlace()
    {
        FitRow Bread = Food(100, 250), Butter = Food(20, 720), Apple = Food(150, 52);
        Butter.Locked = true;
        Apple.MinGrams = 100;
        Apple.MaxGrams = 120;
        const FitResult Fit = FitDay(KcalOnly({Bread, Butter, Apple}, 700));
        QCOMPARE(Fit.Grams.at(1), 20.0);
        QVERIFY(Fit.Grams.at(2) >= 100 && Fit.Grams.at(2) <= 120);
        // The bread makes up the rest: 700 - 144 - 52..62 kcal.
        QVERIFY(Fit.Targets.at(FitKcal).Met);
        QVERIFY(Fit.Grams.at(0) > 180);
    }

    void measures_comeOutWhole()
    {
        FitRow Eggs = Food(100, 143, 12.6, 9.5, 0.7), Toast = Food(60, 265);
        Eggs.MeasureGrams = 50;
        Toast.Locked = true;
        const FitResult Fit = FitDay(KcalOnly({Eggs, Toast}, 520));
        // 361 kcal of eggs wanted: 252 g, so 5 eggs of 50 g.
        QCOMPARE(Fit.Measures.at(0), 5);
        QCOMPARE(Fit.Grams.at(0), 250.0);
        QCOMPARE(Fit.Measures.at(1), 0);
        // A measure too large for the bounds: 5 g steps instead.
        Eggs.MeasureGrams = 400;
        const FitResult Steps = FitDay(KcalOnly({Eggs, Toast}, 520));
        QCOMPARE(Steps.Measures.at(0), 0);
        QCOMPARE(std::fmod(Steps.Grams.at(0), 5.0), 0.0);
    }

    void macros_moveTheAmountsTheirWay()
    {
        // The same energy; the day wants more protein: the chicken grows and the rice gives way.
        const FitRow Chicken = Food(100, 165, 31, 3.6, 0), Rice = Food(300, 130, 2.7, 0.3, 28);
        FitProblem Day{{Chicken, Rice}, DayFitTargets(555, {80, 8, 90})};
        const FitResult Fit = FitDay(Day);
        QVERIFY(Fit.Targets.at(FitKcal).Met);
        QVERIFY2(Fit.Grams.at(0) > 150, qPrintable(QString::number(Fit.Grams.at(0))));
        QVERIFY(Fit.Grams.at(1) < 300);
        const TargetOutcome &Protein = Fit.Targets.at(FitProtein);
        QVERIFY(Protein.Used);
        QVERIFY(std::abs(Protein.OffBy) < std::abs(Protein.Before - Protein.Wanted));
    }

    void unknownAmount_leavesItsTargetOut()
    {
        FitRow Soup = Food(300, 40);
        Soup.Per100g[FitProtein] = Nan;
        FitProblem Day{{Food(100, 165, 31, 3.6, 0), Soup}, DayFitTargets(400, {80, 50, 200})};
        const FitResult Fit = FitDay(Day);
        QVERIFY(!Fit.Targets.at(FitProtein).Used);
        QVERIFY(Fit.Targets.at(FitFat).Used);
        QVERIFY(Fit.Targets.at(FitKcal).Met);
        // Fibre, which a food does not know: left out the same way.
        Day.Targets[FitFiber].Wanted = 30;
        Day.Rows[0].Per100g.push_back(0);
        QVERIFY(!FitDay(Day).Targets.at(FitFiber).Used);
        Day.Rows[1].Per100g.push_back(1.5);
        QVERIFY(FitDay(Day).Targets.at(FitFiber).Used);
    }

    // Fibre asks for at least its amount: a day short of it gets more, a day beyond it is fitted as
    // if there were no fibre target at all.
    void fibre_pullsUpNeverDown_data()
    {
        QTest::addColumn<double>("fibre");
        QTest::addColumn<bool>("changesThePlan");
        QTest::newRow("short of it") << 40.0 << true;
        QTest::newRow("beyond it") << 2.0 << false;
    }
    void fibre_pullsUpNeverDown()
    {
        QFETCH(double, fibre);
        QFETCH(bool, changesThePlan);
        FitRow Beans = Food(200, 127, 8.7, 0.5, 22.8), Rice = Food(300, 130, 2.7, 0.3, 28),
               Chicken = Food(150, 165, 31, 3.6, 0);
        Beans.Per100g.push_back(6.4);
        Rice.Per100g.push_back(0.4);
        Chicken.Per100g.push_back(0);
        FitProblem Day{{Beans, Rice, Chicken}, DayFitTargets(1000, {70, 20, 130}, fibre)};
        const FitResult With = FitDay(Day);
        Day.Targets[FitFiber].Wanted = 0;
        const FitResult Without = FitDay(Day);
        QVERIFY(With.Targets.at(FitKcal).Met);
        QCOMPARE(With.Grams != Without.Grams, changesThePlan);
        const TargetOutcome &Fibre = With.Targets.at(FitFiber);
        QVERIFY(Fibre.Used);
        if (changesThePlan)
            QVERIFY(With.Grams.at(0) > Without.Grams.at(0)); // more beans
        else
            QVERIFY(Fibre.Met && Fibre.OffBy > 0); // beyond it, and met
    }

    void nothingFree_changesNothing()
    {
        FitRow Bread = Food(100, 250);
        Bread.Locked = true;
        const FitResult Fit = FitDay(KcalOnly({Bread}, 2000));
        QCOMPARE(Fit.Grams, std::vector<double>{100});
        QVERIFY(!Fit.Targets.at(FitKcal).Met);
        QCOMPARE(Fit.Targets.at(FitKcal).OffBy, -1750.0);
        QVERIFY(FitDay(FitProblem{}).Grams.empty());
    }

    void randomDays_keepEveryPromise_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 Seed = 1; Seed <= 300; ++Seed)
            QTest::addRow("day %u", Seed) << Seed;
    }
    void randomDays_keepEveryPromise()
    {
        QFETCH(quint32, seed);
        const FitProblem Day = RandomDay(seed);
        const FitResult Fit = FitDay(Day);
        QCOMPARE(Fit.Grams.size(), Day.Rows.size());
        double Lowest = 0, Highest = 0, Steps = 0;
        for (size_t I = 0; I < Day.Rows.size(); ++I) {
            const FitRow &Row = Day.Rows[I];
            const double Grams = Fit.Grams[I];
            const auto [Low, High] = FitBoundsOf(Row);
            QVERIFY2(Grams >= 0, "never negative");
            QVERIFY2(Grams >= Low - 1e-9 && Grams <= High + 1e-9,
                     qPrintable(u"row %1: %2 outside %3..%4"_s.arg(I).arg(Grams).arg(Low).arg(High)));
            if (Row.Locked)
                QCOMPARE(Grams, Row.Grams);
            else if (Fit.Measures[I] > 0)
                QCOMPARE(Grams, Fit.Measures[I] * Row.MeasureGrams);
            else if (Grams != Row.Grams && Low < High)
                QVERIFY2(std::fmod(Grams, 5.0) == 0 || Grams == Low || Grams == High, "whole steps of 5 g");
            const double PerGram = Row.Per100g[FitKcal] / 100;
            Lowest += PerGram * Low;
            Highest += PerGram * High;
            if (!Row.Locked && Low < High)
                Steps = std::max(Steps, PerGram * std::max(Row.MeasureGrams, 5.0));
        }
        const TargetOutcome &Kcal = Fit.Targets.at(FitKcal);
        QCOMPARE(Kcal.Reached, KcalOf(Day, Fit.Grams));
        // Within 1 % wherever the bounds allow it with a step to spare at either end.
        // Within 1 % wherever the steps allow it: on a small day, some amounts within the bounds give it;
        // on any day, the target lies within the bounds with a step to spare and no step is above 2 %.
        const std::optional<double> Best = BestKcalOnSteps(Day, Fit.Grams);
        const bool Allowed =
            Best ? *Best <= 0.01 * Kcal.Wanted
                 : Kcal.Wanted > Lowest + Steps && Kcal.Wanted < Highest - Steps && Steps <= 0.02 * Kcal.Wanted;
        if (Allowed)
            QVERIFY2(Kcal.Met, qPrintable(u"%1 kcal for %2 wanted"_s.arg(Kcal.Reached).arg(Kcal.Wanted)));
        // Beyond them: the target is said to be missed, and on which side.
        if (Kcal.Wanted > Highest)
            QVERIFY(!Kcal.Met && Kcal.OffBy < 0);
        if (Kcal.Wanted < Lowest)
            QVERIFY(!Kcal.Met && Kcal.OffBy > 0);
        // Never further from the kilocalories than the day was, unless within 1 % of them.
        QVERIFY(std::abs(Kcal.OffBy) <= std::max(std::abs(Kcal.Before - Kcal.Wanted), 0.01 * Kcal.Wanted) + 1e-9);
        // The same day, the same plan, to the last bit.
        const FitResult Again = FitDay(Day);
        QCOMPARE(Again.Grams, Fit.Grams);
        QCOMPARE(Again.Measures, Fit.Measures);
    }

    // A list of 300 rows (days loaded one after another): still fitted, bounds kept, kilocalories met.
    void longList_isFittedToo()
    {
        const FitProblem Day = RandomDay(7, 300);
        const FitResult Fit = FitDay(Day);
        for (size_t I = 0; I < Day.Rows.size(); ++I) {
            const auto [Low, High] = FitBoundsOf(Day.Rows[I]);
            QVERIFY(Fit.Grams[I] >= Low - 1e-9 && Fit.Grams[I] <= High + 1e-9);
        }
        QVERIFY(Fit.Targets.at(FitKcal).Met);
    }

    // --- the meal list's rows ---

    void mealRows_goInAndComeBack()
    {
        TableRow Milk({u"Milk"_s, u"200 g"_s, u"64"_s, u"200"_s, u"128"_s, u"6.4"_s, u"7.2"_s, u"9.6"_s},
                      MealColumnCount);
        Milk.SetNutrients(NutrientValues::FromFieldText(u"Fiber_TD=0 Calcium=226"));
        const std::optional<FitRow> Fit = FitRowOf(Milk);
        QVERIFY(Fit);
        QCOMPARE(Fit->Grams, 200.0);
        QCOMPARE(Fit->Per100g.at(FitKcal), 64.0);
        QCOMPARE(Fit->Per100g.at(FitProtein), 3.2);
        QCOMPARE(Fit->Per100g.at(FitCarbohydrate), 4.8);
        QCOMPARE(Fit->Per100g.at(FitFiber), 0.0);

        const NutrientsPer100g Table{u"3.2"_s, u"3.6"_s, u"4.8"_s};
        const AmountWords Words{u"unlimited"_s, u" kg "_s, u" g"_s};
        const std::optional<TableRow> More = MealRowWithGrams(Milk, 1250, RowNutrientsPer100g(Milk, &Table), Words);
        QVERIFY(More);
        QCOMPARE(More->Cell(MealColumn::Name), u"Milk"_s);
        QCOMPARE(More->Cell(MealColumn::Weight), u"1 kg 250 g"_s);
        QCOMPARE(More->Cell(MealColumn::Energy), u"64"_s);
        QCOMPARE(More->Cell(MealColumn::Grams), u"1250"_s);
        QCOMPARE(More->Cell(MealColumn::Kcal), u"800"_s);
        QCOMPARE(More->Cell(MealColumn::Protein), u"40"_s);
        QCOMPARE(More->Cell(MealColumn::Fat), u"45"_s);
        QCOMPARE(More->Cell(MealColumn::Carbohydrate), u"60"_s);
        // The other nutrients follow the grams too.
        QCOMPARE(More->Nutrients().Value(Nutrient::Calcium), std::optional(1412.5));
        QCOMPARE(More->Nutrients().Value(Nutrient::Fiber), std::optional(0.0));
        QVERIFY(!More->Nutrients().IsKnown(Nutrient::Iron));
        // Fractional measures come out as a portion of them does: whole grams, energy of those grams.
        const std::optional<TableRow> Spoons =
            MealRowWithGrams(Milk, 3 * 14.2, RowNutrientsPer100g(Milk, nullptr), Words);
        QCOMPARE(Spoons->Cell(MealColumn::Grams), u"43"_s);
        QCOMPARE(Spoons->Cell(MealColumn::Kcal), u"27.52"_s);
    }

    void mealRowNutrients_comeFromTheTableOnlyWhenItAgrees()
    {
        // The product was edited since the row was added: the row's own figures stand.
        const TableRow Row({u"Bread"_s, u"50 g"_s, u"250"_s, u"50"_s, u"125"_s, u"4"_s, QString(), u"24.5"_s},
                           MealColumnCount);
        const NutrientsPer100g Edited{u"9"_s, u"3"_s, u"49"_s};
        const NutrientsPer100g Per100g = RowNutrientsPer100g(Row, &Edited);
        QCOMPARE(Per100g[0], u"8"_s);
        QCOMPARE(Per100g[1], QString()); // unknown stays unknown
        QCOMPARE(Per100g[2], u"49"_s);
        QVERIFY(!FitRowOf(TableRow(MealColumnCount)));
        QVERIFY(!FitRowOf(TableRow({u"Tea"_s, u"0 g"_s, u"1"_s, u"0"_s, u"0"_s}, MealColumnCount)));
        QVERIFY(std::isnan(FitRowOf(Row)->Per100g.at(FitFat)));
    }

    void dayList_isFittedAndGivenBack()
    {
        const auto Line = [](QStringView Text) { return TableRow::FromLine(Text, MealFieldCount, MealColumnCount); };
        const std::vector<TableRow> Rows{Line(u"Egg;100 g;143;100;143;12.6;9.5;0.7;"), Line(u";;;;;"),
                                         Line(u"Bread;60 g;265;60;159;5.4;1.98;29.4;"),
                                         Line(u"Butter;10 g;717;10;71.7;0.085;8.11;0.006;")};
        const QHash<QString, FitProduct> Products{
            {u"Egg"_s, {{u"12.6"_s, u"9.5"_s, u"0.7"_s}, {u"1 large"_s, u"50"_s}}},
            {u"Bread"_s, {{u"9"_s, u"3.3"_s, u"49"_s}, {}}}};
        DayFit Day = DayFitOf(Rows, DayFitTargets(600, {0, 0, 0}), Products);
        QCOMPARE(Day.ListRows, (std::vector<int>{0, 2, 3})); // the blank line stays out
        QCOMPARE(Day.Problem.Rows.at(0).MeasureGrams, 50.0);
        QCOMPARE(Day.MeasureNames.at(0), u"1 large"_s);
        QCOMPARE(Day.Problem.Rows.at(1).MeasureGrams, 0.0);
        Day.Problem.Rows.at(2).Locked = true;

        const FitResult Fit = FitDay(Day.Problem);
        QVERIFY(Fit.Targets.at(FitKcal).Met);
        const std::vector<TableRow> After = FittedRows(Day, Fit, {u"unlimited"_s, u" kg "_s, u" g"_s});
        QCOMPARE(After.size(), Rows.size());
        QCOMPARE(After.at(1), Rows.at(1));
        QCOMPARE(After.at(3), Rows.at(3)); // locked: byte for byte
        QCOMPARE(After.at(0).Cell(MealColumn::Grams), QString::number(Fit.Measures.at(0) * 50));
        // Each row adds up as a portion of its grams would: the day's total is the fit's.
        QCOMPARE(DaySumOf(After).Kcal, Fit.Targets.at(FitKcal).Reached);
        QCOMPARE(DaySumOf(Rows).Kcal, Fit.Targets.at(FitKcal).Before);
    }

    void measureCountText_countsTheMeasure()
    {
        QCOMPARE(MeasureCountText(2, u"1 large"_s), u"2 × 1 large"_s);
        QCOMPARE(MeasureCountText(3, u" 1 ст. ложка "_s), u"3 × 1 ст. ложка"_s);
    }
};

QTEST_GUILESS_MAIN(TestFitDay)
#include "test_fit_day.moc"
