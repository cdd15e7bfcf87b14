#include "app/features/simulators/sims/kidney/model/kd_nephron.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel::kidney {

namespace {

using platform::app::RandomSource;

const KdPoly& emptyPoly()
{
    static const KdPoly none;
    return none;
}

}  // namespace

double KdPt::length() const
{
    return std::sqrt(x * x + y * y);
}

QString KdPt::text() const
{
    return QStringLiteral("KdPt(%1, %2)").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3);
}

const KdPoly& kdSegPoints(KdSeg seg)
{
    static const std::array<KdPoly, 14> polys{{
        {{0.52, 0.0}, {0.52, 0.15}},
        {{0.52, 0.15}, {0.48, 0.21}, {0.52, 0.27}, {0.56, 0.21}, {0.5, 0.15}},
        {{0.5, 0.15}, {0.48, 0.05}, {0.12, 0.05}, {0.12, 0.1}},
        {{0.12, 0.1}, {0.12, 0.62}},
        {{0.12, 0.62}, {0.3, 0.56}, {0.52, 0.54}, {0.74, 0.58}, {0.78, 0.8}, {0.6, 0.97}, {0.4, 0.96}, {0.24, 0.86}},
        {{0.24, 0.86}, {0.12, 0.8}, {0.0, 0.8}},
        {{0.52, 0.22}, {0.52, 0.31}},
        {{0.52, 0.31}, {0.47, 0.32}, {0.43, 0.33}},
        {{0.43, 0.33}, {0.34, 0.32}, {0.3, 0.24}, {0.22, 0.2}, {0.18, 0.28}, {0.24, 0.36}, {0.32, 0.4}, {0.4, 0.4},
         {0.44, 0.47}},
        {{0.44, 0.47}, {0.44, 0.88}},
        {{0.44, 0.88}, {0.47, 0.93}, {0.57, 0.93}, {0.6, 0.88}, {0.6, 0.42}},
        {{0.6, 0.42}, {0.66, 0.36}, {0.7, 0.26}, {0.76, 0.16}, {0.84, 0.18}, {0.84, 0.27}, {0.8, 0.34}, {0.86, 0.42},
         {0.96, 0.4}, {1.02, 0.3}, {1.1, 0.3}},
        {{1.1, 0.3}, {1.1, 0.97}},
        {{1.1, 0.97}, {1.1, 1.0}},
    }};
    const int i = int(seg);
    return i < int(polys.size()) ? polys[std::size_t(i)] : emptyPoly();
}

double kdSegLength(KdSeg seg)
{
    return kdPolyLength(kdSegPoints(seg));
}

double kdSegSpeed(KdSeg seg)
{
    switch (seg) {
    case KdSeg::afferent:
    case KdSeg::glomerulus:
    case KdSeg::efferent:
    case KdSeg::capPct:
    case KdSeg::capLoop:
    case KdSeg::vein:
        return 0.42;
    case KdSeg::cross:
        return 0.16;
    case KdSeg::filter:
        return 0.12;
    default:
        return 0.24;
    }
}

double kdPolyLength(const KdPoly& points)
{
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        sum += points[i].dist(points[i - 1]);
    return sum;
}

KdPt kdPolyAt(const KdPoly& points, double d)
{
    if (points.empty())
        return {};
    if (d <= 0)
        return points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const KdPt a = points[i - 1];
        const KdPt b = points[i];
        const double span = b.dist(a);
        if (d > span) {
            d -= span;
            continue;
        }
        const double t = span == 0 ? 0 : d / span;
        return a + (b - a) * t;
    }
    return points.back();
}

KdNearest kdNearestOn(const KdPoly& points, KdPt p)
{
    KdNearest best{std::numeric_limits<double>::infinity(), 0};
    double before = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const KdPt a = points[i - 1];
        const KdPt ab = points[i] - a;
        const double s = ab.x * ab.x + ab.y * ab.y;
        double t = 0;
        if (s > 0) {
            const KdPt ap = p - a;
            t = std::clamp((ap.x * ab.x + ap.y * ab.y) / s, 0.0, 1.0);
        }
        const double d = (a + ab * t).dist(p);
        if (d < best.distance)
            best = {d, before + t * std::sqrt(s)};
        before += std::sqrt(s);
    }
    return best;
}

KdPoly kdSegPart(KdSeg seg, std::optional<double> from, std::optional<double> to)
{
    const KdPoly& points = kdSegPoints(seg);
    if (points.empty())
        return {};
    const double total = kdPolyLength(points);
    const double a = std::clamp(from.value_or(0.0), 0.0, total);
    const double b = std::clamp(to.value_or(total), 0.0, total);
    KdPoly out{kdPolyAt(points, a)};
    double c = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        c += points[i].dist(points[i - 1]);
        if (c > a && c < b)
            out.push_back(points[i]);
    }
    out.push_back(kdPolyAt(points, b));
    return out;
}

