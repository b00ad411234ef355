// SPDX-License-Identifier: GPL-3.0-or-later
// The window: creation, show, close, the language switch and the reporting of file errors.

#include "ui/fodrina_form.h"

#include "build_info.h"
#include "model/number_text.h"
#include "storage/diary.h"
#include "storage/product_table_file.h"
#include "storage/settings.h"
#include "storage/text_file.h"
#include "ui/about_page.h"
#include "ui/anchors.h"
#include "ui/dialogs.h"
#include "ui/energy_split_bar.h"
#include "ui/key_codes.h"
#include "ui/personal_data_page.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace Fodrina {

namespace {
const QSize DesignedClientArea(679, 741);
const QSize DesignedPage(671, 564);
const QColor StartGreen(0, 128, 0);
const QColor PanelGrey(128, 128, 128);
} // namespace

TFodrinaForm::TFodrinaForm(const QString &ExecutablePath, QWidget *Parent)
    : QMainWindow(Parent), ExecutablePath(ExecutablePath)
{
#ifndef Q_OS_MACOS
    // The controls stand at fixed places sized for Helvetica's metrics; a metric-compatible face
    // keeps every caption inside its control (the common Linux default is much wider). Set before
    // the controls are made, so they take it at once.
    QFont Font = font();
    Font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Helvetica"),
                      QStringLiteral("Arial")});
    setFont(Font);
#endif
    setupUi(this);
    setObjectName(QStringLiteral("FodrinaForm"));
    PersonalData = new PersonalDataPage(Person_, PersonalDataTabSheet);
    auto *PersonalDataLayout = new QVBoxLayout(PersonalDataTabSheet);
    PersonalDataLayout->setContentsMargins(0, 0, 0, 0);
    PersonalDataLayout->addWidget(PersonalData);
    // The installed desktop entry names the themed icon; the window carries small sizes of its own
    // (a theme lookup and a large image cost the start-up more than they give).
    QIcon Icon;
    for (int Size : {16, 32, 48, 64})
        Icon.addFile(QStringLiteral(":/icons/fodrina-%1.png").arg(Size), QSize(Size, Size));
    setWindowIcon(Icon);
    resize(DesignedClientArea);
    setMinimumSize(DesignedClientArea);

    PopupMenuProductStringGrid = new QMenu(this);
    PopupMenuProductStringGrid->setObjectName(QStringLiteral("PopupMenuProductStringGrid"));
    PopupMenuProductStringGrid->addActions({MenuItemEditProduct, MenuItemDeleteSelectedProduct, MenuItemAddNewProduct});
    PopupMenuSelectedProductstListStringGrid = new QMenu(this);
    PopupMenuSelectedProductstListStringGrid->setObjectName(QStringLiteral("PopupMenuSelectedProductstListStringGrid"));
    PopupMenuSelectedProductstListStringGrid->addActions(
        {MenuItemLoadSelectedProductsList, MenuItemSaveSelectedProductsList});

    MealGridDesignedHeight = SelectedProductstListStringGrid->height();
    NutrientTotalsText = new QLabel(ProductTablesTabSheet);
    NutrientTotalsText->setObjectName(QStringLiteral("NutrientTotalsText"));
    NutrientTotalsText->setGeometry(112, 544, 552, 17);
    NutrientTotalsText->hide();
    EnergySplit = new EnergySplitBar(ProductTablesTabSheet);
    EnergySplit->setGeometry(8, 547, 96, 12);
    EnergySplit->hide();
    CreateMeasureControls();
    // The Progress page goes between the product tables and About; its content is made when the
    // tab is first shown, so that the start costs nothing more.
    ProgressTabSheet = new QWidget;
    ProgressTabSheet->setObjectName(QStringLiteral("ProgressTabSheet"));
    FodrinaPageControl->insertTab(FodrinaPageControl->indexOf(AboutTabSheet), ProgressTabSheet,
                                  QStringLiteral("Progress"));
    connect(FodrinaPageControl, &QTabWidget::currentChanged, this, [this] {
        if (FodrinaPageControl->currentWidget() == ProgressTabSheet)
            ShowProgressPage();
        else if (FodrinaPageControl->currentWidget() == AboutTabSheet)
            ShowAboutPage();
    });

    SetAnchors();
    WireEvents();
    connect(&Person_, &Profile::TargetChanged, this, &TFodrinaForm::DailyTargetChanged);
    CreateDiaryControls();
    FormCreate();
}

