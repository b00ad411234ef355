// SPDX-License-Identifier: GPL-3.0-or-later
// Products from a spreadsheet: the headers matched, the rows read per 100 g or per serving, the rows
// skipped with their reasons, and the import into a product table as one step that can be taken back.
// The two files in product_import/ are written by hand after the headers they stand for.

#include "document/product_import.h"
#include "document/product_table.h"
#include "storage/csv_reader.h"

#include <QTest>

using namespace Fodrina;
using namespace Qt::StringLiterals;

// Registering ImportField and ImportBasis as meta-types is what lets the data-driven tests below
// hold them in QTest columns and read them back with QFETCH.
Q_DECLARE_METATYPE(Fodrina::ImportField)
Q_DECLARE_METATYPE(Fodrina::ImportBasis)

namespace {

QString Fixture(const char *Name)
{
    // Fixtures are found through the directory the FODRINA_IMPORT_FIXTURES macro names, so the
    // tests open them the same way whatever the working directory is.
    return QStringLiteral(FODRINA_IMPORT_FIXTURES "/") + QString::fromLatin1(Name);
}

// A product as one line: name|energy|protein|fat|carbohydrate|measure name|measure grams|nutrients.
QString LineOf(const Product &P)
{
    // Empty fields stay as empty slots between the bars, so a product's unknowns show in place:
    // "Bread|250||3.2||||" has energy and fat, and no protein, carbohydrate, measure or other
    // nutrients.
    return QStringList{P.Name,
                       P.Energy,
                       P.Nutrients[0],
                       P.Nutrients[1],
                       P.Nutrients[2],
                       P.HouseholdMeasure.Name,
                       P.HouseholdMeasure.Grams,
                       P.More.FieldText()}
        .join(u'|');
}

QStringList LinesOf(const ImportedProducts &Read)
{
    // The products are listed in the order ReadImportedProducts gives them, so a comparison checks
    // their order as well as their content.
    QStringList Lines;
    for (const Product &P : Read.Products)
        Lines.append(LineOf(P));
    return Lines;
}

QStringList SkipsOf(const ImportedProducts &Read)
{
    // The words are looked up by int(Skip.Reason), so their order here must follow the order of
    // the reasons' values; a new reason needs its word added in its place.
    static const QStringList Reasons{u"no name"_s, u"no energy"_s, u"not a number"_s, u"absurd"_s, u"no serving"_s};
    QStringList Skips;
    for (const ProductSkip &Skip : Read.Skipped)
        Skips.append(QStringLiteral("%1 %2").arg(Skip.Line).arg(Reasons[int(Skip.Reason)]));
    return Skips;
}

ImportedProducts ReadText(const QByteArray &Bytes)
{
    const CsvTable Table = CsvTableOfBytes(Bytes);
    // The first CSV row is taken as the header, and "1 serving" is the name a measure gets when a
    // serving column gives only grams (the yoghurt below becomes "1 serving|125").
    return ReadImportedProducts(Table, MatchImportColumns(Table.Rows.front()), u"1 serving"_s);
}

Product Named(const QString &Name, const QString &Energy, const Measure &M = {})
{
    // Every product gets the same macros 1, 2 and 3, so the import cases differ only in name,
    // energy and measure.
    return Product(Name, Energy, {u"1"_s, u"2"_s, u"3"_s}, M);
}

QStringList Names(const ProductTable &Table)
{
    QStringList Result;
    // Row 0 is skipped: an empty table already counts one row, so products start at row 1; each
    // comes out as "name=energy".
    for (int Row = 1; Row < Table.RowCount(); ++Row)
        Result.append(Table.Cells(ProductColumn::Name, Row) + u'=' + Table.Cells(ProductColumn::Energy, Row));
    return Result;
}

} // namespace

class TestProductImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void header_matchesItsField_data();
    void header_matchesItsField();
    void basis_followsTheHeaders_data();
    void basis_followsTheHeaders();
    void russianFileWithSemicolonsAndDecimalCommas_givesItsProducts();
    void fileWithBadRows_givesTheGoodOnesAndListsTheOthersByLine();
    void rows_readAsTheirHeadersSay_data();
    void rows_readAsTheirHeadersSay();
    void userChoice_movesTheFieldAndTakesTheHeadersUnit();
    void import_handlesNamesTheTableHas_data();
    void import_handlesNamesTheTableHas();
    void import_isOneStepThatUndoTakesBack();
    void undo_isForgottenOnceTheRowsChangeOtherwise();
};

void TestProductImport::header_matchesItsField_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<ImportField>("field");
    QTest::addColumn<double>("factor");
    // The factor defaults to 1, meaning the header's unit is already the field's own; "Sodium (g)"
    // gets 1000 to turn grams into sodium's milligrams, and "Соль, мг" gets 0.001 to turn
    // milligrams into grams of salt.
    const auto Row = [](const char *Name, const QString &Header, ImportField Field, double Factor = 1) {
        QTest::newRow(Name) << Header << Field << Factor;
    };
    Row("name", u"name"_s, ImportField::Name);
    Row("Russian name", u"Название"_s, ImportField::Name);
    Row("Lithuanian name", u"Pavadinimas"_s, ImportField::Name);
    Row("kcal_per_100g", u"kcal_per_100g"_s, ImportField::Kcal);
    Row("Energy (kcal)", u"Energy (kcal)"_s, ImportField::Kcal);
    Row("Calories", u"Calories"_s, ImportField::Kcal);
    Row("Russian kcal", u"Ккал"_s, ImportField::Kcal);
    Row("kcal per 100 g in Russian", u"ккал на 100 г"_s, ImportField::Kcal);
    Row("Energy (kJ)", u"Energy (kJ)"_s, ImportField::Kilojoules);
    Row("energy-kj_100g", u"energy-kj_100g"_s, ImportField::Kilojoules);
    Row("protein_per_100g", u"protein_per_100g"_s, ImportField::Protein);
    Row("Protein (g)", u"Protein (g)"_s, ImportField::Protein);
    Row("protein_g", u"protein_g"_s, ImportField::Protein);
    Row("Russian protein", u"Белки, г"_s, ImportField::Protein);
    Row("Lithuanian protein", u"Baltymai"_s, ImportField::Protein);
    Row("fat", u"fat"_s, ImportField::Fat);
    Row("carbohydrate", u"carbohydrate"_s, ImportField::Carbohydrate);
    Row("carbs", u"carbs"_s, ImportField::Carbohydrate);
    Row("Lithuanian carbohydrate", u"Angliavandeniai, g"_s, ImportField::Carbohydrate);
    Row("fiber", u"fiber"_s, FieldOfNutrient(Nutrient::Fiber));
    Row("sugars", u"sugars"_s, FieldOfNutrient(Nutrient::Sugars));
    Row("saturated_fat", u"saturated_fat"_s, FieldOfNutrient(Nutrient::SaturatedFat));
    Row("sodium in its milligrams", u"sodium"_s, FieldOfNutrient(Nutrient::Sodium));
    Row("sodium in grams", u"Sodium (g)"_s, FieldOfNutrient(Nutrient::Sodium), 1000);
    Row("Russian sodium in mg", u"Натрий, мг"_s, FieldOfNutrient(Nutrient::Sodium));
    Row("salt", u"salt"_s, ImportField::Salt);
    Row("Russian salt in mg", u"Соль, мг"_s, ImportField::Salt, 0.001);
    Row("serving size", u"Serving size"_s, ImportField::ServingSize);
    Row("serving_size without a unit", u"serving_size"_s, ImportField::ServingSize);
    Row("Russian serving in grams", u"Порция, г"_s, ImportField::ServingSize);
    Row("Lithuanian serving", u"Porcijos dydis"_s, ImportField::ServingSize);
    Row("a date is no product's", u"date"_s, ImportField::None);
    Row("a brand is unknown", u"brand"_s, ImportField::None);
    // A bare "calcium" carries no unit, so the matcher leaves it unassigned rather than guess how
    // its numbers are meant.
    Row("calcium without unit may be a share", u"calcium"_s, ImportField::None);
}

