// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/energy.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace Fodrina;
using namespace Qt::StringLiterals;

// Registering Sex as a metatype is what lets it serve as a QTest column type and be read back with
// QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(Fodrina::Sex)

namespace {

// Each text is built from these three pieces. The first follows the number on the maintain line.
// The second and third wrap the losing figure's percent: "1381" + " kcalc (" + "73" + "%)".
DailyTargetWords EnglishWords()
{
    return {QStringLiteral(" kcalc (100 %)"), QStringLiteral(" kcalc ("), QStringLiteral("%)")};
}

DailyTargetWords RussianWords()
{
    return {QStringLiteral(" ккал (100 %)"), QStringLiteral(" ккал ("), QStringLiteral("%)")};
}

// The pattern matches "nan" or "inf" anywhere in a text, in any case. An overflow or a division by
// zero that reached the formatter would surface as one of these.
const QRegularExpression NotANumberWord(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);

} // namespace

// Each test slot has a matching _data slot whose rows QTest feeds to it one by one, so each row
// passes or fails on its own.
class TestEnergy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void personalData_givesTargetAndTexts_data();
    void personalData_givesTargetAndTexts();
    void activityFactor_coversSixLevelsOnly_data();
    void activityFactor_coversSixLevelsOnly();
    void dailyTarget_keepsPresentTarget_data();
    void dailyTarget_keepsPresentTarget();
    void targetTexts_followTheTarget_data();
    void targetTexts_followTheTarget();
    void hostileTargets_neverReadNanOrInf_data();
    void hostileTargets_neverReadNanOrInf();
    void calculationText_showsArithmeticThatAddsUp_data();
    void calculationText_showsArithmeticThatAddsUp();
    void safeMinimum_isTheHigherOfSexLimitAndRate_data();
    void safeMinimum_isTheHigherOfSexLimitAndRate();
    void energyCheck_comparesNutrientsWithTypedEnergy_data();
    void energyCheck_comparesNutrientsWithTypedEnergy();
};

void TestEnergy::personalData_givesTargetAndTexts_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("age");
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("basalRate");
    QTest::addColumn<double>("target");
    QTest::addColumn<QStringList>("texts");

    // The target is 1567.5 × 1.2 = 1881. The texts then read 1381/1881 = 73.4 % → 73 and 881/1881
    // = 46.8 % → 47.
    QTest::newRow("maleSedentary") << Sex::Male << 70.0 << 170.0 << 40.0 << 1 << 1567.5 << 1881.0
                                   << QStringList{QStringLiteral("1881 kcalc (100 %)"),
                                                  QStringLiteral("1381 kcalc (73%)"),
                                                  QStringLiteral("881 kcalc (47%)")};
    // Activity 0 has factor 1, so the target is the rate itself. 1567.5 rounds to the even 1568.
    QTest::newRow("maleBasalHalfRoundsUpToEven")
        << Sex::Male << 70.0 << 170.0 << 40.0 << 0 << 1567.5 << 1568.0
        << QStringList{QStringLiteral("1568 kcalc (100 %)"), QStringLiteral("1068 kcalc (68%)"),
                       QStringLiteral("568 kcalc (36%)")};
    QTest::newRow("femaleModerate") << Sex::Female << 60.0 << 165.0 << 30.0 << 3 << 1320.25 << 2046.0
                                    << QStringList{QStringLiteral("2046 kcalc (100 %)"),
                                                   QStringLiteral("1546 kcalc (76%)"),
                                                   QStringLiteral("1046 kcalc (51%)")};
    // The extra 4 cm raise the rate by 25 to 1592.5, which rounds down to the even 1592. Together
    // with the row above, this shows halves go to even rather than always up.
    QTest::newRow("maleBasalHalfRoundsDownToEven")
        << Sex::Male << 70.0 << 174.0 << 40.0 << 0 << 1592.5 << 1592.0
        << QStringList{QStringLiteral("1592 kcalc (100 %)"), QStringLiteral("1092 kcalc (69%)"),
                       QStringLiteral("592 kcalc (37%)")};
    // The shares keep the sign arithmetic as it falls. -661 / -161 gives 411 % and -1161 / -161
    // gives 721 %, with no clamping of a negative target.
    QTest::newRow("femaleAllZeroIsNegative")
        << Sex::Female << 0.0 << 0.0 << 0.0 << 0 << -161.0 << -161.0
        << QStringList{QStringLiteral("-161 kcalc (100 %)"), QStringLiteral("-661 kcalc (411%)"),
                       QStringLiteral("-1161 kcalc (721%)")};
    // These inputs give a rate of exactly 0. The losing shares read 0 % instead of coming from a
    // division by zero.
    QTest::newRow("maleTargetZero") << Sex::Male << 0.0 << 0.0 << 1.0 << 0 << 0.0 << 0.0
                                    << QStringList{QStringLiteral("0 kcalc (100 %)"), QStringLiteral("-500 kcalc (0%)"),
                                                   QStringLiteral("-1000 kcalc (0%)")};
    // 1805 × 1.9 gives 3429.5, shown as 3430. The shares are 2930/3430 → 85 % and 2430/3430 → 71
    // %.
    QTest::newRow("extraActive") << Sex::Male << 80.0 << 180.0 << 25.0 << 5 << 1805.0 << 3430.0
                                 << QStringList{QStringLiteral("3430 kcalc (100 %)"),
                                                QStringLiteral("2930 kcalc (85%)"), QStringLiteral("2430 kcalc (71%)")};
}

