// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes and dialogs every part of the window goes through: a message box never taller than the
// screen whatever its text (a path thousands of characters long, hundreds of lines), the whole text
// under "Show details" in the interface's language, and the day dialog's title shown whole.

#include "i18n/texts.h"
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Fodrina;

namespace {

// Where a folder copied into itself ends: the same two names again and again, past any limit.
QString EndlessPath()
{
    QString Path = QStringLiteral("/home/ona/Library/Application Support/Brevane/Fodrina");
    while (Path.size() < 4000)
        Path += QStringLiteral("/data/Brevane/Fodrina.moving-aB3xY9");
    return Path + QStringLiteral("/Diary/2026-12-17.ca");
}

QAbstractButton *DetailsButton(QMessageBox &Box)
{
    for (QAbstractButton *Button : Box.buttons())
        if (Box.buttonRole(Button) == QMessageBox::ActionRole)
            return Button;
    return nullptr;
}

// The box and its OK button lie within the screen's height.
void VerifyFitsScreen(QMessageBox &Box)
{
    const QRect Screen = Box.screen()->availableGeometry();
    QVERIFY2(Box.frameGeometry().height() <= Screen.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(Box.frameGeometry().height()).arg(Screen.height())));
    QVERIFY2(Box.frameGeometry().width() <= Screen.width(), qPrintable(QString::number(Box.frameGeometry().width())));
    QAbstractButton *Ok = Box.button(QMessageBox::Ok);
    QVERIFY(Ok && Ok->isVisible());
    QVERIFY(Box.rect().contains(QRect(Ok->mapTo(&Box, QPoint(0, 0)), Ok->size())));
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setApplicationDisplayName(QStringLiteral("Fodrina"));
        Dialogs::SetLanguage(English, TextsFor(English)->Everyday);
    }

    void boxText_neverTallerThanScreen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("Cut");
        const QString Move = TextsFor(English)->Folders.MoveFailed;
        QTest::newRow("short") << QStringLiteral("Please enter your age in years.") << false;
        QTest::newRow("a path too long") << Move.arg(QStringLiteral("/home/ona/Library/Application Support/Brevane/"),
                                                     QStringLiteral("/home/ona/.local/share/Brevane/Fodrina/"),
                                                     EndlessPath() + QStringLiteral(": File name too long"))
                                         << true;
        QStringList Lines;
        for (int Line = 1; Line <= 400; ++Line)
            Lines.append(QStringLiteral("Line %1 is not a product: it has no \";\".").arg(Line));
        QTest::newRow("hundreds of lines") << Lines.join(u'\n') << true;
        QTest::newRow("both") << Lines.join(u'\n') + u'\n' + EndlessPath() << true;
    }
    void boxText_neverTallerThanScreen()
    {
        QFETCH(QString, Text);
        QFETCH(bool, Cut);
        QMessageBox Box(QMessageBox::Critical, QStringLiteral("Fodrina"), QString(), QMessageBox::Ok);
        Dialogs::SetBoxText(Box, Text);
        Box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Box));
        VerifyFitsScreen(Box);
        if (!Cut) {
            QCOMPARE(Box.text(), Text);
            QCOMPARE(Box.detailedText(), QString());
            QVERIFY(!DetailsButton(Box));
            return;
        }
        // The whole text is a press away, and the box still fits with it shown.
        QCOMPARE(Box.detailedText(), Text);
        QVERIFY(Box.text().size() < Text.size());
        if (Text.contains(QStringLiteral("/Diary/2026-12-17.ca")) && !Text.startsWith(QStringLiteral("Line"))) {
            // A path is cut in its middle: where it starts and where it ends stay readable.
            QVERIFY2(Box.text().contains(QStringLiteral("/home/ona/Library")), qPrintable(Box.text()));
            QVERIFY2(Box.text().contains(QStringLiteral("File name too long")), qPrintable(Box.text()));
        }
        QAbstractButton *Details = DetailsButton(Box);
        QVERIFY(Details);
        Details->click();
        VerifyFitsScreen(Box);
    }

    // The boxes the window shows go through the same cut, and the details button speaks the
    // interface's language (Qt has no Lithuanian words of its own).
    void errorBox_isCutAndSpeaksTheLanguage_data()
    {
        QTest::addColumn<int>("Language");
        QTest::newRow("English") << int(English);
        QTest::newRow("Russian") << int(Russian);
        QTest::newRow("Lithuanian") << int(Lithuanian);
    }
    void errorBox_isCutAndSpeaksTheLanguage()
    {
        QFETCH(int, Language);
        const EverydayTexts &Words = TextsFor(Language)->Everyday;
        Dialogs::SetLanguage(Language, Words);
        Dialogs::SetTestMode(true);
        Dialogs::SetRealModalBoxes(true);
        const QString Text = QStringLiteral("Cannot write ") + EndlessPath();
        bool Seen = false;
        QTimer::singleShot(0, this, [&] {
            auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(Box);
            Seen = true;
            VerifyFitsScreen(*Box);
            QCOMPARE(Box->detailedText(), Text);
            QAbstractButton *Details = DetailsButton(*Box);
            QVERIFY(Details);
            QCOMPARE(Details->text(), Words.ShowDetails);
            Details->click();
            QCOMPARE(Details->text(), Words.HideDetails);
            QCOMPARE(Box->button(QMessageBox::Ok)->text(), Words.Ok);
        });
        Dialogs::ShowError(nullptr, Text);
        Dialogs::SetTestMode(false);
        Dialogs::SetLanguage(English, TextsFor(English)->Everyday);
        QVERIFY(Seen);
    }

    // The day dialog is as wide as its title in the title bar (the title, " — Fodrina", the icon and
    // the buttons), and a day is chosen there by keys.
    void askDay_titleFitsAndKeysChoose_data()
    {
        QTest::addColumn<int>("Language");
        QTest::newRow("English") << int(English);
        QTest::newRow("Russian") << int(Russian);
        QTest::newRow("Lithuanian") << int(Lithuanian);
    }
    void askDay_titleFitsAndKeysChoose()
    {
        QFETCH(int, Language);
        const LanguageTexts &T = *TextsFor(Language);
        Dialogs::SetLanguage(Language, T.Everyday);
        Dialogs::SetTestMode(true);
        const QDate Preselected(2026, 12, 17);
        bool Driven = false;
        Dialogs::QueueDayKeys([&](QDialog &Dialog) {
            Driven = true;
            QVERIFY(QTest::qWaitForWindowActive(&Dialog));
            QCOMPARE(Dialog.windowTitle(), T.Diary.ChooseDayTitle);
            QFont Bold = Dialog.font();
            Bold.setBold(true);
            const int TitleBar =
                QFontMetrics(Bold).horizontalAdvance(Dialog.windowTitle() + QStringLiteral(" — Fodrina")) + 100;
            QVERIFY2(Dialog.width() >= TitleBar,
                     qPrintable(QStringLiteral("%1 < %2").arg(Dialog.width()).arg(TitleBar)));
            QVERIFY(Dialog.width() <= Dialog.screen()->availableGeometry().width());
            QWidget *Typed = QApplication::focusWidget();
            QVERIFY(Typed && Dialog.isAncestorOf(Typed));
            QTest::keyClick(Typed, Qt::Key_Right);
            QTest::keyClick(Typed, Qt::Key_Return);
        });
        const std::optional<QDate> Day =
            Dialogs::AskDay(nullptr, T.Diary.ChooseDayTitle, T.Diary.AddDayButton, T.Everyday.Cancel, Preselected, {});
        Dialogs::SetTestMode(false);
        Dialogs::SetLanguage(English, TextsFor(English)->Everyday);
        QVERIFY(Driven);
        QCOMPARE(Day, std::optional<QDate>(Preselected.addDays(1)));
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
