#include "storage/product_table_file.h"

#include "storage/text_file.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

namespace Fodrina {

void SortTableLines(QStringList &Lines, const QLocale &Locale)
{
    QCollator Collator(Locale);
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One sort key per line: comparing keys is far cheaper than collating the lines n log n times.
    std::vector<QCollatorSortKey> Keys;
    Keys.reserve(Lines.size());
    // The field separator sorts before every other character, so that "Apple;" comes before
    // "Apple pie;" and "Apple, dried;" (a collator puts ";" after the blank and the comma).
    QString Key;
    for (const QString &Line : Lines) {
        Key = Line;
        Key.replace(u';', u'\t');
        Keys.push_back(Collator.sortKey(Key));
    }
    std::vector<qsizetype> Order(Lines.size());
    std::iota(Order.begin(), Order.end(), 0);
    std::stable_sort(Order.begin(), Order.end(),
                     [&](qsizetype A, qsizetype B) { return Keys[A].compare(Keys[B]) < 0; });
    QStringList Sorted;
    Sorted.reserve(Lines.size());
    for (qsizetype i : Order)
        Sorted.append(std::move(Lines[i]));
    Lines = std::move(Sorted);
}

std::vector<TableRow> ReadProductTable(const QString &FileName, const QLocale &Locale)
{
    QStringList Lines = ReadTextLines(FileName);
    SortTableLines(Lines, Locale);
    std::vector<TableRow> Rows;
    Rows.reserve(Lines.size());
    for (QString &Line : Lines) {
        Rows.push_back(TableRow::FromLine(Line, ProductFieldCount, ProductColumnCount));
        Line = QString(); // free the line as soon as its row holds it
    }
    return Rows;
}

void WriteProductTable(const QString &FileName, QStringList Lines, const QLocale &Locale)
{
    SortTableLines(Lines, Locale);
    WriteFileAtomically(FileName, LinesToBytes(Lines));
}

} // namespace Fodrina
