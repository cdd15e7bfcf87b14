#pragma once
// Where the lungs lab's pictures put things, without drawing: the bell jar's frame, rubber
// sheet, knob and balloons; the chest's ribs, diaphragm and rib-muscle fibres; the spirometer
// chart's axes; the airway's cilia and stubs, the dust in the mucus and the capillary arcs round
// the alveoli; and the air arrows. The painters draw along these.
#include "app/features/simulators/sims/lungs/model/ln_breath.h"
#include "app/features/simulators/sims/lungs/model/ln_smoke.h"
#include "app/features/simulators/sims/lungs/model/ln_spiro.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>
#include <vector>

namespace zirvel::lungs {

// A design box drawn at `scale` from `offset` in the canvas.
struct LnFrame {
    double scale = 1;
    QPointF offset;
    QPointF map(QPointF p) const { return offset + p * scale; }
};

// ---- Bell jar ----

// The jar picture's 230 × 296 design box (x 150 to 380) standing on the canvas's bottom edge,
// centred; the bench top lies at design y 282.
LnFrame lnJarDesign(QSizeF canvas);
// The jar frame inside the design box: its origin on the bench top at x 265, scaled by 0.68.
inline constexpr QPointF kLnJarOrigin{265, 282};
inline constexpr double kLnJarScale = 0.68;

// The rubber sheet in the jar frame (after the lift onto the posts), for a place clamped to
// −1..1: hanging as a bag when pulled (v ≥ 0), pushed up as a dome otherwise.
struct LnSheet {
    double v = 0;
    bool dome = false;
    // The bag's lowest point, or the dome's top.
    double extreme = -12;
    double knobY = 14;
    double stalkTop = -2;
    double stalkEnd = 10;
    // The shade across the stretched sheet (12 % flat, 28 % fully pulled).
    double stretchShade = 0.12;
    // The dome's outline fades in as it rises.
    double domeInk = 0;
    // The gloss and shade shapes show once the sheet has moved a little.
    bool shaded = false;
};
LnSheet lnSheet(double sheet);
// y scaled by k about the jar mouth's line y = −12.
QPointF lnSquashY(QPointF p, double k);

// A balloon on one end of the Y tube.
struct LnBalloon {
    double size = 0;   // 22 r + 9, r = √(V / 0.4) capped at 1.15
    bool inflated = false;
    double scale = 0;  // of the inflated (size / 31) or the flat figure (size / 22.5)
};
LnBalloon lnBalloon(double litres);

// ---- Chest ----

// The chest picture's 370 × 300 design box (x 80 to 450), centred and anchored at the top.
LnFrame lnChestDesign(QSizeF canvas);

struct LnRib {
    QPointF sternalEnd, start, control1, control2, end;
    QPointF at(double t) const;
};
// The six ribs of one side (−1 the viewer's left, 1 the right), top to bottom, for a rib lift.
std::array<LnRib, 6> lnRibsFor(double lift, int side);
// The fourteen diaphragm points for a contraction (clamped to 0..1) and a rib lift.
std::array<QPointF, 14> lnDiaphragm(double diaphragm, double ribLift);
// How far the sternum sits below its lifted place.
double lnSternumDrop(double ribLift);
// The thirty rib-muscle fibres while the external or internal muscles work; none when relaxed.
std::vector<QLineF> lnFibres(double ribLift, LnRibs ribs);
// A lung's size against its figure for the lungs' fill (0.98 empty to 1.04 full).
double lnLungScale(double lungFill);

// ---- Spirometer chart ----

struct LnChartAxes {
    static QRectF plot(QSizeF size);
    static double xAt(QSizeF size, double t, double now, double window);
    static double yAt(QSizeF size, double v, double maxLitres);
    // The time under a tap, for the screen's 40 s window: from max(now − 40, 0) to 40 s later.
    static double timeAtX(QSizeF size, double x, double now);
};
inline constexpr double kLnScreenWindow = 40;
// The top of the volume axis for a person.
double lnMaxLitres(LnPerson person);

// ---- Airway and alveoli ----

// One quadratic curve: from, control, to.
struct LnQuad {
    QPointF from, control, to;
};

// The goblet cells of an airway: the cell's place (0 to 5) and its cup's height offset.
struct LnGoblet {
    int position;
    double offset;
};
std::vector<LnGoblet> lnGoblets(bool smoker);
bool lnIsGoblet(bool smoker, int position);
double lnCellApex(int position);
double lnMucusTop(bool smoker);
// The healthy airway's beating cilia at the smoking model's time: five on each ciliated cell.
std::vector<LnQuad> lnCilia(double time);
// The smoker's stiff stubs: three on each ciliated cell.
std::vector<LnQuad> lnStubs();
// A grain's place in the 200 × 170 airway frame; none once it has left past the left edge.
std::optional<QPointF> lnDustAt(const LnDust& dust, bool smoker);

struct LnSac {
    QPointF centre;
    double radius;
};
std::vector<LnSac> lnSacs(bool emphysema);
std::vector<QPointF> lnBloodCells(bool emphysema);
// One capillary arc round a sac: degrees as on the canvas, and which of the four colours.
struct LnCapArc {
    QPointF centre;
    double radius;
    double startDeg;
    double sweepDeg;
    int colour;
};
std::vector<LnCapArc> lnCapArcs(bool emphysema);
// The 200 × 170 frame of both smoking pictures, centred in the canvas.
LnFrame lnSmokeFit(QSizeF canvas);

// ---- Arrows ----

// A straight arrow: its shaft and the two ends of its head; none between equal points.
struct LnArrow {
    QPointF from, to, headLeft, headRight;
};
std::optional<LnArrow> lnArrow(QPointF from, QPointF to);
// The short sliding arrow where air enters (pointing down) or leaves (pointing up); none
// without flow.
std::optional<LnArrow> lnAirArrow(QPointF at, LnFlow flow, double phase);

}  // namespace zirvel::lungs
