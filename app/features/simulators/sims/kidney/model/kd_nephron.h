#pragma once
// One nephron with its blood vessels in a unit frame (x to the right, y downward, within
// 0 ≤ x ≤ 1.1 and 0 ≤ y ≤ 1), and the particles of seven kinds that travel along it. Every
// particle gets its whole route when it is born: past the glomerulus and out by the vein, or
// filtered into the tubule and taken back into the capillaries at one tubule segment, or
// filtered all the way into the urine. A route is a list of legs, each a stretch of one named
// segment polyline with that segment's speed (frame units per second).
//
// The fates are chances, not flows: on average exactly 1/180 of the filtered water and salt
// and 25/53 of the filtered urea reach the urine, and glucose above the renal threshold of
// 10 mmol/L loses 1 − 10/g of what is filtered.
#include "platform/app/random.h"

#include <QColor>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::kidney {

struct KdPt {
    double x = 0;
    double y = 0;

    KdPt operator+(KdPt o) const { return {x + o.x, y + o.y}; }
    KdPt operator-(KdPt o) const { return {x - o.x, y - o.y}; }
    KdPt operator*(double f) const { return {x * f, y * f}; }
    double length() const;
    double dist(KdPt o) const { return (*this - o).length(); }
    // "KdPt(0.520, 0.240)"
    QString text() const;
};

// Blood vessels (afferent … vein), the drop from the glomerulus into the capsule, the tubule in
// flow order (bowman … urine), and the jump of a reabsorbed particle from the tubule wall into a
// capillary, which has no fixed polyline.
enum class KdSeg {
    afferent,
    glomerulus,
    efferent,
    capPct,
    capLoop,
    vein,
    filter,
    bowman,
    pct,
    loopDesc,
    loopAsc,
    dct,
    collecting,
    urine,
    cross
};

using KdPoly = std::vector<KdPt>;

// The fixed polyline of a segment (empty for cross).
const KdPoly& kdSegPoints(KdSeg seg);
double kdSegLength(KdSeg seg);
double kdSegSpeed(KdSeg seg);

double kdPolyLength(const KdPoly& points);
// The point at arc length d: the first point for d ≤ 0, the last beyond the end.
KdPt kdPolyAt(const KdPoly& points, double d);

struct KdNearest {
    double distance;
    double along;
};
// The shortest distance from p to the polyline and the arc length of the nearest point; on a
// tie the earlier stretch wins. (infinity, 0) for fewer than two points.
KdNearest kdNearestOn(const KdPoly& points, KdPt p);

// The stretch of a segment's polyline between two arc lengths (clamped to the polyline).
KdPoly kdSegPart(KdSeg seg, std::optional<double> from = std::nullopt, std::optional<double> to = std::nullopt);

// The tubule segments where a filtered particle may be taken back, in flow order.
inline constexpr std::array<KdSeg, 5> kKdTubule{KdSeg::pct, KdSeg::loopDesc, KdSeg::loopAsc, KdSeg::dct,
                                                 KdSeg::collecting};

enum class KdFate { notFiltered, reabsorbed, urine };

enum class KdKind { water, glucose, amino, salt, urea, protein, cell };
inline constexpr int kKdKindCount = 7;
inline constexpr std::array<KdKind, kKdKindCount> kKdKinds{KdKind::water,  KdKind::glucose, KdKind::amino,
                                                           KdKind::salt,   KdKind::urea,    KdKind::protein,
                                                           KdKind::cell};

QString kdKindName(KdKind kind);
// The member name ("water", "glucose", …), for keys.
const char* kdKindKey(KdKind kind);
QColor kdKindColor(KdKind kind);
double kdSpawnWeight(KdKind kind);

struct KdNephronParams {
    double glucose = 5.0;  // blood glucose, mmol/L
    bool damaged = false;  // the glomerular filter lets protein through
};

// The chance that a particle of this kind is filtered at the glomerulus.
double kdFiltrationChance(KdKind kind, const KdNephronParams& params);

struct KdLeg {
    KdLeg(KdSeg s, KdPoly p);
    KdSeg seg;
    KdPoly points;
    double length;  // of the points, worked out once
};

struct KdRoute {
    KdKind kind = KdKind::water;
    KdFate fate = KdFate::notFiltered;
    std::optional<KdSeg> site;  // where a reabsorbed particle leaves the tubule
    std::vector<KdLeg> legs;
};

// The share of the filtered amount of a kind that each tubule segment takes back (segments
// without a share are left out).
std::vector<std::pair<KdSeg, double>> kdReabsorption(KdKind kind, double glucose);

struct KdFateDraw {
    KdFate fate;
    std::optional<KdSeg> site;
};
// The fate of a filtered particle: one draw per tubule segment with a share, until one takes
// it back (a filtered protein draws nothing and goes to the urine).
KdFateDraw kdFilteredFate(KdKind kind, const KdNephronParams& params, platform::app::RandomSource& random);
// The route of a particle of this fate; a reabsorbed one draws its exit point on the site.
KdRoute kdBuildRoute(KdKind kind, KdFate fate, std::optional<KdSeg> site, platform::app::RandomSource& random);

class KdParticle {
public:
    explicit KdParticle(std::shared_ptr<const KdRoute> route);

    const KdRoute& route() const { return *m_route; }
    std::shared_ptr<const KdRoute> routePtr() const { return m_route; }
    int leg() const { return m_leg; }
    double along() const { return m_along; }
    bool done() const { return m_done; }
    const KdLeg& currentLeg() const { return m_route->legs[std::size_t(m_leg)]; }
    KdPt pos() const;

    // Moves on by dt seconds at speedScale times each segment's speed, across as many legs as
    // that takes; true once the end of the route is reached.
    bool advance(double dt, double speedScale = 1);

private:
    std::shared_ptr<const KdRoute> m_route;
    int m_leg = 0;
    double m_along = 0;
    bool m_done = false;
};

// Nine particles a second, each with its own route. The draws of a spawned particle come in a
// fixed order: its kind, its filtration, its fate (filtered only), its exit point (reabsorbed
// only); so a seed gives the same stream on every run.
class KdStream {
public:
    static constexpr double kSpawnPerSecond = 9;
    static constexpr double kWarmStep = 0.1;

    // Draws from its own generator made from the seed.
    explicit KdStream(std::uint64_t seed);
    // Draws from the given generator, which must outlive the stream.
    explicit KdStream(platform::app::RandomSource& random);

    KdNephronParams params;

    const std::vector<KdParticle>& particles() const { return m_particles; }
    double spawnCredit() const { return m_spawnCredit; }

    // Steps of 0.1 s while the time so far is below `seconds`; the number of steps taken.
    int warmUp(double seconds = 14);
    void advance(double dt);
    KdParticle spawn(KdKind kind);
    // With forFollow no filtration number is drawn: a kind that can be filtered is.
    KdRoute newRoute(KdKind kind, bool forFollow);
    KdKind pickKind();

private:
    std::unique_ptr<platform::app::RandomSource> m_own;
    platform::app::RandomSource* m_random;
    std::vector<KdParticle> m_particles;
    double m_spawnCredit = 0;
};

}  // namespace zirvel::kidney
