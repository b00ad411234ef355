// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/energy.h"

#include "model/number_text.h"

#include <array>
#include <cmath>
#include <limits>

namespace Fodrina {

namespace {

// Indexed by activity type. Type 0 has the factor 1.0, so its target is the basal rate itself.
constexpr std::array<double, ActivityCount> ActivityFactors{1.0, 1.2, 1.375, 1.55, 1.725, 1.9};

} // namespace

double ActivityFactor(int ActivityType)
{
    // An unknown type gives 0, which CalculationTextOf takes as a calculation it cannot show.
    if (ActivityType < 0 || ActivityType >= ActivityCount)
        return 0;
    return ActivityFactors[size_t(ActivityType)];
}

double BasalMetabolicRate(Sex Sex, double WeightInKg, double HeightInCm, double AgeInYears)
{
    // The order of the operations is part of the result: it decides the last bit of halves.
    const double Common = (6.25 * HeightInCm + 10 * WeightInKg) - 5 * AgeInYears;
    // Every sex but Female, None included, gets the +5. For example, a woman of 60 kg, 165 cm and
    // 30 years: 1031.25 + 600 − 150 − 161 = 1320.25.
    return Sex == Sex::Female ? Common - 161 : Common + 5;
}

double DailyTarget(double BasalMetabolicRate, int ActivityType, double PresentTarget)
{
    // For example, 1320.25 × 1.55 = 2046.3875, which rounds half-even to 2046. An unknown type or
    // a product that is not finite keeps the present target, rounded the same way.
    if (ActivityType >= 0 && ActivityType < ActivityCount) {
        const double Target = BasalMetabolicRate * ActivityFactor(ActivityType);
        if (std::isfinite(Target))
            return RoundHalfEven(Target);
    }
    return RoundHalfEven(PresentTarget);
}

LosingTarget LosingTargetOf(double DailyTarget, double Offset)
{
    LosingTarget Result;
    // The value itself is not rounded. With 2046 and an offset of 500 it is 1546, and its share
    // 1546 / 2046 × 100 ≈ 75.56 rounds to 76.
    Result.Value = DailyTarget - Offset;
    // A target of 0 has no share to speak of; 0 keeps "nan" out of the edit.
    if (DailyTarget == 0 || !std::isfinite(DailyTarget))
        return Result;
    const double Percent = RoundHalfEven(Result.Value / DailyTarget * 100);
    // A target that is barely above 0 overflows the share; hold it at the largest finite value.
    Result.Percent = HoldFinite(Percent);
    return Result;
}

DailyTargetTexts DailyTargetTextsOf(double DailyTarget, const DailyTargetWords &Words)
{
    // The two losing targets lie 500 and 1000 kcal below the daily one.
    const LosingTarget Lose05 = LosingTargetOf(DailyTarget, 500);
    const LosingTarget Lose1 = LosingTargetOf(DailyTarget, 1000);
    DailyTargetTexts Texts;
    Texts.Maintain = FloatToText(DailyTarget) + Words.Unit100;
    Texts.Lose05 = FloatToText(Lose05.Value) + Words.UnitOpen + FloatToText(Lose05.Percent) + Words.Close;
    Texts.Lose1 = FloatToText(Lose1.Value) + Words.UnitOpen + FloatToText(Lose1.Percent) + Words.Close;
    return Texts;
}

QString CalculationTextOf(const CalculationFigures &Figures, const CalculationWords &Words, const NumberStyle &Style)
{
    const double Factor = ActivityFactor(Figures.ActivityType);
    const double Product = Figures.BasalMetabolicRate * Factor;
    // A target that is not the rounded product of this rate and factor, such as one typed by hand,
    // gets no calculation text. A nonzero factor also proves the type is a valid index into
    // ActivityNames.
    if (Factor == 0 || !std::isfinite(Product) || RoundHalfEven(Product) != Figures.DailyTarget)
        return {};
    auto Styled = [&](double Value) { return StyledNumberText(FloatToText(Value), Style); };
    return Words.Pattern.arg(Styled(RoundHalfEven(Figures.BasalMetabolicRate)), Styled(Factor),
                             Words.ActivityNames[size_t(Figures.ActivityType)], Styled(Figures.DailyTarget));
}

std::optional<SafeMinimumWarning> SafeMinimumWarningOf(double Target, Sex Sex, double BasalMetabolicRate)
{
    if (Sex == Sex::None)
        return std::nullopt;
    SafeMinimumWarning Warning;
    Warning.Limit = Sex == Sex::Female ? SafeMinimumWoman : SafeMinimumMan;
    // Compared with the rate as the figures show it, so a warning never names a rate equal to the target.
    const double Rate = RoundHalfEven(BasalMetabolicRate);
    // The limit rises to the rounded basal rate when that is finite and higher, and the warning
    // then names the rate.
    if (std::isfinite(Rate) && Rate > Warning.Limit) {
        Warning.Limit = Rate;
        Warning.BelowBasalRate = true;
    }
    // Written as a negation so that a NaN target gives no warning. A target equal to the limit
    // gives none either.
    if (!(Target < Warning.Limit))
        return std::nullopt;
    return Warning;
}

QString SafeMinimumTextOf(const SafeMinimumWarning &Warning, const SafeMinimumWords &Words)
{
    return (Warning.BelowBasalRate ? Words.BelowBasalRate : Words.BelowMinimum).arg(FloatToText(Warning.Limit));
}

EnergyCheck EnergyCheckOf(const QString &KcalText, const QString &GramsText, const QString &ProteinText,
                          const QString &FatText, const QString &CarbohydrateText)
{
    EnergyCheck Check;
    Check.HasNutrients =
        !ProteinText.trimmed().isEmpty() || !FatText.trimmed().isEmpty() || !CarbohydrateText.trimmed().isEmpty();
    // Counts 4, 9 and 4 kcal per gram of protein, fat and carbohydrate, and a cell that is no
    // number counts 0.
    Check.NutrientEnergy = HoldFinite(4 * TextToFloat(ProteinText, 0) + 9 * TextToFloat(FatText, 0) +
                                      4 * TextToFloat(CarbohydrateText, 0));
    const double Grams = TextToFloat(GramsText, 0);
    if (!KcalText.trimmed().isEmpty() && Grams > 0) {
        Check.HasTypedEnergy = true;
        // The typed energy is scaled to 100 g, so 300 kcal for 150 g gives 200. It is only
        // computed when the grams are above 0.
        Check.TypedEnergy = HoldFinite((long double)TextToFloat(KcalText, 0) / Grams * 100);
    }
    if (Check.HasNutrients && Check.HasTypedEnergy) {
        const double Apart = std::fabs(Check.NutrientEnergy - Check.TypedEnergy);
        // Both bounds must be passed. With a typed 200, nutrients of 230 are 30 apart but within
        // 20% (40), so they agree, while 250 differs.
        Check.Differs = Apart > 20 && Apart > 0.2 * std::fabs(Check.TypedEnergy);
    }
    return Check;
}

QString EnergyCheckTextOf(const EnergyCheck &Check, const EnergyCheckWords &Words)
{
    // There is no text without a nutrient cell, and with no typed energy only the nutrient figure
    // is shown.
    if (!Check.HasNutrients)
        return {};
    const QString Nutrients = FloatToText(RoundHalfEven(Check.NutrientEnergy));
    if (!Check.HasTypedEnergy)
        return Words.NutrientsOnly.arg(Nutrients);
    return (Check.Differs ? Words.Differs : Words.Agrees).arg(Nutrients, FloatToText(RoundHalfEven(Check.TypedEnergy)));
}

} // namespace Fodrina
