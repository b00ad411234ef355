// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says beside its colours: the symbol and words of the status box, the forecast's
// tooltip, and the energy line of the add-new-product panel, in the three languages.

#include "form_fixture.h"
#include "ui/color_box.h"

#include <QImage>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

// Each test starts its own window through FormFixture, sometimes with a language setting, drives
// it by keys, actions and buttons, and reads the outcome from named widgets. The checks cover
// three things: the cue, symbol and accessible texts the status box of the daily total shows
// beside its colour; the note in the forecast's tooltip; and the energy line of the
// add-new-product panel, which compares the energy from typed nutrients with the typed kcal.
// Declaring StatusCue as a metatype is what lets it serve as a QTest data column read back by
// QFETCH.
Q_DECLARE_METATYPE(Fodrina::StatusCue)

namespace {

// Chooses a product through the quick search and adds a portion of it, as the user types it.
void AddPortion(TFodrinaForm &W, const QString &Search, const QString &Grams)
{
    // Return in the search box chooses the found product; the grams edit is then retyped, and its
    // own Return adds the portion to the day.
    Type(Named<QLineEdit>(W, "SearchEdit"), Search);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    Retype(Named<QLineEdit>(W, "ProductGEdit"), Grams);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
}

// The pixels of the box's margin that are neither its fill nor its outline: the symbols.
int SymbolPixels(ColorBox *Box)
{
    // The widget is rendered into an image. Every pixel in its top nine rows, or fewer if the
    // image is shorter, whose colour differs from the fill is counted; the test wants more than
    // ten.
    const QImage Image = Box->grab().toImage();
    int Count = 0;
    for (int X = 0; X < Image.width(); ++X)
        for (int Y = 0; Y < 9 && Y < Image.height(); ++Y)
            Count += QColor(Image.pixel(X, Y)) != Box->Fill() ? 1 : 0;
    return Count;
}

// The language number is used as the rows show: 1 gives English, 2 Russian and 3 Lithuanian texts.
QByteArray LanguageSettings(int Language)
{
    return "[Calories]\nlanguage=" + QByteArray::number(Language) + "\n";
}

} // namespace

class TestFigureCues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusBox_saysWhatItsColourMeans_data();
    void statusBox_saysWhatItsColourMeans();
    void statusBox_wordsFollowTheLanguage();
    void forecast_tooltipNamesTheEstimate_data();
    void forecast_tooltipNamesTheEstimate();
    void energyLine_comparesNutrientsWhileTyping_data();
    void energyLine_comparesNutrientsWhileTyping();
    void energyLine_neverBlocksAdding();
};

void TestFigureCues::statusBox_saysWhatItsColourMeans_data()
{
    // Sugar at 400 kcal per 100 g makes 200 g give 800 kcal, 300 g 1200, 400 g 1600 and 500 g
    // 2000. The last equals the target, so it already counts as too much.
    QTest::addColumn<QString>("Grams"); // of sugar, 400 kcal per 100 g, against the target of 2000
    QTest::addColumn<QColor>("Colour");
    QTest::addColumn<Fodrina::StatusCue>("Cue");
    QTest::addColumn<QString>("Words");
    QTest::newRow("too little") << u"200"_s << QColor(255, 0, 0) << StatusCue::TooLittle
                                << u"Too little: less than the target to lose 1 kg per week"_s;
    QTest::newRow("rather little") << u"300"_s << QColor(255, 255, 0) << StatusCue::Little
                                   << u"Rather little: between the targets to lose 1 kg and 0.5 kg per week"_s;
    QTest::newRow("on track") << u"400"_s << QColor(0, 128, 0) << StatusCue::OnTrack
                              << u"On track: between the target to lose 0.5 kg per week and the daily target"_s;
    QTest::newRow("too much") << u"500"_s << QColor(255, 0, 0) << StatusCue::TooMuch
                              << u"Too much: the daily target is reached or exceeded"_s;
}

