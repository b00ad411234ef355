// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/history_import.h"

#include "storage/meal_list_file.h"

#include "model/columns.h"
#include "model/day_sum.h"
#include "model/number_text.h"
#include "storage/diary.h"
#include "storage/weight_log.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Fodrina {

namespace {

// The most a row of a day can hold: beyond it a figure is a typing error, not a meal.
constexpr double MostKcalPer100g = 900;
// A single row above this many kcal is taken as a typing error and skipped as absurd.
constexpr double MostKcalOfARow = 20000;
constexpr double KilojoulesPerKcal = 4.184;
constexpr double KgPerPound = 0.45359237;
// Salt is sodium chloride: 1 g of salt holds 400 mg of sodium.
constexpr double SodiumMgPerGramOfSalt = 1000 / 2.5;

// The values index Columns::Of, whose size of 13 must equal the number of values here, None
// included.
enum class Field {
    None,
    Date,
    Name,
    Meal,
    Amount,
    Grams,
    Energy,
    EnergyPer100g,
    Protein,
    Fat,
    Carbohydrate,
    Weight,
    Salt
};

// A header split into its name and the unit in its last brackets or after its last comma:
// "Sodium (mg)" -> "sodium", "mg"; "Вес, кг" -> "вес", "кг"; "kcal_per_100g" -> "kcal per 100g".
struct Header
{
    QString Raw;  // as written, without brackets
    QString Name; // small letters, "_" as blanks, single blanks
    QString Unit; // small letters
};

Header HeaderOf(QString Text)
{
    Text = Text.trimmed();
    // The first header of a file may still carry a byte order mark; it would keep the name from
    // matching.
    if (Text.startsWith(u'\uFEFF'))
        Text.remove(0, 1);
    Header Result;
    // Only a bracketed part at the very end is a unit: "Fat (total) (g)" gives the name "Fat
    // (total)" and the unit "g".
    static const QRegularExpression Bracketed(QStringLiteral(R"(^(.*?)\s*[\(\[]([^\)\]]*)[\)\]]\s*$)"));
    if (const QRegularExpressionMatch Match = Bracketed.match(Text); Match.hasMatch()) {
        Result.Raw = Match.captured(1).trimmed();
        Result.Unit = Match.captured(2).trimmed().toLower();
    } else if (const qsizetype Comma = Text.lastIndexOf(u','); Comma > 0) {
        Result.Raw = Text.first(Comma).trimmed();
        Result.Unit = Text.sliced(Comma + 1).trimmed().toLower();
    } else {
        Result.Raw = Text;
    }
    // "ё" is folded to "е", so both spellings match the same key.
    Result.Name = Result.Raw.toLower().replace(u'_', u' ').replace(u'ё', u'е').simplified();
    return Result;
}

const QHash<QString, Field> &FieldNames()
{
    // Built once on first use; the keys are already in the normalized form of Header::Name, since
    // lookups are exact.
    static const QHash<QString, Field> Names = [] {
        QHash<QString, Field> N;
        const auto Put = [&N](Field F, std::initializer_list<const char16_t *> Texts) {
            for (const char16_t *Text : Texts)
                N.insert(QString::fromUtf16(Text), F);
        };
        Put(Field::Date, {u"day", u"date", u"дата", u"день", u"data", u"diena"});
        Put(Field::Name, {u"food name", u"name", u"food", u"product", u"product name", u"description", u"название",
                          u"продукт", u"наименование", u"pavadinimas", u"produktas", u"produkto pavadinimas"});
        Put(Field::Meal, {u"meal", u"прием пищи", u"приём пищи", u"valgis", u"valgymas"});
        Put(Field::Amount, {u"amount", u"quantity", u"количество", u"kiekis"});
        Put(Field::Grams, {u"grams", u"gram", u"граммы", u"грамм", u"граммов", u"gramai"});
        Put(Field::Energy, {u"energy", u"calories", u"kcal", u"ккал", u"калории", u"калорийность", u"энергия",
                            u"энергетическая ценность", u"energija", u"kalorijos", u"energinė vertė"});
        Put(Field::EnergyPer100g, {u"kcal/100 g", u"kcal per 100g", u"kcal per 100 g", u"energy per 100g",
                                   u"ккал/100 г", u"kcal/100g", u"ккал/100г"});
        Put(Field::Protein, {u"protein", u"proteins", u"белки", u"белок", u"baltymai"});
        Put(Field::Fat, {u"fat", u"total fat", u"fats", u"жиры", u"жир", u"riebalai"});
        Put(Field::Carbohydrate,
            {u"carbohydrate", u"carbohydrates", u"carbs", u"total carbs", u"углеводы", u"angliavandeniai"});
        Put(Field::Weight, {u"weight", u"body weight", u"вес", u"масса тела", u"svoris", u"kūno svoris"});
        Put(Field::Salt, {u"salt", u"соль", u"druska"});
        return N;
    }();
    return Names;
}

// Nutrients matched by their usual names. Those whose amount without a unit in the header is taken
// in the nutrient's own unit; the others need a unit (some exports give a share of a daily value).
struct NutrientName
{
    Nutrient Which;
    bool UnitImplied;
};

const QHash<QString, NutrientName> &NutrientNames()
{
    static const QHash<QString, NutrientName> Names = [] {
        QHash<QString, NutrientName> N;
        const auto Put = [&N](Nutrient Which, bool Implied, std::initializer_list<const char16_t *> Texts) {
            for (const char16_t *Text : Texts)
                N.insert(QString::fromUtf16(Text), {Which, Implied});
        };
        // The flag says whether a header without a unit is taken in the nutrient's own unit;
        // Calcium, Iron and the others marked false are ignored without a unit.
        Put(Nutrient::Fiber, true,
            {u"fiber", u"fibre", u"dietary fiber", u"клетчатка", u"пищевые волокна", u"skaidulos",
             u"maistinės skaidulos"});
        Put(Nutrient::Sugars, true, {u"sugar", u"sugars", u"total sugars", u"сахар", u"сахара", u"cukrus", u"cukrūs"});
        Put(Nutrient::SaturatedFat, true,
            {u"saturated fat", u"saturated", u"насыщенные жиры", u"насыщенные жирные кислоты",
             u"sočiosios riebalų rūgštys", u"sotieji riebalai"});
        Put(Nutrient::MonounsaturatedFat, true,
            {u"monounsaturated fat", u"monounsaturated", u"мононенасыщенные жиры", u"mononesočiosios riebalų rūgštys"});
        Put(Nutrient::PolyunsaturatedFat, true,
            {u"polyunsaturated fat", u"polyunsaturated", u"полиненасыщенные жиры", u"polinesočiosios riebalų rūgštys"});
        Put(Nutrient::Cholesterol, true, {u"cholesterol", u"холестерин", u"cholesterolis"});
        Put(Nutrient::Sodium, true, {u"sodium", u"натрий", u"natris"});
        Put(Nutrient::Potassium, true, {u"potassium", u"калий", u"kalis"});
        Put(Nutrient::Calcium, false, {u"calcium", u"кальций", u"kalcis"});
        Put(Nutrient::Iron, false, {u"iron", u"железо", u"geležis"});
        Put(Nutrient::Magnesium, false, {u"magnesium", u"магний", u"magnis"});
        Put(Nutrient::Zinc, false, {u"zinc", u"цинк", u"cinkas"});
        Put(Nutrient::VitaminC, false, {u"vitamin c", u"витамин c", u"витамин с", u"vitaminas c"});
        Put(Nutrient::VitaminA, false, {u"vitamin a", u"витамин a", u"витамин а", u"vitaminas a"});
        Put(Nutrient::VitaminB12, false, {u"vitamin b12", u"витамин b12", u"vitaminas b12"});
        return N;
    }();
    return Names;
}

// Grams per unit written in a header: 1 for "g", 0.001 for "mg"; 0 for no unit of mass.
double GramsPerUnit(const QString &Unit)
{
    // Expects the lower-case unit that HeaderOf produces; GramsPerHeaderUnit normalizes other
    // input first.
    if (Unit == u"g" || Unit == u"г" || Unit == u"gram" || Unit == u"grams")
        return 1;
    if (Unit == u"mg" || Unit == u"мг")
        return 1e-3;
    // Both the micro sign and the Greek mu are accepted.
    if (Unit == u"µg" || Unit == u"μg" || Unit == u"mcg" || Unit == u"ug" || Unit == u"мкг")
        return 1e-6;
    return 0;
}

double GramsPerNutrientUnit(NutrientUnit Unit)
{
    switch (Unit) {
    case NutrientUnit::Gram: return 1;
    case NutrientUnit::Milligram: return 1e-3;
    case NutrientUnit::Microgram: return 1e-6;
    }
    // Reached only for a value outside the enumeration.
    return 1;
}

struct NutrientColumn
{
    int Column;
    Nutrient Which;
    // For a header in mg and a nutrient kept in grams: 1e-3 / 1 = 0.001, so 250 in the file
    // becomes 0.25.
    double Factor; // from the header's unit to the nutrient's
};

struct Columns
{
    // -1 for a field no header names.
    std::array<int, 13> Of;
    double EnergyFactor = 1; // kJ to kcal
    double WeightFactor = 1; // pounds to kg
    double SaltFactor = 1;   // salt in the header's unit to grams
    std::vector<NutrientColumn> Nutrients;

