#include "support/socketio/socketio_test_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include "zirvel_source_dir.h"

namespace test_support {

SocketIoTestServer::~SocketIoTestServer()
{
    kill();
}

bool SocketIoTestServer::nodeAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty();
}

QString SocketIoTestServer::peersDir()
{
    return QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/peers");
}

bool SocketIoTestServer::startWithQuietPings(quint16 port)
{
    return start(port, {QStringLiteral("--ping-interval"), QStringLiteral("300000"),
                        QStringLiteral("--ping-timeout"), QStringLiteral("300000")});
}

bool SocketIoTestServer::start(quint16 port, QStringList extraArgs)
{
    kill();
    m_extraArgs = extraArgs;
    m_error.clear();
    if (!QFileInfo::exists(peersDir() + QStringLiteral("/node_modules/socket.io"))) {
        m_error = QStringLiteral("socket.io is not installed in tests/peers: run scripts/setup.sh");
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setWorkingDirectory(peersDir());
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args{m_script, QString::number(port)};
    args += extraArgs;
    m_process->start(QStringLiteral("node"), args);
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("node did not start: ") + m_process->errorString();
        return false;
    }
    // The server prints "listening <port>" once it accepts connections.
    QByteArray out;
    QDeadlineTimer deadline(10000);
    while (!out.contains('\n')) {
        if (deadline.hasExpired() || m_process->state() != QProcess::Running) {
            m_error = QStringLiteral("server did not come up: ")
                      + QString::fromUtf8(m_process->readAllStandardError());
            kill();
            return false;
        }
        m_process->waitForReadyRead(100);
        out += m_process->readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("listening ")) {
        m_error = QStringLiteral("unexpected server output: ") + QString::fromUtf8(line);
        kill();
        return false;
    }
    m_port = quint16(line.mid(10).toUInt());
    return m_port != 0;
}

void SocketIoTestServer::kill()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

bool SocketIoTestServer::restart()
{
    const quint16 port = m_port;
    kill();
    return start(port, m_extraArgs);
}

bool SocketIoTestServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QUrl SocketIoTestServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

}  // namespace test_support
