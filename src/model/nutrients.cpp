// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nutrients.h"

#include "model/number_text.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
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

// The block of a NutrientValues: a header of the known mask (4 bytes), the length of the amounts
// (2 bytes) and flags (1 byte); the amounts of the known nutrients in the order of the enumeration;
// and, when the flag says so, the length (4 bytes) and UTF-8 text of the pairs of unknown keys.
//
// An amount is one unsigned LEB128 number: Digits * 8 + Decimals for an amount whose text is a
// plain decimal of at most 15 digits and 5 decimals ("10.39" is 1039 and 2: two bytes), else 7
// followed by the 8 bytes of the double. The amount kept is the one its text in a file says, so a
// value reads back from memory as it would from its file, and equal amounts are equal bytes.
struct PackedNutrients
{
    static constexpr int HeaderSize = 7;
    static constexpr quint8 HasUnknown = 1;
    static constexpr quint64 RawDouble = 7;
    static constexpr int MaxDecimals = 5;
    static constexpr quint64 MaxDigits = 999'999'999'999'999; // 15 digits: a double keeps them

    // The bytes of the amounts as they are built up: room for every nutrient at its longest, on
    // the stack, so that reading a table line allocates only the block it makes.
    class AmountBuffer
    {
    public:
        void push_back(quint8 Byte) { Data[Size++] = Byte; }
        void Append(const quint8 *Begin, const quint8 *End)
        {
            std::memcpy(Data.data() + Size, Begin, size_t(End - Begin));
            Size += size_t(End - Begin);
        }
        size_t size() const { return Size; }
        bool empty() const { return Size == 0; }
        const quint8 *data() const { return Data.data(); }

    private:
        std::array<quint8, NutrientCount * 11> Data; // a raw double takes 1 + 8 bytes, a number at most 10
        size_t Size = 0;
    };

    // The amounts as they are built up, and the unknown pairs.
    struct Parts
    {
        quint32 Known = 0;
        AmountBuffer Amounts;
        QByteArray Unknown;
    };

    static quint32 Known(const quint8 *Block)
    {
        quint32 Mask = 0;
        std::memcpy(&Mask, Block, 4);
        return Mask;
    }
    static quint16 AmountBytes(const quint8 *Block)
    {
        quint16 Length = 0;
        std::memcpy(&Length, Block + 4, 2);
        return Length;
    }
    static quint32 UnknownBytes(const quint8 *Block)
    {
        if (!(Block[6] & HasUnknown))
            return 0;
        quint32 Length = 0;
        std::memcpy(&Length, Block + HeaderSize + AmountBytes(Block), 4);
        return Length;
    }
    static qsizetype Size(const quint8 *Block)
    {
        return HeaderSize + AmountBytes(Block) + ((Block[6] & HasUnknown) ? 4 + qsizetype(UnknownBytes(Block)) : 0);
    }
    static QString UnknownPairs(const quint8 *Block)
    {
        if (!(Block[6] & HasUnknown))
            return {};
        const quint8 *Text = Block + HeaderSize + AmountBytes(Block) + 4;
        return QString::fromUtf8(reinterpret_cast<const char *>(Text), qsizetype(UnknownBytes(Block)));
    }

    static void AppendNumber(AmountBuffer &Out, quint64 Number)
    {
        do {
            quint8 Byte = Number & 0x7f;
            Number >>= 7;
            if (Number)
                Byte |= 0x80;
            Out.push_back(Byte);
        } while (Number);
    }
    static quint64 ReadNumber(const quint8 *&In)
    {
        quint64 Number = 0;
        for (int Shift = 0;; Shift += 7) {
            const quint8 Byte = *In++;
            Number |= quint64(Byte & 0x7f) << Shift;
            if (!(Byte & 0x80))
                return Number;
        }
    }

