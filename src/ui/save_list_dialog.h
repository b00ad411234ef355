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
    // DefaultWeight fills the weight box: the grams of the list before cooking.
    SaveListAsProductDialog(const MeasureTexts &Texts, const QString &DefaultWeight, QWidget *Parent = nullptr);

    Dialogs::DishAnswer Answer() const;

    QLineEdit *NameEdit = nullptr;
    QLineEdit *WeightEdit = nullptr;
    QLineEdit *ServingsEdit = nullptr;
};

} // namespace Fodrina