// The steps are chained as the program chains them: rate, then target, then texts. A wrong value
// at any step shows up at that step's comparison.
void TestEnergy::personalData_givesTargetAndTexts()
{
    QFETCH(Sex, sex);
    QFETCH(double, weight);
    QFETCH(double, height);
    QFETCH(double, age);
    QFETCH(int, activity);
    QFETCH(double, basalRate);
    QFETCH(double, target);
    QFETCH(QStringList, texts);

    const double Rate = BasalMetabolicRate(sex, weight, height, age);
    QCOMPARE(Rate, basalRate);
    // The 2000 passed here is the present target. It is returned only when the activity is out of
    // range or the product cannot be formed, so with these in-range rows the computed target
    // replaces it.
    const double Target = DailyTarget(Rate, activity, 2000);
    QCOMPARE(Target, target);
    const DailyTargetTexts Texts = DailyTargetTextsOf(Target, EnglishWords());
    QCOMPARE((QStringList{Texts.Maintain, Texts.Lose05, Texts.Lose1}), texts);
}

void TestEnergy::activityFactor_coversSixLevelsOnly_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("factor");

    // Out-of-range levels give 0 rather than the nearest level's factor. DailyTarget relies on
    // that when it keeps the present target.
    QTest::newRow("belowRange") << -1 << 0.0;
    QTest::newRow("basal") << 0 << 1.0;
    QTest::newRow("sedentary") << 1 << 1.2;
    QTest::newRow("light") << 2 << 1.375;
    QTest::newRow("moderate") << 3 << 1.55;
    QTest::newRow("veryActive") << 4 << 1.725;
    QTest::newRow("extraActive") << 5 << 1.9;
    QTest::newRow("aboveRange") << 6 << 0.0;
}

void TestEnergy::activityFactor_coversSixLevelsOnly()
{
    QFETCH(int, activity);
    QFETCH(double, factor);
    QCOMPARE(ActivityFactor(activity), factor);
}

void TestEnergy::dailyTarget_keepsPresentTarget_data()
{
    QTest::addColumn<double>("basalRate");
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("present");
    QTest::addColumn<double>("target");

    // Activity 6 has no factor, so the present 1881 comes back unchanged instead of becoming 0.
    QTest::newRow("activityAboveRange") << 1567.5 << 6 << 1881.0 << 1881.0;
    QTest::newRow("activityBelowRange") << 1567.5 << -1 << 1881.0 << 1881.0;
    // The kept value still passes through rounding: 2000.5 goes to the even 2000.
    QTest::newRow("keptTargetIsRoundedAgain") << 1567.5 << 6 << 2000.5 << 2000.0;
    // 1e308 × 1.9 overflows a double, so the present target is kept rather than an infinite one.
    // The next row checks the same for the negative side.
    QTest::newRow("overflowingProduct") << 1e308 << 5 << 1881.0 << 1881.0;
    QTest::newRow("negativeOverflowingProduct") << -1e308 << 5 << 1881.0 << 1881.0;
}

void TestEnergy::dailyTarget_keepsPresentTarget()
{
    QFETCH(double, basalRate);
    QFETCH(int, activity);
    QFETCH(double, present);
    QFETCH(double, target);
    QCOMPARE(DailyTarget(basalRate, activity, present), target);
}

