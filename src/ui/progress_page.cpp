// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress_page.h"

#include "i18n/display_format.h"
#include "model/number_text.h"
#include "storage/text_file.h"
#include "ui/dialogs.h"
#include "ui/key_codes.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsSceneHoverEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <limits>
#include <utility>

namespace Fodrina {

namespace {

qint64 Ms(QDate Day, int Hour = 12)
{
    return QDateTime(Day, QTime(Hour, 0)).toMSecsSinceEpoch();
}

// The same for the many points of a chart, counted in whole days from one day's midnight: a
// conversion of local time per point made ten years of points slow. A change to or from summer
// time moves a point by an hour at most, within its own day.
class DayMs
{
public:
    explicit DayMs(QDate Anchor) : Anchor(Anchor), Midnight(Ms(Anchor, 0)) {}
    double operator()(QDate Day, int Hour = 12) const
    {
        return double(Midnight + Anchor.daysTo(Day) * 86'400'000 + qint64(Hour) * 3'600'000);
    }

private:
    QDate Anchor;
    qint64 Midnight;
};

QDate DayOfMs(double Value)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(Value)).date();
}

// The figures as the interface's language writes them (a decimal comma in Russian and Lithuanian).
QString Whole(int Language, double Value)
{
    return DisplayNumber(Language, Value, 0);
}

// One decimal place for a weight: 72.4.
QString Kg(int Language, double Value)
{
    return DisplayNumber(Language, Value, 1);
}

// A change with its sign, the minus as a typographic one: −0.45, +0.1, 0.
QString Signed(int Language, double Value, int Decimals)
{
    const double Scale = std::pow(10.0, Decimals);
    const double Rounded = RoundHalfEven(Value * Scale) / Scale;
    if (Rounded == 0)
        return QStringLiteral("0");
    return (Rounded < 0 ? QStringLiteral(u"\u2212") : QStringLiteral("+")) +
           DisplayNumber(Language, std::abs(Rounded), Decimals);
}

const std::array<double, 3> KcalPerGram{4, 9, 4};

// The columns of pixels a chart in View has at most for its plot: years of days are drawn with a
// point or a bar per column, not per day, which no one could tell apart and which takes long to draw.
int PlotColumns(const QChartView *View)
{
    return std::max(View->width(), 200);
}

// The column (of Columns across [From, To]) a point at X falls in.
qint64 ColumnOf(double X, double From, double To, int Columns)
{
    return std::clamp<qint64>(qint64((X - From) / (To - From) * Columns), 0, Columns - 1);
}

// Points sorted by x, two a column at most: the lowest and the highest of those in it, in their
// order, so that every peak and every dip is still drawn. Points that are not more than two a
// column stay as they are.
QList<QPointF> ThinnedToColumns(const QList<QPointF> &Points, double From, double To, int Columns)
{
    if (Points.size() <= 2 * qsizetype(Columns) || To <= From)
        return Points;
    QList<QPointF> Thin;
    Thin.reserve(2 * Columns + 2);
    for (qsizetype Index = 0; Index < Points.size();) {
        const qint64 Column = ColumnOf(Points[Index].x(), From, To, Columns);
        qsizetype Low = Index, High = Index, Next = Index + 1;
        for (; Next < Points.size() && ColumnOf(Points[Next].x(), From, To, Columns) == Column; ++Next) {
            if (Points[Next].y() < Points[Low].y())
                Low = Next;
            if (Points[Next].y() > Points[High].y())
                High = Next;
        }
        Thin.append(Points[std::min(Low, High)]);
        if (Low != High)
            Thin.append(Points[std::max(Low, High)]);
        Index = Next;
    }
    return Thin;
}

// Qt Charts measures the labels of an axis anew on a new range only while the chart has a size. A
// range set while the view is hidden (the weight chart before the second weigh-in) or not laid out
// yet keeps the width of the labels before it ("0.0") for good, and "78.0" is cut to "7...". A new
// label format always has them measured again.
void SetValueRange(QValueAxis *Axis, double Min, double Max)
{
    if (Axis->min() == Min && Axis->max() == Max)
        return;
    Axis->setRange(Min, Max);
    const QString Format = Axis->labelFormat();
    Axis->setLabelFormat(QString());
    Axis->setLabelFormat(Format);
}

} // namespace

// --- the weight log for the window and the page ---

std::optional<WeightLog> WeightLogAccess::Read(QWidget *Parent, const LanguageTexts &Texts)
{
    WeightLog Log;
    try {
        Log.Read(FileName);
    } catch (const FileError &Error) {
        if (ShowFileError)
            ShowFileError(Error);
        return std::nullopt;
    }
    if (Log.BadLines() > 0 && !BadLinesReported) {
        BadLinesReported = true;
        Dialogs::ShowMessage(Parent,
                             Texts.Progress.BadWeightLines.arg(FileName).arg(Log.FirstBadLine()).arg(Log.BadLines()));
    }
    return Log;
}

bool WeightLogAccess::Store(QWidget *Parent, const LanguageTexts &Texts, QDate Day, std::optional<double> Kg)
{
    if (FileName.isEmpty())
        return false;
    std::optional<WeightLog> Log = Read(Parent, Texts);
    if (!Log)
        return false;
    const std::vector<WeighIn> Now = Log->WeighIns();
    const auto Same = std::find_if(Now.begin(), Now.end(), [&](const WeighIn &W) { return W.Day == Day; });
    if (Kg ? Same != Now.end() && Same->Kg == *Kg : Same == Now.end())
        return true; // the file says so already: nothing to write
    if (Kg)
        Log->Set({Day, *Kg});
    else
        Log->Remove(Day);
    try {
        Log->Write(FileName);
    } catch (const FileError &Error) {
        if (ShowFileError)
            ShowFileError(Error);
        return false;
    }
    return true;
}