    // The digits and decimals of a plain decimal text ("10.39", "007", "2.50", "5."); nothing for
    // any other text or one beyond 15 digits or 5 decimals. Trailing zeros of the decimals are
    // dropped, so one amount has one form.
    static std::optional<std::pair<quint64, int>> Decimal(QStringView Text)
    {
        quint64 Digits = 0;
        int Decimals = -1;
        bool AnyDigit = false;
        for (const QChar C : Text) {
            if (C == u'.') {
                if (Decimals >= 0)
                    return std::nullopt;
                Decimals = 0;
                continue;
            }
            if (C < u'0' || C > u'9')
                return std::nullopt;
            AnyDigit = true;
            Digits = Digits * 10 + quint64(C.unicode() - u'0');
            if (Digits > MaxDigits)
                return std::nullopt;
            if (Decimals >= 0)
                ++Decimals;
        }
        if (!AnyDigit)
            return std::nullopt;
        Decimals = std::max(Decimals, 0);
        while (Decimals > 0 && Digits % 10 == 0) {
            Digits /= 10;
            --Decimals;
        }
        if (Decimals > MaxDecimals)
            return std::nullopt;
        return std::pair{Digits, Decimals};
    }

    static void AppendAmount(AmountBuffer &Out, double Amount)
    {
        if (Amount == 0)
            Amount = 0; // no negative zero
        if (const auto Plain = Decimal(FloatToText(Amount))) {
            AppendNumber(Out, Plain->first * 8 + quint64(Plain->second));
            return;
        }
        AppendNumber(Out, RawDouble);
        const auto *Bytes = reinterpret_cast<const quint8 *>(&Amount);
        Out.Append(Bytes, Bytes + sizeof Amount);
    }
    // The amount of a file's text: a plain decimal straight away, anything else through the
    // number rules (then as FloatToText writes it). Nothing for a text that is no amount.
    static bool AppendAmountText(AmountBuffer &Out, QStringView Text)
    {
        if (const auto Plain = Decimal(Text)) {
            AppendNumber(Out, Plain->first * 8 + quint64(Plain->second));
            return true;
        }
        const double Amount = TextToFloat(Text, -1);
        if (!std::isfinite(Amount) || Amount < 0)
            return false;
        AppendAmount(Out, Amount);
        return true;
    }
    static double ReadAmount(const quint8 *&In)
    {
        const quint64 Code = ReadNumber(In);
        if ((Code & 7) == RawDouble) {
            double Amount = 0;
            std::memcpy(&Amount, In, sizeof Amount);
            In += sizeof Amount;
            return Amount;
        }
        static constexpr std::array<double, MaxDecimals + 1> Tens{1, 10, 100, 1000, 10000, 100000};
        // Both exact, so the quotient is the double nearest the decimal, as a text read gives it.
        return double(Code >> 3) / Tens[Code & 7];
    }
    static void SkipAmount(const quint8 *&In)
    {
        if ((ReadNumber(In) & 7) == RawDouble)
            In += sizeof(double);
    }
    // The bytes of the amount of nutrient Index (known) within the amounts.
    static std::pair<const quint8 *, const quint8 *> AmountAt(const quint8 *Block, int Index)
    {
        const quint32 Mask = Known(Block);
        const quint8 *In = Block + HeaderSize;
        for (int I = 0; I < Index; ++I)
            if (Mask & (quint32{1} << I))
                SkipAmount(In);
        const quint8 *Begin = In;
        SkipAmount(In);
        return {Begin, In};
    }

    // The amount of Which in Block (null: nothing known).
    static std::optional<double> Value(const quint8 *Block, Nutrient Which)
    {
        const int Index = static_cast<int>(Which);
        if (!Block || Index < 0 || Index >= NutrientCount || !(Known(Block) & BitOf(Which)))
            return std::nullopt;
        const quint8 *In = AmountAt(Block, Index).first;
        return ReadAmount(In);
    }

