// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/table_row.h"

#include "storage_test_helpers.h"

#include <QTest>

using namespace Fodrina;
using namespace StorageTest;

// Qt Test runs each private slot as a test function. A slot ending in _data fills the table of
// rows that the slot of the same name reads with QFETCH, so each pair must agree on column names
// and types.
class TestTableRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructors_fillMissingCellsWithEmptyOnes();
    void fromLine_splitsFieldsAndPadsColumns_data();
    void fromLine_splitsFieldsAndPadsColumns();
    void lineWithRequiredCount_dropsOnlyTrailingEmptyOptionalFields_data();
    void lineWithRequiredCount_dropsOnlyTrailingEmptyOptionalFields();
    void setCell_shiftsLaterCells_data();
    void setCell_shiftsLaterCells();
    void setCell_leavesTheLineItCameFromAlone();
    void setCell_keepsEveryCellAcrossLongAndShortRows_data();
    void setCell_keepsEveryCellAcrossLongAndShortRows();
    void copy_isLeftAloneWhenTheOtherChanges();
    void nutrients_stayWithTheRowThroughCellChanges();
    void cleanCellText_removesSeparatorsAndLineBreaks_data();
    void cleanCellText_removesSeparatorsAndLineBreaks();
};

// TableRow(N) and TableRow(cells, N) both give exactly N cells. A short list is padded with null
// strings and a long one is cut, so Long keeps a and b and drops c.
void TestTableRow::constructors_fillMissingCellsWithEmptyOnes()
{
    QCOMPARE(CellsOf(TableRow(3)), QStringList(3, QString()));
    // Line(3) writes each of the three empty cells followed by its separator, which gives three
    // semicolons and nothing else.
    QCOMPARE(TableRow(3).Line(3), QStringLiteral(";;;"));
    const TableRow Short({QStringLiteral("a"), QStringLiteral("b")}, 4);
    QCOMPARE(CellsOf(Short), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QString()}));
    const TableRow Long({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2);
    QCOMPARE(CellsOf(Long), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(Long.Line(5), QStringLiteral("a;b;")); // no more cells than the row has
    QCOMPARE(Long.Cell(2), QString());              // outside the row: empty
    // A negative index reads as empty in the same way as an index past the end, so callers get no
    // failure for either.
    QCOMPARE(Long.Cell(-1), QString());
}

// FieldCount is how many fields FromLine takes from the line, and ColumnCount is how many cells
// the row gets. Columns past FieldCount stay empty even when the line has more text, as the rows
// with f and g show.
void TestTableRow::fromLine_splitsFieldsAndPadsColumns_data()
{
    QTest::addColumn<QString>("Line");
    QTest::addColumn<int>("FieldCount");
    QTest::addColumn<int>("ColumnCount");
    QTest::addColumn<QStringList>("Cells");
    QTest::addColumn<QString>("Line5"); // Line(5)

    // Five fields go into six columns. The sixth cell is a column the line never fills, and
    // Line(5) writes only the five fields, each followed by a separator.
    QTest::newRow("product line") << QStringLiteral("Milk;64;3.2;3.6;4.8;") << 5 << 6
                                  << QStringList{QStringLiteral("Milk"), QStringLiteral("64"),  QStringLiteral("3.2"),
                                                 QStringLiteral("3.6"),  QStringLiteral("4.8"), QString()}
                                  << QStringLiteral("Milk;64;3.2;3.6;4.8;");
    // A hand-edited line: the text after the last ";" is the next field.
    QTest::newRow("without final separator")
        << QStringLiteral("Milk;64;3.2;3.6;4.8") << 5 << 6
        << QStringList{QStringLiteral("Milk"), QStringLiteral("64"),  QStringLiteral("3.2"),
                       QStringLiteral("3.6"),  QStringLiteral("4.8"), QString()}
        << QStringLiteral("Milk;64;3.2;3.6;4.8;");
    // A line with no separator is a single field. The other four fields and the extra column are
    // padded, and Line(5) puts back the four missing separators.
    QTest::newRow("name alone") << QStringLiteral("Cherry") << 5 << 6
                                << QStringList{QStringLiteral("Cherry"), {}, {}, {}, {}, {}}
                                << QStringLiteral("Cherry;;;;;");
    QTest::newRow("kcal without separator")
        << QStringLiteral("Bread;250") << 5 << 6
        << QStringList{QStringLiteral("Bread"), QStringLiteral("250"), {}, {}, {}, {}}
        << QStringLiteral("Bread;250;;;;");
    // A lone blank after the separator is kept as text, not trimmed, so the second cell is one
    // space and is written back as such.
    QTest::newRow("blank after the last separator is a field")
        << QStringLiteral("Tea; ") << 5 << 5 << QStringList{QStringLiteral("Tea"), QStringLiteral(" "), {}, {}, {}}
        << QStringLiteral("Tea; ;;;;");
    // With FieldCount 5, f and g never reach a cell, and Line(5) ends with the separator after e.
    QTest::newRow("text after the last field dropped")
        << QStringLiteral("a;b;c;d;e;f;g") << 5 << 5
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                       QStringLiteral("e")}
        << QStringLiteral("a;b;c;d;e;");
    QTest::newRow("unended text after the last field dropped")
        << QStringLiteral("a;b;c;d;e;f") << 5 << 6
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                       QStringLiteral("d"), QStringLiteral("e"), QString()}
        << QStringLiteral("a;b;c;d;e;");
    // Seven fields go into nine columns, so the last two cells stay empty. Line(5) writes only the
    // first five fields even though the measure fields hold text, because the count passed to Line
    // sets where writing stops.
    QTest::newRow("product with household measure")
        << QStringLiteral("Egg, whole, boiled;155;12.58;10.61;1.12;1 large;50;") << 7 << 9
        << QStringList{QStringLiteral("Egg, whole, boiled"),
                       QStringLiteral("155"),
                       QStringLiteral("12.58"),
                       QStringLiteral("10.61"),
                       QStringLiteral("1.12"),
                       QStringLiteral("1 large"),
                       QStringLiteral("50"),
                       {},
                       {}}
        << QStringLiteral("Egg, whole, boiled;155;12.58;10.61;1.12;");
    QTest::newRow("measure grams without separator, more ignored")
        << QStringLiteral("Egg;155;12.58;10.61;1.12;1 large;50") << 7 << 7
        << QStringList{QStringLiteral("Egg"),   QStringLiteral("155"),  QStringLiteral("12.58"),
                       QStringLiteral("10.61"), QStringLiteral("1.12"), QStringLiteral("1 large"),
                       QStringLiteral("50")}
        << QStringLiteral("Egg;155;12.58;10.61;1.12;");
    // The ninth field, later, is past FieldCount 8 and is dropped. Line(5) still stops after the
    // fifth cell.
    QTest::newRow("meal line with grams of nutrients, text beyond ignored")
        << QStringLiteral("Milk;150 g;64;150;96;4.8;5.4;7.2;later;") << 8 << 8
        << QStringList{QStringLiteral("Milk"), QStringLiteral("150 g"), QStringLiteral("64"),  QStringLiteral("150"),
                       QStringLiteral("96"),   QStringLiteral("4.8"),   QStringLiteral("5.4"), QStringLiteral("7.2")}
        << QStringLiteral("Milk;150 g;64;150;96;");
    // Five empty fields stay five null cells, and Line(5) writes them back as the same five
    // separators.
    QTest::newRow("separators only") << QStringLiteral(";;;;;") << 5 << 5 << QStringList(5, QString())
                                     << QStringLiteral(";;;;;");
    // A null line gives six empty cells, the same as a line of separators only.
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

