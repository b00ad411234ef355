// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nutrient_report.h"

#include <algorithm>
#include <cmath>

namespace Fodrina {

void NutrientIntake::AddDay(const NutrientSums &Sums, double DayKcal)
{
    // A day with no rows returns before Days is counted, so it does not lower the average.
    if (Sums.Rows() <= 0)
        return;
    ++Days;
    // A non-finite day energy adds 0, but the day still counts.
    Kcal += std::isfinite(DayKcal) ? DayKcal : 0;
    for (int N = 0; N < NutrientCount; ++N) {
        const NutrientTotal &Day = Sums.Of(Nutrient(N));
        NutrientTotal &All = Totals[size_t(N)];
        All.Amount += Day.Amount;
        All.RowsKnown += Day.RowsKnown;
        All.RowsUnknown += Day.RowsUnknown;
    }
}

std::vector<NutrientFigure> NutrientFiguresOf(const NutrientIntake &Intake, const ReferenceIntakes &Table, Sex Gender,
                                              double AgeInYears)
{
    std::vector<NutrientFigure> Figures;
    Figures.reserve(NutrientCount);
    // With no days the divisor is 1, so amounts stay 0 rather than dividing by zero. Kcal is the
    // average energy of a day.
    const double Days = std::max(Intake.Days, 1);
    const double Kcal = Intake.Kcal / Days;
    for (int N = 0; N < NutrientCount; ++N) {
        NutrientFigure F;
        F.Which = Nutrient(N);
        const NutrientTotal &Total = Intake.Totals[size_t(N)];
        F.Foods = Total.RowsKnown + Total.RowsUnknown;
        F.FoodsWithoutData = Total.RowsUnknown;
        F.Known = Total.RowsKnown > 0;
        // With 3 rows known and 1 unknown, the figure is Known and AtLeast; with no row known, it
        // is neither, and Amount stays 0.
        F.AtLeast = F.Known && Total.RowsUnknown > 0;
        F.Amount = F.Known ? Total.Amount / Days : 0;
        F.Reference = Table.Of(F.Which, Gender, AgeInYears);
        if (F.Known && F.Which == Nutrient::Sodium)
            F.Salt = F.Amount * SaltPerSodium / 1000; // mg of sodium, g of salt
        // The energy share is grams times kcal per gram over the average day's kcal, in per cent,
        // and needs positive energy to divide by.
        if (F.Known && Kcal > 0) {
            if (F.Which == Nutrient::SaturatedFat)
                F.EnergyShare = F.Amount * KcalPerGramOfFat / Kcal * 100;
            else if (F.Which == Nutrient::Sugars)
                F.EnergyShare = F.Amount * KcalPerGramOfSugar / Kcal * 100;
        }
        // The reference must be positive to divide by. The food upper limit is tested before the
        // intake, so an amount over the limit is AboveLimit even though it also meets the intake.
        if (F.Known && F.Reference && F.Reference->Amount > 0) {
            F.Share = F.Amount / F.Reference->Amount * 100;
            if (F.Reference->LimitAppliesToFood() && F.Amount > *F.Reference->UpperLimit)
                F.Cue = NutrientCue::AboveLimit;
            else
                F.Cue = F.Amount >= F.Reference->Amount ? NutrientCue::Met : NutrientCue::Below;
        }
        // Saturated fat is held against its line; total sugars are not free sugars and get no cue.
        if (F.Which == Nutrient::SaturatedFat && F.EnergyShare) {
            // This replaces the reference cue for saturated fat: above the line is AboveLimit, and
            // within it is Met only when no food lacked data. Otherwise the earlier cue stays.
            if (*F.EnergyShare > SaturatedFatEnergyShareLimit)
                F.Cue = NutrientCue::AboveLimit;
            else if (!F.AtLeast)
                F.Cue = NutrientCue::Met; // with foods unknown, "within" cannot be told
        }
        Figures.push_back(F);
    }
    return Figures;
}

std::vector<RichProduct> RichestProducts(const std::vector<ProductAmount> &Products, RichnessOrder Order, int Count)
{
    std::vector<RichProduct> Rich;
    Rich.reserve(Products.size());
    for (const ProductAmount &P : Products) {
        // !(x > 0) drops zero, negatives and NaN, and isfinite drops infinity.
        if (!(P.AmountPer100g > 0) || !std::isfinite(P.AmountPer100g))
            continue;
        RichProduct R{P.Row, P.AmountPer100g, std::nullopt};
        // 3 g in 150 kcal gives 3 / 150 * 100 = 2 per 100 kcal. A product without positive energy
        // is left out only when ordering per 100 kcal, so Key never reads an empty Per100kcal.
        if (P.KcalPer100g > 0 && std::isfinite(P.KcalPer100g))
            R.Per100kcal = P.AmountPer100g / P.KcalPer100g * 100;
        else if (Order == RichnessOrder::Per100kcal)
            continue;
        Rich.push_back(R);
    }
    const auto Key = [Order](const RichProduct &R) {
        return Order == RichnessOrder::Per100g ? R.Per100g : *R.Per100kcal;
    };
    const auto Richer = [&](const RichProduct &A, const RichProduct &B) {
        // Equal keys fall back to the lower Row, which keeps table order and gives partial_sort a
        // strict order.
        return Key(A) != Key(B) ? Key(A) > Key(B) : A.Row < B.Row;
    };
    // A negative Count keeps nothing, and a Count above the number of products keeps them all.
    const size_t Kept = std::min(Rich.size(), size_t(std::max(Count, 0)));
    // Only the first Kept entries are sorted; the rest are cut off by the resize.
    std::partial_sort(Rich.begin(), Rich.begin() + qsizetype(Kept), Rich.end(), Richer);
    Rich.resize(Kept);
    return Rich;
}

} // namespace Fodrina
