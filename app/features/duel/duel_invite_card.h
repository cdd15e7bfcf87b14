#pragma once
// The card of an incoming duel invitation: who invites, to which mode, and the answers. The root
// view opens it as a dialog and supplies the actions; the card holds no state.
#include "app/core/widgets/sticker_button.h"
#include "app/data/models/duel_records.h"

#include <functional>
#include <optional>

namespace zirvel {

class DuelInviteCard : public PaperCard {
    Q_OBJECT
public:
    // `subjectLabel` is the subject's display name, none for chemistry duels.
    DuelInviteCard(const DuelInvite& invite, std::optional<QString> subjectLabel,
                   std::function<void()> onDecline, std::function<void()> onAccept,
                   std::function<void()> onReport, QGraphicsItem* parent = nullptr);

    // The mode title, the subject label and the length, joined by " · "; empty for an unknown
    // mode.
    static QString detailLine(const DuelInvite& invite, const std::optional<QString>& subjectLabel);
};

}  // namespace zirvel
