// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diary's day control above the forecast: the day before, the shown day's date (a calendar
// pops up from it, made on the first press), the day after, and today. It shows a day and reports
// what the user chose; the window opens that day's list.

#include "ui/dialogs.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QToolButton;

namespace Fodrina {

struct DiaryTexts;

class DiaryDayPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DiaryDayPanel(QWidget *Parent = nullptr);

    // The captions, tooltips and names, and the locale that writes dates.
    void SetLanguage(const DiaryTexts &Texts, const QLocale &Locale);
    // Marks the days of a month in the calendar (those with a list).
    void SetMonthMarker(Dialogs::MonthMarker Mark) { MarkMonth = std::move(Mark); }
    // The day the meal list shows, with its date as the date button says it.
    void ShowDay(const QDate &Day, const QString &Text);
    // Right-aligned just above Below, whose parent the panel shares.
    void PlaceAbove(const QWidget &Below);

    void DiaryDateButtonClick();
    void DiaryCalendarActivated(const QDate &Day);

Q_SIGNALS:
    void PreviousDayClicked();
    void NextDayClicked();
    void TodayClicked();
    // A day picked in the calendar.
    void DayChosen(const QDate &Day);

private:
    void CreateDiaryCalendar();

    QToolButton *DiaryPreviousDayButton = nullptr, *DiaryDateButton = nullptr, *DiaryNextDayButton = nullptr,
                *DiaryTodayButton = nullptr;
    QFrame *DiaryCalendarPopup = nullptr;     // made when the date button is first pressed
    QCalendarWidget *DiaryCalendar = nullptr; // on it
    const DiaryTexts *Texts = nullptr;
    QLocale Locale;
    QDate Shown;
    Dialogs::MonthMarker MarkMonth;
};

} // namespace Fodrina
