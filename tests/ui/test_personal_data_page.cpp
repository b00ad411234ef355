// SPDX-License-Identifier: GPL-3.0-or-later
// The window at start and the Personal data page: start values, the typing rule of the three edits,
// the calculation and what it writes.

#include "form_fixture.h"
#include "ui/anchors.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

// Drives the main window through QtTest and checks its state at first start and on the Personal
// data page: defaults, designed names and rectangles, tab order, accessible names, the digit-only
// typing rule of the age, height and weight edits, and the calorie calculation with what it shows
// and writes. Each test builds its own FormFixture, takes the form from Start and reaches controls
// by object name through Named; settings are seeded by handing INI text to the fixture and read
// back byte for byte with Read of IniFile. The expected figures follow Mifflin - St Jeor, ten
// times weight plus 6.25 times height minus five times age, plus 5 for a man or minus 161 for a
// woman, times the activity factor and rounded half to even. The two losing targets are 500 and
// 1000 kcal below that figure.
class TestPersonalDataPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs these private slots in the order declared, and each slot ending in _data fills
    // the rows for the slot of the same name without it.
    void firstStart_showsDefaults();
    void controls_haveDesignedNamesAndPlaces();
    void tab_walksThePageInItsDesignedOrder();
    void resize_keepsAnchoredControlsInPlace();
    void storedSettings_openProductTablesPage();
    void unusableColumnWidth_readsAsDefault_data();
    void unusableColumnWidth_readsAsDefault();
    void keyFilter_data();
    void keyFilter();
    void returnInEdit_calculates();
    void calculation_data();
    void calculation();
    void switchingToFemale_calculatesTwiceAndKeepsGender2();
    void firstCalculation_writesOnlyChangedKeys();
    void pastedLetters_countAsZero();
    void russianResult_usesRussianWords();
    void centring_truncatesTowardZero_data();
    void centring_truncatesTowardZero();
    void editsAndLists_carryTheirLabelsAsNames();
    void close_withoutChanges_createsNoSettingsFile();
    void calculationLine_showsTheArithmeticInEveryLanguage_data();
    void calculationLine_showsTheArithmeticInEveryLanguage();
    void losingTargetBelowSafeMinimum_isWarnedWithoutChangingItsText_data();
    void losingTargetBelowSafeMinimum_isWarnedWithoutChangingItsText();
    void safeMinimumWarning_followsTheLanguageAndClearsWhenSafe();
    void failedSettingsWrite_stillUpdatesThePerDayColumn();
};

namespace {

// Fills the three edits, picks the sex and the activity, then clicks Calculate, so callers see the
// state after the button's calculation. Changing the activity index or the sex can already
// calculate before the click, so one call may set off more than one calculation.
void Enter(TFodrinaForm &W, bool Male, const QString &Weight, const QString &Height, const QString &Age, int Activity)
{
    Named<QLineEdit>(W, "WeightEdit")->setText(Weight);
    Named<QLineEdit>(W, "HeightEdit")->setText(Height);
    Named<QLineEdit>(W, "AgeEdit")->setText(Age);
    (Male ? Named<QRadioButton>(W, "MaleRadioButton") : Named<QRadioButton>(W, "FemaleRadioButton"))->setChecked(true);
    Named<QComboBox>(W, "ActivityComboBox")->setCurrentIndex(Activity);
    Named<QPushButton>(W, "CalculateBMRButton")->click();
}

// Counts as warned only when the edit has a child action named SafeMinimumWarning, that action is
// visible, and the edit's base colour differs from the default palette's; a missing action reads
// as no warning rather than a failure.
bool Warned(const QLineEdit *Edit)
{
    const auto *Mark = Edit->findChild<QAction *>(u"SafeMinimumWarning"_s);
    // Both the mark and the tint are required, so a visible mark on an untinted edit, or a tint
    // without the mark, is not a warning.
    return Mark && Mark->isVisible() && Edit->palette().color(QPalette::Base) != QPalette().color(QPalette::Base);
}

// The warning of a target edit: the mark and the colour, the tooltip, and the same words for assistive
// technology. An edit without a warning has neither.
void VerifyWarning(const QLineEdit *Edit, const QString &Text)
{
    // An empty Text stands for no warning: the tooltip and the accessible description must both be
    // empty and Warned must be false.
    QCOMPARE(Edit->toolTip(), Text);
    QCOMPARE(Edit->accessibleDescription(), Text);
    QCOMPARE(Warned(Edit), !Text.isEmpty());
}

} // namespace

