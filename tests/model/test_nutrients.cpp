// SPDX-License-Identifier: GPL-3.0-or-later
// The known amounts of the nutrients beyond the macros: the file field read and written back, keys
// this version does not know kept, bad amounts left unknown, scaling to a portion, and the sums.

#include "model/nutrients.h"

#include <QTest>

using namespace Fodrina;
using namespace Qt::Literals::StringLiterals;

class TestNutrients : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Written is the text written back: known keys in a fixed order, shown in full by the "every
    // nutrient" row, and keys it does not know kept as they were. Numbers lose trailing zeros and
    // keep up to 15 significant digits; from 1e-5 up they are plain decimals, while 1.234E-6 and
    // 1E20 are written with an exponent.
    void fieldText_readsAndWritesBack_data()
    {
        QTest::addColumn<QString>("Field");
        QTest::addColumn<QString>("Written");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one") << u"Fiber_TD=2.4"_s << u"Fiber_TD=2.4"_s;
        QTest::newRow("in order") << u"Fiber_TD=2.4 Sugar_Tot=10.39 Calcium=6"_s
                                  << u"Fiber_TD=2.4 Sugar_Tot=10.39 Calcium=6"_s;
        QTest::newRow("any order comes back in order") << u"Vit_K=2.2 Fiber_TD=0"_s << u"Fiber_TD=0 Vit_K=2.2"_s;
        QTest::newRow("zero is known") << u"Sodium=0"_s << u"Sodium=0"_s;
        QTest::newRow("trailing zeros dropped") << u"Iron=0.120 Zinc=5."_s << u"Iron=0.12 Zinc=5"_s;
        QTest::newRow("extra blanks") << u"  Iron=1   Zinc=2 "_s << u"Iron=1 Zinc=2"_s;
        QTest::newRow("small amount") << u"Vit_B12=0.00001"_s << u"Vit_B12=0.00001"_s;
        QTest::newRow("beyond 5 decimals") << u"Copper=0.0000123"_s << u"Copper=0.0000123"_s;
        QTest::newRow("below 0.00001") << u"Copper=0.000001234"_s << u"Copper=1.234E-6"_s;
        QTest::newRow("exponent read") << u"Copper=1e-3"_s << u"Copper=0.001"_s;
        QTest::newRow("15 digits") << u"Potassium=123456789.012345"_s << u"Potassium=123456789.012345"_s;
        QTest::newRow("large") << u"Potassium=1E20"_s << u"Potassium=1E20"_s;
        QTest::newRow("unknown key kept") << u"Fiber_TD=1 Omega3=0.5 Vit_D=2"_s << u"Fiber_TD=1 Omega3=0.5 Vit_D=2"_s;
        QTest::newRow("only unknown keys") << u"Omega3=0.5"_s << u"Omega3=0.5"_s;
        QTest::newRow("every nutrient")
            << u"Fiber_TD=2.4 Sugar_Tot=10.39 FA_Sat=0.028 FA_Mono=0.007 FA_Poly=0.051 Cholestrl=0 Calcium=6 "
               "Iron=0.12 Magnesium=5 Phosphorus=11 Potassium=107 Sodium=1 Zinc=0.04 Copper=0.027 Manganese=0.035 "
               "Selenium=0 Vit_C=4.6 Thiamin=0.017 Riboflavin=0.026 Niacin=0.091 Panto_Acid=0.061 Vit_B6=0.041 "
               "Folate_DFE=3 Choline_Tot=3.4 Vit_B12=0 Vit_A_RAE=3 Vit_E=0.18 Vit_K=2.2"_s
            << u"Fiber_TD=2.4 Sugar_Tot=10.39 FA_Sat=0.028 FA_Mono=0.007 FA_Poly=0.051 Cholestrl=0 Calcium=6 "
               "Iron=0.12 Magnesium=5 Phosphorus=11 Potassium=107 Sodium=1 Zinc=0.04 Copper=0.027 Manganese=0.035 "
               "Selenium=0 Vit_C=4.6 Thiamin=0.017 Riboflavin=0.026 Niacin=0.091 Panto_Acid=0.061 Vit_B6=0.041 "
               "Folate_DFE=3 Choline_Tot=3.4 Vit_B12=0 Vit_A_RAE=3 Vit_E=0.18 Vit_K=2.2"_s;
    }
    // Reading the written text again must give equal values, so writing and reading undo each
    // other on that text. A field holding only unknown keys is not empty.
    void fieldText_readsAndWritesBack()
    {
        QFETCH(QString, Field);
        QFETCH(QString, Written);
        const NutrientValues Values = NutrientValues::FromFieldText(Field);
        QCOMPARE(Values.FieldText(), Written);
        QCOMPARE(NutrientValues::FromFieldText(Written), Values);
        QCOMPARE(Values.IsEmpty(), Written.isEmpty());
        const NutrientValues Copy = Values; // a copy is a block of its own with the same amounts
        QCOMPARE(Copy.FieldText(), Written);
    }

    void fromFieldText_amountsAreTheNumbersOfTheirTexts()
    {
        // Each amount compares equal to the number its text reads as, including 1e-7 given with an
        // exponent.
        const NutrientValues Values = NutrientValues::FromFieldText(u"Sugar_Tot=10.39 Vit_K=0.1 Copper=1e-7"_s);
        QCOMPARE(Values.Value(Nutrient::Sugars), std::optional<double>(10.39));
        QCOMPARE(Values.Value(Nutrient::VitaminK), std::optional<double>(0.1));
        QCOMPARE(Values.Value(Nutrient::Copper), std::optional<double>(1e-7));
        QVERIFY(!Values.Value(Nutrient::Fiber));
        QVERIFY(!Values.IsKnown(Nutrient::Iron));
    }

    void fromFieldText_badAmountStaysUnknown_data()
    {
        QTest::addColumn<QString>("Field");
        QTest::newRow("no number") << u"Iron=abc"_s;
        QTest::newRow("empty amount") << u"Iron="_s;
        QTest::newRow("negative") << u"Iron=-1"_s;
        QTest::newRow("comma") << u"Iron=1,5"_s;
        QTest::newRow("nan") << u"Iron=nan"_s;
        QTest::newRow("inf") << u"Iron=inf"_s;
        QTest::newRow("two points") << u"Iron=1.2.3"_s;
        QTest::newRow("no key") << u"=5"_s;
        QTest::newRow("no equals") << u"Iron"_s;
        QTest::newRow("key in other case") << u"iron=5"_s; // kept as an unknown key, not read as iron
    }
    // Zinc follows each bad pair, so one bad pair leaves the pairs after it read; "iron=5" stays
    // an unknown key, so keys match with case.
    void fromFieldText_badAmountStaysUnknown()
    {
        QFETCH(QString, Field);
        const NutrientValues Values = NutrientValues::FromFieldText(Field + u" Zinc=2"_s);
        QVERIFY(!Values.IsKnown(Nutrient::Iron));
        QCOMPARE(Values.Value(Nutrient::Zinc), std::optional<double>(2));
    }

    void set_keepsOrderAndDropsBadAmounts()
    {
        NutrientValues Values;
        QVERIFY(Values.IsEmpty());
        Values.Set(Nutrient::VitaminK, 3);
        Values.Set(Nutrient::Fiber, 1.5);
        // The amount is kept as its decimal text says: the binary sum of 0.1 and 0.2 is written
        // back as 0.3.
        Values.Set(Nutrient::Iron, 0.1 + 0.2); // kept as its text says
        QCOMPARE(Values.FieldText(), u"Fiber_TD=1.5 Iron=0.3 Vit_K=3"_s);
        Values.Set(Nutrient::Fiber, 2);
        QCOMPARE(Values.Value(Nutrient::Fiber), std::optional<double>(2));
        // A negative, NaN or infinite amount is not stored and removes the amount already known:
        // Iron and Vit_K drop out, Zinc stays unknown.
        Values.Set(Nutrient::Iron, -1);
        Values.Set(Nutrient::VitaminK, std::numeric_limits<double>::quiet_NaN());
        Values.Set(Nutrient::Zinc, std::numeric_limits<double>::infinity());
        QCOMPARE(Values.FieldText(), u"Fiber_TD=2"_s);
        Values.Clear(Nutrient::Fiber);
        QVERIFY(Values.IsEmpty());
        // Once the last known amount is cleared, the values hold no heap memory at all.
        QCOMPARE(Values.HeapBytes(), qsizetype(0));
    }

    void scaled_givesAPortionsAmountsAndDropsUnknownKeys()
    {
        const NutrientValues Per100g = NutrientValues::FromFieldText(u"Fiber_TD=2.4 Calcium=6 Vit_C=4.6 Omega3=1"_s);
        // Each known amount is multiplied by the factor: a 150 g portion is 1.5, so 2.4 becomes
        // 3.6, 6 becomes 9 and 4.6 becomes 6.9, while Omega3 is dropped.
        const NutrientValues Portion = Per100g.Scaled(150 / 100.0);
        QCOMPARE(Portion.FieldText(), u"Fiber_TD=3.6 Calcium=9 Vit_C=6.9"_s);
        QVERIFY(!Portion.IsKnown(Nutrient::Iron));
        QVERIFY(NutrientValues().Scaled(2).IsEmpty());
        // Scaling by 0 keeps every amount known as 0 rather than unknown.
        QCOMPARE(Per100g.Scaled(0).FieldText(), u"Fiber_TD=0 Calcium=0 Vit_C=0"_s);
    }

    void everyNutrientKnown_staysSmall()
    {
        NutrientValues Values;
        for (int I = 0; I < NutrientCount; ++I)
            Values.Set(static_cast<Nutrient>(I), 10.39 * I);
        // VitaminK's enum value is 27: 10.39 × 27 = 280.53, compared as its decimal text.
        QCOMPARE(Values.Value(Nutrient::VitaminK), std::optional<double>(280.53)); // as its text says
        // Two or three bytes an amount, not eight: 100,000 products stay within a few megabytes.
        QVERIFY2(Values.HeapBytes() <= 7 + 3 * NutrientCount, qPrintable(QString::number(Values.HeapBytes())));
    }

    void roundedAmount_keepsThreeFiguresAndWholeFromAHundred_data()
    {
        QTest::addColumn<double>("Amount");
        QTest::addColumn<double>("Rounded");
        // Three significant figures up to 100, whole numbers from 100 on, and never more than five
        // decimals, so 0.0000123 becomes 0.00001.
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("small") << 0.012345 << 0.0123;
        QTest::newRow("tiny: five decimals at most") << 0.0000123 << 0.00001;
        QTest::newRow("one") << 1.23456 << 1.23;
        QTest::newRow("ten") << 12.3456 << 12.3;
        QTest::newRow("hundred") << 123.456 << 123.0;
        QTest::newRow("thousand stays whole") << 1234.56 << 1235.0;
    }
    void roundedAmount_keepsThreeFiguresAndWholeFromAHundred()
    {
        QFETCH(double, Amount);
        QFETCH(double, Rounded);
        QCOMPARE(RoundedAmount(Amount), Rounded);
    }

    // Rows counts every Add, an empty one too. For each nutrient RowsKnown plus RowsUnknown equals
    // Rows: fibre 2 + 1, iron 1 + 2.
    void sums_countRowsOfUnknownAmount()
    {
        NutrientSums Sums;
        Sums.Add(NutrientValues::FromFieldText(u"Fiber_TD=2 Iron=1"_s));
        Sums.Add(NutrientValues::FromFieldText(u"Fiber_TD=0.5"_s));
        Sums.Add(NutrientValues());
        QCOMPARE(Sums.Rows(), 3);
        QCOMPARE(Sums.Of(Nutrient::Fiber).Amount, 2.5);
        QCOMPARE(Sums.Of(Nutrient::Fiber).RowsKnown, 2);
        QCOMPARE(Sums.Of(Nutrient::Fiber).RowsUnknown, 1);
        QCOMPARE(Sums.Of(Nutrient::Iron).RowsUnknown, 2);
        QCOMPARE(Sums.Of(Nutrient::Zinc).RowsKnown, 0);
    }

    void keys_areUniqueAndUnitsShown()
    {
        for (int I = 0; I < NutrientCount; ++I) {
            const NutrientInfo &Info = InfoOf(static_cast<Nutrient>(I));
            // Each nutrient's key maps back to that nutrient, so no two nutrients share a key.
            QCOMPARE(NutrientOfKey(QString::fromLatin1(Info.Key)), std::optional<Nutrient>(Info.Id));
        }
        // Energ_Kcal is not one of these nutrients' keys.
        QVERIFY(!NutrientOfKey(u"Energ_Kcal"));
        // Micrograms are shown with U+00B5, the micro sign.
        QCOMPARE(UnitSymbol(NutrientUnit::Microgram), u"\u00b5g"_s);
    }
};

QTEST_GUILESS_MAIN(TestNutrients)
#include "test_nutrients.moc"
