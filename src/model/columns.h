#pragma once
// The columns of the two tables, by name. A column added later is one more enumerator before Count
// (and its title in every language); the file fields are the columns before the computed ones.

namespace Fodrina {

struct ProductColumn
{
    enum : int { Name, Energy, Protein, Fat, Carbohydrate, PerDay, Count };
};
inline constexpr int ProductColumnCount = ProductColumn::Count;
inline constexpr int ProductFieldCount = ProductColumn::PerDay; // stored in the file: the columns before it

struct MealColumn
{
    enum : int { Name, Weight, Energy, Grams, Kcal, Count };
};
inline constexpr int MealColumnCount = MealColumn::Count;
inline constexpr int MealFieldCount = MealColumn::Count; // every column is stored

} // namespace Fodrina
