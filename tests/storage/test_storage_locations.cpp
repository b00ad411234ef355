// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/storage_locations.h"

#include "storage_test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Fodrina;
using namespace StorageTest;

namespace {

// Sets (or, for a null value, unsets) an environment variable and puts the old state back.
class EnvironmentVariable
{
public:
    // Reads the old state before changing anything. qgetenv gives an empty array both for an unset
    // variable and for one set to empty, so WasSet is what tells those two cases apart. A null
    // Value unsets the variable, while a non-null empty one sets it to empty.
    EnvironmentVariable(const char *Name, const QByteArray &Value)
        : Name(Name), WasSet(qEnvironmentVariableIsSet(Name)), Old(qgetenv(Name))
    {
        if (Value.isNull())
            qunsetenv(Name);
        else
            qputenv(Name, Value);
    }
    // Guards declared in one scope are destroyed in reverse order. Each one therefore puts back
    // exactly the state it found, even when several guards touch the same variable.
    ~EnvironmentVariable()
    {
        if (WasSet)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }
    // A copy would restore the variable a second time, possibly after a later guard had already
    // changed it, so copying and assigning are both forbidden.
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard. Every use in this file passes
    // a string literal.
    const char *Name;
    bool WasSet;
    QByteArray Old;
};

// Relative to the home folder and ending in a slash, so file names can be appended directly. The
// tests build the full path as Home + "/" + this.
const QString UserFolderPart = QStringLiteral(".local/share/Brevane/Fodrina/");
// The older version's place under the same home folder. The tests expect it to be used when a move
// fails or is refused.
const QString LegacyFolderPart = QStringLiteral("Library/Application Support/Brevane/Fodrina/");

// Shipped tables with content that a text copy would change: a mark, CR LF, no final line end.
const QByteArray EnglishTable("apple;52;0.3;0.2;14;\r\nMilk;64;3.2;3.6;4.8;\r\n");
const QByteArray RussianTable("\xEF\xBB\xBF\xD0\xAF\xD0\xB1\xD0\xBB\xD0\xBE\xD0\xBA\xD0\xBE;47;0.4;0.4;9.8;\n");
// Uses LF only and has no final line end, so any copy that normalises line ends would change its
// bytes.
const QByteArray LithuanianTable("Obuolys;52;0.3;0.2;14;\nPienas;64;3.2;3.6;4.8;");

// <Root>/bundle/bin/fodrina (only the path) and, when WithTables, <Root>/bundle/Resources/Fodrina_*.txt.
QString MakeBundle(const QString &Root, bool WithTables)
{
    // Ends in a slash, so the folder names after it need no separator.
    const QString Bundle = Root + QStringLiteral("/bundle/");
    QDir().mkpath(Bundle + QStringLiteral("bin"));
    if (WithTables) {
        QDir().mkpath(Bundle + QStringLiteral("Resources"));
        WriteBytes(Bundle + QStringLiteral("Resources/Fodrina_en.txt"), EnglishTable);
        WriteBytes(Bundle + QStringLiteral("Resources/Fodrina_ru.txt"), RussianTable);
        WriteBytes(Bundle + QStringLiteral("Resources/Fodrina_lt.txt"), LithuanianTable);
    }
    // The executable itself is never created, only its path. Two levels up from it is
    // <Root>/bundle/, whose Resources folder holds the tables.
    return Bundle + QStringLiteral("bin/fodrina");
}

// Start-up as the program does it: the home folder from HOME.
StorageLocations StartWithHome(const QString &Home, const QString &Executable)
{
    // Both guards stay alive until PrepareStorage has built the result, then restore the
    // environment on return. XDG_DATA_HOME is unset so that the default .local/share place is
    // used.
    const EnvironmentVariable HomeVariable("HOME", Home.toLocal8Bit());
    const EnvironmentVariable XdgVariable("XDG_DATA_HOME", QByteArray());
    // UserHomeFolder is called with no argument, as the program does, so it reads the HOME value
    // just set.
    return PrepareStorage(UserHomeFolder(), Executable);
}

// An older version's folder with a user's own table, settings, a hidden file and a folder of days.
QStringList MakeLegacyFolder(const QString &Folder)
{
    // mkpath also creates Folder itself and all of its parents, so the files below can be written
    // straight away.
    QDir().mkpath(Folder + QStringLiteral("Diary"));
    WriteBytes(Folder + QStringLiteral("Fodrina_en.txt"), QByteArray("My own soup;55;3;2;6;1 bowl;300;\n"));
    WriteBytes(Folder + QStringLiteral("Fodrina.ini"), QByteArray("\xEF\xBB\xBF[Calories]\r\nlanguage=3\r\n"));
    // The two adjacent literals stop "\x01" from taking the following 'b' as another hex digit.
    // The explicit length 8 (2 + 6 bytes) is needed because the data starts with a NUL, which
    // would end a C string count at zero.
    WriteBytes(Folder + QStringLiteral(".hidden"), QByteArray("\x00\x01"
                                                              "binary",
                                                              8));
    WriteBytes(Folder + QStringLiteral("Diary/2026-12-16.ca"), QByteArray("Soup;300 g;55;300;165;"));
    // The snapshot is taken after everything has been written, so later comparisons cover every
    // entry made here.
    return Snapshot(Folder);
}

QStringList FilesIn(const QString &Folder)
{
    // Hidden includes ".hidden", NoDotAndDotDot drops "." and "..", and the result is sorted by
    // name so it can be compared with sorted literal lists. A folder that does not exist gives an
    // empty list.
    return QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// QtTest runs the private slots in declaration order. Each _data slot supplies the rows for the
// slot of the same name without that suffix.
class TestStorageLocations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userHomeFolder_fallsBackToTemporaryFolder_data();
    void userHomeFolder_fallsBackToTemporaryFolder();
    void userHomeFolder_withoutHome_takesUserDatabase();
    void contentsFolderOf_isTwoLevelsUpFromExecutable_data();
    void contentsFolderOf_isTwoLevelsUpFromExecutable();

    void freshHome_makesUserFolderAndCopiesAllTablesByteForByte();
    void deletedRussianTable_isRestoredFromBundle();
    void existingUserCopy_isNeverOverwritten();
    void bundleWithoutTables_goesOnWithoutFiles();
    void homeIsRegularFile_leavesUserFileNamesEmpty();
    void plantedByAnotherUser_isNeverWrittenThrough_data();
    void plantedByAnotherUser_isNeverWrittenThrough();

    void userDataFolder_followsXdgDataHome_data();
    void userDataFolder_followsXdgDataHome();
    void olderFolder_isMovedWithEveryByte_data();
    void olderFolder_isMovedWithEveryByte();
    void bothFolders_newIsUsedAndOlderLeftAlone();
    void failedMove_keepsOlderFolderWholeAndInUse();
    void moveFailingHalfWay_leavesNoTrace();
    void newPlaceInsideOlderFolder_isRefusedInOneLine_data();
    void newPlaceInsideOlderFolder_isRefusedInOneLine();
    void leftStaging_isRemovedAtNextStart_data();
    void leftStaging_isRemovedAtNextStart();
    void stagingOfAMoveUnderWay_isLeftAlone();
};

void TestStorageLocations::userHomeFolder_fallsBackToTemporaryFolder_data()
{
    // A null value leaves the variable unset, an empty one sets it empty.
    QTest::addColumn<QByteArray>("Home");
    // Each environment column uses the same null/empty convention that EnvironmentVariable
    // applies.
    QTest::addColumn<QByteArray>("Temp");
    QTest::addColumn<QByteArray>("Tmp");
    QTest::addColumn<QByteArray>("TmpDir");
    QTest::addColumn<QString>("DatabaseHome"); // the user database's home folder, empty for none
    QTest::addColumn<QString>("Folder");

    // Unset is default-constructed and so null. Empty is non-null with size zero.
    // EnvironmentVariable tells them apart through isNull.
    const QByteArray Unset;
    const QByteArray Empty("");
    // A set HOME wins even when TEMP is set, and a missing trailing slash is added.
    QTest::newRow("HOME gets a slash") << QByteArray("/home/ann") << QByteArray("/t1") << Unset << Unset << QString()
                                       << QStringLiteral("/home/ann/");
    QTest::newRow("HOME with slash") << QByteArray("/home/ann/") << Unset << Unset << Unset << QString()
                                     << QStringLiteral("/home/ann/");
    // With no HOME and no user database home, the order is TEMP, then TMP, then TMPDIR, then
    // /tmp/.
    QTest::newRow("HOME unset: TEMP first")
        << Unset << QByteArray("/t1") << QByteArray("/t2") << QByteArray("/t3") << QString() << QStringLiteral("/t1/");
    QTest::newRow("HOME empty: TEMP first")
        << Empty << QByteArray("/t1") << QByteArray("/t2") << QByteArray("/t3") << QString() << QStringLiteral("/t1/");
    // An empty TEMP is skipped like an unset one. TMP already ends in a slash, and the slash is
    // not doubled.
    QTest::newRow("TEMP empty: TMP") << Empty << Empty << QByteArray("/t2/") << QByteArray("/t3") << QString()
                                     << QStringLiteral("/t2/");
    QTest::newRow("only TMPDIR") << Unset << Unset << Unset << QByteArray("/t3") << QString() << QStringLiteral("/t3/");
    QTest::newRow("none set: /tmp/") << Unset << Unset << Unset << Unset << QString() << QStringLiteral("/tmp/");
    QTest::newRow("all empty: /tmp/") << Empty << Empty << Empty << Empty << QString() << QStringLiteral("/tmp/");
    // HOME is set through the local 8-bit encoding, and the expected folder is the decoded text
    // with a slash added.
    QTest::newRow("non-ASCII HOME") << QString::fromUtf8("/home/Jūratė").toLocal8Bit() << Unset << Unset << Unset
                                    << QString() << QString::fromUtf8("/home/Jūratė/");
    // Without HOME the user database knows the home folder; the temporary folder comes last.
    QTest::newRow("HOME unset: user database")
        << Unset << QByteArray("/t1") << Unset << Unset << QStringLiteral("/home/ona") << QStringLiteral("/home/ona/");
    // An empty HOME also falls through to the database home. That value already ends in a slash
    // and stays "/home/ona/".
    QTest::newRow("HOME empty: user database")
        << Empty << QByteArray("/t1") << Unset << Unset << QStringLiteral("/home/ona/") << QStringLiteral("/home/ona/");
    // HOME takes precedence over the user database home.
    QTest::newRow("HOME before user database") << QByteArray("/home/ann") << Unset << Unset << Unset
                                               << QStringLiteral("/home/ona") << QStringLiteral("/home/ann/");
}

void TestStorageLocations::userHomeFolder_fallsBackToTemporaryFolder()
{
    QFETCH(QByteArray, Home);
    QFETCH(QByteArray, Temp);
    QFETCH(QByteArray, Tmp);
    QFETCH(QByteArray, TmpDir);
    QFETCH(QString, DatabaseHome);
    QFETCH(QString, Folder);

    // The inner block destroys the four guards before the comparison, so the environment is
    // restored whatever the outcome of QCOMPARE.
    QString Found;
    {
        const EnvironmentVariable HomeVariable("HOME", Home);
        const EnvironmentVariable TempVariable("TEMP", Temp);
        const EnvironmentVariable TmpVariable("TMP", Tmp);
        const EnvironmentVariable TmpDirVariable("TMPDIR", TmpDir);
        // The database home is passed in explicitly, so these rows never depend on the real user
        // database of the machine.
        Found = UserHomeFolder(DatabaseHome);
    }
    QCOMPARE(Found, Folder);
}

void TestStorageLocations::userHomeFolder_withoutHome_takesUserDatabase()
{
    // Reads the real user database. It may give no entry or an empty home, and the test is skipped
    // in that case.
    const struct passwd *Entry = ::getpwuid(::getuid());
    if (!Entry || !Entry->pw_dir || !*Entry->pw_dir)
        QSKIP("the current user has no home folder in the user database");
    QString Expected = QFile::decodeName(Entry->pw_dir);
    if (!Expected.endsWith(u'/'))
        Expected += u'/';
    // UserDatabaseHomeFolder returns pw_dir exactly as stored, with no slash added. UserHomeFolder
    // below adds one.
    QCOMPARE(UserDatabaseHomeFolder(), QFile::decodeName(Entry->pw_dir));
    // HOME stays unset until the function returns, including an early return from a failed
    // QCOMPARE.
    const EnvironmentVariable HomeVariable("HOME", QByteArray());
    QCOMPARE(UserHomeFolder(), Expected);
}

void TestStorageLocations::contentsFolderOf_isTwoLevelsUpFromExecutable_data()
{
    QTest::addColumn<QString>("Executable");
    QTest::addColumn<QString>("Contents");

    // Dropping the file name and then its folder: "/a/b/bin/fodrina" gives "/a/b/".
    QTest::newRow("installed") << QStringLiteral("/a/b/bin/fodrina") << QStringLiteral("/a/b/");
    QTest::newRow("macOS bundle") << QStringLiteral("/Applications/Fodrina.app/Contents/MacOS/Fodrina")
                                  << QStringLiteral("/Applications/Fodrina.app/Contents/");
    QTest::newRow("dots in folder names")
        << QString::fromUtf8("/opt/fo.dr/Jūra 2.0/bin/fodrina") << QString::fromUtf8("/opt/fo.dr/Jūra 2.0/");
    // "/bin/fodrina" gives "/", and "/fodrina" also gives "/" because the root is its own parent.
    QTest::newRow("program in a top folder") << QStringLiteral("/bin/fodrina") << QStringLiteral("/");
    // The root folder is its own parent.
    QTest::newRow("program in the root folder") << QStringLiteral("/fodrina") << QStringLiteral("/");
    // "bin/fodrina" has no second folder to climb to, so the result is empty rather than a made-up
    // parent.
    QTest::newRow("relative, one folder") << QStringLiteral("bin/fodrina") << QString();
    // A relative path with two folders keeps its relative form: "bundle/bin/fodrina" gives
    // "bundle/".
    QTest::newRow("relative, two folders") << QStringLiteral("bundle/bin/fodrina") << QStringLiteral("bundle/");
    QTest::newRow("no slash") << QStringLiteral("fodrina") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestStorageLocations::contentsFolderOf_isTwoLevelsUpFromExecutable()
{
    QFETCH(QString, Executable);
    QFETCH(QString, Contents);

    QCOMPARE(ContentsFolderOf(Executable), Contents);
}

void TestStorageLocations::freshHome_makesUserFolderAndCopiesAllTablesByteForByte()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home")); // no trailing slash: one gets added
    QVERIFY(QDir().mkpath(Home));

    const StorageLocations L = StartWithHome(Home, Executable);

    // Home has no trailing slash, so this expected path holds exactly one slash between the home
    // and UserFolderPart, which shows that one was added.
    const QString Folder = Home + QStringLiteral("/") + UserFolderPart;
    const QString Resources = Dir.filePath(QStringLiteral("bundle/Resources/"));
    QCOMPARE(L.UserDataFolder, Folder);
    QVERIFY(QFileInfo(Folder).isDir());
    QCOMPARE(L.EnglishBundleProductTableFileName, Resources + QStringLiteral("Fodrina_en.txt"));
    QCOMPARE(L.RussianBundleProductTableFileName, Resources + QStringLiteral("Fodrina_ru.txt"));
    QCOMPARE(L.LithuanianBundleProductTableFileName, Resources + QStringLiteral("Fodrina_lt.txt"));
    QCOMPARE(L.IniFileName, Folder + QStringLiteral("Fodrina.ini"));
    QCOMPARE(L.EnglishProductTableFileName, Folder + QStringLiteral("Fodrina_en.txt"));
    QCOMPARE(L.RussianProductTableFileName, Folder + QStringLiteral("Fodrina_ru.txt"));
    QCOMPARE(L.LithuanianProductTableFileName, Folder + QStringLiteral("Fodrina_lt.txt"));

    // Comparing bytes shows the copies are exact: the first three comparisons check the CR LF
    // endings, the leading mark and the missing final line end.
    QCOMPARE(ReadBytes(L.EnglishProductTableFileName), EnglishTable);
    QCOMPARE(ReadBytes(L.RussianProductTableFileName), RussianTable);
    QCOMPARE(ReadBytes(L.LithuanianProductTableFileName), LithuanianTable);
    // No settings file yet, and nothing else either.
    QCOMPARE(FilesIn(Folder), (QStringList{QStringLiteral("Fodrina_en.txt"), QStringLiteral("Fodrina_lt.txt"),
                                           QStringLiteral("Fodrina_ru.txt")}));
}

void TestStorageLocations::deletedRussianTable_isRestoredFromBundle()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home/"));
    QVERIFY(QDir().mkpath(Home));
    const StorageLocations First = StartWithHome(Home, Executable);
    // Edited differs from EnglishTable, so if the second start overwrote the English copy, the
    // comparison below would fail.
    const QByteArray Edited("apple;52;0.3;0.2;14;\nBanana;89;1.1;0.3;23;\nMilk;64;3.2;3.6;4.8;\n");
    QVERIFY(WriteBytes(First.EnglishProductTableFileName, Edited));
    QVERIFY(QFile::remove(First.RussianProductTableFileName));

