// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of a table as text for other programs: tab-separated for the clipboard, CSV for a file.
// Pure text building; writing a file is the storage layer's.

#include <QList>
#include <QString>
#include <QStringList>

namespace Fodrina {

// A name that a spreadsheet would run as a formula ("=", "+", "-", "@", a tab or a carriage return
// first) gets a leading apostrophe, which spreadsheets show as plain text. Numbers are never guarded:
// the caller passes them through as they are.
QString GuardedAgainstFormula(const QString &Text);

// One field of a CSV line (RFC 4180): in double quotes, inner quotes doubled, when it holds a
// comma, a quote, a line feed or a carriage return, or begins or ends with a blank; as it is otherwise.
QString CsvField(const QString &Text);

// Every row as a CSV line ended by CRLF. Fields of the columns in TextColumns are guarded against
// formulas; the others (numbers) are written as they are.
QString CsvText(const QList<QStringList> &Rows, const QList<int> &TextColumns);

// Every row as a line of tab-separated fields ended by LF, as spreadsheets take a paste. A tab or a
// line break inside a field would start a new cell or row: it becomes a blank. Text columns are
// guarded against formulas as in CsvText.
QString TabSeparatedText(const QList<QStringList> &Rows, const QList<int> &TextColumns);

} // namespace Fodrina
