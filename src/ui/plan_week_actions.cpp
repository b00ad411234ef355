// SPDX-License-Identifier: GPL-3.0-or-later
// A week planned at once from the meal list's pop-up menu: the shown day's list repeated over a
// range of days, the lists of a range cleared (each one step of the day's undo history), and the
// shopping list of a range of days with its copy, CSV file and print.

#include "document/meal_list.h"
#include "document/product_table.h"
#include "i18n/display_format.h"
#include "i18n/texts.h"
#include "model/number_text.h"
#include "model/share_text.h"
#include "storage/csv_file.h"
#include "storage/dish_file.h"
#include "ui/dialogs.h"
#include "ui/file_error_report.h"
#include "ui/meal_list_panel.h"
#include "ui/shopping_list_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QPrinter>

namespace Fodrina {

namespace {

// Creates a menu action whose parent is Owner, so the panel deletes it with itself. The object
// name lets the action be found by name. The text stays empty until ApplyPlanWeekLanguage sets it.
QAction *NewPlanAction(QWidget *Owner, const char *Name)
{
    auto *Action = new QAction(Owner);
    Action->setObjectName(QString::fromLatin1(Name));
    return Action;
}

// ISO form (year-month-day) is used whatever the interface language, so the list of days in the
// question reads the same in each language.
QString DayText(const QDate &Day)
{
    return Day.toString(Qt::ISODate);
}

} // namespace

// Must run before ApplyPlanWeekLanguage, which dereferences the three actions made here. The
// actions go after a separator at the end of the meal list's pop-up menu. Each one is wired to its
// click handler in this file.
void MealListPanel::WirePlanWeekEvents()
{
    MenuItemRepeatDay = NewPlanAction(this, "MenuItemRepeatDay");
    MenuItemClearDays = NewPlanAction(this, "MenuItemClearDays");
    MenuItemShoppingList = NewPlanAction(this, "MenuItemShoppingList");
    PopupMenuSelectedProductstListStringGrid->addSeparator();
    PopupMenuSelectedProductstListStringGrid->addActions({MenuItemRepeatDay, MenuItemClearDays, MenuItemShoppingList});
    connect(MenuItemRepeatDay, &QAction::triggered, this, &MealListPanel::MenuItemRepeatDayClick);
    connect(MenuItemClearDays, &QAction::triggered, this, &MealListPanel::MenuItemClearDaysClick);
    connect(MenuItemShoppingList, &QAction::triggered, this, &MealListPanel::MenuItemShoppingListClick);
}

// Relabels the three menu items, and an open shopping dialog as well. The dialog is only
// relabelled when the language texts are set, because SetLanguage takes them by reference.
void MealListPanel::ApplyPlanWeekLanguage()
{
    const PlanWeekTexts &T = MessageTexts().PlanWeek;
    MenuItemRepeatDay->setText(T.MenuItemRepeatDay);
    MenuItemClearDays->setText(T.MenuItemClearDays);
    MenuItemShoppingList->setText(T.MenuItemShoppingList);
    if (Shopping && Texts)
        Shopping->SetLanguage(Language, *Texts);
}

// Asks for a target range, then for how to treat days that already have lists, then hands the
// copying to the journal. Cancelling either dialog changes nothing.
void MealListPanel::MenuItemRepeatDayClick()
{
    if (!Journal)
        return;
    const PlanWeekTexts &T = MessageTexts().PlanWeek;
    // Rows from 1 on are the meals, as RememberDish reads from row 1. A count of one or less
    // leaves nothing to repeat.
    if (Journal->Meals().RowCount() <= 1) {
        Dialogs::ShowMessage(window(), T.NothingToRepeat);
        return;
    }
    const QDate Day = Journal->Day();
    // The default range is the seven days after the shown one. For a shown 10th it offers the 11th
    // to the 17th.
    const std::optional<Dialogs::DayRange> Range =
        Dialogs::AskDayRange(window(), T.RepeatDayTitle, T.RangeFrom, T.RangeTo, {Day.addDays(1), Day.addDays(7)});
    if (!Range)
        return;
    // Append holds when no day in the range has a list of its own, so the three-way question is
    // only asked when a conflict exists.
    auto Their = DayJournal::DayWithList::Append;
    QList<QDate> Taken = Journal->DaysWithLists(Range->From, Range->To);
    Taken.removeAll(Day); // the shown day is never copied onto itself
    if (!Taken.isEmpty()) {
        QStringList Days;
        for (const QDate &D : Taken)
            Days.append(DayText(D));
        // Choose gives the index of the pressed button in the order given: 0 Append, 1 Replace,
        // anything else Skip. A negative value means the question was closed without a choice.
        const int Chosen = Dialogs::Choose(window(), T.DaysHaveLists.arg(Days.join(QStringLiteral(", "))),
                                           {T.Append, T.Replace, T.Skip});
        if (Chosen < 0)
            return;
        Their = Chosen == 0   ? DayJournal::DayWithList::Append
                : Chosen == 1 ? DayJournal::DayWithList::Replace
                              : DayJournal::DayWithList::Skip;
    }
    Journal->RepeatShownDay(Range->From, Range->To, Their);
}

// Unlike the repeat, this range starts on the shown day itself. For a shown 10th it offers the
// 10th to the 16th, seven days.
void MealListPanel::MenuItemClearDaysClick()
{
    if (!Journal)
        return;
    const PlanWeekTexts &T = MessageTexts().PlanWeek;
    const QDate Day = Journal->Day();
    const std::optional<Dialogs::DayRange> Range =
        Dialogs::AskDayRange(window(), T.ClearDaysTitle, T.RangeFrom, T.RangeTo, {Day, Day.addDays(6)});
    if (Range)
        Journal->ClearDays(Range->From, Range->To); // one step: Ctrl+Z brings every list back
}

// Stores the current meal list as a named dish with its total weight. Only rows whose grams read
// above 0 become ingredients. Nothing is stored without a dish file or a meal list, when the
// weight is not positive, or when no ingredient is left.
void MealListPanel::RememberDish(const QString &Name, const QString &WeightText)
{
    if (DishFile.isEmpty() || !Meals)
        return;
    // An unreadable weight reads as 0, which the check below rejects.
    Recipe Dish{Name, TextToFloat(WeightText, 0), {}};
    for (int Row = 1; Row < Meals->RowCount(); ++Row) {
        const double Grams = TextToFloat(Meals->Cells(MealColumn::Grams, Row), 0);
        if (Grams > 0)
            Dish.Ingredients.push_back({Meals->Cells(MealColumn::Name, Row).trimmed(), Grams});
    }
    // The negated comparison also rejects a NaN weight, which `Dish.Grams <= 0` would let through.
    if (!(Dish.Grams > 0) || Dish.Ingredients.empty())
        return;
    // The whole book is read and written back, so the other dishes in the file stay. Read and
    // write run as one callback handed to ReportFileError.
    ReportFileError(window(), MessageTexts(), [&] {
        Recipes Book = ReadDishes(DishFile);
        Book.insert(Name, std::move(Dish)); // a dish saved again under its name replaces the old one
        WriteDishes(DishFile, Book);
    });
}

// Keeps a single shopping dialog. It is created on the first click, and while it is visible a
// further click only brings it to the front. The dialog deletes itself on close, so a later click
// builds a fresh one.
void MealListPanel::MenuItemShoppingListClick()
{
    if (!Journal || !Texts)
        return;
    if (Shopping && Shopping->isVisible()) {
        Shopping->raise();
        Shopping->activateWindow();
        return;
    }
    ShoppingListDialog::Sources From;
    From.DiaryFolder = Journal->Folder();
    From.CodePage = LegacyCodePageOf(Language);
    From.DishFile = DishFile;
    From.Collation = CollationLocale(Language);
    // The journal pointer is copied into the lambda by value. The days not yet written to disk are
    // served from memory. The shown day is inserted last, so its current rows replace any entry
    // UnwrittenDays gave for the same date (QMap::insert overwrites).
    DayJournal *Day = Journal;
    From.KnownDays = [Day] {
        QMap<QDate, std::vector<TableRow>> Known;
        for (const QDate &D : Day->UnwrittenDays())
            Known.insert(D, Day->RowsOf(D)); // held in memory: no read, no error
        if (Day->Day().isValid())
            Known.insert(Day->Day(), Day->Meals().AllRows());
        return Known;
    };
    // The table shown at the time: the measures follow a language switch.
    From.MeasuresOf = [this](const QStringList &Names) {
        // Without a product table, no product has a measure.
        return Products ? Products->MeasuresOf(Names) : QHash<QString, Measure>();
    };
    // Parented to the window and deleted on close. That is why every handler below checks Shopping
    // before use.
    Shopping = new ShoppingListDialog(From, window());
    Shopping->setAttribute(Qt::WA_DeleteOnClose);
    // Texts are set before the first ReadDays, so the rows are read with the current language
    // already in place.
    Shopping->SetLanguage(Language, *Texts);
    connect(Shopping, &ShoppingListDialog::CopyWanted, this, &MealListPanel::ShoppingListCopyClick);
    connect(Shopping, &ShoppingListDialog::ExportWanted, this, &MealListPanel::ShoppingListExportClick);
    connect(Shopping, &ShoppingListDialog::PrintWanted, this, &MealListPanel::ShoppingListPrintClick);
    // A list that changes while it is open shows in it.
    connect(Journal, &DayJournal::Changed, Shopping, &ShoppingListDialog::ReadDays);
    connect(Journal, &DayJournal::DaysChanged, Shopping, &ShoppingListDialog::ReadDays);
    Shopping->ReadDays();
    Shopping->show();
}

// Null when no shopping dialog is open, including after one was closed and deleted.
ShoppingListDialog *MealListPanel::ShoppingList() const
{
    return Shopping.data();
}

// Copies every column of the shopping rows as tab-separated text, with the column titles as the
// first line.
void MealListPanel::ShoppingListCopyClick()
{
    if (!Shopping)
        return;
    QList<QStringList> Rows = Shopping->Rows();
    const auto &Titles = MessageTexts().PlanWeek.ShoppingColumns;
    Rows.prepend(QStringList(Titles.begin(), Titles.end()));
    QGuiApplication::clipboard()->setText(TabSeparatedText(Rows));
}

void MealListPanel::ShoppingListExportClick()
{
    if (!Shopping)
        return;
    // An empty name means the file dialog was cancelled. Shopping is tested again because the
    // modal file dialog gives the user time to close the shopping dialog.
    const QString FileName = ChooseFileToWrite(MessageTexts().Share.CsvFileFilter, QStringLiteral("*.csv"),
                                               QStringLiteral("csv"), CsvFileName);
    if (FileName.isEmpty() || !Shopping)
        return;
    QList<QStringList> Rows = Shopping->Rows();
    const auto &Titles = MessageTexts().PlanWeek.ShoppingColumns;
    Rows.prepend(QStringList(Titles.begin(), Titles.end()));
    ReportFileError(Shopping, MessageTexts(),
                    [&] { WriteCsvFile(FileName, Rows, CsvStyleFor(NumberStyleOf(Language))); });
}

// Prints through the plan painter. Only columns 0, 1 and 3 of the shopping rows are printed,
// column 2 is left out. The range line goes in the targets heading.
void MealListPanel::ShoppingListPrintClick()
{
    if (!Shopping)
        return;
    const LanguageTexts &T = MessageTexts();
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(T.PlanWeek.ShoppingTitle);
    // Shopping is checked again after the modal print dialog, for the same reason as after the
    // file dialog.
    if (!Dialogs::Print(Shopping, Printer) || !Shopping)
        return;
    PlanSheet Sheet;
    Sheet.Title = T.PlanWeek.ShoppingTitle;
    Sheet.TargetsTitle = T.PlanWeek.ShoppingRange.arg(DisplayDate(Language, Shopping->FirstDay(), DateForm::Long),
                                                      DisplayDate(Language, Shopping->LastDay(), DateForm::Long));
    Sheet.ColumnTitles = {T.PlanWeek.ShoppingColumns[0], T.PlanWeek.ShoppingColumns[1], T.PlanWeek.ShoppingColumns[3]};
    for (const QStringList &Row : Shopping->Rows())
        Sheet.Rows.append({Row.value(0), Row.value(1), Row.value(3)});
    Sheet.PageWords = T.Share.PlanPage;
    // Half the width for column 0, 0.38 for column 1 and 0.12 for column 3, summing to the full
    // page width.
    Sheet.ColumnParts = {0.5, 0.38, 0.12};
    // No summary after the rows. With TotalRow empty, no total row is printed either.
    Sheet.WithSummary = false;
    PaintPlan(Printer, Sheet);
}

} // namespace Fodrina
