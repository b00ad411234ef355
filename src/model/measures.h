// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Household measures ("1 large" of 50 g) and a home-made dish worked out as a product per 100 g.

#include "model/nutrients.h"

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

// The grams of a usable measure in the general format ("14.20" -> "14.2", "350,5" -> "350.5": a
// decimal comma reads as a point in every language); empty when Text is no number or the measure
// would weigh nothing: grams that round to 0 whole grams (0.5 and below) would add "0 g" portions.
QString MeasureGramsText(QStringView Text);

// Marks a measure the program does not understand: kept as written, never offered for a portion.
inline constexpr QChar NotUnderstoodMark = QChar(0x26A0); // ⚠

// The text of a product's Measure cell from the two fields the table file keeps: "1 large = 50 g"
// for a usable measure; a field pair that is no usable measure shows as written, after the mark
// and a blank ("⚠ 1 cup = 244 g" for "1 cup;244 g;"); empty when both fields are.
QString MeasureCellText(QStringView Name, QStringView Grams, const QString &Gram);

// The measure of the two fields as the program uses it; empty grams when they are no usable measure.
Measure UsableMeasure(QStringView Name, QStringView Grams);

// "1 large = 50 g", or "50 g" without a name; empty when there is no measure. Gram is the unit with
// its leading blank (" g", " г").
QString MeasureText(const Measure &M, const QString &Gram);

// The measure a user typed: "1 large = 50 g", "50 g", "50" (any unit of grams: g, gr, г, гр; a
// decimal comma is taken as a point), or an empty text for none. Nothing when it does not read as one
// or its grams are no usable measure's.
std::optional<Measure> ParseMeasureText(const QString &Text);

// One row of a meal list as the dish needs it: the texts of its cells.
struct DishRow
{
    QString Grams, Kcal, Protein, Fat, Carbohydrate; // nutrients empty when unknown
    NutrientValues More = {};                        // the other nutrients of the row, where known
};

enum class DishProblem { None, NoRows, NoName, BadWeight, BadServings, ServingTooSmall };

struct Dish
{
    DishProblem Problem = DishProblem::None;
    // Per 100 g of the finished dish: energy rounded as a new product's, the nutrients to two
    // decimals, empty when a row's figure is unknown.
    QString Energy, Protein, Fat, Carbohydrate;
    QString ServingGrams; // weight / servings, to one decimal; empty without servings
    // The other nutrients per 100 g to three significant digits (whole from 100 on), each known
    // only where every row knows it.
    NutrientValues More;
};

// The row a meal list holds for a portion of Grams whole grams of a product whose cells read
// EnergyText and Per100g (protein, fat, carbohydrate): the way a recipe's ingredient enters DishOf.
// Nothing when the grams are not above 0 or cannot be held.
std::optional<DishRow> IngredientRow(qint32 Grams, const QString &EnergyText, const std::array<QString, 3> &Per100g,
                                     const NutrientValues &More = {});

// The grams of all rows together, the weight of the dish before cooking: "250".
QString DishWeightText(const std::vector<DishRow> &Rows);

// The product made of Rows when the finished dish weighs WeightText grams (1 g to 100 kg), and one
// serving when ServingsText (digits alone making a whole number above 0, or empty) is given. Checked in
// this order: rows, name, weight, servings, and a serving of at least half a gram; a problem leaves
// the figures empty.
Dish DishOf(const std::vector<DishRow> &Rows, const QString &Name, const QString &WeightText,
            const QString &ServingsText);

} // namespace Fodrina
