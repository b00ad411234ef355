// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the product table: the add-new-product panel and its typing rules, deleting a product,
// editing cells in place, writing the edited table, and dragging the panel.

#include "form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

// An empty list of dialogs. Comparing Dialogs::TakeShown() with it checks that the step before
// showed no message or question.
const QList<Dialogs::Shown> NothingShown;

// Puts Text on the system clipboard and presses Ctrl+V in Edit. The text then goes through the
// edit's own paste handling, which a plain setText would skip. The tests use this to show that
// pasted text is filtered like typed text.
void Paste(QWidget *Edit, const QString &Text)
{
    // This replaces whatever the clipboard of the test session held before.
    QGuiApplication::clipboard()->setText(Text);
    QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
}

// Returns the shown text of one grid row, from column 0 up to the Measure column but not including
// it. The lists compared below have six cells: name, energy, the three nutrients and the per-day
// amount.
QStringList RowCells(const StringGrid *Grid, int Row)
{
    QStringList Cells;
    // The columns every table has had; the measure is checked where it is the point.
    for (int Col = 0; Col < std::min(Grid->ColCount(), int(ProductColumn::Measure)); ++Col)
        Cells.append(Grid->Cells(Col, Row));
    return Cells;
}

// Builds the search list a form should hold for the grid: one entry per grid row, each a
// lower-cased name. The result is compared whole with W.ProductSearchList().
QStringList SearchFormsOfNames(const StringGrid *Grid)
{
    // The leading empty entry stands for the header row, so entry i matches grid row i. For
    // example, value(4) is "kefir" when row 4 holds Kefir.
    QStringList Forms{QString()};
    for (int Row = 1; Row < Grid->RowCount(); ++Row)
        Forms.append(Grid->Cells(0, Row).toLower());
    return Forms;
}

// The cell editor the grid opened, which has the focus.
QLineEdit *CellEditor(const TFodrinaForm &W)
{
    // While a cell is being edited, the focus is on the grid's line editor.
    auto *Editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // The ancestor check makes a focused box outside the grid, such as SearchEdit, count as no
    // editor, so the result is null whenever no cell edit is open.
    return Editor && Named<StringGrid>(W, "ProductStringGrid")->isAncestorOf(Editor) ? Editor : nullptr;
}

// Return in the cell editor, then the event loop turns once, as it does between two keys of the user.
void EndEditWithReturn(QLineEdit *Editor)
{
    // Sent to the editor itself, so the grid's own end-of-edit handling runs as it does for a
    // user.
    QTest::keyClick(Editor, Qt::Key_Return);
    // Events posted while Return was handled are delivered here, so the checks that follow see the
    // state after them.
    QCoreApplication::processEvents();
}

// The editor closed by Return must not be committed or closed a second time later on.
void FailOnStaleEditor()
{
    // Any matching warning turns into a failure of the current test function. It has to be set
    // before the edit starts, which is why the tests call it first.
    QTest::failOnWarning(QRegularExpression(u"editor that does not belong to this view"_s));
}

} // namespace

// Each private slot is one test. A slot ending in _data fills the table that the slot of the same
// name without the suffix reads with QFETCH and runs once per row.
class TestProductEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void popupMenu_offersEditDeleteAdd();
    void panel_opensReadyAndReturnLeadsThroughIt();
    void newProductEnergy_data();
    void newProductEnergy();
    void newProduct_isLastCurrentAndFoundAtOnce();
    void cancel_hidesPanelAndKeepsTexts();
    void panelKeyFilter_data();
    void panelKeyFilter();
    void gramsNotPositive_data();
    void gramsNotPositive();
    void pastedName_isCleanedAndTableReloads();
    void deleteProduct_asksWithTheName();
    void deleteProduct_data();
    void deleteProduct();
    void deleteProduct_withoutRow_showsMessage();
    void editProduct_onPerDayColumn_doesNothing();
    void editName_inPlace_followsAndIsWrittenSorted();
    void editEnergy_inPlace_refreshesPerDay();
    void editOtherNames_inPlace_areSearchedAndWritten();
    void dragPanel_keepsGrabbedPointUnderPointer();
    void dragPanel_byMouseEvents();
};

// Checks the grid's context menu items by their text and in their order, so renaming or reordering
// an action fails here.
void TestProductEditing::popupMenu_offersEditDeleteAdd()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QStringList Items;
    for (const QAction *Action : Named<QMenu>(W, "PopupMenuProductStringGrid")->actions())
        Items.append(Action->text());
    QCOMPARE(Items, (QStringList{u"Edit product"_s, u"Delete selected product"_s, u"Add new product"_s,
                                 u"Nutrients of the product…"_s}));
}

