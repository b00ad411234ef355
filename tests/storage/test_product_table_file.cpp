// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/product_table_file.h"

#include "storage_test_helpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;
using namespace StorageTest;
using namespace Qt::StringLiterals;

namespace {

// Each table test passes one of these locales. The sort cases show that the order of lines follows
// the locale's language.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale Lithuanian(QLocale::Lithuanian, QLocale::Lithuania);

// A row as read: the five fields, the shown cells worked out later (empty), the measure's two cells.
QStringList Product(const QString &Name, const QString &Kcal, const QString &Protein, const QString &Fat,
                    const QString &Carbohydrate, const QString &MeasureName, const QString &MeasureGrams)
{
    // The five fields fill the first cells in order. The resize then pads the row to its full
    // width with empty strings, so the expected value matches a row read from a line that has only
    // five fields.
    QStringList Cells{Name, Kcal, Protein, Fat, Carbohydrate};
    Cells.resize(ProductCellCount);
    Cells[ProductColumn::MeasureName] = MeasureName;
    Cells[ProductColumn::MeasureGrams] = MeasureGrams;
    return Cells;
}

// This is the shorter form for a line without a measure: both measure cells stay empty.
QStringList Product(const QString &Name, const QString &Kcal, const QString &Protein, const QString &Fat,
                    const QString &Carbohydrate)
{
    return Product(Name, Kcal, Protein, Fat, Carbohydrate, {}, {});
}

// This helper lets the sort and name expectations be written as UTF-8 literals holding Cyrillic
// and Lithuanian letters.
QStringList Utf8(std::initializer_list<const char *> Texts)
{
    QStringList List;
    for (const char *Text : Texts)
        List.append(QString::fromUtf8(Text));
    return List;
}

} // namespace

class TestProductTableFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readProductTable_sortsAndSplitsLines_data();
    void readProductTable_sortsAndSplitsLines();
    void readThenWrite_rewritesSortedWithLineFeedsOnly();
    void missingOrUnwritableFile_throws();
    void sortTableLines_ignoresCaseAndFollowsLanguage_data();
    void sortTableLines_ignoresCaseAndFollowsLanguage();
    void hugeLineAndHugeTable_load();
    void legacyCodePageTable_keepsItsLettersAndIsSavedAsUtf8_data();
    void legacyCodePageTable_keepsItsLettersAndIsSavedAsUtf8();
    void readProductTable_givesStampOfWhatItRead();
    void householdMeasureFields_readAndWrittenBackUnchanged();
    void otherNames_readAfterTheMeasureAndWrittenBack_data();
    void otherNames_readAfterTheMeasureAndWrittenBack();
    void nutrients_readAfterTheOtherNamesAndWrittenBack_data();
    void nutrients_readAfterTheOtherNamesAndWrittenBack();
    void legacyAndNutrientLines_fileWrittenBackByteForByte();
};

