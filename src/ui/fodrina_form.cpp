// SPDX-License-Identifier: GPL-3.0-or-later
// The window: it composes the pages and the totals, wires them to the documents, and keeps the
// menus and window-wide keys, start, close, the language switch and the settings.

#include "ui/fodrina_form.h"

#include "model/day_sum.h"
#include "model/languages.h"
#include "model/number_text.h"
#include "storage/diary.h"
#include "storage/text_file.h"
#include "ui/about_page.h"
#include "ui/anchors.h"
#include "ui/backup_actions.h"
#include "ui/dialogs.h"
#include "ui/diary_controls.h"
#include "ui/file_error_report.h"
#include "ui/history_transfer.h"
#include "ui/meal_list_panel.h"
#include "ui/nutrients_page.h"
#include "ui/personal_data_page.h"
#include "ui/product_tables_page.h"
#include "ui/totals_area.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace Fodrina {

namespace {
const QSize DesignedClientArea(679, 741);
const int TotalsTop = 592; // the totals stand under the page control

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
    ProductsPage = new ProductTablesPage(ProductTablesTabSheet);
    PutOnTabSheet(ProductsPage, ProductTablesTabSheet);
    MealPanel = &ProductsPage->MealPanel();
    Totals = new TotalsArea(FodrinaClientArea);
    Totals->move(0, TotalsTop);
    Day.SetNutrientLookup([this](const QStringList &Names) { return Tables.Current().NutrientsOf(Names); });
    MealPanel->SetDocuments(Day, Person_);
    Totals->SetDocuments(Day.Meals(), Person_);
    // Made after the window's own controls, the pages would come last in its Tab order: Tab goes
    // from the Product tables page to the totals under the pages and on to the Personal data page.
    ChainTabStops(TabStops(ProductsPage).constLast(), Totals->TabStops() << PersonalData);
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
    NutrientsTabSheet = new QWidget;
    NutrientsTabSheet->setObjectName(QStringLiteral("NutrientsTabSheet"));
    FodrinaPageControl->insertTab(FodrinaPageControl->indexOf(AboutTabSheet), NutrientsTabSheet,
                                  QStringLiteral("Nutrients"));

    auto *A = new Anchors(this);
    A->Add(FodrinaPageControl, Anchor::All, DesignedClientArea);
    A->Add(Totals, Anchor::LeftRightBottom, DesignedClientArea);
    // Its pop-up items before the diary's, whose last one shows only when there is a cleared list.
    History = new HistoryTransfer(*this, Day, *MealPanel, WeightFile);
    Diary = new DiaryControls(*this, Day, *MealPanel, *Totals->Forecast());
    Diary->FileErrorText = [this](const FileError &Error) { return FileErrorText(Error); };
    Diary->ShowFileError = [this](const FileError &Error) { ShowFileError(Error); };
    WireEvents();
    FormCreate();
}

TFodrinaForm::~TFodrinaForm()
{
    // The grids let go of the documents before the documents go.
    delete ProductsPage;
}

void TFodrinaForm::WireEvents()
{
    connect(FodrinaPageControl, &QTabWidget::currentChanged, this, [this] {
        if (FodrinaPageControl->currentWidget() == ProgressTabSheet)
            ShowProgressPage();
        else if (FodrinaPageControl->currentWidget() == NutrientsTabSheet)
            ShowNutrientsPage();
        else if (FodrinaPageControl->currentWidget() == AboutTabSheet)
            ShowAboutPage();
    });
    connect(PersonalData, &PersonalDataPage::Calculated, this, &TFodrinaForm::PersonalDataCalculated);
    connect(PersonalData, &PersonalDataPage::LanguageChosen, this, &TFodrinaForm::LanguageComboBoxChange);
    connect(&Person_, &Profile::TargetChanged, this, &TFodrinaForm::DailyTargetChanged);
    connect(&Day, &DayJournal::Changed, Totals, &TotalsArea::DayChanged);
    connect(&Day, &DayJournal::Changed, this, &TFodrinaForm::ShowWhatFitsToday);
    // A list file that added nothing (cancelled, unreadable, empty): the totals are shown again.
    connect(MealPanel, &MealListPanel::MealTotalsChanged, this, &TFodrinaForm::ShowMealTotals);
    // An edit of the chosen product's measure in its cell shows at once in the hint and the offer.
    connect(&Tables, &ProductTables::CellEdited, MealPanel, &MealListPanel::ProductCellEdited);
    // Queued: the table refuses the text inside the grid's commit, while the cell editor is still
    // being closed; a message box run there would outlive the editor it was called from.
    connect(&Tables, &ProductTables::MeasureRejected, ProductsPage, &ProductTablesPage::ProductMeasureRejected,
            Qt::QueuedConnection);
    Tables.ReplaceChangedFile = [this](const QString &File) {
        return Dialogs::Confirm(this, MessageTexts().ReplaceChangedFileQuestion.arg(File));
    };
}

