// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nutrient_report.h"
#include "model/reference_intakes.h"

#include <QFile>
#include <QTest>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

using enum Nutrient;

// Reads the CSV named by the build-defined FODRINA_DRI_CSV once, on the first call, into a
// function-local static that every test then shares. An unreadable file stops the run with qFatal
// instead of letting the tests compare against an empty table.
const ReferenceIntakes &Shipped()
{
    static const ReferenceIntakes Table = [] {
        QFile File(QStringLiteral(FODRINA_DRI_CSV));
        if (!File.open(QIODevice::ReadOnly))
            qFatal("The shipped reference intakes cannot be read");
        return ReferenceIntakes::FromText(QString::fromUtf8(File.readAll()));
    }();
    return Table;
}

// Nutrients left out of the pairs stay unknown, which ThreePortionDay relies on to model foods
// that tell no value.
NutrientValues Values(std::initializer_list<std::pair<Nutrient, double>> Pairs)
{
    NutrientValues V;
    for (const auto &[Which, Amount] : Pairs)
        V.Set(Which, Amount);
    return V;
}

// A day of three portions: spinach, cheese (which tells no fibre, magnesium, vitamin C or K) and
// bread (no vitamin K), 1,800 kcal in all.
NutrientIntake ThreePortionDay()
{
    // Sums used by the rows below: iron 5+1+4 = 10, calcium 200+400+300 = 900, magnesium 160+240 =
    // 400, sodium 100+300+2000 = 2400, fibre 4+6 = 10, saturated fat 0+10+2 = 12, sugars 1+0+5 =
    // 6, vitamin C 60+0 = 60, vitamin K 480 from the spinach alone.
    NutrientSums Sums;
    Sums.Add(Values({{Iron, 5},
                     {Calcium, 200},
                     {Magnesium, 160},
                     {VitaminK, 480},
                     {VitaminC, 60},
                     {Sodium, 100},
                     {Fiber, 4},
                     {SaturatedFat, 0},
                     {Sugars, 1}}));
    // Sugars 0 is listed, so the cheese counts as a food that tells sugars.
    Sums.Add(Values({{Iron, 1}, {Calcium, 400}, {Sodium, 300}, {SaturatedFat, 10}, {Sugars, 0}}));
    // Vitamin C is given as 0, so the bread tells it; vitamin K is left out, so the bread does
    // not.
    Sums.Add(Values({{Iron, 4},
                     {Calcium, 300},
                     {Magnesium, 240},
                     {Sodium, 2000},
                     {Fiber, 6},
                     {SaturatedFat, 2},
                     {Sugars, 5},
                     {VitaminC, 0}}));
    NutrientIntake Day;
    // The 1,800 kcal given here is what the energy shares below divide by.
    Day.AddDay(Sums, 1800);
    return Day;
}

// Indexes by the enum's value, so it relies on NutrientFiguresOf returning one figure per nutrient
// at that position; threePortionDay_sumsSharesAndCues checks the count.
const NutrientFigure &Of(const std::vector<NutrientFigure> &Figures, Nutrient Which)
{
    return Figures[size_t(Which)];
}

} // namespace

Q_DECLARE_METATYPE(Fodrina::Nutrient)
Q_DECLARE_METATYPE(Fodrina::Sex)
Q_DECLARE_METATYPE(Fodrina::NutrientCue)

class TestNutrientReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedTable_everyLineRead_stagesBySexAndAge_data();
    void shippedTable_everyLineRead_stagesBySexAndAge();
    void upperLimits_whatTheyCount();
    void badLines_leftOutAndCounted_otherKeysPassedOver();
    void threePortionDay_sumsSharesAndCues_data();
    void threePortionDay_sumsSharesAndCues();
    void threePortionDay_energySharesSaltAndUnknownFoods();
    void childUnderNine_amountsWithoutReference();
    void range_averagesOverDaysWithAList();
    void richestProducts_perEnergyAndPerWeight();
};

