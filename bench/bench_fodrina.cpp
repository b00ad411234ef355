// SPDX-License-Identifier: GPL-3.0-or-later
// The window's heavy paths: loading a product table and a quick-search keystroke, each against a
// floor measured in the same run, and the meal totals and a language switch in absolute time. After
// the runs a summary gives the medians, one line per figure.

#include "bench_window.h"
#include "diary_days.h"
#include "i18n/texts.h"
#include "model/shopping_list.h"
#include "product_tables.h"
#include "storage/diary_range.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCollator>
#include <QCollatorSortKey>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace FodrinaBench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Repetitions = 5;

// Making 100,000 lines takes longer than loading them: each table is made once.
const QByteArray &Table(int Count, Names Script = Names::Mixed)
{
    static std::map<std::pair<int, Names>, QByteArray> Made;
    auto &Bytes = Made[{Count, Script}];
    if (Bytes.isEmpty())
        Bytes = ProductTableBytes(Count, Script);
    return Bytes;
}

template <typename F> double Seconds(F &&Work)
{
    const auto Start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// A figure and its floor measured in turns, one of each per iteration, so that both see the same
// machine: on a shared machine the load of other work changes from second to second. The figure is
// the iteration time; the floor and the ratio are counters.
class Paired
{
public:
    explicit Paired(benchmark::State &State) : State(State) {}
    template <typename Figure, typename Floor> void Iterate(Figure &&RunFigure, Floor &&RunFloor)
    {
        double Value = 0;
        if (++Turn % 2) { // alternate which one goes first
            FloorSeconds += Seconds(RunFloor);
            Value = Seconds(RunFigure);
        } else {
            Value = Seconds(RunFigure);
            FloorSeconds += Seconds(RunFloor);
        }
        FigureSeconds += Value;
        State.SetIterationTime(Value);
    }
    ~Paired()
    {
        State.counters["floor_ms"] = benchmark::Counter(FloorSeconds * 1000, benchmark::Counter::kAvgIterations);
        State.counters["ratio"] = FloorSeconds > 0 ? FigureSeconds / FloorSeconds : 0;
    }

private:
    benchmark::State &State;
    double FigureSeconds = 0;
    double FloorSeconds = 0;
    int Turn = 0;
};

// --- loading a product table -------------------------------------------------------------------

// The least any loader must do: read the file, split it into lines and sort them by collation keys
// (of the text before the nutrients, which takes no part in the order).
void LoadFloor(const QString &FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        std::abort();
    const QStringList Lines = QString::fromUtf8(File.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCollator Collator(QLocale(QLocale::English, QLocale::UnitedStates));
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> Keys;
    Keys.reserve(size_t(Lines.size()));
    for (const QString &Line : Lines) {
        const qsizetype Nutrients = Line.indexOf(u"=");
        Keys.push_back(Collator.sortKey(Nutrients < 0 ? Line : Line.first(Line.lastIndexOf(u';', Nutrients) + 1)));
    }
    std::vector<qsizetype> Order(size_t(Lines.size()));
    std::iota(Order.begin(), Order.end(), 0);
    std::sort(Order.begin(), Order.end(),
              [&](qsizetype A, qsizetype B) { return Keys[size_t(A)].compare(Keys[size_t(B)]) < 0; });
    benchmark::DoNotOptimize(Order.data());
}

void LoadProductTable(benchmark::State &State)
{
    const int Count = int(State.range(0));
    BenchWindow W(Table(Count));
    const QString FileName = W.UserFolder() + u"Fodrina_en.txt"_s;
    {
        Paired Pair(State);
        for (auto _ : State)
            Pair.Iterate(
                [&] {
                    W.Form->LoadProductTable();
                    W.Form->ShowHowMuchPerDay();
                },
                [&] { LoadFloor(FileName); });
    }
    if (Named<Fodrina::StringGrid>(*W.Form, "ProductStringGrid")->RowCount() != Count + 1)
        State.SkipWithError("the table did not load");
}

// --- one quick-search keystroke over 100,000 products, no match: the full scan --------------------

// The plain scan of the floor runs over the whole table for both figures: their texts match no
// name as they stand.
// A keystroke of the quick search against a plain loop over the search forms. Without a reload the
// table is loaded and shown once and its first keystroke is not timed. AfterShown: each iteration
// loads the table again and lets the window run its events for a moment, as a user looks at the
// table before typing (the rows' words are taken apart meanwhile), so the keystroke is the first
// after a load, which also folds and stems the table's distinct words. TypedAhead: the keystroke
// comes right after the load, as a key typed while the table was read, and takes every row's words
// apart as well.
enum class Reload { No, AfterShown, TypedAhead };

void RunEventsFor(std::chrono::milliseconds Time)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Time.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void SearchKeystroke(benchmark::State &State, const QString (&NoMatch)[2], Reload First = Reload::No)
{
    BenchWindow W(Table(100000));
    const QStringList &Entries = W.Form->ProductSearchList();
    QLineEdit *const SearchEdit = Named<QLineEdit>(*W.Form, "SearchEdit");
    int Keystroke = 0;
    if (First == Reload::No) {
        SearchEdit->setText(NoMatch[1]);
        SearchEdit->clear();
    }
    {
        Paired Pair(State);
        for (auto _ : State) {
            if (First != Reload::No) {
                W.Form->LoadProductTable();
                if (First == Reload::AfterShown)
                    RunEventsFor(std::chrono::milliseconds(400));
            }
            const QString &Needle = NoMatch[++Keystroke & 1];
            Pair.Iterate([&] { SearchEdit->setText(Needle); }, // the change runs SearchEditChange
                         [&] {
                             int Found = -1;
                             for (int Row = 1; Row < Entries.size(); ++Row) {
                                 if (Entries[Row].indexOf(Needle) >= 0) {
                                     Found = Row;
                                     break;
                                 }
                             }
                             benchmark::DoNotOptimize(Found);
                         });
        }
    }
    if (W.Form->SearchMatchPosition() != 0 || Entries.size() != 100001)
        State.SkipWithError("the search did not run over the whole table");
}

void QuickSearchKeystroke(benchmark::State &State)
{
    const QString NoMatch[2] = {u"xyzzy"_s, u"xyzzq"_s};
    SearchKeystroke(State, NoMatch);
}

// The worst keystroke for the ranked search: every typed word starts words of the table (by itself
// or by its stem, "apples" -> "appl"), but no name has them all, so every row adds up its words'
// answers as well as looking for the text.
const QString NoRowHasAll[2] = {u"apples cheeses"_s, u"яблок творог"_s};

void RankedSearchKeystroke(benchmark::State &State)
{
    SearchKeystroke(State, NoRowHasAll);
}

// The same keystroke as the first after a load, and as one typed ahead while the table was read.
void FirstRankedSearchKeystroke(benchmark::State &State)
{
    SearchKeystroke(State, NoRowHasAll, Reload::AfterShown);
}

void TypedAheadRankedSearchKeystroke(benchmark::State &State)
{
    SearchKeystroke(State, NoRowHasAll, Reload::TypedAhead);
}

// The worst keystroke for the forgiven slip: nothing matches as typed, a slip makes every typed word
// answer words of the table ("appel" -> "apple", "твораг" -> "творог"), and still no name has them
// all, so the rows are looked at twice.
void SlipSearchKeystroke(benchmark::State &State)
{
    const QString NoRowHasAllWithSlips[2] = {u"appel chese"_s, u"твораг яблоко"_s};
    SearchKeystroke(State, NoRowHasAllWithSlips);
}

// --- meal totals and the language switch: absolute times -------------------------------------------

void MealTotals(benchmark::State &State)
{
    const int Count = int(State.range(0));
    BenchWindow W(Table(100));
    const Fodrina::AmountWords Words{QString(), u" kg "_s, u" g"_s};
    // The meal list as its grid shows it.
    auto *Meals = qobject_cast<Fodrina::MealList *>(
        Named<Fodrina::StringGrid>(*W.Form, "SelectedProductstListStringGrid")->model());
    for (int i = 0; i < Count; ++i)
        Meals->AddPortion(u"Buckwheat, boiled %1"_s.arg(i), 1, 250 + i % 500, 1, u"343"_s,
                          {u"13.25"_s, u"3.4"_s, u"71.5"_s}, Words);
    for (auto _ : State)
        W.Form->ShowMealTotals();
    if (Named<Fodrina::StringGrid>(*W.Form, "SelectedProductstListStringGrid")->RowCount() != Count + 1 ||
        W.Form->TotalCalories() <= 0)
        State.SkipWithError("the meal list is not as made");
}

void LanguageSwitch(benchmark::State &State)
{
    const int Count = int(State.range(0));
    BenchWindow W(Table(Count, Names::English), Table(Count, Names::Russian), Table(Count, Names::Lithuanian));
    auto *const Languages = Named<QComboBox>(*W.Form, "LanguageComboBox");
    int Index = 0;
    for (auto _ : State) {
        Index = (Index + 1) % 3; // English -> Russian -> Lithuanian -> English
        Languages->setCurrentIndex(Index);
    }
    if (Named<Fodrina::StringGrid>(*W.Form, "ProductStringGrid")->RowCount() != Count + 1)
        State.SkipWithError("a table did not load");
}

// --- the diary: a ten-year diary (3,650 day files); one frame is 16 ms -------------------------

// Another day shown: its file read, the list and the totals shown.
void DiarySwitch(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QDate Today = QDate::currentDate();
    if (!MakeDiary(Dir.path() + u"/diary"_s, 3650, Today))
        return State.SkipWithError("the diary could not be made");
    BenchWindow W(Table(1000), {}, {}, "diary_folder=" + (Dir.path() + u"/diary"_s).toUtf8() + "\n");
    bool Back = false;
    for (auto _ : State) {
        W.Form->ShowDay(Back ? Today : Today.addDays(-1));
        Back = !Back;
    }
    if (W.Form->Meals().RowCount() < 4)
        State.SkipWithError("the day's list was not shown");
}

// The calendar's marks for a month whose every day has a list.
void DiaryMonthMarks(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QDate Today = QDate::currentDate();
    if (!MakeDiary(Dir.path() + u"/diary"_s, 3650, Today))
        return State.SkipWithError("the diary could not be made");
    BenchWindow W(Table(1000), {}, {}, "diary_folder=" + (Dir.path() + u"/diary"_s).toUtf8() + "\n");
    QCalendarWidget Calendar;
    const QDate Month = Today.addMonths(-1);
    for (auto _ : State)
        W.Form->MarkDiaryMonth(&Calendar, Month.year(), Month.month());
    if (Calendar.dateTextFormat().size() != Month.daysInMonth())
        State.SkipWithError("not every day of the month was marked");
}

// --- the Progress page on ten years of diary and weight log ------------------------------------------

// 3,650 day files of six rows each and a weigh-in every day, ending today.
class TenYears
{
public:
    TenYears()
    {
        const QDate Today = QDate::currentDate();
        Diary = Window.UserFolder() + u"Diary"_s;
        QDir().mkpath(Diary);
        QByteArray Log;
        for (int Back = 3649; Back >= 0; --Back) {
            const QDate Day = Today.addDays(-Back);
            QByteArray List;
            for (int Row = 0; Row < 6; ++Row)
                List += "Buckwheat, boiled " + QByteArray::number(Row) + ";" + QByteArray::number(150 + Row * 20) +
                        " g;343;" + QByteArray::number(150 + Row * 20) + ";" +
                        QByteArray::number(343 * (150 + Row * 20) / 100) + ";19.9;5.1;107.3;\n";
            BenchWindow::Write(Diary + u'/' + Day.toString(Qt::ISODate) + u".ca"_s, List);
            Log += Day.toString(Qt::ISODate).toLatin1() + ';' +
                   QByteArray::number(80 - Back / 400.0 + (Back * 7919 % 13) / 10.0, 'f', 1) + ";\n";
        }
        Access.FileName = Window.UserFolder() + u"Weight.txt"_s;
        BenchWindow::Write(Access.FileName, Log);
    }
    // What showing the tab does on the window's thread: the page made, the weight log read, the
    // page drawn once; the diary's days are then being read on another thread.
    std::unique_ptr<Fodrina::ProgressPage> Start()
    {
        auto Page = std::make_unique<Fodrina::ProgressPage>(Access, Person);
        Page->resize(671, 564);
        Page->SetDiaryFolder(Diary);
        Page->SetLanguage(1);
        Page->SetTargets(1881, 1881);
        Page->Refresh();
        Draw(*Page);
        return Page;
    }
    // Opening the page: made, every file read, the charts and the table drawn once with the days.
    std::unique_ptr<Fodrina::ProgressPage> Open()
    {
        auto Page = Start();
        while (Page->ReadingDiary())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Draw(*Page);
        return Page;
    }
    static void Draw(QWidget &Page) { benchmark::DoNotOptimize(Page.grab().cacheKey()); }
    // The floor: reading the files alone, as whole bytes.
    void ReadFiles() const
    {
        qint64 Bytes = Fodrina::ReadFileBytes(Access.FileName).size();
        QDirIterator Files(Diary, {u"*.ca"_s}, QDir::Files);
        while (Files.hasNext())
            Bytes += Fodrina::ReadFileBytes(Files.next()).size();
        benchmark::DoNotOptimize(Bytes);
    }

    BenchWindow Window{Table(100)};
    Fodrina::Profile Person;
    QString Diary;
    Fodrina::WeightLogAccess Access;
};

void ProgressOpen(benchmark::State &State)
{
    TenYears Data;
    int Days = 0;
    {
        Paired Pair(State);
        for (auto _ : State)
            Pair.Iterate([&] { Days = int(Data.Open()->Intake().Days().size()); }, [&] { Data.ReadFiles(); });
    }
    if (Days != 3650)
        State.SkipWithError("the diary was not read");
}

// The longest time the window's thread is busy at a stretch while the page opens on ten years: the
// tab's own work, each pass of the event loop until the days are in (taking them in and showing them
// is one), and the drawing with the days. Between the passes the thread sleeps a millisecond, as an
// idle window waits for its next event.
void ProgressOpenStall(benchmark::State &State)
{
    TenYears Data;
    size_t Days = 0;
    for (auto _ : State) {
        double Longest = 0;
        const auto Busy = [&Longest](auto &&Work) { Longest = std::max(Longest, Seconds(Work)); };
        std::unique_ptr<Fodrina::ProgressPage> Page;
        Busy([&] { Page = Data.Start(); });
        while (Page->ReadingDiary()) {
            Busy([] { QCoreApplication::processEvents(); });
            QThread::msleep(1);
        }
        Busy([&] { TenYears::Draw(*Page); });
        Days = Page->Intake().Days().size();
        State.SetIterationTime(Longest);
    }
    if (Days != 3650)
        State.SkipWithError("the diary was not read");
}

void ProgressRangeSwitch(benchmark::State &State)
{
    TenYears Data;
    const auto Page = Data.Open();
    const int Read = Page->Intake().FilesRead();
    int Range = 0;
    {
        Paired Pair(State);
        for (auto _ : State)
            Pair.Iterate(
                [&] {
                    Range = (Range + 1) % 4; // 3 months, 1 year, everything, 4 weeks, ...
                    Named<QComboBox>(*Page, "RangeComboBox")->setCurrentIndex(Range);
                    TenYears::Draw(*Page);
                },
                [&] { Data.ReadFiles(); });
    }
    if (Page->Intake().FilesRead() != Read)
        State.SkipWithError("a range switch read files again");
}

// --- summary -----------------------------------------------------------------------------------

class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run &R : Runs)
            if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median") {
                const std::string Name =
                    R.run_name.function_name + (R.run_name.args.empty() ? "" : "/" + R.run_name.args);
                Seconds[Name] = R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
                for (const auto &[Counter, Value] : R.counters)
                    Counters[Name + "." + Counter] = Value.value;
            }
    }
    std::map<std::string, double> Seconds;  // median wall time of one iteration, by benchmark name
    std::map<std::string, double> Counters; // median of each counter, by "name.counter"
};

