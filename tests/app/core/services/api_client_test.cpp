#include "services_fixture.h"

#include <QRegularExpression>

using namespace zirvel;
using namespace zirvel::test;
using platform::http::HttpError;
using platform::http::HttpRequest;
using platform::http::HttpResponse;

namespace {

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

std::optional<std::string> header(const boost::json::value& echo, const std::string& name)
{
    for (const auto& [n, v] : echoedHeaders(echo)) {
        if (n == name)
            return v;
    }
    return std::nullopt;
}

QCoro::Task<HttpResponse> getEcho(HttpRequest request = {})
{
    auto reply = service(apiClientProvider).http().get(QStringLiteral("/echo"), std::move(request));
    co_return co_await std::move(reply);
}

std::optional<HttpError> failure(QCoro::Task<HttpResponse> task)
{
    try {
        runTask(std::move(task));
    } catch (const HttpError& error) {
        return error;
    }
    return std::nullopt;
}

// Three requests on the wire at once, each failing; gives the errors' statuses.
QCoro::Task<std::vector<int>> threeAtOnce(QString path)
{
    std::vector<QCoro::Task<HttpResponse>> running;
    for (int i = 0; i < 3; ++i)
        running.push_back(service(apiClientProvider).http().get(path));
    std::vector<int> statuses;
    for (auto& task : running) {
        try {
            co_await std::move(task);
            statuses.push_back(200);
        } catch (const HttpError& error) {
            statuses.push_back(error.status().value_or(0));
        }
    }
    co_return statuses;
}

} // namespace

class ApiClientTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        server.server().route("/api/<arg>", [this](const QString&, const QHttpServerRequest& req) {
            ++calls;
            if (onCall)
                onCall(req);
            return QHttpServerResponse("application/json", replyBody, replyStatus);
        });
        server.server().route("/api/auth/<arg>", [this](const QString&, const QHttpServerRequest&) {
            return QHttpServerResponse("application/json", replyBody, replyStatus);
        });
        forced = service(sessionEventsProvider).forcedLogouts.listen([this](int) { ++heard; });
        store->values[QStringLiteral("device_id")] =
            QStringLiteral("0123456789abcdef0123456789abcdef");
    }

    void signIn(const QString& token)
    {
        store->values[QStringLiteral("auth_token")] = token;
        store->values[QStringLiteral("auth_user_cache")] = QStringLiteral("{\"id\":\"u1\"}");
    }

    QByteArray replyBody = "{}";
    QHttpServerResponse::StatusCode replyStatus = QHttpServerResponse::StatusCode::Unauthorized;
    std::function<void(const QHttpServerRequest&)> onCall;
    int calls = 0;
    int heard = 0;
    platform::state::Subscription forced;
};

TEST_F(ApiClientTest, EveryRequestCarriesTheDefaultsTokenDeviceAndLanguage)
{
    signIn(QStringLiteral("tok-1"));
    runTask(service(appLocaleProvider).set(QStringLiteral("en")));
    const HttpResponse first = runTask(getEcho());
    const auto headers = echoedHeaders(first.json);

    const std::vector<std::pair<std::string, std::string>> defaults{
        {"content-type", "application/json"},
        {"x-platform", "windows"},
        {"x-eesh-cdn", "1"},
        {"x-eesh-forecast", "1"},
        {"x-subject-access", "1"},
        {"x-exam-images", "1"},
    };
    std::vector<std::pair<std::string, std::string>> seenDefaults;
    for (const auto& field : headers) {
        if (std::find(defaults.begin(), defaults.end(), field) != defaults.end())
            seenDefaults.push_back(field);
    }
    EXPECT_EQ(seenDefaults, defaults);
    EXPECT_EQ(header(first.json, "authorization"), "Bearer tok-1");
    EXPECT_EQ(header(first.json, "x-device-kind"), "emulator");
    EXPECT_EQ(header(first.json, "x-locale"), "en");
    const std::string deviceId = header(first.json, "x-device-id").value_or("");
    EXPECT_EQ(deviceId, "0123456789abcdef0123456789abcdef");

    // Without a token, with an empty one, or marked noAuth: no Authorization at all. The device
    // id stays the same.
    const HttpResponse anonymous =
        runTask(getEcho(HttpRequest().setExtra(QStringLiteral("noAuth"), true)));
    EXPECT_EQ(header(anonymous.json, "authorization"), std::nullopt);
    EXPECT_EQ(header(anonymous.json, "x-device-id"), deviceId);
    signIn(QString());
    EXPECT_EQ(header(runTask(getEcho()).json, "authorization"), std::nullopt);
    store->values.erase(QStringLiteral("auth_token"));
    EXPECT_EQ(header(runTask(getEcho()).json, "authorization"), std::nullopt);
}

