#include "app/features/simulators/sims/precip_lab/model/precip_lab_stage.h"

#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"

#include <algorithm>
#include <cmath>

namespace zirvel::pl {

namespace {

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

bool busyPhase(PlPhase p)
{
    return p == PlPhase::mixing || p == PlPhase::filtering || p == PlPhase::drying;
}

int funnelBuilds = 0;

}  // namespace

PlScene plSceneOf(PlPhase phase)
{
    switch (phase) {
    case PlPhase::filtering:
    case PlPhase::filtered:
        return PlScene::filter;
    case PlPhase::drying:
    case PlPhase::dried:
        return PlScene::dry;
    default:
        return PlScene::mix;
    }
}

double plStageT(const PlStageInput& in)
{
    return busyPhase(in.phase) ? clamp01(in.run) : 1.0;
}

double plStageK(double height)
{
    return std::clamp(height / 260, 1.0, 2.0);
}

double plHash(int n)
{
    return fractSinHash(n, 78.233);
}

double plLcg(int i, int k)
{
    const long long v = (9301LL * i + k) % 233280;
    return double(v < 0 ? v + 233280 : v) / 233280.0;
}

QPointF plRotate(QPointF point, QPointF pivot, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const QPointF d = point - pivot;
    return pivot + QPointF(d.x() * c - d.y() * s, d.x() * s + d.y() * c);
}

PlMixGeometry plMixGeometry(const PlStageInput& in, QSizeF size)
{
    PlMixGeometry m;
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return m;
    const double t = plStageT(in), k = plStageK(H), cx = W / 2;
    const double c = std::min(0.23 * W, 116 * k), e = std::min(0.56 * H, 126 * k);
    m.beaker = QRectF(cx - c / 2, 0.86 * H - e, c, e);
    switch (in.phase) {
    case PlPhase::mixing:
        m.pour = clamp01(t / 0.42);
        break;
    case PlPhase::settled:
    case PlPhase::dissolved:
        m.pour = 1;
        break;
    default:
        m.pour = 0;
    }
    if (in.hasPrecipitate) {
        if (in.phase == PlPhase::settled)
            m.settle = 1;
        else if (in.phase == PlPhase::mixing)
            m.settle = clamp01((t - 0.4) / 0.6);
    }
    const double g = m.pour, q = m.settle;
    const QSizeF flask(0.64 * c, 0.46 * e);
    m.leftFlask = QRectF(QPointF(cx - 1.3 * c - flask.width() / 2, 0.28 * H - flask.height() / 2), flask);
    m.rightFlask = QRectF(QPointF(cx + 1.3 * c - flask.width() / 2, 0.28 * H - flask.height() / 2), flask);
    m.flaskFill = (1 - 0.55 * g) * 0.55;
    m.tilt = 0.4 * g;

    const auto beaker = labGlass(LabVessel::beaker, m.beaker);
    m.beakerFill = 0.62 * g;
    m.floorY = beaker->levelY(0);
    m.surfaceY = beaker->levelY(m.beakerFill);
    m.liquid = plBlend(in.cation, in.anion);
    if (in.hasPrecipitate)
        m.liquid = plBlend(m.liquid, in.solution, 0.85 * q);
    else if (in.solution != kPlClearWater)
        m.liquid = plBlend(m.liquid, in.solution, 0.85 * g);
    m.hasLiquid = m.beakerFill > 0.005;
    if (m.hasLiquid) {
        const double B = beaker->halfWidthAt(m.surfaceY);
        m.liquidArea = QRectF(QPointF(cx - B, m.surfaceY + 0.136 * B), QPointF(cx + B, m.floorY));
        if (in.hasPrecipitate) {
            m.sediment = 0.26 * e * q;
            const double b = clamp01(g / 0.35) * (1 - q);
            if (b > 0.01) {
                m.cloud = b;
                m.cloudSize = 0.36 * c;
                const double y0 = m.liquidArea.top() + 0.42 * m.cloudSize;
                const double y1 = std::max(y0, m.floorY - m.sediment - 0.35 * m.cloudSize);
                m.cloudY = y0 + (y1 - y0) * q;
            }
            if (q > 0 && q < 0.99) {
                m.flakes = true;
                m.flakeOpacity = clamp01(q / 0.12) * (1 - q);
            }
        }
        m.bubbles = in.gas && g > 0.25;
    }
    if (in.phase == PlPhase::mixing && t < 0.46) {
        m.stream = clamp01(t / 0.08) * clamp01((0.46 - t) / 0.08);
        m.streamWidth = m.stream * std::max(0.048 * c, 2.5);
        const auto lf = labGlass(LabVessel::flask, m.leftFlask);
        const auto rf = labGlass(LabVessel::flask, m.rightFlask);
        const QPointF lPivot(m.leftFlask.center().x(), m.leftFlask.bottom());
        const QPointF rPivot(m.rightFlask.center().x(), m.rightFlask.bottom());
        m.leftLip = plRotate(QPointF(lf->rim().right(), m.leftFlask.top()), lPivot, m.tilt);
        m.rightLip = plRotate(QPointF(rf->rim().left(), m.rightFlask.top()), rPivot, -m.tilt);
        const double y = m.hasLiquid ? m.surfaceY : m.floorY;
        m.leftLanding = QPointF(cx - 0.2 * c, y);
        m.rightLanding = QPointF(cx + 0.2 * c, y);
        if (m.stream <= 0)
            m.streamWidth = 0;
    }
    m.labelAt = QPointF(cx, 0.86 * H + 11);
    switch (in.phase) {
    case PlPhase::settled:
        m.label = QStringLiteral("Тунадас");
        break;
    case PlPhase::dissolved:
        m.label = QStringLiteral("Тунадас үүсээгүй");
        break;
    case PlPhase::idle:
        m.label = QStringLiteral("Хоёр уусмалыг хольё");
        break;
    default:
        break;
    }
    return m;
}

std::shared_ptr<const PlFunnelShape> PlFunnelShape::of(double x0, double y0, double y1, double y2,
                                                       double d)
{
    static std::array<double, 5> lastIn{};
    static std::shared_ptr<const PlFunnelShape> last;
    const std::array<double, 5> args{x0, y0, y1, y2, d};
    if (last && args == lastIn)
        return last;
    auto f = std::make_shared<PlFunnelShape>();
    ++funnelBuilds;
    const double g = d / 2;
    const double u = std::min(0.3 * (y2 - y1), 2.5);
    f->centerX = x0;
    f->body.moveTo(x0 - g, y0);
    f->body.lineTo(x0 + g, y0);
    f->body.lineTo(x0 + 5.5, y1);
    f->body.lineTo(x0 + 5.5, y2 - u);
    f->body.lineTo(x0 - 5.5, y2);
    f->body.lineTo(x0 - 5.5, y1);
    f->body.closeSubpath();
    f->outline.moveTo(x0 - g, y0);
    f->outline.lineTo(x0 - 5.5, y1);
    f->outline.lineTo(x0 - 5.5, y2);
    f->outline.lineTo(x0 + 5.5, y2 - u);
    f->outline.lineTo(x0 + 5.5, y1);
    f->outline.lineTo(x0 + g, y0);
    const double mh = 6 * d / 46;
    f->mouth = QRectF(x0 - g, y0 - mh / 2, d, mh);
    f->backRim.arcMoveTo(f->mouth, 180);
    f->backRim.arcTo(f->mouth, 180, -180);
    f->frontRim.arcMoveTo(f->mouth, 180);
    f->frontRim.arcTo(f->mouth, 180, 180);
    const double z = g - 7, ya = y0 + 5, yb = y1 - 3;
    f->paperHalfWidth = z;
    f->paperTop = ya;
    f->paperTip = yb;
    f->paper.moveTo(x0 - z, ya);
    f->paper.quadTo(x0, ya - 0.17 * z, x0 + z, ya);
    f->paper.lineTo(x0 + 1.5, yb);
    f->paper.lineTo(x0 - 1.5, yb);
    f->paper.closeSubpath();
    f->paperEdge.moveTo(x0 - z, ya);
    f->paperEdge.quadTo(x0, ya + 0.17 * z, x0 + z, ya);
    f->fold.moveTo(x0 + 0.15 * z, ya + 2);
    f->fold.lineTo(x0 + 1, yb - 3);
    const QPointF top(x0 - g, y0), neck(x0 - 5.5, y1), inward(0.055 * d, 0);
    f->shine.moveTo(top + 0.17 * (neck - top) + inward);
    f->shine.lineTo(top + 0.7 * (neck - top) + inward);
    lastIn = args;
    last = f;
    return last;
}

int plFunnelBuilds()
{
    return funnelBuilds;
}

bool plResidue(const PlFunnelShape& funnel, double r, QPainterPath& out)
{
    out.clear();
    const double ya = funnel.paperTop, yb = funnel.paperTip, z = funnel.paperHalfWidth;
    const double span = yb - ya;
    const double hr = 0.44 * span * clamp01(r);
    if (!(hr > 0.6) || !(span > 0))
        return false;
    const double x0 = funnel.centerX, top = yb - hr, gr = z * hr / span, q4 = gr / 2;
    out.moveTo(x0 - gr, top);
    for (int i = 0; i < 4; ++i) {
        const double x = x0 - gr + i * q4;
        out.quadTo(x + q4 / 2, top - (0.16 * plLcg(i, 2375557) + 0.22) * hr, x + q4, top);
    }
    out.lineTo(x0 + 1.5, yb);
    out.lineTo(x0 - 1.5, yb);
    out.closeSubpath();
    return true;
}

PlFilterGeometry plFilterGeometry(const PlStageInput& in, QSizeF size)
{
    PlFilterGeometry f;
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return f;
    const double t = plStageT(in), k = plStageK(H), cx = W / 2;
    const double b = std::min(0.21 * W, 100 * k);
    f.b = b;
    f.residue = clamp01((t - 0.12) / 0.68);
    f.strokeScale = std::clamp(b / 118, 0.55, 1.6);
    f.funnel = PlFunnelShape::of(cx, 0.16 * H, 0.5 * H, 0.585 * H, 1.5 * b);
    const QSizeF pour(0.56 * b, 0.44 * b);
    f.pourBeaker = QRectF(QPointF(cx - 1.23 * b - pour.width() / 2, 0.16 * H + 2), pour);
    f.pivot = f.pourBeaker.topRight();
    f.suspension = plBlend(in.precipitate, in.solution, 0.45);
    f.pourFill = (1 - clamp01(t / 0.55)) * 0.55;
    f.pourTilt = clamp01(t / 0.18) * 0.45;
    if (t > 0.06 && t < 0.62) {
        f.stream = clamp01((t - 0.06) / 0.08) * clamp01((0.62 - t) / 0.1);
        f.streamWidth = f.stream * std::max(0.0504 * b, 2.5);
        f.streamTo = QPointF(cx - 0.45 * b, 0.16 * H + 8);
    }
    f.receiver = QRectF(QPointF(cx - b / 2, 0.585 * H + 7), QPointF(cx + b / 2, 0.9 * H));
    f.filtrate = clamp01((t - 0.18) / 0.7) * 0.62;
    if (in.phase == PlPhase::filtering && t > 0.16 && t < 0.96) {
        f.drops = true;
        f.dropSize = std::clamp(0.028 * b, 2.2, 4.0);
        const auto glass = labGlass(LabVessel::beaker, f.receiver);
        const double from = 0.585 * H + 2.6 * f.dropSize, to = glass->levelY(f.filtrate);
        for (int i = 0; i < 3; ++i) {
            const double m = std::fmod(1.7 * in.loop + i / 3.0, 1.0);
            f.dropAt[size_t(i)] = QPointF(cx, from + (to - from) * (m < 0 ? m + 1 : m));
        }
    }
    f.residueLabel = QPointF(cx - 0.75 * b - 32, 0.5 * H - 4);
    f.filtrateLabel = QPointF(cx + b / 2 + 34, f.receiver.center().y());
    return f;
}

PlDryGeometry plDryGeometry(const PlStageInput& in, QSizeF size)
{
    PlDryGeometry d;
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return d;
    const double t = plStageT(in), k = plStageK(H), cx = W / 2;
    const double b = std::min(0.3 * W, 156 * k), c = 0.15 * b;
    const double hd = std::min(1.6 * c, 0.22 * H), y0 = 0.6 * H;
    d.b = b;
    d.dish = QRectF(cx - b / 2, y0, b, 1.05 * c);
    const double g = 0.64 * b;
    d.heapWidth = g;
    d.heapHeight = hd;
    d.heapScale = hd / (16 * g / 44);
    d.heapBase = QPointF(cx, y0);
    d.heap = plBlend(in.precipitate, 0xFF000000, 0.24 * (1 - t));
    for (int i = 0; i < 10; ++i) {
        const double v = clamp01((t - 0.3 - 0.35 * plHash(3 * i + 12)) * 3);
        if (v <= 0.02)
            continue;
        const double x = cx - 0.4 * g + ((i + 0.5 + 0.6 * (plHash(3 * i + 13) - 0.5)) / 10) * 0.8 * g;
        const double A = (x - cx) / (g / 2);
        const double hx = std::clamp(std::max(0.0, (1 - A * A) * hd) - 3, 0.0, hd);
        const double y = y0 - 3 - (0.7 * plHash(3 * i + 11) + 0.15) * hx;
        const double s = (3.5 * plLcg(i, 798053) + 5) * std::clamp(b / 156, 0.8, 1.6) * v;
        d.crystals.push_back({QPointF(x, y), s, 2 * M_PI * plHash(i + 40)});
    }
    if (in.phase == PlPhase::drying) {
        const double e = clamp01((1 - t) * 2);
        if (e > 0.02) {
            d.steam = e;
            d.steamHeight = (0.26 * H + 22) * e;
            for (int i = 0; i < 3; ++i)
                d.steamFrom[size_t(i)] = QPointF(cx - 0.2 * b + 0.2 * b * i, y0 - hd - 6);
        }
    }
    d.labelAt = QPointF(cx, y0 + c + 18);
    if (in.phase != PlPhase::dried)
        d.label = QStringLiteral("Хатааж байна");
    else if (in.kind == PlKind::hydroxide)
        d.label = QStringLiteral("Цэвэр гидроксид");
    else if (in.kind == PlKind::mixture)
        d.label = QStringLiteral("FeS ба S-ийн холимог");
    else
        d.label = QStringLiteral("Цэвэр давс");
    return d;
}

}  // namespace zirvel::pl