void TestEnergy::targetTexts_followTheTarget_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("russianWords") << 1881.0 << true
                                  << QStringList{QStringLiteral("1881 ккал (100 %)"), QStringLiteral("1381 ккал (73%)"),
                                                 QStringLiteral("881 ккал (47%)")};
    // Exactly 1000 takes the second losing figure to 0, which reads 0 %.
    QTest::newRow("targetOf1000ReachesZero")
        << 1000.0 << false
        << QStringList{QStringLiteral("1000 kcalc (100 %)"), QStringLiteral("500 kcalc (50%)"),
                       QStringLiteral("0 kcalc (0%)")};
    // Between 500 and 1000 the second share is slightly negative and must not read "-0".
    QTest::newRow("smallNegativeShareReadsZero")
        << 999.0 << false
        << QStringList{QStringLiteral("999 kcalc (100 %)"), QStringLiteral("499 kcalc (50%)"),
                       QStringLiteral("-1 kcalc (0%)")};
    // The texts do not round the target they are given. A stored 2000.5 keeps its ".5", while the
    // shares round: 1500.5/2000.5 → 75 and 1000.5/2000.5 → 50.
    QTest::newRow("storedFractionalTarget")
        << 2000.5 << false
        << QStringList{QStringLiteral("2000.5 kcalc (100 %)"), QStringLiteral("1500.5 kcalc (75%)"),
                       QStringLiteral("1000.5 kcalc (50%)")};
}

void TestEnergy::targetTexts_followTheTarget()
{
    QFETCH(double, target);
    QFETCH(bool, russian);
    QFETCH(QStringList, texts);
    // The Russian row uses the same numbers as the English sedentary row. Only the word pieces
    // differ, so number formatting does not depend on the words.
    const DailyTargetTexts Texts = DailyTargetTextsOf(target, russian ? RussianWords() : EnglishWords());
    QCOMPARE((QStringList{Texts.Maintain, Texts.Lose05, Texts.Lose1}), texts);
}

void TestEnergy::hostileTargets_neverReadNanOrInf_data()
{
    QTest::addColumn<double>("target");

    // A zero target would divide the shares by zero, and a subnormal one would push 500 / target
    // past the largest double. The extremes at the end are where the subtraction of 500 or 1000 is
    // lost to rounding.
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negativeZero") << -0.0;
    QTest::newRow("subnormal") << 1e-310;
    QTest::newRow("negativeSubnormal") << -1e-310;
    QTest::newRow("largestDouble") << std::numeric_limits<double>::max();
    QTest::newRow("smallestDouble") << -std::numeric_limits<double>::max();
}

void TestEnergy::hostileTargets_neverReadNanOrInf()
{
    QFETCH(double, target);
    const DailyTargetTexts Texts = DailyTargetTextsOf(target, EnglishWords());
    // QVERIFY2 prints the offending text when the pattern matches, so a failure names the text
    // that went wrong.
    for (const QString &Text : {Texts.Maintain, Texts.Lose05, Texts.Lose1})
        QVERIFY2(!NotANumberWord.match(Text).hasMatch(), qPrintable(Text));
    for (double Offset : {500.0, 1000.0}) {
        // LosingTargetOf is checked on its own for both offsets, because a non-finite Value or
        // Percent could otherwise be masked by formatting.
        const LosingTarget Losing = LosingTargetOf(target, Offset);
        QVERIFY(qIsFinite(Losing.Value));
        QVERIFY(qIsFinite(Losing.Percent));
    }
    // The target is fed back as a rate with factor 1.9. For the largest magnitudes this overflows,
    // and the 2000 must come back instead of an infinity.
    QVERIFY(qIsFinite(DailyTarget(target, 5, 2000)));
}

namespace {

// The template takes the rounded rate, the factor, the activity's name and the target. The six
// names are chosen by activity level 0 to 5, so each row shows which name was picked.
CalculationWords TestCalculationWords()
{
    return {QStringLiteral(u"BMR %1 kcal × %2 (%3) = %4 kcal"),
            {QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"),
             QStringLiteral("a4"), QStringLiteral("a5")}};
}

} // namespace

void TestEnergy::calculationText_showsArithmeticThatAddsUp_data()
{
    QTest::addColumn<double>("Rate");
    QTest::addColumn<int>("Activity");
    QTest::addColumn<QString>("Text");
    // The rate rounds as the result message rounds the target: halves to even.
    QTest::newRow("sedentary") << 1567.5 << 1 << QStringLiteral(u"BMR 1568 kcal × 1.2 (a1) = 1881 kcal");
    QTest::newRow("rate only") << 1401.5 << 0 << QStringLiteral(u"BMR 1402 kcal × 1 (a0) = 1402 kcal");
    // 1500 × 1.375 = 2062.5, which rounds to the even 2062. The factor keeps all three decimals.
    QTest::newRow("three decimals") << 1500.0 << 2 << QStringLiteral(u"BMR 1500 kcal × 1.375 (a2) = 2062 kcal");
    // -161 × 1.9 = -305.9, shown as -306. A negative rate is explained as given.
    QTest::newRow("negative rate as it comes")
        << -161.0 << 5 << QStringLiteral(u"BMR -161 kcal × 1.9 (a5) = -306 kcal");
    // An out-of-range activity yields a target that did not come from the rate (the kept 2000), so
    // no calculation text is produced.
    QTest::newRow("activity out of range") << 1500.0 << 6 << QString();
    QTest::newRow("rate beyond a double") << std::numeric_limits<double>::infinity() << 1 << QString();
}

