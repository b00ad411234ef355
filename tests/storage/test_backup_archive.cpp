// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of all the files in one archive, read back and put back; archives that must change nothing.

#include "storage/backup_archive.h"
#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <zip.h>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

// Parent folders are made first so deep diary paths can be written. A failing QVERIFY returns only
// from this helper, but the test is still marked failed.
void Write(const QString &Path, const QByteArray &Bytes)
{
    QDir().mkpath(QFileInfo(Path).path());
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
}

// An archive made by hand, with whatever names and file types the entries are given.
struct Entry
{
    QByteArray Name;
    QByteArray Bytes;
    // The file type is ORed with 0644 and shifted into the upper 16 bits of the Unix external
    // attributes. That lets links, devices and pipes be planted in an otherwise ordinary archive.
    mode_t Type = S_IFREG;
};

// Builds a zip entirely in memory with libzip. Entries are added to an archive opened on an empty
// buffer source. Closing the archive writes it into that buffer, which is then sized by stat and
// read back into the returned bytes.
QByteArray HandMade(const std::vector<Entry> &Entries)
{
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t *Buffer = zip_source_buffer_create(nullptr, 0, 0, &Error);
    // The extra reference keeps the buffer alive after zip_close, which would otherwise free the
    // source it was opened on.
    zip_source_keep(Buffer);
    zip_t *Archive = zip_open_from_source(Buffer, ZIP_TRUNCATE, &Error);
    for (const Entry &E : Entries) {
        // The entry data is not copied here, so E.Bytes must stay alive until zip_close. The
        // caller's vector outlives the call, which keeps that true.
        zip_source_t *Data = zip_source_buffer(Archive, E.Bytes.constData(), zip_uint64_t(E.Bytes.size()), 0);
        const zip_int64_t Index = zip_file_add(Archive, E.Name.constData(), Data, ZIP_FL_ENC_UTF_8);
        zip_file_set_external_attributes(Archive, zip_uint64_t(Index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(E.Type | 0644) << 16);
    }
    // Nothing is compressed or written until this close; before it the buffer holds no archive.
    zip_close(Archive);
    zip_stat_t Stat;
    zip_source_stat(Buffer, &Stat);
    zip_source_open(Buffer);
    QByteArray Bytes(qsizetype(Stat.size), Qt::Uninitialized);
    zip_source_read(Buffer, Bytes.data(), Stat.size);
    zip_source_close(Buffer);
    zip_source_free(Buffer);
    return Bytes;
}

QStringList NamesOf(const std::vector<ArchiveFile> &Files)
{
    QStringList Names;
    for (const ArchiveFile &F : Files)
        Names.append(F.Name);
    return Names;
}

} // namespace

class TestBackupArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Everything in the two folders comes back byte for byte in new folders; the diary inside the
    // per-user folder is stored once, the copies and links are left out.
    void copy_comesBackByteForByte()
    {
        QTemporaryDir Dir;
        const QString User = Dir.path() + u"/user"_s, Diary = User + u"/Diary"_s;
        Write(User + u"/Fodrina.ini"_s, "[Calories]\nlanguage=2\n");
        Write(User + u"/Russian.txt"_s, "\xd0\x9c\xd0\xbe\xd0\xbb\xd0\xbe\xd0\xba\xd0\xbe;64;3.2;3.6;4.8;\n");
        Write(Diary + u"/2026/2026-12-17.txt"_s, "Milk;200 g;64;200;128;\n");
        Write(Diary + u"/2026/.2026-12-16.txt.cleared"_s, "Tea;200 g;1;200;2;\n");
        Write(User + u"/copies/old.zip"_s, "not taken");
        QVERIFY(QFile::link(Dir.path() + u"/elsewhere"_s, User + u"/link"_s));
        // The third member names folders under User that are left out, here "copies". Expected
        // names carry a "user/" or "diary/" prefix and come sorted. The hidden ".cleared" file is
        // included, while copies/old.zip and the link are not.
        const BackupFolders From{User, Diary, {u"copies"_s}};
        const std::vector<ArchiveFile> Files = CollectBackupFiles(From);
        QCOMPARE(NamesOf(Files), (QStringList{u"diary/2026/.2026-12-16.txt.cleared"_s, u"diary/2026/2026-12-17.txt"_s,
                                              u"user/Fodrina.ini"_s, u"user/Russian.txt"_s}));
        // The trip through MakeArchive and ReadArchive must keep every name in the same order.
        const std::vector<ArchiveFile> Read = ReadArchive(MakeArchive(Files), u"copy.zip"_s);
        QCOMPARE(NamesOf(Read), NamesOf(Files));

        // The new folders already hold files, so putting back shows both overwriting and leaving
        // alone. Fodrina.ini changes from language=1 to the copy's language=2, while English.txt,
        // absent from the copy, survives.
        const QString NewUser = Dir.path() + u"/new"_s, NewDiary = Dir.path() + u"/days"_s;
        Write(NewUser + u"/Fodrina.ini"_s, "[Calories]\nlanguage=1\n");
        Write(NewUser + u"/English.txt"_s, "kept;1;1;1;1;\n");
        // Names under "user/" land in NewUser and names under "diary/" land in NewDiary. NewDiary
        // and its 2026 folder do not exist yet.
        PutBackFiles(Read, {NewUser, NewDiary, {}});
        QCOMPARE(ReadFileBytes(NewUser + u"/Fodrina.ini"_s), QByteArray("[Calories]\nlanguage=2\n"));
        QCOMPARE(ReadFileBytes(NewDiary + u"/2026/2026-12-17.txt"_s), QByteArray("Milk;200 g;64;200;128;\n"));
        QCOMPARE(ReadFileBytes(NewDiary + u"/2026/.2026-12-16.txt.cleared"_s), QByteArray("Tea;200 g;1;200;2;\n"));
        QCOMPARE(ReadFileBytes(NewUser + u"/English.txt"_s), QByteArray("kept;1;1;1;1;\n")); // not in the copy
    }

    // Any entry that could write outside the two folders, or be anything but a file, refuses the
    // whole archive with its name; the good entries beside it are not written either.
    void unsafeEntry_refusesTheArchive_data()
    {
        QTest::addColumn<QByteArray>("Name");
        QTest::addColumn<int>("Type");
        QTest::addColumn<int>("Reason");
        const int File = S_IFREG;
        const auto Why = [](EntryProblem P) { return int(P); };
        QTest::newRow("parent folder") << QByteArray("../evil.txt") << File << Why(EntryProblem::ParentOrEmptyPart);
        QTest::newRow("parent inside") << QByteArray("user/../../evil.txt") << File
                                       << Why(EntryProblem::ParentOrEmptyPart);
        QTest::newRow("absolute") << QByteArray("/tmp/evil.txt") << File << Why(EntryProblem::AbsolutePath);
        QTest::newRow("drive letter") << QByteArray("C:/evil.txt") << File << Why(EntryProblem::AbsolutePath);
        QTest::newRow("backslashes") << QByteArray("user\\..\\..\\evil.txt") << File << Why(EntryProblem::Backslash);
        QTest::newRow("empty part") << QByteArray("user//evil.txt") << File << Why(EntryProblem::ParentOrEmptyPart);
        QTest::newRow("another folder") << QByteArray("other/evil.txt") << File << Why(EntryProblem::OutsideFolders);
        QTest::newRow("control character")
            << QByteArray("user/evil\n.txt") << File << Why(EntryProblem::ControlCharacter);
        QTest::newRow("link") << QByteArray("user/English.txt") << int(S_IFLNK) << Why(EntryProblem::Link);
        QTest::newRow("device") << QByteArray("user/dev") << int(S_IFCHR) << Why(EntryProblem::DeviceOrPipe);
        QTest::newRow("pipe") << QByteArray("diary/fifo") << int(S_IFIFO) << Why(EntryProblem::DeviceOrPipe);
    }

    void unsafeEntry_refusesTheArchive()
    {
        QFETCH(QByteArray, Name);
        QFETCH(int, Type);
        QFETCH(int, Reason);
        // A harmless entry comes first, so the expectations prove that only the bad entry is
        // listed as refused, with its UTF-8 name and its reason.
        const QByteArray Bytes = HandMade({{"user/Fodrina.ini", "[Calories]\n"}, {Name, "/etc/passwd", mode_t(Type)}});
        try {
            ReadArchive(Bytes, u"copy.zip"_s);
            QFAIL("the archive was taken");
        } catch (const ArchiveError &Error) {
            QCOMPARE(Error.Kind, ArchiveError::Problem::UnsafeEntries);
            QCOMPARE(Error.FileName, u"copy.zip"_s);
            QCOMPARE(Error.Refused.size(), std::size_t(1));
            QCOMPARE(Error.Refused.front().Name, QString::fromUtf8(Name));
            QCOMPARE(int(Error.Refused.front().Why), Reason);
        }
    }

    // Damaged, foreign and oversized archives: a clear refusal, never a crash.
    void badArchive_isRefused_data()
    {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<int>("Kind");
        const QByteArray Good = HandMade({{"user/Fodrina.ini", QByteArray(5000, 'x') + "[Calories]\n"}});
        QByteArray Flipped = Good;
        for (qsizetype I = 40; I < 60; ++I) // inside the packed data of the one entry
            Flipped[I] = char(~Flipped[I]);
        const int Damaged = int(ArchiveError::Problem::Damaged);
        const int NotACopy = int(ArchiveError::Problem::NotACopy);
        // An empty file counts as no copy at all, like an archive without entries. Text, a
        // truncated archive or altered bytes count as damaged.
        QTest::newRow("empty file") << QByteArray() << NotACopy;
        QTest::newRow("not a zip") << QByteArray("Milk;64;3.2;3.6;4.8;\n") << Damaged;
        QTest::newRow("cut short") << Good.left(Good.size() / 2) << Damaged;
        QTest::newRow("bytes changed") << Flipped << Damaged;
        QTest::newRow("no entries") << HandMade({}) << NotACopy;
        // 8 MiB of zeros (8 << 20 = 8388608 bytes) packs far tighter than the ratio of 200 set
        // below. The entry is therefore refused as unsafe rather than reported as damaged.
        QTest::newRow("packed beyond a real file")
            << HandMade({{"user/zeros.txt", QByteArray(8 << 20, '\0')}}) << int(ArchiveError::Problem::UnsafeEntries);
    }

    void badArchive_isRefused()
    {
        QFETCH(QByteArray, Bytes);
        QFETCH(int, Kind);
        ArchiveLimits Limits;
        // The ratio limit applies to every row, but only the zero-filled entry comes near it.
        Limits.MostRatio = 200;
        try {
            ReadArchive(Bytes, u"copy.zip"_s, Limits);
            QFAIL("the archive was taken");
        } catch (const ArchiveError &Error) {
            QCOMPARE(int(Error.Kind), Kind);
        }
    }

    void sizes_areCheckedBeforeUnpacking()
    {
        // Two entries of 600 bytes each: the total 1200 exceeds 1000, each 600 exceeds 500, and
        // two entries exceed one. Resetting Limits to {} between checks means each refusal comes
        // from the single limit just tightened. The defaults accept both entries.
        const QByteArray Bytes =
            HandMade({{"user/a.txt", QByteArray(600, 'a')}, {"diary/b.txt", QByteArray(600, 'b')}});
        ArchiveLimits Limits;
        Limits.MostTotalBytes = 1000;
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ReadArchive(Bytes, u"copy.zip"_s, Limits));
        Limits = {};
        Limits.MostEntryBytes = 500;
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ReadArchive(Bytes, u"copy.zip"_s, Limits));
        Limits = {};
        Limits.MostEntries = 1;
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ReadArchive(Bytes, u"copy.zip"_s, Limits));
        QCOMPARE(ReadArchive(Bytes, u"copy.zip"_s).size(), size_t(2));
    }

    // A link planted below the folder is never written through.
    void putBack_writesNothingThroughALink()
    {
        QTemporaryDir Dir;
        const QString User = Dir.path() + u"/user"_s, Outside = Dir.path() + u"/outside"_s;
        QDir().mkpath(User);
        QDir().mkpath(Outside);
        // "sub" inside the user folder points outside it. An entry below it must raise FileError
        // and leave nothing in Outside.
        QVERIFY(QFile::link(Outside, User + u"/sub"_s));
        const std::vector<ArchiveFile> Files{{u"user/sub/evil.txt"_s, "x"}};
        QVERIFY_THROWS_EXCEPTION(FileError, PutBackFiles(Files, {User, Dir.path() + u"/diary"_s, {}}));
        QVERIFY(!QFile::exists(Outside + u"/evil.txt"_s));
        // A link standing where a file goes is replaced, its target left alone.
        Write(Outside + u"/target.txt"_s, "outside");
        // Fodrina.ini starts as a link to a file outside. Putting it back must give a regular file
        // while the link's target keeps "outside".
        QVERIFY(QFile::link(Outside + u"/target.txt"_s, User + u"/Fodrina.ini"_s));
        PutBackFiles({{u"user/Fodrina.ini"_s, "[Calories]\n"}}, {User, Dir.path() + u"/diary"_s, {}});
        QCOMPARE(ReadFileBytes(Outside + u"/target.txt"_s), QByteArray("outside"));
        QCOMPARE(ReadFileBytes(User + u"/Fodrina.ini"_s), QByteArray("[Calories]\n"));
        QVERIFY(!QFileInfo(User + u"/Fodrina.ini"_s).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestBackupArchive)
#include "test_backup_archive.moc"
