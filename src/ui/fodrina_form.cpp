// SPDX-License-Identifier: GPL-3.0-or-later
// The window: creation, show, close, the language switch, the reporting of file errors, the product
// tables of the three languages and the totals of the meal list under the pages.

#include "ui/fodrina_form.h"

#include "build_info.h"
#include "model/meal_totals.h"
#include "model/number_text.h"
#include "storage/diary.h"
#include "storage/product_table_file.h"
#include "storage/settings.h"
#include "storage/text_file.h"
#include "ui/about_page.h"
#include "ui/anchors.h"
#include "ui/dialogs.h"
#include "ui/file_error_report.h"
#include "ui/meal_list_panel.h"
#include "ui/personal_data_page.h"
#include "ui/product_tables_page.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace Fodrina {

namespace {
const QSize DesignedClientArea(679, 741);
const QColor StartGreen(0, 128, 0);

QColor ColourOf(StatusColour Colour)
{
    switch (Colour) {
    case StatusColour::Red: return QColor(255, 0, 0);
    case StatusColour::Yellow: return QColor(255, 255, 0);
    case StatusColour::Green: break;
    }
    return QColor(0, 128, 0);
}

// A page fills its tab sheet; its controls stand where they were designed on the sheet.
void PutOnTabSheet(QWidget *Page, QWidget *TabSheet)
{
    auto *Layout = new QVBoxLayout(TabSheet);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Page);
}

// The controls that Tab reaches in Part (Part itself or those inside it), in their Tab order.
QList<QWidget *> TabStops(QWidget *Part)
{
    QList<QWidget *> Stops;
    if (Part->focusPolicy() & Qt::TabFocus)
        Stops.append(Part);
    for (QWidget *W = Part->nextInFocusChain(); W != Part && Part->isAncestorOf(W); W = W->nextInFocusChain())
        if (W->focusPolicy() & Qt::TabFocus)
            Stops.append(W);
    return Stops;
}

// Puts the Tab stops of Parts after Last, one part after another.
void ChainTabStops(QWidget *Last, std::initializer_list<QWidget *> Parts)
{
    for (QWidget *Part : Parts) {
        for (QWidget *Stop : TabStops(Part)) {
            QWidget::setTabOrder(Last, Stop);
            Last = Stop;
        }
    }
}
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
    PutOnTabSheet(PersonalData, PersonalDataTabSheet);
    ProductTables = new ProductTablesPage(ProductTablesTabSheet);
    PutOnTabSheet(ProductTables, ProductTablesTabSheet);
    MealPanel = &ProductTables->MealPanel();
    MealPanel->SetDocuments(Meals_, Person_);
    // Made after the window's own controls, the pages would come last in its Tab order: Tab goes
    // from the Product tables page to the totals under the pages and on to the Personal data page.
    ChainTabStops(TabStops(ProductTables).constLast(), {TotalCaloriesEdit, OutputText, Lose1kgPerWeekEdit,
                                                        Lose05kgPerWeekEdit, MaintainYourWeightEdit, PersonalData});
    // The installed desktop entry names the themed icon; the window carries small sizes of its own
    // (a theme lookup and a large image cost the start-up more than they give).
    QIcon Icon;
    for (int Size : {16, 32, 48, 64})
        Icon.addFile(QStringLiteral(":/icons/fodrina-%1.png").arg(Size), QSize(Size, Size));
    setWindowIcon(Icon);
    resize(DesignedClientArea);
    setMinimumSize(DesignedClientArea);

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
    delete ProductTables;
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
}

void TFodrinaForm::WireEvents()
{
    // The forecast shown from code starts at its beginning, not scrolled to its end.
    connect(OutputText, &QLineEdit::textChanged, OutputText, [Edit = OutputText] {
        if (!Edit->hasFocus())
            Edit->setCursorPosition(0);
    });

    // Personal data page
    connect(PersonalData, &PersonalDataPage::Calculated, this, &TFodrinaForm::PersonalDataCalculated);
    connect(PersonalData, &PersonalDataPage::LanguageChosen, this, &TFodrinaForm::LanguageComboBoxChange);

    // The meal list: the totals under the pages and the diary follow its changes.
    connect(MealPanel, &MealListPanel::MealListChanged, this, &TFodrinaForm::MealListChanged);
    connect(MealPanel, &MealListPanel::MealTotalsChanged, this, &TFodrinaForm::ShowMealTotals);
    connect(MealPanel, &MealListPanel::MealListCleared, this, &TFodrinaForm::ShowClearedTotals);

    for (ProductTable *Table : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable}) {
        // An edit of the chosen product's measure in its cell shows at once in the hint and the offer.
        connect(Table, &RowTable::CellEdited, MealPanel, &MealListPanel::ProductCellEdited);
        // Queued: the table refuses the text inside the grid's commit, while the cell editor is still
        // being closed; a message box run there would outlive the editor it was called from.
        connect(Table, &ProductTable::MeasureRejected, ProductTables, &ProductTablesPage::ProductMeasureRejected,
                Qt::QueuedConnection);
    }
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
    // 2. - 10. The Product tables page and its meal list panel start empty: no search, no new
    // product, no portion. The product grid gets its table when that is loaded (a view takes its
    // first document once).
    FirstRunOfProgram_ = 1;
    // 11. - 13.
    TotalCalories_ = 0;
    TotalCaloriesPercentLabel->setText(QStringLiteral("0 %"));
    TotalCaloriesEdit->setText(QStringLiteral("0"));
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
    // A width that would hide the names or push everything else out of sight reads as the default.
    const bool WidthUsable = Stored.ProductNameListColumnWidth >= 10 && Stored.ProductNameListColumnWidth <= 5000;
    ProductTables->SetNameColumnWidth(WidthUsable ? Stored.ProductNameListColumnWidth
                                                  : Settings{}.ProductNameListColumnWidth);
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
    MealPanel->SetMacroTargets(Macros_);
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
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    // 21. - 24.
    ShowDailyTargets();
    ApplyLanguage();
    ProductTables->SetProductGridColumnWidths(0);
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
    ProductTables->EndEditing();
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
        if (Progress_)
            Progress_->DropDiaryRead();
        Event->accept();
    } else {
        Event->ignore();
    }
}