    // Same home and bundle: the second start sees the English copy present and the Russian one
    // gone.
    const StorageLocations Second = StartWithHome(Home, Executable);

    // The name is the same on both starts, so the restored file sits where the user's copy was.
    QCOMPARE(Second.RussianProductTableFileName, First.RussianProductTableFileName);
    QCOMPARE(ReadBytes(Second.RussianProductTableFileName), RussianTable);
    QCOMPARE(ReadBytes(Second.EnglishProductTableFileName), Edited);
    QCOMPARE(ReadBytes(Second.LithuanianProductTableFileName), LithuanianTable);
}

void TestStorageLocations::existingUserCopy_isNeverOverwritten()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    // The folder and copies exist before the first start, so the program never makes them itself.
    const QString Folder = Home + QStringLiteral("/") + UserFolderPart;
    QVERIFY(QDir().mkpath(Folder));
    // Smaller than the shipped tables, empty, and a link to a file of the user's own.
    const QByteArray Mine("mine;1;2;3;4;\n");
    QVERIFY(WriteBytes(Folder + QStringLiteral("Fodrina_en.txt"), Mine));
    // An empty file still counts as the user's copy and is not replaced, even though it is smaller
    // than the shipped table.
    QVERIFY(WriteBytes(Folder + QStringLiteral("Fodrina_ru.txt"), QByteArray("")));
    QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("my_lt.txt")), Mine));
    // After the start, the entry must still be a link and its target unchanged, so the copy step
    // neither replaced the link nor wrote through it.
    QVERIFY(QFile::link(Dir.filePath(QStringLiteral("my_lt.txt")), Folder + QStringLiteral("Fodrina_lt.txt")));

    const StorageLocations L = StartWithHome(Home, Executable);

    QCOMPARE(ReadBytes(L.EnglishProductTableFileName), Mine);
    QCOMPARE(ReadBytes(L.RussianProductTableFileName), QByteArray(""));
    // isSymLink looks at the entry itself, not at the file it points to.
    QVERIFY(QFileInfo(L.LithuanianProductTableFileName).isSymLink());
    QCOMPARE(ReadBytes(Dir.filePath(QStringLiteral("my_lt.txt"))), Mine);
}

