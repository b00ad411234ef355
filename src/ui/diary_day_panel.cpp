// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diary_day_panel.h"

#include "i18n/texts.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace Fodrina {

namespace {

QToolButton *NewDiaryButton(QWidget *Parent, const char *Name)
{
    auto *Button = new QToolButton(Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    // Auto-raised buttons draw flat until the pointer is over them. StrongFocus lets them be
    // reached both by Tab and by a click.
    Button->setAutoRaise(true);
    Button->setFocusPolicy(Qt::StrongFocus);
    return Button;
}

} // namespace

DiaryDayPanel::DiaryDayPanel(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("DiaryDayPanel"));
    auto *Row = new QHBoxLayout(this);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(2);
    DiaryPreviousDayButton = NewDiaryButton(this, "DiaryPreviousDayButton");
    DiaryPreviousDayButton->setArrowType(Qt::LeftArrow);
    DiaryDateButton = NewDiaryButton(this, "DiaryDateButton");
    DiaryDateButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    DiaryNextDayButton = NewDiaryButton(this, "DiaryNextDayButton");
    DiaryNextDayButton->setArrowType(Qt::RightArrow);
    DiaryTodayButton = NewDiaryButton(this, "DiaryTodayButton");
    for (QToolButton *Button : {DiaryPreviousDayButton, DiaryDateButton, DiaryNextDayButton, DiaryTodayButton}) {
        // The fixed height of 20 matches the height PlaceAbove gives the panel, so the buttons
        // fill it exactly.
        Button->setFixedHeight(20);
        Row->addWidget(Button);
    }
    QFont Bold = DiaryDateButton->font();
    Bold.setBold(true);
    DiaryDateButton->setFont(Bold);
    connect(DiaryPreviousDayButton, &QToolButton::clicked, this, &DiaryDayPanel::PreviousDayClicked);
    connect(DiaryNextDayButton, &QToolButton::clicked, this, &DiaryDayPanel::NextDayClicked);
    connect(DiaryTodayButton, &QToolButton::clicked, this, &DiaryDayPanel::TodayClicked);
    // The date button opens the calendar itself. The other three buttons only forward their clicks
    // as signals.
    connect(DiaryDateButton, &QToolButton::clicked, this, &DiaryDayPanel::DiaryDateButtonClick);
}

void DiaryDayPanel::SetLanguage(const DiaryTexts &D, const QLocale &DateLocale)
{
    // Only the address of D is kept, so those texts must stay alive while the panel uses them.
    Texts = &D;
    Locale = DateLocale;
    DiaryPreviousDayButton->setToolTip(D.PreviousDay);
    DiaryPreviousDayButton->setAccessibleName(D.PreviousDay);
    DiaryNextDayButton->setToolTip(D.NextDay);
    DiaryNextDayButton->setAccessibleName(D.NextDay);
    DiaryTodayButton->setText(D.TodayButton);
    DiaryTodayButton->setToolTip(D.TodayTip);
    DiaryTodayButton->setAccessibleName(D.TodayTip);
    DiaryDateButton->setToolTip(D.DateButtonTip);
    DiaryDateButton->setAccessibleDescription(D.DateButtonTip);
    setAccessibleName(D.DateButtonTip);
    // The calendar may not exist yet. CreateDiaryCalendar applies the stored texts and locale when
    // it makes one.
    if (DiaryCalendar) {
        DiaryCalendar->setAccessibleName(D.CalendarName);
        DiaryCalendarPopup->setAccessibleName(D.CalendarName);
        DiaryCalendar->setLocale(Locale);
    }
}

void DiaryDayPanel::ShowDay(const QDate &Day, const QString &Text)
{
    Shown = Day;
    DiaryDateButton->setText(Text);
    // Before SetLanguage there is no name pattern, so only the visible text changes.
    if (Texts)
        DiaryDateButton->setAccessibleName(Texts->DateButtonName.arg(Text));
}

