// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/meal_list_file.h"

#include "storage/product_table_file.h"
#include "storage_test_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Fodrina;
using namespace StorageTest;

// Slots are declared here and defined below; each _data slot supplies the rows for the slot of the
// same name.
class TestMealListFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mealListFileName_replacesLastExtensionWithCa_data();
    void mealListFileName_replacesLastExtensionWithCa();
    void writeThenRead_keepsRowsCellsAndOrder();
    void emptyList_writesZeroBytesAndReadsNoRows();
    void readMealList_splitsEveryLineIntoFiveCells_data();
    void readMealList_splitsEveryLineIntoFiveCells();
    void missingFileOrImpossibleName_throws();
    void legacyCodePage_readInTheInterfaceLanguagesCodePage_data();
    void legacyCodePage_readInTheInterfaceLanguagesCodePage();
    void nutrientFields_readAndWrittenBackUnchanged();
    void otherNutrients_followTheMacrosAndAreWrittenBack_data();
    void otherNutrients_followTheMacrosAndAreWrittenBack();
    void unusableFile_refusedWithItsReason_data();
    void unusableFile_refusedWithItsReason();
    void weightWords_writeTheLanguagesFileBytes_data();
    void weightWords_writeTheLanguagesFileBytes();
};

// Chosen names against the names a meal list is saved under. Only the last extension of the file
// name becomes .ca, or .ca is added when there is none. Dots in folder names stay.
void TestMealListFile::mealListFileName_replacesLastExtensionWithCa_data()
{
    QTest::addColumn<QString>("Chosen");
    QTest::addColumn<QString>("Saved");

    QTest::newRow("lunch.txt") << QStringLiteral("lunch.txt") << QStringLiteral("lunch.ca");
    QTest::newRow("day.1") << QStringLiteral("day.1") << QStringLiteral("day.ca");
    QTest::newRow("no extension") << QStringLiteral("menu") << QStringLiteral("menu.ca");
    QTest::newRow("already .ca") << QStringLiteral("menu.ca") << QStringLiteral("menu.ca");
    QTest::newRow("only the last extension") << QStringLiteral("a.b.c") << QStringLiteral("a.b.ca");
    QTest::newRow("dot only in a folder name")
        << QStringLiteral("/dir.with.dot/menu") << QStringLiteral("/dir.with.dot/menu.ca");
    QTest::newRow("full path") << QString::fromUtf8("/home/Jūratė/Обед.txt")
                               << QString::fromUtf8("/home/Jūratė/Обед.ca");
}

void TestMealListFile::mealListFileName_replacesLastExtensionWithCa()
{
    QFETCH(QString, Chosen);
    QFETCH(QString, Saved);

    QCOMPARE(MealListFileName(Chosen), Saved);
}

void TestMealListFile::writeThenRead_keepsRowsCellsAndOrder()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("lunch.ca"));
    // The file already holds a longer line, so the write must replace the whole content rather
    // than overwrite its start.
    QVERIFY(WriteBytes(Name, QByteArray("an older and much longer meal list;;;;;\n")));
    // Not in sorted order: a meal list keeps the order of the grid.
    const QStringList Lines{
        QString::fromUtf8("Молоко;1 кг 250 г;64;1250;800;"),
        QStringLiteral("Apple;150 g;52;150;78;"),
        QString::fromUtf8("Šaltibarščiai;2 kg 5 g;60;2005;1203;"),
        QStringLiteral(";;;;;"),
    };

    // The lines are written as given, unsorted and with one line of empty cells at the end; both
    // must survive.
    WriteMealList(Name, Lines);

    // The file must be exactly the lines in UTF-8, each ended by LF, with no mark and nothing left
    // of the earlier content.
    QCOMPARE(ReadBytes(Name), (Lines.join(u'\n') + u'\n').toUtf8());
    // Each read row has MealColumnCount cells: the five written values, then empty nutrient cells,
    // as the apple row and the all-empty row show.
    const std::vector<TableRow> Rows = ReadMealList(Name);
    QCOMPARE(Rows.size(), size_t(4));
    QCOMPARE(CellsOf(Rows[1]),
             (QStringList{QStringLiteral("Apple"), QStringLiteral("150 g"), QStringLiteral("52"), QStringLiteral("150"),
                          QStringLiteral("78"), QString(), QString(), QString()}));
    QCOMPARE(CellsOf(Rows[3]), QStringList(MealColumnCount, QString()));
    // Line(MealBaseFieldCount) rebuilds each input line exactly, including its trailing separator.
    for (size_t i = 0; i < Rows.size(); ++i)
        QCOMPARE(Rows[i].Line(MealBaseFieldCount), Lines[qsizetype(i)]);
}

