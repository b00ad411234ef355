// SPDX-License-Identifier: GPL-3.0-or-later
// Files and folders the window cannot use: a HOME that is a regular file, folders where its files
// should be, a read-only per-user folder and files without read permission. Each time the window
// starts or the action ends with a message naming the file, and no file is damaged.

#include "../ui/form_fixture.h"
#include "fault_fixture.h"

#include <QScopeGuard>

using namespace Fodrina;
using namespace Fodrina::Faults;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

enum class Action { Calculate, SwitchToRussian, LoadMealList, SaveMealList, EditTableAndSwitchLanguage };

const QFileDevice::Permissions ReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;
const QFileDevice::Permissions OpenFolder = ReadOnlyFolder | QFileDevice::WriteOwner;
const QFileDevice::Permissions OpenFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

void AddProduct(TFodrinaForm &W, const QString &Name, const QString &Kcal)
{
    Named<QLineEdit>(W, "AddNewProductNameEdit")->setText(Name);
    Named<QLineEdit>(W, "AddNewProductkcalEdit")->setText(Kcal);
    Named<QLineEdit>(W, "AddNewProductGramsEdit")->setText(u"100"_s);
    Named<QPushButton>(W, "AddNewProductButton")->click();
}

// 150 g of the first product of the table into the meal list.
void AddPortion(TFodrinaForm &W)
{
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(1);
    Named<QLineEdit>(W, "ProductGEdit")->setText(u"150"_s);
    Named<QPushButton>(W, "AddProductButton")->click();
}

QStringList MealRows(const TFodrinaForm &W)
{
    QStringList Rows;
    for (int Row = 1; Row < Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(); ++Row)
        Rows.append(Named<StringGrid>(W, "SelectedProductstListStringGrid")->Rows(Row).Line(Fodrina::MealFieldCount));
    return Rows;
}

void Run(TFodrinaForm &W, Action Do, const QString &MealListFile)
{
    switch (Do) {
    case Action::Calculate: Named<QPushButton>(W, "CalculateBMRButton")->click(); break;
    case Action::SwitchToRussian: Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1); break;
    case Action::LoadMealList:
        Dialogs::QueueFileName(MealListFile);
        Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
        break;
    case Action::SaveMealList:
        Dialogs::QueueFileName(MealListFile);
        Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
        break;
    case Action::EditTableAndSwitchLanguage:
        AddProduct(W, u"Banana"_s, u"89"_s);
        Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1);
        break;
    }
}

// Exactly one error box, and it names the file.
void VerifyOneErrorNaming(const QString &FileName)
{
    const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 1);
    if (Shown.isEmpty()) // an expected failure goes on
        return;
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Error);
    QVERIFY2(Shown[0].Text.contains(FileName), qPrintable(Shown[0].Text));
}

} // namespace

class TestUnusableFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void homeIsRegularFile_startsCalculatesAndClosesWithoutWriting();
    void folderInPlaceOfFile_isNamedAndNothingIsDamaged_data();
    void folderInPlaceOfFile_isNamedAndNothingIsDamaged();
    void readOnlyUserFolder_refusesEveryWriteAndKeepsEveryFile();
    void fileWithoutReadPermission_isNamedAndKept_data();
    void fileWithoutReadPermission_isNamedAndKept();
    void olderFolderThatCannotMove_isUsedAndSaidOnce();
};

void TestUnusableFiles::homeIsRegularFile_startsCalculatesAndClosesWithoutWriting()
{
    FormFixture F;
    const QString HomeFile = F.Path(u"home-is-a-file"_s);
    F.Write(HomeFile, "not a folder\n");
    qputenv("HOME", HomeFile.toUtf8());
    const QStringList Before = Snapshot(F.Dir.path());

    TFodrinaForm &W = F.Start();
    QCOMPARE(W.Storage().IniFileName, QString());
    QVERIFY(!Named<QLineEdit>(W, "DebugText")->isHidden());
    QVERIFY2(Named<QLineEdit>(W, "DebugText")->text().startsWith(u"Error: Unable to find product list file"_s),
             qPrintable(Named<QLineEdit>(W, "DebugText")->text()));
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 1);
    QCOMPARE(Named<QTabWidget>(W, "FodrinaPageControl")->tabText(1),
             u"Product tables"_s); // the rest of the start went on

    Named<QPushButton>(W, "CalculateBMRButton")->click();
    QCOMPARE(W.Person().DailyTarget(), 1881.0);
    QCOMPARE(Named<QLineEdit>(W, "MaintainYourWeightEdit")->text(), u"1881 kcalc (100 %)"_s);
    W.show();
    QVERIFY(W.close());
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(Snapshot(F.Dir.path()), Before);
}

