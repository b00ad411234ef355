// SPDX-License-Identifier: GPL-3.0-or-later
// The meal list panel: the keyboard loop of adding portions, the portion arithmetic as the window
// shows it, the checks before adding, deleting and clearing, the totals, and meal list files.

#include "form_fixture.h"
#include "model/number_text.h"
#include "ui/energy_split_bar.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

const QColor Red(255, 0, 0);
// Yellow is the colour the meal list's canvas reports for every cell of its current row, as the
// deletion test checks column by column.
const QColor Yellow(255, 255, 0);
// Five empty cells, one per base column that RowCells reads: an empty line in a loaded meal list
// file becomes a row like this.
const QStringList EmptyRow{QString(), QString(), QString(), QString(), QString()};
// Compared with what Dialogs::TakeShown returns, to prove that a step showed no message, question
// or error.
const QList<Dialogs::Shown> NothingShown;

// Chooses a product through the quick search and adds a portion of it, as the user types it.
void AddPortion(TFodrinaForm &W, const QString &Search, const QString &Grams, const QString &Kg = u"0"_s,
                const QString &Quantity = u"1"_s)
{
    // Return in the search box picks the product and moves focus to the grams edit. The kilogram
    // Return comes before the grams are typed because that Return resets the grams edit to 0, as
    // returnInKilograms shows. The quantity gets no Return, and the defaults "0" and "1" are not
    // typed at all. The last Return, in the grams edit, is the one that adds the portion.
    Type(Named<QLineEdit>(W, "SearchEdit"), Search);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    if (Kg != u"0"_s) {
        Retype(Named<QLineEdit>(W, "ProductKgEdit"), Kg);
        QTest::keyClick(Named<QLineEdit>(W, "ProductKgEdit"), Qt::Key_Return);
    }
    if (Quantity != u"1"_s)
        Retype(Named<QLineEdit>(W, "QuantityEdit"), Quantity);
    Retype(Named<QLineEdit>(W, "ProductGEdit"), Grams);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
}

// The cells every meal row has had; the nutrients after them are checked where they are the point.
QStringList RowCells(const StringGrid *Grid, int Row)
{
    QStringList Cells;
    // Stops at MealBaseFieldCount, so the nutrient columns that follow the base fields stay out of
    // the comparison. A grid with fewer columns gives fewer cells.
    for (int Col = 0; Col < std::min(Grid->ColCount(), MealBaseFieldCount); ++Col)
        Cells.append(Grid->Cells(Col, Row));
    return Cells;
}

QList<QStringList> TableRows(const StringGrid *Grid)
{
    QList<QStringList> Rows;
    // Row 0 is the title row (Cells(0, 0) reads "Product"), so the data rows start at 1. A list
    // holding only its title gives an empty list of rows.
    for (int Row = 1; Row < Grid->RowCount(); ++Row)
        Rows.append(RowCells(Grid, Row));
    return Rows;
}

// What the bottom of the window shows.
QStringList Totals(const TFodrinaForm &W)
{
    // The data rows of totals depend on this order: total kcal text, percent label, bar value,
    // fill colour and outline colour as #rrggbb names, then the forecast text.
    return {Named<QLineEdit>(W, "TotalCaloriesEdit")->text(),
            Named<QLabel>(W, "TotalCaloriesPercentLabel")->text(),
            QString::number(Named<QProgressBar>(W, "TotalCaloriesProgressBar")->value()),
            Named<ColorBox>(W, "TotalCaloriesColorBox")->Fill().name(),
            Named<ColorBox>(W, "TotalCaloriesColorBox")->Outline().name(),
            Named<QLineEdit>(W, "OutputText")->text()};
}

QList<Dialogs::Shown> Messages(const QString &Text)
{
    // One message dialog with the given text, the form TakeShown reports when an action is
    // refused.
    return {{Dialogs::DialogKind::Message, Text}};
}

} // namespace

// QTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the slot of the same name without the suffix.
class TestMealListPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyboardLoop_addsPortionsWithoutTheMouse();
    void keyboardLoop_takesTheBestMatch();
    void keyboardLoop_findsEverydayWordsInTheShippedTables_data();
    void keyboardLoop_findsEverydayWordsInTheShippedTables();
    void nutrientLine_data();
    void nutrientLine();
    void unknownNutrients_stayUnknownInRowsFileAndDish();
    void portion_data();
    void portion();
    void totals_data();
    void totals();
    void newTarget_movesTheListsTotals();
    void emptyProductTable_asksToSelectAProduct();
    void refusedPortion_data();
    void refusedPortion();
    void returnInKilograms_clearsGramsAndMovesThere();
    void digitFilter_data();
    void digitFilter();
    void deleteProduct_removesCurrentRowAndHighlightsFirst();
    void deleteProduct_onEmptyList_onlyShowsMessage();
    void clearAll_resetsListTextsBarAndBox();
    void clearAll_inLithuanian_showsLongerPrompt();
    void savedList_loadsBackTheSameCells();
    void savedName_data();
    void savedName();
    void savedName_newFile_isWrittenWithoutAQuestion();
    void loadingTwice_appendsTwice();
    void emptyList_savesEmptyFile();
    void unwritableFile_isReported();
    void missingFile_isReportedAndListKept();
    void unreadableFile_isReportedAndTotalsKept();
    void cancelledDialogs_changeNothing();
    void loadedLines_data();
    void loadedLines();
    void languageSwitch_keepsRowsAndUsesNewWords();
};

// Typed as people type: Return takes the food meant, not the first name that holds the letters.
void TestMealListPanel::keyboardLoop_takesTheBestMatch()
{
    FormFixture F;
    // This table replaces the English product file, so the ranking is tested against known rows.
    // "Chocolate, milk" comes first in table order, so Return landing on "Milk, whole" shows the
    // best match wins over the first row holding the letters. The potato row has "fries" only in a
    // later field, and typing "fries" still finds it.
    FormFixture::Write(F.Path(u"program/Resources/Fodrina_en.txt"_s),
                       "Chocolate, milk;535;7.65;29.66;59.4;\n"
                       "Milk, whole;61;3.15;3.27;4.78;\n"
                       "Oil, olive;884;0;100;0;\n"
                       "Potatoes, french fried;312;3.4;15;41;;;fries, chips;\n"
                       "Salad dressing, with olive oil;300;1;30;6;\n"
                       "Tomato;18;0.88;0.2;3.89;\n");
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    // Each pair runs the whole loop. Focus must be back in the search box before typing. Return
    // shows the meant product and moves focus to grams. Then 100 and Return add the row, which
    // sends focus back to search for the next pair.
    for (const auto &[Typed, Meant] : {std::pair{"milk", "Milk, whole"}, std::pair{"fries", "Potatoes, french fried"},
                                       std::pair{"olive oil", "Oil, olive"}, std::pair{"tomatoes", "Tomato"}}) {
        QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "SearchEdit"));
        QTest::keyClicks(Named<QLineEdit>(W, "SearchEdit"), QString::fromLatin1(Typed));
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
        QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), QString::fromLatin1(Meant));
        QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "ProductGEdit"));
        QTest::keyClicks(Named<QLineEdit>(W, "ProductGEdit"), u"100"_s);
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
    }
    // The title row plus the four added rows, in the order they were typed.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 5);
    QStringList Added;
    for (int Row = 1; Row < 5; ++Row)
        Added.append(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(0, Row));
    QCOMPARE(Added, (QStringList{u"Milk, whole"_s, u"Potatoes, french fried"_s, u"Oil, olive"_s, u"Tomato"_s}));
    // Find next still walks every row that holds the text, in table order, from the current one.
    QTest::keyClicks(Named<QLineEdit>(W, "SearchEdit"), u"milk"_s);
    // Typing "milk" without Return lands on row 2, "Milk, whole". Find next checks rows 3 to 6,
    // and none of them holds the text. It wraps once and stops on row 1, "Chocolate, milk", so the
    // wrap count becomes 1.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 2);
    Named<QPushButton>(W, "FindNextButton")->click();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 1);
    QCOMPARE(W.SearchWrapCount(), 1);
}

