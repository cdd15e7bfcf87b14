#include "app/features/simulators/sims/gas_test/view/gt_stage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/raster_threads.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace zirvel::gt {

using platform::time::interval;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kGlassLine = 0xFFA9BCCB;
constexpr double kPi = std::numbers::pi;

QColor argb(quint32 v, double alpha = 1)
{
    QColor c = QColor::fromRgba(v);
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}

QColor faded(QColor c, double alpha)
{
    c.setAlphaF(float(c.alphaF() * std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QPen roundPen(QColor c, double width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rectangle with only its two bottom corners rounded.
QPainterPath jarPath(const QRectF& r, double radius)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.left(), r.bottom() - radius);
    path.quadTo(r.left(), r.bottom(), r.left() + radius, r.bottom());
    path.lineTo(r.right() - radius, r.bottom());
    path.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - radius);
    path.lineTo(r.right(), r.top());
    path.closeSubpath();
    return path;
}

// A test tube's outline from its top down to the half circle of its bottom.
QPainterPath tubePath(double left, double right, double top, double bottom)
{
    const double r = (right - left) / 2;
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(left, bottom - r);
    path.arcTo(QRectF(left, bottom - 2 * r, 2 * r, 2 * r), 180, 180);
    path.lineTo(right, top);
    return path;
}

// The liquid from `surface` down inside a tube, set in by `inset`.
QPainterPath tubeLiquid(const QRectF& tube, double surface, double inset)
{
    const double left = tube.left() + inset, right = tube.right() - inset;
    const double r = tube.width() / 2 - inset;
    const double centreY = tube.bottom() - tube.width() / 2;
    QPainterPath path;
    path.moveTo(left, surface);
    path.lineTo(left, centreY);
    path.arcTo(QRectF(tube.center().x() - r, centreY - r, 2 * r, 2 * r), 180, 180);
    path.lineTo(right, surface);
    path.closeSubpath();
    return path;
}

void drawTextBox(QPainter& p, const QString& text, const QFont& font, QColor colour,
                 QPointF topLeftOrCentre, bool centred, double radius, double outline)
{
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(text) + 12, h = m.height() + 6;
    const QRectF box = centred ? QRectF(topLeftOrCentre.x() - w / 2, topLeftOrCentre.y() - h / 2, w, h)
                               : QRectF(topLeftOrCentre, QSizeF(w, h));
    p.setPen(QPen(argb(kInk, 0.6), outline));
    p.setBrush(argb(0xFFFFFFFF, 0.92));
    p.drawRoundedRect(box, radius, radius);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(box.left() + 6, box.top() + 3 + m.ascent()), text);
}

}  // namespace

const FlamePaints& GtFlameSet::of(GtFlamePaint which) const
{
    switch (which) {
    case GtFlamePaint::bright:
        return bright;
    case GtFlamePaint::smoky:
        return smoky;
    case GtFlamePaint::blue:
        return blue;
    case GtFlamePaint::plain:
        break;
    }
    return plain;
}

std::shared_ptr<const GtFlameSet> gtFlameSet()
{
    auto set = std::make_shared<GtFlameSet>();
    set->plain = buildFlamePaints(argb(0xFFFF9E2C), true, 46);
    set->bright = buildFlamePaints(argb(0xFFFFA62B), true, 80);
    set->smoky = buildFlamePaints(argb(0xFFC0532E), true, 40);
    set->blue = buildFlamePaints(argb(0xFF3355E8), false, 46);
    return set;
}

GtStagePainter::GtStagePainter(GtStageInputs inputs, std::shared_ptr<const GtFlameSet> flames)
    : m_in(std::move(inputs))
    , m_flames(flames ? std::move(flames) : gtFlameSet())
{
}

bool GtStagePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return !(static_cast<const GtStagePainter&>(old).m_in == m_in);
}