    Columns() { Of.fill(-1); }
    int operator[](Field F) const { return Of[std::size_t(F)]; }
};

bool IsKilojoules(const Header &H)
{
    // A header that is "kJ" alone, as name or unit, is also kilojoules.
    return H.Unit == u"kj" || H.Unit == u"кдж" || H.Name == u"kj" || H.Name == u"кдж";
}

// The field a header names, energy by "/100", "per 100" or kJ alone.
Field FieldOf(const Header &H)
{
    // Exact lookup first; otherwise a name containing "/100" or "per 100" is energy per 100 g, and
    // "kJ" alone is energy.
    Field F = FieldNames().value(H.Name, Field::None);
    if (F == Field::None && (H.Name.contains(QStringLiteral("/100")) || H.Name.contains(QStringLiteral("per 100"))))
        F = Field::EnergyPer100g;
    if (F == Field::None && IsKilojoules(H))
        F = Field::Energy;
    // "Weight (g)" in a table of foods is the portion's grams; a body weight is in kg or pounds.
    if (F == Field::Weight && GramsPerUnit(H.Unit) > 0)
        F = Field::Grams;
    return F;
}

Columns ColumnsOf(const QStringList &HeaderRow)
{
    Columns Found;
    // Checks run in a fixed order: this program's own nutrient keys with a unit, then common
    // nutrient names, then the other fields. MatchHeader follows the same order.
    for (int Column = 0; Column < HeaderRow.size(); ++Column) {
        const Header H = HeaderOf(HeaderRow[Column]);
        if (H.Name.isEmpty())
            continue;
        // The nutrient keys of this program's own files, with their unit ("Calcium" alone may be a
        // share of a daily value, as below).
        if (const std::optional<Nutrient> Which = NutrientOfKey(H.Raw); Which && !H.Unit.isEmpty()) {
            // An own key with a unit that is no mass, such as a share of a daily value, is ignored
            // rather than tried as another field.
            if (const double PerUnit = GramsPerUnit(H.Unit); PerUnit > 0)
                Found.Nutrients.push_back({Column, *Which, PerUnit / GramsPerNutrientUnit(InfoOf(*Which).Unit)});
            continue;
        }
        if (const auto N = NutrientNames().constFind(H.Name); N != NutrientNames().cend()) {
            const double Own = GramsPerNutrientUnit(InfoOf(N->Which).Unit);
            // "Fiber" without a unit gives factor 1 in its own unit; "Calcium" without one gives 0
            // and is dropped; "Calcium (mg)" converts from mg.
            const double PerUnit = H.Unit.isEmpty() ? (N->UnitImplied ? Own : 0) : GramsPerUnit(H.Unit);
            // Only the first column naming a given nutrient this way is used.
            if (PerUnit > 0 && std::none_of(Found.Nutrients.begin(), Found.Nutrients.end(),
                                            [&](const NutrientColumn &C) { return C.Which == N->Which; }))
                Found.Nutrients.push_back({Column, N->Which, PerUnit / Own});
            continue;
        }
        const bool Kilojoules = IsKilojoules(H);
        const Field F = FieldOf(H);
        // The first column for a field wins; later ones with the same meaning are ignored.
        if (F == Field::None || Found[F] >= 0)
            continue;
        Found.Of[std::size_t(F)] = Column;
        if (F == Field::Energy && Kilojoules)
            Found.EnergyFactor = 1 / KilojoulesPerKcal;
        if (F == Field::Weight) {
            // Matches "lb", "lbs", "pound", "pounds", and units beginning with "фунт" or "svar".
            static const QRegularExpression Pounds(QStringLiteral(R"(^(lbs?|pounds?|фунт.*|svar.*)$)"));
            if (Pounds.match(H.Unit).hasMatch())
                Found.WeightFactor = KgPerPound;
        }
        // Salt in mg is brought to grams before SodiumMgPerGramOfSalt applies.
        if (F == Field::Salt && (H.Unit == u"mg" || H.Unit == u"мг"))
            Found.SaltFactor = 1e-3;
    }
    return Found;
}

HistoryLayout LayoutOf(const Columns &C)
{
    // A date column is required. Foods is tried before Meals, then Weights, so a table with name,
    // energy and weight reads as foods.
    if (C[Field::Date] < 0)
        return HistoryLayout::Unknown;
    if (C[Field::Name] >= 0 && C[Field::Energy] >= 0)
        return HistoryLayout::Foods;
    if (C[Field::Meal] >= 0 && C[Field::Energy] >= 0)
        return HistoryLayout::Meals;
    if (C[Field::Weight] >= 0)
        return HistoryLayout::Weights;
    return HistoryLayout::Unknown;
}

QString CellOf(const QStringList &Row, int Column)
{
    // A missing column (-1) or a short row reads as an empty cell.
    return Column >= 0 && Column < Row.size() ? Row[Column].trimmed() : QString();
}

// A figure of a row: nothing for an empty cell; Bad is set for text that is no number.
std::optional<double> FigureOf(const QStringList &Row, int Column, bool DecimalComma, bool &Bad)
{
    const QString Cell = CellOf(Row, Column);
    if (Cell.isEmpty())
        return std::nullopt;
    const std::optional<double> Value = ImportedNumber(Cell, DecimalComma);
    // Bad is only ever set, never cleared, so calls made in a row add up to whether any of them
    // failed.
    if (!Value)
        Bad = true;
    return Value;
}

double Rounded(double Value, double Step)
{
    // 154.3 lb × 0.45359237 = 69.989… kg; divided by 0.01 that is 6998.93, rounded to 6999, giving
    // 69.99.
    return RoundHalfEven(Value / Step) * Step;
}

} // namespace