void TestProductImport::header_matchesItsField()
{
    QFETCH(QString, header);
    QFETCH(ImportField, field);
    QFETCH(double, factor);
    // The header under test sits in column 1 behind a dummy "x", so the check is on a column other
    // than the first.
    const ImportColumns Columns = MatchImportColumns({u"x"_s, header});
    QCOMPARE(Columns.Columns[1].Field, field);
    // A factor is compared only when a field was found; for an unmatched column it is not part of
    // what the matcher promises.
    if (field != ImportField::None)
        QCOMPARE(Columns.Columns[1].Factor, factor);
}

void TestProductImport::basis_followsTheHeaders_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<ImportBasis>("basis");
    QTest::addColumn<int>("kcalColumn");
    QTest::newRow("no serving column: per 100 g") << QStringList{u"name"_s, u"kcal"_s} << ImportBasis::Per100g << 1;
    QTest::newRow("a serving column: per serving")
        << QStringList{u"name"_s, u"calories"_s, u"serving size"_s} << ImportBasis::PerServing << 1;
    QTest::newRow("per 100 g said, the serving is a measure")
        << QStringList{u"name"_s, u"kcal_per_100g"_s, u"serving_size"_s} << ImportBasis::Per100g << 1;
    QTest::newRow("per serving said without its size")
        << QStringList{u"name"_s, u"calories per serving"_s} << ImportBasis::PerServing << 1;
    // With both energies present, kcalColumn 2 shows the per-100 g column wins and the per-serving
    // one is left out.
    QTest::newRow("both given: per 100 g taken, the other left out")
        << QStringList{u"name"_s, u"energy-kcal_serving"_s, u"energy-kcal_100g"_s, u"serving_size"_s}
        << ImportBasis::Per100g << 2;
}

void TestProductImport::basis_followsTheHeaders()
{
    QFETCH(QStringList, header);
    QFETCH(ImportBasis, basis);
    QFETCH(int, kcalColumn);
    const ImportColumns Columns = MatchImportColumns(header);
    QCOMPARE(Columns.Basis, basis);
    QCOMPARE(Columns.ColumnOf(ImportField::Kcal), kcalColumn);
}

void TestProductImport::russianFileWithSemicolonsAndDecimalCommas_givesItsProducts()
{
    // Windows-1251 is passed for the Cyrillic bytes; the fixture uses semicolons and decimal
    // commas, and the expected lines show both read as plain numbers.
    const CsvTable Table = ReadCsvFile(Fixture("ru_semicolon.csv"), LegacyCodePage::Windows1251);
    const ImportedProducts Read = ReadImportedProducts(Table, MatchImportColumns(Table.Rows.front()), u"1 порция"_s);
    QCOMPARE(LinesOf(Read), (QStringList{u"Гречка ядрица|313|12.6|3.3|62.1|||Fiber_TD=11.3 Sodium=0"_s,
                                         u"Творог 5 %|121|17.2|5|1.8|||Sodium=40"_s,
                                         u"Сыр \"Российский\"|364|23.2|29.5|0|||Fiber_TD=0 Sodium=600"_s,
                                         u"Хлеб бородинский|208|6.8|1.3|40.7|||Fiber_TD=5.8 Sodium=520"_s}));
    QCOMPARE(Read.Lines, (std::vector<int>{2, 3, 4, 5}));
    QVERIFY(Read.Skipped.empty());
}

