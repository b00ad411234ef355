#include "storage/storage_locations.h"

#include "storage/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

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

} // namespace

QString UserHomeFolder()
{
    QString Home = qEnvironmentVariable("HOME");
    if (!Home.isEmpty())
        return WithSlash(Home);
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

    QDir().mkpath(L.UserDataFolder);
    if (!QFileInfo(L.UserDataFolder).isDir())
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
