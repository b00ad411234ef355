// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/product_table.h"

#include "model/number_text.h"
#include "storage/product_table_file.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QUndoStack>
#include <functional>

namespace Fodrina {

namespace {

// The nutrients of a row changed: redo puts in After, undo Before; both mark the table changed,
// since either may differ from what the file holds.
class NutrientsStep : public QUndoCommand
{
public:
    NutrientsStep(std::function<void(const NutrientValues &)> Put, NutrientValues Before, NutrientValues After)
        : Put(std::move(Put)), Before(std::move(Before)), After(std::move(After))
    {
    }
    void redo() override { Put(After); }
    void undo() override { Put(Before); }

private:
    std::function<void(const NutrientValues &)> Put;
    NutrientValues Before, After;
};

} // namespace

ProductTable::ProductTable(QObject *Parent)
    : RowTable(ProductColumnCount, ProductCellCount, Parent), Steps(new QUndoStack(this))
{
    // Worked out for the rows on screen: a load makes no text for every row.
    SetComputedColumns({ProductColumn::PerDay, ProductColumn::Measure, ProductColumn::FitsToday});
    Search.SetRowText([this](int Row) {
        // The index and the rows change one after the other: a row the table does not hold (yet,
        // or any more) has no words.
        if (Row < 1 || Row >= RowCount())
            return std::pair{QStringView(), QStringView()};
        const TableRow &R = RowAt(Row);
        return std::pair{R.CellView(ProductColumn::Name), R.CellView(ProductColumn::OtherNames)};
    });
    // An import is taken back by putting the rows before it back: any other change of the rows
    // since makes that impossible.
    const auto ForgetImport = [this] {
        if (!Importing)
            LastImport.reset();
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, ForgetImport);
    connect(this, &QAbstractItemModel::rowsRemoved, this, ForgetImport);
    connect(this, &QAbstractItemModel::modelReset, this, ForgetImport);
    connect(this, &RowTable::CellEdited, this, ForgetImport);
}

void ProductTable::MakeSearchWordsLater(std::chrono::milliseconds Delay)
{
    if (SearchWordsPending)
        return;
    SearchWordsPending = true;
    QTimer::singleShot(Delay, this, [this] {
        SearchWordsPending = false;
        if (Search.MakeSomeWords(SearchWordsPerSlice))
            MakeSearchWordsLater(std::chrono::milliseconds(0));
    });
}

void ProductTable::SetFile(const QString &FileName, const QLocale &TableLocale, LegacyCodePage TableCodePage)
{
    File = FileName;
    CodePage = TableCodePage;
    if (Search.Language() != TableLocale.language()) { // other stems: the index is made again
        Search.SetLanguage(TableLocale.language());
        Search.Reserve(qsizetype(Rows.size()));
        for (const TableRow &R : Rows)
            Search.Append(R.CellView(ProductColumn::Name), R.CellView(ProductColumn::OtherNames));
        MakeSearchWordsLater();
    }
    Locale = TableLocale;
}

bool ProductTable::Load()
{
    LastReadError.reset();
    Stamp = FileStamp{};
    std::vector<TableRow> Read;
    bool Found = !File.isEmpty() && QFileInfo::exists(File);
    if (Found) {
        try {
            Read = ReadProductTable(File, Locale, CodePage, &Stamp);
        } catch (const FileError &Error) {
            // Never keep other products under this table's name: it is emptied, and its file is
            // not written over later either.
            LastReadError = Error;
            Unload();
            throw;
        }
    }
    Search.Clear();
    Search.Reserve(qsizetype(Read.size()));
    for (const TableRow &R : Read)
        Search.Append(R.CellView(ProductColumn::Name), R.CellView(ProductColumn::OtherNames));
    ReplaceRows(std::move(Read));
    Steps->clear();
    MakeSearchWordsLater();
    return Found;
}

void ProductTable::Unload()
{
    ReplaceRows({});
    Search.Clear();
    Steps->clear();
}

void ProductTable::DropChanges()
{
    Unload();
    IsChanged = false;
}

void ProductTable::Save()
{
    if (!IsChanged)
        return;
    if (LastReadError)
        throw *LastReadError;
    QStringList Lines;
    Lines.reserve(qsizetype(Rows.size()));
    for (const TableRow &R : Rows)
        Lines.append(ProductLine(R)); // five fields as ever, a measure only where there is one
    // A failed write throws before the flag is cleared, so the table stays marked as changed.
    WriteProductTable(File, Lines, Locale);
    IsChanged = false;
    // What is on disk now is ours: a later change by someone else is told by this stamp.
    try {
        ReadFileBytes(File, &Stamp);
    } catch (const FileError &) {
        Stamp = FileStamp{}; // unreadable after the write: the next save asks
    }
}

QString ProductTable::GramWord() const
{
    return PerDayWords ? PerDayWords->Gram : QStringLiteral(" g");
}

QString ProductTable::MeasureCellText(const TableRow &Row) const
{
    const QStringView Name = Row.CellView(ProductColumn::MeasureName),
                      Grams = Row.CellView(ProductColumn::MeasureGrams);
    if (Name.isEmpty() && Grams.isEmpty())
        return {};
    return Fodrina::MeasureCellText(Name, Grams, GramWord());
}

QString ProductTable::ComputedCell(int Col, const TableRow &Row) const
{
    if (Col == ProductColumn::Measure)
        return MeasureCellText(Row);
    if ((Col != ProductColumn::PerDay && Col != ProductColumn::FitsToday) || !PerDayWords)
        return {};
    // A table holds far fewer distinct energies than products: each amount is worked out once.
    const double Energy = TextToFloat(Row.CellView(ProductColumn::Energy), 0);
    if (Col == ProductColumn::FitsToday) {
        auto Fits = FitsAmounts.constFind(Energy);
        if (Fits == FitsAmounts.constEnd()) {
            const double Left = Target - DayKcal;
            // Not "unlimited" for a day already at its target: nothing more fits, whatever the energy.
            Fits = FitsAmounts.insert(Energy, Left > 0 ? PerDayAmountText(Left, Energy, *PerDayWords)
                                                       : QStringLiteral(u"\u2014"));
        }
        return *Fits;
    }
    auto Amount = PerDayAmounts.constFind(Energy);
    if (Amount == PerDayAmounts.constEnd())
        Amount = PerDayAmounts.insert(Energy, PerDayAmountText(Target, Energy, *PerDayWords));
    return *Amount;
}

QHash<QString, Measure> ProductTable::MeasuresOf(const QStringList &Names) const
{
    const QSet<QString> Wanted(Names.begin(), Names.end());
    QHash<QString, Measure> Found;
    for (const TableRow &R : Rows) {
        const QStringView Grams = R.CellView(ProductColumn::MeasureGrams);
        if (Grams.isEmpty())
            continue;
        const QString Name = R.Cell(ProductColumn::Name);
        if (!Wanted.contains(Name) || Found.contains(Name))
            continue;
        if (Measure M = UsableMeasure(R.CellView(ProductColumn::MeasureName), Grams); !M.Grams.isEmpty())
            Found.insert(Name, std::move(M));
    }
    return Found;
}

Measure ProductTable::MeasureOf(int Row) const
{
    if (Row < 1 || Row >= RowCount())
        return {};
    const TableRow &R = RowAt(Row);
    return UsableMeasure(R.CellView(ProductColumn::MeasureName), R.CellView(ProductColumn::MeasureGrams));
}

std::optional<Product> ProductTable::ProductAt(int Row) const
{
    if (Row < 1 || Row >= RowCount())
        return std::nullopt;
    const TableRow &R = RowAt(Row);
    return Product{R.Cell(ProductColumn::Name),
                   R.Cell(ProductColumn::Energy),
                   {R.Cell(ProductColumn::Protein), R.Cell(ProductColumn::Fat), R.Cell(ProductColumn::Carbohydrate)},
                   MeasureOf(Row),
                   R.Nutrients()};
}

void ProductTable::SetNotUnderstoodTip(const QString &Tip)
{
    NotUnderstoodTip = Tip;
}

QString ProductTable::MeasureEditText(QStringView Shown)
{
    const QString Mark = QString(NotUnderstoodMark) + u' ';
    return (Shown.startsWith(Mark) ? Shown.sliced(Mark.size()) : Shown).toString();
}

QVariant ProductTable::data(const QModelIndex &Index, int Role) const
{
    if (Index.column() != ProductColumn::Measure || (Role != Qt::EditRole && Role != Qt::ToolTipRole) ||
        !checkIndex(Index, CheckIndexOption::IndexIsValid))
        return RowTable::data(Index, Role);
    const QString Shown = MeasureCellText(Rows[size_t(Index.row())]);
    // The editor gets a measure that is not understood as written, without its mark.
    if (Role == Qt::EditRole)
        return MeasureEditText(Shown);
    if (Shown.startsWith(NotUnderstoodMark) && !NotUnderstoodTip.isEmpty())
        return NotUnderstoodTip;
    return {};
}

void ProductTable::ShowPerDay(double DailyTarget, const AmountWords *Words)
{
    if (!Words)
        return;
    Target = DailyTarget;
    const bool NewGramWord = GramWord() != Words->Gram;
    PerDayWords = *Words;
    PerDayAmounts.clear();
    FitsAmounts.clear();
    if (NewGramWord)
        ColumnChanged(ProductColumn::Measure);
    ColumnChanged(ProductColumn::PerDay);
    ColumnChanged(ProductColumn::FitsToday);
}

void ProductTable::ShowWhatFits(double Kcal)
{
    if (Kcal == DayKcal)
        return;
    DayKcal = Kcal;
    FitsAmounts.clear();
    ColumnChanged(ProductColumn::FitsToday);
}

int ProductTable::Add(const QString &Name, const QString &Energy, const QString &Protein, const QString &Fat,
                      const QString &Carbohydrate, const Measure &HouseholdMeasure, const QString &OtherNames,
                      const NutrientValues &More)
{
    QStringList Cells(ProductCellCount);
    Cells[ProductColumn::Name] = CleanCellText(Name);
    Cells[ProductColumn::Energy] = CleanCellText(Energy);
    Cells[ProductColumn::Protein] = CleanCellText(Protein);
    Cells[ProductColumn::Fat] = CleanCellText(Fat);
    Cells[ProductColumn::Carbohydrate] = CleanCellText(Carbohydrate);
    Cells[ProductColumn::OtherNames] = CleanCellText(OtherNames).trimmed();
    Cells[ProductColumn::MeasureGrams] = MeasureGramsText(HouseholdMeasure.Grams);
    if (!Cells[ProductColumn::MeasureGrams].isEmpty())
        Cells[ProductColumn::MeasureName] = CleanCellText(HouseholdMeasure.Name);
    std::vector<TableRow> New;
    New.emplace_back(Cells, ProductCellCount);
    New.back().SetNutrients(More);
    AppendRows(std::move(New));
    Search.Append(Cells[ProductColumn::Name], Cells[ProductColumn::OtherNames]);
    IsChanged = true;
    return RowCount() - 1;
}

void ProductTable::Delete(int Row)
{
    if (Row < 1 || Row >= RowCount())
        return;
    RemoveRow(Row);
    Search.Remove(Row);
    Steps->clear();
    IsChanged = true;
}

bool ProductTable::ChangeNutrients(int Row, const NutrientValues &Values)
{
    if (Row < 1 || Row >= RowCount() || RowAt(Row).Nutrients() == Values)
        return false;
    // Putting back the rows from before an import would drop this change unasked.
    LastImport.reset();
    Steps->push(new NutrientsStep(
        [this, Row](const NutrientValues &Put) {
            Rows[size_t(Row - 1)].SetNutrients(Put);
            IsChanged = true;
        },
        RowAt(Row).Nutrients(), Values));
    return true;
}

// No ";" or line break may reach the table file, and the search and the per-day column follow an
// edited name or energy at once.
Qt::ItemFlags ProductTable::flags(const QModelIndex &Index) const
{
    // The per-day amount follows the energy and the target: nothing to type there.
    const Qt::ItemFlags Flags = RowTable::flags(Index);
    return Index.column() == ProductColumn::PerDay || Index.column() == ProductColumn::FitsToday
               ? Flags & ~Qt::ItemIsEditable
               : Flags;
}

bool ProductTable::SetCellByUser(int Col, int Row, const QString &Text)
{
    if (Col == ProductColumn::PerDay || Col == ProductColumn::FitsToday)
        return false;
    const QString Clean = CleanCellText(Text);
    if (Col == ProductColumn::Measure) {
        const std::optional<Measure> Typed = ParseMeasureText(Clean);
        // Return on a measure left as it was changes nothing: one that is not understood stays as
        // written, a usable one keeps the way the file writes its grams ("350,5").
        if (!Typed && Clean == MeasureEditText(MeasureCellText(RowAt(Row))))
            return true;
        if (!Typed) {
            // Told by a signal: the view is still inside its commit, where no dialog may run.
            Q_EMIT MeasureRejected(Row, Clean);
            return false;
        }
        if (const Measure Now = MeasureOf(Row);
            !Now.Grams.isEmpty() && Now.Name == Typed->Name.trimmed() && Now.Grams == Typed->Grams)
            return true;
        SetCell(ProductColumn::MeasureName, Row, Typed->Name);
        SetCell(ProductColumn::MeasureGrams, Row, Typed->Grams);
        CellChanged(Col, Row);
        return true;
    }
    SetCell(Col, Row, Col == ProductColumn::OtherNames ? Clean.trimmed() : Clean);
    if (Col == ProductColumn::Name || Col == ProductColumn::OtherNames)
        Search.Replace(Row, RowAt(Row).CellView(ProductColumn::Name), RowAt(Row).CellView(ProductColumn::OtherNames));
    if (Col == ProductColumn::Energy) {
        CellChanged(ProductColumn::PerDay, Row);
        CellChanged(ProductColumn::FitsToday, Row);
    }
    return true;
}

SearchResult ProductTable::Remember(const SearchResult &Found)
{
    LastMatchPosition = Found.MatchPosition;
    LastWrapCount = Found.WrapCount;
    return Found;
}

SearchResult ProductTable::Find(const QString &Text)
{
    const SearchResult Found = Search.FindBest(Text);
    LastMatchPosition = Found.MatchPosition; // the quick search leaves the wrap count alone
    return Found;
}

SearchResult ProductTable::FindNext(const QString &Text, int CurrentRow)
{
    return Remember(Search.FindNext(Text, CurrentRow));
}

SearchResult ProductTable::FindPrevious(const QString &Text, int CurrentRow)
{
    return Remember(Search.FindPrevious(Text, CurrentRow));
}

namespace {

QHash<QString, NutrientsPer100g> NutrientsIn(const std::vector<TableRow> &Rows, const QStringList &Names)
{
    const QSet<QString> Wanted(Names.begin(), Names.end());
    QHash<QString, NutrientsPer100g> Found;
    for (const TableRow &R : Rows) {
        const QString Name = R.Cell(ProductColumn::Name);
        if (Wanted.contains(Name) && !Found.contains(Name))
            Found.insert(Name, NutrientsPer100g(R.Cell(ProductColumn::Protein), R.Cell(ProductColumn::Fat),
                                                R.Cell(ProductColumn::Carbohydrate), R.Nutrients()));
    }
    return Found;
}

} // namespace

QHash<QString, NutrientsPer100g> ProductTable::NutrientsOf(const QStringList &Names) const
{
    return NutrientsIn(Rows, Names);
}

NutrientLookup ProductTable::NutrientSnapshot() const
{
    return [Snapshot = Rows](const QStringList &Names) { return NutrientsIn(Snapshot, Names); };
}

bool ProductTable::HasProductNamed(const QString &Name) const
{
    const QString Wanted = Name.trimmed();
    for (const TableRow &R : Rows)
        if (R.CellView(ProductColumn::Name).trimmed().compare(Wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ProductNameKey(QStringView Name)
{
    return Name.trimmed().toString().toCaseFolded();
}

struct ProductTable::ImportStep
{
    std::vector<TableRow> Rows;
};

QSet<QString> ProductTable::NameKeys() const
{
    QSet<QString> Keys;
    Keys.reserve(qsizetype(Rows.size()));
    for (const TableRow &R : Rows)
        Keys.insert(ProductNameKey(R.CellView(ProductColumn::Name)));
    return Keys;
}

namespace {

// The row of a product as Add makes it.
TableRow RowOfProduct(const Product &P, const QString &OtherNames)
{
    QStringList Cells(ProductCellCount);
    Cells[ProductColumn::Name] = CleanCellText(P.Name).trimmed();
    Cells[ProductColumn::Energy] = CleanCellText(P.Energy);
    Cells[ProductColumn::Protein] = CleanCellText(P.Nutrients[0]);
    Cells[ProductColumn::Fat] = CleanCellText(P.Nutrients[1]);
    Cells[ProductColumn::Carbohydrate] = CleanCellText(P.Nutrients[2]);
    Cells[ProductColumn::OtherNames] = OtherNames;
    Cells[ProductColumn::MeasureGrams] = MeasureGramsText(P.HouseholdMeasure.Grams);
    if (!Cells[ProductColumn::MeasureGrams].isEmpty())
        Cells[ProductColumn::MeasureName] = CleanCellText(P.HouseholdMeasure.Name);
    TableRow Row(Cells, ProductCellCount);
    Row.SetNutrients(P.More);
    return Row;
}

} // namespace

ImportCounts ProductTable::Import(std::vector<Product> &&Products, ImportDuplicates Duplicates)
{
    ImportCounts Counts;
    auto Before = std::make_shared<ImportStep>();
    Before->Rows = Rows; // the texts are shared, not copied
    QHash<QString, int> RowOfName;
    if (Duplicates != ImportDuplicates::KeepBoth) {
        RowOfName.reserve(qsizetype(Rows.size()));
        for (int Row = 1; Row < RowCount(); ++Row)
            if (QString Key = ProductNameKey(RowAt(Row).CellView(ProductColumn::Name)); !RowOfName.contains(Key))
                RowOfName.insert(std::move(Key), Row);
    }
    Importing = true;
    std::vector<TableRow> New;
    New.reserve(Products.size());
    for (const Product &P : Products) {
        const auto Existing = Duplicates == ImportDuplicates::KeepBoth ? RowOfName.constEnd()
                                                                       : RowOfName.constFind(ProductNameKey(P.Name));
        if (Existing == RowOfName.constEnd()) {
            New.push_back(RowOfProduct(P, {}));
            ++Counts.Added;
            continue;
        }
        if (Duplicates == ImportDuplicates::Skip) {
            ++Counts.Skipped;
            continue;
        }
        const int Row = *Existing;
        TableRow &Old = Rows[std::size_t(Row - 1)];
        TableRow Replacing = RowOfProduct(P, Old.Cell(ProductColumn::OtherNames));
        if (Replacing.CellView(ProductColumn::MeasureGrams).isEmpty()) {
            Replacing.SetCell(ProductColumn::MeasureName, Old.Cell(ProductColumn::MeasureName));
            Replacing.SetCell(ProductColumn::MeasureGrams, Old.Cell(ProductColumn::MeasureGrams));
        }
        Old = std::move(Replacing);
        Search.Replace(Row, Old.CellView(ProductColumn::Name), Old.CellView(ProductColumn::OtherNames));
        Q_EMIT dataChanged(index(Row - 1, 0), index(Row - 1, ColCount() - 1), {Qt::DisplayRole, Qt::EditRole});
        ++Counts.Replaced;
    }
    const int First = RowCount();
    AppendRows(std::move(New));
    for (int Row = First; Row < RowCount(); ++Row)
        Search.Append(RowAt(Row).CellView(ProductColumn::Name), RowAt(Row).CellView(ProductColumn::OtherNames));
    MakeSearchWordsLater();
    Importing = false;
    if (Counts.Added > 0 || Counts.Replaced > 0) {
        IsChanged = true;
        LastImport = std::move(Before);
        // A replaced row is another product now: a change of nutrients made before cannot come back.
        Steps->clear();
    }
    return Counts;
}

void ProductTable::UndoImport()
{
    if (!LastImport)
        return;
    const std::shared_ptr<ImportStep> Step = std::exchange(LastImport, nullptr);
    Importing = true;
    Search.Clear();
    Search.Reserve(qsizetype(Step->Rows.size()));
    for (const TableRow &R : Step->Rows)
        Search.Append(R.CellView(ProductColumn::Name), R.CellView(ProductColumn::OtherNames));
    ReplaceRows(std::move(Step->Rows));
    Steps->clear();
    MakeSearchWordsLater();
    Importing = false;
    // The file may hold the imported products by now: it is written again.
    IsChanged = true;
}

} // namespace Fodrina
