// The Product tables page: loading and writing the product table, the per-day column, the view,
// the grid's key filter and the quick search.

#include "model/number_text.h"
#include "model/portions.h"
#include "model/search.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"
#include "ui/dialogs.h"
#include "ui/fodrina_form.h"
#include "ui/key_codes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>

namespace Fodrina {

namespace {
const QColor CurrentRowYellow(255, 255, 0);
}

void TFodrinaForm::LoadProductTable()
{
    switch (Language) {
    case English:
        CurrentFileName = Storage.EnglishProductTableFileName;
        break;
    case Russian:
        CurrentFileName = Storage.RussianProductTableFileName;
        break;
    case Lithuanian:
        CurrentFileName = Storage.LithuanianProductTableFileName;
        break;
    default:
        break;
    }
    if (const LanguageTexts *T = Texts())
        CurrentProductText->setText(T->LoadingProductTable);
    // Paint the notice before a large table is read; the user's input waits until it is loaded.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    std::vector<TableRow> Rows;
    ProductTableReadError.reset();
    if (!CurrentFileName.isEmpty() && QFileInfo::exists(CurrentFileName)) {
        try {
            Rows = ReadProductTable(CurrentFileName, TableLocale(), LegacyCodePageOf(Language));
        } catch (const FileError &Error) {
            // Never keep the previous language's products under the new language: the grid is
            // emptied and the error named. The file is not written over later either.
            ProductTableReadError = Error;
            ShowFileError(Error);
        }
    } else {
        DebugText->setVisible(true);
        DebugText->setText(QStringLiteral("Error: Unable to find product list file file\n") + CurrentFileName);
    }

    ProductSearchList.clear();
    ProductStringGrid->SetRows(std::move(Rows));
    ProductSearchList.reserve(ProductStringGrid->RowCount());
    ProductSearchList.append(QString());
    for (int Row = 1; Row < ProductStringGrid->RowCount(); ++Row)
        ProductSearchList.append(SearchFormOf(ProductStringGrid->Rows(Row).CellView(0)));
}

void TFodrinaForm::SaveProductTable()
{
    if (!EnglishProductTableChanged && !RussianProductTableChanged && !LithuanianProductTableChanged)
        return;
    // The grid holds none of the products of a table that could not be read (it may still be
    // writable): replacing it would lose them all.
    if (ProductTableReadError)
        throw *ProductTableReadError;
    QStringList Lines;
    Lines.reserve(ProductStringGrid->RowCount() - 1);
    for (int Row = 1; Row < ProductStringGrid->RowCount(); ++Row)
        Lines.append(ProductStringGrid->Rows(Row).Line(ProductFieldCount));
    // A failed write throws before its flag is cleared, so the table stays marked as changed.
    if (EnglishProductTableChanged) {
        WriteProductTable(Storage.EnglishProductTableFileName, Lines, TableLocale());
        EnglishProductTableChanged = false;
    }
    if (RussianProductTableChanged) {
        WriteProductTable(Storage.RussianProductTableFileName, Lines, TableLocale());
        RussianProductTableChanged = false;
    }
    if (LithuanianProductTableChanged) {
        WriteProductTable(Storage.LithuanianProductTableFileName, Lines, TableLocale());
        LithuanianProductTableChanged = false;
    }
}

void TFodrinaForm::ShowHowMuchPerDay()
{
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    const double Target = CaloriesPerDayToMaintainYourWeight;
    // A table holds far fewer distinct energies than products: work each amount out once.
    QHash<double, QString> Amounts;
    ProductStringGrid->UpdateColumn(5, [&](const TableRow &Row) {
        const double Energy = TextToFloat(Row.CellView(1), 0);
        auto Amount = Amounts.constFind(Energy);
        if (Amount == Amounts.constEnd())
            Amount = Amounts.insert(Energy, PerDayAmountText(Target, Energy, T->PerDayWords));
        return *Amount;
    });
}

void TFodrinaForm::SetProductGridColumnWidths(int FullDetails)
{
    if (FullDetails != 0 && FullDetails != 1)
        return;
    ProductStringGrid->SetColWidths(0, ProductNameListColumnWidth);
    for (int Col = 1; Col <= 4; ++Col)
        ProductStringGrid->SetColWidths(Col, FullDetails == 1 ? 100 : 0);
    ProductStringGrid->SetColWidths(5, 200);
}

void TFodrinaForm::KgKcalSwitchChange()
{
    SetProductGridColumnWidths(KgKcalSwitch->isChecked() ? 1 : 0);
}

QColor TFodrinaForm::ProductStringGridPrepareCanvas(int, int ARow) const
{
    return ARow != 0 && ARow == ProductStringGrid->Row() ? CurrentRowYellow : QColor();
}

void TFodrinaForm::ProductStringGridSelection(int, int)
{
    ProductStringGrid->Repaint();
}

void TFodrinaForm::ProductStringGridSelectCell(int, int ARow)
{
    CurrentProductText->setText(ProductStringGrid->Cells(0, ARow));
    if (ProductStringGrid->Editing())
        ResetPortionEdits();
}

void TFodrinaForm::ProductStringGridKeyDown(int &Key)
{
    if (Key == VK::Return) {
        ProductStringGrid->SetEditing(false);
        return;
    }
    if (ProductStringGrid->Col() == 0) {
        if (Key == VK::Semicolon)
            Key = 0; // it would split the product in the table file
        return;
    }
    // While a cell is edited its text lives in the editor.
    QString Text = ProductStringGrid->Cells(ProductStringGrid->Col(), ProductStringGrid->Row());
    if (auto *Editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        Editor && ProductStringGrid->isAncestorOf(Editor))
        Text = Editor->text();
    if (!DecimalKeyAllowed(Key, Text, 65))
        Key = 0;
}

void TFodrinaForm::SearchEditChange()
{
    if (SearchEdit->text().isEmpty() || ProductStringGrid->Row() < 1)
        return;
    CurrentProductText->clear();
    ProductStringGrid->DetachSelectCell();
    const SearchResult Found = FindFirst(ProductSearchList, SearchFormOf(SearchEdit->text()));
    SearchMatchPosition = Found.MatchPosition;
    if (Found.Row > 0)
        ProductStringGrid->SetRow(Found.Row);
}

void TFodrinaForm::SearchEditExit()
{
    ProductStringGrid->AttachSelectCell();
    if (ProductStringGrid->Row() >= 1)
        CurrentProductText->setText(ProductStringGrid->Cells(0, ProductStringGrid->Row()));
    ResetPortionEdits();
}

void TFodrinaForm::SearchEditKeyDown(int &Key)
{
    if (Key != VK::Return || ProductStringGrid->Row() < 1)
        return;
    ProductStringGrid->AttachSelectCell();
    CurrentProductText->setText(ProductStringGrid->Cells(0, ProductStringGrid->Row()));
    ResetPortionEdits();
    ProductGEdit->setFocus(Qt::OtherFocusReason);
}

void TFodrinaForm::FindNextButtonClick()
{
    FindAndChoose(FindNext);
}

void TFodrinaForm::FindPreviousButtonClick()
{
    FindAndChoose(FindPrevious);
}

// Find next and Find previous: scan from the current row, then name the current row (the found one
// or the old one) and get ready for the grams, whether or not anything matched.
void TFodrinaForm::FindAndChoose(SearchResult (*Finder)(const QStringList &, const QString &, int))
{
    if (SearchEdit->text().isEmpty() || ProductStringGrid->Row() < 1)
        return;
    CurrentProductText->clear();
    ProductStringGrid->DetachSelectCell();
    SearchWrapCount = 0;
    const SearchResult Found = Finder(ProductSearchList, SearchFormOf(SearchEdit->text()), ProductStringGrid->Row());
    SearchMatchPosition = Found.MatchPosition;
    SearchWrapCount = Found.WrapCount;
    if (Found.Row > 0)
        ProductStringGrid->SetRow(Found.Row);
    ProductStringGrid->AttachSelectCell();
    CurrentProductText->setText(ProductStringGrid->Cells(0, ProductStringGrid->Row()));
    ResetPortionEdits();
    ProductGEdit->setFocus(Qt::OtherFocusReason);
}

} // namespace Fodrina
