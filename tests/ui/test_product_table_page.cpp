// SPDX-License-Identifier: GPL-3.0-or-later
// The Product tables page: loading per language, the per-day column, the view, the grid's typing
// rules, the quick search with Find next and Find previous, and writing a changed table back.

#include "form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QRegularExpression>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

// Each private slot is one test that Qt Test runs on its own. A slot whose name ends in _data
// fills in the rows of the test with the same name, and that test then runs once for each row.
class TestProductTablePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadedTable_isSortedWithPerDayColumn();
    void fullDetails_showsNutrientColumns();
    void currentRow_isYellowInEveryColumnButNeverTheTitle();
    void quickSearch_data();
    void quickSearch();
    void quickSearch_emptyTextOrTable_doesNothing();
    void leavingSearch_namesRowAndResetsPortion();
    void returnInSearch_movesToGrams();
    void returnInSearch_choosesOnlyWhatHoldsTheText_data();
    void returnInSearch_choosesOnlyWhatHoldsTheText();
    void noMatch_cueSaysItUntilTheTextMatches();
    void noMatch_productAddedByKeysBecomesThePortion();
    void noMatch_escapeGoesBackToTheSearch();
    void findNextAndPrevious_wrapAtBothEnds();
    void rowFoundWhileHidden_isInViewWhenThePageIsShown();
    void find_withoutMatch_keepsRowButGetsReady();
    void cellEditor_takesItsColumnsRule_data();
    void cellEditor_takesItsColumnsRule();
    void cellEditor_keysWithAJob_data();
    void cellEditor_keysWithAJob();
    void arrowKeys_moveOnlyInNameColumn();
    void languageSwitch_writesOldTableAndLoadsNew();
    void missingTable_isReportedInDebugText();
    void tableThatIsAFolder_startsWithMessage();
    void unwritableTable_keepsLanguageAndChanges();
    void tableChangedOnDisk_asksBeforeReplacing_data();
    void tableChangedOnDisk_asksBeforeReplacing();
    void unwritableTableAtClose_asksBeforeDroppingChanges();
    void languageOutOfRange_readsAsEnglish();
    void controls_standAtTheirDesignedPlacesOnTheTabSheet_data();
    void controls_standAtTheirDesignedPlacesOnTheTabSheet();
    void resize_movesSearchAndMealListWithTheBottomEdge();
    void tab_walksThePageInItsDesignedOrder_data();
    void tab_walksThePageInItsDesignedOrder();
    void languageSwitch_givesEveryCaptionItsNewWords_data();
    void languageSwitch_givesEveryCaptionItsNewWords();

private:
    // Types the name, the kcal and 100 grams straight into the add-new-product edits and clicks
    // Add without opening the panel. The tests that call it use the added product to make the
    // English table changed, so that a language switch or a close has something to write.
    static void AddProduct(TFodrinaForm &W, const QString &Name, const QString &Kcal)
    {
        Named<QLineEdit>(W, "AddNewProductNameEdit")->setText(Name);
        Named<QLineEdit>(W, "AddNewProductkcalEdit")->setText(Kcal);
        Named<QLineEdit>(W, "AddNewProductGramsEdit")->setText(QStringLiteral("100"));
        Named<QPushButton>(W, "AddNewProductButton")->click();
    }
};

// The file lists Milk before apple, but the grid shows apple in row 1 and Milk in row 2, so the
// sort ignores case. Row 0 is the title row: two products give three rows, and the search list
// holds an empty entry for the title row before the lower-cased names.
void TestProductTablePage::loadedTable_isSortedWithPerDayColumn()
{
    FormFixture F;
    F.Write(F.Path(u"program/Resources/Fodrina_en.txt"_s), "Milk;64;3.2;3.6;4.8;\napple;52;0.3;0.2;14;\n");
    TFodrinaForm &W = F.Start();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 3);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, 1), u"apple"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, 2), u"Milk"_s);
    QCOMPARE(W.ProductSearchList(), (QStringList{QString(), u"apple"_s, u"milk"_s}));
    // The per-day cell comes from the daily energy divided by the product's energy: 2000 kcal at
    // 52 kcal per 100 g is 2000 / 52 × 100 ≈ 3846 g, shown as 3 kg 846 g.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(5, 1), u"3 kg 846 g"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(5, 0), u"You can eat per day"_s);
    // After loading, the first product's row is current and its name fills the chosen product's
    // box.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 1);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"apple"_s);
}

// With full details on, the four nutrient columns are 100 wide and the per-day column 200. With
// them off, columns 1 to 4 shrink to 0 and the name column is 250 wide.
void TestProductTablePage::fullDetails_showsNutrientColumns()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
    for (int Col = 1; Col <= 4; ++Col)
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(Col), 100);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(5), 200);
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(false);
    for (int Col = 1; Col <= 4; ++Col)
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(Col), 0);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(0), 250);
}

// SetRow(3) makes row 3 current. PrepareCanvas returns yellow for all six columns of that row, and
// an invalid colour, meaning no colour of its own, for the title row 0 and for another row, 2.
void TestProductTablePage::currentRow_isYellowInEveryColumnButNeverTheTitle()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(3);
    for (int Col = 0; Col < 6; ++Col) {
        QCOMPARE(ProductPage(W).ProductStringGridPrepareCanvas(Col, 3), QColor(255, 255, 0));
        QVERIFY(!ProductPage(W).ProductStringGridPrepareCanvas(Col, 0).isValid());
        QVERIFY(!ProductPage(W).ProductStringGridPrepareCanvas(Col, 2).isValid());
    }
}

// Settings are the bytes of the settings file the fixture starts with. The rows that set a
// language start the window with that language's table, so the Cyrillic and Lithuanian names are
// there to be found. The rows check a match at the start of a name, inside a name, and case
// folding beyond ASCII.
void TestProductTablePage::quickSearch_data()
{
    QTest::addColumn<QByteArray>("Settings");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Found");
    QTest::newRow("Latin capitals, the name that starts with them") << QByteArray() << u"MIL"_s << u"Milk"_s;
    QTest::newRow("inside a name") << QByteArray() << u"ese"_s << u"Cheese"_s;
    QTest::newRow("Cyrillic, other case") << QByteArray("[Calories]\nlanguage=2\n") << u"молоко"_s << u"Молоко"_s;
    QTest::newRow("Cyrillic capitals") << QByteArray("[Calories]\nlanguage=2\n") << u"ХЛЕБ"_s << u"Хлеб"_s;
    QTest::newRow("Lithuanian capitals") << QByteArray("[Calories]\nlanguage=3\n") << u"ŽUVIS"_s << u"Žuvis"_s;
}

