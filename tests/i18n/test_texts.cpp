// SPDX-License-Identifier: GPL-3.0-or-later
// The interface text tables: which languages exist, that no caption is left blank, the exact
// wording users and saved files rely on, and the layout of the About page.

#include "i18n/texts.h"

#include <QTest>
#include <climits>
#include <utility>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

using NamedText = std::pair<QString, QString>;

// The counted texts of a table hold no QString; each is listed by its forms for 1, 2 and 5, joined
// by "|", and counted here.
constexpr std::size_t CountedTexts = 17;

// Every text of a table under its field name. The table holds nothing but QStrings and the counted
// texts, so its size tells how many there are; everyText_isFilled compares the two, and a field added
// to the header without a line here fails that test instead of slipping through unchecked.
QList<NamedText> NamedTexts(const LanguageTexts &T)
{
    // Each entry pairs a name with a text. exactText looks texts up by these names, and
    // everyText_isFilled reports blank ones by them. A field listed twice counts like one more
    // field and makes the size check in everyText_isFilled fail.
    QList<NamedText> Texts;
    // Entries keep the order in which they are listed here. TextNamed returns the first entry
    // whose name matches.
    const auto Add = [&Texts](const QString &Name, const QString &Text) { Texts.append({Name, Text}); };
    // A CountedText is called with a count and returns the text for it. The three calls, for 1, 2
    // and 5, are joined into a single entry, so each counted member adds exactly one to the list,
    // just as it counts once in CountedTexts.
    const auto AddCounted = [&Add](const char *Name, const CountedText &Text) {
        Add(QString::fromLatin1(Name), Text(1) + u'|' + Text(2) + u'|' + Text(5));
    };
    const auto AddArray = [&Add](const char *Name, const auto &Array) {
        for (std::size_t I = 0; I < Array.size(); ++I)
            Add(QStringLiteral("%1[%2]").arg(QString::fromLatin1(Name)).arg(I), Array[I]);
    };
#define FODRINA_TEXT(Field) Add(QStringLiteral(#Field), T.Field)
    FODRINA_TEXT(WindowTitle);
    FODRINA_TEXT(PersonalDataTabSheet);
    FODRINA_TEXT(ProductTablesTabSheet);
    FODRINA_TEXT(AboutTabSheet);
    FODRINA_TEXT(SaveCopyButton);
    FODRINA_TEXT(RestoreCopyButton);
    FODRINA_TEXT(CopyFileDescription);
    FODRINA_TEXT(CopySaved);
    FODRINA_TEXT(RestoreQuestion);
    FODRINA_TEXT(RestoreDone);
    FODRINA_TEXT(CopyRefused);
    FODRINA_TEXT(CopyUnsafe);
    FODRINA_TEXT(CopyDamaged);
    FODRINA_TEXT(CopyTooLarge);
    FODRINA_TEXT(CopyNotACopy);
    FODRINA_TEXT(Prompt);
    FODRINA_TEXT(AgeLabel);
    FODRINA_TEXT(HeightLabel);
    FODRINA_TEXT(WeightLabel);
    FODRINA_TEXT(GenderGroupBox);
    FODRINA_TEXT(MaleRadioButton);
    FODRINA_TEXT(FemaleRadioButton);
    FODRINA_TEXT(CalculateBMRButton);
    FODRINA_TEXT(ActivityLabel);
    FODRINA_TEXT(LanguageLabel);
    // An array adds one entry per element. Its length therefore counts toward the total in the
    // same way its QStrings count toward sizeof(LanguageTexts).
    AddArray("ActivityItems", T.ActivityItems);
    FODRINA_TEXT(ResultPrefix);
    FODRINA_TEXT(ResultSuffix);
    FODRINA_TEXT(ResultNote);
    AddArray("ProductGridTitles", T.ProductGridTitles);
    FODRINA_TEXT(HowMuchPerDayLabel);
    FODRINA_TEXT(KgKcalSwitch);
    FODRINA_TEXT(SearchLabel);
    FODRINA_TEXT(FindNextButton);
    FODRINA_TEXT(FindPreviousButton);
    FODRINA_TEXT(SearchNoMatch);
    FODRINA_TEXT(SearchNoMatchHint);
    FODRINA_TEXT(ProductKgLabel);
    FODRINA_TEXT(ProductGLabel);
    FODRINA_TEXT(QuantityLabel);
    FODRINA_TEXT(AddProductButton);
    FODRINA_TEXT(DeleteProductButton);
    FODRINA_TEXT(ClearButton);
    AddArray("MealGridTitles", T.MealGridTitles);
    FODRINA_TEXT(AddNewProductNameLabel);
    FODRINA_TEXT(kcalLabel);
    FODRINA_TEXT(GramsLabel);
    FODRINA_TEXT(ProteinLabel);
    FODRINA_TEXT(FatLabel);
    FODRINA_TEXT(CarbohydrateLabel);
    FODRINA_TEXT(AddNewProductButton);
    FODRINA_TEXT(CancelAddProductButton);
    FODRINA_TEXT(MenuItemEditProduct);
    FODRINA_TEXT(MenuItemDeleteSelectedProduct);
    FODRINA_TEXT(MenuItemAddNewProduct);
    FODRINA_TEXT(MenuItemLoadSelectedProductsList);
    FODRINA_TEXT(MenuItemSaveSelectedProductsList);
    FODRINA_TEXT(TotalCaloriesLabel);
    FODRINA_TEXT(CaloriesPerDayLabel);
    FODRINA_TEXT(Lose1kgPerWeekLabel);
    FODRINA_TEXT(Lose05kgPerWeekLabel);
    FODRINA_TEXT(MaintainYourWeightLabel);
    // Members of nested groups are reached through the dotted path. They add to
    // sizeof(LanguageTexts) just as top-level fields do, so each of them must be listed for the
    // count to match.
    FODRINA_TEXT(TargetWords.Unit100);
    FODRINA_TEXT(TargetWords.UnitOpen);
    FODRINA_TEXT(TargetWords.Close);
    FODRINA_TEXT(PerDayWords.Unlimited);
    FODRINA_TEXT(PerDayWords.Kilogram);
    FODRINA_TEXT(PerDayWords.Gram);
    FODRINA_TEXT(Forecast.LosingPrefix);
    FODRINA_TEXT(Forecast.GainingPrefix);
    FODRINA_TEXT(Forecast.Kilogram);
    FODRINA_TEXT(Forecast.GramsPerWeek);
    FODRINA_TEXT(Forecast.KilogramsPerWeek);
    FODRINA_TEXT(Forecast.EmptyList);
    FODRINA_TEXT(ClearedListPrompt);
    FODRINA_TEXT(LoadingProductTable);
    FODRINA_TEXT(SelectProductToAdd);
    FODRINA_TEXT(WeightMustBePositive);
    FODRINA_TEXT(PortionTooLarge);
    FODRINA_TEXT(NutrientTotalsLine);
    // Counted members like this one are registered with AddCounted. Adding another counted member
    // to the table means listing it here and also raising CountedTexts above.
    AddCounted("UnknownNutrientRows", T.UnknownNutrientRows);
    FODRINA_TEXT(NutrientSplitName);
    FODRINA_TEXT(ProductGridName);
    FODRINA_TEXT(MealGridName);
    FODRINA_TEXT(ChosenProductName);
    FODRINA_TEXT(ForecastName);
    FODRINA_TEXT(SelectProductToDelete);
    FODRINA_TEXT(DeleteQuestion);
    FODRINA_TEXT(GramsMustBePositive);
    FODRINA_TEXT(CannotReadFile);
    FODRINA_TEXT(CannotWriteFile);
    FODRINA_TEXT(NotRegularFileReason);
    FODRINA_TEXT(NotTextFileReason);
    FODRINA_TEXT(ReplaceChangedFileQuestion);
    FODRINA_TEXT(ChangedFileKeptReason);
    FODRINA_TEXT(CloseWithoutSaving);
    FODRINA_TEXT(MealListFileFilter);
    FODRINA_TEXT(AboutVersionPrefix);
    FODRINA_TEXT(AboutLine3);
    FODRINA_TEXT(AboutLine5);
    FODRINA_TEXT(AboutLine6);
    FODRINA_TEXT(AboutLine7);
    FODRINA_TEXT(AboutLine9);
    FODRINA_TEXT(AboutCompiledFor);
    FODRINA_TEXT(AboutCompilationDate);
    FODRINA_TEXT(AboutTime);
    FODRINA_TEXT(AboutIniLocation);
    FODRINA_TEXT(AboutTablesLocation);
    // The cue patterns listed here are also checked placeholder by placeholder in
    // cuePatterns_holdEveryFigureOnce.
    FODRINA_TEXT(Cues.Calculation.Pattern);
    AddArray("Cues.Calculation.ActivityNames", T.Cues.Calculation.ActivityNames);
    FODRINA_TEXT(Cues.SafeMinimum.BelowMinimum);
    FODRINA_TEXT(Cues.SafeMinimum.BelowBasalRate);
    AddArray("Cues.StatusCues", T.Cues.StatusCues);
    FODRINA_TEXT(Cues.StatusBoxName);
    FODRINA_TEXT(Cues.ForecastNote);
    FODRINA_TEXT(Cues.EnergyCheck.NutrientsOnly);
    FODRINA_TEXT(Cues.EnergyCheck.Agrees);
    FODRINA_TEXT(Cues.EnergyCheck.Differs);
    FODRINA_TEXT(Share.MenuItemCopy);
    FODRINA_TEXT(Share.MenuItemExport);
    FODRINA_TEXT(Share.MenuItemPrint);
    AddArray("Share.MealTitles", T.Share.MealTitles);
    FODRINA_TEXT(Share.CsvFileFilter);
    FODRINA_TEXT(Share.ReplaceFileQuestion);
    FODRINA_TEXT(Share.PlanTitle);
    FODRINA_TEXT(Share.PlanTargets);
    FODRINA_TEXT(Share.PlanTotal);
    FODRINA_TEXT(Share.PlanSplit);
    FODRINA_TEXT(Share.PlanForecast);
    FODRINA_TEXT(Share.PlanPercent);
    FODRINA_TEXT(Share.PlanPage);
    FODRINA_TEXT(UnreadTableChangesDropped);
    FODRINA_TEXT(Measures.MeasureNameLabel);
    FODRINA_TEXT(Measures.MeasureNameExample);
    FODRINA_TEXT(Measures.MeasureGramsLabel);
    FODRINA_TEXT(Measures.MeasureGramsName);
    FODRINA_TEXT(Measures.MeasureGramsMustBePositive);
    FODRINA_TEXT(Measures.MeasureNotUnderstood);
    FODRINA_TEXT(Measures.PortionHint);
    FODRINA_TEXT(Measures.MenuItemSaveListAsProduct);
    FODRINA_TEXT(Measures.DishNameLabel);
    FODRINA_TEXT(Measures.DishWeightLabel);
    FODRINA_TEXT(Measures.DishServingsLabel);
    FODRINA_TEXT(Measures.OneServing);
    FODRINA_TEXT(Measures.ListIsEmpty);
    FODRINA_TEXT(Measures.DishNameMissing);
    FODRINA_TEXT(Measures.DishWeightWrong);
    FODRINA_TEXT(Measures.DishServingsWrong);
    FODRINA_TEXT(Measures.DishCancel);
    FODRINA_TEXT(Folders.MoveFailed);
    FODRINA_TEXT(Folders.NotAnswering);
    FODRINA_TEXT(Everyday.Yes);
    FODRINA_TEXT(Everyday.No);
    FODRINA_TEXT(Everyday.Ok);
    FODRINA_TEXT(Everyday.Cancel);
    // The percent display appends this sign, so it has to be filled in every table like any
    // caption.
    FODRINA_TEXT(Everyday.PercentSign);
    AddArray("Everyday.PrintedTargets", T.Everyday.PrintedTargets);
    FODRINA_TEXT(Everyday.PrintedKcal);
    FODRINA_TEXT(Everyday.DishNameExists);
    FODRINA_TEXT(Everyday.DishServingTooSmall);
    FODRINA_TEXT(Everyday.ShowDetails);
    FODRINA_TEXT(Everyday.HideDetails);
    FODRINA_TEXT(Search.OtherNamesTitle);
    FODRINA_TEXT(Diary.DateFormat);
    FODRINA_TEXT(Diary.PreviousDay);
    FODRINA_TEXT(Diary.NextDay);
    FODRINA_TEXT(Diary.TodayButton);
    FODRINA_TEXT(Diary.TodayTip);
    FODRINA_TEXT(Diary.DateButtonName);
    FODRINA_TEXT(Diary.DateButtonTip);
    FODRINA_TEXT(Diary.CalendarName);
    FODRINA_TEXT(Diary.DayTotal);
    FODRINA_TEXT(Diary.MenuItemAddOtherDay);
    FODRINA_TEXT(Diary.MenuItemBringBackCleared);
    FODRINA_TEXT(Diary.ChooseDayTitle);
    FODRINA_TEXT(Diary.AddDayButton);
    FODRINA_TEXT(Diary.OtherDayIsEmpty);
    FODRINA_TEXT(Diary.UndoAction);
    FODRINA_TEXT(Diary.RedoAction);
    FODRINA_TEXT(Diary.ReplaceUnreadDayQuestion);
    FODRINA_TEXT(Diary.ReplaceChangedDayQuestion);
    FODRINA_TEXT(Diary.CannotWriteDiary);
    FODRINA_TEXT(Diary.CloseWithUnwrittenDays);
    FODRINA_TEXT(Diary.AboutDiaryLocation);
    FODRINA_TEXT(Progress.TabSheet);
    FODRINA_TEXT(Progress.RangeLabel);
    AddArray("Progress.RangeItems", T.Progress.RangeItems);
    FODRINA_TEXT(Progress.WeightChartName);
    FODRINA_TEXT(Progress.IntakeChartName);
    FODRINA_TEXT(Progress.WeekTableName);
    FODRINA_TEXT(Progress.TrendLine);
    // Weeks, Days and MoreWeighIns are also checked form by form in
    // countForms_agreeWithTheirNumber.
    AddCounted("Progress.Weeks", T.Progress.Weeks);
    AddCounted("Progress.Days", T.Progress.Days);
    FODRINA_TEXT(Progress.NoTrend);
    FODRINA_TEXT(Progress.TrendNoRate);
    FODRINA_TEXT(Progress.WeightChartWhat);
    FODRINA_TEXT(Progress.WeighInTip);
    FODRINA_TEXT(Progress.IntakeChartWhat);
    FODRINA_TEXT(Progress.NoIntake);
    FODRINA_TEXT(Progress.IntakeTip);
    FODRINA_TEXT(Progress.ReadingDiary);
    FODRINA_TEXT(Progress.DiaryNotRead);
    FODRINA_TEXT(Progress.WeightDateLabel);
    FODRINA_TEXT(Progress.WeightKgLabel);
    FODRINA_TEXT(Progress.SaveWeightButton);
    FODRINA_TEXT(Progress.RemoveWeightButton);
    FODRINA_TEXT(Progress.WeightNotAllowed);
    FODRINA_TEXT(Progress.BadWeightLines);
    FODRINA_TEXT(Progress.EstimateTitle);
    FODRINA_TEXT(Progress.FormulaTarget);
    FODRINA_TEXT(Progress.CurrentTarget);
    FODRINA_TEXT(Progress.EstimateLine);
    FODRINA_TEXT(Progress.EstimateMissing);
    AddCounted("Progress.MoreDays", T.Progress.MoreDays);
    AddCounted("Progress.MoreLoggedDays", T.Progress.MoreLoggedDays);
    AddCounted("Progress.MoreWeighIns", T.Progress.MoreWeighIns);
    FODRINA_TEXT(Progress.EstimateNotBelievable);
    FODRINA_TEXT(Progress.DoubtFewWeighIns);
    FODRINA_TEXT(Progress.DoubtJump);
    FODRINA_TEXT(Progress.DoubtPartlyLogged);
    FODRINA_TEXT(Progress.DoubtNone);
    FODRINA_TEXT(Progress.UseEstimateButton);
    FODRINA_TEXT(Progress.EstimateUsed);
    FODRINA_TEXT(Progress.GoBackButton);
    FODRINA_TEXT(Progress.GoBackTip);
    FODRINA_TEXT(Progress.MacroTitle);
    AddArray("Progress.MacroUnits", T.Progress.MacroUnits);
    FODRINA_TEXT(Progress.MacroGramsLine);
    FODRINA_TEXT(Progress.MacroSharesSum);
    AddArray("Progress.WeekTitles", T.Progress.WeekTitles);
    FODRINA_TEXT(Progress.WeekTableWhat);
    FODRINA_TEXT(Progress.OfTarget);
    FODRINA_TEXT(Progress.NutrientTargetsLine);
    FODRINA_TEXT(MeasureFaults.MeasureGramsTooSmall);
    FODRINA_TEXT(MeasureFaults.NotUnderstoodTip);
    FODRINA_TEXT(History.MenuItemImportHistory);
    FODRINA_TEXT(History.MenuItemExportDiary);
    FODRINA_TEXT(History.ImportFileFilter);
    FODRINA_TEXT(History.NotHistory);
    FODRINA_TEXT(History.NoDiary);
    FODRINA_TEXT(History.DateOrderQuestion);
    FODRINA_TEXT(History.ExistingDaysQuestion);
    FODRINA_TEXT(History.AppendButton);
    FODRINA_TEXT(History.ReplaceButton);
    FODRINA_TEXT(History.SkipButton);
    FODRINA_TEXT(History.ReplaceWeighInsQuestion);
    FODRINA_TEXT(History.ImportedSuffix);
    FODRINA_TEXT(History.SummaryTitle);
    FODRINA_TEXT(History.SummaryDays);
    FODRINA_TEXT(History.SummaryWeighIns);
    FODRINA_TEXT(History.SummaryAlready);
    FODRINA_TEXT(History.SummaryLeft);
    FODRINA_TEXT(History.SummaryAppended);
    FODRINA_TEXT(History.SummaryReplaced);
    FODRINA_TEXT(History.SummaryUnreadable);
    FODRINA_TEXT(History.SummaryWaiting);
    FODRINA_TEXT(History.SummarySkipped);
    FODRINA_TEXT(History.SkippedLine);
    FODRINA_TEXT(History.SkippedMore);
    AddArray("History.SkipReasons", T.History.SkipReasons);
    FODRINA_TEXT(History.ExportFirstDayTitle);
    FODRINA_TEXT(History.ExportLastDayTitle);
    FODRINA_TEXT(History.NextButton);
    FODRINA_TEXT(History.ExportButton);
    FODRINA_TEXT(History.TotalsFileSuffix);
    FODRINA_TEXT(History.WeighInsFileSuffix);
    FODRINA_TEXT(History.NothingToExport);
    FODRINA_TEXT(History.Exported);
    FODRINA_TEXT(History.DateTitle);
    FODRINA_TEXT(History.NameTitle);
    FODRINA_TEXT(History.AmountTitle);
    FODRINA_TEXT(History.GramsTitle);
    FODRINA_TEXT(History.EnergyPer100gTitle);
    FODRINA_TEXT(History.KcalTitle);
    FODRINA_TEXT(History.ProteinTitle);
    FODRINA_TEXT(History.FatTitle);
    FODRINA_TEXT(History.CarbohydrateTitle);
    FODRINA_TEXT(History.PortionsTitle);
    FODRINA_TEXT(History.WeightTitle);
    AddArray("NutrientNames", T.NutrientNames);
    AddArray("NutrientUnits", T.NutrientUnits);
    FODRINA_TEXT(PlanNutrients);
    FODRINA_TEXT(PlanNutrientsAtLeast);
    FODRINA_TEXT(PlanWeek.FitsTodayTitle);
    FODRINA_TEXT(PlanWeek.MenuItemRepeatDay);
    FODRINA_TEXT(PlanWeek.MenuItemClearDays);
    FODRINA_TEXT(PlanWeek.MenuItemShoppingList);
    FODRINA_TEXT(PlanWeek.RepeatDayTitle);
    FODRINA_TEXT(PlanWeek.ClearDaysTitle);
    FODRINA_TEXT(PlanWeek.RangeFrom);
    FODRINA_TEXT(PlanWeek.RangeTo);
    FODRINA_TEXT(PlanWeek.NothingToRepeat);
    FODRINA_TEXT(PlanWeek.DaysHaveLists);
    FODRINA_TEXT(PlanWeek.Append);
    FODRINA_TEXT(PlanWeek.Replace);
    FODRINA_TEXT(PlanWeek.Skip);
    FODRINA_TEXT(PlanWeek.ShoppingTitle);
    FODRINA_TEXT(PlanWeek.ShoppingRange);
    AddArray("PlanWeek.ShoppingColumns", T.PlanWeek.ShoppingColumns);
    FODRINA_TEXT(PlanWeek.MeasureCount);
    FODRINA_TEXT(PlanWeek.BreakDishes);
    FODRINA_TEXT(PlanWeek.ReadingDays);
    FODRINA_TEXT(PlanWeek.NoListsInRange);
    FODRINA_TEXT(PlanWeek.Close);
    // Fitting the day's amounts to the targets
    FODRINA_TEXT(FitDay.MenuItem);
    FODRINA_TEXT(FitDay.Title);
    FODRINA_TEXT(FitDay.Intro);
    // The FitDay patterns among these members are checked for their placeholders in
    // fitPatterns_holdEveryFigureOnce.
    AddArray("FitDay.RowTitles", T.FitDay.RowTitles);
    AddArray("FitDay.TotalTitles", T.FitDay.TotalTitles);
    AddArray("FitDay.TargetNames", T.FitDay.TargetNames);
    FODRINA_TEXT(FitDay.KcalUnit);
    FODRINA_TEXT(FitDay.GramUnit);
    FODRINA_TEXT(FitDay.Unmet);
    FODRINA_TEXT(FitDay.Short);
    FODRINA_TEXT(FitDay.Over);
    FODRINA_TEXT(FitDay.ClosestPlan);
    FODRINA_TEXT(FitDay.AllMet);
    FODRINA_TEXT(FitDay.LeftOut);
    FODRINA_TEXT(FitDay.NothingToFit);
    FODRINA_TEXT(FitDay.LockName);
    FODRINA_TEXT(FitDay.MinName);
    FODRINA_TEXT(FitDay.MaxName);
    FODRINA_TEXT(FitDay.ApplyButton);
    FODRINA_TEXT(FitDay.CancelButton);
    FODRINA_TEXT(Nutrients.TabSheet);
    FODRINA_TEXT(Nutrients.RangeLabel);
    AddArray("Nutrients.RangeItems", T.Nutrients.RangeItems);
    FODRINA_TEXT(Nutrients.NoList);
    FODRINA_TEXT(Nutrients.RangeLine);
    AddCounted("Nutrients.DaysWithList", T.Nutrients.DaysWithList);
    FODRINA_TEXT(Nutrients.NoDays);
    AddArray("Nutrients.PersonLines", T.Nutrients.PersonLines);
    AddCounted("Nutrients.Years", T.Nutrients.Years);
    FODRINA_TEXT(Nutrients.NoReferenceAge);
    FODRINA_TEXT(Nutrients.Disclaimer);
    FODRINA_TEXT(Nutrients.Legend);
    AddArray("Nutrients.Titles", T.Nutrients.Titles);
    FODRINA_TEXT(Nutrients.TableName);
    AddArray("Nutrients.CueWords", T.Nutrients.CueWords);
    AddArray("Nutrients.EnergyCueWords", T.Nutrients.EnergyCueWords);
    AddArray("Nutrients.KindNames", T.Nutrients.KindNames);
    FODRINA_TEXT(Nutrients.Percent);
    FODRINA_TEXT(Nutrients.AtLeast);
    FODRINA_TEXT(Nutrients.NoData);
    AddCounted("Nutrients.FoodsWithoutData", T.Nutrients.FoodsWithoutData);
    FODRINA_TEXT(Nutrients.LimitStayBelow);
    FODRINA_TEXT(Nutrients.LimitSupplementsOnly);
    FODRINA_TEXT(Nutrients.LimitRetinolOnly);
    FODRINA_TEXT(Nutrients.SaltNote);
    FODRINA_TEXT(Nutrients.SaturatedFatNote);
    FODRINA_TEXT(Nutrients.SugarsNote);
    FODRINA_TEXT(Nutrients.CholesterolNote);
    FODRINA_TEXT(Nutrients.NoReferenceNote);
    FODRINA_TEXT(Nutrients.NiacinNote);
    FODRINA_TEXT(Nutrients.FillGapButton);
    FODRINA_TEXT(Nutrients.FillGapOrderName);
    AddArray("Nutrients.FillGapOrders", T.Nutrients.FillGapOrders);
    AddArray("Nutrients.FillGapTitles", T.Nutrients.FillGapTitles);
    FODRINA_TEXT(Nutrients.FillGapTitle);
    FODRINA_TEXT(Nutrients.FillGapNoData);
    FODRINA_TEXT(Nutrients.FillGapListName);
    FODRINA_TEXT(Nutrients.FillGapHint);
    // The printed plan's forecast
    FODRINA_TEXT(PrintedLosingPrefix);
    FODRINA_TEXT(PrintedGainingPrefix);
    FODRINA_TEXT(ProductDetails.MenuItem);
    FODRINA_TEXT(ProductDetails.Title);
    AddArray("ProductDetails.Titles", T.ProductDetails.Titles);
    FODRINA_TEXT(ProductDetails.TableName);
    FODRINA_TEXT(ProductDetails.Hint);
    FODRINA_TEXT(ProductDetails.NotANumber);
    FODRINA_TEXT(ProductDetails.Negative);
    FODRINA_TEXT(ProductDetails.MoreThanWhole);
    FODRINA_TEXT(ProductDetails.SaturatesLabel);
    FODRINA_TEXT(ProductDetails.SugarsLabel);
    FODRINA_TEXT(ProductDetails.FibreLabel);
    FODRINA_TEXT(ProductDetails.SaltLabel);
    FODRINA_TEXT(ProductDetails.SaltName);
    FODRINA_TEXT(ProductDetails.SaturatesAboveFat);
    FODRINA_TEXT(ProductDetails.SugarsAboveCarbohydrate);
    FODRINA_TEXT(FileReasons.AccessDenied);
    FODRINA_TEXT(FileReasons.NotFound);
    FODRINA_TEXT(FileReasons.NoSpace);
    FODRINA_TEXT(FileReasons.QuotaExceeded);
    FODRINA_TEXT(FileReasons.ReadOnlyDisk);
    FODRINA_TEXT(FileReasons.IsFolder);
    FODRINA_TEXT(FileReasons.NotFolder);
    FODRINA_TEXT(FileReasons.AlreadyExists);
    FODRINA_TEXT(FileReasons.TooManyOpenFiles);
    FODRINA_TEXT(FileReasons.InputOutput);
    FODRINA_TEXT(FileReasons.NameTooLong);
    FODRINA_TEXT(FileReasons.TooManyLinks);
    FODRINA_TEXT(FileReasons.InUse);
    FODRINA_TEXT(FileReasons.TooLarge);
    FODRINA_TEXT(FileReasons.NoMemory);
    FODRINA_TEXT(FileReasons.SystemError);
    FODRINA_TEXT(FileReasons.OpenFailed);
    FODRINA_TEXT(FileReasons.ReadFailed);
    FODRINA_TEXT(FileReasons.WriteFailed);
    FODRINA_TEXT(FileReasons.RenameFailed);
    FODRINA_TEXT(FileReasons.RemoveFailed);
    FODRINA_TEXT(FileReasons.ResourceFailed);
    FODRINA_TEXT(FileReasons.UnknownFailure);
    FODRINA_TEXT(FileReasons.NoFileName);
    FODRINA_TEXT(FileReasons.FolderNotMade);
    FODRINA_TEXT(FileReasons.NoDiaryFile);
    FODRINA_TEXT(FileReasons.OriginalBytesNotKept);
    FODRINA_TEXT(FileReasons.NotInCopy);
    FODRINA_TEXT(FileReasons.OutsideFolder);
    FODRINA_TEXT(FileReasons.IsLink);
    FODRINA_TEXT(FileReasons.LinkInPlace);
    FODRINA_TEXT(FileReasons.ArchiveNotMade);
    FODRINA_TEXT(FileReasons.InsideMovedFolder);
    FODRINA_TEXT(FileReasons.LinkNotMade);
    FODRINA_TEXT(FileReasons.CopyDiffers);
    FODRINA_TEXT(FileReasons.PlaceTaken);
    FODRINA_TEXT(FileReasons.WithDetail);
    FODRINA_TEXT(ProductImport.ImportButton);
    FODRINA_TEXT(ProductImport.FileFilter);
    FODRINA_TEXT(ProductImport.DialogTitle);
    FODRINA_TEXT(ProductImport.NoTable);
    FODRINA_TEXT(ProductImport.BasisLabel);
    AddArray("ProductImport.Bases", T.ProductImport.Bases);
    AddArray("ProductImport.Fields", T.ProductImport.Fields);
    FODRINA_TEXT(ProductImport.NutrientField);
    FODRINA_TEXT(ProductImport.ColumnName);
    FODRINA_TEXT(ProductImport.PreviewLabel);
    FODRINA_TEXT(ProductImport.PreviewName);
    FODRINA_TEXT(ProductImport.SkippedLabel);
    FODRINA_TEXT(ProductImport.SkippedLine);
    AddArray("ProductImport.SkipReasons", T.ProductImport.SkipReasons);
    AddCounted("ProductImport.WillImport", T.ProductImport.WillImport);
    AddCounted("ProductImport.WillSkip", T.ProductImport.WillSkip);
    FODRINA_TEXT(ProductImport.ImportButtonText);
    AddCounted("ProductImport.DuplicatesQuestion", T.ProductImport.DuplicatesQuestion);
    FODRINA_TEXT(ProductImport.SkipButton);
    FODRINA_TEXT(ProductImport.ReplaceButton);
    FODRINA_TEXT(ProductImport.KeepBothButton);
    AddCounted("ProductImport.Added", T.ProductImport.Added);
    AddCounted("ProductImport.Replaced", T.ProductImport.Replaced);
    AddCounted("ProductImport.LeftOut", T.ProductImport.LeftOut);
    AddCounted("ProductImport.SkippedLines", T.ProductImport.SkippedLines);
    FODRINA_TEXT(ProductImport.UndoHint);
    FODRINA_TEXT(ProductImport.UndoMenuItem);
    FODRINA_TEXT(ProductImport.KcalUnit);
    AddArray("CopyEntries.Problems", T.CopyEntries.Problems);
    // Last entry. A member of LanguageTexts that appears nowhere above leaves the list shorter
    // than the table size predicts.
    AddCounted("CopyEntries.More", T.CopyEntries.More);
#undef FODRINA_TEXT
    return Texts;
}

