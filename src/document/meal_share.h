// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meal list as it leaves the program (clipboard, CSV file, print): product, grams, kcal,
// protein, fat and carbohydrate of every row, and the same columns for the whole list; the other
// nutrients of every row and of the whole list.

#include "document/meal_list.h"
#include "model/number_text.h"

#include <QList>
#include <QStringList>
#include <array>

namespace Fodrina {

inline constexpr std::array<int, 6> SharedMealColumns{MealColumn::Name,    MealColumn::Grams, MealColumn::Kcal,
                                                      MealColumn::Protein, MealColumn::Fat,   MealColumn::Carbohydrate};

// One list of six cells per meal row: the name as the list holds it, then each figure as the sums
// count it (SharedFigure: an unknown nutrient stays empty, a cell that is no number gives 0).
QList<QStringList> SharedMealRows(const MealList &Meals);

// Title, then the list's grams, kcal and nutrient grams, each rounded half to even to whole units as
// the window shows its totals; a nutrient stays empty when no row knows it.
QStringList SharedMealTotals(const MealList &Meals, const QString &Title);

// The other nutrients of every meal row, one cell per nutrient in the order of the enumeration: the
// portion's amount, empty where it is not known.
QList<QStringList> SharedNutrientRows(const MealList &Meals);
// The titles of those columns, each with its unit: "Calcium, mg". Units by NutrientUnit.
QStringList SharedNutrientTitles(const std::array<QString, NutrientCount> &Names, const std::array<QString, 3> &Units);
// The list's amount of each nutrient that any row knows, as a name and the amount (RoundedAmount)
// with its unit, "≥ " before it where some rows do not know it: "Calcium", "≥ 404 mg"; the amount
// written in Style, as the reader's language writes it.
QList<QStringList> SharedNutrientTotals(const MealList &Meals, const std::array<QString, NutrientCount> &Names,
                                        const std::array<QString, 3> &Units, const NumberStyle &Style = {});

} // namespace Fodrina
