// SPDX-License-Identifier: GPL-3.0-or-later
// The plan leaves the program: the meal list's pop-up items, Ctrl+C on both grids, the CSV export
// and its question before replacing a file, and the printed plan rendered to a PDF.
// The PDF's pages are counted in its own structure (one "/Type /Page" object per page); its text is
// read with pdftotext (poppler-utils, installed by scripts/install-deps.sh) and those checks are
// skipped, saying so, where the tool is missing.

#include "form_fixture.h"
#include "model/imported_values.h"
#include "storage/csv_reader.h"
#include "ui/plan_print.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

// Checks how a meal plan leaves the program: the meal list's pop-up items and captions in each
// language, Ctrl+C on both grids, the CSV export with its byte-order mark, delimiter and replace
// question, and the printed plan as a PDF. Each test builds its own FormFixture, starts the form,
// and adds meal list rows through AddPortion, which types into the search box, presses Return,
// then types grams and presses Return again. Dialogs are scripted: file names and answers are
// queued before an action is triggered, and TakeShown reports which dialogs appeared. The last
// three tests call PaintPlan on a QPdfWriter directly, without a window.
void AddPortion(TFodrinaForm &W, const QString &Search, const QString &Grams)
{
    Type(Named<QLineEdit>(W, "SearchEdit"), Search);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    Retype(Named<QLineEdit>(W, "ProductGEdit"), Grams);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
}

void SetLanguage(TFodrinaForm &W, int Language)
{
    // Language values start at 1, as the Files table in export_readsBackInEachLanguage shows by
    // leaving index 0 empty, so English (1) selects combo index 0.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(Language - 1);
}

int PageCount(const QString &PdfFile)
{
    QFile File(PdfFile);
    if (!File.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead keeps "/Type /Pages", the page tree's node, from being counted, so only leaf
    // page objects count. The \s* also accepts "/Type/Page" written without a space.
    static const QRegularExpression Page(u"/Type\\s*/Page(?![a-zA-Z])"_s);
    // Latin-1 maps every byte to exactly one character, so binary streams cannot break the match.
    // A file that cannot be opened gives -1, which never equals an expected count.
    return int(QString::fromLatin1(File.readAll()).count(Page));
}

// The text of pages First..Last, or a null string when pdftotext is not installed.
QString PdfText(const QString &PdfFile, int First = 1, int Last = 0)
{
    const QString Tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (Tool.isEmpty())
        return QString();
    // UTF-8 output keeps the Cyrillic and Lithuanian letters intact. "-l" is passed only when Last
    // > 0, so the default Last = 0 reads from First to the end of the document.
    QStringList Arguments{u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(First)};
    if (Last > 0)
        Arguments << u"-l"_s << QString::number(Last);
    // "-" sends the text to standard output, which is read below instead of a file.
    Arguments << PdfFile << u"-"_s;
    QProcess Run;
    Run.start(Tool, Arguments);
    // On a timeout the result is a non-null string, so the caller does not skip. Its contains()
    // checks then fail and print this message.
    if (!Run.waitForFinished(60000))
        return u"pdftotext did not finish"_s;
    // simplified() turns line breaks and runs of spaces into single spaces. Table cells and
    // phrases wrapped across lines therefore compare as one line, e.g. "Bread, rye 200 518 17 6.6
    // 96.6".
    return QString::fromUtf8(Run.readAllStandardOutput()).simplified();
}

// QSKIP returns from the calling test, so the macro belongs in a test body. It is placed after the
// checks that do not need the text, such as PageCount, so those still run without the tool.
#define SKIP_WITHOUT_PDFTOTEXT(Text)                                                                                   \
    if ((Text).isNull())                                                                                               \
    QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked; scripts/install-deps.sh "        \
          "installs it")

} // namespace

// Data-driven slots pair each test with its _data function. The test reads its row through QFETCH.
class TestSharePlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void popupMenu_keepsFileItemsFirst_data();
    void popupMenu_keepsFileItemsFirst();
    void ctrlC_onMealList_copiesRowsWithTitles_data();
    void ctrlC_onMealList_copiesRowsWithTitles();
    void ctrlC_onProductGrid_copiesCurrentRow();
    void formulasInCells_leaveAsTextOrAsTheNumbersCounted();
    void export_writesCsvWithMarkAndTitles();
    void export_readsBackInEachLanguage_data();
    void export_readsBackInEachLanguage();
    void export_asksBeforeReplacing_data();
    void export_asksBeforeReplacing();
    void export_failedWrite_isReported();
    void print_cancelled_writesNothing();
    void print_toFile_makesOnePagePlan_data();
    void print_toFile_makesOnePagePlan();
    void longList_continuesWithTitlesRepeated();
    void longSplitLine_isWrappedWhole();
    void print_otherNutrientsOnAPageOfTheirOwn();
};

