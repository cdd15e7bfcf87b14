#include "platform/ui/view/layer_link.h"

#include "platform/time/ticker.h"

#include <QGraphicsObject>
#include <QGraphicsScene>

namespace platform::ui {

namespace {
QPointF anchorIn(const QRectF& r, Qt::Alignment a)
{
    const qreal x = a & Qt::AlignHCenter ? r.center().x()
                    : a & Qt::AlignRight ? r.right()
                                         : r.left();
    const qreal y = a & Qt::AlignVCenter  ? r.center().y()
                    : a & Qt::AlignBottom ? r.bottom()
                                          : r.top();
    return {x, y};
}
} // namespace

LayerLink::LayerLink(QGraphicsObject* follower, QGraphicsObject* target)
    : QObject(follower)
    , m_follower(follower)
    , m_target(target)
    , m_ticker(std::make_unique<time::Ticker>([this](time::Micros) { sync(); }))
{
    m_ticker->start();
    sync();
}

LayerLink::~LayerLink() = default;

void LayerLink::setAnchors(Qt::Alignment targetAnchor, Qt::Alignment followerAnchor, QPointF offset)
{
    m_targetAnchor = targetAnchor;
    m_followerAnchor = followerAnchor;
    m_offset = offset;
    sync();
}

void LayerLink::setTarget(QGraphicsObject* target)
{
    m_target = target;
    sync();
}

void LayerLink::sync()
{
    QGraphicsObject* t = m_target;
    const bool show = t && t->scene() && t->scene() == m_follower->scene() && t->isVisible()
                      && !t->boundingRect().isEmpty();
    if (show) {
        const QPointF scenePoint = t->mapToScene(anchorIn(t->boundingRect(), m_targetAnchor));
        const QPointF inParent = m_follower->parentItem()
                                     ? m_follower->parentItem()->mapFromScene(scenePoint)
                                     : scenePoint;
        const QPointF own = anchorIn(m_follower->boundingRect(), m_followerAnchor);
        const QPointF pos = inParent + m_offset - own;
        if (pos != m_follower->pos())
            m_follower->setPos(pos);
    }
    if (show != m_showing || m_follower->isVisible() != show) {
        m_follower->setVisible(show);
        if (show != m_showing) {
            m_showing = show;
            Q_EMIT showingChanged(show);
        }
    }
}

} // namespace platform::ui
