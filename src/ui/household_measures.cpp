// SPDX-License-Identifier: GPL-3.0-or-later
// Household measures in the meal list panel: the measure of the chosen product offered in the grams
// edit and a portion counted in measures, and the meal list saved as a product.

#include "document/meal_list.h"
#include "document/product_table.h"
#include "i18n/texts.h"
#include "model/measures.h"
#include "model/number_text.h"
#include "ui/dialogs.h"
#include "ui/meal_list_panel.h"
#include "ui_meal_list_panel.h"

namespace Fodrina {

Measure MealListPanel::ChosenProductMeasure() const
{
    // Only the product named in the chosen-product box: while a search runs the box is empty.
    const int Row = CurrentProductRow ? CurrentProductRow() : -1;
    if (Row < 1 || !Products || Form->CurrentProductText->text().isEmpty())
        return {};
    return Products->MeasureOf(Row);
}

// The hint and the offered grams follow the chosen product: a new product, or a new measure of the
// same one, replaces an offer the user did not type.
void MealListPanel::ShowMeasureHint()
{
    const Measure M = ChosenProductMeasure();
    const QString Hint = Texts ? MeasureText(M, Texts->PerDayWords.Gram) : QString();
    const QString Tip = Hint.isEmpty() ? QString() : Hint + QStringLiteral("\n") + Texts->Measures.PortionHint;
    Q_EMIT MeasureHintChanged(Hint, Tip);
    Form->ProductGEdit->setToolTip(Tip);
    Form->ProductGEdit->setAccessibleDescription(Hint);
    if (HoldsOffer() && Form->ProductGEdit->text() != M.Grams) {
        Form->ProductGEdit->setText(M.Grams.isEmpty() ? QStringLiteral("0") : M.Grams);
        OfferedGrams = M.Grams;
        Form->ProductGEdit->selectAll();
    }
}

// The grams edit gets one measure, selected, so that Return adds it and typed digits replace it.
void MealListPanel::OfferMeasure()
{
    const Measure M = ChosenProductMeasure();
    if (M.Grams.isEmpty())
        return;
    Form->ProductGEdit->setText(M.Grams);
    Form->ProductGEdit->selectAll();
    OfferedGrams = M.Grams;
}

bool MealListPanel::HoldsOffer() const
{
    return !OfferedGrams.isEmpty() && !Form->ProductGEdit->isModified() && Form->ProductGEdit->text() == OfferedGrams;
}

std::optional<double> MealListPanel::MeasuresInPortionEdits() const
{
    const Measure M = ChosenProductMeasure();
    if (M.Grams.isEmpty() || Form->ProductGEdit->text() != M.Grams)
        return std::nullopt;
    return TextToFloat(M.Grams, 0);
}

void MealListPanel::MenuItemSaveListAsProductClick()
{
    if (!Meals)
        return;
    const MeasureTexts &T = MessageTexts().Measures;
    std::vector<DishRow> Rows;
    for (int Row = 1; Row < Meals->RowCount(); ++Row)
        Rows.push_back({Meals->Cells(MealColumn::Grams, Row), Meals->Cells(MealColumn::Kcal, Row),
                        Meals->Cells(MealColumn::Protein, Row), Meals->Cells(MealColumn::Fat, Row),
                        Meals->Cells(MealColumn::Carbohydrate, Row), NutrientsOfMealRow(Meals->RowAt(Row))});
    if (Rows.empty()) {
        Dialogs::ShowMessage(window(), T.ListIsEmpty);
        return;
    }
    // On OK: a refused value is reported and the dialog stays open at that edit; a name the table
    // already has is asked about, and No goes back to the dialog.
    const auto Check = [&](QWidget *Over, const Dialogs::DishAnswer &Answer) -> std::optional<Dialogs::DishField> {
        const auto Refuse = [Over](const QString &Text, Dialogs::DishField Field) {
            Dialogs::ShowMessage(Over, Text);
            return Field;
        };
        switch (DishOf(Rows, Answer.Name, Answer.Weight, Answer.Servings).Problem) {
        case DishProblem::None: break;
        case DishProblem::NoRows: return Refuse(T.ListIsEmpty, Dialogs::DishField::Name);
        case DishProblem::NoName: return Refuse(T.DishNameMissing, Dialogs::DishField::Name);
        case DishProblem::BadWeight: return Refuse(T.DishWeightWrong, Dialogs::DishField::Weight);
        case DishProblem::BadServings: return Refuse(T.DishServingsWrong, Dialogs::DishField::Servings);
        case DishProblem::ServingTooSmall:
            return Refuse(MessageTexts().Everyday.DishServingTooSmall, Dialogs::DishField::Servings);
        }
        const QString Name = Answer.Name.trimmed();
        if (Products && Products->HasProductNamed(Name) &&
            !Dialogs::Confirm(Over, MessageTexts().Everyday.DishNameExists.arg(Name)))
            return Dialogs::DishField::Name;
        return std::nullopt;
    };
    const std::optional<Dialogs::DishAnswer> Answer = Dialogs::AskDish(window(), T, DishWeightText(Rows), Check);
    if (!Answer)
        return;
    const Dish Made = DishOf(Rows, Answer->Name, Answer->Weight, Answer->Servings);
    if (Made.Problem != DishProblem::None)
        return;
    const Measure Serving = Made.ServingGrams.isEmpty() ? Measure{} : Measure{T.OneServing, Made.ServingGrams};
    // As the add-new-product panel adds a product: last row, current, the chosen product unchanged.
    Q_EMIT AddProductWanted(Answer->Name.trimmed(), Made.Energy, Made.Protein, Made.Fat, Made.Carbohydrate, Serving,
                            Made.More);
    RememberDish(Answer->Name.trimmed(), Answer->Weight);
}

void MealListPanel::ProductCellEdited(int Col, int Row)
{
    if (Col == ProductColumn::Measure && CurrentProductRow && Row == CurrentProductRow())
        ShowMeasureHint();
}

} // namespace Fodrina
