// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/meal_totals.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace Fodrina;

// The declaration lets StatusColour be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Fodrina::StatusColour)

namespace Fodrina {

// Readable failure messages for the colour column.
char *toString(StatusColour Colour)
{
    // QTest looks up this toString overload in the enum's namespace to print colours in failure
    // messages, and frees the result with delete[], hence qstrdup. "?" covers an integer cast to
    // StatusColour that matches none of the three cases.
    switch (Colour) {
    case StatusColour::Red: return qstrdup("Red");
    case StatusColour::Yellow: return qstrdup("Yellow");
    case StatusColour::Green: return qstrdup("Green");
    }
    return qstrdup("?");
}

} // namespace Fodrina

namespace {

// The six texts are given in the order of ForecastWords' members. The forecast rows show how they
// join: "You will lose " + "1" + " kg " + "500" + " g per week", with " kg per week" used when
// there are no grams left over, and the last text used for an empty list.
ForecastWords EnglishWords()
{
    return {QStringLiteral("You will lose "), QStringLiteral("You will gain "),
            QStringLiteral(" kg "),           QStringLiteral(" g per week"),
            QStringLiteral(" kg per week"),   QStringLiteral("Please select and add products")};
}

// The same pieces in Russian, used by the forecast rows marked russian to check that the words
// come only from this argument.
ForecastWords RussianWords()
{
    return {QStringLiteral("Потеряешь "),   QStringLiteral("Прибавишь "),
            QStringLiteral(" кг "),         QStringLiteral(" г в неделю"),
            QStringLiteral(" кг в неделю"), QStringLiteral("Выберите и добавьте продукты")};
}

// Turns a short list of UTF-8 literals into the QStringList of meal-list cells the rows pass in.
QStringList Cells(std::initializer_list<const char *> Texts)
{
    QStringList List;
    for (const char *Text : Texts)
        List << QString::fromUtf8(Text);
    return List;
}

// The value the rows expect a total or percent to be held at when a sum or a division would
// overflow to infinity.
const double Largest = std::numeric_limits<double>::max();

// Matches "nan" or "inf" in any case, so "NaN", "-inf" and "Infinity" in a shown text are all
// caught.
const QRegularExpression NotANumberWord(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);

} // namespace

class TestMealTotals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totals_againstTarget_data();
    void totals_againstTarget();
    void forecast_perWeek_data();
    void forecast_perWeek();
    void hostileNumbers_neverReadNanOrInf();
    void statusCue_tellsWhatTheColourMeans_data();
    void statusCue_tellsWhatTheColourMeans();
};

