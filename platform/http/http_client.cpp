#include "platform/http/http_client.h"

#include "platform/http/percent_encoding.h"
#include "platform/http/plain_transport.h"
#include "platform/time/clock.h"
#include "platform/time/pending_work.h"

#include <algorithm>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslError>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <coroutine>

namespace platform::http {

namespace {
using std::chrono::milliseconds;

constexpr int kMaxRedirects = 5;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool expectsBody(int status)
{
    return status != 204 && status != 304;
}

bool isHttpScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == u"https" ? 443 : 80)
                  == b.port(b.scheme() == u"https" ? 443 : 80);
}

HttpErrorKind classify(QNetworkReply::NetworkError error, bool sending, bool receiving)
{
    using E = QNetworkReply::NetworkError;
    switch (error) {
    case E::ConnectionRefusedError:
    case E::ProxyConnectionRefusedError:
        return HttpErrorKind::connectionRefused;
    case E::RemoteHostClosedError:
    case E::ProxyConnectionClosedError:
        return HttpErrorKind::connectionReset;
    case E::HostNotFoundError:
    case E::ProxyNotFoundError:
        return HttpErrorKind::hostLookup;
    case E::TimeoutError:
    case E::ProxyTimeoutError:
        return receiving ? HttpErrorKind::receiveTimeout
               : sending ? HttpErrorKind::sendTimeout
                         : HttpErrorKind::connectTimeout;
    case E::OperationCanceledError:
        return HttpErrorKind::cancelled;
    case E::SslHandshakeFailedError:
        return HttpErrorKind::tls;
    case E::ProtocolUnknownError:
        return HttpErrorKind::badAddress;
    default:
        return HttpErrorKind::other;
    }
}

HttpHeaders responseHeaders(const QNetworkReply& reply)
{
    HttpHeaders headers;
    for (const auto& [name, value] : reply.rawHeaderPairs())
        headers.add(name, value);
    return headers;
}

// "." or ".." as a segment of a request path, written plainly or percent-encoded: QUrl would
// resolve it away and the request would reach another resource than the one its ids named.
bool hasDotSegment(const QString& path)
{
    static const QRegularExpression origin(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://[^/?#]*"));
    QString rest = path;
    rest.remove(origin);
    static const QRegularExpression queryOrFragment(QStringLiteral("[?#]"));
    const qsizetype end = rest.indexOf(queryOrFragment);
    if (end >= 0)
        rest.truncate(end);
    for (const QString& segment : rest.split(u'/')) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (decoded == u"." || decoded == u"..")
            return true;
    }
    return false;
}

QByteArray jsonBytes(const boost::json::value& value)
{
    const std::string text = boost::json::serialize(value);
    return QByteArray(text.data(), qsizetype(text.size()));
}
} // namespace

// One exchange on the wire (one hop of a possibly redirected request). Lives in the frame of the
// coroutine that awaits it; the signal handlers and timers it owns die with it.
struct HttpClient::Transfer {
    enum class Phase { connecting, sending, receiving };

    QPointer<QNetworkReply> reply;
    // Receiver of our connections, so that only they are cut when the transfer ends (Qt has
    // its own on the reply).
    QObject context;
    std::coroutine_handle<> waiter;
    bool done = false;
    Phase phase = Phase::connecting;
    milliseconds connectLimit{0};
    milliseconds sendLimit{0};
    milliseconds receiveLimit{0};
    qint64 uploadSize = 0;
    time::Timer limit;
    // The request's overall limit, armed for what is left of it when this hop starts.
    time::Timer deadline;
    HttpErrorKind limitKind = HttpErrorKind::connectTimeout;
    time::Micros limitUs = 0;
    time::Micros lastActivityUs = 0;
    // Set when the transfer was ended from this side (limit, cancel, client gone, file error).
    std::optional<HttpErrorKind> forcedKind;
    QString forcedDetail;
    QStringList sslErrors;

