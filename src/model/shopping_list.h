// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shopping list of a range of days: every food's grams over the days' lists, the number of days
// it appears in, dishes made from a list broken into their ingredients, and each amount in the
// food's household measure where it has one ("12 large, 600 g").

#include "model/measures.h"
#include "model/number_text.h"
#include "model/table_row.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <vector>

namespace Fodrina {

// A dish saved from a meal list remembers what went into it: Grams is the finished dish's weight,
// the ingredients are the list's rows (name, whole grams) as they were.
struct Ingredient
{
    QString Name;
    double Grams = 0;
};
struct Recipe
{
    QString Name;
    double Grams = 0;
    std::vector<Ingredient> Ingredients;
};
using Recipes = QHash<QString, Recipe>; // by the dish's name

struct ShoppingItem
{
    QString Name;
    double Grams = 0; // over all the days
    int Days = 0;     // the days whose list holds it (itself or in a dish)
};

// The foods of the days' lists (rows in the meal list form), each once, sorted by name in the
// collation of Locale (letter case aside). With Dishes, a row whose name is a dish there counts as
// its ingredients, scaled to the grams eaten (a dish made of dishes is broken down too); any other
// row counts as itself. Blank rows and rows of no grams above 0 count for nothing.
std::vector<ShoppingItem> ShoppingListOf(const std::vector<std::vector<TableRow>> &Days, const Recipes *Dishes,
                                         const QLocale &Locale);

// "12 large, 600 g" for 600 g of a food measured in "1 large" of 50 g: the count to one decimal
// ("2.5 large"), written by CountPattern (%1 the count, %2 the measure's name without a leading
// "1 "); "600 g" alone without a measure or when the count rounds to 0. Gram is the unit with its
// leading blank; the grams are whole. The figures are written in Style ("2,5 large" with the decimal comma).
QString ShoppingAmountText(double Grams, const Measure &HouseholdMeasure, const QString &CountPattern,
                           const QString &Gram, const NumberStyle &Style = {});

} // namespace Fodrina
