// SPDX-License-Identifier: GPL-3.0-or-later
// A product's nutrients in detail and the add-new-product panel's label fields: the dialog played
// by keys from the grid's pop-up menu (the real cell editor typed into, a refused text said in
// words, OK as one step Ctrl+Z in the grid takes back, Cancel and Escape changing nothing), and the
// panel's saturates, sugars, fibre and salt typed in label order, checked, and kept with salt as
// sodium.

#include "form_fixture.h"
#include "ui/product_nutrients_dialog.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray Table = "Apple;52;0.26;0.17;13.81;;;;Fiber_TD=2.4 Sugar_Tot=10.39 Calcium=6 Omega3=0.1;\n"
                         "Milk;64;3.2;3.6;4.8;\n";
const QString AppleNutrients = u"Fiber_TD=2.4 Sugar_Tot=10.39 Calcium=6 Omega3=0.1"_s;

QByteArray LanguageSettings(int Language)
{
    return "[Calories]\nlanguage=" + QByteArray::number(Language) + "\n";
}

struct Window
{
    explicit Window(int Language = English) : Fixture(LanguageSettings(Language))
    {
        Fixture.Write(Fixture.Path(u"program/Resources/Fodrina_en.txt"_s), Table);
        W = &Fixture.Start();
    }
    StringGrid *Grid() const { return Named<StringGrid>(*W, "ProductStringGrid"); }
    QString NutrientsOf(int Row) const { return W->CurrentTable().RowAt(Row).Nutrients().FieldText(); }
    // Arms Drive for the dialog the next key or action opens; Driven tells whether it ran. A dialog
    // still open after Drive is cancelled.
    void OnDialog(const std::function<void(ProductNutrientsDialog &)> &Drive)
    {
        Driven = false;
        QTimer::singleShot(0, [this, Drive] {
            auto *Dialog = qobject_cast<ProductNutrientsDialog *>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            Driven = true;
            Drive(*Dialog);
            if (Dialog->isVisible())
                Dialog->reject();
        });
    }
    // The pop-up menu is open: Down to "Nutrients of the product…" and Return.
    void ChooseNutrientsItem()
    {
        auto *Menu = Named<QMenu>(*W, "PopupMenuProductStringGrid");
        QTRY_VERIFY(Menu->isVisible());
        for (int Step = 0; Step < Menu->actions().size() && Menu->activeAction() != Item(); ++Step)
            QTest::keyClick(Menu, Qt::Key_Down);
        QCOMPARE(Menu->activeAction(), Item());
        QTest::keyClick(Menu, Qt::Key_Return);
    }
    QAction *Item() const { return Named<QAction>(*W, "MenuItemProductNutrients"); }

    FormFixture Fixture;
    TFodrinaForm *W = nullptr;
    bool Driven = false;
};

QTableView *NutrientTable(const ProductNutrientsDialog &Dialog)
{
    return Named<QTableView>(Dialog, "ProductNutrientsTable");
}

QString Amount(const ProductNutrientsDialog &Dialog, Nutrient Which)
{
    const QAbstractItemModel *Model = NutrientTable(Dialog)->model();
    return Model->index(int(Which), ProductNutrientsColumn::Amount).data().toString();
}

// The amount editor the table opened, which has the dialog's focus.
QLineEdit *AmountEditor(const ProductNutrientsDialog &Dialog)
{
    auto *Editor = qobject_cast<QLineEdit *>(Dialog.focusWidget());
    return Editor && NutrientTable(Dialog)->isAncestorOf(Editor) ? Editor : nullptr;
}

// Down to the row of Which in the table (from the first row).
void GoTo(ProductNutrientsDialog &Dialog, Nutrient Which)
{
    for (int Row = NutrientTable(Dialog)->currentIndex().row(); Row < int(Which); ++Row)
        QTest::keyClick(NutrientTable(Dialog), Qt::Key_Down);
    QCOMPARE(NutrientTable(Dialog)->currentIndex().row(), int(Which));
}

