// SPDX-License-Identifier: GPL-3.0-or-later
// The weight log and the reading of the diary's day files for the reports.
#include "storage/intake_history.h"
#include "storage/meal_list_file.h"
#include "storage/weight_log.h"
#include "storage_test_helpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;
using namespace StorageTest;

namespace {

// Runs the same three steps the reports use: the bytes are parsed into meal-list rows under a
// fixed file name, summed into one day, and turned into a DayIntake. A FileError from parsing
// reaches the caller, and daySumOfFileBytes expects exactly that for its NUL row.
DayIntake IntakeOfBytes(const QByteArray &Bytes, LegacyCodePage CodePage)
{
    return IntakeOfSum(DaySumOf(MealListRowsOfBytes(QStringLiteral("day.ca"), Bytes, CodePage)));
}

} // namespace

// Qt Test runs each _data slot before the slot of the same name, once for every row it adds.
class TestProgressFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void weighInLine_data();
    void weighInLine();
    void weightLog_badLinesKeptByteForByte_lastLineOfADayWins();
    void weightLog_setKeepsDaysInOrder_removeDropsEveryLineOfTheDay();
    void weightLog_unreadableFile_throwsAndKeepsLog();
    void intakeHistory_sumsDays_readsOnlyChangedFiles();
    void intakeHistory_emptyAndUnreadableFilesAreNoList();
    void intakeHistory_yearOfDays_everyDayReadOnce();
    void daySumOfFileBytes_data();
    void daySumOfFileBytes();
};

void TestProgressFiles::weighInLine_data()
{
    // Each row with Taken true must carry the date that weighInLine checks, because every accepted
    // row is compared against one fixed day.
    QTest::addColumn<QByteArray>("Line");
    QTest::addColumn<bool>("Taken");
    QTest::addColumn<double>("Kg");

    QTest::newRow("plain") << QByteArray("2026-12-17;70.4;") << true << 70.4;
    QTest::newRow("a later field") << QByteArray("2026-12-17;70.4;note;") << true << 70.4;
    // Together with the rows below, this sets the accepted weight range as above zero and up to
    // 500 inclusive: 500 is taken, while 500.1, 0 and -70 are not.
    QTest::newRow("500 kg") << QByteArray("2026-12-17;500;") << true << 500.0;
    QTest::newRow("above 500") << QByteArray("2026-12-17;500.1;") << false << 0.0;
    QTest::newRow("zero") << QByteArray("2026-12-17;0;") << false << 0.0;
    QTest::newRow("negative") << QByteArray("2026-12-17;-70;") << false << 0.0;
    // Only a dot works as the decimal sign, and a weight must end with its ';', as the
    // unterminated row shows.
    QTest::newRow("comma") << QByteArray("2026-12-17;70,4;") << false << 0.0;
    QTest::newRow("text") << QByteArray("weighed after the holidays") << false << 0.0;
    QTest::newRow("no such day") << QByteArray("2026-02-30;70;") << false << 0.0;
    QTest::newRow("short date") << QByteArray("2026-2-3;70;") << false << 0.0;
    QTest::newRow("before 1900") << QByteArray("1899-12-31;70;") << false << 0.0;
    QTest::newRow("weight unterminated") << QByteArray("2026-12-17;70") << false << 0.0;
    QTest::newRow("nan") << QByteArray("2026-12-17;nan;") << false << 0.0;
}

void TestProgressFiles::weighInLine()
{
    QFETCH(QByteArray, Line);
    QFETCH(bool, Taken);
    QFETCH(double, Kg);
    // WeighInOfLine returns an optional, so Kg and Day are read only when it holds a value.
    const auto Entry = WeighInOfLine(Line);
    QCOMPARE(Entry.has_value(), Taken);
    if (Taken) {
        QCOMPARE(Entry->Kg, Kg);
        QCOMPARE(Entry->Day, QDate(2026, 12, 17));
    }
}

