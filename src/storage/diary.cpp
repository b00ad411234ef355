// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/diary.h"

#include "model/columns.h"
#include "model/day_sum.h"
#include "storage/meal_list_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace Fodrina {

namespace {

const QString DayFileSuffix = QStringLiteral(".ca");
const QString KeptBytesSuffix = QStringLiteral(".orig");

QString WithoutTrailingSlash(QString Path)
{
    Path = QDir::cleanPath(Path);
    while (Path.size() > 1 && Path.endsWith(u'/'))
        Path.chop(1);
    return Path;
}

// "2026-12-17" from the date's own numbers, so no locale or calendar can change a file's name.
QString DayName(const QDate &Date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(Date.year(), 4, 10, QLatin1Char('0'))
        .arg(Date.month(), 2, 10, QLatin1Char('0'))
        .arg(Date.day(), 2, 10, QLatin1Char('0'));
}

// Before a day file whose bytes are not UTF-8 is replaced or removed, its bytes are kept beside it
// under "<day file>.orig", once: that name is never written over, so the bytes another editor saved
// survive however the code page guessed at reading turned out. The same bytes kept already need no
// second copy; other bytes (the file was saved in a legacy code page again) go to ".orig.2" and on.
void KeepLegacyBytes(const QString &File)
{
    if (!QFileInfo(File).isFile())
        return;
    QByteArray Bytes;
    try {
        Bytes = ReadFileBytes(File);
    } catch (const FileError &) {
        return; // what cannot be read cannot be kept; the write reports the file itself
    }
    const TextEncoding Encoding = DecodeText(Bytes).Encoding;
    if (Encoding == TextEncoding::Utf8 || Encoding == TextEncoding::Utf8WithMark)
        return;
    const QString First = File + KeptBytesSuffix;
    for (int Copy = 1; Copy <= 9; ++Copy) {
        const QString Kept = Copy == 1 ? First : First + u'.' + QString::number(Copy);
        const QFileInfo Info(Kept);
        if (!Info.exists() && !Info.isSymLink()) {
            WriteFileAtomically(Kept, Bytes);
            return;
        }
        if (Info.isFile() && !Info.isSymLink()) {
            try {
                if (ReadFileBytes(Kept) == Bytes)
                    return;
            } catch (const FileError &) {
            }
        }
    }
    // Rather no change of the day than its original bytes lost.
    FileError Error(
        FileError::Operation::Write, File,
        QStringLiteral("Its original bytes cannot be kept: %1 and the next nine names are taken").arg(First),
        FileError::Problem::OriginalBytesNotKept);
    Error.Argument = First;
    throw Error;
}

} // namespace

bool DiaryDateAllowed(const QDate &Date)
{
    return Date.isValid() && Date.year() >= 1900 && Date.year() <= 9999;
}

QString DiaryFolderOf(const QString &Setting, const QString &UserDataFolder, const QString &HomeFolder)
{
    if (UserDataFolder.isEmpty())
        return {};
    const QString Given = Setting.trimmed();
    if (Given.isEmpty())
        return WithoutTrailingSlash(UserDataFolder + QStringLiteral("/Diary"));
    if (Given == u'~' || Given.startsWith(QStringLiteral("~/")))
        return WithoutTrailingSlash(HomeFolder + u'/' + Given.mid(1));
    if (QDir::isAbsolutePath(Given))
        return WithoutTrailingSlash(Given);
    return WithoutTrailingSlash(UserDataFolder + u'/' + Given);
}

QString DiaryDayFile(const QString &Folder, const QDate &Date)
{
    if (Folder.isEmpty() || !DiaryDateAllowed(Date))
        return {};
    return Folder + u'/' + DayName(Date) + DayFileSuffix;
}

QDate DiaryDateOfFile(const QString &FileName)
{
    const QString Name = QFileInfo(FileName).fileName();
    // Exactly "YYYY-MM-DD.ca": a copy a sync tool leaves beside it ("2026-12-17 (conflict).ca") is no day.
    if (Name.size() != 13 || !Name.endsWith(DayFileSuffix) || Name[4] != u'-' || Name[7] != u'-')
        return {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (Name[i] < u'0' || Name[i] > u'9')
            return {};
    const QDate Date(Name.first(4).toInt(), Name.mid(5, 2).toInt(), Name.mid(8, 2).toInt());
    return DiaryDateAllowed(Date) ? Date : QDate();
}

std::vector<TableRow> ReadDiaryDay(const QString &Folder, const QDate &Date, LegacyCodePage CodePage, FileStamp *Stamp)
{
    if (Stamp)
        *Stamp = FileStamp{};
    const QString File = DiaryDayFile(Folder, Date);
    if (File.isEmpty() || !QFileInfo::exists(File))
        return {};
    return ReadMealList(File, CodePage, Stamp);
}

void WriteDiaryDay(const QString &Folder, const QDate &Date, const QStringList &Lines, FileStamp *Stamp)
{
    const QString File = DiaryDayFile(Folder, Date);
    if (File.isEmpty())
        throw FileError(FileError::Operation::Write, Folder, QStringLiteral("No diary file for this date"),
                        FileError::Problem::NoDiaryFile);
    KeepLegacyBytes(File);
    if (Lines.isEmpty()) {
        QFile Existing(File);
        errno = 0;
        if (Existing.exists() && !Existing.remove())
            throw FileError::OfDevice(FileError::Operation::Write, File, Existing, errno);
        if (Stamp)
            *Stamp = FileStamp{};
        return;
    }
    MakeFolder(Folder);
    WriteMealList(File, Lines);
    if (Stamp) {
        try {
            ReadFileBytes(File, Stamp);
        } catch (const FileError &) {
            *Stamp = FileStamp{}; // unreadable after the write: the next write asks first
        }
    }
}

QList<QDate> DiaryDays(const QString &Folder)
{
    QList<QDate> Days;
    if (Folder.isEmpty())
        return Days;
    const QStringList Names = QDir(Folder).entryList({QStringLiteral("*.ca")}, QDir::Files, QDir::Name);
    Days.reserve(Names.size());
    for (const QString &Name : Names)
        if (const QDate Date = DiaryDateOfFile(Name); Date.isValid())
            Days.append(Date);
    return Days;
}

QMap<QDate, double> DiaryMonth(const QString &Folder, int Year, int Month, LegacyCodePage CodePage)
{
    QMap<QDate, double> Days;
    const QDate First(Year, Month, 1);
    if (Folder.isEmpty() || !DiaryDateAllowed(First))
        return Days;
    // Each day of the month by its own name: no listing of the folder, so a ten-year diary costs
    // no more than a new one.
    for (QDate Day = First; Day.month() == Month; Day = Day.addDays(1)) {
        try {
            if (const DaySum Sum = DaySumOf(ReadDiaryDay(Folder, Day, CodePage)); Sum.Rows > 0)
                Days.insert(Day, Sum.Kcal);
        } catch (const FileError &) {
        }
    }
    return Days;
}

} // namespace Fodrina
