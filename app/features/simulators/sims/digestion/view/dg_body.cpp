// The body map beside the tract (torso, head and the digestive organs with the shown station
// glowing and the bolus on it), the pose figure with its gravity arrow, and the oesophagus as a
// tube whose wall gives way to the bolus and pinches where a ring squeezes.
#include "app/features/simulators/sims/digestion/view/dg_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace bk = bio;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGold = 0xFFFFC93C;
constexpr QRgb kGrey = 0xFFBDBDBD;
constexpr QRgb kBolus = 0xFF9A6840;
constexpr QRgb kBolusRim = 0xFF5A3A24;

const bk::BioKitLook& look()
{
    return bk::BioKitLook::standard();
}

QPainterPath oval(QPointF c, double w, double h)
{
    QPainterPath o;
    o.addEllipse(c, w / 2, h / 2);
    return o;
}

// The intestine figure is drawn at a third of its size with its origin here.
QPointF intToBody(QPointF at)
{
    return QPointF(1, -67) + 0.33 * at;
}

const QPainterPath& oesophagusLine()
{
    static const QPainterPath path = [] {
        QPainterPath o;
        o.moveTo(0, -223);
        o.lineTo(0, -198);
        o.cubicTo(0, -172, 7.4, -160, 7.4, -140);
        return o;
    }();
    return path;
}

// The colon's centre line in the intestine figure's units: up the learner's left, across the
// top and down the other side to the rectum.
const QPainterPath& colonLine()
{
    static const QPainterPath path = [] {
        QPainterPath c;
        c.moveTo(-80, 92);
        c.cubicTo(-92, 40, -94, -40, -86, -82);
        c.cubicTo(-50, -96, 50, -96, 86, -82);
        c.cubicTo(96, -40, 96, 30, 90, 78);
        c.cubicTo(70, 112, 30, 118, 7, 118);
        return c;
    }();
    return path;
}

// The pancreas's outline in its figure's units.
const QPainterPath& pancreasSilhouette()
{
    static const QPainterPath path = [] {
        QPainterPath s;
        s.moveTo(-80, 8);
        s.cubicTo(-84, -18, -60, -30, -40, -20);
        s.cubicTo(-10, -8, 30, -26, 60, -24);
        s.cubicTo(82, -22, 90, -6, 84, 6);
        s.cubicTo(76, 20, 40, 10, 10, 18);
        s.cubicTo(-20, 26, -40, 32, -60, 28);
        s.cubicTo(-74, 26, -79, 18, -80, 8);
        s.closeSubpath();
        return s;
    }();
    return path;
}

// The gall bladder under the liver, in the liver figure's units.
const QPainterPath& gallBladder()
{
    static const QPainterPath path = [] {
        QPainterPath g;
        g.moveTo(-30, 22);
        g.cubicTo(-18, 24, -12, 44, -18, 60);
        g.cubicTo(-24, 74, -42, 74, -46, 60);
        g.cubicTo(-50, 44, -42, 24, -30, 22);
        g.closeSubpath();
        return g;
    }();
    return path;
}

void ring(QPainter& p, const QRectF& r, double s)
{
    const QPainterPath o = oval(r.center(), r.width(), r.height());
    const double gold = std::max(2.2, 1.8 / s);
    bk::bkStroke(p, look(), o, look().ink(), 2 * std::max(0.6, 0.8 / s) + gold, bk::bk_style::round);
    bk::bkStroke(p, look(), o, kGold, gold, bk::bk_style::round);
}

QRectF box(QPointF c, double w, double h)
{
    return QRectF(c.x() - w / 2, c.y() - h / 2, w, h);
}

