// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/product_table_file.h"

#include "storage/text_file.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

namespace Fodrina {

namespace {

// The order in which Lines sort: whole lines without regard to letter case, with the collation of
// Locale; equal lines keep their order.
std::vector<qsizetype> SortedOrder(const std::vector<QStringView> &Lines, const QLocale &Locale)
{
    QCollator Collator(Locale);
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The field separator sorts before every other character, so that "Apple;" comes before
    // "Apple pie;" and "Apple, dried;" (a collator puts ";" after the blank and the comma).
    const auto Collated = [](QStringView Line, QString &Key) {
        Key.resize(Line.size());
        QChar *Out = Key.data();
        for (const QChar C : Line)
            *Out++ = C == u';' ? QChar(u'\t') : C;
    };
    std::vector<qsizetype> Order(Lines.size());
    std::iota(Order.begin(), Order.end(), 0);
    // A table as the program writes it is in order already: one comparison per line tells so, far
    // cheaper than a sort key per line. The first pair out of order ends the check.
    {
        QString Previous, Current;
        bool InOrder = true;
        for (std::size_t i = 0; i < Lines.size() && InOrder; ++i) {
            Collated(Lines[i], Current);
            InOrder = i == 0 || Collator.compare(Previous, Current) <= 0;
            Previous.swap(Current);
        }
        if (InOrder)
            return Order;
    }
    // One sort key per line: comparing keys is far cheaper than collating the lines n log n times.
    std::vector<QCollatorSortKey> Keys;
    Keys.reserve(Lines.size());
    QString Key;
    for (const QStringView Line : Lines) {
        Collated(Line, Key);
        Keys.push_back(Collator.sortKey(Key));
    }
    // The index decides between equal lines, as a stable sort would.
    std::sort(Order.begin(), Order.end(), [&](qsizetype A, qsizetype B) {
        const int Compared = Keys[A].compare(Keys[B]);
        return Compared != 0 ? Compared < 0 : A < B;
    });
    return Order;
}

// The optional fields after the five: a household measure, "...;1 large;50;", then the other names
// of the product, "...;1 large;50;egg, eggs;" (without a measure "...;;;egg, eggs;"), then the
// nutrients beyond the macros per 100 g, "...;;;;Fiber_TD=2.4 Calcium=6;". Older versions wrote none. The measure's two
// fields are kept as they stand, whether or not they make a usable measure, so that a measure written by hand is
// written back as it was; the other names are kept as written. The last field may lack its ";".
void ReadOptionalFields(QStringView Line, TableRow &Row)
{
    // The row begins with the line's first five fields as they stand: the rest starts after them.
    // A line of only the five (most of a table) is told without scanning it again.
    const QStringView First = Row.CellView(0), Fifth = Row.CellView(ProductFieldCount - 1);
    const qsizetype Start = (Fifth.data() - First.data()) + Fifth.size() + 1;
    if (Start >= Line.size() || Line[Start - 1] != u';')
        return;
    const QStringView Rest = Line.sliced(Start);
    const qsizetype NameEnd = Rest.indexOf(u';');
    QStringView GramsField = NameEnd < 0 ? QStringView() : Rest.sliced(NameEnd + 1);
    QStringView OthersField, NutrientsField;
    if (const qsizetype End = GramsField.indexOf(u';'); End >= 0) {
        OthersField = GramsField.sliced(End + 1);
        GramsField = GramsField.first(End);
        if (const qsizetype OthersEnd = OthersField.indexOf(u';'); OthersEnd >= 0) {
            NutrientsField = OthersField.sliced(OthersEnd + 1);
            OthersField = OthersField.first(OthersEnd);
            if (const qsizetype NutrientsEnd = NutrientsField.indexOf(u';'); NutrientsEnd >= 0)
                NutrientsField = NutrientsField.first(NutrientsEnd);
        }
    }
    if (!OthersField.isEmpty())
        Row.SetCell(ProductColumn::OtherNames, OthersField.toString());
    if (!NutrientsField.isEmpty())
        Row.SetNutrients(NutrientValues::FromFieldText(NutrientsField));
    Row.SetCell(ProductColumn::MeasureName, (NameEnd < 0 ? Rest : Rest.first(NameEnd)).toString());
    Row.SetCell(ProductColumn::MeasureGrams, GramsField.toString());
}

} // namespace

void SortTableLines(QStringList &Lines, const QLocale &Locale)
{
    const std::vector<qsizetype> Order = SortedOrder({Lines.cbegin(), Lines.cend()}, Locale);
    QStringList Sorted;
    Sorted.reserve(Lines.size());
    for (qsizetype i : Order)
        Sorted.append(std::move(Lines[i]));
    Lines = std::move(Sorted);
}

TableRow ProductRowFromLine(QStringView Line)
{
    TableRow Row = TableRow::FromLine(Line, ProductFieldCount, ProductCellCount);
    ReadOptionalFields(Line, Row);
    return Row;
}

QString ProductLine(const TableRow &Row)
{
    QString Line = Row.Line(ProductFieldCount);
    const QStringView Name = Row.CellView(ProductColumn::MeasureName);
    const QStringView Grams = Row.CellView(ProductColumn::MeasureGrams);
    const QStringView Others = Row.CellView(ProductColumn::OtherNames);
    const QString Nutrients = Row.Nutrients().FieldText();
    // The measure's two fields and the other names, empty where there are none, keep the fields
    // after them in their place.
    if (!Name.isEmpty() || !Grams.isEmpty() || !Others.isEmpty() || !Nutrients.isEmpty())
        Line.append(Name).append(u';').append(Grams).append(u';');
    if (!Others.isEmpty() || !Nutrients.isEmpty())
        Line.append(Others).append(u';');
    if (!Nutrients.isEmpty())
        Line.append(Nutrients).append(u';');
    return Line;
}

std::vector<TableRow> ReadProductTable(const QString &FileName, const QLocale &Locale, LegacyCodePage CodePage,
                                       FileStamp *Stamp)
{
    // Rows are made straight from the file's text: no string per line in between.
    const QString Text = DecodeText(ReadFileBytes(FileName, Stamp), CodePage).Text;
    RequireText(FileName, Text);
    const std::vector<QStringView> Lines = SplitLineViews(Text);
    std::vector<TableRow> Rows;
    Rows.reserve(Lines.size());
    for (qsizetype i : SortedOrder(Lines, Locale))
        Rows.push_back(ProductRowFromLine(Lines[size_t(i)]));
    return Rows;
}

void WriteProductTable(const QString &FileName, QStringList Lines, const QLocale &Locale)
{
    SortTableLines(Lines, Locale);
    WriteFileAtomically(FileName, LinesToBytes(Lines));
}

} // namespace Fodrina
