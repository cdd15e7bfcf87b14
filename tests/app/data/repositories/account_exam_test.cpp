#include "../data_fixture.h"
#include "app/core/json/json_errors.h"
#include "app/data/repositories/auth_repository.h"
#include "app/data/repositories/exam_repository.h"
#include "platform/http/http_error.h"

#include <map>

namespace zirvel::test {
namespace {

using platform::http::HttpError;

const char* kUser = R"({"_id":"u1","email":"a@b.mn"})";

class ScriptedReplies : public DataTest {
protected:
    std::map<QString, ApiReply> replies;  // by path; others answer 200 {}
    std::vector<QString> signedIn;

    void SetUp() override
    {
        DataTest::SetUp();
        api.handler = [this](const ApiCall& call) {
            const auto it = replies.find(call.path);
            return it == replies.end() ? ApiReply{} : it->second;
        };
        setSignedInUserHook([this](const AppUser& u) { signedIn.push_back(u.id); });
    }
    void TearDown() override
    {
        setSignedInUserHook({});
        DataTest::TearDown();
    }
    std::string sentBody(const QString& path)
    {
        const auto calls = api.callsTo(path);
        return calls.empty() ? std::string("-") : json::serialize(calls.back().body);
    }
    std::optional<QString> token() const
    {
        auto it = secure->values().find("auth_token");
        return it == secure->values().end() ? std::nullopt : std::optional(it->second);
    }
};

using AccountTest = ScriptedReplies;

TEST_F(AccountTest, LoginKeepsTheTokenOnlyWithAReadableUser)
{
    // Refused, no token, a token with an unreadable user: nothing is kept or logged.
    for (const ApiReply& bad :
         {ApiReply{401, R"({"error":"Нууц үг буруу","code":"BAD"})"},
          ApiReply{200, std::string(R"({"user":)") + kUser + "}"},
          ApiReply{200, R"({"token":"tk","user":{"_id":"u1","email":"a","name":42}})"},
          ApiReply{200, R"({"token":"tk","user":"u1"})"}}) {
        SCOPED_TRACE(bad.body);
        replies["/api/auth/login"] = bad;
        EXPECT_ANY_THROW(runTask(AuthRepository(http()).login("a@b.mn", "pw")));
        EXPECT_FALSE(token());
    }
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(signedIn.empty());
    try {
        replies["/api/auth/login"] = {401, R"({"error":"Нууц үг буруу","code":"BAD"})"};
        runTask(AuthRepository(http()).login("a@b.mn", "pw"));
    } catch (const HttpError& e) {
        EXPECT_EQ(e.status(), 401);
    }

    replies["/api/auth/login"] = {200, std::string(R"({"token":"tk","user":)") + kUser + "}"};
    const AppUser user = runTask(AuthRepository(http()).login("a@b.mn", "pw"));
    EXPECT_EQ(user.id, "u1");
    EXPECT_EQ(token(), "tk");
    EXPECT_EQ(sentBody("/api/auth/login"), R"({"email":"a@b.mn","password":"pw"})");
    EXPECT_EQ(events, std::vector<QString>{"login {}"});
    EXPECT_EQ(signedIn, std::vector<QString>{"u1"});
}

TEST_F(AccountTest, RegistrationAndProfileBodies)
{
    const std::string signedUp = std::string(R"({"token":"t2","user":)") + kUser + "}";
    replies["/api/auth/register"] = {201, signedUp};
    AuthRepository repo(http());
    runTask(repo.registerAccount("a@b.mn", "pw"));
    EXPECT_EQ(sentBody("/api/auth/register"), R"({"email":"a@b.mn","password":"pw"})");
    EXPECT_EQ(token(), "t2");
    EXPECT_EQ(events, std::vector<QString>{"sign_up {}"});
    runTask(repo.registerAccount("a@b.mn", "pw", QString("Bold"), SignupRole::teacher, std::nullopt,
                                 1990, TeacherPlace{" Төв ", "Зуунмод", "  "}));
    EXPECT_EQ(
        sentBody("/api/auth/register"),
        R"({"email":"a@b.mn","password":"pw","name":"Bold","role":"teacher","birthYear":1990,"aimag":"Төв","sum":"Зуунмод"})");

    replies["/api/me/heard-from"] = {200, std::string(R"({"user":)") + kUser + "}"};
    runTask(repo.setHeardFrom("friend", "  "));
    EXPECT_EQ(sentBody("/api/me/heard-from"), R"({"heardFrom":"friend"})");

    replies["/api/me"] = {200, R"({"user":{"_id":"u1","email":"a@b.mn","birthYear":2011}})"};
    const AppUser aged = runTask(repo.setBirthYear(2011));
    EXPECT_EQ(sentBody("/api/me"), R"({"birthYear":2011})");
    EXPECT_EQ(api.calls.back().method, "PATCH");
    EXPECT_EQ(aged.effectiveAgeBand(), AgeBand::teen);  // 2026 on the fake clock

    replies["/api/auth/set-password"] = {200, R"({"token":"t3","user":{"_id":"u1","email":"a"}})"};
    runTask(repo.createPassword("new"));
    EXPECT_EQ(token(), "t3");

    replies["/api/auth/reset"] = {200, "OK"};  // the reply body is not read
    runTask(repo.resetPassword("a@b.mn", "123456", "pw2"));
    EXPECT_EQ(sentBody("/api/auth/reset"),
              R"({"email":"a@b.mn","code":"123456","password":"pw2"})");

    replies["/api/me"] = {200, R"({"user":[]})"};
    EXPECT_THROW(runTask(repo.me()), DataTypeError);
}

TEST_F(AccountTest, SocialSignInAndSignUp)
{
    AuthRepository repo(http());
    replies["/api/auth/social"] = {200, R"({"needsSignup":true,"signupToken":"st"})"};
    const SocialCredential apple{SocialProvider::apple, "idt", QString("n1"), QString("Ann")};
    const SocialLoginResult pending = runTask(repo.socialLogin(apple));
    ASSERT_TRUE(std::holds_alternative<SocialSignup>(pending));
    const SocialSignup signup = std::get<SocialSignup>(pending);
    EXPECT_EQ(signup.provider, SocialProvider::apple);
    EXPECT_EQ(signup.signupToken, "st");
    EXPECT_EQ(signup.email, "");
    EXPECT_FALSE(token());
    EXPECT_EQ(sentBody("/api/auth/social"),
              R"({"provider":"apple","token":"idt","nonce":"n1","name":"Ann"})");

    replies["/api/auth/social"] = {200, std::string(R"({"token":"t1","user":)") + kUser + "}"};
    const SocialLoginResult in = runTask(repo.socialLogin({SocialProvider::google, "", {}, {}}));
    EXPECT_TRUE(std::holds_alternative<AppUser>(in));
    EXPECT_EQ(sentBody("/api/auth/social"), R"({"provider":"google","token":null})");
    EXPECT_EQ(token(), "t1");

    const std::string joined = std::string(R"({"token":"t2","user":)") + kUser + "}";
    for (int status : {200, 201}) {
        replies["/api/auth/social/register"] = {status, joined};
        runTask(repo.socialRegister(signup, SignupRole::student, 2012));
    }
    EXPECT_EQ(sentBody("/api/auth/social/register"),
              R"({"signupToken":"st","role":"student","birthYear":2012})");
    EXPECT_EQ(events, (std::vector<QString>{R"(login {"provider":"google"})",
                                            R"(login {"provider":"apple"})",
                                            R"(sign_up {"provider":"apple"})"}));

    replies["/api/auth/social/link"] = {200, std::string(R"({"user":)") + kUser + "}"};
    runTask(repo.linkSocial(apple));
    EXPECT_EQ(sentBody("/api/auth/social/link"),
              R"({"provider":"apple","token":"idt","nonce":"n1"})");
}

TEST_F(AccountTest, EmailCheckAndOfflineSignOut)
{
    AuthRepository repo(http());
    struct Case {
        ApiReply reply;
        std::optional<bool> exists;
        bool passwordless;
        std::vector<SocialProvider> providers;
    };
    for (
        const Case& c : {
            Case{{200, R"({"exists":"yes"})"}, std::nullopt, false, {}},
            Case{
                {200,
                 R"({"exists":true,"passwordless":true,"providers":["google","twitter","apple"]})"},
                true,
                true,
                {SocialProvider::google, SocialProvider::apple}},
            Case{{200, R"({"exists":false,"passwordless":"true","providers":"google"})"},
                 false,
                 false,
                 {}},
            Case{{404, R"({"error":"none"})"}, std::nullopt, false, {}},
            Case{{200, R"([1])"}, std::nullopt, false, {}},
        }) {
        SCOPED_TRACE(c.reply.body);
        replies["/api/auth/check-email"] = c.reply;
        const EmailCheck check = runTask(repo.checkEmail("a@b.mn"));
        EXPECT_EQ(check.exists, c.exists);
        EXPECT_EQ(check.passwordless, c.passwordless);
        EXPECT_EQ(check.providers, c.providers);
    }
    replies["/api/auth/check-email"] = {500, "{}"};
    EXPECT_THROW(runTask(repo.checkEmail("a@b.mn")), HttpError);

    runTask(platform::storage::secureStore().write("auth_token", "tk"));
    runTask(platform::storage::secureStore().write("auth_user_cache", kUser));
    offline();
    runTask(repo.logout());
    // The session is gone; the installation's device id stays.
    EXPECT_EQ(secure->values().count("auth_token"), 0u);
    EXPECT_EQ(secure->values().count("auth_user_cache"), 0u);
}

using ExamTest = ScriptedReplies;

TEST_F(ExamTest, ConflictsBecomeTypedErrors)
{
    ExamRepository repo(http());
    const QString path = "/api/me/exams/e%2F1/items/i%202/activity";
    struct Case {
        ApiReply reply;
        bool closed;
        QString text;
    };
    for (const Case& c : {
             Case{{409, R"({"code":"EXAM_CLOSED"})"}, true, "Шалгалтын хугацаа дууссан."},
             Case{{409, R"({"code":"EXAM_CLOSED","error":"Хаагдсан"})"}, true, "Хаагдсан"},
             Case{{409, R"({"code":"ALREADY","error":"Давхар"})"}, false, "Давхар"},
             Case{{409, R"("text")"}, false, "Энэ хэсгийг аль хэдийн хариулсан байна."},
         }) {
        SCOPED_TRACE(c.reply.body);
        replies[path] = c.reply;
        try {
            runTask(repo.submitActivity("e/1", "i 2", 3, 4, 60));
            ADD_FAILURE() << "no error";
        } catch (const ExamClosedException& e) {
            EXPECT_TRUE(c.closed);
            EXPECT_EQ(e.error(), c.text);
        } catch (const ExamAlreadyAnsweredException& e) {
            EXPECT_FALSE(c.closed);
            EXPECT_EQ(e.error(), c.text);
        }
    }
    EXPECT_EQ(sentBody(path), R"({"correct":3,"total":4,"durationSec":60})");
    for (int status : {400, 500}) {
        replies[path] = {status, R"({"code":"EXAM_CLOSED"})"};
        try {
            runTask(repo.submitActivity("e/1", "i 2", 3, 4, 60));
            ADD_FAILURE() << "no error";
        } catch (const HttpError& e) {
            EXPECT_EQ(e.status(), status);
        }
    }
}

TEST_F(ExamTest, AnswersAndExamReplies)
{
    ExamRepository repo(http());
    const QString answers = "/api/me/exams/e1/items/q1/answers";
    const json::array seven = parseJson("[0,1,2,0,1,2,3]").as_array();
    replies[answers] = {200, R"({"score":5.7})"};
    EXPECT_EQ(runTask(repo.submitAnswers("e1", "q1", seven, 40)), std::pair(5, 7));
    EXPECT_EQ(sentBody(answers), R"({"answers":[0,1,2,0,1,2,3],"durationSec":40})");
    replies[answers] = {200, "[1,2]"};
    EXPECT_EQ(runTask(repo.submitAnswers("e1", "q1", seven, 40)), std::pair(0, 7));
    replies[answers] = {200, R"({"score":2,"total":9})"};
    EXPECT_EQ(runTask(repo.submitAnswers("e1", "q1", seven, 40)), std::pair(2, 9));

    replies["/api/me/exams/e1"] = {200, "[]"};
    try {
        runTask(repo.byId("e1"));
        ADD_FAILURE() << "no error";
    } catch (const HttpError& e) {
        EXPECT_TRUE(e.message().contains("Шалгалтын хариу танигдсангүй."));
    }
    replies["/api/me/exams/e1"] = {200, R"({"_id":"e1","title":"Сорил"})"};
    EXPECT_EQ(runTask(repo.byId("e1")).title, "Сорил");

    replies["/api/me/exams"] = {200, "[]"};
    EXPECT_TRUE(runTask(repo.listMine()).isEmpty());
    replies["/api/me/exams"] = {200, R"({"exams":[{"id":"e1"}]})"};
    EXPECT_EQ(runTask(repo.listMine()).exams.size(), 1u);
}

}  // namespace
}  // namespace zirvel::test
