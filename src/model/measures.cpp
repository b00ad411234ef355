// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measures.h"

#include "model/number_text.h"
#include "model/portions.h"

#include <QRegularExpression>
#include <cmath>

namespace Fodrina {

namespace {

// Value rounded half to even to Places decimals, in the general format. The sums of decimal figures
// are inexact (9.6 + 33.15 is a hair below 42.75): the scaled value is first rounded to six
// decimals, so that a half that the figures meant is taken as a half.
QString Rounded(long double Value, int Places)
{
    const long double Scale = std::pow(10.0L, Places);
    const long double Scaled = RoundHalfEven(Value * Scale * 1e6L) / 1e6L;
    return FloatToText(HoldFinite(RoundHalfEven(Scaled) / Scale));
}

} // namespace

QString MeasureGramsText(QStringView Text)
{
    QString Number = Text.toString();
    Number.replace(u',', u'.');
    const double Grams = TextToFloat(Number, 0);
    return std::isfinite(Grams) && RoundHalfEven(Grams) >= 1 ? FloatToText(Grams) : QString();
}

QString MeasureCellText(QStringView Name, QStringView Grams, const QString &Gram)
{
    if (const QString Usable = MeasureGramsText(Grams); !Usable.isEmpty())
        return MeasureText({Name.toString(), Usable}, Gram);
    if (Name.isEmpty() && Grams.isEmpty())
        return {};
    QString Shown = QString(NotUnderstoodMark) + u' ';
    Shown.append(Name);
    if (!Name.isEmpty() && !Grams.isEmpty())
        Shown.append(QStringLiteral(" = "));
    return Shown.append(Grams);
}

Measure UsableMeasure(QStringView Name, QStringView Grams)
{
    const QString Usable = MeasureGramsText(Grams);
    return Usable.isEmpty() ? Measure{} : Measure{Name.toString(), Usable};
}

QString MeasureText(const Measure &M, const QString &Gram)
{
    if (M.Grams.isEmpty())
        return {};
    const QString Weight = M.Grams + Gram;
    return M.Name.isEmpty() ? Weight : M.Name + QStringLiteral(" = ") + Weight;
}

std::optional<Measure> ParseMeasureText(const QString &Text)
{
    if (Text.trimmed().isEmpty())
        return Measure{};
    // The name is everything before the last "="; the weight a number with an optional unit.
    static const QRegularExpression Pattern(
        QStringLiteral(R"(^\s*(?:(.*)=)?\s*([0-9]*[.,]?[0-9]+)\s*(?:g|gr|г|гр)?\.?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch Match = Pattern.match(Text);
    if (!Match.hasMatch())
        return std::nullopt;
    const QString Grams = MeasureGramsText(Match.captured(2));
    if (Grams.isEmpty())
        return std::nullopt;
    return Measure{Match.captured(1).trimmed(), Grams};
}

std::optional<DishRow> IngredientRow(qint32 Grams, const QString &EnergyText, const std::array<QString, 3> &Per100g,
                                     const NutrientValues &More)
{
    if (Grams <= 0)
        return std::nullopt;
    const auto Made = PortionOf(Grams / 1000, Grams % 1000, 1, EnergyText,
                                AmountWords{{}, QStringLiteral(" kg "), QStringLiteral(" g")});
    if (!Made)
        return std::nullopt;
    return DishRow{Made->GramsText,
                   Made->FinalKcalText,
                   NutrientGramsText(Made->GramsText, Per100g[0]),
                   NutrientGramsText(Made->GramsText, Per100g[1]),
                   NutrientGramsText(Made->GramsText, Per100g[2]),
                   PortionNutrients(Made->GramsText, More)};
}

QString DishWeightText(const std::vector<DishRow> &Rows)
{
    long double Sum = 0;
    for (const DishRow &Row : Rows)
        Sum += TextToFloat(Row.Grams, 0);
    return FloatToText(HoldFinite(Sum));
}

Dish DishOf(const std::vector<DishRow> &Rows, const QString &Name, const QString &WeightText,
            const QString &ServingsText)
{
    Dish Result;
    // Below a gram the energy per 100 g runs into millions; beyond 100 kg it is no home-made dish.
    constexpr double LightestDish = 1, HeaviestDish = 100000;
    const double Weight = TextToFloat(WeightText, 0);
    // Digits alone: a sign, a point or an exponent would be read as some other number of servings.
    static const QRegularExpression Digits(QStringLiteral("^[0-9]+$"));
    const QString ServingsTyped = ServingsText.trimmed();
    const qint32 Servings = Digits.match(ServingsTyped).hasMatch() ? TextToInt(ServingsTyped, 0) : 0;
    if (Rows.empty())
        Result.Problem = DishProblem::NoRows;
    else if (Name.trimmed().isEmpty())
        Result.Problem = DishProblem::NoName;
    else if (!(Weight >= LightestDish && Weight <= HeaviestDish))
        Result.Problem = DishProblem::BadWeight;
    else if (!ServingsTyped.isEmpty() && Servings <= 0)
        Result.Problem = DishProblem::BadServings;
    // A serving is offered as a measure in the portion loop, which adds whole grams.
    const QString ServingGrams = Servings > 0 ? Rounded((long double)Weight / Servings, 1) : QString();
    if (Result.Problem == DishProblem::None && Servings > 0 && TextToFloat(ServingGrams, 0) < 0.5)
        Result.Problem = DishProblem::ServingTooSmall;
    if (Result.Problem != DishProblem::None)
        return Result;

    long double Kcal = 0;
    std::optional<long double> Nutrients[3] = {0.0L, 0.0L, 0.0L};
    for (const DishRow &Row : Rows) {
        Kcal += TextToFloat(Row.Kcal, 0);
        const QString *Cells[3] = {&Row.Protein, &Row.Fat, &Row.Carbohydrate};
        for (int i = 0; i < 3; ++i) {
            if (Cells[i]->isEmpty())
                Nutrients[i].reset(); // one unknown row leaves the whole figure unknown
            else if (Nutrients[i])
                *Nutrients[i] += TextToFloat(*Cells[i], 0);
        }
    }
    Result.Energy = EnergyPer100gText(HoldFinite(Kcal), Weight);
    QString *Per100g[3] = {&Result.Protein, &Result.Fat, &Result.Carbohydrate};
    for (int i = 0; i < 3; ++i)
        if (Nutrients[i])
            *Per100g[i] = Rounded(*Nutrients[i] / Weight * 100, 2);
    if (Servings > 0)
        Result.ServingGrams = MeasureGramsText(ServingGrams);
    NutrientSums More;
    for (const DishRow &Row : Rows)
        More.Add(Row.More);
    for (int I = 0; I < NutrientCount; ++I) {
        const auto Which = static_cast<Nutrient>(I);
        if (const NutrientTotal &Total = More.Of(Which); Total.RowsUnknown == 0)
            Result.More.Set(Which, RoundedAmount(Total.Amount / Weight * 100));
    }
    return Result;
}

} // namespace Fodrina
