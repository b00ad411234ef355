// SPDX-License-Identifier: GPL-3.0-or-later
// The day as a document without a window: every change is one step that undo takes back and redo
// makes again, with the day's file on disk after each; another program's change is read again as a
// step; questions go to whoever answers them; a cleared list comes back after a restart.

#include "../storage/storage_test_helpers.h"
#include "document/day_journal.h"
#include "storage/diary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>

using namespace Fodrina;
using namespace StorageTest;
using namespace Qt::StringLiterals;

namespace {

const QDate Day(2026, 12, 17);
const AmountWords Words{QString(), u" kg "_s, u" g"_s};
const QByteArray MilkAndApple = "Milk;150 g;64;150;96;4.8;5.4;7.2;\nApple;100 g;52;100;52;\n";

// Answers the journal's questions as told and remembers what it was asked.
struct Answers : JournalQuestions
{
    bool Replace = true;
    QStringList Asked;
    // Runs while the question is open, as a dialog's event loop runs the watcher's notices.
    std::function<void()> WhileAsked;
    bool ReplaceUnreadDay(const QString &) override { return Asked.append(u"unread"_s), Replace; }
    bool ReplaceChangedDay(const QString &) override
    {
        if (WhileAsked)
            WhileAsked();
        return Asked.append(u"changed"_s), Replace;
    }
    bool CloseWithUnwrittenDays(const QString &) override { return Asked.append(u"close"_s), Replace; }
    void DayUnreadable(const FileError &) override { Asked.append(u"unreadable"_s); }
    void DiaryUnwritable(const QString &, const FileError &) override { Asked.append(u"unwritable"_s); }
};

QByteArray OnDisk(const QString &Folder)
{
    QFile File(DiaryDayFile(Folder, Day));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
}

void PutDay(const QString &Folder, const QByteArray &Bytes)
{
    QFile File(DiaryDayFile(Folder, Day));
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Bytes);
}

// The file changed by another program, with a later time so that no clock tick hides it.
void ChangeBehindItsBack(const QString &Folder, const QByteArray &Bytes)
{
    PutDay(Folder, Bytes);
    QFile File(DiaryDayFile(Folder, Day));
    QVERIFY(File.open(QIODevice::ReadWrite));
    QVERIFY(File.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
}

// The journal of Day in Folder, its questions answered by Asked.
bool OpenWith(DayJournal &Journal, Answers &Asked, const QString &Folder)
{
    Journal.SetQuestions(&Asked);
    Journal.SetFolder(Folder);
    return Journal.Open(Day);
}

QByteArray OnDiskAt(const QString &Folder, const QDate &Date)
{
    QFile File(DiaryDayFile(Folder, Date));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
}

void PutDayAt(const QString &Folder, const QDate &Date, const QByteArray &Bytes)
{
    QFile File(DiaryDayFile(Folder, Date));
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Bytes);
}

enum class RangeChange { RepeatAppend, RepeatReplace, RepeatSkip, Clear };

enum class Change { AddPortion, DeleteFirst, DeleteLast, Clear, AppendRows, RereadSameCount, ChangeAmounts };

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(RangeChange)

class TestDayJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void change_isOneStep_writtenAtEachUndoAndRedo_data();
    void change_isOneStep_writtenAtEachUndoAndRedo();
    void changedFile_declined_showsTheOtherVersion_data();
    void changedFile_declined_showsTheOtherVersion();
    void changedFile_noticeWhileAsked_keepsTheUsersChange();
    void unreadableFile_isReplacedOnlyAfterAQuestion();
    void clearedList_comesBackAfterARestart_untilTheDayHasRowsAgain();
    void openingAnotherDay_endsTheHistory_andRefusesImpossibleDates();
    void rangeOfDays_isOneStep_writtenAtEachUndoAndRedo_data();
    void rangeOfDays_isOneStep_writtenAtEachUndoAndRedo();
    void rangeOfDays_leavesUnreadableDaysAlone_andAnEmptyShownDayIsNotRepeated();
};