// Each row gives the raw file bytes and the rows expected back, already in sorted order.
void TestProductTableFile::readProductTable_sortsAndSplitsLines_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QList<QStringList>>("Rows");

    const QStringList Apple = Product(QStringLiteral("apple"), QStringLiteral("52"), QStringLiteral("0.3"),
                                      QStringLiteral("0.2"), QStringLiteral("14"));
    const QStringList Milk = Product(QStringLiteral("Milk"), QStringLiteral("64"), QStringLiteral("3.2"),
                                     QStringLiteral("3.6"), QStringLiteral("4.8"));
    const QStringList Empty = Product({}, {}, {}, {}, {});

    // The order ignores case, so "apple" comes before "Milk" even though 'M' precedes 'a' in code
    // order.
    QTest::newRow("two lines, apple first ignoring case")
        << QByteArray("Milk;64;3.2;3.6;4.8;\napple;52;0.3;0.2;14;\n") << QList<QStringList>{Apple, Milk};
    // A hand-edited line whose last field lacks its ";" keeps that field.
    QTest::newRow("missing final separator keeps the carbohydrate")
        << QByteArray("Milk;64;3.2;3.6;4.8") << QList<QStringList>{Milk};
    // A kcal value with no ';' after it is still read, and the three missing fields are empty.
    QTest::newRow("kcal without separator")
        << QByteArray("Bread;250\n")
        << QList<QStringList>{Product(QStringLiteral("Bread"), QStringLiteral("250"), {}, {}, {})};
    QTest::newRow("three fields missing")
        << QByteArray("Bread;250;\n")
        << QList<QStringList>{Product(QStringLiteral("Bread"), QStringLiteral("250"), {}, {}, {})};
    // What follows the five fields is a measure's two, kept as written even when it is no measure.
    QTest::newRow("text after the fifth separator kept as a measure")
        << QByteArray("Milk;64;3.2;3.6;4.8;1000;extra\n")
        << QList<QStringList>{Product(QStringLiteral("Milk"), QStringLiteral("64"), QStringLiteral("3.2"),
                                      QStringLiteral("3.6"), QStringLiteral("4.8"), QStringLiteral("1000"),
                                      QStringLiteral("extra"))};
    // "extra" lies past the eighth separator, yet the row still equals plain Milk, so nothing from
    // it lands in any cell.
    QTest::newRow("text after the eighth separator ignored")
        << QByteArray("Milk;64;3.2;3.6;4.8;;;;extra\n") << QList<QStringList>{Milk};
    QTest::newRow("no separator at all is a name")
        << QByteArray("just a name\n") << QList<QStringList>{Product(QStringLiteral("just a name"), {}, {}, {}, {})};
    // A blank line yields a row of empty cells, and that row sorts before every named one.
    QTest::newRow("empty line gives an empty row")
        << QByteArray("Milk;64;3.2;3.6;4.8;\n\napple;52;0.3;0.2;14;\n") << QList<QStringList>{Empty, Apple, Milk};
    // Spaces around names and numbers survive reading unchanged.
    QTest::newRow("cells are not trimmed")
        << QByteArray(" Tea ; 1 ;0;0;0.2;\n")
        << QList<QStringList>{Product(QStringLiteral(" Tea "), QStringLiteral(" 1 "), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0.2"))};
    QTest::newRow("0 bytes: no rows") << QByteArray() << QList<QStringList>{};
    // The UTF-8 mark is not part of the first name, and a lone CR ends a line just as LF does.
    QTest::newRow("byte order mark and CR line ends")
        << QByteArray("\xEF\xBB\xBFMilk;64;3.2;3.6;4.8;\rapple;52;0.3;0.2;14;\r") << QList<QStringList>{Apple, Milk};
    QTest::newRow("CRLF, last line without line end")
        << QByteArray("Milk;64;3.2;3.6;4.8;\r\napple;52;0.3;0.2;14;") << QList<QStringList>{Apple, Milk};
    // The same two rows come out of UTF-16 text, so the encoding is taken from the mark and not
    // assumed to be UTF-8.
    QTest::newRow("UTF-16 with mark") << Utf16WithMark(
                                             QStringLiteral("Milk;64;3.2;3.6;4.8;\r\napple;52;0.3;0.2;14;\r\n"),
                                             Endian::Little)
                                      << QList<QStringList>{Apple, Milk};
}

void TestProductTableFile::readProductTable_sortsAndSplitsLines()
{
    QFETCH(QByteArray, Content);
    QFETCH(QList<QStringList>, Rows);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina_en.txt"));
    QVERIFY(WriteBytes(Name, Content));

    // The file is named like a table but is placed in a temporary folder; the locale alone decides
    // the sort.
    const std::vector<TableRow> Read = ReadProductTable(Name, English);

    QCOMPARE(CellsOfRows(Read), Rows);
    QCOMPARE(ReadBytes(Name), Content); // reading never touches the file
}

// What the program does on saving: a line per row from its first five cells, sorted, written.
void TestProductTableFile::readThenWrite_rewritesSortedWithLineFeedsOnly()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina_en.txt"));
    // This input mixes a mark, CRLF, lone CR and a last line with no line end. It also has lines
    // missing their final ';' and lines with fewer than five fields.
    QVERIFY(WriteBytes(Name, QByteArray("\xEF\xBB\xBFMilk;64;3.2;3.6;4.8\r\napple;52;0.3;0.2;14;\r\n"
                                        "Bread;250;\rcheese;350;25;27;1.3;\rCherry")));

    QStringList Lines;
    for (const TableRow &Row : ReadProductTable(Name, English))
        Lines.append(Row.Line(ProductFieldCount));
    Lines.append(QStringLiteral("Banana;89;1.1;0.3;23;")); // added at the end, as the program does
    // Lines are handed over unsorted, and the expected bytes come back sorted. Banana, appended
    // last, lands between apple and Bread. The output has no mark and uses LF only.
    WriteProductTable(Name, Lines, English);

    QCOMPARE(ReadBytes(Name), QByteArray("apple;52;0.3;0.2;14;\n"
                                         "Banana;89;1.1;0.3;23;\n"
                                         "Bread;250;;;;\n"
                                         "cheese;350;25;27;1.3;\n"
                                         "Cherry;;;;;\n"
                                         "Milk;64;3.2;3.6;4.8;\n"));
}

