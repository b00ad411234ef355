// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Fodrina;

namespace {

// The largest finite double, used both as a value to write and as the value the texts must read
// back to.
constexpr double Largest = std::numeric_limits<double>::max();

// Plain digits, or one digit, an optional fraction and an exponent; never a trailing zero in a
// fraction, never a "+" or a leading zero in the exponent, never a group separator.
const QRegularExpression GeneralFormat(QStringLiteral("^-?(?:(?:0|[1-9]\\d*)(?:\\.\\d*[1-9])?"
                                                      "|[1-9](?:\\.\\d*[1-9])?E-?[1-9]\\d*)$"));

// Counts the significant digits before the 'E'. It drops the sign and the point, then the leading
// and trailing zeros. "0.0000123" leaves "123" (3 digits), and "1.23456789012346E17" gives 15.
// Trailing zeros of a whole number are not counted, which is enough for the 15-digit check.
int SignificantDigitsOf(const QString &Text)
{
    QString Mantissa = Text.section(u'E', 0, 0);
    Mantissa.remove(u'-').remove(u'.');
    while (Mantissa.startsWith(u'0'))
        Mantissa.remove(0, 1);
    while (Mantissa.endsWith(u'0'))
        Mantissa.chop(1);
    return int(Mantissa.size());
}

// QCOMPARE on doubles is fuzzy; these checks need the exact bits.
QByteArray Mismatch(double Actual, double Expected)
{
    // 17 significant digits are always enough to tell two different doubles apart, so the message
    // shows where exact values differ.
    return QByteArray::number(Actual, 'g', 17) + " != " + QByteArray::number(Expected, 'g', 17);
}

// Reads 64 random bits as a double and retries on infinity or NaN, so every finite double,
// subnormals and −0 included, can be drawn, with every bit pattern equally likely.
double RandomFiniteDouble(QRandomGenerator &Random)
{
    for (;;) {
        const quint64 Bits = Random.generate64();
        double Value;
        // memcpy copies the bits without the undefined behaviour of reading them through a pointer
        // of another type.
        std::memcpy(&Value, &Bits, sizeof Value);
        if (std::isfinite(Value))
            return Value;
    }
}

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void floatToText_writesGeneralFormat_data();
    void floatToText_writesGeneralFormat();
    void floatToText_randomValues_keepFormatAndReadBack();
    void floatToText_fifteenDigitDecimals_roundTrip();
    void floatToText_extremes_readBack();
    void textToFloat_readsDecimalNumbers_data();
    void textToFloat_readsDecimalNumbers();
    void textToFloat_rejectsAnythingElse_data();
    void textToFloat_rejectsAnythingElse();
    void textToInt_readsSignAndDigitsOnly_data();
    void textToInt_readsSignAndDigitsOnly();
    void intToText_writesPlainDigits();
    void roundHalfEven_takesEvenNeighbourOfHalves_data();
    void roundHalfEven_takesEvenNeighbourOfHalves();
    void conversions_ignoreTheLocale();
};