void TestProductImport::fileWithBadRows_givesTheGoodOnesAndListsTheOthersByLine()
{
    const CsvTable Table = ReadCsvFile(Fixture("bad_rows.csv"));
    const ImportColumns Columns = MatchImportColumns(Table.Rows.front());
    // The serving-size header alone makes the basis per serving, which is why the numbers below
    // are worked back to 100 g.
    QCOMPARE(Columns.Basis, ImportBasis::PerServing);
    const ImportedProducts Read = ReadImportedProducts(Table, Columns, u"1 serving"_s);
    // Per serving, worked out per 100 g; the serving is the measure, named by its cell where it can be.
    QCOMPARE(LinesOf(Read), (QStringList{u"Oat bar|450|10|17.5|65|1 serving|40|Sodium=238"_s,
                                         u"Granola|450|10|15|66.67|1 cup|60|Sodium=33.3"_s,
                                         u"Olive oil|886|0|100|0|1 serving|14|Sodium=0"_s}));
    QCOMPARE(SkipsOf(Read), (QStringList{u"3 no name"_s, u"4 no energy"_s, u"6 not a number"_s, u"7 absurd"_s,
                                         u"8 no serving"_s, u"10 absurd"_s}));
    // The preview reads the first rows only, the same way.
    const ImportedProducts First = ReadImportedProducts(Table, Columns, u"1 serving"_s, 3);
    QCOMPARE(First.Products.size(), std::size_t(1));
    QCOMPARE(SkipsOf(First), (QStringList{u"3 no name"_s, u"4 no energy"_s}));
    // Checking every row but making only the first products: the same count and skipped lines.
    const ImportedProducts Counted = ReadImportedProducts(Table, Columns, u"1 serving"_s, -1, 1);
    QCOMPARE(LinesOf(Counted), LinesOf(Read).mid(0, 1));
    QCOMPARE(Counted.Accepted, 3);
    QCOMPARE(SkipsOf(Counted), SkipsOf(Read));
}

void TestProductImport::rows_readAsTheirHeadersSay_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<QStringList>("skipped");
    // 1046 kJ divided by 4.184 kJ per kcal gives exactly 250 kcal.
    QTest::newRow("kJ turned into kcal") << QByteArray("name,Energy (kJ),fat\nBread,1046,3.2\n")
                                         << QStringList{u"Bread|250||3.2||||"_s} << QStringList{};
    // A kcal column is taken even when a kJ column comes before it, so the file's 251 stays rather
    // than the 250 worked from kJ.
    QTest::newRow("kcal taken before kJ")
        << QByteArray("name;kJ;kcal\nBread;1046;251\n") << QStringList{u"Bread|251||||||"_s} << QStringList{};
    // The quoted name keeps its comma, and an energy of 64.4 is shown rounded to 64 while the
    // protein 3.25 keeps its decimals.
    QTest::newRow("decimal point in a table split at commas")
        << QByteArray("name,kcal,protein\n\"Milk, 3.2 %\",64.4,3.25\n") << QStringList{u"Milk, 3.2 %|64|3.25|||||"_s}
        << QStringList{};
    // The tab splits the fields, "1,2" reads as 1.2 g of salt, and that salt becomes Sodium=480 in
    // milligrams.
    QTest::newRow("tab separated, salt into sodium")
        << QByteArray("Pavadinimas\tEnergija, kcal\tDruska, g\nDuona\t250\t1,2\n")
        << QStringList{u"Duona|250||||||Sodium=480"_s} << QStringList{};
    QTest::newRow("serving in grams in a per 100 g table is the measure")
        << QByteArray("name,kcal_per_100g,serving_size (g)\nYoghurt,60,125\nJam,250,\n")
        << QStringList{u"Yoghurt|60||||1 serving|125|"_s, u"Jam|250||||||"_s} << QStringList{};
    QTest::newRow("more than 900 kcal in 100 g") << QByteArray("name,kcal\nLard,902\nOil,899\n")
                                                 << QStringList{u"Oil|899||||||"_s} << QStringList{u"2 absurd"_s};
    // 50 + 30 + 30 = 110 g of macros cannot fit in 100 g, so the row is skipped.
    QTest::newRow("more than 100 g of macros in 100 g")
        << QByteArray("name,kcal,protein,fat,carbs\nOdd,400,50,30,30\n") << QStringList{} << QStringList{u"2 absurd"_s};
    QTest::newRow("blank lines keep the line numbers")
        << QByteArray("name,kcal\n\n,5\nTea,1\n") << QStringList{u"Tea|1||||||"_s} << QStringList{u"3 no name"_s};
    // "food id" matches no name field, so every row is skipped for lacking a name.
    QTest::newRow("no name column: every row lacks one")
        << QByteArray("food id,kcal\n17,5\n") << QStringList{} << QStringList{u"2 no name"_s};
}

