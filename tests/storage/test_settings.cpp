// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings.h"

#include "storage/text_file.h"
#include "storage_test_helpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Fodrina;
using namespace StorageTest;

// This lets Settings serve as a column type in
// saveSettings_writesOnlyValuesThatDifferFromFile_data.
Q_DECLARE_METATYPE(Fodrina::Settings)

namespace {

// All values as text, so that a mismatch names the field and shows both values in full.
QStringList Describe(const Settings &S)
{
    // Seventeen significant digits show any two doubles that differ as different text, while
    // values like 35.5 and 64.25 still print as written.
    auto Real = [](double Value) { return QString::number(Value, 'g', 17); };
    // The first nine entries follow the key order of the file.
    // readSettings_badValue_givesThatKeysDefault pairs them with its Keys list by position, so
    // reordering them breaks that test.
    return {
        QStringLiteral("FirstRunOfProgram=") + QString::number(S.FirstRunOfProgram),
        QStringLiteral("ProductNameListColumnWidth=") + QString::number(S.ProductNameListColumnWidth),
        QStringLiteral("Language=") + QString::number(S.Language),
        QStringLiteral("AgeInYears=") + Real(S.AgeInYears),
        QStringLiteral("Gender=") + QString::number(S.Gender),
        QStringLiteral("HeightInCm=") + Real(S.HeightInCm),
        QStringLiteral("WeightInKg=") + Real(S.WeightInKg),
        QStringLiteral("ActivityType=") + QString::number(S.ActivityType),
        QStringLiteral("CaloriesPerDayToMaintainYourWeight=") + Real(S.CaloriesPerDayToMaintainYourWeight),
        QStringLiteral("DiaryFolder=") + S.DiaryFolder,
        QStringLiteral("MacroTargetsInGrams=") + QString::number(S.MacroTargetsInGrams),
        QStringLiteral("ProteinTarget=") + Real(S.ProteinTarget),
        QStringLiteral("FatTarget=") + Real(S.FatTarget),
        QStringLiteral("CarbohydrateTarget=") + Real(S.CarbohydrateTarget),
    };
}

// These two lists only build rows of bad values. The integer keys also get a row with 2.5.
const QStringList IntegerKeys{QStringLiteral("first_run_of_program"), QStringLiteral("product_name_list_column_width"),
                              QStringLiteral("language"), QStringLiteral("gender"), QStringLiteral("activity_type")};
const QStringList RealKeys{QStringLiteral("age_in_years"), QStringLiteral("height_in_cm"),
                           QStringLiteral("weight_in_kg"), QStringLiteral("calories_per_day_to_maintain_your_weight")};

// Every value away from its default.
Settings AllChanged()
{
    // Sets the nine keys, leaving DiaryFolder and the four macro fields at their defaults.
    Settings S;
    S.FirstRunOfProgram = 0;
    S.ProductNameListColumnWidth = 300;
    S.Language = 3;
    S.AgeInYears = 35.5;
    S.Gender = 2;
    S.HeightInCm = 172.5;
    S.WeightInKg = 64.25;
    S.ActivityType = 4;
    S.CaloriesPerDayToMaintainYourWeight = 2350;
    return S;
}

// Stamped on a file as its modification time before a save. Finding it unchanged afterwards shows
// the save did not rewrite the file.
const QDateTime LongAgo = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readSettings_withoutFile_givesDefaults();
    void macroTargets_afterTheNineKeys_badOnesGiveDefaults_data();
    void macroTargets_afterTheNineKeys_badOnesGiveDefaults();
    void readSettings_readsEveryKey();
    void readSettings_badValue_givesThatKeysDefault_data();
    void readSettings_badValue_givesThatKeysDefault();
    void saveSettings_writesOnlyValuesThatDifferFromFile_data();
    void saveSettings_writesOnlyValuesThatDifferFromFile();
    void saveSettings_thenReadSettings_givesSameValues();
    void saveSettings_intoFolder_throwsAndLeavesFolder();
    void twoWindows_eachSaveKeepsTheOthersValues();
    void saveSettings_keepsBytesOfOtherLines_data();
    void saveSettings_keepsBytesOfOtherLines();
};