// Both failures come as FileError. FileErrorOf returns the caught error, and that result is empty
// when nothing was thrown, which the QVERIFY checks.
void TestProductTableFile::missingOrUnwritableFile_throws()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Missing = Dir.filePath(QStringLiteral("Fodrina_ru.txt"));

    // A missing table throws, whereas ReadDishes returns an empty set for a missing file.
    const auto ReadError = FileErrorOf([&] { ReadProductTable(Missing, Russian); });
    QVERIFY(ReadError);
    QCOMPARE(ReadError->FileName, Missing);

    // The per-user names are empty when the user's folder could not be made.
    const auto WriteError =
        FileErrorOf([&] { WriteProductTable(QString(), {QStringLiteral("Milk;64;3.2;3.6;4.8;")}, English); });
    // An empty name must fail as a write operation with a stated reason. Its FileName is not
    // compared here.
    QVERIFY(WriteError);
    QCOMPARE(WriteError->Op, FileError::Operation::Write);
    QVERIFY(!WriteError->Reason.isEmpty());
}

void TestProductTableFile::sortTableLines_ignoresCaseAndFollowsLanguage_data()
{
    QTest::addColumn<QLocale>("Locale");
    QTest::addColumn<QStringList>("Lines");
    QTest::addColumn<QStringList>("Sorted");

    // With case ignored, "Apple" and "apricot" fall together before "banana".
    QTest::newRow("English ignores case") << English << Utf8({"banana;", "Apple;", "cherry;", "apricot;"})
                                          << Utf8({"Apple;", "apricot;", "banana;", "cherry;"});
    // Lines equal but for case keep their order, whichever order that is.
    QTest::newRow("equal but for case, small first")
        << English << Utf8({"milk;1;", "Milk;1;", "apple;"}) << Utf8({"apple;", "milk;1;", "Milk;1;"});
    QTest::newRow("equal but for case, capital first")
        << English << Utf8({"Milk;1;", "apple;", "milk;1;"}) << Utf8({"apple;", "Milk;1;", "milk;1;"});
    {
        // Enough lines that a sort which is not stable would move equal ones about.
        QStringList Lines;
        QStringList Milks;
        // Bits 0–3 of i choose which letters of "milk" are capitals, giving all 16 spellings. From
        // i = 16 on, i/16 appends "1", "2" or "3". For example, i = 21 (binary 10101) gives
        // "MiLk;1". Each group of 16 is equal ignoring case.
        for (int i = 0; i < 64; ++i) {
            QString Milk = QStringLiteral("milk;");
            for (int Letter = 0; Letter < 4; ++Letter) {
                if ((i >> Letter) & 1)
                    Milk[Letter] = Milk[Letter].toUpper();
            }
            if (i >= 16)
                Milk += QString::number(i / 16); // "milk;1" and "MILK;1" are equal too
            Milks.append(Milk);
            // Apple and zucchini lines alternate between the milks, so a sort must move every milk
            // line, and an unstable sort would reorder the equal ones.
            Lines.append(i % 2 ? QStringLiteral("zucchini;") : QStringLiteral("apple;"));
            Lines.append(Milk);
        }
        // The expected milks keep the order they were generated in: the groups rise by suffix, and
        // within each group the input order is kept.
        const QStringList Sorted =
            QStringList(32, QStringLiteral("apple;")) + Milks + QStringList(32, QStringLiteral("zucchini;"));
        QTest::newRow("many lines equal but for case keep their order") << English << Lines << Sorted;
    }
    // The capital "Я" sorts last, as in the alphabet, and not by its case.
    QTest::newRow("Russian ignores case") << Russian << Utf8({"Яблоко;", "банан;", "Апельсин;", "груша;"})
                                          << Utf8({"Апельсин;", "банан;", "груша;", "Яблоко;"});
    // Ё comes before every other Cyrillic capital in Unicode, but sorts with Е.
    QTest::newRow("Russian Ё sorts with Е")
        << Russian << Utf8({"Жир;", "Ёрш;", "Арбуз;", "Ель;"}) << Utf8({"Арбуз;", "Ель;", "Ёрш;", "Жир;"});
    // Ą is an A; in Unicode it comes after Z.
    QTest::newRow("Lithuanian Ą among the A words")
        << Lithuanian << Utf8({"Zuikis;", "Ąžuolas;", "Bananas;", "Avižos;"})
        << Utf8({"Avižos;", "Ąžuolas;", "Bananas;", "Zuikis;"});
    // Č and Š are letters of their own after C and S in Lithuanian (in English Č would go with C).
    QTest::newRow("Lithuanian Č after C, Š after S")
        << Lithuanian << Utf8({"Šaltibarščiai;", "Dešra;", "Česnakas;", "Tešla;", "Cukrus;", "Sūris;"})
        << Utf8({"Cukrus;", "Česnakas;", "Dešra;", "Sūris;", "Šaltibarščiai;", "Tešla;"});
}

