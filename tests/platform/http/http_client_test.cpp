#include "platform/http/http_client.h"
#include "platform/http/plain_transport.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "support/http/raw_peers.h"
#include "support/http/test_http_server.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

using namespace platform::http;
using namespace test_support;
using namespace test_support::http;
using namespace std::chrono_literals;

namespace {

std::string str(const boost::json::value& v, const char* key)
{
    return std::string(v.at(key).as_string());
}

// The echoed request headers as (lower-case name, value) in the order they arrived.
std::vector<std::pair<std::string, std::string>> echoedHeaders(const boost::json::value& echo)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& h : echo.at("headers").as_array()) {
        std::string name(h.as_array()[0].as_string());
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
        out.emplace_back(name, std::string(h.as_array()[1].as_string()));
    }
    return out;
}

std::optional<std::string> echoedHeader(const boost::json::value& echo, const std::string& name)
{
    for (const auto& [n, v] : echoedHeaders(echo)) {
        if (n == name)
            return v;
    }
    return std::nullopt;
}

HttpError expectError(QCoro::Task<HttpResponse> task, int limitMs = 5000)
{
    try {
        auto response = runTask(std::move(task), limitMs);
        ADD_FAILURE() << "expected an HttpError, got status " << response.status;
    } catch (const HttpError& error) {
        return error;
    }
    return HttpError(HttpErrorKind::other, "NONE", QUrl());
}

class HttpClientTest : public ::testing::Test {
protected:
    TestHttpServer server;
    HttpClient client{HttpClientOptions{
        .baseUrl = server.baseUrl(),
        .headers = {{"Content-Type", "application/json"}, {"x-platform", "windows"}},
        .connectLimit = 2s,
        .receiveLimit = 2s,
    }};
};

// A stand-in for the secure store: answers after a real wait.
QCoro::Task<QByteArray> readStoredToken()
{
    co_await platform::time::sleepFor(20ms);
    co_return QByteArray("tok-123");
}

QCoro::Task<void> addSessionHeaders(HttpRequest& request)
{
    const QByteArray token = co_await readStoredToken();
    if (!request.extras.value(QStringLiteral("noAuth")).toBool())
        request.headers.set("Authorization", "Bearer " + token);
    request.headers.set("x-device-id", "0123abcd");
}

QCoro::Task<std::pair<HttpResponse, HttpResponse>> signedAndAnonymous(HttpClient& client)
{
    // Requests built inline in the co_await expression, as callers will write them.
    auto signedIn = co_await client.get("/echo", HttpRequest().addQuery("a", "1"));
    auto anonymous = co_await client.get("/echo", HttpRequest().setExtra("noAuth", true));
    co_return std::pair{std::move(signedIn), std::move(anonymous)};
}

} // namespace

TEST_F(HttpClientTest, AsyncRequestInterceptorAddsHeadersAfterDefaultsAndReadsExtras)
{
    client.addRequestInterceptor(addSessionHeaders);
    auto [signedIn, anonymous] = runTask(signedAndAnonymous(client));

    EXPECT_EQ(signedIn.status, 200);
    EXPECT_EQ(str(signedIn.json, "query"), "a=1");
    const auto headers = echoedHeaders(signedIn.json);
    auto position = [&](const std::string& name) {
        return std::find_if(headers.begin(), headers.end(),
                            [&](const auto& h) { return h.first == name; })
               - headers.begin();
    };
    EXPECT_LT(position("content-type"), position("x-platform"));
    EXPECT_LT(position("x-platform"), position("authorization"));
    EXPECT_EQ(echoedHeader(signedIn.json, "authorization"), "Bearer tok-123");
    EXPECT_EQ(echoedHeader(signedIn.json, "x-device-id"), "0123abcd");

    EXPECT_EQ(echoedHeader(anonymous.json, "authorization"), std::nullopt);
    EXPECT_EQ(echoedHeader(anonymous.json, "x-device-id"), "0123abcd");
}