void TestTableRow::lineWithRequiredCount_dropsOnlyTrailingEmptyOptionalFields_data()
{
    QTest::addColumn<QString>("Read");    // a line as stored
    QTest::addColumn<int>("FieldCount");  // fields read and written
    QTest::addColumn<QString>("Written"); // Line(FieldCount, 5)

    // A line that carries only the five fields is written back byte for byte.
    QTest::newRow("five fields read as seven")
        << QStringLiteral("Milk;64;3.2;3.6;4.8;") << 7 << QStringLiteral("Milk;64;3.2;3.6;4.8;");
    // Seven fields are asked for and all are empty. The first five are still written, and the two
    // trailing optional ones are dropped because they are empty.
    QTest::newRow("five empty fields") << QStringLiteral(";;;;;") << 7 << QStringLiteral(";;;;;");
    // A null line read as eight fields still writes the five required separators.
    QTest::newRow("empty line") << QString() << 8 << QStringLiteral(";;;;;");
    QTest::newRow("five fields read as eight")
        << QStringLiteral("Apple;150 g;52;150;78;") << 8 << QStringLiteral("Apple;150 g;52;150;78;");
    QTest::newRow("seven fields") << QStringLiteral("Egg;155;12.58;10.61;1.12;1 large;50;") << 7
                                  << QStringLiteral("Egg;155;12.58;10.61;1.12;1 large;50;");
    // The missing final separator is added on writing, so a hand-edited line comes back with the
    // usual ending.
    QTest::newRow("hand-edited seven fields") << QStringLiteral("Egg;155;12.58;10.61;1.12;1 large;50") << 7
                                              << QStringLiteral("Egg;155;12.58;10.61;1.12;1 large;50;");
    // The empty measure name is kept because a later field, the grams, holds text. Only empty
    // fields at the end are dropped.
    QTest::newRow("empty measure name, grams kept")
        << QStringLiteral("Egg;155;12.58;10.61;1.12;;50;") << 7 << QStringLiteral("Egg;155;12.58;10.61;1.12;;50;");
    // Here the grams field is the trailing empty one, so it is dropped and the line ends with the
    // single separator after the measure name.
    QTest::newRow("measure name without grams") << QStringLiteral("Egg;155;12.58;10.61;1.12;1 large;;") << 7
                                                << QStringLiteral("Egg;155;12.58;10.61;1.12;1 large;");
    QTest::newRow("eight meal fields") << QStringLiteral("Milk;150 g;64;150;96;4.8;5.4;7.2;") << 8
                                       << QStringLiteral("Milk;150 g;64;150;96;4.8;5.4;7.2;");
    // An empty field between filled ones stays as two adjacent separators.
    QTest::newRow("meal fields, fat empty")
        << QStringLiteral("Milk;150 g;64;150;96;4.8;;7.2;") << 8 << QStringLiteral("Milk;150 g;64;150;96;4.8;;7.2;");
}

