// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The person the day is planned for: the figures of the Personal data page and the daily target
// worked out from them. Whatever shows the target (the targets below the meal list, the per-day
// column, the meal totals, the warnings, the Progress page) listens to TargetChanged instead of
// being called one by one.

#include "model/energy.h"
#include "model/progress.h"
#include "storage/settings.h"

#include <QObject>
#include <optional>

namespace Fodrina {

struct PersonalFigures
{
    double AgeInYears = 40;
    double HeightInCm = 170;
    double WeightInKg = 70;
    Sex Gender = Sex::Male;
    int ActivityType = 1; // 0..5 as the activity list; another value keeps the target as it is
};

// The sex of the settings file: 1 is male, any other value female (as the page shows it).
Sex SexOfSettings(int Gender);
int SettingsOfSex(Sex Gender);

class Profile : public QObject
{
    Q_OBJECT
public:
    explicit Profile(QObject *Parent = nullptr);

    const PersonalFigures &Figures() const { return Figures_; }
    // The target stays until the next Calculate.
    void SetFigures(const PersonalFigures &Figures) { Figures_ = Figures; }

    double DailyTarget() const { return Target; }
    // The basal metabolic rate of the present figures.
    double BasalMetabolicRate() const;
    // The target the formula gives for the present figures, without taking it.
    double FormulaTarget() const;
    // The figures of the last Calculate; none before one.
    const std::optional<CalculationFigures> &LastCalculation() const { return Calculation; }

    // Takes the formula's target for the present figures and remembers how it came about.
    void Calculate();
    // A target that does not come from the formula: the one stored, or an estimate the user took.
    void SetDailyTarget(double Kcal);

    // 1 until the first completed calculation, then 0 (another stored value is kept as it is).
    qint32 FirstRunOfProgram() const { return FirstRun; }
    void SetFirstRunOfProgram(qint32 Value) { FirstRun = Value; }
    // The person's targets for protein, fat and carbohydrate.
    const MacroTargets &Macros() const { return Macros_; }
    void SetMacros(const MacroTargets &Targets) { Macros_ = Targets; }

    // The person as the settings file keeps them (the figures, the target, the first-run flag and
    // the macro targets), taken without a signal of their own.
    void TakeSettings(const Settings &Stored);
    // The settings AsRead with the person's values in place; a stored sex other than 1 and 2 reads
    // as female and stays as written until the user picks one; the other keys are kept as read.
    Settings SettingsOf(const Settings &AsRead) const;

Q_SIGNALS:
    // After every Calculate and every target set, changed or not: the sex or the rate behind an
    // unchanged target may have changed what is shown beside it.
    void TargetChanged(double Kcal);

private:
    PersonalFigures Figures_;
    double Target = 2000;
    std::optional<CalculationFigures> Calculation;
    qint32 FirstRun = 1;
    MacroTargets Macros_;
};

} // namespace Fodrina
