// The meal list panel: portions, the meal list, its totals and its files.

#include "model/meal_totals.h"
#include "model/number_text.h"
#include "model/portions.h"
#include "storage/meal_list_file.h"
#include "storage/text_file.h"
#include "ui/dialogs.h"
#include "ui/fodrina_form.h"
#include "ui/key_codes.h"

#include <QFileInfo>

namespace Fodrina {

namespace {

const QColor CurrentRowYellow(255, 255, 0);

QColor ColourOf(StatusColour Colour)
{
    switch (Colour) {
    case StatusColour::Red: return QColor(255, 0, 0);
    case StatusColour::Yellow: return QColor(255, 255, 0);
    case StatusColour::Green: break;
    }
    return QColor(0, 128, 0);
}

} // namespace

const LanguageTexts &TFodrinaForm::MessageTexts() const
{
    return Texts() ? *Texts() : *TextsFor(English);
}

void TFodrinaForm::ProductKgEditKeyDown(int &Key)
{
    if (Key == VK::Return) {
        ProductGEdit->setText(QStringLiteral("0"));
        ProductGEdit->setFocus(Qt::OtherFocusReason);
    }
}

void TFodrinaForm::ProductGEditKeyDown(int &Key)
{
    if (Key == VK::Return)
        AddProductButtonClick();
    // At most five digits from the keyboard; Return itself never reaches the edit.
    if (!DigitKeyAllowed(Key, ProductGEdit->text(), 5))
        Key = 0;
}

void TFodrinaForm::QuantityEditKeyDown(int &Key)
{
    if (!DigitKeyAllowed(Key, QuantityEdit->text(), 5))
        Key = 0;
}

void TFodrinaForm::AddProductButtonClick()
{
    ProductKg = TextToInt(ProductKgEdit->text());
    ProductG = TextToInt(ProductGEdit->text());
    const int ProductRow = ProductStringGrid->Row();
    if (ProductRow < 1) {
        Dialogs::ShowMessage(this, MessageTexts().SelectProductToAdd);
        SearchEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (qint64(ProductKg) + ProductG <= 0) {
        Dialogs::ShowMessage(this, MessageTexts().WeightMustBePositive);
        ProductGEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString Energy = ProductStringGrid->Cells(1, ProductRow);
    const auto Portion = PortionOf(ProductKg, ProductG, TextToFloat(QuantityEdit->text(), 1), Energy,
                                   MessageTexts().PortionWords);
    if (!Portion) {
        Dialogs::ShowMessage(this, MessageTexts().PortionTooLarge);
        QuantityEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    ProductKg = Portion->Kg;
    ProductG = Portion->G;
    std::vector<TableRow> Row;
    Row.emplace_back(QStringList{ProductStringGrid->Cells(0, ProductRow), Portion->WeightText, Energy,
                                 Portion->GramsText, Portion->FinalKcalText},
                     MealColumnCount);
    SelectedProductstListStringGrid->AppendRows(std::move(Row));
    ShowMealTotals();

    ResetPortionEdits();
    SearchEdit->clear();
    SearchEdit->setFocus(Qt::OtherFocusReason);
}

void TFodrinaForm::DeleteProductButtonClick()
{
    const int Row = SelectedProductstListStringGrid->Row();
    if (Row < 1) {
        Dialogs::ShowMessage(this, MessageTexts().SelectProductToDelete);
        return;
    }
    SelectedProductstListStringGrid->DeleteRow(Row);
    ShowMealTotals();
    SelectedProductstListStringGrid->SetRow(-1);
    SearchEdit->clear();
    SearchEdit->setFocus(Qt::OtherFocusReason);
}

void TFodrinaForm::ClearButtonClick()
{
    SelectedProductstListStringGrid->SetRowCount(1);
    TotalCalories = 0;
    TotalCaloriesPercentLabel->setText(QStringLiteral("0 %"));
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    ResetPortionEdits();
    ProductKg = ProductG = 0;
    // The bar and the box follow the cleared total at once, as after deleting the last row.
    const MealTotals Empty = MealTotalsOf({}, CaloriesPerDayToMaintainYourWeight, MessageTexts().Forecast);
    TotalCaloriesColorBox->SetColors(ColourOf(Empty.Colour), ColourOf(Empty.Colour));
    TotalCaloriesProgressBar->setValue(Empty.ProgressPosition);
    if (const LanguageTexts *T = Texts())
        OutputText->setText(T->ClearedListPrompt);
    SelectedProductstListStringGrid->SetRow(-1);
    SearchEdit->clear();
    SearchEdit->setFocus(Qt::OtherFocusReason);
}

QColor TFodrinaForm::SelectedProductstListStringGridPrepareCanvas(int, int ARow) const
{
    return ARow != 0 && ARow == SelectedProductstListStringGrid->Row() ? CurrentRowYellow : QColor();
}

void TFodrinaForm::SelectedProductstListStringGridSelection(int, int)
{
    SelectedProductstListStringGrid->Repaint();
}

void TFodrinaForm::ShowMealTotals()
{
    QStringList FinalKcal;
    FinalKcal.reserve(SelectedProductstListStringGrid->RowCount() - 1);
    for (int Row = 1; Row < SelectedProductstListStringGrid->RowCount(); ++Row)
        FinalKcal.append(SelectedProductstListStringGrid->Cells(4, Row));
    const MealTotals Totals = MealTotalsOf(FinalKcal, CaloriesPerDayToMaintainYourWeight, MessageTexts().Forecast);
    TotalCalories = Totals.Total;
    TotalCaloriesEdit->setText(Totals.TotalText);
    TotalCaloriesColorBox->SetColors(ColourOf(Totals.Colour), ColourOf(Totals.Colour));
    TotalCaloriesPercentLabel->setText(Totals.PercentText);
    TotalCaloriesPercentLabel->adjustSize();
    TotalCaloriesProgressBar->setValue(Totals.ProgressPosition);
    if (Texts())
        OutputText->setText(Totals.OutputText);
}

void TFodrinaForm::MenuItemLoadSelectedProductsListClick()
{
    if (LoadSelectedProductsList())
        ShowMealTotals();
}

void TFodrinaForm::MenuItemSaveSelectedProductsListClick()
{
    SaveSelectedProductsList();
}

void TFodrinaForm::SaveSelectedProductsList()
{
    const QString Chosen =
        Dialogs::GetSaveFileName(this, MessageTexts().MealListFileFilter, QStringLiteral("*.ca"));
    if (Chosen.isEmpty())
        return;
    QStringList Lines;
    for (int Row = 1; Row < SelectedProductstListStringGrid->RowCount(); ++Row)
        Lines.append(SelectedProductstListStringGrid->Rows(Row).Line(MealColumnCount));
    try {
        WriteMealList(MealListFileName(Chosen), Lines);
    } catch (const FileError &Error) {
        ShowFileError(Error);
    }
}

bool TFodrinaForm::LoadSelectedProductsList()
{
    const QString Chosen =
        Dialogs::GetOpenFileName(this, MessageTexts().MealListFileFilter, QStringLiteral("*.ca"));
    if (Chosen.isEmpty())
        return true; // cancelled: the totals are still recomputed
    CurrentFileName = Chosen;
    if (!QFileInfo::exists(Chosen)) {
        Dialogs::ShowCenteredMessageDialog(QStringLiteral("Error: Unable to find file\n") + Chosen,
                                           QMessageBox::Information, QMessageBox::Ok, this);
        return true;
    }
    try {
        SelectedProductstListStringGrid->AppendRows(ReadMealList(Chosen, LegacyCodePageOf(Language)));
    } catch (const FileError &Error) {
        ShowFileError(Error);
        return false;
    }
    return true;
}

} // namespace Fodrina
