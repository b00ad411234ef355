// SPDX-License-Identifier: GPL-3.0-or-later
// "Import products…" on the Product tables page: the dialog driven by keys (a column corrected, the
// basis changed, Return imports, Escape cancels), one question for the names the table has, the
// summary, Ctrl+Z in the grid taking the import back; the preview and the skipped lines as the file
// reads; and 100,000 rows read, previewed and imported in the time measured.

#include "document/product_table.h"
#include "form_fixture.h"
#include "ui/product_import_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

QStringList Rows(const ProductTable &Table)
{
    QStringList Result;
    for (int Row = 1; Row < Table.RowCount(); ++Row)
        Result.append(Table.Cells(ProductColumn::Name, Row) + u'=' + Table.Cells(ProductColumn::Energy, Row) + u'|' +
                      Table.Cells(ProductColumn::Measure, Row));
    return Result;
}

QStringList Listed(const QListView *List)
{
    QStringList Lines;
    for (int Row = 0; Row < List->model()->rowCount(); ++Row)
        Lines.append(List->model()->index(Row, 0).data().toString());
    return Lines;
}

} // namespace

class TestProductImportDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_correctAColumnAndImport_andCtrlZTakesItBack();
    void preview_showsTheRowsAsReadAndListsTheSkippedLines();
    void hundredThousandRows_importWithoutFreezing();
};

