#pragma once
// What the smaller concept builds share: a painter that is one pure function of the loop phase,
// the entrance and the step, the fixed per-index randomness, a shaded ball, centred text and the
// turning ring of stars of a finished build.
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>

class QPainter;

namespace zirvel::explainer {

using PaintFn = void (*)(QPainter& painter, QSizeF size, double t, double e, int step);
// Repaints whenever the loop phase, the entrance or the step differ. A picture that stays within
// `reach` · min(w, h) of its box is painted on a picture layer over that area; one whose parts
// fly further (reach < 0) is painted directly. `far` draws the few parts that fly far past the
// box, directly and after the rest, so the rest can still use a small layer.
platform::ui::PainterPtr pictureOf(PaintFn paint, double t, double e, int step,
                                   double reach = 0.1, PaintFn far = nullptr);

// The fractional part of sin(127.1 n + 311.7) · 43758.5453: the same value at every run.
double fixedRandom(double n);

QColor withOpacity(quint32 argb, double opacity);

struct BallLook {
    double outline = 2.6;
    double highlight = 0.42;  // white opacity, times the ball's
    QPointF highlightAt{-0.3, -0.33};  // in radii from the centre
    double highlightRadius = 0.22;
};
// A disc with an ink outline and a white highlight; nothing at opacity 0.01 or below.
void ball(QPainter& painter, QPointF centre, double radius, quint32 colour, double opacity,
          const BallLook& look = {});

// Text centred on a point, in the display face at the pixel size, heavy.
void centredText(QPainter& painter, QPointF centre, double size, const QString& text,
                 const QColor& colour, int weight = 900);

struct StarRing {
    QPointF centre;
    double theta = 0;
    int count = 7;
    double distance = 0;     // D_j = distance · (base + swing · sin(2θ + j))
    double base = 1, swing = 0.12;
    double squash = 0.7;     // of the vertical offset
    std::array<quint32, 3> colours{};
    double size = 0;         // star radius · (1.2 + 0.5 · sin(1.7 j + 3θ))
};
void starRing(QPainter& painter, const StarRing& ring);

// Registers an explainer kind whose picture is `paint`.
struct BuildKind {
    const char* kind;
    const char* key;
    QString hint;
    int loopMs;
    int stepMs;
    const std::vector<ExplainerStep>& (*steps)();
    platform::ui::PainterPtr (*painter)(double t, double e, int step);
    double overflow = 0.1;  // how far past its box the picture reaches (stars, glows)
};
void registerBuildKind(const BuildKind& kind);

}  // namespace zirvel::explainer
