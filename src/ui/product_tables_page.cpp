// SPDX-License-Identifier: GPL-3.0-or-later
// The Product tables page: the view, the grid's typing rules, the quick search and the measure hint.

#include "ui/product_tables_page.h"

#include "document/product_table.h"
#include "i18n/texts.h"
#include "model/share_text.h"
#include "ui/anchors.h"
#include "ui/key_codes.h"
#include "ui/meal_list_panel.h"
#include "ui_product_tables_page.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>

namespace Fodrina {

namespace {
const QColor CurrentRowYellow(255, 255, 0);
const QColor PanelGrey(128, 128, 128);
const QColor NoMatchRed(176, 0, 32); // readable on the window's grey and white
} // namespace

TypingRule ProductColumnTypingRule(int Col)
{
    switch (Col) {
    case ProductColumn::Name: return TypingRule::FreeText();
    case ProductColumn::Measure: return TypingRule::MeasureText();
    case ProductColumn::OtherNames: return TypingRule::FreeText();
    default: return TypingRule::Decimal(65);
    }
}

ProductTablesPage::ProductTablesPage(QWidget *Parent) : QWidget(Parent), Form(std::make_unique<Ui::ProductTablesPage>())
{
    Form->setupUi(this);
    PopupMenuProductStringGrid = new QMenu(this);
    PopupMenuProductStringGrid->setObjectName(QStringLiteral("PopupMenuProductStringGrid"));
    PopupMenuProductStringGrid->addActions(
        {Form->MenuItemEditProduct, Form->MenuItemDeleteSelectedProduct, Form->MenuItemAddNewProduct});
    PopupMenuProductStringGrid->addAction(Form->MenuItemProductNutrients);

    // The grid grows with the page; the search row and the meal list keep their distance to its
    // bottom edge.
    const QSize DesignedPage = size();
    auto *A = new Anchors(this);
    A->Add(Form->ProductStringGrid, Anchor::All, DesignedPage);
    for (QWidget *W :
         std::initializer_list<QWidget *>{Form->SearchLabel, Form->SearchEdit, Form->FindNextButton,
                                          Form->FindPreviousButton, Form->MeasureHintText, Form->SearchNoMatchText})
        A->Add(W, Anchor::LeftBottom, DesignedPage);
    A->Add(Form->MealListPanel, Anchor::LeftRightBottom, DesignedPage);

    // The page as it starts: no search, an empty new product of 100 g, the panel hidden.
    SetSearchEditTextQuietly(QString());
    for (QLineEdit *Edit : {Form->AddNewProductNameEdit, Form->AddNewProductkcalEdit, Form->ProteinEdit, Form->FatEdit,
                            Form->CarbohydrateEdit})
        Edit->clear();
    ClearLabelFields();
    Form->AddNewProductGramsEdit->setText(QStringLiteral("100"));
    Form->AddNewProductPanel->hide();
    QPalette PanelPalette = Form->AddNewProductPanel->palette();
    PanelPalette.setColor(QPalette::Window, PanelGrey);
    Form->AddNewProductPanel->setPalette(PanelPalette);
    Form->AddNewProductPanel->setAutoFillBackground(true);
    QPalette NoMatchPalette = Form->SearchNoMatchText->palette();
    NoMatchPalette.setColor(QPalette::WindowText, NoMatchRed);
    Form->SearchNoMatchText->setPalette(NoMatchPalette);
    Form->SearchNoMatchText->hide();

    WireEvents();
    WireTypingRules();
}

ProductTablesPage::~ProductTablesPage()
{
    // The grid lets go of the table before the table goes; the controls, going after the page's
    // own members, report nothing more to it.
    Form->ProductStringGrid->SetTable(nullptr);
    Form->SearchEdit->removeEventFilter(this);
    Form->ProductStringGrid->removeEventFilter(this);
    Form->AddNewProductPanel->removeEventFilter(this);
    Form->MealListPanel->disconnect(this);
}

MealListPanel &ProductTablesPage::MealPanel() const
{
    return *Form->MealListPanel;
}

void ProductTablesPage::WireEvents()
{
    StringGrid *Grid = Form->ProductStringGrid;
    connect(Grid, &StringGrid::SelectCell, this, &ProductTablesPage::ProductStringGridSelectCell);
    Grid->OnPrepareCanvas = [this](int Col, int Row) { return ProductStringGridPrepareCanvas(Col, Row); };
    connect(Grid, &StringGrid::Selection, this, &ProductTablesPage::ProductStringGridSelection);
    connect(Grid, &StringGrid::EditingDone, this, &ProductTablesPage::ProductStringGridEditingDone);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this, Grid](const QPoint &At) { PopupMenuProductStringGrid->popup(Grid->viewport()->mapToGlobal(At)); });
    // The menu key (a context menu asked for by the keyboard) and Shift+F10 open it under the
    // current cell; Ctrl+Z there takes back an import or a change of nutrients (eventFilter).
    Grid->installEventFilter(this);
    auto *GridMenuKey = new QAction(this);
    GridMenuKey->setObjectName(QStringLiteral("ProductGridMenuKey"));
    GridMenuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    GridMenuKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Grid->addAction(GridMenuKey);
    connect(GridMenuKey, &QAction::triggered, this, &ProductTablesPage::PopUpMenuAtCurrentCell);
    connect(PopupMenuProductStringGrid, &QMenu::aboutToShow, this,
            [this] { Form->MenuItemProductNutrients->setEnabled(Table && Form->ProductStringGrid->Row() >= 1); });
    connect(Form->KgKcalSwitch, &QCheckBox::toggled, this, &ProductTablesPage::KgKcalSwitchChange);
    connect(Form->SearchEdit, &QLineEdit::textChanged, this, &ProductTablesPage::SearchEditChange);
    connect(Form->SearchEdit, &QLineEdit::returnPressed, this, &ProductTablesPage::SearchEditReturnPressed);
    Form->SearchEdit->installEventFilter(this); // leaving the box
    connect(Form->FindNextButton, &QPushButton::clicked, this, &ProductTablesPage::FindNextButtonClick);
    connect(Form->FindPreviousButton, &QPushButton::clicked, this, &ProductTablesPage::FindPreviousButtonClick);

    // Ctrl+C while the grid (or its cell editor) has the focus: the current row.
    CopyProductRowAction = new QAction(this);
    CopyProductRowAction->setObjectName(QStringLiteral("CopyProductRowAction"));
    CopyProductRowAction->setShortcut(QKeySequence::Copy);
    CopyProductRowAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Grid->addAction(CopyProductRowAction);
    connect(CopyProductRowAction, &QAction::triggered, this, &ProductTablesPage::CopyProductRow);

    // Importing products; the grid's menu and Ctrl+Z in the grid take the last import back.
    connect(Form->ImportProductsButton, &QPushButton::clicked, this, &ProductTablesPage::ImportProductsButtonClick);
    MenuItemUndoImport = new QAction(this);
    MenuItemUndoImport->setObjectName(QStringLiteral("MenuItemUndoImport"));
    MenuItemUndoImport->setShortcut(QKeySequence::Undo); // shown in the menu; the grid's filter takes the key
    MenuItemUndoImport->setShortcutContext(Qt::WidgetShortcut);
    // In the menu, after its designed items, only while there is an import to take back.
    connect(PopupMenuProductStringGrid, &QMenu::aboutToShow, this, [this] {
        if (Table && Table->CanUndoImport())
            PopupMenuProductStringGrid->addAction(MenuItemUndoImport);
        else
            PopupMenuProductStringGrid->removeAction(MenuItemUndoImport);
    });
    connect(MenuItemUndoImport, &QAction::triggered, this, &ProductTablesPage::MenuItemUndoImportClick);

    // Product editing
    Form->AddNewProductPanel->installEventFilter(this); // dragging
    connect(Form->AddNewProductNameEdit, &QLineEdit::returnPressed, this,
            &ProductTablesPage::AddNewProductNameEditReturnPressed);
    connect(Form->AddNewProductkcalEdit, &QLineEdit::returnPressed, this,
            &ProductTablesPage::AddNewProductkcalEditReturnPressed);
    // Return in the grams of the product or of its measure adds the product.
    connect(Form->AddNewProductGramsEdit, &QLineEdit::returnPressed, this,
            &ProductTablesPage::AddNewProductButtonClick);
    connect(Form->MeasureGramsEdit, &QLineEdit::returnPressed, this, &ProductTablesPage::AddNewProductButtonClick);
    connect(Form->AddNewProductButton, &QPushButton::clicked, this, &ProductTablesPage::AddNewProductButtonClick);
    connect(Form->CancelAddProductButton, &QPushButton::clicked, this, &ProductTablesPage::CancelAddProductButtonClick);
    // Escape anywhere in the panel is Cancel.
    auto *CancelByEscape = new QAction(Form->AddNewProductPanel);
    CancelByEscape->setObjectName(QStringLiteral("CancelAddProductByEscape"));
    CancelByEscape->setShortcut(Qt::Key_Escape);
    CancelByEscape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Form->AddNewProductPanel->addAction(CancelByEscape);
    connect(CancelByEscape, &QAction::triggered, this, &ProductTablesPage::CancelAddProductButtonClick);
    connect(Form->MenuItemEditProduct, &QAction::triggered, this, &ProductTablesPage::MenuItemEditProductClick);
    connect(Form->MenuItemDeleteSelectedProduct, &QAction::triggered, this,
            &ProductTablesPage::MenuItemDeleteSelectedProductClick);
    connect(Form->MenuItemAddNewProduct, &QAction::triggered, this, &ProductTablesPage::MenuItemAddNewProductClick);
    connect(Form->MenuItemProductNutrients, &QAction::triggered, this,
            &ProductTablesPage::MenuItemProductNutrientsClick);
    for (QLineEdit *Edit : {Form->AddNewProductkcalEdit, Form->AddNewProductGramsEdit, Form->ProteinEdit, Form->FatEdit,
                            Form->CarbohydrateEdit})
        connect(Edit, &QLineEdit::textChanged, this, &ProductTablesPage::ShowEnergyCheck);

    // The meal list panel takes its portions from the grid's current row and comes back to the
    // search when a portion is done.
    MealListPanel &Panel = *Form->MealListPanel;
    Panel.CurrentProductRow = [Grid] { return Grid->Row(); };
    connect(&Panel, &MealListPanel::BackToSearch, this, [this](bool Clear) {
        if (Clear)
            Form->SearchEdit->setText(QString());
        Form->SearchEdit->setFocus(Qt::OtherFocusReason);
    });
    connect(&Panel, &MealListPanel::MeasureHintChanged, this, &ProductTablesPage::ShowMeasureHint);
    connect(&Panel, &MealListPanel::AddProductWanted, this, &ProductTablesPage::AddProduct);
}