// Types Text into the amount of the current row as the user does: the first key opens the cell's
// editor, the others go into it; Return takes it.
void TypeAmount(ProductNutrientsDialog &Dialog, const QString &Text)
{
    Type(NutrientTable(Dialog), Text.left(1));
    QLineEdit *Editor = AmountEditor(Dialog);
    QVERIFY(Editor);
    Type(Editor, Text.mid(1));
    QCOMPARE(Editor->text(), Text);
    QTest::keyClick(Editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor closes and a refusal is said
}

// The refusal is said once the editor has closed: waits for it.
void WaitForSaid(QList<Dialogs::Shown> &Said)
{
    QTRY_VERIFY(!(Said += Dialogs::TakeShown()).isEmpty());
}

} // namespace

class TestProductDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Dialogs::TakeShown(); }
    void dialog_byKeys_changesAreOneStepThatCtrlZTakesBack();
    void dialog_cancelOrEscape_changesNothing_data();
    void dialog_cancelOrEscape_changesNothing();
    void dialog_namesNutrientsAndUnitsInEachLanguage_data();
    void dialog_namesNutrientsAndUnitsInEachLanguage();
    void labelFields_byKeysInLabelOrder_saltKeptAsSodium();
    void labelFields_refuseWhatNoLabelSays_data();
    void labelFields_refuseWhatNoLabelSays();
    void labelFields_fitTheirRowInEachLanguage_data();
    void labelFields_fitTheirRowInEachLanguage();
};

