#include "support/http/raw_peers.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test_support::http {

namespace {
// Calls `then` once the request head (up to the blank line) has been read, and with `wholeBody`
// its body too (as long as its Content-Length says).
void afterRequestHead(QTcpSocket* socket, std::function<void(QTcpSocket*)> then,
                      bool wholeBody = false)
{
    auto buffer = std::make_shared<QByteArray>();
    auto fired = std::make_shared<bool>(false);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, fired, then,
                                                              wholeBody] {
        *buffer += socket->readAll();
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (*fired || end < 0)
            return;
        if (wholeBody) {
            qsizetype length = 0;
            for (const QByteArray& line : buffer->left(end).split('\n')) {
                if (line.trimmed().toLower().startsWith("content-length:"))
                    length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
            if (buffer->size() < end + 4 + length)
                return;
        }
        *fired = true;
        then(socket);
    });
}
} // namespace

RawTcpServer::RawTcpServer(Behaviour behaviour)
    : m_behaviour(std::move(behaviour))
{
    listen(QHostAddress::LocalHost, 0);
}

QString RawTcpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void RawTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    ++m_connections;
    connect(socket, &QTcpSocket::disconnected, this, [this] { ++m_closedByPeer; });
    m_behaviour(socket);
}

RawTcpServer::Behaviour RawTcpServer::silent()
{
    return [](QTcpSocket* socket) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    };
}

RawTcpServer::Behaviour RawTcpServer::neverReads()
{
    // Qt would otherwise drain the kernel buffer into its own, without limit.
    return [](QTcpSocket* socket) { socket->setReadBufferSize(1); };
}

RawTcpServer::Behaviour RawTcpServer::closeAfterRequest()
{
    return [](QTcpSocket* socket) { afterRequestHead(socket, [](QTcpSocket* s) { s->close(); }); };
}

RawTcpServer::Behaviour RawTcpServer::answersInTurn(QList<QByteArray> answers)
{
    auto next = std::make_shared<qsizetype>(0);
    return [answers, next](QTcpSocket* socket) {
        const qsizetype turn = (*next)++;
        if (turn >= answers.size())
            return socket->close();
        afterRequestHead(socket, [answer = answers[turn]](QTcpSocket* s) {
            if (!answer.isEmpty()) {
                s->write(answer);
                s->flush();
            }
            s->close();
        });
    };
}

RawTcpServer::Behaviour RawTcpServer::keptInTurn(QList<QList<QByteArray>> answers,
                                                 std::shared_ptr<int> requests)
{
    auto next = std::make_shared<qsizetype>(0);
    return [answers, next, requests](QTcpSocket* socket) {
        const QList<QByteArray> mine = *next < answers.size() ? answers[*next] : QList<QByteArray>();
        ++*next;
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<qsizetype>(0);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
            *buffer += socket->readAll();
            for (;;) {
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                qsizetype length = 0;
                for (const QByteArray& line : buffer->left(end).split('\n')) {
                    if (line.trimmed().toLower().startsWith("content-length:"))
                        length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                }
                if (buffer->size() < end + 4 + length)
                    return;
                buffer->remove(0, end + 4 + length);
                ++*requests;
                const qsizetype turn = (*answered)++;
                if (turn >= mine.size() || mine[turn].isEmpty()) {
                    // A linger of zero makes the close a reset.
                    const linger reset{1, 0};
                    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                                 sizeof reset);
                    socket->abort();
                    return;
                }
                socket->write(mine[turn]);
                socket->flush();
            }
        });
    };
}

RawTcpServer::Behaviour RawTcpServer::trickle(QByteArray head, QByteArray body, int intervalMs,
                                              int stopAfter)
{
    return [=](QTcpSocket* socket) {
        afterRequestHead(socket, [=](QTcpSocket* s) {
            s->write(head);
            auto* timer = new QTimer(s);
            timer->setTimerType(Qt::PreciseTimer);
            auto sent = std::make_shared<int>(0);
            QObject::connect(timer, &QTimer::timeout, s, [=] {
                const int limit = stopAfter >= 0 ? stopAfter : int(body.size());
                if (*sent >= limit) {
                    timer->stop();
                    s->disconnectFromHost();
                    return;
                }
                s->write(body.mid(*sent, 1));
                ++*sent;
            });
            timer->start(intervalMs);
        });
    };
}