void TestNumberText::floatToText_writesGeneralFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    // Negative zero is written without a sign.
    QTest::newRow("negativeZero") << -0.0 << QStringLiteral("0");
    QTest::newRow("whole") << 2000.0 << QStringLiteral("2000");
    QTest::newRow("negativeWhole") << -161.0 << QStringLiteral("-161");
    QTest::newRow("fraction") << 172.5 << QStringLiteral("172.5");
    // 0.1 + 0.2 is 0.30000000000000004, and at 15 digits it is "0.3".
    QTest::newRow("binaryFractionNoise") << 0.1 + 0.2 << QStringLiteral("0.3");
    QTest::newRow("fifteenDigitsRounded") << 2.0 / 3.0 << QStringLiteral("0.666666666666667");
    QTest::newRow("noGrouping") << 1234567.25 << QStringLiteral("1234567.25");
    QTest::newRow("smallestPlain") << 0.00001 << QStringLiteral("0.00001");
    QTest::newRow("smallPlainWithDigits") << 0.0000123 << QStringLiteral("0.0000123");
    // Plain form reaches down to 0.00001. 0.0000099 is below it and uses the exponent form
    // "9.9E-6".
    QTest::newRow("belowSmallestPlain") << 0.0000099 << QStringLiteral("9.9E-6");
    QTest::newRow("smallExponent") << 1.5e-6 << QStringLiteral("1.5E-6");
    QTest::newRow("negativeSmallExponent") << -1.5e-6 << QStringLiteral("-1.5E-6");
    // The double just below 0.00001 rounds at 15 digits to 1.00000000000000E-5, so the form is
    // chosen after rounding and the text is plain. The same holds at 1E15 two rows down.
    QTest::newRow("roundsUpToSmallestPlain") << std::nextafter(0.00001, 0.0) << QStringLiteral("0.00001");
    // Fifteen nines is the largest value written without an exponent.
    QTest::newRow("largestPlain") << 999999999999999.0 << QStringLiteral("999999999999999");
    QTest::newRow("roundsUpToExponent") << std::nextafter(1e15, 0.0) << QStringLiteral("1E15");
    QTest::newRow("exponentFifteen") << 1e15 << QStringLiteral("1E15");
    QTest::newRow("negativeLargeExponent") << -2.5e20 << QStringLiteral("-2.5E20");
    // 123456789012345678 keeps 15 digits: "1.23456789012346E17".
    QTest::newRow("largeExponentRounded") << 123456789012345678.0 << QStringLiteral("1.23456789012346E17");
    // The expected text is 1.79769313486231E308, below the nearest 15-digit value
    // 1.79769313486232E308, which lies beyond the largest double and would not read back.
    QTest::newRow("largestDouble") << Largest << QStringLiteral("1.79769313486231E308");
    QTest::newRow("smallestSubnormal") << std::numeric_limits<double>::denorm_min()
                                       << QStringLiteral("4.94065645841247E-324");
    // NaN and both infinities are written "0".
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("0");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QStringLiteral("0");
    QTest::newRow("negativeInfinity") << -std::numeric_limits<double>::infinity() << QStringLiteral("0");
}

void TestNumberText::floatToText_writesGeneralFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FloatToText(value), text);
}

// For 20000 random finite doubles, the text must match GeneralFormat, have at most 15 significant
// digits, and read back to the same double that Qt's own 15-digit rounding gives. The fixed seed
// makes each run draw the same values.
void TestNumberText::floatToText_randomValues_keepFormatAndReadBack()
{
    QRandomGenerator Random(20240611);
    for (int I = 0; I < 20000; ++I) {
        const double Value = RandomFiniteDouble(Random);
        const QString Text = FloatToText(Value);
        QVERIFY2(GeneralFormat.match(Text).hasMatch(), qPrintable(Text));
        QVERIFY2(SignificantDigitsOf(Text) <= 15, qPrintable(Text));
        // Qt's own 15-digit rounding is the independent witness of the digits.
        const double Expected = QString::number(Value, 'g', 15).toDouble();
        // The NaN default makes a refused text fail, since NaN equals no expected value.
        QVERIFY2(TextToFloat(Text, std::numeric_limits<double>::quiet_NaN()) == Expected, qPrintable(Text));
    }
}

// The text of a value at the edge of the double range must read back as a number, not as the
// caller's default: a meal total or an energy held at the largest double is shown and stored.
void TestNumberText::floatToText_extremes_readBack()
{
    for (const double Value : {Largest, -Largest, std::numeric_limits<double>::denorm_min(), 1.7976931348623e308}) {
        // The default 0 tells a refused text apart from a value read, which the check below
        // requires to be nonzero with the original sign.
        const double Back = TextToFloat(FloatToText(Value), 0);
        QVERIFY2(Back != 0 && std::signbit(Back) == std::signbit(Value), qPrintable(FloatToText(Value)));
        // The text for the largest double sits a little below it, so the value read back is
        // compared within a relative 1e-14 rather than exactly.
        QVERIFY(std::abs(Back - Value) <= std::abs(Value) * 1e-14);
    }
}

