#include "app/features/social/moderation_flow.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/theme/app_theme.h"
#include "app/data/repositories/friends_repository.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/state/container.h"
#include "platform/state/services.h"
#include "platform/ui/scene/messenger.h"

#include <QPointer>

namespace zirvel {

using platform::ui::AliveToken;
using platform::ui::launch;

ModerationPorts moderationPorts(QGraphicsItem* context,
                                platform::state::ProviderContainer& container)
{
    ModerationPorts ports;
    std::shared_ptr<FriendsRepository> repo = container.read(friendsRepoProvider);
    ports.block = [repo](QString userId) { return repo->block(std::move(userId)); };
    ports.remove = [repo](QString userId) { return repo->remove(std::move(userId)); };
    ports.report = [repo](QString userId, QString reason, QString detail,
                          std::optional<QString> messageId) {
        return repo->report(std::move(userId), std::move(reason), std::move(detail),
                            std::move(messageId));
    };
    ports.log = [](QString event, boost::json::object props) {
        platform::state::service(analyticsProvider).log(event, props);
    };
    std::shared_ptr<FriendsController> friends = container.notifier(friendsControllerProvider);
    ports.reloadFriends = [friends] {
        launch([friends]() { return friends->load(); });
    };
    // The caller's messenger, taken now: the form or sheet that asked may be gone by the reply.
    QPointer<platform::ui::Messenger> messenger(platform::ui::Messenger::of(context));
    ports.snack = [messenger](QString text, bool bad) {
        if (!messenger)
            return;
        platform::ui::SnackBarOptions options;
        options.text = text;
        options.background = QColor::fromRgba(bad ? AppColors::red : AppColors::ink);
        messenger->showSnackBar(std::move(options));
    };
    return ports;
}

const std::vector<ReportReason>& reportReasons()
{
    static const std::vector<ReportReason> reasons = {
        {QStringLiteral("spam"), QStringLiteral("Спам / зар сурталчилгаа")},
        {QStringLiteral("harassment"), QStringLiteral("Дарамт, доромжлол")},
        {QStringLiteral("inappropriate"), QStringLiteral("Зохисгүй агуулга")},
        {QStringLiteral("hate"), QStringLiteral("Үзэн ядалт, заналхийлэл")},
        {QStringLiteral("other"), QStringLiteral("Бусад")},
    };
    return reasons;
}

QCoro::Task<void> blockUser(ModerationPorts ports, AliveToken::Guard alive, QString name,
                            QString userId, std::function<void()> onBlocked)
{
    bool done = false;
    try {
        co_await ports.block(userId);
        done = true;
    } catch (...) {
    }
    if (!alive)
        co_return;
    if (!done) {
        ports.snack(tr(QStringLiteral("Блоклож чадсангүй. Дахин оролдоорой.")), true);
        co_return;
    }
    ports.log(QStringLiteral("user_block"), {});
    ports.reloadFriends();
    ports.snack(trArgs(QStringLiteral("{0} блоклогдлоо."), {name}), false);
    if (onBlocked)
        onBlocked();
}

QCoro::Task<void> removeFriend(ModerationPorts ports, AliveToken::Guard alive, QString userId,
                               std::function<void()> onRemoved)
{
    bool done = false;
    try {
        co_await ports.remove(userId);
        done = true;
    } catch (...) {
    }
    if (!alive)
        co_return;
    if (!done) {
        ports.snack(tr(QStringLiteral("Хасаж чадсангүй. Дахин оролдоорой.")), true);
        co_return;
    }
    ports.reloadFriends();
    if (onRemoved)
        onRemoved();
}

QCoro::Task<bool> submitReport(ModerationPorts ports, AliveToken::Guard caller,
                               AliveToken::Guard form, ReportDraft* draft, QString userId,
                               std::optional<QString> messageId)
{
    if (!draft || draft->busy)
        co_return false;
    draft->busy = true;
    const QString reason = draft->reason;
    bool sent = false;
    try {
        co_await ports.report(userId, reason, draft->detail, messageId);
        sent = true;
    } catch (...) {
    }
    if (form && !sent)
        draft->busy = false;
    if (!caller)
        co_return sent;
    if (sent) {
        boost::json::object props;
        props["reason"] = reason.toStdString();
        ports.log(QStringLiteral("user_report"), props);
        ports.snack(tr(QStringLiteral("Мэдээллийг хүлээн авлаа. Баярлалаа — бид хянана.")), false);
    } else {
        ports.snack(tr(QStringLiteral("Илгээж чадсангүй. Дахин оролдоорой.")), true);
    }
    co_return sent;
}

}  // namespace zirvel
