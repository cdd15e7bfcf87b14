#pragma once
// A shared badge or sticker inside a chat: the catalogue's picture (its emoji where the picture
// file is missing), or the message's own view while the catalogue does not hold the reward.
#include "app/data/models/chat_reactions.h"

#include <QString>

class QGraphicsWidget;

namespace zirvel {

struct BadgeDefList;
struct StickerDefList;

struct RewardMessageLook {
    bool alignEnd = false;
    QString timeText;
    double size = 64;
    bool showTime = false;
};

// Keyed "reward-<kind>-<slug>" when the definition is found; otherwise gives `fallback` as it is.
// Either list may be null (not loaded yet). Takes ownership of `fallback`.
QGraphicsWidget* makeRewardMessage(const ChatReward& reward, const BadgeDefList* badges,
                                   const StickerDefList* stickers, const RewardMessageLook& look,
                                   QGraphicsWidget* fallback);

}  // namespace zirvel
