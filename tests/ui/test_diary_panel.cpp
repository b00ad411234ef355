// SPDX-License-Identifier: GPL-3.0-or-later
// The diary in the window: the shown day's list is on disk after every change and comes back at
// the next start; the keys and buttons walk the days; another day's list is added; undo and redo;
// the calendar's marks; another program's change read again; unreadable files and an unwritable
// folder never cost a list unasked.

#include "form_fixture.h"
#include "storage/diary.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QMenu>
#include <QTextCharFormat>
#include <QToolButton>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray MilkAndApple = "Milk;150 g;64;150;96;4.8;5.4;7.2;\nApple;100 g;52;100;52;\n";
// The same day as the window writes it back: the apple takes its nutrients from the product table.
const QByteArray MilkAndAppleWritten = "Milk;150 g;64;150;96;4.8;5.4;7.2;\nApple;100 g;52;100;52;0.26;0.17;13.81;\n";

// Settings that put the diary in the test's own folder, so days can be laid out before the start.
QByteArray DiaryIn(const FormFixture &F)
{
    return "[Calories]\nfirst_run_of_program=0\ndiary_folder=" + F.Path(u"diary"_s).toUtf8() + "\n";
}

void PutDay(const FormFixture &F, const QDate &Day, const QByteArray &Bytes)
{
    QDir().mkpath(F.Path(u"diary"_s));
    FormFixture::Write(DiaryDayFile(F.Path(u"diary"_s), Day), Bytes);
}

void AddPortion(TFodrinaForm &W, const QString &Search, const QString &Grams)
{
    Type(Named<QLineEdit>(W, "SearchEdit"), Search);
    QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Return);
    Retype(Named<QLineEdit>(W, "ProductGEdit"), Grams);
    QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Return);
}

QStringList Names(const TFodrinaForm &W)
{
    QStringList Names;
    for (int Row = 1; Row < W.Meals().RowCount(); ++Row)
        Names.append(W.Meals().Cells(MealColumn::Name, Row));
    return Names;
}

QList<Dialogs::DialogKind> Kinds(const QList<Dialogs::Shown> &Shown)
{
    QList<Dialogs::DialogKind> Kinds;
    for (const Dialogs::Shown &S : Shown)
        Kinds.append(S.Kind);
    return Kinds;
}

} // namespace

class TestDiaryPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A portion typed in is on disk when its Return has been handled: a kill right after it
    // (no close, nothing more run) loses nothing, and the next start shows it.
    void portionAdded_isOnDiskAtOnce_andShownAtNextStart()
    {
        FormFixture F;
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        QCOMPARE(W.ShownDay(), QDate::currentDate());
        QCOMPARE(W.Meals().RowCount(), 1); // a new day starts empty
        QVERIFY(!W.DiaryFolder().isEmpty());
        QVERIFY(W.DiaryFolder().startsWith(W.Storage().UserDataFolder));
        AddPortion(W, u"buttermilk"_s, u"150"_s);
        const QString File = DiaryDayFile(W.DiaryFolder(), QDate::currentDate());
        QCOMPARE(FormFixture::Read(File), QByteArray("Buttermilk;150 g;40;150;60;4.965;1.32;7.185;\n"));
        QVERIFY(AboutText(W).endsWith(W.DiaryFolder()));

        F.Form.reset(); // gone without closing, as after a kill
        TFodrinaForm &Again = F.Start();
        QCOMPARE(Names(Again), QStringList{u"Buttermilk"_s});
        QCOMPARE(Named<QLineEdit>(Again, "TotalCaloriesEdit")->text(), u"60"_s);
        QCOMPARE(Dialogs::TakeShown().size(), 0);
    }

    // Alt+Left, Alt+Right and Alt+Home walk the days; each shows its own list; days ahead are
    // allowed, a day before 1900 is not.
    void altKeys_walkTheDays()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        PutDay(F, Today.addDays(-1), "Apple;100 g;52;100;52;\n");
        PutDay(F, Today.addDays(1), MilkAndApple);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        QCOMPARE(W.DiaryFolder(), F.Path(u"diary"_s));
        QCOMPARE(W.Meals().RowCount(), 1);

        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(W.ShownDay(), Today.addDays(-1));
        QCOMPARE(Names(W), QStringList{u"Apple"_s});
        QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"52"_s);
        QTest::keyClick(Named<StringGrid>(W, "SelectedProductstListStringGrid"), Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(W.ShownDay(), Today.addDays(1));
        QCOMPARE(Names(W), (QStringList{u"Milk"_s, u"Apple"_s}));
        QTest::keyClick(Named<QLineEdit>(W, "ProductGEdit"), Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(W.ShownDay(), Today);
        QCOMPARE(W.Meals().RowCount(), 1);

        // The buttons do the same, and reach the first day there is and no further.
        W.ShowDay(QDate(1900, 1, 2));
        Named<QToolButton>(W, "DiaryPreviousDayButton")->click();
        QCOMPARE(W.ShownDay(), QDate(1900, 1, 1));
        Named<QToolButton>(W, "DiaryPreviousDayButton")->click();
        QCOMPARE(W.ShownDay(), QDate(1900, 1, 1));
        Named<QToolButton>(W, "DiaryTodayButton")->click();
        QCOMPARE(W.ShownDay(), Today);
        QCOMPARE(Dialogs::TakeShown().size(), 0);
    }

    void shownDay_inTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("Language");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("TodayCaption");
        QTest::newRow("English") << 1 << u"Thursday, 17 December 2026"_s << u"Today"_s;
        QTest::newRow("Russian") << 2 << u"четверг, 17 декабря 2026 г."_s << u"Сегодня"_s;
        QTest::newRow("Lithuanian") << 3 << u"2026 m. gruodžio 17 d., ketvirtadienis"_s << u"Šiandien"_s;
    }
    void shownDay_inTheInterfaceLanguage()
    {
        QFETCH(int, Language);
        QFETCH(QString, Text);
        QFETCH(QString, TodayCaption);
        FormFixture F("[Calories]\nlanguage=" + QByteArray::number(Language) + "\n");
        TFodrinaForm &W = F.Start();
        W.ShowDay(QDate(2026, 12, 17));
        QCOMPARE(Named<QToolButton>(W, "DiaryDateButton")->text(), Text);
        QVERIFY(Named<QToolButton>(W, "DiaryDateButton")->accessibleName().contains(Text));
        QCOMPARE(Named<QToolButton>(W, "DiaryTodayButton")->text(), TodayCaption);
        // Every part of the control is named and reached by Tab.
        for (QToolButton *Button :
             {Named<QToolButton>(W, "DiaryPreviousDayButton"), Named<QToolButton>(W, "DiaryDateButton"),
              Named<QToolButton>(W, "DiaryNextDayButton"), Named<QToolButton>(W, "DiaryTodayButton")}) {
            QVERIFY(!Button->objectName().isEmpty());
            QVERIFY(!Button->accessibleName().isEmpty());
            QVERIFY(Button->focusPolicy() & Qt::TabFocus);
        }
        // Above the forecast, covering no designed control of the bottom area.
        W.show();
        for (QWidget *Designed : std::initializer_list<QWidget *>{
                 Named<QLabel>(W, "TotalCaloriesLabel"), Named<QLineEdit>(W, "OutputText"),
                 Named<ColorBox>(W, "TotalCaloriesColorBox"), Named<QTabWidget>(W, "FodrinaPageControl")})
            QVERIFY2(!InClientArea(W, Named<QWidget>(W, "DiaryDayPanel")).intersects(InClientArea(W, Designed)),
                     qPrintable(Designed->objectName()));
        QVERIFY(InClientArea(W, Named<QWidget>(W, "DiaryDayPanel")).right() <=
                InClientArea(W, Named<QLineEdit>(W, "OutputText")).right());
    }

    // Undo brings back a cleared day, on screen and on disk; both redo keys clear it again. An edit
    // with typing to undo keeps Ctrl+Z for itself.
    void undoAndRedo_ofClearAll()
    {
        FormFixture F;
        PutDay(F, QDate::currentDate(), MilkAndApple);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        const QString File = DiaryDayFile(W.DiaryFolder(), QDate::currentDate());
        Named<QPushButton>(W, "ClearButton")->click();
        QCOMPARE(W.Meals().RowCount(), 1);
        QVERIFY(!QFileInfo::exists(File)); // an empty day has no file

        QVERIFY(Named<QLineEdit>(W, "SearchEdit")->hasFocus());
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Names(W), (QStringList{u"Milk"_s, u"Apple"_s}));
        QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"148"_s);
        QCOMPARE(FormFixture::Read(File), MilkAndAppleWritten);

        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(W.Meals().RowCount(), 1);
        QVERIFY(!QFileInfo::exists(File));
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(W.Meals().RowCount(), 1);

        // Typing in the search box is undone there first; the list stays.
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier); // the list back
        Type(Named<QLineEdit>(W, "SearchEdit"), u"mi"_s);
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE_NE(Named<QLineEdit>(W, "SearchEdit")->text(), u"mi"_s);
        QCOMPARE(W.Meals().RowCount(), 3);
        QCOMPARE(FormFixture::Read(File), MilkAndAppleWritten);
    }

    // Undo of an added portion and of a deleted row, each written.
    void undo_ofAddAndDelete()
    {
        FormFixture F;
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        const QString File = DiaryDayFile(W.DiaryFolder(), QDate::currentDate());
        AddPortion(W, u"apple"_s, u"100"_s);
        AddPortion(W, u"buttermilk"_s, u"150"_s);
        Named<StringGrid>(W, "SelectedProductstListStringGrid")->SetRow(1);
        Named<QPushButton>(W, "DeleteProductButton")->click();
        QCOMPARE(Names(W), QStringList{u"Buttermilk"_s});
        Named<QAction>(W, "UndoMealListAction")->trigger();
        QCOMPARE(Names(W), (QStringList{u"Apple"_s, u"Buttermilk"_s}));
        Named<QAction>(W, "UndoMealListAction")->trigger();
        Named<QAction>(W, "UndoMealListAction")->trigger();
        QCOMPARE(W.Meals().RowCount(), 1);
        QVERIFY(!QFileInfo::exists(File));
        Named<QAction>(W, "RedoMealListAction")->trigger();
        QCOMPARE(FormFixture::Read(File), QByteArray("Apple;100 g;52;100;52;0.26;0.17;13.81;\n"));
        // Another day has its own history: undo there changes nothing of today.
        Named<QToolButton>(W, "DiaryNextDayButton")->click();
        Named<QAction>(W, "UndoMealListAction")->trigger();
        QCOMPARE(W.Meals().RowCount(), 1);
        QVERIFY(!QFileInfo::exists(DiaryDayFile(W.DiaryFolder(), QDate::currentDate().addDays(1))));
        QCOMPARE(FormFixture::Read(File), QByteArray("Apple;100 g;52;100;52;0.26;0.17;13.81;\n"));
    }

    // The pop-up item after the others: a calendar with yesterday chosen, that day's rows appended
    // and written; a day without a list says so.
    void addOtherDay_appendsItsRows()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        PutDay(F, Today.addDays(-1), MilkAndApple);
        PutDay(F, Today, "Bread, rye;50 g;259;50;129.5;\n");
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        // After the other items; only "Bring back the cleared list" comes after it.
        const QList<QAction *> Items = Named<QMenu>(W, "PopupMenuSelectedProductstListStringGrid")->actions();
        QCOMPARE(Items.at(Items.size() - 2), Named<QAction>(W, "MenuItemAddOtherDayList"));
        QCOMPARE(Items.constLast(), Named<QAction>(W, "MenuItemBringBackCleared"));
        QCOMPARE(Named<QMenu>(W, "PopupMenuSelectedProductstListStringGrid")->actions().constFirst(),
                 Named<QAction>(W, "MenuItemLoadSelectedProductsList"));
        QCOMPARE(Named<QAction>(W, "MenuItemAddOtherDayList")->text(), u"Add the list of another day…"_s);

        Dialogs::QueueDay(Today.addDays(-1));
        Named<QAction>(W, "MenuItemAddOtherDayList")->trigger();
        const auto Shown = Dialogs::TakeShown();
        QCOMPARE(Shown.size(), 1);
        QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Day);
        QCOMPARE(Shown[0].Text, Today.addDays(-1).toString(Qt::ISODate));
        QCOMPARE(Names(W), (QStringList{u"Bread, rye"_s, u"Milk"_s, u"Apple"_s}));
        QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"278"_s); // 129.5 + 96 + 52, rounded half to even
        QCOMPARE(FormFixture::Read(DiaryDayFile(W.DiaryFolder(), Today)),
                 QByteArray("Bread, rye;50 g;259;50;129.5;4.25;1.65;24.15;\n"
                            "Milk;150 g;64;150;96;4.8;5.4;7.2;\n"
                            "Apple;100 g;52;100;52;0.26;0.17;13.81;\n"));
        Named<QAction>(W, "UndoMealListAction")->trigger();
        QCOMPARE(Names(W), QStringList{u"Bread, rye"_s});

        Dialogs::QueueDay(Today.addDays(-30));
        Named<QAction>(W, "MenuItemAddOtherDayList")->trigger();
        const auto Empty = Dialogs::TakeShown();
        QCOMPARE(Kinds(Empty), (QList<Dialogs::DialogKind>{Dialogs::DialogKind::Day, Dialogs::DialogKind::Message}));
        QCOMPARE(W.Meals().RowCount(), 2);
    }

    // Days with a list are bold, their total in the tooltip; a day of another month and a day
    // without a list are not.
    void calendar_marksDaysWithAList()
    {
        FormFixture F;
        PutDay(F, QDate(2026, 12, 17), MilkAndApple);
        PutDay(F, QDate(2026, 12, 3), "Apple;100 g;52;100;52;\n");
        PutDay(F, QDate(2026, 11, 30), "Apple;100 g;52;100;52;\n");
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F) + "language=2\n");
        TFodrinaForm &W = F.Start();
        W.ShowDay(QDate(2026, 12, 17));
        Named<QToolButton>(W, "DiaryDateButton")->click();
        QVERIFY(Named<QFrame>(W, "DiaryCalendarPopup")->isVisible());
        // Made on the first press, in the window's language.
        QCOMPARE(Named<QCalendarWidget>(W, "DiaryCalendar")->accessibleName(), W.Texts()->Diary.CalendarName);
        QCOMPARE(Named<QCalendarWidget>(W, "DiaryCalendar")->locale().language(), QLocale::Russian);
        QCOMPARE(Named<QCalendarWidget>(W, "DiaryCalendar")->selectedDate(), QDate(2026, 12, 17));
        const QTextCharFormat Marked = Named<QCalendarWidget>(W, "DiaryCalendar")->dateTextFormat(QDate(2026, 12, 17));
        QCOMPARE(Marked.fontWeight(), int(QFont::Bold));
        QCOMPARE(Marked.toolTip(), u"148 ккал"_s);
        QCOMPARE(Named<QCalendarWidget>(W, "DiaryCalendar")->dateTextFormat(QDate(2026, 12, 3)).toolTip(),
                 u"52 ккал"_s);
        QCOMPARE(Named<QCalendarWidget>(W, "DiaryCalendar")->dateTextFormat(QDate(2026, 12, 4)).fontWeight(),
                 int(QFont::Normal));
        QVERIFY(!Named<QCalendarWidget>(W, "DiaryCalendar")->dateTextFormat().contains(QDate(2026, 11, 30)));
        Named<QCalendarWidget>(W, "DiaryCalendar")->setCurrentPage(2026, 11);
        QVERIFY(Named<QCalendarWidget>(W, "DiaryCalendar")->dateTextFormat().contains(QDate(2026, 11, 30)));
        QVERIFY(!Named<QCalendarWidget>(W, "DiaryCalendar")->dateTextFormat().contains(QDate(2026, 12, 17)));

        // Choosing a day in it shows that day.
        Q_EMIT Named<QCalendarWidget>(W, "DiaryCalendar")->activated(QDate(2026, 11, 30));
        QVERIFY(!Named<QFrame>(W, "DiaryCalendarPopup")->isVisible());
        QCOMPARE(W.ShownDay(), QDate(2026, 11, 30));
        QCOMPARE(Names(W), QStringList{u"Apple"_s});
    }

    // Another program (a sync tool) replaces the shown day's file: it is read again, and what it
    // wrote is not overwritten by the window.
    void fileChangedElsewhere_isReadAgain()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        PutDay(F, Today, "Apple;100 g;52;100;52;\n");
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QCOMPARE(Names(W), QStringList{u"Apple"_s});
        const QString File = DiaryDayFile(W.DiaryFolder(), Today);
        const QString Other = F.Path(u"diary/.sync-tmp"_s);
        FormFixture::Write(Other, MilkAndApple);
        QVERIFY(QFile::remove(File));
        QVERIFY(QFile::rename(Other, File));
        QTRY_COMPARE(Names(W), (QStringList{u"Milk"_s, u"Apple"_s}));
        QCOMPARE(FormFixture::Read(File), MilkAndApple);

        // Changed again behind the window's back, then a change here: asked first; No keeps theirs.
        // (No event is handled between the write and the click: the window has not seen it.)
        FormFixture::Write(File, "Water;200 g;0;200;0;\n");
        Dialogs::QueueAnswer(QMessageBox::No);
        Named<QPushButton>(W, "ClearButton")->click();
        QCOMPARE(Kinds(Dialogs::TakeShown()), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Question});
        QCOMPARE(FormFixture::Read(File), QByteArray("Water;200 g;0;200;0;\n"));
        QCOMPARE(Names(W), QStringList{u"Water"_s});
    }

    // A re-read keeps the row the user chose, by what it holds; when it is gone, or the list holds it
    // twice, no row is current and Delete asks for one instead of taking whatever row came first.
    // Undo takes the re-read back as a step, on disk too.
    void rereadList_keepsTheChosenRow_orNone()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        PutDay(F, Today, MilkAndApple);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        auto *Grid = Named<StringGrid>(W, "SelectedProductstListStringGrid");
        const QString File = DiaryDayFile(W.DiaryFolder(), Today);
        Grid->setFocus();
        QTest::keyClick(Grid, Qt::Key_Down); // the apple, chosen by keys
        QCOMPARE(Grid->Row(), 2);

        FormFixture::Write(File, "Bread, rye;50 g;259;50;129.5;\n" + MilkAndApple);
        QTRY_COMPARE(W.Meals().RowCount(), 4);
        QCOMPARE(Grid->Cells(MealColumn::Name, Grid->Row()), u"Apple"_s);

        FormFixture::Write(File, "Water;200 g;0;200;0;\nBread, rye;50 g;259;50;129.5;\n");
        QTRY_COMPARE(W.Meals().RowCount(), 3);
        QCOMPARE(Grid->Row(), -1);
        Named<QPushButton>(W, "DeleteProductButton")->click();
        QCOMPARE(Dialogs::TakeShown(),
                 (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message, u"Please select the product for deletion."_s}}));
        QCOMPARE(Names(W), (QStringList{u"Water"_s, u"Bread, rye"_s}));

        Named<QAction>(W, "UndoMealListAction")->trigger();
        QCOMPARE(Names(W), (QStringList{u"Bread, rye"_s, u"Milk"_s, u"Apple"_s}));
        QCOMPARE(FormFixture::Read(File).count('\n'), 3);
    }

    // "Clear all" and a close lose nothing for good: after a restart the pop-up menu offers the
    // cleared list while the day stays empty, and brings it back as one step.
    void clearedList_isBroughtBackAfterARestart()
    {
        FormFixture F;
        PutDay(F, QDate::currentDate(), MilkAndApple);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(!Named<QAction>(W, "MenuItemBringBackCleared")->isVisible());
        Named<QPushButton>(W, "ClearButton")->click();
        QVERIFY(W.FormClose());
        F.Form.reset();

        TFodrinaForm &Again = F.Start();
        QCOMPARE(Again.Meals().RowCount(), 1);
        auto *Item = Named<QAction>(Again, "MenuItemBringBackCleared");
        QVERIFY(Item->isVisible());
        QCOMPARE(Item->text(), u"Bring back the cleared list"_s);
        Item->trigger();
        QCOMPARE(Names(Again), (QStringList{u"Milk"_s, u"Apple"_s}));
        QCOMPARE(Named<QLineEdit>(Again, "TotalCaloriesEdit")->text(), u"148"_s);
        QVERIFY(!Item->isVisible());
        QCOMPARE(FormFixture::Read(DiaryDayFile(Again.DiaryFolder(), QDate::currentDate())), MilkAndAppleWritten);
    }

    // An empty day looks the same however it is reached: at start, by the day keys, back from a day
    // with a list. Deleting a day's last row still gives the totals of an empty list.
    void emptyDay_looksAlikeAtStartAndAfterMoving()
    {
        FormFixture F;
        PutDay(F, QDate::currentDate().addDays(1), MilkAndApple);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        const auto Look = [&W] {
            return QStringList{
                Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), Named<QLabel>(W, "TotalCaloriesPercentLabel")->text(),
                Named<ColorBox>(W, "TotalCaloriesColorBox")->Fill().name(),
                Named<ColorBox>(W, "TotalCaloriesColorBox")->toolTip(), Named<QLineEdit>(W, "OutputText")->text()};
        };
        const QStringList AtStart = Look();
        QCOMPARE(AtStart.mid(0, 3), (QStringList{u"0"_s, u"0 %"_s, u"#008000"_s}));
        QCOMPARE(AtStart.constLast(), u"Please select and add products"_s);
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(Look(), AtStart);
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"148"_s);
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(Look(), AtStart);
    }

    // A list file that adds nothing (the dialog cancelled) shows the totals of the list again, as
    // after any load: after "Clear all" the forecast is the empty list's (Lithuanian tells the two
    // prompts apart).
    void cancelledLoad_afterClear_showsTheTotalsAgain()
    {
        FormFixture F;
        PutDay(F, QDate::currentDate(), MilkAndApple);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F) + "language=3\n");
        TFodrinaForm &W = F.Start();
        Named<QPushButton>(W, "ClearButton")->click();
        QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(), u"Pasirinkite ir pridėkite produktus"_s);
        Dialogs::QueueFileName(QString());
        Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
        QCOMPARE(Named<QLineEdit>(W, "OutputText")->text(), u"Pasirink ir pridėk produktus"_s);
    }

    // One sum of a day: a portion typed in by keys beside an older row (nutrients from the table) and a
    // blank line gives the same kcal and nutrients in the meal list, the calendar's tooltip, the
    // printed plan and on the Progress page.
    void portionByKeys_addsUpAlikeEverywhere()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        PutDay(F, Today, "Apple;100 g;52;100;52;\n\n");
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        AddPortion(W, u"buttermilk"_s, u"150"_s);
        QCOMPARE(Names(W), (QStringList{u"Apple"_s, QString(), u"Buttermilk"_s}));
        // Apple 52 kcal, 0.26 g protein; buttermilk 60 kcal, 4.965 g protein; the blank row adds nothing.
        QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"112"_s);
        QCOMPARE(W.Meals().Nutrition().Unknown, 0);
        QCOMPARE(W.Meals().Nutrition().Grams[0], 0.26 + 4.965);

        QCalendarWidget Calendar;
        W.MarkDiaryMonth(&Calendar, Today.year(), Today.month());
        QCOMPARE(Calendar.dateTextFormat(Today).toolTip(), W.MessageTexts().Diary.DayTotal.arg(u"112"_s));

        const PlanSheet Plan = MealPanel(W).PlanOfTheDay();
        QCOMPARE(Plan.TotalRow.value(2), u"112"_s);
        QCOMPARE(Plan.TotalRow.value(3), u"5"_s); // 5.225 g, whole as printed

        Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProgressTabSheet"));
        QVERIFY(QTest::qWaitFor([&W] { return W.Progress() && !W.Progress()->ReadingDiary(); }));
        const DayIntake Day = W.Progress()->Intake().Days().at(Today);
        QCOMPARE(Day.Kcal, 112.0);
        QCOMPARE(Day.Grams[0], 0.26 + 4.965);
        QCOMPARE(Day.UnknownNutrientRows, 0);
        QCOMPARE(Day.Rows, 2);
    }

    // A day file that cannot be read: named in a message, the window goes on with an empty list,
    // and the file is replaced only when the user changes the day and says yes.
    void unreadableDay_isNotOverwrittenUnasked()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        const QByteArray Binary("\x7f"
                                "ELF\0\1\2\3",
                                8);
        PutDay(F, Today, Binary);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        const QString File = DiaryDayFile(W.DiaryFolder(), Today);
        const auto AtStart = Dialogs::TakeShown();
        QCOMPARE(Kinds(AtStart), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Error});
        QVERIFY(AtStart[0].Text.contains(File));
        QCOMPARE(W.Meals().RowCount(), 1);

        Dialogs::QueueAnswer(QMessageBox::No);
        AddPortion(W, u"apple"_s, u"100"_s);
        AddPortion(W, u"buttermilk"_s, u"150"_s); // asked once only
        const auto Asked = Dialogs::TakeShown();
        QCOMPARE(Kinds(Asked), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Question});
        QVERIFY(Asked[0].Text.contains(File));
        QCOMPARE(FormFixture::Read(File), Binary);
        QCOMPARE(W.Meals().RowCount(), 3);

        // The rows stay with their day while another is shown; closing asks, No stays.
        Named<QToolButton>(W, "DiaryNextDayButton")->click();
        Named<QToolButton>(W, "DiaryPreviousDayButton")->click();
        QCOMPARE(W.Meals().RowCount(), 3);
        Dialogs::QueueAnswer(QMessageBox::No);
        QVERIFY(!W.FormClose());
        QCOMPARE(FormFixture::Read(File), Binary);

        // Asked again at the next change: Yes replaces it.
        Dialogs::TakeShown();
        Dialogs::QueueAnswer(QMessageBox::Yes);
        AddPortion(W, u"water"_s, u"200"_s);
        QCOMPARE(Kinds(Dialogs::TakeShown()), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Question});
        const QByteArray Written = FormFixture::Read(File);
        QVERIFY(Written.startsWith("Apple;100 g;52;100;52;"));
        QVERIFY(Written.contains("\nWater;200 g;0;200;0;"));
        QVERIFY(W.FormClose());
    }

    // A diary folder that cannot be written: one message naming it, however many changes; the rows
    // stay; closing asks "Close anyway?". Nothing is said at start.
    void unwritableFolder_oneMessage_rowsStay_closeAsks()
    {
        FormFixture F;
        FormFixture::Write(F.Path(u"plain"_s), "x"); // a file where a folder should be: even root cannot
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(),
                "[Calories]\nfirst_run_of_program=0\ndiary_folder=" + F.Path(u"plain/Diary"_s).toUtf8() + "\n");
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        QCOMPARE(Dialogs::TakeShown().size(), 0);
        AddPortion(W, u"apple"_s, u"100"_s);
        AddPortion(W, u"buttermilk"_s, u"150"_s);
        Named<StringGrid>(W, "SelectedProductstListStringGrid")->SetRow(1);
        Named<QPushButton>(W, "DeleteProductButton")->click();
        const auto Shown = Dialogs::TakeShown();
        QCOMPARE(Kinds(Shown), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Error});
        QVERIFY(Shown[0].Text.contains(F.Path(u"plain/Diary"_s)));
        QCOMPARE(Names(W), QStringList{u"Buttermilk"_s});
        QCOMPARE(W.UnwrittenDiaryDays(), QList<QDate>{QDate::currentDate()});

        Dialogs::QueueAnswer(QMessageBox::No);
        QVERIFY(!W.FormClose());
        const auto Question = Dialogs::TakeShown();
        QCOMPARE(Kinds(Question), QList<Dialogs::DialogKind>{Dialogs::DialogKind::Question});
        QVERIFY(Question[0].Text.contains(F.Path(u"plain/Diary"_s)));
        Dialogs::QueueAnswer(QMessageBox::Yes);
        QVERIFY(W.FormClose());
    }

    // The setting is the user's: a calculation (which saves the settings) keeps it.
    void diaryFolderSetting_survivesSavingSettings()
    {
        FormFixture F;
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        Named<QPushButton>(W, "CalculateBMRButton")->click();
        QVERIFY(FormFixture::Read(F.IniFile()).contains("diary_folder=" + F.Path(u"diary"_s).toUtf8()));
    }

    // A day saved in Windows-1251 shown with the English interface reads in the English code page
    // (garbled); a portion typed in then writes the day in UTF-8, but the bytes as they were stay
    // beside it, once.
    void legacyDay_changedByKeys_keepsItsBytes()
    {
        FormFixture F;
        const QDate Today = QDate::currentDate();
        const QByteArray Cp1251 = "\xcc\xee\xeb\xee\xea\xee;200 \xe3;64;200;128;\n"; // Молоко;200 г;64;200;128;
        PutDay(F, Today, Cp1251);
        QDir().mkpath(F.UserFolder());
        F.Write(F.IniFile(), DiaryIn(F));
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        QCOMPARE(W.Meals().RowCount(), 2);
        AddPortion(W, u"apple"_s, u"100"_s);
        AddPortion(W, u"water"_s, u"200"_s);
        const QString File = DiaryDayFile(W.DiaryFolder(), Today);
        QVERIFY(FormFixture::Read(File).endsWith("Water;200 g;0;200;0;0;0;0;\n"));
        QCOMPARE(FormFixture::Read(File + u".orig"_s), Cp1251);
        QCOMPARE(QDir(W.DiaryFolder()).entryList(QDir::Files).size(), 2);
    }
};

QTEST_MAIN(TestDiaryPanel)
#include "test_diary_panel.moc"