void TestNumberText::floatToText_fifteenDigitDecimals_roundTrip()
{
    QRandomGenerator Random(15);
    for (int I = 0; I < 20000; ++I) {
        // A 15-digit mantissa times 10 to an exponent from −321 to 279 keeps magnitudes between
        // 1e-307 and 1e294, all normal doubles. Any decimal of at most 15 significant digits
        // survives a trip through a double, so FloatToText must reproduce a text that reads back
        // to the same double.
        const quint64 Mantissa = Random.bounded(Q_UINT64_C(100000000000000), Q_UINT64_C(1000000000000000));
        const int Exponent = Random.bounded(-307, 294) - 14;
        const QString Decimal = (Random.bounded(2) ? QStringLiteral("-") : QString()) + QString::number(Mantissa) +
                                u'e' + QString::number(Exponent);
        const double Value = TextToFloat(Decimal, 0);
        // Nonzero shows that TextToFloat accepted the lowercase "e" form rather than returning the
        // default 0.
        QVERIFY2(Value != 0, qPrintable(Decimal));
        const QString Text = FloatToText(Value);
        QVERIFY2(TextToFloat(Text, 0) == Value, qPrintable(Decimal + QStringLiteral(" -> ") + Text));
    }
}

// Each row gives a text and the exact double it must read as; 42 is the default returned for a
// refused text.
void TestNumberText::textToFloat_readsDecimalNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << QStringLiteral("12") << 12.0;
    QTest::newRow("negativeFraction") << QStringLiteral("-1.5") << -1.5;
    QTest::newRow("plusSign") << QStringLiteral("+3") << 3.0;
    QTest::newRow("noIntegerDigits") << QStringLiteral(".5") << 0.5;
    QTest::newRow("noFractionDigits") << QStringLiteral("5.") << 5.0;
    QTest::newRow("leadingZeros") << QStringLiteral("007.50") << 7.5;
    QTest::newRow("exponent") << QStringLiteral("1e2") << 100.0;
    QTest::newRow("capitalNegativeExponent") << QStringLiteral("1E-2") << 0.01;
    QTest::newRow("signedExponent") << QStringLiteral("-1.5e+3") << -1500.0;
    QTest::newRow("ownExponentForm") << QStringLiteral("1.5E-6") << 1.5e-6;
    QTest::newRow("blanksAround") << QStringLiteral(" 7 ") << 7.0;
    // Tab, CR and LF around the number are trimmed, but a no-break space is not (see the rejecting
    // rows).
    QTest::newRow("controlCharactersAround") << QStringLiteral("\t7\r\n") << 7.0;
    // A zero mantissa reads as 0 whatever the exponent; it is not an overflow.
    QTest::newRow("zeroWithHugeExponent") << QStringLiteral("0e999") << 0.0;
    QTest::newRow("largestDouble") << QStringLiteral("1.7976931348623157e308") << Largest;
    QTest::newRow("subnormal") << QStringLiteral("5e-324") << std::numeric_limits<double>::denorm_min();
    // The 17-digit text of 0.1 + 0.2 must read back to exactly that double.
    QTest::newRow("correctlyRounded") << QStringLiteral("0.30000000000000004") << 0.1 + 0.2;
}

void TestNumberText::textToFloat_readsDecimalNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double Read = TextToFloat(text, 42);
    // The comparison is exact; Mismatch prints both values with 17 digits.
    QVERIFY2(Read == value, Mismatch(Read, value));
}

