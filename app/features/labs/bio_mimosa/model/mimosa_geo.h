#pragma once
// Where the mimosa stands on a stage: one design of 260 × 298 units scaled by u and centred, the
// stem on the stage's centre line and design y 306 on its bottom edge. The painter, the hit test
// and the hints all take their points from here, so a tap lands on what is drawn. Angles are in
// degrees, counterclockwise from +x with y taken upwards; positions are stage units.
#include "app/features/labs/bio_mimosa/model/mimosa_model.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>

namespace zirvel::labs::bio_mimosa {

struct MimosaLeafSpec {
    QPointF node;  // design point where the leaf joins the stem
    double rest;   // degrees
    double drooped;
};
inline constexpr std::array<double, 4> kMimosaPinnaOpen = {40, 13, -13, -40};
inline constexpr std::array<double, 4> kMimosaPinnaClosed = {10, 3, -3, -10};
// The leaflet pairs' distances from the pinna's base, in design units.
inline constexpr std::array<double, 10> kMimosaPairAt = {10, 17.5, 25, 32.5, 40, 47.5, 55, 62.5, 70, 77};
inline constexpr double kMimosaPinnaLength = 80;
inline constexpr double kMimosaStalkLength = 40;
inline constexpr double kMimosaFloorTop = 262;

const MimosaLeafSpec& mimosaLeafSpec(int leaf);

struct MimosaHit {
    int leaf = 0;
    int pinna = -1;  // −1: the leaf's stalk
    int pair = 0;
    double distance = 0;
};

// The distance from `p` to the segment a–b and the position along it (0 … 1).
struct MimosaSegDist {
    double distance;
    double t;
};
MimosaSegDist mimosaSegDist(QPointF p, QPointF a, QPointF b);

// The unit direction of an angle in degrees, in design (and stage) coordinates: (cos a, −sin a).
QPointF mimosaDir(double degrees);

class MimosaGeo {
public:
    explicit MimosaGeo(QSizeF size);

    QSizeF size() const { return m_size; }
    double u() const { return m_u; }
    QPointF origin() const { return {m_ox, m_oy}; }
    QPointF map(double x, double y) const { return {m_ox + x * m_u, m_oy + y * m_u}; }
    QPointF map(QPointF p) const { return map(p.x(), p.y()); }
    double hitTolerance() const { return 6 * m_u + 22; }

    static double leafAngle(int leaf, double droop);
    static double pinnaAngle(int leaf, int pinna, double droop, double fold);
    QPointF node(int leaf) const { return map(mimosaLeafSpec(leaf).node); }
    QPointF pinnaBase(int leaf, double droop) const;
    QPointF pinnaPoint(int leaf, int pinna, double droop, double fold, double d) const;
    // The point `share` of the way from the leaf's node to the end of its stalk.
    QPointF stalkPoint(int leaf, double droop, double share) const;

    // The leaf, pinna and pair under `p` as the plant is drawn at `now`, or none when nothing
    // lies within the tolerance.
    std::optional<MimosaHit> hitTest(QPointF p, const MimosaLab& lab, double now) const;

private:
    QSizeF m_size;
    double m_u, m_ox, m_oy;
};

// Where the stage shows its hint ring: in the first step until a touch was accepted (the tip of
// leaf 1's pinna 2 at rest, or 60 % along its stalk for a start at the base), in the hold step
// until a hold was accepted and while no press is held (60 % along the stalk of the first open
// leaf of 2, 0, 3, 1, or of leaf 2), else none.
std::optional<QPointF> mimosaHintPoint(const MimosaGeo& geo, const MimosaLab& lab, double now, bool pressing);

// The hint pill's rectangle beside the hint point `at` on a stage `stage`: to the right when the
// estimated width `estimate` fits there, else to the left, else below the point, clamped into the
// stage. `size` is the pill's own size.
QRectF mimosaHintPillRect(QPointF at, QSizeF stage, double u, double estimate, QSizeF size);
// The estimated width of a hint pill whose text has `chars` characters.
inline double mimosaHintEstimate(int chars)
{
    return 9.0 * chars + 46;
}

}  // namespace zirvel::labs::bio_mimosa