// The shipped tables in the real window, by keys: a word typed as people type it, Return, grams,
// Return puts the everyday form of that food into the list.
void TestMealListPanel::keyboardLoop_findsEverydayWordsInTheShippedTables_data()
{
    // Language is the ini value: 1 English, 2 Russian, 3 Lithuanian, as the row names show. Typed
    // is the user's everyday word, and Meant is the product name Return must choose.
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Meant");
    QTest::newRow("en two words, one a longer word's start") << 1 << u"boiled egg"_s << u"Egg, hard-boiled"_s;
    QTest::newRow("en the fish, not the smoked one") << 1 << u"salmon"_s << u"Salmon, Atlantic, farmed, raw"_s;
    QTest::newRow("ru the ordinary tvorog") << 2 << u"творог"_s << u"Творог, зернёный, 4%"_s;
    QTest::newRow("ru singular typed, plural name") << 2 << u"яблоко"_s << u"Яблоки, с кожурой"_s;
    QTest::newRow("ru fleeting vowel") << 2 << u"огурец"_s << u"Огурцы, свежие"_s;
    QTest::newRow("lt bread is rye bread") << 3 << u"duona"_s << u"Duona, pumpernikelis (tamsi ruginė)"_s;
    QTest::newRow("lt not the blue cheese") << 3 << u"mėlynės"_s << u"Šilauogės"_s;
    QTest::newRow("lt black coffee") << 3 << u"kava"_s << u"Kava, juoda"_s;
}

void TestMealListPanel::keyboardLoop_findsEverydayWordsInTheShippedTables()
{
    QFETCH(int, Language);
    QFETCH(QString, Typed);
    QFETCH(QString, Meant);
    // With false as the second argument the fixture writes no product tables; the
    // emptyProductTable test shows a one-row product grid under the same setting. That is why the
    // three shipped files are copied in before the window starts.
    FormFixture F("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(Language) + "\n", false);
    for (const char *Name : {"Fodrina_en.txt", "Fodrina_ru.txt", "Fodrina_lt.txt"})
        QVERIFY(QFile::copy(QStringLiteral(FODRINA_RESOURCES "/") + QLatin1String(Name),
                            F.Path(u"program/Resources/"_s + QLatin1String(Name))));
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    QLineEdit *const Search = Named<QLineEdit>(W, "SearchEdit");
    Search->setFocus();
    Type(Search, Typed);
    QTest::keyClick(Search, Qt::Key_Return);
    // The product chosen by Return is the only thing under test. The 100 g that follows just adds
    // it so the list cell can be compared too.
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), Meant);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "ProductGEdit"));
    Type(QApplication::focusWidget(), u"100"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(0, 1), Meant);
}

void TestMealListPanel::keyboardLoop_addsPortionsWithoutTheMouse()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    // Counts Return presses in the grams edit, so the end of the test can prove that each press
    // added exactly one portion.
    QSignalSpy GramsReturn(Named<QLineEdit>(W, "ProductGEdit"), &QLineEdit::returnPressed);
    // Both helpers act on whichever widget has focus. If focus did not move where the keyboard
    // loop expects, the text and keys would land in the wrong edit and the checks would fail.
    const auto TypeHere = [](const QString &Text) { Type(QApplication::focusWidget(), Text); };
    const auto PressReturn = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };

    // Typing alone, before any Return, moves the product grid's current row to the match.
    TypeHere(u"chee"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, Named<StringGrid>(W, "ProductStringGrid")->Row()),
             u"Cheese"_s);
    PressReturn();
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "ProductGEdit"));
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Cheese"_s);
    // A freshly chosen product starts with 0 in the grams edit.
    QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"0"_s);
    TypeHere(u"150"_s);
    PressReturn();
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 2);
    // Cheese is 403 kcal per 100 g, so 150 g gives 403 × 150 / 100 = 604.5. The row keeps that
    // value unrounded.
    QCOMPARE(RowCells(Named<StringGrid>(W, "SelectedProductstListStringGrid"), 1),
             (QStringList{u"Cheese"_s, u"150 g"_s, u"403"_s, u"150"_s, u"604.5"_s}));
    // After a portion is added, kilograms, grams and quantity return to 0, 0 and 1. The search box
    // is emptied and takes focus, ready for the next product.
    QCOMPARE(Named<QLineEdit>(W, "ProductKgEdit")->text(), u"0"_s);
    QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"0"_s);
    QCOMPARE(Named<QLineEdit>(W, "QuantityEdit")->text(), u"1"_s);
    QCOMPARE(Named<QLineEdit>(W, "SearchEdit")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "SearchEdit"));

    // The next product, straight away.
    TypeHere(u"sug"_s);
    PressReturn();
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Sugar"_s);
    TypeHere(u"200"_s);
    PressReturn();
    // Sugar is 400 kcal per 100 g, so 200 g gives 800.
    QCOMPARE(RowCells(Named<StringGrid>(W, "SelectedProductstListStringGrid"), 2),
             (QStringList{u"Sugar"_s, u"200 g"_s, u"400"_s, u"200"_s, u"800"_s}));
    // The exact sum is 604.5 + 800 = 1404.5. Only the edit rounds it.
    QCOMPARE(W.TotalCalories(), 1404.5);
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"1404"_s); // half to even
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "SearchEdit"));
    QCOMPARE(GramsReturn.count(), 2); // one job per Return in the grams edit: one portion each
}

