// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Energy needs: the basal metabolic rate (Mifflin-St Jeor), the daily target for an activity level
// and the two losing targets. Pure arithmetic in double precision.

#include "model/number_text.h"

#include <QString>
#include <array>
#include <optional>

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

// The figures of a calculation, as the window keeps them to show how the target came about.
struct CalculationFigures
{
    double BasalMetabolicRate = 0;
    int ActivityType = 0;
    double DailyTarget = 0;
};

struct CalculationWords
{
    QString Pattern;                                  // "Basal metabolic rate %1 kcal × %2 (%3) = %4 kcal"
    std::array<QString, ActivityCount> ActivityNames; // "BMR only", "sedentary", ...
};

// "Basal metabolic rate 1568 kcal × 1.2 (sedentary) = 1881 kcal": the rate rounded as the result
// message rounds the target, the factor and short name of the activity, the target. Empty when the
// target did not come from the rate and the factor (an activity outside 0..5, a rate that is not
// finite), so the line never shows arithmetic that does not add up. The figures are written in Style
// ("× 1,55" in a language with the decimal comma).
QString CalculationTextOf(const CalculationFigures &Figures, const CalculationWords &Words,
                          const NumberStyle &Style = {});

// The least a losing target may be without a doctor's advice: 1200 kcal a day for a woman, 1500 for
// a man, or the basal metabolic rate (rounded) when that is higher.
inline constexpr double SafeMinimumWoman = 1200;
inline constexpr double SafeMinimumMan = 1500;

struct SafeMinimumWarning
{
    double Limit = 0;            // the limit the target falls below
    bool BelowBasalRate = false; // the basal metabolic rate is the higher limit
};

// Nothing when Target is at or above the limit, or for Sex::None (there is no limit to speak of). A
// rate that is not finite plays no part.
std::optional<SafeMinimumWarning> SafeMinimumWarningOf(double Target, Sex Sex, double BasalMetabolicRate);

struct SafeMinimumWords
{
    QString BelowMinimum;   // "Below the safe minimum of %1 kcal a day. Ask a doctor ..."
    QString BelowBasalRate; // "Below your basal metabolic rate of %1 kcal a day. Ask a doctor ..."
};

QString SafeMinimumTextOf(const SafeMinimumWarning &Warning, const SafeMinimumWords &Words);

// The energy check of a new product: what its nutrients give (4 kcal per gram of protein and of
// carbohydrate, 9 per gram of fat; the nutrients count per 100 g) beside the typed energy per 100 g.
struct EnergyCheck
{
    bool HasNutrients = false;   // at least one nutrient edit holds text
    double NutrientEnergy = 0;   // kcal per 100 g from the nutrients
    bool HasTypedEnergy = false; // the kcal edit holds text and the grams are above 0
    double TypedEnergy = 0;      // kcal / grams * 100
    bool Differs = false;        // both known and apart by more than 20 % of the typed energy and 20 kcal
};

EnergyCheck EnergyCheckOf(const QString &KcalText, const QString &GramsText, const QString &ProteinText,
                          const QString &FatText, const QString &CarbohydrateText);

struct EnergyCheckWords
{
    QString NutrientsOnly; // "%1": the nutrients' energy when no typed energy is known
    QString Agrees;        // "%1", "%2": nutrients' and typed energy
    QString Differs;       // the same, marked with a symbol and a request to check
};

// Empty when no nutrient was typed: there is nothing to compare. Figures are whole kcal.
QString EnergyCheckTextOf(const EnergyCheck &Check, const EnergyCheckWords &Words);

} // namespace Fodrina