void TestProductTablePage::quickSearch()
{
    QFETCH(QByteArray, Settings);
    QFETCH(QString, Typed);
    QFETCH(QString, Found);
    FormFixture F(Settings);
    TFodrinaForm &W = F.Start();
    // Starting from the last row makes the search move the grid rather than rely on the row that
    // was current after loading.
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(Named<StringGrid>(W, "ProductStringGrid")->RowCount() - 1);
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    for (const QChar C : Typed) // typed one letter after the other (QTest types ASCII only)
        Named<QLineEdit>(W, "SearchEdit")->insert(C);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, Named<StringGrid>(W, "ProductStringGrid")->Row()),
             Found);
    // A match position above zero records that the text was found; a text found nowhere leaves it
    // at 0, as find_withoutMatch_keepsRowButGetsReady checks.
    QVERIFY(W.SearchMatchPosition() > 0);
    // While searching, moving through the table leaves the chosen product's box alone.
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), QString());
}

// In the default English table the rows are Apple, Bread rye, Buttermilk, Cheese, Milk, Sugar and
// Water, rows 1 to 7. From row 4, "sug" moves to Sugar in row 6, and emptying the box neither
// moves back nor fills the chosen product's box.
void TestProductTablePage::quickSearch_emptyTextOrTable_doesNothing()
{
    {
        FormFixture F;
        TFodrinaForm &W = F.Start();
        Named<StringGrid>(W, "ProductStringGrid")->SetRow(4);
        Named<QLineEdit>(W, "SearchEdit")->setText(u"sug"_s);
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 6);
        Named<QLineEdit>(W, "SearchEdit")->clear(); // the row and the emptied name stay as the search left them
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 6);
        QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), QString());
    }
    {
        // This fixture starts with a grid that has no current row, -1. Find next and Find previous
        // must leave it at -1 and the grams box at "0" instead of stepping into rows that are not
        // there.
        FormFixture F({}, false);
        TFodrinaForm &W = F.Start();
        Named<QLineEdit>(W, "SearchEdit")->setText(u"a"_s);
        Named<QPushButton>(W, "FindNextButton")->click();
        Named<QPushButton>(W, "FindPreviousButton")->click();
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), -1);
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"0"_s);
    }
}

// Typing "che" lands on Cheese while the chosen product's box stays empty. Leaving the search box
// then names that row in it, sets the typed 77 grams back to "0" and must leave
// IsSelectCellAttached reporting true.
void TestProductTablePage::leavingSearch_namesRowAndResetsPortion()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    QTest::keyClicks(Named<QLineEdit>(W, "SearchEdit"), u"che"_s);
    Named<QLineEdit>(W, "ProductGEdit")->setText(u"77"_s);
    Named<QPushButton>(W, "AddProductButton")->setFocus(); // leave the box
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Cheese"_s);
    QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"0"_s);
    QVERIFY(Named<StringGrid>(W, "ProductStringGrid")->IsSelectCellAttached());
}

// "suG" finds Sugar whatever the case. Return makes it the chosen product, moves the focus to the
// grams box and sets the quantity to 1.
void TestProductTablePage::returnInSearch_movesToGrams()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    QTest::keyClicks(Named<QLineEdit>(W, "SearchEdit"), u"suG"_s);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Sugar"_s);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "ProductGEdit"));
    QCOMPARE(Named<QLineEdit>(W, "QuantityEdit")->text(), u"1"_s);
}

// What Return in the search box does with a text: the product that holds it, or, when none does, the
// add-new-product panel with the text as the new name ("none" in the table). The row the search last
// stood on is never taken for a text no product holds.
void TestProductTablePage::returnInSearch_choosesOnlyWhatHoldsTheText_data()
{
    QTest::addColumn<QByteArray>("Settings");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Chosen");
    QTest::addColumn<QString>("NewName");
    // A null QString in NewName means the row expects a product to be chosen and the panel to stay
    // closed. A name there means no product is chosen and the panel opens with that name.
    const QString None;
    QTest::newRow("a name's start") << QByteArray() << u"suG"_s << u"Sugar"_s << None;
    // The words are matched in any order: "rye bread" finds "Bread, rye".
    QTest::newRow("the words in another order") << QByteArray() << u"rye bread"_s << u"Bread, rye"_s << None;
    QTest::newRow("no such food") << QByteArray() << u"kombucha"_s << None << u"Kombucha"_s;
    // Each typed word has to occur in the name. "rye" alone would find Bread, rye, but "cake" is
    // in no name, so the panel opens.
    QTest::newRow("one word of two missing") << QByteArray() << u"rye cake"_s << None << u"Rye cake"_s;
    // The new name is trimmed and its first letter made a capital: "  tofu  " becomes "Tofu", just
    // as "kombucha" becomes "Kombucha" and "чебурек" becomes "Чебурек".
    QTest::newRow("blanks around") << QByteArray() << u"  tofu  "_s << None << u"Tofu"_s;
    QTest::newRow("Russian") << QByteArray("[Calories]\nlanguage=2\n") << u"хле"_s << u"Хлеб"_s << None;
    QTest::newRow("Russian, no such food")
        << QByteArray("[Calories]\nlanguage=2\n") << u"чебурек"_s << None << u"Чебурек"_s;
    QTest::newRow("Lithuanian, no such food")
        << QByteArray("[Calories]\nlanguage=3\n") << u"šakotis"_s << None << u"Šakotis"_s;
}

void TestProductTablePage::returnInSearch_choosesOnlyWhatHoldsTheText()
{
    QFETCH(QByteArray, Settings);
    QFETCH(QString, Typed);
    QFETCH(QString, Chosen);
    QFETCH(QString, NewName);
    FormFixture F(Settings);
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    auto *Search = Named<QLineEdit>(W, "SearchEdit");
    Search->setFocus();
    for (const QChar C : Typed) { // one key after the other, letters beyond Latin-1 as their text
        QTest::sendKeyEvent(QTest::Press, Search, Qt::Key_unknown, QString(C), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Search, Qt::Key_unknown, QString(C), Qt::NoModifier);
    }
    QTest::keyClick(Search, Qt::Key_Return);
    auto *Panel = Named<QFrame>(W, "AddNewProductPanel");
    // When a product was found, the panel stays hidden and the focus goes to the grams box. When
    // none was, the focus goes to the panel's kcal box so the energy is typed next.
    if (NewName.isEmpty()) {
        QVERIFY(!Panel->isVisible());
        QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), Chosen);
        QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "ProductGEdit"));
    } else {
        QVERIFY(Panel->isVisible());
        QCOMPARE(Named<QLineEdit>(W, "AddNewProductNameEdit")->text(), NewName);
        QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "AddNewProductkcalEdit"));
    }
}

