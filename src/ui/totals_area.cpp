// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/totals_area.h"

#include "document/profile.h"
#include "i18n/texts.h"
#include "model/energy.h"
#include "ui/anchors.h"
#include "ui/color_box.h"
#include "ui_totals_area.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>

namespace Fodrina {

namespace {

const QSize DesignedSize(679, 149);
const QColor StartGreen(0, 128, 0);
const char *const WarningActionName = "SafeMinimumWarning";
const QColor WarningBase(255, 214, 153); // amber behind a target below the safe minimum

QColor ColourOf(StatusColour Colour)
{
    switch (Colour) {
    case StatusColour::Red: return QColor(255, 0, 0);
    case StatusColour::Yellow: return QColor(255, 255, 0);
    case StatusColour::Green: break;
    }
    return StartGreen;
}

// A warning triangle with an exclamation mark, drawn so that it needs no icon theme. Made once per
// edit, not kept in a static: a pixmap must not outlive the application object.
QIcon WarningIcon()
{
    QPixmap Pixmap(32, 32);
    Pixmap.fill(Qt::transparent);
    QPainter Painter(&Pixmap);
    Painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath Triangle;
    Triangle.moveTo(16, 2);
    Triangle.lineTo(30, 29);
    Triangle.lineTo(2, 29);
    Triangle.closeSubpath();
    Painter.setPen(QPen(QColor(0, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(QColor(255, 193, 7));
    Painter.drawPath(Triangle);
    Painter.setPen(QPen(QColor(0, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(QPointF(16, 11), QPointF(16, 19));
    Painter.drawPoint(QPointF(16, 25));
    Painter.end();
    return QIcon(Pixmap);
}

// Text empty: the edit goes back to how it was designed. The text of the edit itself never changes.
void ShowWarning(QLineEdit *Edit, const QString &Text)
{
    QAction *Mark = Edit->findChild<QAction *>(QLatin1String(WarningActionName), Qt::FindDirectChildrenOnly);
    if (Text.isEmpty()) {
        if (Mark)
            Mark->setVisible(false);
        Edit->setPalette(QPalette());
    } else {
        if (!Mark) {
            Mark = Edit->addAction(WarningIcon(), QLineEdit::TrailingPosition);
            Mark->setObjectName(QLatin1String(WarningActionName));
        }
        Mark->setToolTip(Text);
        Mark->setVisible(true);
        QPalette Warned = Edit->palette();
        Warned.setColor(QPalette::Base, WarningBase);
        Warned.setColor(QPalette::Text, QColor(0, 0, 0));
        Edit->setPalette(Warned);
    }
    Edit->setToolTip(Text);
    Edit->setAccessibleDescription(Text);
}

} // namespace

TotalsArea::TotalsArea(QWidget *Parent) : QWidget(Parent), Form(std::make_unique<Ui::TotalsArea>())
{
    Form->setupUi(this);
    setObjectName(QStringLiteral("TotalsArea"));
    auto *A = new Anchors(this);
    A->Add(Form->OutputText, Anchor::LeftRightBottom, DesignedSize);
    // The forecast shown from code starts at its beginning, not scrolled to its end.
    connect(Form->OutputText, &QLineEdit::textChanged, Form->OutputText, [Edit = Form->OutputText] {
        if (!Edit->hasFocus())
            Edit->setCursorPosition(0);
    });
    Form->TotalCaloriesColorBox->SetColors(StartGreen, StartGreen);
}

TotalsArea::~TotalsArea() = default;

QLineEdit *TotalsArea::Forecast() const
{
    return Form->OutputText;
}

QList<QWidget *> TotalsArea::TabStops() const
{
    return {Form->TotalCaloriesEdit, Form->OutputText, Form->Lose1kgPerWeekEdit, Form->Lose05kgPerWeekEdit,
            Form->MaintainYourWeightEdit};
}

void TotalsArea::SetDocuments(const MealList &List, const Profile &Who)
{
    Meals = &List;
    Person = &Who;
    connect(&Who, &Profile::TargetChanged, this, [this] {
        ShowDailyTargets();
        // The totals of a list against the new target; an empty list keeps the area as it is.
        if (Meals->RowCount() > 1)
            ShowMealTotals();
    });
}

void TotalsArea::SetLanguage(const LanguageTexts *T)
{
    if (!T)
        return;
    const bool First = !Texts;
    Texts = T;
    Form->TotalCaloriesLabel->setText(T->TotalCaloriesLabel);
    Form->CaloriesPerDayLabel->setText(T->CaloriesPerDayLabel);
    Form->Lose1kgPerWeekLabel->setText(T->Lose1kgPerWeekLabel);
    Form->Lose05kgPerWeekLabel->setText(T->Lose05kgPerWeekLabel);
    Form->MaintainYourWeightLabel->setText(T->MaintainYourWeightLabel);
    // Controls without a label of their own are named for assistive technology.
    Form->OutputText->setAccessibleName(T->ForecastName);
    Form->OutputText->setToolTip(T->Cues.ForecastNote);
    Form->OutputText->setAccessibleDescription(T->Cues.ForecastNote);
    Form->TotalCaloriesColorBox->setAccessibleName(T->Cues.StatusBoxName);
    // The caption left of the targets ends where it was designed to end.
    Form->CaloriesPerDayLabel->adjustSize();
    Form->CaloriesPerDayLabel->move(std::max(0, 140 - Form->CaloriesPerDayLabel->width()),
                                    Form->CaloriesPerDayLabel->y());
    // The targets keep their words until the next calculation; their cues take the new ones.
    if (First)
        ShowDailyTargets();
    else
        ShowTargetWarnings();
    ShowStatusCue(Form->TotalCaloriesColorBox->Cue());
    // The forecast says again what it said, in the new words: the list's own forecast stays.
    ShowForecast();
}

void TotalsArea::DayChanged(DayChange How)
{
    if (How == DayChange::Cleared)
        ShowCleared();
    else if (How == DayChange::Opened && Meals->RowCount() < 2)
        ShowEmptyDay();
    else
        ShowMealTotals();
}

void TotalsArea::ShowDailyTargets()
{
    if (!Texts || !Person)
        return;
    const DailyTargetTexts Targets = DailyTargetTextsOf(Person->DailyTarget(), Texts->TargetWords);
    Form->MaintainYourWeightEdit->setText(Targets.Maintain);
    Form->Lose05kgPerWeekEdit->setText(Targets.Lose05);
    Form->Lose1kgPerWeekEdit->setText(Targets.Lose1);
    ShowTargetWarnings();
}

void TotalsArea::ShowTargetWarnings()
{
    // The rate of the profile's figures: after a calculation the one it used, at start the stored
    // one that gave the stored target. The same cues whatever set the target.
    const Sex Chosen = Person->Figures().Gender;
    const double Rate = Person->BasalMetabolicRate();
    const std::pair<QLineEdit *, double> Targets[] = {
        {Form->Lose05kgPerWeekEdit, LosingTargetOf(Person->DailyTarget(), 500).Value},
        {Form->Lose1kgPerWeekEdit, LosingTargetOf(Person->DailyTarget(), 1000).Value},
    };
    for (const auto &[Edit, Target] : Targets) {
        const std::optional<SafeMinimumWarning> Warning = SafeMinimumWarningOf(Target, Chosen, Rate);
        ShowWarning(Edit, Warning ? SafeMinimumTextOf(*Warning, Texts->Cues.SafeMinimum) : QString());
    }
}

// The total, the percentage, the bar and the status box with its cue.
void TotalsArea::ShowFigures(const MealTotals &Totals)
{
    Total = Totals.Total;
    Form->TotalCaloriesEdit->setText(Totals.TotalText);
    Form->TotalCaloriesColorBox->SetColors(ColourOf(Totals.Colour), ColourOf(Totals.Colour));
    ShowStatusCue(StatusCueOf(Totals.Colour, Totals.Percent));
    Form->TotalCaloriesPercentLabel->setText(Totals.PercentText);
    Form->TotalCaloriesPercentLabel->adjustSize();
    Form->TotalCaloriesProgressBar->setValue(Totals.ProgressPosition);
}

MealTotals TotalsArea::ListTotals() const
{
    return Meals->Totals(Person->DailyTarget(), Texts ? Texts->Forecast : ForecastWords{});
}

void TotalsArea::ShowMealTotals()
{
    if (!Meals || !Person)
        return;
    const MealTotals Totals = ListTotals();
    ShowFigures(Totals);
    Said = ForecastShown::Totals;
    if (Texts)
        Form->OutputText->setText(Totals.OutputText);
}

// The figures of the emptied list at once, as after deleting the last row; the prompt of its own.
void TotalsArea::ShowCleared()
{
    ShowFigures(ListTotals());
    Said = ForecastShown::Cleared;
    ShowForecast();
}

// A day without a list looks as the window looks at its start, whichever way the day was reached.
void TotalsArea::ShowEmptyDay()
{
    MealTotals Start;
    Start.TotalText = QStringLiteral("0");
    Start.PercentText = QStringLiteral("0 %");
    ShowFigures(Start); // green, on track
    Said = ForecastShown::EmptyDay;
    ShowForecast();
}

void TotalsArea::ShowForecast()
{
    if (!Texts)
        return;
    switch (Said) {
    case ForecastShown::EmptyDay: Form->OutputText->setText(Texts->Forecast.EmptyList); break;
    case ForecastShown::Cleared: Form->OutputText->setText(Texts->ClearedListPrompt); break;
    case ForecastShown::Totals:
        if (Meals && Person)
            Form->OutputText->setText(ListTotals().OutputText);
        break;
    }
}

void TotalsArea::ShowStatusCue(StatusCue Cue)
{
    Form->TotalCaloriesColorBox->SetCue(Cue);
    if (!Texts)
        return;
    const QString &Meaning = Texts->Cues.StatusCues[size_t(Cue)];
    Form->TotalCaloriesColorBox->setToolTip(ColorBox::CueSymbol(Cue) + u' ' + Meaning);
    Form->TotalCaloriesColorBox->setAccessibleDescription(Meaning);
}

} // namespace Fodrina
