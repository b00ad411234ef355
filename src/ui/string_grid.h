#pragma once
// The string grid: a table of plain strings with one fixed title row, shown by a QTableView over a
// small model that keeps each row as one TableRow (no object per cell), so 100,000 rows load and
// scroll at once. Rows are numbered as the window sees them: row 0 is the title row, the rows of
// the table are 1 .. RowCount() - 1.

#include "model/table_row.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

namespace Fodrina {

class StringGrid;

class StringGridModel : public QAbstractTableModel
{
    friend class StringGrid; // the grid changes the rows and announces the changes

public:
    explicit StringGridModel(QObject *Parent) : QAbstractTableModel(Parent) {}

    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    QVariant data(const QModelIndex &Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;
    bool setData(const QModelIndex &Index, const QVariant &Value, int Role) override;

    std::function<void(int Col, int Row)> OnCellEdited; // after the user's edit was stored
    std::vector<TableRow> Rows; // table rows 1.. of the grid
    QStringList Titles;
    int Columns = 0;
    bool Editable = false;
};

class StringGrid : public QTableView
{
public:
    explicit StringGrid(QWidget *Parent = nullptr);

    // Size, including the title row.
    int RowCount() const { return int(Model->Rows.size()) + 1; }
    void SetRowCount(int Count);
    int ColCount() const { return Model->Columns; }
    void SetColCount(int Count);

    // Cells(Col, 0) is a column title.
    QString Cells(int Col, int Row) const;
    void SetCells(int Col, int Row, const QString &Text);
    const TableRow &Rows(int Row) const { return Model->Rows[size_t(Row - 1)]; }

    // Whole rows at once: replace all table rows, append rows, remove one row (the rows below move up).
    void SetRows(std::vector<TableRow> &&Rows);
    void AppendRows(std::vector<TableRow> &&Rows);
    void DeleteRow(int Row);
    // Sets column Col of every table row to Compute(row) and repaints once: one pass over a large table.
    template <typename F> void UpdateColumn(int Col, F &&Compute)
    {
        if (Col < 0 || Col >= Model->Columns || Model->Rows.empty())
            return;
        for (TableRow &R : Model->Rows)
            R.SetCell(Col, Compute(std::as_const(R)));
        Q_EMIT Model->dataChanged(Model->index(0, Col), Model->index(int(Model->Rows.size()) - 1, Col));
    }

    // Width 0 hides the column.
    int ColWidths(int Col) const;
    void SetColWidths(int Col, int Width);

    // The current row, or -1 while the grid holds no table row.
    int Row() const;
    int Col() const;
    // Makes Row current: a too large row is brought to the last row, -1 (or 0) to the first; a grid
    // without table rows is left unchanged. Scrolls the row into view and raises select-cell.
    void SetRow(int Row);

    // Select-cell: called with the cell that became current, whether by the user or by SetRow.
    // Detaching leaves the grid without a handler until it is attached again.
    void SetSelectCellHandler(std::function<void(int Col, int Row)> Handler) { SelectCellHandler = std::move(Handler); }
    void DetachSelectCell() { SelectCellAttached = false; }
    void AttachSelectCell() { SelectCellAttached = true; }
    bool IsSelectCellAttached() const { return SelectCellAttached; }

    // Background of a cell about to be drawn; an invalid colour keeps the grid's own.
    std::function<QColor(int Col, int Row)> OnPrepareCanvas;
    // The current cell changed; the window repaints the grid there.
    std::function<void(int Col, int Row)> OnSelection;
    // A cell editor was made (so the window can filter its keys) and editing of a cell ended.
    std::function<void(QWidget *Editor)> OnEditorCreated;
    std::function<void()> OnEditingDone;
    void SetCellEditedHandler(std::function<void(int Col, int Row)> Handler) { Model->OnCellEdited = std::move(Handler); }

    // Edit mode: cells can be edited and the current cell always shows its editor.
    void SetEditing(bool On);
    bool Editing() const { return Model->Editable; }

    void Repaint() { viewport()->update(); }

protected:
    // Typing a letter does not jump to a matching row: the window has its own search.
    void keyboardSearch(const QString &) override {}
    void closeEditor(QWidget *Editor, QAbstractItemDelegate::EndEditHint Hint) override;
    void commitData(QWidget *Editor) override;

private:
    void CurrentChanged(const QModelIndex &Current);
    void EnsureCurrentRow();
    void OpenEditorOnCurrent();

    StringGridModel *Model;
    std::function<void(int Col, int Row)> SelectCellHandler;
    bool SelectCellAttached = true;
    bool Silent = false;
    QPointer<QWidget> ClosedEditor; // the editor closed last; a queued commit or close may still name it
};

} // namespace Fodrina
