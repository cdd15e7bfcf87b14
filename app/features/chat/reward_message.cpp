#include "app/features/chat/reward_message.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/state/repository_providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

namespace {

struct Found {
    QString iconAsset;
    QString emoji;
};

template <typename List> std::optional<Found> lookUp(const List* list, const QString& slug)
{
    if (!list)
        return std::nullopt;
    for (const auto& def : list->items)
        if (def.slug == slug)
            return Found{def.iconAsset(), def.emoji};
    return std::nullopt;
}

}  // namespace

QGraphicsWidget* makeRewardMessage(const ChatReward& reward, const BadgeDefList* badges,
                                   const StickerDefList* stickers, const RewardMessageLook& look,
                                   QGraphicsWidget* fallback)
{
    const std::optional<Found> found =
        reward.isBadge() ? lookUp(badges, reward.slug) : lookUp(stickers, reward.slug);
    if (!found)
        return fallback;
    delete fallback;
    auto* column = new Column;
    column->setCrossAlign(look.alignEnd ? CrossAlign::End : CrossAlign::Start);
    column->setSpacing(2);
    auto* picture = new EntityIcon(found->iconAsset, found->emoji, look.size, look.size * 0.7);
    column->add(new SizedBox(QSizeF(look.size, look.size), picture));
    if (look.showTime && !look.timeText.isEmpty())
        column->add(kitText(look.timeText, AppText::body(10, {.color = 0xFF7A6B63})));
    const double gap = look.showTime ? 4 : 2;
    auto* padded = new Padding(QMarginsF(0, gap, 0, gap), column);
    padded->setObjectName(QStringLiteral("reward-") + reward.kind + u'-' + reward.slug);
    return padded;
}

}  // namespace zirvel