QByteArray responseHead(int status, const QList<QByteArray>& headerLines)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\n";
    for (const auto& line : headerLines)
        head += line + "\r\n";
    return head + "\r\n";
}

ScriptedPeer::ScriptedPeer(QByteArray head)
    : m_server([this, head](QTcpSocket* socket) {
        afterRequestHead(socket, [this, head](QTcpSocket* s) {
            s->write(head);
            m_socket = s;
        });
    })
{
}

void ScriptedPeer::send(const QByteArray& bytes)
{
    if (m_socket)
        m_socket->write(bytes);
}

namespace {
// Keeps a little ahead of the socket: a new chunk whenever what is queued runs low.
void pour(QTcpSocket* s, qint64 total, std::shared_ptr<qint64> poured)
{
    constexpr qint64 kChunk = 64 * 1024;
    static const QByteArray chunk = QByteArray::number(kChunk, 16) + "\r\n"
                                    + QByteArray(int(kChunk), 'f') + "\r\n";
    while (s->bytesToWrite() < 4 * kChunk && *poured < total) {
        s->write(chunk);
        *poured += kChunk;
        if (*poured >= total)
            s->write("0\r\n\r\n");
    }
}
} // namespace

Firehose::Firehose(qint64 total)
    : m_server([total, written = m_written](QTcpSocket* socket) {
        afterRequestHead(socket, [total, written](QTcpSocket* s) {
            auto poured = std::make_shared<qint64>(0);
            QObject::connect(s, &QTcpSocket::bytesWritten, s, [s, total, written, poured](qint64 n) {
                *written += n;
                pour(s, total, poured);
            });
            s->write(responseHead(200, {"Content-Type: application/json",
                                        "Transfer-Encoding: chunked"}));
            pour(s, total, poured);
        }, /*wholeBody=*/true);
    })
{
}

UnacceptedListener::UnacceptedListener()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 0) != 0)
        return;
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);

    m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(m_filler, F_SETFL, O_NONBLOCK);
    ::connect(m_filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    pollfd wait{m_filler, POLLOUT, 0};
    int error = 0;
    socklen_t errorLength = sizeof error;
    if (::poll(&wait, 1, 5000) != 1
        || ::getsockopt(m_filler, SOL_SOCKET, SO_ERROR, &error, &errorLength) != 0 || error != 0)
        return;
    // The filler counts as connected once its handshake's answer arrives; the listener queues it
    // a moment later, when the last step of the handshake is processed (on a busy machine, later
    // still). Until then a further connection would still be taken in, so wait for the queue to
    // hold the filler (a listening socket's queue length is reported as its unacknowledged count).
    for (int tries = 0; tries < 5000; ++tries) {
        tcp_info info{};
        socklen_t infoLength = sizeof info;
        if (::getsockopt(m_listener, IPPROTO_TCP, TCP_INFO, &info, &infoLength) != 0)
            return;
        if (info.tcpi_unacked >= 1) {
            m_ready = true;
            return;
        }
        ::usleep(1000);
    }
}

UnacceptedListener::~UnacceptedListener()
{
    if (m_filler >= 0)
        ::close(m_filler);
    if (m_listener >= 0)
        ::close(m_listener);
}

QString UnacceptedListener::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

SelfSignedTlsServer::SelfSignedTlsServer()
{
    if (!QSslSocket::supportsSsl()) {
        m_unavailable = QStringLiteral("no TLS backend");
        return;
    }
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1"});
    if (!openssl.waitForFinished(10000) || openssl.exitCode() != 0) {
        m_unavailable = QStringLiteral("openssl could not make a certificate");
        return;
    }
    QFile keyFile(key);
    QFile certFile(cert);
    keyFile.open(QIODevice::ReadOnly);
    certFile.open(QIODevice::ReadOnly);
    m_key = QSslKey(keyFile.readAll(), QSsl::Ec);
    m_certificate = QSslCertificate(certFile.readAll());
    if (m_key.isNull() || m_certificate.isNull()) {
        m_unavailable = QStringLiteral("unreadable certificate");
        return;
    }
    if (!listen(QHostAddress::LocalHost, 0))
        m_unavailable = errorString();
}

QString SelfSignedTlsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void SelfSignedTlsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->startServerEncryption();
}

RefusingPort::RefusingPort()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return;
    socklen_t length = sizeof address;
    ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

QString RefusingPort::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

} // namespace test_support::http