void TestProgressFiles::weightLog_badLinesKeptByteForByte_lastLineOfADayWins()
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("Weight.txt"));
    // Windows-1251 text that is no weight, and the 2nd appearing twice.
    const QByteArray Bytes("2026-12-01;80;\n\xcf\xee\xf1\xeb\xe5 \xef\xf0\xe0\xe7\xe4\xed\xe8\xea\xe0\n"
                           "2026-12-02;79.5;\n2026-12-02;79.1;\n2026-12-03;600;\n");
    QVERIFY(WriteBytes(Name, Bytes));
    WeightLog Log;
    Log.Read(Name);
    QCOMPARE(Log.FirstBadLine(), 2);
    QCOMPARE(Log.BadLines(), 2);
    const auto WeighIns = Log.WeighIns();
    // The two lines for the 2nd collapse into one weigh-in, so only the 1st and the 2nd remain,
    // and the later 79.1 beats 79.5.
    QCOMPARE(WeighIns.size(), size_t(2));
    QCOMPARE(WeighIns[1].Kg, 79.1);

    // Writing without a change gives back every byte, including the bad lines and the duplicate
    // day.
    Log.Write(Name);
    QCOMPARE(ReadBytes(Name), Bytes);
    // A change keeps the other lines as they were; the 2nd gets one line.
    Log.Set({QDate(2026, 12, 2), 79.3});
    Log.Write(Name);
    QCOMPARE(ReadBytes(Name), QByteArray("2026-12-01;80;\n\xcf\xee\xf1\xeb\xe5 \xef\xf0\xe0\xe7\xe4\xed\xe8\xea\xe0\n"
                                         "2026-12-02;79.3;\n2026-12-03;600;\n"));
}

void TestProgressFiles::weightLog_setKeepsDaysInOrder_removeDropsEveryLineOfTheDay()
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("Weight.txt"));
    WeightLog Log;
    // A missing file reads as an empty log instead of throwing, unlike the folder in
    // weightLog_unreadableFile_throwsAndKeepsLog.
    Log.Read(Name); // missing: empty
    QVERIFY(Log.WeighIns().empty());
    // The days are set out of order, yet Write puts them in date order. Numbers are written
    // without trailing zeros, so 71 and 72.25 appear as typed.
    Log.Set({QDate(2026, 12, 10), 71});
    Log.Set({QDate(2026, 12, 1), 72.25});
    Log.Set({QDate(2026, 12, 5), 71.5});
    Log.Set({QDate(2026, 12, 20), 70});
    Log.Set({QDate(2026, 12, 5), 71.4}); // typed again: the last one wins
    Log.Write(Name);
    QCOMPARE(ReadBytes(Name), QByteArray("2026-12-01;72.25;\n2026-12-05;71.4;\n2026-12-10;71;\n2026-12-20;70;\n"));
    // Remove reports true only when the day had a line, so a day that was never set gives false.
    QVERIFY(Log.Remove(QDate(2026, 12, 10)));
    QVERIFY(!Log.Remove(QDate(2026, 12, 11)));
    Log.Write(Name);
    WeightLog Again;
    // A fresh log reading the written file finds three weigh-ins, and FirstBadLine 0 means no line
    // was bad.
    Again.Read(Name);
    QCOMPARE(Again.WeighIns().size(), size_t(3));
    QCOMPARE(Again.FirstBadLine(), 0);
}

void TestProgressFiles::weightLog_unreadableFile_throwsAndKeepsLog()
{
    QTemporaryDir Dir;
    WeightLog Log;
    Log.Set({QDate(2026, 12, 1), 70});
    // Reading a folder throws FileError.
    QVERIFY_THROWS_EXCEPTION(FileError, Log.Read(Dir.path())); // a folder
    const QString Binary = Dir.filePath(QStringLiteral("Weight.txt"));
    // The length 18 is passed explicitly because the literal holds NUL bytes that would otherwise
    // cut it short. The NUL bytes make the file count as not text, so Read throws.
    QVERIFY(WriteBytes(Binary, QByteArray("2026-12-01;70;\n\0\1\2", 18)));
    QVERIFY_THROWS_EXCEPTION(FileError, Log.Read(Binary));
    // The weigh-in set before both failed reads survives, so a failed Read leaves the log's
    // contents as they were.
    QCOMPARE(Log.WeighIns().size(), size_t(1));
}