// Start without any settings file, then check each default the window shows, the designed column
// widths of both product grids, and that starting alone writes no settings.
void TestPersonalDataPage::firstStart_showsDefaults()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // With no stored settings the window opens on the Personal data page; a stored
    // first_run_of_program=0 opens Product tables instead.
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->currentWidget(), Named<QWidget>(W, "PersonalDataTabSheet"));
    QCOMPARE(W.windowTitle(), QStringLiteral("Fodrina"));
    QCOMPARE(Named<QLineEdit>(W, "AgeEdit")->text(), QStringLiteral("40"));
    QCOMPARE(Named<QLineEdit>(W, "HeightEdit")->text(), QStringLiteral("170"));
    QCOMPARE(Named<QLineEdit>(W, "WeightEdit")->text(), QStringLiteral("70"));
    QVERIFY(Named<QRadioButton>(W, "MaleRadioButton")->isChecked());
    // Six activity levels, with index 1 chosen; the calculations below multiply that choice by
    // 1.2.
    QCOMPARE(Named<QComboBox>(W, "ActivityComboBox")->count(), 6);
    QCOMPARE(Named<QComboBox>(W, "ActivityComboBox")->currentIndex(), 1);
    QCOMPARE(Named<QComboBox>(W, "LanguageComboBox")->currentText(), QStringLiteral("English"));
    QCOMPARE(Named<QLabel>(W, "YouNeedCaloriesPerDayText")->text(), QStringLiteral("Please enter your personal data:"));
    // Before any calculation the three targets show a 2000 kcal base and 75 and 50 percent of it;
    // the keep-weight text puts a space before the percent sign and the losing texts do not.
    QCOMPARE(Named<QLineEdit>(W, "MaintainYourWeightEdit")->text(), QStringLiteral("2000 kcalc (100 %)"));
    QCOMPARE(Named<QLineEdit>(W, "Lose05kgPerWeekEdit")->text(), QStringLiteral("1500 kcalc (75%)"));
    QCOMPARE(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->text(), QStringLiteral("1000 kcalc (50%)"));
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), QStringLiteral("0"));
    QCOMPARE(Named<QLabel>(W, "TotalCaloriesPercentLabel")->text(), QStringLiteral("0 %"));
    QCOMPARE(Named<QProgressBar>(W, "TotalCaloriesProgressBar")->value(), 0);
    // With nothing eaten the total is 0 and the colour box is plain green.
    QCOMPARE(Named<ColorBox>(W, "TotalCaloriesColorBox")->Fill(), QColor(0, 128, 0));
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(), QStringLiteral("Please select and add products"));
    QCOMPARE(Named<QLineEdit>(W, "ProductKgEdit")->text(), QStringLiteral("0"));
    QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), QStringLiteral("0"));
    QCOMPARE(Named<QLineEdit>(W, "QuantityEdit")->text(), QStringLiteral("1"));
    QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->isHidden());
    QCOMPARE(Named<QFrame>(W, "AddNewProductPanel")->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(Named<QLineEdit>(W, "AddNewProductGramsEdit")->text(), QStringLiteral("100"));
    QVERIFY(Named<QLineEdit>(W, "DebugText")->isHidden());
    QVERIFY(!Named<QCheckBox>(W, "KgKcalSwitch")->isChecked());
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColCount(),
             9); // the six designed columns, the measure, the other names, what fits today
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(0), 250);
    // A width of 0 keeps the column in the grid but hides it.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(1), 0);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(5), 200);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 1);
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->ColCount(), MealColumnCount);
    // The loop reads MealColumnCount widths from this array, so it must hold at least that many;
    // the zeros hide the nutrient columns.
    const int MealWidths[] = {250, 100, 100, 0, 100, 0, 0, 0}; // the nutrients belong to the full view
    for (int Col = 0; Col < MealColumnCount; ++Col)
        QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->ColWidths(Col), MealWidths[Col]);
    // The first-run flag stays 1 until a calculation sets it to 0, as returnInEdit_calculates
    // checks.
    QCOMPARE(W.FirstRunOfProgram(), 1);
    // The person's target equals the 2000 kcal shown in the keep-weight text.
    QCOMPARE(W.Person().DailyTarget(), 2000.0);
    // The shipped tables were copied, the English one loaded and its first product chosen.
    QVERIFY(QFile::exists(F.UserFolder() + QStringLiteral("Fodrina_ru.txt")));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 8);
    QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), QStringLiteral("Apple"));
    // Copying the tables and loading the English one still leaves no settings file behind.
    QVERIFY(!QFile::exists(F.IniFile()));
}

// Checks the window's object name and size, the order of its five pages, the designed rectangles
// of its controls and the first entries of its menus.
void TestPersonalDataPage::controls_haveDesignedNamesAndPlaces()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QCOMPARE(W.objectName(), QStringLiteral("FodrinaForm"));
    QCOMPARE(W.size(), QSize(679, 741));
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->count(), 5); // with Progress and Nutrients
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->widget(0), Named<QWidget>(W, "PersonalDataTabSheet"));
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->widget(1), Named<QWidget>(W, "ProductTablesTabSheet"));
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->widget(2), Named<QWidget>(W, "ProgressTabSheet"));
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->widget(3), Named<QWidget>(W, "NutrientsTabSheet"));
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->widget(4), Named<QWidget>(W, "AboutTabSheet"));
    // Each entry names a control and its designed rectangle as left, top, width, height.
    const struct
    {
        const char *Name;
        QRect Geometry;
    } Designed[] = {
        {"FodrinaPageControl", {0, 0, 679, 592}},
        {"AgeEdit", {8, 88, 70, 23}},
        {"HeightEdit", {120, 88, 70, 23}},
        {"WeightEdit", {224, 88, 70, 23}},
        {"CalculateBMRButton", {512, 80, 89, 33}},
        {"ActivityComboBox", {8, 168, 497, 23}},
        {"LanguageComboBox", {8, 240, 249, 23}},
        {"DebugText", {11, 456, 617, 23}},
        {"TotalCaloriesEdit", {16, 623, 89, 23}},
        {"TotalCaloriesColorBox", {8, 613, 105, 41}},
        {"OutputText", {152, 613, 512, 23}},
        {"TotalCaloriesProgressBar", {8, 655, 657, 25}},
        {"Lose1kgPerWeekEdit", {160, 687, 128, 23}},
        {"Lose05kgPerWeekEdit", {344, 687, 128, 23}},
        {"MaintainYourWeightEdit", {520, 687, 128, 23}},
        {"AddNewProductPanel", {8, 184, 609, 183}},
    };
    for (const auto &Control : Designed) {
        auto *Widget = W.findChild<QWidget *>(QString::fromLatin1(Control.Name));
        // QVERIFY2 prints the name of a control that cannot be found, so the failure says which
        // one is missing.
        QVERIFY2(Widget, Control.Name);
        // A page's controls stand on their tab sheet, the others in the window's client area.
        const bool OnPage = Named<QTabWidget>(W, "FodrinaPageControl")->isAncestorOf(Widget);
        // A control inside the page control is compared by geometry in its parent's coordinates;
        // the rest are compared through InClientArea.
        QCOMPARE(OnPage ? Widget->geometry() : InClientArea(W, Widget), Control.Geometry);
    }
    // Each of the three product actions, found by name anywhere under the window, must belong to
    // the product grid's popup menu.
    for (const char *Name : {"MenuItemEditProduct", "MenuItemDeleteSelectedProduct", "MenuItemAddNewProduct"})
        QVERIFY(Named<QMenu>(W, "PopupMenuProductStringGrid")
                    ->actions()
                    .contains(W.findChild<QAction *>(QString::fromLatin1(Name))));
    // Edit comes first in the product grid's menu, and loading a saved list comes first in the
    // selected products menu.
    QCOMPARE(Named<QMenu>(W, "PopupMenuProductStringGrid")->actions().first()->objectName(),
             QStringLiteral("MenuItemEditProduct"));
    QCOMPARE(Named<QMenu>(W, "PopupMenuSelectedProductstListStringGrid")->actions().first()->objectName(),
             QStringLiteral("MenuItemLoadSelectedProductsList"));
    QCOMPARE(Named<QMenuBar>(W, "MainMenu")->actions().first()->text(), QString(QChar(0xF8FF)));
}

