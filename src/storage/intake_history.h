// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What was eaten each day, as the diary's day files ("2026-12-17.ca", meal list files) say. Read
// only: the diary writes these files, this reads them for the reports. A file is read again only
// when its size or modification time changed since it was read.

#include "model/progress.h"
#include "storage/text_file.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>

namespace Fodrina {

// The day a diary file name stands for ("2026-12-17.ca"), invalid for any other name.
QDate DiaryDayOfFileName(const QString &FileName);

// The energy and nutrients of one day's list: the sum of its final kcal, and the nutrients of the
// rows that have them.
DayIntake IntakeOfList(const QString &FileName, LegacyCodePage CodePage);
// The same of the bytes of such a file (FileName names it in an error). The bytes are added up as
// they are where the text decoded from them would give the same, which is every UTF-8 or code page
// file of the usual kind; only the others are decoded first. Throws FileError for a file that is
// not text.
DayIntake IntakeOfBytes(const QString &FileName, const QByteArray &Bytes, LegacyCodePage CodePage);

class IntakeHistory
{
public:
    // Another folder forgets every day read so far.
    void SetFolder(const QString &Folder);
    const QString &Folder() const { return DiaryFolder; }
    // Looks at the folder and reads every day file that is new or changed; a day whose file went
    // away or holds no rows is no longer a day with a list. A file that cannot be read counts as a
    // day without a list and is named in Unreadable. Never throws.
    void Refresh(LegacyCodePage CodePage, QStringList *Unreadable = nullptr);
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