// Opening the add panel puts 100 in the grams box and the focus in the name box. Return then moves
// name to kcal to grams, and Return in grams adds the product.
void TestProductEditing::panel_opensReadyAndReturnLeadsThroughIt()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // These boxes are filled before the panel opens, so the test can see which of them the opening
    // resets.
    Named<QLineEdit>(W, "AddNewProductGramsEdit")->setText(u"30"_s);
    Named<QLineEdit>(W, "AddNewProductkcalEdit")->setText(u"77"_s);
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->isVisible());
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductGramsEdit")->text(), u"100"_s);
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductkcalEdit")->text(), u"77"_s); // the other boxes keep what they hold
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "AddNewProductNameEdit"));

    QSignalSpy KcalReturn(Named<QLineEdit>(W, "AddNewProductkcalEdit"), &QLineEdit::returnPressed);
    QSignalSpy GramsReturn(Named<QLineEdit>(W, "AddNewProductGramsEdit"), &QLineEdit::returnPressed);
    Type(QApplication::focusWidget(), u"Kefir"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // After Return in the name box, the kcal box reads 0, replacing the 77 set before.
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductkcalEdit")->text(), u"0"_s);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "AddNewProductkcalEdit"));
    Retype(QApplication::focusWidget(), u"41"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "AddNewProductGramsEdit"));
    // The fixture's grid has 8 rows: the header and seven products. The new product becomes row 8.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 8); // nothing added yet
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 9);
    // With 100 grams, the 41 kcal typed is taken over as the energy per 100 g.
    QCOMPARE(RowCells(Named<StringGrid>(W, "ProductStringGrid"), 8).mid(0, 2), (QStringList{u"Kefir"_s, u"41"_s}));
    QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->isHidden());
    // Each Return did its job once: one product, added by the grams' Return.
    QCOMPARE(KcalReturn.count(), 1);
    QCOMPARE(GramsReturn.count(), 1);
}

// The energy shown is kcal × 100 / grams, rounded to a whole number with halves going to the even
// neighbour: 25 kcal in 200 g is 12.5, which becomes 12, and 37.5 becomes 38. The per-day amount
// is 2000 kcal divided by that rounded energy per 100 g. For 120 kcal in 30 g, the energy is 400
// and the per-day amount is 2000 / 400 × 100 = 500 g.
void TestProductEditing::newProductEnergy_data()
{
    QTest::addColumn<QString>("Kcal");
    QTest::addColumn<QString>("Grams");
    QTest::addColumn<QString>("Energy");
    QTest::addColumn<QString>("PerDay"); // of a daily target of 2000 kcal
    QTest::newRow("120 kcal in 30 g") << "120"
                                      << "30"
                                      << "400"
                                      << "500 g";
    QTest::newRow("per 100 g taken over") << "250"
                                          << "100"
                                          << "250"
                                          << "800 g";
    // This row shows that the per-day amount uses the rounded energy: 200000 / 12 = 16666.7 g
    // gives 16 kg 667 g, where 12.5 would have given 16 kg.
    QTest::newRow("12.5 to even") << "25"
                                  << "200"
                                  << "12"
                                  << "16 kg 667 g";
    QTest::newRow("37.5 to even") << "75"
                                  << "200"
                                  << "38"
                                  << "5 kg 263 g";
    QTest::newRow("decimals rounded to whole") << "72.6"
                                               << "100"
                                               << "73"
                                               << "2 kg 740 g";
    // With no energy, there is no limit to how much can be eaten, so the per-day cell holds a word
    // instead of a weight.
    QTest::newRow("empty kcal is 0") << ""
                                     << "100"
                                     << "0"
                                     << "unlimited";
    // With grams empty, 5 kcal per 1 g gives 500 per 100 g, and 2000 / 500 × 100 = 400 g per day.
    QTest::newRow("empty grams count as 1") << "5"
                                            << ""
                                            << "500"
                                            << "400 g";
}

// Fills the panel by pasting and adds with the button, then reads the new row's energy and per-day
// cells. Column 1 is the energy and column 5 is the per-day amount.
void TestProductEditing::newProductEnergy()
{
    QFETCH(QString, Kcal);
    QFETCH(QString, Grams);
    QFETCH(QString, Energy);
    QFETCH(QString, PerDay);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    Type(Named<QLineEdit>(W, "AddNewProductNameEdit"), u"Kefir"_s);
    // Pasted (the same rules as typing: see the typing rules test).
    Named<QLineEdit>(W, "AddNewProductkcalEdit")->selectAll();
    Paste(Named<QLineEdit>(W, "AddNewProductkcalEdit"), Kcal);
    Named<QLineEdit>(W, "AddNewProductGramsEdit")->selectAll();
    Paste(Named<QLineEdit>(W, "AddNewProductGramsEdit"), Grams);
    // The pasted grams must arrive unchanged, so each data row checks the arithmetic, not the
    // filter.
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductGramsEdit")->text(), Grams);
    Named<QPushButton>(W, "AddNewProductButton")->click();
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
    const int Last = Named<StringGrid>(W, "ProductStringGrid")->RowCount() - 1;
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(1, Last), Energy);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(5, Last), PerDay);
}

