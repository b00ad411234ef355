// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/dish_file.h"

#include "model/number_text.h"
#include "model/table_row.h"
#include "storage/text_file.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Fodrina {

namespace {

// "name;grams;" as two cells; nothing when the grams are no number above 0.
std::optional<Ingredient> LineOf(QStringView Line)
{
    const TableRow Row = TableRow::FromLine(Line, 2, 2);
    const double Grams = TextToFloat(Row.CellView(1), 0);
    // TextToFloat's default 0 fails the test for text that is no number; the negated comparison
    // also rejects NaN, and isfinite rejects infinities.
    if (!(Grams > 0) || !std::isfinite(Grams))
        return std::nullopt;
    return Ingredient{Row.Cell(0).trimmed(), Grams};
}

} // namespace

Recipes ReadDishes(const QString &FileName)
{
    Recipes Dishes;
    if (!QFileInfo::exists(FileName))
        return Dishes;
    const QStringList Lines = ReadTextLines(FileName, LegacyCodePage::Windows1252);
    // Dish while reading a block that began with a valid line, BadDish while skipping a block
    // whose first line did not read.
    enum class In { Nothing, Dish, BadDish } Where = In::Nothing;
    Recipe Dish;
    const auto Finish = [&] {
        // A block with a name but no readable ingredient is dropped, as is a BadDish block.
        if (Where == In::Dish && !Dish.Name.isEmpty() && !Dish.Ingredients.empty())
            Dishes.insert(Dish.Name, Dish);
        Where = In::Nothing;
    };
    for (const QString &Line : Lines) {
        if (Line.trimmed().isEmpty()) {
            Finish();
            continue;
        }
        const std::optional<Ingredient> Read = LineOf(Line);
        // The first line of a block is the dish with its finished grams; the following lines are
        // its ingredients.
        if (Where == In::Nothing) {
            // A dish without its weight: its ingredients are skipped up to the next empty line.
            Where = Read ? In::Dish : In::BadDish;
            if (Read)
                Dish = Recipe{Read->Name, Read->Grams, {}};
        } else if (Where == In::Dish && Read) {
            Dish.Ingredients.push_back(*Read);
        }
    }
    Finish();
    return Dishes;
}

void WriteDishes(const QString &FileName, const Recipes &Dishes)
{
    QStringList Names = Dishes.keys();
    // Sorting the names makes the file's order independent of the container's, so unchanged dishes
    // keep their lines.
    std::sort(Names.begin(), Names.end());
    QStringList Lines;
    const auto Field = [](const QString &Text) { return CleanCellText(Text) + u';'; };
    for (const QString &Name : Names) {
        const Recipe &Dish = Dishes[Name];
        Lines.append(Field(Dish.Name) + FloatToText(Dish.Grams) + u';');
        for (const Ingredient &Part : Dish.Ingredients)
            Lines.append(Field(Part.Name) + FloatToText(Part.Grams) + u';');
        // The empty line ends the block, as ReadDishes expects.
        Lines.append(QString());
    }
    // The whole file is written atomically, so a failed write leaves the old file in place.
    WriteFileAtomically(FileName, LinesToBytes(Lines));
}

} // namespace Fodrina