void ProductTablesPage::WireTypingRules()
{
    const std::pair<QLineEdit *, TypingRule> Rules[] = {
        {Form->AddNewProductNameEdit, TypingRule::FreeText()},
        {Form->AddNewProductkcalEdit, TypingRule::Decimal(62)},
        {Form->AddNewProductGramsEdit, TypingRule::Decimal(62)},
        {Form->ProteinEdit, TypingRule::Digits(5)},
        {Form->FatEdit, TypingRule::Digits(5)},
        {Form->CarbohydrateEdit, TypingRule::Digits(5)},
        {Form->MeasureNameEdit, TypingRule::FreeText()},
        {Form->MeasureGramsEdit, TypingRule::MeasureGrams(9)},
        // Amounts per 100 g: digits and one point or comma.
        {Form->SaturatesEdit, TypingRule::MeasureGrams(9)},
        {Form->SugarsEdit, TypingRule::MeasureGrams(9)},
        {Form->FibreEdit, TypingRule::MeasureGrams(9)},
        {Form->SaltEdit, TypingRule::MeasureGrams(9)},
    };
    for (const auto &[Edit, Rule] : Rules)
        ApplyTypingRule(Edit, Rule);
    // The editor of a cell takes the rule of its column.
    Form->ProductStringGrid->ColumnTypingRule = ProductColumnTypingRule;
}

