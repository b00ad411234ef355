// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader on any bytes: no crash, no hang, no read out of bounds; no field longer and no row
// wider than the limits; rows begin on rising lines; and the rows, written again with every field
// quoted, read back as the same rows. The history import on the same table: every row it makes is
// a diary line that reads back as itself (no ";" or line break inside a cell), every weigh-in one the
// log takes, and every skipped row names a line of the file.
//
// Input: the bytes of a file.

#include "fuzz_input.h"
#include "model/columns.h"
#include "storage/csv_reader.h"
#include "storage/history_import.h"
#include "storage/meal_list_file.h"
#include "storage/weight_log.h"

#include <cstdint>

using namespace Fodrina;
using namespace FodrinaFuzz;

namespace {

QString Quoted(const QStringList &Row, QChar Delimiter)
{
    QString Line;
    for (qsizetype i = 0; i < Row.size(); ++i) {
        if (i > 0)
            Line += Delimiter;
        Line += u'"' + QString(Row[i]).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return Line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    const CsvTable Table = CsvTableOfBytes(Bytes);
    Require(Table.Rows.size() == Table.Lines.size(), "every row knows its line");
    Require(Table.Rows.size() <= Size, "no more rows than bytes");
    int Previous = 0;
    QString Again;
    for (std::size_t i = 0; i < Table.Rows.size(); ++i) {
        const QStringList &Row = Table.Rows[i];
        Require(Table.Lines[i] > Previous, "rows begin on rising lines", Escaped(Bytes));
        Previous = Table.Lines[i];
        Require(!Row.isEmpty() && Row.size() <= MaxCsvFields, "a row has 1 to MaxCsvFields fields");
        for (const QString &Field : Row) {
            Require(Field.size() <= MaxCsvFieldLength, "no field beyond MaxCsvFieldLength");
            Require(!Field.contains(u'\r'), "line ends inside a field read as line feeds", Escaped(Bytes));
        }
        Again += Quoted(Row, Table.Delimiter) + u'\n';
    }
    const CsvTable Read = ParseCsv(Again, Table.Delimiter);
    Require(Read.Rows == Table.Rows, "rows written with quotes read back the same", Escaped(Bytes));

    const DateOrderQuestion Question = DateOrderOfHistory(Table);
    const HistoryFile File = ReadHistory(Table, Question.Order, QStringLiteral(" (imported)"));
    for (const auto &[Day, Rows] : File.Days) {
        Require(Day.isValid() && Rows.Rows.size() == Rows.Nutrients.size(), "a day of rows and their nutrients");
        for (std::size_t i = 0; i < Rows.Rows.size(); ++i) {
            const QString Line = DiaryRowLine(Rows.Rows[i], Rows.Nutrients[i]);
            Require(!Line.contains(u'\n') && !Line.contains(u'\r'), "a diary row is one line", Escaped(Bytes));
            Require(MealLine(MealRowFromLine(Line)) == Line, "a diary row reads back as itself", Line);
        }
    }
    for (const WeighIn &W : File.WeighIns)
        Require(WeighInAllowed(W.Kg) && WeighInOfLine(WeighInLine(W)).has_value(), "a weigh-in the log takes");
    for (const SkippedRow &Row : File.Skipped)
        Require(Row.Line >= 2 && Row.Line <= Previous, "a skipped row names a line of the file");
    return 0;
}
