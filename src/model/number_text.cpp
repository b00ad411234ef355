// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <algorithm>
#include <limits>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

namespace Fodrina {

namespace {

// A double keeps any 15-digit decimal exactly through a text round trip, so FloatToText rounds to
// this many significant digits and no more.
constexpr int SignificantDigits = 15;

// Exponent notation below 1E-5 and from 1E15 on; in between plain digits.
constexpr int SmallestPlainExponent = -5;
// With 15 digits, exponent 14 is the last whose plain form needs no padding beyond the digits
// kept: 1E14 writes as "100000000000000", while 1E15 takes exponent notation.
constexpr int LargestPlainExponent = SignificantDigits - 1;

bool IsAsciiDigit(QChar Char)
{
    return Char.unicode() >= u'0' && Char.unicode() <= u'9';
}

// Blanks and control characters, as the edits and files may carry them around a number.
bool IsBlank(QChar Char)
{
    // Everything from U+0000 to the space counts as blank; other Unicode spaces such as U+00A0 do
    // not.
    return Char.unicode() <= u' ';
}

QStringView TrimBlanks(QStringView Text)
{
    qsizetype First = 0;
    qsizetype Last = Text.size();
    while (First < Last && IsBlank(Text[First]))
        ++First;
    while (Last > First && IsBlank(Text[Last - 1]))
        --Last;
    // The result is a view into Text, so it lives only as long as that text; an all-blank text
    // gives an empty view.
    return Text.mid(First, Last - First);
}

// Returns the first position at or after Pos that is not an ASCII digit, or the size when digits
// run to the end.
qsizetype SkipDigits(QStringView Text, qsizetype Pos)
{
    while (Pos < Text.size() && IsAsciiDigit(Text[Pos]))
        ++Pos;
    return Pos;
}

// sign? (digits ('.' digits?)? | '.' digits) (('e' | 'E') sign? digits)?
bool IsDecimalNumber(QStringView Text)
{
    qsizetype Pos = 0;
    if (Pos < Text.size() && (Text[Pos] == u'+' || Text[Pos] == u'-'))
        ++Pos;
    const qsizetype IntegerStart = Pos;
    Pos = SkipDigits(Text, Pos);
    qsizetype MantissaDigits = Pos - IntegerStart;
    if (Pos < Text.size() && Text[Pos] == u'.') {
        const qsizetype FractionStart = ++Pos;
        Pos = SkipDigits(Text, Pos);
        MantissaDigits += Pos - FractionStart;
    }
    // MantissaDigits counts digits on both sides of the point, so "." and "-" alone are refused
    // while ".5" and "5." pass.
    if (MantissaDigits == 0)
        return false;
    if (Pos < Text.size() && (Text[Pos] == u'e' || Text[Pos] == u'E')) {
        ++Pos;
        if (Pos < Text.size() && (Text[Pos] == u'+' || Text[Pos] == u'-'))
            ++Pos;
        const qsizetype ExponentStart = Pos;
        Pos = SkipDigits(Text, Pos);
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (Pos == ExponentStart)
            return false;
    }
    // Any character left over, as in "1.2.3" or "12abc", leaves Pos short of the end.
    return Pos == Text.size();
}

// Only called on text that passed IsDecimalNumber or the integer check, so it is plain ASCII.
std::string ToAsciiWithoutPlus(QStringView Text)
{
    // std::from_chars takes a leading minus but not a plus, so the plus is dropped here.
    if (!Text.isEmpty() && Text.front() == u'+')
        Text = Text.mid(1);
    std::string Result;
    Result.reserve(size_t(Text.size()));
    for (QChar Char : Text)
        Result.push_back(char(Char.unicode()));
    return Result;
}

} // namespace

QString FloatToText(double Value)
{
    if (!std::isfinite(Value) || Value == 0)
        return QStringLiteral("0"); // also turns -0 into "0"
    // Fifteen digits round the largest doubles up past the largest double, and such a text would
    // not read back; the greatest 15-digit number below it does.
    constexpr double LargestFifteenDigits = 1.79769313486231e308;
    Value = std::clamp(Value, -LargestFifteenDigits, LargestFifteenDigits);

    // Rounding to 15 digits first decides the exponent: 999999999999999.9 becomes 1E15.
    char Buffer[40];
    // Scientific form with precision 14 gives one digit before the point and 14 after, 15
    // significant in all: 172.5 becomes "1.72500000000000e+02".
    const auto Converted =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view Scientific(Buffer, size_t(Converted.ptr - Buffer));

    const size_t ExponentMark = Scientific.find('e');
    int Exponent = 0;
    // to_chars always writes a sign after the 'e'; the '+' is skipped because from_chars refuses
    // it, while a '-' stays and is read with the digits. For "e+02", Exponent is 2.
    std::from_chars(Scientific.data() + ExponentMark + (Scientific[ExponentMark + 1] == '+' ? 2 : 1),
                    Scientific.data() + Scientific.size(), Exponent);

    const bool Negative = Scientific.front() == '-';
    std::string Digits;
    // Keeping only the digits drops the sign and the point; trailing zeros then go, so
    // "1.72500000000000" leaves "1725". At least one digit always stays.
    for (char Char : Scientific.substr(0, ExponentMark))
        if (Char >= '0' && Char <= '9')
            Digits.push_back(Char);
    while (Digits.size() > 1 && Digits.back() == '0')
        Digits.pop_back();

    std::string Text = Negative ? "-" : "";
    // Exponents outside -5..14 take the E form: 1.5e-6 has exponent -6 and writes "1.5E-6"; 1e15
    // has the single digit "1" and writes "1E15" with no point.
    if (Exponent < SmallestPlainExponent || Exponent > LargestPlainExponent) {
        Text += Digits.front();
        if (Digits.size() > 1)
            Text += '.' + Digits.substr(1);
        Text += 'E' + std::to_string(Exponent);
    } else if (Exponent < 0) {
        // A negative exponent needs -Exponent-1 zeros after "0.": 0.0123 has exponent -2 and
        // digits "123", giving "0.0123".
        Text += "0." + std::string(size_t(-Exponent - 1), '0') + Digits;
    } else {
        const size_t IntegerDigits = size_t(Exponent) + 1;
        // Exponent+1 digits go before the point, padded with zeros when fewer remain: 2000 has
        // digits "2" and exponent 3, giving "2" plus "000".
        if (Digits.size() <= IntegerDigits) {
            Text += Digits + std::string(IntegerDigits - Digits.size(), '0');
        } else {
            // 172.5 has digits "1725" and exponent 2, split after three digits into "172.5".
            Text += Digits.substr(0, IntegerDigits) + '.' + Digits.substr(IntegerDigits);
        }
    }
    // Every character built is ASCII, so reading it as Latin-1 is exact.
    return QString::fromLatin1(Text.data(), qsizetype(Text.size()));
}

QString IntToText(qint64 Value)
{
    return QString::number(Value); // QString::number never applies the locale
}

double TextToFloat(QStringView Text, double Default)
{
    // Blanks around the number are trimmed here; TextToInt trims none.
    const QStringView Trimmed = TrimBlanks(Text);
    if (!IsDecimalNumber(Trimmed))
        return Default;
    const std::string Ascii = ToAsciiWithoutPlus(Trimmed);
    double Value = 0;
    const auto Parsed = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Value);
    // Text beyond a double's range, such as "1e400", makes from_chars report an error and so gives
    // Default.
    if (Parsed.ec != std::errc() || Parsed.ptr != Ascii.data() + Ascii.size() || !std::isfinite(Value))
        return Default;
    return Value;
}

