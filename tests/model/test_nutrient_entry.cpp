// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts typed for 100 g of a product: empty is not known, a comma reads as a point, what is no
// amount or more than 100 g can hold is refused; salt and sodium; a label's parts against their whole.

#include "model/nutrient_entry.h"

#include <QTest>

using namespace Fodrina;
using namespace Qt::Literals::StringLiterals;

// Registers these enums as metatypes so QTest::addColumn and QFETCH can carry them in the
// data-driven rows below.
Q_DECLARE_METATYPE(Fodrina::NutrientUnit)
Q_DECLARE_METATYPE(Fodrina::AmountFault)
Q_DECLARE_METATYPE(Fodrina::LabelFault)

namespace {
using Amount = std::optional<double>;
}

class TestNutrientEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row that expects a fault also expects an empty value, so a refused text never comes
    // back with a number. Blank or empty text is not refused: it gives no value and no fault.
    void readAmount_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<NutrientUnit>("Unit");
        QTest::addColumn<Amount>("Value");
        QTest::addColumn<AmountFault>("Fault");
        using enum NutrientUnit;
        using enum AmountFault;
        QTest::newRow("empty is not known, not 0") << QString() << Gram << Amount() << None;
        QTest::newRow("blanks only") << u"  "_s << Gram << Amount() << None;
        // Zero must come back as a known 0, unlike blank text, so a caller can tell "none in it"
        // from "not typed".
        QTest::newRow("zero is known") << u"0"_s << Gram << Amount(0) << None;
        QTest::newRow("point") << u"2.5"_s << Gram << Amount(2.5) << None;
        QTest::newRow("comma") << u"2,5"_s << Gram << Amount(2.5) << None;
        QTest::newRow("blanks around") << u" 0,04 "_s << Milligram << Amount(0.04) << None;
        QTest::newRow("leading separator") << u",5"_s << Gram << Amount(0.5) << None;
        // A separator with no digit on either side is not a number, though a single side is
        // enough, as ",5" shows.
        QTest::newRow("separator alone") << u","_s << Gram << Amount() << NotANumber;
        QTest::newRow("two separators") << u"1,2.3"_s << Gram << Amount() << NotANumber;
        QTest::newRow("letters") << u"2 g"_s << Gram << Amount() << NotANumber;
        // "-1" is refused with Negative rather than NotANumber, so a minus sign is read as part of
        // a number before the amount is checked.
        QTest::newRow("negative") << u"-1"_s << Gram << Amount() << Negative;
        QTest::newRow("100 g in 100 g") << u"100"_s << Gram << Amount(100) << None;
        // In grams the bound is the whole 100 g itself: 100 passes and 100.5 is refused.
        QTest::newRow("more grams than 100 g hold") << u"100.5"_s << Gram << Amount() << MoreThanWhole;
        QTest::newRow("150 mg") << u"150"_s << Milligram << Amount(150) << None;
        // 100 g are 100,000 mg, so 100001 mg is the first whole number of milligrams past what 100
        // g can hold.
        QTest::newRow("more mg than 100 g hold") << u"100001"_s << Milligram << Amount() << MoreThanWhole;
        QTest::newRow("µg") << u"2500"_s << Microgram << Amount(2500) << None;
        // "inf" is refused as text, not as an amount too large for 100 g.
        QTest::newRow("not a number word") << u"inf"_s << Microgram << Amount() << NotANumber;
    }
    // Fault is compared first, so a failing row reports the differing refusal before the value.
    void readAmount()
    {
        QFETCH(QString, Text);
        QFETCH(NutrientUnit, Unit);
        QFETCH(Amount, Value);
        QFETCH(AmountFault, Fault);
        const TypedAmount Read = ReadAmountPer100g(Text, Unit);
        QCOMPARE(Read.Fault, Fault);
        QCOMPARE(Read.Value, Value);
    }

    // Unknown becomes empty text and no digit is rounded away: 0.0123 stays 0.0123 and 1234.5
    // shows no grouping. The last check feeds the shown text back through ReadAmountPer100g and
    // expects the same amount.
    void amountEditText_keepsEveryDigitAndEmptyForUnknown()
    {
        QCOMPARE(AmountEditText(std::nullopt), QString());
        QCOMPARE(AmountEditText(0.0), u"0"_s);
        QCOMPARE(AmountEditText(0.0123), u"0.0123"_s);
        QCOMPARE(AmountEditText(1234.5), u"1234.5"_s);
        // What is shown reads back as what was kept.
        QCOMPARE(ReadAmountPer100g(AmountEditText(0.0123), NutrientUnit::Gram).Value, Amount(0.0123));
    }

    // 1 g of salt gives 400 mg of sodium, and 400 mg are 0.4 g, times 2.5 is 1 g again. The last
    // line takes 0.75 g to 300 mg and back.
    void salt_isSodiumTimesTwoAndAHalf()
    {
        QCOMPARE(SodiumMgOfSaltG(1), 400.0);
        QCOMPARE(SodiumMgOfSaltG(1.2), 480.0);
        QCOMPARE(SodiumMgOfSaltG(0), 0.0);
        QCOMPARE(SaltGOfSodiumMg(400), 1.0);
        QCOMPARE(SaltGOfSodiumMg(SodiumMgOfSaltG(0.75)), 0.75);
    }

    // A part may equal its whole; exceeding it gives the fault named for that pair. An unknown
    // whole turns its check off, so 30 g of saturates and sugars pass when fat and carbohydrate
    // are unknown. Each row breaks at most one pair.
    void labelParts_data()
    {
        QTest::addColumn<Amount>("Fat");
        QTest::addColumn<Amount>("Saturates");
        QTest::addColumn<Amount>("Carbohydrate");
        QTest::addColumn<Amount>("Sugars");
        QTest::addColumn<LabelFault>("Fault");
        using enum LabelFault;
        QTest::newRow("nothing known") << Amount() << Amount() << Amount() << Amount() << None;
        QTest::newRow("parts within") << Amount(10) << Amount(4.5) << Amount(50) << Amount(20) << None;
        QTest::newRow("parts equal to the whole") << Amount(10) << Amount(10) << Amount(5) << Amount(5) << None;
        QTest::newRow("saturates above fat")
            << Amount(3) << Amount(3.5) << Amount(50) << Amount(20) << SaturatesAboveFat;
        QTest::newRow("sugars above carbohydrate")
            << Amount(3) << Amount(1) << Amount(10) << Amount(12) << SugarsAboveCarbohydrate;
        QTest::newRow("fat not known: not checked") << Amount() << Amount(30) << Amount() << Amount(30) << None;
        // Zero fat is a known whole, so even 0.1 g of saturates exceeds it.
        QTest::newRow("zero fat, some saturates")
            << Amount(0) << Amount(0.1) << Amount() << Amount() << SaturatesAboveFat;
    }
    void labelParts()
    {
        QFETCH(Amount, Fat);
        QFETCH(Amount, Saturates);
        QFETCH(Amount, Carbohydrate);
        QFETCH(Amount, Sugars);
        QFETCH(LabelFault, Fault);
        QCOMPARE(CheckLabelParts(Fat, Saturates, Carbohydrate, Sugars), Fault);
    }
};

// Supplies a main that runs the slots without a GUI application; the .moc include adds the
// meta-object code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestNutrientEntry)
#include "test_nutrient_entry.moc"