// Every figure is the median of a few repetitions, each long enough for the clock.
benchmark::internal::Benchmark *Add(const char *Name, void (*Function)(benchmark::State &), benchmark::TimeUnit Unit)
{
    return benchmark::RegisterBenchmark(Name, Function)
        ->Unit(Unit)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.3);
}

// The shopping list of a year planned ahead: 365 day files of three to six rows read, summed per
// food with a dish broken into its ingredients, sorted and put in words.
void ShoppingList365(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QDate First = QDate::currentDate().addDays(1);
    const QString Folder = Dir.path() + u"/diary"_s;
    if (!MakeDiary(Folder, 365, First.addDays(364)))
        return State.SkipWithError("the diary could not be made");
    Fodrina::Recipes Dishes;
    Dishes.insert(u"Milk"_s, {u"Milk"_s, 1000, {{u"Milk powder"_s, 130}, {u"Water"_s, 900}}});
    const QLocale Collation = Fodrina::CollationLocale(Fodrina::English);
    const Fodrina::Measure Egg{u"1 large"_s, u"50"_s};
    qsizetype Items = 0;
    for (auto _ : State) {
        const auto Days =
            Fodrina::ReadDiaryRange(Folder, First, First.addDays(364), Fodrina::LegacyCodePage::Windows1252, {});
        const auto List = Fodrina::ShoppingListOf(Days, &Dishes, Collation);
        QStringList Texts;
        for (const Fodrina::ShoppingItem &Item : List)
            Texts.append(Fodrina::ShoppingAmountText(Item.Grams, Egg, u"%1 %2"_s, u" g"_s));
        Items = Texts.size();
        benchmark::DoNotOptimize(Texts);
    }
    if (Items < 6)
        State.SkipWithError("the foods were not all listed");
}