void TestProductImportDialog::keys_correctAColumnAndImport_andCtrlZTakesItBack()
{
    FormFixture F;
    F.Write(F.Path(u"foods.csv"_s), "Item,Energy (kcal),Protein (g),serving_size\n"
                                    "Milk,61,3.2,244 g\n"
                                    "Porridge oats,379,13.2,40 g\n"
                                    "Mystery,,1,10 g\n");
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    QCOMPARE(Named<QPushButton>(W, "ImportProductsButton")->text(), u"Import products…"_s);
    const QStringList Before = Rows(W.CurrentTable());

    // Escape cancels: nothing is asked or written.
    Dialogs::QueueFileName(F.Path(u"foods.csv"_s));
    Dialogs::QueueDialogKeys([](QDialog &Dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&Dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(Named<QPushButton>(W, "ImportProductsButton"), Qt::LeftButton);
    QVERIFY(Dialogs::TakeShown().isEmpty());
    QCOMPARE(Rows(W.CurrentTable()), Before);
    QVERIFY(!W.EnglishProductTableChanged());

    bool Driven = false;
    Dialogs::QueueFileName(F.Path(u"foods.csv"_s));
    Dialogs::QueueDialogKeys([&Driven](QDialog &Dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&Dialog));
        auto *Summary = Named<QLabel>(Dialog, "ImportSummaryText");
        // "Item" is no known header: no row has a name yet, and there is nothing to import.
        QCOMPARE(Summary->text(), u"0 products will be imported. 3 lines will be skipped."_s);
        QVERIFY(!Named<QPushButton>(Dialog, "ImportProductsOkButton")->isEnabled());
        QWidget *Focused = QApplication::focusWidget();
        QCOMPARE(Focused, Named<QComboBox>(Dialog, "ImportColumnBox0"));
        QTest::keyClick(Focused, Qt::Key_Down); // "Name"
        QCOMPARE(Named<QComboBox>(Dialog, "ImportColumnBox0")->currentIndex(), int(ImportField::Name));
        // With a serving-size column the figures are taken per serving; these are per 100 g.
        QCOMPARE(Named<QComboBox>(Dialog, "ImportBasisBox")->currentIndex(), 1);
        QTest::keyClick(Focused, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Named<QComboBox>(Dialog, "ImportBasisBox"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(Summary->text(), u"2 products will be imported. 1 line will be skipped."_s);
        QCOMPARE(Listed(Named<QListView>(Dialog, "ImportSkippedList")), QStringList{u"Line 4: no energy"_s});
        Driven = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Dialogs::QueueChoice(1); // replace the product of the same name
    QTest::mouseClick(Named<QPushButton>(W, "ImportProductsButton"), Qt::LeftButton);
    QVERIFY(Driven);
    QCOMPARE(Dialogs::TakeShown(),
             (QList<Dialogs::Shown>{
                 {Dialogs::DialogKind::Choice, u"1 product of the file has a name that the table already has. What "
                                               u"should be done with it?"_s},
                 {Dialogs::DialogKind::Message, u"1 product added.\n1 product replaced.\n1 line of the file skipped.\n"
                                                u"Ctrl+Z in the product table takes the import back."_s}}));
    QStringList After = Before;
    After[After.indexOf(u"Milk=64|"_s)] = u"Milk=61|1 serving = 244 g"_s;
    After.append(u"Porridge oats=379|1 serving = 40 g"_s);
    QCOMPARE(Rows(W.CurrentTable()), After);
    QVERIFY(W.EnglishProductTableChanged());
    // The first product added is the current row, and the grid has the focus for Ctrl+Z.
    auto *Grid = Named<StringGrid>(W, "ProductStringGrid");
    QCOMPARE(Grid->Row(), W.CurrentTable().RowCount() - 1);
    QVERIFY(ShowActive(W)); // back from the dialog, as the window manager does
    QCOMPARE(QApplication::focusWidget(), Grid);
    // The grid's menu offers the undo after its designed items while there is an import to take back.
    auto *Menu = Named<QMenu>(W, "PopupMenuProductStringGrid");
    Q_EMIT Menu->aboutToShow();
    QCOMPARE(Menu->actions().last(), Named<QAction>(W, "MenuItemUndoImport"));
    QCOMPARE(Menu->actions().last()->text(), u"Undo the import"_s);

    QTest::keyClick(Grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(W.CurrentTable()), Before);
    QVERIFY(!W.CurrentTable().CanUndoImport());
    Q_EMIT Menu->aboutToShow();
    QVERIFY(!Menu->actions().contains(Named<QAction>(W, "MenuItemUndoImport")));
    // Written back as it was read.
    W.SaveProductTable();
    QCOMPARE(FormFixture::Read(W.CurrentTable().FileName()), EnglishTable);
}

void TestProductImportDialog::preview_showsTheRowsAsReadAndListsTheSkippedLines()
{
    QFile Source(QStringLiteral(FODRINA_IMPORT_FIXTURES "/bad_rows.csv"));
    QVERIFY(Source.open(QIODevice::ReadOnly));
    const CsvTable Table = CsvTableOfBytes(Source.readAll());
    ProductImportDialog Dialog(nullptr, Table, u"bad_rows.csv"_s, *TextsFor(English), English);
    QCOMPARE(Dialog.windowTitle(), u"Import products from bad_rows.csv"_s);
    QCOMPARE(Named<QLabel>(Dialog, "ImportSummaryText")->text(),
             u"3 products will be imported. 6 lines will be skipped."_s);
    QCOMPARE(Listed(Named<QListView>(Dialog, "ImportSkippedList")),
             (QStringList{u"Line 3: no name"_s, u"Line 4: no energy"_s, u"Line 6: text where a number belongs"_s,
                          u"Line 7: a value out of range"_s, u"Line 8: no serving size"_s,
                          u"Line 10: a value out of range"_s}));
    const QAbstractItemModel *Preview = Named<QTableView>(Dialog, "ImportPreviewGrid")->model();
    QCOMPARE(Preview->headerData(2, Qt::Horizontal).toString(), u"calories"_s);
    // Row 1 is line 2, the oat bar per serving of 40 g, worked out per 100 g.
    QStringList OatBar;
    for (int Column = 0; Column < Preview->columnCount(); ++Column)
        OatBar.append(Preview->index(1, Column).data().toString());
    QCOMPARE(OatBar, (QStringList{u"Oat bar"_s, u"1 serving = 40 g"_s, u"450 kcal"_s, u"10 g"_s, u"17.5 g"_s, u"65 g"_s,
                                  u"238 mg"_s}));
    // A skipped line shows the file's text, marked, its reason as tooltip.
    QCOMPARE(Preview->index(5, 2).data().toString(), u"about 110"_s);
    QCOMPARE(Preview->headerData(5, Qt::Vertical).toString(), u"6 \u26A0"_s);
    QCOMPARE(Preview->index(5, 0).data(Qt::ToolTipRole).toString(), u"Line 6: text where a number belongs"_s);
    // Each drop-down names its column's field.
    QCOMPARE(Named<QComboBox>(Dialog, "ImportColumnBox6")->currentText(), u"Sodium, mg"_s);
}

void TestProductImportDialog::hundredThousandRows_importWithoutFreezing()
{
    FormFixture F;
    QByteArray Bytes = "name;kcal;protein;fat;carbohydrate;fiber;salt\n";
    Bytes.reserve(100000 * 48);
    for (int i = 0; i < 100000; ++i)
        Bytes += "Food " + QByteArray::number(i) + ';' + QByteArray::number(i % 900) + ";12,5;3,25;40;2,5;0,8\n";
    F.Write(F.Path(u"many.csv"_s), Bytes);
    TFodrinaForm &W = F.Start();
    const int RowsBefore = W.CurrentTable().RowCount();
    QElapsedTimer Clock;
    qint64 Opened = 0, Corrected = 0;
    Dialogs::QueueFileName(F.Path(u"many.csv"_s));
    Dialogs::QueueDialogKeys([&](QDialog &Dialog) {
        Opened = Clock.elapsed();
        QCOMPARE(Named<QLabel>(Dialog, "ImportSummaryText")->text(), u"100000 products will be imported."_s);
        // A column corrected reads the whole file again.
        QElapsedTimer Again;
        Again.start();
        auto *Fiber = Named<QComboBox>(Dialog, "ImportColumnBox5");
        Fiber->setFocus();
        QTest::keyClick(Fiber, Qt::Key_Up);
        QTest::keyClick(Fiber, Qt::Key_Down);
        Corrected = Again.elapsed() / 2;
        QTest::keyClick(Fiber, Qt::Key_Return);
    });
    Clock.start();
    Named<ProductTablesPage>(W, "ProductTablesPage")->ImportProductsButtonClick();
    const qint64 Total = Clock.elapsed();
    QCOMPARE(W.CurrentTable().RowCount(), RowsBefore + 100000);
    QCOMPARE(W.CurrentTable().Cells(ProductColumn::Protein, RowsBefore), u"12.5"_s);
    qInfo("100,000 rows: file read and dialog shown in %lld ms, a column corrected in %lld ms, "
          "the whole import in %lld ms",
          Opened, Corrected, Total);
    // Far above what the machine takes: only a freeze fails here.
    QVERIFY2(Total < 60000, qPrintable(QString::number(Total)));
}

QTEST_MAIN(TestProductImportDialog)
#include "test_product_import_dialog.moc"
