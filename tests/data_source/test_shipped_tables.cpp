// SPDX-License-Identifier: GPL-3.0-or-later
// The three product tables the build ships: read through the program's own loader, the same foods
// in every language, well-formed rows and the values of the source file; read line by line, the
// household measures of the source file in their two fields after the five.

#include "i18n/texts.h"
#include "model/number_text.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Fodrina;

namespace {

// Columns of data/foods.csv.
constexpr int SourceFieldCount = 14;
constexpr int FirstSourceName = 1;   // english, russian, lithuanian
constexpr int SourceKcal = 4;        // kcal, protein, fat, carbohydrate follow
constexpr int SourceGrams = 8;       // measure_grams, as USDA writes it ("50.00")
constexpr int FirstMeasureName = 11; // measure_english, measure_russian, measure_lithuanian

// The grams as the tables carry them: USDA's figure without zeros after its last significant digit.
QString TableGrams(QString Grams)
{
    if (Grams.contains(u'.')) {
        while (Grams.endsWith(u'0'))
            Grams.chop(1);
        if (Grams.endsWith(u'.'))
            Grams.chop(1);
    }
    return Grams;
}

} // namespace

class TestShippedTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void table_data();
    void table();
    void measures_data();
    void measures();
    void sameFoodsInEveryLanguage();

private:
    // Values "kcal;protein;fat;carbohydrate" of every food, by its name in each language.
    QHash<QString, QString> SourceValues[3];
    // "measure;grams" of every food that has a household measure, by its name in each language.
    QHash<QString, QString> SourceMeasures[3];
    qsizetype SourceCount = 0;
};

void TestShippedTables::initTestCase()
{
    const QStringList Lines = ReadTextLines(QStringLiteral(FOODS_CSV));
    QVERIFY(Lines.size() > 1);
    for (qsizetype i = 1; i < Lines.size(); ++i) {
        const QStringList Fields = Lines[i].split(u';');
        QCOMPARE(Fields.size(), SourceFieldCount);
        for (int Language = 0; Language < 3; ++Language) {
            const QString &Name = Fields[FirstSourceName + Language];
            SourceValues[Language].insert(Name, Fields.mid(SourceKcal, 4).join(u';'));
            if (!Fields[SourceGrams].isEmpty())
                SourceMeasures[Language].insert(Name, Fields[FirstMeasureName + Language] + u';' +
                                                          TableGrams(Fields[SourceGrams]));
        }
    }
    SourceCount = Lines.size() - 1;
    QVERIFY(!SourceMeasures[0].isEmpty());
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
    // The file is already in the order the program sorts it in, whole lines compared, and written
    // as the program writes it.
    const QStringList Lines = ReadTextLines(FileName);
    QStringList Sorted = Lines;
    SortTableLines(Sorted, CollationLocale(Language));
    QCOMPARE(Lines, Sorted);
    QCOMPARE(LinesToBytes(Lines), ReadFileBytes(FileName));
}

void TestShippedTables::measures_data()
{
    table_data();
}

void TestShippedTables::measures()
{
    QFETCH(QString, FileName);
    QFETCH(int, Language);
    static const QRegularExpression GramsPattern(QStringLiteral("^[1-9]\\d*(\\.\\d*[1-9])?$|^0\\.\\d*[1-9]$"));
    const QHash<QString, QString> &Expected = SourceMeasures[Language - 1];
    qsizetype WithMeasure = 0;
    // Read straight from the file: a line with a measure has seven ";"-ended fields, one without
    // exactly the five it always had.
    for (const QString &Line : ReadTextLines(FileName)) {
        const QStringList Fields = Line.split(u';');
        QVERIFY2(Fields.size() == ProductFieldCount + 1 || Fields.size() == ProductFieldCount + 3, qPrintable(Line));
        QVERIFY2(Fields.constLast().isEmpty(), qPrintable(Line));
        const QString &Name = Fields[0];
        if (Fields.size() == ProductFieldCount + 1) {
            QVERIFY2(!Expected.contains(Name), qPrintable(QStringLiteral("measure missing: ") + Line));
            continue;
        }
        ++WithMeasure;
        const QString &Measure = Fields[ProductFieldCount];
        const QString &Grams = Fields[ProductFieldCount + 1];
        QVERIFY2(!Measure.isEmpty() && Measure == Measure.simplified(), qPrintable(Line));
        QVERIFY2(GramsPattern.match(Grams).hasMatch(), qPrintable(Line));
        QCOMPARE(Measure + u';' + Grams, Expected.value(Name));
    }
    QCOMPARE(WithMeasure, Expected.size());
}

void TestShippedTables::sameFoodsInEveryLanguage()
{
    QCOMPARE(SourceValues[0].size(), SourceCount);
    QCOMPARE(SourceValues[1].size(), SourceCount);
    QCOMPARE(SourceValues[2].size(), SourceCount);
}

QTEST_GUILESS_MAIN(TestShippedTables)
#include "test_shipped_tables.moc"