void TestMealListPanel::portion_data()
{
    QTest::addColumn<QString>("Search");
    QTest::addColumn<QString>("Kg");
    QTest::addColumn<QString>("G");
    QTest::addColumn<QString>("Quantity");
    QTest::addColumn<QStringList>("Row");
    // Apple is 52 kcal per 100 g in each row that uses it. The portion weight is (kg × 1000 + g) ×
    // quantity, so 150 g twice is 300 g and 156 kcal.
    QTest::newRow("two portions of 150 g") << "apple"
                                           << "0"
                                           << "150"
                                           << "2" << QStringList{u"Apple"_s, u"300 g"_s, u"52"_s, u"300"_s, u"156"_s};
    // 1 kg plus 1500 g is 2500 g. Grams past 1000 carry into the kilogram part of the text, "2 kg
    // 500 g", and 52 × 25 gives 1300 kcal.
    QTest::newRow("grams above 1000 carry into kg")
        << "apple"
        << "1"
        << "1500"
        << "1" << QStringList{u"Apple"_s, u"2 kg 500 g"_s, u"52"_s, u"2500"_s, u"1300"_s};
    // An exact 1000 g still shows its gram part, "1 kg 0 g", and gives 520 kcal.
    QTest::newRow("whole kilogram shows 0 g")
        << "apple"
        << "1"
        << "0"
        << "1" << QStringList{u"Apple"_s, u"1 kg 0 g"_s, u"52"_s, u"1000"_s, u"520"_s};
    // A quantity of 0 is accepted, unlike a zero weight. The row is added with 0 g and 0 kcal.
    QTest::newRow("quantity 0 adds nothing to eat")
        << "apple"
        << "0"
        << "150"
        << "0" << QStringList{u"Apple"_s, u"0 g"_s, u"52"_s, u"0"_s, u"0"_s};
    QTest::newRow("energy not rounded") << "chee"
                                        << "0"
                                        << "150"
                                        << "1" << QStringList{u"Cheese"_s, u"150 g"_s, u"403"_s, u"150"_s, u"604.5"_s};
    // Water has 0 kcal per 100 g. The row is added with 0 kcal and nothing is refused.
    QTest::newRow("product without energy") << "wat"
                                            << "0"
                                            << "250"
                                            << "1" << QStringList{u"Water"_s, u"250 g"_s, u"0"_s, u"250"_s, u"0"_s};
}

void TestMealListPanel::portion()
{
    QFETCH(QString, Search);
    QFETCH(QString, Kg);
    QFETCH(QString, G);
    QFETCH(QString, Quantity);
    QFETCH(QStringList, Row);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    AddPortion(W, Search, G, Kg, Quantity);
    // None of these portions shows a dialog.
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
    QCOMPARE(TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid")), QList<QStringList>{Row});
    // The single row's kcal cell, read back as a number, must equal the form's total.
    QCOMPARE(W.TotalCalories(), TextToFloat(Row[4], -1));
}

void TestMealListPanel::totals_data()
{
    QTest::addColumn<QString>("Grams"); // of sugar, 400 kcal per 100 g, against a target of 2000
    QTest::addColumn<QStringList>("Shown");
    // 300 g of sugar is 1200 kcal, which is 60 % of 2000. The 800 kcal short of the target is
    // shown as 800 g lost per week, and both colours are yellow.
    QTest::newRow("60 % is yellow") << "300"
                                    << QStringList{u"1200"_s,    u"60 %"_s,    u"60"_s,
                                                   u"#ffff00"_s, u"#ffff00"_s, u"You will lose 800 g per week"_s};
    // At exactly 100 % both colours turn red. The forecast says gain, with 0 g.
    QTest::newRow("equal to the target") << "500"
                                         << QStringList{u"2000"_s,    u"100 %"_s,   u"100"_s,
                                                        u"#ff0000"_s, u"#ff0000"_s, u"You will gain 0 g per week"_s};
    // 800 g is 3200 kcal, or 160 %. The label shows all of it, but the bar stops at 100. The 1200
    // kcal over the target is shown as 1 kg 200 g gained.
    QTest::newRow("above the target keeps the bar full")
        << "800" << QStringList{u"3200"_s,    u"160 %"_s,   u"100"_s,
                                u"#ff0000"_s, u"#ff0000"_s, u"You will gain 1 kg 200 g per week"_s};
}

void TestMealListPanel::totals()
{
    QFETCH(QString, Grams);
    QFETCH(QStringList, Shown);
    // The ini fixes the target at 2000 kcal, so the data rows' percentages and forecasts follow
    // from the sugar grams alone.
    FormFixture F("[Calories]\nfirst_run_of_program=0\ncalories_per_day_to_maintain_your_weight=2000\n");
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"sugar"_s, Grams);
    QCOMPARE(Totals(W), Shown);
}

// The totals are against the target: a new one moves the list's percentage, bar and forecast at once.
void TestMealListPanel::newTarget_movesTheListsTotals()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\ncalories_per_day_to_maintain_your_weight=2000\n");
    TFodrinaForm &W = F.Start();
    // 250 g of sugar is 1000 kcal, 50 % of the 2000 target.
    AddPortion(W, u"sugar"_s, u"250"_s);
    QCOMPARE(Named<QLabel>(W, "TotalCaloriesPercentLabel")->text(), u"50 %"_s);
    const QString Forecast = Named<QLineEdit>(W, "OutputText")->text();
    Named<QPushButton>(W, "CalculateBMRButton")->click(); // the stored figures give 1881 kcal
    // No portion changes, yet 1000 / 1881 ≈ 53.2 % moves both the label and the bar to 53.
    QCOMPARE(W.Person().DailyTarget(), 1881.0);
    QCOMPARE(Named<QLabel>(W, "TotalCaloriesPercentLabel")->text(), u"53 %"_s);
    QCOMPARE(Named<QProgressBar>(W, "TotalCaloriesProgressBar")->value(), 53);
    // The test only requires that the forecast text changed, not what it now says.
    QVERIFY(Named<QLineEdit>(W, "OutputText")->text() != Forecast);
}

void TestMealListPanel::emptyProductTable_asksToSelectAProduct()
{
    // With empty settings and false, the product grid holds only its title row, so no product can
    // be chosen.
    FormFixture F({}, false);
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 1);
    QSignalSpy GramsReturn(Named<QLineEdit>(W, "ProductGEdit"), &QLineEdit::returnPressed);
    Named<QLineEdit>(W, "ProductGEdit")->setFocus();
    // Grams are typed and Return pressed while no product has been chosen.
    Type(Named<QLineEdit>(W, "ProductGEdit"), u"150"_s);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
    QCOMPARE(Dialogs::TakeShown(), Messages(u"Please select and add the product from the list."_s));
    // After the message, focus goes to the search box so the user can pick a product first.
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "SearchEdit"));
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
    QCOMPARE(GramsReturn.count(), 1);       // the one Return asked once
    QCOMPARE(MealPanel(W).ProductG(), 150); // read before the checks
}

void TestMealListPanel::refusedPortion_data()
{
    QTest::addColumn<QString>("Kg");
    QTest::addColumn<QString>("G");
    QTest::addColumn<QString>("Quantity");
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QString>("Focus");
    const QString Weight = u"The weigth of the product must be bigger than 0 grams."_s;
    // A zero weight is refused even with quantity 3. Focus returns to the grams edit.
    QTest::newRow("no weight, whatever the quantity") << "0"
                                                      << "0"
                                                      << "3" << Weight << "ProductGEdit";
    // The kilogram text "abc" reads as 0, so with 0 g the weight is 0 and the same message
    // follows.
    QTest::newRow("letters in kg count as 0") << "abc"
                                              << "0"
                                              << "1" << Weight << "ProductGEdit";
    // −1 kg plus 0 g is below zero and gets the same message as a zero weight.
    QTest::newRow("negative weight") << "-1"
                                     << "0"
                                     << "1" << Weight << "ProductGEdit";
    // 2147483647 is the largest 32-bit int. Given as kilograms, with 1 g and quantity 99999, the
    // portion is refused with its own message, and focus goes to the quantity edit, not to grams.
    QTest::newRow("weight beyond the kilogram field") << "2147483647"
                                                      << "1"
                                                      << "99999"
                                                      << "The weight of the portion is too large."
                                                      << "QuantityEdit";
}

