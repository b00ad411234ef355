// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nutrients_page.h"

#include "document/day_journal.h"
#include "document/product_table.h"
#include "document/profile.h"
#include "i18n/display_format.h"
#include "i18n/texts.h"
#include "model/number_text.h"
#include "storage/shipped_references.h"
#include "ui/key_codes.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

namespace Fodrina {

namespace {

// The nutrient's name and a unit's symbol as the language writes them on a food label.
QString NutrientName(int Language, Nutrient Which)
{
    // Falls back to the English texts when Language has none. The name is picked by the enum's
    // value, so NutrientNames must be in the order of Nutrient.
    const LanguageTexts *Texts = TextsFor(Language);
    return (Texts ? *Texts : *TextsFor(English)).NutrientNames[size_t(Which)];
}

// Works like NutrientName: English texts when Language has none, and the symbol is picked by the
// NutrientUnit value.
QString UnitName(int Language, NutrientUnit Unit)
{
    const LanguageTexts *Texts = TextsFor(Language);
    return (Texts ? *Texts : *TextsFor(English)).NutrientUnits[size_t(Unit)];
}

// An amount with as many decimals as it needs, as Language writes it: 1234, 56.7, 0.89 (0,89).
QString Figure(int Language, double Value)
{
    // The number of decimals shrinks as the value grows: 100 or more gets none, 10 up to 100 gets
    // one, and less gets two. For example, 1234.4 gives "1234", 56.72 gives "56.7" and 0.891 gives
    // "0.89". Negative values fall in the last case.
    return DisplayNumber(Language, Value, Value >= 100 ? 0 : Value >= 10 ? 1 : 2);
}

QString Amount(double Value, Nutrient Which, int Language)
{
    // The unit comes from the nutrient's own info, so each amount carries the symbol its nutrient
    // is measured in.
    return Figure(Language, Value) + u' ' + UnitName(Language, InfoOf(Which).Unit);
}

QString Whole(int Language, double Value)
{
    // Used for percentages, which show no decimals: 41.6 gives "42".
    return DisplayNumber(Language, Value, 0);
}

QString CueSymbol(NutrientCue Cue)
{
    // NutrientCue::None has no symbol and gives an empty string.
    switch (Cue) {
    case NutrientCue::Below: return QStringLiteral(u"▼");
    case NutrientCue::Met: return QStringLiteral(u"✓");
    case NutrientCue::AboveLimit: return QStringLiteral(u"▲");
    case NutrientCue::None: break;
    }
    return {};
}

QColor CueColour(NutrientCue Cue)
{
    // The colour fills the share bar. None, and any value not listed, falls through to grey.
    switch (Cue) {
    case NutrientCue::Below: return QColor(250, 200, 120);
    case NutrientCue::Met: return QColor(150, 215, 150);
    case NutrientCue::AboveLimit: return QColor(240, 140, 140);
    case NutrientCue::None: break;
    }
    return QColor(210, 210, 210);
}

// These roles start above Qt::UserRole so they don't clash with Qt's own roles. BarRole carries
// the fill fraction and CueRole carries the cue as an int, and ShareBarDelegate reads both.
enum { BarRole = Qt::UserRole + 1, CueRole };
// The enum order is the order of Row::Cells and of the titles. Because the values start at 0,
// ColumnCount is the number of columns.
enum NutrientTableColumn {
    NameColumn,
    AmountColumn,
    ReferenceColumn,
    ShareColumn,
    LimitColumn,
    NoteColumn,
    ColumnCount
};

} // namespace

// --- the table of nutrients: the texts of every row made when the figures change, none on paint ---

class NutrientTableModel : public QAbstractTableModel
{
public:
    // Each row's cells are finished text, made in ShowFigures, so data() only hands out strings
    // and computes nothing while painting.
    struct Row
    {
        std::array<QString, ColumnCount> Cells;
        QString Description; // the row in words: tooltip and description for assistive technology
        NutrientCue Cue = NutrientCue::None;
        // This value is not clamped here; the delegate clamps it to 0..1 when it paints.
        double Bar = 0; // 0..1
    };
    using QAbstractTableModel::QAbstractTableModel;
    // A new row count resets the model. The same count only signals that every cell and header
    // changed, so the view keeps its selection and its scroll position across a refresh of the
    // figures or the language.
    void Set(std::vector<Row> NewRows, const std::array<QString, ColumnCount> &NewTitles)
    {
        const bool SameShape = NewRows.size() == Rows.size();
        if (!SameShape)
            beginResetModel();
        Rows = std::move(NewRows);
        Titles = NewTitles;
        if (!SameShape) {
            endResetModel();
            return;
        }
        // The current row and the scroll position stay.
        if (!Rows.empty())
            Q_EMIT dataChanged(index(0, 0), index(int(Rows.size()) - 1, ColumnCount - 1));
        // The titles change with the language, so the headers are signalled even when the rows
        // stay the same.
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    }
    // The table is flat: a valid parent has no children, in either rows or columns.
    int rowCount(const QModelIndex &Parent = {}) const override { return Parent.isValid() ? 0 : int(Rows.size()); }
    int columnCount(const QModelIndex &Parent = {}) const override { return Parent.isValid() ? 0 : ColumnCount; }
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole && Section >= 0 && Section < ColumnCount)
            return Titles[size_t(Section)];
        return {};
    }
    QVariant data(const QModelIndex &Index, int Role) const override
    {
        // A stale index past the current rows gets an empty value instead of reading out of range.
        if (!Index.isValid() || size_t(Index.row()) >= Rows.size())
            return {};
        const Row &R = Rows[size_t(Index.row())];
        switch (Role) {
        // The column is used unchecked as an index into Cells; a valid index from this model is
        // always below ColumnCount.
        case Qt::DisplayRole: return R.Cells[size_t(Index.column())];
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return R.Description;
        // Only the share column has a bar. Every other column reports 0.0, so no bar is drawn
        // there.
        case BarRole: return Index.column() == ShareColumn ? R.Bar : 0.0;
        case CueRole: return int(R.Cue);
        case Qt::TextAlignmentRole:
            // The amount and reference figures line up on the right. The other columns keep the
            // view's default alignment.
            return Index.column() == AmountColumn || Index.column() == ReferenceColumn
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant();
        }
        return {};
    }