TEST_F(ApiClientTest, DeviceIdIsCreatedOnceAlsoForParallelFirstRequestsAndReplacesAnEmptyOne)
{
    store->values[QStringLiteral("device_id")] = QString();
    store->log.clear();
    auto a = DeviceId::get();
    auto b = DeviceId::get();
    const QString first = runTask(std::move(a));
    EXPECT_EQ(runTask(std::move(b)), first);
    EXPECT_EQ(runTask(DeviceId::get()), first);
    EXPECT_EQ(runTask(DeviceKind::get()), QStringLiteral("emulator"));
    EXPECT_EQ(runTask(DeviceKind::get()), QStringLiteral("emulator"));
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch())
        << first.toStdString();
    EXPECT_EQ(store->values[QStringLiteral("device_id")], first);
    EXPECT_EQ(std::count(store->log.begin(), store->log.end(), "write device_id"), 1);

    // A later run reads the stored id.
    const platform::state::ServiceScope laterRun;
    EXPECT_EQ(runTask(DeviceId::get()), first);
}

TEST_F(ApiClientTest, UnauthorizedAnswersAndTheSession)
{
    struct Case {
        const char* name;
        QString path;
        QByteArray body;
        QHttpServerResponse::StatusCode status;
        bool noAuth;
        bool tokenChangesMeanwhile;
        std::optional<ForcedLogoutReason> logout;
    };
    using S = QHttpServerResponse::StatusCode;
    const Case cases[] = {
        {"device mismatch", "/api/me", R"({"code":"DEVICE_MISMATCH"})", S::Unauthorized, false,
         false, ForcedLogoutReason::deviceMismatch},
        {"expired", "/api/me", R"({"code":"TOKEN_EXPIRED","error":"x"})", S::Unauthorized, false,
         false, ForcedLogoutReason::expired},
        {"not json", "/api/me", "nope", S::Unauthorized, false, false, ForcedLogoutReason::expired},
        {"sign-in path", "/api/auth/login", "{}", S::Unauthorized, false, false, std::nullopt},
        {"password reset path", "/api/auth/reset", "{}", S::Unauthorized, false, false,
         std::nullopt},
        {"signed in again meanwhile", "/api/me", "{}", S::Unauthorized, false, true, std::nullopt},
        {"sent without a token", "/api/me", "{}", S::Unauthorized, true, false, std::nullopt},
        {"forbidden", "/api/me", R"({"code":"DEVICE_MISMATCH"})", S::Forbidden, false, false,
         std::nullopt},
        {"server error", "/api/me", "{}", S::InternalServerError, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signIn(QStringLiteral("tok-1"));
        store->log.clear();
        const platform::state::ServiceScope run;
        int logouts = 0;
        auto sub = service(sessionEventsProvider).forcedLogouts.listen([&](int) { ++logouts; });
        replyBody = c.body;
        replyStatus = c.status;
        onCall = [&](const QHttpServerRequest&) {
            if (c.tokenChangesMeanwhile)
                store->values[QStringLiteral("auth_token")] = QStringLiteral("tok-2");
        };
        HttpRequest request;
        if (c.noAuth)
            request.setExtra(QStringLiteral("noAuth"), true);
        const auto error =
            failure(service(apiClientProvider).http().get(c.path, std::move(request)));

        // The caller always gets the server's answer itself.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->status(), int(c.status));
        EXPECT_EQ(error->rawBody(), c.body);
        if (c.logout) {
            EXPECT_EQ(logouts, 1);
            EXPECT_EQ(service(sessionEventsProvider).lastReason, *c.logout);
            EXPECT_EQ(store->log,
                      (std::vector<std::string>{"delete auth_token", "delete auth_user_cache"}));
            EXPECT_EQ(store->values.count(QStringLiteral("auth_token")), 0u);
        } else {
            EXPECT_EQ(logouts, 0);
            EXPECT_TRUE(store->log.empty()) << store->log.front();
            EXPECT_EQ(store->values.count(QStringLiteral("auth_token")), 1u);
        }
    }
}

TEST_F(ApiClientTest, ParallelUnauthorizedAnswersForOneTokenEndTheSessionOnce)
{
    signIn(QStringLiteral("tok-1"));
    const auto statuses = runTask(threeAtOnce(QStringLiteral("/api/me")));
    EXPECT_EQ(statuses, (std::vector<int>{401, 401, 401}));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(service(sessionEventsProvider).forcedLogouts.value(), 1);

    // A new session whose token expires ends again.
    signIn(QStringLiteral("tok-2"));
    runTask(threeAtOnce(QStringLiteral("/api/me")));
    EXPECT_EQ(heard, 2);
}

TEST_F(ApiClientTest, NoStoredTokenRaisesNoForcedLogout)
{
    failure(service(apiClientProvider).http().get(QStringLiteral("/api/me")));
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(store->log.empty());
}

TEST(AuthSession, GenerationGrowsOnEveryChangeOfUser)
{
    const test_support::TestEnv env;
    AuthSession::set(QStringLiteral("u1"));
    AuthSession::set(QStringLiteral("u1"));
    EXPECT_EQ(AuthSession::generation(), 1u);
    AuthSession::set(std::nullopt);
    AuthSession::set(std::nullopt);
    EXPECT_EQ(AuthSession::generation(), 2u);
    EXPECT_EQ(AuthSession::userId(), std::nullopt);
    AuthSession::set(QStringLiteral("u2"));
    EXPECT_EQ(AuthSession::userId(), QStringLiteral("u2"));
    EXPECT_EQ(AuthSession::generation(), 3u);
}

TEST_F(ServicesTest, TokenStorageKeepsTheSessionInMemoryWhenTheKeyringIsMissing)
{
    auto& tokens = service(tokenStorageProvider);
    runTask(tokens.save(QStringLiteral("tok-1")));
    runTask(tokens.saveUser(QStringLiteral("{}")));
    EXPECT_EQ(store->values[QStringLiteral("auth_token")], QStringLiteral("tok-1"));
    EXPECT_EQ(runTask(tokens.read()), QStringLiteral("tok-1"));
    EXPECT_FALSE(tokens.tokenKeptForThisRunOnly());

    store->failing = true;
    EXPECT_EQ(runTask(tokens.read()), std::nullopt);
    EXPECT_FALSE(tokens.tokenKeptForThisRunOnly()) << "no session to lose";
    runTask(tokens.save(QStringLiteral("tok-2")));
    EXPECT_EQ(runTask(tokens.read()), QStringLiteral("tok-2"));
    EXPECT_EQ(runTask(tokens.read()), QStringLiteral("tok-2"));
    EXPECT_TRUE(tokens.tokenKeptForThisRunOnly());
    runTask(tokens.clear());
    EXPECT_EQ(runTask(tokens.read()), std::nullopt);
    EXPECT_FALSE(tokens.tokenKeptForThisRunOnly());
    EXPECT_EQ(runTask(tokens.readUser()), std::nullopt);
}
