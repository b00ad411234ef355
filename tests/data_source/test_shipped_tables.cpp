// SPDX-License-Identifier: GPL-3.0-or-later
// The three product tables the build ships: read through the program's own loader, the same foods and
// dishes in every language, well-formed rows and the values of the source file; read line by line, the
// household measures of the source files in their two fields after the five and the other names in the
// field after those; a few dishes' figures worked out by hand from their recipes; the food that the
// quick search makes current for everyday words people type.

#include "document/product_table.h"
#include "i18n/texts.h"
#include "model/number_text.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

// Columns of data/foods.csv.
constexpr int SourceFieldCount = 14;
constexpr int FirstSourceName = 1;   // english, russian, lithuanian
constexpr int SourceKcal = 4;        // kcal, protein, fat, carbohydrate follow
constexpr int SourceGrams = 8;       // measure_grams, as USDA writes it ("50.00")
constexpr int FirstMeasureName = 11; // measure_english, measure_russian, measure_lithuanian
// Columns of a dish line of data/recipes.csv.
constexpr int DishFieldCount = 10;
constexpr int FirstDishName = 1; // english, russian, lithuanian
constexpr int ServingGrams = 5;  // then serving_english, serving_russian, serving_lithuanian
// The other names' field of a table line: after the five and the measure's two.
constexpr int OtherNamesField = 7;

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
    void dishFigures_data();
    void dishFigures();
    void everydayWords_data();
    void everydayWords();
    void otherNutrients_data();
    void otherNutrients();

