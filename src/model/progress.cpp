// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress.h"

#include <algorithm>
#include <cmath>

namespace Fodrina {

WeightTrend::WeightTrend(const std::vector<WeighIn> &WeighIns, QDate LastDay)
{
    if (WeighIns.empty() || !LastDay.isValid() || LastDay < WeighIns.front().Day)
        return;
    First = WeighIns.front().Day;
    Values.resize(size_t(First.daysTo(LastDay) + 1));
    double Trend = WeighIns.front().Kg;
    auto Next = WeighIns.begin();
    for (size_t Index = 0; Index < Values.size(); ++Index) {
        const QDate Day = First.addDays(qint64(Index));
        while (Next != WeighIns.end() && Next->Day < Day)
            ++Next;
        if (Next != WeighIns.end() && Next->Day == Day)
            Trend += TrendFactor * (Next->Kg - Trend);
        Values[Index] = Trend;
    }
}

std::optional<double> WeightTrend::At(QDate Day) const
{
    if (Empty() || !Day.isValid() || Day < First)
        return std::nullopt;
    const qint64 Index = First.daysTo(Day);
    return Values[size_t(std::min<qint64>(Index, qint64(Values.size()) - 1))];
}

std::optional<TrendChange> TrendChangeOver(const WeightTrend &Trend, int WeighInCount, QDate Day, int Weeks)
{
    if (WeighInCount < 2 || Trend.Empty() || !Day.isValid() || Day <= Trend.FirstDay())
        return std::nullopt;
    const QDate Start = std::max(Trend.FirstDay(), Day.addDays(-7 * qint64(Weeks)));
    TrendChange Change;
    Change.Days = int(Start.daysTo(Day));
    Change.Trend = *Trend.At(Day);
    Change.KgPerWeek = (Change.Trend - *Trend.At(Start)) * 7 / Change.Days;
    return Change;
}

std::vector<WeekSummary> WeeksOf(const IntakeByDay &Intake, const WeightTrend &Trend, QDate From, QDate To, QDate Today)
{
    std::vector<WeekSummary> Weeks;
    To = std::min(To, Today);
    if (!From.isValid() || !To.isValid() || To < From)
        return Weeks;
    for (QDate Monday = From.addDays(1 - From.dayOfWeek()); Monday <= To; Monday = Monday.addDays(7)) {
        WeekSummary Week;
        Week.Monday = Monday;
        const QDate Last = std::min(Monday.addDays(6), Today);
        double Kcal = 0;
        std::array<double, 3> Grams{};
        for (auto Day = Intake.lower_bound(Monday); Day != Intake.end() && Day->first <= Last; ++Day) {
            ++Week.DaysLogged;
            Kcal += Day->second.Kcal;
            for (size_t N = 0; N < 3; ++N)
                Grams[N] += Day->second.Grams[N];
        }
        if (Week.DaysLogged > 0) {
            Week.AverageKcal = Kcal / Week.DaysLogged;
            for (size_t N = 0; N < 3; ++N)
                Week.AverageGrams[N] = Grams[N] / Week.DaysLogged;
        }
        if (!Trend.Empty() && Trend.FirstDay() <= Last)
            Week.TrendChange = *Trend.At(Last) - *Trend.At(std::max(Monday.addDays(-1), Trend.FirstDay()));
        Weeks.push_back(Week);
    }
    return Weeks;
}

ExpenditureEstimate EstimateExpenditure(const IntakeByDay &Intake, const std::vector<WeighIn> &WeighIns,
                                        const WeightTrend &Trend, QDate Today)
{
    ExpenditureEstimate E;
    // Without a weigh-in no day is covered yet, but the lists of the window still count.
    QDate Start = Today.addDays(1 - EstimateWindowDays);
    if (!WeighIns.empty() && !Trend.Empty() && WeighIns.front().Day <= Today) {
        Start = std::max(WeighIns.front().Day, Start);
        E.DaysCovered = int(Start.daysTo(Today) + 1);
        for (const WeighIn &W : WeighIns)
            E.WeighIns += W.Day >= Start && W.Day <= Today;
    }
    for (auto Day = Intake.lower_bound(Start); Day != Intake.end() && Day->first <= Today; ++Day)
        ++E.DaysLogged;
    E.MoreDays = std::max(0, EstimateMinimumDays - E.DaysCovered);
    const int LoggedNeeded =
        int(std::ceil(EstimateMinimumLoggedShare * std::max(E.DaysCovered, EstimateMinimumDays) - 1e-9));
    E.MoreLoggedDays = std::max(0, LoggedNeeded - E.DaysLogged);
    E.MoreWeighIns = std::max(0, EstimateMinimumWeighIns - E.WeighIns);
    E.Ready = E.MoreDays == 0 && E.MoreLoggedDays == 0 && E.MoreWeighIns == 0 && E.DaysCovered > 0 &&
              E.DaysLogged > 0 && E.WeighIns > 1;
    if (!E.Ready)
        return E;

    double Eaten = 0;
    for (auto Day = Intake.lower_bound(Start); Day != Intake.end() && Day->first <= Today; ++Day)
        Eaten += Day->second.Kcal;
    E.AverageIntake = Eaten / E.DaysLogged;
    // From the evening before the first covered day, so that the change spans as many days as the
    // intake does; a trend that begins on that day begins at its first weight.
    const QDate Before = std::max(Start.addDays(-1), Trend.FirstDay());
    E.TrendChangeKg = *Trend.At(Today) - *Trend.At(Before);
    E.Kcal = E.AverageIntake - E.TrendChangeKg * KcalPerKg / E.DaysCovered;

    // The trend at either end is as uncertain as a weigh-in's distance from it.
    double Squares = 0;
    for (const WeighIn &W : WeighIns) {
        if (W.Day >= Start && W.Day <= Today) {
            const double Off = W.Kg - *Trend.At(W.Day);
            Squares += Off * Off;
        }
    }
    const double Scatter = std::sqrt(Squares / (E.WeighIns - 1));
    const double Half = Scatter * std::sqrt(2.0) * KcalPerKg / E.DaysCovered;
    E.Low = E.Kcal - Half;
    E.High = E.Kcal + Half;
    return E;
}

std::array<double, 3> MacroTargetGrams(const MacroTargets &Targets, double DailyTarget)
{
    if (Targets.InGrams)
        return Targets.Values;
    const std::array<double, 3> KcalPerGram{4, 9, 4};
    std::array<double, 3> Grams{};
    for (size_t N = 0; N < 3; ++N)
        Grams[N] = Targets.Values[N] / 100 * DailyTarget / KcalPerGram[N];
    return Grams;
}

} // namespace Fodrina
