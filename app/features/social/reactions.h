#pragma once
// The reaction controls of the chats: the row of a message's reaction chips and the bottom
// sheet with the five kinds and the report row.
#include "app/features/social/reaction_rules.h"
#include "platform/ui/layout/layout_box.h"

#include <QCoroTask>
#include <functional>
#include <optional>

namespace zirvel {

// The chips of the counts in the kinds' order ("reaction-chip-<kind>"), the own kind in orange,
// wrapping 4 apart; without a tap action they ignore taps. Empty counts show nothing.
class ReactionChips : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ReactionChips(const ReactionCounts& counts, std::optional<QString> mine,
                  std::function<void(QString kind)> onTap = {}, QGraphicsItem* parent = nullptr);
    const std::vector<ReactionChip>& chips() const { return m_chips; }
    bool tappable() const { return bool(m_onTap); }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    std::vector<ReactionChip> m_chips;
    std::function<void(QString)> m_onTap;
    std::vector<QGraphicsWidget*> m_views;
};

// The sheet for one message; none when dismissed, and at once (showing nothing) when it would
// offer neither the kinds nor the report row.
QCoro::Task<std::optional<ReactionSheetResult>>
showReactionSheet(QGraphicsItem* context, bool canReport, bool canReact = true,
                  std::optional<QString> current = std::nullopt);

}  // namespace zirvel
