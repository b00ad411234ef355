// SPDX-License-Identifier: GPL-3.0-or-later
// The Nutrients page: made when first shown between Progress and About, the day the window shows
// and the days before it, the person's reference intakes, and "Fill the gap" into the portion.
#include "form_fixture.h"
#include "ui/nutrients_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

QByteArray Person(int Language, const char *Age, int Gender)
{
    return "[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(Language) + "\nage_in_years=" + Age +
           "\ngender=" + QByteArray::number(Gender) + "\n";
}

NutrientsPage &OpenNutrients(TFodrinaForm &W)
{
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "NutrientsTabSheet"));
    if (!W.Nutrients())
        qFatal("The Nutrients page was not made");
    // Its sheet shows the page once the events of the tab switch are through.
    QCoreApplication::processEvents();
    return *W.Nutrients();
}

// A portion as the user adds it: the search, Return, the grams, Return.
void AddPortion(TFodrinaForm &W, const QString &Search, const QString &Grams)
{
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProductTablesTabSheet"));
    Named<QLineEdit>(W, "SearchEdit")->setFocus();
    Retype(Named<QLineEdit>(W, "SearchEdit"), Search);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    Retype(Named<QLineEdit>(W, "ProductGEdit"), Grams);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
}

// A table whose products carry their other nutrients per 100 g, sorted as the program sorts it:
// Bread 1, Cheddar 2, Salt 3, Spinach 4.
const QByteArray TableWithNutrients =
    "Bread;259;8.5;3.3;48.3;;;;Fiber_TD=5.8 Calcium=73 Iron=2.83 Sodium=660 Vit_C=0;\n"
    "Cheddar;403;24.9;33.14;1.28;;;;Calcium=721 Iron=0.68 Sodium=621 FA_Sat=21.09;\n"
    "Salt;0;0;0;0;;;;Sodium=38758;\n"
    "Spinach;23;2.86;0.39;3.63;;;;Fiber_TD=2.2 Calcium=99 Iron=2.71 Magnesium=79 Sodium=79 Vit_C=28.1 Vit_K=482.9;\n";

QString Cell(const QTableView *Table, int Row, int Column, int Role = Qt::DisplayRole)
{
    return Table->model()->index(Row, Column).data(Role).toString();
}

} // namespace

class TestNutrientsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tab_betweenProgressAndAbout_builtOnFirstShow_data();
    void tab_betweenProgressAndAbout_builtOnFirstShow();
    void shownDay_foodsWithoutDataCounted_followsTheJournal();
    void person_referenceBySexAndAge_noneUnderNine_data();
    void person_referenceBySexAndAge_noneUnderNine();
    void range_averagesTheDaysWithAList_readInTheBackground();
    void fillTheGap_byKeys_saysWhenNoProductHasData();
    void gapProduct_chosenAsASearchHit_staleRowIgnored();
    void dayWithValues_cuesInSymbolWordAndBar_fillTheGapByKeysIntoThePortion();
};

void TestNutrientsPage::tab_betweenProgressAndAbout_builtOnFirstShow_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Tab");
    QTest::addColumn<QString>("Button");
    QTest::newRow("English") << 1 << u"Nutrients"_s << u"Fill the gap"_s;
    QTest::newRow("Russian") << 2 << u"Нутриенты"_s << u"Восполнить нехватку"_s;
    QTest::newRow("Lithuanian") << 3 << u"Maistinės medžiagos"_s << u"Papildyti trūkumą"_s;
}

