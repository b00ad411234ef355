// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of tables other programs export, as people and spreadsheets write them: numbers with
// thousands separators or a decimal comma, amounts with their unit ("150.00 g", "0.50 cup - 40g"),
// and dates in the three orders in use.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace Fodrina {

// A number: blanks and no-break spaces between digits are thousands separators; of "," and "." the
// last one is the decimal separator when both appear, and a lone "," is one when DecimalComma (a
// table split at ";") or when it is not followed by groups of exactly three digits ("1,000" is a
// thousand in a table split at ","; "0,5" is a half everywhere). Nothing for empty text or
// anything else that is not a whole number.
std::optional<double> ImportedNumber(QStringView Text, bool DecimalComma);

// The grams an amount stands for: the mass after the last " - " when there is one ("0.50 cup -
// 40g"), else every mass in the text added ("1 kg 250 g"). Grams, kilograms, ounces, pounds, and
// millilitres taken as grams; Russian and Lithuanian units too. Nothing when no mass is written
// ("1.00 serving").
std::optional<double> GramsOfAmount(QStringView Amount);

// How the days of dates written with "/" are ordered: "05/01/2024" is 5 January (DayFirst) or
// 1 May (MonthFirst).
enum class SlashDateOrder { Unknown, DayFirst, MonthFirst };

// The order that every "/" date of Texts allows: one with a first number above 12 makes it
// DayFirst, one with a second above 12 MonthFirst; Unknown when neither (or both) is seen.
SlashDateOrder SlashDateOrderOf(const QStringList &Texts);
// A "/" date whose order the texts leave open (the first such text), else empty.
QString AmbiguousSlashDate(const QStringList &Texts, SlashDateOrder Order);

// A date: "2024-01-05" (and "2024/01/05", "2024.01.05"), "5.1.2024" (day first), "1/5/2024" as
// Order says (Unknown reads it month first), each with an optional time after a blank or a "T";
// two-digit years are 2000 to 2069 or 1970 to 1999. An invalid date for anything else.
QDate ImportedDate(QStringView Text, SlashDateOrder Order);

} // namespace Fodrina
