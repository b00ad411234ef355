// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nutrients beyond energy and the three macronutrients: fibre, sugars, the kinds of fat,
// cholesterol, minerals and vitamins. Each has a language-independent key (the name of its field in
// the USDA abbreviated table, which the reference intakes use too), a unit and a place in a set of
// values where an unknown amount is absent, never 0.
//
// Files carry the known values of a product (per 100 g) or of a portion (for its grams) as one field,
// "Fiber_TD=2.4 Sugar_Tot=10.39 Calcium=6": pairs of a key and a value with a decimal point,
// separated by a blank, in the order of the enumeration. A nutrient added later is one more key, so
// the field never changes shape; a key this version does not know is kept and written back as it came.

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>

namespace Fodrina {

enum class Nutrient : quint8 {
    Fiber,
    Sugars,
    SaturatedFat,
    MonounsaturatedFat,
    PolyunsaturatedFat,
    Cholesterol,
    Calcium,
    Iron,
    Magnesium,
    Phosphorus,
    Potassium,
    Sodium,
    Zinc,
    Copper,
    Manganese,
    Selenium,
    VitaminC,
    Thiamin,
    Riboflavin,
    Niacin,
    PantothenicAcid,
    VitaminB6,
    Folate, // dietary folate equivalents
    Choline,
    VitaminB12,
    VitaminA, // retinol activity equivalents
    VitaminE, // alpha-tocopherol
    VitaminK,
    Count
};
inline constexpr int NutrientCount = static_cast<int>(Nutrient::Count);

enum class NutrientUnit : quint8 { Gram, Milligram, Microgram };

struct NutrientInfo
{
    Nutrient Id;
    const char *Key;   // "Fiber_TD": in files and in the reference intakes
    NutrientUnit Unit; // of the amount per 100 g and per day
    int AbbrevField;   // 1-based field of the USDA abbreviated table (ABBREV.txt)
};

const NutrientInfo &InfoOf(Nutrient Which);
// The nutrient of a key ("Fiber_TD"), compared exactly; nothing for a key this version does not know.
std::optional<Nutrient> NutrientOfKey(QStringView Key);
// "g", "mg", "µg": the same in every language and in files.
QString UnitSymbol(NutrientUnit Unit);

// The known amounts of some nutrients: of 100 g of a product, or of a portion. Small when empty (a
// single pointer), so a table of products without them costs next to nothing.
class NutrientValues
{
public:
    NutrientValues() = default;
    NutrientValues(const NutrientValues &Other);
    NutrientValues &operator=(const NutrientValues &Other);
    NutrientValues(NutrientValues &&) noexcept = default;
    NutrientValues &operator=(NutrientValues &&) noexcept = default;
    ~NutrientValues() = default;

    // Heap bytes held beyond the object itself (for the memory figures).
    qsizetype HeapBytes() const;

    // Nothing when the amount is not known.
    std::optional<double> Value(Nutrient Which) const;
    bool IsKnown(Nutrient Which) const { return Value(Which).has_value(); }
    // A negative, infinite or NaN amount is not kept: the nutrient becomes unknown.
    void Set(Nutrient Which, double Amount);
    void Clear(Nutrient Which);
    // No known amount and no pair of an unknown key.
    bool IsEmpty() const { return !Data; }

    // Every known amount times Factor (a portion of Grams is Scaled(Grams / 100)); pairs of unknown
    // keys are dropped, their unit and meaning being unknown.
    NutrientValues Scaled(double Factor) const;

    // The file field; empty when nothing is known.
    QString FieldText() const;
    // Reads a file field. A pair whose value is no number (or negative) leaves that nutrient
    // unknown; a pair of an unknown key is kept for FieldText. Never throws.
    static NutrientValues FromFieldText(QStringView Field);

    friend bool operator==(const NutrientValues &A, const NutrientValues &B);

    // The compact form as bytes, for a holder that keeps it inside an allocation of its own (a
    // table row); empty when nothing is known. Equal values have equal bytes.
    QByteArrayView Packed() const;
    // Back from such bytes (empty: nothing known).
    static NutrientValues FromPacked(QByteArrayView Bytes);
    // The amount of Which in such bytes, without making a NutrientValues.
    static std::optional<double> ValueInPacked(QByteArrayView Bytes, Nutrient Which);

private:
    // One block: the mask of known nutrients, the known amounts one after the other (a decimal of
    // up to 15 digits in a few bytes, else the whole double), then the pairs of unknown keys. Null
    // when nothing is known; a product with every nutrient known costs about 60 bytes.
    std::unique_ptr<quint8[]> Data;
    friend struct PackedNutrients;
};

// An amount as figures show it and dishes keep it: three significant digits, whole from 100 on, at
// most five decimals (0.0123, 1.23, 12.3, 123, 1234). Negative or not finite: unchanged.
double RoundedAmount(double Amount);

// The amounts of a day or of a list: per nutrient, the sum over the rows that know it and how many
// rows do not. Rows of unknown amount make the sum a lower bound ("at least").
struct NutrientTotal
{
    double Amount = 0;
    int RowsKnown = 0;
    int RowsUnknown = 0;
};

class NutrientSums
{
public:
    // One row: its known amounts are added, the others counted as unknown.
    void Add(const NutrientValues &Row);
    const NutrientTotal &Of(Nutrient Which) const { return Totals[static_cast<int>(Which)]; }
    int Rows() const { return RowCount; }

private:
    std::array<NutrientTotal, NutrientCount> Totals{};
    int RowCount = 0;
};

} // namespace Fodrina