// "che" would find Cheese; the added "x" makes the text match nothing. The cue then shows, gives
// the search box an accessible description that starts with the cue's own name, is drawn in (176,
// 0, 32), ends within the search box's right edge and keeps clear of the search label.
void TestProductTablePage::noMatch_cueSaysItUntilTheTextMatches()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    auto *Search = Named<QLineEdit>(W, "SearchEdit");
    auto *Cue = Named<QLabel>(W, "SearchNoMatchText");
    Search->setFocus();
    QTest::keyClicks(Search, u"chex"_s);
    QVERIFY(Cue->isVisible());
    QCOMPARE(Cue->accessibleName(), u"No product named “chex”"_s);
    QVERIFY(Search->accessibleDescription().startsWith(Cue->accessibleName()));
    QCOMPARE(Cue->palette().color(QPalette::WindowText), QColor(176, 0, 32));
    QVERIFY(Cue->geometry().right() <= Search->geometry().right());
    QVERIFY(!Cue->geometry().intersects(Named<QLabel>(W, "SearchLabel")->geometry()));
    // The grid keeps the row the search last found.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, Named<StringGrid>(W, "ProductStringGrid")->Row()),
             u"Cheese"_s);
    // In the language switched to, in its words.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    // After the switch to index 1 the cue takes its words from the Russian texts, with the typed
    // name set in guillemets.
    Search->setFocus();
    Search->setText(u"чебурек"_s);
    QCOMPARE(Cue->accessibleName(), u"Продукта «чебурек» нет в таблице"_s);
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(0);
    Search->setFocus();
    Search->setText(u"chex"_s);
    // Backspace turns "chex" back into "che", which matches again, so the cue hides and the
    // description is emptied. "chezz" brings the cue back, and an empty box hides it.
    QTest::keyClick(Search, Qt::Key_Backspace);
    QVERIFY(!Cue->isVisible());
    QCOMPARE(Search->accessibleDescription(), QString());
    QTest::keyClicks(Search, u"zz"_s);
    QVERIFY(Cue->isVisible());
    Search->clear();
    QVERIFY(!Cue->isVisible());
}

// Each Return moves on: from the search box to the kcal box, from there to the grams box, and from
// the grams box, still at 100, it adds the product and closes the panel. The new product becomes
// the chosen one, with the focus in the grams box. 250 g of it then go into the meal list, whose
// one row after the title shows 75, which is 250 g at 30 kcal per 100 g.
void TestProductTablePage::noMatch_productAddedByKeysBecomesThePortion()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    auto *Search = Named<QLineEdit>(W, "SearchEdit");
    Search->setFocus();
    // The name, Return, the kcal, Return, Return (per 100 g), the portion's grams, Return.
    QTest::keyClicks(Search, u"kombucha"_s);
    QTest::keyClick(Search, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), u"30"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "AddNewProductGramsEdit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!Named<QFrame>(W, "AddNewProductPanel")->isVisible());
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Kombucha"_s);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "ProductGEdit"));
    QVERIFY(!Named<QLabel>(W, "SearchNoMatchText")->isVisible()); // the table holds it now
    QTest::keyClicks(QApplication::focusWidget(), u"250"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    StringGrid *List = Named<StringGrid>(W, "SelectedProductstListStringGrid");
    QCOMPARE(List->RowCount(), 2);
    QCOMPARE(List->Cells(0, 1), u"Kombucha"_s);
    QCOMPARE(List->Cells(4, 1), u"75"_s);
}

// Escape on the panel drops the half-typed product: the table keeps its row count and the focus
// returns to the search box with its text. Opened from the menu item instead, adding "Tea" adds a
// row but does not move the focus to the grams box the way an add started from the search does.
void TestProductTablePage::noMatch_escapeGoesBackToTheSearch()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    auto *Search = Named<QLineEdit>(W, "SearchEdit");
    const int Rows = Named<StringGrid>(W, "ProductStringGrid")->RowCount();
    Search->setFocus();
    QTest::keyClicks(Search, u"kombucha"_s);
    QTest::keyClick(Search, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), u"30"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!Named<QFrame>(W, "AddNewProductPanel")->isVisible());
    QCOMPARE(QApplication::focusWidget(), Search);
    QCOMPARE(Search->text(), u"kombucha"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), Rows);
    // Opened from the menu, the panel adds as it always did: the chosen product stays.
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "AddNewProductNameEdit"));
    QTest::keyClicks(QApplication::focusWidget(), u"Tea"_s);
    Named<QPushButton>(W, "AddNewProductButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), Rows + 1);
    QVERIFY(QApplication::focusWidget() != Named<QLineEdit>(W, "ProductGEdit"));
}

// A row made current while the page is not shown (a search from elsewhere, a language switch) is
// scrolled into view when the page comes back.
void TestProductTablePage::rowFoundWhileHidden_isInViewWhenThePageIsShown()
{
    FormFixture F;
    // The 300 names Food 100 to Food 399 all have three digits, so sorting them as text keeps the
    // numeric order and Food N lands in row N - 99; row 280 holds Food 379.
    QByteArray Table;
    for (int i = 100; i < 400; ++i)
        Table += "Food " + QByteArray::number(i) + ";100;1;1;1;\n";
    FormFixture::Write(F.Path(u"program/Resources/Fodrina_en.txt"_s), Table);
    TFodrinaForm &W = F.Start();
    W.show();
    QVERIFY(QTest::qWaitForWindowExposed(&W));
    auto *Pages = Named<QTabWidget>(W, "FodrinaPageControl");
    auto *Grid = Named<StringGrid>(W, "ProductStringGrid");
    // InView reads grid row Row from model row Row - 1, because the grid counts its title row and
    // the model does not.
    const auto InView = [Grid](int Row) {
        const QRect Cell = Grid->visualRect(Grid->model()->index(Row - 1, 0));
        return Grid->viewport()->rect().contains(Cell);
    };
    // Each row is found while the personal data page is shown. The rows go far down, near the top
    // and far down again, so each one needs its own scroll when the page comes back.
    for (const int Row : {280, 3, 297}) {
        Pages->setCurrentWidget(Named<QWidget>(W, "PersonalDataTabSheet"));
        Named<QLineEdit>(W, "SearchEdit")->setText(u"Food %1"_s.arg(Row + 99));
        QCOMPARE(Grid->Row(), Row);
        Pages->setCurrentWidget(Named<QWidget>(W, "ProductTablesTabSheet"));
        QVERIFY2(InView(Row), qPrintable(u"row %1"_s.arg(Row)));
    }
    // The row that is current already, found again while hidden: the grid was scrolled away meanwhile.
    Grid->scrollToTop();
    Pages->setCurrentWidget(Named<QWidget>(W, "PersonalDataTabSheet"));
    // The search box still holds "Food 396", which only row 297 matches, so Find next wraps round
    // to the same row. The page has to scroll to it even though the row did not change.
    Named<QPushButton>(W, "FindNextButton")->click();
    QCOMPARE(Grid->Row(), 297);
    Pages->setCurrentWidget(Named<QWidget>(W, "ProductTablesTabSheet"));
    QVERIFY(InView(297));
}

