// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the interface shows, in English, Russian and Lithuanian. The window code asks for the
// table of the current language and never chooses between the three itself.

#include "model/columns.h"
#include "model/energy.h"
#include "model/meal_totals.h"
#include "model/nutrients.h"
#include "model/portions.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

class QTranslator;

namespace Fodrina {

// A text that holds a count ("%n days"): its form follows the plural rules of its language as the
// language's translation gives them, and %n becomes the count.
class CountedText
{
public:
    CountedText() = default;
    CountedText(const QTranslator *Translator, const char *Context, const char *Source, const char *Disambiguation);
    QString operator()(qint64 Count) const;

private:
    const QTranslator *Translator = nullptr;
    const char *Context = nullptr;
    const char *Source = nullptr;
    const char *Disambiguation = nullptr;
};

enum LanguageCode : int { English = 1, Russian = 2, Lithuanian = 3 };

// The items of the language list, the same in every language: "English", "Русский", "Lietuvių".
QStringList LanguageNames();

// The texts that say what a figure means: how the target came about, when a target is too low, what
// the status colour says, how the forecast is made, whether a new product's energy fits its nutrients.
struct CueTexts
{
    CalculationWords Calculation;      // the line below the result message
    SafeMinimumWords SafeMinimum;      // tooltip and description of a losing target below the safe minimum
    std::array<QString, 4> StatusCues; // by StatusCue: "Too little: ...", ..., "Too much: ..."
    QString StatusBoxName;             // the status box for assistive technology
    QString ForecastNote;              // tooltip of the weekly forecast
    EnergyCheckWords EnergyCheck;      // the add-new-product panel's energy line
};

// The texts of the ways a plan leaves the program: the clipboard, a CSV file and print.
struct ShareTexts
{
    QString MenuItemCopy, MenuItemExport, MenuItemPrint; // the meal list's pop-up items
    // Titles of the shared columns, with units: product, grams, kcal, protein, fat, carbohydrate.
    std::array<QString, 6> MealTitles;
    QString CsvFileFilter;       // the description of "*.csv" in the save dialog
    QString ReplaceFileQuestion; // %1 the file the program would replace
    QString PlanTitle;           // %1 the date
    QString PlanTargets, PlanTotal, PlanSplit, PlanForecast;
    QString PlanPercent; // %1 total kcal, %2 its percentage of the daily target (with its per cent sign)
    QString PlanPage;    // %1 page, %2 pages
};

// Household measures and a meal list saved as a product.
struct MeasureTexts
{
    // The add-new-product panel's optional row "Measure [1 large] = [50] g": the label before the
    // name box, the example the empty name box shows, the unit after the grams box and that box's
    // name for assistive technology.
    QString MeasureNameLabel, MeasureNameExample, MeasureGramsLabel, MeasureGramsName;
    QString MeasureGramsMustBePositive; // its grams box holds no number above 0
    QString MeasureNotUnderstood;       // %1 the text typed into the Measure cell
    QString PortionHint;                // tooltip of the measure hint beside the portion edits
    QString MenuItemSaveListAsProduct;  // also the dialog's title
    QString DishNameLabel, DishWeightLabel, DishServingsLabel;
    QString OneServing; // the dish's measure: "1 serving"
    QString ListIsEmpty, DishNameMissing, DishWeightWrong, DishServingsWrong;
    QString DishCancel; // the dialog's Cancel button (Qt's own word is not translated here)
};

// The per-user folder and the one window per account.
struct FolderTexts
{
    QString MoveFailed;   // %1 the older folder (still in use), %2 the new place, %3 the reason
    QString NotAnswering; // a second start found the running window's lock but the window did not answer
};

// Qt's own buttons in the program's boxes and dialogs, the printed plan's target lines and per cent
// sign, and the dish dialog's further refusals.
struct EverydayTexts
{
    QString Yes, No, Ok, Cancel; // the standard buttons of every message box and dialog
    QString PercentSign;         // after a number as the language writes it: "%" or " %"
    // The printed plan's targets as headings: maintain, lose 0.5 kg and lose 1 kg a week, each
    // followed by the kcal figure, its unit and its share in per cent.
    std::array<QString, 3> PrintedTargets;
    QString PrintedKcal;         // " kcal"
    QString DishNameExists;      // %1 the name: a product of that name is in the table; add another?
    QString DishServingTooSmall; // the servings would make one serving weigh less than half a gram
    // The button of a message box too long for the screen that shows the whole text, and hides it again.
    QString ShowDetails, HideDetails;
};

// The quick search and the other names a product is known by.
struct SearchTexts
{
    QString OtherNamesTitle; // the column of the product grid (also ProductGridTitles[OtherNames])
};

// The diary of days: the date control under the pages, its calendar, reusing a day, undo, and the
// diary's files.
struct DiaryTexts
{
    QString DateFormat;                // QLocale format of the shown day: "dddd, d MMMM yyyy"
    QString PreviousDay, NextDay;      // tooltips and names of the two arrow buttons, with their keys
    QString TodayButton, TodayTip;     // "Today" and its tooltip with the key
    QString DateButtonName;            // %1 the shown day: the date button for assistive technology
    QString DateButtonTip;             // the date button's tooltip
    QString CalendarName;              // the calendar pop-up for assistive technology
    QString DayTotal;                  // %1 kcal: tooltip of a day with a list in the calendar
    QString MenuItemAddOtherDay;       // the meal list's pop-up item, ends with "…"
    QString MenuItemBringBackCleared;  // the pop-up item that brings back a list cleared from the shown day
    QString ChooseDayTitle;            // title of its calendar dialog
    QString AddDayButton;              // the dialog's button that adds the chosen day's list
    QString OtherDayIsEmpty;           // %1 the chosen day, which has no list
    QString UndoAction, RedoAction;    // names of the two actions
    QString ReplaceUnreadDayQuestion;  // %1 the day's file, which could not be read
    QString ReplaceChangedDayQuestion; // %1 the day's file, changed by another program
    QString CannotWriteDiary;          // %1 the diary folder, %2 the system's reason
    QString CloseWithUnwrittenDays;    // %1 the diary folder: asks whether to close anyway
    QString AboutDiaryLocation;        // "Diary folder:" on the About page
};

// The Progress page: weight log and trend, intake over days and weeks, the estimate of what the
// user burns, and the targets for protein, fat and carbohydrate.
struct ProgressTexts
{
    QString TabSheet;
    QString RangeLabel;
    std::array<QString, 4> RangeItems;                       // 4 weeks, 3 months, 1 year, everything
    QString WeightChartName, IntakeChartName, WeekTableName; // for assistive technology
    // Beside the weight chart: %1 trend kg, %2 kg a week (signed), %3 the span from the forms below.
    QString TrendLine;
    CountedText Weeks, Days; // "%n weeks", "%n days"
    QString NoTrend;         // fewer than two weigh-ins
    QString TrendNoRate;     // %1 trend kg: the weigh-ins lie less than a week apart
    QString WeightChartWhat; // what the points and the line are
    QString WeighInTip;      // %1 day, %2 kg, %3 trend kg
    // Beside the intake chart: %1 average kcal, %2 days with a list, %3 days in the range, %4 target.
    QString IntakeChartWhat;
    QString NoIntake;  // no day with a list in the range
    QString IntakeTip; // %1 day, %2 kcal
    // Over the intake chart while the diary's days are read, and there when reading them failed.
    QString ReadingDiary, DiaryNotRead;
    QString WeightDateLabel, WeightKgLabel, SaveWeightButton, RemoveWeightButton;
    QString WeightNotAllowed; // the weight box holds no weight from above 0 to 500 kg
    QString BadWeightLines;   // %1 file, %2 first line left out, %3 how many
    QString EstimateTitle;
    QString FormulaTarget; // %1 kcal a day by the formula of the Personal data page
    QString CurrentTarget; // %1 the daily target in use
    // %1 kcal, %2 low, %3 high, %4 days covered, %5 days with a list, %6 weigh-ins
    QString EstimateLine;
    QString EstimateMissing; // %1 the list of what is missing, from the forms below
    CountedText MoreDays, MoreLoggedDays, MoreWeighIns;
    // The estimate lies outside the basal rate's band: %1 the reasons from the texts below, joined
    // by "; ", %2 the basal metabolic rate
    QString EstimateNotBelievable;
    QString DoubtFewWeighIns;  // %1 weigh-ins in the days covered
    QString DoubtJump;         // %1 signed kg, %2 the day of the weigh-in after it
    QString DoubtPartlyLogged; // %1 days whose list holds less than half the basal rate
    QString DoubtNone;         // none of those: the weight and the lists disagree
    QString UseEstimateButton;
    QString EstimateUsed; // %1 the new target
    QString GoBackButton; // takes back "Use as my daily target"
    QString GoBackTip;    // %1 the target it brings back
    QString MacroTitle;
    std::array<QString, 2> MacroUnits; // share of the energy, grams a day
    QString MacroGramsLine;            // %1, %2, %3 grams of protein, fat, carbohydrate a day
    QString MacroSharesSum;            // %1 what the shares add up to when that is not 100
    std::array<QString, 7> WeekTitles;
    QString WeekTableWhat;
    QString OfTarget; // %1 of %2: an average against its target
    // The meal list's nutrient line against the targets: %1 grams of protein, %2 its target, %3 its
    // share of the energy; %4 to %6 fat, %7 to %9 carbohydrate.
    QString NutrientTargetsLine;
};

// Measures the program cannot use: a hand-written measure it does not understand, and grams that
// would weigh nothing in a portion.
struct MeasureFaultTexts
{
    QString MeasureGramsTooSmall; // the add-new-product panel's measure of 0.5 g or less
    QString NotUnderstoodTip;     // tooltip of a Measure cell marked as not understood
};

// Bringing in the history kept by other trackers, and the diary leaving for a spreadsheet.
struct HistoryTexts
{
    QString MenuItemImportHistory, MenuItemExportDiary; // the meal list's pop-up items, end with "…"
    QString ImportFileFilter;                           // the description of "*.csv *.tsv *.txt"
    QString NotHistory;                                 // %1 file: its header names no history this program reads
    QString NoDiary;              // the per-user folder is unusable: no diary to import into or export from
    QString DateOrderQuestion;    // %1 file, %2 a date of it that reads two ways; the buttons give both
    QString ExistingDaysQuestion; // %1 days of the file that already have a list of their own
    QString AppendButton, ReplaceButton, SkipButton;
    QString ReplaceWeighInsQuestion; // %1 days that already have another weigh-in
    QString ImportedSuffix;          // after a meal's name in the row made of its totals: " (imported)"
    QString SummaryTitle;            // %1 file
    QString SummaryDays;             // %1 days, %2 portions
    QString SummaryWeighIns;         // %1 weigh-ins
    QString SummaryAlready;          // %1 days that held the file's rows already
    QString SummaryLeft, SummaryAppended, SummaryReplaced; // %1 days with a list of their own
    QString SummaryUnreadable;                             // %1 days whose file could not be read
    QString SummaryWaiting;                                // %1 days whose changes wait to be written
    QString SummarySkipped;                                // %1 rows
    QString SkippedLine;                                   // %1 line number, %2 reason
    QString SkippedMore;                                   // %1 rows not listed
    // Why a row was skipped: no date, no name, no energy, no weight, text where a number belongs,
    // a value out of range.
    std::array<QString, 6> SkipReasons;
    QString ExportFirstDayTitle, ExportLastDayTitle; // the two calendars of the export
    QString NextButton, ExportButton;
    QString TotalsFileSuffix, WeighInsFileSuffix; // after the chosen name, before ".csv"
    QString NothingToExport;                      // %1 first day, %2 last day
    QString Exported;                             // %1 days, %2 portions, %3 the files, one a line
    // Column titles of the exported tables.
    QString DateTitle, NameTitle, AmountTitle, GramsTitle, EnergyPer100gTitle, KcalTitle, ProteinTitle, FatTitle,
        CarbohydrateTitle, PortionsTitle, WeightTitle;
};

// A week planned at once: what still fits today, a day repeated or days cleared over a range, the
// shopping list.
struct PlanWeekTexts
{
    QString FitsTodayTitle; // the product grid's column: how much fits in what is left of the day
    QString MenuItemRepeatDay, MenuItemClearDays, MenuItemShoppingList; // the meal list's pop-up items
    QString RepeatDayTitle, ClearDaysTitle;                             // the range dialog's titles
    QString RangeFrom, RangeTo;                                         // the first and the last day's labels
    QString NothingToRepeat;                                            // the shown day has no list
    QString DaysHaveLists;                  // %1 the days in the range that already have a list
    QString Append, Replace, Skip;          // the answers to it
    QString ShoppingTitle;                  // the shopping list's window, and its printed heading
    QString ShoppingRange;                  // %1 the first day, %2 the last: the printed heading's second line
    std::array<QString, 4> ShoppingColumns; // product, amount, grams, days
    // %1 how many, %2 the measure's name without its leading "1 ": "12 large"
    QString MeasureCount;
    QString BreakDishes;    // the check box: dishes as their ingredients
    QString ReadingDays;    // shown while the days are read
    QString NoListsInRange; // no day of the range has a list
    QString Close;          // the shopping list's button
};

// Fitting the day's amounts to the targets: the meal list's pop-up item and its preview dialog.
struct FitDayTexts
{
    QString MenuItem; // "Fit the amounts to my targets…"
    QString Title;
    QString Intro;
    // The foods: name, lock, amount now, fitted amount, the user's least and most grams.
    std::array<QString, 6> RowTitles;
    // The day's totals: what, now, fitted, target.
    std::array<QString, 4> TotalTitles;
    // Kilocalories, protein, fat, carbohydrate, fibre; and the units kcal and g.
    std::array<QString, 5> TargetNames;
    QString KcalUnit, GramUnit;
    QString Unmet;       // %1 target, %2 reached, %3 wanted, %4 Short or Over
    QString Short, Over; // %1 the amount with its unit
    QString ClosestPlan; // after the targets not met
    QString AllMet;
    QString LeftOut;          // %1 the targets some food's amount of which is not known
    QString NothingToFit;     // the list has no food whose amount can change
    QString LockName;         // %1 food: its lock check box for assistive technology
    QString MinName, MaxName; // %1 food: its bound edits for assistive technology
    QString ApplyButton, CancelButton;
};

// The Nutrients page: a day's (or the days' average) nutrients against the person's reference
// intakes, and the products that fill a gap.
struct NutrientsTexts
{
    QString TabSheet;
    QString RangeLabel;
    std::array<QString, 3> RangeItems; // this day, 7 days, 30 days
    QString NoList;                    // %1 the day, which has no list
    // %1 the days with a list (from DaysWithList), %2 the first day, %3 the last
    QString RangeLine;
    CountedText DaysWithList;              // "%n days"
    QString NoDays;                        // %1 the first day, %2 the last: no day with a list
    std::array<QString, 2> PersonLines;    // man, woman: %1 the age from Years
    CountedText Years;                     // "%n years", as the person lines need it
    QString NoReferenceAge;                // an age the reference intakes do not cover
    QString Disclaimer;                    // what a reference intake is, and the source table
    QString Legend;                        // the cue symbols in words
    std::array<QString, 6> Titles;         // nutrient, amount, reference intake, share, upper limit, note
    QString TableName;                     // for assistive technology
    std::array<QString, 3> CueWords;       // below the intake, met, above the upper limit
    std::array<QString, 2> EnergyCueWords; // saturated fat within and above its line
    std::array<QString, 2> KindNames;      // RDA, AI in full, for tooltips
    QString Percent;                       // %1 a share: "56 %"
    QString AtLeast;                       // %1 an amount or share that is a lower bound
    QString NoData;                        // no food of the day knew the nutrient
    CountedText FoodsWithoutData;          // %1 foods without data of %n foods
    // Notes on what an upper limit counts, %1 the limit: sodium's to stay below, one that counts
    // supplements only, vitamin A's for retinol only.
    QString LimitStayBelow, LimitSupplementsOnly, LimitRetinolOnly;
    QString SaltNote;         // %1 grams of salt
    QString SaturatedFatNote; // %1 per cent of the energy
    QString SugarsNote;       // %1 per cent of the energy
    QString CholesterolNote, NoReferenceNote, NiacinNote;
    QString FillGapButton; // also the table's pop-up item
    QString FillGapOrderName;
    std::array<QString, 2> FillGapOrders; // per 100 kcal, per 100 g
    std::array<QString, 3> FillGapTitles; // product, per 100 kcal, per 100 g
    QString FillGapTitle;                 // %1 the nutrient
    QString FillGapNoData;                // %1 the nutrient: no product of the table has its data
    QString FillGapListName;              // for assistive technology
    QString FillGapHint;                  // how a product goes into the portion
};

// A product's nutrients in detail (the product grid's pop-up item and its dialog) and the
// add-new-product panel's fields for what a label gives after the macros.
struct ProductDetailsTexts
{
    QString MenuItem;              // "Nutrients of the product…"
    QString Title;                 // %1 the product's name
    std::array<QString, 3> Titles; // nutrient, amount per 100 g, unit
    QString TableName;             // the table for assistive technology
    QString Hint;                  // under the table: what an empty cell means, how to type
    QString NotANumber;            // %1 the text typed, %2 the nutrient
    QString Negative;              // %1 the nutrient
    QString MoreThanWhole;         // %1 the amount with its unit, %2 the nutrient
    // The panel's row, in the order of a label: saturates under fat, sugars under carbohydrate.
    QString SaturatesLabel, SugarsLabel, FibreLabel, SaltLabel;
    QString SaltName;                // salt in messages, as NutrientNames name the others
    QString SaturatesAboveFat;       // %1 saturates, %2 fat, in grams
    QString SugarsAboveCarbohydrate; // %1 sugars, %2 carbohydrate, in grams
};

// Why a file could not be read or written, as the second line of CannotReadFile and CannotWriteFile
// (and the like): by the system's error number, by what Qt reported when the system gave none, and
// the program's own causes. No final full stop: WithDetail may follow.
struct FileReasonTexts
{
    QString AccessDenied;     // EACCES, EPERM
    QString NotFound;         // ENOENT
    QString NoSpace;          // ENOSPC
    QString QuotaExceeded;    // EDQUOT
    QString ReadOnlyDisk;     // EROFS
    QString IsFolder;         // EISDIR
    QString NotFolder;        // ENOTDIR
    QString AlreadyExists;    // EEXIST, ENOTEMPTY
    QString TooManyOpenFiles; // EMFILE, ENFILE
    QString InputOutput;      // EIO
    QString NameTooLong;      // ENAMETOOLONG
    QString TooManyLinks;     // ELOOP
    QString InUse;            // EBUSY, ETXTBSY
    QString TooLarge;         // EFBIG, EOVERFLOW
    QString NoMemory;         // ENOMEM
    QString SystemError;      // %1 the error number: one the program has no words for
    QString OpenFailed;       // what Qt reported when the system gave no number
    QString ReadFailed;
    QString WriteFailed;
    QString RenameFailed;
    QString RemoveFailed;
    QString ResourceFailed;
    QString UnknownFailure;
    QString NoFileName; // the program's own causes
    QString FolderNotMade;
    QString NoDiaryFile;          // a day outside the years the diary keeps
    QString OriginalBytesNotKept; // %1 the first name for a copy of the day's original bytes
    QString NotInCopy;            // an entry of a copy that belongs to neither of its folders
    QString OutsideFolder;
    QString IsLink;
    QString LinkInPlace;
    QString ArchiveNotMade;
    QString InsideMovedFolder; // the new per-user folder lies in the older one
    QString LinkNotMade;
    QString CopyDiffers;
    QString PlaceTaken; // a file, or a link or folder of another user, is where the folder must go
    QString WithDetail; // %1 a reason above, %2 the system's own words for it
};

// Importing products from a spreadsheet (the Product tables page)
struct ProductImportTexts
{
    QString ImportButton;         // "Import products…"
    QString FileFilter;           // the description of "*.csv *.tsv *.txt"
    QString DialogTitle;          // %1 file
    QString NoTable;              // %1 file: it holds no rows
    QString BasisLabel;           // before the choice of the two bases
    std::array<QString, 2> Bases; // per 100 g, per serving
    // A column's drop-down, by ImportField up to the nutrients: not imported, name, serving size,
    // energy in kcal and in kJ, protein, fat, carbohydrate, salt.
    std::array<QString, 9> Fields;
    QString NutrientField; // %1 a nutrient's name, %2 its unit: a nutrient in a column's drop-down
    QString ColumnName;    // %1 the column's header: the name of its drop-down for assistive technology
    QString PreviewLabel;  // over the preview of the first rows
    QString PreviewName;   // the preview's name for assistive technology
    QString SkippedLabel;  // over the lines that will be skipped
    QString SkippedLine;   // %1 line number, %2 reason
    // Why a line is skipped: no name, no energy, text where a number belongs, a value out of range,
    // no serving size when the figures are per serving.
    std::array<QString, 5> SkipReasons;
    CountedText WillImport;         // "%n products will be imported."
    CountedText WillSkip;           // "%n lines will be skipped."
    QString ImportButtonText;       // the dialog's button that imports
    CountedText DuplicatesQuestion; // %n products whose name the table has
    QString SkipButton, ReplaceButton, KeepBothButton;
    // What the import did: products added, replaced, left out, lines of the file skipped.
    CountedText Added, Replaced, LeftOut, SkippedLines;
    QString UndoHint;     // how the import is taken back
    QString UndoMenuItem; // the product grid's pop-up item that takes it back
    QString KcalUnit;     // after an energy in the preview
};

// Why an entry of a copy of the files is refused, by EntryProblem, and the count of more refused
// entries than the message names.
struct CopyEntryTexts
{
    std::array<QString, 14> Problems;
    CountedText More; // "… %n more"
};

struct LanguageTexts
{
    // Window and pages
    QString WindowTitle; // "Fodrina" in every language
    QString PersonalDataTabSheet, ProductTablesTabSheet, AboutTabSheet;
    // A copy of all the files (About page): the buttons, the file dialogs' filter, what was done,
    // and why a copy cannot be put back.
    QString SaveCopyButton, RestoreCopyButton, CopyFileDescription, CopySaved, RestoreQuestion, RestoreDone;
    QString CopyRefused, CopyUnsafe, CopyDamaged, CopyTooLarge, CopyNotACopy;

