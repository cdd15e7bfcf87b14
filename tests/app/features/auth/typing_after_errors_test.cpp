// The account forms as a learner types into them: wrong first, the error read, then typed again
// with real key presses through the view. Every key must land in the field that had the focus,
// the error line must come and go in place (the card is not made again, the field does not move),
// and a field that was disabled while a request ran must take the keys again when it ends.
#include "auth_fixture.h"

#include "app/core/l10n/app_locale.h"

#include <QKeySequence>
#include <QLineF>
#include <QPointer>
#include <ostream>

// Readable texts in test messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zirvel::test {
namespace {

using Step = AuthScreen::Step;
using ResetStep = ForgotPasswordScreen::Step;

const char* kNewUserJson =
    R"({"_id":"u9","email":"new@b.mn","name":"Sara","hasPassword":true,"linkedProviders":[],"canChangeName":true})";

class TypingAfterErrorsTest : public AuthScreenTest {
protected:
    void keys(const QString& text)
    {
        QTest::keyClicks(engine->view(), text);
        ui();
    }
    void enter()
    {
        QTest::keyClick(engine->view(), Qt::Key_Return);
        ui();
    }
    // Everything in the focused field selected, so what is typed next replaces it.
    void selectAll()
    {
        QTest::keySequence(engine->view(), QKeySequence::SelectAll);
        ui();
    }
    QRectF where(const QString& k) const
    {
        QGraphicsWidget* item = key(k);
        return item ? item->mapRectToScene(item->rect()) : QRectF();
    }
    QString fieldText(const QString& k) const
    {
        auto* field = qobject_cast<platform::ui::LineInput*>(key(k));
        return field ? field->text() : QStringLiteral("<no field>");
    }
    bool errorShown() const { return key(QStringLiteral("auth-step-error")) != nullptr; }