void TestProductTablePage::findNextAndPrevious_wrapAtBothEnds()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // Find next and Find previous step only between the rows that hold "mil", here 3 and 5.
    Named<QLineEdit>(W, "SearchEdit")->setText(u"mil"_s); // the best match: Milk, row 5, not Buttermilk, row 3
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 5);
    Named<QPushButton>(W, "FindNextButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 3); // past the end, on from row 1
    // WrapCount counts the wraps of the last search step: 1 when it passed an end, 0 when it did
    // not.
    QCOMPARE(W.SearchWrapCount(), 1);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Buttermilk"_s);
    Named<QPushButton>(W, "FindNextButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 5); // Milk
    QCOMPARE(W.SearchWrapCount(), 0);
    Named<QPushButton>(W, "FindPreviousButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 3);
    QCOMPARE(W.SearchWrapCount(), 0);
    Named<QPushButton>(W, "FindPreviousButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 5); // past row 1, on from the last row
    QCOMPARE(W.SearchWrapCount(), 1);
    // The last row current: Find next starts over at row 1 at once.
    Named<QLineEdit>(W, "SearchEdit")->setText(u"water"_s);
    // Water in row 7 is the last row and the only match. Find next wraps to row 1 and comes round
    // to row 7 again, counting one wrap.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 7);
    Named<QPushButton>(W, "FindNextButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 7); // the only match stays current
    QCOMPARE(W.SearchWrapCount(), 1);
}

// "zzz" matches nothing, so row 2 stays current and the match position is 0. Find next then
// reports WrapCount 2 and still gets ready as after a found product: row 2's Bread, rye fills the
// chosen product's box, and the grams go back to "0" and get the focus.
void TestProductTablePage::find_withoutMatch_keepsRowButGetsReady()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(2);
    Named<QLineEdit>(W, "SearchEdit")->setText(u"zzz"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 2);
    QCOMPARE(W.SearchMatchPosition(), 0);
    Named<QLineEdit>(W, "ProductGEdit")->setText(u"5"_s);
    Named<QPushButton>(W, "FindNextButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 2);
    QCOMPARE(W.SearchWrapCount(), 2);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Bread, rye"_s);
    QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"0"_s);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "ProductGEdit"));
}

namespace {

// The cell editor of the product grid that has the focus, if any.
QLineEdit *CellEditorOf(const TFodrinaForm &W)
{
    // Only a line edit inside the product grid counts; focus in the search box or any other edit
    // gives null.
    auto *Editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return Editor && Named<StringGrid>(W, "ProductStringGrid")->isAncestorOf(Editor) ? Editor : nullptr;
}

// The editor the grid opens on the first product's cell of Column, which holds Text; the cursor
// stands at its end, nothing selected. Null when none opened.
QLineEdit *OpenCellEditor(TFodrinaForm &W, int Column, const QString &Text)
{
    StringGrid *Grid = Named<StringGrid>(W, "ProductStringGrid");
    // Full details are switched on first, because without them columns 1 to 4 are 0 wide.
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
    Grid->setFocus();
    Grid->setCurrentIndex(Grid->model()->index(0, Column));
    // Model row 0 is grid row 1, the first product. The text is written through the model, so each
    // case starts from a known cell.
    Grid->model()->setData(Grid->model()->index(0, Column), Text);
    // The editor is opened through the Edit product action rather than by typing into the grid.
    Named<QAction>(W, "MenuItemEditProduct")->trigger();
    QLineEdit *Editor = CellEditorOf(W);
    if (!Editor)
        return nullptr;
    // End puts the cursor after the text so that typed keys append: "12" and then 5 give "125".
    QTest::keyClick(Editor, Qt::Key_End);
    return Editor;
}

} // namespace

// What the cell editor the grid really opens takes, by keys and by paste, column by column.
void TestProductTablePage::cellEditor_takesItsColumnsRule_data()
{
    QTest::addColumn<int>("Column");
    QTest::addColumn<QString>("CellText");
    QTest::addColumn<QTestEventList>("Typed");
    QTest::addColumn<QString>("Pasted"); // after the keys; none when empty
    QTest::addColumn<QString>("After");
    // Long is 65 ones, the bound for a number column's text: at 65 a typed digit is refused, at 64
    // it is taken.
    const QString Long = QString(65, u'1');
    QTest::newRow("digit") << 1 << u"12"_s << Keys({Qt::Key_5}) << QString() << u"125"_s;
    QTest::newRow("keypad digit") << 2 << u"12"_s << Keys({Qt::Key_5}, Qt::KeypadModifier) << QString() << u"125"_s;
    QTest::newRow("first point") << 1 << u"12"_s << Keys({Qt::Key_Period}) << QString() << u"12."_s;
    QTest::newRow("lone point into an empty cell") << 2 << u""_s << Keys({Qt::Key_Period}) << QString() << u"."_s;
    QTest::newRow("second point") << 1 << u"12.5"_s << Keys({Qt::Key_Period}) << QString() << u"12.5"_s;
    // A comma is taken as the decimal point.
    QTest::newRow("comma goes in as the point") << 1 << u"12"_s << Keys({Qt::Key_Comma}) << QString() << u"12."_s;
    QTest::newRow("letter, minus, blank")
        << 3 << u"12"_s << Keys({Qt::Key_A, Qt::Key_Minus, Qt::Key_Space}) << QString() << u"12"_s;
    QTest::newRow("65 characters: digit") << 1 << Long << Keys({Qt::Key_0}) << QString() << Long;
    // Deleting still works at the bound: Backspace takes the text to 64 characters, and so does
    // Delete after Home.
    QTest::newRow("65 characters: backspace") << 1 << Long << Keys({Qt::Key_Backspace}) << QString() << Long.left(64);
    QTest::newRow("65 characters: editing keys")
        << 1 << Long << Keys({Qt::Key_Home, Qt::Key_Delete, Qt::Key_Right, Qt::Key_End}) << QString() << Long.left(64);
    QTest::newRow("64 characters: digit")
        << 1 << Long.left(64) << Keys({Qt::Key_0}) << QString() << Long.left(64) + u'0';
    // A 67-character value read from the file can still be shortened. Backspace makes it 66, which
    // is still over 65, so the 3 typed after it is refused.
    QTest::newRow("more than 65 from the file: backspace")
        << 1 << Long + u"22"_s << Keys({Qt::Key_Backspace, Qt::Key_3}) << QString() << Long + u'2';
    QTest::newRow("name: letter") << 0 << u"Milk"_s << Keys({Qt::Key_A}) << QString() << u"Milka"_s;
    // A semicolon is refused in a name; the table files separate their fields with ";".
    QTest::newRow("name: semicolon") << 0 << u"Milk"_s << Keys({Qt::Key_Semicolon}) << QString() << u"Milk"_s;
    // From "2a.5.x6" only the digits and the first point are kept, "2.56", which appended to "1"
    // gives "12.56".
    QTest::newRow("paste: the digits and the first point of it")
        << 1 << u"1"_s << QTestEventList() << u"2a.5.x6"_s << u"12.56"_s;
    // The cell already holds a point, so the pasted point is dropped and "1.5" plus "5" gives
    // "1.55".
    QTest::newRow("paste: no second point") << 4 << u"1.5"_s << QTestEventList() << u".5"_s << u"1.55"_s;
    QTest::newRow("paste: nothing that could be typed") << 1 << u"12"_s << QTestEventList() << u"abc;"_s << u"12"_s;
    // 63 characters leave room for two more, so of "789" only "78" goes in.
    QTest::newRow("paste: the bound") << 1 << Long.left(63) << QTestEventList() << u"789"_s << Long.left(63) + u"78"_s;
    // In a name the ";" becomes a comma and the line break a blank: "Milk" plus "; low\nfat" gives
    // "Milk, low fat".
    QTest::newRow("paste into a name: separators become a comma and blanks")
        << 0 << u"Milk"_s << QTestEventList() << u"; low\nfat"_s << u"Milk, low fat"_s;
}

void TestProductTablePage::cellEditor_takesItsColumnsRule()
{
    QFETCH(int, Column);
    QFETCH(QString, CellText);
    QFETCH(QTestEventList, Typed);
    QFETCH(QString, Pasted);
    QFETCH(QString, After);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    QLineEdit *Editor = OpenCellEditor(W, Column, CellText);
    QVERIFY(Editor);
    QCOMPARE(Editor->text(), CellText);
    // The keys go to the editor first. After them, any paste goes in through the clipboard and
    // Ctrl+V.
    Typed.simulate(Editor);
    if (!Pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(Pasted);
        QTest::keyClick(Editor, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(Editor->text(), After);
    // None of these keys or pastes may end editing: the focus is still on the same editor.
    QCOMPARE(CellEditorOf(W), Editor); // still editing the same cell
}

// Return keeps what the cell editor holds, Escape what the cell held, in text and number columns
// alike; in a number column Up and Down stay in the cell, in a text column they go to the next row
// (keeping the text, which ends editing).
void TestProductTablePage::cellEditor_keysWithAJob_data()
{
    QTest::addColumn<int>("Column");
    QTest::addColumn<int>("Key");
    QTest::addColumn<QString>("Cell");
    QTest::addColumn<bool>("Editing");
    // Cell is what grid row 1 holds after the editor got "12", then 5, then Key; Editing says
    // whether the editor is still open; Row is the current row after the key.
    QTest::addColumn<int>("Row");
    QTest::newRow("number: Return") << 1 << int(Qt::Key_Return) << u"125"_s << false << 1;
    QTest::newRow("number: keypad Enter") << 1 << int(Qt::Key_Enter) << u"125"_s << false << 1;
    QTest::newRow("number: Escape") << 1 << int(Qt::Key_Escape) << u"12"_s << false << 1;
    // Down and Page Down in a number column keep the editor open and commit nothing, so the cell
    // still holds 12 and the row stays 1.
    QTest::newRow("number: Down") << 2 << int(Qt::Key_Down) << u"12"_s << true << 1;
    QTest::newRow("number: Page Down") << 4 << int(Qt::Key_PageDown) << u"12"_s << true << 1;
    QTest::newRow("name: Return") << 0 << int(Qt::Key_Return) << u"125"_s << false << 1;
    QTest::newRow("name: Escape") << 0 << int(Qt::Key_Escape) << u"12"_s << false << 1;
    // In the name column Down commits "125", ends editing and moves to row 2.
    QTest::newRow("name: Down") << 0 << int(Qt::Key_Down) << u"125"_s << false << 2;
}

void TestProductTablePage::cellEditor_keysWithAJob()
{
    QFETCH(int, Column);
    QFETCH(int, Key);
    QFETCH(QString, Cell);
    QFETCH(bool, Editing);
    QFETCH(int, Row);
    // A Qt warning with this text now fails the test, even when every cell check passes.
    QTest::failOnWarning(QRegularExpression(u"editor that does not belong to this view"_s));
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    StringGrid *Grid = Named<StringGrid>(W, "ProductStringGrid");
    QLineEdit *Editor = OpenCellEditor(W, Column, u"12"_s);
    QVERIFY(Editor);
    QTest::keyClick(Editor, Qt::Key_5);
    QTest::keyClick(Editor, Qt::Key(Key));
    QCoreApplication::processEvents(); // as between two keys of the user
    QCOMPARE(Grid->Cells(Column, 1), Cell);
    QCOMPARE(Grid->Editing(), Editing);
    QCOMPARE(Grid->Row(), Row);
    QCOMPARE(Grid->Col(), Column);
}

void TestProductTablePage::arrowKeys_moveOnlyInNameColumn()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    W.show();
    QVERIFY(QTest::qWaitForWindowExposed(&W));
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProductTablesTabSheet"));
    Named<StringGrid>(W, "ProductStringGrid")->setFocus();
    Named<StringGrid>(W, "ProductStringGrid")
        ->setCurrentIndex(Named<StringGrid>(W, "ProductStringGrid")->model()->index(1, 0));
    QTest::keyClick(Named<StringGrid>(W, "ProductStringGrid"), Qt::Key_Down);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 3);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Buttermilk"_s);
    Named<StringGrid>(W, "ProductStringGrid")
        ->setCurrentIndex(Named<StringGrid>(W, "ProductStringGrid")->model()->index(2, 5));
    QTest::keyClick(Named<StringGrid>(W, "ProductStringGrid"), Qt::Key_Down);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 3);
    // Typing a letter does not jump to a row either.
    Named<StringGrid>(W, "ProductStringGrid")
        ->setCurrentIndex(Named<StringGrid>(W, "ProductStringGrid")->model()->index(2, 0));
    // W does not jump to Water in row 7, as a grid's keyboard search would.
    QTest::keyClick(Named<StringGrid>(W, "ProductStringGrid"), Qt::Key_W);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 3);
}