void TestNutrientsPage::tab_betweenProgressAndAbout_builtOnFirstShow()
{
    QFETCH(int, Language);
    QFETCH(QString, Tab);
    QFETCH(QString, Button);
    FormFixture F(Person(Language, "30", 2));
    TFodrinaForm &W = F.Start();
    auto *Pages = Named<QTabWidget>(W, "FodrinaPageControl");
    const int Index = Pages->indexOf(Named<QWidget>(W, "NutrientsTabSheet"));
    QCOMPARE(Index, Pages->indexOf(Named<QWidget>(W, "ProgressTabSheet")) + 1);
    QCOMPARE(Pages->indexOf(Named<QWidget>(W, "AboutTabSheet")), Index + 1);
    QCOMPARE(Pages->tabText(Index), Tab);
    QVERIFY(!W.Nutrients());

    NutrientsPage &P = OpenNutrients(W);
    QCOMPARE(Named<QPushButton>(W, "FillGapButton")->text(), Button);
    for (const char *Name :
         {"NutrientRangeComboBox", "NutrientPeriodText", "NutrientPersonText", "NutrientDisclaimerText",
          "NutrientLegendText", "NutrientTable", "FillGapButton", "FillGapOrderComboBox", "FillGapText", "FillGapList"})
        QVERIFY2(P.findChild<QWidget *>(QString::fromLatin1(Name)), Name);
    // The grids have no label: they are named for screen readers; the legend says the cues in words.
    QVERIFY(!Named<QTableView>(W, "NutrientTable")->accessibleName().isEmpty());
    QVERIFY(!Named<QTableView>(W, "FillGapList")->accessibleName().isEmpty());
    QVERIFY(!Named<QComboBox>(W, "FillGapOrderComboBox")->accessibleName().isEmpty());
    QVERIFY(Named<QLabel>(W, "NutrientLegendText")->text().contains(u'▼'));
    QCOMPARE(Named<QTableView>(W, "NutrientTable")->model()->rowCount(), NutrientCount);

    // A language switch reaches the page that is already made, its nutrient names too.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(Language == 1 ? 1 : 0);
    QCOMPARE(Named<QPushButton>(W, "FillGapButton")->text(),
             Language == 1 ? u"Восполнить нехватку"_s : u"Fill the gap"_s);
    QCOMPARE(Cell(Named<QTableView>(W, "NutrientTable"), int(Nutrient::Iron), 0),
             Language == 1 ? u"Железо"_s : u"Iron"_s);
}

void TestNutrientsPage::shownDay_foodsWithoutDataCounted_followsTheJournal()
{
    FormFixture F(Person(1, "30", 2));
    TFodrinaForm &W = F.Start();
    NutrientsPage &P = OpenNutrients(W);
    QCOMPARE(P.Intake().Days, 0);
    QVERIFY(Named<QLabel>(W, "NutrientPeriodText")->text().startsWith(u"There is no list for "_s));

    AddPortion(W, u"milk"_s, u"200"_s);
    AddPortion(W, u"bread"_s, u"50"_s);
    AddPortion(W, u"apple"_s, u"150"_s);
    QCOMPARE(W.Meals().AllRows().size(), size_t(3));
    // Followed while the page is hidden: the journal's change is there when it is shown.
    QCOMPARE(P.Intake().Days, 1);
    QCOMPARE(P.Intake().Kcal, W.Meals().Sum().Kcal);
    // No food tells its vitamin K: unknown, never 0, and every food counted as without data.
    const NutrientFigure &K = P.Figures()[size_t(Nutrient::VitaminK)];
    QVERIFY(!K.Known);
    QCOMPARE(K.FoodsWithoutData, 3);
    QVERIFY(!K.Share);
    const QTableView *Table = Named<QTableView>(W, "NutrientTable");
    const int Row = int(Nutrient::VitaminK);
    QCOMPARE(Cell(Table, Row, 1), u"no data"_s);
    QCOMPARE(Cell(Table, Row, 2), u"90 µg"_s);
    QVERIFY2(Cell(Table, Row, 5).contains(u"no data for 3 of 3 foods"_s), qPrintable(Cell(Table, Row, 5)));
    // The row in words for screen readers and as tooltip.
    QVERIFY(Cell(Table, Row, 1, Qt::AccessibleDescriptionRole).contains(u"Adequate Intake (AI): 90 µg"_s));
    QCOMPARE(Cell(Table, int(Nutrient::Sodium), 4), u"2300 mg"_s);
    QVERIFY(Cell(Table, int(Nutrient::Sodium), 5).startsWith(u"stay below 2300 mg; "_s));
    QCOMPARE(Cell(Table, int(Nutrient::Magnesium), 4), u"(350 mg)"_s);
    QVERIFY(
        Cell(Table, int(Nutrient::Magnesium), 5).startsWith(u"the upper limit of 350 mg counts supplements only"_s));

    Named<QPushButton>(W, "ClearButton")->click();
    QCOMPARE(P.Intake().Days, 0);
}

