// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The totals under the pages: the day's total against the daily target (number, percentage, bar and
// the status box with its symbol), the weekly forecast, and the three daily targets with their
// safe-minimum cues. It follows the profile's target and the shown day's changes; what a colour says
// is said in words and symbols too.

#include "document/day_journal.h"
#include "model/meal_totals.h"

#include <QWidget>
#include <memory>

class QLineEdit;

namespace Ui {
class TotalsArea;
}

namespace Fodrina {

class Profile;
struct LanguageTexts;

class TotalsArea : public QWidget
{
    Q_OBJECT

public:
    explicit TotalsArea(QWidget *Parent = nullptr);
    ~TotalsArea() override;

    // The list whose totals are shown and the profile whose target they are against.
    void SetDocuments(const MealList &Meals, const Profile &Person);
    // The captions and every cue in these words; what is shown is said again in them. nullptr
    // (a language outside the three) keeps every text as it is.
    void SetLanguage(const LanguageTexts *Texts);
    // The shown day's list changed: its totals, or how an empty day starts.
    void DayChanged(DayChange How);

    double TotalCalories() const { return Total; }
    // The forecast edit: the day control stands above its right end.
    QLineEdit *Forecast() const;
    // The controls Tab reaches, in their order.
    QList<QWidget *> TabStops() const;

private:
    void ShowDailyTargets();
    void ShowTargetWarnings();
    void ShowFigures(const MealTotals &Totals);
    MealTotals ListTotals() const;
    void ShowMealTotals();
    void ShowCleared();
    void ShowEmptyDay();
    void ShowStatusCue(StatusCue Cue);
    void ShowForecast();

    std::unique_ptr<Ui::TotalsArea> Form;
    const MealList *Meals = nullptr;
    const Profile *Person = nullptr;
    const LanguageTexts *Texts = nullptr;
    double Total = 0;
    // What the forecast line says, so that a language switch says it again in the new words.
    enum class ForecastShown { EmptyDay, Cleared, Totals } Said = ForecastShown::EmptyDay;
};

} // namespace Fodrina