void TestEnergy::calculationText_showsArithmeticThatAddsUp()
{
    QFETCH(double, Rate);
    QFETCH(int, Activity);
    QFETCH(QString, Text);
    // The figures as the window keeps them after a calculation.
    const double Target = DailyTarget(Rate, Activity, 2000);
    QCOMPARE(CalculationTextOf({Rate, Activity, Target}, TestCalculationWords()), Text);
    // A target that did not come from these figures is never explained by them.
    QCOMPARE(CalculationTextOf({Rate, Activity, Target + 1}, TestCalculationWords()), QString());
}

void TestEnergy::safeMinimum_isTheHigherOfSexLimitAndRate_data()
{
    // A warning's limit is the higher of the sex limit (1200 for a woman, 1500 for a man in these
    // rows) and the rate as shown, rounded. It is raised only when the target is strictly below
    // that limit.
    QTest::addColumn<Fodrina::Sex>("Sex");
    QTest::addColumn<double>("Target");
    QTest::addColumn<double>("Rate");
    QTest::addColumn<double>("Limit"); // 0: no warning
    QTest::addColumn<bool>("BelowRate");
    QTest::newRow("woman just below 1200") << Sex::Female << 1199.0 << 1139.0 << 1200.0 << false;
    QTest::newRow("woman at 1200") << Sex::Female << 1200.0 << 1139.0 << 0.0 << false;
    QTest::newRow("man at 1200") << Sex::Male << 1200.0 << 1336.0 << 1500.0 << false;
    QTest::newRow("man at 1500") << Sex::Male << 1500.0 << 1336.0 << 0.0 << false;
    // The rate 1320.25 shows as 1320, above the woman's 1200. So 1320 becomes the limit, and
    // BelowBasalRate is set.
    QTest::newRow("woman below her rate") << Sex::Female << 1300.0 << 1320.25 << 1320.0 << true;
    // A target is compared with the rounded rate, not the raw one: 1568 is not below the shown
    // 1568, while 1567 is.
    QTest::newRow("target equal to the shown rate") << Sex::Male << 1568.0 << 1567.5 << 0.0 << false;
    QTest::newRow("target below the shown rate") << Sex::Male << 1567.0 << 1567.5 << 1568.0 << true;
    // A negative rate of -161 is below the sex limit, so 1200 stands and the warning is not about
    // the rate.
    QTest::newRow("negative target") << Sex::Female << -1000.0 << -161.0 << 1200.0 << false;
    // An infinite rate is not taken as the limit. The man's 1500 stands, and BelowBasalRate stays
    // false.
    QTest::newRow("rate beyond a double")
        << Sex::Male << 1000.0 << std::numeric_limits<double>::infinity() << 1500.0 << false;
    // With no sex chosen no warning is raised, even though the target is far below the rate.
    QTest::newRow("no sex chosen") << Sex::None << 100.0 << 1500.0 << 0.0 << false;
}

void TestEnergy::safeMinimum_isTheHigherOfSexLimitAndRate()
{
    QFETCH(Fodrina::Sex, Sex);
    QFETCH(double, Target);
    QFETCH(double, Rate);
    QFETCH(double, Limit);
    QFETCH(bool, BelowRate);
    const std::optional<SafeMinimumWarning> Warning = SafeMinimumWarningOf(Target, Sex, Rate);
    // The data's Limit of 0 doubles as "no warning expected", so presence is compared against it.
    QCOMPARE(Warning.has_value(), Limit != 0);
    if (!Warning)
        return;
    QCOMPARE(Warning->Limit, Limit);
    QCOMPARE(Warning->BelowBasalRate, BelowRate);
    const SafeMinimumWords Words{QStringLiteral("minimum %1"), QStringLiteral("rate %1")};
    // The expected text picks the rate wording whenever the warning is about the rate, and formats
    // the limit with QString::number.
    QCOMPARE(SafeMinimumTextOf(*Warning, Words),
             (BelowRate ? QStringLiteral("rate ") : QStringLiteral("minimum ")) + QString::number(Limit));
}

