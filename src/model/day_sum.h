// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a day's list adds up to: its energy, its grams eaten and its protein, fat and carbohydrate.
// The meal list's totals, the calendar's days, the printed plan and the Progress page all add a
// list up here, so a day shows the same figures wherever it is seen.

#include "model/meal_totals.h"
#include "model/nutrients.h"
#include "model/table_row.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace Fodrina {

struct DaySum
{
    double Kcal = 0;          // the "Final kcal" cells added (one that is no number counts 0), held finite
    double Grams = 0;         // the whole-gram cells added the same way
    NutrientTotals Nutrients; // of the rows whose three nutrient cells are all filled; the others are Unknown
    int Rows = 0;             // rows that are not blank lines: a list with none is no day with a list
    NutrientSums More;        // the nutrients beyond the macros, of the same rows
};

// A blank line of a meal list file (or a row left empty): its name and its final kcal are blank.
// It is shown as a row, but adds nothing, is no row of unknown nutrients and makes no day a day
// with a list.
bool IsBlankMealRow(const TableRow &Row);

// The sum of rows in the meal list form.
DaySum DaySumOf(const std::vector<TableRow> &Rows);

// The amounts of the nutrients beyond the macros in a meal row's portion (none for a blank line).
NutrientValues NutrientsOfMealRow(const TableRow &Row);

// Protein, fat and carbohydrate per 100 g of a product, as its table cells read, and the product's
// other nutrients per 100 g.
struct NutrientsPer100g : std::array<QString, 3>
{
    NutrientValues More;

    NutrientsPer100g() = default;
    NutrientsPer100g(const std::array<QString, 3> &Macros, NutrientValues Others = {})
        : std::array<QString, 3>(Macros), More(std::move(Others))
    {
    }
    NutrientsPer100g(const QString &Protein, const QString &Fat, const QString &Carbohydrate,
                     NutrientValues Others = {})
        : std::array<QString, 3>{Protein, Fat, Carbohydrate}, More(std::move(Others))
    {
    }
};
// The nutrients per 100 g of the products of these names. Called for the names of rows read
// without nutrients of their own; may run on any thread, so it holds what it needs by value.
using NutrientLookup = std::function<QHash<QString, NutrientsPer100g>(const QStringList &Names)>;

// A row without nutrients (a list of an older version, or made by hand) takes them from Lookup
// when it knows a product of exactly its name, worked out for the row's grams; else they stay
// empty: unknown. The same for the nutrients beyond the macros, on their own: a row of a version
// that wrote the macros but no others takes the others. Blank lines are left as they are.
void FillMissingNutrients(std::vector<TableRow> &Rows, const NutrientLookup &Lookup);

} // namespace Fodrina
