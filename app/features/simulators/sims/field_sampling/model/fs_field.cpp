#include "app/features/simulators/sims/field_sampling/model/fs_field.h"

#include "app/features/simulators/sims/field_sampling/model/fs_format.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace zirvel::fieldsampling {

namespace {

struct Bump {
    double x;
    double y;
    double sigma;
    double weight;
};

double surface(const std::vector<Bump>& bumps, double x, double y)
{
    double s = 0;
    for (const Bump& b : bumps) {
        const double dx = x - b.x;
        const double dy = y - b.y;
        s += b.weight * std::exp(-(dx * dx + dy * dy) / (2 * b.sigma * b.sigma));
    }
    return s;
}

// A clustered pattern: an inhomogeneous Poisson process of intensity base + scale · s(p), whose
// expected total over the field is `target`, drawn by thinning candidates under a ceiling.
std::vector<FsBush> clusteredPoints(platform::app::RandomSource& rng, int count, double sigmaMin,
                                    double sigmaMax, double base, double target)
{
    std::vector<Bump> bumps;
    bumps.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        Bump b{};
        b.x = rng.nextDouble() * 18 + 1;
        b.y = rng.nextDouble() * 18 + 1;
        b.sigma = rng.nextDouble() * (sigmaMax - sigmaMin) + sigmaMin;
        b.weight = rng.nextDouble() * 0.8 + 0.6;
        bumps.push_back(b);
    }
    double peak = 0;
    double sum = 0;
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 100; ++j) {
            const double v = surface(bumps, (i + 0.5) * 20 / 100, (j + 0.5) * 20 / 100);
            peak = std::max(peak, v);
            sum += v;
        }
    }
    const double scale = sum > 0 ? std::max(0.0, (target - base * 400) / (sum * 0.04)) : 0.0;
    const double ceiling = peak * scale * 1.05 + base;
    const long long candidates = fsPoisson(rng, 400 * ceiling);
    std::vector<FsBush> kept;
    kept.reserve(size_t(target * 1.1));
    for (long long c = 0; c < candidates; ++c) {
        const double px = rng.nextDouble() * 20;
        const double py = rng.nextDouble() * 20;
        const double u = rng.nextDouble() * ceiling;
        if (u < base + scale * surface(bumps, px, py))
            kept.push_back({px, py});
    }
    return kept;
}

}  // namespace

int fsCellOf(double x, double y)
{
    const int cx = std::clamp(int(std::floor(x)), 0, 19);
    const int cy = std::clamp(int(std::floor(y)), 0, 19);
    return cx * 20 + cy;
}

double fsGauss(platform::app::RandomSource& rng)
{
    const double u1 = std::max(rng.nextDouble(), 1e-12);
    const double u2 = rng.nextDouble();
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

long long fsPoisson(platform::app::RandomSource& rng, double mean)
{
    if (mean > 60)
        return std::max(0LL, fsRound(mean + std::sqrt(mean) * fsGauss(rng)));
    const double limit = std::exp(-mean);
    long long k = 0;
    double p = 1;
    while (true) {
        p *= rng.nextDouble();
        if (p <= limit)
            return k;
        ++k;
    }
}

FsField::FsField(int seed)
    : FsField(seed, *std::make_unique<platform::app::SeededRandom>(
                        static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))))
{
}

FsField::FsField(int seed, platform::app::RandomSource& rng) : m_seed(seed)
{
    const int bushPatches = int(rng.nextInt(3)) + 6;
    m_bushTarget = rng.nextDouble() * 1200 + 4200;
    m_bushes = clusteredPoints(rng, bushPatches, 1.4, 2.8, 5.5, m_bushTarget);
    const int tuftPatches = int(rng.nextInt(3)) + 5;
    m_tuftTarget = rng.nextDouble() * 5000 + 10500;
    const std::vector<FsBush> centres =
        clusteredPoints(rng, tuftPatches, 1.8, 3.5, 10, m_tuftTarget);
    m_tufts.reserve(centres.size());
    for (const FsBush& c : centres)
        m_tufts.push_back({c.x, c.y, rng.nextDouble() * 0.06 + 0.04});
    bin();
}

FsField::FsField(const FsField& other)
    : m_seed(other.m_seed)
    , m_bushes(other.m_bushes)
    , m_tufts(other.m_tufts)
    , m_bushBins(other.m_bushBins)
    , m_tuftBins(other.m_tuftBins)
    , m_bushTarget(other.m_bushTarget)
    , m_tuftTarget(other.m_tuftTarget)
    , m_cover(other.m_cover.load())
{
}

FsField FsField::fromPlants(int seed, std::vector<FsBush> bushes, std::vector<FsTuft> tufts)
{
    FsField field;
    field.m_seed = seed;
    field.m_bushes = std::move(bushes);
    field.m_tufts = std::move(tufts);
    field.bin();
    return field;
}