void TestSharePlan::popupMenu_keepsFileItemsFirst_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QStringList>("Captions");
    // Captions run in menu order: load, save, copy, export, print. Only the last three are
    // compared below.
    QTest::newRow("English") << int(English)
                             << QStringList{u"Add product list which was saved earlier"_s,
                                            u"Save current list of selected products"_s, u"Copy the list"_s,
                                            u"Export the list as CSV"_s, u"Print the list"_s};
    QTest::newRow("Russian") << int(Russian)
                             << QStringList{u"Добавить сохранённый ранее список продуктов"_s,
                                            u"Сохранить текущий список выбранных продуктов"_s, u"Копировать список"_s,
                                            u"Экспортировать список в CSV"_s, u"Распечатать список"_s};
    QTest::newRow("Lithuanian") << int(Lithuanian)
                                << QStringList{u"Pridėti anksčiau išsaugotą produktų sąrašą"_s,
                                               u"Išsaugoti dabartinį pasirinktų produktų sąrašą"_s,
                                               u"Kopijuoti sąrašą"_s, u"Eksportuoti sąrašą į CSV"_s,
                                               u"Spausdinti sąrašą"_s};
}

void TestSharePlan::popupMenu_keepsFileItemsFirst()
{
    QFETCH(int, Language);
    QFETCH(QStringList, Captions);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    SetLanguage(W, Language);
    QStringList Names, Texts;
    // actions() also returns separators, whose objectName is empty. That is why the expected list
    // holds QString() at the separator's place.
    for (const QAction *Item : Named<QMenu>(W, "PopupMenuSelectedProductstListStringGrid")->actions()) {
        Names.append(Item->objectName());
        Texts.append(Item->text());
    }
    // The two file items first, then "Save the list as a product" and "Fit the amounts to my
    // targets…", then the ways out of the plan, then, after a separator, the week's items, then
    // history in and out, then the diary's "Add the list of another day…" and "Bring back the
    // cleared list".
    QCOMPARE(Names,
             (QStringList{u"MenuItemLoadSelectedProductsList"_s, u"MenuItemSaveSelectedProductsList"_s,
                          u"MenuItemSaveListAsProduct"_s, u"MenuItemFitAmounts"_s,
                          u"MenuItemCopySelectedProductsList"_s, u"MenuItemExportSelectedProductsList"_s,
                          u"MenuItemPrintSelectedProductsList"_s, QString(), u"MenuItemRepeatDay"_s,
                          u"MenuItemClearDays"_s, u"MenuItemShoppingList"_s, u"MenuItemImportHistory"_s,
                          u"MenuItemExportDiary"_s, u"MenuItemAddOtherDayList"_s, u"MenuItemBringBackCleared"_s}));
    // The first two keep their wording (checked elsewhere); only the sharing ones are compared here.
    QCOMPARE(Texts.mid(4, 3), Captions.mid(2, 3));
    // The copy item carries the platform's standard Copy sequence, which is how Ctrl+C on the meal
    // list reaches the same code as the menu item.
    QCOMPARE(Named<QAction>(W, "MenuItemCopySelectedProductsList")->shortcut(), QKeySequence(QKeySequence::Copy));
}

void TestSharePlan::ctrlC_onMealList_copiesRowsWithTitles_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Search");
    QTest::addColumn<QString>("Copied");
    // Rows are tab-separated and end in "\n", with the title row first. Figures are per-100 g
    // values times grams/100 and are left unrounded: 259 kcal per 100 g of rye bread doubled gives
    // 518, and apple's 0.17 g fat × 1.5 gives 0.255.
    QTest::newRow("English") << int(English) << u"bread"_s
                             << u"Product\tWeight, g\tEnergy, kcal\tProtein, g\tFat, g\tCarbohydrate, g\n"
                                u"Bread, rye\t200\t518\t17\t6.6\t96.6\n"
                                u"Apple\t150\t78\t0.39\t0.255\t20.715\n"_s;
    // Only one row here, because the apple is added in the English case alone.
    QTest::newRow("Russian") << int(Russian) << u"хле"_s
                             << u"Продукт\tВес, г\tЭнергия, ккал\tБелки, г\tЖиры, г\tУглеводы, г\n"
                                u"Хлеб\t200\t518\t17\t6.6\t96.6\n"_s;
}

