// SPDX-License-Identifier: GPL-3.0-or-later
// What a day of the diary adds up to is the same wherever it is read: in the meal list that shows
// the day, in the calendar's bold days and tooltips, and on the Progress page.

#include "../storage/storage_test_helpers.h"
#include "document/meal_list.h"
#include "document/product_table.h"
#include "model/day_sum.h"
#include "storage/diary.h"
#include "storage/intake_history.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;
using namespace StorageTest;
using namespace Qt::StringLiterals;

namespace {
const QDate Day(2026, 12, 17);
using Files = QList<QPair<QString, QByteArray>>;
} // namespace

class TestDaySum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dayFiles_addUpAlikeInListCalendarAndProgress_data();
    void dayFiles_addUpAlikeInListCalendarAndProgress();
    void blankRows_shownInTheListButAddNothing();
    void otherNutrients_addUpAndComeFromTheTableWhereMissing();
};

void TestDaySum::dayFiles_addUpAlikeInListCalendarAndProgress_data()
{
    QTest::addColumn<Files>("Diary");
    QTest::addColumn<bool>("IsDay");
    QTest::addColumn<double>("Kcal");
    QTest::addColumn<double>("Protein");
    QTest::addColumn<int>("Unknown");

    const QByteArray Bread = "Bread;100 g;259;100;259;8.5;3.3;48.3;\n";
    QTest::newRow("rows with their nutrients")
        << Files{{u"2026-12-17.ca"_s, Bread + Bread}} << true << 518.0 << 17.0 << 0;
    QTest::newRow("blank lines between and after rows")
        << Files{{u"2026-12-17.ca"_s, "\n" + Bread + "  ;;\t;\r\n\r\n" + Bread + "\n\n"}} << true << 518.0 << 17.0 << 0;
    QTest::newRow("only blank lines") << Files{{u"2026-12-17.ca"_s, "\n\n ;\n\r\n"}} << false << 0.0 << 0.0 << 0;
    // Rows of an older version: the product table gives them their nutrients, in every reader.
    QTest::newRow("older rows filled from the table")
        << Files{{u"2026-12-17.ca"_s, "Milk;250 g;64;250;160;\n" + Bread}} << true << 419.0 << 16.5 << 0;
    QTest::newRow("a name the table does not know")
        << Files{{u"2026-12-17.ca"_s, "milk;250 g;64;250;160;\n" + Bread}} << true << 419.0 << 8.5 << 1;
    // Copies beside the day that the diary never wrote: no reader takes one for the day.
    QTest::newRow("stray copies beside the day") << Files{{u"2026-12-17.ca"_s, "Milk;250 g;64;250;160;\n"},
                                                          {u"2026.12.17.ca"_s, "Cake;1 kg;300;1000;3000;\n"},
                                                          {u"2026_12_17.ca"_s, "Cake;1 kg;300;1000;3000;\n"},
                                                          {u"2026-12-17 (conflict).ca"_s, "Cake;1 kg;300;1000;3000;\n"},
                                                          {u"2026-12-17.ca.bak"_s, "Cake;1 kg;300;1000;3000;\n"}}
                                                 << true << 160.0 << 8.0 << 0;
    QTest::newRow("a stray copy alone is no day")
        << Files{{u"2026.12.17.ca"_s, "Cake;1 kg;300;1000;3000;\n"}, {u"20261217.ca"_s, "Cake;1 kg;300;1000;3000;\n"}}
        << false << 0.0 << 0.0 << 0;
}

void TestDaySum::dayFiles_addUpAlikeInListCalendarAndProgress()
{
    QFETCH(Files, Diary);
    QFETCH(bool, IsDay);
    QFETCH(double, Kcal);
    QFETCH(double, Protein);
    QFETCH(int, Unknown);
    QTemporaryDir Dir;
    for (const auto &[Name, Bytes] : Diary)
        QVERIFY(WriteBytes(Dir.filePath(Name), Bytes));
    ProductTable Table;
    Table.Add(u"Milk"_s, u"64"_s, u"3.2"_s, u"3.6"_s, u"4.8"_s);
    const NutrientLookup Lookup = Table.NutrientSnapshot();
    const auto CodePage = LegacyCodePage::Windows1252;

    // The meal list showing the day, as the window fills it.
    MealList Meals;
    Meals.Replace(ReadDiaryDay(Dir.path(), Day, CodePage), Lookup);
    const DaySum InList = Meals.Sum();
    QCOMPARE(InList.Rows > 0, IsDay);
    QCOMPARE(Meals.Totals(2000, {}).Total, Kcal);
    QCOMPARE(Meals.Nutrition().Grams[0], Protein);
    QCOMPARE(Meals.Nutrition().Unknown, Unknown);

    // The calendar: bold with its total, or not marked.
    const QMap<QDate, double> Month = DiaryMonth(Dir.path(), 2026, 12, CodePage);
    QCOMPARE(Month.contains(Day), IsDay);
    QCOMPARE(Month.value(Day), Kcal);

    // The Progress page's days, read with a snapshot of the same table.
    IntakeHistory History;
    History.SetFolder(Dir.path());
    History.Refresh(CodePage, Lookup);
    QCOMPARE(History.Days().size(), size_t(IsDay ? 1 : 0));
    if (IsDay) {
        const DayIntake &Read = History.Days().at(Day);
        QCOMPARE(Read.Kcal, Kcal);
        QCOMPARE(Read.Grams, InList.Nutrients.Grams);
        QCOMPARE(Read.UnknownNutrientRows, Unknown);
        QCOMPARE(Read.Rows, InList.Rows);
    }
}