TFodrinaForm::~TFodrinaForm()
{
    // The grids let go of the documents before the documents go.
    ProductStringGrid->SetTable(nullptr);
    SelectedProductstListStringGrid->SetTable(nullptr);
}

void TFodrinaForm::SetAnchors()
{
    auto *A = new Anchors(this);
    A->Add(FodrinaPageControl, Anchor::All, DesignedClientArea);
    for (QWidget *W : std::initializer_list<QWidget *>{
             TotalCaloriesLabel, TotalCaloriesColorBox, TotalCaloriesEdit, TotalCaloriesPercentLabel,
             TotalCaloriesProgressBar, CaloriesPerDayLabel, Lose1kgPerWeekEdit, Lose1kgPerWeekLabel,
             Lose05kgPerWeekEdit, Lose05kgPerWeekLabel, MaintainYourWeightEdit, MaintainYourWeightLabel})
        A->Add(W, Anchor::LeftBottom, DesignedClientArea);
    A->Add(OutputText, Anchor::LeftRightBottom, DesignedClientArea);

    A->Add(ProductStringGrid, Anchor::All, DesignedPage);
    for (QWidget *W : std::initializer_list<QWidget *>{SearchLabel, SearchEdit, FindNextButton, FindPreviousButton,
                                                       CurrentProductText, ProductKgEdit, ProductKgLabel, ProductGEdit,
                                                       ProductGLabel, QuantityEdit, QuantityLabel, AddProductButton,
                                                       DeleteProductButton, ClearButton})
        A->Add(W, Anchor::LeftBottom, DesignedPage);
    A->Add(SelectedProductstListStringGrid, Anchor::LeftRightBottom, DesignedPage);
    A->Add(EnergySplit, Anchor::LeftBottom, DesignedPage);
    A->Add(NutrientTotalsText, Anchor::LeftRightBottom, DesignedPage);
    A->Add(MeasureHintText, Anchor::LeftBottom, DesignedPage);
}

