// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fit_day_dialog.h"

#include "model/columns.h"
#include "model/number_text.h"
#include "ui/key_codes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace Fodrina {

namespace {

QString Whole(double Value)
{
    // Rounds half to even before turning the number into text: 2.5 gives "2" and 3.5 gives "4".
    return FloatToText(RoundHalfEven(Value));
}

QLabel *Title(const QString &Text, QWidget *Parent)
{
    auto *Label = new QLabel(Text, Parent);
    QFont Bold = Label->font();
    Bold.setBold(true);
    Label->setFont(Bold);
    return Label;
}

} // namespace

FitDayDialog::FitDayDialog(const FitDayTexts &Texts, const AmountWords &Words, DayFit Fitting, QWidget *Parent)
    : QDialog(Parent), Texts(Texts), Words(Words), Day(std::move(Fitting))
{
    setObjectName(QStringLiteral("FitDayDialog"));
    setWindowTitle(Texts.Title);
    auto *Layout = new QVBoxLayout(this);
    auto *Intro = new QLabel(Texts.Intro, this);
    Intro->setWordWrap(true);
    Layout->addWidget(Intro);

    // The foods: one line each, a lock and two bounds to Tab through.
    auto *Foods = new QWidget;
    auto *Grid = new QGridLayout(Foods);
    // Row 0 holds the titles; the columns below it are name, lock, present weight, new amount,
    // minimum and maximum.
    for (int Col = 0; Col < int(Texts.RowTitles.size()); ++Col)
        Grid->addWidget(Title(Texts.RowTitles[size_t(Col)], Foods), 0, Col);
    const size_t Count = Day.Problem.Rows.size();
    for (size_t I = 0; I < Count; ++I) {
        const TableRow &Row = Day.Rows[size_t(Day.ListRows[I])];
        const QString Name = Row.Cell(MealColumn::Name);
        // One-based, so object names match the list's numbering: ListRows[I] equal to 0 gives
        // "FitLockBox1".
        const QString Number = QString::number(Day.ListRows[I] + 1); // as the meal list numbers its rows
        const int Line = int(I) + 1;
        auto *NameLabel = new QLabel(Foods);
        // Cut to 240 pixels; the full name stays in the tooltip.
        NameLabel->setText(NameLabel->fontMetrics().elidedText(Name, Qt::ElideRight, 240));
        NameLabel->setToolTip(Name);
        Grid->addWidget(NameLabel, Line, 0);
        auto *Lock = new QCheckBox(Foods);
        Lock->setObjectName(QStringLiteral("FitLockBox") + Number);
        Lock->setAccessibleName(Texts.LockName.arg(Name));
        Lock->setChecked(Day.Problem.Rows[I].Locked);
        Grid->addWidget(Lock, Line, 1, Qt::AlignHCenter);
        Grid->addWidget(new QLabel(Row.Cell(MealColumn::Weight), Foods), Line, 2);
        auto *New = new QLabel(Foods);
        New->setObjectName(QStringLiteral("FitNewAmount") + Number);
        Grid->addWidget(New, Line, 3);
        // Empty: the default bounds, shown greyed.
        FitRow Free = Day.Problem.Rows[I];
        Free.Locked = false;
        Free.MinGrams = Free.MaxGrams = std::nullopt;
        const auto [Low, High] = FitBoundsOf(Free);
        const std::pair<QLineEdit *, QString> Bounds[] = {{new QLineEdit(Foods), Whole(Low)},
                                                          {new QLineEdit(Foods), Whole(High)}};
        for (int B = 0; B < 2; ++B) {
            QLineEdit *Edit = Bounds[B].first;
            Edit->setObjectName((B == 0 ? QStringLiteral("FitMinEdit") : QStringLiteral("FitMaxEdit")) + Number);
            Edit->setAccessibleName((B == 0 ? Texts.MinName : Texts.MaxName).arg(Name));
            Edit->setPlaceholderText(Bounds[B].second);
            Edit->setMaximumWidth(80);
            ApplyTypingRule(Edit, TypingRule::Digits(5));
            // Refits when the user leaves the edit or presses Return, not on each keystroke.
            connect(Edit, &QLineEdit::editingFinished, this, &FitDayDialog::Refit);
            Grid->addWidget(Edit, Line, 4 + B);
        }
        // Toggling a lock refits at once and greys or enables that row's bounds in Refit.
        connect(Lock, &QCheckBox::toggled, this, &FitDayDialog::Refit);
        // These four vectors line up with Problem.Rows by index; Refit and ShowPlan both read them
        // by I.
        Locks.push_back(Lock);
        Mins.push_back(Bounds[0].first);
        Maxes.push_back(Bounds[1].first);
        NewAmounts.push_back(New);
    }
    // The stretch below the last food keeps the lines at the top when the scroll area is taller
    // than they are.
    Grid->setRowStretch(int(Count) + 1, 1);
    auto *Scroll = new QScrollArea(this);
    Scroll->setWidget(Foods);
    Scroll->setWidgetResizable(true);
    Scroll->setFrameShape(QFrame::NoFrame);
    Scroll->setFocusPolicy(Qt::NoFocus); // Tab goes from the locks and bounds to the buttons
    Layout->addWidget(Scroll, 1);

    // The day's totals against the targets: one line per target wanted.
    auto *TotalsGrid = new QGridLayout;
    for (int Col = 0; Col < int(Texts.TotalTitles.size()); ++Col)
        TotalsGrid->addWidget(Title(Texts.TotalTitles[size_t(Col)], this), 0, Col,
                              Col == 0 ? Qt::AlignLeft : Qt::AlignRight); // over the figures
    // One slot for each target; a target that is not wanted, or has no name text, keeps null
    // labels, and ShowPlan skips it by testing the first one.
    Totals.resize(Day.Problem.Targets.size(), {});
    for (size_t K = 0; K < Day.Problem.Targets.size() && K < Texts.TargetNames.size(); ++K) {
        // The negated test also skips a Wanted that is NaN.
        if (!(Day.Problem.Targets[K].Wanted > 0))
            continue;
        // The next free line, so the targets shown are packed without gaps.
        const int Line = TotalsGrid->rowCount();
        TotalsGrid->addWidget(new QLabel(Texts.TargetNames[K], this), Line, 0);
        const QString Names[] = {QStringLiteral("FitNowTotal"), QStringLiteral("FitFittedTotal"),
                                 QStringLiteral("FitTargetTotal")};
        for (int Col = 0; Col < 3; ++Col) {
            auto *Figure = new QLabel(this);
            // The suffix is the target's index K, not its line in the grid.
            Figure->setObjectName(Names[Col] + QString::number(K));
            Figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TotalsGrid->addWidget(Figure, Line, Col + 1);
            Totals[K][size_t(Col)] = Figure;
        }
    }
    Layout->addLayout(TotalsGrid);
    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("FitMessage"));
    Message->setWordWrap(true);
    Layout->addWidget(Message);

    auto *Buttons = new QDialogButtonBox(this);
    ApplyButton = Buttons->addButton(Texts.ApplyButton, QDialogButtonBox::AcceptRole);
    ApplyButton->setObjectName(QStringLiteral("FitApplyButton"));
    QPushButton *Cancel = Buttons->addButton(Texts.CancelButton, QDialogButtonBox::RejectRole);
    Cancel->setObjectName(QStringLiteral("FitCancelButton"));
    // Return applies wherever the focus is but on Cancel.
    ApplyButton->setDefault(true);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);

    // Refit runs before sizing, so the new-amount labels already hold their text when the widths
    // are measured.
    Refit();
    // Every column, and up to ten foods without scrolling, with the fitted amounts in place.
    Foods->adjustSize();
    const int LineHeight = Mins.front()->sizeHint().height() + Grid->verticalSpacing();
    const QMargins Margins = Grid->contentsMargins();
    // Height for at most ten food lines plus the title row, spacing and margins: with 14 foods,
    // ten show and the rest scroll.
    Scroll->setMinimumHeight(std::min(int(Count), 10) * LineHeight + Grid->itemAtPosition(0, 0)->sizeHint().height() +
                             Grid->verticalSpacing() + Margins.top() + Margins.bottom());
    // The scroll bar's width is added so a vertical bar does not cover the last column.
    Scroll->setMinimumWidth(Foods->sizeHint().width() + Scroll->verticalScrollBar()->sizeHint().width());
    if (!Locks.empty())
        Locks.front()->setFocus(Qt::OtherFocusReason);
}