void TestDayJournal::change_isOneStep_writtenAtEachUndoAndRedo_data()
{
    QTest::addColumn<Change>("What");
    QTest::addColumn<QByteArray>("After");
    QTest::newRow("portion added") << Change::AddPortion << MilkAndApple + "Bread;50 g;250;50;125;\n";
    QTest::newRow("first row deleted") << Change::DeleteFirst << QByteArray("Apple;100 g;52;100;52;\n");
    QTest::newRow("last row deleted") << Change::DeleteLast << QByteArray("Milk;150 g;64;150;96;4.8;5.4;7.2;\n");
    QTest::newRow("cleared: the file goes") << Change::Clear << QByteArray("<none>");
    QTest::newRow("another day's rows added") << Change::AppendRows << MilkAndApple + "Apple;100 g;52;100;52;\n";
    QTest::newRow("amounts changed in place")
        << Change::ChangeAmounts << QByteArray("Milk;300 g;64;300;192;9.6;10.8;14.4;\nApple;50 g;52;50;26;\n");
    // Another program changed one row: as many rows as before, still a step of its own.
    QTest::newRow("read again, same row count")
        << Change::RereadSameCount << QByteArray("Milk;200 g;64;200;128;\nApple;100 g;52;100;52;\n");
}

void TestDayJournal::change_isOneStep_writtenAtEachUndoAndRedo()
{
    QFETCH(Change, What);
    QFETCH(QByteArray, After);
    QTemporaryDir Home;
    const QString Folder = Home.path();
    PutDay(Folder, MilkAndApple);
    Answers Asked;
    DayJournal Journal;
    QVERIFY(OpenWith(Journal, Asked, Folder));
    QCOMPARE(Journal.Meals().RowCount(), 3);
    QSignalSpy Changed(&Journal, &DayJournal::Changed);

    switch (What) {
    case Change::AddPortion: QVERIFY(Journal.AddPortion(u"Bread"_s, 0, 50, 1, u"250"_s, {}, Words)); break;
    case Change::DeleteFirst: Journal.DeleteRow(1); break;
    case Change::DeleteLast: Journal.DeleteRow(2); break;
    case Change::Clear: Journal.Clear(); break;
    case Change::AppendRows:
        Journal.Append({TableRow::FromLine(u"Apple;100 g;52;100;52;", MealFieldCount, MealColumnCount)});
        break;
    case Change::ChangeAmounts:
        Journal.ChangeRows(Journal.Meals().AllRows()); // the same rows: no step of its own
        Journal.ChangeRows(
            {TableRow::FromLine(u"Milk;300 g;64;300;192;9.6;10.8;14.4;", MealFieldCount, MealColumnCount),
             TableRow::FromLine(u"Apple;50 g;52;50;26;", MealFieldCount, MealColumnCount)});
        break;
    case Change::RereadSameCount:
        ChangeBehindItsBack(Folder, After);
        Journal.CheckFile();
        break;
    }
    QCOMPARE(Journal.History().count(), 1);
    QCOMPARE(OnDisk(Folder), After);
    QCOMPARE(Changed.size(), 1);

    Journal.History().undo();
    QCOMPARE(OnDisk(Folder), MilkAndApple);
    QCOMPARE(Journal.Meals().RowCount(), 3);
    QCOMPARE(Changed.constLast().at(0).value<DayChange>(), DayChange::Undone);

    Journal.History().redo();
    QCOMPARE(OnDisk(Folder), After);
    Journal.History().undo();
    QCOMPARE(OnDisk(Folder), MilkAndApple);
    QCOMPARE(Asked.Asked, QStringList());
}

void TestDayJournal::changedFile_declined_showsTheOtherVersion_data()
{
    QTest::addColumn<Change>("What");
    QTest::newRow("row deleted") << Change::DeleteFirst;
    QTest::newRow("cleared") << Change::Clear;
}

