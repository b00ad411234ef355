// SPDX-License-Identifier: GPL-3.0-or-later
// The interface texts. Their English source stands here; the other languages come from Qt's
// translation files (translations/fodrina_<language>.ts, compiled into the program), and English's
// plural forms from fodrina_en.ts. The texts keep the program's established wording character for
// character, its misspellings ("Weigth", "realy", "Moderatetely", "kcalc") and the trailing blank of
// Russian activity item 4 included: saved meal lists, screenshots and users' habits depend on them,
// so do not "fix" them, in the source or in a translation.

#include "i18n/texts.h"

#include "model/languages.h"

#include <QTranslator>

#include <limits>
#include <memory>
#include <vector>

namespace Fodrina {

// Keeps where a counted text is to be looked up; nothing is translated yet. The form is asked for
// at each call, so Translator, Context, Source and Disambiguation must stay valid for as long as
// the object is used. TranslatedTexts passes string literals and the translator of a Table that
// TextsFor keeps for the program's life.
CountedText::CountedText(const QTranslator *Translator, const char *Context, const char *Source,
                         const char *Disambiguation)
    : Translator(Translator), Context(Context), Source(Source), Disambiguation(Disambiguation)
{
}

QString CountedText::operator()(qint64 Count) const
{
    // A default-made CountedText has no source and gives an empty text for every count.
    if (!Source)
        return {};
    // Qt's plural rules look at an int; the last digits decide the form, so a count beyond its range
    // is brought into it with its last six digits kept.
    constexpr qint64 Limit = std::numeric_limits<int>::max();
    // Example: 3000000123 lies beyond 2147483647 and becomes 123, which picks the same plural
    // form. -3000000123 becomes -123, because % keeps the sign of the dividend in C++. Counts
    // inside the int range pass unchanged.
    const int Form = static_cast<int>(Count > Limit || Count < -Limit ? Count % 1000000 : Count);
    // Form is the n that selects the plural form. Without a translator nothing is looked up, and
    // Text stays empty.
    QString Text = Translator ? Translator->translate(Context, Source, Disambiguation, Form) : QString();
    // An untranslated text, or no translator at all, falls back to the English source, with its %n
    // still in it.
    if (Text.isEmpty())
        Text = QString::fromUtf8(Source);
    // Every %n receives the whole Count in plain digits, not Form, and with no digit grouping. So
    // 3000000123 shows as "3000000123" although its form was chosen from 123.
    return Text.replace(QLatin1String("%n"), QString::number(Count));
}

namespace {

// Marks a text whose form depends on a count.
enum CountedMark { Counted };

// One language's compiled translation, read from the program's resources. A text it lacks stays in
// English, so a missing or damaged file never leaves a control empty.
class Translation
{
public:
    // Loads the compiled file from the resources under :/i18n/, named fodrina_ followed by Code
    // and .qm. A failed load only warns: the translator stays empty, and every later lookup gives
    // the English source.
    explicit Translation(const QString &Code)
    {
        if (!Translator.load(QStringLiteral(":/i18n/fodrina_") + Code + QStringLiteral(".qm")))
            qWarning("No compiled translation for language \"%s\"", qPrintable(Code));
    }
    QString translate(const char *Context, const char *Source, const char *Disambiguation = nullptr) const
    {
        // A lookup without a plural count. The context and the disambiguation must match the ones
        // the translation file was made with, or the text is not found.
        const QString Text = Translator.translate(Context, Source, Disambiguation);
        // The source is read as UTF-8, so the ellipses, dashes and curly quotation marks of the
        // English texts come through intact when no translation is found.
        return Text.isEmpty() ? QString::fromUtf8(Source) : Text;
    }
    // The CountedMark argument only picks this overload. The result keeps the address of this
    // object's Translator, so the Translation must outlive every CountedText made here; the Table
    // in TextsFor keeps the two together for that reason.
    CountedText translate(const char *Context, const char *Source, const char *Disambiguation, CountedMark) const
    {
        return CountedText(&Translator, Context, Source, Disambiguation);
    }

private:
    // QTranslator is a QObject and cannot be copied, so neither can a Translation. The CountedText
    // objects made by the second translate point at this member.
    QTranslator Translator;
};

// Every text of the window, from the English source through Translation T.
LanguageTexts TranslatedTexts(const Translation &T)
{
    // Every field is looked up by its context and English source, so two fields with the same
    // source in one context share one translation. Where they must be free to differ, a third
    // argument tells them apart, as the two "kcal/100 g" titles show. Fields passed Counted become
    // CountedText objects that choose their plural form only when called with a count. The
    // designated initializers must follow the order in which LanguageTexts declares its members,
    // or the code does not compile, and a member not named here keeps its default.
    return LanguageTexts{
        .WindowTitle = T.translate("Main", "Fodrina"),
        .PersonalDataTabSheet = T.translate("Main", "Personal data"),
        .ProductTablesTabSheet = T.translate("Main", "Product tables"),
        .AboutTabSheet = T.translate("Main", "About"),
        .SaveCopyButton = T.translate("Main", "Save a copy of all my files…"),
        .RestoreCopyButton = T.translate("Main", "Restore from a copy…"),
        .CopyFileDescription = T.translate("Main", "Copies of Fodrina's files"),
        .CopySaved = T.translate("Main", "A copy of all your files was saved as %1.\nFiles in it: %2."),
        .RestoreQuestion = T.translate(
            "Main", "Put back the files of the copy %1?\n\nFiles in it: %2. Your present files are first kept as a "
                    "copy of their own, %3. Fodrina then closes; start it again to work with the files put back."),
        .RestoreDone = T.translate("Main", "The files of the copy are back. Fodrina closes now; start it "
                                           "again.\n\nYour files as they were are kept in %1."),
        .CopyRefused = T.translate("Main", "The copy %1 cannot be put back; nothing was changed.\n\n%2"),
        .CopyUnsafe = T.translate(
            "Main", "It holds entries that would be written outside Fodrina's folders, or that are not plain files:"),
        .CopyDamaged = T.translate("Main", "It is damaged or not a zip archive."),
        .CopyTooLarge = T.translate("Main", "It is larger than any copy of Fodrina's files could be."),
        .CopyNotACopy = T.translate("Main", "It holds no files of Fodrina."),
        .Prompt = T.translate("Main", "Please enter your personal data:"),
        .AgeLabel = T.translate("Main", "Age (years)"),
        .HeightLabel = T.translate("Main", "Height (cm)"),
        .WeightLabel = T.translate("Main", "Weight (kg)"),
        .GenderGroupBox = T.translate("Main", "Gender"),
        .MaleRadioButton = T.translate("Main", "Male"),
        .FemaleRadioButton = T.translate("Main", "Female"),
        .CalculateBMRButton = T.translate("Main", "Calculate"),
        .ActivityLabel = T.translate("Main", "Activity"),
        .LanguageLabel = T.translate("Main", "Language"),
        .ActivityItems =
            {
                T.translate("Main", "Basal Metabolic Rate (BMR)"),
                T.translate("Main", "Sedentary – little or no exercise"),
                T.translate("Main", "Lightly Active – exercise/sports 1-3 times/week"),
                T.translate("Main", "Moderatetely Active – exercise/sports 3-5 times/week"),
                T.translate("Main", "Very Active – hard exercise/sports 6-7 times/week"),
                T.translate("Main", "Extra Active – very hard exercise/sports or physical job"),
            },
        .ResultPrefix = T.translate("Main", "You need "),
        .ResultSuffix = T.translate("Main", " kilocalories per day to maintain your weight"),
        .ResultNote = T.translate("Main", "(calculated by Mifflin - St Jeor equation)"),
        .ProductGridTitles =
            {
                T.translate("Main", "Product"),
                T.translate("Main", "kcal/100 g", "ProductGridTitles[1]"),
                T.translate("Main", "Protein, g"),
                T.translate("Main", "Fat, g"),
                T.translate("Main", "Carbohydrate, g"),
                T.translate("Main", "You can eat per day"),
                T.translate("Main", "Measure"),
            },
        .HowMuchPerDayLabel = T.translate("Main", "You can eat per day"),
        .KgKcalSwitch = T.translate("Main", "Full details"),
        .SearchLabel = T.translate("Main", "Quick search"),
        .FindNextButton = T.translate("Main", "Find next"),
        .FindPreviousButton = T.translate("Main", "Find previous"),
        .SearchNoMatch = T.translate("Main", "No product named “%1”"),
        .SearchNoMatchHint = T.translate("Main", "Enter adds it to the table as a new product"),
        .ProductKgLabel = T.translate("Main", "kg"),
        .ProductGLabel = T.translate("Main", "grams"),
        .QuantityLabel = T.translate("Main", "Quantity"),
        .AddProductButton = T.translate("Main", "Add product"),
        .DeleteProductButton = T.translate("Main", "Delete product"),
        .ClearButton = T.translate("Main", "Clear all"),
        .MealGridTitles =
            {
                T.translate("Main", "Product"),
                T.translate("Main", "Weigth"),
                T.translate("Main", "kcal/100 g", "MealGridTitles[2]"),
                T.translate("Main", "Weigth"),
                T.translate("Main", "Final kcal"),
                T.translate("Main", "Protein, g"),
                T.translate("Main", "Fat, g"),
                T.translate("Main", "Carbohydrate, g"),
            },
        .AddNewProductNameLabel = T.translate("Main", "Product name"),
        .kcalLabel = T.translate("Main", "kcal"),
        .GramsLabel = T.translate("Main", "grams"),
        .ProteinLabel = T.translate("Main", "Protein, g"),
        .FatLabel = T.translate("Main", "Fat, g"),
        .CarbohydrateLabel = T.translate("Main", "Carbohydrate, g"),
        .AddNewProductButton = T.translate("Main", "Add new product"),
        .CancelAddProductButton = T.translate("Main", "Cancel"),
        .MenuItemEditProduct = T.translate("Main", "Edit product"),
        .MenuItemDeleteSelectedProduct = T.translate("Main", "Delete selected product"),
        .MenuItemAddNewProduct = T.translate("Main", "Add new product"),
        .MenuItemLoadSelectedProductsList = T.translate("Main", "Add product list which was saved earlier"),
        .MenuItemSaveSelectedProductsList = T.translate("Main", "Save current list of selected products"),
        .TotalCaloriesLabel = T.translate("Main", "Total kiloCalories per day"),
        .CaloriesPerDayLabel = T.translate("Main", "Calories per day"),
        .Lose1kgPerWeekLabel = T.translate("Main", "to lose 1 kg per week"),
        .Lose05kgPerWeekLabel = T.translate("Main", "to lose 0.5 kg per week"),
        .MaintainYourWeightLabel = T.translate("Main", "to maintain your weight"),
        .TargetWords =
            {
                .Unit100 = T.translate("TargetWords", " kcalc (100 %)"),
                .UnitOpen = T.translate("TargetWords", " kcalc ("),
                .Close = T.translate("TargetWords", "%)"),
            },
        .PerDayWords =
            {
                .Unlimited = T.translate("PerDayWords", "unlimited"),
                .Kilogram = T.translate("PerDayWords", " kg "),
                .Gram = T.translate("PerDayWords", " g"),
            },
        // A portion is never "unlimited": that word stays empty in every language.
        .Forecast =
            {
                .LosingPrefix = T.translate("Forecast", "You will lose "),
                .GainingPrefix = T.translate("Forecast", "You will gain "),
                .Kilogram = T.translate("Forecast", " kg "),
                .GramsPerWeek = T.translate("Forecast", " g per week"),
                .KilogramsPerWeek = T.translate("Forecast", " kg per week"),
                .EmptyList = T.translate("Forecast", "Please select and add products"),
            },
        .ClearedListPrompt = T.translate("Main", "Please select and add products"),
        .NutrientTotalsLine =
            T.translate("Main", "Protein %1 g (%2%) · fat %3 g (%4%) · carbohydrate %5 g (%6%) of the energy"),
        .UnknownNutrientRows = T.translate("Main", "%n products without nutrient data", nullptr, Counted),
        .NutrientSplitName = T.translate("Main", "Energy split: "),
        .ProductGridName = T.translate("Main", "Product table"),
        .MealGridName = T.translate("Main", "Selected products"),
        .ChosenProductName = T.translate("Main", "Chosen product"),
        .ForecastName = T.translate("Main", "Weekly forecast"),
        .LoadingProductTable = T.translate("Main", "Loading product list table..."),
        .SelectProductToAdd = T.translate("Main", "Please select and add the product from the list."),
        .WeightMustBePositive = T.translate("Main", "The weigth of the product must be bigger than 0 grams."),
        .PortionTooLarge = T.translate("Main", "The weight of the portion is too large."),
        .SelectProductToDelete = T.translate("Main", "Please select the product for deletion."),
        .DeleteQuestion = T.translate("Main", "Do you realy want to delete\n"),
        .GramsMustBePositive = T.translate("Main", "The number of grams must be bigger than 0."),
        .CannotReadFile = T.translate("Main", "Cannot read file \"%1\":\n%2"),
        .CannotWriteFile = T.translate("Main", "Cannot write file \"%1\":\n%2"),
        .NotRegularFileReason = T.translate("Main", "It is not an ordinary file (a pipe or a device, for instance)."),
        .NotTextFileReason = T.translate("Main", "It is not a text file."),
        .ReplaceChangedFileQuestion = T.translate(
            "Main", "%1\nwas changed by another program since Fodrina read it. Replace it with the table shown here?"),
        .ChangedFileKeptReason = T.translate(
            "Main", "Another program changed it since Fodrina read it, and you chose to keep that version."),
        .CloseWithoutSaving = T.translate(
            "Main",
            "The product table could not be saved to\n%1\n\nClose anyway? Your changes to the table will be lost."),
        .MealListFileFilter = T.translate("Main", "Product list files (*.cal)"),
        .AboutVersionPrefix = T.translate("Main", "Fodrina v. "),
        .AboutLine3 = T.translate("Main", "“Fodrina” allows calculating the calories of your food based on your age, "
                                          "gender, height, weight and physical activity level."),
        .AboutLine5 =
            T.translate("Main", "“Fodrina” allows adding of new products/entries into the product list table."),
        .AboutLine6 =
            T.translate("Main", "You can add new products/entries into the product list table by right clicking with "
                                "the mouse on the product list table and then pop-up menu shows the menu: “Edit "
                                "product”, “Delete selected product”, “Add new product”."),
        .AboutLine7 = T.translate(
            "Main", "The second table which shows the selected products also has pop-up menu which shows up after "
                    "right clicking it with the mouse. This pop-up menu allows to: “Add product list which was saved "
                    "earlier” (i.e. load from file) and “Save current list of selected products” (i.e. save to file)."),
        .AboutLine9 = T.translate("Main", "For latest version and more information please visit:"),
        .AboutCompiledFor = T.translate("Main", "Fodrina compiled for "),
        .AboutCompilationDate = T.translate("Main", ", compilation date: "),
        .AboutTime = T.translate("Main", ", time: "),
        .AboutIniLocation = T.translate("Main", "INI file location:"),
        .AboutTablesLocation = T.translate("Main", "Product tables files location:"),
        .Cues =
            {
                .Calculation =
                    {
                        .Pattern = T.translate("Cues", "Basal metabolic rate %1 kcal × %2 (%3) = %4 kcal"),
                        .ActivityNames =
                            {
                                T.translate("Cues", "BMR only"),
                                T.translate("Cues", "sedentary"),
                                T.translate("Cues", "lightly active"),
                                T.translate("Cues", "moderately active"),
                                T.translate("Cues", "very active"),
                                T.translate("Cues", "extra active"),
                            },
                    },
                .SafeMinimum =
                    {
                        .BelowMinimum = T.translate(
                            "Cues", "Below the safe minimum of %1 kcal a day. Ask a doctor before eating this little."),
                        .BelowBasalRate = T.translate("Cues", "Below your basal metabolic rate of %1 kcal a day. Ask a "
                                                              "doctor before eating this little."),
                    },
                .StatusCues =
                    {
                        T.translate("Cues", "Too little: less than the target to lose 1 kg per week"),
                        T.translate("Cues", "Rather little: between the targets to lose 1 kg and 0.5 kg per week"),
                        T.translate("Cues",
                                    "On track: between the target to lose 0.5 kg per week and the daily target"),
                        T.translate("Cues", "Too much: the daily target is reached or exceeded"),
                    },
                .StatusBoxName = T.translate("Cues", "Status of the daily total"),
                .ForecastNote = T.translate("Cues", "An estimate that takes 7,000 kcal for 1 kg of body weight."),
                .EnergyCheck =
                    {
                        .NutrientsOnly = T.translate("Cues", "Nutrients give %1 kcal/100 g"),
                        .Agrees = T.translate("Cues", "Nutrients give %1 kcal/100 g; typed: %2 kcal/100 g"),
                        .Differs = T.translate(
                            "Cues", "⚠ Nutrients give %1 kcal/100 g; typed: %2 kcal/100 g. Please check the figures."),
                    },
            },
        .Share =
            {
                .MenuItemCopy = T.translate("Share", "Copy the list"),
                .MenuItemExport = T.translate("Share", "Export the list as CSV"),
                .MenuItemPrint = T.translate("Share", "Print the list"),
                .MealTitles =
                    {
                        T.translate("Share", "Product"),
                        T.translate("Share", "Weight, g"),
                        T.translate("Share", "Energy, kcal"),
                        T.translate("Share", "Protein, g"),
                        T.translate("Share", "Fat, g"),
                        T.translate("Share", "Carbohydrate, g"),
                    },
                .CsvFileFilter = T.translate("Share", "Spreadsheet files, CSV"),
                .ReplaceFileQuestion =
                    T.translate("Share", "The file \"%1\" already exists.\nDo you want to replace it?"),
                .PlanTitle = T.translate("Share", "Meal plan for %1"),
                .PlanTargets = T.translate("Share", "Daily targets"),
                .PlanTotal = T.translate("Share", "Total"),
                .PlanSplit = T.translate("Share", "Energy split"),
                .PlanForecast = T.translate("Share", "Weekly forecast"),
                .PlanPercent = T.translate("Share", "Total: %1 kcal, %2 of the daily target"),
                .PlanPage = T.translate("Share", "Page %1 of %2"),
            },
        .UnreadTableChangesDropped =
            T.translate("Main", "The product table could not be read from\n%1\n\nThe products added to it since then "
                                "cannot be saved to that file and are dropped with the change of language."),
        .Measures =
            {
                .MeasureNameLabel = T.translate("Measures", "Measure"),
                .MeasureNameExample = T.translate("Measures", "1 large"),
                .MeasureGramsLabel = T.translate("Measures", "g"),
                .MeasureGramsName = T.translate("Measures", "Weight of the measure, g"),
                .MeasureGramsMustBePositive =
                    T.translate("Measures", "The weight of the measure must be a number of grams bigger than 0."),
                .MeasureNotUnderstood =
                    T.translate("Measures", "“%1” is not a measure, so the measure was not changed.\nWrite it as “1 "
                                            "large = 50 g” or “50 g”, or leave the cell empty to remove it."),
                .PortionHint = T.translate(
                    "Measures", "Enter adds one measure and Quantity counts measures; type grams to weigh instead."),
                .MenuItemSaveListAsProduct = T.translate("Measures", "Save the list as a product"),
                .DishNameLabel = T.translate("Measures", "Product name"),
                .DishWeightLabel = T.translate("Measures", "Weight of the finished dish, g"),
                .DishServingsLabel = T.translate("Measures", "Servings (optional)"),
                .OneServing = T.translate("Measures", "1 serving"),
                .ListIsEmpty = T.translate("Measures", "The list is empty: there is nothing to save as a product."),
                .DishNameMissing = T.translate("Measures", "Please enter the name of the product."),
                .DishWeightWrong = T.translate(
                    "Measures", "The weight of the dish must be a number of grams from 1 to 100000 (100 kg)."),
                .DishServingsWrong = T.translate(
                    "Measures", "The number of servings must be a whole number bigger than 0, or left empty."),
                .DishCancel = T.translate("Measures", "Cancel"),
            },
        .Folders =
            {
                .MoveFailed = T.translate(
                    "Folders",
                    "Fodrina now keeps its files in %2, but could not move them there from %1 (%3). Your files stay in "
                    "%1 and are used from there; nothing was lost. The move is tried again at the next start."),
                .NotAnswering =
                    T.translate("Folders", "Fodrina is already running for this user, but its window does not answer. "
                                           "Close it (or end the program) and start Fodrina again."),
            },
        .Everyday =
            {
                .Yes = T.translate("Everyday", "&Yes"),
                .No = T.translate("Everyday", "&No"),
                .Ok = T.translate("Everyday", "OK"),
                .Cancel = T.translate("Everyday", "Cancel"),
                .PercentSign = T.translate("Everyday", "%"),
                .PrintedTargets =
                    {
                        T.translate("Everyday", "Maintaining weight:"),
                        T.translate("Everyday", "Losing 0.5 kg a week:"),
                        T.translate("Everyday", "Losing 1 kg a week:"),
                    },
                .PrintedKcal = T.translate("Everyday", " kcal"),
                .DishNameExists = T.translate(
                    "Everyday", "A product named “%1” is already in the table.\nAdd another one with the same name?"),
                .DishServingTooSmall = T.translate("Everyday", "With so many servings one serving would weigh less "
                                                               "than half a gram. Please enter fewer servings."),
                .ShowDetails = T.translate("Everyday", "Show details…"),
                .HideDetails = T.translate("Everyday", "Hide details…"),
            },
        .Search =
            {
                .OtherNamesTitle = T.translate("Search", "Other names"),
            },
        .Diary =
            {
                .DateFormat = T.translate("Diary", "dddd, d MMMM yyyy"),
                .PreviousDay = T.translate("Diary", "Previous day (Alt+←)"),
                .NextDay = T.translate("Diary", "Next day (Alt+→)"),
                .TodayButton = T.translate("Diary", "Today"),
                .TodayTip = T.translate("Diary", "Back to today (Alt+Home)"),
                .DateButtonName = T.translate("Diary", "Shown day: %1"),
                .DateButtonTip = T.translate("Diary", "Choose a day in the calendar"),
                .CalendarName = T.translate("Diary", "Diary calendar: days with a list are bold"),
                .DayTotal = T.translate("Diary", "%1 kcal"),
                .MenuItemAddOtherDay = T.translate("Diary", "Add the list of another day…"),
                .MenuItemBringBackCleared = T.translate("Diary", "Bring back the cleared list"),
                .ChooseDayTitle = T.translate("Diary", "Add the list of another day"),
                .AddDayButton = T.translate("Diary", "Add"),
                .OtherDayIsEmpty = T.translate("Diary", "%1 has no list."),
                .UndoAction = T.translate("Diary", "Undo the last change of the list"),
                .RedoAction = T.translate("Diary", "Redo the change of the list"),
                .ReplaceUnreadDayQuestion =
                    T.translate("Diary", "%1\ncould not be read when this day was shown, so the list shown here may "
                                         "lack what the file holds. Replace the file with the list shown here?"),
                .ReplaceChangedDayQuestion = T.translate(
                    "Diary",
                    "%1\nwas changed by another program since Fodrina read it. Replace it with the list shown here?"),
                .CannotWriteDiary =
                    T.translate("Diary", "The diary cannot be saved in the folder\n%1\n\n%2\n\nThe list stays in the "
                                         "window; Fodrina tries again at the next change and when it closes."),
                .CloseWithUnwrittenDays = T.translate("Diary", "The lists of some days could not be saved in the diary "
                                                               "folder\n%1\n\nClose anyway? Those lists will be lost."),
                .AboutDiaryLocation = T.translate("Diary", "Diary folder:"),
            },
        .Progress =
            {
                .TabSheet = T.translate("Progress", "Progress"),
                .RangeLabel = T.translate("Progress", "Show"),
                .RangeItems =
                    {
                        T.translate("Progress", "4 weeks"),
                        T.translate("Progress", "3 months"),
                        T.translate("Progress", "1 year"),
                        T.translate("Progress", "Everything"),
                    },
                .WeightChartName = T.translate("Progress", "Weight chart"),
                .IntakeChartName = T.translate("Progress", "Kilocalories per day chart"),
                .WeekTableName = T.translate("Progress", "Weeks"),
                .TrendLine = T.translate("Progress", "Trend %1 kg, %2 kg a week over the last %3"),
                .Weeks = T.translate("Progress", "%n weeks", nullptr, Counted),
                .Days = T.translate("Progress", "%n days", nullptr, Counted),
                .NoTrend = T.translate("Progress", "A trend needs at least two weigh-ins. Record your weight below, or "
                                                   "press Calculate on the Personal data page."),
                .TrendNoRate =
                    T.translate("Progress", "Trend %1 kg. A rate per week needs weigh-ins at least a week apart."),
                .WeightChartWhat = T.translate(
                    "Progress",
                    "Points: your weigh-ins. Line: the trend, an average that smooths out day-to-day swings."),
                .WeighInTip = T.translate("Progress", "%1: %2 kg, trend %3 kg"),
                .IntakeChartWhat = T.translate(
                    "Progress", "Bars: kilocalories of each day with a list; days without one are left empty. Line: "
                                "your daily target, %4 kcal. Average %1 kcal on %2 of %3 days."),
                .NoIntake =
                    T.translate("Progress", "No day in this range has a list yet. Line: your daily target, %1 kcal."),
                .IntakeTip = T.translate("Progress", "%1: %2 kcal"),
                .ReadingDiary = T.translate("Progress", "Reading the diary…"),
                .DiaryNotRead =
                    T.translate("Progress", "The diary could not be read. Open this page again to try once more."),
                .WeightDateLabel = T.translate("Progress", "Day"),
                .WeightKgLabel = T.translate("Progress", "Weight, kg"),
                .SaveWeightButton = T.translate("Progress", "Record weight"),
                .RemoveWeightButton = T.translate("Progress", "Remove"),
                .WeightNotAllowed =
                    T.translate("Progress", "The weight must be a number bigger than 0 and at most 500 kg."),
                .BadWeightLines =
                    T.translate("Progress", "%1, line %2: this is not a day with a weight. Lines like this (%3 in all) "
                                            "stay in the file as they are and are left out."),
                .EstimateTitle = T.translate("Progress", "What you really burn"),
                .FormulaTarget = T.translate("Progress", "By the formula (Personal data): %1 kcal a day."),
                .CurrentTarget = T.translate("Progress", "Your daily target now: %1 kcal."),
                .EstimateLine =
                    T.translate("Progress", "By your diary and weight: %1 kcal a day, likely between %2 and %3. Based "
                                            "on %4 days, %5 of them with a list, and %6 weigh-ins."),
                .EstimateMissing = T.translate("Progress", "Not enough data for an estimate yet: %1."),
                .MoreDays = T.translate("Progress", "%n more days since the first weigh-in", nullptr, Counted),
                .MoreLoggedDays = T.translate("Progress", "%n more days with a list", nullptr, Counted),
                .MoreWeighIns = T.translate("Progress", "%n more weigh-ins", nullptr, Counted),
                .EstimateNotBelievable =
                    T.translate("Progress", "Your diary and weigh-ins do not give a believable estimate yet: %1. Log "
                                            "whole days and weigh yourself often; an estimate is shown once it lies "
                                            "between your basal metabolic rate (%2 kcal) and 2.5 times that."),
                .DoubtFewWeighIns = T.translate("Progress", "few weigh-ins (%1)"),
                .DoubtJump = T.translate("Progress", "a jump in weight of %1 kg on %2 (water, or a mistyped weight?)"),
                .DoubtPartlyLogged = T.translate("Progress", "days whose list holds less than half your basal "
                                                             "metabolic rate, most likely logged only partly (%1)"),
                .DoubtNone = T.translate("Progress", "your weight and your lists do not agree yet"),
                .UseEstimateButton = T.translate("Progress", "Use as my daily target"),
                .EstimateUsed = T.translate(
                    "Progress",
                    "Your daily target is now %1 kcal. Calculate on the Personal data page goes back to the formula."),
                .GoBackButton = T.translate("Progress", "Go back to the calculated target"),
                .GoBackTip = T.translate("Progress", "Brings back your daily target of %1 kcal (Ctrl+Z)."),
                .MacroTitle = T.translate("Progress", "Targets for protein, fat and carbohydrate"),
                .MacroUnits =
                    {
                        T.translate("Progress", "% of the energy"),
                        T.translate("Progress", "grams a day"),
                    },
                .MacroGramsLine = T.translate("Progress", "A day: protein %1 g, fat %2 g, carbohydrate %3 g."),
                .MacroSharesSum = T.translate("Progress", "The shares add up to %1 %, not 100 %."),
                .WeekTitles =
                    {
                        T.translate("Progress", "Week from"),
                        T.translate("Progress", "Average kcal"),
                        T.translate("Progress", "Days with a list"),
                        T.translate("Progress", "Protein, g"),
                        T.translate("Progress", "Fat, g"),
                        T.translate("Progress", "Carbohydrate, g"),
                        T.translate("Progress", "Trend, kg"),
                    },
                .WeekTableWhat = T.translate("Progress", "One row per calendar week. Averages are of the days with a "
                                                         "list; days ahead are plans and do not count."),
                .OfTarget = T.translate("Progress", "%1 of %2"),
                .NutrientTargetsLine = T.translate(
                    "Progress", "Protein %1 of %2 g (%3%) · fat %4 of %5 g (%6%) · carbohydrate %7 of %8 g (%9%)"),
            },
        .MeasureFaults =
            {
                .MeasureGramsTooSmall =
                    T.translate("MeasureFaults", "The weight of the measure must be a number of grams above 0.5."),
                .NotUnderstoodTip = T.translate(
                    "MeasureFaults", "The program does not understand this measure, so it is kept as written and not "
                                     "offered for portions.\nWrite it as “1 large = 50 g” or “50 g”."),
            },
        .History =
            {
                .MenuItemImportHistory = T.translate("History", "Import history…"),
                .MenuItemExportDiary = T.translate("History", "Export the diary…"),
                .ImportFileFilter = T.translate("History", "Tables from other programs, CSV or TSV"),
                .NotHistory = T.translate(
                    "History",
                    "%1\ndoes not look like a history this program can import. Its first line must name a date column "
                    "and either a food name or a meal with an energy column, or a weight column."),
                .NoDiary = T.translate("History",
                                       "There is no diary folder, so there is nothing to import into or export from."),
                .DateOrderQuestion =
                    T.translate("History", "The dates in %1 can be read in two ways. Which day is %2?"),
                .ExistingDaysQuestion = T.translate(
                    "History", "Days in this file that already have a list of their own: %1.\nAdd the imported rows to "
                               "those lists, replace the lists with them, or leave those days as they are?"),
                .AppendButton = T.translate("History", "Add to them"),
                .ReplaceButton = T.translate("History", "Replace them"),
                .SkipButton = T.translate("History", "Leave them"),
                .ReplaceWeighInsQuestion =
                    T.translate("History", "Days in this file that already have a different weigh-in: %1.\nReplace "
                                           "those weigh-ins with the ones from the file?"),
                .ImportedSuffix = T.translate("History", " (imported)"),
                .SummaryTitle = T.translate("History", "Imported from %1:"),
                .SummaryDays = T.translate("History", "Days: %1, portions: %2"),
                .SummaryWeighIns = T.translate("History", "Weigh-ins: %1"),
                .SummaryAlready = T.translate("History", "Days that already held these rows, unchanged: %1"),
                .SummaryLeft = T.translate("History", "Days with a list of their own, left as they were: %1"),
                .SummaryAppended = T.translate("History", "Days with a list of their own, rows added: %1"),
                .SummaryReplaced = T.translate("History", "Days with a list of their own, list replaced: %1"),
                .SummaryUnreadable = T.translate("History", "Days whose file could not be read, left alone: %1"),
                .SummaryWaiting = T.translate("History", "Days with changes not yet saved, left alone: %1"),
                .SummarySkipped = T.translate("History", "Rows skipped: %1"),
                .SkippedLine = T.translate("History", "line %1: %2"),
                .SkippedMore = T.translate("History", "… and %1 more"),
                .SkipReasons =
                    {
                        T.translate("History", "no date that can be read"),
                        T.translate("History", "no name"),
                        T.translate("History", "no energy"),
                        T.translate("History", "no weight"),
                        T.translate("History", "text where a number belongs"),
                        T.translate("History", "a value out of range"),
                    },
                .ExportFirstDayTitle = T.translate("History", "Export the diary: first day"),
                .ExportLastDayTitle = T.translate("History", "Export the diary: last day"),
                .NextButton = T.translate("History", "Next"),
                .ExportButton = T.translate("History", "Export"),
                .TotalsFileSuffix = T.translate("History", " - daily totals"),
                .WeighInsFileSuffix = T.translate("History", " - weigh-ins"),
                .NothingToExport = T.translate("History", "The diary has no lists and no weigh-ins from %1 to %2."),
                .Exported = T.translate("History", "Days exported: %1, portions: %2. Files:\n%3"),
                .DateTitle = T.translate("History", "Date"),
                .NameTitle = T.translate("History", "Name"),
                .AmountTitle = T.translate("History", "Amount"),
                .GramsTitle = T.translate("History", "Grams"),
                .EnergyPer100gTitle = T.translate("History", "kcal/100 g"),
                .KcalTitle = T.translate("History", "kcal"),
                .ProteinTitle = T.translate("History", "Protein (g)"),
                .FatTitle = T.translate("History", "Fat (g)"),
                .CarbohydrateTitle = T.translate("History", "Carbohydrate (g)"),
                .PortionsTitle = T.translate("History", "Portions"),
                .WeightTitle = T.translate("History", "Weight (kg)"),
            },
        // Nutrient data
        .NutrientNames =
            {
                T.translate("Main", "Fibre"),
                T.translate("Main", "Sugars"),
                T.translate("Main", "Saturated fat"),
                T.translate("Main", "Monounsaturated fat"),
                T.translate("Main", "Polyunsaturated fat"),
                T.translate("Main", "Cholesterol"),
                T.translate("Main", "Calcium"),
                T.translate("Main", "Iron"),
                T.translate("Main", "Magnesium"),
                T.translate("Main", "Phosphorus"),
                T.translate("Main", "Potassium"),
                T.translate("Main", "Sodium"),
                T.translate("Main", "Zinc"),
                T.translate("Main", "Copper"),
                T.translate("Main", "Manganese"),
                T.translate("Main", "Selenium"),
                T.translate("Main", "Vitamin C"),
                T.translate("Main", "Thiamin (B1)"),
                T.translate("Main", "Riboflavin (B2)"),
                T.translate("Main", "Niacin (B3)"),
                T.translate("Main", "Pantothenic acid (B5)"),
                T.translate("Main", "Vitamin B6"),
                T.translate("Main", "Folate"),
                T.translate("Main", "Choline"),
                T.translate("Main", "Vitamin B12"),
                T.translate("Main", "Vitamin A"),
                T.translate("Main", "Vitamin E"),
                T.translate("Main", "Vitamin K"),
            },
        .NutrientUnits =
            {
                T.translate("Main", "g"),
                T.translate("Main", "mg"),
                T.translate("Main", "µg"),
            },
        .PlanNutrients = T.translate("Main", "Nutrients of the day"),
        .PlanNutrientsAtLeast =
            T.translate("Main", "≥ at least: not every product of the list has a figure for this nutrient."),
        .PlanWeek =
            {
                .FitsTodayTitle = T.translate("PlanWeek", "What fits today"),
                .MenuItemRepeatDay = T.translate("PlanWeek", "Repeat this day…"),
                .MenuItemClearDays = T.translate("PlanWeek", "Clear these days…"),
                .MenuItemShoppingList = T.translate("PlanWeek", "Shopping list…"),
                .RepeatDayTitle = T.translate("PlanWeek", "Copy this day’s list to other days"),
                .ClearDaysTitle = T.translate("PlanWeek", "Clear the lists of the days"),
                .RangeFrom = T.translate("PlanWeek", "First day"),
                .RangeTo = T.translate("PlanWeek", "Last day"),
                .NothingToRepeat = T.translate("PlanWeek", "This day has no list to repeat."),
                .DaysHaveLists =
                    T.translate("PlanWeek", "These days already have a list: %1.\nAdd this day’s list after theirs, "
                                            "put it in their place, or leave them as they are?"),
                .Append = T.translate("PlanWeek", "Add after"),
                .Replace = T.translate("PlanWeek", "Replace"),
                .Skip = T.translate("PlanWeek", "Skip them"),
                .ShoppingTitle = T.translate("PlanWeek", "Shopping list"),
                .ShoppingRange = T.translate("PlanWeek", "%1 to %2"),
                .ShoppingColumns =
                    {
                        T.translate("PlanWeek", "Product"),
                        T.translate("PlanWeek", "Amount"),
                        T.translate("PlanWeek", "Grams"),
                        T.translate("PlanWeek", "Days"),
                    },
                .MeasureCount = T.translate("PlanWeek", "%1 %2"),
                .BreakDishes = T.translate("PlanWeek", "Dishes as their ingredients"),
                .ReadingDays = T.translate("PlanWeek", "Reading the days…"),
                .NoListsInRange = T.translate("PlanWeek", "None of these days has a list."),
                .Close = T.translate("PlanWeek", "Close"),
            },
        .FitDay =
            {
                .MenuItem = T.translate("FitDay", "Fit the amounts to my targets…"),
                .Title = T.translate("FitDay", "Fit the amounts to my targets"),
                .Intro =
                    T.translate(
                        "FitDay",
                        "The amounts change so that the day meets your targets, each staying near what you chose: from "
                        "a quarter to three times it, or within your own limits. Lock a food to keep its amount."),
                .RowTitles =
                    {
                        T.translate("FitDay", "Food"),
                        T.translate("FitDay", "Lock"),
                        T.translate("FitDay", "Now"),
                        T.translate("FitDay", "Fitted"),
                        T.translate("FitDay", "At least, g"),
                        T.translate("FitDay", "At most, g"),
                    },
                .TotalTitles =
                    {
                        T.translate("FitDay", "The day"),
                        T.translate("FitDay", "Now"),
                        T.translate("FitDay", "Fitted"),
                        T.translate("FitDay", "Target"),
                    },
                .TargetNames =
                    {
                        T.translate("FitDay", "Kilocalories"),
                        T.translate("FitDay", "Protein"),
                        T.translate("FitDay", "Fat"),
                        T.translate("FitDay", "Carbohydrate"),
                        T.translate("FitDay", "Fibre"),
                    },
                .KcalUnit = T.translate("FitDay", "kcal"),
                .GramUnit = T.translate("FitDay", "g"),
                .Unmet = T.translate("FitDay", "%1: %2 instead of %3, %4."),
                .Short = T.translate("FitDay", "%1 short"),
                .Over = T.translate("FitDay", "%1 too much"),
                .ClosestPlan =
                    T.translate("FitDay",
                                "Within the limits these targets cannot be met; the plan shown comes closest."),
                .AllMet = T.translate("FitDay", "Every target is met."),
                .LeftOut = T.translate("FitDay", "Not counted, as not every food's amount is known: %1."),
                .NothingToFit = T.translate("FitDay", "The list has no food whose amount could change."),
                .LockName = T.translate("FitDay", "Keep the amount of %1"),
                .MinName = T.translate("FitDay", "At least so many grams of %1"),
                .MaxName = T.translate("FitDay", "At most so many grams of %1"),
                .ApplyButton = T.translate("FitDay", "Apply"),
                .CancelButton = T.translate("FitDay", "Cancel"),
            },
        .Nutrients =
            {
                .TabSheet = T.translate("Nutrients", "Nutrients"),
                .RangeLabel = T.translate("Nutrients", "Show:"),
                .RangeItems =
                    {
                        T.translate("Nutrients", "This day"),
                        T.translate("Nutrients", "7 days"),
                        T.translate("Nutrients", "30 days"),
                    },
                .NoList = T.translate("Nutrients", "There is no list for %1."),
                .RangeLine = T.translate("Nutrients", "Average per day of %1 with a list, %2 to %3"),
                .DaysWithList = T.translate("Nutrients", "%n days", nullptr, Counted),
                .NoDays = T.translate("Nutrients", "No day from %1 to %2 has a list."),
                .PersonLines =
                    {
                        T.translate("Nutrients", "Reference intakes for a man aged %1."),
                        T.translate("Nutrients", "Reference intakes for a woman aged %1."),
                    },
                .Years = T.translate("Nutrients", "%n", nullptr, Counted),
                .NoReferenceAge = T.translate(
                    "Nutrients", "The reference intakes start at 9 years of age, so only the amounts are shown."),
                .Disclaimer =
                    T.translate("Nutrients", "A reference intake is a target that covers most healthy people, not a "
                                             "diagnosis. Source: US/Canadian Dietary Reference Intakes (NASEM)."),
                .Legend = T.translate("Nutrients", "▼ below the reference intake   ✓ met   ▲ above the upper limit"),
                .Titles =
                    {
                        T.translate("Nutrients", "Nutrient"),
                        T.translate("Nutrients", "Amount"),
                        T.translate("Nutrients", "Reference"),
                        T.translate("Nutrients", "Share of reference"),
                        T.translate("Nutrients", "Upper limit"),
                        T.translate("Nutrients", "Note"),
                    },
                .TableName = T.translate("Nutrients", "Nutrients against the reference intakes"),
                .CueWords =
                    {
                        T.translate("Nutrients", "below the reference intake"),
                        T.translate("Nutrients", "reference intake met"),
                        T.translate("Nutrients", "above the upper limit"),
                    },
                .EnergyCueWords =
                    {
                        T.translate("Nutrients", "within 10 % of the energy"),
                        T.translate("Nutrients", "above 10 % of the energy"),
                    },
                .KindNames =
                    {
                        T.translate("Nutrients", "Recommended Dietary Allowance (RDA)"),
                        T.translate("Nutrients", "Adequate Intake (AI)"),
                    },
                .Percent = T.translate("Nutrients", "%1 %"),
                .AtLeast = T.translate("Nutrients", "at least %1"),
                .NoData = T.translate("Nutrients", "no data"),
                .FoodsWithoutData = T.translate("Nutrients", "no data for %1 of %n foods", nullptr, Counted),
                .LimitStayBelow = T.translate("Nutrients", "stay below %1"),
                .LimitSupplementsOnly = T.translate("Nutrients", "the upper limit of %1 counts supplements only"),
                .LimitRetinolOnly = T.translate("Nutrients", "the upper limit of %1 counts retinol only"),
                .SaltNote = T.translate("Nutrients", "= %1 g of salt"),
                .SaturatedFatNote = T.translate("Nutrients", "%1 % of the energy; keep it below 10 %"),
                .SugarsNote = T.translate(
                    "Nutrients",
                    "%1 % of the energy; all sugars, fruit and milk included (the 10 % limit is for added sugars)"),
                .CholesterolNote = T.translate("Nutrients", "no reference intake: as little as a good diet allows"),
                .NoReferenceNote = T.translate("Nutrients", "no reference intake"),
                .NiacinNote = T.translate("Nutrients", "niacin as such only: the share understates what you get"),
                .FillGapButton = T.translate("Nutrients", "Fill the gap"),
                .FillGapOrderName = T.translate("Nutrients", "Order of the products"),
                .FillGapOrders =
                    {
                        T.translate("Nutrients", "per 100 kcal", "Nutrients.FillGapOrders[0]"),
                        T.translate("Nutrients", "per 100 g", "Nutrients.FillGapOrders[1]"),
                    },
                .FillGapTitles =
                    {
                        T.translate("Nutrients", "Product"),
                        T.translate("Nutrients", "per 100 kcal", "Nutrients.FillGapTitles[1]"),
                        T.translate("Nutrients", "per 100 g", "Nutrients.FillGapTitles[2]"),
                    },
                .FillGapTitle = T.translate("Nutrients", "Richest in %1 in this product table:"),
                .FillGapNoData = T.translate("Nutrients", "No product in this table has data for %1 yet."),
                .FillGapListName = T.translate("Nutrients", "Products richest in the nutrient"),
                .FillGapHint = T.translate("Nutrients", "Return or a double click takes the product to the portion."),
            },
        // The printed plan's forecast
        .PrintedLosingPrefix = T.translate("Main", "You will lose "),
        .PrintedGainingPrefix = T.translate("Main", "You will gain "),
        .ProductDetails =
            {
                .MenuItem = T.translate("ProductDetails", "Nutrients of the product…"),
                .Title = T.translate("ProductDetails", "%1: nutrients per 100 g"),
                .Titles =
                    {
                        T.translate("ProductDetails", "Nutrient"),
                        T.translate("ProductDetails", "Per 100 g"),
                        T.translate("ProductDetails", "Unit"),
                    },
                .TableName = T.translate("ProductDetails", "Nutrients of the product per 100 g"),
                .Hint = T.translate("ProductDetails",
                                    "An empty cell means the amount is not known, which is not the same as 0. Type an "
                                    "amount (with a point or a comma) and press Enter; OK keeps the changes."),
                .NotANumber = T.translate("ProductDetails", "%2: \"%1\" is not an amount. Type a number such as 2.5 or "
                                                            "2,5, or leave the cell empty if the amount is not known."),
                .Negative = T.translate("ProductDetails", "%1: an amount cannot be below 0."),
                .MoreThanWhole = T.translate("ProductDetails", "%2: %1 is more than 100 g of a product can hold."),
                .SaturatesLabel = T.translate("ProductDetails", "of which saturates, g"),
                .SugarsLabel = T.translate("ProductDetails", "of which sugars, g"),
                .FibreLabel = T.translate("ProductDetails", "Fibre, g"),
                .SaltLabel = T.translate("ProductDetails", "Salt, g"),
                .SaltName = T.translate("ProductDetails", "Salt"),
                .SaturatesAboveFat =
                    T.translate("ProductDetails", "Saturated fat (%1 g) cannot be more than all the fat (%2 g)."),
                .SugarsAboveCarbohydrate =
                    T.translate("ProductDetails", "Sugars (%1 g) cannot be more than all the carbohydrate (%2 g)."),
            },
        .FileReasons =
            {
                .AccessDenied = T.translate("FileReasons", "Access denied"),
                .NotFound = T.translate("FileReasons", "There is no such file or folder"),
                .NoSpace = T.translate("FileReasons", "The disk is full"),
                .QuotaExceeded = T.translate("FileReasons", "Your disk quota is used up"),
                .ReadOnlyDisk = T.translate("FileReasons", "The disk is read-only"),
                .IsFolder = T.translate("FileReasons", "This is a folder, not a file"),
                .NotFolder = T.translate("FileReasons", "A part of the path is a file, not a folder"),
                .AlreadyExists = T.translate("FileReasons", "A file or folder of that name exists already"),
                .TooManyOpenFiles = T.translate("FileReasons", "Too many files are open"),
                .InputOutput = T.translate("FileReasons", "Input/output error: the disk or the device failed"),
                .NameTooLong = T.translate("FileReasons", "The name is too long"),
                .TooManyLinks =
                    T.translate("FileReasons", "The path has too many links (perhaps they go round in a loop)"),
                .InUse = T.translate("FileReasons", "The file is in use"),
                .TooLarge = T.translate("FileReasons", "The file is too large"),
                .NoMemory = T.translate("FileReasons", "There is not enough memory"),
                .SystemError = T.translate("FileReasons", "System error %1"),
                .OpenFailed = T.translate("FileReasons", "The file could not be opened"),
                .ReadFailed = T.translate("FileReasons", "The file could not be read"),
                .WriteFailed = T.translate("FileReasons", "The file could not be written"),
                .RenameFailed = T.translate("FileReasons", "The new file could not take the place of the old one"),
                .RemoveFailed = T.translate("FileReasons", "The file could not be removed"),
                .ResourceFailed = T.translate("FileReasons", "The disk is full or the system is out of resources"),
                .UnknownFailure = T.translate("FileReasons", "The cause is not known"),
                .NoFileName = T.translate("FileReasons", "No file name was given"),
                .FolderNotMade = T.translate("FileReasons", "The folder cannot be made"),
                .NoDiaryFile = T.translate("FileReasons", "No diary file for this date"),
                .OriginalBytesNotKept =
                    T.translate("FileReasons",
                                "Its original bytes cannot be kept: %1 and the next nine names are taken"),
                .NotInCopy = T.translate("FileReasons", "This name has no place in a copy of the files"),
                .OutsideFolder = T.translate("FileReasons", "It would end up outside its folder"),
                .IsLink = T.translate("FileReasons", "A folder on the way is a link"),
                .LinkInPlace = T.translate("FileReasons", "A link stands in its place and cannot be removed"),
                .ArchiveNotMade = T.translate("FileReasons", "The archive cannot be made"),
                .InsideMovedFolder = T.translate("FileReasons", "It lies inside the folder to be moved"),
                .LinkNotMade = T.translate("FileReasons", "The link cannot be made again"),
                .CopyDiffers = T.translate("FileReasons", "The copy differs from the original"),
                .PlaceTaken =
                    T.translate("FileReasons", "Something is in the way: a file, or a link or folder of another user"),
                .WithDetail = T.translate("FileReasons", "%1 (%2)"),
            },
        .ProductImport =
            {
                .ImportButton = T.translate("ProductImport", "Import products…"),
                .FileFilter = T.translate("ProductImport", "Spreadsheet tables (CSV, TSV)"),
                .DialogTitle = T.translate("ProductImport", "Import products from %1"),
                .NoTable = T.translate("ProductImport", "%1 holds no table of products."),
                .BasisLabel = T.translate("ProductImport", "Figures are given"),
                .Bases =
                    {
                        T.translate("ProductImport", "per 100 g"),
                        T.translate("ProductImport", "per serving"),
                    },
                .Fields =
                    {
                        T.translate("ProductImport", "Not imported"),
                        T.translate("ProductImport", "Name"),
                        T.translate("ProductImport", "Serving size, g"),
                        T.translate("ProductImport", "Energy, kcal"),
                        T.translate("ProductImport", "Energy, kJ"),
                        T.translate("ProductImport", "Protein, g"),
                        T.translate("ProductImport", "Fat, g"),
                        T.translate("ProductImport", "Carbohydrate, g"),
                        T.translate("ProductImport", "Salt, g"),
                    },
                .NutrientField = T.translate("ProductImport", "%1, %2"),
                .ColumnName = T.translate("ProductImport", "What the column %1 holds"),
                .PreviewLabel =
                    T.translate("ProductImport", "The first rows as they will be read, per 100 g. If a column is taken "
                                                 "wrongly, choose what it holds in the list above it."),
                .PreviewName = T.translate("ProductImport", "The first rows as they will be read"),
                .SkippedLabel = T.translate("ProductImport", "Lines that will be skipped:"),
                .SkippedLine = T.translate("ProductImport", "Line %1: %2"),
                .SkipReasons =
                    {
                        T.translate("ProductImport", "no name"),
                        T.translate("ProductImport", "no energy"),
                        T.translate("ProductImport", "text where a number belongs"),
                        T.translate("ProductImport", "a value out of range"),
                        T.translate("ProductImport", "no serving size"),
                    },
                .WillImport = T.translate("ProductImport", "%n products will be imported.", nullptr, Counted),
                .WillSkip = T.translate("ProductImport", "%n lines will be skipped.", nullptr, Counted),
                .ImportButtonText = T.translate("ProductImport", "Import"),
                .DuplicatesQuestion = T.translate(
                    "ProductImport",
                    "%n products of the file have names that the table already has. What should be done with them?",
                    nullptr, Counted),
                .SkipButton = T.translate("ProductImport", "Skip"),
                .ReplaceButton = T.translate("ProductImport", "Replace"),
                .KeepBothButton = T.translate("ProductImport", "Keep both"),
                .Added = T.translate("ProductImport", "%n products added.", nullptr, Counted),
                .Replaced = T.translate("ProductImport", "%n products replaced.", nullptr, Counted),
                .LeftOut =
                    T.translate("ProductImport", "%n products left out: the table has their names.", nullptr, Counted),
                .SkippedLines = T.translate("ProductImport", "%n lines of the file skipped.", nullptr, Counted),
                .UndoHint = T.translate("ProductImport", "Ctrl+Z in the product table takes the import back."),
                .UndoMenuItem = T.translate("ProductImport", "Undo the import"),
                .KcalUnit = T.translate("ProductImport", "kcal"),
            },
        .CopyEntries =
            {
                .Problems =
                    {
                        T.translate("CopyEntries", "no name"),
                        T.translate("CopyEntries", "an absolute path"),
                        T.translate("CopyEntries", "a backslash in the name"),
                        T.translate("CopyEntries", "a control character in the name"),
                        T.translate("CopyEntries", "the name is too long"),
                        T.translate("CopyEntries", "\"..\" or an empty part in the path"),
                        T.translate("CopyEntries", "outside the user and diary folders"),
                        T.translate("CopyEntries", "its attributes cannot be read"),
                        T.translate("CopyEntries", "a link"),
                        T.translate("CopyEntries", "a device, pipe or socket"),
                        T.translate("CopyEntries", "encrypted"),
                        T.translate("CopyEntries", "stored twice"),
                        T.translate("CopyEntries", "too large"),
                        T.translate("CopyEntries", "packed beyond any real file"),
                    },
                .More = T.translate("CopyEntries", "… %n more", nullptr, Counted),
            },
    };
}

} // namespace

// Gives one name per entry of Languages(), in that order, each read as UTF-8. This is the same
// order TextsFor builds its tables in.
QStringList LanguageNames()
{
    QStringList Names;
    for (const LanguageInfo &Language : Languages())
        Names.append(QString::fromUtf8(Language.Name));
    return Names;
}

// The tables of all languages are made together on the first call, as a function-local static that
// is built once even when threads race, and they are kept until the program ends. The returned
// pointer therefore stays valid and is the same on every call, which LanguageOfTexts relies on
// when it compares addresses. A Language that is not among the codes of Languages() gives null.
const LanguageTexts *TextsFor(int Language)
{
    // The title of the other names' column lives with the search's texts; the grid takes all titles
    // from one array.
    const auto Finished = [](LanguageTexts T) {
        // Whatever TranslatedTexts left in these two slots is replaced by the text another group
        // translates, so the grid's title and that group's own text are the same string in every
        // language.
        T.ProductGridTitles[ProductColumn::OtherNames] = T.Search.OtherNamesTitle;
        T.ProductGridTitles[ProductColumn::FitsToday] = T.PlanWeek.FitsTodayTitle;
        // Finished works on its own copy of the table and returns it, leaving the argument
        // unchanged.
        return T;
    };
    // A translation lives as long as its table: the counted texts ask it for their forms.
    struct Table
    {
        // The language's file code is taken as Latin-1; it only names the resource file.
        explicit Table(const char *Code) : Source(QString::fromLatin1(Code)) {}
        // Source is declared before Texts, so the translator is loaded before the table is filled
        // and is destroyed after it. The counted texts in Texts therefore never outlive the
        // translator they ask.
        Translation Source;
        LanguageTexts Texts;
    };
    // The tables are built once by an immediately called lambda. Finished is captured by reference
    // and used only during that call, so the reference does not outlive it.
    static const std::vector<std::unique_ptr<Table>> Tables = [&Finished] {
        std::vector<std::unique_ptr<Table>> All;
        for (const LanguageInfo &Info : Languages()) {
            // Each Table lives on the heap behind a unique_ptr, so its address, and with it the
            // Translator address its counted texts keep, stays the same while the vector grows. A
            // Table could not be stored in the vector by value anyway, since its QTranslator
            // cannot be moved.
            auto One = std::make_unique<Table>(Info.FileCode);
            // The texts are made from One->Source only after One has its final address, then
            // finished and assigned into the table.
            One->Texts = Finished(TranslatedTexts(One->Source));
            All.push_back(std::move(One));
        }
        return All;
    }();
    const auto Languages_ = Languages();
    // A linear search that compares each language's Code with the one asked for and stops at the
    // first match.
    for (std::size_t I = 0; I < Languages_.size(); ++I)
        if (Languages_[I].Code == Language)
            return &Tables[I]->Texts;
    // Callers such as DisplayPercent and DateFormatOf take null as the sign to fall back to a
    // fixed text or a locale format.
    return nullptr;
}

// Builds the About lines in a fixed order of 23, with positions 1, 5, 10, 15 and 20 marked; the
// empty strings are the blank lines between paragraphs. The build line joins its parts with no
// separator of its own, so its spaces and commas come from the translated pieces. The three
// product table files are listed in the same order whatever the language.
QStringList AboutLines(const LanguageTexts &Texts, const AboutFacts &Facts)
{
    return {
        Texts.AboutVersionPrefix + Facts.ProgramVersion, // 1
        QString(),
        Texts.AboutLine3,
        QString(),
        Texts.AboutLine5, // 5
        Texts.AboutLine6,
        Texts.AboutLine7,
        QString(),
        Texts.AboutLine9,
        Facts.WebAddress, // 10
        QString(),
        Texts.AboutCompiledFor + Facts.PlatformName + Texts.AboutCompilationDate + Facts.BuildDate + Texts.AboutTime +
            Facts.BuildTime,
        QString(),
        Texts.AboutIniLocation,
        Facts.IniFileName, // 15
        QString(),
        Texts.AboutTablesLocation,
        Facts.EnglishProductTableFileName,
        Facts.RussianProductTableFileName,
        Facts.LithuanianProductTableFileName, // 20
        QString(),
        Texts.Diary.AboutDiaryLocation,
        Facts.DiaryFolder,
    };
}

// The name is chosen when the program is built, from the target system and the pointer size Qt
// reports. A 32-bit macOS build, or any system not named here, gives "Unknown platform". The names
// are not translated.
QString PlatformName()
{
#if defined(Q_OS_LINUX) && QT_POINTER_SIZE == 8
    return QStringLiteral(u"Linux 64-bit");
#elif defined(Q_OS_LINUX) && QT_POINTER_SIZE == 4
    return QStringLiteral(u"Linux 32-bit");
#elif defined(Q_OS_MACOS) && QT_POINTER_SIZE == 8
    return QStringLiteral(u"macOS 64-bit");
#elif defined(Q_OS_WIN) && QT_POINTER_SIZE == 8
    return QStringLiteral(u"Windows 64-bit");
#elif defined(Q_OS_WIN) && QT_POINTER_SIZE == 4
    return QStringLiteral(u"Windows 32-bit");
#else
    return QStringLiteral(u"Unknown platform");
#endif
}

// Only LocaleOf is consulted. DateLocaleOf goes through this function, so the names of months and
// weekdays in displayed dates follow any change made here.
QLocale CollationLocale(int Language)
{
    return LocaleOf(Language);
}

} // namespace Fodrina
