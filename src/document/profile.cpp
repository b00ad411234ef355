// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/profile.h"

namespace Fodrina {

Sex SexOfSettings(int Gender)
{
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
    return Fodrina::DailyTarget(BasalMetabolicRate(), Figures_.ActivityType, Target);
}

void Profile::Calculate()
{
    const double Rate = BasalMetabolicRate();
    Target = Fodrina::DailyTarget(Rate, Figures_.ActivityType, Target);
    Calculation = CalculationFigures{Rate, Figures_.ActivityType, Target};
    Q_EMIT TargetChanged(Target);
}

void Profile::SetDailyTarget(double Kcal)
{
    Target = Kcal;
    Q_EMIT TargetChanged(Target);
}

} // namespace Fodrina
