// SPDX-License-Identifier: GPL-3.0-or-later
// Tables other programs wrote: the delimiter found, quoted fields, marks and code pages, and limits
// that hold on any input.

#include "storage/csv_reader.h"

#include <QStringEncoder>
#include <QTest>

using namespace Fodrina;

namespace {

QString S(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}

// Flattens a table into one string, cells joined by | and rows by /, so that a whole table is
// checked by one comparison; rows {a,b} and {1,2} give a|b/1|2.
QString Joined(const CsvTable &Table)
{
    QStringList Rows;
    for (const QStringList &Row : Table.Rows)
        Rows.append(Row.join(u'|'));
    return Rows.join(u'/');
}

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table_isSplitAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("rows");
        QTest::newRow("comma, quoted thousands")
            << QByteArray("Date,Calories\n2024-01-05,\"1,000.0\"\n") << S(",") << S("Date|Calories/2024-01-05|1,000.0");
        // The semicolon is found even though commas appear in the decimal numbers.
        QTest::newRow("semicolon, decimal commas")
            << QByteArray("Дата;Вес\n05.01.2024;70,5\n") << S(";") << S("Дата|Вес/05.01.2024|70,5");
        // The tab is chosen, and the comma in "b, c" stays inside the cell.
        QTest::newRow("tab") << QByteArray("a\tb, c\n1\t2\n") << S("\t") << S("a|b, c/1|2");
        // The CRLF inside the quoted note comes back as a lone line feed.
        QTest::newRow("quotes doubled and a line break inside")
            << QByteArray("Name,Note\r\n\"Tea \"\"green\"\"\",\"two\r\nlines\"\r\n") << S(",")
            << "Name|Note/Tea \"green\"|two\nlines";
        // Empty lines and a line holding only a delimiter give no rows.
        QTest::newRow("blank lines are no rows") << QByteArray("a;b\n\n\n1;2\n;\n") << S(";") << S("a|b/1|2");
        QTest::newRow("last line without its end") << QByteArray("a,b\n1,2") << S(",") << S("a|b/1|2");
        // With no delimiter in the text a comma is reported and each line is one cell.
        QTest::newRow("no delimiter at all") << QByteArray("weight\n70\n") << S(",") << S("weight/70");
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBFx;y\n") << S(";") << S("x|y");
        // These bytes are not UTF-8, so they are read in the code page passed to CsvTableOfBytes.
        QTest::newRow("windows-1251") << QByteArray("\xC4\xE0\xF2\xE0;1\n") << S(";") << S("Дата|1");
        // An unclosed quote runs to the end of the text, line break included, and sets no Cut.
        QTest::newRow("unclosed quote ends with the text") << QByteArray("a,\"b\nc") << S(",") << "a|b\nc";
    }
    void table_isSplitAsWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, delimiter);
        QFETCH(QString, rows);
        const CsvTable Table = CsvTableOfBytes(bytes, LegacyCodePage::Windows1251);
        QCOMPARE(QString(Table.Delimiter), delimiter);
        QCOMPARE(Joined(Table), rows);
        QVERIFY(!Table.Cut);
    }

    void utf16_isReadWithAndWithoutMark_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<bool>("mark");
        QTest::newRow("LE with mark") << false << true;
        QTest::newRow("LE without mark") << false << false;
        QTest::newRow("BE with mark") << true << true;
        QTest::newRow("BE without mark") << true << false;
    }
    void utf16_isReadWithAndWithoutMark()
    {
        QFETCH(bool, bigEndian);
        QFETCH(bool, mark);
        // All four pairs of byte order and mark are tried, so UTF-16 must be recognized even with
        // no mark.
        QStringEncoder Encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE,
                               mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        const QByteArray Bytes = Encoder.encode(QStringLiteral(u"Date\tWeight (lbs)\n2024-01-05\t154.5\n"));
        const CsvTable Table = CsvTableOfBytes(Bytes);
        QCOMPARE(Joined(Table), QStringLiteral("Date|Weight (lbs)/2024-01-05|154.5"));
    }

    void rows_knowTheLineTheyBeginOn()
    {
        const CsvTable Table = CsvTableOfBytes("h1,h2\n\n\"a\nb\",1\nc,2\n");
        QCOMPARE(Table.Lines, (std::vector<int>{1, 3, 5}));
    }

    void hugeLine_isCutNotKept()
    {
        QByteArray Bytes = "a,b\n";
        // A 3,000,000-character field followed by 2,000 commas is more than both limits allow, so
        // the row is cut to MaxCsvFields fields and its first field to MaxCsvFieldLength
        // characters.
        Bytes += QByteArray(3'000'000, 'x') + ',' + QByteArray(2'000, ',') + "\n1,2\n";
        const CsvTable Table = CsvTableOfBytes(Bytes);
        // Cutting loses no lines: the header, the cut row and the 1,2 row after it are all there.
        QCOMPARE(Table.Rows.size(), std::size_t(3));
        QVERIFY(Table.Cut);
        QCOMPARE(Table.Rows[1].size(), MaxCsvFields);
        QCOMPARE(Table.Rows[1].front().size(), MaxCsvFieldLength);
        QCOMPARE(Table.Rows[2], QStringList({S("1"), S("2")}));
    }
};

QTEST_GUILESS_MAIN(TestCsvReader)
#include "test_csv_reader.moc"
