#include "app/state/auth_controller.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/api_client.h"
#include "app/core/services/auth_session.h"
#include "app/core/services/net_error.h"
#include "app/core/services/refusal_text.h"
#include "app/core/services/token_storage.h"
#include "app/data/offline_store.h"
#include "app/data/repositories/progress_repository.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/http/http_error.h"
#include "platform/time/clock.h"

#include <QDateTime>
#include <cmath>

#include <QDebug>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cxxabi.h>

namespace zirvel {

using platform::http::HttpError;
using platform::http::HttpErrorKind;
using namespace platform::state;

namespace {

const QString kOffline = QStringLiteral("offline");

bool hasStatus(const HttpError& e, int status)
{
    return e.status() && *e.status() == status;
}

QString typeName(const std::type_info* type)
{
    if (!type)
        return QStringLiteral("unknown");
    int status = 0;
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    QString out = QString::fromLatin1(status == 0 && name ? name : type->name());
    std::free(name);
    return out;
}

// A sign-in's fallback, or the texts of rules 2 to 5.
QString failureText(std::exception_ptr failure, const QString& fallback)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& e) {
        return authErrorMessage(e, fallback);
    } catch (...) {
        return unexpectedErrorMessage(std::current_exception());
    }
}

// A sign-in held back after too many tries: how long to wait, in whole minutes rounded up.
std::optional<QString> heldBackText(const HttpError& e)
{
    const auto* obj = e.body().if_object();
    const auto* code = obj ? obj->if_contains("code") : nullptr;
    const bool tooMany = hasStatus(e, 429)
                         || (code && code->is_string() && code->as_string() == "TOO_MANY_ATTEMPTS");
    if (!tooMany)
        return std::nullopt;
    const std::optional<qint64> seconds = retryAfterSeconds(e);
    if (!seconds || *seconds <= 0)
        return std::nullopt;
    const qint64 minutes = std::min<qint64>((*seconds + 59) / 60, 24 * 60);
    // A sign-in held back for its wrong passwords is let through at once by a new password: the
    // reset by a mailed code is never held back, so the learner need not wait it out.
    if (code && code->is_string() && code->as_string() == "TOO_MANY_ATTEMPTS")
        return trCount(QStringLiteral("Хэт олон буруу оролдлого. {0} минутын дараа дахин оролдоно "
                                      "уу, эсвэл «Нууц үгээ мартсан уу?» дээр дарж нууц үгээ "
                                      "сэргээгээд шууд нэвтэрнэ үү."),
                       minutes);
    return trCount(QStringLiteral("Хэт олон оролдлого. {0} минутын дараа дахин оролдоно уу."),
                   minutes);
}

}  // namespace

std::optional<qint64> retryAfterSeconds(const HttpError& e)
{
    if (const std::optional<QByteArray> header = e.headers().get("Retry-After")) {
        const QByteArray text = header->trimmed();
        bool ok = false;
        const qint64 seconds = text.toLongLong(&ok);
        if (ok)
            return seconds;
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(text), Qt::RFC2822Date);
        if (at.isValid())
            return platform::time::now().secsTo(at);
    }
    if (const auto* obj = e.body().if_object()) {
        for (const char* name : {"retryAfter", "retryAfterSeconds"}) {
            const auto* value = obj->if_contains(name);
            if (!value)
                continue;
            if (value->is_int64())
                return value->as_int64();
            if (value->is_uint64() && value->as_uint64() < 1u << 30)
                return qint64(value->as_uint64());
            if (value->is_double() && value->as_double() >= 0 && value->as_double() < 1e9)
                return qint64(std::ceil(value->as_double()));
        }
    }
    return std::nullopt;
}

