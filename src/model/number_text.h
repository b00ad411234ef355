// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between numbers and the texts that edits, grid cells and files hold. The system
// locale plays no part anywhere: a point is the decimal separator and digits are never grouped.

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Fodrina {

// General format with up to 15 significant digits: "2000", "-161", "172.5", "0.00001", "1.5E-6",
// "1E15". Trailing zeros and a bare trailing point are dropped. Exponent notation only for
// magnitudes below 0.00001 or of 1E15 and above. A NaN or an infinity gives "0": no text the user
// sees may read "nan" or "inf", and every caller guards the arithmetic that could produce one.
QString FloatToText(double Value);

// Plain decimal digits with a leading "-" when negative.
QString IntToText(qint64 Value);

// Blanks around the text are ignored; an optional sign, digits with an optional point and an
// optional exponent are accepted ("12", "-1.5", ".5", "5.", "1e2"). Anything else (empty text, a
// comma, "--1", "1.2.3", "nan", "inf", a value outside the range of a double) gives Default.
double TextToFloat(QStringView Text, double Default);

// An optional sign and digits only, within the range of a 32-bit signed integer; anything else
// (blanks included) gives Default.
qint32 TextToInt(QStringView Text, qint32 Default = 0);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); stays a double.
double RoundHalfEven(double Value);
long double RoundHalfEven(long double Value);

// Towards minus infinity; stays a double.
double Floor(double Value);

// A figure that overflowed (pasted cells such as 1e308 in a sum) is held at the largest finite
// value of its sign; a NaN gives 0. The long double form also makes the narrowing to a double safe,
// which is undefined for a value beyond its range.
double HoldFinite(double Value);
double HoldFinite(long double Value);

// How the window, the print and the tooltips write a figure. The default is the form above (a point,
// no grouping); a language may ask for a decimal comma and a separator between groups of three
// digits, which goes in only from five digits on ("12 345", never "1 234").
struct NumberStyle
{
    QChar DecimalMark = u'.';
    QString GroupSeparator; // empty: no grouping
};

// PlainText written in Style: a number as FloatToText writes it ("-12345.5", "1.5E-6") gets the
// style's decimal mark and grouping; any other text comes back unchanged.
QString StyledNumberText(QStringView PlainText, const NumberStyle &Style);

// Value rounded half to even to at most Decimals places (trailing zeros dropped, as FloatToText
// drops them), written in Style: 81.55 with 1 gives "81.6" or "81,6".
QString StyledNumber(double Value, int Decimals, const NumberStyle &Style);

} // namespace Fodrina