void TestEnergy::energyCheck_comparesNutrientsWithTypedEnergy_data()
{
    QTest::addColumn<QStringList>("Typed"); // kcal, grams, protein, fat, carbohydrate
    QTest::addColumn<QString>("Text");
    // A cell holding only a space counts as empty. With no nutrients there is nothing to compare
    // against, and the text is empty.
    QTest::newRow("no nutrients: nothing to compare")
        << QStringList{u"343"_s, u"100"_s, u""_s, u" "_s, u""_s} << QString();
    // Nutrients give 13 × 4 + 3 × 9 + 72 × 4 = 367. With no energy typed, only the nutrient figure
    // is shown.
    QTest::newRow("nutrients only") << QStringList{u""_s, u"100"_s, u"13"_s, u"3"_s, u"72"_s}
                                    << QStringLiteral("N 367");
    // Zero grams leave the typed energy with no per-100 g value, so only the nutrient figure is
    // shown.
    QTest::newRow("no grams") << QStringList{u"343"_s, u"0"_s, u"13"_s, u"3"_s, u"72"_s} << QStringLiteral("N 367");
    QTest::newRow("close enough") << QStringList{u"343"_s, u"100"_s, u"13"_s, u"3"_s, u"72"_s}
                                  << QStringLiteral("N 367 T 343");
    // 120 kcal in 30 g are 400 per 100 g; 10, 5 and 50 g give 285.
    QTest::newRow("per 100 g of the typed weight")
        << QStringList{u"120"_s, u"30"_s, u"10"_s, u"5"_s, u"50"_s} << QStringLiteral("! N 285 T 400");
    // Together with the next two rows, this shows a warning needs both gaps. 21 kcal at 21 %
    // warns, while 15 kcal at 30 % and 30 kcal at 7.5 % do not.
    QTest::newRow("apart by 30 %, only 15 kcal")
        << QStringList{u"50"_s, u"100"_s, u"0"_s, u"0"_s, u"16.25"_s} << QStringLiteral("N 65 T 50");
    QTest::newRow("apart by 30 kcal, only 7.5 %")
        << QStringList{u"400"_s, u"100"_s, u"0"_s, u"0"_s, u"92.5"_s} << QStringLiteral("N 370 T 400");
    QTest::newRow("apart by 21 kcal and 21 %")
        << QStringList{u"100"_s, u"100"_s, u"0"_s, u"0"_s, u"30.25"_s} << QStringLiteral("! N 121 T 100");
    // Typed 0 against 40 from the nutrients warns: 40 kcal apart, with no typed energy to make the
    // gap small.
    QTest::newRow("no energy typed, nutrients have some")
        << QStringList{u"0"_s, u"100"_s, u"10"_s, u"0"_s, u"0"_s} << QStringLiteral("! N 40 T 0");
    // Unreadable cells count as 0. Only the fat gives 1 × 9 = 9, which is too close to 0 to warn,
    // and "abc" still shows T 0.
    QTest::newRow("letters count as 0") << QStringList{u"abc"_s, u"100"_s, u"x"_s, u"1"_s, u""_s}
                                        << QStringLiteral("N 9 T 0");
    // 1e308 per 1e-300 g and 1e308 g of each nutrient both overflow. Each side is capped at the
    // largest double rather than reading inf, and the equal figures do not warn.
    QTest::newRow("figures beyond a double") << QStringList{u"1e308"_s, u"1e-300"_s, u"1e308"_s, u"1e308"_s, u"1e308"_s}
                                             << QStringLiteral("N 1.79769313486231E308 T 1.79769313486231E308");
}

void TestEnergy::energyCheck_comparesNutrientsWithTypedEnergy()
{
    QFETCH(QStringList, Typed);
    QFETCH(QString, Text);
    // The three formats are used in turn: nutrients only, both figures, and both with a warning
    // mark.
    const EnergyCheckWords Words{QStringLiteral("N %1"), QStringLiteral("N %1 T %2"), QStringLiteral("! N %1 T %2")};
    const EnergyCheck Check = EnergyCheckOf(Typed[0], Typed[1], Typed[2], Typed[3], Typed[4]);
    QCOMPARE(EnergyCheckTextOf(Check, Words), Text);
}

// The tests run without a GUI application. The .moc include supplies the meta-object code that
// Q_OBJECT needs for a class declared in this .cpp.
QTEST_GUILESS_MAIN(TestEnergy)
#include "test_energy.moc"