void TestStorageLocations::bundleWithoutTables_goesOnWithoutFiles()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), false);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(Home));

    const StorageLocations L = StartWithHome(Home, Executable);

    QVERIFY(QFileInfo(L.UserDataFolder).isDir());
    QVERIFY(!L.IniFileName.isEmpty());
    // The three names are filled in even though no shipped table exists, and no file is made for
    // them.
    for (const QString &Name :
         {L.EnglishProductTableFileName, L.RussianProductTableFileName, L.LithuanianProductTableFileName}) {
        QVERIFY(!Name.isEmpty());
        QVERIFY2(!QFileInfo::exists(Name), qPrintable(Name));
    }
    // The folder is made but left empty: no settings file is written on start.
    QCOMPARE(FilesIn(L.UserDataFolder), QStringList{});
}

void TestStorageLocations::homeIsRegularFile_leavesUserFileNamesEmpty()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    // A regular file stands at the home path, so no folder can be made below it.
    QVERIFY(WriteBytes(Home, QByteArray("not a folder\n")));

    const StorageLocations L = StartWithHome(Home, Executable);

    // The folder name and the bundle names are still computed, but every name of a file inside the
    // user folder comes back empty.
    QCOMPARE(L.UserDataFolder, Home + QStringLiteral("/") + UserFolderPart);
    QCOMPARE(L.EnglishBundleProductTableFileName, Dir.filePath(QStringLiteral("bundle/Resources/Fodrina_en.txt")));
    QCOMPARE(L.IniFileName, QString());
    QCOMPARE(L.EnglishProductTableFileName, QString());
    QCOMPARE(L.RussianProductTableFileName, QString());
    QCOMPARE(L.LithuanianProductTableFileName, QString());
    // The file standing in for the home folder is left byte for byte as it was.
    QCOMPARE(ReadBytes(Home), QByteArray("not a folder\n"));
}