void FitDayDialog::Refit()
{
    // Each fit starts from the problem the dialog was opened with and lays the widgets' present
    // state over it, so earlier edits leave no trace in Day.Problem.
    FitProblem Problem = Day.Problem;
    for (size_t I = 0; I < Problem.Rows.size(); ++I) {
        FitRow &Row = Problem.Rows[I];
        // A locked row's bounds are greyed, but their text is still read into the row.
        Row.Locked = Locks[I]->isChecked();
        Mins[I]->setEnabled(!Row.Locked);
        Maxes[I]->setEnabled(!Row.Locked);
        const auto Bound = [](const QLineEdit *Edit) {
            // Any text that gives a negative value, including the fallback -1, becomes no bound,
            // so the default bound applies.
            const double Grams = TextToFloat(Edit->text(), -1);
            return Grams >= 0 ? std::optional(Grams) : std::nullopt;
        };
        Row.MinGrams = Bound(Mins[I]);
        Row.MaxGrams = Bound(Maxes[I]);
    }
    // FitDay solves the problem and FittedRows builds the meal rows with the new amounts; ShowPlan
    // reads both.
    Fit = FitDay(Problem);
    Fitted = FittedRows(Day, Fit, Words);
    ShowPlan();
}

QString FitDayDialog::AmountText(size_t Row) const
{
    // Fitted is indexed by meal-list row, Fit.Measures by problem row.
    const QString Weight = Fitted[size_t(Day.ListRows[Row])].Cell(MealColumn::Weight);
    // With a measure count above zero, the count in the row's measure comes first and the weight
    // follows in parentheses.
    if (Row < Fit.Measures.size() && Fit.Measures[Row] > 0)
        return QStringLiteral("%1 (%2)").arg(MeasureCountText(Fit.Measures[Row], Day.MeasureNames[Row]), Weight);
    return Weight;
}