// The page is reached by keys alone: Tab walks its controls in the designed order (the checked
// one of the two sex buttons stands for both).
void TestPersonalDataPage::tab_walksThePageInItsDesignedOrder()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // Focus and Tab keys only work in a shown, active window, so the test stops here when the
    // window cannot be activated.
    QVERIFY(ShowActive(W));
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "PersonalDataTabSheet"));
    // The walk starts at AgeEdit, the first control in the designed order.
    Named<QLineEdit>(W, "AgeEdit")->setFocus(Qt::TabFocusReason);
    QStringList Walked{QApplication::focusWidget()->objectName()};
    // Five Tabs give six names: the starting edit and one name per step.
    for (int Step = 0; Step < 5; ++Step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(Walked, (QStringList{u"AgeEdit"_s, u"HeightEdit"_s, u"WeightEdit"_s, u"ActivityComboBox"_s,
                                  u"MaleRadioButton"_s, u"CalculateBMRButton"_s}));
    // One more Tab leaves the calculation controls and reaches the language list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"LanguageComboBox"_s);
}

// Grows the window by 100 by 50 pixels and checks which controls follow the bottom edge and which
// also stretch with the right edge.
void TestPersonalDataPage::resize_keepsAnchoredControlsInPlace()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    W.show();
    // Rectangles are taken only once the window is exposed, so they are those of the laid-out
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&W));
    const QRect Output = InClientArea(W, Named<QLineEdit>(W, "OutputText"));
    const QRect Edit = InClientArea(W, Named<QLineEdit>(W, "TotalCaloriesEdit"));
    const QRect Pages = Named<QTabWidget>(W, "FodrinaPageControl")->geometry();
    W.resize(W.width() + 100, W.height() + 50);
    // QTRY_COMPARE waits until the page control has grown by the same amount, since the resize may
    // only reach it through the event loop; after that the other controls can be compared at once.
    QTRY_COMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->geometry().size(), Pages.size() + QSize(100, 50));
    // The total edit moves down by 50 and keeps its size and left edge.
    QCOMPARE(InClientArea(W, Named<QLineEdit>(W, "TotalCaloriesEdit")), Edit.translated(0, 50)); // follows the bottom
    QCOMPARE(InClientArea(W, Named<QLineEdit>(W, "OutputText")).top(), Output.top() + 50); // follows the bottom ...
    QCOMPARE(InClientArea(W, Named<QLineEdit>(W, "OutputText")).width(), Output.width() + 100); // ... and stretches
}

// Starts from a stored file and checks that each key reaches its control and that the page to open
// follows the first-run flag.
void TestPersonalDataPage::storedSettings_openProductTablesPage()
{
    FormFixture F("[Calories]\nfirst_run_of_program=0\nlanguage=2\ngender=2\nage_in_years=33.5\n"
                  "product_name_list_column_width=300\nactivity_type=4\n");
    TFodrinaForm &W = F.Start();
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->currentWidget(), Named<QWidget>(W, "ProductTablesTabSheet"));
    // language=2 selects the Russian entry and Russian texts.
    QCOMPARE(Named<QComboBox>(W, "LanguageComboBox")->currentText(), QStringLiteral("Русский"));
    QCOMPARE(W.Language(), 2);
    // gender=2 stands for a woman, as the calculation also writes it.
    QVERIFY(Named<QRadioButton>(W, "FemaleRadioButton")->isChecked());
    // A decimal age is taken from the file as written; the digit-only rule governs typing only.
    QCOMPARE(Named<QLineEdit>(W, "AgeEdit")->text(), QStringLiteral("33.5"));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(0), 300);
    QCOMPARE(Named<QComboBox>(W, "ActivityComboBox")->currentIndex(), 4);
    // Setting the controls from the file ran no calculation: the file is as it was.
    QCOMPARE(Named<QLabel>(W, "YouNeedCaloriesPerDayText")->text(),
             QStringLiteral("Пожалуйста, введите ваши личные данные:"));
    // Byte for byte the same file: loading the controls set off no calculation and no rewrite or
    // reordering of keys.
    QCOMPARE(F.Read(F.IniFile()), QByteArray("[Calories]\nfirst_run_of_program=0\nlanguage=2\ngender=2\n"
                                             "age_in_years=33.5\nproduct_name_list_column_width=300\n"
                                             "activity_type=4\n"));
}

// Widths that would hide the name column or overflow the screen read as the 250 default; a narrow
// width of 80 is kept. The exact limits are not tested.
void TestPersonalDataPage::unusableColumnWidth_readsAsDefault_data()
{
    QTest::addColumn<QByteArray>("Width");
    QTest::addColumn<int>("Shown");
    QTest::newRow("zero would hide the names") << QByteArray("0") << 250;
    QTest::newRow("negative") << QByteArray("-40") << 250;
    QTest::newRow("wider than any screen") << QByteArray("99999") << 250;
    QTest::newRow("narrow but usable") << QByteArray("80") << 80;
}

