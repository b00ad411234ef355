// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/meal_totals.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fodrina {

namespace {

// A total of 1500 against 2000 gives 75. A zero target would divide by zero, so any total above 0
// counts as 100.
double PercentOf(double Total, double DailyTarget)
{
    if (DailyTarget == 0)
        return Total > 0 ? 100 : 0;
    return HoldFinite(Total / DailyTarget * 100);
}

// For a target of 2000 the thresholds are 50 % and 75 %: 40 % is red, 60 % yellow, 80 % green and
// 100 % or more red again. A target of 0 skips the thresholds.
StatusColour ColourOf(double Percent, double DailyTarget)
{
    StatusColour Colour = StatusColour::Green;
    if (DailyTarget != 0) {
        // The shares of the two losing targets, unrounded.
        const double Lose1Percent = (DailyTarget - 1000) / DailyTarget * 100;
        const double Lose05Percent = (DailyTarget - 500) / DailyTarget * 100;
        if (Percent < Lose1Percent)
            Colour = StatusColour::Red;
        else if (Percent < Lose05Percent)
            Colour = StatusColour::Yellow;
    }
    if (Percent >= 100)
        Colour = StatusColour::Red;
    return Colour;
}

// A target of 2000 against a total of 750 gives a difference of 1250, shown as 1 kg 250 g lost. An
// equal total takes the gaining prefix and shows 0 g.
QString ForecastOf(double DailyTarget, double Total, const ForecastWords &Words)
{
    double Difference = HoldFinite(DailyTarget - Total);
    QString Text = Difference > 0 ? Words.LosingPrefix : Words.GainingPrefix;
    if (Difference <= 0)
        Difference = -Difference;
    // 1000 kcal a day make 1 kg a week; the grams do not carry, so 999.6 shows 1000 g.
    const double Kilograms = Floor(Difference / 1000);
    const double Grams = RoundHalfEven((Difference / 1000 - Kilograms) * 1000);
    if (Kilograms == 0)
        return Text + FloatToText(Grams) + Words.GramsPerWeek;
    if (Grams == 0)
        return Text + FloatToText(Kilograms) + Words.KilogramsPerWeek;
    return Text + FloatToText(Kilograms) + Words.Kilogram + FloatToText(Grams) + Words.GramsPerWeek;
}

} // namespace

double AddFigureText(double Sum, QStringView Text)
{
    return HoldFinite(Sum + TextToFloat(Text, 0));
}

MealTotals MealTotalsOf(const QStringList &FinalKcalTexts, double DailyTarget, const ForecastWords &Words)
{
    double Total = 0;
    for (const QString &Text : FinalKcalTexts)
        Total = AddFigureText(Total, Text);
    // The empty list flag chooses the EmptyList text over the forecast even when the total is 0.
    return MealTotalsOf(Total, FinalKcalTexts.isEmpty(), DailyTarget, Words);
}

MealTotals MealTotalsOf(double Total, bool EmptyList, double DailyTarget, const ForecastWords &Words)
{
    MealTotals Totals;
    Totals.Total = HoldFinite(Total);
    Totals.TotalText = FloatToText(RoundHalfEven(Totals.Total));

    Totals.Percent = PercentOf(Totals.Total, DailyTarget);
    Totals.PercentText = FloatToText(RoundHalfEven(Totals.Percent)) + QStringLiteral(" %");
    Totals.Colour = ColourOf(Totals.Percent, DailyTarget);
    // Clamped before the conversion: a double beyond the range of int does not convert.
    Totals.ProgressPosition = int(std::clamp(Floor(Totals.Percent), 0.0, 100.0));

    Totals.OutputText = EmptyList ? Words.EmptyList : ForecastOf(DailyTarget, Totals.Total, Words);
    return Totals;
}

// A row with any empty cell adds nothing at all. For 10 g protein, 10 g fat and 20 g carbohydrate
// the energy is 40 + 90 + 80 = 210 kcal, giving shares of about 19.05, 42.86 and 38.10.
NutrientTotals NutrientTotalsOf(const std::vector<std::array<QString, 3>> &Rows)
{
    NutrientTotals Totals;
    std::array<long double, 3> Sums{};
    for (const auto &Row : Rows) {
        if (Row[0].isEmpty() || Row[1].isEmpty() || Row[2].isEmpty()) {
            ++Totals.Unknown;
            continue;
        }
        for (size_t i = 0; i < 3; ++i)
            Sums[i] += TextToFloat(Row[i], 0);
    }
    constexpr std::array<long double, 3> KcalPerGram{4, 9, 4};
    // A hand-made file may hold negative figures: they give no energy share.
    std::array<long double, 3> Kcal{};
    long double Energy = 0;
    for (size_t i = 0; i < 3; ++i) {
        Totals.Grams[i] = HoldFinite(Sums[i]);
        Kcal[i] = std::max<long double>(Sums[i], 0) * KcalPerGram[i];
        Energy += Kcal[i];
    }
    // When the energy is zero or not finite, the shares stay at 0.
    if (Energy > 0 && std::isfinite(Energy)) {
        for (size_t i = 0; i < 3; ++i)
            Totals.Shares[i] = HoldFinite(Kcal[i] / Energy * 100);
    }
    return Totals;
}

StatusCue StatusCueOf(StatusColour Colour, double Percent)
{
    switch (Colour) {
    case StatusColour::Green: return StatusCue::OnTrack;
    case StatusColour::Yellow: return StatusCue::Little;
    case StatusColour::Red: break;
    }
    // Red stands for two cues, told apart by the percentage.
    return Percent >= 100 ? StatusCue::TooMuch : StatusCue::TooLittle;
}

} // namespace Fodrina