// A new product is appended as the last row and becomes the grid's current row. It does not become
// the chosen product, and it is found by the search at once.
void TestProductEditing::newProduct_isLastCurrentAndFoundAtOnce()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(3);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Buttermilk"_s);
    Named<QLineEdit>(W, "ProductKgEdit")->setText(u"2"_s);
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    // In the grid, the row is placed after the existing rows, not at its sorted place; the sorting
    // happens only when the table is written and read back.
    Type(Named<QLineEdit>(W, "AddNewProductNameEdit"), u"Almond"_s); // sorts first, still goes last
    Retype(Named<QLineEdit>(W, "AddNewProductkcalEdit"), u"1160"_s);
    Retype(Named<QLineEdit>(W, "AddNewProductGramsEdit"), u"200"_s);
    // The nutrients go into the row as typed: 5, 3 and 20 are not rescaled for 200 g, while the
    // energy is. 1160 kcal in 200 g becomes 580, and 2000 / 580 × 100 = 344.8 gives 345 g.
    Type(Named<QLineEdit>(W, "ProteinEdit"), u"5"_s);
    Type(Named<QLineEdit>(W, "FatEdit"), u"3"_s);
    Type(Named<QLineEdit>(W, "CarbohydrateEdit"), u"20"_s);
    QTest::keyClick(Named<QLineEdit>(W, "AddNewProductGramsEdit"), Qt::Key_Return);

    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 9);
    QCOMPARE(RowCells(Named<StringGrid>(W, "ProductStringGrid"), 8),
             (QStringList{u"Almond"_s, u"580"_s, u"5"_s, u"3"_s, u"20"_s, u"345 g"_s}));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 8);
    // The name cell of the new current row is painted yellow.
    QCOMPARE(ProductPage(W).ProductStringGridPrepareCanvas(0, 8), QColor(255, 255, 0));
    // The kg amount, like the chosen product, still belongs to Buttermilk.
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Buttermilk"_s); // the add does not choose it
    QCOMPARE(Named<QLineEdit>(W, "ProductKgEdit")->text(), u"2"_s);
    QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->isHidden());
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductNameEdit")->text(), QString());
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductkcalEdit")->text(), QString());
    // After a successful add, the name and kcal boxes are emptied and the grams box goes back to
    // 100.
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductGramsEdit")->text(), u"100"_s);
    QCOMPARE(Named<QLineEdit>(W, "ProteinEdit")->text(), u"5"_s); // the nutrients stay for the next product
    // Only the table of the language in use is marked as changed.
    QVERIFY(W.EnglishProductTableChanged());
    QVERIFY(!W.RussianProductTableChanged() && !W.LithuanianProductTableChanged());
    QCOMPARE(W.ProductSearchList(), SearchFormsOfNames(Named<StringGrid>(W, "ProductStringGrid")));
    QVERIFY(Named<StringGrid>(W, "ProductStringGrid")->IsSelectCellAttached());

    // The quick search finds it at once, and choosing it names it.
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    // The input in capitals still moves the grid to the new row, whose search form is "almond".
    Type(Named<QLineEdit>(W, "SearchEdit"), u"ALM"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 8);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Almond"_s);
}

// Cancel hides the panel without adding anything. Reopening the panel shows the name and kcal that
// were typed before.
void TestProductEditing::cancel_hidesPanelAndKeepsTexts()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    Type(Named<QLineEdit>(W, "AddNewProductNameEdit"), u"Kefir"_s);
    Type(Named<QLineEdit>(W, "AddNewProductkcalEdit"), u"41"_s);
    Named<QPushButton>(W, "CancelAddProductButton")->click();
    QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->isHidden());
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 8);
    QVERIFY(!W.EnglishProductTableChanged());
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductNameEdit")->text(), u"Kefir"_s);
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductkcalEdit")->text(), u"41"_s);
}