qint32 TextToInt(QStringView Text, qint32 Default)
{
    QStringView Digits = Text;
    // The sign is set aside before the digit check, so "", "+" and "-" are refused and "+-1" fails
    // the digit loop.
    if (!Digits.isEmpty() && (Digits.front() == u'+' || Digits.front() == u'-'))
        Digits = Digits.mid(1);
    if (Digits.isEmpty())
        return Default;
    for (QChar Char : Digits)
        if (!IsAsciiDigit(Char))
            return Default;
    const std::string Ascii = ToAsciiWithoutPlus(Text);
    qint32 Value = 0;
    // from_chars into a qint32 reports overflow, so "2147483648" gives Default while "-2147483648"
    // reads.
    const auto Parsed = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Value);
    if (Parsed.ec != std::errc() || Parsed.ptr != Ascii.data() + Ascii.size())
        return Default;
    return Value;
}

QString StyledNumberText(QStringView PlainText, const NumberStyle &Style)
{
    if (!IsDecimalNumber(PlainText))
        return PlainText.toString();
    // The sign is copied ahead of the integer digits, so grouping counts digits only.
    qsizetype Pos = PlainText.front() == u'-' || PlainText.front() == u'+' ? 1 : 0;
    const qsizetype IntegerStart = Pos;
    Pos = SkipDigits(PlainText, Pos);
    const qsizetype IntegerDigits = Pos - IntegerStart;
    QString Text = PlainText.first(IntegerStart).toString();
    constexpr qsizetype FewestGroupedDigits = 5;
    const bool Grouped = !Style.GroupSeparator.isEmpty() && IntegerDigits >= FewestGroupedDigits;
    for (qsizetype I = 0; I < IntegerDigits; ++I) {
        // A separator goes before each digit that leaves a multiple of three digits to its right:
        // with a space separator, 1234567 gives "1 234 567" and 12345 gives "12 345", while 1234
        // has fewer than five digits and stays "1234".
        if (Grouped && I > 0 && (IntegerDigits - I) % 3 == 0)
            Text += Style.GroupSeparator;
        Text += PlainText[IntegerStart + I];
    }
    // The fraction and any exponent are copied with only the point swapped for DecimalMark:
    // "1.5E-6" becomes "1,5E-6".
    for (const QChar Char : PlainText.sliced(Pos))
        Text += Char == u'.' ? Style.DecimalMark : Char;
    return Text;
}