    // Personal data page
    QString Prompt; // YouNeedCaloriesPerDayText before a calculation
    QString AgeLabel, HeightLabel, WeightLabel, GenderGroupBox, MaleRadioButton, FemaleRadioButton;
    QString CalculateBMRButton, ActivityLabel, LanguageLabel;
    std::array<QString, 6> ActivityItems; // Russian item 4 ends with a blank
    // Result message: ResultPrefix + target + ResultSuffix + "\n" + ResultNote
    QString ResultPrefix, ResultSuffix, ResultNote;

    // Product tables page
    std::array<QString, ProductColumnCount> ProductGridTitles; // OtherNames from Search.OtherNamesTitle
    QString HowMuchPerDayLabel, KgKcalSwitch, SearchLabel, FindNextButton, FindPreviousButton;
    // Beside the search box when no product holds the text (%1); what Return then does.
    QString SearchNoMatch, SearchNoMatchHint;
    QString ProductKgLabel, ProductGLabel, QuantityLabel;
    QString AddProductButton, DeleteProductButton, ClearButton;
    std::array<QString, MealColumnCount> MealGridTitles;

    // Add-new-product panel
    QString AddNewProductNameLabel, kcalLabel, GramsLabel, ProteinLabel, FatLabel, CarbohydrateLabel;
    QString AddNewProductButton, CancelAddProductButton;

