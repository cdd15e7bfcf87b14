#include "app/features/simulators/sims/ion_test/view/ion_tube_painter.h"

#include "app/features/simulators/sims/ion_test/model/ion_tube.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>
#include <QRadialGradient>

namespace zirvel::ion {

namespace ui = platform::ui;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;

QColor rgba(quint32 c)
{
    return QColor::fromRgba(c);
}

QColor towardInk(quint32 c, double share)
{
    return ui::lerpColor(rgba(c), rgba(kInk), share);
}

QPen pen(QColor c, double width, Qt::PenCapStyle cap = Qt::FlatCap,
         Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPen p(c, width);
    p.setCapStyle(cap);
    p.setJoinStyle(join);
    return p;
}

QPainterPath tubeOutline(const QRectF& r, double bottomRadius)
{
    return ui::roundedRectPath(r, 6, bottomRadius);
}

}  // namespace

IonTubeLook::IonTubeLook(const IonTubeScene& s)
    : scene(s)
{
    liquid = QBrush(rgba(s.liquid));
    if (s.precipitate) {
        precipitateBody = QBrush(towardInk(*s.precipitate, 0.09));
        precipitateGrains = QBrush(towardInk(*s.precipitate, 0.2));
        precipitateSurface = pen(towardInk(*s.precipitate, 0.38), 1.6);
    }
    bubble = QBrush(ui::withAlpha(ui::lerpColor(rgba(s.gasColor), Qt::white, 0.25), 0.9));
    glass = QBrush(ui::withAlpha(Qt::white, 0.34));
    outline = pen(rgba(kInk), 2.5, Qt::FlatCap, Qt::RoundJoin);
    highlight = QBrush(ui::withAlpha(Qt::white, 0.6));
    burnerBody = QBrush(ui::withAlpha(rgba(0xFF4F3E38), 0.88));
    burnerEdge = pen(ui::withAlpha(Qt::white, 0.5), 2);
    burnerShade = QBrush(ui::withAlpha(Qt::white, 0.16));
    nozzle = QBrush(rgba(0xFFFFF1DD));
    wireShadow = pen(ui::withAlpha(rgba(kInk), 0.6), 3.6, Qt::RoundCap);
    wire = pen(ui::withAlpha(Qt::white, 0.8), 1.6, Qt::RoundCap);
    if (s.flameColor) {
        flame = buildFlamePaints(rgba(*s.flameColor), true, kIonFlameRadius);
        bead = ui::lerpColor(rgba(*s.flameColor), Qt::white, 0.5);
    }
}

bool IonTubePainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const IonTubePainter&>(old);
    return !(o.m_look == m_look || o.m_look->scene == m_look->scene) || o.m_reveal != m_reveal
           || o.m_flick != m_flick;
}

void IonTubePainter::paint(QPainter& p, QSizeF size) const
{
    if (!ionStageDrawn(size))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (m_look->flame)
        paintBurner(p, size);
    else
        paintTube(p, size);
    p.restore();
}

void IonTubePainter::paintTube(QPainter& p, QSizeF size) const
{
    const IonTubeLook& look = *m_look;
    const IonTubeGeometry g = ionTubeGeometry(size, m_reveal, m_flick, look.scene.bubbles,
                                              look.scene.precipitate.has_value());
    const QRectF tube(g.left, g.top, g.b, g.c);
    const QPainterPath outline = tubeOutline(tube, g.b / 2);

    p.setPen(Qt::NoPen);
    p.setBrush(look.glass);
    p.drawPath(outline);

    p.save();
    p.setClipPath(tubeOutline(tube.adjusted(3, 3, -3, -3), g.b / 2 - 3));
    p.setBrush(look.liquid);
    p.drawRect(QRectF(g.left, g.liquidTop, g.b, g.bottom + 2 - g.liquidTop));

    if (look.scene.precipitate) {
        const double s = g.surface;
        QPainterPath curve;
        curve.moveTo(g.left, s + 3);
        curve.quadTo(g.cx, s - 3.5, g.right, s + 3);
        QPainterPath body = curve;
        body.lineTo(g.right, g.bottom + 2);
        body.lineTo(g.left, g.bottom + 2);
        body.closeSubpath();
        p.setBrush(look.precipitateBody);
        p.drawPath(body);
        p.setBrush(Qt::NoBrush);
        p.setPen(look.precipitateSurface);
        p.drawPath(curve);
        p.setPen(Qt::NoPen);
        p.setBrush(look.precipitateGrains);
        for (const IonDot& d : g.grains)
            p.drawEllipse(d.centre, d.radius, d.radius);
        for (const IonDot& d : g.flakes)
            p.drawEllipse(d.centre, d.radius, d.radius);
    }
    p.setBrush(look.bubble);
    for (const IonDot& d : g.bubbles)
        p.drawEllipse(d.centre, d.radius, d.radius);
    p.setBrush(look.highlight);
    p.drawRoundedRect(g.highlight, 3, 3);
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(look.highlight);
    p.drawEllipse(g.meniscus);
    p.setBrush(Qt::NoBrush);
    p.setPen(look.outline);
    p.drawPath(outline);
    p.drawEllipse(g.rim);
}

void IonTubePainter::paintBurner(QPainter& p, QSizeF size) const
{
    const IonTubeLook& look = *m_look;
    const IonBurnerGeometry g = ionBurnerGeometry(size);

    QRadialGradient halo(g.haloCentre, kIonHaloRadius);
    halo.setColorAt(0, ui::withAlpha(rgba(kInk), 0.3));
    halo.setColorAt(1, ui::withAlpha(rgba(kInk), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(g.haloCentre, kIonHaloRadius, kIonHaloRadius);

    const QPainterPath body = ui::roundedRectPath(g.body, 0.17 * g.a, 9);
    p.setBrush(look.burnerBody);
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    p.setBrush(look.burnerShade);
    p.drawRect(QRectF(g.body.left(), g.shadeFrom, g.body.width(), g.body.bottom() - g.shadeFrom));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(look.burnerEdge);
    p.drawPath(body);

    for (const QRectF& part : {g.collar, g.neck}) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.burnerBody);
        p.drawRoundedRect(part, 3, 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(look.burnerEdge);
        p.drawRoundedRect(part, 3, 3);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look.nozzle);
    p.drawRoundedRect(g.nozzle, 3, 3);

    paintFlame(&p, g.flameBase, *look.flame, g.flameHalfWidth, g.fh, m_flick);

    QPainterPath wire(g.wireStart);
    wire.cubicTo(g.wireControl1, g.wireControl2, g.tip);
    p.setBrush(Qt::NoBrush);
    p.setPen(look.wireShadow);
    p.drawPath(wire);
    p.setPen(look.wire);
    p.drawPath(wire);

    p.setPen(Qt::NoPen);
    p.setBrush(look.bead);
    p.drawEllipse(g.tip, kIonBeadRadius, kIonBeadRadius);
}

}  // namespace zirvel::ion