void TestUnusableFiles::folderInPlaceOfFile_isNamedAndNothingIsDamaged_data()
{
    QTest::addColumn<QString>("Folder"); // relative to the user folder, or to the test folder with "/"
    QTest::addColumn<Action>("Do");

    QTest::newRow("settings file, calculating") << u"Fodrina.ini"_s << Action::Calculate;
    QTest::newRow("Russian table, switching to it") << u"Fodrina_ru.txt"_s << Action::SwitchToRussian;
    QTest::newRow("meal list, loading it") << u"/lunch.ca"_s << Action::LoadMealList;
    QTest::newRow("meal list, saving over it") << u"/lunch.ca"_s << Action::SaveMealList;
}

void TestUnusableFiles::folderInPlaceOfFile_isNamedAndNothingIsDamaged()
{
    QFETCH(QString, Folder);
    QFETCH(Action, Do);

    FormFixture F;
    const QString Path = Folder.startsWith(u'/') ? F.Dir.path() + Folder : F.UserFolder() + Folder;
    QVERIFY(QDir().mkpath(Path));
    F.Write(Path + u"/inside.txt"_s, "kept\n");
    TFodrinaForm &W = F.Start();
    QCOMPARE(ShownTexts(), QStringList());
    AddPortion(W);
    const QStringList Meals = MealRows(W);
    const QStringList Before = Snapshot(F.Dir.path());

    Run(W, Do, Path);

    VerifyOneErrorNaming(Path);
    QCOMPARE(Snapshot(F.Dir.path()), Before);
    QCOMPARE(MealRows(W), Meals);
    if (Do == Action::SwitchToRussian) {
        QCOMPARE(W.Language(), 2); // the language changed; only its table is missing
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 1);
        QCOMPARE(W.ProductSearchList(), QStringList{QString()});
    }
}

// A per-user folder that may not be written: the window starts with what it reads, and every write
// (settings, product table, both again at closing) fails with the file's name and leaves the folder
// exactly as it was, with no temporary file behind.
void TestUnusableFiles::readOnlyUserFolder_refusesEveryWriteAndKeepsEveryFile()
{
    if (!RunWhereFileModesBite())
        return;
    FormFixture F("[Calories]\nfirst_run_of_program=0\nage_in_years=35\n");
    F.Start();
    F.Form.reset(); // an earlier run made the folder and copied the tables
    QVERIFY(QFile::setPermissions(F.UserFolder(), ReadOnlyFolder));
    const auto Restore = qScopeGuard([&] { QFile::setPermissions(F.UserFolder(), OpenFolder); });
    const QStringList Before = Snapshot(F.UserFolder());

    TFodrinaForm &W = F.Start();
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(Named<QLineEdit>(W, "AgeEdit")->text(), u"35"_s);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 8);

    Named<QPushButton>(W, "CalculateBMRButton")->click();
    VerifyOneErrorNaming(F.IniFile());

    const QString English = F.UserFolder() + u"Fodrina_en.txt"_s;
    Run(W, Action::EditTableAndSwitchLanguage, {});
    VerifyOneErrorNaming(English);
    QCOMPARE(W.Language(), 1);
    QVERIFY(W.EnglishProductTableChanged());

    W.show();
    Dialogs::QueueAnswer(QMessageBox::Yes); // close without saving the table
    QVERIFY(W.close());
    const QList<Dialogs::Shown> AtClose = Dialogs::TakeShown();
    QCOMPARE(AtClose.size(), 2);
    QCOMPARE(AtClose[0].Kind, Dialogs::DialogKind::Error);
    QVERIFY2(AtClose[0].Text.contains(F.IniFile()), qPrintable(AtClose[0].Text));
    QCOMPARE(AtClose[1].Kind, Dialogs::DialogKind::Question);
    QVERIFY2(AtClose[1].Text.contains(English), qPrintable(AtClose[1].Text));

    QCOMPARE(Snapshot(F.UserFolder()), Before);
}

