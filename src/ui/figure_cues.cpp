// SPDX-License-Identifier: GPL-3.0-or-later
// What the figures mean, beyond their colour: the arithmetic of the calculation, a warning on a
// losing target below the safe minimum and the symbol of the status box. The words and the arithmetic come from the
// text tables and the model.

#include "model/energy.h"
#include "model/meal_totals.h"
#include "ui/color_box.h"
#include "ui/fodrina_form.h"
#include "ui/personal_data_page.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>

namespace Fodrina {

namespace {

const char *const WarningActionName = "SafeMinimumWarning";
const QColor WarningBase(255, 214, 153); // amber behind a target below the safe minimum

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

void TFodrinaForm::ShowTargetWarnings()
{
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    // The rate of the profile's figures: after a calculation the one it used, at start the stored
    // one that gave the stored target.
    const Sex Chosen = Person_.Figures().Gender;
    const double Rate = Person_.BasalMetabolicRate();
    const std::pair<QLineEdit *, double> Targets[] = {
        {Lose05kgPerWeekEdit, LosingTargetOf(Person_.DailyTarget(), 500).Value},
        {Lose1kgPerWeekEdit, LosingTargetOf(Person_.DailyTarget(), 1000).Value},
    };
    for (const auto &[Edit, Target] : Targets) {
        const std::optional<SafeMinimumWarning> Warning = SafeMinimumWarningOf(Target, Chosen, Rate);
        ShowWarning(Edit, Warning ? SafeMinimumTextOf(*Warning, T->Cues.SafeMinimum) : QString());
    }
}

void TFodrinaForm::ShowStatusCue(StatusCue Cue)
{
    TotalCaloriesColorBox->SetCue(Cue);
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    const QString &Meaning = T->Cues.StatusCues[size_t(Cue)];
    TotalCaloriesColorBox->setToolTip(ColorBox::CueSymbol(Cue) + u' ' + Meaning);
    TotalCaloriesColorBox->setAccessibleDescription(Meaning);
}

// Every cue in the words of the language just chosen.
void TFodrinaForm::ApplyCueLanguage()
{
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    OutputText->setToolTip(T->Cues.ForecastNote);
    OutputText->setAccessibleDescription(T->Cues.ForecastNote);
    TotalCaloriesColorBox->setAccessibleName(T->Cues.StatusBoxName);
    PersonalData->ShowCalculation(*T);
    ShowTargetWarnings();
    ShowStatusCue(TotalCaloriesColorBox->Cue());
}

} // namespace Fodrina