    // Pop-up menus
    QString MenuItemEditProduct, MenuItemDeleteSelectedProduct, MenuItemAddNewProduct;
    QString MenuItemLoadSelectedProductsList, MenuItemSaveSelectedProductsList;

    // Bottom of the window
    QString TotalCaloriesLabel, CaloriesPerDayLabel, Lose1kgPerWeekLabel, Lose05kgPerWeekLabel, MaintainYourWeightLabel;

    // Words of the arithmetic
    DailyTargetWords TargetWords; // " kcalc (100 %)", " kcalc (", "%)"; Lithuanian uses the English
    AmountWords PerDayWords;      // "unlimited", " kg ", " g"
    ForecastWords Forecast;       // prefixes, per-week words, the short empty-list prompt
    QString ClearedListPrompt;    // OutputText after "Clear all" (the longer Lithuanian form)

    // The nutrient line under the meal list: %1 protein grams, %2 its share of the energy, %3 and %4
    // fat, %5 and %6 carbohydrate; then, when some rows have none, UnknownNutrientRows for their
    // number.
    QString NutrientTotalsLine;
    CountedText UnknownNutrientRows;
    QString NutrientSplitName; // the split bar's name before its text, for assistive technology

    // Names for assistive technology of the controls that have no label of their own
    QString ProductGridName, MealGridName, ChosenProductName, ForecastName;

