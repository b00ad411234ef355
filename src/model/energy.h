#pragma once
// Energy needs: the basal metabolic rate (Mifflin-St Jeor), the daily target for an activity level
// and the two losing targets. Pure arithmetic in double precision.

#include <QString>

namespace Fodrina {

enum class Sex { None, Male, Female };

inline constexpr int ActivityCount = 6;

// Factor of activity level 0..5 (1.0, 1.2, 1.375, 1.55, 1.725, 1.9); 0 outside that range.
double ActivityFactor(int ActivityType);

// male: (6.25 * height + 10 * weight) - 5 * age + 5; female: the same - 161 instead of + 5.
// Callers never pass Sex::None (the calculation stops before).
double BasalMetabolicRate(Sex Sex, double WeightInKg, double HeightInCm, double AgeInYears);

// BasalMetabolicRate * factor, rounded half to even. An ActivityType outside 0..5 keeps
// PresentTarget (rounded again). A result that is not finite (absurd pasted inputs) also keeps
// PresentTarget, so no later text reads "inf".
double DailyTarget(double BasalMetabolicRate, int ActivityType, double PresentTarget);

struct LosingTarget
{
    double Value = 0;   // T - Offset
    double Percent = 0; // (T - Offset) / T * 100, rounded half to even; 0 for a target of 0; held at
                        // the largest finite value for a target so close to 0 that it overflows
};
LosingTarget LosingTargetOf(double DailyTarget, double Offset);

// The words around the numbers of the three target edits, per language.
struct DailyTargetWords
{
    QString Unit100;  // " kcalc (100 %)"
    QString UnitOpen; // " kcalc ("
    QString Close;    // "%)"
};

struct DailyTargetTexts
{
    QString Maintain; // "1881 kcalc (100 %)"
    QString Lose05;   // "1381 kcalc (73%)"
    QString Lose1;    // "881 kcalc (47%)"
};
DailyTargetTexts DailyTargetTextsOf(double DailyTarget, const DailyTargetWords &Words);

} // namespace Fodrina
