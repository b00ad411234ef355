#include "model/energy.h"

#include "model/number_text.h"

#include <array>
#include <cmath>
#include <limits>

namespace Fodrina {

namespace {

constexpr std::array<double, ActivityCount> ActivityFactors{1.0, 1.2, 1.375, 1.55, 1.725, 1.9};

} // namespace

double ActivityFactor(int ActivityType)
{
    if (ActivityType < 0 || ActivityType >= ActivityCount)
        return 0;
    return ActivityFactors[size_t(ActivityType)];
}

double BasalMetabolicRate(Sex Sex, double WeightInKg, double HeightInCm, double AgeInYears)
{
    // The order of the operations is part of the result: it decides the last bit of halves.
    const double Common = (6.25 * HeightInCm + 10 * WeightInKg) - 5 * AgeInYears;
    return Sex == Sex::Female ? Common - 161 : Common + 5;
}

double DailyTarget(double BasalMetabolicRate, int ActivityType, double PresentTarget)
{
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
    const LosingTarget Lose05 = LosingTargetOf(DailyTarget, 500);
    const LosingTarget Lose1 = LosingTargetOf(DailyTarget, 1000);
    DailyTargetTexts Texts;
    Texts.Maintain = FloatToText(DailyTarget) + Words.Unit100;
    Texts.Lose05 = FloatToText(Lose05.Value) + Words.UnitOpen + FloatToText(Lose05.Percent) + Words.Close;
    Texts.Lose1 = FloatToText(Lose1.Value) + Words.UnitOpen + FloatToText(Lose1.Percent) + Words.Close;
    return Texts;
}

} // namespace Fodrina
