#include "app/features/auth/auth_screen.h"

#include "app/core/auth/social_auth.h"
#include "app/core/decorations/decorations.h"
#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/geo_country.h"
#include "app/core/services/token_storage.h"
#include "app/core/widgets/birth_year_sheet.h"
#include "app/features/auth/auth_step_frame.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/http/http_error.h"
#include "platform/router/router.h"
#include "platform/state/container.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"

#include <QLineEdit>
#include <QDebug>
#include <QLocale>
#include <QVariantMap>

namespace zirvel {

using platform::http::HttpError;
using platform::ui::LineInput;

SocialSignInHooks SocialSignInHooks::system()
{
    return {[](SocialProvider p) { return SocialAuth::signIn(p); },
            [] { SocialAuth::cancelBrowser(); }, [] { SocialAuth::reopenBrowser(); }};
}

bool userInMongolia()
{
    if (const std::optional<QString> code = GeoCountry::current())
        return code->trimmed().toUpper() == QLatin1String("MN");
    return QLocale::system().territory() == QLocale::Mongolia;
}

bool socialProviderOffered(SocialProvider provider)
{
    return provider == SocialProvider::google;
}

namespace {
const QString kBadEmail = QStringLiteral("И-мэйл хаягаа зөв оруулна уу");
const QString kCheckFailed = QStringLiteral("И-мэйлийг шалгаж чадсангүй. Дахин оролдоно уу.");
const QString kShortPassword = QStringLiteral("6+ тэмдэгт оруулна уу");
}  // namespace

AuthScreen::AuthScreen(platform::state::ProviderContainer& container,
                       platform::router::Router& router, SocialSignInHooks social,
                       QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_container(container)
    , m_router(router)
    , m_social(std::move(social))
{
    setObjectName(QStringLiteral("auth-screen"));
    m_side = new AuthSidePane({}, {}, AppColors::orange);
    m_switcher = new AuthStepSwitcher;
    std::vector<AuthDecoration> blobs{
        {new Blob(300, AppColors::blue, 0.21, 0.16), Qt::AlignTop | Qt::AlignLeft, {-110, -120}},
        {new Blob(320, AppColors::pink, 0.64, 0.14), Qt::AlignBottom | Qt::AlignRight, {110, 120}}};
    m_scaffold = new AuthStepScaffold(m_side, std::move(blobs), m_switcher);
    adopt(m_scaffold);
    connect(m_scaffold, &AuthStepScaffold::compactChanged, this, [this] { refresh(); });
    m_subscriptions.push_back(
        m_container.listen(authControllerProvider, [this](auto&&...) { refresh(); }));
    m_subscriptions.push_back(
        m_container.listen(multiSubjectProvider, [this](auto&&...) { updateSidePane(); }));
    updateSidePane();
    showCurrent(true);
    // The page opens with the keyboard in its first field, as every later step does.
    focusCurrentField();
    // Escape and the mouse back button step back through the wizard like its back arrow.
    m_router.addBackHandler(
        [self = QPointer<AuthScreen>(this)] {
            if (self)
                self->back();
            return true;
        },
        this);
}

AuthScreen::~AuthScreen() = default;

QSizeF AuthScreen::measureContent(QSizeF constraint) const
{
    return measure(m_scaffold, constraint);
}

void AuthScreen::arrange(const QRectF& content)
{
    place(m_scaffold, content);
}

QString AuthScreen::stepName(Step step)
{
    switch (step) {
    case Step::email:
        return QStringLiteral("email");
    case Step::password:
        return QStringLiteral("password");
    case Step::noPassword:
        return QStringLiteral("noPassword");
    case Step::name:
        return QStringLiteral("name");
    case Step::birthYear:
        return QStringLiteral("birthYear");
    case Step::role:
        return QStringLiteral("role");
    case Step::aimag:
        return QStringLiteral("aimag");
    case Step::sum:
        return QStringLiteral("sum");
    case Step::school:
        return QStringLiteral("school");
    case Step::phone:
        return QStringLiteral("phone");
    case Step::newPassword:
        break;
    }
    return QStringLiteral("newPassword");
}

bool AuthScreen::busy() const
{
    return m_container.read(authControllerProvider).loading;
}

std::optional<QString> AuthScreen::controllerError() const
{
    return m_container.read(authControllerProvider).error;
}

std::vector<AuthScreen::Step> AuthScreen::teacherSteps() const
{
    if (m_role != SignupRole::teacher)
        return {};
    if (userInMongolia())
        return {Step::aimag, Step::sum, Step::school, Step::phone};
    return {Step::phone};
}

std::vector<AuthScreen::Step> AuthScreen::steps() const
{
    std::vector<Step> out;
    switch (m_path) {
    case Path::registration:
        out = {Step::email, Step::name, Step::birthYear, Step::role};
        for (Step s : teacherSteps())
            out.push_back(s);
        out.push_back(Step::newPassword);
        break;
    case Path::social:
        out = {Step::birthYear, Step::role};
        for (Step s : teacherSteps())
            out.push_back(s);
        break;
    case Path::login:
    case Path::unknown:
        out = {Step::email,
               m_emailCheck && m_emailCheck->passwordless ? Step::noPassword : Step::password};
        break;
    }
    return out;
}

int AuthScreen::numberOf(Step step) const
{
    const auto list = steps();
    const auto it = std::find(list.begin(), list.end(), step);
    return it == list.end() ? 0 : int(it - list.begin()) + 1;
}

AuthScreen::Step AuthScreen::stepBefore(Step step) const
{
    const auto list = steps();
    const auto it = std::find(list.begin(), list.end(), step);
    if (it == list.end() || it == list.begin())
        return list.front();
    return *(it - 1);
}

AuthScreen::Step AuthScreen::stepAfter(Step step) const
{
    const auto list = steps();
    const auto it = std::find(list.begin(), list.end(), step);
    if (it == list.end())
        return list.front();
    if (it + 1 == list.end())
        return *it;
    return *(it + 1);
}

std::optional<QString> AuthScreen::shownError() const
{
    if (m_error)
        return m_error;
    if (m_showAuthError)
        return controllerError();
    return std::nullopt;
}

bool AuthScreen::browserWaitShown() const
{
    return m_socialBusy == SocialProvider::google;
}

std::optional<AuthScreen::Field> AuthScreen::fieldOf(Step step)
{
    switch (step) {
    case Step::email:
        return Field::email;
    case Step::password:
        return Field::password;
    case Step::name:
        return Field::name;
    case Step::birthYear:
        return Field::birthYear;
    case Step::aimag:
        return Field::aimag;
    case Step::sum:
        return Field::sum;
    case Step::school:
        return Field::school;
    case Step::phone:
        return Field::phone;
    case Step::newPassword:
        return Field::newPassword;
    case Step::noPassword:
    case Step::role:
        break;
    }
    return std::nullopt;
}

QString AuthScreen::fieldText(Step step) const
{
    const auto field = fieldOf(step);
    return field ? m_texts[size_t(*field)] : QString();
}

LineInput* AuthScreen::currentField() const
{
    const auto field = fieldOf(m_step);
    return field ? m_fields[size_t(*field)].data() : nullptr;
}

QString AuthScreen::trimmedEmail() const
{
    return m_texts[size_t(Field::email)].trimmed();
}

void AuthScreen::goTo(Step step, bool forward)
{
    m_step = step;
    m_forward = forward;
    // Every step starts clean: no error of another step, and a password typed here is hidden.
    m_error.reset();
    m_showAuthError = false;
    m_obscure = true;
    showCurrent(forward);
    focusCurrentField();
}

void AuthScreen::focusCurrentField()
{
    QPointer<AuthScreen> self(this);
    platform::time::afterNextFrame([self] {
        if (!self)
            return;
        if (LineInput* field = self->currentField())
            field->focus();
        else if (QGraphicsScene* scene = self->scene())
            scene->setFocusItem(nullptr);
    });
}

void AuthScreen::startPath(Path path)
{
    m_path = path;
    updateSidePane();
    if (path == Path::registration)
        goTo(Step::name, true);
    else if (path == Path::login)
        goTo(m_emailCheck && m_emailCheck->passwordless ? Step::noPassword : Step::password, true);
}

void AuthScreen::clearErrors()
{
    if (!m_error && !m_showAuthError)
        return;
    m_error.reset();
    m_showAuthError = false;
    showError();
}

std::optional<TeacherPlace> AuthScreen::teacherPlace() const
{
    const auto list = steps();
    if (m_role != SignupRole::teacher
        || std::find(list.begin(), list.end(), Step::school) == list.end())
        return std::nullopt;
    return TeacherPlace{m_texts[size_t(Field::aimag)], m_texts[size_t(Field::sum)],
                        m_texts[size_t(Field::school)]};
}

std::optional<QString> AuthScreen::teacherPhone() const
{
    if (m_role != SignupRole::teacher)
        return std::nullopt;
    return normalizePhone(m_texts[size_t(Field::phone)]);
}

void AuthScreen::primaryAction()
{
    if (m_socialBusy || busy() || (m_step == Step::email && m_checkingEmail))
        return;
    switch (m_step) {
    case Step::email:
        nextFromEmail();
        break;
    case Step::password:
        login();
        break;
    case Step::noPassword:
        openForgot();
        break;
    case Step::name:
        nextFromName();
        break;
    case Step::birthYear:
        nextFromBirthYear();
        break;
    case Step::role:
        nextFromRole();
        break;
    case Step::aimag:
    case Step::sum:
    case Step::school:
        nextFromPlace(m_step);
        break;
    case Step::phone:
        nextFromPhone();
        break;
    case Step::newPassword:
        registerAccount();
        break;
    }
}

void AuthScreen::back()
{
    if (busy() && m_step != Step::email)
        return;
    switch (m_step) {
    case Step::email:
        // Opened by a go (first run, a forced sign-out) there is nothing below: leave for home.
        m_router.popOrGo(QStringLiteral("/"));
        break;
    case Step::password:
    case Step::noPassword:
    case Step::name:
        goTo(Step::email, false);
        break;
    case Step::birthYear:
        if (m_path == Path::social)
            leaveSocial();
        else
            goTo(Step::name, false);
        break;
    case Step::role:
        goTo(Step::birthYear, false);
        break;
    default:
        goTo(stepBefore(m_step), false);
        break;
    }
}

QCoro::Task<void> AuthScreen::nextFromEmail()
{
    const QString email = trimmedEmail();
    if (!email.contains(u'@')) {
        m_error = zirvel::tr(kBadEmail);
        showError();
        co_return;
    }
    if (!(m_checkedEmail && *m_checkedEmail == email && m_emailCheck)) {
        m_checkingEmail = true;
        m_error.reset();
        m_showAuthError = false;
        refresh();
        QPointer<AuthScreen> self(this);
        auto controller = m_container.notifier(authControllerProvider);
        std::optional<EmailCheck> check;
        std::optional<QString> failure;
        try {
            const EmailCheck answer = co_await controller->checkEmail(email);
            check = answer;
        } catch (const HttpError& e) {
            if (e.status() && *e.status() == 400)
                failure = zirvel::tr(kBadEmail);
            else
                failure = authErrorMessage(e, zirvel::tr(kCheckFailed));
        } catch (...) {
            failure = zirvel::tr(kCheckFailed);
        }
        if (!self)
            co_return;
        m_checkingEmail = false;
        if (failure) {
            m_error = failure;
            refresh();
            co_return;
        }
        m_checkedEmail = email;
        m_emailCheck = check;
    }
    m_emailUnknown = !m_emailCheck->exists.has_value();
    startPath(m_emailCheck->exists == false ? Path::registration : Path::login);
}

QCoro::Task<void> AuthScreen::login()
{
    const QString password = m_texts[size_t(Field::password)];
    if (password.size() < 6) {
        m_error = zirvel::tr(kShortPassword);
        showError();
        co_return;
    }
    m_error.reset();
    m_showAuthError = false;
    QPointer<AuthScreen> self(this);
    auto controller = m_container.notifier(authControllerProvider);
    // Arguments are built outside the co_await: g++ 12 destroys temporaries there twice.
    QCoro::Task<void> task = controller->login(trimmedEmail(), password);
    co_await std::move(task);
    if (self)
        enterOrShowError(QStringLiteral("/"));
}

// The token is kept in memory only (never in plain text) where no keyring runs.
void noteSessionNotKept(const QGraphicsItem* context)
{
    if (!service(tokenStorageProvider).tokenKeptForThisRunOnly())
        return;
    auto* messenger = platform::ui::Messenger::of(context);
    if (!messenger)
        return;
    platform::ui::SnackBarOptions options;
    options.text = zirvel::tr(QStringLiteral(
        "Энэ компьютерт нэвтрэлтийг аюулгүй хадгалах боломжгүй тул аппыг дахин нээхэд "
        "дахин нэвтрэх хэрэгтэй."));
    options.durationMs = 8000;
    options.key = QStringLiteral("auth-session-not-kept");
    options.maxWidth = 560;
    messenger->showSnackBar(std::move(options));
}

void AuthScreen::enterOrShowError(const QString& route)
{
    if (m_container.read(authControllerProvider).user) {
        noteSessionNotKept(this);
        m_router.go(route);
        return;
    }
    m_showAuthError = true;
    refresh();
    // The refused password is selected, so the one typed next takes its place instead of
    // running on after it.
    if (m_step == Step::password)
        if (LineInput* field = currentField(); field && field->isFocused())
            field->lineEdit()->selectAll();
}

void AuthScreen::openForgot()
{
    if (busy())
        return;
    if (m_step == Step::noPassword) {
        QVariantMap extra{{QStringLiteral("email"), trimmedEmail()},
                          {QStringLiteral("create"), true}};
        m_router.push(QStringLiteral("/forgot"), extra);
    } else {
        m_router.push(QStringLiteral("/forgot"), trimmedEmail());
    }
}

void AuthScreen::startRegisterFromLogin()
{
    if (!busy())
        startPath(Path::registration);
}

void AuthScreen::nextFromName()
{
    goTo(Step::birthYear, true);
}

void AuthScreen::nextFromBirthYear()
{
    if (!parseBirthYear(m_texts[size_t(Field::birthYear)])) {
        m_error = zirvel::tr(QStringLiteral("Төрсөн оноо зөв оруулна уу (ж: 2012)"));
        showError();
        return;
    }
    goTo(Step::role, true);
}

void AuthScreen::chooseRole(SignupRole role)
{
    if (busy())
        return;
    m_role = role;
    m_error.reset();
    nextFromRole();
}

void AuthScreen::nextFromRole()
{
    if (!m_role) {
        m_error = zirvel::tr(QStringLiteral("Сурагч эсвэл багш гэдгээ сонгоорой"));
        showError();
        return;
    }
    if (m_path == Path::registration || m_role == SignupRole::teacher) {
        goTo(stepAfter(Step::role), true);
        return;
    }
    socialRegister();
}

void AuthScreen::nextFromPlace(Step step)
{
    goTo(stepAfter(step), true);
}

void AuthScreen::nextFromPhone()
{
    if (!normalizePhone(m_texts[size_t(Field::phone)])) {
        m_error = zirvel::tr(
            userInMongolia()
                ? QStringLiteral("8 оронтой утасны дугаараа оруулна уу")
                : QStringLiteral("Утасны дугаараа улсын кодтой оруулна уу (ж: +7 701 123 4567)"));
        showError();
        return;
    }
    if (m_path == Path::social)
        socialRegister();
    else
        goTo(Step::newPassword, true);
}

QCoro::Task<void> AuthScreen::registerAccount()
{
    const QString password = m_texts[size_t(Field::newPassword)];
    if (password.size() < 6) {
        m_error = zirvel::tr(kShortPassword);
        showError();
        co_return;
    }
    m_error.reset();
    m_showAuthError = false;
    const QString name = m_texts[size_t(Field::name)].trimmed();
    QPointer<AuthScreen> self(this);
    auto controller = m_container.notifier(authControllerProvider);
    QCoro::Task<void> task = controller->registerAccount(
        trimmedEmail(), password, parseBirthYear(m_texts[size_t(Field::birthYear)]),
        name.isEmpty() ? std::nullopt : std::optional<QString>(name), teacherPhone(),
        teacherPlace(), m_role.value_or(SignupRole::student));
    co_await std::move(task);
    if (self)
        enterOrShowError(QStringLiteral("/heard-from"));
}

QCoro::Task<void> AuthScreen::socialRegister()
{
    const std::optional<int> year = parseBirthYear(m_texts[size_t(Field::birthYear)]);
    if (!m_socialSignup || !m_role || !year)
        co_return;
    m_error.reset();
    m_showAuthError = false;
    QPointer<AuthScreen> self(this);
    auto controller = m_container.notifier(authControllerProvider);
    QCoro::Task<void> task =
        controller->socialRegister(*m_socialSignup, *year, teacherPhone(), teacherPlace(), *m_role);
    co_await std::move(task);
    if (self)
        enterOrShowError(QStringLiteral("/heard-from"));
}

void AuthScreen::startSocial(SocialProvider provider)
{
    if (m_socialBusy || busy())
        return;
    runSocial(provider);
}

QCoro::Task<void> AuthScreen::runSocial(SocialProvider provider)
{
    if (QGraphicsScene* s = scene())
        s->setFocusItem(nullptr);
    m_socialBusy = provider;
    m_error.reset();
    m_showAuthError = false;
    showCurrent(true);
    QPointer<AuthScreen> self(this);
    try {
        const std::optional<SocialCredential> credential = co_await m_social.signIn(provider);
        if (!self)
            co_return;
        if (credential) {
            auto controller = m_container.notifier(authControllerProvider);
            const std::optional<SocialSignup> signup =
                co_await controller->socialLogin(*credential);
            if (!self)
                co_return;
            if (m_container.read(authControllerProvider).user) {
                m_socialBusy.reset();
                noteSessionNotKept(this);
                m_router.go(QStringLiteral("/"));
                co_return;
            }
            if (!signup) {
                m_showAuthError = true;
            } else {
                m_socialSignup = signup;
                m_path = Path::social;
                m_role.reset();
                m_socialBusy.reset();
                updateSidePane();
                goTo(Step::birthYear, true);
                co_return;
            }
        }
    } catch (const SocialSignInException& e) {
        if (!self)
            co_return;
        m_error = e.message();
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        qDebug() << "social sign-in failed:" << e.what();
        m_error = zirvel::tr(QStringLiteral("Нэвтэрч чадсангүй. Дахин оролдоно уу."));
    } catch (...) {
        if (!self)
            co_return;
        m_error = zirvel::tr(QStringLiteral("Нэвтэрч чадсангүй. Дахин оролдоно уу."));
    }
    if (!self)
        co_return;
    m_socialBusy.reset();
    showCurrent(false);
}

void AuthScreen::leaveSocial()
{
    if (busy())
        return;
    m_socialSignup.reset();
    m_role.reset();
    m_path = Path::unknown;
    updateSidePane();
    goTo(Step::email, false);
}

QGraphicsWidget* makeAuthScreen(platform::state::ProviderContainer& container,
                                platform::router::Router& router)
{
    return new AuthScreen(container, router);
}

}  // namespace zirvel
