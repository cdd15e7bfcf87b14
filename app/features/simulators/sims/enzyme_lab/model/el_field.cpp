#include "app/features/simulators/sims/enzyme_lab/model/el_field.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zirvel {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kMaxProducts = 40;

QPointF turned(QPointF v, double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

int nearestWhole(double x)
{
    return int(std::lround(x));  // halves away from zero
}

std::vector<size_t> orderBy(const std::vector<ElEnzP>& enzymes, double ElEnzP::*key)
{
    std::vector<size_t> order(enzymes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return enzymes[a].*key < enzymes[b].*key; });
    return order;
}

}  // namespace

QPointF ElEnzP::site() const
{
    return pos + 0.0527 * QPointF(std::sin(angle), -std::cos(angle));
}

ElField::ElField(std::uint64_t seed) : m_rng(seed) {}

const ElSubP* ElField::substrate(int id) const
{
    for (const ElSubP& s : m_substrates)
        if (s.id == id)
            return &s;
    return nullptr;
}

ElSubP* ElField::findSub(int id)
{
    return const_cast<ElSubP*>(std::as_const(*this).substrate(id));
}

QPointF ElField::randPos()
{
    const double r1 = m_rng.nextDouble();
    const double r2 = m_rng.nextDouble();
    return {0.08 + r1 * (width - 0.16), 0.1 + r2 * 0.8};
}

QPointF ElField::randVel()
{
    const double theta = m_rng.nextDouble() * kTwoPi;
    return {std::cos(theta), std::sin(theta)};
}

void ElField::bounce(QPointF& pos, QPointF& vel, double radius) const
{
    if (pos.x() < radius || pos.x() > width - radius) {
        pos.setX(std::clamp(pos.x(), radius, std::max(radius, width - radius)));
        vel.setX(-vel.x());
    }
    const double top = 0.06 + radius / 2, bottom = 0.94 - radius / 2;
    if (pos.y() < top || pos.y() > bottom) {
        pos.setY(std::clamp(pos.y(), top, bottom));
        vel.setY(-vel.y());
    }
}

// The enzyme lets go of what it holds or awaits: that substrate is undocked, loses its target and
// rests 0.04 above the site.
void ElField::letGo(ElEnzP& e)
{
    const int id = e.bound >= 0 ? e.bound : e.incoming;
    if (ElSubP* s = findSub(id)) {
        s->docked = false;
        s->target = -1;
        s->pos = e.site() - QPointF(0, 0.04);
    }
    e.bound = -1;
    e.incoming = -1;
    e.dwell = 0;
}

void ElField::setEnzymeCount(int n)
{
    n = std::max(n, 0);
    while (int(m_enzymes.size()) > n) {
        ElEnzP& last = m_enzymes.back();
        if (last.bound >= 0)
            letGo(last);  // a docked substrate is set free above the site it sat in
        else if (ElSubP* s = findSub(last.incoming))
            s->target = -1;  // one on its way drifts freely again
        m_enzymes.pop_back();
    }
    while (int(m_enzymes.size()) < n) {
        ElEnzP e;
        e.pos = randPos();
        e.vel = randVel();
        e.angle = m_rng.nextDouble() * kTwoPi;
        e.denatureKey = m_rng.nextDouble();
        e.inhibitKey = m_rng.nextDouble();
        m_enzymes.push_back(e);
    }
}

void ElField::setSubstrateCount(int n)
{
    for (ElEnzP& e : m_enzymes) {
        e.bound = -1;
        e.incoming = -1;
        e.dwell = 0;
    }
    m_substrates.clear();
    pendingBinds = 0;
    for (int i = 0; i < n; ++i) {
        ElSubP s;
        s.id = m_nextId++;
        s.pos = randPos();
        s.vel = randVel();
        s.angle = m_rng.nextDouble() * kTwoPi;
        m_substrates.push_back(s);
    }
}

void ElField::setInhibited(ElInhibitor inhibitor, double share)
{
    const int k = inhibitor == ElInhibitor::none
                      ? 0
                      : nearestWhole(double(m_enzymes.size()) * std::clamp(share, 0.0, 1.0));
    const auto order = orderBy(m_enzymes, &ElEnzP::inhibitKey);
    for (size_t i = 0; i < order.size(); ++i) {
        ElEnzP& e = m_enzymes[order[i]];
        const ElInhibitor want = int(i) < k ? inhibitor : ElInhibitor::none;
        if (want != ElInhibitor::none && e.inhibitor == ElInhibitor::none && e.busy())
            continue;  // inhibited once it is free
        e.inhibitor = want;
    }
}

void ElField::setDenatured(double share)
{
    const int k = nearestWhole(double(m_enzymes.size()) * std::clamp(share, 0.0, 1.0));
    const auto order = orderBy(m_enzymes, &ElEnzP::denatureKey);
    for (size_t i = 0; i < order.size(); ++i) {
        ElEnzP& e = m_enzymes[order[i]];
        const bool want = int(i) < k;
        if (want && !e.denatured)
            letGo(e);
        e.denatured = want;
    }
}

