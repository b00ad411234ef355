// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One language's product table as a document: its rows (name, energy, protein, fat, carbohydrate and
// the computed per-day amount), their search forms, the file it came from, whether it changed since
// it was read or written, and the error of a read that failed. Knows no window.

#include "document/row_table.h"
#include "model/columns.h"
#include "model/day_sum.h"
#include "model/measures.h"
#include "model/portions.h"
#include "model/search_index.h"
#include "storage/text_file.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <array>
#include <chrono>
#include <memory>
#include <optional>

class QUndoStack;

namespace Fodrina {

// A product as a portion takes it: its name, its energy and nutrients per 100 g as written in the
// table, and its household measure (empty grams when it has none or none that can be used).
struct Product
{
    QString Name;
    QString Energy;
    std::array<QString, 3> Nutrients; // protein, fat, carbohydrate
    Measure HouseholdMeasure;
    NutrientValues More; // the other nutrients per 100 g, where known

    Product() = default;
    Product(QString NameText, QString EnergyText, std::array<QString, 3> Macros, Measure Household = {},
            NutrientValues Others = {})
        : Name(std::move(NameText)), Energy(std::move(EnergyText)), Nutrients(std::move(Macros)),
          HouseholdMeasure(std::move(Household)), More(std::move(Others))
    {
    }
};

// How a product's name compares with the table's: blanks around it and letter case aside.
QString ProductNameKey(QStringView Name);

// What an import does with a product whose name the table has already.
enum class ImportDuplicates { Skip, Replace, KeepBoth };
struct ImportCounts
{
    int Added = 0, Replaced = 0, Skipped = 0;
};

class ProductTable : public RowTable
{
    Q_OBJECT

public:
    explicit ProductTable(QObject *Parent = nullptr);

    // The file the table is read from and written to, and the collation it is sorted with.
    // Text that is not UTF-8 is read in CodePage, the one of the table's language.
    void SetFile(const QString &FileName, const QLocale &Locale, LegacyCodePage CodePage);
    const QString &FileName() const { return File; }

    // Reads the file, sorted; the rows it held before are dropped. False when there is no file name
    // or no file (the table is then empty). A file that exists but cannot be read leaves the table
    // empty, is remembered as ReadError() and throws FileError.
    bool Load();
    // Drops the rows (another language's table is shown now); the change flag stays.
    void Unload();
    // Writes the rows, sorted, when the table changed; clears the change flag once written. Throws
    // FileError; a table whose file could not be read is never written (it holds none of its products).
    void Save();
    bool Changed() const { return IsChanged; }
    void SetChanged() { IsChanged = true; }
    // Forgets the rows and their changes: they will not be written (the file could not be read).
    void DropChanges();
    const std::optional<FileError> &ReadError() const { return LastReadError; }
    // Whether the file on disk is no longer what this table read or wrote last (another program or
    // another window changed it).
    bool ChangedOnDisk() const { return FileChangedSince(File, Stamp); }

    // The per-day column for a daily target, for every row now and every row added or edited later.
    // Without words (no language) the column is left as it is.
    void ShowPerDay(double DailyTarget, const AmountWords *Words);
    // The "what fits today" column: what is left of the daily target once the shown day's list
    // (DayKcal) is eaten, in the per-day column's words; "—" where nothing is left.
    void ShowWhatFits(double DayKcal);

    // A new product as last row (the texts cleaned of ";" and line breaks); returns its row.
    // A measure is kept only when its grams are a number above 0.
    int Add(const QString &Name, const QString &Energy, const QString &Protein, const QString &Fat,
            const QString &Carbohydrate, const Measure &HouseholdMeasure = {}, const QString &OtherNames = {},
            const NutrientValues &More = {});
    void Delete(int Row);
    // The nutrients beyond the macros of a row (1..), as one step of History() that marks the table
    // changed; undo puts back what the row held. False (and no step) outside the table or when the
    // row holds these values already.
    bool ChangeNutrients(int Row, const NutrientValues &Values);
    // The steps that changed the rows' nutrients. It ends whenever rows are read, dropped or deleted:
    // a step names its row by number.
    QUndoStack &History() const { return *Steps; }