// Each row gives the kcal cells, the target, the expected total and its text, the percent label,
// the colour, and the progress-bar position, which is expected to stay within 0 to 100.
void TestMealTotals::totals_againstTarget_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("totalText");
    QTest::addColumn<QString>("percentText");
    QTest::addColumn<StatusColour>("colour");
    QTest::addColumn<int>("position");

    const auto Red = StatusColour::Red;
    const auto Yellow = StatusColour::Yellow;
    const auto Green = StatusColour::Green;

    QTest::newRow("emptyList") << QStringList() << 2000.0 << 0.0 << QStringLiteral("0") << QStringLiteral("0 %") << Red
                               << 0;
    // "abc", "" and "1,5" (a comma is not read) count as zero, so the total is 1000 + 250.5 =
    // 1250.5. The text "1250" rounds the half to the even neighbour. 1250.5 / 2000 is 62.525 %,
    // labelled "63 %", while the bar floors it to 62.
    QTest::newRow("cellsThatAreNoNumberCountZero") << Cells({"1000", "250.5", "abc", "", "1,5"}) << 2000.0 << 1250.5
                                                   << QStringLiteral("1250") << QStringLiteral("63 %") << Yellow << 62;
    // 3.5 is written "4", the even neighbour, and 0.175 % is labelled "0 %".
    QTest::newRow("totalHalfRoundsUpToEven")
        << Cells({"1.5", "2"}) << 2000.0 << 3.5 << QStringLiteral("4") << QStringLiteral("0 %") << Red << 0;

    // The thresholds with a target of 2000: 50 %, 75 % and 100 %.
    QTest::newRow("justBelowHalf") << Cells({"999.98"}) << 2000.0 << 999.98 << QStringLiteral("1000")
                                   << QStringLiteral("50 %") << Red << 49;
    // 999.98 is 49.999 %: the label rounds it to "50 %", but colour and bar follow the unrounded
    // value and give Red and 49. Exactly 1000 is 50 % and the first Yellow.
    QTest::newRow("half") << Cells({"1000"}) << 2000.0 << 1000.0 << QStringLiteral("1000") << QStringLiteral("50 %")
                          << Yellow << 50;
    QTest::newRow("justBelowThreeQuarters")
        << Cells({"1499.98"}) << 2000.0 << 1499.98 << QStringLiteral("1500") << QStringLiteral("75 %") << Yellow << 74;
    // Exactly 75 % turns Green; at 1499.98 (74.999 %) it is still Yellow.
    QTest::newRow("threeQuarters") << Cells({"1500"}) << 2000.0 << 1500.0 << QStringLiteral("1500")
                                   << QStringLiteral("75 %") << Green << 75;
    QTest::newRow("justBelowTarget") << Cells({"1999.98"}) << 2000.0 << 1999.98 << QStringLiteral("2000")
                                     << QStringLiteral("100 %") << Green << 99;
    // Reaching the target is already too much: 100 % is Red, not Green.
    QTest::newRow("targetReached") << Cells({"2000"}) << 2000.0 << 2000.0 << QStringLiteral("2000")
                                   << QStringLiteral("100 %") << Red << 100;
    // 125 % is shown in the label, but the bar is clamped at 100.
    QTest::newRow("beyondTargetKeepsBarFull")
        << Cells({"2500"}) << 2000.0 << 2500.0 << QStringLiteral("2500") << QStringLiteral("125 %") << Red << 100;

    // The label rounds halves to even, the bar floors.
    QTest::newRow("percentHalfRoundsDown")
        << Cells({"1010"}) << 2000.0 << 1010.0 << QStringLiteral("1010") << QStringLiteral("50 %") << Yellow << 50;
    // 1030 / 2000 is 51.5 %, labelled "52 %" (even neighbour) with the bar at 51. The row before,
    // 50.5 %, is labelled "50 %" for the same reason.
    QTest::newRow("percentHalfRoundsUp") << Cells({"1030"}) << 2000.0 << 1030.0 << QStringLiteral("1030")
                                         << QStringLiteral("52 %") << Yellow << 51;

    // A negative total shows a negative percent, and the bar is clamped at 0.
    QTest::newRow("negativeTotalKeepsBarEmpty")
        << Cells({"-500"}) << 2000.0 << -500.0 << QStringLiteral("-500") << QStringLiteral("-25 %") << Red << 0;
    // With a target of 0 no percent can be divided out: nothing eaten reads 0 % Green, anything
    // eaten reads 100 % Red, and a negative total reads 0 % Green.
    QTest::newRow("targetZeroNothingEaten")
        << Cells({"0"}) << 0.0 << 0.0 << QStringLiteral("0") << QStringLiteral("0 %") << Green << 0;
    QTest::newRow("targetZeroSomethingEaten")
        << Cells({"100"}) << 0.0 << 100.0 << QStringLiteral("100") << QStringLiteral("100 %") << Red << 100;
    QTest::newRow("targetZeroNegativeTotal")
        << Cells({"-5"}) << 0.0 << -5.0 << QStringLiteral("-5") << QStringLiteral("0 %") << Green << 0;
    // 1e308 + 1e308 overflows, so the total is held at the largest double. Its percent, 1.797e308
    // / 2000 × 100, is 8.988e306. Both texts use the 15-digit exponent form.
    QTest::newRow("sumHeldAtLargest") << Cells({"1e308", "1e308"}) << 2000.0 << Largest
                                      << QStringLiteral("1.79769313486231E308")
                                      << QStringLiteral("8.98846567431158E306 %") << Red << 100;
    QTest::newRow("negativeSumHeldAtLargest")
        << Cells({"-1e308", "-1e308"}) << 2000.0 << -Largest << QStringLiteral("-1.79769313486231E308")
        << QStringLiteral("-8.98846567431158E306 %") << Red << 0;
    // 1e308 / 0.001 × 100 would be 1e313 and overflow, so the percent is held at the largest
    // double.
    QTest::newRow("percentHeldAtLargest") << Cells({"1e308"}) << 0.001 << 1e308 << QStringLiteral("1E308")
                                          << QStringLiteral("1.79769313486231E308 %") << Red << 100;
}

