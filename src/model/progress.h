// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of progress over days: the weight trend, the intake of the days with a list, the
// weeks, and the expenditure that the diary and the scale together point to.

#include "model/nutrients.h"

#include <QDate>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Fodrina {

// The energy of one kilogram of body weight, the same figure as the weekly forecast's.
inline constexpr double KcalPerKg = 7000;
// How far the trend moves towards a weigh-in per day since the one before: a weigh-in d days after
// the last moves it by 1 - (1 - TrendFactor)^d of the distance, so sparse weigh-ins do not lag.
inline constexpr double TrendFactor = 0.1;

struct WeighIn
{
    QDate Day;
    double Kg = 0;
};

// What the list of one day adds up to.
struct DayIntake
{
    double Kcal = 0;
    std::array<double, 3> Grams{}; // protein, fat, carbohydrate of the rows whose nutrients are known
    int UnknownNutrientRows = 0;
    int Rows = 0;
    NutrientSums More = {}; // fibre, minerals, vitamins and the rest, for the Nutrients page
};
using IntakeByDay = std::map<QDate, DayIntake>;

// The trend for every day from the first weigh-in to LastDay: it starts at the first weight, each
// weigh-in moves it by 1 - (1 - TrendFactor)^d of the distance to that weight, d the days since the
// weigh-in before, and a day without one carries it on unchanged. WeighIns sorted by day, one per day. Empty with no
// weigh-in, or when LastDay is before the first one.
class WeightTrend
{
public:
    WeightTrend() = default;
    WeightTrend(const std::vector<WeighIn> &WeighIns, QDate LastDay);
    bool Empty() const { return Values.empty(); }
    QDate FirstDay() const { return First; }
    QDate LastDay() const { return Empty() ? QDate() : First.addDays(qint64(Values.size()) - 1); }
    // The trend on Day; nothing before the first weigh-in. After the last day it stays at its end.
    std::optional<double> At(QDate Day) const;
    // The whole run, index 0 for FirstDay().
    const std::vector<double> &Days() const { return Values; }

private:
    QDate First;
    std::vector<double> Values;
};

// The weight's change per day: the slope of the line through the weigh-ins of [From, To] (Theil-Sen:
// the median of the slopes between every two of them), with the day-to-day scatter around that line.
// A few days of water or a single odd weigh-in tilt a median little where they would tilt a
// least-squares line a lot. Nothing with fewer than two weigh-ins on different days.
struct WeightSlope
{
    double KgPerDay = 0;
    double ScatterKg = 0;  // 1.4826 x the median distance of the weigh-ins from the line
    double DaySquares = 0; // sum of (day - mean day)^2 of the weigh-ins: how far apart in time they lie
    int WeighIns = 0;
    QDate First, Last; // the first and the last weigh-in used
};
std::optional<WeightSlope> WeightSlopeOf(const std::vector<WeighIn> &WeighIns, QDate From, QDate To);

// The trend on Day and the weight's change per week over the Weeks weeks up to Day, or since the
// first weigh-in when that is nearer. A rate per week is only said over at least a week: nothing
// while the weigh-ins up to Day lie less than MinimumRateDays apart, or the trend does not reach Day.
inline constexpr int MinimumRateDays = 7;
struct TrendChange
{
    double Trend = 0;     // on Day
    double KgPerWeek = 0; // negative when losing
    int Days = 0;         // the days it spans
};
std::optional<TrendChange> TrendChangeOver(const WeightTrend &Trend, const std::vector<WeighIn> &WeighIns, QDate Day,
                                           int Weeks);

// One calendar week (Monday to Sunday) of the diary and the scale. Today is not over and days after
// it are plans, not meals: their lists count nowhere.
struct WeekSummary
{
    QDate Monday;
    int DaysLogged = 0;                   // days with a list, before Today
    double AverageKcal = 0;               // of those days; 0 without any
    std::array<double, 3> AverageGrams{}; // protein, fat, carbohydrate of those days
    std::optional<double> TrendChange;    // trend at the week's last day (or Today) less the one before it
};
// Every week that touches [From, To], in order. To beyond Today is cut at Today.
std::vector<WeekSummary> WeeksOf(const IntakeByDay &Intake, const WeightTrend &Trend, QDate From, QDate To,
                                 QDate Today);

// The whole days the estimate looks back over: the lists of the days before Today (today is not
// over), the weigh-ins up to Today's (a morning weigh-in closes the day before).
inline constexpr int EstimateWindowDays = 28;
inline constexpr int EstimateMinimumDays = 14;
inline constexpr double EstimateMinimumLoggedShare = 0.8;
inline constexpr int EstimateMinimumWeighIns = 4;
// A body's weight swings by about half a kilogram from day to day (water, salt, the gut), however
// smooth a few weigh-ins happen to look: the range never assumes less scatter than this.
inline constexpr double MinimumScatterKg = 0.5;
// A range is never narrower than this on either side of the estimate.
inline constexpr double MinimumHalfRangeKcal = 50;
// An estimate outside [basal rate, EstimateHighestRateFactor x basal rate] is not believable.
inline constexpr double EstimateHighestRateFactor = 2.5;
// A step between two weigh-ins of at least JumpKg, and faster than JumpKgPerDay, is water or a
// mistyped weight rather than fat.
inline constexpr double JumpKg = 2;
inline constexpr double JumpKgPerDay = 0.3;
// Weigh-ins fewer than this leave an estimate that is out of bounds unexplained otherwise.
inline constexpr int EstimateSteadyWeighIns = 8;
// A list of less than this share of the basal rate was most likely logged only partly.
inline constexpr double PartlyLoggedShare = 0.5;

// What the user burns a day, from what they ate and how their weight moved:
// average intake of the days with a list - weight change per day (WeightSlopeOf) x 7,000 kcal.
struct ExpenditureEstimate
{
    // The whole days covered: from the first weigh-in, at most EstimateWindowDays, up to the day
    // before Today; the days with a list among the last EstimateWindowDays while there is no weigh-in.
    int DaysCovered = 0;
    int DaysLogged = 0;
    int WeighIns = 0;
    // What is missing for an estimate; all 0 when there is one.
    int MoreDays = 0, MoreLoggedDays = 0, MoreWeighIns = 0;
    // Enough data for an estimate (the figures below are set).
    bool Ready = false;
    double AverageIntake = 0;
    double KgPerDay = 0;
    double Kcal = 0;          // the estimate
    double Low = 0, High = 0; // about 95 % likely: Low < Kcal < High, always
    // Ready and within the basal rate's band: a figure to offer. When not, the reasons below that
    // the data show (any or none of them).
    bool Believable = false;
    bool FewWeighIns = false;
    double JumpKg = 0; // the largest jump between two weigh-ins (signed), 0 for none
    QDate JumpDay;     // the day of the weigh-in after the jump
    int PartlyLoggedDays = 0;
};
// BasalRate: the user's basal metabolic rate; one that is not a positive number lets no estimate be
// believable.
ExpenditureEstimate EstimateExpenditure(const IntakeByDay &Intake, const std::vector<WeighIn> &WeighIns, QDate Today,
                                        double BasalRate);

// Targets for protein, fat and carbohydrate: either grams a day or shares of the daily energy.
struct MacroTargets
{
    bool InGrams = false;
    std::array<double, 3> Values{15, 30, 55}; // percent of the energy, or grams
};
// The grams a day the targets stand for at DailyTarget kcal (4, 9 and 4 kcal per gram).
std::array<double, 3> MacroTargetGrams(const MacroTargets &Targets, double DailyTarget);

} // namespace Fodrina
