// SPDX-License-Identifier: GPL-3.0-or-later
// A week planned at once in the window: what still fits today beside every product, the shown day
// repeated over a range chosen by keys and the range cleared again (each one step that Ctrl+Z takes
// back), and the shopping list of the days ahead with dishes broken into what went into them.

#include "form_fixture.h"
#include "storage/diary.h"
#include "ui/shopping_list_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QSignalSpy>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

// Today is taken once at start-up, and every day file, range and expected date below is counted
// from it.
const QDate Today = QDate::currentDate();
const QByteArray MilkAndApple = "Milk;150 g;64;150;96;4.8;5.4;7.2;\nApple;100 g;52;100;52;\n";
// The program writes the Apple line back with three more fields after its kcal, while the Milk
// line already has them, so a repeated day equals MilkAndAppleWritten and not the bytes first put
// down.
const QByteArray MilkAndAppleWritten = "Milk;150 g;64;150;96;4.8;5.4;7.2;\nApple;100 g;52;100;52;0.26;0.17;13.81;\n";
const QByteArray Bread = "Bread, rye;50 g;259;50;130;\n";

QByteArray DiaryIn(const FormFixture &F)
{
    // Skips the first run and points diary_folder at the fixture's diary folder, so the day files
    // PutDay writes are the ones the window reads.
    return "[Calories]\nfirst_run_of_program=0\ndiary_folder=" + F.Path(u"diary"_s).toUtf8() + "\n";
}

void PutDay(const FormFixture &F, const QDate &Day, const QByteArray &Bytes)
{
    // Creates the diary folder before the day file is written into it.
    QDir().mkpath(F.Path(u"diary"_s));
    FormFixture::Write(DiaryDayFile(F.Path(u"diary"_s), Day), Bytes);
}

QByteArray DayIn(const FormFixture &F, const QDate &Day)
{
    const QString File = DiaryDayFile(F.Path(u"diary"_s), Day);
    return QFileInfo::exists(File) ? FormFixture::Read(File) : QByteArray("<none>");
}

QList<QByteArray> Week(const FormFixture &F)
{
    QList<QByteArray> Days;
    // Five entries: index 0 is today and index 3 is today plus three days.
    for (int Day = 0; Day <= 4; ++Day)
        Days.append(DayIn(F, Today.addDays(Day)));
    return Days;
}

void AddPortion(TFodrinaForm &W, const QString &Search, const QString &Grams)
{
    // The search text and Return pick the match; the grams are retyped and Return adds the portion
    // to the day's list.
    Type(Named<QLineEdit>(W, "SearchEdit"), Search);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    Retype(Named<QLineEdit>(W, "ProductGEdit"), Grams);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
}

} // namespace