void GtStagePainter::paint(QPainter& p, QSizeF size) const
{
    if (!m_in.sample || size.width() <= 0 || size.height() <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const GtStageLayout l = gtStageLayout(size, m_in.sample->state);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, argb(0xFF2B3A4E));
    sky.setColorAt(1, argb(0xFF1A2433));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);
    p.fillRect(QRectF(0, l.bench, size.width(), size.height() - l.bench), argb(0xFF3B3430));
    p.setPen(QPen(argb(0xFF6B5B4E), 2));
    p.drawLine(QPointF(0, l.bench), QPointF(size.width(), l.bench));
    if (m_in.sample->state == GtState::liquid)
        drawStand(p, l);
    if (m_in.outcome && m_in.outcome->fx == GtFx::boil)
        drawLamp(p, l);
    drawVessel(p, l);
    if (m_in.outcome)
        drawEffect(p, l);
    p.restore();
}

void GtStagePainter::drawVessel(QPainter& p, const GtStageLayout& l) const
{
    const QRectF& v = l.vessel;
    const double w = v.width(), h = v.height();
    const QColor sampleColour = argb(chemColor(m_in.sample->colorFormula));
    if (m_in.sample->state == GtState::gas) {
        const QPainterPath body = jarPath(v, 0.12 * w);
        p.setPen(Qt::NoPen);
        p.setBrush(argb(0xFFFFFFFF, 0.16));
        p.drawPath(body);
        p.setBrush(faded(sampleColour, gtGasAlpha(*m_in.sample)));
        p.drawPath(jarPath(v.adjusted(2, 2, -2, -2), 0.12 * w - 2));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(argb(kGlassLine), 2.4));
        p.drawPath(body);
        p.setPen(QPen(argb(kGlassLine), 2));
        p.setBrush(argb(0xFFFFFFFF, 0.85));
        p.drawRoundedRect(QRectF(v.left() - 0.05 * w, v.top() - 4, 1.1 * w, 6), 3, 3);
        // The cover slides right as the run starts and stays open.
        const double k = gtCoverOpen(m_in.outcome, t());
        p.setPen(QPen(argb(kGlassLine), 1.6));
        p.setBrush(argb(0xFFD6EEF7, 0.95));
        p.drawRoundedRect(QRectF(v.left() - 0.08 * w + 0.72 * w * k, v.top() - 9, 1.16 * w, 5), 2, 2);
        // Swirls drifting in the gas, clear of the glass and the cover: drawn after them, so
        // the jar stays in the stage's still face and only the swirls are drawn every frame.
        p.setPen(roundPen(argb(0xFFFFFFFF, 0.35), 1.4));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 4; ++i) {
            const double x = v.left() + (0.3 + 0.035 * ((37 * i) % 10)) * w;
            const double y = v.top() + (0.22 + 0.18 * i) * h;
            const double s = 0.06 * w * std::sin(2 * kPi * m_in.loop + 1.7 * i);
            QPainterPath arc;
            arc.moveTo(x - 0.1 * w + s, y);
            arc.quadTo(x + s, y - 6, x + 0.1 * w + s, y);
            p.drawPath(arc);
        }
    } else {
        const QPainterPath body = tubePath(v.left(), v.right(), v.top(), v.bottom());
        p.setPen(Qt::NoPen);
        p.setBrush(argb(0xFFFFFFFF, 0.16));
        p.drawPath(body);
        p.setBrush(faded(sampleColour, 0.95));
        p.drawPath(tubeLiquid(v, l.liquidTop, 2));
        p.setPen(QPen(argb(0xFFFFFFFF, 0.9), 2));
        p.drawLine(QPointF(v.left() + 2, l.liquidTop), QPointF(v.right() - 2, l.liquidTop));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(argb(kGlassLine), 2.4));
        p.drawPath(body);
        p.setPen(QPen(argb(kGlassLine), 3));
        p.drawLine(QPointF(v.left() - 3, v.top()), QPointF(v.right() + 3, v.top()));
    }
    drawLabel(p, l);
}