    const HttpRequest* request = nullptr;
    QFile* file = nullptr; // the part file, for a download
    ProgressCallback onProgress;
    bool statusSeen = false;
    bool writingFile = false;
    bool observing = false;  // an accepted body with a chunk observer
    QByteArray body;
    qint64 received = 0;
    qint64 total = -1;
    qint64 maxBytes = 0;

    void arm(milliseconds ms, HttpErrorKind kind)
    {
        limitKind = kind;
        limitUs = ms.count() * 1000;
        lastActivityUs = time::monotonicUs();
        if (limitUs <= 0) {
            limit.cancel();
            return;
        }
        limit = time::after(ms, [this] { onLimit(); });
    }

    // A timer per arrival of bytes would be churn: the timer is set once per limit and, when it
    // fires, waits out what is left since the last activity.
    void onLimit()
    {
        const time::Micros idle = time::monotonicUs() - lastActivityUs;
        if (idle < limitUs) {
            const auto rest = milliseconds((limitUs - idle + 999) / 1000);
            limit = time::after(rest, [this] { onLimit(); });
            return;
        }
        abortWith(limitKind, {});
    }

    // Enters a phase (arming its limit) or, when already in it, counts as activity.
    void enter(Phase next)
    {
        if (next == phase && phase != Phase::connecting) {
            lastActivityUs = time::monotonicUs();
            return;
        }
        phase = next;
        if (next == Phase::sending)
            arm(sendLimit, HttpErrorKind::sendTimeout);
        else if (next == Phase::receiving)
            arm(receiveLimit, HttpErrorKind::receiveTimeout);
    }

    void start()
    {
        arm(connectLimit, HttpErrorKind::connectTimeout);
        QNetworkReply* r = reply;
        // requestSent comes once the head is written; a body may still be on its way.
        QObject::connect(r, &QNetworkReply::uploadProgress, &context, [this](qint64 sent, qint64) {
            if (sent <= 0 || phase == Phase::receiving)
                return;
            enter(sent >= uploadSize ? Phase::receiving : Phase::sending); // restarts the limit
        });
        // The reply hands its read-buffer limit to the network thread only once its exchange
        // has begun, and drops a limit set before that. A request without a body begins inside
        // the call that makes the reply, so the limit set just after it holds; one with a body
        // begins on the next turn of the event loop, so the limit is set again on the turn after
        // (queued behind the start, it reaches the network thread before the first answer
        // byte). A redirect begins a new exchange: the limit is set again once its request is
        // out.
        QMetaObject::invokeMethod(
            &context,
            [this] {
                // A request that ended within the turn has no reply left to hold.
                if (reply)
                    reply->setReadBufferSize(HttpClientOptions::kReadBufferBytes);
            },
            Qt::QueuedConnection);
        QObject::connect(r, &QNetworkReply::requestSent, &context, [this] {
            reply->setReadBufferSize(HttpClientOptions::kReadBufferBytes);
            if (phase == Phase::connecting)
                enter(uploadSize > 0 ? Phase::sending : Phase::receiving);
        });
        // Over HTTP/2 the handshake is the surest sign that the connection stands.
        QObject::connect(r, &QNetworkReply::encrypted, &context, [this] {
            if (phase == Phase::connecting)
                enter(uploadSize > 0 ? Phase::sending : Phase::receiving);
        });
        QObject::connect(r, &QNetworkReply::metaDataChanged, &context, [this] { onMetaData(); });
        QObject::connect(r, &QNetworkReply::readyRead, &context, [this] { onData(); });
        QObject::connect(r, &QNetworkReply::sslErrors, &context,
                         [this](const QList<QSslError>& errors) {
                             for (const auto& e : errors)
                                 sslErrors << e.errorString();
                         });
        QObject::connect(r, &QNetworkReply::finished, &context, [this] { onFinished(); });
    }