void TestNutrientReport::shippedTable_everyLineRead_stagesBySexAndAge_data()
{
    QTest::addColumn<Nutrient>("Which");
    QTest::addColumn<Sex>("Gender");
    QTest::addColumn<double>("Age");
    QTest::addColumn<double>("Amount");
    QTest::addColumn<bool>("Rda");
    // The test maps no upper limit to -1 through value_or, matching this column.
    QTest::addColumn<double>("Limit"); // -1: none
    QTest::newRow("iron, woman of 30") << Iron << Sex::Female << 30.0 << 18.0 << true << 45.0;
    QTest::newRow("iron, man of 60") << Iron << Sex::Male << 60.0 << 8.0 << true << 45.0;
    // 30.9 still falls in the stage that ends at 30, so a stage's upper age takes in the whole of
    // that year.
    QTest::newRow("30 and a half is still 19-30") << Iron << Sex::Female << 30.9 << 18.0 << true << 45.0;
    // An age of 71 and one of 95 reach the same stage, which has no upper age.
    QTest::newRow("calcium, man of 71: open-ended stage") << Calcium << Sex::Male << 71.0 << 1200.0 << true << 2000.0;
    QTest::newRow("calcium, man of 95") << Calcium << Sex::Male << 95.0 << 1200.0 << true << 2000.0;
    QTest::newRow("vitamin K is an AI without UL") << VitaminK << Sex::Female << 30.0 << 90.0 << false << -1.0;
    QTest::newRow("copper in mg") << Copper << Sex::Male << 60.0 << 0.9 << true << 10.0;
    QTest::newRow("sodium: AI, CDRR as limit") << Sodium << Sex::Female << 30.0 << 1500.0 << false << 2300.0;
    // 9 is the youngest age the table covers; childUnderNine_amountsWithoutReference checks the
    // bound.
    QTest::newRow("girl of 9") << Calcium << Sex::Female << 9.0 << 1300.0 << true << 3000.0;
}

void TestNutrientReport::shippedTable_everyLineRead_stagesBySexAndAge()
{
    QFETCH(Nutrient, Which);
    QFETCH(Sex, Gender);
    QFETCH(double, Age);
    QFETCH(double, Amount);
    QFETCH(bool, Rda);
    QFETCH(double, Limit);
    // 23 nutrients of the program's, 2 sexes, 6 stages; protein lines are passed over, none is bad.
    QCOMPARE(Shipped().Lines(), 23 * 2 * 6);
    QCOMPARE(Shipped().BadLines(), 0);
    // Of gives nullopt when no line matches nutrient, sex and age; QVERIFY ends the row before the
    // optional is dereferenced.
    const std::optional<ReferenceIntake> Found = Shipped().Of(Which, Gender, Age);
    QVERIFY(Found);
    QCOMPARE(Found->Amount, Amount);
    QCOMPARE(Found->Kind == IntakeKind::RDA, Rda);
    QCOMPARE(Found->UpperLimit.value_or(-1), Limit);
}

void TestNutrientReport::upperLimits_whatTheyCount()
{
    // Each of these four has an upper limit in the table, but LimitAppliesToFood is false, so a
    // sum of foods above it is not flagged.
    for (Nutrient Which : {Magnesium, Niacin, Folate, VitaminE}) {
        const auto Found = Shipped().Of(Which, Sex::Male, 40);
        QVERIFY(Found && Found->UpperLimit);
        QVERIFY2(!Found->LimitAppliesToFood(), InfoOf(Which).Key);
    }
    // Vitamin A's limit is scoped RetinolOnly and so is not applied to food either, while the
    // sodium and calcium limits are.
    QCOMPARE(Shipped().Of(VitaminA, Sex::Male, 40)->Scope, LimitScope::RetinolOnly);
    QVERIFY(!Shipped().Of(VitaminA, Sex::Male, 40)->LimitAppliesToFood());
    QVERIFY(Shipped().Of(Sodium, Sex::Male, 40)->LimitAppliesToFood());
    QVERIFY(Shipped().Of(Calcium, Sex::Male, 40)->LimitAppliesToFood());
    // Nutrients with no line give nullopt, as do an age under 9, Sex::None and a NaN age, so every
    // caller must handle a missing reference.
    for (Nutrient Which : {Sugars, SaturatedFat, Cholesterol, MonounsaturatedFat})
        QVERIFY(!Shipped().Of(Which, Sex::Female, 30));
    QVERIFY(!Shipped().Of(Iron, Sex::Female, 8.9));
    QVERIFY(!Shipped().Of(Iron, Sex::None, 30));
    QVERIFY(!Shipped().Of(Iron, Sex::Female, qQNaN()));
}

