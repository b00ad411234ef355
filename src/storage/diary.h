// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diary: one meal list file per day, "YYYY-MM-DD.ca" in the diary folder. A day without a
// list has no file. File names come only from dates formatted here, never from typed text.
// Other parts of the program read the days through these functions (read-only); only the window
// writes the day it shows.

#include "model/table_row.h"
#include "storage/text_file.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace Fodrina {

// Days before 1900 and after 9999 have no file: their names would not be of the form above.
bool DiaryDateAllowed(const QDate &Date);

// The diary folder of the setting "diary_folder": empty gives the per-user folder's "Diary", "~/..."
// is under HomeFolder, any other relative path is under the per-user folder. No trailing "/".
// Empty when UserDataFolder is empty (the per-user folder is unusable: no diary).
QString DiaryFolderOf(const QString &Setting, const QString &UserDataFolder, const QString &HomeFolder);

// "<Folder>/YYYY-MM-DD.ca"; empty for an empty folder or a date that is not allowed.
QString DiaryDayFile(const QString &Folder, const QDate &Date);
// The day a file name of the diary stands for; an invalid date for any other name.
QDate DiaryDateOfFile(const QString &FileName);

// The day's rows in the meal list form (a missing file is an empty day). Text that is not UTF-8 is
// read in CodePage; a last field without its ";" is kept. Stamp, when given, gets the stamp of what
// was read (a missing file's default stamp). Throws FileError.
std::vector<TableRow> ReadDiaryDay(const QString &Folder, const QDate &Date,
                                   LegacyCodePage CodePage = LegacyCodePage::Windows1252, FileStamp *Stamp = nullptr);

// Lines in meal list file form written atomically to the day's file, the folder made first when
// missing; no lines remove the file. Stamp, when given, gets the stamp of what is on disk now.
// A file whose bytes are not UTF-8 (a legacy code page, UTF-16) is kept first, byte for byte, as
// "YYYY-MM-DD.ca.orig" beside it; that name is written once and never replaced, and is no day.
// Throws FileError (naming the folder when it cannot be made), also when the bytes cannot be kept.
void WriteDiaryDay(const QString &Folder, const QDate &Date, const QStringList &Lines, FileStamp *Stamp = nullptr);

// Every day that has a file, in date order. Reads the folder's names only.
QList<QDate> DiaryDays(const QString &Folder);

// The days of one month that have a list, with their total kcal (DaySumOf, as the meal list adds
// them up). A day whose file cannot be read, or holds only blank lines, is left out. Reads only that
// month's files, found by their names.
QMap<QDate, double> DiaryMonth(const QString &Folder, int Year, int Month,
                               LegacyCodePage CodePage = LegacyCodePage::Windows1252);

} // namespace Fodrina