void TestProductTableFile::sortTableLines_ignoresCaseAndFollowsLanguage()
{
    QFETCH(QLocale, Locale);
    QFETCH(QStringList, Lines);
    QFETCH(QStringList, Sorted);

    // SortTableLines sorts the list in place, so Lines itself is compared afterwards.
    SortTableLines(Lines, Locale);
    QCOMPARE(Lines, Sorted);
}

void TestProductTableFile::hugeLineAndHugeTable_load()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());

    const QString LongName(100000, u'x');
    const QString LineFile = Dir.filePath(QStringLiteral("line.txt"));
    // The first line has a 100,000-character name and full fields. The second is 100,000 'y's with
    // no ';' and no line end.
    QVERIFY(WriteBytes(LineFile, (LongName + QStringLiteral(";1;2;3;4;\n") + QString(100000, u'y')).toUtf8()));
    const std::vector<TableRow> LongRows = ReadProductTable(LineFile, English);
    // There are two rows, and the long 'x' name comes first because 'x' sorts before 'y'.
    QCOMPARE(LongRows.size(), size_t(2));
    QCOMPARE(LongRows[0].Cell(0), LongName);
    QCOMPARE(LongRows[0].Cell(4), QStringLiteral("4"));
    QCOMPARE(CellsOf(LongRows[1]), Product(QString(100000, u'y'), {}, {}, {}, {}));

    // 100,000 products written in reverse order come back sorted.
    constexpr int Count = 100000;
    QByteArray Bytes;
    Bytes.reserve(Count * 32);
    for (int i = Count - 1; i >= 0; --i)
        Bytes += "Product " + QByteArray::number(i).rightJustified(6, '0') + ";" + QByteArray::number(i % 900) +
                 ";1.5;2.5;3.5;\n";
    const QString TableFile = Dir.filePath(QStringLiteral("Fodrina_en.txt"));
    QVERIFY(WriteBytes(TableFile, Bytes));
    const std::vector<TableRow> Rows = ReadProductTable(TableFile, English);
    // All 100,000 lines become rows; none is lost or merged.
    QCOMPARE(Rows.size(), size_t(Count));
    QCOMPARE(CellsOf(Rows.front()), Product(QStringLiteral("Product 000000"), QStringLiteral("0"),
                                            QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("3.5")));
    QCOMPARE(Rows[12345].Cell(0), QStringLiteral("Product 012345"));
    QCOMPARE(Rows.back().Cell(0), QStringLiteral("Product 099999"));
}

