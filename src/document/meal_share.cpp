// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/meal_share.h"

#include "model/number_text.h"
#include "model/share_text.h"

namespace Fodrina {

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
    auto Whole = [](double Value) { return FloatToText(RoundHalfEven(HoldFinite(Value))); };
    const DaySum Sum = Meals.Sum();
    const bool AnyKnown = Sum.Nutrients.Unknown < Sum.Rows;
    QStringList Cells{Title, Whole(Sum.Grams), FloatToText(RoundHalfEven(Sum.Kcal))};
    for (double Value : Sum.Nutrients.Grams)
        Cells.append(AnyKnown ? Whole(Value) : QString());
    return Cells;
}

} // namespace Fodrina
