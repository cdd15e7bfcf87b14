#include "app/features/simulators/sims/mixture_separate/view/mx_stage_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/app/random.h"
#include "platform/time/curves.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::mx {

namespace {

constexpr quint32 kBench = 0xFFE7D7C1;
constexpr quint32 kFunnelGlass = 0xFFF4FAFF;
constexpr quint32 kHeater = 0xFF3B2F2C;
constexpr quint32 kGlow = 0xFFFF7A45;
constexpr quint32 kPaperEdge = 0xFFA89C92;
constexpr quint32 kMagnetRed = 0xFFE03131;
constexpr quint32 kPole = 0xFFC9CED4;
constexpr quint32 kRod = 0xFFEAF4FB;
constexpr quint32 kJacket = 0xFFCDE7F9;
constexpr quint32 kSteam = 0xFF9CC7E8;
constexpr quint32 kPoured = 0xFF3D84C6;
constexpr quint32 kBoilText = 0xFFA8380C;

QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

QColor ink()
{
    return argb(kMxInk);
}

QColor glass(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(alpha);
    return c;
}

QColor withOpacity(QColor c, double opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

QColor blend(QColor a, QColor b, double f)
{
    const auto ch = [f](double x, double y) { return x + (y - x) * f; };
    return QColor::fromRgbF(float(ch(a.redF(), b.redF())), float(ch(a.greenF(), b.greenF())),
                            float(ch(a.blueF(), b.blueF())), float(ch(a.alphaF(), b.alphaF())));
}

QPen stroke(QColor colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

double frac(double x)
{
    return x - std::floor(x);
}

void fillRect(QPainter& p, const QRectF& r, QColor c)
{
    p.fillRect(r, c);
}

QPainterPath closed(QPainterPath path)
{
    path.closeSubpath();
    return path;
}

void strokePath(QPainter& p, const QPainterPath& path, const QPen& pen)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(path);
    p.restore();
}

void fillPath(QPainter& p, const QPainterPath& path, QColor c)
{
    p.fillPath(path, c);
}

void line(QPainter& p, QPointF a, QPointF b, const QPen& pen)
{
    p.setPen(pen);
    p.drawLine(a, b);
}

void dot(QPainter& p, QPointF centre, double r, QColor c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, r, r);
}

// A rounded rect filled in the heater colour, with the glow strip on its top edge.
void plateAt(QPainter& p, const QRectF& rect)
{
    QPainterPath body;
    body.addRoundedRect(rect, 7, 7);
    fillPath(p, body, argb(kHeater));
    QPainterPath glow;
    glow.addRoundedRect(QRectF(rect.left() + 12, rect.top() - 6, rect.width() - 24, 6), 3, 3);
    fillPath(p, glow, argb(kGlow));
}

}  // namespace

double mxGrainSize(MxSub sub)
{
    if (mxInfo(sub).soluble)
        return 7;
    return sub == MxSub::iron ? 5 : 6;
}

std::vector<MxGrain> mxGrains(MxSub sub, int count, int seed, double spread)
{
    platform::app::SeededRandom rng{std::uint64_t(seed)};
    const double g = mxGrainSize(sub);
    std::vector<MxGrain> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double u1 = rng.nextDouble(), u2 = rng.nextDouble(), u3 = rng.nextDouble(),
                     u4 = rng.nextDouble();
        out.push_back({120 + u1 * (128 - g), 278 - g - u2 * spread, 150 + 60 * u3, 40 * u4 - 20});
    }
    return out;
}

QPainterPath mxBeakerPath(double x, double y, double w, double h, double r)
{
    QPainterPath path(QPointF(x, y));
    path.lineTo(x, y + h - r);
    path.arcTo(QRectF(x, y + h - 2 * r, 2 * r, 2 * r), 180, 90);
    path.lineTo(x + w - r, y + h);
    path.arcTo(QRectF(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r), 270, 90);
    path.lineTo(x + w, y);
    return path;
}

std::vector<double> mxJarCentres(int picks)
{
    if (picks <= 0)
        return {};
    if (picks == 1)
        return {185};
    return {123, 247};
}

