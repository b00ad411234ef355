// SPDX-License-Identifier: GPL-3.0-or-later
// The Personal data page: the three edits with their key filter, sex and activity, and the
// calculation of the daily target.

#include "model/energy.h"
#include "model/number_text.h"
#include "storage/settings.h"
#include "storage/text_file.h"
#include "ui/fodrina_form.h"
#include "ui/key_codes.h"

namespace Fodrina {

namespace {

// The edit's rule (digits only, at most five of them); Return calculates and still reaches the edit.
void PersonalDataKeyFilter(TFodrinaForm &Form, int &Key, const QLineEdit *Edit)
{
    if (Key == VK::Return) {
        Form.CalculateBMRButtonClick();
        return;
    }
    if (!TypedKeyAllowed(Edit, Key))
        Key = 0;
}

} // namespace

void TFodrinaForm::CalculateBMRButtonClick()
{
    AgeInYears = TextToFloat(AgeEdit->text(), 0);
    HeightInCm = TextToFloat(HeightEdit->text(), 0);
    WeightInKg = TextToFloat(WeightEdit->text(), 0);

    Sex Chosen = Sex::None;
    if (MaleRadioButton->isChecked())
        Chosen = Sex::Male;
    else if (FemaleRadioButton->isChecked())
        Chosen = Sex::Female;
    else
        return;

    BasalMetabolicRate = Fodrina::BasalMetabolicRate(Chosen, WeightInKg, HeightInCm, AgeInYears);
    CaloriesPerDayToMaintainYourWeight =
        DailyTarget(BasalMetabolicRate, ActivityType, CaloriesPerDayToMaintainYourWeight);

    if (const LanguageTexts *T = Texts()) {
        YouNeedCaloriesPerDayText->setText(T->ResultPrefix + FloatToText(CaloriesPerDayToMaintainYourWeight) +
                                           T->ResultSuffix + u'\n' + T->ResultNote);
        YouNeedCaloriesPerDayText->adjustSize();
    }
    RecordCalculation();
    ShowDailyTargets();
    FirstRunOfProgram = 0;
    // The per-day column follows the new target whether or not the settings could be written. The
    // day's weight goes to the weight log only after them: a folder that refuses the settings gets
    // one message and no new file.
    if (ReportFileError([this] { SaveSettings(); }))
        RecordTodaysWeight();
    ShowHowMuchPerDay();
}

void TFodrinaForm::AgeEditKeyDown(int &Key)
{
    PersonalDataKeyFilter(*this, Key, AgeEdit);
}

void TFodrinaForm::HeightEditKeyDown(int &Key)
{
    PersonalDataKeyFilter(*this, Key, HeightEdit);
}

void TFodrinaForm::WeightEditKeyDown(int &Key)
{
    PersonalDataKeyFilter(*this, Key, WeightEdit);
}

// Qt reports a switch for both buttons, the one being unchecked first; each report calculates.
void TFodrinaForm::MaleRadioButtonChange()
{
    Gender = 1;
    CalculateBMRButtonClick();
}

void TFodrinaForm::FemaleRadioButtonChange()
{
    Gender = 2;
    CalculateBMRButtonClick();
}

void TFodrinaForm::ActivityComboBoxChange()
{
    ActivityType = ActivityComboBox->currentIndex();
    CalculateBMRButtonClick();
}

void TFodrinaForm::ShowDailyTargets()
{
    const LanguageTexts *T = Texts();
    if (!T)
        return;
    const DailyTargetTexts Targets = DailyTargetTextsOf(CaloriesPerDayToMaintainYourWeight, T->TargetWords);
    MaintainYourWeightEdit->setText(Targets.Maintain);
    Lose05kgPerWeekEdit->setText(Targets.Lose05);
    Lose1kgPerWeekEdit->setText(Targets.Lose1);
    ShowTargetWarnings();
    ShowNutrientTotals();
    if (Progress)
        Progress->SetTargets(CaloriesPerDayToMaintainYourWeight, FormulaTarget());
}

void TFodrinaForm::SaveSettings()
{
    ProductNameListColumnWidth = ProductStringGrid->ColWidths(0);
    Settings Values;
    Values.FirstRunOfProgram = FirstRunOfProgram;
    Values.ProductNameListColumnWidth = ProductNameListColumnWidth;
    Values.Language = Language;
    Values.AgeInYears = AgeInYears;
    Values.Gender = Gender;
    Values.HeightInCm = HeightInCm;
    Values.WeightInKg = WeightInKg;
    Values.ActivityType = ActivityType;
    Values.CaloriesPerDayToMaintainYourWeight = CaloriesPerDayToMaintainYourWeight;
    Values.DiaryFolder = SettingsAsRead.DiaryFolder; // set by hand only: kept as read
    Values.MacroTargetsInGrams = Macros.InGrams ? 1 : 0;
    Values.ProteinTarget = Macros.Values[0];
    Values.FatTarget = Macros.Values[1];
    Values.CarbohydrateTarget = Macros.Values[2];
    Fodrina::SaveSettings(Storage.IniFileName, SettingsAsRead, Values);
    SettingsAsRead = Values;
}

} // namespace Fodrina