// Each row gives the edits it applies to, the text put in first, the keys sent and the text
// expected after them. Energy boxes take digits and one point up to 62 characters, with a comma
// entered as the point. Nutrient boxes take at most five digits and no point. The name box refuses
// only the semicolon, which separates the fields in the table files.
void TestProductEditing::panelKeyFilter_data()
{
    QTest::addColumn<QStringList>("Edits");
    QTest::addColumn<QString>("Before");
    QTest::addColumn<QTestEventList>("Keys");
    QTest::addColumn<QString>("After");
    const QStringList Energy{u"AddNewProductkcalEdit"_s, u"AddNewProductGramsEdit"_s};
    const QStringList Nutrients{u"ProteinEdit"_s, u"FatEdit"_s, u"CarbohydrateEdit"_s};
    const QStringList Name{u"AddNewProductNameEdit"_s};
    // 61 nines: one character below the 62-character limit, so the next digit fits and the one
    // after is refused.
    const QString Digits61(61, u'9');
    QTest::newRow("energy: digits and a point")
        << Energy << "" << Keys({Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5}) << "12.5";
    QTest::newRow("energy: keypad digit and decimal key")
        << Energy << "1" << Keys({Qt::Key_2, Qt::Key_Period}, Qt::KeypadModifier) << "12.";
    QTest::newRow("energy: second point refused") << Energy << "12.5" << Keys({Qt::Key_Period}) << "12.5";
    QTest::newRow("energy: comma goes in as the point") << Energy << "12" << Keys({Qt::Key_Comma}) << "12.";
    QTest::newRow("energy: letter and minus refused") << Energy << "12" << Keys({Qt::Key_E, Qt::Key_Minus}) << "12";
    QTest::newRow("energy: 62nd character") << Energy << Digits61 << Keys({Qt::Key_1}) << Digits61 + u'1';
    QTest::newRow("energy: 63rd character refused")
        << Energy << Digits61 + u'1' << Keys({Qt::Key_2, Qt::Key_Period}) << Digits61 + u'1';
    // At the limit, the editing keys still work. Home then Delete removes the first nine, and End
    // then Backspace removes the last character, which leaves 60 nines.
    QTest::newRow("energy: editing keys when full")
        << Energy << Digits61 + u'1' << Keys({Qt::Key_Home, Qt::Key_Delete, Qt::Key_End, Qt::Key_Backspace})
        << QString(60, u'9');
    QTest::newRow("nutrient: fifth digit") << Nutrients << "1234" << Keys({Qt::Key_5}) << "12345";
    QTest::newRow("nutrient: sixth digit refused") << Nutrients << "12345" << Keys({Qt::Key_6}) << "12345";
    QTest::newRow("nutrient: point refused") << Nutrients << "12" << Keys({Qt::Key_Period}) << "12";
    QTest::newRow("nutrient: keypad decimal refused")
        << Nutrients << "12" << Keys({Qt::Key_Period}, Qt::KeypadModifier) << "12";
    QTest::newRow("nutrient: Return discarded") << Nutrients << "12" << Keys({Qt::Key_Return}) << "12";
    QTest::newRow("nutrient: backspace when full") << Nutrients << "12345" << Keys({Qt::Key_Backspace}) << "1234";
    QTest::newRow("name: semicolon refused") << Name << "Bread" << Keys({Qt::Key_Semicolon}) << "Bread";
    QTest::newRow("name: other keys pass")
        << Name << "Bread" << Keys({Qt::Key_Comma, Qt::Key_Space, Qt::Key_R, Qt::Key_Minus, Qt::Key_1, Qt::Key_Period})
        << "Bread, r-1.";
}

// The same keys are sent to every edit named in the row, each starting from Before. None of the
// keys may add a product or close the panel.
void TestProductEditing::panelKeyFilter()
{
    QFETCH(QStringList, Edits);
    QFETCH(QString, Before);
    QFETCH(QTestEventList, Keys);
    QFETCH(QString, After);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    for (const QString &Name : Edits) {
        auto *Edit = Named<QFrame>(W, "AddNewProductPanel")->findChild<QLineEdit *>(Name);
        QVERIFY(Edit);
        // The focus is set before the keys are sent, so the key filter sees them as a user's
        // typing and Return can be checked against focus movement.
        Edit->setFocus();
        Edit->setText(Before);
        Keys.simulate(Edit);
        QCOMPARE(Edit->text(), After);
        QCOMPARE(QApplication::focusWidget(), Edit); // Return in a nutrient edit goes nowhere
    }
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 8);
    QVERIFY(!Named<QFrame>(W, "AddNewProductPanel")->isHidden());
}

