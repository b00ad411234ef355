// The three product tables the build ships, read through the program's own loader: the same foods
// in every language, well-formed rows, and the values of the source file.

#include "i18n/texts.h"
#include "model/number_text.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace Fodrina;

class TestShippedTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void table_data();
    void table();
    void sameFoodsInEveryLanguage();

private:
    // Values "kcal;protein;fat;carbohydrate" of every food, by its name in each language.
    QHash<QString, QString> SourceValues[3];
    qsizetype SourceCount = 0;
};

void TestShippedTables::initTestCase()
{
    const QStringList Lines = ReadTextLines(QStringLiteral(FOODS_CSV));
    QVERIFY(Lines.size() > 1);
    for (qsizetype i = 1; i < Lines.size(); ++i) {
        const QStringList Fields = Lines[i].split(u';');
        QCOMPARE(Fields.size(), 8);
        for (int Language = 0; Language < 3; ++Language)
            SourceValues[Language].insert(Fields[1 + Language], Fields.mid(4).join(u';'));
    }
    SourceCount = Lines.size() - 1;
}

void TestShippedTables::table_data()
{
    QTest::addColumn<QString>("FileName");
    QTest::addColumn<int>("Language");
    QTest::newRow("English") << QStringLiteral(FODRINA_RESOURCES "/Fodrina_en.txt") << 1;
    QTest::newRow("Russian") << QStringLiteral(FODRINA_RESOURCES "/Fodrina_ru.txt") << 2;
    QTest::newRow("Lithuanian") << QStringLiteral(FODRINA_RESOURCES "/Fodrina_lt.txt") << 3;
}

void TestShippedTables::table()
{
    QFETCH(QString, FileName);
    QFETCH(int, Language);
    const std::vector<TableRow> Rows = ReadProductTable(FileName, CollationLocale(Language));
    QCOMPARE(qsizetype(Rows.size()), SourceCount);
    QSet<QString> Names;
    for (const TableRow &Row : Rows) {
        const QString Name = Row.Cell(0);
        QVERIFY2(!Name.isEmpty() && !Name.contains(u';'), qPrintable(Name));
        QVERIFY2(!Names.contains(Name.toLower()), qPrintable(QStringLiteral("duplicate name ") + Name));
        Names.insert(Name.toLower());
        // Every row has its five fields, and the energy is a whole number.
        QVERIFY2(Row.Line(ProductFieldCount).count(u';') == ProductFieldCount, qPrintable(Name));
        QVERIFY2(TextToInt(Row.Cell(1), -1) >= 0, qPrintable(Row.Line(ProductFieldCount)));
        const QString Values = QStringList{Row.Cell(1), Row.Cell(2), Row.Cell(3), Row.Cell(4)}.join(u';');
        QCOMPARE(Values, SourceValues[Language - 1].value(Name));
    }
    // The file is already in the order the program sorts it in.
    QStringList Lines;
    for (const TableRow &Row : Rows)
        Lines.append(Row.Line(ProductFieldCount));
    QCOMPARE(LinesToBytes(Lines), ReadFileBytes(FileName));
}

void TestShippedTables::sameFoodsInEveryLanguage()
{
    QCOMPARE(SourceValues[0].size(), SourceCount);
    QCOMPARE(SourceValues[1].size(), SourceCount);
    QCOMPARE(SourceValues[2].size(), SourceCount);
}

QTEST_GUILESS_MAIN(TestShippedTables)
#include "test_shipped_tables.moc"