void TestMealTotals::totals_againstTarget()
{
    QFETCH(QStringList, cells);
    QFETCH(double, target);
    QFETCH(double, total);
    QFETCH(QString, totalText);
    QFETCH(QString, percentText);
    QFETCH(StatusColour, colour);
    QFETCH(int, position);

    // The words only shape OutputText; all the other fields checked here are independent of
    // language.
    const MealTotals Totals = MealTotalsOf(cells, target, EnglishWords());
    QCOMPARE(Totals.Total, total);
    QCOMPARE(Totals.TotalText, totalText);
    QCOMPARE(Totals.PercentText, percentText);
    QCOMPARE(Totals.Colour, colour);
    QCOMPARE(Totals.ProgressPosition, position);
}

void TestMealTotals::forecast_perWeek_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<double>("target");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("forecast");

    // The rows convert one kcal of daily difference between target and total into one gram per
    // week: 2000 − 1250 leaves 750 g lost.
    QTest::newRow("loseGrams") << Cells({"1250"}) << 2000.0 << false << QStringLiteral("You will lose 750 g per week");
    QTest::newRow("loseKilogramsAndGrams")
        << Cells({"500"}) << 2000.0 << false << QStringLiteral("You will lose 1 kg 500 g per week");
    // "0" and "abc" give a total of 0, so the difference is 2000. The result is whole kilograms,
    // written with the " kg per week" piece and no grams part.
    QTest::newRow("noEnergyLosesWholeKilograms")
        << Cells({"0", "abc"}) << 2000.0 << false << QStringLiteral("You will lose 2 kg per week");
    QTest::newRow("targetReachedGainsNothing")
        << Cells({"1500", "500"}) << 2000.0 << false << QStringLiteral("You will gain 0 g per week");
    QTest::newRow("gainKilogramsAndGrams")
        << Cells({"3200"}) << 2000.0 << false << QStringLiteral("You will gain 1 kg 200 g per week");
    // A difference of 999.6 is shown as "1000 g" rather than "1 kg": the row expects the kilograms
    // to be taken before the grams are rounded.
    QTest::newRow("gramsDoNotCarry") << Cells({"2999.6"}) << 2000.0 << false
                                     << QStringLiteral("You will gain 1000 g per week");
    // An empty list gives the prompt text instead of a forecast.
    QTest::newRow("emptyList") << QStringList() << 2000.0 << false << QStringLiteral("Please select and add products");
    QTest::newRow("russian") << Cells({"500"}) << 2000.0 << true << QStringLiteral("Потеряешь 1 кг 500 г в неделю");
    QTest::newRow("russianKilograms") << Cells({"4000"}) << 2000.0 << true << QStringLiteral("Прибавишь 2 кг в неделю");
    QTest::newRow("russianEmptyList") << QStringList() << 2000.0 << true
                                      << QStringLiteral("Выберите и добавьте продукты");
    // With a target of 0 the whole total counts as gain: 100 kcal gives 100 g.
    QTest::newRow("targetZero") << Cells({"100"}) << 0.0 << false << QStringLiteral("You will gain 100 g per week");
}

void TestMealTotals::forecast_perWeek()
{
    QFETCH(QStringList, cells);
    QFETCH(double, target);
    QFETCH(bool, russian);
    QFETCH(QString, forecast);
    QCOMPARE(MealTotalsOf(cells, target, russian ? RussianWords() : EnglishWords()).OutputText, forecast);
}