    // Messages
    QString LoadingProductTable;        // "Loading product list table..."
    QString SelectProductToAdd;         // "Please select and add the product from the list."
    QString WeightMustBePositive;       // "The weigth of the product must be bigger than 0 grams."
    QString PortionTooLarge;            // a portion whose weight cannot be held (pasted absurd quantity)
    QString SelectProductToDelete;      // "Please select the product for deletion."
    QString DeleteQuestion;             // "Do you realy want to delete\n" (then the name, "\n", "?")
    QString GramsMustBePositive;        // the add-new-product panel's grams box holds 0
    QString CannotReadFile;             // %1 file name, %2 the system's reason
    QString CannotWriteFile;            // %1 file name, %2 the system's reason
    QString NotRegularFileReason;       // %2 of CannotReadFile for a pipe, a device and the like
    QString NotTextFileReason;          // %2 of CannotReadFile for a file holding NUL characters
    QString ReplaceChangedFileQuestion; // %1 file name: another program changed the table file since it was read
    QString ChangedFileKeptReason;      // %2 of CannotWriteFile when the user kept that other version
    QString CloseWithoutSaving;         // %1 file name: the product table could not be written at close;
                                        // asks whether to close anyway (the edits are then lost)
    QString MealListFileFilter;         // "Product list files (*.cal)" — the mask "*.ca" is added by the caller