int HistoryFile::Portions() const
{
    int Count = 0;
    // Counts the rows of every day, blank ones included.
    for (const auto &[Day, Rows] : Days)
        Count += int(Rows.Rows.size());
    return Count;
}

HistoryLayout HistoryLayoutOf(const QStringList &Header)
{
    return LayoutOf(ColumnsOf(Header));
}

DateOrderQuestion DateOrderOfHistory(const CsvTable &Table)
{
    DateOrderQuestion Question;
    if (Table.Rows.empty())
        return Question;
    const int DateColumn = ColumnsOf(Table.Rows.front())[Field::Date];
    if (DateColumn < 0)
        return Question;
    QStringList Dates;
    Dates.reserve(qsizetype(Table.Rows.size()));
    // Row 0 is the header, so only the rows after it give dates.
    for (std::size_t i = 1; i < Table.Rows.size(); ++i)
        Dates.append(CellOf(Table.Rows[i], DateColumn));
    Question.Order = SlashDateOrderOf(Dates);
    // An example date that reads two ways under the order found.
    Question.Example = AmbiguousSlashDate(Dates, Question.Order);
    return Question;
}

HistoryFile ReadHistory(const CsvTable &Table, SlashDateOrder Order, const QString &MealSuffix)
{
    HistoryFile File;
    if (Table.Rows.empty())
        return File;
    const Columns C = ColumnsOf(Table.Rows.front());
    File.Layout = LayoutOf(C);
    if (File.Layout == HistoryLayout::Unknown)
        return File;
    // A ";" delimiter is taken to mean decimal commas in the numbers.
    const bool DecimalComma = Table.Delimiter == u';';
    // A later row for the same day replaces an earlier weight; the map also puts the weigh-ins in
    // date order.
    std::map<QDate, double> Weights;

    for (std::size_t i = 1; i < Table.Rows.size(); ++i) {
        const QStringList &Row = Table.Rows[i];
        // Table.Lines runs parallel to Table.Rows, so this is the file line the row began on, for
        // the skip report.
        const int Line = Table.Lines[i];
        const auto Skip = [&](SkipReason Reason) { File.Skipped.push_back({Line, Reason}); };
        const QDate Day = ImportedDate(CellOf(Row, C[Field::Date]), Order);
        if (!DiaryDateAllowed(Day)) {
            Skip(SkipReason::NoDate);
            continue;
        }
        bool Bad = false;
        if (File.Layout == HistoryLayout::Weights) {
            const std::optional<double> Weight = FigureOf(Row, C[Field::Weight], DecimalComma, Bad);
            if (Bad)
                Skip(SkipReason::NotANumber);
            else if (!Weight)
                Skip(SkipReason::NoWeight);
            else if (const double Kg = Rounded(*Weight * C.WeightFactor, 0.01); !WeighInAllowed(Kg))
                Skip(SkipReason::Absurd);
            else
                Weights[Day] = Kg;
            continue;
        }

        const bool Foods = File.Layout == HistoryLayout::Foods;
        QString Name = CleanCellText(CellOf(Row, C[Foods ? Field::Name : Field::Meal]));
        // Every figure is read before any check, so a bad cell in any of these columns, or a
        // nutrient or salt column, skips the whole row as NotANumber.
        const std::optional<double> Energy = FigureOf(Row, C[Field::Energy], DecimalComma, Bad);
        const std::optional<double> Protein = FigureOf(Row, C[Field::Protein], DecimalComma, Bad);
        const std::optional<double> Fat = FigureOf(Row, C[Field::Fat], DecimalComma, Bad);
        const std::optional<double> Carbohydrate = FigureOf(Row, C[Field::Carbohydrate], DecimalComma, Bad);
        std::optional<double> Grams = FigureOf(Row, C[Field::Grams], DecimalComma, Bad);
        const std::optional<double> Per100g = FigureOf(Row, C[Field::EnergyPer100g], DecimalComma, Bad);
        const QString Amount = Foods ? CleanCellText(CellOf(Row, C[Field::Amount])) : QString();
        // Grams come from the amount text only when no grams figure was found.
        if (!Grams && !Amount.isEmpty())
            Grams = GramsOfAmount(Amount);
        NutrientValues Values;
        bool Negative = false;
        for (const NutrientColumn &N : C.Nutrients)
            if (const std::optional<double> V = FigureOf(Row, N.Column, DecimalComma, Bad)) {
                Negative = Negative || *V < 0;
                Values.Set(N.Which, *V * N.Factor);
            }
        // Salt fills in sodium only when no sodium column gave a value: 2.5 g of salt become 1000
        // mg of sodium, as does 2500 in a column marked mg.
        if (const std::optional<double> Salt = FigureOf(Row, C[Field::Salt], DecimalComma, Bad);
            Salt && !Values.IsKnown(Nutrient::Sodium)) {
            Negative = Negative || *Salt < 0;
            Values.Set(Nutrient::Sodium, *Salt * C.SaltFactor * SodiumMgPerGramOfSalt);
        }
        // Reasons are checked in this order, so a row without a name is reported as such even if
        // its numbers are bad too.
        if (Name.isEmpty()) {
            Skip(SkipReason::NoName);
            continue;
        }
        if (Bad) {
            Skip(SkipReason::NotANumber);
            continue;
        }
        if (!Energy) {
            Skip(SkipReason::NoEnergy);
            continue;
        }
        const double Kcal = *Energy * C.EnergyFactor;
        // A grams figure of 0 counts as unmeasured, so nothing below divides by zero.
        const bool Measured = Grams && *Grams > 0;
        for (const std::optional<double> &V : {Protein, Fat, Carbohydrate, Grams, Per100g})
            Negative = Negative || (V && *V < 0);
        // 500 kcal in 50 g is 1000 kcal per 100 g, above 900, so the row is absurd; a negative
        // figure in any column, nutrients included, is absurd too.
        if (Negative || Kcal < 0 || Kcal > MostKcalOfARow || (Measured && Kcal * 100 / *Grams > MostKcalPer100g) ||
            (Per100g && *Per100g > MostKcalPer100g)) {
            Skip(SkipReason::Absurd);
            continue;
        }

        TableRow Portion(MealColumnCount);
        Portion.SetCell(MealColumn::Name, Foods ? Name : Name + MealSuffix);
        Portion.SetCell(MealColumn::Weight, Amount);
        if (Per100g)
            Portion.SetCell(MealColumn::Energy, FloatToText(*Per100g));
        else if (Measured)
            Portion.SetCell(MealColumn::Energy, FloatToText(Rounded(Kcal * 100 / *Grams, 0.1)));
        // Grams are rounded to whole grams; unknown grams are written as 0.
        Portion.SetCell(MealColumn::Grams, IntToText(qint64(Grams ? RoundHalfEven(*Grams) : 0)));
        // Kcal stay as written unless converted from kJ: 1000 kJ are 239.006 kcal, rounded to 239.
        Portion.SetCell(MealColumn::Kcal, FloatToText(C.EnergyFactor == 1 ? Kcal : Rounded(Kcal, 0.1)));
        if (Protein)
            Portion.SetCell(MealColumn::Protein, FloatToText(*Protein));
        if (Fat)
            Portion.SetCell(MealColumn::Fat, FloatToText(*Fat));
        if (Carbohydrate)
            Portion.SetCell(MealColumn::Carbohydrate, FloatToText(*Carbohydrate));
        // Rows and Nutrients are pushed together, so index i of one belongs to index i of the
        // other, as PlanHistory and WriteHistory rely on.
        HistoryDay &Into = File.Days[Day];
        Into.Rows.push_back(std::move(Portion));
        Into.Nutrients.push_back(std::move(Values));
    }
    for (const auto &[Day, Kg] : Weights)
        File.WeighIns.push_back({Day, Kg});
    return File;
}

