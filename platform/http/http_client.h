#pragma once
// A coroutine HTTP client over QNetworkAccessManager: base URL, default headers, interceptors
// that may await, connect/send/receive limits, JSON/text/bytes results or a body streamed to a
// file. Failures throw HttpError. Nothing is retried; nothing is logged.
#include "platform/http/http_error.h"
#include "platform/http/http_request.h"

#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <set>

class QNetworkAccessManager;

namespace platform::http {

struct HttpClientOptions {
    // Scheme and host (and optionally a path prefix) that relative request paths are joined to.
    QString baseUrl{};
    HttpHeaders headers{};
    // Zero means no limit. The connect limit bounds the time until the request is on its way
    // (host lookup, TCP and TLS included); the send limit bounds each wait while the body is
    // uploaded; the receive limit bounds each wait for response data and restarts whenever
    // bytes arrive.
    std::chrono::milliseconds connectLimit{0};
    std::chrono::milliseconds sendLimit{0};
    std::chrono::milliseconds receiveLimit{0};
    // The whole request, from the first hop on the wire to the last byte of the body, redirects
    // included: a server that sends a byte now and then never trips the receive limit, but it
    // trips this (`deadline`). One for bodies held in memory, one for bodies streamed to a file;
    // a request may set its own. Zero means none.
    std::chrono::milliseconds deadline = kDefaultDeadline;
    std::chrono::milliseconds downloadDeadline = kDefaultDownloadDeadline;
    // Largest response body taken, in bytes: one held in memory (JSON, text, bytes, and the body
    // of a refused status), and one streamed to a file. A request may set its own. A longer body
    // (or a Content-Length above the limit) ends the request as `tooLarge`.
    qint64 maxBodyBytes = kDefaultMaxBodyBytes;
    qint64 maxDownloadBytes = kDefaultMaxDownloadBytes;

    // A connection left idle this long is closed by the client rather than used again; the
    // local server keeps an idle connection longer (server/lib/server.js), so it rarely closes
    // one just as a request goes out on it. When it does, before any answer, Qt sends the
    // request again on a new connection, whatever its method (the local server takes a keyed
    // write once however often it comes).
    static constexpr std::chrono::seconds kIdleReuse{60};
    static constexpr std::chrono::milliseconds kDefaultDeadline = std::chrono::minutes(2);
    static constexpr std::chrono::milliseconds kDefaultDownloadDeadline = std::chrono::hours(1);
    static constexpr qint64 kDefaultMaxBodyBytes = qint64(32) << 20;
    static constexpr qint64 kDefaultMaxDownloadBytes = qint64(2) << 30;
    // What the network stack may hold of a response ahead of the client: it stops reading from
    // the socket beyond it, so a fast sender fills the socket, not the memory, and no single
    // read hands over more than this.
    static constexpr qint64 kReadBufferBytes = qint64(1) << 20;
};

// Runs before every request, in the order added; may await (e.g. the secure store), change the
// request, or reject it by throwing (an HttpError then goes through the error interceptors;
// any other exception reaches the caller unchanged).
using RequestInterceptor = std::function<QCoro::Task<void>(HttpRequest&)>;
// Runs for every failed request, in the order added, before the caller sees the error; may
// await. The same error is then thrown on. Not run once the client is destroyed.
using ErrorInterceptor = std::function<QCoro::Task<void>(const HttpRequest&, const HttpError&)>;
// Told, without being awaited, of every request the server answered with a status the request
// accepts, after the interceptors and before the caller gets the response.
using AnswerObserver = std::function<void(const HttpRequest&, const HttpResponse&)>;
// (bytes received so far, total from Content-Length or -1).
using ProgressCallback = std::function<void(qint64 received, qint64 total)>;

class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(HttpClientOptions options = {}, QObject* parent = nullptr);
    // Aborts every request in flight; each fails as `cancelled` without error interceptors.
    ~HttpClient() override;

    const HttpClientOptions& options() const { return m_options; }
    void setOptions(HttpClientOptions options) { m_options = std::move(options); }

    void addRequestInterceptor(RequestInterceptor interceptor);
    void addErrorInterceptor(ErrorInterceptor interceptor);
    void addAnswerObserver(AnswerObserver observer);

    // Sends `request` as it stands (method, path and the rest taken from it).
    QCoro::Task<HttpResponse> send(HttpRequest request);

    QCoro::Task<HttpResponse> get(QString path, HttpRequest request = {});
    QCoro::Task<HttpResponse> post(QString path, std::optional<boost::json::value> json = {},
                                   HttpRequest request = {});
    QCoro::Task<HttpResponse> put(QString path, std::optional<boost::json::value> json = {},
                                  HttpRequest request = {});
    QCoro::Task<HttpResponse> patch(QString path, std::optional<boost::json::value> json = {},
                                    HttpRequest request = {});
    QCoro::Task<HttpResponse> del(QString path, HttpRequest request = {});

    // Streams the body of an accepted response into "<filePath>.part" and renames it to
    // `filePath` once complete (replacing an older file). On any failure the part file is
    // removed and the error thrown. The response's body stays empty.
    QCoro::Task<HttpResponse> download(QString path, QString filePath,
                                       ProgressCallback onProgress = {}, HttpRequest request = {});

    // Ends every request on the wire; each fails as `cancelled` (through the error interceptors).
    void abortAll();
    // Number of requests on the wire right now.
    int inFlight() const { return int(m_transfers.size()); }

    struct Transfer;

private:
    QCoro::Task<HttpResponse> run(HttpRequest request, QString filePath,
                                  ProgressCallback onProgress);

    HttpClientOptions m_options;
    QNetworkAccessManager* m_manager = nullptr;
    std::vector<RequestInterceptor> m_requestInterceptors;
    std::vector<ErrorInterceptor> m_errorInterceptors;
    std::vector<AnswerObserver> m_answerObservers;
    std::set<Transfer*> m_transfers;
};

// Joins a base URL and a path ("https://h" + "/api/x"), or takes the path when it is absolute,
// then appends the query parameters. Gives an invalid URL for malformed input.
QUrl resolveUrl(const QString& baseUrl, const QString& path, const QueryParams& query);

} // namespace platform::http