void TestPersonalDataPage::unusableColumnWidth_readsAsDefault()
{
    QFETCH(QByteArray, Width);
    QFETCH(int, Shown);
    // Only the width key is stored, so every other setting starts at its default.
    FormFixture F("[Calories]\nproduct_name_list_column_width=" + Width + "\n");
    TFodrinaForm &W = F.Start();
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(0), Shown);
}

// Each row gives the text before, the key with its modifiers, and the text after: digits, keypad
// ones included, are taken up to five, other characters are refused and editing keys pass.
void TestPersonalDataPage::keyFilter_data()
{
    QTest::addColumn<QString>("Before");
    QTest::addColumn<int>("Key");
    QTest::addColumn<int>("Modifiers");
    QTest::addColumn<QString>("After");
    // Keys and modifiers travel as int through the QTest columns and are cast back in keyFilter.
    const int None = Qt::NoModifier;
    QTest::newRow("digit") << "4" << int(Qt::Key_5) << None << "45";
    QTest::newRow("keypad digit") << "4" << int(Qt::Key_7) << int(Qt::KeypadModifier) << "47";
    QTest::newRow("fifth digit") << "1234" << int(Qt::Key_5) << None << "12345";
    // A sixth digit is refused, so five characters is the limit of each edit.
    QTest::newRow("sixth digit refused") << "12345" << int(Qt::Key_6) << None << "12345";
    QTest::newRow("point refused") << "4" << int(Qt::Key_Period) << None << "4";
    QTest::newRow("comma refused") << "4" << int(Qt::Key_Comma) << None << "4";
    QTest::newRow("minus refused") << "4" << int(Qt::Key_Minus) << None << "4";
    QTest::newRow("letter refused") << "4" << int(Qt::Key_A) << None << "4";
    QTest::newRow("blank refused") << "4" << int(Qt::Key_Space) << None << "4";
    // Backspace passes on a full edit, so a full value can still be shortened.
    QTest::newRow("backspace when full") << "12345" << int(Qt::Key_Backspace) << None << "1234";
    // Home only moves the cursor, so a full edit keeps its text.
    QTest::newRow("home then delete when full") << "12345" << int(Qt::Key_Home) << None << "12345";
}

void TestPersonalDataPage::keyFilter()
{
    QFETCH(QString, Before);
    QFETCH(int, Key);
    QFETCH(int, Modifiers);
    QFETCH(QString, After);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // The same rule must hold in each of the three edits; each is reset to Before first so the
    // edits do not affect one another.
    for (QLineEdit *Edit :
         {Named<QLineEdit>(W, "AgeEdit"), Named<QLineEdit>(W, "HeightEdit"), Named<QLineEdit>(W, "WeightEdit")}) {
        Edit->setText(Before);
        QTest::keyClick(Edit, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QCOMPARE(Edit->text(), After);
    }
}

// Return in a personal data edit calculates as the button does, and that first calculation clears
// the first-run flag.
void TestPersonalDataPage::returnInEdit_calculates()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QLineEdit>(W, "WeightEdit")->setText(QStringLiteral("60"));
    QTest::keyClick(Named<QLineEdit>(W, "WeightEdit"), Qt::Key_Return);
    // male, 60 kg, 170 cm, 40 years: (1062.5 + 600 - 200 + 5) * 1.2 = 1761
    QCOMPARE(W.Person().DailyTarget(), 1761.0);
    QCOMPARE(W.FirstRunOfProgram(), 0);
}

// Each row gives the sex, the three edits, the activity index and the three expected target texts.
void TestPersonalDataPage::calculation_data()
{
    QTest::addColumn<bool>("Male");
    QTest::addColumn<QString>("Weight");
    QTest::addColumn<QString>("Height");
    QTest::addColumn<QString>("Age");
    QTest::addColumn<int>("Activity");
    QTest::addColumn<QStringList>("Targets");
    // 700 + 1062.5 - 200 + 5 = 1567.5, times 1.2 = 1881; 1381 is 73 percent of 1881 and 881 is 47
    // percent.
    QTest::newRow("male sedentary") << true << "70"
                                    << "170"
                                    << "40" << 1
                                    << QStringList{u"1881 kcalc (100 %)"_s, u"1381 kcalc (73%)"_s,
                                                   u"881 kcalc (47%)"_s};
    // Activity 0 adds no factor: 1567.5 rounds to its even neighbour 1568; 1068 is 68 percent and
    // 568 is 36.
    QTest::newRow("male basal") << true << "70"
                                << "170"
                                << "40" << 0
                                << QStringList{u"1568 kcalc (100 %)"_s, u"1068 kcalc (68%)"_s, u"568 kcalc (36%)"_s};
    // 600 + 1031.25 - 150 - 161 = 1320.25, times 1.55 = 2046.4, shown as 2046; 1546 is 75.6
    // percent, shown as 76, and 1046 is 51.
    QTest::newRow("female moderate") << false << "60"
                                     << "165"
                                     << "30" << 3
                                     << QStringList{u"2046 kcalc (100 %)"_s, u"1546 kcalc (76%)"_s,
                                                    u"1046 kcalc (51%)"_s};
    // 700 + 1087.5 - 200 + 5 = 1592.5 rounds to 1592 and not 1593; 1092 is 68.6 percent, shown as
    // 69.
    QTest::newRow("half rounds to even") << true << "70"
                                         << "174"
                                         << "40" << 0
                                         << QStringList{u"1592 kcalc (100 %)"_s, u"1092 kcalc (69%)"_s,
                                                        u"592 kcalc (37%)"_s};
    // A woman with all zeros gets -161, and the percentages are taken of that negative base: -661
    // / -161 is 410.6, shown as 411, and -1161 / -161 is 721.1, shown as 721.
    QTest::newRow("negative shown as it comes")
        << false << "0"
        << "0"
        << "0" << 0 << QStringList{u"-161 kcalc (100 %)"_s, u"-661 kcalc (411%)"_s, u"-1161 kcalc (721%)"_s};
    // A man aged 1 with zero weight and height gets -5 + 5 = 0; with a zero base the losing
    // percentages show 0 rather than a division by zero.
    QTest::newRow("zero target") << true << "0"
                                 << "0"
                                 << "1" << 0
                                 << QStringList{u"0 kcalc (100 %)"_s, u"-500 kcalc (0%)"_s, u"-1000 kcalc (0%)"_s};
}