    void onMetaData()
    {
        enter(Phase::receiving);
        if (statusSeen)
            return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        statusSeen = true;
        const int code = status.toInt();
        const bool followed = isRedirect(code) && !request->accepts(code);
        const bool accepted = request->accepts(code) && !followed && expectsBody(code);
        writingFile = file && accepted;
        observing = accepted && request->chunkObserver;
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && length > maxBytes) {
            abortWith(HttpErrorKind::tooLarge, QStringLiteral("response body too large"));
            return;
        }
        if (!writingFile) {
            // One allocation of the announced size instead of a doubling series (within the
            // limit, which the arriving bytes are still held to).
            if (ok && length > 0)
                body.reserve(qsizetype(length));
            return;
        }
        total = ok ? length : -1;
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
            abortWith(HttpErrorKind::other, u"cannot write " + file->fileName());
    }

    void onData()
    {
        if (done)
            return;
        if (!statusSeen)
            onMetaData();
        enter(Phase::receiving); // every arrival restarts the receive limit
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty() || done)
            return;
        const qint64 sofar = writingFile ? received : body.size();
        if (chunk.size() > maxBytes - sofar) {
            abortWith(HttpErrorKind::tooLarge, QStringLiteral("response body too large"));
            return;
        }
        if (observing)
            request->chunkObserver(chunk);
        if (!writingFile) {
            body += chunk;
            return;
        }
        if (file->write(chunk) != chunk.size()) {
            abortWith(HttpErrorKind::other, u"cannot write " + file->fileName());
            return;
        }
        received += chunk.size();
        if (onProgress)
            onProgress(received, total); // may cancel: nothing follows
    }

    void onFinished()
    {
        if (done)
            return;
        if (!forcedKind && reply->bytesAvailable() > 0)
            onData();
        if (done)
            return;
        finish();
    }

    void abortWith(HttpErrorKind kind, QString detail)
    {
        if (done)
            return;
        forcedKind = kind;
        forcedDetail = std::move(detail);
        finish();
        if (reply)
            reply->abort();
    }

    void finish()
    {
        done = true;
        limit.cancel();
        deadline.cancel();
        if (reply)
            QObject::disconnect(reply, nullptr, &context, nullptr);
        // Resumed from the event loop, never inside a signal or timer of this transfer.
        if (waiter)
            time::defer([h = waiter] { h.resume(); });
    }
};

namespace {
struct TransferAwaiter {
    HttpClient::Transfer* transfer;
    bool await_ready() const noexcept { return transfer->done; }
    void await_suspend(std::coroutine_handle<> h) noexcept { transfer->waiter = h; }
    void await_resume() const noexcept {}
};
} // namespace

HttpRequest::HttpRequest() = default;

HttpRequest& HttpRequest::addQuery(const QString& name, const QString& value)
{
    query.emplace_back(name, value);
    return *this;
}

HttpRequest& HttpRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    headers.set(name, value);
    return *this;
}

HttpRequest& HttpRequest::setExtra(const QString& key, const QVariant& value)
{
    extras.insert(key, value);
    return *this;
}

HttpRequest& HttpRequest::setJson(boost::json::value body)
{
    json = std::move(body);
    return *this;
}

HttpRequest& HttpRequest::setResponseType(ResponseType type)
{
    responseType = type;
    return *this;
}

HttpRequest& HttpRequest::setConnectLimit(std::chrono::milliseconds limit)
{
    connectLimit = limit;
    return *this;
}

HttpRequest& HttpRequest::setSendLimit(std::chrono::milliseconds limit)
{
    sendLimit = limit;
    return *this;
}

HttpRequest& HttpRequest::setReceiveLimit(std::chrono::milliseconds limit)
{
    receiveLimit = limit;
    return *this;
}

HttpRequest& HttpRequest::setDeadline(std::chrono::milliseconds limit)
{
    deadline = limit;
    return *this;
}

HttpRequest& HttpRequest::setCancelToken(CancelToken token)
{
    cancel = std::move(token);
    return *this;
}

HttpRequest& HttpRequest::setMaxBodyBytes(qint64 limit)
{
    maxBodyBytes = limit;
    return *this;
}

