// SPDX-License-Identifier: GPL-3.0-or-later
// The files a planned week reads and writes: the dishes' ingredients ("dishes.txt") and the lists of
// a range of days, with the days the window holds itself.

#include "model/columns.h"
#include "storage/diary.h"
#include "storage/diary_range.h"
#include "storage/dish_file.h"
#include "storage_test_helpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;
using namespace StorageTest;
using namespace Qt::StringLiterals;

// Each private slot is a separate test case, and each one makes its own QTemporaryDir, so no case
// sees another's files.
class TestPlanFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dishes_writtenAndReadBack_badBlocksSkipped();
    void dishes_unwritablePlace_namesTheFile();
    void range_readsItsDaysOnly_knownDaysFirst_unreadableNamed();
};

// The bytes expected after writing show the format: a dish line "name;grams;", then one
// "name;grams;" line per ingredient, then a blank line that ends the block. The weight 80.5 is
// written as "80.5".
void TestPlanFiles::dishes_writtenAndReadBack_badBlocksSkipped()
{
    QTemporaryDir Home;
    const QString File = Home.filePath(u"dishes.txt"_s);
    QCOMPARE(ReadDishes(File).size(), 0); // no file yet: no dishes

    Recipes Dishes;
    Dishes.insert(u"Soup"_s, {u"Soup"_s, 1500, {{u"Potato"_s, 400}, {u"Carrot"_s, 80.5}}});
    Dishes.insert(u"Борщ"_s, {u"Борщ"_s, 2000, {{u"Свёкла"_s, 300}}});
    WriteDishes(File, Dishes);
    QCOMPARE(ReadBytes(File), QByteArray("Soup;1500;\nPotato;400;\nCarrot;80.5;\n\n"
                                         "Борщ;2000;\nСвёкла;300;\n\n"));
    const Recipes Back = ReadDishes(File);
    QCOMPARE(Back.size(), 2);
    QCOMPARE(Back[u"Soup"_s].Grams, 1500.0);
    QCOMPARE(Back[u"Soup"_s].Ingredients.size(), size_t(2));
    QCOMPARE(Back[u"Soup"_s].Ingredients[1].Name, u"Carrot"_s);
    QCOMPARE(Back[u"Soup"_s].Ingredients[1].Grams, 80.5);

    // Edited by hand: a dish without weight or ingredients, a line that is no ingredient, CRLF.
    QVERIFY(WriteBytes(File, "Broken;;\r\nEgg;50;\r\n\r\nEmpty;300;\r\n\r\nStew;250;\r\nBeans;x;\r\nOnion;100\r\n"));
    const Recipes Hand = ReadDishes(File);
    // Broken (no weight) and Empty (no ingredients) are dropped whole. Within Stew only "Beans;x;"
    // is dropped, since its grams are no number. Onion stays even though its last ';' is missing.
    QCOMPARE(Hand.keys(), QStringList{u"Stew"_s});
    QCOMPARE(Hand[u"Stew"_s].Ingredients.size(), size_t(1));
    QCOMPARE(Hand[u"Stew"_s].Ingredients[0].Name, u"Onion"_s);
}

// A folder named dishes.txt stands in the file's place, so both writing and reading it must fail.
void TestPlanFiles::dishes_unwritablePlace_namesTheFile()
{
    QTemporaryDir Home;
    const QString File = Home.filePath(u"dishes.txt"_s);
    QVERIFY(QDir(Home.path()).mkdir(u"dishes.txt"_s)); // a folder where the file must go
    // A try/catch is used here rather than QVERIFY_THROWS_EXCEPTION so the caught error's FileName
    // can be compared with the path that was meant.
    try {
        WriteDishes(File, {{u"Soup"_s, {u"Soup"_s, 10, {{u"Water"_s, 10}}}}});
        QFAIL("written over a folder");
    } catch (const FileError &Error) {
        QCOMPARE(Error.FileName, File);
    }
    QVERIFY_THROWS_EXCEPTION(FileError, ReadDishes(File));
}

void TestPlanFiles::range_readsItsDaysOnly_knownDaysFirst_unreadableNamed()
{
    QTemporaryDir Home;
    const QString Folder = Home.path();
    const QDate First(2026, 12, 18);
    for (int Day = -1; Day <= 7; ++Day)
        WriteDiaryDay(Folder, First.addDays(Day), {u"Day %1;10 g;1;10;1;"_s.arg(Day)});
    // The explicit length of 6 keeps the NUL byte; QByteArray built from a plain char pointer
    // would stop at it.
    QVERIFY(WriteBytes(DiaryDayFile(Folder, First.addDays(3)), QByteArray("Milk\0;", 6))); // no text: unreadable
    // Day 4 now has no file, so only Known can give it a list.
    QVERIFY(QFile::remove(DiaryDayFile(Folder, First.addDays(4))));
    // For a day in the range, Known's rows are used instead of the file: day 1 shows "Shown", not
    // "Day 1", and day 4 shows "Unwritten" though it has no file. Day 9 lies outside the range and
    // is not used.
    QMap<QDate, std::vector<TableRow>> Known;
    Known.insert(First.addDays(1), std::vector<TableRow>{TableRow(QStringList{u"Shown"_s}, MealColumnCount)});
    Known.insert(First.addDays(4), std::vector<TableRow>{TableRow(QStringList{u"Unwritten"_s}, MealColumnCount)});
    Known.insert(First.addDays(9), std::vector<TableRow>{TableRow(QStringList{u"Outside"_s}, MealColumnCount)});
    QStringList Unreadable;
    const auto Lists = ReadDiaryRange(Folder, First, First.addDays(6), LegacyCodePage::Windows1252, Known, &Unreadable);
    QStringList Names;
    for (const auto &Rows : Lists)
        Names.append(Rows.empty() ? u"-"_s : Rows.front().Cell(MealColumn::Name));
    // Day 3 yields no list at all, which is why six names come from a seven-day range. Its path is
    // reported through Unreadable instead.
    QCOMPARE(Names, (QStringList{u"Day 0"_s, u"Shown"_s, u"Day 2"_s, u"Unwritten"_s, u"Day 5"_s, u"Day 6"_s}));
    QCOMPARE(Unreadable, QStringList{DiaryDayFile(Folder, First.addDays(3))});
}

QTEST_GUILESS_MAIN(TestPlanFiles)
#include "test_plan_files.moc"
