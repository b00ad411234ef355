// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts of nutrients as the user types them for 100 g of a product: an empty text is an amount not
// known (never 0), a comma or a point separates the decimals, and no amount is below 0 or more than
// 100 g can hold. Salt, as food labels give it, is kept as the sodium it holds; and the parts a label
// gives under fat and carbohydrate are never more than their whole.

#include "model/nutrients.h"

#include <QStringView>
#include <optional>

namespace Fodrina {

enum class AmountFault : quint8 {
    None,
    NotANumber,   // "." or "abc": no amount and not empty
    Negative,     // below 0
    MoreThanWhole // more than 100 g of anything in 100 g of a product
};

struct TypedAmount
{
    std::optional<double> Value; // nothing: not known (or the text was refused)
    AmountFault Fault = AmountFault::None;
};

// The most of a unit 100 g of a product can hold: 100 g, 100000 mg, 100000000 µg.
double MostPer100g(NutrientUnit Unit);

// An amount of Unit per 100 g as typed: blanks around it ignored, "2,5" read as "2.5".
TypedAmount ReadAmountPer100g(QStringView Text, NutrientUnit Unit);

// The text an amount is edited in: "2.5", "0.0123"; empty when not known.
QString AmountEditText(const std::optional<double> &Amount);

// Salt is sodium × 2.5: the sodium (mg) of an amount of salt (g), and the salt of an amount of sodium.
double SodiumMgOfSaltG(double SaltG);
double SaltGOfSodiumMg(double SodiumMg);

// A label's "of which" lines against their whole: saturates against fat, sugars against
// carbohydrate. A part or a whole not known is not checked.
enum class LabelFault : quint8 { None, SaturatesAboveFat, SugarsAboveCarbohydrate };
LabelFault CheckLabelParts(const std::optional<double> &Fat, const std::optional<double> &Saturates,
                           const std::optional<double> &Carbohydrate, const std::optional<double> &Sugars);

} // namespace Fodrina