void TestMealListPanel::refusedPortion()
{
    QFETCH(QString, Kg);
    QFETCH(QString, G);
    QFETCH(QString, Quantity);
    QFETCH(QString, Message);
    QFETCH(QString, Focus);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Type(Named<QLineEdit>(W, "SearchEdit"), u"apple"_s);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    // setText goes around the key filter, which drops letters and the minus sign typed as keys.
    // This is how the unusual kilogram texts get in.
    Named<QLineEdit>(W, "ProductKgEdit")->setText(Kg); // the kilogram edit takes any text
    Retype(Named<QLineEdit>(W, "QuantityEdit"), Quantity);
    Retype(Named<QLineEdit>(W, "ProductGEdit"), G);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
    QCOMPARE(Dialogs::TakeShown(), Messages(Message));
    QCOMPARE(QApplication::focusWidget()->objectName(), Focus);
    // A refused portion adds no row and leaves the total at 0.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"0"_s);
    QCOMPARE(Named<QLineEdit>(W, "QuantityEdit")->text(), Quantity); // nothing reset: the user corrects the entry
}

void TestMealListPanel::returnInKilograms_clearsGramsAndMovesThere()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // Grams are set first so the test can see the Return in the kilogram edit reset them.
    Named<QLineEdit>(W, "ProductGEdit")->setText(u"150"_s);
    Named<QLineEdit>(W, "ProductKgEdit")->setFocus();
    Retype(Named<QLineEdit>(W, "ProductKgEdit"), u"2"_s);
    QTest::keyClick(Named<QLineEdit>(W, "ProductKgEdit"), Qt::Key_Return);
    // Return in kilograms clears the grams to 0 and moves focus to the grams edit. It keeps its
    // own text and adds nothing.
    QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"0"_s);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "ProductGEdit"));
    QCOMPARE(Named<QLineEdit>(W, "ProductKgEdit")->text(), u"2"_s);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1); // nothing added yet
}

void TestMealListPanel::digitFilter_data()
{
    QTest::addColumn<bool>("Filtered"); // the grams and quantity edits; else the kilogram edit (the same filter)
    QTest::addColumn<QString>("Before");
    QTest::addColumn<QTestEventList>("Keys");
    QTest::addColumn<QString>("After");
    QTest::addColumn<int>("Cursor");
    // A fifth digit is accepted and the cursor stays at the end. Five digits is the most the
    // filter allows.
    QTest::newRow("fifth digit") << true << "1234" << Keys({Qt::Key_5}) << "12345" << 5;
    QTest::newRow("keypad digit") << true << "12" << Keys({Qt::Key_7}, Qt::KeypadModifier) << "127" << 3;
    // At five digits any further digit, from the keypad or not, is dropped and the cursor stays
    // where it was.
    QTest::newRow("sixth digit refused") << true << "12345" << Keys({Qt::Key_6}) << "12345" << 5;
    QTest::newRow("sixth keypad digit refused")
        << true << "12345" << Keys({Qt::Key_6}, Qt::KeypadModifier) << "12345" << 5;
    // Only digits get through. Letters, point, comma and minus are refused, so these edits never
    // hold a fraction or a sign.
    QTest::newRow("letter refused") << true << "12" << Keys({Qt::Key_A}) << "12" << 2;
    QTest::newRow("point refused") << true << "12" << Keys({Qt::Key_Period}) << "12" << 2;
    QTest::newRow("comma refused") << true << "12" << Keys({Qt::Key_Comma}) << "12" << 2;
    QTest::newRow("minus refused") << true << "12" << Keys({Qt::Key_Minus}) << "12" << 2;
    // Editing keys still work at five digits. Backspace removes the last digit, and Home then
    // Delete removes the first, leaving the cursor at 0.
    QTest::newRow("backspace when full") << true << "12345" << Keys({Qt::Key_Backspace}) << "1234" << 4;
    QTest::newRow("home and delete when full")
        << true << "12345" << Keys({Qt::Key_Home, Qt::Key_Delete}) << "2345" << 0;
    // Moving keys are not treated as input: Left, Left, Right from position 5 ends at 4 with the
    // text unchanged.
    QTest::newRow("left and right when full")
        << true << "12345" << Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}) << "12345" << 4;
    QTest::newRow("home and end when full") << true << "12345" << Keys({Qt::Key_Home, Qt::Key_End}) << "12345" << 5;
    // The kilogram edit keeps the same rules: the five-digit limit and the refusal of letter,
    // point and minus.
    QTest::newRow("kg: sixth digit refused") << false << "12345" << Keys({Qt::Key_6}) << "12345" << 5;
    QTest::newRow("kg: letter, point and minus refused")
        << false << "1" << Keys({Qt::Key_A, Qt::Key_Period, Qt::Key_Minus}) << "1" << 1;
    QTest::newRow("kg: fifth digit") << false << "1234" << Keys({Qt::Key_5}) << "12345" << 5;
}

void TestMealListPanel::digitFilter()
{
    QFETCH(bool, Filtered);
    QFETCH(QString, Before);
    QFETCH(QTestEventList, Keys);
    QFETCH(QString, After);
    QFETCH(int, Cursor);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // In filtered rows the same keys run on both the grams and the quantity edit, each starting
    // from Before. Other rows use only the kilogram edit.
    const QList<QLineEdit *> Edits =
        Filtered ? QList<QLineEdit *>{Named<QLineEdit>(W, "ProductGEdit"), Named<QLineEdit>(W, "QuantityEdit")}
                 : QList<QLineEdit *>{Named<QLineEdit>(W, "ProductKgEdit")};
    for (QLineEdit *Edit : Edits) {
        Edit->setText(Before);
        Keys.simulate(Edit);
        QCOMPARE(Edit->text(), After);
        QCOMPARE(Edit->cursorPosition(), Cursor);
    }
    // Key presses alone never add a portion to the meal list.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
}