HttpRequest& HttpRequest::setChunkObserver(std::function<void(const QByteArray&)> observer)
{
    chunkObserver = std::move(observer);
    return *this;
}

bool HttpRequest::accepts(int status) const
{
    if (acceptedStatuses.empty())
        return status >= 200 && status <= 299;
    return std::find(acceptedStatuses.begin(), acceptedStatuses.end(), status)
           != acceptedStatuses.end();
}

QUrl resolveUrl(const QString& baseUrl, const QString& path, const QueryParams& query)
{
    static const QRegularExpression absolute(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QString joined;
    if (absolute.match(path).hasMatch() || baseUrl.isEmpty()) {
        joined = path;
    } else if (path.isEmpty()) {
        joined = baseUrl;
    } else {
        const bool baseSlash = baseUrl.endsWith(u'/');
        const bool pathSlash = path.startsWith(u'/');
        if (baseSlash && pathSlash)
            joined = baseUrl + path.mid(1);
        else if (baseSlash || pathSlash)
            joined = baseUrl + path;
        else
            joined = baseUrl + u'/' + path;
    }
    QUrl url(joined, QUrl::StrictMode);
    if (!url.isValid() || query.empty())
        return url;
    QByteArray encoded = url.query(QUrl::FullyEncoded).toLatin1();
    for (const auto& [key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += (percentEncoded(key) + u'=' + percentEncoded(value)).toLatin1();
    }
    url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url;
}

HttpClient::HttpClient(HttpClientOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_manager(new QNetworkAccessManager(this))
{
}

HttpClient::~HttpClient()
{
    abortAll();
    // Later, not now: the client may be destroyed from inside one of its replies' signals.
    m_manager->setParent(nullptr);
    m_manager->deleteLater();
}

void HttpClient::abortAll()
{
    const auto transfers = std::exchange(m_transfers, {});
    for (Transfer* t : transfers)
        t->abortWith(HttpErrorKind::cancelled, QStringLiteral("client closed"));
}

void HttpClient::addRequestInterceptor(RequestInterceptor interceptor)
{
    m_requestInterceptors.push_back(std::move(interceptor));
}

void HttpClient::addErrorInterceptor(ErrorInterceptor interceptor)
{
    m_errorInterceptors.push_back(std::move(interceptor));
}

void HttpClient::addAnswerObserver(AnswerObserver observer)
{
    m_answerObservers.push_back(std::move(observer));
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    return run(std::move(request), {}, {});
}

QCoro::Task<HttpResponse> HttpClient::get(QString path, HttpRequest request)
{
    request.method = "GET";
    request.path = std::move(path);
    return run(std::move(request), {}, {});
}

QCoro::Task<HttpResponse> HttpClient::post(QString path, std::optional<boost::json::value> json,
                                           HttpRequest request)
{
    request.method = "POST";
    request.path = std::move(path);
    if (json)
        request.json = std::move(json);
    return run(std::move(request), {}, {});
}

QCoro::Task<HttpResponse> HttpClient::put(QString path, std::optional<boost::json::value> json,
                                          HttpRequest request)
{
    request.method = "PUT";
    request.path = std::move(path);
    if (json)
        request.json = std::move(json);
    return run(std::move(request), {}, {});
}

QCoro::Task<HttpResponse> HttpClient::patch(QString path, std::optional<boost::json::value> json,
                                            HttpRequest request)
{
    request.method = "PATCH";
    request.path = std::move(path);
    if (json)
        request.json = std::move(json);
    return run(std::move(request), {}, {});
}

QCoro::Task<HttpResponse> HttpClient::del(QString path, HttpRequest request)
{
    request.method = "DELETE";
    request.path = std::move(path);
    return run(std::move(request), {}, {});
}

QCoro::Task<HttpResponse> HttpClient::download(QString path, QString filePath,
                                               ProgressCallback onProgress, HttpRequest request)
{
    request.method = "GET";
    request.path = std::move(path);
    request.responseType = ResponseType::bytes;
    return run(std::move(request), std::move(filePath), std::move(onProgress));
}

namespace {
// Why a header cannot go out as it is, or nothing. A name is a token; a value is printable ASCII
// and tabs: a control character ends or splits the line on the wire (a server refuses the whole
// request with a bare 400), and bytes past ASCII are read differently by different servers.
std::optional<QString> headerFault(const QByteArray& name, const QByteArray& value)
{
    static const QByteArray kTokenMarks = QByteArrayLiteral("!#$%&'*+-.^_`|~");
    const auto tokenChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || kTokenMarks.contains(c);
    };
    const QString shown = QString::fromLatin1(name.left(64));
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), tokenChar))
        return u"header name \"" + shown + u"\" is not a token";
    for (qsizetype i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        if (byte != '\t' && (byte < 0x20 || byte > 0x7E))
            return u"header " + shown + u" holds byte 0x" + QString::number(byte, 16)
                   + u" at " + QString::number(i) + u", which a header cannot carry";
    }
    return std::nullopt;
}

