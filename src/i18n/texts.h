// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the interface shows, in English, Russian and Lithuanian. The window code asks for the
// table of the current language and never chooses between the three itself.

#include "model/columns.h"
#include "model/energy.h"
#include "model/meal_totals.h"
#include "model/portions.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

namespace Fodrina {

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
    QString PlanPercent; // %1 total kcal, %2 its percentage of the daily target (with " %")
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

// Measures the program cannot use: a hand-written measure it does not understand, and grams that
// would weigh nothing in a portion.
struct MeasureFaultTexts
{
    QString MeasureGramsTooSmall; // the add-new-product panel's measure of 0.5 g or less
    QString NotUnderstoodTip;     // tooltip of a Measure cell marked as not understood
};

struct LanguageTexts
{
    // Window and pages
    QString WindowTitle; // "Fodrina" in every language
    QString PersonalDataTabSheet, ProductTablesTabSheet, AboutTabSheet;

    // Personal data page
    QString Prompt; // YouNeedCaloriesPerDayText before a calculation
    QString AgeLabel, HeightLabel, WeightLabel, GenderGroupBox, MaleRadioButton, FemaleRadioButton;
    QString CalculateBMRButton, ActivityLabel, LanguageLabel;
    std::array<QString, 6> ActivityItems; // Russian item 4 ends with a blank
    // Result message: ResultPrefix + target + ResultSuffix + "\n" + ResultNote
    QString ResultPrefix, ResultSuffix, ResultNote;

    // Product tables page
    std::array<QString, ProductColumnCount> ProductGridTitles;
    QString HowMuchPerDayLabel, KgKcalSwitch, SearchLabel, FindNextButton, FindPreviousButton;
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
    AmountWords PortionWords;     // Unlimited unused; " kg ", " g" (Lithuanian uses the English)
    ForecastWords Forecast;       // prefixes, per-week words, the short empty-list prompt
    QString ClearedListPrompt;    // OutputText after "Clear all" (the longer Lithuanian form)

    // The nutrient line under the meal list: %1 protein grams, %2 its share of the energy, %3 and %4
    // fat, %5 and %6 carbohydrate; then, when some rows have none, UnknownNutrientRows for their
    // number (forms for one, few and many: see PluralForm).
    QString NutrientTotalsLine;
    std::array<QString, 3> UnknownNutrientRows;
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
    MeasureFaultTexts MeasureFaults;
};

// Which of the three plural forms (one, few, many) goes with Count in Language: English one/many,
// Russian and Lithuanian by their rules of the last two digits.
int PluralForm(int Language, qint64 Count);

// The table of Language 1..3, or nullptr for any other value: the caller then writes no text and
// the controls keep what they showed.
const LanguageTexts *TextsFor(int Language);

struct AboutFacts
{
    QString ProgramVersion, PlatformName, BuildDate, BuildTime, WebAddress;
    QString IniFileName, EnglishProductTableFileName, RussianProductTableFileName, LithuanianProductTableFileName;
};

// The 20 lines of the About page, in order.
QStringList AboutLines(const LanguageTexts &Texts, const AboutFacts &Facts);

// The collation of Language's product table (English for any value outside 1..3).
QLocale CollationLocale(int Language);

// The platform this program was built for: "Linux 64-bit", "macOS 64-bit", ...
QString PlatformName();

} // namespace Fodrina
