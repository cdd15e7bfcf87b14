#pragma once
// The metallic build: nine metal atoms settle from a loose heap into a 3 × 3 lattice, each gives
// up an electron and becomes a "+" ion, and the freed electrons wander among the ions as a sea.
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <QPointF>
#include <QSizeF>
#include <array>

namespace zirvel::explainer {

struct MetallicScene {
    double spacing = 0;    // lattice spacing d
    double ionRadius = 0;  // ρ
    double lattice = 0;    // L: 0 heap, 1 lattice
    double ionised = 0;    // I: how far the "+" and the electrons are shown
    double sea = 0;        // S: 0 beside their ions, 1 wandering
    std::array<QPointF, 9> ions;
    std::array<QPointF, 9> electrons;
    bool rings = false;
    int stars = 0;
};

// The fixed per-atom randomness: the fractional part of sin(127.1 k + 311.7) · 43758.5453.
double metallicHash(double k);
MetallicScene metallicScene(QSizeF size, double t, double e, int step);

platform::ui::PainterPtr metallicPainter(double t, double e, int step);

}  // namespace zirvel::explainer