QString StyledNumber(double Value, int Decimals, const NumberStyle &Style)
{
    // Decimals is clamped to 0..9. For 0.125 with 2 decimals, 12.5 rounds half to even to 12,
    // which gives "0.12".
    const double Scale = std::pow(10.0, std::clamp(Decimals, 0, 9));
    // If Value times Scale overflows to infinity, HoldFinite turns the result into the largest
    // double, which FloatToText then writes as a number.
    const double Rounded = HoldFinite(RoundHalfEven(Value * Scale) / Scale);
    return StyledNumberText(FloatToText(Rounded), Style);
}

double RoundHalfEven(double Value)
{
    // The default rounding mode rounds halves to even; nearbyint raises no inexact flag.
    return std::nearbyint(Value);
}

long double RoundHalfEven(long double Value)
{
    return std::nearbyint(Value);
}

double Floor(double Value)
{
    return std::floor(Value);
}

double HoldFinite(double Value)
{
    if (std::isnan(Value))
        return 0;
    // NaN becomes 0, and an infinity becomes the largest double of its sign through copysign.
    return std::isfinite(Value) ? Value : std::copysign(std::numeric_limits<double>::max(), Value);
}

double HoldFinite(long double Value)
{
    constexpr long double Largest = std::numeric_limits<double>::max();
    if (std::isnan(Value))
        return 0;
    // Clamping in long double before the cast keeps the value within a double's range, so
    // infinities and larger long doubles land on the largest double of their sign.
    return double(std::clamp(Value, -Largest, Largest));
}

} // namespace Fodrina