void TFodrinaForm::WireEvents()
{
    // Texts shown from code start at their beginning, not scrolled to their end, when they are
    // longer than the box (a long product name, a file path).
    for (QLineEdit *Edit : {CurrentProductText, OutputText}) {
        connect(Edit, &QLineEdit::textChanged, Edit, [Edit] {
            if (!Edit->hasFocus())
                Edit->setCursorPosition(0);
        });
    }

    // Personal data page
    connect(PersonalData, &PersonalDataPage::Calculated, this, &TFodrinaForm::PersonalDataCalculated);
    connect(PersonalData, &PersonalDataPage::LanguageChosen, this, &TFodrinaForm::LanguageComboBoxChange);

    // Product tables page
    connect(ProductStringGrid, &StringGrid::SelectCell, this, &TFodrinaForm::ProductStringGridSelectCell);
    ProductStringGrid->OnPrepareCanvas = [this](int Col, int Row) { return ProductStringGridPrepareCanvas(Col, Row); };
    connect(ProductStringGrid, &StringGrid::Selection, this, &TFodrinaForm::ProductStringGridSelection);
    connect(ProductStringGrid, &StringGrid::EditingDone, this, &TFodrinaForm::ProductStringGridEditingDone);
    connect(ProductStringGrid, &StringGrid::EditorCreated, this, [this](QWidget *Editor) {
        KeyFilter::Install(Editor, [this](int &Key) { ProductStringGridKeyDown(Key); });
    });
    KeyFilter::Install(ProductStringGrid, [this](int &Key) { ProductStringGridKeyDown(Key); });
    ProductStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ProductStringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &At) {
        PopupMenuProductStringGrid->popup(ProductStringGrid->viewport()->mapToGlobal(At));
    });
    connect(KgKcalSwitch, &QCheckBox::toggled, this, &TFodrinaForm::KgKcalSwitchChange);
    connect(SearchEdit, &QLineEdit::textChanged, this, &TFodrinaForm::SearchEditChange);
    KeyFilter::Install(SearchEdit, [this](int &Key) { SearchEditKeyDown(Key); });
    SearchEdit->installEventFilter(this); // leaving the box
    connect(FindNextButton, &QPushButton::clicked, this, &TFodrinaForm::FindNextButtonClick);
    connect(FindPreviousButton, &QPushButton::clicked, this, &TFodrinaForm::FindPreviousButtonClick);

    // Product editing
    AddNewProductPanel->installEventFilter(this); // dragging
    KeyFilter::Install(AddNewProductNameEdit, [this](int &Key) { AddNewProductNameEditKeyDown(Key); });
    KeyFilter::Install(AddNewProductkcalEdit, [this](int &Key) { AddNewProductkcalEditKeyDown(Key); });
    KeyFilter::Install(AddNewProductGramsEdit, [this](int &Key) { AddNewProductGramsEditKeyDown(Key); });
    KeyFilter::Install(ProteinEdit, [this](int &Key) { ProteinEditKeyDown(Key); });
    KeyFilter::Install(FatEdit, [this](int &Key) { FatEditKeyDown(Key); });
    KeyFilter::Install(CarbohydrateEdit, [this](int &Key) { CarbohydrateEditKeyDown(Key); });
    connect(AddNewProductButton, &QPushButton::clicked, this, &TFodrinaForm::AddNewProductButtonClick);
    connect(CancelAddProductButton, &QPushButton::clicked, this, &TFodrinaForm::CancelAddProductButtonClick);
    connect(MenuItemEditProduct, &QAction::triggered, this, &TFodrinaForm::MenuItemEditProductClick);
    connect(MenuItemDeleteSelectedProduct, &QAction::triggered, this,
            &TFodrinaForm::MenuItemDeleteSelectedProductClick);
    connect(MenuItemAddNewProduct, &QAction::triggered, this, &TFodrinaForm::MenuItemAddNewProductClick);

    // Meal list panel
    KeyFilter::Install(ProductKgEdit, [this](int &Key) { ProductKgEditKeyDown(Key); });
    KeyFilter::Install(ProductGEdit, [this](int &Key) { ProductGEditKeyDown(Key); });
    KeyFilter::Install(QuantityEdit, [this](int &Key) { QuantityEditKeyDown(Key); });
    connect(AddProductButton, &QPushButton::clicked, this, &TFodrinaForm::AddProductButtonClick);
    connect(DeleteProductButton, &QPushButton::clicked, this, &TFodrinaForm::DeleteProductButtonClick);
    connect(ClearButton, &QPushButton::clicked, this, &TFodrinaForm::ClearButtonClick);
    SelectedProductstListStringGrid->OnPrepareCanvas = [this](int Col, int Row) {
        return SelectedProductstListStringGridPrepareCanvas(Col, Row);
    };
    connect(SelectedProductstListStringGrid, &StringGrid::Selection, this,
            &TFodrinaForm::SelectedProductstListStringGridSelection);
    SelectedProductstListStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SelectedProductstListStringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &At) {
        PopupMenuSelectedProductstListStringGrid->popup(SelectedProductstListStringGrid->viewport()->mapToGlobal(At));
    });
    connect(MenuItemLoadSelectedProductsList, &QAction::triggered, this,
            &TFodrinaForm::MenuItemLoadSelectedProductsListClick);
    connect(MenuItemSaveSelectedProductsList, &QAction::triggered, this,
            &TFodrinaForm::MenuItemSaveSelectedProductsListClick);
    WireCueEvents();
    WireShareEvents();
    WireTypingRules();
}

TypingRule ProductColumnTypingRule(int Col)
{
    switch (Col) {
    case ProductColumn::Name: return TypingRule::FreeText();
    case ProductColumn::Measure: return TypingRule::MeasureText();
    case ProductColumn::OtherNames: return TypingRule::FreeText();
    default: return TypingRule::Decimal(65);
    }
}