// Grams is what the grams box holds after the paste, with the filter applied. Energy is the new
// row's energy when the add is accepted, for 120 kcal: 50 g gives 240, 100 g gives 120, and an
// empty box read as 1 g gives 12000.
void TestProductEditing::gramsNotPositive_data()
{
    QTest::addColumn<QString>("Pasted");
    QTest::addColumn<QString>("Grams"); // what the edit holds then: what the keys could have typed
    QTest::addColumn<bool>("Refused");
    QTest::addColumn<QString>("Energy");
    QTest::newRow("zero") << "0"
                          << "0" << true << "";
    QTest::newRow("zero with decimals") << "0.0"
                                        << "0.0" << true << "";
    QTest::newRow("pasted minus is dropped") << "-50"
                                             << "50" << false << "240";
    QTest::newRow("pasted letters change nothing") << "abc"
                                                   << "100" << false << "120";
    QTest::newRow("pasted nothing, empty reads as 1 gram") << ""
                                                           << "" << false << "12000";
}

// A grams value of zero is refused with a message, and the panel stays as it was with the focus
// back on grams. Any other pasted text either gets filtered or is kept, and the add then goes
// through.
void TestProductEditing::gramsNotPositive()
{
    QFETCH(QString, Pasted);
    QFETCH(QString, Grams);
    QFETCH(bool, Refused);
    QFETCH(QString, Energy);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    Type(Named<QLineEdit>(W, "AddNewProductNameEdit"), u"Kefir"_s);
    Type(Named<QLineEdit>(W, "AddNewProductkcalEdit"), u"120"_s);
    // Replaces the 100 the panel opened with, so the pasted text becomes the whole box.
    Named<QLineEdit>(W, "AddNewProductGramsEdit")->selectAll();
    Paste(Named<QLineEdit>(W, "AddNewProductGramsEdit"), Pasted);
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductGramsEdit")->text(), Grams);
    QTest::keyClick(Named<QLineEdit>(W, "AddNewProductGramsEdit"), Qt::Key_Return);
    if (!Refused) {
        QCOMPARE(Dialogs::TakeShown(), NothingShown);
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(1, 8), Energy);
        return;
    }
    QCOMPARE(Dialogs::TakeShown(),
             (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, u"The number of grams must be bigger than 0."_s}}));
    QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->isVisible());
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductNameEdit")->text(), u"Kefir"_s);
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductkcalEdit")->text(), u"120"_s);
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductGramsEdit")->text(), Grams);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "AddNewProductGramsEdit"));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 8);
    // The search list still has only its header entry and the seven products.
    QCOMPARE(W.ProductSearchList().size(), 8);
    QVERIFY(!W.EnglishProductTableChanged());
    QVERIFY(Named<StringGrid>(W, "ProductStringGrid")->IsSelectCellAttached());
}

// A pasted name has each semicolon turned into a comma and each line break, whether \n or \r\n,
// turned into one space. The name goes into the file in that form and comes back at its sorted
// place once the form is started again.
void TestProductEditing::pastedName_isCleanedAndTableReloads()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    Paste(Named<QLineEdit>(W, "AddNewProductNameEdit"), u"Tea; green\nlemon\r\nmint"_s);
    Type(Named<QLineEdit>(W, "AddNewProductkcalEdit"), u"1"_s);
    Named<QPushButton>(W, "AddNewProductButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, 8), u"Tea, green lemon mint"_s);
    QCOMPARE(W.ProductSearchList().last(), u"tea, green lemon mint"_s);

    // Closing the form writes the changed table, which the file read that follows shows.
    QVERIFY(W.close());
    const QByteArray Table = F.Read(F.UserFolder() + u"Fodrina_en.txt"_s);
    // Seven products plus the new one, each on its own line ending in a line break.
    QCOMPARE(Table.count('\n'), 8);
    // The name field is followed by the energy and three empty nutrient fields.
    QVERIFY(Table.contains("\nTea, green lemon mint;1;;;;\n"));
    // Destroying the form makes Start build a new one, which reads the table just written.
    F.Form.reset();
    TFodrinaForm &Again = F.Start();
    QCOMPARE(Named<StringGrid>(Again, "ProductStringGrid")->RowCount(), 9);
    // Sorted after Sugar and before Water, so the added product moves from row 8 to row 7.
    QCOMPARE(Named<StringGrid>(Again, "ProductStringGrid")->Cells(0, 7),
             u"Tea, green lemon mint"_s); // at its sorted place
}

// Answering No to the question, which contains the product's name, leaves the grid, the search
// list and the changed flag as they were.
void TestProductEditing::deleteProduct_asksWithTheName()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(4);
    const QStringList Before = RowCells(Named<StringGrid>(W, "ProductStringGrid"), 4);
    // The question asked by the delete takes this queued answer. Without one, it is answered Yes,
    // as in the test below.
    Dialogs::QueueAnswer(QMessageBox::No);
    Named<QAction>(W, "MenuItemDeleteSelectedProduct")->trigger();
    QCOMPARE(Dialogs::TakeShown(),
             (QList<Dialogs::Shown>{{Dialogs::DialogKind::Question, u"Do you realy want to delete\nCheese\n?"_s}}));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 8);
    QCOMPARE(RowCells(Named<StringGrid>(W, "ProductStringGrid"), 4), Before);
    QCOMPARE(W.ProductSearchList().size(), 8);
    QVERIFY(!W.EnglishProductTableChanged());
}

