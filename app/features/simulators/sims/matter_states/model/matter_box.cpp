#include "app/features/simulators/sims/matter_states/model/matter_box.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/common/model/particle_walls.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ms {

const MatterRules kMatterStatesRules{
    .columns = 7,
    .rows = 6,
    .radius = 0.03,
    .pitch = 1.08,
    .homeBottom = 0.90,
    .seed = 7,
    .randomStart = true,
    .tremble = 0.006,
    .damping = 0.94,
    .liquidJitter = false,
    .liquidTop = 0.44,
    .aspect = 1.6,
    .separation = 0.075,
};

const MatterRules kPhaseChangeRules{
    .columns = 8,
    .rows = 5,
    .radius = 0.032,
    .pitch = 1.08,
    .homeBottom = 0.90,
    .seed = 3,
    .randomStart = false,
    .tremble = 0.004,
    .damping = 0.93,
    .liquidJitter = true,
    .liquidTop = 0.45,
    .aspect = 1.7,
    .separation = 0.08,
};

MatterBox::MatterBox(const MatterRules& rules)
    : m_rules(&rules)
    , m_rng(rules.seed)
{
    // A solid's particles touch their neighbours: the lattice is a block of close rows resting
    // near the floor, its spacing a little over one particle diameter.
    const int n = rules.columns * rules.rows;
    const double step = latticeStep();
    const double left = 0.5 - step / rules.aspect * (rules.columns - 1) / 2;
    const double top = rules.homeBottom - step * (rules.rows - 1);
    for (int i = 0; i < n; ++i) {
        const int row = i / rules.columns, column = i % rules.columns;
        m_home.push_back({.x = left + step / rules.aspect * column, .y = top + step * row});
    }
    m_ps = m_home;
    if (rules.randomStart)
        scatterVelocities(1);
}

void MatterBox::scatterVelocities(double f)
{
    for (MatterParticle& p : m_ps) {
        const double u1 = m_rng.nextDouble();
        const double u2 = m_rng.nextDouble();
        p.vx = (u1 - 0.5) * 0.02 * f;
        p.vy = (u2 - 0.5) * 0.02 * f;
    }
}

void MatterBox::step(MatterState state)
{
    for (size_t i = 0; i < m_ps.size(); ++i) {
        switch (state) {
        case MatterState::solid:
            lattice(m_ps[i], m_home[i]);
            break;
        case MatterState::liquid:
            liquid(m_ps[i]);
            break;
        case MatterState::gas:
            gas(m_ps[i]);
            break;
        }
    }
    if (state == MatterState::liquid)
        separate();
    if (state == MatterState::gas) {
        const DiscSpace drawn{m_rules->aspect, m_rules->radius,
                              QRectF(QPointF(kGasLeft, kGasTop), QPointF(kGasRight, kGasBottom))};
        m_spacing.apply(m_ps.size(), drawn, false, [this](size_t i) {
            MatterParticle& p = m_ps[i];
            return DiscRefs{p.x, p.y, p.vx, p.vy};
        });
    }
}

void MatterBox::lattice(MatterParticle& p, const MatterParticle& home)
{
    p.x += (home.x - p.x) * kHomePull;
    p.y += (home.y - p.y) * kHomePull;
    const double u1 = m_rng.nextDouble();
    const double u2 = m_rng.nextDouble();
    p.x += (u1 - 0.5) * m_rules->tremble;
    p.y += (u2 - 0.5) * m_rules->tremble;
}

void MatterBox::liquid(MatterParticle& p)
{
    const double u1 = m_rng.nextDouble();
    double vx = p.vx * m_rules->damping + (u1 - 0.5) * 0.006;
    double vy = p.vy * m_rules->damping + 0.0016;
    if (m_rules->liquidJitter) {
        const double u2 = m_rng.nextDouble();
        const double u3 = m_rng.nextDouble();
        vx += (u2 - 0.5) * 0.002;
        vy += (u3 - 0.5) * 0.002;
    }
    double x = p.x + vx, y = p.y + vy;
    if (x < kLiquidSide) {
        x = kLiquidSide;
        vx = std::abs(vx) * 0.5;
    } else if (x > 1 - kLiquidSide) {
        x = 1 - kLiquidSide;
        vx = -std::abs(vx) * 0.5;
    }
    if (y > kLiquidFloor) {
        y = kLiquidFloor;
        vy = -std::abs(vy) * 0.3;
    } else if (y < m_rules->liquidTop) {
        y = m_rules->liquidTop;
        vy = std::abs(vy);
    }
    p = {x, y, vx, vy};
}