private:
    // Values "kcal;protein;fat;carbohydrate" of every food, by its name in each language.
    QHash<QString, QString> SourceValues[3];
    // "measure;grams" of every food and dish that has a household measure, by its name in each language.
    QHash<QString, QString> SourceMeasures[3];
    // The other names of a food or dish, joined by ", ", by its name in each language.
    QHash<QString, QString> SourceOtherNames[3];
    QSet<QString> DishNames[3];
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

    QHash<QString, QStringList> NamesOfKey; // NDB number or dish key -> the three names
    for (qsizetype i = 1; i < Lines.size(); ++i) {
        const QStringList Fields = Lines[i].split(u';');
        NamesOfKey.insert(Fields[0], Fields.mid(FirstSourceName, 3));
    }
    const QStringList Recipes = ReadTextLines(QStringLiteral(RECIPES_CSV));
    for (qsizetype i = 1; i < Recipes.size(); ++i) {
        const QStringList Fields = Recipes[i].split(u';');
        if (Fields[0].isEmpty() || Fields[0].startsWith(u'#'))
            continue; // an ingredient or a note
        QCOMPARE(Fields.size(), DishFieldCount);
        NamesOfKey.insert(Fields[0], Fields.mid(FirstDishName, 3));
        for (int Language = 0; Language < 3; ++Language) {
            const QString &Name = Fields[FirstDishName + Language];
            DishNames[Language].insert(Name);
            SourceMeasures[Language].insert(Name, Fields[ServingGrams + 1 + Language] + u';' + Fields[ServingGrams]);
        }
    }
    QVERIFY(!DishNames[0].isEmpty());
    const QStringList Others = ReadTextLines(QStringLiteral(OTHER_NAMES_CSV));
    for (qsizetype i = 1; i < Others.size(); ++i) {
        const QStringList Fields = Others[i].split(u';');
        QCOMPARE(Fields.size(), 4);
        QVERIFY2(NamesOfKey.contains(Fields[0]), qPrintable(Others[i]));
        for (int Language = 0; Language < 3; ++Language) {
            QStringList Names = Fields[1 + Language].split(u',', Qt::SkipEmptyParts);
            for (QString &Name : Names)
                Name = Name.trimmed();
            if (!Names.isEmpty())
                SourceOtherNames[Language].insert(NamesOfKey[Fields[0]][Language], Names.join(QStringLiteral(", ")));
        }
    }
    QVERIFY(!SourceOtherNames[1].isEmpty());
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
    QCOMPARE(qsizetype(Rows.size()), SourceCount + DishNames[Language - 1].size());
    QSet<QString> Names;
    for (const TableRow &Row : Rows) {
        const QString Name = Row.Cell(0);
        QVERIFY2(!Name.isEmpty() && !Name.contains(u';'), qPrintable(Name));
        QVERIFY2(!Names.contains(Name.toLower()), qPrintable(QStringLiteral("duplicate name ") + Name));
        Names.insert(Name.toLower());
        // Every row has its five fields, and the energy is a whole number.
        QVERIFY2(Row.Line(ProductFieldCount).count(u';') == ProductFieldCount, qPrintable(Name));
        QVERIFY2(TextToInt(Row.Cell(1), -1) >= 0, qPrintable(Row.Line(ProductFieldCount)));
        if (DishNames[Language - 1].contains(Name))
            continue; // worked out from its recipe: dishFigures
        const QString Values = QStringList{Row.Cell(1), Row.Cell(2), Row.Cell(3), Row.Cell(4)}.join(u';');
        QCOMPARE(Values, SourceValues[Language - 1].value(Name));
    }
    for (const QString &Dish : DishNames[Language - 1])
        QVERIFY2(Names.contains(Dish.toLower()), qPrintable(QStringLiteral("dish missing: ") + Dish));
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
    const QHash<QString, QString> &ExpectedOthers = SourceOtherNames[Language - 1];
    qsizetype WithMeasure = 0;
    qsizetype WithOthers = 0;
    // Read straight from the file: a line with a measure has seven ";"-ended fields, one with other
    // names eight (the measure's two empty without a measure), one with the other nutrients nine (the
    // three before them empty where there are none), one with none of them exactly the five it
    // always had.
    for (const QString &Line : ReadTextLines(FileName)) {
        const QStringList Fields = Line.split(u';');
        QVERIFY2(Fields.size() == ProductFieldCount + 1 || Fields.size() == ProductFieldCount + 3 ||
                     Fields.size() == ProductFieldCount + 4 || Fields.size() == ProductFieldCount + 5,
                 qPrintable(Line));
        QVERIFY2(Fields.constLast().isEmpty(), qPrintable(Line));
        if (Fields.size() == ProductFieldCount + 5)
            QVERIFY2(!Fields[OtherNamesField + 1].isEmpty(), qPrintable(Line));
        const QString &Name = Fields[0];
        if (Fields.size() >= ProductFieldCount + 4 && !Fields[OtherNamesField].isEmpty()) {
            ++WithOthers;
            QCOMPARE(Fields[OtherNamesField], ExpectedOthers.value(Name));
        } else {
            QVERIFY2(!ExpectedOthers.contains(Name), qPrintable(QStringLiteral("other names missing: ") + Line));
        }
        if (Fields.size() == ProductFieldCount + 1 || Fields[ProductFieldCount + 1].isEmpty()) {
            QVERIFY2(Fields.size() == ProductFieldCount + 1 || Fields[ProductFieldCount].isEmpty(), qPrintable(Line));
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
    QCOMPARE(WithOthers, ExpectedOthers.size());
}

void TestShippedTables::sameFoodsInEveryLanguage()
{
    QCOMPARE(SourceValues[0].size(), SourceCount);
    QCOMPARE(SourceValues[1].size(), SourceCount);
    QCOMPARE(SourceValues[2].size(), SourceCount);
}

void TestShippedTables::dishFigures_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Values");
    // Worked out by hand from data/recipes.csv and the per-100 g figures of data/foods.csv: the sum
    // of each ingredient's grams x figure / 100, divided by the finished weight, x 100.
    // Milk 3.25% 909 g + half-and-half 91 g = 1000 g: 545.4 + 118.3 kcal; fat 29.5425 + 10.465 g.
    QTest::newRow("ryazhenka, two foods") << u"Ryazhenka, 4% (baked fermented milk)"_s << u"66;3.2;4;4.5"_s;
    // Nothing but milk: the figures of milk 3.25%.
    QTest::newRow("soured milk, one food") << u"Soured milk (rūgpienis)"_s << u"60;3.22;3.25;4.52"_s;
    // Water 920 g, sugar 60 g (232.2 kcal, 59.988 g carbohydrate), pumpernickel 20 g (50 kcal, 1.74 g
    // protein, 0.62 g fat, 9.5 g carbohydrate) = 1000 g.
    QTest::newRow("kvass, water weighs nothing") << u"Kvass (bread drink)"_s << u"28;0.17;0.06;6.95"_s;
    // Cottage cheese 500 g, flour 80 g, egg 50 g, sugar 40 g, oil 30 g, salt 2 g fried to 620 g:
    // 1272.7 kcal, protein 70.154 g, fat 57.254 g, carbohydrate 118.325 g.
    QTest::newRow("syrniki, fried down to 620 g") << u"Syrniki (curd fritters)"_s << u"205;11.32;9.23;19.08"_s;
    // Kvass enters by its table figures (28 kcal; 0.17, 0.06, 6.95 g per 100 g): 1000 g of it and
    // twelve foods, 1975 g in all: 1342 kcal, protein 68.4095 g, fat 60.6975 g, carbohydrate 133.8175 g.
    QTest::newRow("okroshka, a dish in a dish") << u"Okroshka (cold kvass soup)"_s << u"68;3.46;3.07;6.78"_s;
}

