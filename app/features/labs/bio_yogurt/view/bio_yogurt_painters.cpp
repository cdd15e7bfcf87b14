#include "app/features/labs/bio_yogurt/view/bio_yogurt_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/kit/lab_stage_paint.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::labs::bio_yogurt {

namespace ui = platform::ui;
using namespace lab_kit;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr quint32 kGlass = 0xFFE4F1F6;
constexpr quint32 kMilk = 0xFFFBF8F0;
constexpr quint32 kYogurt = 0xFFF6EEDA;
constexpr quint32 kMilkLine = 0xFFC9D3DA;
constexpr quint32 kYogurtLine = 0xFFC9B48A;
constexpr quint32 kGreyBlue = 0xFFB9C7D6;

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

// The hash H(i, n) of the magnifier's objects.
double H(int i, int n)
{
    return labFract(std::sin(12.9898 * i + 78.233 * n) * 43758.5453);
}

const QPainterPath& jarShape(bool closed)
{
    static const auto make = [](bool close) {
        QPainterPath p(QPointF(-60, -120));
        p.lineTo(-60, -12);
        p.quadTo(-60, 0, -48, 0);
        p.lineTo(48, 0);
        p.quadTo(60, 0, 60, -12);
        p.lineTo(60, -120);
        if (close)
            p.closeSubpath();
        return p;
    };
    static const QPainterPath glass = make(true);
    static const QPainterPath outline = make(false);
    return closed ? glass : outline;
}

const QPainterPath& blanketShape()
{
    static const QPainterPath path = [] {
        QPainterPath p(QPointF(-78, -96));
        p.quadTo(-80, -110, -62, -112);
        p.lineTo(62, -112);
        p.quadTo(80, -110, 78, -96);
        p.lineTo(82, -6);
        p.quadTo(82, 4, 72, 4);
        p.lineTo(-72, 4);
        p.quadTo(-82, 4, -82, -6);
        p.closeSubpath();
        return p;
    }();
    return path;
}

}  // namespace

BioYogurtScene BioYogurtScene::of(const BioYogurtLab& lab, BioYogurtStep step, const BioYogurtTilt& tilt, double drop)
{
    const bool early = step == BioYogurtStep::milk || step == BioYogurtStep::starter;
    BioYogurtScene s;
    s.step = step;
    s.temp = lab.temp;
    s.starter = lab.starter;
    s.wrapped = lab.wrapped;
    s.thickness = early ? 0 : lab.thickness();
    s.growth = std::clamp(lab.activity() * lab.hours / kBioYogurtHours, 0.0, 1.0);
    s.dead = lab.starter && (!lab.temp || lab.temp == BioYogurtTemp::hot);
    s.set = lab.isSet() && !early;
    s.level = lab.level;
    if (step == BioYogurtStep::tilt) {
        s.theta = tilt.theta();
        s.slosh = tilt.slosh;
        s.pour = tilt.pour;
    }
    s.lid = step == BioYogurtStep::wait;
    s.drop = drop;
    return s;
}

BioYogurtScene BioYogurtScene::result(const BioYogurtLab& lab)
{
    BioYogurtScene s;
    s.step = BioYogurtStep::result;
    s.temp = lab.temp;
    s.starter = lab.starter;
    s.thickness = lab.thickness();
    s.set = lab.isSet();
    s.level = lab.level;
    return s;
}

double bioYogurtThermoLevel(std::optional<BioYogurtTemp> temp)
{
    if (!temp)
        return 0.15;
    switch (*temp) {
    case BioYogurtTemp::hot:
        return 0.9;
    case BioYogurtTemp::warm:
        return 0.55;
    case BioYogurtTemp::cold:
        return 0.2;
    }
    return 0.15;
}

double BioYogurtStagePainter::sw(double x) const
{
    return labStrokeWidth(x, m_geo.u);
}

void BioYogurtStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const BioYogurtScene& s = m_scene;
    if (m_showFloor)
        paintLabFloor(p, size, m_geo.floorTop);
    if (s.step == BioYogurtStep::milk)
        paintThermometer(p);
    p.save();
    p.translate(m_geo.cx, m_geo.floorTop);
    p.scale(m_geo.u, m_geo.u);
    // The jar first: the puddle lies on the floor right of its tipped foot and never reaches it,
    // so the jar standing still stays in the kept face under the growing puddle.
    paintJar(p);
    if (s.pour > 0.01 || 1 - s.level / kBioYogurtStartLevel > 0.01)
        paintPuddle(p);
    if (s.pour > 0.01)
        paintStream(p);
    if (s.wrapped && (s.step == BioYogurtStep::starter || s.step == BioYogurtStep::wait))
        paintBlanket(p);
    p.restore();
    if (s.step == BioYogurtStep::wait && m_showZoom)
        paintZoom(p);
}

// What the tilt step draws that moves, in stage units: the tipped jar, the stream off its lip
// and the puddle.
QRectF BioYogurtStagePainter::tiltReach() const
{
    const BioYogurtScene& s = m_scene;
    QTransform tilt;
    if (s.theta > 0)
        tilt.translate(60, 0).rotate(s.theta * 180 / kPi).translate(-60, 0);
    QRectF reach = tilt.mapRect(QRectF(-72, -144, 144, 150));
    const double spill = std::clamp(1 - s.level / kBioYogurtStartLevel, 0.0, 1.0);
    if (s.pour > 0.01 || spill > 0.01) {
        const double b = 140 * spill + 22;
        const double half = (8 * spill + 14) / 2 + 4;
        reach |= QRectF(170 + 0.2 * b - b - 4, -1 - half, 2 * b + 8, 2 * half);
    }
    if (s.pour > 0.01) {
        const QPointF start(64 + 124 * std::sin(s.theta), -124 * std::cos(s.theta));
        const double w = sw(4 + 9 * s.pour);
        reach |= QRectF(start.x() - w, start.y() - w, 34 + 2 * w, -2 - start.y() + 2 * w);
    }
    const BioYogurtGeo& g = m_geo;
    return QRectF(g.cx + g.u * reach.left(), g.floorTop + g.u * reach.top(), g.u * reach.width(), g.u * reach.height());
}

std::optional<std::vector<QRectF>> BioYogurtStagePainter::changedAreas(const Painter& old, QSizeF) const
{
    const auto* o = dynamic_cast<const BioYogurtStagePainter*>(&old);
    if (!o)
        return std::nullopt;
    const BioYogurtGeo& g = m_geo;
    const BioYogurtScene& a = m_scene;
    const BioYogurtScene& b = o->m_scene;
    const bool sameStage = g.w == o->m_geo.w && g.h == o->m_geo.h && g.step == o->m_geo.step && a.step == b.step
                           && a.temp == b.temp && a.starter == b.starter && a.wrapped == b.wrapped
                           && a.thickness == b.thickness && a.set == b.set && a.lid == b.lid && a.drop == b.drop
                           && m_showFloor == o->m_showFloor && m_showZoom == o->m_showZoom;
    if (!sameStage || a.step != BioYogurtStep::tilt)
        return std::nullopt;
    return std::vector<QRectF>{tiltReach() | o->tiltReach()};
}

void BioYogurtStagePainter::paintThermometer(QPainter& p) const
{
    paintLabThermometer(p, m_geo.thermoX(), m_geo.thermoTop(), m_geo.floorTop - 22 * m_geo.u, m_geo.u,
                        bioYogurtThermoLevel(m_scene.temp));
}

