#include "app/features/simulators/sims/common/view/min_layout_size.h"

namespace zirvel {

platform::ui::ScaledHost* minLayoutSize(QGraphicsWidget* child, double minWidth, double minHeight)
{
    return new platform::ui::ScaledHost(platform::ui::ScaledHost::Mode::MinLayoutSize,
                                        QSizeF(minWidth, minHeight), child);
}

FillOrScroll::FillOrScroll(QGraphicsWidget* child, QGraphicsItem* parent)
    : ScrollView(Qt::Vertical, parent)
{
    setFillViewport(true);
    // The bar stays while there is more to see: a learner who has not scrolled knows of it.
    setScrollBarPolicy(platform::ui::ScrollBarPolicy::AlwaysOn);
    if (child)
        setContent(child);
}

}  // namespace zirvel