// Without HOME the per-user folder may lie in a folder everyone writes to, where another user can
// plant a link (the atomic write follows a link and replaces the file it points to) or a folder of
// their own. The program then keeps no per-user files rather than write through them.
void TestStorageLocations::plantedByAnotherUser_isNeverWrittenThrough_data()
{
    QTest::addColumn<bool>("SharedHome"); // the home folder is writable by everyone, as /tmp is
    QTest::addColumn<QString>("Planted"); // below the home folder
    QTest::addColumn<bool>("Link");       // a link to the victim's folder or file, else a folder
    QTest::addColumn<bool>("OtherUser");  // owned by another user
    QTest::addColumn<bool>("Refused");

    // chopped(1) drops the trailing slash, so a link or folder can be planted in the per-user
    // folder's own place.
    const QString Folder = UserFolderPart.chopped(1);
    QTest::newRow("another's link as the .local folder") << true << QStringLiteral(".local") << true << true << true;
    QTest::newRow("another's link as the per-user folder") << true << Folder << true << true << true;
    QTest::newRow("another's link as the settings file, own home")
        << false << UserFolderPart + QStringLiteral("Fodrina.ini") << true << true << true;
    QTest::newRow("another's link as a table")
        << true << UserFolderPart + QStringLiteral("Fodrina_ru.txt") << true << true << true;
    QTest::newRow("another's folder in a shared home") << true << QStringLiteral(".local") << false << true << true;
    // A folder owned by another user is accepted when the home folder belongs to the user alone.
    // Only a shared home refuses it.
    QTest::newRow("another's folder in a home of one's own")
        << false << QStringLiteral(".local") << false << true << false;
    // A link that the user made in a shared home is accepted.
    QTest::newRow("one's own link") << true << QStringLiteral(".local") << true << false << false;
}

