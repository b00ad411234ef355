// SPDX-License-Identifier: GPL-3.0-or-later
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
const MealList::Nutrients Milk{u"3.2"_s, u"3.6"_s, u"4.8"_s};
const MealList::Nutrients None{};
const ForecastWords Forecast{u"You will lose "_s, u"You will gain "_s, u" kg "_s,
                             u" g per week"_s,    u" kg per week"_s,   u"Please select and add products"_s};
} // namespace

class TestMealList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addPortion_fillsTheRowAndTotalsFollow();
    void tooHeavyPortion_addsNothing();
    void saveAndAppend_roundTripAndAppendToWhatIsThere();
    void olderFile_takesNutrientsFromTheTableByExactName();
    void failedAppend_leavesTheListAsItWas();
    void deleteAndClear();
    void portion_carriesTheProductsOtherNutrientsForItsGrams();
};

void TestMealList::addPortion_fillsTheRowAndTotalsFollow()
{
    MealList Meals;
    QAbstractItemModelTester Tester(&Meals, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto Portion = Meals.AddPortion(u"Milk"_s, 2, 500, 1, u"64"_s, Milk, Words);
    QVERIFY(Portion);
    QCOMPARE(Meals.RowCount(), 2);
    QCOMPARE(CellsOf(Meals.RowAt(1)),
             (QStringList{u"Milk"_s, u"2 kg 500 g"_s, u"64"_s, u"2500"_s, u"1600"_s, u"80"_s, u"90"_s, u"120"_s}));
    // Quantity 2 of 50 g: the nutrients follow the rounded grams; an empty cell of the product is a
    // figure nobody knows, so the portion's stays empty rather than 0, and the row counts as unknown.
    Meals.AddPortion(u"Bread"_s, 0, 50, 2, u"259"_s, {u"8.5"_s, u" "_s, u"48.3"_s}, Words);
    QCOMPARE(CellsOf(Meals.RowAt(2)).mid(MealColumn::Kcal), (QStringList{u"259"_s, u"8.5"_s, QString(), u"48.3"_s}));
    const MealTotals Totals = Meals.Totals(2000, Forecast);
    QCOMPARE(Totals.TotalText, u"1859"_s);
    QCOMPARE(Totals.PercentText, u"93 %"_s);
    // The milk alone: 80 g protein, 90 g fat, 120 g carbohydrate: 320 + 810 + 480 kcal.
    const NutrientTotals Nutrition = Meals.Nutrition();
    QCOMPARE(Nutrition.Grams[0], 80.0);
    QCOMPARE(Nutrition.Grams[2], 120.0);
    QCOMPARE(qRound(Nutrition.Shares[1] * 100), 5031); // 810 / 1610
    QCOMPARE(Nutrition.Unknown, 1);
}

void TestMealList::tooHeavyPortion_addsNothing()
{
    MealList Meals;
    QVERIFY(!Meals.AddPortion(u"Milk"_s, 1, 0, 1e300, u"64"_s, Milk, Words));
    QCOMPARE(Meals.RowCount(), 1);
}

void TestMealList::saveAndAppend_roundTripAndAppendToWhatIsThere()
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(u"lunch.ca"_s);
    MealList Meals;
    Meals.AddPortion(u"Milk"_s, 0, 150, 1, u"64"_s, Milk, Words);
    Meals.AddPortion(u"Apple"_s, 0, 200, 1, u"52"_s, {u"0.26"_s, u"0.17"_s, u"13.81"_s}, Words);
    // Unknown figures are written as empty fields (trailing ones dropped, as for every optional field);
    // with none known the line is the five fields alone.
    Meals.AddPortion(u"Kefir"_s, 0, 200, 1, u"40"_s, {u"3"_s, QString(), QString()}, Words);
    Meals.AddPortion(u"Kvass"_s, 0, 200, 1, u"27"_s, None, Words);
    Meals.Save(File);
    QCOMPARE(ReadBytes(File), QByteArray("Milk;150 g;64;150;96;4.8;5.4;7.2;\nApple;200 g;52;200;104;0.52;0.34;27.62;\n"
                                         "Kefir;200 g;40;200;80;6;\nKvass;200 g;27;200;54;\n"));

    MealList Other;
    Other.AddPortion(u"Tea"_s, 0, 200, 1, u"1"_s, Milk, Words);
    Other.AppendFile(File);
    QCOMPARE(Other.RowCount(), 6);
    QCOMPARE(Other.Cells(MealColumn::Name, 1), u"Tea"_s);
    QCOMPARE(CellsOf(Other.RowAt(3)),
             (QStringList{u"Apple"_s, u"200 g"_s, u"52"_s, u"200"_s, u"104"_s, u"0.52"_s, u"0.34"_s, u"27.62"_s}));
    QCOMPARE(CellsOf(Other.RowAt(4)).mid(MealColumn::Protein), (QStringList{u"6"_s, QString(), QString()}));
    QCOMPARE(Other.Nutrition().Unknown, 2);
}

