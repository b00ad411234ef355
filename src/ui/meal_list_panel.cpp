// SPDX-License-Identifier: GPL-3.0-or-later
// The meal list panel: portions, the meal list, its totals and its files.

#include "model/meal_totals.h"
#include "model/number_text.h"
#include "storage/meal_list_file.h"
#include "ui/dialogs.h"
#include "ui/energy_split_bar.h"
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
        // An offered measure stays, selected, and adds to the kilograms; else the grams start at 0.
        if (HoldsOffer())
            ProductGEdit->selectAll();
        else
            ProductGEdit->setText(QStringLiteral("0"));
        ProductGEdit->setFocus(Qt::OtherFocusReason);
    }
    // Whole kilograms, at most five digits, as the grams.
    if (!TypedKeyAllowed(ProductKgEdit, Key))
        Key = 0;
}

void TFodrinaForm::ProductGEditKeyDown(int &Key)
{
    if (Key == VK::Return)
        AddProductButtonClick();
    // At most five digits from the keyboard; Return itself never reaches the edit. A typed digit
    // replaces the selection (an offered measure), so only the rest counts.
    if (!TypedKeyAllowed(ProductGEdit, Key))
        Key = 0;
}

void TFodrinaForm::QuantityEditKeyDown(int &Key)
{
    if (!TypedKeyAllowed(QuantityEdit, Key))
        Key = 0;
}