void TestSharePlan::ctrlC_onMealList_copiesRowsWithTitles()
{
    QFETCH(int, Language);
    QFETCH(QString, Search);
    QFETCH(QString, Copied);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // The window must be shown and active for setFocus and key clicks to reach the grid.
    QVERIFY(ShowActive(W));
    SetLanguage(W, Language);
    AddPortion(W, Search, u"200"_s);
    if (Language == English)
        AddPortion(W, u"apple"_s, u"150"_s);
    // Clearing first keeps text left over from an earlier test from passing the comparison.
    QApplication::clipboard()->clear();
    // Ctrl+C copies the grid that has the focus, so the meal list must hold it before the key is
    // sent.
    Named<StringGrid>(W, "SelectedProductstListStringGrid")->setFocus();
    QTest::keyClick(Named<StringGrid>(W, "SelectedProductstListStringGrid"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Copied);

    // The pop-up item gives the same.
    QApplication::clipboard()->clear();
    Named<QAction>(W, "MenuItemCopySelectedProductsList")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), Copied);
}

void TestSharePlan::ctrlC_onProductGrid_copiesCurrentRow()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // Typing "chee" filters the product grid. Its current row is then Cheese, the one row copied
    // below.
    Type(Named<QLineEdit>(W, "SearchEdit"), u"chee"_s);
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(Named<StringGrid>(W, "ProductStringGrid"), Qt::Key_C, Qt::ControlModifier);
    // The product grid has a kcal/100 g column and no weight column, unlike the meal list's copy.
    QCOMPARE(QApplication::clipboard()->text(),
             u"Product\tkcal/100 g\tProtein, g\tFat, g\tCarbohydrate, g\nCheese\t403\t24.9\t33.14\t1.28\n"_s);
    // Ctrl+C on the product grid leaves the meal list alone and the other way round.
    Named<StringGrid>(W, "SelectedProductstListStringGrid")->setFocus();
    QTest::keyClick(Named<StringGrid>(W, "SelectedProductstListStringGrid"), Qt::Key_C, Qt::ControlModifier);
    // No portion was added, so the meal list's copy is checked only by the start of its title row.
    QVERIFY(QApplication::clipboard()->text().startsWith(u"Product\tWeight, g\t"_s));
}

