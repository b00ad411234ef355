// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Personal data page: age, height and weight with their key rule, sex and activity, the
// language, and the calculation of the daily target into the profile. The window listens to the
// profile for the target and to Calculated for what follows a calculation (the settings, the weight
// log).

#include <QWidget>
#include <memory>

namespace Ui {
class PersonalDataPage;
}

namespace Fodrina {

class Profile;
struct LanguageTexts;

class PersonalDataPage : public QWidget
{
    Q_OBJECT
public:
    PersonalDataPage(Profile &Person, QWidget *Parent = nullptr);
    ~PersonalDataPage() override;

    // The profile's figures into the edits, the sex and the activity, without calculating.
    void ShowFigures();
    // The languages offered and the one in use (0 when none of them), without reporting a choice.
    void ShowLanguageChoice(int Language);
    // The captions, the activity list and the prompt in the language's texts.
    void SetLanguage(const LanguageTexts &Texts);
    // The line that shows the arithmetic of the last calculation, below the result.
    void ShowCalculation(const LanguageTexts &Texts);
    // The line that tells that a product table could not be found.
    void ShowDebugText(const QString &Text);

    void CalculateBMRButtonClick();
    void MaleRadioButtonChange();
    void FemaleRadioButtonChange();
    void ActivityComboBoxChange();

Q_SIGNALS:
    // The profile took a new target from the page's figures.
    void Calculated();
    // The user chose another language in the list (its index, 0..).
    void LanguageChosen(int Index);

private:
    std::unique_ptr<Ui::PersonalDataPage> Form;
    Profile &Person;
    const LanguageTexts *Texts = nullptr;
};

} // namespace Fodrina
