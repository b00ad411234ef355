// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/meal_list.h"

#include "storage/meal_list_file.h"

namespace Fodrina {

MealList::MealList(QObject *Parent) : RowTable(MealColumnCount, Parent) {}

std::optional<Portion> MealList::AddPortion(const QString &Name, qint32 Kg, qint32 G, double Quantity,
                                            const QString &EnergyText, const Nutrients &Per100g,
                                            const AmountWords &Words)
{
    const auto Made = PortionOf(Kg, G, Quantity, EnergyText, Words);
    if (!Made)
        return std::nullopt;
    QStringList Cells(MealColumnCount);
    Cells[MealColumn::Name] = Name;
    Cells[MealColumn::Weight] = Made->WeightText;
    Cells[MealColumn::Energy] = EnergyText;
    Cells[MealColumn::Grams] = Made->GramsText;
    Cells[MealColumn::Kcal] = Made->FinalKcalText;
    Cells[MealColumn::Protein] = NutrientGramsText(Made->GramsText, Per100g[0]);
    Cells[MealColumn::Fat] = NutrientGramsText(Made->GramsText, Per100g[1]);
    Cells[MealColumn::Carbohydrate] = NutrientGramsText(Made->GramsText, Per100g[2]);
    std::vector<TableRow> New;
    New.emplace_back(Cells, MealColumnCount);
    AppendRows(std::move(New));
    return Made;
}

void MealList::Delete(int Row)
{
    RemoveRow(Row);
}

void MealList::Clear()
{
    ReplaceRows({});
}

namespace {

bool HasNutrients(const TableRow &Row)
{
    return !Row.CellView(MealColumn::Protein).isEmpty() || !Row.CellView(MealColumn::Fat).isEmpty() ||
           !Row.CellView(MealColumn::Carbohydrate).isEmpty();
}

} // namespace

void MealList::FillNutrients(std::vector<TableRow> &Read, const NutrientLookup &Lookup)
{
    if (!Lookup)
        return;
    QStringList Missing;
    for (const TableRow &R : Read)
        if (!HasNutrients(R))
            Missing.append(R.Cell(MealColumn::Name));
    if (Missing.isEmpty())
        return;
    const QHash<QString, Nutrients> Known = Lookup(Missing);
    for (TableRow &R : Read) {
        if (HasNutrients(R))
            continue;
        const auto Found = Known.constFind(R.Cell(MealColumn::Name));
        if (Found == Known.constEnd())
            continue;
        const QString Grams = R.Cell(MealColumn::Grams);
        R.SetCell(MealColumn::Protein, NutrientGramsText(Grams, (*Found)[0]));
        R.SetCell(MealColumn::Fat, NutrientGramsText(Grams, (*Found)[1]));
        R.SetCell(MealColumn::Carbohydrate, NutrientGramsText(Grams, (*Found)[2]));
    }
}

void MealList::AppendFile(const QString &FileName, LegacyCodePage CodePage, const NutrientLookup &Lookup)
{
    Append(ReadMealList(FileName, CodePage), Lookup);
}

void MealList::Append(std::vector<TableRow> &&Read, const NutrientLookup &Lookup)
{
    FillNutrients(Read, Lookup);
    AppendRows(std::move(Read));
}

void MealList::Replace(std::vector<TableRow> &&Read, const NutrientLookup &Lookup)
{
    FillNutrients(Read, Lookup);
    ReplaceRows(std::move(Read));
}

QStringList MealList::FileLines() const
{
    QStringList Lines;
    Lines.reserve(qsizetype(Rows.size()));
    for (const TableRow &R : Rows)
        Lines.append(R.Line(MealFieldCount, MealBaseFieldCount)); // no nutrients: the five fields as ever
    return Lines;
}

void MealList::Save(const QString &FileName) const
{
    WriteMealList(FileName, FileLines());
}

MealTotals MealList::Totals(double DailyTarget, const ForecastWords &Words) const
{
    QStringList FinalKcal;
    FinalKcal.reserve(qsizetype(Rows.size()));
    for (const TableRow &R : Rows)
        FinalKcal.append(R.Cell(MealColumn::Kcal));
    return MealTotalsOf(FinalKcal, DailyTarget, Words);
}

NutrientTotals MealList::Nutrition() const
{
    std::vector<std::array<QString, 3>> Figures;
    Figures.reserve(Rows.size());
    for (const TableRow &R : Rows)
        Figures.push_back({R.Cell(MealColumn::Protein), R.Cell(MealColumn::Fat), R.Cell(MealColumn::Carbohydrate)});
    return NutrientTotalsOf(Figures);
}

} // namespace Fodrina