TEST_F(HttpClientTest, RejectingInterceptorStopsTheRequestBeforeTheWire)
{
    client.addRequestInterceptor([](HttpRequest& request) -> QCoro::Task<void> {
        co_await platform::time::sleepFor(5ms);
        if (request.path.contains(u"blocked"))
            throw HttpError(HttpErrorKind::cancelled, request.method, request.url, "rejected");
    });
    int seenByErrorInterceptor = 0;
    client.addErrorInterceptor([&](const HttpRequest&, const HttpError&) -> QCoro::Task<void> {
        ++seenByErrorInterceptor;
        co_return;
    });
    const HttpError error = expectError(client.get("/echo?blocked=1"));
    EXPECT_EQ(error.kind(), HttpErrorKind::cancelled);
    EXPECT_EQ(seenByErrorInterceptor, 1);
    EXPECT_EQ(server.hits(), 0);

    // Any other exception reaches the caller as it is.
    client.addRequestInterceptor([](HttpRequest&) -> QCoro::Task<void> {
        throw std::runtime_error("secure store locked");
        co_return;
    });
    EXPECT_THROW(runTask(client.get("/echo")), std::runtime_error);
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(HttpClientTest, ErrorInterceptorAwaitsThenTheSameErrorReachesTheCaller)
{
    server.server().route("/api/me", [] {
        return QHttpServerResponse("application/json",
                                   R"({"error":"Session ended","code":"DEVICE_MISMATCH"})",
                                   QHttpServerResponse::StatusCode::Unauthorized);
    });
    client.addRequestInterceptor(addSessionHeaders);
    std::vector<std::string> log;
    client.addErrorInterceptor(
        [&](const HttpRequest& request, const HttpError& error) -> QCoro::Task<void> {
            log.push_back("start " + request.headers.value("Authorization").toStdString());
            co_await platform::time::sleepFor(30ms); // e.g. clearing the secure store
            log.push_back("done " + std::to_string(error.status().value_or(0)) + " "
                          + error.code().value_or(QString()).toStdString());
        });

    const HttpError error =
        expectError(client.get("/api/me", HttpRequest().addQuery("token", "q-secret")));
    EXPECT_EQ(log, (std::vector<std::string>{"start Bearer tok-123", "done 401 DEVICE_MISMATCH"}));
    EXPECT_EQ(error.kind(), HttpErrorKind::badStatus);
    EXPECT_TRUE(error.hasResponse());
    EXPECT_EQ(error.status(), 401);
    EXPECT_EQ(error.errorText(), QStringLiteral("Session ended"));
    EXPECT_EQ(error.code(), QStringLiteral("DEVICE_MISMATCH"));
    EXPECT_EQ(error.headers().value("content-type"), "application/json");
    const QString message = error.message();
    EXPECT_TRUE(message.contains(u"401")) << message.toStdString();
    EXPECT_TRUE(message.contains(u"/api/me")) << message.toStdString();
    EXPECT_FALSE(message.contains(u"tok-123")) << message.toStdString();
    EXPECT_FALSE(message.contains(u"q-secret")) << message.toStdString();
}

TEST_F(HttpClientTest, JsonBodyRoundTripKeepsMemberOrderAndNumberKinds)
{
    const std::string source =
        R"({"zeta":1,"alpha":2.0,"mid":{"b":[3,4.5,"x"],"a":null},"big":9007199254740993,"t":"\u00f6\u2713"})";
    const boost::json::value body = boost::json::parse(source);
    for (const char* method : {"POST", "PUT", "PATCH", "DELETE"}) {
        SCOPED_TRACE(method);
        HttpRequest request = HttpRequest().setJson(body);
        request.method = method;
        request.path = "/raw";
        const HttpResponse response = runTask(client.send(request));
        // The peer answers the bytes it got; they decode to the same members, in order.
        EXPECT_EQ(response.body.toStdString(), boost::json::serialize(body));
        std::vector<std::string> keys;
        for (const auto& member : response.json.as_object())
            keys.emplace_back(member.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "big", "t"}));
        EXPECT_EQ(response.json, body);
        EXPECT_TRUE(response.json.at("zeta").is_int64());
        EXPECT_TRUE(response.json.at("alpha").is_double());
    }
    const HttpResponse echo = runTask(client.patch("/echo", body));
    EXPECT_EQ(str(echo.json, "method"), "PATCH");
    EXPECT_EQ(echoedHeader(echo.json, "content-type"), "application/json");
}

TEST_F(HttpClientTest, QueryParametersAreEncodedAndJoinTheQueryOfThePath)
{
    server.server().route("/q", [](const QHttpServerRequest& request) {
        QString out;
        for (const auto& [k, v] : request.query().queryItems(QUrl::FullyDecoded))
            out += k + u'=' + v + u'|';
        return QHttpServerResponse("text/plain", out.toUtf8());
    });
    const HttpResponse response =
        runTask(client.get("/q?fixed=1", HttpRequest()
                                             .addQuery("s", "a b&c=d+e/é")
                                             .addQuery("id", "x%y")
                                             .setResponseType(ResponseType::text)));
    EXPECT_EQ(response.text(), QStringLiteral("fixed=1|s=a b&c=d+e/é|id=x%y|"));
}

TEST_F(HttpClientTest, ResultsAsTextBytesJsonAndAnUndecodableBody)
{
    server.server().route("/plain", [] { return QHttpServerResponse("text/plain", "örnek {"); });
    server.server().route(
        "/empty", [] { return QHttpServerResponse(QHttpServerResponse::StatusCode::NoContent); });
    EXPECT_EQ(
        runTask(client.get("/plain", HttpRequest().setResponseType(ResponseType::text))).text(),
        QStringLiteral("örnek {"));
    EXPECT_EQ(
        runTask(client.get("/plain", HttpRequest().setResponseType(ResponseType::bytes))).body,
        QByteArray("örnek {"));
    const HttpResponse empty = runTask(client.get("/empty"));
    EXPECT_EQ(empty.status, 204);
    EXPECT_TRUE(empty.json.is_null());

    const HttpError error = expectError(client.get("/plain"));
    EXPECT_EQ(error.kind(), HttpErrorKind::badBody);
    EXPECT_EQ(error.status(), 200);
}

