// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include "ui/save_list_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QList>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

namespace Fodrina::Dialogs {

namespace {

struct TestState
{
    bool On = false;
    QList<QMessageBox::StandardButton> Answers;
    QStringList FileNames;
    QList<Shown> ShownDialogs;
    QList<std::optional<DishAnswer>> DishAnswers;
    bool RealModal = false;
};

TestState &Test()
{
    static TestState State;
    return State;
}

QMessageBox::StandardButton NextAnswer(QMessageBox::StandardButton Default)
{
    return Test().Answers.isEmpty() ? Default : Test().Answers.takeFirst();
}

QString NextFileName()
{
    return Test().FileNames.isEmpty() ? QString() : Test().FileNames.takeFirst();
}

void Record(DialogKind Kind, const QString &Text)
{
    Test().ShownDialogs.append({Kind, Text});
}

// A real modal box in test mode, closed with Answer once it is the active window (or after a second,
// where the platform activates no window).
QMessageBox::StandardButton AnswerModalBox(QWidget *Parent, const QString &Text, QMessageBox::StandardButtons Buttons,
                                           QMessageBox::StandardButton Answer)
{
    if (!Test().RealModal)
        return Answer;
    QMessageBox Box(QMessageBox::Information, QApplication::applicationDisplayName(), Text, Buttons, Parent);
    QTimer Poll;
    int Polls = 0;
    QObject::connect(&Poll, &QTimer::timeout, &Box, [&] {
        if (QApplication::activeWindow() == &Box || ++Polls > 100)
            Box.done(Answer);
    });
    Poll.start(10);
    Box.exec();
    return Answer;
}

// The description shows in the dialog; the mask in the last parentheses selects the files and is
// hidden from view, so the two need not agree.
QString FilterOf(const QString &Description, const QString &Mask)
{
    return Description + QStringLiteral(" (") + Mask + u')';
}

} // namespace

void ShowMessage(QWidget *Parent, const QString &Text)
{
    if (Test().On) {
        Record(DialogKind::Message, Text);
        AnswerModalBox(Parent, Text, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QMessageBox::information(Parent, QApplication::applicationDisplayName(), Text);
}

void ShowError(QWidget *Parent, const QString &Text)
{
    if (Test().On) {
        Record(DialogKind::Error, Text);
        AnswerModalBox(Parent, Text, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QMessageBox::critical(Parent, QApplication::applicationDisplayName(), Text);
}

bool Confirm(QWidget *Parent, const QString &Text)
{
    if (Test().On) {
        Record(DialogKind::Question, Text);
        return AnswerModalBox(Parent, Text, QMessageBox::Yes | QMessageBox::No, NextAnswer(QMessageBox::Yes)) !=
               QMessageBox::No;
    }
    return QMessageBox::question(Parent, QApplication::applicationDisplayName(), Text,
                                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::No;
}

int ShowCenteredMessageDialog(const QString &Text, QMessageBox::Icon DialogType, QMessageBox::StandardButtons Buttons,
                              QWidget *OverWindow)
{
    if (Test().On) {
        Record(DialogKind::Centred, Text);
        return AnswerModalBox(OverWindow, Text, Buttons, NextAnswer(QMessageBox::Ok));
    }
    QMessageBox Box(DialogType, QApplication::applicationDisplayName(), Text, Buttons, OverWindow);
    Box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Box.adjustSize();
    if (OverWindow) {
        const QRect Over = OverWindow->frameGeometry();
        Box.move((Over.width() - Box.width()) / 2 + Over.left(), (Over.height() - Box.height()) / 2 + Over.top());
    }
    return Box.exec();
}

QString GetSaveFileName(QWidget *Parent, const QString &Description, const QString &Mask, const QString &DefaultSuffix)
{
    if (Test().On) {
        // The name as the dialog would confirm it: the suffix goes on where the file name has no dot.
        QString Name = NextFileName();
        if (!Name.isEmpty() && !DefaultSuffix.isEmpty() && !QFileInfo(Name).fileName().contains(u'.'))
            Name += u'.' + DefaultSuffix;
        return Name;
    }
    QFileDialog Dialog(Parent, QString(), QString(), FilterOf(Description, Mask));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setOption(QFileDialog::HideNameFilterDetails);
    Dialog.setDefaultSuffix(DefaultSuffix);
    if (Dialog.exec() != QDialog::Accepted)
        return QString();
    return Dialog.selectedFiles().value(0);
}

QString GetOpenFileName(QWidget *Parent, const QString &Description, const QString &Mask)
{
    if (Test().On)
        return NextFileName();
    return QFileDialog::getOpenFileName(Parent, QString(), QString(), FilterOf(Description, Mask), nullptr,
                                        QFileDialog::HideNameFilterDetails);
}

bool Print(QWidget *Parent, QPrinter &Printer)
{
    if (Test().On) {
        Record(DialogKind::Print, QString());
        const QString File = NextFileName();
        if (File.isEmpty())
            return false;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(File);
        return true;
    }
    QPrintDialog Dialog(&Printer, Parent);
    return Dialog.exec() == QDialog::Accepted;
}

std::optional<DishAnswer> AskDish(QWidget *Parent, const MeasureTexts &Texts, const QString &DefaultWeight)
{
    if (Test().On) {
        Record(DialogKind::Dish, DefaultWeight);
        return Test().DishAnswers.isEmpty() ? std::nullopt : Test().DishAnswers.takeFirst();
    }
    SaveListAsProductDialog Dialog(Texts, DefaultWeight, Parent);
    if (Dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Dialog.Answer();
}

void QueueDishAnswer(const std::optional<DishAnswer> &Answer)
{
    Test().DishAnswers.append(Answer);
}

void SetTestMode(bool On)
{
    Test() = TestState{};
    Test().On = On;
}

void SetRealModalBoxes(bool On)
{
    Test().RealModal = On;
}

void QueueAnswer(QMessageBox::StandardButton Answer)
{
    Test().Answers.append(Answer);
}

void QueueFileName(const QString &Name)
{
    Test().FileNames.append(Name);
}

QList<Shown> TakeShown()
{
    return std::exchange(Test().ShownDialogs, {});
}

} // namespace Fodrina::Dialogs
