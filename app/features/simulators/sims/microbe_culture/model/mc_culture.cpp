#include "app/features/simulators/sims/microbe_culture/model/mc_culture.h"

#include "platform/app/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::microbe {

int mcSampleBacteria(McSample sample)
{
    static const int counts[] = {0, kMcMostBacteria, 34, 7};
    return counts[int(sample)];
}

double mcTableCount(double tempC)
{
    struct Point {
        double t;
        double count;
    };
    static const Point table[] = {{0, 5},   {10, 10}, {20, 20}, {30, 32},
                                  {40, 56}, {45, 21}, {50, 0},  {60, 0}};
    const double t = std::clamp(tempC, 0.0, 60.0);
    if (t <= table[0].t)
        return table[0].count;
    for (size_t k = 1; k < std::size(table); ++k) {
        if (table[k].t >= t) {
            const Point& a = table[k - 1];
            const Point& b = table[k];
            return a.count + (b.count - a.count) * (t - a.t) / (b.t - a.t);
        }
    }
    return table[std::size(table) - 1].count;
}

double mcVisibleFraction(double tempC)
{
    return mcTableCount(tempC) / kMcMostBacteria;
}

double mcColonyRate(double tempC)
{
    return (mcVisibleFraction(tempC) * 36 + 12) / 48;
}

std::vector<McBacterium> mcDeposit(McSample sample, int seed)
{
    const int n = mcSampleBacteria(sample);
    std::vector<McBacterium> out;
    if (n == 0)
        return out;
    platform::app::SeededRandom random(
        std::uint64_t(std::int64_t(seed) * 7919 + int(sample) * 104729 + 17));
    const double minDistance = n < 41 ? 0.13 : 0.10;
    struct Spot {
        double x;
        double y;
    };
    std::vector<Spot> spots;
    spots.reserve(size_t(n));
    for (int attempt = 0; attempt < 5000 && int(spots.size()) < n; ++attempt) {
        const double a = random.nextDouble() * 2 * std::numbers::pi;
        const double r = std::sqrt(random.nextDouble());
        const Spot p{std::cos(a) * r * 0.62, std::sin(a) * r * 0.72};
        const bool clear = std::all_of(spots.begin(), spots.end(), [&](const Spot& q) {
            return std::hypot(p.x - q.x, p.y - q.y) > minDistance;
        });
        if (clear)
            spots.push_back(p);
    }
    while (int(spots.size()) < n) {
        const double x = (random.nextDouble() - 0.5) * 0.9;
        const double y = (random.nextDouble() - 0.5) * 1.1;
        spots.push_back({x, y});
    }
    std::vector<int> order(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        order[size_t(k)] = k;
    random.shuffle(order);
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const double u = random.nextDouble();
        const McColonyKind kind = u < 0.6    ? McColonyKind::cream
                                  : u < 0.85 ? McColonyKind::yellow
                                             : McColonyKind::white;
        const double appear = (order[size_t(i)] + 0.5) * 36.0 / n + 12;
        out.push_back({spots[size_t(i)].x, spots[size_t(i)].y, kind, appear});
    }
    return out;
}

McCulture::McCulture()
{
    for (McSample s : {McSample::control, McSample::unwashed, McSample::rinsed, McSample::soap})
        plates.push_back({s, true, 25});
}

void McCulture::seal()
{
    if (stage != McStage::setup)
        return;
    ++sealCount;
    deposits.clear();
    for (int i = 0; i < int(plates.size()); ++i)
        deposits.push_back(mcDeposit(plates[size_t(i)].sample, mcDepositSeed(i, sealCount)));
    stage = McStage::sealed;
}

void McCulture::start()
{
    if (stage == McStage::sealed)
        stage = McStage::incubating;
    if (stage == McStage::incubating)
        running = true;
}

void McCulture::reset()
{
    stage = McStage::setup;
    hours = 0;
    running = false;
    deposits.clear();
}

void McCulture::advance(double dh)
{
    if (!running || stage != McStage::incubating)
        return;
    hours = std::min(hours + dh, kMcCultureHours);
    if (hours >= kMcCultureHours) {
        running = false;
        stage = McStage::done;
    }
}

bool McCulture::anyAboveSchool() const
{
    return std::any_of(plates.begin(), plates.end(),
                       [](const McPlate& p) { return p.temp > kMcSchoolLimit; });
}

const std::vector<McBacterium>& McCulture::deposit(int i) const
{
    static const std::vector<McBacterium> none;
    if (i < 0 || i >= int(deposits.size()))
        return none;
    return deposits[size_t(i)];
}

std::vector<McColony> McCulture::coloniesAt(int i, double atHours) const
{
    std::vector<McColony> out;
    if (stage == McStage::setup || i < 0 || i >= int(plates.size()))
        return out;
    const McPlate& plate = plates[size_t(i)];
    // On dry agar the bacteria survive but cannot multiply.
    if (!plate.moist)
        return out;
    const double e = mcColonyRate(plate.temp) * atHours;
    static const double factors[] = {1.0, 0.85, 0.6};
    for (const McBacterium& b : deposit(i)) {
        if (e < b.appearAt)
            continue;
        const double r = std::min((e - b.appearAt) * 0.0022 + 0.042, 0.085) * factors[int(b.kind)];
        out.push_back({b.x, b.y, r, b.kind});
    }
    return out;
}

std::vector<McColony> McCulture::colonies(int i) const
{
    return coloniesAt(i, hours);
}

int McCulture::count(int i) const
{
    return int(colonies(i).size());
}

}  // namespace zirvel::microbe