void TestFigureCues::statusBox_saysWhatItsColourMeans()
{
    QFETCH(QString, Grams);
    QFETCH(QColor, Colour);
    QFETCH(Fodrina::StatusCue, Cue);
    QFETCH(QString, Words);
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    AddPortion(W, u"sugar"_s, Grams);
    ColorBox *Box = Named<ColorBox>(W, "TotalCaloriesColorBox");
    // Both too little and too much are the same red, so only the cue and its words tell them
    // apart.
    QCOMPARE(Box->Fill(), Colour); // the colour itself is as it was
    QCOMPARE(Box->Cue(), Cue);
    // The tooltip is the cue's symbol, a space and the words; the accessible description holds the
    // words alone.
    QCOMPARE(Box->toolTip(), ColorBox::CueSymbol(Cue) + u' ' + Words);
    QCOMPARE(Box->accessibleDescription(), Words);
    QCOMPARE(Box->accessibleName(), u"Status of the daily total"_s);
    QVERIFY(SymbolPixels(Box) > 10);

    // Clearing the list leaves a total of 0: red, and too little.
    Named<QPushButton>(W, "ClearButton")->click();
    // Clear all leaves a total of 0 kcal, which falls below every target.
    QCOMPARE(Box->Fill(), QColor(255, 0, 0));
    QCOMPARE(Box->Cue(), StatusCue::TooLittle);
    QVERIFY(Box->toolTip().startsWith(u"▼ Too little"_s));
}

void TestFigureCues::statusBox_wordsFollowTheLanguage()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // The box starts green, and says so.
    QCOMPARE(Named<ColorBox>(W, "TotalCaloriesColorBox")->Cue(), StatusCue::OnTrack);
    QVERIFY(Named<ColorBox>(W, "TotalCaloriesColorBox")->toolTip().startsWith(u"✓ On track"_s));
    // 600 g of sugar is 2400 kcal, past the 2000 target, so too much is the case checked in the
    // other languages.
    AddPortion(W, u"sugar"_s, u"600"_s);
    // Switching the combo box updates the tooltip and the accessible name at once, with no
    // restart; index 1 gives the Russian texts and index 2 the Lithuanian.
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
    QCOMPARE(Named<ColorBox>(W, "TotalCaloriesColorBox")->toolTip(),
             u"▲ Слишком много: дневная норма достигнута или превышена"_s);
    QCOMPARE(Named<ColorBox>(W, "TotalCaloriesColorBox")->accessibleName(), u"Оценка итога за день"_s);
    Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(2);
    QCOMPARE(Named<ColorBox>(W, "TotalCaloriesColorBox")->accessibleDescription(),
             u"Per daug: dienos norma pasiekta arba viršyta"_s);
}

void TestFigureCues::forecast_tooltipNamesTheEstimate_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Note");
    QTest::newRow("English") << 1 << u"An estimate that takes 7,000 kcal for 1 kg of body weight."_s;
    QTest::newRow("Russian") << 2 << u"Это оценка: 1 кг массы тела принимается равным 7000 ккал."_s;
    QTest::newRow("Lithuanian") << 3 << u"Tai apytikslis įvertinimas: 1 kg kūno svorio prilyginamas 7000 kcal."_s;
}

void TestFigureCues::forecast_tooltipNamesTheEstimate()
{
    QFETCH(int, Language);
    QFETCH(QString, Note);
    FormFixture F(LanguageSettings(Language));
    TFodrinaForm &W = F.Start();
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->toolTip(), Note);
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->accessibleDescription(), Note);
    // The note lives only in the tooltip and the accessible description, while the text keeps the
    // empty-list forecast of the chosen language.
    QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(),
             W.Texts()->Forecast.EmptyList); // the forecast's own text is unchanged
}

void TestFigureCues::energyLine_comparesNutrientsWhileTyping_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Agrees");
    QTest::addColumn<QString>("Differs");
    // The nutrient figure comes from 10 g protein × 4 + 5 g fat × 9 + 50 g carbohydrate × 4 = 40 +
    // 45 + 200 = 285 kcal per 100 g. A typed 300 shows the plain line, and a typed 400 shows the
    // warning.
    QTest::newRow("English") << 1 << u"Nutrients give 285 kcal/100 g; typed: 300 kcal/100 g"_s
                             << u"⚠ Nutrients give 285 kcal/100 g; typed: 400 kcal/100 g. Please check the figures."_s;
    QTest::newRow("Russian") << 2 << u"По белкам, жирам и углеводам: 285 ккал/100 г; введено: 300 ккал/100 г"_s
                             << u"⚠ По белкам, жирам и углеводам: 285 ккал/100 г; введено: 400 ккал/100 г. "
                                u"Проверьте цифры."_s;
    QTest::newRow("Lithuanian")
        << 3 << u"Pagal baltymus, riebalus ir angliavandenius: 285 kcal/100 g; įvesta: 300 kcal/100 g"_s
        << u"⚠ Pagal baltymus, riebalus ir angliavandenius: 285 kcal/100 g; įvesta: "
           u"400 kcal/100 g. Patikrinkite skaičius."_s;
}