void TFodrinaForm::WireTypingRules()
{
    // The one place that names the rule of every filtered edit: its key handler and the check of
    // pasted and dropped text both follow it.
    const std::pair<QLineEdit *, TypingRule> Rules[] = {
        {AddNewProductNameEdit, TypingRule::FreeText()},
        {AddNewProductkcalEdit, TypingRule::Decimal(62)},
        {AddNewProductGramsEdit, TypingRule::Decimal(62)},
        {ProteinEdit, TypingRule::Digits(5)},
        {FatEdit, TypingRule::Digits(5)},
        {CarbohydrateEdit, TypingRule::Digits(5)},
        {MeasureNameEdit, TypingRule::FreeText()},
        {MeasureGramsEdit, TypingRule::MeasureGrams(9)},
        {ProductKgEdit, TypingRule::Digits(5)},
        {ProductGEdit, TypingRule::Digits(5)},
        {QuantityEdit, TypingRule::Digits(5)},
    };
    for (const auto &[Edit, Rule] : Rules)
        ApplyTypingRule(Edit, Rule);
    // The editor of a cell is made for the current cell and takes the rule of its column.
    connect(ProductStringGrid, &StringGrid::EditorCreated, this, [this](QWidget *Editor) {
        if (auto *Line = qobject_cast<QLineEdit *>(Editor))
            ApplyTypingRule(Line, ProductColumnTypingRule(ProductStringGrid->Col()));
    });
    AddNewProductPanel->parentWidget()->installEventFilter(this); // resized
}

void TFodrinaForm::FormCreate()
{
    // 1. The application menu item. Its caption is the macOS marker of the application menu; on other
    // systems it would show a meaningless glyph, so the menu bar is shown on macOS only.
    ApplicationMenuItem = new QAction(QString(QChar(0xF8FF)), this);
    ApplicationMenuItem->setObjectName(QStringLiteral("ApplicationMenuItem"));
    MainMenu->insertAction(MainMenu->actions().value(0), ApplicationMenuItem);
#ifdef Q_OS_MACOS
    MainMenu->setVisible(true);
#else
    MainMenu->setVisible(false);
#endif
    // 2.
    SetSearchEditTextQuietly(QString());
    // 3.
    AddNewProductNameEdit->clear();
    AddNewProductkcalEdit->clear();
    AddNewProductGramsEdit->clear();
    ProteinEdit->clear();
    FatEdit->clear();
    CarbohydrateEdit->clear();
    // 4. The tables start unchanged and empty.
    // 5.
    // The product grid gets its table when that is loaded (a view takes its first document once).
    SelectedProductstListStringGrid->SetTable(&Meals_);
    for (int Col = 0; Col < MealColumnCount; ++Col)
        SelectedProductstListStringGrid->SetColWidths(Col, Col == MealColumn::Grams  ? 0
                                                           : Col == MealColumn::Name ? 250
                                                                                     : 100);
    // 6. The page hides its line for a missing table itself.
    // 7.
    FirstRunOfProgram_ = 1;
    // 8.
    AddNewProductPanelDragging_ = false;
    AddNewProductPanelDragX = AddNewProductPanelDragY = 0;
    // 9. The search forms come with each table.
    // 10.
    AddNewProductPanel->hide();
    QPalette PanelPalette = AddNewProductPanel->palette();
    PanelPalette.setColor(QPalette::Window, PanelGrey);
    AddNewProductPanel->setPalette(PanelPalette);
    AddNewProductPanel->setAutoFillBackground(true);
    // 11. - 13.
    TotalCalories_ = 0;
    TotalCaloriesPercentLabel->setText(QStringLiteral("0 %"));
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    ProductKgEdit->setText(QStringLiteral("0"));
    ProductGEdit->setText(QStringLiteral("0"));
    QuantityEdit->setText(QStringLiteral("1"));
    ProductKg_ = ProductG_ = 0;
    // 14.
    Storage_ = PrepareStorage(UserHomeFolder(), ExecutablePath);
    EnglishProductTable.SetFile(Storage_.EnglishProductTableFileName, CollationLocale(English),
                                LegacyCodePageOf(English));
    RussianProductTable.SetFile(Storage_.RussianProductTableFileName, CollationLocale(Russian),
                                LegacyCodePageOf(Russian));
    LithuanianProductTable.SetFile(Storage_.LithuanianProductTableFileName, CollationLocale(Lithuanian),
                                   LegacyCodePageOf(Lithuanian));
    // 15.
    const Settings Stored = ReadSettings(Storage_.IniFileName);
    SettingsAsRead = Stored;
    FirstRunOfProgram_ = Stored.FirstRunOfProgram;
    ProductNameListColumnWidth = Stored.ProductNameListColumnWidth;
    // A width that would hide the names or push everything else out of sight reads as the default.
    if (ProductNameListColumnWidth < 10 || ProductNameListColumnWidth > 5000)
        ProductNameListColumnWidth = Settings{}.ProductNameListColumnWidth;
    Language_ = Stored.Language;
    Person_.SetFigures(
        {Stored.AgeInYears, Stored.HeightInCm, Stored.WeightInKg, SexOfSettings(Stored.Gender), Stored.ActivityType});
    {
        const QSignalBlocker Quiet(&Person_); // shown below, once the texts are there
        Person_.SetDailyTarget(Stored.CaloriesPerDayToMaintainYourWeight);
    }
    // The diary lives in the per-user folder unless the settings name another; none when the
    // per-user folder is unusable (its names are empty then).
    DiaryFolder_ = DiaryFolderOf(
        Stored.DiaryFolder, Storage_.IniFileName.isEmpty() ? QString() : Storage_.UserDataFolder, UserHomeFolder());
    Macros_.InGrams = Stored.MacroTargetsInGrams == 1;
    Macros_.Values = {Stored.ProteinTarget, Stored.FatTarget, Stored.CarbohydrateTarget};
    WeightFile.FileName =
        Storage_.IniFileName.isEmpty() ? QString() : Storage_.UserDataFolder + QStringLiteral("Weight.txt");
    WeightFile.ShowFileError = [this](const FileError &Error) { ShowFileError(Error); };
    // 16.
    // 17.
    PersonalData->ShowFigures();
    // 18.
    TotalCaloriesPercentLabel->setText(QStringLiteral("0 %"));
    TotalCaloriesColorBox->SetColors(StartGreen, StartGreen);
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    // 19.
    PersonalData->ShowLanguageChoice(Language_);
    // 20.
    CurrentProductText->clear();
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    AddNewProductNameEdit->clear();
    AddNewProductkcalEdit->clear();
    AddNewProductGramsEdit->setText(QStringLiteral("100"));
    // 21. - 24.
    ShowDailyTargets();
    ApplyLanguage();
    SetProductGridColumnWidths(0);
    FodrinaPageControl->setCurrentWidget(FirstRunOfProgram_ == 1 ? PersonalDataTabSheet : ProductTablesTabSheet);
    // Said once, when the window is up: the files an older version left could not be moved to the
    // new per-user folder and are used where they are.
    if (Storage_.Move.Result == FolderMove::Outcome::Failed)
        QTimer::singleShot(0, this, [this] {
            Dialogs::ShowError(this, MessageTexts().Folders.MoveFailed.arg(Storage_.Move.From, Storage_.Move.To,
                                                                           Storage_.Move.Reason));
        });
    // The meal list shows today's list, not an empty one: the day is kept in the diary. Only this
    // one file is read. An empty day keeps the totals area as it starts.
    if (OpenDay(QDate::currentDate()) && Meals_.RowCount() > 1)
        ShowMealTotals();
}