void TestMealListPanel::deleteProduct_removesCurrentRowAndHighlightsFirst()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    StringGrid *Meal = Named<StringGrid>(W, "SelectedProductstListStringGrid");
    AddPortion(W, u"apple"_s, u"100"_s);
    AddPortion(W, u"sugar"_s, u"100"_s);
    AddPortion(W, u"chee"_s, u"100"_s);
    // Adding three portions leaves the first row current.
    QCOMPARE(Meal->Row(), 1);
    // The user moves to the last row and deletes it: the first row, not the one above, becomes current.
    Meal->setFocus();
    QTest::keyClick(Meal, Qt::Key_Down);
    QTest::keyClick(Meal, Qt::Key_Down);
    QCOMPARE(Meal->Row(), 3);
    // Column 4 of row 3, its kcal cell, is yellow while row 3 is current.
    QCOMPARE(MealPanel(W).SelectedProductstListStringGridPrepareCanvas(4, 3), Yellow);
    Named<QPushButton>(W, "DeleteProductButton")->click();
    QCOMPARE(TableRows(Meal), (QList<QStringList>{{u"Apple"_s, u"100 g"_s, u"52"_s, u"100"_s, u"52"_s},
                                                  {u"Sugar"_s, u"100 g"_s, u"400"_s, u"100"_s, u"400"_s}}));
    // 52 + 400 = 452 kcal. That is 22.6 % of 2000, and the label rounds it to 23 %.
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"452"_s);
    QCOMPARE(Named<QLabel>(W, "TotalCaloriesPercentLabel")->text(), u"23 %"_s);
    QCOMPARE(Meal->Row(), 1);
    // Each of the five base columns of row 1 reports yellow. Row 2 and the title row report no
    // valid colour.
    for (int Col = 0; Col < 5; ++Col) {
        QCOMPARE(MealPanel(W).SelectedProductstListStringGridPrepareCanvas(Col, 1), Yellow);
        QVERIFY(!MealPanel(W).SelectedProductstListStringGridPrepareCanvas(Col, 2).isValid());
        QVERIFY(!MealPanel(W).SelectedProductstListStringGridPrepareCanvas(Col, 0).isValid()); // never the title row
    }
    // Deleting a row sends focus back to the search box.
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "SearchEdit"));

    // Pressing it again removes the row that was painted yellow, then the last one.
    Named<QPushButton>(W, "DeleteProductButton")->click();
    QCOMPARE(TableRows(Meal), (QList<QStringList>{{u"Sugar"_s, u"100 g"_s, u"400"_s, u"100"_s, u"400"_s}}));
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"400"_s);
    // Deleting the last row leaves no current row (−1). The totals fall back to the empty-list
    // state, including the prompt in place of a forecast.
    Named<QPushButton>(W, "DeleteProductButton")->click();
    QCOMPARE(Meal->RowCount(), 1);
    QCOMPARE(Meal->Row(), -1);
    QCOMPARE(W.TotalCalories(), 0.0);
    QCOMPARE(Totals(W),
             (QStringList{u"0"_s, u"0 %"_s, u"0"_s, u"#ff0000"_s, u"#ff0000"_s, u"Please select and add products"_s}));
    QVERIFY(!MealPanel(W).SelectedProductstListStringGridPrepareCanvas(0, 1).isValid());
    // None of the three deletions showed a message or a question.
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
}

void TestMealListPanel::deleteProduct_onEmptyList_onlyShowsMessage()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // The totals taken before the click must be identical after it, so the refused delete changes
    // nothing on screen except the message.
    const QStringList Before = Totals(W);
    Named<QPushButton>(W, "DeleteProductButton")->click();
    QCOMPARE(Dialogs::TakeShown(), Messages(u"Please select the product for deletion."_s));
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
    // The title row is still there, untouched.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(0, 0), u"Product"_s);
    QCOMPARE(Totals(W), Before);
}

void TestMealListPanel::clearAll_resetsListTextsBarAndBox()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // Sugar 300 g (1200 kcal) plus apple 100 g (52 kcal) is 1252 kcal, 62.6 % of 2000. The box is
    // yellow, and the bar drops the fraction and shows 62.
    AddPortion(W, u"sugar"_s, u"300"_s);
    AddPortion(W, u"apple"_s, u"100"_s);
    QCOMPARE(Named<ColorBox>(W, "TotalCaloriesColorBox")->Fill(), Yellow);
    QCOMPARE(Named<QProgressBar>(W, "TotalCaloriesProgressBar")->value(), 62);
    // The edits are filled and the grams edit is focused, so that Clear can be seen resetting
    // every value and moving focus.
    Named<QLineEdit>(W, "ProductKgEdit")->setText(u"3"_s);
    Named<QLineEdit>(W, "ProductGEdit")->setText(u"40"_s);
    Named<QLineEdit>(W, "QuantityEdit")->setText(u"2"_s);
    Named<QLineEdit>(W, "ProductGEdit")->setFocus();
    Named<QPushButton>(W, "ClearButton")->click();
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Row(), -1);
    // The title row survives the clear; the heading of column 4 is still there.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(4, 0), u"Final kcal"_s);
    QCOMPARE(W.TotalCalories(), 0.0);
    // The panel's stored kilograms and grams are zeroed as well, not only the edit texts.
    QCOMPARE(MealPanel(W).ProductKg(), 0);
    QCOMPARE(MealPanel(W).ProductG(), 0);
    QCOMPARE(Named<QLineEdit>(W, "ProductKgEdit")->text(), u"0"_s);
    QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"0"_s);
    QCOMPARE(Named<QLineEdit>(W, "QuantityEdit")->text(), u"1"_s);
    // The bar and the box show what an empty list gives: nothing eaten is far below the target.
    QCOMPARE(Totals(W),
             (QStringList{u"0"_s, u"0 %"_s, u"0"_s, u"#ff0000"_s, u"#ff0000"_s, u"Please select and add products"_s}));
    QCOMPARE(Named<QLineEdit>(W, "SearchEdit")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(W, "SearchEdit"));

    // Again on the emptied list: the same, and no message.
    Named<QPushButton>(W, "ClearButton")->click();
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
    QCOMPARE(Totals(W).last(), u"Please select and add products"_s);
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
    // The list works on: the next portion is the first row.
    AddPortion(W, u"apple"_s, u"100"_s);
    // After the clear the next portion becomes row 1 again and the total starts from its own 52
    // kcal.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Row(), 1);
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"52"_s);
}

void TestMealListPanel::clearAll_inLithuanian_showsLongerPrompt()
{
    // language=3 is Lithuanian. The prompt at startup and the prompt after Clear are different
    // texts, and the test checks both.
    FormFixture F("[Calories]\nlanguage=3\n");
    TFodrinaForm &W = F.Start();
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(), u"Pasirink ir pridėk produktus"_s);
    // Any product will do. Only the prompt that follows Clear matters.
    AddPortion(W, u"pien"_s, u"100"_s);
    Named<QPushButton>(W, "ClearButton")->click();
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(), u"Pasirinkite ir pridėkite produktus"_s);
}

void TestMealListPanel::savedList_loadsBackTheSameCells()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // Each row keeps the words of the language it was added in. The bread row keeps "кг" and "г"
    // after the switch to Lithuanian.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1); // Русский
    // Bread is 259 kcal per 100 g. 1 kg plus 250 g is 1250 g, which gives 3237.5 kcal.
    AddPortion(W, u"хлеб"_s, u"250"_s, u"1"_s);
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(2); // Lietuvių
    // 150 g of fish at 100 kcal per 100 g is 150 kcal.
    AddPortion(W, u"žuv"_s, u"150"_s);
    const QList<QStringList> Rows = TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid"));
    QCOMPARE(Rows, (QList<QStringList>{{u"Хлеб"_s, u"1 кг 250 г"_s, u"259"_s, u"1250"_s, u"3237.5"_s},
                                       {u"Žuvis"_s, u"150 g"_s, u"100"_s, u"150"_s, u"150"_s}}));

    Dialogs::QueueFileName(F.Path(u"day.ca"_s));
    Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
    // Each line holds the five base cells, then the portion's protein, fat and carbohydrate, each
    // field closed by a semicolon. For example, 1250 g of bread at 8.5 g protein per 100 g gives
    // 106.25. The file is read back as UTF-8.
    QCOMPARE(QString::fromUtf8(F.Read(F.Path(u"day.ca"_s))),
             u"Хлеб;1 кг 250 г;259;1250;3237.5;106.25;41.25;603.75;\nŽuvis;150 g;100;150;150;30;3;0;\n"_s);

    // The list is cleared first so that only the loaded rows fill it.
    Named<QPushButton>(W, "ClearButton")->click();
    Dialogs::QueueFileName(F.Path(u"day.ca"_s));
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    QCOMPARE(TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid")), Rows);
    // 3237.5 + 150 = 3387.5 kcal.
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"3388"_s); // 3387.5, half to even
    // 3387.5 − 2000 = 1387.5 kcal over the target, which is shown as 1 kg 387 g.
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(),
             u"Tu priaugsi 1 kg 387 g per savaitę"_s); // 0.3875 * 1000 is just below 387.5
    // Loading makes the first row current.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Row(), 1);
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
}

