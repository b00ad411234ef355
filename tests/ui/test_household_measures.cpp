// SPDX-License-Identifier: GPL-3.0-or-later
// Household measures in the window: a portion counted in measures from the keyboard, the measure of
// a new product, and the meal list saved as a product through its dialog.

#include "form_fixture.h"

#include "ui/save_list_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

// Four products, one per line, with semicolon-separated fields: the name, the energy per 100 g
// that the dish tests check (a dish made only from 200 g of Milk shows 64), three further numbers,
// and an optional measure name and its grams. Butter and Egg carry a measure, Milk and Oats none.
// With a header row the product grid counts 5 rows, which is why several tests compare against 5
// and 6.
const QByteArray Table = "Butter;717;0.85;81.11;0.06;1 tbsp;14.2;\n"
                         "Egg;155;12.58;10.61;1.12;1 large;50;\n"
                         "Milk;64;3.2;3.6;4.8;\n"
                         "Oats;389;16.9;6.9;66.3;\n";
// Measures as users write them: decimals, a long name, one too small to weigh anything.
const QByteArray MeasureTable = "Butter;717;0.85;81.11;0.06;1 tbsp;14.2;\n"
                                "Cake;350;5;15;50;1 piece of the big birthday cake with candles and cream;80;\n"
                                "Egg;155;12.58;10.61;1.12;1 large;50;\n"
                                "Milk;61;3.15;3.25;4.8;1 cup;244;\n"
                                "Pie;237;2;11;34;1 slice (1/8 of a 9 inch pie);125;\n"
                                "Saffron;310;11.43;5.85;65.37;1 pinch;0.4;\n"
                                "Tea;1;0;0;0.3;\n";
// Grid row numbers of MeasureTable's products in file order, starting at 1. Window::Click
// subtracts 1 to reach the model row, so grid row N is model row N - 1.
enum MeasureRow { ButterRow = 1, CakeRow, EggRow, MilkRow, PieRow, SaffronRow, TeaRow };

// An empty list to compare Dialogs::TakeShown() against when no box or dialog may have appeared.
const QList<Dialogs::Shown> NothingShown;

// Builds the exact refusal text for the Measure cell, with Typed quoted as the user entered it.
// For example, NotAMeasure("0") is the message expected after Ctrl+A and 0 in Egg's cell.
QString NotAMeasure(const QString &Typed)
{
    return u"“%1” is not a measure, so the measure was not changed.\n"
           u"Write it as “1 large = 50 g” or “50 g”, or leave the cell empty to remove it."_s.arg(Typed);
}

// Each test builds its own Window, so every case starts from a freshly written product file and a
// new form, with nothing carried over from earlier cases.
struct Window
{
    // The product file must be written before Fixture.Start(), because the form reads it at start;
    // the default is Table, and the measure tests pass MeasureTable.
    explicit Window(const QByteArray &Products = Table)
    {
        // The file goes under program/Resources, while FileLine reads the saved table from the
        // user folder, so a save never overwrites the input the next Window writes.
        Fixture.Write(Fixture.Path(u"program/Resources/Fodrina_en.txt"_s), Products);
        W = &Fixture.Start();
        W->show();
        // The product grid, search box and grams edits used below live on this tab, so the tests
        // switch to it first.
        Named<QTabWidget>(*W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(*W, "ProductTablesTabSheet"));
    }
    // The quick search and Return, as the user chooses a product.
    void Choose(const QString &Search)
    {
        // Clearing first means a second Choose searches only for its own text, not for the
        // previous search with new letters appended.
        Named<QLineEdit>(*W, "SearchEdit")->clear();
        Type(Named<QLineEdit>(*W, "SearchEdit"), Search);
        QTest::keyClick(Named<QLineEdit>(*W, "SearchEdit"), Qt::Key_Return);
    }
    // Grams of the meal list's last row: RowCount() - 1 is the row the most recent Return added.
    QString LastGrams() const { return W->Meals().Cells(MealColumn::Grams, W->Meals().RowCount() - 1); }
    // "Edit product" on the Measure cell of Row with full details on: the editor the grid opens.
    QLineEdit *EditMeasure(int Row)
    {
        // The Measure column has width 0 until this switch is on, so without it the editor would
        // open on a hidden cell.
        Named<QCheckBox>(*W, "KgKcalSwitch")->setChecked(true);
        Named<StringGrid>(*W, "ProductStringGrid")->setFocus();
        Named<StringGrid>(*W, "ProductStringGrid")->SetRow(Row);
        Named<StringGrid>(*W, "ProductStringGrid")->SetCol(ProductColumn::Measure);
        Named<QAction>(*W, "MenuItemEditProduct")->trigger();
        // The returned editor is whichever line edit now has the focus, and only if it sits inside
        // the product grid; otherwise nullptr, which callers reject with QVERIFY(Editor).
        auto *Editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return Editor && Named<StringGrid>(*W, "ProductStringGrid")->isAncestorOf(Editor) ? Editor : nullptr;
    }
    // A click on the name of Row, as the user chooses a product in the grid.
    void Click(int Row)
    {
        StringGrid *Grid = Named<StringGrid>(*W, "ProductStringGrid");
        // Grid rows count from 1 and model rows from 0, hence Row - 1; the click lands on the
        // centre of the Name cell.
        const QRect Cell = Grid->visualRect(Grid->model()->index(Row - 1, ProductColumn::Name));
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Cell.center());
    }
    // Returns the first line of the saved table that begins with Start, or an empty string if none
    // does.
    QString FileLine(const QString &Start)
    {
        // Saving first makes the file on disk reflect every edit made so far in the window.
        W->SaveProductTable();
        const QString File = QString::fromUtf8(Fixture.Read(Fixture.UserFolder() + u"Fodrina_en.txt"_s));
        for (const QString &Line : File.split(u'\n'))
            if (Line.startsWith(Start))
                return Line;
        return {};
    }

    FormFixture Fixture;
    TFodrinaForm *W = nullptr;
};

} // namespace