void TestProgressFiles::intakeHistory_sumsDays_readsOnlyChangedFiles()
{
    QTemporaryDir Dir;
    const QString Day1 = Dir.filePath(QStringLiteral("2026-12-16.ca"));
    // Bread gives 259 kcal plus all three nutrients, while Apple gives 104 kcal and no nutrients:
    // 259 + 104 = 363 kcal, the grams come from Bread alone, and Apple counts as one row with
    // unknown nutrients.
    QVERIFY(WriteBytes(Day1, "Bread;100 g;259;100;259;8.5;3.3;48.3;\nApple;200 g;52;200;104;\n"));
    QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("2026-12-17.ca")), "Milk;250 g;64;250;160;8;9;12;\n"));
    // Only file names that form a valid ISO date are days, so lunch.ca and month 13 are skipped
    // without being read, and FilesRead stays at 2.
    QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("lunch.ca")), "Milk;250 g;64;250;160;\n"));
    QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("2026-13-01.ca")), "Milk;250 g;64;250;160;\n"));

    IntakeHistory History;
    History.SetFolder(Dir.path());
    History.Refresh(LegacyCodePage::Windows1252);
    QCOMPARE(History.Days().size(), size_t(2));
    const DayIntake &First = History.Days().at(QDate(2026, 12, 16));
    QCOMPARE(First.Kcal, 363.0);
    QCOMPARE(First.Grams, (std::array<double, 3>{8.5, 3.3, 48.3}));
    QCOMPARE(First.UnknownNutrientRows, 1);
    // FilesRead is a running total across Refresh calls, which the later checks rely on.
    QCOMPARE(History.FilesRead(), 2);

    History.Refresh(LegacyCodePage::Windows1252);
    QCOMPARE(History.FilesRead(), 2); // nothing changed, nothing read

    QVERIFY(WriteBytes(Day1, "Bread;200 g;259;200;518;17;6.6;96.6;\n"));
    // Moving the file time a minute ahead makes sure the rewritten file cannot carry the same
    // modification time it had at the first read.
    QFile(Day1).setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    QVERIFY(QFile::remove(Dir.filePath(QStringLiteral("2026-12-17.ca"))));
    History.Refresh(LegacyCodePage::Windows1252);
    // Only the changed file is read again, taking FilesRead from 2 to 3. The removed day leaves
    // Days without being read.
    QCOMPARE(History.FilesRead(), 3);
    QCOMPARE(History.Days().size(), size_t(1));
    QCOMPARE(History.Days().at(QDate(2026, 12, 16)).Kcal, 518.0);
}

void TestProgressFiles::intakeHistory_emptyAndUnreadableFilesAreNoList()
{
    QTemporaryDir Dir;
    // An empty file and one holding only blank lines yield no rows, so they give no day and are
    // not reported as unreadable.
    QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("2026-12-15.ca")), ""));
    QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("2026-12-16.ca")), "\n\n"));
    // The embedded NUL makes this file the one path that Refresh reports in Unreadable.
    QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("2026-12-17.ca")), QByteArray("Mi\0lk;1;2;3;4;", 14)));
    QVERIFY(WriteBytes(Dir.filePath(QStringLiteral("2026-12-18.ca")), "Water;1 kg;0;1000;0;0;0;0;\n"));
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("2026-12-19.ca"))); // a folder is no day, and no error
    IntakeHistory History;
    History.SetFolder(Dir.path());
    QStringList Unreadable;
    // The third argument collects the full path of every day file that could not be read as text.
    History.Refresh(LegacyCodePage::Windows1252, {}, &Unreadable);
    // The folder named like a day file is neither read nor reported.
    QCOMPARE(Unreadable, QStringList{Dir.filePath(QStringLiteral("2026-12-17.ca"))});
    QCOMPARE(History.Days().size(), size_t(1)); // water only is still a list
    QVERIFY(History.Days().count(QDate(2026, 12, 18)));
}

