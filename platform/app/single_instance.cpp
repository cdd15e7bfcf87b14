#include "platform/app/single_instance.h"

#include "platform/app/hashing.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace platform::app {

namespace {
constexpr QByteArrayView kActivate = "activate\n";

// Local socket names are global to the user: one per profile folder.
QString serverNameFor(const QString& folder)
{
    const QByteArray path = QDir(folder).canonicalPath().toUtf8();
    return QStringLiteral("zirvel-") + sha256Hex(path).left(24);
}
// The lock file's path; the folder is made first, as on the very first start it is not there.
QString lockPathIn(const QString& folder)
{
    QDir().mkpath(folder);
    return QDir(folder).filePath(QString::fromLatin1(SingleInstance::kLockName));
}
} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_lock(lockPathIn(folder))
{
    m_serverName = serverNameFor(folder);
    // Held for the whole life of the process; QLockFile itself recognises the lock of a process
    // that is gone.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_owner)
        m_lock.unlock();
}

bool SingleInstance::claim()
{
    if (m_owner)
        return true;
    if (m_lock.tryLock(0)) {
        m_owner = true;
        listen();
        return true;
    }
    handOver();
    return false;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a process that died would block the name; the lock says it is ours.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName))
        return; // still the only instance; a later start just cannot bring this one forward
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray line = socket->readLine(64);
                socket->disconnectFromServer();
                if (line == kActivate)
                    Q_EMIT activationRequested();
            });
        }
    });
}

void SingleInstance::handOver()
{
    // The running one may still be starting up and not listen yet: try for a few seconds.
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(500)) {
            socket.write(kActivate.data(), kActivate.size());
            socket.waitForBytesWritten(1000);
            socket.waitForDisconnected(1000);
            return;
        }
        QThread::msleep(100);
    }
}

} // namespace platform::app