// Tables saved by an older editor in their language's code page, spelled out byte by byte.
void TestProductTableFile::legacyCodePageTable_keepsItsLettersAndIsSavedAsUtf8_data()
{
    // The int is handed to LegacyCodePageOf. Each data row pairs it with the locale and the code
    // page named in that row.
    QTest::addColumn<int>("Language");
    QTest::addColumn<QLocale>("Locale");
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QStringList>("Names"); // in sorted order

    // The literal is split after the escape because a hex escape keeps consuming hex digits, so
    // "\xE9e" would be read as one escape.
    QTest::newRow("English, Windows-1252") << 1 << English
                                           << QByteArray("Cr\xE8me br\xFBl\xE9"
                                                         "e;300;4;20;25;\r\nJalape\xF1o;29;0.9;0.4;6.5;\r\n")
                                           << Utf8({"Crème brûlée", "Jalapeño"});
    // The second line lacks its final ';', and the expected names are given in sorted order.
    QTest::newRow("Russian, Windows-1251")
        << 2 << Russian << QByteArray("\xDF\xE1\xEB\xEE\xEA\xEE;52;0.3;0.2;14;\r\n\xC0\xE9\xF0\xE0\xED;40;3;1;5\r\n")
        << Utf8({"Айран", "Яблоко"});
    QTest::newRow("Lithuanian, Windows-1257")
        << 3 << Lithuanian
        << QByteArray("\xDE"
                      "alia var\xF0k\xEB;120;17;5;2;\n\xC0\xFEuol\xF8 rie\xF0utai;650;15;60;14;\n")
        << Utf8({"Ąžuolų riešutai", "Žalia varškė"});
    // Valid UTF-8 stays UTF-8 whatever the language.
    QTest::newRow("Russian table in UTF-8")
        << 2 << Russian << QString::fromUtf8("Яблоко;52;0.3;0.2;14;\n").toUtf8() << Utf8({"Яблоко"});
}

void TestProductTableFile::legacyCodePageTable_keepsItsLettersAndIsSavedAsUtf8()
{
    QFETCH(int, Language);
    QFETCH(QLocale, Locale);
    QFETCH(QByteArray, Content);
    QFETCH(QStringList, Names);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.txt"));
    QVERIFY(WriteBytes(Name, Content));

    // Bytes that are not valid UTF-8 are decoded with the given code page. The last data row shows
    // that valid UTF-8 is not decoded this way.
    const std::vector<TableRow> Rows = ReadProductTable(Name, Locale, LegacyCodePageOf(Language));
    QStringList Read;
    QStringList Lines;
    for (const TableRow &Row : Rows) {
        Read.append(Row.Cell(0));
        // Five-field lines are collected so the table can be written back the way the program
        // saves it.
        Lines.append(Row.Line(ProductFieldCount));
    }
    QCOMPARE(Read, Names);

    // Saved as UTF-8 with the same text: no letter lost, and it reads back the same.
    WriteProductTable(Name, Lines, Locale);
    const QByteArray Saved = ReadBytes(Name);
    QVERIFY(!Saved.contains("\xEF\xBF\xBD")); // U+FFFD
    // The written bytes must be exactly the UTF-8 lines as LinesToBytes makes them, in the order
    // they were read.
    QCOMPARE(Saved, LinesToBytes(Lines));
    // Reading the saved file with the same code page still gives the same rows, because the file
    // is now UTF-8.
    QCOMPARE(CellsOfRows(ReadProductTable(Name, Locale, LegacyCodePageOf(Language))), CellsOfRows(Rows));
}