void GtStagePainter::drawLabel(QPainter& p, const GtStageLayout& l) const
{
    const bool jar = m_in.sample->state == GtState::gas;
    const QString text = m_in.revealName ? m_in.sample->formula : QStringLiteral("?");
    QFont font = AppText::body(jar ? 13 : 11, {.weight = 900}).font();
    const QRectF& v = l.vessel;
    const double maxWidth = (jar ? 0.9 : 2.4) * v.width();
    const QFontMetricsF m(font);
    const QString shown = m.elidedText(text, Qt::ElideRight, std::max(maxWidth, 1.0));
    const double tw = m.horizontalAdvance(shown);
    QPointF centre = jar ? QPointF(v.center().x(), v.top() + 0.62 * v.height())
                         : QPointF(v.left() - tw / 2 - 12, v.top() + 0.3 * v.height());
    // A long formula on a narrow bench would hang past the card's left edge: it keeps 4 inside.
    centre.setX(std::max(centre.x(), 4 + (tw + 12) / 2));
    drawTextBox(p, shown, font, argb(kInk), centre, true, 6, 1.3);
}

void GtStagePainter::drawStand(QPainter& p, const GtStageLayout& l) const
{
    const QRectF& v = l.vessel;
    const double w = v.width();
    const double rod = v.left() - 2.3 * w;
    p.setPen(roundPen(argb(0xFF8C98A3), 4));
    p.drawLine(QPointF(rod, l.bench), QPointF(rod, v.top() - 10));
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFF6B747C));
    p.drawRoundedRect(QRectF(rod - 0.9 * w, l.bench - 6, 2.2 * w, 6), 2, 2);
    const double armY = v.top() + 0.18 * v.height();
    p.setPen(QPen(argb(0xFF8C98A3), 3));
    p.drawLine(QPointF(rod, armY), QPointF(v.left() - 2, armY));
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFF9AA4AC));
    p.drawRoundedRect(QRectF(v.left() - 4, armY - 5, w + 8, 10), 3, 3);
}

void GtStagePainter::drawLamp(QPainter& p, const GtStageLayout& l) const
{
    const double k = gtLampAlpha(t());
    if (k <= 0)
        return;
    const QRectF& v = l.vessel;
    const double w = v.width();
    const double bodyW = 1.7 * w, bodyH = 0.42 * (l.bench - v.bottom());
    const QRectF body(v.center().x() - bodyW / 2, l.bench - bodyH, bodyW, bodyH);
    p.setPen(QPen(argb(kGlassLine, k), 2));
    p.setBrush(argb(0xFFD5E8F0, k));
    p.drawRoundedRect(body, 0.3 * bodyW, 0.3 * bodyW);
    p.setPen(QPen(argb(0xFF5D4A3A, k), 3));
    const QPointF tip(body.center().x(), body.top() - 6);
    p.drawLine(QPointF(body.center().x(), body.top()), tip);
    if (k > 0.5)
        paintFlame(&p, tip, m_flames->plain, 0.32 * w, 22, m_in.loop);
}

void GtStagePainter::drawEffect(QPainter& p, const GtStageLayout& l) const
{
    switch (m_in.outcome->fx) {
    case GtFx::relight:
    case GtFx::emberOut:
    case GtFx::emberStays:
        drawGlowingSplint(p, l);
        break;
    case GtFx::pop:
    case GtFx::flameBright:
    case GtFx::flameOut:
    case GtFx::flameSame:
    case GtFx::flameSmoky:
    case GtFx::liquidBurns:
        drawBurningSplint(p, l);
        break;
    case GtFx::lime:
        drawLimewater(p, l);
        break;
    case GtFx::litmus:
        drawLitmus(p, l);
        break;
    case GtFx::copper:
        drawCopper(p, l);
        break;
    case GtFx::boil:
        drawBoil(p, l);
        break;
    case GtFx::notForState:
        drawNotForState(p, l);
        break;
    }
}

void GtStagePainter::drawSplint(QPainter& p, QPointF tip, QSizeF size) const
{
    const QPointF d(std::cos(-0.95), std::sin(-0.95));
    p.setPen(roundPen(argb(0xFFB07A45), 5));
    p.drawLine(tip, tip + 0.42 * size.height() * d);
    p.setPen(roundPen(argb(0xFF7A4E26), 5));
    p.drawLine(tip, tip + 7 * d);
}