void TestProgressFiles::intakeHistory_yearOfDays_everyDayReadOnce()
{
    // A year of days, two of them unreadable.
    QTemporaryDir Dir;
    const QDate First(2026, 1, 1);
    // Every readable file's kcal equals its day index, so the last day, index 364, sums to 364.
    // Indexes 40 and 300 hold a NUL and map to the two paths expected below.
    for (int Day = 0; Day < 365; ++Day)
        QVERIFY(WriteBytes(Dir.filePath(First.addDays(Day).toString(Qt::ISODate) + QStringLiteral(".ca")),
                           Day == 40 || Day == 300 ? QByteArray("Milk\0;1;2;3;4;", 14)
                                                   : "Milk;1;2;3;" + QByteArray::number(Day) + ";1;2;3;\n"));
    IntakeHistory History;
    History.SetFolder(Dir.path());
    QStringList Unreadable;
    History.Refresh(LegacyCodePage::Windows1252, {}, &Unreadable);
    // All 365 files count as read, including the two unreadable ones, while only 363 become days.
    QCOMPARE(History.FilesRead(), 365);
    QCOMPARE(History.Days().size(), size_t(363));
    QCOMPARE(History.Days().at(First.addDays(364)).Kcal, 364.0);
    QCOMPARE(Unreadable, (QStringList{Dir.filePath(QStringLiteral("2026-02-10.ca")),
                                      Dir.filePath(QStringLiteral("2026-10-28.ca"))}));
    // The unreadable files are not retried while they stay unchanged, so a second Refresh leaves
    // the count at 365.
    History.Refresh(LegacyCodePage::Windows1252);
    QCOMPARE(History.FilesRead(), 365);
}

