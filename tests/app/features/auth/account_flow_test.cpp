// A whole account life against one server on loopback: register a student, sign out, sign in
// again, then forget the password and set a new one.
#include "auth_fixture.h"

#include <map>

namespace zirvel::test {
namespace {

using Step = AuthScreen::Step;

// Accounts kept by e-mail; a session token names its account.
class AccountServer {
public:
    ApiReply handle(const ApiCall& call)
    {
        const json::object body = call.body.is_object() ? call.body.as_object() : json::object{};
        const auto text = [&](const char* key) {
            const json::value* v = body.if_contains(key);
            return v && v->is_string() ? std::string(v->as_string()) : std::string();
        };
        if (call.path == "/api/auth/check-email")
            return ApiReply{200, accounts.count(text("email")) ? R"({"exists":true})"
                                                               : R"({"exists":false})"};
        if (call.path == "/api/auth/register") {
            const std::string email = text("email");
            accounts[email] = {text("password"), text("name"), text("role")};
            return signedIn(email, 201);
        }
        if (call.path == "/api/auth/login") {
            const auto it = accounts.find(text("email"));
            if (it == accounts.end() || it->second.password != text("password"))
                return ApiReply{401, R"({"error":"Нууц үг буруу"})"};
            return signedIn(it->first, 200);
        }
        if (call.path == "/api/auth/forgot") {
            codes[text("email")] = "482913";
            return ApiReply{200, "{}"};
        }
        if (call.path == "/api/auth/reset") {
            const std::string email = text("email");
            if (codes[email] != text("code"))
                return ApiReply{400, R"({"error":"Код буруу"})"};
            accounts[email].password = text("password");
            codes.erase(email);
            return ApiReply{200, R"({"ok":true})"};
        }
        return ApiReply{404, "{}"};
    }

    struct Account {
        std::string password, name, role;
    };
    std::map<std::string, Account> accounts;
    std::map<std::string, std::string> codes;

private:
    ApiReply signedIn(const std::string& email, int status)
    {
        json::object user{{"_id", "id-" + email},
                          {"email", email},
                          {"name", accounts[email].name},
                          {"hasPassword", true},
                          {"linkedProviders", json::array{}},
                          {"canChangeName", true}};
        json::object reply{{"token", "t-" + email}, {"user", user}};
        return ApiReply{status, json::serialize(reply)};
    }
};

class AccountFlowTest : public AuthScreenTest {
protected:
    QString topKey() const { return router->top()->item->objectName(); }
    AccountServer server;
};

TEST_F(AccountFlowTest, RegisterSignOutSignInAndResetThePassword)
{
    api.handler = [this](const ApiCall& call) { return server.handle(call); };

    // Register a student.
    AuthScreen* w = openWizard(QStringLiteral("/register"));
    type(QStringLiteral("saraa@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    type(QStringLiteral("Сараа"));
    type(QStringLiteral("2011"));
    tap(QStringLiteral("auth-role-student"));
    ASSERT_EQ(w->step(), Step::newPassword);
    type(QStringLiteral("first-pass"));
    ASSERT_TRUE(until([&] { return topKey() == "heard-page"; }));
    EXPECT_EQ(server.accounts["saraa@b.mn"].role, "student");
    ASSERT_TRUE(auth().user);
    EXPECT_EQ(auth().user->name, QStringLiteral("Сараа"));

    // Sign out, then in again through the wizard.
    runTask(controller()->logout());
    EXPECT_FALSE(auth().user);
    router->go(QStringLiteral("/start"));
    w = openWizard();
    type(QStringLiteral("saraa@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    type(QStringLiteral("first-pass"));
    ASSERT_TRUE(until([&] { return topKey() == "home-page"; }));
    ASSERT_TRUE(auth().user);

    // Forgotten password: the link carries the address to the reset page.
    runTask(controller()->logout());
    router->go(QStringLiteral("/start"));
    w = openWizard();
    type(QStringLiteral("saraa@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    tap(QStringLiteral("auth-forgot-link"));
    ForgotPasswordScreen* f = forgot();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->emailText(), QStringLiteral("saraa@b.mn"));
    EXPECT_FALSE(f->createMode());
    tap(QStringLiteral("auth-action"));
    ASSERT_TRUE(until([&] { return f->step() == ForgotPasswordScreen::Step::code; }));
    // A wrong code comes back from the reset with the code field emptied.
    f->setCode(QStringLiteral("111111"));
    f->confirmCode();
    ui();
    f->setPasswords(QStringLiteral("second-pass"), QStringLiteral("second-pass"));
    f->resetAndLogin();
    ASSERT_TRUE(until([&] { return !f->busy(); }));
    EXPECT_EQ(f->step(), ForgotPasswordScreen::Step::code);
    EXPECT_EQ(f->serverError(), QStringLiteral("Код буруу"));
    f->setCode(QStringLiteral("482913"));
    f->confirmCode();
    ui();
    ASSERT_EQ(f->step(), ForgotPasswordScreen::Step::password);
    f->resetAndLogin();
    ASSERT_TRUE(until([&] { return topKey() == "home-page"; }));
    EXPECT_EQ(server.accounts["saraa@b.mn"].password, "second-pass");
    ASSERT_TRUE(auth().user);
    EXPECT_EQ(auth().user->email, QStringLiteral("saraa@b.mn"));
}

// Without a keyring the sign-in is kept for this run only, never written in plain text, and the
// learner is told that the next start will be signed out; with one nothing is said.
TEST_F(AccountFlowTest, ASignInWithoutAKeyringSaysItEndsWithTheApp)
{
    api.handler = [this](const ApiCall& call) { return server.handle(call); };
    server.accounts["saraa@b.mn"] = {"first-pass", "Сараа", "student"};
    for (const bool keyring : {false, true}) {
        secure->setFailing(!keyring);
        router->go(QStringLiteral("/start"));
        AuthScreen* w = openWizard();
        type(QStringLiteral("saraa@b.mn"));
        ASSERT_TRUE(until([&] { return w->step() == Step::password; })) << keyring;
        type(QStringLiteral("first-pass"));
        ASSERT_TRUE(until([&] { return topKey() == "home-page"; })) << keyring;
        ui();
        ASSERT_TRUE(auth().user) << keyring;
        EXPECT_EQ(runTask(service(tokenStorageProvider).read()), QStringLiteral("t-saraa@b.mn"));
        EXPECT_EQ(service(tokenStorageProvider).tokenKeptForThisRunOnly(), !keyring);
        EXPECT_EQ(secure->values().count(QStringLiteral("auth_token")), keyring ? 1u : 0u);
        QGraphicsWidget* snack = key(QStringLiteral("auth-session-not-kept"));
        EXPECT_EQ(snack != nullptr, !keyring) << keyring;
        if (!keyring) {
            shot(QStringLiteral("session-not-kept"));
            runTask(controller()->logout());
            time.advanceMs(10'000);  // the snack bar leaves
            ui();
        }
    }
}

}  // namespace
}  // namespace zirvel::test
