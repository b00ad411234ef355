// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ini_file.h"

#include "storage_test_helpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace Fodrina;
using namespace StorageTest;

namespace {

// Each operation is "Section|Key|Value".
void Apply(IniFile &File, const QStringList &Operations)
{
    // Splits each operation at '|' into section, key and value and sets them in list order, which
    // the row checking that new keys keep their order relies on.
    for (const QString &Operation : Operations) {
        const QStringList Parts = Operation.split(u'|');
        File.SetValue(Parts.at(0), Parts.at(1), Parts.at(2));
    }
}

// A fixed UTC time stamped on the file before loading; any rewrite would replace it with the time
// of writing, which the check would see.
const QDateTime LongAgo = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

// Root reads and writes every file. For as long as this lives, the calling thread loses the two
// capabilities that allow it (from its effective set only, so they can be raised again), and file
// modes bind it as they bind any user.
#ifdef Q_OS_LINUX
class WithoutFileAccessOverride
{
public:
    // Reads the thread's capabilities into Saved; if that fails, Active stays false and the guard
    // does nothing. Otherwise it clears CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from the
    // effective set only, leaving them permitted so the destructor can raise them again.
    WithoutFileAccessOverride()
    {
        if (syscall(SYS_capget, &Header, Saved) != 0)
            return;
        __user_cap_data_struct Reduced[2] = {Saved[0], Saved[1]};
        // Both capabilities are numbered below 32, so their bits sit in the first of the two
        // 32-bit data words.
        Reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Active records whether the drop took effect, so the destructor restores only what was
        // actually changed.
        Active = syscall(SYS_capset, &Header, Reduced) == 0;
    }
    // Writes the saved sets back, giving the thread its file access again for whatever runs after
    // the guard.
    ~WithoutFileAccessOverride()
    {
        if (Active)
            syscall(SYS_capset, &Header, Saved);
    }
    // Copies are refused: each copy would write the saved capabilities back once more when
    // destroyed.
    WithoutFileAccessOverride(const WithoutFileAccessOverride &) = delete;
    WithoutFileAccessOverride &operator=(const WithoutFileAccessOverride &) = delete;

private:
    // Version 3 of the capability interface describes 64 capabilities in two data words; pid 0
    // names the calling thread.
    __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Saved[2]{};
    bool Active = false;
};
#else
// Elsewhere the tests do not run as root; file modes bind as they are.
struct WithoutFileAccessOverride
{
};
#endif

} // namespace

// Each slot is declared here and defined below; a _data slot supplies the rows for the slot of the
// same name.
class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineBeginningWithFeff_keepsItAsText();
    void save_changesOnlyTheLinesOfSetKeys_data();
    void save_changesOnlyTheLinesOfSetKeys();
    void value_isTrimmedAndFoundOnlyInItsSection_data();
    void value_isTrimmedAndFoundOnlyInItsSection();
    void save_withoutChanges_writesNothing_data();
    void save_withoutChanges_writesNothing();
    void unreadableFile_isNeverOverwritten_data();
    void unreadableFile_isNeverOverwritten();
};