void TestProductDetails::dialog_byKeys_changesAreOneStepThatCtrlZTakesBack()
{
    Window Win;
    TFodrinaForm &W = *Win.W;
    QVERIFY(ShowActive(W));
    Win.Grid()->setFocus();
    Win.Grid()->SetRow(1);
    QCOMPARE(Win.NutrientsOf(1), AppleNutrients);

    Win.OnDialog([](ProductNutrientsDialog &Dialog) {
        QCOMPARE(Dialog.windowTitle(), u"Apple: nutrients per 100 g"_s);
        QAbstractItemModelTester Tester(NutrientTable(Dialog)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(Dialog.focusWidget(), NutrientTable(Dialog));
        QCOMPARE(Amount(Dialog, Nutrient::Fiber), u"2.4"_s);
        QCOMPARE(Amount(Dialog, Nutrient::Sodium), QString()); // not known: empty, never 0

        // Fibre: typed over with a decimal comma.
        TypeAmount(Dialog, u"3,5"_s);
        QCOMPARE(Amount(Dialog, Nutrient::Fiber), u"3.5"_s);
        // Sugars: emptied, so no longer known.
        GoTo(Dialog, Nutrient::Sugars);
        QTest::keyClick(NutrientTable(Dialog), Qt::Key_F2);
        QLineEdit *Editor = AmountEditor(Dialog);
        QVERIFY(Editor);
        QCOMPARE(Editor->text(), u"10.39"_s);
        QTest::keyClick(Editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Editor, Qt::Key_Backspace);
        QTest::keyClick(Editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(Amount(Dialog, Nutrient::Sugars), QString());
        // Calcium: a lone comma is no amount; refused in words, the amount stays.
        GoTo(Dialog, Nutrient::Calcium);
        TypeAmount(Dialog, u","_s);
        QList<Dialogs::Shown> Said;
        WaitForSaid(Said);
        QCOMPARE(Said, (QList<Dialogs::Shown>{
                           {Dialogs::DialogKind::Message,
                            u"Calcium: \",\" is not an amount. Type a number such as 2.5 or 2,5, or leave the cell "
                            u"empty if the amount is not known."_s}}));
        QCOMPARE(Amount(Dialog, Nutrient::Calcium), u"6"_s);
        QCOMPARE(NutrientTable(Dialog)->currentIndex().row(), int(Nutrient::Calcium));
        // Sodium: more than 100 g can hold is refused too; then a real amount.
        GoTo(Dialog, Nutrient::Sodium);
        TypeAmount(Dialog, u"100001"_s);
        Said.clear();
        WaitForSaid(Said);
        QCOMPARE(Said.size(), 1);
        QCOMPARE(Amount(Dialog, Nutrient::Sodium), QString());
        TypeAmount(Dialog, u"40"_s);
        QCOMPARE(Amount(Dialog, Nutrient::Sodium), u"40"_s);
        // Return on the table is OK.
        QCOMPARE(Dialog.focusWidget(), NutrientTable(Dialog));
        QTest::keyClick(NutrientTable(Dialog), Qt::Key_Return);
    });
    QTest::keyClick(Win.Grid(), Qt::Key_F10, Qt::ShiftModifier);
    Win.ChooseNutrientsItem();
    QVERIFY(Win.Driven);
    const QString Changed = u"Fiber_TD=3.5 Calcium=6 Sodium=40 Omega3=0.1"_s;
    QCOMPARE(Win.NutrientsOf(1), Changed);
    QVERIFY(W.EnglishProductTableChanged());
    QCOMPARE(Win.NutrientsOf(2), QString());

    // One step: Ctrl+Z in the grid brings every amount back at once, Ctrl+Shift+Z makes it again.
    QVERIFY(ShowActive(W));
    Win.Grid()->setFocus();
    const int Portions = W.Meals().RowCount();
    QTest::keyClick(Win.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Win.NutrientsOf(1), AppleNutrients);
    QTest::keyClick(Win.Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Win.NutrientsOf(1), Changed);
    QCOMPARE(W.Meals().RowCount(), Portions);

    // Written on save, after the five fields, the unknown key kept.
    W.SaveProductTable();
    QVERIFY(FormFixture::Read(Win.Fixture.UserFolder() + u"Fodrina_en.txt"_s)
                .contains("Apple;52;0.26;0.17;13.81;;;;Fiber_TD=3.5 Calcium=6 Sodium=40 Omega3=0.1;\n"));
}

void TestProductDetails::dialog_cancelOrEscape_changesNothing_data()
{
    QTest::addColumn<bool>("ByEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Cancel") << false;
}

void TestProductDetails::dialog_cancelOrEscape_changesNothing()
{
    QFETCH(bool, ByEscape);
    Window Win;
    TFodrinaForm &W = *Win.W;
    QVERIFY(ShowActive(W));
    Win.Grid()->setFocus();
    Win.Grid()->SetRow(1);
    Win.OnDialog([ByEscape](ProductNutrientsDialog &Dialog) {
        TypeAmount(Dialog, u"9"_s);
        QCOMPARE(Amount(Dialog, Nutrient::Fiber), u"9"_s);
        if (ByEscape)
            QTest::keyClick(NutrientTable(Dialog), Qt::Key_Escape);
        else
            Named<QPushButton>(Dialog, "ProductNutrientsCancelButton")->click();
        QVERIFY(!Dialog.isVisible());
    });
    // The menu key asks for the menu as a context menu from the keyboard.
    QContextMenuEvent MenuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), Win.Grid()->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(Win.Grid(), &MenuKey);
    Win.ChooseNutrientsItem();
    QVERIFY(Win.Driven);
    QCOMPARE(Win.NutrientsOf(1), AppleNutrients);
    QVERIFY(!W.EnglishProductTableChanged());
    QVERIFY(!W.CurrentTable().History().canUndo());
}

void TestProductDetails::dialog_namesNutrientsAndUnitsInEachLanguage_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Item");
    QTest::addColumn<QString>("Sodium");
    QTest::addColumn<QString>("Unit");
    QTest::newRow("English") << int(English) << u"Nutrients of the product…"_s << u"Sodium"_s << u"mg"_s;
    QTest::newRow("Russian") << int(Russian) << u"Пищевые вещества продукта…"_s << u"Натрий"_s << u"мг"_s;
    QTest::newRow("Lithuanian") << int(Lithuanian) << u"Produkto maistinės medžiagos…"_s << u"Natris"_s << u"mg"_s;
}

