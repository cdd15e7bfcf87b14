#pragma once
// The discovery build: the story of penicillin in six steps. Colonies come up in a Petri dish,
// a blue mould grows, a clear ring opens around it, the substance spreads, the first antibiotic
// capsule appears with rising hearts, and a magnifying glass hovers over the mould.
#include "app/features/activities/content/explainer/build_kit.h"

namespace zirvel::explainer {

// Each level runs from the value of the step below to that of this step over the entrance.
struct DiscoveryLevels {
    double mould = 0, halo = 0, wave = 0, pill = 0, lens = 0, year = 0;
};
DiscoveryLevels discoveryLevels(int step, double e);

struct DiscoveryDish {
    QPointF centre;  // P
    double radius;   // R
    QPointF mould;   // M
};
// The dish slides left and shrinks to 68 % as the capsule arrives.
DiscoveryDish discoveryDish(QSizeF size, double pill);
constexpr int kDiscoveryColonies = 44;
// How far colony i has come up at growth g (the eased entrance of the first step).
double discoveryColonyShown(int i, double g);
// How much of a colony at `distance` from the mould survives a halo of radius `halo`.
double discoveryColonySurvives(double distance, double halo, double dishRadius);
// Colony i's centre with its wobble.
QPointF discoveryColony(const DiscoveryDish& dish, int i, double t);

platform::ui::PainterPtr discoveryPainter(double t, double e, int step);

}  // namespace zirvel::explainer
