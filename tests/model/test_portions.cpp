// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/portions.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace Fodrina;

namespace {

// The kilogram word carries a blank on each side and the gram word only a leading one. So "3" + "
// kg " + "846" + " g" gives "3 kg 846 g", and a whole-kilogram amount ends in a blank.
AmountWords EnglishWords()
{
    return {QStringLiteral("unlimited"), QStringLiteral(" kg "), QStringLiteral(" g")};
}

// Same three slots as EnglishWords, filled with Russian text. The rows that use it expect the same
// digits as their English twins; only the words change.
AmountWords RussianWords()
{
    return {QStringLiteral("неограниченно"), QStringLiteral(" кг "), QStringLiteral(" г")};
}

// Case-insensitive and unanchored, so it catches "nan", "NaN", "inf" and "Infinity" anywhere in a
// produced text. None of the English words hold either run of letters.
const QRegularExpression NotANumberWord(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);

} // namespace

// Data-driven QTest cases for PerDayAmountText and PortionOf. Each _data slot adds named rows of
// inputs and expected outputs, and the slot of the same name without _data fetches one row at a
// time and compares.
class TestPortions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void perDayAmount_splitsKilogramsAndGrams_data();
    void perDayAmount_splitsKilogramsAndGrams();
    void portion_givesWeightGramsAndEnergy_data();
    void portion_givesWeightGramsAndEnergy();
    void portion_beyondKilogramField_givesNothing_data();
    void portion_beyondKilogramField_givesNothing();
    void hostileNumbers_neverReadNanOrInf();
};

// Expected texts follow target ÷ energy × 100 grams: 2000 ÷ 52 × 100 = 3846.15, split into 3 kg
// and round(846.15) = 846 g. Zero grams after whole kilograms are left out, and zero kilograms
// with grams give grams only.
void TestPortions::perDayAmount_splitsKilogramsAndGrams_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("energy");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("text");

    QTest::newRow("kilogramsAndGrams") << 2000.0 << 52.0 << false << QStringLiteral("3 kg 846 g");
    QTest::newRow("gramsOnly") << 2000.0 << 400.0 << false << QStringLiteral("500 g");
    QTest::newRow("wholeKilogramsEndInBlank") << 2000.0 << 200.0 << false << QStringLiteral("1 kg ");
    QTest::newRow("gramsRounded") << 2000.0 << 900.0 << false << QStringLiteral("222 g");
    QTest::newRow("noEnergy") << 2000.0 << 0.0 << false << QStringLiteral("unlimited");
    QTest::newRow("russianWords") << 2000.0 << 52.0 << true << QStringLiteral("3 кг 846 г");
    QTest::newRow("russianUnlimited") << 2000.0 << 0.0 << true << QStringLiteral("неограниченно");
    // 29996 ÷ 1000 × 100 = 2999.6 g. The kilograms are taken first (2), and the remaining 999.6 g
    // round to 1000 without carrying into a third kilogram.
    QTest::newRow("gramsDoNotCarry") << 29996.0 << 1000.0 << false << QStringLiteral("2 kg 1000 g");
    // 625 ÷ 1000 × 100 = 62.5 g, which rounds to the even 62, not up to 63.
    QTest::newRow("halfGramToEven") << 625.0 << 1000.0 << false << QStringLiteral("62 g");
    QTest::newRow("tinyMassIsZeroGrams") << 2000.0 << 1e9 << false << QStringLiteral("0 g");
    // A zero target reads as unlimited whatever the energy, even the negative one in the next row.
    QTest::newRow("targetZero") << 0.0 << 52.0 << false << QStringLiteral("unlimited");
    QTest::newRow("targetZeroNegativeEnergy") << 0.0 << -52.0 << false << QStringLiteral("unlimited");
    // -2000 ÷ 400 × 100 = -500 g. The floor gives -1 kg, and -500 − (−1000) leaves 500 g.
    QTest::newRow("negativeTargetFloors") << -2000.0 << 400.0 << false << QStringLiteral("-1 kg 500 g");
    // 2000 ÷ 1e-320 × 100 exceeds the largest double. The expected text shows that largest value
    // as kilograms with no grams part.
    QTest::newRow("overflowHeldAtLargest") << 2000.0 << 1e-320 << false << QStringLiteral("1.79769313486231E308 kg ");
}