void TestProductImport::rows_readAsTheirHeadersSay()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, products);
    QFETCH(QStringList, skipped);
    const ImportedProducts Read = ReadText(file);
    QCOMPARE(LinesOf(Read), products);
    QCOMPARE(SkipsOf(Read), skipped);
}

void TestProductImport::userChoice_movesTheFieldAndTakesTheHeadersUnit()
{
    const QStringList Header{u"Item"_s, u"Amount (mg)"_s, u"kcal"_s, u"Energie"_s};
    ImportColumns Columns = MatchImportColumns(Header);
    QCOMPARE(Columns.ColumnOf(ImportField::Name), -1);
    // The header is passed with the choice so the factor can be read from the chosen column's
    // unit.
    SetImportField(Columns, Header, 0, ImportField::Name);
    SetImportField(Columns, Header, 1, FieldOfNutrient(Nutrient::Calcium));
    QCOMPARE(Columns.Columns[1].Factor, 1.0); // mg are calcium's own unit
    SetImportField(Columns, Header, 1, FieldOfNutrient(Nutrient::Fiber));
    QCOMPARE(Columns.Columns[1].Factor, 0.001); // fibre is in grams
    // A field goes to one column only: the energy moves to the column chosen for it.
    SetImportField(Columns, Header, 3, ImportField::Kcal);
    Columns.Basis = ImportBasis::Per100g; // the amount column was taken for a serving's at first
    QCOMPARE(Columns.ColumnOf(ImportField::Kcal), 3);
    QCOMPARE(Columns.Columns[2].Field, ImportField::None);
    const CsvTable Table = CsvTableOfBytes("Item,Amount (mg),kcal,Energie\nPear,3100,57,58\n");
    // The amount column's 3100 mg times 0.001 gives Fiber_TD=3.1; energy is 58 from column 3,
    // since column 2's 57 lost its field when Kcal moved.
    QCOMPARE(LinesOf(ReadImportedProducts(Table, Columns, u"1 serving"_s)),
             QStringList{u"Pear|58||||||Fiber_TD=3.1"_s});
}

void TestProductImport::import_handlesNamesTheTableHas_data()
{
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<int>("skipped");
    QTest::newRow("skip") << int(ImportDuplicates::Skip) << QStringList{u"Milk=64"_s, u"Tea=1"_s, u"Bread=250"_s}
                          << u"1 cup = 244 g"_s << 1 << 0 << 1;
    QTest::newRow("replace: in its place, the old measure kept")
        << int(ImportDuplicates::Replace) << QStringList{u"milk=60"_s, u"Tea=1"_s, u"Bread=250"_s} << u"1 cup = 244 g"_s
        << 1 << 1 << 0;
    QTest::newRow("keep both") << int(ImportDuplicates::KeepBoth)
                               << QStringList{u"Milk=64"_s, u"Tea=1"_s, u"milk=60"_s, u"Bread=250"_s}
                               << u"1 cup = 244 g"_s << 2 << 0 << 0;
}

