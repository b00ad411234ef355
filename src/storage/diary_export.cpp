// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/diary_export.h"

#include "model/columns.h"
#include "model/day_sum.h"
#include "model/number_text.h"
#include "model/nutrients.h"
#include "model/share_text.h"
#include "storage/history_import.h"

#include <cmath>

namespace Fodrina {

namespace {

// A figure for the reader's spreadsheet: a number cell in its decimal separator, text that is no
// number guarded against formulas, an empty cell empty (not known).
QString Figure(QStringView Cell, CsvStyle Style)
{
    // Blanks around a number are dropped, and an empty cell stays empty so a spreadsheet sees it
    // as unknown rather than zero.
    const QString Text = Cell.trimmed().toString();
    if (Text.isEmpty())
        return Text;
    // TextToFloat returns the NaN default for text that is no number; that text is written as
    // guarded text instead of a figure.
    if (std::isnan(TextToFloat(Text, std::nan(""))))
        return GuardedAgainstFormula(Text);
    // With a decimal comma, "12.5" becomes "12,5"; otherwise the text is kept with its point.
    return Style.DecimalComma ? QString(Text).replace(u'.', u',') : Text;
}

QString Figure(double Value, CsvStyle Style)
{
    // The number goes through the same text rules as a cell, so computed totals and copied cells
    // look alike.
    return Figure(FloatToText(Value), Style);
}

// Built as the nutrient's key followed by its unit symbol in brackets, the form the history import
// reads back as one of this program's own keys.
QString TitleOf(Nutrient Which)
{
    const NutrientInfo &Info = InfoOf(Which);
    return QString::fromLatin1(Info.Key) + QStringLiteral(" (") + UnitSymbol(Info.Unit) + u')';
}

// The nutrients some row of the days knows, in the order of the enumeration.
std::vector<Nutrient> KnownNutrients(const std::vector<ExportDay> &Days)
{
    // One flag per nutrient, set when any non-empty row of any day knows it. The result keeps the
    // enumeration's order, so the columns come out in the same order in every export.
    std::array<bool, NutrientCount> Known{};
    for (const ExportDay &Day : Days)
        for (const TableRow &Row : Day.Rows) {
            const NutrientValues Values = NutrientsOfDiaryRow(Row);
            if (Values.IsEmpty())
                continue;
            for (int i = 0; i < NutrientCount; ++i)
                Known[std::size_t(i)] = Known[std::size_t(i)] || Values.IsKnown(Nutrient(i));
        }
    std::vector<Nutrient> Result;
    for (int i = 0; i < NutrientCount; ++i)
        if (Known[std::size_t(i)])
            Result.push_back(Nutrient(i));
    return Result;
}

} // namespace

QList<QStringList> DiaryPortionTable(const std::vector<ExportDay> &Days, const DiaryExportTitles &Titles,
                                     CsvStyle Style)
{
    // The nutrient columns are chosen once for all days, so every line has the same number of
    // cells as the header.
    const std::vector<Nutrient> Nutrients = KnownNutrients(Days);
    QList<QStringList> Table;
    QStringList Header{Titles.Date, Titles.Name,    Titles.Amount, Titles.Grams,       Titles.EnergyPer100g,
                       Titles.Kcal, Titles.Protein, Titles.Fat,    Titles.Carbohydrate};
    for (const Nutrient Which : Nutrients)
        Header.append(TitleOf(Which));
    Table.append(Header);
    for (const ExportDay &Day : Days) {
        const QString Date = Day.Day.toString(Qt::ISODate);
        for (const TableRow &Row : Day.Rows) {
            // Blank rows are left out, so they add no empty lines between portions.
            if (IsBlankMealRow(Row))
                continue;
            // Name and amount are free text and are only guarded against formulas; the numeric
            // columns go through Figure for the reader's decimal separator.
            QStringList Line{Date,
                             GuardedAgainstFormula(Row.Cell(MealColumn::Name)),
                             GuardedAgainstFormula(Row.Cell(MealColumn::Weight)),
                             Figure(Row.CellView(MealColumn::Grams), Style),
                             Figure(Row.CellView(MealColumn::Energy), Style),
                             Figure(Row.CellView(MealColumn::Kcal), Style),
                             Figure(Row.CellView(MealColumn::Protein), Style),
                             Figure(Row.CellView(MealColumn::Fat), Style),
                             Figure(Row.CellView(MealColumn::Carbohydrate), Style)};
            // Rows are read for nutrients only when some nutrient column exists.
            if (!Nutrients.empty()) {
                const NutrientValues Values = NutrientsOfDiaryRow(Row);
                for (const Nutrient Which : Nutrients) {
                    const std::optional<double> Amount = Values.Value(Which);
                    // A nutrient the row does not know gives an empty cell, not 0.
                    Line.append(Amount ? Figure(*Amount, Style) : QString());
                }
            }
            Table.append(Line);
        }
    }
    return Table;
}

QList<QStringList> DiaryTotalTable(const std::vector<ExportDay> &Days, const DiaryExportTitles &Titles, CsvStyle Style)
{
    const std::vector<Nutrient> Nutrients = KnownNutrients(Days);
    QList<QStringList> Table;
    QStringList Header{Titles.Date,    Titles.Portions, Titles.Grams,       Titles.Kcal,
                       Titles.Protein, Titles.Fat,      Titles.Carbohydrate};
    for (const Nutrient Which : Nutrients)
        Header.append(TitleOf(Which));
    Table.append(Header);
    for (const ExportDay &Day : Days) {
        const DaySum Sum = DaySumOf(Day.Rows);
        // A day on which DaySumOf counts no rows gets no line.
        if (Sum.Rows == 0)
            continue;
        QStringList Line{Day.Day.toString(Qt::ISODate), IntToText(Sum.Rows), Figure(Sum.Grams, Style),
                         Figure(Sum.Kcal, Style)};
        // Of the rows that know them; none knowing: not known.
        const bool MacrosKnown = Sum.Nutrients.Unknown < Sum.Rows;
        // Rounded to one decimal half to even: 12.34 g gives 123.4, rounded to 123, written as
        // 12.3.
        for (const double Grams : Sum.Nutrients.Grams)
            Line.append(MacrosKnown ? Figure(RoundHalfEven(Grams * 10) / 10, Style) : QString());
        if (!Nutrients.empty()) {
            // Summed over the non-blank rows only, as DaySumOf does. A nutrient no row of the day
            // knows gives an empty cell.
            NutrientSums Sums;
            for (const TableRow &Row : Day.Rows)
                if (!IsBlankMealRow(Row))
                    Sums.Add(NutrientsOfDiaryRow(Row));
            for (const Nutrient Which : Nutrients) {
                const NutrientTotal &Total = Sums.Of(Which);
                Line.append(Total.RowsKnown > 0 ? Figure(Total.Amount, Style) : QString());
            }
        }
        Table.append(Line);
    }
    return Table;
}

QList<QStringList> WeighInTable(const std::vector<WeighIn> &WeighIns, const DiaryExportTitles &Titles, CsvStyle Style)
{
    // The header and one row per weigh-in, in the order given.
    QList<QStringList> Table{{Titles.Date, Titles.Weight}};
    for (const WeighIn &W : WeighIns)
        Table.append({W.Day.toString(Qt::ISODate), Figure(W.Kg, Style)});
    return Table;
}

QByteArray CsvBytes(const QList<QStringList> &Rows, QChar Delimiter)
{
    QString Text;
    for (const QStringList &Row : Rows) {
        for (qsizetype i = 0; i < Row.size(); ++i) {
            if (i > 0)
                Text += Delimiter;
            const QString &Field = Row[i];
            // Leading or trailing blanks are quoted too, so a spreadsheet keeps them.
            const bool Quote = Field.contains(Delimiter) || Field.contains(u'"') || Field.contains(u'\n') ||
                               Field.contains(u'\r') || Field.startsWith(u' ') || Field.endsWith(u' ');
            if (Quote)
                Text += u'"' + QString(Field).replace(u'"', QStringLiteral("\"\"")) + u'"';
            else
                Text += Field;
        }
        Text += QStringLiteral("\r\n");
    }
    // The UTF-8 byte order mark lets a spreadsheet recognise the text as UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBF") + Text.toUtf8();
}

} // namespace Fodrina