// The first, a middle and the last product row of the eight-row grid.
void TestProductEditing::deleteProduct_data()
{
    QTest::addColumn<int>("Row");
    QTest::newRow("first row") << 1;
    QTest::newRow("middle row") << 5;
    QTest::newRow("last row") << 7;
}

// After deleting a row, every later row moves up by one. The search list is rebuilt, the focus
// goes to the grid, and a search still finds the product that followed.
void TestProductEditing::deleteProduct()
{
    QFETCH(int, Row);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
    // The expected rows are taken before the delete, leaving out the row to be deleted.
    QList<QStringList> Expected;
    for (int R = 1; R < Named<StringGrid>(W, "ProductStringGrid")->RowCount(); ++R)
        if (R != Row)
            Expected.append(RowCells(Named<StringGrid>(W, "ProductStringGrid"), R));
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(Row);
    // The focus is elsewhere before the delete, so the check that it ends on the grid is not
    // already true beforehand.
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    Named<QAction>(W, "MenuItemDeleteSelectedProduct")->trigger(); // answered Yes
    QCOMPARE(Dialogs::TakeShown().size(), 1);
    QCOMPARE(ProductPage(W).DeletedRowIndex(), Row);
    QList<QStringList> Rows;
    for (int R = 1; R < Named<StringGrid>(W, "ProductStringGrid")->RowCount(); ++R)
        Rows.append(RowCells(Named<StringGrid>(W, "ProductStringGrid"), R));
    QCOMPARE(Rows, Expected); // every later row moved up with all six columns
    QCOMPARE(W.ProductSearchList(), SearchFormsOfNames(Named<StringGrid>(W, "ProductStringGrid")));
    QVERIFY(W.EnglishProductTableChanged());
    QCOMPARE(QApplication::focusWidget(), Named<StringGrid>(W, "ProductStringGrid"));

    // A search for the product after it chooses that product's new row.
    const QString Next = Expected.value(Row - 1, Expected.first()).first();
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    Type(Named<QLineEdit>(W, "SearchEdit"), Next);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, Named<StringGrid>(W, "ProductStringGrid")->Row()),
             Next);
}

// The fixture started this way gives a grid with only the header row and no current row. The
// delete then shows a message and changes nothing.
void TestProductEditing::deleteProduct_withoutRow_showsMessage()
{
    FormFixture F({}, false);
    TFodrinaForm &W = F.Start();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), -1);
    Named<QAction>(W, "MenuItemDeleteSelectedProduct")->trigger();
    QCOMPARE(Dialogs::TakeShown(),
             (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, u"Please select the product for deletion."_s}}));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 1);
    QVERIFY(!W.EnglishProductTableChanged());
}

// The per-day column, number 5, is computed, so the edit action opens no editor there and leaves
// the focus on the grid.
void TestProductEditing::editProduct_onPerDayColumn_doesNothing()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    // With KgKcalSwitch unchecked, one Right from column 0 lands on column 5. With it checked, as
    // in the energy test, Right lands on column 1.
    QTest::keyClick(Named<StringGrid>(W, "ProductStringGrid"), Qt::Key_Right); // past the hidden columns
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Col(), 5);
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    QVERIFY(!Named<StringGrid>(W, "ProductStringGrid")->Editing());
    QVERIFY(!CellEditor(W));
    QCOMPARE(QApplication::focusWidget(), Named<StringGrid>(W, "ProductStringGrid"));
    QVERIFY(!W.EnglishProductTableChanged());
}