// --- the week table: one row per calendar week, the latest first ---

class WeekTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    void Set(std::vector<WeekSummary> NewWeeks, const std::array<QString, 7> &NewTitles, const QString &NewOfTarget,
             double NewKcalTarget, const std::array<double, 3> &NewGramTargets, int NewLanguage)
    {
        beginResetModel();
        Weeks = std::move(NewWeeks);
        std::reverse(Weeks.begin(), Weeks.end());
        Titles = NewTitles;
        OfTarget = NewOfTarget;
        KcalTarget = NewKcalTarget;
        GramTargets = NewGramTargets;
        Language = NewLanguage;
        endResetModel();
    }
    int rowCount(const QModelIndex &Parent = {}) const override { return Parent.isValid() ? 0 : int(Weeks.size()); }
    int columnCount(const QModelIndex &Parent = {}) const override { return Parent.isValid() ? 0 : 7; }
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole && Section >= 0 && Section < 7)
            return Titles[size_t(Section)];
        return {};
    }
    QVariant data(const QModelIndex &Index, int Role) const override
    {
        if (!Index.isValid() || size_t(Index.row()) >= Weeks.size())
            return {};
        if (Role == Qt::TextAlignmentRole)
            return Index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (Role != Qt::DisplayRole)
            return {};
        const WeekSummary &W = Weeks[size_t(Index.row())];
        const bool Logged = W.DaysLogged > 0;
        switch (Index.column()) {
        case 0: return DisplayDate(Language, W.Monday, DateForm::Day);
        case 1: return Logged ? OfTarget.arg(Whole(Language, W.AverageKcal), Whole(Language, KcalTarget)) : QString();
        case 2: return QString::number(W.DaysLogged);
        case 3:
        case 4:
        case 5: {
            const size_t N = size_t(Index.column() - 3);
            return Logged ? OfTarget.arg(Whole(Language, W.AverageGrams[N]), Whole(Language, GramTargets[N]))
                          : QString();
        }
        case 6: return W.TrendChange ? Signed(Language, *W.TrendChange, 2) : QString();
        }
        return {};
    }

private:
    std::vector<WeekSummary> Weeks;
    std::array<QString, 7> Titles;
    QString OfTarget;
    double KcalTarget = 0;
    std::array<double, 3> GramTargets{};
    int Language = English;
};

// --- the intake bars ---

// The bars of the intake chart, drawn as rectangles over the plot. An area series is filled as one
// polygon, and Qt takes a tenth of a second to fill one of a year's bars; rectangles take a
// millisecond. Scale is a series on the chart's axes, for the position of a value.
class IntakeBarsItem : public QGraphicsItem
{
public:
    struct Bar
    {
        double Left = 0, Right = 0; // ms since 1970
        double Kcal = 0;
    };
    // Hovered gets the value under the pointer, and false when the pointer is over no bar.
    IntakeBarsItem(QChart *Chart, QAbstractSeries *Scale, std::function<void(const QPointF &, bool)> Hovered)
        : QGraphicsItem(Chart), Chart(Chart), Scale(Scale), Hovered(std::move(Hovered))
    {
        setAcceptHoverEvents(true);
        setZValue(BarsZ);
    }
    // Drawn for the axes' ranges as they are when it is next painted.
    void Set(QList<Bar> NewBars)
    {
        Bars = std::move(NewBars);
        update();
    }
    void PlotAreaChanged()
    {
        prepareGeometryChange();
        update();
    }
    QRectF boundingRect() const override { return Chart->plotArea(); }
    void paint(QPainter *Painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QList<QRectF> Rects = Rectangles();
        double Narrowest = std::numeric_limits<double>::max();
        for (const QRectF &Rect : Rects)
            Narrowest = std::min(Narrowest, Rect.width());
        Painter->save();
        Painter->setClipRect(Chart->plotArea());
        // A border on bars of a pixel or two would leave only the border to see.
        Painter->setPen(Narrowest >= 3 ? QPen(QColor(190, 110, 20), 1) : QPen(Qt::NoPen));
        Painter->setBrush(QColor(230, 150, 40));
        Painter->drawRects(Rects);
        Painter->restore();
    }

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *Event) override
    {
        const QList<QRectF> Rects = Rectangles();
        const bool Over = std::any_of(Rects.begin(), Rects.end(),
                                      [&](const QRectF &R) { return R.adjusted(-1, -1, 1, 1).contains(Event->pos()); });
        Hovered(Chart->mapToValue(Event->pos(), Scale), Over);
    }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *Event) override
    {
        Hovered(Chart->mapToValue(Event->pos(), Scale), false);
    }

private:
    // Above the grid and the axes, below the target line (the series' items lie at 4 and above).
    static constexpr double BarsZ = 3.5;

    QList<QRectF> Rectangles() const
    {
        QList<QRectF> Rects;
        Rects.reserve(Bars.size());
        for (const Bar &B : Bars)
            Rects.append(QRectF(Chart->mapToPosition(QPointF(B.Left, B.Kcal), Scale),
                                Chart->mapToPosition(QPointF(B.Right, 0), Scale))
                             .normalized());
        return Rects;
    }

    QChart *Chart;
    QAbstractSeries *Scale;
    std::function<void(const QPointF &, bool)> Hovered;
    QList<Bar> Bars;
};

// --- the page ---

