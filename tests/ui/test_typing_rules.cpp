// SPDX-License-Identifier: GPL-3.0-or-later
// The typing rules of the window's edits: keys, paste, drop and text inserted from code all keep the
// same rule, the edits keep their own undo, and Return keeps its job. (Pastes and drops of every
// kind: tests/faults/test_window_faults.cpp.)

#include "form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

// Checks that each rule-bound line edit of the window keeps its rule whichever way text arrives,
// that a refused key leaves the edit's selection and undo intact, and that Return still moves the
// focus or adds a portion. Way lists the ways in, and Put applies one of them: the two OverAll
// ways first select everything with Ctrl+A, then type or paste through the clipboard and Ctrl+V.
// Drop sends a drag-enter and a drop near the right edge, and Insert calls QLineEdit::insert from
// code. Q_DECLARE_METATYPE(Way) lets the enum serve as a data column. Each test starts its own
// FormFixture and compares the edit's text or the focused widget afterwards.
enum class Way { Keys, KeysOverAll, Paste, PasteOverAll, Drop, Insert };

// Text dropped from elsewhere behind the edit's last character.
void Drop(QLineEdit *Edit, const QString &Text)
{
    QMimeData Data;
    Data.setText(Text);
    const QPoint At(Edit->width() - 2, Edit->height() / 2);
    // The enter event comes before the drop, as a real drag would deliver it.
    QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Edit, &Enter);
    QDropEvent Event(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Edit, &Event);
}

