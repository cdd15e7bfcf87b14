#pragma once
// A clipped viewport over one content item that the user can pan (drag) and zoom (Ctrl+wheel
// about the pointer, touch-pad pinch), within a scale range and a boundary margin around the
// content. The content keeps the size it is given (its natural size unless resized by the
// owner) and is not constrained to the viewport. The transform can also be set from outside;
// the content's own item transform belongs to the view.
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <QTransform>

class QNativeGestureEvent;

namespace platform::ui {

class PanZoomView : public LayoutBox {
    Q_OBJECT
public:
    explicit PanZoomView(QGraphicsItem* parent = nullptr);
    ~PanZoomView() override;

    // Deletes the previous content.
    void setContent(QGraphicsWidget* content);
    QGraphicsWidget* content() const { return m_content; }

    // Content coordinates to viewport coordinates: scale and translation only. Clamped into the
    // scale limits and the boundary.
    void setContentTransform(const QTransform& transform);
    QTransform contentTransform() const { return m_transform; }
    // The larger of the two axis scales of the transform.
    qreal maxAxisScale() const;

    void setScaleLimits(qreal minScale, qreal maxScale);
    qreal minScale() const { return m_minScale; }
    qreal maxScale() const { return m_maxScale; }
    // How far beyond the content's edges the viewport may be panned, in content units.
    void setBoundaryMargin(qreal margin);
    // Off: no panning or zooming by input (the transform can still be set).
    void setInteractive(bool interactive);
    bool isInteractive() const { return m_interactive; }

    // Scales by `factor` keeping the viewport point `anchor` still.
    void zoomBy(qreal factor, QPointF anchor);

Q_SIGNALS:
    void transformChanged(const QTransform& transform);
    void interactionStarted();
    void interactionEnded();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    QTransform clamped(QTransform t) const;
    void apply(const QTransform& t);
    void watchViews();
    bool nativeGesture(QNativeGestureEvent* event);

    QPointer<QGraphicsWidget> m_content;
    QTransform m_transform;
    qreal m_minScale = 1;
    qreal m_maxScale = 5;
    qreal m_margin = 0;
    bool m_interactive = true;
    bool m_panning = false;
    QPointF m_lastPos;
};

} // namespace platform::ui
