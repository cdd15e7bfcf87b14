#pragma once
// Small feedback around controls: a tooltip shown on hover or long press, and a tap ripple clipped
// to the control's rounded corners. Both watch presses without taking them (the control inside
// keeps its tap).
#include "platform/time/clock.h"
#include "platform/ui/motion/press_listener.h"
#include "platform/ui/motion/tween.h"

#include <QColor>
#include <QPointer>
#include <memory>
#include <vector>

namespace platform::ui {

class TooltipArea : public PressListener {
    Q_OBJECT
public:
    explicit TooltipArea(const QString& text = {}, QGraphicsItem* parent = nullptr);
    ~TooltipArea() override;

    void setText(const QString& text);
    QString text() const { return m_text; }
    // Hover time before the tip shows.
    void setWaitDuration(std::chrono::milliseconds wait) { m_wait = wait; }
    // How long a tip opened by a long press stays.
    void setShowDuration(std::chrono::milliseconds duration) { m_showFor = duration; }

    // The tip item while shown (a top-level item above the screens), else null.
    QGraphicsItem* tip() const;
    void showTip();
    void hideTip();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void pressed(QPointF scenePos) override;
    void released(QPointF scenePos) override;
    void cancelled() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QString m_text;
    std::chrono::milliseconds m_wait{500};
    std::chrono::milliseconds m_showFor{1500};
    time::Timer m_timer;
    QPointer<QGraphicsObject> m_tip;
    bool m_longPressShown = false;
};

// Paints ink ripples over its content: a press starts a circle growing from the press point,
// the release fades it; the ink stays inside the holder's rect with the given corner radius.
class Ripple : public PressListener {
    Q_OBJECT
public:
    explicit Ripple(QGraphicsItem* parent = nullptr);
    ~Ripple() override;

    void setColor(QColor color) { m_color = color; }
    void setCornerRadius(double radius);
    double cornerRadius() const { return m_radius; }
    // Ripples still visible.
    int activeRipples() const;

protected:
    void pressed(QPointF scenePos) override;
    void released(QPointF scenePos) override;
    void cancelled() override;

private:
    class Layer;
    struct Wave;
    void fadeAll();

    QColor m_color = QColor::fromRgba(0x1F2A1F1D);
    double m_radius = 0;
    Layer* m_layer;
    std::vector<std::unique_ptr<Wave>> m_waves;
};

} // namespace platform::ui