void TestShippedTables::dishFigures()
{
    QFETCH(QString, Name);
    QFETCH(QString, Values);
    const std::vector<TableRow> Rows =
        ReadProductTable(QStringLiteral(FODRINA_RESOURCES "/Fodrina_en.txt"), CollationLocale(1));
    const auto Dish = std::find_if(Rows.begin(), Rows.end(), [&](const TableRow &Row) { return Row.Cell(0) == Name; });
    QVERIFY2(Dish != Rows.end(), qPrintable(Name));
    QCOMPARE(QStringList({Dish->Cell(1), Dish->Cell(2), Dish->Cell(3), Dish->Cell(4)}).join(u';'), Values);
}

void TestShippedTables::everydayWords_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Meant");
    // The form in each country's kitchen or fridge, given by an other name where the ranking alone
    // picks another; and words that a stem leads astray ("egg" begins "eggplant", "варёный" begins
    // "вареники", "mėlynės" begins "mėlynuoju" of blue cheese).
    QTest::newRow("en milk, the common fat") << 1 << u"milk"_s << u"Milk, 2%"_s;
    QTest::newRow("en salmon, not smoked") << 1 << u"salmon"_s << u"Salmon, Atlantic, farmed, raw"_s;
    QTest::newRow("en chicken breast, skinless") << 1 << u"chicken breast"_s << u"Chicken breast, skinless, raw"_s;
    QTest::newRow("en boiled egg, not eggplant") << 1 << u"boiled eggs"_s << u"Egg, hard-boiled"_s;
    QTest::newRow("en parsley, fresh") << 1 << u"parsley"_s << u"Parsley, fresh"_s;
    QTest::newRow("ru milk, 3.2%") << 2 << u"молоко"_s << u"Молоко, 3,25%"_s;
    QTest::newRow("ru tvorog, not fat-free") << 2 << u"творог"_s << u"Творог, зернёный, 4%"_s;
    QTest::newRow("ru butter, unsalted") << 2 << u"масло"_s << u"Масло, сливочное, несолёное"_s;
    QTest::newRow("ru boiled potatoes, not vareniki")
        << 2 << u"картофель варёный"_s << u"Картофель, варёный без кожуры"_s;
    QTest::newRow("ru pie, apple") << 2 << u"пирог"_s << u"Пирог, яблочный"_s;
    QTest::newRow("ru bilberries, nearest record") << 2 << u"черника"_s << u"Голубика"_s;
    QTest::newRow("lt bread, dark rye") << 3 << u"duona"_s << u"Duona, pumpernikelis (tamsi ruginė)"_s;
    QTest::newRow("lt ham, sliced") << 3 << u"kumpis"_s << u"Kumpis, pjaustytas, 9 % riebalų"_s;
    QTest::newRow("lt boiled potatoes, not virtiniai") << 3 << u"virtos bulvės"_s << u"Bulvės, virtos be lupenų"_s;
    QTest::newRow("lt bilberries, not blue cheese") << 3 << u"mėlynės"_s << u"Šilauogės"_s;
    QTest::newRow("lt pepper, the spice") << 3 << u"pipirai"_s << u"Pipirai, juodieji malti"_s;
}