void GtStagePainter::drawEmber(QPainter& p, QPointF tip, double k) const
{
    if (k <= 0.01)
        return;
    const double pulse = std::sin(2 * kPi * 3 * m_in.loop);
    const double r = 9 * k * (0.85 + 0.15 * pulse);
    QRadialGradient glow(tip, 2.2 * r);
    glow.setColorAt(0, argb(0xFFFF5A1F, 0.55 * k));
    glow.setColorAt(1, argb(0x00FF5A1F));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(tip, 2.2 * r, 2.2 * r);
    p.setBrush(argb(0xFFFFB347, k));
    p.drawEllipse(tip, 0.55 * r, 0.55 * r);
}

void GtStagePainter::drawSmoke(QPainter& p, QPointF o, double k, QColor colour, double H) const
{
    if (k <= 0.01)
        return;
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double m = std::fmod(m_in.loop + i / 3.0, 1.0);
        const double s = std::sin(2 * kPi * m + i);
        const double rise = 0.22 * H * m;
        p.setPen(roundPen(faded(colour, 0.55 * k * (1 - m)), 3));
        QPainterPath wisp;
        wisp.moveTo(o.x(), o.y() - 0.3 * rise);
        wisp.quadTo(o.x() + 8 * s, o.y() - 0.65 * rise, o.x() - 4.8 * s, o.y() - rise);
        p.drawPath(wisp);
    }
}

void GtStagePainter::drawGlowingSplint(QPainter& p, const GtStageLayout& l) const
{
    const QPointF tip = gtApproach(gtInsideJar(l), l.size, t());
    drawSplint(p, tip, l.size);
    const GtEmber ember = gtGlowingEmber(m_in.outcome->fx, t());
    drawEmber(p, tip, ember.strength);
    if (ember.flame)
        paintFlame(&p, tip + QPointF(0, 4), m_flames->bright, ember.flame->halfWidth,
                   ember.flame->height, m_in.loop);
    drawSmoke(p, tip, ember.smoke, argb(0xFFB5B5B5), l.size.height());
}

void GtStagePainter::drawBurningSplint(QPainter& p, const GtStageLayout& l) const
{
    const GtFx fx = m_in.outcome->fx;
    const double T = t();
    const QRectF& v = l.vessel;
    const double H = l.size.height();
    const QPointF tip = gtApproach(gtBurningTarget(l, fx, m_in.sample->state), l.size, T);
    drawSplint(p, tip, l.size);
    const GtSplintFlame flame = gtBurningFlame(fx, T);
    if (fx == GtFx::flameOut) {
        drawSmoke(p, tip, interval(T, 0.36, 0.6), argb(0xFFB5B5B5), H);
        if (m_in.sample->state == GtState::liquid)
            drawSmoke(p, QPointF(v.center().x(), l.liquidTop),
                      interval(T, 0.32, 0.5) * (1 - interval(T, 0.7, 1)), argb(0xFFDDE6EC), H);
    }
    if (fx == GtFx::flameSmoky) {
        const double s = interval(T, 0.3, 0.55);
        drawSmoke(p, tip - QPointF(0, 28 - 8 * s), s, argb(0xFF7A7A7A), H);
    }
    if (flame.drawn)
        paintFlame(&p, tip + QPointF(0, 3), m_flames->of(flame.paint), flame.halfWidth,
                   flame.height, m_in.loop);
    if (fx == GtFx::liquidBurns) {
        const double d = gtEaseOut(interval(T, 0.32, 0.5));
        if (d > 0)
            paintFlame(&p, QPointF(v.center().x(), v.top() - 1), m_flames->blue,
                       0.42 * v.width() * d + 2, 12 + 30 * d, std::fmod(m_in.loop + 0.37, 1.0));
    }
    if (fx == GtFx::pop)
        drawPop(p, QPointF(v.center().x(), v.top() - 4), l);
}

