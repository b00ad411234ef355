// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the window found by hostile use: text pasted or dropped past the key filters, negative
// portions, a cell edit open at closing or at a language switch, a huge cell, a product table that
// could not be read, editing a hidden cell, the add-product panel lost off its page.

#include "../ui/form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

enum class Route { CtrlV, MenuPaste, Drop };

// Returns nullptr when W has no QLineEdit of that name, so every caller checks the result with
// QVERIFY before using it.
QLineEdit *EditNamed(TFodrinaForm &W, const QString &Name)
{
    return W.findChild<QLineEdit *>(Name);
}

// Puts Text into the edit the way the user would without typing it.
void PutIn(QLineEdit *Edit, const QString &Text, Route By)
{
    // Every route goes through the edit's own paste or drop handling, so whatever rule the window
    // puts on pasted text sees it exactly as it would see a user's paste or drag.
    switch (By) {
    case Route::CtrlV:
        // The clipboard is filled first because Ctrl+V makes the edit read the system clipboard;
        // the text then replaces any selection or goes in at the cursor.
        QGuiApplication::clipboard()->setText(Text);
        QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::MenuPaste: // what the pop-up menu's Paste item runs
        QGuiApplication::clipboard()->setText(Text);
        Edit->paste();
        break;
    // The braces are needed because this case declares local objects, which a later case label may
    // not jump past.
    case Route::Drop: {
        QMimeData Data;
        Data.setText(Text);
        const QPoint At(Edit->width() - 2, Edit->height() / 2); // after the text
        // The enter event goes first, as in a real drag, so the edit can accept the drag before
        // the drop arrives; both are delivered synchronously, so the text is in place when PutIn
        // returns and Data outlives both events.
        QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &Enter);
        QDropEvent Drop(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &Drop);
        break;
    }
    }
}

// The grid's in-place editor is found through the focus widget: a focused QLineEdit counts only if
// it lies inside ProductStringGrid, so a focused search or portion edit gives nullptr instead of
// being taken for the cell editor.
QLineEdit *CellEditor(const TFodrinaForm &W)
{
    auto *Editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return Editor && Named<StringGrid>(W, "ProductStringGrid")->isAncestorOf(Editor) ? Editor : nullptr;
}

// Opens the editor of the energy cell of row 1 ("Apple", 52 kcal) with the full view on.
QLineEdit *EditAppleEnergy(TFodrinaForm &W)
{
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
    // The edit action works on the grid's current cell, so focus, row and column are set before it
    // is triggered; CellEditor then finds the editor only if the action opened one and gave it
    // focus.
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(1);
    Named<StringGrid>(W, "ProductStringGrid")->SetCol(ProductColumn::Energy);
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    return CellEditor(W);
}

// Reads the English table from disk rather than from the grid, so a test can tell whether an edit
// has reached the file yet.
QString EnglishFile(const FormFixture &F)
{
    return QString::fromUtf8(F.Read(F.UserFolder() + u"Fodrina_en.txt"_s));
}

} // namespace

// Lets QTest::addColumn<Route> and QFETCH carry the enum in data rows.
Q_DECLARE_METATYPE(Route)

class TestWindowFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot fills the rows for the slot of the same name that follows it, and QtTest
    // runs that slot once per row.
    void pastedText_keepsWhatTheKeysCouldType_data();
    void pastedText_keepsWhatTheKeysCouldType();
    void textSetFromCode_isTakenAsItIs();
    void typedKey_replacesSelectionOfFullEdit_data();
    void typedKey_replacesSelectionOfFullEdit();
    void pastedNegativeEnergyInCell_isCleaned();
    void negativePortion_isRefused_data();
    void negativePortion_isRefused();
    void openCellEdit_isSaved_data();
    void openCellEdit_isSaved();
    void hugeCell_paintsQuickly();
    void unreadTable_letsTheLanguageChange();
    void editProduct_onHiddenColumn_editsTheName();
    void addProductPanel_staysOnItsPage();
};