// A file of an older version (or made by hand) has no nutrients: rows whose name is a product of the
// table take them from it, the others stay unknown and are counted; written back, both kinds of line
// keep the form they came in (a row without nutrients stays five fields, byte for byte).
void TestMealList::olderFile_takesNutrientsFromTheTableByExactName()
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(u"old.ca"_s);
    const QByteArray Old = "Milk;150 g;64;150;96;\nmilk;100 g;64;100;64;\nPelmeni;2 kg 0 g;275;2000;5500;\n";
    QVERIFY(WriteBytes(File, Old));
    QStringList Asked;
    MealList Meals;
    Meals.AppendFile(File, LegacyCodePage::Windows1252, [&](const QStringList &Names) {
        Asked = Names;
        return QHash<QString, MealList::Nutrients>{{u"Milk"_s, Milk}};
    });
    QCOMPARE(Asked, (QStringList{u"Milk"_s, u"milk"_s, u"Pelmeni"_s}));
    QCOMPARE(CellsOf(Meals.RowAt(1)).mid(MealColumn::Protein), (QStringList{u"4.8"_s, u"5.4"_s, u"7.2"_s}));
    QCOMPARE(CellsOf(Meals.RowAt(2)).mid(MealColumn::Protein), (QStringList{QString(), QString(), QString()}));
    const NutrientTotals Nutrition = Meals.Nutrition();
    QCOMPARE(Nutrition.Unknown, 2);
    QCOMPARE(Nutrition.Grams[1], 5.4);

    const QString Again = Dir.filePath(u"again.ca"_s);
    Meals.Save(Again);
    QCOMPARE(ReadBytes(Again), QByteArray("Milk;150 g;64;150;96;4.8;5.4;7.2;\nmilk;100 g;64;100;64;\n"
                                          "Pelmeni;2 kg 0 g;275;2000;5500;\n"));

    // Without a table every row stays as read.
    MealList Plain;
    Plain.AppendFile(File);
    Plain.Save(Again);
    QCOMPARE(ReadBytes(Again), Old);
}

void TestMealList::failedAppend_leavesTheListAsItWas()
{
    QTemporaryDir Dir;
    MealList Meals;
    Meals.AddPortion(u"Tea"_s, 0, 200, 1, u"1"_s, None, Words);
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
        Meals.AddPortion(Name, 0, 100, 1, u"10"_s, None, Words);
    Meals.Delete(2);
    QCOMPARE(Meals.Cells(MealColumn::Name, 2), u"C"_s);
    Meals.Delete(0); // the title row and rows beyond the list are left alone
    Meals.Delete(9);
    QCOMPARE(Meals.RowCount(), 3);
    Meals.Clear();
    QCOMPARE(Meals.RowCount(), 1);
    QCOMPARE(Meals.Totals(2000, Forecast).OutputText, Forecast.EmptyList);
}

// The portion holds its own amounts, worked out for its rounded grams, and keeps them in its file:
// a later change of the product does not change a day already eaten.
void TestMealList::portion_carriesTheProductsOtherNutrientsForItsGrams()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    MealList Meals;
    const MealList::Nutrients Apple{u"0.26"_s, u"0.17"_s, u"13.81"_s,
                                    NutrientValues::FromFieldText(u"Fiber_TD=2.4 Calcium=6 Vit_C=4.6"_s)};
    QVERIFY(Meals.AddPortion(u"Apple"_s, 0, 150, 1, u"52"_s, Apple, Words));
    QVERIFY(Meals.AddPortion(u"Milk"_s, 0, 200, 1, u"64"_s, Milk, Words));
    QCOMPARE(NutrientsOfMealRow(Meals.RowAt(1)).FieldText(), u"Fiber_TD=3.6 Calcium=9 Vit_C=6.9"_s);
    QVERIFY(NutrientsOfMealRow(Meals.RowAt(2)).IsEmpty());
    const DaySum Sum = Meals.Sum();
    QCOMPARE(Sum.More.Of(Nutrient::Calcium).Amount, 9.0);
    QCOMPARE(Sum.More.Of(Nutrient::Calcium).RowsUnknown, 1);

    const QString File = Dir.filePath(u"day.ca"_s);
    Meals.Save(File);
    QCOMPARE(ReadBytes(File), QByteArray("Apple;150 g;52;150;78;0.39;0.255;20.715;Fiber_TD=3.6 Calcium=9 Vit_C=6.9;\n"
                                         "Milk;200 g;64;200;128;6.4;7.2;9.6;\n"));
    // Read back with a table that now says otherwise: the apple keeps what it was eaten with.
    MealList Again;
    Again.AppendFile(File, LegacyCodePage::Windows1252, [](const QStringList &) {
        return QHash<QString, NutrientsPer100g>{
            {u"Apple"_s, {u"1"_s, u"1"_s, u"1"_s, NutrientValues::FromFieldText(u"Calcium=100"_s)}}};
    });
    QCOMPARE(Again.AllRows(), Meals.AllRows());
}

QTEST_GUILESS_MAIN(TestMealList)
#include "test_meal_list.moc"
