#include "auth_fixture.h"

#include "app/core/services/desktop_zoom.h"
#include "platform/time/async.h"

#include <QAction>

namespace zirvel::test {
namespace {

using Step = AuthScreen::Step;

const char* kNewUserJson =
    R"({"_id":"u9","email":"new@b.mn","name":"Sara","hasPassword":true,"linkedProviders":[],"canChangeName":true})";

class WizardTest : public AuthScreenTest {
protected:
    // check-email answers with `check`; everything else as the test says.
    void serve(std::string check, std::function<ApiReply(const ApiCall&)> rest = {})
    {
        api.handler = [check, rest](const ApiCall& call) {
            if (call.path == "/api/auth/check-email")
                return ApiReply{200, check};
            if (rest)
                return rest(call);
            return ApiReply{500, "{}"};
        };
    }
    std::string counter() { return textOf(QStringLiteral("auth-step-counter")).toStdString(); }
};

TEST_F(WizardTest, RegisterOpensAtEmailAndTheCheckPicksThePath)
{
    serve(R"({"exists":false})");
    AuthScreen* w = openWizard(QStringLiteral("/register"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->step(), Step::email);
    EXPECT_EQ(w->steps().size(), 2u);
    shot(QStringLiteral("01-email"));
    type(QStringLiteral("  new@b.mn "));
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    EXPECT_EQ(api.callsTo("/api/auth/check-email")[0].body.at("email"), "new@b.mn");
    EXPECT_EQ(w->path(), AuthScreen::Path::registration);
    EXPECT_EQ(counter(), "АЛХАМ 2/5");
}

// The step's action button, when the card shows one.
QGraphicsWidget* actionOf(QGraphicsWidget* card)
{
    QList<QGraphicsItem*> todo{card};
    while (!todo.isEmpty()) {
        QGraphicsItem* next = todo.takeFirst();
        if (auto* w = qobject_cast<QGraphicsWidget*>(next->toGraphicsObject()))
            if (w->objectName() == QLatin1String("auth-action") && w->isVisible())
                return w;
        todo.append(next->childItems());
    }
    return nullptr;
}

TEST_F(WizardTest, TheCounterClaimsNoTotalBeforeThePathIsKnownAndARoleTapGoesOn)
{
    serve(R"({"exists":false})");
    AuthScreen* w = openWizard(QStringLiteral("/register"));
    // A sign-in has two steps and a new account five: not known before the check.
    EXPECT_EQ(counter(), "АЛХАМ 1");
    type(QStringLiteral("new@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    EXPECT_EQ(counter(), "АЛХАМ 2/5");
    w->back();
    ASSERT_TRUE(until([&] { return w->step() == Step::email; }));
    EXPECT_EQ(counter(), "АЛХАМ 1/5");
    w->primaryAction();
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    type({});
    type(QStringLiteral("2001"));
    ASSERT_EQ(w->step(), Step::role);

    // Nothing picked: the roles are the step's only action.
    QGraphicsWidget* card = key(QStringLiteral("auth-step-role"));
    ASSERT_TRUE(card);
    EXPECT_FALSE(actionOf(card));
    EXPECT_TRUE(key(QStringLiteral("auth-back")));
    tap(QStringLiteral("auth-role-student"));
    ASSERT_EQ(w->step(), Step::newPassword);
    EXPECT_EQ(counter(), "АЛХАМ 5/5");

    // Back again, the picked role stays and the button goes on with it.
    w->back();
    ASSERT_TRUE(until([&] { return w->step() == Step::role; }));
    card = key(QStringLiteral("auth-step-role"));
    ASSERT_TRUE(card);
    QGraphicsWidget* next = actionOf(card);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isEnabled());
    w->primaryAction();
    EXPECT_EQ(w->step(), Step::newPassword);
}

TEST_F(WizardTest, StepListsFollowPathRoleAndCountry)
{
    struct Case {
        bool social;
        SignupRole role;
        const char* country;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {false,
         SignupRole::student,
         "MN",
         {Step::email, Step::name, Step::birthYear, Step::role, Step::newPassword}},
        {false,
         SignupRole::teacher,
         "MN",
         {Step::email, Step::name, Step::birthYear, Step::role, Step::aimag, Step::sum,
          Step::school, Step::phone, Step::newPassword}},
        {false,
         SignupRole::teacher,
         "KZ",
         {Step::email, Step::name, Step::birthYear, Step::role, Step::phone, Step::newPassword}},
        {true,
         SignupRole::teacher,
         "MN",
         {Step::birthYear, Step::role, Step::aimag, Step::sum, Step::school, Step::phone}},
        {true, SignupRole::teacher, "KZ", {Step::birthYear, Step::role, Step::phone}},
    };
    serve(R"({"exists":false})", [](const ApiCall& call) {
        if (call.path == "/api/auth/social")
            return ApiReply{200, R"({"needsSignup":true,"signupToken":"st","email":"g@b.mn"})"};
        return ApiReply{500, "{}"};
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases.data()));
        GeoCountry::setCurrent(QString::fromLatin1(c.country));
        AuthScreen* w = openWizard();
        if (c.social) {
            w->startSocial(SocialProvider::google);
        } else {
            type(QStringLiteral("x@b.mn"));
            ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
            type({});
        }
        ASSERT_TRUE(until([&] { return w->step() == Step::birthYear; }));
        type(QStringLiteral("2001"));
        ASSERT_EQ(w->step(), Step::role);
        w->chooseRole(c.role);
        ui();
        EXPECT_EQ(w->steps(), c.steps);
        const auto at = std::find(c.steps.begin(), c.steps.end(), w->step());
        ASSERT_NE(at, c.steps.end());
        EXPECT_EQ(counter(), QStringLiteral("АЛХАМ %1/%2")
                                 .arg(int(at - c.steps.begin()) + 1)
                                 .arg(c.steps.size())
                                 .toStdString());
        router->pop();
        ui();
    }
}

TEST_F(WizardTest, BadAddressIsRefusedLocallyAndAnAddressIsCheckedOnce)
{
    serve(R"({"exists":true})");
    AuthScreen* w = openWizard();
    type(QStringLiteral("no-at-sign"));
    EXPECT_EQ(w->shownError(), QStringLiteral("И-мэйл хаягаа зөв оруулна уу"));
    EXPECT_EQ(textOf(QStringLiteral("auth-step-error")),
              QStringLiteral("И-мэйл хаягаа зөв оруулна уу"));
    EXPECT_TRUE(api.calls.empty());
    // Any edit clears the line.
    w->currentField()->setText(QStringLiteral("a@b.mn"));
    EXPECT_FALSE(w->shownError());
    w->primaryAction();
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    shot(QStringLiteral("02-password"));
    w->back();
    ui();
    EXPECT_EQ(w->fieldText(Step::email), QStringLiteral("a@b.mn"));
    w->primaryAction();
    ui();
    EXPECT_EQ(w->step(), Step::password);
    EXPECT_EQ(api.callsTo("/api/auth/check-email").size(), 1u);
}

// Typed key by key: the key that clears an error must not take the focus from the field, or the
// rest of the word and the Enter after it are lost.
TEST_F(WizardTest, EveryKeyTypedAfterAnErrorArrives)
{
    serve(R"({"exists":true})");
    AuthScreen* w = openWizard();
    tap(QStringLiteral("auth-field-email"));
    QTest::keyClicks(engine->view(), QStringLiteral("bad"));
    QTest::keyClick(engine->view(), Qt::Key_Return);
    ui();
    ASSERT_TRUE(w->shownError());
    QTest::keyClicks(engine->view(), QStringLiteral("@b.mn"));
    ui();
    EXPECT_EQ(w->fieldText(Step::email), QStringLiteral("bad@b.mn"));
    EXPECT_FALSE(w->shownError());
    QTest::keyClick(engine->view(), Qt::Key_Return);
    EXPECT_TRUE(until([&] { return w->step() == Step::password; }));
}

// With the desktop zoom of a 1280×720 or 854×480 window, the card of an unknown account's
// password step holds both links: the second wraps under the first rather than leaving the card.
TEST_F(WizardTest, BothPasswordLinksStayInsideTheCardUnderTheDesktopZoom)
{
    api.handler = [](const ApiCall&) { return ApiReply{404, "{}"}; };
    AuthScreen* w = openWizard();
    type(QStringLiteral("a@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    for (const QSize window : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(window.width());
        resize(window.width(), window.height());
        engine->setZoom(desktopZoomFor(window, 100));
        ui();
        QGraphicsWidget* field = key(QStringLiteral("auth-step-input"));
        QGraphicsWidget* forgot = key(QStringLiteral("auth-forgot-link"));
        QGraphicsWidget* join = key(QStringLiteral("auth-register-link"));
        ASSERT_TRUE(field && forgot && join);
        const QRectF card = field->mapRectToScene(field->rect());
        for (QGraphicsWidget* link : {forgot, join}) {
            const QRectF r = link->mapRectToScene(link->rect());
            EXPECT_GE(r.left(), card.left() - 2) << link->objectName().toStdString();
            EXPECT_LE(r.right(), card.right() + 2) << link->objectName().toStdString();
        }
        EXPECT_FALSE(forgot->mapRectToScene(forgot->rect()).intersects(join->mapRectToScene(join->rect())));
    }
    engine->setZoom(1);
}

TEST_F(WizardTest, UnknownAccountOffersRegisterLinkAndFailedCheckShowsText)
{
    api.handler = [](const ApiCall&) { return ApiReply{404, "{}"}; };
    AuthScreen* w = openWizard();
    type(QStringLiteral("a@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    ASSERT_TRUE(key(QStringLiteral("auth-register-link")));
    tap(QStringLiteral("auth-register-link"));
    EXPECT_EQ(w->step(), Step::name);

    api.handler = [](const ApiCall&) { return ApiReply{400, "{}"}; };
    w->back();
    ui();
    type(QStringLiteral("other@b.mn"));
    ASSERT_TRUE(until([&] { return !w->checkingEmail(); }));
    EXPECT_EQ(w->shownError(), QStringLiteral("И-мэйл хаягаа зөв оруулна уу"));
    api.handler = [](const ApiCall&) { return ApiReply{503, "{}"}; };
    w->currentField()->setText(QStringLiteral("third@b.mn"));
    w->primaryAction();
    ASSERT_TRUE(until([&] { return !w->checkingEmail(); }));
    EXPECT_EQ(w->shownError(), QStringLiteral("Сервер түр ажиллахгүй байна. Дахин оролдоно уу."));
}

TEST_F(WizardTest, PasswordlessAccountShowsItsProviderAndOpensCreateMode)
{
    serve(R"({"exists":true,"passwordless":true,"providers":["facebook","google"]})");
    AuthScreen* w = openWizard();
    type(QStringLiteral("a@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::noPassword; }));
    EXPECT_EQ(counter(), "АЛХАМ 2/2");
    EXPECT_EQ(textOf(QStringLiteral("auth-step-title")),
              QStringLiteral("Энэ бүртгэл Facebook-ээр үүссэн"));
    EXPECT_TRUE(key(QStringLiteral("auth-nopassword-google")));
    EXPECT_FALSE(key(QStringLiteral("auth-nopassword-facebook")));
    EXPECT_TRUE(
        textOf(QStringLiteral("auth-step-subtitle")).startsWith(QStringLiteral("Google товчоор")));
    shot(QStringLiteral("03-no-password"));
    w->primaryAction();
    ui();
    ForgotPasswordScreen* f = forgot();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->createMode());
    EXPECT_EQ(f->emailText(), QStringLiteral("a@b.mn"));
}

TEST_F(WizardTest, FacebookOnlyAccountOffersNoButton)
{
    serve(R"({"exists":true,"passwordless":true,"providers":["facebook"]})");
    AuthScreen* w = openWizard();
    type(QStringLiteral("a@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::noPassword; }));
    EXPECT_FALSE(key(QStringLiteral("auth-nopassword-facebook")));
    EXPECT_EQ(textOf(QStringLiteral("auth-step-subtitle")),
              QStringLiteral(
                  "Энд нэвтрэхийн тулд нэг удаа нууц үг үүсгээрэй. Кодыг a@b.mn руу илгээнэ."));
}

TEST_F(WizardTest, ShortPasswordStaysLocalAndBlanksAreSent)
{
    serve(R"({"exists":true})", [](const ApiCall&) {
        return ApiReply{401, R"({"error":"Нууц үг буруу"})"};
    });
    AuthScreen* w = openWizard();
    type(QStringLiteral("a@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    type(QStringLiteral("12345"));
    EXPECT_EQ(w->shownError(), QStringLiteral("6+ тэмдэгт оруулна уу"));
    EXPECT_TRUE(api.callsTo("/api/auth/login").empty());
    type(QStringLiteral(" 1234 "));
    ASSERT_TRUE(until([&] { return !api.callsTo("/api/auth/login").empty() && !auth().loading; }));
    EXPECT_EQ(api.callsTo("/api/auth/login")[0].body.at("password"), " 1234 ");
    // The server's text stays under the card until an edit; another step starts clean.
    EXPECT_EQ(w->shownError(), QStringLiteral("Нууц үг буруу"));
    shot(QStringLiteral("02b-password-error"));
    w->currentField()->setText(QStringLiteral(" 12345"));
    EXPECT_FALSE(w->shownError());
    type(QStringLiteral(" 1234 "));
    ASSERT_TRUE(
        until([&] { return api.callsTo("/api/auth/login").size() == 2 && !auth().loading; }));
    EXPECT_EQ(w->shownError(), QStringLiteral("Нууц үг буруу"));
    w->back();
    ui();
    EXPECT_EQ(w->step(), Step::email);
    EXPECT_FALSE(w->shownError());
    EXPECT_FALSE(key(QStringLiteral("auth-step-error")));
}

// The password shown in clear on one visit starts hidden on the next.
// What reaches the new step when the learner presses again before it has slid in: the second
// click of a double click on "Next", or Enter in the field of the step that is leaving. Neither
// may act on the new step (here: complain about a birth year not yet typed).
TEST_F(WizardTest, APressMeantForTheStepBeforeDoesNotActOnTheNewOne)
{
    serve(R"({"exists":false})");
    AuthScreen* w = openWizard();
    type(QStringLiteral("new@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    type(QStringLiteral("Сараа"), false);
    platform::ui::LineInput* nameField = w->currentField();
    const auto press = [&] {
        QGraphicsWidget* action = key(QStringLiteral("auth-action"));
        const QPoint at =
            engine->view()->mapFromScene(action->mapToScene(action->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        // A double click's pause: the new step is half way in.
        QCoreApplication::processEvents();
        time.advanceMs(140);
        QCoreApplication::processEvents();
    };
    press();
    ASSERT_EQ(w->step(), Step::birthYear);
    press();
    EXPECT_EQ(w->shownError(), std::nullopt) << "a double click pressed the new step's button";
    Q_EMIT nameField->submitted(nameField->text());
    EXPECT_EQ(w->shownError(), std::nullopt) << "Enter in the leaving field acted on the new step";
    ui();
    EXPECT_EQ(w->step(), Step::birthYear);
    EXPECT_EQ(w->shownError(), std::nullopt);
    // Once it is in, its button works: pressed with nothing typed, it says what is missing.
    tap(QStringLiteral("auth-action"));
    EXPECT_EQ(w->shownError(), QStringLiteral("Төрсөн оноо зөв оруулна уу (ж: 2012)"));
}

TEST_F(WizardTest, APasswordFieldAlwaysStartsHidden)
{
    serve(R"({"exists":true})");
    AuthScreen* w = openWizard();
    type(QStringLiteral("a@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    QLineEdit* edit = w->currentField()->lineEdit();
    ASSERT_EQ(edit->echoMode(), QLineEdit::Password);
    auto* eye = edit->findChild<QAction*>(QStringLiteral("auth-obscure-toggle"));
    ASSERT_TRUE(eye);
    eye->trigger();
    ui();
    EXPECT_EQ(w->currentField()->lineEdit()->echoMode(), QLineEdit::Normal);
    w->back();
    ui();
    type(QStringLiteral("a@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    EXPECT_EQ(w->currentField()->lineEdit()->echoMode(), QLineEdit::Password);
}

TEST_F(WizardTest, TeacherInMongoliaSendsTrimmedPlaceAndPhone)
{
    serve(R"({"exists":false})", [](const ApiCall& call) {
        if (call.path == "/api/auth/register")
            return ApiReply{201, loginReply(kNewUserJson)};
        return ApiReply{500, "{}"};
    });
    AuthScreen* w = openWizard();
    type(QStringLiteral("new@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    shot(QStringLiteral("04-name"));
    type(QStringLiteral(" Сараа "));
    shot(QStringLiteral("05-birth-year"));
    type(QStringLiteral("1990"));
    EXPECT_EQ(w->step(), Step::role);
    w->primaryAction();
    EXPECT_EQ(w->shownError(), QStringLiteral("Сурагч эсвэл багш гэдгээ сонгоорой"));
    shot(QStringLiteral("06-role"));
    tap(QStringLiteral("auth-role-teacher"));
    EXPECT_EQ(w->step(), Step::aimag);
    shot(QStringLiteral("07-aimag"));
    type(QStringLiteral("  Улаанбаатар "));
    shot(QStringLiteral("08-sum"));
    type(QString());
    shot(QStringLiteral("09-school"));
    type(QStringLiteral("1-р сургууль"));
    shot(QStringLiteral("10-phone"));
    // Letters never get in; an invalid number is refused with the Mongolian text.
    w->currentField()->lineEdit()->setFocus();
    QTest::keyClicks(w->currentField()->lineEdit(), QStringLiteral("99ab11"));
    EXPECT_EQ(w->fieldText(Step::phone), QStringLiteral("9911"));
    w->primaryAction();
    EXPECT_EQ(w->shownError(), QStringLiteral("8 оронтой утасны дугаараа оруулна уу"));
    type(QStringLiteral("9911 2233"));
    EXPECT_EQ(w->step(), Step::newPassword);
    shot(QStringLiteral("11-new-password"));
    type(QStringLiteral("secret1"));
    ASSERT_TRUE(until([&] { return router->top()->item->objectName() == "heard-page"; }));
    const json::value body = api.callsTo("/api/auth/register")[0].body;
    EXPECT_EQ(body.at("role"), "teacher");
    EXPECT_EQ(body.at("name"), "Сараа");
    EXPECT_EQ(body.at("aimag"), "Улаанбаатар");
    EXPECT_FALSE(body.as_object().contains("sum"));
    EXPECT_EQ(body.at("school"), "1-р сургууль");
    EXPECT_EQ(body.at("birthYear"), 1990);
    EXPECT_TRUE(body.as_object().contains("phone"));
}

TEST_F(WizardTest, TeacherAbroadSendsNoPlace)
{
    GeoCountry::setCurrent(QStringLiteral("DE"));
    serve(R"({"exists":false})", [](const ApiCall& call) {
        if (call.path == "/api/auth/register")
            return ApiReply{201, loginReply(kNewUserJson)};
        return ApiReply{500, "{}"};
    });
    AuthScreen* w = openWizard();
    type(QStringLiteral("new@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    type({});
    type(QStringLiteral("1990"));
    EXPECT_EQ(textOf(QStringLiteral("auth-step-subtitle")),
              QStringLiteral("Багш бол дараагийн алхамд утасны дугаараа үлдээнэ."));
    w->chooseRole(SignupRole::teacher);
    ui();
    EXPECT_EQ(w->step(), Step::phone);
    type(QStringLiteral("12"));
    EXPECT_EQ(w->shownError(),
              QStringLiteral("Утасны дугаараа улсын кодтой оруулна уу (ж: +7 701 123 4567)"));
    type(QStringLiteral("+7 701 123 4567"));
    type(QStringLiteral("secret1"));
    ASSERT_TRUE(
        until([&] { return !api.callsTo("/api/auth/register").empty() && !auth().loading; }));
    const json::object body = api.callsTo("/api/auth/register")[0].body.as_object();
    EXPECT_FALSE(body.contains("aimag") || body.contains("sum") || body.contains("school"));
    EXPECT_TRUE(body.contains("phone"));
}

TEST_F(WizardTest, SocialStudentSignsUpFromTheRoleStep)
{
    serve(R"({"exists":false})", [](const ApiCall& call) {
        if (call.path == "/api/auth/social")
            return ApiReply{
                200, R"({"needsSignup":true,"signupToken":"st","email":"g@b.mn","name":"Gan"})"};
        if (call.path == "/api/auth/social/register")
            return ApiReply{201, loginReply(kNewUserJson)};
        return ApiReply{500, "{}"};
    });
    AuthScreen* w = openWizard();
    tap(QStringLiteral("auth-social-google"));
    ASSERT_TRUE(until([&] { return w->step() == Step::birthYear; }));
    EXPECT_EQ(w->path(), AuthScreen::Path::social);
    ASSERT_TRUE(key(QStringLiteral("auth-social-identity")));
    shot(QStringLiteral("12-social-birth-year"));
    type(QStringLiteral("2010"));
    ASSERT_EQ(w->step(), Step::role);
    EXPECT_FALSE(actionOf(key(QStringLiteral("auth-step-role"))));
    shot(QStringLiteral("13-social-role"));
    w->chooseRole(SignupRole::student);
    ASSERT_TRUE(until([&] { return router->top()->item->objectName() == "heard-page"; }));
    const json::object body = api.callsTo("/api/auth/social/register")[0].body.as_object();
    EXPECT_EQ(body.at("role"), "student");
    EXPECT_FALSE(body.contains("phone"));
}

TEST_F(WizardTest, SocialTeacherMovesOnAndChangeLeavesThePath)
{
    serve(R"({"exists":false})", [](const ApiCall& call) {
        if (call.path == "/api/auth/social")
            return ApiReply{200, R"({"needsSignup":true,"signupToken":"st","email":"g@b.mn"})"};
        return ApiReply{500, "{}"};
    });
    AuthScreen* w = openWizard();
    w->startSocial(SocialProvider::google);
    ASSERT_TRUE(until([&] { return w->step() == Step::birthYear; }));
    type(QStringLiteral("2001"));
    w->chooseRole(SignupRole::teacher);
    ui();
    EXPECT_EQ(w->step(), Step::aimag);
    EXPECT_TRUE(api.callsTo("/api/auth/social/register").empty());
    w->back();
    ui();
    EXPECT_EQ(textOf(QStringLiteral("auth-action-label")), QStringLiteral("ЦААШ"));
    tap(QStringLiteral("auth-social-change"));
    EXPECT_EQ(w->step(), Step::email);
    EXPECT_EQ(w->path(), AuthScreen::Path::unknown);
    EXPECT_FALSE(w->role());
}

TEST_F(WizardTest, CancelledBrowserWaitReturnsWithoutError)
{
    socialResult = false;
    AuthScreen* w = openWizard();
    w->startSocial(SocialProvider::google);
    ui();
    EXPECT_EQ(w->step(), Step::email);
    EXPECT_FALSE(w->browserWaitShown());
    EXPECT_FALSE(w->shownError());
    EXPECT_FALSE(key(QStringLiteral("auth-step-error")));
}

TEST_F(WizardTest, BrowserWaitCardShowsWhileGoogleRuns)
{
    // A sign-in that waits until the cancel button answers it.
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
    social.signIn = [cancelled](SocialProvider) -> QCoro::Task<std::optional<SocialCredential>> {
        while (!*cancelled)
            co_await platform::time::sleepFor(std::chrono::milliseconds(50));
        co_return std::nullopt;
    };
    social.cancelBrowser = [cancelled] { *cancelled = true; };
    AuthScreen* w = openWizard();
    w->startSocial(SocialProvider::google);
    ui();
    EXPECT_TRUE(w->browserWaitShown());
    ASSERT_TRUE(key(QStringLiteral("auth-step-browser")));
    shot(QStringLiteral("14-browser-wait"));
    tap(QStringLiteral("auth-browser-cancel"));
    ui();
    EXPECT_FALSE(w->browserWaitShown());
    EXPECT_TRUE(key(QStringLiteral("auth-step-email")));
}

TEST_F(WizardTest, ShortWindowUsesTheCompactLayout)
{
    serve(R"({"exists":true})");
    AuthScreen* w = openWizard();
    EXPECT_TRUE(key(QStringLiteral("auth-side-pane")));
    EXPECT_TRUE(key(QStringLiteral("auth-social-google")));
    resize(700, 300);
    EXPECT_TRUE(w->scaffold()->compact());
    EXPECT_FALSE(key(QStringLiteral("auth-side-pane")));
    EXPECT_FALSE(key(QStringLiteral("auth-social-google")));
    // The back and action buttons sit in the input row.
    QGraphicsWidget* row = key(QStringLiteral("auth-step-input-row"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isAncestorOf(key(QStringLiteral("auth-action"))));
    shot(QStringLiteral("15-compact-email"));
    // The links move next to the counter and lose their vertical margin.
    type(QStringLiteral("a@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::password; }));
    auto* link = qobject_cast<platform::ui::LayoutBox*>(key(QStringLiteral("auth-forgot-link")));
    ASSERT_TRUE(link);
    EXPECT_TRUE(key(QStringLiteral("auth-step-dots"))->isAncestorOf(link));
    EXPECT_EQ(link->padding(), QMarginsF(8, 0, 8, 0));
    EXPECT_GE(link->size().height(), 26);
    shot(QStringLiteral("16-compact-password"));
    resize(1280, 720);
    EXPECT_FALSE(w->scaffold()->compact());
    EXPECT_TRUE(key(QStringLiteral("auth-side-pane")));
    link = qobject_cast<platform::ui::LayoutBox*>(key(QStringLiteral("auth-forgot-link")));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->padding(), QMarginsF(8, 4, 8, 4));
}

// An error of two lines grows the card: the back and action buttons under it stay inside the
// card's paper, at the usual window and at the smallest one, and again when the error goes.
TEST_F(WizardTest, ALongErrorGrowsTheCardAroundItsButtons)
{
    GeoCountry::setCurrent(QStringLiteral("DE"));
    serve(R"({"exists":false})");
    AuthScreen* w = openWizard();
    type(QStringLiteral("new@b.mn"));
    ASSERT_TRUE(until([&] { return w->step() == Step::name; }));
    type({});
    type(QStringLiteral("1990"));
    w->chooseRole(SignupRole::teacher);
    ui();
    ASSERT_EQ(w->step(), Step::phone);
    const auto buttonsInsideCard = [&](const char* when) {
        SCOPED_TRACE(when);
        QGraphicsWidget* card = key(QStringLiteral("auth-step-phone"));
        ASSERT_TRUE(card);
        const QRectF paper = card->mapRectToScene(card->rect());
        for (const QString k : {QStringLiteral("auth-back"), QStringLiteral("auth-action")}) {
            QGraphicsWidget* button = key(k);
            ASSERT_TRUE(button) << k.toStdString();
            const QRectF r = button->mapRectToScene(button->rect());
            EXPECT_LE(r.bottom(), paper.bottom() - 8) << k.toStdString();
        }
    };
    for (const QSize window : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(window.width());
        resize(window.width(), window.height());
        type(QStringLiteral("12"));
        ASSERT_EQ(w->shownError(),
                  QStringLiteral("Утасны дугаараа улсын кодтой оруулна уу (ж: +7 701 123 4567)"));
        buttonsInsideCard("with the error");
        shot(QStringLiteral("17-phone-error"));
        w->currentField()->setText(QStringLiteral("+7"));
        ui();
        buttonsInsideCard("after an edit");
    }
}

TEST_F(WizardTest, DotsAreDenseAboveSixSteps)
{
    AuthStepDots nine(3, 9, AppColors::green);
    AuthStepDots six(3, 6, AppColors::green);
    nine.resize(400, 20);
    six.resize(400, 20);
    EXPECT_TRUE(nine.dense());
    EXPECT_FALSE(six.dense());
    EXPECT_EQ(nine.dotRects()[2].width(), 18);
    EXPECT_EQ(six.dotRects()[2].width(), 26);
    EXPECT_EQ(six.dotRects()[0].width(), 14);
}

TEST_F(WizardTest, DotsGlideToTheNextStepOverTheirTime)
{
    // A later step is a new card; its dots start from how the previous card's looked.
    AuthStepSwitcher switcher;
    switcher.resize(500, 400);
    auto showStep = [&](int step, int count) {
        const QString key = QStringLiteral("card-%1-%2").arg(step).arg(count);
        auto* card = qobject_cast<AuthStepCard*>(
            switcher.show(key, true, [key] { return new AuthStepCard(key); }));
        AuthStepCardParts parts;
        parts.step = step;
        parts.count = count;
        parts.title = QStringLiteral("t");
        card->setParts(std::move(parts));
        card->resize(400, 300);
        std::function<AuthStepDots*(QGraphicsItem*)> find = [&](QGraphicsItem* item) {
            for (QGraphicsItem* child : item->childItems()) {
                if (auto* found = qobject_cast<AuthStepDots*>(child->toGraphicsObject());
                    found && found->isVisible())
                    return found;
                if (auto* found = find(child))
                    return found;
            }
            return static_cast<AuthStepDots*>(nullptr);
        };
        return find(card);
    };
    AuthStepDots* dots = showStep(1, 4);
    ASSERT_TRUE(dots);
    time.advanceMs(300);
    EXPECT_FALSE(dots->isAnimating());
    EXPECT_EQ(dots->dotRects()[0].width(), 26);

    dots = showStep(2, 4);
    ASSERT_TRUE(dots);
    EXPECT_TRUE(dots->isAnimating());
    EXPECT_EQ(dots->dotRects()[0].width(), 26);
    EXPECT_EQ(dots->dotRects()[1].width(), 14);
    time.advanceMs(110);
    const double leaving = dots->dotRects()[0].width();
    const double coming = dots->dotRects()[1].width();
    EXPECT_GT(leaving, 14);
    EXPECT_LT(leaving, 26);
    EXPECT_NEAR(leaving + coming, 40, 1e-6);
    EXPECT_GT(coming, 20);  // eased out: past half-way at half the time
    time.advanceMs(150);    // the run starts on the first frame after the change
    EXPECT_FALSE(dots->isAnimating());
    EXPECT_EQ(dots->dotRects()[0].width(), 14);
    EXPECT_EQ(dots->dotRects()[1].width(), 26);

    // Another count has other dots: they show at once.
    dots = showStep(3, 9);
    EXPECT_FALSE(dots->isAnimating());
    EXPECT_EQ(dots->dotRects()[2].width(), 18);
}

}  // namespace
}  // namespace zirvel::test