void TestNumberText::textToFloat_rejectsAnythingElse_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral(" ");
    QTest::newRow("comma") << QStringLiteral("1,5");
    QTest::newRow("doubleSign") << QStringLiteral("--1");
    QTest::newRow("twoPoints") << QStringLiteral("1.2.3");
    QTest::newRow("overflow") << QStringLiteral("1e999");
    QTest::newRow("negativeOverflow") << QStringLiteral("-1e999");
    // This text rounds beyond the largest double and is refused, like the other overflows.
    QTest::newRow("beyondLargestDouble") << QStringLiteral("1.7976931348623159e308");
    // An underflow to zero is refused, unlike "0e999", which is truly zero.
    QTest::newRow("underflow") << QStringLiteral("1e-999");
    QTest::newRow("nan") << QStringLiteral("nan");
    QTest::newRow("inf") << QStringLiteral("inf");
    QTest::newRow("negativeInf") << QStringLiteral("-inf");
    QTest::newRow("infinity") << QStringLiteral("Infinity");
    QTest::newRow("hex") << QStringLiteral("0x10");
    QTest::newRow("exponentWithoutDigits") << QStringLiteral("1e");
    QTest::newRow("exponentWithoutMantissa") << QStringLiteral("e5");
    QTest::newRow("signOnly") << QStringLiteral("+");
    QTest::newRow("pointOnly") << QStringLiteral(".");
    QTest::newRow("signAndPoint") << QStringLiteral("-.");
    QTest::newRow("blankInside") << QStringLiteral("1 2");
    QTest::newRow("blankAfterSign") << QStringLiteral("- 1");
    QTest::newRow("fractionalExponent") << QStringLiteral("1e2.5");
    QTest::newRow("unit") << QStringLiteral("1.5 kg");
    QTest::newRow("nonBreakingSpaceIsNoBlank") << QStringLiteral("\u00a07");
    QTest::newRow("arabicIndicDigit") << QStringLiteral("\u0667");
    QTest::newRow("fullwidthDigit") << QStringLiteral("\uff17");
}

void TestNumberText::textToFloat_rejectsAnythingElse()
{
    QFETCH(QString, text);
    // Two different defaults make sure a text that happens to read as 42 or as 1 still fails one
    // of the checks.
    QCOMPARE(TextToFloat(text, 42), 42.0);
    QCOMPARE(TextToFloat(text, 1), 1.0);
}

// TextToInt accepts only an optional sign and ASCII digits, with no blanks, point or exponent,
// within the qint32 range.
void TestNumberText::textToInt_readsSignAndDigitsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("value");

    // The default −7 is distinct from every value the accepted rows produce.
    const qint32 Default = -7;
    QTest::newRow("digits") << QStringLiteral("150") << 150;
    QTest::newRow("negative") << QStringLiteral("-5") << -5;
    QTest::newRow("plusSign") << QStringLiteral("+5") << 5;
    QTest::newRow("leadingZeros") << QStringLiteral("007") << 7;
    QTest::newRow("largest") << QStringLiteral("2147483647") << std::numeric_limits<qint32>::max();
    // −2147483648 is accepted even though its magnitude is one above the largest positive qint32.
    QTest::newRow("smallest") << QStringLiteral("-2147483648") << std::numeric_limits<qint32>::min();
    QTest::newRow("aboveLargest") << QStringLiteral("2147483648") << Default;
    QTest::newRow("belowSmallest") << QStringLiteral("-2147483649") << Default;
    // Twenty digits overflow 64 bits as well; the row requires the default rather than a wrapped
    // value.
    QTest::newRow("beyond64Bits") << QStringLiteral("99999999999999999999") << Default;
    QTest::newRow("empty") << QString() << Default;
    QTest::newRow("signOnly") << QStringLiteral("-") << Default;
    QTest::newRow("doubleSign") << QStringLiteral("--1") << Default;
    QTest::newRow("plusMinus") << QStringLiteral("+-1") << Default;
    QTest::newRow("leadingBlank") << QStringLiteral(" 7") << Default;
    QTest::newRow("trailingBlank") << QStringLiteral("7 ") << Default;
    QTest::newRow("point") << QStringLiteral("1.0") << Default;
    QTest::newRow("exponent") << QStringLiteral("1e2") << Default;
    QTest::newRow("hex") << QStringLiteral("0x10") << Default;
    QTest::newRow("arabicIndicDigit") << QStringLiteral("\u0667") << Default;
}