// A hand-made meal list file and product table may hold formulas in any cell. Whatever leaves the
// program (Ctrl+C on either grid, the pop-up's Copy, the CSV export) gives a spreadsheet no formula:
// names keep their text behind an apostrophe, figures are the numbers the totals counted.
void TestSharePlan::formulasInCells_leaveAsTextOrAsTheNumbersCounted()
{
    FormFixture F;
    // The product table's one line starts with "@". Its numeric fields begin with "=", "-" and
    // "+".
    F.Write(F.Path(u"program/Resources/Fodrina_en.txt"_s), "@Evil;=1+1;-2+3;+4;=A1;\n");
    // The weight, energy, protein, fat and carbohydrate come from the fourth to eighth fields. In
    // the first row "=1+1", "@SUM(1)", "-2+3" and "=A1" count as 0 and "+4" as 4. In the second
    // row the empty protein field stays empty.
    F.Write(F.Path(u"evil.ca"_s), "=Evil();1 g;1;=1+1;@SUM(1);-2+3;+4;=A1;\nFair;-5 g;4.8;-5;-0.5;;1;2;\n");
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Dialogs::QueueFileName(F.Path(u"evil.ca"_s));
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    // Names beginning with a formula sign get a leading apostrophe. The check uses endsWith
    // because the title row comes first.
    const QString Rows = u"'=Evil()\t0\t0\t0\t4\t0\nFair\t-5\t-0.5\t\t1\t2\n"_s;

    QApplication::clipboard()->clear();
    Named<StringGrid>(W, "SelectedProductstListStringGrid")->setFocus();
    QTest::keyClick(Named<StringGrid>(W, "SelectedProductstListStringGrid"), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().endsWith(Rows));
    QApplication::clipboard()->clear();
    Named<QAction>(W, "MenuItemCopySelectedProductsList")->trigger();
    QVERIFY(QApplication::clipboard()->text().endsWith(Rows));

    Dialogs::QueueFileName(F.Path(u"evil.csv"_s));
    Named<QAction>(W, "MenuItemExportSelectedProductsList")->trigger();
    // Every nutrient has its column, known or not.
    const QByteArray NoNutrients(NutrientCount, ',');
    QVERIFY(F.Read(F.Path(u"evil.csv"_s))
                .endsWith("\r\n'=Evil(),0,0,0,4,0" + NoNutrients + "\r\nFair,-5,-0.5,,1,2" + NoNutrients + "\r\n"));

    // The clipboard is not cleared first, but the full QCOMPARE cannot pass on stale text. The
    // table holds one product, so one row follows the titles.
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    QTest::keyClick(Named<StringGrid>(W, "ProductStringGrid"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             u"Product\tkcal/100 g\tProtein, g\tFat, g\tCarbohydrate, g\n'@Evil\t0\t0\t4\t0\n"_s);
}

void TestSharePlan::export_writesCsvWithMarkAndTitles()
{
    FormFixture F;
    // Fish with some of the other nutrients (and one of a newer version, which no column shows).
    F.Write(F.Path(u"program/Resources/Fodrina_lt.txt"_s),
            u"Žuvis;100;20;2;0;;;;Cholestrl=50 Iron=0.5 Vit_D=1;\n"_s.toUtf8());
    TFodrinaForm &W = F.Start();
    SetLanguage(W, Lithuanian);
    AddPortion(W, u"žuv"_s, u"250"_s);
    Dialogs::QueueFileName(F.Path(u"diena"_s)); // the dialog adds ".csv"
    Named<QAction>(W, "MenuItemExportSelectedProductsList")->trigger();
    // The other nutrients follow in the order of the enumeration, each with its unit, every one
    // of them whether a row knows it or not. Lithuanian spreadsheets take ";" and decimal commas.
    const QString Titles = u"Produktas;Svoris, g;Energija, kcal;Baltymai, g;Riebalai, g;Angliavandeniai, g;"
                           u"Skaidulinės medžiagos, g;Cukrūs, g;Sočiosios riebalų rūgštys, g;"
                           u"Mononesočiosios riebalų rūgštys, g;Polinesočiosios riebalų rūgštys, g;Cholesterolis, mg;"
                           u"Kalcis, mg;Geležis, mg;Magnis, mg;Fosforas, mg;Kalis, mg;Natris, mg;Cinkas, mg;"
                           u"Varis, mg;Manganas, mg;Selenas, µg;Vitaminas C, mg;Tiaminas (B1), mg;"
                           u"Riboflavinas (B2), mg;Niacinas (B3), mg;Pantoteno rūgštis (B5), mg;Vitaminas B6, mg;"
                           u"Folatai, µg;Cholinas, mg;Vitaminas B12, µg;Vitaminas A, µg;Vitaminas E, mg;"
                           u"Vitaminas K, µg"_s;
    // The file starts with the UTF-8 byte-order mark. With 250 g everything scales by 2.5:
    // cholesterol 50 → 125 in the twelfth column, iron 0.5 → "1,25" in the fourteenth. The empty
    // fields keep every column in place.
    QCOMPARE(F.Read(F.Path(u"diena.csv"_s)),
             "\xEF\xBB\xBF" + (Titles + u"\r\nŽuvis;250;250;50;5;0;;;;;;125;;1,25;;;;;;;;;;;;;;;;;;;;\r\n"_s).toUtf8());
    // A new file is written without any question or error dialog.
    QCOMPARE(Dialogs::TakeShown(), QList<Dialogs::Shown>());
}

void TestSharePlan::export_readsBackInEachLanguage_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QChar>("Delimiter");
    QTest::addColumn<QString>("Iron");
    QTest::newRow("English: commas and points") << int(English) << u"Fish"_s << QChar(u',') << u"1.25"_s;
    QTest::newRow("Russian: semicolons and decimal commas") << int(Russian) << u"Рыба"_s << QChar(u';') << u"1,25"_s;
    QTest::newRow("Lithuanian: semicolons and decimal commas")
        << int(Lithuanian) << u"Žuvis"_s << QChar(u';') << u"1,25"_s;
}

