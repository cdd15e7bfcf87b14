#pragma once
// Plain maths the heart and circulation pictures share: how a design rectangle is fitted into a
// canvas, and the height of the wrist pulse wave.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <deque>

namespace zirvel::heartcirc {

// Canvas pixels per design unit and the canvas position of the design origin: the design
// rectangle centred with at least 4 px of margin on each side.
struct HcFit {
    double scale = 1;
    QPointF offset;

    static HcFit of(QSizeF size, const QRectF& design);
    QPointF toModel(QPointF canvas) const { return (canvas - offset) / scale; }
    QPointF toCanvas(QPointF model) const { return offset + model * scale; }
};

// The heart picture's and the loop (and wrist) picture's design rectangles.
inline const QRectF kHcHeartDesign{QPointF(-6, -4), QPointF(226, 234)};
inline const QRectF kHcLoopDesign{QPointF(0, 0), QPointF(240, 232)};

// The pulse wave at `time` from the beats of the last 1.2 s: a steep rise to about 1.07 some
// 0.06 s after a beat, a fall over a few tenths and a small second bump at 0.32 s; overlapping
// beats add up, to at most 1.2.
double hcPulseWave(const std::deque<double>& beatTimes, double time);

}  // namespace zirvel::heartcirc