private:
    std::vector<Row> Rows;
    std::array<QString, ColumnCount> Titles;
};

// The share column: a bar in the cue's colour under the figure and its symbol.
class ShareBarDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Room for the bar's margins beside the text.
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // Widens the default size by 16 px so the bar's insets and the text's inset still leave
        // room for the text.
        return QStyledItemDelegate::sizeHint(Option, Index) + QSize(16, 0);
    }
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // The style draws the cell's background, selection and focus with the text removed. The
        // text is drawn afterwards over the bar, so the bar never covers it.
        QStyleOptionViewItem Item(Option);
        initStyleOption(&Item, Index);
        const QString Text = Item.text;
        Item.text.clear();
        const QWidget *View = Option.widget;
        // Without a widget there is no style, so the background is skipped and only the bar and
        // text are drawn.
        QStyle *Style = View ? View->style() : nullptr;
        if (Style)
            Style->drawControl(QStyle::CE_ItemViewItem, &Item, Painter, View);
        // A share above 100 % (for example 1.5) fills the whole cell, and a negative share draws
        // no bar.
        const double Bar = std::clamp(Index.data(BarRole).toDouble(), 0.0, 1.0);
        // Room is the cell inset by 2 px on each side and 3 px at top and bottom.
        const QRect Room = Option.rect.adjusted(2, 3, -2, -3);
        Painter->save();
        // The bar's width is proportional to the share. With a room 100 px wide and a bar of 0.42,
        // the fill is 42 px.
        if (Bar > 0)
            Painter->fillRect(QRect(Room.topLeft(), QSize(int(Room.width() * Bar), Room.height())),
                              CueColour(NutrientCue(Index.data(CueRole).toInt())));
        // The text uses the palette's normal text colour, even on selected rows, so it stays
        // readable over the bar.
        Painter->setPen(Option.palette.color(QPalette::Text));
        Painter->drawText(Room.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Text);
        // Restores the painter's pen for the next cell.
        Painter->restore();
    }
};

