#include "platform/ui/motion/ticking_box.h"

#include "platform/ui/motion/ticker_mode.h"

namespace platform::ui {

TickingBox::TickingBox(Builder builder, std::chrono::milliseconds period, QGraphicsItem* parent)
    : TickingBox(std::move(builder), period, Subscribe::Always, parent)
{
}

TickingBox::TickingBox(Builder builder, std::chrono::milliseconds period, Subscribe subscribe,
                       QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_builder(std::move(builder))
    , m_period(period)
    , m_subscribe(subscribe)
{
    if (m_subscribe == Subscribe::Always)
        m_tick = time::subscribeTick(period, [this] { onTick(); });
    else
        followShown();
    rebuild();
}

void TickingBox::followShown()
{
    const bool shown = scene() && isVisible();
    if (shown && !m_tick.isActive()) {
        m_tick = time::subscribeTick(m_period, [this] { onTick(); });
    } else if (!shown && m_tick.isActive()) {
        m_tick.cancel();
        m_missed = true; // the time off screen is made up when it comes back
    }
}

void TickingBox::setBuilder(Builder builder)
{
    m_builder = std::move(builder);
    rebuild();
}

void TickingBox::onTick()
{
    if (!tickersEnabledAt(this)) {
        m_missed = true;
        return;
    }
    m_missed = false;
    tick();
}

void TickingBox::catchUp()
{
    time::defer([self = QPointer<TickingBox>(this)] {
        if (self && self->m_missed && tickersEnabledAt(self)) {
            self->m_missed = false;
            self->tick();
        }
    });
}

void TickingBox::rebuild()
{
    m_missed = false;
    delete m_child;
    m_child = m_builder ? m_builder() : nullptr;
    ++m_builds;
    if (m_child) {
        m_child->setParentItem(this);
        m_child->setGeometry(QRectF(QPointF(), size()));
    }
    updateGeometry();
}

void TickingBox::setGeometry(const QRectF& rect)
{
    QGraphicsWidget::setGeometry(rect);
    if (m_child)
        m_child->setGeometry(QRectF(QPointF(), size()));
}

QSizeF TickingBox::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (m_child)
        return m_child->effectiveSizeHint(which, constraint);
    return QGraphicsWidget::sizeHint(which, constraint);
}

QVariant TickingBox::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (m_subscribe == Subscribe::WhileShown
        && (change == ItemSceneHasChanged || change == ItemVisibleHasChanged)) {
        followShown();
        if (change == ItemSceneHasChanged && scene() && m_missed)
            catchUp();
    }
    if (change == ItemVisibleHasChanged && value.toBool() && m_missed)
        catchUp();
    return QGraphicsWidget::itemChange(change, value);
}

bool TickingBox::clippedAway() const
{
    QRectF shown = boundingRect();
    const QGraphicsItem* item = this;
    for (const QGraphicsItem* parent = parentItem(); parent; item = parent, parent = parent->parentItem()) {
        shown = item->mapRectToParent(shown);
        if (parent->flags() & QGraphicsItem::ItemClipsChildrenToShape) {
            shown &= parent->boundingRect();
            if (shown.isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace platform::ui
