// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include "i18n/texts.h"
#include "model/languages.h"
#include "ui/save_list_dialog.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace Fodrina::Dialogs {

namespace {

// One process-wide state for test mode. Each queue is taken from the front, one entry per dialog
// asked for. SetTestMode replaces the whole state, so queues and records never carry over from one
// test to the next.
struct TestState
{
    bool On = false;
    // Answers for Confirm and centred boxes; when empty, each caller uses its own default.
    QList<QMessageBox::StandardButton> Answers;
    // Shared by the save dialog, the open dialog and Print, in the order they are asked; an empty
    // queue stands for a cancel.
    QStringList FileNames;
    // What the boxes and dialogs would have shown, kept until TakeShown empties it.
    QList<Shown> ShownDialogs;
    // A nullopt entry stands for the user cancelling.
    QList<std::optional<DishAnswer>> DishAnswers;
    // When any keys are queued, AskDish shows the real dialog and ignores DishAnswers for that
    // call.
    QList<std::function<void(SaveListAsProductDialog &)>> DishKeys;
    QList<std::optional<QDate>> Days;
    QList<std::function<void(QDialog &)>> DayKeys;
    QList<std::optional<DayRange>> DayRanges;
    QList<std::function<void(QDialog &)>> DayRangeKeys;
    QList<int> Choices;
    // RunDialog shows nothing when this queue is empty and gives false.
    QList<std::function<void(QDialog &)>> DialogKeys;
    bool RealModal = false;
};

// The words of the standard buttons in the interface's language; empty: Qt's own.
struct ButtonWords
{
    // An empty word leaves Qt's own text on that button.
    QString Yes, No, Ok, Cancel, ShowDetails, HideDetails;
};

ButtonWords &Words()
{
    // A function-local static, so it exists before any box is shown and before SetLanguage runs.
    static ButtonWords Current;
    return Current;
}

// QMessageBox writes its details button itself, and again each time it is pressed: its two words
// come through this translator, which is asked before Qt's own (an empty answer passes the
// question on).
class DetailsWords : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *Context, const char *Source, const char *, int) const override
    {
        // Any other context, and any other source in QMessageBox, gets an empty answer; an empty
        // ShowDetails or HideDetails word does too, so Qt's own word stays.
        if (qstrcmp(Context, "QMessageBox") != 0)
            return {};
        if (qstrcmp(Source, "Show Details...") == 0)
            return Words().ShowDetails;
        if (qstrcmp(Source, "Hide Details...") == 0)
            return Words().HideDetails;
        return {};
    }
    // A plain QTranslator with no file loaded reports itself empty. This one loads none but still
    // answers.
    bool isEmpty() const override { return false; }
};

void SetText(QAbstractButton *Button, const QString &Text)
{
    // A box may lack the button (null here), and an empty word keeps Qt's own caption.
    if (Button && !Text.isEmpty())
        Button->setText(Text);
}

void PutWords(QMessageBox &Box)
{
    SetText(Box.button(QMessageBox::Yes), Words().Yes);
    SetText(Box.button(QMessageBox::No), Words().No);
    SetText(Box.button(QMessageBox::Ok), Words().Ok);
    SetText(Box.button(QMessageBox::Cancel), Words().Cancel);
}

void PutWords(QDialogButtonBox &Buttons)
{
    SetText(Buttons.button(QDialogButtonBox::Yes), Words().Yes);
    SetText(Buttons.button(QDialogButtonBox::No), Words().No);
    SetText(Buttons.button(QDialogButtonBox::Ok), Words().Ok);
    SetText(Buttons.button(QDialogButtonBox::Cancel), Words().Cancel);
}

int ShowBox(QMessageBox::Icon Icon, QWidget *Parent, const QString &Text, QMessageBox::StandardButtons Buttons)
{
    // Every box is titled with the application's display name; the text goes in afterwards so that
    // SetBoxText can shorten it.
    QMessageBox Box(Icon, QApplication::applicationDisplayName(), QString(), Buttons, Parent);
    SetBoxText(Box, Text);
    PutWords(Box);
    // exec gives the standard button pressed.
    return Box.exec();
}

TestState &Test()
{
    static TestState State;
    return State;
}