void ElField::step(double dt, double dwell, double speed, double phDeform, bool bubbles)
{
    const double h = std::clamp(dt, 0.0, 0.05);
    // 1. Enzymes drift and change shape.
    for (ElEnzP& e : m_enzymes) {
        const double target = e.denatured                                 ? 1.0
                              : e.inhibitor == ElInhibitor::noncompetitive ? 0.55
                                                                          : phDeform;
        e.morph += (target - e.morph) * std::min(3 * h, 1.0);
        if (e.bound >= 0)
            continue;
        e.vel = turned(e.vel, (m_rng.nextDouble() - 0.5) * 0.6 * h * 2);
        e.pos += e.vel * 0.03 * speed * h;
        bounce(e.pos, e.vel, 0.085);
        e.angle += (m_rng.nextDouble() - 0.5) * h * 0.6 * speed;
    }
    // 2. Held substrates ride along and are released as two products.
    for (ElEnzP& e : m_enzymes) {
        if (e.bound < 0)
            continue;
        ElSubP* s = findSub(e.bound);
        if (!s) {
            e.bound = -1;
            continue;
        }
        s->pos = e.site();
        s->angle = e.angle;
        e.dwell -= h;
        if (e.dwell > 0)
            continue;
        const int id = e.bound;
        m_substrates.erase(std::remove_if(m_substrates.begin(), m_substrates.end(),
                                          [&](const ElSubP& p) { return p.id == id; }),
                           m_substrates.end());
        e.bound = -1;
        const double a = e.angle;
        const QPointF up(std::sin(a), -std::cos(a));
        const QPointF side(-std::cos(a), -std::sin(a));
        const QPointF site = e.site();
        if (!bubbles) {
            m_products.push_back({site - 0.018 * side, 0.14 * (up - side), a, 0, 0});
            m_products.push_back({site + 0.018 * side, 0.14 * (up + side), a, 0, 1});
        } else {
            m_products.push_back(
                {site + 0.02 * side, QPointF(-0.05 * std::cos(a), -0.18), 0, 0, 2});
            m_products.push_back(
                {site - 0.02 * side, QPointF(0.05 * std::cos(a), -0.15), 0, 0, 2});
        }
    }
    // 3. Owed bindings: the nearest free site and free substrate pair up.
    while (pendingBinds > 0) {
        int bestE = -1, bestS = -1;
        double best = 0;
        for (size_t i = 0; i < m_enzymes.size(); ++i) {
            const ElEnzP& e = m_enzymes[i];
            if (e.denatured || e.inhibitor != ElInhibitor::none || e.busy())
                continue;
            const QPointF site = e.site();
            for (size_t j = 0; j < m_substrates.size(); ++j) {
                const ElSubP& s = m_substrates[j];
                if (s.target >= 0 || s.docked)
                    continue;
                const double d = length(s.pos - site);
                if (bestE < 0 || d < best) {
                    bestE = int(i);
                    bestS = int(j);
                    best = d;
                }
            }
        }
        if (bestE < 0)
            break;
        m_substrates[size_t(bestS)].target = bestE;
        m_enzymes[size_t(bestE)].incoming = m_substrates[size_t(bestS)].id;
        --pendingBinds;
    }
    // 4. Substrates drift, or head straight for their enzyme's site and dock.
    for (ElSubP& s : m_substrates) {
        if (s.docked)
            continue;
        if (s.target < 0) {
            s.vel = turned(s.vel, (m_rng.nextDouble() - 0.5) * 1.5 * h * 2);
            s.pos += s.vel * 0.16 * speed * h;
            bounce(s.pos, s.vel, 0.04);
            s.angle += (m_rng.nextDouble() - 0.5) * h * 2 * speed;
            continue;
        }
        ElEnzP& e = m_enzymes[size_t(s.target)];
        const QPointF site = e.site();
        const QPointF to = site - s.pos;
        const double d = length(to);
        if (d <= 0.9 * h || d < 0.012) {
            s.pos = site;
            s.docked = true;
            s.angle = e.angle;
            e.incoming = -1;
            e.bound = s.id;
            e.dwell = dwell;
        } else {
            s.pos += to / d * 0.9 * h;
            const double diff = std::remainder(e.angle - s.angle, kTwoPi);
            s.angle += diff * std::min(6 * h, 1.0);
        }
    }
    // 5. Products: bubbles rise, pieces slow down but never stop.
    for (ElProdP& p : m_products) {
        p.age += h;
        if (p.kind == 2) {
            p.pos += p.vel * h;
            continue;
        }
        p.vel = turned(p.vel * (1 - 0.8 * h), (m_rng.nextDouble() - 0.5) * 0.4 * h * 2);
        const double len = length(p.vel);
        if (len < 0.05)
            p.vel = len > 0 ? p.vel * (0.05 / len) : QPointF(0.05, 0);
        p.pos += p.vel * speed * h;
        bounce(p.pos, p.vel, 0.03);
    }
    // 6. Clean-up.
    m_products.erase(std::remove_if(m_products.begin(), m_products.end(),
                                    [](const ElProdP& p) {
                                        return p.kind == 2 ? (p.age > 2.6 || p.pos.y() < 0.02)
                                                           : p.age > 9;
                                    }),
                     m_products.end());
    if (int(m_products.size()) > kMaxProducts)
        m_products.erase(m_products.begin(), m_products.end() - kMaxProducts);
}

std::shared_ptr<ElField> elPreviewField()
{
    static const std::shared_ptr<ElField> field = [] {
        auto f = std::make_shared<ElField>(5);
        f->setEnzymeCount(4);
        f->setSubstrateCount(9);
        f->pendingBinds = 3;
        for (int i = 0; i < 90; ++i)
            f->step(1.0 / 60, i < 40 ? 0.4 : 100, 1);
        return f;
    }();
    return field;
}

}  // namespace zirvel