void BioYogurtStagePainter::paintJar(QPainter& p) const
{
    const BioYogurtScene& s = m_scene;
    // The jar tips about its right foot.
    QTransform tilt;
    if (s.theta > 0)
        tilt.translate(60, 0).rotate(s.theta * 180 / kPi).translate(-60, 0);
    p.save();
    p.setTransform(tilt, true);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kGlass));
    p.drawPath(jarShape(true));
    if (s.temp) {
        p.setClipPath(jarShape(true), Qt::IntersectClip);
        paintMilk(p);
    }
    p.restore();
    // The glass over the milk is the same while the jar holds its angle, so it is a kept part,
    // drawn turned by hand as parts are kept only for painters that move and scale.
    const double key[] = {s.theta, sw(3.5), sw(3), double(s.lid)};
    const QRectF reach = tilt.mapRect(QRectF(-72, -144, 144, 150));
    platform::ui::paintPart(p, key, QPointF(), reach, [&](QPainter& q) {
        const auto rounded = [&](const QRectF& r, double radius) {
            QPainterPath path;
            path.addRoundedRect(r, radius, radius);
            return tilt.map(path);
        };
        QColor shine(Qt::white);
        shine.setAlphaF(0.8);
        q.setPen(Qt::NoPen);
        q.setBrush(shine);
        q.drawPath(rounded(QRectF(QPointF(-50, -76), QPointF(-43, -16)), 3.5));
        q.setBrush(Qt::NoBrush);
        q.setPen(labStroke(sw(3.5)));
        q.drawPath(tilt.map(jarShape(false)));
        q.setBrush(argb(kGlass));
        q.setPen(labStroke(sw(3)));
        if (s.lid) {
            q.drawPath(rounded(QRectF(QPointF(-66, -130), QPointF(66, -118)), 4));
        } else {
            // The open mouth: its rim seen a little from above, an ellipse, never a bar across it.
            QPainterPath mouth;
            mouth.addEllipse(QRectF(QPointF(-66, -130), QPointF(66, -118)));
            q.setBrush(ui::blendToward(argb(kGlass), QColor(Qt::white), 0.5));
            q.drawPath(tilt.map(mouth));
        }
        if (s.lid) {
            q.setBrush(argb(kGreyBrown));
            q.drawPath(rounded(QRectF(QPointF(-68, -140), QPointF(68, -126)), 5));
        }
    });
    if (!s.lid && s.temp == BioYogurtTemp::hot && (s.step == BioYogurtStep::milk || s.step == BioYogurtStep::starter))
        paintSteam(p);
}

void BioYogurtStagePainter::paintMilk(QPainter& p) const
{
    const BioYogurtScene& s = m_scene;
    const double top = -120 * s.level;
    const QColor body = ui::blendToward(argb(kMilk), argb(kYogurt), s.thickness);
    const QColor line = ui::blendToward(argb(kMilkLine), argb(kYogurtLine), s.thickness);
    if (s.set || s.theta == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawRect(QRectF(QPointF(-64, top), QPointF(64, 4)));
        QPainterPath surface(QPointF(-60, top));
        if (s.set) {
            surface.quadTo(-30, top - 4, 0, top);
            surface.quadTo(30, top + 4, 60, top - 1);
        } else {
            surface.lineTo(60, top);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(labStroke(sw(3), line.rgba()));
        p.drawPath(surface);
    } else {
        // Liquid milk keeps its surface level in the tipped jar, give or take the slosh.
        p.save();
        p.translate(0, top);
        p.rotate((-s.theta + s.slosh) * 180 / kPi);
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawRect(QRectF(-260, 0, 520, 300));
        p.setPen(labStroke(sw(3), line.rgba()));
        p.drawLine(QPointF(-260, 0), QPointF(260, 0));
        p.restore();
    }
    if (s.step == BioYogurtStep::starter && s.starter) {
        const double d = s.drop;
        const double r = 4 * d + 9;
        const QPointF c(0, (150 - 120 * s.level + 4) * d - 150);
        p.setBrush(argb(kYogurt));
        p.setPen(labStroke(sw(2), kYogurtLine));
        p.drawEllipse(c, 1.2 * r, 0.6 * r);
    }
}

void BioYogurtStagePainter::paintSteam(QPainter& p) const
{
    paintLabSteam(p, m_geo.u, kGreyBlue, 20, -136, m_loop);
}

void BioYogurtStagePainter::paintBlanket(QPainter& p) const
{
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFFD9734E));
    p.drawPath(blanketShape());
    p.setPen(labStroke(sw(2.6), 0xFFA6472E));
    for (double y : {-74.0, -40.0})
        for (double x = -74; x < 72; x += 13)
            p.drawLine(QPointF(x, y), QPointF(x + 7, y));
    for (double x : {-40.0, 40.0})
        for (double y = -106; y < -4; y += 13)
            p.drawLine(QPointF(x, y), QPointF(x, y + 7));
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(sw(3.5)));
    p.drawPath(blanketShape());
}

