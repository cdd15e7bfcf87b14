#pragma once
// The phase build: sixteen particles in a container beside a thermometer go from a packed
// lattice (solid) to a heap in the lower half (liquid) to a spread over the whole box (gas),
// warming in colour as the thermometer rises.
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <QColor>
#include <QRectF>
#include <array>

namespace zirvel::explainer {

struct PhaseScene {
    QRectF container;
    QRectF thermometer;
    double particleRadius = 0;  // r
    double state = 0;           // λ: 0 solid, 1 liquid, 2 gas
    double thermometerFill = 0;
    double jiggle = 0;  // amplitude about each home point
    double scale = 1;
    bool ring = false;  // the loose swirl of the introduction
    std::array<QPointF, 16> particles;
    std::array<QPointF, 16> homes;
    QColor colour;
    int stars = 0;
};

double phaseState(int step, double e);
PhaseScene phaseScene(QSizeF size, double t, double e, int step);

platform::ui::PainterPtr phasePainter(double t, double e, int step);

}  // namespace zirvel::explainer