void TestMealListFile::emptyList_writesZeroBytesAndReadsNoRows()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Fresh = Dir.filePath(QStringLiteral("fresh.ca"));
    const QString Replaced = Dir.filePath(QStringLiteral("replaced.ca"));
    QVERIFY(WriteBytes(Replaced, QByteArray("Apple;150 g;52;150;78;\n")));

    // Writing no lines makes a new file of zero bytes and truncates an existing one to zero;
    // reading either gives no rows.
    WriteMealList(Fresh, {});
    WriteMealList(Replaced, {});

    for (const QString &Name : {Fresh, Replaced}) {
        QVERIFY(QFileInfo(Name).isFile());
        QCOMPARE(QFileInfo(Name).size(), 0);
        QCOMPARE(ReadMealList(Name).size(), size_t(0));
    }
}

// Each row gives file bytes and the five leading cells expected per line; the test pads them with
// empty nutrient cells.
void TestMealListFile::readMealList_splitsEveryLineIntoFiveCells_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QList<QStringList>>("Rows");

    const QStringList Apple{QStringLiteral("Apple"), QStringLiteral("150 g"), QStringLiteral("52"),
                            QStringLiteral("150"), QStringLiteral("78")};
    const QStringList Milk{QString::fromUtf8("Молоко"), QString::fromUtf8("250 г"), QStringLiteral("64"),
                           QStringLiteral("250"), QStringLiteral("160")};
    const QStringList Empty(5, QString());
    // Two lines with CRLF ends, encoded below as UTF-8 and as UTF-16 in both byte orders, each
    // with its mark.
    const QString Both = QString::fromUtf8("Apple;150 g;52;150;78;\r\nМолоко;250 г;64;250;160;\r\n");

    QTest::newRow("last line without line feed is read completely")
        << QByteArray("Apple;150 g;52;150;78;\nApple;150 g;52;150;78;") << QList<QStringList>{Apple, Apple};
    QTest::newRow("line without any separator is a name")
        << QByteArray("no separators here\n")
        << QList<QStringList>{{QStringLiteral("no separators here"), QString(), QString(), QString(), QString()}};
    QTest::newRow("empty line in the middle gives an empty row")
        << QByteArray("Apple;150 g;52;150;78;\n\nApple;150 g;52;150;78;\n") << QList<QStringList>{Apple, Empty, Apple};
    // Without the final separator, the fifth field still ends at the line end.
    QTest::newRow("missing final separator keeps the last cell")
        << QByteArray("Apple;150 g;52;150;78\n") << QList<QStringList>{Apple};
    // Older versions wrote such a line from a name holding ";": its last field now reads as protein.
    QTest::newRow("separator in a name shifts the row left")
        << QByteArray("Salt;ed nuts;100 g;600;100;600;\n")
        << QList<QStringList>{{QStringLiteral("Salt"), QStringLiteral("ed nuts"), QStringLiteral("100 g"),
                               QStringLiteral("600"), QStringLiteral("100"), QStringLiteral("600")}};
    // A lone CR also ends a line.
    QTest::newRow("CR line ends") << QByteArray("Apple;150 g;52;150;78;\rApple;150 g;52;150;78;\r")
                                  << QList<QStringList>{Apple, Apple};
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + Both.toUtf8() << QList<QStringList>{Apple, Milk};
    QTest::newRow("UTF-16 LE with mark") << Utf16WithMark(Both, Endian::Little) << QList<QStringList>{Apple, Milk};
    QTest::newRow("UTF-16 BE with mark") << Utf16WithMark(Both, Endian::Big) << QList<QStringList>{Apple, Milk};
}

void TestMealListFile::readMealList_splitsEveryLineIntoFiveCells()
{
    QFETCH(QByteArray, Content);
    QFETCH(QList<QStringList>, Rows);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("lunch.ca"));
    QVERIFY(WriteBytes(Name, Content));

    // The nutrient cells after the five stay empty in a file that has none.
    QList<QStringList> Expected = Rows;
    for (QStringList &Row : Expected)
        Row.resize(MealColumnCount);
    // CellsOfRows compares every cell of every row, so the padding cells must be empty too.
    QCOMPARE(CellsOfRows(ReadMealList(Name)), Expected);
}