TEST_F(HttpClientTest, AcceptedStatusesDecideSuccess)
{
    server.server().route("/cached", [] {
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotModified);
    });
    server.server().route("/missing", [] {
        return QHttpServerResponse("application/json", R"({"error":"no such topic"})",
                                   QHttpServerResponse::StatusCode::NotFound);
    });
    server.server().route("/broken", [] {
        return QHttpServerResponse("text/plain", "upstream down",
                                   QHttpServerResponse::StatusCode::BadGateway);
    });
    const HttpRequest accepting = HttpRequest().accept(200, 304, 404);

    EXPECT_EQ(runTask(client.get("/cached", accepting)).status, 304);
    const HttpResponse missing = runTask(client.get("/missing", accepting));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(str(missing.json, "error"), "no such topic");

    const HttpError notModified = expectError(client.get("/cached"));
    EXPECT_EQ(notModified.kind(), HttpErrorKind::badStatus);
    EXPECT_EQ(notModified.status(), 304);
    EXPECT_TRUE(notModified.body().is_null());

    const HttpError badGateway = expectError(client.get("/broken", accepting));
    EXPECT_EQ(badGateway.status(), 502);
    EXPECT_EQ(badGateway.body(), boost::json::value("upstream down"));
    EXPECT_EQ(badGateway.errorText(), std::nullopt);
}

