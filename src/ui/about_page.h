// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About page: the program's version, platform and build, and the files it keeps, as plain
// text the user can select and copy. Made when the page is first shown.

#include <QWidget>

class QPlainTextEdit;

namespace Fodrina {

class AboutPage : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget *Parent = nullptr);
    // The page's lines, and the name assistive technology gives the text.
    void ShowText(const QString &Text, const QString &Name);

private:
    QPlainTextEdit *AboutMemo = nullptr;
};

} // namespace Fodrina
