#pragma once
// An item in an overlay that follows another item anywhere in the scene: on every frame the
// follower is moved so that its anchor point lies on the target's anchor point (plus an
// offset), and it is hidden while the target is gone, hidden, outside the scene or not laid out
// (empty). The link lives as a QObject child of the follower.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <memory>

class QGraphicsObject;

namespace platform::time {
class Ticker;
}

namespace platform::ui {

class LayerLink : public QObject {
    Q_OBJECT
public:
    LayerLink(QGraphicsObject* follower, QGraphicsObject* target);
    ~LayerLink() override;

    // Points given as alignments of the items' bounding rects (AlignLeft|AlignTop: top-left).
    void setAnchors(Qt::Alignment targetAnchor, Qt::Alignment followerAnchor, QPointF offset = {});
    void setTarget(QGraphicsObject* target);
    QGraphicsObject* target() const { return m_target; }
    // Follows now rather than at the next frame.
    void sync();
    bool isShowing() const { return m_showing; }

Q_SIGNALS:
    void showingChanged(bool showing);

private:
    QGraphicsObject* m_follower;
    QPointer<QGraphicsObject> m_target;
    Qt::Alignment m_targetAnchor = Qt::AlignLeft | Qt::AlignTop;
    Qt::Alignment m_followerAnchor = Qt::AlignLeft | Qt::AlignTop;
    QPointF m_offset;
    bool m_showing = true;
    std::unique_ptr<time::Ticker> m_ticker;
};

} // namespace platform::ui
