#include "support/xvfb_server.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <algorithm>

namespace test_support {

XvfbServer::XvfbServer(QSize screen, int limitMs)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        m_fault = QStringLiteral("Xvfb is not installed");
        return;
    }
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -displayfd 1: the server looks for a free number and writes it, with a newline, to its
    // standard output once it is ready for clients.
    m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"),
                             QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(10000)) {
        m_fault = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return;
    }
    QByteArray said;
    QDeadlineTimer deadline(limitMs);
    while (!said.contains('\n') && m_server.state() == QProcess::Running && !deadline.hasExpired()) {
        m_server.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
        said += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int number = said.trimmed().toInt(&ok);
    if (!said.contains('\n') || !ok) {
        m_fault = m_server.state() == QProcess::Running
                      ? QStringLiteral("Xvfb named no display within %1 ms").arg(limitMs)
                      : QStringLiteral("Xvfb ended before it named a display");
        return;
    }
    m_display = QStringLiteral(":%1").arg(number);
}

XvfbServer::~XvfbServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool XvfbServer::isUp() const
{
    return !m_display.isEmpty() && m_server.state() == QProcess::Running;
}

QProcessEnvironment XvfbServer::environment() const
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

} // namespace test_support
