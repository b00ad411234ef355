// SPDX-License-Identifier: GPL-3.0-or-later
// The meal list panel: portions, the meal list, its nutrients and its files.

#include "ui/meal_list_panel.h"

#include "document/meal_list.h"
#include "document/product_table.h"
#include "document/profile.h"
#include "i18n/display_format.h"
#include "i18n/texts.h"
#include "model/meal_totals.h"
#include "model/number_text.h"
#include "storage/meal_list_file.h"
#include "ui/anchors.h"
#include "ui/dialogs.h"
#include "ui/energy_split_bar.h"
#include "ui/file_error_report.h"
#include "ui/fit_day_dialog.h"
#include "ui/key_codes.h"
#include "ui_meal_list_panel.h"

#include <QFileInfo>
#include <QMenu>
#include <QSet>

namespace Fodrina {

namespace {
// The background of the meal grid's current row; SelectedProductstListStringGridPrepareCanvas
// hands it out for every cell of that row except the header row 0.
const QColor CurrentRowYellow(255, 255, 0);
}

// Until SetDocuments gives the panel its journal and profile, Meals, Journal and Person are null,
// and the buttons and menu items return without doing anything.
MealListPanel::MealListPanel(QWidget *Parent) : QWidget(Parent), Form(std::make_unique<Ui::MealListPanel>())
{
    Form->setupUi(this);
    // Parented to the panel, the menu goes with it; it holds the two designed load and save items
    // and the two actions made below.
    PopupMenuSelectedProductstListStringGrid = new QMenu(this);
    PopupMenuSelectedProductstListStringGrid->setObjectName(QStringLiteral("PopupMenuSelectedProductstListStringGrid"));
    PopupMenuSelectedProductstListStringGrid->addActions(
        {Form->MenuItemLoadSelectedProductsList, Form->MenuItemSaveSelectedProductsList});
    // These two actions are not in the designed form, so they have no text until SetLanguage gives
    // them one.
    MenuItemSaveListAsProduct = new QAction(this);
    MenuItemSaveListAsProduct->setObjectName(QStringLiteral("MenuItemSaveListAsProduct"));
    PopupMenuSelectedProductstListStringGrid->addAction(MenuItemSaveListAsProduct);
    MenuItemFitAmounts = new QAction(this);
    MenuItemFitAmounts->setObjectName(QStringLiteral("MenuItemFitAmounts"));
    PopupMenuSelectedProductstListStringGrid->addAction(MenuItemFitAmounts);

    // The panel keeps its height; the list and the nutrient line stretch with its width.
    const QSize Designed = size();
    // The offsets are taken against the designed size, so the grid and the nutrient line keep
    // their distances to the left, right and bottom edges as the panel widens.
    auto *A = new Anchors(this);
    A->Add(Form->SelectedProductstListStringGrid, Anchor::LeftRightBottom, Designed);
    A->Add(Form->NutrientTotalsText, Anchor::LeftRightBottom, Designed);

    // Taken once, before any resize: ShowMealNutrients sets the height from this value, so
    // switching the nutrients on and off repeatedly never shrinks the grid more than once.
    MealGridDesignedHeight = Form->SelectedProductstListStringGrid->height();
    Form->CurrentProductText->clear();
    // The edits start at 0 kg, 0 g and a quantity of 1, the same values each added, cleared or
    // failed-to-start portion returns to.
    ResetPortionEdits();
    WireEvents();
    WireShareEvents();
    WirePlanWeekEvents();
}

MealListPanel::~MealListPanel()
{
    // The grid lets go of the list before the list goes.
    Form->SelectedProductstListStringGrid->SetTable(nullptr);
}

void MealListPanel::WireEvents()
{
    // A name shown from code starts at its beginning, not scrolled to its end, when it is longer
    // than the box.
    QLineEdit *Chosen = Form->CurrentProductText;
    // Connected before ShowMeasureHint, so the cursor is moved to the start before the hint and
    // the offered grams are updated.
    connect(Chosen, &QLineEdit::textChanged, Chosen, [Chosen] {
        if (!Chosen->hasFocus())
            Chosen->setCursorPosition(0);
    });
    // Each change of the chosen name, from code or otherwise, redoes the hint and may replace
    // grams that the user did not type.
    connect(Chosen, &QLineEdit::textChanged, this, &MealListPanel::ShowMeasureHint);

    // The one place that names the rule of the panel's edits: whole numbers of at most five digits.
    for (QLineEdit *Edit : {Form->ProductKgEdit, Form->ProductGEdit, Form->QuantityEdit})
        ApplyTypingRule(Edit, TypingRule::Digits(5));
    // Return goes from the kilograms to the grams, and the grams add the portion; in the quantity
    // it does nothing.
    connect(Form->ProductKgEdit, &QLineEdit::returnPressed, this, &MealListPanel::ProductKgEditReturnPressed);
    // Because OfferMeasure selects the offered grams, a Return right after choosing a product adds
    // one measure.
    connect(Form->ProductGEdit, &QLineEdit::returnPressed, this, &MealListPanel::AddProductButtonClick);
    connect(Form->AddProductButton, &QPushButton::clicked, this, &MealListPanel::AddProductButtonClick);
    connect(Form->DeleteProductButton, &QPushButton::clicked, this, &MealListPanel::DeleteProductButtonClick);
    connect(Form->ClearButton, &QPushButton::clicked, this, &MealListPanel::ClearButtonClick);
    StringGrid *Grid = Form->SelectedProductstListStringGrid;
    // The grid asks for a colour per cell; the Selection signal below repaints the grid so the
    // yellow row follows the current row.
    Grid->OnPrepareCanvas = [this](int Col, int Row) { return SelectedProductstListStringGridPrepareCanvas(Col, Row); };
    connect(Grid, &StringGrid::Selection, this, &MealListPanel::SelectedProductstListStringGridSelection);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request's point is mapped from the grid's viewport to the screen, so the menu opens
    // under the mouse.
    connect(Grid, &QWidget::customContextMenuRequested, this, [this, Grid](const QPoint &At) {
        PopupMenuSelectedProductstListStringGrid->popup(Grid->viewport()->mapToGlobal(At));
    });
    connect(Form->MenuItemLoadSelectedProductsList, &QAction::triggered, this,
            &MealListPanel::MenuItemLoadSelectedProductsListClick);
    connect(Form->MenuItemSaveSelectedProductsList, &QAction::triggered, this,
            &MealListPanel::MenuItemSaveSelectedProductsListClick);
    connect(MenuItemSaveListAsProduct, &QAction::triggered, this, &MealListPanel::MenuItemSaveListAsProductClick);
    connect(MenuItemFitAmounts, &QAction::triggered, this, &MealListPanel::MenuItemFitAmountsClick);
}

// Must come before the panel is used; the grid then shows the journal's meal list, with the Grams
// column at width 0, Name at 250 and every other column at 100.
void MealListPanel::SetDocuments(DayJournal &Day, const Profile &Profile)
{
    Journal = &Day;
    MealList &List = Day.Meals();
    Meals = &List;
    Person = &Profile;
    // The row's contents, not its index, are remembered, so DayChanged can find the same row again
    // after an undo or a reread reorders the list; row 0 is the header and gives nothing.
    connect(&Day, &DayJournal::AboutToChange, this, [this] {
        const int Row = Form->SelectedProductstListStringGrid->Row();
        RowBeforeChange = Row >= 1 && Row < Meals->RowCount() ? std::optional(Meals->RowAt(Row)) : std::nullopt;
    });
    connect(&Day, &DayJournal::Changed, this, &MealListPanel::DayChanged);
    Form->SelectedProductstListStringGrid->SetTable(&List);
    for (int Col = 0; Col < MealColumnCount; ++Col)
        Form->SelectedProductstListStringGrid->SetColWidths(Col, Col == MealColumn::Grams  ? 0
                                                                 : Col == MealColumn::Name ? 250
                                                                                           : 100);
}

// Table may be null; every user of Products checks it first.
void MealListPanel::ShowProducts(const ProductTable *Table)
{
    Products = Table;
}

void MealListPanel::SetMacroTargets(const MacroTargets &Targets)
{
    Macros = Targets;
    ShowNutrientTotals();
}

void MealListPanel::AddPopupMenuItem(QAction *Item)
{
    PopupMenuSelectedProductstListStringGrid->addAction(Item);
}

// With no texts from SetLanguage, messages come in English.
const LanguageTexts &MealListPanel::MessageTexts() const
{
    return Texts ? *Texts : *TextsFor(English);
}

// With a null T the controls keep their former words; only MessageTexts switches to English.
void MealListPanel::SetLanguage(int Shown, const LanguageTexts *T)
{
    Language = Shown;
    Texts = T;
    if (!T)
        return;
    Form->ProductKgLabel->setText(T->ProductKgLabel);
    Form->ProductGLabel->setText(T->ProductGLabel);
    Form->QuantityLabel->setText(T->QuantityLabel);
    Form->AddProductButton->setText(T->AddProductButton);
    Form->DeleteProductButton->setText(T->DeleteProductButton);
    Form->ClearButton->setText(T->ClearButton);
    Form->MenuItemLoadSelectedProductsList->setText(T->MenuItemLoadSelectedProductsList);
    Form->MenuItemSaveSelectedProductsList->setText(T->MenuItemSaveSelectedProductsList);
    MenuItemSaveListAsProduct->setText(T->Measures.MenuItemSaveListAsProduct);
    MenuItemFitAmounts->setText(T->FitDay.MenuItem);
    // Controls without a label of their own are named for assistive technology.
    Form->SelectedProductstListStringGrid->setAccessibleName(T->MealGridName);
    Form->CurrentProductText->setAccessibleName(T->ChosenProductName);
    ShowNutrientTotals();
    ApplyShareLanguage();
    ApplyPlanWeekLanguage();
    // Last, so the measure hint is rebuilt with the new language's gram word.
    ShowMeasureHint();
}

// Setting the text fires textChanged, so the cursor goes to the start and the hint and offered
// grams follow the new product.
void MealListPanel::ShowChosenProduct(const QString &Name)
{
    Form->CurrentProductText->setText(Name);
}

void MealListPanel::ResetPortionEdits()
{
    Form->ProductKgEdit->setText(QStringLiteral("0"));
    Form->ProductGEdit->setText(QStringLiteral("0"));
    Form->QuantityEdit->setText(QStringLiteral("1"));
}

// When the chosen product has no measure, the grams edit keeps what it held.
void MealListPanel::StartPortion()
{
    Form->ProductGEdit->setFocus(Qt::OtherFocusReason);
    OfferMeasure();
}

void MealListPanel::ForgetCurrentRow()
{
    // Row -1 leaves no row current, so no row is painted yellow.
    Form->SelectedProductstListStringGrid->SetRow(-1);
}

void MealListPanel::ProductKgEditReturnPressed()
{
    // An offered measure stays, selected, and adds to the kilograms; else the grams start at 0.
    if (HoldsOffer())
        Form->ProductGEdit->selectAll();
    else
        Form->ProductGEdit->setText(QStringLiteral("0"));
    Form->ProductGEdit->setFocus(Qt::OtherFocusReason);
}

void MealListPanel::AddProductButtonClick()
{
    if (!Meals)
        return;
    // Kept in the members even when the portion is refused below.
    ProductKg_ = TextToInt(Form->ProductKgEdit->text());
    ProductG_ = TextToInt(Form->ProductGEdit->text());
    const std::optional<Product> Chosen =
        Products && CurrentProductRow ? Products->ProductAt(CurrentProductRow()) : std::nullopt;
    if (!Chosen) {
        Dialogs::ShowMessage(window(), MessageTexts().SelectProductToAdd);
        Q_EMIT BackToSearch(false);
        return;
    }
    // A negative part would take grams or energy away from the day: no such portion. A measure
    // counted by Quantity: one gram times the kilograms and the measure's grams keeps a measure such
    // as 14.2 g whole, which the grams edit could not hold.
    const double Quantity = TextToFloat(Form->QuantityEdit->text(), 1);
    // Has a value only while the grams edit shows exactly the chosen product's measure text.
    const std::optional<double> MeasureGrams = MeasuresInPortionEdits();
    // The sum is taken in 64 bits so two large parts cannot wrap. With a measure only the
    // kilograms are checked, because the grams come from the measure.
    const bool WeightRefused =
        MeasureGrams ? ProductKg_ < 0 : (qint64(ProductKg_) + ProductG_ <= 0 || ProductKg_ < 0 || ProductG_ < 0);
    if (WeightRefused || Quantity < 0) {
        Dialogs::ShowMessage(window(), MessageTexts().WeightMustBePositive);
        (WeightRefused ? Form->ProductGEdit : Form->QuantityEdit)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Example with a measure: 1 kg, grams showing "14.2", quantity 2 gives 0 kg, 1 g and a factor
    // of 2 × (1000 + 14.2) = 2028.4. Without one: 0 kg, 150 g, quantity 2 gives 0, 150 and 2.
    const auto Portion =
        Journal->AddPortion(Chosen->Name, MeasureGrams ? 0 : ProductKg_, MeasureGrams ? 1 : ProductG_,
                            Quantity * (MeasureGrams ? 1000.0 * ProductKg_ + *MeasureGrams : 1), Chosen->Energy,
                            {Chosen->Nutrients, Chosen->More}, MealListWeightWords(Language));
    // The edits are kept so that the user only has to change the quantity.
    if (!Portion) {
        Dialogs::ShowMessage(window(), MessageTexts().PortionTooLarge);
        Form->QuantityEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The members take the kilograms and grams of the portion as the journal stored it.
    ProductKg_ = Portion->Kg;
    ProductG_ = Portion->G;

    ResetPortionEdits();
    Q_EMIT BackToSearch(true);
}

void MealListPanel::DeleteProductButtonClick()
{
    if (!Meals)
        return;
    const int Row = Form->SelectedProductstListStringGrid->Row();
    // Row 0 is the header and -1 means no current row; neither can be deleted.
    if (Row < 1) {
        Dialogs::ShowMessage(window(), MessageTexts().SelectProductToDelete);
        return;
    }
    Journal->DeleteRow(Row);
    // After the deletion the grid has no current row, so the highlight never lands on the row that
    // moved up.
    ForgetCurrentRow();
    Q_EMIT BackToSearch(true);
}

void MealListPanel::ClearButtonClick()
{
    if (!Meals)
        return;
    // The list is emptied through the journal, which reports a Cleared change to DayChanged.
    Journal->Clear();
    ResetPortionEdits();
    ProductKg_ = ProductG_ = 0;
    ForgetCurrentRow();
    Q_EMIT BackToSearch(true);
}

void MealListPanel::DayChanged(DayChange How)
{
    // The totals are redrawn for every kind of change, before the current row is settled.
    ShowNutrientTotals();
    switch (How) {
    case DayChange::Opened:
        SetShownDay(Journal->Day());
        ForgetCurrentRow();
        break;
    case DayChange::Undone:
    case DayChange::Reread: {
        // The same row, if the list holds it once; otherwise no row is current.
        int Found = -1;
        // Found stays -1 with no match, takes the row for one match and becomes -2 for a second
        // one: rows 2 and 5 both equal to the remembered row give 2, then -2, and no row is
        // current.
        for (int Row = 1; RowBeforeChange && Row < Meals->RowCount(); ++Row) {
            if (Meals->RowAt(Row) == *RowBeforeChange) {
                Found = Found == -1 ? Row : -2;
            }
        }
        StringGrid *Grid = Form->SelectedProductstListStringGrid;
        if (Found > 0)
            Grid->SetRow(Found);
        else
            Grid->ClearCurrentRow();
        break;
    }
    // An edit or a clear leaves the grid's current row as it is.
    case DayChange::Edited:
    case DayChange::Cleared: break;
    }
    // Cleared after each change, so a later change without AboutToChange cannot reuse a stale row.
    RowBeforeChange.reset();
}

QColor MealListPanel::SelectedProductstListStringGridPrepareCanvas(int, int ARow) const
{
    // Every other row, and the header, gets an invalid QColor.
    return ARow != 0 && ARow == Form->SelectedProductstListStringGrid->Row() ? CurrentRowYellow : QColor();
}

void MealListPanel::SelectedProductstListStringGridSelection(int, int)
{
    Form->SelectedProductstListStringGrid->Repaint();
}

void MealListPanel::ShowNutrientTotals()
{
    // Without texts, the list or the profile, the line and the bar keep what they showed.
    if (!Texts || !Meals || !Person)
        return;
    QString Line;
    const NutrientTotals Totals = Meals->Nutrition();
    // With only the header row the line is empty, while the bar still gets the shares.
    if (Meals->RowCount() > 1) {
        auto Whole = [this](double Value) { return DisplayNumber(Language, Value, 0); };
        // Each nutrient against its target: "Protein 48 of 70 g (14 %)".
        const auto Targets = MacroTargetGrams(Macros, Person->DailyTarget());
        // Each nutrient gives three values: eaten grams, target grams and share. The first arg
        // fills placeholders 1 to 8 and the second fills the lowest one left, the ninth.
        Line = Texts->Progress.NutrientTargetsLine
                   .arg(Whole(Totals.Grams[0]), Whole(Targets[0]), Whole(Totals.Shares[0]), Whole(Totals.Grams[1]),
                        Whole(Targets[1]), Whole(Totals.Shares[1]), Whole(Totals.Grams[2]), Whole(Targets[2]))
                   .arg(Whole(Totals.Shares[2]));
        if (Totals.Unknown > 0)
            Line += QStringLiteral(" · ") + Texts->UnknownNutrientRows(Totals.Unknown);
    }
    Form->NutrientTotalsText->setText(Line);
    Form->EnergySplitBar->SetShares(Totals.Shares);
    // The line is part of the bar's accessible name and tooltip, so the split can be read without
    // the bar's colours.
    Form->EnergySplitBar->setAccessibleName(Texts->NutrientSplitName + Line);
    Form->EnergySplitBar->setToolTip(Line);
}

// The nutrient columns of the meal list and the line under it belong to the full view; the list
// gives the line its room so that nothing designed is covered.
void MealListPanel::ShowMealNutrients(bool Shown)
{
    StringGrid *Grid = Form->SelectedProductstListStringGrid;
    // Width 0 hides the protein, fat and carbohydrate columns in the short view.
    for (int Col : {MealColumn::Protein, MealColumn::Fat, MealColumn::Carbohydrate})
        Grid->SetColWidths(Col, Shown ? 90 : 0);
    // Always worked out from the designed height: 24 pixels less while the nutrient line is shown,
    // the whole height while it is hidden.
    Grid->resize(Grid->width(), Shown ? MealGridDesignedHeight - 24 : MealGridDesignedHeight);
    Form->NutrientTotalsText->setVisible(Shown);
    Form->EnergySplitBar->setVisible(Shown);
}

void MealListPanel::MenuItemLoadSelectedProductsListClick()
{
    if (!Meals)
        return;
    // Compared after the load, because rows that were added already show their totals.
    const int RowsBefore = Meals->RowCount();
    // The totals are shown again whatever the loading did; rows added show them already.
    if (LoadSelectedProductsList() && Meals->RowCount() == RowsBefore)
        Q_EMIT MealTotalsChanged();
}

void MealListPanel::MenuItemSaveSelectedProductsListClick()
{
    SaveSelectedProductsList();
}

void MealListPanel::SaveSelectedProductsList()
{
    if (!Meals)
        return;
    // An empty name means the user cancelled the dialog.
    const QString FileName = ChooseFileToWrite(MessageTexts().MealListFileFilter, QStringLiteral("*.ca"),
                                               QStringLiteral("ca"), MealListFileName);
    if (FileName.isEmpty())
        return;
    // The save runs inside ReportFileError, which gets the window and the texts for its report.
    ReportFileError(window(), MessageTexts(), [&] { Meals->Save(FileName); });
}

void MealListPanel::MenuItemFitAmountsClick()
{
    if (!Meals || !Person)
        return;
    // What the product table knows of the listed foods: their measures and nutrients.
    QHash<QString, FitProduct> Known;
    QSet<QString> Names;
    // Only the names in the meal list are looked up in the product table.
    for (const TableRow &Row : Meals->AllRows())
        Names.insert(Row.Cell(MealColumn::Name));
    // Starts at row 1, after the header; with no product table the loop does not run and no food
    // is known.
    for (int Row = 1; Products && Row < Products->RowCount(); ++Row) {
        const QString Name = Products->RowAt(Row).Cell(ProductColumn::Name);
        // When the table names a product twice, the first row wins.
        if (Names.contains(Name) && !Known.contains(Name))
            if (const std::optional<Product> Found = Products->ProductAt(Row))
                Known.insert(Name, {{Found->Nutrients, Found->More}, Found->HouseholdMeasure});
    }
    const double Target = Person->DailyTarget();
    DayFit Day =
        DayFitOf(Meals->AllRows(), DayFitTargets(Target, MacroTargetGrams(Macros, Target), FiberTarget(Target)), Known);
    // When none of the rows can be fitted, the dialog is not opened.
    if (Day.Problem.Rows.empty()) {
        Dialogs::ShowMessage(window(), MessageTexts().FitDay.NothingToFit);
        return;
    }
    FitDayDialog Dialog(MessageTexts().FitDay, MealListWeightWords(Language), std::move(Day), window());
    // Only an accepted dialog changes the list, through the journal, so the change reaches
    // DayChanged like any other.
    if (Dialog.exec() == QDialog::Accepted)
        Journal->ChangeRows(Dialog.FittedList());
}

bool MealListPanel::LoadSelectedProductsList()
{
    const QString Chosen =
        Dialogs::GetOpenFileName(window(), MessageTexts().MealListFileFilter, QStringLiteral("*.ca"));
    if (Chosen.isEmpty())
        return true; // cancelled: the totals are still recomputed
    // A missing file is reported here and the method returns true, so the caller still emits the
    // totals signal.
    if (!QFileInfo::exists(Chosen)) {
        Dialogs::ShowCenteredMessageDialog(QStringLiteral("Error: Unable to find file\n") + Chosen,
                                           QMessageBox::Information, QMessageBox::Ok, window());
        return true;
    }
    // The journal reads the file and adds its rows. The method returns whatever ReportFileError
    // returns, which is the value the caller checks before emitting MealTotalsChanged.
    return ReportFileError(window(), MessageTexts(), [&] { Journal->AppendFile(Chosen); });
}

} // namespace Fodrina