void TestStorageLocations::plantedByAnotherUser_isNeverWrittenThrough()
{
    QFETCH(bool, SharedHome);
    QFETCH(QString, Planted);
    QFETCH(bool, Link);
    QFETCH(bool, OtherUser);
    QFETCH(bool, Refused);

    // lchown to another uid needs root. Rows with OtherUser false still run without it.
    if (OtherUser && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    const QString Victim = Dir.filePath(QStringLiteral("victim"));
    QVERIFY(QDir().mkpath(Victim));
    QVERIFY(WriteBytes(Victim + QStringLiteral("/precious.txt"), QByteArray("mine\n")));
    QVERIFY(QDir().mkpath(Home));
    // 01777 means read, write and search for everyone, plus the sticky bit, as on /tmp.
    if (SharedHome)
        QVERIFY(::chmod(QFile::encodeName(Home).constData(), 01777) == 0);

    const QString Path = Home + u'/' + Planted;
    // Creates the planted entry's parent folders, owned by the tester. For ".local" this is the
    // home folder itself.
    QVERIFY(QDir().mkpath(QFileInfo(Path).path()));
    // Planted file names ending in .txt or .ini link to the victim's file, and folder names link
    // to the victim's folder.
    const QString Target = Planted.endsWith(QStringLiteral(".txt")) || Planted.endsWith(QStringLiteral(".ini"))
                               ? Victim + QStringLiteral("/precious.txt")
                               : Victim;
    if (Link)
        QVERIFY(QFile::link(Target, Path));
    else
        QVERIFY(QDir().mkpath(Path));
    if (OtherUser)
        QCOMPARE(::lchown(QFile::encodeName(Path).constData(), 4321, 4321), 0);
    // Taken after all planting, so any write through a planted link shows up as a difference.
    const QStringList VictimBefore = Snapshot(Victim);

    const StorageLocations L = StartWithHome(Home, Executable);

    // A refusal empties all four per-user file names, so nothing can later be written through the
    // planted entry.
    if (Refused) {
        QCOMPARE(L.IniFileName, QString());
        QCOMPARE(L.EnglishProductTableFileName, QString());
        QCOMPARE(L.RussianProductTableFileName, QString());
        QCOMPARE(L.LithuanianProductTableFileName, QString());
        QCOMPARE(Snapshot(Victim), VictimBefore);
    } else {
        QVERIFY(!L.IniFileName.isEmpty());
        // Not refused: the table is copied as on any fresh start.
        QCOMPARE(ReadBytes(L.EnglishProductTableFileName), EnglishTable);
    }
    // Checked in both branches: the victim's file is never changed.
    QCOMPARE(ReadBytes(Victim + QStringLiteral("/precious.txt")), QByteArray("mine\n"));
}

void TestStorageLocations::userDataFolder_followsXdgDataHome_data()
{
    QTest::addColumn<QString>("Xdg"); // a null text: unset
    QTest::addColumn<QString>("Folder");

    QTest::newRow("unset") << QString() << QStringLiteral("/home/ann/.local/share/Brevane/Fodrina/");
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("/home/ann/.local/share/Brevane/Fodrina/");
    // A relative XDG_DATA_HOME is ignored, as an unset one is.
    QTest::newRow("not absolute") << QStringLiteral("data")
                                  << QStringLiteral("/home/ann/.local/share/Brevane/Fodrina/");
    QTest::newRow("absolute") << QStringLiteral("/srv/ann") << QStringLiteral("/srv/ann/Brevane/Fodrina/");
    QTest::newRow("absolute with slash") << QStringLiteral("/srv/ann/") << QStringLiteral("/srv/ann/Brevane/Fodrina/");
}

void TestStorageLocations::userDataFolder_followsXdgDataHome()
{
    QFETCH(QString, Xdg);
    QFETCH(QString, Folder);

    // The two-argument form takes the XDG value explicitly. The one-argument form below reads it
    // from the environment, and the two must agree.
    QCOMPARE(UserDataFolderFor(QStringLiteral("/home/ann"), Xdg), Folder);
    const EnvironmentVariable XdgVariable("XDG_DATA_HOME", Xdg.isNull() ? QByteArray() : Xdg.toLocal8Bit());
    // The home is given here with a trailing slash, and the result has no doubled slash.
    QCOMPARE(UserDataFolderFor(QStringLiteral("/home/ann/")), Folder);
    // The older place is always under the home folder and ignores XDG_DATA_HOME.
    QCOMPARE(LegacyUserDataFolderFor(QStringLiteral("/home/ann")),
             QStringLiteral("/home/ann/Library/Application Support/Brevane/Fodrina/"));
}

// An older version's folder moves to the new place at the first start: by a rename, or (across file
// systems) by a checked copy; the shipped tables never replace the user's own.
void TestStorageLocations::olderFolder_isMovedWithEveryByte_data()
{
    QTest::addColumn<bool>("Rename");
    QTest::newRow("rename") << true;
    QTest::newRow("copy") << false;
}

void TestStorageLocations::olderFolder_isMovedWithEveryByte()
{
    QFETCH(bool, Rename);
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    const QString Legacy = Home + u'/' + LegacyFolderPart;
    const QString Folder = Home + u'/' + UserFolderPart;
    const QStringList Before = MakeLegacyFolder(Legacy);

    // The "rename" row goes through a full start. The "copy" row calls MoveUserFolder directly
    // with false as its last argument.
    if (Rename) {
        const StorageLocations L = StartWithHome(Home, Executable);
        QCOMPARE(L.UserDataFolder, Folder);
        QCOMPARE(L.Move.Result, FolderMove::Outcome::Moved);
        QCOMPARE(L.Move.From, Legacy);
        QCOMPARE(L.Move.To, Folder);
        QCOMPARE(ReadBytes(L.EnglishProductTableFileName), QByteArray("My own soup;55;3;2;6;1 bowl;300;\n"));
        // The tables the older folder lacked come from the bundle, as on any start.
        QCOMPARE(ReadBytes(L.RussianProductTableFileName), RussianTable);
        // The Russian and Lithuanian tables came from the bundle, not from the older folder.
        // Removing them lets the new folder be compared with the older folder's snapshot.
        QFile::remove(L.RussianProductTableFileName);
        QFile::remove(L.LithuanianProductTableFileName);
    } else {
        const FolderMove Move = MoveUserFolder(Legacy, Folder, false);
        QCOMPARE(Move.Result, FolderMove::Outcome::Moved);
        QCOMPARE(Move.Reason, QString());
    }
    // The new folder holds exactly what the older one held, including the hidden file and the
    // diary.
    QCOMPARE(Snapshot(Folder), Before);
    // The older place keeps one note that names the new one.
    const QStringList Left = FilesIn(Legacy);
    // The older folder is emptied apart from the note, and the note has a single line.
    QCOMPARE(Left.size(), 1);
    QVERIFY(Left.first().startsWith(QStringLiteral("MOVED-TO-")));
    const QByteArray Note = ReadBytes(Legacy + Left.first());
    QVERIFY2(Note.contains(QFile::encodeName(Folder)), Note.constData());
    QCOMPARE(Note.count('\n'), 1);
    // Nothing is staged beside the new folder.
    QCOMPARE(FilesIn(Home + QStringLiteral("/.local/share/Brevane")), QStringList{QStringLiteral("Fodrina")});

    // The next start finds both folders and moves nothing.
    const StorageLocations Again = StartWithHome(Home, Executable);
    // Both folders now exist, so the second start moves nothing and leaves the note as it is.
    QCOMPARE(Again.Move.Result, FolderMove::Outcome::NothingToMove);
    QCOMPARE(Again.UserDataFolder, Folder);
    QCOMPARE(FilesIn(Legacy), Left);
}

void TestStorageLocations::bothFolders_newIsUsedAndOlderLeftAlone()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    const QString Legacy = Home + u'/' + LegacyFolderPart;
    const QString Folder = Home + u'/' + UserFolderPart;
    const QStringList OlderBefore = MakeLegacyFolder(Legacy);
    QVERIFY(QDir().mkpath(Folder));
    // The new folder already holds the user's own English table, which must win over the older
    // one's.
    QVERIFY(WriteBytes(Folder + QStringLiteral("Fodrina_en.txt"), QByteArray("Newer;1;1;1;1;\n")));

    const StorageLocations L = StartWithHome(Home, Executable);

    // With both folders present, nothing is moved and the older folder's contents stay untouched.
    QCOMPARE(L.Move.Result, FolderMove::Outcome::NothingToMove);
    QCOMPARE(L.UserDataFolder, Folder);
    QCOMPARE(ReadBytes(L.EnglishProductTableFileName), QByteArray("Newer;1;1;1;1;\n"));
    QCOMPARE(Snapshot(Legacy), OlderBefore);
}