void TestProductDetails::dialog_namesNutrientsAndUnitsInEachLanguage()
{
    QFETCH(int, Language);
    QFETCH(QString, Item);
    QFETCH(QString, Sodium);
    QFETCH(QString, Unit);
    Window Win(Language);
    TFodrinaForm &W = *Win.W;
    QVERIFY(ShowActive(W));
    QCOMPARE(Win.Item()->text(), Item);
    // The designed items first, this one after them.
    QCOMPARE(Named<QMenu>(W, "PopupMenuProductStringGrid")->actions().last(), Win.Item());
    Win.Grid()->SetRow(1);
    Win.OnDialog([&](ProductNutrientsDialog &Dialog) {
        const QAbstractItemModel *Model = NutrientTable(Dialog)->model();
        QCOMPARE(Model->rowCount(), NutrientCount);
        const int Row = int(Nutrient::Sodium);
        QCOMPARE(Model->index(Row, ProductNutrientsColumn::Name).data().toString(), Sodium);
        QCOMPARE(Model->index(Row, ProductNutrientsColumn::Unit).data().toString(), Unit);
        QCOMPARE(NutrientTable(Dialog)->accessibleName(), W.MessageTexts().ProductDetails.TableName);
    });
    Win.Item()->trigger();
    QVERIFY(Win.Driven);
}

// The four fields come after the macros in the Tab order, as a label lists them; a comma or a point
// is typed alike, and salt is kept as the sodium it holds (× 400 mg per g).
void TestProductDetails::labelFields_byKeysInLabelOrder_saltKeptAsSodium()
{
    Window Win;
    TFodrinaForm &W = *Win.W;
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    const char *Fields[] = {"SaturatesEdit", "SugarsEdit", "FibreEdit", "SaltEdit"};
    for (const char *Name : Fields)
        QCOMPARE(Named<QLineEdit>(W, Name)->text(), QString());
    Type(QApplication::focusWidget(), u"Crackers"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Retype(QApplication::focusWidget(), u"450"_s);
    Named<QLineEdit>(W, "ProteinEdit")->setFocus();
    const QStringList Typed{u"10"_s, u"18"_s, u"62"_s, u"8,5"_s, u"3.2"_s, u"4"_s, u"1,2"_s};
    const QStringList Order{u"ProteinEdit"_s, u"FatEdit"_s,   u"CarbohydrateEdit"_s, u"SaturatesEdit"_s,
                            u"SugarsEdit"_s,  u"FibreEdit"_s, u"SaltEdit"_s,         u"MeasureNameEdit"_s};
    for (qsizetype I = 0; I < Typed.size(); ++I) {
        QCOMPARE(QApplication::focusWidget()->objectName(), Order[I]);
        Type(QApplication::focusWidget(), Typed[I]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), Order.last());
    QCOMPARE(Named<QLineEdit>(W, "SaturatesEdit")->text(), u"8,5"_s);
    QTest::keyClick(Named<QLineEdit>(W, "AddNewProductGramsEdit"), Qt::Key_Return);

    const int Row = Win.Grid()->RowCount() - 1;
    QCOMPARE(Win.Grid()->Cells(ProductColumn::Name, Row), u"Crackers"_s);
    QCOMPARE(Win.NutrientsOf(Row), u"Fiber_TD=4 Sugar_Tot=3.2 FA_Sat=8.5 Sodium=480"_s);
    QCOMPARE(Dialogs::TakeShown(), QList<Dialogs::Shown>());
    // They were that product's: the panel opens empty for the next one, and a product given none
    // of them knows none (not 0).
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    for (const char *Name : Fields)
        QCOMPARE(Named<QLineEdit>(W, Name)->text(), QString());
    Type(QApplication::focusWidget(), u"Rusks"_s);
    QTest::keyClick(Named<QLineEdit>(W, "AddNewProductGramsEdit"), Qt::Key_Return);
    QCOMPARE(Win.Grid()->Cells(ProductColumn::Name, Row + 1), u"Rusks"_s);
    QCOMPARE(Win.NutrientsOf(Row + 1), QString());
}

void TestProductDetails::labelFields_refuseWhatNoLabelSays_data()
{
    QTest::addColumn<QString>("Fat");
    QTest::addColumn<QString>("Carbohydrate");
    QTest::addColumn<QString>("Field");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Message");
    QTest::newRow("saturates above fat") << u"3"_s << u"50"_s << u"SaturatesEdit"_s << u"3,5"_s
                                         << u"Saturated fat (3.5 g) cannot be more than all the fat (3 g)."_s;
    QTest::newRow("sugars above carbohydrate") << u"3"_s << u"10"_s << u"SugarsEdit"_s << u"12"_s
                                               << u"Sugars (12 g) cannot be more than all the carbohydrate (10 g)."_s;
    QTest::newRow("salt above 100 g") << u""_s << u""_s << u"SaltEdit"_s << u"150"_s
                                      << u"Salt: 150 g is more than 100 g of a product can hold."_s;
    QTest::newRow("a lone point") << u""_s << u""_s << u"FibreEdit"_s << u"."_s
                                  << u"Fibre: \".\" is not an amount. Type a number such as 2.5 or 2,5, or leave "
                                     u"the cell empty if the amount is not known."_s;
}

void TestProductDetails::labelFields_refuseWhatNoLabelSays()
{
    QFETCH(QString, Fat);
    QFETCH(QString, Carbohydrate);
    QFETCH(QString, Field);
    QFETCH(QString, Typed);
    QFETCH(QString, Message);
    Window Win;
    TFodrinaForm &W = *Win.W;
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    Type(QApplication::focusWidget(), u"Biscuits"_s);
    Type(Named<QLineEdit>(W, "FatEdit"), Fat);
    Type(Named<QLineEdit>(W, "CarbohydrateEdit"), Carbohydrate);
    Type(Named<QLineEdit>(W, Field.toLatin1().constData()), Typed);
    const int Rows = Win.Grid()->RowCount();
    Named<QPushButton>(W, "AddNewProductButton")->click();
    QCOMPARE(Dialogs::TakeShown(), (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, Message}}));
    // Nothing added; the panel and its texts stay, the field to correct has the focus.
    QCOMPARE(Win.Grid()->RowCount(), Rows);
    QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), Field);
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductNameEdit")->text(), u"Biscuits"_s);
    QVERIFY(!W.EnglishProductTableChanged());
}

