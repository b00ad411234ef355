// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of a string table (a product of the product table, a row of the meal list) held as a
// single block: the end of every cell, the cells one after the other, each followed by one separator
// character ("Milk;64;3.2;3.6;4.8;", the form of a product table line), and the row's nutrients.
// One allocation per row, a row itself one pointer, keeps a table of 100,000 products with every
// nutrient small and quick to load. Copies share the block (a snapshot for another thread costs no
// text); a change makes a new one.

#include "model/nutrients.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <utility>

namespace Fodrina {

class TableRow
{
public:
    static constexpr int MaxColumns = 12;

    TableRow() = default;
    TableRow(const TableRow &Other) noexcept;
    TableRow &operator=(const TableRow &Other) noexcept;
    TableRow(TableRow &&Other) noexcept : Data(std::exchange(Other.Data, nullptr)) {}
    TableRow &operator=(TableRow &&Other) noexcept;
    ~TableRow();
    // Empty cells.
    explicit TableRow(int ColumnCount);
    // The cells of Cells, at most MaxColumns; missing cells up to ColumnCount are empty.
    TableRow(const QStringList &Cells, int ColumnCount);

    // Splits Line into at most FieldCount fields, each ended by the first ";" of the rest of the line.
    // A hand-edited line may leave out the last ";": when fewer than FieldCount fields were ended,
    // the rest of the line (if not empty) is one more field ("Apple;52;0.3;0.2;14" keeps its 14,
    // "Cherry" is a name). Text after the FieldCount-th field is dropped. The row gets ColumnCount
    // cells (the fields, then empty ones); FieldCount is at most ColumnCount.
    static TableRow FromLine(QStringView Line, int FieldCount, int ColumnCount);

    int ColumnCount() const;
    QStringView CellView(int Column) const;
    QString Cell(int Column) const { return CellView(Column).toString(); }
    void SetCell(int Column, const QString &Text);

    // The first Count cells, each followed by ";": the form of a line of the table files.
    QString Line(int Count) const;
    // The same, but cells beyond the first RequiredCount are left out from the last non-empty one
    // on: a line that carries none of the optional fields is written as before they existed.
    QString Line(int Count, int RequiredCount) const;

    // The nutrients beyond the macros that the row carries as numbers (of 100 g of a product, of a
    // meal row's portion): no cell, but their compact form at the end of the row's block.
    NutrientValues Nutrients() const;
    // One of them without a copy of the others (a look through every product).
    std::optional<double> NutrientValue(Nutrient Which) const;
    void SetNutrients(const NutrientValues &Values);

    // The same cells with the same texts, and the same nutrients.
    friend bool operator==(const TableRow &A, const TableRow &B);

private:
    struct Block;
    explicit TableRow(Block *Made) : Data(Made) {}
    // Null for a row of no cells and no nutrients.
    Block *Data = nullptr;
};

// The table files have no escaping: a ";" would end the cell and a line break the line at the next
// load. Cells typed or pasted by the user get "," for ";" and a blank for each line break.
QString CleanCellText(const QString &Text);

} // namespace Fodrina
