#pragma once
// The scattering stage: the dark field, dashed distance rings, the alphas' trails, a gold
// nucleus of a few shaded balls and the glowing alphas, with the source bar at the bottom.
#include "app/features/simulators/sims/rutherford/model/ras_sim.h"

#include <QPointF>
#include <QSizeF>
#include <vector>

class QPainter;

namespace zirvel {

inline constexpr quint32 kRasStage = 0xFF1E2338;
inline constexpr quint32 kRasAlpha = 0xFFFF54B0;
inline constexpr quint32 kRasGold = 0xFFFFD36A;
inline constexpr quint32 kRasSource = 0xFF8C6A3C;

// A nucleus of A nucleons is drawn at the cube root of A / 197, held to 0.55 … 1.35.
double rasNucleusScale(int nucleons);
// The radius the nucleus is drawn at, in stage units (of the stage's shorter side).
double rasNucleusDrawnRadius(int nucleons);
// The radius of a nucleus of A nucleons in life, 1.2 · A^⅓ fm, at the drawing's scale.
double rasNucleusTrueRadius(int nucleons);
// How many times the drawn nucleus is larger than the drawing's scale makes it (the stage says
// so): about 15 for every element, since both grow as A^⅓.
int rasNucleusEnlargement(int nucleons);

struct RasBall {
    QPointF centre;
    double radius = 0;
    bool proton = true;
};
// At most seven balls, protons spread among them in proportion; ball 0 is always a proton.
std::vector<RasBall> rasNucleusBalls(int protons, int neutrons, QPointF centre, double shortSide);
// Start angles of the dashes of one distance ring: every 0.34 rad below 2π.
std::vector<double> rasRingDashStarts();

// The whole stage: the field, then the flight over it.
void paintRasStage(QPainter& p, QSizeF size, const RasSim& sim, int protons, int neutrons);
// What never moves: the navy field and the dashed distance rings.
void paintRasField(QPainter& p, QSizeF size);
// What moves over the field, clipped to it: the trails, the nucleus, the alphas and the source
// bar, then the stage's outline. Drawn on a layer of its own where one fits, so the trails are
// laid straight onto its pixels and the nucleus and alphas come from kept images.
void paintRasFlight(QPainter& p, QSizeF size, const RasSim& sim, int protons, int neutrons);

}  // namespace zirvel
