// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diary_controls.h"

#include "i18n/display_format.h"
#include "i18n/texts.h"
#include "model/day_sum.h"
#include "model/languages.h"
#include "model/number_text.h"
#include "storage/diary.h"
#include "ui/dialogs.h"
#include "ui/diary_day_panel.h"
#include "ui/meal_list_panel.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextCharFormat>
#include <QUndoStack>

namespace Fodrina {

namespace {
// Makes an action owned by Owner and added to its action list. With Qt::WindowShortcut its keys
// fire wherever the focus is in Owner's window. The object name lets the action be found by name.
QAction *NewWindowAction(QWidget *Owner, const char *Name, const QList<QKeySequence> &Keys)
{
    auto *Action = new QAction(Owner);
    Action->setObjectName(QString::fromLatin1(Name));
    Action->setShortcuts(Keys);
    Action->setShortcutContext(Qt::WindowShortcut);
    Owner->addAction(Action);
    return Action;
}
} // namespace

DiaryControls::DiaryControls(QMainWindow &Window, DayJournal &Journal, MealListPanel &Meals, QLineEdit &Forecast)
    : QObject(&Window), Window(Window), Journal(Journal), Forecast(Forecast)
{
    // Registers this object as the journal's JournalQuestions. The journal's confirmations and
    // file errors then come back through the private overrides below and are shown with this
    // window's dialogs.
    Journal.SetQuestions(this);
    // Above the forecast, right-aligned with it, in the strip between the pages and the totals that
    // no designed control uses: seen on every page, nothing designed moves.
    Panel = new DiaryDayPanel(Forecast.parentWidget());
    // The panel calls this for each month its calendar shows, so the bold days always come from
    // the journal's current data.
    Panel->SetMonthMarker([this](QCalendarWidget *Calendar, int Year, int Month) { MarkMonth(Calendar, Year, Month); });
    // Window-wide keys; an edit with the focus keeps Ctrl+Z for its own text while it has something
    // to undo (eventFilter).
    Undo = NewWindowAction(&Window, "UndoMealListAction", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Redo = NewWindowAction(&Window, "RedoMealListAction",
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    PreviousDay = NewWindowAction(&Window, "PreviousDayAction", {QKeySequence(Qt::ALT | Qt::Key_Left)});
    NextDay = NewWindowAction(&Window, "NextDayAction", {QKeySequence(Qt::ALT | Qt::Key_Right)});
    Today = NewWindowAction(&Window, "TodayAction", {QKeySequence(Qt::ALT | Qt::Key_Home)});
    // AddOtherDay and BringBackCleared belong to this object rather than to the window and have no
    // keys. They are reached only through the meal list's pop-up menu.
    AddOtherDay = new QAction(this);
    AddOtherDay->setObjectName(QStringLiteral("MenuItemAddOtherDayList"));
    Meals.AddPopupMenuItem(AddOtherDay);
    BringBackCleared = new QAction(this);
    BringBackCleared->setObjectName(QStringLiteral("MenuItemBringBackCleared"));
    // Stays hidden until the journal's Changed signal reports that a cleared list can be brought
    // back.
    BringBackCleared->setVisible(false);
    Meals.AddPopupMenuItem(BringBackCleared);

    // The keys drive the journal's own undo stack. Below, the panel's buttons trigger the same
    // actions, so a click and a key press take one path.
    connect(Undo, &QAction::triggered, &Journal.History(), &QUndoStack::undo);
    connect(Redo, &QAction::triggered, &Journal.History(), &QUndoStack::redo);
    // Steps from the journal's current day. For example, Alt+Left on 1 March 2024 opens 29
    // February 2024.
    connect(PreviousDay, &QAction::triggered, this, [this] { this->Journal.Open(this->Journal.Day().addDays(-1)); });
    connect(NextDay, &QAction::triggered, this, [this] { this->Journal.Open(this->Journal.Day().addDays(1)); });
    connect(Today, &QAction::triggered, this, [this] { this->Journal.Open(QDate::currentDate()); });
    connect(Panel, &DiaryDayPanel::PreviousDayClicked, PreviousDay, &QAction::trigger);
    connect(Panel, &DiaryDayPanel::NextDayClicked, NextDay, &QAction::trigger);
    connect(Panel, &DiaryDayPanel::TodayClicked, Today, &QAction::trigger);
    connect(Panel, &DiaryDayPanel::DayChosen, this, [this](const QDate &Day) { this->Journal.Open(Day); });
    connect(AddOtherDay, &QAction::triggered, this, &DiaryControls::AddOtherDayList);
    connect(BringBackCleared, &QAction::triggered, &Journal, &DayJournal::BringBackCleared);
    // Every change refreshes the bring-back item. Only an Opened change redraws the date, because
    // other changes keep the same day.
    connect(&Journal, &DayJournal::Changed, this, [this](DayChange How) {
        if (How == DayChange::Opened)
            ShowDate();
        BringBackCleared->setVisible(this->Journal.CanBringBackCleared());
    });

    // Only edits that exist at this point are filtered, and edits made later are not. Forecast's
    // Resize and Move events reach eventFilter only through this filter.
    for (QLineEdit *Edit : Window.findChildren<QLineEdit *>())
        Edit->installEventFilter(this);
}

const LanguageTexts &DiaryControls::Words() const
{
    // Until SetLanguage supplies texts, the menu captions and messages use the English texts.
    return Texts ? *Texts : *TextsFor(English);
}

QLocale DiaryControls::DateLocale() const
{
    return LocaleOf(Language);
}

void DiaryControls::SetLanguage(int Shown, const LanguageTexts *T)
{
    // The language is stored even when T is null. The captions then stay as they were, and only
    // the date is written again in the new language's format.
    Language = Shown;
    if (T) {
        Texts = T;
        const DiaryTexts &D = T->Diary;
        Panel->SetLanguage(D, DateLocale());
        Undo->setText(D.UndoAction);
        Redo->setText(D.RedoAction);
        PreviousDay->setText(D.PreviousDay);
        NextDay->setText(D.NextDay);
        Today->setText(D.TodayTip);
        AddOtherDay->setText(D.MenuItemAddOtherDay);
        BringBackCleared->setText(D.MenuItemBringBackCleared);
    }
    ShowDate();
}

void DiaryControls::ShowDate()
{
    // Before the journal has opened a day, its day is invalid and the panel keeps its old text.
    if (!Journal.Day().isValid())
        return;
    Panel->ShowDay(Journal.Day(), DisplayDate(Language, Journal.Day(), DateForm::LongWithWeekday));
    // A new date text changes the panel's width, so the panel is placed again to keep its right
    // edge over the forecast's.
    Panel->PlaceAbove(Forecast);
}

bool DiaryControls::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == &Forecast && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move)) {
        Panel->PlaceAbove(Forecast); // moved or resized: the day control stays above its right end
    } else if (Event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit *>(Watched)) {
        // An edit keeps Ctrl+Z (and the redo keys) while it has typing to undo (or redo); otherwise
        // they undo (or redo) the last change of the meal list.
        const auto *Edit = static_cast<QLineEdit *>(Watched);
        // Builds a sequence from the key and its modifiers, so it can be compared with each
        // action's list of shortcuts.
        const QKeySequence Pressed(static_cast<QKeyEvent *>(Event)->keyCombination());
        if ((Undo->shortcuts().contains(Pressed) && !Edit->isUndoAvailable()) ||
            (Redo->shortcuts().contains(Pressed) && !Edit->isRedoAvailable())) {
            // Ignoring the override means the edit does not claim the key, so the window's
            // shortcut fires. Returning true keeps the edit from seeing the event and accepting
            // it.
            Event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

void DiaryControls::MarkMonth(QCalendarWidget *Calendar, int Year, int Month) const
{
    Calendar->setDateTextFormat(QDate(), QTextCharFormat()); // forgets the marks of another month
    // Holds each day of the month that has a list, with its kcal total. Days not in the map keep
    // the plain format set above.
    const QMap<QDate, double> Days = Journal.Month(Year, Month);
    const QString &Total = Words().Diary.DayTotal;
    for (auto It = Days.constBegin(); It != Days.constEnd(); ++It) {
        QTextCharFormat Format;
        Format.setFontWeight(QFont::Bold);
        // The day's total, written by DisplayNumber for the shown language, fills the placeholder
        // of DayTotal.
        Format.setToolTip(Total.arg(DisplayNumber(Language, It.value(), 0)));
        Calendar->setDateTextFormat(It.key(), Format);
    }
}

void DiaryControls::AddOtherDayList()
{
    const DiaryTexts &D = Words().Diary;
    // The dialog opens on the day before the shown one. Each time it shows a month, its calendar
    // gets the date locale and that month's marks.
    const auto Chosen =
        Dialogs::AskDay(&Window, D.ChooseDayTitle, D.AddDayButton, Words().Measures.DishCancel,
                        Journal.Day().addDays(-1), [this](QCalendarWidget *Calendar, int Year, int Month) {
                            Calendar->setLocale(DateLocale());
                            MarkMonth(Calendar, Year, Month);
                        });
    // A cancelled dialog gives no day. A day that DiaryDateAllowed refuses is dropped without a
    // message.
    if (!Chosen || !DiaryDateAllowed(*Chosen))
        return;
    std::vector<TableRow> Rows;
    try {
        Rows = Journal.RowsOf(*Chosen);
    } catch (const FileError &Error) {
        // An unreadable file is reported through DayUnreadable, and nothing is appended.
        return DayUnreadable(Error);
    }
    if (DaySumOf(Rows).Rows == 0) // blank lines only: no list
        return Dialogs::ShowMessage(&Window,
                                    D.OtherDayIsEmpty.arg(DisplayDate(Language, *Chosen, DateForm::LongWithWeekday)));
    Journal.Append(std::move(Rows));
}

bool DiaryControls::ReplaceUnreadDay(const QString &File)
{
    // The question is put in the window's language with the file filled in. Confirm's answer goes
    // back to the journal unchanged, as it does in the two methods below.
    return Dialogs::Confirm(&Window, Words().Diary.ReplaceUnreadDayQuestion.arg(File));
}

bool DiaryControls::ReplaceChangedDay(const QString &File)
{
    return Dialogs::Confirm(&Window, Words().Diary.ReplaceChangedDayQuestion.arg(File));
}

bool DiaryControls::CloseWithUnwrittenDays(const QString &Folder)
{
    return Dialogs::Confirm(&Window, Words().Diary.CloseWithUnwrittenDays.arg(Folder));
}

void DiaryControls::DayUnreadable(const FileError &Error)
{
    // When no ShowFileError handler is set, an unreadable day is reported nowhere.
    if (ShowFileError)
        ShowFileError(Error);
}

void DiaryControls::DiaryUnwritable(const QString &Folder, const FileError &Error)
{
    // The folder fills the first placeholder and the error text the second. Without FileErrorText,
    // the error's raw Reason is shown.
    Dialogs::ShowError(&Window,
                       Words().Diary.CannotWriteDiary.arg(Folder, FileErrorText ? FileErrorText(Error) : Error.Reason));
}

} // namespace Fodrina