void TestPersonalDataPage::calculation()
{
    QFETCH(bool, Male);
    QFETCH(QString, Weight);
    QFETCH(QString, Height);
    QFETCH(QString, Age);
    QFETCH(int, Activity);
    QFETCH(QStringList, Targets);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QLineEdit>(W, "WeightEdit")->setText(Weight);
    Named<QLineEdit>(W, "HeightEdit")->setText(Height);
    Named<QLineEdit>(W, "AgeEdit")->setText(Age);
    (Male ? Named<QRadioButton>(W, "MaleRadioButton") : Named<QRadioButton>(W, "FemaleRadioButton"))->setChecked(true);
    Named<QComboBox>(W, "ActivityComboBox")->setCurrentIndex(Activity); // a change of activity calculates by itself
    // The click calculates again, so the texts reflect the entries even where the activity index
    // did not change.
    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(Named<QLineEdit>(W, "MaintainYourWeightEdit")->text(), Targets[0]);
    QCOMPARE(Named<QLineEdit>(W, "Lose05kgPerWeekEdit")->text(), Targets[1]);
    QCOMPARE(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->text(), Targets[2]);
    // The first word of the keep-weight text is the figure itself, for example 1881.
    const QString Target = Targets[0].section(u' ', 0, 0);
    QCOMPARE(Named<QLabel>(W, "YouNeedCaloriesPerDayText")->text(),
             QStringLiteral("You need ") + Target +
                 QStringLiteral(
                     " kilocalories per day to maintain your weight\n(calculated by Mifflin - St Jeor equation)"));
    // The per-day column follows the new target; a zero target makes everything unlimited.
    const QString PerDay = Named<StringGrid>(W, "ProductStringGrid")->Cells(5, 1);
    QVERIFY(!PerDay.isEmpty());
    // Only a zero target has a fixed expected cell; for other targets the cell merely has to be
    // filled.
    if (Target == QStringLiteral("0"))
        QCOMPARE(PerDay, QStringLiteral("unlimited"));
    // Zero and negative targets must not leave a nan or inf in any of the target texts or the
    // forecast line.
    for (QLineEdit *Edit : {Named<QLineEdit>(W, "MaintainYourWeightEdit"), Named<QLineEdit>(W, "Lose05kgPerWeekEdit"),
                            Named<QLineEdit>(W, "Lose1kgPerWeekEdit"), Named<QLineEdit>(W, "OutputText")})
        QVERIFY(!Edit->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                !Edit->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}

// One click on Female toggles each radio button once, recalculates for a woman and stores the sex
// in the settings.
void TestPersonalDataPage::switchingToFemale_calculatesTwiceAndKeepsGender2()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QSignalSpy Unchecked(Named<QRadioButton>(W, "MaleRadioButton"), &QRadioButton::toggled);
    QSignalSpy Checked(Named<QRadioButton>(W, "FemaleRadioButton"), &QRadioButton::toggled);
    QTest::mouseClick(Named<QRadioButton>(W, "FemaleRadioButton"), Qt::LeftButton);
    QCOMPARE(Unchecked.count(), 1);
    QCOMPARE(Checked.count(), 1);
    QCOMPARE(W.Person().Figures().Gender, Sex::Female);
    // 700 + 1062.5 - 200 - 161 = 1401.5 for a woman of the default entries.
    QCOMPARE(W.Person().DailyTarget(), 1682.0); // 1401.5 * 1.2 = 1681.8
    // The calculation writes the settings, so the file already holds gender=2 right after the
    // click.
    QVERIFY(F.Read(F.IniFile()).contains("gender=2\n"));
}

// The first calculation of a fresh start writes only the first-run flag and the new target;
// unchanged entries such as age stay out of the file.
void TestPersonalDataPage::firstCalculation_writesOnlyChangedKeys()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(F.Read(F.IniFile()),
             QByteArray("[Calories]\nfirst_run_of_program=0\ncalories_per_day_to_maintain_your_weight=1881\n"));
    // The next start opens on the Product tables page.
    F.Form.reset();
    TFodrinaForm &Again = F.Start();
    QCOMPARE(Named<QTabWidget>(Again, "FodrinaPageControl")->currentWidget(),
             Named<QWidget>(Again, "ProductTablesTabSheet"));
    // The stored target is shown at the next start without a new calculation.
    QCOMPARE(Named<QLineEdit>(Again, "MaintainYourWeightEdit")->text(), QStringLiteral("1881 kcalc (100 %)"));
}

// Letters set into the age edit read as 0: 700 + 1062.5 - 0 + 5 = 1767.5; moving the activity from
// 1 to 0 calculates without a click.
void TestPersonalDataPage::pastedLetters_countAsZero()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    Named<QLineEdit>(W, "AgeEdit")->setText(QStringLiteral("abc"));
    Named<QComboBox>(W, "ActivityComboBox")->setCurrentIndex(0);
    QCOMPARE(W.Person().DailyTarget(), 1768.0); // 1767.5 to even
    // The edit keeps the letters; only the value that is used and stored is 0.
    QCOMPARE(Named<QLineEdit>(W, "AgeEdit")->text(), QStringLiteral("abc"));
    QVERIFY(F.Read(F.IniFile()).contains("age_in_years=0\n"));
}