void TestWindowFaults::pastedText_keepsWhatTheKeysCouldType_data()
{
    QTest::addColumn<QString>("Edit");
    QTest::addColumn<QString>("Before");
    QTest::addColumn<bool>("Selected"); // the whole text selected before the paste
    QTest::addColumn<QString>("Pasted");
    QTest::addColumn<Route>("By");
    QTest::addColumn<QString>("After");

    // After is what the edit's key rules would have let through: over a selected "0", the pasted
    // "-1" loses its minus and leaves "1".
    QTest::newRow("kg: minus") << "ProductKgEdit"
                               << "0" << true << "-1" << Route::CtrlV << "1";
    // The kg edit takes whole numbers only, so the point of "1.5" is dropped and the digits join
    // as "15".
    QTest::newRow("kg: point of a fraction") << "ProductKgEdit"
                                             << "0" << true << "1.5" << Route::CtrlV << "15";
    QTest::newRow("grams: letters inside") << "ProductGEdit"
                                           << "" << false << "12abc34" << Route::CtrlV << "1234";
    // Characters are taken in order until the edit holds five digits: "12" plus "345" gives
    // "12345", and "678" is left out.
    QTest::newRow("grams: beyond five digits") << "ProductGEdit"
                                               << "12" << false << "345678" << Route::CtrlV << "12345";
    QTest::newRow("grams: full edit takes nothing") << "ProductGEdit"
                                                    << "12345" << false << "6" << Route::CtrlV << "12345";
    QTest::newRow("quantity: minus by menu") << "QuantityEdit"
                                             << "1" << true << "-3" << Route::MenuPaste << "3";
    // The drop lands after the existing "1"; the minus and the "x" are dropped, so "-2x" adds only
    // "2" and the result is "12".
    QTest::newRow("quantity: dropped") << "QuantityEdit"
                                       << "1" << false << "-2x" << Route::Drop << "12";
    QTest::newRow("age: exponent") << "AgeEdit"
                                   << "" << false << "4e1" << Route::CtrlV << "41";
    QTest::newRow("protein: minus") << "ProteinEdit"
                                    << "" << false << "-5" << Route::Drop << "5";
    // Only the first point is kept, so "1.2.3" becomes "1.23"; with a point already in "2.5", the
    // pasted ".7" gives "2.57".
    QTest::newRow("kcal: second point dropped") << "AddNewProductkcalEdit"
                                                << "" << false << "1.2.3" << Route::CtrlV << "1.23";
    QTest::newRow("kcal: point already there") << "AddNewProductkcalEdit"
                                               << "2.5" << false << ".7" << Route::CtrlV << "2.57";
    // A comma is taken as the decimal point and the blank is dropped, so "2,5 0" becomes "2.50".
    QTest::newRow("kcal: comma as the point, blank") << "AddNewProductkcalEdit"
                                                     << "" << false << "2,5 0" << Route::CtrlV << "2.50";
    QTest::newRow("grams of panel: negative") << "AddNewProductGramsEdit"
                                              << "100" << true << "-50" << Route::CtrlV << "50";
    // The measure's boxes have a paste rule as well as a key rule, and it is the same rule.
    QTest::newRow("measure grams: comma is the separator") << "MeasureGramsEdit"
                                                           << "" << false << "1;4,2.5x" << Route::CtrlV << "14,25";
    // Dropped text passes the same rule: the minus goes, and the single point of "-0.5" stays,
    // leaving "0.5".
    QTest::newRow("measure grams: dropped") << "MeasureGramsEdit"
                                            << "" << false << "-0.5" << Route::Drop << "0.5";
    // A semicolon separates the fields of the table files, as in "Apple;52;…", so a name may not
    // contain one; it is turned into a comma.
    QTest::newRow("measure name: ; becomes ,") << "MeasureNameEdit"
                                               << "" << false << "1 cup; big" << Route::CtrlV << "1 cup, big";
}

