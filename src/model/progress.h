// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of progress over days: the weight trend, the intake of the days with a list, the
// weeks, and the expenditure that the diary and the scale together point to.

#include <QDate>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Fodrina {

// The energy of one kilogram of body weight, the same figure as the weekly forecast's.
inline constexpr double KcalPerKg = 7000;
// How far each day's weigh-in pulls the trend towards itself.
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
};
using IntakeByDay = std::map<QDate, DayIntake>;

// The trend for every day from the first weigh-in to LastDay: it starts at the first weight, each
// weigh-in moves it by TrendFactor of the distance to that weight, and a day without one carries it
// on unchanged. WeighIns sorted by day, one per day. Empty with no weigh-in, or when LastDay is
// before the first one.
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

// The change of the trend per week over the Weeks weeks up to Day, or since its start when that is
// nearer (at least one day). Nothing when the trend does not reach Day or rests on one weigh-in.
struct TrendChange
{
    double Trend = 0;     // on Day
    double KgPerWeek = 0; // negative when losing
    int Days = 0;         // the days it spans
};
std::optional<TrendChange> TrendChangeOver(const WeightTrend &Trend, int WeighInCount, QDate Day, int Weeks);

// One calendar week (Monday to Sunday) of the diary and the scale. Days after Today are plans, not
// meals, and count nowhere.
struct WeekSummary
{
    QDate Monday;
    int DaysLogged = 0;                   // days with a list, up to Today
    double AverageKcal = 0;               // of those days; 0 without any
    std::array<double, 3> AverageGrams{}; // protein, fat, carbohydrate of those days
    std::optional<double> TrendChange;    // trend at the week's last day (or Today) less the one before it
};
// Every week that touches [From, To], in order. To beyond Today is cut at Today.
std::vector<WeekSummary> WeeksOf(const IntakeByDay &Intake, const WeightTrend &Trend, QDate From, QDate To,
                                 QDate Today);

// The days the estimate looks back over, Today included.
inline constexpr int EstimateWindowDays = 28;
inline constexpr int EstimateMinimumDays = 14;
inline constexpr double EstimateMinimumLoggedShare = 0.8;
inline constexpr int EstimateMinimumWeighIns = 4;

// What the user burns a day, from what they ate and how their trend moved:
// average intake of the days with a list - trend change × 7,000 kcal / days covered.
struct ExpenditureEstimate
{
    // The days covered: from the first weigh-in, at most EstimateWindowDays, up to Today; the days
    // with a list among the last EstimateWindowDays while there is no weigh-in.
    int DaysCovered = 0;
    int DaysLogged = 0;
    int WeighIns = 0;
    // What is missing for an estimate; all 0 when there is one.
    int MoreDays = 0, MoreLoggedDays = 0, MoreWeighIns = 0;
    bool Ready = false;
    double AverageIntake = 0;
    double TrendChangeKg = 0;
    double Kcal = 0;          // the estimate
    double Low = 0, High = 0; // the range the weigh-ins' scatter around the trend allows
};
ExpenditureEstimate EstimateExpenditure(const IntakeByDay &Intake, const std::vector<WeighIn> &WeighIns,
                                        const WeightTrend &Trend, QDate Today);

// Targets for protein, fat and carbohydrate: either grams a day or shares of the daily energy.
struct MacroTargets
{
    bool InGrams = false;
    std::array<double, 3> Values{15, 30, 55}; // percent of the energy, or grams
};
// The grams a day the targets stand for at DailyTarget kcal (4, 9 and 4 kcal per gram).
std::array<double, 3> MacroTargetGrams(const MacroTargets &Targets, double DailyTarget);

} // namespace Fodrina