QMessageBox::StandardButton NextAnswer(QMessageBox::StandardButton Default)
{
    // A queued answer is used once; when the queue is empty, the caller's default stands.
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
    // Without real modal boxes nothing opens, and the queued or default answer comes back at once.
    if (!Test().RealModal)
        return Answer;
    QMessageBox Box(QMessageBox::Information, QApplication::applicationDisplayName(), QString(), Buttons, Parent);
    SetBoxText(Box, Text);
    PutWords(Box);
    QTimer Poll;
    int Polls = 0;
    // Every 10 ms the timer checks whether the box is active. After 100 checks, about a second, it
    // closes the box anyway, so a test never hangs on a box that is not activated.
    QObject::connect(&Poll, &QTimer::timeout, &Box, [&] {
        if (QApplication::activeWindow() == &Box || ++Polls > 100)
            Box.done(Answer);
    });
    Poll.start(10);
    Box.exec();
    // This gives the answer it was handed, not exec's result, so the outcome does not depend on
    // how the box was closed.
    return Answer;
}

// The description shows in the dialog; the mask in the last parentheses selects the files and is
// hidden from view, so the two need not agree.
QString FilterOf(const QString &Description, const QString &Mask)
{
    // For example, "Copies" and "*.zip" give "Copies (*.zip)"; HideNameFilterDetails then keeps
    // the parenthesised mask out of view.
    return Description + QStringLiteral(" (") + Mask + u')';
}

// What the window manager writes in a dialog's title bar: the title, " — " and the program's
// name, in a bold face as most do, beside the window's icon and its buttons.
int TitleBarWidth(const QWidget &Dialog, const QString &Title)
{
    QFont Bold = Dialog.font();
    Bold.setBold(true);
    // Without a display name, the title bar shows the title alone, with no separator.
    const QString Shown = QApplication::applicationDisplayName().isEmpty()
                              ? Title
                              : Title + QStringLiteral(" — ") + QApplication::applicationDisplayName();
    // A fixed allowance in pixels; for a title 200 pixels wide in bold, the minimum width is 360.
    constexpr int IconAndButtons = 160;
    return QFontMetrics(Bold).horizontalAdvance(Shown) + IconAndButtons;
}

// Runs a dialog modally; in tests Drive plays the user's keys on it first, and a dialog still open
// after them is cancelled. True when it was accepted.
template <typename D> bool RunDriven(D &Dialog, const std::function<void(D &)> &Drive)
{
    // The zero-delay shot runs only once exec's event loop is going, so Drive acts on a dialog
    // that is shown. Tying it to Dialog drops the shot if the dialog goes first.
    if (Drive)
        QTimer::singleShot(0, &Dialog, [&Dialog, &Drive] {
            Drive(Dialog);
            // Keys that neither accept nor reject leave the dialog open; rejecting it keeps exec
            // from waiting for a user.
            if (Dialog.isVisible())
                Dialog.reject();
        });
    return Dialog.exec() == QDialog::Accepted;
}

} // namespace