class TestPlanWeek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whatFitsToday_followsThePortionsAdded()
    {
        FormFixture F("[Calories]\nfirst_run_of_program=0\n");
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        auto *Grid = Named<StringGrid>(W, "ProductStringGrid");
        // Row 5 of the default table is Milk, as the next line checks.
        const int MilkRow = 5;
        QCOMPARE(Grid->Cells(ProductColumn::Name, MilkRow), u"Milk"_s);
        QCOMPARE(Grid->Cells(ProductColumn::FitsToday, 0), u"What fits today"_s);
        // With nothing eaten, what fits today equals the amount per day.
        QCOMPARE(Grid->Cells(ProductColumn::FitsToday, MilkRow), Grid->Cells(ProductColumn::PerDay, MilkRow));
        // The column has width 0 until KgKcalSwitch shows the full details.
        QCOMPARE(Grid->ColWidths(ProductColumn::FitsToday), 0); // shown with the full details
        Named<QCheckBox>(W, "KgKcalSwitch")->setChecked(true);
        QVERIFY(Grid->ColWidths(ProductColumn::FitsToday) > 0);

        AddPortion(W, u"milk"_s, u"500"_s); // 320 of 2000 kcal: 1680 left
        // Milk has 64 kcal per 100 g: 1680 / 64 × 100 = 2625 g, and the per-day amount is 2000 /
        // 64 × 100 = 3125 g.
        QCOMPARE(Grid->Cells(ProductColumn::FitsToday, MilkRow), u"2 kg 625 g"_s);
        QCOMPARE(Grid->Cells(ProductColumn::PerDay, MilkRow), u"3 kg 125 g"_s);
        QCOMPARE(Grid->Cells(ProductColumn::FitsToday, 7), u"unlimited"_s); // water
        // 2320 kcal: nothing left.
        AddPortion(W, u"sugar"_s, u"500"_s);
        // Once the day is over 2000 kcal, even the water row shows a dash instead of "unlimited".
        QCOMPARE(Grid->Cells(ProductColumn::FitsToday, 7), u"\u2014"_s);
        // Ctrl+Z takes the sugar portion back, so 1680 kcal are left again.
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Grid->Cells(ProductColumn::FitsToday, MilkRow), u"2 kg 625 g"_s);

        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
        QCOMPARE(Grid->Cells(ProductColumn::FitsToday, 0), u"Ещё можно съесть"_s);
        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(2);
        QCOMPARE(Grid->Cells(ProductColumn::FitsToday, 0), u"Dar galima suvalgyti"_s);
    }

    void repeatAndClear_overARangeChosenByKeys_areEachOneStepOfCtrlZ()
    {
        FormFixture F;
        PutDay(F, Today, MilkAndApple);
        PutDay(F, Today.addDays(2), Bread);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        const QList<QByteArray> Before = Week(F);

        // The range by keys: tomorrow stays the first day; Tab goes over its year, month and day to
        // the last day, whose sections are typed over.
        const QString Last = Today.addDays(3).toString(u"yyyyMMdd"_s);
        // The lambda drives the range dialog. From starts on tomorrow, and up to four Tabs cross
        // From's year, month and day sections until To has the focus.
        Dialogs::QueueDayRangeKeys([&Last](QDialog &Dialog) {
            auto *From = Named<QDateEdit>(Dialog, "RangeFromEdit");
            auto *To = Named<QDateEdit>(Dialog, "RangeToEdit");
            QCOMPARE(From->date(), Today.addDays(1));
            QTRY_VERIFY(From->hasFocus());
            for (int Tab = 0; Tab < 4 && !To->hasFocus(); ++Tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(To->hasFocus());
            // The digits fill To's sections in order, giving today plus three days.
            QTest::keyClicks(QApplication::focusWidget(), Last);
            QCOMPARE(To->date(), Today.addDays(3));
            QTest::keyClick(To, Qt::Key_Return);
        });
        // Answers the question raised for today plus two, whose bread list is replaced.
        Dialogs::QueueChoice(1); // the day with a list: replace it
        Named<QAction>(W, "MenuItemRepeatDay")->trigger();
        W.activateWindow();
        // The window is made active again after the dialogs, so the later key clicks reach it.
        QVERIFY(QTest::qWaitForWindowActive(&W));
        QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
        // The range dialog is first and the choice second, and the choice names the day with a
        // list in ISO form.
        QCOMPARE(Shown.size(), 2);
        QCOMPARE(Shown[1].Kind, Dialogs::DialogKind::Choice);
        QVERIFY(Shown[1].Text.contains(Today.addDays(2).toString(Qt::ISODate)));
        // Today is unchanged, days 1 to 3 get the repeated list, and day 4 stays without a file.
        QCOMPARE(Week(F), (QList<QByteArray>{Before[0], MilkAndAppleWritten, MilkAndAppleWritten, MilkAndAppleWritten,
                                             "<none>"}));

        Named<QLineEdit>(W, "SearchEdit")->setFocus();
        // One Ctrl+Z restores all three days, including the bread day that was replaced.
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Week(F), Before);
        // Ctrl+Shift+Z makes the repeat again.
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Week(F)[3], MilkAndAppleWritten);

        // Cleared from today on: the shown list goes too, and comes back with the others.
        Dialogs::QueueDayRange(Dialogs::DayRange{Today, Today.addDays(4)});
        Named<QAction>(W, "MenuItemClearDays")->trigger();
        // The dialog first offers today to today plus six days; the queued answer narrows this to
        // today plus four.
        QCOMPARE(Dialogs::TakeShown(),
                 (QList<Dialogs::Shown>{{Dialogs::DialogKind::DayRange, Today.toString(Qt::ISODate) + u'/' +
                                                                            Today.addDays(6).toString(Qt::ISODate)}}));
        QCOMPARE(Week(F), (QList<QByteArray>(5, "<none>")));
        // Today is among the cleared days, so the shown list and its total are emptied as well.
        QCOMPARE(W.Meals().RowCount(), 1);
        QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"0"_s);
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier);
        // The same single Ctrl+Z brings back today's two portions and the later files.
        QCOMPARE(W.Meals().RowCount(), 3);
        QCOMPARE(Week(F)[3], MilkAndAppleWritten);

        // Nothing to repeat on an empty day; a range dialog cancelled changes nothing.
        Named<QPushButton>(W, "ClearButton")->click();
        // Drops whatever the clear showed, so only the repeat's message is compared.
        Dialogs::TakeShown();
        Named<QAction>(W, "MenuItemRepeatDay")->trigger();
        QCOMPARE(Dialogs::TakeShown(),
                 (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, u"This day has no list to repeat."_s}}));
    }

    void shoppingList_sumsTheDaysAhead_inMeasures_withDishesBroken()
    {
        FormFixture F;
        FormFixture::Write(F.Path(u"program/Resources/Fodrina_en.txt"_s),
                           EnglishTable + "Egg, whole;143;12.6;9.5;0.7;1 large;50;\n");
        PutDay(F, Today, "Milk;600 g;64;600;384;\nBread, rye;400 g;259;400;1036;\n");
        PutDay(F, Today.addDays(1), "Egg, whole;300 g;143;300;429;\n");
        PutDay(F, Today.addDays(3), "Egg, whole;300 g;143;300;429;\nSoup;500 g;142;500;710;\n");
        // Today plus eight lies past the default last day, today plus seven.
        PutDay(F, Today.addDays(8), "Egg, whole;1000 g;143;1000;1430;\n"); // after the week
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));

        // Today's list saved as a dish of 1000 g: it remembers what went into it.
        Dialogs::QueueDishAnswer(Dialogs::DishAnswer{u"Soup"_s, u"1000"_s, QString()});
        Named<QAction>(W, "MenuItemSaveListAsProduct")->trigger();
        // The dish is stored as its name and total grams, then each ingredient's grams, and ends
        // with a blank line.
        QCOMPARE(FormFixture::Read(F.UserFolder() + u"dishes.txt"_s),
                 QByteArray("Soup;1000;\nMilk;600;\nBread, rye;400;\n\n"));

        Named<QAction>(W, "MenuItemShoppingList")->trigger();
        ShoppingListDialog *List = MealPanel(W).ShoppingList();
        QVERIFY(List);
        QSignalSpy Shown(List, &ShoppingListDialog::ListShown);
        // Reading runs in the background, so the test waits for it to finish.
        QTRY_VERIFY(!List->Reading());
        // The range starts tomorrow, so today's Milk and Bread count only through the soup.
        QCOMPARE(List->FirstDay(), Today.addDays(1));
        QCOMPARE(List->LastDay(), Today.addDays(7));
        // The 500 g of Soup on day 3 is half of the 1000 g dish: Milk 600 × 0.5 = 300 g and Bread
        // 400 × 0.5 = 200 g. Eggs are 300 + 300 = 600 g, which is 12 × 50 g, over 2 days. Rows are
        // sorted by name.
        QCOMPARE(List->Rows(), (QList<QStringList>{{u"Bread, rye"_s, u"200 g"_s, u"200"_s, u"1"_s},
                                                   {u"Egg, whole"_s, u"12 large, 600 g"_s, u"600"_s, u"2"_s},
                                                   {u"Milk"_s, u"300 g"_s, u"300"_s, u"1"_s}}));
        QCOMPARE(Named<StringGrid>(*List, "ShoppingGrid")->Cells(1, 2), u"12 large, 600 g"_s);

        const QString Csv = F.Path(u"shopping.csv"_s);
        Dialogs::QueueFileName(Csv);
        Named<QPushButton>(*List, "ShoppingExportButton")->click();
        // The file starts with a UTF-8 byte order mark, lines end in CRLF, and fields holding
        // commas are quoted.
        QCOMPARE(FormFixture::Read(Csv), QByteArray("\xEF\xBB\xBFProduct,Amount,Grams,Days\r\n"
                                                    "\"Bread, rye\",200 g,200,1\r\n"
                                                    "\"Egg, whole\",\"12 large, 600 g\",600,2\r\n"
                                                    "Milk,300 g,300,1\r\n"));
        const QString Pdf = F.Path(u"shopping.pdf"_s);
        Dialogs::QueueFileName(Pdf);
        Named<QPushButton>(*List, "ShoppingPrintButton")->click();
        QVERIFY(FormFixture::Read(Pdf).startsWith("%PDF"));

        // Without breaking the dishes, the soup is bought as it is; tomorrow's list changed shows.
        Named<QCheckBox>(*List, "ShoppingDishesBox")->setChecked(false);
        QTRY_VERIFY(!List->Reading());
        QCOMPARE(List->Rows().size(), 2);
        QCOMPARE(List->Rows()[1], (QStringList{u"Soup"_s, u"500 g"_s, u"500"_s, u"1"_s}));
        Named<QDateEdit>(*List, "ShoppingToEdit")->setDate(Today.addDays(8));
        QTRY_VERIFY(!List->Reading());
        // Adding today plus eight gives 600 + 1000 = 1600 g, which is 32 large eggs over 3 days.
        QCOMPARE(List->Rows()[0], (QStringList{u"Egg, whole"_s, u"32 large, 1600 g"_s, u"1600"_s, u"3"_s}));
        // The list was read at least three times: when it opened, after the checkbox, and after
        // the date change.
        QVERIFY(Shown.count() >= 3);

        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
        // Changing the language retitles the dialog that is already open.
        QCOMPARE(List->windowTitle(), u"Список покупок"_s);
        Named<QPushButton>(*List, "ShoppingCloseButton")->click();
        // Closing the dialog clears the panel's pointer, which may happen only after events run,
        // so the test waits.
        QTRY_VERIFY(!MealPanel(W).ShoppingList());
    }
};

QTEST_MAIN(TestPlanWeek)
#include "test_plan_week.moc"