TEST_F(HttpClientTest, EachTransportFailureHasItsKind)
{
    RawTcpServer silent(RawTcpServer::silent());
    RawTcpServer closing(RawTcpServer::closeAfterRequest());
    SelfSignedTlsServer tls;
    ASSERT_EQ(tls.unavailableReason(), QString());
    RefusingPort refusing;
    ASSERT_NE(refusing.port(), 0);
    const QString refused = refusing.baseUrl();

    struct Case {
        const char* name;
        QString url;
        HttpErrorKind kind;
        HttpRequest limits;
    };
    const std::vector<Case> cases{
        {"closed port", refused + "/x", HttpErrorKind::connectionRefused, {}},
        {"never answers", silent.baseUrl() + "/x", HttpErrorKind::receiveTimeout,
         HttpRequest().setReceiveLimit(250ms)},
        {"closes after the request", closing.baseUrl() + "/x", HttpErrorKind::connectionReset, {}},
        {"self-signed certificate", tls.baseUrl() + "/x", HttpErrorKind::tls, {}},
        {"unresolvable host", "https://zirvel-test.invalid/x", HttpErrorKind::hostLookup, {}},
        {"ftp scheme", "ftp://127.0.0.1/x", HttpErrorKind::badAddress, {}},
        {"no host", "http:///x", HttpErrorKind::badAddress, {}},
        {"malformed", "http://exa mple.com/x", HttpErrorKind::badAddress, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = c.limits;
        request.headers.set("Authorization", "Bearer h-secret");
        request.query = {{"key", "q-secret"}};
        const HttpError error = expectError(client.get(c.url, request));
        EXPECT_EQ(kindName(error.kind()), std::string(kindName(c.kind))) << error.what();
        EXPECT_FALSE(error.hasResponse());
        EXPECT_FALSE(error.message().contains(u"secret")) << error.what();
    }
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(HttpClientTest, ConnectLimitEndsAConnectionThatIsNeverAccepted)
{
    UnacceptedListener listener;
    ASSERT_TRUE(listener.isReady());
    const HttpError error =
        expectError(client.get(listener.baseUrl() + "/x", HttpRequest().setConnectLimit(200ms)));
    EXPECT_EQ(error.kind(), HttpErrorKind::connectTimeout) << error.what();
}

TEST_F(HttpClientTest, SendLimitEndsAnUploadThePeerDoesNotRead)
{
    // A peer that accepts but never reads: once the socket buffers are full the upload stalls.
    RawTcpServer stalled(RawTcpServer::neverReads());
    const boost::json::value big(std::string(16 << 20, 'x'));
    const HttpError error =
        expectError(client.post(stalled.baseUrl() + "/upload", big,
                                HttpRequest().setSendLimit(300ms).setReceiveLimit(0ms)),
                    10000);
    EXPECT_EQ(error.kind(), HttpErrorKind::sendTimeout) << error.what();
}

TEST_F(HttpClientTest, ReceiveLimitRestartsOnEveryArrivalOfBytes)
{
    // Five bytes 100 ms apart take about 500 ms in all, longer than the 300 ms limit.
    RawTcpServer slow(RawTcpServer::trickle(
        responseHead(200, {"Content-Type: text/plain", "Content-Length: 5"}), "hello", 100));
    const HttpResponse response = runTask(
        client.get(slow.baseUrl() + "/slow",
                   HttpRequest().setResponseType(ResponseType::text).setReceiveLimit(300ms)));
    EXPECT_EQ(response.text(), QStringLiteral("hello"));
}

// A server may give up on a connection the client opened ahead and left unused just as a request
// goes out on it. Closed unanswered, the request goes out again on a new connection; answered
// with a 408, the request fails with that answer, so the local server closes such a connection
// unanswered.
TEST_F(HttpClientTest, ARequestOnAConnectionClosedUnansweredGoesOutAgain)
{
    const QByteArray ok =
        responseHead(200, {"Content-Type: text/plain", "Content-Length: 2", "Connection: close"}) + "ok";
    const QByteArray timedOut = responseHead(408, {"Content-Length: 0", "Connection: close"});
    {
        RawTcpServer peer(RawTcpServer::answersInTurn({QByteArray(), ok}));
        const HttpResponse response =
            runTask(client.get(peer.baseUrl() + "/x", HttpRequest().setResponseType(ResponseType::text)));
        EXPECT_EQ(response.text(), QStringLiteral("ok"));
        EXPECT_EQ(peer.connections(), 2);
    }
    {
        RawTcpServer peer(RawTcpServer::answersInTurn({timedOut, ok}));
        const HttpError error = expectError(client.get(peer.baseUrl() + "/x"));
        EXPECT_EQ(error.status(), std::optional<int>(408)) << error.what();
        EXPECT_EQ(peer.connections(), 1);
    }
}

// A server that resets a kept connection just as the next request goes out on it, before any
// answer: the request goes out again on a new connection, with its idempotency key (the server
// takes it once however often it comes) or without; a server that resets every connection ends
// it as a reset after a few tries, not in a loop.
TEST_F(HttpClientTest, ARequestResetOnAKeptConnectionBeforeAnyAnswerGoesOutAgain)
{
    const auto answer = [](const char* text) -> QByteArray {
        return responseHead(200, {"Content-Type: text/plain", "Content-Length: 3"}) + text;
    };
    struct Case {
        const char* name;
        bool keyed;
        QList<QList<QByteArray>> answers;
        const char* second; // the second request's answer; empty when it fails
    };
    const std::vector<Case> cases{
        {"keyed", true, {{answer("one"), QByteArray()}, {answer("two")}}, "two"},
        {"without a key", false, {{answer("one"), QByteArray()}, {answer("two")}}, "two"},
        {"every later connection reset", true, {{answer("one"), QByteArray()}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto requests = std::make_shared<int>(0);
        RawTcpServer peer(RawTcpServer::keptInTurn(c.answers, requests));
        // A client of its own: the next peer may listen on the port this one had, and a client
        // that kept a connection to it would take that for the new peer's.
        HttpClient own(client.options());
        const auto post = [&](const char* key) {
            HttpRequest request = HttpRequest().setResponseType(ResponseType::text);
            if (c.keyed)
                request.setHeader("Idempotency-Key", key);
            return own.post(peer.baseUrl() + "/api/me/progress/complete/a1",
                               boost::json::value{{"stars", 1}}, request);
        };
        EXPECT_EQ(runTask(post("k1")).text(), QStringLiteral("one"));
        if (*c.second) {
            EXPECT_EQ(runTask(post("k2")).text(), QString::fromLatin1(c.second));
            EXPECT_EQ(*requests, 3);
            EXPECT_EQ(peer.connections(), 2);
        } else {
            const HttpError error = expectError(post("k2"));
            EXPECT_EQ(error.kind(), HttpErrorKind::connectionReset) << error.what();
            EXPECT_GE(*requests, 3);
            EXPECT_LE(*requests, 5);
        }
    }
}

TEST_F(HttpClientTest, DownloadStreamsToThePartFileWithProgressThenRenames)
{
    QByteArray payload(200 * 1024, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 31 % 251);
    server.server().route("/setup.exe", [payload] {
        return QHttpServerResponse("application/octet-stream", payload);
    });
    QTemporaryDir dir;
    const QString target = dir.filePath("setup.exe");
    QFile::remove(target);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    std::vector<std::pair<qint64, qint64>> progress;
    bool partSeenWhileLoading = false;
    const HttpResponse response =
        runTask(client.download("/setup.exe", target, [&](qint64 received, qint64 total) {
            progress.emplace_back(received, total);
            partSeenWhileLoading = partSeenWhileLoading || QFile::exists(target + ".part");
        }));
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.body.isEmpty());
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(partSeenWhileLoading);
    EXPECT_EQ(progress.back(), (std::pair<qint64, qint64>{payload.size(), payload.size()}));
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress[i].first, progress[i - 1].first);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), payload);
    EXPECT_FALSE(QFile::exists(target + ".part"));
}

TEST_F(HttpClientTest, DownloadWithoutLengthReportsMinusOneTotal)
{
    RawTcpServer noLength(
        RawTcpServer::trickle(responseHead(200, {"Connection: close"}), "abc", 5));
    QTemporaryDir dir;
    std::vector<std::pair<qint64, qint64>> progress;
    runTask(client.download(noLength.baseUrl() + "/f", dir.filePath("f"),
                            [&](qint64 r, qint64 t) { progress.emplace_back(r, t); }));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), (std::pair<qint64, qint64>{3, -1}));
}