void TestSettings::readSettings_withoutFile_givesDefaults()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QStringList Defaults = Describe(Settings{});

    // An empty file name and a name with no file behind it both give the defaults.
    QCOMPARE(Describe(ReadSettings(QString())), Defaults);
    QCOMPARE(Describe(ReadSettings(Dir.filePath(QStringLiteral("Fodrina.ini")))), Defaults);
    // A file that cannot be read (a folder here) reads as defaults too: reading never throws.
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("folder.ini")));
    QCOMPARE(Describe(ReadSettings(Dir.filePath(QStringLiteral("folder.ini")))), Defaults);
    // Saving with an empty name keeps nothing and reports nothing.
    SaveSettings(QString(), AllChanged());
}

void TestSettings::readSettings_readsEveryKey()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    // The language=2 under [Other] must be ignored. The lowercase [calories], the capital L in
    // Language, the blanks around '=', CRLF endings, 172.50 and 6.425e1 must all still give
    // AllChanged's values.
    QVERIFY(WriteBytes(Name, QByteArray("[Other]\nlanguage=2\n"
                                        "[calories]\r\n"
                                        "first_run_of_program=0\r\n"
                                        "product_name_list_column_width = 300\r\n"
                                        "Language=3\r\n"
                                        "age_in_years=35.5\r\n"
                                        "gender=2\r\n"
                                        "height_in_cm=172.50\r\n"
                                        "weight_in_kg=6.425e1\r\n"
                                        "activity_type=4\r\n"
                                        "calories_per_day_to_maintain_your_weight=2350\r\n"
                                        "diary_folder = /sync/Fodrina diary \r\n")));

    Settings Expected = AllChanged();
    Expected.DiaryFolder = QStringLiteral("/sync/Fodrina diary"); // the blanks around it dropped
    QCOMPARE(Describe(ReadSettings(Name)), Describe(Expected));
}

void TestSettings::macroTargets_afterTheNineKeys_badOnesGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("Lines");
    QTest::addColumn<QString>("Expected"); // unit, protein, fat, carbohydrate

    // Each expected string lists unit, protein, fat and carbohydrate. A file without these keys
    // gives 0, 15, 30 and 55.
    QTest::newRow("older file: defaults") << QByteArray("language=2\n") << QStringLiteral("0 15 30 55");
    QTest::newRow("grams") << QByteArray("macro_targets_in_grams=1\nprotein_target=120\nfat_target=70.5\n")
                           << QStringLiteral("1 120 70.5 55");
    // A unit of 2 falls back to 0. A negative value, text and 1e9 each fall back to their own
    // default, so very large values are rejected as well as negative ones.
    QTest::newRow("no unit, negative, text")
        << QByteArray("macro_targets_in_grams=2\nprotein_target=-5\nfat_target=lots\ncarbohydrate_target=1e9\n")
        << QStringLiteral("0 15 30 55");
}

void TestSettings::macroTargets_afterTheNineKeys_badOnesGiveDefaults()
{
    QFETCH(QByteArray, Lines);
    QFETCH(QString, Expected);
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    // The [Calories] header is put in front of every row's lines.
    QVERIFY(WriteBytes(Name, "[Calories]\n" + Lines));
    const Settings Read = ReadSettings(Name);
    // Joining QString::number texts with spaces gives one string, so a mismatch shows all four
    // values at once.
    QCOMPARE((QStringList{QString::number(Read.MacroTargetsInGrams), QString::number(Read.ProteinTarget),
                          QString::number(Read.FatTarget), QString::number(Read.CarbohydrateTarget)}
                  .join(u' ')),
             Expected);

    // Written after the keys older versions know, and only when changed.
    QVERIFY(WriteBytes(Name, "[Calories]\nlanguage=2\n"));
    Settings Now = ReadSettings(Name);
    Now.ProteinTarget = 20;
    // With three arguments, SaveSettings writes only the fields that differ between the read and
    // the current values. Here only protein differs, so it is appended after language.
    SaveSettings(Name, ReadSettings(Name), Now);
    QCOMPARE(ReadBytes(Name), QByteArray("[Calories]\nlanguage=2\nprotein_target=20\n"));
}