MxStagePainter::MxStagePainter(MxStageData data, double run, double loop)
    : m_data(std::move(data))
    , m_run(run)
    , m_loop(loop)
{
}

double MxStagePainter::t() const
{
    return platform::time::curves::easeOutCubic(std::clamp(m_run, 0.0, 1.0));
}

void MxStagePainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (W <= 0 || H <= 0)
        return;
    const double s = std::min(W / 370, H / 303);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    fillRect(p, QRectF(0, H - 22 * s, W, 22 * s), argb(kBench));
    line(p, QPointF(0, H - 22 * s), QPointF(W, H - 22 * s), QPen(ink(), 2 * s));
    p.translate((W - 370 * s) / 2, H - 303 * s);
    p.scale(s, s);

    if (!m_data.jars.empty())
        jars(p);
    const auto method = m_data.method;
    const bool ownVessels = method == MxMethod::evap || method == MxMethod::distill
                            || method == MxMethod::funnel;
    if (!ownVessels)
        beaker(p);
    if (m_data.stirring)
        stirRod(p);
    if (method) {
        switch (*method) {
        case MxMethod::filter: filter(p); break;
        case MxMethod::magnet: magnet(p); break;
        case MxMethod::dissolve: jug(p); break;
        case MxMethod::evap: evaporation(p); break;
        case MxMethod::distill: distillation(p); break;
        case MxMethod::funnel: separatingFunnel(p); break;
        }
    }
    p.restore();
}

void MxStagePainter::jars(QPainter& p) const
{
    const std::vector<double> centres = mxJarCentres(int(m_data.jars.size()));
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const MxSub sub = m_data.jars[i];
        const double cx = centres[i];
        const QPainterPath outline = mxBeakerPath(cx - 27, 40, 54, 60, 12);
        const QPainterPath body = closed(outline);
        fillPath(p, body, glass(0.7));
        p.save();
        p.setClipPath(body);
        if (mxInfo(sub).liquid) {
            fillRect(p, QRectF(cx - 27, 63, 54, 40), mxColor(sub));
            line(p, QPointF(cx - 27, 63), QPointF(cx + 27, 63), stroke(mxEdge(sub), 2));
        } else {
            QPainterPath heap;
            const QRectF r(QPointF(cx - 23, 76), QPointF(cx + 23, 102));
            heap.moveTo(r.left(), r.bottom());
            heap.lineTo(r.left(), r.top() + 12);
            heap.arcTo(QRectF(r.left(), r.top(), 24, 24), 180, -90);
            heap.lineTo(r.right() - 12, r.top());
            heap.arcTo(QRectF(r.right() - 24, r.top(), 24, 24), 90, -90);
            heap.lineTo(r.right(), r.bottom());
            heap.closeSubpath();
            p.setPen(stroke(mxEdge(sub), 1.5));
            p.setBrush(mxColor(sub));
            p.drawPath(heap);
            platform::app::SeededRandom rng{std::uint64_t(int(sub) + 3)};
            for (int k = 0; k < 14; ++k) {
                const double u1 = rng.nextDouble(), u2 = rng.nextDouble();
                dot(p, QPointF(cx - 18 + 36 * u1, 82 + 16 * u2), 1.3, mxEdge(sub));
            }
        }
        p.restore();
        strokePath(p, outline, stroke(ink(), 2.5));

        QFont font = AppText::body(12, {.color = kMxInk, .weight = 800}).font();
        const QFontMetricsF m(font);
        const QString label = m.elidedText(zirvel::tr(mxInfo(sub).label), Qt::ElideRight, 110);
        p.setFont(font);
        p.setPen(ink());
        p.drawText(QPointF(cx - m.horizontalAdvance(label) / 2, 104 + m.ascent()), label);
    }
}

void MxStagePainter::beaker(QPainter& p) const
{
    const QPainterPath outline = mxBeakerPath(115, 131, 140, 150, 20);
    const QPainterPath body = closed(outline);
    fillPath(p, body, glass(0.6));
    if (m_data.mix) {
        p.save();
        p.setClipPath(body);
        contents(p, *m_data.mix);
        p.restore();
    }
    strokePath(p, outline, stroke(ink(), 3));
    QPainterPath rim;
    rim.addRoundedRect(QRectF(QPointF(109, 128), QPointF(261, 132)), 2, 2);
    fillPath(p, rim, ink());
}