void TestWindowFaults::pastedText_keepsWhatTheKeysCouldType()
{
    QFETCH(QString, Edit);
    QFETCH(QString, Before);
    QFETCH(bool, Selected);
    QFETCH(QString, Pasted);
    QFETCH(Route, By);
    QFETCH(QString, After);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // The add-product and measure edits sit on the add-product panel, which the menu action opens.
    if (Edit.startsWith(u"AddNewProduct"_s) || Edit.startsWith(u"Measure"_s))
        Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    // AgeEdit and ProteinEdit are brought onto the current page first; ProteinEdit also needs the
    // panel open.
    if (Edit == u"AgeEdit"_s || Edit == u"ProteinEdit"_s)
        Named<QTabWidget>(W, "FodrinaPageControl")
            ->setCurrentWidget(Edit == u"AgeEdit"_s ? Named<QWidget>(W, "PersonalDataTabSheet")
                                                    : Named<QWidget>(W, "ProductTablesTabSheet"));
    if (Edit == u"ProteinEdit"_s)
        Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    QLineEdit *Line = EditNamed(W, Edit);
    QVERIFY(Line);
    // Before is set from code, which takes any text as it is, so the row starts from exactly that
    // text; end(false) puts the cursor after it with nothing selected, and Selected then selects
    // the whole text so the paste replaces it.
    Line->setText(Before);
    Line->setFocus();
    Line->end(false);
    if (Selected)
        Line->selectAll();
    PutIn(Line, Pasted, By);
    QCOMPARE(Line->text(), After);
}

void TestWindowFaults::textSetFromCode_isTakenAsItIs()
{
    FormFixture F;
    QVERIFY(QDir().mkpath(F.UserFolder()));
    // "5x2" could never be typed into the energy field, yet the table loads it, so the editor's
    // text shows whether a cell's text reaches the editor unfiltered.
    F.Write(F.UserFolder() + u"Fodrina_en.txt"_s, "Apple;5x2;0.26;0.17;13.81;\n");
    TFodrinaForm &W = F.Start();
    Named<QLineEdit>(W, "ProductKgEdit")->setText(u"-1"_s);
    QCOMPARE(Named<QLineEdit>(W, "ProductKgEdit")->text(), u"-1"_s);
    // A cell's text goes into its editor as it is, whatever the filter would take.
    QVERIFY(ShowActive(W));
    QLineEdit *Editor = EditAppleEnergy(W);
    QVERIFY(Editor);
    QCOMPARE(Editor->text(), u"5x2"_s);
}

void TestWindowFaults::typedKey_replacesSelectionOfFullEdit_data()
{
    QTest::addColumn<QString>("Edit");
    QTest::addColumn<QString>("Before");
    QTest::addColumn<int>("SelectFrom");
    QTest::addColumn<int>("SelectLength");
    QTest::addColumn<Qt::Key>("Key");
    QTest::addColumn<QString>("After");
    // Each of these edits is full at "12345" with all of it selected; typing 7 replaces the
    // selection, giving "7", instead of being refused because the edit is full.
    for (const char *Edit : {"ProductKgEdit", "ProductGEdit", "QuantityEdit", "AgeEdit"})
        QTest::addRow("%s: all selected", Edit) << QString::fromLatin1(Edit) << "12345" << 0 << 5 << Qt::Key_7 << "7";
    // With "23" selected, typing 9 gives "1945", which stays within five digits, so the key is
    // taken.
    QTest::newRow("grams: part selected") << "ProductGEdit"
                                          << "12345" << 1 << 2 << Qt::Key_9 << "1945";
    // With no selection in a full edit, the key is refused and the text stays "12345".
    QTest::newRow("grams: no selection") << "ProductGEdit"
                                         << "12345" << 5 << 0 << Qt::Key_9 << "12345";
    // The point is selected and a point is typed: the text must remain "1.5", with never a second
    // point.
    QTest::newRow("kcal: point over the point") << "AddNewProductkcalEdit"
                                                << "1.5" << 1 << 1 << Qt::Key_Period << "1.5";
}

