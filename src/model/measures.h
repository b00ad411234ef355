// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Household measures ("1 large" of 50 g) and a home-made dish worked out as a product per 100 g.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

namespace Fodrina {

struct Measure
{
    QString Name;  // "1 large"; may be empty
    QString Grams; // "50", "14.2"; empty: the product has no measure
};

// The grams of a measure as the table keeps them: a number above 0 written in the general format
// ("14.20" -> "14.2"); empty when Text is no such number.
QString MeasureGramsText(QStringView Text);

// "1 large = 50 g", or "50 g" without a name; empty when there is no measure. Gram is the unit with
// its leading blank (" g", " г").
QString MeasureText(const Measure &M, const QString &Gram);

// The measure a user typed: "1 large = 50 g", "50 g", "50" (any unit of grams: g, gr, г, гр; a
// decimal comma is taken as a point), or an empty text for none. Nothing when it does not read as one.
std::optional<Measure> ParseMeasureText(const QString &Text);

// One row of a meal list as the dish needs it: the texts of its cells.
struct DishRow
{
    QString Grams, Kcal, Protein, Fat, Carbohydrate; // nutrients empty when unknown
};

enum class DishProblem { None, NoRows, NoName, BadWeight, BadServings, ServingTooSmall };

struct Dish
{
    DishProblem Problem = DishProblem::None;
    // Per 100 g of the finished dish: energy rounded as a new product's, the nutrients to two
    // decimals, empty when a row's figure is unknown.
    QString Energy, Protein, Fat, Carbohydrate;
    QString ServingGrams; // weight / servings, to one decimal; empty without servings
};

// The row a meal list holds for a portion of Grams whole grams of a product whose cells read
// EnergyText and Per100g (protein, fat, carbohydrate): the way a recipe's ingredient enters DishOf.
// Nothing when the grams are not above 0 or cannot be held.
std::optional<DishRow> IngredientRow(qint32 Grams, const QString &EnergyText, const std::array<QString, 3> &Per100g);

// The grams of all rows together, the weight of the dish before cooking: "250".
QString DishWeightText(const std::vector<DishRow> &Rows);

// The product made of Rows when the finished dish weighs WeightText grams (1 g to 100 kg), and one
// serving when ServingsText (digits alone making a whole number above 0, or empty) is given. Checked in
// this order: rows, name, weight, servings, and a serving of at least half a gram; a problem leaves
// the figures empty.
Dish DishOf(const std::vector<DishRow> &Rows, const QString &Name, const QString &WeightText,
            const QString &ServingsText);

} // namespace Fodrina