void MxStagePainter::contents(QPainter& p, const MxMix& mix) const
{
    const double a = m_data.stirring ? t() : 1;
    const double b = m_data.method == MxMethod::filter ? 0.35 + 0.65 * t() : 1;
    if (!mix.liquids.empty()) {
        if (mix.layered()) {
            const MxSub up = mix.upper(), low = mix.lower();
            fillRect(p, QRectF(QPointF(112, 232), QPointF(258, 284)), mxColor(low));
            const QColor half = blend(mxColor(up), mxColor(low), 0.5);
            fillRect(p, QRectF(QPointF(112, 192), QPointF(258, 232)), blend(half, mxColor(up), a));
            line(p, QPointF(112, 192), QPointF(258, 192), stroke(mxEdge(up), 2));
            line(p, QPointF(112, 232), QPointF(258, 232), stroke(withOpacity(mxEdge(up), a), 1.6));
        } else {
            const QColor colour = mix.liquids.size() >= 2
                                      ? blend(mxColor(MxSub::water), Qt::white, 0.3)
                                      : mxColor(mix.liquids.front());
            const double top = 281 - 90 * b;
            fillRect(p, QRectF(QPointF(112, top), QPointF(258, 284)), colour);
            line(p, QPointF(112, top), QPointF(258, top), stroke(mxEdge(mix.liquids.front()), 2));
        }
    }
    const bool liquid = !mix.liquids.empty();
    int k = 1;
    for (MxSub sub : mix.undissolved) {
        const int seed = 13 + 17 * k++;
        for (const MxGrain& g : mxGrains(sub, liquid ? 24 : 36, seed, liquid ? 18 : 44)) {
            const double y = m_data.stirring && liquid ? g.floatY + (g.y - g.floatY) * a : g.y;
            drawGrain(p, sub, g.x, y, g.angle * std::numbers::pi / 180, 1);
        }
    }
    if (m_data.stirring) {
        for (MxSub sub : mix.dissolved) {
            const int seed = 13 + 17 * k++;
            for (const MxGrain& g : mxGrains(sub, 22, seed, 60))
                drawGrain(p, sub, g.x, g.floatY, g.angle * std::numbers::pi / 180, 1 - a);
        }
    }
}

void MxStagePainter::drawGrain(QPainter& p, MxSub sub, double x, double y, double angle,
                               double opacity) const
{
    if (opacity <= 0.01)
        return;
    const double g = mxGrainSize(sub);
    p.save();
    p.setPen(stroke(withOpacity(mxEdge(sub), opacity), 1.5));
    p.setBrush(withOpacity(mxColor(sub), opacity));
    p.translate(x + g / 2, y + g / 2);
    if (mxInfo(sub).soluble) {
        p.rotate(angle * 180 / std::numbers::pi);
        p.drawRoundedRect(QRectF(-g / 2, -g / 2, g, g), 1.5, 1.5);
    } else {
        p.drawEllipse(QPointF(), g / 2, g / 2);
    }
    p.restore();
}

void MxStagePainter::stirRod(QPainter& p) const
{
    p.save();
    p.translate(192, 269);
    p.rotate(16 + 5 * std::sin(2 * std::numbers::pi * m_loop));
    p.setPen(stroke(ink(), 2));
    p.setBrush(argb(kRod));
    p.drawRoundedRect(QRectF(-3.5, -180, 7, 180), 4, 4);
    p.restore();
}

