#include "app/features/labs/bio_yeast/view/bio_yeast_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/kit/lab_stage_paint.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::labs::bio_yeast {

namespace ui = platform::ui;
using namespace lab_kit;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr quint32 kGlass = 0xFFE4F1F6;
constexpr quint32 kTan = 0xFFC9A876;
constexpr quint32 kBeige = 0xFFD9C3A0;
constexpr quint32 kGreyBlue = 0xFFC9D6DE;

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

double h(int i, double c)
{
    return fractSinHash(i, c);
}

struct BubbleRow {
    double x, phase, r;
};
constexpr BubbleRow kBubbles[10] = {{-34, 0.05, 3.2}, {-12, 0.42, 2.4}, {14, 0.18, 3.0}, {32, 0.66, 2.6},
                                    {-24, 0.8, 2.2},  {4, 0.55, 3.4},   {24, 0.3, 2.0},  {-40, 0.92, 2.6},
                                    {40, 0.12, 2.2},  {-4, 0.74, 2.8}};
struct CellRow {
    double x, y, size, bud;
};
constexpr CellRow kCells[5] = {
    {-0.42, -0.22, 0.24, 0.6}, {0.12, -0.46, 0.17, 2.2}, {0.36, 0.16, 0.26, -0.4}, {-0.18, 0.4, 0.2, 2.8}, {0.5, -0.3, 0.12, 1.0}};

QPainterPath surfaceCurve(double e)
{
    QPainterPath path(QPointF(-60, -76 - e));
    path.quadTo(-30, -76 + 1.6 * e, 0, -76);
    path.quadTo(30, -76 - 1.6 * e, 60, -76 + e);
    return path;
}

}  // namespace

const QPainterPath& bioYeastBottlePath()
{
    static const QPainterPath path = [] {
        QPainterPath p(QPointF(-18, -170));
        p.lineTo(-18, -142);
        p.cubicTo(-50, -132, -56, -112, -56, -92);
        p.lineTo(-56, -16);
        p.quadTo(-56, 0, -40, 0);
        p.lineTo(40, 0);
        p.quadTo(56, 0, 56, -16);
        p.lineTo(56, -92);
        p.cubicTo(56, -112, 50, -132, 18, -142);
        p.lineTo(18, -170);
        p.closeSubpath();
        return p;
    }();
    return path;
}

double bioYeastThermoLevel(std::optional<BioYeastTemp> temp)
{
    if (!temp)
        return 0.15;
    switch (*temp) {
    case BioYeastTemp::cool:
        return 0.38;
    case BioYeastTemp::warm:
        return 0.6;
    case BioYeastTemp::hot:
        return 0.9;
    }
    return 0.15;
}

double BioYeastStagePainter::sw(double x) const
{
    return labStrokeWidth(x, m_geo.u);
}

void BioYeastStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    if (m_showFloor)
        paintLabFloor(p, size, m_geo.floorTop);
    if (m_scene.step == BioYeastStep::water)
        paintThermometer(p);
    // The magnifier stands clear of the bottle and the balloon, so its still disc goes under the
    // moving bottle, where it stays in the kept face.
    const bool zoom = m_scene.step == BioYeastStep::wait && m_showZoom;
    if (zoom) {
        p.setPen(Qt::NoPen);
        p.setBrush(argb(0xFFF1F7EE));
        p.drawEllipse(QPointF(m_geo.zoomCx(), m_geo.zoomCy()), m_geo.zoomR, m_geo.zoomR);
    }
    p.save();
    p.translate(m_geo.cx, m_geo.floorTop);
    p.scale(m_geo.u, m_geo.u);
    const double wg = m_motion.wiggle;
    if (m_scene.step == BioYeastStep::mix && wg > 0 && wg < 1)
        p.rotate(std::sin(6 * kPi * wg) * 0.14 * (1 - wg) * 180 / kPi);
    paintBottle(p);
    if (m_scene.balloon)
        paintBalloon(p);
    p.restore();
    if (zoom)
        paintZoom(p);
}

