#include "app/features/simulators/sims/reaction_time/view/rt_stage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/reaction_time/model/rt_stage_geom.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace zirvel::reaction_time {

namespace {

using bio::BioKitLook;

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kWood = 0xFFF6E3B0;
constexpr QRgb kRed = 0xFFD94B3D;
constexpr QRgb kYellow = 0xFFFFD166;
constexpr QRgb kCoverBrown = 0xFF3B302C;
constexpr QRgb kOffWhite = 0xFFFFF8EC;
constexpr QRgb kPink = 0xFFE88BB0;
constexpr QRgb kBlue = 0xFF5FA8D3;
constexpr double kTilt = -0.3490658503988659;  // 20° anticlockwise
constexpr double kHandScale = 0.86;
const QPointF kPartnerHolding(100, 26.4);
const QPointF kPartnerReleased(117.5, 10.0);
const QPointF kLearner(100, kRtFingerY);
const QRectF kCoverBox(QPointF(53, 0), QPointF(147, 210));

bool g_keepStageParts = true;

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p(a);
    p.lineTo(b);
    return p;
}

QPainterPath roundRect(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

const QPainterPath& coverPath()
{
    static const QPainterPath path = roundRect(kCoverBox, 10);
    return path;
}

const QPainterPath& speakerPath()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.addPolygon(QPolygonF({{-26, -10}, {-16, -10}, {-3, -22}, {-3, 22}, {-16, 10}, {-26, 10}, {-26, -10}}));
        p.closeSubpath();
        return p;
    }();
    return path;
}

// Two clockwise arcs right of the speaker: (6, −10) to (6, 10) on radius 13, (13, −18) to (13, 18)
// on radius 22.
const QPainterPath& speakerWaves()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        for (const auto& [half, radius] : {std::pair{10.0, 13.0}, std::pair{18.0, 22.0}}) {
            const double x0 = half == 10.0 ? 6 : 13;
            const double cx = x0 - std::sqrt(radius * radius - half * half);
            const double angle = std::asin(half / radius) * 180 / std::numbers::pi;
            const QRectF box(cx - radius, -radius, 2 * radius, 2 * radius);
            p.arcMoveTo(box, angle);
            p.arcTo(box, angle, -2 * angle);
        }
        return p;
    }();
    return path;
}

const QPainterPath& speedLines()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        for (int s : {-1, 1}) {
            for (const auto& [a, b] : {std::pair{-11.0, -4.0}, std::pair{0.0, 0.0}, std::pair{11.0, 4.0}}) {
                p.moveTo(100 + 23 * s, 26.4 + a);
                p.lineTo(100 + 35 * s, 26.4 + a + b);
            }
        }
        return p;
    }();
    return path;
}

const QPainterPath& catchLine()
{
    static const QPainterPath path = bio::bkDashed(line({70.86, kRtFingerY}, {126.71, kRtFingerY}), {6.07, 3.64});
    return path;
}

struct Desk {
    double left = 1e9;
    QPainterPath body, band, shine, seam, edge;
};

const Desk& desk(double left)
{
    static Desk slot;
    if (slot.left != left) {
        slot.left = left;
        slot.body = QPainterPath();
        slot.body.addRect(QRectF(QPointF(left, 253.8), QPointF(60.44, 276)));
        slot.band = QPainterPath();
        slot.band.addRect(QRectF(QPointF(left, 253.8), QPointF(60.44, 259.82)));
        slot.shine = line({left, 255.95}, {57.44, 255.95});
        slot.seam = line({left, 259.82}, {60.44, 259.82});
        slot.edge = QPainterPath(QPointF(left, 253.8));
        slot.edge.lineTo(60.44, 253.8);
        slot.edge.lineTo(60.44, 276);
    }
    return slot;
}

void place(QPainter& p, const BioKitLook& look, const bio::BhBodyFigure& figure, QPointF at, bool tilt)
{
    bio::bioKitPlace(p, look, at, [&figure](QPainter& q, const BioKitLook& l) { figure(q, l); }, kHandScale,
                     false, tilt ? kTilt : 0);
}