TEST_F(HttpClientTest, FailedDownloadRemovesThePartFileAndKeepsTheOldFile)
{
    // The peer promises 100 bytes and hangs up after 10.
    RawTcpServer cut(RawTcpServer::trickle(responseHead(200, {"Content-Length: 100"}),
                                           QByteArray(100, 'z'), 2, 10));
    RawTcpServer stalls(RawTcpServer::trickle(responseHead(200, {"Content-Length: 100"}),
                                              QByteArray(100, 'z'), 1000));
    QTemporaryDir dir;
    const QString target = dir.filePath("pack.zip");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    bool partSeen = false;
    auto watchPart = [&](qint64, qint64) {
        partSeen = partSeen || QFile::exists(target + ".part");
    };
    CancelToken token;
    struct Case {
        const char* name;
        QString url;
        HttpErrorKind kind;
        ProgressCallback progress;
        HttpRequest request;
    };
    const std::vector<Case> cases{
        {"cut short", cut.baseUrl() + "/p", HttpErrorKind::connectionReset, watchPart, {}},
        {"not found", server.url("/nothing-here"), HttpErrorKind::badStatus, watchPart, {}},
        {"stalls", stalls.baseUrl() + "/p", HttpErrorKind::receiveTimeout, watchPart,
         HttpRequest().setReceiveLimit(200ms)},
        {"cancelled from progress", cut.baseUrl() + "/p", HttpErrorKind::cancelled,
         [&](qint64, qint64) {
             partSeen = partSeen || QFile::exists(target + ".part");
             token.cancel();
         },
         HttpRequest().setCancelToken(token)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpError error = expectError(client.download(c.url, target, c.progress, c.request));
        EXPECT_EQ(kindName(error.kind()), std::string(kindName(c.kind))) << error.what();
        EXPECT_FALSE(QFile::exists(target + ".part"));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("old"));
    }
    EXPECT_TRUE(partSeen);
}

TEST_F(HttpClientTest, BodiesPastTheirLimitEndAsTooLarge)
{
    const QByteArray payload(64 * 1024, 'p');
    server.server().route(
        "/big", [payload] { return QHttpServerResponse("application/octet-stream", payload); });
    // Without Content-Length the count of arriving bytes decides.
    RawTcpServer noLength(
        RawTcpServer::trickle(responseHead(200, {"Connection: close"}), QByteArray(40, 'q'), 1));
    QTemporaryDir dir;
    const QString target = dir.filePath("blob");
    struct Case {
        const char* name;
        std::function<QCoro::Task<HttpResponse>()> send;
        std::optional<HttpErrorKind> error;
    };
    const auto bytes = [] { return HttpRequest().setResponseType(ResponseType::bytes); };
    const std::vector<Case> cases{
        {"declared length over the request's limit",
         [&] { return client.get("/big", bytes().setMaxBodyBytes(payload.size() - 1)); },
         HttpErrorKind::tooLarge},
        {"exactly at the limit",
         [&] { return client.get("/big", bytes().setMaxBodyBytes(payload.size())); },
         {}},
        {"streamed without length past the limit",
         [&] { return client.get(noLength.baseUrl() + "/x", bytes().setMaxBodyBytes(39)); },
         HttpErrorKind::tooLarge},
        {"download over its limit",
         [&] { return client.download("/big", target, {}, HttpRequest().setMaxBodyBytes(1000)); },
         HttpErrorKind::tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.error) {
            EXPECT_EQ(runTask(c.send()).body.size(), payload.size());
            continue;
        }
        const HttpError error = expectError(c.send());
        EXPECT_EQ(kindName(error.kind()), std::string(kindName(*c.error))) << error.what();
    }
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(target + ".part"));

    // The client's default applies when the request sets none.
    auto options = client.options();
    options.maxBodyBytes = 1024;
    client.setOptions(options);
    EXPECT_EQ(expectError(client.get("/big", bytes())).kind(), HttpErrorKind::tooLarge);
}