QString authErrorMessage(const HttpError& failure, const QString& fallback)
{
    if (std::optional<QString> held = heldBackText(failure))
        return *held;
    const auto& body = failure.body();
    if (const auto* obj = body.if_object()) {
        // The sign-in, sign-up and reset refusals a learner meets, in the learner's language.
        static constexpr KnownRefusal kKnown[] = {
            {"INVALID_CREDENTIALS", u"И-мэйл эсвэл нууц үг буруу байна."},
            {"EMAIL_TAKEN", u"Энэ и-мэйл хаягаар бүртгэл аль хэдийн үүссэн байна. Нэвтэрнэ үү."},
            {"TOO_MANY_ATTEMPTS", u"Хэт олон оролдлого. Түр хүлээгээд дахин оролдоно уу."},
            {"TOKEN_EXPIRED", u"Нэвтрэх хугацаа дууссан. Дахин нэвтэрнэ үү."},
            {"BAD_CODE", u"Код буруу эсвэл хугацаа нь дууссан байна. Шинэ код авна уу."},
            {"NEW_CODE_NEEDED",
             u"Энэ код ажиллахаа больсон байна: хэт олон буруу оролдлого хийгдсэн эсвэл 10 "
             u"минутын хугацаа нь дууссан. «Код ирээгүй юу? Дахин илгээх» дээр дарж шинэ код "
             u"аваарай, тэр даруй ирнэ."},
            {"TOO_MANY_CODES", u"Хэт олон оролдлого. Түр хүлээгээд дахин оролдоно уу."},
            {"UNAUTHORIZED", u"Нэвтрэх хугацаа дууссан. Дахин нэвтэрнэ үү."},
            {"HAS_PASSWORD", u"Энэ бүртгэлд нууц үг аль хэдийн байна."},
            {"PROVIDER_UNAVAILABLE", u"Энэ сервер зөвхөн и-мэйл, нууц үгээр нэвтрүүлнэ."},
            {"BIRTH_YEAR_SET", u"Төрсөн он аль хэдийн хадгалагдсан байна."},
            {"NAME_LOCKED", u"Нэрээ зөвхөн нэг удаа солих боломжтой."},
        };
        const auto* code = obj->if_contains("code");
        const auto* error = obj->if_contains("error");
        if (auto text = refusalText(
                code && code->is_string() ? std::optional<QString>(jsonf::textForm(*code))
                                          : std::nullopt,
                error && !error->is_null() ? std::optional<QString>(jsonf::textForm(*error))
                                           : std::nullopt,
                kKnown))
            return *text;
        if (const auto* errors = obj->if_contains("errors"); errors && errors->is_array())
            return zirvel::tr(QStringLiteral("Оруулсан мэдээлэл буруу байна."));
    }
    if (hasStatus(failure, 429))
        return zirvel::tr(QStringLiteral("Хэт олон оролдлого. Түр хүлээгээд дахин оролдоно уу."));
    if (failure.status() && *failure.status() >= 500)
        return zirvel::tr(QStringLiteral("Сервер түр ажиллахгүй байна. Дахин оролдоно уу."));
    if (failure.kind() == HttpErrorKind::badAddress)
        return zirvel::tr(
            QStringLiteral("Аппын тохиргооны алдаа (серверийн хаяг). Аппыг шинэчлээрэй."));
    if (const auto kind = netErrorKind(failure))
        return netErrorMessage(*kind);
    return fallback;
}

QString unexpectedErrorMessage(std::exception_ptr failure)
{
    const std::type_info* type = nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        type = abi::__cxa_current_exception_type();
    }
    return zirvel::trArgs(QStringLiteral("Алдаа гарлаа ({0}). Дахин оролдоно уу."),
                          {typeName(type)});
}

AuthController::AuthController(ProviderContainer& container, std::shared_ptr<AuthRepository> repo,
                               std::shared_ptr<ProgressRepository> progress)
    : Controller<AuthState>(AuthState{std::nullopt, true, std::nullopt})
    , m_container(&container)
    , m_repo(std::move(repo))
    , m_progress(std::move(progress))
{
}

AuthController::~AuthController() = default;

void AuthController::start()
{
    bootstrap();
}