// Rebuilds the full list on every call and scans it in order. Each exactText row pays for one full
// build.
QString TextNamed(const LanguageTexts &T, const QString &Name)
{
    for (const NamedText &Text : NamedTexts(T))
        if (Text.first == Name)
            return Text.second;
    // An unknown name, such as a mistyped field in an exactText row, ends the run here instead of
    // comparing against an empty text. qFatal does not return, so no value follows it.
    qFatal("no text named %s", qPrintable(Name));
}

// Turns a language without a table into a fatal stop. Callers can then hold a reference without
// checking for null.
const LanguageTexts &Table(int Language)
{
    const LanguageTexts *Texts = TextsFor(Language);
    if (Texts == nullptr)
        qFatal("no table for language %d", Language);
    return *Texts;
}

// Shared rows for the tests run once per language. The column is named "language" to match their
// QFETCH.
void AddLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(English);
    QTest::newRow("Russian") << int(Russian);
    QTest::newRow("Lithuanian") << int(Lithuanian);
}

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Values just outside the three known languages, plus the int extremes. Neither an off-by-one
    // nor an out-of-range index may reach a table.
    void textsFor_languageOutsideOneToThree_givesNoTable_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
        QTest::newRow("-1") << -1;
        QTest::newRow("INT_MIN") << INT_MIN;
        QTest::newRow("INT_MAX") << INT_MAX;
    }
    void textsFor_languageOutsideOneToThree_givesNoTable()
    {
        QFETCH(int, language);
        // Each of these languages must give a null pointer, not some fallback table.
        QCOMPARE(TextsFor(language), nullptr);
    }

    void textsFor_knownLanguage_givesTheSameTableEveryTime()
    {
        // The window keeps the pointer between switches.
        for (int Language : {English, Russian, Lithuanian}) {
            QVERIFY(TextsFor(Language) != nullptr);
            // Two calls for the same language must return the same address.
            QCOMPARE(TextsFor(Language), TextsFor(Language));
        }
        // Different languages must give different table objects, so a switch between them really
        // changes the texts.
        QVERIFY(TextsFor(English) != TextsFor(Russian));
        QVERIFY(TextsFor(Russian) != TextsFor(Lithuanian));
    }

    void languageNames_areInLanguageOrder()
    {
        // Item i of the language list stands for language i + 1.
        QCOMPARE(LanguageNames(),
                 (QStringList{QStringLiteral("English"), QStringLiteral(u"Русский"), QStringLiteral(u"Lietuvių")}));
    }

    // The counts cover the first forms and the numbers where endings change: 11 against 21, 22
    // against 2, and the three-digit 111 against 11.
    void countForms_agreeWithTheirNumber_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("kind");
        // QList<int> and QStringList are already known to the meta-type system, so no declaration
        // is needed for these columns.
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("expected");
        const QList<int> Counts{1, 2, 5, 11, 21, 22, 25, 111};
        const auto Row = [&Counts](const char *Name, int Language, const char *Kind, const QString &Forms) {
            // The forms text is split at '|' into one expected word per count, in the order of
            // Counts. Each Row therefore has to give exactly eight forms.
            QTest::newRow(Name) << Language << QString::fromLatin1(Kind) << Counts << Forms.split(u'|');
        };
        Row("en weeks", English, "Weeks", u"week|weeks|weeks|weeks|weeks|weeks|weeks|weeks"_s);
        Row("en days", English, "Days", u"day|days|days|days|days|days|days|days"_s);
        Row("en weigh-ins", English, "MoreWeighIns",
            u"more weigh-in|more weigh-ins|more weigh-ins|more weigh-ins|more weigh-ins|more weigh-ins|more "
            u"weigh-ins|more weigh-ins"_s);
        // Russian takes the singular again for 21 but not for 11 or 111, and its second form for 2
        // and 22. For example, 22 gives "22 недели" and 25 gives "25 недель".
        Row("ru weeks", Russian, "Weeks", u"неделя|недели|недель|недель|неделя|недели|недель|недель"_s);
        Row("ru days", Russian, "Days", u"день|дня|дней|дней|день|дня|дней|дней"_s);
        Row("ru weigh-ins", Russian, "MoreWeighIns",
            u"взвешивание|взвешивания|взвешиваний|взвешиваний|взвешивание|взвешивания|взвешиваний|взвешиваний"_s);
        // Lithuanian weeks and days use one form for 1 and 21, a second for 2, 5, 22 and 25, and a
        // third for 11 and 111.
        Row("lt weeks", Lithuanian, "Weeks",
            u"savaitė|savaitės|savaitės|savaičių|savaitė|savaitės|savaitės|savaičių"_s);
        Row("lt days", Lithuanian, "Days", u"diena|dienos|dienos|dienų|diena|dienos|dienos|dienų"_s);
        // For weigh-ins, Lithuanian has only two forms: one for 1 and 21, and one for every other
        // count in the list.
        Row("lt weigh-ins", Lithuanian, "MoreWeighIns",
            u"svėrimo|svėrimų|svėrimų|svėrimų|svėrimo|svėrimų|svėrimų|svėrimų"_s);
    }
    void countForms_agreeWithTheirNumber()
    {
        QFETCH(int, language);
        QFETCH(QString, kind);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, expected);
        const ProgressTexts &P = Table(language).Progress;
        // Any kind other than Weeks or Days selects MoreWeighIns, so a row with a mistyped kind
        // tests that text.
        const CountedText &Forms = kind == u"Weeks"_s ? P.Weeks : kind == u"Days"_s ? P.Days : P.MoreWeighIns;
        for (qsizetype I = 0; I < counts.size(); ++I) {
            const QString Shown = Forms(counts[I]);
            // Each counted text must begin with the count in plain digits and one blank; the
            // English Days row for 5, for example, expects "5 days".
            QCOMPARE(Shown, QString::number(counts[I]) + u' ' + expected[I]);
        }
    }

    void everyText_isFilled_data() { AddLanguageRows(); }
    void everyText_isFilled()
    {
        QFETCH(int, language);
        // The size of the counted texts is taken away, and the rest is divided into QString slots.
        // The static_assert stops the build whenever these sizes do not add up exactly to the
        // table.
        constexpr std::size_t Strings = (sizeof(LanguageTexts) - CountedTexts * sizeof(CountedText)) / sizeof(QString);
        static_assert(Strings * sizeof(QString) + CountedTexts * sizeof(CountedText) == sizeof(LanguageTexts),
                      "the table holds QStrings and counted texts only");
        const QList<NamedText> Texts = NamedTexts(Table(language));
        // A member left out of NamedTexts makes the list shorter than the table and fails here.
        QCOMPARE(Texts.size(), qsizetype(Strings + CountedTexts));

        // The names of all empty texts are gathered first, so one failure lists every blank
        // caption of the language at once.
        QStringList Empty;
        for (const NamedText &Text : Texts)
            if (Text.second.isEmpty())
                Empty.append(Text.first);
        QCOMPARE(Empty, QStringList());
    }

    // A translation that lost a placeholder would show a figure's slot empty or a figure twice.
    void cuePatterns_holdEveryFigureOnce_data() { AddLanguageRows(); }
    void cuePatterns_holdEveryFigureOnce()
    {
        QFETCH(int, language);
        const CueTexts &C = Table(language).Cues;
        // Each pattern is paired with the number of figures it receives: four for
        // Calculation.Pattern, one or two for the other lines.
        const std::pair<QString, int> Patterns[] = {
            {C.Calculation.Pattern, 4},       {C.SafeMinimum.BelowMinimum, 1}, {C.SafeMinimum.BelowBasalRate, 1},
            {C.EnergyCheck.NutrientsOnly, 1}, {C.EnergyCheck.Agrees, 2},       {C.EnergyCheck.Differs, 2},
        };
        for (const auto &[Pattern, Figures] : Patterns) {
            // arg(N) replaces only %1, leaving the leading percent sign because no digit follows
            // it, so N = 3 gives "%3". A pattern with two figures must therefore hold %1 and %2
            // once each, and neither %3 nor %4.
            for (int N = 1; N <= 4; ++N)
                QVERIFY2(Pattern.count(QStringLiteral("%%1").arg(N)) == (N <= Figures ? 1 : 0), qPrintable(Pattern));
        }
        // The marked energy line differs from the plain one by more than colour: it carries a symbol.
        QVERIFY(C.EnergyCheck.Differs.startsWith(u'⚠'));
        // Only the differing line may carry the warning sign; the agreeing line must not contain
        // it anywhere.
        QVERIFY(!C.EnergyCheck.Agrees.contains(u'⚠'));
    }

    // The same for the preview of the fitted amounts.
    void fitPatterns_holdEveryFigureOnce_data() { AddLanguageRows(); }
    void fitPatterns_holdEveryFigureOnce()
    {
        QFETCH(int, language);
        const FitDayTexts &F = Table(language).FitDay;
        // Unmet takes four figures; the other fit patterns take one each.
        const std::pair<QString, int> Patterns[] = {{F.Unmet, 4},    {F.Short, 1},   {F.Over, 1},   {F.LeftOut, 1},
                                                    {F.LockName, 1}, {F.MinName, 1}, {F.MaxName, 1}};
        for (const auto &[Pattern, Figures] : Patterns) {
            // N runs to 5, one past the largest figure count here, so a stray fifth placeholder
            // also fails.
            for (int N = 1; N <= 5; ++N)
                QVERIFY2(Pattern.count(QStringLiteral("%%1").arg(N)) == (N <= Figures ? 1 : 0), qPrintable(Pattern));
        }
    }

    // The same for the Progress page, whose patterns carry up to nine figures.
    void progressPatterns_holdEveryFigureOnce_data() { AddLanguageRows(); }
    void progressPatterns_holdEveryFigureOnce()
    {
        QFETCH(int, language);
        const ProgressTexts &P = Table(language).Progress;
        // EstimateLine takes six figures and NutrientTargetsLine all nine; the rest take between
        // one and four.
        const std::pair<QString, int> Patterns[] = {
            {P.TrendLine, 3},      {P.WeighInTip, 3},      {P.IntakeChartWhat, 4},     {P.NoIntake, 1},
            {P.IntakeTip, 2},      {P.BadWeightLines, 3},  {P.FormulaTarget, 1},       {P.CurrentTarget, 1},
            {P.EstimateLine, 6},   {P.EstimateMissing, 1}, {P.EstimateUsed, 1},        {P.MacroGramsLine, 3},
            {P.MacroSharesSum, 1}, {P.OfTarget, 2},        {P.NutrientTargetsLine, 9},
        };
        for (const auto &[Pattern, Figures] : Patterns) {
            for (int N = 1; N <= 9; ++N)
                QVERIFY2(Pattern.count(QStringLiteral("%%1").arg(N)) == (N <= Figures ? 1 : 0), qPrintable(Pattern));
        }
    }

    // Each row pins one text to its exact characters, blanks and line feeds included, so trimming
    // or reflowing a text fails the compare.
    void exactText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // The field names are the ones NamedTexts gives, with zero-based indexes for arrays and
        // dotted paths for nested members.
        const auto Row = [](const char *Name, int Language, const char *Field, const QString &Expected) {
            QTest::newRow(Name) << Language << QString::fromLatin1(Field) << Expected;
        };

        Row("en title", English, "WindowTitle", QStringLiteral("Fodrina"));
        Row("en Weigth column", English, "MealGridTitles[1]", QStringLiteral("Weigth"));
        Row("en hidden Weigth column", English, "MealGridTitles[3]", QStringLiteral("Weigth"));
        // The dash in this item is an en dash; a plain hyphen in its place would fail.
        Row("en Moderatetely, en dash", English, "ActivityItems[3]",
            QStringLiteral(u"Moderatetely Active – exercise/sports 3-5 times/week"));
        // This unit text starts with a blank, which is part of the pinned value.
        Row("en kcalc with blank before %", English, "TargetWords.Unit100", QStringLiteral(" kcalc (100 %)"));
        Row("en kcalc open", English, "TargetWords.UnitOpen", QStringLiteral(" kcalc ("));
        // The final line feed is part of the text and must survive translation, as the Russian and
        // Lithuanian rows also require.
        Row("en realy, ends in line feed", English, "DeleteQuestion", QStringLiteral("Do you realy want to delete\n"));
        Row("en weigth message", English, "WeightMustBePositive",
            QStringLiteral("The weigth of the product must be bigger than 0 grams."));
        Row("en result suffix", English, "ResultSuffix",
            QStringLiteral(" kilocalories per day to maintain your weight"));
        Row("en per-day kilogram word", English, "PerDayWords.Kilogram", QStringLiteral(" kg "));
        Row("en loading notice", English, "LoadingProductTable", QStringLiteral("Loading product list table..."));
        // Each language's AboutLine5 uses its own quotation marks, and these are compared
        // character by character.
        Row("en about line 5, curly quotes", English, "AboutLine5",
            QStringLiteral(u"“Fodrina” allows adding of new products/entries into the product list table."));
        Row("en file filter", English, "MealListFileFilter", QStringLiteral("Product list files (*.cal)"));

        Row("ru title", Russian, "WindowTitle", QStringLiteral("Fodrina"));
        Row("ru first page", Russian, "PersonalDataTabSheet", QStringLiteral(u"Личные данные"));
        // This Russian item ends in a blank, which the comparison keeps.
        Row("ru activity 4 ends in a blank", Russian, "ActivityItems[4]",
            QStringLiteral(u"Очень активный – физические упражнения 6-7 раз в неделю "));
        Row("ru delete question ends in line feed", Russian, "DeleteQuestion",
            QStringLiteral(u"Действительно хотите удалить\n"));
        Row("ru loading notice with yo", Russian, "LoadingProductTable",
            QStringLiteral(u"Идёт загрузка списка продуктов..."));
        // Within the Russian table, the product grid keeps the Latin unit while the meal grid
        // translates it; both are pinned.
        Row("ru product grid keeps Latin kcal", Russian, "ProductGridTitles[1]", QStringLiteral("kcal/100 g"));
        Row("ru meal list translates kcal", Russian, "MealGridTitles[2]", QStringLiteral(u"ккал/100 г"));
        Row("ru unit open", Russian, "TargetWords.UnitOpen", QStringLiteral(u" ккал ("));
        Row("ru about version prefix", Russian, "AboutVersionPrefix", QStringLiteral(u"Fodrina в. "));
        Row("ru about line 5, guillemets", Russian, "AboutLine5",
            QStringLiteral(u"«Fodrina» позволяет добавлять новые продукты в таблицу списка продуктов."));
        // The file filter is the same untranslated text in all three tables.
        Row("ru file filter", Russian, "MealListFileFilter", QStringLiteral("Product list files (*.cal)"));

        Row("lt title", Lithuanian, "WindowTitle", QStringLiteral("Fodrina"));
        // The short and long Lithuanian prompts differ, matching
        // clearedListPrompt_differsFromEmptyListPromptInLithuanianOnly.
        Row("lt short empty-list prompt", Lithuanian, "Forecast.EmptyList",
            QStringLiteral(u"Pasirink ir pridėk produktus"));
        Row("lt long cleared-list prompt", Lithuanian, "ClearedListPrompt",
            QStringLiteral(u"Pasirinkite ir pridėkite produktus"));
        Row("lt unlimited", Lithuanian, "PerDayWords.Unlimited", QStringLiteral("neribotai"));
        Row("lt delete question ends in line feed", Lithuanian, "DeleteQuestion",
            QStringLiteral("Ar tikrai norite ištrinti\n"));
        Row("lt grams per week", Lithuanian, "Forecast.GramsPerWeek", QStringLiteral(u" g per savaitę"));
        Row("lt compiled for", Lithuanian, "AboutCompiledFor",
            QStringLiteral("Fodrina sukompiliuotas operacinei sistemai "));
        Row("lt about line 5, low quotes", Lithuanian, "AboutLine5",
            QStringLiteral(u"„Fodrina“ leidžia pridėti naujus produktus į produktų sąrašą."));
        Row("lt file filter", Lithuanian, "MealListFileFilter", QStringLiteral("Product list files (*.cal)"));
        Row("en progress tab", English, "Progress.TabSheet", QStringLiteral("Progress"));
        Row("ru progress tab", Russian, "Progress.TabSheet", QStringLiteral(u"Прогресс"));
        Row("lt progress tab", Lithuanian, "Progress.TabSheet", QStringLiteral(u"Pažanga"));
        Row("en use estimate", English, "Progress.UseEstimateButton", QStringLiteral("Use as my daily target"));
        Row("en fit menu item, ellipsis", English, "FitDay.MenuItem",
            QStringLiteral(u"Fit the amounts to my targets…"));
    }
    void exactText()
    {
        QFETCH(int, language);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QCOMPARE(TextNamed(Table(language), field), expected);
    }

    void lithuanian_writesWeightsAndTargetsWithTheEnglishWords()
    {
        const LanguageTexts &En = Table(English);
        const LanguageTexts &Lt = Table(Lithuanian);
        // The Lithuanian table must hold exactly the English text for these unit words.
        QCOMPARE(Lt.TargetWords.Unit100, En.TargetWords.Unit100);
        QCOMPARE(Lt.TargetWords.UnitOpen, En.TargetWords.UnitOpen);
        QCOMPARE(Lt.TargetWords.Close, En.TargetWords.Close);
        QCOMPARE(Lt.PerDayWords.Kilogram, En.PerDayWords.Kilogram);
        QCOMPARE(Lt.PerDayWords.Gram, En.PerDayWords.Gram);
        QCOMPARE(Lt.Forecast.Kilogram, En.Forecast.Kilogram);
    }

    void clearedListPrompt_differsFromEmptyListPromptInLithuanianOnly()
    {
        // In English and Russian, both prompts are one and the same text.
        QCOMPARE(Table(English).ClearedListPrompt, Table(English).Forecast.EmptyList);
        QCOMPARE(Table(Russian).ClearedListPrompt, Table(Russian).Forecast.EmptyList);
        QVERIFY(Table(Lithuanian).ClearedListPrompt != Table(Lithuanian).Forecast.EmptyList);
    }

    void fileMessages_showNameAndReason_data() { AddLanguageRows(); }
    void fileMessages_showNameAndReason()
    {
        QFETCH(int, language);
        const LanguageTexts &T = Table(language);
        // Name and Reason are only sample texts; what the test checks is where they land in the
        // message.
        const QString Name = QStringLiteral("/home/user/lunch.ca");
        const QString Reason = QStringLiteral("Permission denied");

        for (const QString &Message : {T.CannotReadFile, T.CannotWriteFile}) {
            // Both placeholders must be present, so that neither the file name nor the reason can
            // drop out.
            QVERIFY2(Message.contains(QStringLiteral("%1")) && Message.contains(QStringLiteral("%2")),
                     qPrintable(Message));
            // The two-argument arg fills %1 with the name and %2 with the reason in a single pass.
            const QString Shown = Message.arg(Name, Reason);
            QVERIFY(Shown.indexOf(Name) >= 0);
            // In every language the reason must come after the name. A translation that placed %2
            // before %1 would give a smaller index for Reason and fail.
            QVERIFY(Shown.indexOf(Reason) > Shown.indexOf(Name));
        }
        // CloseWithoutSaving carries the file name only and has no slot for a reason.
        QVERIFY(T.CloseWithoutSaving.contains(QStringLiteral("%1")));
        QVERIFY(!T.CloseWithoutSaving.contains(QStringLiteral("%2")));
        QVERIFY(T.CloseWithoutSaving.arg(Name).contains(Name));
    }

    void aboutLines_placeFactsAndTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("versionLine");
        QTest::addColumn<QString>("buildLine");
        // The version line is the table's version prefix followed by the version. The build line
        // joins the table's build words with the platform, date and time facts.
        QTest::newRow("English") << int(English) << QStringLiteral("Fodrina v. 2.0")
                                 << QStringLiteral("Fodrina compiled for Linux 64-bit, compilation date: 2024/08/13, "
                                                   "time: 04:32");
        QTest::newRow("Russian") << int(Russian) << QStringLiteral(u"Fodrina в. 2.0")
                                 << QStringLiteral(u"Fodrina скомпилированный для Linux 64-bit, дата компиляции: "
                                                   u"2024/08/13, время: 04:32");
        QTest::newRow("Lithuanian") << int(Lithuanian) << QStringLiteral("Fodrina v. 2.0")
                                    << QStringLiteral("Fodrina sukompiliuotas operacinei sistemai Linux 64-bit, "
                                                      "kompiliavimo data: 2024/08/13, laikas: 04:32");
    }
    void aboutLines_placeFactsAndTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, versionLine);
        QFETCH(QString, buildLine);
        const LanguageTexts &T = Table(language);

        // Each fact is a distinct text, so a fact placed on the wrong line cannot pass by
        // accident.
        AboutFacts Facts;
        Facts.ProgramVersion = QStringLiteral("2.0");
        Facts.PlatformName = QStringLiteral("Linux 64-bit");
        Facts.BuildDate = QStringLiteral("2024/08/13");
        Facts.BuildTime = QStringLiteral("04:32");
        Facts.WebAddress = QStringLiteral("https://brevane.example.org/fodrina");
        Facts.IniFileName = QStringLiteral("/home/user/.config/Fodrina/Fodrina.ini");
        Facts.EnglishProductTableFileName = QStringLiteral("/home/user/.config/Fodrina/Fodrina_en.txt");
        Facts.RussianProductTableFileName = QString(); // an unknown path stays an empty line
        Facts.LithuanianProductTableFileName = QStringLiteral("/home/user/.config/Fodrina/Fodrina_lt.txt");
        Facts.DiaryFolder = QStringLiteral("/home/user/Sync/Diary");

        const QStringList Lines = AboutLines(T, Facts);
        // The page has 23 lines for these facts, whether or not every path is known.
        QCOMPARE(Lines.size(), 23);
        // Lines are numbered from 1 as on the page.
        const auto Line = [&Lines](int Number) { return Lines.at(Number - 1); };
        QCOMPARE(Line(1), versionLine);
        QCOMPARE(Line(3), T.AboutLine3);
        QCOMPARE(Line(5), T.AboutLine5);
        QCOMPARE(Line(6), T.AboutLine6);
        QCOMPARE(Line(7), T.AboutLine7);
        QCOMPARE(Line(9), T.AboutLine9);
        QCOMPARE(Line(10), Facts.WebAddress);
        QCOMPARE(Line(12), buildLine);
        QCOMPARE(Line(14), T.AboutIniLocation);
        QCOMPARE(Line(15), Facts.IniFileName);
        QCOMPARE(Line(17), T.AboutTablesLocation);
        QCOMPARE(Line(18), Facts.EnglishProductTableFileName);
        QCOMPARE(Line(19), QString());
        QCOMPARE(Line(20), Facts.LithuanianProductTableFileName);
        QCOMPARE(Line(22), T.Diary.AboutDiaryLocation);
        QCOMPARE(Line(23), Facts.DiaryFolder);
        // Blank lines separate the groups of the page; each one is checked and reported by its
        // number.
        for (int Empty : {2, 4, 8, 11, 13, 16, 21})
            QVERIFY2(Line(Empty).isEmpty(), qPrintable(QString::number(Empty)));
    }

    void platformName_namesTheSystemBuiltFor()
    {
        // Not a fixed name: the About page must tell the truth about this build.
#if defined(Q_OS_LINUX)
        QCOMPARE(PlatformName(), sizeof(void *) == 8 ? QStringLiteral("Linux 64-bit") : QStringLiteral("Linux 32-bit"));
#elif defined(Q_OS_MACOS)
        QCOMPARE(PlatformName(), QStringLiteral("macOS 64-bit"));
#elif defined(Q_OS_WIN)
        // On Windows only the prefix is fixed; the rest of the name is not compared.
        QVERIFY(PlatformName().startsWith(QStringLiteral("Windows ")));
#else
        // On other systems the test is skipped rather than failed.
        QSKIP("no known name for this system");
#endif
    }
};

// Runs the tests under a core application with no window system. The moc include is needed because
// TestTexts is declared with Q_OBJECT in this file.
QTEST_GUILESS_MAIN(TestTexts)
#include "test_texts.moc"