void MatterBox::gas(MatterParticle& p)
{
    if (std::hypot(p.vx, p.vy) < 0.013) {
        const double u1 = m_rng.nextDouble();
        const double u2 = m_rng.nextDouble();
        p.vx = p.vx * 1.4 + (u1 - 0.5) * 0.02;
        p.vy = p.vy * 1.4 + (u2 - 0.5) * 0.02;
    }
    p.x += p.vx;
    p.y += p.vy;
    bounceInside(p.x, p.vx, kGasLeft, kGasRight);
    bounceInside(p.y, p.vy, kGasTop, kGasBottom);
}

void MatterBox::separate()
{
    const double a = m_rules->aspect;
    const double keep = m_rules->separation;
    const size_t n = m_ps.size();
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t j = 0; j < n; ++j) {
            for (size_t k = j + 1; k < n; ++k) {
                MatterParticle& pj = m_ps[j];
                MatterParticle& pk = m_ps[k];
                const double dx = (pk.x - pj.x) * a, dy = pk.y - pj.y;
                const double d2 = dx * dx + dy * dy;
                if (!(d2 < keep * keep))
                    continue;
                const double d = std::sqrt(d2);
                const double nx = d > 1e-9 ? dx / d : 1.0, ny = d > 1e-9 ? dy / d : 0.0;
                const double c = (keep - d) / 2;
                pj.x -= nx * c / a;
                pj.y -= ny * c;
                pk.x += nx * c / a;
                pk.y += ny * c;
                const double s = (pk.vx - pj.vx) * a * nx + (pk.vy - pj.vy) * ny;
                if (s < 0) {
                    const double ux = nx * s / 2 / a, uy = ny * s / 2;
                    pj.vx += ux;
                    pj.vy += uy;
                    pk.vx -= ux;
                    pk.vy -= uy;
                }
            }
        }
    }
    for (MatterParticle& p : m_ps) {
        p.x = std::clamp(p.x, kLiquidSide, 1 - kLiquidSide);
        p.y = std::clamp(p.y, m_rules->liquidTop, kLiquidFloor);
    }
}

double matterScatterFactor(MatterState s)
{
    switch (s) {
    case MatterState::gas:
        return 2.2;
    case MatterState::liquid:
        return 1;
    default:
        return 0.4;
    }
}

QString matterStateName(MatterState s)
{
    switch (s) {
    case MatterState::solid:
        return QStringLiteral("Хатуу");
    case MatterState::liquid:
        return QStringLiteral("Шингэн");
    default:
        return QStringLiteral("Хий");
    }
}

QString matterStateHint(MatterState s)
{
    switch (s) {
    case MatterState::solid:
        return QStringLiteral("Бөөмс эмх цэгцтэй, зөвхөн чичирнэ.");
    case MatterState::liquid:
        return QStringLiteral("Бөөмс сул холбоотой, гулсан урсана.");
    default:
        return QStringLiteral("Бөөмс хурдан, бүх зайд тархана.");
    }
}

MatterState waterStateAt(double celsius)
{
    if (celsius < 0)
        return MatterState::solid;
    return celsius < 100 ? MatterState::liquid : MatterState::gas;
}

QString waterStateName(MatterState s)
{
    switch (s) {
    case MatterState::solid:
        return QStringLiteral("Мөс (хатуу)");
    case MatterState::liquid:
        return QStringLiteral("Ус (шингэн)");
    default:
        return QStringLiteral("Уур (хий)");
    }
}

QColor waterStateColour(MatterState s)
{
    switch (s) {
    case MatterState::solid:
        return QColor::fromRgba(0xFF7FB8E6);
    case MatterState::liquid:
        return QColor::fromRgba(0xFF3D84C6);
    default:
        return QColor::fromRgba(0xFFBBC4CC);
    }
}

QString celsiusWhole(double celsius)
{
    return numText(celsius, 0);
}

QColor iceFireThumb(double celsius)
{
    const double f = std::clamp((celsius + 20) / 140, 0.0, 1.0);
    const QColor a = QColor::fromRgba(0xFF7FB8E6), b = QColor::fromRgba(0xFFD94B3D);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f),
                            float(a.greenF() + (b.greenF() - a.greenF()) * f),
                            float(a.blueF() + (b.blueF() - a.blueF()) * f));
}

}  // namespace zirvel::ms