void rulerBody(QPainter& p, const BioKitLook& look, int step, double tickWidth)
{
    const QPainterPath body = roundRect(QRectF(QPointF(0, -234), QPointF(34, 6)), 4.25);
    bio::bkFill(p, look, body, kWood);
    bio::bkFill(p, look, roundRect(QRectF(QPointF(1.14, -232), QPointF(4.69, 4)), 1.5), 0xFFFBF0D2);
    bio::bkFill(p, look, roundRect(QRectF(QPointF(31.71, -232), QPointF(33.14, 4)), 0.7), 0xFFE2C98C);
    QPainterPath ticks;
    for (int v = 0; v <= 100; v += step) {
        const double length = v % 10 == 0 ? 8.5 : v % 5 == 0 ? 6.07 : 3.64;
        ticks.moveTo(0, -kRtUnitsPerCm * v);
        ticks.lineTo(length, -kRtUnitsPerCm * v);
    }
    bio::bkStroke(p, look, ticks, kInk, tickWidth, bio::bk_style::butt);
    QPainterPath hole;
    hole.addEllipse(QPointF(20.64, -224.29), 6.31 / 2, 6.31 / 2);
    bio::bkFill(p, look, hole, kOffWhite);
    bio::bkInk(p, look, hole, 1);
    bio::bkInk(p, look, body, 2);
}

void ruler(QPainter& p, const BioKitLook& look, double fallCm, double scale)
{
    const int step = rtTickStep(scale);
    const double tickWidth = rtTickWidth(scale);
    p.save();
    // The ruler stands on whole device pixels (at most half a pixel from its place), so that its
    // kept picture is blitted on every frame of a fall instead of being made again.
    const QTransform toDevice = p.transform();
    const QPointF at = toDevice.map(QPointF(83, rtRulerZeroY(fallCm)));
    p.translate(toDevice.inverted().map(QPointF(std::round(at.x()), std::round(at.y()))));
    bio::bkCached(p, look,
                  QStringLiteral("rt-ruler|%1|%2").arg(step).arg(std::lround(tickWidth * 100)),
                  [step, tickWidth](QPainter& q, const BioKitLook& l) { rulerBody(q, l, step, tickWidth); });
    const QFont font = AppText::body(10, {.height = 1.0, .weight = 800}).font();
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(QColor::fromRgba(kInk));
    for (int v : rtRulerLabels(fallCm)) {
        const QString text = QString::number(v);
        const double w = fm.horizontalAdvance(text);
        const double top = -kRtUnitsPerCm * v - fm.height() / 2;
        p.drawText(QPointF(31 - w, top + fm.ascent()), text);
    }
    p.restore();
}

void trail(QPainter& p, const BioKitLook& look, double fallCm)
{
    const int hh = rtTrailHalfHeight(fallCm);
    if (hh < 2)
        return;
    const double e = kRtFingerY + kRtUnitsPerCm * fallCm - 234;
    bio::bkSoftOval(p, look, QRectF(QPointF(86.64, e - hh), QPointF(113.36, e + hh)), bio::bkA(kWood, 0.7), 4.86);
}

void cover(QPainter& p, const BioKitLook& look)
{
    bio::bkFill(p, look, coverPath().translated(6, 6), bio::bkA(kInk, 0.16));
    bio::bkFill(p, look, coverPath(), kCoverBrown);
    bio::bkFill(p, look, roundRect(QRectF(QPointF(kCoverBox.left() + 6, 6), QPointF(kCoverBox.right() - 6, 18)), 6),
                bio::bkA(0xFFFFFFFF, 0.1));
    bio::bkInk(p, look, coverPath(), 2.4);
    p.save();
    p.translate(100, 105);
    p.scale(0.6, 0.6);
    bio::bkFill(p, look, speakerPath(), kOffWhite);
    bio::bkStroke(p, look, speakerPath(), kOffWhite, 2, bio::bk_style::roundJoin);
    bio::bkStroke(p, look, speakerWaves(), kOffWhite, 3.2, bio::bk_style::roundCap);
    p.restore();
}

