// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily reference intakes of the nutrients: the US/Canadian Dietary Reference Intakes (NASEM),
// shipped as data/dri.csv (its sources and caveats in data/dri.md). For a nutrient, a sex and an
// age: the intake (an RDA, or an AI where no RDA exists), and the upper limit with what it counts.
// Children under 9 are not covered: there is no reference for them, and none is made up.

#include "model/energy.h"
#include "model/nutrients.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace Fodrina {

enum class IntakeKind : quint8 { RDA, AI };

// What an upper limit counts, and so whether a day's food may be held against it.
enum class LimitScope : quint8 {
    TotalIntake,     // food, water and supplements: a food total above it is flagged
    StayBelow,       // sodium: the intake to stay below (a CDRR, no UL), flagged like one
    SupplementsOnly, // magnesium, niacin, folic acid, vitamin E: synthetic forms only, never flagged for food
    RetinolOnly,     // vitamin A: preformed vitamin A only, which the food values here do not tell apart
};

struct ReferenceIntake
{
    double Amount = 0; // per day, in the nutrient's unit
    IntakeKind Kind = IntakeKind::RDA;
    std::optional<double> UpperLimit;
    LimitScope Scope = LimitScope::TotalIntake;
    // Whether a day's food total is compared with the upper limit.
    bool LimitAppliesToFood() const
    {
        return UpperLimit && (Scope == LimitScope::TotalIntake || Scope == LimitScope::StayBelow);
    }
};

// What an upper limit of this nutrient counts (by the nutrient, whatever a line's note says).
LimitScope LimitScopeOf(Nutrient Which);

// Energy shares held against a guidance line instead of a reference intake.
inline constexpr double SaturatedFatEnergyShareLimit = 10; // per cent of the day's energy
inline constexpr double SugarsEnergyShareNote = 10;        // for free sugars; total sugars only as a note
inline constexpr double KcalPerGramOfFat = 9;
inline constexpr double KcalPerGramOfSugar = 4;
// Salt as labels count it: sodium x 2.5.
inline constexpr double SaltPerSodium = 2.5;

// The youngest age the table covers.
inline constexpr int YoungestReferenceAge = 9;

class ReferenceIntakes
{
public:
    // Reads the table's text (the header line, then "nutrient;unit;sex;age_from;age_to;kind;amount;
    // upper_limit;..."). Lines of keys this program does not show (protein) are passed over; a line
    // that does not read (a bad number, sex or kind, or a unit other than the nutrient's; "µg DFE" is µg) is left
    // out and counted. Never throws.
    static ReferenceIntakes FromText(QStringView Text);

    // The reference of a person of Gender at AgeInYears (completed years count); nothing for an age
    // under 9, an unknown sex or a nutrient without one (sugars, the fats, cholesterol).
    std::optional<ReferenceIntake> Of(Nutrient Which, Sex Gender, double AgeInYears) const;
    // Whether the table covers an age at all.
    static bool CoversAge(double AgeInYears);

    int Lines() const { return int(Entries.size()); }
    int BadLines() const { return Bad; }
    int FirstBadLine() const { return FirstBad; }

private:
    struct Entry
    {
        Nutrient Which;
        Sex Gender;
        int From = 0, To = 0; // To < 0: open-ended
        ReferenceIntake Intake;
    };
    std::vector<Entry> Entries;
    int Bad = 0;
    int FirstBad = 0;
};

} // namespace Fodrina