void TestProductTableFile::readProductTable_givesStampOfWhatItRead()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina_en.txt"));
    const QByteArray Content("Milk;64;3.2;3.6;4.8;\n");
    QVERIFY(WriteBytes(Name, Content));

    // The read fills Stamp, which records whether the file existed, its byte size and its
    // modification time in milliseconds.
    FileStamp Stamp;
    ReadProductTable(Name, English, LegacyCodePage::Windows1252, &Stamp);

    QVERIFY(Stamp.Exists);
    QCOMPARE(Stamp.Size, Content.size());
    QVERIFY(Stamp.ModifiedMs > 0);
    // A file that is untouched since it was read must not count as changed.
    QVERIFY(!FileChangedSince(Name, Stamp));
    // The new content is the same length as the old, so size alone would not reveal this change.
    QVERIFY(WriteBytes(Name, "Milk;64;3.2;3.6;4.9;\n"));
    QVERIFY(FileChangedSince(Name, Stamp));
}

// Lines with a household measure keep it; lines without stay five fields, byte for byte.
void TestProductTableFile::householdMeasureFields_readAndWrittenBackUnchanged()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina_en.txt"));
    // These lines are already sorted, and each ends with ';' and LF, so writing them back must
    // give the same bytes.
    const QByteArray Content("Bread;250;9;3.2;49;1 slice;30;\n"
                             "Egg, whole, boiled;155;12.58;10.61;1.12;1 large;50;\n"
                             "Milk;64;3.2;3.6;4.8;\n");
    QVERIFY(WriteBytes(Name, Content));

    const std::vector<TableRow> Rows = ReadProductTable(Name, English);
    QCOMPARE(Rows.size(), size_t(3));
    QCOMPARE(Rows[1].Cell(ProductColumn::MeasureName), QStringLiteral("1 large"));
    QCOMPARE(Rows[1].Cell(ProductColumn::MeasureGrams), QStringLiteral("50"));
    // A row holding a measure has its full width of cells.
    QCOMPARE(Rows[1].ColumnCount(), ProductCellCount);

    QStringList Lines;
    for (const TableRow &Row : Rows)
        Lines.append(ProductLine(Row));
    WriteProductTable(Name, Lines, English);
    QCOMPARE(ReadBytes(Name), Content);
    // An older reader of five fields sees the same five.
    QCOMPARE(ReadProductTable(Name, English)[1].Line(ProductFieldCount),
             QStringLiteral("Egg, whole, boiled;155;12.58;10.61;1.12;"));
}

void TestProductTableFile::otherNames_readAfterTheMeasureAndWrittenBack_data()
{
    QTest::addColumn<QString>("Line");
    QTest::addColumn<QString>("MeasureGrams");
    QTest::addColumn<QString>("OtherNames");
    QTest::addColumn<QString>("Written"); // the line the row is written as
    // Each row gives a line, the measure grams and other names read from it, and the line it is
    // written back as.
    QTest::newRow("with a measure") << u"Сельдь, солёная;217;19;15;0;1 кусок;15;селёдка;"_s << u"15"_s << u"селёдка"_s
                                    << u"Сельдь, солёная;217;19;15;0;1 кусок;15;селёдка;"_s;
    // The spaces around the comma in the other names are kept as written.
    QTest::newRow("without a measure, blanks kept as written")
        << u"Батон;262;7.5;2.9;51;;;батон , булка;"_s << QString() << u"батон , булка"_s
        << u"Батон;262;7.5;2.9;51;;;батон , булка;"_s;
    // Writing restores the final ';' that the line lacked.
    QTest::newRow("last field without its separator") << u"Fries;312;3.4;15;41;1 serving;117;chips"_s << u"117"_s
                                                      << u"chips"_s << u"Fries;312;3.4;15;41;1 serving;117;chips;"_s;
    QTest::newRow("a measure that is none is kept as written, with the other names")
        << u"Oats;389;17;7;66;1 cup;none;porridge;"_s << u"none"_s << u"porridge"_s
        << u"Oats;389;17;7;66;1 cup;none;porridge;"_s;
    // With the other names empty, the trailing field is dropped and the line ends after the
    // measure grams.
    QTest::newRow("empty other names: the measure line as before")
        << u"Bread;250;9;3.2;49;1 slice;30;;"_s << u"30"_s << QString() << u"Bread;250;9;3.2;49;1 slice;30;"_s;
    // A field after the other names is not kept when the row is written.
    QTest::newRow("text after the other names dropped")
        << u"Kefir;41;3;1;4;;;кефирчик;extra;"_s << QString() << u"кефирчик"_s << u"Kefir;41;3;1;4;;;кефирчик;"_s;
}

