// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of every page of the window in every language, with a day's meal entered, so the
// README's pictures stay current:  fodrina_screenshots OUTPUT_FOLDER
// Runs the real window on a private, empty home folder; scripts/screenshots.sh starts it under Xvfb.

#include "model/measures.h"
#include "ui/dialogs.h"
#include "ui/fit_day_dialog.h"
#include "ui/fodrina_form.h"
#include "ui/meal_list_panel.h"
#include "ui/named_control.h"
#include "ui/nutrients_page.h"
#include "ui/product_nutrients_dialog.h"
#include "ui/save_list_dialog.h"
#include "ui/shopping_list_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cstdio>

using namespace Fodrina;

namespace {

// Enters one portion the way a user would: the search text and Return first, then the grams and
// Return in the grams edit. The grams are typed only after the search's Return, because that
// Return can put a household measure into ProductGEdit (the measure loop below relies on it), and
// typing earlier would be overwritten. The search box gets focus first so it behaves as it does
// when typed into.
void AddPortion(TFodrinaForm &Form, const QString &Search, const QString &Grams)
{
    Named<QLineEdit>(Form, "SearchEdit")->setFocus();
    Named<QLineEdit>(Form, "SearchEdit")->setText(Search);
    QTest::keyClick(Named<QLineEdit>(Form, "SearchEdit"), Qt::Key_Return);
    Named<QLineEdit>(Form, "ProductGEdit")->setText(Grams);
    QTest::keyClick(Named<QLineEdit>(Form, "ProductGEdit"), Qt::Key_Return);
}

// Renders the widget itself into a PNG. Top-level windows of their own, such as tooltips, are not
// part of the result; SaveScreen captures those. On success the path goes to stdout, on failure a
// message goes to stderr and false is returned so the caller can stop.
bool Save(QWidget &Window, const QString &FileName)
{
    // Pending layout and paint events are handled first, so the picture shows the state the last
    // calls set rather than the one before them.
    QApplication::processEvents();
    if (!Window.grab().save(FileName)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(FileName));
        return false;
    }
    std::printf("%s\n", qPrintable(FileName));
    return true;
}

// The window as the screen shows it, tooltips included (they are windows of their own).
bool SaveScreen(QWidget &Window, const QString &FileName)
{
    // The 300 ms wait gives a just-shown tooltip time to appear on screen before the pixels are
    // read.
    QTest::qWait(300);
    QApplication::processEvents();
    const QRect Frame = Window.frameGeometry();
    // Window id 0 grabs a region of the whole screen, here the window's frame rectangle, so
    // anything drawn over the window is captured with it.
    if (!Window.screen()->grabWindow(0, Frame.x(), Frame.y(), Frame.width(), Frame.height()).save(FileName)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(FileName));
        return false;
    }
    std::printf("%s\n", qPrintable(FileName));
    return true;
}

// The other nutrients of a portion of buckwheat (USDA SR21, per 100 g), for the Nutrients page.
QByteArray BuckwheatNutrients(int Grams)
{
    // The values are per 100 g and are scaled to the portion at the end.
    NutrientValues Per100g;
    for (const auto &[Which, Amount] :
         std::initializer_list<std::pair<Nutrient, double>>{{Nutrient::Fiber, 10},
                                                            {Nutrient::SaturatedFat, 0.741},
                                                            {Nutrient::Calcium, 18},
                                                            {Nutrient::Iron, 2.2},
                                                            {Nutrient::Magnesium, 231},
                                                            {Nutrient::Phosphorus, 347},
                                                            {Nutrient::Potassium, 460},
                                                            {Nutrient::Sodium, 1},
                                                            {Nutrient::Zinc, 2.4},
                                                            {Nutrient::Copper, 1.1},
                                                            {Nutrient::Manganese, 1.3},
                                                            {Nutrient::Selenium, 8.3},
                                                            {Nutrient::VitaminC, 0},
                                                            {Nutrient::Thiamin, 0.101},
                                                            {Nutrient::Riboflavin, 0.425},
                                                            {Nutrient::Niacin, 7.02},
                                                            {Nutrient::VitaminB6, 0.21},
                                                            {Nutrient::Folate, 30}})
        Per100g.Set(Which, Amount);
    // The factor is Grams / 100, so 250 g gives 2.5 and the 10 of fibre becomes 25. The text is
    // converted to Latin-1 because it is joined into a raw byte line of a diary file below.
    return Per100g.Scaled(Grams / 100.0).FieldText().toLatin1();
}

} // namespace

