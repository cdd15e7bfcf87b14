#include "app/features/simulators/sims/reaction_rate/model/rate_model.h"

#include "app/features/simulators/sims/common/model/particle_walls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::rr {

double rateOf(const RateConditions& c)
{
    double r = 0.34 * c.temperature + 0.28 * c.concentration + 0.22 * c.surface;
    if (c.extra == RateExtra::catalyst)
        r += 0.22;
    else if (c.extra == RateExtra::inhibitor)
        r -= 0.22;
    return std::clamp(r, 0.0, 1.0);
}

QString rateName(double r)
{
    if (r < 0.35)
        return QStringLiteral("Удаан 🐢");
    return r >= 0.7 ? QStringLiteral("Хурдан 🔥") : QStringLiteral("Дунд");
}

QString activationText(RateExtra extra)
{
    switch (extra) {
    case RateExtra::catalyst:
        return QStringLiteral("багассан ↓");
    case RateExtra::inhibitor:
        return QStringLiteral("өссөн ↑");
    default:
        return QStringLiteral("хэвийн");
    }
}

QString extraExplanation(RateExtra extra)
{
    switch (extra) {
    case RateExtra::catalyst:
        return QStringLiteral("Катализатор өөрөө зарцуулагдахгүйгээр идэвхжлийн энергийг "
                              "бууруулж урвалыг хурдасгана (ж: MnO₂, V₂O₅).");
    case RateExtra::inhibitor:
        return QStringLiteral("Ингибитор урвалыг удаашруулна — хүнсний ялзрал, зэврэлтээс "
                              "хамгаалахад хэрэглэдэг.");
    default:
        return QStringLiteral("Мөргөлдөөн олшрох тусам урвал хурдасна. Гулсуурыг хөдөлгөж "
                              "ажиглаарай.");
    }
}

int particleCount(double concentration)
{
    return int(std::lround(26 * std::clamp(concentration, 0.0, 1.0) + 8));
}

double particleSpeed(double temperature)
{
    return 0.004 + 0.03 * temperature;
}

double particleRadius(double surface)
{
    return 0.04 - 0.02 * surface;
}

RateBox::RateBox()
    : m_rng(&m_own)
{
    rebuild();
}

RateBox::RateBox(platform::app::RandomSource& rng)
    : m_rng(&rng)
{
    rebuild();
}

void RateBox::setConcentration(double c)
{
    m_c.concentration = c;
    rebuild();
}

void RateBox::rebuild()
{
    m_positions.clear();
    m_directions.clear();
    const int n = particleCount(m_c.concentration);
    for (int i = 0; i < n; ++i) {
        const double x = m_rng->nextDouble();
        const double y = m_rng->nextDouble();
        const double a = m_rng->nextDouble();
        // Spread over the band the walls keep, so no particle starts outside it, half cut by the
        // box's edge.
        m_positions.emplace_back(kRateLeft + x * (kRateRight - kRateLeft),
                                 kRateTop + y * (kRateBottom - kRateTop));
        m_directions.emplace_back(std::cos(2 * std::numbers::pi * a),
                                  std::sin(2 * std::numbers::pi * a));
    }
}

void RateBox::step()
{
    const double v = particleSpeed(m_c.temperature);
    for (size_t i = 0; i < m_positions.size(); ++i) {
        double x = m_positions[i].x() + m_directions[i].x() * v;
        double y = m_positions[i].y() + m_directions[i].y() * v;
        double dx = m_directions[i].x(), dy = m_directions[i].y();
        bounceInside(x, dx, kRateLeft, kRateRight);
        bounceInside(y, dy, kRateTop, kRateBottom);
        m_positions[i] = {x, y};
        m_directions[i] = {dx, dy};
    }
}

int RateBox::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

}  // namespace zirvel::rr
