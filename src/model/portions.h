// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Per-day amount of one product and the weight and energy of one portion.

#include "model/nutrients.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace Fodrina {

struct AmountWords
{
    QString Unlimited; // "unlimited"
    QString Kilogram;  // " kg " (blank, k, g, blank)
    QString Gram;      // " g"
};

// How much of a product of EnergyPer100g alone supplies DailyTarget: "3 kg 846 g", "500 g",
// "1 kg " (whole kilograms end in a blank), "2 kg 1000 g" (no carry), "unlimited" when the mass is
// exactly 0 (no energy, or a target of 0). A mass beyond the range of a double (a pasted energy such
// as 1e-320) is held at the largest finite value.
QString PerDayAmountText(double DailyTarget, double EnergyPer100g, const AmountWords &Words);

// Energy per 100 g of a product given as Kcal in Grams: Kcal / Grams * 100 in extended precision,
// rounded half to even and written as a whole number ("400" for 120 kcal in 30 g, "12" for 25 in
// 200). A result beyond a double (pasted exponents) is held at the largest finite value. The caller
// refuses Grams of 0 or less.
QString EnergyPer100gText(double Kcal, double Grams);

struct Portion
{
    qint32 Kg = 0;         // floor(W / 1000)
    qint32 G = 0;          // W - 1000 * Kg, rounded half to even (may be 1000)
    QString WeightText;    // "2 kg 500 g", "250 g", "2 kg 0 g"
    QString GramsText;     // whole grams Kg * 1000 + G, 64-bit
    QString FinalKcalText; // grams * energy / 100 in extended precision, general format; held at the
                           // largest finite double when it goes beyond
};

// One portion of Quantity times (Kg * 1000 + G) grams of a product whose energy cell reads
// EnergyText. The sum is formed in single precision and the product with Quantity in extended
// precision. Gives nothing when the weight does not fit the 32-bit kilogram field or is not finite
// (a pasted quantity such as 1e300); the caller reports it instead of adding a row.
std::optional<Portion> PortionOf(qint32 Kg, qint32 G, double Quantity, const QString &EnergyText,
                                 const AmountWords &Words);

// Grams of a nutrient in a portion: GramsText (the portion's whole grams) times Per100gText (grams
// per 100 g of the product, a text that is not a number counts 0) / 100 in extended precision, in
// general format like the portion's energy. An empty (or blank) Per100gText is a figure nobody knows:
// the portion's figure is empty too, never 0.
QString NutrientGramsText(const QString &GramsText, QStringView Per100gText);

// The amounts of the other nutrients in a portion of GramsText whole grams of a product with
// Per100g: each known amount times grams / 100 (see NutrientValues::Scaled); unknown stays unknown.
NutrientValues PortionNutrients(const QString &GramsText, const NutrientValues &Per100g);

} // namespace Fodrina