// Changed on disk, and a change made here before the watcher told of it; the user keeps the other
// program's version: it stays on disk, is shown, and is told as that version (the totals follow the
// list shown, not a cleared one); the history ends.
void TestDayJournal::changedFile_declined_showsTheOtherVersion()
{
    QFETCH(Change, What);
    QTemporaryDir Home;
    PutDay(Home.path(), MilkAndApple);
    Answers Asked;
    Asked.Replace = false;
    DayJournal Journal;
    QVERIFY(OpenWith(Journal, Asked, Home.path()));
    QSignalSpy Changed(&Journal, &DayJournal::Changed);
    ChangeBehindItsBack(Home.path(), "Bread;50 g;250;50;125;\n");
    if (What == Change::Clear)
        Journal.Clear();
    else
        Journal.DeleteRow(1);
    QCOMPARE(Asked.Asked, QStringList{u"changed"_s});
    QCOMPARE(OnDisk(Home.path()), QByteArray("Bread;50 g;250;50;125;\n"));
    QCOMPARE(Journal.Meals().RowCount(), 2);
    QCOMPARE(Journal.Meals().Cells(MealColumn::Name, 1), u"Bread"_s);
    QCOMPARE(Changed.size(), 1);
    QCOMPARE(Changed.constLast().at(0).value<DayChange>(), DayChange::Reread);
    QTRY_COMPARE(Journal.History().count(), 0);
    QVERIFY(Journal.UnwrittenDays().isEmpty());
}

// The watcher's notice arrives while the question about the same change is open: the answer
// decides, and Yes writes the change the user made, not the version read meanwhile.
void TestDayJournal::changedFile_noticeWhileAsked_keepsTheUsersChange()
{
    QTemporaryDir Home;
    PutDay(Home.path(), MilkAndApple);
    Answers Asked;
    DayJournal Journal;
    QVERIFY(OpenWith(Journal, Asked, Home.path()));
    Asked.WhileAsked = [&Journal] { Journal.CheckFile(); };
    ChangeBehindItsBack(Home.path(), "Bread;50 g;250;50;125;\n");
    Journal.DeleteRow(1);
    QCOMPARE(Asked.Asked, QStringList{u"changed"_s});
    QCOMPARE(OnDisk(Home.path()), QByteArray("Apple;100 g;52;100;52;\n"));
    QCOMPARE(Journal.History().count(), 1);
    Journal.History().undo();
    QCOMPARE(OnDisk(Home.path()), MilkAndApple);
}

void TestDayJournal::unreadableFile_isReplacedOnlyAfterAQuestion()
{
    QTemporaryDir Home;
    // A folder where the day's file belongs cannot be read as a list.
    QVERIFY(QDir().mkpath(DiaryDayFile(Home.path(), Day)));
    Answers Asked;
    Asked.Replace = false;
    DayJournal Journal;
    QVERIFY(OpenWith(Journal, Asked, Home.path()));
    QCOMPARE(Asked.Asked, QStringList{u"unreadable"_s});
    QVERIFY(Journal.AddPortion(u"Bread"_s, 0, 50, 1, u"250"_s, {}, Words));
    QCOMPARE(Asked.Asked, (QStringList{u"unreadable"_s, u"unread"_s}));
    QCOMPARE(Journal.UnwrittenDays(), QList<QDate>{Day});
    // Asked once: the next change waits without a question, and closing asks whether to lose it.
    Journal.DeleteRow(1);
    QCOMPARE(Asked.Asked.size(), 2);
    QVERIFY(!Journal.Close());
    QCOMPARE(Asked.Asked.constLast(), u"close"_s);
}

