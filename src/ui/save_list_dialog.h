// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small dialog that asks how a meal list becomes a product: its name, the weight of the finished
// dish and, if the user wants, the number of servings.

#include "i18n/texts.h"
#include "ui/dialogs.h"

#include <QDialog>

class QLineEdit;

namespace Fodrina {

class SaveListAsProductDialog : public QDialog
{
public:
    // DefaultWeight fills the weight box: the grams of the list before cooking. Check looks at the
    // answer on OK; the dialog closes only when it takes it.
    SaveListAsProductDialog(const MeasureTexts &Texts, const QString &DefaultWeight, Dialogs::DishCheck Check,
                            QWidget *Parent = nullptr);

    Dialogs::DishAnswer Answer() const;
    void accept() override;

    QLineEdit *NameEdit = nullptr;
    QLineEdit *WeightEdit = nullptr;
    QLineEdit *ServingsEdit = nullptr;

private:
    Dialogs::DishCheck Check;
};

} // namespace Fodrina
