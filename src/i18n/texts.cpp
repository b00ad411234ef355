// SPDX-License-Identifier: GPL-3.0-or-later
// The interface texts of the three languages. The tables keep the program's established wording
// character for character, its misspellings ("Weigth", "realy", "Moderatetely", "kcalc") and the
// trailing blank of Russian activity item 4 included: saved meal lists, screenshots and users' habits
// depend on them, so do not "fix" them.

#include "i18n/texts.h"

namespace Fodrina {

namespace {

CueTexts EnglishCues()
{
    return CueTexts{
        .Calculation = {.Pattern = QStringLiteral(u"Basal metabolic rate %1 kcal × %2 (%3) = %4 kcal"),
                        .ActivityNames = {QStringLiteral(u"BMR only"), QStringLiteral(u"sedentary"),
                                          QStringLiteral(u"lightly active"), QStringLiteral(u"moderately active"),
                                          QStringLiteral(u"very active"), QStringLiteral(u"extra active")}},
        .SafeMinimum = {.BelowMinimum = QStringLiteral(u"Below the safe minimum of %1 kcal a day. "
                                                       u"Ask a doctor before eating this little."),
                        .BelowBasalRate = QStringLiteral(u"Below your basal metabolic rate of %1 kcal a day. "
                                                         u"Ask a doctor before eating this little.")},
        .StatusCues = {QStringLiteral(u"Too little: less than the target to lose 1 kg per week"),
                       QStringLiteral(u"Rather little: between the targets to lose 1 kg and 0.5 kg per week"),
                       QStringLiteral(u"On track: between the target to lose 0.5 kg per week and the daily target"),
                       QStringLiteral(u"Too much: the daily target is reached or exceeded")},
        .StatusBoxName = QStringLiteral(u"Status of the daily total"),
        .ForecastNote = QStringLiteral(u"An estimate that takes 7,000 kcal for 1 kg of body weight."),
        .EnergyCheck = {.NutrientsOnly = QStringLiteral(u"Nutrients give %1 kcal/100 g"),
                        .Agrees = QStringLiteral(u"Nutrients give %1 kcal/100 g; typed: %2 kcal/100 g"),
                        .Differs = QStringLiteral(u"⚠ Nutrients give %1 kcal/100 g; typed: %2 kcal/100 g. "
                                                  u"Please check the figures.")},
    };
}

CueTexts RussianCues()
{
    return CueTexts{
        .Calculation = {.Pattern = QStringLiteral(u"Базовая скорость метаболизма %1 ккал × %2 (%3) = %4 ккал"),
                        .ActivityNames = {QStringLiteral(u"только БСМ"), QStringLiteral(u"сидячий образ жизни"),
                                          QStringLiteral(u"малоактивный"), QStringLiteral(u"среднеактивный"),
                                          QStringLiteral(u"очень активный"), QStringLiteral(u"экстраактивный")}},
        .SafeMinimum = {.BelowMinimum = QStringLiteral(u"Ниже безопасного минимума в %1 ккал в день. "
                                                       u"Посоветуйтесь с врачом, прежде чем есть так мало."),
                        .BelowBasalRate = QStringLiteral(u"Ниже вашей базовой скорости метаболизма — %1 ккал в день. "
                                                         u"Посоветуйтесь с врачом, прежде чем есть так мало.")},
        .StatusCues = {QStringLiteral(u"Слишком мало: меньше нормы для похудения на 1 кг в неделю"),
                       QStringLiteral(u"Маловато: между нормами для похудения на 1 и на 0,5 кг в неделю"),
                       QStringLiteral(u"В норме: между нормой для похудения на 0,5 кг в неделю и дневной нормой"),
                       QStringLiteral(u"Слишком много: дневная норма достигнута или превышена")},
        .StatusBoxName = QStringLiteral(u"Оценка итога за день"),
        .ForecastNote = QStringLiteral(u"Это оценка: 1 кг массы тела принимается равным 7000 ккал."),
        .EnergyCheck = {.NutrientsOnly = QStringLiteral(u"По белкам, жирам и углеводам: %1 ккал/100 г"),
                        .Agrees =
                            QStringLiteral(u"По белкам, жирам и углеводам: %1 ккал/100 г; введено: %2 ккал/100 г"),
                        .Differs = QStringLiteral(u"⚠ По белкам, жирам и углеводам: %1 ккал/100 г; введено: "
                                                  u"%2 ккал/100 г. Проверьте цифры.")},
    };
}

CueTexts LithuanianCues()
{
    return CueTexts{
        .Calculation = {.Pattern = QStringLiteral(u"Bazinės metabolinės sąnaudos %1 kcal × %2 (%3) = %4 kcal"),
                        .ActivityNames = {QStringLiteral(u"tik BMS"), QStringLiteral(u"sėslus"),
                                          QStringLiteral(u"mažai aktyvus"), QStringLiteral(u"vidutiniškai aktyvus"),
                                          QStringLiteral(u"labai aktyvus"), QStringLiteral(u"ypač aktyvus")}},
        .SafeMinimum = {.BelowMinimum = QStringLiteral(u"Mažiau už saugų minimumą (%1 kcal per dieną). "
                                                       u"Prieš valgydami taip mažai, pasitarkite su gydytoju."),
                        .BelowBasalRate = QStringLiteral(u"Mažiau už jūsų bazines metabolines sąnaudas (%1 kcal "
                                                         u"per dieną). Prieš valgydami taip mažai, pasitarkite su "
                                                         u"gydytoju.")},
        .StatusCues = {QStringLiteral(u"Per mažai: mažiau už normą numesti 1 kg per savaitę"),
                       QStringLiteral(u"Gana mažai: tarp normų numesti 1 kg ir 0,5 kg per savaitę"),
                       QStringLiteral(u"Gerai: tarp normos numesti 0,5 kg per savaitę ir dienos normos"),
                       QStringLiteral(u"Per daug: dienos norma pasiekta arba viršyta")},
        .StatusBoxName = QStringLiteral(u"Dienos sumos įvertinimas"),
        .ForecastNote = QStringLiteral(u"Tai apytikslis įvertinimas: 1 kg kūno svorio prilyginamas 7000 kcal."),
        .EnergyCheck = {.NutrientsOnly = QStringLiteral(u"Pagal baltymus, riebalus ir angliavandenius: %1 kcal/100 g"),
                        .Agrees = QStringLiteral(u"Pagal baltymus, riebalus ir angliavandenius: %1 kcal/100 g; "
                                                 u"įvesta: %2 kcal/100 g"),
                        .Differs = QStringLiteral(u"⚠ Pagal baltymus, riebalus ir angliavandenius: %1 kcal/100 g; "
                                                  u"įvesta: %2 kcal/100 g. Patikrinkite skaičius.")},
    };
}

ShareTexts EnglishShare()
{
    return ShareTexts{
        .MenuItemCopy = QStringLiteral(u"Copy the list"),
        .MenuItemExport = QStringLiteral(u"Export the list as CSV"),
        .MenuItemPrint = QStringLiteral(u"Print the list"),
        .MealTitles = {QStringLiteral(u"Product"), QStringLiteral(u"Weight, g"), QStringLiteral(u"Energy, kcal"),
                       QStringLiteral(u"Protein, g"), QStringLiteral(u"Fat, g"), QStringLiteral(u"Carbohydrate, g")},
        .CsvFileFilter = QStringLiteral(u"Spreadsheet files, CSV"),
        .ReplaceFileQuestion = QStringLiteral(u"The file \"%1\" already exists.\nDo you want to replace it?"),
        .PlanTitle = QStringLiteral(u"Meal plan for %1"),
        .PlanTargets = QStringLiteral(u"Daily targets"),
        .PlanTotal = QStringLiteral(u"Total"),
        .PlanSplit = QStringLiteral(u"Energy split"),
        .PlanForecast = QStringLiteral(u"Weekly forecast"),
        .PlanPercent = QStringLiteral(u"Total: %1 kcal, %2 of the daily target"),
        .PlanPage = QStringLiteral(u"Page %1 of %2"),
    };
}

ShareTexts RussianShare()
{
    return ShareTexts{
        .MenuItemCopy = QStringLiteral(u"Копировать список"),
        .MenuItemExport = QStringLiteral(u"Экспортировать список в CSV"),
        .MenuItemPrint = QStringLiteral(u"Распечатать список"),
        .MealTitles = {QStringLiteral(u"Продукт"), QStringLiteral(u"Вес, г"), QStringLiteral(u"Энергия, ккал"),
                       QStringLiteral(u"Белки, г"), QStringLiteral(u"Жиры, г"), QStringLiteral(u"Углеводы, г")},
        .CsvFileFilter = QStringLiteral(u"Таблицы CSV"),
        .ReplaceFileQuestion = QStringLiteral(u"Файл «%1» уже существует.\nЗаменить его?"),
        .PlanTitle = QStringLiteral(u"План питания на %1"),
        .PlanTargets = QStringLiteral(u"Дневные нормы"),
        .PlanTotal = QStringLiteral(u"Итого"),
        .PlanSplit = QStringLiteral(u"Распределение энергии"),
        .PlanForecast = QStringLiteral(u"Прогноз на неделю"),
        .PlanPercent = QStringLiteral(u"Итого: %1 ккал, %2 дневной нормы"),
        .PlanPage = QStringLiteral(u"Страница %1 из %2"),
    };
}

ShareTexts LithuanianShare()
{
    return ShareTexts{
        .MenuItemCopy = QStringLiteral(u"Kopijuoti sąrašą"),
        .MenuItemExport = QStringLiteral(u"Eksportuoti sąrašą į CSV"),
        .MenuItemPrint = QStringLiteral(u"Spausdinti sąrašą"),
        .MealTitles = {QStringLiteral(u"Produktas"), QStringLiteral(u"Svoris, g"), QStringLiteral(u"Energija, kcal"),
                       QStringLiteral(u"Baltymai, g"), QStringLiteral(u"Riebalai, g"),
                       QStringLiteral(u"Angliavandeniai, g")},
        .CsvFileFilter = QStringLiteral(u"CSV skaičiuoklių failai"),
        .ReplaceFileQuestion = QStringLiteral(u"Failas „%1“ jau yra.\nAr norite jį pakeisti?"),
        .PlanTitle = QStringLiteral(u"Mitybos planas, %1"),
        .PlanTargets = QStringLiteral(u"Dienos normos"),
        .PlanTotal = QStringLiteral(u"Iš viso"),
        .PlanSplit = QStringLiteral(u"Energijos pasiskirstymas"),
        .PlanForecast = QStringLiteral(u"Savaitės prognozė"),
        .PlanPercent = QStringLiteral(u"Iš viso: %1 kcal, %2 dienos normos"),
        .PlanPage = QStringLiteral(u"%1 psl. iš %2"),
    };
}

LanguageTexts EnglishTexts()
{
    return LanguageTexts{
        .WindowTitle = QStringLiteral(u"Fodrina"),
        .PersonalDataTabSheet = QStringLiteral(u"Personal data"),
        .ProductTablesTabSheet = QStringLiteral(u"Product tables"),
        .AboutTabSheet = QStringLiteral(u"About"),
        .SaveCopyButton = QStringLiteral(u"Save a copy of all my files…"),
        .RestoreCopyButton = QStringLiteral(u"Restore from a copy…"),
        .CopyFileDescription = QStringLiteral(u"Copies of Fodrina's files"),
        .CopySaved = QStringLiteral(u"A copy of all your files was saved as %1.\nFiles in it: %2."),
        .RestoreQuestion = QStringLiteral(
            u"Put back the files of the copy %1?\n\nFiles in it: %2. Your present files are first kept as a copy of "
            u"their own, %3. Fodrina then closes; start it again to work with the files put back."),
        .RestoreDone = QStringLiteral(u"The files of the copy are back. Fodrina closes now; start it again.\n\nYour "
                                      u"files as they were are kept in %1."),
        .CopyRefused = QStringLiteral(u"The copy %1 cannot be put back; nothing was changed.\n\n%2"),
        .CopyUnsafe = QStringLiteral(
            u"It holds entries that would be written outside Fodrina's folders, or that are not plain files:"),
        .CopyDamaged = QStringLiteral(u"It is damaged or not a zip archive."),
        .CopyTooLarge = QStringLiteral(u"It is larger than any copy of Fodrina's files could be."),
        .CopyNotACopy = QStringLiteral(u"It holds no files of Fodrina."),

        .Prompt = QStringLiteral(u"Please enter your personal data:"),
        .AgeLabel = QStringLiteral(u"Age (years)"),
        .HeightLabel = QStringLiteral(u"Height (cm)"),
        .WeightLabel = QStringLiteral(u"Weight (kg)"),
        .GenderGroupBox = QStringLiteral(u"Gender"),
        .MaleRadioButton = QStringLiteral(u"Male"),
        .FemaleRadioButton = QStringLiteral(u"Female"),
        .CalculateBMRButton = QStringLiteral(u"Calculate"),
        .ActivityLabel = QStringLiteral(u"Activity"),
        .LanguageLabel = QStringLiteral(u"Language"),
        .ActivityItems = {QStringLiteral(u"Basal Metabolic Rate (BMR)"),
                          QStringLiteral(u"Sedentary – little or no exercise"),
                          QStringLiteral(u"Lightly Active – exercise/sports 1-3 times/week"),
                          QStringLiteral(u"Moderatetely Active – exercise/sports 3-5 times/week"),
                          QStringLiteral(u"Very Active – hard exercise/sports 6-7 times/week"),
                          QStringLiteral(u"Extra Active – very hard exercise/sports or physical job")},
        .ResultPrefix = QStringLiteral(u"You need "),
        .ResultSuffix = QStringLiteral(u" kilocalories per day to maintain your weight"),
        .ResultNote = QStringLiteral(u"(calculated by Mifflin - St Jeor equation)"),

        .ProductGridTitles = {QStringLiteral(u"Product"), QStringLiteral(u"kcal/100 g"), QStringLiteral(u"Protein, g"),
                              QStringLiteral(u"Fat, g"), QStringLiteral(u"Carbohydrate, g"),
                              QStringLiteral(u"You can eat per day"), QStringLiteral(u"Measure")},
        .HowMuchPerDayLabel = QStringLiteral(u"You can eat per day"),
        .KgKcalSwitch = QStringLiteral(u"Full details"),
        .SearchLabel = QStringLiteral(u"Quick search"),
        .FindNextButton = QStringLiteral(u"Find next"),
        .FindPreviousButton = QStringLiteral(u"Find previous"),
        .SearchNoMatch = QStringLiteral(u"No product named “%1”"),
        .SearchNoMatchHint = QStringLiteral(u"Enter adds it to the table as a new product"),
        .ProductKgLabel = QStringLiteral(u"kg"),
        .ProductGLabel = QStringLiteral(u"grams"),
        .QuantityLabel = QStringLiteral(u"Quantity"),
        .AddProductButton = QStringLiteral(u"Add product"),
        .DeleteProductButton = QStringLiteral(u"Delete product"),
        .ClearButton = QStringLiteral(u"Clear all"),
        .MealGridTitles = {QStringLiteral(u"Product"), QStringLiteral(u"Weigth"), QStringLiteral(u"kcal/100 g"),
                           QStringLiteral(u"Weigth"), QStringLiteral(u"Final kcal"), QStringLiteral(u"Protein, g"),
                           QStringLiteral(u"Fat, g"), QStringLiteral(u"Carbohydrate, g")},

        .AddNewProductNameLabel = QStringLiteral(u"Product name"),
        .kcalLabel = QStringLiteral(u"kcal"),
        .GramsLabel = QStringLiteral(u"grams"),
        .ProteinLabel = QStringLiteral(u"Protein, g"),
        .FatLabel = QStringLiteral(u"Fat, g"),
        .CarbohydrateLabel = QStringLiteral(u"Carbohydrate, g"),
        .AddNewProductButton = QStringLiteral(u"Add new product"),
        .CancelAddProductButton = QStringLiteral(u"Cancel"),

        .MenuItemEditProduct = QStringLiteral(u"Edit product"),
        .MenuItemDeleteSelectedProduct = QStringLiteral(u"Delete selected product"),
        .MenuItemAddNewProduct = QStringLiteral(u"Add new product"),
        .MenuItemLoadSelectedProductsList = QStringLiteral(u"Add product list which was saved earlier"),
        .MenuItemSaveSelectedProductsList = QStringLiteral(u"Save current list of selected products"),

        .TotalCaloriesLabel = QStringLiteral(u"Total kiloCalories per day"),
        .CaloriesPerDayLabel = QStringLiteral(u"Calories per day"),
        .Lose1kgPerWeekLabel = QStringLiteral(u"to lose 1 kg per week"),
        .Lose05kgPerWeekLabel = QStringLiteral(u"to lose 0.5 kg per week"),
        .MaintainYourWeightLabel = QStringLiteral(u"to maintain your weight"),

        .TargetWords = {.Unit100 = QStringLiteral(u" kcalc (100 %)"),
                        .UnitOpen = QStringLiteral(u" kcalc ("),
                        .Close = QStringLiteral(u"%)")},
        .PerDayWords = {.Unlimited = QStringLiteral(u"unlimited"),
                        .Kilogram = QStringLiteral(u" kg "),
                        .Gram = QStringLiteral(u" g")},
        // A portion is never "unlimited": that word stays empty in every language.
        .Forecast = {.LosingPrefix = QStringLiteral(u"You will lose "),
                     .GainingPrefix = QStringLiteral(u"You will gain "),
                     .Kilogram = QStringLiteral(u" kg "),
                     .GramsPerWeek = QStringLiteral(u" g per week"),
                     .KilogramsPerWeek = QStringLiteral(u" kg per week"),
                     .EmptyList = QStringLiteral(u"Please select and add products")},
        .ClearedListPrompt = QStringLiteral(u"Please select and add products"),

        .NutrientTotalsLine =
            QStringLiteral(u"Protein %1 g (%2%) · fat %3 g (%4%) · carbohydrate %5 g (%6%) of the energy"),
        .UnknownNutrientRows = {QStringLiteral(u"%1 product without nutrient data"),
                                QStringLiteral(u"%1 products without nutrient data"),
                                QStringLiteral(u"%1 products without nutrient data")},
        .NutrientSplitName = QStringLiteral(u"Energy split: "),
        .ProductGridName = QStringLiteral(u"Product table"),
        .MealGridName = QStringLiteral(u"Selected products"),
        .ChosenProductName = QStringLiteral(u"Chosen product"),
        .ForecastName = QStringLiteral(u"Weekly forecast"),
        .LoadingProductTable = QStringLiteral(u"Loading product list table..."),
        .SelectProductToAdd = QStringLiteral(u"Please select and add the product from the list."),
        .WeightMustBePositive = QStringLiteral(u"The weigth of the product must be bigger than 0 grams."),
        .PortionTooLarge = QStringLiteral(u"The weight of the portion is too large."),
        .SelectProductToDelete = QStringLiteral(u"Please select the product for deletion."),
        .DeleteQuestion = QStringLiteral(u"Do you realy want to delete\n"),
        .GramsMustBePositive = QStringLiteral(u"The number of grams must be bigger than 0."),
        .CannotReadFile = QStringLiteral(u"Cannot read file \"%1\":\n%2"),
        .CannotWriteFile = QStringLiteral(u"Cannot write file \"%1\":\n%2"),
        .NotRegularFileReason = QStringLiteral(u"It is not an ordinary file (a pipe or a device, for instance)."),
        .NotTextFileReason = QStringLiteral(u"It is not a text file."),
        .ReplaceChangedFileQuestion = QStringLiteral(
            u"%1\nwas changed by another program since Fodrina read it. Replace it with the table shown here?"),
        .ChangedFileKeptReason =
            QStringLiteral(u"Another program changed it since Fodrina read it, and you chose to keep that version."),
        .CloseWithoutSaving = QStringLiteral(u"The product table could not be saved to\n%1\n\n"
                                             u"Close anyway? Your changes to the table will be lost."),
        .MealListFileFilter = QStringLiteral(u"Product list files (*.cal)"),

        .AboutVersionPrefix = QStringLiteral(u"Fodrina v. "),
        .AboutLine3 = QStringLiteral(u"“Fodrina” allows calculating the calories of your food based on your age, "
                                     u"gender, height, weight and physical activity level."),
        .AboutLine5 = QStringLiteral(u"“Fodrina” allows adding of new products/entries into the product list table."),
        .AboutLine6 = QStringLiteral(u"You can add new products/entries into the product list table by right clicking "
                                     u"with the mouse on the product list table and then pop-up menu shows the menu: "
                                     u"“Edit product”, “Delete selected product”, “Add new product”."),
        .AboutLine7 = QStringLiteral(u"The second table which shows the selected products also has pop-up menu which "
                                     u"shows up after right clicking it with the mouse. This pop-up menu allows to: "
                                     u"“Add product list which was saved earlier” (i.e. load from file) and “Save "
                                     u"current list of selected products” (i.e. save to file)."),
        .AboutLine9 = QStringLiteral(u"For latest version and more information please visit:"),
        .AboutCompiledFor = QStringLiteral(u"Fodrina compiled for "),
        .AboutCompilationDate = QStringLiteral(u", compilation date: "),
        .AboutTime = QStringLiteral(u", time: "),
        .AboutIniLocation = QStringLiteral(u"INI file location:"),
        .AboutTablesLocation = QStringLiteral(u"Product tables files location:"),

        .Cues = EnglishCues(),
        .Share = EnglishShare(),

        .UnreadTableChangesDropped =
            QStringLiteral(u"The product table could not be read from\n%1\n\n"
                           u"The products added to it since then cannot be saved to that file and are "
                           u"dropped with the change of language."),
        .Measures =
            {
                .MeasureNameLabel = QStringLiteral(u"Measure"),
                .MeasureNameExample = QStringLiteral(u"1 large"),
                .MeasureGramsLabel = QStringLiteral(u"g"),
                .MeasureGramsName = QStringLiteral(u"Weight of the measure, g"),
                .MeasureGramsMustBePositive =
                    QStringLiteral(u"The weight of the measure must be a number of grams bigger than 0."),
                .MeasureNotUnderstood =
                    QStringLiteral(u"“%1” is not a measure, so the measure was not changed.\n"
                                   u"Write it as “1 large = 50 g” or “50 g”, or leave the cell empty to remove it."),
                .PortionHint = QStringLiteral(
                    u"Enter adds one measure and Quantity counts measures; type grams to weigh instead."),
                .MenuItemSaveListAsProduct = QStringLiteral(u"Save the list as a product"),
                .DishNameLabel = QStringLiteral(u"Product name"),
                .DishWeightLabel = QStringLiteral(u"Weight of the finished dish, g"),
                .DishServingsLabel = QStringLiteral(u"Servings (optional)"),
                .OneServing = QStringLiteral(u"1 serving"),
                .ListIsEmpty = QStringLiteral(u"The list is empty: there is nothing to save as a product."),
                .DishNameMissing = QStringLiteral(u"Please enter the name of the product."),
                .DishWeightWrong =
                    QStringLiteral(u"The weight of the dish must be a number of grams from 1 to 100000 (100 kg)."),
                .DishServingsWrong =
                    QStringLiteral(u"The number of servings must be a whole number bigger than 0, or left empty."),
                .DishCancel = QStringLiteral(u"Cancel"),
            },
        .Folders =
            {
                .MoveFailed = QStringLiteral(u"Fodrina now keeps its files in %2, but could not move them there "
                                             u"from %1 (%3). Your files stay in %1 and are used from there; "
                                             u"nothing was lost. The move is tried again at the next start."),
                .NotAnswering = QStringLiteral(u"Fodrina is already running for this user, but its window does not "
                                               u"answer. Close it (or end the program) and start Fodrina again."),
            },
        .Everyday =
            {
                .Yes = QStringLiteral(u"&Yes"),
                .No = QStringLiteral(u"&No"),
                .Ok = QStringLiteral(u"OK"),
                .Cancel = QStringLiteral(u"Cancel"),
                .PercentSign = QStringLiteral(u"%"),
                .PrintedTargets = {QStringLiteral(u"Maintaining weight:"), QStringLiteral(u"Losing 0.5 kg a week:"),
                                   QStringLiteral(u"Losing 1 kg a week:")},
                .PrintedKcal = QStringLiteral(u" kcal"),
                .DishNameExists = QStringLiteral(u"A product named “%1” is already in the table.\n"
                                                 u"Add another one with the same name?"),
                .DishServingTooSmall = QStringLiteral(u"With so many servings one serving would weigh less than "
                                                      u"half a gram. Please enter fewer servings."),
                .ShowDetails = QStringLiteral(u"Show details…"),
                .HideDetails = QStringLiteral(u"Hide details…"),
            },
        .Search = {.OtherNamesTitle = QStringLiteral(u"Other names")},
        .Diary =
            {
                .DateFormat = QStringLiteral(u"dddd, d MMMM yyyy"),
                .PreviousDay = QStringLiteral(u"Previous day (Alt+←)"),
                .NextDay = QStringLiteral(u"Next day (Alt+→)"),
                .TodayButton = QStringLiteral(u"Today"),
                .TodayTip = QStringLiteral(u"Back to today (Alt+Home)"),
                .DateButtonName = QStringLiteral(u"Shown day: %1"),
                .DateButtonTip = QStringLiteral(u"Choose a day in the calendar"),
                .CalendarName = QStringLiteral(u"Diary calendar: days with a list are bold"),
                .DayTotal = QStringLiteral(u"%1 kcal"),
                .MenuItemAddOtherDay = QStringLiteral(u"Add the list of another day…"),
                .MenuItemBringBackCleared = QStringLiteral(u"Bring back the cleared list"),
                .ChooseDayTitle = QStringLiteral(u"Add the list of another day"),
                .AddDayButton = QStringLiteral(u"Add"),
                .OtherDayIsEmpty = QStringLiteral(u"%1 has no list."),
                .UndoAction = QStringLiteral(u"Undo the last change of the list"),
                .RedoAction = QStringLiteral(u"Redo the change of the list"),
                .ReplaceUnreadDayQuestion =
                    QStringLiteral(u"%1\ncould not be read when this day was shown, so the list shown here may "
                                   u"lack what the file holds. Replace the file with the list shown here?"),
                .ReplaceChangedDayQuestion = QStringLiteral(
                    u"%1\nwas changed by another program since Fodrina read it. Replace it with the list shown here?"),
                .CannotWriteDiary =
                    QStringLiteral(u"The diary cannot be saved in the folder\n%1\n\n%2\n\nThe list stays in the "
                                   u"window; Fodrina tries again at the next change and when it closes."),
                .CloseWithUnwrittenDays =
                    QStringLiteral(u"The lists of some days could not be saved in the diary folder\n%1\n\n"
                                   u"Close anyway? Those lists will be lost."),
                .AboutDiaryLocation = QStringLiteral(u"Diary folder:"),
            },
        .Progress =
            {
                .TabSheet = QStringLiteral(u"Progress"),
                .RangeLabel = QStringLiteral(u"Show"),
                .RangeItems = {QStringLiteral(u"4 weeks"), QStringLiteral(u"3 months"), QStringLiteral(u"1 year"),
                               QStringLiteral(u"Everything")},
                .WeightChartName = QStringLiteral(u"Weight chart"),
                .IntakeChartName = QStringLiteral(u"Kilocalories per day chart"),
                .WeekTableName = QStringLiteral(u"Weeks"),
                .TrendLine = QStringLiteral(u"Trend %1 kg, %2 kg a week over the last %3"),
                .Weeks = {QStringLiteral(u"%1 week"), QStringLiteral(u"%1 weeks"), QStringLiteral(u"%1 weeks")},
                .Days = {QStringLiteral(u"%1 day"), QStringLiteral(u"%1 days"), QStringLiteral(u"%1 days")},
                .NoTrend = QStringLiteral(u"A trend needs at least two weigh-ins. Record your weight below, or "
                                          u"press Calculate on the Personal data page."),
                .TrendNoRate = QStringLiteral(u"Trend %1 kg. A rate per week needs weigh-ins at least a week apart."),
                .WeightChartWhat = QStringLiteral(u"Points: your weigh-ins. Line: the trend, an average that "
                                                  u"smooths out day-to-day swings."),
                .WeighInTip = QStringLiteral(u"%1: %2 kg, trend %3 kg"),
                .IntakeChartWhat = QStringLiteral(u"Bars: kilocalories of each day with a list; days without one "
                                                  u"are left empty. Line: your daily target, %4 kcal. Average "
                                                  u"%1 kcal on %2 of %3 days."),
                .NoIntake = QStringLiteral(u"No day in this range has a list yet. Line: your daily target, %1 kcal."),
                .IntakeTip = QStringLiteral(u"%1: %2 kcal"),
                .ReadingDiary = QStringLiteral(u"Reading the diary…"),
                .DiaryNotRead = QStringLiteral(u"The diary could not be read. Open this page again to try once more."),
                .WeightDateLabel = QStringLiteral(u"Day"),
                .WeightKgLabel = QStringLiteral(u"Weight, kg"),
                .SaveWeightButton = QStringLiteral(u"Record weight"),
                .RemoveWeightButton = QStringLiteral(u"Remove"),
                .WeightNotAllowed = QStringLiteral(u"The weight must be a number bigger than 0 and at most 500 kg."),
                .BadWeightLines = QStringLiteral(u"%1, line %2: this is not a day with a weight. Lines like "
                                                 u"this (%3 in all) stay in the file as they are and are left out."),
                .EstimateTitle = QStringLiteral(u"What you really burn"),
                .FormulaTarget = QStringLiteral(u"By the formula (Personal data): %1 kcal a day."),
                .CurrentTarget = QStringLiteral(u"Your daily target now: %1 kcal."),
                .EstimateLine = QStringLiteral(u"By your diary and weight: %1 kcal a day, likely between %2 and %3. "
                                               u"Based on %4 days, %5 of them with a list, and %6 weigh-ins."),
                .EstimateMissing = QStringLiteral(u"Not enough data for an estimate yet: %1."),
                .MoreDays = {QStringLiteral(u"%1 more day since the first weigh-in"),
                             QStringLiteral(u"%1 more days since the first weigh-in"),
                             QStringLiteral(u"%1 more days since the first weigh-in")},
                .MoreLoggedDays = {QStringLiteral(u"%1 more day with a list"),
                                   QStringLiteral(u"%1 more days with a list"),
                                   QStringLiteral(u"%1 more days with a list")},
                .MoreWeighIns = {QStringLiteral(u"%1 more weigh-in"), QStringLiteral(u"%1 more weigh-ins"),
                                 QStringLiteral(u"%1 more weigh-ins")},
                .EstimateNotBelievable =
                    QStringLiteral(u"Your diary and weigh-ins do not give a believable estimate yet: %1. Log whole "
                                   u"days and weigh yourself often; an estimate is shown once it lies between your "
                                   u"basal metabolic rate (%2 kcal) and 2.5 times that."),
                .DoubtFewWeighIns = QStringLiteral(u"few weigh-ins (%1)"),
                .DoubtJump = QStringLiteral(u"a jump in weight of %1 kg on %2 (water, or a mistyped weight?)"),
                .DoubtPartlyLogged = QStringLiteral(u"days whose list holds less than half your basal metabolic rate, "
                                                    u"most likely logged only partly (%1)"),
                .DoubtNone = QStringLiteral(u"your weight and your lists do not agree yet"),
                .UseEstimateButton = QStringLiteral(u"Use as my daily target"),
                .EstimateUsed = QStringLiteral(u"Your daily target is now %1 kcal. Calculate on the Personal data "
                                               u"page goes back to the formula."),
                .GoBackButton = QStringLiteral(u"Go back to the calculated target"),
                .GoBackTip = QStringLiteral(u"Brings back your daily target of %1 kcal (Ctrl+Z)."),
                .MacroTitle = QStringLiteral(u"Targets for protein, fat and carbohydrate"),
                .MacroUnits = {QStringLiteral(u"% of the energy"), QStringLiteral(u"grams a day")},
                .MacroGramsLine = QStringLiteral(u"A day: protein %1 g, fat %2 g, carbohydrate %3 g."),
                .MacroSharesSum = QStringLiteral(u"The shares add up to %1 %, not 100 %."),
                .WeekTitles = {QStringLiteral(u"Week from"), QStringLiteral(u"Average kcal"),
                               QStringLiteral(u"Days with a list"), QStringLiteral(u"Protein, g"),
                               QStringLiteral(u"Fat, g"), QStringLiteral(u"Carbohydrate, g"),
                               QStringLiteral(u"Trend, kg")},
                .WeekTableWhat = QStringLiteral(u"One row per calendar week. Averages are of the days with a "
                                                u"list; days ahead are plans and do not count."),
                .OfTarget = QStringLiteral(u"%1 of %2"),
                .NutrientTargetsLine = QStringLiteral(u"Protein %1 of %2 g (%3%) · fat %4 of %5 g (%6%) · "
                                                      u"carbohydrate %7 of %8 g (%9%)"),
            },
        .MeasureFaults =
            {
                .MeasureGramsTooSmall =
                    QStringLiteral(u"The weight of the measure must be a number of grams above 0.5."),
                .NotUnderstoodTip =
                    QStringLiteral(u"The program does not understand this measure, so it is kept as written and "
                                   u"not offered for portions.\nWrite it as “1 large = 50 g” or “50 g”."),
            },
        .History =
            {
                .MenuItemImportHistory = QStringLiteral(u"Import history…"),
                .MenuItemExportDiary = QStringLiteral(u"Export the diary…"),
                .ImportFileFilter = QStringLiteral(u"Tables from other programs, CSV or TSV"),
                .NotHistory = QStringLiteral(
                    u"%1\ndoes not look like a history this program can import. Its first line must name a date column "
                    u"and either a food name or a meal with an energy column, or a weight column."),
                .NoDiary =
                    QStringLiteral(u"There is no diary folder, so there is nothing to import into or export from."),
                .DateOrderQuestion = QStringLiteral(u"The dates in %1 can be read in two ways. Which day is %2?"),
                .ExistingDaysQuestion = QStringLiteral(
                    u"Days in this file that already have a list of their own: %1.\nAdd the imported rows to those "
                    u"lists, replace the lists with them, or leave those days as they are?"),
                .AppendButton = QStringLiteral(u"Add to them"),
                .ReplaceButton = QStringLiteral(u"Replace them"),
                .SkipButton = QStringLiteral(u"Leave them"),
                .ReplaceWeighInsQuestion = QStringLiteral(u"Days in this file that already have a different weigh-in: "
                                                          u"%1.\nReplace those weigh-ins with the ones from the file?"),
                .ImportedSuffix = QStringLiteral(u" (imported)"),
                .SummaryTitle = QStringLiteral(u"Imported from %1:"),
                .SummaryDays = QStringLiteral(u"Days: %1, portions: %2"),
                .SummaryWeighIns = QStringLiteral(u"Weigh-ins: %1"),
                .SummaryAlready = QStringLiteral(u"Days that already held these rows, unchanged: %1"),
                .SummaryLeft = QStringLiteral(u"Days with a list of their own, left as they were: %1"),
                .SummaryAppended = QStringLiteral(u"Days with a list of their own, rows added: %1"),
                .SummaryReplaced = QStringLiteral(u"Days with a list of their own, list replaced: %1"),
                .SummaryUnreadable = QStringLiteral(u"Days whose file could not be read, left alone: %1"),
                .SummaryWaiting = QStringLiteral(u"Days with changes not yet saved, left alone: %1"),
                .SummarySkipped = QStringLiteral(u"Rows skipped: %1"),
                .SkippedLine = QStringLiteral(u"line %1: %2"),
                .SkippedMore = QStringLiteral(u"… and %1 more"),
                .SkipReasons = {QStringLiteral(u"no date that can be read"), QStringLiteral(u"no name"),
                                QStringLiteral(u"no energy"), QStringLiteral(u"no weight"),
                                QStringLiteral(u"text where a number belongs"),
                                QStringLiteral(u"a value out of range")},
                .ExportFirstDayTitle = QStringLiteral(u"Export the diary: first day"),
                .ExportLastDayTitle = QStringLiteral(u"Export the diary: last day"),
                .NextButton = QStringLiteral(u"Next"),
                .ExportButton = QStringLiteral(u"Export"),
                .TotalsFileSuffix = QStringLiteral(u" - daily totals"),
                .WeighInsFileSuffix = QStringLiteral(u" - weigh-ins"),
                .NothingToExport = QStringLiteral(u"The diary has no lists and no weigh-ins from %1 to %2."),
                .Exported = QStringLiteral(u"Days exported: %1, portions: %2. Files:\n%3"),
                .DateTitle = QStringLiteral(u"Date"),
                .NameTitle = QStringLiteral(u"Name"),
                .AmountTitle = QStringLiteral(u"Amount"),
                .GramsTitle = QStringLiteral(u"Grams"),
                .EnergyPer100gTitle = QStringLiteral(u"kcal/100 g"),
                .KcalTitle = QStringLiteral(u"kcal"),
                .ProteinTitle = QStringLiteral(u"Protein (g)"),
                .FatTitle = QStringLiteral(u"Fat (g)"),
                .CarbohydrateTitle = QStringLiteral(u"Carbohydrate (g)"),
                .PortionsTitle = QStringLiteral(u"Portions"),
                .WeightTitle = QStringLiteral(u"Weight (kg)"),
            },
        // Nutrient data
        .NutrientNames = {QStringLiteral(u"Fibre"),
                          QStringLiteral(u"Sugars"),
                          QStringLiteral(u"Saturated fat"),
                          QStringLiteral(u"Monounsaturated fat"),
                          QStringLiteral(u"Polyunsaturated fat"),
                          QStringLiteral(u"Cholesterol"),
                          QStringLiteral(u"Calcium"),
                          QStringLiteral(u"Iron"),
                          QStringLiteral(u"Magnesium"),
                          QStringLiteral(u"Phosphorus"),
                          QStringLiteral(u"Potassium"),
                          QStringLiteral(u"Sodium"),
                          QStringLiteral(u"Zinc"),
                          QStringLiteral(u"Copper"),
                          QStringLiteral(u"Manganese"),
                          QStringLiteral(u"Selenium"),
                          QStringLiteral(u"Vitamin C"),
                          QStringLiteral(u"Thiamin (B1)"),
                          QStringLiteral(u"Riboflavin (B2)"),
                          QStringLiteral(u"Niacin (B3)"),
                          QStringLiteral(u"Pantothenic acid (B5)"),
                          QStringLiteral(u"Vitamin B6"),
                          QStringLiteral(u"Folate"),
                          QStringLiteral(u"Choline"),
                          QStringLiteral(u"Vitamin B12"),
                          QStringLiteral(u"Vitamin A"),
                          QStringLiteral(u"Vitamin E"),
                          QStringLiteral(u"Vitamin K")},
        .NutrientUnits = {QStringLiteral(u"g"), QStringLiteral(u"mg"), QStringLiteral(u"µg")},
        .PlanNutrients = QStringLiteral(u"Nutrients of the day"),
        .PlanNutrientsAtLeast =
            QStringLiteral(u"≥ at least: not every product of the list has a figure for this nutrient."),
        .PlanWeek =
            {
                .FitsTodayTitle = QStringLiteral(u"What fits today"),
                .MenuItemRepeatDay = QStringLiteral(u"Repeat this day…"),
                .MenuItemClearDays = QStringLiteral(u"Clear these days…"),
                .MenuItemShoppingList = QStringLiteral(u"Shopping list…"),
                .RepeatDayTitle = QStringLiteral(u"Copy this day’s list to other days"),
                .ClearDaysTitle = QStringLiteral(u"Clear the lists of the days"),
                .RangeFrom = QStringLiteral(u"First day"),
                .RangeTo = QStringLiteral(u"Last day"),
                .NothingToRepeat = QStringLiteral(u"This day has no list to repeat."),
                .DaysHaveLists = QStringLiteral(u"These days already have a list: %1.\nAdd this day’s list "
                                                u"after theirs, put it in their place, or leave them as they are?"),
                .Append = QStringLiteral(u"Add after"),
                .Replace = QStringLiteral(u"Replace"),
                .Skip = QStringLiteral(u"Skip them"),
                .ShoppingTitle = QStringLiteral(u"Shopping list"),
                .ShoppingRange = QStringLiteral(u"%1 to %2"),
                .ShoppingColumns = {QStringLiteral(u"Product"), QStringLiteral(u"Amount"), QStringLiteral(u"Grams"),
                                    QStringLiteral(u"Days")},
                .MeasureCount = QStringLiteral(u"%1 %2"),
                .BreakDishes = QStringLiteral(u"Dishes as their ingredients"),
                .ReadingDays = QStringLiteral(u"Reading the days…"),
                .NoListsInRange = QStringLiteral(u"None of these days has a list."),
                .Close = QStringLiteral(u"Close"),
            },
        .FitDay =
            {
                .MenuItem = QStringLiteral(u"Fit the amounts to my targets…"),
                .Title = QStringLiteral(u"Fit the amounts to my targets"),
                .Intro = QStringLiteral(u"The amounts change so that the day meets your targets, each staying near "
                                        u"what you chose: from a quarter to three times it, or within your own "
                                        u"limits. Lock a food to keep its amount."),
                .RowTitles = {QStringLiteral(u"Food"), QStringLiteral(u"Lock"), QStringLiteral(u"Now"),
                              QStringLiteral(u"Fitted"), QStringLiteral(u"At least, g"), QStringLiteral(u"At most, g")},
                .TotalTitles = {QStringLiteral(u"The day"), QStringLiteral(u"Now"), QStringLiteral(u"Fitted"),
                                QStringLiteral(u"Target")},
                .TargetNames = {QStringLiteral(u"Kilocalories"), QStringLiteral(u"Protein"), QStringLiteral(u"Fat"),
                                QStringLiteral(u"Carbohydrate"), QStringLiteral(u"Fibre")},
                .KcalUnit = QStringLiteral(u"kcal"),
                .GramUnit = QStringLiteral(u"g"),
                .Unmet = QStringLiteral(u"%1: %2 instead of %3, %4."),
                .Short = QStringLiteral(u"%1 short"),
                .Over = QStringLiteral(u"%1 too much"),
                .ClosestPlan = QStringLiteral(u"Within the limits these targets cannot be met; the plan shown comes "
                                              u"closest."),
                .AllMet = QStringLiteral(u"Every target is met."),
                .LeftOut = QStringLiteral(u"Not counted, as not every food's amount is known: %1."),
                .NothingToFit = QStringLiteral(u"The list has no food whose amount could change."),
                .LockName = QStringLiteral(u"Keep the amount of %1"),
                .MinName = QStringLiteral(u"At least so many grams of %1"),
                .MaxName = QStringLiteral(u"At most so many grams of %1"),
                .ApplyButton = QStringLiteral(u"Apply"),
                .CancelButton = QStringLiteral(u"Cancel"),
            },
        .Nutrients =
            {
                .TabSheet = QStringLiteral(u"Nutrients"),
                .RangeLabel = QStringLiteral(u"Show:"),
                .RangeItems = {QStringLiteral(u"This day"), QStringLiteral(u"7 days"), QStringLiteral(u"30 days")},
                .NoList = QStringLiteral(u"There is no list for %1."),
                .RangeLine = QStringLiteral(u"Average per day of %1 with a list, %2 to %3"),
                .DaysWithList = {QStringLiteral(u"%1 day"), QStringLiteral(u"%1 days"), QStringLiteral(u"%1 days")},
                .NoDays = QStringLiteral(u"No day from %1 to %2 has a list."),
                .PersonLines = {QStringLiteral(u"Reference intakes for a man aged %1."),
                                QStringLiteral(u"Reference intakes for a woman aged %1.")},
                .Years = {QStringLiteral(u"%1"), QStringLiteral(u"%1"), QStringLiteral(u"%1")},
                .NoReferenceAge = QStringLiteral(u"The reference intakes start at 9 years of age, so only the "
                                                 u"amounts are shown."),
                .Disclaimer = QStringLiteral(u"A reference intake is a target that covers most healthy people, not "
                                             u"a diagnosis. Source: US/Canadian Dietary Reference Intakes (NASEM)."),
                .Legend = QStringLiteral(u"▼ below the reference intake   ✓ met   ▲ above the upper limit"),
                .Titles = {QStringLiteral(u"Nutrient"), QStringLiteral(u"Amount"), QStringLiteral(u"Reference"),
                           QStringLiteral(u"Share of reference"), QStringLiteral(u"Upper limit"),
                           QStringLiteral(u"Note")},
                .TableName = QStringLiteral(u"Nutrients against the reference intakes"),
                .CueWords = {QStringLiteral(u"below the reference intake"), QStringLiteral(u"reference intake met"),
                             QStringLiteral(u"above the upper limit")},
                .EnergyCueWords = {QStringLiteral(u"within 10 % of the energy"),
                                   QStringLiteral(u"above 10 % of the energy")},
                .KindNames = {QStringLiteral(u"Recommended Dietary Allowance (RDA)"),
                              QStringLiteral(u"Adequate Intake (AI)")},
                .Percent = QStringLiteral(u"%1 %"),
                .AtLeast = QStringLiteral(u"at least %1"),
                .NoData = QStringLiteral(u"no data"),
                .FoodsWithoutData = {QStringLiteral(u"no data for %1 of %2 food"),
                                     QStringLiteral(u"no data for %1 of %2 foods"),
                                     QStringLiteral(u"no data for %1 of %2 foods")},
                .LimitStayBelow = QStringLiteral(u"stay below %1"),
                .LimitSupplementsOnly = QStringLiteral(u"the upper limit of %1 counts supplements only"),
                .LimitRetinolOnly = QStringLiteral(u"the upper limit of %1 counts retinol only"),
                .SaltNote = QStringLiteral(u"= %1 g of salt"),
                .SaturatedFatNote = QStringLiteral(u"%1 % of the energy; keep it below 10 %"),
                .SugarsNote = QStringLiteral(u"%1 % of the energy; all sugars, fruit and milk included (the 10 % "
                                             u"limit is for added sugars)"),
                .CholesterolNote = QStringLiteral(u"no reference intake: as little as a good diet allows"),
                .NoReferenceNote = QStringLiteral(u"no reference intake"),
                .NiacinNote = QStringLiteral(u"niacin as such only: the share understates what you get"),
                .FillGapButton = QStringLiteral(u"Fill the gap"),
                .FillGapOrderName = QStringLiteral(u"Order of the products"),
                .FillGapOrders = {QStringLiteral(u"per 100 kcal"), QStringLiteral(u"per 100 g")},
                .FillGapTitles = {QStringLiteral(u"Product"), QStringLiteral(u"per 100 kcal"),
                                  QStringLiteral(u"per 100 g")},
                .FillGapTitle = QStringLiteral(u"Richest in %1 in this product table:"),
                .FillGapNoData = QStringLiteral(u"No product in this table has data for %1 yet."),
                .FillGapListName = QStringLiteral(u"Products richest in the nutrient"),
                .FillGapHint = QStringLiteral(u"Return or a double click takes the product to the portion."),
            },
        // The printed plan's forecast
        .PrintedLosingPrefix = QStringLiteral(u"You will lose "),
        .PrintedGainingPrefix = QStringLiteral(u"You will gain "),
        .ProductDetails =
            {
                .MenuItem = QStringLiteral(u"Nutrients of the product…"),
                .Title = QStringLiteral(u"%1: nutrients per 100 g"),
                .Titles = {QStringLiteral(u"Nutrient"), QStringLiteral(u"Per 100 g"), QStringLiteral(u"Unit")},
                .TableName = QStringLiteral(u"Nutrients of the product per 100 g"),
                .Hint = QStringLiteral(u"An empty cell means the amount is not known, which is not the same as 0. "
                                       u"Type an amount (with a point or a comma) and press Enter; OK keeps the "
                                       u"changes."),
                .NotANumber = QStringLiteral(u"%2: \"%1\" is not an amount. Type a number such as 2.5 or 2,5, or "
                                             u"leave the cell empty if the amount is not known."),
                .Negative = QStringLiteral(u"%1: an amount cannot be below 0."),
                .MoreThanWhole = QStringLiteral(u"%2: %1 is more than 100 g of a product can hold."),
                .SaturatesLabel = QStringLiteral(u"of which saturates, g"),
                .SugarsLabel = QStringLiteral(u"of which sugars, g"),
                .FibreLabel = QStringLiteral(u"Fibre, g"),
                .SaltLabel = QStringLiteral(u"Salt, g"),
                .SaltName = QStringLiteral(u"Salt"),
                .SaturatesAboveFat = QStringLiteral(u"Saturated fat (%1 g) cannot be more than all the fat (%2 g)."),
                .SugarsAboveCarbohydrate =
                    QStringLiteral(u"Sugars (%1 g) cannot be more than all the carbohydrate (%2 g)."),
            },
        .FileReasons =
            {
                .AccessDenied = QStringLiteral(u"Access denied"),
                .NotFound = QStringLiteral(u"There is no such file or folder"),
                .NoSpace = QStringLiteral(u"The disk is full"),
                .QuotaExceeded = QStringLiteral(u"Your disk quota is used up"),
                .ReadOnlyDisk = QStringLiteral(u"The disk is read-only"),
                .IsFolder = QStringLiteral(u"This is a folder, not a file"),
                .NotFolder = QStringLiteral(u"A part of the path is a file, not a folder"),
                .AlreadyExists = QStringLiteral(u"A file or folder of that name exists already"),
                .TooManyOpenFiles = QStringLiteral(u"Too many files are open"),
                .InputOutput = QStringLiteral(u"Input/output error: the disk or the device failed"),
                .NameTooLong = QStringLiteral(u"The name is too long"),
                .TooManyLinks = QStringLiteral(u"The path has too many links (perhaps they go round in a loop)"),
                .InUse = QStringLiteral(u"The file is in use"),
                .TooLarge = QStringLiteral(u"The file is too large"),
                .NoMemory = QStringLiteral(u"There is not enough memory"),
                .SystemError = QStringLiteral(u"System error %1"),
                .OpenFailed = QStringLiteral(u"The file could not be opened"),
                .ReadFailed = QStringLiteral(u"The file could not be read"),
                .WriteFailed = QStringLiteral(u"The file could not be written"),
                .RenameFailed = QStringLiteral(u"The new file could not take the place of the old one"),
                .RemoveFailed = QStringLiteral(u"The file could not be removed"),
                .ResourceFailed = QStringLiteral(u"The disk is full or the system is out of resources"),
                .UnknownFailure = QStringLiteral(u"The cause is not known"),
                .NoFileName = QStringLiteral(u"No file name was given"),
                .FolderNotMade = QStringLiteral(u"The folder cannot be made"),
                .NoDiaryFile = QStringLiteral(u"No diary file for this date"),
                .OriginalBytesNotKept =
                    QStringLiteral(u"Its original bytes cannot be kept: %1 and the next nine names are taken"),
                .NotInCopy = QStringLiteral(u"This name has no place in a copy of the files"),
                .OutsideFolder = QStringLiteral(u"It would end up outside its folder"),
                .IsLink = QStringLiteral(u"A folder on the way is a link"),
                .LinkInPlace = QStringLiteral(u"A link stands in its place and cannot be removed"),
                .ArchiveNotMade = QStringLiteral(u"The archive cannot be made"),
                .InsideMovedFolder = QStringLiteral(u"It lies inside the folder to be moved"),
                .LinkNotMade = QStringLiteral(u"The link cannot be made again"),
                .CopyDiffers = QStringLiteral(u"The copy differs from the original"),
                .PlaceTaken = QStringLiteral(u"Something is in the way: a file, or a link or folder of another user"),
                .WithDetail = QStringLiteral(u"%1 (%2)"),
            },
        .ProductImport =
            {
                .ImportButton = QStringLiteral(u"Import products…"),
                .FileFilter = QStringLiteral(u"Spreadsheet tables (CSV, TSV)"),
                .DialogTitle = QStringLiteral(u"Import products from %1"),
                .NoTable = QStringLiteral(u"%1 holds no table of products."),
                .BasisLabel = QStringLiteral(u"Figures are given"),
                .Bases = {QStringLiteral(u"per 100 g"), QStringLiteral(u"per serving")},
                .Fields = {QStringLiteral(u"Not imported"), QStringLiteral(u"Name"), QStringLiteral(u"Serving size, g"),
                           QStringLiteral(u"Energy, kcal"), QStringLiteral(u"Energy, kJ"),
                           QStringLiteral(u"Protein, g"), QStringLiteral(u"Fat, g"), QStringLiteral(u"Carbohydrate, g"),
                           QStringLiteral(u"Salt, g")},
                .NutrientField = QStringLiteral(u"%1, %2"),
                .ColumnName = QStringLiteral(u"What the column %1 holds"),
                .PreviewLabel = QStringLiteral(u"The first rows as they will be read, per 100 g. If a column is taken "
                                               u"wrongly, choose what it holds in the list above it."),
                .PreviewName = QStringLiteral(u"The first rows as they will be read"),
                .SkippedLabel = QStringLiteral(u"Lines that will be skipped:"),
                .SkippedLine = QStringLiteral(u"Line %1: %2"),
                .SkipReasons = {QStringLiteral(u"no name"), QStringLiteral(u"no energy"),
                                QStringLiteral(u"text where a number belongs"), QStringLiteral(u"a value out of range"),
                                QStringLiteral(u"no serving size")},
                .WillImport = {QStringLiteral(u"%1 product will be imported."),
                               QStringLiteral(u"%1 products will be imported."),
                               QStringLiteral(u"%1 products will be imported.")},
                .WillSkip = {QStringLiteral(u"%1 line will be skipped."), QStringLiteral(u"%1 lines will be skipped."),
                             QStringLiteral(u"%1 lines will be skipped.")},
                .ImportButtonText = QStringLiteral(u"Import"),
                .DuplicatesQuestion = {QStringLiteral(u"%1 product of the file has a name that the table already has. "
                                                      u"What should be done with it?"),
                                       QStringLiteral(u"%1 products of the file have names that the table already "
                                                      u"has. What should be done with them?"),
                                       QStringLiteral(u"%1 products of the file have names that the table already "
                                                      u"has. What should be done with them?")},
                .SkipButton = QStringLiteral(u"Skip"),
                .ReplaceButton = QStringLiteral(u"Replace"),
                .KeepBothButton = QStringLiteral(u"Keep both"),
                .Added = {QStringLiteral(u"%1 product added."), QStringLiteral(u"%1 products added."),
                          QStringLiteral(u"%1 products added.")},
                .Replaced = {QStringLiteral(u"%1 product replaced."), QStringLiteral(u"%1 products replaced."),
                             QStringLiteral(u"%1 products replaced.")},
                .LeftOut = {QStringLiteral(u"%1 product left out: the table has its name."),
                            QStringLiteral(u"%1 products left out: the table has their names."),
                            QStringLiteral(u"%1 products left out: the table has their names.")},
                .SkippedLines = {QStringLiteral(u"%1 line of the file skipped."),
                                 QStringLiteral(u"%1 lines of the file skipped."),
                                 QStringLiteral(u"%1 lines of the file skipped.")},
                .UndoHint = QStringLiteral(u"Ctrl+Z in the product table takes the import back."),
                .UndoMenuItem = QStringLiteral(u"Undo the import"),
                .KcalUnit = QStringLiteral(u"kcal"),
            },
    };
}

LanguageTexts RussianTexts()
{
    return LanguageTexts{
        .WindowTitle = QStringLiteral(u"Fodrina"),
        .PersonalDataTabSheet = QStringLiteral(u"Личные данные"),
        .ProductTablesTabSheet = QStringLiteral(u"Таблицы продуктов"),
        .AboutTabSheet = QStringLiteral(u"О программе"),
        .SaveCopyButton = QStringLiteral(u"Сохранить копию всех моих файлов…"),
        .RestoreCopyButton = QStringLiteral(u"Восстановить из копии…"),
        .CopyFileDescription = QStringLiteral(u"Копии файлов Fodrina"),
        .CopySaved = QStringLiteral(u"Копия всех ваших файлов сохранена: %1.\nФайлов в ней: %2."),
        .RestoreQuestion = QStringLiteral(u"Восстановить файлы из копии %1?\n\nФайлов в ней: %2. Сначала ваши нынешние "
                                          u"файлы будут сохранены отдельной копией: %3. Затем Fodrina закроется; "
                                          u"запустите её снова, чтобы работать с восстановленными файлами."),
        .RestoreDone = QStringLiteral(u"Файлы из копии восстановлены. Сейчас Fodrina закроется; запустите её "
                                      u"снова.\n\nВаши прежние файлы сохранены в %1."),
        .CopyRefused = QStringLiteral(u"Копию %1 восстановить нельзя; ничего не изменено.\n\n%2"),
        .CopyUnsafe = QStringLiteral(
            u"В ней есть записи, которые попали бы за пределы папок Fodrina или не являются обычными файлами:"),
        .CopyDamaged = QStringLiteral(u"Файл повреждён или не является zip-архивом."),
        .CopyTooLarge = QStringLiteral(u"Он больше, чем может быть копия файлов Fodrina."),
        .CopyNotACopy = QStringLiteral(u"В нём нет файлов Fodrina."),

        .Prompt = QStringLiteral(u"Пожалуйста, введите ваши личные данные:"),
        .AgeLabel = QStringLiteral(u"Возраст (годы)"),
        .HeightLabel = QStringLiteral(u"Рост (см)"),
        .WeightLabel = QStringLiteral(u"Вес (кг)"),
        .GenderGroupBox = QStringLiteral(u"Пол"),
        .MaleRadioButton = QStringLiteral(u"Мужчина"),
        .FemaleRadioButton = QStringLiteral(u"Женщина"),
        .CalculateBMRButton = QStringLiteral(u"Посчитать"),
        .ActivityLabel = QStringLiteral(u"Образ жизни"),
        .LanguageLabel = QStringLiteral(u"Язык"),
        .ActivityItems = {QStringLiteral(u"Базовая скорость метаболизма (БСМ)"),
                          QStringLiteral(u"Сидячий – малоподвижный или без физических упражнений"),
                          QStringLiteral(u"Малоактивный – физические упражнения 1-3 раза в неделю"),
                          QStringLiteral(u"Среднеактивный – физические упражнения 3-5 раза в неделю"),
                          QStringLiteral(u"Очень активный – физические упражнения 6-7 раз в неделю "),
                          QStringLiteral(u"Экстраактивный – очень тяжелые упражнения (спорт) или физическая работа")},
        .ResultPrefix = QStringLiteral(u"Тебе нужно "),
        .ResultSuffix = QStringLiteral(u" килокалорий в день для подержания нынешнего веса"),
        .ResultNote = QStringLiteral(u"(посчитано по формуле Mifflin - St Jeor)"),

        // The product grid keeps the Latin "kcal/100 g" in Russian; only the meal list translates it.
        .ProductGridTitles = {QStringLiteral(u"Продукт"), QStringLiteral(u"kcal/100 g"), QStringLiteral(u"Белки, г"),
                              QStringLiteral(u"Жиры, г"), QStringLiteral(u"Углеводы, г"),
                              QStringLiteral(u"В день можете съесть"), QStringLiteral(u"Мера")},
        .HowMuchPerDayLabel = QStringLiteral(u"В день можете съесть"),
        .KgKcalSwitch = QStringLiteral(u"Детально"),
        .SearchLabel = QStringLiteral(u"Быстрый поиск"),
        .FindNextButton = QStringLiteral(u"Найти следующий"),
        .FindPreviousButton = QStringLiteral(u"Найти предыдущий"),
        .SearchNoMatch = QStringLiteral(u"Продукта «%1» нет в таблице"),
        .SearchNoMatchHint = QStringLiteral(u"Enter добавит его в таблицу как новый продукт"),
        .ProductKgLabel = QStringLiteral(u"кг"),
        .ProductGLabel = QStringLiteral(u"грамм"),
        .QuantityLabel = QStringLiteral(u"Кол-во"),
        .AddProductButton = QStringLiteral(u"Добавить продукт"),
        .DeleteProductButton = QStringLiteral(u"Удалить продукт"),
        .ClearButton = QStringLiteral(u"Очистить все"),
        .MealGridTitles = {QStringLiteral(u"Продукт"), QStringLiteral(u"Вес"), QStringLiteral(u"ккал/100 г"),
                           QStringLiteral(u"Вес"), QStringLiteral(u"Всего килокалорий"), QStringLiteral(u"Белки, г"),
                           QStringLiteral(u"Жиры, г"), QStringLiteral(u"Углеводы, г")},

        .AddNewProductNameLabel = QStringLiteral(u"Имя продукта"),
        .kcalLabel = QStringLiteral(u"ккал"),
        .GramsLabel = QStringLiteral(u"грамм"),
        .ProteinLabel = QStringLiteral(u"Белки, г"),
        .FatLabel = QStringLiteral(u"Жиры, г"),
        .CarbohydrateLabel = QStringLiteral(u"Углеводы, г"),
        .AddNewProductButton = QStringLiteral(u"Добавить новый продукт"),
        .CancelAddProductButton = QStringLiteral(u"Отменить"),

        .MenuItemEditProduct = QStringLiteral(u"Редактировать продукт"),
        .MenuItemDeleteSelectedProduct = QStringLiteral(u"Удалить выбранный продукт"),
        .MenuItemAddNewProduct = QStringLiteral(u"Добавить новый продукт"),
        .MenuItemLoadSelectedProductsList = QStringLiteral(u"Добавить ранее сохраненный список выбранных продуктов"),
        .MenuItemSaveSelectedProductsList = QStringLiteral(u"Сохранить текущий список выбранных продуктов"),

        .TotalCaloriesLabel = QStringLiteral(u"Всего килокалорий в день"),
        .CaloriesPerDayLabel = QStringLiteral(u"Калорий в день"),
        .Lose1kgPerWeekLabel = QStringLiteral(u"потеряешь 1 кг в неделю"),
        .Lose05kgPerWeekLabel = QStringLiteral(u"потеряешь 0.5 кг в неделю"),
        .MaintainYourWeightLabel = QStringLiteral(u"поддержишь свой вес"),

        .TargetWords = {.Unit100 = QStringLiteral(u" ккал (100 %)"),
                        .UnitOpen = QStringLiteral(u" ккал ("),
                        .Close = QStringLiteral(u"%)")},
        .PerDayWords = {.Unlimited = QStringLiteral(u"неограниченно"),
                        .Kilogram = QStringLiteral(u" кг "),
                        .Gram = QStringLiteral(u" г")},
        .Forecast = {.LosingPrefix = QStringLiteral(u"Потеряешь "),
                     .GainingPrefix = QStringLiteral(u"Прибавишь "),
                     .Kilogram = QStringLiteral(u" кг "),
                     .GramsPerWeek = QStringLiteral(u" г в неделю"),
                     .KilogramsPerWeek = QStringLiteral(u" кг в неделю"),
                     .EmptyList = QStringLiteral(u"Выберите и добавьте продукты")},
        .ClearedListPrompt = QStringLiteral(u"Выберите и добавьте продукты"),

        .NutrientTotalsLine = QStringLiteral(u"Белки %1 г (%2 % энергии) · жиры %3 г (%4 %) · углеводы %5 г (%6 %)"),
        .UnknownNutrientRows = {QStringLiteral(u"%1 продукт без данных о пищевой ценности"),
                                QStringLiteral(u"%1 продукта без данных о пищевой ценности"),
                                QStringLiteral(u"%1 продуктов без данных о пищевой ценности")},
        .NutrientSplitName = QStringLiteral(u"Распределение энергии: "),
        .ProductGridName = QStringLiteral(u"Таблица продуктов"),
        .MealGridName = QStringLiteral(u"Выбранные продукты"),
        .ChosenProductName = QStringLiteral(u"Выбранный продукт"),
        .ForecastName = QStringLiteral(u"Прогноз на неделю"),
        .LoadingProductTable = QStringLiteral(u"Идёт загрузка списка продуктов..."),
        .SelectProductToAdd = QStringLiteral(u"Выберите и добавьте продукты из списка."),
        .WeightMustBePositive = QStringLiteral(u"Масса продукта должна быть больше 0 грамм."),
        .PortionTooLarge = QStringLiteral(u"Вес порции слишком большой."),
        .SelectProductToDelete = QStringLiteral(u"Выберите продукт для удаления."),
        .DeleteQuestion = QStringLiteral(u"Действительно хотите удалить\n"),
        .GramsMustBePositive = QStringLiteral(u"Количество граммов должно быть больше 0."),
        .CannotReadFile = QStringLiteral(u"Не удаётся прочитать файл «%1»:\n%2"),
        .CannotWriteFile = QStringLiteral(u"Не удаётся записать файл «%1»:\n%2"),
        .NotRegularFileReason = QStringLiteral(u"Это не обычный файл (а, например, канал или устройство)."),
        .NotTextFileReason = QStringLiteral(u"Это не текстовый файл."),
        .ReplaceChangedFileQuestion = QStringLiteral(u"Файл %1\nбыл изменён другой программой после того, как Fodrina "
                                                     u"его прочитала. Заменить его таблицей, показанной здесь?"),
        .ChangedFileKeptReason = QStringLiteral(
            u"Другая программа изменила его после того, как Fodrina его прочитала, и вы решили оставить ту версию."),
        .CloseWithoutSaving = QStringLiteral(u"Не удалось сохранить таблицу продуктов в файл\n%1\n\n"
                                             u"Всё равно закрыть? Изменения в таблице будут потеряны."),
        .MealListFileFilter = QStringLiteral(u"Product list files (*.cal)"),

        .AboutVersionPrefix = QStringLiteral(u"Fodrina в. "),
        .AboutLine3 = QStringLiteral(u"«Fodrina» позволяет рассчитать калории Вашего питания на основе Вашего "
                                     u"возраста, пола, роста, веса и уровня физической активности."),
        .AboutLine5 = QStringLiteral(u"«Fodrina» позволяет добавлять новые продукты в таблицу списка продуктов."),
        .AboutLine6 = QStringLiteral(u"Вы можете добавлять новые продукты в таблицу списка продуктов, щелкнув правой "
                                     u"кнопкой мыши на таблице списка продуктов, а затем во всплывающем меню выбрав "
                                     u"меню: «Редактировать продукт», «Удалить выбранный продукт», «Добавить новый "
                                     u"продукт»."),
        .AboutLine7 = QStringLiteral(u"Вторая таблица, которая показывает выбранные продукты, также имеет всплывающее "
                                     u"меню, которое вызывается щелком правой кнопкой мыши. Это всплывающее меню "
                                     u"позволяет: «Добавить ранее сохраненный список выбранных продуктов» (т.е. "
                                     u"загрузить из файла) и «Сохранить текущий список выбранных продуктов» (т.е. "
                                     u"сохранить в файл)."),
        .AboutLine9 = QStringLiteral(u"Последняя версия и дополнительная информация по адресу:"),
        .AboutCompiledFor = QStringLiteral(u"Fodrina скомпилированный для "),
        .AboutCompilationDate = QStringLiteral(u", дата компиляции: "),
        .AboutTime = QStringLiteral(u", время: "),
        .AboutIniLocation = QStringLiteral(u"Расположение INI файла:"),
        .AboutTablesLocation = QStringLiteral(u"Расположение файлов таблиц продуктов:"),

        .Cues = RussianCues(),
        .Share = RussianShare(),

        .UnreadTableChangesDropped =
            QStringLiteral(u"Не удалось прочитать таблицу продуктов из файла\n%1\n\n"
                           u"Продукты, добавленные в неё с тех пор, нельзя сохранить в этот файл: при "
                           u"смене языка они будут удалены."),
        .Measures =
            {
                .MeasureNameLabel = QStringLiteral(u"Мера"),
                .MeasureNameExample = QStringLiteral(u"1 штука"),
                .MeasureGramsLabel = QStringLiteral(u"г"),
                .MeasureGramsName = QStringLiteral(u"Вес меры, г"),
                .MeasureGramsMustBePositive = QStringLiteral(u"Вес меры должен быть больше 0 г."),
                .MeasureNotUnderstood = QStringLiteral(
                    u"«%1» — не мера, поэтому мера не изменена.\n"
                    u"Запишите её как «1 штука = 50 г» или «50 г» либо оставьте ячейку пустой, чтобы убрать меру."),
                .PortionHint =
                    QStringLiteral(u"Enter добавляет одну меру; в поле «Кол-во» указывается число мер. Чтобы задать "
                                   u"вес, введите граммы."),
                .MenuItemSaveListAsProduct = QStringLiteral(u"Сохранить список как продукт"),
                .DishNameLabel = QStringLiteral(u"Название блюда"),
                .DishWeightLabel = QStringLiteral(u"Вес готового блюда, г"),
                .DishServingsLabel = QStringLiteral(u"Число порций (необязательно)"),
                .OneServing = QStringLiteral(u"1 порция"),
                .ListIsEmpty = QStringLiteral(u"Список пуст: нечего сохранять как продукт."),
                .DishNameMissing = QStringLiteral(u"Пожалуйста, введите название блюда."),
                .DishWeightWrong = QStringLiteral(u"Вес блюда должен быть от 1 до 100\u00A0000 г (100 кг)."),
                .DishServingsWrong = QStringLiteral(u"Число порций должно быть целым числом больше 0 или не указано."),
                .DishCancel = QStringLiteral(u"Отмена"),
            },
        .Folders =
            {
                .MoveFailed = QStringLiteral(u"Теперь Fodrina хранит свои файлы в папке %2, но перенести их туда "
                                             u"из папки %1 не удалось (%3). Ваши файлы остаются в папке %1 "
                                             u"и используются оттуда; ничего не потеряно. Перенос будет повторён "
                                             u"при следующем запуске."),
                .NotAnswering = QStringLiteral(u"Fodrina уже запущена от имени этого пользователя, но её окно не "
                                               u"отвечает. Закройте его (или завершите программу) и запустите "
                                               u"Fodrina снова."),
            },
        .Everyday =
            {
                .Yes = QStringLiteral(u"&Да"),
                .No = QStringLiteral(u"&Нет"),
                .Ok = QStringLiteral(u"OK"),
                .Cancel = QStringLiteral(u"Отмена"),
                .PercentSign = QStringLiteral(u" %"),
                .PrintedTargets = {QStringLiteral(u"Сохранение веса:"),
                                   QStringLiteral(u"Похудение на 0,5 кг в неделю:"),
                                   QStringLiteral(u"Похудение на 1 кг в неделю:")},
                .PrintedKcal = QStringLiteral(u" ккал"),
                .DishNameExists = QStringLiteral(u"Продукт «%1» уже есть в таблице.\n"
                                                 u"Добавить ещё один с тем же названием?"),
                .DishServingTooSmall = QStringLiteral(u"При таком числе порций одна порция весила бы меньше "
                                                      u"полуграмма. Укажите меньше порций."),
                .ShowDetails = QStringLiteral(u"Показать подробности…"),
                .HideDetails = QStringLiteral(u"Скрыть подробности…"),
            },
        .Search = {.OtherNamesTitle = QStringLiteral(u"Другие названия")},
        .Diary =
            {
                .DateFormat = QStringLiteral(u"dddd, d MMMM yyyy 'г.'"),
                .PreviousDay = QStringLiteral(u"Предыдущий день (Alt+←)"),
                .NextDay = QStringLiteral(u"Следующий день (Alt+→)"),
                .TodayButton = QStringLiteral(u"Сегодня"),
                .TodayTip = QStringLiteral(u"Вернуться к сегодняшнему дню (Alt+Home)"),
                .DateButtonName = QStringLiteral(u"Показан день: %1"),
                .DateButtonTip = QStringLiteral(u"Выбрать день в календаре"),
                .CalendarName = QStringLiteral(u"Календарь дневника: дни со списком выделены жирным"),
                .DayTotal = QStringLiteral(u"%1 ккал"),
                .MenuItemAddOtherDay = QStringLiteral(u"Добавить список за другой день…"),
                .MenuItemBringBackCleared = QStringLiteral(u"Вернуть очищенный список"),
                .ChooseDayTitle = QStringLiteral(u"Добавить список за другой день"),
                .AddDayButton = QStringLiteral(u"Добавить"),
                .OtherDayIsEmpty = QStringLiteral(u"%1: списка нет."),
                .UndoAction = QStringLiteral(u"Отменить последнее изменение списка"),
                .RedoAction = QStringLiteral(u"Повторить изменение списка"),
                .ReplaceUnreadDayQuestion =
                    QStringLiteral(u"Файл %1\nне удалось прочитать, когда был открыт этот день, поэтому в показанном "
                                   u"здесь списке может не быть того, что есть в файле. Заменить файл показанным "
                                   u"списком?"),
                .ReplaceChangedDayQuestion =
                    QStringLiteral(u"Файл %1\nбыл изменён другой программой после того, как Fodrina его прочитала. "
                                   u"Заменить его показанным здесь списком?"),
                .CannotWriteDiary =
                    QStringLiteral(u"Не удаётся сохранить дневник в папке\n%1\n\n%2\n\nСписок остаётся в окне; "
                                   u"Fodrina попробует снова при следующем изменении и при закрытии."),
                .CloseWithUnwrittenDays =
                    QStringLiteral(u"Списки некоторых дней не удалось сохранить в папке дневника\n%1\n\n"
                                   u"Всё равно закрыть? Эти списки будут потеряны."),
                .AboutDiaryLocation = QStringLiteral(u"Расположение дневника:"),
            },
        .Progress =
            {
                .TabSheet = QStringLiteral(u"Прогресс"),
                .RangeLabel = QStringLiteral(u"Показать"),
                .RangeItems = {QStringLiteral(u"4 недели"), QStringLiteral(u"3 месяца"), QStringLiteral(u"1 год"),
                               QStringLiteral(u"За всё время")},
                .WeightChartName = QStringLiteral(u"График веса"),
                .IntakeChartName = QStringLiteral(u"График килокалорий по дням"),
                .WeekTableName = QStringLiteral(u"Недели"),
                .TrendLine = QStringLiteral(u"Тренд %1 кг, %2 кг в неделю (период: %3)"),
                .Weeks = {QStringLiteral(u"%1 неделя"), QStringLiteral(u"%1 недели"), QStringLiteral(u"%1 недель")},
                .Days = {QStringLiteral(u"%1 день"), QStringLiteral(u"%1 дня"), QStringLiteral(u"%1 дней")},
                .NoTrend = QStringLiteral(u"Для тренда нужно хотя бы два взвешивания. Запишите вес ниже или "
                                          u"нажмите «Посчитать» на странице личных данных."),
                .TrendNoRate = QStringLiteral(u"Тренд %1 кг. Чтобы назвать изменение за неделю, нужны взвешивания хотя "
                                              u"бы с недельным промежутком."),
                .WeightChartWhat = QStringLiteral(u"Точки — ваши взвешивания. Линия — тренд, среднее, которое "
                                                  u"сглаживает ежедневные колебания."),
                .WeighInTip = QStringLiteral(u"%1: %2 кг, тренд %3 кг"),
                .IntakeChartWhat = QStringLiteral(u"Столбцы — килокалории каждого дня со списком; дни без списка "
                                                  u"остаются пустыми. Линия — ваша дневная норма, %4 ккал. В среднем "
                                                  u"%1 ккал в день; дней со списком: %2 из %3."),
                .NoIntake = QStringLiteral(u"За этот период пока нет дней со списком. Линия — ваша дневная "
                                           u"норма, %1 ккал."),
                .IntakeTip = QStringLiteral(u"%1: %2 ккал"),
                .ReadingDiary = QStringLiteral(u"Чтение дневника…"),
                .DiaryNotRead =
                    QStringLiteral(u"Не удалось прочитать дневник. Откройте эту страницу снова, чтобы повторить."),
                .WeightDateLabel = QStringLiteral(u"День"),
                .WeightKgLabel = QStringLiteral(u"Вес, кг"),
                .SaveWeightButton = QStringLiteral(u"Записать вес"),
                .RemoveWeightButton = QStringLiteral(u"Удалить"),
                .WeightNotAllowed = QStringLiteral(u"Вес должен быть числом больше 0 и не больше 500 кг."),
                .BadWeightLines =
                    QStringLiteral(u"%1, строка %2 не распознана (нужно: дата;вес). Такие строки (всего %3) "
                                   u"остаются в файле как есть и не учитываются."),
                .EstimateTitle = QStringLiteral(u"Сколько вы расходуете на самом деле"),
                .FormulaTarget = QStringLiteral(u"По формуле (личные данные): %1 ккал в день."),
                .CurrentTarget = QStringLiteral(u"Ваша дневная норма сейчас: %1 ккал."),
                .EstimateLine = QStringLiteral(u"По дневнику и весу: %1 ккал в день, вероятно от %2 до %3. "
                                               u"Дней: %4, из них со списком: %5; взвешиваний: %6."),
                .EstimateMissing = QStringLiteral(u"Для оценки пока мало данных: нужно ещё %1."),
                .MoreDays = {QStringLiteral(u"%1 день после первого взвешивания"),
                             QStringLiteral(u"%1 дня после первого взвешивания"),
                             QStringLiteral(u"%1 дней после первого взвешивания")},
                .MoreLoggedDays = {QStringLiteral(u"%1 день со списком"), QStringLiteral(u"%1 дня со списком"),
                                   QStringLiteral(u"%1 дней со списком")},
                .MoreWeighIns = {QStringLiteral(u"%1 взвешивание"), QStringLiteral(u"%1 взвешивания"),
                                 QStringLiteral(u"%1 взвешиваний")},
                .EstimateNotBelievable =
                    QStringLiteral(u"Дневник и взвешивания пока не дают правдоподобной оценки: %1. Записывайте дни "
                                   u"целиком и взвешивайтесь почаще; оценка появится, когда будет не ниже вашего "
                                   u"базового обмена (%2 ккал) и не более чем в 2,5 раза выше него."),
                .DoubtFewWeighIns = QStringLiteral(u"мало взвешиваний (%1)"),
                .DoubtJump = QStringLiteral(u"скачок веса на %1 кг %2 (вода или опечатка?)"),
                .DoubtPartlyLogged = QStringLiteral(
                    u"дни, где в списке меньше половины базового обмена, — вероятно, записаны не полностью (%1)"),
                .DoubtNone = QStringLiteral(u"вес и списки пока не сходятся"),
                .UseEstimateButton = QStringLiteral(u"Сделать дневной нормой"),
                .EstimateUsed = QStringLiteral(u"Ваша дневная норма теперь %1 ккал. Кнопка «Посчитать» на "
                                               u"странице личных данных вернёт норму по формуле."),
                .GoBackButton = QStringLiteral(u"Вернуть рассчитанную норму"),
                .GoBackTip = QStringLiteral(u"Возвращает дневную норму %1 ккал (Ctrl+Z)."),
                .MacroTitle = QStringLiteral(u"Нормы белков, жиров и углеводов"),
                .MacroUnits = {QStringLiteral(u"% энергии"), QStringLiteral(u"граммов в день")},
                .MacroGramsLine = QStringLiteral(u"В день: белки %1 г, жиры %2 г, углеводы %3 г."),
                .MacroSharesSum = QStringLiteral(u"Доли в сумме дают %1 %, а не 100 %."),
                .WeekTitles = {QStringLiteral(u"Неделя с"), QStringLiteral(u"Среднее, ккал"),
                               QStringLiteral(u"Дней со списком"), QStringLiteral(u"Белки, г"),
                               QStringLiteral(u"Жиры, г"), QStringLiteral(u"Углеводы, г"),
                               QStringLiteral(u"Изменение, кг/нед.")},
                .WeekTableWhat = QStringLiteral(u"Одна строка — одна календарная неделя. Средние считаются по "
                                                u"дням со списком; будущие дни — это планы, они не учитываются."),
                .OfTarget = QStringLiteral(u"%1 из %2"),
                .NutrientTargetsLine = QStringLiteral(u"Белки %1 из %2 г (%3 %) · жиры %4 из %5 г (%6 %) · "
                                                      u"углеводы %7 из %8 г (%9 %)"),
            },
        .MeasureFaults =
            {
                .MeasureGramsTooSmall = QStringLiteral(u"Вес меры должен быть больше 0,5 г."),
                .NotUnderstoodTip =
                    QStringLiteral(u"Программа не понимает эту меру: она сохранена в том виде, как записана, но "
                                   u"не используется для порций.\nЗапишите её как «1 штука = 50 г» или «50 г»."),
            },
        .History =
            {
                .MenuItemImportHistory = QStringLiteral(u"Импортировать историю…"),
                .MenuItemExportDiary = QStringLiteral(u"Экспортировать дневник…"),
                .ImportFileFilter = QStringLiteral(u"Таблицы других программ, CSV или TSV"),
                .NotHistory = QStringLiteral(u"%1\nне похож на историю, которую программа может импортировать. В "
                                             u"первой строке должны быть столбец даты и либо название продукта или "
                                             u"приём пищи вместе со столбцом энергии, либо столбец веса."),
                .NoDiary = QStringLiteral(
                    u"Папки дневника нет, поэтому импортировать в него и экспортировать из него нечего."),
                .DateOrderQuestion =
                    QStringLiteral(u"Даты в файле %1 можно прочитать двумя способами. Какой это день: %2?"),
                .ExistingDaysQuestion =
                    QStringLiteral(u"Дней в этом файле, у которых уже есть свой список: %1.\nДобавить импортируемые "
                                   u"строки к этим спискам, заменить ими списки или оставить эти дни как есть?"),
                .AppendButton = QStringLiteral(u"Добавить"),
                .ReplaceButton = QStringLiteral(u"Заменить"),
                .SkipButton = QStringLiteral(u"Оставить"),
                .ReplaceWeighInsQuestion = QStringLiteral(
                    u"Дней в этом файле, для которых уже записан другой вес: %1.\nЗаменить эти записи весом из файла?"),
                .ImportedSuffix = QStringLiteral(u" (импорт)"),
                .SummaryTitle = QStringLiteral(u"Импортировано из %1:"),
                .SummaryDays = QStringLiteral(u"Дней: %1, порций: %2"),
                .SummaryWeighIns = QStringLiteral(u"Записей веса: %1"),
                .SummaryAlready = QStringLiteral(u"Дней, где эти строки уже были (без изменений): %1"),
                .SummaryLeft = QStringLiteral(u"Дней со своим списком, оставленных как были: %1"),
                .SummaryAppended = QStringLiteral(u"Дней со своим списком, к которому добавлены строки: %1"),
                .SummaryReplaced = QStringLiteral(u"Дней со своим списком, который заменён: %1"),
                .SummaryUnreadable = QStringLiteral(u"Дней, файл которых не удалось прочитать (не тронуты): %1"),
                .SummaryWaiting = QStringLiteral(u"Дней с ещё не сохранёнными изменениями (не тронуты): %1"),
                .SummarySkipped = QStringLiteral(u"Пропущено строк: %1"),
                .SkippedLine = QStringLiteral(u"строка %1: %2"),
                .SkippedMore = QStringLiteral(u"… и ещё %1"),
                .SkipReasons = {QStringLiteral(u"нет даты, которую можно прочитать"), QStringLiteral(u"нет названия"),
                                QStringLiteral(u"нет энергии"), QStringLiteral(u"нет веса"),
                                QStringLiteral(u"текст вместо числа"),
                                QStringLiteral(u"значение вне допустимых пределов")},
                .ExportFirstDayTitle = QStringLiteral(u"Экспорт дневника: первый день"),
                .ExportLastDayTitle = QStringLiteral(u"Экспорт дневника: последний день"),
                .NextButton = QStringLiteral(u"Далее"),
                .ExportButton = QStringLiteral(u"Экспортировать"),
                .TotalsFileSuffix = QStringLiteral(u" - итоги по дням"),
                .WeighInsFileSuffix = QStringLiteral(u" - вес"),
                .NothingToExport = QStringLiteral(u"В дневнике нет ни списков, ни записей веса с %1 по %2."),
                .Exported = QStringLiteral(u"Экспортировано дней: %1, порций: %2. Файлы:\n%3"),
                .DateTitle = QStringLiteral(u"Дата"),
                .NameTitle = QStringLiteral(u"Название"),
                .AmountTitle = QStringLiteral(u"Количество"),
                .GramsTitle = QStringLiteral(u"Граммы"),
                .EnergyPer100gTitle = QStringLiteral(u"ккал/100 г"),
                .KcalTitle = QStringLiteral(u"ккал"),
                .ProteinTitle = QStringLiteral(u"Белки (г)"),
                .FatTitle = QStringLiteral(u"Жиры (г)"),
                .CarbohydrateTitle = QStringLiteral(u"Углеводы (г)"),
                .PortionsTitle = QStringLiteral(u"Число порций"),
                .WeightTitle = QStringLiteral(u"Вес (кг)"),
            },
        // Nutrient data
        .NutrientNames = {QStringLiteral(u"Клетчатка"),
                          QStringLiteral(u"Сахара"),
                          QStringLiteral(u"Насыщенные жиры"),
                          QStringLiteral(u"Мононенасыщенные жиры"),
                          QStringLiteral(u"Полиненасыщенные жиры"),
                          QStringLiteral(u"Холестерин"),
                          QStringLiteral(u"Кальций"),
                          QStringLiteral(u"Железо"),
                          QStringLiteral(u"Магний"),
                          QStringLiteral(u"Фосфор"),
                          QStringLiteral(u"Калий"),
                          QStringLiteral(u"Натрий"),
                          QStringLiteral(u"Цинк"),
                          QStringLiteral(u"Медь"),
                          QStringLiteral(u"Марганец"),
                          QStringLiteral(u"Селен"),
                          QStringLiteral(u"Витамин C"),
                          QStringLiteral(u"Тиамин (B1)"),
                          QStringLiteral(u"Рибофлавин (B2)"),
                          QStringLiteral(u"Ниацин (B3)"),
                          QStringLiteral(u"Пантотеновая кислота (B5)"),
                          QStringLiteral(u"Витамин B6"),
                          QStringLiteral(u"Фолаты"),
                          QStringLiteral(u"Холин"),
                          QStringLiteral(u"Витамин B12"),
                          QStringLiteral(u"Витамин A"),
                          QStringLiteral(u"Витамин E"),
                          QStringLiteral(u"Витамин K")},
        .NutrientUnits = {QStringLiteral(u"г"), QStringLiteral(u"мг"), QStringLiteral(u"мкг")},
        .PlanNutrients = QStringLiteral(u"Пищевые вещества за день"),
        .PlanNutrientsAtLeast = QStringLiteral(u"≥ не меньше: не для всех продуктов списка известно это значение."),
        .PlanWeek =
            {
                .FitsTodayTitle = QStringLiteral(u"Ещё можно съесть"),
                .MenuItemRepeatDay = QStringLiteral(u"Повторить этот день…"),
                .MenuItemClearDays = QStringLiteral(u"Очистить эти дни…"),
                .MenuItemShoppingList = QStringLiteral(u"Список покупок…"),
                .RepeatDayTitle = QStringLiteral(u"Скопировать список этого дня на другие дни"),
                .ClearDaysTitle = QStringLiteral(u"Очистить списки за дни"),
                .RangeFrom = QStringLiteral(u"Первый день"),
                .RangeTo = QStringLiteral(u"Последний день"),
                .NothingToRepeat = QStringLiteral(u"В этом дне нет списка, который можно повторить."),
                .DaysHaveLists = QStringLiteral(u"В эти дни уже есть список: %1.\nДобавить к нему список этого "
                                                u"дня, заменить его или оставить эти дни как есть?"),
                .Append = QStringLiteral(u"Добавить"),
                .Replace = QStringLiteral(u"Заменить"),
                .Skip = QStringLiteral(u"Пропустить"),
                .ShoppingTitle = QStringLiteral(u"Список покупок"),
                .ShoppingRange = QStringLiteral(u"с %1 по %2"),
                .ShoppingColumns = {QStringLiteral(u"Продукт"), QStringLiteral(u"Количество"),
                                    QStringLiteral(u"Граммы"), QStringLiteral(u"Дней")},
                .MeasureCount = QStringLiteral(u"%1 × %2"),
                .BreakDishes = QStringLiteral(u"Блюда — по ингредиентам"),
                .ReadingDays = QStringLiteral(u"Читаю дни…"),
                .NoListsInRange = QStringLiteral(u"Ни в одном из этих дней нет списка."),
                .Close = QStringLiteral(u"Закрыть"),
            },
        .FitDay =
            {
                .MenuItem = QStringLiteral(u"Подогнать количества под мои цели…"),
                .Title = QStringLiteral(u"Подгонка количеств под мои цели"),
                .Intro = QStringLiteral(u"Количества меняются так, чтобы день уложился в ваши цели, и каждое "
                                        u"остаётся близким к выбранному: от четверти до трёх раз больше или в "
                                        u"ваших пределах. Закрепите продукт, чтобы его количество не менялось."),
                .RowTitles = {QStringLiteral(u"Продукт"), QStringLiteral(u"Закрепить"), QStringLiteral(u"Сейчас"),
                              QStringLiteral(u"После подгонки"), QStringLiteral(u"Не меньше, г"),
                              QStringLiteral(u"Не больше, г")},
                .TotalTitles = {QStringLiteral(u"За день"), QStringLiteral(u"Сейчас"),
                                QStringLiteral(u"После подгонки"), QStringLiteral(u"Цель")},
                .TargetNames = {QStringLiteral(u"Килокалории"), QStringLiteral(u"Белки"), QStringLiteral(u"Жиры"),
                                QStringLiteral(u"Углеводы"), QStringLiteral(u"Клетчатка")},
                .KcalUnit = QStringLiteral(u"ккал"),
                .GramUnit = QStringLiteral(u"г"),
                .Unmet = QStringLiteral(u"%1: %2 вместо %3, %4."),
                .Short = QStringLiteral(u"не хватает %1"),
                .Over = QStringLiteral(u"на %1 больше"),
                .ClosestPlan = QStringLiteral(u"В заданных пределах этих целей не достичь; показан самый близкий "
                                              u"к ним план."),
                .AllMet = QStringLiteral(u"Все цели достигнуты."),
                .LeftOut = QStringLiteral(u"Не учитывается, так как известно не для всех продуктов: %1."),
                .NothingToFit = QStringLiteral(u"В списке нет продукта, количество которого можно изменить."),
                .LockName = QStringLiteral(u"Сохранить количество: %1"),
                .MinName = QStringLiteral(u"Не меньше граммов: %1"),
                .MaxName = QStringLiteral(u"Не больше граммов: %1"),
                .ApplyButton = QStringLiteral(u"Применить"),
                .CancelButton = QStringLiteral(u"Отмена"),
            },
        .Nutrients =
            {
                .TabSheet = QStringLiteral(u"Нутриенты"),
                .RangeLabel = QStringLiteral(u"Показать:"),
                .RangeItems = {QStringLiteral(u"Этот день"), QStringLiteral(u"7 дней"), QStringLiteral(u"30 дней")},
                .NoList = QStringLiteral(u"За %1 списка нет."),
                .RangeLine = QStringLiteral(u"В среднем за день: %1 со списком, с %2 по %3"),
                .DaysWithList = {QStringLiteral(u"%1 день"), QStringLiteral(u"%1 дня"), QStringLiteral(u"%1 дней")},
                .NoDays = QStringLiteral(u"С %1 по %2 нет ни одного дня со списком."),
                .PersonLines = {QStringLiteral(u"Нормы потребления для мужчины в возрасте %1."),
                                QStringLiteral(u"Нормы потребления для женщины в возрасте %1.")},
                .Years = {QStringLiteral(u"%1 года"), QStringLiteral(u"%1 лет"), QStringLiteral(u"%1 лет")},
                .NoReferenceAge = QStringLiteral(u"Нормы потребления начинаются с 9 лет, поэтому показаны только "
                                                 u"количества."),
                .Disclaimer = QStringLiteral(u"Норма потребления — ориентир для большинства здоровых людей, а не "
                                             u"диагноз. Источник: нормы DRI США и Канады (NASEM)."),
                .Legend = QStringLiteral(u"▼ ниже нормы   ✓ норма достигнута   ▲ выше верхнего предела"),
                .Titles = {QStringLiteral(u"Нутриент"), QStringLiteral(u"Количество"), QStringLiteral(u"Норма"),
                           QStringLiteral(u"Доля нормы"), QStringLiteral(u"Верхний предел"),
                           QStringLiteral(u"Примечание")},
                .TableName = QStringLiteral(u"Нутриенты в сравнении с нормами потребления"),
                .CueWords = {QStringLiteral(u"ниже нормы"), QStringLiteral(u"норма достигнута"),
                             QStringLiteral(u"выше верхнего предела")},
                .EnergyCueWords = {QStringLiteral(u"в пределах 10 % энергии"), QStringLiteral(u"больше 10 % энергии")},
                .KindNames = {QStringLiteral(u"Рекомендуемая норма потребления (RDA)"),
                              QStringLiteral(u"Адекватный уровень потребления (AI)")},
                .Percent = QStringLiteral(u"%1 %"),
                .AtLeast = QStringLiteral(u"не менее %1"),
                .NoData = QStringLiteral(u"нет данных"),
                .FoodsWithoutData = {QStringLiteral(u"нет данных у %1 из %2 продукта"),
                                     QStringLiteral(u"нет данных у %1 из %2 продуктов"),
                                     QStringLiteral(u"нет данных у %1 из %2 продуктов")},
                .LimitStayBelow = QStringLiteral(u"не больше %1"),
                .LimitSupplementsOnly = QStringLiteral(u"верхний предел %1 — только для добавок"),
                .LimitRetinolOnly = QStringLiteral(u"верхний предел %1 — только для ретинола"),
                .SaltNote = QStringLiteral(u"= %1 г соли"),
                .SaturatedFatNote = QStringLiteral(u"%1 % энергии; лучше меньше 10 %"),
                .SugarsNote = QStringLiteral(u"%1 % энергии; все сахара, включая фрукты и молоко (предел 10 % — "
                                             u"для добавленного сахара)"),
                .CholesterolNote = QStringLiteral(u"нормы нет: чем меньше при полноценном питании, тем лучше"),
                .NoReferenceNote = QStringLiteral(u"нормы нет"),
                .NiacinNote = QStringLiteral(u"только готовый ниацин: доля занижена"),
                .FillGapButton = QStringLiteral(u"Восполнить нехватку"),
                .FillGapOrderName = QStringLiteral(u"Порядок продуктов"),
                .FillGapOrders = {QStringLiteral(u"на 100 ккал"), QStringLiteral(u"на 100 г")},
                .FillGapTitles = {QStringLiteral(u"Продукт"), QStringLiteral(u"на 100 ккал"),
                                  QStringLiteral(u"на 100 г")},
                .FillGapTitle = QStringLiteral(u"Больше всего в этой таблице продуктов — %1:"),
                .FillGapNoData = QStringLiteral(u"Ни у одного продукта этой таблицы пока нет данных: %1."),
                .FillGapListName = QStringLiteral(u"Продукты, богатые этим нутриентом"),
                .FillGapHint = QStringLiteral(u"Enter или двойной щелчок переносит продукт в порцию."),
            },
        // The printed plan's forecast
        .PrintedLosingPrefix = QStringLiteral(u"Потеря веса: "),
        .PrintedGainingPrefix = QStringLiteral(u"Набор веса: "),
        .ProductDetails =
            {
                .MenuItem = QStringLiteral(u"Пищевые вещества продукта…"),
                .Title = QStringLiteral(u"%1: пищевые вещества на 100 г"),
                .Titles = {QStringLiteral(u"Вещество"), QStringLiteral(u"На 100 г"), QStringLiteral(u"Ед. изм.")},
                .TableName = QStringLiteral(u"Пищевые вещества продукта на 100 г"),
                .Hint = QStringLiteral(u"Пустая клетка — количество неизвестно, а это не то же самое, что 0. "
                                       u"Введите количество (через точку или запятую) и нажмите Enter; OK "
                                       u"сохранит изменения."),
                .NotANumber = QStringLiteral(u"%2: «%1» — не число. Введите количество, например 2,5 или 2.5, "
                                             u"или оставьте клетку пустой, если оно неизвестно."),
                .Negative = QStringLiteral(u"%1: количество не может быть меньше 0."),
                .MoreThanWhole = QStringLiteral(u"%2: %1 — больше, чем может содержаться в 100 г продукта."),
                .SaturatesLabel = QStringLiteral(u"в т. ч. насыщенные, г"),
                .SugarsLabel = QStringLiteral(u"в т. ч. сахара, г"),
                .FibreLabel = QStringLiteral(u"Клетчатка, г"),
                .SaltLabel = QStringLiteral(u"Соль, г"),
                .SaltName = QStringLiteral(u"Соль"),
                .SaturatesAboveFat =
                    QStringLiteral(u"Насыщенных жиров (%1 г) не может быть больше, чем всех жиров (%2 г)."),
                .SugarsAboveCarbohydrate =
                    QStringLiteral(u"Сахаров (%1 г) не может быть больше, чем всех углеводов (%2 г)."),
            },
        .FileReasons =
            {
                .AccessDenied = QStringLiteral(u"Нет доступа"),
                .NotFound = QStringLiteral(u"Нет такого файла или папки"),
                .NoSpace = QStringLiteral(u"Диск заполнен"),
                .QuotaExceeded = QStringLiteral(u"Ваша дисковая квота исчерпана"),
                .ReadOnlyDisk = QStringLiteral(u"Диск доступен только для чтения"),
                .IsFolder = QStringLiteral(u"Это папка, а не файл"),
                .NotFolder = QStringLiteral(u"Часть пути — файл, а не папка"),
                .AlreadyExists = QStringLiteral(u"Файл или папка с таким именем уже существует"),
                .TooManyOpenFiles = QStringLiteral(u"Открыто слишком много файлов"),
                .InputOutput = QStringLiteral(u"Ошибка ввода-вывода: сбой диска или устройства"),
                .NameTooLong = QStringLiteral(u"Слишком длинное имя"),
                .TooManyLinks = QStringLiteral(u"В пути слишком много ссылок (возможно, они замкнуты в круг)"),
                .InUse = QStringLiteral(u"Файл занят"),
                .TooLarge = QStringLiteral(u"Файл слишком велик"),
                .NoMemory = QStringLiteral(u"Недостаточно памяти"),
                .SystemError = QStringLiteral(u"Системная ошибка %1"),
                .OpenFailed = QStringLiteral(u"Файл не удалось открыть"),
                .ReadFailed = QStringLiteral(u"Файл не удалось прочитать"),
                .WriteFailed = QStringLiteral(u"Файл не удалось записать"),
                .RenameFailed = QStringLiteral(u"Новый файл не удалось поставить на место старого"),
                .RemoveFailed = QStringLiteral(u"Файл не удалось удалить"),
                .ResourceFailed = QStringLiteral(u"Диск заполнен, или системе не хватает ресурсов"),
                .UnknownFailure = QStringLiteral(u"Причина неизвестна"),
                .NoFileName = QStringLiteral(u"Не указано имя файла"),
                .FolderNotMade = QStringLiteral(u"Не удаётся создать папку"),
                .NoDiaryFile = QStringLiteral(u"Для этой даты нет файла дневника"),
                .OriginalBytesNotKept =
                    QStringLiteral(u"Не удаётся сохранить исходное содержимое файла: имя %1 и девять следующих заняты"),
                .NotInCopy = QStringLiteral(u"Такого имени не может быть в копии файлов"),
                .OutsideFolder = QStringLiteral(u"Файл оказался бы за пределами своей папки"),
                .IsLink = QStringLiteral(u"Одна из папок на пути — ссылка"),
                .LinkInPlace = QStringLiteral(u"На его месте ссылка, и её не удаётся удалить"),
                .ArchiveNotMade = QStringLiteral(u"Не удаётся создать архив"),
                .InsideMovedFolder = QStringLiteral(u"Она находится внутри переносимой папки"),
                .LinkNotMade = QStringLiteral(u"Не удаётся заново создать ссылку"),
                .CopyDiffers = QStringLiteral(u"Копия отличается от оригинала"),
                .PlaceTaken = QStringLiteral(u"Мешает файл, ссылка или папка другого пользователя"),
                .WithDetail = QStringLiteral(u"%1 (%2)"),
            },
        .ProductImport =
            {
                .ImportButton = QStringLiteral(u"Импорт продуктов…"),
                .FileFilter = QStringLiteral(u"Таблицы (CSV, TSV)"),
                .DialogTitle = QStringLiteral(u"Импорт продуктов из %1"),
                .NoTable = QStringLiteral(u"В файле %1 нет таблицы продуктов."),
                .BasisLabel = QStringLiteral(u"Значения указаны"),
                .Bases = {QStringLiteral(u"на 100 г"), QStringLiteral(u"на порцию")},
                .Fields = {QStringLiteral(u"Не импортировать"), QStringLiteral(u"Название"),
                           QStringLiteral(u"Размер порции, г"), QStringLiteral(u"Энергия, ккал"),
                           QStringLiteral(u"Энергия, кДж"), QStringLiteral(u"Белки, г"), QStringLiteral(u"Жиры, г"),
                           QStringLiteral(u"Углеводы, г"), QStringLiteral(u"Соль, г")},
                .NutrientField = QStringLiteral(u"%1, %2"),
                .ColumnName = QStringLiteral(u"Что содержит столбец %1"),
                .PreviewLabel = QStringLiteral(u"Первые строки в том виде, в каком они будут прочитаны, на 100 г. Если "
                                               u"столбец распознан неверно, выберите его содержимое в списке над ним."),
                .PreviewName = QStringLiteral(u"Первые строки в том виде, в каком они будут прочитаны"),
                .SkippedLabel = QStringLiteral(u"Строки, которые будут пропущены:"),
                .SkippedLine = QStringLiteral(u"Строка %1: %2"),
                .SkipReasons = {QStringLiteral(u"нет названия"), QStringLiteral(u"нет энергетической ценности"),
                                QStringLiteral(u"текст вместо числа"), QStringLiteral(u"недопустимое значение"),
                                QStringLiteral(u"нет размера порции")},
                .WillImport = {QStringLiteral(u"Будет импортирован %1 продукт."),
                               QStringLiteral(u"Будут импортированы %1 продукта."),
                               QStringLiteral(u"Будет импортировано %1 продуктов.")},
                .WillSkip = {QStringLiteral(u"Будет пропущена %1 строка."),
                             QStringLiteral(u"Будут пропущены %1 строки."),
                             QStringLiteral(u"Будет пропущено %1 строк.")},
                .ImportButtonText = QStringLiteral(u"Импортировать"),
                .DuplicatesQuestion = {QStringLiteral(u"У %1 продукта из файла такое же название, как у продукта в "
                                                      u"таблице. Что с ним сделать?"),
                                       QStringLiteral(u"У %1 продуктов из файла такие же названия, как у продуктов в "
                                                      u"таблице. Что с ними сделать?"),
                                       QStringLiteral(u"У %1 продуктов из файла такие же названия, как у продуктов в "
                                                      u"таблице. Что с ними сделать?")},
                .SkipButton = QStringLiteral(u"Пропустить"),
                .ReplaceButton = QStringLiteral(u"Заменить"),
                .KeepBothButton = QStringLiteral(u"Оставить оба"),
                .Added = {QStringLiteral(u"Добавлен %1 продукт."), QStringLiteral(u"Добавлено %1 продукта."),
                          QStringLiteral(u"Добавлено %1 продуктов.")},
                .Replaced = {QStringLiteral(u"Заменён %1 продукт."), QStringLiteral(u"Заменено %1 продукта."),
                             QStringLiteral(u"Заменено %1 продуктов.")},
                .LeftOut = {QStringLiteral(u"Пропущен %1 продукт: такое название в таблице уже есть."),
                            QStringLiteral(u"Пропущено %1 продукта: такие названия в таблице уже есть."),
                            QStringLiteral(u"Пропущено %1 продуктов: такие названия в таблице уже есть.")},
                .SkippedLines = {QStringLiteral(u"Пропущена %1 строка файла."),
                                 QStringLiteral(u"Пропущено %1 строки файла."),
                                 QStringLiteral(u"Пропущено %1 строк файла.")},
                .UndoHint = QStringLiteral(u"Ctrl+Z в таблице продуктов отменяет импорт."),
                .UndoMenuItem = QStringLiteral(u"Отменить импорт"),
                .KcalUnit = QStringLiteral(u"ккал"),
            },
    };
}

LanguageTexts LithuanianTexts()
{
    return LanguageTexts{
        .WindowTitle = QStringLiteral(u"Fodrina"),
        .PersonalDataTabSheet = QStringLiteral(u"Asmeniniai duomenys"),
        .ProductTablesTabSheet = QStringLiteral(u"Produktų lentelės"),
        .AboutTabSheet = QStringLiteral(u"Apie programą"),
        .SaveCopyButton = QStringLiteral(u"Išsaugoti visų mano failų kopiją…"),
        .RestoreCopyButton = QStringLiteral(u"Atkurti iš kopijos…"),
        .CopyFileDescription = QStringLiteral(u"Fodrina failų kopijos"),
        .CopySaved = QStringLiteral(u"Visų jūsų failų kopija išsaugota: %1.\nFailų joje: %2."),
        .RestoreQuestion = QStringLiteral(
            u"Atkurti kopijos %1 failus?\n\nFailų joje: %2. Pirmiausia dabartiniai jūsų failai bus išsaugoti atskira "
            u"kopija: %3. Tada Fodrina bus užverta; paleiskite ją iš naujo, kad dirbtumėte su atkurtais failais."),
        .RestoreDone = QStringLiteral(u"Kopijos failai atkurti. Fodrina dabar bus užverta; paleiskite ją iš "
                                      u"naujo.\n\nAnkstesni jūsų failai išsaugoti: %1."),
        .CopyRefused = QStringLiteral(u"Kopijos %1 atkurti negalima; nieko nepakeista.\n\n%2"),
        .CopyUnsafe =
            QStringLiteral(u"Joje yra įrašų, kurie būtų įrašyti už Fodrina aplankų ribų arba nėra paprasti failai:"),
        .CopyDamaged = QStringLiteral(u"Failas sugadintas arba tai ne zip archyvas."),
        .CopyTooLarge = QStringLiteral(u"Jis didesnis, nei gali būti Fodrina failų kopija."),
        .CopyNotACopy = QStringLiteral(u"Jame nėra Fodrina failų."),

        .Prompt = QStringLiteral(u"Prašom įvesti savo asmeninius duomenis:"),
        .AgeLabel = QStringLiteral(u"Amžius (metais)"),
        .HeightLabel = QStringLiteral(u"Ūgis (cm)"),
        .WeightLabel = QStringLiteral(u"Svoris (kg)"),
        .GenderGroupBox = QStringLiteral(u"Lytis"),
        .MaleRadioButton = QStringLiteral(u"Vyras"),
        .FemaleRadioButton = QStringLiteral(u"Moteris"),
        .CalculateBMRButton = QStringLiteral(u"Apskaičiuoti"),
        .ActivityLabel = QStringLiteral(u"Gyvenimo būdas"),
        .LanguageLabel = QStringLiteral(u"Kalba"),
        .ActivityItems = {QStringLiteral(u"Bazinės Metabolinės Sąnaudos (BMS)"),
                          QStringLiteral(u"Sėslus – mažai arba jokių fizinių užsiėmimų"),
                          QStringLiteral(u"Mažai aktyvus – sportuoju 1-3 kartus per savaitę"),
                          QStringLiteral(u"Vidutiniškai aktyvus – sportuoju 3-5 kartus per savaitę"),
                          QStringLiteral(u"Labai aktyvus – sunkiai sportuoju 6-7 kartus per savaitę"),
                          QStringLiteral(u"Extra aktyvus – labai sunkiai sportuoju arba fiziškai darbu")},
        .ResultPrefix = QStringLiteral(u"Tau reikia "),
        .ResultSuffix = QStringLiteral(u" kilokalorijų per dieną, kad išlaikytum esamą svorį"),
        .ResultNote = QStringLiteral(u"(apskaičiuota pagal Mifflin - St Jeor formulę)"),

        .ProductGridTitles = {QStringLiteral(u"Produktas"), QStringLiteral(u"kcal/100 g"),
                              QStringLiteral(u"Baltymai, g"), QStringLiteral(u"Riebalai, g"),
                              QStringLiteral(u"Angliavandeniai, g"), QStringLiteral(u"Gali suvalgyt per dieną"),
                              QStringLiteral(u"Matas")},
        .HowMuchPerDayLabel = QStringLiteral(u"Gali suvalgyt per dieną"),
        .KgKcalSwitch = QStringLiteral(u"Detaliai"),
        .SearchLabel = QStringLiteral(u"Greita paieška"),
        .FindNextButton = QStringLiteral(u"Surasti sekantį"),
        .FindPreviousButton = QStringLiteral(u"Surasti ankstesnį"),
        .SearchNoMatch = QStringLiteral(u"Produkto „%1“ lentelėje nėra"),
        .SearchNoMatchHint = QStringLiteral(u"Enter įtrauks jį į lentelę kaip naują produktą"),
        .ProductKgLabel = QStringLiteral(u"kg"),
        .ProductGLabel = QStringLiteral(u"gramai"),
        .QuantityLabel = QStringLiteral(u"Kiekis"),
        .AddProductButton = QStringLiteral(u"Pridėti produktą"),
        .DeleteProductButton = QStringLiteral(u"Ištrinti produktą"),
        .ClearButton = QStringLiteral(u"Išvalyti viską"),
        .MealGridTitles = {QStringLiteral(u"Produktas"), QStringLiteral(u"Svoris"), QStringLiteral(u"kcal/100 g"),
                           QStringLiteral(u"Svoris"), QStringLiteral(u"Galutinės kcal"), QStringLiteral(u"Baltymai, g"),
                           QStringLiteral(u"Riebalai, g"), QStringLiteral(u"Angliavandeniai, g")},

        .AddNewProductNameLabel = QStringLiteral(u"Produkto pavadinimas"),
        .kcalLabel = QStringLiteral(u"kcal"),
        .GramsLabel = QStringLiteral(u"gramai"),
        .ProteinLabel = QStringLiteral(u"Baltymai, g"),
        .FatLabel = QStringLiteral(u"Riebalai, g"),
        .CarbohydrateLabel = QStringLiteral(u"Angliavandeniai, g"),
        .AddNewProductButton = QStringLiteral(u"Pridėti naują produktą"),
        .CancelAddProductButton = QStringLiteral(u"Atšaukti"),

        .MenuItemEditProduct = QStringLiteral(u"Redaguoti produktą"),
        .MenuItemDeleteSelectedProduct = QStringLiteral(u"Ištrinti pasirinktą produktą"),
        .MenuItemAddNewProduct = QStringLiteral(u"Pridėti naują produktą"),
        .MenuItemLoadSelectedProductsList = QStringLiteral(u"Pridėti anksčiau išsaugotą produktų sąrašą"),
        .MenuItemSaveSelectedProductsList = QStringLiteral(u"Išsaugoti dabartinį pasirinktų produktų sąrašą"),

        .TotalCaloriesLabel = QStringLiteral(u"Iš viso kiloKalorijų per dieną"),
        .CaloriesPerDayLabel = QStringLiteral(u"Kalorijos per dieną"),
        .Lose1kgPerWeekLabel = QStringLiteral(u"prarasi 1 kg per savaitę"),
        .Lose05kgPerWeekLabel = QStringLiteral(u"prarasi 0.5 kg per savaitę"),
        .MaintainYourWeightLabel = QStringLiteral(u"išlaikysi savo svorį"),

        // The daily targets and the portion weights use the English words in Lithuanian.
        .TargetWords = {.Unit100 = QStringLiteral(u" kcalc (100 %)"),
                        .UnitOpen = QStringLiteral(u" kcalc ("),
                        .Close = QStringLiteral(u"%)")},
        .PerDayWords = {.Unlimited = QStringLiteral(u"neribotai"),
                        .Kilogram = QStringLiteral(u" kg "),
                        .Gram = QStringLiteral(u" g")},
        .Forecast = {.LosingPrefix = QStringLiteral(u"Tu prarasi "),
                     .GainingPrefix = QStringLiteral(u"Tu priaugsi "),
                     .Kilogram = QStringLiteral(u" kg "),
                     .GramsPerWeek = QStringLiteral(u" g per savaitę"),
                     .KilogramsPerWeek = QStringLiteral(u" kg per savaitę"),
                     .EmptyList = QStringLiteral(u"Pasirink ir pridėk produktus")},
        // "Clear all" has always written the longer, polite form; an emptied list the short one.
        .ClearedListPrompt = QStringLiteral(u"Pasirinkite ir pridėkite produktus"),

        .NutrientTotalsLine =
            QStringLiteral(u"Baltymai %1 g (%2 % energijos) · riebalai %3 g (%4 %) · angliavandeniai %5 g (%6 %)"),
        .UnknownNutrientRows = {QStringLiteral(u"%1 produktas be maistinės vertės duomenų"),
                                QStringLiteral(u"%1 produktai be maistinės vertės duomenų"),
                                QStringLiteral(u"%1 produktų be maistinės vertės duomenų")},
        .NutrientSplitName = QStringLiteral(u"Energijos pasiskirstymas: "),
        .ProductGridName = QStringLiteral(u"Produktų lentelė"),
        .MealGridName = QStringLiteral(u"Pasirinkti produktai"),
        .ChosenProductName = QStringLiteral(u"Pasirinktas produktas"),
        .ForecastName = QStringLiteral(u"Savaitės prognozė"),
        .LoadingProductTable = QStringLiteral(u"Kraunama produktų sąrašo lentelė..."),
        .SelectProductToAdd = QStringLiteral(u"Pasirinkite ir pridėkite produktus iš sąrašo."),
        .WeightMustBePositive = QStringLiteral(u"Produkto masė turi būt didesnė nei 0 gramų."),
        .PortionTooLarge = QStringLiteral(u"Porcijos svoris per didelis."),
        .SelectProductToDelete = QStringLiteral(u"Pasirinkite produktą ištrynimui."),
        .DeleteQuestion = QStringLiteral(u"Ar tikrai norite ištrinti\n"),
        .GramsMustBePositive = QStringLiteral(u"Gramų skaičius turi būti didesnis nei 0."),
        .CannotReadFile = QStringLiteral(u"Nepavyksta nuskaityti failo „%1“:\n%2"),
        .CannotWriteFile = QStringLiteral(u"Nepavyksta įrašyti failo „%1“:\n%2"),
        .NotRegularFileReason = QStringLiteral(u"Tai ne įprastas failas (o, pavyzdžiui, kanalas ar įrenginys)."),
        .NotTextFileReason = QStringLiteral(u"Tai ne tekstinis failas."),
        .ReplaceChangedFileQuestion = QStringLiteral(
            u"Failą %1\npakeitė kita programa po to, kai Fodrina jį nuskaitė. Perrašyti jį čia rodoma lentele?"),
        .ChangedFileKeptReason = QStringLiteral(
            u"Kita programa jį pakeitė po to, kai Fodrina jį nuskaitė, ir jūs nusprendėte palikti tą versiją."),
        .CloseWithoutSaving = QStringLiteral(u"Nepavyko išsaugoti produktų lentelės į failą\n%1\n\n"
                                             u"Vis tiek užverti? Lentelės pakeitimai bus prarasti."),
        .MealListFileFilter = QStringLiteral(u"Product list files (*.cal)"),

        .AboutVersionPrefix = QStringLiteral(u"Fodrina v. "),
        .AboutLine3 = QStringLiteral(u"„Fodrina“ leidžia apskaičiuoti Jūsų maisto kaloringumą remiantis Jūsų "
                                     u"amžiumi, lytimi, ūgiu, svoriu ir fizinio aktyvumo lygmeniu."),
        .AboutLine5 = QStringLiteral(u"„Fodrina“ leidžia pridėti naujus produktus į produktų sąrašą."),
        .AboutLine6 = QStringLiteral(u"Jūs galite pridėti naujus produktus į produktų sąrašą paspaudami dešinį pelės "
                                     u"klavišą ant produktų sąrašo, ir tuomet pasirodys iššokantis meniu, kuriame yra "
                                     u"meniu punktai: „Redaguoti produktą“, „Ištrinti pasirinktą produktą“, „Pridėti "
                                     u"naują produktą“."),
        .AboutLine7 = QStringLiteral(u"Antroji lentelė, kurioje yra pasirinktų produktų sąrašas, taip pat turi "
                                     u"iššokantį meniu, kuris iššoka paspaudus dešinį pelės klavišą. Šis iššokantis "
                                     u"meniu leidžia „Pridėti anksčiau išsaugotą produktų sąrašą“ (t.y., pakrauti iš "
                                     u"failo) ir „Išsaugoti dabartinį pasirinktų produktų sąrašą“ (t.y., išsaugoti į "
                                     u"failą)."),
        .AboutLine9 = QStringLiteral(u"Programos naujausia versija ir daugiau informacijos adresu:"),
        .AboutCompiledFor = QStringLiteral(u"Fodrina sukompiliuotas operacinei sistemai "),
        .AboutCompilationDate = QStringLiteral(u", kompiliavimo data: "),
        .AboutTime = QStringLiteral(u", laikas: "),
        .AboutIniLocation = QStringLiteral(u"INI failo vieta:"),
        .AboutTablesLocation = QStringLiteral(u"Produktų lentelių failų vieta:"),

        .Cues = LithuanianCues(),
        .Share = LithuanianShare(),

        .UnreadTableChangesDropped =
            QStringLiteral(u"Nepavyko nuskaityti produktų lentelės iš failo\n%1\n\n"
                           u"Nuo tada į ją pridėtų produktų negalima išsaugoti į šį failą: pakeitus "
                           u"kalbą jie bus pašalinti."),
        .Measures =
            {
                .MeasureNameLabel = QStringLiteral(u"Matas"),
                .MeasureNameExample = QStringLiteral(u"1 vienetas"),
                .MeasureGramsLabel = QStringLiteral(u"g"),
                .MeasureGramsName = QStringLiteral(u"Mato svoris, g"),
                .MeasureGramsMustBePositive = QStringLiteral(u"Mato svoris turi būti didesnis nei 0 g."),
                .MeasureNotUnderstood = QStringLiteral(
                    u"„%1“ nėra matas, todėl matas nepakeistas.\n"
                    u"Rašykite „1 vienetas = 50 g“ arba „50 g“, arba palikite langelį tuščią, kad matą pašalintumėte."),
                .PortionHint =
                    QStringLiteral(u"Enter prideda vieną matą; laukelyje „Kiekis“ nurodomas matų skaičius. Norėdami "
                                   u"nurodyti svorį, įveskite gramus."),
                .MenuItemSaveListAsProduct = QStringLiteral(u"Išsaugoti sąrašą kaip produktą"),
                .DishNameLabel = QStringLiteral(u"Patiekalo pavadinimas"),
                .DishWeightLabel = QStringLiteral(u"Paruošto patiekalo svoris, g"),
                .DishServingsLabel = QStringLiteral(u"Porcijų skaičius (neprivaloma)"),
                .OneServing = QStringLiteral(u"1 porcija"),
                .ListIsEmpty = QStringLiteral(u"Sąrašas tuščias, todėl jo negalima išsaugoti kaip produkto."),
                .DishNameMissing = QStringLiteral(u"Įveskite patiekalo pavadinimą."),
                .DishWeightWrong = QStringLiteral(u"Patiekalo svoris turi būti nuo 1 iki 100\u00A0000 g (100 kg)."),
                .DishServingsWrong =
                    QStringLiteral(u"Porcijų skaičius turi būti sveikasis skaičius, didesnis nei 0, arba nenurodytas."),
                .DishCancel = QStringLiteral(u"Atšaukti"),
            },
        .Folders =
            {
                .MoveFailed = QStringLiteral(u"Dabar Fodrina savo failus laiko aplanke %2, bet jų nepavyko perkelti "
                                             u"iš aplanko %1 (%3). Jūsų failai lieka aplanke %1 ir naudojami iš "
                                             u"ten; nieko neprarasta. Kitą kartą paleidus programą perkelti bus "
                                             u"bandoma vėl."),
                .NotAnswering = QStringLiteral(u"„Fodrina“ jau paleista šio naudotojo paskyroje, bet jos langas "
                                               u"nereaguoja. Užverkite jį (arba išjunkite programą) ir vėl paleiskite "
                                               u"programą „Fodrina“."),
            },
        .Everyday =
            {
                .Yes = QStringLiteral(u"&Taip"),
                .No = QStringLiteral(u"&Ne"),
                .Ok = QStringLiteral(u"Gerai"),
                .Cancel = QStringLiteral(u"Atšaukti"),
                .PercentSign = QStringLiteral(u" %"),
                .PrintedTargets = {QStringLiteral(u"Svorio palaikymas:"),
                                   QStringLiteral(u"Svorio metimas po 0,5 kg per savaitę:"),
                                   QStringLiteral(u"Svorio metimas po 1 kg per savaitę:")},
                .PrintedKcal = QStringLiteral(u" kcal"),
                .DishNameExists = QStringLiteral(u"Produktas „%1“ jau yra lentelėje.\n"
                                                 u"Ar pridėti dar vieną tokiu pačiu pavadinimu?"),
                .DishServingTooSmall = QStringLiteral(u"Esant tiek porcijų, viena porcija svertų mažiau nei pusė "
                                                      u"gramo. Įveskite mažiau porcijų."),
                .ShowDetails = QStringLiteral(u"Rodyti išsamiau…"),
                .HideDetails = QStringLiteral(u"Rodyti trumpiau…"),
            },
        .Search = {.OtherNamesTitle = QStringLiteral(u"Kiti pavadinimai")},
        .Diary =
            {
                .DateFormat = QStringLiteral(u"yyyy 'm'. MMMM d 'd'., dddd"),
                .PreviousDay = QStringLiteral(u"Ankstesnė diena (Alt+←)"),
                .NextDay = QStringLiteral(u"Kita diena (Alt+→)"),
                .TodayButton = QStringLiteral(u"Šiandien"),
                .TodayTip = QStringLiteral(u"Grįžti į šiandieną (Alt+Home)"),
                .DateButtonName = QStringLiteral(u"Rodoma diena: %1"),
                .DateButtonTip = QStringLiteral(u"Pasirinkti dieną kalendoriuje"),
                .CalendarName = QStringLiteral(u"Dienoraščio kalendorius: dienos su sąrašu paryškintos"),
                .DayTotal = QStringLiteral(u"%1 kcal"),
                .MenuItemAddOtherDay = QStringLiteral(u"Pridėti pasirinktos dienos sąrašą…"),
                .MenuItemBringBackCleared = QStringLiteral(u"Grąžinti išvalytą sąrašą"),
                .ChooseDayTitle = QStringLiteral(u"Pridėti pasirinktos dienos sąrašą"),
                .AddDayButton = QStringLiteral(u"Pridėti"),
                .OtherDayIsEmpty = QStringLiteral(u"%1: sąrašo nėra."),
                .UndoAction = QStringLiteral(u"Atšaukti paskutinį sąrašo pakeitimą"),
                .RedoAction = QStringLiteral(u"Pakartoti sąrašo pakeitimą"),
                .ReplaceUnreadDayQuestion =
                    QStringLiteral(u"Failo %1\nnepavyko nuskaityti, kai buvo rodoma ši diena, todėl čia rodomame "
                                   u"sąraše gali trūkti to, kas yra faile. Perrašyti failą čia rodomu sąrašu?"),
                .ReplaceChangedDayQuestion =
                    QStringLiteral(u"Failą %1\npakeitė kita programa po to, kai Fodrina jį nuskaitė. Perrašyti jį "
                                   u"čia rodomu sąrašu?"),
                .CannotWriteDiary =
                    QStringLiteral(u"Nepavyksta išsaugoti dienoraščio aplanke\n%1\n\n%2\n\nSąrašas lieka lange; "
                                   u"Fodrina bandys dar kartą po kito pakeitimo ir užveriant programą."),
                .CloseWithUnwrittenDays =
                    QStringLiteral(u"Kai kurių dienų sąrašų nepavyko išsaugoti dienoraščio aplanke\n%1\n\n"
                                   u"Vis tiek užverti? Tie sąrašai bus prarasti."),
                .AboutDiaryLocation = QStringLiteral(u"Dienoraščio aplankas:"),
            },
        .Progress =
            {
                .TabSheet = QStringLiteral(u"Pažanga"),
                .RangeLabel = QStringLiteral(u"Rodyti"),
                .RangeItems = {QStringLiteral(u"4 savaitės"), QStringLiteral(u"3 mėnesiai"), QStringLiteral(u"1 metai"),
                               QStringLiteral(u"Visas laikotarpis")},
                .WeightChartName = QStringLiteral(u"Svorio diagrama"),
                .IntakeChartName = QStringLiteral(u"Kilokalorijų per dieną diagrama"),
                .WeekTableName = QStringLiteral(u"Savaitės"),
                .TrendLine = QStringLiteral(u"Tendencija %1 kg, %2 kg per savaitę (laikotarpis – %3)"),
                .Weeks = {QStringLiteral(u"%1 savaitė"), QStringLiteral(u"%1 savaitės"),
                          QStringLiteral(u"%1 savaičių")},
                .Days = {QStringLiteral(u"%1 diena"), QStringLiteral(u"%1 dienos"), QStringLiteral(u"%1 dienų")},
                .NoTrend = QStringLiteral(u"Tendencijai reikia bent dviejų svėrimų. Įrašykite svorį žemiau arba "
                                          u"paspauskite „Apskaičiuoti“ asmeninių duomenų puslapyje."),
                .TrendNoRate = QStringLiteral(
                    u"Tendencija %1 kg. Savaitės pokyčiui reikia svėrimų, tarp kurių praėjo bent savaitė."),
                .WeightChartWhat = QStringLiteral(u"Taškai – jūsų svėrimai. Linija – tendencija, vidurkis, "
                                                  u"išlyginantis kasdienius svyravimus."),
                .WeighInTip = QStringLiteral(u"%1: %2 kg, tendencija %3 kg"),
                .IntakeChartWhat = QStringLiteral(u"Stulpeliai – kiekvienos dienos su sąrašu kilokalorijos; dienos "
                                                  u"be sąrašo paliekamos tuščios. Linija – jūsų dienos norma, %4 kcal. "
                                                  u"Vidutiniškai %1 kcal per dieną; dienų su sąrašu: %2 iš %3."),
                .NoIntake = QStringLiteral(u"Šiame laikotarpyje dar nėra dienų su sąrašu. Linija – jūsų dienos "
                                           u"norma, %1 kcal."),
                .IntakeTip = QStringLiteral(u"%1: %2 kcal"),
                .ReadingDiary = QStringLiteral(u"Skaitomas dienoraštis…"),
                .DiaryNotRead = QStringLiteral(
                    u"Nepavyko nuskaityti dienoraščio. Atidarykite šį puslapį dar kartą ir bandykite iš naujo."),
                .WeightDateLabel = QStringLiteral(u"Diena"),
                .WeightKgLabel = QStringLiteral(u"Svoris, kg"),
                .SaveWeightButton = QStringLiteral(u"Įrašyti svorį"),
                .RemoveWeightButton = QStringLiteral(u"Pašalinti"),
                .WeightNotAllowed = QStringLiteral(u"Svoris turi būti skaičius, didesnis nei 0 ir ne didesnis "
                                                   u"kaip 500 kg."),
                .BadWeightLines = QStringLiteral(
                    u"%1, %2 eilutėje nėra datos ir svorio (reikia: data;svoris). Tokios eilutės (iš viso "
                    u"%3) lieka faile nepakeistos ir neįskaičiuojamos."),
                .EstimateTitle = QStringLiteral(u"Kiek iš tikrųjų sudeginate"),
                .FormulaTarget = QStringLiteral(u"Pagal formulę (asmeniniai duomenys): %1 kcal per dieną."),
                .CurrentTarget = QStringLiteral(u"Jūsų dabartinė dienos norma: %1 kcal."),
                .EstimateLine = QStringLiteral(u"Pagal dienoraštį ir svorį: %1 kcal per dieną, tikėtina nuo %2 "
                                               u"iki %3. Dienų: %4, iš jų su sąrašu: %5; svėrimų: %6."),
                .EstimateMissing = QStringLiteral(u"Įverčiui kol kas trūksta duomenų: reikia dar %1."),
                .MoreDays = {QStringLiteral(u"%1 dienos po pirmojo svėrimo"),
                             QStringLiteral(u"%1 dienų po pirmojo svėrimo"),
                             QStringLiteral(u"%1 dienų po pirmojo svėrimo")},
                .MoreLoggedDays = {QStringLiteral(u"%1 dienos su sąrašu"), QStringLiteral(u"%1 dienų su sąrašu"),
                                   QStringLiteral(u"%1 dienų su sąrašu")},
                .MoreWeighIns = {QStringLiteral(u"%1 svėrimo"), QStringLiteral(u"%1 svėrimų"),
                                 QStringLiteral(u"%1 svėrimų")},
                .EstimateNotBelievable =
                    QStringLiteral(u"Dienoraštis ir svėrimai kol kas neduoda patikimo įverčio: %1. Užrašykite visas "
                                   u"dienas ir dažnai sverkitės; įvertis bus parodytas, kai bus ne mažesnis už jūsų "
                                   u"bazines metabolines sąnaudas (%2 kcal) ir ne didesnis nei 2,5 karto už jas."),
                .DoubtFewWeighIns = QStringLiteral(u"per mažai svėrimų (%1)"),
                .DoubtJump = QStringLiteral(u"svorio šuolis %1 kg %2 (vanduo ar klaidingai įvestas svoris?)"),
                .DoubtPartlyLogged = QStringLiteral(u"dienos, kurių sąraše mažiau nei pusė jūsų bazinių metabolinių "
                                                    u"sąnaudų, – tikriausiai užrašytos ne visos (%1)"),
                .DoubtNone = QStringLiteral(u"jūsų svoris ir sąrašai kol kas nesutampa"),
                .UseEstimateButton = QStringLiteral(u"Nustatyti kaip dienos normą"),
                .EstimateUsed =
                    QStringLiteral(u"Jūsų dienos norma dabar %1 kcal. Mygtukas „Apskaičiuoti“ asmeninių duomenų "
                                   u"puslapyje grąžins normą pagal formulę."),
                .GoBackButton = QStringLiteral(u"Grąžinti apskaičiuotą normą"),
                .GoBackTip = QStringLiteral(u"Grąžina %1 kcal dienos normą (Ctrl+Z)."),
                .MacroTitle = QStringLiteral(u"Baltymų, riebalų ir angliavandenių normos"),
                .MacroUnits = {QStringLiteral(u"% energijos"), QStringLiteral(u"gramų per dieną")},
                .MacroGramsLine = QStringLiteral(u"Per dieną: baltymų %1 g, riebalų %2 g, angliavandenių %3 g."),
                .MacroSharesSum = QStringLiteral(u"Dalių suma yra %1 %, o ne 100 %."),
                .WeekTitles = {QStringLiteral(u"Savaitė nuo"), QStringLiteral(u"Vid. kcal"),
                               QStringLiteral(u"Dienų su sąrašu"), QStringLiteral(u"Baltymai, g"),
                               QStringLiteral(u"Riebalai, g"), QStringLiteral(u"Angliavandeniai, g"),
                               QStringLiteral(u"Pokytis, kg/sav.")},
                .WeekTableWhat = QStringLiteral(u"Viena eilutė – viena kalendorinė savaitė. Vidurkiai skaičiuojami "
                                                u"iš dienų su sąrašu; būsimos dienos yra planai ir neįskaičiuojamos."),
                .OfTarget = QStringLiteral(u"%1 iš %2"),
                .NutrientTargetsLine = QStringLiteral(u"Baltymai %1 iš %2 g (%3 %) · riebalai %4 iš %5 g (%6 %) · "
                                                      u"angliavandeniai %7 iš %8 g (%9 %)"),
            },
        .MeasureFaults =
            {
                .MeasureGramsTooSmall = QStringLiteral(u"Mato svoris turi būti didesnis nei 0,5 g."),
                .NotUnderstoodTip =
                    QStringLiteral(u"Programa šio mato nesupranta: jis paliekamas toks, koks parašytas, ir "
                                   u"nesiūlomas porcijoms.\nRašykite „1 vienetas = 50 g“ arba „50 g“."),
            },
        .History =
            {
                .MenuItemImportHistory = QStringLiteral(u"Importuoti istoriją…"),
                .MenuItemExportDiary = QStringLiteral(u"Eksportuoti dienyną…"),
                .ImportFileFilter = QStringLiteral(u"Kitų programų lentelės, CSV arba TSV"),
                .NotHistory = QStringLiteral(
                    u"%1\nnepanašus į istoriją, kurią ši programa gali importuoti. Pirmoje eilutėje turi būti datos "
                    u"stulpelis ir produkto pavadinimas arba valgis su energijos stulpeliu, arba svorio stulpelis."),
                .NoDiary = QStringLiteral(u"Dienyno aplanko nėra, todėl nėra kur importuoti ir ką eksportuoti."),
                .DateOrderQuestion = QStringLiteral(u"Failo %1 datas galima suprasti dvejopai. Kuri tai diena: %2?"),
                .ExistingDaysQuestion =
                    QStringLiteral(u"Šio failo dienų, kurios jau turi savo sąrašą: %1.\nPridėti importuojamas eilutes "
                                   u"prie tų sąrašų, jomis pakeisti sąrašus ar palikti tas dienas, kokios yra?"),
                .AppendButton = QStringLiteral(u"Pridėti"),
                .ReplaceButton = QStringLiteral(u"Pakeisti"),
                .SkipButton = QStringLiteral(u"Palikti"),
                .ReplaceWeighInsQuestion = QStringLiteral(
                    u"Šio failo dienų, kurioms jau įrašytas kitas svoris: %1.\nPakeisti tuos įrašus svoriu iš failo?"),
                .ImportedSuffix = QStringLiteral(u" (importuota)"),
                .SummaryTitle = QStringLiteral(u"Importuota iš %1:"),
                .SummaryDays = QStringLiteral(u"Dienų: %1, porcijų: %2"),
                .SummaryWeighIns = QStringLiteral(u"Svorio įrašų: %1"),
                .SummaryAlready = QStringLiteral(u"Dienų, kuriose šios eilutės jau buvo (nepakeista): %1"),
                .SummaryLeft = QStringLiteral(u"Dienų su savo sąrašu, paliktų kaip buvo: %1"),
                .SummaryAppended = QStringLiteral(u"Dienų su savo sąrašu, prie kurio pridėtos eilutės: %1"),
                .SummaryReplaced = QStringLiteral(u"Dienų su savo sąrašu, kuris pakeistas: %1"),
                .SummaryUnreadable = QStringLiteral(u"Dienų, kurių failo nepavyko nuskaityti (neliesta): %1"),
                .SummaryWaiting = QStringLiteral(u"Dienų su dar neįrašytais pakeitimais (neliesta): %1"),
                .SummarySkipped = QStringLiteral(u"Praleista eilučių: %1"),
                .SkippedLine = QStringLiteral(u"%1 eilutė: %2"),
                .SkippedMore = QStringLiteral(u"… ir dar %1"),
                .SkipReasons = {QStringLiteral(u"nėra atpažįstamos datos"), QStringLiteral(u"nėra pavadinimo"),
                                QStringLiteral(u"nėra energijos"), QStringLiteral(u"nėra svorio"),
                                QStringLiteral(u"tekstas vietoj skaičiaus"), QStringLiteral(u"neįmanoma reikšmė")},
                .ExportFirstDayTitle = QStringLiteral(u"Dienyno eksportas: pirmoji diena"),
                .ExportLastDayTitle = QStringLiteral(u"Dienyno eksportas: paskutinė diena"),
                .NextButton = QStringLiteral(u"Toliau"),
                .ExportButton = QStringLiteral(u"Eksportuoti"),
                .TotalsFileSuffix = QStringLiteral(u" - dienų sumos"),
                .WeighInsFileSuffix = QStringLiteral(u" - svoris"),
                .NothingToExport = QStringLiteral(u"Dienyne nuo %1 iki %2 nėra nei sąrašų, nei svorio įrašų."),
                .Exported = QStringLiteral(u"Eksportuota dienų: %1, porcijų: %2. Failai:\n%3"),
                .DateTitle = QStringLiteral(u"Data"),
                .NameTitle = QStringLiteral(u"Pavadinimas"),
                .AmountTitle = QStringLiteral(u"Kiekis"),
                .GramsTitle = QStringLiteral(u"Gramai"),
                .EnergyPer100gTitle = QStringLiteral(u"kcal/100 g"),
                .KcalTitle = QStringLiteral(u"kcal"),
                .ProteinTitle = QStringLiteral(u"Baltymai (g)"),
                .FatTitle = QStringLiteral(u"Riebalai (g)"),
                .CarbohydrateTitle = QStringLiteral(u"Angliavandeniai (g)"),
                .PortionsTitle = QStringLiteral(u"Porcijų skaičius"),
                .WeightTitle = QStringLiteral(u"Svoris (kg)"),
            },
        // Nutrient data
        .NutrientNames = {QStringLiteral(u"Skaidulinės medžiagos"),
                          QStringLiteral(u"Cukrūs"),
                          QStringLiteral(u"Sočiosios riebalų rūgštys"),
                          QStringLiteral(u"Mononesočiosios riebalų rūgštys"),
                          QStringLiteral(u"Polinesočiosios riebalų rūgštys"),
                          QStringLiteral(u"Cholesterolis"),
                          QStringLiteral(u"Kalcis"),
                          QStringLiteral(u"Geležis"),
                          QStringLiteral(u"Magnis"),
                          QStringLiteral(u"Fosforas"),
                          QStringLiteral(u"Kalis"),
                          QStringLiteral(u"Natris"),
                          QStringLiteral(u"Cinkas"),
                          QStringLiteral(u"Varis"),
                          QStringLiteral(u"Manganas"),
                          QStringLiteral(u"Selenas"),
                          QStringLiteral(u"Vitaminas C"),
                          QStringLiteral(u"Tiaminas (B1)"),
                          QStringLiteral(u"Riboflavinas (B2)"),
                          QStringLiteral(u"Niacinas (B3)"),
                          QStringLiteral(u"Pantoteno rūgštis (B5)"),
                          QStringLiteral(u"Vitaminas B6"),
                          QStringLiteral(u"Folatai"),
                          QStringLiteral(u"Cholinas"),
                          QStringLiteral(u"Vitaminas B12"),
                          QStringLiteral(u"Vitaminas A"),
                          QStringLiteral(u"Vitaminas E"),
                          QStringLiteral(u"Vitaminas K")},
        .NutrientUnits = {QStringLiteral(u"g"), QStringLiteral(u"mg"), QStringLiteral(u"µg")},
        .PlanNutrients = QStringLiteral(u"Dienos maistinės medžiagos"),
        .PlanNutrientsAtLeast = QStringLiteral(u"≥ ne mažiau: ne visiems sąrašo produktams ši vertė žinoma."),
        .PlanWeek =
            {
                .FitsTodayTitle = QStringLiteral(u"Dar galima suvalgyti"),
                .MenuItemRepeatDay = QStringLiteral(u"Pakartoti šią dieną…"),
                .MenuItemClearDays = QStringLiteral(u"Išvalyti šias dienas…"),
                .MenuItemShoppingList = QStringLiteral(u"Pirkinių sąrašas…"),
                .RepeatDayTitle = QStringLiteral(u"Nukopijuoti šios dienos sąrašą į kitas dienas"),
                .ClearDaysTitle = QStringLiteral(u"Išvalyti dienų sąrašus"),
                .RangeFrom = QStringLiteral(u"Pirmoji diena"),
                .RangeTo = QStringLiteral(u"Paskutinė diena"),
                .NothingToRepeat = QStringLiteral(u"Šią dieną nėra sąrašo, kurį būtų galima pakartoti."),
                .DaysHaveLists = QStringLiteral(u"Šiomis dienomis sąrašas jau yra: %1.\nPridėti šios dienos "
                                                u"sąrašą po jų sąrašo, juo pakeisti ar palikti tas dienas, kaip yra?"),
                .Append = QStringLiteral(u"Pridėti"),
                .Replace = QStringLiteral(u"Pakeisti"),
                .Skip = QStringLiteral(u"Praleisti"),
                .ShoppingTitle = QStringLiteral(u"Pirkinių sąrašas"),
                .ShoppingRange = QStringLiteral(u"nuo %1 iki %2"),
                .ShoppingColumns = {QStringLiteral(u"Produktas"), QStringLiteral(u"Kiekis"), QStringLiteral(u"Gramai"),
                                    QStringLiteral(u"Dienų")},
                .MeasureCount = QStringLiteral(u"%1 × %2"),
                .BreakDishes = QStringLiteral(u"Patiekalai – ingredientais"),
                .ReadingDays = QStringLiteral(u"Skaitomos dienos…"),
                .NoListsInRange = QStringLiteral(u"Nė vieną iš šių dienų nėra sąrašo."),
                .Close = QStringLiteral(u"Užverti"),
            },
        .FitDay =
            {
                .MenuItem = QStringLiteral(u"Pritaikyti kiekius mano tikslams…"),
                .Title = QStringLiteral(u"Kiekių pritaikymas mano tikslams"),
                .Intro = QStringLiteral(u"Kiekiai keičiami taip, kad diena atitiktų jūsų tikslus, o kiekvienas "
                                        u"liktų artimas pasirinktam: nuo ketvirtadalio iki trigubo arba jūsų "
                                        u"nustatytose ribose. Užfiksuokite produktą, kad jo kiekis nesikeistų."),
                .RowTitles = {QStringLiteral(u"Produktas"), QStringLiteral(u"Fiksuoti"), QStringLiteral(u"Dabar"),
                              QStringLiteral(u"Pritaikius"), QStringLiteral(u"Ne mažiau, g"),
                              QStringLiteral(u"Ne daugiau, g")},
                .TotalTitles = {QStringLiteral(u"Per dieną"), QStringLiteral(u"Dabar"), QStringLiteral(u"Pritaikius"),
                                QStringLiteral(u"Tikslas")},
                .TargetNames = {QStringLiteral(u"Kilokalorijos"), QStringLiteral(u"Baltymai"),
                                QStringLiteral(u"Riebalai"), QStringLiteral(u"Angliavandeniai"),
                                QStringLiteral(u"Skaidulos")},
                .KcalUnit = QStringLiteral(u"kcal"),
                .GramUnit = QStringLiteral(u"g"),
                .Unmet = QStringLiteral(u"%1: %2 vietoj %3, %4."),
                .Short = QStringLiteral(u"trūksta %1"),
                .Over = QStringLiteral(u"%1 per daug"),
                .ClosestPlan = QStringLiteral(u"Nustatytose ribose šių tikslų pasiekti neįmanoma; rodomas "
                                              u"artimiausias jiems planas."),
                .AllMet = QStringLiteral(u"Visi tikslai pasiekti."),
                .LeftOut = QStringLiteral(u"Neįskaičiuota, nes žinoma ne visiems produktams: %1."),
                .NothingToFit = QStringLiteral(u"Sąraše nėra produkto, kurio kiekį būtų galima keisti."),
                .LockName = QStringLiteral(u"Palikti kiekį: %1"),
                .MinName = QStringLiteral(u"Ne mažiau gramų: %1"),
                .MaxName = QStringLiteral(u"Ne daugiau gramų: %1"),
                .ApplyButton = QStringLiteral(u"Taikyti"),
                .CancelButton = QStringLiteral(u"Atšaukti"),
            },
        .Nutrients =
            {
                .TabSheet = QStringLiteral(u"Maistinės medžiagos"),
                .RangeLabel = QStringLiteral(u"Rodyti:"),
                .RangeItems = {QStringLiteral(u"Ši diena"), QStringLiteral(u"7 dienos"), QStringLiteral(u"30 dienų")},
                .NoList = QStringLiteral(u"Dienos %1 sąrašo nėra."),
                .RangeLine = QStringLiteral(u"Vidutiniškai per dieną: %1 su sąrašu, %2–%3"),
                .DaysWithList = {QStringLiteral(u"%1 diena"), QStringLiteral(u"%1 dienos"),
                                 QStringLiteral(u"%1 dienų")},
                .NoDays = QStringLiteral(u"Nuo %1 iki %2 nėra nė vienos dienos su sąrašu."),
                .PersonLines = {QStringLiteral(u"Rekomenduojamos normos %1 vyrui."),
                                QStringLiteral(u"Rekomenduojamos normos %1 moteriai.")},
                .Years = {QStringLiteral(u"%1 metų"), QStringLiteral(u"%1 metų"), QStringLiteral(u"%1 metų")},
                .NoReferenceAge = QStringLiteral(u"Rekomenduojamos normos pateikiamos nuo 9 metų, todėl rodomi tik "
                                                 u"kiekiai."),
                .Disclaimer = QStringLiteral(u"Rekomenduojama norma yra tikslas daugumai sveikų žmonių, o ne "
                                             u"diagnozė. Šaltinis: JAV ir Kanados DRI normos (NASEM)."),
                .Legend = QStringLiteral(u"▼ mažiau nei norma   ✓ norma pasiekta   ▲ virš viršutinės ribos"),
                .Titles = {QStringLiteral(u"Medžiaga"), QStringLiteral(u"Kiekis"), QStringLiteral(u"Norma"),
                           QStringLiteral(u"Normos dalis"), QStringLiteral(u"Viršutinė riba"),
                           QStringLiteral(u"Pastaba")},
                .TableName = QStringLiteral(u"Maistinės medžiagos, palygintos su rekomenduojamomis normomis"),
                .CueWords = {QStringLiteral(u"mažiau nei norma"), QStringLiteral(u"norma pasiekta"),
                             QStringLiteral(u"virš viršutinės ribos")},
                .EnergyCueWords = {QStringLiteral(u"neviršija 10 % energijos"),
                                   QStringLiteral(u"daugiau nei 10 % energijos")},
                .KindNames = {QStringLiteral(u"Rekomenduojama paros norma (RDA)"),
                              QStringLiteral(u"Pakankamas suvartojimo kiekis (AI)")},
                .Percent = QStringLiteral(u"%1 %"),
                .AtLeast = QStringLiteral(u"ne mažiau kaip %1"),
                .NoData = QStringLiteral(u"nėra duomenų"),
                .FoodsWithoutData = {QStringLiteral(u"nėra duomenų apie %1 iš %2 produkto"),
                                     QStringLiteral(u"nėra duomenų apie %1 iš %2 produktų"),
                                     QStringLiteral(u"nėra duomenų apie %1 iš %2 produktų")},
                .LimitStayBelow = QStringLiteral(u"ne daugiau kaip %1"),
                .LimitSupplementsOnly = QStringLiteral(u"viršutinė riba %1 taikoma tik papildams"),
                .LimitRetinolOnly = QStringLiteral(u"viršutinė riba %1 taikoma tik retinoliui"),
                .SaltNote = QStringLiteral(u"= %1 g druskos"),
                .SaturatedFatNote = QStringLiteral(u"%1 % energijos; patariama mažiau nei 10 %"),
                .SugarsNote = QStringLiteral(u"%1 % energijos; visi cukrūs, ir vaisių bei pieno (10 % riba taikoma "
                                             u"pridėtiniam cukrui)"),
                .CholesterolNote = QStringLiteral(u"normos nėra: kuo mažiau, nepažeidžiant visavertės mitybos"),
                .NoReferenceNote = QStringLiteral(u"normos nėra"),
                .NiacinNote = QStringLiteral(u"tik gatavas niacinas: dalis mažesnė nei iš tikrųjų"),
                .FillGapButton = QStringLiteral(u"Papildyti trūkumą"),
                .FillGapOrderName = QStringLiteral(u"Produktų tvarka"),
                .FillGapOrders = {QStringLiteral(u"pagal 100 kcal"), QStringLiteral(u"pagal 100 g")},
                .FillGapTitles = {QStringLiteral(u"Produktas"), QStringLiteral(u"100 kcal"), QStringLiteral(u"100 g")},
                .FillGapTitle = QStringLiteral(u"Daugiausia šioje produktų lentelėje – %1:"),
                .FillGapNoData = QStringLiteral(u"Nė vienas šios lentelės produktas dar neturi duomenų: %1."),
                .FillGapListName = QStringLiteral(u"Produktai, kuriuose daugiausia šios medžiagos"),
                .FillGapHint = QStringLiteral(u"Enter arba dukart spustelėjus produktas perkeliamas į porciją."),
            },
        // The printed plan's forecast
        .PrintedLosingPrefix = QStringLiteral(u"Svorio kritimas: "),
        .PrintedGainingPrefix = QStringLiteral(u"Svorio prieaugis: "),
        .ProductDetails =
            {
                .MenuItem = QStringLiteral(u"Produkto maistinės medžiagos…"),
                .Title = QStringLiteral(u"%1: maistinės medžiagos 100 g"),
                .Titles = {QStringLiteral(u"Medžiaga"), QStringLiteral(u"Kiekis 100 g"), QStringLiteral(u"Mat. vnt.")},
                .TableName = QStringLiteral(u"Produkto maistinės medžiagos 100 g"),
                .Hint = QStringLiteral(u"Tuščias langelis reiškia, kad kiekis nežinomas, o tai ne tas pats, kas 0. "
                                       u"Įveskite kiekį (su tašku arba kableliu) ir paspauskite Enter; „Gerai“ "
                                       u"išsaugo pakeitimus."),
                .NotANumber = QStringLiteral(u"%2: „%1“ – ne skaičius. Įveskite kiekį, pvz., 2,5 arba 2.5, arba "
                                             u"palikite langelį tuščią, jei kiekis nežinomas."),
                .Negative = QStringLiteral(u"%1: kiekis negali būti mažesnis už 0."),
                .MoreThanWhole = QStringLiteral(u"%2: %1 – daugiau, nei gali būti 100 g produkto."),
                .SaturatesLabel = QStringLiteral(u"iš kurių sočiosios, g"),
                .SugarsLabel = QStringLiteral(u"iš kurių cukrūs, g"),
                .FibreLabel = QStringLiteral(u"Skaidulinės medžiagos, g"),
                .SaltLabel = QStringLiteral(u"Druska, g"),
                .SaltName = QStringLiteral(u"Druska"),
                .SaturatesAboveFat =
                    QStringLiteral(u"Sočiųjų riebalų rūgščių (%1 g) negali būti daugiau nei visų riebalų (%2 g)."),
                .SugarsAboveCarbohydrate =
                    QStringLiteral(u"Cukrų (%1 g) negali būti daugiau nei visų angliavandenių (%2 g)."),
            },
        .FileReasons =
            {
                .AccessDenied = QStringLiteral(u"Prieiga uždrausta"),
                .NotFound = QStringLiteral(u"Tokio failo ar aplanko nėra"),
                .NoSpace = QStringLiteral(u"Diskas pilnas"),
                .QuotaExceeded = QStringLiteral(u"Jūsų disko kvota išnaudota"),
                .ReadOnlyDisk = QStringLiteral(u"Į šį diską galima tik skaityti, ne rašyti"),
                .IsFolder = QStringLiteral(u"Tai aplankas, o ne failas"),
                .NotFolder = QStringLiteral(u"Dalis kelio yra failas, o ne aplankas"),
                .AlreadyExists = QStringLiteral(u"Failas ar aplankas tokiu pavadinimu jau yra"),
                .TooManyOpenFiles = QStringLiteral(u"Atverta per daug failų"),
                .InputOutput = QStringLiteral(u"Įvesties ir išvesties klaida: sutriko diskas ar įrenginys"),
                .NameTooLong = QStringLiteral(u"Pavadinimas per ilgas"),
                .TooManyLinks = QStringLiteral(u"Kelyje per daug nuorodų (galbūt jos sudaro ratą)"),
                .InUse = QStringLiteral(u"Failas užimtas"),
                .TooLarge = QStringLiteral(u"Failas per didelis"),
                .NoMemory = QStringLiteral(u"Nepakanka atminties"),
                .SystemError = QStringLiteral(u"Sistemos klaida %1"),
                .OpenFailed = QStringLiteral(u"Failo nepavyko atverti"),
                .ReadFailed = QStringLiteral(u"Failo nepavyko perskaityti"),
                .WriteFailed = QStringLiteral(u"Failo nepavyko įrašyti"),
                .RenameFailed = QStringLiteral(u"Naujojo failo nepavyko įrašyti senojo vietoje"),
                .RemoveFailed = QStringLiteral(u"Failo nepavyko pašalinti"),
                .ResourceFailed = QStringLiteral(u"Diskas pilnas arba sistemai trūksta išteklių"),
                .UnknownFailure = QStringLiteral(u"Priežastis nežinoma"),
                .NoFileName = QStringLiteral(u"Nenurodytas failo pavadinimas"),
                .FolderNotMade = QStringLiteral(u"Nepavyksta sukurti aplanko"),
                .NoDiaryFile = QStringLiteral(u"Šiai datai nėra dienoraščio failo"),
                .OriginalBytesNotKept = QStringLiteral(
                    u"Nepavyksta išsaugoti pradinio failo turinio: pavadinimas %1 ir devyni paskesni jau užimti"),
                .NotInCopy = QStringLiteral(u"Tokio pavadinimo failų kopijoje būti negali"),
                .OutsideFolder = QStringLiteral(u"Failas atsidurtų už savo aplanko ribų"),
                .IsLink = QStringLiteral(u"Vienas iš kelio aplankų yra nuoroda"),
                .LinkInPlace = QStringLiteral(u"Jo vietoje yra nuoroda, kurios nepavyksta pašalinti"),
                .ArchiveNotMade = QStringLiteral(u"Nepavyksta sukurti archyvo"),
                .InsideMovedFolder = QStringLiteral(u"Jis yra perkeliamo aplanko viduje"),
                .LinkNotMade = QStringLiteral(u"Nepavyksta iš naujo sukurti nuorodos"),
                .CopyDiffers = QStringLiteral(u"Kopija skiriasi nuo originalo"),
                .PlaceTaken = QStringLiteral(u"Trukdo failas, nuoroda arba kito naudotojo aplankas"),
                .WithDetail = QStringLiteral(u"%1 (%2)"),
            },
        .ProductImport =
            {
                .ImportButton = QStringLiteral(u"Importuoti produktus…"),
                .FileFilter = QStringLiteral(u"Lentelės (CSV, TSV)"),
                .DialogTitle = QStringLiteral(u"Produktų importas iš %1"),
                .NoTable = QStringLiteral(u"Faile %1 nėra produktų lentelės."),
                .BasisLabel = QStringLiteral(u"Vertės nurodytos"),
                .Bases = {QStringLiteral(u"100 g"), QStringLiteral(u"porcijai")},
                .Fields = {QStringLiteral(u"Neimportuoti"), QStringLiteral(u"Pavadinimas"),
                           QStringLiteral(u"Porcijos dydis, g"), QStringLiteral(u"Energija, kcal"),
                           QStringLiteral(u"Energija, kJ"), QStringLiteral(u"Baltymai, g"),
                           QStringLiteral(u"Riebalai, g"), QStringLiteral(u"Angliavandeniai, g"),
                           QStringLiteral(u"Druska, g")},
                .NutrientField = QStringLiteral(u"%1, %2"),
                .ColumnName = QStringLiteral(u"Ką nurodo stulpelis %1"),
                .PreviewLabel = QStringLiteral(u"Pirmosios eilutės taip, kaip bus nuskaitytos, 100 g. Jei stulpelis "
                                               u"atpažintas neteisingai, sąraše virš jo pasirinkite, ką jis nurodo."),
                .PreviewName = QStringLiteral(u"Pirmosios eilutės taip, kaip bus nuskaitytos"),
                .SkippedLabel = QStringLiteral(u"Eilutės, kurios bus praleistos:"),
                .SkippedLine = QStringLiteral(u"%1 eilutė: %2"),
                .SkipReasons = {QStringLiteral(u"nėra pavadinimo"), QStringLiteral(u"nėra energinės vertės"),
                                QStringLiteral(u"tekstas vietoj skaičiaus"), QStringLiteral(u"neįmanoma reikšmė"),
                                QStringLiteral(u"nėra porcijos dydžio")},
                .WillImport = {QStringLiteral(u"Bus importuotas %1 produktas."),
                               QStringLiteral(u"Bus importuoti %1 produktai."),
                               QStringLiteral(u"Bus importuota %1 produktų.")},
                .WillSkip = {QStringLiteral(u"Bus praleista %1 eilutė."), QStringLiteral(u"Bus praleistos %1 eilutės."),
                             QStringLiteral(u"Bus praleista %1 eilučių.")},
                .ImportButtonText = QStringLiteral(u"Importuoti"),
                .DuplicatesQuestion = {QStringLiteral(u"%1 failo produkto pavadinimas lentelėje jau yra. Ką su juo "
                                                      u"daryti?"),
                                       QStringLiteral(u"%1 failo produktų pavadinimai lentelėje jau yra. Ką su jais "
                                                      u"daryti?"),
                                       QStringLiteral(u"%1 failo produktų pavadinimai lentelėje jau yra. Ką su jais "
                                                      u"daryti?")},
                .SkipButton = QStringLiteral(u"Praleisti"),
                .ReplaceButton = QStringLiteral(u"Pakeisti"),
                .KeepBothButton = QStringLiteral(u"Palikti abu"),
                .Added = {QStringLiteral(u"Pridėtas %1 produktas."), QStringLiteral(u"Pridėti %1 produktai."),
                          QStringLiteral(u"Pridėta %1 produktų.")},
                .Replaced = {QStringLiteral(u"Pakeistas %1 produktas."), QStringLiteral(u"Pakeisti %1 produktai."),
                             QStringLiteral(u"Pakeista %1 produktų.")},
                .LeftOut = {QStringLiteral(u"Praleistas %1 produktas: toks pavadinimas lentelėje jau yra."),
                            QStringLiteral(u"Praleisti %1 produktai: tokie pavadinimai lentelėje jau yra."),
                            QStringLiteral(u"Praleista %1 produktų: tokie pavadinimai lentelėje jau yra.")},
                .SkippedLines = {QStringLiteral(u"Praleista %1 failo eilutė."),
                                 QStringLiteral(u"Praleistos %1 failo eilutės."),
                                 QStringLiteral(u"Praleista %1 failo eilučių.")},
                .UndoHint = QStringLiteral(u"Ctrl+Z produktų lentelėje atšaukia importą."),
                .UndoMenuItem = QStringLiteral(u"Atšaukti importą"),
                .KcalUnit = QStringLiteral(u"kcal"),
            },
    };
}

} // namespace

QStringList LanguageNames()
{
    return {QStringLiteral(u"English"), QStringLiteral(u"Русский"), QStringLiteral(u"Lietuvių")};
}

int PluralForm(int Language, qint64 Count)
{
    const qint64 N = Count < 0 ? -Count : Count;
    const qint64 Last = N % 10, LastTwo = N % 100;
    switch (Language) {
    case Russian:
        if (Last == 1 && LastTwo != 11)
            return 0;
        return Last >= 2 && Last <= 4 && (LastTwo < 12 || LastTwo > 14) ? 1 : 2;
    case Lithuanian:
        if (Last == 1 && LastTwo != 11)
            return 0;
        return Last >= 2 && (LastTwo < 11 || LastTwo > 19) ? 1 : 2;
    default: return N == 1 ? 0 : 2;
    }
}

const LanguageTexts *TextsFor(int Language)
{
    // The title of the other names' column lives with the search's texts; the grid takes all titles
    // from one array.
    const auto Finished = [](LanguageTexts T) {
        T.ProductGridTitles[ProductColumn::OtherNames] = T.Search.OtherNamesTitle;
        T.ProductGridTitles[ProductColumn::FitsToday] = T.PlanWeek.FitsTodayTitle;
        return T;
    };
    static const std::array<LanguageTexts, 3> Tables{Finished(EnglishTexts()), Finished(RussianTexts()),
                                                     Finished(LithuanianTexts())};
    if (Language < English || Language > Lithuanian)
        return nullptr;
    return &Tables[static_cast<std::size_t>(Language - English)];
}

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

QLocale CollationLocale(int Language)
{
    switch (Language) {
    case Russian: return QLocale(QLocale::Russian, QLocale::Russia);
    case Lithuanian: return QLocale(QLocale::Lithuanian, QLocale::Lithuania);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

} // namespace Fodrina
