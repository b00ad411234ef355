// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/product_import_dialog.h"

#include "i18n/texts.h"
#include "model/number_text.h"
#include "ui/dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

namespace Fodrina {

namespace {

// Lines listed as skipped: beyond them a count says how many more there are.
constexpr int SkippedLinesListed = 1000;

// Indexes the language's unit names by the unit's enum value.
QString UnitOf(const LanguageTexts &Texts, NutrientUnit Unit)
{
    return Texts.NutrientUnits[std::size_t(Unit)];
}

// The items of a column's drop-down, by ImportField.
QStringList FieldItems(const LanguageTexts &Texts)
{
    // The items run in ImportField order: the fixed fields first, then one "nutrient (unit)" per
    // nutrient. A box's index is cast straight to ImportField, and a field to the index, so the
    // orders must match.
    const ProductImportTexts &T = Texts.ProductImport;
    QStringList Items(T.Fields.begin(), T.Fields.end());
    for (int i = 0; i < NutrientCount; ++i)
        Items.append(T.NutrientField.arg(Texts.NutrientNames[std::size_t(i)], UnitOf(Texts, InfoOf(Nutrient(i)).Unit)));
    return Items;
}

} // namespace

// Row 0 is left empty for the column drop-downs. Rows 1 on show the first data lines of the file,
// at most Rows of them. A file of a header and 3 lines gets 3 rows when Rows is larger. The column
// count is the header's width and does not change.
ProductImportPreview::ProductImportPreview(const CsvTable &Table, const LanguageTexts &Texts, QObject *Parent)
    : QAbstractTableModel(Parent), Table(Table), Texts(Texts)
{
    // The shape stays: a reset would take the drop-downs standing in row 0 with it.
    const std::size_t Shown = std::min<std::size_t>(Rows, Table.Rows.empty() ? 0 : Table.Rows.size() - 1);
    Products.assign(Shown, std::nullopt);
    Why.assign(Shown, std::nullopt);
    Columns.Columns.resize(Table.Rows.empty() ? 0 : std::size_t(Table.Rows.front().size()));
}

// Replaces the shown products and skip reasons without changing the shape. A column set of another
// width is ignored. File line numbers map results to preview rows, since Lines[i + 1] is the line
// of data row i.
void ProductImportPreview::Show(const ImportColumns &NewColumns, const ImportedProducts &Read)
{
    if (NewColumns.Columns.size() != Columns.Columns.size())
        return;
    Columns = NewColumns;
    const std::size_t Shown = Products.size();
    std::fill(Products.begin(), Products.end(), std::nullopt);
    std::fill(Why.begin(), Why.end(), std::nullopt);
    // The products and the skipped lines come in the file's order: the first rows are at their front.
    QHash<int, std::size_t> RowOfLine;
    for (std::size_t i = 0; i < Shown; ++i)
        RowOfLine.insert(Table.Lines[i + 1], i);
    // Results come in file order, so only the first Shown of them can belong to preview rows; the
    // rest are not looked up.
    for (std::size_t i = 0; i < Read.Products.size() && i < Shown; ++i)
        if (const auto It = RowOfLine.constFind(Read.Lines[i]); It != RowOfLine.constEnd())
            Products[*It] = Read.Products[i];
    for (std::size_t i = 0; i < Read.Skipped.size() && i < Shown; ++i)
        if (const auto It = RowOfLine.constFind(Read.Skipped[i].Line); It != RowOfLine.constEnd())
            Why[*It] = Read.Skipped[i].Reason;
    if (Shown > 0 && !Columns.Columns.empty()) {
        // dataChanged and headerDataChanged refresh rows 1 to Shown without a model reset, which
        // would drop the index widgets in row 0.
        Q_EMIT dataChanged(index(1, 0), index(int(Shown), int(Columns.Columns.size()) - 1));
        Q_EMIT headerDataChanged(Qt::Vertical, 1, int(Shown));
    }
}

int ProductImportPreview::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : 1 + int(Products.size());
}

int ProductImportPreview::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : int(Columns.Columns.size());
}