    // Protein, fat and carbohydrate per 100 g of the products of these names (the first product of
    // each name) and their other nutrients, in one pass over the table.
    QHash<QString, NutrientsPer100g> NutrientsOf(const QStringList &Names) const;
    // The same over the rows as they are now, for another thread: the look-up holds its own copy
    // of the rows (their texts are shared, not copied).
    NutrientLookup NutrientSnapshot() const;

    // The household measures of the products of these names (the first product of each name that
    // has a usable one), in one pass over the table.
    QHash<QString, Measure> MeasuresOf(const QStringList &Names) const;

    // Whether a product of this name (blanks around it and letter case aside) is in the table.
    bool HasProductNamed(const QString &Name) const;

    // The household measure of a row (1..) as portions use it; empty grams when it has none or
    // its fields are no usable measure (those stay as read and show with NotUnderstoodMark).
    Measure MeasureOf(int Row) const;
    // The product of a row (1..); none outside the table.
    std::optional<Product> ProductAt(int Row) const;
    // The tooltip of a Measure cell that is not understood, in the language shown.
    void SetNotUnderstoodTip(const QString &Tip);
    // The Measure column gives its editor the text without the mark, and its tooltip.
    QVariant data(const QModelIndex &Index, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;

    // The search forms of the names; entry 0 belongs to the title row.
    const QStringList &SearchList() const { return Search.Forms(); }
    // The quick search (the best match, see SearchIndex) and Find next / previous (every match in
    // table order) over the names and other names; remember the match position and the wrap count
    // of the last search.
    SearchResult Find(const QString &Text);
    SearchResult FindNext(const QString &Text, int CurrentRow);
    SearchResult FindPrevious(const QString &Text, int CurrentRow);
    qint32 SearchMatchPosition() const { return LastMatchPosition; }
    qint32 SearchWrapCount() const { return LastWrapCount; }

    // --- importing products ---
    // The keys (ProductNameKey) of the names the table holds.
    QSet<QString> NameKeys() const;
    // Products as last rows, in one step; a product whose name the table has takes the place of the
    // first product of that name (keeping its other names, and its measure when the product brings
    // none), is left out, or is added as well, as Duplicates says.
    ImportCounts Import(std::vector<Product> &&Products, ImportDuplicates Duplicates);
    // Whether the last import can be taken back: nothing changed the table's rows since.
    bool CanUndoImport() const { return LastImport != nullptr; }
    // The rows as they were before the last import.
    void UndoImport();

Q_SIGNALS:
    // The user's text for the Measure cell of Row did not read as a measure; the old one stays and
    // the edit is refused. Emitted inside the view's commit: connect it queued to show a message.
    void MeasureRejected(int Row, const QString &Text);

protected:
    bool SetCellByUser(int Col, int Row, const QString &Text) override;
    // The per-day amount of a row's energy and the measure's text, "1 large = 50 g".
    QString ComputedCell(int Col, const TableRow &Row) const override;

private:
    QString MeasureCellText(const TableRow &Row) const;
    static QString MeasureEditText(QStringView Shown);
    // The search takes the rows' words apart after the table is shown, a slice between events
    // (about 2 ms each), or at the first keystroke if that comes sooner.
    static constexpr int SearchWordsPerSlice = 1000;
    void MakeSearchWordsLater(std::chrono::milliseconds Delay = std::chrono::milliseconds(100));
    QString GramWord() const;
    SearchResult Remember(const SearchResult &Found);

    QString File;
    QLocale Locale;
    LegacyCodePage CodePage = LegacyCodePage::Windows1252;
    FileStamp Stamp; // of what was read or written last
    bool IsChanged = false;
    std::optional<FileError> LastReadError;
    SearchIndex Search;
    qint32 LastMatchPosition = 0; // of the last search
    qint32 LastWrapCount = 0;     // of the last Find next or Find previous
    bool SearchWordsPending = false;
    double Target = 0;
    std::optional<AmountWords> PerDayWords;
    mutable QHash<double, QString> PerDayAmounts; // per energy, for the target and words shown
    double DayKcal = 0;                           // the shown day's list, for the "what fits today" column
    mutable QHash<double, QString> FitsAmounts;   // per energy, for the target, the day and the words shown
    QString NotUnderstoodTip;
    QUndoStack *Steps = nullptr;
    struct ImportStep;
    std::shared_ptr<ImportStep> LastImport; // the rows before the last import, while they can come back
    bool Importing = false;                 // an import or its undo is changing the rows
};

} // namespace Fodrina
