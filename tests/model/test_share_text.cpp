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
    // Each row pairs raw text with the field CSV output should hold. Quotes appear only for a
    // comma, a double quote, a line feed, a carriage return, or a blank at either end. Inner
    // quotes are doubled, so "Best" cheese becomes """Best"" cheese": the opening quote followed
    // by the doubled first one.
    void csvField_quotesOnlyWhereNeeded_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Field");
        QTest::newRow("plain") << u"Apple"_s << u"Apple"_s;
        // A null string gives back an empty field, not a pair of quotes.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("number with a point") << u"20.715"_s << u"20.715"_s;
        QTest::newRow("comma") << u"Bread, rye"_s << u"\"Bread, rye\""_s;
        QTest::newRow("quotes doubled") << u"\"Best\" cheese"_s << u"\"\"\"Best\"\" cheese\""_s;
        QTest::newRow("line feed") << u"two\nlines"_s << u"\"two\nlines\""_s;
        QTest::newRow("carriage return") << u"a\rb"_s << u"\"a\rb\""_s;
        QTest::newRow("blank kept by quotes") << u" tea "_s << u"\" tea \""_s;
        // With the one-argument call, a semicolon needs no quotes, so the separator checked here
        // is the comma.
        QTest::newRow("semicolon is no separator") << u"a;b"_s << u"a;b"_s;
        QTest::newRow("letters") << u"Молоко Žuvis"_s << u"Молоко Žuvis"_s;
    }
    void csvField_quotesOnlyWhereNeeded()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Field);
        QCOMPARE(CsvField(Text), Field);
    }

    // A leading =, +, -, @, tab or carriage return gets an apostrophe in front. The same signs
    // later in the text change nothing.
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
        // Figures as the program writes them stay numbers; a sum that only starts like one does not.
        QTest::newRow("negative number") << u"-5"_s << u"-5"_s;
        QTest::newRow("negative decimal") << u"-4.8"_s << u"-4.8"_s;
        QTest::newRow("negative exponent") << u"-1.5E-6"_s << u"-1.5E-6"_s;
        QTest::newRow("number") << u"4.8"_s << u"4.8"_s;
        // The exception for a leading minus holds only when a complete number follows. "-2+3",
        // "-A1" and a lone "-" are guarded, and so is "+4", because a plus is never excused.
        QTest::newRow("minus then a sum") << u"-2+3"_s << u"'-2+3"_s;
        QTest::newRow("minus then a cell") << u"-A1"_s << u"'-A1"_s;
        QTest::newRow("minus alone") << u"-"_s << u"'-"_s;
        QTest::newRow("plus and a number") << u"+4"_s << u"'+4"_s;
    }
    void formulaGuard()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Guarded);
        QCOMPARE(GuardedAgainstFormula(Text), Guarded);
    }

    void csvText_guardsEveryCellButPlainNumbers()
    {
        const QList<QStringList> Rows{{u"Product"_s, u"kcal"_s, u"fat"_s},
                                      {u"=1+1"_s, u"-5"_s, u"@SUM(1)"_s},
                                      {u"Bread, rye"_s, u"1.5"_s, u"=A1"_s}};
        // Traced: "=1+1" becomes "'=1+1", "-5" stays a number, "@SUM(1)" and "=A1" get the
        // apostrophe, and "Bread, rye" is quoted. Every row ends in CRLF, the last one included.
        QCOMPARE(CsvText(Rows), u"Product,kcal,fat\r\n'=1+1,-5,'@SUM(1)\r\n\"Bread, rye\",1.5,'=A1\r\n"_s);
    }

    // Russian and Lithuanian spreadsheets: ";" between fields and decimal commas in the figures only;
    // a negative figure with its comma is still no formula, a name's comma needs no quotes.
    void csvText_withSemicolonsAndDecimalCommas()
    {
        const QList<QStringList> Rows{{u"Продукт"_s, u"Вес, г"_s, u"Жиры, г"_s},
                                      {u"Bread, rye"_s, u"-1.5"_s, u"1.5E-6"_s},
                                      {u"1.5 kg; cake"_s, u"600"_s, u"=A1"_s}};
        // WithDecimalComma changes points only in figures: "-1.5" becomes "-1,5" and "1.5E-6"
        // becomes "1,5E-6". "1.5 kg; cake" keeps its point and is quoted only for the semicolon,
        // now the separator. "Вес, г" needs no quotes because a comma no longer separates.
        QCOMPARE(CsvText(WithDecimalComma(Rows), u';'),
                 u"Продукт;Вес, г;Жиры, г\r\nBread, rye;-1,5;1,5E-6\r\n\"1.5 kg; cake\";600;'=A1\r\n"_s);
    }

    // A plain number comes back in shortest form: "014.50" gives "14.5" and "+4" gives "4". Null
    // or blank text gives an empty figure. Anything else gives "0", including formulas, sums and a
    // decimal comma.
    void sharedFigure_isTheNumberTheSumsCount_data()
    {
        QTest::addColumn<QString>("Cell");
        QTest::addColumn<QString>("Figure");
        QTest::newRow("number") << u"20.715"_s << u"20.715"_s;
        QTest::newRow("written longer") << u"014.50"_s << u"14.5"_s;
        QTest::newRow("unknown") << QString() << QString();
        QTest::newRow("blank") << u"  "_s << QString();
        QTest::newRow("formula") << u"=1+1"_s << u"0"_s;
        QTest::newRow("function") << u"@SUM(1)"_s << u"0"_s;
        QTest::newRow("sum") << u"-2+3"_s << u"0"_s;
        QTest::newRow("signed") << u"+4"_s << u"4"_s;
        QTest::newRow("decimal comma") << u"4,8"_s << u"0"_s;
    }
    void sharedFigure_isTheNumberTheSumsCount()
    {
        QFETCH(QString, Cell);
        QFETCH(QString, Figure);
        QCOMPARE(SharedFigure(Cell), Figure);
    }

    void tabSeparatedText_keepsOneCellPerField()
    {
        const QList<QStringList> Rows{{u"Product"_s, u"Weight, g"_s, u"Protein, g"_s},
                                      {u"Tea\twith\nmilk"_s, u"150"_s, QString()},
                                      {u"-x"_s, u"2"_s, u"0.39"_s}};
        // The tab and line feed inside the first cell become spaces, so the row still pastes as
        // three cells. Lines end in a bare line feed rather than CRLF. The empty third cell leaves
        // a trailing tab, and "-x" is guarded like a CSV cell.
        QCOMPARE(TabSeparatedText(Rows), u"Product\tWeight, g\tProtein, g\nTea with milk\t150\t\n'-x\t2\t0.39\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestShareText)
#include "test_share_text.moc"