    static std::unique_ptr<quint8[]> Make(const Parts &Made)
    {
        if (!Made.Known && Made.Unknown.isEmpty())
            return nullptr;
        const bool Unknown = !Made.Unknown.isEmpty();
        const size_t Size = HeaderSize + Made.Amounts.size() + (Unknown ? 4 + size_t(Made.Unknown.size()) : 0);
        auto Block = std::make_unique_for_overwrite<quint8[]>(Size);
        std::memcpy(Block.get(), &Made.Known, 4);
        const auto Length = quint16(Made.Amounts.size());
        std::memcpy(Block.get() + 4, &Length, 2);
        Block[6] = Unknown ? HasUnknown : 0;
        quint8 *Out = Block.get() + HeaderSize;
        if (!Made.Amounts.empty())
            std::memcpy(Out, Made.Amounts.data(), Made.Amounts.size());
        if (Unknown) {
            Out += Made.Amounts.size();
            const auto UnknownLength = quint32(Made.Unknown.size());
            std::memcpy(Out, &UnknownLength, 4);
            std::memcpy(Out + 4, Made.Unknown.constData(), size_t(Made.Unknown.size()));
        }
        return Block;
    }
    // The block with the amount of nutrient Index replaced by Amount (appended in its place when
    // it was unknown), or left out when Amount is nothing.
    static std::unique_ptr<quint8[]> With(const quint8 *Block, int Index, const std::optional<double> &Amount)
    {
        Parts Made;
        const quint32 Mask = Block ? Known(Block) : 0;
        const quint8 *In = Block ? Block + HeaderSize : nullptr;
        for (int I = 0; I < NutrientCount; ++I) {
            const quint32 Bit = quint32{1} << I;
            const quint8 *Begin = In;
            if (Mask & Bit)
                SkipAmount(In);
            if (I == Index) {
                if (Amount) {
                    AppendAmount(Made.Amounts, *Amount);
                    Made.Known |= Bit;
                }
            } else if (Mask & Bit) {
                Made.Amounts.Append(Begin, In);
                Made.Known |= Bit;
            }
        }
        if (Block && (Block[6] & HasUnknown))
            Made.Unknown = UnknownPairs(Block).toUtf8();
        return Make(Made);
    }
};

NutrientValues::NutrientValues(const NutrientValues &Other)
{
    *this = Other;
}

NutrientValues &NutrientValues::operator=(const NutrientValues &Other)
{
    if (this == &Other)
        return *this;
    if (!Other.Data) {
        Data.reset();
        return *this;
    }
    const auto Size = size_t(PackedNutrients::Size(Other.Data.get()));
    Data = std::make_unique_for_overwrite<quint8[]>(Size);
    std::memcpy(Data.get(), Other.Data.get(), Size);
    return *this;
}

qsizetype NutrientValues::HeapBytes() const
{
    return Data ? PackedNutrients::Size(Data.get()) : 0;
}

std::optional<double> NutrientValues::Value(Nutrient Which) const
{
    return PackedNutrients::Value(Data.get(), Which);
}

QByteArrayView NutrientValues::Packed() const
{
    if (!Data)
        return {};
    return QByteArrayView(Data.get(), PackedNutrients::Size(Data.get()));
}

NutrientValues NutrientValues::FromPacked(QByteArrayView Bytes)
{
    NutrientValues Result;
    if (Bytes.size() < PackedNutrients::HeaderSize)
        return Result;
    Result.Data = std::make_unique_for_overwrite<quint8[]>(size_t(Bytes.size()));
    std::memcpy(Result.Data.get(), Bytes.data(), size_t(Bytes.size()));
    return Result;
}

std::optional<double> NutrientValues::ValueInPacked(QByteArrayView Bytes, Nutrient Which)
{
    if (Bytes.size() < PackedNutrients::HeaderSize)
        return std::nullopt;
    return PackedNutrients::Value(reinterpret_cast<const quint8 *>(Bytes.data()), Which);
}

void NutrientValues::Set(Nutrient Which, double Amount)
{
    const int Index = static_cast<int>(Which);
    if (Index < 0 || Index >= NutrientCount)
        return;
    if (!std::isfinite(Amount) || Amount < 0) {
        Clear(Which);
        return;
    }
    Data = PackedNutrients::With(Data.get(), Index, Amount);
}

void NutrientValues::Clear(Nutrient Which)
{
    const int Index = static_cast<int>(Which);
    if (!Data || Index < 0 || Index >= NutrientCount || !(PackedNutrients::Known(Data.get()) & BitOf(Which)))
        return;
    Data = PackedNutrients::With(Data.get(), Index, std::nullopt);
}