void TFodrinaForm::FormShow()
{
    const QScreen *Screen = screen();
    if (!Screen)
        return;
    const QRect Frame = Screen->geometry();
    move(CentredLeft(Frame.width(), width()), CentredLeft(Frame.height(), height()));
}

bool TFodrinaForm::FormClose()
{
    // A cell still being edited is kept like any finished edit.
    ProductStringGrid->SetEditing(false);
    ReportFileError([this] { SaveSettings(); });
    if (!DiaryClose())
        return false;
    try {
        SaveProductTable();
    } catch (const FileError &Error) {
        if (!Dialogs::Confirm(this, FileErrorText(Error) + QStringLiteral("\n\n") +
                                        MessageTexts().CloseWithoutSaving.arg(Error.FileName)))
            return false;
    }
    return true;
}

void TFodrinaForm::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    if (!Event->spontaneous())
        FormShow();
}

void TFodrinaForm::closeEvent(QCloseEvent *Event)
{
    if (Closing || FormClose()) {
        Closing = true;
        Event->accept();
    } else {
        Event->ignore();
    }
}

bool TFodrinaForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == SearchEdit && Event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of the window, not switching to another window.
        const auto Reason = static_cast<QFocusEvent *>(Event)->reason();
        if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
            SearchEditExit();
    } else if (Watched == AddNewProductPanel &&
               (Event->type() == QEvent::MouseMove || Event->type() == QEvent::MouseButtonPress ||
                Event->type() == QEvent::MouseButtonRelease)) {
        AddNewProductPanelMouse(Event);
    } else if (Watched == AddNewProductPanel->parentWidget() && Event->type() == QEvent::Resize) {
        KeepAddNewProductPanelOnPage();
        FitMeasureHint();
    } else if (DiaryDay && Watched == OutputText &&
               (Event->type() == QEvent::Resize || Event->type() == QEvent::Move)) {
        PlaceDiaryDayPanel();
    } else if (Event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit *>(Watched)) {
        // An edit keeps Ctrl+Z (and the redo keys) while it has typing to undo (or redo); otherwise
        // they undo (or redo) the last change of the meal list.
        const auto *Edit = static_cast<QLineEdit *>(Watched);
        const QKeySequence Pressed(static_cast<QKeyEvent *>(Event)->keyCombination());
        const auto Is = [&Pressed](const QAction *Action) { return Action && Action->shortcuts().contains(Pressed); };
        if ((Is(UndoMealListAction) && !Edit->isUndoAvailable()) ||
            (Is(RedoMealListAction) && !Edit->isRedoAvailable())) {
            Event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TFodrinaForm::ShowDailyTargets()
{
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    const DailyTargetTexts Targets = DailyTargetTextsOf(Person_.DailyTarget(), T->TargetWords);
    MaintainYourWeightEdit->setText(Targets.Maintain);
    Lose05kgPerWeekEdit->setText(Targets.Lose05);
    Lose1kgPerWeekEdit->setText(Targets.Lose1);
    ShowTargetWarnings();
    ShowNutrientTotals();
    if (Progress_)
        Progress_->SetTargets(Person_.DailyTarget(), Person_.FormulaTarget());
}

void TFodrinaForm::DailyTargetChanged()
{
    ShowDailyTargets();
    ShowHowMuchPerDay();
    // The totals of a list against the new target; an empty list keeps the totals area as it is.
    if (Meals_.RowCount() > 1)
        ShowMealTotals();
}

void TFodrinaForm::SaveSettings()
{
    ProductNameListColumnWidth = ProductStringGrid->ColWidths(0);
    Settings Values;
    Values.FirstRunOfProgram = FirstRunOfProgram_;
    Values.ProductNameListColumnWidth = ProductNameListColumnWidth;
    Values.Language = Language_;
    const PersonalFigures &Figures = Person_.Figures();
    Values.AgeInYears = Figures.AgeInYears;
    // A stored sex other than 1 and 2 reads as female and stays as written until the user picks one.
    Values.Gender =
        SexOfSettings(SettingsAsRead.Gender) == Figures.Gender ? SettingsAsRead.Gender : SettingsOfSex(Figures.Gender);
    Values.HeightInCm = Figures.HeightInCm;
    Values.WeightInKg = Figures.WeightInKg;
    Values.ActivityType = Figures.ActivityType;
    Values.CaloriesPerDayToMaintainYourWeight = Person_.DailyTarget();
    Values.DiaryFolder = SettingsAsRead.DiaryFolder; // set by hand only: kept as read
    Values.MacroTargetsInGrams = Macros_.InGrams ? 1 : 0;
    Values.ProteinTarget = Macros_.Values[0];
    Values.FatTarget = Macros_.Values[1];
    Values.CarbohydrateTarget = Macros_.Values[2];
    Fodrina::SaveSettings(Storage_.IniFileName, SettingsAsRead, Values);
    SettingsAsRead = Values;
}

void TFodrinaForm::PersonalDataCalculated()
{
    FirstRunOfProgram_ = 0;
    // The day's weight goes to the weight log only after the settings: a folder that refuses them
    // gets one message and no new file.
    if (ReportFileError([this] { SaveSettings(); }))
        RecordTodaysWeight();
}

void TFodrinaForm::LanguageComboBoxChange(int Index)
{
    // A cell still being edited is written with its table.
    ProductStringGrid->SetEditing(false);
    DropUnreadTablesChanges();
    if (!ReportFileError([this] { SaveProductTable(); })) {
        // The table of the old language is still in the grid and still marked as changed: stay with
        // that language rather than drop the edits.
        PersonalData->ShowLanguageChoice(Language_);
        return;
    }
    if (Index >= 0 && Index <= 2)
        Language_ = Index + 1;
    ApplyLanguage();
}

void TFodrinaForm::DropUnreadTablesChanges()
{
    // Such a table is never written (it holds none of the file's products); kept, it would hold the
    // window in its language for good, as every switch writes the changed tables first.
    for (ProductTable *Table : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable}) {
        if (!Table->Changed() || !Table->ReadError())
            continue;
        Dialogs::ShowError(this, MessageTexts().UnreadTableChangesDropped.arg(Table->FileName()));
        Table->DropChanges();
    }
}

void TFodrinaForm::ApplyLanguage()
{
    // 1. - 3.
    ReportFileError([this] { SaveProductTable(); });
    LoadProductTable();
    ShowHowMuchPerDay();

    const LanguageTexts *T = Texts();
    if (T) {
        // 4.
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(PersonalDataTabSheet), T->PersonalDataTabSheet);
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(ProductTablesTabSheet), T->ProductTablesTabSheet);
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(ProgressTabSheet), T->Progress.TabSheet);
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(AboutTabSheet), T->AboutTabSheet);
        if (Progress_)
            Progress_->SetLanguage(Language_);
        // 5.
        setWindowTitle(T->WindowTitle);
        // 6.
        const QStringList ProductTitles(T->ProductGridTitles.begin(), T->ProductGridTitles.end());
        for (ProductTable *Table : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable, &NoTable})
            Table->SetTitles(ProductTitles);
        Meals_.SetTitles(QStringList(T->MealGridTitles.begin(), T->MealGridTitles.end()));
        ShowNutrientTotals();
        // 7. Personal data page (with the activity list of step 5)
        PersonalData->SetLanguage(*T);
        // Product tables page
        HowMuchPerDayLabel->setText(T->HowMuchPerDayLabel);
        KgKcalSwitch->setText(T->KgKcalSwitch);
        SearchLabel->setText(T->SearchLabel);
        FindNextButton->setText(T->FindNextButton);
        FindPreviousButton->setText(T->FindPreviousButton);
        ProductKgLabel->setText(T->ProductKgLabel);
        ProductGLabel->setText(T->ProductGLabel);
        QuantityLabel->setText(T->QuantityLabel);
        AddProductButton->setText(T->AddProductButton);
        DeleteProductButton->setText(T->DeleteProductButton);
        ClearButton->setText(T->ClearButton);
        // Add-new-product panel
        AddNewProductNameLabel->setText(T->AddNewProductNameLabel);
        kcalLabel->setText(T->kcalLabel);
        GramsLabel->setText(T->GramsLabel);
        ProteinLabel->setText(T->ProteinLabel);
        FatLabel->setText(T->FatLabel);
        CarbohydrateLabel->setText(T->CarbohydrateLabel);
        AddNewProductButton->setText(T->AddNewProductButton);
        CancelAddProductButton->setText(T->CancelAddProductButton);
        // Pop-up menus
        MenuItemEditProduct->setText(T->MenuItemEditProduct);
        MenuItemDeleteSelectedProduct->setText(T->MenuItemDeleteSelectedProduct);
        MenuItemAddNewProduct->setText(T->MenuItemAddNewProduct);
        MenuItemLoadSelectedProductsList->setText(T->MenuItemLoadSelectedProductsList);
        MenuItemSaveSelectedProductsList->setText(T->MenuItemSaveSelectedProductsList);
        // Bottom of the window
        TotalCaloriesLabel->setText(T->TotalCaloriesLabel);
        OutputText->setText(T->Forecast.EmptyList);
        CaloriesPerDayLabel->setText(T->CaloriesPerDayLabel);
        Lose1kgPerWeekLabel->setText(T->Lose1kgPerWeekLabel);
        Lose05kgPerWeekLabel->setText(T->Lose05kgPerWeekLabel);
        MaintainYourWeightLabel->setText(T->MaintainYourWeightLabel);
        // Controls without a label of their own are named for assistive technology.
        ProductStringGrid->setAccessibleName(T->ProductGridName);
        SelectedProductstListStringGrid->setAccessibleName(T->MealGridName);
        CurrentProductText->setAccessibleName(T->ChosenProductName);
        OutputText->setAccessibleName(T->ForecastName);
        ApplyCueLanguage();
        ApplyShareLanguage();
        ApplyMeasureLanguage();
        Dialogs::SetLanguage(Language_, T->Everyday);
    }
    FitCaptions();
    ApplyDiaryLanguage();
    // 8.
    ProgramVersion = QString::fromLatin1(BuildInfo::ProgramVersion);
    // 9. - 10.
    if (About && T)
        About->ShowText(AboutText(), T->AboutTabSheet);
    CurrentProductText->clear();
    ProductStringGrid->SetRow(-1);
    SelectedProductstListStringGrid->SetRow(-1);
}

