// SPDX-License-Identifier: GPL-3.0-or-later
// The product table document without a window: loading, the change flag, saving, editing, search
// and the per-day column, and its model contract.

#include "../storage/storage_test_helpers.h"
#include "document/product_table.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace Fodrina;
using namespace StorageTest;
using namespace Qt::StringLiterals;

namespace {

const QByteArray Fixture = "Milk;64;3.2;3.6;4.8;\nApple;52;0.26;0.17;13.81;\nCheese;403;24.9;33.14;1.28;\n";
const AmountWords Words{u"unlimited"_s, u" kg "_s, u" g"_s};

QStringList Names(const ProductTable &Table)
{
    QStringList Result;
    for (int Row = 1; Row < Table.RowCount(); ++Row)
        Result.append(Table.Cells(ProductColumn::Name, Row));
    return Result;
}

} // namespace

class TestProductTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void load_sortsRowsAndKeepsSearchFormsInStep();
    void missingOrUnreadableFile_leavesEmptyTableAndIsNeverWritten();
    void editsAddAndDelete_setFlagAndKeepSearchAndPerDayInStep();
    void save_writesSortedOnlyWhenChanged();
    void findNextAndPrevious_wrapAndRemember();
    void unload_keepsTheChangeFlag();
    void measures_readShownEditedAndWrittenBack_data();
    void measures_readShownEditedAndWrittenBack();
    void measureCell_thatDoesNotRead_keepsTheOldMeasure();
    void productAt_isWhatAPortionTakes();
    void otherNutrients_stayWithTheirRowThroughEditsAndFiles();
    void otherNames_searchedEditedAddedAndWritten();
    void search_followsEditsMadeBeforeAndAfterItsWords_data();
    void longCells_areShownCutAndEditedWhole_data();
    void longCells_areShownCutAndEditedWhole();
    void perDayColumn_takesNoEdit();
    void whatFitsToday_isWhatIsLeftOfTheTarget_data();
    void whatFitsToday_isWhatIsLeftOfTheTarget();
    void whatFitsToday_followsTheDayTheTargetAndAnEditedEnergy();
    void search_followsEditsMadeBeforeAndAfterItsWords();
    void handWrittenMeasure_keptAsWrittenAndUsedOnlyWhenUnderstood_data();
    void handWrittenMeasure_keptAsWrittenAndUsedOnlyWhenUnderstood();
    void changedNutrients_areOneUndoableStepWrittenOnSave();
    void nutrientSteps_endWhenRowsShift();

private:
    QTemporaryDir Dir;
};

