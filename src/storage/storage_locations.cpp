// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/storage_locations.h"

#include "storage/text_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Fodrina {

namespace {

QString WithSlash(QString Folder)
{
    if (!Folder.endsWith(u'/'))
        Folder += u'/';
    return Folder;
}

QString WithoutSlash(QString Folder)
{
    while (Folder.endsWith(u'/') && Folder.size() > 1)
        Folder.chop(1);
    return Folder;
}

void CopyIfMissing(const QString &Shipped, const QString &UserCopy)
{
    if (QFileInfo::exists(UserCopy))
        return;
    try {
        WriteFileAtomically(UserCopy, ReadFileBytes(Shipped));
    } catch (const FileError &) {
        // Reported when that language's table is loaded.
    }
}

bool WritableByOthers(const QString &Folder)
{
    struct stat Status = {};
    return ::stat(QFile::encodeName(Folder).constData(), &Status) == 0 && (Status.st_mode & S_IWOTH) != 0;
}

// Whether Path, in the folder Parent, is safe to write through: missing, or neither a link nor a
// thing in a folder everyone may write to, or else the current user's. A planted link would make
// the atomic write replace whatever file it points to.
bool SafeToWriteThrough(const QString &Parent, const QString &Path)
{
    struct stat Status = {};
    if (::lstat(QFile::encodeName(Path).constData(), &Status) != 0)
        return errno == ENOENT;
    if (S_ISLNK(Status.st_mode) || WritableByOthers(Parent))
        return Status.st_uid == ::geteuid();
    return true;
}

// Every folder from below Root down to Folder, and each of Files in Folder, safe to write through.
bool SafeBelow(const QString &Root, const QString &Folder, const QStringList &Files)
{
    QString Parent = WithoutSlash(Root);
    const QStringList Parts =
        QStringView(Folder).sliced(WithSlash(Root).size()).toString().split(u'/', Qt::SkipEmptyParts);
    for (const QString &Part : Parts) {
        const QString Path = WithSlash(Parent) + Part;
        if (!SafeToWriteThrough(Parent, Path))
            return false;
        Parent = Path;
    }
    for (const QString &File : Files) {
        if (!SafeToWriteThrough(Parent, WithSlash(Parent) + File))
            return false;
    }
    return true;
}

const QString BrevaneFodrina = QStringLiteral("Brevane/Fodrina/");
const QString MovedNotePrefix = QStringLiteral("MOVED-TO-");

// The folder everything below is trusted from, and the per-user folder below it: an XDG_DATA_HOME
// the user set is trusted as HOME is.
struct FolderPlace
{
    QString Root, Folder;
};

QString AbsoluteXdgDataHome(const QString &XdgDataHome)
{
    return XdgDataHome.startsWith(u'/') ? WithSlash(XdgDataHome) : QString();
}

FolderPlace UserDataPlace(const QString &HomeFolder)
{
#ifdef Q_OS_MACOS
    return {HomeFolder, UserDataFolderFor(HomeFolder)};
#else
    const QString Xdg = AbsoluteXdgDataHome(qEnvironmentVariable("XDG_DATA_HOME"));
    if (!Xdg.isEmpty())
        return {Xdg, Xdg + BrevaneFodrina};
    return {HomeFolder, UserDataFolderFor(HomeFolder, {})};
#endif
}

bool Exists(const QString &Path)
{
    struct stat Status = {};
    return ::lstat(QFile::encodeName(Path).constData(), &Status) == 0;
}

// A one-line note in From that says where the files went; its name says it too.
void LeaveNote(const QString &From, const QString &To)
{
    QDir().mkpath(From);
    const QString Where = WithoutSlash(To);
    QString Name = Where.mid(1);
    Name.replace(u'/', u'-');
    const QByteArray Line = "Fodrina's files were moved to " + QFile::encodeName(WithSlash(To)) + " on " +
                            QDate::currentDate().toString(Qt::ISODate).toLatin1() + ".\n";
    try {
        WriteFileAtomically(WithSlash(From) + MovedNotePrefix + Name.left(200) + QStringLiteral(".txt"), Line);
    } catch (const FileError &) {
        // The move itself is done; the note is a courtesy.
    }
}

bool HoldsMovedNote(const QString &Folder)
{
    return !QDir(Folder).entryList({MovedNotePrefix + u'*'}, QDir::Files | QDir::Hidden).isEmpty();
}

// Copies From's tree into the empty folder To, reading every copy back. Links are made again as
// links; anything that is not a file, a folder or a link stops the copy.
std::optional<FileError> CopyTree(const QString &From, const QString &To)
{
    using Op = FileError::Operation;
    QDirIterator It(From, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString Source = It.next();
        const QFileInfo Info(Source);
        const QString Target = WithSlash(To) + QDir(From).relativeFilePath(Source);
        if (Info.isSymLink()) {
            if (!QFile::link(Info.symLinkTarget(), Target))
                return FileError(Op::Write, Source, QStringLiteral("the link could not be made again"),
                                 FileError::Problem::LinkNotMade);
        } else if (Info.isDir()) {
            try {
                MakeFolder(Target);
            } catch (const FileError &Error) {
                return Error;
            }
            QFile::setPermissions(Target, Info.permissions());
        } else if (Info.isFile()) {
            QByteArray Bytes;
            try {
                Bytes = ReadFileBytes(Source);
            } catch (const FileError &Error) {
                return Error;
            }
            QFile Copy(Target);
            errno = 0;
            if (!Copy.open(QIODevice::WriteOnly) || Copy.write(Bytes) != Bytes.size() || !Copy.flush())
                return FileError::OfDevice(Op::Write, Target, Copy, errno);
            Copy.close();
            QFile::setPermissions(Target, Info.permissions());
            QFile Check(Target);
            if (!Check.open(QIODevice::ReadOnly) || Check.readAll() != Bytes)
                return FileError(Op::Write, Target, QStringLiteral("the copy differs from the original"),
                                 FileError::Problem::CopyDiffers);
        } else {
            return FileError(Op::Read, Source, QStringLiteral("not a regular file"),
                             FileError::Problem::NotRegularFile);
        }
    }
    return std::nullopt;
}

// Path with every link and "." or ".." of its existing part resolved; the part that does not exist
// yet is appended as it is written.
QString ResolvedPath(const QString &Path)
{
    QString Existing = QDir::cleanPath(Path);
    QString Rest;
    while (!Exists(Existing) && Existing != QStringLiteral("/") && !Existing.isEmpty()) {
        const qsizetype Slash = Existing.lastIndexOf(u'/');
        if (Slash < 0)
            break; // a relative name: compared as written
        Rest = Existing.sliced(Slash) + Rest;
        Existing = Slash > 0 ? Existing.first(Slash) : QStringLiteral("/");
    }
    const QString Canonical = QFileInfo(Existing).canonicalFilePath();
    return QDir::cleanPath((Canonical.isEmpty() ? Existing : Canonical) + Rest);
}

bool SameOrBelow(const QString &Inner, const QString &Outer)
{
    return Inner == Outer || Inner.startsWith(WithSlash(Outer));
}

// The staging folder a move makes beside Target: "<Target>.moving-" and six letters or digits.
const QString StagingInfix = QStringLiteral(".moving-");

bool IsStagingName(const QString &Name, const QString &TargetName)
{
    const QString Prefix = TargetName + StagingInfix;
    if (Name.size() != Prefix.size() + 6 || !Name.startsWith(Prefix))
        return false;
    for (const QChar C : QStringView(Name).sliced(Prefix.size()))
        if (!(C >= u'a' && C <= u'z') && !(C >= u'A' && C <= u'Z') && !(C >= u'0' && C <= u'9'))
            return false;
    return true;
}

// The staging folders beside Target: real folders of the current user by exactly that name (a
// link by that name is none).
QStringList StagingFolders(const QString &Target)
{
    const QFileInfo TargetInfo(WithoutSlash(Target));
    const QString Parent = TargetInfo.path();
    QStringList Found;
    const QStringList Names =
        QDir(Parent).entryList({TargetInfo.fileName() + StagingInfix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::System);
    for (const QString &Name : Names) {
        const QString Path = WithSlash(Parent) + Name;
        struct stat Status = {};
        if (IsStagingName(Name, TargetInfo.fileName()) && ::lstat(QFile::encodeName(Path).constData(), &Status) == 0 &&
            S_ISDIR(Status.st_mode) && Status.st_uid == ::geteuid())
            Found.append(Path);
    }
    return Found;
}

// Removes the staging folders an earlier run left beside Target when it ended in the middle of a
// copy (killed, or the machine went down): each as large as the whole folder. A link inside is
// removed as a link, never followed.
void RemoveLeftStaging(const QString &Target)
{
    for (const QString &Path : StagingFolders(Target))
        QDir(Path).removeRecursively(); // what cannot be removed is tried again at the next start
}

} // namespace

QString UserDataFolderFor(const QString &HomeFolder)
{
    return UserDataPlace(HomeFolder).Folder;
}

QString UserDataFolderFor(const QString &HomeFolder, const QString &XdgDataHome)
{
#ifdef Q_OS_MACOS
    Q_UNUSED(XdgDataHome);
    return WithSlash(HomeFolder) + QStringLiteral("Library/Application Support/") + BrevaneFodrina;
#else
    const QString Xdg = AbsoluteXdgDataHome(XdgDataHome);
    return (Xdg.isEmpty() ? WithSlash(HomeFolder) + QStringLiteral(".local/share/") : Xdg) + BrevaneFodrina;
#endif
}

QString LegacyUserDataFolderFor(const QString &HomeFolder)
{
    return WithSlash(HomeFolder) + QStringLiteral("Library/Application Support/") + BrevaneFodrina;
}

FolderMove MoveUserFolder(const QString &From, const QString &To, bool AllowRename)
{
    FolderMove Move;
    Move.From = WithSlash(From);
    Move.To = WithSlash(To);
    const QString Source = WithoutSlash(From);
    const QString Target = WithoutSlash(To);
    auto Fail = [&Move](const FileError &Error) {
        Move.Result = FolderMove::Outcome::Failed;
        Move.Reason = Error.FileName + QStringLiteral(": ") + Error.Reason;
        Move.Failure = Error;
        return Move;
    };
    using Op = FileError::Operation;
    if (Exists(Target))
        return Fail(FileError::OfSystem(Op::Write, Target, EEXIST));
    // A folder cannot hold its own copy: the copy would copy itself until the path is too long.
    if (SameOrBelow(ResolvedPath(Target), ResolvedPath(Source)))
        return Fail(FileError(Op::Write, Target, QStringLiteral("lies inside the folder to be moved"),
                              FileError::Problem::InsideMovedFolder));
    const QString Parent = QFileInfo(Target).path();
    try {
        MakeFolder(Parent);
    } catch (const FileError &Error) {
        return Fail(Error);
    }

    // A rename fails across file systems (EXDEV) and wherever the system will not move a folder.
    const bool Renamed =
        AllowRename && ::rename(QFile::encodeName(Source).constData(), QFile::encodeName(Target).constData()) == 0;
    if (!Renamed) {
        // Copied into a staging folder first, so that To never exists half-filled.
        errno = 0;
        QTemporaryDir Staging(Target + StagingInfix + QStringLiteral("XXXXXX"));
        if (!Staging.isValid()) {
            FileError Error(Op::Write, Parent, Staging.errorString(), FileError::Problem::FolderNotMade);
            Error.ErrorNumber = errno;
            return Fail(Error);
        }
        if (const std::optional<FileError> Problem = CopyTree(Source, Staging.path()))
            return Fail(*Problem);
        QFile::setPermissions(Staging.path(), QFileInfo(Source).permissions());
        if (::rename(QFile::encodeName(Staging.path()).constData(), QFile::encodeName(Target).constData()) != 0)
            return Fail(FileError::OfSystem(Op::Write, Target, errno));
        Staging.setAutoRemove(false);
        // Everything is in the new place now; what cannot be removed of the old one stays there.
        QDir(Source).removeRecursively();
    }
    LeaveNote(Source, Target);
    Move.Result = FolderMove::Outcome::Moved;
    return Move;
}

QString UserDatabaseHomeFolder()
{
    long Size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (Size <= 0)
        Size = 16384;
    std::vector<char> Buffer(size_t(Size), '\0');
    struct passwd Entry = {};
    struct passwd *Found = nullptr;
    int Error = 0;
    while ((Error = ::getpwuid_r(::getuid(), &Entry, Buffer.data(), Buffer.size(), &Found)) == ERANGE &&
           Buffer.size() < 1024 * 1024)
        Buffer.resize(Buffer.size() * 2);
    if (Error != 0 || !Found || !Found->pw_dir)
        return {};
    return QFile::decodeName(Found->pw_dir);
}

QString UserHomeFolder()
{
    const QString Home = qEnvironmentVariable("HOME");
    if (!Home.isEmpty())
        return WithSlash(Home);
    return UserHomeFolder(UserDatabaseHomeFolder());
}

QString UserHomeFolder(const QString &DatabaseHome)
{
    const QString Home = qEnvironmentVariable("HOME");
    if (!Home.isEmpty())
        return WithSlash(Home);
    // A session started without HOME still has a home folder in the user database. The shared
    // temporary folder is the last resort.
    if (!DatabaseHome.isEmpty())
        return WithSlash(DatabaseHome);
    for (const char *Name : {"TEMP", "TMP", "TMPDIR"}) {
        const QString Temp = qEnvironmentVariable(Name);
        if (!Temp.isEmpty())
            return WithSlash(Temp);
    }
    return QStringLiteral("/tmp/");
}

QString ContentsFolderOf(const QString &ExecutablePath)
{
    const qsizetype NameStart = ExecutablePath.lastIndexOf(u'/');
    if (NameStart < 0)
        return {};
    if (NameStart == 0)
        return QStringLiteral("/"); // the program lies in the root folder, which is its own parent
    const QString ProgramFolder = ExecutablePath.first(NameStart); // without the trailing "/"
    const qsizetype Parent = ProgramFolder.lastIndexOf(u'/');
    return Parent < 0 ? QString() : ProgramFolder.first(Parent + 1);
}

StorageLocations PrepareStorage(const QString &HomeFolder, const QString &ExecutablePath)
{
    StorageLocations L;
    FolderPlace Place = UserDataPlace(HomeFolder);
    const QString Legacy = LegacyUserDataFolderFor(HomeFolder);
    const auto MoveWanted = [&] {
        return Legacy != Place.Folder && !Exists(WithoutSlash(Place.Folder)) && QFileInfo(Legacy).isDir() &&
               !HoldsMovedNote(Legacy) && SafeBelow(HomeFolder, Legacy, {});
    };
    // One start at a time moves the folder or clears what a move left staged: a second start waits
    // here for the first one's move to end (and then finds the folder in its new place). The lock
    // of a start that was killed is taken over.
    const QString StagingParent = QFileInfo(WithoutSlash(Place.Folder)).path();
    QLockFile MoveLock(WithSlash(StagingParent) + QStringLiteral("Fodrina.moving.lock"));
    MoveLock.setStaleLockTime(0);
    if (SafeBelow(Place.Root, Place.Folder, {})) {
        const bool Wanted = MoveWanted();
        if (Wanted && !SameOrBelow(ResolvedPath(Place.Folder), ResolvedPath(Legacy)))
            QDir().mkpath(StagingParent);
        // Without a move to make, a start that finds nothing staged writes nothing here.
        if ((Wanted || !StagingFolders(Place.Folder).isEmpty()) && QFileInfo(StagingParent).isDir() &&
            SafeBelow(Place.Root, StagingParent, {}) && (Wanted ? MoveLock.lock() : MoveLock.tryLock(0)))
            RemoveLeftStaging(Place.Folder);
    }
    if (MoveWanted()) {
        if (SafeBelow(Place.Root, Place.Folder, {})) {
            L.Move = MoveUserFolder(Legacy, Place.Folder);
        } else {
            const FileError Taken(
                FileError::Operation::Write, Place.Folder,
                QStringLiteral("cannot be made here (a file, or a link or folder of another user, is in the way)"),
                FileError::Problem::PlaceTaken);
            L.Move = {FolderMove::Outcome::Failed, Legacy, Place.Folder,
                      Place.Folder + QStringLiteral(": ") + Taken.Reason, Taken};
        }
        if (L.Move.Result == FolderMove::Outcome::Failed)
            Place = {HomeFolder, Legacy};
    }
    L.UserDataFolder = Place.Folder;
    const QString Contents = ContentsFolderOf(ExecutablePath);
    L.EnglishBundleProductTableFileName = Contents + QStringLiteral("Resources/Fodrina_en.txt");
    L.RussianBundleProductTableFileName = Contents + QStringLiteral("Resources/Fodrina_ru.txt");
    L.LithuanianBundleProductTableFileName = Contents + QStringLiteral("Resources/Fodrina_lt.txt");

    const QStringList Files{QStringLiteral("Fodrina.ini"), QStringLiteral("Fodrina_en.txt"),
                            QStringLiteral("Fodrina_ru.txt"), QStringLiteral("Fodrina_lt.txt")};
    // Checked before making the folders (mkpath would follow a planted link) and again after.
    if (!SafeBelow(Place.Root, L.UserDataFolder, {}))
        return L;
    QDir().mkpath(L.UserDataFolder);
    if (!QFileInfo(L.UserDataFolder).isDir() || !SafeBelow(Place.Root, L.UserDataFolder, Files))
        return L;

    L.IniFileName = L.UserDataFolder + QStringLiteral("Fodrina.ini");
    L.EnglishProductTableFileName = L.UserDataFolder + QStringLiteral("Fodrina_en.txt");
    L.RussianProductTableFileName = L.UserDataFolder + QStringLiteral("Fodrina_ru.txt");
    L.LithuanianProductTableFileName = L.UserDataFolder + QStringLiteral("Fodrina_lt.txt");

    CopyIfMissing(L.EnglishBundleProductTableFileName, L.EnglishProductTableFileName);
    CopyIfMissing(L.RussianBundleProductTableFileName, L.RussianProductTableFileName);
    CopyIfMissing(L.LithuanianBundleProductTableFileName, L.LithuanianProductTableFileName);
    return L;
}

} // namespace Fodrina
