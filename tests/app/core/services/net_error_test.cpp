#include "app/core/l10n/l10n_string.h"
#include "app/core/services/net_error.h"
#include "platform/http/http_client.h"
#include "support/http/raw_peers.h"
#include "support/http/test_http_server.h"
#include "support/run_task.h"

#include <QHttpServerResponse>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace platform::http;
using namespace test_support::http;
using namespace std::chrono_literals;
using zirvel::test::runTask;

namespace {
HttpError failureOf(QCoro::Task<HttpResponse> task)
{
    try {
        runTask(std::move(task));
    } catch (const HttpError& error) {
        return error;
    }
    ADD_FAILURE() << "the request succeeded";
    return HttpError(HttpErrorKind::other, "GET", QUrl());
}
} // namespace

TEST(NetError, EachRealFailureHasItsKind)
{
    TestHttpServer server;
    server.server().route("/broken", [] {
        return QHttpServerResponse("text/plain", "down",
                                   QHttpServerResponse::StatusCode::InternalServerError);
    });
    RawTcpServer silent(RawTcpServer::silent());
    RawTcpServer closing(RawTcpServer::closeAfterRequest());
    RefusingPort refusing;
    ASSERT_NE(refusing.port(), 0);
    UnacceptedListener unaccepted;
    ASSERT_TRUE(unaccepted.isReady());
    SelfSignedTlsServer tls;
    ASSERT_EQ(tls.unavailableReason(), QString());
    HttpClient client;

    struct Case {
        const char* name;
        QString url;
        HttpRequest request;
        std::optional<NetErrorKind> kind;
    };
    const Case cases[] = {
        {"server error", server.url("/broken"), {}, std::nullopt},
        {"self-signed certificate", tls.baseUrl() + "/x", {}, NetErrorKind::certificate},
        {"never accepted", unaccepted.baseUrl() + "/x", HttpRequest().setConnectLimit(200ms),
         NetErrorKind::timeout},
        {"never answers", silent.baseUrl() + "/x", HttpRequest().setReceiveLimit(200ms),
         NetErrorKind::timeout},
        {"unknown host", "https://zirvel-test.invalid/x", {}, NetErrorKind::dns},
        {"refused",
         refusing.baseUrl() + "/x",
         {},
         NetErrorKind::offline},
        {"closed after the request", closing.baseUrl() + "/x", {}, NetErrorKind::offline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpError error = failureOf(client.get(c.url, c.request));
        EXPECT_EQ(netErrorKind(error), c.kind) << error.what();
    }

    CancelToken cancel;
    auto pending = client.get(silent.baseUrl() + "/x", HttpRequest().setCancelToken(cancel));
    cancel.cancel();
    EXPECT_EQ(netErrorKind(failureOf(std::move(pending))), std::nullopt);
    // A transport that only words the look-up failure.
    EXPECT_EQ(netErrorKind(HttpError(HttpErrorKind::other, "GET", QUrl("https://x/"),
                                     QStringLiteral("Failed host lookup: 'x'"))),
              NetErrorKind::dns);
}

// The learner reads the words alone, with no code of the failure's kind at their end.
TEST(NetError, MessagesAreTranslatedAndCarryNoCode)
{
    runTask(L10n::current().load(QStringLiteral("en")));
    EXPECT_EQ(netErrorMessage(NetErrorKind::offline),
              QStringLiteral("Check your internet connection and try again."));
    runTask(L10n::current().load(QStringLiteral("mn")));
    EXPECT_EQ(netErrorMessage(NetErrorKind::timeout),
              QStringLiteral("Сервер хариу өгөхгүй удаж байна. Дахин оролдоно уу."));
    for (NetErrorKind kind : {NetErrorKind::certificate, NetErrorKind::timeout, NetErrorKind::dns,
                              NetErrorKind::offline})
        EXPECT_FALSE(netErrorMessage(kind).endsWith(u')')) << netErrorMessage(kind).toStdString();
}