// The default entries give the same 1881 as in English, shown with the Russian result words and
// unit.
void TestPersonalDataPage::russianResult_usesRussianWords()
{
    FormFixture F("[Calories]\nlanguage=2\n");
    TFodrinaForm &W = F.Start();
    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(Named<QLabel>(W, "YouNeedCaloriesPerDayText")->text(),
             QStringLiteral("Тебе нужно 1881 килокалорий в день для подержания нынешнего веса\n"
                            "(посчитано по формуле Mifflin - St Jeor)"));
    QCOMPARE(Named<QLineEdit>(W, "MaintainYourWeightEdit")->text(), QStringLiteral("1881 ккал (100 %)"));
    QCOMPARE(Named<QLineEdit>(W, "Lose05kgPerWeekEdit")->text(), QStringLiteral("1381 ккал (73%)"));
    QCOMPARE(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->text(), QStringLiteral("881 ккал (47%)"));
}

// The left edge is (Screen - Window) / 2 truncated toward zero: -79 / 2 = -39.5 gives -39 and not
// -40, and 601 / 2 = 300.5 gives 300.
void TestPersonalDataPage::centring_truncatesTowardZero_data()
{
    QTest::addColumn<int>("Screen");
    QTest::addColumn<int>("Window");
    QTest::addColumn<int>("Left");
    QTest::newRow("window wider than screen") << 600 << 679 << -39;
    QTest::newRow("odd difference") << 1280 << 679 << 300;
    QTest::newRow("equal") << 679 << 679 << 0;
}

void TestPersonalDataPage::centring_truncatesTowardZero()
{
    QFETCH(int, Screen);
    QFETCH(int, Window);
    QFETCH(int, Left);
    // CentredLeft is checked on its own, without building a form.
    QCOMPARE(CentredLeft(Screen, Window), Left);
}

// The accessible name of each edit, the button, both grids and the forecast line equals the text
// of its label, and the names follow the language.
void TestPersonalDataPage::editsAndLists_carryTheirLabelsAsNames()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    const struct
    {
        QWidget *Control;
        QString Name;
    } Expected[] = {
        {Named<QLineEdit>(W, "AgeEdit"), QStringLiteral("Age (years)")},
        {Named<QLineEdit>(W, "HeightEdit"), QStringLiteral("Height (cm)")},
        {Named<QLineEdit>(W, "WeightEdit"), QStringLiteral("Weight (kg)")},
        {Named<QLineEdit>(W, "SearchEdit"), QStringLiteral("Quick search")},
        {Named<QPushButton>(W, "CalculateBMRButton"), QStringLiteral("Calculate")},
        {Named<QLineEdit>(W, "ProductGEdit"), QStringLiteral("grams")},
        {Named<StringGrid>(W, "ProductStringGrid"), QStringLiteral("Product table")},
        {Named<StringGrid>(W, "SelectedProductstListStringGrid"), QStringLiteral("Selected products")},
        {Named<QLineEdit>(W, "OutputText"), QStringLiteral("Weekly forecast")},
    };
    for (const auto &E : Expected) {
        QAccessibleInterface *Access = QAccessible::queryAccessibleInterface(E.Control);
        // A control without an accessible interface fails the test here instead of crashing on the
        // call below.
        QVERIFY(Access);
        QCOMPARE(Access->text(QAccessible::Name), E.Name);
    }
    // A drop-down list names its current item (as Qt does on Linux) and is labelled by its label.
    for (const auto &[List, Label] :
         {std::pair{Named<QComboBox>(W, "ActivityComboBox"), Named<QLabel>(W, "ActivityLabel")},
          std::pair{Named<QComboBox>(W, "LanguageComboBox"), Named<QLabel>(W, "LanguageLabel")}}) {
        // Each Label relation pairs the labelling interface with its relation type, so first.first
        // is the label, compared through its object.
        const auto Labels = QAccessible::queryAccessibleInterface(List)->relations(QAccessible::Label);
        QVERIFY(!Labels.isEmpty());
        QCOMPARE(Labels.first().first->object(), Label);
    }
    // The names follow a switch of language.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(2);
    QCOMPARE(QAccessible::queryAccessibleInterface(Named<QLineEdit>(W, "AgeEdit"))->text(QAccessible::Name),
             QStringLiteral("Amžius (metais)"));
}

// Closing an untouched window writes no settings and leaves the English table unchanged.
void TestPersonalDataPage::close_withoutChanges_createsNoSettingsFile()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // The table is read before the window is shown, so any write on close would show as a
    // difference.
    const QByteArray Table = F.Read(F.UserFolder() + QStringLiteral("Fodrina_en.txt"));
    W.show();
    QVERIFY(W.close());
    QVERIFY(!QFile::exists(F.IniFile()));
    QCOMPARE(F.Read(F.UserFolder() + QStringLiteral("Fodrina_en.txt")), Table);
}

// Each row gives the language number as stored and the expected line after a sedentary and after a
// moderate calculation; the Russian and Lithuanian lines use a decimal comma.
void TestPersonalDataPage::calculationLine_showsTheArithmeticInEveryLanguage_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Sedentary");
    QTest::addColumn<QString>("Moderate");
    // The product uses the unrounded rate: 1567.5 × 1.2 = 1881 and 1567.5 × 1.55 = 2429.6, shown
    // as 2430, while the rate itself is shown rounded as 1568.
    QTest::newRow("English") << 1 << u"Basal metabolic rate 1568 kcal × 1.2 (sedentary) = 1881 kcal"_s
                             << u"Basal metabolic rate 1568 kcal × 1.55 (moderately active) = 2430 kcal"_s;
    QTest::newRow("Russian") << 2 << u"Базовая скорость метаболизма 1568 ккал × 1,2 (сидячий образ жизни) = 1881 ккал"_s
                             << u"Базовая скорость метаболизма 1568 ккал × 1,55 (среднеактивный) = 2430 ккал"_s;
    QTest::newRow("Lithuanian")
        << 3 << u"Bazinės metabolinės sąnaudos 1568 kcal × 1,2 (sėslus) = 1881 kcal"_s
        << u"Bazinės metabolinės sąnaudos 1568 kcal × 1,55 (vidutiniškai aktyvus) = 2430 kcal"_s;
}