QNetworkReply* sendOn(QNetworkAccessManager& manager, const QNetworkRequest& request,
                      const QByteArray& method, const std::optional<QByteArray>& body)
{
    if (method == "GET" && !body)
        return manager.get(request);
    if (method == "HEAD" && !body)
        return manager.head(request);
    if (method == "DELETE" && !body)
        return manager.deleteResource(request);
    if (method == "POST")
        return manager.post(request, body.value_or(QByteArray()));
    if (method == "PUT")
        return manager.put(request, body.value_or(QByteArray()));
    return manager.sendCustomRequest(request, method, body.value_or(QByteArray()));
}

// Hands the reply back to Qt when the exchange is over (it may already be gone with the client).
struct ReplyRelease {
    QPointer<QNetworkReply>* reply;
    ~ReplyRelease()
    {
        if (*reply)
            (*reply)->deleteLater();
    }
};
} // namespace

QCoro::Task<HttpResponse> HttpClient::run(HttpRequest request, QString filePath,
                                          ProgressCallback onProgress)
{
    QPointer<HttpClient> self(this);
    // Copies: the client may be destroyed while this request waits.
    const auto requestInterceptors = m_requestInterceptors;
    const auto errorInterceptors = m_errorInterceptors;
    const auto answerObservers = m_answerObservers;
    const auto answered = [&](const HttpResponse& response) {
        if (!self)
            return;
        for (const auto& observer : answerObservers)
            observer(request, response);
    };
    const HttpClientOptions options = m_options;
    const bool toFile = !filePath.isEmpty();
    const QString partPath = filePath + u".part";
    const QString closed = QStringLiteral("client closed");

    std::optional<HttpError> failure;
    try {
        HttpHeaders headers = options.headers;
        headers.merge(request.headers);
        if (request.json && !headers.contains("Content-Type"))
            headers.set("Content-Type", "application/json");
        request.headers = std::move(headers);
        request.method = request.method.toUpper();
        request.url = resolveUrl(options.baseUrl, request.path, request.query);
        const QString pathBefore = request.path;
        const QueryParams queryBefore = request.query;

        for (const auto& interceptor : requestInterceptors) {
            co_await interceptor(request);
            if (!self)
                throw HttpError(HttpErrorKind::cancelled, request.method, request.url, closed);
        }
        if (request.path != pathBefore || request.query != queryBefore)
            request.url = resolveUrl(options.baseUrl, request.path, request.query);
        if (hasDotSegment(request.path))
            throw HttpError(HttpErrorKind::badAddress, request.method, request.url,
                            QStringLiteral("a dot segment in the path"));

        for (const auto& [name, value] : request.headers.fields()) {
            if (const std::optional<QString> fault = headerFault(name, value))
                throw HttpError(HttpErrorKind::other, request.method, request.url, *fault);
        }

        QByteArray method = request.method;
        QUrl url = request.url;
        HttpHeaders sent = request.headers;
        std::optional<QByteArray> body;
        if (request.json)
            body = jsonBytes(*request.json);
        // Progress is counted against Content-Length, which must be the length on the wire.
        if (toFile && !sent.contains("Accept-Encoding"))
            sent.set("Accept-Encoding", "identity");
        QFile part(partPath);
        // Counted from here, over every hop: the interceptors' own waits are not the server's.
        const milliseconds deadline =
            request.deadline.value_or(toFile ? options.downloadDeadline : options.deadline);
        const time::Micros deadlineUs =
            deadline.count() > 0 ? time::monotonicUs() + deadline.count() * 1000 : 0;
        const QString pastDeadline =
            QStringLiteral("no complete answer within %1 s").arg(double(deadline.count()) / 1000);

        for (int hop = 0;; ++hop) {
            if (!url.isValid())
                throw HttpError(HttpErrorKind::badAddress, method, url, url.errorString());
            if (!isHttpScheme(url) || url.host().isEmpty())
                throw HttpError(HttpErrorKind::badAddress, method, url,
                                QStringLiteral("only http and https addresses are supported"));
            // Checked at every hop, so a redirect cannot lead a request off TLS either.
            if (!transportAllowed(url))
                throw HttpError(HttpErrorKind::badAddress, method, url,
                                QStringLiteral("plain http only to a loopback address; use https"));
            if (request.cancel && request.cancel->isCancelled())
                throw HttpError(HttpErrorKind::cancelled, method, url);
            if (!self)
                throw HttpError(HttpErrorKind::cancelled, method, url, closed);

            QNetworkRequest wire(url);
            wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::ManualRedirectPolicy);
            wire.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
            wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
            wire.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                              int(HttpClientOptions::kIdleReuse.count()));
            for (const auto& [name, value] : sent.fields())
                wire.setRawHeader(name, value);

            Transfer transfer;
            transfer.request = &request;
            transfer.connectLimit = request.connectLimit.value_or(options.connectLimit);
            transfer.sendLimit = request.sendLimit.value_or(options.sendLimit);
            transfer.receiveLimit = request.receiveLimit.value_or(options.receiveLimit);
            transfer.file = toFile ? &part : nullptr;
            transfer.onProgress = onProgress;
            transfer.uploadSize = body ? body->size() : 0;
            transfer.maxBytes =
                std::max<qint64>(0, request.maxBodyBytes.value_or(toFile ? options.maxDownloadBytes
                                                                         : options.maxBodyBytes));
            time::Micros leftUs = 0;
            if (deadlineUs != 0) {
                leftUs = deadlineUs - time::monotonicUs();
                if (leftUs <= 0)
                    throw HttpError(HttpErrorKind::deadline, method, url, pastDeadline);
            }
            transfer.reply = sendOn(*self->m_manager, wire, method, body);
            transfer.reply->setReadBufferSize(HttpClientOptions::kReadBufferBytes);
            ReplyRelease release{&transfer.reply};
            if (leftUs > 0) {
                transfer.deadline = time::after(milliseconds((leftUs + 999) / 1000),
                                                [t = &transfer, pastDeadline] {
                                                    t->abortWith(HttpErrorKind::deadline,
                                                                 pastDeadline);
                                                });
            }
            self->m_transfers.insert(&transfer);
            std::uint64_t cancelId = 0;
            if (request.cancel) {
                cancelId = request.cancel->subscribe(
                    [t = &transfer] { t->abortWith(HttpErrorKind::cancelled, {}); });
            }
            transfer.start();
            // A request still on the wire when the process ends is aborted, so its coroutine
            // unwinds instead of staying suspended.
            const std::uint64_t pendingId = time::registerPendingWork(
                [t = &transfer] { t->abortWith(HttpErrorKind::cancelled, QStringLiteral("shutdown")); });

            co_await TransferAwaiter{&transfer};

            time::unregisterPendingWork(pendingId);
            if (request.cancel)
                request.cancel->unsubscribe(cancelId);
            if (self)
                self->m_transfers.erase(&transfer);
            if (part.isOpen())
                part.close();

            if (transfer.forcedKind)
                throw HttpError(*transfer.forcedKind, method, url, transfer.forcedDetail);
            // The client closed after the answer came in but before this turn: its manager took
            // the reply with it, and the answer went with them.
            if (!transfer.reply)
                throw HttpError(HttpErrorKind::cancelled, method, url, closed);
            QNetworkReply& reply = *transfer.reply;
            const auto netError = reply.error();
            const QVariant statusValue = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // Errors below 200 are transport and proxy failures: a status seen before them does
            // not make a complete response.
            const bool transportFailure =
                (netError != QNetworkReply::NoError && netError < 200) || !statusValue.isValid();
            if (transportFailure) {
                if (!transfer.sslErrors.isEmpty()) {
                    throw HttpError(HttpErrorKind::tls, method, url,
                                    transfer.sslErrors.join(QStringLiteral("; ")), int(netError));
                }
                const bool receiving = transfer.phase == Transfer::Phase::receiving;
                const bool sending = transfer.phase == Transfer::Phase::sending;
                throw HttpError(classify(netError, sending, receiving), method, url,
                                reply.errorString(), int(netError));
            }

            const int status = statusValue.toInt();
            HttpHeaders received = responseHeaders(reply);
            const QByteArray location = reply.rawHeader("Location");
            if (isRedirect(status) && !request.accepts(status) && !location.isEmpty()) {
                if (hop >= kMaxRedirects)
                    throw HttpError(HttpErrorKind::other, method, url,
                                    QStringLiteral("too many redirects"));
                const QUrl next = url.resolved(QUrl::fromEncoded(location));
                if (!next.isValid() || !isHttpScheme(next))
                    throw HttpError(HttpErrorKind::badAddress, method, next,
                                    QStringLiteral("redirect to a non-HTTP address"));
                if (url.scheme().toLower() == u"https" && next.scheme().toLower() == u"http")
                    throw HttpError(HttpErrorKind::other, method, url,
                                    QStringLiteral("redirect from https to http refused"));
                if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
                    if (method != "HEAD")
                        method = "GET";
                    body.reset();
                    sent.remove("Content-Type");
                }
                // Credentials are meant for the origin they were given to.
                if (!sameOrigin(url, next)) {
                    sent.remove("Authorization");
                    sent.remove("Cookie");
                }
                url = next;
                continue;
            }

            if (!request.accepts(status))
                throw HttpError::fromResponse(method, url, status, std::move(received),
                                              transfer.body);

            HttpResponse response;
            response.status = status;
            response.headers = std::move(received);
            response.url = url;
            if (toFile) {
                // Nothing new for 204/304: an existing file stays as it is.
                if (transfer.writingFile) {
                    QFile::remove(filePath);
                    if (!QFile::rename(partPath, filePath))
                        throw HttpError(HttpErrorKind::other, method, url,
                                        u"cannot write " + filePath);
                } else {
                    QFile::remove(partPath);
                }
                answered(response);
                co_return response;
            }
            response.body = std::move(transfer.body);
            if (request.responseType == ResponseType::json && !response.body.trimmed().isEmpty()) {
                boost::system::error_code ec;
                response.json = boost::json::parse(
                    boost::json::string_view(response.body.constData(), response.body.size()), ec);
                if (ec)
                    throw HttpError::undecodableBody(method, url, status, response.headers,
                                                     QString::fromStdString(ec.message()));
            }
            answered(response);
            co_return response;
        }
    } catch (const HttpError& error) {
        failure = error;
    }
    if (toFile)
        QFile::remove(partPath);
    for (const auto& interceptor : errorInterceptors) {
        if (!self)
            break;
        co_await interceptor(request, *failure);
    }
    throw *failure;
}

} // namespace platform::http
