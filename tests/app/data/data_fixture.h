#pragma once
// A scripted API server on loopback, fresh preferences and secure store, fake time, and the
// process-wide HTTP client pointed at the server.
#include "app/core/services/api_client.h"
#include "app/core/services/auth_session.h"
#include "app/data/data_analytics.h"
#include "app/data/offline_store.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "platform/time/fake_time.h"
#include "support/http/test_http_server.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <memory>

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace zirvel::test {

namespace json = boost::json;

inline json::value parseJson(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size()));
}

inline QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

struct ApiCall {
    QByteArray method;
    QString path;  // as sent, percent-encoding kept
    QString query;  // likewise, without the "?"
    json::value body;
    QString user;  // who was signed in when it arrived
    QByteArray idempotencyKey;

    // The body as text without the time a completion carries of when it was made, which a test
    // on a moving clock cannot know; empty when the body holds no such time.
    std::string untimedBody() const
    {
        if (!body.is_object() || !body.as_object().contains("completedAt")
            || !body.as_object().at("completedAt").is_string())
            return {};
        json::object rest = body.as_object();
        rest.erase("completedAt");
        return json::serialize(rest);
    }
};

struct ApiReply {
    int status = 200;
    std::string body = "{}";
    // Hang up without any reply instead (status and body unused).
    bool drop = false;
    // One more header of the reply (a Retry-After).
    std::optional<std::pair<QByteArray, QByteArray>> header;
    // Keep the reply back until ScriptedApi::releaseHeld(), as a slow server would.
    bool hold = false;
};

// Every request outside the test server's built-in routes goes to `handler`.
class ScriptedApi {
public:
    using Handler = std::function<ApiReply(const ApiCall&)>;

    ScriptedApi()
    {
        m_server.server().setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                ApiCall call;
                call.method = methodName(request.method());
                call.path = request.url().path(QUrl::FullyEncoded);
                call.query = request.url().query(QUrl::FullyEncoded);
                const QByteArray body = request.body();
                if (!body.isEmpty())
                    call.body = json::parse(json::string_view(body.constData(), body.size()));
                call.user = AuthSession::userId().value_or(QString());
                call.idempotencyKey = request.value("Idempotency-Key");
                calls.push_back(call);
                const ApiReply reply = handler ? handler(call) : ApiReply{};
                if (reply.hold) {
                    m_held.push_back(
                        {std::make_unique<QHttpServerResponder>(std::move(responder)), reply});
                    return;
                }
                if (reply.drop) {
                    test_support::http::TestHttpServer::dropConnection(responder);
                    return;
                }
                if (reply.header) {
                    responder.write(QByteArray::fromStdString(reply.body),
                                    {{"Content-Type", "application/json"}, *reply.header},
                                    QHttpServerResponder::StatusCode(reply.status));
                    return;
                }
                responder.write(QByteArray::fromStdString(reply.body), "application/json",
                                QHttpServerResponder::StatusCode(reply.status));
            });
    }

    QString baseUrl() const { return m_server.baseUrl(); }
    std::vector<ApiCall> callsTo(const QString& prefix) const
    {
        std::vector<ApiCall> out;
        for (const auto& c : calls)
            if (c.path.startsWith(prefix))
                out.push_back(c);
        return out;
    }

    // Sends every reply held so far, in the order the requests came.
    void releaseHeld()
    {
        auto held = std::move(m_held);
        m_held.clear();
        for (auto& [responder, reply] : held)
            responder->write(QByteArray::fromStdString(reply.body), "application/json",
                             QHttpServerResponder::StatusCode(reply.status));
    }
    std::size_t heldCount() const { return m_held.size(); }

    Handler handler;
    std::vector<ApiCall> calls;

private:
    std::vector<std::pair<std::unique_ptr<QHttpServerResponder>, ApiReply>> m_held;
    static QByteArray methodName(QHttpServerRequest::Method m)
    {
        switch (m) {
        case QHttpServerRequest::Method::Get:
            return "GET";
        case QHttpServerRequest::Method::Post:
            return "POST";
        case QHttpServerRequest::Method::Patch:
            return "PATCH";
        case QHttpServerRequest::Method::Delete:
            return "DELETE";
        case QHttpServerRequest::Method::Put:
            return "PUT";
        default:
            return "OTHER";
        }
    }
    test_support::http::TestHttpServer m_server;
};

class DataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousPrefs = platform::storage::setPreferences(prefs);
        m_previousSecure = platform::storage::setSecureStore(secure);
        online();
        AuthSession::set(std::nullopt);
        service(offlineStoreProvider).setStepHook({});
        setDataEventHook([this](const QString& name, const json::object& params) {
            events.push_back(name + u' ' + QString::fromStdString(json::serialize(params)));
        });
    }

    void TearDown() override
    {
        setDataEventHook({});
        service(offlineStoreProvider).setStepHook({});
        AuthSession::set(std::nullopt);
        platform::storage::setPreferences(m_previousPrefs);
        platform::storage::setSecureStore(m_previousSecure);
        env.reset();
    }

    platform::http::HttpClient& http() { return service(apiClientProvider).http(); }

    void online() { setBase(api.baseUrl()); }
    // Nothing listens on port 1: every request fails without a response.
    void offline() { setBase(QStringLiteral("http://127.0.0.1:1")); }

    std::optional<QString> pref(const QString& key) const
    {
        auto it = prefs->values().find(key);
        if (it == prefs->values().end())
            return std::nullopt;
        return std::get<QString>(it->second);
    }
    void setPref(const QString& key, const QString& value)
    {
        runTask(platform::storage::preferences().setString(key, value));
    }
    json::array queue(const QString& key) const
    {
        const auto text = pref(key);
        return text ? parseJson(text->toStdString()).as_array() : json::array{};
    }

    // Fresh services for each test (from construction on, as members reach them), ended after
    // the rest of the tear-down.
    std::optional<test_support::TestEnv> env{std::in_place};
    platform::time::FakeTime time;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    std::shared_ptr<platform::storage::FakeSecureStore> secure =
        std::make_shared<platform::storage::FakeSecureStore>();
    ScriptedApi api;
    std::vector<QString> events;

private:
    void setBase(const QString& base)
    {
        auto options = http().options();
        options.baseUrl = base;
        http().setOptions(options);
    }
    std::shared_ptr<platform::storage::Preferences> m_previousPrefs;
    std::shared_ptr<platform::storage::SecureStore> m_previousSecure;
};

}  // namespace zirvel::test
