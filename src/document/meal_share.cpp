// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/meal_share.h"

#include "model/number_text.h"
#include "model/share_text.h"

namespace Fodrina {

// Row 0 of the meal list is never shared: rows run from 1, so a list of one row gives an empty
// result.
QList<QStringList> SharedMealRows(const MealList &Meals)
{
    QList<QStringList> Rows;
    Rows.reserve(Meals.RowCount() - 1);
    for (int Row = 1; Row < Meals.RowCount(); ++Row) {
        QStringList Cells;
        for (int Col : SharedMealColumns)
            Cells.append(Col == MealColumn::Name ? Meals.Cells(Col, Row) : SharedFigure(Meals.Cells(Col, Row)));
        Rows.append(Cells);
    }
    return Rows;
}

QStringList SharedMealTotals(const MealList &Meals, const QString &Title)
{
    // Grams and nutrient grams go through HoldFinite before rounding; the kcal cell below is
    // rounded without it.
    auto Whole = [](double Value) { return FloatToText(RoundHalfEven(HoldFinite(Value))); };
    const DaySum Sum = Meals.Sum();
    // Nutrient cells stay empty only when every row's nutrients are unknown: with 3 rows and 3
    // unknown AnyKnown is false, with 2 unknown the sums are written.
    const bool AnyKnown = Sum.Nutrients.Unknown < Sum.Rows;
    QStringList Cells{Title, Whole(Sum.Grams), FloatToText(RoundHalfEven(Sum.Kcal))};
    for (double Value : Sum.Nutrients.Grams)
        Cells.append(AnyKnown ? Whole(Value) : QString());
    return Cells;
}

QList<QStringList> SharedNutrientRows(const MealList &Meals)
{
    QList<QStringList> Rows;
    Rows.reserve(Meals.RowCount() - 1);
    for (int Row = 1; Row < Meals.RowCount(); ++Row) {
        const NutrientValues Values = NutrientsOfMealRow(Meals.RowAt(Row));
        QStringList Cells;
        Cells.reserve(NutrientCount);
        for (int I = 0; I < NutrientCount; ++I) {
            const auto Amount = Values.Value(static_cast<Nutrient>(I));
            Cells.append(Amount ? FloatToText(*Amount) : QString());
        }
        Rows.append(Cells);
    }
    return Rows;
}

QStringList SharedNutrientTitles(const std::array<QString, NutrientCount> &Names, const std::array<QString, 3> &Units)
{
    QStringList Titles;
    for (int I = 0; I < NutrientCount; ++I)
        Titles.append(Names[size_t(I)] + QStringLiteral(", ") + Units[size_t(InfoOf(static_cast<Nutrient>(I)).Unit)]);
    return Titles;
}

QList<QStringList> SharedNutrientTotals(const MealList &Meals, const std::array<QString, NutrientCount> &Names,
                                        const std::array<QString, 3> &Units, const NumberStyle &Style)
{
    const NutrientSums Sums = Meals.Sum().More;
    QList<QStringList> Lines;
    for (int I = 0; I < NutrientCount; ++I) {
        const auto Which = static_cast<Nutrient>(I);
        const NutrientTotal &Total = Sums.Of(Which);
        // A nutrient no row knows gets no line at all, so the result can be shorter than
        // NutrientCount.
        if (Total.RowsKnown == 0)
            continue;
        const QString AtLeast = Total.RowsUnknown > 0 ? QStringLiteral("\u2265 ") : QString();
        Lines.append({Names[size_t(I)], AtLeast + StyledNumberText(FloatToText(RoundedAmount(Total.Amount)), Style) +
                                            u' ' + Units[size_t(InfoOf(Which).Unit)]});
    }
    return Lines;
}

} // namespace Fodrina