std::optional<std::vector<QRectF>> BioYeastStagePainter::changedAreas(const Painter& old, QSizeF) const
{
    const auto* o = dynamic_cast<const BioYeastStagePainter*>(&old);
    if (!o)
        return std::nullopt;
    const BioYeastGeo& g = m_geo;
    const BioYeastScene& a = m_scene;
    const BioYeastScene& b = o->m_scene;
    const bool sameStage = g.w == o->m_geo.w && g.h == o->m_geo.h && g.step == o->m_geo.step && a.step == b.step
                           && a.temp == b.temp && a.sugar == b.sugar && a.yeast == b.yeast && a.balloon == b.balloon
                           && a.mix == b.mix && a.dead == b.dead && m_showFloor == o->m_showFloor
                           && m_showZoom == o->m_showZoom;
    // A shaken bottle turns as a whole; steam rises past the bottle's column.
    if (!sameStage || a.step != BioYeastStep::wait || m_motion.wiggle > 0 || o->m_motion.wiggle > 0)
        return std::nullopt;
    // The bottle, its bubbles and foam, and the balloon at any fill, lying or upright: in bottle
    // units 75 either side of the neck and up to 330 above the foot.
    std::vector<QRectF> areas{QRectF(g.cx - 75 * g.u, g.floorTop - 330 * g.u, 150 * g.u, 340 * g.u)};
    if (m_showZoom)
        areas.push_back(QRectF(g.zoomCx() - g.zoomR - 3, g.zoomCy() - g.zoomR - 3, 2 * g.zoomR + 6, 2 * g.zoomR + 6));
    return areas;
}

void BioYeastStagePainter::paintThermometer(QPainter& p) const
{
    paintLabThermometer(p, m_geo.thermoX(), m_geo.thermoTop(), m_geo.floorTop - 22 * m_geo.u, m_geo.u,
                        bioYeastThermoLevel(m_scene.temp));
}

void BioYeastStagePainter::paintBottle(QPainter& p) const
{
    const QPainterPath& bottle = bioYeastBottlePath();
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kGlass));
    p.drawPath(bottle);
    if (m_scene.temp && foamShown()) {
        // Under the foam the liquid is still: its shape cut from the bottle once, it needs no
        // curved clip (whose setting up costs more than the rest of the liquid) and stays in the
        // kept face. The outline drawn over it hides where a cut shape and a clip differ.
        static const QPainterPath still = [] {
            QPainterPath liquid = surfaceCurve(0);
            liquid.lineTo(60, 4);
            liquid.lineTo(-60, 4);
            liquid.closeSubpath();
            return bioYeastBottlePath().intersected(liquid);
        }();
        p.setPen(Qt::NoPen);
        p.setBrush(argb(0xFFD9B98A));
        p.drawPath(still);
    } else if (m_scene.temp) {
        p.save();
        p.setClipPath(bottle, Qt::IntersectClip);
        paintLiquid(p);
        p.restore();
    }
    if (m_scene.temp) {
        // The foam fills the bottle's width and keeps below its shoulders' widest part, where the
        // glass's outline covers the curve a rectangle cuts differently; a rectangle keeps the
        // raster engine's fast fills.
        if (foamShown()) {
            p.save();
            p.setClipRect(QRectF(-56, -150, 112, 154), Qt::IntersectClip);
            paintFoam(p);
            p.restore();
        }
        // Bubbles and foam dots stay well inside the glass: drawn past its clip, they are kept
        // marks instead of shapes filled through a curved clip.
        paintMarks(p);
    }
    // The glass over the liquid does not change while the bottle stands still.
    const bool neck = !m_scene.balloon;
    const double key[] = {sw(3.5), sw(3), double(neck)};
    platform::ui::paintPart(p, key, QPointF(), QRectF(-62, -182, 124, 188), [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        QColor shine(Qt::white);
        shine.setAlphaF(0.8);
        q.setBrush(shine);
        q.drawRoundedRect(QRectF(QPointF(-44, -112), QPointF(-37, -32)), 3.5, 3.5);
        q.setBrush(Qt::NoBrush);
        q.setPen(labStroke(sw(3.5)));
        q.drawPath(bottle);
        if (neck) {
            q.setBrush(argb(kGlass));
            q.setPen(labStroke(sw(3)));
            q.drawRoundedRect(QRectF(QPointF(-24, -178), QPointF(24, -168)), 4, 4);
        }
    });
    if (neck && m_scene.temp == BioYeastTemp::hot && m_scene.step != BioYeastStep::wait)
        paintSteam(p);
}