void TestPortions::perDayAmount_splitsKilogramsAndGrams()
{
    QFETCH(double, target);
    QFETCH(double, energy);
    QFETCH(bool, russian);
    QFETCH(QString, text);
    // The flag only picks the word set; the numbers passed are the same for both languages.
    QCOMPARE(PerDayAmountText(target, energy, russian ? RussianWords() : EnglishWords()), text);
}

// The weight is (kg × 1000 + g) × quantity, rounded to whole grams and split again. The energy
// text is the energy times those rounded grams ÷ 100, e.g. 52 × 300 ÷ 100 = 156. Unlike the
// per-day text, a whole-kilogram weight keeps its "0 g".
void TestPortions::portion_givesWeightGramsAndEnergy_data()
{
    QTest::addColumn<QString>("energy");
    QTest::addColumn<qint32>("kg");
    QTest::addColumn<qint32>("g");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<qint32>("portionKg");
    QTest::addColumn<qint32>("portionG");
    QTest::addColumn<QString>("weightText");
    QTest::addColumn<QString>("gramsText");
    QTest::addColumn<QString>("finalKcalText");

    const QString Apple = QStringLiteral("52");
    QTest::newRow("twoPortionsOfGrams") << Apple << 0 << 150 << 2.0 << 0 << 300 << QStringLiteral("300 g")
                                        << QStringLiteral("300") << QStringLiteral("156");
    QTest::newRow("gramsBeyondOneKilogram") << Apple << 1 << 1500 << 1.0 << 2 << 500 << QStringLiteral("2 kg 500 g")
                                            << QStringLiteral("2500") << QStringLiteral("1300");
    QTest::newRow("wholeKilogramsShowZeroGrams") << Apple << 2 << 0 << 1.0 << 2 << 0 << QStringLiteral("2 kg 0 g")
                                                 << QStringLiteral("2000") << QStringLiteral("1040");
    QTest::newRow("quantityZero") << Apple << 0 << 150 << 0.0 << 0 << 0 << QStringLiteral("0 g") << QStringLiteral("0")
                                  << QStringLiteral("0");
    // The energy follows the rounded grams (2000), not the weight 1999.6.
    QTest::newRow("gramsDoNotCarry") << Apple << 0 << 1000 << 1.9996 << 1 << 1000 << QStringLiteral("1 kg 1000 g")
                                     << QStringLiteral("2000") << QStringLiteral("1040");
    // 5 g × 0.5 = 2.5 g rounds to the even 2, so the energy is 52 × 2 ÷ 100 = 1.04. In the next
    // row, 3.5 g goes up to 4.
    QTest::newRow("halfGramToEvenDown") << Apple << 0 << 5 << 0.5 << 0 << 2 << QStringLiteral("2 g")
                                        << QStringLiteral("2") << QStringLiteral("1.04");
    QTest::newRow("halfGramToEvenUp") << Apple << 0 << 7 << 0.5 << 0 << 4 << QStringLiteral("4 g")
                                      << QStringLiteral("4") << QStringLiteral("2.08");
    QTest::newRow("fractionalEnergy") << QStringLiteral("3.3") << 0 << 33 << 1.0 << 0 << 33 << QStringLiteral("33 g")
                                      << QStringLiteral("33") << QStringLiteral("1.089");
    // Energy text that does not parse as a number counts as zero energy, while the weight is still
    // given.
    QTest::newRow("energyNotANumber") << QStringLiteral("abc") << 0 << 100 << 1.0 << 0 << 100 << QStringLiteral("100 g")
                                      << QStringLiteral("100") << QStringLiteral("0");
    // Whole grams beyond 2^24 lose their last digit in the single-precision sum.
    QTest::newRow("singlePrecisionSum") << Apple << 0 << 16777217 << 1.0 << 16777 << 216
                                        << QStringLiteral("16777 kg 216 g") << QStringLiteral("16777216")
                                        << QStringLiteral("8724152.32");
    // Floor, not truncation: -300 g is one kilogram down and 700 g up.
    QTest::newRow("negativeQuantityFloors") << Apple << 0 << 300 << -1.0 << -1 << 700 << QStringLiteral("700 g")
                                            << QStringLiteral("-300") << QStringLiteral("-156");
    // The product overflows a double before the division by 100, but not in extended precision.
    QTest::newRow("extendedPrecisionEnergy")
        << QStringLiteral("1.7e308") << 0 << 100 << 1.0 << 0 << 100 << QStringLiteral("100 g") << QStringLiteral("100")
        << QStringLiteral("1.7E308");
    // 1e308 × 1000 ÷ 100 = 1e309 is beyond a double, so the energy text is held at the largest
    // double.
    QTest::newRow("energyHeldAtLargest") << QStringLiteral("1e308") << 0 << 1000 << 1.0 << 1 << 0
                                         << QStringLiteral("1 kg 0 g") << QStringLiteral("1000")
                                         << QStringLiteral("1.79769313486231E308");
}

