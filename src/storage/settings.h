// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values the program keeps between runs, in section "Calories" of the settings file. Keys
// added later come after the first nine; older versions ignore them.

#include <QString>
#include <QtGlobal>

namespace Fodrina {

struct Settings
{
    qint32 FirstRunOfProgram = 1;
    qint32 ProductNameListColumnWidth = 250;
    qint32 Language = 1;
    double AgeInYears = 40;
    qint32 Gender = 1;
    double HeightInCm = 170;
    double WeightInKg = 70;
    qint32 ActivityType = 1;
    double CaloriesPerDayToMaintainYourWeight = 2000;
    // "diary_folder": where the days are kept; empty for the per-user folder's "Diary". Set by hand
    // (a folder a sync tool keeps on several computers); the program never writes it.
    QString DiaryFolder;
    // Targets for protein, fat and carbohydrate: percent of the daily energy, or grams a day when
    // MacroTargetsInGrams is 1.
    qint32 MacroTargetsInGrams = 0;
    double ProteinTarget = 15;
    double FatTarget = 30;
    double CarbohydrateTarget = 55;
};

// Every missing or unreadable value gives its default, and so does a language other than 1 to 3;
// an empty name or a missing file gives all defaults. Never throws.
Settings ReadSettings(const QString &IniFileName);

// Writes only the keys whose value differs from what the file yields for them (its default when
// the key is missing or unreadable): an untouched file stays byte for byte, and no file is made
// while everything equals its default. All changed keys go to disk in one atomic write. Nothing is
// written with an empty file name. Throws FileError.
void SaveSettings(const QString &IniFileName, const Settings &Values);

// The save of a window that shares the file with others: writes only the keys whose value in Now
// differs from Read, the values this window read at start or saved last, and of those only the
// ones the file does not hold already. A value another window stored meanwhile is left alone
// unless this window changed that value too. Otherwise as above. Throws FileError.
void SaveSettings(const QString &IniFileName, const Settings &Read, const Settings &Now);

} // namespace Fodrina