void BioYogurtStagePainter::paintPuddle(QPainter& p) const
{
    const double s = std::clamp(1 - m_scene.level / kBioYogurtStartLevel, 0.0, 1.0);
    const bool result = m_scene.step == BioYogurtStep::result;
    const double b = result ? 50 * s + 16 : 140 * s + 22;
    const double x = result ? 74 + b : 170 + 0.2 * b;
    p.setBrush(argb(kMilk));
    p.setPen(labStroke(sw(2.5), kMilkLine));
    p.drawEllipse(QPointF(x, -1), b, (8 * s + 14) / 2);
}

void BioYogurtStagePainter::paintStream(QPainter& p) const
{
    const double th = m_scene.theta;
    const QPointF start(64 + 124 * std::sin(th), -124 * std::cos(th));
    QPainterPath stream(start);
    stream.quadTo(start + QPointF(26, 10), QPointF(start.x() + 34, -2));
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(sw(4 + 9 * m_scene.pour)));
    p.drawPath(stream);
    p.setPen(labStroke(sw(9 * m_scene.pour), kMilk));
    p.drawPath(stream);
}

void BioYogurtStagePainter::paintZoom(QPainter& p) const
{
    const BioYogurtScene& s = m_scene;
    const QPointF c(m_geo.zoomCx(), m_geo.zoomCy());
    const double R = m_geo.zoomR;
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFFF1F7EE));
    p.drawEllipse(c, R, R);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, R - 1.5, R - 1.5);
    p.setClipPath(clip, Qt::IntersectClip);
    static constexpr QPointF kClumps[3] = {{-0.42, 0.36}, {0.4, 0.42}, {0.12, -0.5}};
    const double k = platform::time::curves::easeInOut(std::clamp(s.thickness, 0.0, 1.0));
    p.setBrush(argb(0xFFE8D9B5));
    p.setPen(labStroke(1.6, 0xFFB89B62));
    const double dot = std::max(0.075 * R, 3.0);
    for (int i = 0; i < 15; ++i) {
        const QPointF from(1.5 * H(i, 1) - 0.75, 1.5 * H(i, 2) - 0.75);
        const QPointF to = kClumps[i % 3] + QPointF((H(i, 3) - 0.5) * 0.2, (H(i, 4) - 0.5) * 0.2);
        p.drawEllipse(c + (from + (to - from) * k) * R, dot, dot);
    }
    const int n = bioYogurtBacteria(s.dead, s.growth);
    p.setBrush(s.dead ? argb(0xFF8A7F74) : argb(0xFFB8D98E));
    p.setPen(labStroke(2));
    const double len = 0.3 * R, thick = 0.114 * R;
    for (int i = 0; i < n; ++i) {
        QPointF at(1.4 * H(i, 5) - 0.7, 1.4 * H(i, 6) - 0.7);
        if (!s.dead)
            at += QPointF(0.03 * std::sin(2 * kPi * (0.13 * i + m_loop)), 0.03 * std::cos(2 * kPi * (0.21 * i + m_loop)));
        p.save();
        p.translate(c + at * R);
        p.rotate(H(i, 7) * 180);
        p.drawRoundedRect(QRectF(-len / 2, -thick / 2, len, thick), thick / 2, thick / 2);
        p.restore();
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(3));
    p.drawEllipse(c, R, R);
}

}  // namespace zirvel::labs::bio_yogurt
