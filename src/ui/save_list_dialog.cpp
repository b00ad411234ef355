// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/save_list_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Fodrina {

// Builds three labelled edits for name, weight and servings above OK and Cancel; Check is kept for
// accept, and an empty Check lets every answer through.
SaveListAsProductDialog::SaveListAsProductDialog(const MeasureTexts &Texts, const QString &DefaultWeight,
                                                 Dialogs::DishCheck Check, QWidget *Parent)
    : QDialog(Parent), Check(std::move(Check))
{
    setObjectName(QStringLiteral("SaveListAsProductDialog"));
    setWindowTitle(Texts.MenuItemSaveListAsProduct);
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("DishNameEdit"));
    WeightEdit = new QLineEdit(DefaultWeight, this);
    WeightEdit->setObjectName(QStringLiteral("DishWeightEdit"));
    ServingsEdit = new QLineEdit(this);
    ServingsEdit->setObjectName(QStringLiteral("DishServingsEdit"));
    // Taken as typed ("1.5" stays 1.5 and is refused on OK, never read as 15).
    ServingsEdit->setMaxLength(12);

    auto *Form = new QFormLayout;
    const std::pair<const QString &, QLineEdit *> Rows[] = {
        {Texts.DishNameLabel, NameEdit}, {Texts.DishWeightLabel, WeightEdit}, {Texts.DishServingsLabel, ServingsEdit}};
    // Each label is made from its pair in the array's order, so the form shows name, weight, then
    // servings.
    for (const auto &[Text, Edit] : Rows) {
        auto *Label = new QLabel(Text, this);
        Label->setBuddy(Edit); // names the edit for assistive technology
        Form->addRow(Label, Edit);
    }
    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Dialogs::PutButtonWords(*Buttons);
    // Set after PutButtonWords, so this word replaces the one that call gave Cancel.
    Buttons->button(QDialogButtonBox::Cancel)->setText(Texts.DishCancel); // the add-new-product panel's word
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(Buttons);
    NameEdit->setMinimumWidth(260);
    // The name box starts with the focus; the weight box already holds DefaultWeight.
    NameEdit->setFocus(Qt::OtherFocusReason);
}

Dialogs::DishAnswer SaveListAsProductDialog::Answer() const
{
    // The three texts exactly as typed; nothing is trimmed or parsed here.
    return {NameEdit->text(), WeightEdit->text(), ServingsEdit->text()};
}

void SaveListAsProductDialog::accept()
{
    if (Check) {
        // Check names the field it refuses, or gives nothing; on a refusal the dialog stays open.
        if (const std::optional<Dialogs::DishField> Wrong = Check(this, Answer())) {
            // Name maps to the name box, Weight to the weight box, and any other field to the
            // servings box.
            QLineEdit *Edit = *Wrong == Dialogs::DishField::Name     ? NameEdit
                              : *Wrong == Dialogs::DishField::Weight ? WeightEdit
                                                                     : ServingsEdit;
            Edit->setFocus(Qt::OtherFocusReason);
            Edit->selectAll();
            return;
        }
    }
    // Reached when there is no Check or Check refuses nothing.
    QDialog::accept();
}

} // namespace Fodrina
