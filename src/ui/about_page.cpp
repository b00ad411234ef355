// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_page.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace Fodrina {

AboutPage::AboutPage(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("AboutPage"));
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    AboutMemo = new QPlainTextEdit(this);
    AboutMemo->setObjectName(QStringLiteral("AboutMemo"));
    AboutMemo->setReadOnly(true);
    AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Layout->addWidget(AboutMemo);
}

void AboutPage::ShowText(const QString &Text, const QString &Name)
{
    AboutMemo->setPlainText(Text);
    AboutMemo->setAccessibleName(Name);
}

} // namespace Fodrina
