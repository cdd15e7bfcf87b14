#include "app/core/auth/desktop_google_auth.h"

#include "platform/app/hashing.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <coroutine>
#include <stdexcept>

namespace zirvel {

namespace {
constexpr char kUnreserved[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr int kUnreservedCount = 66;
// A browser sends a few hundred bytes; anything far larger is not the redirect.
constexpr int kMaxRequestHead = 16 * 1024;

// application/x-www-form-urlencoded: unreserved characters stay, a space becomes "+".
QString formEncode(const QString& value)
{
    QString out;
    for (const char c : value.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-'
            || b == '.' || b == '_' || b == '~')
            out += QLatin1Char(c);
        else if (b == ' ')
            out += QLatin1Char('+');
        else
            out += QLatin1Char('%') + QString::number(b, 16).toUpper().rightJustified(2, '0');
    }
    return out;
}

void writeReply(QTcpSocket* socket, const QByteArray& head, const QByteArray& body)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(head + "content-length: " + QByteArray::number(body.size())
                  + "\r\nconnection: close\r\n\r\n" + body);
    socket->flush();
    socket->disconnectFromHost();
}

QString htmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}
}  // namespace

DesktopGoogleAuthException::DesktopGoogleAuthException(QString message)
    : m_message(std::move(message))
    , m_what(toString().toStdString())
{
}

QString DesktopGoogleAuthException::toString() const
{
    return QStringLiteral("DesktopGoogleAuthException(") + m_message + QLatin1Char(')');
}

// One sign-in's outcome. The listener is torn down the moment it completes; the waiting
// coroutine resumes from the event loop so that no request handler is still on the stack.
struct DesktopGoogleAuth::Wait : std::enable_shared_from_this<Wait> {
    bool done = false;
    std::optional<QString> token;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
    std::function<void()> onDone;

    void complete(std::optional<QString> result, std::exception_ptr failure)
    {
        if (done)
            return;
        const auto keep = shared_from_this();
        done = true;
        token = std::move(result);
        error = std::move(failure);
        if (auto f = std::exchange(onDone, {}))
            f();
        if (auto w = std::exchange(waiter, {}))
            platform::time::defer([w] { w.resume(); });
    }
};

namespace {
struct WaitAwaiter {
    DesktopGoogleAuth::Wait* wait;
    bool await_ready() const noexcept { return wait->done; }
    void await_suspend(std::coroutine_handle<> h) { wait->waiter = h; }
    void await_resume() const noexcept {}
};

std::exception_ptr authError(const char* message)
{
    return std::make_exception_ptr(DesktopGoogleAuthException(QString::fromLatin1(message)));
}
}  // namespace

DesktopGoogleAuth::DesktopGoogleAuth(DesktopGoogleAuthConfig config, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
{
}

DesktopGoogleAuth::~DesktopGoogleAuth()
{
    if (m_wait)
        m_wait->complete(std::nullopt, nullptr);
    finishRun();
}

bool DesktopGoogleAuth::active() const
{
    return m_wait && !m_wait->done;
}

quint16 DesktopGoogleAuth::listeningPort() const
{
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

QString DesktopGoogleAuth::challengeOf(const QString& verifier)
{
    return platform::app::base64Url(platform::app::sha256(verifier.toLatin1()));
}

QString DesktopGoogleAuth::random(int n)
{
    // Bytes at or above 198 (3 × 66) are drawn again so that every character is equally likely.
    QString out;
    out.reserve(n);
    while (out.size() < n) {
        const QByteArray bytes = platform::app::secureRandomBytes(n);
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 3 * kUnreservedCount && out.size() < n)
                out += QLatin1Char(kUnreserved[b % kUnreservedCount]);
        }
    }
    return out;
}

QUrl DesktopGoogleAuth::authorizationUrl(const QString& origin, const QString& clientId,
                                         const QString& redirectUri, const QString& challenge,
                                         const QString& state)
{
    const std::pair<const char*, QString> params[] = {
        {"client_id", clientId},
        {"redirect_uri", redirectUri},
        {"response_type", QStringLiteral("code")},
        {"scope", QStringLiteral("openid email profile")},
        {"code_challenge", challenge},
        {"code_challenge_method", QStringLiteral("S256")},
        {"state", state},
        {"prompt", QStringLiteral("select_account")},
    };
    QString query;
    for (const auto& [name, value] : params) {
        if (!query.isEmpty())
            query += QLatin1Char('&');
        query += QLatin1String(name) + QLatin1Char('=') + formEncode(value);
    }
    return QUrl(origin + QStringLiteral("/o/oauth2/v2/auth?") + query, QUrl::StrictMode);
}