// --- the products that fill a gap ---

class GapListModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Every gap search replaces the whole list, so the model is always reset.
    void Set(std::vector<std::array<QString, 3>> NewRows, const std::array<QString, 3> &NewTitles)
    {
        beginResetModel();
        Rows = std::move(NewRows);
        Titles = NewTitles;
        endResetModel();
    }
    int rowCount(const QModelIndex &Parent = {}) const override { return Parent.isValid() ? 0 : int(Rows.size()); }
    // The three columns are the product's name, its amount per 100 kcal and its amount per 100 g,
    // as ShowGap fills them.
    int columnCount(const QModelIndex &Parent = {}) const override { return Parent.isValid() ? 0 : 3; }
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole && Section >= 0 && Section < 3)
            return Titles[size_t(Section)];
        return {};
    }
    QVariant data(const QModelIndex &Index, int Role) const override
    {
        if (!Index.isValid() || size_t(Index.row()) >= Rows.size())
            return {};
        if (Role == Qt::DisplayRole)
            return Rows[size_t(Index.row())][size_t(Index.column())];
        // Only the two amount columns are right-aligned; the name column keeps the default.
        if (Role == Qt::TextAlignmentRole && Index.column() > 0)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

private:
    std::vector<std::array<QString, 3>> Rows;
    std::array<QString, 3> Titles;
};

// --- the page ---

NutrientsPage::NutrientsPage(const DayJournal &Day, const Profile &Person, QWidget *Parent)
    : QWidget(Parent), Day(Day), Person(Person)
{
    // The object name lets the window's controls be looked up by name.
    setObjectName(QStringLiteral("NutrientsPage"));
    // The reader decodes older diary files with the code page of the current language. As a child
    // of this page, it is destroyed with it.
    Diary = new DiaryReader(LegacyCodePageOf(Language), this);
    connect(Diary, &DiaryReader::Finished, this, &NutrientsPage::DiaryReadFinished);
    // Build must run before ApplyTexts and ShowFigures, because both write into the widgets Build
    // creates.
    Build();
    // The figures are shown again whenever the day's list or the profile's target changes.
    connect(&Day, &DayJournal::Changed, this, &NutrientsPage::ShowFigures);
    connect(&Person, &Profile::TargetChanged, this, &NutrientsPage::ShowFigures);
    ApplyTexts();
    ShowFigures();
}

NutrientsPage::~NutrientsPage()
{
    // Drops a diary read that is still running before the page's members go away.
    DropDiaryRead();
}