ProgressPage::ProgressPage(WeightLogAccess &WeightFile, const Profile &Person, QWidget *Parent)
    : QWidget(Parent), WeightFile(WeightFile), Person(Person)
{
    setObjectName(QStringLiteral("ProgressPage"));
    Diary = new DiaryReader(LegacyCodePageOf(Language), this);
    connect(Diary, &DiaryReader::Finished, this, &ProgressPage::DiaryReadFinished);
    Build();
    // Over the intake chart, which waits for the days: the layout stays as it is.
    DiaryReadingText = new QLabel(IntakeChartView);
    DiaryReadingText->setObjectName(QStringLiteral("DiaryReadingText"));
    DiaryReadingText->setAutoFillBackground(true);
    DiaryReadingText->setMargin(4);
    DiaryReadingText->setWordWrap(true);
    DiaryReadingText->move(8, 8);
    DiaryReadingText->hide();
}

void ProgressPage::Build()
{
    auto Named = [](auto *Widget, const char *Name) {
        Widget->setObjectName(QString::fromLatin1(Name));
        return Widget;
    };
    auto *Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    auto *Scroll = Named(new QScrollArea(this), "ProgressScrollArea");
    Scroll->setWidgetResizable(true);
    Scroll->setFrameShape(QFrame::NoFrame);
    Outer->addWidget(Scroll);
    auto *Content = Named(new QWidget, "ProgressContent");
    Scroll->setWidget(Content);
    auto *Column = new QVBoxLayout(Content);

    auto *RangeRow = new QHBoxLayout;
    RangeLabel = Named(new QLabel(Content), "RangeLabel");
    RangeComboBox = Named(new QComboBox(Content), "RangeComboBox");
    for (int N = 0; N < 4; ++N)
        RangeComboBox->addItem(QString());
    RangeLabel->setBuddy(RangeComboBox);
    RangeRow->addWidget(RangeLabel);
    RangeRow->addWidget(RangeComboBox);
    RangeRow->addStretch();
    Column->addLayout(RangeRow);

    auto MakeChart = [&](QChart *&Chart, QChartView *&View, QLabel *&Text, const char *ViewName, const char *TextName) {
        Chart = new QChart;
        Chart->legend()->hide();
        Chart->setMargins(QMargins(4, 4, 4, 4));
        Chart->setBackgroundRoundness(0);
        View = Named(new QChartView(Chart, Content), ViewName);
        View->setRenderHint(QPainter::Antialiasing);
        View->setMinimumHeight(190);
        View->setFocusPolicy(Qt::TabFocus);
        Text = Named(new QLabel(Content), TextName);
        Text->setWordWrap(true);
        Text->setFixedWidth(190);
        Text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        auto *Row = new QHBoxLayout;
        Row->addWidget(View, 1);
        Row->addWidget(Text);
        Column->addLayout(Row);
    };

    MakeChart(WeightChart, WeightChartView, WeightChartText, "WeightChartView", "WeightChartText");
    // The weigh-ins as the points of a faint line: a scatter series makes an item per point, which
    // years of daily weigh-ins would make slow to draw.
    WeighInSeries = new QLineSeries;
    WeighInSeries->setPen(QPen(QColor(150, 150, 150), 3));
    WeighInSeries->setPointsVisible(true);
    TrendSeries = new QLineSeries;
    TrendSeries->setPen(QPen(QColor(0, 96, 160), 2));
    WeightChart->addSeries(TrendSeries);
    WeightChart->addSeries(WeighInSeries);
    WeightDays = new QDateTimeAxis;
    WeightKg = new QValueAxis;
    WeightKg->setLabelFormat(QStringLiteral("%.1f"));
    WeightChart->addAxis(WeightDays, Qt::AlignBottom);
    WeightChart->addAxis(WeightKg, Qt::AlignLeft);
    for (QAbstractSeries *Series : std::initializer_list<QAbstractSeries *>{TrendSeries, WeighInSeries}) {
        Series->attachAxis(WeightDays);
        Series->attachAxis(WeightKg);
    }
    connect(WeighInSeries, &QLineSeries::hovered, this, [this](const QPointF &Point, bool State) {
        // The weigh-in of the day under the pointer; the line between two of them shows nothing.
        const QDate Near = DayOfMs(Point.x());
        const auto Found = std::lower_bound(Weights.begin(), Weights.end(), Near,
                                            [](const WeighIn &W, QDate Day) { return W.Day < Day; });
        if (!State || Found == Weights.end() || Found->Day != Near) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(QCursor::pos(),
                           T().Progress.WeighInTip.arg(DayText(Found->Day), Kg(Language, Found->Kg),
                                                       Kg(Language, Trend.At(Found->Day).value_or(Found->Kg))),
                           WeightChartView);
    });

    auto *EntryRow = new QHBoxLayout;
    WeightDateLabel = Named(new QLabel(Content), "WeightDateLabel");
    WeightDateEdit = Named(new QDateEdit(Content), "WeightDateEdit");
    WeightDateEdit->setCalendarPopup(true);
    WeightDateEdit->setMinimumDate(QDate(1900, 1, 1));
    WeightDateLabel->setBuddy(WeightDateEdit);
    WeightKgLabel = Named(new QLabel(Content), "WeightKgLabel");
    WeightKgEdit = Named(new QLineEdit(Content), "WeightKgEdit");
    WeightKgEdit->setMaximumWidth(70);
    WeightKgLabel->setBuddy(WeightKgEdit);
    SaveWeightButton = Named(new QPushButton(Content), "SaveWeightButton");
    RemoveWeightButton = Named(new QPushButton(Content), "RemoveWeightButton");
    for (QWidget *W : std::initializer_list<QWidget *>{WeightDateLabel, WeightDateEdit, WeightKgLabel, WeightKgEdit,
                                                       SaveWeightButton, RemoveWeightButton})
        EntryRow->addWidget(W);
    EntryRow->addStretch();
    Column->addLayout(EntryRow);
    const TypingRule KgRule = TypingRule::Decimal(6);
    ApplyTypingRule(WeightKgEdit, KgRule);
    connect(WeightKgEdit, &QLineEdit::returnPressed, this, &ProgressPage::SaveWeightButtonClick);
    connect(SaveWeightButton, &QPushButton::clicked, this, &ProgressPage::SaveWeightButtonClick);
    connect(RemoveWeightButton, &QPushButton::clicked, this, &ProgressPage::RemoveWeightButtonClick);
    connect(WeightDateEdit, &QDateEdit::dateChanged, this, &ProgressPage::ShowDayWeight);

    MakeChart(IntakeChart, IntakeChartView, IntakeChartText, "IntakeChartView", "IntakeChartText");
    TargetSeries = new QLineSeries;
    TargetSeries->setPen(QPen(QColor(200, 0, 0), 2, Qt::DashLine));
    IntakeChart->addSeries(TargetSeries);
    IntakeDays = new QDateTimeAxis;
    IntakeKcal = new QValueAxis;
    IntakeKcal->setLabelFormat(QStringLiteral("%d"));
    IntakeChart->addAxis(IntakeDays, Qt::AlignBottom);
    IntakeChart->addAxis(IntakeKcal, Qt::AlignLeft);
    TargetSeries->attachAxis(IntakeDays);
    TargetSeries->attachAxis(IntakeKcal);
    IntakeBars = new IntakeBarsItem(IntakeChart, TargetSeries, [this](const QPointF &Point, bool State) {
        const QDate Day = DayOfMs(Point.x());
        const auto Found = Diary->History().Days().find(Day);
        if (!State || Found == Diary->History().Days().end()) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(QCursor::pos(),
                           T().Progress.IntakeTip.arg(DayText(Day), Whole(Language, Found->second.Kcal)),
                           IntakeChartView);
    });
    connect(IntakeChart, &QChart::plotAreaChanged, this, [this] { IntakeBars->PlotAreaChanged(); });

    EstimateTitleLabel = Named(new QLabel(Content), "EstimateTitleLabel");
    QFont Bold = EstimateTitleLabel->font();
    Bold.setBold(true);
    EstimateTitleLabel->setFont(Bold);
    FormulaTargetText = Named(new QLabel(Content), "FormulaTargetText");
    EstimateText = Named(new QLabel(Content), "EstimateText");
    EstimateText->setWordWrap(true);
    UseEstimateButton = Named(new QPushButton(Content), "UseEstimateButton");
    GoBackButton = Named(new QPushButton(Content), "GoBackButton");
    GoBackButton->hide();
    Column->addWidget(EstimateTitleLabel);
    Column->addWidget(FormulaTargetText);
    Column->addWidget(EstimateText);
    auto *UseRow = new QHBoxLayout;
    UseRow->addWidget(UseEstimateButton);
    UseRow->addWidget(GoBackButton);
    UseRow->addStretch();
    Column->addLayout(UseRow);
    connect(UseEstimateButton, &QPushButton::clicked, this, &ProgressPage::UseEstimateButtonClick);
    connect(GoBackButton, &QPushButton::clicked, this, &ProgressPage::GoBackButtonClick);

    MacroTitleLabel = Named(new QLabel(Content), "MacroTitleLabel");
    MacroTitleLabel->setFont(Bold);
    Column->addWidget(MacroTitleLabel);
    auto *MacroRow = new QHBoxLayout;
    MacroUnitComboBox = Named(new QComboBox(Content), "MacroUnitComboBox");
    MacroUnitComboBox->addItems({QString(), QString()});
    MacroRow->addWidget(MacroUnitComboBox);
    auto MacroEdit = [&](QLabel *&Label, QLineEdit *&Edit, const char *LabelName, const char *EditName) {
        Label = Named(new QLabel(Content), LabelName);
        Edit = Named(new QLineEdit(Content), EditName);
        Edit->setMaximumWidth(60);
        Label->setBuddy(Edit);
        ApplyTypingRule(Edit, KgRule);
        connect(Edit, &QLineEdit::editingFinished, this, &ProgressPage::MacroTargetEditDone);
        MacroRow->addWidget(Label);
        MacroRow->addWidget(Edit);
    };
    MacroEdit(ProteinTargetLabel, ProteinTargetEdit, "ProteinTargetLabel", "ProteinTargetEdit");
    MacroEdit(FatTargetLabel, FatTargetEdit, "FatTargetLabel", "FatTargetEdit");
    MacroEdit(CarbohydrateTargetLabel, CarbohydrateTargetEdit, "CarbohydrateTargetLabel", "CarbohydrateTargetEdit");
    MacroRow->addStretch();
    Column->addLayout(MacroRow);
    MacroGramsText = Named(new QLabel(Content), "MacroGramsText");
    Column->addWidget(MacroGramsText);
    connect(MacroUnitComboBox, &QComboBox::currentIndexChanged, this, &ProgressPage::MacroUnitComboBoxChange);

    WeekTableText = Named(new QLabel(Content), "WeekTableText");
    WeekTableText->setWordWrap(true);
    Column->addWidget(WeekTableText);
    WeekTable = Named(new QTableView(Content), "WeekTable");
    Weeks = new WeekTableModel(WeekTable);
    WeekTable->setModel(Weeks);
    WeekTable->verticalHeader()->hide();
    WeekTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Widths from the first rows only: ten years have 522 weeks, and every range switch resets them.
    WeekTable->horizontalHeader()->setResizeContentsPrecision(60);
    WeekTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WeekTable->setMinimumHeight(200);
    Column->addWidget(WeekTable);

    // The chart views for their width, every control for Ctrl+Z.
    for (QWidget *Child : findChildren<QWidget *>())
        Child->installEventFilter(this);
    connect(RangeComboBox, &QComboBox::currentIndexChanged, this, &ProgressPage::RangeComboBoxChange);
    WeightDateEdit->setDate(Today());
    ApplyTexts();
}