void TestSettings::readSettings_badValue_givesThatKeysDefault_data()
{
    QTest::addColumn<QString>("Key");
    QTest::addColumn<QString>("Text");

    // Letters, a decimal comma, empty text, a doubled sign and trailing letters each must make the
    // key fall back to its default.
    const QStringList Bad{QStringLiteral("abc"), QStringLiteral("1,5"), QString(), QStringLiteral("--1"),
                          QStringLiteral("12abc")};
    for (const QString &Key : IntegerKeys + RealKeys) {
        for (const QString &Text : Bad)
            QTest::addRow("%s=%s", qPrintable(Key), qPrintable(Text)) << Key << Text;
    }
    for (const QString &Key : IntegerKeys)
        QTest::addRow("%s=2.5", qPrintable(Key)) << Key << QStringLiteral("2.5");
    // Only languages 1 to 3 have texts.
    for (const char *Text : {"0", "4", "5", "-1", "2147483647"})
        QTest::addRow("language=%s", Text) << QStringLiteral("language") << QString::fromLatin1(Text);
}

// One bad value falls back to its own default and spoils none of the good values around it.
void TestSettings::readSettings_badValue_givesThatKeysDefault()
{
    QFETCH(QString, Key);
    QFETCH(QString, Text);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    const Settings Changed = AllChanged();
    QStringList Lines{QStringLiteral("[Calories]")};
    const QStringList Good = Describe(Changed);
    // Kept in the same order as Describe's first nine entries, so index i names the same field in
    // Keys, Good and Expected.
    const QStringList Keys{QStringLiteral("first_run_of_program"),
                           QStringLiteral("product_name_list_column_width"),
                           QStringLiteral("language"),
                           QStringLiteral("age_in_years"),
                           QStringLiteral("gender"),
                           QStringLiteral("height_in_cm"),
                           QStringLiteral("weight_in_kg"),
                           QStringLiteral("activity_type"),
                           QStringLiteral("calories_per_day_to_maintain_your_weight")};
    QStringList Expected = Good;
    for (qsizetype i = 0; i < Keys.size(); ++i) {
        if (Keys[i] == Key) {
            // Only the key under test gets the bad text, and only its expected entry becomes the
            // default's text.
            Lines.append(Key + u'=' + Text);
            Expected[i] = Describe(Settings{})[i];
        } else {
            // Every other key gets the text after '=' from Describe, so the good values around the
            // bad line are AllChanged's values.
            Lines.append(Keys[i] + u'=' + Good[i].section(u'=', 1));
        }
    }
    QVERIFY(WriteBytes(Name, LinesToBytes(Lines)));

    QCOMPARE(Describe(ReadSettings(Name)), Expected);
}