void TestWindowFaults::typedKey_replacesSelectionOfFullEdit()
{
    QFETCH(QString, Edit);
    QFETCH(QString, Before);
    QFETCH(int, SelectFrom);
    QFETCH(int, SelectLength);
    QFETCH(Qt::Key, Key);
    QFETCH(QString, After);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QLineEdit *Line = EditNamed(W, Edit);
    QVERIFY(Line);
    Line->setText(Before);
    // With no selection the cursor stays at SelectFrom; setSelection is only called for a real
    // range.
    Line->setCursorPosition(SelectFrom);
    if (SelectLength > 0)
        Line->setSelection(SelectFrom, SelectLength);
    QTest::keyClick(Line, Key);
    QCOMPARE(Line->text(), After);
}

void TestWindowFaults::pastedNegativeEnergyInCell_isCleaned()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    QLineEdit *Editor = EditAppleEnergy(W);
    QVERIFY(Editor);
    Editor->selectAll();
    PutIn(Editor, u"-5"_s, Route::CtrlV);
    // The minus is dropped as in the plain edits: pasting "-5" over the selected "52" leaves "5".
    QCOMPARE(Editor->text(), u"5"_s);
    QTest::keyClick(Editor, Qt::Key_Return);
    // Lets any queued handling of the Return finish before the grid is read.
    QCoreApplication::processEvents();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Energy, 1), u"5"_s);
    // The per-day amount follows the new energy: 2000 kcal / 5 kcal per 100 g = 40,000 g, shown as
    // "40 kg " with no grams part, as 52 kcal gives "3 kg 846 g".
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::PerDay, 1), u"40 kg "_s);
}

void TestWindowFaults::negativePortion_isRefused_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Kg");
    QTest::addColumn<QString>("G");
    QTest::addColumn<QString>("Quantity");
    // Focus names the edit that should hold the focus after the refusal; a negative kg sends it to
    // the grams edit, not to the kg edit.
    QTest::addColumn<QString>("Focus");
    QTest::newRow("kg -1, g 2") << 1 << "-1"
                                << "2"
                                << "1"
                                << "ProductGEdit";
    QTest::newRow("kg 1, g -1") << 1 << "1"
                                << "-1"
                                << "1"
                                << "ProductGEdit";
    QTest::newRow("quantity -1") << 1 << "0"
                                 << "100"
                                 << "-1"
                                 << "QuantityEdit";
    QTest::newRow("quantity -0.5, Russian") << 2 << "0"
                                            << "100"
                                            << "-0.5"
                                            << "QuantityEdit";
    // The whole portion, -1 kg + 1500 g = 500 g, is positive, yet the negative kg alone is enough
    // to refuse it.
    QTest::newRow("kg -1, Lithuanian") << 3 << "-1"
                                       << "1500"
                                       << "1"
                                       << "ProductGEdit";
}

void TestWindowFaults::negativePortion_isRefused()
{
    QFETCH(int, Language);
    QFETCH(QString, Kg);
    QFETCH(QString, G);
    QFETCH(QString, Quantity);
    QFETCH(QString, Focus);
    // The language number picks the language of the window and of the expected message, which
    // TextsFor(Language) supplies.
    FormFixture F("[Calories]\nlanguage=" + QByteArray::number(Language) + "\n");
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // Row 1 is made current so that a product is chosen and only the portion can be refused.
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(1);
    // Such texts no longer come from the keyboard or a paste; whatever brings them, no portion.
    Named<QLineEdit>(W, "ProductKgEdit")->setText(Kg);
    Named<QLineEdit>(W, "ProductGEdit")->setText(G);
    Named<QLineEdit>(W, "QuantityEdit")->setText(Quantity);
    Named<QPushButton>(W, "AddProductButton")->click();
    // Exactly one plain message and no other dialog.
    QCOMPARE(Dialogs::TakeShown(),
             (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, TextsFor(Language)->WeightMustBePositive}}));
    QCOMPARE(QApplication::focusWidget()->objectName(), Focus);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
    // No row was added, so the total stays 0.
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"0"_s);

    // Quantity 0 still adds a row of 0 g.
    Named<QLineEdit>(W, "ProductKgEdit")->setText(u"0"_s);
    Named<QLineEdit>(W, "ProductGEdit")->setText(u"100"_s);
    // A quantity of 0 is not negative: 100 g × 0 gives a row of 0 g and 0 kcal, with no message.
    Named<QLineEdit>(W, "QuantityEdit")->setText(u"0"_s);
    Named<QPushButton>(W, "AddProductButton")->click();
    QCOMPARE(Dialogs::TakeShown(), QList<Dialogs::Shown>());
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 2);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(MealColumn::Grams, 1), u"0"_s);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(MealColumn::Kcal, 1), u"0"_s);
}