// What a day file adds up to, in the encodings and shapes the diary meets: the rows as the meal list
// reads them, added up as it adds them.
void TestProgressFiles::daySumOfFileBytes_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<int>("CodePage");
    QTest::addColumn<int>("Rows");
    QTest::addColumn<double>("Kcal");
    QTest::addColumn<int>("Unknown");
    QTest::addColumn<double>("Protein");
    // The code page travels as an int column and is turned back into a LegacyCodePage in
    // daySumOfFileBytes.
    const int W1252 = int(LegacyCodePage::Windows1252), W1251 = int(LegacyCodePage::Windows1251);

    QTest::newRow("nutrients known and not")
        << QByteArray("Bread;100 g;259;100;259;8.5;3.3;48.3;\nApple;200 g;52;200;104;\n") << W1252 << 2 << 363.0 << 1
        << 8.5;
    QTest::newRow("every line end, blank lines")
        << QByteArray("Milk;1;2;3;100;1;2;3;\r\n\r\n  ;x;\t;\n\tMilk;1;2;3;50;2;2;2;\n\r") << W1252 << 2 << 150.0 << 0
        << 3.0;
    QTest::newRow("last field without its ;") << QByteArray("Tea;1;2;3;40") << W1252 << 1 << 40.0 << 1 << 0.0;
    // The fifth field is kcal and the sixth is protein, so 4 and 5 are used, and the fields after
    // the eighth are ignored.
    QTest::newRow("after the eighth field dropped")
        << QByteArray("A;1;2;3;4;5;6;7;8;9") << W1252 << 1 << 4.0 << 0 << 5.0;
    // A single empty nutrient cell marks the row unknown, and none of its grams are added, so
    // protein stays 0 even though its cell holds 1.
    QTest::newRow("empty nutrient cell") << QByteArray("A;1;2;3;10;1;;3;\n") << W1252 << 1 << 10.0 << 1 << 0.0;
    QTest::newRow("blanks and signs around numbers")
        << QByteArray("A;1;2;3; +1e2 ;\t2.5\t;1;1;\nB;1;2;3;-20;x;1;1;\n") << W1252 << 2 << 80.0 << 0 << 2.5;
    // The 70 leading zeros do not stop the kcal parse, which gives 12. The row has no nutrient
    // fields, so it is unknown.
    QTest::newRow("a long number") << QByteArray("A;1;2;3;" + QByteArray(70, '0') + "12;") << W1252 << 1 << 12.0 << 1
                                   << 0.0;
    QTest::newRow("UTF-8 mark, Cyrillic name")
        << QByteArray("\xEF\xBB\xBF\xD0\x93\xD1\x80\xD0\xB5\xD1\x87\xD0\xBA\xD0\xB0;1;2;3;343;12.6;3.3;62.1;\n")
        << W1252 << 1 << 343.0 << 0 << 12.6;
    QTest::newRow("Windows-1251 name") << QByteArray("\xD7\xE0\xE9;1;2;3;5;\n") << W1251 << 1 << 5.0 << 1 << 0.0;
    // A row with a name but no kcal still counts, with 0 kcal and unknown nutrients.
    QTest::newRow("Cyrillic name, no kcal")
        << QByteArray("\xD0\xA7\xD0\xB0\xD0\xB9;;\n") << W1252 << 1 << 0.0 << 1 << 0.0;
    QTest::newRow("UTF-8 no-break space alone is blank")
        << QByteArray("\xC2\xA0;x;\nTea;1;2;3;40;\n") << W1252 << 1 << 40.0 << 1 << 0.0;
    QTest::newRow("Windows-1252 no-break space alone is blank")
        << QByteArray("\xA0;x;\xA0;\n") << W1252 << 0 << 0.0 << 0 << 0.0;
    QTest::newRow("no-break space in kcal: no number")
        << QByteArray("Tea;1;2;3;40\xC2\xA0;\n") << W1252 << 1 << 0.0 << 1 << 0.0;
    const QString Utf16 = QStringLiteral("Bread;100 g;259;100;259;8.5;3.3;48.3;\n");
    QByteArray Le("\xFF\xFE"), Be("\xFE\xFF");
    // Each character of the ASCII-only text is one UTF-16 unit, split into its low and high byte
    // in the order each mark announces.
    for (const QChar Char : Utf16) {
        Le += char(Char.unicode() & 0xFF);
        Le += char(Char.unicode() >> 8);
        Be += char(Char.unicode() >> 8);
        Be += char(Char.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 LE") << Le << W1252 << 1 << 259.0 << 0 << 8.5;
    QTest::newRow("UTF-16 BE") << Be << W1252 << 1 << 259.0 << 0 << 8.5;
    // The length 13 keeps the NUL inside the bytes. Rows -1 tells daySumOfFileBytes to expect a
    // FileError.
    QTest::newRow("NUL: not text") << QByteArray("Tea;1;2;3;4\0;", 13) << W1252 << -1 << 0.0 << 0 << 0.0;
}

void TestProgressFiles::daySumOfFileBytes()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(int, CodePage);
    QFETCH(int, Rows);
    QFETCH(double, Kcal);
    QFETCH(int, Unknown);
    QFETCH(double, Protein);
    if (Rows < 0) {
        QVERIFY_THROWS_EXCEPTION(FileError, IntakeOfBytes(Bytes, LegacyCodePage(CodePage)));
        return;
    }
    const DayIntake Day = IntakeOfBytes(Bytes, LegacyCodePage(CodePage));
    QCOMPARE(Day.Rows, Rows);
    QCOMPARE(Day.Kcal, Kcal);
    QCOMPARE(Day.UnknownNutrientRows, Unknown);
    // Grams[0] is checked against the Protein column, matching the sixth field of each row.
    QCOMPARE(Day.Grams[0], Protein);
}

QTEST_GUILESS_MAIN(TestProgressFiles)
#include "test_progress_files.moc"