void paintBodyStatic(QPainter& p, DgStation shown, std::optional<DgOff> off, double s)
{
    const bk::BioKitLook& l = look();
    const QRgb glow = bk::bkA(kGold, 0.85);
    bk::bioKitPlace(p, l, QPointF(0, 0), [](QPainter& q, const bk::BioKitLook& m) { bk::paintBhTorso(q, m); },
                    1, false, 0, bk::bioKitInkScale(s));
    QPainterPath diaphragm;
    diaphragm.moveTo(-40, -117);
    diaphragm.quadTo(0, -141, 40, -117);
    bk::bkStroke(p, l, diaphragm, bk::bkA(0xFFB3412F, 0.75), 3, bk::bk_style::round);
    switch (shown) {
    case DgStation::stomach:
        bk::bkSoftOval(p, l, box(QPointF(13, -110), 72, 58), glow, 4.5);
        break;
    case DgStation::small:
        bk::bkSoftOval(p, l, box(intToBody(QPointF(4, 10)), 58, 54), glow, 4.5);
        break;
    case DgStation::large:
        p.save();
        p.translate(1, -67);
        p.scale(0.33, 0.33);
        bk::bkSoftStroke(p, l, colonLine(), glow, 60, 4.5 / 0.33);
        p.restore();
        break;
    case DgStation::out:
        bk::bkSoftOval(p, l, box(intToBody(QPointF(7, 116)), 22, 22), glow, 4.5);
        break;
    default:
        break;
    }
    bk::bioKitPlace(
        p, l, QPointF(1, -67),
        [shown](QPainter& q, const bk::BioKitLook& m) {
            bk::paintBoIntestines(q, m);
            if (shown == DgStation::large)
                bk::bkStroke(q, m, colonLine(), kGold, 9, bk::bk_style::round);
        },
        0.33, false, 0, std::min(bk::bioKitInkScale(0.33 * s), 1.15));
    bk::bioKitPlace(
        p, l, QPointF(9, -80),
        [off](QPainter& q, const bk::BioKitLook& m) {
            if (off == DgOff::pancreas) {
                bk::bkFill(q, m, pancreasSilhouette(), kGrey);
                bk::bkInk(q, m, pancreasSilhouette(), 2.4);
            } else {
                bk::paintBoPancreas(q, m);
            }
        },
        0.33, false, 0, bk::bioKitInkScale(0.33 * s));
    bk::bioKitPlace(p, l, QPointF(13, -101), [](QPainter& q, const bk::BioKitLook& m) { bk::paintBoStomach(q, m); },
                    0.35, false, 0, std::min(bk::bioKitInkScale(0.35 * s), 1.15));
    bk::bioKitPlace(
        p, l, QPointF(-7, -104),
        [off](QPainter& q, const bk::BioKitLook& m) {
            bk::paintBoLiver(q, m);
            if (off == DgOff::bile) {
                bk::bkFill(q, m, gallBladder(), kGrey);
                bk::bkInk(q, m, gallBladder(), 2.4);
            }
        },
        0.32, false, 0, bk::bioKitInkScale(0.32 * s));
    if (shown == DgStation::stomach)
        ring(p, box(QPointF(14, -109), 68, 56), s);
    else if (shown == DgStation::small)
        ring(p, box(intToBody(QPointF(4, 10)), 54, 52), s);
    else if (shown == DgStation::out)
        ring(p, box(intToBody(QPointF(7, 117)), 28, 28), s);
    bk::bioKitPlace(p, l, QPointF(0, -190.4),
                    [](QPainter& q, const bk::BioKitLook& m) { bk::paintBhHeadFront(q, m); }, 0.5333,
                    false, 0, bk::bioKitInkScale(0.5333 * s));
    if (shown == DgStation::mouth)
        bk::bkSoftOval(p, l, box(QPointF(0, -227), 12, 22), glow, 4.5);
    else if (shown == DgStation::oesophagus)
        bk::bkSoftStroke(p, l, oesophagusLine(), glow, 12, 4.5);
    const double thick = shown == DgStation::oesophagus ? 1.9 : 1;
    bk::bkTube(p, l, oesophagusLine(), 0xFFF09078, 5.6, std::max(1.3, 1.1 / s) * thick, false, false);
    QPainterPath shine;
    shine.moveTo(-1.2, -218);
    shine.lineTo(-1.2, -199);
    bk::bkStroke(p, l, shine, bk::bkA(kWhite, 0.6), 1.4, bk::bk_style::round);
    const QPainterPath mouth = oval(QPointF(0, -227), 6, 14);
    bk::bkFill(p, l, mouth, off == DgOff::chewing ? kGrey : 0xFFF090A8);
    bk::bkInk(p, l, mouth, std::max(1.4, 1.1 / s) * (shown == DgStation::mouth ? 1.9 : 1));
    QPainterPath lips;
    lips.moveTo(-5.5, -227);
    lips.quadTo(0, -224, 5.5, -227);
    bk::bkStroke(p, l, lips, 0xFFB8323A, 1, bk::bk_style::round);
    QPainterPath glands = oval(QPointF(-15, -232), 12, 8.4);
    glands.addPath(oval(QPointF(15, -232), 12, 8.4));
    bk::bkFill(p, l, glands, 0xFFF8E098);
    bk::bkInk(p, l, glands, std::max(1.3, 1.1 / s));
    QPainterPath ducts;
    for (double side : {-1.0, 1.0}) {
        ducts.moveTo(side * 12, -229);
        ducts.quadTo(side * 9, -226.5, side * 7, -227);
    }
    bk::bkStroke(p, l, ducts, 0xFFC9A01E, 1.1, bk::bk_style::round);
    if (shown == DgStation::mouth)
        ring(p, box(QPointF(0, -227), 26, 32), s);
}

}  // namespace

