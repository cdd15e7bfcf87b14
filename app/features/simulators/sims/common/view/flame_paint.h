#pragma once
// An animated flame of any colour: a soft glow and four wobbling, blurred tongues (outer,
// middle, inner and a low blue base). Its shape repeats after every whole unit of the phase.
#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <array>

class QPainter;

namespace zirvel {

struct FlameTonguePaint {
    QColor color;
    double sigma = 0.4;  // of the blur
    // A wide blur is worked on an image at a fraction of the resolution (down to a quarter, so
    // the blur there spans about two pixels) and drawn scaled up: the same soft tongue for a
    // fraction of the pixels.
    bool reduced = false;
};

// Built once per flame colour by the caller and kept.
struct FlamePaints {
    std::array<FlameTonguePaint, 4> tongues;  // outer, middle, inner, blue base
    QBrush glow;  // radial, centred at (0, 0), fading out at the radius given
    QColor color;
};

FlamePaints buildFlamePaints(const QColor& color, bool luminous = true, double radius = 60);

// `base` is the bottom centre of the flame; w its half-width, h its height, t the phase.
void paintFlame(QPainter* painter, QPointF base, const FlamePaints& paints, double w, double h,
                double t);
// The same flame at the nearest of `steps` evenly spaced phases of its loop, for a flame that
// stands still and burns frame after frame: the four tongues of each phase are blurred once and
// kept as one image (the glow is drawn each time). Drawn as paintFlame where an image would not
// match (a recording device, a turned view) or a whole loop would take too many pixels.
void paintKeptFlame(QPainter* painter, QPointF base, const FlamePaints& paints, double w, double h,
                    double t, int steps);
// For tests: how many phases' images were made since the caches were last cleared.
int keptFlameImagesMade();
void paintFlameTongue(QPainter* painter, QPointF base, const FlameTonguePaint& paint, double t,
                      double height, double halfWidth, double phaseOffset);
// The closed outline of one tongue.
QPainterPath flameTonguePath(QPointF base, double t, double height, double halfWidth,
                             double phaseOffset);

}  // namespace zirvel
