#include "auth_fixture.h"

#include "app/core/services/net_error.h"

namespace zirvel::test {
namespace {

using Step = ForgotPasswordScreen::Step;

class ForgotTest : public AuthScreenTest {
protected:
    ForgotPasswordScreen* open(const QVariant& extra = {})
    {
        router->push(QStringLiteral("/forgot"), extra);
        ui();
        return forgot();
    }
    // Sends a code for the address and waits for the code step.
    void sendFor(ForgotPasswordScreen* f, const QString& address)
    {
        f->setEmail(address);
        f->sendCode();
        ASSERT_TRUE(until([&] { return f->step() == Step::code; }));
    }
    void okCodes()
    {
        api.handler = [](const ApiCall& call) {
            if (call.path == "/api/auth/forgot")
                return ApiReply{200, "{}"};
            return ApiReply{500, "{}"};
        };
    }
};

TEST_F(ForgotTest, ExtraValueChoosesEmailAndMode)
{
    const auto map =
        ForgotPasswordInput::fromExtra(QVariantMap{{"email", "a@b.mn"}, {"create", true}});
    EXPECT_EQ(map.email, QStringLiteral("a@b.mn"));
    EXPECT_TRUE(map.create);
    EXPECT_FALSE(ForgotPasswordInput::fromExtra(QVariantMap{{"create", "true"}}).create);
    const auto text = ForgotPasswordInput::fromExtra(QStringLiteral("x@b.mn"));
    EXPECT_EQ(text.email, QStringLiteral("x@b.mn"));
    EXPECT_FALSE(text.create);
    EXPECT_FALSE(ForgotPasswordInput::fromExtra(42).email);
}

TEST_F(ForgotTest, CreateModeRequestsTheCodeAtOnceOnlyWithAnAddress)
{
    okCodes();
    ForgotPasswordScreen* f = open(QVariantMap{{"email", "bad"}, {"create", true}});
    ui();
    EXPECT_EQ(f->step(), Step::email);
    EXPECT_TRUE(api.calls.empty());
    EXPECT_EQ(f->sidePane()->eyebrow(), QStringLiteral("ШИНЭ НУУЦ ҮГ"));
    router->pop();
    ui();
    f = open(QVariantMap{{"email", "a@b.mn"}, {"create", true}});
    ASSERT_TRUE(until([&] { return f->step() == Step::code; }));
    EXPECT_EQ(api.callsTo("/api/auth/forgot").size(), 1u);
}

TEST_F(ForgotTest, AddressIsCheckedForAtSignAndSentTrimmed)
{
    okCodes();
    ForgotPasswordScreen* f = open();
    shot(QStringLiteral("20-forgot-email"));
    f->setEmail(QStringLiteral("nope"));
    f->sendCode();
    ui();
    EXPECT_EQ(f->localError(), QStringLiteral("И-мэйл хаягаа зөв оруулна уу"));
    EXPECT_TRUE(api.calls.empty());
    sendFor(f, QStringLiteral("  a@b.mn "));
    EXPECT_EQ(api.callsTo("/api/auth/forgot")[0].body.at("email"), "a@b.mn");
}

TEST_F(ForgotTest, CooldownIsKeptPerAddressAcrossPages)
{
    okCodes();
    ForgotPasswordScreen* f = open();
    sendFor(f, QStringLiteral("a@b.mn"));
    EXPECT_EQ(f->cooldown(), 60);
    EXPECT_EQ(labelOf(QStringLiteral("forgot-resend")), QStringLiteral("Дахин илгээх (60 сек)"));
    EXPECT_FALSE(key(QStringLiteral("forgot-resend"))->isEnabled());
    time.advanceMs(20'000);
    ui();
    EXPECT_EQ(f->cooldown(), 40);
    // A send from the e-mail step goes out but keeps the earlier countdown.
    f->back();
    ui();
    EXPECT_EQ(f->codeText(), QString());
    sendFor(f, QStringLiteral("a@b.mn"));
    EXPECT_EQ(api.callsTo("/api/auth/forgot").size(), 2u);
    // About 40: the steps in between let a little fake time pass.
    EXPECT_NEAR(f->cooldown(), 40, 2);
    shot(QStringLiteral("21-forgot-code"));
    f->back();
    ui();
    sendFor(f, QStringLiteral("c@b.mn"));
    EXPECT_EQ(f->cooldown(), 60);
    // A new page for the first address picks up its countdown.
    router->pop();
    ui();
    f = open(QStringLiteral("a@b.mn"));
    sendFor(f, QStringLiteral("a@b.mn"));
    EXPECT_NEAR(f->cooldown(), 38, 2);
    time.advanceMs(41'000);
    ui();
    EXPECT_EQ(f->cooldown(), 0);
    EXPECT_EQ(labelOf(QStringLiteral("forgot-resend")),
              QStringLiteral("Код ирээгүй юу? Дахин илгээх"));
    EXPECT_TRUE(key(QStringLiteral("forgot-resend"))->isEnabled());
}

// The reset page opens with the keyboard in its e-mail field. Opened from the sign-in page, its
// first step has the back arrow to it; opened with no page under it, none.
TEST_F(ForgotTest, TheFirstStepTakesTheKeyboardAndHasTheArrowBackToThePageThatOpenedIt)
{
    api.handler = [](const ApiCall&) { return ApiReply{404, "{}"}; };
    struct Case {
        const char* name;
        bool fromSignIn;
    };
    for (const Case& c : {Case{"pushed from the sign-in page", true}, Case{"the only page", false}}) {
        SCOPED_TRACE(c.name);
        if (c.fromSignIn) {
            router->go(QStringLiteral("/login"));
            ui();
            AuthScreen* w = wizard();
            ASSERT_TRUE(w);
            type(QStringLiteral("a@b.mn"));
            ASSERT_TRUE(until([&] { return w->step() == AuthScreen::Step::password; }));
            tap(QStringLiteral("auth-forgot-link"));
        } else {
            router->go(QStringLiteral("/forgot"));
            ui();
        }
        ForgotPasswordScreen* f = forgot();
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->field(0));
        EXPECT_TRUE(f->field(0)->isFocused());
        EXPECT_EQ(bool(key(QStringLiteral("auth-back"))), c.fromSignIn);
        if (c.fromSignIn) {
            tap(QStringLiteral("auth-back"));
            EXPECT_TRUE(wizard());
        }
    }
}

TEST_F(ForgotTest, LocalChecksSendNothing)
{
    okCodes();
    ForgotPasswordScreen* f = open();
    sendFor(f, QStringLiteral("a@b.mn"));
    f->setCode(QStringLiteral("12a345"));
    EXPECT_EQ(f->codeText(), QStringLiteral("12345"));
    f->setCode(QStringLiteral("1234567"));
    EXPECT_EQ(f->codeText(), QStringLiteral("123456"));
    f->setCode(QStringLiteral("12345"));
    f->confirmCode();
    EXPECT_EQ(f->localError(), QStringLiteral("6 оронтой кодоо оруулна уу"));
    f->setCode(QStringLiteral("123456"));
    f->confirmCode();
    ui();
    EXPECT_EQ(f->step(), Step::password);
    f->setPasswords(QStringLiteral("12345"), QStringLiteral("12345"));
    f->resetAndLogin();
    EXPECT_EQ(f->localError(), QStringLiteral("6+ тэмдэгт оруулна уу"));
    f->setPasswords(QStringLiteral("123456"), QStringLiteral("123457"));
    f->resetAndLogin();
    EXPECT_EQ(f->localError(), QStringLiteral("Нууц үг таарахгүй байна"));
    shot(QStringLiteral("22-forgot-password"));
    EXPECT_TRUE(api.callsTo("/api/auth/reset").empty());
}

TEST_F(ForgotTest, ResetFailuresShowTheirTextsWhereTheyBelong)
{
    struct Case {
        int status;
        std::string body;
        QString text;
        Step step;
        QString code;  // what the code step keeps
        bool resendAtOnce = false;
    };
    // A refused code is kept to be corrected, told how many tries it has left; one that no
    // longer works is cleared, and a new one may be asked for at once.
    const std::vector<Case> cases{
        {400, R"({"error":"Код буруу","code":"BAD_CODE","triesLeft":2})",
         QStringLiteral("Код таарсангүй. Кодоо шалгаад дахин оруулна уу: энэ кодоор дахиад 2 удаа "
                        "оролдож болно."),
         Step::code, QStringLiteral("123456")},
        {400, R"({"error":"Код буруу","code":"NEW_CODE_NEEDED"})",
         QStringLiteral("Энэ код ажиллахаа больсон байна: хэт олон буруу оролдлого хийгдсэн эсвэл 10 "
                        "минутын хугацаа нь дууссан. «Код ирээгүй юу? Дахин илгээх» дээр дарж шинэ "
                        "код аваарай, тэр даруй ирнэ."),
         Step::code, QString(), true},
        {400, R"({"error":"Код буруу"})", QStringLiteral("Код буруу"), Step::code,
         QStringLiteral("123456")},
        {400, R"({"error":"Код буруу","code":"BAD_CODE"})",
         QStringLiteral("Код таарсангүй. Кодоо шалгаад дахин оруулна уу."), Step::code,
         QStringLiteral("123456")},
        {429, "{}", QStringLiteral("Алдаа гарлаа. Дахин оролдоно уу."), Step::code, QString()},
        {500, "", QStringLiteral("Алдаа гарлаа. Дахин оролдоно уу."), Step::password, {}},
        {422, R"({"errors":[{"field":"password"}]})",
         QStringLiteral("Оруулсан мэдээлэл буруу байна."), Step::password, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        api.handler = [&c](const ApiCall& call) {
            if (call.path == "/api/auth/reset")
                return ApiReply{c.status, c.body};
            return ApiReply{200, "{}"};
        };
        ForgotPasswordScreen* f = open(QStringLiteral("a@b.mn"));
        sendFor(f, QStringLiteral("a@b.mn"));
        f->setCode(QStringLiteral("123456"));
        f->confirmCode();
        ui();
        f->setPasswords(QStringLiteral("secret "), QStringLiteral("secret "));
        f->resetAndLogin();
        ASSERT_TRUE(until([&] { return !f->busy(); }));
        EXPECT_EQ(f->serverError(), c.text);
        EXPECT_EQ(f->step(), c.step);
        if (c.step == Step::code) {
            EXPECT_EQ(f->codeText(), c.code);
            EXPECT_EQ(f->cooldown() == 0, c.resendAtOnce) << f->cooldown();
        }
        router->pop();
        ui();
    }
    EXPECT_EQ(api.callsTo("/api/auth/reset")[0].body.at("password"), "secret ");
}

// Past the codes an address may ask for in an hour, the step says when the next may be asked.
TEST_F(ForgotTest, AskingTooOftenSaysWhenANewCodeMayBeAsked)
{
    struct Case {
        std::optional<QByteArray> header;
        std::string body;
        QString text;
    };
    const std::vector<Case> cases{
        {QByteArray("1800"), R"({"error":"x","code":"TOO_MANY_CODES","retryAfterSeconds":1800})",
         QStringLiteral("Энэ хаягаар хэт олон код хүссэн байна. 30 минутын дараа шинэ код хүсэх "
                        "боломжтой.")},
        {std::nullopt, R"({"error":"x","code":"TOO_MANY_CODES","retryAfterSeconds":61})",
         QStringLiteral("Энэ хаягаар хэт олон код хүссэн байна. 2 минутын дараа шинэ код хүсэх "
                        "боломжтой.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        api.handler = [&c](const ApiCall&) {
            ApiReply reply{429, c.body};
            if (c.header)
                reply.header = std::pair{QByteArray("Retry-After"), *c.header};
            return reply;
        };
        ForgotPasswordScreen* f = open();
        f->setEmail(QStringLiteral("held@b.mn"));
        f->sendCode();
        ASSERT_TRUE(until([&] { return !f->busy() && f->serverError(); }));
        EXPECT_EQ(f->serverError(), c.text);
        EXPECT_EQ(f->step(), Step::email);
        router->pop();
        ui();
    }
}

TEST_F(ForgotTest, NoConnectionShowsTheNetworkText)
{
    okCodes();
    ForgotPasswordScreen* f = open();
    sendFor(f, QStringLiteral("a@b.mn"));
    f->setCode(QStringLiteral("123456"));
    f->confirmCode();
    ui();
    offline();
    f->setPasswords(QStringLiteral("secret1"), QStringLiteral("secret1"));
    f->resetAndLogin();
    ASSERT_TRUE(until([&] { return !f->busy(); }));
    ASSERT_TRUE(f->serverError());
    EXPECT_EQ(*f->serverError(), netErrorMessage(NetErrorKind::offline));
    EXPECT_EQ(f->step(), Step::password);
}

TEST_F(ForgotTest, ResetThatCannotSignInEndsOnTheDoneStep)
{
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/auth/login")
            return ApiReply{401, R"({"error":"Түр хаалттай"})"};
        return ApiReply{200, "{}"};
    };
    ForgotPasswordScreen* f = open(QStringLiteral("a@b.mn"));
    sendFor(f, QStringLiteral("a@b.mn"));
    f->setCode(QStringLiteral("123456"));
    f->confirmCode();
    ui();
    f->setPasswords(QStringLiteral("secret1"), QStringLiteral("secret1"));
    f->resetAndLogin();
    ASSERT_TRUE(until([&] { return f->step() == Step::done && !f->busy(); }));
    EXPECT_EQ(f->serverError(), QStringLiteral("Түр хаалттай"));
    EXPECT_EQ(textOf(QStringLiteral("forgot-done-error")), QStringLiteral("Түр хаалттай"));
    shot(QStringLiteral("23-forgot-done-error"));
    tap(QStringLiteral("forgot-back-to-login"));
    EXPECT_TRUE(wizard());
}

}  // namespace
}  // namespace zirvel::test
