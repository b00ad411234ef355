// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables written for spreadsheet programs: CSV files (RFC 4180) in UTF-8 with a byte order mark, so
// that Cyrillic and Lithuanian letters open right, with the delimiter and decimal separator that a
// spreadsheet of the reader's language opens in columns by a double click.

#include "model/number_text.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace Fodrina {

// The name as chosen when it ends in ".csv" (any case), else with ".csv" appended: "diet 1.5kg"
// becomes "diet 1.5kg.csv", so the name typed stays whole and spreadsheet programs know the file.
QString CsvFileName(const QString &ChosenName);

// "," and points, or ";" and decimal commas: the header row is written with the same delimiter, so a
// reader (ours included) tells which from it.
struct CsvStyle
{
    QChar Delimiter = u',';
    bool DecimalComma = false;
};

// A language that writes the decimal comma reads CSV with ";" between fields (Russian and
// Lithuanian spreadsheets); any other with "," and points.
CsvStyle CsvStyleFor(const NumberStyle &Numbers);

// The byte order mark and the rows as CSV lines in Style, every field guarded against formulas.
QByteArray CsvFileBytes(const QList<QStringList> &Rows, CsvStyle Style = {});

// Writes the rows atomically. Throws FileError.
void WriteCsvFile(const QString &FileName, const QList<QStringList> &Rows, CsvStyle Style = {});

} // namespace Fodrina