// The new place cannot be made (a file stands where a folder must go): the older folder stays whole
// and is used for this run, and the window is told why.
void TestStorageLocations::failedMove_keepsOlderFolderWholeAndInUse()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    const QString Legacy = Home + u'/' + LegacyFolderPart;
    const QStringList Before = MakeLegacyFolder(Legacy);
    QVERIFY(QDir().mkpath(Home + QStringLiteral("/.local/share")));
    // A file named Brevane stands where the new place's parent folder must go, so the new folder
    // cannot be made.
    QVERIFY(WriteBytes(Home + QStringLiteral("/.local/share/Brevane"), QByteArray("a file\n")));

    const StorageLocations L = StartWithHome(Home, Executable);

    QCOMPARE(L.Move.Result, FolderMove::Outcome::Failed);
    QVERIFY(!L.Move.Reason.isEmpty());
    QCOMPARE(L.Move.From, Legacy);
    QCOMPARE(L.Move.To, Home + u'/' + UserFolderPart);
    // The older folder becomes the data folder for this run, and the settings and tables are named
    // inside it.
    QCOMPARE(L.UserDataFolder, Legacy);
    QCOMPARE(L.IniFileName, Legacy + QStringLiteral("Fodrina.ini"));
    QCOMPARE(ReadBytes(L.EnglishProductTableFileName), QByteArray("My own soup;55;3;2;6;1 bowl;300;\n"));
    // Only the missing tables were added; everything the user had is as it was.
    QStringList Now = Snapshot(Legacy);
    // Drops the snapshot entries of the two tables copied from the bundle, matching each by its
    // name prefix, so only what the user had is compared.
    Now.removeIf([](const QString &Entry) {
        return Entry.startsWith(QStringLiteral("Fodrina_ru.txt")) || Entry.startsWith(QStringLiteral("Fodrina_lt.txt"));
    });
    QCOMPARE(Now, Before);
}