void TestProductTablePage::languageSwitch_writesOldTableAndLoadsNew()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    const QString English = F.UserFolder() + u"Fodrina_en.txt"_s;
    const QString Russian = F.UserFolder() + u"Fodrina_ru.txt"_s;
    const QByteArray RussianBefore = F.Read(Russian);
    // Adding Banana changes the English table. Switching to index 1 (Language 2) writes the table
    // sorted, with Banana's untyped nutrients as empty fields, and leaves the Russian file as it
    // was.
    AddProduct(W, u"Banana"_s, u"89"_s);
    QVERIFY(W.EnglishProductTableChanged());
    QCOMPARE(
        Named<StringGrid>(W, "ProductStringGrid")->Cells(0, Named<StringGrid>(W, "ProductStringGrid")->RowCount() - 1),
        u"Banana"_s);

    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    QCOMPARE(W.Language(), 2);
    QVERIFY(!W.EnglishProductTableChanged());
    QCOMPARE(F.Read(English), QByteArray("Apple;52;0.26;0.17;13.81;\nBanana;89;;;;\nBread, rye;259;8.5;3.3;48.3;\n"
                                         "Buttermilk;40;3.31;0.88;4.79;\nCheese;403;24.9;33.14;1.28;\n"
                                         "Milk;64;3.2;3.6;4.8;\nSugar;400;0;0;99.98;\nWater;0;0;0;0;\n"));
    QCOMPARE(F.Read(Russian), RussianBefore);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->tabText(0), u"Личные данные"_s);
    QCOMPARE(W.windowTitle(), u"Fodrina"_s);
    QCOMPARE(Named<QComboBox>(W, "ActivityComboBox")->currentIndex(), 1);
    QCOMPARE(Named<QComboBox>(W, "ActivityComboBox")->itemText(4),
             u"Очень активный – физические упражнения 6-7 раз в неделю "_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 3);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Молоко"_s);
    // 3 кг 125 г, that is 3125 g, is what 2000 kcal gives at 64 kcal per 100 g.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(5, 1), u"3 кг 125 г"_s);
    // The switch changes the meal list's title to Russian but leaves the product grid's title cell
    // at "kcal/100 g". The weight box keeps its old figure until the next calculation.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(1, 0), u"kcal/100 g"_s);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(2, 0), u"ккал/100 г"_s);
    QCOMPARE(Named<QLineEdit>(W, "MaintainYourWeightEdit")->text(),
             u"2000 kcalc (100 %)"_s); // until the next calculation
    QCOMPARE(AboutText(W).section(u'\n', 0, 0), u"Fodrina в. 2.0"_s);

    // Back in English the table is read again with Banana in row 2, and the first product, Apple,
    // is chosen.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(0);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 9);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, 2), u"Banana"_s);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Apple"_s);
}