void NutrientsPage::Build()
{
    // Gives each control an object name so it can be found by name, and returns the control so
    // creation and naming fit on one line.
    auto Named = [](auto *Widget, const char *Name) {
        Widget->setObjectName(QString::fromLatin1(Name));
        return Widget;
    };
    auto *Column = new QVBoxLayout(this);
    auto *RangeRow = new QHBoxLayout;
    RangeLabel = Named(new QLabel(this), "NutrientRangeLabel");
    RangeComboBox = Named(new QComboBox(this), "NutrientRangeComboBox");
    // The three items stay empty until ApplyTexts. Their order is the order of NutrientRange,
    // which RangeComboBoxChange relies on when it turns an index into a range.
    RangeComboBox->addItems({QString(), QString(), QString()});
    RangeComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The buddy lets the label's mnemonic move the focus to the combo box.
    RangeLabel->setBuddy(RangeComboBox);
    PeriodText = Named(new QLabel(this), "NutrientPeriodText");
    PeriodText->setWordWrap(true);
    RangeRow->addWidget(RangeLabel);
    RangeRow->addWidget(RangeComboBox);
    RangeRow->addWidget(PeriodText, 1);
    Column->addLayout(RangeRow);

    PersonText = Named(new QLabel(this), "NutrientPersonText");
    DisclaimerText = Named(new QLabel(this), "NutrientDisclaimerText");
    LegendText = Named(new QLabel(this), "NutrientLegendText");
    // The three text lines are word-wrapped and can be selected with the mouse or the keyboard, so
    // their words can be copied.
    for (QLabel *Text : {PersonText, DisclaimerText, LegendText}) {
        Text->setWordWrap(true);
        Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        Column->addWidget(Text);
    }

    NutrientTable = Named(new QTableView(this), "NutrientTable");
    TableModel = new NutrientTableModel(NutrientTable);
    NutrientTable->setModel(TableModel);
    // The bar delegate paints only the share column; the other columns use the default delegate.
    NutrientTable->setItemDelegateForColumn(ShareColumn, new ShareBarDelegate(NutrientTable));
    NutrientTable->verticalHeader()->hide();
    NutrientTable->verticalHeader()->setDefaultSectionSize(NutrientTable->fontMetrics().height() + 6);
    NutrientTable->horizontalHeader()->setStretchLastSection(true);
    NutrientTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    NutrientTable->setSelectionMode(QAbstractItemView::SingleSelection);
    NutrientTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NutrientTable->setWordWrap(false);
    NutrientTable->setTabKeyNavigation(false); // Tab leads on to "Fill the gap"; the arrows go through the rows
    // Right-clicking the table shows its actions, which is only the fill-the-gap item.
    NutrientTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    FillGapAction = new QAction(NutrientTable);
    FillGapAction->setObjectName(QStringLiteral("FillGapAction"));
    NutrientTable->addAction(FillGapAction);
    Column->addWidget(NutrientTable, 3);

    auto *GapRow = new QHBoxLayout;
    FillGapButton = Named(new QPushButton(this), "FillGapButton");
    FillGapOrderComboBox = Named(new QComboBox(this), "FillGapOrderComboBox");
    // The two orders are matched to FillGap: index 1 ranks per 100 g, and any other index ranks
    // per 100 kcal.
    FillGapOrderComboBox->addItems({QString(), QString()});
    FillGapOrderComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillGapText = Named(new QLabel(this), "FillGapText");
    FillGapText->setWordWrap(true);
    GapRow->addWidget(FillGapButton);
    GapRow->addWidget(FillGapOrderComboBox);
    GapRow->addWidget(FillGapText, 1);
    Column->addLayout(GapRow);
    FillGapList = Named(new QTableView(this), "FillGapList");
    GapModel = new GapListModel(FillGapList);
    FillGapList->setModel(GapModel);
    FillGapList->verticalHeader()->hide();
    FillGapList->verticalHeader()->setDefaultSectionSize(FillGapList->fontMetrics().height() + 6);
    FillGapList->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FillGapList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FillGapList->setSelectionMode(QAbstractItemView::SingleSelection);
    FillGapList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FillGapList->setMinimumHeight(90);
    FillGapList->setTabKeyNavigation(false);
    Column->addWidget(FillGapList, 1);

    // RangeComboBoxChange must be connected after Build has filled the items, or the setup itself
    // would trigger it.
    connect(RangeComboBox, &QComboBox::currentIndexChanged, this, &NutrientsPage::RangeComboBoxChange);
    connect(FillGapButton, &QPushButton::clicked, this, &NutrientsPage::FillGapButtonClick);
    connect(FillGapAction, &QAction::triggered, this, &NutrientsPage::FillGapButtonClick);
    connect(FillGapOrderComboBox, &QComboBox::currentIndexChanged, this, &NutrientsPage::FillGapOrderChange);
    // Return and a double click alike, as in the product grid.
    connect(FillGapList, &QAbstractItemView::activated, this,
            [this](const QModelIndex &Index) { GapProductActivated(Index.row()); });
}

// Falls back to the English texts when the current language has none.
const LanguageTexts &NutrientsPage::T() const
{
    const LanguageTexts *Texts = TextsFor(Language);
    return Texts ? *Texts : *TextsFor(English);
}