void TestNutrientsPage::person_referenceBySexAndAge_noneUnderNine_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QByteArray>("Age");
    QTest::addColumn<int>("Gender");
    QTest::addColumn<QString>("Line");
    QTest::addColumn<QString>("Iron");
    QTest::newRow("woman of 30") << 1 << "30"_ba << 2 << u"Reference intakes for a woman aged 30."_s << u"18 mg"_s;
    QTest::newRow("man of 60") << 1 << "60"_ba << 1 << u"Reference intakes for a man aged 60."_s << u"8 mg"_s;
    QTest::newRow("Russian man of 21") << 2 << "21"_ba << 1 << u"Нормы потребления для мужчины в возрасте 21 года."_s
                                       << u"8 мг"_s;
    QTest::newRow("Russian woman of 30") << 2 << "30"_ba << 2 << u"Нормы потребления для женщины в возрасте 30 лет."_s
                                         << u"18 мг"_s;
    QTest::newRow("Lithuanian woman of 30")
        << 3 << "30"_ba << 2 << u"Rekomenduojamos normos 30 metų moteriai."_s << u"18 mg"_s;
    QTest::newRow("child of 8") << 1 << "8"_ba << 2
                                << u"The reference intakes start at 9 years of age, so only the amounts are shown."_s
                                << QString();
}

void TestNutrientsPage::person_referenceBySexAndAge_noneUnderNine()
{
    QFETCH(int, Language);
    QFETCH(QByteArray, Age);
    QFETCH(int, Gender);
    QFETCH(QString, Line);
    QFETCH(QString, Iron);
    FormFixture F(Person(Language, Age.constData(), Gender));
    TFodrinaForm &W = F.Start();
    OpenNutrients(W);
    QCOMPARE(Named<QLabel>(W, "NutrientPersonText")->text(), Line);
    QCOMPARE(Cell(Named<QTableView>(W, "NutrientTable"), int(Nutrient::Iron), 2), Iron);
    QVERIFY(!Named<QLabel>(W, "NutrientDisclaimerText")->text().isEmpty());

    // Calculate with another age: the page follows the person.
    Retype(Named<QLineEdit>(W, "AgeEdit"), u"75"_s);
    Named<QRadioButton>(W, "MaleRadioButton")->setChecked(true);
    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(Cell(Named<QTableView>(W, "NutrientTable"), int(Nutrient::Calcium), 2),
             (Language == 2 ? u"1200 мг"_s : u"1200 mg"_s));
}

void TestNutrientsPage::range_averagesTheDaysWithAList_readInTheBackground()
{
    FormFixture F(Person(1, "30", 2));
    const QDate Today = QDate::currentDate();
    const QString Diary = F.UserFolder() + u"Diary/"_s;
    QDir().mkpath(Diary);
    // Four days of the last week with a list (one of blank lines only, which is none), one 20 days ago.
    for (int Back : {1, 3, 6, 20})
        F.Write(Diary + Today.addDays(-Back).toString(Qt::ISODate) + u".ca"_s, "Bread;1 kg;200;1000;2000;\n");
    F.Write(Diary + Today.addDays(-2).toString(Qt::ISODate) + u".ca"_s, ";;;;;\n");
    F.Write(Diary + Today.addDays(-7).toString(Qt::ISODate) + u".ca"_s, "Bread;1 kg;200;1000;2000;\n");
    TFodrinaForm &W = F.Start();
    NutrientsPage &P = OpenNutrients(W);
    AddPortion(W, u"milk"_s, u"100"_s);

    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "NutrientsTabSheet"));
    Named<QComboBox>(W, "NutrientRangeComboBox")->setCurrentIndex(1);
    QCOMPARE(P.Range(), NutrientRange::SevenDays);
    QTRY_VERIFY(!P.ReadingDiary());
    // Days -6, -3, -1 and today (the list shown); -7 is outside, -2 has no list.
    QCOMPARE(P.Intake().Days, 4);
    QCOMPARE(P.Intake().Kcal, 3 * 2000 + 64);
    QVERIFY2(Named<QLabel>(W, "NutrientPeriodText")->text().startsWith(u"Average per day of 4 days with a list, "_s),
             qPrintable(Named<QLabel>(W, "NutrientPeriodText")->text()));
    QCOMPARE(P.Figures()[size_t(Nutrient::Iron)].Foods, 4);

    Named<QComboBox>(W, "NutrientRangeComboBox")->setCurrentIndex(2);
    QTRY_VERIFY(!P.ReadingDiary());
    QCOMPARE(P.Intake().Days, 6);
    Named<QComboBox>(W, "NutrientRangeComboBox")->setCurrentIndex(0);
    QCOMPARE(P.Intake().Days, 1);
}