void TestDaySum::blankRows_shownInTheListButAddNothing()
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(u"day.ca"_s);
    QVERIFY(WriteBytes(File, "\nApple;150 g;52;150;78;0.39;0.26;20.72;\n\n"));
    MealList Meals;
    Meals.AppendFile(File);
    QCOMPARE(Meals.RowCount(), 4); // the title row and every line, as read
    const DaySum Sum = Meals.Sum();
    QCOMPARE(Sum.Rows, 1);
    QCOMPARE(Sum.Grams, 150.0);
    QCOMPARE(Sum.Nutrients.Unknown, 0);
    QCOMPARE(Meals.Totals(2000, {}).TotalText, u"78"_s);

    // A list of blank rows only still shows rows: the forecast, not the empty-list text.
    MealList Blank;
    Blank.Append({TableRow(MealColumnCount)});
    const ForecastWords Words{u"lose "_s, u"gain "_s, u" kg "_s, u" g"_s, u" kg"_s, u"empty"_s};
    QCOMPARE(Blank.Sum().Rows, 0);
    QCOMPARE(Blank.Totals(2000, Words).OutputText, u"lose 2 kg"_s);
    QCOMPARE(MealList().Totals(2000, Words).OutputText, u"empty"_s);
}

// Rows without the other nutrients (an older version's, or one that wrote only the macros) take
// them from the table for their grams; a row with its own keeps them.
void TestDaySum::otherNutrients_addUpAndComeFromTheTableWhereMissing()
{
    QTemporaryDir Dir;
    QVERIFY(WriteBytes(Dir.filePath(u"2026-12-17.ca"_s),
                       "Milk;250 g;64;250;160;\n"
                       "Milk;100 g;64;100;64;3.2;3.6;4.8;\n"
                       "\n"
                       "Apple;150 g;52;150;78;0.39;0.26;20.72;Fiber_TD=3.6 Calcium=9;\n"));
    ProductTable Table;
    Table.Add(u"Milk"_s, u"64"_s, u"3.2"_s, u"3.6"_s, u"4.8"_s, {}, {},
              NutrientValues::FromFieldText(u"Calcium=113 Vit_B12=0.45"_s));
    Table.Add(u"Apple"_s, u"52"_s, u"0.26"_s, u"0.17"_s, u"13.81"_s, {}, {},
              NutrientValues::FromFieldText(u"Calcium=6 Vit_B12=0"_s));
    MealList Meals;
    Meals.Replace(ReadDiaryDay(Dir.path(), Day, LegacyCodePage::Windows1252), Table.NutrientSnapshot());
    QCOMPARE(NutrientsOfMealRow(Meals.RowAt(1)).FieldText(), u"Calcium=282.5 Vit_B12=1.125"_s);
    QCOMPARE(NutrientsOfMealRow(Meals.RowAt(2)).FieldText(), u"Calcium=113 Vit_B12=0.45"_s);
    QVERIFY(NutrientsOfMealRow(Meals.RowAt(3)).IsEmpty());
    QCOMPARE(NutrientsOfMealRow(Meals.RowAt(4)).FieldText(), u"Fiber_TD=3.6 Calcium=9"_s);
    const NutrientSums &More = Meals.Sum().More;
    QCOMPARE(More.Rows(), 3); // the blank line is no row
    QCOMPARE(More.Of(Nutrient::Calcium).Amount, 404.5);
    QCOMPARE(More.Of(Nutrient::Calcium).RowsUnknown, 0);
    QCOMPARE(More.Of(Nutrient::VitaminB12).Amount, 1.575);
    QCOMPARE(More.Of(Nutrient::VitaminB12).RowsUnknown, 1);
    QCOMPARE(More.Of(Nutrient::Fiber).RowsKnown, 1);
}

QTEST_GUILESS_MAIN(TestDaySum)
#include "test_day_sum.moc"