bool ProductTablesPage::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == Form->SearchEdit && Event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of the window, not switching to another window.
        const auto Reason = static_cast<QFocusEvent *>(Event)->reason();
        if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
            SearchEditExit();
    } else if (Watched == Form->ProductStringGrid) {
        if (Event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent *>(Event)->reason() == QContextMenuEvent::Keyboard) {
            PopUpMenuAtCurrentCell();
            return true;
        }
        if ((Event->type() == QEvent::ShortcutOverride || Event->type() == QEvent::KeyPress) &&
            static_cast<QKeyEvent *>(Event)->matches(QKeySequence::Undo) && Table && Table->CanUndoImport()) {
            // Ctrl+Z right after an import takes it back here, before the window's undo of the meal list.
            Event->accept();
            if (Event->type() == QEvent::KeyPress)
                MenuItemUndoImportClick();
            return true;
        }
        if (GridUndoKey(Event))
            return true;
    } else if (Watched == Form->AddNewProductPanel &&
               (Event->type() == QEvent::MouseMove || Event->type() == QEvent::MouseButtonPress ||
                Event->type() == QEvent::MouseButtonRelease)) {
        AddNewProductPanelMouse(Event);
    }
    return QWidget::eventFilter(Watched, Event);
}

void ProductTablesPage::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    KeepAddNewProductPanelOnPage();
    FitMeasureHint();
    FitSearchNoMatchText();
}

