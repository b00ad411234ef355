// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nutrients.h"

#include "model/number_text.h"

#include <QStringList>
#include <bit>
#include <cmath>
#include <vector>

namespace Fodrina {

namespace {

using enum NutrientUnit;

constexpr std::array<NutrientInfo, NutrientCount> Infos{{
    {Nutrient::Fiber, "Fiber_TD", Gram, 9},
    {Nutrient::Sugars, "Sugar_Tot", Gram, 10},
    {Nutrient::SaturatedFat, "FA_Sat", Gram, 43},
    {Nutrient::MonounsaturatedFat, "FA_Mono", Gram, 44},
    {Nutrient::PolyunsaturatedFat, "FA_Poly", Gram, 45},
    {Nutrient::Cholesterol, "Cholestrl", Milligram, 46},
    {Nutrient::Calcium, "Calcium", Milligram, 11},
    {Nutrient::Iron, "Iron", Milligram, 12},
    {Nutrient::Magnesium, "Magnesium", Milligram, 13},
    {Nutrient::Phosphorus, "Phosphorus", Milligram, 14},
    {Nutrient::Potassium, "Potassium", Milligram, 15},
    {Nutrient::Sodium, "Sodium", Milligram, 16},
    {Nutrient::Zinc, "Zinc", Milligram, 17},
    {Nutrient::Copper, "Copper", Milligram, 18},
    {Nutrient::Manganese, "Manganese", Milligram, 19},
    {Nutrient::Selenium, "Selenium", Microgram, 20},
    {Nutrient::VitaminC, "Vit_C", Milligram, 21},
    {Nutrient::Thiamin, "Thiamin", Milligram, 22},
    {Nutrient::Riboflavin, "Riboflavin", Milligram, 23},
    {Nutrient::Niacin, "Niacin", Milligram, 24},
    {Nutrient::PantothenicAcid, "Panto_Acid", Milligram, 25},
    {Nutrient::VitaminB6, "Vit_B6", Milligram, 26},
    {Nutrient::Folate, "Folate_DFE", Microgram, 30},
    {Nutrient::Choline, "Choline_Tot", Milligram, 31},
    {Nutrient::VitaminB12, "Vit_B12", Microgram, 32},
    {Nutrient::VitaminA, "Vit_A_RAE", Microgram, 34},
    {Nutrient::VitaminE, "Vit_E", Milligram, 41},
    {Nutrient::VitaminK, "Vit_K", Microgram, 42},
}};

constexpr bool InfosInOrder()
{
    for (int I = 0; I < NutrientCount; ++I)
        if (static_cast<int>(Infos[static_cast<size_t>(I)].Id) != I)
            return false;
    return true;
}
static_assert(InfosInOrder(), "one entry per nutrient, in the order of the enumeration");

quint32 BitOf(Nutrient Which)
{
    return quint32{1} << static_cast<int>(Which);
}

} // namespace

// The known amounts one after the other in the order of the nutrients, and the pairs of keys this
// version does not know as they were read.
struct NutrientValues::Packed
{
    quint32 Known = 0;
    std::vector<double> Values;
    QString UnknownPairs;

