// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the product table: the add-new-product panel with its measure, energy check and label
// fields, editing cells in place, deleting products, a product's nutrients in detail, importing
// products from a spreadsheet.

#include "document/product_table.h"
#include "i18n/texts.h"
#include "model/energy.h"
#include "model/number_text.h"
#include "model/nutrient_entry.h"
#include "model/portions.h"
#include "storage/csv_reader.h"
#include "ui/dialogs.h"
#include "ui/file_error_report.h"
#include "ui/product_import_dialog.h"
#include "ui/product_nutrients_dialog.h"
#include "ui/product_tables_page.h"
#include "ui_product_tables_page.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QUndoStack>
#include <algorithm>
#include <utility>

namespace Fodrina {

// Opens the panel for a product typed by hand. The grams start at 100 so the energy is read per
// 100 g. Other fields keep whatever they held after a cancel, since only a successful add clears
// them.
void ProductTablesPage::MenuItemAddNewProductClick()
{
    AddingFromSearch = false;
    Form->AddNewProductPanel->show();
    Form->AddNewProductPanel->raise();
    KeepAddNewProductPanelOnPage();
    Form->AddNewProductGramsEdit->setText(QStringLiteral("100"));
    Form->AddNewProductNameEdit->setFocus(Qt::OtherFocusReason);
}

void ProductTablesPage::CancelAddProductButtonClick()
{
    // std::exchange returns the old flag and resets it in one step. The search regains focus only
    // when the panel was opened from it.
    Form->AddNewProductPanel->hide();
    // Back to the search it came from, its text kept.
    if (std::exchange(AddingFromSearch, false))
        Form->SearchEdit->setFocus(Qt::OtherFocusReason);
}

void ProductTablesPage::AddNewProductFromSearch()
{
    // This call resets AddingFromSearch to false, so the flag must be set after it, not before.
    MenuItemAddNewProductClick();
    AddingFromSearch = true;
    // A name starts with a capital in each of the languages: "чебурек" is added as "Чебурек".
    QString Name = Form->SearchEdit->text().simplified();
    if (!Name.isEmpty())
        Name = Name.left(1).toUpper() + Name.mid(1);
    Form->AddNewProductNameEdit->setText(Name);
    // Nothing is known of it but its name: no figures or measure of an earlier product stay.
    for (QLineEdit *Edit :
         {Form->ProteinEdit, Form->FatEdit, Form->CarbohydrateEdit, Form->MeasureNameEdit, Form->MeasureGramsEdit})
        Edit->clear();
    ClearLabelFields();
    Form->AddNewProductkcalEdit->setText(QStringLiteral("0"));
    Form->AddNewProductkcalEdit->selectAll(); // typed figures take the place of the 0
    Form->AddNewProductkcalEdit->setFocus(Qt::OtherFocusReason);
}

// Return in the name moves on to the energy and resets it to 0, dropping any energy typed before.
void ProductTablesPage::AddNewProductNameEditReturnPressed()
{
    Form->AddNewProductkcalEdit->setText(QStringLiteral("0"));
    Form->AddNewProductkcalEdit->setFocus(Qt::OtherFocusReason);
}

void ProductTablesPage::AddNewProductkcalEditReturnPressed()
{
    Form->AddNewProductGramsEdit->setFocus(Qt::OtherFocusReason);
}

// The checks run in order: grams, household measure, label values. Each failure keeps the panel
// and every text, and the two helpers show their own message and focus the faulty field.
void ProductTablesPage::AddNewProductButtonClick()
{
    // Unreadable energy counts as 0. Unreadable grams count as 1, which the check below accepts.
    const double Kcal = TextToFloat(Form->AddNewProductkcalEdit->text(), 0);
    const double Grams = TextToFloat(Form->AddNewProductGramsEdit->text(), 1);
    // The energy per 100 g cannot be worked out from no grams: keep the panel and its texts.
    if (!(Grams > 0)) {
        Dialogs::ShowMessage(window(), MessageTexts().GramsMustBePositive);
        Form->AddNewProductGramsEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<Measure> HouseholdMeasure = NewProductMeasure();
    if (!HouseholdMeasure || !Table)
        return;
    const std::optional<NutrientValues> LabelValues = NewProductLabelValues();
    if (!LabelValues)
        return;
    // EnergyPer100gText scales the typed energy to 100 g, e.g. 250 kcal in 50 g gives 500.
    // Protein, fat and carbohydrate are passed as typed.
    AddProduct(Form->AddNewProductNameEdit->text(), EnergyPer100gText(Kcal, Grams), Form->ProteinEdit->text(),
               Form->FatEdit->text(), Form->CarbohydrateEdit->text(), *HouseholdMeasure, *LabelValues);

    Form->AddNewProductNameEdit->clear();
    Form->AddNewProductkcalEdit->clear();
    Form->MeasureNameEdit->clear();
    Form->MeasureGramsEdit->clear();
    ClearLabelFields(); // they were this product's: none of them is offered to the next one
    Form->AddNewProductGramsEdit->setText(QStringLiteral("100"));
    Form->AddNewProductPanel->hide();
    // Added for a search that found nothing: it is the product of the portion now being made.
    if (std::exchange(AddingFromSearch, false)) {
        RefreshSearchMatch(); // the search text names a product now
        ChooseCurrentRow();
        Form->MealListPanel->StartPortion();
    }
}

// Appends the product and makes its row current, giving the row or -1 without a table. Detaching
// the grid's cell selection around SetRow keeps that move from changing the meal list's chosen
// product.
int ProductTablesPage::AddProduct(const QString &Name, const QString &Energy, const QString &Protein,
                                  const QString &Fat, const QString &Carbohydrate, const Measure &HouseholdMeasure,
                                  const NutrientValues &More)
{
    if (!Table)
        return -1;
    // Last row, current; the chosen product in the meal list panel stays as it was.
    Form->ProductStringGrid->DetachSelectCell();
    const int Row = Table->Add(Name, Energy, Protein, Fat, Carbohydrate, HouseholdMeasure, {}, More);
    Form->ProductStringGrid->SetRow(Row);
    Form->ProductStringGrid->AttachSelectCell();
    return Row;
}

// The first move with the left button held only records the grab point; later moves shift the
// panel by the difference. X and Y are in panel coordinates, so after each move the pointer is
// back over the grab point. Grabbed at (10,5) and moved to (14,5), the panel goes 4 px right. Any
// move without the button ends the drag.
void ProductTablesPage::AddNewProductPanelMouseMove(Qt::MouseButtons Buttons, int X, int Y)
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
    Form->AddNewProductPanel->move(Form->AddNewProductPanel->x() + X - AddNewProductPanelDragX,
                                   Form->AddNewProductPanel->y() + Y - AddNewProductPanelDragY);
    KeepAddNewProductPanelOnPage();
}

// Clamps the panel inside the page. On an 800 px page a 300 px panel may sit from 0 to 500. A
// panel wider than the page gets 0 from std::max, so it is pinned to the left edge. The panel only
// moves when a coordinate actually changed.
void ProductTablesPage::KeepAddNewProductPanelOnPage()
{
    const QSize Page = size();
    if (Page.isEmpty())
        return; // the page is not laid out yet
    const int Left =
        std::clamp(Form->AddNewProductPanel->x(), 0, std::max(0, Page.width() - Form->AddNewProductPanel->width()));
    const int Top =
        std::clamp(Form->AddNewProductPanel->y(), 0, std::max(0, Page.height() - Form->AddNewProductPanel->height()));
    if (Left != Form->AddNewProductPanel->x() || Top != Form->AddNewProductPanel->y())
        Form->AddNewProductPanel->move(Left, Top);
}

void ProductTablesPage::AddNewProductPanelMouse(QEvent *Event)
{
    // The caller must pass a mouse event only: the cast is unchecked.
    const auto *Mouse = static_cast<QMouseEvent *>(Event);
    const QPoint At = Mouse->position().toPoint();
    AddNewProductPanelMouseMove(Mouse->buttons(), At.x(), At.y());
}

void ProductTablesPage::MenuItemEditProductClick()
{
    // An editor in a hidden column would take the keys unseen: edit the row's name instead.
    KeepProductCellInView();
    const int Col = Form->ProductStringGrid->Col();
    // Only columns with product fields, the measure and the other names are edited in place. Any
    // other column opens no editor.
    if ((Col >= 0 && Col < ProductFieldCount) || Col == ProductColumn::Measure || Col == ProductColumn::OtherNames)
        Form->ProductStringGrid->SetEditing(true);
}

void ProductTablesPage::KeepProductCellInView()
{
    const int Col = Form->ProductStringGrid->Col();
    // A column of width 0 is hidden, so the cursor moves to the name column of the same row.
    if (Col >= 0 && Form->ProductStringGrid->ColWidths(Col) == 0)
        Form->ProductStringGrid->SetCol(ProductColumn::Name);
}

void ProductTablesPage::ProductStringGridEditingDone()
{
    Form->ProductStringGrid->SetEditing(false);
    // The table is marked changed on every finished edit, whether or not the text differs.
    if (Table)
        Table->SetChanged();
}

void ProductTablesPage::MenuItemDeleteSelectedProductClick()
{
    const int Row = Form->ProductStringGrid->Row();
    // Row 0 holds the column titles, so a row below 1 means no product is selected.
    if (Row < 1) {
        Dialogs::ShowMessage(window(), MessageTexts().SelectProductToDelete);
        return;
    }
    if (!Dialogs::Confirm(window(), MessageTexts().DeleteQuestion +
                                        Form->ProductStringGrid->Cells(ProductColumn::Name, Row) +
                                        QStringLiteral("\n?")))
        return;
    if (!Table)
        return;
    DeletedRowIndex_ = Row;
    Table->Delete(DeletedRowIndex_);
    Form->ProductStringGrid->setFocus(Qt::OtherFocusReason);
}

// Gives an empty measure when the grams are blank, even if a measure name was typed. It gives
// nothing, after a message, when the grams cannot serve. Otherwise it gives the trimmed name with
// the grams as MeasureGramsText formats them.
std::optional<Measure> ProductTablesPage::NewProductMeasure()
{
    if (Form->MeasureGramsEdit->text().trimmed().isEmpty())
        return Measure{};
    const QString Typed = Form->MeasureGramsEdit->text().trimmed();
    const QString Grams = MeasureGramsText(Typed);
    if (Grams.isEmpty()) {
        // A number of grams that rounds to none gets its own word: it is above 0, but no measure.
        QString Number = Typed;
        // With the comma made a dot, "0,001" reads as 0.001, which is above 0. That case gets the
        // too-small message, while "0" or "-3" get the must-be-positive one.
        Number.replace(u',', u'.');
        Dialogs::ShowMessage(window(), TextToFloat(Number, 0) > 0 ? MessageTexts().MeasureFaults.MeasureGramsTooSmall
                                                                  : MessageTexts().Measures.MeasureGramsMustBePositive);
        Form->MeasureGramsEdit->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return Measure{Form->MeasureNameEdit->text().trimmed(), Grams};
}

// Reads the four optional label fields in grams per 100 g. Blank fields are skipped. The first
// faulty field stops the read with a message and its text selected. Saturates must not exceed fat,
// and sugars must not exceed carbohydrate.
std::optional<NutrientValues> ProductTablesPage::NewProductLabelValues()
{
    const LanguageTexts &T = MessageTexts();
    struct Field
    {
        QLineEdit *Edit;
        Nutrient Which;
        QString Name;
    };
    const Field Fields[] = {
        {Form->SaturatesEdit, Nutrient::SaturatedFat, T.NutrientNames[size_t(Nutrient::SaturatedFat)]},
        {Form->SugarsEdit, Nutrient::Sugars, T.NutrientNames[size_t(Nutrient::Sugars)]},
        {Form->FibreEdit, Nutrient::Fiber, T.NutrientNames[size_t(Nutrient::Fiber)]},
        {Form->SaltEdit, Nutrient::Sodium, T.ProductDetails.SaltName},
    };
    // Shows the message, puts the cursor in the field with its text selected for retyping, and
    // gives the empty result the caller returns.
    const auto Refuse = [this](QLineEdit *Edit, const QString &Said) {
        Dialogs::ShowMessage(window(), Said);
        Edit->setFocus(Qt::OtherFocusReason);
        Edit->selectAll();
        return std::nullopt;
    };
    NutrientValues Values;
    std::optional<double> Saturates, Sugars;
    for (const Field &F : Fields) {
        // Every field is in grams, salt too: it is kept as the sodium it holds.
        const QString Text = F.Edit->text().trimmed();
        const TypedAmount Typed = ReadAmountPer100g(Text, NutrientUnit::Gram);
        switch (Typed.Fault) {
        case AmountFault::None: break;
        case AmountFault::NotANumber: return Refuse(F.Edit, T.ProductDetails.NotANumber.arg(Text, F.Name));
        case AmountFault::Negative: return Refuse(F.Edit, T.ProductDetails.Negative.arg(F.Name));
        case AmountFault::MoreThanWhole:
            return Refuse(F.Edit, T.ProductDetails.MoreThanWhole.arg(Text + u' ' + T.NutrientUnits[0], F.Name));
        }
        if (!Typed.Value)
            continue;
        // Salt is typed in grams but stored as sodium through SodiumMgOfSaltG; the other three are
        // stored as typed.
        Values.Set(F.Which, F.Which == Nutrient::Sodium ? SodiumMgOfSaltG(*Typed.Value) : *Typed.Value);
        // Saturates and sugars are kept in grams for the comparison with fat and carbohydrate
        // below.
        if (F.Which == Nutrient::SaturatedFat)
            Saturates = Typed.Value;
        else if (F.Which == Nutrient::Sugars)
            Sugars = Typed.Value;
    }
    // A blank whole-amount field gives no value to compare against; unreadable text counts as 0.
    const auto Whole = [](const QLineEdit *Edit) -> std::optional<double> {
        const QString Text = Edit->text().trimmed();
        return Text.isEmpty() ? std::nullopt : std::optional<double>(TextToFloat(Text, 0));
    };
    const std::optional<double> Fat = Whole(Form->FatEdit), Carbohydrate = Whole(Form->CarbohydrateEdit);
    switch (CheckLabelParts(Fat, Saturates, Carbohydrate, Sugars)) {
    case LabelFault::None: break;
    case LabelFault::SaturatesAboveFat:
        return Refuse(Form->SaturatesEdit,
                      T.ProductDetails.SaturatesAboveFat.arg(FloatToText(*Saturates), FloatToText(*Fat)));
    case LabelFault::SugarsAboveCarbohydrate:
        return Refuse(Form->SugarsEdit,
                      T.ProductDetails.SugarsAboveCarbohydrate.arg(FloatToText(*Sugars), FloatToText(*Carbohydrate)));
    }
    return Values;
}

void ProductTablesPage::ClearLabelFields()
{
    for (QLineEdit *Edit : {Form->SaturatesEdit, Form->SugarsEdit, Form->FibreEdit, Form->SaltEdit})
        Edit->clear();
}

// Edits the extra nutrients of the current product row. Rows outside 1 to RowCount-1 have no
// product. The table changes only when the dialog is accepted.
void ProductTablesPage::MenuItemProductNutrientsClick()
{
    StringGrid *Grid = Form->ProductStringGrid;
    const int Row = Grid->Row();
    if (!Table || Row < 1 || Row >= Table->RowCount())
        return;
    Grid->CommitOpenEdit(); // a name being typed is the name the dialog shows
    ProductNutrientsDialog Dialog(MessageTexts(), Table->Cells(ProductColumn::Name, Row), Table->RowAt(Row).Nutrients(),
                                  window());
    if (Dialog.exec() == QDialog::Accepted)
        Table->ChangeNutrients(Row, Dialog.Values());
    Grid->setFocus(Qt::OtherFocusReason);
}

void ProductTablesPage::PopUpMenuAtCurrentCell()
{
    StringGrid *Grid = Form->ProductStringGrid;
    const QRect Cell = Grid->visualRect(Grid->currentIndex());
    // Without a valid current cell, the menu opens at the grid's top-left corner.
    const QPoint At = Cell.isValid() ? Cell.bottomLeft() : QPoint(0, 0);
    PopupMenuProductStringGrid->popup(Grid->viewport()->mapToGlobal(At));
}

// Lets Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y undo or redo the product table while the table has a step
// to undo or redo. Accepting the ShortcutOverride keeps the window's shortcut from firing, and Qt
// then delivers the key as a KeyPress. The step is taken only there, so it happens once.
bool ProductTablesPage::GridUndoKey(QEvent *Event)
{
    if (!Table || (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress))
        return false;
    const QKeySequence Pressed(static_cast<QKeyEvent *>(Event)->keyCombination());
    QUndoStack &Steps = Table->History();
    const bool Undo = Pressed == QKeySequence(Qt::CTRL | Qt::Key_Z) && Steps.canUndo();
    const bool Redo =
        (Pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || Pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)) &&
        Steps.canRedo();
    if (!Undo && !Redo)
        return false; // the window's keys: the meal list's undo
    // Taken from the window's undo of the meal list (the override), done on the key press.
    if (Event->type() == QEvent::KeyPress)
        Undo ? Steps.undo() : Steps.redo();
    Event->accept();
    return true;
}

// The first parameter is unused; only the rejected text is shown.
void ProductTablesPage::ProductMeasureRejected(int, const QString &Text)
{
    Dialogs::ShowMessage(window(), MessageTexts().Measures.MeasureNotUnderstood.arg(Text));
}

// Fills the energy check text under the panel's controls from the five typed fields. The first
// call stores the panel's height in a dynamic property, so growth never accumulates. With a
// designed height of 220 and the text ending at 250, the panel becomes 256; an empty text returns
// it to 220.
void ProductTablesPage::ShowEnergyCheck()
{
    if (!Texts)
        return;
    const EnergyCheck Check =
        EnergyCheckOf(Form->AddNewProductkcalEdit->text(), Form->AddNewProductGramsEdit->text(),
                      Form->ProteinEdit->text(), Form->FatEdit->text(), Form->CarbohydrateEdit->text());
    const QString Text = EnergyCheckTextOf(Check, Texts->Cues.EnergyCheck);
    Form->EnergyCheckText->setText(Text);
    // The panel keeps its designed size until there is something to say; then it grows downward by
    // the line, below its designed controls.
    QFrame *Panel = Form->AddNewProductPanel;
    const char *Designed = "designedHeight";
    if (!Panel->property(Designed).isValid())
        Panel->setProperty(Designed, Panel->height());
    const int Height = Panel->property(Designed).toInt();
    Form->EnergyCheckText->setVisible(!Text.isEmpty());
    Panel->resize(Panel->width(),
                  Text.isEmpty() ? Height : std::max(Height, Form->EnergyCheckText->geometry().bottom() + 6));
}

namespace {

// Matches the texts by address against each language's table. Texts that are none of the three
// count as English.
int LanguageOfTexts(const LanguageTexts &Texts)
{
    for (const int Language : {English, Russian, Lithuanian})
        if (TextsFor(Language) == &Texts)
            return Language;
    return English;
}

} // namespace

void ProductTablesPage::ImportProductsButtonClick()
{
    if (!Table)
        return;
    // An open cell edit is finished first, so the duplicate check and the import see the table as
    // typed.
    EndEditing();
    const LanguageTexts &W = MessageTexts();
    const ProductImportTexts &T = W.ProductImport;
    const int Language = LanguageOfTexts(W);
    const QString FileName = Dialogs::GetOpenFileName(window(), T.FileFilter, QStringLiteral("*.csv *.tsv *.txt"));
    if (FileName.isEmpty())
        return;
    CsvTable File;
    // The file is read in the language's legacy code page; when the read fails, ReportFileError's
    // false return stops the import.
    if (!ReportFileError(window(), W, [&] { File = ReadCsvFile(FileName, LegacyCodePageOf(Language)); }))
        return;
    const QString Shown = QDir::toNativeSeparators(FileName);
    // A table needs a header row and at least one data row.
    if (File.Rows.size() < 2) {
        Dialogs::ShowMessage(window(), T.NoTable.arg(Shown));
        return;
    }
    ProductImportDialog Dialog(window(), File, QFileInfo(FileName).fileName(), W, Language);
    if (!Dialogs::RunDialog(Dialog))
        return;
    // The count of skipped lines comes from the dialog's last preview read, which checks every
    // row. The products are then read in full by AllProducts.
    const int SkippedLines = int(Dialog.Read().Skipped.size());
    std::vector<Product> Products = Dialog.AllProducts();
    if (Products.empty())
        return;
    // Names the table has already: one question for all of them.
    ImportDuplicates Duplicates = ImportDuplicates::KeepBoth;
    if (const int Existing = CountExistingNames(Products, Table->NameKeys()); Existing > 0) {
        const int Answer = Dialogs::Choose(window(), T.DuplicatesQuestion(Existing),
                                           {T.SkipButton, T.ReplaceButton, T.KeepBothButton});
        // Buttons 0, 1 and 2 map to Skip, Replace and KeepBoth in the array below; a closed
        // question imports nothing.
        if (Answer < 0 || Answer > 2)
            return;
        Duplicates = std::array{ImportDuplicates::Skip, ImportDuplicates::Replace,
                                ImportDuplicates::KeepBoth}[std::size_t(Answer)];
    }
    const ImportCounts Counts = Table->Import(std::move(Products), Duplicates);
    if (Counts.Added > 0) {
        // The first product added is current; the chosen product in the meal list panel stays.
        Form->ProductStringGrid->DetachSelectCell();
        // The added products are taken as the last Counts.Added rows: with 120 rows after adding
        // 5, row 115 becomes current.
        Form->ProductStringGrid->SetRow(Table->RowCount() - Counts.Added);
        Form->ProductStringGrid->AttachSelectCell();
    }
    Form->ProductStringGrid->setFocus(Qt::OtherFocusReason);

    const auto Told = [](const CountedText &Forms, int Count) { return Forms(Count); };
    QStringList Lines{Told(T.Added, Counts.Added)};
    if (Counts.Replaced > 0)
        Lines.append(Told(T.Replaced, Counts.Replaced));
    if (Counts.Skipped > 0)
        Lines.append(Told(T.LeftOut, Counts.Skipped));
    if (SkippedLines > 0)
        Lines.append(Told(T.SkippedLines, SkippedLines));
    // The undo hint is shown only when the table can actually undo the import.
    if (Table->CanUndoImport())
        Lines.append(T.UndoHint);
    Dialogs::ShowMessage(window(), Lines.join(u'\n'));
}

// Reverses the last import as a whole. Editing is ended first, so an open cell edit is not left on
// a row the undo removes.
void ProductTablesPage::MenuItemUndoImportClick()
{
    if (!Table || !Table->CanUndoImport())
        return;
    EndEditing();
    Table->UndoImport();
    Form->ProductStringGrid->setFocus(Qt::OtherFocusReason);
}

} // namespace Fodrina
