#pragma once
// A duel mode's picture: its icon token when it has one, else its emoji. Rock-paper-scissors
// shows the scissors emoji until its own drawing exists.
#include "app/core/icons/emoji_icon.h"
#include "app/data/models/duel_mode.h"

namespace zirvel {

class DuelModeIcon : public EmojiIcon {
    Q_OBJECT
public:
    DuelModeIcon(DuelMode mode, double size, QGraphicsItem* parent = nullptr);

    // The token drawn for the mode.
    static QString tokenOf(DuelMode mode);
};

}  // namespace zirvel