void TestPortions::portion_givesWeightGramsAndEnergy()
{
    QFETCH(QString, energy);
    QFETCH(qint32, kg);
    QFETCH(qint32, g);
    QFETCH(double, quantity);
    QFETCH(qint32, portionKg);
    QFETCH(qint32, portionG);
    QFETCH(QString, weightText);
    QFETCH(QString, gramsText);
    QFETCH(QString, finalKcalText);

    // Weight and energy come back together in one optional. QVERIFY ends the row before Result is
    // dereferenced if it is empty.
    const std::optional<Portion> Result = PortionOf(kg, g, quantity, energy, EnglishWords());
    QVERIFY(Result);
    QCOMPARE(Result->Kg, portionKg);
    QCOMPARE(Result->G, portionG);
    QCOMPARE(Result->WeightText, weightText);
    QCOMPARE(Result->GramsText, gramsText);
    QCOMPARE(Result->FinalKcalText, finalKcalText);
}

// Each row puts the kilogram count outside qint32, and PortionOf then gives no portion. For
// example, 1000 g × 3e9 is 3e9 kg, past 2147483647, and −3e9 kg is below the minimum.
void TestPortions::portion_beyondKilogramField_givesNothing_data()
{
    QTest::addColumn<qint32>("kg");
    QTest::addColumn<qint32>("g");
    QTest::addColumn<double>("quantity");

    QTest::newRow("pastedHugeQuantity") << 0 << 150 << 1e300;
    QTest::newRow("largestDoubleQuantity") << 1 << 0 << std::numeric_limits<double>::max();
    QTest::newRow("kilogramsAbove32Bits") << 0 << 1000 << 3e9;
    QTest::newRow("kilogramsBelow32Bits") << 0 << 1000 << -3e9;
    // 2147483647 kg rounds up to 2^31 kg in single precision.
    QTest::newRow("largestKilogramsRoundUp") << std::numeric_limits<qint32>::max() << 0 << 1.0;
}

void TestPortions::portion_beyondKilogramField_givesNothing()
{
    QFETCH(qint32, kg);
    QFETCH(qint32, g);
    QFETCH(double, quantity);
    QVERIFY(!PortionOf(kg, g, quantity, QStringLiteral("52"), EnglishWords()));
}

// Crosses every edge value as both target and energy, then as quantity with energy texts that
// include spelled-out NaN and infinity. No produced text may show either word.
void TestPortions::hostileNumbers_neverReadNanOrInf()
{
    const double Largest = std::numeric_limits<double>::max();
    const QList<double> Numbers{0.0, -0.0, 1e-320, -1e-320, 1e-300, 1e300, -1e300, Largest, -Largest};
    for (double Target : Numbers) {
        for (double Energy : Numbers) {
            const QString Text = PerDayAmountText(Target, Energy, EnglishWords());
            QVERIFY2(!NotANumberWord.match(Text).hasMatch(), qPrintable(Text));
        }
    }
    const QStringList EnergyTexts{QStringLiteral("1e308"), QStringLiteral("-1e308"), QStringLiteral("1e-320"),
                                  QStringLiteral("nan"),   QStringLiteral("inf"),    QStringLiteral("-Infinity")};
    // 1.0 and 1e9 are added so that some quantities give a portion. Quantities that give none are
    // skipped, because only texts that are actually produced are checked.
    for (double Quantity : Numbers + QList<double>{1.0, 1e9}) {
        for (const QString &Energy : EnergyTexts) {
            const std::optional<Portion> Result = PortionOf(2000, 999, Quantity, Energy, EnglishWords());
            if (!Result)
                continue;
            for (const QString &Text : {Result->WeightText, Result->GramsText, Result->FinalKcalText})
                QVERIFY2(!NotANumberWord.match(Text).hasMatch(), qPrintable(Text));
        }
    }
}

// Runs the slots in declaration order under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestPortions)
#include "test_portions.moc"
