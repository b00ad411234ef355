// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/product_import.h"

#include "model/imported_values.h"
#include "model/number_text.h"
#include "storage/history_import.h"

#include <QRegularExpression>
#include <cmath>

namespace Fodrina {

namespace {

// Energy in kJ is divided by this: 418.4 kJ gives 100 kcal.
constexpr double KilojoulesPerKcal = 4.184;
// Salt is sodium chloride: 1 g of salt holds 400 mg of sodium.
constexpr double SodiumMgPerGramOfSalt = 1000 / 2.5;
// A per-serving row with a serving above this is absurd; a per-100 g row only loses its measure.
constexpr double MostServingGrams = 10000;
// Protein, fat and carbohydrate of 100 g, rounded as labels round them.
constexpr double MostMacrosPer100g = 100.5;

// One header's reading: Basis stays empty when the header names neither per 100 g nor per serving,
// and for fields that carry no figure per basis.
struct MatchedHeader
{
    ImportColumn Column;
    std::optional<ImportBasis> Basis; // what the header itself says
};

// "(g)", ", mg": the unit a header writes in its last brackets or after its last comma.
QString UnitOfHeader(const QString &Text)
{
    // Only a round or square bracketed group at the very end of the text counts: "sodium (mg)"
    // gives "mg".
    static const QRegularExpression Bracketed(QStringLiteral(R"([\(\[]([^\)\]]*)[\)\]]\s*$)"));
    if (const QRegularExpressionMatch Match = Bracketed.match(Text); Match.hasMatch())
        return Match.captured(1).trimmed().toLower();
    // A comma at position 0 is not taken as a unit separator: "sodium, mg" gives "mg".
    if (const qsizetype Comma = Text.lastIndexOf(u','); Comma > 0)
        return Text.sliced(Comma + 1).trimmed().toLower();
    return {};
}

// Compared exactly, so the caller passes the name already lowercased, with its bracket and comma
// parts and extra spaces gone.
bool IsServingSizeName(const QString &Name)
{
    static const QSet<QString> Names{
        QStringLiteral("serving size"),     QStringLiteral("serving"),        QStringLiteral("serving weight"),
        QStringLiteral("portion"),          QStringLiteral("portion size"),   QStringLiteral("portion weight"),
        QStringLiteral(u"порция"),          QStringLiteral(u"размер порции"), QStringLiteral(u"вес порции"),
        QStringLiteral(u"масса порции"),    QStringLiteral(u"porcija"),       QStringLiteral(u"porcijos dydis"),
        QStringLiteral(u"porcijos svoris"), QStringLiteral(u"porcijos masė")};
    return Names.contains(Name);
}

MatchedHeader MatchOne(const QString &HeaderText)
{
    MatchedHeader Result;
    QString Text = HeaderText.trimmed();
    // A byte-order mark can stick to the first header of a UTF-8 file and would stop any match.
    if (Text.startsWith(u'\uFEFF'))
        Text.remove(0, 1);
    // Underscores and hyphens become spaces, so "energy-kcal_100g" reads as "energy kcal 100g".
    Text = Text.toLower().replace(u'_', u' ').replace(u'-', u' ');
    // Bare is the text before any bracket or comma: "serving size (g)" gives "serving size", and
    // the unit "g" sets the factor; an unknown unit leaves factor 1.
    const QString Bare = Text.section(u'(', 0, 0).section(u'[', 0, 0).section(u',', 0, 0).simplified();
    if (IsServingSizeName(Bare)) {
        const double PerUnit = GramsPerHeaderUnit(UnitOfHeader(Text));
        Result.Column = {ImportField::ServingSize, PerUnit > 0 ? PerUnit : 1};
        return Result;
    }
    // "kcal per 100g", "ккал на 100 г", "energy kcal 100g", "protein (g/100 g)"; "calories per serving".
    static const QRegularExpression Per100g(
        QStringLiteral(R"((?:\s*(?:per|на|в)\s+|\s*/\s*|\s+|^)100\s*(?:g|gr|г|гр|ml|мл)\.?(?![\p{L}]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression PerServing(
        QStringLiteral(
            R"((?:\s*(?:per|на)\s+|\s*/\s*|\s+|^)(?:1\s+)?(?:serving|portion|порцию|порция|porcijai|porcija)(?![\p{L}]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Per 100 g is tried first, so a header naming both is per 100 g. The phrase is cut out:
    // "protein (g/100 g)" becomes "protein (g)".
    if (Text.contains(Per100g)) {
        Text.remove(Per100g);
        Result.Basis = ImportBasis::Per100g;
    } else if (Text.contains(PerServing)) {
        Text.remove(PerServing);
        Result.Basis = ImportBasis::PerServing;
    }
    // A phrase that filled the brackets leaves them empty: "protein (per 100 g)" becomes "protein
    // ()", then "protein".
    Text.remove(QStringLiteral("()")).remove(QStringLiteral("[]"));
    Text = Text.simplified();
    // "energy kcal" as "energy (kcal)", "protein g" as "protein (g)".
    static const QRegularExpression UnitLast(
        QStringLiteral(R"(^([^,(\[]+)\s+(kcal|kj|g|mg|mcg|µg|ug|ккал|кдж|г|мг|мкг)$)"));
    if (const QRegularExpressionMatch Match = UnitLast.match(Text); Match.hasMatch())
        Text = Match.captured(1) + QStringLiteral(" (") + Match.captured(2) + u')';
    const HeaderMatch Match = MatchHeader(Text);
    ImportColumn &Column = Result.Column;
    Column.Factor = Match.Factor;
    switch (Match.Kind) {
    case HeaderKind::Name: Column.Field = ImportField::Name; break;
    case HeaderKind::Energy:
        // A factor other than 1 is the one from kJ to kcal: the column holds kJ.
        Column.Field = Match.Factor == 1 ? ImportField::Kcal : ImportField::Kilojoules;
        // The factor is set back to 1 because ReadImportedProducts converts kJ itself with
        // KilojoulesPerKcal; keeping it would convert twice.
        Column.Factor = 1;
        break;
    // This kind sets the basis itself, even when no per-100 g phrase was cut out above.
    case HeaderKind::EnergyPer100g:
        Column.Field = ImportField::Kcal;
        Result.Basis = ImportBasis::Per100g;
        break;
    case HeaderKind::Protein: Column.Field = ImportField::Protein; break;
    case HeaderKind::Fat: Column.Field = ImportField::Fat; break;
    case HeaderKind::Carbohydrate: Column.Field = ImportField::Carbohydrate; break;
    case HeaderKind::Salt: Column.Field = ImportField::Salt; break;
    case HeaderKind::Grams: Column.Field = ImportField::ServingSize; break;
    case HeaderKind::Nutrient: Column.Field = FieldOfNutrient(Match.Which); break;
    case HeaderKind::None: break;
    }
    // These fields hold no figures per basis, so they neither vote on the table's basis nor get
    // dropped for disagreeing with it in MatchImportColumns.
    if (Column.Field == ImportField::None || Column.Field == ImportField::Name ||
        Column.Field == ImportField::ServingSize)
        Result.Basis.reset();
    return Result;
}

QString CellOf(const QStringList &Row, int Column)
{
    // A column of -1, or one beyond a short row, reads as an empty cell.
    return Column >= 0 && Column < Row.size() ? Row[Column].trimmed() : QString();
}

// The name of a serving from its cell: "1 cup (240 g)" is "1 cup"; a cell of grams alone has none.
QString ServingNameOf(const QString &Cell)
{
    static const QRegularExpression Mass(
        QStringLiteral(R"([\(\[]?\s*\d+(?:[.,]\d+)?\s*(?:kg|g|gr|grams?|ml|oz|кг|г|гр|мл)\.?\s*[\)\]]?(?![\p{L}]))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QString Name = Cell;
    // Amounts with a mass or volume unit, brackets included, are removed: "slice [30g]" leaves
    // "slice".
    Name.remove(Mass);
    Name = Name.simplified();
    // Separators left at either end go: "240 g - slice" leaves "- slice", then "slice".
    while (!Name.isEmpty() && QStringLiteral(" -–=,;:()[]").contains(Name.back()))
        Name.chop(1);
    while (!Name.isEmpty() && QStringLiteral(" -–=,;:()[]").contains(Name.front()))
        Name.remove(0, 1);
    // A remainder without any letter is no name: "2 (240 g)" leaves "2" and gives empty, so the
    // caller falls back to ServingName.
    bool Letter = false;
    for (const QChar C : Name)
        Letter = Letter || C.isLetter();
    // At most 60 characters are kept before the cell text is cleaned.
    return Letter ? CleanCellText(Name.left(60)).trimmed() : QString();
}

QString TwoDecimals(double Value)
{
    // Hundredths rounded half to even: 0.125 gives 12.5, rounded to 12, so 0.12; 0.375 gives 0.38.
    return FloatToText(RoundHalfEven(Value * 100) / 100);
}

} // namespace

ImportField FieldOfNutrient(Nutrient Which)
{
    // Nutrient fields sit after FirstNutrient in the enumeration's order; NutrientOfField undoes
    // this.
    return ImportField(int(ImportField::FirstNutrient) + int(Which));
}

std::optional<Nutrient> NutrientOfField(ImportField Field)
{
    // Fields before FirstNutrient, the macros and salt among them, give no nutrient.
    const int Index = int(Field) - int(ImportField::FirstNutrient);
    if (Index < 0 || Index >= NutrientCount)
        return std::nullopt;
    return Nutrient(Index);
}

int ImportColumns::ColumnOf(ImportField Field) const
{
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i].Field == Field)
            return int(i);
    return -1;
}

ImportColumns MatchImportColumns(const QStringList &Header)
{
    ImportColumns Result;
    Result.Columns.resize(std::size_t(Header.size()));
    // Bases runs beside Columns and keeps each taken column's stated basis for the vote and the
    // drop below.
    std::vector<std::optional<ImportBasis>> Bases(std::size_t(Header.size()));
    for (int Column = 0; Column < Header.size(); ++Column) {
        const MatchedHeader Match = MatchOne(Header[Column]);
        if (Match.Column.Field == ImportField::None)
            continue;
        const int Before = Result.ColumnOf(Match.Column.Field);
        // A field given per 100 g and per serving: the figures per 100 g are taken.
        if (Before >= 0 &&
            !(Match.Basis == ImportBasis::Per100g && Bases[std::size_t(Before)] == ImportBasis::PerServing))
            continue;
        if (Before >= 0)
            Result.Columns[std::size_t(Before)] = {};
        Result.Columns[std::size_t(Column)] = Match.Column;
        Bases[std::size_t(Column)] = Match.Basis;
    }
    // A serving-size column on its own votes for per serving.
    bool Per100g = false, PerServing = Result.ColumnOf(ImportField::ServingSize) >= 0;
    for (std::size_t i = 0; i < Bases.size(); ++i)
        if (Result.Columns[i].Field != ImportField::None && Bases[i]) {
            Per100g = Per100g || *Bases[i] == ImportBasis::Per100g;
            PerServing = PerServing || *Bases[i] == ImportBasis::PerServing;
        }
    // Any taken column whose header says per 100 g wins the vote; headers of a name, a serving
    // size and plain figures give per serving.
    Result.Basis = Per100g || !PerServing ? ImportBasis::Per100g : ImportBasis::PerServing;
    // A column that says it holds the other basis would be read wrong: it is left out.
    for (std::size_t i = 0; i < Bases.size(); ++i)
        if (Bases[i] && *Bases[i] != Result.Basis)
            Result.Columns[i] = {};
    return Result;
}

void SetImportField(ImportColumns &Columns, const QStringList &Header, int Column, ImportField Field)
{
    if (Column < 0 || Column >= int(Columns.Columns.size()))
        return;
    // Any column already holding Field is cleared so each field keeps a single column; choosing
    // None clears only this column.
    if (Field != ImportField::None)
        for (ImportColumn &Other : Columns.Columns)
            if (Other.Field == Field)
                Other = {};
    ImportColumn Chosen{Field, 1};
    const QString Text = Header.value(Column);
    // A header that MatchOne reads as the same field keeps the factor MatchOne found for it.
    if (const MatchedHeader Match = MatchOne(Text); Match.Column.Field == Field) {
        Chosen.Factor = Match.Column.Factor;
    } else if (const double PerUnit = GramsPerHeaderUnit(UnitOfHeader(Text)); PerUnit > 0) {
        if (const std::optional<Nutrient> Which = NutrientOfField(Field)) {
            const NutrientUnit Own = InfoOf(*Which).Unit;
            // Otherwise the header unit's grams are divided by the grams of the nutrient's own
            // unit: with PerUnit 1 for a nutrient kept in milligrams, the factor is 1000.
            Chosen.Factor = PerUnit / (Own == NutrientUnit::Gram ? 1 : Own == NutrientUnit::Milligram ? 1e-3 : 1e-6);
        } else if (Field != ImportField::Name && Field != ImportField::Kcal && Field != ImportField::Kilojoules) {
            Chosen.Factor = PerUnit;
        }
    }
    Columns.Columns[std::size_t(Column)] = Chosen;
}

ImportedProducts ReadImportedProducts(const CsvTable &Table, const ImportColumns &Columns, const QString &ServingName,
                                      int Rows, int Made)
{
    ImportedProducts Result;
    if (Table.Rows.empty())
        return Result;
    const bool DecimalComma = Table.Delimiter == u';';
    const int NameColumn = Columns.ColumnOf(ImportField::Name);
    const int ServingColumn = Columns.ColumnOf(ImportField::ServingSize);
    const int KcalColumn = Columns.ColumnOf(ImportField::Kcal);
    const int KilojoulesColumn = Columns.ColumnOf(ImportField::Kilojoules);
    // Row 0 is the header, so Rows data rows end at index Rows + 1: Rows 5 reads rows 1 to 5.
    const std::size_t Last = Rows < 0 ? Table.Rows.size() : std::min(Table.Rows.size(), std::size_t(Rows) + 1);
    const std::size_t Count = Columns.Columns.size();
    // Values is reused for every row; each entry is reset first so no figure is carried over from
    // the row before.
    std::vector<std::optional<double>> Values(Count);

    for (std::size_t i = 1; i < Last; ++i) {
        const QStringList &Row = Table.Rows[i];
        const int Line = Table.Lines[i];
        const auto Skip = [&](ProductSkipReason Reason) { Result.Skipped.push_back({Line, Reason}); };
        const QString Name = CleanCellText(CellOf(Row, NameColumn)).simplified();
        // A missing name is reported before any other reason.
        if (Name.isEmpty()) {
            Skip(ProductSkipReason::NoName);
            continue;
        }
        bool Bad = false, Negative = false;
        for (std::size_t Column = 0; Column < Count; ++Column) {
            Values[Column].reset();
            const ImportField Field = Columns.Columns[Column].Field;
            if (Field == ImportField::None || Field == ImportField::Name || Field == ImportField::ServingSize)
                continue;
            const QString Cell = CellOf(Row, int(Column));
            if (Cell.isEmpty())
                continue;
            if (const std::optional<double> Value = ImportedNumber(Cell, DecimalComma)) {
                Values[Column] = *Value * Columns.Columns[Column].Factor;
                // Negative is judged on the raw cell, before the factor, and only reported as
                // absurd after the NotANumber, NoEnergy and NoServing checks.
                Negative = Negative || *Value < 0;
            } else {
                Bad = true;
            }
        }
        // The grams of a serving: a number (in the header's unit) or an amount with its unit.
        // (No optional: g++ 12 takes its value for uninitialised further down.)
        double ServingGrams = 0;
        bool HasServing = false;
        const QString ServingCell = CellOf(Row, ServingColumn);
        if (!ServingCell.isEmpty()) {
            // A plain number takes the serving column's factor; any other text goes whole to
            // GramsOfAmount.
            std::optional<double> Grams = ImportedNumber(ServingCell, DecimalComma);
            if (Grams)
                *Grams *= Columns.Columns[std::size_t(ServingColumn)].Factor;
            else
                Grams = GramsOfAmount(ServingCell);
            HasServing = Grams.has_value();
            ServingGrams = Grams.value_or(0);
        }
        if (Bad) {
            Skip(ProductSkipReason::NotANumber);
            continue;
        }
        const auto ValueOf = [&](int Column) { return Column >= 0 ? Values[std::size_t(Column)] : std::nullopt; };
        // The kcal column wins; kJ is used only when the kcal cell is empty or absent: 836.8 kJ
        // gives 200 kcal.
        std::optional<double> Kcal = ValueOf(KcalColumn);
        if (!Kcal)
            if (const std::optional<double> Kilojoules = ValueOf(KilojoulesColumn))
                Kcal = *Kilojoules / KilojoulesPerKcal;
        if (!Kcal) {
            Skip(ProductSkipReason::NoEnergy);
            continue;
        }
        const bool PerServing = Columns.Basis == ImportBasis::PerServing;
        if (PerServing && !(HasServing && ServingGrams > 0)) {
            Skip(ProductSkipReason::NoServing);
            continue;
        }
        // A per-serving row gets here only with more than 10 kg and is absurd; in a per-100 g
        // table a negative serving is absurd, while zero or above 10 kg only drops the measure.
        if (HasServing && (ServingGrams <= 0 || ServingGrams > MostServingGrams)) {
            if (PerServing || ServingGrams < 0) {
                Skip(ProductSkipReason::Absurd);
                continue;
            }
            HasServing = false; // a measure of no grams: none
        }
        // Per serving, figures scale to 100 g: a 50 g serving gives Scale 2, so 120 kcal becomes
        // 240 kcal per 100 g.
        const double Scale = PerServing ? 100 / ServingGrams : 1;
        const double KcalPer100g = *Kcal * Scale;
        std::array<std::optional<double>, 3> Macros;
        const std::array<ImportField, 3> MacroFields{ImportField::Protein, ImportField::Fat, ImportField::Carbohydrate};
        double MacroSum = 0;
        bool Absurd = Negative || KcalPer100g < 0 || KcalPer100g > MostImportedKcalPer100g;
        for (std::size_t m = 0; m < 3; ++m)
            if (const std::optional<double> V = ValueOf(Columns.ColumnOf(MacroFields[m]))) {
                Macros[m] = *V * Scale;
                MacroSum += *Macros[m];
            }
        // Macros summing above 100.5 g are absurd: 60 + 30 + 15 = 105.
        Absurd = Absurd || MacroSum > MostMacrosPer100g;
        // Products grows only for made rows, so once it reaches Made, later good rows are still
        // checked and counted.
        const bool Make = Made < 0 || int(Result.Products.size()) < Made;
        NutrientValues More;
        for (std::size_t Column = 0; Column < Count; ++Column)
            if (const std::optional<Nutrient> Which = NutrientOfField(Columns.Columns[Column].Field);
                Which && Values[Column]) {
                const double Amount = *Values[Column] * Scale;
                const NutrientUnit Unit = InfoOf(*Which).Unit;
                // The amount is turned to grams only for the 100 g check: 150000 mg is 150 g and
                // absurd; it is stored in the nutrient's own unit.
                const double Grams = Amount * (Unit == NutrientUnit::Gram        ? 1
                                               : Unit == NutrientUnit::Milligram ? 1e-3
                                                                                 : 1e-6);
                Absurd = Absurd || Grams > 100;
                if (Make)
                    More.Set(*Which, RoundedAmount(Amount));
            }
        // Salt above 100 g per 100 g is absurd; it fills sodium only where no sodium column gave a
        // value: 1.5 g of salt makes 600 mg.
        if (const std::optional<double> Salt = ValueOf(Columns.ColumnOf(ImportField::Salt))) {
            Absurd = Absurd || *Salt * Scale > 100;
            if (Make && !More.IsKnown(Nutrient::Sodium))
                More.Set(Nutrient::Sodium, RoundedAmount(*Salt * Scale * SodiumMgPerGramOfSalt));
        }
        if (Absurd) {
            Skip(ProductSkipReason::Absurd);
            continue;
        }
        ++Result.Accepted;
        if (!Make)
            continue;
        Measure Serving;
        if (HasServing) {
            // The serving is rounded to tenths: 240.25 g gives 2402.5, rounded half to even to
            // 2402, so 240.2. If MeasureGramsText gives nothing, the measure gets no name either.
            Serving.Grams = MeasureGramsText(FloatToText(RoundHalfEven(ServingGrams * 10) / 10));
            if (!Serving.Grams.isEmpty()) {
                Serving.Name = ServingNameOf(ServingCell);
                if (Serving.Name.isEmpty())
                    Serving.Name = ServingName;
            }
        }
        std::array<QString, 3> MacroTexts;
        for (std::size_t m = 0; m < 3; ++m)
            if (Macros[m])
                MacroTexts[m] = TwoDecimals(*Macros[m]);
        // Energy is written whole: 239.5 kcal rounds half to even to 240.
        Result.Products.emplace_back(Name, IntToText(qint64(RoundHalfEven(KcalPer100g))), std::move(MacroTexts),
                                     std::move(Serving), std::move(More));
        // Lines stays parallel to Products, one source line per made product.
        Result.Lines.push_back(Line);
    }
    return Result;
}

// Names are compared by ProductNameKey, and each matching product counts, so two products of one
// name in Products count twice.
int CountExistingNames(const std::vector<Product> &Products, const QSet<QString> &Existing)
{
    int Count = 0;
    for (const Product &P : Products)
        Count += Existing.contains(ProductNameKey(P.Name)) ? 1 : 0;
    return Count;
}

} // namespace Fodrina
