// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace Fodrina {

namespace {
const QByteArray ActivateMessage = QByteArrayLiteral("activate\n");

// On Linux the socket lives in the abstract namespace: no file in a temporary folder, so the name
// does not depend on TMPDIR. Such a socket has no file permissions, so both ends check that the
// other one runs as the same user.
#ifdef Q_OS_LINUX
constexpr QLocalServer::SocketOptions ServerOptions = QLocalServer::AbstractNamespaceOption;
constexpr QLocalSocket::SocketOptions ClientOptions = QLocalSocket::AbstractNamespaceOption;
#else
constexpr QLocalServer::SocketOptions ServerOptions = QLocalServer::UserAccessOption;
constexpr QLocalSocket::SocketOptions ClientOptions = QLocalSocket::NoOptions;
#endif

bool PeerIsThisUser(const QLocalSocket &Socket)
{
    const int Descriptor = int(Socket.socketDescriptor());
    if (Descriptor < 0)
        return false;
#ifdef Q_OS_LINUX
    struct ucred Credentials = {};
    socklen_t Size = sizeof Credentials;
    return ::getsockopt(Descriptor, SOL_SOCKET, SO_PEERCRED, &Credentials, &Size) == 0 &&
           Credentials.uid == ::geteuid();
#else
    uid_t User = 0;
    gid_t Group = 0;
    return ::getpeereid(Descriptor, &User, &Group) == 0 && User == ::geteuid();
#endif
}
} // namespace

SingleInstance::SingleInstance(const QString &Folder, QObject *Parent)
    : QObject(Parent), Lock(QDir(Folder).filePath(QStringLiteral("fodrina.lock")))
{
    // The window runs for hours: a held lock is never stale by its age, only when the process that
    // wrote it is gone.
    Lock.setStaleLockTime(0);
    // A short name (a socket path has a small length limit), unique to the per-user folder as the
    // file system resolves it: a HOME reached through a link gives the same name.
    QString Resolved = QFileInfo(Folder).canonicalFilePath();
    if (Resolved.isEmpty())
        Resolved = QDir(Folder).absolutePath();
    const QByteArray Hash = QCryptographicHash::hash(Resolved.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    Name = QStringLiteral("fodrina-%1-").arg(::geteuid()) + QString::fromLatin1(Hash);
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
        Socket.setSocketOptions(ClientOptions);
        Socket.connectToServer(Name);
        if (Socket.waitForConnected(200) && PeerIsThisUser(Socket)) {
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
    Server->setSocketOptions(ServerOptions);
    // A socket file left by a crashed start would block listening; the lock says it is ours now.
    if (!(ServerOptions & QLocalServer::AbstractNamespaceOption))
        QLocalServer::removeServer(Name);
    if (!Server->listen(Name))
        return; // later starts then find nobody to hand over to, and say so
    connect(Server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *Socket = Server->nextPendingConnection()) {
            if (!PeerIsThisUser(*Socket)) {
                Socket->abort();
                Socket->deleteLater();
                continue;
            }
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