QString DiaryRowLine(const TableRow &Row, const NutrientValues &Nutrients)
{
    // The nutrients go into a copy of the row, so one line compares and writes a row together with
    // its nutrients.
    TableRow WithThem = Row;
    WithThem.SetNutrients(Nutrients);
    return MealLine(WithThem);
}

NutrientValues NutrientsOfDiaryRow(const TableRow &Row)
{
    return NutrientsOfMealRow(Row);
}

HistoryPlan PlanHistory(const QString &Folder, const HistoryFile &File, LegacyCodePage CodePage)
{
    HistoryPlan Plan;
    // Each imported day ends up in exactly one of Unreadable, NewDays, AlreadyImported or
    // DaysWithList.
    for (const auto &[Day, Imported] : File.Days) {
        std::vector<TableRow> Rows;
        try {
            Rows = ReadDiaryDay(Folder, Day, CodePage);
        } catch (const FileError &) {
            Plan.Unreadable.append(Day);
            continue;
        }
        // Blank rows are ignored both for deciding whether a day has a list and for the rows kept
        // for appending.
        std::erase_if(Rows, IsBlankMealRow);
        if (Rows.empty()) {
            Plan.NewDays.append(Day);
            continue;
        }
        // Every imported row there (as many times as the file gives it): imported before.
        QHash<QString, int> Held;
        for (const TableRow &Row : Rows)
            ++Held[DiaryRowLine(Row, NutrientsOfDiaryRow(Row))];
        bool All = true;
        // Each imported line uses up one matching diary line. With row X once in the diary and
        // twice in the file, the second decrement gives -1, so the day counts as having a list of
        // its own.
        for (std::size_t i = 0; i < Imported.Rows.size() && All; ++i)
            All = --Held[DiaryRowLine(Imported.Rows[i], Imported.Nutrients[i])] >= 0;
        (All ? Plan.AlreadyImported : Plan.DaysWithList).append(Day);
        // Only days with a list are kept in Existing, which WriteHistory's Append reads by date.
        Plan.Existing.emplace(Day, std::move(Rows));
    }
    return Plan;
}