void ProductTablesPage::ShowTable(ProductTable *Shown)
{
    if (Table)
        disconnect(Table, nullptr, this, nullptr);
    Table = Shown;
    Form->ProductStringGrid->SetTable(Shown);
    Form->MealListPanel->ShowProducts(Shown);
    if (Shown) {
        // Whether the table holds the search text can change with its names (the per-day and other
        // computed cells cannot change it); asked once the table has its search in step with them.
        const auto Queued = Qt::QueuedConnection;
        connect(Shown, &QAbstractItemModel::rowsInserted, this, &ProductTablesPage::RefreshSearchMatch, Queued);
        connect(Shown, &QAbstractItemModel::rowsRemoved, this, &ProductTablesPage::RefreshSearchMatch, Queued);
        connect(Shown, &QAbstractItemModel::modelReset, this, &ProductTablesPage::RefreshSearchMatch, Queued);
        connect(
            Shown, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &From, const QModelIndex &To) {
                if (From.column() <= ProductColumn::OtherNames && To.column() >= ProductColumn::Name)
                    RefreshSearchMatch();
            },
            Queued);
    }
    RefreshSearchMatch();
}

const LanguageTexts &ProductTablesPage::MessageTexts() const
{
    return Texts ? *Texts : *TextsFor(English);
}

void ProductTablesPage::SetLanguage(const LanguageTexts *T)
{
    Texts = T;
    if (!T)
        return;
    Form->HowMuchPerDayLabel->setText(T->HowMuchPerDayLabel);
    Form->KgKcalSwitch->setText(T->KgKcalSwitch);
    Form->SearchLabel->setText(T->SearchLabel);
    Form->FindNextButton->setText(T->FindNextButton);
    Form->FindPreviousButton->setText(T->FindPreviousButton);
    // Add-new-product panel
    Form->AddNewProductNameLabel->setText(T->AddNewProductNameLabel);
    Form->kcalLabel->setText(T->kcalLabel);
    Form->GramsLabel->setText(T->GramsLabel);
    Form->ProteinLabel->setText(T->ProteinLabel);
    Form->FatLabel->setText(T->FatLabel);
    Form->CarbohydrateLabel->setText(T->CarbohydrateLabel);
    Form->AddNewProductButton->setText(T->AddNewProductButton);
    Form->CancelAddProductButton->setText(T->CancelAddProductButton);
    Form->MeasureNameLabel->setText(T->Measures.MeasureNameLabel);
    Form->MeasureNameEdit->setPlaceholderText(T->Measures.MeasureNameExample);
    Form->MeasureGramsLabel->setText(T->Measures.MeasureGramsLabel);
    Form->MeasureGramsEdit->setAccessibleName(T->Measures.MeasureGramsName);
    // Pop-up menu
    Form->MenuItemEditProduct->setText(T->MenuItemEditProduct);
    Form->MenuItemDeleteSelectedProduct->setText(T->MenuItemDeleteSelectedProduct);
    Form->MenuItemAddNewProduct->setText(T->MenuItemAddNewProduct);
    Form->MenuItemProductNutrients->setText(T->ProductDetails.MenuItem);
    Form->SaturatesLabel->setText(T->ProductDetails.SaturatesLabel);
    Form->SugarsLabel->setText(T->ProductDetails.SugarsLabel);
    Form->FibreLabel->setText(T->ProductDetails.FibreLabel);
    Form->SaltLabel->setText(T->ProductDetails.SaltLabel);
    Form->ImportProductsButton->setText(T->ProductImport.ImportButton);
    MenuItemUndoImport->setText(T->ProductImport.UndoMenuItem);
    // The grid has no label of its own: it is named for assistive technology.
    Form->ProductStringGrid->setAccessibleName(T->ProductGridName);
    ShowEnergyCheck();
    ShowSearchMatch(!SearchFoundNothing);
}

void ProductTablesPage::PlaceKgKcalSwitch()
{
    Form->KgKcalSwitch->move(std::max(152, Form->HowMuchPerDayLabel->geometry().right() + 16), Form->KgKcalSwitch->y());
}

int ProductTablesPage::NameColumnWidth() const
{
    return Form->ProductStringGrid->ColWidths(ProductColumn::Name);
}