void AuthController::publish(AuthState next)
{
    if (!mounted())
        return;
    AuthSession::set(next.user ? std::optional<QString>(next.user->id) : std::nullopt);
    const std::optional<QString> locale = next.user ? next.user->localeOverride : std::nullopt;
    const std::optional<AppUser> user = next.user;
    setState(std::move(next));
    // The catalogue's own copy of the signed-in user; its watchers select what they need.
    m_container->setState(catalogueUserProvider, user);
    if (locale)
        service(appLocaleProvider).applyAdminLocale(*locale);
}

void AuthController::publishUser(const AppUser& user)
{
    publish(AuthState{user, false, std::nullopt});
}

bool AuthController::stale(const AliveToken& alive, quint64 generation)
{
    return !alive || generation != AuthSession::generation();
}

void AuthController::cacheUser(const AppUser& user)
{
    const QString text = jsonf::serialize(user.toCacheJson());
    [](QString json) -> QCoro::Task<void> {
        try {
            co_await service(tokenStorageProvider).saveUser(std::move(json));
        } catch (...) {
        }
    }(text);
}

namespace {
QCoro::Task<std::optional<AppUser>> readCachedUser()
{
    try {
        const std::optional<QString> text = co_await service(tokenStorageProvider).readUser();
        if (!text)
            co_return std::nullopt;
        const QByteArray utf8 = text->toUtf8();
        const boost::json::value value =
            boost::json::parse(boost::json::string_view(utf8.constData(), utf8.size()));
        if (!value.is_object())
            co_return std::nullopt;
        const AppUser user = AppUser::fromJson(value.as_object());
        co_return user;
    } catch (...) {
        co_return std::nullopt;
    }
}
}  // namespace

QCoro::Task<void> AuthController::bootstrap()
{
    const AliveToken alive = this->alive();
    std::optional<QString> token;
    try {
        token = co_await service(tokenStorageProvider).read();
    } catch (...) {
        token.reset();
    }
    if (!alive)
        co_return;
    if (!token) {
        publish(AuthState{});
        co_return;
    }
    std::exception_ptr failure;
    try {
        const AppUser user = co_await m_repo->me();
        if (!alive)
            co_return;
        cacheUser(user);
        publishUser(user);
        m_progress->sendWaiting();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    bool unauthorized = false;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& e) {
        unauthorized = hasStatus(e, 401);
    } catch (...) {
    }
    if (unauthorized) {
        co_await service(tokenStorageProvider).clear();
        co_await service(offlineStoreProvider).clear();
        if (alive)
            publish(AuthState{});
        co_return;
    }
    co_await enterOffline();
}

QCoro::Task<void> AuthController::enterOffline()
{
    const AliveToken alive = this->alive();
    const std::optional<AppUser> cached = co_await readCachedUser();
    if (!alive)
        co_return;
    publish(AuthState{cached, false, kOffline});
    startReconnectPolling();
}

void AuthController::startReconnectPolling()
{
    m_reconnect.cancel();
    m_reconnect = platform::time::every(std::chrono::seconds(20), [this] { pollTick(); });
}

QCoro::Task<void> AuthController::endSessionLocally()
{
    co_await service(tokenStorageProvider).clear();
    co_await service(offlineStoreProvider).clear();
}

QCoro::Task<void> AuthController::pollTick()
{
    if (!mounted() || !state().offline()) {
        m_reconnect.cancel();
        co_return;
    }
    if (m_pollInFlight)
        co_return;
    m_pollInFlight = true;
    const AliveToken alive = this->alive();
    const quint64 generation = AuthSession::generation();
    std::exception_ptr failure;
    std::optional<AppUser> user;
    try {
        const AppUser fetched = co_await m_repo->me();
        user = fetched;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (user) {
        if (stale(alive, generation)) {
            m_pollInFlight = false;
            co_return;
        }
        m_reconnect.cancel();
        cacheUser(*user);
        try {
            co_await m_progress->flushPending();
        } catch (...) {
            // The queue stays for the next flush.
        }
        if (!alive)
            co_return;
        m_pollInFlight = false;
        if (stale(alive, generation))
            co_return;
        publishUser(*user);
        co_return;
    }
    bool unauthorized = false;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& e) {
        unauthorized = hasStatus(e, 401);
    } catch (...) {
    }
    if (unauthorized && !stale(alive, generation)) {
        m_reconnect.cancel();
        try {
            co_await endSessionLocally();
        } catch (...) {
            if (alive)
                m_pollInFlight = false;
            qWarning() << "sign-in: clearing the rejected session failed";
            co_return;
        }
        if (!alive)
            co_return;
        publish(AuthState{});
    }
    m_pollInFlight = false;
}