void TestMealListPanel::savedName_data()
{
    // The dialog adds ".ca" to a name without a dot and asks itself about that file; a file that
    // the extension rule makes of another name is the program's to ask about.
    QTest::addColumn<QString>("Chosen");
    QTest::addColumn<QString>("Written");
    QTest::addColumn<bool>("Asked");
    // Every Written file exists beforehand, so Asked tells whether the program itself, rather than
    // the file dialog, raised the replace question after changing the chosen name.
    QTest::newRow("other extension replaced") << "lunch.txt"
                                              << "lunch.ca" << true;
    QTest::newRow("word after the dot replaced") << "lunch.monday"
                                                 << "lunch.ca" << true;
    QTest::newRow("number after the dot replaced") << "day.1"
                                                   << "day.ca" << true;
    // Everything from the dot onward is replaced by "ca", even when the dot belongs to the name:
    // "Mr. Smith lunch" becomes "Mr.ca".
    QTest::newRow("dot inside the name") << "Mr. Smith lunch"
                                         << "Mr.ca" << true;
    QTest::newRow("decimal point in the name") << "diet 1.5kg"
                                               << "diet 1.ca" << true;
    QTest::newRow("no extension: the dialog's suffix") << "menu"
                                                       << "menu.ca" << false;
    // A dot in the folder name does not count as an extension. Only the file name itself is looked
    // at.
    QTest::newRow("dot in the folder only") << "week.d/menu"
                                            << "week.d/menu.ca" << false;
    QTest::newRow("the right extension kept") << "supper.ca"
                                              << "supper.ca" << false;
}

void TestMealListPanel::savedName()
{
    QFETCH(QString, Chosen);
    QFETCH(QString, Written);
    QFETCH(bool, Asked);
    FormFixture F;
    // The week.d folder must exist so that the row writing into it can be prepared.
    QDir().mkpath(F.Path(u"week.d"_s));
    // Old content is written under the final name, so each row can show whether a replace question
    // appears.
    F.Write(F.Path(Written), "old content\n");
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"apple"_s, u"150"_s);
    // Apple 150 g: 52 kcal per 100 g gives 78, followed by the portion's protein, fat and
    // carbohydrate.
    const QByteArray Saved("Apple;150 g;52;150;78;0.39;0.255;20.715;\n");
    // The question names the written file with native separators, so its exact text depends on the
    // platform.
    const QList<Dialogs::Shown> Question{
        {Dialogs::DialogKind::Question,
         W.MessageTexts().Share.ReplaceFileQuestion.arg(QDir::toNativeSeparators(F.Path(Written)))}};

    // Yes replaces the file.
    Dialogs::QueueFileName(F.Path(Chosen));
    // No answer is queued, and the next comparison shows the file replaced, so the question left
    // unanswered lets the write go ahead.
    Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
    QCOMPARE(F.Read(F.Path(Written)), Saved);
    // When the name was changed, nothing at all is written under the chosen name.
    if (Chosen != Written)
        QVERIFY(!QFile::exists(F.Path(Chosen)));
    QCOMPARE(Dialogs::TakeShown(), Asked ? Question : NothingShown);

    // No writes nothing.
    if (Asked) {
        F.Write(F.Path(Written), "old content\n");
        Dialogs::QueueFileName(F.Path(Chosen));
        Dialogs::QueueAnswer(QMessageBox::No);
        Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
        QCOMPARE(F.Read(F.Path(Written)), QByteArray("old content\n"));
        QCOMPARE(Dialogs::TakeShown(), Question);
    }
}

void TestMealListPanel::savedName_newFile_isWrittenWithoutAQuestion()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"apple"_s, u"150"_s);
    // No file with the rewritten name exists, so it is written at once and no question is shown.
    Dialogs::QueueFileName(F.Path(u"diet 1.5kg"_s));
    Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
    QCOMPARE(F.Read(F.Path(u"diet 1.ca"_s)), QByteArray("Apple;150 g;52;150;78;0.39;0.255;20.715;\n"));
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
}

void TestMealListPanel::loadingTwice_appendsTwice()
{
    FormFixture F;
    F.Write(F.Path(u"snack.ca"_s), "Apple;150 g;52;150;78;\nSugar;10 g;400;10;40;\n");
    TFodrinaForm &W = F.Start();
    // Cheese is added first so the test can show that loading appends after existing rows rather
    // than replacing them.
    AddPortion(W, u"chee"_s, u"100"_s);
    for (int Time = 0; Time < 2; ++Time) {
        Dialogs::QueueFileName(F.Path(u"snack.ca"_s));
        Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    }
    const StringGrid *Meal = Named<StringGrid>(W, "SelectedProductstListStringGrid");
    // Title, cheese, then apple and sugar twice: loading the same file again appends its rows
    // again, with nothing merged.
    QCOMPARE(Meal->RowCount(), 6);
    QCOMPARE(Meal->Cells(0, 1), u"Cheese"_s);
    QCOMPARE(RowCells(Meal, 2), RowCells(Meal, 4));
    QCOMPARE(RowCells(Meal, 3), (QStringList{u"Sugar"_s, u"10 g"_s, u"400"_s, u"10"_s, u"40"_s}));
    QCOMPARE(RowCells(Meal, 3), RowCells(Meal, 5));
    // The total counts every appended row, duplicates included.
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"639"_s); // 403 + 2 * (78 + 40)
    // Loading leaves the title row untouched.
    QCOMPARE(Meal->Cells(0, 0), u"Product"_s);
}

void TestMealListPanel::emptyList_savesEmptyFile()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Dialogs::QueueFileName(F.Path(u"nothing.ca"_s));
    // Saving an empty list still creates the file, with zero bytes.
    Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
    QVERIFY(QFile::exists(F.Path(u"nothing.ca"_s)));
    QCOMPARE(QFileInfo(F.Path(u"nothing.ca"_s)).size(), 0);
    Dialogs::QueueFileName(F.Path(u"nothing.ca"_s));
    // Loading the empty file adds no row and keeps the empty-list prompt, and it shows no dialog.
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(), u"Please select and add products"_s);
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
}

void TestMealListPanel::unwritableFile_isReported()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"apple"_s, u"150"_s);
    // The folder does not exist, so the write fails.
    const QString Target = F.Path(u"no such folder/lunch.ca"_s);
    Dialogs::QueueFileName(Target);
    Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
    const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Error);
    // Only the start of the error text is fixed: the words and the quoted path. Anything after it
    // is left open.
    QVERIFY2(Shown[0].Text.startsWith(u"Cannot write file \""_s + Target + u'"'), qPrintable(Shown[0].Text));
    // The list keeps its row after the failed save.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 2);
}