void TestTableRow::lineWithRequiredCount_dropsOnlyTrailingEmptyOptionalFields()
{
    QFETCH(QString, Read);
    QFETCH(int, FieldCount);
    QFETCH(QString, Written);

    // Computed columns after the stored fields are never written.
    TableRow Row = TableRow::FromLine(Read, FieldCount, FieldCount + 2);
    // The first computed column, at index FieldCount, gets text. This shows that Line(FieldCount,
    // 5) stops at FieldCount even when a later cell is not empty.
    Row.SetCell(FieldCount, QStringLiteral("3125"));
    QCOMPARE(Row.Line(FieldCount, 5), Written);
    // What is written reads back as the same cells.
    const TableRow Again = TableRow::FromLine(Written, FieldCount, FieldCount + 2);
    // Only the first FieldCount cells are compared, because the computed column was never written.
    for (int Column = 0; Column < FieldCount; ++Column)
        QCOMPARE(Again.Cell(Column), Row.Cell(Column));
    // A count beyond the row or below the required one is clamped, not overrun.
    QCOMPARE(Row.Line(TableRow::MaxColumns + 5, 2).count(u';'), FieldCount + 1);
    // A required count of 5 that is above the count asked for, 3, adds no fields: the result
    // equals the plain three-field Line(3).
    QCOMPARE(Row.Line(3, 5), Row.Line(3));
}

// Every row starts from the same five-field line in six columns. Cells is the whole row expected
// after SetCell(Column, Text).
void TestTableRow::setCell_shiftsLaterCells_data()
{
    QTest::addColumn<int>("Column");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QStringList>("Cells");

    // The rows are built from UTF-8 literals so that they can hold non-ASCII letters.
    const auto Cells = [](const char *A, const char *B, const char *C, const char *D, const char *E, const char *F) {
        return QStringList{QString::fromUtf8(A), QString::fromUtf8(B), QString::fromUtf8(C),
                           QString::fromUtf8(D), QString::fromUtf8(E), QString::fromUtf8(F)};
    };
    // A longer first cell with non-ASCII letters moves the start of every later cell. The later
    // cells must still read the same.
    QTest::newRow("longer first cell") << 0 << QString::fromUtf8("Whole milk Žalia")
                                       << Cells("Whole milk Žalia", "64", "3.2", "3.6", "4.8", "");
    QTest::newRow("shorter middle cell") << 2 << QStringLiteral("3") << Cells("Milk", "64", "3", "3.6", "4.8", "");
    QTest::newRow("emptied cell") << 1 << QString() << Cells("Milk", "", "3.2", "3.6", "4.8", "");
    // Column 5 is past the five stored fields but inside the six columns, so SetCell fills it.
    QTest::newRow("last, computed column")
        << 5 << QStringLiteral("3125") << Cells("Milk", "64", "3.2", "3.6", "4.8", "3125");
    // Column 6 equals the column count, so it is out of range, and the row stays as it was read.
    QTest::newRow("column out of range ignored")
        << 6 << QStringLiteral("x") << Cells("Milk", "64", "3.2", "3.6", "4.8", "");
    QTest::newRow("negative column ignored")
        << -1 << QStringLiteral("x") << Cells("Milk", "64", "3.2", "3.6", "4.8", "");
}

