#include "app/features/simulators/sims/microscope/model/ms_sample.h"

#include <QtMath>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace zirvel::microscope {

namespace {

using platform::app::SeededRandom;

constexpr double kInf = std::numeric_limits<double>::infinity();

double jitter(SeededRandom& rng, double range)
{
    return (rng.nextDouble() - 0.5) * range;
}

MsPolygon blob(SeededRandom& rng, double rx, double ry, double jitterShare = 0.12)
{
    MsPolygon out;
    out.reserve(18);
    for (int k = 0; k < 18; ++k) {
        const double f = 1 + (rng.nextDouble() - 0.5) * 2 * jitterShare;
        const double t = 2 * M_PI * k / 18;
        out.emplace_back(std::cos(t) * rx * f, std::sin(t) * ry * f);
    }
    return out;
}

MsFibre fibre(SeededRandom& rng, double spanX, double spanY, double lenRange, double lenMin,
              double widthRange, double widthMin)
{
    const double ax = jitter(rng, spanX);
    const double ay = jitter(rng, spanY);
    const double t = rng.nextDouble() * M_PI;
    const double len = rng.nextDouble() * lenRange + lenMin;
    const double width = rng.nextDouble() * widthRange + widthMin;
    const QPointF a(ax, ay);
    return {a, a + QPointF(std::cos(t), std::sin(t)) * len, width};
}

MsSample makeLetter()
{
    SeededRandom rng(67);
    MsSample s;
    s.outline = {{-4500, -3500}, {4500, -3500}, {4500, 3500}, {-4500, 3500}};
    for (int i = 0; i < 220; ++i)
        s.fibres.push_back(fibre(rng, 9000, 7000, 450, 150, 12, 10));
    return s;
}

MsSample makeOnion()
{
    SeededRandom rng(11);
    MsSample s;
    s.outline = blob(rng, 2700, 1900);
    double y = -2100;
    for (int r = 0; y < 2100; ++r) {
        const double rowH = rng.nextDouble() * 15 + 55;
        double x = rng.nextDouble() * 200 - 3100;
        const double tilt = jitter(rng, 0.06);
        while (x < 3100) {
            const double w = rng.nextDouble() * 140 + 180;
            const QPointF centre(x + w / 2, y + rowH / 2 + 18 * std::sin((x + 300 * r) / 1500));
            if (msPointInPolygon(centre, s.outline)) {
                const double nx = jitter(rng, w * 0.55);
                const double ny = jitter(rng, rowH * 0.3);
                const double nucleusR = rng.nextDouble() * 2.5 + 9;
                s.cells.push_back({centre, w - 3, rowH - 3, tilt, centre + QPointF(nx, ny), nucleusR, {}});
            }
            x += w;
        }
        y += rowH;
    }
    s.bubbles = {{{820, -470}, 170}, {{-1300, 650}, 105}, {{260, 1150}, 60}};
    return s;
}

MsSample makeCheek()
{
    SeededRandom rng(23);
    MsSample s;
    s.outline = blob(rng, 2300, 1700, 0.18);
    const auto add = [&](QPointF p) {
        const double r = rng.nextDouble() * 14 + 26;
        const double t0 = rng.nextDouble() * M_PI;
        MsPolygon outline;
        outline.reserve(9);
        for (int k = 0; k < 9; ++k) {
            const double t = t0 + 2 * M_PI * k / 9;
            const double rr = r * (rng.nextDouble() * 0.3 + 0.8);
            outline.push_back(p + QPointF(std::cos(t) * rr * 1.12, std::sin(t) * rr * 0.9));
        }
        const double nx = jitter(rng, 8);
        const double ny = jitter(rng, 8);
        const double nucleusR = rng.nextDouble() * 1.2 + 5;
        s.cells.push_back({p, 2.2 * r, 1.8 * r, t0, p + QPointF(nx, ny), nucleusR, std::move(outline)});
    };
    add({25, -15});
    for (int attempt = 0; attempt < 6000 && s.cells.size() < 480; ++attempt) {
        const double px = jitter(rng, 4800);
        const double py = jitter(rng, 3600);
        const QPointF p(px, py);
        if (!msPointInPolygon(p, s.outline))
            continue;
        bool room = true;
        for (const MsCell& c : s.cells) {
            const QPointF d = c.center - p;
            if (d.x() * d.x() + d.y() * d.y() < 62.0 * 62.0) {
                room = false;
                break;
            }
        }
        if (room)
            add(p);
    }
    s.bubbles = {{{-720, 520}, 140}};
    return s;
}

// A wall side by its ends rounded to half micrometres, the end with the smaller x (then y) first.
using WallKey = std::array<long, 4>;

WallKey wallKey(QPointF a, QPointF b)
{
    std::pair<long, long> p(std::lround(2 * a.x()), std::lround(2 * a.y()));
    std::pair<long, long> q(std::lround(2 * b.x()), std::lround(2 * b.y()));
    if (q < p)
        std::swap(p, q);
    return {p.first, p.second, q.first, q.second};
}

MsSample makeLeaf()
{
    SeededRandom rng(37);
    SeededRandom walls(38);
    MsSample s;
    s.outline = blob(rng, 2300, 1700);
    const double h = 30 * std::sqrt(3.0);
    std::set<WallKey> seen;
    for (int i = -60; i <= 60; ++i) {
        for (int j = -36; j <= 36; ++j) {
            const QPointF g(45.0 * i, j * h + (i % 2 != 0 ? h / 2 : 0));
            if (!msPointInPolygon(g, s.outline))
                continue;
            const double cx = jitter(rng, 6);
            const double cy = jitter(rng, 6);
            const QPointF centre = g + QPointF(cx, cy);
            if (rng.nextDouble() < 0.28) {
                const double angle = rng.nextDouble() * M_PI;
                const double size = rng.nextDouble() * 6 + 30;
                s.stomata.push_back({centre, angle, size});
            }
            const double nx = jitter(rng, 20);
            const double ny = jitter(rng, 16);
            s.cells.push_back({centre, 60, h, 0, centre + QPointF(nx, ny), 5, {}});
            for (int k = 0; k < 6; ++k) {
                const QPointF a = g + 30 * QPointF(std::cos(k * M_PI / 3), std::sin(k * M_PI / 3));
                const QPointF b = g + 30 * QPointF(std::cos((k + 1) * M_PI / 3), std::sin((k + 1) * M_PI / 3));
                if (seen.insert(wallKey(a, b)).second)
                    s.edges.push_back({a, b, walls.nextInt(2) == 0 ? 1 : -1});
            }
        }
    }
    return s;
}

MsSample makePond()
{
    SeededRandom rng(51);
    MsSample s;
    s.outline = blob(rng, 2600, 2000, 0.08);
    for (int i = 0; i < 12; ++i)
        s.fibres.push_back(fibre(rng, 4200, 3000, 220, 120, 4, 10));
    for (int i = 0; i < 70; ++i) {
        const double x = jitter(rng, 4800);
        const double y = jitter(rng, 3600);
        const double radius = rng.nextDouble() * 14 + 3;
        s.specks.push_back({{x, y}, radius});
    }
    s.bubbles = {{{1500, -900}, 150}};
    return s;
}

}  // namespace