QPointF dgBolusPoint(DgStation station)
{
    switch (station) {
    case DgStation::mouth:
        return {0, -227};
    case DgStation::oesophagus:
        return {1.3, -182};
    case DgStation::stomach:
        return {19, -106};
    case DgStation::small:
    case DgStation::villi:
        return {2, -58};
    case DgStation::large:
        return intToBody(QPointF(93.5, 3));
    case DgStation::out:
        break;
    }
    return intToBody(QPointF(7, 118));
}

double dgBodyScale(QSizeF size)
{
    return std::min(size.width() / 134, size.height() / 285);
}

QString dgBodyKey(DgStation station, std::optional<DgOff> off, QSizeF size)
{
    const DgStation shown = station == DgStation::villi ? DgStation::small : station;
    return QStringLiteral("dg-body-%1-%2-%3")
        .arg(dgMember(shown), off ? dgMember(*off) : QStringLiteral("none"))
        .arg(qRound(dgBodyScale(size) * 100));
}

double dgBolusHalo(double phase)
{
    return 1 + 0.12 * std::sin(2 * M_PI * phase);
}

namespace {

QTransform bodyFrame(QSizeF size)
{
    const double s = dgBodyScale(size);
    QTransform t;
    t.translate((size.width() - 134 * s) / 2, (size.height() - 285 * s) / 2);
    t.scale(s, s);
    t.translate(67, 283);
    return t;
}

}  // namespace

void DgBodyPainter::paint(QPainter& p, QSizeF size) const
{
    const double s = dgBodyScale(size);
    if (!(s > 0))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.setTransform(bodyFrame(size), true);
    const DgStation shown = m_station == DgStation::villi ? DgStation::small : m_station;
    const std::optional<DgOff> off = m_off;
    bk::bkCached(p, look(), dgBodyKey(m_station, m_off, size),
                 [shown, off, s](QPainter& q, const bk::BioKitLook&) { paintBodyStatic(q, shown, off, s); });
    const QPointF at = dgBolusPoint(m_station);
    const double halo = 11 * dgBolusHalo(m_phase);
    bk::bkFill(p, look(), oval(at, 2 * halo, 2 * halo), bk::bkA(kWhite, 0.75));
    const QPainterPath body = oval(at, 12.4, 12.4);
    bk::bkFill(p, look(), body, kBolus);
    bk::bkStroke(p, look(), body, kBolusRim, std::max(1.6, 1.1 / s));
    QPainterPath light = oval(at + QPointF(-2, -1.5), 2.2, 2.2);
    light.addPath(oval(at + QPointF(1.5, -2.6), 1.4, 1.4));
    bk::bkFill(p, look(), light, 0xFFD9B98A);
    bk::bkFill(p, look(), oval(at + QPointF(2.2, 1.2), 1.8, 1.8), kBolusRim);
    QPainterPath shine;
    shine.moveTo(at + QPointF(-3.8, -2.4));
    shine.quadTo(at + QPointF(-3.0, -4.4), at + QPointF(-0.6, -4.8));
    bk::bkStroke(p, look(), shine, bk::bkA(kWhite, 0.8), 1.1, bk::bk_style::round);
    p.restore();
}