void distractor(QPainter& p, QSizeF size, double t, double scale)
{
    const auto dots = rtDistractorDots(t);
    for (int i = 0; i < 6; ++i) {
        const QPointF c(dots[std::size_t(i)].x() * size.width(), dots[std::size_t(i)].y() * size.height());
        const double r = (6 + 2.5 * (i % 3)) * scale;
        p.setBrush(QColor::fromRgba(bio::bkA(i % 2 == 0 ? kPink : kBlue, 0.85)));
        p.setPen(QPen(QColor::fromRgba(kInk), 1.2 * scale));
        p.drawEllipse(c, r, r);
    }
}

}  // namespace

void rtKeepStageParts(bool keep)
{
    g_keepStageParts = keep;
}

bool RtStagePainter::shouldRepaint(const Painter& old) const
{
    const auto* before = dynamic_cast<const RtStagePainter*>(&old);
    return !before || !(before->m_in == m_in);
}

void RtStagePainter::paint(QPainter& p, QSizeF size) const
{
    const RtStageGeom g(size, m_in.stageTop);
    const BioKitLook& look = BioKitLook::standard();
    if (m_in.distractT)
        distractor(p, size, *m_in.distractT, g.scale);
    if (!(g.scale > 0))
        return;
    p.save();
    p.setClipRect(QRectF(QPointF(0, 0), size));
    p.translate(g.origin);
    p.scale(g.scale, g.scale);

    const double left = std::floor(std::max(-g.origin.x() / g.scale - 4, -114.14));
    const QPointF partner = m_in.released ? kPartnerReleased : kPartnerHolding;
    const bool released = m_in.released;
    const bool caught = m_in.caught;
    const bool covered = m_in.covered;
    // What lies under the ruler (the desk, the partner's hand, the back of the learner's hand) and
    // what lies over it (the front of the learner's hand, or the cover) stand still while the ruler
    // falls: each is kept as one picture, so a frame of a fall blits them around the moving ruler.
    const auto under = [=](QPainter& q, const BioKitLook& l) {
        const Desk& d = desk(left);
        bio::bkFill(q, l, d.body, kWood);
        bio::bkFill(q, l, d.band, 0xFFE9CF92);
        bio::bkStroke(q, l, d.shine, bio::bkA(0xFFFFFFFF, 0.6), 2, bio::bk_style::round);
        bio::bkInk(q, l, d.seam, 1.2, 0.35);
        bio::bkInk(q, l, d.edge, 2.4, 1.0, bio::bk_style::roundJoin);
        if (!covered) {
            place(q, l, bio::paintBhHandPinchBack, partner, true);
            if (released)
                place(q, l, bio::paintBhHandPinchFront, partner, true);
        }
        place(q, l, caught ? bio::paintBhHandCaughtBack : bio::paintBhHandReadyBack, kLearner, false);
    };
    const auto over = [=](QPainter& q, const BioKitLook& l) {
        if (covered)
            cover(q, l);
        place(q, l, caught ? bio::paintBhHandCaughtFront : bio::paintBhHandReadyFront, kLearner, false);
    };
    const QString state = QStringLiteral("%1%2%3|%4").arg(int(released)).arg(int(caught)).arg(int(covered)).arg(left);
    if (g_keepStageParts)
        bio::bkCached(p, look, QStringLiteral("rt-stage-under|") + state, under);
    else
        under(p, look);
    if (!covered) {
        if (released && !caught && m_in.fallCm > 0 && m_in.fallCm < 100)
            trail(p, look, m_in.fallCm);
        ruler(p, look, m_in.fallCm, g.scale);
        if (!released)
            place(p, look, bio::paintBhHandPinchFront, partner, true);
    }
    if (g_keepStageParts)
        bio::bkCached(p, look, QStringLiteral("rt-stage-over|") + state, over);
    else
        over(p, look);
    if (m_in.caught && !m_in.covered)
        bio::bkStroke(p, look, catchLine(), kRed, 2, bio::bk_style::butt);
    if (rtShowsMotion(m_in.fallCm, m_in.released, m_in.caught, m_in.covered))
        bio::bkStroke(p, look, speedLines(), kYellow, 3.2, bio::bk_style::roundCap);
    p.restore();
}

}  // namespace zirvel::reaction_time