// A copy that stops on the way (something that is not a file) removes what it staged and leaves
// the older folder as it was.
void TestStorageLocations::moveFailingHalfWay_leavesNoTrace()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    // The move is driven directly between two folders of the test's own, without a start.
    const QString From = Dir.filePath(QStringLiteral("old/Fodrina/"));
    const QString To = Dir.filePath(QStringLiteral("new/Brevane/Fodrina/"));
    const QStringList Before = MakeLegacyFolder(From);
    const QString Pipe = From + QStringLiteral("Diary/zz-pipe");
    // A named pipe is not a regular file, so the copy must stop at it, and the reason must name
    // it.
    QVERIFY(::mkfifo(QFile::encodeName(Pipe).constData(), 0600) == 0);

    const FolderMove Move = MoveUserFolder(From, To, false);

    QCOMPARE(Move.Result, FolderMove::Outcome::Failed);
    QVERIFY2(Move.Reason.contains(QStringLiteral("zz-pipe")), qPrintable(Move.Reason));
    // The pipe is still in the older folder, so the failed move did not take it away.
    QVERIFY(QFileInfo(Pipe).exists());
    QVERIFY(QFile::remove(Pipe)); // a snapshot would block reading it
    QCOMPARE(Snapshot(From), Before);
    // The new folder was never created, and nothing staged is left in its parent either.
    QVERIFY(!QFileInfo::exists(To));
    QCOMPARE(FilesIn(Dir.filePath(QStringLiteral("new/Brevane"))), QStringList{});
}

// XDG_DATA_HOME inside the older folder (written plainly, through "..", or through a link): the
// folder cannot be moved into itself. The move is refused with a one-line reason before anything
// is made, and the older folder stays whole and in use.
void TestStorageLocations::newPlaceInsideOlderFolder_isRefusedInOneLine_data()
{
    QTest::addColumn<QString>("XdgDataHome"); // below the home folder; "link" is made to the older folder
    QTest::newRow("plain") << QStringLiteral("Library/Application Support/Brevane/Fodrina/data");
    // After resolving ".." and ".", this is the same place as the "plain" row.
    QTest::newRow("dot-dot") << QStringLiteral(".local/../Library/Application Support/Brevane/Fodrina/./data");
    // "link" is made below to point at the older folder, so the place lies inside it only once the
    // link is resolved.
    QTest::newRow("through a link") << QStringLiteral("link/data");
    // The new place becomes Home/Library/Application Support + Brevane/Fodrina/, which is exactly
    // the older folder.
    QTest::newRow("the folder itself") << QStringLiteral("Library/Application Support");
}

void TestStorageLocations::newPlaceInsideOlderFolder_isRefusedInOneLine()
{
    QFETCH(QString, XdgDataHome);
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    const QString Legacy = Home + u'/' + LegacyFolderPart;
    const QStringList Before = MakeLegacyFolder(Legacy);
    QVERIFY(QFile::link(Legacy, Home + QStringLiteral("/link")));

    const EnvironmentVariable HomeVariable("HOME", Home.toLocal8Bit());
    const EnvironmentVariable XdgVariable("XDG_DATA_HOME", (Home + u'/' + XdgDataHome).toLocal8Bit());
    // PrepareStorage is called directly because StartWithHome would unset XDG_DATA_HOME.
    const StorageLocations L = PrepareStorage(UserHomeFolder(), Executable);

    // This row has nothing to move, so the refusal checks below do not apply to it.
    if (XdgDataHome == QStringLiteral("Library/Application Support")) {
        // The new place is the older folder under another name: nothing to move.
        QCOMPARE(L.Move.Result, FolderMove::Outcome::NothingToMove);
        return;
    }
    QCOMPARE(L.Move.Result, FolderMove::Outcome::Failed);
    // The reason says "inside", has no line break and stays under 400 characters, so it fits on
    // one line in the window.
    QVERIFY2(L.Move.Reason.contains(QStringLiteral("inside")), qPrintable(L.Move.Reason));
    QVERIFY(!L.Move.Reason.contains(u'\n'));
    QVERIFY2(L.Move.Reason.size() < 400, qPrintable(L.Move.Reason));
    QCOMPARE(L.UserDataFolder, Legacy);
    QStringList Now = Snapshot(Legacy);
    Now.removeIf([](const QString &Entry) {
        return Entry.startsWith(QStringLiteral("Fodrina_ru.txt")) || Entry.startsWith(QStringLiteral("Fodrina_lt.txt"));
    });
    QCOMPARE(Now, Before);
}

