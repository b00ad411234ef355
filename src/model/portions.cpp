#include "model/portions.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fodrina {

namespace {

constexpr double LargestDouble = std::numeric_limits<double>::max();

// A pasted energy such as 1e-320 overflows the quotient; hold it at the largest finite value.
double HoldFinite(double Value)
{
    if (std::isnan(Value))
        return 0;
    return std::isfinite(Value) ? Value : std::copysign(LargestDouble, Value);
}

// Narrowing an extended value beyond the range of a double is undefined, so hold it first.
double HoldFinite(long double Value)
{
    if (std::isnan(Value))
        return 0;
    if (std::fabs(Value) > (long double)LargestDouble)
        return Value < 0 ? -LargestDouble : LargestDouble;
    return double(Value);
}

} // namespace

QString PerDayAmountText(double DailyTarget, double EnergyPer100g, const AmountWords &Words)
{
    const double Mass = EnergyPer100g != 0 ? HoldFinite(DailyTarget / EnergyPer100g / 10) : 0;
    const double Kilograms = Floor(Mass);
    const double Grams = RoundHalfEven((Mass - Kilograms) * 1000);
    if (Mass == 0)
        return Words.Unlimited;
    if (Kilograms == 0)
        return FloatToText(Grams) + Words.Gram;
    if (Grams == 0)
        return FloatToText(Kilograms) + Words.Kilogram;
    return FloatToText(Kilograms) + Words.Kilogram + FloatToText(Grams) + Words.Gram;
}

QString EnergyPer100gText(double Kcal, double Grams)
{
    const long double Largest = std::numeric_limits<double>::max();
    const long double Energy = RoundHalfEven((long double)Kcal / Grams * 100);
    // Narrowing a long double beyond the range of a double is undefined: hold it first.
    return FloatToText(double(std::clamp(Energy, -Largest, Largest)));
}

std::optional<Portion> PortionOf(qint32 Kg, qint32 G, double Quantity, const QString &EnergyText,
                                 const AmountWords &Words)
{
    // Single precision on purpose: whole grams beyond 2^24 lose their last digits, as they always have.
    const float Entered = float(Kg) * 1000.0f + float(G);
    const long double Product = (long double)Quantity * (long double)Entered;
    if (!std::isfinite(Product) || std::fabs(Product) > (long double)LargestDouble)
        return std::nullopt;
    const double Weight = double(Product);

    const double Kilograms = Floor(Weight / 1000);
    if (Kilograms < double(std::numeric_limits<qint32>::min()) ||
        Kilograms > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;

    Portion Result;
    Result.Kg = qint32(Kilograms);
    // The remainder lies within 0..1000, so it fits; 999.6 rounds to 1000 without a carry.
    Result.G = qint32(RoundHalfEven(Weight - 1000 * Kilograms));
    if (Result.Kg > 0)
        Result.WeightText = IntToText(Result.Kg) + Words.Kilogram;
    Result.WeightText += IntToText(Result.G) + Words.Gram;
    Result.GramsText = IntToText(qint64(Result.Kg) * 1000 + Result.G);

    // The energy follows the rounded grams as the row shows them, not the unrounded weight.
    const long double Energy =
        (long double)TextToFloat(Result.GramsText, 0) * (long double)TextToFloat(EnergyText, 0) / 100;
    Result.FinalKcalText = FloatToText(HoldFinite(Energy));
    return Result;
}

} // namespace Fodrina
