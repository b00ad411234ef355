// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/portions.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fodrina {

QString PerDayAmountText(double DailyTarget, double EnergyPer100g, const AmountWords &Words)
{
    // The mass in kilograms is DailyTarget / EnergyPer100g / 10: a target of 2000 at 52 per 100 g
    // gives 3.846, split below into 3 kilograms and 846 grams. A zero energy skips the division
    // and gives a mass of 0.
    const double Mass = EnergyPer100g != 0 ? HoldFinite(DailyTarget / EnergyPer100g / 10) : 0;
    const double Kilograms = Floor(Mass);
    const double Grams = RoundHalfEven((Mass - Kilograms) * 1000);
    // Tested after the split, so a target of 0 also ends here, as well as a zero energy.
    if (Mass == 0)
        return Words.Unlimited;
    if (Kilograms == 0)
        return FloatToText(Grams) + Words.Gram;
    if (Grams == 0)
        return FloatToText(Kilograms) + Words.Kilogram;
    // Grams may be 1000 here: a remainder of 999.6 rounds up without carrying into the kilograms,
    // giving "2 kg 1000 g".
    return FloatToText(Kilograms) + Words.Kilogram + FloatToText(Grams) + Words.Gram;
}

QString EnergyPer100gText(double Kcal, double Grams)
{
    return FloatToText(HoldFinite(RoundHalfEven((long double)Kcal / Grams * 100)));
}

std::optional<Portion> PortionOf(qint32 Kg, qint32 G, double Quantity, const QString &EnergyText,
                                 const AmountWords &Words)
{
    // Single precision on purpose: whole grams beyond 2^24 lose their last digits, as they always have.
    const float Entered = float(Kg) * 1000.0f + float(G);
    const long double Product = (long double)Quantity * (long double)Entered;
    // A product beyond the range of a double would become infinite when narrowed below, so it is
    // refused here instead.
    if (!std::isfinite(Product) || std::fabs(Product) > (long double)std::numeric_limits<double>::max())
        return std::nullopt;
    const double Weight = double(Product);

    const double Kilograms = Floor(Weight / 1000);
    // Keeps the cast to qint32 defined; a negative Quantity gives a negative floor and is bounded
    // the same way.
    if (Kilograms < double(std::numeric_limits<qint32>::min()) ||
        Kilograms > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;

    Portion Result;
    // Quantity 2.5 of 1 kg 0 g: Weight 2500, Kg 2, G 500, WeightText "2 kg 500 g", GramsText
    // "2500".
    Result.Kg = qint32(Kilograms);
    // The remainder lies within 0..1000, so it fits; 999.6 rounds to 1000 without a carry.
    Result.G = qint32(RoundHalfEven(Weight - 1000 * Kilograms));
    if (Result.Kg > 0)
        Result.WeightText = IntToText(Result.Kg) + Words.Kilogram;
    Result.WeightText += IntToText(Result.G) + Words.Gram;
    // Widened to 64 bits, since Kg * 1000 overflows 32 bits once Kg passes about 2.1 million.
    Result.GramsText = IntToText(qint64(Result.Kg) * 1000 + Result.G);

    // The energy follows the rounded grams as the row shows them, not the unrounded weight.
    const long double Energy =
        (long double)TextToFloat(Result.GramsText, 0) * (long double)TextToFloat(EnergyText, 0) / 100;
    Result.FinalKcalText = FloatToText(HoldFinite(Energy));
    return Result;
}

QString NutrientGramsText(const QString &GramsText, QStringView Per100gText)
{
    if (Per100gText.trimmed().isEmpty())
        return {};
    const long double Grams = (long double)TextToFloat(GramsText, 0) * (long double)TextToFloat(Per100gText, 0) / 100;
    return FloatToText(HoldFinite(Grams));
}

NutrientValues PortionNutrients(const QString &GramsText, const NutrientValues &Per100g)
{
    return Per100g.Scaled(TextToFloat(GramsText, 0) / 100);
}

} // namespace Fodrina