    // The field with this key holds what was typed wrong and shows an error. Types `more` and
    // checks that every key arrived, the error went at the first key, and neither the card was
    // made again nor the field moved while the error came and went.
    void typeOnAfterError(const QString& fieldKey, const QString& before, const QString& more)
    {
        ASSERT_TRUE(errorShown());
        const QRectF at = where(fieldKey);
        QPointer<QGraphicsWidget> title = key(QStringLiteral("auth-step-title"));
        ASSERT_TRUE(title);
        keys(more);
        EXPECT_EQ(fieldText(fieldKey), before + more);
        EXPECT_FALSE(errorShown());
        EXPECT_LT(shift(where(fieldKey), at), 0.5);
        EXPECT_TRUE(title) << "the card was made again";
    }
    // How far the centre of a field moved, in pixels (the tilted card's own rounding aside).
    static double shift(const QRectF& a, const QRectF& b)
    {
        return QLineF(a.center(), b.center()).length();
    }
};

// The page opens with the keyboard in the address field: the first keys need no click.
TEST_F(TypingAfterErrorsTest, TheAddressFieldHasTheKeyboardWhenThePageOpens)
{
    AuthScreen* w = openWizard();
    ASSERT_EQ(w->step(), Step::email);
    ASSERT_TRUE(until([&] {
        auto* field = qobject_cast<platform::ui::LineInput*>(key(QStringLiteral("auth-field-email")));
        return field && field->isFocused();
    }));
    keys(QStringLiteral("a@b.mn"));
    EXPECT_EQ(fieldText(QStringLiteral("auth-field-email")), QStringLiteral("a@b.mn"));
}

// Sign-in: a wrong password comes back from the server while the field was disabled; the field
// has the keyboard again with the wrong password selected, the card did not move it, and the
// retyped password is sent whole (not after the wrong one).
TEST_F(TypingAfterErrorsTest, SignInTakesTheRetypedPasswordAfterAWrongOne)
{
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/auth/check-email")
            return ApiReply{200, R"({"exists":true})"};
        if (call.path == "/api/auth/login" && call.body.at("password") == "fresh123")
            return ApiReply{200, loginReply()};
        if (call.path == "/api/auth/login")
            return ApiReply{401, R"({"error":"wrong","code":"INVALID_CREDENTIALS"})"};
        return ApiReply{500, "{}"};
    };
    AuthScreen* w = openWizard();
    tap(QStringLiteral("auth-field-email"));
    keys(QStringLiteral("a@b.mn"));
    enter();
    ASSERT_TRUE(until([&] { return w->step() == Step::password && !w->checkingEmail(); }));
    // The first key after the error replaces nothing: the field takes it like every other.
    keys(QStringLiteral("wrong1"));
    const QRectF before = where(QStringLiteral("auth-field-password"));
    enter();
    ASSERT_TRUE(until([&] { return !auth().loading && w->shownError(); }));
    EXPECT_EQ(w->shownError(), QStringLiteral("И-мэйл эсвэл нууц үг буруу байна."));
    EXPECT_LT(shift(where(QStringLiteral("auth-field-password")), before), 0.5);
    // The refused password is selected: the retyped one replaces it.
    EXPECT_TRUE(errorShown());
    const QRectF at = where(QStringLiteral("auth-field-password"));
    QPointer<QGraphicsWidget> title = key(QStringLiteral("auth-step-title"));
    keys(QStringLiteral("fresh123"));
    EXPECT_EQ(fieldText(QStringLiteral("auth-field-password")), QStringLiteral("fresh123"));
    EXPECT_FALSE(errorShown());
    EXPECT_LT(shift(where(QStringLiteral("auth-field-password")), at), 0.5);
    EXPECT_TRUE(title) << "the card was made again";
    shot(QStringLiteral("typing-sign-in-retyped"));
    enter();
    ASSERT_TRUE(until([&] { return router->top()->item->objectName() == "home-page"; }));
    const auto logins = api.callsTo("/api/auth/login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1].body.at("password"), "fresh123");
}

// Sign-up: each step that can refuse what was typed (address, birth year, phone, password) takes
// the rest of the text after its error; the password step opens with no error of its own.
TEST_F(TypingAfterErrorsTest, EverySignUpStepTakesTheRestAfterItsError)
{
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/auth/check-email")
            return ApiReply{200, R"({"exists":false})"};
        if (call.path == "/api/auth/register")
            return ApiReply{201, loginReply(kNewUserJson)};
        return ApiReply{500, "{}"};
    };
    AuthScreen* w = openWizard(QStringLiteral("/register"));
    tap(QStringLiteral("auth-field-email"));
    keys(QStringLiteral("new"));
    enter();
    typeOnAfterError(QStringLiteral("auth-field-email"), QStringLiteral("new"),
                     QStringLiteral("@b.mn"));
    enter();
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    keys(QStringLiteral("Sara"));
    enter();
    ASSERT_TRUE(until([&] { return w->step() == Step::birthYear; }));
    keys(QStringLiteral("19"));
    enter();
    EXPECT_EQ(w->shownError(), QStringLiteral("Төрсөн оноо зөв оруулна уу (ж: 2012)"));
    typeOnAfterError(QStringLiteral("auth-field-birthYear"), QStringLiteral("19"),
                     QStringLiteral("90"));
    enter();
    ASSERT_TRUE(until([&] { return w->step() == Step::role; }));
    tap(QStringLiteral("auth-role-teacher"));
    ASSERT_TRUE(until([&] { return w->step() == Step::aimag; }));
    for (Step place : {Step::aimag, Step::sum, Step::school}) {
        ASSERT_EQ(w->step(), place);
        keys(QStringLiteral("A"));
        enter();
    }
    ASSERT_TRUE(until([&] { return w->step() == Step::phone; }));
    keys(QStringLiteral("9911"));
    enter();
    EXPECT_EQ(w->shownError(), QStringLiteral("8 оронтой утасны дугаараа оруулна уу"));
    typeOnAfterError(QStringLiteral("auth-field-phone"), QStringLiteral("9911"),
                     QStringLiteral("2233"));
    enter();
    ASSERT_TRUE(until([&] { return w->step() == Step::newPassword; }));
    EXPECT_FALSE(w->shownError());
    EXPECT_FALSE(errorShown()) << "nothing typed yet, nothing to refuse";
    keys(QStringLiteral("sec"));
    enter();
    EXPECT_EQ(w->shownError(), QStringLiteral("6+ тэмдэгт оруулна уу"));
    typeOnAfterError(QStringLiteral("auth-field-newPassword"), QStringLiteral("sec"),
                     QStringLiteral("ret1"));
    enter();
    ASSERT_TRUE(until([&] { return router->top()->item->objectName() == "heard-page"; }));
    EXPECT_EQ(api.callsTo("/api/auth/register")[0].body.at("password"), "secret1");
}

// Enter pressed twice (or held) on the step before: the second press reaches the new step's
// field while it slides in and must not act on it, so the password step opens with no error.
TEST_F(TypingAfterErrorsTest, AnEnterMeantForTheStepBeforeLeavesTheNextFieldClean)
{
    GeoCountry::setCurrent(QStringLiteral("KZ"));
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/auth/check-email")
            return ApiReply{200, R"({"exists":false})"};
        return ApiReply{500, "{}"};
    };
    AuthScreen* w = openWizard(QStringLiteral("/register"));
    tap(QStringLiteral("auth-field-email"));
    keys(QStringLiteral("new@b.mn"));
    enter();
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    enter();
    ASSERT_TRUE(until([&] { return w->step() == Step::birthYear; }));
    keys(QStringLiteral("1990"));
    enter();
    ASSERT_TRUE(until([&] { return w->step() == Step::role; }));
    tap(QStringLiteral("auth-role-teacher"));
    ASSERT_TRUE(until([&] { return w->step() == Step::phone; }));
    keys(QStringLiteral("+7 701 123 4567"));
    QTest::keyClick(engine->view(), Qt::Key_Return);
    ui(60);
    ASSERT_EQ(w->step(), Step::newPassword);
    QTest::keyClick(engine->view(), Qt::Key_Return);
    ui(1000);
    EXPECT_FALSE(w->shownError());
    EXPECT_FALSE(errorShown()) << "nothing typed yet, nothing to refuse";
    keys(QStringLiteral("secret1"));
    EXPECT_EQ(w->fieldText(Step::newPassword), QStringLiteral("secret1"));
}

