#include "app/core/widgets/snow_capped_badge.h"

#include "app/core/winter/snow_cap.h"
#include "platform/ui/paint/resize_settle.h"

#include <algorithm>

namespace zirvel {

SnowCappedBadge::SnowCappedBadge(QGraphicsWidget* child, double iconSize, QGraphicsItem* parent)
    : DecoratedBox(child, parent)
    , m_iconSize(iconSize)
    , m_seed(nextSnowSeed())
{
}

SnowCappedBadge::~SnowCappedBadge() = default;

QRectF SnowCappedBadge::boundingRect() const
{
    // The cap's lumps rise a little above the circle.
    return DecoratedBox::boundingRect() | rect().adjusted(-4, -8, 4, 0);
}

void SnowCappedBadge::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                            QWidget* widget)
{
    DecoratedBox::paint(painter, option, widget);
    const double border = boxStyle().borderWidth;
    const double radius =
        std::min(boxStyle().radius, std::min(size().width(), size().height()) / 2);
    const double headroom = std::max(border, (size().height() - m_iconSize) / 2);
    const auto decoration =
        SnowCapDecoration::of(this, m_seed, radius, headroom, std::min(border, 2.5));
    if (!decoration) {
        m_cap.reset();
        return;
    }
    if (!m_cap)
        m_cap = std::make_unique<SnowCapPainter>(*decoration);
    else
        m_cap->setDecoration(*decoration);
    if (m_cap->paint(*painter, QPointF(0, 0), size()))
        platform::ui::ResizeSettle::repaintWhenSettled(this);
}

}  // namespace zirvel
