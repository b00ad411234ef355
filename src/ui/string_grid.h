// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string grid: a QTableView that shows the rows of a document (a RowTable: one string per row,
// no object per cell, so 100,000 rows load and scroll at once) under one fixed title row. Rows are
// numbered as the window sees them: row 0 is the title row, the rows of the table are
// 1 .. RowCount() - 1. The grid reports through signals; select-cell can be held back while the
// window moves the current row itself.

#include "document/row_table.h"
#include "ui/key_codes.h"

#include <QColor>
#include <QPointer>
#include <QTableView>
#include <functional>

namespace Fodrina {

class StringGrid : public QTableView
{
    Q_OBJECT

public:
    explicit StringGrid(QWidget *Parent = nullptr);

    // The document shown. Column widths and hidden columns stay as they were.
    void SetTable(RowTable *Table);
    RowTable *Table() const { return Shown; }

    // Size, including the title row.
    int RowCount() const { return Shown ? Shown->RowCount() : 1; }
    int ColCount() const { return Shown ? Shown->ColCount() : 0; }
    // Cells(Col, 0) is a column title.
    QString Cells(int Col, int Row) const { return Shown ? Shown->Cells(Col, Row) : QString(); }
    const TableRow &Rows(int Row) const { return Shown->RowAt(Row); }

    // Width 0 hides the column.
    int ColWidths(int Col) const;
    void SetColWidths(int Col, int Width);

    // The current row, or -1 while the grid holds no table row.
    int Row() const;
    int Col() const;
    // Makes Row current: a too large row is brought to the last row, -1 (or 0) to the first; a grid
    // without table rows is left unchanged. Scrolls the row into view and raises select-cell.
    void SetRow(int Row);
    // No row is current until the user or SetRow makes one so (a list changed under the user's
    // hands: no key then acts on a row the user did not choose).
    void ClearCurrentRow();
    // Makes column Col of the current row current (nothing without a current row).
    void SetCol(int Col);
    // Writes what the open cell editor holds into the table and closes it; nothing when none is open.
    void CommitOpenEdit();

    // Detaching select-cell holds the signal back until it is attached again.
    void DetachSelectCell() { SelectCellAttached = false; }
    void AttachSelectCell() { SelectCellAttached = true; }
    bool IsSelectCellAttached() const { return SelectCellAttached; }

    // Background of a cell about to be drawn; an invalid colour keeps the grid's own.
    std::function<QColor(int Col, int Row)> OnPrepareCanvas;

    // What the cells of a column take: a cell editor gets its column's rule, and in a column of
    // numbers Up, Down, Page Up and Page Down go to no other row. Without it every cell takes text.
    std::function<TypingRule(int Col)> ColumnTypingRule;

    // Edit mode: cells can be edited and the current cell always shows its editor.
    void SetEditing(bool On);
    bool Editing() const { return Shown && Shown->Editable(); }

    void Repaint() { viewport()->update(); }

Q_SIGNALS:
    // The cell that became current, whether by the user or by SetRow (held back while detached).
    void SelectCell(int Col, int Row);
    // The current cell changed; the window repaints the grid there.
    void Selection(int Col, int Row);
    // Editing of a cell ended.
    void EditingDone();

protected:
    // Typing a letter does not jump to a matching row: the window has its own search.
    void keyboardSearch(const QString &) override {}
    // Return ends edit mode, in the grid and in a cell editor alike (the editor passes it on).
    void keyPressEvent(QKeyEvent *Event) override;
    void closeEditor(QWidget *Editor, QAbstractItemDelegate::EndEditHint Hint) override;
    void commitData(QWidget *Editor) override;
    void showEvent(QShowEvent *Event) override;

private:
    void CurrentChanged(const QModelIndex &Current);
    void EnsureCurrentRow(int Column);
    void OpenEditorOnCurrent();

    QPointer<RowTable> Shown;
    QList<QMetaObject::Connection> TableConnections;
    bool SelectCellAttached = true;
    bool Silent = false;
    bool ScrollOnShow = false; // a row was made current while the grid was hidden
    int ColumnBeforeReset = 0;
    QPointer<QWidget> ClosedEditor; // the editor closed last; a queued commit or close may still name it
};

} // namespace Fodrina