void TFodrinaForm::FormCreate()
{
    // The application menu item. Its caption is the macOS marker of the application menu; on other
    // systems it would show a meaningless glyph, so the menu bar is shown on macOS only.
    ApplicationMenuItem = new QAction(QString(QChar(0xF8FF)), this);
    ApplicationMenuItem->setObjectName(QStringLiteral("ApplicationMenuItem"));
    MainMenu->insertAction(MainMenu->actions().value(0), ApplicationMenuItem);
#ifdef Q_OS_MACOS
    MainMenu->setVisible(true);
#else
    MainMenu->setVisible(false);
#endif
    // The pages and the totals start empty: no search, no new product, no portion, a total of 0.
    Storage_ = PrepareStorage(UserHomeFolder(), ExecutablePath);
    Tables.SetFile(English, Storage_.EnglishProductTableFileName, CollationLocale(English));
    Tables.SetFile(Russian, Storage_.RussianProductTableFileName, CollationLocale(Russian));
    Tables.SetFile(Lithuanian, Storage_.LithuanianProductTableFileName, CollationLocale(Lithuanian));
    const Settings Stored = ReadSettings(Storage_.IniFileName);
    SettingsAsRead = Stored;
    // A width that would hide the names or push everything else out of sight reads as the default.
    const bool WidthUsable = Stored.ProductNameListColumnWidth >= 10 && Stored.ProductNameListColumnWidth <= 5000;
    ProductsPage->SetNameColumnWidth(WidthUsable ? Stored.ProductNameListColumnWidth
                                                 : Settings{}.ProductNameListColumnWidth);
    Language_ = Stored.Language;
    Person_.TakeSettings(Stored); // shown below, once the texts are there
    // The diary lives in the per-user folder unless the settings name another; none when the
    // per-user folder is unusable (its names are empty then).
    Day.SetFolder(DiaryFolderOf(
        Stored.DiaryFolder, Storage_.IniFileName.isEmpty() ? QString() : Storage_.UserDataFolder, UserHomeFolder()));
    MealPanel->SetMacroTargets(Person_.Macros());
    WeightFile.FileName =
        Storage_.IniFileName.isEmpty() ? QString() : Storage_.UserDataFolder + QStringLiteral("Weight.txt");
    WeightFile.ShowFileError = [this](const FileError &Error) { ShowFileError(Error); };
    if (!Storage_.IniFileName.isEmpty())
        MealPanel->SetDishFile(Storage_.UserDataFolder + QStringLiteral("dishes.txt"));
    PersonalData->ShowFigures();
    PersonalData->ShowLanguageChoice(Language_);
    ApplyLanguage();
    ProductsPage->SetProductGridColumnWidths(0);
    FodrinaPageControl->setCurrentWidget(Person_.FirstRunOfProgram() == 1 ? PersonalDataTabSheet
                                                                          : ProductTablesTabSheet);
    // Said once, when the window is up: the files an older version left could not be moved to the
    // new per-user folder and are used where they are.
    if (Storage_.Move.Result == FolderMove::Outcome::Failed)
        QTimer::singleShot(0, this, [this] {
            const FolderMove &Move = Storage_.Move;
            const QString Reason = Move.Failure ? Move.Failure->FileName + QStringLiteral(": ") +
                                                      FileFailureReason(*Move.Failure, MessageTexts())
                                                : Move.Reason;
            Dialogs::ShowError(this, MessageTexts().Folders.MoveFailed.arg(Move.From, Move.To, Reason));
        });
    // The meal list shows today's list, not an empty one: the day is kept in the diary. Only this
    // one file is read.
    Day.Open(QDate::currentDate());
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
    ProductsPage->EndEditing();
    ReportFileError([this] { SaveSettings(); });
    if (!Day.Close())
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
        if (Nutrients_)
            Nutrients_->DropDiaryRead();
        Event->accept();
    } else {
        Event->ignore();
    }
}

double TFodrinaForm::TotalCalories() const
{
    return Totals->TotalCalories();
}

void TFodrinaForm::DailyTargetChanged()
{
    ShowHowMuchPerDay();
    MealPanel->ShowNutrientTotals();
    if (Progress_)
        Progress_->SetTargets(Person_.DailyTarget(), Person_.FormulaTarget());
}

void TFodrinaForm::SaveSettings()
{
    Settings Values = Person_.SettingsOf(SettingsAsRead);
    Values.ProductNameListColumnWidth = ProductsPage->NameColumnWidth();
    Values.Language = Language_;
    Fodrina::SaveSettings(Storage_.IniFileName, SettingsAsRead, Values);
    SettingsAsRead = Values;
}