void NutrientsPage::ApplyTexts()
{
    const NutrientsTexts &N = T().Nutrients;
    RangeLabel->setText(N.RangeLabel);
    for (int I = 0; I < 3; ++I)
        RangeComboBox->setItemText(I, N.RangeItems[size_t(I)]);
    DisclaimerText->setText(N.Disclaimer);
    LegendText->setText(N.Legend);
    NutrientTable->setAccessibleName(N.TableName);
    NutrientTable->setAccessibleDescription(N.Legend);
    FillGapButton->setText(N.FillGapButton);
    FillGapAction->setText(N.FillGapButton);
    FillGapOrderComboBox->setItemText(0, N.FillGapOrders[0]);
    FillGapOrderComboBox->setItemText(1, N.FillGapOrders[1]);
    FillGapOrderComboBox->setAccessibleName(N.FillGapOrderName);
    FillGapList->setAccessibleName(N.FillGapListName);
    FillGapList->setAccessibleDescription(N.FillGapHint);
    FillGapList->setToolTip(N.FillGapHint);
}

void NutrientsPage::SetDiaryFolder(const QString &Folder)
{
    // When the folder is not taken, nothing is shown again. When it is, the figures show the new
    // state and the diary is read for ranges longer than a day.
    if (!Diary->SetFolder(Folder))
        return;
    ShowFigures();
    Refresh();
}

void NutrientsPage::SetNutrientSource(std::function<NutrientLookup()> Source)
{
    Diary->SetNutrientSource(std::move(Source));
}

void NutrientsPage::SetProductTable(std::function<const ProductTable *()> Current)
{
    CurrentTable = std::move(Current);
}

void NutrientsPage::SetLanguage(int NewLanguage)
{
    // A language without texts is ignored: the captions and the diary's code page stay as they
    // were.
    if (!TextsFor(NewLanguage))
        return;
    const bool Changed = NewLanguage != Language;
    Language = NewLanguage;
    ApplyTexts();
    if (Changed) {
        // Another table: its rows are other products. Another code page: every day is read again.
        GapNutrient.reset();
        Gap.clear();
        GapNames.clear();
        Diary->ReadAllAgain(LegacyCodePageOf(Language));
        Refresh();
    }
    // This runs even when the language is unchanged, so the gap list and the figures are rebuilt
    // from the texts just applied.
    ShowGap();
    ShowFigures();
}

void NutrientsPage::RangeComboBoxChange(int Index)
{
    // An index of -1 (no current item) becomes the day range, and the value never leaves the three
    // ranges.
    SetRange(NutrientRange(std::clamp(Index, 0, 2)));
}

void NutrientsPage::SetRange(NutrientRange NewRange)
{
    Range_ = NewRange;
    {
        // The blocker stops setCurrentIndex from emitting currentIndexChanged, which would call
        // RangeComboBoxChange and SetRange a second time.
        const QSignalBlocker Quiet(RangeComboBox);
        RangeComboBox->setCurrentIndex(int(Range_));
    }
    ShowFigures();
    Refresh();
}

void NutrientsPage::showEvent(QShowEvent *Event)
{
    // Spontaneous shows come from the window system, such as a restore, and do not read the diary.
    // Shows caused by the program itself do trigger a read.
    QWidget::showEvent(Event);
    // Another program may have changed days of the diary: only changed files are read.
    if (!Event->spontaneous())
        Refresh();
}

// --- the diary's other days, read away from the window's thread ---

void NutrientsPage::Refresh()
{
    // The day range needs only the journal's list, so the diary is read only for the seven- and
    // thirty-day ranges.
    if (Range_ != NutrientRange::Day)
        StartDiaryRead();
}

void NutrientsPage::StartDiaryRead()
{
    // When a read starts, the figures are redrawn so the period line can say the diary is being
    // read.
    if (Diary->Start())
        ShowFigures();
}

void NutrientsPage::DiaryReadFinished(bool Current)
{
    // Always redraws the figures. DiaryRead is emitted only when the finished read is current and
    // the diary did not fail.
    ShowFigures();
    if (Current && !Diary->Failed())
        Q_EMIT DiaryRead();
}

bool NutrientsPage::ReadingDiary() const
{
    return Diary->Reading();
}

void NutrientsPage::DropDiaryRead()
{
    Diary->Drop();
}

