// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copy of all the user's files in one zip archive, and putting such a copy back.
//
// The archive holds the per-user folder under "user/" and the diary folder under "diary/". An
// archive is outside input: before anything is written, every entry is checked. An entry is refused,
// and the whole archive with it, when its name is absolute, holds a ".." or an empty part, a
// backslash or a control character, lies outside those two folders, or comes twice; when it is a
// link, a device, a pipe or a socket; when it is encrypted; or when the sizes it declares (or the
// bytes it really unpacks to) pass the limits below. A damaged archive is refused the same way, so a
// refused archive changes nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace Fodrina {

// Why an entry of an archive is refused; the window says it in the user's language.
enum class EntryProblem {
    NoName,
    AbsolutePath,
    Backslash,
    ControlCharacter,
    NameTooLong,
    ParentOrEmptyPart, // ".." or an empty part in the path
    OutsideFolders,    // neither below "user/" nor below "diary/"
    UnreadableAttributes,
    Link,
    DeviceOrPipe, // a device, a pipe or a socket
    Encrypted,
    StoredTwice,
    TooLarge,
    PackedBeyondRealFile, // unpacks to far more than any real file of its packed size
};

struct RefusedEntry
{
    QString Name; // at most 200 characters of it
    EntryProblem Why;
};

// Why an archive cannot be read or put back. Refused lists the entries refused (at most a few,
// with the reason each), MoreRefused how many more there were, for the message.
class ArchiveError : public std::runtime_error
{
public:
    enum class Problem { Unreadable, Damaged, UnsafeEntries, TooLarge, NotACopy };
    ArchiveError(Problem Kind, const QString &FileName, const QString &Detail, std::vector<RefusedEntry> Refused = {},
                 qsizetype MoreRefused = 0);
    Problem Kind;
    QString FileName;
    QString Detail; // the library's or the system's text, English
    std::vector<RefusedEntry> Refused;
    qsizetype MoreRefused = 0;
};

struct ArchiveLimits
{
    qint64 MostEntries = 200'000;              // ten years of days are under 8,000 files
    qint64 MostEntryBytes = qint64(256) << 20; // one unpacked file
    qint64 MostTotalBytes = qint64(1) << 30;   // every unpacked file together
    qint64 MostArchiveBytes = qint64(1) << 30; // the archive file itself
    double MostRatio = 1000;                   // unpacked bytes per packed byte of an entry
};

// One file of the archive: its place below the per-user folder ("user/…") or the diary folder
// ("diary/…"), and its bytes.
struct ArchiveFile
{
    QString Name;
    QByteArray Bytes;
};

struct BackupFolders
{
    QString UserFolder;  // the per-user folder
    QString DiaryFolder; // may lie inside the per-user folder: its files are then stored once, under "diary/"
    // Folders below the per-user folder that a copy leaves out (the copies themselves).
    QStringList LeftOut;
};

// The files of the two folders as archive entries, sorted by name. Links, devices and the left-out
// folders are not taken. Throws FileError for a file that cannot be read.
std::vector<ArchiveFile> CollectBackupFiles(const BackupFolders &Folders);

// A zip archive of Files (deflated), as bytes.
QByteArray MakeArchive(const std::vector<ArchiveFile> &Files);

// The checked entries of an archive. Throws ArchiveError; FileName only names the archive in it.
std::vector<ArchiveFile> ReadArchive(const QByteArray &Bytes, const QString &FileName,
                                     const ArchiveLimits &Limits = {});
// The same for an archive file (refused, unread, beyond MostArchiveBytes).
std::vector<ArchiveFile> ReadArchiveFile(const QString &FileName, const ArchiveLimits &Limits = {});

// Writes every file of a checked archive into its folder, each atomically, making the folders
// below it. A file of the folders that the archive does not hold is left as it is. Throws
// FileError for the first file that cannot be written (the ones before it are written).
void PutBackFiles(const std::vector<ArchiveFile> &Files, const BackupFolders &Folders);

} // namespace Fodrina
