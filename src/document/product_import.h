// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Products brought in from a spreadsheet's table of foods: one product a row, the columns known by
// their headers (in English, Russian and Lithuanian and by the usual export names, the way the
// history's columns are), the values per 100 g or per serving with a serving-size column (then
// worked out per 100 g, the serving kept as the product's measure), kJ turned into kcal, and the
// rows the table cannot take listed by line with the reason. Reads no file and writes none: the
// table comes from storage/csv_reader, the products go to the product table document (ProductTable::Import).

#include "document/product_table.h"
#include "model/measures.h"
#include "model/nutrients.h"
#include "storage/csv_reader.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Fodrina {

// What a column gives a product. The nutrients beyond the macros follow FirstNutrient in the order
// of Nutrient.
enum class ImportField : int {
    None,
    Name,
    ServingSize,
    Kcal,
    Kilojoules,
    Protein,
    Fat,
    Carbohydrate,
    Salt,
    FirstNutrient
};
inline constexpr int ImportFieldCount = int(ImportField::FirstNutrient) + NutrientCount;
ImportField FieldOfNutrient(Nutrient Which);
std::optional<Nutrient> NutrientOfField(ImportField Field);

// Whether the figures of a row are for 100 g or for the serving its serving-size column gives.
enum class ImportBasis { Per100g, PerServing };

struct ImportColumn
{
    ImportField Field = ImportField::None;
    // From the header's unit to the field's own (kcal, grams, the nutrient's unit): "Sodium (g)" 1000.
    double Factor = 1;
};

struct ImportColumns
{
    std::vector<ImportColumn> Columns; // one per column of the header
    ImportBasis Basis = ImportBasis::Per100g;
    // The column of a field, -1 when none holds it.
    int ColumnOf(ImportField Field) const;
};

// The columns of a header matched: each field goes to the first column that names it; of a field
// given both per 100 g and per serving, the column per 100 g. The figures are per serving when a
// header says so, or when there is a serving-size column and no header says per 100 g.
ImportColumns MatchImportColumns(const QStringList &Header);
// The user's choice of Field for a column, its factor from the column's header; a column that held
// Field before holds nothing now.
void SetImportField(ImportColumns &Columns, const QStringList &Header, int Column, ImportField Field);

enum class ProductSkipReason { NoName, NoEnergy, NotANumber, Absurd, NoServing };
struct ProductSkip
{
    int Line = 0; // of the file, from 1
    ProductSkipReason Reason = ProductSkipReason::NoName;
};

// The most 100 g of a food can hold: pure fat has about 900 kcal.
inline constexpr double MostImportedKcalPer100g = 900;

struct ImportedProducts
{
    std::vector<Product> Products;
    std::vector<int> Lines; // the line of each product
    std::vector<ProductSkip> Skipped;
    int Accepted = 0; // the rows that give a product, made or only counted
};

// The rows of Table after its header (at most Rows of them; all when -1) read with Columns. Figures
// take a decimal comma or point (a lone comma is a decimal comma in a table split at ";"). A row is
// skipped for no name, no energy, text where a number belongs, no serving size when the figures are
// per serving, and an absurd value: a negative one, more than 900 kcal or more than 100 g of a
// nutrient in 100 g, protein, fat and carbohydrate above 100 g together, a serving of no grams or of
// more than 10 kg. The energy is written whole, protein, fat and carbohydrate to two decimals, the
// other nutrients to three significant digits; ServingName names a serving whose cell gives only
// its grams ("1 serving"). Only the first Made products (all when -1) are made, the others counted:
// checking a large table again is quicker than making its products.
ImportedProducts ReadImportedProducts(const CsvTable &Table, const ImportColumns &Columns, const QString &ServingName,
                                      int Rows = -1, int Made = -1);

// How many of Products have a name that Existing (keys of ProductNameKey) holds.
int CountExistingNames(const std::vector<Product> &Products, const QSet<QString> &Existing);

} // namespace Fodrina