    int IndexOf(Nutrient Which) const { return std::popcount(Known & (BitOf(Which) - 1)); }
};

const NutrientInfo &InfoOf(Nutrient Which)
{
    return Infos[static_cast<size_t>(Which)];
}

std::optional<Nutrient> NutrientOfKey(QStringView Key)
{
    for (const NutrientInfo &Info : Infos)
        if (Key == QLatin1StringView(Info.Key))
            return Info.Id;
    return std::nullopt;
}

QString UnitSymbol(NutrientUnit Unit)
{
    switch (Unit) {
    case Gram: return QStringLiteral("g");
    case Milligram: return QStringLiteral("mg");
    case Microgram: return QStringLiteral("\u00b5g");
    }
    return {};
}

NutrientValues::NutrientValues() = default;
NutrientValues::NutrientValues(NutrientValues &&) noexcept = default;
NutrientValues &NutrientValues::operator=(NutrientValues &&) noexcept = default;
NutrientValues::~NutrientValues() = default;

NutrientValues::NutrientValues(const NutrientValues &Other)
    : Data(Other.Data ? std::make_unique<Packed>(*Other.Data) : nullptr)
{
}

NutrientValues &NutrientValues::operator=(const NutrientValues &Other)
{
    if (this != &Other)
        Data = Other.Data ? std::make_unique<Packed>(*Other.Data) : nullptr;
    return *this;
}

std::optional<double> NutrientValues::Value(Nutrient Which) const
{
    if (!Data || !(Data->Known & BitOf(Which)))
        return std::nullopt;
    return Data->Values[static_cast<size_t>(Data->IndexOf(Which))];
}

void NutrientValues::Set(Nutrient Which, double Amount)
{
    if (!std::isfinite(Amount) || Amount < 0) {
        Clear(Which);
        return;
    }
    if (!Data)
        Data = std::make_unique<Packed>();
    const auto Index = static_cast<ptrdiff_t>(Data->IndexOf(Which));
    if (Data->Known & BitOf(Which)) {
        Data->Values[static_cast<size_t>(Index)] = Amount;
        return;
    }
    Data->Values.insert(Data->Values.begin() + Index, Amount);
    Data->Known |= BitOf(Which);
}

void NutrientValues::Clear(Nutrient Which)
{
    if (!Data || !(Data->Known & BitOf(Which)))
        return;
    Data->Values.erase(Data->Values.begin() + Data->IndexOf(Which));
    Data->Known &= ~BitOf(Which);
    if (!Data->Known && Data->UnknownPairs.isEmpty())
        Data.reset();
}

NutrientValues NutrientValues::Scaled(double Factor) const
{
    NutrientValues Result;
    if (!Data)
        return Result;
    for (int I = 0; I < NutrientCount; ++I) {
        const auto Which = static_cast<Nutrient>(I);
        if (const auto Amount = Value(Which))
            Result.Set(Which, *Amount * Factor);
    }
    return Result;
}

QString NutrientValues::FieldText() const
{
    if (!Data)
        return {};
    QStringList Pairs;
    for (int I = 0; I < NutrientCount; ++I) {
        const auto Which = static_cast<Nutrient>(I);
        if (const auto Amount = Value(Which))
            Pairs.append(QLatin1StringView(InfoOf(Which).Key) + u'=' + FloatToText(*Amount));
    }
    if (!Data->UnknownPairs.isEmpty())
        Pairs.append(Data->UnknownPairs);
    return Pairs.join(u' ');
}

NutrientValues NutrientValues::FromFieldText(QStringView Field)
{
    NutrientValues Result;
    QStringList Unknown;
    for (QStringView Pair : Field.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype Equals = Pair.indexOf(u'=');
        if (Equals <= 0)
            continue;
        const auto Which = NutrientOfKey(Pair.left(Equals));
        if (!Which) {
            Unknown.append(Pair.toString());
            continue;
        }
        const double Amount = TextToFloat(Pair.mid(Equals + 1), -1);
        if (Amount >= 0)
            Result.Set(*Which, Amount);
    }
    if (!Unknown.isEmpty()) {
        if (!Result.Data)
            Result.Data = std::make_unique<Packed>();
        Result.Data->UnknownPairs = Unknown.join(u' ');
    }
    return Result;
}

bool operator==(const NutrientValues &A, const NutrientValues &B)
{
    if (!A.Data || !B.Data)
        return !A.Data && !B.Data;
    return A.Data->Known == B.Data->Known && A.Data->Values == B.Data->Values &&
           A.Data->UnknownPairs == B.Data->UnknownPairs;
}

void NutrientSums::Add(const NutrientValues &Row)
{
    ++RowCount;
    for (int I = 0; I < NutrientCount; ++I) {
        NutrientTotal &Total = Totals[static_cast<size_t>(I)];
        if (const auto Amount = Row.Value(static_cast<Nutrient>(I))) {
            Total.Amount = HoldFinite(Total.Amount + *Amount);
            ++Total.RowsKnown;
        } else {
            ++Total.RowsUnknown;
        }
    }
}

} // namespace Fodrina