QString FitDayDialog::FigureText(double Value, int Target) const
{
    // Kilocalories for the energy target, grams for every other one.
    return Whole(Value) + u' ' + (Target == FitKcal ? Texts.KcalUnit : Texts.GramUnit);
}

void FitDayDialog::ShowPlan()
{
    for (size_t I = 0; I < NewAmounts.size(); ++I)
        NewAmounts[I]->setText(AmountText(I));

    // The day's figures as the meal list adds them up.
    const DaySum Now = DaySumOf(Day.Rows), After = DaySumOf(Fitted);
    QStringList Unmet, LeftOut;
    for (size_t K = 0; K < Totals.size(); ++K) {
        if (!Totals[K][0])
            continue;
        const TargetOutcome &Out = Fit.Targets[K];
        const int Target = int(K);
        const auto Figure = [&](const DaySum &Sum) {
            if (Target == FitKcal)
                return Sum.Kcal;
            if (Target == FitFiber)
                return Sum.More.Of(Nutrient::Fiber).Amount;
            // Targets from FitProtein on are read from Nutrients.Grams, counted from FitProtein.
            return Sum.Nutrients.Grams[size_t(Target - FitProtein)];
        };
        // Fibre not known for every food is no figure of the day.
        const bool Known = Out.Used || Target != FitFiber;
        Totals[K][0]->setText(Known ? FigureText(Figure(Now), Target) : QStringLiteral("—"));
        Totals[K][1]->setText(Known ? FigureText(Figure(After), Target) : QStringLiteral("—"));
        Totals[K][2]->setText(FigureText(Out.Wanted, Target));
        // A target not used goes into the left-out list; one used but missed gets a sentence.
        // Example: reached 1800, wanted 2000 and OffBy -200 give the Short text with "200 kcal".
        if (!Out.Used) {
            LeftOut << Texts.TargetNames[K];
        } else if (!Out.Met) {
            const QString Gap = FigureText(std::abs(Out.OffBy), Target);
            Unmet << Texts.Unmet.arg(Texts.TargetNames[K], FigureText(Out.Reached, Target),
                                     FigureText(Out.Wanted, Target),
                                     (Out.OffBy < 0 ? Texts.Short : Texts.Over).arg(Gap));
        }
    }
    QStringList Lines = Unmet;
    // The message lists the missed targets first, then the all-met or closest-plan line, then the
    // targets left out.
    Lines << (Unmet.isEmpty() ? Texts.AllMet : Texts.ClosestPlan);
    if (!LeftOut.isEmpty())
        Lines << Texts.LeftOut.arg(LeftOut.join(QStringLiteral(", ")));
    Message->setText(Lines.join(u'\n'));
}

void FitDayDialog::accept()
{
    // A bound typed and not yet left counts as well.
    Refit();
    QDialog::accept();
}

} // namespace Fodrina
