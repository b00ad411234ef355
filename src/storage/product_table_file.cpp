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
    // One sort key per line: comparing keys is far cheaper than collating the lines n log n times.
    std::vector<QCollatorSortKey> Keys;
    Keys.reserve(Lines.size());
    // The field separator sorts before every other character, so that "Apple;" comes before
    // "Apple pie;" and "Apple, dried;" (a collator puts ";" after the blank and the comma). One
    // buffer takes the changed copy of every line.
    QString Key;
    for (const QStringView Line : Lines) {
        Key.resize(Line.size());
        QChar *Out = Key.data();
        for (const QChar C : Line)
            *Out++ = C == u';' ? QChar(u'\t') : C;
        Keys.push_back(Collator.sortKey(Key));
    }
    std::vector<qsizetype> Order(Lines.size());
    std::iota(Order.begin(), Order.end(), 0);
    // The index decides between equal lines, as a stable sort would.
    std::sort(Order.begin(), Order.end(), [&](qsizetype A, qsizetype B) {
        const int Compared = Keys[A].compare(Keys[B]);
        return Compared != 0 ? Compared < 0 : A < B;
    });
    return Order;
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

std::vector<TableRow> ReadProductTable(const QString &FileName, const QLocale &Locale, LegacyCodePage CodePage,
                                       FileStamp *Stamp, int FieldCount, int ColumnCount)
{
    // Rows are made straight from the file's text: no string per line in between.
    const QString Text = DecodeText(ReadFileBytes(FileName, Stamp), CodePage).Text;
    RequireText(FileName, Text);
    const std::vector<QStringView> Lines = SplitLineViews(Text);
    std::vector<TableRow> Rows;
    Rows.reserve(Lines.size());
    for (qsizetype i : SortedOrder(Lines, Locale))
        Rows.push_back(TableRow::FromLine(Lines[size_t(i)], FieldCount, ColumnCount));
    return Rows;
}

void WriteProductTable(const QString &FileName, QStringList Lines, const QLocale &Locale)
{
    SortTableLines(Lines, Locale);
    WriteFileAtomically(FileName, LinesToBytes(Lines));
}

} // namespace Fodrina
