#pragma once
// The badge card of the progress page: the next badge to earn beside (or, compact, above) the
// grid of every badge with its own progress.
#include "app/features/progress/progress_badges.h"
#include "platform/ui/layout/layout_box.h"

namespace zirvel {

// A bar 14 high filled in orange over the fraction of its width.
class ProgressBar : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit ProgressBar(double fraction, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    double m_fraction;
};

QGraphicsWidget* makeProgressBadgeCard(std::vector<BadgeState> states, bool compact);
// Every sticker, unlocked ones in colour, with the star counts that unlock them.
QGraphicsWidget* makeProgressStickerCard(std::vector<StickerDef> defs,
                                         const QSet<QString>& unlocked);

}  // namespace zirvel
