// SPDX-License-Identifier: GPL-3.0-or-later
// "Fit the amounts to my targets…" in the window: the preview played by keys (a lock, a bound,
// Return), Apply as one step that Ctrl+Z takes back, Cancel, a target out of reach and an empty list.

#include "form_fixture.h"

#include "storage/diary.h"
#include "ui/fit_day_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray Table = "Egg;155;12.58;10.61;1.12;1 large;50;\n"
                         "Milk;64;3.2;3.6;4.8;\n"
                         "Oats;389;16.9;6.9;66.3;\n";
const QByteArray Breakfast = "Egg;100 g;155;100;155;12.58;10.61;1.12;\n"
                             "Oats;50 g;389;50;194.5;8.45;3.45;33.15;\n"
                             "Milk;200 g;64;200;128;6.4;7.2;9.6;\n";

struct Window
{
    // The breakfast above as today's list, and a daily target of Target kcal.
    explicit Window(int Target, const QByteArray &Day = Breakfast)
    {
        Fixture.Write(Fixture.Path(u"program/Resources/Fodrina_en.txt"_s), Table);
        QDir().mkpath(Fixture.UserFolder());
        Fixture.Write(Fixture.IniFile(),
                      "[Calories]\nfirst_run_of_program=0\ndiary_folder=" + Fixture.Path(u"diary"_s).toUtf8() +
                          "\ncalories_per_day_to_maintain_your_weight=" + QByteArray::number(Target) + "\n");
        if (!Day.isEmpty()) {
            QDir().mkpath(Fixture.Path(u"diary"_s));
            FormFixture::Write(DiaryDayFile(Fixture.Path(u"diary"_s), QDate::currentDate()), Day);
        }
        W = &Fixture.Start();
    }
    QStringList Column(int Col) const
    {
        QStringList Cells;
        for (int Row = 1; Row < W->Meals().RowCount(); ++Row)
            Cells << W->Meals().Cells(Col, Row);
        return Cells;
    }
    // Opens the preview from the meal list's pop-up menu and lets Drive play the user's part; a
    // preview still open afterwards is cancelled.
    void Fit(const std::function<void(FitDayDialog &)> &Drive)
    {
        bool Driven = false;
        QTimer::singleShot(0, [&] {
            auto *Dialog = qobject_cast<FitDayDialog *>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            Driven = true;
            Drive(*Dialog);
            if (Dialog->isVisible())
                Dialog->reject();
        });
        Named<QAction>(*W, "MenuItemFitAmounts")->trigger();
        QVERIFY(Driven);
    }

    FormFixture Fixture;
    TFodrinaForm *W = nullptr;
};

double Kcal(const TFodrinaForm &W)
{
    return Named<QLineEdit>(W, "TotalCaloriesEdit")->text().toDouble();
}

} // namespace

class TestFitDayDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The user locks the eggs with Space, Tabs to the oats' least grams, types them and presses
    // Return: the day meets its target, the eggs stay, and Ctrl+Z brings every amount back at once.
    void keys_lockBoundApply_thenUndoBringsTheAmountsBack()
    {
        Window Win(700);
        TFodrinaForm &W = *Win.W;
        QVERIFY(ShowActive(W));
        QCOMPARE(Named<QAction>(W, "MenuItemFitAmounts")->text(), u"Fit the amounts to my targets…"_s);
        const QStringList Before = Win.Column(MealColumn::Weight);
        Win.Fit([](FitDayDialog &Dialog) {
            QCOMPARE(Dialog.focusWidget(), Named<QCheckBox>(Dialog, "FitLockBox1"));
            QTest::keyClick(Dialog.focusWidget(), Qt::Key_Space);
            QVERIFY(Named<QCheckBox>(Dialog, "FitLockBox1")->isChecked());
            QCOMPARE(Named<QLabel>(Dialog, "FitNewAmount1")->text(), u"100 g"_s);
            // The eggs' bounds are out of the way while they are locked.
            QVERIFY(!Named<QLineEdit>(Dialog, "FitMinEdit1")->isEnabled());
            QTest::keyClick(Dialog.focusWidget(), Qt::Key_Tab);
            QCOMPARE(Dialog.focusWidget(), Named<QCheckBox>(Dialog, "FitLockBox2"));
            QTest::keyClick(Dialog.focusWidget(), Qt::Key_Tab);
            QCOMPARE(Dialog.focusWidget(), Named<QLineEdit>(Dialog, "FitMinEdit2"));
            QTest::keyClicks(Dialog.focusWidget(), u"80x"_s);
            QCOMPARE(Named<QLineEdit>(Dialog, "FitMinEdit2")->text(), u"80"_s);
            QTest::keyClick(Dialog.focusWidget(), Qt::Key_Return);
        });
        const QStringList Grams = Win.Column(MealColumn::Grams);
        QCOMPARE(Win.Column(MealColumn::Weight).at(0), Before.at(0));
        QVERIFY2(Grams.at(1).toInt() >= 80 && Grams.at(1).toInt() % 5 == 0, qPrintable(Grams.join(u' ')));
        QCOMPARE(Grams.at(2).toInt() % 5, 0);
        QVERIFY2(std::abs(Kcal(W) - 700) <= 7, qPrintable(QString::number(Kcal(W))));
        // The new rows add up as portions of their grams do.
        QCOMPARE(W.Meals().Cells(MealColumn::Kcal, 2), QString::number(Grams.at(1).toInt() * 3.89));

        QVERIFY(ShowActive(W)); // back from the preview, as the window manager gives it back
        QTest::keyClick(Named<QLineEdit>(W, "SearchEdit"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Win.Column(MealColumn::Weight), Before);
        QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"478"_s);
        QCOMPARE(FormFixture::Read(DiaryDayFile(W.DiaryFolder(), QDate::currentDate())), Breakfast);
    }

    void cancel_changesNothing()
    {
        Window Win(700);
        QVERIFY(ShowActive(*Win.W));
        const QString File = DiaryDayFile(Win.W->DiaryFolder(), QDate::currentDate());
        Win.Fit([](FitDayDialog &Dialog) {
            QVERIFY(Named<QLabel>(Dialog, "FitNewAmount3")->text() != u"200 g"_s);
            QTest::keyClick(&Dialog, Qt::Key_Escape);
        });
        QCOMPARE(FormFixture::Read(File), Breakfast);
        QCOMPARE(Win.Column(MealColumn::Weight), (QStringList{u"100 g"_s, u"50 g"_s, u"200 g"_s}));
    }

    // Three times every amount gives 1432.5 kcal: the preview says so and offers that plan.
    void targetOutOfReach_saysWhichAndByHowMuch()
    {
        Window Win(2500);
        QVERIFY(ShowActive(*Win.W));
        Win.Fit([](FitDayDialog &Dialog) {
            const QString Message = Named<QLabel>(Dialog, "FitMessage")->text();
            QVERIFY2(Message.startsWith(u"Kilocalories: 1432 kcal instead of 2500 kcal, 1068 kcal short.\n"_s),
                     qPrintable(Message));
            QVERIFY(Message.contains(u"the plan shown comes closest"_s));
            QCOMPARE(Named<QLabel>(Dialog, "FitNewAmount1")->text(), u"6 × 1 large (300 g)"_s);
            QCOMPARE(Named<QLabel>(Dialog, "FitNowTotal0")->text(), u"478 kcal"_s);
            QCOMPARE(Named<QLabel>(Dialog, "FitFittedTotal0")->text(), u"1432 kcal"_s);
            QCOMPARE(Named<QLabel>(Dialog, "FitTargetTotal0")->text(), u"2500 kcal"_s);
            Named<QPushButton>(Dialog, "FitApplyButton")->click();
        });
        QCOMPARE(Win.Column(MealColumn::Grams), (QStringList{u"300"_s, u"150"_s, u"600"_s}));
    }

    void emptyList_saysThereIsNothingToFit()
    {
        Window Win(2000, {});
        QVERIFY(ShowActive(*Win.W));
        Named<QAction>(*Win.W, "MenuItemFitAmounts")->trigger();
        QCOMPARE(Dialogs::TakeShown(), (QList<Dialogs::Shown>{{Dialogs::DialogKind::Message,
                                                               u"The list has no food whose amount could change."_s}}));
    }
};

QTEST_MAIN(TestFitDayDialog)
#include "test_fit_day_dialog.moc"
