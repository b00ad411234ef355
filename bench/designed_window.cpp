// SPDX-License-Identifier: GPL-3.0-or-later
// The second floor for the start-up figure: the designed window and nothing else. The window's stored
// layout (fodrina_form.ui) on a plain main window, the page widgets on their tab sheets, the day
// control above the forecast with its captions and the Progress tab, in the window's font, size and icon, with the
// Product tables page in front as a returning user sees it; measured the same way as the real
// window. No settings, no storage, no product table, no meal list, no diary, no handler: what the
// real start-up takes beyond this is the program's own work, not Qt painting the designed frame.

#include "document/profile.h"
#include "first_paint.h"
#include "i18n/texts.h"
#include "ui/diary_day_panel.h"
#include "ui/personal_data_page.h"
#include "ui/product_tables_page.h"
#include "ui/totals_area.h"
#include "ui_fodrina_form.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>

namespace {

void PutOnTabSheet(QWidget *Page, QWidget *TabSheet)
{
    auto *Layout = new QVBoxLayout(TabSheet);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Page);
}

} // namespace

int main(int argc, char *argv[])
{
    const long long StartedAt = FodrinaBench::StartMomentFrom(argc, argv);
    FodrinaBench::StartSteps Steps(StartedAt);
    Steps.Mark("main");
    QApplication App(argc, argv);
    Steps.Mark("app");
    QApplication::setApplicationName(QStringLiteral("Fodrina"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fodrina"));
    QApplication::setDesktopFileName(QStringLiteral("fodrina"));

    QMainWindow Window;
    // The face the window asks for, before its controls are made (as the window does).
    QFont Font = Window.font();
    Font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Helvetica"),
                      QStringLiteral("Arial")});
    Window.setFont(Font);
    Ui::TFodrinaForm Form;
    Form.setupUi(&Window);
    // The personal data page needs a Profile to be made; nothing is read into it.
    Fodrina::Profile Person;
    PutOnTabSheet(new Fodrina::PersonalDataPage(Person, Form.PersonalDataTabSheet), Form.PersonalDataTabSheet);
    PutOnTabSheet(new Fodrina::ProductTablesPage(Form.ProductTablesTabSheet), Form.ProductTablesTabSheet);
    auto *ProgressTabSheet = new QWidget;
    Form.FodrinaPageControl->insertTab(Form.FodrinaPageControl->indexOf(Form.AboutTabSheet), ProgressTabSheet,
                                       QStringLiteral("Progress"));
    // The totals under the pages, as the window places them.
    auto *Totals = new Fodrina::TotalsArea(Form.FodrinaClientArea);
    Totals->move(0, 592);
    auto *DiaryDay = new Fodrina::DiaryDayPanel(Totals->Forecast()->parentWidget());
    const Fodrina::DiaryTexts &Captions = Fodrina::TextsFor(Fodrina::English)->Diary;
    const QLocale English(QLocale::English);
    DiaryDay->SetLanguage(Captions, English);
    DiaryDay->ShowDay(QDate::currentDate(), English.toString(QDate::currentDate(), Captions.DateFormat));
    DiaryDay->PlaceAbove(*Totals->Forecast());
    QIcon Icon;
    for (int Size : {16, 32, 48, 64})
        Icon.addFile(QStringLiteral(":/icons/fodrina-%1.png").arg(Size), QSize(Size, Size));
    Window.setWindowIcon(Icon);
    Window.resize(679, 741);
    Window.setMinimumSize(679, 741);
    Form.FodrinaPageControl->setCurrentWidget(Form.ProductTablesTabSheet);
    Form.MainMenu->setVisible(false);
    Steps.Mark("window");

    FodrinaBench::FirstPaintProbe Probe(&Window, StartedAt, Steps);
    Window.show();
    Steps.Mark("shown");
    return App.exec();
}