void FsField::bin()
{
    m_bushBins.assign(400, {});
    m_tuftBins.assign(400, {});
    for (size_t i = 0; i < m_bushes.size(); ++i)
        m_bushBins[size_t(fsCellOf(m_bushes[i].x, m_bushes[i].y))].push_back(int(i));
    for (size_t i = 0; i < m_tufts.size(); ++i)
        m_tuftBins[size_t(fsCellOf(m_tufts[i].x, m_tufts[i].y))].push_back(int(i));
}

double FsField::trueCover() const
{
    const double kept = m_cover.load();
    if (kept >= 0)
        return kept;
    int hits = 0;
    for (int i = 0; i < 160; ++i)
        for (int j = 0; j < 160; ++j)
            hits += grassAt((i + 0.5) * 20 / 160, (j + 0.5) * 20 / 160) ? 1 : 0;
    const double cover = hits * 100.0 / 25600.0;
    m_cover.store(cover);
    return cover;
}

bool FsField::grassAt(double x, double y) const
{
    const int fx = int(std::floor(x));
    const int fy = int(std::floor(y));
    for (int cx = fx - 1; cx <= fx + 1; ++cx) {
        if (cx < 0 || cx > 19)
            continue;
        for (int cy = fy - 1; cy <= fy + 1; ++cy) {
            if (cy < 0 || cy > 19)
                continue;
            for (int t : m_tuftBins[size_t(cx * 20 + cy)]) {
                const FsTuft& tuft = m_tufts[size_t(t)];
                const double dx = x - tuft.x;
                const double dy = y - tuft.y;
                if (dx * dx + dy * dy <= tuft.r * tuft.r)
                    return true;
            }
        }
    }
    return false;
}

std::vector<int> FsField::bushesIn(double x, double y, double size) const
{
    std::vector<int> inside;
    const int c0 = int(std::floor(x));
    const int c1 = int(std::floor(x + size));
    const int r0 = int(std::floor(y));
    const int r1 = int(std::floor(y + size));
    for (int c = c0; c <= c1; ++c) {
        if (c < 0 || c >= 20)
            continue;
        for (int r = r0; r <= r1; ++r) {
            if (r < 0 || r >= 20)
                continue;
            for (int b : m_bushBins[size_t(c * 20 + r)]) {
                const FsBush& bush = m_bushes[size_t(b)];
                if (x <= bush.x && bush.x < x + size && y <= bush.y && bush.y < y + size)
                    inside.push_back(b);
            }
        }
    }
    return inside;
}

FsCells FsField::coveredCells(double x, double y, double size) const
{
    // The same test as grassAt for each of the 2 500 samples, but only over the tussocks whose
    // discs reach the quadrat (a hundred or so), gathered once from the bins around it, instead of
    // every tussock of the nine bins around each sample: laying a quadrat stays quick.
    struct Near {
        const FsTuft* tuft;
        int cx, cy;
    };
    std::vector<Near> near;
    const int c0 = int(std::floor(x)) - 1, c1 = int(std::floor(x + size)) + 1;
    const int r0 = int(std::floor(y)) - 1, r1 = int(std::floor(y + size)) + 1;
    for (int cx = std::max(c0, 0); cx <= std::min(c1, 19); ++cx)
        for (int cy = std::max(r0, 0); cy <= std::min(r1, 19); ++cy)
            for (int t : m_tuftBins[size_t(cx * 20 + cy)]) {
                const FsTuft& tuft = m_tufts[size_t(t)];
                if (tuft.x + tuft.r < x || tuft.x - tuft.r > x + size || tuft.y + tuft.r < y
                    || tuft.y - tuft.r > y + size)
                    continue;
                near.push_back({&tuft, cx, cy});
            }
    const auto grassNear = [&near](double px, double py) {
        const int fx = int(std::floor(px));
        const int fy = int(std::floor(py));
        for (const Near& n : near) {
            if (std::abs(n.cx - fx) > 1 || std::abs(n.cy - fy) > 1)
                continue;
            const double dx = px - n.tuft->x;
            const double dy = py - n.tuft->y;
            if (dx * dx + dy * dy <= n.tuft->r * n.tuft->r)
                return true;
        }
        return false;
    };
    FsCells cells{};
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            int grass = 0;
            for (int l = 0; l < 5; ++l)
                for (int m = 0; m < 5; ++m)
                    grass += grassNear(((l + 0.5) / 5 + i) * size / 10 + x,
                                       ((m + 0.5) / 5 + j) * size / 10 + y)
                                 ? 1
                                 : 0;
            cells[size_t(i + j * 10)] = grass > 12;
        }
    }
    return cells;
}

}  // namespace zirvel::fieldsampling
