// SPDX-License-Identifier: GPL-3.0-or-later
// The day's plan leaves the program: the meal list (or the product grid's current row) on the
// clipboard as tab-separated text, the meal list as a CSV file, and the plan printed or as a PDF.
// Files are written only after asking when the name the program writes is another, existing file.

#include "document/meal_share.h"
#include "model/energy.h"
#include "model/number_text.h"
#include "model/share_text.h"
#include "storage/csv_file.h"
#include "ui/dialogs.h"
#include "ui/fodrina_form.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPrinter>

namespace Fodrina {

namespace {

QLocale DateLocaleOf(int Language_)
{
    switch (Language_) {
    case Russian: return QLocale(QLocale::Russian, QLocale::Russia);
    case Lithuanian: return QLocale(QLocale::Lithuanian, QLocale::Lithuania);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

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

void TFodrinaForm::WireShareEvents()
{
    MenuItemCopySelectedProductsList = NewAction(this, "MenuItemCopySelectedProductsList");
    MenuItemExportSelectedProductsList = NewAction(this, "MenuItemExportSelectedProductsList");
    MenuItemPrintSelectedProductsList = NewAction(this, "MenuItemPrintSelectedProductsList");
    PopupMenuSelectedProductstListStringGrid->addActions(
        {MenuItemCopySelectedProductsList, MenuItemExportSelectedProductsList, MenuItemPrintSelectedProductsList});

    // Ctrl+C works while the grid (or its cell editor) has the focus, and shows in the pop-up item.
    MenuItemCopySelectedProductsList->setShortcut(QKeySequence::Copy);
    MenuItemCopySelectedProductsList->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    SelectedProductstListStringGrid->addAction(MenuItemCopySelectedProductsList);
    CopyProductRowAction = NewAction(this, "CopyProductRowAction");
    CopyProductRowAction->setShortcut(QKeySequence::Copy);
    CopyProductRowAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ProductStringGrid->addAction(CopyProductRowAction);

    connect(MenuItemCopySelectedProductsList, &QAction::triggered, this,
            &TFodrinaForm::MenuItemCopySelectedProductsListClick);
    connect(MenuItemExportSelectedProductsList, &QAction::triggered, this,
            &TFodrinaForm::MenuItemExportSelectedProductsListClick);
    connect(MenuItemPrintSelectedProductsList, &QAction::triggered, this,
            &TFodrinaForm::MenuItemPrintSelectedProductsListClick);
    connect(CopyProductRowAction, &QAction::triggered, this, &TFodrinaForm::CopyProductRow);
}

void TFodrinaForm::ApplyShareLanguage()
{
    const ShareTexts &T = MessageTexts().Share;
    MenuItemCopySelectedProductsList->setText(T.MenuItemCopy);
    MenuItemExportSelectedProductsList->setText(T.MenuItemExport);
    MenuItemPrintSelectedProductsList->setText(T.MenuItemPrint);
}

void TFodrinaForm::MenuItemCopySelectedProductsListClick()
{
    QList<QStringList> Rows = SharedMealRows(Meals_);
    Rows.prepend(ListOf(MessageTexts().Share.MealTitles));
    QGuiApplication::clipboard()->setText(TabSeparatedText(Rows));
}

void TFodrinaForm::CopyProductRow()
{
    const int Row = ProductStringGrid->Row();
    if (Row < 1)
        return;
    QStringList Titles, Cells;
    for (int Col = ProductColumn::Name; Col < ProductFieldCount; ++Col) {
        Titles.append(MessageTexts().ProductGridTitles[size_t(Col)]);
        const QString Cell = ProductStringGrid->Cells(Col, Row);
        Cells.append(Col == ProductColumn::Name ? Cell : SharedFigure(Cell));
    }
    QGuiApplication::clipboard()->setText(TabSeparatedText({Titles, Cells}));
}

QString TFodrinaForm::ChooseFileToWrite(const QString &Description, const QString &Mask, const QString &Suffix,
                                        QString (*Rule)(const QString &))
{
    const QString Confirmed = Dialogs::GetSaveFileName(this, Description, Mask, Suffix);
    if (Confirmed.isEmpty())
        return QString();
    const QString Written = Rule(Confirmed);
    // The dialog asked about the name it confirmed; a name the rule made is the program's to ask about.
    if (Written != Confirmed && QFileInfo::exists(Written) &&
        !Dialogs::Confirm(this, MessageTexts().Share.ReplaceFileQuestion.arg(QDir::toNativeSeparators(Written))))
        return QString();
    return Written;
}

void TFodrinaForm::MenuItemExportSelectedProductsListClick()
{
    const QString FileName = ChooseFileToWrite(MessageTexts().Share.CsvFileFilter, QStringLiteral("*.csv"),
                                               QStringLiteral("csv"), CsvFileName);
    if (FileName.isEmpty())
        return;
    QList<QStringList> Rows = SharedMealRows(Meals_);
    Rows.prepend(ListOf(MessageTexts().Share.MealTitles));
    ReportFileError([&] { WriteCsvFile(FileName, Rows); });
}

PlanSheet TFodrinaForm::PlanOfTheDay() const
{
    const LanguageTexts &T = MessageTexts();
    PlanSheet Sheet;
    Sheet.Title = T.Share.PlanTitle.arg(
        DateLocaleOf(Language_).toString(ShownDay_.isValid() ? ShownDay_ : QDate::currentDate(), QLocale::LongFormat));
    Sheet.TargetsTitle = T.Share.PlanTargets;
    // Headings with the figures of the current target, in the words and per cent sign of the page's
    // language (the window's edits keep the words of the language of the last calculation).
    const EverydayTexts &E = T.Everyday;
    const DailyTargetTexts Targets =
        DailyTargetTextsOf(Person_.DailyTarget(), {E.PrintedKcal + QStringLiteral(" (100") + E.PercentSign + u')',
                                                   E.PrintedKcal + QStringLiteral(" ("), E.PercentSign + u')'});
    Sheet.TargetLines = {E.PrintedTargets[0] + u' ' + Targets.Maintain, E.PrintedTargets[1] + u' ' + Targets.Lose05,
                         E.PrintedTargets[2] + u' ' + Targets.Lose1};
    Sheet.ColumnTitles = ListOf(T.Share.MealTitles);
    Sheet.Rows = SharedMealRows(Meals_);
    Sheet.TotalRow = SharedMealTotals(Meals_, T.Share.PlanTotal);
    const MealTotals Totals = Meals_.Totals(Person_.DailyTarget(), T.Forecast);
    Sheet.PercentLine =
        T.Share.PlanPercent.arg(Totals.TotalText, FloatToText(RoundHalfEven(Totals.Percent)) + E.PercentSign);
    Sheet.SplitTitle = T.Share.PlanSplit;
    Sheet.Shares = Meals_.Nutrition().Shares;
    Sheet.SplitLine = NutrientTotalsText->text();
    Sheet.ForecastTitle = T.Share.PlanForecast;
    Sheet.Forecast = Totals.OutputText;
    Sheet.PageWords = T.Share.PlanPage;
    return Sheet;
}

void TFodrinaForm::MenuItemPrintSelectedProductsListClick()
{
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(MessageTexts().Share.MenuItemPrint);
    if (!Dialogs::Print(this, Printer))
        return;
    PaintPlan(Printer, PlanOfTheDay());
}

} // namespace Fodrina
