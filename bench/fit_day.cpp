// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a day's amounts to the targets: a day of 20 foods against 6 targets (the kilocalories,
// protein, fat, carbohydrate, fibre and sugars), some foods with a household measure, one locked and
// one with bounds of its own, as the preview fits it again at every lock or bound the user changes;
// and the largest day it is made for, 50 foods and 10 targets. Prints one line per figure for
// scripts/bench.sh after the runs: fit_day|milliseconds.

#include "model/fit_day.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

using namespace Fodrina;

namespace {

FitProblem TwentyFoods()
{
    // kcal, protein, fat, carbohydrate, fibre, sugars per 100 g; grams; measure grams.
    struct Food
    {
        double Per100g[6];
        double Grams, Measure;
    };
    const Food Foods[] = {
        {{155, 12.6, 10.6, 1.1, 0, 1.1}, 100, 50}, {{389, 16.9, 6.9, 66.3, 10.6, 1}, 60, 81},
        {{64, 3.2, 3.6, 4.8, 0, 5}, 244, 244},     {{52, 0.3, 0.2, 13.8, 2.4, 10.4}, 180, 182},
        {{92, 3.4, 0.6, 20, 2.7, 0.9}, 250, 0},    {{165, 31, 3.6, 0, 0, 0}, 150, 0},
        {{130, 2.7, 0.3, 28, 0.4, 0.1}, 200, 158}, {{717, 0.9, 81, 0.1, 0, 0.1}, 10, 14.2},
        {{265, 9, 3.3, 49, 2.7, 5}, 80, 32},       {{41, 0.9, 0.2, 9.6, 2.8, 4.7}, 100, 61},
        {{18, 0.9, 0.2, 3.9, 1.2, 2.6}, 150, 123}, {{89, 1.1, 0.3, 23, 2.6, 12.2}, 120, 118},
        {{59, 10, 0.4, 3.6, 0, 3.2}, 170, 0},      {{402, 25, 33, 1.3, 0, 0.5}, 30, 28},
        {{579, 21, 50, 22, 12.5, 4.4}, 25, 28},    {{208, 20, 13, 0, 0, 0}, 120, 0},
        {{34, 2.8, 0.4, 6.6, 2.6, 1.7}, 150, 91},  {{77, 2, 0.1, 17, 2.2, 0.8}, 200, 173},
        {{546, 4.9, 31, 61, 7, 48}, 20, 0},        {{43, 0.3, 0.1, 10, 0.5, 9}, 250, 248},
    };
    FitProblem Day;
    for (const Food &F : Foods) {
        FitRow Row;
        Row.Grams = F.Grams;
        Row.Per100g.assign(std::begin(F.Per100g), std::end(F.Per100g));
        Row.MeasureGrams = F.Measure;
        Day.Rows.push_back(Row);
    }
    Day.Rows[2].Locked = true;
    Day.Rows[5].MinGrams = 100;
    Day.Rows[5].MaxGrams = 250;
    Day.Targets = DayFitTargets(2400, {90, 80, 300});
    Day.Targets.push_back({30, 1, 0.1}); // fibre, at least 30 g
    Day.Targets.push_back({50, 1, 0.2}); // sugars
    return Day;
}

// The largest day the fit is made for: 50 foods (the twenty again, in other amounts) and 10 targets
// (four more over the same figures, wanted otherwise).
FitProblem FiftyFoods()
{
    FitProblem Day = TwentyFoods();
    const size_t Twenty = Day.Rows.size();
    for (size_t I = Twenty; I < 50; ++I) {
        FitRow Row = Day.Rows[I % Twenty];
        Row.Grams *= 0.5 + double(I % 7) * 0.1;
        Row.Locked = false;
        Day.Rows.push_back(Row);
    }
    for (FitRow &Row : Day.Rows)
        for (size_t Q = 1; Q <= 4; ++Q)
            Row.Per100g.push_back(Row.Per100g[Q]);
    double Listed = 0;
    for (const FitRow &Row : Day.Rows)
        Listed += Row.Per100g[FitKcal] / 100 * Row.Grams;
    Day.Targets[FitKcal].Wanted = Listed * 1.2;
    for (double Wanted : {200.0, 150.0, 550.0, 60.0})
        Day.Targets.push_back({Wanted, 0.5, 0.1});
    return Day;
}

void FitDayOf(benchmark::State &State, FitProblem (*Make)())
{
    const FitProblem Day = Make();
    for (auto _ : State) {
        FitResult Fit = FitDay(Day);
        benchmark::DoNotOptimize(Fit);
    }
    const FitResult Fit = FitDay(Day);
    State.counters["kcal_met"] = Fit.Targets[FitKcal].Met ? 1 : 0;
}

class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run &R : Runs)
            if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median")
                Milliseconds[R.run_name.function_name] =
                    R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit) * 1000;
    }
    std::map<std::string, double> Milliseconds; // median wall time of one fit, by benchmark name
};

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    for (const auto &[Name, Make] : {std::pair("fit_day", &TwentyFoods), std::pair("fit_day_50", &FiftyFoods)})
        benchmark::RegisterBenchmark(Name, FitDayOf, Make)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->MinTime(0.3);
    SummaryReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    std::printf("\n");
    for (const auto &[Name, Ms] : Reporter.Milliseconds)
        std::printf("%s|%.3f\n", Name.c_str(), Ms);
    benchmark::Shutdown();
    return 0;
}