// The other names follow the measure's two fields (empty without a measure); a product without
// them is written as before.
void TestProductTableFile::otherNames_readAfterTheMeasureAndWrittenBack()
{
    QFETCH(QString, Line);
    QFETCH(QString, MeasureGrams);
    QFETCH(QString, OtherNames);
    QFETCH(QString, Written);
    // ProductRowFromLine parses a single line into a row without going through a file.
    const TableRow Row = ProductRowFromLine(Line);
    QCOMPARE(Row.Cell(ProductColumn::MeasureGrams), MeasureGrams);
    QCOMPARE(Row.Cell(ProductColumn::OtherNames), OtherNames);
    QCOMPARE(ProductLine(Row), Written);
    // What is written reads back as the same row, and an older reader still sees its five fields.
    const TableRow Again = ProductRowFromLine(Written);
    for (int Col = 0; Col < ProductCellCount; ++Col)
        QCOMPARE(Again.Cell(Col), Row.Cell(Col));
    // section(u';', 0, 4) keeps the first five fields: "Fries;312;3.4;15;41;1 serving;117;chips"
    // gives "Fries;312;3.4;15;41", and a ';' is added.
    QCOMPARE(Again.Line(ProductFieldCount), Line.section(u';', 0, 4) + u';');
}

void TestProductTableFile::nutrients_readAfterTheOtherNamesAndWrittenBack_data()
{
    QTest::addColumn<QString>("Line");
    QTest::addColumn<QString>("Nutrients"); // as the row holds them
    QTest::addColumn<QString>("Written");
    // Each row gives a line, the nutrient text the row holds, and the line it is written back as.
    QTest::newRow("legacy line") << u"Milk;64;3.2;3.6;4.8;"_s << QString() << u"Milk;64;3.2;3.6;4.8;"_s;
    QTest::newRow("after empty measure and other names")
        << u"Apples, with skin;52;0.26;0.17;13.81;;;;Fiber_TD=2.4 Sugar_Tot=10.39 Vit_C=4.6;"_s
        << u"Fiber_TD=2.4 Sugar_Tot=10.39 Vit_C=4.6"_s
        << u"Apples, with skin;52;0.26;0.17;13.81;;;;Fiber_TD=2.4 Sugar_Tot=10.39 Vit_C=4.6;"_s;
    QTest::newRow("after a measure and other names")
        << u"Egg;143;12.56;9.51;0.72;1 large;50;eggs;Cholestrl=372 Vit_B12=0.89;"_s << u"Cholestrl=372 Vit_B12=0.89"_s
        << u"Egg;143;12.56;9.51;0.72;1 large;50;eggs;Cholestrl=372 Vit_B12=0.89;"_s;
    QTest::newRow("keys of a newer version kept")
        << u"Kale;49;4.28;0.93;8.75;;;;Vit_C=120 Omega3=0.18 Vit_D=0;"_s << u"Vit_C=120 Omega3=0.18 Vit_D=0"_s
        << u"Kale;49;4.28;0.93;8.75;;;;Vit_C=120 Omega3=0.18 Vit_D=0;"_s;
    // Empty other-names and nutrient fields leave nothing behind; the line ends after the measure
    // grams, as a measure line did before.
    QTest::newRow("empty field: written as before it existed")
        << u"Bread;250;9;3.2;49;1 slice;30;;;"_s << QString() << u"Bread;250;9;3.2;49;1 slice;30;"_s;
    QTest::newRow("last field without its separator")
        << u"Pear;57;0.36;0.14;15.23;;;;Fiber_TD=3.1"_s << u"Fiber_TD=3.1"_s
        << u"Pear;57;0.36;0.14;15.23;;;;Fiber_TD=3.1;"_s;
    // "Fiber_TD=x" has no number, so it is dropped both from what the row holds and from what is
    // written.
    QTest::newRow("a bad amount is unknown") << u"Pear;57;0.36;0.14;15.23;;;;Fiber_TD=x Iron=0.18;"_s << u"Iron=0.18"_s
                                             << u"Pear;57;0.36;0.14;15.23;;;;Iron=0.18;"_s;
    // A field after the nutrients is not kept.
    QTest::newRow("text after the nutrients dropped") << u"Pear;57;0.36;0.14;15.23;;;;Iron=0.18;later;"_s
                                                      << u"Iron=0.18"_s << u"Pear;57;0.36;0.14;15.23;;;;Iron=0.18;"_s;
}

