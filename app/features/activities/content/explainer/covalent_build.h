#pragma once
// The covalent build: two hydrogen atoms, each with one electron, come together and share the
// pair between them as an H₂ molecule.
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <QPointF>
#include <QSizeF>
#include <array>

namespace zirvel::explainer {

struct CovalentScene {
    double unit = 0;       // atom radius R
    double closeness = 0;  // g: 0 apart, 1 joined
    std::array<QPointF, 2> atoms;
    std::array<QPointF, 2> electrons;
    bool rings = false;
    bool glow = false;
    int stars = 0;
};

// How close the atoms are at step `step` with entrance value e.
double covalentCloseness(int step, double e);
CovalentScene covalentScene(QSizeF size, double t, double e, int step);

platform::ui::PainterPtr covalentPainter(double t, double e, int step);

}  // namespace zirvel::explainer
