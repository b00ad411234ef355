// SPDX-License-Identifier: GPL-3.0-or-later
// The diary as CSV for spreadsheets: the separators of the reader's language, and a per-portion
// export that reads back into the program as the same days.

#include "model/columns.h"
#include "storage/csv_reader.h"
#include "storage/diary.h"
#include "storage/diary_export.h"
#include "storage/history_import.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;

namespace {

QString S(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}

// The titles, eleven of them, in one fixed order; the Russian set is paired below with the
// semicolon and decimal comma style.
DiaryExportTitles Titles(bool Russian)
{
    if (Russian)
        return {S("Дата"),      S("Название"), S("Количество"),   S("Граммы"), S("ккал/100 г"), S("ккал"),
                S("Белки (г)"), S("Жиры (г)"), S("Углеводы (г)"), S("Порций"), S("Вес (кг)")};
    return {S("Date"),        S("Name"),    S("Amount"),           S("Grams"),    S("kcal/100 g"), S("kcal"),
            S("Protein (g)"), S("Fat (g)"), S("Carbohydrate (g)"), S("Portions"), S("Weight (kg)")};
}

// Parses one meal-list line, fields separated by semicolons, into a row of MealFieldCount fields.
TableRow Row(const char *Line)
{
    return TableRow::FromLine(S(Line), MealFieldCount, MealColumnCount);
}

// The first day holds a name with a comma, a quoted name with only some nutrients, and a row whose
// fields are all empty; the second day's name begins with =.
std::vector<ExportDay> Days()
{
    return {{QDate(2024, 3, 1),
             {Row("Oats, rolled;40 g;379;40;151.6;5.3;2.6;27.1;"), Row("Tea \"Earl Grey\";1 cup;1;250;2.5;"),
              Row(";;;;;")}},
            {QDate(2024, 3, 2), {Row("=Cake;1 kg 250 g;350.5;1250;4381.25;62.5;225;500;")}}};
}

// Turns rows back into meal-list lines, so that days can be compared as text.
QStringList LinesOf(const std::vector<TableRow> &Rows)
{
    QStringList Lines;
    for (const TableRow &R : Rows)
        Lines.append(R.Line(MealFieldCount, MealBaseFieldCount));
    return Lines;
}

} // namespace

class TestDiaryExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void separators_followTheLanguage()
    {
        // The second member of the style chooses decimal commas; the English export keeps points.
        const QByteArray English = CsvBytes(DiaryPortionTable(Days(), Titles(false), {u',', false}), u',');
        QVERIFY(English.startsWith("\xEF\xBB\xBF"
                                   "Date,Name,Amount,Grams,kcal/100 g,kcal,"));
        // Grams come before kcal/100 g here, 40 then 379, although the meal line holds them the
        // other way round.
        QVERIFY(English.contains("\r\n2024-03-01,\"Oats, rolled\",40 g,40,379,151.6,5.3,2.6,27.1\r\n"));
        // Unknown nutrients become empty cells, and the quotes inside the name are doubled.
        QVERIFY(English.contains("2024-03-01,\"Tea \"\"Earl Grey\"\"\",1 cup,250,1,2.5,,,\r\n"));
        QVERIFY2(English.contains("2024-03-02,'=Cake,"), "a name is never run as a formula");
        const QByteArray Russian = CsvBytes(DiaryPortionTable(Days(), Titles(true), {u';', true}), u';');
        // With semicolons, Oats, rolled needs no quotes, and 350.5 is written 350,5.
        QVERIFY(Russian.contains(S("2024-03-02;'=Cake;1 kg 250 g;1250;350,5;4381,25;62,5;225;500\r\n").toUtf8()));
        QVERIFY(Russian.contains(S("2024-03-01;Oats, rolled;40 g;").toUtf8()));
    }

    void totals_areOneRowPerDay()
    {
        // A header plus one row per day gives three rows.
        const QList<QStringList> Table = DiaryTotalTable(Days(), Titles(true), {u';', true});
        QCOMPARE(Table.size(), 3);
        // The empty row is not counted: portions 2, grams 40 + 250 = 290, kcal 151.6 + 2.5 =
        // 154.1, and protein, fat and carbohydrate come from the oats alone.
        QCOMPARE(Table[1], QStringList({S("2024-03-01"), S("2"), S("290"), S("154,1"), S("5,3"), S("2,6"), S("27,1")}));
        QCOMPARE(Table[2][3], S("4381,25"));
        const QList<QStringList> Weights = WeighInTable({{QDate(2024, 3, 1), 70.45}}, Titles(true), {u';', true});
        QCOMPARE(Weights, (QList<QStringList>{{S("Дата"), S("Вес (кг)")}, {S("2024-03-01"), S("70,45")}}));
    }

    void portionExport_readsBackAsTheSameDays_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void portionExport_readsBackAsTheSameDays()
    {
        QFETCH(bool, russian);
        const CsvStyle Style = russian ? CsvStyle{u';', true} : CsvStyle{u',', false};
        std::vector<ExportDay> Original = Days();
        // The apostrophe guard would read back as '=Cake, so the second day is changed to a plain
        // name that can come back unchanged.
        Original[1].Rows[0] = Row("Cake;1 kg 250 g;350.5;1250;4381.25;62.5;225;500;"); // no guard to undo
        const QByteArray Bytes = CsvBytes(DiaryPortionTable(Original, Titles(russian), Style), Style.Delimiter);
        // The export must be recognized as a food history, with no row skipped and both days
        // present.
        const HistoryFile Read = ReadHistory(CsvTableOfBytes(Bytes), SlashDateOrder::Unknown, S(" (imported)"));
        QCOMPARE(Read.Layout, HistoryLayout::Foods);
        QVERIFY(Read.Skipped.empty());
        QCOMPARE(Read.Days.size(), std::size_t(2));
        for (ExportDay &Day : Original) {
            // Rows with no name do not come back, so they are dropped from the expected days
            // before comparing.
            std::erase_if(Day.Rows, [](const TableRow &R) { return R.Cell(MealColumn::Name).isEmpty(); });
            QCOMPARE(LinesOf(Read.Days.at(Day.Day).Rows), LinesOf(Day.Rows));
        }

        // Into the diary it came from: nothing to do.
        QTemporaryDir Home;
        // The original days are written to a fresh diary; planning the import against it must find
        // both days already there and nothing new to add.
        const QString Folder = Home.filePath(QStringLiteral("Diary"));
        for (const ExportDay &Day : Original)
            WriteDiaryDay(Folder, Day.Day, LinesOf(Day.Rows));
        const HistoryPlan Plan = PlanHistory(Folder, Read, LegacyCodePage::Windows1252);
        QCOMPARE(Plan.AlreadyImported.size(), 2);
        QVERIFY(Plan.NewDays.isEmpty() && Plan.DaysWithList.isEmpty());
    }

    void weighInExport_readsBack()
    {
        const std::vector<WeighIn> WeighIns{{QDate(2024, 3, 1), 70.45}, {QDate(2024, 3, 3), 69.9}};
        const QByteArray Bytes = CsvBytes(WeighInTable(WeighIns, Titles(true), {u';', true}), u';');
        // The weigh-in table must be recognized as weights, with the decimal comma read back as
        // 70.45.
        const HistoryFile Read = ReadHistory(CsvTableOfBytes(Bytes), SlashDateOrder::Unknown, QString());
        QCOMPARE(Read.Layout, HistoryLayout::Weights);
        QCOMPARE(Read.WeighIns.size(), std::size_t(2));
        QCOMPARE(Read.WeighIns[0].Kg, 70.45);
        QCOMPARE(Read.WeighIns[1].Day, QDate(2024, 3, 3));
    }
};

QTEST_GUILESS_MAIN(TestDiaryExport)
#include "test_diary_export.moc"