void SetBoxText(QMessageBox &Box, const QString &Text)
{
    // A box not yet placed may have no screen; the primary screen's free area is used then.
    const QRect Screen = (Box.screen() ? Box.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QFontMetrics Metrics(Box.font());
    // Narrower than the width up to which QMessageBox keeps its text on one line, less its icon;
    // no higher than half the screen, so that the title, the buttons and the details fit as well.
    const int Width = std::max(120, std::min(Screen.width() / 2, 500) - 80);
    // The limit is never under three lines, even on a very low screen.
    const int Height = std::max(Metrics.lineSpacing() * 3, Screen.height() / 2);
    QStringList Shown;
    bool Cut = false;
    int Used = 0;
    for (const QString &Line : Text.split(u'\n')) {
        QStringList Parts = Line.split(u' ');
        for (QString &Word : Parts) {
            if (Metrics.horizontalAdvance(Word) > Width) {
                // Only a single word wider than the box is shortened; shorter words are left for
                // the word wrap below.
                Word = Metrics.elidedText(Word, Qt::ElideMiddle, Width);
                Cut = true;
            }
        }
        const QString Fitted = Parts.join(u' ');
        // The wrapped height is summed line by line. An empty line is measured as a space, so
        // blank lines also count.
        Used += Metrics
                    .boundingRect(QRect(0, 0, Width, 1 << 20), Qt::TextWordWrap,
                                  Fitted.isEmpty() ? QStringLiteral(" ") : Fitted)
                    .height();
        // The first line is always kept, even alone over the limit; once a later line goes over,
        // "…" replaces it and all that follow.
        if (Used > Height && !Shown.isEmpty()) {
            Shown.append(QStringLiteral("…"));
            Cut = true;
            break;
        }
        Shown.append(Fitted);
    }
    Box.setText(Shown.join(u'\n'));
    // The details hold the whole unshortened text only when something was cut; otherwise they are
    // cleared, so no details button shows.
    Box.setDetailedText(Cut ? Text : QString());
}

void SetLanguage(int Language, const EverydayTexts &Texts)
{
    // The button words are set even with no application object, so boxes made later still get
    // them.
    Words() = {Texts.Yes, Texts.No, Texts.Ok, Texts.Cancel, Texts.ShowDetails, Texts.HideDetails};
    if (!QCoreApplication::instance())
        return;
    // One translator for Qt's own texts (file, print and message dialogs, the edits' context menus),
    // owned by the application: Qt's own translation where Qt ships one (Russian), else ours
    // (Lithuanian); English needs none.
    static QPointer<QTranslator> QtTexts;
    // The application owns the translator. QPointer turns null if the application destroyed it,
    // and then a new one is made.
    if (!QtTexts)
        QtTexts = new QTranslator(QCoreApplication::instance());
    // It is taken out before loading, so after a switch to English, or a failed load, no other
    // language's Qt texts stay installed.
    QCoreApplication::removeTranslator(QtTexts);
    const LanguageInfo *Info = LanguageOf(Language);
    // For English or an unknown language, the name is empty and nothing is loaded.
    const QString Name =
        Info && Language != English ? QStringLiteral("qtbase_") + QLatin1String(Info->FileCode) : QString();
    // Qt's installed translations are tried first, then the program's resource; the translator is
    // installed only if one of them loaded.
    if (!Name.isEmpty() && (QtTexts->load(Name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
                            QtTexts->load(QStringLiteral(":/i18n/") + Name + QStringLiteral(".qm"))))
        QCoreApplication::installTranslator(QtTexts);
    // Installed last, so it is asked first.
    static QPointer<DetailsWords> OwnTexts;
    if (!OwnTexts)
        OwnTexts = new DetailsWords(QCoreApplication::instance());
    // Removing and installing again moves this translator to the front, even when it was already
    // installed.
    QCoreApplication::removeTranslator(OwnTexts);
    QCoreApplication::installTranslator(OwnTexts);
    // Delivered now: left queued, it would reach the next box or dialog and put Qt's words back on its
    // buttons over ours.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void ShowMessage(QWidget *Parent, const QString &Text)
{
    if (Test().On) {
        // The text is recorded whether or not a real box opens.
        Record(DialogKind::Message, Text);
        AnswerModalBox(Parent, Text, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    ShowBox(QMessageBox::Information, Parent, Text, QMessageBox::Ok);
}

void ShowError(QWidget *Parent, const QString &Text)
{
    if (Test().On) {
        Record(DialogKind::Error, Text);
        AnswerModalBox(Parent, Text, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    ShowBox(QMessageBox::Critical, Parent, Text, QMessageBox::Ok);
}

bool Confirm(QWidget *Parent, const QString &Text)
{
    if (Test().On) {
        Record(DialogKind::Question, Text);
        // Any answer except No counts as yes; with nothing queued the answer is Yes.
        return AnswerModalBox(Parent, Text, QMessageBox::Yes | QMessageBox::No, NextAnswer(QMessageBox::Yes)) !=
               QMessageBox::No;
    }
    return ShowBox(QMessageBox::Question, Parent, Text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::No;
}

int ShowCenteredMessageDialog(const QString &Text, QMessageBox::Icon DialogType, QMessageBox::StandardButtons Buttons,
                              QWidget *OverWindow)
{
    if (Test().On) {
        Record(DialogKind::Centred, Text);
        // With nothing queued, a centred box answers Ok.
        return AnswerModalBox(OverWindow, Text, Buttons, NextAnswer(QMessageBox::Ok));
    }
    QMessageBox Box(DialogType, QApplication::applicationDisplayName(), QString(), Buttons, OverWindow);
    SetBoxText(Box, Text);
    PutWords(Box);
    Box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // adjustSize first, so that Box.width() and Box.height() are the sizes used for centring.
    Box.adjustSize();
    if (OverWindow) {
        const QRect Over = OverWindow->frameGeometry();
        // For a window whose frame starts at x 100 and is 800 wide, a box 400 wide goes to x =
        // (800 - 400) / 2 + 100 = 300; y is found the same way.
        Box.move((Over.width() - Box.width()) / 2 + Over.left(), (Over.height() - Box.height()) / 2 + Over.top());
    }
    return Box.exec();
}

QString GetSaveFileName(QWidget *Parent, const QString &Description, const QString &Mask, const QString &DefaultSuffix)
{
    if (Test().On) {
        // The name as the dialog would confirm it: the suffix goes on where the file name has no dot.
        QString Name = NextFileName();
        // Only the file name part is checked, so "/a.b/diary" becomes "/a.b/diary.zip", while
        // "diary.old" is left as it is.
        if (!Name.isEmpty() && !DefaultSuffix.isEmpty() && !QFileInfo(Name).fileName().contains(u'.'))
            Name += u'.' + DefaultSuffix;
        return Name;
    }
    QFileDialog Dialog(Parent, QString(), QString(), FilterOf(Description, Mask));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setOption(QFileDialog::HideNameFilterDetails);
    Dialog.setDefaultSuffix(DefaultSuffix);
    // Only the Reject button's caption is changed, and only when there is a word for it.
    if (!Words().Cancel.isEmpty())
        Dialog.setLabelText(QFileDialog::Reject, Words().Cancel);
    if (Dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty name if nothing was selected, which callers treat as a cancel.
    return Dialog.selectedFiles().value(0);
}

QString GetOpenFileName(QWidget *Parent, const QString &Description, const QString &Mask)
{
    if (Test().On)
        return NextFileName();
    QFileDialog Dialog(Parent, QString(), QString(), FilterOf(Description, Mask));
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    Dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!Words().Cancel.isEmpty())
        Dialog.setLabelText(QFileDialog::Reject, Words().Cancel);
    if (Dialog.exec() != QDialog::Accepted)
        return QString();
    return Dialog.selectedFiles().value(0);
}

bool Print(QWidget *Parent, QPrinter &Printer)
{
    if (Test().On) {
        Record(DialogKind::Print, QString());
        const QString File = NextFileName();
        // With no file name queued, printing counts as cancelled.
        if (File.isEmpty())
            return false;
        // A queued name turns the printer into a PDF writer for that path, so a test can read what
        // was printed.
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(File);
        return true;
    }
    QPrintDialog Dialog(&Printer, Parent);
    // Its own Print button keeps Qt's word; Cancel is the one word Qt has in no Lithuanian.
    for (QDialogButtonBox *Buttons : Dialog.findChildren<QDialogButtonBox *>())
        SetText(Buttons->button(QDialogButtonBox::Cancel), Words().Cancel);
    return Dialog.exec() == QDialog::Accepted;
}

void PutButtonWords(QDialogButtonBox &Buttons)
{
    PutWords(Buttons);
}

std::optional<DishAnswer> AskDish(QWidget *Parent, const MeasureTexts &Texts, const QString &DefaultWeight,
                                  const DishCheck &Check)
{
    std::function<void(SaveListAsProductDialog &)> Drive;
    if (Test().On) {
        Record(DialogKind::Dish, DefaultWeight);
        if (Test().DishKeys.isEmpty()) {
            // Each refused answer is followed by the next one queued, as the user corrects it.
            while (!Test().DishAnswers.isEmpty()) {
                const std::optional<DishAnswer> Answer = Test().DishAnswers.takeFirst();
                if (!Answer || !Check || !Check(Parent, *Answer))
                    return Answer;
            }
            return std::nullopt;
        }
        // Queued keys take priority: the real dialog is shown and driven.
        Drive = Test().DishKeys.takeFirst();
    }
    SaveListAsProductDialog Dialog(Texts, DefaultWeight, Check, Parent);
    if (!RunDriven(Dialog, Drive))
        return std::nullopt;
    return Dialog.Answer();
}

void QueueDishAnswer(const std::optional<DishAnswer> &Answer)
{
    Test().DishAnswers.append(Answer);
}

void QueueDishKeys(const std::function<void(SaveListAsProductDialog &)> &Drive)
{
    Test().DishKeys.append(Drive);
}

std::optional<QDate> AskDay(QWidget *Parent, const QString &Title, const QString &OkText, const QString &CancelText,
                            const QDate &Preselected, const MonthMarker &Mark)
{
    std::function<void(QDialog &)> Drive;
    if (Test().On) {
        Record(DialogKind::Day, Preselected.toString(Qt::ISODate));
        if (Test().DayKeys.isEmpty())
            return Test().Days.isEmpty() ? std::nullopt : Test().Days.takeFirst();
        Drive = Test().DayKeys.takeFirst();
    }
    QDialog Dialog(Parent);
    Dialog.setObjectName(QStringLiteral("ChooseDayDialog"));
    Dialog.setWindowTitle(Title);
    // Wide enough for the whole title in the title bar: the calendar alone would cut it.
    Dialog.setMinimumWidth(TitleBarWidth(Dialog, Title));
    auto *Calendar = new QCalendarWidget(&Dialog);
    Calendar->setObjectName(QStringLiteral("ChooseDayCalendar"));
    Calendar->setAccessibleName(Title);
    // The calendar takes the parent's locale for its month and day names; without a parent it uses
    // the default locale.
    Calendar->setLocale(Parent ? Parent->locale() : QLocale());
    Calendar->setGridVisible(true);
    Calendar->setMinimumDate(QDate(1900, 1, 1));
    Calendar->setMaximumDate(QDate(9999, 12, 31));
    // The page signal is connected before the preselected day is set, so moving to its month marks
    // that month.
    if (Mark)
        QObject::connect(Calendar, &QCalendarWidget::currentPageChanged, &Dialog,
                         [Calendar, &Mark](int Year, int Month) { Mark(Calendar, Year, Month); });
    Calendar->setSelectedDate(Preselected);
    Calendar->setCurrentPage(Preselected.year(), Preselected.month());
    // The explicit call covers the case where the preselected month is already the page shown,
    // when no page change is signalled.
    if (Mark)
        Mark(Calendar, Preselected.year(), Preselected.month());
    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
    Buttons->button(QDialogButtonBox::Ok)->setText(OkText);
    Buttons->button(QDialogButtonBox::Cancel)->setText(CancelText);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    // Enter or a double click on a day takes it at once.
    QObject::connect(Calendar, &QCalendarWidget::activated, &Dialog, &QDialog::accept);
    auto *Layout = new QVBoxLayout(&Dialog);
    Layout->addWidget(Calendar);
    Layout->addWidget(Buttons);
    // The focus starts on the calendar, so the arrow keys move between days at once.
    Calendar->setFocus(Qt::OtherFocusReason);
    if (!RunDriven(Dialog, Drive))
        return std::nullopt;
    return Calendar->selectedDate();
}

void QueueDay(const std::optional<QDate> &Day)
{
    Test().Days.append(Day);
}

void QueueDayKeys(const std::function<void(QDialog &)> &Drive)
{
    Test().DayKeys.append(Drive);
}

std::optional<DayRange> AskDayRange(QWidget *Parent, const QString &Title, const QString &FromLabel,
                                    const QString &ToLabel, const DayRange &Preselected)
{
    std::function<void(QDialog &)> Drive;
    if (Test().On) {
        Record(DialogKind::DayRange,
               Preselected.From.toString(Qt::ISODate) + u'/' + Preselected.To.toString(Qt::ISODate));
        if (Test().DayRangeKeys.isEmpty())
            return Test().DayRanges.isEmpty() ? std::nullopt : Test().DayRanges.takeFirst();
        Drive = Test().DayRangeKeys.takeFirst();
    }
    QDialog Dialog(Parent);
    Dialog.setObjectName(QStringLiteral("DayRangeDialog"));
    Dialog.setWindowTitle(Title);
    Dialog.setMinimumWidth(TitleBarWidth(Dialog, Title));
    const auto NewEdit = [&Dialog](const char *Name, const QDate &Day) {
        auto *Edit = new QDateEdit(Day, &Dialog);
        Edit->setObjectName(QString::fromLatin1(Name));
        // Year, month, day: typed and stepped alike in every language.
        Edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        Edit->setCalendarPopup(true);
        Edit->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
        return Edit;
    };
    QDateEdit *From = NewEdit("RangeFromEdit", Preselected.From);
    // If the preselected To is before From, To starts at From.
    QDateEdit *To = NewEdit("RangeToEdit", std::max(Preselected.From, Preselected.To));
    To->setMinimumDate(From->date());
    // To's minimum follows From; QDateEdit raises a date that falls below its new minimum, so To
    // moves up with From.
    QObject::connect(From, &QDateEdit::dateChanged, To, [To](const QDate &Day) { To->setMinimumDate(Day); });
    auto *Form = new QFormLayout;
    for (const auto &[Text, Edit] : {std::pair{FromLabel, From}, std::pair{ToLabel, To}}) {
        auto *Label = new QLabel(Text, &Dialog);
        // The buddy lets a label's mnemonic move the focus to its edit.
        Label->setBuddy(Edit);
        Form->addRow(Label, Edit);
    }
    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
    // The range dialog's buttons take the interface words, whereas AskDay is given its captions by
    // the caller.
    PutWords(*Buttons);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    auto *Layout = new QVBoxLayout(&Dialog);
    Layout->addLayout(Form);
    Layout->addWidget(Buttons);
    From->setFocus(Qt::OtherFocusReason);
    if (!RunDriven(Dialog, Drive))
        return std::nullopt;
    return DayRange{From->date(), To->date()};
}

int Choose(QWidget *Parent, const QString &Text, const QStringList &Choices)
{
    if (Test().On) {
        Record(DialogKind::Choice, Text);
        return Test().Choices.isEmpty() ? -1 : Test().Choices.takeFirst();
    }
    // The box starts with no standard buttons, so the choices come first and their order sets
    // their indexes.
    QMessageBox Box(QMessageBox::Question, QApplication::applicationDisplayName(), QString(), QMessageBox::NoButton,
                    Parent);
    SetBoxText(Box, Text);
    QList<QAbstractButton *> Buttons;
    for (const QString &Choice : Choices)
        Buttons.append(Box.addButton(Choice, QMessageBox::AcceptRole));
    if (!Buttons.isEmpty())
        Box.setDefaultButton(qobject_cast<QPushButton *>(Buttons.first()));
    Box.addButton(QMessageBox::Cancel); // and Escape: no answer
    PutWords(Box);
    Box.exec();
    // The Cancel button and Escape are not in Buttons, so indexOf gives -1 for them.
    return int(Buttons.indexOf(Box.clickedButton()));
}

void QueueDayRange(const std::optional<DayRange> &Range)
{
    Test().DayRanges.append(Range);
}

void QueueDayRangeKeys(const std::function<void(QDialog &)> &Drive)
{
    Test().DayRangeKeys.append(Drive);
}

void QueueChoice(int Index)
{
    Test().Choices.append(Index);
}

bool RunDialog(QDialog &Dialog)
{
    std::function<void(QDialog &)> Drive;
    if (Test().On) {
        // In test mode, a dialog with no keys queued is not shown and counts as rejected.
        if (Test().DialogKeys.isEmpty())
            return false;
        Drive = Test().DialogKeys.takeFirst();
    }
    return RunDriven(Dialog, Drive);
}

void QueueDialogKeys(const std::function<void(QDialog &)> &Drive)
{
    Test().DialogKeys.append(Drive);
}

void SetTestMode(bool On)
{
    // Replacing the whole state clears every queue and record and turns real modal boxes off,
    // whether test mode is being switched on or off.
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
    // The records are returned and emptied at once, so each call sees only the dialogs shown since
    // the last one.
    return std::exchange(Test().ShownDialogs, {});
}

} // namespace Fodrina::Dialogs