// What the export writes in each language reads back through the program's own CSV reader (the
// history import's): the delimiter found from the header row, every figure the number it was.
void TestSharePlan::export_readsBackInEachLanguage()
{
    QFETCH(int, Language);
    QFETCH(QString, Name);
    QFETCH(QChar, Delimiter);
    QFETCH(QString, Iron);
    FormFixture F;
    // Indexed by Language, so index 0 is never used.
    const char *Files[] = {"", "Fodrina_en.txt", "Fodrina_ru.txt", "Fodrina_lt.txt"};
    F.Write(F.Path(u"program/Resources/"_s + QLatin1String(Files[Language])),
            (Name + u";100;20;2.5;0;;;;Iron=0.5;\n"_s).toUtf8());
    TFodrinaForm &W = F.Start();
    SetLanguage(W, Language);
    // The first three letters of the name ("Fis", "Рыб", "Žuv") are enough to find the product.
    AddPortion(W, Name.left(3), u"250"_s);
    Dialogs::QueueFileName(F.Path(u"day.csv"_s));
    Named<QAction>(W, "MenuItemExportSelectedProductsList")->trigger();

    const QByteArray Bytes = F.Read(F.Path(u"day.csv"_s));
    QVERIFY(Bytes.startsWith("\xEF\xBB\xBF"));
    const CsvTable Table = CsvTableOfBytes(Bytes);
    QCOMPARE(Table.Delimiter, Delimiter);
    QCOMPARE(Table.Rows.size(), size_t(2));
    // The title row's first cell must be the language's own first meal-list title.
    QCOMPARE(Table.Rows[0].value(0), TextsFor(Language)->Share.MealTitles[0]);
    const QStringList &Row = Table.Rows[1];
    QCOMPARE(Row.value(0), Name);
    QCOMPARE(Row.value(13), Iron); // the iron column, after the six and seven other nutrients
    // The rows pair ";" with decimal commas, so the delimiter tells how to read the figures back.
    const bool DecimalComma = Delimiter == u';';
    // Weight, energy, protein, fat and carbohydrate, in column order 1 to 5.
    const std::array<double, 5> Figures{250, 250, 50, 6.25, 0};
    for (int Col = 1; Col <= 5; ++Col)
        QCOMPARE(ImportedNumber(Row.value(Col), DecimalComma), Figures[size_t(Col - 1)]);
    QCOMPARE(ImportedNumber(Row.value(13), DecimalComma), 1.25);
}

void TestSharePlan::export_asksBeforeReplacing_data()
{
    QTest::addColumn<QString>("Chosen");
    QTest::addColumn<QString>("Written");
    QTest::addColumn<bool>("Asked");
    QTest::addColumn<QMessageBox::StandardButton>("Answer");
    // In the first two rows the file dialog itself deals with the existing "day.csv", so the
    // program asks nothing.
    QTest::newRow("no dot: the dialog's suffix and question") << u"day"_s << u"day.csv"_s << false << QMessageBox::Yes;
    QTest::newRow("csv chosen: the dialog asked") << u"day.csv"_s << u"day.csv"_s << false << QMessageBox::Yes;
    // A dot already in the name still gets ".csv" appended by the program. The dialog never saw
    // that final name, so the program asks.
    QTest::newRow("dot in the name, yes") << u"diet 1.5kg"_s << u"diet 1.5kg.csv"_s << true << QMessageBox::Yes;
    QTest::newRow("dot in the name, no") << u"diet 1.5kg"_s << u"diet 1.5kg.csv"_s << true << QMessageBox::No;
    // "lunch.txt" is kept whole and becomes "lunch.txt.csv", the file that already exists.
    QTest::newRow("other extension, no") << u"lunch.txt"_s << u"lunch.txt.csv"_s << true << QMessageBox::No;
}

void TestSharePlan::export_asksBeforeReplacing()
{
    QFETCH(QString, Chosen);
    QFETCH(QString, Written);
    QFETCH(bool, Asked);
    QFETCH(QMessageBox::StandardButton, Answer);
    FormFixture F;
    // The existing file's content, kept only when the answer is No.
    F.Write(F.Path(Written), "old\n");
    TFodrinaForm &W = F.Start();
    SetLanguage(W, Russian);
    AddPortion(W, u"мол"_s, u"100"_s);
    Dialogs::QueueFileName(F.Path(Chosen));
    Dialogs::QueueAnswer(Answer);
    Named<QAction>(W, "MenuItemExportSelectedProductsList")->trigger();
    const QList<Dialogs::Shown> Question{
        {Dialogs::DialogKind::Question,
         u"Файл «%1» уже существует.\nЗаменить его?"_s.arg(QDir::toNativeSeparators(F.Path(Written)))}};
    QCOMPARE(Dialogs::TakeShown(), Asked ? Question : QList<Dialogs::Shown>());
    // The file is replaced unless the program asked and the answer was No.
    const bool Replaced = !Asked || Answer == QMessageBox::Yes;
    // A replaced file begins with the byte-order mark, while the old content never does.
    QCOMPARE(F.Read(F.Path(Written)).startsWith("\xEF\xBB\xBF"), Replaced);
    if (!Replaced)
        QCOMPARE(F.Read(F.Path(Written)), QByteArray("old\n"));
    // The name as chosen, without ".csv", is never created.
    if (Chosen != Written)
        QVERIFY(!QFile::exists(F.Path(Chosen)));
}

