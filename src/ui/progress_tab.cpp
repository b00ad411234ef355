// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the Progress page: the tab made on first show, the weight each Calculate
// records, the estimated target taken on request, and the protein, fat and carbohydrate targets.

#include "model/energy.h"
#include "model/number_text.h"
#include "ui/fodrina_form.h"
#include "ui/meal_list_panel.h"

#include <QVBoxLayout>

namespace Fodrina {

void TFodrinaForm::ShowProgressPage()
{
    if (!Progress_) {
        auto *Layout = new QVBoxLayout(ProgressTabSheet);
        Layout->setContentsMargins(0, 0, 0, 0);
        Progress_ = new ProgressPage(WeightFile, ProgressTabSheet);
        Layout->addWidget(Progress_);
        Progress_->SetDiaryFolder(DiaryFolder_);
        // Diary rows without nutrients take them from the shown language's table, as in the meal list.
        Progress_->SetNutrientSource([this] { return CurrentTable().NutrientSnapshot(); });
        Progress_->SetLanguage(Language_);
        Progress_->SetMacroTargets(Macros_);
        Progress_->SetTargets(Person_.DailyTarget(), Person_.FormulaTarget());
        connect(Progress_, &ProgressPage::UseEstimate, this, &TFodrinaForm::UseEstimatedTarget);
        connect(Progress_, &ProgressPage::MacroTargetsEdited, this, &TFodrinaForm::MacroTargetsEdited);
    }
    // Only files that changed since the last look are read.
    Progress_->Refresh();
}

void TFodrinaForm::UseEstimatedTarget(double Kcal)
{
    if (!(Kcal >= 1))
        return;
    Person_.SetDailyTarget(Kcal);
    ReportFileError([this] { SaveSettings(); });
}

void TFodrinaForm::MacroTargetsEdited(const MacroTargets &Targets)
{
    Macros_ = Targets;
    ReportFileError([this] { SaveSettings(); });
    MealPanel->SetMacroTargets(Macros_);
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
