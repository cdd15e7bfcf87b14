#pragma once
// Where the carbon-cycle pictures put things, as pure functions the painters and the screen
// share: the arrows of the eleven flows and their widths, the atom's rest points and hops, how
// much vegetation and litter the scene shows, the earth view's gas and heat arrows, the
// molecule view's photon, and the jar thermometer's column.
//
// Points are fractions of the picture (x of its width, y of its height) unless said otherwise.
#include "app/features/simulators/sims/carbon_cycle/model/cc_model.h"

#include <QPointF>
#include <QSizeF>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

// Ink and the colours that carry meaning, as 0xAARRGGBB.
inline constexpr quint32 kCcInk = 0xFF2A1F1D;
inline constexpr quint32 kCcSunlight = 0xFFF2C230;
inline constexpr quint32 kCcInfrared = 0xFFE23B2E;
inline constexpr quint32 kCcAirJar = 0xFF3D84C6;
inline constexpr quint32 kCcCo2Jar = 0xFFE05A24;

quint32 ccFlowColor(CcFlow flow);
// The arrow and atom scale: clamp(min(W / 450, H / 250), 0.6, 2).
double ccArrowScale(QSizeF size);
// 1.6 for a flow that does not run (at any scale), else (7.5·√(min(rate, 160) / 120) + 1.8)·k.
double ccArrowWidth(double rate, double k);
// The arrow head's length for a shaft of this width.
double ccArrowHead(double width, double k);
// The shaft's drawn pieces along its length L: one piece up to L − 0.8 head for a running flow;
// dashes 4k long every 8k that stop a head length before the tip for one that does not.
std::vector<std::pair<double, double>> ccShaftPieces(double rate, double length, double head,
                                                     double k);

int ccTreeCount(double plantRatio);
int ccGrassCount(double plantRatio);
int ccLitterRows(double soilRatio);

const std::vector<QPointF>& ccArrowPoints(CcFlow flow);
QPointF ccStorePoint(CcStore store);
// From the source store's rest point over the arrow to the target's.
std::vector<QPointF> ccAtomPath(CcFlow flow);
// The point at fraction t (clamped to 0..1) of the polyline's length.
QPointF ccAlong(const std::vector<QPointF>& points, double t);
// Where the flow's "?" button stands.
QPointF ccFlowButtonPoint(CcFlow flow);

// The earth view for a gas level: the gas band's opacity (0 without gas), the molecules in the
// air and how many of the six heat arrows the gas stops (the leftmost ones).
struct CcEarthCounts {
    double bandOpacity;
    int molecules;
    int stopped;
};
CcEarthCounts ccEarthCounts(CcGhg ghg);
// Molecule i of the air: its place and whether it is methane.
std::pair<QPointF, bool> ccEarthMolecule(int i);
// The x of heat arrow i (0..5).
double ccHeatArrowX(int i);

// The molecule view of a W × H panel: the molecule's unit m, its centre, the heater's centre
// and the photon's start.
struct CcMoleculeLayout {
    double unit;
    QPointF centre;
    QPointF heater;
    QPointF start;
    static CcMoleculeLayout of(QSizeF size);
};
// A shot at progress t: where the photon is (none while it is absorbed), how far the outer
// atoms are pushed out, and whether a new photon is on its way out at `angleDeg`.
struct CcShot {
    std::optional<QPointF> photon;
    double wiggle = 0;
    bool emitted = false;
};
CcShot ccShotAt(CcMolecule molecule, double t, double angleDeg, QSizeF size);
// The direction of the n-th photon sent (1 the first), from −60, 120, 200, 70, −140, 20.
double ccEmissionAngle(int photonsSent);

// The thermometer column's top in thermometer units (negative is up): −36 at 20 °C, 14 units a
// degree, between −127 and −14.
double ccThermoTop(double celsius);

}  // namespace zirvel