void TFodrinaForm::ShowAboutPage()
{
    if (About)
        return;
    About = new AboutPage(AboutTabSheet);
    auto *Layout = new QVBoxLayout(AboutTabSheet);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(About);
    if (const LanguageTexts *T = Texts())
        About->ShowText(AboutText(), T->AboutTabSheet);
}

QString TFodrinaForm::AboutText() const
{
    const LanguageTexts *T = Texts();
    if (!T)
        return {};
    AboutFacts Facts;
    Facts.ProgramVersion = ProgramVersion;
    Facts.PlatformName = PlatformName();
    Facts.BuildDate = QString::fromLatin1(BuildInfo::BuildDate);
    Facts.BuildTime = QString::fromLatin1(BuildInfo::BuildTime);
    Facts.WebAddress = QString::fromLatin1(BuildInfo::WebAddress);
    Facts.IniFileName = Storage_.IniFileName;
    Facts.EnglishProductTableFileName = Storage_.EnglishProductTableFileName;
    Facts.RussianProductTableFileName = Storage_.RussianProductTableFileName;
    Facts.LithuanianProductTableFileName = Storage_.LithuanianProductTableFileName;
    Facts.DiaryFolder = DiaryFolder_;
    return AboutLines(*T, Facts).join(u'\n');
}

