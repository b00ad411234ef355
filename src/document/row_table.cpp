// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/row_table.h"

#include <QTimer>
#include <algorithm>
#include <memory>

namespace Fodrina {

RowTable::RowTable(int Columns, QObject *Parent) : RowTable(Columns, Columns, Parent) {}

// Columns is clamped first, since it is declared before CellsPerRow, and then bounds CellsPerRow
// from below. RowTable(5, 3) keeps 5 cells per row. RowTable(5, 9) keeps 9 if TableRow::MaxColumns
// allows it, of which columns 0..4 are shown.
RowTable::RowTable(int Columns, int CellCount, QObject *Parent)
    : QAbstractTableModel(Parent), Columns(std::clamp(Columns, 0, TableRow::MaxColumns)),
      CellsPerRow(std::clamp(CellCount, this->Columns, TableRow::MaxColumns))
{
}

QString RowTable::Cells(int Col, int Row) const
{
    if (Col < 0 || Col >= Columns || Row < 0 || Row >= RowCount())
        return {};
    // Row 0 is the title row. Titles.value gives an empty text for a column that has no title.
    if (Row == 0)
        return Titles.value(Col);
    return ShownCell(Col, Rows[size_t(Row - 1)]);
}

void RowTable::SetComputedColumns(std::initializer_list<int> Cols)
{
    // A call replaces the earlier set. Only columns below both 32 and Columns fit the 32-bit mask;
    // the others are left out.
    ComputedColumns = 0;
    for (const int Col : Cols)
        if (Col >= 0 && Col < std::min(Columns, 32))
            ComputedColumns |= 1u << Col;
}

QString RowTable::ComputedCell(int, const TableRow &) const
{
    return {};
}

void RowTable::SetTitles(const QStringList &NewTitles)
{
    // Titles past the shown columns are dropped.
    Titles = NewTitles.mid(0, Columns);
    if (Columns > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, Columns - 1);
}

int RowTable::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : int(Rows.size());
}

int RowTable::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : Columns;
}

QVariant RowTable::data(const QModelIndex &Index, int Role) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid) || (Role != Qt::DisplayRole && Role != Qt::EditRole))
        return {};
    // Model rows have no title row, so model row r is document row r + 1 and is kept in Rows[r].
    const TableRow &Row = Rows[size_t(Index.row())];
    const bool Computed = IsComputed(Index.column());
    const QString Text = Computed ? ComputedCell(Index.column(), Row) : QString();
    const QStringView Cell = Computed ? QStringView(Text) : Row.CellView(Index.column());
    // Example: a 1500-character cell displays its first 1000 characters and an ellipsis, while the
    // edit role still returns all 1500.
    if (Role == Qt::DisplayRole && Cell.size() > LongestDisplayedText)
        return QVariant(Cell.first(LongestDisplayedText).toString() + QChar(0x2026));
    return Computed ? Text : Cell.toString();
}

QVariant RowTable::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= Columns)
        return {};
    return Titles.value(Section);
}

Qt::ItemFlags RowTable::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (CellsEditable)
        Flags |= Qt::ItemIsEditable;
    return Flags;
}

bool RowTable::setData(const QModelIndex &Index, const QVariant &Value, int Role)
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid) || Role != Qt::EditRole)
        return false;
    // The model row is turned into document numbering before the document sees it, and CellEdited
    // uses the same numbering.
    if (!SetCellByUser(Index.column(), Index.row() + 1, Value.toString()))
        return false;
    Q_EMIT CellEdited(Index.column(), Index.row() + 1);
    return true;
}

void RowTable::SetCell(int Col, int Row, const QString &Text)
{
    // The document's own cells past Columns can be written here; CellChanged then skips them as
    // not shown.
    if (Col < 0 || Col >= CellsPerRow || Row < 1 || Row >= RowCount())
        return;
    Rows[size_t(Row - 1)].SetCell(Col, Text);
    CellChanged(Col, Row);
}

void RowTable::CellChanged(int Col, int Row)
{
    if (Col < 0 || Col >= Columns || Row < 1 || Row >= RowCount())
        return; // not shown
    const QModelIndex Index = index(Row - 1, Col);
    Q_EMIT dataChanged(Index, Index, {Qt::DisplayRole, Qt::EditRole});
}

void RowTable::ColumnChanged(int Col)
{
    if (Col < 0 || Col >= Columns || Rows.empty())
        return;
    Q_EMIT dataChanged(index(0, Col), index(int(Rows.size()) - 1, Col), {Qt::DisplayRole});
}

void RowTable::ReplaceRows(std::vector<TableRow> &&NewRows)
{
    // The rows that leave are freed once the new ones are on screen: freeing 100,000 rows takes
    // as long as making a good part of them.
    auto Leaving = std::make_shared<std::vector<TableRow>>();
    beginResetModel();
    // The old rows are swapped into Leaving between the begin and end of the reset, so no view
    // reads Rows while it changes.
    Leaving->swap(Rows);
    Rows = std::move(NewRows);
    endResetModel();
    // The queued lambda holds the last reference to Leaving. When the event loop runs it, the old
    // rows are freed.
    if (!Leaving->empty())
        QTimer::singleShot(0, this, [Leaving] {});
}

void RowTable::AppendRows(std::vector<TableRow> &&NewRows)
{
    if (NewRows.empty())
        return;
    // With 10 rows and 3 new ones, the views are told of model rows 10..12.
    const int First = int(Rows.size());
    beginInsertRows({}, First, First + int(NewRows.size()) - 1);
    Rows.insert(Rows.end(), std::make_move_iterator(NewRows.begin()), std::make_move_iterator(NewRows.end()));
    endInsertRows();
}

void RowTable::RemoveRow(int Row)
{
    if (Row < 1 || Row >= RowCount())
        return;
    // Document row n is model row n - 1.
    beginRemoveRows({}, Row - 1, Row - 1);
    Rows.erase(Rows.begin() + (Row - 1));
    endRemoveRows();
}

} // namespace Fodrina