bool msPointInPolygon(QPointF p, const MsPolygon& polygon)
{
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[j];
        if ((a.y() > p.y()) != (b.y() > p.y())) {
            const double x = a.x() + (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y());
            if (p.x() < x)
                inside = !inside;
        }
    }
    return inside;
}

bool MsCell::contains(QPointF p) const
{
    if (!outline.empty())
        return msPointInPolygon(p, outline);
    const QPointF d = p - center;
    const double c = std::cos(tilt);
    const double s = std::sin(tilt);
    const double along = d.x() * c + d.y() * s;
    const double across = -d.x() * s + d.y() * c;
    return std::abs(along) <= length / 2 && std::abs(across) <= width / 2;
}

bool MsSample::inTissue(QPointF p) const
{
    return msPointInPolygon(p, outline);
}

const MsCell* MsSample::cellAt(QPointF p) const
{
    for (const MsCell& c : cells) {
        const QPointF d = c.center - p;
        if (d.x() * d.x() + d.y() * d.y() <= c.length * c.length && c.contains(p))
            return &c;
    }
    return nullptr;
}

double MsSample::nearestNucleus(QPointF p) const
{
    double best = kInf;
    for (const MsCell& c : cells)
        best = std::min(best, std::hypot(c.nucleus.x() - p.x(), c.nucleus.y() - p.y()));
    return best;
}