void TestSettings::saveSettings_writesOnlyValuesThatDifferFromFile_data()
{
    // A null QByteArray stands for no file and differs from an empty one, which would be a file of
    // zero bytes.
    QTest::addColumn<QByteArray>("Before"); // null: no file
    QTest::addColumn<Settings>("Values");
    QTest::addColumn<QByteArray>("After"); // null: still no file

    Settings FirstCalculation;
    FirstCalculation.FirstRunOfProgram = 0;
    FirstCalculation.CaloriesPerDayToMaintainYourWeight = 1881;
    Settings Age41;
    Age41.AgeInYears = 41;
    Settings Width300;
    Width300.ProductNameListColumnWidth = 300;
    Settings Language2;
    Language2.Language = 2;
    Settings Reals;
    Reals.HeightInCm = 172.5;
    Reals.CaloriesPerDayToMaintainYourWeight = 2350;

    // When every value equals its default and there is no file, the save creates none.
    QTest::newRow("all defaults and no file: no file") << QByteArray() << Settings{} << QByteArray();
    // Only the two values that differ from their defaults are written, under a new [Calories]
    // header, in key order.
    QTest::newRow("first calculation: two keys")
        << QByteArray() << FirstCalculation
        << QByteArray("[Calories]\nfirst_run_of_program=0\ncalories_per_day_to_maintain_your_weight=1881\n");
    QTest::newRow("every key, in order")
        << QByteArray() << AllChanged()
        << QByteArray("[Calories]\nfirst_run_of_program=0\nproduct_name_list_column_width=300\nlanguage=3\n"
                      "age_in_years=35.5\ngender=2\nheight_in_cm=172.5\nweight_in_kg=64.25\nactivity_type=4\n"
                      "calories_per_day_to_maintain_your_weight=2350\n");
    QTest::newRow("reals in general format") << QByteArray() << Reals
                                             << QByteArray("[Calories]\nheight_in_cm=172.5\n"
                                                           "calories_per_day_to_maintain_your_weight=2350\n");
    // The default age is 40. The text 40.0 reads as the same number, so the line is left as
    // written.
    QTest::newRow("age 40.0 and age 40: left as is")
        << QByteArray("[Calories]\nage_in_years=40.0\n") << Settings{} << QByteArray("[Calories]\nage_in_years=40.0\n");
    // The text abc reads as the default 40. The value to save is also 40, so nothing changes and
    // abc stays.
    QTest::newRow("age abc and age 40: left as is")
        << QByteArray("[Calories]\nage_in_years=abc\n") << Settings{} << QByteArray("[Calories]\nage_in_years=abc\n");
    // A changed value replaces its line in place with the shortest text of the number, and the
    // other lines stay.
    QTest::newRow("age 40.0 and age 41: rewritten in place")
        << QByteArray("[Calories]\nage_in_years=40.0\ngender=1\n") << Age41
        << QByteArray("[Calories]\nage_in_years=41\ngender=1\n");
    QTest::newRow("age abc and age 41: rewritten in place")
        << QByteArray("[Calories]\nage_in_years=abc\ngender=1\n") << Age41
        << QByteArray("[Calories]\nage_in_years=41\ngender=1\n");
    QTest::newRow("width 300 read and kept")
        << QByteArray("[Calories]\nproduct_name_list_column_width=300\n") << Width300
        << QByteArray("[Calories]\nproduct_name_list_column_width=300\n");
    // The line keeps the capitalisation the file already uses for its key.
    QTest::newRow("Language with capital L updated in place")
        << QByteArray("[Calories]\nLanguage=3\nage_in_years=40\n") << Language2
        << QByteArray("[Calories]\nLanguage=2\nage_in_years=40\n");
    // Language 3 goes back to the default 1, and because the file holds 3, the default is written
    // out.
    QTest::newRow("back to the default is written")
        << QByteArray("[Calories]\nlanguage=3\n") << Settings{} << QByteArray("[Calories]\nlanguage=1\n");
    // The new key goes at the end of the Calories section, before its blank line and [Other]. The
    // comment and the other section's age_in_years stay as they were.
    QTest::newRow("new key joins its section, not the end")
        << QByteArray("; mine\n[Calories]\nlanguage=1\n\n[Other]\nage_in_years=12\n") << Age41
        << QByteArray("; mine\n[Calories]\nlanguage=1\nage_in_years=41\n\n[Other]\nage_in_years=12\n");
    // The byte order mark stays, but the rewritten file ends its lines with a bare LF instead of
    // CRLF.
    QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF[Calories]\r\nlanguage=1\r\n") << Language2
                                          << QByteArray("\xEF\xBB\xBF[Calories]\nlanguage=2\n");
}

