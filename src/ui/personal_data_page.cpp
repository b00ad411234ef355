// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/personal_data_page.h"

#include "document/profile.h"
#include "i18n/display_format.h"
#include "i18n/texts.h"
#include "model/energy.h"
#include "model/number_text.h"
#include "ui/key_codes.h"
#include "ui_personal_data_page.h"

#include <QSignalBlocker>

namespace Fodrina {

// Person is held by reference, so the profile must outlive the page. Form is made before setupUi
// fills it with the designed widgets.
PersonalDataPage::PersonalDataPage(Profile &Person, QWidget *Parent)
    : QWidget(Parent), Form(std::make_unique<Ui::PersonalDataPage>()), Person(Person)
{
    Form->setupUi(this);
    // Whole numbers of at most five digits; Return calculates (and still reaches the edit).
    for (QLineEdit *Edit : {Form->AgeEdit, Form->HeightEdit, Form->WeightEdit}) {
        ApplyTypingRule(Edit, TypingRule::Digits(5));
        // Return in any of the three edits runs the same calculation as the button.
        connect(Edit, &QLineEdit::returnPressed, this, &PersonalDataPage::CalculateBMRButtonClick);
    }
    connect(Form->MaleRadioButton, &QRadioButton::toggled, this, &PersonalDataPage::MaleRadioButtonChange);
    connect(Form->FemaleRadioButton, &QRadioButton::toggled, this, &PersonalDataPage::FemaleRadioButtonChange);
    // SetLanguage refills this list under a QSignalBlocker, so clearing and refilling it never
    // reaches ActivityComboBoxChange and its calculation.
    connect(Form->ActivityComboBox, &QComboBox::currentIndexChanged, this, &PersonalDataPage::ActivityComboBoxChange);
    connect(Form->CalculateBMRButton, &QPushButton::clicked, this, &PersonalDataPage::CalculateBMRButtonClick);
    // The signal is connected to the page's own signal, so the chosen index is passed on unchanged
    // to whoever listens to LanguageChosen.
    connect(Form->LanguageComboBox, &QComboBox::currentIndexChanged, this, &PersonalDataPage::LanguageChosen);
    // A text shown from code starts at its beginning, not scrolled to its end (a file path).
    connect(Form->DebugText, &QLineEdit::textChanged, Form->DebugText, [Edit = Form->DebugText] {
        if (!Edit->hasFocus())
            Edit->setCursorPosition(0);
    });
    // The line stays hidden until ShowDebugText makes it visible.
    Form->DebugText->hide();
}

PersonalDataPage::~PersonalDataPage() = default;

void PersonalDataPage::ShowFigures()
{
    const PersonalFigures &Figures = Person.Figures();
    Form->AgeEdit->setText(FloatToText(Figures.AgeInYears));
    Form->HeightEdit->setText(FloatToText(Figures.HeightInCm));
    Form->WeightEdit->setText(FloatToText(Figures.WeightInKg));
    // Without these blockers, setChecked would emit toggled, and its handlers would calculate and
    // emit Calculated when the figures are only being shown.
    const QSignalBlocker QuietMale(Form->MaleRadioButton);
    const QSignalBlocker QuietFemale(Form->FemaleRadioButton);
    (Figures.Gender == Sex::Male ? Form->MaleRadioButton : Form->FemaleRadioButton)->setChecked(true);
}

void PersonalDataPage::ShowLanguageChoice(int Language)
{
    const QSignalBlocker Quiet(Form->LanguageComboBox);
    // The names are added only on the first call; later calls only move the selection.
    if (Form->LanguageComboBox->count() == 0)
        Form->LanguageComboBox->addItems(LanguageNames());
    // Language 1..3 maps to index 0..2, so Language 2 selects index 1; any other value clears the
    // selection (-1).
    Form->LanguageComboBox->setCurrentIndex(Language >= 1 && Language <= 3 ? Language - 1 : -1);
}

void PersonalDataPage::SetLanguage(const LanguageTexts &T)
{
    // The texts are kept by address for CalculateBMRButtonClick, so they must stay alive while the
    // page can still calculate.
    Texts = &T;
    {
        const QSignalBlocker Quiet(Form->ActivityComboBox);
        Form->ActivityComboBox->clear();
        for (const QString &Item : T.ActivityItems)
            Form->ActivityComboBox->addItem(Item);
        const int Activity = Person.Figures().ActivityType;
        // An activity outside 0..ActivityCount-1 leaves the list with no selection instead of a
        // wrong one.
        Form->ActivityComboBox->setCurrentIndex(Activity >= 0 && Activity < ActivityCount ? Activity : -1);
    }
    Form->YouNeedCaloriesPerDayText->setText(T.Prompt);
    Form->AgeLabel->setText(T.AgeLabel);
    Form->HeightLabel->setText(T.HeightLabel);
    Form->WeightLabel->setText(T.WeightLabel);
    Form->GenderGroupBox->setTitle(T.GenderGroupBox);
    Form->MaleRadioButton->setText(T.MaleRadioButton);
    Form->FemaleRadioButton->setText(T.FemaleRadioButton);
    Form->CalculateBMRButton->setText(T.CalculateBMRButton);
    Form->ActivityLabel->setText(T.ActivityLabel);
    Form->LanguageLabel->setText(T.LanguageLabel);
}

void PersonalDataPage::ShowCalculation(const LanguageTexts &T)
{
    const std::optional<CalculationFigures> &Last = Person.LastCalculation();
    Form->CalculationText->setText(
        Last ? CalculationTextOf(*Last, T.Cues.Calculation, NumberStyleOf(LanguageOfTexts(T))) : QString());
    Form->CalculationText->adjustSize();
    // Below the result message however many lines it takes, never above its designed place.
    const int DesignedTop = 47;
    // If the prompt starts at y 10 and is 60 high, its bottom is 70, which is more than 47, so the
    // line goes to 70. A one-line prompt ending above 47 leaves the line at 47.
    Form->CalculationText->move(Form->CalculationText->x(),
                                std::max(DesignedTop, Form->YouNeedCaloriesPerDayText->y() +
                                                          Form->YouNeedCaloriesPerDayText->sizeHint().height()));
}

void PersonalDataPage::ShowDebugText(const QString &Text)
{
    Form->DebugText->setVisible(true);
    Form->DebugText->setText(Text);
}

void PersonalDataPage::CalculateBMRButtonClick()
{
    PersonalFigures Figures = Person.Figures();
    Figures.AgeInYears = TextToFloat(Form->AgeEdit->text(), 0);
    Figures.HeightInCm = TextToFloat(Form->HeightEdit->text(), 0);
    Figures.WeightInKg = TextToFloat(Form->WeightEdit->text(), 0);
    // If neither sex is checked, the method returns before SetFigures: the typed figures are not
    // stored, and no Calculated is emitted.
    if (Form->MaleRadioButton->isChecked())
        Figures.Gender = Sex::Male;
    else if (Form->FemaleRadioButton->isChecked())
        Figures.Gender = Sex::Female;
    else
        return;
    // The figures go into the profile before Calculate is called, and DailyTarget is read only
    // after it.
    Person.SetFigures(Figures);
    // Whatever shows the target follows it, whether or not the settings can be written.
    Person.Calculate();
    // Before the first SetLanguage, the result and calculation lines are left as they are, but
    // Calculated is still emitted.
    if (Texts) {
        Form->YouNeedCaloriesPerDayText->setText(Texts->ResultPrefix + FloatToText(Person.DailyTarget()) +
                                                 Texts->ResultSuffix + u'\n' + Texts->ResultNote);
        // The label is fitted to its two lines. ShowCalculation then places the calculation line
        // below the prompt's size hint.
        Form->YouNeedCaloriesPerDayText->adjustSize();
        ShowCalculation(*Texts);
    }
    Q_EMIT Calculated();
}

// Qt reports a switch for both buttons, the one being unchecked first; each report calculates.
void PersonalDataPage::MaleRadioButtonChange()
{
    CalculateBMRButtonClick();
}

void PersonalDataPage::FemaleRadioButtonChange()
{
    CalculateBMRButtonClick();
}

void PersonalDataPage::ActivityComboBoxChange()
{
    PersonalFigures Figures = Person.Figures();
    // currentIndex is -1 when the list has no selection. That -1 is stored as the activity.
    Figures.ActivityType = Form->ActivityComboBox->currentIndex();
    // The activity is stored first, because CalculateBMRButtonClick starts from a copy of
    // Person.Figures() and so carries it into the calculation.
    Person.SetFigures(Figures);
    CalculateBMRButtonClick();
}

} // namespace Fodrina
