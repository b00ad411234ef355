// SPDX-License-Identifier: GPL-3.0-or-later
// History in and out through the meal list's pop-up menu: a tracker's export imported once, with
// one question for the days that have a list and a summary; the shown day read again and its
// change undoable; dates that read two ways asked about; the diary exported for a spreadsheet of
// the interface's language and read back unchanged.

#include "form_fixture.h"
#include "storage/diary.h"

#include <QAction>
#include <QMenu>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

// Settings text for the program: it marks the first run as done, picks the interface language by
// number and points the diary at a folder inside the test's own. The default is 1; the tests below
// pass 2 and 3, and their messages then come out in Russian and Lithuanian.
QByteArray DiaryIn(const FormFixture &F, int Language = 1)
{
    return "[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(Language) +
           "\ndiary_folder=" + F.Path(u"diary"_s).toUtf8() + "\n";
}

// Writes one day's diary file where the program looks for it. mkpath leaves an existing folder as
// it is, and it lets the first day go into a fresh fixture.
void PutDay(const FormFixture &F, const QDate &Day, const QByteArray &Bytes)
{
    QDir().mkpath(F.Path(u"diary"_s));
    FormFixture::Write(DiaryDayFile(F.Path(u"diary"_s), Day), Bytes);
}

// Keeps only the kinds of the dialogs shown, in order, so one comparison checks both which dialogs
// came and in what sequence.
QList<Dialogs::DialogKind> Kinds(const QList<Dialogs::Shown> &Shown)
{
    QList<Dialogs::DialogKind> Result;
    for (const Dialogs::Shown &S : Shown)
        Result.append(S.Kind);
    return Result;
}

QByteArray PerFood(const QDate &Today)
{
    const QByteArray Yesterday = Today.addDays(-1).toString(Qt::ISODate).toLatin1();
    const QByteArray Day = Today.toString(Qt::ISODate).toLatin1();
    return "Day,Time,Group,Food Name,Amount,Energy (kcal),Protein (g),Fat (g),Carbs (g)\n" + Yesterday +
           ",08:00,Breakfast,Porridge,1.00 bowl - 250g,180,6,3.5,30\n" + Day +
           ",12:00,Lunch,\"Soup, lentil\",300.00 g,270,18,6,36\n" + Day + ",19:00,Dinner,Tea,1 cup,2,0,0,0.5\n" + Day +
           ",19:00,Dinner,,1 cup,2,0,0,0.5\n";
}

} // namespace

class TestHistoryTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Today already has a bread list, so the import asks once, and choice 0 adds to that list.
    // Yesterday has no list and is written without a question.
    void import_asksOnceWritesOnceAndIsUndoneOnTheShownDay()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        PutDay(F, Today, "Bread;2 slices;250;60;150;\n");
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        F.Write(F.Path(u"export.csv"_s), PerFood(Today));
        TFodrinaForm &W = F.Start();
        QCOMPARE(Named<QAction>(W, "MenuItemImportHistory")->text(), u"Import history…"_s);
        QVERIFY(Named<QMenu>(W, "PopupMenuSelectedProductstListStringGrid")
                    ->actions()
                    .contains(Named<QAction>(W, "MenuItemExportDiary")));

        Dialogs::QueueFileName(F.Path(u"export.csv"_s));
        Dialogs::QueueChoice(0); // add to the day's list
        Named<QAction>(W, "MenuItemImportHistory")->trigger();
        const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
        // A choice, then the summary, with no second question for yesterday.
        QCOMPARE(Kinds(Shown), (QList<Dialogs::DialogKind>{Dialogs::DialogKind::Choice, Dialogs::DialogKind::Message}));
        QVERIFY(Shown[0].Text.startsWith(u"Days in this file that already have a list of their own: 1."_s));
        QCOMPARE(Shown[1].Text, u"Imported from %1:\nDays: 2, portions: 3\n"
                                u"Days with a list of their own, rows added: 1\nRows skipped: 1\nline 5: no name"_s.arg(
                                    QDir::toNativeSeparators(F.Path(u"export.csv"_s))));
        // The imported rows follow the bread in the diary's own layout: name, amount, kcal per 100
        // g, grams, kcal, protein, fat, carbohydrate. Tea has no grams, so its kcal per 100 g
        // stays empty and its grams are 0. Soup is 270 kcal in 300 g, which gives 90.
        QCOMPARE(FormFixture::Read(DiaryDayFile(W.DiaryFolder(), Today)),
                 QByteArray("Bread;2 slices;250;60;150;\nSoup, lentil;300.00 g;90;300;270;18;6;36;\n"
                            "Tea;1 cup;;0;2;0;0;0.5;\n"));
        QCOMPARE(FormFixture::Read(DiaryDayFile(W.DiaryFolder(), Today.addDays(-1))),
                 QByteArray("Porridge;1.00 bowl - 250g;72;250;180;6;3.5;30;\n"));
        // The shown day shows the rows at once (the title row counts).
        QCOMPARE(W.Meals().RowCount(), 4);
        // 150 for the bread + 270 for the soup + 2 for the tea.
        QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"422"_s);

        // The same file again: nothing to ask, nothing written.
        Dialogs::QueueFileName(F.Path(u"export.csv"_s));
        // No choice is queued, because the import must not ask when every row is already in its
        // day.
        Named<QAction>(W, "MenuItemImportHistory")->trigger();
        const QList<Dialogs::Shown> Again = Dialogs::TakeShown();
        QCOMPARE(Kinds(Again), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Message});
        QVERIFY(Again[0].Text.contains(u"\nDays: 0, portions: 0\nDays that already held these rows, unchanged: 2\n"_s));
        QCOMPARE(W.Meals().RowCount(), 4);

        // Undo returns the shown day to the bread alone, both in the list (title row and bread)
        // and in today's file.
        Named<QAction>(W, "UndoMealListAction")->trigger();
        QCOMPARE(W.Meals().RowCount(), 2);
        QCOMPARE(FormFixture::Read(DiaryDayFile(W.DiaryFolder(), Today)), QByteArray("Bread;2 slices;250;60;150;\n"));
    }

    // The pop-up menu of the meal list, as the Menu key or a right click opens it: the arrows and
    // Return run the item.
    void import_isReachedByKeys()
    {
        FormFixture F;
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        F.Write(F.Path(u"export.csv"_s), PerFood(QDate::currentDate()));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        // Emitting the signal opens the menu the way a right click at that point would, without
        // depending on where the grid's cells lie.
        Q_EMIT Named<QWidget>(W, "SelectedProductstListStringGrid")->customContextMenuRequested(QPoint(5, 5));
        auto *Menu = Named<QMenu>(W, "PopupMenuSelectedProductstListStringGrid");
        QTRY_VERIFY(Menu->isVisible());
        // Presses Down until the import item is active. The bound of 20 ends the loop if the item
        // is never reached, and the comparison after it then fails.
        for (int i = 0; i < 20 && Menu->activeAction() != Named<QAction>(W, "MenuItemImportHistory"); ++i)
            QTest::keyClick(Menu, Qt::Key_Down);
        QCOMPARE(Menu->activeAction(), Named<QAction>(W, "MenuItemImportHistory"));
        Dialogs::QueueFileName(F.Path(u"export.csv"_s));
        QTest::keyClick(Menu, Qt::Key_Return);
        // QTRY_COMPARE waits while the event loop runs the item. The 3 rows are the title, soup
        // and tea; today had no list, so nothing was asked.
        QTRY_COMPARE(W.Meals().RowCount(), 3);
        QCOMPARE(Kinds(Dialogs::TakeShown()), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Message});
    }

    void import_cancelledAtTheQuestion_writesNothing()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        PutDay(F, Today, "Bread;2 slices;250;60;150;\n");
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        F.Write(F.Path(u"export.csv"_s), PerFood(Today));
        TFodrinaForm &W = F.Start();
        Dialogs::QueueFileName(F.Path(u"export.csv"_s));
        // Choice -1 answers the question as cancelled. Then no day may be written, not even
        // yesterday, which needed no question.
        Dialogs::QueueChoice(-1);
        Named<QAction>(W, "MenuItemImportHistory")->trigger();
        QCOMPARE(Kinds(Dialogs::TakeShown()), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Choice});
        QVERIFY(!QFileInfo::exists(DiaryDayFile(W.DiaryFolder(), Today.addDays(-1))));
        // Today's list still holds just the title and the bread.
        QCOMPARE(W.Meals().RowCount(), 2);
    }

    void weighIns_withDatesThatReadTwoWays_askWhichDay()
    {
        FormFixture F;
        QDir().mkpath(F.UserFolder());
        // Language 2, so the question and the summary come in Russian.
        F.Write(F.IniFile(), DiaryIn(F, 2));
        F.Write(F.Path(u"weights.csv"_s), "Date,Weight (lbs)\n03/04/2024,154.5\n05/04/2024,\"154,0\"\nnote,1\n");
        TFodrinaForm &W = F.Start();
        Dialogs::QueueFileName(F.Path(u"weights.csv"_s));
        Dialogs::QueueChoice(1); // the second reading: month first
        Named<QAction>(W, "MenuItemImportHistory")->trigger();
        const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
        QCOMPARE(Kinds(Shown), (QList<Dialogs::DialogKind>{Dialogs::DialogKind::Choice, Dialogs::DialogKind::Message}));
        QCOMPARE(Shown[0].Text,
                 u"Даты в файле weights.csv можно прочитать двумя способами. Какой это день: 03/04/2024?"_s);
        QVERIFY(Shown[1].Text.contains(
            u"\nЗаписей веса: 2\nПропущено строк: 1\nстрока 4: нет даты, которую можно прочитать"_s));
        // Reading month first gives March 4 and May 4. Pounds become kilograms with two decimals:
        // 154.5 lb is 70.08 kg and 154.0 lb is 69.85 kg.
        QCOMPARE(FormFixture::Read(F.UserFolder() + u"Weight.txt"_s),
                 QByteArray("2024-03-04;70.08;\n2024-05-04;69.85;\n"));
    }

    void export_writesTheLanguagesSeparatorsAndReadsBackUnchanged()
    {
        FormFixture F;
        // Three days; the range chosen below holds only the first two.
        PutDay(F, QDate(2024, 3, 1), "Milk;150 g;64;150;96;4.8;5.4;7.2;\nOats;40 g;379;40;151.6;5.3;2.6;27.1;\n");
        PutDay(F, QDate(2024, 3, 3), "Tea;1 cup;1;250;2.5;\n");
        PutDay(F, QDate(2024, 3, 9), "Cake;100 g;350;100;350;5;20;40;\n");
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F, 3));
        // Of these weighings, only March 2 falls inside the range.
        F.Write(F.UserFolder() + u"Weight.txt"_s, "2024-03-02;70.5;\n2024-04-01;70;\n");
        TFodrinaForm &W = F.Start();
        // The two queued days answer the two date questions, March 1 to March 5. So March 9 and
        // April 1 stay out.
        Dialogs::QueueDay(QDate(2024, 3, 1));
        Dialogs::QueueDay(QDate(2024, 3, 5));
        Dialogs::QueueFileName(F.Path(u"dienynas"_s));
        Named<QAction>(W, "MenuItemExportDiary")->trigger();
        const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
        QCOMPARE(Kinds(Shown), (QList<Dialogs::DialogKind>{Dialogs::DialogKind::Day, Dialogs::DialogKind::Day,
                                                           Dialogs::DialogKind::Message}));
        QVERIFY(Shown[2].Text.startsWith(u"Eksportuota dienų: 2, porcijų: 3. Failai:\n"_s));
        // The Lithuanian spreadsheet form: a byte-order mark, semicolons, decimal commas and CRLF
        // line ends. Grams come before kcal per 100 g, unlike the diary's own order, and the tea's
        // missing nutrients stay empty.
        QCOMPARE(
            FormFixture::Read(F.Path(u"dienynas.csv"_s)),
            u"\uFEFFData;Pavadinimas;Kiekis;Gramai;kcal/100 g;kcal;Baltymai (g);Riebalai (g);Angliavandeniai (g)\r\n"
            u"2024-03-01;Milk;150 g;150;64;96;4,8;5,4;7,2\r\n"
            u"2024-03-01;Oats;40 g;40;379;151,6;5,3;2,6;27,1\r\n"
            u"2024-03-03;Tea;1 cup;250;1;2,5;;;\r\n"_s.toUtf8());
        // Day sums for March 1: 150 + 40 = 190 g, 96 + 151.6 = 247.6 kcal, 4.8 + 5.3 = 10.1 g
        // protein, 5.4 + 2.6 = 8 g fat, 7.2 + 27.1 = 34.3 g carbohydrate.
        QCOMPARE(FormFixture::Read(F.Path(u"dienynas - dienų sumos.csv"_s)),
                 u"\uFEFFData;Porcijų skaičius;Gramai;kcal;Baltymai (g);Riebalai (g);Angliavandeniai (g)\r\n"
                 u"2024-03-01;2;190;247,6;10,1;8;34,3\r\n"
                 u"2024-03-03;1;250;2,5;;;\r\n"_s.toUtf8());
        QCOMPARE(FormFixture::Read(F.Path(u"dienynas - svoris.csv"_s)),
                 u"\uFEFFData;Svoris (kg)\r\n2024-03-02;70,5\r\n"_s.toUtf8());

        // Read back into the diary it came from: every day holds its rows already.
        Dialogs::QueueFileName(F.Path(u"dienynas.csv"_s));
        // Reading the export back finds each exported row already in its day. Nothing is asked or
        // written, and both days count as unchanged.
        Named<QAction>(W, "MenuItemImportHistory")->trigger();
        const QList<Dialogs::Shown> Back = Dialogs::TakeShown();
        QCOMPARE(Kinds(Back), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Message});
        QVERIFY(
            Back[0].Text.contains(u"\nDienų: 0, porcijų: 0\nDienų, kuriose šios eilutės jau buvo (nepakeista): 2"_s));
    }
};

QTEST_MAIN(TestHistoryTransfer)
#include "test_history_transfer.moc"
