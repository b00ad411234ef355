// Saves a picture of every page of the window in every language, with a day's meal entered, so the
// README's pictures stay current:  fodrina_screenshots OUTPUT_FOLDER
// Runs the real window on a private, empty home folder; scripts/screenshots.sh starts it under Xvfb.

#include "ui/dialogs.h"
#include "ui/fodrina_form.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace Fodrina;

namespace {

void AddPortion(TFodrinaForm &Form, const QString &Search, const QString &Grams)
{
    Form.SearchEdit->setFocus();
    Form.SearchEdit->setText(Search);
    QTest::keyClick(Form.SearchEdit, Qt::Key_Return);
    Form.ProductGEdit->setText(Grams);
    QTest::keyClick(Form.ProductGEdit, Qt::Key_Return);
}

bool Save(QWidget &Window, const QString &FileName)
{
    QApplication::processEvents();
    if (!Window.grab().save(FileName)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(FileName));
        return false;
    }
    std::printf("%s\n", qPrintable(FileName));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication App(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Fodrina"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: fodrina_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString Output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(Output);
    QTemporaryDir Home;
    qputenv("HOME", Home.path().toUtf8());
    Dialogs::SetTestMode(true);

    // The program's real path puts the shipped tables two levels up; this tool lives in the same tree.
    TFodrinaForm Form(QApplication::applicationFilePath());
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form))
        return 1;

    const char *Codes[] = {"en", "ru", "lt"};
    const char *Searches[][3] = {{"buckwheat, boiled", "kefir, 1", "apples, with"},
                                 {"гречка, варёная", "кефир, 1", "яблоки, с"},
                                 {"grikiai, virti", "kefyras, 1", "obuoliai, su"}};
    for (int Language = 0; Language < 3; ++Language) {
        Form.LanguageComboBox->setCurrentIndex(Language);
        Form.ClearButton->click();
        Form.CalculateBMRButton->click();
        Form.FodrinaPageControl->setCurrentWidget(Form.PersonalDataTabSheet);
        bool Ok = Save(Form, Output + QStringLiteral("/personal-data-%1.png").arg(QLatin1String(Codes[Language])));

        Form.FodrinaPageControl->setCurrentWidget(Form.ProductTablesTabSheet);
        AddPortion(Form, QString::fromUtf8(Searches[Language][0]), QStringLiteral("250"));
        AddPortion(Form, QString::fromUtf8(Searches[Language][1]), QStringLiteral("500"));
        AddPortion(Form, QString::fromUtf8(Searches[Language][2]), QStringLiteral("180"));
        Form.SearchEdit->setText(QString::fromUtf8(Searches[Language][0]).left(3));
        Ok = Ok && Save(Form, Output + QStringLiteral("/product-tables-%1.png").arg(QLatin1String(Codes[Language])));
        Form.KgKcalSwitch->setChecked(true);
        Ok = Ok && Save(Form, Output + QStringLiteral("/product-tables-full-%1.png").arg(QLatin1String(Codes[Language])));
        Form.KgKcalSwitch->setChecked(false);

        Form.MenuItemAddNewProduct->trigger();
        Form.AddNewProductNameEdit->setText(QString::fromUtf8(Searches[Language][0]).section(u',', 0, 0));
        Form.AddNewProductkcalEdit->setText(QStringLiteral("184"));
        Form.AddNewProductGramsEdit->setText(QStringLiteral("200"));
        Ok = Ok && Save(Form, Output + QStringLiteral("/add-product-%1.png").arg(QLatin1String(Codes[Language])));
        Form.CancelAddProductButton->click();

        Form.FodrinaPageControl->setCurrentWidget(Form.AboutTabSheet);
        Ok = Ok && Save(Form, Output + QStringLiteral("/about-%1.png").arg(QLatin1String(Codes[Language])));
        if (!Ok)
            return 1;
    }
    return 0;
}