// Labels take the size of their text, and buttons and check boxes grow where a translation is
// longer than the designed width, so no caption is cut off in any language.
void TFodrinaForm::FitCaptions()
{
    for (QLabel *Label : findChildren<QLabel *>())
        Label->adjustSize();
    for (QAbstractButton *Button : findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QRadioButton *>(Button) && !qobject_cast<QCheckBox *>(Button) &&
            !qobject_cast<QPushButton *>(Button))
            continue;
        const char *Designed = "designedWidth";
        if (!Button->property(Designed).isValid())
            Button->setProperty(Designed, Button->width());
        Button->resize(std::max(Button->property(Designed).toInt(), Button->sizeHint().width()), Button->height());
    }
    // Captions left of their edit end where they were designed to end.
    CaloriesPerDayLabel->move(std::max(0, 140 - CaloriesPerDayLabel->width()), CaloriesPerDayLabel->y());
    // The "Full details" switch stands right of its caption, however long that is.
    KgKcalSwitch->move(std::max(152, HowMuchPerDayLabel->geometry().right() + 16), KgKcalSwitch->y());
}

QLocale TFodrinaForm::TableLocale() const
{
    return CollationLocale(Language_);
}

void TFodrinaForm::ShowFileError(const FileError &Error)
{
    // The user chose to keep another program's version: that needs no error box.
    if (Error.Kind != FileError::Problem::KeptChangedFile)
        Dialogs::ShowError(this, FileErrorText(Error));
}

QString TFodrinaForm::FileErrorText(const FileError &Error) const
{
    const LanguageTexts &T = MessageTexts();
    const QString &Text = Error.Op == FileError::Operation::Read ? T.CannotReadFile : T.CannotWriteFile;
    switch (Error.Kind) {
    case FileError::Problem::NotRegularFile: return Text.arg(Error.FileName, T.NotRegularFileReason);
    case FileError::Problem::NotText: return Text.arg(Error.FileName, T.NotTextFileReason);
    case FileError::Problem::KeptChangedFile: return Text.arg(Error.FileName, T.ChangedFileKeptReason);
    case FileError::Problem::System: break;
    }
    return Text.arg(Error.FileName, Error.Reason);
}

void TFodrinaForm::ResetPortionEdits()
{
    ProductKgEdit->setText(QStringLiteral("0"));
    ProductGEdit->setText(QStringLiteral("0"));
    QuantityEdit->setText(QStringLiteral("1"));
}

void TFodrinaForm::SetSearchEditTextQuietly(const QString &Text)
{
    const QSignalBlocker Quiet(SearchEdit);
    SearchEdit->setText(Text);
}

} // namespace Fodrina