void TestNutrientsPage::fillTheGap_byKeys_saysWhenNoProductHasData()
{
    FormFixture F(Person(1, "30", 2));
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    NutrientsPage &P = OpenNutrients(W);
    auto *Table = Named<QTableView>(W, "NutrientTable");
    Table->setFocus();
    QTest::keyClick(Table, Qt::Key_Home, Qt::ControlModifier);
    for (int Row = 0; Row < int(Nutrient::VitaminC); ++Row)
        QTest::keyClick(Table, Qt::Key_Down);
    QCOMPARE(Table->currentIndex().row(), int(Nutrient::VitaminC));
    // Tab leads on to the button, Space presses it.
    QTest::keyClick(Table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Named<QWidget>(W, "FillGapButton"));
    QTest::keyClick(Named<QPushButton>(W, "FillGapButton"), Qt::Key_Space);
    QVERIFY(P.GapProducts().empty());
    QCOMPARE(Named<QLabel>(W, "FillGapText")->text(), u"No product in this table has data for Vitamin C yet."_s);
    QCOMPARE(Named<QTableView>(W, "FillGapList")->model()->rowCount(), 0);
}

void TestNutrientsPage::gapProduct_chosenAsASearchHit_staleRowIgnored()
{
    FormFixture F(Person(1, "30", 2));
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    NutrientsPage &P = OpenNutrients(W);
    // A name that is no longer the row's (the table changed since the list was made): nothing happens.
    Q_EMIT P.ProductChosen(4, u"Milk"_s);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->currentWidget(), Named<QWidget>(W, "NutrientsTabSheet"));
    // Row 4 is the cheese: chosen, the Product tables page shown, the grams next.
    Q_EMIT P.ProductChosen(4, u"Cheese"_s);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->currentWidget(), Named<QWidget>(W, "ProductTablesTabSheet"));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 4);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Cheese"_s);
    QTRY_COMPARE(QApplication::focusWidget(), Named<QWidget>(W, "ProductGEdit"));
    QTest::keyClicks(Named<QLineEdit>(W, "ProductGEdit"), u"30"_s);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
    QCOMPARE(W.Meals().AllRows().size(), size_t(1));
}