HistoryWritten WriteHistory(const QString &Folder, const HistoryFile &File, const HistoryPlan &Plan,
                            ExistingDays Existing, const QList<QDate> &Busy)
{
    HistoryWritten Written;
    const auto Write = [&](const QDate &Day, const std::vector<TableRow> *Before) {
        // Busy days are skipped and not counted as written.
        if (Busy.contains(Day))
            return;
        // at() throws for a day that is not in File, so the plan must come from the same File.
        const HistoryDay &Imported = File.Days.at(Day);
        QStringList Lines;
        // With Append the existing lines come first and the imported ones follow; for any other
        // choice besides Skip, the imported lines alone replace the day.
        if (Before)
            for (const TableRow &Row : *Before)
                Lines.append(DiaryRowLine(Row, NutrientsOfDiaryRow(Row)));
        for (std::size_t i = 0; i < Imported.Rows.size(); ++i)
            Lines.append(DiaryRowLine(Imported.Rows[i], Imported.Nutrients[i]));
        // A FileError here leaves the function; days written before it stay written.
        WriteDiaryDay(Folder, Day, Lines);
        ++Written.Days;
        Written.Portions += int(Imported.Rows.size());
        Written.Written.append(Day);
    };
    for (const QDate &Day : Plan.NewDays)
        Write(Day, nullptr);
    if (Existing != ExistingDays::Skip)
        for (const QDate &Day : Plan.DaysWithList)
            Write(Day, Existing == ExistingDays::Append ? &Plan.Existing.at(Day) : nullptr);
    // New days and days with a list are written in two passes, so the list is sorted afterwards.
    std::sort(Written.Written.begin(), Written.Written.end());
    return Written;
}

