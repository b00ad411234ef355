// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings.h"

#include "model/number_text.h"
#include "storage/ini_file.h"

namespace Fodrina {

namespace {

const QString Section = QStringLiteral("Calories");

// One key and the field it belongs to; the order is the order of reading and writing.
template <typename Visitor> void ForEachKey(Visitor &&Visit)
{
    Visit(QStringLiteral("first_run_of_program"), &Settings::FirstRunOfProgram);
    Visit(QStringLiteral("product_name_list_column_width"), &Settings::ProductNameListColumnWidth);
    Visit(QStringLiteral("language"), &Settings::Language);
    Visit(QStringLiteral("age_in_years"), &Settings::AgeInYears);
    Visit(QStringLiteral("gender"), &Settings::Gender);
    Visit(QStringLiteral("height_in_cm"), &Settings::HeightInCm);
    Visit(QStringLiteral("weight_in_kg"), &Settings::WeightInKg);
    Visit(QStringLiteral("activity_type"), &Settings::ActivityType);
    Visit(QStringLiteral("calories_per_day_to_maintain_your_weight"), &Settings::CaloriesPerDayToMaintainYourWeight);
    Visit(QStringLiteral("diary_folder"), &Settings::DiaryFolder);
    Visit(QStringLiteral("macro_targets_in_grams"), &Settings::MacroTargetsInGrams);
    Visit(QStringLiteral("protein_target"), &Settings::ProteinTarget);
    Visit(QStringLiteral("fat_target"), &Settings::FatTarget);
    Visit(QStringLiteral("carbohydrate_target"), &Settings::CarbohydrateTarget);
}

qint32 Stored(const IniFile &File, const QString &Key, qint32 Default)
{
    const auto Text = File.Value(Section, Key);
    return Text ? TextToInt(*Text, Default) : Default;
}

double Stored(const IniFile &File, const QString &Key, double Default)
{
    const auto Text = File.Value(Section, Key);
    return Text ? TextToFloat(*Text, Default) : Default;
}

QString Stored(const IniFile &File, const QString &Key, const QString &Default)
{
    const auto Text = File.Value(Section, Key);
    return Text ? Text->trimmed() : Default;
}

QString TextOf(const QString &Value)
{
    return Value;
}

bool Differs(const QString &A, const QString &B)
{
    return A != B;
}

QString TextOf(qint32 Value)
{
    return IntToText(Value);
}

QString TextOf(double Value)
{
    return FloatToText(Value);
}

bool Differs(qint32 A, qint32 B)
{
    return A != B;
}

bool Differs(double A, double B)
{
    return !(A == B); // a NaN on either side counts as different
}

} // namespace

Settings ReadSettings(const QString &IniFileName)
{
    const IniFile File(IniFileName);
    Settings Values;
    ForEachKey([&](const QString &Key, auto Field) { Values.*Field = Stored(File, Key, Settings{}.*Field); });
    // Only three languages have texts; any other would leave the window without them.
    if (Values.Language < 1 || Values.Language > 3)
        Values.Language = Settings{}.Language;
    // A target that is no amount reads as the default; so does a unit other than the two.
    if (Values.MacroTargetsInGrams != 0 && Values.MacroTargetsInGrams != 1)
        Values.MacroTargetsInGrams = Settings{}.MacroTargetsInGrams;
    for (double Settings::*Target : {&Settings::ProteinTarget, &Settings::FatTarget, &Settings::CarbohydrateTarget})
        if (!(Values.*Target >= 0 && Values.*Target <= 100000))
            Values.*Target = Settings{}.*Target;
    return Values;
}

void SaveSettings(const QString &IniFileName, const Settings &Values)
{
    if (IniFileName.isEmpty())
        return;
    IniFile File(IniFileName);
    ForEachKey([&](const QString &Key, auto Field) {
        if (Differs(Values.*Field, Stored(File, Key, Settings{}.*Field)))
            File.SetValue(Section, Key, TextOf(Values.*Field));
    });
    File.Save();
}

void SaveSettings(const QString &IniFileName, const Settings &Read, const Settings &Now)
{
    if (IniFileName.isEmpty())
        return;
    IniFile File(IniFileName);
    ForEachKey([&](const QString &Key, auto Field) {
        // Compared with what this window read, not with the file: a value another window stored
        // since then stays unless this window changed it as well.
        if (Differs(Now.*Field, Read.*Field) && Differs(Now.*Field, Stored(File, Key, Settings{}.*Field)))
            File.SetValue(Section, Key, TextOf(Now.*Field));
    });
    File.Save();
}

} // namespace Fodrina
