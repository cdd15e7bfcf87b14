#include "app/features/simulators/sims/field_sampling/model/fs_recapture.h"

#include "app/features/simulators/sims/field_sampling/model/fs_field.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::fieldsampling {

std::optional<long long> FsMrResult::lincoln() const
{
    if (m2 <= 0)
        return std::nullopt;
    return fsRound(double(n1) * n2 / m2);
}

long long FsMrResult::chapman() const
{
    // Whole numbers throughout, so the floor is exact: ⌊(a·b − c) ÷ c⌋ with c = m₂ + 1.
    const long long a = n1 + 1LL;
    const long long b = n2 + 1LL;
    const long long c = m2 + 1LL;
    const long long top = a * b - c;
    return top >= 0 ? top / c : -((-top + c - 1) / c);
}

QStringList FsMrResult::steps() const
{
    const QString formula = fsText("N = n₁ × n₂ ÷ m₂");
    if (m2 <= 0)
        return {formula, fsText("m₂ = 0 тул тооцоолох боломжгүй")};
    const long long product = static_cast<long long>(n1) * n2;
    const QString worked = QStringLiteral("N = %1 × %2 ÷ %3 = %4 ÷ %3")
                               .arg(n1)
                               .arg(n2)
                               .arg(m2)
                               .arg(fsInt(double(product)));
    const QString sign = product % m2 == 0 ? QStringLiteral("=") : QStringLiteral("≈");
    return {formula, worked,
            fsTextCount("N {0} {1} цох", qint64(*lincoln()), {sign, fsInt(double(*lincoln()))})};
}

std::optional<QString> FsMrResult::checkText() const
{
    if (m2 <= 0 || n2 <= 0)
        return std::nullopt;
    const long long estimate = *lincoln();
    const QString share =
        estimate > 0 ? fsDec(double(n1) / double(estimate), 2) : QStringLiteral("0");
    return fsTextArgs("Шалгах: {0} ÷ {1} = {2} ба {3} ÷ {4} = {5}",
                      {QString::number(m2), QString::number(n2), fsDec(double(m2) / n2, 2),
                       QString::number(n1), fsInt(double(estimate)), share});
}

QString FsMrResult::chapmanText() const
{
    return fsTextArgs("Чапманы засвар: {0} × {1} ÷ {2} − 1 ≈ {3}",
                      {QString::number(n1 + 1), QString::number(n2 + 1), QString::number(m2 + 1),
                       fsInt(double(chapman()))});
}

int fsNearestTrap(const std::vector<QPointF>& traps, QPointF p)
{
    int best = -1;
    double bestD = 0;
    for (size_t i = 0; i < traps.size(); ++i) {
        const double dx = p.x() - traps[i].x();
        const double dy = p.y() - traps[i].y();
        const double d = dx * dx + dy * dy;
        if (best < 0 || d < bestD) {
            best = int(i);
            bestD = d;
        }
    }
    return best;
}

std::vector<QPointF> fsTrapLayout(int count)
{
    std::vector<QPointF> traps;
    if (count <= 0)
        return traps;
    const int cols = int(std::ceil(std::sqrt(double(count))));
    const int rows = (count + cols - 1) / cols;
    int left = count;
    for (int i = 0; i < rows; ++i) {
        const int k = std::min(cols, left);
        for (int j = 0; j < k; ++j)
            traps.emplace_back((j + 0.5) / k, (i + 0.5) / rows);
        left -= k;
    }
    return traps;
}

FsRecaptureSim::FsRecaptureSim(int seed, Generator generator)
    : m_generator(generator ? std::move(generator) : Generator([](std::uint64_t s) {
          return std::unique_ptr<platform::app::RandomSource>(
              std::make_unique<platform::app::SeededRandom>(s));
      }))
{
    reset(seed);
}