// --- the figures ---

void NutrientsPage::ShowFigures()
{
    const NutrientsTexts &N = T().Nutrients;
    const auto DayText = [&](QDate D) { return DisplayDate(Language, D, DateForm::Day); };
    const QDate Last = Day.Day();
    const DaySum Today = Day.Meals().Sum();
    // The intake is rebuilt from zero on every call, so no day is counted twice.
    Shown = NutrientIntake();
    QString Period;
    if (Range_ == NutrientRange::Day) {
        // The day range counts only the journal's list. The period shows the long date when the
        // list has rows, or the NoList text otherwise.
        Shown.AddDay(Today.More, Today.Kcal);
        Period = Today.Rows > 0 ? DisplayDate(Language, Last, DateForm::Long) : N.NoList.arg(DayText(Last));
    } else {
        // The range includes the last day. With Last on the 10th and a seven-day range, First is
        // the 4th.
        const int Days = Range_ == NutrientRange::SevenDays ? 7 : 30;
        const QDate First = Last.addDays(1 - Days);
        // The shown day as the list holds it now; the others as the diary was last read.
        for (auto Found = Diary->History().Days().lower_bound(First);
             Found != Diary->History().Days().end() && Found->first < Last; ++Found)
            Shown.AddDay(Found->second.More, Found->second.Kcal);
        Shown.AddDay(Today.More, Today.Kcal);
        Period = Shown.Days > 0 ? N.RangeLine.arg(N.DaysWithList(Shown.Days), DayText(First), DayText(Last))
                                : N.NoDays.arg(DayText(First), DayText(Last));
        // While a read runs or after it failed, the period line says so, because the figures may
        // then lack days.
        if (Diary->Reading())
            Period += QStringLiteral(" — ") + T().Progress.ReadingDiary;
        else if (Diary->Failed())
            Period += QStringLiteral(" — ") + T().Progress.DiaryNotRead;
    }
    PeriodText->setText(Period);

    const PersonalFigures &Figures = Person.Figures();
    // Reference figures apply only when the profile's age is within the reference range and a sex
    // is set.
    const bool Covered = ReferenceIntakes::CoversAge(Figures.AgeInYears) && Figures.Gender != Sex::None;
    if (Covered) {
        // The whole years are shown by flooring: an age of 34.9 shows as 34.
        const qint64 Age = qint64(std::floor(Figures.AgeInYears));
        const QString Years = N.Years(Age);
        // PersonLines holds the male line at index 0; any other sex uses index 1.
        PersonText->setText(N.PersonLines[Figures.Gender == Sex::Male ? 0 : 1].arg(Years));
    } else {
        PersonText->setText(N.NoReferenceAge);
    }
    // The figures are kept in Rows, where they are used for the current table; the table's rows
    // follow their order.
    Rows = NutrientFiguresOf(Shown, ShippedReferenceIntakes(), Figures.Gender, Figures.AgeInYears);

    std::vector<NutrientTableModel::Row> Table;
    Table.reserve(Rows.size());
    for (const NutrientFigure &F : Rows) {
        NutrientTableModel::Row R;
        const QString Name = NutrientName(Language, F.Which);
        R.Cells[NameColumn] = Name;
        R.Cue = F.Cue;
        // Bound wraps a figure in the "at least" wording when the figure is a lower bound.
        const auto Bound = [&](const QString &Text) { return F.AtLeast ? N.AtLeast.arg(Text) : Text; };
        // A nutrient without data shows the NoData text instead of an amount.
        R.Cells[AmountColumn] = F.Known ? Bound(Amount(F.Amount, F.Which, Language)) : N.NoData;
        QStringList Notes, Words;
        if (F.Reference) {
            R.Cells[ReferenceColumn] = Amount(F.Reference->Amount, F.Which, Language);
            // KindNames index 0 names an RDA; index 1 names any other kind of reference.
            Words << N.KindNames[F.Reference->Kind == IntakeKind::RDA ? 0 : 1] + QStringLiteral(": ") +
                         R.Cells[ReferenceColumn];
            if (F.Reference->UpperLimit) {
                // The cell stays short; what the limit counts is said in the note.
                const QString Limit = Amount(*F.Reference->UpperLimit, F.Which, Language);
                // A limit on total intake stands alone. Limits that count only part of the intake
                // get a note, and the supplement-only and retinol-only limits are shown in
                // parentheses.
                switch (F.Reference->Scope) {
                case LimitScope::TotalIntake: R.Cells[LimitColumn] = Limit; break;
                case LimitScope::StayBelow:
                    R.Cells[LimitColumn] = Limit;
                    Notes << N.LimitStayBelow.arg(Limit);
                    break;
                case LimitScope::SupplementsOnly:
                    R.Cells[LimitColumn] = u'(' + Limit + u')';
                    Notes << N.LimitSupplementsOnly.arg(Limit);
                    break;
                case LimitScope::RetinolOnly:
                    R.Cells[LimitColumn] = u'(' + Limit + u')';
                    Notes << N.LimitRetinolOnly.arg(Limit);
                    break;
                }
            }
        }
        QString CueWord;
        // Saturated fat is measured as a share of energy against SaturatedFatEnergyShareLimit. A
        // share equal to that limit fills the bar, and half of it fills half the bar.
        if (F.Which == Nutrient::SaturatedFat && F.EnergyShare) {
            R.Cells[ShareColumn] = CueSymbol(F.Cue) + u' ' + Bound(N.Percent.arg(Whole(Language, *F.EnergyShare)));
            R.Bar = *F.EnergyShare / SaturatedFatEnergyShareLimit;
            Notes << N.SaturatedFatNote.arg(Whole(Language, *F.EnergyShare));
            if (F.Cue != NutrientCue::None)
                CueWord = N.EnergyCueWords[F.Cue == NutrientCue::AboveLimit ? 1 : 0];
        } else if (F.Share) {
            R.Cells[ShareColumn] = CueSymbol(F.Cue) + u' ' + Bound(N.Percent.arg(Whole(Language, *F.Share)));
            // The percentage becomes the bar's fraction: 42 % gives 0.42. Anything over 100 % is
            // clamped to a full bar when painted.
            R.Bar = *F.Share / 100;
            if (F.Cue != NutrientCue::None)
                CueWord = N.CueWords[size_t(F.Cue) - 1];
        }
        if (F.Salt)
            Notes << N.SaltNote.arg(Figure(Language, *F.Salt));
        if (F.Which == Nutrient::Sugars && F.EnergyShare)
            Notes << N.SugarsNote.arg(Whole(Language, *F.EnergyShare));
        if (F.Which == Nutrient::Cholesterol)
            Notes << N.CholesterolNote;
        if (F.Which == Nutrient::MonounsaturatedFat || F.Which == Nutrient::PolyunsaturatedFat)
            Notes << N.NoReferenceNote;
        if (F.Which == Nutrient::Niacin && F.Known)
            Notes << N.NiacinNote;
        // When some foods lack data for the nutrient, the note counts them, with wording that
        // depends on the total number of foods.
        if (F.FoodsWithoutData > 0)
            Notes << N.FoodsWithoutData(F.Foods).arg(F.FoodsWithoutData);
        R.Cells[NoteColumn] = Notes.join(QStringLiteral("; "));
        // The row in words, the cue included, for those who do not see the colour or the symbol.
        QStringList Description{Name + QStringLiteral(": ") + R.Cells[AmountColumn]};
        if (!R.Cells[ShareColumn].isEmpty())
            Description << R.Cells[ShareColumn].mid(2) +
                               (CueWord.isEmpty() ? QString() : QStringLiteral(", ") + CueWord);
        Description << Words;
        if (!R.Cells[LimitColumn].isEmpty())
            Description << T().Nutrients.Titles[LimitColumn] + QStringLiteral(": ") + R.Cells[LimitColumn];
        Description << Notes;
        R.Description = Description.join(QStringLiteral("; "));
        Table.push_back(std::move(R));
    }
    std::array<QString, ColumnCount> Titles;
    std::copy(N.Titles.begin(), N.Titles.end(), Titles.begin());
    // The titles are copied into a fixed array of ColumnCount strings before being handed to the
    // model.
    TableModel->Set(std::move(Table), Titles);
    // 28 rows: measured again for every language and figure.
    NutrientTable->resizeColumnsToContents();
}

