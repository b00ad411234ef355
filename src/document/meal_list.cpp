// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/meal_list.h"

#include "storage/meal_list_file.h"

#include <algorithm>

namespace Fodrina {

MealList::MealList(QObject *Parent) : RowTable(MealColumnCount, Parent) {}

std::optional<std::pair<Portion, TableRow>> MealList::PortionRow(const QString &Name, qint32 Kg, qint32 G,
                                                                 double Quantity, const QString &EnergyText,
                                                                 const Nutrients &Per100g, const AmountWords &Words)
{
    // An empty result means the weight cannot be held; no cells are built and the caller reports
    // it.
    const auto Made = PortionOf(Kg, G, Quantity, EnergyText, Words);
    if (!Made)
        return std::nullopt;
    QStringList Cells(MealColumnCount);
    Cells[MealColumn::Name] = Name;
    Cells[MealColumn::Weight] = Made->WeightText;
    Cells[MealColumn::Energy] = EnergyText;
    Cells[MealColumn::Grams] = Made->GramsText;
    Cells[MealColumn::Kcal] = Made->FinalKcalText;
    // Each nutrient's grams come from this portion's grams and the product's value per 100 g:
    // index 0 is protein, 1 fat, 2 carbohydrate.
    Cells[MealColumn::Protein] = NutrientGramsText(Made->GramsText, Per100g[0]);
    Cells[MealColumn::Fat] = NutrientGramsText(Made->GramsText, Per100g[1]);
    Cells[MealColumn::Carbohydrate] = NutrientGramsText(Made->GramsText, Per100g[2]);
    TableRow Row(Cells, MealColumnCount);
    // The further nutrients in Per100g.More go on the row itself, scaled by the same grams.
    Row.SetNutrients(PortionNutrients(Made->GramsText, Per100g.More));
    return std::make_pair(*Made, std::move(Row));
}

std::optional<Portion> MealList::AddPortion(const QString &Name, qint32 Kg, qint32 G, double Quantity,
                                            const QString &EnergyText, const Nutrients &Per100g,
                                            const AmountWords &Words)
{
    // Appends straight to the table, with no undo step and no write to any file.
    auto Made = PortionRow(Name, Kg, G, Quantity, EnergyText, Per100g, Words);
    if (!Made)
        return std::nullopt;
    std::vector<TableRow> New;
    New.push_back(std::move(Made->second));
    AppendRows(std::move(New));
    return Made->first;
}

// Picks the smallest change the views can be told of. With rows A B C: A B C D appends only D; A C
// stops the scan at index 1 (B differs from C), finds C equal to Rows[2] and removes row 2; A B C
// changes nothing; anything else, such as C B A, replaces every row.
void MealList::ChangeRowsTo(const std::vector<TableRow> &Wanted)
{
    const size_t Have = Rows.size();
    // The size test comes first, so reading Wanted alongside all of Rows stays in bounds; an empty
    // list with any wanted rows appends them all.
    if (Wanted.size() > Have && std::equal(Rows.begin(), Rows.end(), Wanted.begin())) {
        AppendRows(std::vector<TableRow>(Wanted.begin() + qsizetype(Have), Wanted.end()));
        return;
    }
    if (Wanted.size() + 1 == Have) {
        // The first row that differs is the one taken out, if the rest then agrees.
        size_t Gone = 0;
        while (Gone < Wanted.size() && Rows[Gone] == Wanted[Gone])
            ++Gone;
        // Compares the rest of Wanted with Rows one further on; both ranges hold Have - 1 - Gone
        // rows.
        if (std::equal(Wanted.begin() + qsizetype(Gone), Wanted.end(), Rows.begin() + qsizetype(Gone) + 1)) {
            // RemoveRow counts from 1, as the grid does, so index Gone becomes row Gone + 1.
            RemoveRow(int(Gone) + 1);
            return;
        }
    }
    // Identical rows return without touching the table, so views get no change to report.
    if (Wanted.size() == Have && std::equal(Rows.begin(), Rows.end(), Wanted.begin()))
        return;
    // Wanted is a const reference, so ReplaceRows gets its own copy.
    ReplaceRows(std::vector<TableRow>(Wanted));
}

void MealList::Delete(int Row)
{
    RemoveRow(Row);
}

void MealList::Clear()
{
    ReplaceRows({});
}

std::vector<TableRow> MealList::WithNutrients(std::vector<TableRow> Read, const NutrientLookup &Lookup)
{
    FillMissingNutrients(Read, Lookup);
    return Read;
}

void MealList::AppendFile(const QString &FileName, LegacyCodePage CodePage, const NutrientLookup &Lookup)
{
    Append(ReadMealList(FileName, CodePage), Lookup);
}

void MealList::Append(std::vector<TableRow> &&Read, const NutrientLookup &Lookup)
{
    FillMissingNutrients(Read, Lookup);
    AppendRows(std::move(Read));
}

void MealList::Replace(std::vector<TableRow> &&Read, const NutrientLookup &Lookup)
{
    FillMissingNutrients(Read, Lookup);
    ReplaceRows(std::move(Read));
}

QStringList MealList::FileLines() const
{
    QStringList Lines;
    Lines.reserve(qsizetype(Rows.size()));
    for (const TableRow &R : Rows)
        Lines.append(MealLine(R)); // no nutrients: the five fields as ever
    return Lines;
}

void MealList::Save(const QString &FileName) const
{
    WriteMealList(FileName, FileLines());
}

MealTotals MealList::Totals(double DailyTarget, const ForecastWords &Words) const
{
    // Rows.empty() is passed separately from the kcal, so the forecast's first-use text appears
    // only when there are no rows, not when the rows add up to zero.
    return MealTotalsOf(Sum().Kcal, Rows.empty(), DailyTarget, Words);
}

NutrientTotals MealList::Nutrition() const
{
    return Sum().Nutrients;
}

} // namespace Fodrina