// Before is the file's bytes, a null array meaning no file at all; Operations are the keys to set;
// After is the exact content expected on disk after saving.
void TestIniFile::save_changesOnlyTheLinesOfSetKeys_data()
{
    QTest::addColumn<QByteArray>("Before"); // null: no file
    QTest::addColumn<QStringList>("Operations");
    QTest::addColumn<QByteArray>("After");

    const QStringList Language2{QStringLiteral("Calories|language|2")};
    const QStringList Gender2{QStringLiteral("Calories|gender|2")};

    // Each row pins down one rule of the rewrite: only the line of a set key changes, and a new
    // key or section is placed as named.
    QTest::newRow("no file gets section and key") << QByteArray() << Gender2 << QByteArray("[Calories]\ngender=2\n");
    QTest::newRow("other keys keep their text")
        << QByteArray("[Calories]\nage_in_years=40.0\nlanguage=1\n") << Language2
        << QByteArray("[Calories]\nage_in_years=40.0\nlanguage=2\n");
    QTest::newRow("key in another case is updated in place keeping its case")
        << QByteArray("[Calories]\nLanguage=1\nage_in_years=40\n") << Language2
        << QByteArray("[Calories]\nLanguage=2\nage_in_years=40\n");
    QTest::newRow("section in another case is the same section")
        << QByteArray("[calories]\nlanguage=1\n") << Language2 << QByteArray("[calories]\nlanguage=2\n");
    QTest::newRow("UTF-8 byte order mark is kept") << QByteArray("\xEF\xBB\xBF[Calories]\nlanguage=1\n") << Language2
                                                   << QByteArray("\xEF\xBB\xBF[Calories]\nlanguage=2\n");
    // The UTF-16 rows show line ends written as LF while the encoding and its mark are kept.
    QTest::newRow("UTF-16 LE file stays UTF-16 LE with its mark")
        << Utf16WithMark(QStringLiteral("[Calories]\r\nlanguage=1\r\n"), Endian::Little) << Gender2
        << Utf16WithMark(QStringLiteral("[Calories]\nlanguage=1\ngender=2\n"), Endian::Little);
    QTest::newRow("UTF-16 BE file stays UTF-16 BE with its mark")
        << Utf16WithMark(QStringLiteral("[Calories]\nlanguage=1\n"), Endian::Big) << Language2
        << Utf16WithMark(QStringLiteral("[Calories]\nlanguage=2\n"), Endian::Big);
    QTest::newRow("comments, blank lines and other sections are kept")
        << QByteArray("; made by hand\n[Window]\nlanguage=9\n\n# the program's own\n[Calories]\n;language=5\n"
                      "language=1\n\n[Other]\nx=1\n")
        << Language2
        << QByteArray("; made by hand\n[Window]\nlanguage=9\n\n# the program's own\n[Calories]\n;language=5\n"
                      "language=2\n\n[Other]\nx=1\n");
    QTest::newRow("new key goes after the last key of its section")
        << QByteArray("[Calories]\nlanguage=1\n\n[Other]\nx=1\n") << Gender2
        << QByteArray("[Calories]\nlanguage=1\ngender=2\n\n[Other]\nx=1\n");
    QTest::newRow("new key in an empty section goes under its header")
        << QByteArray("[Calories]\n[Other]\nx=1\n") << Gender2 << QByteArray("[Calories]\ngender=2\n[Other]\nx=1\n");
    QTest::newRow("missing section is added at the end")
        << QByteArray("[Other]\nx=1\n") << Gender2 << QByteArray("[Other]\nx=1\n[Calories]\ngender=2\n");
    QTest::newRow("new keys keep the order in which they are set")
        << QByteArray("[Calories]\nlanguage=1\n")
        << QStringList{QStringLiteral("Calories|first_run_of_program|0"), QStringLiteral("Calories|gender|2")}
        << QByteArray("[Calories]\nlanguage=1\nfirst_run_of_program=0\ngender=2\n");
    // Every line end becomes LF, not only the one on the changed line.
    QTest::newRow("CRLF file is written with LF") << QByteArray("[Other]\r\nx=1\r\n[Calories]\r\nlanguage=1\r\n")
                                                  << Language2 << QByteArray("[Other]\nx=1\n[Calories]\nlanguage=2\n");
    QTest::newRow("last line without line end gets one")
        << QByteArray("[Calories]\nlanguage=1") << Gender2 << QByteArray("[Calories]\nlanguage=1\ngender=2\n");
    // Only the first of two duplicate keys is changed; the later one stays as text.
    QTest::newRow("first of duplicate keys wins") << QByteArray("[Calories]\nlanguage=1\nlanguage=3\n") << Language2
                                                  << QByteArray("[Calories]\nlanguage=2\nlanguage=3\n");
    // A key of the same name under another section does not count, so the missing section is added
    // at the end with the key.
    QTest::newRow("key of another section is not touched")
        << QByteArray("[Window]\nlanguage=1\n") << Language2
        << QByteArray("[Window]\nlanguage=1\n[Calories]\nlanguage=2\n");
}