void TestNutrientReport::badLines_leftOutAndCounted_otherKeysPassedOver()
{
    // A leading BOM and CRLF endings are accepted and the header is not data. The Protein line and
    // the blank line are passed over without counting as bad; the six commented or otherwise
    // broken lines are counted.
    const ReferenceIntakes Table = ReferenceIntakes::FromText(
        u"\ufeffnutrient;unit;sex;age_from;age_to;kind;amount;upper_limit;upper_limit_note;source\r\n"
        "Protein;g;male;19;30;RDA;56;;;\r\n"
        "Iron;mg;male;19;30;RDA;8;45;;\r\n"
        "Iron;mg;male;31;;RDA;x;45;;\r\n"      // no number
        "Iron;µg;female;19;30;RDA;18;45;;\r\n" // another unit
        "Iron;mg;other;19;30;RDA;18;45;;\r\n"
        "Iron;mg;female;30;19;RDA;18;45;;\r\n" // an age range backwards
        "Iron;mg;female;19;30;EAR;18;45;;\r\n"
        "Iron;mg;female\r\n"
        "\r\n"
        "Zinc;mg;female;19;;AI;8;;;"_s);
    // The two lines kept are the male iron line for 19 to 30 and the zinc line.
    QCOMPARE(Table.Lines(), 2);
    QCOMPARE(Table.BadLines(), 6);
    QCOMPARE(Table.FirstBadLine(), 4);
    QCOMPARE(Table.Of(Iron, Sex::Male, 25)->Amount, 8.0);
    // The bad line for men from 31 is dropped whole, so a man of 40 has no iron reference.
    QVERIFY(!Table.Of(Iron, Sex::Male, 40));
    QVERIFY(!Table.Of(Iron, Sex::Female, 25));
    // An empty age_to leaves the stage open, so an age of 150 still matches, and an empty
    // upper_limit gives no limit.
    QCOMPARE(Table.Of(Zinc, Sex::Female, 150)->Amount, 8.0);
    QVERIFY(!Table.Of(Zinc, Sex::Female, 25)->UpperLimit);
    QCOMPARE(ReferenceIntakes::FromText(u"").Lines(), 0);
}

// Share is Amount over the reference times 100; the woman's 90 % of 900 mg calcium means a 1,000
// mg reference. Sodium's share uses the 1,500 mg amount (2400 / 1500 = 160 %), while its cue comes
// from 2,400 passing the 2,300 mg limit. Vitamin C at 80 % stays Below even though AtLeast is set.
void TestNutrientReport::threePortionDay_sumsSharesAndCues_data()
{
    QTest::addColumn<Sex>("Gender");
    QTest::addColumn<double>("Age");
    QTest::addColumn<Nutrient>("Which");
    QTest::addColumn<double>("Amount");
    QTest::addColumn<double>("Share");
    QTest::addColumn<NutrientCue>("Cue");
    QTest::addColumn<bool>("AtLeast");
    const auto Woman = [](const char *Name) -> QTestData & { return QTest::newRow(Name) << Sex::Female << 30.0; };
    const auto Man = [](const char *Name) -> QTestData & { return QTest::newRow(Name) << Sex::Male << 60.0; };
    Woman("woman: iron below her 18 mg") << Iron << 10.0 << 10.0 / 18 * 100 << NutrientCue::Below << false;
    Woman("woman: calcium") << Calcium << 900.0 << 90.0 << NutrientCue::Below << false;
    // Above the UL of 350 mg, which counts supplements only: met, never flagged.
    Woman("woman: magnesium met, its UL not for food")
        << Magnesium << 400.0 << 400.0 / 310 * 100 << NutrientCue::Met << true;
    Woman("woman: vitamin K at least") << VitaminK << 480.0 << 480.0 / 90 * 100 << NutrientCue::Met << true;
    Woman("woman: vitamin C at least, below") << VitaminC << 60.0 << 80.0 << NutrientCue::Below << true;
    Woman("woman: sodium above the CDRR") << Sodium << 2400.0 << 160.0 << NutrientCue::AboveLimit << false;
    Woman("woman: fibre") << Fiber << 10.0 << 40.0 << NutrientCue::Below << true;
    Man("man: iron met at 8 mg") << Iron << 10.0 << 125.0 << NutrientCue::Met << false;
    Man("man: calcium") << Calcium << 900.0 << 90.0 << NutrientCue::Below << false;
    Man("man: magnesium below his 420 mg") << Magnesium << 400.0 << 400.0 / 420 * 100 << NutrientCue::Below << true;
    // 480 / 4 = 120, so 400 % implies a 120 µg reference for a man of 60.
    Man("man: vitamin K") << VitaminK << 480.0 << 400.0 << NutrientCue::Met << true;
    Man("man: vitamin C") << VitaminC << 60.0 << 60.0 / 90 * 100 << NutrientCue::Below << true;
    Man("man: sodium above the CDRR") << Sodium << 2400.0 << 160.0 << NutrientCue::AboveLimit << false;
    Man("man: fibre") << Fiber << 10.0 << 10.0 / 30 * 100 << NutrientCue::Below << true;
}