void TestProductTablePage::missingTable_isReportedInDebugText()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // The Russian table is removed before the switch, so loading it fails. The debug line then
    // names the file, the grid keeps only its title row and the search list only its empty entry,
    // while the captions still change to Russian.
    QFile::remove(F.UserFolder() + u"Fodrina_ru.txt"_s);
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    QVERIFY(!Named<QLineEdit>(W, "DebugText")->isHidden());
    QCOMPARE(Named<QLineEdit>(W, "DebugText")->text(),
             u"Error: Unable to find product list file file\n"_s + F.UserFolder() + u"Fodrina_ru.txt"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 1);
    QCOMPARE(W.ProductSearchList(), QStringList{QString()});
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), QString());
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->tabText(1), u"Таблицы продуктов"_s);
    // The line stays after a later successful load.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(0);
    QVERIFY(!Named<QLineEdit>(W, "DebugText")->isHidden());
}

void TestProductTablePage::tableThatIsAFolder_startsWithMessage()
{
    FormFixture F;
    // A folder where the English table should be gives exactly one error dialog, naming the path,
    // and a grid with only its title row.
    QDir().mkpath(F.UserFolder() + u"Fodrina_en.txt"_s);
    TFodrinaForm &W = F.Start();
    const auto Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Error);
    QVERIFY(Shown[0].Text.contains(F.UserFolder() + u"Fodrina_en.txt"_s));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 1);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->tabText(0),
             u"Personal data"_s); // the rest of the start went on
}

void TestProductTablePage::unwritableTable_keepsLanguageAndChanges()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    const QString English = F.UserFolder() + u"Fodrina_en.txt"_s;
    AddProduct(W, u"Banana"_s, u"89"_s);
    QVERIFY(QFile::remove(English));
    // With a folder at the table's path, the switch both finds the file different from what was
    // read and then cannot write it.
    QVERIFY(QDir().mkdir(English)); // writing the table now fails
    // The file is not what was read: the window asks first, then the write fails.
    Dialogs::QueueAnswer(QMessageBox::Yes);
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    const auto Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 2);
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Question);
    QCOMPARE(Shown[1].Kind, Dialogs::DialogKind::Error);
    QVERIFY(Shown[1].Text.contains(English));
    // The failed write undoes the switch: Language stays 1, the list goes back to index 0, and the
    // added Banana stays in the grid as a change still to be written.
    QCOMPARE(W.Language(), 1);
    QCOMPARE(Named<QComboBox>(W, "LanguageComboBox")->currentIndex(), 0);
    QVERIFY(W.EnglishProductTableChanged());
    QCOMPARE(
        Named<StringGrid>(W, "ProductStringGrid")->Cells(0, Named<StringGrid>(W, "ProductStringGrid")->RowCount() - 1),
        u"Banana"_s);
}

void TestProductTablePage::tableChangedOnDisk_asksBeforeReplacing_data()
{
    QTest::addColumn<bool>("Replace");
    QTest::newRow("yes writes this window's table") << true;
    QTest::newRow("no keeps the other version and the language") << false;
}

// Another program (or a second window) changed the table file after it was read: the switch asks
// before writing over it, naming the file; No writes nothing and keeps the edits and the language.
void TestProductTablePage::tableChangedOnDisk_asksBeforeReplacing()
{
    QFETCH(bool, Replace);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    const QString English = F.UserFolder() + u"Fodrina_en.txt"_s;
    AddProduct(W, u"Banana"_s, u"89"_s);
    // Theirs is the file as it was read plus a Kiwi line, standing for a change made by another
    // program.
    const QByteArray Theirs = F.Read(English) + "Kiwi;61;1.14;0.52;14.66;\n";
    F.Write(English, Theirs);
    Dialogs::QueueAnswer(Replace ? QMessageBox::Yes : QMessageBox::No);
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    const auto Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Question);
    QVERIFY(Shown[0].Text.contains(English));
    // Yes writes this window's table, with Banana in and Kiwi gone, and the switch goes on. No
    // writes nothing: Kiwi stays on disk and the window keeps Language 1 and its change.
    QCOMPARE(W.Language(), Replace ? 2 : 1);
    QCOMPARE(W.EnglishProductTableChanged(), !Replace);
    QCOMPARE(F.Read(English).contains("Banana;89;"), Replace);
    QCOMPARE(F.Read(English).contains("Kiwi;61;"), !Replace);
    if (Replace) {
        // Written by this window: the next change is saved without a question.
        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(0);
        AddProduct(W, u"Fig"_s, u"74"_s);
        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
        QCOMPARE(Dialogs::TakeShown().size(), 0);
        QVERIFY(F.Read(English).contains("Fig;74;"));
    }
}

