// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The totals of a meal list against the daily target: total, percentage, status colour, progress
// bar position and the weekly forecast.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace Fodrina {

enum class StatusColour { Red, Yellow, Green }; // (255,0,0), (255,255,0), (0,128,0)

struct ForecastWords
{
    QString LosingPrefix;     // "You will lose "
    QString GainingPrefix;    // "You will gain "
    QString Kilogram;         // " kg "
    QString GramsPerWeek;     // " g per week"
    QString KilogramsPerWeek; // " kg per week"
    QString EmptyList;        // "Please select and add products"
};

struct MealTotals
{
    double Total = 0;    // sum of the final kcal cells (a cell that is not a number counts 0)
    QString TotalText;   // Total rounded half to even
    double Percent = 0;  // Total / T * 100
    QString PercentText; // Percent rounded half to even, then " %"
    StatusColour Colour = StatusColour::Green;
    int ProgressPosition = 0; // floor(Percent), kept within 0..100
    QString OutputText;       // forecast, or EmptyList when there are no rows
};

// FinalKcalTexts: column "Final kcal" of every meal row (title row excluded).
// A sum beyond the range of a double is held at the largest finite value, and so is the percentage.
// A target of 0: the percentage is 0 for a total of 0 or less and 100 for more (any food exceeds a
// target of nothing), so the box is green or red and no text reads "nan" or "inf".
MealTotals MealTotalsOf(const QStringList &FinalKcalTexts, double DailyTarget, const ForecastWords &Words);
// The same of a total already added up (DaySumOf); EmptyList when the list shows no row at all.
MealTotals MealTotalsOf(double Total, bool EmptyList, double DailyTarget, const ForecastWords &Words);

// Sum with the figure of one cell added: a cell that is not a number adds 0, and a sum beyond the
// range of a double is held at the largest finite value.
double AddFigureText(double Sum, QStringView Text);

// Protein, fat and carbohydrate of a whole meal list and their shares of the energy they give
// (4, 9 and 4 kcal per gram).
struct NutrientTotals
{
    std::array<double, 3> Grams{};  // protein, fat, carbohydrate
    std::array<double, 3> Shares{}; // percent of 4p + 9f + 4c; all 0 when that is 0
    int Unknown = 0;                // rows whose nutrients are not known
};

// One entry per meal row: its protein, fat and carbohydrate cells. A row with an empty cell is one
// whose nutrients are not known; it is counted, not added. Sums beyond a double are held finite.
NutrientTotals NutrientTotalsOf(const std::vector<std::array<QString, 3>> &Rows);

// What the status colour says, for a cue that does not depend on telling the colours apart. Red
// stands for two things: a total below the target to lose 1 kg a week, and one at or above the
// daily target.
enum class StatusCue {
    TooLittle, // red, below the 1 kg a week target
    Little,    // yellow, between the 1 kg and the 0.5 kg a week targets
    OnTrack,   // green
    TooMuch,   // red, at or above the daily target
};

StatusCue StatusCueOf(StatusColour Colour, double Percent);

} // namespace Fodrina
