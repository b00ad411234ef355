// The meal list document without a window: portions, deleting, clearing, files and totals.

#include "../storage/storage_test_helpers.h"
#include "document/meal_list.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;
using namespace StorageTest;
using namespace Qt::StringLiterals;

namespace {
const AmountWords Words{QString(), u" kg "_s, u" g"_s};
const ForecastWords Forecast{u"You will lose "_s, u"You will gain "_s, u" kg "_s, u" g per week"_s,
                             u" kg per week"_s, u"Please select and add products"_s};
} // namespace

class TestMealList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addPortion_fillsTheRowAndTotalsFollow();
    void tooHeavyPortion_addsNothing();
    void saveAndAppend_roundTripAndAppendToWhatIsThere();
    void failedAppend_leavesTheListAsItWas();
    void deleteAndClear();
};

void TestMealList::addPortion_fillsTheRowAndTotalsFollow()
{
    MealList Meals;
    QAbstractItemModelTester Tester(&Meals, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto Portion = Meals.AddPortion(u"Milk"_s, 2, 500, 1, u"64"_s, Words);
    QVERIFY(Portion);
    QCOMPARE(Meals.RowCount(), 2);
    QCOMPARE(CellsOf(Meals.RowAt(1)), (QStringList{u"Milk"_s, u"2 kg 500 g"_s, u"64"_s, u"2500"_s, u"1600"_s}));
    Meals.AddPortion(u"Bread"_s, 0, 50, 2, u"259"_s, Words); // quantity 2: 100 g
    QCOMPARE(Meals.Cells(MealColumn::Kcal, 2), u"259"_s);
    const MealTotals Totals = Meals.Totals(2000, Forecast);
    QCOMPARE(Totals.TotalText, u"1859"_s);
    QCOMPARE(Totals.PercentText, u"93 %"_s);
}

void TestMealList::tooHeavyPortion_addsNothing()
{
    MealList Meals;
    QVERIFY(!Meals.AddPortion(u"Milk"_s, 1, 0, 1e300, u"64"_s, Words));
    QCOMPARE(Meals.RowCount(), 1);
}

void TestMealList::saveAndAppend_roundTripAndAppendToWhatIsThere()
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(u"lunch.ca"_s);
    MealList Meals;
    Meals.AddPortion(u"Milk"_s, 0, 150, 1, u"64"_s, Words);
    Meals.AddPortion(u"Apple"_s, 0, 200, 1, u"52"_s, Words);
    Meals.Save(File);
    QCOMPARE(ReadBytes(File), QByteArray("Milk;150 g;64;150;96;\nApple;200 g;52;200;104;\n"));

    MealList Other;
    Other.AddPortion(u"Tea"_s, 0, 200, 1, u"1"_s, Words);
    Other.AppendFile(File);
    QCOMPARE(Other.RowCount(), 4);
    QCOMPARE(Other.Cells(MealColumn::Name, 1), u"Tea"_s);
    QCOMPARE(CellsOf(Other.RowAt(3)), (QStringList{u"Apple"_s, u"200 g"_s, u"52"_s, u"200"_s, u"104"_s}));
}

void TestMealList::failedAppend_leavesTheListAsItWas()
{
    QTemporaryDir Dir;
    MealList Meals;
    Meals.AddPortion(u"Tea"_s, 0, 200, 1, u"1"_s, Words);
    const auto Error = FileErrorOf([&] { Meals.AppendFile(Dir.path()); }); // a folder
    QVERIFY(Error);
    QCOMPARE(Error->FileName, Dir.path());
    QCOMPARE(Meals.RowCount(), 2);
    QVERIFY(FileErrorOf([&] { Meals.Save(Dir.filePath(u"no/folder/x.ca"_s)); }));
}

void TestMealList::deleteAndClear()
{
    MealList Meals;
    QAbstractItemModelTester Tester(&Meals, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString &Name : {u"A"_s, u"B"_s, u"C"_s})
        Meals.AddPortion(Name, 0, 100, 1, u"10"_s, Words);
    Meals.Delete(2);
    QCOMPARE(Meals.Cells(MealColumn::Name, 2), u"C"_s);
    Meals.Delete(0); // the title row and rows beyond the list are left alone
    Meals.Delete(9);
    QCOMPARE(Meals.RowCount(), 3);
    Meals.Clear();
    QCOMPARE(Meals.RowCount(), 1);
    QCOMPARE(Meals.Totals(2000, Forecast).OutputText, Forecast.EmptyList);
}

QTEST_GUILESS_MAIN(TestMealList)
#include "test_meal_list.moc"