void TestProductTablePage::unwritableTableAtClose_asksBeforeDroppingChanges()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    const QString English = F.UserFolder() + u"Fodrina_en.txt"_s;
    AddProduct(W, u"Banana"_s, u"89"_s);
    QVERIFY(QFile::remove(English));
    QVERIFY(QDir().mkdir(English));
    W.show();
    // The answers are used in the order the dialogs come: Yes to replacing what is on disk, then
    // No to closing without the changes. So close() returns false and the window stays open with
    // its change.
    Dialogs::QueueAnswer(QMessageBox::Yes); // replace what is on disk now
    Dialogs::QueueAnswer(QMessageBox::No);  // do not close without the changes
    QVERIFY(!W.close());
    QVERIFY(W.isVisible());
    QVERIFY(W.EnglishProductTableChanged());
    const auto Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 2);
    // Of the two dialogs shown, the second is the question that names the file.
    QCOMPARE(Shown[1].Kind, Dialogs::DialogKind::Question);
    QVERIFY(Shown[1].Text.contains(English));
    // With Yes queued for that question, the next close goes through and drops the change.
    Dialogs::QueueAnswer(QMessageBox::Yes);
    QVERIFY(W.close());
}

void TestProductTablePage::languageOutOfRange_readsAsEnglish()
{
    // language=7 is outside the known languages. The window reads it as 1, English, loads the
    // English table without a debug line, shows the English captions and still computes a daily
    // target.
    FormFixture F("[Calories]\nlanguage=7\n");
    TFodrinaForm &W = F.Start();
    QCOMPARE(W.Language(), 1);
    QCOMPARE(Named<QComboBox>(W, "LanguageComboBox")->currentIndex(), 0);
    QVERIFY(Named<StringGrid>(W, "ProductStringGrid")->RowCount() > 1);
    QVERIFY(Named<QLineEdit>(W, "DebugText")->isHidden());
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->tabText(0), u"Personal data"_s); // the stored layout's caption
    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(W.Person().DailyTarget(), 1881.0);
}

// The page and its meal list are widgets of their own; on the tab sheet every control stands where
// it was designed. Labels take the size of their text, so only their place counts.
void TestProductTablePage::controls_standAtTheirDesignedPlacesOnTheTabSheet_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QRect>("Designed");
    // Labels are listed with size 0 × 0; for them only the top-left corner is compared.
    const std::pair<const char *, QRect> Controls[] = {
        {"HowMuchPerDayLabel", {8, 8, 0, 0}},
        {"ProductStringGrid", {7, 40, 653, 256}},
        {"AddNewProductPanel", {8, 184, 609, 183}},
        {"AddNewProductNameEdit", {16, 208, 593, 23}},
        {"CarbohydrateEdit", {448, 256, 73, 23}},
        {"MeasureGramsEdit", {510, 289, 64, 23}},
        {"CancelAddProductButton", {184, 288, 121, 25}},
        {"SearchLabel", {8, 304, 0, 0}},
        {"MeasureHintText", {376, 304, 0, 0}},
        {"SearchEdit", {8, 324, 361, 23}},
        {"FindNextButton", {376, 324, 129, 25}},
        {"FindPreviousButton", {512, 324, 121, 25}},
        {"CurrentProductText", {8, 348, 625, 23}},
        {"ProductKgEdit", {16, 379, 47, 23}},
        {"ProductKgLabel", {64, 383, 0, 0}},
        {"ProductGEdit", {88, 379, 47, 23}},
        {"QuantityEdit", {176, 379, 47, 23}},
        {"QuantityLabel", {224, 383, 0, 0}},
        {"AddProductButton", {280, 380, 129, 24}},
        {"DeleteProductButton", {416, 380, 120, 24}},
        {"ClearButton", {543, 380, 120, 24}},
        {"SelectedProductstListStringGrid", {8, 412, 656, 153}},
        {"NutrientTotalsText", {112, 544, 0, 0}},
        {"EnergySplitBar", {8, 547, 96, 12}},
    };
    for (const auto &[Name, Designed] : Controls)
        QTest::newRow(Name) << QString::fromLatin1(Name) << Designed;
}

void TestProductTablePage::controls_standAtTheirDesignedPlacesOnTheTabSheet()
{
    QFETCH(QString, Name);
    QFETCH(QRect, Designed);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    auto *Sheet = Named<QWidget>(W, "ProductTablesTabSheet");
    auto *Control = W.findChild<QWidget *>(Name);
    QVERIFY(Control);
    // mapTo gives a control's place on the tab sheet through any widgets in between, so controls
    // inside the page or the meal list panel are compared in the sheet's coordinates.
    QCOMPARE(Control->mapTo(Sheet, QPoint(0, 0)), Designed.topLeft());
    if (!Designed.size().isEmpty())
        QCOMPARE(Control->size(), Designed.size());
}

// Anchored to the page's edges through the meal list panel as they were one by one: the grid grows
// both ways, the search row and the meal list keep their distance to the bottom, the meal list and
// its nutrient line stretch to the right.
void TestProductTablePage::resize_movesSearchAndMealListWithTheBottomEdge()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true); // the nutrient line shows
    auto *Sheet = Named<QWidget>(W, "ProductTablesTabSheet");
    const auto Place = [&](const char *Name) {
        auto *Control = Named<QWidget>(W, Name);
        return QRect(Control->mapTo(Sheet, QPoint(0, 0)), Control->size());
    };
    // Followers keep their size and distance to the bottom edge; stretchers also keep that
    // distance and grow to the right.
    const char *const Followers[] = {"SearchEdit",   "FindPreviousButton", "MeasureHintText", "CurrentProductText",
                                     "ProductGEdit", "ClearButton",        "EnergySplitBar"};
    const char *const Stretchers[] = {"SelectedProductstListStringGrid", "NutrientTotalsText"};
    QMap<QString, QRect> Before;
    for (const char *Name : Followers)
        Before.insert(QString::fromLatin1(Name), Place(Name));
    for (const char *Name : Stretchers)
        Before.insert(QString::fromLatin1(Name), Place(Name));
    const QRect Grid = Place("ProductStringGrid");
    const QSize SheetSize = Sheet->size();

    // The window grows by 100 × 50 and the sheet by the same amount. QTRY_COMPARE waits until the
    // new sizes have reached the sheet and the grid.
    W.resize(W.width() + 100, W.height() + 50);
    QTRY_COMPARE(Sheet->size(), SheetSize + QSize(100, 50));
    QTRY_COMPARE(Place("ProductStringGrid"), Grid.adjusted(0, 0, 100, 50));
    for (const char *Name : Followers)
        QCOMPARE(Place(Name), Before.value(QString::fromLatin1(Name)).translated(0, 50));
    for (const char *Name : Stretchers)
        QCOMPARE(Place(Name), Before.value(QString::fromLatin1(Name)).translated(0, 50).adjusted(0, 0, 100, 0));
}

