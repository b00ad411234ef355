// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What was eaten each day, as the diary's day files ("2026-12-17.ca", meal list files) say, added up
// as the meal list adds them (DaySumOf). Read only: the diary writes these files, this reads them for
// the reports. A file is read again only when its size or modification time changed since it was
// read. A value: the Progress page refreshes a copy away from the window's thread.

#include "model/day_sum.h"
#include "model/progress.h"
#include "storage/text_file.h"

#include <QDate>
#include <QString>
#include <map>

namespace Fodrina {

// A day's sum as the Progress page keeps it.
DayIntake IntakeOfSum(const DaySum &Sum);

class IntakeHistory
{
public:
    // Another folder forgets every day read so far.
    void SetFolder(const QString &Folder);
    const QString &Folder() const { return DiaryFolder; }
    // Every day read so far is forgotten: the next Refresh reads all files again (for another code
    // page or product table).
    void Forget();
    // Looks at the folder and reads every day file that is new or changed; a day whose file went
    // away or holds only blank lines is no longer a day with a list. Rows without nutrients take
    // them from Lookup as the meal list's rows do. A file that cannot be read counts as a day
    // without a list and is named in Unreadable. Throws nothing but std::bad_alloc.
    void Refresh(LegacyCodePage CodePage, const NutrientLookup &Lookup = {}, QStringList *Unreadable = nullptr);
    // The days with a list, by day.
    const IntakeByDay &Days() const { return Intake; }
    // How many files Refresh has read since the folder was set: a check that nothing is read twice.
    int FilesRead() const { return ReadCount; }

private:
    struct Seen
    {
        qint64 Size = -1;
        qint64 ModifiedMs = 0;
    };
    QString DiaryFolder;
    std::map<QDate, Seen> Files;
    IntakeByDay Intake;
    int ReadCount = 0;
};

} // namespace Fodrina
