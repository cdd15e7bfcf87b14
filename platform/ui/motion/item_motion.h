#pragma once
// Transforms and opacity of any item, about its centre. The parts (tilt, scale, offset, shake)
// are kept apart so a tilt, a press scale and a shake can run on one item at once; together they
// own the item's transform(). Opacity is Qt's own, inherited by children.
#include "platform/time/curves.h"
#include "platform/ui/motion/tween.h"

#include <QObject>
#include <QPointF>
#include <QTransform>
#include <chrono>

class QGraphicsItem;
class QGraphicsObject;

namespace platform::ui {

struct Motion {
    double tilt = 0; // degrees, clockwise on screen
    double scaleX = 1;
    double scaleY = 1;
    QPointF offset;
    QPointF shake; // added to offset; driven by shake()
    // Applied about the centre before the other parts: room for what tilt and scale cannot say,
    // such as a perspective flip (a projective matrix).
    QTransform projection;

    bool operator==(const Motion&) const = default;
};

// The transform of the parts about `centre` (item coordinates).
QTransform motionTransform(const Motion& motion, QPointF centre);

Motion motionOf(const QGraphicsItem* item);
// Sets the item's transform from the parts, about the centre of its bounding rect (widgets
// follow their geometry: the transform is renewed when they are resized).
void setMotion(QGraphicsItem* item, const Motion& motion);
void setTilt(QGraphicsItem* item, double degrees);
void setCentreScale(QGraphicsItem* item, double scale);
void setCentreScale(QGraphicsItem* item, double scaleX, double scaleY);
void setMotionOffset(QGraphicsItem* item, QPointF offset);
// Opacity clamped to [0, 1] (tweens with overshooting curves pass values outside).
void setFade(QGraphicsItem* item, double opacity);

// A sideways shake: dx = ±amplitude · (1 − v) with the sign flipping every 1/swings of the run
// (starting right) and linear v; back at rest when it ends. The default is the refused-drop shake.
struct ShakeParams {
    std::chrono::milliseconds duration{340};
    double amplitude = 5;
    int swings = 4;
};
double shakeOffset(double v, const ShakeParams& params = {});

// Implicit animations of one item's motion parts and opacity: each call runs from the current
// value to the new one (a later call retargets). Lives as a QObject child of the item, so it
// dies with it.
class MotionAnimator : public QObject {
    Q_OBJECT
public:
    // The item's animator, created on first use.
    static MotionAnimator* of(QGraphicsObject* item);

    void tiltTo(double degrees, std::chrono::milliseconds duration,
                time::Curve curve = time::curves::easeOut);
    void scaleTo(double scale, std::chrono::milliseconds duration,
                 time::Curve curve = time::curves::easeOut);
    void offsetTo(QPointF offset, std::chrono::milliseconds duration,
                  time::Curve curve = time::curves::easeOut);
    void fadeTo(double opacity, std::chrono::milliseconds duration,
                time::Curve curve = time::curves::easeOut);
    // Restarts the shake from its beginning.
    void shake(const ShakeParams& params = {});
    bool isShaking() const { return m_shake.isRunning(); }
    bool isAnimating() const;

private:
    explicit MotionAnimator(QGraphicsObject* item);

    QGraphicsObject* m_item;
    Tween<double> m_tilt, m_scale, m_opacity, m_shake;
    Tween<QPointF> m_offset;
    ShakeParams m_shakeParams;
};

// Fire-and-forget shake of an item.
inline void shake(QGraphicsObject* item, const ShakeParams& params = {})
{
    MotionAnimator::of(item)->shake(params);
}

} // namespace platform::ui