// Reset: the address, the code and the new passwords each take the rest after their error, the
// second password field included, where the error shows under both.
TEST_F(TypingAfterErrorsTest, EveryResetStepTakesTheRestAfterItsError)
{
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/auth/forgot" || call.path == "/api/auth/reset")
            return ApiReply{200, "{}"};
        if (call.path == "/api/auth/login")
            return ApiReply{200, loginReply()};
        return ApiReply{500, "{}"};
    };
    router->push(QStringLiteral("/forgot"));
    ui();
    ForgotPasswordScreen* f = forgot();
    ASSERT_TRUE(f);
    tap(QStringLiteral("forgot-field-email"));
    keys(QStringLiteral("a"));
    enter();
    typeOnAfterError(QStringLiteral("forgot-field-email"), QStringLiteral("a"),
                     QStringLiteral("@b.mn"));
    enter();
    ASSERT_TRUE(until([&] { return f->step() == ResetStep::code; }));
    keys(QStringLiteral("123"));
    enter();
    EXPECT_EQ(f->localError(), QStringLiteral("6 оронтой кодоо оруулна уу"));
    typeOnAfterError(QStringLiteral("forgot-field-code"), QStringLiteral("123"),
                     QStringLiteral("456"));
    enter();
    ASSERT_TRUE(until([&] { return f->step() == ResetStep::password; }));
    keys(QStringLiteral("fresh"));
    enter();  // on to the second field
    keys(QStringLiteral("fresh"));
    enter();
    EXPECT_EQ(f->localError(), QStringLiteral("6+ тэмдэгт оруулна уу"));
    typeOnAfterError(QStringLiteral("forgot-field-repeat"), QStringLiteral("fresh"),
                     QStringLiteral("123"));
    enter();
    EXPECT_EQ(f->localError(), QStringLiteral("6+ тэмдэгт оруулна уу"));
    // Back in the first field: the whole new password arrives there too.
    tap(QStringLiteral("forgot-field-password"));
    selectAll();
    keys(QStringLiteral("fresh123"));
    EXPECT_EQ(fieldText(QStringLiteral("forgot-field-password")), QStringLiteral("fresh123"));
    EXPECT_FALSE(errorShown());
    enter();
    enter();
    ASSERT_TRUE(until([&] { return router->top()->item->objectName() == "home-page"; }));
    EXPECT_EQ(api.callsTo("/api/auth/reset")[0].body.at("password"), "fresh123");
}

// A mistyped code refused by the server: back on the code step with the code kept and marked,
// the new password kept, and told to check the code rather than to fetch a new one. The code
// typed again goes through with the kept password.
TEST_F(TypingAfterErrorsTest, AMistypedResetCodeIsTypedAgainWithThePasswordKept)
{
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/auth/forgot")
            return ApiReply{200, "{}"};
        if (call.path == "/api/auth/reset" && call.body.at("code") == "000000")
            return ApiReply{400, R"({"error":"server words","code":"BAD_CODE","field":"code"})"};
        if (call.path == "/api/auth/reset")
            return ApiReply{200, "{}"};
        if (call.path == "/api/auth/login")
            return ApiReply{200, loginReply()};
        return ApiReply{500, "{}"};
    };
    router->push(QStringLiteral("/forgot"), QStringLiteral("a@b.mn"));
    ui();
    ForgotPasswordScreen* f = forgot();
    ASSERT_TRUE(f);
    tap(QStringLiteral("forgot-field-email"));
    enter();
    ASSERT_TRUE(until([&] { return f->step() == ResetStep::code; }));
    keys(QStringLiteral("000000"));
    enter();
    ASSERT_TRUE(until([&] { return f->step() == ResetStep::password; }));
    keys(QStringLiteral("fresh123"));
    enter();
    keys(QStringLiteral("fresh123"));
    enter();
    ASSERT_TRUE(until([&] { return !f->busy() && f->step() == ResetStep::code; }));
    EXPECT_EQ(f->serverError(), QStringLiteral("Код таарсангүй. Кодоо шалгаад дахин оруулна уу."));
    EXPECT_EQ(fieldText(QStringLiteral("forgot-field-code")), QStringLiteral("000000"));
    // The wrong code is selected, and stays so while the resend countdown ticks: the right one
    // typed over it replaces it.
    ui(2500);
    keys(QStringLiteral("123456"));
    EXPECT_EQ(fieldText(QStringLiteral("forgot-field-code")), QStringLiteral("123456"));
    EXPECT_FALSE(errorShown());
    enter();
    ASSERT_TRUE(until([&] { return f->step() == ResetStep::password; }));
    EXPECT_EQ(fieldText(QStringLiteral("forgot-field-password")), QStringLiteral("fresh123"));
    EXPECT_EQ(fieldText(QStringLiteral("forgot-field-repeat")), QStringLiteral("fresh123"));
    tap(QStringLiteral("auth-action"));
    ASSERT_TRUE(until([&] { return router->top()->item->objectName() == "home-page"; }));
    const auto resets = api.callsTo("/api/auth/reset");
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_EQ(resets[1].body.at("code"), "123456");
    EXPECT_EQ(resets[1].body.at("password"), "fresh123");
}