void TestSettings::saveSettings_writesOnlyValuesThatDifferFromFile()
{
    QFETCH(QByteArray, Before);
    QFETCH(Settings, Values);
    QFETCH(QByteArray, After);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    if (!Before.isNull()) {
        QVERIFY(WriteBytes(Name, Before));
        QFile Stamped(Name);
        // The file is opened because setFileTime acts on an open QFile.
        QVERIFY(Stamped.open(QIODevice::ReadWrite));
        QVERIFY(Stamped.setFileTime(LongAgo, QFileDevice::FileModificationTime));
    }

    // With two arguments, the values are compared against what the file already holds.
    SaveSettings(Name, Values);

    if (After.isNull()) {
        QVERIFY(!QFileInfo::exists(Name));
        // The folder must also be free of any hidden or left-over file, so a save that writes
        // nothing leaves no trace.
        QCOMPARE(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        return;
    }
    QCOMPARE(ReadBytes(Name), After);
    if (After == Before)
        QCOMPARE(QFileInfo(Name).lastModified().toUTC(), LongAgo); // not even rewritten with the same bytes
    // Reading the result back must give the values that were saved.
    QCOMPARE(Describe(ReadSettings(Name)), Describe(Values));
}

void TestSettings::saveSettings_thenReadSettings_givesSameValues()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    // Extremes covers a negative activity, the largest int as the language, the smallest int as
    // the width, a large weight and a fractional age.
    Settings Extremes = AllChanged();
    Extremes.ActivityType = -7;
    Extremes.Language = 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    Extremes.ProductNameListColumnWidth = -2147483647 - 1;
    Extremes.WeightInKg = 1234567.125;
    Extremes.AgeInYears = 0.5;

    // The first save creates the file, and the second overwrites it with the extreme values.
    SaveSettings(Name, AllChanged());
    QCOMPARE(Describe(ReadSettings(Name)), Describe(AllChanged()));
    SaveSettings(Name, Extremes);
    Settings ReadBack = Extremes;
    ReadBack.Language = 1; // stored as given, read as English
    QCOMPARE(Describe(ReadSettings(Name)), Describe(ReadBack));
}

// Two windows of one account share the file: each save writes only what that window changed, so
// neither takes back what the other stored.
void TestSettings::twoWindows_eachSaveKeepsTheOthersValues()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    // The comment line must survive both windows' saves.
    QVERIFY(WriteBytes(Name, QByteArray("; mine\n[Calories]\nlanguage=2\nage_in_years=30\n")));

    const Settings ReadByA = ReadSettings(Name);
    const Settings ReadByB = ReadSettings(Name);
    Settings NowA = ReadByA;
    NowA.WeightInKg = 80;
    Settings NowB = ReadByB;
    NowB.Language = 3;
    NowB.AgeInYears = 31;

    // B saves first and replaces language and age in place. A's read and current values then
    // differ only in weight, so A appends weight and leaves B's values alone.
    SaveSettings(Name, ReadByB, NowB);
    SaveSettings(Name, ReadByA, NowA); // A did not change language or age: B's values stay
    QCOMPARE(ReadBytes(Name), QByteArray("; mine\n[Calories]\nlanguage=3\nage_in_years=31\nweight_in_kg=80\n"));

    // A changes its age after that: its save writes the age, and the language B chose stays.
    Settings ReadByA2 = NowA;
    NowA.AgeInYears = 45;
    SaveSettings(Name, ReadByA2, NowA);
    Settings Expected = NowB;
    Expected.WeightInKg = 80;
    Expected.AgeInYears = 45;
    QCOMPARE(Describe(ReadSettings(Name)), Describe(Expected));

    // Nothing changed since the last save: the file is not even rewritten.
    QFile Stamped(Name);
    // The stamp is set and the file closed before SaveSettings runs, so the save alone decides
    // whether the time moves.
    QVERIFY(Stamped.open(QIODevice::ReadWrite));
    QVERIFY(Stamped.setFileTime(LongAgo, QFileDevice::FileModificationTime));
    Stamped.close();
    // Equal read and current values mean nothing to write.
    SaveSettings(Name, NowA, NowA);
    // A value changed back to what the file already holds needs no write either.
    Settings Back = NowA;
    Back.AgeInYears = 31;
    // Read says 31 and Now says 45, so age counts as changed, but the file already holds 45 from
    // the save above, and the file keeps LongAgo.
    SaveSettings(Name, Back, NowA);
    QCOMPARE(QFileInfo(Name).lastModified().toUTC(), LongAgo);
    // No file and no change: no file made.
    const QString Missing = Dir.filePath(QStringLiteral("missing.ini"));
    // Equal values and no file leave the file uncreated.
    SaveSettings(Missing, Settings{}, Settings{});
    QVERIFY(!QFileInfo::exists(Missing));
}