void TestProductImport::import_handlesNamesTheTableHas()
{
    QFETCH(int, duplicates);
    QFETCH(QStringList, names);
    QFETCH(QString, measure);
    QFETCH(int, added);
    QFETCH(int, replaced);
    QFETCH(int, skipped);
    ProductTable Table;
    Table.Add(u"Milk"_s, u"64"_s, u"3.2"_s, u"3.6"_s, u"4.8"_s, Measure{u"1 cup"_s, u"244"_s});
    Table.Add(u"Tea"_s, u"1"_s, {}, {}, {});
    std::vector<Product> Products{Named(u" milk "_s, u"60"_s), Named(u"Bread"_s, u"250"_s)};
    // " milk " counts as an existing name against Milk, so case and surrounding spaces do not make
    // it a new one.
    QCOMPARE(CountExistingNames(Products, Table.NameKeys()), 1);
    const ImportCounts Counts = Table.Import(std::move(Products), ImportDuplicates(duplicates));
    QCOMPARE(Names(Table), names);
    QCOMPARE(Table.Cells(ProductColumn::Measure, 1), measure);
    QCOMPARE(Counts.Added, added);
    QCOMPARE(Counts.Replaced, replaced);
    QCOMPARE(Counts.Skipped, skipped);
    // The search knows the imported and the replaced names at once.
    QCOMPARE(Table.Find(u"bread"_s).Row, Table.RowCount() - 1);
}

void TestProductImport::import_isOneStepThatUndoTakesBack()
{
    ProductTable Table;
    Table.Add(u"Milk"_s, u"64"_s, u"3.2"_s, u"3.6"_s, u"4.8"_s);
    const TableRow Before = Table.RowAt(1);
    std::vector<Product> Products;
    // A thousand new names plus one Milk that replaces the table's own make the import large and
    // mixed, to be taken back in a single undo.
    for (int i = 0; i < 1000; ++i)
        Products.push_back(Named(QStringLiteral("Food %1").arg(i), u"100"_s));
    Products.push_back(Named(u"Milk"_s, u"50"_s));
    QVERIFY(!Table.CanUndoImport());
    Table.Import(std::move(Products), ImportDuplicates::Replace);
    // 1000 rows are added and Milk is replaced in place: with the row every table counts, that is
    // 1 + 1001.
    QCOMPARE(Table.RowCount(), 1 + 1001);
    QVERIFY(Table.CanUndoImport());
    Table.UndoImport();
    QVERIFY(!Table.CanUndoImport());
    QCOMPARE(Table.RowCount(), 2);
    // UndoImport restores the replaced row as it was, not only the row count.
    QVERIFY(Table.RowAt(1) == Before);
    // The table stays marked changed after the undo, since the file has not been written since the
    // import.
    QVERIFY(Table.Changed());
    QCOMPARE(Table.Find(u"Food 5"_s).Row, -1);
    // The search forgets the imported names and finds Milk in its old row again.
    QCOMPARE(Table.Find(u"milk"_s).Row, 1);
}

void TestProductImport::undo_isForgottenOnceTheRowsChangeOtherwise()
{
    ProductTable Table;
    Table.Import({Named(u"Tea"_s, u"1"_s)}, ImportDuplicates::KeepBoth);
    QVERIFY(Table.CanUndoImport());
    // Adding a row by hand drops the import's undo.
    Table.Add(u"Cocoa"_s, u"300"_s, {}, {}, {});
    QVERIFY(!Table.CanUndoImport());
    Table.Import({Named(u"Jam"_s, u"250"_s)}, ImportDuplicates::KeepBoth);
    Table.SetEditable(true);
    // An edit through the model counts as another change too, even one to the title row's energy.
    QVERIFY(Table.setData(Table.index(0, ProductColumn::Energy), u"2"_s, Qt::EditRole));
    QVERIFY(!Table.CanUndoImport());
    Table.Import({Named(u"Jam"_s, u"250"_s)}, ImportDuplicates::KeepBoth);
    // A delete after an import also drops its undo.
    Table.Delete(1);
    QVERIFY(!Table.CanUndoImport());
    // Nothing imported: nothing to take back.
    Table.Import({Named(u"Jam"_s, u"250"_s)}, ImportDuplicates::Skip);
    QVERIFY(!Table.CanUndoImport());
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application, and the moc include supplies the
// meta-object code for the test class declared in this file.
QTEST_GUILESS_MAIN(TestProductImport)
#include "test_product_import.moc"