bool ProgressPage::eventFilter(QObject *Watched, QEvent *Event)
{
    if ((Event->type() == QEvent::ShortcutOverride || Event->type() == QEvent::KeyPress) && CanGoBack() &&
        static_cast<QKeyEvent *>(Event)->matches(QKeySequence::Undo)) {
        // An edit keeps Ctrl+Z while it has typing to undo. Elsewhere on the page the key is taken
        // from the window's undo of the meal list (the override) and comes here as a key press, before
        // a control that would read it as a letter.
        const auto *Edit = qobject_cast<const QLineEdit *>(Watched);
        if (!Edit || !Edit->isUndoAvailable()) {
            if (Event->type() == QEvent::KeyPress)
                GoBackButtonClick();
            Event->accept();
            return true;
        }
    }
    if (Event->type() == QEvent::Resize) {
        if (Watched == WeightChartView && PlotColumns(WeightChartView) != DrawnWeightColumns)
            ShowWeightChart();
        else if (Watched == IntakeChartView && PlotColumns(IntakeChartView) != DrawnIntakeColumns)
            ShowIntakeChart();
    }
    return QWidget::eventFilter(Watched, Event);
}

const LanguageTexts &ProgressPage::T() const
{
    const LanguageTexts *Texts = TextsFor(Language);
    return Texts ? *Texts : *TextsFor(English);
}

