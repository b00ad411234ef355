// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace Fodrina {

namespace {
const QByteArray ActivateMessage = QByteArrayLiteral("activate\n");
}

SingleInstance::SingleInstance(const QString &Folder, QObject *Parent)
    : QObject(Parent), Lock(QDir(Folder).filePath(QStringLiteral("fodrina.lock")))
{
    // The window runs for hours: a held lock is never stale by its age, only when the process that
    // wrote it is gone.
    Lock.setStaleLockTime(0);
    // A short name in the system's socket folder (a socket path has a small length limit), unique
    // to the per-user folder.
    const QByteArray Hash =
        QCryptographicHash::hash(QDir(Folder).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    Name = QStringLiteral("fodrina-") + QString::fromLatin1(Hash);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::Start(int TimeoutMs)
{
    if (Lock.tryLock(0)) {
        Listen();
        return Role::First;
    }
    if (Lock.error() != QLockFile::LockFailedError)
        return Role::Alone;
    // tryLock already removed a lock whose process is gone; this one is held by a live start.
    const QDeadlineTimer Deadline(TimeoutMs);
    do {
        QLocalSocket Socket;
        Socket.connectToServer(Name);
        if (Socket.waitForConnected(200)) {
            Socket.write(ActivateMessage);
            const bool Sent = Socket.waitForBytesWritten(1000);
            Socket.disconnectFromServer();
            if (Sent)
                return Role::HandedOver;
        }
        // The running start may still be setting up its server.
        QThread::msleep(50);
    } while (!Deadline.hasExpired());
    return Role::Unanswered;
}

void SingleInstance::Listen()
{
    Server = std::make_unique<QLocalServer>();
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a crashed start would block listening; the lock says it is ours now.
    QLocalServer::removeServer(Name);
    if (!Server->listen(Name))
        return; // later starts then find nobody to hand over to, and say so
    connect(Server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *Socket = Server->nextPendingConnection()) {
            connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
            auto Read = [this, Socket] {
                if (Socket->canReadLine() && Socket->readLine() == ActivateMessage)
                    Q_EMIT Activate();
            };
            connect(Socket, &QLocalSocket::readyRead, this, Read);
            Read();
        }
    });
}

void BringToFront(QWidget *Window)
{
    Window->setWindowState((Window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    Window->show();
    Window->raise();
    Window->activateWindow();
}

} // namespace Fodrina
