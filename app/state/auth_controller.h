#pragma once
// The app-wide sign-in state: restores the session at start, falls back to the cached user when
// the server cannot be reached (polling it every 20 s), signs in and out, and runs the account
// operations. Results that arrive after the signed-in user changed are dropped.
#include "app/data/models/app_user.h"
#include "app/data/repositories/auth_repository.h"
#include "platform/state/providers.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace platform::http {
class HttpError;
}

namespace zirvel {

class ProgressRepository;

// No equality on purpose: every publication reaches every watcher.
struct AuthState {
    std::optional<AppUser> user;
    bool loading = false;
    std::optional<QString> error;  // exactly "offline" in offline mode

    AuthState copyWith(std::optional<QString> newError, bool newLoading) const
    {
        return AuthState{user, newLoading, std::move(newError)};
    }
    bool offline() const { return error && *error == QLatin1String("offline"); }
};

// How long the server asks to wait before the next try, in seconds: its Retry-After header
// (seconds or a date), else a number of seconds in the reply.
std::optional<qint64> retryAfterSeconds(const platform::http::HttpError& e);
// The text shown for a failed API call; `fallback` when no rule applies (already translated).
QString authErrorMessage(const platform::http::HttpError& failure, const QString& fallback);
// "Алдаа гарлаа ({0}). Дахин оролдоно уу." with the failure's type name.
QString unexpectedErrorMessage(std::exception_ptr failure);

class AuthController : public platform::state::Controller<AuthState> {
public:
    AuthController(platform::state::ProviderContainer& container,
                   std::shared_ptr<AuthRepository> repo,
                   std::shared_ptr<ProgressRepository> progress);
    ~AuthController() override;

    // Starts the restore; called once by the provider.
    void start();

    QCoro::Task<void> login(QString email, QString password);
    QCoro::Task<void> logout();
    QCoro::Task<bool> reload();
    QCoro::Task<void> refresh();
    QCoro::Task<void> setBirthYear(int year);

    QCoro::Task<void> registerAccount(QString email, QString password, std::optional<int> birthYear,
                                      std::optional<QString> name, std::optional<QString> phone,
                                      std::optional<TeacherPlace> place, SignupRole role);
    QCoro::Task<void> socialRegister(SocialSignup signup, int birthYear,
                                     std::optional<QString> phone,
                                     std::optional<TeacherPlace> place, SignupRole role);
    QCoro::Task<std::optional<SocialSignup>> socialLogin(SocialCredential credential);
    QCoro::Task<EmailCheck> checkEmail(QString email);
    QCoro::Task<void> setHeardFrom(QString answer, QString text);
    QCoro::Task<std::optional<QString>> changeName(QString name);
    QCoro::Task<std::optional<QString>> linkSocial(SocialCredential credential);
    QCoro::Task<std::optional<QString>> createPassword(QString password);
    QCoro::Task<void> uploadAvatar(QString imageBase64);
    QCoro::Task<void> deleteAccount();

    // Publishes a state: records the user in the session, tells watchers, applies the user's
    // administrator-set language.
    void publish(AuthState next);
    bool polling() const { return m_reconnect.isActive(); }

private:
    QCoro::Task<void> bootstrap();
    QCoro::Task<void> enterOffline();
    void startReconnectPolling();
    QCoro::Task<void> pollTick();
    QCoro::Task<void> endSessionLocally();
    void cacheUser(const AppUser& user);
    static bool stale(const platform::state::AliveToken& alive, quint64 generation);
    void publishUser(const AppUser& user);
    QCoro::Task<void> signIn(QString fallback, std::function<QCoro::Task<AppUser>()> call);

    QCoro::Task<std::optional<QString>> accountChange(QString fallback,
                                                      std::function<QCoro::Task<AppUser>()> call,
                                                      bool rereadOnConflict);

    platform::state::ProviderContainer* m_container;
    std::shared_ptr<AuthRepository> m_repo;
    std::shared_ptr<ProgressRepository> m_progress;
    platform::time::Timer m_reconnect;
    bool m_pollInFlight = false;
};

extern const platform::state::Provider<std::shared_ptr<AuthRepository>> authRepoProvider;
extern const platform::state::Provider<std::shared_ptr<ProgressRepository>> progressRepoProvider;
extern const platform::state::NotifierProvider<AuthController> authControllerProvider;

// Whether the sign-in state holds a user, watching the whole state.
bool watchAuthed(platform::state::Ref& ref);

}  // namespace zirvel
