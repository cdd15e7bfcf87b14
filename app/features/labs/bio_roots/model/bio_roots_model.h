#pragma once
// The roots lab: a bean on wet paper in a round glass jar. Once it is planted and the time-lapse
// clock runs (half a lab day per second), the bean swells, a root comes out at day 2 and grows
// toward gravity, a shoot comes out at day 2.6 and grows away from it. The learner turns the jar
// by 90° twice and watches root and shoot bend back. In the dark box only the look changes.
//
// Everything lives in the jar's own frame: the bean at the origin, x right, y down, lengths in
// jar units (the jar's inside has radius 90); angles in radians from +x toward +y, so π/2 points
// to the jar's bottom. Gravity is held in degrees in the same frame (90: the jar stands upright).
// A plain object owned by the page; it lives exactly as long as the page.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace zirvel::labs::bio_roots {

enum class BioRootsStep { plant, turn, again, result };

// One growing organ, the root or the shoot: the kept polyline (a point every 2 units of tip
// movement) and the tip beyond it.
struct RootsShoot {
    std::vector<QPointF> points{QPointF(0, 0)};
    QPointF tip;
    double angle = 0;
    double length = 0;
    // The polyline drawn: the kept points, then the tip.
    std::vector<QPointF> polyline() const;
};

struct RootsState {
    bool planted = false;
    bool clockOn = false;
    double days = 0;
    int turns = 0;        // counted jar turns
    int turnsAtMark = 0;  // `turns` when the step began
    int rounds = 0;       // finished turn steps
    double refGravityDeg = 90;
    double lastTurnDay = -100;
    RootsShoot root = makeOrgan(std::numbers::pi / 2);
    RootsShoot shoot = makeOrgan(-std::numbers::pi / 2);

private:
    static RootsShoot makeOrgan(double angle)
    {
        RootsShoot o;
        o.angle = angle;
        return o;
    }
};

struct BioRootsSnapshot {
    RootsState state;
};

class BioRootsLab {
public:
    static constexpr double kDaysPerSecond = 0.5;
    static constexpr double kMaxDays = 10;
    static constexpr double kSubStep = 0.02;      // days
    static constexpr double kRootDay = 2;         // the root comes out
    static constexpr double kShootDay = 2.6;      // the shoot comes out
    static constexpr double kPlantEndDay = 3.5;   // the planting step's clock stops
    static constexpr double kRootSpeed = 16, kRootMax = 84;
    static constexpr double kShootSpeed = 13, kShootMax = 66;
    static constexpr double kTurnRate = 1.6;      // radians a day at most
    static constexpr double kSettledDeg = 8;
    static constexpr double kCountedTurnDeg = 30;
    static constexpr double kPointEvery = 2;      // jar units of tip movement

    bool dark = false;
    RootsState state;
    // Not part of the growth state, so snapshots leave it alone.
    double gravityDeg = 90;

    bool plant();
    // False while nothing is planted.
    bool startClock();
    // Grows root and shoot over `span` lab days, in sub-steps of at most 0.02 day, never past
    // `until` (and never past day 10). Sub-steps also end where an organ comes out, so what grows
    // does not depend on how the span was cut into frames.
    void advance(double span, double until = kMaxDays);
    // One clock frame of `seconds` in `step`: the planting step's clock ends exactly at day 3.5.
    // Returns whether the root came out during it.
    bool runFor(BioRootsStep step, double seconds);
    // Sets gravity at once; returns whether this counts as a jar turn (30° or more from the last
    // counted direction).
    bool setGravity(double deg);
    // Whether the clock runs in `step`.
    bool shouldRun(BioRootsStep step) const;

    bool rootOut() const { return state.planted && state.days >= kRootDay; }
    bool shootOut() const { return state.planted && state.days >= kShootDay; }
    bool jarFull() const { return state.days >= kMaxDays || state.root.length >= kRootMax; }
    bool turnedSinceMark() const { return state.turns > state.turnsAtMark; }
    double rootErrorDeg() const;
    double shootErrorDeg() const;
    // The root within 8° of down, and once it is out the shoot within 8° of up.
    bool settled() const;
    // How far the bean has swollen: 0 … 1 over the first day.
    double swell() const;

    void markStep();
    // Returns the rounds finished before this one.
    int completeRound();
    BioRootsSnapshot snapshot() const { return {state}; }
    void restore(const BioRootsSnapshot& snap) { state = snap.state; }
    void reset(std::optional<bool> inDark = std::nullopt);

    // The root came out; both turn steps were finished; root down within 20° and shoot up within 25°.
    bool starDown() const;
    std::array<bool, 3> stars() const;
    int starCount() const;

    // a − b brought into (−π, π].
    static double angDiff(double a, double b);

private:
    void grow(RootsShoot& organ, double target, double speed, double maxLength, double h);
    double gravityRad() const { return gravityDeg * std::numbers::pi / 180; }
};

// ---- what the page shows, as rules of the lab and its step ----

// Whether a turn step's goal is reached now: a turn was counted since the step began, the root
// is out, and the jar is full, or root and shoot have settled and the clock has stopped.
bool bioRootsGoalReached(BioRootsStep step, const BioRootsLab& lab, bool bent);

// The warning "next" shows on `step` (a source text), or null when it may go on.
const char* bioRootsNextWarning(BioRootsStep step, const BioRootsLab& lab, bool bent);

// The status pill of the stage; none when it shows nothing.
struct BioRootsStatus {
    const char* text;  // source text
    quint32 fill;
    quint32 border;
};
std::optional<BioRootsStatus> bioRootsStatus(BioRootsStep step, const BioRootsLab& lab, bool bent);

// The clock button's label and look in the planting step.
struct BioRootsClockButton {
    const char* label;  // source text
    const char* icon;
    bool orange;
};
BioRootsClockButton bioRootsClockButton(const BioRootsLab& lab);

// What the page is built from; a change means a rebuild, frames in between only repaint.
QString bioRootsSignature(BioRootsStep step, const BioRootsLab& lab, bool bent);

// ---- the stage's geometry ----
struct RootsGeo {
    QSizeF size;
    double u = 1;     // stage pixels per jar unit, at least 0.4
    QPointF center;   // the jar's centre on the stage
    explicit RootsGeo(QSizeF stage);
};

// ---- tilt input ----
// The lab's device-angle input. This build has no tilt sensor: starting it reads nothing, so the
// handler is never called; `stop` drops the handler. The jar turns by the on-screen buttons.
class BioRootsSteerDetector {
public:
    explicit BioRootsSteerDetector(std::function<void(double deg)> onAngle)
        : m_onAngle(std::move(onAngle))
    {
    }
    void start() { m_running = true; }
    void stop()
    {
        m_running = false;
        m_onAngle = {};
    }
    bool running() const { return m_running; }
    bool hasHandler() const { return bool(m_onAngle); }

private:
    std::function<void(double)> m_onAngle;
    bool m_running = false;
};

}  // namespace zirvel::labs::bio_roots
