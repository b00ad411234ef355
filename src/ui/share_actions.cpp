// SPDX-License-Identifier: GPL-3.0-or-later
// The day's plan leaves the program: the meal list on the clipboard as tab-separated text, the meal
// list as a CSV file, and the plan printed or as a PDF.
// Files are written only after asking when the name the program writes is another, existing file.

#include "document/meal_list.h"
#include "document/meal_share.h"
#include "document/profile.h"
#include "i18n/display_format.h"
#include "i18n/texts.h"
#include "model/energy.h"
#include "model/number_text.h"
#include "model/share_text.h"
#include "storage/csv_file.h"
#include "ui/dialogs.h"
#include "ui/file_error_report.h"
#include "ui/meal_list_panel.h"
#include "ui_meal_list_panel.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <algorithm>

namespace Fodrina {

namespace {

QStringList ListOf(const std::array<QString, 6> &Titles)
{
    return QStringList(Titles.begin(), Titles.end());
}

QAction *NewAction(QWidget *Owner, const char *Name)
{
    auto *Action = new QAction(Owner);
    Action->setObjectName(QString::fromLatin1(Name));
    return Action;
}

} // namespace

void MealListPanel::WireShareEvents()
{
    MenuItemCopySelectedProductsList = NewAction(this, "MenuItemCopySelectedProductsList");
    MenuItemExportSelectedProductsList = NewAction(this, "MenuItemExportSelectedProductsList");
    MenuItemPrintSelectedProductsList = NewAction(this, "MenuItemPrintSelectedProductsList");
    PopupMenuSelectedProductstListStringGrid->addActions(
        {MenuItemCopySelectedProductsList, MenuItemExportSelectedProductsList, MenuItemPrintSelectedProductsList});

    // Ctrl+C works while the grid (or its cell editor) has the focus, and shows in the pop-up item.
    MenuItemCopySelectedProductsList->setShortcut(QKeySequence::Copy);
    MenuItemCopySelectedProductsList->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Form->SelectedProductstListStringGrid->addAction(MenuItemCopySelectedProductsList);

    connect(MenuItemCopySelectedProductsList, &QAction::triggered, this,
            &MealListPanel::MenuItemCopySelectedProductsListClick);
    connect(MenuItemExportSelectedProductsList, &QAction::triggered, this,
            &MealListPanel::MenuItemExportSelectedProductsListClick);
    connect(MenuItemPrintSelectedProductsList, &QAction::triggered, this,
            &MealListPanel::MenuItemPrintSelectedProductsListClick);
}

void MealListPanel::ApplyShareLanguage()
{
    const ShareTexts &T = MessageTexts().Share;
    MenuItemCopySelectedProductsList->setText(T.MenuItemCopy);
    MenuItemExportSelectedProductsList->setText(T.MenuItemExport);
    MenuItemPrintSelectedProductsList->setText(T.MenuItemPrint);
}

void MealListPanel::MenuItemCopySelectedProductsListClick()
{
    if (!Meals)
        return;
    QList<QStringList> Rows = SharedMealRows(*Meals);
    Rows.prepend(ListOf(MessageTexts().Share.MealTitles));
    QGuiApplication::clipboard()->setText(TabSeparatedText(Rows));
}

QString MealListPanel::ChooseFileToWrite(const QString &Description, const QString &Mask, const QString &Suffix,
                                         QString (*Rule)(const QString &))
{
    const QString Confirmed = Dialogs::GetSaveFileName(window(), Description, Mask, Suffix);
    if (Confirmed.isEmpty())
        return QString();
    const QString Written = Rule(Confirmed);
    // The dialog asked about the name it confirmed; a name the rule made is the program's to ask about.
    if (Written != Confirmed && QFileInfo::exists(Written) &&
        !Dialogs::Confirm(window(), MessageTexts().Share.ReplaceFileQuestion.arg(QDir::toNativeSeparators(Written))))
        return QString();
    return Written;
}

void MealListPanel::MenuItemExportSelectedProductsListClick()
{
    const QString FileName = ChooseFileToWrite(MessageTexts().Share.CsvFileFilter, QStringLiteral("*.csv"),
                                               QStringLiteral("csv"), CsvFileName);
    if (FileName.isEmpty() || !Meals)
        return;
    // The other nutrients follow the six columns, every one of them, known by a row or not.
    QList<QStringList> Rows = SharedMealRows(*Meals);
    const QList<QStringList> Nutrients = SharedNutrientRows(*Meals);
    for (qsizetype Row = 0; Row < Rows.size(); ++Row)
        Rows[Row] += Nutrients.value(Row);
    Rows.prepend(ListOf(MessageTexts().Share.MealTitles) +
                 SharedNutrientTitles(MessageTexts().NutrientNames, MessageTexts().NutrientUnits));
    ReportFileError(window(), MessageTexts(),
                    [&] { WriteCsvFile(FileName, Rows, CsvStyleFor(NumberStyleOf(Language))); });
}

PlanSheet MealListPanel::PlanOfTheDay() const
{
    if (!Meals || !Person)
        return {};
    const LanguageTexts &T = MessageTexts();
    PlanSheet Sheet;
    Sheet.Title = T.Share.PlanTitle.arg(
        DisplayDate(Language, ShownDay.isValid() ? ShownDay : QDate::currentDate(), DateForm::Long));
    Sheet.TargetsTitle = T.Share.PlanTargets;
    // Headings with the figures of the current target, in the words and per cent sign of the page's
    // language (the window's edits keep the words of the language of the last calculation).
    const EverydayTexts &E = T.Everyday;
    const DailyTargetTexts Targets =
        DailyTargetTextsOf(Person->DailyTarget(), {E.PrintedKcal + QStringLiteral(" (100") + E.PercentSign + u')',
                                                   E.PrintedKcal + QStringLiteral(" ("), E.PercentSign + u')'});
    Sheet.TargetLines = {E.PrintedTargets[0] + u' ' + Targets.Maintain, E.PrintedTargets[1] + u' ' + Targets.Lose05,
                         E.PrintedTargets[2] + u' ' + Targets.Lose1};
    Sheet.ColumnTitles = ListOf(T.Share.MealTitles);
    Sheet.Rows = SharedMealRows(*Meals);
    Sheet.TotalRow = SharedMealTotals(*Meals, T.Share.PlanTotal);
    // The figures as the window's language writes them; the names stay as they are.
    const auto ShowFigures = [this](QStringList &Row) {
        for (qsizetype Col = 1; Col < Row.size(); ++Col)
            Row[Col] = DisplayFigure(Language, Row[Col]);
    };
    for (QStringList &Row : Sheet.Rows)
        ShowFigures(Row);
    ShowFigures(Sheet.TotalRow);
    // On paper the forecast is a plain statement; the window's words address the user.
    ForecastWords PrintedWords = T.Forecast;
    PrintedWords.LosingPrefix = T.PrintedLosingPrefix;
    PrintedWords.GainingPrefix = T.PrintedGainingPrefix;
    const MealTotals Totals = Meals->Totals(Person->DailyTarget(), PrintedWords);
    Sheet.PercentLine =
        T.Share.PlanPercent.arg(DisplayFigure(Language, Totals.TotalText), DisplayPercent(Language, Totals.Percent));
    Sheet.SplitTitle = T.Share.PlanSplit;
    Sheet.Shares = Meals->Nutrition().Shares;
    Sheet.SplitLine = Form->NutrientTotalsText->text();
    Sheet.ForecastTitle = T.Share.PlanForecast;
    Sheet.Forecast = Totals.OutputText;
    Sheet.PageWords = T.Share.PlanPage;
    Sheet.NutrientsTitle = T.PlanNutrients;
    Sheet.NutrientRows = SharedNutrientTotals(*Meals, T.NutrientNames, T.NutrientUnits, NumberStyleOf(Language));
    const auto AtLeast = [](const QStringList &Line) { return Line.value(1).startsWith(QChar(0x2265)); };
    if (std::any_of(Sheet.NutrientRows.cbegin(), Sheet.NutrientRows.cend(), AtLeast))
        Sheet.NutrientsNote = T.PlanNutrientsAtLeast;
    return Sheet;
}

void MealListPanel::MenuItemPrintSelectedProductsListClick()
{
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(MessageTexts().Share.MenuItemPrint);
    if (!Dialogs::Print(window(), Printer))
        return;
    PaintPlan(Printer, PlanOfTheDay());
}

} // namespace Fodrina