void TestMealListPanel::missingFile_isReportedAndListKept()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"apple"_s, u"150"_s);
    const QList<QStringList> Rows = TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid"));
    // gone.ca is never written.
    const QString Missing = F.Path(u"gone.ca"_s);
    Dialogs::QueueFileName(Missing);
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    // A missing file gets a Centred dialog, not an Error, with the path on its second line.
    QCOMPARE(Dialogs::TakeShown(),
             (QList<Dialogs::Shown>{{Dialogs::DialogKind::Centred, u"Error: Unable to find file\n"_s + Missing}}));
    QCOMPARE(TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid")), Rows);
    // The apple row's 78 kcal total is unchanged.
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"78"_s);
}

void TestMealListPanel::unreadableFile_isReportedAndTotalsKept()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"apple"_s, u"150"_s);
    // A language switch says the list's forecast in the new words.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    const QList<QStringList> Rows = TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid"));
    const QStringList Before = Totals(W);
    // 2000 − 78 leaves 1922 kcal below the target, given in the Russian words.
    QCOMPARE(Before.last(), u"Потеряешь 1 кг 922 г в неделю"_s);
    // A folder named like a meal list file exists but cannot be read as one.
    const QString Folder = F.Path(u"folder.ca"_s);
    QVERIFY(QDir().mkpath(Folder));
    Dialogs::QueueFileName(Folder);
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Error);
    // The error text only has to contain the folder's path.
    QVERIFY2(Shown[0].Text.contains(Folder), qPrintable(Shown[0].Text));
    QCOMPARE(TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid")), Rows);
    // A failed load changes neither the rows nor anything in the totals.
    QCOMPARE(Totals(W), Before);
}

void TestMealListPanel::cancelledDialogs_changeNothing()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"apple"_s, u"150"_s);
    const QList<QStringList> Rows = TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid"));
    const QStringList Before = Totals(W);
    // The folder's entries are listed before the cancelled dialogs and again after them, to prove
    // no file was created.
    const QStringList Files = QDir(F.Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger(); // no file name queued: the dialog is cancelled
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    QCOMPARE(TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid")), Rows);
    QCOMPARE(Totals(W), Before);
    QCOMPARE(QDir(F.Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), Files);
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
}

void TestMealListPanel::loadedLines_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QList<QStringList>>("Rows");
    QTest::addColumn<QString>("Total");
    // A line with no semicolon goes whole into the name cell, the other four cells stay empty, and
    // the total is 0.
    QTest::newRow("no separators at all is a name")
        << QByteArray("no separators at all\n") << QList<QStringList>{{u"no separators at all"_s, {}, {}, {}, {}}}
        << "0";
    // The leading byte order mark does not become part of the first name, and the CR before each
    // LF is dropped. 78 + 4000 = 4078.
    QTest::newRow("byte order mark and CRLF")
        << QByteArray("\xEF\xBB\xBF"
                      "Apple;150 g;52;150;78;\r\nSugar;1 kg 0 g;400;1000;4000;\r\n")
        << QList<QStringList>{{u"Apple"_s, u"150 g"_s, u"52"_s, u"150"_s, u"78"_s},
                              {u"Sugar"_s, u"1 kg 0 g"_s, u"400"_s, u"1000"_s, u"4000"_s}}
        << "4078";
    QTest::newRow("last line without line feed")
        << QByteArray("Apple;150 g;52;150;78;")
        << QList<QStringList>{{u"Apple"_s, u"150 g"_s, u"52"_s, u"150"_s, u"78"_s}} << "78";
    // An empty line still adds a row of empty cells, which adds nothing to the total: 78 + 40 =
    // 118.
    QTest::newRow("empty line in the middle")
        << QByteArray("Apple;150 g;52;150;78;\n\nSugar;10 g;400;10;40;\n")
        << QList<QStringList>{{u"Apple"_s, u"150 g"_s, u"52"_s, u"150"_s, u"78"_s},
                              EmptyRow,
                              {u"Sugar"_s, u"10 g"_s, u"400"_s, u"10"_s, u"40"_s}}
        << "118";
    // The line is split at every semicolon, so " rye" fills column 1 and each later field lands
    // one column further along. The kcal column then holds the grams field, 100, and the total is
    // 100.
    QTest::newRow("semicolon in a name shifts the row left")
        << QByteArray("Bread; rye;100 g;259;100;259;\n")
        << QList<QStringList>{{u"Bread"_s, u" rye"_s, u"100 g"_s, u"259"_s, u"100"_s}} << "100";
    // A missing closing semicolon does not lose the last field.
    QTest::newRow("no closing semicolon keeps the last field")
        << QByteArray("Apple;150 g;52;150;78\n")
        << QList<QStringList>{{u"Apple"_s, u"150 g"_s, u"52"_s, u"150"_s, u"78"_s}} << "78";
}

void TestMealListPanel::loadedLines()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QList<QStringList>, Rows);
    QFETCH(QString, Total);
    FormFixture F;
    F.Write(F.Path(u"meal.ca"_s), Bytes);
    TFodrinaForm &W = F.Start();
    Dialogs::QueueFileName(F.Path(u"meal.ca"_s));
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    // None of these files shows a dialog when loaded.
    QCOMPARE(Dialogs::TakeShown(), NothingShown);
    QCOMPARE(TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid")), Rows);
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), Total);
}

void TestMealListPanel::languageSwitch_keepsRowsAndUsesNewWords()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    AddPortion(W, u"apple"_s, u"150"_s);
    // Index 1 of the language combo is Russian. Existing rows keep their cells and the current
    // row, while the title and the forecast take the new words.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    QCOMPARE(TableRows(Named<StringGrid>(W, "SelectedProductstListStringGrid")),
             (QList<QStringList>{{u"Apple"_s, u"150 g"_s, u"52"_s, u"150"_s, u"78"_s}}));
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Row(), 1);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(0, 0), u"Продукт"_s);
    // The forecast of the list, not the empty-list prompt under a total of 78 kcal.
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(), u"Потеряешь 1 кг 922 г в неделю"_s);
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"78"_s);

    // Russian bread at 1 kg 250 g: the new row uses the Russian unit words.
    AddPortion(W, u"хлеб"_s, u"250"_s, u"1"_s);
    QCOMPARE(RowCells(Named<StringGrid>(W, "SelectedProductstListStringGrid"), 2),
             (QStringList{u"Хлеб"_s, u"1 кг 250 г"_s, u"259"_s, u"1250"_s, u"3237.5"_s}));
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(), u"Прибавишь 1 кг 315 г в неделю"_s); // 3315.5 - 2000
    // Milk is 64 kcal per 100 g, so 5 g gives 3.2.
    AddPortion(W, u"молоко"_s, u"5"_s); // the quick search lowers Cyrillic capitals too
    QCOMPARE(RowCells(Named<StringGrid>(W, "SelectedProductstListStringGrid"), 3),
             (QStringList{u"Молоко"_s, u"5 г"_s, u"64"_s, u"5"_s, u"3.2"_s}));
}