// Exits with 2 on wrong arguments, with 1 as soon as a window cannot be shown or a picture cannot
// be saved, and with 0 only after every picture in every language is written.
int main(int argc, char *argv[])
{
    // The application is built before the argument check, so Qt's own options such as -platform
    // are removed from argc and argv before they are counted.
    QApplication App(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Fodrina"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: fodrina_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    // mkpath creates the whole chain of folders and does nothing if they already exist.
    const QString Output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(Output);
    // The temporary folder is deleted with everything in it when main returns, so no settings or
    // diary outlive the run.
    QTemporaryDir Home;
    // HOME points to the empty folder and XDG_DATA_HOME is unset, so the user data path derives
    // from that HOME. The diary and weight files written later under Home.path() rely on this.
    qputenv("HOME", Home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    Dialogs::SetTestMode(true);

    // The program's real path puts the shipped tables two levels up; this tool lives in the same tree.
    TFodrinaForm Form(QApplication::applicationFilePath());
    // Nothing is captured unless the window is really exposed, because grab() of an unexposed
    // window can give an empty picture.
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form))
        return 1;

    // Language indexes the language combo box, Codes and every table of search texts alike, so all
    // of them must list the three languages in the same order.
    const char *Codes[] = {"en", "ru", "lt"};
    const char *Searches[][3] = {{"buckwheat, boiled", "kefir, 1", "apples, with"},
                                 {"гречка, варёная", "кефир, 1", "яблоки, с"},
                                 {"grikiai, virti", "kefyras, 1", "obuoliai, su"}};
    for (int Language = 0; Language < 3; ++Language) {
        // The current language's day is cleared first, so every language starts from the same
        // empty list and the same three portions.
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QPushButton>(Form, "ClearButton")->click();
        Named<QPushButton>(Form, "CalculateBMRButton")->click();
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "PersonalDataTabSheet"));
        // Ok collects every save of this language. Because of &&, after the first failure no more
        // files are written, but the remaining steps still run, and the loop exits with 1 at its
        // end.
        bool Ok = Save(Form, Output + QStringLiteral("/personal-data-%1.png").arg(QLatin1String(Codes[Language])));

        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "ProductTablesTabSheet"));
        AddPortion(Form, QString::fromUtf8(Searches[Language][0]), QStringLiteral("250"));
        AddPortion(Form, QString::fromUtf8(Searches[Language][1]), QStringLiteral("500"));
        AddPortion(Form, QString::fromUtf8(Searches[Language][2]), QStringLiteral("180"));
        // Only the first three characters are left in the box, "buc" for English, so the picture
        // shows a search being typed. No Return is sent, so no portion is added.
        Named<QLineEdit>(Form, "SearchEdit")->setText(QString::fromUtf8(Searches[Language][0]).left(3));
        Ok = Ok && Save(Form, Output + QStringLiteral("/product-tables-%1.png").arg(QLatin1String(Codes[Language])));
        // The switch is on only for the "full" picture and is switched off again right after it,
        // so later pictures of this language show the normal view.
        Named<QCheckBox>(Form, "KgKcalSwitch")->setChecked(true);
        Ok = Ok &&
             Save(Form, Output + QStringLiteral("/product-tables-full-%1.png").arg(QLatin1String(Codes[Language])));
        Named<QCheckBox>(Form, "KgKcalSwitch")->setChecked(false);
        // The printed plan of the same day, as a PDF; scripts/screenshots.sh turns its first page into a picture.
        Dialogs::QueueFileName(Output + QStringLiteral("/plan-%1.pdf").arg(QLatin1String(Codes[Language])));
        // The file name is queued before the action is triggered, and each language gets its own
        // PDF name.
        Named<QAction>(Form, "MenuItemPrintSelectedProductsList")->trigger();

        // The fields are filled one by one but never saved; the form is cancelled after the
        // picture.
        Named<QAction>(Form, "MenuItemAddNewProduct")->trigger();
        Named<QLineEdit>(Form, "AddNewProductNameEdit")
            ->setText(QString::fromUtf8(Searches[Language][0]).section(u',', 0, 0));
        Named<QLineEdit>(Form, "AddNewProductkcalEdit")->setText(QStringLiteral("184"));
        Named<QLineEdit>(Form, "AddNewProductGramsEdit")->setText(QStringLiteral("200"));
        Named<QLineEdit>(Form, "ProteinEdit")->setText(QStringLiteral("3"));
        Named<QLineEdit>(Form, "FatEdit")->setText(QStringLiteral("1"));
        Named<QLineEdit>(Form, "CarbohydrateEdit")->setText(QStringLiteral("20"));
        // The decimal commas are typed as text, the same way in every language.
        Named<QLineEdit>(Form, "SaturatesEdit")->setText(QStringLiteral("0,2"));
        Named<QLineEdit>(Form, "SugarsEdit")->setText(QStringLiteral("0,9"));
        Named<QLineEdit>(Form, "FibreEdit")->setText(QStringLiteral("2,7"));
        Named<QLineEdit>(Form, "SaltEdit")->setText(QStringLiteral("0,01"));
        Ok = Ok && Save(Form, Output + QStringLiteral("/add-product-%1.png").arg(QLatin1String(Codes[Language])));
        Named<QPushButton>(Form, "CancelAddProductButton")->click();

        // Every nutrient of the product found last, from the grid's pop-up menu.
        Named<QLineEdit>(Form, "SearchEdit")->setText(QString::fromUtf8(Searches[Language][0]));
        // Shown stays false unless the lambda finds the dialog and saves it, so a dialog that
        // never opens still fails the run.
        bool Shown = false;
        // A zero timer fires only when an event loop runs. If the action opens its dialog modally,
        // that is inside the dialog's own loop, where activeModalWidget returns it. reject() then
        // ends that loop, so trigger() returns.
        QTimer::singleShot(0, &Form, [&] {
            auto *Details = qobject_cast<ProductNutrientsDialog *>(QApplication::activeModalWidget());
            if (!Details)
                return;
            Shown = QTest::qWaitForWindowExposed(Details) &&
                    Save(*Details,
                         Output + QStringLiteral("/product-nutrients-%1.png").arg(QLatin1String(Codes[Language])));
            Details->reject();
        });
        Named<QAction>(Form, "MenuItemProductNutrients")->trigger();
        Ok = Ok && Shown;

        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "AboutTabSheet"));
        Ok = Ok && Save(Form, Output + QStringLiteral("/about-%1.png").arg(QLatin1String(Codes[Language])));

        // Qt's own file and print dialogs speak the window's language.
        {
            // The non-native dialog is a Qt widget, so grab() can render it. Each dialog sits in
            // its own block and is destroyed before the next one is built.
            QFileDialog Dialog(&Form, QString(), QDir::homePath(), QStringLiteral("*.cal"));
            Dialog.setOption(QFileDialog::DontUseNativeDialog);
            Dialog.setAcceptMode(QFileDialog::AcceptSave);
            // A fixed size makes the pictures of all languages the same size.
            Dialog.resize(720, 420);
            Dialog.show();
            Ok = Ok && Save(Dialog, Output + QStringLiteral("/file-dialog-%1.png").arg(QLatin1String(Codes[Language])));
        }
        {
            QPrinter Printer;
            QPrintDialog Dialog(&Printer, &Form);
            Dialog.show();
            Ok =
                Ok && Save(Dialog, Output + QStringLiteral("/print-dialog-%1.png").arg(QLatin1String(Codes[Language])));
        }
        // A failed language stops the run before the next language starts.
        if (!Ok)
            return 1;
    }

    // A woman of 50 kg, 160 cm and 40 years, moderately active: her target to lose 1 kg a week is
    // below the safe minimum of 1200 kcal a day; the warning's tooltip is shown above the edit.
    for (int Language = 0; Language < 3; ++Language) {
        // The tooltip belongs to a window of its own, so this loop uses SaveScreen rather than
        // Save.
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "PersonalDataTabSheet"));
        Named<QLineEdit>(Form, "WeightEdit")->setText(QStringLiteral("50"));
        Named<QLineEdit>(Form, "HeightEdit")->setText(QStringLiteral("160"));
        Named<QLineEdit>(Form, "AgeEdit")->setText(QStringLiteral("40"));
        Named<QRadioButton>(Form, "FemaleRadioButton")->setChecked(true);
        // Index 3 of the activity list is picked by position, so reordering that list changes the
        // picture.
        Named<QComboBox>(Form, "ActivityComboBox")->setCurrentIndex(3);
        // The button recomputes the targets from the fields set above, so the fields must be
        // filled before it is clicked.
        Named<QPushButton>(Form, "CalculateBMRButton")->click();
        QLineEdit *Warned = Named<QLineEdit>(Form, "Lose1kgPerWeekEdit");
        // Placed above the edit from the window's left, so that the longer translations fit too.
        QToolTip::showText(QPoint(Form.mapToGlobal(QPoint(8, 0)).x(), Warned->mapToGlobal(QPoint(0, -70)).y()),
                           Warned->toolTip(), Warned);
        // The picture is taken while the tooltip is up. It is hidden afterwards, so it does not
        // linger into the next language.
        if (!SaveScreen(Form,
                        Output + QStringLiteral("/personal-data-warning-%1.png").arg(QLatin1String(Codes[Language]))))
            return 1;
        // hideText follows the capture, so the next language starts without a tooltip on screen.
        QToolTip::hideText();
    }

    // Household measures: a product chosen with Return offers one cup and names it beside the edits;
    // the list of a cup of milk and 50 g of oats is then saved as a product of two servings.
    const char *DishSearches[][3] = {{"milk, 3.25", "oats, rolled", "Porridge with milk"},
                                     {"молоко, 3,25", "овсяные хлопья", "Овсянка на молоке"},
                                     {"pienas, 3,25", "avižiniai dribsniai", "Avižinė košė su pienu"}};
    for (int Language = 0; Language < 3; ++Language) {
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "ProductTablesTabSheet"));
        // The switch is on while this language's two pictures are made and is switched off at the
        // end of the iteration.
        Named<QCheckBox>(Form, "KgKcalSwitch")->setChecked(true);
        Named<QPushButton>(Form, "ClearButton")->click();
        // Only the search and its Return are sent here, with no grams yet, so the first picture
        // shows the measure offered beside the edits.
        Named<QLineEdit>(Form, "SearchEdit")->setFocus();
        Named<QLineEdit>(Form, "SearchEdit")->setText(QString::fromUtf8(DishSearches[Language][0]));
        QTest::keyClick(Named<QLineEdit>(Form, "SearchEdit"), Qt::Key_Return);
        if (!Save(Form, Output + QStringLiteral("/measure-hint-%1.png").arg(QLatin1String(Codes[Language]))))
            return 1;
        QTest::keyClick(Named<QLineEdit>(Form, "ProductGEdit"), Qt::Key_Return); // one cup
        AddPortion(Form, QString::fromUtf8(DishSearches[Language][1]), QStringLiteral("50"));
        std::vector<DishRow> Rows;
        // Row 0 is skipped, so rows 1 to RowCount() - 1 are read. Only the grams column goes into
        // each DishRow, and its other five fields stay empty.
        for (int Row = 1; Row < Form.Meals().RowCount(); ++Row)
            Rows.push_back({Form.Meals().Cells(MealColumn::Grams, Row), {}, {}, {}, {}, {}});
        // The dialog is built directly from the list's grams rather than through a menu. It lives
        // only for this iteration and is destroyed at its end.
        SaveListAsProductDialog Dish(Form.Texts()->Measures, DishWeightText(Rows), {}, &Form);
        Dish.NameEdit->setText(QString::fromUtf8(DishSearches[Language][2]));
        Dish.ServingsEdit->setText(QStringLiteral("2"));
        Dish.show();
        if (!QTest::qWaitForWindowExposed(&Dish) ||
            !Save(Dish, Output + QStringLiteral("/save-list-as-product-%1.png").arg(QLatin1String(Codes[Language]))))
            return 1;
        Named<QCheckBox>(Form, "KgKcalSwitch")->setChecked(false);
    }

    // A food the table does not hold: the search says so beside its box.
    const char *Unheld[] = {"kombucha", "чебурек", "šakotis"};
    for (int Language = 0; Language < 3; ++Language) {
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "ProductTablesTabSheet"));
        Named<QLineEdit>(Form, "SearchEdit")->setFocus();
        // Only the text is set, with no Return, so no portion is added. The box is cleared
        // afterwards, so the next language starts empty.
        Named<QLineEdit>(Form, "SearchEdit")->setText(QString::fromUtf8(Unheld[Language]));
        if (!Save(Form, Output + QStringLiteral("/search-no-match-%1.png").arg(QLatin1String(Codes[Language]))))
            return 1;
        Named<QLineEdit>(Form, "SearchEdit")->clear();
    }

    // The amounts of a day fitted to the targets: buckwheat, a cup of milk, oats, kefir (locked) and apples.
    for (int Language = 0; Language < 3; ++Language) {
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "ProductTablesTabSheet"));
        // The list is cleared first, so each language gets the same five portions in the same
        // order. The row order matters for the lock box checked in the dialog.
        Named<QPushButton>(Form, "ClearButton")->click();
        AddPortion(Form, QString::fromUtf8(Searches[Language][0]), QStringLiteral("400"));
        Named<QLineEdit>(Form, "SearchEdit")->setText(QString::fromUtf8(DishSearches[Language][0]));
        QTest::keyClick(Named<QLineEdit>(Form, "SearchEdit"), Qt::Key_Return);
        QTest::keyClick(Named<QLineEdit>(Form, "ProductGEdit"), Qt::Key_Return); // one cup
        AddPortion(Form, QString::fromUtf8(DishSearches[Language][1]), QStringLiteral("60"));
        AddPortion(Form, QString::fromUtf8(Searches[Language][1]), QStringLiteral("300"));
        AddPortion(Form, QString::fromUtf8(Searches[Language][2]), QStringLiteral("180"));
        // Ok stays false unless the lambda finds the fit dialog and saves it. The lambda works
        // like the one for product nutrients: the zero timer runs inside the dialog's loop, and
        // reject() ends it.
        bool Ok = false;
        QTimer::singleShot(0, &Form, [&] {
            auto *Preview = qobject_cast<FitDayDialog *>(QApplication::activeModalWidget());
            if (!Preview)
                return;
            // The box is checked before the picture is taken, so the picture shows that row
            // locked.
            Named<QCheckBox>(*Preview, "FitLockBox4")->setChecked(true);
            Ok = QTest::qWaitForWindowExposed(Preview) &&
                 Save(*Preview, Output + QStringLiteral("/fit-day-%1.png").arg(QLatin1String(Codes[Language])));
            Preview->reject();
        });
        Named<QAction>(Form, "MenuItemFitAmounts")->trigger();
        if (!Ok)
            return 1;
    }

    // The diary: three days with a list, today's calendar open with those days in bold.
    const QDate Today = QDate::currentDate();
    // The two past days are filled in English only. Searches[0][Back] gives apples two days ago
    // and kefir yesterday, each after 250 g of buckwheat.
    Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(0);
    for (int Back = 2; Back >= 1; --Back) {
        Form.ShowDay(Today.addDays(-Back));
        Named<QPushButton>(Form, "ClearButton")->click();
        AddPortion(Form, QString::fromUtf8(Searches[0][0]), QStringLiteral("250"));
        AddPortion(Form, QString::fromUtf8(Searches[0][Back]), QStringLiteral("300"));
    }
    // Today is shown again before the calendar is opened, so the popup opens on the current day.
    Form.ShowDay(Today);
    for (int Language = 0; Language < 3; ++Language) {
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "ProductTablesTabSheet"));
        Named<QToolButton>(Form, "DiaryDateButton")->click();
        const bool Ok = SaveScreen(Form, Output + QStringLiteral("/diary-%1.png").arg(QLatin1String(Codes[Language])));
        // The popup is hidden before the next language clicks the button again, and also when the
        // capture failed.
        Named<QFrame>(Form, "DiaryCalendarPopup")->hide();
        if (!Ok)
            return 1;
    }

    // The Progress page over eight weeks: a list on most days, a weigh-in on five days of seven, the
    // weight going down by about 0.4 kg a week with the day-to-day swings of water.
    const QString User = Home.path() + QStringLiteral("/.local/share/Brevane/Fodrina/");
    // The files are written directly under the temporary HOME: a list for each day in Diary and
    // the weigh-ins in Weight.txt.
    QDir().mkpath(User + QStringLiteral("Diary"));
    QByteArray Log;
    // Back runs from 55 to 0, i.e. 56 days ending today.
    for (int Back = 55; Back >= 0; --Back) {
        const QDate Day = Today.addDays(-Back);
        // Days where Back % 9 == 4 (4, 13, 22, 31, 40 and 49) get no list, so 50 of the 56 days
        // have one.
        if (Back % 9 != 4) {
            // The grams vary from 520 to 679. For Back = 55: 55 * 37 = 2035, 2035 % 160 = 115, so
            // 635 g. Its kcal field is 635 * 343 / 100 = 2178 in integer arithmetic.
            const int Grams = 520 + (Back * 37) % 160;
            QFile List(User + QStringLiteral("Diary/") + Day.toString(Qt::ISODate) + QStringLiteral(".ca"));
            if (List.open(QIODevice::WriteOnly))
                List.write("Buckwheat, boiled;" + QByteArray::number(Grams) + " g;343;" + QByteArray::number(Grams) +
                           ";" + QByteArray::number(Grams * 343 / 100) + ";" + QByteArray::number(Grams * 0.13) + ";" +
                           QByteArray::number(Grams * 0.034) + ";" + QByteArray::number(Grams * 0.715) + ";" +
                           BuckwheatNutrients(Grams) + ";\n");
        }
        // Qt counts Monday as 1, so only Monday to Friday get a weigh-in.
        if (Day.dayOfWeek() <= 5)
            Log += Day.toString(Qt::ISODate).toLatin1() + ';' +
                   QByteArray::number(84.0 - (55 - Back) * 0.057 + ((Back * 7919) % 11 - 5) * 0.12, 'f', 1) + ";\n";
    }
    QFile Weights(User + QStringLiteral("Weight.txt"));
    // WriteOnly truncates any existing file, so the log holds only these weigh-ins.
    if (Weights.open(QIODevice::WriteOnly))
        Weights.write(Log);
    Weights.close();
    for (int Language = 0; Language < 3; ++Language) {
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "ProgressTabSheet"));
        // The page is set to three months after the files are written, so the range covers all
        // eight weeks.
        Form.Progress()->SetRange(ProgressRange::ThreeMonths);
        if (!Save(Form, Output + QStringLiteral("/progress-%1.png").arg(QLatin1String(Codes[Language]))))
            return 1;
    }

    // The shopping list of the week ahead: three days planned, eggs counted in the table's measure.
    const char *Foods[][3] = {{"Egg, raw", "Bread, rye", "Carrots, raw"},
                              {"Яйцо, сырое", "Хлеб, ржаной", "Морковь, сырая"},
                              {"Kiaušinis, žalias", "Duona, ruginė", "Morkos, žalios"}};
    const int Plan[][3] = {{112, 64, 0}, {112, 0, 110}, {224, 96, 0}}; // grams of each food, day by day
    for (int Language = 0; Language < 3; ++Language) {
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "ProductTablesTabSheet"));
        // Day 0 is tomorrow. Each language rewrites the three files with its own food names, and
        // WriteOnly truncates what the previous language wrote.
        for (int Day = 0; Day < 3; ++Day) {
            QFile List(User + QStringLiteral("Diary/") + Today.addDays(Day + 1).toString(Qt::ISODate) +
                       QStringLiteral(".ca"));
            if (!List.open(QIODevice::WriteOnly))
                return 1;
            // Foods with 0 grams are left out, so each day has two rows. For example, tomorrow
            // gets "Egg, raw;112 g;100;112;112;" and a row of 64 g of rye bread.
            for (int Food = 0; Food < 3; ++Food)
                if (const QByteArray Grams = QByteArray::number(Plan[Day][Food]); Plan[Day][Food] > 0)
                    List.write(QByteArray(Foods[Language][Food]) + ';' + Grams + " g;100;" + Grams + ';' + Grams +
                               ";\n");
        }
        Named<QAction>(Form, "MenuItemShoppingList")->trigger();
        // The dialog is fetched from the panel after the action returns, and a null pointer fails
        // the run.
        ShoppingListDialog *Shopping = Named<MealListPanel>(Form, "MealListPanel")->ShoppingList();
        if (!Shopping || !QTest::qWaitForWindowExposed(Shopping))
            return 1;
        // Waits at most 100 × 20 ms = 2 s for the dialog to finish reading. If it is still reading
        // after that, the picture is taken anyway.
        for (int Wait = 0; Wait < 100 && Shopping->Reading(); ++Wait)
            QTest::qWait(20);
        const bool Ok =
            Save(*Shopping, Output + QStringLiteral("/shopping-list-%1.png").arg(QLatin1String(Codes[Language])));
        // The dialog is closed and its events handled before the next language triggers the action
        // again.
        Shopping->close();
        QApplication::processEvents();
        if (!Ok)
            return 1;
    }

    // The Nutrients page: the average of the last week's days, and what fills the gap of vitamin C.
    for (int Language = 0; Language < 3; ++Language) {
        Named<QComboBox>(Form, "LanguageComboBox")->setCurrentIndex(Language);
        Named<QTabWidget>(Form, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(Form, "NutrientsTabSheet"));
        Form.Nutrients()->SetRange(NutrientRange::SevenDays);
        // The wait for the diary to be read is capped at 10000 ms. Past that the run exits with 1
        // instead of saving a half-filled page.
        if (!QTest::qWaitFor([&] { return !Form.Nutrients()->ReadingDiary(); }, 10000))
            return 1;
        // The gap is filled only after the average is read, since the filling works from that
        // average.
        Form.Nutrients()->FillGap(Nutrient::VitaminC);
        if (!Save(Form, Output + QStringLiteral("/nutrients-%1.png").arg(QLatin1String(Codes[Language]))))
            return 1;
    }
    // Reaching here means every Save and SaveScreen above succeeded.
    return 0;
}