QCoro::Task<std::optional<QString>> DesktopGoogleAuth::signIn()
{
    if (active())
        throw std::logic_error(
            QStringLiteral("DesktopGoogleAuth: аль хэдийн явж байна").toStdString());

    auto* server = new QTcpServer(this);
    if (!server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
        const QString reason = server->errorString();
        delete server;
        throw std::runtime_error(reason.toStdString());
    }
    m_server = server;
    connect(server, &QTcpServer::newConnection, this, &DesktopGoogleAuth::onConnection);
    m_redirectUri = QStringLiteral("http://127.0.0.1:") + QString::number(server->serverPort());
    m_verifier = random(64);
    m_state = random(32);
    const QUrl url = authorizationUrl(m_config.authorizationOrigin, m_config.clientId,
                                      m_redirectUri, challengeOf(m_verifier), m_state);
    m_authUrl = url;
    const auto wait = std::make_shared<Wait>();
    m_wait = wait;
    wait->onDone = [self = QPointer<DesktopGoogleAuth>(this), w = wait.get()] {
        if (self && self->m_wait.get() == w)
            self->finishRun();
    };

    const bool opened = m_config.openUrl && m_config.openUrl(url);
    if (!opened)
        wait->complete(std::nullopt, authError("browser did not open"));

    platform::time::Timer limit;
    if (!wait->done)
        limit = platform::time::after(m_config.timeout, [weak = std::weak_ptr<Wait>(wait)] {
            if (const auto w = weak.lock())
                w->complete(std::nullopt, authError("timeout"));
        });
    co_await WaitAwaiter{wait.get()};
    limit.cancel();
    if (wait->error)
        std::rethrow_exception(wait->error);
    const std::optional<QString> token = wait->token;
    co_return token;
}

bool DesktopGoogleAuth::reopen()
{
    if (!m_authUrl || !active() || !m_config.openUrl)
        return false;
    return m_config.openUrl(*m_authUrl);
}

void DesktopGoogleAuth::cancel()
{
    if (active())
        m_wait->complete(std::nullopt, nullptr);
}

void DesktopGoogleAuth::finishRun()
{
    m_exchanging = false;
    m_idle.clear();
    m_wait.reset();
    m_authUrl.reset();
    m_verifier.clear();
    m_state.clear();
    if (m_server) {
        m_server->disconnect(this);
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    const auto open = m_pending.keys();
    m_pending.clear();
    for (QTcpSocket* socket : open) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void DesktopGoogleAuth::onConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        // Owned here, so an answered connection can finish sending after the listener closed.
        socket->setParent(this);
        m_pending.insert(socket, {});
        // A browser sends its request at once; a connection left silent would hold a slot.
        m_idle[socket] = platform::time::after(m_config.idleLimit, [this, socket] {
            m_idle.erase(socket);
            if (!m_pending.contains(socket))
                return;
            m_pending.remove(socket);
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            m_idle.erase(socket);
            socket->deleteLater();
        });
    }
}