void TestSharePlan::export_failedWrite_isReported()
{
    FormFixture F;
    // A folder with the target's name makes the write fail. The one error dialog must name that
    // path in native form.
    QVERIFY(QDir().mkpath(F.Path(u"taken.csv"_s))); // a folder where the file must go
    TFodrinaForm &W = F.Start();
    Dialogs::QueueFileName(F.Path(u"taken.csv"_s));
    Named<QAction>(W, "MenuItemExportSelectedProductsList")->trigger();
    const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Error);
    QVERIFY2(Shown[0].Text.contains(QDir::toNativeSeparators(F.Path(u"taken.csv"_s))), qPrintable(Shown[0].Text));
}

void TestSharePlan::print_cancelled_writesNothing()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QAction>(W, "MenuItemPrintSelectedProductsList")->trigger(); // no file queued: the dialog is cancelled
    // The print dialog is recorded once, with no text.
    QCOMPARE(Dialogs::TakeShown(), (QList<Dialogs::Shown>{{Dialogs::DialogKind::Print, QString()}}));
    // A cancelled print leaves no PDF in the fixture's folder.
    QCOMPARE(QDir(F.Dir.path()).entryList({u"*.pdf"_s}, QDir::Files), QStringList());
}

void TestSharePlan::print_toFile_makesOnePagePlan_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QLocale>("DateLocale");
    QTest::addColumn<QStringList>("Expected");
    // Totals: 200 + 150 = 350 g and 518 + 78 = 596 kcal. Protein 17.39, fat 6.855 and carbohydrate
    // 117.315 print rounded to 17, 7 and 117, while the product rows keep their decimals. 596 of
    // 2000 kcal is 29.8%, shown as 30%.
    QTest::newRow("English") << int(English) << QLocale(u"en_US"_s)
                             << QStringList{u"Meal plan for"_s,
                                            u"Daily targets"_s,
                                            u"Maintaining weight: 2000 kcal (100%)"_s,
                                            u"Losing 0.5 kg a week: 1500 kcal (75%)"_s,
                                            u"Losing 1 kg a week: 1000 kcal (50%)"_s,
                                            u"Product"_s,
                                            u"Weight, g Energy, kcal Protein, g Fat, g Carbohydrate, g"_s,
                                            u"Bread, rye 200 518 17 6.6 96.6"_s,
                                            u"Apple 150 78 0.39 0.255 20.715"_s,
                                            u"Total 350 596 17 7 117"_s,
                                            u"Total: 596 kcal, 30% of the daily target"_s,
                                            u"Energy split"_s,
                                            u"Weekly forecast"_s,
                                            u"You will lose"_s,
                                            u"Page 1 of 1"_s};
    // 518 of 2000 kcal is 25.9%, printed as 26 %. The forecast's grams equal the daily shortfall
    // in kcal: 2000 − 518 = 1482, i.e. 1 kg 482 g.
    QTest::newRow("Russian") << int(Russian) << QLocale(u"ru_RU"_s)
                             << QStringList{u"План питания на"_s,
                                            u"Дневные нормы"_s,
                                            u"Сохранение веса: 2000 ккал (100 %)"_s,
                                            u"Похудение на 0,5 кг в неделю: 1500 ккал (75 %)"_s,
                                            u"Хлеб 200 518 17 6,6 96,6"_s,
                                            u"Итого: 518 ккал, 26 % дневной нормы"_s,
                                            u"Потеря веса: 1 кг 482 г в неделю"_s,
                                            u"Страница 1 из 1"_s};
    // The fish row doubles its per-100 g figures. The forecast matches the same shortfall, 2000 −
    // 200 = 1800, i.e. 1 kg 800 g.
    QTest::newRow("Lithuanian") << int(Lithuanian) << QLocale(u"lt_LT"_s)
                                << QStringList{u"Mitybos planas"_s,
                                               u"Svorio palaikymas: 2000 kcal (100 %)"_s,
                                               u"Svorio metimas po 1 kg per savaitę: 1000 kcal (50 %)"_s,
                                               u"Žuvis 200 200 40 4 0"_s,
                                               u"Energijos pasiskirstymas"_s,
                                               u"Svorio kritimas: 1 kg 800 g per savaitę"_s,
                                               u"1 psl. iš 1"_s};
}