TEST_F(HttpClientTest, AChunkObserverSeesEveryByteOfAnAcceptedBody)
{
    QByteArray payload(100 * 1024, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7 % 253);
    server.server().route(
        "/blob", [payload] { return QHttpServerResponse("application/octet-stream", payload); });
    QByteArray seen;
    const HttpResponse response = runTask(client.get(
        "/blob", HttpRequest()
                     .setResponseType(ResponseType::bytes)
                     .setChunkObserver([&](const QByteArray& chunk) { seen += chunk; })));
    EXPECT_EQ(seen, payload);
    EXPECT_EQ(response.body, payload);
    // A refused status's body is not an accepted body.
    seen.clear();
    expectError(client.get("/nothing-here", HttpRequest().setChunkObserver(
                                                [&](const QByteArray& chunk) { seen += chunk; })));
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(HttpClientTest, PathsWithDotSegmentsNeverReachTheWire)
{
    for (const char* path :
         {"/api/me/rooms/../read", "/api/me/rooms/%2E%2E/read", "/api/me/rooms/%2e%2E", "/a/./b",
          "/a/.%2e/b?x=1", "http://127.0.0.1:1/a/../b"}) {
        SCOPED_TRACE(path);
        const int before = server.hits();
        const HttpError error = expectError(client.get(QString::fromLatin1(path)));
        EXPECT_EQ(error.kind(), HttpErrorKind::badAddress);
        EXPECT_EQ(server.hits(), before);
    }
    // Dots inside a segment, or in the query, are ordinary characters: those requests go out
    // (and meet the server's 404 where no route is).
    EXPECT_EQ(runTask(client.get("/echo?p=../x")).status, 200);
    for (const char* path : {"/x/..a", "/x/a.b", "/x/.../b"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(expectError(client.get(QString::fromLatin1(path))).kind(),
                  HttpErrorKind::badStatus);
    }
}

// A header the wire cannot carry as it is never leaves: a control character would end or split
// its line (the server refuses the whole request with a bare 400), and bytes past ASCII are read
// differently by different servers. The request fails here, naming the header.
TEST_F(HttpClientTest, AHeaderThatCannotBeSentStopsTheRequestBeforeTheWire)
{
    struct Case {
        const char* name;
        QByteArray header;
        QByteArray value;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"plain", "x-locale", "en", true},
        {"a tab and marks", "x-device-id", "a\tb !~", true},
        {"a line break", "x-locale", "en\r\nx-evil: 1", false},
        {"a bare line feed", "x-locale", "en\n", false},
        {"a nul", "Authorization", QByteArray("Bearer a\0b", 10), false},
        {"delete", "x-device-kind", "emu\x7Flator", false},
        {"a letter past ASCII", "x-device-kind", QString::fromUtf8("ноутбук").toUtf8(), false},
        {"a space in the name", "x locale", "en", false},
        {"a colon in the name", "x-locale:", "en", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = server.hits();
        HttpRequest request;
        request.headers.set(c.header, c.value);
        if (c.sent) {
            const HttpResponse response = runTask(client.get("/echo", request));
            EXPECT_EQ(echoedHeader(response.json, c.header.toLower().toStdString()),
                      c.value.toStdString());
            EXPECT_EQ(server.hits(), before + 1);
            continue;
        }
        const HttpError error = expectError(client.get("/echo", request));
        EXPECT_EQ(error.kind(), HttpErrorKind::other);
        EXPECT_NE(QString::fromStdString(error.what()).indexOf(QString::fromLatin1(c.header.left(8))), -1)
            << error.what();
        EXPECT_EQ(server.hits(), before);
    }
}

TEST_F(HttpClientTest, CancelTokenAndClientDestructionAbortRequestsInFlight)
{
    RawTcpServer silent(RawTcpServer::silent());
    CancelToken token;
    auto pending = client.get(silent.baseUrl() + "/wait", HttpRequest().setCancelToken(token));
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.connections() == 1; }, 2000));
    token.cancel();
    EXPECT_EQ(expectError(std::move(pending)).kind(), HttpErrorKind::cancelled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.closedByPeer() == 1; }, 2000));
    EXPECT_EQ(expectError(client.get("/echo", HttpRequest().setCancelToken(token))).kind(),
              HttpErrorKind::cancelled);
    EXPECT_EQ(server.hits(), 0);

    auto doomed = std::make_unique<HttpClient>();
    int errorInterceptorRuns = 0;
    doomed->addErrorInterceptor([&](const HttpRequest&, const HttpError&) -> QCoro::Task<void> {
        ++errorInterceptorRuns;
        co_return;
    });
    auto orphan = doomed->get(silent.baseUrl() + "/wait");
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.connections() == 2; }, 2000));
    EXPECT_EQ(doomed->inFlight(), 1);
    doomed.reset();
    EXPECT_EQ(expectError(std::move(orphan)).kind(), HttpErrorKind::cancelled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.closedByPeer() == 2; }, 2000));
    EXPECT_EQ(errorInterceptorRuns, 0);
}