void TestShippedTables::everydayWords()
{
    QFETCH(int, Language);
    QFETCH(QString, Typed);
    QFETCH(QString, Meant);
    static const char *const Files[] = {FODRINA_RESOURCES "/Fodrina_en.txt", FODRINA_RESOURCES "/Fodrina_ru.txt",
                                        FODRINA_RESOURCES "/Fodrina_lt.txt"};
    ProductTable Table;
    Table.SetFile(QString::fromUtf8(Files[Language - 1]), CollationLocale(Language), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    const SearchResult Found = Table.Find(Typed);
    QVERIFY2(Found.Row > 0, qPrintable(Typed));
    QCOMPARE(Table.RowAt(Found.Row).Cell(0), Meant);
}

void TestShippedTables::otherNutrients_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Known"); // pairs the English table must carry (SR21's per 100 g)
    QTest::addColumn<QStringList>("Unknown");
    QTest::newRow("apple") << u"Apples, with skin"_s
                           << u"Fiber_TD=2.4 Sugar_Tot=10.39 Calcium=6 Potassium=107 Vit_C=4.6 Vit_K=2.2"_s
                           << QStringList();
    QTest::newRow("milk") << u"Milk, 3.25%"_s << u"FA_Sat=1.865 Cholestrl=10 Calcium=113 Vit_B12=0.44 Vit_A_RAE=28"_s
                          << QStringList();
    QTest::newRow("egg") << u"Egg, raw"_s << u"Cholestrl=423 Selenium=31.7 Choline_Tot=251.1 Vit_B12=1.29"_s
                         << QStringList();
    QTest::newRow("spinach") << u"Spinach, raw"_s << u"Iron=2.71 Folate_DFE=194 Vit_A_RAE=469 Vit_K=482.9"_s
                             << QStringList();
    QTest::newRow("olive oil") << u"Oil, olive"_s << u"FA_Mono=72.961 Vit_E=14.35 Vit_K=60.2 Fiber_TD=0"_s
                               << QStringList();
    // SR21 leaves these empty: unknown, not 0.
    QTest::newRow("salmon, some unknown") << u"Salmon, Atlantic, wild, raw"_s << u"Niacin=7.86 Vit_B12=3.18"_s
                                          << QStringList{u"Sugar_Tot"_s, u"Choline_Tot"_s, u"Vit_E"_s, u"Vit_K"_s};
    // A dish of milk alone has milk's amounts; one with an ingredient of unknown sugars has none.
    QTest::newRow("soured milk, milk alone")
        << u"Soured milk (rūgpienis)"_s << u"Calcium=113 Vit_B12=0.44"_s << QStringList();
    QTest::newRow("okroshka, an ingredient without sugars")
        << u"Okroshka (cold kvass soup)"_s << u"Calcium=21.8"_s << QStringList{u"Sugar_Tot"_s};
}

void TestShippedTables::otherNutrients()
{
    QFETCH(QString, Name);
    QFETCH(QString, Known);
    QFETCH(QStringList, Unknown);
    const std::vector<TableRow> Rows =
        ReadProductTable(QStringLiteral(FODRINA_RESOURCES "/Fodrina_en.txt"), CollationLocale(1));
    const auto Food = std::find_if(Rows.begin(), Rows.end(), [&](const TableRow &Row) { return Row.Cell(0) == Name; });
    QVERIFY2(Food != Rows.end(), qPrintable(Name));
    const NutrientValues Expected = NutrientValues::FromFieldText(Known);
    for (int I = 0; I < NutrientCount; ++I) {
        const auto Which = static_cast<Nutrient>(I);
        if (Expected.IsKnown(Which))
            QCOMPARE(Food->Nutrients().Value(Which), Expected.Value(Which));
    }
    for (const QString &Key : Unknown)
        QVERIFY2(!Food->Nutrients().IsKnown(*NutrientOfKey(Key)), qPrintable(Key));
}

QTEST_GUILESS_MAIN(TestShippedTables)
#include "test_shipped_tables.moc"