void TestProductDetails::labelFields_fitTheirRowInEachLanguage_data()
{
    QTest::addColumn<int>("Language");
    QTest::newRow("English") << int(English);
    QTest::newRow("Russian") << int(Russian);
    QTest::newRow("Lithuanian") << int(Lithuanian);
}

// Below the designed rows, whole in the panel at the window's smallest size, every label as wide
// as its text, none over its neighbour; the designed controls where they were.
void TestProductDetails::labelFields_fitTheirRowInEachLanguage()
{
    QFETCH(int, Language);
    Window Win(Language);
    TFodrinaForm &W = *Win.W;
    QVERIFY(ShowActive(W));
    W.resize(W.minimumSize());
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    auto *Panel = Named<QFrame>(W, "AddNewProductPanel");
    QCOMPARE(Named<QPushButton>(W, "AddNewProductButton")->geometry(), QRect(8, 104, 153, 25));
    QCOMPARE(Named<QLineEdit>(W, "CarbohydrateEdit")->geometry(), QRect(440, 72, 73, 23));
    QCOMPARE(Named<QLineEdit>(W, "MeasureGramsEdit")->geometry(), QRect(502, 105, 64, 23));
    QVERIFY(Panel->geometry().bottom() < Panel->parentWidget()->height());
    int Right = -1;
    for (const char *Name : {"Saturates", "Sugars", "Fibre", "Salt"}) {
        auto *Label = Named<QLabel>(W, (QByteArray(Name) + "Label").constData());
        auto *Edit = Named<QLineEdit>(W, (QByteArray(Name) + "Edit").constData());
        QVERIFY2(Label->sizeHint().width() <= Label->width(), qPrintable(Label->text()));
        QVERIFY(Label->geometry().left() > Right);
        QVERIFY(Label->geometry().top() > Named<QPushButton>(W, "AddNewProductButton")->geometry().bottom());
        QCOMPARE(Label->buddy(), Edit);
        QVERIFY(Edit->geometry().bottom() < Panel->height());
        Right = Label->geometry().right();
    }
    QVERIFY(Right < Panel->width());
}

QTEST_MAIN(TestProductDetails)
#include "test_product_details.moc"