// The answer is in, and the caller's resumption waits for its turn of the event loop; the client
// closes before that turn and its manager's replies go at once. The caller learns that its
// client closed; before, it read the answer from a reply that was gone.
TEST_F(HttpClientTest, AClientClosedBetweenItsAnswerAndTheCallersTurnEndsTheRequestCancelled)
{
    auto doomed = std::make_unique<HttpClient>(HttpClientOptions{.baseUrl = server.baseUrl()});
    auto* manager = doomed->findChild<QNetworkAccessManager*>();
    ASSERT_TRUE(manager);
    bool closed = false;
    // The manager hears of the answer before the client does, so this turn is queued ahead of
    // the caller's resumption.
    QObject::connect(manager, &QNetworkAccessManager::finished, manager, [&] {
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                doomed.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                closed = true;
            },
            Qt::QueuedConnection);
    });
    const HttpError error = expectError(doomed->get("/echo"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(error.kind(), HttpErrorKind::cancelled);
    EXPECT_EQ(server.hits(), 1);
}

TEST_F(HttpClientTest, RedirectsAreFollowedWithinHttpOnly)
{
    TestHttpServer other;
    auto redirect = [](QByteArray location, QHttpServerResponse::StatusCode code) {
        return [location, code] {
            QHttpServerResponse response(code);
            response.setHeader("Location", location);
            return response;
        };
    };
    using Code = QHttpServerResponse::StatusCode;
    server.server().route("/same", redirect("/echo", Code::Found));
    server.server().route("/see-other", redirect("/echo", Code::SeeOther));
    server.server().route("/keep", redirect("/echo", Code::PermanentRedirect));
    server.server().route("/away", redirect(other.url("/echo").toUtf8(), Code::Found));
    server.server().route("/ftp", redirect("ftp://127.0.0.1/file", Code::Found));
    const HttpRequest auth = HttpRequest().setHeader("Authorization", "Bearer r-secret");

    const HttpResponse same = runTask(client.get("/same", auth));
    EXPECT_EQ(str(same.json, "path"), "/echo");
    EXPECT_EQ(echoedHeader(same.json, "authorization"), "Bearer r-secret");

    const HttpResponse seeOther = runTask(client.post("/see-other", boost::json::value{1}));
    EXPECT_EQ(str(seeOther.json, "method"), "GET");
    EXPECT_EQ(str(seeOther.json, "body"), "");
    const HttpResponse kept = runTask(client.post("/keep", boost::json::parse(R"({"a":1})")));
    EXPECT_EQ(str(kept.json, "method"), "POST");
    EXPECT_EQ(str(kept.json, "body"), R"({"a":1})");

    const HttpResponse away = runTask(client.get("/away", auth));
    EXPECT_EQ(other.hits(), 1);
    EXPECT_EQ(echoedHeader(away.json, "authorization"), std::nullopt);

    EXPECT_EQ(expectError(client.get("/ftp")).kind(), HttpErrorKind::badAddress);
    const HttpResponse asked = runTask(
        client.get("/same", HttpRequest().setResponseType(ResponseType::bytes).accept(302)));
    EXPECT_EQ(asked.status, 302);
    EXPECT_EQ(asked.headers.value("location"), "/echo");
}

TEST(HttpTransport, PlainHttpAndWsOnlyToLoopback)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example.org/x", true},
        {"wss://api.example.org/socket.io/", true},
        {"http://127.0.0.1:4000/api", true},
        {"http://127.5.6.7/", true},
        {"ws://127.0.0.1:4000/socket.io/", true},
        {"http://[::1]:4000/", true},
        {"http://localhost:4000/", true},
        {"HTTP://LOCALHOST./", true},
        {"http://api.example.org/x", false},
        {"ws://api.example.org/socket.io/", false},
        {"http://10.0.0.5/", false},
        {"http://192.168.1.2:8080/", false},
        {"http://[::2]/", false},
        {"http://localhost.example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://0.0.0.0/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [address, allowed] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(transportAllowed(QUrl(QString::fromLatin1(address))), allowed);
    }
}

TEST_F(HttpClientTest, PlainHttpToAnotherHostIsRefusedAtEveryHop)
{
    // Refused before any look-up or connection: the address resolves nowhere, and the error is
    // the address's, not the network's.
    const HttpError direct = expectError(client.get("http://zirvel-test.invalid/x"));
    EXPECT_EQ(direct.kind(), HttpErrorKind::badAddress) << direct.what();
    EXPECT_TRUE(direct.message().contains(u"https")) << direct.what();

    // A loopback server may not send a request on to a plain address elsewhere.
    int asked = 0;
    server.server().route("/off-tls", [&asked] {
        ++asked;
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        response.setHeader("Location", "http://api.example.org/echo");
        return response;
    });
    const HttpError redirected = expectError(client.get("/off-tls"));
    EXPECT_EQ(redirected.kind(), HttpErrorKind::badAddress) << redirected.what();
    EXPECT_EQ(asked, 1);
}

