#pragma once
// The chats' badge and sticker picker: the composer's round button and the sheet that lists the
// user's badges and stickers, earned ones to share and the others locked with what unlocks them.
#include "app/features/social/reward_rules.h"
#include "app/state/chat/chat_hooks.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <functional>
#include <optional>

class QGraphicsItem;

namespace platform::state {
class ProviderContainer;
}

namespace zirvel {

class StickerButton;

// Keyed "reward-picker"; disabled without an action.
StickerButton* makeRewardPickerButton(std::function<void()> onTap, double size = 28);

// Opens the sheet over the overlay host of `context` with the definitions and the progress as
// they are loaded now; completes with the tile picked, or none when closed.
QCoro::Task<std::optional<RewardPick>> showRewardPicker(QGraphicsItem* context,
                                                        platform::state::ProviderContainer& container);

using RewardSender = std::function<QCoro::Task<AckResult>(ChatReward reward, QString fallbackText)>;

// Opens the sheet and sends the tile picked with `send`. Completes with the refusal when the
// server refused it (a NOT_EARNED one first reloads the progress, so the sheet then shows what the
// server counts as earned); with none when closed, sent, or once the page behind `alive` is gone.
QCoro::Task<std::optional<AckResult>> pickAndSendReward(
    QGraphicsItem* context, platform::state::ProviderContainer& container,
    platform::ui::AliveToken::Guard alive, RewardSender send);

}  // namespace zirvel