void TestSharePlan::print_toFile_makesOnePagePlan()
{
    QFETCH(int, Language);
    QFETCH(QLocale, DateLocale);
    QFETCH(QStringList, Expected);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    SetLanguage(W, Language);
    AddPortion(W, Language == English ? u"bread"_s : Language == Russian ? u"хле"_s : u"žuv"_s, u"200"_s);
    if (Language == English)
        AddPortion(W, u"apple"_s, u"150"_s);
    const QString Pdf = F.Path(u"plan.pdf"_s);
    Dialogs::QueueFileName(Pdf);
    Named<QAction>(W, "MenuItemPrintSelectedProductsList")->trigger();
    QCOMPARE(Dialogs::TakeShown(), (QList<Dialogs::Shown>{{Dialogs::DialogKind::Print, QString()}}));
    // The page count is checked before the text, so it still runs where pdftotext is missing.
    QCOMPARE(PageCount(Pdf), 1);

    const QString Text = PdfText(Pdf);
    SKIP_WITHOUT_PDFTOTEXT(Text);
    // The plan's date is today's in the locale's long format, so it is computed at run time rather
    // than stored in the data.
    Expected.append(DateLocale.toString(QDate::currentDate(), QLocale::LongFormat));
    for (const QString &Piece : Expected)
        QVERIFY2(Text.contains(Piece), qPrintable(Piece + u"\n  not in:\n"_s + Text));
}

void TestSharePlan::longList_continuesWithTitlesRepeated()
{
    // The painter alone, on a PDF writer, with more rows than one page holds.
    PlanSheet Sheet;
    Sheet.Title = u"Plan"_s;
    Sheet.TargetsTitle = u"Targets"_s;
    Sheet.ColumnTitles = {u"Product"_s, u"Weight, g"_s, u"Energy, kcal"_s, u"P"_s, u"F"_s, u"C"_s};
    // 120 rows of 50 kcal each, more than one A4 page holds.
    for (int Row = 1; Row <= 120; ++Row)
        Sheet.Rows.append({u"Item %1"_s.arg(Row), u"100"_s, u"50"_s, u"1"_s, u"2"_s, u"3"_s});
    // The totals are 120 times each row's figures: 12000 g and 6000 kcal.
    Sheet.TotalRow = {u"Total"_s, u"12000"_s, u"6000"_s, u"120"_s, u"240"_s, u"360"_s};
    Sheet.PercentLine = u"Percent line"_s;
    Sheet.ForecastTitle = u"Forecast title"_s;
    Sheet.Forecast = u"Forecast words"_s;
    Sheet.PageWords = u"Page %1 of %2"_s;
    QTemporaryDir Dir;
    const QString Pdf = Dir.filePath(u"long.pdf"_s);
    // The inner block destroys the writer, which finishes the PDF before PageCount and pdftotext
    // read it.
    int Pages = 0;
    {
        QPdfWriter Writer(Pdf);
        Writer.setPageSize(QPageSize(QPageSize::A4));
        Pages = PaintPlan(Writer, Sheet);
    }
    // PaintPlan's returned count must match the page objects actually written.
    QVERIFY2(Pages >= 3, qPrintable(QString::number(Pages)));
    QCOMPARE(PageCount(Pdf), Pages);

    const QString All = PdfText(Pdf);
    SKIP_WITHOUT_PDFTOTEXT(All);
    for (int Row = 1; Row <= 120; ++Row)
        QVERIFY2(All.contains(u"Item %1 100"_s.arg(Row)), qPrintable(QString::number(Row)));
    // Every continuation page repeats the column titles and its own "Page n of N" footer, but not
    // the targets heading, which appears only on page 1.
    for (int Page = 2; Page <= Pages; ++Page) {
        const QString Text = PdfText(Pdf, Page, Page);
        QVERIFY2(Text.contains(u"Weight, g Energy, kcal"_s) && Text.contains(u"Product"_s), qPrintable(Text));
        QVERIFY2(Text.contains(u"Page %1 of %2"_s.arg(Page).arg(Pages)), qPrintable(Text));
        QVERIFY(!Text.contains(u"Targets"_s));
    }
    // The forecast ends the plan, so it must be on the last page.
    QVERIFY(PdfText(Pdf, Pages, Pages).contains(u"Forecast words"_s));
}

