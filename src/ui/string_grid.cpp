// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

namespace Fodrina {

namespace {

class GridDelegate : public QStyledItemDelegate
{
public:
    explicit GridDelegate(StringGrid *Grid) : QStyledItemDelegate(Grid), Grid(Grid) {}

    QWidget *createEditor(QWidget *Parent, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QWidget *Editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        if (auto *Line = qobject_cast<QLineEdit *>(Editor); Line && Grid->ColumnTypingRule)
            ApplyTypingRule(Line, Grid->ColumnTypingRule(Index.column()));
        return Editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *Option, const QModelIndex &Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        if (!Grid->OnPrepareCanvas)
            return;
        const QColor Background = Grid->OnPrepareCanvas(Index.column(), Index.row() + 1);
        if (!Background.isValid())
            return;
        // The hook's colour wins over the selection highlight, with text that stays readable on it.
        Option->backgroundBrush = Background;
        Option->state &= ~QStyle::State_Selected;
        Option->palette.setColor(QPalette::Text, qGray(Background.rgb()) > 128 ? Qt::black : Qt::white);
    }

private:
    StringGrid *Grid;
};

} // namespace

StringGrid::StringGrid(QWidget *Parent) : QTableView(Parent)
{
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultSectionSize(64);
}

void StringGrid::SetTable(RowTable *Table)
{
    if (Table == Shown)
        return;
    // The header forgets widths and hidden columns with the model: carry them over.
    QList<int> Widths;
    for (int Col = 0; Col < ColCount(); ++Col)
        Widths.append(ColWidths(Col));
    const bool WasEditing = Editing();
    if (Shown)
        Shown->SetEditable(false);
    for (const QMetaObject::Connection &C : std::as_const(TableConnections))
        disconnect(C);
    TableConnections.clear();

    const int Column = std::max(Col(), 0);
    Shown = Table;
    {
        QScopedValueRollback Quiet(Silent, true);
        setModel(Table);
    }
    if (!Table)
        return;
    Table->SetEditable(WasEditing);
    for (int Col = 0; Col < std::min(int(Widths.size()), ColCount()); ++Col)
        SetColWidths(Col, Widths[Col]);
    TableConnections.append(
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &Current, const QModelIndex &) { CurrentChanged(Current); }));
    TableConnections.append(connect(Table, &QAbstractItemModel::modelAboutToBeReset, this,
                                    [this] { ColumnBeforeReset = std::max(Col(), 0); }));
    TableConnections.append(
        connect(Table, &QAbstractItemModel::modelReset, this, [this] { EnsureCurrentRow(ColumnBeforeReset); }));
    TableConnections.append(connect(Table, &QAbstractItemModel::rowsInserted, this, [this] { EnsureCurrentRow(0); }));
    EnsureCurrentRow(Column);
}

// A grid that holds table rows always has a current row, as the window expects.
void StringGrid::EnsureCurrentRow(int Column)
{
    if (!Shown || currentIndex().isValid() || Shown->RowCount() < 2)
        return;
    QScopedValueRollback Quiet(Silent, true);
    setCurrentIndex(Shown->index(0, std::clamp(Column, 0, std::max(ColCount() - 1, 0))));
}

int StringGrid::ColWidths(int Col) const
{
    return isColumnHidden(Col) ? 0 : columnWidth(Col);
}

void StringGrid::SetColWidths(int Col, int Width)
{
    if (Width <= 0) {
        setColumnHidden(Col, true);
        return;
    }
    setColumnHidden(Col, false);
    setColumnWidth(Col, Width);
}

int StringGrid::Row() const
{
    const QModelIndex Current = currentIndex();
    return Current.isValid() ? Current.row() + 1 : -1;
}

int StringGrid::Col() const
{
    const QModelIndex Current = currentIndex();
    return Current.isValid() ? Current.column() : -1;
}

void StringGrid::SetRow(int Row)
{
    if (!Shown || Shown->RowCount() < 2)
        return;
    Row = std::clamp(Row, 1, Shown->RowCount() - 1);
    const QModelIndex Target = Shown->index(Row - 1, std::max(Col(), 0));
    // A hidden grid has no geometry yet: laying it out only to scroll is the larger part of this
    // call at start-up. It scrolls to its current row when it is shown.
    if (isVisible())
        scrollTo(Target);
    else
        ScrollOnShow = true;
    if (Target == currentIndex()) {
        // Already current: the select-cell reaction still runs, as for a real move.
        CurrentChanged(Target);
        return;
    }
    setCurrentIndex(Target);
}

void StringGrid::ClearCurrentRow()
{
    if (selectionModel())
        selectionModel()->clear();
    viewport()->update();
}

void StringGrid::showEvent(QShowEvent *Event)
{
    QTableView::showEvent(Event);
    if (std::exchange(ScrollOnShow, false) && currentIndex().isValid())
        scrollTo(currentIndex());
}

void StringGrid::SetCol(int Col)
{
    const QModelIndex Current = currentIndex();
    if (!Shown || !Current.isValid() || Col < 0 || Col >= ColCount() || Col == Current.column())
        return;
    setCurrentIndex(Shown->index(Current.row(), Col));
}

void StringGrid::CommitOpenEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The editor of the current cell, wherever the focus went since it opened.
    QWidget *Editor = indexWidget(currentIndex());
    if (!Editor) {
        Editor = QApplication::focusWidget();
        if (!Editor || !isAncestorOf(Editor))
            return;
    }
    commitData(Editor);
    closeEditor(Editor, QAbstractItemDelegate::NoHint);
}

void StringGrid::CurrentChanged(const QModelIndex &Current)
{
    if (!Current.isValid())
        return;
    if (!Silent && SelectCellAttached)
        Q_EMIT SelectCell(Current.column(), Current.row() + 1);
    Q_EMIT Selection(Current.column(), Current.row() + 1);
    if (Editing())
        OpenEditorOnCurrent();
}

void StringGrid::SetEditing(bool On)
{
    if (!Shown || Shown->Editable() == On)
        return;
    Shown->SetEditable(On);
    if (On) {
        setEditTriggers(QAbstractItemView::AllEditTriggers);
        OpenEditorOnCurrent();
    } else {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Keep what the open editor, if any, holds.
        CommitOpenEdit();
    }
}

void StringGrid::keyPressEvent(QKeyEvent *Event)
{
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: SetEditing(false); break; // and on to the view, as before
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A number is typed into its cell; these keys leave the row where it is.
        if (ColumnTypingRule && Col() >= 0 && ColumnTypingRule(Col()).IsNumeric()) {
            Event->accept();
            return;
        }
        break;
    default: break;
    }
    QTableView::keyPressEvent(Event);
}

void StringGrid::OpenEditorOnCurrent()
{
    const QModelIndex Current = currentIndex();
    if (Current.isValid() && state() != QAbstractItemView::EditingState)
        edit(Current);
}

// Return in a cell editor ends editing at once (the window's key handler calls SetEditing(false)),
// while the delegate has already queued its own commit and close of that editor. That late call
// names an editor that is gone from the view: skip it, so nothing is committed or reported twice.
void StringGrid::commitData(QWidget *Editor)
{
    if (Editor && Editor == ClosedEditor)
        return;
    QTableView::commitData(Editor);
}

void StringGrid::closeEditor(QWidget *Editor, QAbstractItemDelegate::EndEditHint Hint)
{
    if (Editor && Editor == ClosedEditor)
        return;
    ClosedEditor = Editor;
    QTableView::closeEditor(Editor, Hint);
    Q_EMIT EditingDone();
}

} // namespace Fodrina
