// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/storage_locations.h"

#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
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

// Every folder from below Home down to Folder, and each of Files in Folder, safe to write through.
bool SafeBelow(const QString &Home, const QString &Folder, const QStringList &Files)
{
    QString Parent = Home;
    while (Parent.endsWith(u'/') && Parent.size() > 1)
        Parent.chop(1);
    const QStringList Parts =
        QStringView(Folder).sliced(WithSlash(Home).size()).toString().split(u'/', Qt::SkipEmptyParts);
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

} // namespace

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
    L.UserDataFolder = WithSlash(HomeFolder) + QStringLiteral("Library/Application Support/Brevane/Fodrina/");
    const QString Contents = ContentsFolderOf(ExecutablePath);
    L.EnglishBundleProductTableFileName = Contents + QStringLiteral("Resources/Fodrina_en.txt");
    L.RussianBundleProductTableFileName = Contents + QStringLiteral("Resources/Fodrina_ru.txt");
    L.LithuanianBundleProductTableFileName = Contents + QStringLiteral("Resources/Fodrina_lt.txt");

    const QStringList Files{QStringLiteral("Fodrina.ini"), QStringLiteral("Fodrina_en.txt"),
                            QStringLiteral("Fodrina_ru.txt"), QStringLiteral("Fodrina_lt.txt")};
    // Checked before making the folders (mkpath would follow a planted link) and again after.
    if (!SafeBelow(HomeFolder, L.UserDataFolder, {}))
        return L;
    QDir().mkpath(L.UserDataFolder);
    if (!QFileInfo(L.UserDataFolder).isDir() || !SafeBelow(HomeFolder, L.UserDataFolder, Files))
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