// A name edited in place stays in its row and is followed by the search list. It is written sorted
// to the English file only when the language changes, and the Russian and Lithuanian files stay
// byte for byte as they were.
void TestProductEditing::editName_inPlace_followsAndIsWrittenSorted()
{
    FailOnStaleEditor();
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // Snapshots of the other two tables, taken before any edit, to show they are neither rewritten
    // nor changed.
    const QByteArray Russian = F.Read(F.UserFolder() + u"Fodrina_ru.txt"_s);
    const QByteArray Lithuanian = F.Read(F.UserFolder() + u"Fodrina_lt.txt"_s);
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 1);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Col(), 0);
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    QVERIFY(Named<StringGrid>(W, "ProductStringGrid")->Editing());
    QLineEdit *Editor = CellEditor(W);
    QVERIFY(Editor);
    QCOMPARE(Editor->text(), u"Apple"_s);
    Retype(Editor, u"Kefir;"_s); // the semicolon is refused in the name
    QCOMPARE(Editor->text(), u"Kefir"_s);
    EndEditWithReturn(Editor);
    QVERIFY(!Named<StringGrid>(W, "ProductStringGrid")->Editing());
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, 1), u"Kefir"_s);
    // The row's energy of 52 gives 200000 / 52 = 3846.2 g, which is the same text as before the
    // rename.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(5, 1), u"3 kg 846 g"_s); // the energy did not change
    QVERIFY(W.EnglishProductTableChanged());
    QCOMPARE(W.ProductSearchList(), SearchFormsOfNames(Named<StringGrid>(W, "ProductStringGrid")));
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    Type(Named<QLineEdit>(W, "SearchEdit"), u"kef"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 1);

    // The switch writes the English table only, sorted; coming back shows it in its sorted place.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    QCOMPARE(F.Read(F.UserFolder() + u"Fodrina_en.txt"_s),
             QByteArray("Bread, rye;259;8.5;3.3;48.3;\nButtermilk;40;3.31;0.88;4.79;\nCheese;403;24.9;33.14;1.28;\n"
                        "Kefir;52;0.26;0.17;13.81;\nMilk;64;3.2;3.6;4.8;\nSugar;400;0;0;99.98;\nWater;0;0;0;0;\n"));
    QCOMPARE(F.Read(F.UserFolder() + u"Fodrina_ru.txt"_s), Russian);
    QCOMPARE(F.Read(F.UserFolder() + u"Fodrina_lt.txt"_s), Lithuanian);
    QVERIFY(!W.EnglishProductTableChanged());
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(0);
    QCOMPARE(F.Read(F.UserFolder() + u"Fodrina_ru.txt"_s), Russian);
    // Reading the English table again puts Kefir at its sorted place, row 4, after Bread,
    // Buttermilk and Cheese.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, 4), u"Kefir"_s);
    QCOMPARE(W.ProductSearchList().value(4), u"kefir"_s);
}

// An energy edited in place refreshes the row's per-day amount. Both typed and pasted text are
// filtered to what a number cell allows.
void TestProductEditing::editEnergy_inPlace_refreshesPerDay()
{
    FailOnStaleEditor();
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // With the switch checked, the nutrient columns can be reached, so Right stops at the energy
    // column.
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    QTest::keyClick(Named<StringGrid>(W, "ProductStringGrid"), Qt::Key_Right);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Col(), 1);
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    QLineEdit *Editor = CellEditor(W);
    QVERIFY(Editor);
    Retype(Editor, u"2x00"_s); // the letter is refused in a number cell
    QCOMPARE(Editor->text(), u"200"_s);
    EndEditWithReturn(Editor);
    QVERIFY(!Named<StringGrid>(W, "ProductStringGrid")->Editing());
    QCOMPARE(RowCells(Named<StringGrid>(W, "ProductStringGrid"), 1),
             (QStringList{u"Apple"_s, u"200"_s, u"0.26"_s, u"0.17"_s, u"13.81"_s, u"1 kg "_s}));
    QVERIFY(W.EnglishProductTableChanged());

    // A pasted text keeps what the keys could have typed: no separator or line break reaches the file.
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    Editor = CellEditor(W);
    QVERIFY(Editor);
    Editor->selectAll();
    Paste(Editor, u"1;5\n0"_s);
    EndEditWithReturn(Editor);
    // The semicolon and the line break are dropped from "1;5\n0", which leaves 150. Then 200000 /
    // 150 = 1333.3 g gives 1 kg 333 g.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(1, 1), u"150"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(5, 1), u"1 kg 333 g"_s);
}

