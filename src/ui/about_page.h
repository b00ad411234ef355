// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About page: the program's version, platform and build, and the files it keeps, as plain
// text the user can select and copy, and under it the two buttons that save a copy of all the user's
// files and put one back. Made when the page is first shown.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace Fodrina {

struct LanguageTexts;

class AboutPage : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget *Parent = nullptr);
    // The files the program keeps: the settings, the three product tables and the diary folder.
    void SetFiles(const QString &IniFile, const QString &EnglishTable, const QString &RussianTable,
                  const QString &LithuanianTable, const QString &DiaryFolder);
    // The page's lines in these words (nullptr keeps them as they are).
    void SetLanguage(const LanguageTexts *Texts);

Q_SIGNALS:
    void SaveCopyWanted();
    void RestoreCopyWanted();

private:
    void ShowText();
    QPlainTextEdit *AboutMemo = nullptr;
    QPushButton *SaveCopyButton = nullptr;
    QPushButton *RestoreCopyButton = nullptr;
    const LanguageTexts *Texts = nullptr;
    QString Files[5];
};

} // namespace Fodrina
