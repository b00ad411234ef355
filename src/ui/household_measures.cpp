// SPDX-License-Identifier: GPL-3.0-or-later
// Household measures in the window: the hint beside the portion edits and a portion counted in
// measures, the two measure boxes of the add-new-product panel, a rejected Measure cell, and the
// meal list saved as a product.

#include "model/measures.h"
#include "model/number_text.h"
#include "ui/dialogs.h"
#include "ui/fodrina_form.h"
#include "ui/key_codes.h"

#include <QLabel>
#include <QMenu>

namespace Fodrina {

void TFodrinaForm::CreateMeasureControls()
{
    // Above the search buttons, on the row of the search box's label: the only free room near the
    // portion edits that moves no designed control.
    MeasureHintText = new QLabel(ProductTablesTabSheet);
    MeasureHintText->setObjectName(QStringLiteral("MeasureHintText"));
    // It starts there and is as wide as its text, up to the page's right edge (FitMeasureHint).
    MeasureHintText->setGeometry(376, 304, 257, 17);
    MeasureHintText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The add-new-product panel: "Measure [1 large] = [50] g" beside its buttons, inside its
    // designed size, which the energy line below them still grows by.
    auto Place = [](QWidget *W, const char *Name, QRect At) {
        W->setObjectName(QLatin1String(Name));
        W->setGeometry(At);
    };
    MeasureNameLabel = new QLabel(AddNewProductPanel);
    Place(MeasureNameLabel, "MeasureNameLabel", {312, 109, 52, 15});
    MeasureNameEdit = new QLineEdit(AddNewProductPanel);
    Place(MeasureNameEdit, "MeasureNameEdit", {366, 105, 120, 23});
    auto *Equals = new QLabel(QStringLiteral("="), AddNewProductPanel);
    Place(Equals, "MeasureEqualsText", {490, 109, 10, 15});
    MeasureGramsEdit = new QLineEdit(AddNewProductPanel);
    Place(MeasureGramsEdit, "MeasureGramsEdit", {502, 105, 64, 23});
    MeasureGramsLabel = new QLabel(AddNewProductPanel);
    Place(MeasureGramsLabel, "MeasureGramsLabel", {570, 109, 30, 15});
    MeasureNameLabel->setBuddy(MeasureNameEdit);
    setTabOrder(CarbohydrateEdit, MeasureNameEdit);
    setTabOrder(MeasureNameEdit, MeasureGramsEdit);

    MenuItemSaveListAsProduct = new QAction(this);
    MenuItemSaveListAsProduct->setObjectName(QStringLiteral("MenuItemSaveListAsProduct"));
    // Third, right after the two file items, whatever was added to the menu before.
    PopupMenuSelectedProductstListStringGrid->insertAction(PopupMenuSelectedProductstListStringGrid->actions().value(2),
                                                           MenuItemSaveListAsProduct);

    connect(MenuItemSaveListAsProduct, &QAction::triggered, this, &TFodrinaForm::MenuItemSaveListAsProductClick);
    connect(CurrentProductText, &QLineEdit::textChanged, this, &TFodrinaForm::ShowMeasureHint);
    // An edit of the chosen product's measure in its cell shows at once in the hint and the offer.
    for (ProductTable *Table : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable})
        connect(Table, &RowTable::CellEdited, this, [this](int Col, int Row) {
            if (Col == ProductColumn::Measure && Row == ProductStringGrid->Row())
                ShowMeasureHint();
        });
    // Their rules are named with those of the other edits (WireTypingRules).
    KeyFilter::Install(MeasureNameEdit, [this](int &Key) {
        if (!TypedKeyAllowed(MeasureNameEdit, Key))
            Key = 0;
    });
    KeyFilter::Install(MeasureGramsEdit, [this](int &Key) {
        if (Key == VK::Return) {
            AddNewProductButtonClick();
            Key = 0;
        } else if (!TypedKeyAllowed(MeasureGramsEdit, Key)) {
            Key = 0;
        }
    });
    // Queued: the table refuses the text inside the grid's commit, while the cell editor is still
    // being closed; a message box run there would outlive the editor it was called from.
    for (ProductTable *Table : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable})
        connect(Table, &ProductTable::MeasureRejected, this, &TFodrinaForm::ProductMeasureRejected,
                Qt::QueuedConnection);
}

void TFodrinaForm::ApplyMeasureLanguage()
{
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    MeasureNameLabel->setText(T->Measures.MeasureNameLabel);
    MeasureNameEdit->setPlaceholderText(T->Measures.MeasureNameExample);
    MeasureGramsLabel->setText(T->Measures.MeasureGramsLabel);
    MeasureGramsEdit->setAccessibleName(T->Measures.MeasureGramsName);
    MenuItemSaveListAsProduct->setText(T->Measures.MenuItemSaveListAsProduct);
    for (ProductTable *Table : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable})
        Table->SetNotUnderstoodTip(T->MeasureFaults.NotUnderstoodTip);
    ShowMeasureHint();
}

Measure TFodrinaForm::ChosenProductMeasure() const
{
    // Only the product named in the chosen-product box: while a search runs the box is empty.
    const int Row = ProductStringGrid->Row();
    if (Row < 1 || CurrentProductText->text().isEmpty())
        return {};
    return CurrentTable().MeasureOf(Row);
}

