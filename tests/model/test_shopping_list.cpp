// SPDX-License-Identifier: GPL-3.0-or-later
// The shopping list of a range of days: grams summed per food, the days each food appears in, the
// order of names in the table's language, dishes broken into their ingredients, and the amounts in
// household measures.

#include "model/columns.h"
#include "model/shopping_list.h"

#include <QTest>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

TableRow Row(const QString &Name, const QString &Grams)
{
    TableRow R(MealColumnCount);
    R.SetCell(MealColumn::Name, Name);
    R.SetCell(MealColumn::Weight, Grams + u" g"_s);
    R.SetCell(MealColumn::Grams, Grams);
    R.SetCell(MealColumn::Kcal, u"1"_s);
    return R;
}

QStringList Lines(const std::vector<ShoppingItem> &Items)
{
    QStringList Result;
    for (const ShoppingItem &Item : Items)
        Result.append(u"%1 %2 %3"_s.arg(Item.Name).arg(Item.Grams).arg(Item.Days));
    return Result;
}

} // namespace

class TestShoppingList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foods_areSummedWithTheirDays_andSortedByTheLanguage();
    void dishes_areBrokenIntoTheirIngredients_data();
    void dishes_areBrokenIntoTheirIngredients();
    void amount_isInTheMeasureWhereTheFoodHasOne_data();
    void amount_isInTheMeasureWhereTheFoodHasOne();
};

void TestShoppingList::foods_areSummedWithTheirDays_andSortedByTheLanguage()
{
    TableRow Blank(MealColumnCount); // a blank line of a file counts for nothing
    const std::vector<std::vector<TableRow>> Days{
        {Row(u"egg"_s, u"100"_s), Row(u"Ёжевика"_s, u"10"_s), Row(u"Egg"_s, u"50"_s), Blank},
        {Row(u"Egg"_s, u"50"_s), Row(u"Egg"_s, u"50"_s), Row(u"Яблоко"_s, u"0"_s), Row(u"Ель"_s, u"x"_s)},
        {},
        {Row(u"Арбуз"_s, u"300"_s), Row(u"Ежевика"_s, u"20"_s)},
    };
    // Names as written (letter case makes another food); in Russian order Cyrillic names come first
    // and "ё" sorts with "е"; a row of no grams is no food to buy.
    QCOMPARE(Lines(ShoppingListOf(Days, nullptr, QLocale(QLocale::Russian, QLocale::Russia))),
             (QStringList{u"Арбуз 300 1"_s, u"Ежевика 20 1"_s, u"Ёжевика 10 1"_s, u"egg 100 1"_s, u"Egg 150 2"_s}));
}

void TestShoppingList::dishes_areBrokenIntoTheirIngredients_data()
{
    QTest::addColumn<bool>("WithDishes");
    QTest::addColumn<QStringList>("Expected");
    // Soup (500 of 1000 g): 200 potato, 40 carrot and 50 g of stew, itself 20 beans and 20 onion.
    // Stew (200 of 250 g): 80 beans and 80 onion. A dish that names itself stays itself.
    QTest::newRow("broken, scaled to the grams eaten, days counted once")
        << true << QStringList{u"Beans 200 3"_s, u"Carrot 40 1"_s, u"Onion 100 2"_s, u"Pie 50 1"_s, u"Potato 200 1"_s};
    QTest::newRow("not broken: each as itself")
        << false << QStringList{u"Beans 100 1"_s, u"Pie 50 1"_s, u"Soup 500 1"_s, u"Stew 200 1"_s};
}

void TestShoppingList::dishes_areBrokenIntoTheirIngredients()
{
    QFETCH(bool, WithDishes);
    QFETCH(QStringList, Expected);
    Recipes Dishes;
    Dishes.insert(u"Soup"_s, {u"Soup"_s, 1000, {{u"Potato"_s, 400}, {u"Carrot"_s, 80}, {u"Stew"_s, 100}}});
    Dishes.insert(u"Stew"_s, {u"Stew"_s, 250, {{u"Beans"_s, 100}, {u"Onion"_s, 100}}});
    Dishes.insert(u"Pie"_s, {u"Pie"_s, 100, {{u"Pie"_s, 100}}});
    const std::vector<std::vector<TableRow>> Days{
        {Row(u"Soup"_s, u"500"_s), Row(u"Pie"_s, u"50"_s)},
        {Row(u"Beans"_s, u"100"_s)},
        {Row(u"Stew"_s, u"200"_s)},
    };
    QCOMPARE(Lines(ShoppingListOf(Days, WithDishes ? &Dishes : nullptr, QLocale(QLocale::English))), Expected);
}

void TestShoppingList::amount_isInTheMeasureWhereTheFoodHasOne_data()
{
    QTest::addColumn<double>("Grams");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Each");
    QTest::addColumn<QString>("Pattern");
    QTest::addColumn<QString>("Text");
    QTest::newRow("whole eggs") << 600.0 << u"1 large"_s << u"50"_s << u"%1 %2"_s << u"12 large, 600 g"_s;
    QTest::newRow("to one decimal") << 30.0 << u"1 tbsp"_s << u"14.2"_s << u"%1 %2"_s << u"2.1 tbsp, 30 g"_s;
    QTest::newRow("Russian pattern") << 75.0 << u"1 ст. ложка"_s << u"15"_s << u"%1 × %2"_s << u"5 × ст. ложка, 75 g"_s;
    QTest::newRow("a name without a leading 1") << 100.0 << u"cup"_s << u"200"_s << u"%1 %2"_s << u"0.5 cup, 100 g"_s;
    QTest::newRow("a measure without a name") << 99.6 << QString() << u"50"_s << u"%1 %2"_s << u"2 × 50 g, 100 g"_s;
    QTest::newRow("no measure") << 1234.4 << QString() << QString() << u"%1 %2"_s << u"1234 g"_s;
    QTest::newRow("too little to count") << 1.0 << u"1 large"_s << u"50"_s << u"%1 %2"_s << u"1 g"_s;
}

void TestShoppingList::amount_isInTheMeasureWhereTheFoodHasOne()
{
    QFETCH(double, Grams);
    QFETCH(QString, Name);
    QFETCH(QString, Each);
    QFETCH(QString, Pattern);
    QFETCH(QString, Text);
    QCOMPARE(ShoppingAmountText(Grams, {Name, Each}, Pattern, u" g"_s), Text);
}

QTEST_GUILESS_MAIN(TestShoppingList)
#include "test_shopping_list.moc"