// Held back after too many tries, the sign-in says how long to wait: from the Retry-After header,
// else from the seconds in the reply, in whole minutes rounded up, in the learner's language.
TEST_F(TypingAfterErrorsTest, AHeldBackSignInSaysHowLongToWait)
{
    struct Case {
        const char* language;
        std::optional<QByteArray> header;
        std::string body;
        QString text;
    };
    // A hold for wrong passwords also says that a new password lets the learner in at once.
    const std::vector<Case> cases{
        {"mn", QByteArray("600"), R"({"code":"TOO_MANY_ATTEMPTS","retryAfter":5})",
         QStringLiteral("Хэт олон буруу оролдлого. 10 минутын дараа дахин оролдоно уу, эсвэл «Нууц "
                        "үгээ мартсан уу?» дээр дарж нууц үгээ сэргээгээд шууд нэвтэрнэ үү.")},
        {"mn", std::nullopt, R"({"code":"TOO_MANY_ATTEMPTS","retryAfter":61})",
         QStringLiteral("Хэт олон буруу оролдлого. 2 минутын дараа дахин оролдоно уу, эсвэл «Нууц "
                        "үгээ мартсан уу?» дээр дарж нууц үгээ сэргээгээд шууд нэвтэрнэ үү.")},
        {"en", QByteArray("30"), R"({"code":"TOO_MANY_ATTEMPTS"})",
         QStringLiteral("Too many wrong attempts. Try again in 1 minute, or tap “Forgot your "
                        "password?” to reset your password and sign in right away.")},
        {"en", QByteArray("900"), R"({"code":"TOO_MANY_ATTEMPTS"})",
         QStringLiteral("Too many wrong attempts. Try again in 15 minutes, or tap “Forgot your "
                        "password?” to reset your password and sign in right away.")},
        {"ru", QByteArray("120"), R"({"code":"TOO_MANY_ATTEMPTS"})",
         QStringLiteral("Слишком много неверных попыток. Попробуйте снова через 2 минуты или "
                        "нажмите «Забыли пароль?», восстановите пароль и сразу войдите.")},
        // A hold of another kind says only how long it lasts.
        {"en", QByteArray("120"), R"({"code":"SOMETHING_ELSE"})",
         QStringLiteral("Too many attempts. Try again in 2 minutes.")},
        // Without a time the text stays the general one.
        {"mn", std::nullopt, R"({"code":"TOO_MANY_ATTEMPTS"})",
         QStringLiteral("Хэт олон оролдлого. Түр хүлээгээд дахин оролдоно уу.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        runTask(service(appLocaleProvider).set(QString::fromLatin1(c.language)), 5000);
        api.handler = [&c](const ApiCall& call) {
            if (call.path == "/api/auth/check-email")
                return ApiReply{200, R"({"exists":true})"};
            ApiReply reply{429, c.body};
            if (c.header)
                reply.header = std::pair{QByteArray("Retry-After"), *c.header};
            return reply;
        };
        AuthScreen* w = openWizard();
        tap(QStringLiteral("auth-field-email"));
        keys(QStringLiteral("a@b.mn"));
        enter();
        ASSERT_TRUE(until([&] { return w->step() == Step::password && !w->checkingEmail(); }));
        keys(QStringLiteral("secret1"));
        enter();
        ASSERT_TRUE(until([&] { return !auth().loading && w->shownError(); }));
        EXPECT_EQ(w->shownError(), c.text);
        router->pop();
        ui();
    }
    runTask(service(appLocaleProvider).set(QStringLiteral("mn")), 5000);
}

}  // namespace
}  // namespace zirvel::test
