#pragma once
// The ionic bond build: sodium's one outer electron hops across to chlorine, both take their
// charges, and the two ions draw together as table salt.
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <QPointF>
#include <QSizeF>

namespace zirvel::explainer {

struct BondScene {
    double unit = 0;      // atom radius R
    double transfer = 0;  // d: 0 on sodium, 1 in chlorine
    double approach = 0;  // k: 0 apart, 1 together
    QPointF sodium;
    QPointF chlorine;
    QPointF electron;
    double badges = 0;  // opacity of the "+" and "−" badges
    int ringOn = -1;    // -1 none, 0 sodium, 1 chlorine
    bool glow = false;
    int stars = 0;
};

BondScene bondScene(QSizeF size, double t, double e, int step);

platform::ui::PainterPtr bondPainter(double t, double e, int step);

}  // namespace zirvel::explainer