void MxStagePainter::filter(QPainter& p) const
{
    const double tt = t();
    p.save();
    p.translate(135, 45);
    const QPolygonF funnel({{4, 4}, {96, 4}, {57, 52}, {57, 90}, {43, 90}, {43, 52}});
    p.setPen(stroke(ink(), 2.5));
    p.setBrush(argb(kFunnelGlass));
    p.drawPolygon(funnel);
    p.setPen(stroke(argb(kPaperEdge), 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{12, 8}, {88, 8}, {50, 49}}));
    if (const auto solid = m_data.view ? m_data.view->filterSolid : std::nullopt) {
        p.setPen(stroke(withOpacity(mxEdge(*solid), tt), 1.5));
        p.setBrush(withOpacity(mxColor(*solid), tt));
        p.drawPolygon(QPolygonF({{32, 30}, {68, 30}, {50, 49}}));
        for (QPointF d : {QPointF(44, 34), QPointF(54, 36), QPointF(49, 41)})
            dot(p, d, 1.6, withOpacity(mxEdge(*solid), tt));
    }
    if (m_run < 1 && m_data.mix && !m_data.mix->liquids.empty())
        dot(p, QPointF(50, 92 + 30 * frac(2 * m_loop)), 3, mxEdge(m_data.mix->liquids.front()));
    p.restore();
}