void TestNutrientReport::threePortionDay_sumsSharesAndCues()
{
    QFETCH(Sex, Gender);
    QFETCH(double, Age);
    QFETCH(Nutrient, Which);
    QFETCH(double, Amount);
    QFETCH(double, Share);
    QFETCH(NutrientCue, Cue);
    QFETCH(bool, AtLeast);
    const auto Figures = NutrientFiguresOf(ThreePortionDay(), Shipped(), Gender, Age);
    QCOMPARE(int(Figures.size()), NutrientCount);
    const NutrientFigure &F = Of(Figures, Which);
    QVERIFY(F.Known);
    QCOMPARE(F.Amount, Amount);
    QVERIFY(F.Share);
    QCOMPARE(*F.Share, Share);
    QCOMPARE(F.Cue, Cue);
    QCOMPARE(F.AtLeast, AtLeast);
    // Foods counts every portion of the day, whether or not it tells the nutrient, so it is 3 in
    // every row.
    QCOMPARE(F.Foods, 3);
}

void TestNutrientReport::threePortionDay_energySharesSaltAndUnknownFoods()
{
    const auto Figures = NutrientFiguresOf(ThreePortionDay(), Shipped(), Sex::Female, 30);
    // 12 g of saturated fat are 108 of 1,800 kcal: 6 %, within the 10 % line.
    QCOMPARE(*Of(Figures, SaturatedFat).EnergyShare, 6.0);
    QCOMPARE(Of(Figures, SaturatedFat).Cue, NutrientCue::Met);
    // Saturated fat has no reference amount, so it gets an energy share and a cue but no Share.
    QVERIFY(!Of(Figures, SaturatedFat).Share);
    // Total sugars: a share to read, no cue.
    QCOMPARE(*Of(Figures, Sugars).EnergyShare, 6.0 * 4 / 1800 * 100);
    QCOMPARE(Of(Figures, Sugars).Cue, NutrientCue::None);
    // Salt comes from the sodium sum: 2,400 mg times 2.5 is 6,000 mg, that is 6 g.
    QCOMPARE(*Of(Figures, Sodium).Salt, 6.0);
    // FoodsWithoutData counts portions that do not tell the nutrient: vitamin K is told by the
    // spinach alone, so 2; fibre is missing only from the cheese, so 1.
    QCOMPARE(Of(Figures, VitaminK).FoodsWithoutData, 2);
    QCOMPARE(Of(Figures, Fiber).FoodsWithoutData, 1);
    // Known for no food: no amount, no share, no cue; all three foods lack it.
    const NutrientFigure &Cholesterol = Of(Figures, Nutrient::Cholesterol);
    QVERIFY(!Cholesterol.Known);
    QVERIFY(!Cholesterol.Share);
    QCOMPARE(Cholesterol.Cue, NutrientCue::None);
    QCOMPARE(Cholesterol.FoodsWithoutData, 3);
    // Zinc has a reference for this woman, but no food tells it, so there is no share.
    QVERIFY(!Of(Figures, Zinc).Share);

    // A fatty day: 30 g are 15 % of 1,800 kcal, above the line even with foods unknown; below the
    // line with foods unknown nothing can be said.
    NutrientSums Fatty;
    Fatty.Add(Values({{SaturatedFat, 30}}));
    // An empty portion makes the sum incomplete: the 30 g are 270 kcal, 15 %, and unknown foods
    // can only add to that.
    Fatty.Add({});
    NutrientIntake Day;
    Day.AddDay(Fatty, 1800);
    QCOMPARE(Of(NutrientFiguresOf(Day, Shipped(), Sex::Male, 40), SaturatedFat).Cue, NutrientCue::AboveLimit);
    NutrientSums Lean;
    Lean.Add(Values({{SaturatedFat, 5}}));
    Lean.Add({});
    NutrientIntake LeanDay;
    LeanDay.AddDay(Lean, 1800);
    // 5 g are 45 kcal, 2.5 %, and the unknown portion could lift that past the line, so no cue is
    // given.
    QCOMPARE(Of(NutrientFiguresOf(LeanDay, Shipped(), Sex::Male, 40), SaturatedFat).Cue, NutrientCue::None);
    // No energy: no share of it.
    NutrientIntake NoEnergy;
    NoEnergy.AddDay(Lean, 0);
    QVERIFY(!Of(NutrientFiguresOf(NoEnergy, Shipped(), Sex::Male, 40), SaturatedFat).EnergyShare);
}