void GtStagePainter::drawPop(QPainter& p, QPointF c, const GtStageLayout& l) const
{
    const auto a = gtPopPhase(t());
    if (!a)
        return;
    const double e = gtEaseOut(*a), g = 1 - *a;
    const double R = gtPopRadius(l.vessel.width(), *a);
    QPolygonF star;
    for (int i = 0; i < 24; ++i) {
        const double angle = i * kPi / 12 - kPi / 2;
        const double d = i % 2 == 0 ? R : R / 2;
        star << c + QPointF(d * std::cos(angle), d * std::sin(angle));
    }
    const QFont font = AppText::display(18 + 10 * e, {.weight = 900}).font();
    const QFontMetricsF m(font);
    const QSizeF text(m.horizontalAdvance(m_in.popWord), m.height());
    const QPointF at = gtPopWordAt(c, R, text, l.size.width());
    auto draw = [&](QPainter& q) {
        // The burst grows to most of the stage: its fill goes without anti-aliasing, whose cost
        // follows the area, and the anti-aliased outline drawn over it smooths the edge.
        q.setPen(Qt::NoPen);
        q.setBrush(argb(0xFFFFD93B, g));
        q.setRenderHint(QPainter::Antialiasing, false);
        q.drawPolygon(star);
        q.setRenderHint(QPainter::Antialiasing, true);
        q.setBrush(argb(0xFFFFFFFF, g));
        q.drawEllipse(c, 0.32 * R, 0.32 * R);
        // The outline as its 24 edges: one closed polygon of spikes this large costs Qt's stroker
        // several times more than the edges drawn as lines.
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(argb(kInk, 0.7 * g), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QVector<QLineF> edges;
        for (int i = 0; i < star.size(); ++i)
            edges << QLineF(star[i], star[(i + 1) % star.size()]);
        q.drawLines(edges);
        q.setFont(font);
        q.setPen(argb(0xFFFF5A4E, g));
        q.drawText(at + QPointF(0, m.ascent()), m_in.popWord);
    };
    // Hundreds of rows of fills, each of which Qt would hand to its fill thread and wait for:
    // painted there at once on a layer, which the frame blits in bands. The stage clips to its
    // box, which the burst outgrows, so the layer keeps to the box.
    const QRectF reach = star.boundingRect()
                             .adjusted(-2, -2, 2, 2)
                             .united(QRectF(at, text).adjusted(-4, -4, 4, 4))
                             .intersected(QRectF(QPointF(0, 0), l.size));
    if (!platform::ui::paintOnLayer(p, reach, [&](QPainter& q, const QRectF&) { draw(q); }))
        draw(p);
}

void GtStagePainter::drawSparkle(QPainter& p, QPointF c) const
{
    const auto x = gtSparklePhase(*m_in.outcome, t());
    if (!x)
        return;
    p.setPen(roundPen(argb(0xFFFFD93B, std::sin(kPi * *x)), 2.4));
    for (int i = 0; i < 8; ++i) {
        const QPointF d(std::cos(i * kPi / 4), std::sin(i * kPi / 4));
        p.drawLine(c + (18 + 10 * *x) * d, c + (26 + 14 * *x) * d);
    }
}

void GtStagePainter::drawBubbles(QPainter& p, QRectF rect, int n, double surface, double k) const
{
    if (k <= 0.01)
        return;
    p.setPen(QPen(argb(0xFFFFFFFF, 0.9 * k), 1.4));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i) {
        const double m = std::fmod(1.7 * m_in.loop + double(i) / n, 1.0);
        const double x = rect.center().x() + 0.18 * rect.width() * std::sin(9 * m + i);
        const double y = rect.bottom() - 0.35 * rect.width() -
                         m * (rect.bottom() - surface - 0.3 * rect.width());
        const double r = 2 + (i % 3);
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void GtStagePainter::drawDeliveryTube(QPainter& p, const GtStageLayout& l, double crossY,
                                      QPointF outlet) const
{
    const QRectF& v = l.vessel;
    const QPointF start(v.center().x() + 0.15 * v.width(), v.top() + 0.25 * v.height());
    QPainterPath tube;
    tube.moveTo(start);
    tube.lineTo(start.x(), crossY);
    tube.lineTo(outlet.x(), crossY);
    tube.lineTo(outlet);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(argb(kGlassLine, interval(t(), 0, 0.18)), 3.5));
    p.drawPath(tube);
}

void GtStagePainter::drawLimewater(QPainter& p, const GtStageLayout& l) const
{
    const double W = l.size.width(), H = l.size.height(), T = t();
    const double a = std::min(0.1 * W, 0.15 * H);
    const QRectF tube(l.sideX - a / 2, l.bench - 6 - 0.42 * H, a, 0.42 * H);
    const double surface = tube.bottom() - 0.55 * 0.42 * H;
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFFFFFFFF, 0.16));
    const QPainterPath body = tubePath(tube.left(), tube.right(), tube.top(), tube.bottom());
    p.drawPath(body);
    p.setBrush(gtLimeColor(*m_in.outcome, T));
    p.drawPath(tubeLiquid(tube, surface, 2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(argb(kGlassLine), 2.2));
    p.drawPath(body);
    drawDeliveryTube(p, l, l.vessel.top() - 0.1 * H, QPointF(tube.center().x(), tube.bottom() - 0.6 * a));
    drawBubbles(p, tube, 6, surface, interval(T, 0.2, 0.3) * (1 - interval(T, 0.9, 1)));
    drawSparkle(p, tube.center());
}