// The nutrients follow the other names (all three fields before them kept, empty or not); a
// product without them is written as before.
void TestProductTableFile::nutrients_readAfterTheOtherNamesAndWrittenBack()
{
    QFETCH(QString, Line);
    QFETCH(QString, Nutrients);
    QFETCH(QString, Written);
    const TableRow Row = ProductRowFromLine(Line);
    // FieldText gives the nutrients back as the row holds them, as space-separated key=value
    // pairs.
    QCOMPARE(Row.Nutrients().FieldText(), Nutrients);
    QCOMPARE(ProductLine(Row), Written);
    const TableRow Again = ProductRowFromLine(Written);
    // Comparing whole rows also covers the nutrients, which the cell loop below does not.
    QCOMPARE(Again, Row);
    // An older reader of eight fields sees the same cells; none holds the nutrients.
    for (int Col = 0; Col < ProductCellCount; ++Col)
        QVERIFY(!Again.Cell(Col).contains(u'='));
}

void TestProductTableFile::legacyAndNutrientLines_fileWrittenBackByteForByte()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina_en.txt"));
    // Each kind of line appears once, already sorted: measure with nutrients but no other names,
    // measure only, nutrients only, and plain five fields.
    const QByteArray Content("Apples, with skin;52;0.26;0.17;13.81;1 cup, sliced;108.76;;Fiber_TD=2.4 Vit_C=4.6;\n"
                             "Bread;250;9;3.2;49;1 slice;30;\n"
                             "Kale;49;4.28;0.93;8.75;;;;Vit_C=120 Omega3=0.18;\n"
                             "Milk;64;3.2;3.6;4.8;\n");
    QVERIFY(WriteBytes(Name, Content));
    const std::vector<TableRow> Rows = ReadProductTable(Name, English);
    QCOMPARE(Rows.size(), size_t(4));
    // The key "Vit_C" in the first line is read as Nutrient::VitaminC with the value 4.6.
    QCOMPARE(Rows[0].Nutrients().Value(Nutrient::VitaminC), std::optional<double>(4.6));
    // Milk has no nutrient field, so its nutrients are empty rather than zero.
    QVERIFY(Rows[3].Nutrients().IsEmpty());
    QStringList Lines;
    for (const TableRow &Row : Rows)
        Lines.append(ProductLine(Row));
    WriteProductTable(Name, Lines, English);
    // Writing every row with ProductLine reproduces the file byte for byte, the empty other-names
    // field of the first line included.
    QCOMPARE(ReadBytes(Name), Content);
}

QTEST_GUILESS_MAIN(TestProductTableFile)
#include "test_product_table_file.moc"