// Formats a read value the way the product holds it. Kcal and kilojoule columns both show the
// product's energy with the kcal unit.
QString ProductImportPreview::ValueText(const Product &P, ImportField Field) const
{
    const auto WithUnit = [](const QString &Value, const QString &Unit) {
        return Value.isEmpty() ? QString() : Value + u' ' + Unit;
    };
    const QString Gram = UnitOf(Texts, NutrientUnit::Gram);
    switch (Field) {
    case ImportField::Name: return P.Name;
    case ImportField::ServingSize:
        return P.HouseholdMeasure.Grams.isEmpty() ? QString()
                                                  : MeasureText(P.HouseholdMeasure, QStringLiteral(" ") + Gram);
    case ImportField::Kcal:
    case ImportField::Kilojoules: return WithUnit(P.Energy, Texts.ProductImport.KcalUnit);
    case ImportField::Protein: return WithUnit(P.Nutrients[0], Gram);
    case ImportField::Fat: return WithUnit(P.Nutrients[1], Gram);
    case ImportField::Carbohydrate: return WithUnit(P.Nutrients[2], Gram);
    case ImportField::Salt:
        // Kept as sodium: the salt it stands for.
        if (const std::optional<double> Sodium = P.More.Value(Nutrient::Sodium))
            return WithUnit(FloatToText(RoundedAmount(*Sodium / 400)), Gram);
        return {};
    default: break;
    }
    // Fields outside the switch are extra nutrients, shown with their own unit when the product
    // has an amount.
    if (const std::optional<Nutrient> Which = NutrientOfField(Field))
        if (const std::optional<double> Amount = P.More.Value(*Which))
            return WithUnit(FloatToText(*Amount), UnitOf(Texts, InfoOf(*Which).Unit));
    return {};
}

QVariant ProductImportPreview::data(const QModelIndex &Index, int Role) const
{
    // Row 0 is covered by the drop-downs and has no data.
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid) || Index.row() == 0)
        return {};
    const std::size_t Row = std::size_t(Index.row() - 1);
    const ImportField Field = Columns.Columns[std::size_t(Index.column())].Field;
    // A cell counts as taken when its line became a product and its column is mapped. Only taken
    // cells show the value as read; others show the raw text, greyed.
    const bool Taken = Products[Row] && Field != ImportField::None;
    switch (Role) {
    case Qt::DisplayRole: {
        if (Taken)
            return ValueText(*Products[Row], Field);
        const QString Cell = Table.Rows[Row + 1].value(Index.column());
        // Raw text over 200 characters is cut to 200 and ends with an ellipsis.
        return Cell.size() > 200 ? Cell.first(200) + QChar(0x2026) : Cell;
    }
    case Qt::ForegroundRole: return Taken ? QVariant() : QVariant(QPalette().brush(QPalette::Disabled, QPalette::Text));
    case Qt::ToolTipRole:
        if (Why[Row])
            return Texts.ProductImport.SkippedLine.arg(Table.Lines[Row + 1])
                .arg(Texts.ProductImport.SkipReasons[std::size_t(*Why[Row])]);
        return {};
    default: return {};
    }
}

// Column headers are the file's header cells. Row headers are file line numbers, with section 0
// blank beside the drop-downs.
QVariant ProductImportPreview::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Role != Qt::DisplayRole)
        return {};
    if (Orientation == Qt::Horizontal)
        return Table.Rows.empty() ? QVariant() : QVariant(Table.Rows.front().value(Section));
    if (Section <= 0 || Section > int(Why.size()))
        return {};
    // The line of the file; a line that will be skipped is marked, its reason listed below.
    const QString Line = QString::number(Table.Lines[std::size_t(Section)]);
    return Why[std::size_t(Section - 1)] ? Line + QStringLiteral(u" \u26A0") : Line;
}

