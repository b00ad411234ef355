// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How each language writes the figures and dates the window, the print and the tooltips show. The
// one place that decides them: a decimal comma in Russian and Lithuanian, a narrow no-break space
// between digit groups from five digits on, the per cent sign as the language sets it, Lithuanian
// dates year first. Files, edits and grid cells keep the plain form of model/number_text.h.

#include "model/number_text.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace Fodrina {

struct LanguageTexts;

// The language whose table Texts is (as TextsFor gives it); 0 for any other table.
int LanguageOfTexts(const LanguageTexts &Texts);

// The narrow no-break space (U+202F) groups digits: it keeps "12 345" on one line where a label
// wraps, which the thin space (U+2009) does not promise.
inline constexpr QChar DigitGroupSeparator = QChar(0x202F);

// The style of Language; the plain form for a value outside 1..3.
NumberStyle NumberStyleOf(int Language);

// Value rounded half to even to at most Decimals places: "81.6" (en), "81,6" (ru, lt), "12 345".
QString DisplayNumber(int Language, double Value, int Decimals);
// A number as FloatToText (or a cell) writes it, as Language shows it; other text unchanged.
QString DisplayFigure(int Language, QStringView PlainText);
// Value rounded to Decimals places, then the language's per cent sign: "56%" (en), "56 %" (ru, lt).
QString DisplayPercent(int Language, double Value, int Decimals = 0);

// The forms of a date: the long one with the weekday (the day control, dialogs), the long one
// without it (printed headings), a day in a line or a table ("17 Dec 2026", "2026-12-17"), a day on
// a chart's axis ("18 Dec", "12-18") and a month there ("Dec 2026", "2026-12").
enum class DateForm { LongWithWeekday, Long, Day, AxisDay, AxisMonth };

// The locale whose names of months and weekdays Language's dates use.
QLocale DateLocaleOf(int Language);
// The QLocale (QDateTime) format of Form in Language, for the chart axes that take a format.
QString DateFormatOf(int Language, DateForm Form);
QString DisplayDate(int Language, QDate Day, DateForm Form);

} // namespace Fodrina
