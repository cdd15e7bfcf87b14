#pragma once
// Where gas bubbles are in a liquid at a time. Nothing is kept between frames: every bubble is
// worked out from the time, its index and the particle hash, and the whole pattern repeats
// after each whole unit of time.
#include <QPointF>
#include <QRectF>
#include <optional>

namespace zirvel {

struct LabBubble {
    double alpha = 0;  // visibility in this frame, 0…1
    QPointF center;
    double radius = 0;
};

// 6, 10, 14, 18 or 22 bubbles for vigor 0…4 (clamped).
int labBubbleCount(int vigor);
// Rises per unit of time: 1, 2, 2, 3, 3 for vigor 0…4.
int labBubbleSpeed(int vigor);
// Bubble i in the liquid `box`, rising from the floor or, with `origin`, fanning out from a
// point (never starting in the top 20 % of the liquid). A time that is not finite counts as 0.
LabBubble labBubbleAt(const QRectF& box, int i, std::optional<QPointF> origin, int vigor, double t);

}  // namespace zirvel