QString kdKindName(KdKind kind)
{
    switch (kind) {
    case KdKind::water:
        return bioSay("Ус");
    case KdKind::glucose:
        return bioSay("Глюкоз");
    case KdKind::amino:
        return bioSay("Амин хүчил");
    case KdKind::salt:
        return bioSay("Давс");
    case KdKind::urea:
        return bioSay("Шээг");
    case KdKind::protein:
        return bioSay("Уураг");
    case KdKind::cell:
        return bioSay("Цусны эс");
    }
    return {};
}

const char* kdKindKey(KdKind kind)
{
    static const char* keys[] = {"water", "glucose", "amino", "salt", "urea", "protein", "cell"};
    return keys[int(kind)];
}

QColor kdKindColor(KdKind kind)
{
    static const QRgb colours[] = {0x3D84C6, 0xE9A23B, 0x4CAF6A, 0xFFFFFF, 0x7A5230, 0x8E5CD4, 0xD94B3D};
    return QColor::fromRgb(colours[int(kind)]);
}

double kdSpawnWeight(KdKind kind)
{
    static const double weights[] = {0.32, 0.12, 0.1, 0.13, 0.13, 0.1, 0.1};
    return weights[int(kind)];
}

double kdFiltrationChance(KdKind kind, const KdNephronParams& params)
{
    switch (kind) {
    case KdKind::cell:
        return 0;
    case KdKind::protein:
        return params.damaged ? 0.3 : 0;
    default:
        return 0.2;
    }
}

KdLeg::KdLeg(KdSeg s, KdPoly p)
    : seg(s)
    , points(std::move(p))
    , length(kdPolyLength(points))
{
}

std::vector<std::pair<KdSeg, double>> kdReabsorption(KdKind kind, double glucose)
{
    switch (kind) {
    case KdKind::water:
        // What the proximal tubule and the descending limb leave, less 1/180 for the urine.
        return {{KdSeg::pct, 0.67}, {KdSeg::loopDesc, 0.15}, {KdSeg::collecting, 1 - 0.67 - 0.15 - 1.0 / 180}};
    case KdKind::glucose:
        // Above the renal threshold the carriers take back only 10 mmol/L worth.
        return {{KdSeg::pct, glucose <= 10 ? 1.0 : 10 / glucose}};
    case KdKind::amino:
        return {{KdSeg::pct, 1.0}};
    case KdKind::salt:
        return {{KdSeg::pct, 0.66}, {KdSeg::loopAsc, 0.25}, {KdSeg::dct, 1 - 0.66 - 0.25 - 1.0 / 180}};
    case KdKind::urea:
        return {{KdSeg::pct, 28.0 / 53}};
    case KdKind::protein:
    case KdKind::cell:
        return {};
    }
    return {};
}

KdFateDraw kdFilteredFate(KdKind kind, const KdNephronParams& params, RandomSource& random)
{
    if (kind == KdKind::protein)
        return {KdFate::urine, std::nullopt};
    double rest = 1;
    for (const auto& [seg, share] : kdReabsorption(kind, params.glucose)) {
        if (share <= 0)
            continue;
        // Conditional on having come this far, so the overall chance at each segment is its share.
        if (random.nextDouble() < share / rest)
            return {KdFate::reabsorbed, seg};
        rest -= share;
    }
    return {KdFate::urine, std::nullopt};
}

namespace {

void bloodFrom(std::vector<KdLeg>& legs, KdSeg seg, double at)
{
    legs.emplace_back(seg, kdSegPart(seg, at));
    if (seg == KdSeg::capPct)
        legs.emplace_back(KdSeg::capLoop, kdSegPoints(KdSeg::capLoop));
    legs.emplace_back(KdSeg::vein, kdSegPoints(KdSeg::vein));
}

}  // namespace