// Calls the panel's mouse-move handler directly, with positions in the panel's own coordinates.
// Each call holding the left button keeps the grabbed point under the pointer, and a move without
// the left button ends the drag.
void TestProductEditing::dragPanel_keepsGrabbedPointUnderPointer()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    QFrame *Panel = Named<QFrame>(W, "AddNewProductPanel");
    const QPoint Grab(20, 10);
    QPoint Pointer = Panel->pos() + Grab; // in the page's coordinates
    // Converts a page point to panel coordinates using the panel's current position. The same page
    // point gives new panel coordinates once the panel has moved, which is what a real pointer
    // does.
    const auto MoveTo = [&](QPoint To, Qt::MouseButtons Buttons = Qt::LeftButton) {
        Pointer = To;
        const QPoint InPanel = Pointer - Panel->pos();
        ProductPage(W).AddNewProductPanelMouseMove(Buttons, InPanel.x(), InPanel.y());
    };
    const QPoint Start = Panel->pos();
    MoveTo(Pointer); // the first movement with the button down only takes hold
    QVERIFY(ProductPage(W).AddNewProductPanelDragging());
    QCOMPARE(Panel->pos(), Start);
    MoveTo(Pointer + QPoint(30, 15));
    QCOMPARE(Panel->pos() + Grab, Pointer);
    MoveTo(Pointer + QPoint(-12, 40));
    QCOMPARE(Panel->pos() + Grab, Pointer);
    // The two moves add up to (30, 15) + (-12, 40) = (18, 55).
    QCOMPARE(Panel->pos(), Start + QPoint(18, 55));

    // Without the button the drag ends; the next press takes hold again without a jump.
    MoveTo(Pointer + QPoint(50, 50), Qt::NoButton);
    QVERIFY(!ProductPage(W).AddNewProductPanelDragging());
    const QPoint Dropped = Panel->pos();
    // A move with only the right button leaves the panel where it was dropped.
    MoveTo(Pointer + QPoint(3, 3), Qt::RightButton);
    QCOMPARE(Panel->pos(), Dropped);
    // The first left-button move after the drag ended only takes hold again, so the panel does not
    // jump by the 53-pixel distance the pointer travelled without the button.
    MoveTo(Pointer);
    QCOMPARE(Panel->pos(), Dropped);
    MoveTo(Pointer + QPoint(-5, -7));
    QCOMPARE(Panel->pos(), Dropped + QPoint(-5, -7));
}

// Real press, move and release events sent to the panel move it by the move's offset, and the
// release ends the drag.
void TestProductEditing::dragPanel_byMouseEvents()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    QFrame *Panel = Named<QFrame>(W, "AddNewProductPanel");
    const QPoint Start = Panel->pos();
    // A point where no child widget lies, so the press reaches the panel itself instead of an edit
    // or a button.
    const QPoint Grab(300, 132); // on the panel, off its edits and buttons
    QCOMPARE(Panel->childAt(Grab), nullptr);
    QTest::mousePress(Panel, Qt::LeftButton, {}, Grab);
    QTest::mouseMove(Panel, Grab + QPoint(25, -30));
    // The release position is shifted back by how far the panel has moved, so it lies at the same
    // page point as the last move.
    QTest::mouseRelease(Panel, Qt::LeftButton, {}, Grab + QPoint(25, -30) - (Panel->pos() - Start));
    QCOMPARE(Panel->pos(), Start + QPoint(25, -30));
    QVERIFY(!ProductPage(W).AddNewProductPanelDragging());
}

// The Other names column of Full details is edited like a name, by keys, and the search and the
// table file follow; the Measure cell takes letters too.
void TestProductEditing::editOtherNames_inPlace_areSearchedAndWritten()
{
    // Set first, so a warning during any of the three edits below fails the test.
    FailOnStaleEditor();
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
    // The column has a width only while KgKcalSwitch is checked, as set just above.
    QVERIFY(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(ProductColumn::OtherNames) > 0);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::OtherNames, 0), u"Other names"_s);
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(5); // Milk
    Named<StringGrid>(W, "ProductStringGrid")->SetCol(ProductColumn::OtherNames);
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    QLineEdit *Editor = CellEditor(W);
    QVERIFY(Editor);
    Type(Editor, u"moloko; latte"_s); // letters pass, the semicolon is refused
    // The space is kept; only the semicolon is taken out.
    QCOMPARE(Editor->text(), u"moloko latte"_s);
    Retype(Editor, u"moloko, latte"_s);
    EndEditWithReturn(Editor);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::OtherNames, 5), u"moloko, latte"_s);
    QVERIFY(W.EnglishProductTableChanged());

    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    Type(Named<QLineEdit>(W, "SearchEdit"), u"latte"_s);
    // The search covers other names too: "latte" moves the grid to Milk's row.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 5);

    // The measure beside it is text as well, not a number.
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    Named<StringGrid>(W, "ProductStringGrid")->SetCol(ProductColumn::Measure);
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    Editor = CellEditor(W);
    QVERIFY(Editor);
    Type(Editor, u"1 cup = 244 g"_s);
    EndEditWithReturn(Editor);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Measure, 5), u"1 cup = 244 g"_s);

    // Written after the measure's two empty fields; every other line as it was.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    QByteArray Expected = EnglishTable;
    // The measure "1 cup = 244 g" is written as the two fields "1 cup" and "244", followed by the
    // other names. The replace touches only the Milk line, so every other line must match the
    // starting table exactly.
    Expected.replace("Milk;64;3.2;3.6;4.8;\n", "Milk;64;3.2;3.6;4.8;1 cup;244;moloko, latte;\n");
    QCOMPARE(F.Read(F.UserFolder() + u"Fodrina_en.txt"_s), Expected);
}

// Creates the application object and runs every test slot. The moc include below is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestProductEditing)
#include "test_product_editing.moc"