void DesktopGoogleAuth::onReadable(QTcpSocket* socket)
{
    const auto it = m_pending.find(socket);
    if (it == m_pending.end()) {
        socket->readAll();  // already being answered
        return;
    }
    it->append(socket->readAll());
    const qsizetype headEnd = it->indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (it->size() > kMaxRequestHead) {
            m_pending.erase(it);
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const QByteArray requestLine = it->left(it->indexOf("\r\n"));
    it->clear();
    it->squeeze();
    m_idle.erase(socket);
    // Further bytes on this connection are ignored: it is answered once and closed.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    const QList<QByteArray> parts = requestLine.split(' ');
    handle(socket, parts.size() >= 2 ? parts[1] : QByteArray());
}

void DesktopGoogleAuth::handle(QTcpSocket* socket, const QByteArray& target)
{
    const qsizetype q = target.indexOf('?');
    const QByteArray path = q < 0 ? target : target.left(q);
    QString rawQuery = q < 0 ? QString() : QString::fromLatin1(target.mid(q + 1));
    rawQuery.replace(QLatin1Char('+'), QStringLiteral("%20"));
    const QUrlQuery query(rawQuery);
    const auto param = [&query](const QString& key) -> std::optional<QString> {
        if (!query.hasQueryItem(key))
            return std::nullopt;
        return query.queryItemValue(key, QUrl::FullyDecoded);
    };

    const std::shared_ptr<Wait> wait = m_wait;
    const std::optional<QString> state = param(QStringLiteral("state"));
    if (path != "/" || !wait || wait->done || !state || *state != m_state) {
        m_pending.remove(socket);
        writeReply(socket, "HTTP/1.1 404 Not Found\r\n", {});
        return;
    }

    // The state is good for one callback: a second one while the first code is being
    // exchanged (a replayed or forged redirect) is refused.
    if (m_exchanging) {
        m_pending.remove(socket);
        writeReply(socket, "HTTP/1.1 409 Conflict\r\n", {});
        return;
    }
    const QString code = param(QStringLiteral("code")).value_or(QString());
    if (!code.isEmpty()) {
        m_exchanging = true;
        // Still counted as open: a sign-in that ends meanwhile drops this connection too.
        runExchange(this, socket, wait, code);
        return;
    }
    respond(socket, false);
    if (wait->done)
        return;
    const std::optional<QString> error = param(QStringLiteral("error"));
    if (error == QStringLiteral("access_denied"))
        wait->complete(std::nullopt, nullptr);
    else
        wait->complete(std::nullopt, std::make_exception_ptr(DesktopGoogleAuthException(
                                         QStringLiteral("google error: ")
                                         + error.value_or(QStringLiteral("null")))));
}

QCoro::Task<void> DesktopGoogleAuth::runExchange(QPointer<DesktopGoogleAuth> self,
                                                 QPointer<QTcpSocket> socket,
                                                 std::shared_ptr<Wait> wait, QString code)
{
    const auto exchange = self->m_config.exchange;
    const auto page = self->m_config.page;
    std::optional<QString> token;
    std::exception_ptr error;
    try {
        if (!exchange)
            throw DesktopGoogleAuthException(QStringLiteral("no idToken"));
        QString received =
            co_await exchange(std::move(code), self->m_verifier, self->m_redirectUri);
        token = std::move(received);
    } catch (...) {
        error = std::current_exception();
    }
    if (self && socket) {
        self->m_pending.remove(socket.data());
        writeReply(socket, okHead(), page ? page(token.has_value()).toUtf8() : QByteArray());
    }
    wait->complete(std::move(token), error);
}

void DesktopGoogleAuth::respond(QTcpSocket* socket, bool ok)
{
    m_pending.remove(socket);
    writeReply(socket, okHead(), m_config.page ? m_config.page(ok).toUtf8() : QByteArray());
}

QByteArray DesktopGoogleAuth::okHead()
{
    return "HTTP/1.1 200 OK\r\ncontent-type: text/html; charset=utf-8\r\n"
           "cache-control: no-store\r\n";
}

QString desktopAuthPage(const QString& message, bool ok, const QString& title,
                        const QString& heading)
{
    QStringList lines;
    for (const QString& line : message.split(QLatin1Char('\n')))
        lines << htmlEscape(line);
    const QString check =
        ok ? QStringLiteral(
            "<div class=\"check\" aria-hidden=\"true\"><svg width=\"26\" height=\"26\" "
            "viewBox=\"0 0 24 24\"><path d=\"M5 12.5L9.5 17L19 7.5\" fill=\"none\" "
            "stroke=\"#FFFFFF\" stroke-width=\"3.5\" stroke-linecap=\"round\" "
            "stroke-linejoin=\"round\"/></svg></div>")
           : QString();
    static const QString style = QStringLiteral(
        "html,body{height:100%;margin:0}"
        "body{display:flex;align-items:center;justify-content:center;background-color:#FFF6EA;"
        "background-image:radial-gradient(#EADCC6 1.3px,transparent 1.3px);"
        "background-size:28px 28px;font-family:\"Segoe UI\",system-ui,sans-serif;"
        "color:#2A1F1D}"
        ".card{box-sizing:border-box;width:min(520px,calc(100% - 32px));background:#FFFFFF;"
        "border:2.5px solid #2A1F1D;border-radius:26px;box-shadow:0 7px 0 #2A1F1D;"
        "padding:34px 36px;text-align:center}"
        ".brand{font-weight:900;font-size:15px;letter-spacing:1.5px;color:#F0662B;"
        "text-transform:uppercase}"
        ".check{width:52px;height:52px;border-radius:50%;background:#1A936F;margin:16px auto 0;"
        "display:flex;align-items:center;justify-content:center}"
        "h1{margin:14px 0 8px;font-size:30px;font-weight:900}"
        "p{margin:0;font-size:17px;line-height:1.5;color:#4F3E38}");
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1\"><title>")
           + htmlEscape(title) + QStringLiteral("</title><style>") + style
           + QStringLiteral("</style></head><body><div class=\"card\"><div class=\"brand\">"
                            "Zirvel</div>")
           + check + QStringLiteral("<h1>") + htmlEscape(heading) + QStringLiteral("</h1><p>")
           + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p></div></body></html>\n");
}

}  // namespace zirvel
