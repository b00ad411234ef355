// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the product table: the add-new-product panel, editing cells in place, deleting products.

#include "model/number_text.h"
#include "model/portions.h"
#include "ui/dialogs.h"
#include "ui/fodrina_form.h"
#include "ui/key_codes.h"

#include <QMouseEvent>
#include <algorithm>

namespace Fodrina {

void TFodrinaForm::MenuItemAddNewProductClick()
{
    AddNewProductPanel->show();
    AddNewProductPanel->raise();
    KeepAddNewProductPanelOnPage();
    AddNewProductGramsEdit->setText(QStringLiteral("100"));
    AddNewProductNameEdit->setFocus(Qt::OtherFocusReason);
}

void TFodrinaForm::CancelAddProductButtonClick()
{
    AddNewProductPanel->hide();
}

void TFodrinaForm::AddNewProductNameEditKeyDown(int &Key)
{
    if (Key == VK::Return) {
        AddNewProductkcalEdit->setText(QStringLiteral("0"));
        AddNewProductkcalEdit->setFocus(Qt::OtherFocusReason);
    } else if (!TypedKeyAllowed(AddNewProductNameEdit, Key)) {
        Key = 0;
    }
}

void TFodrinaForm::AddNewProductkcalEditKeyDown(int &Key)
{
    if (Key == VK::Return) {
        AddNewProductGramsEdit->setFocus(Qt::OtherFocusReason);
        Key = 0;
    } else if (!TypedKeyAllowed(AddNewProductkcalEdit, Key)) {
        Key = 0;
    }
}

void TFodrinaForm::AddNewProductGramsEditKeyDown(int &Key)
{
    if (Key == VK::Return) {
        AddNewProductButtonClick();
        Key = 0;
    } else if (!TypedKeyAllowed(AddNewProductGramsEdit, Key)) {
        Key = 0;
    }
}

// Whole grams of a nutrient: at most five digits; Return is not one and does nothing.
void TFodrinaForm::ProteinEditKeyDown(int &Key)
{
    if (!TypedKeyAllowed(ProteinEdit, Key))
        Key = 0;
}

void TFodrinaForm::FatEditKeyDown(int &Key)
{
    if (!TypedKeyAllowed(FatEdit, Key))
        Key = 0;
}

void TFodrinaForm::CarbohydrateEditKeyDown(int &Key)
{
    if (!TypedKeyAllowed(CarbohydrateEdit, Key))
        Key = 0;
}

void TFodrinaForm::AddNewProductButtonClick()
{
    const double Kcal = TextToFloat(AddNewProductkcalEdit->text(), 0);
    const double Grams = TextToFloat(AddNewProductGramsEdit->text(), 1);
    // The energy per 100 g cannot be worked out from no grams: keep the panel and its texts.
    if (!(Grams > 0)) {
        Dialogs::ShowMessage(this, MessageTexts().GramsMustBePositive);
        AddNewProductGramsEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<Measure> HouseholdMeasure = NewProductMeasure();
    if (!HouseholdMeasure)
        return;
    ProductStringGrid->DetachSelectCell();
    const int Row =
        CurrentTable().Add(AddNewProductNameEdit->text(), EnergyPer100gText(Kcal, Grams), ProteinEdit->text(),
                           FatEdit->text(), CarbohydrateEdit->text(), *HouseholdMeasure);
    ProductStringGrid->SetRow(Row);

    AddNewProductNameEdit->clear();
    AddNewProductkcalEdit->clear();
    MeasureNameEdit->clear();
    MeasureGramsEdit->clear();
    AddNewProductGramsEdit->setText(QStringLiteral("100"));
    AddNewProductPanel->hide();
    ProductStringGrid->AttachSelectCell();
}

void TFodrinaForm::AddNewProductPanelMouseMove(Qt::MouseButtons Buttons, int X, int Y)
{
    if (!(Buttons & Qt::LeftButton)) {
        AddNewProductPanelDragging_ = false;
        return;
    }
    if (!AddNewProductPanelDragging_) {
        AddNewProductPanelDragging_ = true;
        AddNewProductPanelDragX = X;
        AddNewProductPanelDragY = Y;
        return;
    }
    // The grabbed point stays under the pointer; the panel stays on its page so it cannot be lost.
    AddNewProductPanel->move(AddNewProductPanel->x() + X - AddNewProductPanelDragX,
                             AddNewProductPanel->y() + Y - AddNewProductPanelDragY);
    KeepAddNewProductPanelOnPage();
}

void TFodrinaForm::KeepAddNewProductPanelOnPage()
{
    const QSize Page = AddNewProductPanel->parentWidget()->size();
    if (Page.isEmpty())
        return; // the page is not laid out yet
    const int Left = std::clamp(AddNewProductPanel->x(), 0, std::max(0, Page.width() - AddNewProductPanel->width()));
    const int Top = std::clamp(AddNewProductPanel->y(), 0, std::max(0, Page.height() - AddNewProductPanel->height()));
    if (Left != AddNewProductPanel->x() || Top != AddNewProductPanel->y())
        AddNewProductPanel->move(Left, Top);
}

void TFodrinaForm::AddNewProductPanelMouse(QEvent *Event)
{
    const auto *Mouse = static_cast<QMouseEvent *>(Event);
    const QPoint At = Mouse->position().toPoint();
    AddNewProductPanelMouseMove(Mouse->buttons(), At.x(), At.y());
}

void TFodrinaForm::MenuItemEditProductClick()
{
    // An editor in a hidden column would take the keys unseen: edit the row's name instead.
    KeepProductCellInView();
    const int Col = ProductStringGrid->Col();
    if ((Col >= 0 && Col < ProductFieldCount) || Col == ProductColumn::Measure || Col == ProductColumn::OtherNames)
        ProductStringGrid->SetEditing(true);
}

void TFodrinaForm::KeepProductCellInView()
{
    const int Col = ProductStringGrid->Col();
    if (Col >= 0 && ProductStringGrid->ColWidths(Col) == 0)
        ProductStringGrid->SetCol(ProductColumn::Name);
}

void TFodrinaForm::ProductStringGridEditingDone()
{
    ProductStringGrid->SetEditing(false);
    CurrentTable().SetChanged();
}

void TFodrinaForm::MenuItemDeleteSelectedProductClick()
{
    const int Row = ProductStringGrid->Row();
    if (Row < 1) {
        Dialogs::ShowMessage(this, MessageTexts().SelectProductToDelete);
        return;
    }
    if (!Dialogs::Confirm(this, MessageTexts().DeleteQuestion + ProductStringGrid->Cells(ProductColumn::Name, Row) +
                                    QStringLiteral("\n?")))
        return;
    DeletedRowIndex_ = Row;
    CurrentTable().Delete(DeletedRowIndex_);
    ProductStringGrid->setFocus(Qt::OtherFocusReason);
}

} // namespace Fodrina
