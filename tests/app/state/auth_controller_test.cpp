#include "state_fixture.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/net_error.h"
#include "app/data/repositories/progress_repository.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/http/http_error.h"
#include "support/http/raw_peers.h"

#include <QTcpServer>
#include <map>
#include <set>

namespace zirvel::test {
namespace {

using platform::http::HttpError;
using platform::http::HttpErrorKind;

class AuthControllerTest : public StateTest {};

TEST_F(AuthControllerTest, WithoutTokenIsSignedOutWithoutRequest)
{
    const AuthState s = restored();
    EXPECT_FALSE(s.user);
    EXPECT_FALSE(s.error);
    EXPECT_EQ(calls("/api/"), 0);
}

TEST_F(AuthControllerTest, RejectedTokenClearsSessionButKeepsOwnedQueue)
{
    storeToken();
    storeCachedUser();
    runTask(service(offlineStoreProvider)
                .enqueueCompletion("a1", json::object{{"topicId", "t"}}, "u1"));
    runTask(service(offlineStoreProvider).saveProgress(json::object{{"stars", 3}}, "u1"));
    api.handler = [](const ApiCall&) { return ApiReply{401, R"({"error":"no"})"}; };

    const AuthState s = restored();
    EXPECT_FALSE(s.user);
    EXPECT_FALSE(s.error);
    EXPECT_FALSE(runTask(service(tokenStorageProvider).read()));
    EXPECT_FALSE(runTask(service(tokenStorageProvider).readUser()));
    EXPECT_FALSE(runTask(service(offlineStoreProvider).readProgress("u1")));
    // Sent at that user's next sign-in.
    EXPECT_EQ(runTask(service(offlineStoreProvider).pendingCompletions()).size(), 1u);
}

// A session the server ends (at the start, or on the finish's own request) keeps what the account
// earned for it, and its next sign-in sends each record once without anything else asking.
TEST_F(AuthControllerTest, WhatAnEndedSessionEarnedReachesTheServerOnceAtItsNextSignIn)
{
    struct Case {
        const char* name;
        bool endedAtStart;  // else on the finish's request
    };
    for (const Case& row : {Case{"at the start", true}, Case{"on the finish", false}}) {
        SCOPED_TRACE(row.name);
        container.reset();
        api.calls.clear();
        storeToken();
        storeCachedUser();
        bool sessionValid = !row.endedAtStart;
        std::map<QString, int> held;
        std::set<QByteArray> keys;
        api.handler = [&](const ApiCall& call) {
            if (call.path == "/api/auth/login") {
                sessionValid = true;
                return ApiReply{200, loginReply()};
            }
            if (!sessionValid)
                return ApiReply{401, R"({"error":"expired"})"};
            if (call.path.startsWith("/api/me/progress/complete/")) {
                if (keys.insert(call.idempotencyKey).second)
                    ++held[call.path.section('/', -1)];
                return ApiReply{};
            }
            return ApiReply{200, call.path == "/api/me" ? userReply() : "{}"};
        };
        if (row.endedAtStart) {
            runTask(service(offlineStoreProvider)
                        .enqueueCompletion("a1", json::object{{"topicId", "t"}}, "u1"));
            EXPECT_FALSE(restored().user);
        } else {
            ASSERT_TRUE(restored().user);
            sessionValid = false;
            runTask(c().read(progressRepoProvider)->completeActivity("a1", "t", {}, {}));
        }
        EXPECT_EQ(runTask(service(offlineStoreProvider).pendingCompletions()).size(), 1u);
        EXPECT_TRUE(held.empty());

        runTask(controller()->login("a@b.mn", "secret"));
        ASSERT_TRUE(waitUntil([&] {
            return held.size() == 1
                   && runTask(service(offlineStoreProvider).pendingCompletions()).empty();
        }));
        settle();
        EXPECT_EQ(held, (std::map<QString, int>{{"a1", 1}}));
        runTask(service(offlineStoreProvider).removeCompletion("a1", "u1"));
    }
}

TEST_F(AuthControllerTest, UnreachableServerGoesOfflineAndPollsEveryTwentySeconds)
{
    storeToken();
    storeCachedUser();
    api.handler = [](const ApiCall&) { return ApiReply{503, "{}"}; };

    const AuthState s = restored();
    ASSERT_TRUE(s.user);
    EXPECT_EQ(s.user->id, "u1");
    EXPECT_EQ(s.error, QStringLiteral("offline"));
    EXPECT_EQ(calls("/api/me"), 1);

    time.advanceMs(19'000);
    settle();
    EXPECT_EQ(calls("/api/me"), 1);
    time.advanceMs(1'000);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me") == 2; }));
    settle();  // the answer lands, so the next tick is free to ask again
    time.advanceMs(20'000);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me") == 3; }));
    EXPECT_TRUE(controller()->polling());
}

TEST_F(AuthControllerTest, TickWhileRequestWaitsSendsNothing)
{
    storeToken();
    api.handler = [&](const ApiCall&) { return ApiReply{503, "{}"}; };
    const AuthState s = restored();
    EXPECT_FALSE(s.user);  // no cached copy
    EXPECT_EQ(s.error, QStringLiteral("offline"));
    time.advanceMs(20'000);
    time.advanceMs(20'000);  // the first poll has not been answered yet
    settle();
    EXPECT_EQ(calls("/api/me"), 2);
    // A later successful poll signs the user in.
    api.handler = [&](const ApiCall&) { return ApiReply{200, userReply()}; };
    time.advanceMs(20'000);
    ASSERT_TRUE(waitUntil([&] { return auth().user.has_value(); }));
}

TEST_F(AuthControllerTest, SuccessfulPollSendsQueueBeforeSigningIn)
{
    storeToken();
    storeCachedUser();
    runTask(service(offlineStoreProvider)
                .enqueueCompletion("a1", json::object{{"topicId", "t"}}, "u1"));
    bool up = false;
    std::optional<bool> signedInWhenFlushed;
    api.handler = [&](const ApiCall& call) {
        if (!up)
            return ApiReply{503, "{}"};
        if (call.path.startsWith("/api/me/progress/complete/")) {
            signedInWhenFlushed = auth().offline();
            return ApiReply{200, R"({"progress":{}})"};
        }
        return ApiReply{200, userReply()};
    };
    EXPECT_EQ(restored().error, QStringLiteral("offline"));
    up = true;
    time.advanceMs(20'000);
    ASSERT_TRUE(waitUntil([&] { return !auth().error; }));
    // Still the offline state while the queue went out.
    EXPECT_EQ(signedInWhenFlushed, true);
    EXPECT_FALSE(auth().error);
    EXPECT_FALSE(controller()->polling());
    EXPECT_TRUE(runTask(service(offlineStoreProvider).pendingCompletions()).empty());
}

TEST_F(AuthControllerTest, PollAnsweredUnauthorizedSignsOutAndServerErrorKeepsPolling)
{
    storeToken();
    storeCachedUser();
    int status = 503;
    api.handler = [&](const ApiCall&) { return ApiReply{status, "{}"}; };
    restored();
    status = 500;
    time.advanceMs(20'000);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me") == 2; }));
    settle();
    EXPECT_TRUE(controller()->polling());
    status = 401;
    time.advanceMs(20'000);
    ASSERT_TRUE(waitUntil([&] { return !auth().user; }));
    EXPECT_FALSE(auth().error);
    EXPECT_FALSE(controller()->polling());
    EXPECT_FALSE(runTask(service(tokenStorageProvider).read()));
}

TEST_F(AuthControllerTest, FailedSignInWhileOfflineKeepsUserAndEndsPolling)
{
    storeToken();
    storeCachedUser();
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/auth/login")
            return ApiReply{400, R"({"errors":[{"field":"email"}]})"};
        return ApiReply{503, "{}"};
    };
    restored();
    auto ctl = controller();
    runTask(ctl->login("a@b.mn", "x"));
    EXPECT_EQ(auth().user->id, "u1");
    EXPECT_FALSE(auth().loading);
    EXPECT_EQ(auth().error, QStringLiteral("Оруулсан мэдээлэл буруу байна."));
    time.advanceMs(20'000);
    settle();
    EXPECT_EQ(calls("/api/me"), 1);
    EXPECT_FALSE(ctl->polling());
}

TEST_F(AuthControllerTest, SignInPublishesLoadingThenUser)
{
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/auth/login")
            return ApiReply{200, std::string(R"({"token":"t2","user":)") + kUserJson + "}"};
        return ApiReply{200, userReply()};
    };
    restored();
    std::vector<bool> loading;
    auto sub = c().listen(authControllerProvider,
                          [&](const AuthState& s) { loading.push_back(s.loading); });
    runTask(controller()->login("a@b.mn", "pw"));
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(auth().user->id, "u1");
    EXPECT_EQ(AuthSession::userId(), QStringLiteral("u1"));
    // The catalogue follows the signed-in user.
    EXPECT_EQ(c().read(catalogueUserProvider)->id, "u1");
    EXPECT_TRUE(runTask(service(tokenStorageProvider).readUser()));
}

TEST_F(AuthControllerTest, LateResultsAfterUserChangeAreDropped)
{
    storeToken();
    api.handler = [&](const ApiCall&) { return ApiReply{200, userReply()}; };
    ASSERT_TRUE(restored().user);
    auto ctl = controller();
    // Both requests are on their way when the user signs out.
    auto reload = ctl->reload();
    auto heard = ctl->setHeardFrom("friend", "");
    auto name = ctl->changeName("New");
    ctl->publish(AuthState{});
    EXPECT_FALSE(runTask(std::move(reload)));
    runTask(std::move(heard));
    EXPECT_EQ(runTask(std::move(name)), std::nullopt);
    EXPECT_FALSE(auth().user);
}

TEST_F(AuthControllerTest, SignOutWhileOfflineStopsPollingAndKeepsOwnedQueue)
{
    storeToken();
    storeCachedUser();
    runTask(service(offlineStoreProvider)
                .enqueueCompletion("a1", json::object{{"topicId", "t"}}, "u1"));
    runTask(service(offlineStoreProvider).saveProgress(json::object{{"stars", 3}}, "u1"));
    api.handler = [](const ApiCall&) { return ApiReply{503, "{}"}; };
    EXPECT_TRUE(restored().offline());
    auto ctl = controller();
    runTask(ctl->logout());
    EXPECT_FALSE(auth().user);
    EXPECT_FALSE(auth().error);
    EXPECT_FALSE(ctl->polling());
    EXPECT_FALSE(AuthSession::userId());
    EXPECT_FALSE(runTask(service(tokenStorageProvider).read()));
    EXPECT_FALSE(runTask(service(offlineStoreProvider).readProgress("u1")));
    EXPECT_EQ(runTask(service(offlineStoreProvider).pendingCompletions()).size(), 1u);
    time.advanceMs(40'000);
    settle();
    EXPECT_EQ(calls("/api/me"), 1);
}

TEST_F(AuthControllerTest, BirthYearConflictTakesUserFromServer)
{
    storeToken();
    api.handler = [](const ApiCall& call) {
        if (call.method == "PATCH")
            return ApiReply{409, R"({"code":"LOCKED"})"};
        return ApiReply{200, userReply(R"({"_id":"u1","email":"a@b.mn","birthYear":2001})")};
    };
    restored();
    runTask(controller()->setBirthYear(2010));
    EXPECT_EQ(auth().user->birthYear, 2001);
}

TEST_F(AuthControllerTest, ChangeNameConflictRereadsAndStillReportsError)
{
    storeToken();
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/me/name")
            return ApiReply{409, R"({"error":"Нэр өөрчлөгдсөн"})"};
        return ApiReply{200, userReply(R"({"_id":"u1","email":"a@b.mn","name":"Server"})")};
    };
    restored();
    const auto text = runTask(controller()->changeName("New"));
    EXPECT_EQ(text, QStringLiteral("Нэр өөрчлөгдсөн"));
    EXPECT_EQ(api.callsTo("/api/me").back().path, "/api/me");
    EXPECT_EQ(auth().user->name, QStringLiteral("Server"));
}

TEST_F(AuthControllerTest, SocialLoginNeedingSignUpReturnsItsData)
{
    api.handler = [](const ApiCall&) {
        return ApiReply{200, R"({"needsSignup":true,"signupToken":"st","email":"x@y.mn"})"};
    };
    restored();
    SocialCredential credential;
    credential.provider = SocialProvider::google;
    credential.token = "g";
    const auto signup = runTask(controller()->socialLogin(credential));
    EXPECT_FALSE(auth().user);
    EXPECT_FALSE(auth().error);
    EXPECT_FALSE(auth().loading);
    ASSERT_TRUE(signup);
    EXPECT_EQ(signup->signupToken, "st");
}

TEST_F(AuthControllerTest, DeletionWithoutNetworkKeepsUserAndFails)
{
    storeToken();
    api.handler = [](const ApiCall&) { return ApiReply{200, userReply()}; };
    restored();
    offline();
    EXPECT_THROW(runTask(controller()->deleteAccount(), 10'000), HttpError);
    EXPECT_TRUE(auth().user);
    EXPECT_TRUE(runTask(service(tokenStorageProvider).read()));
}

TEST_F(AuthControllerTest, CachedUserLeavesOutEmptyBetaSubjects)
{
    storeToken();
    api.handler = [](const ApiCall&) { return ApiReply{200, userReply()}; };
    restored();
    settle();
    const auto cached = runTask(service(tokenStorageProvider).readUser());
    ASSERT_TRUE(cached);
    EXPECT_FALSE(cached->contains("betaSubjects"));
    EXPECT_TRUE(cached->startsWith(R"({"_id":"u1","email":"a@b.mn")"));
}

// The rules apply in order; the network kinds come from real failed requests.
TEST_F(AuthControllerTest, ASignInThatNeverCompletesEndsWithTheTimeoutTextAtTheDeadline)
{
    using namespace std::chrono_literals;
    // The answer comes a byte at a time and would take half an hour to end.
    test_support::http::RawTcpServer trickling(test_support::http::RawTcpServer::trickle(
        test_support::http::responseHead(200, {"Content-Type: application/json",
                                               "Content-Length: 90000"}),
        QByteArray(90000, ' '), 20));
    auto options = http().options();
    EXPECT_EQ(options.deadline, 45s);
    options.baseUrl = trickling.baseUrl();
    // The limits between bytes off: the overall limit alone is at work here.
    options.connectLimit = 0ms;
    options.receiveLimit = 0ms;
    http().setOptions(options);
    restored();
    auto signingIn = controller()->login("a@b.mn", "secret");
    ASSERT_TRUE(waitUntil([&] { return trickling.connections() == 1; }));
    EXPECT_TRUE(auth().loading);
    time.advanceMs(44'999);
    EXPECT_TRUE(auth().loading);
    time.advanceMs(1);
    ASSERT_TRUE(waitUntil([&] { return !auth().loading; }));
    EXPECT_EQ(auth().error, netErrorMessage(NetErrorKind::timeout));
    EXPECT_FALSE(auth().user);
}

// The server words its refusals in Mongolian (in English to an English app): a learner of
// another language reads the app's own text for a code it knows and the caller's text for any
// other, never the server's words.
TEST_F(AuthControllerTest, OutsideMongolianTheServersTextIsNeverShown)
{
    const QUrl url("http://x/api");
    L10n::current().setTable(QStringLiteral("ru"),
                             {{QString::fromUtf8("И-мэйл эсвэл нууц үг буруу байна."),
                               QString::fromUtf8("Неверный e-mail или пароль.")}});
    const auto reply = [&](const char* body) {
        return HttpError::fromResponse("POST", url, 401, {}, QByteArray(body));
    };
    EXPECT_EQ(authErrorMessage(reply(R"({"error":"И-мэйл эсвэл нууц үг буруу байна.","code":"INVALID_CREDENTIALS"})"),
                               "fallback"),
              QString::fromUtf8("Неверный e-mail или пароль."));
    EXPECT_EQ(authErrorMessage(reply(R"({"error":"Шинэ шалтгаан","code":"SOMETHING_NEW"})"), "fallback"),
              "fallback");
    EXPECT_EQ(authErrorMessage(reply(R"({"error":"Шинэ шалтгаан"})"), "fallback"), "fallback");
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST_F(AuthControllerTest, FailureTextsFollowTheRuleOrder)
{
    const QUrl url("http://x/api");
    auto reply = [&](int status, const char* body) {
        return HttpError::fromResponse("POST", url, status, {}, QByteArray(body));
    };
    const QString fb = "fallback";
    struct Case {
        HttpError error;
        QString text;
    };
    const std::vector<Case> cases = {
        {reply(429, R"({"error":"own","errors":[]})"), "own"},
        // A code the app knows reads in its own words, whatever language the server wrote in.
        {reply(401, R"({"error":"The e-mail or password is incorrect.","code":"INVALID_CREDENTIALS"})"),
         "И-мэйл эсвэл нууц үг буруу байна."},
        {reply(500, R"({"errors":[1]})"), "Оруулсан мэдээлэл буруу байна."},
        {reply(429, R"({"error":null})"), "Хэт олон оролдлого. Түр хүлээгээд дахин оролдоно уу."},
        {reply(503, "{}"), "Сервер түр ажиллахгүй байна. Дахин оролдоно уу."},
        // A code any request may meet, whatever the operation's own table.
        {reply(507, R"({"error":"storage full","code":"STORAGE_FULL"})"),
         "Серверт хадгалах зай дууссан тул одоогоор хадгалж чадахгүй байна. Түр хүлээгээд дахин "
         "оролдоно уу."},
        {HttpError(HttpErrorKind::badAddress, "GET", url),
         "Аппын тохиргооны алдаа (серверийн хаяг). Аппыг шинэчлээрэй."},
        {reply(404, "{}"), fb},
    };
    for (const auto& c : cases)
        EXPECT_EQ(authErrorMessage(c.error, fb), c.text) << c.text.toStdString();

    // A refused connection: the no-connection text.
    offline();
    try {
        runTask(AuthRepository(http()).login("a", "b"), 10'000);
        FAIL();
    } catch (const HttpError& e) {
        EXPECT_EQ(authErrorMessage(e, fb), netErrorMessage(NetErrorKind::offline));
    }
    // The server never answers within the limit: the timeout text, with no code at its end.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    auto options = http().options();
    const auto saved = options;
    options.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
    options.receiveLimit = std::chrono::milliseconds(1000);
    options.connectLimit = std::chrono::milliseconds(1000);
    http().setOptions(options);
    auto me = AuthRepository(http()).me();
    settle();
    time.advanceMs(1'500);
    try {
        runTask(std::move(me), 5'000);
        ADD_FAILURE();
    } catch (const HttpError& e) {
        EXPECT_EQ(authErrorMessage(e, fb), "Сервер хариу өгөхгүй удаж байна. Дахин оролдоно уу.")
            << e.what();
    }
    http().setOptions(saved);

    EXPECT_EQ(unexpectedErrorMessage(std::make_exception_ptr(std::runtime_error("x"))),
              "Алдаа гарлаа (std::runtime_error). Дахин оролдоно уу.");
}

}  // namespace
}  // namespace zirvel::test