void TestNumberText::textToInt_readsSignAndDigitsOnly()
{
    QFETCH(QString, text);
    QFETCH(qint32, value);
    QCOMPARE(TextToInt(text, -7), value);
}

// IntToText takes the full qint64 range, including the minimum, whose magnitude has no positive
// counterpart.
void TestNumberText::intToText_writesPlainDigits()
{
    QCOMPARE(IntToText(0), QStringLiteral("0"));
    QCOMPARE(IntToText(-300), QStringLiteral("-300"));
    QCOMPARE(IntToText(std::numeric_limits<qint64>::max()), QStringLiteral("9223372036854775807"));
    QCOMPARE(IntToText(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
}

void TestNumberText::roundHalfEven_takesEvenNeighbourOfHalves_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    // Each half goes to its even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2, and negatives the same
    // way with their sign.
    QTest::newRow("zeroPointFive") << 0.5 << 0.0;
    QTest::newRow("onePointFive") << 1.5 << 2.0;
    QTest::newRow("twoPointFive") << 2.5 << 2.0;
    QTest::newRow("threePointFive") << 3.5 << 4.0;
    QTest::newRow("negativeTwoPointFive") << -2.5 << -2.0;
    QTest::newRow("negativeThreePointFive") << -3.5 << -4.0;
    QTest::newRow("basalRateUp") << 1567.5 << 1568.0;
    QTest::newRow("basalRateDown") << 1592.5 << 1592.0;
    // A value that is not a half rounds to the nearest integer: 2046.3875 gives 2046.
    QTest::newRow("notAHalf") << 2046.3875 << 2046.0;
    // Adding one half before flooring gets these two wrong.
    QTest::newRow("justBelowHalf") << 0.49999999999999994 << 0.0;
    // 0.49999999999999994 + 0.5 rounds to 1.0 in double, and 2^52 + 1 (4503599627370497) + 0.5
    // ties to 2^52 + 2. Both values must come back unchanged or become 0.
    QTest::newRow("oddBeyondFractions") << 4503599627370497.0 << 4503599627370497.0;
}

void TestNumberText::roundHalfEven_takesEvenNeighbourOfHalves()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QVERIFY2(RoundHalfEven(value) == rounded, Mismatch(RoundHalfEven(value), rounded));
    // The long double overload must give the same results at its wider precision.
    const long double Extended = RoundHalfEven((long double)value);
    QVERIFY2(Extended == rounded, Mismatch(double(Extended), rounded));
}

// Switches both the Qt default locale and the C numeric locale to German, runs the conversions,
// and restores both before any QCOMPARE. A failing QCOMPARE returns from the function, so
// comparing earlier could leave the locale changed for later tests.
void TestNumberText::conversions_ignoreTheLocale()
{
    const QLocale Before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Not every system has this locale; when it is there it must not matter either.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    const QString Written = FloatToText(1234567.25);
    const double Read = TextToFloat(QStringLiteral("1234.5"), 0);
    // German uses a decimal comma, so the text is refused and the default 0 is returned, showing
    // the locale is not consulted.
    const double ReadComma = TextToFloat(QStringLiteral("1234,5"), 0);
    const QString WrittenInt = IntToText(1234567);

    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(Before);

    QCOMPARE(Written, QStringLiteral("1234567.25"));
    QCOMPARE(Read, 1234.5);
    QCOMPARE(ReadComma, 0.0);
    QCOMPARE(WrittenInt, QStringLiteral("1234567"));
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
