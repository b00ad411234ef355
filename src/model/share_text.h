// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of a table as text for other programs: tab-separated for the clipboard, CSV for a file.
// Pure text building; writing a file is the storage layer's.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Fodrina {

// A cell that a spreadsheet would run as a formula ("=", "+", "-", "@", a tab or a carriage return
// first) gets a leading apostrophe, which spreadsheets show as plain text. A plain number ("-5",
// "4.8", "-1.5E-6") stays as it is, so that it still counts as a number there.
QString GuardedAgainstFormula(const QString &Text);

// A figure as the program counts it in its sums, for the number columns of what leaves the program:
// an empty (or blank) cell stays empty (not known), any other is the number it reads as, 0 for text
// that is no number ("=1+1" gives "0", "+4" gives "4").
QString SharedFigure(QStringView Cell);

// One field of a CSV line (RFC 4180): in double quotes, inner quotes doubled, when it holds the
// delimiter, a quote, a line feed or a carriage return, or begins or ends with a blank; as it is otherwise.
QString CsvField(const QString &Text, QChar Delimiter = u',');

// Every row as a CSV line ended by CRLF, the fields parted by Delimiter, every field guarded against
// formulas.
QString CsvText(const QList<QStringList> &Rows, QChar Delimiter = u',');

// The rows with a decimal comma in every number the program wrote with a point ("-1.5" gives
// "-1,5"), for a reader whose spreadsheet reads the comma; every other cell stays as it is.
QList<QStringList> WithDecimalComma(QList<QStringList> Rows);

// Every row as a line of tab-separated fields ended by LF, as spreadsheets take a paste. A tab or a
// line break inside a field would start a new cell or row: it becomes a blank. Every field is
// guarded against formulas as in CsvText.
QString TabSeparatedText(const QList<QStringList> &Rows);

} // namespace Fodrina