void BioYeastStagePainter::paintLiquid(QPainter& p) const
{
    const BioYeastScene& s = m_scene;
    const double a = s.yeast ? s.mix : 0;
    const bool waiting = s.step == BioYeastStep::wait || s.step == BioYeastStep::result;
    const QColor body = waiting && s.yeast ? argb(0xFFD9B98A) : ui::blendToward(argb(0xFFE4F2FB), argb(kBeige), a);
    const QColor surface = s.yeast && a > 0 ? ui::blendToward(argb(kBlue), argb(kTan), a) : argb(kBlue);
    const double wg = m_motion.wiggle;
    const double e = s.step == BioYeastStep::mix ? std::sin(4 * kPi * wg) * 6 * (1 - wg) : 0;

    const QPainterPath curve = surfaceCurve(e);
    QPainterPath liquid = curve;
    liquid.lineTo(60, 4);
    liquid.lineTo(-60, 4);
    liquid.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(liquid);

    if (s.sugar > 0 && a < 1 && !waiting) {
        const double A = -(6.0 * s.sugar + 6) * (1 - a);
        QPainterPath heap(QPointF(-58, 0));
        heap.lineTo(-58, 0.5 * A);
        heap.quadTo(-40, 1.1 * A, -20, 0.7 * A);
        heap.quadTo(0, 1.25 * A, 20, 0.75 * A);
        heap.quadTo(40, 1.1 * A, 58, 0.5 * A);
        heap.lineTo(58, 0);
        heap.closeSubpath();
        p.setBrush(Qt::white);
        p.setPen(labStroke(sw(1.6), kGreyBlue));
        p.drawPath(heap);
    }

    if (!foamShown()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(labStroke(sw(3), surface.rgba()));
        p.drawPath(curve);
    }

    if (s.yeast && a < 1 && !waiting) {
        const int n = int(std::lround((1 - a) * 8));
        p.setBrush(argb(kBeige));
        p.setPen(labStroke(sw(1.2), 0xFF8C6B3E));
        for (int i = 0; i < n; ++i) {
            const double r = h(i, 469.398) + 2.2;
            p.drawEllipse(QPointF(12.0 * i - 42 + 3 * h(i, 78.233), 3 * h(i, 156.466) - 75), r, r);
        }
    }

}

bool BioYeastStagePainter::foamShown() const
{
    const BioYeastScene& s = m_scene;
    return (s.step == BioYeastStep::wait || s.step == BioYeastStep::result) && s.yeast && s.foam > 0.01;
}

void BioYeastStagePainter::paintFoam(QPainter& p) const
{
    const BioYeastScene& s = m_scene;
    const double T = 20 * s.foam + 3;
    const double B = -76 - T;
    QPainterPath foam(QPointF(-60, -74));
    foam.lineTo(-60, B + 4);
    for (int i = 0; i < 6; ++i) {
        const double x = 20.0 * i - 60;
        const double peak = B - (3 * h(i, 234.699) + 4 + 2 * s.activity * std::sin(2 * kPi * (0.17 * i + m_motion.loop)));
        foam.quadTo(x + 10, peak, x + 20, i % 2 ? B + 3 : B + 1);
    }
    foam.lineTo(60, -74);
    foam.closeSubpath();
    p.setBrush(argb(0xFFF6E9CF));
    p.setPen(labStroke(sw(2.2), kTan));
    p.drawPath(foam);
}

