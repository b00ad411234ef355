// SPDX-License-Identifier: GPL-3.0-or-later
// The diary's files: names only from dates, the dates refused, a day read and written in the meal
// list form (hand-edited files included), an empty day without a file, and the listings the
// calendar and other readers use.

#include "model/columns.h"
#include "model/day_sum.h"
#include "storage/diary.h"
#include "storage_test_helpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;
using namespace StorageTest;

class TestDiary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dayFile_isNamedByTheDateAlone_data()
    {
        QTest::addColumn<QDate>("Date");
        QTest::addColumn<QString>("Name"); // empty: refused
        QTest::newRow("a day") << QDate(2026, 12, 17) << QStringLiteral("/d/2026-12-17.ca");
        QTest::newRow("first allowed") << QDate(1900, 1, 1) << QStringLiteral("/d/1900-01-01.ca");
        QTest::newRow("last allowed") << QDate(9999, 12, 31) << QStringLiteral("/d/9999-12-31.ca");
        QTest::newRow("before 1900") << QDate(1899, 12, 31) << QString();
        QTest::newRow("after 9999") << QDate(10000, 1, 1) << QString();
        QTest::newRow("year 5") << QDate(5, 1, 1) << QString();
        QTest::newRow("before Christ") << QDate(-44, 3, 15) << QString();
        QTest::newRow("invalid") << QDate() << QString();
    }
    void dayFile_isNamedByTheDateAlone()
    {
        QFETCH(QDate, Date);
        QFETCH(QString, Name);
        QCOMPARE(DiaryDayFile(QStringLiteral("/d"), Date), Name);
        QCOMPARE(DiaryDayFile(QString(), Date), QString());
        if (!Name.isEmpty())
            QCOMPARE(DiaryDateOfFile(Name), Date);
    }

    void dateOfFile_takesOnlyExactDayNames_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QDate>("Date"); // invalid: not a day
        QTest::newRow("day") << QStringLiteral("2026-12-17.ca") << QDate(2026, 12, 17);
        QTest::newRow("sync conflict copy") << QStringLiteral("2026-12-17 (conflict).ca") << QDate();
        QTest::newRow("temporary file") << QStringLiteral("2026-12-17.ca.tmp") << QDate();
        QTest::newRow("month 13") << QStringLiteral("2026-13-01.ca") << QDate();
        QTest::newRow("30 February") << QStringLiteral("2026-02-30.ca") << QDate();
        QTest::newRow("short month") << QStringLiteral("2026-1-17.ca") << QDate();
        QTest::newRow("sign in the year") << QStringLiteral("+026-12-17.ca") << QDate();
        QTest::newRow("before 1900") << QStringLiteral("1899-12-31.ca") << QDate();
        QTest::newRow("other extension") << QStringLiteral("2026-12-17.txt") << QDate();
    }
    void dateOfFile_takesOnlyExactDayNames()
    {
        QFETCH(QString, Name);
        QFETCH(QDate, Date);
        QCOMPARE(DiaryDateOfFile(Name), Date);
    }

    void folderOf_setting_data()
    {
        QTest::addColumn<QString>("Setting");
        QTest::addColumn<QString>("UserFolder");
        QTest::addColumn<QString>("Folder");
        const QString User = QStringLiteral("/home/u/.local/share/Fodrina/");
        QTest::newRow("default") << QString() << User << QStringLiteral("/home/u/.local/share/Fodrina/Diary");
        QTest::newRow("blanks only") << QStringLiteral("  ") << User
                                     << QStringLiteral("/home/u/.local/share/Fodrina/Diary");
        QTest::newRow("absolute, trailing slash")
            << QStringLiteral("/srv/sync/diary/") << User << QStringLiteral("/srv/sync/diary");
        QTest::newRow("home") << QStringLiteral("~/Nextcloud/Food") << User << QStringLiteral("/home/u/Nextcloud/Food");
        QTest::newRow("relative: in the per-user folder")
            << QStringLiteral("days") << User << QStringLiteral("/home/u/.local/share/Fodrina/days");
        QTest::newRow("no per-user folder: no diary") << QStringLiteral("/srv/sync/diary") << QString() << QString();
    }
    void folderOf_setting()
    {
        QFETCH(QString, Setting);
        QFETCH(QString, UserFolder);
        QFETCH(QString, Folder);
        QCOMPARE(DiaryFolderOf(Setting, UserFolder, QStringLiteral("/home/u/")), Folder);
    }

    // Written as the meal list writes (nutrients only where known), read back the same; an empty
    // day removes its file; the folder is made on the first write.
    void writeAndRead_dayInMealListForm()
    {
        QTemporaryDir Dir;
        const QString Folder = Dir.filePath(QStringLiteral("a/Diary"));
        const QDate Day(2026, 12, 17);
        const QStringList Lines{QStringLiteral("Milk;150 g;64;150;96;4.8;5.4;7.2;"),
                                QStringLiteral("Own soup;300 g;40;300;120;")};
        FileStamp Stamp;
        WriteDiaryDay(Folder, Day, Lines, &Stamp);
        const QString File = Folder + QStringLiteral("/2026-12-17.ca");
        QCOMPARE(ReadBytes(File), QByteArray("Milk;150 g;64;150;96;4.8;5.4;7.2;\nOwn soup;300 g;40;300;120;\n"));
        QVERIFY(Stamp.Exists);
        QVERIFY(!FileChangedSince(File, Stamp));

        FileStamp ReadStamp;
        const std::vector<TableRow> Rows = ReadDiaryDay(Folder, Day, LegacyCodePage::Windows1252, &ReadStamp);
        QCOMPARE(Rows.size(), size_t(2));
        QCOMPARE(Rows[0].Cell(MealColumn::Fat), QStringLiteral("5.4"));
        QCOMPARE(Rows[1].Cell(MealColumn::Kcal), QStringLiteral("120"));
        QCOMPARE(Rows[1].Cell(MealColumn::Protein), QString());
        QCOMPARE(ReadStamp.Hash, Stamp.Hash);
        QCOMPARE(DaySumOf(Rows).Kcal, 216.0);

        WriteDiaryDay(Folder, Day, {}, &Stamp);
        QVERIFY(!QFileInfo::exists(File));
        QVERIFY(!Stamp.Exists);
        WriteDiaryDay(Folder, Day, {}); // nothing to remove: no error
        QVERIFY(ReadDiaryDay(Folder, Day).empty());
        QVERIFY_THROWS_EXCEPTION(FileError, WriteDiaryDay(Folder, QDate(1899, 12, 31), Lines));
    }

    // Hand-edited files: a legacy code page, a last line without its ";" or line end, CR line ends.
    void read_handEditedDay()
    {
        QTemporaryDir Dir;
        const QDate Day(2026, 1, 2);
        // "Молоко;200 г;64;200;128" in Windows-1251, no ";" and no line feed at the end.
        QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("2026-01-02.ca")),
                           "Apple;100 g;52;100;52;\r\xcc\xee\xeb\xee\xea\xee;200 \xe3;64;200;128"));
        const std::vector<TableRow> Rows = ReadDiaryDay(Dir.path(), Day, LegacyCodePage::Windows1251);
        QCOMPARE(Rows.size(), size_t(2));
        QCOMPARE(Rows[1].Cell(MealColumn::Name), QStringLiteral(u"Молоко"));
        QCOMPARE(Rows[1].Cell(MealColumn::Weight), QStringLiteral(u"200 г"));
        QCOMPARE(Rows[1].Cell(MealColumn::Kcal), QStringLiteral("128"));
        QCOMPARE(DaySumOf(Rows).Kcal, 180.0);
    }

    // A day whose bytes are not UTF-8 is kept byte for byte beside it before it is first replaced or
    // removed; the kept copy is written once and is no day of the diary.
    void write_keepsBytesThatAreNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("Before");
        QTest::addColumn<QStringList>("Lines"); // empty: the day is cleared
        QTest::addColumn<bool>("Kept");
        const QStringList Changed{QStringLiteral(u"Молоко;200 г;64;200;128;"),
                                  QStringLiteral("Apple;100 g;52;100;52;")};
        // "Молоко;200 г;64;200;128;" in Windows-1251.
        const QByteArray Cp1251("\xcc\xee\xeb\xee\xea\xee;200 \xe3;64;200;128;\n");
        QTest::newRow("utf-8") << QByteArray("Apple;100 g;52;100;52;\n") << Changed << false;
        QTest::newRow("utf-8 with mark") << QByteArray("\xef\xbb\xbf"
                                                       "Apple;100 g;52;100;52;\n")
                                         << Changed << false;
        QTest::newRow("windows-1251") << Cp1251 << Changed << true;
        QTest::newRow("windows-1251, cleared") << Cp1251 << QStringList() << true;
        QTest::newRow("utf-16") << Utf16WithMark(QStringLiteral(u"Молоко;200 г;64;200;128;\n"), Endian::Little)
                                << Changed << true;
    }
    void write_keepsBytesThatAreNotUtf8()
    {
        QFETCH(QByteArray, Before);
        QFETCH(QStringList, Lines);
        QFETCH(bool, Kept);
        QTemporaryDir Dir;
        const QDate Day(2026, 12, 17);
        const QString File = Dir.filePath(QStringLiteral("2026-12-17.ca"));
        const QString Orig = File + QStringLiteral(".orig");
        QVERIFY(WriteBytes(File, Before));

        WriteDiaryDay(Dir.path(), Day, Lines);
        QCOMPARE(QFileInfo::exists(File), !Lines.isEmpty());
        QCOMPARE(QFileInfo::exists(Orig), Kept);
        if (Kept)
            QCOMPARE(ReadBytes(Orig), Before);

        // Later writes replace the day and leave the first kept copy as it is.
        WriteDiaryDay(Dir.path(), Day, {QStringLiteral("Bread;50 g;259;50;129.5;")});
        WriteDiaryDay(Dir.path(), Day, {QStringLiteral("Rice;80 g;130;80;104;")});
        QCOMPARE(ReadBytes(File), QByteArray("Rice;80 g;130;80;104;\n"));
        if (Kept)
            QCOMPARE(ReadBytes(Orig), Before);
        const QStringList Files = QDir(Dir.path()).entryList(QDir::Files);
        QCOMPARE(Files, Kept ? QStringList({QStringLiteral("2026-12-17.ca"), QStringLiteral("2026-12-17.ca.orig")})
                             : QStringList({QStringLiteral("2026-12-17.ca")}));

        QCOMPARE(DiaryDays(Dir.path()), QList<QDate>{Day});
        QVERIFY(!DiaryDateOfFile(Orig).isValid());
        QCOMPARE(DiaryMonth(Dir.path(), 2026, 12), (QMap<QDate, double>{{Day, 104.0}}));
    }

    // The day saved in a legacy code page again after its first bytes were kept: these bytes are kept
    // too, under the next name, and the first copy is never written over. A name in the way (a
    // folder) is passed over; with no name left the day is not replaced at all.
    void write_keepsEveryOtherLegacySave()
    {
        QTemporaryDir Dir;
        const QDate Day(2026, 12, 17);
        const QString File = Dir.filePath(QStringLiteral("2026-12-17.ca"));
        const QByteArray First("\xcc\xee\xeb\xee\xea\xee;1;1;1;1;\n");
        const QByteArray Second("\xd5\xeb\xe5\xe1;2;2;2;2;\n"); // "Хлеб" in Windows-1251
        QVERIFY(WriteBytes(File, First));
        WriteDiaryDay(Dir.path(), Day, {QStringLiteral("a;1;1;1;1;")});
        QVERIFY(WriteBytes(File, Second));
        QVERIFY(QDir().mkpath(File + QStringLiteral(".orig.2")));
        WriteDiaryDay(Dir.path(), Day, {QStringLiteral("b;1;1;1;1;")});
        QCOMPARE(ReadBytes(File + QStringLiteral(".orig")), First);
        QCOMPARE(ReadBytes(File + QStringLiteral(".orig.3")), Second);

        for (int Copy = 4; Copy <= 9; ++Copy)
            QVERIFY(WriteBytes(File + QStringLiteral(".orig.%1").arg(Copy), "other"));
        const QByteArray Third("\xcf\xe8\xf0\xee\xe3;3;3;3;3;\n");
        QVERIFY(WriteBytes(File, Third));
        try {
            WriteDiaryDay(Dir.path(), Day, {QStringLiteral("c;1;1;1;1;")});
            QFAIL("replaced without its bytes kept");
        } catch (const FileError &Error) {
            QCOMPARE(Error.FileName, File);
        }
        QCOMPARE(ReadBytes(File), Third);
    }

    void read_unusableFile_throwsNamingIt_data()
    {
        QTest::addColumn<int>("Kind"); // 0 binary, 1 a folder in the file's place
        QTest::newRow("binary") << 0;
        QTest::newRow("folder") << 1;
    }
    void read_unusableFile_throwsNamingIt()
    {
        QFETCH(int, Kind);
        QTemporaryDir Dir;
        const QString File = Dir.filePath(QStringLiteral("2026-12-17.ca"));
        if (Kind == 0)
            QVERIFY(WriteBytes(File, QByteArray("\x7f"
                                                "ELF\0\0\1",
                                                7)));
        else
            QVERIFY(QDir().mkpath(File));
        try {
            ReadDiaryDay(Dir.path(), QDate(2026, 12, 17));
            QFAIL("read");
        } catch (const FileError &Error) {
            QCOMPARE(Error.FileName, File);
        }
    }

    // A folder that cannot be made (a file stands in its path; root is refused as well) is named.
    void write_folderCannotBeMade_throwsNamingIt()
    {
        QTemporaryDir Dir;
        QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("plain")), "x"));
        const QString Folder = Dir.filePath(QStringLiteral("plain/Diary"));
        try {
            WriteDiaryDay(Folder, QDate(2026, 12, 17), {QStringLiteral("Apple;100 g;52;100;52;")});
            QFAIL("written");
        } catch (const FileError &Error) {
            QCOMPARE(Error.FileName, Folder);
            QCOMPARE(Error.Op, FileError::Operation::Write);
        }
    }

    // What the calendar and other readers list: only day files, in order; a month's days with
    // their totals, other months and unreadable days left out.
    void daysAndMonth_listOnlyDayFiles()
    {
        QTemporaryDir Dir;
        const auto Put = [&](const char *Name, const QByteArray &Bytes) {
            QVERIFY(WriteBytes(Dir.filePath(QString::fromLatin1(Name)), Bytes));
        };
        Put("2026-12-17.ca", "Apple;100 g;52;100;52;\nMilk;150 g;64;150;96;\n");
        Put("2026-12-01.ca", "Bread;50 g;259;50;129.5;\n");
        Put("2026-11-30.ca", "Apple;100 g;52;100;52;\n");
        Put("2026-12-05.ca", QByteArray("\0\0", 2)); // not text
        Put("2026-12-17 (conflict).ca", "Apple;100 g;52;100;52;\n");
        Put("notes.txt", "x");
        QDir().mkpath(Dir.filePath(QStringLiteral("2026-12-09.ca")));

        QCOMPARE(DiaryDays(Dir.path()),
                 (QList<QDate>{QDate(2026, 11, 30), QDate(2026, 12, 1), QDate(2026, 12, 5), QDate(2026, 12, 17)}));
        const QMap<QDate, double> December = DiaryMonth(Dir.path(), 2026, 12);
        QCOMPARE(December, (QMap<QDate, double>{{QDate(2026, 12, 1), 129.5}, {QDate(2026, 12, 17), 148.0}}));
        QVERIFY(DiaryMonth(Dir.path(), 2027, 1).isEmpty());
        QVERIFY(DiaryDays(Dir.filePath(QStringLiteral("missing"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDiary)
#include "test_diary.moc"