QRectF dgBolusArea(DgStation station, QSizeF size)
{
    const QPointF at = dgBolusPoint(station);
    // The halo at its largest, with room for the outlines' antialiasing.
    const QRectF design = box(at, 2 * 11 * 1.12 + 4, 2 * 11 * 1.12 + 4);
    return bodyFrame(size).mapRect(design).adjusted(-2, -2, 2, 2).toAlignedRect();
}

bool DgBodyPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const DgBodyPainter*>(&old);
    return !o || o->m_station != m_station || o->m_off != m_off || o->m_phase != m_phase;
}

std::optional<std::vector<QRectF>> DgBodyPainter::changedAreas(const platform::ui::Painter& old,
                                                               QSizeF size) const
{
    const auto* o = dynamic_cast<const DgBodyPainter*>(&old);
    if (!o || o->m_station != m_station || o->m_off != m_off)
        return std::nullopt;
    return platform::ui::changedAreasOf(dgBolusArea(m_station, size));
}

// ---- The pose figure ----

double dgPoseTurn(DgPose pose)
{
    switch (pose) {
    case DgPose::upright:
        return 0;
    case DgPose::lying:
        return -M_PI / 2;
    case DgPose::headDown:
        break;
    }
    return M_PI;
}

DgGravityArrow dgGravityArrow(QSizeF size)
{
    const double x = 0.86 * size.width(), h = size.height();
    return {QLineF(x, 0.22 * h, x, 0.7 * h),
            QPolygonF({QPointF(x - 6, 0.66 * h), QPointF(x + 6, 0.66 * h), QPointF(x, 0.8 * h)})};
}

void DgPosePainter::paint(QPainter& p, QSizeF size) const
{
    const double a = std::min(0.92 * size.height(), 0.6 * size.width()) / 247;
    if (!(a > 0))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(0.42 * size.width(), size.height() / 2);
    p.rotate(qRadiansToDegrees(dgPoseTurn(m_pose)));
    p.translate(0, 120 * a);
    bk::bkCached(p, look(), QStringLiteral("dg-pose-%1").arg(qRound(400 * a)),
                 [a](QPainter& q, const bk::BioKitLook& l) {
                     bk::bioKitPlace(q, l, QPointF(0, 0),
                                     [](QPainter& r, const bk::BioKitLook& m) { bk::paintBhFigure(r, m, 0xFFE3EBF2); },
                                     a);
                     bk::bioKitPlace(q, l, QPointF(6.5 * a, -150.5 * a),
                                     [](QPainter& r, const bk::BioKitLook& m) { bk::paintBoStomach(r, m); },
                                     0.175 * a, false, 0, std::min(bk::bioKitInkScale(0.175 * a), 2.5));
                     q.save();
                     q.scale(a, a);
                     QPainterPath tube;
                     tube.moveTo(0, -213.5);
                     tube.lineTo(0, -199);
                     tube.cubicTo(0, -188, 3.7, -180, 3.7, -170);
                     bk::bkTube(q, l, tube, 0xFFF09078, std::max(2.8, 2.6 / a), 1.1 / a, false, false);
                     q.restore();
                 });
    p.restore();
    // Gravity always points down the screen, whatever the pose.
    const DgGravityArrow arrow = dgGravityArrow(size);
    QPainterPath line;
    line.moveTo(arrow.shaft.p1());
    line.lineTo(arrow.shaft.p2());
    bk::bkStroke(p, look(), line, 0xFF4F3E38, 2.4, bk::bk_style::butt);
    QPainterPath head;
    head.addPolygon(arrow.head);
    head.closeSubpath();
    bk::bkFill(p, look(), head, 0xFF4F3E38);
}

bool DgPosePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const DgPosePainter*>(&old);
    return !o || o->m_pose != m_pose;
}

// ---- The oesophagus tube ----

QRectF dgTube(QSizeF size)
{
    return QRectF(0.03 * size.width(), 0.26 * size.height(), 0.82 * size.width(), 0.48 * size.height());
}

