// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting a day's amounts to the person's targets: the grams of the listed foods are changed so that
// the day meets the kilocalorie target and, as far as the foods allow, the targets for protein, fat,
// carbohydrate and any others (fibre), while each amount stays near what the user chose.
//
// The fit is a bounded least-squares problem over the amounts, solved exactly: relative errors of the
// targets (the kilocalories weighted far above the others), a small pull of every amount toward the
// chosen one, and bounds per food (a quarter to three times its amount, the user's own, or none for a
// locked food). An active-set method over the normal equations finds the optimum in a finite number
// of steps; the amounts are then put on whole measures or 5 g steps, and a greedy pass of single and
// paired steps mends what the rounding cost, the kilocalories first. No randomness: the same day gives
// the same plan.

#include "model/day_sum.h"
#include "model/measures.h"
#include "model/portions.h"
#include "model/table_row.h"

#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Fodrina {

struct FitRow
{
    double Grams = 0; // the amount chosen
    // The amount of each target's quantity in 100 g of the food, in the order of the targets; NaN
    // where it is not known.
    std::vector<double> Per100g;
    bool Locked = false;
    // The user's bounds in grams; without them a food stays between a quarter and three times its amount.
    std::optional<double> MinGrams, MaxGrams;
    // The food's household measure in grams: amounts come out in whole measures. Without one (0), or
    // when no whole measure lies within the bounds, in steps of 5 g.
    double MeasureGrams = 0;
};

struct FitTarget
{
    double Wanted = 0;      // a target of 0 or less is left out
    double Weight = 1;      // of its relative error
    double Tolerance = 0.1; // the relative error within which it counts as met
    bool AtLeast = false;   // more is as good (fibre): met at or above, never pulled down
};

struct FitProblem
{
    std::vector<FitRow> Rows;
    std::vector<FitTarget> Targets;
    // How strongly an amount is held near the one chosen: the weight of its relative change.
    double Pull = 0.1;
};

struct TargetOutcome
{
    bool Used = false; // false: no target, or a food's amount of it is not known
    double Wanted = 0;
    double Before = 0;  // with the amounts chosen
    double Reached = 0; // with the fitted amounts
    double OffBy = 0;   // Reached - Wanted
    bool Met = false;   // within its tolerance
};

struct FitResult
{
    std::vector<double> Grams; // per row: the fitted amount (a locked row's unchanged)
    std::vector<int> Measures; // per row: the number of whole measures, or 0 when in grams
    std::vector<TargetOutcome> Targets;
    bool AllMet() const;
};

// The standard weights of a day's targets: the kilocalories within 1 % and weighted 100 times, the
// grams of protein, fat and carbohydrate within 10 %, fibre at least 90 % of its target at half weight.
inline constexpr double FitKcalWeight = 100;
inline constexpr double FitKcalTolerance = 0.01;
inline constexpr double FitStepGrams = 5;

FitResult FitDay(const FitProblem &Problem);
// The grams a row may take: its amount when locked, else the user's bounds (below 0 read as 0), else
// a quarter to three times its amount.
std::pair<double, double> FitBoundsOf(const FitRow &Row);

// --- the meal list's rows ---

// The targets a day is fitted to, in this order: the kilocalories, the grams of protein, fat,
// carbohydrate and fibre (at least). A row knows them as FitRowOf reads it.
enum FitQuantity : int { FitKcal, FitProtein, FitFat, FitCarbohydrate, FitFiber, FitQuantityCount };
std::vector<FitTarget> DayFitTargets(double Kcal, const std::array<double, 3> &MacroGrams, double FiberGrams = 0);
// Fibre a day: 14 g per 1000 kcal of the daily target, the adequate intake of the US Institute of
// Medicine's dietary reference intakes.
double FiberTarget(double Kcal);

// A meal list row as the fit takes it: its grams and its kilocalories, macronutrients and fibre per
// 100 g (NaN where not known). Nothing for a row the fit must leave alone: a blank line, or one whose grams
// are not a number above 0.
std::optional<FitRow> FitRowOf(const TableRow &Row);

// The row Row becomes with Grams whole grams: its weight, energy and nutrients worked out as a new
// portion of Grams would be (Per100g the product's nutrient cells; an unknown one stays unknown).
// Other cells are kept. Nothing when the grams cannot be held.
std::optional<TableRow> MealRowWithGrams(const TableRow &Row, double Grams, const NutrientsPer100g &Per100g,
                                         const AmountWords &Words);
// The nutrients per 100 g of a row's food: Known (the product table's cells of a product of the row's
// name) when they give the row's own figures, else worked out from the row.
NutrientsPer100g RowNutrientsPer100g(const TableRow &Row, const NutrientsPer100g *Known);

// What the product table knows of a food: its nutrient cells and its household measure.
struct FitProduct
{
    NutrientsPer100g Per100g;
    Measure HouseholdMeasure;
};

// A day's list made ready for the fit: the rows it may change and how.
struct DayFit
{
    std::vector<TableRow> Rows;            // the list as it is
    std::vector<int> ListRows;             // per row of the problem: its index in Rows
    std::vector<NutrientsPer100g> Per100g; // per row of the problem: its nutrients per 100 g
    std::vector<QString> MeasureNames;     // per row of the problem: its measure's name, if it has one
    FitProblem Problem;
};
// Rows that are blank or weigh nothing stay out of the problem; Products tells of the foods by name.
DayFit DayFitOf(std::vector<TableRow> Rows, std::vector<FitTarget> Targets, const QHash<QString, FitProduct> &Products);
// The list with the fitted amounts: the changed rows worked out as portions of their new grams, the
// others as they were.
std::vector<TableRow> FittedRows(const DayFit &Day, const FitResult &Result, const AmountWords &Words);

// "2 × 1 large": a count of a measure reads right whatever the measure's name and language ("2 cup"
// would not).
QString MeasureCountText(int Count, const QString &MeasureName);

} // namespace Fodrina
