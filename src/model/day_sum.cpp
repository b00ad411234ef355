// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day_sum.h"

#include "model/columns.h"
#include "model/number_text.h"
#include "model/portions.h"

namespace Fodrina {

namespace {

// True when any of the three macro cells holds text. Unlike IsBlankMealRow it does not trim, so a
// cell of only spaces counts as filled.
bool HasNutrients(const TableRow &Row)
{
    return !Row.CellView(MealColumn::Protein).isEmpty() || !Row.CellView(MealColumn::Fat).isEmpty() ||
           !Row.CellView(MealColumn::Carbohydrate).isEmpty();
}

} // namespace

bool IsBlankMealRow(const TableRow &Row)
{
    // Both cells must be blank after trimming. A row with a name but no final kcal, or a kcal with
    // no name, still counts as a row.
    return Row.CellView(MealColumn::Name).trimmed().isEmpty() && Row.CellView(MealColumn::Kcal).trimmed().isEmpty();
}

DaySum DaySumOf(const std::vector<TableRow> &Rows)
{
    DaySum Sum;
    // The macro cells are kept as text, one triple per counted row, so NutrientTotalsOf can tell
    // rows with all three filled from rows of unknown nutrients.
    std::vector<std::array<QString, 3>> Nutrients;
    Nutrients.reserve(Rows.size());
    for (const TableRow &Row : Rows) {
        if (IsBlankMealRow(Row))
            continue;
        ++Sum.Rows;
        Sum.Kcal = AddFigureText(Sum.Kcal, Row.CellView(MealColumn::Kcal));
        Sum.Grams = AddFigureText(Sum.Grams, Row.CellView(MealColumn::Grams));
        Nutrients.push_back(
            {Row.Cell(MealColumn::Protein), Row.Cell(MealColumn::Fat), Row.Cell(MealColumn::Carbohydrate)});
        Sum.More.Add(Row.Nutrients());
    }
    Sum.Nutrients = NutrientTotalsOf(Nutrients);
    return Sum;
}

NutrientValues NutrientsOfMealRow(const TableRow &Row)
{
    return IsBlankMealRow(Row) ? NutrientValues() : Row.Nutrients();
}

void FillMissingNutrients(std::vector<TableRow> &Rows, const NutrientLookup &Lookup)
{
    if (!Lookup)
        return;
    const auto Wants = [](const TableRow &Row) {
        // Asked once to gather the names and again before writing each row. A row that has its
        // macros but no other nutrients still wants.
        return !IsBlankMealRow(Row) && (!HasNutrients(Row) || Row.Nutrients().IsEmpty());
    };
    QStringList Missing;
    for (const TableRow &Row : Rows)
        if (Wants(Row))
            Missing.append(Row.Cell(MealColumn::Name));
    if (Missing.isEmpty())
        return;
    // The names go to Lookup untrimmed and possibly repeated, and each row below is matched on its
    // exact name cell.
    const QHash<QString, NutrientsPer100g> Known = Lookup(Missing);
    for (TableRow &Row : Rows) {
        if (!Wants(Row))
            continue;
        const auto Found = Known.constFind(Row.Cell(MealColumn::Name));
        if (Found == Known.constEnd())
            continue;
        const QString Grams = Row.Cell(MealColumn::Grams);
        // The macros are written only when all three cells are empty, so a row with one typed cell
        // keeps it. The other nutrients are filled on their own test.
        if (!HasNutrients(Row)) {
            Row.SetCell(MealColumn::Protein, NutrientGramsText(Grams, (*Found)[0]));
            Row.SetCell(MealColumn::Fat, NutrientGramsText(Grams, (*Found)[1]));
            Row.SetCell(MealColumn::Carbohydrate, NutrientGramsText(Grams, (*Found)[2]));
        }
        if (Row.Nutrients().IsEmpty())
            Row.SetNutrients(PortionNutrients(Grams, Found->More));
    }
}

} // namespace Fodrina
