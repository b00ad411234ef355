// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window on a fresh account: a temporary HOME, a temporary program folder with its shipped
// tables, optional settings, and the dialogs in test mode (answers queued, messages recorded).

#include "ui/color_box.h"
#include "ui/dialogs.h"
#include "ui/energy_split_bar.h"
#include "ui/fodrina_form.h"
#include "ui/meal_list_panel.h"
#include "ui/named_control.h"
#include "ui/product_tables_page.h"
#include "ui/string_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventList>
#include <memory>

namespace Fodrina::Testing {

inline const QByteArray EnglishTable = QByteArrayLiteral("Apple;52;0.26;0.17;13.81;\n"
                                                         "Bread, rye;259;8.5;3.3;48.3;\n"
                                                         "Buttermilk;40;3.31;0.88;4.79;\n"
                                                         "Cheese;403;24.9;33.14;1.28;\n"
                                                         "Milk;64;3.2;3.6;4.8;\n"
                                                         "Sugar;400;0;0;99.98;\n"
                                                         "Water;0;0;0;0;\n");
inline const QByteArray RussianTable =
    QByteArrayLiteral("\xd0\x9c\xd0\xbe\xd0\xbb\xd0\xbe\xd0\xba\xd0\xbe;64;3.2;3.6;4.8;\n" // Молоко
                      "\xd0\xa5\xd0\xbb\xd0\xb5\xd0\xb1;259;8.5;3.3;48.3;\n");             // Хлеб
inline const QByteArray LithuanianTable = QByteArrayLiteral("\xc5\xbduvis;100;20;2;0;\n"   // Žuvis
                                                            "Pienas;64;3.2;3.6;4.8;\n");

// The pages of the Product tables tab, found as assistive technology finds them.
inline ProductTablesPage &ProductPage(const TFodrinaForm &W)
{
    return *Named<ProductTablesPage>(W, "ProductTablesPage");
}
inline MealListPanel &MealPanel(const TFodrinaForm &W)
{
    return *Named<MealListPanel>(W, "MealListPanel");
}

// The About page's text as the user reads it there: the page is made when first shown.
inline QString AboutText(TFodrinaForm &W)
{
    QWidget *Current = Named<QTabWidget>(W, "FodrinaPageControl")->currentWidget();
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "AboutTabSheet"));
    const QString Text = Named<QPlainTextEdit>(W, "AboutMemo")->toPlainText();
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Current);
    return Text;
}

class FormFixture
{
public:
    // Settings: the content of Fodrina.ini before the start, or empty for none.
    explicit FormFixture(const QByteArray &Settings = {}, bool ShipTables = true)
    {
        Dialogs::SetTestMode(true);
        Home = Dir.path() + QStringLiteral("/home");
        QDir().mkpath(Home);
        qputenv("HOME", Home.toUtf8());
        qunsetenv("XDG_DATA_HOME");
        QDir().mkpath(Dir.path() + QStringLiteral("/program/bin"));
        QDir().mkpath(Dir.path() + QStringLiteral("/program/Resources"));
        if (ShipTables) {
            Write(Dir.path() + QStringLiteral("/program/Resources/Fodrina_en.txt"), EnglishTable);
            Write(Dir.path() + QStringLiteral("/program/Resources/Fodrina_ru.txt"), RussianTable);
            Write(Dir.path() + QStringLiteral("/program/Resources/Fodrina_lt.txt"), LithuanianTable);
        }
        if (!Settings.isEmpty()) {
            QDir().mkpath(UserFolder());
            Write(UserFolder() + QStringLiteral("Fodrina.ini"), Settings);
        }
    }
    ~FormFixture()
    {
        Form.reset();
        Dialogs::SetTestMode(false);
    }

    TFodrinaForm &Start()
    {
        Form = std::make_unique<TFodrinaForm>(Dir.path() + QStringLiteral("/program/bin/fodrina"));
        return *Form;
    }

    QString UserFolder() const { return Home + QStringLiteral("/.local/share/Brevane/Fodrina/"); }
    QString IniFile() const { return UserFolder() + QStringLiteral("Fodrina.ini"); }
    QString Path(const QString &Name) const { return Dir.path() + u'/' + Name; }

    static void Write(const QString &FileName, const QByteArray &Bytes)
    {
        QFile File(FileName);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
    }
    static QByteArray Read(const QString &FileName)
    {
        QFile File(FileName);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    QTemporaryDir Dir;
    QString Home;
    std::unique_ptr<TFodrinaForm> Form;
};

// Shows the window on its Product tables page and makes it the active one, so that the focus moves
// as it does for the user.
inline bool ShowActive(TFodrinaForm &W)
{
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProductTablesTabSheet"));
    W.show();
    W.activateWindow();
    return QTest::qWaitForWindowActive(&W);
}

// Where a control stands in the window's client area, whichever widget holds it.
inline QRect InClientArea(const TFodrinaForm &W, const QWidget *Control)
{
    return QRect(Control->mapTo(W.centralWidget(), QPoint(0, 0)), Control->size());
}

// Types Text key by key, any letters included (QTest::keyClicks handles Latin-1 only).
inline void Type(QWidget *Widget, const QString &Text)
{
    for (const QChar Char : Text)
        QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key(Char.toUpper().unicode()), QString(Char), Qt::NoModifier);
}

// Key clicks for a table of cases (QTestEventList::simulate plays them on a control).
inline QTestEventList Keys(std::initializer_list<Qt::Key> List, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTestEventList Events;
    for (Qt::Key Key : List)
        Events.addKeyClick(Key, Modifiers);
    return Events;
}

// Selects what the edit holds and types Text over it.
inline void Retype(QWidget *Edit, const QString &Text)
{
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    Type(Edit, Text);
}

} // namespace Fodrina::Testing

// Dialogs compare and print in QCOMPARE.
namespace Fodrina::Dialogs {
inline bool operator==(const Shown &A, const Shown &B)
{
    return A.Kind == B.Kind && A.Text == B.Text;
}
inline char *toString(const Shown &S)
{
    return QTest::toString(QString::number(int(S.Kind)) + QStringLiteral(": ") + S.Text);
}
} // namespace Fodrina::Dialogs
