// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_page.h"

#include "build_info.h"
#include "i18n/texts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Fodrina {

// The memo stays empty until SetLanguage supplies texts, because ShowText returns while Texts is
// null.
AboutPage::AboutPage(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("AboutPage"));
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    AboutMemo = new QPlainTextEdit(this);
    AboutMemo->setObjectName(QStringLiteral("AboutMemo"));
    // The memo is read-only but its text can still be selected, and it wraps at the widget's
    // width, so long file paths wrap instead of needing a horizontal scroll.
    AboutMemo->setReadOnly(true);
    AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Layout->addWidget(AboutMemo);
    auto *Buttons = new QHBoxLayout;
    SaveCopyButton = new QPushButton(this);
    SaveCopyButton->setObjectName(QStringLiteral("SaveCopyButton"));
    RestoreCopyButton = new QPushButton(this);
    RestoreCopyButton->setObjectName(QStringLiteral("RestoreCopyButton"));
    Buttons->addWidget(SaveCopyButton);
    Buttons->addWidget(RestoreCopyButton);
    // The stretch after the two buttons keeps them together at the left.
    Buttons->addStretch();
    Layout->addLayout(Buttons);
    // The buttons only emit signals; saving or restoring the copy is left to whatever connects to
    // SaveCopyWanted and RestoreCopyWanted.
    connect(SaveCopyButton, &QPushButton::clicked, this, &AboutPage::SaveCopyWanted);
    connect(RestoreCopyButton, &QPushButton::clicked, this, &AboutPage::RestoreCopyWanted);
}

void AboutPage::SetFiles(const QString &IniFile, const QString &EnglishTable, const QString &RussianTable,
                         const QString &LithuanianTable, const QString &DiaryFolder)
{
    // ShowText reads these slots back by index: 0 is the settings file, 1 to 3 are the English,
    // Russian and Lithuanian tables, and 4 is the diary folder.
    Files[0] = IniFile;
    Files[1] = EnglishTable;
    Files[2] = RussianTable;
    Files[3] = LithuanianTable;
    Files[4] = DiaryFolder;
    ShowText();
}

void AboutPage::SetLanguage(const LanguageTexts *T)
{
    // A null pointer keeps the current texts and captions unchanged.
    if (!T)
        return;
    Texts = T;
    SaveCopyButton->setText(T->SaveCopyButton);
    RestoreCopyButton->setText(T->RestoreCopyButton);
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
    // Each call rebuilds the whole text from AboutLines, so a change of language or files replaces
    // what the user sees, and any selection in it is lost.
    AboutMemo->setPlainText(AboutLines(*Texts, Facts).join(u'\n'));
    // The memo's accessible name is the page's tab caption, so it follows the language too.
    AboutMemo->setAccessibleName(Texts->AboutTabSheet);
}

} // namespace Fodrina