void TestDayJournal::clearedList_comesBackAfterARestart_untilTheDayHasRowsAgain()
{
    QTemporaryDir Home;
    PutDay(Home.path(), MilkAndApple);
    {
        DayJournal Journal;
        Journal.SetFolder(Home.path());
        QVERIFY(Journal.Open(Day));
        QVERIFY(!Journal.CanBringBackCleared());
        Journal.Clear();
        QCOMPARE(OnDisk(Home.path()), QByteArray("<none>"));
        QVERIFY(!DiaryDateOfFile(DiaryDayFile(Home.path(), Day) + u".cleared"_s).isValid());
        QVERIFY(!DiaryDays(Home.path()).contains(Day));
    } // closed: the history is gone
    DayJournal Again;
    Again.SetFolder(Home.path());
    QVERIFY(Again.Open(Day));
    QCOMPARE(Again.Meals().RowCount(), 1);
    QVERIFY(Again.CanBringBackCleared());
    Again.BringBackCleared();
    QCOMPARE(Again.Meals().RowCount(), 3);
    QCOMPARE(OnDisk(Home.path()), MilkAndApple);
    QVERIFY(!Again.CanBringBackCleared());
    // Written with rows again, the day no longer keeps the cleared list.
    Again.History().undo();
    QCOMPARE(Again.Meals().RowCount(), 1);
    QVERIFY(!Again.CanBringBackCleared());
}

void TestDayJournal::openingAnotherDay_endsTheHistory_andRefusesImpossibleDates()
{
    QTemporaryDir Home;
    DayJournal Journal;
    Journal.SetFolder(Home.path());
    QVERIFY(Journal.Open(Day));
    QVERIFY(Journal.AddPortion(u"Bread"_s, 0, 50, 1, u"250"_s, {}, Words));
    QVERIFY(!Journal.Open(QDate(1899, 12, 31)));
    QCOMPARE(Journal.Day(), Day);
    QCOMPARE(Journal.History().count(), 1);
    QVERIFY(Journal.Open(Day.addDays(1)));
    QCOMPARE(Journal.History().count(), 0);
    QCOMPARE(Journal.Meals().RowCount(), 1);
    QVERIFY(Journal.Open(Day));
    QCOMPARE(Journal.Meals().Cells(MealColumn::Name, 1), u"Bread"_s);
}

// The shown day (Milk and Apple), the day after it without a list, the next one with Bread; the
// range runs from the shown day over three days after it.
void TestDayJournal::rangeOfDays_isOneStep_writtenAtEachUndoAndRedo_data()
{
    const QByteArray Bread = "Bread;50 g;250;50;125;\n";
    QTest::addColumn<RangeChange>("What");
    QTest::addColumn<QList<QByteArray>>("After"); // the shown day and the three after it
    QTest::newRow("repeated, a day with a list added to")
        << RangeChange::RepeatAppend
        << QList<QByteArray>{MilkAndApple, MilkAndApple, Bread + MilkAndApple, MilkAndApple};
    QTest::newRow("repeated, a day with a list replaced")
        << RangeChange::RepeatReplace << QList<QByteArray>{MilkAndApple, MilkAndApple, MilkAndApple, MilkAndApple};
    QTest::newRow("repeated, a day with a list skipped")
        << RangeChange::RepeatSkip << QList<QByteArray>{MilkAndApple, MilkAndApple, Bread, MilkAndApple};
    QTest::newRow("cleared, the shown day too")
        << RangeChange::Clear << QList<QByteArray>{"<none>", "<none>", "<none>", "<none>"};
}

