// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the Nutrients page: for a day, or on average over the days with a list, each
// nutrient's amount against the person's reference intake, with its cue (below, met, above the
// upper limit), its share of the energy where a guidance line counts energy, and how many foods
// had no value for it. An amount of foods with unknown values is a lower bound: "at least".
// And the products of a table richest in a nutrient, for filling a gap.

#include "model/day_sum.h"
#include "model/nutrients.h"
#include "model/reference_intakes.h"

#include <array>
#include <optional>
#include <vector>

namespace Fodrina {

// What one day or several days with a list add up to.
struct NutrientIntake
{
    std::array<NutrientTotal, NutrientCount> Totals{};
    double Kcal = 0;
    int Days = 0; // days with a list
    // A day without a list (no rows) adds nothing and is no day of the average.
    void AddDay(const NutrientSums &Sums, double DayKcal);
};

enum class NutrientCue : quint8 {
    None,       // nothing to hold it against, or nothing known
    Below,      // below the reference intake (perhaps only so far as the known foods tell)
    Met,        // the reference intake reached, or the energy share within its guidance line
    AboveLimit, // above an upper limit that counts food, or above an energy-share guidance line
};

struct NutrientFigure
{
    Nutrient Which = Nutrient::Fiber;
    bool Known = false; // some food knew it: Amount means something
    double Amount = 0;  // a day's, or the average of the days
    int Foods = 0;      // the foods of the day (of all the days)
    int FoodsWithoutData = 0;
    bool AtLeast = false; // foods without data: Amount and the shares are lower bounds
    std::optional<ReferenceIntake> Reference;
    std::optional<double> Share;       // per cent of the reference intake
    std::optional<double> EnergyShare; // saturated fat and sugars: per cent of the day's energy
    std::optional<double> Salt;        // sodium: as salt (x 2.5)
    NutrientCue Cue = NutrientCue::None;
};

// One figure per nutrient, in the order of Nutrient. Without a reference for the person (an age
// under 9, no sex) the amounts are there and no share or intake cue.
std::vector<NutrientFigure> NutrientFiguresOf(const NutrientIntake &Intake, const ReferenceIntakes &Table, Sex Gender,
                                              double AgeInYears);

// A product of a table with its energy and its amount of one nutrient, per 100 g.
struct ProductAmount
{
    int Row = 0;
    double KcalPer100g = 0;
    double AmountPer100g = 0;
};
struct RichProduct
{
    int Row = 0;
    double Per100g = 0;
    std::optional<double> Per100kcal; // none for a product without energy
};
enum class RichnessOrder : quint8 { Per100kcal, Per100g };
// The Count products richest in the nutrient, richest first (table order among equals); products
// without any of it are none of them. Per 100 kcal, products without energy (water, salt) are left
// out: any amount of nothing would top the list.
std::vector<RichProduct> RichestProducts(const std::vector<ProductAmount> &Products, RichnessOrder Order, int Count);

} // namespace Fodrina