// Starts from the columns MatchImportColumns recognises in the header. Each column can then be
// reassigned, and the per-100 g or per-serving basis changed. Every change rereads the file.
ProductImportDialog::ProductImportDialog(QWidget *Parent, const CsvTable &Table, const QString &FileName,
                                         const LanguageTexts &Texts, int Language)
    : QDialog(Parent), Table(Table), Texts(Texts), Language(Language)
{
    const ProductImportTexts &T = Texts.ProductImport;
    setObjectName(QStringLiteral("ProductImportDialog"));
    setWindowTitle(T.DialogTitle.arg(FileName));
    if (!Table.Rows.empty())
        Header = Table.Rows.front();
    Matched = MatchImportColumns(Header);

    auto *BasisLabel = new QLabel(T.BasisLabel, this);
    BasisBox = new QComboBox(this);
    BasisBox->setObjectName(QStringLiteral("ImportBasisBox"));
    BasisBox->addItems({T.Bases[0], T.Bases[1]});
    // Basis box index 1 is per serving and 0 per 100 g, the same mapping BasisChosen uses.
    BasisBox->setCurrentIndex(Matched.Basis == ImportBasis::PerServing ? 1 : 0);
    BasisLabel->setBuddy(BasisBox);
    auto *BasisRow = new QHBoxLayout;
    BasisRow->addWidget(BasisLabel);
    BasisRow->addWidget(BasisBox);
    BasisRow->addStretch();

    auto *PreviewLabel = new QLabel(T.PreviewLabel, this);
    PreviewLabel->setWordWrap(true);
    PreviewModel = new ProductImportPreview(Table, Texts, this);
    Preview = new QTableView(this);
    Preview->setObjectName(QStringLiteral("ImportPreviewGrid"));
    Preview->setAccessibleName(T.PreviewName);
    Preview->setModel(PreviewModel);
    Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Preview->setTabKeyNavigation(false); // Tab goes on to the next control, as in the rest of the dialog
    // Fixed row heights leave room for the drop-downs in row 0.
    Preview->verticalHeader()->setDefaultSectionSize(Preview->fontMetrics().height() + 12);
    Preview->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Preview->horizontalHeader()->setDefaultSectionSize(150);

    // One drop-down a column, standing in the preview's first row.
    const QStringList Items = FieldItems(Texts);
    for (int Column = 0; Column < int(Header.size()); ++Column) {
        auto *Box = new QComboBox;
        Box->setObjectName(QStringLiteral("ImportColumnBox%1").arg(Column));
        Box->setAccessibleName(T.ColumnName.arg(Header[Column]));
        Box->addItems(Items);
        Box->setCurrentIndex(int(Matched.Columns[std::size_t(Column)].Field));
        Preview->setIndexWidget(PreviewModel->index(0, Column), Box);
        // activated fires only on a user's choice, so the setCurrentIndex calls in ColumnChosen do
        // not reenter it.
        connect(Box, &QComboBox::activated, this, [this, Column](int Index) { ColumnChosen(Column, Index); });
        // A box reached by Tab comes into view.
        Box->installEventFilter(this);
        ColumnBoxes.push_back(Box);
    }

    auto *SkippedLabel = new QLabel(T.SkippedLabel, this);
    SkippedModel = new QStringListModel(this);
    SkippedList = new QListView(this);
    SkippedList->setObjectName(QStringLiteral("ImportSkippedList"));
    SkippedList->setAccessibleName(T.SkippedLabel);
    SkippedList->setModel(SkippedModel);
    SkippedList->setUniformItemSizes(true);
    SkippedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SkippedList->setMaximumHeight(SkippedList->fontMetrics().height() * 6);
    SkippedLabel->setBuddy(SkippedList);

    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("ImportSummaryText"));
    Summary->setWordWrap(true);

    auto *Buttons = new QDialogButtonBox(this);
    ImportButton = Buttons->addButton(T.ImportButtonText, QDialogButtonBox::AcceptRole);
    ImportButton->setObjectName(QStringLiteral("ImportProductsOkButton"));
    ImportButton->setDefault(true);
    QPushButton *Cancel = Buttons->addButton(QDialogButtonBox::Cancel);
    Cancel->setObjectName(QStringLiteral("ImportProductsCancelButton"));
    Cancel->setText(Texts.Everyday.Cancel);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BasisBox, &QComboBox::activated, this, &ProductImportDialog::BasisChosen);

    auto *Layout = new QVBoxLayout(this);
    Layout->addLayout(BasisRow);
    Layout->addWidget(PreviewLabel);
    Layout->addWidget(Preview, 1);
    Layout->addWidget(SkippedLabel);
    Layout->addWidget(SkippedList);
    Layout->addWidget(Summary);
    Layout->addWidget(Buttons);

    // Tab goes from the basis through the columns' drop-downs to the preview, the skipped lines and
    // the buttons.
    QWidget *Previous = BasisBox;
    for (QComboBox *Box : ColumnBoxes) {
        setTabOrder(Previous, Box);
        Previous = Box;
    }
    for (QWidget *Next : std::initializer_list<QWidget *>{Preview, SkippedList, ImportButton, Cancel}) {
        setTabOrder(Previous, Next);
        Previous = Next;
    }
    resize(760, 520);
    // The first read fills the preview, the skipped list and the summary, and sets the Import
    // button's state.
    ReadAgain();
    (ColumnBoxes.empty() ? static_cast<QWidget *>(BasisBox) : ColumnBoxes.front())->setFocus(Qt::OtherFocusReason);
}