QString ProgressPage::DayText(QDate Day) const
{
    return DisplayDate(Language, Day, DateForm::Day);
}

void ProgressPage::SetDiaryFolder(const QString &Folder)
{
    if (!Diary->SetFolder(Folder))
        return;
    if (Opened) {
        ShowAll();
        StartDiaryRead();
    }
}

void ProgressPage::SetNutrientSource(std::function<NutrientLookup()> Source)
{
    Diary->SetNutrientSource(std::move(Source));
}

void ProgressPage::SetToday(QDate Day)
{
    FixedToday = Day;
    WeightDateEdit->setMaximumDate(Today());
    WeightDateEdit->setDate(Today());
}

QDate ProgressPage::Today() const
{
    return FixedToday.isValid() ? FixedToday : QDate::currentDate();
}

void ProgressPage::SetLanguage(int NewLanguage)
{
    if (!TextsFor(NewLanguage))
        return;
    Language = NewLanguage;
    ApplyTexts();
    ShowAll();
    // Another code page and another product table for rows without nutrients: every day is read
    // again, and a read under the old language is not shown.
    Diary->ReadAllAgain(LegacyCodePageOf(Language));
    if (Opened)
        StartDiaryRead();
    ShowDiaryReadState();
}

void ProgressPage::SetTargets(double NewDailyTarget, double NewFormulaTarget)
{
    // Another target (Calculate, another estimate taken) ends what the undo could take back.
    if (NewDailyTarget != EstimateTaken)
        TargetBeforeEstimate.reset();
    DailyTarget = NewDailyTarget;
    FormulaTarget = NewFormulaTarget;
    ShowAll();
}

void ProgressPage::SetMacroTargets(const MacroTargets &NewTargets)
{
    Targets = NewTargets;
    ShowMacroTargets();
    ShowWeeks();
}

void ProgressPage::ApplyTexts()
{
    const ProgressTexts &P = T().Progress;
    RangeLabel->setText(P.RangeLabel);
    for (int N = 0; N < 4; ++N)
        RangeComboBox->setItemText(N, P.RangeItems[size_t(N)]);
    WeightChartView->setAccessibleName(P.WeightChartName);
    IntakeChartView->setAccessibleName(P.IntakeChartName);
    WeekTable->setAccessibleName(P.WeekTableName);
    WeightDateLabel->setText(P.WeightDateLabel);
    WeightKgLabel->setText(P.WeightKgLabel);
    SaveWeightButton->setText(P.SaveWeightButton);
    RemoveWeightButton->setText(P.RemoveWeightButton);
    EstimateTitleLabel->setText(P.EstimateTitle);
    UseEstimateButton->setText(P.UseEstimateButton);
    GoBackButton->setText(P.GoBackButton);
    MacroTitleLabel->setText(P.MacroTitle);
    MacroUnitComboBox->setItemText(0, P.MacroUnits[0]);
    MacroUnitComboBox->setItemText(1, P.MacroUnits[1]);
    MacroUnitComboBox->setAccessibleName(P.MacroTitle);
    const auto &Titles = P.WeekTitles;
    ProteinTargetLabel->setText(Titles[3].section(u',', 0, 0));
    FatTargetLabel->setText(Titles[4].section(u',', 0, 0));
    CarbohydrateTargetLabel->setText(Titles[5].section(u',', 0, 0));
    WeekTableText->setText(P.WeekTableWhat);
    // The axes' figures with the language's decimal mark; their few digits need no grouping.
    QLocale Locale = DateLocaleOf(Language);
    Locale.setNumberOptions(QLocale::OmitGroupSeparator);
    WeightChart->setLocale(Locale);
    WeightChart->setLocalizeNumbers(true);
    WeightDateEdit->setLocale(Locale); // the day in the interface's language, as the page writes days
    WeightDateEdit->setDisplayFormat(DateFormatOf(Language, DateForm::Day));
    IntakeChart->setLocale(Locale);
    IntakeChart->setLocalizeNumbers(true);
}

