#pragma once
// The npm Socket.IO server of tests/peers, run by node on 127.0.0.1 for one test.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace test_support {

class SocketIoTestServer {
public:
    SocketIoTestServer() = default;
    ~SocketIoTestServer();
    SocketIoTestServer(const SocketIoTestServer&) = delete;
    SocketIoTestServer& operator=(const SocketIoTestServer&) = delete;

    static bool nodeAvailable();
    // The folder of the server script and its node_modules.
    static QString peersDir();

    // Starts the server on `port` (0: any free port) and waits until it listens. On failure
    // returns false and errorText() says why.
    bool start(quint16 port = 0, QStringList extraArgs = {});
    // Starts with server pings five minutes apart, so tests on the fake clock can let minutes
    // pass without the client's own ping time-out.
    bool startWithQuietPings(quint16 port = 0);
    // Another server script of tests/peers to run instead of the plain server (before start).
    void setScript(QString fileName) { m_script = std::move(fileName); }
    // Kills the process at once, as a crash would.
    void kill();
    // Kills and starts again on the same port with the same arguments.
    bool restart();

    bool isRunning() const;
    quint16 port() const { return m_port; }
    QUrl url() const;
    QString errorText() const { return m_error; }

private:
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QStringList m_extraArgs;
    QString m_script = QStringLiteral("socketio_server.js");
    QString m_error;
};

}  // namespace test_support