TEST(HttpUrls, BaseUrlPathAndQueryJoin)
{
    struct Case {
        QString base, path;
        QueryParams query;
        QString expected;
    };
    const std::vector<Case> cases{
        {"https://api.example.org", "/api/me", {}, "https://api.example.org/api/me"},
        {"https://api.example.org/", "/api/me", {}, "https://api.example.org/api/me"},
        {"https://api.example.org/v2", "api/me", {}, "https://api.example.org/v2/api/me"},
        {"https://api.example.org",
         "https://cdn.example.org/a.json",
         {},
         "https://cdn.example.org/a.json"},
        {"https://api.example.org",
         "/x?a=1",
         {{"b", "2 3"}},
         "https://api.example.org/x?a=1&b=2%203"},
        {"https://api.example.org",
         "/x",
         {{"q", "a+b&c"}},
         "https://api.example.org/x?q=a%2Bb%26c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(resolveUrl(c.base, c.path, c.query).toString(QUrl::FullyEncoded), c.expected);
    }
}

namespace {
// Drives a request to its end and keeps how it ended, so a test can look in between.
struct Watched {
    bool finished = false;
    std::optional<HttpErrorKind> failedAs;
    int status = 0;
};

QCoro::Task<void> watch(QCoro::Task<HttpResponse> task, std::shared_ptr<Watched> out)
{
    try {
        const HttpResponse response = co_await std::move(task);
        out->status = response.status;
    } catch (const HttpError& e) {
        out->failedAs = e.kind();
    }
    out->finished = true;
}
} // namespace

TEST(HttpDeadline, ATrickleThatKeepsTheReceiveLimitAliveStillEndsAtTheDeadline)
{
    platform::time::FakeTime time;
    // One byte every 5 s of a 100-byte body: never idle for the 20 s receive limit.
    ScriptedPeer peer(responseHead(200, {"Content-Type: text/plain", "Content-Length: 100"}));
    HttpClient client(HttpClientOptions{.receiveLimit = 20s, .deadline = 45s});
    int seen = 0;
    auto out = std::make_shared<Watched>();
    watch(client.get(peer.baseUrl() + "/slow",
                     HttpRequest()
                         .setResponseType(ResponseType::text)
                         .setChunkObserver([&](const QByteArray& chunk) { seen += chunk.size(); })),
          out);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.requested(); }, 5000));
    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE(step);
        peer.send("x");
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen == step; }, 5000));
        EXPECT_FALSE(out->finished);
        time.advanceMs(5'000);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return out->finished; }, 5000));
    EXPECT_EQ(out->failedAs, HttpErrorKind::deadline);
}

TEST(HttpDeadline, TheDeadlineCoversEveryHopAndARequestMaySetItsOwn)
{
    platform::time::FakeTime time;
    RawTcpServer silent(RawTcpServer::silent());
    HttpClient client(HttpClientOptions{.deadline = 30s});

    // The first hop takes 20 s to answer with a redirect: 10 s are left for the second.
    ScriptedPeer first{QByteArray()};
    auto redirected = std::make_shared<Watched>();
    watch(client.get(first.baseUrl() + "/away"), redirected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.requested(); }, 5000));
    time.advanceMs(20'000);
    first.send(responseHead(302, {"Location: " + (silent.baseUrl() + "/x").toUtf8(),
                                  "Content-Length: 0"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.connections() == 1; }, 5000));
    time.advanceMs(9'999);
    EXPECT_FALSE(redirected->finished);
    time.advanceMs(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return redirected->finished; }, 5000));
    EXPECT_EQ(redirected->failedAs, HttpErrorKind::deadline);

    auto own = std::make_shared<Watched>();
    watch(client.get(silent.baseUrl() + "/y", HttpRequest().setDeadline(10s)), own);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.connections() == 2; }, 5000));
    time.advanceMs(9'999);
    EXPECT_FALSE(own->finished);
    time.advanceMs(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return own->finished; }, 5000));
    EXPECT_EQ(own->failedAs, HttpErrorKind::deadline);
}

TEST(HttpBodyLimit, AFastSenderPastTheLimitIsCutOffBeforeItFillsTheMemory)
{
    // A request with a body and one without reach the network in different ways: both are held
    // to the read buffer from their first byte.
    for (const char* method : {"GET", "POST"}) {
        SCOPED_TRACE(method);
        // A chunked answer of 1 GiB (no length to refuse it by), taken as fast as loopback goes.
        Firehose firehose(qint64(1) << 30);
        HttpClient client(HttpClientOptions{.receiveLimit = 10s, .maxBodyBytes = qint64(8) << 20});
        qint64 largestRead = 0;
        HttpRequest request =
            HttpRequest()
                .setResponseType(ResponseType::bytes)
                .setChunkObserver([&](const QByteArray& chunk) {
                    largestRead = std::max<qint64>(largestRead, chunk.size());
                });
        request.method = method;
        request.path = firehose.baseUrl() + "/big";
        if (request.method == "POST")
            request.setJson(boost::json::object{{"email", "a@b.mn"}});
        const HttpError error = expectError(client.send(request), 20000);
        EXPECT_EQ(error.kind(), HttpErrorKind::tooLarge) << error.what();
        // No single read hands over more than the network stack may buffer ahead...
        EXPECT_LE(largestRead, HttpClientOptions::kReadBufferBytes);
        // ...so the sender got no further than the limit, that buffer and what the sockets take
        // in before the client closes (tens of MiB on a busy machine); without the buffer it sends
        // hundreds of MiB, up to the whole body.
        ASSERT_TRUE(QTest::qWaitFor([&] { return firehose.closed(); }, 5000));
        EXPECT_LT(firehose.written(), qint64(160) << 20);
    }
}