void TestPersonalDataPage::calculationLine_showsTheArithmeticInEveryLanguage()
{
    QFETCH(int, Language);
    QFETCH(QString, Sedentary);
    QFETCH(QString, Moderate);
    // Only the language is stored, so the default entries give a 1567.5 kcal rate.
    FormFixture F("[Calories]\nlanguage=" + QByteArray::number(Language) + "\n");
    TFodrinaForm &W = F.Start();
    // Nothing to show before a calculation, whatever the stored target.
    QVERIFY(Named<QLabel>(W, "CalculationText")->text().isEmpty());
    // The text before the click, kept to show that the calculation replaces it.
    const QString Result = Named<QLabel>(W, "YouNeedCaloriesPerDayText")->text();

    Named<QPushButton>(W, "CalculateBMRButton")->click(); // 1567.5 kcal, sedentary
    QCOMPARE(Named<QLabel>(W, "CalculationText")->text(), Sedentary);
    // The result message is the same as without the line, and the line stands below it.
    QVERIFY(Named<QLabel>(W, "YouNeedCaloriesPerDayText")->text().startsWith(W.Texts()->ResultPrefix + u"1881"_s));
    // The line must sit between the result message and the age label: its top at or below the
    // message's bottom, its bottom above the age label's top.
    QVERIFY(Named<QLabel>(W, "CalculationText")->geometry().top() >=
            Named<QLabel>(W, "YouNeedCaloriesPerDayText")->geometry().bottom());
    QVERIFY(Named<QLabel>(W, "CalculationText")->geometry().bottom() < Named<QLabel>(W, "AgeLabel")->geometry().top());
    QVERIFY(Named<QLabel>(W, "YouNeedCaloriesPerDayText")->text() != Result);

    // Moving to index 3 calculates by itself and the line shows the moderate factor.
    Named<QComboBox>(W, "ActivityComboBox")->setCurrentIndex(3); // every calculation writes it anew
    QCOMPARE(Named<QLabel>(W, "CalculationText")->text(), Moderate);

    // A language switch shows the last calculation in the new words; the prompt is back above it.
    const int Other = Language % 3 + 1;
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(Other - 1);
    // The switch puts the new language's prompt back in the result message while the calculation
    // line stays.
    QCOMPARE(Named<QLabel>(W, "YouNeedCaloriesPerDayText")->text(), TextsFor(Other)->Prompt);
    // Activity name 3 is the moderate level, the one last calculated.
    QVERIFY(Named<QLabel>(W, "CalculationText")->text().contains(TextsFor(Other)->Cues.Calculation.ActivityNames[3]));
    // section after %4 takes what the pattern puts after the result, so the line must end with
    // 2430 followed by the new language's closing words.
    QVERIFY(Named<QLabel>(W, "CalculationText")
                ->text()
                .endsWith(u"= 2430"_s + TextsFor(Other)->Cues.Calculation.Pattern.section(u"%4"_s, 1)));
}

// Each row gives the language, the person, the activity and the expected warning of each losing
// target. The limit is 1200 kcal for a woman and 1500 for a man, or a man's basal rate when that
// is higher.
void TestPersonalDataPage::losingTargetBelowSafeMinimum_isWarnedWithoutChangingItsText_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<bool>("Male");
    QTest::addColumn<QString>("Weight");
    QTest::addColumn<QString>("Height");
    QTest::addColumn<QString>("Age");
    QTest::addColumn<int>("Activity");
    QTest::addColumn<QString>("Lose05Warning");
    QTest::addColumn<QString>("Lose1Warning");
    // An empty string means the target is not warned, as VerifyWarning reads it.
    const QString None;
    // A woman of 50 kg, 160 cm, 40 years: rate 1139, target 1765, so 1265 and 765 a day.
    QTest::newRow("en woman below 1200")
        << 1 << false << "50"
        << "160"
        << "40" << 3 << None << u"Below the safe minimum of 1200 kcal a day. Ask a doctor before eating this little."_s;
    QTest::newRow("ru woman below 1200")
        << 2 << false << "50"
        << "160"
        << "40" << 3 << None
        << u"Ниже безопасного минимума в 1200 ккал в день. Посоветуйтесь с врачом, прежде чем есть так мало."_s;
    QTest::newRow("lt woman below 1200")
        << 3 << false << "50"
        << "160"
        << "40" << 3 << None
        << u"Mažiau už saugų minimumą (1200 kcal per dieną). Prieš valgydami taip mažai, pasitarkite su gydytoju."_s;
    // A man of 60 kg, 165 cm, 60 years: rate 1336, target 2071, so 1571 and 1071 a day.
    QTest::newRow("en man below 1500")
        << 1 << true << "60"
        << "165"
        << "60" << 3 << None << u"Below the safe minimum of 1500 kcal a day. Ask a doctor before eating this little."_s;
    // A man of 70 kg, 170 cm, 40 years, sedentary: his rate of 1568 is above 1500 and is the limit.
    QTest::newRow("en man below his rate")
        << 1 << true << "70"
        << "170"
        << "40" << 1 << u"Below your basal metabolic rate of 1568 kcal a day. Ask a doctor before eating this little."_s
        << u"Below your basal metabolic rate of 1568 kcal a day. Ask a doctor before eating this little."_s;
    QTest::newRow("ru man below his rate")
        << 2 << true << "70"
        << "170"
        << "40" << 1
        << u"Ниже вашей базовой скорости метаболизма — 1568 ккал в день. Посоветуйтесь с врачом, прежде чем есть так мало."_s
        << u"Ниже вашей базовой скорости метаболизма — 1568 ккал в день. Посоветуйтесь с врачом, прежде чем есть так мало."_s;
    QTest::newRow("lt man below his rate")
        << 3 << true << "70"
        << "170"
        << "40" << 1
        << u"Mažiau už jūsų bazines metabolines sąnaudas (1568 kcal per dieną). Prieš valgydami taip mažai, "
           u"pasitarkite su gydytoju."_s
        << u"Mažiau už jūsų bazines metabolines sąnaudas (1568 kcal per dieną). Prieš valgydami taip mažai, "
           u"pasitarkite su gydytoju."_s;
    // An active young man: rate 1805, target 3430, both losing targets are safe.
    QTest::newRow("en both safe") << 1 << true << "80"
                                  << "180"
                                  << "25" << 5 << None << None;
}