// Reading a missing file must throw a read error naming it. Writing where a folder of that name
// stands must throw a write error naming it and leave the folder in place.
void TestMealListFile::missingFileOrImpossibleName_throws()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Missing = Dir.filePath(QStringLiteral("missing.ca"));
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("folder.ca")));
    const QString Folder = Dir.filePath(QStringLiteral("folder.ca"));

    const auto ReadError = FileErrorOf([&] { ReadMealList(Missing); });
    QVERIFY(ReadError);
    QCOMPARE(ReadError->Op, FileError::Operation::Read);
    QCOMPARE(ReadError->FileName, Missing);

    const auto WriteError = FileErrorOf([&] { WriteMealList(Folder, {QStringLiteral("Apple;150 g;52;150;78;")}); });
    QVERIFY(WriteError);
    QCOMPARE(WriteError->Op, FileError::Operation::Write);
    QCOMPARE(WriteError->FileName, Folder);
    QVERIFY(QFileInfo(Folder).isDir());
}

// The language number selects the legacy code page used for a file without a mark; each row's
// single-byte content must decode to the name given beside it.
void TestMealListFile::legacyCodePage_readInTheInterfaceLanguagesCodePage_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QString>("Name");

    QTest::newRow("English") << 1 << QByteArray("Cr\xEApe;100 g;227;100;227;\r\n") << QString::fromUtf8("Crêpe");
    QTest::newRow("Russian") << 2 << QByteArray("\xD2\xE2\xEE\xF0\xEE\xE3;200 g;120;200;240;\r\n")
                             << QString::fromUtf8("Творог");
    // The literal is split where a hex escape is followed by a letter that is itself a hex digit
    // (e, a); otherwise C++ would read that letter into the escape.
    QTest::newRow("Lithuanian") << 3
                                << QByteArray("\xC8"
                                              "esnak\xF8 pada\xFE"
                                              "as;10 g;149;10;15;\n")
                                << QString::fromUtf8("Česnakų padažas");
}

void TestMealListFile::legacyCodePage_readInTheInterfaceLanguagesCodePage()
{
    QFETCH(int, Language);
    QFETCH(QByteArray, Content);
    QFETCH(QString, Name);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString FileName = Dir.filePath(QStringLiteral("lunch.ca"));
    QVERIFY(WriteBytes(FileName, Content));

    // Read with the language's code page, the single row's first cell must be the expected name.
    const std::vector<TableRow> Rows = ReadMealList(FileName, LegacyCodePageOf(Language));
    QCOMPARE(Rows.size(), size_t(1));
    QCOMPARE(Rows[0].Cell(0), Name);
    // Written back, the same row comes out as UTF-8, so the legacy bytes do not survive a save.
    WriteMealList(FileName, {Rows[0].Line(MealColumnCount)});
    QCOMPARE(ReadBytes(FileName), (Rows[0].Line(MealColumnCount) + u'\n').toUtf8());
}

void TestMealListFile::nutrientFields_readAndWrittenBackUnchanged()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString FileName = Dir.filePath(QStringLiteral("lunch.ca"));
    // Rows with eight, five and eight fields; the third has an empty fat cell.
    const QByteArray Content("Milk;150 g;64;150;96;4.8;5.4;7.2;\n"
                             "Apple;150 g;52;150;78;\n"
                             "Tea;200 g;1;200;2;0;;0.4;\n");
    QVERIFY(WriteBytes(FileName, Content));

    // Reading MealFieldCount fields and writing with MealFieldCount and MealBaseFieldCount gives
    // the original bytes back: five-field lines are not padded and the empty cell is kept.
    const std::vector<TableRow> Rows =
        ReadMealList(FileName, LegacyCodePage::Windows1252, MealFieldCount, MealFieldCount);
    QCOMPARE(Rows.size(), size_t(3));
    QCOMPARE(Rows[0].Cell(7), QStringLiteral("7.2"));
    QStringList Lines;
    for (const TableRow &Row : Rows)
        Lines.append(Row.Line(MealFieldCount, MealBaseFieldCount));
    WriteMealList(FileName, Lines);
    QCOMPARE(ReadBytes(FileName), Content);
}

