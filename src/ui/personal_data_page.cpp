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
    PersonalFigures Figures = Person_.Figures();
    Figures.AgeInYears = TextToFloat(AgeEdit->text(), 0);
    Figures.HeightInCm = TextToFloat(HeightEdit->text(), 0);
    Figures.WeightInKg = TextToFloat(WeightEdit->text(), 0);
    if (MaleRadioButton->isChecked())
        Figures.Gender = Sex::Male;
    else if (FemaleRadioButton->isChecked())
        Figures.Gender = Sex::Female;
    else
        return;
    Person_.SetFigures(Figures);
    // The per-day column, the targets and the totals follow the new target whether or not the
    // settings can be written.
    Person_.Calculate();

    if (const LanguageTexts *T = Texts()) {
        YouNeedCaloriesPerDayText->setText(T->ResultPrefix + FloatToText(Person_.DailyTarget()) + T->ResultSuffix +
                                           u'\n' + T->ResultNote);
        YouNeedCaloriesPerDayText->adjustSize();
    }
    ShowCalculationText();
    FirstRunOfProgram = 0;
    // The day's weight goes to the weight log only after the settings: a folder that refuses them
    // gets one message and no new file.
    if (ReportFileError([this] { SaveSettings(); }))
        RecordTodaysWeight();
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
    CalculateBMRButtonClick();
}

void TFodrinaForm::FemaleRadioButtonChange()
{
    CalculateBMRButtonClick();
}

void TFodrinaForm::ActivityComboBoxChange()
{
    PersonalFigures Figures = Person_.Figures();
    Figures.ActivityType = ActivityComboBox->currentIndex();
    Person_.SetFigures(Figures);
    CalculateBMRButtonClick();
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
    if (Progress)
        Progress->SetTargets(Person_.DailyTarget(), Person_.FormulaTarget());
}

void TFodrinaForm::DailyTargetChanged()
{
    ShowDailyTargets();
    ShowHowMuchPerDay();
    // The totals of a list against the new target; an empty list keeps the totals area as it is.
    if (Meals.RowCount() > 1)
        ShowMealTotals();
}

void TFodrinaForm::SaveSettings()
{
    ProductNameListColumnWidth = ProductStringGrid->ColWidths(0);
    Settings Values;
    Values.FirstRunOfProgram = FirstRunOfProgram;
    Values.ProductNameListColumnWidth = ProductNameListColumnWidth;
    Values.Language = Language;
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
    Values.MacroTargetsInGrams = Macros.InGrams ? 1 : 0;
    Values.ProteinTarget = Macros.Values[0];
    Values.FatTarget = Macros.Values[1];
    Values.CarbohydrateTarget = Macros.Values[2];
    Fodrina::SaveSettings(Storage.IniFileName, SettingsAsRead, Values);
    SettingsAsRead = Values;
}

} // namespace Fodrina
