#include "app/features/simulators/sims/precip_lab/view/precip_lab_stage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_layers.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"

#include <QPainter>
#include <cmath>

namespace zirvel::pl {

namespace {

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

QColor faded(quint32 c, double opacity)
{
    QColor q = argb(c);
    q.setAlphaF(q.alphaF() * opacity);
    return q;
}

void label(QPainter& p, const QString& source, QPointF at)
{
    if (source.isEmpty())
        return;
    simCentredText(p, source, at, AppText::body(10.5, {.color = 0xFF4F3E38, .height = 1.0, .weight = 800}));
}

// A flask or a small beaker turned by `angle` about `pivot`, part-filled with `colour`. A vessel
// that stays as it is (`still`: the pour is over and it is held tipped) is kept as a drawing: turned
// glass cannot use the kit's kept glass layers, and redrawn it is a good part of the frame.
void tippedVessel(QPainter& p, LabVessel vessel, const QRectF& rect, QPointF pivot, double angle,
                  double fill, quint32 colour, bool still = false)
{
    const auto glass = labGlass(vessel, rect);
    const auto draw = [&](QPainter* q) {
        q->save();
        q->translate(pivot);
        q->rotate(angle * 180 / M_PI);
        q->translate(-pivot);
        paintGlassBack(q, *glass, kLabLook, false);
        const bool full = fill > 0.02;
        const double level = glass->levelY(fill);
        if (full) {
            paintGlassInside(q, *glass, [&](QPainter* c) { paintGlassLiquid(c, *glass, argb(colour), level); });
            paintGlassSurface(q, *glass, kLabLook, argb(colour), level);
        }
        paintGlassFront(q, *glass, kLabLook, std::nullopt, full ? std::optional<quint32>(colour) : std::nullopt,
                        full ? std::optional<double>(level) : std::nullopt);
        q->restore();
    };
    if (still) {
        QByteArray key("pl-tipped");
        for (const double v : {double(vessel), rect.x(), rect.y(), rect.width(), rect.height(), pivot.x(),
                               pivot.y(), angle, fill, double(colour)})
            key.append(reinterpret_cast<const char*>(&v), sizeof v);
        const QTransform turn = QTransform::fromTranslate(pivot.x(), pivot.y())
                                    .rotateRadians(angle)
                                    .translate(-pivot.x(), -pivot.y());
        if (paintKeptDrawing(&p, key, turn.mapRect(glassLayerBounds(*glass)), draw))
            return;
    }
    draw(&p);
}

void mixScene(QPainter& p, const PlStageInput& in, QSizeF size)
{
    const PlMixGeometry m = plMixGeometry(in, size);
    const QPointF lPivot(m.leftFlask.center().x(), m.leftFlask.bottom());
    const QPointF rPivot(m.rightFlask.center().x(), m.rightFlask.bottom());
    const bool held = m.pour >= 1;
    tippedVessel(p, LabVessel::flask, m.leftFlask, lPivot, m.tilt, m.flaskFill, in.cation, held);
    tippedVessel(p, LabVessel::flask, m.rightFlask, rPivot, -m.tilt, m.flaskFill, in.anion, held);

    const auto beaker = labGlass(LabVessel::beaker, m.beaker);
    paintGlassBack(&p, *beaker, kLabLook, true);
    const QColor liquid = argb(m.liquid);
    const QColor precip = argb(in.precipitate);
    if (m.hasLiquid) {
        paintGlassInside(&p, *beaker, [&](QPainter* c) {
            paintGlassLiquid(c, *beaker, liquid, m.surfaceY);
            if (in.hasPrecipitate && m.sediment > 0.5)
                paintLabSediment(c, kLabLook, *beaker, precip, m.sediment);
            if (m.cloud > 0) {
                const double cx = m.beaker.center().x(), c0 = m.beaker.width(), z = m.cloudSize;
                paintLabCloud(c, {cx - 0.2 * c0, m.cloudY}, precip, 0, z, m.cloud);
                paintLabCloud(c, {cx + 0.2 * c0, m.cloudY + 0.1 * z}, precip, 1, z, m.cloud);
                paintLabCloud(c, {cx, m.cloudY + 0.3 * z}, precip, 2, 0.8 * z, m.cloud);
            }
            if (m.flakes)
                paintLabFlakes(c, m.liquidArea, precip, in.loop, m.floorY - 0.6 * m.sediment, 14, m.flakeOpacity);
            if (m.bubbles)
                paintLabBubbles(c, m.liquidArea, in.loop);
        });
        paintGlassSurface(&p, *beaker, kLabLook, liquid, m.surfaceY);
    }
    if (m.stream > 0) {
        paintLabPour(&p, m.leftLip, m.leftLanding, argb(in.cation), m.streamWidth);
        paintLabPour(&p, m.rightLip, m.rightLanding, argb(in.anion), m.streamWidth);
        if (m.hasLiquid) {
            const double w = 0.44 * m.beaker.width();
            paintLabRipple(&p, m.leftLanding, w, in.loop);
            paintLabRipple(&p, m.rightLanding, w, std::fmod(in.loop + 0.5, 1.0));
        }
    }
    paintGlassFront(&p, *beaker, kLabLook, std::nullopt, m.hasLiquid ? std::optional<quint32>(m.liquid) : std::nullopt,
                    m.hasLiquid ? std::optional<double>(m.surfaceY) : std::nullopt);
    label(p, m.label, m.labelAt);
}

void funnel(QPainter& p, const PlFunnelShape& f, double s, double r, quint32 precipitate)
{
    static const QColor tint = faded(0xFFCFE6F1, 0.34);
    static const QColor mouth = faded(0xFFEAF5FA, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(LabLook::fill(tint));
    p.drawPath(f.body);
    p.setBrush(LabLook::fill(mouth));
    p.drawEllipse(f.mouth);
    p.setBrush(Qt::NoBrush);
    p.setPen(kLabLook.ink(1.3 * s, 0.45));
    p.drawPath(f.backRim);
    p.setPen(Qt::NoPen);
    p.setBrush(LabLook::fill(argb(0xFFFBF6EA)));
    p.drawPath(f.paper);
    p.setBrush(Qt::NoBrush);
    p.setPen(kLabLook.ink(1.3 * s, 0.55));
    p.drawPath(f.paper);
    p.setPen(kLabLook.ink(1.1 * s, 0.35));
    p.drawPath(f.paperEdge);
    p.setPen(kLabLook.ink(s, 0.22));
    p.drawPath(f.fold);
    static QPainterPath residue;
    if (plResidue(f, r, residue)) {
        p.setPen(kLabLook.ink(s, 0.4));
        p.setBrush(LabLook::fill(argb(precipitate)));
        p.drawPath(residue);
    }
    p.setBrush(Qt::NoBrush);
    static QPen shine = [] {
        QPen pen(faded(0xFFFFFFFF, 0.85));
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    }();
    shine.setWidthF(4 * s);
    p.setPen(shine);
    p.drawPath(f.shine);
    p.setPen(kLabLook.ink(2.5 * s));
    p.drawPath(f.outline);
    p.setPen(kLabLook.ink(2.3 * s));
    p.drawPath(f.frontRim);
}

void filterScene(QPainter& p, const PlStageInput& in, QSizeF size)
{
    const PlFilterGeometry f = plFilterGeometry(in, size);
    funnel(p, *f.funnel, f.strokeScale, f.residue, in.precipitate);
    tippedVessel(p, LabVessel::beaker, f.pourBeaker, f.pivot, f.pourTilt, f.pourFill, f.suspension);
    if (f.stream > 0)
        paintLabPour(&p, f.pivot, f.streamTo, argb(f.suspension), f.streamWidth);

    const auto glass = labGlass(LabVessel::beaker, f.receiver);
    paintGlassBack(&p, *glass, kLabLook, true);
    const bool wet = f.filtrate > 0.01;
    const double level = glass->levelY(f.filtrate);
    const QColor water = argb(in.solution);
    if (wet) {
        paintGlassInside(&p, *glass, [&](QPainter* c) { paintGlassLiquid(c, *glass, water, level); });
        paintGlassSurface(&p, *glass, kLabLook, water, level);
    }
    if (f.drops) {
        for (const QPointF& at : f.dropAt)
            paintLabDrop(&p, kLabLook, at, water, f.dropSize);
        if (wet)
            paintLabRipple(&p, QPointF(f.receiver.center().x(), level), 0.6 * f.b,
                           std::fmod(5.1 * in.loop, 1.0));
    }
    paintGlassFront(&p, *glass, kLabLook, std::nullopt, wet ? std::optional<quint32>(in.solution) : std::nullopt,
                    wet ? std::optional<double>(level) : std::nullopt);
    label(p, QStringLiteral("Тунадас"), f.residueLabel);
    label(p, QStringLiteral("Шүүгдэс"), f.filtrateLabel);
}

void dryScene(QPainter& p, const PlStageInput& in, QSizeF size)
{
    const PlDryGeometry d = plDryGeometry(in, size);
    paintLabDish(&p, kLabLook, d.dish, false);
    p.save();
    p.translate(d.heapBase);
    p.scale(1, d.heapScale);
    p.translate(-d.heapBase);
    paintLabHeap(&p, kLabLook, d.heapBase, argb(d.heap), d.heapWidth);
    p.restore();
    const QColor precip = argb(in.precipitate);
    for (const PlCrystal& c : d.crystals)
        paintLabCrystal(&p, kLabLook, c.at, precip, c.size, c.angle);
    paintLabDish(&p, kLabLook, d.dish, true);
    if (d.steam > 0) {
        p.save();
        p.setOpacity(d.steam);
        for (int i = 0; i < 3; ++i)
            paintLabSteam(&p, d.steamFrom[size_t(i)], d.steamHeight, in.loop, i);
        p.restore();
    }
    label(p, d.label, d.labelAt);
}

}  // namespace

bool PlStagePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return !(static_cast<const PlStagePainter&>(old).m_in == m_in);
}

void PlStagePainter::paint(QPainter& p, QSizeF size) const
{
    // A stage with no room draws nothing (the scenes divide by its size).
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (plSceneOf(m_in.phase)) {
    case PlScene::mix:
        mixScene(p, m_in, size);
        break;
    case PlScene::filter:
        filterScene(p, m_in, size);
        break;
    case PlScene::dry:
        dryScene(p, m_in, size);
        break;
    }
    p.restore();
}

}  // namespace zirvel::pl
