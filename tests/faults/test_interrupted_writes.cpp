// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that do not finish: the process killed in the middle of writing a file, and a write that
// fails half way from the window (the file size limit binds root too, as a full disk would). The old
// file stays byte for byte and the window names the file.

#include "../ui/form_fixture.h"
#include "fault_fixture.h"
#include "storage/text_file.h"

#include <QScopeGuard>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Fodrina;
using namespace Fodrina::Faults;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

enum class Write { TableAtLanguageSwitch, SettingsAtCalculation, MealListOverOlder };

// Writing more than Bytes to any file fails from here until the guard ends.
auto LimitFileSize(rlim_t Bytes)
{
    rlimit Saved{};
    getrlimit(RLIMIT_FSIZE, &Saved);
    rlimit Small = Saved;
    Small.rlim_cur = Bytes;
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of killing us
    setrlimit(RLIMIT_FSIZE, &Small);
    return qScopeGuard([Saved, OldHandler] {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
    });
}

} // namespace

class TestInterruptedWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void processKilledWhileWriting_leavesOldFile();
    void failedWrite_keepsOldFileAndNamesIt_data();
    void failedWrite_keepsOldFileAndNamesIt();
};

// The writing process dies in the middle of the new content (SIGXFSZ at the size limit kills it as
// a crash or a power cut would end it): the file still holds the old content, whole.
void TestInterruptedWrites::processKilledWhileWriting_leavesOldFile()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(u"Fodrina_en.txt"_s);
    FormFixture::Write(Name, EnglishTable);
    const QByteArray Larger = EnglishTable.repeated(2000);

    const pid_t Child = fork();
    QVERIFY(Child >= 0);
    if (Child == 0) {
        const rlimit NoCore{0, 0};
        setrlimit(RLIMIT_CORE, &NoCore);
        rlimit Limit{};
        getrlimit(RLIMIT_FSIZE, &Limit);
        Limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &Limit);
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            WriteFileAtomically(Name, Larger);
        } catch (...) {
        }
        _exit(0); // only reached when the write was not interrupted
    }
    int Status = 0;
    QCOMPARE(waitpid(Child, &Status, 0), Child);
    QVERIFY2(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGXFSZ, "the write was not interrupted");

    QCOMPARE(FormFixture::Read(Name), EnglishTable);
}

void TestInterruptedWrites::failedWrite_keepsOldFileAndNamesIt_data()
{
    QTest::addColumn<Write>("Which");

    QTest::newRow("product table at a language switch") << Write::TableAtLanguageSwitch;
    QTest::newRow("settings at a calculation") << Write::SettingsAtCalculation;
    QTest::newRow("meal list saved over an older one") << Write::MealListOverOlder;
}

void TestInterruptedWrites::failedWrite_keepsOldFileAndNamesIt()
{
    QFETCH(Write, Which);

    // Every new content is longer than the limit; the old files are kept whatever their size.
    FormFixture F("[Calories]\n; the figures of the last calculation, and a comment long enough to pass the limit\n"
                  "first_run_of_program=0\n");
    TFodrinaForm &W = F.Start();
    QString Target;
    switch (Which) {
    case Write::TableAtLanguageSwitch:
        Target = F.UserFolder() + u"Fodrina_en.txt"_s;
        Named<QLineEdit>(W, "AddNewProductNameEdit")->setText(u"Banana"_s);
        Named<QLineEdit>(W, "AddNewProductkcalEdit")->setText(u"89"_s);
        Named<QPushButton>(W, "AddNewProductButton")->click();
        break;
    case Write::SettingsAtCalculation:
        Target = F.IniFile();
        Named<QLineEdit>(W, "AgeEdit")->setText(u"33"_s);
        break;
    case Write::MealListOverOlder:
        Target = F.Path(u"lunch.ca"_s);
        F.Write(Target, "Milk;200 g;64;200;128;\n");
        for (int Row = 1; Row <= 3; ++Row) {
            Named<StringGrid>(W, "ProductStringGrid")->SetRow(Row);
            Named<QLineEdit>(W, "ProductGEdit")->setText(u"250"_s);
            Named<QPushButton>(W, "AddProductButton")->click();
        }
        break;
    }
    const QString Folder = QFileInfo(Target).path();
    const QStringList Before = Snapshot(Folder);
    QVERIFY(!Before.filter(QFileInfo(Target).fileName() + u" = "_s).isEmpty());
    QCOMPARE(ShownTexts(), QStringList());

    {
        const auto Limit = LimitFileSize(64);
        switch (Which) {
        case Write::TableAtLanguageSwitch: Named<QComboBox>(W, "LanguageComboBox")->setCurrentIndex(1); break;
        case Write::SettingsAtCalculation: Named<QPushButton>(W, "CalculateBMRButton")->click(); break;
        case Write::MealListOverOlder:
            Dialogs::QueueFileName(Target);
            Named<QAction>(W, "MenuItemSaveSelectedProductsList")->trigger();
            break;
        }
    }

    const QList<Dialogs::Shown> Shown = Dialogs::TakeShown();
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Kind, Dialogs::DialogKind::Error);
    QVERIFY2(Shown[0].Text.contains(Target), qPrintable(Shown[0].Text));
    QCOMPARE(Snapshot(Folder), Before); // the old file whole, and no temporary file left beside it
    if (Which == Write::TableAtLanguageSwitch) {
        QCOMPARE(W.Language(), 1);
        QVERIFY(W.EnglishProductTableChanged());
    }
}

QTEST_MAIN(TestInterruptedWrites)
#include "test_interrupted_writes.moc"