void DiaryDayPanel::PlaceAbove(const QWidget &Below)
{
    // Runs first so that sizeHint reflects the current date text.
    adjustSize();
    const int Height = 20;
    const int Right = Below.geometry().right();
    // For example, if Below's right() is 409 and the hint width is 230, x = 409 + 1 − 230 = 180,
    // which puts the panel's right edge at 409. y is Below.y() − 21, leaving a one-pixel gap.
    setGeometry(Right + 1 - sizeHint().width(), Below.y() - Height - 1, sizeHint().width(), Height);
}

void DiaryDayPanel::CreateDiaryCalendar()
{
    // Made when first asked for: a calendar costs the start-up more than the rest of the diary.
    DiaryCalendarPopup = new QFrame(window(), Qt::Popup);
    DiaryCalendarPopup->setObjectName(QStringLiteral("DiaryCalendarPopup"));
    DiaryCalendarPopup->setFrameShape(QFrame::StyledPanel);
    auto *PopupLayout = new QVBoxLayout(DiaryCalendarPopup);
    PopupLayout->setContentsMargins(2, 2, 2, 2);
    DiaryCalendar = new QCalendarWidget(DiaryCalendarPopup);
    DiaryCalendar->setObjectName(QStringLiteral("DiaryCalendar"));
    DiaryCalendar->setGridVisible(true);
    DiaryCalendar->setMinimumDate(QDate(1900, 1, 1));
    DiaryCalendar->setMaximumDate(QDate(9999, 12, 31));
    PopupLayout->addWidget(DiaryCalendar);
    // Both Enter or a double-click (activated) and a single click choose a day.
    connect(DiaryCalendar, &QCalendarWidget::activated, this, &DiaryDayPanel::DiaryCalendarActivated);
    connect(DiaryCalendar, &QCalendarWidget::clicked, this, &DiaryDayPanel::DiaryCalendarActivated);
    // Paging to another month refreshes the marks for that month.
    connect(DiaryCalendar, &QCalendarWidget::currentPageChanged, this, [this](int Year, int Month) {
        if (MarkMonth)
            MarkMonth(DiaryCalendar, Year, Month);
    });
    // Applies the texts that were given before the calendar existed.
    if (Texts)
        SetLanguage(*Texts, Locale);
}

void DiaryDayPanel::DiaryDateButtonClick()
{
    if (!DiaryCalendar)
        CreateDiaryCalendar();
    DiaryCalendar->setSelectedDate(Shown);
    DiaryCalendar->setCurrentPage(Shown.year(), Shown.month());
    // currentPageChanged fires only when the page actually changes. When the calendar already
    // shows this month, this call is what refreshes its marks.
    if (MarkMonth)
        MarkMonth(DiaryCalendar, Shown.year(), Shown.month());
    // Sized before it is placed, because its width and height set its position.
    DiaryCalendarPopup->adjustSize();
    // Above the date, inside the screen: the window's bottom edge is near.
    const QPoint Corner = DiaryDateButton->mapToGlobal(QPoint(0, 0));
    // The popup's right edge lines up with the date button's right edge, and its bottom sits on
    // the button's top.
    DiaryCalendarPopup->move(Corner.x() + DiaryDateButton->width() - DiaryCalendarPopup->width(),
                             Corner.y() - DiaryCalendarPopup->height());
    DiaryCalendarPopup->show();
    DiaryCalendar->setFocus(Qt::PopupFocusReason);
}

void DiaryDayPanel::DiaryCalendarActivated(const QDate &Day)
{
    if (DiaryCalendarPopup)
        DiaryCalendarPopup->hide();
    // Hiding the popup first returns the focus to the date button, so a keyboard user can go on
    // from there.
    Q_EMIT DayChosen(Day);
    DiaryDateButton->setFocus(Qt::OtherFocusReason);
}

} // namespace Fodrina
