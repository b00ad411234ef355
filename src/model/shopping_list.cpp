// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shopping_list.h"

#include "model/columns.h"
#include "model/day_sum.h"
#include "model/number_text.h"

#include <QCollator>
#include <algorithm>
#include <cmath>

namespace Fodrina {

namespace {

// A dish saved from a list of dishes is broken down as far as this; a name that leads back to
// itself (a dish saved under the name of one of its own ingredients) stops there.
constexpr int DeepestDish = 8;

// Sums grams per name, keeping the order in which names first appear; each item's day count rises
// at most once per value of Day, which the caller advances after every day.
struct Tally
{
    QHash<QString, qsizetype> Index; // name -> place in Items
    std::vector<ShoppingItem> Items;
    std::vector<int> LastDay; // per item: the last day counted in Days
    int Day = 0;

    void Add(const QString &Name, double Grams)
    {
        auto It = Index.constFind(Name);
        if (It == Index.constEnd()) {
            It = Index.insert(Name, qsizetype(Items.size()));
            Items.push_back({Name, 0, 0});
            LastDay.push_back(-1);
        }
        ShoppingItem &Item = Items[size_t(*It)];
        Item.Grams += Grams;
        // Example: a food in three rows on day 0 and in one row on day 2 ends with Days 2.
        if (int &Last = LastDay[size_t(*It)]; Last != Day) {
            Last = Day;
            ++Item.Days;
        }
    }

    // A dish with 0 grams or no ingredients counts as a plain food. Past DeepestDish levels the
    // name counts as itself, which ends a chain of dishes that lead back to one another. Example:
    // a 400 g dish holding 100 g of rice, eaten at 200 g, gives Share 0.5 and so 50 g of rice.
    void AddFood(const QString &Name, double Grams, const Recipes *Dishes, int Depth)
    {
        if (Dishes && Depth < DeepestDish) {
            if (const auto Dish = Dishes->constFind(Name);
                Dish != Dishes->constEnd() && Dish->Grams > 0 && !Dish->Ingredients.empty()) {
                const double Share = Grams / Dish->Grams;
                for (const Ingredient &Part : Dish->Ingredients) {
                    // The negated test also skips NaN grams, not only zero and negative ones.
                    if (!(Part.Grams > 0))
                        continue;
                    // Without this case, an ingredient named like its dish would recurse until the
                    // depth limit.
                    if (Part.Name == Name)
                        Add(Name, Part.Grams * Share); // saved under the name of its own ingredient
                    else
                        AddFood(Part.Name, Part.Grams * Share, Dishes, Depth + 1);
                }
                return;
            }
        }
        Add(Name, Grams);
    }
};

} // namespace

std::vector<ShoppingItem> ShoppingListOf(const std::vector<std::vector<TableRow>> &Days, const Recipes *Dishes,
                                         const QLocale &Locale)
{
    Tally Sum;
    for (const std::vector<TableRow> &Rows : Days) {
        for (const TableRow &Row : Rows) {
            if (IsBlankMealRow(Row))
                continue;
            const double Grams = TextToFloat(Row.CellView(MealColumn::Grams), 0);
            // Zero, negative, NaN and infinite grams add nothing, so no sum can turn infinite.
            if (!(Grams > 0) || !std::isfinite(Grams))
                continue;
            // Trimming merges "Rice " with "Rice"; names that differ only in case stay separate
            // items.
            Sum.AddFood(Row.Cell(MealColumn::Name).trimmed(), Grams, Dishes, 0);
        }
        // The day advances even for an empty list, so Day keeps pace with the position in Days.
        ++Sum.Day;
    }
    QCollator Collator(Locale);
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps first-seen order for names the case-insensitive collator calls equal,
    // such as "rice" and "Rice".
    std::stable_sort(Sum.Items.begin(), Sum.Items.end(), [&Collator](const ShoppingItem &A, const ShoppingItem &B) {
        return Collator.compare(A.Name, B.Name) < 0;
    });
    return std::move(Sum.Items);
}

QString ShoppingAmountText(double Grams, const Measure &HouseholdMeasure, const QString &CountPattern,
                           const QString &Gram, const NumberStyle &Style)
{
    const QString GramsText = StyledNumberText(FloatToText(RoundHalfEven(Grams)), Style) + Gram;
    const double Each = TextToFloat(HouseholdMeasure.Grams, 0);
    if (!(Each > 0))
        return GramsText;
    // The count is rounded to tenths: 130 g of a 50 g measure gives 2.6.
    const double Count = RoundHalfEven(Grams / Each * 10) / 10;
    // 2 g of a 50 g measure gives 0.04, which rounds to 0, so only the grams are shown.
    if (Count <= 0)
        return GramsText;
    QString Name = HouseholdMeasure.Name.trimmed();
    if (Name.startsWith(QStringLiteral("1 ")))
        Name = Name.sliced(2).trimmed();
    const QString CountText = StyledNumberText(FloatToText(Count), Style);
    const QString Counted =
        Name.isEmpty() ? CountText + QStringLiteral(" \u00D7 ") + StyledNumberText(FloatToText(Each), Style) + Gram
                       : CountPattern.arg(CountText, Name);
    return Counted + QStringLiteral(", ") + GramsText;
}

} // namespace Fodrina