QCoro::Task<void> AuthController::login(QString email, QString password)
{
    const QString fallback = zirvel::tr(QStringLiteral("Нэвтэрч чадсангүй. Дахин оролдоно уу."));
    std::function<QCoro::Task<AppUser>()> call = [repo = m_repo, email, password] {
        return repo->login(email, password);
    };
    co_await signIn(fallback, std::move(call));
}

QCoro::Task<void> AuthController::signIn(QString fallback,
                                         std::function<QCoro::Task<AppUser>()> call)
{
    const AliveToken alive = this->alive();
    publish(state().copyWith(std::nullopt, true));
    std::exception_ptr failure;
    try {
        const AppUser user = co_await call();
        if (!alive)
            co_return;
        m_reconnect.cancel();
        cacheUser(user);
        publishUser(user);
        // What this account left queued (offline, or before its session ended) goes out now.
        m_progress->sendWaiting();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    publish(state().copyWith(failureText(failure, fallback), false));
}

QCoro::Task<void> AuthController::logout()
{
    const AliveToken alive = this->alive();
    m_reconnect.cancel();
    co_await service(analyticsProvider).onLogout();
    co_await m_repo->logout();
    co_await service(offlineStoreProvider).clear();
    if (alive)
        publish(AuthState{});
}

QCoro::Task<bool> AuthController::reload()
{
    const AliveToken alive = this->alive();
    const quint64 generation = AuthSession::generation();
    std::optional<AppUser> user;
    try {
        const AppUser fetched = co_await m_repo->me();
        user = fetched;
    } catch (...) {
        co_return false;
    }
    if (stale(alive, generation))
        co_return false;
    m_reconnect.cancel();
    cacheUser(*user);
    publishUser(*user);
    m_progress->sendWaiting();
    co_return true;
}

QCoro::Task<void> AuthController::refresh()
{
    co_await reload();
}

QCoro::Task<void> AuthController::setBirthYear(int year)
{
    const AliveToken alive = this->alive();
    const quint64 generation = AuthSession::generation();
    std::optional<AppUser> user;
    bool conflict = false;
    try {
        const AppUser updated = co_await m_repo->setBirthYear(year);
        user = updated;
    } catch (const HttpError& e) {
        if (!hasStatus(e, 409))
            throw;
        conflict = true;
    }
    if (conflict) {
        const AppUser fresh = co_await m_repo->me();
        user = fresh;
    }
    if (stale(alive, generation))
        co_return;
    cacheUser(*user);
    publishUser(*user);
}

}  // namespace zirvel

namespace zirvel {

const Provider<std::shared_ptr<AuthRepository>> authRepoProvider("authRepo", [](Ref&) {
    return std::make_shared<AuthRepository>(service(apiClientProvider).http());
});

const Provider<std::shared_ptr<ProgressRepository>> progressRepoProvider("progressRepo", [](Ref&) {
    return std::make_shared<ProgressRepository>(service(apiClientProvider).http());
});

const NotifierProvider<AuthController> authControllerProvider("authController", [](Ref& ref) {
    auto controller = std::make_shared<AuthController>(ref.container(), ref.read(authRepoProvider),
                                                       ref.read(progressRepoProvider));
    controller->start();
    return controller;
});

bool watchAuthed(Ref& ref)
{
    return ref.watch(authControllerProvider).user.has_value();
}

}  // namespace zirvel
