#pragma once
// One running app per profile folder. The first start holds a lock file in the folder and listens
// on a local socket; a later start finds the lock held, asks the running one to bring its window
// forward and steps aside, so two processes never rewrite the same preferences and queues.
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace platform::app {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process now owns the folder (a lock left by a process that died is taken
    // over). False when another process owns it: that one has been asked to show itself, and
    // this one should exit.
    bool claim();
    bool owns() const { return m_owner; }

    static constexpr const char* kLockName = "zirvel.lock";

Q_SIGNALS:
    // Another start of the app asked this one to bring its window forward.
    void activationRequested();

private:
    void listen();
    void handOver();

    QString m_folder;
    QString m_serverName;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    bool m_owner = false;
};

}  // namespace platform::app