void ProgressPage::SetDayAxisFormat(QDateTimeAxis *Axis, QDate From, QDate To)
{
    const QString Format = DateFormatOf(Language, From.daysTo(To) >= 366 ? DateForm::AxisMonth : DateForm::AxisDay);
    if (Axis->format() != Format)
        Axis->setFormat(Format);
}

void ProgressPage::RangeComboBoxChange(int Index)
{
    SetRange(ProgressRange(std::clamp(Index, 0, 3)));
}

QDate ProgressPage::RangeStart() const
{
    const QDate Day = Today();
    switch (Range) {
    case ProgressRange::FourWeeks: return Day.addDays(-27);
    case ProgressRange::ThreeMonths: return Day.addMonths(-3).addDays(1);
    case ProgressRange::OneYear: return Day.addYears(-1).addDays(1);
    case ProgressRange::Everything: break;
    }
    QDate First = Day.addDays(-27);
    if (!Weights.empty())
        First = std::min(First, Weights.front().Day);
    if (!Diary->History().Days().empty())
        First = std::min(First, Diary->History().Days().begin()->first);
    return First;
}

void ProgressPage::SetRange(ProgressRange NewRange)
{
    Range = NewRange;
    {
        const QSignalBlocker Quiet(RangeComboBox);
        RangeComboBox->setCurrentIndex(int(Range));
    }
    // Everything is in memory: a new range only draws again.
    ShowWeightChart();
    ShowIntakeChart();
    ShowWeeks();
}

void ProgressPage::ReadWeights()
{
    std::optional<WeightLog> Log = WeightFile.Read(this, T());
    if (Log)
        Weights = Log->WeighIns();
    const QDate Last = Weights.empty() ? Today() : std::max(Today(), Weights.back().Day);
    Trend = WeightTrend(Weights, Last);
}

void ProgressPage::Refresh()
{
    Opened = true;
    ReadWeights();
    WeightDateEdit->setMaximumDate(Today());
    ShowDayWeight();
    ShowAll();
    StartDiaryRead();
}

void ProgressPage::StartDiaryRead()
{
    if (Diary->Start())
        ShowDiaryReadState();
}

void ProgressPage::DiaryReadFinished(bool Current)
{
    if (Current)
        DiaryReadingText->setToolTip(Diary->Failure());
    ShowDiaryReadState();
    if (Current && !Diary->Failed()) {
        ShowAll();
        Q_EMIT DiaryRead();
    }
}

bool ProgressPage::ReadingDiary() const
{
    return Diary->Reading();
}

void ProgressPage::DropDiaryRead()
{
    Diary->Drop();
}

void ProgressPage::ShowDiaryReadState()
{
    const bool Reading = ReadingDiary();
    const QString &Text = Reading ? T().Progress.ReadingDiary : T().Progress.DiaryNotRead;
    DiaryReadingText->setText(Text);
    // Within the chart (about 420 pixels wide on the designed page, and not yet laid out when the
    // page is first shown): a long text wraps.
    const int Room = std::max(IntakeChartView->width() - 16, 400);
    const int Wide = DiaryReadingText->fontMetrics().horizontalAdvance(Text) + 2 * DiaryReadingText->margin() + 4;
    DiaryReadingText->resize(std::min(Wide, Room), 0);
    DiaryReadingText->resize(DiaryReadingText->width(), DiaryReadingText->heightForWidth(DiaryReadingText->width()));
    DiaryReadingText->setVisible(Reading || Diary->Failed());
}

void ProgressPage::ShowAll()
{
    CurrentEstimate = EstimateExpenditure(Diary->History().Days(), Weights, Today(), Person.BasalMetabolicRate());
    ShowWeightChart();
    ShowIntakeChart();
    ShowWeeks();
    ShowEstimate();
    ShowMacroTargets();
}

void ProgressPage::ShowWeightChart()
{
    const ProgressTexts &P = T().Progress;
    const QDate From = RangeStart(), To = Today();
    const DayMs PointMs(From);
    QList<QPointF> Points, TrendPoints;
    double Low = 1e9, High = -1e9;
    for (const WeighIn &W : Weights) {
        if (W.Day < From || W.Day > To)
            continue;
        Points.append(QPointF(PointMs(W.Day), W.Kg));
        Low = std::min(Low, W.Kg);
        High = std::max(High, W.Kg);
    }
    const int WeighInsSoFar =
        int(std::count_if(Weights.begin(), Weights.end(), [&](const WeighIn &W) { return W.Day <= To; }));
    const bool Drawn = WeighInsSoFar >= 2;
    if (Drawn) {
        const QDate Start = std::max(From, Trend.FirstDay());
        TrendPoints.reserve(int(Start.daysTo(To) + 1));
        for (QDate Day = Start; Day <= To; Day = Day.addDays(1)) {
            const double Value = *Trend.At(Day);
            TrendPoints.append(QPointF(PointMs(Day), Value));
            Low = std::min(Low, Value);
            High = std::max(High, Value);
        }
    }
    // The points are replaced in the series made once: new series and axes would cost more than
    // the points themselves.
    const QDateTime Left(From, QTime(0, 0)), Right(To.addDays(1), QTime(0, 0));
    const double LeftMs = double(Left.toMSecsSinceEpoch()), RightMs = double(Right.toMSecsSinceEpoch());
    const int Columns = PlotColumns(WeightChartView);
    WeighInSeries->replace(Drawn ? ThinnedToColumns(Points, LeftMs, RightMs, Columns) : QList<QPointF>());
    TrendSeries->replace(ThinnedToColumns(TrendPoints, LeftMs, RightMs, Columns));
    DrawnWeightColumns = Columns;
    WeightChartView->setVisible(Drawn);
    if (Drawn) {
        SetDayAxisFormat(WeightDays, From, To);
        WeightDays->setRange(Left, Right);
        SetValueRange(WeightKg, std::floor(Low - 0.5), std::ceil(High + 0.5));
    }

    QString Text;
    const int RangeWeeks = std::max(1, int((From.daysTo(To) + 1 + 6) / 7));
    if (const auto Change = Drawn ? TrendChangeOver(Trend, Weights, To, RangeWeeks) : std::nullopt) {
        const QString Span = Change->Days % 7 == 0 ? P.Weeks(Change->Days / 7) : P.Days(Change->Days);
        Text = P.TrendLine.arg(Kg(Language, Change->Trend), Signed(Language, Change->KgPerWeek, 2), Span) +
               QStringLiteral("\n\n") + P.WeightChartWhat;
    } else if (Drawn) {
        Text = P.TrendNoRate.arg(Kg(Language, *Trend.At(To))) + QStringLiteral("\n\n") + P.WeightChartWhat;
    } else {
        Text = P.NoTrend;
    }
    WeightChartText->setText(Text);
    WeightChartView->setAccessibleDescription(Text);
}

