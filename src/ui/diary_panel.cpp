// SPDX-License-Identifier: GPL-3.0-or-later
// The diary: the meal list shows one day, and every change of that day's list is written to the
// day's file at once, so nothing is lost when the window closes or the program is killed. Moving
// between days, the calendar with the days that have a list, another day's list added to the shown
// one, and undo and redo of the list's changes.

#include "model/day_sum.h"
#include "model/meal_totals.h"
#include "model/number_text.h"
#include "storage/diary.h"
#include "ui/dialogs.h"
#include "ui/diary_day_panel.h"
#include "ui/fodrina_form.h"
#include "ui/meal_list_panel.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMetaObject>
#include <QTextCharFormat>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <utility>

namespace Fodrina {

// One change of the shown day's list, held as the rows before and after it. The change is already
// made when the command is pushed, so its first redo does nothing.
class MealListChange : public QUndoCommand
{
public:
    MealListChange(TFodrinaForm *Form, std::vector<TableRow> Before, std::vector<TableRow> After)
        : Form(Form), Before(std::move(Before)), After(std::move(After))
    {
    }
    void undo() override { Form->RestoreMealRows(Before); }
    void redo() override
    {
        if (std::exchange(FirstRedo, false))
            return;
        Form->RestoreMealRows(After);
    }

private:
    TFodrinaForm *Form;
    std::vector<TableRow> Before, After;
    bool FirstRedo = true;
};

namespace {

QLocale DiaryLocaleOf(int Language_)
{
    switch (Language_) {
    case Russian: return QLocale(QLocale::Russian, QLocale::Russia);
    case Lithuanian: return QLocale(QLocale::Lithuanian, QLocale::Lithuania);
    default: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
}

QAction *NewDiaryAction(QWidget *Owner, const char *Name, const QList<QKeySequence> &Keys)
{
    auto *Action = new QAction(Owner);
    Action->setObjectName(QString::fromLatin1(Name));
    Action->setShortcuts(Keys);
    Action->setShortcutContext(Qt::WindowShortcut);
    Owner->addAction(Action);
    return Action;
}

} // namespace

void TFodrinaForm::CreateDiaryControls()
{
    // Above the forecast, right-aligned with it, in the strip between the pages and the totals that
    // no designed control uses: seen on every page, nothing designed moves.
    DiaryDay = new DiaryDayPanel(OutputText->parentWidget());
    DiaryDay->SetMonthMarker(
        [this](QCalendarWidget *Calendar, int Year, int Month) { MarkDiaryMonth(Calendar, Year, Month); });

    MealUndoStack = new QUndoStack(this);
    // Window-wide keys; an edit with the focus keeps Ctrl+Z for its own text while it has something
    // to undo (eventFilter).
    UndoMealListAction = NewDiaryAction(this, "UndoMealListAction", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    RedoMealListAction =
        NewDiaryAction(this, "RedoMealListAction",
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    PreviousDayAction = NewDiaryAction(this, "PreviousDayAction", {QKeySequence(Qt::ALT | Qt::Key_Left)});
    NextDayAction = NewDiaryAction(this, "NextDayAction", {QKeySequence(Qt::ALT | Qt::Key_Right)});
    TodayAction = NewDiaryAction(this, "TodayAction", {QKeySequence(Qt::ALT | Qt::Key_Home)});
    MenuItemAddOtherDayList = new QAction(this);
    MenuItemAddOtherDayList->setObjectName(QStringLiteral("MenuItemAddOtherDayList"));
    MealPanel->AddPopupMenuItem(MenuItemAddOtherDayList);

    connect(UndoMealListAction, &QAction::triggered, MealUndoStack, &QUndoStack::undo);
    connect(RedoMealListAction, &QAction::triggered, MealUndoStack, &QUndoStack::redo);
    connect(PreviousDayAction, &QAction::triggered, this, &TFodrinaForm::DiaryPreviousDayButtonClick);
    connect(NextDayAction, &QAction::triggered, this, &TFodrinaForm::DiaryNextDayButtonClick);
    connect(TodayAction, &QAction::triggered, this, &TFodrinaForm::DiaryTodayButtonClick);
    connect(DiaryDay, &DiaryDayPanel::PreviousDayClicked, this, &TFodrinaForm::DiaryPreviousDayButtonClick);
    connect(DiaryDay, &DiaryDayPanel::NextDayClicked, this, &TFodrinaForm::DiaryNextDayButtonClick);
    connect(DiaryDay, &DiaryDayPanel::TodayClicked, this, &TFodrinaForm::DiaryTodayButtonClick);
    connect(DiaryDay, &DiaryDayPanel::DayChosen, this, &TFodrinaForm::ShowDay);
    connect(MenuItemAddOtherDayList, &QAction::triggered, this, &TFodrinaForm::MenuItemAddOtherDayListClick);

    // Every edit of the window, for the undo keys.
    for (QLineEdit *Edit : findChildren<QLineEdit *>())
        Edit->installEventFilter(this);
    OutputText->installEventFilter(this); // moved or resized: the panel stays above its right end
}

void TFodrinaForm::ApplyDiaryLanguage()
{
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    const DiaryTexts &D = T->Diary;
    DiaryDay->SetLanguage(D, DiaryLocaleOf(Language_));
    UndoMealListAction->setText(D.UndoAction);
    RedoMealListAction->setText(D.RedoAction);
    PreviousDayAction->setText(D.PreviousDay);
    NextDayAction->setText(D.NextDay);
    TodayAction->setText(D.TodayTip);
    MenuItemAddOtherDayList->setText(D.MenuItemAddOtherDay);
    ShowShownDayDate();
}

QString TFodrinaForm::ShownDayText(const QDate &Day) const
{
    return DiaryLocaleOf(Language_).toString(Day, MessageTexts().Diary.DateFormat);
}

void TFodrinaForm::ShowShownDayDate()
{
    if (!ShownDay_.isValid() || !DiaryDay)
        return;
    DiaryDay->ShowDay(ShownDay_, ShownDayText(ShownDay_));
    PlaceDiaryDayPanel();
}

void TFodrinaForm::PlaceDiaryDayPanel()
{
    DiaryDay->PlaceAbove(*OutputText);
}

void TFodrinaForm::ShowDay(const QDate &Day)
{
    if (OpenDay(Day))
        ShowMealTotals();
}

bool TFodrinaForm::OpenDay(const QDate &Day)
{
    if (!DiaryDateAllowed(Day))
        return false;
    ShownDay_ = Day;
    MealPanel->SetShownDay(Day);
    MealUndoStack->clear();
    ShownDayUnread = ShownDayDeclined = false;
    if (const auto Waiting = UnwrittenDays.constFind(Day); Waiting != UnwrittenDays.constEnd()) {
        Meals_.SetRows(Waiting->Rows);
        ShownDayStamp = Waiting->Stamp;
        ShownDayUnread = Waiting->Unread;
    } else {
        ReadShownDay();
    }
    MealPanel->ForgetCurrentRow();
    ShowShownDayDate();
    WatchShownDay();
    return true;
}

void TFodrinaForm::ReadShownDay()
{
    std::vector<TableRow> Rows;
    ShownDayUnread = false;
    try {
        Rows = ReadDiaryDay(DiaryFolder_, ShownDay_, LegacyCodePageOf(Language_), &ShownDayStamp);
    } catch (const FileError &Error) {
        // The window goes on with an empty list; the file is written only after a question.
        ShownDayUnread = true;
        ShownDayStamp = FileStamp{};
        ShowFileError(Error);
    }
    const ProductTable &Table = CurrentTable();
    Meals_.Replace(std::move(Rows), [&Table](const QStringList &Names) { return Table.NutrientsOf(Names); });
}

void TFodrinaForm::WatchShownDay()
{
    if (DiaryFolder_.isEmpty())
        return;
    if (!DiaryWatcher) {
        DiaryWatcher = new QFileSystemWatcher(this);
        DiaryWatcher->setObjectName(QStringLiteral("DiaryWatcher"));
        connect(DiaryWatcher, &QFileSystemWatcher::fileChanged, this, &TFodrinaForm::CheckShownDayFile);
        connect(DiaryWatcher, &QFileSystemWatcher::directoryChanged, this, &TFodrinaForm::CheckShownDayFile);
    }
    // The folder tells of a file replaced or made (a sync tool writes a new file and renames it);
    // the file tells of a change in place. A replaced file is a new one to watch.
    if (const QStringList Files = DiaryWatcher->files(); !Files.isEmpty())
        DiaryWatcher->removePaths(Files);
    if (DiaryWatcher->directories().isEmpty() && QFileInfo(DiaryFolder_).isDir())
        DiaryWatcher->addPath(DiaryFolder_);
    if (const QString File = DiaryDayFile(DiaryFolder_, ShownDay_); QFileInfo::exists(File))
        DiaryWatcher->addPath(File);
}

void TFodrinaForm::CheckShownDayFile()
{
    if (DiaryFolder_.isEmpty() || !ShownDay_.isValid())
        return;
    // Rows waiting to be written are never dropped for another version; writing them asks first.
    if (!UnwrittenDays.contains(ShownDay_) && !ShownDayUnread &&
        FileChangedSince(DiaryDayFile(DiaryFolder_, ShownDay_), ShownDayStamp)) {
        MealUndoStack->clear();
        ReadShownDay();
        ShowMealTotals();
        MealPanel->ForgetCurrentRow();
    }
    WatchShownDay();
}

void TFodrinaForm::DiaryPreviousDayButtonClick()
{
    ShowDay(ShownDay_.addDays(-1));
}

void TFodrinaForm::DiaryNextDayButtonClick()
{
    ShowDay(ShownDay_.addDays(1));
}

void TFodrinaForm::DiaryTodayButtonClick()
{
    ShowDay(QDate::currentDate());
}

void TFodrinaForm::MarkDiaryMonth(QCalendarWidget *Calendar, int Year, int Month) const
{
    Calendar->setDateTextFormat(QDate(), QTextCharFormat()); // forgets the marks of another month
    QMap<QDate, double> Days = DiaryMonth(DiaryFolder_, Year, Month, LegacyCodePageOf(Language_));
    // Rows that wait to be written count as they are shown.
    for (auto It = UnwrittenDays.constBegin(); It != UnwrittenDays.constEnd(); ++It) {
        if (It.key().year() != Year || It.key().month() != Month)
            continue;
        if (const DaySum Sum = DaySumOf(It->Rows); Sum.Rows == 0)
            Days.remove(It.key());
        else
            Days.insert(It.key(), Sum.Kcal);
    }
    const QString &Total = MessageTexts().Diary.DayTotal;
    for (auto It = Days.constBegin(); It != Days.constEnd(); ++It) {
        QTextCharFormat Format;
        Format.setFontWeight(QFont::Bold);
        Format.setToolTip(Total.arg(FloatToText(RoundHalfEven(It.value()))));
        Calendar->setDateTextFormat(It.key(), Format);
    }
}

void TFodrinaForm::MenuItemAddOtherDayListClick()
{
    const DiaryTexts &D = MessageTexts().Diary;
    const auto Day = Dialogs::AskDay(this, D.ChooseDayTitle, D.AddDayButton, MessageTexts().Measures.DishCancel,
                                     ShownDay_.addDays(-1), [this](QCalendarWidget *Calendar, int Year, int Month) {
                                         Calendar->setLocale(DiaryLocaleOf(Language_));
                                         MarkDiaryMonth(Calendar, Year, Month);
                                     });
    if (!Day || !DiaryDateAllowed(*Day))
        return;
    std::vector<TableRow> Rows;
    if (const auto Waiting = UnwrittenDays.constFind(*Day); Waiting != UnwrittenDays.constEnd())
        Rows = Waiting->Rows;
    else if (*Day == ShownDay_)
        Rows = Meals_.AllRows();
    else if (!ReportFileError([&] { Rows = ReadDiaryDay(DiaryFolder_, *Day, LegacyCodePageOf(Language_)); }))
        return;
    if (DaySumOf(Rows).Rows == 0) { // blank lines only: no list
        Dialogs::ShowMessage(this, D.OtherDayIsEmpty.arg(ShownDayText(*Day)));
        return;
    }
    std::vector<TableRow> Before = Meals_.AllRows();
    const ProductTable &Table = CurrentTable();
    Meals_.Append(std::move(Rows), [&Table](const QStringList &Names) { return Table.NutrientsOf(Names); });
    ShowMealTotals();
    MealListChanged(std::move(Before));
}

void TFodrinaForm::MealListChanged(const std::vector<TableRow> &Before)
{
    // Adding, deleting and appending always change the number of rows; clearing an empty list
    // changes nothing and is no step to undo.
    if (Before.size() == Meals_.AllRows().size())
        return;
    MealUndoStack->push(new MealListChange(this, Before, Meals_.AllRows()));
    WriteShownDay();
}

void TFodrinaForm::RestoreMealRows(const std::vector<TableRow> &Rows)
{
    Meals_.SetRows(Rows);
    ShowMealTotals();
    MealPanel->ForgetCurrentRow();
    WriteShownDay();
}

void TFodrinaForm::WriteShownDay()
{
    if (DiaryFolder_.isEmpty() || !ShownDay_.isValid())
        return;
    const DiaryTexts &D = MessageTexts().Diary;
    const QString File = DiaryDayFile(DiaryFolder_, ShownDay_);
    const auto KeepUnwritten = [this] {
        UnwrittenDays.insert(ShownDay_, {Meals_.AllRows(), ShownDayStamp, ShownDayUnread});
    };
    if (ShownDayUnread) {
        // What the file holds was never shown: replacing it could lose a day, so ask, once.
        if (ShownDayDeclined || !Dialogs::Confirm(this, D.ReplaceUnreadDayQuestion.arg(File))) {
            ShownDayDeclined = true;
            return KeepUnwritten();
        }
        ShownDayUnread = false;
    } else if (FileChangedSince(File, ShownDayStamp) &&
               !Dialogs::Confirm(this, D.ReplaceChangedDayQuestion.arg(File))) {
        // The other program's version stays and is shown; the change made here is dropped, and so
        // is the history (cleared once the command running now, if any, has returned).
        UnwrittenDays.remove(ShownDay_);
        QMetaObject::invokeMethod(MealUndoStack, &QUndoStack::clear, Qt::QueuedConnection);
        ReadShownDay();
        ShowMealTotals();
        MealPanel->ForgetCurrentRow();
        return WatchShownDay();
    }
    try {
        WriteDiaryDay(DiaryFolder_, ShownDay_, Meals_.FileLines(), &ShownDayStamp);
        UnwrittenDays.remove(ShownDay_);
        DiaryErrorShown = false;
    } catch (const FileError &Error) {
        KeepUnwritten();
        if (!std::exchange(DiaryErrorShown, true))
            Dialogs::ShowError(this, D.CannotWriteDiary.arg(DiaryFolder_, FileErrorText(Error)));
    }
    WatchShownDay();
}

bool TFodrinaForm::DiaryClose()
{
    // One more try for every day whose rows wait (the folder may be writable again), but never
    // over a file that could not be read or that another program changed meanwhile.
    for (auto It = UnwrittenDays.begin(); It != UnwrittenDays.end();) {
        const QString File = DiaryDayFile(DiaryFolder_, It.key());
        bool Written = false;
        if (!It->Unread && !FileChangedSince(File, It->Stamp)) {
            QStringList Lines;
            for (const TableRow &R : It->Rows)
                Lines.append(R.Line(MealFieldCount, MealBaseFieldCount));
            try {
                WriteDiaryDay(DiaryFolder_, It.key(), Lines);
                Written = true;
            } catch (const FileError &) {
            }
        }
        It = Written ? UnwrittenDays.erase(It) : std::next(It);
    }
    if (UnwrittenDays.isEmpty())
        return true;
    return Dialogs::Confirm(this, MessageTexts().Diary.CloseWithUnwrittenDays.arg(DiaryFolder_));
}

} // namespace Fodrina
