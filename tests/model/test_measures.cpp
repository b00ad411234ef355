// SPDX-License-Identifier: GPL-3.0-or-later
// Household measures as typed and shown, and a meal list worked out as a product per 100 g.

#include "model/measures.h"

#include <QTest>

using namespace Fodrina;
using namespace Qt::StringLiterals;

// Declares DishProblem as a metatype so it can be a QTest column and be compared with QCOMPARE.
Q_DECLARE_METATYPE(Fodrina::DishProblem)

class TestMeasures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the typed text, whether it reads, and the name and grams text expected. The
    // grams come back as normalized text: "14,20 г" becomes "14.2". The last "=" splits, so a name
    // may contain "=". Blank input reads as a measure with empty name and grams.
    void parseMeasureText_readsWhatUsersType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grams");
        QTest::newRow("name and grams") << u"1 large = 50 g"_s << true << u"1 large"_s << u"50"_s;
        QTest::newRow("as shown, read back") << u"1 tbsp = 14.2 g"_s << true << u"1 tbsp"_s << u"14.2"_s;
        QTest::newRow("no blanks, no unit") << u"1 cup=244"_s << true << u"1 cup"_s << u"244"_s;
        QTest::newRow("Russian unit and comma") << u"1 ст. ложка = 14,20 г"_s << true << u"1 ст. ложка"_s << u"14.2"_s;
        QTest::newRow("grams only") << u"50 g"_s << true << QString() << u"50"_s;
        QTest::newRow("last = splits") << u"a = b = 5 g"_s << true << u"a = b"_s << u"5"_s;
        QTest::newRow("empty removes") << u"  "_s << true << QString() << QString();
        QTest::newRow("zero grams") << u"1 large = 0 g"_s << false << QString() << QString();
        QTest::newRow("no number") << u"1 large"_s << false << QString() << QString();
        QTest::newRow("other unit") << u"1 large = 50 kg"_s << false << QString() << QString();
        QTest::newRow("negative") << u"1 large = -5 g"_s << false << QString() << QString();
        QTest::newRow("decimal comma, no name") << u"350,5 g"_s << true << QString() << u"350.5"_s;
        // 0.6 g is kept as typed, since a portion of it shows as 1 g.
        QTest::newRow("rounds to 1 g") << u"1 pinch = 0.6 g"_s << true << u"1 pinch"_s << u"0.6"_s;
        // A portion of it would show 0 g: no measure.
        QTest::newRow("rounds to 0 g") << u"1 pinch = 0.4 g"_s << false << QString() << QString();
        // 0.5 g is refused like 0.4 g, so a half does not round up to 1 g here.
        QTest::newRow("half a gram") << u"1 pinch = 0,5"_s << false << QString() << QString();
        // Exponent notation is not accepted for grams.
        QTest::newRow("exponent") << u"1E-7 g"_s << false << QString() << QString();
    }
    void parseMeasureText_readsWhatUsersType()
    {
        QFETCH(QString, typed);
        QFETCH(bool, reads);
        QFETCH(QString, name);
        QFETCH(QString, grams);
        const std::optional<Measure> Read = ParseMeasureText(typed);
        // The fields are only compared when a value was read, so the refusing rows need no
        // expected name or grams.
        QCOMPARE(Read.has_value(), reads);
        if (reads) {
            QCOMPARE(Read->Name, name);
            QCOMPARE(Read->Grams, grams);
        }
    }

    void measureText_showsNameAndGrams()
    {
        // MeasureText joins the name, " = ", the grams and the unit text passed in, with the unit
        // supplying its own leading blank. Without a name it writes only the grams and the unit.
        QCOMPARE(MeasureText({u"1 large"_s, u"50"_s}, u" g"_s), u"1 large = 50 g"_s);
        QCOMPARE(MeasureText({u"1 порция"_s, u"125"_s}, u" г"_s), u"1 порция = 125 г"_s);
        QCOMPARE(MeasureText({QString(), u"50"_s}, u" g"_s), u"50 g"_s);
        QCOMPARE(MeasureText({u"1 large"_s, QString()}, u" g"_s), QString()); // no grams, no measure
    }

    // 200 g of milk (64 kcal, 3.2 / 3.6 / 4.8 g per 100 g) and 50 g of oats (389, 16.9 / 6.9 / 66.3).
    void dishOf_givesPer100gOfTheFinishedWeight_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("servings");
        // The expected fields are energy, protein, fat, carbohydrate and serving grams.
        QTest::addColumn<QStringList>("expected"); // energy, protein, fat, carbohydrate, serving grams
        // 128 + 194.5 = 322.5 kcal; protein 6.4 + 8.45, fat 7.2 + 3.45, carbohydrate 9.6 + 33.15.
        QTest::newRow("raw weight") << u"250"_s << QString()
                                    << QStringList{u"129"_s, u"5.94"_s, u"4.26"_s, u"17.1"_s, QString()};
        // Cooked down to 200 g: everything per 100 g grows by a quarter; 7.425 and 5.325 go to the even
        // neighbour, 21.375 up.
        QTest::newRow("cooked down, 3 servings")
            << u"200"_s << u"3"_s << QStringList{u"161"_s, u"7.42"_s, u"5.32"_s, u"21.38"_s, u"66.7"_s};
        // Dividing by the raw 250 g: 322.5 / 2.5 = 129 kcal, 14.85 / 2.5 = 5.94, 10.65 / 2.5 =
        // 4.26 and 42.75 / 2.5 = 17.1. In the 200 g row, 322.5 / 2 = 161.25 gives 161, and 200 / 3
        // = 66.67 gives "66.7". Here the blanks are trimmed and 250 / 2 servings gives 125.
        QTest::newRow("blanks around the numbers")
            << u" 250 "_s << u" 2 "_s << QStringList{u"129"_s, u"5.94"_s, u"4.26"_s, u"17.1"_s, u"125"_s};
    }
    void dishOf_givesPer100gOfTheFinishedWeight()
    {
        QFETCH(QString, weight);
        QFETCH(QString, servings);
        QFETCH(QStringList, expected);
        // Each row already holds the kcal and nutrients for its own weight: 200 g of milk at 64
        // per 100 g is 128 kcal.
        const std::vector<DishRow> Rows{{u"200"_s, u"128"_s, u"6.4"_s, u"7.2"_s, u"9.6"_s, {}},
                                        {u"50"_s, u"194.5"_s, u"8.45"_s, u"3.45"_s, u"33.15"_s, {}}};
        // DishWeightText adds the row weights: 200 + 50 = "250".
        QCOMPARE(DishWeightText(Rows), u"250"_s);
        const Dish Made = DishOf(Rows, u"Porridge"_s, weight, servings);
        QCOMPARE(Made.Problem, DishProblem::None);
        // The extra parentheses keep the commas inside the braces from splitting the QCOMPARE
        // macro arguments.
        QCOMPARE((QStringList{Made.Energy, Made.Protein, Made.Fat, Made.Carbohydrate, Made.ServingGrams}), expected);
    }

    void dishOf_leavesUnknownNutrientsEmpty()
    {
        // The second row came from an old meal list without fat: the dish's fat is unknown, not low.
        const std::vector<DishRow> Rows{{u"100"_s, u"64"_s, u"3.2"_s, u"3.6"_s, u"4.8"_s, {}},
                                        {u"100"_s, u"52"_s, u"0.26"_s, QString(), u"13.81"_s, {}}};
        // With a finished weight of 200 g: energy (64 + 52) / 2 = 58, protein 3.46 / 2 = 1.73,
        // carbohydrate 18.61 / 2 = 9.305, shown as "9.3". Fat stays empty because one row has
        // none.
        const Dish Made = DishOf(Rows, u"Mix"_s, u"200"_s, QString());
        QCOMPARE((QStringList{Made.Energy, Made.Protein, Made.Fat, Made.Carbohydrate}),
                 (QStringList{u"58"_s, u"1.73"_s, QString(), u"9.3"_s}));
    }

    void dishOf_refusesBadInput_data()
    {
        // "rows" chooses between an empty list and one 100 g milk row.
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("servings");
        QTest::addColumn<DishProblem>("problem");
        QTest::newRow("no rows") << false << u"Soup"_s << u"100"_s << QString() << DishProblem::NoRows;
        QTest::newRow("no name") << true << u"  "_s << u"100"_s << QString() << DishProblem::NoName;
        QTest::newRow("weight 0") << true << u"Soup"_s << u"0"_s << QString() << DishProblem::BadWeight;
        QTest::newRow("weight not a number") << true << u"Soup"_s << u"abc"_s << QString() << DishProblem::BadWeight;
        QTest::newRow("weight empty") << true << u"Soup"_s << QString() << QString() << DishProblem::BadWeight;
        QTest::newRow("servings 0") << true << u"Soup"_s << u"100"_s << u"0"_s << DishProblem::BadServings;
        QTest::newRow("servings not whole") << true << u"Soup"_s << u"100"_s << u"2.5"_s << DishProblem::BadServings;
        // A weight that would make the energy per 100 g absurd, or vanish.
        QTest::newRow("weight below 1 g") << true << u"Soup"_s << u"0.999"_s << QString() << DishProblem::BadWeight;
        QTest::newRow("weight above 100 kg")
            << true << u"Soup"_s << u"100000.1"_s << QString() << DishProblem::BadWeight;
        QTest::newRow("weight 1e300") << true << u"Soup"_s << u"1e300"_s << QString() << DishProblem::BadWeight;
        // The servings are taken as typed, never as the digits picked out of them.
        QTest::newRow("servings 1.5") << true << u"Soup"_s << u"100"_s << u"1.5"_s << DishProblem::BadServings;
        // Servings must be plain digits of a positive whole number: a sign, a fraction, an
        // exponent or a value beyond int is refused.
        QTest::newRow("servings -1") << true << u"Soup"_s << u"100"_s << u"-1"_s << DishProblem::BadServings;
        QTest::newRow("servings +2") << true << u"Soup"_s << u"100"_s << u"+2"_s << DishProblem::BadServings;
        QTest::newRow("servings 1e9") << true << u"Soup"_s << u"100"_s << u"1e9"_s << DishProblem::BadServings;
        QTest::newRow("servings beyond int")
            << true << u"Soup"_s << u"100"_s << u"99999999999"_s << DishProblem::BadServings;
        // 1000 g in 99,999 servings: 0.01 g each, which the portion loop could never add.
        QTest::newRow("serving of 0.01 g")
            << true << u"Soup"_s << u"1000"_s << u"99999"_s << DishProblem::ServingTooSmall;
        // 2 g in 5 servings is 0.4 g each and is refused, while 1 g in 2 servings (0.5 g) is
        // accepted, so the rows put the smallest allowed serving between 0.4 g and 0.5 g.
        QTest::newRow("serving of 0.4 g") << true << u"Soup"_s << u"2"_s << u"5"_s << DishProblem::ServingTooSmall;
        QTest::newRow("bounds and a half-gram serving are fine")
            << true << u"Soup"_s << u"1"_s << u"2"_s << DishProblem::None;
        QTest::newRow("100 kg is fine") << true << u"Soup"_s << u"100000"_s << u"1"_s << DishProblem::None;
    }
    void dishOf_refusesBadInput()
    {
        QFETCH(bool, rows);
        QFETCH(QString, name);
        QFETCH(QString, weight);
        QFETCH(QString, servings);
        QFETCH(DishProblem, problem);
        std::vector<DishRow> Rows;
        if (rows)
            Rows.push_back({u"100"_s, u"64"_s, u"3.2"_s, u"3.6"_s, u"4.8"_s, {}});
        const Dish Made = DishOf(Rows, name, weight, servings);
        QCOMPARE(Made.Problem, problem);
        // Energy is empty exactly when a problem is reported, so a refused dish carries no partial
        // values.
        QCOMPARE(Made.Energy.isEmpty(), problem != DishProblem::None);
    }

    // A recipe's ingredient becomes the row the meal list holds for a portion of that weight.
    void ingredientRow_isTheMealListRowOfThatWeight_data()
    {
        // IngredientRow scales kcal 52 and the per-100 g nutrients by grams / 100. For 150 g: 52 ×
        // 1.5 = 78, 0.26 × 1.5 = 0.39, 0.17 × 1.5 = 0.255 and 13.81 × 1.5 = 20.715. The expected
        // values are not cut to two decimals. Zero or negative grams give no row.
        QTest::addColumn<int>("grams");
        QTest::addColumn<QStringList>("row"); // grams, kcal, protein, fat, carbohydrate; empty: none
        const QStringList None;
        QTest::newRow("below a kilogram") << 150 << QStringList{u"150"_s, u"78"_s, u"0.39"_s, u"0.255"_s, u"20.715"_s};
        QTest::newRow("kilograms and grams")
            << 1500 << QStringList{u"1500"_s, u"780"_s, u"3.9"_s, u"2.55"_s, u"207.15"_s};
        QTest::newRow("whole kilograms") << 2000 << QStringList{u"2000"_s, u"1040"_s, u"5.2"_s, u"3.4"_s, u"276.2"_s};
        QTest::newRow("no weight") << 0 << None;
        QTest::newRow("negative") << -5 << None;
    }
    void ingredientRow_isTheMealListRowOfThatWeight()
    {
        QFETCH(int, grams);
        QFETCH(QStringList, row);
        // The braced list holds protein, fat and carbohydrate per 100 g, in that order.
        const auto Made = IngredientRow(grams, u"52"_s, {u"0.26"_s, u"0.17"_s, u"13.81"_s});
        QCOMPARE(Made.has_value(), !row.isEmpty());
        if (Made)
            QCOMPARE((QStringList{Made->Grams, Made->Kcal, Made->Protein, Made->Fat, Made->Carbohydrate}), row);
    }
};

QTEST_GUILESS_MAIN(TestMeasures)
#include "test_measures.moc"