void TestWindowFaults::openCellEdit_isSaved_data()
{
    QTest::addColumn<bool>("Close"); // else the language switches
    QTest::newRow("window closed") << true;
    QTest::newRow("language switched") << false;
}

void TestWindowFaults::openCellEdit_isSaved()
{
    QFETCH(bool, Close);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    QLineEdit *Editor = EditAppleEnergy(W);
    QVERIFY(Editor);
    Retype(Editor, u"77"_s);
    // The typed 77 is still only in the open editor; the file keeps 52 until the window closes or
    // the language switches.
    QVERIFY(EnglishFile(F).contains(u"Apple;52;"_s));
    if (Close) {
        QVERIFY(W.close());
    } else {
        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
        QCOMPARE(W.Language(), 2);
    }
    // The open edit is taken and written without any question or error.
    QCOMPARE(Dialogs::TakeShown(), QList<Dialogs::Shown>());
    QVERIFY2(EnglishFile(F).contains(u"Apple;77;"_s), qPrintable(EnglishFile(F)));
    // Once the table is written, it no longer counts as changed.
    QVERIFY(!W.EnglishProductTableChanged());
}

void TestWindowFaults::hugeCell_paintsQuickly()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    const QString Huge = QString(20'000'000, u'x');
    // Add returns the row where the product landed, so the test does not depend on where the table
    // places it.
    const int Row = W.CurrentTable().Add(u"Aaa "_s + Huge, u"52"_s, u"1"_s, u"1"_s, u"1"_s);
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(Row);
    Named<QLineEdit>(W, "ProductGEdit")->setText(u"100"_s);
    Named<QPushButton>(W, "AddProductButton")->click();
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 2);
    // The whole name reaches the meal list, more than 20 million characters.
    QVERIFY(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(MealColumn::Name, 1).size() > 20'000'000);

    for (StringGrid *Grid :
         {Named<StringGrid>(W, "ProductStringGrid"), Named<StringGrid>(W, "SelectedProductstListStringGrid")}) {
        QElapsedTimer Clock;
        Clock.start();
        // Ten grabs per grid force ten full paints of a view holding the huge cell.
        for (int Paint = 0; Paint < 10; ++Paint)
            QVERIFY(!Grid->grab().isNull());
        qInfo("%s: 10 paints in %lld ms", qPrintable(Grid->objectName()), Clock.elapsed());
        // About 25 ms here; copying the whole cell at every paint took some 800.
        QVERIFY2(Clock.elapsed() < 400, qPrintable(QString::number(Clock.elapsed())));
    }
}