void MxStagePainter::magnet(QPainter& p) const
{
    const double tt = t();
    p.save();
    p.translate(145, 33);
    QPainterPath shoe(QPointF(14, 66));
    shoe.lineTo(14, 36);
    shoe.arcTo(QRectF(14, 10, 52, 52), 180, -180);
    shoe.lineTo(66, 66);
    strokePath(p, shoe, QPen(ink(), 20, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    strokePath(p, shoe, QPen(argb(kMagnetRed), 14, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setPen(stroke(ink(), 2.5));
    p.setBrush(argb(kPole));
    p.drawRect(QRectF(4, 56, 20, 14));
    p.drawRect(QRectF(56, 56, 20, 14));
    platform::app::SeededRandom rng(7);
    for (int i = 0; i < 16; ++i) {
        const double u1 = rng.nextDouble(), u2 = rng.nextDouble(), u3 = rng.nextDouble(),
                     u4 = rng.nextDouble();
        const QPointF target((i % 2 == 1 ? 66 : 14) - 8 + 16 * u1, 73 + 12 * u2);
        const QPointF start(-20 + 120 * u3, 230 + 14 * u4);
        dot(p, start + (target - start) * tt, 2.5, mxColor(MxSub::iron));
    }
    p.restore();
}

void MxStagePainter::jug(QPainter& p) const
{
    p.save();
    p.translate(51, 39);
    p.save();
    p.translate(46, 50);
    p.rotate(32);
    p.translate(-46, -50);
    QPainterPath body;
    body.moveTo(20, 20);
    body.lineTo(20, 80);
    body.arcTo(QRectF(20, 74, 12, 12), 180, 90);
    body.lineTo(64, 86);
    body.arcTo(QRectF(58, 74, 12, 12), 270, 90);
    body.lineTo(70, 20);
    body.closeSubpath();
    fillPath(p, body, Qt::white);
    fillRect(p, QRectF(QPointF(21.5, 44), QPointF(68.5, 84)), mxColor(MxSub::water));
    strokePath(p, body, stroke(ink(), 2.5));
    QPainterPath handle(QPointF(20, 30));
    handle.quadTo(6, 34, 8, 52);
    handle.quadTo(10, 64, 20, 64);
    strokePath(p, handle, stroke(ink(), 2.5));
    line(p, QPointF(70, 20), QPointF(80, 13), stroke(ink(), 2.5));
    p.restore();
    if (m_run < 0.95) {
        QPainterPath stream(QPointF(100, 52));
        stream.quadTo(114, 72, 118, 104);
        strokePath(p, stream, stroke(argb(kPoured), 4));
    }
    p.restore();
}

void MxStagePainter::evaporation(QPainter& p) const
{
    const double tt = t();
    p.save();
    p.translate(85, 105);
    const QPointF wisps[] = {{78, 62}, {100, 58}, {122, 62}};
    const double phases[] = {0, 0.33, 0.66};
    for (int i = 0; i < 3; ++i) {
        const double f = frac(m_loop + phases[i]);
        QPointF at(wisps[i].x(), wisps[i].y() - 6 * f);
        QPainterPath steam(at);
        const double side[] = {-8, 8, -8};
        for (double sx : side) {
            steam.quadTo(at + QPointF(sx, -5), at + QPointF(0, -10));
            at += QPointF(0, -10);
        }
        strokePath(p, steam, stroke(argb(kSteam), 3));
    }
    QPainterPath dish(QPointF(40, 92));
    dish.lineTo(160, 92);
    dish.quadTo(152, 128, 100, 130);
    dish.quadTo(48, 128, 40, 92);
    dish.closeSubpath();
    fillPath(p, dish, Qt::white);
    p.save();
    p.setClipPath(dish);
    fillRect(p, QRectF(QPointF(40, 96 + 30 * tt), QPointF(160, 136 + 30 * tt)),
             withOpacity(mxColor(MxSub::water), 1 - tt));
    p.restore();
    strokePath(p, dish, stroke(ink(), 2.5));
    if (const auto residue = m_data.view ? m_data.view->residue : std::nullopt)
        for (QPointF g : {QPointF(74, 104), QPointF(88, 110), QPointF(102, 106), QPointF(116, 110),
                          QPointF(95, 118)})
            drawGrain(p, *residue, g.x(), g.y(), 0.2, tt);
    plateAt(p, QRectF(QPointF(34, 138), QPointF(166, 172)));
    p.restore();
}

void MxStagePainter::distillation(QPainter& p) const
{
    const double tt = t();
    const MxView view = m_data.view.value_or(MxView{});
    const MxSub distillate = view.distillate.value_or(MxSub::water);
    p.save();
    p.translate(25, 71);
    const QPointF c0(82, 70), c1(248, 124);
    line(p, c0, c1, stroke(ink(), 13));
    line(p, c0, c1, stroke(argb(kJacket), 8));
    line(p, c0, c1, stroke(Qt::white, 2));
    p.setPen(stroke(ink(), 2.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(QPointF(63, 54), QPointF(81, 104)));
    QPainterPath flask;
    flask.addEllipse(QPointF(72, 134), 36, 36);
    fillPath(p, flask, Qt::white);
    const double L = view.keptLiquid ? 1 - 0.45 * tt : 1 - tt;
    p.save();
    p.setClipPath(flask);
    fillRect(p, QRectF(QPointF(30, 170 - 50 * L), QPointF(120, 250 - 50 * L)),
             mxColor(view.keptLiquid.value_or(distillate)));
    p.restore();
    strokePath(p, flask, stroke(ink(), 2.5));
    if (view.residue)
        for (QPointF g : {QPointF(58, 152), QPointF(70, 156), QPointF(82, 151), QPointF(66, 146)})
            drawGrain(p, *view.residue, g.x(), g.y(), 0.3, tt);
    plateAt(p, QRectF(QPointF(20, 174), QPointF(124, 206)));

    const QPainterPath receiver = mxBeakerPath(226, 130, 62, 75, 5);
    fillPath(p, closed(receiver), glass(0.7));
    const double band = 31 * tt;
    fillRect(p, QRectF(QPointF(228.5, 203 - band), QPointF(285.5, 203)), mxColor(distillate));
    if (band > 1)
        line(p, QPointF(228.5, 203 - band), QPointF(285.5, 203 - band), stroke(mxEdge(distillate), 2));
    strokePath(p, receiver, stroke(ink(), 2.5));
    if (m_run < 1)
        dot(p, QPointF(252, 130 + 30 * frac(3 * m_loop)), 3, mxEdge(distillate));
    if (view.boilLabel) {
        QFont font = AppText::body(12, {.color = kBoilText, .weight = 900}).font();
        const QFontMetricsF m(font);
        const QRectF pill(214, 4, m.horizontalAdvance(*view.boilLabel) + 16, m.height() + 4);
        p.setPen(stroke(ink(), 2));
        p.setBrush(glass(0.9));
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        p.setFont(font);
        p.setPen(argb(kBoilText));
        p.drawText(QPointF(222, 6 + m.ascent()), *view.boilLabel);
    }
    p.restore();
}

void MxStagePainter::separatingFunnel(QPainter& p) const
{
    const double tt = t();
    const MxView view = m_data.view.value_or(MxView{});
    const MxSub upper = view.upper.value_or(MxSub::oil), lower = view.lower.value_or(MxSub::water);
    p.save();
    p.translate(105, 7);
    QPainterPath body(QPointF(80, 10));
    body.cubicTo(46, 40, 34, 96, 62, 136);
    body.lineTo(72, 150);
    body.lineTo(88, 150);
    body.lineTo(98, 136);
    body.cubicTo(126, 96, 114, 40, 80, 10);
    body.closeSubpath();
    fillPath(p, body, argb(kFunnelGlass));
    p.save();
    p.setClipPath(body);
    const double shift = 56 * tt;
    fillRect(p, QRectF(QPointF(0, 100 + shift), QPointF(160, 160 + shift)), mxColor(lower));
    fillRect(p, QRectF(QPointF(0, 44 + shift), QPointF(160, 100 + shift)), mxColor(upper));
    line(p, QPointF(0, 100 + shift), QPointF(160, 100 + shift), stroke(ink(), 1.5));
    p.restore();
    strokePath(p, body, stroke(ink(), 2.5));
    QPainterPath stopper;
    stopper.addRoundedRect(QRectF(QPointF(72, 2), QPointF(88, 12)), 2, 2);
    fillPath(p, stopper, argb(kHeater));
    p.setPen(stroke(ink(), 2.5));
    p.setBrush(argb(kFunnelGlass));
    p.drawRect(QRectF(QPointF(74, 150), QPointF(86, 190)));
    QPainterPath tap;
    tap.addRoundedRect(QRectF(QPointF(60, 162), QPointF(100, 171)), 3, 3);
    fillPath(p, tap, argb(kHeater));
    if (m_run < 1)
        line(p, QPointF(80, 190), QPointF(80, 218), stroke(mxEdge(lower), 4));
    const QPainterPath receiver = mxBeakerPath(50, 218, 60, 53, 5);
    fillPath(p, closed(receiver), glass(0.7));
    fillRect(p, QRectF(QPointF(52.5, 269 - 29 * tt), QPointF(107.5, 269)), mxColor(lower));
    strokePath(p, receiver, stroke(ink(), 2.5));
    p.restore();
}

QPainterPath MxMethodIconPainter::iconPath(MxMethod method)
{
    QPainterPath path;
    switch (method) {
    case MxMethod::filter:
        path.addPolygon(QPolygonF({{3, 4}, {21, 4}, {14, 12}, {14, 19}, {10, 21}, {10, 12}}));
        path.closeSubpath();
        break;
    case MxMethod::evap:
        path.moveTo(3, 13);
        path.lineTo(21, 13);
        path.arcTo(QRectF(3, 7, 18, 12), 0, -180);
        path.closeSubpath();
        for (double x : {8.0, 12.0, 16.0}) {
            path.moveTo(x, 9);
            path.cubicTo(x - 1, 7.5, x + 1, 6.5, x, 5);
        }
        break;
    case MxMethod::distill:
        path.addEllipse(QPointF(7, 16), 4.5, 4.5);
        path.moveTo(6, 11.5);
        path.lineTo(6, 5);
        path.lineTo(8, 5);
        path.moveTo(8, 6);
        path.lineTo(20, 13);
        path.moveTo(17, 15);
        path.lineTo(17, 21);
        path.lineTo(22, 21);
        break;
    case MxMethod::magnet:
        path.moveTo(6, 4);
        path.lineTo(6, 12);
        path.arcTo(QRectF(6, 6, 12, 12), 180, 180);
        path.lineTo(18, 4);
        path.addRect(QRectF(QPointF(6, 4), QPointF(9, 8)));
        path.addRect(QRectF(QPointF(15, 4), QPointF(18, 8)));
        break;
    case MxMethod::funnel:
        path.moveTo(12, 3);
        path.cubicTo(8, 6, 7, 11, 10, 15);
        path.lineTo(11, 17);
        path.lineTo(13, 17);
        path.lineTo(14, 15);
        path.cubicTo(17, 11, 16, 6, 12, 3);
        path.closeSubpath();
        path.moveTo(12, 17);
        path.lineTo(12, 21);
        path.moveTo(9, 19);
        path.lineTo(15, 19);
        break;
    case MxMethod::dissolve:
        path.moveTo(12, 3);
        path.cubicTo(12, 3, 6, 10, 6, 14);
        path.arcTo(QRectF(6, 8, 12, 12), 180, 180);
        path.cubicTo(18, 10, 12, 3, 12, 3);
        path.closeSubpath();
        break;
    }
    return path;
}

void MxMethodIconPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double k = size.width() / 24;
    p.scale(k, k);
    strokePath(p, iconPath(m_method), stroke(m_color, 2.2));
    p.restore();
}

bool MxMethodIconPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const MxMethodIconPainter*>(&old);
    return !o || o->m_method != m_method || o->m_color != m_color;
}

void MxPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (W <= 0 || H <= 0)
        return;
    platform::app::SeededRandom rng(5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline = stroke(ink(), 2.4);

    const double w = std::min(0.3 * W, 0.6 * H), e = 1.08 * w;
    const double x0 = 0.36 * W - w / 2, base = 0.88 * H;
    QPainterPath beaker(QPointF(x0, base - e));
    const double r = 0.14 * w;
    beaker.lineTo(x0, base - r);
    beaker.arcTo(QRectF(x0, base - 2 * r, 2 * r, 2 * r), 180, 90);
    beaker.lineTo(x0 + w - r, base);
    beaker.arcTo(QRectF(x0 + w - 2 * r, base - 2 * r, 2 * r, 2 * r), 270, 90);
    beaker.lineTo(x0 + w, base - e);
    beaker.closeSubpath();
    fillPath(p, beaker, glass(0.6));
    p.save();
    p.setClipPath(beaker);
    fillRect(p, QRectF(x0, base - 0.34 * e, w, 0.34 * e), mxColor(MxSub::water));
    fillRect(p, QRectF(x0, base - 0.58 * e, w, 0.24 * e), mxColor(MxSub::oil));
    for (int i = 0; i < 18; ++i) {
        const double u = rng.nextDouble(), v = rng.nextDouble();
        dot(p, QPointF(x0 + 6 + u * (w - 12), base - 4 - v * 0.08 * e), 0.025 * w,
            mxColor(MxSub::sand));
    }
    p.restore();
    strokePath(p, beaker, outline);

    const double m = std::min(0.2 * W, 0.36 * H), cx = 0.7 * W, t = 0.88 * H - 0.72 * H;
    const QPolygonF funnel({{cx - m / 2, t}, {cx + m / 2, t}, {cx + 0.07 * m, t + 0.55 * m},
                            {cx + 0.07 * m, t + 0.95 * m}, {cx - 0.07 * m, t + 0.95 * m},
                            {cx - 0.07 * m, t + 0.55 * m}});
    QPainterPath funnelPath;
    funnelPath.addPolygon(funnel);
    funnelPath.closeSubpath();
    fillPath(p, funnelPath, argb(kFunnelGlass));
    QPainterPath paper;
    paper.addPolygon(QPolygonF({{cx - 0.4 * m, t + 3}, {cx + 0.4 * m, t + 3}, {cx, t + m / 2}}));
    fillPath(p, paper, Qt::white);
    QPainterPath residue;
    residue.addPolygon(
        QPolygonF({{cx - 0.2 * m, t + 0.26 * m}, {cx + 0.2 * m, t + 0.26 * m}, {cx, t + m / 2}}));
    fillPath(p, residue, mxColor(MxSub::sand));
    strokePath(p, funnelPath, outline);

    const double k = 0.32 * m, y0 = 0.88 * H - 0.12 * H;
    QPainterPath shoe(QPointF(cx - k, y0));
    shoe.lineTo(cx - k, y0 - k);
    shoe.arcTo(QRectF(cx - k, y0 - 2 * k, 2 * k, 2 * k), 180, -180);
    shoe.lineTo(cx + k, y0);
    strokePath(p, shoe, QPen(ink(), 0.7 * k));
    strokePath(p, shoe, QPen(argb(kMagnetRed), 0.45 * k));
    const double fr = std::max(0.09 * k, 1.5);
    for (int i = 0; i < 8; ++i) {
        const double u = rng.nextDouble(), v = rng.nextDouble();
        const double leg = i % 2 == 0 ? -k : k;
        dot(p, QPointF(cx + leg + (u - 0.5) * 0.5 * k, y0 + 3 + v * 0.4 * k), fr,
            mxColor(MxSub::iron));
    }
    p.restore();
}

}  // namespace zirvel::mx
