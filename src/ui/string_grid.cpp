#include "ui/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace Fodrina {

// --- model ---------------------------------------------------------------------------------------

int StringGridModel::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : int(Rows.size());
}

int StringGridModel::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : Columns;
}

QVariant StringGridModel::data(const QModelIndex &Index, int Role) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid) || (Role != Qt::DisplayRole && Role != Qt::EditRole))
        return {};
    return Rows[size_t(Index.row())].Cell(Index.column());
}

QVariant StringGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= Columns)
        return {};
    return Section < Titles.size() ? Titles[Section] : QString();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (Editable)
        Flags |= Qt::ItemIsEditable;
    return Flags;
}

bool StringGridModel::setData(const QModelIndex &Index, const QVariant &Value, int Role)
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid) || Role != Qt::EditRole)
        return false;
    Rows[size_t(Index.row())].SetCell(Index.column(), Value.toString());
    Q_EMIT dataChanged(Index, Index, {Qt::DisplayRole, Qt::EditRole});
    if (OnCellEdited)
        OnCellEdited(Index.column(), Index.row() + 1);
    return true;
}

// --- delegate: the background hook ---------------------------------------------------------------

namespace {

class GridDelegate : public QStyledItemDelegate
{
public:
    explicit GridDelegate(StringGrid *Grid) : QStyledItemDelegate(Grid), Grid(Grid) {}

    QWidget *createEditor(QWidget *Parent, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QWidget *Editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        if (Editor && Grid->OnEditorCreated)
            Grid->OnEditorCreated(Editor);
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

// --- view ----------------------------------------------------------------------------------------

StringGrid::StringGrid(QWidget *Parent) : QTableView(Parent), Model(new StringGridModel(this))
{
    setModel(Model);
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
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &Current, const QModelIndex &) { CurrentChanged(Current); });
}

void StringGrid::SetColCount(int Count)
{
    Count = std::clamp(Count, 0, TableRow::MaxColumns);
    if (Count == Model->Columns)
        return;
    Model->beginResetModel();
    Model->Columns = Count;
    for (TableRow &R : Model->Rows) {
        TableRow Resized(Count);
        for (int c = 0; c < std::min(Count, R.ColumnCount()); ++c)
            Resized.SetCell(c, R.Cell(c));
        R = std::move(Resized);
    }
    Model->endResetModel();
}

void StringGrid::SetRowCount(int Count)
{
    const size_t Wanted = size_t(std::max(Count, 1) - 1);
    const size_t Have = Model->Rows.size();
    if (Wanted < Have) {
        Model->beginRemoveRows({}, int(Wanted), int(Have) - 1);
        Model->Rows.resize(Wanted);
        Model->endRemoveRows();
    } else if (Wanted > Have) {
        std::vector<TableRow> Empty(Wanted - Have, TableRow(Model->Columns));
        AppendRows(std::move(Empty));
    }
}

QString StringGrid::Cells(int Col, int Row) const
{
    if (Col < 0 || Col >= Model->Columns || Row < 0 || Row >= RowCount())
        return {};
    if (Row == 0)
        return Col < Model->Titles.size() ? Model->Titles[Col] : QString();
    return Model->Rows[size_t(Row - 1)].Cell(Col);
}

void StringGrid::SetCells(int Col, int Row, const QString &Text)
{
    if (Col < 0 || Col >= Model->Columns || Row < 0 || Row >= RowCount())
        return;
    if (Row == 0) {
        while (Model->Titles.size() < Model->Columns)
            Model->Titles.append(QString());
        Model->Titles[Col] = Text;
        Q_EMIT Model->headerDataChanged(Qt::Horizontal, Col, Col);
        return;
    }
    Model->Rows[size_t(Row - 1)].SetCell(Col, Text);
    const QModelIndex Index = Model->index(Row - 1, Col);
    Q_EMIT Model->dataChanged(Index, Index, {Qt::DisplayRole});
}

void StringGrid::SetRows(std::vector<TableRow> &&Rows)
{
    const int Column = std::max(Col(), 0);
    // The rows that leave are freed once the new ones are on screen: freeing 100,000 rows takes
    // as long as making a good part of them.
    auto Leaving = std::make_shared<std::vector<TableRow>>();
    Model->beginResetModel();
    Leaving->swap(Model->Rows);
    Model->Rows = std::move(Rows);
    Model->endResetModel();
    if (!Leaving->empty())
        QTimer::singleShot(0, this, [Leaving] {});
    if (!Model->Rows.empty()) {
        QScopedValueRollback Quiet(Silent, true);
        setCurrentIndex(Model->index(0, Column));
    }
}

void StringGrid::AppendRows(std::vector<TableRow> &&Rows)
{
    if (Rows.empty())
        return;
    const int First = int(Model->Rows.size());
    Model->beginInsertRows({}, First, First + int(Rows.size()) - 1);
    Model->Rows.insert(Model->Rows.end(), std::make_move_iterator(Rows.begin()), std::make_move_iterator(Rows.end()));
    Model->endInsertRows();
    EnsureCurrentRow();
}

void StringGrid::DeleteRow(int Row)
{
    if (Row < 1 || Row >= RowCount())
        return;
    Model->beginRemoveRows({}, Row - 1, Row - 1);
    Model->Rows.erase(Model->Rows.begin() + (Row - 1));
    Model->endRemoveRows();
}

// A grid that holds table rows always has a current row, as the window expects.
void StringGrid::EnsureCurrentRow()
{
    if (!currentIndex().isValid() && !Model->Rows.empty()) {
        QScopedValueRollback Quiet(Silent, true);
        setCurrentIndex(Model->index(0, 0));
    }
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
    if (Model->Rows.empty())
        return;
    Row = std::clamp(Row, 1, int(Model->Rows.size()));
    const QModelIndex Target = Model->index(Row - 1, std::max(Col(), 0));
    scrollTo(Target);
    if (Target == currentIndex()) {
        // Already current: the select-cell reaction still runs, as for a real move.
        CurrentChanged(Target);
        return;
    }
    setCurrentIndex(Target);
}

void StringGrid::CurrentChanged(const QModelIndex &Current)
{
    if (!Current.isValid())
        return;
    if (!Silent && SelectCellAttached && SelectCellHandler)
        SelectCellHandler(Current.column(), Current.row() + 1);
    if (OnSelection)
        OnSelection(Current.column(), Current.row() + 1);
    if (Model->Editable)
        OpenEditorOnCurrent();
}

void StringGrid::SetEditing(bool On)
{
    if (Model->Editable == On)
        return;
    Model->Editable = On;
    if (On) {
        setEditTriggers(QAbstractItemView::AllEditTriggers);
        OpenEditorOnCurrent();
    } else {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The open editor, if any, has the focus: keep what it holds and close it.
        QWidget *Editor = QApplication::focusWidget();
        if (state() == QAbstractItemView::EditingState && Editor && isAncestorOf(Editor)) {
            commitData(Editor);
            closeEditor(Editor, QAbstractItemDelegate::NoHint);
        }
    }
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
    if (OnEditingDone)
        OnEditingDone();
}

} // namespace Fodrina
