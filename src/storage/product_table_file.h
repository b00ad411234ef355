// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product table files: one product per line, "name;kcal;protein;fat;carbohydrate;", followed by
// "measure;grams;" for a product with a household measure, and by "other names;" for one that the
// search should also find by other names ("селёдка, сельдь"; a product without a measure has two
// empty measure fields before them), and by the known nutrients beyond the macros per 100 g
// ("Fiber_TD=2.4 Calcium=6", see model/nutrients.h) after the other names, empty or not.

#include "model/columns.h"
#include "model/table_row.h"
#include "storage/text_file.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace Fodrina {

// Fields a line may carry: the five, then a household measure's name and its grams, then the other
// names, then the nutrients. Older versions ignore them; a line without them is written as five fields.
inline constexpr int ProductMaxFieldCount = 9;

// Sorts whole lines without regard to letter case, with the collation of Locale. Equal lines keep
// their order, so loading and saving give the same order on every run.
void SortTableLines(QStringList &Lines, const QLocale &Locale);

// One line of a table file as a row of ProductCellCount cells, and the line a row is written as: the
// five fields, then the measure's two where either holds text or the product has other names, then
// the other names only where it has them. The measure's two are kept as read, usable or not
// (model/measures.h tells a usable measure). Every table line is read and written by these two.
TableRow ProductRowFromLine(QStringView Line);
QString ProductLine(const TableRow &Row);

// Reads, sorts and splits the file into rows of ProductCellCount cells: the five fields, the shown
// cells worked out later (empty), the other names, and the measure's name and grams as the file has
// them (empty without one). Text that is
// not UTF-8 is read in CodePage (that of the table's language). Stamp, when given, gets the stamp of
// the bytes read. Throws FileError, also for a file that is not a regular file or holds NUL
// characters. The caller tests for a missing file beforehand.
std::vector<TableRow> ReadProductTable(const QString &FileName, const QLocale &Locale,
                                       LegacyCodePage CodePage = LegacyCodePage::Windows1252,
                                       FileStamp *Stamp = nullptr);

// Sorts Lines (each already "a;b;c;d;e;") and writes them atomically. Throws FileError.
void WriteProductTable(const QString &FileName, QStringList Lines, const QLocale &Locale);

} // namespace Fodrina
