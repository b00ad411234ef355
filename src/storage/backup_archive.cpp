// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/backup_archive.h"

#include "storage/text_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <zip.h>

namespace Fodrina {

namespace {

// The first part of every entry name; TargetOf maps "user" to UserFolder and anything else to
// DiaryFolder.
const QString UserPart = QStringLiteral("user");
const QString DiaryPart = QStringLiteral("diary");
// Refused names kept for the message; the rest are only counted in MoreRefused.
constexpr qsizetype MostRefusedNamed = 10;
constexpr qint64 RatioCheckedFrom = qint64(1) << 20; // small files may pack well below any ratio

QString LibraryText(zip_error_t *Error)
{
    return QString::fromUtf8(zip_error_strerror(Error));
}

// Archives here are only read, so they are discarded, never written back on close.
struct ArchiveCloser
{
    void operator()(zip_t *Archive) const { zip_discard(Archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser
{
    void operator()(zip_file_t *Entry) const { zip_fclose(Entry); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

// Why an entry's name cannot be written below the two folders; nothing when it can.
std::optional<EntryProblem> NameProblem(const QString &Name)
{
    // The checks run in order and the first that fails is the reason given, so a name with both a
    // backslash and "..", such as "user\\..", is reported as Backslash.
    if (Name.isEmpty())
        return EntryProblem::NoName;
    // A second character ':' catches drive names such as "C:/x" or "C:x".
    if (Name.startsWith(u'/') || (Name.size() >= 2 && Name[1] == u':'))
        return EntryProblem::AbsolutePath;
    if (Name.contains(u'\\'))
        return EntryProblem::Backslash;
    for (const QChar C : Name)
        if (C.unicode() < 0x20 || C.unicode() == 0x7f)
            return EntryProblem::ControlCharacter;
    // The whole name is capped at 1024 characters, and below each part at 255 UTF-8 bytes.
    if (Name.size() > 1024)
        return EntryProblem::NameTooLong;
    QStringList Parts = Name.split(u'/');
    // "user/notes/" splits into "user", "notes" and an empty part; only that trailing empty part
    // is dropped, so "user//x" still fails below.
    if (Name.endsWith(u'/'))
        Parts.removeLast(); // a folder
    for (const QString &Part : Parts) {
        if (Part.isEmpty() || Part == u"." || Part == u"..")
            return EntryProblem::ParentOrEmptyPart;
        if (Part.toUtf8().size() > 255)
            return EntryProblem::NameTooLong;
    }
    // Parts is never empty here: the name is not empty and does not start with '/', so its first
    // part is not empty either.
    if (Parts.first() != UserPart && Parts.first() != DiaryPart)
        return EntryProblem::OutsideFolders;
    return std::nullopt;
}

// A Unix file type other than a plain file or a folder: a link, a device, a pipe, a socket.
std::optional<EntryProblem> TypeProblem(zip_t *Archive, zip_uint64_t Index)
{
    zip_uint8_t System = 0;
    zip_uint32_t Attributes = 0;
    if (zip_file_get_external_attributes(Archive, Index, 0, &System, &Attributes) != 0)
        return EntryProblem::UnreadableAttributes;
    // Only archives made on Unix carry a file type; for any other system the entry is taken as a
    // plain file.
    if (System != ZIP_OPSYS_UNIX)
        return std::nullopt;
    // The Unix mode sits in the upper 16 bits of the external attributes; MakeArchive writes
    // S_IFREG | 0600 there.
    const mode_t Type = (Attributes >> 16) & S_IFMT;
    // No type bits at all counts as a plain file.
    if (Type == 0 || Type == S_IFREG || Type == S_IFDIR)
        return std::nullopt;
    return Type == S_IFLNK ? EntryProblem::Link : EntryProblem::DeviceOrPipe;
}

std::vector<ArchiveFile> ReadOpenArchive(zip_t *Archive, const QString &FileName, const ArchiveLimits &Limits)
{
    // zip_get_num_entries returns a negative count only when the archive has no usable table of
    // entries.
    const zip_int64_t Count = zip_get_num_entries(Archive, 0);
    if (Count < 0)
        throw ArchiveError(ArchiveError::Problem::Damaged, FileName, QStringLiteral("no table of entries"));
    if (Count > Limits.MostEntries)
        throw ArchiveError(ArchiveError::Problem::TooLarge, FileName,
                           QStringLiteral("%1 entries, at most %2").arg(Count).arg(Limits.MostEntries));

    // Every entry is checked before any is unpacked.
    struct Planned
    {
        zip_uint64_t Index;
        QString Name;
        qint64 Size;
    };
    std::vector<Planned> Plan;
    std::vector<RefusedEntry> Refused;
    qsizetype MoreRefused = 0;
    // Refuse keeps at most MostRefusedNamed entries, with each name cut to 200 characters, so an
    // archive of thousands of bad names still gives a short message.
    const auto Refuse = [&](const QString &Name, EntryProblem Why) {
        if (Refused.size() < std::size_t(MostRefusedNamed))
            Refused.push_back({Name.left(200), Why});
        else
            ++MoreRefused;
    };
    // Seen holds each accepted name; a repeated name is refused even when the first copy of it was
    // accepted.
    QSet<QString> Seen;
    qint64 Total = 0;
    // Accepted names always start with "user" or "diary", so any accepted entry, even a bare
    // folder, proves the archive is a copy.
    bool OurFolders = false;
    for (zip_int64_t I = 0; I < Count; ++I) {
        const auto Index = zip_uint64_t(I);
        zip_stat_t Stat;
        zip_stat_init(&Stat);
        // Without a name an entry cannot be checked, so the whole archive counts as damaged, not
        // just one entry.
        if (zip_stat_index(Archive, Index, 0, &Stat) != 0 || !(Stat.valid & ZIP_STAT_NAME))
            throw ArchiveError(ArchiveError::Problem::Damaged, FileName, LibraryText(zip_get_error(Archive)));
        const QString Name = QString::fromUtf8(Stat.name);
        std::optional<EntryProblem> Problem = NameProblem(Name);
        if (!Problem)
            Problem = TypeProblem(Archive, Index);
        if (!Problem && (Stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && Stat.encryption_method != ZIP_EM_NONE)
            Problem = EntryProblem::Encrypted;
        if (!Problem && Seen.contains(Name))
            Problem = EntryProblem::StoredTwice;
        if (Problem) {
            Refuse(Name, *Problem);
            continue;
        }
        Seen.insert(Name);
        OurFolders = true;
        if (Name.endsWith(u'/'))
            continue; // a folder: made when a file needs it
        // An unknown size is -1 and is refused as TooLarge, so every planned entry has a known
        // size to hold it to.
        const qint64 Size = (Stat.valid & ZIP_STAT_SIZE) ? qint64(Stat.size) : -1;
        const qint64 Packed = (Stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(Stat.comp_size) : -1;
        if (Size < 0 || Size > Limits.MostEntryBytes || Packed < 0) {
            Refuse(Name, EntryProblem::TooLarge);
            continue;
        }
        // From 1 MiB on, an entry must unpack to at most MostRatio times its packed size, with a
        // packed size of 0 counted as 1: 2 MiB packed into 1 KiB gives 2,097,152 > 1000 × 1024 =
        // 1,024,000 and is refused, while 512 KiB packed into 10 bytes is below the threshold and
        // passes.
        if (Size >= RatioCheckedFrom && double(Size) > Limits.MostRatio * double(std::max<qint64>(Packed, 1))) {
            Refuse(Name, EntryProblem::PackedBeyondRealFile);
            continue;
        }
        // Total sums declared sizes only; the bytes really read are held to these sizes below.
        Total += Size;
        Plan.push_back({Index, Name, Size});
    }
    // The refused entries are reported before the other two checks, so an archive that also lacks
    // our folders or is too large is still reported as UnsafeEntries.
    if (!Refused.empty())
        throw ArchiveError(ArchiveError::Problem::UnsafeEntries, FileName, QString(), std::move(Refused), MoreRefused);
    if (!OurFolders)
        throw ArchiveError(ArchiveError::Problem::NotACopy, FileName, QStringLiteral("no user or diary folder"));
    // Checked only after every entry has been added, so one archive may hold many files that each
    // pass MostEntryBytes but together pass MostTotalBytes.
    if (Total > Limits.MostTotalBytes)
        throw ArchiveError(ArchiveError::Problem::TooLarge, FileName,
                           QStringLiteral("%1 bytes unpacked, at most %2").arg(Total).arg(Limits.MostTotalBytes));

    // Unpacked, each entry is held to the size it declared: one that unpacks to more is damaged.
    std::vector<ArchiveFile> Files;
    Files.reserve(Plan.size());
    for (const Planned &Entry : Plan) {
        EntryHandle Opened(zip_fopen_index(Archive, Entry.Index, 0));
        if (!Opened)
            throw ArchiveError(ArchiveError::Problem::Damaged, FileName,
                               Entry.Name + QStringLiteral(": ") + LibraryText(zip_get_error(Archive)));
        // The buffer has one byte more than the declared size, so an entry that unpacks to more
        // still fills that byte and is caught as soon as Got passes Size; an empty entry gets a
        // buffer of one byte.
        QByteArray Bytes(Entry.Size + 1, Qt::Uninitialized);
        qint64 Got = 0;
        for (;;) {
            // Each read asks only for the room left, so no read can write past the buffer however
            // much the entry unpacks to.
            const zip_int64_t Read = zip_fread(Opened.get(), Bytes.data() + Got, zip_uint64_t(Bytes.size() - Got));
            if (Read < 0)
                throw ArchiveError(ArchiveError::Problem::Damaged, FileName,
                                   Entry.Name + QStringLiteral(": ") + LibraryText(zip_file_get_error(Opened.get())));
            // Zero means the entry is fully read.
            if (Read == 0)
                break;
            Got += Read;
            if (Got > Entry.Size)
                throw ArchiveError(ArchiveError::Problem::Damaged, FileName,
                                   Entry.Name + QStringLiteral(": more bytes than its size"));
        }
        if (Got != Entry.Size)
            throw ArchiveError(ArchiveError::Problem::Damaged, FileName,
                               Entry.Name + QStringLiteral(": fewer bytes than its size"));
        // Drops the spare byte, leaving exactly Size bytes.
        Bytes.resize(Got);
        Files.push_back({Entry.Name, std::move(Bytes)});
    }
    return Files;
}

// The folder an entry belongs to and its path below it.
QString TargetOf(const QString &Name, const BackupFolders &Folders, QString *Base)
{
    // Reached only with names that passed NameProblem, whose first part is "user" or "diary".
    const qsizetype Slash = Name.indexOf(u'/');
    const QString Part = Name.left(Slash);
    *Base = QDir::cleanPath(Part == UserPart ? Folders.UserFolder : Folders.DiaryFolder);
    // cleanPath resolves the joined path; PutBackFiles then requires the result to lie below Base,
    // for example "/data/u" with "user/a/b.txt" gives "/data/u/a/b.txt".
    return QDir::cleanPath(*Base + u'/' + Name.mid(Slash + 1));
}

} // namespace

// what() reads "FileName: Detail"; the separate fields let the window build its own message.
ArchiveError::ArchiveError(Problem K, const QString &File, const QString &D, std::vector<RefusedEntry> R,
                           qsizetype More)
    : std::runtime_error((File + QStringLiteral(": ") + D).toStdString()), Kind(K), FileName(File), Detail(D),
      Refused(std::move(R)), MoreRefused(More)
{
}

std::vector<ArchiveFile> CollectBackupFiles(const BackupFolders &Folders)
{
    std::vector<ArchiveFile> Files;
    const QString User = QDir::cleanPath(Folders.UserFolder);
    const QString Diary = QDir::cleanPath(Folders.DiaryFolder);
    // Each entry ends in '/', so "copies/" skips "copies/x" but not "copies2/x".
    QStringList Skipped;
    for (const QString &Left : Folders.LeftOut)
        Skipped.append(QDir::cleanPath(User + u'/' + Left) + u'/');
    // The diary folder is skipped in the user walk, so when it lies inside the per-user folder its
    // files are taken only by the diary walk.
    if (!Diary.isEmpty())
        Skipped.append(Diary + u'/');
    const auto Take = [&](const QString &Folder, const QString &Part, const QStringList &Skip) {
        if (Folder.isEmpty() || !QFileInfo(Folder).isDir())
            return;
        // Hidden and System take dot files and the like too; only entries that turn out to be
        // plain files are stored.
        QDirIterator It(Folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (It.hasNext()) {
            const QString Path = It.next();
            const QFileInfo Info = It.fileInfo();
            // Links are skipped, including links to files, so a copy holds no file from outside
            // the two folders.
            if (Info.isSymLink() || !Info.isFile())
                continue;
            if (std::any_of(Skip.begin(), Skip.end(), [&](const QString &S) { return Path.startsWith(S); }))
                continue;
            // relativeFilePath gives '/' as separator, the form NameProblem accepts on reading.
            Files.push_back({Part + u'/' + QDir(Folder).relativeFilePath(Path), ReadFileBytes(Path)});
        }
    };
    Take(User, UserPart, Skipped);
    Take(Diary, DiaryPart, {});
    // Sorted by name, so the archive does not depend on the order the folders were walked in.
    std::sort(Files.begin(), Files.end(), [](const ArchiveFile &A, const ArchiveFile &B) { return A.Name < B.Name; });
    return Files;
}

QByteArray MakeArchive(const std::vector<ArchiveFile> &Files)
{
    zip_error_t Error;
    zip_error_init(&Error);
    // An empty growable buffer that zip_close writes the finished archive into.
    zip_source_t *Buffer = zip_source_buffer_create(nullptr, 0, 0, &Error);
    if (!Buffer)
        throw std::runtime_error(zip_error_strerror(&Error));
    // Without this extra reference, zip_close would free the buffer along with the archive;
    // Release drops that reference on every way out.
    zip_source_keep(Buffer); // read back after the archive is closed
    const auto Release = qScopeGuard([Buffer] { zip_source_free(Buffer); });
    zip_t *Archive = zip_open_from_source(Buffer, ZIP_TRUNCATE, &Error);
    if (!Archive)
        throw std::runtime_error(zip_error_strerror(&Error));
    for (const ArchiveFile &File : Files) {
        // The source reads File.Bytes in place; Files must stay alive until zip_close, where the
        // data is actually read.
        zip_source_t *Data = zip_source_buffer(Archive, File.Bytes.constData(), zip_uint64_t(File.Bytes.size()), 0);
        const QByteArray Name = File.Name.toUtf8();
        // Names are stored flagged as UTF-8, matching the fromUtf8 in ReadOpenArchive.
        const zip_int64_t Index = Data ? zip_file_add(Archive, Name.constData(), Data, ZIP_FL_ENC_UTF_8) : -1;
        if (Index < 0) {
            if (Data)
                zip_source_free(Data);
            const std::string Text = zip_strerror(Archive);
            zip_discard(Archive);
            throw std::runtime_error(Text);
        }
        // Marks each entry as a plain Unix file, mode 0600, so TypeProblem accepts it on reading.
        zip_file_set_external_attributes(Archive, zip_uint64_t(Index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(S_IFREG | 0600) << 16);
    }
    if (zip_close(Archive) != 0) {
        const std::string Text = zip_strerror(Archive);
        zip_discard(Archive);
        throw std::runtime_error(Text);
    }
    // After zip_close the buffer holds the whole archive; its size sizes the result, which is read
    // back in one call.
    zip_stat_t Stat;
    if (zip_source_stat(Buffer, &Stat) != 0 || zip_source_open(Buffer) != 0)
        throw std::runtime_error("the archive made cannot be read back");
    QByteArray Bytes(qsizetype(Stat.size), Qt::Uninitialized);
    const zip_int64_t Read = zip_source_read(Buffer, Bytes.data(), zip_uint64_t(Bytes.size()));
    zip_source_close(Buffer);
    if (Read != zip_int64_t(Bytes.size()))
        throw std::runtime_error("the archive made cannot be read back");
    return Bytes;
}

std::vector<ArchiveFile> ReadArchive(const QByteArray &Bytes, const QString &FileName, const ArchiveLimits &Limits)
{
    // Checked before libzip sees the bytes, so an oversized archive is never parsed.
    if (Bytes.size() > Limits.MostArchiveBytes)
        throw ArchiveError(ArchiveError::Problem::TooLarge, FileName,
                           QStringLiteral("%1 bytes, at most %2").arg(Bytes.size()).arg(Limits.MostArchiveBytes));
    zip_error_t Error;
    zip_error_init(&Error);
    // The source reads Bytes in place without taking it over; Bytes outlives the archive, which is
    // discarded when this function returns or throws.
    zip_source_t *Source = zip_source_buffer_create(Bytes.constData(), zip_uint64_t(Bytes.size()), 0, &Error);
    if (!Source)
        throw ArchiveError(ArchiveError::Problem::Unreadable, FileName, LibraryText(&Error));
    // ZIP_CHECKCONS has libzip check that the archive's own records agree with each other, so more
    // damage is refused at opening.
    ArchiveHandle Archive(zip_open_from_source(Source, ZIP_RDONLY | ZIP_CHECKCONS, &Error));
    // When opening fails the source still belongs to the caller, hence the free here.
    if (!Archive) {
        zip_source_free(Source);
        const QString Text = LibraryText(&Error);
        zip_error_fini(&Error);
        throw ArchiveError(ArchiveError::Problem::Damaged, FileName, Text);
    }
    return ReadOpenArchive(Archive.get(), FileName, Limits);
}

std::vector<ArchiveFile> ReadArchiveFile(const QString &FileName, const ArchiveLimits &Limits)
{
    const QFileInfo Info(FileName);
    // Refuses an oversized file by its size, before it is read into memory; a path that is not a
    // plain file goes on to ReadFileBytes, which reports it.
    if (Info.exists() && Info.isFile() && Info.size() > Limits.MostArchiveBytes)
        throw ArchiveError(ArchiveError::Problem::TooLarge, FileName,
                           QStringLiteral("%1 bytes, at most %2").arg(Info.size()).arg(Limits.MostArchiveBytes));
    return ReadArchive(ReadFileBytes(FileName), FileName, Limits);
}

void PutBackFiles(const std::vector<ArchiveFile> &Files, const BackupFolders &Folders)
{
    for (const ArchiveFile &File : Files) {
        // Names are checked again because Files may come from anywhere, not only from ReadArchive.
        if (NameProblem(File.Name))
            throw FileError(FileError::Operation::Write, File.Name, QStringLiteral("Not a name of the copy"),
                            FileError::Problem::NotInCopy);
        QString Base;
        const QString Target = TargetOf(File.Name, Folders, &Base);
        // An empty folder setting gives an empty Base and is refused; the '/' keeps "/data/u2/x"
        // from passing as lying below "/data/u".
        if (Base.isEmpty() || !Target.startsWith(Base + u'/'))
            throw FileError(FileError::Operation::Write, Target, QStringLiteral("Outside the folder"),
                            FileError::Problem::OutsideFolder);
        // Nothing is written through a link below the folder: it could lead anywhere.
        for (QString Folder = QFileInfo(Target).path(); Folder.size() > Base.size(); Folder = QFileInfo(Folder).path())
            if (QFileInfo(Folder).isSymLink())
                throw FileError(FileError::Operation::Write, Folder, QStringLiteral("Is a link"),
                                FileError::Problem::IsLink);
        // Made only after every folder between Base and the target was found not to be a link.
        MakeFolder(QFileInfo(Target).path());
        // A link at the target is removed, so the write below replaces it instead of writing
        // through to wherever it points.
        if (QFileInfo(Target).isSymLink() && !QFile::remove(Target))
            throw FileError(FileError::Operation::Write, Target, QStringLiteral("A link stands in its place"),
                            FileError::Problem::LinkInPlace);
        WriteFileAtomically(Target, File.Bytes);
    }
}

} // namespace Fodrina
