// SPDX-License-Identifier: GPL-3.0-or-later
// One window per account: the first start holds the lock and answers, a later one hands over and
// ends; a lock or socket left by a crashed start does not block, and a start that holds the lock but
// does not answer is told apart from one that does.

#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Fodrina;
using Role = SingleInstance::Role;
using namespace Qt::StringLiterals;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStart_handsOverAndFirstIsAskedToTheFront();
    void lockOfEndedStart_isFree();
    void lockOfDeadProcessAndItsSocket_doNotBlock();
    void heldLockWithoutAnswer_isUnanswered();
    void unusableFolder_startsAlone();
    void sameFolderThroughLinkOrOtherTmpdir_handsOver_data();
    void sameFolderThroughLinkOrOtherTmpdir_handsOver();
    void bringToFront_unminimisesAndShows();
};

void TestSingleInstance::secondStart_handsOverAndFirstIsAskedToTheFront()
{
    QTemporaryDir Folder;
    SingleInstance First(Folder.path());
    QSignalSpy Activated(&First, &SingleInstance::Activate);
    QCOMPARE(First.Start(), Role::First);
    QVERIFY(QFile::exists(First.LockFileName()));

    SingleInstance Second(Folder.path());
    QCOMPARE(Second.Start(2000), Role::HandedOver);
    QTRY_COMPARE(Activated.count(), 1);
    SingleInstance Third(Folder.path());
    QCOMPARE(Third.Start(2000), Role::HandedOver);
    QTRY_COMPARE(Activated.count(), 2);

    // Another per-user folder (another account or HOME) has a window of its own.
    QTemporaryDir OtherFolder;
    SingleInstance Other(OtherFolder.path());
    QCOMPARE(Other.Start(), Role::First);
    QVERIFY(Other.ServerName() != First.ServerName());
}

// A desktop menu and a terminal may reach the same folder by other spellings and run with other
// temporary folders; the second start still finds the first.
void TestSingleInstance::sameFolderThroughLinkOrOtherTmpdir_handsOver_data()
{
    QTest::addColumn<bool>("ThroughLink");
    QTest::addColumn<bool>("OtherTmpdir");
    QTest::newRow("home through a link") << true << false;
    QTest::newRow("another TMPDIR") << false << true;
    QTest::newRow("both") << true << true;
}

void TestSingleInstance::sameFolderThroughLinkOrOtherTmpdir_handsOver()
{
    QFETCH(bool, ThroughLink);
    QFETCH(bool, OtherTmpdir);
    QTemporaryDir Dir;
    const QString Folder = Dir.filePath(u"real/Fodrina"_s);
    QVERIFY(QDir().mkpath(Folder));
    QVERIFY(QFile::link(Dir.filePath(u"real"_s), Dir.filePath(u"linked"_s)));
    const QByteArray OldTmpdir = qgetenv("TMPDIR");
    const bool HadTmpdir = qEnvironmentVariableIsSet("TMPDIR");

    SingleInstance First(Folder);
    QSignalSpy Activated(&First, &SingleInstance::Activate);
    QCOMPARE(First.Start(), Role::First);
    if (OtherTmpdir) {
        QVERIFY(QDir().mkpath(Dir.filePath(u"othertmp"_s)));
        qputenv("TMPDIR", Dir.filePath(u"othertmp"_s).toUtf8());
    }
    SingleInstance Second(ThroughLink ? Dir.filePath(u"linked/Fodrina"_s) : Folder);
    const Role Result = Second.Start(2000);
    if (HadTmpdir)
        qputenv("TMPDIR", OldTmpdir);
    else
        qunsetenv("TMPDIR");
    QCOMPARE(Result, Role::HandedOver);
    QTRY_COMPARE(Activated.count(), 1);
}

void TestSingleInstance::lockOfEndedStart_isFree()
{
    QTemporaryDir Folder;
    {
        SingleInstance First(Folder.path());
        QCOMPARE(First.Start(), Role::First);
    }
    QVERIFY(!QFile::exists(QDir(Folder.path()).filePath(u"fodrina.lock"_s)));
    SingleInstance Next(Folder.path());
    QCOMPARE(Next.Start(), Role::First);
}

void TestSingleInstance::lockOfDeadProcessAndItsSocket_doNotBlock()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a process that has ended");
#else
    QTemporaryDir Folder;
    SingleInstance Crashed(Folder.path());
    // The lock file as a start writes it, with the number of a process that has ended since.
    QByteArray Bytes;
    {
        QLockFile Sample(QDir(Folder.path()).filePath(u"sample.lock"_s));
        QVERIFY(Sample.tryLock(0));
        QFile File(Sample.fileName());
        QVERIFY(File.open(QIODevice::ReadOnly));
        Bytes = File.readAll();
    }
    const pid_t Child = fork();
    if (Child == 0)
        _exit(0);
    QVERIFY(Child > 0);
    int Status = 0;
    QCOMPARE(waitpid(Child, &Status, 0), Child);
    Bytes = QByteArray::number(Child) + Bytes.mid(Bytes.indexOf('\n'));
    QFile Lock(Crashed.LockFileName());
    QVERIFY(Lock.open(QIODevice::WriteOnly));
    Lock.write(Bytes);
    Lock.close();
    // The crashed start's socket file is still there too.
    QFile Socket(QDir::temp().filePath(Crashed.ServerName()));
    QVERIFY(Socket.open(QIODevice::WriteOnly));
    Socket.close();

    SingleInstance Next(Folder.path());
    QSignalSpy Activated(&Next, &SingleInstance::Activate);
    QCOMPARE(Next.Start(), Role::First);
    SingleInstance Later(Folder.path());
    QCOMPARE(Later.Start(2000), Role::HandedOver);
    QTRY_COMPARE(Activated.count(), 1);
#endif
}

void TestSingleInstance::heldLockWithoutAnswer_isUnanswered()
{
    QTemporaryDir Folder;
    SingleInstance Probe(Folder.path());
    // A live process (this one) holds the lock but listens nowhere.
    QLockFile Held(Probe.LockFileName());
    QVERIFY(Held.tryLock(0));
    QCOMPARE(Probe.Start(300), Role::Unanswered);
    QVERIFY(QFile::exists(Probe.LockFileName())); // not taken away from the live holder
}

void TestSingleInstance::unusableFolder_startsAlone()
{
    QTemporaryDir Folder;
    const QString NotAFolder = Folder.filePath(u"file"_s);
    QFile File(NotAFolder);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.close();
    SingleInstance Instance(NotAFolder);
    QCOMPARE(Instance.Start(300), Role::Alone);
}

void TestSingleInstance::bringToFront_unminimisesAndShows()
{
    QWidget Window;
    Window.showMinimized();
    QVERIFY(Window.windowState() & Qt::WindowMinimized);
    BringToFront(&Window);
    QVERIFY(!(Window.windowState() & Qt::WindowMinimized));
    QVERIFY(Window.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&Window));

    Window.hide();
    BringToFront(&Window);
    QVERIFY(Window.isVisible());
}

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