void TestNutrientsPage::dayWithValues_cuesInSymbolWordAndBar_fillTheGapByKeysIntoThePortion()
{
    FormFixture F(Person(1, "30", 2));
    F.Write(F.Path(u"program/Resources/Fodrina_en.txt"_s), TableWithNutrients);
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    AddPortion(W, u"spinach"_s, u"200"_s);
    AddPortion(W, u"cheddar"_s, u"50"_s);
    AddPortion(W, u"bread"_s, u"100"_s);
    AddPortion(W, u"salt"_s, u"5"_s);
    QCOMPARE(W.Meals().AllRows().size(), size_t(4));
    NutrientsPage &P = OpenNutrients(W);
    const QTableView *Table = Named<QTableView>(W, "NutrientTable");
    // Iron 5.42 + 0.34 + 2.83 mg of her 18 mg; every food but the salt knows it, and the salt has none.
    const int Iron = int(Nutrient::Iron);
    QCOMPARE(P.Figures()[size_t(Iron)].FoodsWithoutData, 1);
    QCOMPARE(Cell(Table, Iron, 1), u"at least 8.59 mg"_s);
    QCOMPARE(Cell(Table, Iron, 3), u"▼ at least 48 %"_s);
    QVERIFY(Cell(Table, Iron, 0, Qt::AccessibleDescriptionRole).contains(u"below the reference intake"_s));
    QVERIFY(Cell(Table, Iron, 5).contains(u"no data for 1 of 4 foods"_s));
    // Vitamin K from the spinach alone is met however little the others hold.
    const int K = int(Nutrient::VitaminK);
    QVERIFY2(Cell(Table, K, 3).startsWith(u"✓ at least "_s), qPrintable(Cell(Table, K, 3)));
    QVERIFY(Cell(Table, K, 0, Qt::AccessibleDescriptionRole).contains(u"reference intake met"_s));
    // Sodium 158 + 310.5 + 660 + 1937.9 mg: above the 2300 mg to stay below; the salt beside it.
    const int Sodium = int(Nutrient::Sodium);
    QCOMPARE(P.Figures()[size_t(Sodium)].Cue, NutrientCue::AboveLimit);
    QVERIFY(Cell(Table, Sodium, 3).startsWith(u"▲ 204 %"_s));
    QVERIFY(Cell(Table, Sodium, 0, Qt::AccessibleDescriptionRole).contains(u"above the upper limit"_s));
    QVERIFY(Cell(Table, Sodium, 5).contains(u"= 7.67 g of salt"_s));
    QVERIFY(qFuzzyCompare(Table->model()->index(Sodium, 3).data(Qt::UserRole + 1).toDouble(), 3066.4 / 1500));

    // Fill the gap for sodium by keys: the arrows to its row, Tab to the button, Space.
    auto *View = Named<QTableView>(W, "NutrientTable");
    View->setFocus();
    QTest::keyClick(View, Qt::Key_Home, Qt::ControlModifier);
    for (int Row = 0; Row < Sodium; ++Row)
        QTest::keyClick(View, Qt::Key_Down);
    QTest::keyClick(View, Qt::Key_Tab);
    QTest::keyClick(Named<QPushButton>(W, "FillGapButton"), Qt::Key_Space);
    // Per 100 kcal: spinach 343, bread 255, cheddar 154 mg; the salt has no energy to count by.
    auto *List = Named<QTableView>(W, "FillGapList");
    QCOMPARE(List->model()->rowCount(), 3);
    QCOMPARE(Cell(List, 0, 0), u"Spinach"_s);
    QCOMPARE(Cell(List, 0, 1), u"343 mg"_s);
    QCOMPARE(Cell(List, 0, 2), u"79 mg"_s);
    QCOMPARE(Cell(List, 1, 0), u"Bread"_s);
    QCOMPARE(QApplication::focusWidget(), List);
    QCOMPARE(Named<QLabel>(W, "FillGapText")->text(), u"Richest in Sodium in this product table:"_s);
    // Per 100 g the salt leads.
    Named<QComboBox>(W, "FillGapOrderComboBox")->setCurrentIndex(1);
    QCOMPARE(Cell(List, 0, 0), u"Salt"_s);
    QCOMPARE(List->model()->rowCount(), 4);
    Named<QComboBox>(W, "FillGapOrderComboBox")->setCurrentIndex(0);

    // Down to the bread and Return: chosen in the grid, the grams next, as a search hit.
    List->setFocus();
    QTest::keyClick(List, Qt::Key_Down);
    QTest::keyClick(List, Qt::Key_Return);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->currentWidget(), Named<QWidget>(W, "ProductTablesTabSheet"));
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Bread"_s);
    QTRY_COMPARE(QApplication::focusWidget(), Named<QWidget>(W, "ProductGEdit"));
    QTest::keyClicks(Named<QLineEdit>(W, "ProductGEdit"), u"30"_s);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
    QCOMPARE(W.Meals().AllRows().size(), size_t(5));
}

QTEST_MAIN(TestNutrientsPage)
#include "test_nutrients_page.moc"