// The hint and the offered grams follow the chosen product: a new product, or a new measure of the
// same one, replaces an offer the user did not type.
void TFodrinaForm::ShowMeasureHint()
{
    const Measure M = ChosenProductMeasure();
    const LanguageTexts *T = Texts();
    const QString Hint = T ? MeasureText(M, T->PortionWords.Gram) : QString();
    MeasureHint = Hint;
    FitMeasureHint();
    MeasureHintText->setVisible(!Hint.isEmpty());
    const QString Tip = Hint.isEmpty() ? QString() : Hint + QStringLiteral("\n") + T->Measures.PortionHint;
    MeasureHintText->setToolTip(Tip);
    ProductGEdit->setToolTip(Tip);
    ProductGEdit->setAccessibleDescription(Hint);
    if (HoldsOffer() && ProductGEdit->text() != M.Grams) {
        ProductGEdit->setText(M.Grams.isEmpty() ? QStringLiteral("0") : M.Grams);
        OfferedGrams = M.Grams;
        ProductGEdit->selectAll();
    }
}

// As wide as its text from where it starts to the page's right edge; a longer one is cut at its end
// (the tooltip holds it whole).
void TFodrinaForm::FitMeasureHint()
{
    constexpr int Margin = 8;
    const int Room = std::max(0, MeasureHintText->parentWidget()->width() - MeasureHintText->x() - Margin);
    const QString Shown = MeasureHintText->fontMetrics().elidedText(MeasureHint, Qt::ElideRight, Room);
    MeasureHintText->setText(Shown);
    MeasureHintText->resize(std::min(Room, MeasureHintText->sizeHint().width()), MeasureHintText->height());
}

// The grams edit gets one measure, selected, so that Return adds it and typed digits replace it.
void TFodrinaForm::OfferMeasure()
{
    const Measure M = ChosenProductMeasure();
    if (M.Grams.isEmpty())
        return;
    ProductGEdit->setText(M.Grams);
    ProductGEdit->selectAll();
    OfferedGrams = M.Grams;
}

bool TFodrinaForm::HoldsOffer() const
{
    return !OfferedGrams.isEmpty() && !ProductGEdit->isModified() && ProductGEdit->text() == OfferedGrams;
}

std::optional<double> TFodrinaForm::MeasuresInPortionEdits() const
{
    const Measure M = ChosenProductMeasure();
    if (M.Grams.isEmpty() || ProductGEdit->text() != M.Grams)
        return std::nullopt;
    return TextToFloat(M.Grams, 0);
}

void TFodrinaForm::ProductMeasureRejected(int, const QString &Text)
{
    Dialogs::ShowMessage(this, MessageTexts().Measures.MeasureNotUnderstood.arg(Text));
}

std::optional<Measure> TFodrinaForm::NewProductMeasure()
{
    if (MeasureGramsEdit->text().trimmed().isEmpty())
        return Measure{};
    const QString Typed = MeasureGramsEdit->text().trimmed();
    const QString Grams = MeasureGramsText(Typed);
    if (Grams.isEmpty()) {
        // A number of grams that rounds to none gets its own word: it is above 0, but no measure.
        QString Number = Typed;
        Number.replace(u',', u'.');
        Dialogs::ShowMessage(this, TextToFloat(Number, 0) > 0 ? MessageTexts().MeasureFaults.MeasureGramsTooSmall
                                                              : MessageTexts().Measures.MeasureGramsMustBePositive);
        MeasureGramsEdit->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return Measure{MeasureNameEdit->text().trimmed(), Grams};
}

void TFodrinaForm::MenuItemSaveListAsProductClick()
{
    const MeasureTexts &T = MessageTexts().Measures;
    std::vector<DishRow> Rows;
    for (int Row = 1; Row < Meals_.RowCount(); ++Row)
        Rows.push_back({Meals_.Cells(MealColumn::Grams, Row), Meals_.Cells(MealColumn::Kcal, Row),
                        Meals_.Cells(MealColumn::Protein, Row), Meals_.Cells(MealColumn::Fat, Row),
                        Meals_.Cells(MealColumn::Carbohydrate, Row)});
    if (Rows.empty()) {
        Dialogs::ShowMessage(this, T.ListIsEmpty);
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
        if (CurrentTable().HasProductNamed(Name) &&
            !Dialogs::Confirm(Over, MessageTexts().Everyday.DishNameExists.arg(Name)))
            return Dialogs::DishField::Name;
        return std::nullopt;
    };
    const std::optional<Dialogs::DishAnswer> Answer = Dialogs::AskDish(this, T, DishWeightText(Rows), Check);
    if (!Answer)
        return;
    const Dish Made = DishOf(Rows, Answer->Name, Answer->Weight, Answer->Servings);
    if (Made.Problem != DishProblem::None)
        return;
    const Measure Serving = Made.ServingGrams.isEmpty() ? Measure{} : Measure{T.OneServing, Made.ServingGrams};
    // As the add-new-product panel adds a product: last row, current, the chosen product unchanged.
    ProductStringGrid->DetachSelectCell();
    const int Row =
        CurrentTable().Add(Answer->Name.trimmed(), Made.Energy, Made.Protein, Made.Fat, Made.Carbohydrate, Serving);
    ProductStringGrid->SetRow(Row);
    ProductStringGrid->AttachSelectCell();
}

} // namespace Fodrina