namespace {

// Things beside the new place whose names are like a staging folder's but are not one, and a link
// to a folder of the user's that a staging folder holds: none of them may go.
struct StagingScene
{
    // Brevane is the new place's parent folder. Outside is a folder of the user's beyond it, which
    // links inside the staging folders point to.
    QString Brevane, Outside;
    QStringList Kept; // the names in Brevane that must stay
};

StagingScene MakeStagingScene(const QString &Root, const QString &Brevane)
{
    // Outside lies under Root, away from Brevane, so removing a staging folder can only reach it
    // by following a link.
    StagingScene Scene{Brevane, Root + QStringLiteral("/precious"), {}};
    QDir().mkpath(Scene.Outside + QStringLiteral("/inner"));
    WriteBytes(Scene.Outside + QStringLiteral("/keep.txt"), "mine\n");
    WriteBytes(Scene.Outside + QStringLiteral("/inner/keep.txt"), "mine too\n");
    QDir().mkpath(Brevane);
    // Staging folders of runs cut short, one named by QTemporaryDir itself, with a copy's content.
    for (const QString &Name : {QStringLiteral("Fodrina.moving-aB3xY9"), QStringLiteral("Fodrina.moving-ZZZZZZ")}) {
        QDir().mkpath(Brevane + u'/' + Name + QStringLiteral("/Diary"));
        WriteBytes(Brevane + u'/' + Name + QStringLiteral("/Diary/2026-12-16.ca"), "Soup;300 g;55;300;165;\n");
        QFile::link(Scene.Outside, Brevane + u'/' + Name + QStringLiteral("/Diary/link"));
    }
    // QTemporaryDir replaces XXXXXX with generated characters. setAutoRemove(false) keeps the
    // folder after this function returns.
    QTemporaryDir Made(Brevane + QStringLiteral("/Fodrina.moving-XXXXXX"));
    Made.setAutoRemove(false);
    WriteBytes(Made.filePath(QStringLiteral("Fodrina.ini")), "[Calories]\n");
    // Look-alikes that stay.
    for (const QString &Name : {QStringLiteral("Fodrina.moving-aB3xY"), QStringLiteral("Fodrina.moving-aB3xY9z"),
                                QStringLiteral("Fodrina.moving-aB3x_9"), QStringLiteral("Other.moving-aB3xY9"),
                                QStringLiteral("Fodrina.moving-")}) {
        QDir().mkpath(Brevane + u'/' + Name);
        Scene.Kept.append(Name);
    }
    // This name has the right form, but the entry is a file, not a folder, so it stays.
    WriteBytes(Brevane + QStringLiteral("/Fodrina.moving-File12"), "a file\n");
    Scene.Kept.append(QStringLiteral("Fodrina.moving-File12"));
    // This link also has the right form, and it must stay without its target being changed.
    QFile::link(Scene.Outside, Brevane + QStringLiteral("/Fodrina.moving-Link12"));
    Scene.Kept.append(QStringLiteral("Fodrina.moving-Link12"));
    return Scene;
}

} // namespace

// A move killed half-way left its staging folder (as large as the whole folder) beside the new
// place: the next start removes it, whether it moves the folder again or the new one is in use,
// and removes nothing else.
void TestStorageLocations::leftStaging_isRemovedAtNextStart_data()
{
    QTest::addColumn<bool>("MoveAgain");
    QTest::newRow("returning user") << false;
    QTest::newRow("move tried again") << true;
}

void TestStorageLocations::leftStaging_isRemovedAtNextStart()
{
    QFETCH(bool, MoveAgain);
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    const QString Folder = Home + u'/' + UserFolderPart;
    // The scene is made before either folder, so the start finds the left staging folders already
    // in place.
    const StagingScene Scene = MakeStagingScene(Dir.path(), Home + QStringLiteral("/.local/share/Brevane"));
    const QStringList OutsideBefore = Snapshot(Scene.Outside);
    QStringList Before;
    // With an older folder the start moves it again. Otherwise the new folder already exists and
    // is used as it is.
    if (MoveAgain)
        Before = MakeLegacyFolder(Home + u'/' + LegacyFolderPart);
    else
        QVERIFY(QDir().mkpath(Folder));

    const StorageLocations L = StartWithHome(Home, Executable);

    QCOMPARE(L.UserDataFolder, Folder);
    QCOMPARE(L.Move.Result, MoveAgain ? FolderMove::Outcome::Moved : FolderMove::Outcome::NothingToMove);
    if (MoveAgain)
        QCOMPARE(Snapshot(Folder).filter(QStringLiteral("Diary")), Before.filter(QStringLiteral("Diary")));
    // Brevane must hold exactly the look-alikes plus Fodrina. The three real staging folders are
    // gone.
    QStringList Expected = Scene.Kept;
    Expected.append(QStringLiteral("Fodrina"));
    Expected.sort();
    QCOMPARE(FilesIn(Scene.Brevane), Expected);
    // Outside is unchanged, so the links inside the staging folders were removed without being
    // followed.
    QCOMPARE(Snapshot(Scene.Outside), OutsideBefore);
}

// Another start holds the move's lock (it is moving the folder right now): its staging folder is
// not an earlier run's, and stays.
void TestStorageLocations::stagingOfAMoveUnderWay_isLeftAlone()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Executable = MakeBundle(Dir.path(), true);
    const QString Home = Dir.filePath(QStringLiteral("home"));
    const QString Brevane = Home + QStringLiteral("/.local/share/Brevane");
    QVERIFY(QDir().mkpath(Brevane + QStringLiteral("/Fodrina")));
    QVERIFY(QDir().mkpath(Brevane + QStringLiteral("/Fodrina.moving-aB3xY9")));
    // The lock is held by a live process, so a start treats the staging folder as belonging to a
    // move under way.
    QLockFile Other(Brevane + QStringLiteral("/Fodrina.moving.lock"));
    QVERIFY(Other.tryLock(0));

    // While the lock is held, the start leaves the staging folder in place.
    StartWithHome(Home, Executable);
    QVERIFY(QFileInfo(Brevane + QStringLiteral("/Fodrina.moving-aB3xY9")).isDir());

    // unlock also deletes the lock file, so after the next start Brevane holds only Fodrina.
    Other.unlock();
    StartWithHome(Home, Executable);
    QCOMPARE(FilesIn(Brevane), QStringList{QStringLiteral("Fodrina")});
}

// Builds main with a QCoreApplication and no GUI, then runs every test slot of the class.
QTEST_GUILESS_MAIN(TestStorageLocations)
#include "test_storage_locations.moc"
