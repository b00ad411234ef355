#include "document/meal_list.h"

#include "storage/meal_list_file.h"

namespace Fodrina {

MealList::MealList(QObject *Parent) : RowTable(MealColumnCount, Parent) {}

std::optional<Portion> MealList::AddPortion(const QString &Name, qint32 Kg, qint32 G, double Quantity,
                                            const QString &EnergyText, const AmountWords &Words)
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

void MealList::AppendFile(const QString &FileName)
{
    AppendRows(ReadMealList(FileName));
}

void MealList::Save(const QString &FileName) const
{
    QStringList Lines;
    Lines.reserve(qsizetype(Rows.size()));
    for (const TableRow &R : Rows)
        Lines.append(R.Line(MealFieldCount));
    WriteMealList(FileName, Lines);
}

MealTotals MealList::Totals(double DailyTarget, const ForecastWords &Words) const
{
    QStringList FinalKcal;
    FinalKcal.reserve(qsizetype(Rows.size()));
    for (const TableRow &R : Rows)
        FinalKcal.append(R.Cell(MealColumn::Kcal));
    return MealTotalsOf(FinalKcal, DailyTarget, Words);
}

} // namespace Fodrina