void TestPersonalDataPage::losingTargetBelowSafeMinimum_isWarnedWithoutChangingItsText()
{
    QFETCH(int, Language);
    QFETCH(bool, Male);
    QFETCH(QString, Weight);
    QFETCH(QString, Height);
    QFETCH(QString, Age);
    QFETCH(int, Activity);
    QFETCH(QString, Lose05Warning);
    QFETCH(QString, Lose1Warning);
    FormFixture F("[Calories]\nlanguage=" + QByteArray::number(Language) + "\n");
    TFodrinaForm &W = F.Start();
    Enter(W, Male, Weight, Height, Age, Activity);
    // The texts are those of the targets alone.
    const DailyTargetTexts Texts = DailyTargetTextsOf(W.Person().DailyTarget(), W.Texts()->TargetWords);
    QCOMPARE(Named<QLineEdit>(W, "Lose05kgPerWeekEdit")->text(), Texts.Lose05);
    QCOMPARE(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->text(), Texts.Lose1);
    VerifyWarning(Named<QLineEdit>(W, "Lose05kgPerWeekEdit"), Lose05Warning);
    VerifyWarning(Named<QLineEdit>(W, "Lose1kgPerWeekEdit"), Lose1Warning);
    // The keep-weight edit gets no tooltip, description, mark or tint.
    VerifyWarning(Named<QLineEdit>(W, "MaintainYourWeightEdit"),
                  QString()); // the target to keep the weight is never warned
}

// Shows the window so the widths of the edit and its text are measured in a real layout.
void TestPersonalDataPage::safeMinimumWarning_followsTheLanguageAndClearsWhenSafe()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    W.show();
    QVERIFY(QTest::qWaitForWindowExposed(&W));
    // A woman of 50 kg at moderate activity: 765 a day for the 1 kg target, below 1200.
    Enter(W, false, u"50"_s, u"160"_s, u"40"_s, 3);
    QVERIFY(Warned(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")));
    // The mark takes room inside the edit, but the whole target still shows.
    QVERIFY(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")
                ->fontMetrics()
                .horizontalAdvance(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->text()) <
            Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->width() - 16 -
                2 * Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 8);

    // Index 1 is Russian: the tooltip switches to the Russian words and the accessible description
    // stays equal to it.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    QVERIFY(
        Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->toolTip().startsWith(u"Ниже безопасного минимума в 1200 ккал"_s));
    QCOMPARE(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->accessibleDescription(),
             Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->toolTip());

    // More weight raises the rate (1439) and the target (2734): both losing targets are safe again.
    Named<QLineEdit>(W, "WeightEdit")->setText(u"80"_s);
    Named<QComboBox>(W, "ActivityComboBox")->setCurrentIndex(5);
    VerifyWarning(Named<QLineEdit>(W, "Lose05kgPerWeekEdit"), QString());
    VerifyWarning(Named<QLineEdit>(W, "Lose1kgPerWeekEdit"), QString());
    // Clearing the warning restores the base colour, the same as the never-warned keep-weight
    // edit.
    QCOMPARE(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")->palette().color(QPalette::Base),
             Named<QLineEdit>(W, "MaintainYourWeightEdit")->palette().color(QPalette::Base));

    // As a man: rate 1605, target 3050, still safe; with no activity added the target is the rate itself,
    // and both losing targets fall below it.
    QTest::mouseClick(Named<QRadioButton>(W, "MaleRadioButton"), Qt::LeftButton);
    VerifyWarning(Named<QLineEdit>(W, "Lose1kgPerWeekEdit"), QString());
    // Activity 0 makes the target 1605 itself, so 1105 and 605 both fall below the rate and are
    // warned.
    Named<QComboBox>(W, "ActivityComboBox")->setCurrentIndex(0);
    QVERIFY(Warned(Named<QLineEdit>(W, "Lose05kgPerWeekEdit")));
    QVERIFY(Warned(Named<QLineEdit>(W, "Lose1kgPerWeekEdit")));
}

// The settings cannot be written (a folder stands where the file goes): the error names the file and
// the per-day column still follows the new target.
void TestPersonalDataPage::failedSettingsWrite_stillUpdatesThePerDayColumn()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    // A folder created at the settings path makes every write of the settings file fail.
    QVERIFY(QDir().mkpath(F.IniFile()));
    const QString Before =
        Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::PerDay, 1); // Apple at 2000 kcal
    Enter(W, true, u"70"_s, u"170"_s, u"40"_s, 0);                                  // 1568 kcal
    // Enter can calculate more than once, so there may be several dialogs; each must be an error
    // naming the settings path.
    const auto Shown = Dialogs::TakeShown(); // one per calculation the entries set off
    QVERIFY(!Shown.isEmpty());
    for (const Dialogs::Shown &Error : Shown)
        QVERIFY(Error.Kind == Dialogs::DialogKind::Error && Error.Text.contains(F.IniFile()));
    // 2000 / 52 × 100 = 3846 g, shown as kilograms and grams.
    QCOMPARE(Before, u"3 kg 846 g"_s);
    // 1568 / 52 × 100 = 3015.4 g, shown as 3 kg 15 g, so the grid follows the new target even
    // though the write failed.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::PerDay, 1),
             u"3 kg 15 g"_s); // 1568 / 52 * 100 g
}

// QTEST_MAIN builds the application object and runs the test class, each test with rows from its
// _data slot when there is one.
QTEST_MAIN(TestPersonalDataPage)
#include "test_personal_data_page.moc"