// Registers std::optional<DishAnswer> with the meta-type system so it can be a QTest data column,
// as in mealList_savedAsProduct_badInputChangesNothing_data.
Q_DECLARE_METATYPE(std::optional<Fodrina::Dialogs::DishAnswer>)

class TestHouseholdMeasures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A null quantity leaves the count at 1 and a null typed keeps the offer. The grams are count
    // times the offer, or count times what was typed: 2 × 70 = 140, and 2 × 14.2 = 28.4 shown as
    // 28.
    void portionLoop_countsMeasuresOrTakesTypedGrams_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("offered"); // the grams edit after Return in the search box
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("quantity"); // null: left at 1
        QTest::addColumn<QString>("typed");    // digits typed over the offer, or null
        QTest::addColumn<QString>("grams");    // the meal row's grams
        QTest::newRow("one measure") << u"egg"_s << u"50"_s << u"1 large = 50 g"_s << QString() << QString() << u"50"_s;
        QTest::newRow("three measures") << u"egg"_s << u"50"_s << u"1 large = 50 g"_s << u"3"_s << QString()
                                        << u"150"_s;
        QTest::newRow("typed grams replace the measure")
            << u"egg"_s << u"50"_s << u"1 large = 50 g"_s << u"2"_s << u"70"_s << u"140"_s;
        QTest::newRow("measure of 14.2 g, twice")
            << u"butter"_s << u"14.2"_s << u"1 tbsp = 14.2 g"_s << u"2"_s << QString() << u"28"_s;
        // Milk has no measure, so the offer is 0, no hint appears, and only the typed 200 counts.
        QTest::newRow("no measure: grams as ever")
            << u"milk"_s << u"0"_s << QString() << QString() << u"200"_s << u"200"_s;
    }
    void portionLoop_countsMeasuresOrTakesTypedGrams()
    {
        QFETCH(QString, search);
        QFETCH(QString, offered);
        QFETCH(QString, hint);
        QFETCH(QString, quantity);
        QFETCH(QString, typed);
        QFETCH(QString, grams);
        Window Win;
        TFodrinaForm &W = *Win.W;
        // The keyboard tests need the window shown and active, or the key clicks would not reach
        // the focused edits.
        QVERIFY(ShowActive(W));
        Win.Choose(search);
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), offered);
        QCOMPARE(Named<QLabel>(W, "MeasureHintText")->text(), hint);
        // The hint label is visible exactly when the product has a measure, so an empty hint and a
        // hidden label go together.
        QCOMPARE(Named<QLabel>(W, "MeasureHintText")->isVisible(), !hint.isEmpty());
        if (!hint.isEmpty()) {
            QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->selectedText(), offered); // typing replaces it
            // The grams edit's tooltip repeats the measure at its start, so the hint is available
            // from the edit too.
            QVERIFY(Named<QLineEdit>(W, "ProductGEdit")->toolTip().startsWith(hint));
        }
        if (!quantity.isNull()) {
            Retype(Named<QLineEdit>(W, "QuantityEdit"), quantity);
            // Retype leaves the focus in the quantity edit; moving it back and selecting all lets
            // the typed grams replace the offer, and lets Return add the portion.
            Named<QLineEdit>(W, "ProductGEdit")->setFocus();
            Named<QLineEdit>(W, "ProductGEdit")->selectAll();
        }
        if (!typed.isNull())
            Type(Named<QLineEdit>(W, "ProductGEdit"), typed);
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        // No box of any kind may appear: counting measures or typing grams must be accepted
        // silently.
        QCOMPARE(Dialogs::TakeShown(), NothingShown);
        // A header row plus the one portion just added.
        QCOMPARE(W.Meals().RowCount(), 2);
        QCOMPARE(Win.LastGrams(), grams);
    }

    void measureColumn_showsWithFullDetailsAndRefusesWhatIsNoMeasure()
    {
        Window Win;
        TFodrinaForm &W = *Win.W;
        // Width 0 means the Measure column is hidden until full details are switched on.
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(ProductColumn::Measure), 0);
        Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
        QVERIFY(Named<StringGrid>(W, "ProductStringGrid")->ColWidths(ProductColumn::Measure) > 0);
        // Grid row 2 is Egg; the cell joins the file's two fields as "name = grams g".
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Measure, 2), u"1 large = 50 g"_s);

        ProductTable &Table = W.CurrentTable();
        // Model row 1 is the same Egg, since the model counts from 0; setData returns false and
        // leaves the measure as it was.
        QVERIFY(!Table.setData(Table.index(1, ProductColumn::Measure), u"a big one"_s, Qt::EditRole));
        QCOMPARE(Dialogs::TakeShown(), NothingShown); // not inside the edit: after it
        QList<Dialogs::Shown> Shown;
        // TakeShown empties its list on each call, so the comma expression accumulates what each
        // poll returns until the message posted after the edit arrives.
        QTRY_VERIFY((Shown += Dialogs::TakeShown(), !Shown.isEmpty()));
        QCOMPARE(Shown, (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, NotAMeasure(u"a big one"_s)}}));
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Measure, 2), u"1 large = 50 g"_s);
        QVERIFY(Table.setData(Table.index(1, ProductColumn::Measure), u"1 medium = 44 g"_s, Qt::EditRole));
        // Model row 1 is grid row 2, so setData and MeasureOf(2) both mean Egg here; the grams are
        // kept without their unit.
        QCOMPARE(Table.MeasureOf(2).Grams, u"44"_s);
    }

    void newProduct_takesTheMeasureOfThePanel()
    {
        Window Win;
        TFodrinaForm &W = *Win.W;
        Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
        // Adding the measure row must not enlarge the panel beyond 609 by 183.
        QCOMPARE(Named<QFrame>(W, "AddNewProductPanel")->size(),
                 QSize(609, 183)); // the measure row fits its designed size
        Named<QLineEdit>(W, "AddNewProductNameEdit")->setText(u"Yogurt"_s);
        Named<QLineEdit>(W, "AddNewProductkcalEdit")->setText(u"61"_s);
        Named<QLineEdit>(W, "MeasureNameEdit")->setText(u"1 cup"_s);
        Named<QLineEdit>(W, "MeasureGramsEdit")->setText(u"0"_s);
        Named<QPushButton>(W, "AddNewProductButton")->click();
        // A measure of 0 g is refused before the product is added, so the panel stays open and the
        // grid keeps its 5 rows.
        QCOMPARE(Dialogs::TakeShown(),
                 (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message,
                                         u"The weight of the measure must be a number of grams bigger than 0."_s}}));
        QVERIFY(Named<QFrame>(W, "AddNewProductPanel")->isVisible());
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 5);

        // Only the grams are corrected; the name, energy and measure name typed before are still
        // in the panel.
        Named<QLineEdit>(W, "MeasureGramsEdit")->setText(u"245"_s);
        Named<QPushButton>(W, "AddNewProductButton")->click();
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 6);
        // The added product becomes the current row, row 5 after the header and four products.
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), 5);
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Measure, 5), u"1 cup = 245 g"_s);
        // The panel's measure name is emptied after a successful add, so the next product does not
        // inherit it.
        QVERIFY(Named<QLineEdit>(W, "MeasureNameEdit")->text().isEmpty());
        QVERIFY(W.EnglishProductTableChanged());
    }

    // The table refuses the text inside the grid's commit; the message comes after the editor is
    // gone, as a real modal box that takes the focus. Run under AddressSanitizer this caught the
    // box running inside the commit while the editor it was called from was freed.
    void refusedMeasureEdit_isReportedAfterTheEditorCloses_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QTestEventList>("keys"); // in the editor, before Return
        QTest::addColumn<QString>("refused");     // the message's text; null: nothing to refuse
        QTest::addColumn<QString>("shown");       // the cell afterwards
        // Ctrl+A selects the whole cell, so typing 0 replaces "1 large = 50 g" with just "0".
        QTestEventList Zero = Keys({Qt::Key_A}, Qt::ControlModifier);
        Zero.addKeyClicks(u"0"_s);
        QTest::newRow("select all, 0") << int(EggRow) << Zero << u"0"_s << u"1 large = 50 g"_s;
        // From the end, two Left presses step over " g" and two Backspaces remove "50", leaving "1
        // large =  g" with two blanks, which is the text the message quotes.
        QTestEventList DeleteGrams =
            Keys({Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Backspace});
        QTest::newRow("the 50 deleted") << int(EggRow) << DeleteGrams << u"1 large =  g"_s << u"1 large = 50 g"_s;
        QTestEventList Tiny = Keys({Qt::Key_A}, Qt::ControlModifier);
        Tiny.addKeyClicks(u"1 large = 0.4 g"_s);
        QTest::newRow("rounds to 0 g") << int(EggRow) << Tiny << u"1 large = 0.4 g"_s << u"1 large = 50 g"_s;
        // Saffron's file measure is already not understood; pressing Return on it unchanged must
        // bring no message, and the cell keeps its warning mark.
        QTest::newRow("not understood, unchanged")
            << int(SaffronRow) << QTestEventList() << QString() << u"⚠ 1 pinch = 0.4"_s;
    }
    void refusedMeasureEdit_isReportedAfterTheEditorCloses()
    {
        QFETCH(int, row);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, refused);
        QFETCH(QString, shown);
        Window Win(MeasureTable);
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        // With real modal boxes, the message runs its own event loop, so it must only appear after
        // the grid's editor has been destroyed.
        Dialogs::SetRealModalBoxes(true);
        QLineEdit *Editor = Win.EditMeasure(row);
        QVERIFY(Editor);
        keys.simulate(Editor);
        QTest::keyClick(Editor, Qt::Key_Return);
        QList<Dialogs::Shown> Shown;
        // When nothing is refused, one round of events gives a delayed message the chance to show
        // itself, so the empty check that follows means something.
        if (refused.isNull()) {
            QCoreApplication::processEvents();
        } else {
            QTRY_VERIFY((Shown += Dialogs::TakeShown(), !Shown.isEmpty()));
            QCOMPARE(Shown, (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, NotAMeasure(refused)}}));
        }
        // Exactly one message per refusal: nothing further may be queued after it.
        QCOMPARE(Dialogs::TakeShown(), NothingShown);
        // The editor must be closed after Return even when its text was refused.
        QVERIFY(!Named<StringGrid>(W, "ProductStringGrid")->Editing());
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Measure, row), shown);
        // Nothing lost: the table is written with every measure as it was.
        QCOMPARE(Win.FileLine(u"Egg;"_s), u"Egg;155;12.58;10.61;1.12;1 large;50;"_s);
        // The not-understood 0.4 g measure is written back as it was read, not dropped or zeroed.
        QCOMPARE(Win.FileLine(u"Saffron;"_s), u"Saffron;310;11.43;5.85;65.37;1 pinch;0.4;"_s);
    }

    // The Measure cell's editor takes free text (no ";"); a decimal comma is a point.
    void measureCell_takesWhatIsTypedByKeys_data()
    {
        // typed goes into the emptied editor; shown is the cell afterwards, and line is Egg's line
        // in the saved file, whose last two fields are the measure name and grams.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line"); // of Egg in the file written
        QTest::newRow("name and grams") << u"1 medium = 44 g"_s << u"1 medium = 44 g"_s
                                        << u"Egg;155;12.58;10.61;1.12;1 medium;44;"_s;
        // "1,5 g" becomes 1.5 grams with no name, so the name field in the file is empty.
        QTest::newRow("decimal comma") << u"1,5 g"_s << u"1.5 g"_s << u"Egg;155;12.58;10.61;1.12;;1.5;"_s;
        // "2 slices=60" has no blanks and no unit, yet is read as name "2 slices" and 60 grams.
        QTest::newRow("no blanks, no unit")
            << u"2 slices=60"_s << u"2 slices = 60 g"_s << u"Egg;155;12.58;10.61;1.12;2 slices;60;"_s;
        QTest::newRow("comma, no name") << u"350,5 g"_s << u"350.5 g"_s << u"Egg;155;12.58;10.61;1.12;;350.5;"_s;
        // The editor does not accept the semicolon at all, so "a;b" reaches the table as "ab" and
        // cannot break the file's fields.
        QTest::newRow("; is not taken") << u"a;b = 5"_s << u"ab = 5 g"_s << u"Egg;155;12.58;10.61;1.12;ab;5;"_s;
        // Typing nothing into the emptied cell removes the measure, and the line ends after the
        // fifth field.
        QTest::newRow("emptied: removed") << QString() << QString() << u"Egg;155;12.58;10.61;1.12;"_s;
    }
    void measureCell_takesWhatIsTypedByKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        Window Win(MeasureTable);
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        QLineEdit *Editor = Win.EditMeasure(EggRow);
        QVERIFY(Editor);
        // Ctrl+A and Delete empty the editor first, so each case's text stands alone.
        QTest::keyClick(Editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Editor, Qt::Key_Delete);
        Type(Editor, typed);
        QTest::keyClick(Editor, Qt::Key_Return);
        // Refusal messages are posted after the commit, so the events are run once before checking
        // that none came.
        QCoreApplication::processEvents();
        QCOMPARE(Dialogs::TakeShown(), NothingShown);
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Measure, EggRow), shown);
        QCOMPARE(Win.FileLine(u"Egg;"_s), line);
    }

    // The grams box of the add-new-product panel by keys: a decimal comma is a point; grams that
    // would weigh nothing in a portion are refused with their own message.
    void newProductMeasure_gramsTypedByKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the new product's Measure cell; null: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("decimal comma") << u"14,2"_s << u"1 tbsp = 14.2 g"_s << QString();
        // Once "1.5" has a separator, the typed comma is not taken, so the following 5 joins the
        // decimals: 1.55.
        QTest::newRow("second separator not taken") << u"1.5,5"_s << u"1 tbsp = 1.55 g"_s << QString();
        // 0.4 g would round to 0 g in a portion, and has its own message distinct from the zero
        // case.
        QTest::newRow("rounds to 0 g") << u"0,4"_s << QString()
                                       << u"The weight of the measure must be a number of grams above 0.5."_s;
        QTest::newRow("zero") << u"0"_s << QString()
                              << u"The weight of the measure must be a number of grams bigger than 0."_s;
    }
    void newProductMeasure_gramsTypedByKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        Window Win;
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        Named<QAction>(W, "MenuItemAddNewProduct")->trigger();
        Type(Named<QLineEdit>(W, "AddNewProductNameEdit"), u"Oil"_s);
        QTest::keyClick(Named<QLineEdit>(W, "AddNewProductNameEdit"), Qt::Key_Return);
        // Retype rather than Type, because the energy edit may already hold text after Return in
        // the name edit.
        Retype(Named<QLineEdit>(W, "AddNewProductkcalEdit"), u"884"_s);
        Type(Named<QLineEdit>(W, "MeasureNameEdit"), u"1 tbsp"_s);
        Type(Named<QLineEdit>(W, "MeasureGramsEdit"), typed);
        // Return in the grams edit adds the product, as the row count of 6 in the accepted cases
        // shows.
        QTest::keyClick(Named<QLineEdit>(W, "MeasureGramsEdit"), Qt::Key_Return);
        QList<Dialogs::Shown> Expected;
        if (!message.isNull())
            Expected.append({Dialogs::DialogKind::Message, message});
        QCOMPARE(Dialogs::TakeShown(), Expected);
        // A refused value adds nothing: the grid keeps its header and four products.
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), shown.isNull() ? 5 : 6);
        if (!shown.isNull())
            QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Measure, 5), shown);
    }

    // A measure from the file that is not understood is shown as written with the mark and its
    // reason, and never offered: no "0 g" portion from it.
    void unusableMeasure_isShownMarkedAndNeverOffered()
    {
        Window Win(MeasureTable);
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        // Full details must be on to show the Measure column whose cell is read.
        Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
        const QModelIndex Cell =
            Named<StringGrid>(W, "ProductStringGrid")->model()->index(SaffronRow - 1, ProductColumn::Measure);
        // The cell shows the measure as written in the file, 0.4 without a unit, after the warning
        // mark.
        QCOMPARE(Cell.data().toString(), u"⚠ 1 pinch = 0.4"_s);
        QVERIFY(Cell.data(Qt::ToolTipRole).toString().startsWith(u"The program does not understand this measure"_s));
        Win.Choose(u"saffron"_s);
        QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Saffron"_s);
        // No measure is offered: the grams edit holds 0 and the hint stays hidden, just as for a
        // product without a measure.
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"0"_s);
        QVERIFY(!Named<QLabel>(W, "MeasureHintText")->isVisible());
        // Return with the 0 left in place is refused with the ordinary message for a weight that
        // is not positive, and no meal row is added.
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        QCOMPARE(Dialogs::TakeShown(),
                 (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, W.MessageTexts().WeightMustBePositive}}));
        QCOMPARE(W.Meals().RowCount(), 1);
    }

    // Kilograms and an offered measure add up, whether Return is pressed in the kilogram box first
    // (the offer stays) or straight in the grams box.
    void kilogramsAndOfferedMeasure_addUp_data()
    {
        QTest::addColumn<bool>("returnInKg");
        QTest::newRow("Return in kg, then in grams") << true;
        QTest::newRow("Return in grams") << false;
    }
    void kilogramsAndOfferedMeasure_addUp()
    {
        QFETCH(bool, returnInKg);
        Window Win(MeasureTable);
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        Win.Choose(u"butter"_s);
        // Butter's measure is offered in the grams edit before the kilograms are typed.
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"14.2"_s);
        Named<QLineEdit>(W, "ProductKgEdit")->setFocus();
        Retype(Named<QLineEdit>(W, "ProductKgEdit"), u"1"_s);
        if (returnInKg) {
            QTest::keyClick(Named<QLineEdit>(W, "ProductKgEdit"), Qt::Key_Return);
            QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"14.2"_s);
            // Return in the kilogram box keeps the offer and selects it, so typing in the grams
            // edit would replace it.
            QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->selectedText(), u"14.2"_s);
        }
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        QCOMPARE(Dialogs::TakeShown(), NothingShown);
        QCOMPARE(W.Meals().RowCount(), 2);
        // 1 kg plus the offered 14.2 g gives 1014.2 g, shown as "1 kg 14 g" in the Weight column
        // and 1014 in the Grams column.
        QCOMPARE(W.Meals().Cells(MealColumn::Weight, 1), u"1 kg 14 g"_s);
        QCOMPARE(Win.LastGrams(), u"1014"_s);
    }

    // The hint shows the whole measure from its place to the page's right edge, whatever was shown
    // when the captions were fitted; one longer than that is cut at its end, whole in its tooltip.
    void measureHint_wholeOrCutAtItsEnd_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("whole");
        QTest::newRow("long measure") << u"pie"_s << u"1 slice (1/8 of a 9 inch pie) = 125 g"_s << true;
        QTest::newRow("longer than the room")
            << u"cake"_s << u"1 piece of the big birthday cake with candles and cream = 80 g"_s << false;
    }
    void measureHint_wholeOrCutAtItsEnd()
    {
        QFETCH(QString, search);
        QFETCH(QString, hint);
        QFETCH(bool, whole);
        Window Win(MeasureTable);
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        // Choosing Tea first hides the hint, so the hint for the next product is fitted from a
        // hidden, empty label.
        Win.Choose(u"tea"_s); // no measure: the hint is empty first
        QVERIFY(!Named<QLabel>(W, "MeasureHintText")->isVisible());
        Win.Choose(search);
        QLabel *Hint = Named<QLabel>(W, "MeasureHintText");
        QVERIFY(Hint->isVisible());
        // The tooltip always holds the whole measure followed by a line break, even when the label
        // text is cut.
        QVERIFY(Hint->toolTip().startsWith(hint + u'\n'));
        // The label must end inside the product tab, not run past its right edge.
        QVERIFY(Hint->geometry().right() < Named<QWidget>(W, "ProductTablesTabSheet")->width());
        QVERIFY(Hint->width() >= Hint->sizeHint().width()); // what it shows is not cut
        if (whole) {
            QCOMPARE(Hint->text(), hint);
        } else {
            // A cut hint ends in the ellipsis character, and the text before it is a prefix of the
            // full measure.
            QVERIFY(Hint->text().endsWith(QChar(0x2026)));
            QVERIFY(hint.startsWith(Hint->text().chopped(1)));
        }
    }

    // The hint and an offer the user did not type follow the chosen product: a product clicked in
    // the grid, or the chosen product's measure edited in its cell.
    void hintAndOffer_followTheChosenProduct_data()
    {
        QTest::addColumn<QString>("typed"); // grams typed after choosing milk; null: its offer kept
        QTest::addColumn<QString>("grams"); // of the egg added
        QTest::newRow("offer replaced") << QString() << u"50"_s;
        QTest::newRow("typed grams kept") << u"30"_s << u"30"_s;
    }
    void hintAndOffer_followTheChosenProduct()
    {
        QFETCH(QString, typed);
        QFETCH(QString, grams);
        Window Win(MeasureTable);
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        Win.Choose(u"milk"_s);
        // Milk's measure is 1 cup = 244 g, so 244 is offered without the user typing anything.
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"244"_s);
        if (!typed.isNull())
            Retype(Named<QLineEdit>(W, "ProductGEdit"), typed);
        // The click changes the chosen product without using the search box.
        Win.Click(EggRow);
        QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Egg"_s);
        QCOMPARE(Named<QLabel>(W, "MeasureHintText")->text(), u"1 large = 50 g"_s);
        // An untyped offer is replaced by Egg's 50, while grams the user typed, 30, are kept as
        // they are.
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), grams);
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        QCOMPARE(W.Meals().Cells(MealColumn::Name, 1), u"Egg"_s);
        QCOMPARE(Win.LastGrams(), grams);
    }

    // Editing the chosen product's measure in the grid updates the hint and the untouched offer at
    // once, here from 50 to 60.
    void hintAndOffer_followAnEditOfTheMeasure()
    {
        Window Win(MeasureTable);
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        Win.Choose(u"egg"_s);
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"50"_s);
        QLineEdit *Editor = Win.EditMeasure(EggRow);
        QVERIFY(Editor);
        Retype(Editor, u"1 large = 60 g"_s);
        QTest::keyClick(Editor, Qt::Key_Return);
        QCOMPARE(Named<QLabel>(W, "MeasureHintText")->text(), u"1 large = 60 g"_s);
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"60"_s);
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        QCOMPARE(Win.LastGrams(), u"60"_s);
    }

    void mealList_savedAsProduct_withServings()
    {
        Window Win;
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        // 200 g of Milk and 50 g of Oats, so the list weighs 250 g.
        for (const auto &[Search, Grams] : {std::pair{u"milk"_s, u"200"_s}, std::pair{u"oats"_s, u"50"_s}}) {
            Win.Choose(Search);
            Retype(Named<QLineEdit>(W, "ProductGEdit"), Grams);
            QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        }
        // The save action is the third entry of the meal list's context menu.
        QCOMPARE(Named<QMenu>(W, "PopupMenuSelectedProductstListStringGrid")->actions().value(2),
                 Named<QAction>(W, "MenuItemSaveListAsProduct"));
        QCOMPARE(Named<QAction>(W, "MenuItemSaveListAsProduct")->text(), u"Save the list as a product"_s);

        // Cooked down from 250 g to 200 g, two servings.
        Dialogs::QueueDishAnswer(Dialogs::DishAnswer{u"Porridge"_s, u"200"_s, u"2"_s});
        Named<QAction>(W, "MenuItemSaveListAsProduct")->trigger();
        // The dialog is opened with the list's total weight, 200 + 50 = 250 g, as its offer.
        QCOMPARE(Dialogs::TakeShown(), (QList<Dialogs::Shown>{{Dialogs::DialogKind::Dish, u"250"_s}}));
        const int Row = Named<StringGrid>(W, "ProductStringGrid")->RowCount() - 1;
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), Row);
        QStringList Cells;
        for (int Col = 0; Col < ProductColumnCount; ++Col)
            Cells.append(Named<StringGrid>(W, "ProductStringGrid")->Cells(Col, Row));
        // Values per 100 g of the cooked 200 g. Energy: 64 × 2 + 389 × 0.5 = 322.5 over 200 g
        // gives 161. Third column: 3.2 × 2 + 16.9 × 0.5 = 14.85, halved, gives 7.42; likewise 5.32
        // and 21.38.
        QCOMPARE(Cells.mid(0, ProductColumn::PerDay),
                 (QStringList{u"Porridge"_s, u"161"_s, u"7.42"_s, u"5.32"_s, u"21.38"_s}));
        // Two servings of 200 g give a measure of 100 g each.
        QCOMPARE(Cells[ProductColumn::Measure], u"1 serving = 100 g"_s);
        QVERIFY(!Cells[ProductColumn::PerDay].isEmpty());
        QVERIFY(W.EnglishProductTableChanged());
        // Saving the list as a product does not empty it: the header and both portions remain.
        QCOMPARE(W.Meals().RowCount(), 3); // the list stays

        // Eaten by servings the next time: it is found and offers one serving.
        Win.Choose(u"porr"_s);
        QCOMPARE(Named<QLineEdit>(W, "CurrentProductText")->text(), u"Porridge"_s);
        // The new product offers its serving measure, 100 g, as the portion.
        QCOMPARE(Named<QLineEdit>(W, "ProductGEdit")->text(), u"100"_s);
    }

    void mealList_savedAsProduct_badInputChangesNothing_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<std::optional<Dialogs::DishAnswer>>("answer");
        QTest::addColumn<QString>("message"); // empty: none
        // An empty list never opens the dish dialog; only the message is shown.
        QTest::newRow("empty list") << false << std::optional<Dialogs::DishAnswer>()
                                    << u"The list is empty: there is nothing to save as a product."_s;
        // A null answer means the dialog was cancelled: the dialog is recorded but no message
        // follows.
        QTest::newRow("cancelled") << true << std::optional<Dialogs::DishAnswer>() << QString();
        // A name of only blanks counts as no name.
        QTest::newRow("no name") << true << std::optional(Dialogs::DishAnswer{u" "_s, u"200"_s, {}})
                                 << u"Please enter the name of the product."_s;
        QTest::newRow("weight 0") << true << std::optional(Dialogs::DishAnswer{u"Soup"_s, u"0"_s, {}})
                                  << u"The weight of the dish must be a number of grams from 1 to 100000 (100 kg)."_s;
        QTest::newRow("weight not a number")
            << true << std::optional(Dialogs::DishAnswer{u"Soup"_s, u"lots"_s, {}})
            << u"The weight of the dish must be a number of grams from 1 to 100000 (100 kg)."_s;
        QTest::newRow("servings 0") << true << std::optional(Dialogs::DishAnswer{u"Soup"_s, u"200"_s, u"0"_s})
                                    << u"The number of servings must be a whole number bigger than 0, or left empty."_s;
    }
    void mealList_savedAsProduct_badInputChangesNothing()
    {
        QFETCH(bool, withRows);
        QFETCH(std::optional<Dialogs::DishAnswer>, answer);
        QFETCH(QString, message);
        Window Win;
        TFodrinaForm &W = *Win.W;
        if (withRows) {
            QVERIFY(ShowActive(W));
            Win.Choose(u"milk"_s);
            Retype(Named<QLineEdit>(W, "ProductGEdit"), u"200"_s);
            QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        }
        // Whatever the portion added may have recorded is discarded, so Expected lists only what
        // the save action shows.
        Dialogs::TakeShown();
        Dialogs::QueueDishAnswer(answer);
        Named<QAction>(W, "MenuItemSaveListAsProduct")->trigger();
        QList<Dialogs::Shown> Expected;
        if (withRows)
            Expected.append({Dialogs::DialogKind::Dish, u"200"_s});
        if (!message.isEmpty())
            Expected.append({Dialogs::DialogKind::Message, message});
        QCOMPARE(Dialogs::TakeShown(), Expected);
        // Each refusal or cancel leaves the grid at its header plus four products, and the table
        // unchanged.
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 5);
        QVERIFY(!W.EnglishProductTableChanged());
    }

    // Typed into the real dialog: a value it refuses is reported and the dialog stays open at that
    // edit with the text as typed, so the user corrects it and OK adds the dish.
    void dishDialog_refusedValueKeepsItOpen_data()
    {
        // A null weight leaves the offered 200 in place; otherwise it is typed over it and is the
        // value refused.
        QTest::addColumn<QString>("weight");   // typed over the offered 200, or null
        QTest::addColumn<QString>("servings"); // typed
        QTest::addColumn<QString>("message");
        const QString Servings = u"The number of servings must be a whole number bigger than 0, or left empty."_s;
        const QString Weight = u"The weight of the dish must be a number of grams from 1 to 100000 (100 kg)."_s;
        QTest::newRow("servings 1.5") << QString() << u"1.5"_s << Servings;
        QTest::newRow("servings -1") << QString() << u"-1"_s << Servings;
        QTest::newRow("servings 1e9") << QString() << u"1e9"_s << Servings;
        // 200 g split into 99999 servings is about 0.002 g each, under the half gram a serving
        // needs.
        QTest::newRow("99999 servings")
            << QString() << u"99999"_s
            << u"With so many servings one serving would weigh less than half a gram. Please enter fewer servings."_s;
        QTest::newRow("weight 1e300") << u"1e300"_s << QString() << Weight;
        QTest::newRow("weight 0.001") << u"0.001"_s << QString() << Weight;
    }
    void dishDialog_refusedValueKeepsItOpen()
    {
        QFETCH(QString, weight);
        QFETCH(QString, servings);
        QFETCH(QString, message);
        Window Win;
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        Win.Choose(u"milk"_s);
        Retype(Named<QLineEdit>(W, "ProductGEdit"), u"200"_s);
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        Dialogs::TakeShown();
        // Driven proves the queued function actually ran with the dialog; otherwise none of the
        // checks inside it would have happened.
        bool Driven = false;
        Dialogs::QueueDishKeys([&](SaveListAsProductDialog &Dialog) {
            Driven = true;
            QTest::keyClicks(Dialog.NameEdit, u"Soup"_s);
            if (!weight.isNull())
                Retype(Dialog.WeightEdit, weight);
            QTest::keyClicks(Dialog.ServingsEdit, servings);
            QTest::keyClick(Dialog.ServingsEdit, Qt::Key_Return);
            // Return on a refused value must leave the dialog open.
            QVERIFY(Dialog.isVisible());
            QCOMPARE(Dialogs::TakeShown(), (QList<Dialogs::Shown>{{Dialogs::DialogKind::Dish, u"200"_s},
                                                                  {Dialogs::DialogKind::Message, message}}));
            // The focus moves to the refused edit, whose text is kept and fully selected, so
            // typing the correction replaces it.
            QLineEdit *Wrong = weight.isNull() ? Dialog.ServingsEdit : Dialog.WeightEdit;
            QCOMPARE(Dialog.focusWidget(), Wrong);
            QCOMPARE(Wrong->text(), weight.isNull() ? servings : weight);
            QCOMPARE(Wrong->selectedText(), Wrong->text());
            // The correction is 2 servings, or 200 g with the servings left empty, so the second
            // Return is accepted and closes the dialog.
            Type(Wrong, weight.isNull() ? u"2"_s : u"200"_s);
            QTest::keyClick(Wrong, Qt::Key_Return);
            QVERIFY(!Dialog.isVisible());
        });
        Named<QAction>(W, "MenuItemSaveListAsProduct")->trigger();
        QVERIFY(Driven);
        // Every shown item was already taken inside the dialog, so nothing is left after it
        // closes.
        QCOMPARE(Dialogs::TakeShown(), QList<Dialogs::Shown>());
        const int Row = Named<StringGrid>(W, "ProductStringGrid")->RowCount() - 1;
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Name, Row), u"Soup"_s);
        // 200 g of Milk cooked to the offered 200 g keeps Milk's 64 per 100 g.
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Energy, Row), u"64"_s);
        // Two servings of 200 g give a 100 g serving; with servings left empty there is no
        // measure.
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Measure, Row),
                 weight.isNull() ? u"1 serving = 100 g"_s : QString());
    }

    // A name the table already has is asked about: No goes back to the dialog, Yes adds the dish.
    void dishDialog_existingNameIsAskedAbout()
    {
        Window Win;
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        Win.Choose(u"oats"_s);
        Retype(Named<QLineEdit>(W, "ProductGEdit"), u"100"_s);
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        Dialogs::TakeShown();
        // The question quotes the name without its leading blank and matches the table's "Milk"
        // despite the different case.
        const Dialogs::Shown Question{Dialogs::DialogKind::Question,
                                      u"A product named “milk” is already in the table.\n"
                                      u"Add another one with the same name?"_s};
        // The first answer, No, keeps the dialog open; the second, Yes, lets the dish be added.
        Dialogs::QueueAnswer(QMessageBox::No);
        Dialogs::QueueAnswer(QMessageBox::Yes);
        Dialogs::QueueDishKeys([&](SaveListAsProductDialog &Dialog) {
            QTest::keyClicks(Dialog.NameEdit, u" milk"_s);
            QTest::keyClick(Dialog.NameEdit, Qt::Key_Return);
            QVERIFY(Dialog.isVisible());
            QCOMPARE(Dialogs::TakeShown(), (QList<Dialogs::Shown>{{Dialogs::DialogKind::Dish, u"100"_s}, Question}));
            QCOMPARE(Dialog.focusWidget(), Dialog.NameEdit);
            // Pressing Return again with the same name asks the same question, and this time the
            // queued Yes closes the dialog.
            QTest::keyClick(Dialog.NameEdit, Qt::Key_Return);
            QVERIFY(!Dialog.isVisible());
            QCOMPARE(Dialogs::TakeShown(), QList<Dialogs::Shown>{Question});
        });
        Named<QAction>(W, "MenuItemSaveListAsProduct")->trigger();
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 6);
        // The name is stored without its leading blank, and as typed in lower case rather than as
        // the existing "Milk".
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Name, 5), u"milk"_s);
        // 100 g of Oats cooked to the offered 100 g keeps Oats' 389 per 100 g.
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Energy, 5), u"389"_s);
    }

    // The standard buttons of the real boxes and dialogs in the interface's language; Qt's own
    // texts (file and print dialogs) come from its Russian translation and from our Lithuanian one
    // (Qt ships none). The cases run in this order, so each language replaces the one before.
    void boxesAndDialogs_speakTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("dish");     // OK, Cancel of the dish dialog
        QTest::addColumn<QStringList>("question"); // Yes, No of the delete question
        QTest::addColumn<QString>("qtCancel");     // Qt's own word for Cancel
        QTest::newRow("English") << 1 << QStringList{u"OK"_s, u"Cancel"_s} << QStringList{u"&Yes"_s, u"&No"_s}
                                 << u"Cancel"_s;
        QTest::newRow("Russian") << 2 << QStringList{u"OK"_s, u"Отмена"_s} << QStringList{u"&Да"_s, u"&Нет"_s}
                                 << u"Отмена"_s;
        QTest::newRow("Lithuanian") << 3 << QStringList{u"Gerai"_s, u"Atšaukti"_s} << QStringList{u"&Taip"_s, u"&Ne"_s}
                                    << u"Atšaukti"_s;
    }
    void boxesAndDialogs_speakTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, dish);
        QFETCH(QStringList, question);
        QFETCH(QString, qtCancel);
        Window Win;
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        // The combo's index counts from 0, the data column from 1.
        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(language - 1);
        // The first product's first three letters are used as the search, so the search matches
        // whatever the product is called in the chosen language.
        Win.Choose(Named<StringGrid>(W, "ProductStringGrid")->Cells(ProductColumn::Name, 1).left(3));
        Retype(Named<QLineEdit>(W, "ProductGEdit"), u"100"_s);
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
        QCOMPARE(W.Meals().RowCount(), 2);

        QStringList Seen;
        Dialogs::QueueDishKeys([&](SaveListAsProductDialog &Dialog) {
            // The dialog's OK and Cancel texts are read from its button box inside the queued
            // function, while the dialog is still open.
            const auto *Buttons = Dialog.findChild<QDialogButtonBox *>();
            Seen << Buttons->button(QDialogButtonBox::Ok)->text() << Buttons->button(QDialogButtonBox::Cancel)->text();
        });
        Named<QAction>(W, "MenuItemSaveListAsProduct")->trigger();
        QCOMPARE(Seen, dish);

        // A real box: the dialogs leave test mode for it.
        Dialogs::SetTestMode(false);
        Seen.clear();
        // The zero timer fires inside the modal box's own event loop and acts on whichever modal
        // widget is active then.
        QTimer::singleShot(0, [&] {
            auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!Box)
                return;
            // A box without a No button is not the delete question, so it is simply closed.
            if (!Box->button(QMessageBox::No)) { // not the question
                Box->close();
                return;
            }
            Seen << Box->button(QMessageBox::Yes)->text() << Box->button(QMessageBox::No)->text();
            // Answering No keeps the product, which the unchanged row count below confirms.
            Box->button(QMessageBox::No)->click();
        });
        const int Rows = Named<StringGrid>(W, "ProductStringGrid")->RowCount();
        Named<QAction>(W, "MenuItemDeleteSelectedProduct")->trigger();
        // Test mode is turned back on before any check, so a failing comparison cannot leave later
        // cases with real boxes.
        Dialogs::SetTestMode(true);
        QCOMPARE(Seen, question);
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), Rows);

        // Only the check of Qt's own Cancel text needs the installed Russian catalogue; everything
        // before it has already been checked.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ru.qm"_s))
            QSKIP("qtbase_ru.qm (qt6-translations-l10n) is not installed; scripts/install-deps.sh installs it");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    }
};

// QTEST_MAIN supplies the application object and main(); the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestHouseholdMeasures)
#include "test_household_measures.moc"
