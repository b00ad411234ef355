// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of the two tables, by name. A column added later is one more enumerator before Count
// (and its title in every language); the file fields are the columns before the computed ones.

namespace Fodrina {

struct ProductColumn
{
    enum : int {
        Name,
        Energy,
        Protein,
        Fat,
        Carbohydrate,
        PerDay,
        Measure,    // "1 large = 50 g", made from the two cells below
        OtherNames, // "селёдка, сельдь": names the search also knows the product by; stored after the measure
        FitsToday, // how much of the product fits in what is left of the shown day's target; computed
        Count,
        // Kept in every row beyond the shown columns: the household measure as the file stores it,
        // after the five fields, and only when the product has one.
        MeasureName = Count,
        MeasureGrams,
        CellCount
    };
};
inline constexpr int ProductColumnCount = ProductColumn::Count;   // shown in the grid
inline constexpr int ProductCellCount = ProductColumn::CellCount; // held in a row
inline constexpr int ProductFieldCount = ProductColumn::PerDay;   // stored in the file: the columns before it

struct MealColumn
{
    enum : int { Name, Weight, Energy, Grams, Kcal, Protein, Fat, Carbohydrate, Count };
};
inline constexpr int MealColumnCount = MealColumn::Count;
inline constexpr int MealFieldCount = MealColumn::Count; // every column is stored
// The fields every meal list file has had; the nutrients follow them only where they are known, so
// a row without them is written as older versions wrote it.
inline constexpr int MealBaseFieldCount = MealColumn::Protein;

} // namespace Fodrina
