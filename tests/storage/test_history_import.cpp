// SPDX-License-Identifier: GPL-3.0-or-later
// History brought in from other trackers' exports: the layouts recognised by their headers, the
// days, totals and skipped lines each file gives, and the diary and weight log written without
// losing what they held, once however often the file is imported.
// The fixtures are written by hand after the headers the trackers document.

#include "model/columns.h"
#include "model/day_sum.h"
#include "storage/diary.h"
#include "storage/history_import.h"
#include "storage/weight_log.h"
#include "storage_test_helpers.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;

namespace {

// Decodes a UTF-8 literal, so the Cyrillic and Lithuanian text in headers and expected lines
// compares as the same characters the reader produces.
QString S(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}

// Passed to every read. A per-meal row takes its meal's name with this appended, so Breakfast
// becomes "Breakfast (imported)" in the expected lines.
const QString Suffix = S(" (imported)");

// Rows per food, amounts with their units (a household measure with its grams, a serving without).
const QByteArray PerFood = "Day,Time,Group,Food Name,Amount,Energy (kcal),Protein (g),Carbs (g),Fiber (g),"
                           "Sugars (g),Fat (g),Saturated (g),Sodium (mg)\r\n"
                           "2024-03-01,08:10,Breakfast,\"Oats, rolled\",40.00 g,151.6,5.3,27.1,4,0.4,2.6,0.5,2\r\n"
                           "2024-03-01,08:10,Breakfast,Milk 2%,1.00 cup - 244g,122,8.1,11.7,0,12.3,4.8,3.1,115\r\n"
                           "2024-03-01,13:00,Lunch,Apple,1.00 medium - 182g,94.6,0.5,25.1,4.4,18.9,0.3,0.1,2\r\n"
                           "2024-03-02,09:00,Breakfast,Coffee,1.00 serving,2,0.3,0,0,0,0,0,5\r\n";

// Totals per meal, a thousands separator in quoted numbers, vitamins and minerals as shares of a
// daily value (no unit: not taken).
const QByteArray PerMeal =
    "Date,Meal,Calories,Fat (g),Saturated Fat,Polyunsaturated Fat,Monounsaturated Fat,Trans Fat,Cholesterol,"
    "Sodium (mg),Potassium,Carbohydrates (g),Fiber,Sugar,Protein (g),Vitamin A,Vitamin C,Calcium,Iron,Note\n"
    "2024-03-01,Breakfast,420,12,3,2,5,0,180,\"1,050.0\",300,55,6,20,18,10,15,8,12,\n"
    "2024-03-01,Dinner,\"1,200.5\",50,20,8,15,1,90,900,800,110.5,9,12,60,5,30,20,25,\"big, late\"\n";

// Pounds with month/day/year dates. The second weight has a decimal comma inside quotes and the
// last carries a body fat share. At 0.45359237 kg a pound, 154.5 lb is 70.0800 kg, 154,0 lb is
// 69.853 kg and 153.8 lb is 69.763 kg. The tests expect these at two decimals: 70.08, 69.85 and
// 69.76.
const QByteArray WeightsInPounds = "Date,Weight (lbs),Body Fat %\n"
                                   "01/15/2024,154.5,\n"
                                   "01/16/2024,\"154,0\",\n"
                                   "01/17/2024,153.8,22\n";

// Semicolon-separated foods with day.month.year dates, decimal commas and a separate grams column.
// Energy per 100 g comes from kcal and grams: 165 kcal over 150 g gives 110, and 80 kcal over 200
// g gives 40. So 5 March sums to 245 kcal. The kefir's empty fiber cell stays unknown, not zero.
const QByteArray RussianFoods = "Дата;Название;Количество;Граммы;ккал;Белки (г);Жиры (г);Углеводы (г);Клетчатка (г)\n"
                                "05.03.2024;Гречка отварная;150 г;150;165,0;6,3;1,7;32,1;2,7\n"
                                "05.03.2024;Кефир 1%;1 стакан;200;80;6;2;8;\n"
                                "06.03.2024;Яблоко;1 шт;165;77,6;0,7;0,7;16,2;\n";

const QByteArray BadRows = "Date,Food Name,Amount,Energy (kcal),Protein (g)\n"
                           "2024-04-01,Bread,50 g,132,4.5\n"
                           "2024-04-01,,50 g,132,4.5\n"
                           "2024-04-01,Butter,10 g,,0.1\n"
                           "2024-04-01,Cheese,30 g,lots,7\n"
                           "2024-04-01,Oil,10 g,950,0\n"
                           "not a date,Tea,200 g,2,0\n"
                           "2024-04-01,Jam,20 g,50,-1\n"
                           "2024-04-02,\"Rice,\nboiled\",100 g,130,2.7\n"
                           "2024-04-02,Egg,50 g,-5,6\n";

// Parses the bytes as CSV and then as history with the shared suffix. The slash date order stays
// Unknown unless a test passes one.
HistoryFile Read(const QByteArray &Bytes, SlashDateOrder Order = SlashDateOrder::Unknown)
{
    return ReadHistory(CsvTableOfBytes(Bytes), Order, Suffix);
}

// Renders each row as a meal-list line, so whole rows compare as text. The expectations show the
// field order: name, amount, kcal per 100 g, grams, kcal, protein, fat, carbohydrates. Nutrients
// beyond these do not appear in the line.
QStringList LinesOf(const std::vector<TableRow> &Rows)
{
    QStringList Lines;
    for (const TableRow &Row : Rows)
        Lines.append(Row.Line(MealFieldCount, MealBaseFieldCount));
    return Lines;
}

// Joins every skipped row as "line:reason", separated by spaces, so one comparison checks the
// lines, the reasons and their order together.
QString Skips(const HistoryFile &File)
{
    QStringList Texts;
    for (const SkippedRow &Row : File.Skipped)
        Texts.append(QStringLiteral("%1:%2").arg(Row.Line).arg(int(Row.Reason)));
    return Texts.join(u' ');
}

} // namespace

class TestHistoryImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The headers vary in language, separator, energy unit and quoting. The "no date" row shows
    // that a header naming foods and calories but no date column is Unknown.
    void layout_isRecognisedByTheHeader_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("layout");
        QTest::newRow("per food") << S("Day,Time,Group,Food Name,Amount,Energy (kcal)") << int(HistoryLayout::Foods);
        QTest::newRow("per food, kJ") << S("date,name,energy (kJ)") << int(HistoryLayout::Foods);
        QTest::newRow("per meal") << S("Date,Meal,Calories,Fat (g)") << int(HistoryLayout::Meals);
        QTest::newRow("weights") << S("Date,Weight (kg)") << int(HistoryLayout::Weights);
        QTest::newRow("russian weights") << S("Дата,\"Вес, кг\"") << int(HistoryLayout::Weights);
        QTest::newRow("lithuanian foods") << S("Data;Pavadinimas;kcal") << int(HistoryLayout::Foods);
        QTest::newRow("no date") << S("Food Name,Calories") << int(HistoryLayout::Unknown);
        QTest::newRow("nothing known") << S("a,b,c") << int(HistoryLayout::Unknown);
    }
    // Only the header is parsed, and the layout is judged from the table's first row alone.
    void layout_isRecognisedByTheHeader()
    {
        QFETCH(QString, header);
        QFETCH(int, layout);
        const CsvTable Table = CsvTableOfBytes(header.toUtf8());
        QCOMPARE(int(HistoryLayoutOf(Table.Rows.front())), layout);
    }

    // Grams come from the amount: 40 for "40.00 g", or the grams after a household measure, 244
    // for the cup of milk. Kcal per 100 g is derived and rounded: 151.6/40 g gives 379, 122/244 g
    // gives 50, 94.6/182 g gives 51.98, written 52. The day sums 368.2 kcal in 466 g. Nutrients
    // holds one entry per row, in row order, with the fiber, sodium and saturated fat the line
    // leaves out.
    void perFood_givesPortionsWithTheirGrams()
    {
        const HistoryFile File = Read(PerFood);
        QCOMPARE(File.Layout, HistoryLayout::Foods);
        QVERIFY(File.Skipped.empty());
        QCOMPARE(File.Days.size(), std::size_t(2));
        const HistoryDay &First = File.Days.at(QDate(2024, 3, 1));
        QCOMPARE(LinesOf(First.Rows), QStringList({S("Oats, rolled;40.00 g;379;40;151.6;5.3;2.6;27.1;"),
                                                   S("Milk 2%;1.00 cup - 244g;50;244;122;8.1;4.8;11.7;"),
                                                   S("Apple;1.00 medium - 182g;52;182;94.6;0.5;0.3;25.1;")}));
        const DaySum Sum = DaySumOf(First.Rows);
        QCOMPARE(Sum.Kcal, 368.2);
        QCOMPARE(Sum.Grams, 466.0);
        QCOMPARE(First.Nutrients[0].Value(Nutrient::Fiber), std::optional<double>(4));
        QCOMPARE(First.Nutrients[1].Value(Nutrient::Sodium), std::optional<double>(115));
        QCOMPARE(First.Nutrients[1].Value(Nutrient::SaturatedFat), std::optional<double>(3.1));
        // A serving without its grams: its energy as given, no grams, no energy per 100 g.
        QCOMPARE(LinesOf(File.Days.at(QDate(2024, 3, 2)).Rows), QStringList(S("Coffee;1.00 serving;;0;2;0.3;0;0;")));
    }

    // Each meal becomes one row with no amount, per-100 g energy or grams (grams 0). The quoted
    // "1,200.5" reads with its comma as a thousands separator, so the day sums 420 + 1200.5 =
    // 1620.5. Cholesterol is taken though its header has no unit. Vitamin C and calcium stay
    // unknown. The quoted note holding a comma does not shift the columns.
    void perMeal_givesOneRowPerMeal()
    {
        const HistoryFile File = Read(PerMeal);
        QCOMPARE(File.Layout, HistoryLayout::Meals);
        QVERIFY(File.Skipped.empty());
        const HistoryDay &Day = File.Days.at(QDate(2024, 3, 1));
        QCOMPARE(LinesOf(Day.Rows), QStringList({S("Breakfast (imported);;;0;420;18;12;55;"),
                                                 S("Dinner (imported);;;0;1200.5;60;50;110.5;")}));
        QCOMPARE(DaySumOf(Day.Rows).Kcal, 1620.5);
        QCOMPARE(Day.Nutrients[0].Value(Nutrient::Sodium), std::optional<double>(1050));
        QCOMPARE(Day.Nutrients[0].Value(Nutrient::Cholesterol), std::optional<double>(180));
        QVERIFY(!Day.Nutrients[0].IsKnown(Nutrient::VitaminC));
        QVERIFY(!Day.Nutrients[0].IsKnown(Nutrient::Calcium));
    }

    // Dates like 01/15/2024 settle the order on their own, since 15 cannot be a month. So the
    // question's example is empty, and the order it returns reads the dates month first.
    void weightsInPounds_areKilograms()
    {
        const CsvTable Table = CsvTableOfBytes(WeightsInPounds);
        QCOMPARE(DateOrderOfHistory(Table).Example, QString()); // 15 can only be a day
        const HistoryFile File = ReadHistory(Table, DateOrderOfHistory(Table).Order, Suffix);
        QCOMPARE(File.Layout, HistoryLayout::Weights);
        QCOMPARE(File.WeighIns.size(), std::size_t(3));
        QCOMPARE(File.WeighIns[0].Day, QDate(2024, 1, 15));
        QCOMPARE(File.WeighIns[0].Kg, 70.08);
        QCOMPARE(File.WeighIns[1].Kg, 69.85);
        QCOMPARE(File.WeighIns[2].Kg, 69.76);
    }

    // Both 03/04 and 05/04 fit either order, so the question carries the first date as its
    // example. The same table reads as 3 April when day first and 4 March when month first.
    void ambiguousSlashDates_areAskedWithAnExample()
    {
        const CsvTable Table = CsvTableOfBytes("Date,Weight\n03/04/2024,70\n05/04/2024,71\n");
        const DateOrderQuestion Question = DateOrderOfHistory(Table);
        QCOMPARE(Question.Example, S("03/04/2024"));
        QCOMPARE(ReadHistory(Table, SlashDateOrder::DayFirst, Suffix).WeighIns[0].Day, QDate(2024, 4, 3));
        QCOMPARE(ReadHistory(Table, SlashDateOrder::MonthFirst, Suffix).WeighIns[0].Day, QDate(2024, 3, 4));
    }

    // Rows fall on 5 and 6 March. Decimal commas become points in the written lines: 6,3 becomes
    // 6.3, and 165,0 is written as 165. Fiber 2,7 is kept in Nutrients as 2.7.
    void russianSemicolons_readDecimalCommas()
    {
        const HistoryFile File = Read(RussianFoods);
        QCOMPARE(File.Layout, HistoryLayout::Foods);
        QVERIFY(File.Skipped.empty());
        QCOMPARE(File.Days.size(), std::size_t(2));
        const HistoryDay &Day = File.Days.at(QDate(2024, 3, 5));
        QCOMPARE(LinesOf(Day.Rows), QStringList({S("Гречка отварная;150 г;110;150;165;6.3;1.7;32.1;"),
                                                 S("Кефир 1%;1 стакан;40;200;80;6;2;8;")}));
        QCOMPARE(DaySumOf(Day.Rows).Kcal, 245.0);
        QCOMPARE(Day.Nutrients[0].Value(Nutrient::Fiber), std::optional<double>(2.7));
        QVERIFY(!Day.Nutrients[1].IsKnown(Nutrient::Fiber));
    }

    // The expected codes are built the same way as Skips, so the comparison covers each refused
    // line with its reason, in file order. Two portions remain. The rice name's embedded line
    // break comes back as a space after its comma.
    void badRows_areListedByLineAndSkipped()
    {
        const HistoryFile File = Read(BadRows);
        const auto Code = [](int Line, SkipReason Reason) {
            return QStringLiteral("%1:%2").arg(Line).arg(int(Reason));
        };
        QCOMPARE(Skips(File),
                 QStringList({Code(3, SkipReason::NoName), Code(4, SkipReason::NoEnergy),
                              Code(5, SkipReason::NotANumber), Code(6, SkipReason::Absurd), Code(7, SkipReason::NoDate),
                              Code(8, SkipReason::Absurd), Code(11, SkipReason::Absurd)})
                     .join(u' '));
        QCOMPARE(File.Portions(), 2);
        QCOMPARE(LinesOf(File.Days.at(QDate(2024, 4, 2)).Rows), QStringList(S("Rice, boiled;100 g;130;100;130;2.7;")));
    }

    // The first import plans and writes both days with all four portions, and the diary then reads
    // back the file's own lines for 1 March. The bytes of that day are kept to prove that later
    // imports leave it untouched.
    void import_writesNewDaysAndNothingTheSecondTime()
    {
        QTemporaryDir Home;
        const QString Folder = Home.filePath(QStringLiteral("Diary"));
        const HistoryFile File = Read(PerFood);
        const HistoryPlan First = PlanHistory(Folder, File, LegacyCodePage::Windows1252);
        QCOMPARE(First.NewDays.size(), 2);
        const HistoryWritten Written = WriteHistory(Folder, File, First, ExistingDays::Skip, {});
        QCOMPARE(Written.Days, 2);
        QCOMPARE(Written.Portions, 4);
        QCOMPARE(LinesOf(ReadDiaryDay(Folder, QDate(2024, 3, 1))), LinesOf(File.Days.at(QDate(2024, 3, 1)).Rows));
        const QByteArray Before = StorageTest::ReadBytes(DiaryDayFile(Folder, QDate(2024, 3, 1)));

        // Each answer gets a fresh plan. Both must find the two days already imported, none new
        // and none holding a list of their own, and write no day.
        for (const ExistingDays Answer : {ExistingDays::Append, ExistingDays::Replace}) {
            const HistoryPlan Again = PlanHistory(Folder, File, LegacyCodePage::Windows1252);
            QCOMPARE(Again.AlreadyImported.size(), 2);
            QVERIFY(Again.NewDays.isEmpty() && Again.DaysWithList.isEmpty());
            QCOMPARE(WriteHistory(Folder, File, Again, Answer, {}).Days, 0);
        }
        QCOMPARE(StorageTest::ReadBytes(DiaryDayFile(Folder, QDate(2024, 3, 1))), Before);
    }

    // 2 March already holds one portion of the user's own, and the file brings coffee for that
    // day. Append keeps the own row first, Replace leaves only the coffee, and Skip leaves the day
    // as it was.
    void dayWithAList_isChangedOnlyAsAnswered_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("lines");
        const QString Own = S("Bread;2 slices;250;60;150;");
        const QString Coffee = S("Coffee;1.00 serving;;0;2;0.3;0;0;");
        QTest::newRow("append") << int(ExistingDays::Append) << QStringList({Own, Coffee});
        QTest::newRow("replace") << int(ExistingDays::Replace) << QStringList({Coffee});
        QTest::newRow("skip") << int(ExistingDays::Skip) << QStringList({Own});
    }
    // The own row is written before planning, so the plan lists 2 March as a day with a list,
    // while 1 March is new.
    void dayWithAList_isChangedOnlyAsAnswered()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, lines);
        QTemporaryDir Home;
        const QString Folder = Home.filePath(QStringLiteral("Diary"));
        const QDate Day(2024, 3, 2);
        WriteDiaryDay(Folder, Day, {S("Bread;2 slices;250;60;150;")});
        const HistoryFile File = Read(PerFood);
        const HistoryPlan Plan = PlanHistory(Folder, File, LegacyCodePage::Windows1252);
        QCOMPARE(Plan.DaysWithList, QList<QDate>{Day});
        WriteHistory(Folder, File, Plan, ExistingDays(answer), {});
        QCOMPARE(LinesOf(ReadDiaryDay(Folder, Day)), lines);
        // Appended once: the next import finds its rows there.
        QVERIFY(PlanHistory(Folder, File, LegacyCodePage::Windows1252).DaysWithList.isEmpty() ==
                (ExistingDays(answer) != ExistingDays::Skip));
    }

    // The last argument names days that must not be written, here 1 March. That day is left out
    // although it is new, and no file is created for it, while 2 March is written.
    void busyDay_isLeftAlone()
    {
        QTemporaryDir Home;
        const QString Folder = Home.filePath(QStringLiteral("Diary"));
        const HistoryFile File = Read(PerFood);
        const HistoryWritten Written =
            WriteHistory(Folder, File, PlanHistory(Folder, File, LegacyCodePage::Windows1252), ExistingDays::Append,
                         {QDate(2024, 3, 1)});
        QCOMPARE(Written.Written, QList<QDate>{QDate(2024, 3, 2)});
        QVERIFY(!QFileInfo::exists(DiaryDayFile(Folder, QDate(2024, 3, 1))));
    }

    // The log holds 15 January at exactly the file's 70.08 kg, 16 January at 71 kg against the
    // file's 69.85, and no 17 January. So the plan counts one same, one new and one differing
    // weigh-in.
    void weighIns_newAreAddedDifferingOnlyWhenReplaced()
    {
        WeightLog Log;
        Log.Set({QDate(2024, 1, 15), 70.08});
        Log.Set({QDate(2024, 1, 16), 71});
        const HistoryFile File = Read(WeightsInPounds);
        const WeighInPlan Plan = PlanWeighIns(Log, File.WeighIns);
        QCOMPARE(Plan.Same, 1);
        QCOMPARE(Plan.New.size(), std::size_t(1));
        QCOMPARE(Plan.Differing.size(), std::size_t(1));
        WeightLog Kept = Log;
        // Without replacing, only 17 January is added (count 1) and 16 January keeps 71 kg. The
        // copy leaves the log itself unchanged for the next call.
        QCOMPARE(ApplyWeighIns(Kept, Plan, false), 1);
        QCOMPARE(Kept.WeighIns()[1].Kg, 71.0);
        // Replacing adds the new weigh-in and overwrites the differing one (count 2). Afterwards
        // all three match the file.
        QCOMPARE(ApplyWeighIns(Log, Plan, true), 2);
        QCOMPARE(Log.WeighIns()[1].Kg, 69.85);
        QCOMPARE(PlanWeighIns(Log, File.WeighIns).Same, 3);
    }

    // A year of either layout, read, planned and written as the window does it: ten foods a day, or
    // four meals a day.
    void yearOfHistory_importsWholeAndQuickly_data()
    {
        // dayKcal is one day's expected sum. Per food, energies 100.5 to 109.5 add to 10 × 100.5 +
        // 45 = 1050. Per meal, 800.5 to 803.5 add to 4 × 800.5 + 6 = 3208.
        QTest::addColumn<bool>("perMeal");
        QTest::addColumn<int>("rowsADay");
        QTest::addColumn<double>("dayKcal");
        QTest::newRow("per food") << false << 10 << 1050.0;
        QTest::newRow("per meal") << true << 4 << 3208.0;
    }
    void yearOfHistory_importsWholeAndQuickly()
    {
        QFETCH(bool, perMeal);
        QFETCH(int, rowsADay);
        QFETCH(double, dayKcal);
        // The per-meal header ends in a Note column that every generated row leaves empty. The
        // per-food rows take their grams from the quoted amount.
        QByteArray Bytes = perMeal ? "Date,Meal,Calories,Fat (g),Sodium (mg),Carbohydrates (g),Fiber,Protein (g),Note\n"
                                   : "Day,Time,Group,Food Name,Amount,Energy (kcal),Protein (g),Carbs (g),Fat (g),"
                                     "Fiber (g)\n";
        const QDate First(2023, 1, 1);
        // 2023 has 365 days, so the loop covers that year once and gives each date rowsADay rows.
        for (int d = 0; d < 365; ++d) {
            const QByteArray Day = First.addDays(d).toString(Qt::ISODate).toLatin1();
            // Meal calories are quoted with a decimal part, and sodium is quoted with a thousands
            // separator. Food amounts name 100 to 109 g after the portion, with energy 100.5 to
            // 109.5 kcal.
            for (int f = 0; f < rowsADay; ++f)
                Bytes += perMeal
                             ? Day + ",Meal " + QByteArray::number(f) + ",\"" + QByteArray::number(800 + f) +
                                   ".5\",30,\"1,200\",90,8,40,\n"
                             : Day + ",12:00,Lunch,Food " + QByteArray::number(f) + ",\"1.00 portion - " +
                                   QByteArray::number(100 + f) + "g\"," + QByteArray::number(100 + f) + ".5,5,20,3,1\n";
        }
        QTemporaryDir Home;
        const QString Folder = Home.filePath(QStringLiteral("Diary"));
        // One clock runs through all three steps. The read, plan and write times are differences
        // of its cumulative readings; they are only logged and never compared.
        QElapsedTimer Clock;
        Clock.start();
        const HistoryFile File = Read(Bytes);
        const qint64 ReadMs = Clock.elapsed();
        const HistoryPlan Plan = PlanHistory(Folder, File, LegacyCodePage::Windows1252);
        const qint64 PlanMs = Clock.elapsed();
        const HistoryWritten Written = WriteHistory(Folder, File, Plan, ExistingDays::Skip, {});
        qInfo("a year of 365 days x %d rows imported in %lld ms (read %lld, plan %lld, write %lld)", rowsADay,
              Clock.elapsed(), ReadMs, PlanMs - ReadMs, Clock.elapsed() - PlanMs);
        // Every day is written once with every row, the diary lists 365 days, and day 201 sums to
        // dayKcal as each generated day does.
        QCOMPARE(Written.Days, 365);
        QCOMPARE(Written.Portions, 365 * rowsADay);
        QCOMPARE(DiaryDays(Folder).size(), 365);
        QCOMPARE(DaySumOf(ReadDiaryDay(Folder, First.addDays(200))).Kcal, dayKcal);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestHistoryImport)
#include "test_history_import.moc"