// The page is reached by keys alone: Tab walks it in its designed order, the add-new-product panel
// only while it is open, and goes on to the totals under the pages.
void TestProductTablePage::tab_walksThePageInItsDesignedOrder_data()
{
    QTest::addColumn<bool>("PanelOpen");
    QTest::addColumn<QStringList>("Walk");
    const QStringList Before{u"KgKcalSwitch"_s, u"ProductStringGrid"_s};
    const QStringList Panel{u"AddNewProductNameEdit"_s,
                            u"AddNewProductkcalEdit"_s,
                            u"AddNewProductGramsEdit"_s,
                            u"ProteinEdit"_s,
                            u"FatEdit"_s,
                            u"CarbohydrateEdit"_s,
                            u"SaturatesEdit"_s,
                            u"SugarsEdit"_s,
                            u"FibreEdit"_s,
                            u"SaltEdit"_s,
                            u"MeasureNameEdit"_s,
                            u"MeasureGramsEdit"_s,
                            u"AddNewProductButton"_s,
                            u"CancelAddProductButton"_s};
    const QStringList After{u"SearchEdit"_s,
                            u"FindNextButton"_s,
                            u"FindPreviousButton"_s,
                            u"CurrentProductText"_s,
                            u"ProductKgEdit"_s,
                            u"ProductGEdit"_s,
                            u"QuantityEdit"_s,
                            u"AddProductButton"_s,
                            u"DeleteProductButton"_s,
                            u"ClearButton"_s,
                            u"SelectedProductstListStringGrid"_s,
                            u"TotalCaloriesEdit"_s,
                            u"OutputText"_s};
    // "Import products…" follows the search row.
    const auto WithImport = [](QStringList Walk) {
        // ImportProductsButton goes right after FindPreviousButton in both walks.
        Walk.insert(Walk.indexOf(u"FindPreviousButton"_s) + 1, u"ImportProductsButton"_s);
        return Walk;
    };
    // With the panel closed its edits are skipped, so the walk goes from the grid straight to the
    // search box.
    QTest::newRow("panel closed") << false << WithImport(Before + After);
    QTest::newRow("panel open") << true << WithImport(Before + Panel + After);
}

void TestProductTablePage::tab_walksThePageInItsDesignedOrder()
{
    QFETCH(bool, PanelOpen);
    QFETCH(QStringList, Walk);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    if (PanelOpen)
        Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    // The walk starts at KgKcalSwitch. Each Tab adds the name of the widget that gets the focus
    // until the walk is as long as expected, so a wrong or missing stop shows up in the one
    // compare.
    Named<QCheckBox>(W, "KgKcalSwitch")->setFocus(Qt::TabFocusReason);
    QStringList Walked{QApplication::focusWidget()->objectName()};
    while (Walked.size() < Walk.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(Walked, Walk);
}

// Every caption, menu item and name for assistive technology of the page and its meal list panel
// takes the words of the language chosen in the list.
void TestProductTablePage::languageSwitch_givesEveryCaptionItsNewWords_data()
{
    QTest::addColumn<int>("From");
    QTest::addColumn<int>("To");
    QTest::newRow("Russian to English") << int(Russian) << int(English);
    QTest::newRow("English to Russian") << int(English) << int(Russian);
    QTest::newRow("English to Lithuanian") << int(English) << int(Lithuanian);
}

void TestProductTablePage::languageSwitch_givesEveryCaptionItsNewWords()
{
    QFETCH(int, From);
    QFETCH(int, To);
    // The settings start the window in the From language, so the switch has to replace every
    // caption.
    FormFixture F("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(From) + '\n');
    TFodrinaForm &W = F.Start();
    // Languages are numbered from 1 and the list's items from 0, hence To - 1.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(To - 1);
    QCOMPARE(W.Language(), To);
    const LanguageTexts &T = *TextsFor(To);
    const std::pair<const char *, QString> Captions[] = {
        {"HowMuchPerDayLabel", T.HowMuchPerDayLabel},
        {"KgKcalSwitch", T.KgKcalSwitch},
        {"SearchLabel", T.SearchLabel},
        {"FindNextButton", T.FindNextButton},
        {"FindPreviousButton", T.FindPreviousButton},
        {"AddNewProductNameLabel", T.AddNewProductNameLabel},
        {"kcalLabel", T.kcalLabel},
        {"GramsLabel", T.GramsLabel},
        {"ProteinLabel", T.ProteinLabel},
        {"FatLabel", T.FatLabel},
        {"CarbohydrateLabel", T.CarbohydrateLabel},
        {"MeasureNameLabel", T.Measures.MeasureNameLabel},
        {"MeasureGramsLabel", T.Measures.MeasureGramsLabel},
        {"AddNewProductButton", T.AddNewProductButton},
        {"CancelAddProductButton", T.CancelAddProductButton},
        {"ProductKgLabel", T.ProductKgLabel},
        {"ProductGLabel", T.ProductGLabel},
        {"QuantityLabel", T.QuantityLabel},
        {"AddProductButton", T.AddProductButton},
        {"DeleteProductButton", T.DeleteProductButton},
        {"ClearButton", T.ClearButton},
        {"MenuItemEditProduct", T.MenuItemEditProduct},
        {"MenuItemDeleteSelectedProduct", T.MenuItemDeleteSelectedProduct},
        {"MenuItemAddNewProduct", T.MenuItemAddNewProduct},
        {"MenuItemLoadSelectedProductsList", T.MenuItemLoadSelectedProductsList},
        {"MenuItemSaveSelectedProductsList", T.MenuItemSaveSelectedProductsList},
        {"MenuItemSaveListAsProduct", T.Measures.MenuItemSaveListAsProduct},
        {"MenuItemCopySelectedProductsList", T.Share.MenuItemCopy},
        {"MenuItemExportSelectedProductsList", T.Share.MenuItemExport},
        {"MenuItemPrintSelectedProductsList", T.Share.MenuItemPrint},
    };
    // The shown text comes from a label, a button or an action. Any other kind of control leaves
    // Shown empty, and the check then fails unless the expected words are empty too.
    for (const auto &[Name, Words] : Captions) {
        const QObject *Control = W.findChild<QObject *>(QString::fromLatin1(Name));
        QVERIFY2(Control, Name);
        QString Shown;
        if (const auto *Label = qobject_cast<const QLabel *>(Control))
            Shown = Label->text();
        else if (const auto *Button = qobject_cast<const QAbstractButton *>(Control))
            Shown = Button->text();
        else if (const auto *Action = qobject_cast<const QAction *>(Control))
            Shown = Action->text();
        QVERIFY2(Shown == Words, Name);
    }
    // These controls are checked by the accessible name the language gives them rather than by a
    // caption.
    const std::pair<const char *, QString> Names[] = {
        {"ProductStringGrid", T.ProductGridName},
        {"SelectedProductstListStringGrid", T.MealGridName},
        {"CurrentProductText", T.ChosenProductName},
        {"MeasureGramsEdit", T.Measures.MeasureGramsName},
    };
    for (const auto &[Name, Words] : Names)
        QVERIFY2(Named<QWidget>(W, Name)->accessibleName() == Words, Name);
    // The measure name edit shows the language's example as its placeholder.
    QCOMPARE(Named<QLineEdit>(W, "MeasureNameEdit")->placeholderText(), T.Measures.MeasureNameExample);
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestProductTablePage)
#include "test_product_table_page.moc"
