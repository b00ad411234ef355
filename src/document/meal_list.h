// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meal list as a document: its rows (product, weight, energy per 100 g, grams, kcal, and the
// grams of protein, fat and carbohydrate where they are known), adding a portion, deleting, clearing,
// appending a file, saving, and the totals against a daily target. Knows no window.

#include "document/row_table.h"
#include "model/columns.h"
#include "model/day_sum.h"
#include "model/meal_totals.h"
#include "model/portions.h"
#include "storage/text_file.h"

#include <QHash>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace Fodrina {

class MealList : public RowTable
{
    Q_OBJECT

public:
    explicit MealList(QObject *Parent = nullptr);

    // Protein, fat and carbohydrate per 100 g of a product, as its table cells read.
    using Nutrients = NutrientsPer100g;
    // The nutrients per 100 g of the products of these names, for rows read without their own.
    using NutrientLookup = Fodrina::NutrientLookup;

    // One portion of Quantity times Kg kg G g of a product as last row, its nutrients worked out
    // from Per100g. Nothing is added, and nothing is returned, when the weight cannot be held (the
    // caller reports it).
    std::optional<Portion> AddPortion(const QString &Name, qint32 Kg, qint32 G, double Quantity,
                                      const QString &EnergyText, const Nutrients &Per100g, const AmountWords &Words);
    // The row such a portion makes, and the portion; nothing when the weight cannot be held.
    static std::optional<std::pair<Portion, TableRow>> PortionRow(const QString &Name, qint32 Kg, qint32 G,
                                                                  double Quantity, const QString &EnergyText,
                                                                  const Nutrients &Per100g, const AmountWords &Words);
    // Rows read from a file, those without nutrients given them by Lookup as AppendFile does.
    static std::vector<TableRow> WithNutrients(std::vector<TableRow> Read, const NutrientLookup &Lookup);
    void Delete(int Row);
    void Clear();

    // Appends the rows of a meal list file. A row without nutrients (a file of an older version, or
    // made by hand) takes them from Lookup when it knows a product of exactly its name, else they stay
    // empty: unknown. Throws FileError; the list is then unchanged.
    // Text that is not UTF-8 is read in CodePage (that of the interface's language).
    void AppendFile(const QString &FileName, LegacyCodePage CodePage = LegacyCodePage::Windows1252,
                    const NutrientLookup &Lookup = {});
    // Writes the rows to FileName as it is given, atomically. Throws FileError.
    void Save(const QString &FileName) const;

    // Rows read from a file (a day of the diary) appended, or taking the place of all rows; a row
    // without nutrients takes them from Lookup as AppendFile does.
    void Append(std::vector<TableRow> &&Read, const NutrientLookup &Lookup = {});
    void Replace(std::vector<TableRow> &&Read, const NutrientLookup &Lookup = {});
    // The rows as they are, for undo and redo, and putting them back.
    const std::vector<TableRow> &AllRows() const { return Rows; }
    void SetRows(std::vector<TableRow> Saved) { ReplaceRows(std::move(Saved)); }
    // Puts Wanted in place of the rows with as small a change as the views can be told of: rows
    // added at the end are appended and one row taken out is removed, so a view keeps its current
    // row; anything else replaces every row.
    void ChangeRowsTo(const std::vector<TableRow> &Wanted);
    // The rows in file form: five fields, the nutrients after them only where they are known.
    QStringList FileLines() const;

    // What the rows add up to (DaySumOf); the forecast reads "Please select and add products" only
    // while the list shows no row at all.
    MealTotals Totals(double DailyTarget, const ForecastWords &Words) const;
    NutrientTotals Nutrition() const;
    DaySum Sum() const { return DaySumOf(Rows); }
};

} // namespace Fodrina
