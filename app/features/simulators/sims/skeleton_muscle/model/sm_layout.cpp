#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::sm {

SmJointLayout SmJointLayout::of(QSizeF size)
{
    return {QPointF(size.width() / 2, 0.47 * size.height()), std::min(0.36 * size.height(), 0.3 * size.width())};
}

double smFingerAngle(QPointF position, QPointF centre)
{
    return std::atan2(position.x() - centre.x(), position.y() - centre.y()) * 180 / std::numbers::pi;
}

SmMove smDraggedMove(SmView view)
{
    return view == SmView::side ? SmMove::flex : SmMove::side;
}

void SmJointDrag::start(QPointF position, const SmJointLayout& layout, const SmJointModel& joint, SmView view)
{
    m_dragAngle = joint.angle(smDraggedMove(view));
    m_glideSum = 0;
    if (QLineF(position, layout.center).length() > kDeadZone)
        m_lastFingerAngle = smFingerAngle(position, layout.center);
    else
        m_lastFingerAngle.reset();
}

bool SmJointDrag::update(QPointF position, double deltaX, const SmJointLayout& layout, SmJointModel& joint,
                         SmView view)
{
    const SmMove move = smDraggedMove(view);
    if (joint.traits().slides) {
        // A horizontal drag of 0.14 R slides the bone by 8.
        m_glideSum += deltaX;
        joint.attempt(move, m_dragAngle + m_glideSum / (0.14 * layout.radius) * 8);
        return true;
    }
    if (QLineF(position, layout.center).length() < kDeadZone)
        return false;
    const double a = smFingerAngle(position, layout.center);
    const std::optional<double> previous = m_lastFingerAngle;
    m_lastFingerAngle = a;
    if (!previous)
        return false;
    double step = a - *previous;
    if (step > 180)
        step -= 360;
    else if (step < -180)
        step += 360;
    m_dragAngle += step;
    joint.attempt(move, m_dragAngle);
    return true;
}

SmBodyLayout SmBodyLayout::of(QSizeF size)
{
    const double w = size.width();
    const double a = size.height() - 58;  // 30 px above for the scene chips, 28 below for the picked chip
    const double bodyWidth = 0.5 * a;
    // A stage too narrow for the inset leaves it with no size rather than a negative one.
    const double b = std::max(0.0, std::min(0.86 * a, (w - bodyWidth - 32) / 0.72));
    const double g = std::max(8.0, (w - bodyWidth - 0.72 * b - 16) / 3);
    SmBodyLayout layout;
    layout.body = QRectF(8 + g, 30, bodyWidth, a);
    layout.hand = QRectF(layout.body.right() + g, 30 + (a - b) / 2, 0.72 * b, b);
    return layout;
}

QPointF SmBodyLayout::dot(const SmBodyDot& d) const
{
    const QRectF& box = d.onHand ? hand : body;
    return {box.left() + d.pos.x() * box.width(), box.top() + d.pos.y() * box.height()};
}

const SmBodyDot* SmBodyLayout::hit(QPointF point) const
{
    const SmBodyDot* best = nullptr;
    double bestDistance = kHitRadius;
    for (const SmBodyDot& d : smBodyDots()) {
        const double distance = QLineF(point, dot(d)).length();
        if (distance < bestDistance) {
            best = &d;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace zirvel::sm
