#pragma once
// The product table files: one product per line, "name;kcal;protein;fat;carbohydrate;".

#include "model/columns.h"
#include "model/table_row.h"
#include "storage/text_file.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace Fodrina {

// Fields a line may carry: the five, then a household measure's name and its grams. Older
// versions ignore the two; a line without them is written as five fields.
inline constexpr int ProductMaxFieldCount = 7;

// Sorts whole lines without regard to letter case, with the collation of Locale. Equal lines keep
// their order, so loading and saving give the same order on every run.
void SortTableLines(QStringList &Lines, const QLocale &Locale);

// Reads, sorts and splits the file into rows of ColumnCount cells: up to FieldCount fields of each
// line, then empty cells. Text that is not UTF-8 is read in CodePage (that of the table's
// language). Stamp, when given, gets the stamp of the bytes read. Throws FileError, also for a
// file that is not a regular file or holds NUL characters. The caller tests for a missing file
// beforehand.
std::vector<TableRow> ReadProductTable(const QString &FileName, const QLocale &Locale,
                                       LegacyCodePage CodePage = LegacyCodePage::Windows1252,
                                       FileStamp *Stamp = nullptr, int FieldCount = ProductFieldCount,
                                       int ColumnCount = ProductColumnCount);

// Sorts Lines (each already "a;b;c;d;e;") and writes them atomically. Throws FileError.
void WriteProductTable(const QString &FileName, QStringList Lines, const QLocale &Locale);

} // namespace Fodrina
