#pragma once
// Push notifications: the device's push token registered with the API server for the signed-in
// user, unbound at sign-out, shown notifications cleared, a tapped notification's payload handed
// to the root view. Switched off on this platform: every operation returns at once, and the two
// retries (unbind, pending open) never have anything to act on.
#include <QCoroTask>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

// How a device token is obtained and shown notifications are cleared (not needed while off).
class PushPlatform {
public:
    virtual ~PushPlatform() = default;
    virtual QCoro::Task<void> prepare() = 0;
    virtual QCoro::Task<std::optional<QString>> deviceToken() = 0;
    virtual void cancelShownNotifications() = 0;
};

class Push {
public:
    static bool enabled();

    static QCoro::Task<void> init();
    static QCoro::Task<void> login(QString userId);
    static QCoro::Task<void> logout();
    // At every return to the foreground: sends an unbind that sign-out left pending.
    static QCoro::Task<void> retryUnbind();
    static void clearBadge();
    // The root view's handler for a tapped notification's payload.
    static std::function<void(const QVariantMap&)>& onOpen();
    static void flushPendingOpen();
    // A notification was tapped: handed to onOpen now, or kept until it is set.
    static void notificationTapped(const QVariantMap& payload);

    static const std::optional<QString>& token();
    static const std::optional<QString>& lastKey();
    static bool unbindPending();

    // Test seams: the switch and the platform behind it.
    static void setEnabledForTest(bool on);
    static void setPlatformForTest(std::shared_ptr<PushPlatform> platform);

private:
    static QCoro::Task<void> registerToken();
};

}  // namespace zirvel