void ProgressPage::ShowIntakeChart()
{
    const ProgressTexts &P = T().Progress;
    const QDate From = RangeStart(), To = Today();
    const DayMs PointMs(From);
    QList<IntakeBarsItem::Bar> Bars;
    double High = DailyTarget, Sum = 0;
    int Logged = 0; // the days with a list before today: today is not over
    const IntakeByDay &Days = Diary->History().Days();
    // A bar a day while the days are fewer than the plot's columns; beyond that a bar a column, as
    // high as the highest day in it, from its first day with a list to its last.
    const int Columns = PlotColumns(IntakeChartView);
    const qint64 DayCount = From.daysTo(To) + 1;
    const auto ColumnOfDay = [&](QDate Day) { return DayCount > Columns ? From.daysTo(Day) * Columns / DayCount : 0; };
    auto Day = Days.lower_bound(From);
    while (Day != Days.end() && Day->first <= To) {
        const qint64 Column = ColumnOfDay(Day->first);
        const QDate First = Day->first;
        QDate Last = First;
        double Kcal = 0;
        do {
            Kcal = std::max(Kcal, Day->second.Kcal);
            if (Day->first < To) {
                Sum += Day->second.Kcal;
                ++Logged;
            }
            Last = Day->first;
            ++Day;
        } while (DayCount > Columns && Day != Days.end() && Day->first <= To && ColumnOfDay(Day->first) == Column);
        Bars.append({PointMs(First, 2), PointMs(Last, 22), Kcal});
        High = std::max(High, Kcal);
    }
    DrawnIntakeColumns = Columns;
    TargetSeries->replace({QPointF(Ms(From, 0), DailyTarget), QPointF(Ms(To.addDays(1), 0), DailyTarget)});
    SetDayAxisFormat(IntakeDays, From, To);
    IntakeDays->setRange(QDateTime(From, QTime(0, 0)), QDateTime(To.addDays(1), QTime(0, 0)));
    SetValueRange(IntakeKcal, 0, std::ceil(std::max(High, 100.0) * 1.1 / 100) * 100);
    IntakeBars->Set(std::move(Bars));
    const QString Text = Logged > 0 ? P.IntakeChartWhat.arg(Whole(Language, Sum / Logged))
                                          .arg(Logged)
                                          .arg(From.daysTo(To))
                                          .arg(Whole(Language, DailyTarget))
                                    : P.NoIntake.arg(Whole(Language, DailyTarget));
    IntakeChartText->setText(Text);
    IntakeChartView->setAccessibleDescription(Text);
}

void ProgressPage::ShowWeeks()
{
    const ProgressTexts &P = T().Progress;
    Weeks->Set(WeeksOf(Diary->History().Days(), Trend, RangeStart(), Today(), Today()), P.WeekTitles, P.OfTarget,
               DailyTarget, MacroTargetGrams(Targets, DailyTarget), Language);
}

void ProgressPage::ShowEstimate()
{
    const ProgressTexts &P = T().Progress;
    FormulaTargetText->setText(P.FormulaTarget.arg(Whole(Language, FormulaTarget)) + u' ' +
                               P.CurrentTarget.arg(Whole(Language, DailyTarget)));
    const ExpenditureEstimate &E = CurrentEstimate;
    QString Text;
    if (E.Ready && E.Believable) {
        // Widened to whole tens, so that the range shown still holds the estimate shown.
        const double Low = std::floor(E.Low / 10) * 10, High = std::ceil(E.High / 10) * 10;
        Text = P.EstimateLine.arg(Whole(Language, E.Kcal), Whole(Language, Low), Whole(Language, High))
                   .arg(E.DaysCovered)
                   .arg(E.DaysLogged)
                   .arg(E.WeighIns);
        if (CanGoBack() && DailyTarget == EstimateTaken)
            Text += u'\n' + P.EstimateUsed.arg(Whole(Language, DailyTarget));
    } else if (E.Ready) {
        QStringList Doubts;
        if (E.JumpKg != 0)
            Doubts.append(P.DoubtJump.arg(Signed(Language, E.JumpKg, 1), DayText(E.JumpDay)));
        if (E.PartlyLoggedDays > 0)
            Doubts.append(P.DoubtPartlyLogged.arg(E.PartlyLoggedDays));
        if (E.FewWeighIns)
            Doubts.append(P.DoubtFewWeighIns.arg(E.WeighIns));
        if (Doubts.isEmpty())
            Doubts.append(P.DoubtNone);
        Text = P.EstimateNotBelievable.arg(Doubts.join(QStringLiteral("; ")),
                                           Whole(Language, Person.BasalMetabolicRate()));
    } else {
        QStringList Missing;
        auto Add = [&](const CountedText &Forms, int Count) {
            if (Count > 0)
                Missing.append(Forms(Count));
        };
        Add(P.MoreDays, E.MoreDays);
        Add(P.MoreLoggedDays, E.MoreLoggedDays);
        Add(P.MoreWeighIns, E.MoreWeighIns);
        Text = P.EstimateMissing.arg(Missing.join(QStringLiteral(", ")));
    }
    EstimateText->setText(Text);
    // No figure, no button to take it.
    UseEstimateButton->setVisible(E.Ready && E.Believable);
    UseEstimateButton->setEnabled(E.Ready && E.Believable && RoundHalfEven(E.Kcal) != DailyTarget);
    GoBackButton->setVisible(CanGoBack());
    if (CanGoBack())
        GoBackButton->setToolTip(P.GoBackTip.arg(Whole(Language, *TargetBeforeEstimate)));
}