// --- fill the gap ---

void NutrientsPage::FillGapButtonClick()
{
    // The nutrient is taken from the current row of the table. With no current row it is the first
    // nutrient, and the clamp keeps the row within the nutrients.
    const QModelIndex Current = NutrientTable->currentIndex();
    FillGap(Nutrient(std::clamp(Current.isValid() ? Current.row() : 0, 0, NutrientCount - 1)));
}

void NutrientsPage::FillGap(Nutrient Which)
{
    // The nutrient is remembered so that a change of order can run the search again.
    GapNutrient = Which;
    Gap.clear();
    GapNames.clear();
    // With no table source, or no table, the list stays empty and ShowGap shows the no-data text.
    const ProductTable *Table = CurrentTable ? CurrentTable() : nullptr;
    if (Table) {
        std::vector<ProductAmount> Products;
        // Rows are scanned from 1 on; row 0 is left out.
        for (int Row = 1; Row < Table->RowCount(); ++Row) {
            const std::optional<double> Value = Table->RowAt(Row).NutrientValue(Which);
            // Zero, negative and missing values are skipped, and so is NaN, because the test is
            // written as !(x > 0).
            if (!Value || !(*Value > 0))
                continue;
            // The energy is read from the cell's text, with 0 given as the fallback.
            Products.push_back({Row, TextToFloat(Table->RowAt(Row).CellView(ProductColumn::Energy), 0), *Value});
        }
        const auto Order =
            FillGapOrderComboBox->currentIndex() == 1 ? RichnessOrder::Per100g : RichnessOrder::Per100kcal;
        // At most 20 products are kept, ranked by the chosen order.
        Gap = RichestProducts(Products, Order, 20);
        for (const RichProduct &P : Gap)
            GapNames << Table->Cells(ProductColumn::Name, P.Row);
    }
    ShowGap();
    if (!Gap.empty()) {
        // The first product becomes current and the list takes the focus, so Return chooses it
        // straight away.
        FillGapList->setCurrentIndex(GapModel->index(0, 0));
        FillGapList->setFocus(Qt::OtherFocusReason);
    }
}