void TestUnusableFiles::fileWithoutReadPermission_isNamedAndKept_data()
{
    QTest::addColumn<QString>("File"); // relative to the user folder, or to the test folder with "/"
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<bool>("WriteOnly"); // else neither readable nor writable
    QTest::addColumn<Action>("Do");

    QTest::newRow("settings file") << u"Fodrina.ini"_s << QByteArray("[Calories]\nfirst_run_of_program=0\nlanguage=2\n")
                                   << false << Action::Calculate;
    QTest::newRow("write-only settings file")
        << u"Fodrina.ini"_s << QByteArray("[Calories]\nfirst_run_of_program=0\nlanguage=2\n") << true
        << Action::Calculate;
    QTest::newRow("English table, edited and written")
        << u"Fodrina_en.txt"_s << EnglishTable << false << Action::EditTableAndSwitchLanguage;
    QTest::newRow("write-only English table, edited and written")
        << u"Fodrina_en.txt"_s << EnglishTable << true << Action::EditTableAndSwitchLanguage;
    QTest::newRow("meal list") << u"/lunch.ca"_s << QByteArray("Milk;200 g;64;200;128;\n") << false
                               << Action::LoadMealList;
}

void TestUnusableFiles::fileWithoutReadPermission_isNamedAndKept()
{
    QFETCH(QString, File);
    QFETCH(QByteArray, Content);
    QFETCH(bool, WriteOnly);
    QFETCH(Action, Do);
    if (!RunWhereFileModesBite())
        return;

    FormFixture F;
    const QString Path = File.startsWith(u'/') ? F.Dir.path() + File : F.UserFolder() + File;
    QVERIFY(QDir().mkpath(QFileInfo(Path).path()));
    F.Write(Path, Content);
    QVERIFY(QFile::setPermissions(Path, WriteOnly ? QFileDevice::WriteOwner : QFileDevice::Permissions()));
    const auto Restore = qScopeGuard([&] { QFile::setPermissions(Path, OpenFile); });

    TFodrinaForm &W = F.Start();
    if (Do == Action::EditTableAndSwitchLanguage) {
        VerifyOneErrorNaming(Path); // the table could not be loaded at the start
        QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), 1);
    } else {
        QCOMPARE(ShownTexts(), QStringList());
        QCOMPARE(W.Language(), 1); // unreadable settings read as the defaults
        AddPortion(W);
    }
    const QStringList Meals = MealRows(W);

    Run(W, Do, Path);

    // The grid holds none of the table's products: a table replaced now would lose them all, so a
    // table that could not be read is never written over.
    VerifyOneErrorNaming(Path);
    QCOMPARE(MealRows(W), Meals);
    QVERIFY(QFile::setPermissions(Path, OpenFile));
    QCOMPARE(FormFixture::Read(Path), Content);
}

// An older version's folder that cannot go to the new place (a file stands in the way): the window
// works from the older folder, in its language, and says once, naming both folders, why.
void TestUnusableFiles::olderFolderThatCannotMove_isUsedAndSaidOnce()
{
    FormFixture F;
    const QString Older = F.Home + u"/Library/Application Support/Brevane/Fodrina/"_s;
    QVERIFY(QDir().mkpath(Older));
    F.Write(Older + u"Fodrina.ini"_s, "[Calories]\nlanguage=2\nfirst_run_of_program=0\n");
    F.Write(Older + u"Fodrina_ru.txt"_s, "Борщ домашний;49;1.1;2.2;6.7;\n");
    QVERIFY(QDir().mkpath(F.Home + u"/.local/share"_s));
    F.Write(F.Home + u"/.local/share/Brevane"_s, "in the way\n");

    TFodrinaForm &W = F.Start();
    QCOMPARE(Dialogs::TakeShown().size(), 0); // said once the window is up, not while it is built
    QList<Dialogs::Shown> Shown;
    QTRY_VERIFY(!(Shown += Dialogs::TakeShown()).isEmpty());
    QCoreApplication::processEvents();
    Shown += Dialogs::TakeShown();

    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Error);
    QVERIFY2(Shown[0].Text.contains(Older) && Shown[0].Text.contains(F.UserFolder()), qPrintable(Shown[0].Text));
    QVERIFY2(Shown[0].Text.contains(u"перенести"_s), qPrintable(Shown[0].Text));
    QCOMPARE(W.Storage().UserDataFolder, Older);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, 1), u"Борщ домашний"_s);
    W.close();
    QCOMPARE(F.Read(Older + u"Fodrina_ru.txt"_s), QByteArray("Борщ домашний;49;1.1;2.2;6.7;\n"));
    QCOMPARE(F.Read(F.Home + u"/.local/share/Brevane"_s), QByteArray("in the way\n"));
}

QTEST_MAIN(TestUnusableFiles)
#include "test_unusable_files.moc"