void BioYeastStagePainter::paintMarks(QPainter& p) const
{
    const BioYeastScene& s = m_scene;
    const bool waiting = s.step == BioYeastStep::wait || s.step == BioYeastStep::result;
    const double loop = m_motion.loop;
    if (waiting && s.yeast && s.foam > 0.01) {
        const double T = 20 * s.foam + 3;
        const QPen pen = labStroke(sw(1.2), kTan);
        for (int i = 0; i < 5; ++i)
            paintLabMark(p, QPointF(22.0 * i - 46 + 6 * h(i, 312.932), -76 - (0.4 * h(i, 391.165) + 0.3) * T), 2.2, 2.2,
                         argb(0xFFFFF6EA), pen);
    }
    int n = 0;
    if (waiting)
        n = int(std::lround(10 * s.activity));
    else if (s.step == BioYeastStep::mix)
        n = int(std::lround(4 * s.mix));
    n = std::min(n, 10);
    if (n > 0) {
        QColor white(Qt::white);
        white.setAlphaF(0.85);
        const QPen pen = labStroke(sw(1.4), waiting ? kTan : kBlue);
        const double k = waiting ? 1.6 : 1;
        for (int i = 0; i < n; ++i) {
            const BubbleRow& b = kBubbles[i];
            const double m = labFract(b.phase + k * loop);
            paintLabMark(p, QPointF(b.x + 2 * std::sin(2 * kPi * (i + m)), -6 - 64 * m), b.r, b.r, white, pen);
        }
    }
}

void BioYeastStagePainter::paintSteam(QPainter& p) const
{
    paintLabSteam(p, m_geo.u, 0xFFB9C7D6, 12, -184, m_motion.loop);
}

void BioYeastStagePainter::paintBalloon(QPainter& p) const
{
    const double f = m_scene.fill;
    const double s = std::clamp(f / 0.3, 0.0, 1.0);
    const double sway = m_scene.step == BioYeastStep::wait && s > 0.5 ? 0.03 * std::sin(2 * kPi * m_motion.loop) : 0;
    p.save();
    p.translate(0, -190);
    p.rotate((-1.75 * (1 - s) + sway) * 180 / kPi);
    const double e = 35 * f + 19;
    const double half = (0.45 * s + 0.55) * e;
    p.setBrush(argb(0xFFF27A62));
    p.setPen(labStroke(sw(3.2)));
    p.drawEllipse(QPointF(0, -1.034 * e), half, 1.1 * e);
    if (s > 0.2) {
        QPainterPath shine(QPointF(-0.55 * half, -1.43 * e));
        shine.quadTo(-0.4 * half, -1.782 * e, -0.05 * half, -1.87 * e);
        QColor c(Qt::white);
        c.setAlphaF(0.75 * s);
        QPen pen = labStroke(std::max(0.09 * e, 2.0));
        pen.setColor(c);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen);
        p.drawPath(shine);
    }
    p.restore();
    // The balloon's rolled mouth over the neck; kept, it leaves no stroked path after the clips,
    // whose test for a blit-friendly clip costs more than the stroke.
    const double key[] = {sw(3)};
    platform::ui::paintPart(p, key, QPointF(), QRectF(-24, -198, 48, 38), [&](QPainter& q) {
        q.setBrush(argb(0xFFE55B44));
        q.setPen(labStroke(sw(3)));
        q.drawRoundedRect(QRectF(QPointF(-20, -194), QPointF(20, -164)), 5, 5);
    });
}

