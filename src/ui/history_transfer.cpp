// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history_transfer.h"

#include "i18n/display_format.h"
#include "i18n/texts.h"
#include "model/day_sum.h"
#include "storage/csv_file.h"
#include "storage/csv_reader.h"
#include "storage/diary.h"
#include "storage/diary_export.h"
#include "storage/history_import.h"
#include "storage/weight_log.h"
#include "ui/dialogs.h"
#include "ui/file_error_report.h"
#include "ui/meal_list_panel.h"
#include "ui/progress_page.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextCharFormat>
#include <algorithm>

namespace Fodrina {

namespace {

// The rows listed by line in the summary; the rest are counted.
constexpr int SkippedRowsListed = 20;

// File names in messages are shown with the system's own separators, so on Windows they read with
// backslashes.
QString Native(const QString &FileName)
{
    return QDir::toNativeSeparators(FileName);
}

// "diary.csv" -> "diary - daily totals.csv"
QString BesideName(const QString &FileName, const QString &Suffix)
{
    // The ".csv" ending is dropped in any case: "Log.CSV" with a suffix S gives "Log" + S +
    // ".csv". A name without that ending keeps every character and just gets S and ".csv" added.
    const QString Base =
        FileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? FileName.chopped(4) : FileName;
    return Base + Suffix + QStringLiteral(".csv");
}

} // namespace

// Both actions join the meal list's pop-up menu, where they follow the items added before them.
// Their captions stay empty until SetLanguage is given a text table. The window is the QObject
// parent, so this object goes when the window goes.
HistoryTransfer::HistoryTransfer(QWidget &Window, DayJournal &Journal, MealListPanel &Meals, WeightLogAccess &Weights)
    : QObject(&Window), Window(Window), Journal(Journal), Meals(Meals), Weights(Weights)
{
    ImportHistory = new QAction(this);
    ImportHistory->setObjectName(QStringLiteral("MenuItemImportHistory"));
    ExportDiary = new QAction(this);
    ExportDiary->setObjectName(QStringLiteral("MenuItemExportDiary"));
    Meals.AddPopupMenuItem(ImportHistory);
    Meals.AddPopupMenuItem(ExportDiary);
    connect(ImportHistory, &QAction::triggered, this, &HistoryTransfer::MenuItemImportHistoryClick);
    connect(ExportDiary, &QAction::triggered, this, &HistoryTransfer::MenuItemExportDiaryClick);
}

void HistoryTransfer::SetLanguage(int NewLanguage, const LanguageTexts *NewTexts)
{
    // A null text table changes nothing, not even the language, so captions and words stay those
    // of the last table given.
    if (!NewTexts)
        return;
    Language = NewLanguage;
    Texts = NewTexts;
    ImportHistory->setText(Texts->History.MenuItemImportHistory);
    ExportDiary->setText(Texts->History.MenuItemExportDiary);
}

const LanguageTexts &HistoryTransfer::Words() const
{
    // Until a text table has been given, messages and captions use the English texts.
    return Texts ? *Texts : *TextsFor(English);
}

QString HistoryTransfer::DateText(const QDate &Day) const
{
    return DisplayDate(Language, Day, DateForm::LongWithWeekday);
}

void HistoryTransfer::MenuItemImportHistoryClick()
{
    const HistoryTexts &T = Words().History;
    // An empty name means the file dialog was cancelled.
    const QString FileName = Dialogs::GetOpenFileName(&Window, T.ImportFileFilter, QStringLiteral("*.csv *.tsv *.txt"));
    if (FileName.isEmpty())
        return;
    CsvTable Table;
    // The file is read in the legacy code page of the current language. A FileError is shown and
    // ends the import with nothing changed.
    if (!ReportFileError(&Window, Words(), [&] { Table = ReadCsvFile(FileName, LegacyCodePageOf(Language)); }))
        return;
    // Only the first row decides the layout. An empty file, or a first row that matches no known
    // history layout, gets the NotHistory message.
    if (Table.Rows.empty() || HistoryLayoutOf(Table.Rows.front()) == HistoryLayout::Unknown) {
        Dialogs::ShowMessage(&Window, T.NotHistory.arg(Native(FileName)));
        return;
    }
    // Dates with "/" whose order the file leaves open: the user tells, from one of them read both ways.
    DateOrderQuestion Question = DateOrderOfHistory(Table);
    // With no example, the order that DateOrderOfHistory returned is used as it is, and no
    // question is asked.
    if (!Question.Example.isEmpty()) {
        const QDate DayFirst = ImportedDate(Question.Example, SlashDateOrder::DayFirst);
        const QDate MonthFirst = ImportedDate(Question.Example, SlashDateOrder::MonthFirst);
        // Button 0 shows the example read day first and button 1 shows it month first, so the user
        // picks by the date that looks right.
        const int Answer =
            Dialogs::Choose(&Window, T.DateOrderQuestion.arg(Native(QFileInfo(FileName).fileName()), Question.Example),
                            {DateText(DayFirst), DateText(MonthFirst)});
        // Closing the question without a choice imports nothing.
        if (Answer < 0)
            return;
        Question.Order = Answer == 0 ? SlashDateOrder::DayFirst : SlashDateOrder::MonthFirst;
    }
    const HistoryFile File = ReadHistory(Table, Question.Order, T.ImportedSuffix);
    // A weigh-in file goes to the weight log; every other readable layout is taken as days for the
    // diary.
    if (File.Layout == HistoryLayout::Weights)
        ImportWeighIns(FileName, File);
    else
        ImportDays(FileName, File);
}

namespace {

QStringList SkippedLines(const HistoryTexts &T, const HistoryFile &File)
{
    // The result is empty when no row was skipped. Otherwise it holds a heading with the count,
    // the first 20 rows by line and reason, and one line for the rest: 25 skipped rows give a
    // heading, 20 lines and "5 more".
    QStringList Lines;
    if (File.Skipped.empty())
        return Lines;
    Lines.append(T.SummarySkipped.arg(File.Skipped.size()));
    const int Listed = std::min<int>(SkippedRowsListed, int(File.Skipped.size()));
    for (int i = 0; i < Listed; ++i)
        Lines.append(T.SkippedLine.arg(File.Skipped[std::size_t(i)].Line)
                         .arg(T.SkipReasons[std::size_t(File.Skipped[std::size_t(i)].Reason)]));
    if (int(File.Skipped.size()) > Listed)
        Lines.append(T.SkippedMore.arg(int(File.Skipped.size()) - Listed));
    return Lines;
}

} // namespace

void HistoryTransfer::ImportWeighIns(const QString &FileName, const HistoryFile &File)
{
    const HistoryTexts &T = Words().History;
    // With no weight file name (the per-user folder is unusable) there is nowhere to write, so
    // only NoDiary is shown.
    if (Weights.FileName.isEmpty()) {
        Dialogs::ShowMessage(&Window, T.NoDiary);
        return;
    }
    // Read shows its own error and gives no log, which ends the import.
    std::optional<WeightLog> Log = Weights.Read(&Window, Words());
    if (!Log)
        return;
    const WeighInPlan Plan = PlanWeighIns(*Log, File.WeighIns);
    // The question is asked only when imported weigh-ins differ from ones already logged.
    // Declining, or having none that differ, passes Replace as false.
    const bool Replace =
        !Plan.Differing.empty() && Dialogs::Confirm(&Window, T.ReplaceWeighInsQuestion.arg(Plan.Differing.size()));
    // The log is written only when at least one weigh-in was set, so an import that changes
    // nothing leaves the file alone. A failed write ends without a summary.
    const int Set = ApplyWeighIns(*Log, Plan, Replace);
    if (Set > 0 && !ReportFileError(&Window, Words(), [&] { Log->Write(Weights.FileName); }))
        return;
    QStringList Lines{T.SummaryTitle.arg(Native(FileName)), T.SummaryWeighIns.arg(Set)};
    if (Plan.Same > 0)
        Lines.append(T.SummaryAlready.arg(Plan.Same));
    Lines += SkippedLines(T, File);
    Dialogs::ShowMessage(&Window, Lines.join(u'\n'));
}

void HistoryTransfer::ImportDays(const QString &FileName, const HistoryFile &File)
{
    const HistoryTexts &T = Words().History;
    const QString Folder = Journal.Folder();
    if (Folder.isEmpty()) {
        Dialogs::ShowMessage(&Window, T.NoDiary);
        return;
    }
    const HistoryPlan Plan = PlanHistory(Folder, File, LegacyCodePageOf(Language));
    ExistingDays Existing = ExistingDays::Skip;
    // When no imported day already has a list, Existing stays Skip and no question is asked.
    if (!Plan.DaysWithList.isEmpty()) {
        const int Answer = Dialogs::Choose(&Window, T.ExistingDaysQuestion.arg(Plan.DaysWithList.size()),
                                           {T.AppendButton, T.ReplaceButton, T.SkipButton});
        // Closing the dialog, or any answer outside the three buttons, cancels before anything is
        // written.
        if (Answer < 0 || Answer > 2)
            return;
        // The array's order matches the button order of the question above.
        Existing = std::array{ExistingDays::Append, ExistingDays::Replace, ExistingDays::Skip}[std::size_t(Answer)];
    }
    // These are the days the window still holds unwritten. They go to WriteHistory and are counted
    // below as waiting.
    const QList<QDate> Busy = Journal.UnwrittenDays();
    HistoryWritten Written;
    const bool AllWritten =
        ReportFileError(&Window, Words(), [&] { Written = WriteHistory(Folder, File, Plan, Existing, Busy); });
    // The shown day read again as a step of its own, so that Ctrl+Z takes the import back there.
    Journal.CheckFile();
    if (!AllWritten)
        return;

    int Waiting = 0;
    // Each unwritten day that also appears in the file counts once.
    for (const QDate &Day : Busy)
        Waiting += File.Days.count(Day) ? 1 : 0;
    QStringList Lines{T.SummaryTitle.arg(Native(FileName)), T.SummaryDays.arg(Written.Days).arg(Written.Portions)};
    if (!Plan.AlreadyImported.isEmpty())
        Lines.append(T.SummaryAlready.arg(Plan.AlreadyImported.size()));
    if (!Plan.DaysWithList.isEmpty()) {
        // The summary line follows the choice the user made for days that already had a list.
        const QString &Told = Existing == ExistingDays::Append    ? T.SummaryAppended
                              : Existing == ExistingDays::Replace ? T.SummaryReplaced
                                                                  : T.SummaryLeft;
        Lines.append(Told.arg(Plan.DaysWithList.size()));
    }
    if (!Plan.Unreadable.isEmpty())
        Lines.append(T.SummaryUnreadable.arg(Plan.Unreadable.size()));
    if (Waiting > 0)
        Lines.append(T.SummaryWaiting.arg(Waiting));
    Lines += SkippedLines(T, File);
    Dialogs::ShowMessage(&Window, Lines.join(u'\n'));
}

void HistoryTransfer::MenuItemExportDiaryClick()
{
    const LanguageTexts &W = Words();
    const HistoryTexts &T = W.History;
    const QString Folder = Journal.Folder();
    if (Folder.isEmpty()) {
        Dialogs::ShowMessage(&Window, T.NoDiary);
        return;
    }
    // The first and last of these days are offered as the defaults of the two day questions. An
    // empty diary offers the shown day.
    const QList<QDate> Days = DiaryDays(Folder);
    // The day dialogs use this to bold every day of a month that has a list.
    const auto Mark = [this](QCalendarWidget *Calendar, int Year, int Month) {
        QTextCharFormat Bold;
        Bold.setFontWeight(QFont::Bold);
        const QMap<QDate, double> Listed = Journal.Month(Year, Month);
        for (auto It = Listed.cbegin(); It != Listed.cend(); ++It)
            Calendar->setDateTextFormat(It.key(), Bold);
    };
    const std::optional<QDate> From = Dialogs::AskDay(&Window, T.ExportFirstDayTitle, T.NextButton, W.Everyday.Cancel,
                                                      Days.isEmpty() ? Journal.Day() : Days.front(), Mark);
    if (!From)
        return;
    const std::optional<QDate> To = Dialogs::AskDay(&Window, T.ExportLastDayTitle, T.ExportButton, W.Everyday.Cancel,
                                                    Days.isEmpty() ? Journal.Day() : Days.back(), Mark);
    if (!To)
        return;
    // A range chosen backwards is put in order, so picking the later day first still exports the
    // same days.
    const QDate First = std::min(*From, *To), Last = std::max(*From, *To);

    std::vector<ExportDay> Range;
    int Portions = 0;
    // Only diary days inside the range are taken. Rows counts the day's sum rows, a day where it
    // is 0 is left out, and Portions adds up what remains.
    const bool Read = ReportFileError(&Window, W, [&] {
        for (const QDate &Day : Days)
            if (Day >= First && Day <= Last) {
                // The shown day and days that wait to be written as the window holds them.
                ExportDay Entry{Day, Journal.RowsOf(Day)};
                const int Rows = DaySumOf(Entry.Rows).Rows;
                if (Rows == 0)
                    continue;
                Portions += Rows;
                Range.push_back(std::move(Entry));
            }
    });
    if (!Read)
        return;
    std::vector<WeighIn> WeighIns;
    // Weigh-ins are read only when there is a weight file. A failed read leaves none, and the
    // export goes on without them.
    if (!Weights.FileName.isEmpty())
        if (const std::optional<WeightLog> Log = Weights.Read(&Window, W))
            for (const WeighIn &Entry : Log->WeighIns())
                if (Entry.Day >= First && Entry.Day <= Last)
                    WeighIns.push_back(Entry);
    // With neither portions nor weigh-ins in the range, no file is asked for or written.
    if (Range.empty() && WeighIns.empty()) {
        Dialogs::ShowMessage(&Window, T.NothingToExport.arg(DateText(First), DateText(Last)));
        return;
    }

    // An empty name means the save dialog was cancelled.
    const QString FileName =
        Meals.ChooseFileToWrite(W.Share.CsvFileFilter, QStringLiteral("*.csv"), QStringLiteral("csv"), CsvFileName);
    if (FileName.isEmpty())
        return;
    const QString TotalsName = BesideName(FileName, T.TotalsFileSuffix);
    const QString WeighInsName = BesideName(FileName, T.WeighInsFileSuffix);
    // The totals and weigh-ins files beside the chosen one are asked about even when no weigh-ins
    // will be written. Declining either stops before any file is written.
    for (const QString &Beside : {TotalsName, WeighInsName})
        if (QFileInfo::exists(Beside) && !Dialogs::Confirm(&Window, W.Share.ReplaceFileQuestion.arg(Native(Beside))))
            return;

    const DiaryExportTitles Titles{T.DateTitle,          T.NameTitle,     T.AmountTitle,  T.GramsTitle,
                                   T.EnergyPer100gTitle, T.KcalTitle,     T.ProteinTitle, T.FatTitle,
                                   T.CarbohydrateTitle,  T.PortionsTitle, T.WeightTitle};
    // What a spreadsheet of the language opens in columns: "," and points in English, ";" and
    // decimal commas in Russian and Lithuanian.
    const CsvStyle Style = CsvStyleFor(NumberStyleOf(Language));
    // The summary lists the files written. The weigh-ins file is added only once it has been
    // written.
    QStringList Written{Native(FileName), Native(TotalsName)};
    const bool Done = ReportFileError(&Window, W, [&] {
        // The files are written in this order, each atomically, and the totals file is written
        // even when only weigh-ins fall in the range. A failure stops the rest and leaves the
        // files already written.
        WriteFileAtomically(FileName, CsvBytes(DiaryPortionTable(Range, Titles, Style), Style.Delimiter));
        WriteFileAtomically(TotalsName, CsvBytes(DiaryTotalTable(Range, Titles, Style), Style.Delimiter));
        if (!WeighIns.empty()) {
            WriteFileAtomically(WeighInsName, CsvBytes(WeighInTable(WeighIns, Titles, Style), Style.Delimiter));
            Written.append(Native(WeighInsName));
        }
    });
    if (Done)
        Dialogs::ShowMessage(&Window, T.Exported.arg(Range.size()).arg(Portions).arg(Written.join(u'\n')));
}

} // namespace Fodrina