KdRoute kdBuildRoute(KdKind kind, KdFate fate, std::optional<KdSeg> site, RandomSource& random)
{
    KdRoute route;
    route.kind = kind;
    auto& legs = route.legs;
    legs.emplace_back(KdSeg::afferent, kdSegPoints(KdSeg::afferent));
    if (fate == KdFate::notFiltered) {
        legs.emplace_back(KdSeg::glomerulus, kdSegPoints(KdSeg::glomerulus));
        legs.emplace_back(KdSeg::efferent, kdSegPoints(KdSeg::efferent));
        bloodFrom(legs, KdSeg::capPct, 0);
        route.fate = KdFate::notFiltered;
        return route;
    }
    // Into the capillary knot, 0.09 in, then down through the filter into the capsule.
    KdPoly knot = kdSegPart(KdSeg::glomerulus, std::nullopt, 0.09);
    const KdPt out = knot.back();
    legs.emplace_back(KdSeg::glomerulus, std::move(knot));
    legs.emplace_back(KdSeg::filter, KdPoly{out, kdSegPoints(KdSeg::filter).back()});
    legs.emplace_back(KdSeg::bowman, kdSegPoints(KdSeg::bowman));
    for (KdSeg seg : kKdTubule) {
        if (fate == KdFate::reabsorbed && site == seg) {
            const double length = kdSegLength(seg);
            const double a = length * (random.nextDouble() * 0.7 + 0.15);
            legs.emplace_back(seg, kdSegPart(seg, std::nullopt, a));
            const KdPt q = kdPolyAt(kdSegPoints(seg), a);
            const KdNearest nearPct = kdNearestOn(kdSegPoints(KdSeg::capPct), q);
            const KdNearest nearLoop = kdNearestOn(kdSegPoints(KdSeg::capLoop), q);
            const bool toPct = nearPct.distance <= nearLoop.distance;
            const KdSeg cap = toPct ? KdSeg::capPct : KdSeg::capLoop;
            const double b = toPct ? nearPct.along : nearLoop.along;
            legs.emplace_back(KdSeg::cross, KdPoly{q, kdPolyAt(kdSegPoints(cap), b)});
            bloodFrom(legs, cap, b);
            route.fate = KdFate::reabsorbed;
            route.site = seg;
            return route;
        }
        legs.emplace_back(seg, kdSegPoints(seg));
    }
    legs.emplace_back(KdSeg::urine, kdSegPoints(KdSeg::urine));
    route.fate = KdFate::urine;
    return route;
}

KdParticle::KdParticle(std::shared_ptr<const KdRoute> route)
    : m_route(std::move(route))
{
}

KdPt KdParticle::pos() const
{
    return kdPolyAt(currentLeg().points, m_along);
}

bool KdParticle::advance(double dt, double speedScale)
{
    if (m_done)
        return true;
    while (dt > 0 && !m_done) {
        const KdLeg& leg = currentLeg();
        const double v = kdSegSpeed(leg.seg) * speedScale;
        const double rest = leg.length - m_along;
        if (rest > v * dt) {
            m_along += v * dt;
            break;
        }
        const double spent = v == 0 ? dt : rest / v;
        if (std::size_t(m_leg) + 1 < m_route->legs.size()) {
            ++m_leg;
            m_along = 0;
        } else {
            m_along = leg.length;
            m_done = true;
        }
        dt -= spent;
    }
    return m_done;
}

KdStream::KdStream(std::uint64_t seed)
    : m_own(std::make_unique<platform::app::SeededRandom>(seed))
    , m_random(m_own.get())
{
}

KdStream::KdStream(RandomSource& random)
    : m_random(&random)
{
}

int KdStream::warmUp(double seconds)
{
    int steps = 0;
    for (double t = 0; t < seconds; t += kWarmStep) {
        advance(kWarmStep);
        ++steps;
    }
    return steps;
}

void KdStream::advance(double dt)
{
    m_spawnCredit += kSpawnPerSecond * dt;
    while (m_spawnCredit >= 1) {
        m_spawnCredit -= 1;
        spawn(pickKind());
    }
    for (KdParticle& p : m_particles)
        p.advance(dt, 1);
    std::erase_if(m_particles, [](const KdParticle& p) { return p.done(); });
}

KdParticle KdStream::spawn(KdKind kind)
{
    m_particles.emplace_back(std::make_shared<const KdRoute>(newRoute(kind, false)));
    return m_particles.back();
}

KdRoute KdStream::newRoute(KdKind kind, bool forFollow)
{
    const double chance = kdFiltrationChance(kind, params);
    const bool filtered = forFollow ? chance > 0 : m_random->nextDouble() < chance;
    if (!filtered)
        return kdBuildRoute(kind, KdFate::notFiltered, std::nullopt, *m_random);
    const KdFateDraw f = kdFilteredFate(kind, params, *m_random);
    return kdBuildRoute(kind, f.fate, f.site, *m_random);
}

KdKind KdStream::pickKind()
{
    static const double total = [] {
        double sum = 0;
        for (KdKind kind : kKdKinds)
            sum += kdSpawnWeight(kind);
        return sum;
    }();
    double u = m_random->nextDouble() * total;
    for (KdKind kind : kKdKinds) {
        u -= kdSpawnWeight(kind);
        if (u <= 0)
            return kind;
    }
    return KdKind::water;
}

}  // namespace zirvel::kidney
