#pragma once
// Where things stand on the meadow: the learner's flower, the ten flowers of its species in the
// order a carrier visits them, the two flowers of other species, the bee's route over the flowers
// it pollinates and the pollen the wind carries. Fractions of the canvas unless a size is given.
#include "app/features/simulators/sims/pollination/model/po_run.h"

#include <QPointF>
#include <QSizeF>
#include <array>
#include <vector>

namespace zirvel::pollination {

inline constexpr QPointF kPoOwnBase{0.16, 0.93};
inline constexpr double kPoOwnSize = 0.52;  // of the height
inline constexpr double kPoSpotSize = 0.17;
inline constexpr std::array<QPointF, 10> kPoSpots{{{0.40, 0.80}, {0.46, 0.94}, {0.52, 0.80}, {0.58, 0.94},
                                                   {0.64, 0.80}, {0.70, 0.94}, {0.76, 0.80}, {0.82, 0.94},
                                                   {0.88, 0.80}, {0.94, 0.94}}};
// A run that pollinates n flowers reaches the first n spots of this order.
inline constexpr std::array<int, 10> kPoVisitOrder{4, 1, 7, 2, 9, 5, 0, 8, 3, 6};
inline constexpr std::array<QPointF, 2> kPoForeignBases{{{0.49, 0.70}, {0.79, 0.70}}};

// A point of the canvas from fractions.
inline QPointF poAt(QSizeF size, QPointF fraction)
{
    return {fraction.x() * size.width(), fraction.y() * size.height()};
}

// The head of the learner's flower, where the carrier starts.
QPointF poSourcePoint(QSizeF size);
// The stigma of a flower of the design drawn at `base` with height `size`.
QPointF poStigmaAt(QPointF base, PoFlower flower, double size);
// The place of spot i in the visiting order.
int poVisitPlace(int spot);
// Whether spot i shows its pollinated mark: the carrier has reached it in a run of n.
bool poSpotMarked(int spot, int pollinated, double progress);

struct PoAlong {
    QPointF at;
    double direction = 0;  // the current leg's rise in x: above 0 heads right
};
// The bee's knots for a run of n: above the learner's flower, above each pollinated flower in
// order, then off the right edge; with none it drifts past the foreign flowers.
std::vector<QPointF> poBeeKnots(QSizeF size, int pollinated);
// Where the walk along the knots stands at t: equal shares per leg, each leg eased in and out.
PoAlong poAlongKnots(const std::vector<QPointF>& knots, double t);
// The bee gets pollen on its body only from sticky pollen on anthers inside the flower.
bool poBeeCarriesPollen(PoFlower flower);

// The pollen the wind takes from the flower.
struct PoWindPollen {
    QPointF start;
    int count = 0;         // grains in the cloud
    double radius = 0;
    bool light = false;    // light grains drift in lanes, heavy ones fall
};
PoWindPollen poWindPollen(QSizeF size, PoFlower flower);
// The cloud's grains at a progress (grains not yet released are left out).
std::vector<QPointF> poWindCloud(QSizeF size, PoFlower flower, double progress);
// The grains on their way to the stigmas the run reaches, at a progress.
std::vector<QPointF> poWindFlights(QSizeF size, const PoRun& run, double progress);

}  // namespace zirvel::pollination
