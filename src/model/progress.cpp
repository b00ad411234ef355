// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress.h"

#include <algorithm>
#include <cmath>

namespace Fodrina {

WeightTrend::WeightTrend(const std::vector<WeighIn> &WeighIns, QDate LastDay)
{
    // Needs WeighIns sorted by day, as the single forward pass of Next below relies on it;
    // weigh-ins after LastDay are never reached.
    if (WeighIns.empty() || !LastDay.isValid() || LastDay < WeighIns.front().Day)
        return;
    First = WeighIns.front().Day;
    // One value per day with both ends included: a first weigh-in 9 days before LastDay gives 10
    // values.
    Values.resize(size_t(First.daysTo(LastDay) + 1));
    double Trend = WeighIns.front().Kg;
    QDate Previous = First;
    auto Next = WeighIns.begin();
    for (size_t Index = 0; Index < Values.size(); ++Index) {
        const QDate Day = First.addDays(qint64(Index));
        // Skips weigh-ins before Day; of several on one day only the first is applied, and the
        // others are skipped on the next day.
        while (Next != WeighIns.end() && Next->Day < Day)
            ++Next;
        if (Next != WeighIns.end() && Next->Day == Day) {
            // d counts the days since the last applied weigh-in: d = 3 gives 1 - 0.9^3 = 0.271. On
            // the first day d is 0, so the pull is 0 and the trend stays at the first weight.
            const double Pull = 1 - std::pow(1 - TrendFactor, double(Previous.daysTo(Day)));
            Trend += Pull * (Next->Kg - Trend);
            Previous = Day;
        }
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

namespace {

// Works on its own copy, so the reordering by nth_element does not reach the caller; an empty list
// gives 0.
double Median(std::vector<double> Values)
{
    if (Values.empty())
        return 0;
    const size_t Middle = Values.size() / 2;
    std::nth_element(Values.begin(), Values.begin() + qsizetype(Middle), Values.end());
    const double Upper = Values[Middle];
    if (Values.size() % 2 == 1)
        return Upper;
    // For an even count nth_element leaves every element before Middle no larger than Upper, so
    // their maximum is the lower middle: {1, 4, 2, 3} gives (2 + 3) / 2 = 2.5.
    return (*std::max_element(Values.begin(), Values.begin() + qsizetype(Middle)) + Upper) / 2;
}

} // namespace

std::optional<WeightSlope> WeightSlopeOf(const std::vector<WeighIn> &WeighIns, QDate From, QDate To)
{
    std::vector<std::pair<double, double>> Points; // days since From, kg
    for (const WeighIn &W : WeighIns)
        if (W.Day >= From && W.Day <= To)
            Points.emplace_back(double(From.daysTo(W.Day)), W.Kg);
    // With the weigh-ins sorted, equal first and last days mean every point lies on one day, so no
    // slope exists.
    if (Points.size() < 2 || Points.front().first == Points.back().first)
        return std::nullopt;
    // Some hundreds of pairs at most: the window holds a weigh-in a day.
    std::vector<double> Slopes;
    Slopes.reserve(Points.size() * (Points.size() - 1) / 2);
    for (size_t A = 0; A < Points.size(); ++A)
        for (size_t B = A + 1; B < Points.size(); ++B)
            if (Points[B].first != Points[A].first)
                Slopes.push_back((Points[B].second - Points[A].second) / (Points[B].first - Points[A].first));
    WeightSlope Slope;
    Slope.KgPerDay = Median(std::move(Slopes));
    std::vector<double> Offsets, Distances;
    double MeanDay = 0;
    for (const auto &[Day, Kg] : Points) {
        // Each point's intercept under the median slope; the median of these intercepts fixes the
        // height of the line.
        Offsets.push_back(Kg - Slope.KgPerDay * Day);
        MeanDay += Day;
    }
    MeanDay /= double(Points.size());
    const double Offset = Median(Offsets);
    for (const auto &[Day, Kg] : Points) {
        Distances.push_back(std::abs(Kg - Offset - Slope.KgPerDay * Day));
        Slope.DaySquares += (Day - MeanDay) * (Day - MeanDay);
    }
    // 1.4826 times the median absolute deviation estimates a standard deviation for normally
    // distributed scatter.
    Slope.ScatterKg = 1.4826 * Median(std::move(Distances));
    Slope.WeighIns = int(Points.size());
    Slope.First = From.addDays(qint64(Points.front().first));
    Slope.Last = From.addDays(qint64(Points.back().first));
    return Slope;
}

std::optional<TrendChange> TrendChangeOver(const WeightTrend &Trend, const std::vector<WeighIn> &WeighIns, QDate Day,
                                           int Weeks)
{
    if (Trend.Empty() || !Day.isValid() || Day < Trend.FirstDay())
        return std::nullopt;
    // Weeks of 4 reach 28 days back, but never before the trend's first day.
    const QDate Start = std::max(Trend.FirstDay(), Day.addDays(-7 * qint64(Weeks)));
    const std::optional<WeightSlope> Slope = WeightSlopeOf(WeighIns, Start, Day);
    if (!Slope || Slope->First.daysTo(Slope->Last) < MinimumRateDays)
        return std::nullopt;
    TrendChange Change;
    Change.Days = int(Slope->First.daysTo(Day));
    // This has a value: Day was checked against FirstDay above, and At clamps days past the
    // trend's end.
    Change.Trend = *Trend.At(Day);
    Change.KgPerWeek = Slope->KgPerDay * 7;
    return Change;
}

std::vector<WeekSummary> WeeksOf(const IntakeByDay &Intake, const WeightTrend &Trend, QDate From, QDate To, QDate Today)
{
    std::vector<WeekSummary> Weeks;
    To = std::min(To, Today);
    if (!From.isValid() || !To.isValid() || To < From)
        return Weeks;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday From steps back 2 days to
    // its Monday.
    for (QDate Monday = From.addDays(1 - From.dayOfWeek()); Monday <= To; Monday = Monday.addDays(7)) {
        WeekSummary Week;
        Week.Monday = Monday;
        const QDate Last = std::min(Monday.addDays(6), Today);
        const QDate LastEaten = std::min(Monday.addDays(6), Today.addDays(-1));
        double Kcal = 0;
        std::array<double, 3> Grams{};
        for (auto Day = Intake.lower_bound(Monday); Day != Intake.end() && Day->first <= LastEaten; ++Day) {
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

ExpenditureEstimate EstimateExpenditure(const IntakeByDay &Intake, const std::vector<WeighIn> &WeighIns, QDate Today,
                                        double BasalRate)
{
    ExpenditureEstimate E;
    // Without a weigh-in no day is covered yet, but the lists of the window still count.
    QDate Start = Today.addDays(-EstimateWindowDays);
    const QDate LastEaten = Today.addDays(-1);
    if (!WeighIns.empty() && WeighIns.front().Day <= Today) {
        Start = std::max(WeighIns.front().Day, Start);
        E.DaysCovered = int(Start.daysTo(Today));
        for (const WeighIn &W : WeighIns)
            E.WeighIns += W.Day >= Start && W.Day <= Today;
    }
    for (auto Day = Intake.lower_bound(Start); Day != Intake.end() && Day->first <= LastEaten; ++Day)
        ++E.DaysLogged;
    E.MoreDays = std::max(0, EstimateMinimumDays - E.DaysCovered);
    // 80 % of the covered days, counted over at least 14: 20 covered days need 16 logged, and 10
    // still need 12 (the ceiling of 11.2). The 1e-9 stops a product a hair above a whole number
    // from rounding up.
    const int LoggedNeeded =
        int(std::ceil(EstimateMinimumLoggedShare * std::max(E.DaysCovered, EstimateMinimumDays) - 1e-9));
    E.MoreLoggedDays = std::max(0, LoggedNeeded - E.DaysLogged);
    E.MoreWeighIns = std::max(0, EstimateMinimumWeighIns - E.WeighIns);
    const std::optional<WeightSlope> Slope = WeightSlopeOf(WeighIns, Start, Today);
    E.Ready = E.MoreDays == 0 && E.MoreLoggedDays == 0 && E.MoreWeighIns == 0 && E.DaysCovered > 0 &&
              E.DaysLogged > 0 && Slope.has_value();
    if (!E.Ready)
        return E;

    double Eaten = 0, EatenSquares = 0;
    for (auto Day = Intake.lower_bound(Start); Day != Intake.end() && Day->first <= LastEaten; ++Day) {
        Eaten += Day->second.Kcal;
        EatenSquares += Day->second.Kcal * Day->second.Kcal;
        E.PartlyLoggedDays += Day->second.Kcal < PartlyLoggedShare * BasalRate;
    }
    E.AverageIntake = Eaten / E.DaysLogged;
    E.KgPerDay = Slope->KgPerDay;
    // An average of 2000 kcal with a slope of -0.05 kg a day gives 2000 + 350 = 2350 kcal.
    E.Kcal = E.AverageIntake - E.KgPerDay * KcalPerKg;

    // The slope is as uncertain as the weigh-ins scatter around it and as near as they lie in time;
    // the days without a list are taken to be like the others, each as uncertain as a day varies.
    const double Scatter = std::max(Slope->ScatterKg, MinimumScatterKg);
    // Scatter over the square root of DaySquares is the standard error of the slope, converted
    // here into kcal.
    const double FromWeight = Scatter / std::sqrt(Slope->DaySquares) * KcalPerKg;
    // The variance of the logged days as the mean of squares less the squared mean, clamped at 0
    // in case rounding pushes it below.
    const double DayVariance = std::max(0.0, EatenSquares / E.DaysLogged - E.AverageIntake * E.AverageIntake);
    // DaysLogged never exceeds DaysCovered, as both count days from Start to the day before Today,
    // so the count of unlogged days is not negative.
    const double FromIntake = std::sqrt(DayVariance * (E.DaysCovered - E.DaysLogged)) / E.DaysCovered;
    // Twice the combined standard error gives the range that is about 95 % likely.
    double Half = 2 * std::sqrt(FromWeight * FromWeight + FromIntake * FromIntake);
    if (!(Half >= MinimumHalfRangeKcal)) // NaN included
        Half = MinimumHalfRangeKcal;
    E.Low = E.Kcal - Half;
    E.High = E.Kcal + Half;

    const WeighIn *Before = nullptr;
    for (const WeighIn &W : WeighIns) {
        if (W.Day < Start || W.Day > Today)
            continue;
        if (Before) {
            const double Step = W.Kg - Before->Kg;
            // A step of 2.5 kg counts over 5 days (the limit is 1.5 kg) but not over 10 (the limit
            // is 3 kg); only a larger step replaces an earlier jump.
            if (std::abs(Step) >= JumpKg && std::abs(Step) >= JumpKgPerDay * double(Before->Day.daysTo(W.Day)) &&
                std::abs(Step) > std::abs(E.JumpKg)) {
                E.JumpKg = Step;
                E.JumpDay = W.Day;
            }
        }
        Before = &W;
    }
    E.FewWeighIns = E.WeighIns < EstimateSteadyWeighIns;
    // With a basal rate of 1600, only estimates from 1600 to 4000 kcal are believable.
    E.Believable = std::isfinite(E.Kcal) && std::isfinite(BasalRate) && BasalRate > 0 && E.Kcal >= BasalRate &&
                   E.Kcal <= EstimateHighestRateFactor * BasalRate;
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