void Put(QLineEdit *Edit, Way How, const QString &Text)
{
    Edit->setFocus();
    // Selecting everything first makes the new text replace the old one instead of being added to
    // it.
    if (How == Way::KeysOverAll || How == Way::PasteOverAll)
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    switch (How) {
    case Way::Keys:
    case Way::KeysOverAll: Type(Edit, Text); break;
    case Way::Paste:
    case Way::PasteOverAll:
        // The text goes through the system clipboard, so the paste takes the same path as the
        // user's Ctrl+V.
        QGuiApplication::clipboard()->setText(Text);
        QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Drop: Drop(Edit, Text); break;
    // Text inserted from code passes the same rule as typed text, as the "inserted" rows show.
    case Way::Insert: Edit->insert(Text); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestTypingRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWayIn_keepsTheEditsRule_data();
    void everyWayIn_keepsTheEditsRule();
    void refusedKey_keepsTheEditsUndoAndSelection();
    void undo_bringsBackWhatCodeSetBeyondTheRule();
    void returnKeepsItsJob_data();
    void returnKeepsItsJob();
};

void TestTypingRules::everyWayIn_keepsTheEditsRule_data()
{
    QTest::addColumn<QString>("Edit");
    QTest::addColumn<QString>("Before");
    QTest::addColumn<Way>("How");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("After");
    // Personal data: at most five digits.
    QTest::newRow("age: digits typed") << "AgeEdit"
                                       << "" << Way::Keys << "42"
                                       << "42";
    // Only the "2" passes the digits-only rule. Letter, point, minus and blank are dropped one by
    // one.
    QTest::newRow("age: letter, point, minus, blank typed") << "AgeEdit"
                                                            << "4" << Way::Keys << "a.- 2"
                                                            << "42";
    QTest::newRow("age: sixth digit typed") << "AgeEdit"
                                            << "12345" << Way::Keys << "6"
                                            << "12345";
    // Nothing in "abc" passes the rule, so the selected "30" is not replaced by an empty paste.
    QTest::newRow("age: paste of nothing typeable over the text") << "AgeEdit"
                                                                  << "30" << Way::PasteOverAll << "abc"
                                                                  << "30";
    QTest::newRow("age: dropped blank") << "AgeEdit"
                                        << "1" << Way::Drop << "2 3"
                                        << "123";
    QTest::newRow("height: inserted sign") << "HeightEdit"
                                           << "" << Way::Insert << "-170"
                                           << "170";
    // "8" replaces the selected "70", "x" is refused, and "1" follows, giving "81".
    QTest::newRow("weight: typed over the text") << "WeightEdit"
                                                 << "70" << Way::KeysOverAll << "8x1"
                                                 << "81";
    // Meal list panel: at most five digits.
    QTest::newRow("grams: first digit into an empty edit") << "ProductGEdit"
                                                           << "" << Way::Keys << "7"
                                                           << "7";
    QTest::newRow("grams: dropped sign and point") << "ProductGEdit"
                                                   << "1" << Way::Drop << "-2.5"
                                                   << "125";
    QTest::newRow("kilograms: inserted letters only") << "ProductKgEdit"
                                                      << "2" << Way::Insert << "kg"
                                                      << "2";
    // Add-new-product panel: decimals of at most 62 characters, whole grams of nutrients.
    QTest::newRow("kcal: lone point") << "AddNewProductkcalEdit"
                                      << "" << Way::Keys << "."
                                      << ".";
    // 60 nines plus "1234" would be 64 characters, so only "12" fits the 62-character limit.
    QTest::newRow("kcal: paste past 62 characters")
        << "AddNewProductkcalEdit" << QString(60, u'9') << Way::Paste << "1234" << QString(60, u'9') + u"12"_s;
    QTest::newRow("kcal: typed decimal comma goes in as the point") << "AddNewProductkcalEdit"
                                                                    << "12" << Way::Keys << ",5"
                                                                    << "12.5";
    QTest::newRow("grams: pasted decimal comma goes in as the point") << "AddNewProductGramsEdit"
                                                                      << "" << Way::Paste << "7,25"
                                                                      << "7.25";
    // The second separator is refused whether typed as a comma or a point, while the digit after
    // it goes in.
    QTest::newRow("kcal: comma after the point refused") << "AddNewProductkcalEdit"
                                                         << "1.5" << Way::Keys << ",2"
                                                         << "1.52";
    QTest::newRow("fat: dropped digits past five") << "FatEdit"
                                                   << "1234" << Way::Drop << "567"
                                                   << "12345";
    // Unlike the new product's edits, this one keeps the comma as typed.
    QTest::newRow("measure grams: typed comma") << "MeasureGramsEdit"
                                                << "50" << Way::Keys << ",5"
                                                << "50,5";
    QTest::newRow("measure grams: typed second separator") << "MeasureGramsEdit"
                                                           << "50,5" << Way::Keys << ".,1"
                                                           << "50,51";
    // A nine-character limit: "9" fits after the eight digits, "0" does not.
    QTest::newRow("measure grams: paste past nine") << "MeasureGramsEdit"
                                                    << "12345678" << Way::Paste << "90"
                                                    << "123456789";
    QTest::newRow("name: typed semicolon") << "AddNewProductNameEdit"
                                           << "Tea" << Way::Keys << ";"
                                           << "Tea";
    // The dropped semicolon goes in as a comma, the rest unchanged.
    QTest::newRow("measure name: dropped semicolon") << "MeasureNameEdit"
                                                     << "cup" << Way::Drop << "; big"
                                                     << "cup, big";
    // The line break goes in as a blank.
    QTest::newRow("measure name: inserted line break") << "MeasureNameEdit"
                                                       << "cup" << Way::Insert << "\nbig"
                                                       << "cup big";
}

void TestTypingRules::everyWayIn_keepsTheEditsRule()
{
    QFETCH(QString, Edit);
    QFETCH(QString, Before);
    QFETCH(Way, How);
    QFETCH(QString, Text);
    QFETCH(QString, After);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger(); // the panel's edits can take the focus
    auto *Line = Named<QLineEdit>(W, Edit.toLatin1().constData());
    // Personal-data edits sit on their own tab, which must be current for the edit to take the
    // focus.
    if (Named<QWidget>(W, "PersonalDataTabSheet")->isAncestorOf(Line))
        Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "PersonalDataTabSheet"));
    // Every Before value already keeps the edit's rule.
    Line->setText(Before);
    Put(Line, How, Text);
    QCOMPARE(Line->text(), After);
}