void TestProductTable::load_sortsRowsAndKeepsSearchFormsInStep()
{
    const QString File = Dir.filePath(u"en.txt"_s);
    QVERIFY(WriteBytes(File, Fixture));
    ProductTable Table;
    QAbstractItemModelTester Tester(&Table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Table.SetFile(File, QLocale(QLocale::English, QLocale::UnitedStates), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    QCOMPARE(Names(Table), (QStringList{u"Apple"_s, u"Cheese"_s, u"Milk"_s}));
    QCOMPARE(Table.SearchList(), (QStringList{QString(), u"apple"_s, u"cheese"_s, u"milk"_s}));
    QCOMPARE(Table.ColCount(), ProductColumnCount);
    QVERIFY(Table.Cells(ProductColumn::PerDay, 1).isEmpty());
    Table.ShowPerDay(2000, &Words);
    QCOMPARE(Table.Cells(ProductColumn::PerDay, 3), u"3 kg 125 g"_s); // 2000 / 64 * 100 g
    QVERIFY(!Table.Changed());
}

void TestProductTable::missingOrUnreadableFile_leavesEmptyTableAndIsNeverWritten()
{
    ProductTable Missing;
    Missing.SetFile(Dir.filePath(u"absent.txt"_s), QLocale::c(), LegacyCodePage::Windows1252);
    QVERIFY(!Missing.Load());
    QCOMPARE(Missing.RowCount(), 1);

    // A folder where the file should be: it exists but cannot be read.
    const QString Folder = Dir.filePath(u"folder.txt"_s);
    QVERIFY(QDir().mkpath(Folder));
    ProductTable Unreadable;
    Unreadable.SetFile(Folder, QLocale::c(), LegacyCodePage::Windows1252);
    const auto Error = FileErrorOf([&] { Unreadable.Load(); });
    QVERIFY(Error);
    QCOMPARE(Error->FileName, Folder);
    QVERIFY(Unreadable.ReadError());
    QCOMPARE(Unreadable.RowCount(), 1);
    Unreadable.Add(u"Tea"_s, u"1"_s, {}, {}, {});
    // It holds none of the file's products: writing it would lose them all.
    const auto SaveError = FileErrorOf([&] { Unreadable.Save(); });
    QVERIFY(SaveError);
    QCOMPARE(SaveError->Op, FileError::Operation::Read);
    QVERIFY(Unreadable.Changed());
}

void TestProductTable::editsAddAndDelete_setFlagAndKeepSearchAndPerDayInStep()
{
    const QString File = Dir.filePath(u"edit.txt"_s);
    QVERIFY(WriteBytes(File, Fixture));
    ProductTable Table;
    QAbstractItemModelTester Tester(&Table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Table.SetFile(File, QLocale::c(), LegacyCodePage::Windows1252);
    Table.Load();
    Table.ShowPerDay(1000, &Words);
    QSignalSpy Edited(&Table, &ProductTable::CellEdited);

    // The user's edit through the model: cleaned of ";" and line breaks, search and per-day follow.
    Table.SetEditable(true);
    QVERIFY(Table.setData(Table.index(0, ProductColumn::Name), u"Green;apple\nsweet"_s, Qt::EditRole));
    QVERIFY(Table.setData(Table.index(0, ProductColumn::Energy), u"100"_s, Qt::EditRole));
    QCOMPARE(Edited.count(), 2);
    QCOMPARE(Table.Cells(ProductColumn::Name, 1), u"Green,apple sweet"_s);
    QCOMPARE(Table.SearchList().value(1), u"green,apple sweet"_s);
    QCOMPARE(Table.Cells(ProductColumn::PerDay, 1), u"1 kg "_s);

    const int Row = Table.Add(u"Kefir"_s, u"41"_s, u"3.4"_s, u"1"_s, u"4.7"_s);
    QCOMPARE(Row, 4);
    QCOMPARE(Table.Cells(ProductColumn::PerDay, Row), u"2 kg 439 g"_s);
    QCOMPARE(Table.SearchList().last(), u"kefir"_s);
    QVERIFY(Table.Changed());

    Table.Delete(2);
    QCOMPARE(Names(Table), (QStringList{u"Green,apple sweet"_s, u"Milk"_s, u"Kefir"_s}));
    QCOMPARE(Table.SearchList(), (QStringList{QString(), u"green,apple sweet"_s, u"milk"_s, u"kefir"_s}));
}

void TestProductTable::save_writesSortedOnlyWhenChanged()
{
    const QString File = Dir.filePath(u"save.txt"_s);
    QVERIFY(WriteBytes(File, Fixture));
    ProductTable Table;
    Table.SetFile(File, QLocale::c(), LegacyCodePage::Windows1252);
    Table.Load();
    Table.ShowPerDay(2000, &Words);
    Table.Save(); // unchanged: the file keeps its bytes
    QCOMPARE(ReadBytes(File), Fixture);
    Table.Add(u"Banana"_s, u"89"_s, {}, {}, {});
    Table.Save();
    QVERIFY(!Table.Changed());
    QCOMPARE(ReadBytes(File), QByteArray("Apple;52;0.26;0.17;13.81;\nBanana;89;;;;\nCheese;403;24.9;33.14;1.28;\n"
                                         "Milk;64;3.2;3.6;4.8;\n"));

    // A failed write keeps the flag, so nothing is lost at the next attempt.
    Table.SetFile(Dir.filePath(u"no/such/folder/x.txt"_s), QLocale::c(), LegacyCodePage::Windows1252);
    Table.SetChanged();
    QVERIFY(FileErrorOf([&] { Table.Save(); }));
    QVERIFY(Table.Changed());
}

void TestProductTable::findNextAndPrevious_wrapAndRemember()
{
    const QString File = Dir.filePath(u"find.txt"_s);
    QVERIFY(WriteBytes(File, "Milk;64;;;;\nApple;52;;;;\nMilk, skim;34;;;;\n"));
    ProductTable Table;
    Table.SetFile(File, QLocale::c(), LegacyCodePage::Windows1252);
    Table.Load(); // Apple, Milk, Milk, skim
    QCOMPARE(Table.Find(u"MILK"_s).Row, 2);
    QCOMPARE(Table.SearchMatchPosition(), 1);
    QCOMPARE(Table.FindNext(u"milk"_s, 2).Row, 3);
    QCOMPARE(Table.SearchWrapCount(), 0);
    QCOMPARE(Table.FindNext(u"milk"_s, 3).Row, 2);
    QCOMPARE(Table.SearchWrapCount(), 1);
    QCOMPARE(Table.FindPrevious(u"skim"_s, 2).Row, 3);
    QCOMPARE(Table.SearchMatchPosition(), 7);
    QCOMPARE(Table.FindNext(u"pear"_s, 1).Row, -1);
    QCOMPARE(Table.SearchMatchPosition(), 0);
}

void TestProductTable::unload_keepsTheChangeFlag()
{
    const QString File = Dir.filePath(u"unload.txt"_s);
    QVERIFY(WriteBytes(File, Fixture));
    ProductTable Table;
    Table.SetFile(File, QLocale::c(), LegacyCodePage::Windows1252);
    Table.Load();
    Table.Add(u"Tea"_s, u"1"_s, {}, {}, {});
    Table.Unload();
    QCOMPARE(Table.RowCount(), 1);
    QCOMPARE(Table.SearchList(), QStringList{QString()});
    QVERIFY(Table.Changed());
}

// A line of an older version stays five fields byte for byte; a measure is two more; what the user
// types or pastes into a measure never splits the line.
void TestProductTable::measures_readShownEditedAndWrittenBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed"); // into the Measure cell of Egg, or null for no edit
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("written");
    const QByteArray Old = "Egg;155;12.58;10.61;1.12;\nMilk;64;3.2;3.6;4.8;\n";
    const QByteArray New = "Egg;155;12.58;10.61;1.12;1 large;50;\nMilk;64;3.2;3.6;4.8;\n";
    QTest::newRow("old file, no edit") << Old << QString() << QString() << Old;
    QTest::newRow("new file, no edit") << New << QString() << u"1 large = 50 g"_s << New;
    QTest::newRow("new file, last field without ;")
        << QByteArray("Egg;155;12.58;10.61;1.12;1 large;50\nMilk;64;3.2;3.6;4.8;\n") << QString() << u"1 large = 50 g"_s
        << New;
    QTest::newRow("grams not a number: kept as written")
        << QByteArray("Egg;155;12.58;10.61;1.12;1 large;many;\nMilk;64;3.2;3.6;4.8;\n") << QString()
        << u"⚠ 1 large = many"_s << QByteArray("Egg;155;12.58;10.61;1.12;1 large;many;\nMilk;64;3.2;3.6;4.8;\n");
    QTest::newRow("not understood, replaced by a typed one")
        << QByteArray("Egg;155;12.58;10.61;1.12;1 large;50 g;\nMilk;64;3.2;3.6;4.8;\n") << u"1 large = 50 g"_s
        << u"1 large = 50 g"_s << New;
    QTest::newRow("measure added to an old line") << Old << u"1 large = 50 g"_s << u"1 large = 50 g"_s << New;
    QTest::newRow("measure removed") << New << u""_s << QString() << Old;
    QTest::newRow("comma and ; in the name")
        << Old << u"1 egg, large; boiled = 50.0 g"_s << u"1 egg, large, boiled = 50 g"_s
        << QByteArray("Egg;155;12.58;10.61;1.12;1 egg, large, boiled;50;\nMilk;64;3.2;3.6;4.8;\n");
    QTest::newRow("line break pasted in") << Old << u"1\r\nlarge = 50 g"_s << u"1 large = 50 g"_s << New;
}

void TestProductTable::measures_readShownEditedAndWrittenBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, written);
    const QString File = Dir.filePath(u"measures.txt"_s);
    QVERIFY(WriteBytes(File, file));
    ProductTable Table;
    QAbstractItemModelTester Tester(&Table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Table.SetFile(File, QLocale(QLocale::English), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    QCOMPARE(Table.columnCount(), ProductColumnCount); // the stored measure cells are not shown
    if (!typed.isNull())
        QVERIFY(Table.setData(Table.index(0, ProductColumn::Measure), typed, Qt::EditRole));
    QCOMPARE(Table.Cells(ProductColumn::Measure, 1), shown);
    QCOMPARE(Table.Cells(ProductColumn::Measure, 2), QString());
    Table.SetChanged();
    Table.Save();
    QCOMPARE(ReadBytes(File), written);
}

void TestProductTable::measureCell_thatDoesNotRead_keepsTheOldMeasure()
{
    const QString File = Dir.filePath(u"rejected.txt"_s);
    QVERIFY(WriteBytes(File, "Egg;155;12.58;10.61;1.12;1 large;50;\n"));
    ProductTable Table;
    Table.SetFile(File, QLocale(QLocale::English), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    QSignalSpy Rejected(&Table, &ProductTable::MeasureRejected);
    QSignalSpy Edited(&Table, &RowTable::CellEdited);
    // Refused: the view that committed it keeps its editor's cell as it was.
    QVERIFY(!Table.setData(Table.index(0, ProductColumn::Measure), u"a big one"_s, Qt::EditRole));
    QVERIFY(!Table.setData(Table.index(0, ProductColumn::Measure), u"1 large = 0.4 g"_s, Qt::EditRole));
    QCOMPARE(Rejected.size(), 2);
    QCOMPARE(Rejected.first().value(1).toString(), u"a big one"_s);
    QCOMPARE(Edited.size(), 0);
    QCOMPARE(Table.Cells(ProductColumn::Measure, 1), u"1 large = 50 g"_s);
    QCOMPARE(Table.MeasureOf(1).Grams, u"50"_s);
    // The unit follows the language of the words the table is shown with.
    const AmountWords RussianWords{u"неограниченно"_s, u" кг "_s, u" г"_s};
    Table.ShowPerDay(2000, &RussianWords);
    QCOMPARE(Table.Cells(ProductColumn::Measure, 1), u"1 large = 50 г"_s);
}

// A portion takes the product from the table, as edited, never from what a view shows of it.
void TestProductTable::productAt_isWhatAPortionTakes()
{
    const QString File = Dir.filePath(u"portion.txt"_s);
    QVERIFY(WriteBytes(File, "Egg;155;12.58;10.61;1.12;1 large;50;\nHoney;304;0.3;;82.4;\n"));
    ProductTable Table;
    Table.SetFile(File, QLocale(QLocale::English), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    Table.ShowPerDay(2000, &Words);
    const std::optional<Product> Egg = Table.ProductAt(1);
    QVERIFY(Egg);
    QCOMPARE(Egg->Name, u"Egg"_s);
    QCOMPARE(Egg->Energy, u"155"_s);
    QCOMPARE(Egg->Nutrients, (std::array<QString, 3>{u"12.58"_s, u"10.61"_s, u"1.12"_s}));
    QCOMPARE(Egg->HouseholdMeasure.Name, u"1 large"_s);
    QCOMPARE(Egg->HouseholdMeasure.Grams, u"50"_s);
    // An unknown nutrient stays unknown; no measure is an empty one.
    Table.SetEditable(true);
    QVERIFY(Table.setData(Table.index(1, ProductColumn::Energy), u"300"_s, Qt::EditRole));
    const std::optional<Product> Honey = Table.ProductAt(2);
    QVERIFY(Honey);
    QCOMPARE(Honey->Energy, u"300"_s);
    QCOMPARE(Honey->Nutrients[1], QString());
    QVERIFY(Honey->HouseholdMeasure.Grams.isEmpty());
    for (int Outside : {0, -1, 3})
        QVERIFY(!Table.ProductAt(Outside));
}

// The nutrients beyond the macros are numbers held with their row: an edited cell, another row
// added or deleted, a save and a load leave every product with its own.
void TestProductTable::otherNutrients_stayWithTheirRowThroughEditsAndFiles()
{
    const QString File = Dir.filePath(u"nutrients.txt"_s);
    QVERIFY(WriteBytes(File, "Apple;52;0.26;0.17;13.81;;;;Fiber_TD=2.4 Vit_C=4.6;\n"
                             "Egg;155;12.58;10.61;1.12;1 large;50;;Cholestrl=373 Omega3=0.1;\n"
                             "Milk;64;3.2;3.6;4.8;\n"));
    ProductTable Table;
    Table.SetFile(File, QLocale(QLocale::English), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    QCOMPARE(Table.ProductAt(1)->More.Value(Nutrient::VitaminC), std::optional<double>(4.6));
    QVERIFY(Table.ProductAt(3)->More.IsEmpty());
    Table.SetEditable(true);
    QVERIFY(Table.setData(Table.index(0, ProductColumn::Name), u"Zucchini"_s, Qt::EditRole));
    Table.Delete(2);
    const int Added = Table.Add(u"Kale"_s, u"49"_s, u"4.28"_s, u"0.93"_s, u"8.75"_s, {}, {},
                                NutrientValues::FromFieldText(u"Vit_K=704.8"_s));
    QCOMPARE(Table.ProductAt(1)->More.FieldText(), u"Fiber_TD=2.4 Vit_C=4.6"_s);
    QVERIFY(Table.ProductAt(2)->More.IsEmpty());
    QCOMPARE(Table.ProductAt(Added)->More.FieldText(), u"Vit_K=704.8"_s);
    QCOMPARE(Table.NutrientsOf({u"Kale"_s}).value(u"Kale"_s).More.FieldText(), u"Vit_K=704.8"_s);
    Table.Save();
    QCOMPARE(ReadBytes(File), QByteArray("Kale;49;4.28;0.93;8.75;;;;Vit_K=704.8;\n"
                                         "Milk;64;3.2;3.6;4.8;\n"
                                         "Zucchini;52;0.26;0.17;13.81;;;;Fiber_TD=2.4 Vit_C=4.6;\n"));
}

// Other names are found like the name, follow an edit, an addition and a deletion at once, and are
// written after the measure; the table's language chooses the stems.
void TestProductTable::otherNames_searchedEditedAddedAndWritten()
{
    const QString File = Dir.filePath(u"other.txt"_s);
    const QByteArray Content = "Огурцы;15;0.8;0.1;2.8;1 шт.;120;огурец;\n"
                               "Сельдь;217;19;15;0;\n"
                               "Яблоки;52;0.3;0.2;13.8;\n";
    QVERIFY(WriteBytes(File, Content));
    ProductTable Table;
    Table.SetFile(File, QLocale(QLocale::Russian, QLocale::Russia), LegacyCodePage::Windows1251);
    Table.Load();
    QCOMPARE(Table.Find(u"огурец"_s).Row, 1);
    QCOMPARE(Table.Find(u"яблоко"_s).Row, 3); // by its stem
    QCOMPARE(Table.Cells(ProductColumn::OtherNames, 1), u"огурец"_s);

    Table.SetEditable(true);
    QVERIFY(Table.setData(Table.index(1, ProductColumn::OtherNames), u" селёдка;\nсолёная "_s, Qt::EditRole));
    QCOMPARE(Table.Cells(ProductColumn::OtherNames, 2), u"селёдка, солёная"_s);
    QCOMPARE(Table.Find(u"селедка"_s).Row, 2);
    QCOMPARE(Table.SearchList().value(2), u"сельдь"_s); // the list of names holds names only

    const int Added = Table.Add(u"Картофель"_s, u"77"_s, {}, {}, {}, {}, u"картошка"_s);
    QCOMPARE(Table.Find(u"картошка"_s).Row, Added);
    Table.Delete(1);
    QCOMPARE(Table.Find(u"картошка"_s).Row, Added - 1);
    QCOMPARE(Table.Find(u"селёдка"_s).Row, 1);
    QCOMPARE(Table.Find(u"огурец"_s).Row, -1);

    Table.Save();
    QCOMPARE(ReadBytes(File), QByteArray("Картофель;77;;;;;;картошка;\n"
                                         "Сельдь;217;19;15;0;;;селёдка, солёная;\n"
                                         "Яблоки;52;0.3;0.2;13.8;\n"));
}

// A view asks for the cells on screen at every repaint: a pasted megabyte is shown cut, kept and
// edited whole, whether the cell is kept as read (a name) or worked out (a measure's text).
void TestProductTable::longCells_areShownCutAndEditedWhole_data()
{
    QTest::addColumn<int>("Column");
    QTest::addColumn<QByteArray>("Line");
    const QByteArray Long(1 << 20, 'x');
    QTest::newRow("name") << int(ProductColumn::Name) << QByteArray(Long + ";100;1;1;1;\n");
    QTest::newRow("measure") << int(ProductColumn::Measure) << QByteArray("Egg;150;13;11;1;" + Long + ";50;\n");
}

void TestProductTable::longCells_areShownCutAndEditedWhole()
{
    QFETCH(int, Column);
    QFETCH(QByteArray, Line);
    const QString File = Dir.filePath(u"long.txt"_s);
    QVERIFY(WriteBytes(File, Line));
    ProductTable Table;
    Table.SetFile(File, QLocale::c(), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    const QString Shown = Table.data(Table.index(0, Column), Qt::DisplayRole).toString();
    QCOMPARE(Shown.size(), RowTable::LongestDisplayedText + 1);
    QVERIFY(Shown.endsWith(QChar(0x2026)));
    const QString Edited = Table.data(Table.index(0, Column), Qt::EditRole).toString();
    QVERIFY(Edited.startsWith(QString(1 << 20, u'x')));
}

// The per-day amount is worked out from the energy: the grid opens no editor there, and a text set
// through the model is refused without marking the table changed.
void TestProductTable::perDayColumn_takesNoEdit()
{
    const QString File = Dir.filePath(u"perday.txt"_s);
    QVERIFY(WriteBytes(File, Fixture));
    ProductTable Table;
    Table.SetFile(File, QLocale::c(), LegacyCodePage::Windows1252);
    Table.Load();
    Table.ShowPerDay(1000, &Words);
    Table.SetEditable(true);
    const QModelIndex PerDay = Table.index(0, ProductColumn::PerDay);
    QVERIFY(!(Table.flags(PerDay) & Qt::ItemIsEditable));
    QVERIFY(Table.flags(Table.index(0, ProductColumn::Energy)) & Qt::ItemIsEditable);
    const QString Before = Table.Cells(ProductColumn::PerDay, 1);
    QVERIFY(!Table.setData(PerDay, u"5"_s, Qt::EditRole));
    QCOMPARE(Table.Cells(ProductColumn::PerDay, 1), Before);
    QVERIFY(!Table.Changed());
}

void TestProductTable::whatFitsToday_isWhatIsLeftOfTheTarget_data()
{
    QTest::addColumn<double>("Target");
    QTest::addColumn<double>("DayKcal");
    QTest::addColumn<QString>("Energy");
    QTest::addColumn<QString>("Fits");
    QTest::newRow("nothing eaten: the per-day amount") << 2000.0 << 0.0 << u"64"_s << u"3 kg 125 g"_s;
    QTest::newRow("half the day eaten") << 2000.0 << 1000.0 << u"64"_s << u"1 kg 562 g"_s;
    QTest::newRow("a little left") << 2000.0 << 1990.0 << u"403"_s << u"2 g"_s;
    QTest::newRow("no energy, some left") << 2000.0 << 1500.0 << u"0"_s << u"unlimited"_s;
    QTest::newRow("at the target") << 2000.0 << 2000.0 << u"64"_s << u"\u2014"_s;
    QTest::newRow("over the target, even without energy") << 2000.0 << 2600.0 << u"0"_s << u"\u2014"_s;
}

void TestProductTable::whatFitsToday_isWhatIsLeftOfTheTarget()
{
    QFETCH(double, Target);
    QFETCH(double, DayKcal);
    QFETCH(QString, Energy);
    QFETCH(QString, Fits);
    ProductTable Table;
    const int Row = Table.Add(u"Food"_s, Energy, u"1"_s, u"1"_s, u"1"_s);
    Table.ShowPerDay(Target, &Words);
    Table.ShowWhatFits(DayKcal);
    QCOMPARE(Table.Cells(ProductColumn::FitsToday, Row), Fits);
    // The per-day column stays the whole target's.
    QCOMPARE(Table.Cells(ProductColumn::PerDay, Row), PerDayAmountText(Target, Energy.toDouble(), Words));
}

void TestProductTable::whatFitsToday_followsTheDayTheTargetAndAnEditedEnergy()
{
    const QString File = Dir.filePath(u"fits.txt"_s);
    QVERIFY(WriteBytes(File, Fixture));
    ProductTable Table;
    QAbstractItemModelTester Tester(&Table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Table.SetFile(File, QLocale::c(), LegacyCodePage::Windows1252);
    Table.Load();
    Table.ShowPerDay(2000, &Words);
    QCOMPARE(Table.Cells(ProductColumn::FitsToday, 3), u"3 kg 125 g"_s); // Milk, nothing eaten yet

    QSignalSpy Shown(&Table, &QAbstractItemModel::dataChanged);
    Table.ShowWhatFits(1000);
    QCOMPARE(Shown.count(), 1);
    QCOMPARE(Shown.first().at(0).value<QModelIndex>().column(), int(ProductColumn::FitsToday));
    QCOMPARE(Table.Cells(ProductColumn::FitsToday, 3), u"1 kg 562 g"_s);
    Table.ShowWhatFits(1000); // the same total: nothing to show again
    QCOMPARE(Shown.count(), 1);

    Table.ShowPerDay(3000, &Words); // a new target: 2000 left
    QCOMPARE(Table.Cells(ProductColumn::FitsToday, 3), u"3 kg 125 g"_s);

    Table.SetEditable(true);
    QVERIFY(Table.setData(Table.index(2, ProductColumn::Energy), u"100"_s, Qt::EditRole));
    QCOMPARE(Table.Cells(ProductColumn::FitsToday, 3), u"2 kg "_s);
    QVERIFY(!(Table.flags(Table.index(2, ProductColumn::FitsToday)) & Qt::ItemIsEditable));
    QVERIFY(!Table.setData(Table.index(2, ProductColumn::FitsToday), u"5"_s, Qt::EditRole));
}

// The rows' words are taken apart after a load, between events or at the first search: edits, new
// rows and deleted ones before, after and between must all be searched as they now read.
void TestProductTable::search_followsEditsMadeBeforeAndAfterItsWords_data()
{
    QTest::addColumn<bool>("SearchedFirst");
    QTest::newRow("edited before the first search") << false;
    QTest::newRow("edited after a search") << true;
}

void TestProductTable::search_followsEditsMadeBeforeAndAfterItsWords()
{
    QFETCH(bool, SearchedFirst);
    const QString File = Dir.filePath(u"words.txt"_s);
    QVERIFY(WriteBytes(File, Fixture));
    ProductTable Table;
    Table.SetFile(File, QLocale::c(), LegacyCodePage::Windows1252);
    Table.Load(); // Apple, Cheese, Milk
    if (SearchedFirst)
        QCOMPARE(Table.Find(u"cheese"_s).Row, 2);

    Table.SetEditable(true);
    QVERIFY(Table.setData(Table.index(0, ProductColumn::Name), u"Pear, green"_s, Qt::EditRole));
    QVERIFY(Table.setData(Table.index(2, ProductColumn::OtherNames), u"dairy"_s, Qt::EditRole));
    const int Added = Table.Add(u"Kefir, plain"_s, u"41"_s, {}, {}, {});
    QVERIFY(Table.setData(Table.index(Added - 1, ProductColumn::Name), u"Ayran, salted"_s, Qt::EditRole));
    Table.Delete(2);

    for (const bool BetweenEvents : {false, true}) {
        if (BetweenEvents)
            QTest::qWait(100); // whatever was left is taken apart now: the answers stay
        QCOMPARE(Names(Table), (QStringList{u"Pear, green"_s, u"Milk"_s, u"Ayran, salted"_s}));
        QCOMPARE(Table.Find(u"green pear"_s).Row, 1);
        QCOMPARE(Table.Find(u"dairy"_s).Row, 2);
        QCOMPARE(Table.Find(u"salted ayran"_s).Row, 3);
        for (const QString &Gone : {u"apple"_s, u"cheese"_s, u"kefir"_s})
            QCOMPARE(Table.Find(Gone).Row, -1);
    }
}

// Measure fields the program cannot use stay as the user wrote them: shown with the mark, edited
// without it, never offered, and written back byte for byte. A decimal comma reads as a point.
void TestProductTable::handWrittenMeasure_keptAsWrittenAndUsedOnlyWhenUnderstood_data()
{
    QTest::addColumn<QString>("fields"); // the measure's two, after Egg's five
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("usableGrams"); // empty: not understood
    QTest::newRow("decimal comma") << u"1 cup;350,5;"_s << u"1 cup = 350.5 g"_s << u"350.5"_s;
    QTest::newRow("trailing zero") << u"1 tbsp;14.20;"_s << u"1 tbsp = 14.2 g"_s << u"14.2"_s;
    QTest::newRow("just above half a gram") << u"1 pinch;0.6;"_s << u"1 pinch = 0.6 g"_s << u"0.6"_s;
    QTest::newRow("unit in the grams") << u"1 cup;244 g;"_s << u"⚠ 1 cup = 244 g"_s << QString();
    QTest::newRow("zero") << u"1 large;0;"_s << u"⚠ 1 large = 0"_s << QString();
    QTest::newRow("negative") << u"1 large;-3;"_s << u"⚠ 1 large = -3"_s << QString();
    QTest::newRow("nan") << u"1 large;nan;"_s << u"⚠ 1 large = nan"_s << QString();
    QTest::newRow("hexadecimal") << u"1 large;0x10;"_s << u"⚠ 1 large = 0x10"_s << QString();
    QTest::newRow("rounds to 0 g") << u"1 pinch;0.4;"_s << u"⚠ 1 pinch = 0.4"_s << QString();
    QTest::newRow("half a gram") << u"1 pinch;0.5;"_s << u"⚠ 1 pinch = 0.5"_s << QString();
    QTest::newRow("tiny") << u"1 pinch;0.0000001;"_s << u"⚠ 1 pinch = 0.0000001"_s << QString();
    QTest::newRow("no grams") << u"1 large;;"_s << u"⚠ 1 large"_s << QString();
    QTest::newRow("no name") << u";244 g;"_s << u"⚠ 244 g"_s << QString();
}

void TestProductTable::handWrittenMeasure_keptAsWrittenAndUsedOnlyWhenUnderstood()
{
    QFETCH(QString, fields);
    QFETCH(QString, shown);
    QFETCH(QString, usableGrams);
    const QString File = Dir.filePath(u"hand-written.txt"_s);
    const QByteArray Content = "Egg;155;12.58;10.61;1.12;" + fields.toUtf8() + "\nMilk;64;3.2;3.6;4.8;\n";
    QVERIFY(WriteBytes(File, Content));
    ProductTable Table;
    Table.SetFile(File, QLocale(QLocale::English), LegacyCodePage::Windows1252);
    Table.SetNotUnderstoodTip(u"not understood"_s);
    QVERIFY(Table.Load());
    const QModelIndex Cell = Table.index(0, ProductColumn::Measure);
    QCOMPARE(Table.data(Cell, Qt::DisplayRole).toString(), shown);
    QCOMPARE(Table.MeasureOf(1).Grams, usableGrams);
    const bool Understood = !usableGrams.isEmpty();
    QCOMPARE(Table.data(Cell, Qt::ToolTipRole).toString(), Understood ? QString() : u"not understood"_s);
    Table.SetChanged();
    Table.Save();
    QCOMPARE(ReadBytes(File), Content);
    // The editor gets the text without the mark; Return on it unchanged is never refused (one that
    // now reads as a measure, such as "1 cup = 244 g", becomes one).
    const QString Edited = Table.data(Cell, Qt::EditRole).toString();
    QCOMPARE(Edited, Understood ? shown : shown.mid(2));
    QSignalSpy Rejected(&Table, &ProductTable::MeasureRejected);
    QVERIFY(Table.setData(Cell, Edited, Qt::EditRole));
    QCOMPARE(Rejected.size(), 0);
    if (Understood) { // nothing changed: the file's way of writing the grams stays
        Table.SetChanged();
        Table.Save();
        QCOMPARE(ReadBytes(File), Content);
    }
}

// The details of a row change as one step: undo and redo put them back and forth, the table is
// marked changed either way, a pair of a key this version does not know stays, and a save writes
// the row's nutrients field after its five fields.
void TestProductTable::changedNutrients_areOneUndoableStepWrittenOnSave()
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(u"Fodrina_en.txt"_s);
    QVERIFY(WriteBytes(File, "Milk;64;3.2;3.6;4.8;;;;Calcium=113 Omega3=0.1;\nApple;52;0.26;0.17;13.81;\n"));
    ProductTable Table;
    Table.SetFile(File, QLocale(QLocale::English), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    QCOMPARE(Names(Table), (QStringList{u"Apple"_s, u"Milk"_s}));
    const NutrientValues Before = Table.RowAt(2).Nutrients();
    NutrientValues After = Before;
    After.Set(Nutrient::Sugars, 5.1);
    After.Set(Nutrient::Sodium, 44);
    After.Clear(Nutrient::Calcium);

    QVERIFY(!Table.ChangeNutrients(2, Before)); // nothing new: no step, no change
    QVERIFY(!Table.ChangeNutrients(3, After));  // no such row
    QVERIFY(!Table.Changed());
    QCOMPARE(Table.History().count(), 0);

    QVERIFY(Table.ChangeNutrients(2, After));
    QVERIFY(Table.Changed());
    QCOMPARE(Table.History().count(), 1);
    QCOMPARE(Table.RowAt(2).Nutrients().FieldText(), u"Sugar_Tot=5.1 Sodium=44 Omega3=0.1"_s);
    QVERIFY(Table.RowAt(1).Nutrients().IsEmpty());
    Table.Save();
    QCOMPARE(ReadBytes(File),
             QByteArray("Apple;52;0.26;0.17;13.81;\nMilk;64;3.2;3.6;4.8;;;;Sugar_Tot=5.1 Sodium=44 Omega3=0.1;\n"));

    Table.History().undo();
    QCOMPARE(Table.RowAt(2).Nutrients(), Before);
    QVERIFY(Table.Changed()); // the file holds the step undone now
    Table.Save();
    QCOMPARE(ReadBytes(File),
             QByteArray("Apple;52;0.26;0.17;13.81;\nMilk;64;3.2;3.6;4.8;;;;Calcium=113 Omega3=0.1;\n"));
    Table.History().redo();
    QCOMPARE(Table.RowAt(2).Nutrients(), After);
    QVERIFY(Table.Changed());
}

// A step names its row by number: once rows are deleted, read again or dropped it could land on
// another product, so the history ends there; a product added at the end keeps it.
void TestProductTable::nutrientSteps_endWhenRowsShift()
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(u"Fodrina_en.txt"_s);
    QVERIFY(WriteBytes(File, Fixture));
    ProductTable Table;
    Table.SetFile(File, QLocale(QLocale::English), LegacyCodePage::Windows1252);
    QVERIFY(Table.Load());
    NutrientValues Fibre;
    Fibre.Set(Nutrient::Fiber, 2.4);
    const auto Change = [&] {
        QVERIFY(Table.ChangeNutrients(2, Fibre));
        Fibre.Set(Nutrient::Fiber, Fibre.Value(Nutrient::Fiber).value() + 1);
    };

    Change();
    Table.Add(u"Kefir"_s, u"41"_s, u"3.3"_s, u"1"_s, u"4"_s);
    QVERIFY(Table.History().canUndo());
    Table.Delete(1);
    QVERIFY(!Table.History().canUndo());
    Change();
    QVERIFY(Table.Load());
    QVERIFY(!Table.History().canUndo());
    Change();
    Table.Unload();
    QVERIFY(!Table.History().canUndo());
}

QTEST_GUILESS_MAIN(TestProductTable)
#include "test_product_table.moc"