MsSample msMakeSample(MsSlide slide)
{
    switch (slide) {
    case MsSlide::onion: return makeOnion();
    case MsSlide::cheek: return makeCheek();
    case MsSlide::pond: return makePond();
    case MsSlide::leaf: return makeLeaf();
    case MsSlide::letter: return makeLetter();
    }
    return {};
}

const MsSample& msSample(MsSlide slide)
{
    // Made on the UI thread only; the slides stay for the run.
    static std::map<MsSlide, std::unique_ptr<MsSample>> cache;
    auto& slot = cache[slide];
    if (!slot)
        slot = std::make_unique<MsSample>(msMakeSample(slide));
    return *slot;
}

double msAngleDiff(double a, double b)
{
    double d = a - b;
    while (d > M_PI)
        d -= 2 * M_PI;
    while (d < -M_PI)
        d += 2 * M_PI;
    return d;
}

MsPond::MsPond()
{
    SeededRandom place(105);
    const auto spot = [&] {
        const double u1 = place.nextDouble();
        const double u2 = place.nextDouble();
        const double r = u2 * 1500 + 300;
        return QPointF(std::cos(2 * M_PI * u1) * r, std::sin(2 * M_PI * u1) * r * 0.75);
    };
    // Paramecium caudatum swims 0.8–1.1 mm/s, Euglena 60–150 µm/s; both are shown slowed.
    const auto slowed = [](double umPerSecond) { return umPerSecond / kMsSwimSlowdown; };
    organisms.push_back({MsOrgKind::paramecium, {320, 160}, 0.4, slowed(1000), 200, 0});
    for (int i = 0; i < 3; ++i) {
        MsOrganism o{MsOrgKind::paramecium, spot(), 0, 0, 0, 0};
        o.heading = place.nextDouble() * 6.28;
        o.speed = slowed(place.nextDouble() * 300 + 800);
        o.size = place.nextDouble() * 40 + 180;
        organisms.push_back(o);
    }
    for (int i = 0; i < 2; ++i) {
        MsOrganism o{MsOrgKind::amoeba, spot(), 0, 6, 0, 0};
        o.heading = place.nextDouble() * 6.28;
        o.size = place.nextDouble() * 40 + 110;
        o.phase = place.nextDouble() * 6;
        organisms.push_back(o);
    }
    for (int i = 0; i < 5; ++i) {
        MsOrganism o{MsOrgKind::euglena, spot(), 0, 0, 0, 0};
        o.heading = place.nextDouble() * 6.28;
        o.speed = slowed(place.nextDouble() * 90 + 60);
        o.size = place.nextDouble() * 10 + 50;
        o.phase = place.nextDouble() * 6;
        organisms.push_back(o);
    }
}

void MsPond::step(double dt)
{
    for (MsOrganism& o : organisms) {
        const double wander = o.kind == MsOrgKind::amoeba ? 0.4 : 0.9;
        o.heading += (m_rng.nextDouble() - 0.5) * wander * dt * 2;
        if (std::hypot(o.pos.x(), o.pos.y()) > 2300) {
            const double home = std::atan2(-o.pos.y(), -o.pos.x());
            o.heading += msAngleDiff(home, o.heading) * std::min(2 * dt, 1.0);
        }
        o.pos += QPointF(std::cos(o.heading), std::sin(o.heading)) * o.speed * dt;
        o.phase += dt;
    }
}

double MsPond::nearestParamecium(QPointF p) const
{
    double best = kInf;
    for (const MsOrganism& o : organisms)
        if (o.kind == MsOrgKind::paramecium)
            best = std::min(best, std::hypot(o.pos.x() - p.x(), o.pos.y() - p.y()));
    return best;
}

}  // namespace zirvel::microscope