void GtStagePainter::drawLitmus(QPainter& p, const GtStageLayout& l) const
{
    const QRectF& v = l.vessel;
    const double w = v.width(), h = v.height(), T = t();
    const bool tube = m_in.sample->state == GtState::liquid;
    const double a = gtEaseOut(interval(T, 0, 0.3));
    const double b = (tube ? 0.62 : 0.36) * h;
    const double end = tube ? l.liquidTop + 0.18 * b : v.top() + 0.26 * h;
    const double top = end - b - (1 - a) * 0.3 * l.size.height();
    const double sw = (tube ? 0.3 : 0.13) * w, gap = (tube ? 0.04 : 0.1) * w;
    const double left = v.center().x() - gap / 2 - sw;
    const QRectF strips[2] = {QRectF(left, top, sw, b), QRectF(left + sw + gap, top, sw, b)};
    const QColor colours[2] = {gtRedStripColor(*m_in.outcome, T), gtBlueStripColor(*m_in.outcome, T)};
    for (int i = 0; i < 2; ++i) {
        const QRectF& s = strips[i];
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawRect(s);
        p.setBrush(argb(0xFFFFFFFF, 0.25));
        p.drawRect(QRectF(s.left() + 0.15 * sw, s.top() + 4, 0.18 * sw, std::max(0.0, b - 8)));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(argb(kInk, 0.55), 1.2));
        p.drawRect(s);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFF9AA4AC));
    p.drawRoundedRect(QRectF(left - 4, top - 7, 2 * sw + gap + 8, 9), 3, 3);
    drawSparkle(p, QPointF(v.center().x(), top + 0.55 * b));
}