WeighInPlan PlanWeighIns(const WeightLog &Log, const std::vector<WeighIn> &WeighIns)
{
    std::map<QDate, double> Now;
    for (const WeighIn &W : Log.WeighIns())
        Now[W.Day] = W.Kg;
    WeighInPlan Plan;
    for (const WeighIn &W : WeighIns) {
        const auto It = Now.find(W.Day);
        // Kilograms are compared exactly: a weight equal to the one already logged counts as Same,
        // any other goes to Differing.
        if (It == Now.end())
            Plan.New.push_back(W);
        else if (It->second == W.Kg)
            ++Plan.Same;
        else
            Plan.Differing.push_back(W);
    }
    return Plan;
}

int ApplyWeighIns(WeightLog &Log, const WeighInPlan &Plan, bool Replace)
{
    for (const WeighIn &W : Plan.New)
        Log.Set(W);
    if (Replace)
        for (const WeighIn &W : Plan.Differing)
            Log.Set(W);
    // The count of weigh-ins set: the new ones, plus the differing ones when they replace.
    return int(Plan.New.size() + (Replace ? Plan.Differing.size() : 0));
}

HeaderMatch MatchHeader(const QString &Text)
{
    HeaderMatch Match;
    const Header H = HeaderOf(Text);
    if (H.Name.isEmpty())
        return Match;
    // The factor converts the header's unit to the nutrient's own, as in ColumnsOf.
    const auto Nutrient = [&Match](Fodrina::Nutrient Which, double PerUnit) {
        Match.Kind = HeaderKind::Nutrient;
        Match.Which = Which;
        Match.Factor = PerUnit / GramsPerNutrientUnit(InfoOf(Which).Unit);
    };
    // The same order of looking as the history's columns above.
    if (const std::optional<Fodrina::Nutrient> Which = NutrientOfKey(H.Raw); Which && !H.Unit.isEmpty()) {
        if (const double PerUnit = GramsPerUnit(H.Unit); PerUnit > 0)
            Nutrient(*Which, PerUnit);
        return Match;
    }
    if (const auto N = NutrientNames().constFind(H.Name); N != NutrientNames().cend()) {
        const double Own = GramsPerNutrientUnit(InfoOf(N->Which).Unit);
        if (const double PerUnit = H.Unit.isEmpty() ? (N->UnitImplied ? Own : 0) : GramsPerUnit(H.Unit); PerUnit > 0)
            Nutrient(N->Which, PerUnit);
        return Match;
    }
    const bool Kilojoules = IsKilojoules(H);
    const Field F = FieldOf(H);
    const double PerUnit = GramsPerUnit(H.Unit);
    switch (F) {
    case Field::Name: Match.Kind = HeaderKind::Name; break;
    case Field::Energy:
        Match.Kind = HeaderKind::Energy;
        Match.Factor = Kilojoules ? 1 / KilojoulesPerKcal : 1;
        break;
    case Field::EnergyPer100g: Match.Kind = HeaderKind::EnergyPer100g; break;
    case Field::Protein: Match.Kind = HeaderKind::Protein; break;
    case Field::Fat: Match.Kind = HeaderKind::Fat; break;
    case Field::Carbohydrate: Match.Kind = HeaderKind::Carbohydrate; break;
    case Field::Salt: Match.Kind = HeaderKind::Salt; break;
    case Field::Grams:
    // An amount column is matched as grams, with no unit factor unless its header gives a mass
    // unit.
    case Field::Amount: Match.Kind = HeaderKind::Grams; break;
    default: break;
    }
    // A mass unit sets the factor for the other kinds: "Protein (mg)" gives 0.001.
    if (Match.Kind != HeaderKind::Energy && Match.Kind != HeaderKind::EnergyPer100g && PerUnit > 0)
        Match.Factor = PerUnit;
    return Match;
}

double GramsPerHeaderUnit(const QString &Unit)
{
    // Trims and lowers the unit, as HeaderOf does, before the lookup.
    return GramsPerUnit(Unit.trimmed().toLower());
}

} // namespace Fodrina