// Scrolls the preview to the column whose drop-down gains focus, then passes the event on
// unchanged.
bool ProductImportDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::FocusIn)
        for (std::size_t Column = 0; Column < ColumnBoxes.size(); ++Column)
            if (ColumnBoxes[Column] == Watched)
                Preview->scrollTo(PreviewModel->index(0, int(Column)));
    return QDialog::eventFilter(Watched, Event);
}

void ProductImportDialog::ColumnChosen(int Column, int Index)
{
    // A field held by another column is taken from it, so every box is set again from the matched
    // columns, not only this one.
    SetImportField(Matched, Header, Column, ImportField(Index));
    // A field stands in one column: the box that held it shows "not imported" now.
    for (std::size_t i = 0; i < ColumnBoxes.size(); ++i)
        ColumnBoxes[i]->setCurrentIndex(int(Matched.Columns[i].Field));
    ReadAgain();
}

void ProductImportDialog::BasisChosen(int Index)
{
    Matched.Basis = Index == 1 ? ImportBasis::PerServing : ImportBasis::Per100g;
    ReadAgain();
}

// Reads every product of the file without the two limiting arguments ReadAgain passes.
std::vector<Product> ProductImportDialog::AllProducts() const
{
    return ReadImportedProducts(Table, Matched, Texts.Measures.OneServing).Products;
}

// Rereads with the current choices, then refreshes the preview, skip list, summary and Import
// button. Up to 1000 skipped lines are listed: with 1500 skipped, 1000 lines and an ellipsis show.
// Import stays disabled while no product would be imported.
void ProductImportDialog::ReadAgain()
{
    const ProductImportTexts &T = Texts.ProductImport;
    // Every row checked, the products of the preview made.
    Products = ReadImportedProducts(Table, Matched, Texts.Measures.OneServing, -1, ProductImportPreview::Rows);
    PreviewModel->Show(Matched, Products);
    QStringList Lines;
    const std::size_t Listed = std::min<std::size_t>(Products.Skipped.size(), SkippedLinesListed);
    Lines.reserve(qsizetype(Listed) + 1);
    for (std::size_t i = 0; i < Listed; ++i)
        Lines.append(
            T.SkippedLine.arg(Products.Skipped[i].Line).arg(T.SkipReasons[std::size_t(Products.Skipped[i].Reason)]));
    if (Products.Skipped.size() > Listed)
        Lines.append(QStringLiteral(u"\u2026"));
    SkippedModel->setStringList(Lines);
    const qint64 Count = Products.Accepted, Skipped = qint64(Products.Skipped.size());
    QString Text = T.WillImport(Count);
    if (Skipped > 0)
        Text += u' ' + T.WillSkip(Skipped);
    Summary->setText(Text);
    ImportButton->setEnabled(Count > 0);
}

} // namespace Fodrina