void TestMealListPanel::nutrientLine_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Search");
    QTest::addColumn<QString>("Line");
    QTest::addColumn<QString>("Unknown");
    // Buttermilk 3.31/0.88/4.79 and milk 3.2/3.6/4.8 g per 100 g, 150 g of each.
    QTest::newRow("English") << 1 << u"buttermilk"_s
                             << u"Protein 5 of 75 g (33%) · fat 1 of 67 g (20%) · carbohydrate 7 of 275 g (48%)"_s
                             << u" · 1 product without nutrient data"_s;
    // 150 g of milk has 4.8, 5.4 and 7.2 g, which is 19.2, 48.6 and 28.8 kcal out of 96.6, giving
    // 20, 50 and 30 %. The Russian and Lithuanian lines put a space before %.
    QTest::newRow("Russian") << 2 << u"молоко"_s
                             << u"Белки 5 из 75 г (20 %) · жиры 5 из 67 г (50 %) · углеводы 7 из 275 г (30 %)"_s
                             << u" · 1 продукт без данных о пищевой ценности"_s;
    QTest::newRow("Lithuanian")
        << 3 << u"pienas"_s
        << u"Baltymai 5 iš 75 g (20 %) · riebalai 5 iš 67 g (50 %) · angliavandeniai 7 iš 275 g (30 %)"_s
        << u" · 1 produktas be maistinės vertės duomenų"_s;
}

// "Full details" shows the nutrient columns and the line under the meal list, each nutrient against
// its target (15 %, 30 % and 55 % of 2000 kcal by default); the list makes room for it, and a row of an older file
// whose product is not in the table is counted as unknown.
void TestMealListPanel::nutrientLine()
{
    QFETCH(int, Language);
    QFETCH(QString, Search);
    QFETCH(QString, Line);
    QFETCH(QString, Unknown);
    FormFixture F("[Calories]\nlanguage=" + QByteArray::number(Language) + "\n");
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // The height is kept to check that the list goes back to it once the details are hidden again.
    const int Height = Named<StringGrid>(W, "SelectedProductstListStringGrid")->height();
    QVERIFY(!Named<QLabel>(W, "NutrientTotalsText")->isVisible());
    // The protein column has width 0 while details are off. It is hidden but still filled, as the
    // next check shows.
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->ColWidths(MealColumn::Protein), 0);

    AddPortion(W, Search, u"150"_s);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(MealColumn::Protein, 1),
             Language == 1 ? u"4.965"_s : u"4.8"_s);
    // This click turns the full details on, showing the nutrient line and the energy split bar.
    Named<QCheckBox>(W, "KgKcalSwitch")->click();
    QVERIFY(Named<QLabel>(W, "NutrientTotalsText")->isVisible() &&
            Named<EnergySplitBar>(W, "EnergySplitBar")->isVisible());
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->ColWidths(MealColumn::Carbohydrate), 90);
    // The list's bottom edge is above the line's top edge, so the list has shrunk to make room.
    QVERIFY(Named<StringGrid>(W, "SelectedProductstListStringGrid")->geometry().bottom() <
            Named<QLabel>(W, "NutrientTotalsText")->geometry().top());
    QCOMPARE(Named<QLabel>(W, "NutrientTotalsText")->text(), Line);
    // The bar's accessible name ends with the same text as the line.
    QVERIFY(Named<EnergySplitBar>(W, "EnergySplitBar")->accessibleName().endsWith(Line));

    // Pelmeni has no row in the product table, so its nutrients are unknown.
    F.Write(F.Path(u"old.ca"_s), "Pelmeni;100 g;275;100;275;\n");
    Dialogs::QueueFileName(F.Path(u"old.ca"_s));
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    QCOMPARE(Named<QLabel>(W, "NutrientTotalsText")->text(), Line + Unknown);

    // A second click hides the details, and the list regains its earlier height.
    Named<QCheckBox>(W, "KgKcalSwitch")->click();
    QVERIFY(!Named<QLabel>(W, "NutrientTotalsText")->isVisible());
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->height(), Height);
}

// Empty protein, fat and carbohydrate cells (what the add-new-product panel writes when those boxes
// are left empty) are figures nobody knows, not zeros: the portion's figures stay empty, the row is
// counted as without nutrient data, the file gets empty fields (the five fields alone when none is
// known), and a dish made with such a row leaves those figures empty.
void TestMealListPanel::unknownNutrients_stayUnknownInRowsFileAndDish()
{
    FormFixture F;
    // Kefir has all three nutrient fields empty, Milk has all three filled, and Rye has only its
    // fat empty.
    F.Write(F.Path(u"program/Resources/Fodrina_en.txt"_s), "Kefir;40;;;;\nMilk;64;3.2;3.6;4.8;\nRye;259;8.5;;48.3;\n");
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // The details are turned on so the nutrient line can be checked.
    Named<QCheckBox>(W, "KgKcalSwitch")->click();
    AddPortion(W, u"kefir"_s, u"200"_s);
    AddPortion(W, u"milk"_s, u"100"_s);
    AddPortion(W, u"rye"_s, u"100"_s);
    const auto Figures = [&](int Row) {
        QStringList Cells;
        for (int Col : {MealColumn::Protein, MealColumn::Fat, MealColumn::Carbohydrate})
            Cells.append(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Cells(Col, Row));
        return Cells;
    };
    // Kefir's row has three empty figures. Rye keeps its known protein and carbohydrate and leaves
    // fat empty.
    QCOMPARE(Figures(1), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(Figures(3), (QStringList{u"8.5"_s, QString(), u"48.3"_s}));
    // Only milk counts in the line: 3.2, 3.6 and 4.8 round to 3, 4 and 5. Kefir and rye each lack
    // a figure, which makes the 2 products without data, so rye's 8.5 g protein is not added.
    QCOMPARE(Named<QLabel>(W, "NutrientTotalsText")->text(),
             u"Protein 3 of 75 g (20%) · fat 4 of 67 g (50%) · carbohydrate 5 of 275 g (30%)"
             u" · 2 products without nutrient data"_s);

    Dialogs::QueueFileName(F.Path(u"day.ca"_s));
    Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
    // Kefir's line has only the five base fields. Rye's line keeps an empty field between protein
    // and carbohydrate.
    QCOMPARE(
        F.Read(F.Path(u"day.ca"_s)),
        QByteArray("Kefir;200 g;40;200;80;\nMilk;100 g;64;100;64;3.2;3.6;4.8;\nRye;100 g;259;100;259;8.5;;48.3;\n"));

    Dialogs::QueueDishAnswer(Dialogs::DishAnswer{u"Breakfast"_s, u"400"_s, {}});
    Named<QAction>(W, "MenuItemSaveListAsProduct")->trigger();
    // The dish is appended as the product table's last row.
    const int Dish = Named<StringGrid>(W, "ProductStringGrid")->RowCount() - 1;
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Name, Dish), u"Breakfast"_s);
    // 80 + 64 + 259 = 403 kcal in 400 g is 100.75 per 100 g, shown as 101.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Energy, Dish),
             u"101"_s); // 403 kcal in 400 g
    // Kefir lacks all three figures, and each of the dish's three nutrient cells is left empty
    // rather than summed from the rows that know them.
    for (int Col : {ProductColumn::Protein, ProductColumn::Fat, ProductColumn::Carbohydrate})
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(Col, Dish), QString());
}

// QTEST_MAIN supplies main, creates the application object and runs the slots. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMealListPanel)
#include "test_meal_list_panel.moc"