void TestFigureCues::energyLine_comparesNutrientsWhileTyping()
{
    QFETCH(int, Language);
    QFETCH(QString, Agrees);
    QFETCH(QString, Differs);
    FormFixture F(LanguageSettings(Language));
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    const QRect Designed = Named<QFrame>(W, "AddNewProductPanel")->geometry();
    // Nothing typed yet: no line, and the panel as it was designed.
    QVERIFY(Named<QLabel>(W, "EnergyCheckText")->isHidden());
    // The designed size is fixed here, so the later checks can show that the line grows the panel
    // and that emptying it brings the panel back exactly.
    QCOMPARE(Designed.size(), QSize(609, 183));

    Type(Named<QLineEdit>(W, "ProteinEdit"), u"10"_s);
    Type(Named<QLineEdit>(W, "FatEdit"), u"5"_s);
    Type(Named<QLineEdit>(W, "CarbohydrateEdit"), u"50"_s);
    Retype(Named<QLineEdit>(W, "AddNewProductkcalEdit"), u"90"_s);
    // The typed energy is scaled to 100 g: 90 kcal in 30 g gives 90 / 30 × 100 = 300 kcal per 100
    // g.
    Retype(Named<QLineEdit>(W, "AddNewProductGramsEdit"), u"30"_s); // 90 kcal in 30 g: 300 per 100 g
    QCOMPARE(Named<QLabel>(W, "EnergyCheckText")->text(), Agrees);
    QVERIFY(Named<QLabel>(W, "EnergyCheckText")->isVisible());
    // The panel grew downward only; every designed control stays where it was.
    QCOMPARE(Named<QFrame>(W, "AddNewProductPanel")->geometry().topLeft(), Designed.topLeft());
    QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->height() > Designed.height());
    QVERIFY(Named<QLabel>(W, "EnergyCheckText")->geometry().top() >
            Named<QPushButton>(W, "AddNewProductButton")->geometry().bottom());
    QVERIFY(Named<QLabel>(W, "EnergyCheckText")->geometry().bottom() <
            Named<QFrame>(W, "AddNewProductPanel")->height());
    // The button keeps its designed place while the panel grows beneath it.
    QCOMPARE(Named<QPushButton>(W, "AddNewProductButton")->geometry(), QRect(8, 104, 153, 25));

    // 120 kcal in 30 g is 400 kcal per 100 g, far enough from 285 to bring the warning and its
    // request to check.
    Retype(Named<QLineEdit>(W, "AddNewProductkcalEdit"), u"120"_s); // 400 per 100 g
    QCOMPARE(Named<QLabel>(W, "EnergyCheckText")->text(), Differs);

    // Emptied nutrients leave nothing to compare.
    for (QLineEdit *Edit :
         {Named<QLineEdit>(W, "ProteinEdit"), Named<QLineEdit>(W, "FatEdit"), Named<QLineEdit>(W, "CarbohydrateEdit")})
        Edit->clear();
    // With no nutrients typed, the line is hidden again and the panel returns to its designed
    // geometry.
    QVERIFY(Named<QLabel>(W, "EnergyCheckText")->isHidden());
    QCOMPARE(Named<QFrame>(W, "AddNewProductPanel")->geometry(), Designed);
}

void TestFigureCues::energyLine_neverBlocksAdding()
{
    FormFixture F;
    TFodrinaForm &W = F.Start();
    QVERIFY(ShowActive(W));
    // The dialogs recorded at start are taken away first, so the final check sees only those
    // raised by adding.
    Dialogs::TakeShown();
    Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
    Type(Named<QLineEdit>(W, "AddNewProductNameEdit"), u"Odd"_s);
    // The kcal and protein are set directly with setText rather than typed, yet the energy line
    // still reacts.
    Named<QLineEdit>(W, "AddNewProductkcalEdit")->setText(u"900"_s);
    Named<QLineEdit>(W, "ProteinEdit")->setText(u"1"_s);
    QVERIFY(Named<QLabel>(W, "EnergyCheckText")->text().startsWith(u'⚠'));
    const int Rows = Named<StringGrid>(W, "ProductStringGrid")->RowCount();
    Named<QPushButton>(W, "AddNewProductButton")->click();
    // Despite the warning the product is added as one more row, and no dialog asks for
    // confirmation.
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), Rows + 1);
    QVERIFY(Dialogs::TakeShown().isEmpty());
}

QTEST_MAIN(TestFigureCues)
#include "test_figure_cues.moc"
