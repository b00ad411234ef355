// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reference_intakes.h"

#include <QLocale>
#include <cmath>

namespace Fodrina {

namespace {

// Reads a number in the C locale, so "1.5" reads alike whatever the user's locale; a field that is
// blank, not a number, not finite or negative gives nothing.
std::optional<double> NumberOf(QStringView Field)
{
    bool Ok = false;
    const double Value = QLocale::c().toDouble(Field.trimmed(), &Ok);
    if (!Ok || !std::isfinite(Value) || Value < 0)
        return std::nullopt;
    return Value;
}

// Whole years from 0 to 200 inclusive; anything else gives nothing.
std::optional<int> AgeOf(QStringView Field)
{
    bool Ok = false;
    const int Value = Field.trimmed().toInt(&Ok);
    if (!Ok || Value < 0 || Value > 200)
        return std::nullopt;
    return Value;
}

// "µg DFE", "mg NE", "µg RAE": the unit, then what it counts.
QStringView UnitOf(QStringView Field)
{
    // The text before the first blank, so "µg DFE" gives "µg" and a bare "mg" stays "mg".
    Field = Field.trimmed();
    const qsizetype Blank = Field.indexOf(u' ');
    return Blank < 0 ? Field : Field.left(Blank);
}

} // namespace

// The scope follows the nutrient alone; every nutrient not listed here counts as TotalIntake.
LimitScope LimitScopeOf(Nutrient Which)
{
    switch (Which) {
    case Nutrient::Sodium: return LimitScope::StayBelow;
    case Nutrient::Magnesium:
    case Nutrient::Niacin:
    case Nutrient::Folate:
    case Nutrient::VitaminE: return LimitScope::SupplementsOnly;
    case Nutrient::VitaminA: return LimitScope::RetinolOnly;
    default: return LimitScope::TotalIntake;
    }
}

ReferenceIntakes ReferenceIntakes::FromText(QStringView Text)
{
    ReferenceIntakes Table;
    int LineNumber = 0;
    // LineNumber counts every line of the text, blank ones included, so FirstBad names the line as
    // it stands in the file.
    for (QStringView Line : Text.tokenize(u'\n')) {
        ++LineNumber;
        // Drops the carriage return so that text with CRLF line ends reads like text with LF.
        if (Line.endsWith(u'\r'))
            Line.chop(1);
        if (LineNumber == 1 && Line.startsWith(u'\xfeff'))
            Line = Line.mid(1);
        // The first line is taken as the header whatever it holds; blank lines are passed over
        // without counting as bad.
        if (LineNumber == 1 || Line.trimmed().isEmpty())
            continue; // the header
        // Each bad line raises Bad, but only the first one sets FirstBad.
        const auto Bad = [&] {
            if (Table.Bad++ == 0)
                Table.FirstBad = LineNumber;
        };
        const QList<QStringView> Fields = Line.split(u';');
        // Fields after the eighth are not read.
        if (Fields.size() < 8) {
            Bad();
            continue;
        }
        const std::optional<Nutrient> Which = NutrientOfKey(Fields[0].trimmed());
        // An unknown key is passed over without counting as a bad line.
        if (!Which)
            continue; // protein and the like: shown elsewhere
        Entry E{*Which, Sex::None, 0, 0, {}};
        const QStringView SexField = Fields[2].trimmed();
        E.Gender = SexField == u"male" ? Sex::Male : SexField == u"female" ? Sex::Female : Sex::None;
        const std::optional<int> From = AgeOf(Fields[3]);
        // An empty age_to becomes -1, the open-ended mark; a non-empty one that does not read
        // makes To empty, so the line is bad.
        const std::optional<int> To = Fields[4].trimmed().isEmpty() ? std::optional<int>(-1) : AgeOf(Fields[4]);
        const QStringView Kind = Fields[5].trimmed();
        const std::optional<double> Amount = NumberOf(Fields[6]);
        const std::optional<double> Limit = Fields[7].trimmed().isEmpty() ? std::nullopt : NumberOf(Fields[7]);
        // An empty upper_limit means no limit, while one that does not read makes the line bad.
        const bool LimitOk = Fields[7].trimmed().isEmpty() || Limit;
        // Also bad: a range that ends before it starts (From 19, To 18), or a unit that differs
        // from the nutrient's unit symbol.
        if (E.Gender == Sex::None || !From || !To || (*To >= 0 && *To < *From) || !Amount || !LimitOk ||
            (Kind != u"RDA" && Kind != u"AI") || UnitOf(Fields[1]) != UnitSymbol(InfoOf(*Which).Unit)) {
            Bad();
            continue;
        }
        E.From = *From;
        E.To = *To;
        E.Intake.Amount = *Amount;
        E.Intake.Kind = Kind == u"RDA" ? IntakeKind::RDA : IntakeKind::AI;
        E.Intake.UpperLimit = Limit;
        E.Intake.Scope = LimitScopeOf(*Which);
        Table.Entries.push_back(E);
    }
    return Table;
}

bool ReferenceIntakes::CoversAge(double AgeInYears)
{
    // True from 9 up to, but not including, 200; NaN and infinities give false.
    return std::isfinite(AgeInYears) && AgeInYears >= YoungestReferenceAge && AgeInYears < 200;
}

std::optional<ReferenceIntake> ReferenceIntakes::Of(Nutrient Which, Sex Gender, double AgeInYears) const
{
    if (!CoversAge(AgeInYears) || Gender == Sex::None)
        return std::nullopt;
    // Only completed years count: an age of 18.9 is looked up as 18.
    const int Age = int(std::floor(AgeInYears));
    // The first entry in table order that fits wins, so the order of the lines decides between
    // overlapping ranges.
    for (const Entry &E : Entries)
        if (E.Which == Which && E.Gender == Gender && Age >= E.From && (E.To < 0 || Age <= E.To))
            return E.Intake;
    return std::nullopt;
}

} // namespace Fodrina
