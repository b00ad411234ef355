// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diary leaving the program for a spreadsheet: one row per portion, or one row of totals per
// day, and the weigh-ins; CSV in UTF-8 with a byte order mark, with the delimiter and decimal
// separator a spreadsheet of the reader's language opens in columns by a double click (English
// "," and points; Russian and Lithuanian ";" and decimal commas). Dates are written as 2024-03-01,
// which every spreadsheet reads as a date. The per-portion table reads back through the history
// import as the same rows.

#include "model/progress.h"
#include "model/table_row.h"
#include "storage/csv_file.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace Fodrina {

// The column titles in the reader's language.
struct DiaryExportTitles
{
    QString Date, Name, Amount, Grams, EnergyPer100g, Kcal, Protein, Fat, Carbohydrate, Portions, Weight;
};

struct ExportDay
{
    QDate Day;
    std::vector<TableRow> Rows; // in the meal list form
};

// Date, name, amount, grams, kcal per 100 g, kcal, protein, fat, carbohydrate and every nutrient
// that some row knows ("Fiber_TD (g)"); blank rows are left out.
QList<QStringList> DiaryPortionTable(const std::vector<ExportDay> &Days, const DiaryExportTitles &Titles,
                                     CsvStyle Style);
// Per day with a list: date, portions, grams, kcal, protein, fat, carbohydrate (of the rows that
// know them) and the nutrients.
QList<QStringList> DiaryTotalTable(const std::vector<ExportDay> &Days, const DiaryExportTitles &Titles, CsvStyle Style);
QList<QStringList> WeighInTable(const std::vector<WeighIn> &WeighIns, const DiaryExportTitles &Titles, CsvStyle Style);

// The byte order mark and the rows, CRLF after each; a field is quoted when it holds the
// delimiter, a quote or a line break, or begins or ends with a blank.
QByteArray CsvBytes(const QList<QStringList> &Rows, QChar Delimiter);

} // namespace Fodrina
