// SPDX-License-Identifier: GPL-3.0-or-later
// The Product tables page: loading and writing the product table, the per-day column, the view,
// the grid's key filter and the quick search.

#include "ui/dialogs.h"
#include "ui/fodrina_form.h"
#include "ui/key_codes.h"
#include "ui/personal_data_page.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace Fodrina {

namespace {
const QColor CurrentRowYellow(255, 255, 0);
}

ProductTable &TFodrinaForm::CurrentTable()
{
    switch (Language_) {
    case English: return EnglishProductTable;
    case Russian: return RussianProductTable;
    case Lithuanian: return LithuanianProductTable;
    default: return NoTable;
    }
}

const ProductTable &TFodrinaForm::CurrentTable() const
{
    return const_cast<TFodrinaForm *>(this)->CurrentTable();
}

void TFodrinaForm::LoadProductTable()
{
    ProductTable &Table = CurrentTable();
    if (const LanguageTexts *T = Texts())
        CurrentProductText->setText(T->LoadingProductTable);
    // Paint the notice before a large table is read; the user's input waits until it is loaded.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The tables of the other languages give their rows back: only one is shown at a time. One whose
    // changes could not be written keeps them until they are.
    for (ProductTable *Other : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable})
        if (Other != &Table && !Other->Changed())
            Other->Unload();
    // Shown before it is read: the view takes a new document cheaply while it is empty, and the
    // load then resets it once.
    ProductStringGrid->SetTable(&Table);
    bool Found = true;
    ReportFileError([&] { Found = Table.Load(); });
    if (!Found) {
        PersonalData->ShowDebugText(QStringLiteral("Error: Unable to find product list file file\n") +
                                    Table.FileName());
    }
}

void TFodrinaForm::SaveProductTable()
{
    SaveChangedTables();
}

void TFodrinaForm::SaveChangedTables()
{
    for (ProductTable *Table : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable}) {
        if (!Table->Changed())
            continue;
        // Another program (or another window) changed the file since it was read: replace it only
        // when the user says so; otherwise the table stays unsaved, as after a failed write.
        if (!Table->ReadError() && Table->ChangedOnDisk() &&
            !Dialogs::Confirm(this, MessageTexts().ReplaceChangedFileQuestion.arg(Table->FileName())))
            throw FileError(FileError::Operation::Write, Table->FileName(),
                            QStringLiteral("Changed by another program; kept"), FileError::Problem::KeptChangedFile);
        Table->Save();
    }
}

void TFodrinaForm::ShowHowMuchPerDay()
{
    const LanguageTexts *T = Texts();
    CurrentTable().ShowPerDay(Person_.DailyTarget(), T ? &T->PerDayWords : nullptr);
}

void TFodrinaForm::SetProductGridColumnWidths(int FullDetails)
{
    if (FullDetails != 0 && FullDetails != 1)
        return;
    for (int Col = 0; Col < ProductColumnCount; ++Col) {
        switch (Col) {
        case ProductColumn::Name: ProductStringGrid->SetColWidths(Col, ProductNameListColumnWidth); break;
        case ProductColumn::PerDay: ProductStringGrid->SetColWidths(Col, 200); break;
        case ProductColumn::Measure: ProductStringGrid->SetColWidths(Col, FullDetails == 1 ? 160 : 0); break;
        case ProductColumn::OtherNames: ProductStringGrid->SetColWidths(Col, FullDetails == 1 ? 160 : 0); break;
        default: ProductStringGrid->SetColWidths(Col, FullDetails == 1 ? 100 : 0); break;
        }
    }
    KeepProductCellInView();
    ShowMealNutrients(FullDetails == 1);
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
    CurrentProductText->setText(ProductStringGrid->Cells(ProductColumn::Name, ARow));
    if (ProductStringGrid->Editing())
        ResetPortionEdits();
}

void TFodrinaForm::ProductStringGridKeyDown(int &Key)
{
    if (Key == VK::Return) {
        ProductStringGrid->SetEditing(false);
        return;
    }
    // While a cell is edited its text lives in the editor, which has the rule of its column; a key
    // on the grid itself opens the editor on the cell's text.
    if (auto *Editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        Editor && ProductStringGrid->isAncestorOf(Editor)) {
        if (!TypedKeyAllowed(Editor, Key))
            Key = 0;
        return;
    }
    const int Col = ProductStringGrid->Col();
    if (!KeyAllowed(Key, ProductStringGrid->Cells(Col, ProductStringGrid->Row()), ProductColumnTypingRule(Col)))
        Key = 0;
}

void TFodrinaForm::SearchEditChange()
{
    if (SearchEdit->text().isEmpty() || ProductStringGrid->Row() < 1)
        return;
    CurrentProductText->clear();
    ProductStringGrid->DetachSelectCell();
    const SearchResult Found = CurrentTable().Find(SearchEdit->text());
    if (Found.Row > 0)
        ProductStringGrid->SetRow(Found.Row);
}

void TFodrinaForm::SearchEditExit()
{
    ProductStringGrid->AttachSelectCell();
    if (ProductStringGrid->Row() >= 1)
        CurrentProductText->setText(ProductStringGrid->Cells(ProductColumn::Name, ProductStringGrid->Row()));
    ResetPortionEdits();
}

void TFodrinaForm::SearchEditKeyDown(int &Key)
{
    if (Key != VK::Return || ProductStringGrid->Row() < 1)
        return;
    ProductStringGrid->AttachSelectCell();
    CurrentProductText->setText(ProductStringGrid->Cells(ProductColumn::Name, ProductStringGrid->Row()));
    ResetPortionEdits();
    ProductGEdit->setFocus(Qt::OtherFocusReason);
    OfferMeasure(); // after leaving the search box, which resets the edits
}

void TFodrinaForm::FindNextButtonClick()
{
    FindAndChoose(&ProductTable::FindNext);
}

void TFodrinaForm::FindPreviousButtonClick()
{
    FindAndChoose(&ProductTable::FindPrevious);
}

// Find next and Find previous: scan from the current row, then name the current row (the found one
// or the old one) and get ready for the grams, whether or not anything matched.
void TFodrinaForm::FindAndChoose(SearchResult (ProductTable::*Finder)(const QString &, int))
{
    if (SearchEdit->text().isEmpty() || ProductStringGrid->Row() < 1)
        return;
    CurrentProductText->clear();
    ProductStringGrid->DetachSelectCell();
    const SearchResult Found = (CurrentTable().*Finder)(SearchEdit->text(), ProductStringGrid->Row());
    if (Found.Row > 0)
        ProductStringGrid->SetRow(Found.Row);
    ProductStringGrid->AttachSelectCell();
    CurrentProductText->setText(ProductStringGrid->Cells(ProductColumn::Name, ProductStringGrid->Row()));
    ResetPortionEdits();
    ProductGEdit->setFocus(Qt::OtherFocusReason);
    OfferMeasure();
}

} // namespace Fodrina