void TFodrinaForm::PersonalDataCalculated()
{
    Person_.SetFirstRunOfProgram(0);
    // The day's weight goes to the weight log only after the settings: a folder that refuses them
    // gets one message and no new file.
    if (ReportFileError([this] { SaveSettings(); }))
        RecordTodaysWeight();
}

void TFodrinaForm::LanguageComboBoxChange(int Index)
{
    // A cell still being edited is written with its table.
    ProductsPage->EndEditing();
    Tables.DropUnreadChanges(
        [this](const QString &File) { Dialogs::ShowError(this, MessageTexts().UnreadTableChangesDropped.arg(File)); });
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

void TFodrinaForm::ApplyLanguage()
{
    ReportFileError([this] { SaveProductTable(); });
    LoadProductTable();
    ShowHowMuchPerDay();
    Day.SetCodePage(LegacyCodePageOf(Language_));

    if (const LanguageTexts *T = Texts()) {
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(PersonalDataTabSheet), T->PersonalDataTabSheet);
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(ProductTablesTabSheet), T->ProductTablesTabSheet);
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(ProgressTabSheet), T->Progress.TabSheet);
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(AboutTabSheet), T->AboutTabSheet);
        FodrinaPageControl->setTabText(FodrinaPageControl->indexOf(NutrientsTabSheet), T->Nutrients.TabSheet);
        if (Progress_)
            Progress_->SetLanguage(Language_);
        if (Nutrients_)
            Nutrients_->SetLanguage(Language_);
        setWindowTitle(T->WindowTitle);
        Tables.SetTitles(QStringList(T->ProductGridTitles.begin(), T->ProductGridTitles.end()));
        Tables.SetNotUnderstoodTip(T->MeasureFaults.NotUnderstoodTip);
        Day.Meals().SetTitles(QStringList(T->MealGridTitles.begin(), T->MealGridTitles.end()));
        PersonalData->SetLanguage(*T);
        PersonalData->ShowCalculation(*T);
        ProductsPage->SetLanguage(T);
        MealPanel->SetLanguage(Language_, T);
        MealPanel->ShowNutrientTotals();
        Totals->SetLanguage(T);
        Dialogs::SetLanguage(Language_, T->Everyday);
        // Month and day names, and dates, in the dialogs and calendars opened from the window.
        setLocale(LocaleOf(Language_));
        if (About)
            About->SetLanguage(T);
    }
    Diary->SetLanguage(Language_, Texts());
    History->SetLanguage(Language_, Texts());
    FitCaptions();
    MealPanel->ShowChosenProduct(QString());
    ProductsPage->ForgetCurrentRow();
    MealPanel->ForgetCurrentRow();
}

void TFodrinaForm::ShowAboutPage()
{
    if (About)
        return;
    About = new AboutPage(AboutTabSheet);
    PutOnTabSheet(About, AboutTabSheet);
    About->SetFiles(Storage_.IniFileName, Storage_.EnglishProductTableFileName, Storage_.RussianProductTableFileName,
                    Storage_.LithuanianProductTableFileName, Day.Folder());
    About->SetLanguage(Texts());
    const auto Folders = [this] {
        return BackupFolders{Storage_.IniFileName.isEmpty() ? QString() : Storage_.UserDataFolder,
                             Day.Folder(),
                             {QLatin1StringView(CopiesFolderName)}};
    };
    connect(About, &AboutPage::SaveCopyWanted, this,
            [this, Folders] { SaveCopyOfAllFiles(this, Folders(), MessageTexts()); });
    connect(About, &AboutPage::RestoreCopyWanted, this, [this, Folders] {
        // What the window holds is written first, so the copy of the present files has it; once
        // the copy's files are back, the window closes without writing anything over them.
        const auto WriteNow = [this] {
            ProductsPage->EndEditing();
            return ReportFileError([this] {
                SaveSettings();
                SaveProductTable();
            });
        };
        if (RestoreFromCopy(this, Folders(), MessageTexts(), WriteNow)) {
            Closing = true;
            close();
        }
    });
}