void FsRecaptureSim::reset(int seed)
{
    m_seed = seed;
    m_results.clear();
    m_revealed = false;
    auto population = m_generator(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
    m_trueN = int(population->nextInt(221)) + 180;
    m_round = 0;
    startRound();
}

void FsRecaptureSim::repeat()
{
    ++m_round;
    startRound();
}

void FsRecaptureSim::startRound()
{
    const long long roundSeed =
        static_cast<long long>(m_seed) * 7919 + static_cast<long long>(m_round) * 104729 + 17;
    m_r = m_generator(static_cast<std::uint64_t>(roundSeed));
    m_beetles.assign(size_t(m_trueN), {});
    for (FsBeetle& b : m_beetles) {
        b.x = m_r->nextDouble();
        b.y = m_r->nextDouble();
        b.heading = m_r->nextDouble() * 6.28;
    }
    m_traps = fsTrapLayout(m_trapCount);
    m_step = FsMrStep::start;
    m_last.reset();
}

double FsRecaptureSim::attraction(double x, double y) const
{
    double w = 0;
    for (const QPointF& t : m_traps) {
        const double dx = x - t.x();
        const double dy = y - t.y();
        w += std::exp(-(dx * dx + dy * dy) / 0.0072);
    }
    return w;
}

double FsRecaptureSim::catchChance(double x, double y) const
{
    const double share = 1 - std::exp(-0.022 * m_trapCount);
    return std::min(0.95, share * attraction(x, y) / m_wMean);
}

void FsRecaptureSim::catch1()
{
    if (m_step != FsMrStep::start)
        return;
    double sum = 0;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            sum += attraction((i + 0.5) / 40, (j + 0.5) / 40);
    m_wMean = sum > 0 ? sum / 1600 : 1;
    for (FsBeetle& b : m_beetles)
        b.caught1 = m_r->nextDouble() < catchChance(b.x, b.y);
    m_step = FsMrStep::caught1;
}

void FsRecaptureSim::markAndRelease()
{
    if (m_step != FsMrStep::caught1)
        return;
    for (FsBeetle& b : m_beetles) {
        if (!b.caught1)
            continue;
        b.marked = true;
        const QPointF trap = m_traps[size_t(fsNearestTrap(m_traps, {b.x, b.y}))];
        const double gx = fsGauss(*m_r);
        const double gy = fsGauss(*m_r);
        b.relX = std::clamp(trap.x() + gx * 0.02, 0.0, 1.0);
        b.relY = std::clamp(trap.y() + gy * 0.02, 0.0, 1.0);
        b.x = b.relX;
        b.y = b.relY;
        b.goalX = m_r->nextDouble();
        b.goalY = m_r->nextDouble();
        b.delay = -5 * std::log(std::max(1 - m_r->nextDouble(), 1e-9));
    }
    m_step = FsMrStep::released;
}

void FsRecaptureSim::finishMixing()
{
    if (m_step != FsMrStep::released)
        return;
    for (FsBeetle& b : m_beetles) {
        if (b.marked) {
            const double a = std::clamp((m_hours - b.delay) / 3, 0.0, 1.0);
            b.x = b.relX + (b.goalX - b.relX) * a;
            b.y = b.relY + (b.goalY - b.relY) * a;
        } else {
            b.prevX = b.x;
            b.prevY = b.y;
            b.x = m_r->nextDouble();
            b.y = m_r->nextDouble();
        }
    }
    const int arrivals = newcomersFor(m_hours);
    for (int i = 0; i < arrivals; ++i) {
        FsBeetle b;
        b.x = m_r->nextDouble();
        b.y = m_r->nextDouble();
        b.heading = m_r->nextDouble() * 6.28;
        b.arrive = m_r->nextDouble() * (m_hours - 36) + 36;
        b.newcomer = true;
        m_beetles.push_back(b);
    }
    m_step = FsMrStep::mixed;
}

void FsRecaptureSim::catch2()
{
    if (m_step != FsMrStep::mixed)
        return;
    if (m_marksLost) {
        for (FsBeetle& b : m_beetles)
            if (b.marked)
                b.lostMark = m_r->nextDouble() < 0.5;
    }
    for (FsBeetle& b : m_beetles) {
        double p = catchChance(b.x, b.y);
        if (m_trapHappy && b.marked)
            p = std::min(0.95, p * 2.5);
        b.caught2 = m_r->nextDouble() < p;
    }
    m_step = FsMrStep::caught2;
    FsMrResult result;
    result.traps = m_trapCount;
    result.hours = m_hours;
    result.marksLost = m_marksLost;
    result.trapHappy = m_trapHappy;
    result.n1 = n1();
    result.n2 = n2();
    result.m2 = m2();
    result.newcomers = newcomers();
    m_last = result;
    m_results.push_back(result);
}

void FsRecaptureSim::setTraps(int n)
{
    if (m_step != FsMrStep::start)
        return;
    m_trapCount = std::clamp(n, 2, 20);
    m_traps = fsTrapLayout(m_trapCount);
}

void FsRecaptureSim::setHours(double h)
{
    if (m_step != FsMrStep::start && m_step != FsMrStep::caught1 && m_step != FsMrStep::released)
        return;
    if (!std::isfinite(h))
        return;
    m_hours = double(fsRound(std::clamp(h, 1.0, 72.0)));
}

int FsRecaptureSim::n1() const
{
    return int(std::count_if(m_beetles.begin(), m_beetles.end(),
                             [](const FsBeetle& b) { return b.caught1; }));
}

int FsRecaptureSim::n2() const
{
    return int(std::count_if(m_beetles.begin(), m_beetles.end(),
                             [](const FsBeetle& b) { return b.caught2; }));
}

int FsRecaptureSim::m2() const
{
    return int(std::count_if(m_beetles.begin(), m_beetles.end(), [](const FsBeetle& b) {
        return b.caught2 && b.marked && !b.lostMark;
    }));
}

int FsRecaptureSim::newcomers() const
{
    return int(std::count_if(m_beetles.begin(), m_beetles.end(),
                             [](const FsBeetle& b) { return b.newcomer; }));
}

int FsRecaptureSim::newcomersFor(double h) const
{
    if (!(h > 36))
        return 0;
    return int(fsRound(m_trueN * 0.25 * (h - 36) / 36));
}

double FsRecaptureSim::mixedFraction(double t) const
{
    int marked = 0;
    int done = 0;
    for (const FsBeetle& b : m_beetles) {
        if (!b.marked)
            continue;
        ++marked;
        done += t >= b.delay + 3 ? 1 : 0;
    }
    return marked == 0 ? 0.0 : double(done) / marked;
}

std::optional<double> FsRecaptureSim::meanEstimate() const
{
    double sum = 0;
    int count = 0;
    for (const FsMrResult& r : m_results) {
        if (const auto n = r.lincoln()) {
            sum += double(*n);
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

double FsRecaptureSim::errorPct(double estimate) const
{
    return (estimate - m_trueN) * 100.0 / m_trueN;
}

}  // namespace zirvel::fieldsampling