// Line is read, Nutrients is the text expected in the other-nutrients field, and Written is what
// MealLine gives. An empty ninth field is dropped and a missing final separator is added. In a
// three-field line, "Iron=1" sits in the third field and is not nutrients; the line is filled out
// to five fields.
void TestMealListFile::otherNutrients_followTheMacrosAndAreWrittenBack_data()
{
    QTest::addColumn<QString>("Line");
    QTest::addColumn<QString>("Nutrients");
    QTest::addColumn<QString>("Written");
    QTest::newRow("five fields") << QStringLiteral("Apple;150 g;52;150;78;") << QString()
                                 << QStringLiteral("Apple;150 g;52;150;78;");
    QTest::newRow("eight fields") << QStringLiteral("Milk;150 g;64;150;96;4.8;5.4;7.2;") << QString()
                                  << QStringLiteral("Milk;150 g;64;150;96;4.8;5.4;7.2;");
    QTest::newRow("with the others") << QStringLiteral("Apple;150 g;52;150;78;0.39;0.26;20.72;Fiber_TD=3.6 Vit_C=6.9;")
                                     << QStringLiteral("Fiber_TD=3.6 Vit_C=6.9")
                                     << QStringLiteral("Apple;150 g;52;150;78;0.39;0.26;20.72;Fiber_TD=3.6 Vit_C=6.9;");
    QTest::newRow("macros unknown, others known")
        << QStringLiteral("Tea;200 g;1;200;2;;;;Calcium=0 Omega3=1;") << QStringLiteral("Calcium=0 Omega3=1")
        << QStringLiteral("Tea;200 g;1;200;2;;;;Calcium=0 Omega3=1;");
    QTest::newRow("empty field: written as before") << QStringLiteral("Milk;150 g;64;150;96;4.8;5.4;7.2;;") << QString()
                                                    << QStringLiteral("Milk;150 g;64;150;96;4.8;5.4;7.2;");
    QTest::newRow("without its separator")
        << QStringLiteral("Apple;150 g;52;150;78;;;;Iron=0.18") << QStringLiteral("Iron=0.18")
        << QStringLiteral("Apple;150 g;52;150;78;;;;Iron=0.18;");
    QTest::newRow("short line is no nutrients")
        << QStringLiteral("Apple;150 g;Iron=1") << QString() << QStringLiteral("Apple;150 g;Iron=1;;;");
}

// A portion's other nutrients are one field after its three macros; a row without them is written
// as older versions wrote it, and what is written is read back as the same row.
void TestMealListFile::otherNutrients_followTheMacrosAndAreWrittenBack()
{
    QFETCH(QString, Line);
    QFETCH(QString, Nutrients);
    QFETCH(QString, Written);
    // The row must carry the expected nutrient text, give the expected line, and parse from that
    // line to an equal row.
    const TableRow Row = MealRowFromLine(Line);
    QCOMPARE(Row.Nutrients().FieldText(), Nutrients);
    QCOMPARE(MealLine(Row), Written);
    QCOMPARE(MealRowFromLine(Written), Row);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString FileName = Dir.filePath(QStringLiteral("day.ca"));
    // The written line then goes through a file: reading gives the same row, and writing it again
    // gives the same bytes.
    QVERIFY(WriteBytes(FileName, Written.toUtf8() + '\n'));
    const std::vector<TableRow> Rows = ReadMealList(FileName);
    QCOMPARE(Rows.size(), size_t(1));
    QCOMPARE(Rows[0], Row);
    WriteMealList(FileName, {MealLine(Rows[0])});
    QCOMPARE(ReadBytes(FileName), Written.toUtf8() + '\n');
}

// A pipe would block the window forever and a binary file load as thousands of junk rows: both
// are refused with the file's name, for meal lists and product tables alike.
void TestMealListFile::unusableFile_refusedWithItsReason_data()
{
    QTest::addColumn<QString>("FileName"); // empty: a pipe made in the test
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<int>("Problem"); // -1: read without error

    // A pipe and /dev/zero are not regular files; the binary bytes and a UTF-8 line followed by a
    // NUL are not text.
    QTest::newRow("pipe") << QString() << QByteArray() << int(FileError::Problem::NotRegularFile);
    QTest::newRow("device") << QStringLiteral("/dev/zero") << QByteArray() << int(FileError::Problem::NotRegularFile);
    // The explicit length 12 keeps the bytes after the first NUL, where a plain literal would end;
    // "\x7F" stands apart so the E is not taken into the hex escape.
    QTest::newRow("binary with NUL bytes") << QStringLiteral("data.bin")
                                           << QByteArray("\x7F"
                                                         "ELF\x02\x01\0\0;x;\n",
                                                         12)
                                           << int(FileError::Problem::NotText);
    // 17 bytes: the 15 of the apple line, the NUL and a final LF.
    QTest::newRow("UTF-8 text with a NUL")
        << QStringLiteral("nul.ca") << QByteArray("Apple;1;2;3;4;\n\0\n", 17) << int(FileError::Problem::NotText);
    // The UTF-16 apple line holds a zero byte in each ASCII character but decodes to no NUL
    // character, so it reads as one row.
    QTest::newRow("UTF-16 holds NUL bytes but no NUL characters")
        << QStringLiteral("utf16.ca") << Utf16WithMark(QStringLiteral("Apple;150 g;52;150;78;\n"), Endian::Little)
        << -1;
}