void ProgressPage::ShowMacroTargets()
{
    const ProgressTexts &P = T().Progress;
    {
        const QSignalBlocker Quiet(MacroUnitComboBox);
        MacroUnitComboBox->setCurrentIndex(Targets.InGrams ? 1 : 0);
    }
    QLineEdit *Edits[] = {ProteinTargetEdit, FatTargetEdit, CarbohydrateTargetEdit};
    for (size_t N = 0; N < 3; ++N)
        if (!Edits[N]->hasFocus() || Edits[N]->text().isEmpty())
            Edits[N]->setText(FloatToText(Targets.Values[N]));
    const auto Grams = MacroTargetGrams(Targets, DailyTarget);
    QString Text =
        P.MacroGramsLine.arg(Whole(Language, Grams[0]), Whole(Language, Grams[1]), Whole(Language, Grams[2]));
    if (!Targets.InGrams) {
        const double Sum = Targets.Values[0] + Targets.Values[1] + Targets.Values[2];
        if (std::abs(Sum - 100) > 0.001)
            Text += u' ' + P.MacroSharesSum.arg(DisplayFigure(Language, FloatToText(Sum)));
    }
    MacroGramsText->setText(Text);
}

void ProgressPage::MacroUnitComboBoxChange()
{
    const bool InGrams = MacroUnitComboBox->currentIndex() == 1;
    if (InGrams == Targets.InGrams)
        return;
    // The same amounts in the other unit, whole.
    for (size_t N = 0; N < 3; ++N) {
        const double Value = InGrams ? Targets.Values[N] / 100 * DailyTarget / KcalPerGram[N]
                                     : (DailyTarget > 0 ? Targets.Values[N] * KcalPerGram[N] / DailyTarget * 100 : 0);
        Targets.Values[N] = RoundHalfEven(Value);
    }
    Targets.InGrams = InGrams;
    for (QLineEdit *Edit : {ProteinTargetEdit, FatTargetEdit, CarbohydrateTargetEdit})
        Edit->clear();
    ShowMacroTargets();
    ShowWeeks();
    Q_EMIT MacroTargetsEdited(Targets);
}

void ProgressPage::MacroTargetEditDone()
{
    QLineEdit *Edits[] = {ProteinTargetEdit, FatTargetEdit, CarbohydrateTargetEdit};
    MacroTargets Edited = Targets;
    for (size_t N = 0; N < 3; ++N) {
        const double Value = TextToFloat(Edits[N]->text(), -1);
        if (Value >= 0 && Value <= 100000)
            Edited.Values[N] = Value;
        else
            Edits[N]->setText(FloatToText(Targets.Values[N])); // not an amount: the target stays
    }
    if (Edited.Values == Targets.Values)
        return;
    Targets = Edited;
    ShowMacroTargets();
    ShowWeeks();
    Q_EMIT MacroTargetsEdited(Targets);
}

void ProgressPage::ShowDayWeight()
{
    const QDate Day = WeightDateEdit->date();
    const auto Known = std::find_if(Weights.begin(), Weights.end(), [&](const WeighIn &W) { return W.Day == Day; });
    WeightKgEdit->setText(Known != Weights.end() ? FloatToText(Known->Kg) : QString());
    RemoveWeightButton->setEnabled(Known != Weights.end());
}

void ProgressPage::SaveWeightButtonClick()
{
    const double Value = TextToFloat(WeightKgEdit->text(), -1);
    if (!WeighInAllowed(Value)) {
        Dialogs::ShowMessage(this, T().Progress.WeightNotAllowed);
        return;
    }
    if (WeightFile.Store(this, T(), WeightDateEdit->date(), Value))
        Refresh();
}

void ProgressPage::RemoveWeightButtonClick()
{
    if (WeightFile.Store(this, T(), WeightDateEdit->date(), std::nullopt))
        Refresh();
}

void ProgressPage::UseEstimateButtonClick()
{
    if (!CurrentEstimate.Ready || !CurrentEstimate.Believable)
        return;
    const double Kcal = RoundHalfEven(CurrentEstimate.Kcal);
    const double Before = TargetBeforeEstimate.value_or(DailyTarget);
    EstimateTaken = Kcal;
    TargetBeforeEstimate = Before;
    Q_EMIT UseEstimate(Kcal);
    if (DailyTarget != Kcal) // not taken after all
        TargetBeforeEstimate.reset();
    ShowEstimate();
}

void ProgressPage::GoBackButtonClick()
{
    if (!TargetBeforeEstimate)
        return;
    const double Kcal = *TargetBeforeEstimate;
    TargetBeforeEstimate.reset();
    Q_EMIT GoBackToTarget(Kcal);
    ShowEstimate();
}

} // namespace Fodrina