    // About page: line 1 prefix ("Fodrina v. "), lines 3, 5, 6, 7, 9, the three pieces of line 12,
    // and the captions of lines 14 and 17.
    QString AboutVersionPrefix, AboutLine3, AboutLine5, AboutLine6, AboutLine7, AboutLine9;
    QString AboutCompiledFor, AboutCompilationDate, AboutTime;
    QString AboutIniLocation, AboutTablesLocation;

    CueTexts Cues;
    ShareTexts Share;

    // %1 file name: the product table could not be read, so the products added to it since cannot
    // be written there; they are dropped when the language changes.
    QString UnreadTableChangesDropped;
    MeasureTexts Measures;
    FolderTexts Folders;
    EverydayTexts Everyday;
    SearchTexts Search;
    DiaryTexts Diary;
    ProgressTexts Progress;
    MeasureFaultTexts MeasureFaults;
    // Importing history and exporting the diary
    HistoryTexts History;

    // Nutrient data: the nutrients beyond the macros as food labels name them (indexed by Nutrient),
    // the units of their amounts (indexed by NutrientUnit), and their part of the printed plan.
    std::array<QString, NutrientCount> NutrientNames;
    std::array<QString, 3> NutrientUnits; // "g", "mg", "µg"
    QString PlanNutrients;                // the heading of the day's nutrients on the printed plan
    QString PlanNutrientsAtLeast;         // what "≥" before an amount there means
    // A week at once and the shopping list
    PlanWeekTexts PlanWeek;
    // Fitting the day's amounts to the targets
    FitDayTexts FitDay;
    // The Nutrients page
    NutrientsTexts Nutrients;
    // The printed plan's forecast: the window's forecast words with prefixes that read as a neutral
    // line on paper ("Weight loss: ..."), where the window speaks to the user.
    QString PrintedLosingPrefix, PrintedGainingPrefix;
    // A product's nutrients in detail and the add-new-product panel's label fields
    ProductDetailsTexts ProductDetails;
    // Failure reasons of files in the user's language
    FileReasonTexts FileReasons;
    // Importing products from a spreadsheet
    ProductImportTexts ProductImport;
    // Why an entry of a copy of the files is refused
    CopyEntryTexts CopyEntries;
};

// The table of Language 1..3, or nullptr for any other value: the caller then writes no text and
// the controls keep what they showed.
const LanguageTexts *TextsFor(int Language);

struct AboutFacts
{
    QString ProgramVersion, PlatformName, BuildDate, BuildTime, WebAddress;
    QString IniFileName, EnglishProductTableFileName, RussianProductTableFileName, LithuanianProductTableFileName;
    QString DiaryFolder;
};

// The lines of the About page, in order: the 20 lines of old, then an empty line, the caption of
// the diary folder and the folder.
QStringList AboutLines(const LanguageTexts &Texts, const AboutFacts &Facts);

// The collation of Language's product table (English for any value outside 1..3).
QLocale CollationLocale(int Language);

// The platform this program was built for: "Linux 64-bit", "macOS 64-bit", ...
QString PlatformName();

} // namespace Fodrina
