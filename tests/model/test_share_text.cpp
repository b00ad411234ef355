// SPDX-License-Identifier: GPL-3.0-or-later
// Rows as text for other programs: quoting of CSV fields, the formula guard, and tab-separated text
// that pastes into a spreadsheet cell by cell.

#include "model/share_text.h"

#include <QTest>

using namespace Fodrina;
using namespace Qt::Literals::StringLiterals;

class TestShareText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void csvField_quotesOnlyWhereNeeded_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Field");
        QTest::newRow("plain") << u"Apple"_s << u"Apple"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("number with a point") << u"20.715"_s << u"20.715"_s;
        QTest::newRow("comma") << u"Bread, rye"_s << u"\"Bread, rye\""_s;
        QTest::newRow("quotes doubled") << u"\"Best\" cheese"_s << u"\"\"\"Best\"\" cheese\""_s;
        QTest::newRow("line feed") << u"two\nlines"_s << u"\"two\nlines\""_s;
        QTest::newRow("carriage return") << u"a\rb"_s << u"\"a\rb\""_s;
        QTest::newRow("blank kept by quotes") << u" tea "_s << u"\" tea \""_s;
        QTest::newRow("semicolon is no separator") << u"a;b"_s << u"a;b"_s;
        QTest::newRow("letters") << u"Молоко Žuvis"_s << u"Молоко Žuvis"_s;
    }
    void csvField_quotesOnlyWhereNeeded()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Field);
        QCOMPARE(CsvField(Text), Field);
    }

    void formulaGuard_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Guarded");
        QTest::newRow("equals") << u"=HYPERLINK(\"x\")"_s << u"'=HYPERLINK(\"x\")"_s;
        QTest::newRow("plus") << u"+1"_s << u"'+1"_s;
        QTest::newRow("minus") << u"-fat milk"_s << u"'-fat milk"_s;
        QTest::newRow("at") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
        QTest::newRow("tab") << u"\t=1"_s << u"'\t=1"_s;
        QTest::newRow("carriage return") << u"\r=1"_s << u"'\r=1"_s;
        QTest::newRow("sign inside") << u"Milk 1.5% = low"_s << u"Milk 1.5% = low"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void formulaGuard()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Guarded);
        QCOMPARE(GuardedAgainstFormula(Text), Guarded);
    }

    void csvText_guardsTextColumnsOnly()
    {
        // A negative figure is a number, not a formula: only the name column is guarded.
        const QList<QStringList> Rows{{u"Product"_s, u"kcal"_s}, {u"=1+1"_s, u"-5"_s}, {u"Bread, rye"_s, u"1.5"_s}};
        QCOMPARE(CsvText(Rows, {0}), u"Product,kcal\r\n'=1+1,-5\r\n\"Bread, rye\",1.5\r\n"_s);
    }

    void tabSeparatedText_keepsOneCellPerField()
    {
        const QList<QStringList> Rows{{u"Product"_s, u"Weight, g"_s, u"Protein, g"_s},
                                      {u"Tea\twith\nmilk"_s, u"150"_s, QString()},
                                      {u"-x"_s, u"2"_s, u"0.39"_s}};
        QCOMPARE(TabSeparatedText(Rows, {0}),
                 u"Product\tWeight, g\tProtein, g\nTea with milk\t150\t\n'-x\t2\t0.39\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestShareText)
#include "test_share_text.moc"