// An age of 8 is below the table's first stage: the amount is still summed, but it gets no
// reference, share or cue.
void TestNutrientReport::childUnderNine_amountsWithoutReference()
{
    const auto Figures = NutrientFiguresOf(ThreePortionDay(), Shipped(), Sex::Female, 8);
    QCOMPARE(Of(Figures, Iron).Amount, 10.0);
    QVERIFY(!Of(Figures, Iron).Reference);
    QVERIFY(!Of(Figures, Iron).Share);
    QCOMPARE(Of(Figures, Iron).Cue, NutrientCue::None);
    QVERIFY(!ReferenceIntakes::CoversAge(8.99));
    QVERIFY(ReferenceIntakes::CoversAge(9));
}

// A day with an empty list does not count, so Days is 2 and the average divides by 2: iron (12 +
// 6) / 2 = 9 mg, half of her 18 mg. Foods adds the portions of every counted day, 1 + 2 = 3, and
// the empty one in the second day is the food without data.
void TestNutrientReport::range_averagesOverDaysWithAList()
{
    NutrientIntake Range;
    NutrientSums First, Second, Empty;
    First.Add(Values({{Iron, 12}}));
    Second.Add(Values({{Iron, 6}}));
    Second.Add({});
    Range.AddDay(First, 2000);
    Range.AddDay(Empty, 0); // no list: not a day of the average
    Range.AddDay(Second, 1000);
    QCOMPARE(Range.Days, 2);
    const auto Figures = NutrientFiguresOf(Range, Shipped(), Sex::Female, 30);
    QCOMPARE(Of(Figures, Iron).Amount, 9.0);
    QCOMPARE(*Of(Figures, Iron).Share, 50.0);
    QVERIFY(Of(Figures, Iron).AtLeast);
    QCOMPARE(Of(Figures, Iron).Foods, 3);
    QCOMPARE(Of(Figures, Iron).FoodsWithoutData, 1);
    // The range's energy is the average too: 9 g of saturated fat on 1,500 kcal a day.
    NutrientSums Fat;
    Fat.Add(Values({{SaturatedFat, 18}}));
    NutrientIntake Two;
    Two.AddDay(Fat, 2000);
    Two.AddDay(Fat, 1000);
    // Energy averages to (2000 + 1000) / 2 = 1,500 kcal and fat to 18 g; 9 kcal a gram makes 162
    // kcal, 10.8 %.
    QCOMPARE(*Of(NutrientFiguresOf(Two, Shipped(), Sex::Female, 30), SaturatedFat).EnergyShare, 18.0 * 9 / 1500 * 100);
}

void TestNutrientReport::richestProducts_perEnergyAndPerWeight()
{
    // Each entry is row, kcal per 100 g and amount per 100 g, as the first comment works out: 4 /
    // 400 × 100 = 1.
    const std::vector<ProductAmount> Products{
        {1, 400, 4},  // 1 per 100 kcal, 4 per 100 g
        {2, 20, 2},   // 10 per 100 kcal
        {3, 0, 40},   // no energy: out of the per-kcal list, top per 100 g
        {4, 100, 0},  // none of it
        {5, 200, 20}, // 10 per 100 kcal, as row 2: table order
        {6, 50, 1},
    };
    std::vector<int> Rows;
    for (const RichProduct &P : RichestProducts(Products, RichnessOrder::Per100kcal, 3))
        Rows.push_back(P.Row);
    // Per 100 kcal: 2 and 5 at 10, 6 at 2, 1 at 1. Row 3 has no energy and row 4 none of the
    // nutrient, and the limit of 3 cuts off row 1.
    QCOMPARE(Rows, (std::vector<int>{2, 5, 6}));
    Rows.clear();
    const auto PerWeight = RichestProducts(Products, RichnessOrder::Per100g, 10);
    for (const RichProduct &P : PerWeight)
        Rows.push_back(P.Row);
    // Per 100 g only row 4 is left out, so five rows come back though the limit is 10. Row 3 is
    // first with 40 but has no per-kcal figure.
    QCOMPARE(Rows, (std::vector<int>{3, 5, 1, 2, 6}));
    QVERIFY(!PerWeight[0].Per100kcal);
    QCOMPARE(*PerWeight[1].Per100kcal, 10.0);
    QVERIFY(RichestProducts({}, RichnessOrder::Per100g, 5).empty());
    // An empty product list or a limit of 0 gives an empty list.
    QVERIFY(RichestProducts(Products, RichnessOrder::Per100g, 0).empty());
}

QTEST_GUILESS_MAIN(TestNutrientReport)
#include "test_nutrient_report.moc"
