#include "model/table_row.h"

#include "storage_test_helpers.h"

#include <QTest>

using namespace Fodrina;
using namespace StorageTest;

class TestTableRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructors_fillMissingCellsWithEmptyOnes();
    void fromLine_splitsFieldsAndPadsColumns_data();
    void fromLine_splitsFieldsAndPadsColumns();
    void setCell_shiftsLaterCells_data();
    void setCell_shiftsLaterCells();
    void setCell_leavesTheLineItCameFromAlone();
    void cleanCellText_removesSeparatorsAndLineBreaks_data();
    void cleanCellText_removesSeparatorsAndLineBreaks();
};

void TestTableRow::constructors_fillMissingCellsWithEmptyOnes()
{
    QCOMPARE(CellsOf(TableRow(3)), QStringList(3, QString()));
    QCOMPARE(TableRow(3).Line(3), QStringLiteral(";;;"));
    const TableRow Short({QStringLiteral("a"), QStringLiteral("b")}, 4);
    QCOMPARE(CellsOf(Short), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QString()}));
    const TableRow Long({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2);
    QCOMPARE(CellsOf(Long), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(Long.Line(5), QStringLiteral("a;b;")); // no more cells than the row has
    QCOMPARE(Long.Cell(2), QString());              // outside the row: empty
    QCOMPARE(Long.Cell(-1), QString());
}

void TestTableRow::fromLine_splitsFieldsAndPadsColumns_data()
{
    QTest::addColumn<QString>("Line");
    QTest::addColumn<int>("FieldCount");
    QTest::addColumn<int>("ColumnCount");
    QTest::addColumn<QStringList>("Cells");
    QTest::addColumn<QString>("Line5"); // Line(5)

    QTest::newRow("product line") << QStringLiteral("Milk;64;3.2;3.6;4.8;") << 5 << 6
                                  << QStringList{QStringLiteral("Milk"), QStringLiteral("64"), QStringLiteral("3.2"),
                                                 QStringLiteral("3.6"), QStringLiteral("4.8"), QString()}
                                  << QStringLiteral("Milk;64;3.2;3.6;4.8;");
    QTest::newRow("without final separator") << QStringLiteral("Milk;64;3.2;3.6;4.8") << 5 << 6
                                             << QStringList{QStringLiteral("Milk"), QStringLiteral("64"),
                                                            QStringLiteral("3.2"), QStringLiteral("3.6"), QString(),
                                                            QString()}
                                             << QStringLiteral("Milk;64;3.2;3.6;;");
    QTest::newRow("text after the last field dropped") << QStringLiteral("a;b;c;d;e;f;g") << 5 << 5
                                                       << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                                      QStringLiteral("c"), QStringLiteral("d"),
                                                                      QStringLiteral("e")}
                                                       << QStringLiteral("a;b;c;d;e;");
    QTest::newRow("separators only") << QStringLiteral(";;;;;") << 5 << 5 << QStringList(5, QString())
                                     << QStringLiteral(";;;;;");
    QTest::newRow("empty line") << QString() << 5 << 6 << QStringList(6, QString()) << QStringLiteral(";;;;;");
}

void TestTableRow::fromLine_splitsFieldsAndPadsColumns()
{
    QFETCH(QString, Line);
    QFETCH(int, FieldCount);
    QFETCH(int, ColumnCount);
    QFETCH(QStringList, Cells);
    QFETCH(QString, Line5);

    const TableRow Row = TableRow::FromLine(Line, FieldCount, ColumnCount);

    QCOMPARE(Row.ColumnCount(), ColumnCount);
    QCOMPARE(CellsOf(Row), Cells);
    QCOMPARE(Row.Line(5), Line5);
}

void TestTableRow::setCell_shiftsLaterCells_data()
{
    QTest::addColumn<int>("Column");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QStringList>("Cells");

    const auto Cells = [](const char *A, const char *B, const char *C, const char *D, const char *E, const char *F) {
        return QStringList{QString::fromUtf8(A), QString::fromUtf8(B), QString::fromUtf8(C),
                           QString::fromUtf8(D), QString::fromUtf8(E), QString::fromUtf8(F)};
    };
    QTest::newRow("longer first cell") << 0 << QString::fromUtf8("Whole milk Žalia")
                                       << Cells("Whole milk Žalia", "64", "3.2", "3.6", "4.8", "");
    QTest::newRow("shorter middle cell") << 2 << QStringLiteral("3")
                                         << Cells("Milk", "64", "3", "3.6", "4.8", "");
    QTest::newRow("emptied cell") << 1 << QString() << Cells("Milk", "", "3.2", "3.6", "4.8", "");
    QTest::newRow("last, computed column") << 5 << QStringLiteral("3125")
                                           << Cells("Milk", "64", "3.2", "3.6", "4.8", "3125");
    QTest::newRow("column out of range ignored") << 6 << QStringLiteral("x")
                                                 << Cells("Milk", "64", "3.2", "3.6", "4.8", "");
    QTest::newRow("negative column ignored") << -1 << QStringLiteral("x")
                                             << Cells("Milk", "64", "3.2", "3.6", "4.8", "");
}

void TestTableRow::setCell_shiftsLaterCells()
{
    QFETCH(int, Column);
    QFETCH(QString, Text);
    QFETCH(QStringList, Cells);

    TableRow Row = TableRow::FromLine(QStringLiteral("Milk;64;3.2;3.6;4.8;"), 5, 6);
    Row.SetCell(Column, Text);

    QCOMPARE(CellsOf(Row), Cells);
    QCOMPARE(Row.Line(5), Cells.mid(0, 5).join(u';') + u';');
    // A second change on top of the first still finds every cell.
    Row.SetCell(4, QStringLiteral("10.25"));
    Cells[4] = QStringLiteral("10.25");
    QCOMPARE(CellsOf(Row), Cells);
}

// A row made from a line shares its text; changing the row must not change that line.
void TestTableRow::setCell_leavesTheLineItCameFromAlone()
{
    const QString Line = QStringLiteral("Milk;64;3.2;3.6;4.8;");
    const QString Copy = Line;
    TableRow Row = TableRow::FromLine(Line, 5, 5);
    Row.SetCell(0, QStringLiteral("Kefir"));
    QCOMPARE(Line, Copy);
    QCOMPARE(Row.Cell(0), QStringLiteral("Kefir"));
}

void TestTableRow::cleanCellText_removesSeparatorsAndLineBreaks_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Clean");

    QTest::newRow("separator becomes comma") << QStringLiteral("Salt;ed") << QStringLiteral("Salt,ed");
    QTest::newRow("LF becomes blank") << QStringLiteral("a\nb") << QStringLiteral("a b");
    QTest::newRow("CR becomes blank") << QStringLiteral("a\rb") << QStringLiteral("a b");
    QTest::newRow("CRLF becomes one blank") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
    QTest::newRow("all together") << QStringLiteral("1;5\r\n;\n") << QStringLiteral("1,5 , ");
    QTest::newRow("other text unchanged") << QString::fromUtf8("Šaltibarščiai, Яблоко 1.5\t")
                                          << QString::fromUtf8("Šaltibarščiai, Яблоко 1.5\t");
}

void TestTableRow::cleanCellText_removesSeparatorsAndLineBreaks()
{
    QFETCH(QString, Text);
    QFETCH(QString, Clean);

    QCOMPARE(CleanCellText(Text), Clean);
}

QTEST_GUILESS_MAIN(TestTableRow)
#include "test_table_row.moc"