void TestDayJournal::rangeOfDays_isOneStep_writtenAtEachUndoAndRedo()
{
    QFETCH(RangeChange, What);
    QFETCH(QList<QByteArray>, After);
    QTemporaryDir Home;
    const QString Folder = Home.path();
    PutDay(Folder, MilkAndApple);
    PutDayAt(Folder, Day.addDays(2), "Bread;50 g;250;50;125;\n");
    const auto Days = [&] {
        QList<QByteArray> Bytes;
        for (int I = 0; I < 4; ++I)
            Bytes.append(OnDiskAt(Folder, Day.addDays(I)));
        return Bytes;
    };
    const QList<QByteArray> Before = Days();
    Answers Asked;
    DayJournal Journal;
    QVERIFY(OpenWith(Journal, Asked, Folder));
    QCOMPARE(Journal.DaysWithLists(Day.addDays(3), Day), (QList<QDate>{Day, Day.addDays(2)}));
    QSignalSpy Changed(&Journal, &DayJournal::Changed);

    switch (What) {
    case RangeChange::RepeatAppend:
        QVERIFY(Journal.RepeatShownDay(Day, Day.addDays(3), DayJournal::DayWithList::Append));
        break;
    case RangeChange::RepeatReplace:
        QVERIFY(Journal.RepeatShownDay(Day, Day.addDays(3), DayJournal::DayWithList::Replace));
        break;
    case RangeChange::RepeatSkip:
        QVERIFY(Journal.RepeatShownDay(Day, Day.addDays(3), DayJournal::DayWithList::Skip));
        break;
    case RangeChange::Clear: QVERIFY(Journal.ClearDays(Day, Day.addDays(3))); break;
    }
    QCOMPARE(Journal.History().count(), 1);
    QCOMPARE(Days(), After);
    const bool ShownCleared = What == RangeChange::Clear;
    QCOMPARE(Changed.size(), ShownCleared ? 1 : 0); // the shown list changes only when it is in the range
    QCOMPARE(Journal.Meals().RowCount(), ShownCleared ? 1 : 3);

    Journal.History().undo();
    QCOMPARE(Days(), Before);
    QCOMPARE(Journal.Meals().RowCount(), 3);
    Journal.History().redo();
    QCOMPARE(Days(), After);
    Journal.History().undo();
    QCOMPARE(Days(), Before);
    QCOMPARE(Asked.Asked, QStringList());
}

void TestDayJournal::rangeOfDays_leavesUnreadableDaysAlone_andAnEmptyShownDayIsNotRepeated()
{
    QTemporaryDir Home;
    const QString Folder = Home.path();
    PutDay(Folder, MilkAndApple);
    // A folder where the next day's file should be: it cannot be read, and is never written over.
    QVERIFY(QDir(Folder).mkpath(DiaryDayFile(Folder, Day.addDays(1))));
    Answers Asked;
    DayJournal Journal;
    QVERIFY(OpenWith(Journal, Asked, Folder));
    QVERIFY(Journal.RepeatShownDay(Day.addDays(1), Day.addDays(2), DayJournal::DayWithList::Replace));
    QCOMPARE(Asked.Asked, QStringList{u"unreadable"_s});
    QVERIFY(QFileInfo(DiaryDayFile(Folder, Day.addDays(1))).isDir());
    QCOMPARE(OnDiskAt(Folder, Day.addDays(2)), MilkAndApple);

    // A shown day that could not be read, whose rows the user chose not to write over it: kept in
    // the window, and never written by a range either.
    PutDayAt(Folder, Day.addDays(3), QByteArray("Milk\0;", 6));
    QVERIFY(Journal.Open(Day.addDays(3)));
    Asked.Replace = false;
    QVERIFY(Journal.AddPortion(u"Bread"_s, 0, 50, 1, u"250"_s, {}, Words));
    QVERIFY(Journal.Open(Day));
    QVERIFY(!Journal.RepeatShownDay(Day.addDays(3), Day.addDays(3), DayJournal::DayWithList::Append));
    QVERIFY(!Journal.ClearDays(Day.addDays(3), Day.addDays(3)));
    QCOMPARE(OnDiskAt(Folder, Day.addDays(3)), QByteArray("Milk\0;", 6));

    QVERIFY(Journal.Open(Day.addDays(5)));
    QVERIFY(!Journal.RepeatShownDay(Day.addDays(6), Day.addDays(7), DayJournal::DayWithList::Replace));
    QVERIFY(!Journal.ClearDays(Day.addDays(6), Day.addDays(7)));
    QCOMPARE(Journal.History().count(), 0);
}

QTEST_GUILESS_MAIN(TestDayJournal)
#include "test_day_journal.moc"
