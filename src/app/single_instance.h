// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One window per account: the first start holds a lock file in the per-user folder and listens on a
// local socket; a later start finds the lock held, asks the running one to come to the front and
// ends. A lock left behind by a crashed start (its process is gone) is taken over.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QWidget;

namespace Fodrina {

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Folder: the per-user folder (it must exist); the lock and the socket's name come from it, so
    // every account, and every HOME, has its own.
    explicit SingleInstance(const QString &Folder, QObject *Parent = nullptr);
    ~SingleInstance() override;

    enum class Role {
        First,      // the lock is ours: go on and start the window
        HandedOver, // another start holds it and was asked to come to the front: end
        Unanswered, // another start holds it but could not be reached
        Alone,      // no lock could be made (folder unusable): go on without one
    };
    // Takes the lock, or hands over to the start that holds it (waiting at most TimeoutMs for it to
    // listen: it may be starting itself).
    Role Start(int TimeoutMs = 5000);

    QString LockFileName() const { return Lock.fileName(); }
    QString ServerName() const { return Name; }

Q_SIGNALS:
    // A later start asked for the window.
    void Activate();

private:
    void Listen();

    QLockFile Lock;
    QString Name;
    std::unique_ptr<QLocalServer> Server;
};

// Shows the window in front of the others, un-minimised, with the focus.
void BringToFront(QWidget *Window);

} // namespace Fodrina
