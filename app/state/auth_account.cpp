// The account operations of the sign-in controller: sign-ups, social sign-in and the changes of
// a signed-in account.
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/auth_session.h"
#include "app/state/auth_controller.h"
#include "platform/http/http_error.h"

namespace zirvel {

using platform::http::HttpError;
using platform::state::AliveToken;

namespace {

QString saveFailed()
{
    return zirvel::tr(QStringLiteral("Хадгалж чадсангүй. Дахин оролдоно уу."));
}
QString signupFailed()
{
    return zirvel::tr(QStringLiteral("Бүртгэж чадсангүй. Дахин оролдоно уу."));
}

}  // namespace

QCoro::Task<void>
AuthController::registerAccount(QString email, QString password, std::optional<int> birthYear,
                                std::optional<QString> name, std::optional<QString> phone,
                                std::optional<TeacherPlace> place, SignupRole role)
{
    std::function<QCoro::Task<AppUser>()> call = [repo = m_repo, email, password, birthYear, name,
                                                  phone, place, role] {
        return repo->registerAccount(email, password, name, role, phone, birthYear, place);
    };
    const QString fallback = signupFailed();
    co_await signIn(fallback, std::move(call));
}

QCoro::Task<void> AuthController::socialRegister(SocialSignup signup, int birthYear,
                                                 std::optional<QString> phone,
                                                 std::optional<TeacherPlace> place, SignupRole role)
{
    std::function<QCoro::Task<AppUser>()> call = [repo = m_repo, signup, birthYear, phone, place,
                                                  role] {
        return repo->socialRegister(signup, role, birthYear, phone, place);
    };
    const QString fallback = signupFailed();
    co_await signIn(fallback, std::move(call));
}

QCoro::Task<std::optional<SocialSignup>> AuthController::socialLogin(SocialCredential credential)
{
    const AliveToken alive = this->alive();
    publish(state().copyWith(std::nullopt, true));
    std::exception_ptr failure;
    try {
        const SocialLoginResult result = co_await m_repo->socialLogin(std::move(credential));
        if (!alive)
            co_return std::nullopt;
        if (const auto* signup = std::get_if<SocialSignup>(&result)) {
            const SocialSignup needed = *signup;
            publish(state().copyWith(std::nullopt, false));
            co_return needed;
        }
        const AppUser& user = std::get<AppUser>(result);
        m_reconnect.cancel();
        cacheUser(user);
        publishUser(user);
        co_return std::nullopt;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return std::nullopt;
    QString text;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& e) {
        text = authErrorMessage(
            e, zirvel::tr(QStringLiteral("Нэвтэрч чадсангүй. Дахин оролдоно уу.")));
    } catch (...) {
        text = unexpectedErrorMessage(std::current_exception());
    }
    publish(state().copyWith(text, false));
    co_return std::nullopt;
}

QCoro::Task<EmailCheck> AuthController::checkEmail(QString email)
{
    const EmailCheck check = co_await m_repo->checkEmail(std::move(email));
    co_return check;
}

QCoro::Task<void> AuthController::setHeardFrom(QString answer, QString text)
{
    const AliveToken alive = this->alive();
    const quint64 generation = AuthSession::generation();
    const AppUser user = co_await m_repo->setHeardFrom(std::move(answer), std::move(text));
    if (stale(alive, generation))
        co_return;
    cacheUser(user);
    publishUser(user);
}

QCoro::Task<void> AuthController::uploadAvatar(QString imageBase64)
{
    const AliveToken alive = this->alive();
    const quint64 generation = AuthSession::generation();
    const AppUser user = co_await m_repo->uploadAvatar(std::move(imageBase64));
    if (stale(alive, generation))
        co_return;
    cacheUser(user);
    publishUser(user);
}

QCoro::Task<std::optional<QString>>
AuthController::accountChange(QString fallback, std::function<QCoro::Task<AppUser>()> call,
                              bool rereadOnConflict)
{
    const AliveToken alive = this->alive();
    const quint64 generation = AuthSession::generation();
    std::exception_ptr failure;
    try {
        const AppUser user = co_await call();
        if (!stale(alive, generation)) {
            cacheUser(user);
            publishUser(user);
        }
        co_return std::nullopt;
    } catch (...) {
        failure = std::current_exception();
    }
    std::optional<QString> text;
    bool conflict = false;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& e) {
        conflict = e.status() && *e.status() == 409;
        text = authErrorMessage(e, fallback);
    } catch (...) {
        text = unexpectedErrorMessage(std::current_exception());
    }
    if (conflict && rereadOnConflict && alive) {
        try {
            const AppUser fresh = co_await m_repo->me();
            if (!stale(alive, generation)) {
                cacheUser(fresh);
                publishUser(fresh);
            }
        } catch (...) {
        }
    }
    co_return text;
}

QCoro::Task<std::optional<QString>> AuthController::changeName(QString name)
{
    std::function<QCoro::Task<AppUser>()> call = [repo = m_repo, name] {
        return repo->changeName(name);
    };
    const QString fallback = saveFailed();
    const std::optional<QString> result = co_await accountChange(fallback, std::move(call), true);
    co_return result;
}

QCoro::Task<std::optional<QString>> AuthController::linkSocial(SocialCredential credential)
{
    std::function<QCoro::Task<AppUser>()> call = [repo = m_repo, credential] {
        return repo->linkSocial(credential);
    };
    const QString fallback = zirvel::tr(QStringLiteral("Холбож чадсангүй. Дахин оролдоно уу."));
    const std::optional<QString> result = co_await accountChange(fallback, std::move(call), false);
    co_return result;
}

QCoro::Task<std::optional<QString>> AuthController::createPassword(QString password)
{
    std::function<QCoro::Task<AppUser>()> call = [repo = m_repo, password] {
        return repo->createPassword(password);
    };
    const QString fallback = saveFailed();
    const std::optional<QString> result = co_await accountChange(fallback, std::move(call), false);
    co_return result;
}

QCoro::Task<void> AuthController::deleteAccount()
{
    co_await m_repo->deleteAccount();
    co_await logout();
}

}  // namespace zirvel
