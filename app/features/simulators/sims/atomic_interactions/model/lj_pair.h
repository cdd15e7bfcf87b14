#pragma once
// Two atoms under the Lennard-Jones potential: the atom kinds, the six pairs offered, the motion
// of the moving atom, and the geometry of the scene and the energy graph, all without painting.
// Distances are model units (the graph runs to 2.6), energies model units, masses in u.
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <vector>

namespace zirvel::ai {

struct LjElement {
    const char* symbol;
    const char* name;  // the legend names them in one text
    double sigma;
    double epsilon;
    double mass;
    quint32 color;
};

inline constexpr LjElement kNeon{"Ne", "Неон", 0.66, 0.3, 20.0, 0xFF22B5C9};  // l10n: source only
inline constexpr LjElement kArgon{"Ar", "Аргон", 0.95, 0.95, 40.0, 0xFFB58FA4};  // l10n: source only
inline constexpr LjElement kOxygen{"O", "Хүчилтөрөгч", 0.88, 0.92, 16.0, 0xFFE8602C};  // l10n: source only

struct LjPair {
    LjElement fixed;
    LjElement moving;
    bool custom = false;
    double customEpsilon = 0.55;
    double customSigma = 0.85;

    double sigma() const;
    double epsilon() const;
    // Where the potential is lowest and the force zero: 2^(1/6) σ.
    double rMin() const;
    double reducedMass() const;
    // Both are 1e9 at r ≤ 1e-4. A positive force pushes the atoms apart.
    double potential(double r) const;
    double force(double r) const;
};

inline constexpr int kCustomPair = 6;
extern const std::array<LjPair, 6> kLjPairs;

// The pair of a row of the panel: 0..5 the presets, 6 argon on argon with σ 0.85 and this ε.
LjPair ljPairAt(int index, double customEpsilon);

// The graph's vertical zoom, one press of plus or minus.
double ljZoomIn(double zoom);
double ljZoomOut(double zoom);

// The moving atom. Time runs in whole 1/60 s steps taken from the ticker's elapsed time (the
// first tick gives none, a gap over 0.1 s counts as one step); each step is h =
// min(s·4/60, 0.05) model time in four semi-implicit Euler sub-steps, s 1 or 0.35 when slow.
class LjMotion {
public:
    explicit LjMotion(const LjPair& pair = kLjPairs[0]);

    const LjPair& pair() const { return m_pair; }
    // A new pair starts again from rest at 1.28 rMin.
    void setPair(const LjPair& pair);
    void resetMotion();

    double distance() const { return m_distance; }
    double velocity() const { return m_velocity; }
    double innerLimit() const { return 0.45 * m_pair.sigma(); }
    static constexpr double kOuterLimit = 2.6;

    bool running() const { return m_running; }
    void setRunning(bool on) { m_running = on; }
    bool slow() const { return m_slow; }
    void setSlow(bool on) { m_slow = on; }
    bool dragging() const { return m_dragging; }

    void tick(platform::time::Micros elapsed);
    // One 1/60 s step (moves only while running and not held).
    void step();
    int steps() const { return m_steps; }

    // A held atom moves by the drag, clamped to the limits, and is at rest.
    void startDrag() { m_dragging = true; }
    void dragBy(double dModel);
    void endDrag() { m_dragging = false; }
    // Tests and the screen's start: a given place and speed.
    void setState(double distance, double velocity)
    {
        m_distance = distance;
        m_velocity = velocity;
    }

private:
    LjPair m_pair;
    double m_distance = 0;
    double m_velocity = 0;
    bool m_running = true;
    bool m_slow = false;
    bool m_dragging = false;
    int m_steps = 0;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(1e9);
    platform::time::FixedStepper m_stepper;
};

// Where the scene puts the fixed atom and how many pixels a model unit is.
struct LjSceneGeometry {
    double fixedX = 0;
    double scale = 1;
    double centreY = 0;
    double fixedRadius = 0;
    double movingRadius = 0;
};
LjSceneGeometry ljSceneGeometry(const LjPair& pair, QSizeF size);

// The force arrow beside the moving atom: red to the right when F ≥ 0, blue to the left.
struct LjArrow {
    QPointF from, to;
    quint32 color = 0;
};
LjArrow ljForceArrow(const LjPair& pair, double distance, QPointF movingCentre, double movingRadius);

// The energy graph's plot box and its mapping of distance and energy to pixels.
struct LjGraphBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double zeroY = 0;  // the line of zero energy
    double k = 0;      // pixels per energy unit
    double x(double r) const { return left + r / 2.6 * (right - left); }
    double y(double v) const { return zeroY - v * k; }
    QRectF rect() const { return QRectF(QPointF(left, top), QPointF(right, bottom)); }
};
LjGraphBox ljGraphBox(QSizeF size, double zoom);
// The preview card's smaller box: no zoom, zero line at 0.32 of the height.
LjGraphBox ljPreviewGraphBox(QSizeF size);
// Samples across the plot width: its whole pixels, between 60 and 600.
int ljGraphSamples(double plotWidth);
// The curve as pieces inside the box: samples r = i/n·2.6 (i = 0..n, r < 0.001 skipped); a
// sample above or below the box lifts the pen.
std::vector<std::vector<QPointF>> ljCurvePieces(const LjPair& pair, const LjGraphBox& box, int n);
// The current point, held on the edge of the box when the value lies outside.
QPointF ljCurrentPoint(const LjPair& pair, const LjGraphBox& box, double distance);

}  // namespace zirvel::ai
