// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables written for spreadsheet programs: CSV files (RFC 4180) in UTF-8 with a byte order mark, so
// that Cyrillic and Lithuanian letters open right, and a point as decimal separator.

#include <QList>
#include <QString>
#include <QStringList>

namespace Fodrina {

// The name as chosen when it ends in ".csv" (any case), else with ".csv" appended: "diet 1.5kg"
// becomes "diet 1.5kg.csv", so the name typed stays whole and spreadsheet programs know the file.
QString CsvFileName(const QString &ChosenName);

// The byte order mark and the rows as CSV lines, every field guarded against formulas.
QByteArray CsvFileBytes(const QList<QStringList> &Rows);

// Writes the rows atomically. Throws FileError.
void WriteCsvFile(const QString &FileName, const QList<QStringList> &Rows);

} // namespace Fodrina
