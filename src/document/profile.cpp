// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/profile.h"

namespace Fodrina {

Sex SexOfSettings(int Gender)
{
    // Only 1 reads as male: 0, 2 or any stray value gives female. So
    // SettingsOfSex(SexOfSettings(0)) yields 2, not 0, which is why SettingsOf compares sexes
    // before writing a code back.
    return Gender == 1 ? Sex::Male : Sex::Female;
}

int SettingsOfSex(Sex Gender)
{
    return Gender == Sex::Male ? 1 : 2;
}

Profile::Profile(QObject *Parent) : QObject(Parent)
{
    setObjectName(QStringLiteral("Profile"));
}

double Profile::BasalMetabolicRate() const
{
    return Fodrina::BasalMetabolicRate(Figures_.Gender, Figures_.WeightInKg, Figures_.HeightInCm, Figures_.AgeInYears);
}

double Profile::FormulaTarget() const
{
    // The present Target is passed as the value DailyTarget keeps for an activity outside 0..5.
    // Nothing is stored and no signal goes out.
    return Fodrina::DailyTarget(BasalMetabolicRate(), Figures_.ActivityType, Target);
}

void Profile::Calculate()
{
    const double Rate = BasalMetabolicRate();
    // Rate is worked out once and serves both the target and the record, so LastCalculation
    // matches the target just taken.
    Target = Fodrina::DailyTarget(Rate, Figures_.ActivityType, Target);
    Calculation = CalculationFigures{Rate, Figures_.ActivityType, Target};
    Q_EMIT TargetChanged(Target);
}

void Profile::SetDailyTarget(double Kcal)
{
    Target = Kcal;
    // Calculation is left alone, so LastCalculation can still describe a formula target that this
    // one replaced.
    Q_EMIT TargetChanged(Target);
}

void Profile::TakeSettings(const Settings &Stored)
{
    FirstRun = Stored.FirstRunOfProgram;
    Figures_ = {Stored.AgeInYears, Stored.HeightInCm, Stored.WeightInKg, SexOfSettings(Stored.Gender),
                Stored.ActivityType};
    Target = Stored.CaloriesPerDayToMaintainYourWeight;
    Macros_ = {Stored.MacroTargetsInGrams == 1, {Stored.ProteinTarget, Stored.FatTarget, Stored.CarbohydrateTarget}};
}

Settings Profile::SettingsOf(const Settings &AsRead) const
{
    Settings Values = AsRead;
    Values.FirstRunOfProgram = FirstRun;
    Values.AgeInYears = Figures_.AgeInYears;
    // The stored code is kept when it already means the present sex. A stored 0 with a female
    // person stays 0; a stored 0 after the user picks male becomes 1; a stored 1 after picking
    // female becomes 2.
    Values.Gender = SexOfSettings(AsRead.Gender) == Figures_.Gender ? AsRead.Gender : SettingsOfSex(Figures_.Gender);
    Values.HeightInCm = Figures_.HeightInCm;
    Values.WeightInKg = Figures_.WeightInKg;
    Values.ActivityType = Figures_.ActivityType;
    Values.CaloriesPerDayToMaintainYourWeight = Target;
    // A stored value other than 1 was read as percentages and is written back as 0.
    Values.MacroTargetsInGrams = Macros_.InGrams ? 1 : 0;
    Values.ProteinTarget = Macros_.Values[0];
    Values.FatTarget = Macros_.Values[1];
    Values.CarbohydrateTarget = Macros_.Values[2];
    return Values;
}

} // namespace Fodrina
