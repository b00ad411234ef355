// SPDX-License-Identifier: GPL-3.0-or-later
// Values as other programs and people write them: numbers with separators, amounts with units,
// dates in three orders.

#include "model/imported_values.h"

#include <QTest>

using namespace Fodrina;

namespace {

// Builds the QString from the bytes as UTF-8 explicitly, so the rows with Cyrillic units and the
// no-break space (U+00A0) reach the code under test as those characters.
QString S(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}

} // namespace

class TestImportedValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the text, whether the table it came from uses a decimal comma, and the value
    // ImportedNumber must return. With no decimal-comma flag, "2,345" is a thousands group and
    // reads as 2345, but "70,5" still reads as 70.5. With the flag, "2,345" reads as 2.345. So the
    // rows require a comma followed by exactly three digits to count as grouping only when the
    // flag is off.
    void number_readsSeparatorsAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<double>("value"); // NaN: no number
        // A double column cannot hold "no value", so NaN marks the rows where the call must return
        // an empty optional; the test branches on qIsNaN instead of comparing.
        const double None = qQNaN();
        QTest::newRow("point") << S("12.5") << false << 12.5;
        QTest::newRow("quoted thousands") << S("1,000.0") << false << 1000.0;
        QTest::newRow("comma-split thousands") << S("2,345") << false << 2345.0;
        QTest::newRow("comma in a ;-split table is decimal") << S("2,345") << true << 2.345;
        QTest::newRow("lone decimal comma") << S("70,5") << false << 70.5;
        QTest::newRow("european grouping") << S("1.234,5") << true << 1234.5;
        QTest::newRow("blank grouping") << S("1 234,5") << true << 1234.5;
        QTest::newRow("no-break blank grouping") << S("12\u00a0000") << true << 12000.0;
        QTest::newRow("negative") << S("-3,5") << true << -3.5;
        QTest::newRow("blanks around") << S("  42 ") << false << 42.0;
        QTest::newRow("empty") << S("") << false << None;
        QTest::newRow("text") << S("n/a") << false << None;
        // Groups of two and then one digit ("1,00,0") are not thousands grouping, so the whole
        // text is refused rather than read in part.
        QTest::newRow("bad groups") << S("1,00,0.5") << false << None;
        QTest::newRow("two decimals") << S("1.2,3,4") << false << None;
        // A blank only groups digits when there are digits on both sides; "12 g" has a letter
        // after the blank and is refused.
        QTest::newRow("blank not between digits") << S("12 g") << false << None;
        // 1e999 overflows a double; the row requires no value rather than infinity.
        QTest::newRow("not a finite number") << S("1e999") << false << None;
    }
    void number_readsSeparatorsAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, decimalComma);
        QFETCH(double, value);
        const std::optional<double> Read = ImportedNumber(text, decimalComma);
        // On an expected empty result the failure message prints whatever value was read, so an
        // unexpected number is visible in the test log.
        if (qIsNaN(value))
            QVERIFY2(!Read, qPrintable(QString::number(Read.value_or(0))));
        else
            QCOMPARE(Read.value_or(qQNaN()), value);
    }

    // Rows for GramsOfAmount. "0.50 cup - 40g" yields the 40 g written after the household
    // measure. "1 kg 250 g" adds 1000 and 250 to get 1250. Ounces use 28.349523125 g each, so 2 oz
    // gives 56.69904625. Millilitres count one gram each. "2 egg" shows that a trailing g inside a
    // word is no unit.
    void amount_givesItsGrams_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("grams"); // NaN: none
        QTest::newRow("grams") << S("150.00 g") << 150.0;
        QTest::newRow("household measure with its grams") << S("0.50 cup - 40g") << 40.0;
        QTest::newRow("grams word") << S("2 grams") << 2.0;
        QTest::newRow("kilograms and grams") << S("1 kg 250 g") << 1250.0;
        QTest::newRow("russian") << S("1 кг 250 г") << 1250.0;
        QTest::newRow("ounces") << S("2.00 oz") << 56.69904625;
        QTest::newRow("pound") << S("1 lb") << 453.59237;
        QTest::newRow("millilitres as grams") << S("250 ml") << 250.0;
        QTest::newRow("decimal comma") << S("12,5 g") << 12.5;
        QTest::newRow("no mass") << S("1.00 serving") << qQNaN();
        QTest::newRow("a word that ends in g is no unit") << S("2 egg") << qQNaN();
        QTest::newRow("empty") << S("") << qQNaN();
    }
    void amount_givesItsGrams()
    {
        QFETCH(QString, amount);
        QFETCH(double, grams);
        const std::optional<double> Read = GramsOfAmount(amount);
        if (qIsNaN(grams))
            QVERIFY(!Read);
        else
            QCOMPARE(Read.value_or(qQNaN()), grams);
    }

    // The order is stored as an int and cast back in the test, so SlashDateOrder needs no metatype
    // declaration to be a column.
    void date_readsTheThreeOrders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("order");
        QTest::addColumn<QDate>("date");
        const int Unknown = int(SlashDateOrder::Unknown), DayFirst = int(SlashDateOrder::DayFirst),
                  MonthFirst = int(SlashDateOrder::MonthFirst);
        QTest::newRow("iso") << S("2024-01-05") << Unknown << QDate(2024, 1, 5);
        QTest::newRow("iso with time") << S("2024-01-05 08:30") << Unknown << QDate(2024, 1, 5);
        QTest::newRow("iso with T") << S("2024-01-05T08:30:00Z") << Unknown << QDate(2024, 1, 5);
        // Dotted dates read day first even when MonthFirst is passed: "5.1.2024" is 5 January.
        QTest::newRow("day.month.year") << S("5.1.2024") << MonthFirst << QDate(2024, 1, 5);
        // A two-digit year "24" is read as 2024.
        QTest::newRow("two-digit year") << S("05.01.24") << Unknown << QDate(2024, 1, 5);
        QTest::newRow("month/day/year") << S("1/5/2024") << MonthFirst << QDate(2024, 1, 5);
        QTest::newRow("day/month/year") << S("1/5/2024") << DayFirst << QDate(2024, 5, 1);
        // With the order Unknown, a slash date falls back to month first, so "1/5/2024" is 5
        // January.
        QTest::newRow("unknown order reads month first") << S("1/5/2024") << Unknown << QDate(2024, 1, 5);
        // A date that does not exist (30 February) gives a null QDate, which compares equal to
        // QDate().
        QTest::newRow("no such day") << S("2024-02-30") << Unknown << QDate();
        QTest::newRow("text") << S("yesterday") << Unknown << QDate();
    }
    void date_readsTheThreeOrders()
    {
        QFETCH(QString, text);
        QFETCH(int, order);
        QFETCH(QDate, date);
        QCOMPARE(ImportedDate(text, SlashDateOrder(order)), date);
    }

    // SlashDateOrderOf weighs all slash dates together. 01/02 and 03/04 are valid both ways, so
    // the order stays Unknown. Adding 12/31 settles it as month first, because 31 cannot be a
    // month, and 31/12 settles it as day first. AmbiguousSlashDate returns the first date that
    // reads differently in the two orders, here "01/02/2024", as the example to show when asking.
    void slashDates_orderIsAskedOnlyWhenOpen()
    {
        const QStringList Open{S("01/02/2024"), S("03/04/2024")};
        QCOMPARE(SlashDateOrderOf(Open), SlashDateOrder::Unknown);
        QCOMPARE(AmbiguousSlashDate(Open, SlashDateOrder::Unknown), S("01/02/2024"));
        QCOMPARE(SlashDateOrderOf(Open + QStringList{S("12/31/2024")}), SlashDateOrder::MonthFirst);
        QCOMPARE(SlashDateOrderOf(Open + QStringList{S("31/12/2024")}), SlashDateOrder::DayFirst);
        // Only days that read the same either way: nothing to ask.
        QCOMPARE(AmbiguousSlashDate({S("01/01/2024"), S("2024-03-04")}, SlashDateOrder::Unknown), QString());
    }
};

QTEST_GUILESS_MAIN(TestImportedValues)
#include "test_imported_values.moc"