void ProductTablesPage::EndEditing()
{
    Form->ProductStringGrid->SetEditing(false);
}

void ProductTablesPage::ForgetCurrentRow()
{
    Form->ProductStringGrid->SetRow(-1);
}

void ProductTablesPage::SetProductGridColumnWidths(int FullDetails)
{
    if (FullDetails != 0 && FullDetails != 1)
        return;
    StringGrid *Grid = Form->ProductStringGrid;
    for (int Col = 0; Col < ProductColumnCount; ++Col) {
        switch (Col) {
        case ProductColumn::Name: Grid->SetColWidths(Col, ProductNameListColumnWidth); break;
        case ProductColumn::PerDay: Grid->SetColWidths(Col, 200); break;
        case ProductColumn::Measure: Grid->SetColWidths(Col, FullDetails == 1 ? 160 : 0); break;
        case ProductColumn::OtherNames: Grid->SetColWidths(Col, FullDetails == 1 ? 160 : 0); break;
        case ProductColumn::FitsToday: Grid->SetColWidths(Col, FullDetails == 1 ? 160 : 0); break;
        default: Grid->SetColWidths(Col, FullDetails == 1 ? 100 : 0); break;
        }
    }
    KeepProductCellInView();
    Form->MealListPanel->ShowMealNutrients(FullDetails == 1);
}

void ProductTablesPage::KgKcalSwitchChange()
{
    SetProductGridColumnWidths(Form->KgKcalSwitch->isChecked() ? 1 : 0);
}

QColor ProductTablesPage::ProductStringGridPrepareCanvas(int, int ARow) const
{
    return ARow != 0 && ARow == Form->ProductStringGrid->Row() ? CurrentRowYellow : QColor();
}

void ProductTablesPage::ProductStringGridSelection(int, int)
{
    Form->ProductStringGrid->Repaint();
}

void ProductTablesPage::ProductStringGridSelectCell(int, int ARow)
{
    Form->MealListPanel->ShowChosenProduct(Form->ProductStringGrid->Cells(ProductColumn::Name, ARow));
    if (Form->ProductStringGrid->Editing())
        Form->MealListPanel->ResetPortionEdits();
}

void ProductTablesPage::SearchEditChange()
{
    StringGrid *Grid = Form->ProductStringGrid;
    if (Form->SearchEdit->text().isEmpty() || !Table) {
        ShowSearchMatch(true);
        return;
    }
    if (Grid->Row() < 1) {
        // No product row to move; the box still says when the table has no such product.
        RefreshSearchMatch();
        return;
    }
    Form->MealListPanel->ShowChosenProduct(QString());
    Grid->DetachSelectCell();
    const SearchResult Found = Table->Find(Form->SearchEdit->text());
    if (Found.Row > 0)
        Grid->SetRow(Found.Row);
    ShowSearchMatch(Found.Row > 0);
}

void ProductTablesPage::RefreshSearchMatch()
{
    const QString Text = Form->SearchEdit->text();
    ShowSearchMatch(Text.isEmpty() || !Table || Table->Find(Text).Row > 0);
}

