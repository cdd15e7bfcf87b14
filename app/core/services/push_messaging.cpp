#include "app/core/services/push_messaging.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/analytics.h"
#include "app/core/services/api_client.h"
#include "app/core/services/device_id.h"
#include "platform/app/system.h"
#include "platform/http/http_client.h"
#include "platform/state/services.h"

#include <boost/json/object.hpp>

namespace zirvel {

namespace {
struct PushState {
    // Off on this platform: it has no push service to register with.
    bool enabled = false;
    std::shared_ptr<PushPlatform> platform;
    std::optional<QString> token;
    std::optional<QString> userId;
    std::optional<QString> lastKey;
    std::optional<QString> appVersion;
    std::optional<QVariantMap> pendingOpen;
    bool initialised = false;
    bool fetching = false;
    bool unbindPending = false;
    std::function<void(const QVariantMap&)> onOpen;
};

const platform::state::ServiceProvider<PushState> pushProvider("push", [](platform::state::Ref&) {
    return std::make_shared<PushState>();
});

PushState& state()
{
    return service(pushProvider);
}

platform::http::HttpRequest bytesRequest()
{
    return platform::http::HttpRequest().setResponseType(platform::http::ResponseType::bytes);
}
}  // namespace

bool Push::enabled()
{
    return state().enabled;
}

QCoro::Task<void> Push::init()
{
    auto& s = state();
    if (!s.enabled || s.initialised || !s.platform)
        co_return;
    try {
        co_await s.platform->prepare();
        s.initialised = true;
    } catch (...) {
    }
}

QCoro::Task<void> Push::login(QString userId)
{
    auto& s = state();
    if (!s.enabled)
        co_return;
    s.userId = userId;
    if (s.token) {
        co_await registerToken();
        co_return;
    }
    if (!s.initialised || s.fetching || !s.platform)
        co_return;
    s.fetching = true;
    try {
        const std::optional<QString> token = co_await s.platform->deviceToken();
        s.token = token;
    } catch (...) {
    }
    s.fetching = false;
    if (s.token)
        co_await registerToken();
}

QCoro::Task<void> Push::registerToken()
{
    auto& s = state();
    if (!s.enabled || !s.token)
        co_return;
    const QString key = *s.token + QLatin1Char('|') + s.userId.value_or(QString());
    if (s.lastKey == key)
        co_return;
    s.lastKey = key;
    try {
        if (!s.appVersion) {
            const QString version = platform::app::appVersion();
            if (!version.isEmpty())
                s.appVersion = version;
        }
        const QString deviceId = co_await DeviceId::get();
        boost::json::object body;
        body["token"] = jsonf::jstr(*s.token);
        body["platform"] = "android";
        body["anonId"] = jsonf::jstr(service(analyticsProvider).anonId());
        body["deviceId"] = jsonf::jstr(deviceId);
        if (s.appVersion)
            body["appVersion"] = jsonf::jstr(*s.appVersion);
        std::optional<boost::json::value> sent = boost::json::value(std::move(body));
        const QString path = QStringLiteral("/api/push/token");
        co_await service(apiClientProvider).http().post(path, std::move(sent), bytesRequest());
    } catch (...) {
        // Sent again at the next sign-in.
        state().lastKey.reset();
    }
}

QCoro::Task<void> Push::logout()
{
    auto& s = state();
    if (!s.enabled)
        co_return;
    s.userId.reset();
    s.lastKey.reset();
    if (!s.token)
        co_return;
    s.unbindPending = true;
    co_await retryUnbind();
}

QCoro::Task<void> Push::retryUnbind()
{
    auto& s = state();
    if (!s.unbindPending || !s.token)
        co_return;
    if (s.userId) {
        // Someone signed in again: the token is bound to them now.
        s.unbindPending = false;
        co_return;
    }
    try {
        boost::json::object body;
        body["token"] = jsonf::jstr(*s.token);
        platform::http::HttpRequest request = bytesRequest();
        request.setJson(boost::json::value(std::move(body)));
        const QString path = QStringLiteral("/api/push/token");
        co_await service(apiClientProvider).http().del(path, std::move(request));
        state().unbindPending = false;
    } catch (...) {
        // Tried again at the next return to the foreground.
    }
}

void Push::clearBadge()
{
    auto& s = state();
    if (!s.enabled || !s.platform)
        return;
    try {
        s.platform->cancelShownNotifications();
    } catch (...) {
    }
}

std::function<void(const QVariantMap&)>& Push::onOpen()
{
    return state().onOpen;
}

void Push::flushPendingOpen()
{
    auto& s = state();
    if (!s.pendingOpen || !onOpen())
        return;
    const QVariantMap payload = *std::exchange(s.pendingOpen, std::nullopt);
    onOpen()(payload);
}

void Push::notificationTapped(const QVariantMap& payload)
{
    if (!state().enabled)
        return;
    if (onOpen())
        onOpen()(payload);
    else
        state().pendingOpen = payload;
}

const std::optional<QString>& Push::token()
{
    return state().token;
}

const std::optional<QString>& Push::lastKey()
{
    return state().lastKey;
}

bool Push::unbindPending()
{
    return state().unbindPending;
}

void Push::setEnabledForTest(bool on)
{
    state().enabled = on;
}

void Push::setPlatformForTest(std::shared_ptr<PushPlatform> platform)
{
    state().platform = std::move(platform);
}

}  // namespace zirvel