void GtStagePainter::drawCopper(QPainter& p, const GtStageLayout& l) const
{
    const double W = l.size.width(), H = l.size.height(), T = t();
    const double a = std::min(0.26 * W, 0.5 * H), g = 0.26 * a;
    const QRectF glass(l.sideX - a / 2, l.bench - 0.13 * a - g / 2, a, g);
    QPainterPath dish;
    dish.moveTo(glass.left(), glass.top() + 0.2 * g);
    dish.quadTo(glass.center().x(), glass.bottom() + 0.6 * g, glass.right(), glass.top() + 0.2 * g);
    dish.closeSubpath();
    p.setPen(QPen(argb(kInk, 0.6), 1.8));
    p.setBrush(argb(0xFFFFFFFF));
    p.drawPath(dish);
    const QRectF oval(glass.center().x() - 0.31 * a, glass.top() + 0.12 * g - 0.45 * g, 0.62 * a, 0.9 * g);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kGtWhitePowder));
    p.drawEllipse(oval);
    const double spread = gtCopperSpread(*m_in.outcome, T);
    if (spread > 0) {
        QPainterPath clip;
        clip.addEllipse(oval);
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        p.setBrush(argb(m_in.outcome->tint.value_or(kGtWhitePowder)));
        const double r = spread * oval.width();
        p.drawEllipse(oval.center(), r, r);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(argb(kInk, 0.35), 1.1));
    p.drawEllipse(oval);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFFFFFFFF, 0.7));
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(oval.left() + (0.15 + 0.11 * i) * oval.width(),
                              oval.center().y() + 0.2 * oval.height() * std::sin(2.3 * i)),
                      1.3, 1.3);
    if (m_in.sample->state == GtState::gas) {
        const QPointF outlet(glass.center().x() - 0.05 * a, glass.top() - 1.2 * g);
        drawDeliveryTube(p, l, l.vessel.top() - 0.08 * H, outlet);
        const double k = 0.5 * interval(T, 0.25, 0.35) * (1 - interval(T, 0.75, 0.9));
        if (k > 0) {
            p.setPen(QPen(argb(kGlassLine, k), 1.4));
            for (int j = 0; j < 3; ++j) {
                const double y = glass.top() - 1.1 * g + 0.9 * g * std::fmod(2 * m_in.loop + j / 3.0, 1.0);
                const double x = outlet.x() - 6 + 6 * j;
                p.drawLine(QPointF(x, y), QPointF(x, y + 5));
            }
        }
    } else {
        const QRectF& v = l.vessel;
        const QPointF from(v.center().x(), l.liquidTop - 6), to(glass.center().x(), glass.top() - 1.6 * g);
        const QPointF tip = from + (to - from) * gtEaseOut(interval(T, 0.05, 0.3));
        p.setPen(QPen(argb(kGlassLine), 1.4));
        p.setBrush(argb(0xFFFFFFFF, 0.8));
        p.drawRect(QRectF(tip.x() - 3, tip.y() - 34, 6, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(argb(0xFFE5533D));
        p.drawRoundedRect(QRectF(tip.x() - 6, tip.y() - 50, 12, 18), 6, 6);
        const double s = interval(T, 0.3, 0.45);
        if (s > 0 && s < 1) {
            const double y = tip.y() + (oval.top() - tip.y()) * s;
            p.setPen(QPen(argb(kGlassLine), 1));
            p.setBrush(argb(chemColor(m_in.sample->colorFormula)));
            p.drawEllipse(QPointF(tip.x(), y), 3.2, 3.2);
        }
    }
    drawSparkle(p, oval.center());
}

void GtStagePainter::drawBoil(QPainter& p, const GtStageLayout& l) const
{
    const QRectF& v = l.vessel;
    const double H = l.size.height(), T = t();
    const double x = v.center().x() + 0.12 * v.width();
    const double y1 = v.top() - 0.1 * H;
    const double y2 = l.liquidTop + 0.45 * (v.bottom() - l.liquidTop);
    p.setPen(roundPen(argb(0xFFFFFFFF), 6));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
    p.setPen(QPen(argb(kGlassLine), 1.2));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
    const GtThermometer th = gtThermometer(*m_in.outcome, T);
    p.setPen(roundPen(argb(0xFFD94B3D), 2.6));
    p.drawLine(QPointF(x, y2), QPointF(x, y2 - (y2 - y1) * th.fraction));
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFFD94B3D));
    p.drawEllipse(QPointF(x, y2), 4, 4);
    const TextStyle style = AppText::body(13, {.color = th.settled ? 0xFFD94B3DU : kInk, .weight = 900});
    const QFont font = style.font();
    drawTextBox(p, th.label, font, argb(style.color), QPointF(x + 8, y1 - 2), false, 7, 1.4);
    const double strength = interval(T, 0.66, 0.74);
    drawBubbles(p, v, 8, l.liquidTop, strength);
    drawSmoke(p, QPointF(v.center().x() - 0.15 * v.width(), v.top() - 4), strength,
              argb(0xFFDDE6EC), H);
    const QFontMetricsF m(font);
    drawSparkle(p, QPointF(x + 8 + (m.horizontalAdvance(th.label) + 12) / 2,
                           y1 - 2 + (m.height() + 6) / 2));
}

