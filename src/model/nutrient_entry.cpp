// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nutrient_entry.h"

#include "model/number_text.h"
#include "model/reference_intakes.h"

#include <cmath>
#include <limits>

namespace Fodrina {

double MostPer100g(NutrientUnit Unit)
{
    switch (Unit) {
    case NutrientUnit::Gram: return 100;
    case NutrientUnit::Milligram: return 100 * 1000.0;
    case NutrientUnit::Microgram: return 100 * 1000.0 * 1000.0;
    }
    // Reached only for a value outside the three enumerators, which gets the gram limit.
    return 100;
}

TypedAmount ReadAmountPer100g(QStringView Text, NutrientUnit Unit)
{
    QString Typed = Text.trimmed().toString();
    if (Typed.isEmpty())
        return {};
    // TextToFloat takes only a point, so a comma becomes one first: "2,5" reads as 2.5, and
    // "1,2,3" becomes "1.2.3" and is refused.
    Typed.replace(u',', u'.');
    // TextToFloat never returns NaN for text it accepts, so a NaN here marks refused text.
    const double NotRead = std::numeric_limits<double>::quiet_NaN();
    const double Amount = TextToFloat(Typed, NotRead);
    if (std::isnan(Amount))
        return {std::nullopt, AmountFault::NotANumber};
    if (Amount < 0)
        return {std::nullopt, AmountFault::Negative};
    // The bound is inclusive: 100 of a gram nutrient passes, and 100.1 does not.
    if (Amount > MostPer100g(Unit))
        return {std::nullopt, AmountFault::MoreThanWhole};
    return {Amount, AmountFault::None};
}

QString AmountEditText(const std::optional<double> &Amount)
{
    return Amount ? FloatToText(*Amount) : QString();
}

double SodiumMgOfSaltG(double SaltG)
{
    // With the factor of 2.5 the header gives, 1 g of salt is 1000 / 2.5 = 400 mg of sodium.
    return SaltG * 1000 / SaltPerSodium;
}

double SaltGOfSodiumMg(double SodiumMg)
{
    return SodiumMg * SaltPerSodium / 1000;
}

LabelFault CheckLabelParts(const std::optional<double> &Fat, const std::optional<double> &Saturates,
                           const std::optional<double> &Carbohydrate, const std::optional<double> &Sugars)
{
    // Saturates are checked first, so when both pairs are wrong only SaturatesAboveFat is
    // reported. A part equal to its whole passes.
    if (Fat && Saturates && *Saturates > *Fat)
        return LabelFault::SaturatesAboveFat;
    if (Carbohydrate && Sugars && *Sugars > *Carbohydrate)
        return LabelFault::SugarsAboveCarbohydrate;
    return LabelFault::None;
}

} // namespace Fodrina