NutrientValues NutrientValues::Scaled(double Factor) const
{
    NutrientValues Result;
    if (!Data)
        return Result;
    PackedNutrients::Parts Made;
    const quint32 Mask = PackedNutrients::Known(Data.get());
    const quint8 *In = Data.get() + PackedNutrients::HeaderSize;
    for (int I = 0; I < NutrientCount; ++I) {
        if (!(Mask & (quint32{1} << I)))
            continue;
        const double Amount = PackedNutrients::ReadAmount(In) * Factor;
        if (!std::isfinite(Amount) || Amount < 0)
            continue;
        Made.Known |= quint32{1} << I;
        PackedNutrients::AppendAmount(Made.Amounts, Amount);
    }
    Result.Data = PackedNutrients::Make(Made);
    return Result;
}

QString NutrientValues::FieldText() const
{
    if (!Data)
        return {};
    QString Text;
    const quint32 Mask = PackedNutrients::Known(Data.get());
    const quint8 *In = Data.get() + PackedNutrients::HeaderSize;
    for (int I = 0; I < NutrientCount; ++I) {
        if (!(Mask & (quint32{1} << I)))
            continue;
        if (!Text.isEmpty())
            Text += u' ';
        Text += QLatin1StringView(Infos[size_t(I)].Key);
        Text += u'=';
        Text += FloatToText(PackedNutrients::ReadAmount(In));
    }
    if (const QString Unknown = PackedNutrients::UnknownPairs(Data.get()); !Unknown.isEmpty()) {
        if (!Text.isEmpty())
            Text += u' ';
        Text += Unknown;
    }
    return Text;
}

NutrientValues NutrientValues::FromFieldText(QStringView Field)
{
    // Pairs may come in any order and a key twice (a file made by hand): the last one counts. Files
    // write them in the order of the nutrients, so the key after the last one found is tried first.
    std::array<QStringView, NutrientCount> Texts{};
    QStringList Unknown;
    int Next = 0;
    for (qsizetype Start = 0; Start < Field.size();) {
        qsizetype End = Field.indexOf(u' ', Start);
        if (End < 0)
            End = Field.size();
        const QStringView Pair = Field.sliced(Start, End - Start);
        Start = End + 1;
        const qsizetype Equals = Pair.indexOf(u'=');
        if (Equals <= 0)
            continue;
        const QStringView Key = Pair.first(Equals);
        std::optional<Nutrient> Which;
        if (Next < NutrientCount && Key == QLatin1StringView(Infos[size_t(Next)].Key))
            Which = static_cast<Nutrient>(Next);
        else
            Which = NutrientOfKey(Key);
        if (!Which) {
            Unknown.append(Pair.toString());
            continue;
        }
        Texts[size_t(*Which)] = Pair.sliced(Equals + 1);
        Next = static_cast<int>(*Which) + 1;
    }
    PackedNutrients::Parts Made;
    for (int I = 0; I < NutrientCount; ++I)
        if (!Texts[size_t(I)].isNull() && PackedNutrients::AppendAmountText(Made.Amounts, Texts[size_t(I)]))
            Made.Known |= quint32{1} << I;
    if (!Unknown.isEmpty())
        Made.Unknown = Unknown.join(u' ').toUtf8();
    NutrientValues Result;
    Result.Data = PackedNutrients::Make(Made);
    return Result;
}

bool operator==(const NutrientValues &A, const NutrientValues &B)
{
    if (!A.Data || !B.Data)
        return !A.Data && !B.Data;
    const qsizetype Size = PackedNutrients::Size(A.Data.get());
    return Size == PackedNutrients::Size(B.Data.get()) && std::memcmp(A.Data.get(), B.Data.get(), size_t(Size)) == 0;
}

double RoundedAmount(double Amount)
{
    if (!(Amount > 0) || !std::isfinite(Amount))
        return Amount;
    const int Decimals = std::clamp(2 - int(std::floor(std::log10(Amount))), 0, 5);
    const double Scale = std::pow(10.0, Decimals);
    return RoundHalfEven(Amount * Scale) / Scale;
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
