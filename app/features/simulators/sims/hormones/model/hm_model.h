#pragma once
// The hormones lab's model: the glands, hormones and target organs, the body's blood routes with
// the travel and reach times of a released hormone and its moving dots, the timing of a
// nerve-versus-hormone run on a logarithmic time axis, the thyroid feedback loop and its timed
// runs, and the five task checks with their hints. It holds no screen state and draws nothing.
// Times are seconds; positions are body units of a 144 × 256 box whose left edge is at x = 28
// (the body is symmetric about x = 100).
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zirvel::hormones {

enum class HmMode { targets, loop, signal };
enum class HmGland { hypothalamus, pituitary, thyroid, adrenal, pancreas };
enum class HmOrgan { pituitary, thyroid, heart, lungs, liver, kidney, muscle, bone };
enum class HmHormone { releasing, tsh, growth, thyroxine, adrenaline, aldosterone, insulin, glucagon };
enum class HmShape { circle, square, triangle, diamond, hexagon, pill, star, cross };
enum class HmEffect { heart, lungs, liver, muscle, gut, skin, pupil };
enum class HmFirst { nerve, hormone };
enum class HmDir { up, down, same };
enum class HmTask { targetTsh, table, iodine, cut, signal };
enum class HmLevel { low, normal, high };

inline constexpr int kHmGlands = 5;
inline constexpr int kHmOrgans = 8;
inline constexpr int kHmHormones = 8;
inline constexpr int kHmEffects = 7;
inline constexpr int kHmTasks = 5;
inline constexpr int kHmRoutes = 5;
inline constexpr int kHmDots = 40;

// Blood carries a hormone at this many body units a second.
inline constexpr double kHmBloodSpeed = 70;
// Where every blood route starts.
inline constexpr QPointF kHmHeart{106, 122};
// The nerve arrives at 1/120 s and stays active until 25/120 s; a hormone effect lasts to 182 s.
inline constexpr double kHmNerveArrive = 1.0 / 120;
inline constexpr double kHmNerveEnd = 25.0 / 120;
inline constexpr double kHmEffectEnd = 182;
// A signal run's shown time runs to 6 s over 5.778 decades of body time from 1 ms.
inline constexpr double kHmPlayEnd = 6;
inline constexpr double kHmDecades = 5.778;
// A loop run is 100 steps; the thyroid counts as enlarged from this size.
inline constexpr int kHmLoopSteps = 100;
inline constexpr double kHmGoitreSize = 1.25;

// One row of the hormone table. Texts are Mongolian sources, translated where shown.
struct HmHormoneInfo {
    HmGland gland;
    const char* glandText;
    const char* name;
    HmShape shape;
    std::set<HmOrgan> targets;
    const char* targetText;
    const char* effectText;
};

const HmHormoneInfo& hmInfo(HmHormone hormone);
bool hmResponds(HmHormone hormone, HmOrgan organ);
// The hormones a gland releases, in table order.
std::vector<HmHormone> hmHormonesOf(HmGland gland);

// ---- Body geometry ----

QPointF hmGlandPos(HmGland gland);
// Paired organs give their left point first.
std::vector<QPointF> hmOrganPos(HmOrgan organ);
const std::vector<QPointF>& hmRoute(int route);
double hmRouteLength(int route);
double hmRouteLength(const std::vector<QPointF>& route);
QPointF hmRouteAt(const std::vector<QPointF>& route, double distance);
// (distance along the route, distance from it) of the route point nearest to p.
std::pair<double, double> hmRouteNearest(const std::vector<QPointF>& route, QPointF p);

double hmToHeartTime(HmGland gland);
double hmReachTime(HmGland gland, HmOrgan organ);
// Where hormone dot `index` is at `elapsed` seconds after its release; none while it is not in
// the blood (not yet left, or in the gap between two laps).
std::optional<QPointF> hmDotAt(HmGland gland, int index, double elapsed);

// (scale, offset) that fits the body box into a canvas; a body point p lies at offset + p × scale.
std::pair<double, QPointF> hmBodyFit(QSizeF size);

// ---- Signal run ----

double hmEffectArrive(HmEffect effect);
// Place 0 to 1 of a body time on the logarithmic axis (the inverse of modelAt over 6).
double hmTimeFrac(double seconds);

struct HmSignalRun {
    std::optional<HmFirst> guess;
    double t = 0;      // body time, seconds
    double clock = 0;  // shown time, 0 to 6

    static double modelAt(double clock);
    void advance(double dt);
    bool finished() const { return clock >= kHmPlayEnd; }
    HmFirst first() const;
    bool nerveArrived() const { return t >= kHmNerveArrive; }
    bool nerveActive() const { return t >= kHmNerveArrive && t <= kHmNerveEnd; }
    bool hormoneReached() const;
    bool effectOn(HmEffect effect) const;
};

// ---- Release ----

struct HmRelease {
    HmHormone hormone = HmHormone::tsh;
    std::optional<HmOrgan> guess;
    double t = 0;  // seconds since the release

    HmGland gland() const { return hmInfo(hormone).gland; }
    bool reached(HmOrgan organ) const;
    double duration() const;
    bool finished() const { return t >= duration(); }
    bool spreading() const { return !finished(); }
    std::optional<bool> guessRight() const;
};

// ---- Thyroid loop ----

struct HmLoop {
    double releasing = 1;
    double tsh = 1;
    double t4 = 1;
    double size = 1;
    bool iodine = true;
    bool feedback = true;

    void step();
    void reset() { *this = HmLoop(); }
    HmLevel tshLevel() const;
    HmLevel t4Level() const;
    bool enlarged() const { return size >= kHmGoitreSize; }
};

HmLevel hmLevelOf(double level);
HmDir hmDirOf(double from, double to);

class HmLoopRun {
public:
    HmLoopRun(HmLoop& loop, std::optional<HmDir> tshGuess, std::optional<HmDir> t4Guess);

    HmLoop& loop() const { return *m_loop; }
    std::optional<HmDir> tshGuess;
    std::optional<HmDir> t4Guess;
    double tshStart;
    double t4Start;
    std::vector<double> tshSeries;
    std::vector<double> t4Series;
    std::vector<double> sizeSeries;
    int steps = 0;

    // Up to n steps, never past 100.
    void advance(int n);
    bool finished() const { return steps >= kHmLoopSteps; }
    HmDir tshDir() const { return hmDirOf(tshStart, m_loop->tsh); }
    HmDir t4Dir() const { return hmDirOf(t4Start, m_loop->t4); }
    std::optional<bool> tshRight() const;
    std::optional<bool> t4Right() const;

private:
    HmLoop* m_loop;
};

// ---- Tasks ----

struct HmTaskState {
    std::optional<HmHormone> lastHormone;
    std::optional<bool> lastGuessRight;
    std::set<HmHormone> released;
    bool loopDone = false;
    bool loopIodine = true;
    bool loopFeedback = true;
    std::optional<HmDir> loopTshGuess;
    std::optional<HmDir> loopT4Guess;
    bool signalDone = false;
    std::optional<HmFirst> signalGuess;
    // Copied from the screen before each check.
    std::optional<HmFirst> firstGuess;
    std::optional<HmGland> gland;
    std::optional<HmHormone> hormone;
    std::optional<HmOrgan> guessOrgan;
    bool iodine = true;
    bool feedback = true;
};

struct HmCheck {
    bool ok = false;
    QString hint;  // translated; empty when done
};

HmMode hmTaskMode(HmTask task);
std::pair<HmMode, std::optional<HmTask>> hmStartForSlug(const QString& slug);
// How many different glands the released hormones come from.
int hmGlandCount(const std::set<HmHormone>& released);
HmCheck hmCheckTask(HmTask task, const HmTaskState& state);

}  // namespace zirvel::hormones
