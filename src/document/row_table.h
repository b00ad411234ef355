// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a document shown in a grid: one TableRow per row (no object per cell), column titles,
// and the Qt model interface a view reads them through. Rows are numbered as the grid shows them:
// row 0 is the title row, the rows of the document are 1 .. RowCount() - 1.

#include "model/table_row.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace Fodrina {

class RowTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RowTable(int Columns, QObject *Parent = nullptr);
    // Rows of CellCount cells of which the first Columns are shown; the others are the document's own.
    RowTable(int Columns, int CellCount, QObject *Parent = nullptr);

    // --- the document's vocabulary ---
    int RowCount() const { return int(Rows.size()) + 1; } // with the title row
    int ColCount() const { return Columns; }
    // Cells(Col, 0) is the column's title; outside the table an empty text.
    QString Cells(int Col, int Row) const;
    const TableRow &RowAt(int Row) const { return Rows[size_t(Row - 1)]; }
    void SetTitles(const QStringList &Titles);

    // Whether the user may edit cells through the model (a grid in edit mode).
    bool Editable() const { return CellsEditable; }
    void SetEditable(bool On) { CellsEditable = On; }

    // --- QAbstractTableModel ---
    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    // The display role gives at most LongestDisplayedText characters of a cell and "…": a view asks
    // for it at every repaint, and a pasted megabyte copied each time would freeze it. The edit role
    // gives the whole text.
    static constexpr qsizetype LongestDisplayedText = 1000;
    QVariant data(const QModelIndex &Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;
    // The user's edit of a cell: stored through SetCellByUser, then CellEdited is emitted. A refused
    // edit gives false and leaves the cell as it was.
    bool setData(const QModelIndex &Index, const QVariant &Value, int Role) override;

Q_SIGNALS:
    // A cell the user edited, after the document took the new text in.
    void CellEdited(int Col, int Row);

protected:
    // Stores an edit of the user; documents override it to keep what depends on the cell in step.
    // False refuses the edit: nothing changed. No dialog here: the view is inside its commit.
    virtual bool SetCellByUser(int Col, int Row, const QString &Text)
    {
        SetCell(Col, Row, Text);
        return true;
    }

    void SetCell(int Col, int Row, const QString &Text);
    // Tells the views that a shown cell changed (a computed one, after a cell it is made from).
    void CellChanged(int Col, int Row);
    // Columns whose text the document works out from the row's other cells when a view or a copy
    // asks for it (the rows on screen), instead of keeping a text in every row.
    void SetComputedColumns(std::initializer_list<int> Cols);
    bool IsComputed(int Col) const { return Col >= 0 && Col < 32 && (ComputedColumns & (1u << Col)); }
    virtual QString ComputedCell(int Col, const TableRow &Row) const;
    // The text a row shows in a column: computed or kept.
    QString ShownCell(int Col, const TableRow &Row) const
    {
        return IsComputed(Col) ? ComputedCell(Col, Row) : Row.Cell(Col);
    }
    void ReplaceRows(std::vector<TableRow> &&NewRows);
    void AppendRows(std::vector<TableRow> &&NewRows);
    void RemoveRow(int Row);
    // Tells the views that every cell of a shown column changed (a computed one, after what it is
    // made from): one announcement for a large table.
    void ColumnChanged(int Col);

    std::vector<TableRow> Rows; // the document's rows 1.. at index 0..

private:
    QStringList Titles;
    int Columns = 0;
    int CellsPerRow = 0;
    bool CellsEditable = false;
    quint32 ComputedColumns = 0;
};

} // namespace Fodrina