void TFodrinaForm::AddProductButtonClick()
{
    ProductKg_ = TextToInt(ProductKgEdit->text());
    ProductG_ = TextToInt(ProductGEdit->text());
    const std::optional<Product> Chosen = CurrentTable().ProductAt(ProductStringGrid->Row());
    if (!Chosen) {
        Dialogs::ShowMessage(this, MessageTexts().SelectProductToAdd);
        SearchEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A negative part would take grams or energy away from the day: no such portion. A measure
    // counted by Quantity: one gram times the kilograms and the measure's grams keeps a measure such
    // as 14.2 g whole, which the grams edit could not hold.
    const double Quantity = TextToFloat(QuantityEdit->text(), 1);
    const std::optional<double> MeasureGrams = MeasuresInPortionEdits();
    const bool WeightRefused =
        MeasureGrams ? ProductKg_ < 0 : (qint64(ProductKg_) + ProductG_ <= 0 || ProductKg_ < 0 || ProductG_ < 0);
    if (WeightRefused || Quantity < 0) {
        Dialogs::ShowMessage(this, MessageTexts().WeightMustBePositive);
        (WeightRefused ? ProductGEdit : QuantityEdit)->setFocus(Qt::OtherFocusReason);
        return;
    }
    std::vector<TableRow> Before = Meals_.AllRows();
    const auto Portion = Meals_.AddPortion(Chosen->Name, MeasureGrams ? 0 : ProductKg_, MeasureGrams ? 1 : ProductG_,
                                           Quantity * (MeasureGrams ? 1000.0 * ProductKg_ + *MeasureGrams : 1),
                                           Chosen->Energy, Chosen->Nutrients, MessageTexts().PortionWords);
    if (!Portion) {
        Dialogs::ShowMessage(this, MessageTexts().PortionTooLarge);
        QuantityEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    MealListChanged(std::move(Before));
    ProductKg_ = Portion->Kg;
    ProductG_ = Portion->G;
    ShowMealTotals();

    ResetPortionEdits();
    SearchEdit->setText(QString()); // no typing left in it to undo: Ctrl+Z undoes the list's change
    SearchEdit->setFocus(Qt::OtherFocusReason);
}

void TFodrinaForm::DeleteProductButtonClick()
{
    const int Row = SelectedProductstListStringGrid->Row();
    if (Row < 1) {
        Dialogs::ShowMessage(this, MessageTexts().SelectProductToDelete);
        return;
    }
    std::vector<TableRow> Before = Meals_.AllRows();
    Meals_.Delete(Row);
    ShowMealTotals();
    MealListChanged(std::move(Before));
    SelectedProductstListStringGrid->SetRow(-1);
    SearchEdit->setText(QString()); // no typing left in it to undo: Ctrl+Z undoes the list's change
    SearchEdit->setFocus(Qt::OtherFocusReason);
}

void TFodrinaForm::ClearButtonClick()
{
    std::vector<TableRow> Before = Meals_.AllRows();
    Meals_.Clear();
    TotalCalories_ = 0;
    TotalCaloriesPercentLabel->setText(QStringLiteral("0 %"));
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    ResetPortionEdits();
    ProductKg_ = ProductG_ = 0;
    // The bar and the box follow the cleared total at once, as after deleting the last row.
    const MealTotals Empty = Meals_.Totals(Person_.DailyTarget(), MessageTexts().Forecast);
    TotalCaloriesColorBox->SetColors(ColourOf(Empty.Colour), ColourOf(Empty.Colour));
    ShowStatusCue(StatusCueOf(Empty.Colour, Empty.Percent));
    TotalCaloriesProgressBar->setValue(Empty.ProgressPosition);
    if (const LanguageTexts *T = Texts())
        OutputText->setText(T->ClearedListPrompt);
    ShowNutrientTotals();
    SelectedProductstListStringGrid->SetRow(-1);
    SearchEdit->setText(QString()); // no typing left in it to undo: Ctrl+Z undoes the list's change
    SearchEdit->setFocus(Qt::OtherFocusReason);
    MealListChanged(std::move(Before));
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
    const MealTotals Totals = Meals_.Totals(Person_.DailyTarget(), MessageTexts().Forecast);
    TotalCalories_ = Totals.Total;
    TotalCaloriesEdit->setText(Totals.TotalText);
    TotalCaloriesColorBox->SetColors(ColourOf(Totals.Colour), ColourOf(Totals.Colour));
    ShowStatusCue(StatusCueOf(Totals.Colour, Totals.Percent));
    TotalCaloriesPercentLabel->setText(Totals.PercentText);
    TotalCaloriesPercentLabel->adjustSize();
    TotalCaloriesProgressBar->setValue(Totals.ProgressPosition);
    if (Texts())
        OutputText->setText(Totals.OutputText);
    ShowNutrientTotals();
}

void TFodrinaForm::ShowNutrientTotals()
{
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    QString Line;
    const NutrientTotals Totals = Meals_.Nutrition();
    if (Meals_.RowCount() > 1) {
        auto Whole = [](double Value) { return FloatToText(RoundHalfEven(Value)); };
        // Each nutrient against its target: "Protein 48 of 70 g (14 %)".
        const auto Targets = MacroTargetGrams(Macros_, Person_.DailyTarget());
        Line = T->Progress.NutrientTargetsLine
                   .arg(Whole(Totals.Grams[0]), Whole(Targets[0]), Whole(Totals.Shares[0]), Whole(Totals.Grams[1]),
                        Whole(Targets[1]), Whole(Totals.Shares[1]), Whole(Totals.Grams[2]), Whole(Targets[2]))
                   .arg(Whole(Totals.Shares[2]));
        if (Totals.Unknown > 0)
            Line += QStringLiteral(" · ") +
                    T->UnknownNutrientRows[size_t(PluralForm(Language_, Totals.Unknown))].arg(Totals.Unknown);
    }
    NutrientTotalsText->setText(Line);
    EnergySplit->SetShares(Totals.Shares);
    EnergySplit->setAccessibleName(T->NutrientSplitName + Line);
    EnergySplit->setToolTip(Line);
}

// The nutrient columns of the meal list and the line under it belong to the full view; the list
// gives the line its room so that nothing designed is covered.
void TFodrinaForm::ShowMealNutrients(bool Shown)
{
    for (int Col : {MealColumn::Protein, MealColumn::Fat, MealColumn::Carbohydrate})
        SelectedProductstListStringGrid->SetColWidths(Col, Shown ? 90 : 0);
    SelectedProductstListStringGrid->resize(SelectedProductstListStringGrid->width(),
                                            Shown ? MealGridDesignedHeight - 24 : MealGridDesignedHeight);
    NutrientTotalsText->setVisible(Shown);
    EnergySplit->setVisible(Shown);
}

void TFodrinaForm::MenuItemLoadSelectedProductsListClick()
{
    std::vector<TableRow> Before = Meals_.AllRows();
    if (LoadSelectedProductsList())
        ShowMealTotals();
    MealListChanged(std::move(Before));
}

void TFodrinaForm::MenuItemSaveSelectedProductsListClick()
{
    SaveSelectedProductsList();
}

void TFodrinaForm::SaveSelectedProductsList()
{
    const QString FileName = ChooseFileToWrite(MessageTexts().MealListFileFilter, QStringLiteral("*.ca"),
                                               QStringLiteral("ca"), MealListFileName);
    if (FileName.isEmpty())
        return;
    ReportFileError([&] { Meals_.Save(FileName); });
}

bool TFodrinaForm::LoadSelectedProductsList()
{
    const QString Chosen = Dialogs::GetOpenFileName(this, MessageTexts().MealListFileFilter, QStringLiteral("*.ca"));
    if (Chosen.isEmpty())
        return true; // cancelled: the totals are still recomputed
    if (!QFileInfo::exists(Chosen)) {
        Dialogs::ShowCenteredMessageDialog(QStringLiteral("Error: Unable to find file\n") + Chosen,
                                           QMessageBox::Information, QMessageBox::Ok, this);
        return true;
    }
    const ProductTable &Table = CurrentTable();
    return ReportFileError([&] {
        Meals_.AppendFile(Chosen, LegacyCodePageOf(Language_),
                          [&Table](const QStringList &Names) { return Table.NutrientsOf(Names); });
    });
}

} // namespace Fodrina