void TestTableRow::setCell_shiftsLaterCells()
{
    QFETCH(int, Column);
    QFETCH(QString, Text);
    QFETCH(QStringList, Cells);

    TableRow Row = TableRow::FromLine(QStringLiteral("Milk;64;3.2;3.6;4.8;"), 5, 6);
    Row.SetCell(Column, Text);

    QCOMPARE(CellsOf(Row), Cells);
    // Line(5) is the first five expected cells joined by separators plus a final one. A change to
    // the computed column 5 therefore never shows here.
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

// A row keeps its cell ends in 16 bits up to 65,535 characters and in 32 beyond: a cell pasted
// longer than that, or shortened again, must leave every other cell where it was.
void TestTableRow::setCell_keepsEveryCellAcrossLongAndShortRows_data()
{
    QTest::addColumn<int>("Before"); // length of the name cell in the line read
    QTest::addColumn<int>("After");  // and after SetCell

    QTest::newRow("short to long") << 4 << 70000;
    QTest::newRow("long to short") << 70000 << 4;
    QTest::newRow("long to longer") << 70000 << 140000;
    // The rest of the line, including the separator for the sixth column, is 17 characters. An
    // After of 65,518 therefore brings the text to exactly 65,535, and the next row's 65,519
    // brings it to 65,536.
    QTest::newRow("to the last narrow length") << 4 << 65535 - int(QStringLiteral(";64;3.2;3.6;4.8;;").size());
    QTest::newRow("to one past it") << 4 << 65536 - int(QStringLiteral(";64;3.2;3.6;4.8;;").size());
}

void TestTableRow::setCell_keepsEveryCellAcrossLongAndShortRows()
{
    QFETCH(int, Before);
    QFETCH(int, After);

    // With Before at 70,000 the row already starts past the 16-bit range, so the long-to-short row
    // crosses back to the narrow one.
    TableRow Row = TableRow::FromLine(QString(Before, u'a') + QStringLiteral(";64;3.2;3.6;4.8;"), 5, 6);
    QCOMPARE(Row.Cell(0).size(), qsizetype(Before));
    QCOMPARE(Row.Cell(4), QStringLiteral("4.8"));
    Row.SetCell(0, QString(After, u'b'));
    QCOMPARE(Row.Cell(4), QStringLiteral("4.8"));
    // A second SetCell after the width change shows that the later cells were moved correctly, and
    // not just read once.
    Row.SetCell(5, QStringLiteral("3125"));
    QCOMPARE(Row.Cell(0), QString(After, u'b'));
    QCOMPARE(CellsOf(Row).mid(1), (QStringList{QStringLiteral("64"), QStringLiteral("3.2"), QStringLiteral("3.6"),
                                               QStringLiteral("4.8"), QStringLiteral("3125")}));
    QCOMPARE(Row.Line(5), QString(After, u'b') + QStringLiteral(";64;3.2;3.6;4.8;"));
    // Writing all six columns and reading them back gives an equal row. The change of width leaves
    // nothing behind that equality compares.
    QCOMPARE(TableRow::FromLine(Row.Line(6), 6, 6), Row);
}

// Copies share the row's text until one of them changes (a snapshot handed to another thread).
void TestTableRow::copy_isLeftAloneWhenTheOtherChanges()
{
    TableRow Row = TableRow::FromLine(QStringLiteral("Milk;64;3.2;3.6;4.8;"), 5, 6);
    // Nutrients are set before the copy, so the test covers them as well as the cells when the two
    // rows part.
    Row.SetNutrients(NutrientValues::FromFieldText(u"Fiber_TD=0 Calcium=113"));
    const TableRow Copy = Row;
    QCOMPARE(Copy, Row);

    Row.SetCell(0, QStringLiteral("Kefir"));
    Row.SetNutrients(NutrientValues::FromFieldText(u"Calcium=120"));
    // Row's changes must not reach Copy. Its Calcium stays 113, and its Fiber of 0 stays a known
    // zero rather than nullopt.
    QVERIFY(!(Copy == Row));
    QCOMPARE(Copy.Cell(0), QStringLiteral("Milk"));
    QVERIFY(Copy.NutrientValue(Nutrient::Calcium) == std::optional<double>(113));
    QVERIFY(Copy.NutrientValue(Nutrient::Fiber) == std::optional<double>(0));

    // Copy-assigning into a default row and then moving it into Row must carry both cells and
    // nutrients. FieldText must give back exactly the text the nutrients were read from.
    TableRow Assigned;
    Assigned = Copy;
    Row = std::move(Assigned);
    QCOMPARE(Row, Copy);
    QCOMPARE(Row.Nutrients().FieldText(), QStringLiteral("Fiber_TD=0 Calcium=113"));
}

// The nutrients live in the row's block beside the cells: a change of either keeps the other, and
// a known 0 stays apart from an unknown amount.
void TestTableRow::nutrients_stayWithTheRowThroughCellChanges()
{
    const NutrientValues Values = NutrientValues::FromFieldText(u"Fiber_TD=2.4 Sugar_Tot=0 Vit_K=0.123456 Later=7");
    TableRow Row = TableRow::FromLine(QStringLiteral("Apple;52;0.3;0.2;14;"), 5, 8);
    // A row read from a line has no nutrients, and a nutrient that was never given reads as
    // nullopt.
    QVERIFY(Row.Nutrients().IsEmpty());
    QVERIFY(Row.NutrientValue(Nutrient::Fiber) == std::nullopt);
    Row.SetNutrients(Values);
    // Column 6 lies past the five fields read but inside the eight columns.
    Row.SetCell(6, QStringLiteral("1 medium"));
    Row.SetCell(0, QStringLiteral("Apple, raw, with skin"));
    QCOMPARE(Row.Nutrients(), Values);
    QCOMPARE(Row.Nutrients().FieldText(), Values.FieldText());
    // Sugar_Tot=0 reads as a known 0, while Calcium, which is absent from the text, reads as
    // nullopt.
    QVERIFY(Row.NutrientValue(Nutrient::Sugars) == std::optional<double>(0));
    QVERIFY(Row.NutrientValue(Nutrient::Calcium) == std::nullopt);
    QCOMPARE(Row.Cell(6), QStringLiteral("1 medium"));
    QCOMPARE(Row.Line(5), QStringLiteral("Apple, raw, with skin;52;0.3;0.2;14;"));

    // With its nutrients cleared, the row equals one read from a seven-field line with the same
    // cells: cell 5 empty and cell 6 holding 1 medium.
    Row.SetNutrients({});
    QVERIFY(Row.Nutrients().IsEmpty());
    QCOMPARE(Row, TableRow::FromLine(QStringLiteral("Apple, raw, with skin;52;0.3;0.2;14;;1 medium;"), 7, 8));

    // A row without cells may still carry nutrients, and is empty again without them.
    TableRow Empty;
    Empty.SetNutrients(Values);
    QCOMPARE(Empty.Nutrients(), Values);
    QCOMPARE(Empty.ColumnCount(), 0);
    Empty.SetNutrients({});
    // The cell-less row equals a default row again, so clearing the nutrients leaves nothing that
    // equality compares.
    QCOMPARE(Empty, TableRow());
}

void TestTableRow::cleanCellText_removesSeparatorsAndLineBreaks_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Clean");

    QTest::newRow("separator becomes comma") << QStringLiteral("Salt;ed") << QStringLiteral("Salt,ed");
    QTest::newRow("LF becomes blank") << QStringLiteral("a\nb") << QStringLiteral("a b");
    QTest::newRow("CR becomes blank") << QStringLiteral("a\rb") << QStringLiteral("a b");
    QTest::newRow("CRLF becomes one blank") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
    // Traced: 1;5 becomes 1,5, the CRLF becomes one blank, the next separator becomes a comma and
    // the final LF becomes a blank, which gives "1,5 , ".
    QTest::newRow("all together") << QStringLiteral("1;5\r\n;\n") << QStringLiteral("1,5 , ");
    // Tabs, commas, dots and non-ASCII letters pass through unchanged. Only separators and line
    // breaks are replaced.
    QTest::newRow("other text unchanged")
        << QString::fromUtf8("Šaltibarščiai, Яблоко 1.5\t") << QString::fromUtf8("Šaltibarščiai, Яблоко 1.5\t");
}

void TestTableRow::cleanCellText_removesSeparatorsAndLineBreaks()
{
    QFETCH(QString, Text);
    QFETCH(QString, Clean);

    QCOMPARE(CleanCellText(Text), Clean);
}

// QTEST_GUILESS_MAIN makes a main that runs the tests without a GUI application. The moc include
// supplies the meta-object for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTableRow)
#include "test_table_row.moc"