void GtStagePainter::drawNotForState(QPainter& p, const GtStageLayout& l) const
{
    const double k = gtNotForStateAlpha(t());
    if (k <= 0)
        return;
    const double r = 0.11 * std::min(l.size.width(), l.size.height());
    const QPointF c(l.sideX, l.vessel.center().y());
    p.setPen(QPen(argb(0xFFFFFFFF, 0.55 * k), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.drawLine(c + QPointF(-0.7 * r, 0.7 * r), c + QPointF(0.7 * r, -0.7 * r));
}

void GtPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (W <= 0 || H <= 0)
        return;
    p.save();
    // The splint rises past the card's top on a low card: the picture keeps to its card.
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline = argb(0xFF5B6B78);
    const double bench = 0.86 * H;
    const double a = std::min(0.22 * W, 0.42 * H);
    const QRectF jar(0.3 * W - a / 2, bench - 0.56 * H, a, 0.56 * H);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFFFFFFFF, 0.5));
    p.drawPath(jarPath(jar, 0.12 * a));
    p.setBrush(argb(chemColor(QStringLiteral("H2")), 0.6));
    p.drawPath(jarPath(jar.adjusted(2, 2, -2, -2), 0.12 * a - 2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 2.4));
    p.drawPath(jarPath(jar, 0.12 * a));
    const QPointF star(jar.center().x(), jar.top() - 4);
    QPolygonF points;
    for (int i = 0; i < 24; ++i) {
        const double angle = i * kPi / 12 - kPi / 2;
        const double d = (i % 2 == 0 ? 0.62 : 0.31) * a;
        points << star + QPointF(d * std::cos(angle), d * std::sin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFFFFD93B));
    p.drawPolygon(points);
    p.setBrush(argb(0xFFFFFFFF));
    p.drawEllipse(star, 0.186 * a, 0.186 * a);
    const QPointF splint = star + QPointF(0.12 * a, 0);
    p.setPen(roundPen(argb(0xFFB07A45), 5));
    p.drawLine(splint, splint + 0.4 * H * QPointF(std::cos(-0.95), std::sin(-0.95)));
    paintFlame(&p, star + QPointF(0.12 * a, 3), buildFlamePaints(argb(0xFFFF9E2C), true, 36), 6, 24,
               0.3);
    const QRectF glass(0.72 * W - 0.12 * W, 0.81 * H - 0.05 * H, 0.24 * W, 0.1 * H);
    p.setPen(QPen(outline, 1.8));
    p.setBrush(argb(0xFFFFFFFF));
    p.drawEllipse(glass);
    const QPointF powderCentre(glass.center().x(), glass.center().y() - 0.2 * glass.height());
    const double pw = 0.6 * glass.width(), ph = 0.7 * glass.height();
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kGtWhitePowder));
    p.drawEllipse(powderCentre, pw / 2, ph / 2);
    p.setBrush(argb(kGtBluePowder));
    p.drawEllipse(powderCentre, 0.62 * pw / 2, 0.8 * ph / 2);
    const QRectF red(0.62 * W, 0.24 * H, 0.05 * W, 0.3 * H);
    const QRectF blue = red.translated(0.05 * W + 6, 0);
    p.setPen(QPen(argb(kInk, 0.5), 1.2));
    p.setBrush(argb(kGtRedStrip));
    p.drawRect(red);
    p.setBrush(argb(kGtBlueStrip));
    p.drawRect(blue);
    p.setPen(QPen(argb(kInk, 0.3), 1.5));
    p.drawLine(QPointF(0, bench), QPointF(W, bench));
    p.restore();
}

}  // namespace zirvel::gt
