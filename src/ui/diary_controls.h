// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diary's part of the window: the day control above the forecast, the window-wide keys that walk
// the days and undo or redo the list's changes, the meal list's pop-up items for another day's list
// and a cleared one, the calendar's marks, and the answers to the day journal's questions, given
// with the program's dialogs.

#include "document/day_journal.h"

#include <QLocale>
#include <QObject>

class QAction;
class QCalendarWidget;
class QLineEdit;
class QMainWindow;

namespace Fodrina {

class DiaryDayPanel;
class MealListPanel;
struct LanguageTexts;

class DiaryControls : public QObject, private JournalQuestions
{
    Q_OBJECT

public:
    // Window: where the keys work and the dialogs stand. Forecast: the edit the day control stands
    // above. Every edit of the window is watched for the undo keys.
    DiaryControls(QMainWindow &Window, DayJournal &Journal, MealListPanel &Meals, QLineEdit &Forecast);

    // The words and the date format of a language (1..3); the messages use English outside them.
    void SetLanguage(int Language, const LanguageTexts *Texts);
    // Days of the month that have a list in bold, their total kcal as tooltip.
    void MarkMonth(QCalendarWidget *Calendar, int Year, int Month) const;
    // What a file error says, in the window's words.
    std::function<QString(const FileError &)> FileErrorText;
    std::function<void(const FileError &)> ShowFileError;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void ShowDate();
    void AddOtherDayList();
    QLocale DateLocale() const;
    const LanguageTexts &Words() const;

    bool ReplaceUnreadDay(const QString &File) override;
    bool ReplaceChangedDay(const QString &File) override;
    bool CloseWithUnwrittenDays(const QString &Folder) override;
    void DayUnreadable(const FileError &Error) override;
    void DiaryUnwritable(const QString &Folder, const FileError &Error) override;

    QMainWindow &Window;
    DayJournal &Journal;
    QLineEdit &Forecast;
    DiaryDayPanel *Panel = nullptr;
    QAction *Undo = nullptr, *Redo = nullptr, *PreviousDay = nullptr, *NextDay = nullptr, *Today = nullptr;
    QAction *AddOtherDay = nullptr, *BringBackCleared = nullptr;
    int Language = 1;
    const LanguageTexts *Texts = nullptr;
};

} // namespace Fodrina