void NutrientsPage::FillGapOrderChange()
{
    // Before any gap has been asked for, a change of order does nothing.
    if (GapNutrient)
        FillGap(*GapNutrient);
}

void NutrientsPage::ShowGap()
{
    const NutrientsTexts &N = T().Nutrients;
    std::vector<std::array<QString, 3>> List;
    if (GapNutrient) {
        const QString Name = NutrientName(Language, *GapNutrient);
        FillGapText->setText(Gap.empty() ? N.FillGapNoData.arg(Name) : N.FillGapTitle.arg(Name));
        const QString Unit = UnitName(Language, InfoOf(*GapNutrient).Unit);
        // A product without a per-100 kcal figure leaves that cell empty; its per-100 g figure is
        // always shown.
        for (size_t I = 0; I < Gap.size(); ++I)
            List.push_back({GapNames.value(qsizetype(I)),
                            Gap[I].Per100kcal ? Figure(Language, *Gap[I].Per100kcal) + u' ' + Unit : QString(),
                            Figure(Language, Gap[I].Per100g) + u' ' + Unit});
    } else {
        FillGapText->clear();
    }
    // The titles come from the current language, so the headers follow the language change as
    // well.
    GapModel->Set(std::move(List), N.FillGapTitles);
}

void NutrientsPage::GapProductActivated(int Row)
{
    // A row outside the list, such as a stale activation after the list was replaced, is ignored.
    if (Row < 0 || size_t(Row) >= Gap.size())
        return;
    // Sends the product's row in the product table along with the name shown in the list.
    Q_EMIT ProductChosen(Gap[size_t(Row)].Row, GapNames.value(Row));
}

} // namespace Fodrina
