// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview of a day's amounts fitted to the targets: each food's amount now and fitted, a lock
// and the user's least and most grams per food, the day's totals now and fitted against the targets,
// and what cannot be met. It fits again whenever a lock or a bound changes; Apply takes the plan
// shown, Cancel changes nothing.

#include "i18n/texts.h"
#include "model/fit_day.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Fodrina {

class FitDayDialog : public QDialog
{
    Q_OBJECT
public:
    // Day holds at least one row to fit. Words write the amounts ("1 kg 250 g").
    FitDayDialog(const FitDayTexts &Texts, const AmountWords &Words, DayFit Day, QWidget *Parent = nullptr);

    // The list with the amounts shown as fitted.
    const std::vector<TableRow> &FittedList() const { return Fitted; }
    const FitResult &Result() const { return Fit; }
    void accept() override;

private:
    // Reads the locks and bounds, fits again and shows the plan.
    void Refit();
    void ShowPlan();
    QString AmountText(size_t Row) const;
    QString FigureText(double Value, int Target) const;

    const FitDayTexts &Texts;
    AmountWords Words;
    DayFit Day;
    FitResult Fit;
    std::vector<TableRow> Fitted;
    std::vector<QCheckBox *> Locks;
    std::vector<QLineEdit *> Mins, Maxes;
    std::vector<QLabel *> NewAmounts;
    // Per target: the day's figure now and fitted, and the target.
    std::vector<std::array<QLabel *, 3>> Totals;
    QLabel *Message = nullptr;
    QPushButton *ApplyButton = nullptr;
};

} // namespace Fodrina
