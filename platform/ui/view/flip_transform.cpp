#include "platform/ui/view/flip_transform.h"

#include "platform/ui/motion/item_motion.h"

#include <QGraphicsItem>
#include <cmath>
#include <numbers>

namespace platform::ui {

QTransform perspectiveRotateY(double degrees, double perspective)
{
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Row-vector convention: x' = m11·x + m21·y + m31, w = m13·x + m23·y + m33.
    return QTransform(c, 0, -perspective * s, 0, 1, 0, 0, 0, 1);
}

namespace transitions {

SwitchTransition flip(double perspective)
{
    return [perspective](QGraphicsItem* child, double value, bool entering) {
        // Both halves meet edge-on at value 0.5.
        const double turn = (1 - value) * 180;
        const double angle = entering ? -turn : turn;
        Motion m = motionOf(child);
        const bool facing = std::abs(angle) < 90;
        m.projection = facing ? perspectiveRotateY(angle, perspective) : QTransform();
        setMotion(child, m);
        child->setVisible(facing);
    };
}

} // namespace transitions

} // namespace platform::ui