// A refused key changes nothing: what was selected stays selected, and Ctrl+Z still undoes the
// typing in the edit instead of reaching the meal list.
void TestTypingRules::refusedKey_keepsTheEditsUndoAndSelection()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    auto *Grams = Named<QLineEdit>(W, "ProductGEdit");
    Grams->setFocus();
    Grams->setText(u"0"_s);
    Type(Grams, u"12"_s);
    // Shift+Left selects the last "2". The refused "a" must neither replace the selection nor
    // clear it.
    QTest::keyClick(Grams, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(Grams, Qt::Key_A);
    QCOMPARE(Grams->text(), u"012"_s);
    QCOMPARE(Grams->selectedText(), u"2"_s);
    QVERIFY(Grams->isUndoAvailable());
    // Undo goes back to the "0" set from code, and the meal list keeps its one row, so Ctrl+Z did
    // not reach the meal list.
    QTest::keyClick(Grams, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Grams->text(), u"0"_s);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
}

// Text set from code may break the rule (a decimal age from the settings, a long cell from the
// file); the user's undo brings it back whole, and the rule still holds for what is typed next.
void TestTypingRules::undo_bringsBackWhatCodeSetBeyondTheRule()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "PersonalDataTabSheet"));
    auto *Age = Named<QLineEdit>(W, "AgeEdit");
    Age->setFocus();
    // "1.5" breaks the digits-only rule, but text set from code is taken as it is.
    Age->setText(u"1.5"_s);
    Type(Age, u"2"_s);
    QTest::keyClick(Age, Qt::Key_Left);
    QTest::keyClick(Age, Qt::Key_Left);
    // Two Lefts put the cursor after the point, so Backspace deletes the point: "1.52" becomes
    // "152".
    QTest::keyClick(Age, Qt::Key_Backspace);
    QCOMPARE(Age->text(), u"152"_s);
    QTest::keyClick(Age, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Age->text(), u"1.52"_s);
    QTest::keyClick(Age, Qt::Key_End);
    // Both "a" and "." are refused, and "3" is added.
    Type(Age, u"a.3"_s);
    QCOMPARE(Age->text(), u"1.523"_s);
    // "1.523" already has five characters, so "4" is refused even though the text holds only four
    // digits: the limit counts the whole text.
    Type(Age, u"4"_s);
    QCOMPARE(Age->text(), u"1.523"_s);
}

// Return in an edit under a rule does what it did before the rule: it is no character, so no rule
// refuses it.
void TestTypingRules::returnKeepsItsJob_data()
{
    QTest::addColumn<QString>("Edit");
    QTest::addColumn<QString>("Focus"); // where the focus is afterwards
    QTest::newRow("search box: on to the grams") << "SearchEdit"
                                                 << "ProductGEdit";
    QTest::newRow("kilograms: on to the grams") << "ProductKgEdit"
                                                << "ProductGEdit";
    QTest::newRow("grams: the portion is added, back to the search") << "ProductGEdit"
                                                                     << "SearchEdit";
    QTest::newRow("quantity: nothing") << "QuantityEdit"
                                       << "QuantityEdit";
    QTest::newRow("new product's name: on to the kcal") << "AddNewProductNameEdit"
                                                        << "AddNewProductkcalEdit";
    QTest::newRow("new product's kcal: on to the grams") << "AddNewProductkcalEdit"
                                                         << "AddNewProductGramsEdit";
    QTest::newRow("protein: nothing") << "ProteinEdit"
                                      << "ProteinEdit";
}

void TestTypingRules::returnKeepsItsJob()
{
    QFETCH(QString, Edit);
    QFETCH(QString, Focus);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    auto *Line = Named<QLineEdit>(W, Edit.toLatin1().constData());
    Line->setFocus();
    // With 5 g typed, Return adds a portion, which is why the meal list below has two rows for
    // this edit.
    if (Edit == u"ProductGEdit"_s)
        Type(Line, u"5"_s);
    QTest::keyClick(Line, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, Focus.toLatin1().constData()));
    // One row is the meal list's count when no portion was added.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), Edit == u"ProductGEdit"_s ? 2 : 1);
    // The product grid's row count stays at 8 whichever edit took the Return.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 8);
}

QTEST_MAIN(TestTypingRules)
#include "test_typing_rules.moc"
