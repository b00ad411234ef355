// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the fault tests: the state of a folder in bytes, so that a failed action is shown to
// have damaged nothing, and the re-run of a case in a child process where file modes bite.

#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace Fodrina::Faults {

// Every entry below Folder with its bytes ("name = hex"), folders with a trailing "/".
inline QStringList Snapshot(const QString &Folder)
{
    QStringList Entries;
    const QFileInfoList Infos =
        QDir(Folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &Info : Infos) {
        if (Info.isDir() && !Info.isSymLink()) {
            Entries.append(Info.fileName() + u'/');
            for (const QString &Inner : Snapshot(Info.filePath()))
                Entries.append(Info.fileName() + u'/' + Inner);
            continue;
        }
        QFile File(Info.filePath());
        const QString Bytes = File.open(QIODevice::ReadOnly) ? QString::fromLatin1(File.readAll().toHex())
                                                             : QStringLiteral("<unreadable>");
        Entries.append(Info.fileName() + QStringLiteral(" = ") + Bytes);
    }
    return Entries;
}

// The dialogs shown since the last call, as "Kind: text" lines, for readable failure messages.
inline QStringList ShownTexts()
{
    QStringList Texts;
    for (const Dialogs::Shown &S : Dialogs::TakeShown())
        Texts.append(QString::number(int(S.Kind)) + QStringLiteral(": ") + S.Text);
    return Texts;
}

// Whether this process is held to file modes. Tests and CI run as root, and root writes into a
// read-only folder and reads a file without read permission.
inline bool FileModesBite()
{
    QTemporaryDir Dir;
    if (!Dir.isValid() || !QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        return false;
    QFile Probe(Dir.filePath(QStringLiteral("probe")));
    const bool Refused = !Probe.open(QIODevice::WriteOnly);
    QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return Refused;
}

// For a case that needs file modes to bite: true when they do and the caller goes on with the case.
// Otherwise the current case (function and data row) runs in a child process of this test program
// whose capabilities to override file modes are dropped (setpriv), its result becomes the caller's,
// and false is returned: the caller returns at once.
inline bool RunWhereFileModesBite()
{
    if (FileModesBite())
        return true;
    if (qEnvironmentVariableIsSet("FODRINA_FAULTS_CHILD")) {
        QTest::qFail("dropping the capabilities did not make file modes bite", __FILE__, __LINE__);
        return false;
    }
    const QString SetPriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (SetPriv.isEmpty()) {
        QTest::qSkip("running as root, and setpriv (util-linux) is missing to drop the capabilities that "
                     "override file modes",
                     __FILE__, __LINE__);
        return false;
    }
    QString Case = QString::fromLatin1(QTest::currentTestFunction());
    const QString Function = Case;
    if (QTest::currentDataTag())
        Case += u':' + QString::fromUtf8(QTest::currentDataTag());
    QProcess Child;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("FODRINA_FAULTS_CHILD"), QStringLiteral("1"));
    Child.setProcessEnvironment(Environment);
    Child.setProcessChannelMode(QProcess::MergedChannels);
    Child.start(SetPriv, {QStringLiteral("--bounding-set"), QStringLiteral("-dac_override,-dac_read_search"),
                          QStringLiteral("--inh-caps=-all"), QStringLiteral("--"),
                          QCoreApplication::applicationFilePath(), Case});
    if (!Child.waitForFinished(60000)) {
        Child.kill();
        QTest::qFail("the child process did not finish", __FILE__, __LINE__);
        return false;
    }
    const QString Output = QString::fromLocal8Bit(Child.readAll());
    const bool Ran = Output.contains(QStringLiteral("::") + Function + u'(');
    if (!Ran && Output.contains(QStringLiteral("setpriv:"))) {
        QTest::qSkip(qPrintable(QStringLiteral("cannot drop capabilities here: ") + Output.trimmed()), __FILE__,
                     __LINE__);
        return false;
    }
    if (Output.contains(QStringLiteral("SKIP   : ")) && Child.exitCode() == 0) {
        QTest::qSkip(qPrintable(QStringLiteral("skipped in the child: ") + Output.trimmed()), __FILE__, __LINE__);
        return false;
    }
    if (Output.contains(QStringLiteral("XFAIL  : "))) // a known failure stays visible in the log
        qInfo().noquote() << Output;
    if (Child.exitStatus() != QProcess::NormalExit || Child.exitCode() != 0 || !Ran)
        QTest::qFail(qPrintable(QStringLiteral("in the child without the capabilities:\n") + Output), __FILE__,
                     __LINE__);
    return false;
}

} // namespace Fodrina::Faults
