#pragma once
// Whether a particle box draws a solid as a solid: every ball a diameter or more from its
// neighbours (less a small tolerance, for the tremble of the lattice) and wholly inside the walls
// that hold it, none cut by the floor. The box's painter is recorded at the box's size: each
// filled ellipse is a ball, and what clips it is its walls.
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QStringList>
#include <cmath>

namespace zirvel {

// The share of the sum of two radii by which two balls of a solid may overlap.
inline constexpr double kSolidOverlapTolerance = 0.1;

struct DrawnBall {
    QPointF centre;
    double radius;
    QRectF walls;  // what clips it; empty when nothing does
};

// The balls the box's painter draws, in device pixels.
inline std::vector<DrawnBall> drawnBalls(const platform::ui::PainterView* box)
{
    std::vector<DrawnBall> balls;
    if (!box || !box->painter())
        return balls;
    const QSize size = box->size().toSize();
    platform::ui::RecordingDevice device(size.expandedTo({1, 1}));
    {
        QPainter painter(&device);
        box->painter()->paint(painter, box->size());
    }
    for (const platform::ui::PaintRecord& r : device.records()) {
        if (r.kind != platform::ui::PaintRecord::Kind::Ellipse || !r.filled())
            continue;
        const QRectF b = r.deviceBounds();
        if (b.width() < 2)
            continue;
        balls.push_back({b.center(), (b.width() + b.height()) / 4,
                         r.clipped ? r.clip.boundingRect() : QRectF()});
    }
    return balls;
}

// The faults of a drawn solid, one line each: balls that overlap by more than the tolerance and
// balls that reach past their walls (by more than half a pixel).
inline QStringList solidPackingFaults(const std::vector<DrawnBall>& balls)
{
    QStringList faults;
    const auto at = [](QPointF p) {
        return QStringLiteral("(%1, %2)").arg(std::lround(p.x())).arg(std::lround(p.y()));
    };
    for (size_t i = 0; i < balls.size(); ++i) {
        const DrawnBall& a = balls[i];
        if (!a.walls.isEmpty()) {
            const QRectF ball(a.centre - QPointF(a.radius, a.radius), QSizeF(2 * a.radius, 2 * a.radius));
            if (!a.walls.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ball))
                faults << QStringLiteral("the ball at %1 (radius %2) reaches past its walls")
                              .arg(at(a.centre))
                              .arg(a.radius, 0, 'f', 1);
        }
        for (size_t j = i + 1; j < balls.size(); ++j) {
            const DrawnBall& b = balls[j];
            const double d = std::hypot(a.centre.x() - b.centre.x(), a.centre.y() - b.centre.y());
            const double touch = a.radius + b.radius;
            if (d < touch * (1 - kSolidOverlapTolerance))
                faults << QStringLiteral("the balls at %1 and %2 overlap: %3 apart, %4 a diameter")
                              .arg(at(a.centre), at(b.centre))
                              .arg(d, 0, 'f', 1)
                              .arg(touch, 0, 'f', 1);
        }
    }
    return faults;
}

}  // namespace zirvel