// The file on disk is loaded, changed and saved, and compared byte for byte.
void TestIniFile::save_changesOnlyTheLinesOfSetKeys()
{
    QFETCH(QByteArray, Before);
    QFETCH(QStringList, Operations);
    QFETCH(QByteArray, After);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    // Bytes are written only when Before is non-null, so the first row starts from a file that
    // does not exist.
    if (!Before.isNull())
        QVERIFY(WriteBytes(Name, Before));

    IniFile File(Name);
    Apply(File, Operations);
    // Every row sets a key to a new value, so Changed must be true before Save and false once it
    // has written.
    QVERIFY(File.Changed());
    File.Save();

    QCOMPARE(ReadBytes(Name), After);
    QVERIFY(!File.Changed());
    // What was set reads back, from memory and from the file.
    for (const QString &Operation : Operations) {
        const QStringList Parts = Operation.split(u'|');
        // value_or turns a missing key into a text that no row sets, so a lost key fails here
        // instead of matching an empty value.
        QCOMPARE(File.Value(Parts[0], Parts[1]).value_or(QStringLiteral("<missing>")), Parts[2]);
        // A fresh IniFile on the saved path shows the value reached the disk, not just the copy in
        // memory.
        QCOMPARE(IniFile(Name).Value(Parts[0], Parts[1]).value_or(QStringLiteral("<missing>")), Parts[2]);
    }
}

// Found tells whether Calories/language is present; Value is its text after trimming.
void TestIniFile::value_isTrimmedAndFoundOnlyInItsSection_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<bool>("Found");
    QTest::addColumn<QString>("Value"); // of Calories/language

    QTest::newRow("blanks around key and value")
        << QByteArray("[Calories]\n  language  =\t 2 \n") << true << QStringLiteral("2");
    QTest::newRow("blanks around section name")
        << QByteArray(" [ Calories ] \nlanguage=2\n") << true << QStringLiteral("2");
    QTest::newRow("key and section in other case")
        << QByteArray("[CALORIES]\nLANGUAGE=2\n") << true << QStringLiteral("2");
    QTest::newRow("empty value") << QByteArray("[Calories]\nlanguage=\n") << true << QString();
    QTest::newRow("value holding =") << QByteArray("[Calories]\nlanguage=a=b\n") << true << QStringLiteral("a=b");
    QTest::newRow("CRLF leaves no CR in the value")
        << QByteArray("[Calories]\r\nlanguage=2\r\n") << true << QStringLiteral("2");
    // The mark is skipped at the very start of the file, and the last line needs no line end.
    QTest::newRow("byte order mark before the first section")
        << QByteArray("\xEF\xBB\xBF[Calories]\nlanguage=2") << true << QStringLiteral("2");
    QTest::newRow("first of duplicate keys")
        << QByteArray("[Calories]\nlanguage=2\nlanguage=3\n") << true << QStringLiteral("2");
    QTest::newRow("missing key") << QByteArray("[Calories]\ngender=2\n") << false << QString();
    QTest::newRow("key only in another section")
        << QByteArray("[Window]\nlanguage=2\n[Calories]\n") << false << QString();
    // A key before any section header belongs to no section, so Calories does not find it.
    QTest::newRow("key before any section") << QByteArray("language=2\n[Calories]\n") << false << QString();
    QTest::newRow("commented out key") << QByteArray("[Calories]\n;language=2\n# language=3\n") << false << QString();
    // Keys match whole, so language_old does not answer for language.
    QTest::newRow("key that only starts like it") << QByteArray("[Calories]\nlanguage_old=2\n") << false << QString();
    QTest::newRow("empty file") << QByteArray() << false << QString();
}

// Loads the bytes from memory, with no file name, and checks only the lookup of Calories/language.
void TestIniFile::value_isTrimmedAndFoundOnlyInItsSection()
{
    QFETCH(QByteArray, Content);
    QFETCH(bool, Found);
    QFETCH(QString, Value);

    IniFile File;
    File.LoadFromBytes(Content);
    const std::optional<QString> Read = File.Value(QStringLiteral("Calories"), QStringLiteral("language"));

    QCOMPARE(Read.has_value(), Found);
    // Value is compared only when found; a missing key must give no value at all, not an empty
    // one.
    if (Found)
        QCOMPARE(*Read, Value);
}

void TestIniFile::save_withoutChanges_writesNothing_data()
{
    QTest::addColumn<QByteArray>("Before"); // null: no file

    QTest::newRow("no file") << QByteArray();
    QTest::newRow("CRLF file with mark") << QByteArray("\xEF\xBB\xBF[Calories]\r\nlanguage=1\r\n");
}

