#include "support/xvfb_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include <algorithm>

namespace test_support {

namespace {

// Where every test server's claims lie: one directory for the whole machine, as X's own are.
QString claimPath(int number)
{
    const QString dir = QDir::tempPath() + QStringLiteral("/zirvel-test-displays");
    QDir().mkpath(dir);
    return dir + QStringLiteral("/%1.lock").arg(number);
}

// Another X server holds the number, or left its files behind: X's lock and socket.
bool inUseOutside(int number)
{
    return QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
           || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
}

// Whether a client reaches the server's socket.
bool answers(int number, int limitMs)
{
    QLocalSocket socket;
    socket.connectToServer(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
    const bool reached = socket.waitForConnected(limitMs);
    socket.abort();
    return reached;
}

}  // namespace

XvfbServer::XvfbServer(QSize screen, int limitMs)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        m_fault = QStringLiteral("Xvfb is not installed");
        return;
    }
    QDeadlineTimer deadline(limitMs);
    for (int number = kFirstNumber; number < kFirstNumber + kNumbers && !deadline.hasExpired();
         ++number) {
        if (inUseOutside(number))
            continue;
        if (startOn(number, program, screen, int(std::max<qint64>(1, deadline.remainingTime()))))
            return;
        if (!m_fault.isEmpty())
            return;
    }
    if (m_fault.isEmpty())
        m_fault = QStringLiteral("no free display between :%1 and :%2 within %3 ms")
                      .arg(kFirstNumber)
                      .arg(kFirstNumber + kNumbers - 1)
                      .arg(limitMs);
}

bool XvfbServer::startOn(int number, const QString& program, QSize screen, int limitMs)
{
    // The claim first: two test servers never try one number at once, and none takes a number
    // whose server, started by a test, is still running or still leaving.
    auto claim = std::make_unique<QLockFile>(claimPath(number));
    claim->setStaleLockTime(0);
    if (!claim->tryLock(0))
        return false;
    if (inUseOutside(number))
        return false;

    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // An explicit display with -displayfd 1: the server writes the number, with a newline, to
    // its standard output once it is ready for clients; it ends at once when another server
    // (not a test's) holds the number. -noreset: by default the server starts itself over each
    // time its last client leaves, and a client that connects in that moment is refused (a
    // test's probe with xwininfo leaves just as the program it waits for connects).
    m_server.start(program, {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"),
                             QStringLiteral("1"), QStringLiteral("-noreset"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(10000)) {
        m_fault = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    QByteArray said;
    QDeadlineTimer deadline(limitMs);
    while (!said.contains('\n') && m_server.state() == QProcess::Running && !deadline.hasExpired()) {
        m_server.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
        said += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int named = said.trimmed().toInt(&ok);
    if (!said.contains('\n') || !ok || named != number) {
        const bool running = m_server.state() == QProcess::Running;
        stop();
        if (!running)
            return false;  // the number was another server's: the next one
        m_fault = QStringLiteral("Xvfb named no display within %1 ms").arg(limitMs);
        return false;
    }
    // Ready by its own word; used only once a client has reached it.
    if (!answers(number, int(std::max<qint64>(1000, deadline.remainingTime())))
        || m_server.state() != QProcess::Running) {
        stop();
        m_fault = QStringLiteral("Xvfb on :%1 said it was ready but took no client").arg(number);
        return false;
    }
    m_claim = std::move(claim);
    m_display = QStringLiteral(":%1").arg(number);
    return true;
}

void XvfbServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

XvfbServer::~XvfbServer()
{
    // The server is gone, its socket and lock removed, before the claim is let go.
    stop();
    m_claim.reset();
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