double dgSegmentX(double segment, QSizeF size)
{
    const QRectF t = dgTube(size);
    return t.left() + t.width() * (segment + 0.5) / kDgPeriSegments;
}

std::optional<int> dgSegmentAt(QPointF at, QSizeF size)
{
    const QRectF t = dgTube(size);
    const double m = 0.1 * size.height();
    if (!t.adjusted(-m, -m, m, m).contains(at))
        return std::nullopt;
    const int ring = int(std::floor((at.x() - t.left()) / (t.width() / kDgPeriSegments)));
    return std::clamp(ring, 0, kDgPeriSegments - 1);
}

DgTubeWall dgTubeWall(const DgPeriPainter::Inputs& in, QSizeF size)
{
    const QRectF T = dgTube(size);
    const double c = T.width() / kDgPeriSegments, y0 = T.center().y(), H = T.height();
    DgTubeWall wall;
    wall.bolusX = std::min(T.left() + (std::clamp(in.bolusAt, 0.0, 7.0) + 0.5) * c, T.right() + 0.4 * c);
    const auto sq = [&](double x) {
        if (!in.squeezed)
            return 0.0;
        const double g = std::abs(x - (T.left() + (*in.squeezed + 0.5) * c)) / (0.75 * c);
        return g < 1 ? in.squeezeGlow * (1 - g * g) * 0.36 : 0.0;
    };
    const double k = std::clamp(sq(wall.bolusX) / 0.36, 0.0, 1.0);
    const double L = 0.56 * H, h = 0.6 * L;
    wall.halfLength = (1 + 0.22 * k) * h;
    wall.halfHeight = (1 - 0.3 * k) * h;
    wall.bolusBase = h;
    const double pushX = T.left() + (in.bolusAt + 1.5) * c;
    for (int i = 0; i < kDgTubeSamples; ++i) {
        const double x = T.left() - 2 + (T.right() - T.left() + 2) * i / (kDgTubeSamples - 1);
        double n = sq(x);
        const double e = std::abs(x - pushX) / (0.8 * c);
        if (e < 1)
            n -= in.pushGlow * (1 - e * e) * 0.12;
        double t = L / 2 - n * L;
        const double dx = std::abs(x - wall.bolusX), reach = wall.halfLength + 3;
        if (dx < reach)
            t = std::max(t, (wall.halfHeight + 3) * std::sqrt(1 - (dx / reach) * (dx / reach)));
        double inset = L / 2 - t;
        if (inset > 0)
            inset *= 0.6;
        DgTubeWall::Sample& s = wall.samples[std::size_t(i)];
        s.x = x;
        s.innerTop = y0 - t;
        s.innerBottom = y0 + t;
        s.outerTop = T.top() + inset;
        s.outerBottom = T.bottom() - inset;
    }
    return wall;
}