void ProductTablesPage::ShowSearchMatch(bool Found)
{
    SearchFoundNothing = !Found;
    QLabel *Cue = Form->SearchNoMatchText;
    if (Found) {
        if (Cue->isVisible() || !Form->SearchEdit->accessibleDescription().isEmpty()) {
            Cue->hide();
            Form->SearchEdit->setAccessibleDescription(QString());
            QAccessibleEvent Event(Form->SearchEdit, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&Event);
        }
        return;
    }
    const LanguageTexts &T = MessageTexts();
    const QString Said = T.SearchNoMatch.arg(Form->SearchEdit->text().simplified());
    Cue->setAccessibleName(Said);
    Cue->setToolTip(Said + u'\n' + T.SearchNoMatchHint);
    Cue->setProperty("WholeText", Said);
    FitSearchNoMatchText();
    Cue->show();
    Form->SearchEdit->setAccessibleDescription(Said + QStringLiteral(". ") + T.SearchNoMatchHint);
    QAccessibleEvent Event(Form->SearchEdit, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
}

// On the row of the search box's caption, from after the caption to the box's right edge; a text
// too long for it is cut at its end (the tooltip holds it whole).
void ProductTablesPage::FitSearchNoMatchText()
{
    QLabel *Cue = Form->SearchNoMatchText;
    const int Left = Form->SearchLabel->x() + Form->SearchLabel->sizeHint().width() + 8;
    const int Room = std::max(0, Form->SearchEdit->geometry().right() + 1 - Left);
    Cue->setGeometry(Left, Form->SearchLabel->y(), Room, Cue->height());
    Cue->setText(Cue->fontMetrics().elidedText(Cue->property("WholeText").toString(), Qt::ElideRight, Room));
}

void ProductTablesPage::ChooseCurrentRow()
{
    StringGrid *Grid = Form->ProductStringGrid;
    Grid->AttachSelectCell();
    Form->MealListPanel->ShowChosenProduct(Grid->Cells(ProductColumn::Name, Grid->Row()));
    Form->MealListPanel->ResetPortionEdits();
}

void ProductTablesPage::SearchEditExit()
{
    StringGrid *Grid = Form->ProductStringGrid;
    Grid->AttachSelectCell();
    if (Grid->Row() >= 1)
        Form->MealListPanel->ShowChosenProduct(Grid->Cells(ProductColumn::Name, Grid->Row()));
    Form->MealListPanel->ResetPortionEdits();
}

void ProductTablesPage::SearchEditReturnPressed()
{
    if (SearchFoundNothing) {
        AddNewProductFromSearch();
        return;
    }
    if (Form->ProductStringGrid->Row() < 1)
        return;
    ChooseCurrentRow();
    Form->MealListPanel->StartPortion(); // after leaving the search box, which resets the edits
}

void ProductTablesPage::ChooseProduct(int Row)
{
    StringGrid *Grid = Form->ProductStringGrid;
    if (!Table || Row < 1 || Row >= Grid->RowCount())
        return;
    Grid->DetachSelectCell();
    Grid->SetRow(Row);
    ChooseCurrentRow();
    Form->MealListPanel->StartPortion();
}

void ProductTablesPage::FindNextButtonClick()
{
    FindAndChoose(&ProductTable::FindNext);
}

void ProductTablesPage::FindPreviousButtonClick()
{
    FindAndChoose(&ProductTable::FindPrevious);
}

// Find next and Find previous: scan from the current row, then name the current row (the found one
// or the old one) and get ready for the grams, whether or not anything matched.
void ProductTablesPage::FindAndChoose(SearchResult (ProductTable::*Finder)(const QString &, int))
{
    StringGrid *Grid = Form->ProductStringGrid;
    if (Form->SearchEdit->text().isEmpty() || Grid->Row() < 1 || !Table)
        return;
    Form->MealListPanel->ShowChosenProduct(QString());
    Grid->DetachSelectCell();
    const SearchResult Found = (Table->*Finder)(Form->SearchEdit->text(), Grid->Row());
    if (Found.Row > 0)
        Grid->SetRow(Found.Row);
    ChooseCurrentRow();
    Form->MealListPanel->StartPortion();
}

void ProductTablesPage::SetSearchEditTextQuietly(const QString &Text)
{
    const QSignalBlocker Quiet(Form->SearchEdit);
    Form->SearchEdit->setText(Text);
}

void ProductTablesPage::CopyProductRow()
{
    const int Row = Form->ProductStringGrid->Row();
    if (Row < 1)
        return;
    QStringList Titles, Cells;
    for (int Col = ProductColumn::Name; Col < ProductFieldCount; ++Col) {
        Titles.append(MessageTexts().ProductGridTitles[size_t(Col)]);
        const QString Cell = Form->ProductStringGrid->Cells(Col, Row);
        Cells.append(Col == ProductColumn::Name ? Cell : SharedFigure(Cell));
    }
    QGuiApplication::clipboard()->setText(TabSeparatedText({Titles, Cells}));
}

// Above the search buttons, on the row of the search box's label: the only free room near the
// portion edits that moves no designed control.
void ProductTablesPage::ShowMeasureHint(const QString &Hint, const QString &Tip)
{
    MeasureHint = Hint;
    FitMeasureHint();
    Form->MeasureHintText->setVisible(!Hint.isEmpty());
    Form->MeasureHintText->setToolTip(Tip);
}

// As wide as its text from where it starts to the page's right edge; a longer one is cut at its end
// (the tooltip holds it whole).
void ProductTablesPage::FitMeasureHint()
{
    constexpr int Margin = 8;
    QLabel *Hint = Form->MeasureHintText;
    const int Room = std::max(0, width() - Hint->x() - Margin);
    Hint->setText(Hint->fontMetrics().elidedText(MeasureHint, Qt::ElideRight, Room));
    Hint->resize(std::min(Room, Hint->sizeHint().width()), Hint->height());
}

} // namespace Fodrina