// Lines we do not change keep their bytes, in whatever code page an editor saved them.
void TestSettings::saveSettings_keepsBytesOfOtherLines_data()
{
    QTest::addColumn<QByteArray>("Before");
    QTest::addColumn<QByteArray>("After");

    // "; Мой вес" in Windows-1251, "# Svoris kilogramais, ąčę" in Windows-1257.
    QTest::newRow("Windows-1251 comment")
        << QByteArray("; \xCC\xEE\xE9 \xE2\xE5\xF1\r\n[Calories]\r\nweight_in_kg=70\r\n")
        << QByteArray("; \xCC\xEE\xE9 \xE2\xE5\xF1\n[Calories]\nweight_in_kg=82.5\n");
    QTest::newRow("Windows-1257 comment after a mark")
        << QByteArray("\xEF\xBB\xBF# Svoris kilogramais, \xE0\xE8\xE6\n[Calories]\nweight_in_kg=70\n")
        << QByteArray("\xEF\xBB\xBF# Svoris kilogramais, \xE0\xE8\xE6\n[Calories]\nweight_in_kg=82.5\n");
    // A section name and value in a legacy code page stay byte for byte, and the new key lands at
    // the end of the Calories section.
    QTest::newRow("Windows-1251 section of its own, key added")
        << QByteArray("[\xCC\xEE\xE8]\nname=\xC8\xE2\xE0\xED\n[Calories]\nlanguage=2\n")
        << QByteArray("[\xCC\xEE\xE8]\nname=\xC8\xE2\xE0\xED\n[Calories]\nlanguage=2\nweight_in_kg=82.5\n");
    // A Calories section with no keys still takes the new key right after its header.
    QTest::newRow("UTF-8 comment") << QByteArray("; \xD0\x9C\xD0\xBE\xD0\xB9\n[Calories]\n")
                                   << QByteArray("; \xD0\x9C\xD0\xBE\xD0\xB9\n[Calories]\nweight_in_kg=82.5\n");
}

void TestSettings::saveSettings_keepsBytesOfOtherLines()
{
    QFETCH(QByteArray, Before);
    QFETCH(QByteArray, After);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    QVERIFY(WriteBytes(Name, Before));
    // Only the weight changes between the read and the current values, so every other line must
    // come back with its bytes.
    const Settings Read = ReadSettings(Name);
    Settings Now = Read;
    Now.WeightInKg = 82.5;

    SaveSettings(Name, Read, Now);

    QCOMPARE(ReadBytes(Name), After);
    // The saved weight must also read back as 82.5.
    QCOMPARE(ReadSettings(Name).WeightInKg, 82.5);
}

void TestSettings::saveSettings_intoFolder_throwsAndLeavesFolder()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("Fodrina.ini"));
    // A folder takes the settings file's name, and a file inside it checks that the failed save
    // leaves that content alone.
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("Fodrina.ini")));
    QVERIFY(WriteBytes(Name + QStringLiteral("/keep.txt"), QByteArray("[Calories]\nlanguage=3\n")));
    const QStringList Before = Snapshot(Dir.path());
    Settings Values;
    Values.Language = 2;

    // FileErrorOf runs the lambda and gives back the FileError it threw, or nothing if none was
    // thrown.
    const auto Error = FileErrorOf([&] { SaveSettings(Name, Values); });

    QVERIFY(Error);
    QCOMPARE(Error->FileName, Name);
    QVERIFY(!Error->Reason.isEmpty());
    // Comparing snapshots before and after shows the failed save created, removed and changed
    // nothing in the folder.
    QCOMPARE(Snapshot(Dir.path()), Before);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
