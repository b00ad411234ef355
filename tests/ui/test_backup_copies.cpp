// SPDX-License-Identifier: GPL-3.0-or-later
// The About page's copy of all the files: saved, put back after a lost folder, and an unsafe copy
// refused with nothing changed.

#include "form_fixture.h"
#include "storage/backup_archive.h"
#include "storage/diary.h"

#include <QTabWidget>

using namespace Fodrina;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

class TestBackupCopies : public QObject
{
    Q_OBJECT

    static QPushButton *OnAboutPage(TFodrinaForm &W, const char *Button)
    {
        Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "AboutTabSheet"));
        return Named<QPushButton>(W, Button);
    }

private Q_SLOTS:
    // A copy saved by keys; the folder lost; the copy put back by keys: every file returns, the files
    // as they were are kept in a copy of their own, and the window closes writing nothing over them.
    void copy_bringsEveryFileBackAfterALostFolder()
    {
        FormFixture F("[Calories]\nlanguage=1\nage=41\n");
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        const QString DayFile = DiaryDayFile(W.DiaryFolder(), QDate(2026, 12, 17));
        QDir().mkpath(QFileInfo(DayFile).path());
        FormFixture::Write(DayFile, "Milk;200 g;64;200;128;\n");
        const QString Copy = F.Path(u"my copy.zip"_s);
        Dialogs::QueueFileName(Copy);
        QPushButton *Save = OnAboutPage(W, "SaveCopyButton");
        Save->setFocus();
        QTest::keyClick(Save, Qt::Key_Space);
        QVERIFY(QFile::exists(Copy));
        QVERIFY(Dialogs::TakeShown().last().Text.contains(u"my copy.zip"_s));
        const QByteArray Settings = FormFixture::Read(F.IniFile());
        const QByteArray Table = FormFixture::Read(F.UserFolder() + u"English.txt"_s);

        // The folder is lost: settings, tables and days.
        QVERIFY(QDir(F.UserFolder()).removeRecursively());
        QVERIFY(QDir().mkpath(F.UserFolder()));
        FormFixture::Write(F.IniFile(), "[Calories]\nlanguage=1\nage=20\n");
        Dialogs::QueueFileName(Copy);
        Dialogs::QueueAnswer(QMessageBox::Yes);
        QPushButton *Restore = OnAboutPage(W, "RestoreCopyButton");
        Restore->setFocus();
        QTest::keyClick(Restore, Qt::Key_Space);
        QVERIFY(!W.isVisible());
        QCOMPARE(FormFixture::Read(F.IniFile()), Settings);
        QCOMPARE(FormFixture::Read(F.UserFolder() + u"English.txt"_s), Table);
        QCOMPARE(FormFixture::Read(DayFile), QByteArray("Milk;200 g;64;200;128;\n"));
        const QStringList Kept = QDir(F.UserFolder() + u"copies"_s).entryList({u"before-restore-*.zip"_s});
        QCOMPARE(Kept.size(), 1);
        const std::vector<ArchiveFile> Before = ReadArchiveFile(F.UserFolder() + u"copies/"_s + Kept.first());
        QVERIFY(std::any_of(Before.begin(), Before.end(), [](const ArchiveFile &File) {
            return File.Name == u"user/Fodrina.ini"_s && File.Bytes.contains("age=20");
        }));
        W.close(); // nothing more is written at close
        QCOMPARE(FormFixture::Read(F.IniFile()), Settings);
    }

    // An archive with entries that would leave the folders is refused by name; nothing changes and
    // the window goes on.
    void unsafeCopy_isRefusedAndChangesNothing()
    {
        FormFixture F("[Calories]\nlanguage=2\n");
        TFodrinaForm &W = F.Start();
        QVERIFY(ShowActive(W));
        const QString Copy = F.Path(u"copy.zip"_s);
        FormFixture::Write(Copy, MakeArchive({{u"user/Fodrina.ini"_s, "[Calories]\nlanguage=3\n"}}));
        // The same archive with its entry's name, of the same length, leading out of the folders.
        QByteArray Bytes = FormFixture::Read(Copy);
        QCOMPARE(Bytes.count("user/Fodrina.ini"), 2); // the entry's header and the table of entries
        Bytes.replace("user/Fodrina.ini", "../../odrina.ini");
        FormFixture::Write(Copy, Bytes);
        const QByteArray Settings = FormFixture::Read(F.IniFile());
        Dialogs::QueueFileName(Copy);
        OnAboutPage(W, "RestoreCopyButton")->click();
        QVERIFY(W.isVisible());
        QCOMPARE(FormFixture::Read(F.IniFile()), Settings);
        QVERIFY(!QFile::exists(F.Home + u"/.local/odrina.ini"_s));
        const QList<Dialogs::Shown> Said = Dialogs::TakeShown();
        QVERIFY(!Said.isEmpty());
        QVERIFY2(Said.last().Text.startsWith(u"Копию "_s) && Said.last().Text.contains(u"../../odrina.ini"_s),
                 qPrintable(Said.last().Text));
        QVERIFY(!QDir(F.UserFolder() + u"copies"_s).exists());
    }
};

QTEST_MAIN(TestBackupCopies)
#include "test_backup_copies.moc"
