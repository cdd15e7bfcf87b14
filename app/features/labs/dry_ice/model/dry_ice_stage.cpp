#include "app/features/labs/dry_ice/model/dry_ice_stage.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::labs::dry_ice {

DryIceGeo::DryIceGeo(QSizeF s)
    : size(s)
    , floorH(labFloorHeight(s.height()))
    , floorTop(s.height() - floorH)
    , u(std::max(std::min((floorTop - 10) / 240, (s.width() - 16) / 360), kMinUnit))
    , cx(s.width() / 2)
{
}

double DryIceGeo::balloonU() const
{
    if (cx - 62 * u > 170 && cx + 62 * u < size.width() - 110)
        return u;
    return std::min(u, std::max((floorTop - 72) / 234, kMinUnit));
}

QTransform DryIceGeo::designToStage(DryIceStep step) const
{
    const double s = unitFor(step);
    return QTransform(s, 0, 0, s, cx - 240 * s, floorTop - 270 * s);
}

namespace {

// r(a, b) of the stage's particles: fract(sin(12.9898 a + 78.233 b) × 43758.5453).
double hash(int a, int b)
{
    return fractSinHash(a, 78.233 * b);
}

double nearest(double x)
{
    return std::round(x);  // halves away from zero
}

double positiveFract(double x)
{
    return x - std::floor(x);
}

struct Key {
    double t, dx, dy, w, h;
};
struct AlphaKey {
    double t, alpha;
};
struct PuffPath {
    std::vector<Key> keys;
    std::vector<AlphaKey> alphas;
};

const std::array<PuffPath, 5>& puffPaths()
{
    static const std::array<PuffPath, 5> paths = [] {
        const std::vector<AlphaKey> spillAlpha = {{0, 0}, {0.14, 1}, {0.68, 1}, {1.0, 0}};
        const std::vector<AlphaKey> riseAlpha = {{0, 0}, {0.2, 0.95}, {1.0, 0}};
        const auto spill = [&](double side) {
            return PuffPath{{{0, 0, 0, 0.5, 0.5},
                             {0.14, side * 8, -16, 0.95, 0.95},
                             {0.38, side * 30, 4, 1.0, 1.0},
                             {0.68, side * 40, 92, 1.1, 1.2},
                             {1.0, side * 130, 100, 1.7, 0.7}},
                            spillAlpha};
        };
        const auto rise = [&](double dx, double dy, double grow) {
            return PuffPath{{{0, 0, 0, 0.4, 0.4}, {1.0, dx, dy, grow, grow}}, riseAlpha};
        };
        return std::array<PuffPath, 5>{spill(-1), spill(1), rise(-20, -54, 1.5), rise(0, -62, 1.6),
                                       rise(20, -54, 1.5)};
    }();
    return paths;
}

// The segment holding m and the fraction through it.
template <typename K>
std::pair<size_t, double> segment(const std::vector<K>& keys, double m)
{
    size_t i = 0;
    while (i + 2 < keys.size() && m > keys[i + 1].t)
        ++i;
    const double f = std::clamp((m - keys[i].t) / (keys[i + 1].t - keys[i].t), 0.0, 1.0);
    return {i, f};
}

double lerp(double a, double b, double f)
{
    return a + (b - a) * f;
}

}  // namespace

DryIcePuffShape dryIcePuffAt(const DryIcePuff& puff, double time, double scale)
{
    const PuffPath& path = puffPaths()[size_t(std::clamp(puff.path, 0, 4))];
    const double m = positiveFract(time / puff.period + puff.phase);
    const auto [i, f] = segment(path.keys, m);
    const Key& a = path.keys[i];
    const Key& b = path.keys[i + 1];
    const auto [j, g] = segment(path.alphas, m);
    DryIcePuffShape shape;
    shape.centre = {puff.x + lerp(a.dx, b.dx, f), puff.y + lerp(a.dy, b.dy, f)};
    shape.width = 2 * 1.25 * puff.size * scale * lerp(a.w, b.w, f);
    shape.height = 2 * puff.size * scale * lerp(a.h, b.h, f);
    shape.alpha = lerp(path.alphas[j].alpha, path.alphas[j + 1].alpha, g);
    return shape;
}

const std::vector<DryIcePuff>& dryIceFogPuffs()
{
    static const std::vector<DryIcePuff> puffs = [] {
        std::vector<DryIcePuff> list;
        for (int i = 0; i < 38; ++i) {
            const int k = i % 5;
            DryIcePuff p;
            p.path = k;
            p.phase = hash(i, 4);
            if (k < 2) {
                p.x = (k == 0 ? 168 : 312) + nearest((hash(i, 1) - 0.5) * 16);
                p.y = 158;
                p.size = 11 + 7 * hash(i, 3);
                p.period = 3.2 + 1.4 * hash(i, 2);
            } else {
                p.x = 192 + nearest(hash(i, 1) * 96);
                p.y = 160;
                p.size = 9 + 7 * hash(i, 3);
                p.period = 1.8 + 0.9 * hash(i, 2);
            }
            list.push_back(p);
        }
        return list;
    }();
    return puffs;
}

const std::vector<DryIcePuff>& dryIceBoxWisps()
{
    static const std::vector<DryIcePuff> wisps = [] {
        std::vector<DryIcePuff> list;
        for (int i = 0; i < 8; ++i) {
            const int a = i + 50;
            list.push_back({.path = 2 + i % 3,
                            .x = 150 + nearest(hash(a, 1) * 120),
                            .y = 152,
                            .size = 8 + 5 * hash(a, 3),
                            .period = (1.8 + 0.9 * hash(a, 2)) * 1.7,
                            .phase = hash(a, 4)});
        }
        return list;
    }();
    return wisps;
}

DryIceCloud dryIceFogCloud(double fog)
{
    if (fog <= 0.01)
        return {};
    const double level = std::clamp((fog - 0.15) / 0.85, 0.0, 1.0);
    return {.count = 8 + 30 * level,
            .scale = 0.6 + 0.4 * level,
            .alpha = 0.95 * std::clamp(fog / 0.15, 0.0, 1.0)};
}

std::vector<DryIcePuffShape> dryIceCloudShapes(const std::vector<DryIcePuff>& puffs,
                                               const DryIceCloud& cloud, double time)
{
    std::vector<DryIcePuffShape> shapes;
    if (cloud.alpha <= 0.01)
        return shapes;
    const int n = std::min(int(puffs.size()), int(std::ceil(cloud.count)));
    for (int i = 0; i < n; ++i) {
        DryIcePuffShape s = dryIcePuffAt(puffs[size_t(i)], time, cloud.scale);
        s.alpha *= std::clamp(cloud.count - i, 0.0, 1.0);
        shapes.push_back(s);
    }
    return shapes;
}

}  // namespace zirvel::labs::dry_ice
