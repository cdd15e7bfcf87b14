#include "app/core/services/invite_links.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/app_config.h"
#include "platform/app/system.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"
#include "platform/ui/scene/messenger.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QPointer>

namespace zirvel {

const platform::state::ServiceProvider<PendingInvite>
    pendingInviteProvider("pendingInvite",
                          [](platform::state::Ref&) { return std::make_shared<PendingInvite>(); });

namespace {
std::optional<QString>& pending()
{
    return service(pendingInviteProvider).code;
}

QCoro::Task<void> removeQuietly()
{
    co_await InviteLinks::persist(std::nullopt);
}

void showSnack(QGraphicsObject* context, const QString& text, quint32 background)
{
    auto* messenger = platform::ui::Messenger::of(context);
    if (!messenger)
        return;
    platform::ui::SnackBarOptions options;
    options.text = text;
    options.background = QColor::fromRgba(background);
    options.textPixelSize = 13;
    options.textWeight = QFont::Bold;
    messenger->showSnackBar(std::move(options));
}

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kRed = 0xFFD94B3D;
}  // namespace

const std::optional<QString>& InviteLinks::pendingCode()
{
    return pending();
}

std::function<void()>& InviteLinks::onPending()
{
    return service(pendingInviteProvider).onPending;
}

QCoro::Task<void> InviteLinks::init()
{
    try {
        auto& prefs = platform::storage::preferences();
        const std::optional<QString> code = co_await prefs.getString(kCodeKey);
        const std::optional<qint64> at = co_await prefs.getInt(kAtKey);
        if (!code)
            co_return;
        // A time in the future counts as fresh.
        if (platform::time::nowMs() - at.value_or(0) < kMaxAgeMs) {
            if (!pending())
                pending() = *code;
        } else {
            co_await prefs.remove(kCodeKey);
        }
    } catch (...) {
    }
}

void InviteLinks::clear()
{
    pending().reset();
    removeQuietly();
}

QCoro::Task<void> InviteLinks::persist(std::optional<QString> code)
{
    try {
        auto& prefs = platform::storage::preferences();
        if (!code) {
            co_await prefs.remove(kCodeKey);
            co_await prefs.remove(kAtKey);
            co_return;
        }
        co_await prefs.setString(kCodeKey, *code);
        co_await prefs.setInt(kAtKey, platform::time::nowMs());
    } catch (...) {
    }
}

QString friendInviteUrl(const QString& code)
{
    const QString& language = service(appLocaleProvider).current();
    if (language == QStringLiteral("mn"))
        return AppConfig::siteUrl() + QStringLiteral("/f/") + code;
    return AppConfig::siteUrl() + QLatin1Char('/') + language + QStringLiteral("/f/") + code;
}

QString friendInviteText(const QString& code, bool multiSubject)
{
    // Each case is one whole text, so every language translates it as a sentence.
    const QString source =
        multiSubject ? QStringLiteral("Zirvel chem аппаар хамтдаа хими, биологи сурцгаая! 🧪\n"
                                      "Надтай найз болох холбоос: {1}\n"
                                      "Миний найзын код: {0}")
                     : QStringLiteral("Zirvel chem аппаар хамтдаа хими сурцгаая! 🧪\n"
                                      "Надтай найз болох холбоос: {1}\n"
                                      "Миний найзын код: {0}");
    return trArgs(source, {code, friendInviteUrl(code)});
}

QCoro::Task<void> shareFriendInvite(QGraphicsObject* context, FriendInviteSources sources,
                                    QString place)
{
    const QPointer<QGraphicsObject> control(context);
    QString code = sources.currentCode;
    if (code.isEmpty() && sources.fetchFriendCode) {
        try {
            const QString fetched = co_await sources.fetchFriendCode();
            code = fetched;
        } catch (...) {
            code.clear();
        }
    }
    if (!control || !control->scene())
        co_return;
    if (code.isEmpty()) {
        showSnack(control, tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой.")), kRed);
        co_return;
    }
    const QString text = friendInviteText(code, sources.multiSubject);
    boost::json::object props;
    props["place"] = place.toStdString();
    service(analyticsProvider).log(QStringLiteral("friend_invite"), props);
    // The desktop has no share sheet (so no anchor either): the text goes to the clipboard.
    const auto outcome =
        platform::app::share(text, tr(QStringLiteral("Zirvel chem — найзын урилга")));
    if (outcome != platform::app::ShareOutcome::Shared) {
        platform::app::setClipboardText(text);
        showSnack(control, tr(QStringLiteral("Урилга хуулагдлаа — найздаа мессежээр илгээгээрэй.")),
                  kInk);
    }
}

}  // namespace zirvel