namespace {

// A rounded lump about −1 … 1 each way, and the crumbs inside it, in the same units.
const QPainterPath& bolusBlob()
{
    static const QPainterPath path = [] {
        QPainterPath b;
        const int n = 24;
        for (int i = 0; i <= n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double r = 1 + 0.05 * std::sin(3 * a + 0.6) + 0.03 * std::sin(5 * a + 1.3);
            const QPointF pt(0.98 * r * std::cos(a), 0.97 * r * std::sin(a));
            i ? b.lineTo(pt) : b.moveTo(pt);
        }
        b.closeSubpath();
        return b;
    }();
    return path;
}

struct Crumb {
    double x, y, r;
    QRgb colour;
};
constexpr Crumb kCrumbs[] = {
    {-0.55, -0.3, 0.09, 0xFFC9A06A}, {-0.1, -0.55, 0.07, 0xFF5A3A24}, {0.35, -0.35, 0.1, 0xFFE8D2A8},
    {0.6, 0.05, 0.08, 0xFFC9A06A},   {0.2, 0.15, 0.06, 0xFF5A3A24},   {-0.3, 0.2, 0.1, 0xFFE8D2A8},
    {-0.65, 0.3, 0.06, 0xFF5A3A24},  {0.0, 0.55, 0.08, 0xFFC9A06A},   {0.45, 0.5, 0.07, 0xFFE8D2A8},
    {-0.2, -0.1, 0.05, 0xFFC9A06A},  {0.7, -0.4, 0.05, 0xFF5A3A24}};

void paintPeriStomach(QPainter& p, QSizeF size, const QRectF& T)
{
    const auto at = [&](double x, double y) {
        return QPointF(x / 530 * size.width(), T.top() + (y - 100) / 120 * T.height());
    };
    QPainterPath upper, lower;
    upper.moveTo(at(430, 104));
    upper.cubicTo(at(480, 100), at(520, 40), at(566, 80));
    lower.moveTo(at(566, 290));
    lower.cubicTo(at(500, 300), at(450, 250), at(430, 214));
    QPainterPath pouch = upper;
    pouch.lineTo(at(566, 290));
    pouch.connectPath(lower);
    pouch.closeSubpath();
    bk::bkFill(p, look(), pouch, 0xFFF090A0);
    bk::bkGradFill(p, look(), pouch, bk::bkSheen(), pouch.boundingRect(), 0.5);
    QPainterPath folds;
    for (int i = 0; i < 4; ++i) {
        const double y = 120 + 34 * i;
        folds.moveTo(at(462 + 6 * i, y));
        folds.cubicTo(at(490 + 6 * i, y - 10), at(515 + 6 * i, y + 12), at(548, y - 2));
    }
    bk::bkStroke(p, look(), folds, 0xFFD87088, 3, bk::bk_style::round);
    QPainterPath shine;
    shine.moveTo(at(500, 66));
    shine.lineTo(at(552, 70));
    bk::bkStroke(p, look(), shine, bk::bkA(kWhite, 0.7), 3, bk::bk_style::round);
    bk::bkInk(p, look(), upper, 2.4);
    bk::bkInk(p, look(), lower, 2.4);
}

QPainterPath through(const DgTubeWall& wall, double DgTubeWall::Sample::*y, double dy = 0)
{
    QPainterPath line;
    for (std::size_t i = 0; i < wall.samples.size(); ++i) {
        const QPointF pt(wall.samples[i].x, wall.samples[i].*y + dy);
        i ? line.lineTo(pt) : line.moveTo(pt);
    }
    return line;
}

QPainterPath band(const DgTubeWall& wall, double DgTubeWall::Sample::*a, double DgTubeWall::Sample::*b)
{
    QPainterPath area = through(wall, a);
    for (auto it = wall.samples.rbegin(); it != wall.samples.rend(); ++it)
        area.lineTo(it->x, (*it).*b);
    area.closeSubpath();
    return area;
}

const DgTubeWall::Sample& nearest(const DgTubeWall& wall, double x)
{
    const auto& s = wall.samples;
    const double x0 = s.front().x, x1 = s.back().x;
    const int i = std::clamp(int(std::lround((x - x0) / (x1 - x0) * (kDgTubeSamples - 1))), 0,
                             kDgTubeSamples - 1);
    return s[std::size_t(i)];
}

}  // namespace

void DgPeriPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF T = dgTube(size);
    const double c = T.width() / kDgPeriSegments, y0 = T.center().y();
    bk::bkCached(p, look(), QStringLiteral("dg-peri-stomach-%1x%2").arg(qRound(size.width())).arg(qRound(size.height())),
                 [size, T](QPainter& q, const bk::BioKitLook&) { paintPeriStomach(q, size, T); });
    const DgTubeWall wall = dgTubeWall(m_in, size);
    using S = DgTubeWall::Sample;
    bk::bkFill(p, look(), band(wall, &S::outerTop, &S::innerTop), 0xFFD7857A);
    bk::bkFill(p, look(), band(wall, &S::innerBottom, &S::outerBottom), 0xFFD7857A);
    bk::bkFill(p, look(), band(wall, &S::innerTop, &S::innerBottom), 0xFFF2989D);
    QPainterPath fibres;
    const double step = size.width() * 11 / 530;
    for (double x = T.left() + 0.4 * step; x < T.right(); x += step) {
        const S& s = nearest(wall, x);
        if (s.innerTop - 3 > s.outerTop + 3) {
            fibres.moveTo(x, s.outerTop + 3);
            fibres.lineTo(x, s.innerTop - 3);
        }
        if (s.outerBottom - 3 > s.innerBottom + 3) {
            fibres.moveTo(x, s.innerBottom + 3);
            fibres.lineTo(x, s.outerBottom - 3);
        }
    }
    bk::bkStroke(p, look(), fibres, bk::bkA(0xFFB86A60, 0.55), 1.4);
    QPainterPath lining = through(wall, &S::innerTop, 3);
    lining.addPath(through(wall, &S::innerBottom, -3));
    bk::bkStroke(p, look(), lining, 0xFFF7C5C8, 3, bk::bk_style::round);
    if (m_in.squeezed && m_in.squeezeGlow > 0.05) {
        const double glow = std::clamp(m_in.squeezeGlow, 0.0, 1.0);
        const double D = T.left() + (*m_in.squeezed + 0.5) * c;
        const S& s = nearest(wall, D);
        for (const auto& [outer, inner] : {std::pair(s.outerTop, s.innerTop), std::pair(s.innerBottom, s.outerBottom)}) {
            const double mid = (outer + inner) / 2, tall = std::abs(inner - outer) + 6;
            const QPainterPath knot = oval(QPointF(D, mid), c / 2, tall);
            bk::bkFill(p, look(), knot, bk::bkA(0xFFB8323A, glow));
            bk::bkStroke(p, look(), knot, bk::bkA(0xFF4A0000, glow), 1.6);
            QPainterPath gleam;
            gleam.moveTo(D - c / 8, mid - tall / 4);
            gleam.quadTo(D, mid - tall / 3, D + c / 8, mid - tall / 4);
            bk::bkStroke(p, look(), gleam, bk::bkA(kWhite, 0.45 * glow), 2, bk::bk_style::round);
        }
    }
    p.save();
    QPen dash(QColor::fromRgba(bk::bkA(look().ink(), 0.16)), 1);
    dash.setDashPattern({3, 3});
    p.setPen(dash);
    for (int i = 1; i < kDgPeriSegments; ++i)
        p.drawLine(QPointF(T.left() + i * c, T.top() - 4), QPointF(T.left() + i * c, T.bottom() + 4));
    p.restore();
    QPainterPath outer = through(wall, &S::outerTop);
    outer.addPath(through(wall, &S::outerBottom));
    bk::bkInk(p, look(), outer, 2.4);
    QPainterPath inner = through(wall, &S::innerTop);
    inner.addPath(through(wall, &S::innerBottom));
    bk::bkInk(p, look(), inner, 1.6, 0.7);
    // The bolus, stretched and flattened while a squeeze presses on it.
    QTransform blob;
    blob.translate(wall.bolusX, y0);
    blob.scale(wall.halfLength, wall.halfHeight);
    const QPainterPath lump = blob.map(bolusBlob());
    bk::bkFill(p, look(), lump, kBolus);
    bk::bkGradFill(p, look(), lump, bk::bkSheen(), lump.boundingRect(), 0.55);
    for (const Crumb& cr : kCrumbs) {
        const double r = cr.r * wall.bolusBase;
        bk::bkFill(p, look(), oval(blob.map(QPointF(cr.x, cr.y)), 2 * r, 2 * r), cr.colour);
    }
    QPainterPath gloss;
    gloss.moveTo(blob.map(QPointF(-0.75, -0.35)));
    gloss.quadTo(blob.map(QPointF(-0.6, -0.8)), blob.map(QPointF(-0.15, -0.82)));
    bk::bkStroke(p, look(), gloss, bk::bkA(kWhite, 0.75), std::max(2.0, 0.08 * wall.bolusBase), bk::bk_style::round);
    bk::bkStroke(p, look(), lump, kBolusRim, 2.4, bk::bk_style::round);
}

bool DgPeriPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const DgPeriPainter*>(&old);
    if (!o)
        return true;
    const Inputs& a = m_in;
    const Inputs& b = o->m_in;
    return a.bolusAt != b.bolusAt || a.squeezed != b.squeezed || a.squeezeGlow != b.squeezeGlow ||
           a.pushGlow != b.pushGlow;
}

}  // namespace zirvel