void TestMealListFile::unusableFile_refusedWithItsReason()
{
    QFETCH(QString, FileName);
    QFETCH(QByteArray, Content);
    QFETCH(int, Problem);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    // The pipe is made in the temporary folder; the readers must refuse it without waiting for a
    // writer, or this test would hang.
    if (FileName.isEmpty()) {
        FileName = Dir.filePath(QStringLiteral("pipe.ca"));
        QCOMPARE(::mkfifo(QFile::encodeName(FileName).constData(), 0600), 0);
    } else if (!FileName.startsWith(u'/')) {
        FileName = Dir.filePath(FileName);
        QVERIFY(WriteBytes(FileName, Content));
    }

    // Both readers get the same name, so meal lists and product tables must report the same
    // problem.
    const auto MealError = FileErrorOf([&] { ReadMealList(FileName); });
    const auto TableError = FileErrorOf([&] { ReadProductTable(FileName, QLocale(QLocale::English)); });
    // The accepted file must read without error in both readers and give its single row.
    if (Problem < 0) {
        QVERIFY(!MealError);
        QVERIFY(!TableError);
        QCOMPARE(ReadMealList(FileName).size(), size_t(1));
        return;
    }
    // Each error must be a read error naming the file, with the expected kind and a non-empty
    // reason.
    for (const auto &Error : {MealError, TableError}) {
        QVERIFY(Error);
        QCOMPARE(Error->Op, FileError::Operation::Read);
        QCOMPARE(Error->FileName, FileName);
        QCOMPARE(int(Error->Kind), Problem);
        QVERIFY(!Error->Reason.isEmpty());
    }
}

// The weight words are file data: a list written in each language holds the bytes it always did,
// whatever the interface texts say.
void TestMealListFile::weightWords_writeTheLanguagesFileBytes_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QByteArray>("Bytes");

    // At 259 kcal per 100 g, 1 kg 250 g is 1250 × 2.59 = 3237.5 kcal and 150 g is 388.5. The rows
    // differ only in the weight words: Russian has its own, while Lithuanian and language 0 write
    // the English ones.
    const QByteArray English("Bread;1 kg 250 g;259;1250;3237.5;\nBread;150 g;259;150;388.5;\n");
    QTest::newRow("English") << 1 << English;
    QTest::newRow("Russian") << 2
                             << QByteArray("Bread;1 \xD0\xBA\xD0\xB3 250 \xD0\xB3;259;1250;3237.5;\n"
                                           "Bread;150 \xD0\xB3;259;150;388.5;\n");
    QTest::newRow("Lithuanian writes the English words") << 3 << English;
    QTest::newRow("no language") << 0 << English;
}

void TestMealListFile::weightWords_writeTheLanguagesFileBytes()
{
    QFETCH(int, Language);
    QFETCH(QByteArray, Bytes);

    QStringList Lines;
    // Each weight becomes a portion with the language's weight words, then goes into a bread row
    // at 259 kcal per 100 g before the line is made.
    for (const auto &[Kg, G] : {std::pair{1, 250}, std::pair{0, 150}}) {
        const std::optional<Portion> Made = PortionOf(Kg, G, 1, QStringLiteral("259"), MealListWeightWords(Language));
        QVERIFY(Made);
        // The row starts with only the name and kcal per 100 g; weight, grams and kcal are filled
        // from the portion.
        TableRow Row = MealRowFromLine(u"Bread;;259;;;");
        Row.SetCell(MealColumn::Weight, Made->WeightText);
        Row.SetCell(MealColumn::Grams, Made->GramsText);
        Row.SetCell(MealColumn::Kcal, Made->FinalKcalText);
        Lines.append(MealLine(Row));
    }
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString FileName = Dir.filePath(QStringLiteral("day.ca"));
    // The written file must match the expected bytes exactly, whatever the interface texts say.
    WriteMealList(FileName, Lines);
    QCOMPARE(ReadBytes(FileName), Bytes);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestMealListFile)
#include "test_meal_list_file.moc"