void BioYeastStagePainter::paintZoom(QPainter& p) const
{
    // The cells and their buds lie well inside the lens, so only gas bubbles crossing its edge
    // are drawn through the round clip; the rest are kept marks.
    const QPointF c(m_geo.zoomCx(), m_geo.zoomCy());
    const double R = m_geo.zoomR;
    const double loop = m_motion.loop;
    const QColor cell = m_scene.dead ? argb(0xFF8A7F74) : argb(0xFFFFFBEF);
    const QPen cellPen = labStroke(2.2);
    for (int i = 0; i < 5; ++i) {
        const CellRow& r = kCells[i];
        const QPointF at(c.x() + r.x * R, c.y() + r.y * R);
        paintLabMark(p, at, 1.05 * r.size * R, 0.9 * r.size * R, cell, cellPen, false);
        if (!m_scene.dead && m_scene.activity > 0) {
            // The bud swells in steps of a sixteenth of a unit (a tenth of a pixel or less), so it
            // comes back as one of a few kept images each loop instead of being drawn anew.
            const double m = labFract(0.23 * i + loop);
            const double rb = std::round(16 * (0.3 * m + 0.35) * r.size * R) / 16;
            const QPointF bud(at.x() + std::cos(r.bud) * (1.02 * r.size * R + 0.7 * rb),
                              at.y() + std::sin(r.bud) * (0.9 * r.size * R + 0.7 * rb));
            paintLabMark(p, bud, 1.05 * rb, 0.9 * rb, cell, cellPen);
        }
    }
    // Gas bubbles rise out of the lens. Those inside it are kept marks; those crossing its edge
    // are drawn through one round clip after them, unless one of them would then cover a later
    // bubble it lies under, when each is drawn in turn, clipped as it needs.
    struct Gas {
        QPointF at;
        double rad;
        bool crossing;
    };
    const int count = m_scene.dead ? 0 : std::min(int(std::lround(7 * m_scene.activity)), 7);
    Gas gas[7];
    const double inside = R - 1.5 - 1 - 2;  // the clip's radius less a pixel and the pen
    bool reorderable = true;
    for (int i = 0; i < count; ++i) {
        const CellRow& r = kCells[i % 5];
        const double m = labFract(h(i, 547.631) + 1.3 * loop);
        const double rad = std::max((0.02 * h(i, 625.864) + 0.05) * R, 2.5);
        const QPointF at(c.x() + (r.x + 0.1 * std::sin(6 * (i + m))) * R, c.y() + (r.y - r.size - 0.05 - 0.6 * m) * R);
        gas[i] = {at, rad, std::hypot(at.x() - c.x(), at.y() - c.y()) + rad >= inside};
        for (int j = 0; j < i; ++j)
            if (gas[j].crossing && !gas[i].crossing
                && std::hypot(at.x() - gas[j].at.x(), at.y() - gas[j].at.y()) < rad + gas[j].rad + 4)
                reorderable = false;
    }
    const QPen gasPen = labStroke(2, 0xFF4DAEE5);
    const auto clipped = [&](int from, int to, bool all) {
        p.save();
        QPainterPath clip;
        clip.addEllipse(c, R - 1.5, R - 1.5);
        p.setClipPath(clip, Qt::IntersectClip);
        p.setBrush(Qt::white);
        p.setPen(gasPen);
        for (int i = from; i < to; ++i)
            if (all || gas[i].crossing)
                p.drawEllipse(gas[i].at, gas[i].rad, gas[i].rad);
        p.restore();
    };
    if (reorderable) {
        bool anyCrossing = false;
        for (int i = 0; i < count; ++i) {
            if (gas[i].crossing)
                anyCrossing = true;
            else
                paintLabMark(p, gas[i].at, gas[i].rad, gas[i].rad, Qt::white, gasPen);
        }
        if (anyCrossing)
            clipped(0, count, false);
    } else {
        clipped(0, count, true);
    }
    paintLabMark(p, c, R, R, Qt::NoBrush, labStroke(3), false);
}

void BioYeastTileIconPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double k = std::min(size.width() / 30, size.height() / 24);
    p.translate((size.width() - 30 * k) / 2, (size.height() - 24 * k) / 2);
    p.scale(k, k);
    if (m_yeast) {
        p.setBrush(argb(kBeige));
        p.setPen(labStroke(2.1));
        p.drawEllipse(QPointF(9, 13), 6, 6);
        p.drawEllipse(QPointF(16, 8), 3.2, 3.2);
        p.drawEllipse(QPointF(21, 16), 5, 5);
        return;
    }
    p.setBrush(Qt::white);
    p.setPen(labStroke(1.8));
    p.drawRoundedRect(QRectF(QPointF(17, 12), QPointF(29, 16)), 2, 2);
    p.setPen(labStroke(2.2));
    p.drawEllipse(QPointF(10, 14), 9, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kGreyBlue));
    p.drawEllipse(QPointF(10, 12.5), 5.5, 2.5);
}

bool BioYeastTileIconPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const BioYeastTileIconPainter*>(&old);
    return !o || o->m_yeast != m_yeast;
}

}  // namespace zirvel::labs::bio_yeast
