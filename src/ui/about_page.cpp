// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_page.h"

#include "build_info.h"
#include "i18n/texts.h"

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

void AboutPage::SetFiles(const QString &IniFile, const QString &EnglishTable, const QString &RussianTable,
                         const QString &LithuanianTable, const QString &DiaryFolder)
{
    Files[0] = IniFile;
    Files[1] = EnglishTable;
    Files[2] = RussianTable;
    Files[3] = LithuanianTable;
    Files[4] = DiaryFolder;
    ShowText();
}

void AboutPage::SetLanguage(const LanguageTexts *T)
{
    if (!T)
        return;
    Texts = T;
    ShowText();
}

void AboutPage::ShowText()
{
    if (!Texts)
        return;
    AboutFacts Facts;
    Facts.ProgramVersion = QString::fromLatin1(BuildInfo::ProgramVersion);
    Facts.PlatformName = PlatformName();
    Facts.BuildDate = QString::fromLatin1(BuildInfo::BuildDate);
    Facts.BuildTime = QString::fromLatin1(BuildInfo::BuildTime);
    Facts.WebAddress = QString::fromLatin1(BuildInfo::WebAddress);
    Facts.IniFileName = Files[0];
    Facts.EnglishProductTableFileName = Files[1];
    Facts.RussianProductTableFileName = Files[2];
    Facts.LithuanianProductTableFileName = Files[3];
    Facts.DiaryFolder = Files[4];
    AboutMemo->setPlainText(AboutLines(*Texts, Facts).join(u'\n'));
    AboutMemo->setAccessibleName(Texts->AboutTabSheet);
}

} // namespace Fodrina