void Register()
{
    Add("load", LoadProductTable, benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime();
    Add("search", QuickSearchKeystroke, benchmark::kMillisecond)->UseManualTime();
    Add("search_ranked", RankedSearchKeystroke, benchmark::kMillisecond)->UseManualTime();
    Add("search_first", FirstRankedSearchKeystroke, benchmark::kMillisecond)->UseManualTime();
    Add("search_typed_ahead", TypedAheadRankedSearchKeystroke, benchmark::kMillisecond)->UseManualTime();
    Add("search_slip", SlipSearchKeystroke, benchmark::kMillisecond)->UseManualTime();
    Add("meal_totals", MealTotals, benchmark::kMicrosecond)->Arg(1000);
    Add("language_switch", LanguageSwitch, benchmark::kMillisecond)->Arg(1000)->Arg(10000);
    Add("diary_switch", DiarySwitch, benchmark::kMillisecond);
    Add("diary_month", DiaryMonthMarks, benchmark::kMillisecond);
    Add("progress_open", ProgressOpen, benchmark::kMillisecond)->UseManualTime();
    Add("progress_range", ProgressRangeSwitch, benchmark::kMillisecond)->UseManualTime();
    Add("progress_stall", ProgressOpenStall, benchmark::kMillisecond)->UseManualTime();
    Add("shopping_list_365", ShoppingList365, benchmark::kMillisecond);
}

// One line per figure for scripts/bench.sh: figure|size|milliseconds|floor milliseconds|ratio.
void PrintSummary(const SummaryReporter &Results)
{
    const auto Find = [](const std::map<std::string, double> &In, const std::string &Key) {
        const auto Found = In.find(Key);
        return Found == In.end() ? -1.0 : Found->second;
    };
    std::printf("\n");
    for (const std::string Name : {"load/1000", "load/10000", "load/100000", "search", "search_ranked", "search_first",
                                   "search_typed_ahead", "search_slip", "progress_open", "progress_range"}) {
        const double Ms = Find(Results.Seconds, Name) * 1000;
        if (Ms < 0)
            continue;
        std::printf("%s|%.3f|%.3f|%.2f\n", Name.c_str(), Ms, Find(Results.Counters, Name + ".floor_ms"),
                    Find(Results.Counters, Name + ".ratio"));
    }
    for (const std::string Name : {"meal_totals/1000", "language_switch/1000", "language_switch/10000", "diary_switch",
                                   "diary_month", "progress_stall", "shopping_list_365"}) {
        const double Seconds = Find(Results.Seconds, Name);
        if (Seconds >= 0)
            std::printf("%s|%.3f\n", Name.c_str(), Seconds * 1000);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("tables", "made in the benchmark: names in Latin, Cyrillic and Lithuanian letters");
    Register();
    SummaryReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    PrintSummary(Reporter);
    benchmark::Shutdown();
    return 0;
}
