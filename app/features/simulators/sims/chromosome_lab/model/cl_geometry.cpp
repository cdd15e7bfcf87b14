#include "app/features/simulators/sims/chromosome_lab/model/cl_geometry.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double len(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

double proj(QPointF p, QPointF a, QPointF b)
{
    const QPointF v = b - a;
    const double l2 = dot(v, v);
    return l2 == 0 ? 0 : std::clamp(dot(p - a, v) / l2, 0.0, 1.0);
}

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

QPointF mix(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

QRectF mix(const QRectF& a, const QRectF& b, double t)
{
    return {mix(a.topLeft(), b.topLeft(), t), QSizeF(mix(a.width(), b.width(), t),
                                                     mix(a.height(), b.height(), t))};
}

template <class T>
QHash<QString, const T*> byId(const std::vector<T>& items)
{
    QHash<QString, const T*> out;
    for (const T& x : items)
        out.insert(x.id, &x);
    return out;
}

}  // namespace

double clSegDist(QPointF p, QPointF a, QPointF b)
{
    return len(p - (a + (b - a) * proj(p, a, b)));
}

const ClBody* clHitBody(const ClScene& scene, QPointF point, double limit)
{
    const ClBody* hit = nullptr;
    double best = limit;
    for (const ClBody& b : scene.bodies) {
        const double d = std::min(clSegDist(point, b.start, b.centromere),
                                  clSegDist(point, b.centromere, b.end));
        if (d <= best) {
            best = d;
            hit = &b;
        }
    }
    return hit;
}

double clFractionAt(const ClBody& body, QPointF point)
{
    const double f = body.f();
    if (clSegDist(point, body.start, body.centromere) > clSegDist(point, body.centromere, body.end))
        return f + proj(point, body.centromere, body.end) * (1 - f);
    return proj(point, body.start, body.centromere) * f;
}

double clEquatorX(QSizeF size)
{
    return clMainCell(size).center().x();
}

double clEquatorBand(QSizeF size)
{
    return 0.08 * clMainCell(size).width();
}

std::shared_ptr<const ClScene> ClScene::lerp(const std::shared_ptr<const ClScene>& a,
                                             const std::shared_ptr<const ClScene>& b, double t)
{
    if (t >= 1 || !a)
        return b;
    if (t <= 0)
        return a;
    auto out = std::make_shared<ClScene>();
    out->size = b->size;
    out->marks = b->marks;
    out->labels = b->labels;
    out->labelAlpha = t;

    const auto bodies = byId(a->bodies);
    for (const ClBody& to : b->bodies) {
        const ClBody* from = bodies.value(to.id);
        if (!from && !to.id.isEmpty())
            from = bodies.value(to.id.chopped(1) + QLatin1Char('0'));
        ClBody m = to;
        if (from) {
            m.start = mix(from->start, to.start, t);
            m.centromere = mix(from->centromere, to.centromere, t);
            m.end = mix(from->end, to.end, t);
            m.width = mix(from->width, to.width, t);
            m.alpha = mix(from->alpha, to.alpha, t);
        } else {
            m.alpha = to.alpha * t;
        }
        out->bodies.push_back(std::move(m));
    }

    const auto cells = byId(a->cells);
    for (const ClCellShape& to : b->cells) {
        const ClCellShape* from = cells.value(to.id);
        if (!from && !to.id.isEmpty())
            from = cells.value(to.id.chopped(1));
        if (!from) {
            out->cells.push_back(to);
            continue;
        }
        ClCellShape m = to;
        m.rect = mix(from->rect, to.rect, t);
        m.pinch = mix(from->pinch, to.pinch, t);
        m.nuclei.clear();
        if (from->nuclei.size() == to.nuclei.size()) {
            for (std::size_t i = 0; i < to.nuclei.size(); ++i) {
                const ClNucleus& s = from->nuclei[i];
                const ClNucleus& e = to.nuclei[i];
                m.nuclei.push_back({mix(s.center, e.center, t), mix(s.radius, e.radius, t),
                                    mix(s.alpha, e.alpha, t),
                                    t >= 0.5 ? e.nucleolus : s.nucleolus});
            }
        } else {
            for (const ClNucleus& e : to.nuclei)
                m.nuclei.push_back({e.center, e.radius * (0.4 + 0.6 * t), e.alpha * t,
                                    e.nucleolus && t > 0.6});
        }
        out->cells.push_back(std::move(m));
    }

    const auto spindles = byId(a->spindles);
    for (const ClSpindle& to : b->spindles) {
        ClSpindle m = to;
        if (const ClSpindle* from = spindles.value(to.id)) {
            m.poleA = mix(from->poleA, to.poleA, t);
            m.poleB = mix(from->poleB, to.poleB, t);
            m.bulge = mix(from->bulge, to.bulge, t);
            m.alpha = mix(from->alpha, to.alpha, t);
        } else {
            m.bulge = to.bulge * t;
            m.alpha = to.alpha * t;
        }
        out->spindles.push_back(std::move(m));
    }
    return out;
}

}  // namespace zirvel