// An untouched file keeps its bytes and its time stamp, and no file is made from nothing.
void TestIniFile::save_withoutChanges_writesNothing()
{
    QFETCH(QByteArray, Before);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    if (!Before.isNull()) {
        QVERIFY(WriteBytes(Name, Before));
        QFile Stamped(Name);
        // The file is opened only to set its modification time back to LongAgo, so any later
        // rewrite would show.
        QVERIFY(Stamped.open(QIODevice::ReadWrite));
        QVERIFY(Stamped.setFileTime(LongAgo, QFileDevice::FileModificationTime));
    }

    IniFile File(Name);
    (void)File.Value(QStringLiteral("Calories"), QStringLiteral("language"));
    // A lookup alone must not mark the file changed, so the Save below has nothing to write.
    QVERIFY(!File.Changed());
    File.Save();

    // Without a file, Save must not create one; with a file, both its bytes and its old time stamp
    // must remain.
    if (Before.isNull()) {
        QVERIFY(!QFileInfo::exists(Name));
    } else {
        QCOMPARE(ReadBytes(Name), Before);
        QCOMPARE(QFileInfo(Name).lastModified().toUTC(), LongAgo);
    }
}

// Folder true puts a directory where the file should be; false makes a regular file with no
// permissions.
void TestIniFile::unreadableFile_isNeverOverwritten_data()
{
    QTest::addColumn<bool>("Folder");

    QTest::newRow("folder named like the file") << true;
    QTest::newRow("regular file without read permission") << false;
}

// A file that exists but could not be read must not be replaced by the few keys set since.
void TestIniFile::unreadableFile_isNeverOverwritten()
{
    QFETCH(bool, Folder);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    const QByteArray Content("[Calories]\nlanguage=3\nage_in_years=33\n");
    // The folder holds a file, so removing or replacing it would show in the snapshot.
    if (Folder) {
        QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("Fodrina.ini")));
        QVERIFY(WriteBytes(Name + QStringLiteral("/inside.txt"), Content));
    } else {
        QVERIFY(WriteBytes(Name, Content));
        // Empty permissions clear every read and write bit for owner, group and others.
        QVERIFY(QFile::setPermissions(Name, QFileDevice::Permissions{}));
    }
    // Listing taken before the guard and compared after it: nothing under the temporary folder may
    // change.
    const QStringList Before = Snapshot(Dir.path());

    std::optional<FileError> Error;
    {
        // While the guard lives, a test running as root is bound by the modes just set; the
        // capabilities come back when the block ends, before the checks.
        const WithoutFileAccessOverride Guard;
        // If the file still opens, the modes do not bind here, and the test is skipped instead of
        // passing for the wrong reason.
        if (!Folder && QFile(Name).open(QIODevice::ReadOnly))
            QSKIP("cannot make a file unreadable here");
        IniFile File(Name); // reading does not throw: the file reads as empty
        // The unread file holds no keys, so the value that is on disk is not found.
        QVERIFY(!File.Value(QStringLiteral("Calories"), QStringLiteral("language")));
        File.SetValue(QStringLiteral("Calories"), QStringLiteral("language"), QStringLiteral("2"));
        // FileErrorOf catches the FileError that Save is expected to throw instead of writing over
        // the file.
        Error = FileErrorOf([&] { File.Save(); });
    }

    // The error must name the file and give a reason, and the folder must list exactly what it did
    // before.
    QVERIFY(Error);
    QCOMPARE(Error->FileName, Name);
    QVERIFY(!Error->Reason.isEmpty());
    QCOMPARE(Snapshot(Dir.path()), Before);
}

// Only the mark at the very start of the file is one; U+FEFF at the start of a later line is text.
void TestIniFile::lineBeginningWithFeff_keepsItAsText()
{
    IniFile File;
    File.LoadFromBytes(QByteArray("[Calories]\n\xEF\xBB\xBFkey=1\n"));
    QCOMPARE(File.Value(QStringLiteral("Calories"), QStringLiteral("key")), std::nullopt);
    QCOMPARE(File.Value(QStringLiteral("Calories"), QStringLiteral("\uFEFFkey")), QStringLiteral("1"));
    File.SetValue(QStringLiteral("Calories"), QStringLiteral("\uFEFFkey"), QStringLiteral("2"));
    QCOMPARE(File.ToBytes(), QByteArray("[Calories]\n\xEF\xBB\xBFkey=2\n"));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestIniFile)
#include "test_ini_file.moc"
