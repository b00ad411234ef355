// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/table_row.h"

#include <algorithm>
#include <limits>

namespace Fodrina {

namespace {
constexpr QChar Separator = u';';
// The most characters a row's text holds, separators included, so that every end fits in 32 bits.
constexpr qsizetype MaxText = std::numeric_limits<qint32>::max() - 1;
// Of a line or a cell, with room left for every separator.
constexpr qsizetype MaxContent = MaxText - TableRow::MaxColumns;
} // namespace

TableRow::TableRow(int ColumnCount) : Columns(std::clamp(ColumnCount, 0, MaxColumns))
{
    Text.fill(Separator, Columns);
    for (int i = 0; i < Columns; ++i)
        Ends[i] = qint32(i);
}

TableRow::TableRow(const QStringList &Cells, int ColumnCount) : Columns(std::clamp(ColumnCount, 0, MaxColumns))
{
    for (int i = 0; i < Columns; ++i) {
        if (i < Cells.size())
            Text += QStringView(Cells[i]).first(std::clamp(MaxContent - Text.size(), qsizetype(0), Cells[i].size()));
        Ends[i] = qint32(Text.size());
        Text += Separator;
    }
}

TableRow TableRow::FromLine(QStringView Line, int FieldCount, int ColumnCount)
{
    TableRow Row;
    Row.Columns = std::clamp(ColumnCount, 0, MaxColumns);
    FieldCount = std::clamp(FieldCount, 0, Row.Columns);
    if (Line.size() > MaxContent)
        Line = Line.first(MaxContent); // no text file line is that long; a broken file may be
    qsizetype Start = 0;
    int Field = 0;
    for (; Field < FieldCount; ++Field) {
        const qsizetype End = Line.indexOf(Separator, Start);
        if (End < 0)
            break;
        Row.Ends[Field] = qint32(End);
        Start = End + 1;
    }
    // A last field without its ";" is the rest of the line.
    const QStringView Rest = Line.sliced(Start);
    const bool Unended = Field < FieldCount && !Rest.isEmpty();
    // One allocation per row, with room for the empty cells still to come; none for the text after
    // the last field (a line of a newer version may carry much there, read by the caller).
    const int Missing = Row.Columns - Field;
    Row.Text.reserve((Unended ? Line.size() : Start) + 1 + Missing);
    if (Unended) {
        Row.Text.append(Line);
        Row.Ends[Field++] = qint32(Row.Text.size());
        Row.Text += Separator;
    } else {
        Row.Text.append(Line.first(Start)); // text after the last field is dropped
    }
    for (int i = Field; i < Row.Columns; ++i) {
        Row.Ends[i] = qint32(Row.Text.size());
        Row.Text += Separator;
    }
    return Row;
}

QStringView TableRow::CellView(int Column) const
{
    if (Column < 0 || Column >= Columns)
        return {};
    const qsizetype Begin = Column == 0 ? 0 : Ends[Column - 1] + 1;
    return QStringView(Text).sliced(Begin, Ends[Column] - Begin);
}

void TableRow::SetCell(int Column, const QString &Value)
{
    if (Column < 0 || Column >= Columns)
        return;
    const qsizetype Begin = Column == 0 ? 0 : Ends[Column - 1] + 1;
    const qsizetype OldLength = Ends[Column] - Begin;
    const QStringView New = QStringView(Value).first(std::min(Value.size(), MaxText - (Text.size() - OldLength)));
    Text.replace(Begin, OldLength, New.data(), New.size());
    const qint32 Shift = qint32(New.size() - OldLength);
    for (int i = Column; i < Columns; ++i)
        Ends[i] += Shift;
}

QString CleanCellText(const QString &Text)
{
    QString Clean = Text;
    Clean.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &C : Clean) {
        if (C == u';')
            C = u',';
        else if (C == u'\n' || C == u'\r')
            C = u' ';
    }
    return Clean;
}

QString TableRow::Line(int Count) const
{
    Count = std::clamp(Count, 0, Columns);
    if (Count == 0)
        return {};
    return Text.left(Ends[Count - 1] + 1);
}

QString TableRow::Line(int Count, int RequiredCount) const
{
    Count = std::clamp(Count, 0, Columns);
    RequiredCount = std::clamp(RequiredCount, 0, Count);
    while (Count > RequiredCount && CellView(Count - 1).isEmpty())
        --Count;
    return Line(Count);
}

} // namespace Fodrina
