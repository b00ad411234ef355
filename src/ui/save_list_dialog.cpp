// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/save_list_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Fodrina {

SaveListAsProductDialog::SaveListAsProductDialog(const MeasureTexts &Texts, const QString &DefaultWeight,
                                                 QWidget *Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("SaveListAsProductDialog"));
    setWindowTitle(Texts.MenuItemSaveListAsProduct);
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("DishNameEdit"));
    WeightEdit = new QLineEdit(DefaultWeight, this);
    WeightEdit->setObjectName(QStringLiteral("DishWeightEdit"));
    ServingsEdit = new QLineEdit(this);
    ServingsEdit->setObjectName(QStringLiteral("DishServingsEdit"));
    ServingsEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this));

    auto *Form = new QFormLayout;
    const std::pair<const QString &, QLineEdit *> Rows[] = {
        {Texts.DishNameLabel, NameEdit}, {Texts.DishWeightLabel, WeightEdit}, {Texts.DishServingsLabel, ServingsEdit}};
    for (const auto &[Text, Edit] : Rows) {
        auto *Label = new QLabel(Text, this);
        Label->setBuddy(Edit); // names the edit for assistive technology
        Form->addRow(Label, Edit);
    }
    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Cancel)->setText(Texts.DishCancel);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(Buttons);
    NameEdit->setMinimumWidth(260);
    NameEdit->setFocus(Qt::OtherFocusReason);
}

Dialogs::DishAnswer SaveListAsProductDialog::Answer() const
{
    return {NameEdit->text(), WeightEdit->text(), ServingsEdit->text()};
}

} // namespace Fodrina