void TFodrinaForm::FitCaptions()
{
    FitCaptionsOf(this);
    ProductsPage->PlaceKgKcalSwitch();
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

void TFodrinaForm::LoadProductTable()
{
    Tables.SetLanguage(Language_);
    ProductTable &Table = Tables.Current();
    if (const LanguageTexts *T = Texts())
        MealPanel->ShowChosenProduct(T->LoadingProductTable);
    // Paint the notice before a large table is read, and nothing else: no queued event (a diary
    // change, a refused edit) runs while the window is half switched.
    if (auto *Notice = MealPanel->findChild<QWidget *>(QStringLiteral("CurrentProductText"));
        Notice && Notice->isVisible())
        Notice->repaint();

    // Shown before it is read: the view takes a new document cheaply while it is empty, and the
    // load then resets it once.
    ProductsPage->ShowTable(&Table);
    bool Found = true;
    ReportFileError([&] { Found = Tables.LoadCurrent(); });
    if (!Found) {
        PersonalData->ShowDebugText(QStringLiteral("Error: Unable to find product list file file\n") +
                                    Table.FileName());
    }
}

void TFodrinaForm::SaveProductTable()
{
    Tables.SaveChanged();
}

void TFodrinaForm::ShowHowMuchPerDay()
{
    const LanguageTexts *T = Texts();
    Tables.Current().ShowPerDay(Person_.DailyTarget(), T ? &T->PerDayWords : nullptr);
    ShowWhatFitsToday();
}

void TFodrinaForm::ShowWhatFitsToday()
{
    Tables.Current().ShowWhatFits(DaySumOf(Day.Meals().AllRows()).Kcal);
}

void TFodrinaForm::ShowMealTotals()
{
    Totals->DayChanged(DayChange::Edited);
}

// --- the diary ---

void TFodrinaForm::ShowDay(const QDate &Shown)
{
    Day.Open(Shown);
}

void TFodrinaForm::MarkDiaryMonth(QCalendarWidget *Calendar, int Year, int Month) const
{
    Diary->MarkMonth(Calendar, Year, Month);
}

// --- the Progress page ---

void TFodrinaForm::ShowProgressPage()
{
    if (!Progress_) {
        Progress_ = new ProgressPage(WeightFile, Person_, ProgressTabSheet);
        PutOnTabSheet(Progress_, ProgressTabSheet);
        Progress_->SetDiaryFolder(Day.Folder());
        // Diary rows without nutrients take them from the shown language's table, as in the meal list.
        Progress_->SetNutrientSource([this] { return Tables.Current().NutrientSnapshot(); });
        Progress_->SetLanguage(Language_);
        Progress_->SetMacroTargets(Person_.Macros());
        Progress_->SetTargets(Person_.DailyTarget(), Person_.FormulaTarget());
        connect(Progress_, &ProgressPage::UseEstimate, this, &TFodrinaForm::UseEstimatedTarget);
        connect(Progress_, &ProgressPage::GoBackToTarget, this, &TFodrinaForm::UseEstimatedTarget);
        connect(Progress_, &ProgressPage::MacroTargetsEdited, this, &TFodrinaForm::MacroTargetsEdited);
    }
    // Only files that changed since the last look are read.
    Progress_->Refresh();
}

// --- the Nutrients page ---

void TFodrinaForm::ShowNutrientsPage()
{
    if (Nutrients_)
        return;
    Nutrients_ = new NutrientsPage(Day, Person_, NutrientsTabSheet);
    PutOnTabSheet(Nutrients_, NutrientsTabSheet);
    Nutrients_->SetNutrientSource([this] { return Tables.Current().NutrientSnapshot(); });
    Nutrients_->SetProductTable([this] { return &Tables.Current(); });
    Nutrients_->SetLanguage(Language_);
    Nutrients_->SetDiaryFolder(Day.Folder());
    connect(Nutrients_, &NutrientsPage::ProductChosen, this, &TFodrinaForm::ChooseGapProduct);
}

void TFodrinaForm::ChooseGapProduct(int Row, const QString &Name)
{
    // The table may have changed since the list was made: only the product of that name is taken.
    if (Row < 1 || Row >= Tables.Current().RowCount() || Tables.Current().Cells(ProductColumn::Name, Row) != Name)
        return;
    FodrinaPageControl->setCurrentWidget(ProductTablesTabSheet);
    ProductsPage->ChooseProduct(Row);
}

// The target is set as any other: the losing targets below it get their safe-minimum cues from
// Profile::TargetChanged, as after Calculate.
void TFodrinaForm::UseEstimatedTarget(double Kcal)
{
    if (!(Kcal >= 1))
        return;
    Person_.SetDailyTarget(Kcal);
    ReportFileError([this] { SaveSettings(); });
}

void TFodrinaForm::MacroTargetsEdited(const MacroTargets &Targets)
{
    Person_.SetMacros(Targets);
    ReportFileError([this] { SaveSettings(); });
    MealPanel->SetMacroTargets(Targets);
}

void TFodrinaForm::RecordTodaysWeight()
{
    const double WeightInKg = Person_.Figures().WeightInKg;
    if (!WeighInAllowed(WeightInKg))
        return;
    const QDate Today = Progress_ ? Progress_->Today() : QDate::currentDate();
    if (WeightFile.Store(this, MessageTexts(), Today, WeightInKg) && Progress_ && Progress_->isVisible())
        Progress_->Refresh();
}

} // namespace Fodrina
