// SPDX-License-Identifier: GPL-3.0-or-later
// The product table and meal list readers on any bytes: no crash, no hang, no read out of bounds;
// every line becomes one row of the table's width whose cells hold no separator; a product line of
// five fields and a measure's two, usable or not, is written back as it was; and a table written and
// read again is written again byte for byte.
//
// Input: the bytes of a file. Its size picks the language whose collation sorts the products.

#include "fuzz_input.h"
#include "model/table_row.h"
#include "storage/meal_list_file.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace Fodrina;
using namespace FodrinaFuzz;

namespace {

QString WorkFolder;

QString FileName(const char *Name)
{
    return WorkFolder + QString::fromLatin1(Name);
}

QStringList CellsOf(const TableRow &Row)
{
    QStringList Cells;
    for (int i = 0; i < Row.ColumnCount(); ++i)
        Cells.append(Row.Cell(i));
    return Cells;
}

void CheckRows(const std::vector<TableRow> &Rows, qsizetype LineCount, int Columns, int Fields, const char *What)
{
    Require(qsizetype(Rows.size()) == LineCount, "one row per line", QString::fromLatin1(What));
    for (const TableRow &Row : Rows) {
        Require(Row.ColumnCount() == Columns, "every row has the table's width", QString::fromLatin1(What));
        const QStringList Cells = CellsOf(Row);
        for (const QString &Cell : Cells)
            Require(!Cell.contains(u';') && !Cell.contains(u'\n') && !Cell.contains(u'\r'),
                    "no cell holds a separator or a line end", Escaped(Cell));
        // A product keeps its measure in the cells after the shown ones; of the shown ones after the
        // five fields, only the other names come from the file.
        const bool Product = Columns == ProductCellCount;
        for (int i = Fields; i < (Product ? int(ProductColumn::OtherNames) : Columns); ++i)
            Require(Cells[i].isEmpty(), "the columns after the stored fields are empty", Escaped(Cells[i]));
        // The line written for the row splits into the same cells.
        const QString Line = Product ? ProductLine(Row) : Row.Line(Fields);
        const TableRow Again = Product ? ProductRowFromLine(Line) : TableRow::FromLine(Line, Fields, Columns);
        Require(CellsOf(Again) == Cells, "a row's line splits into its cells", Escaped(Line));
    }
}

QStringList LinesOf(const std::vector<TableRow> &Rows)
{
    // The fields a file holds: a product row has computed columns beyond them, and its measure.
    QStringList Lines;
    for (const TableRow &Row : Rows)
        Lines.append(Row.ColumnCount() == ProductCellCount ? ProductLine(Row) : Row.Line(Row.ColumnCount()));
    return Lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // QSaveFile syncs the file at every commit; in memory that costs nothing.
    const QString Folder =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString Base = Folder + QStringLiteral("/fodrina-fuzz-XXXXXX");
    QByteArray Template = Base.toLocal8Bit();
    if (!mkdtemp(Template.data()))
        std::abort();
    WorkFolder = QString::fromLocal8Bit(Template) + u'/';
    std::atexit([] { QDir(WorkFolder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    static const QLocale Locales[] = {QLocale(QLocale::English), QLocale(QLocale::Russian),
                                      QLocale(QLocale::Lithuanian)};
    const QLocale &Locale = Locales[Size % 3];
    const LegacyCodePage CodePage = LegacyCodePageOf(int(Size % 3) + 1);
    const QString Input = FileName("input.txt");
    WriteFileAtomically(Input, Bytes);
    const QString Decoded = DecodeText(Bytes, CodePage).Text;
    const qsizetype LineCount = SplitLines(Decoded).size();

    // Text holding a NUL character is no table: both readers refuse it.
    if (Decoded.contains(QChar(u'\0'))) {
        for (const auto &Read : {std::function<void()>([&] { ReadProductTable(Input, Locale, CodePage); }),
                                 std::function<void()>([&] { ReadMealList(Input, CodePage); })}) {
            bool Refused = false;
            try {
                Read();
            } catch (const FileError &Error) {
                Refused = Error.Kind == FileError::Problem::NotText;
            }
            Require(Refused, "text with a NUL character is refused", Escaped(Bytes));
        }
        return 0;
    }

    // A measure the program cannot use is the user's text all the same: a line of seven ended
    // fields with anything in the last two comes back byte for byte, and so does a line of eight
    // ended fields whose last one, the other names, holds anything.
    for (const QString &Line : SplitLines(Decoded)) {
        const qsizetype Ends = Line.count(u';');
        if (!Line.endsWith(u';') || (Ends == ProductFieldCount + 2 && Line.endsWith(QStringLiteral(";;;"))) ||
            (Ends == ProductFieldCount + 3 && Line.endsWith(QStringLiteral(";;"))) ||
            (Ends != ProductFieldCount + 2 && Ends != ProductFieldCount + 3))
            continue;
        const QString Written = ProductLine(ProductRowFromLine(Line));
        Require(Written == Line, "a line with a measure is written back as it was",
                Escaped(Line) + u'\n' + Escaped(Written));
    }

    const std::vector<TableRow> Products = ReadProductTable(Input, Locale, CodePage);
    CheckRows(Products, LineCount, ProductCellCount, ProductFieldCount, "product table");
    const std::vector<TableRow> Meals = ReadMealList(Input, CodePage);
    CheckRows(Meals, LineCount, MealColumnCount, MealColumnCount, "meal list");

    // What the program writes, it reads back: a table read from a file it wrote and written again
    // gives the same bytes. UTF-16 text may hold an unpaired surrogate, which has no UTF-8 form and is
    // written as "?" (and sorted elsewhere from then on): from such input only the rounds after the
    // first write must agree.
    const bool ValidText = Decoded.isValidUtf16();
    const auto CheckRoundTrips = [&](const char *What, const QString &Saved, const QStringList &Lines, const auto &Read,
                                     const auto &Write) {
        Write(Saved, Lines);
        const QByteArray First = ReadFileBytes(Saved);
        Write(Saved, LinesOf(Read(Saved)));
        const QByteArray Second = ReadFileBytes(Saved);
        Write(Saved, LinesOf(Read(Saved)));
        const QByteArray Third = ReadFileBytes(Saved);
        const QString Detail = QStringLiteral("%1\nfirst:  %2\nsecond: %3\nthird:  %4")
                                   .arg(QString::fromLatin1(What), Escaped(First), Escaped(Second), Escaped(Third));
        Require(Second == Third, "a written table is written again unchanged", Detail);
        if (ValidText)
            Require(First == Second, "a table read from valid text is written back unchanged", Detail);
    };
    CheckRoundTrips(
        "product table", FileName("saved.txt"), LinesOf(Products),
        [&](const QString &Name) { return ReadProductTable(Name, Locale, CodePage); },
        [&](const QString &Name, const QStringList &Lines) { WriteProductTable(Name, Lines, Locale); });
    CheckRoundTrips(
        "meal list", FileName("saved.ca"), LinesOf(Meals),
        [&](const QString &Name) { return ReadMealList(Name, CodePage); }, WriteMealList);
    return 0;
}