bool TFodrinaForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (DiaryDay && Watched == OutputText && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move)) {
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
    Settings Values;
    Values.FirstRunOfProgram = FirstRunOfProgram_;
    Values.ProductNameListColumnWidth = ProductTables->NameColumnWidth();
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
    ProductTables->EndEditing();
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
        // 7. The pages (the Personal data page with the activity list of step 5)
        PersonalData->SetLanguage(*T);
        ProductTables->SetLanguage(T);
        MealPanel->SetLanguage(Language_, T);
        for (ProductTable *Table : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable})
            Table->SetNotUnderstoodTip(T->MeasureFaults.NotUnderstoodTip);
        // Bottom of the window
        TotalCaloriesLabel->setText(T->TotalCaloriesLabel);
        OutputText->setText(T->Forecast.EmptyList);
        CaloriesPerDayLabel->setText(T->CaloriesPerDayLabel);
        Lose1kgPerWeekLabel->setText(T->Lose1kgPerWeekLabel);
        Lose05kgPerWeekLabel->setText(T->Lose05kgPerWeekLabel);
        MaintainYourWeightLabel->setText(T->MaintainYourWeightLabel);
        // Controls without a label of their own are named for assistive technology.
        OutputText->setAccessibleName(T->ForecastName);
        ApplyCueLanguage();
        Dialogs::SetLanguage(Language_, T->Everyday);
    }
    FitCaptions();
    ApplyDiaryLanguage();
    // 8.
    ProgramVersion = QString::fromLatin1(BuildInfo::ProgramVersion);
    // 9. - 10.
    if (About && T)
        About->ShowText(AboutText(), T->AboutTabSheet);
    MealPanel->ShowChosenProduct(QString());
    ProductTables->ForgetCurrentRow();
    MealPanel->ForgetCurrentRow();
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
    ProductTables->PlaceKgKcalSwitch();
}

QLocale TFodrinaForm::TableLocale() const
{
    return CollationLocale(Language_);
}

void TFodrinaForm::ShowFileError(const FileError &Error)
{
    Fodrina::ShowFileError(this, Error, MessageTexts());
}

QString TFodrinaForm::FileErrorText(const FileError &Error) const
{
    return Fodrina::FileErrorText(Error, MessageTexts());
}

const LanguageTexts &TFodrinaForm::MessageTexts() const
{
    return Texts() ? *Texts() : *TextsFor(English);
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
        MealPanel->ShowChosenProduct(T->LoadingProductTable);
    // Paint the notice before a large table is read, and nothing else: no queued event (a diary
    // change, a refused edit) runs while the window is half switched.
    if (auto *Notice = MealPanel->findChild<QWidget *>(QStringLiteral("CurrentProductText"));
        Notice && Notice->isVisible())
        Notice->repaint();

    // The tables of the other languages give their rows back: only one is shown at a time. One whose
    // changes could not be written keeps them until they are.
    for (ProductTable *Other : {&EnglishProductTable, &RussianProductTable, &LithuanianProductTable})
        if (Other != &Table && !Other->Changed())
            Other->Unload();
    // Shown before it is read: the view takes a new document cheaply while it is empty, and the
    // load then resets it once.
    ProductTables->ShowTable(&Table);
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
    MealPanel->ShowNutrientTotals();
}

void TFodrinaForm::ShowClearedTotals()
{
    TotalCalories_ = 0;
    TotalCaloriesPercentLabel->setText(QStringLiteral("0 %"));
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    // The bar and the box follow the cleared total at once, as after deleting the last row.
    const MealTotals Empty = Meals_.Totals(Person_.DailyTarget(), MessageTexts().Forecast);
    TotalCaloriesColorBox->SetColors(ColourOf(Empty.Colour), ColourOf(Empty.Colour));
    ShowStatusCue(StatusCueOf(Empty.Colour, Empty.Percent));
    TotalCaloriesProgressBar->setValue(Empty.ProgressPosition);
    if (const LanguageTexts *T = Texts())
        OutputText->setText(T->ClearedListPrompt);
}

} // namespace Fodrina
