// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Import products…": the table read from a spreadsheet's file, shown before anything is written.
// A grid previews the first rows as they will be read, with a drop-down above each column to
// correct what it holds; the figures are taken per 100 g or per serving; the lines that will be
// skipped are listed with their reasons, and a line counts what the import gives. Return imports,
// Escape cancels.

#include "document/product_import.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QStringListModel;
class QTableView;

namespace Fodrina {

struct LanguageTexts;

// The rows of the preview: row 0 stands under the columns' drop-downs, then one row per line of
// the file; a cell shows what the product takes from it, or the file's text where it takes
// nothing (in grey, as a whole row that will be skipped, whose reason is its tooltip).
class ProductImportPreview : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int Rows = 50; // lines of the file shown

    ProductImportPreview(const CsvTable &Table, const LanguageTexts &Texts, QObject *Parent = nullptr);
    void Show(const ImportColumns &Columns, const ImportedProducts &Read);

    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    QVariant data(const QModelIndex &Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;

private:
    QString ValueText(const Product &P, ImportField Field) const;

    const CsvTable &Table;
    const LanguageTexts &Texts;
    ImportColumns Columns;
    std::vector<std::optional<Product>> Products;      // per row shown: what it gives
    std::vector<std::optional<ProductSkipReason>> Why; // per row shown: why it is skipped
};

class ProductImportDialog : public QDialog
{
    Q_OBJECT

public:
    // Table: the file's rows (kept by the caller while the dialog lives); Texts those of Language.
    ProductImportDialog(QWidget *Parent, const CsvTable &Table, const QString &FileName, const LanguageTexts &Texts,
                        int Language);

    // The file as the dialog reads it now: the products of the preview made, the others counted.
    const ImportedProducts &Read() const { return Products; }
    // Every product of the file as the dialog reads it now.
    std::vector<Product> AllProducts() const;
    const ImportColumns &Columns() const { return Matched; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void ColumnChosen(int Column, int Index);
    void BasisChosen(int Index);
    // Reads the whole file again as the columns now say, and shows it.
    void ReadAgain();

    const CsvTable &Table;
    const LanguageTexts &Texts;
    int Language = 1;
    QStringList Header;
    ImportColumns Matched;
    ImportedProducts Products;
    ProductImportPreview *PreviewModel = nullptr;
    QTableView *Preview = nullptr;
    std::vector<QComboBox *> ColumnBoxes;
    QComboBox *BasisBox = nullptr;
    QStringListModel *SkippedModel = nullptr;
    QListView *SkippedList = nullptr;
    QLabel *Summary = nullptr;
    QPushButton *ImportButton = nullptr;
};

} // namespace Fodrina