// The energy split line with the note of the products without nutrient data is longer than the room
// beside the bar on A4: it wraps, whole, and the forecast below it keeps its place.
void TestSharePlan::longSplitLine_isWrappedWhole()
{
    PlanSheet Sheet;
    Sheet.Title = u"Plan"_s;
    Sheet.ColumnTitles = {u"Product"_s, u"Weight, g"_s, u"Energy, kcal"_s, u"P"_s, u"F"_s, u"C"_s};
    Sheet.Rows.append({u"Bread"_s, u"100"_s, u"259"_s, u"8.5"_s, u"3.3"_s, u"48.3"_s});
    Sheet.SplitTitle = u"Energy split"_s;
    // Protein, fat and carbohydrate shares of the energy, summing to 100.
    Sheet.Shares = {20, 18, 62};
    Sheet.SplitLine = u"Protein 17 g (20%) · fat 7 g (18%) · carbohydrate 117 g (62%) of the energy · "
                      u"2 products without nutrient data"_s;
    Sheet.ForecastTitle = u"Weekly forecast"_s;
    Sheet.Forecast = u"You will lose 1 kg 404 g per week"_s;
    Sheet.PageWords = u"Page %1 of %2"_s;
    QTemporaryDir Dir;
    const QString Pdf = Dir.filePath(u"split.pdf"_s);
    {
        QPdfWriter Writer(Pdf);
        Writer.setPageSize(QPageSize(QPageSize::A4));
        // The wrapped line still fits on one page.
        QCOMPARE(PaintPlan(Writer, Sheet), 1);
    }
    const QString Text = PdfText(Pdf);
    SKIP_WITHOUT_PDFTOTEXT(Text);
    QVERIFY2(Text.contains(Sheet.SplitLine), qPrintable(Text));
    // After simplified() the wrapped pieces read back in order and are followed directly by the
    // forecast, which shows the line was not cut or overlapped.
    QVERIFY2(Text.contains(u"of the energy · 2 products without nutrient data Weekly forecast You will lose"_s),
             qPrintable(Text));
}

// The day's other nutrients after the plan: those some row knows, "≥" where a row does not.
void TestSharePlan::print_otherNutrientsOnAPageOfTheirOwn()
{
    FormFixture F;
    F.Write(F.Path(u"program/Resources/Fodrina_en.txt"_s),
            "Apple;52;0.26;0.17;13.81;;;;Calcium=6;\nBread, rye;259;8.5;3.3;48.3;;;;Fiber_TD=5.8 Calcium=73;\n");
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"bread"_s, u"200"_s);
    AddPortion(W, u"apple"_s, u"150"_s);
    const QString Pdf = F.Path(u"plan.pdf"_s);
    Dialogs::QueueFileName(Pdf);
    Named<QAction>(W, "MenuItemPrintSelectedProductsList")->trigger();
    // The nutrients of the day take a second page.
    QCOMPARE(PageCount(Pdf), 2);
    const QString Text = PdfText(Pdf, 2, 2);
    SKIP_WITHOUT_PDFTOTEXT(Text);
    // Fibre is 5.8 × 2 = 11.6 g, marked "≥" because the apple has no fibre figure. Calcium is 146
    // + 9 = 155 mg, exact because both rows know it.
    for (const QString &Piece : {u"Nutrients of the day"_s, u"Fibre \u2265 11.6 g"_s, u"Calcium 155 mg"_s,
                                 u"\u2265 at least"_s, u"Page 2 of 2"_s})
        QVERIFY2(Text.contains(Piece), qPrintable(Piece + u"\n  not in:\n"_s + Text));
    // A nutrient no row knows is left out.
    QVERIFY(!Text.contains(u"Vitamin C"_s));
    // The first page's footer counts the nutrients' page as well.
    QVERIFY(PdfText(Pdf, 1, 1).contains(u"Page 1 of 2"_s));
}

QTEST_MAIN(TestSharePlan)
#include "test_share_plan.moc"