void TestWindowFaults::unreadTable_letsTheLanguageChange()
{
    FormFixture F;
    // A folder where the English table should be: it exists but cannot be read.
    const QString Table = F.UserFolder() + u"Fodrina_en.txt"_s;
    QVERIFY(QDir().mkpath(Table));
    TFodrinaForm &W = F.Start();
    // A folder cannot be read as a table, so the start shows one error and leaves the grid empty.
    QCOMPARE(Dialogs::TakeShown().size(), 1); // the read error at start
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    Named<QLineEdit>(W, "AddNewProductNameEdit")->setText(u"Banana"_s);
    Named<QLineEdit>(W, "AddNewProductkcalEdit")->setText(u"89"_s);
    Named<QPushButton>(W, "AddNewProductButton")->click();
    // Adding Banana marks the English table changed even though it was never read.
    QVERIFY(W.EnglishProductTableChanged());

    for (int Switch = 0; Switch < 2; ++Switch) { // the second time nothing was added: nothing to say
        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
        QCOMPARE(W.Language(), 2);
        QCOMPARE(Named<QComboBox>(W, "LanguageComboBox")->currentIndex(), 1);
        const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
        if (Switch == 0) {
            QCOMPARE(Shown.size(), 1);
            QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Error);
            // The first switch says the changes are dropped and names the table; nothing is
            // written where the folder stands.
            QCOMPARE(Shown[0].Text, TextsFor(English)->UnreadTableChangesDropped.arg(Table));
        } else {
            QCOMPARE(Shown, QList<Dialogs::Shown>());
        }
        // The dropped changes clear the flag, so the second pass has nothing to say.
        QVERIFY(!W.EnglishProductTableChanged());
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, 1),
                 u"\u041c\u043e\u043b\u043e\u043a\u043e"_s);         // Молоко
        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(0); // back: the table is read again and fails again
        QCOMPARE(W.Language(), 1);
        QCOMPARE(Dialogs::TakeShown().size(), 1);
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 1);
    }
    // The folder is still a folder after both rounds: no file was written in its place.
    QVERIFY(QFileInfo(Table).isDir());
}

void TestWindowFaults::editProduct_onHiddenColumn_editsTheName()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(1);
    Named<StringGrid>(W, "ProductStringGrid")->SetCol(ProductColumn::Energy);
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(false);
    // Turning the full view off hides the energy column, and the current column moves to the name.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Col(), int(ProductColumn::Name));
    // Even when the current cell is hidden some other way, the name is what gets edited.
    Named<StringGrid>(W, "ProductStringGrid")->SetColWidths(ProductColumn::Protein, 0);
    Named<StringGrid>(W, "ProductStringGrid")->SetCol(ProductColumn::Protein);
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    QLineEdit *Editor = CellEditor(W);
    QVERIFY(Editor);
    QVERIFY(Editor->isVisible());
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Col(), int(ProductColumn::Name));
    Retype(Editor, u"Apples, dried"_s);
    QTest::keyClick(Editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Name, 1), u"Apples, dried"_s);
    // Only the name changed; the energy and protein cells keep what they held.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Energy, 1), u"52"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Protein, 1), u"0.26"_s);
}

void TestWindowFaults::addProductPanel_staysOnItsPage()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    QWidget *Page = Named<QWidget>(W, "ProductTablesTabSheet");
    QFrame *Panel = Named<QFrame>(W, "AddNewProductPanel");
    // The check treats the panel's geometry as being in the page's coordinates and asks that the
    // whole panel lie inside the page.
    const auto OnPage = [&] { return QRect(QPoint(0, 0), Page->size()).contains(Panel->geometry()); };
    const QSize Designed = W.size();

    // Dragged into the far corner of an enlarged window, then the window is made small again.
    W.resize(1400, 1100);
    QTRY_VERIFY(Page->width() > 1300);
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    // Puts the panel in the bottom-right corner of the enlarged page.
    Panel->move(Page->width() - Panel->width(), Page->height() - Panel->height());
    W.resize(Designed);
    // Waits until the page has shrunk back: its width is the window's designed width less the
    // margin the window keeps around the page.
    QTRY_COMPARE(Page->width(), Designed.width() - (W.width() - Page->width()));
    QVERIFY2(OnPage(), qPrintable(u"%1,%2"_s.arg(Panel->x()).arg(Panel->y())));

    // Made small while on another page and while closed, then opened again.
    Named<QPushButton>(W, "CancelAddProductButton")->click();
    W.resize(1400, 1100);
    Panel->move(1300, 1000);
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "PersonalDataTabSheet"));
    W.resize(Designed);
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProductTablesTabSheet"));
    // Moves the closed panel far off the page; opening it again has to bring it back into view.
    Panel->move(5000, 5000); // wherever it was left
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    QVERIFY(OnPage());
    QVERIFY(Panel->isVisible());
    // The opened panel takes the focus into its name edit.
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "AddNewProductNameEdit"));
}

QTEST_MAIN(TestWindowFaults)
#include "test_window_faults.moc"