// Runs every combination of 8 targets and 7 lists: signed zeros, subnormals (±1e-310) and ±largest
// as divisors, with sums that overflow, cancel or underflow. Every number must stay finite, the
// bar must stay within 0 to 100, and no shown text may spell nan or inf.
void TestMealTotals::hostileNumbers_neverReadNanOrInf()
{
    const QList<double> Targets{0.0, -0.0, 1e-310, -1e-310, 2000.0, -2000.0, Largest, -Largest};
    const QList<QStringList> Lists{QStringList(),
                                   Cells({"0"}),
                                   Cells({"1e308", "1e308", "1e308"}),
                                   Cells({"-1e308", "-1e308"}),
                                   Cells({"1e308", "-1e308", "1e308"}),
                                   Cells({"nan", "inf", "-inf", "Infinity", "1e999"}),
                                   Cells({"5e-324"})};
    for (double Target : Targets) {
        for (const QStringList &List : Lists) {
            const MealTotals Totals = MealTotalsOf(List, Target, EnglishWords());
            QVERIFY(qIsFinite(Totals.Total));
            QVERIFY(qIsFinite(Totals.Percent));
            // Checks that the bar position is clamped for every extreme combination, including
            // division by subnormal targets.
            QVERIFY(Totals.ProgressPosition >= 0 && Totals.ProgressPosition <= 100);
            // The three texts are all checked, including OutputText, which also builds on the
            // total.
            for (const QString &Text : {Totals.TotalText, Totals.PercentText, Totals.OutputText})
                QVERIFY2(!NotANumberWord.match(Text).hasMatch(), qPrintable(Text));
        }
    }
}

// Declares StatusCue as a metatype so it can be a QTest column.
Q_DECLARE_METATYPE(Fodrina::StatusCue)

void TestMealTotals::statusCue_tellsWhatTheColourMeans_data()
{
    QTest::addColumn<QStringList>("FinalKcal");
    QTest::addColumn<double>("Target");
    QTest::addColumn<Fodrina::StatusCue>("Cue");
    // With a target of 2000: red below 50 %, yellow to 75 %, green to 100 %, red from 100 % on.
    QTest::newRow("empty list") << QStringList() << 2000.0 << StatusCue::TooLittle;
    QTest::newRow("below the 1 kg target") << Cells({"999.9"}) << 2000.0 << StatusCue::TooLittle;
    QTest::newRow("at the 1 kg target") << Cells({"1000"}) << 2000.0 << StatusCue::Little;
    QTest::newRow("at the 0.5 kg target") << Cells({"1500"}) << 2000.0 << StatusCue::OnTrack;
    QTest::newRow("just below the target") << Cells({"1999.9"}) << 2000.0 << StatusCue::OnTrack;
    // StatusCueOf receives both the colour and the percent, because Red alone is ambiguous. Below
    // 50 % it means TooLittle, and from 100 % on it means TooMuch.
    QTest::newRow("the target itself") << Cells({"2000"}) << 2000.0 << StatusCue::TooMuch;
    QTest::newRow("above the target") << Cells({"1500", "900"}) << 2000.0 << StatusCue::TooMuch;
    QTest::newRow("any food against a target of 0") << Cells({"1"}) << 0.0 << StatusCue::TooMuch;
    // An overflowing sum is held at the largest double and still reads as TooMuch.
    QTest::newRow("a sum beyond a double") << Cells({"1e308", "1e308"}) << 2000.0 << StatusCue::TooMuch;
}

void TestMealTotals::statusCue_tellsWhatTheColourMeans()
{
    QFETCH(QStringList, FinalKcal);
    QFETCH(double, Target);
    QFETCH(Fodrina::StatusCue, Cue);
    const MealTotals Totals = MealTotalsOf(FinalKcal, Target, EnglishWords());
    // The cue is computed from the fields MealTotalsOf produced, so these rows check the two
    // functions working together.
    QCOMPARE(StatusCueOf(Totals.Colour, Totals.Percent), Cue);
}

QTEST_GUILESS_MAIN(TestMealTotals)
#include "test_meal_totals.moc"
