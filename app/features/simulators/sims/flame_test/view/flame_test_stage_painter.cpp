#include "app/features/simulators/sims/flame_test/view/flame_test_stage_painter.h"

#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/flame_test/model/flame_test_stage.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace zirvel::ft {

namespace ui = platform::ui;

namespace {

QColor at(QColor c, double alpha)
{
    return ui::withAlpha(c, alpha);
}

QColor whiter(QColor c, double share)
{
    return ui::lerpColor(c, Qt::white, share);
}

QRadialGradient fading(QPointF centre, double radius, QColor c, double alpha)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, at(c, alpha));
    g.setColorAt(1, at(c, 0));
    return g;
}

}  // namespace

bool FtStagePainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const FtStagePainter&>(old);
    return !(o.m_in == m_in) || o.m_color != m_color || o.m_flick != m_flick || o.m_drop != m_drop;
}

void FtStagePainter::paint(QPainter& p, QSizeF size) const
{
    const FtStageGeometry g = ftStageGeometry(m_in, size, m_flick, m_drop);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    p.setBrush(at(Qt::white, 0.05));
    for (const FtDot& dot : g.backdrop)
        p.drawEllipse(dot.centre, dot.radius, dot.radius);

    if (g.flame) {
        p.setBrush(fading(g.dishCentre, 0.95 * g.dishWidth, m_color, 0.2));
        const QRectF glow(g.dishCentre - QPointF(g.glowRadius, g.glowRadius),
                          QSizeF(2 * g.glowRadius, 2 * g.glowRadius));
        if (ui::isRecording(&p)) {
            p.drawEllipse(glow);
        } else {
            // The glow fades out before its rim, so a hard edge changes no pixel and fills one
            // span a row.
            p.setRenderHint(QPainter::Antialiasing, false);
            ui::paintInBands(p, glow, [&] { p.drawEllipse(glow); });
            p.setRenderHint(QPainter::Antialiasing);
        }
    }

    // Blurred once per stage size: the path and colour key the cached image.
    QPainterPath shadow;
    shadow.addEllipse(g.shadow);
    ui::paintBlurredPath(&p, shadow, at(Qt::black, 0.6), 8);

    QLinearGradient dish(g.dish.topLeft(), g.dish.bottomLeft());
    dish.setColorAt(0, QColor::fromRgba(0xFFF2F5F9));
    dish.setColorAt(0.5, QColor::fromRgba(0xFF99A2AD));
    dish.setColorAt(1, QColor::fromRgba(0xFFD9DFE7));
    p.setBrush(dish);
    p.drawEllipse(g.dish);
    QLinearGradient well(g.well.topLeft(), g.well.bottomLeft());
    well.setColorAt(0, QColor::fromRgba(0xFF6F7883));
    well.setColorAt(1, QColor::fromRgba(0xFFC3CAD3));
    p.setBrush(well);
    p.drawEllipse(g.well);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(at(Qt::white, 0.8), 1.3));
    p.drawEllipse(g.dish);
    p.setPen(Qt::NoPen);

    if (g.pool) {
        p.setBrush(at(QColor::fromRgba(0xFFBFD9FF), 0.4));
        p.drawEllipse(*g.pool);
    }
    p.setBrush(at(QColor::fromRgba(m_in.speckColor), 0.9));
    for (const FtDot& dot : g.specks)
        p.drawEllipse(dot.centre, dot.radius, dot.radius);

    if (g.flame) {
        FlamePaints paints;
        paints.color = m_color;
        paints.glow = QBrush(fading(QPointF(0, 0), g.haloRadius, m_color, 0.28));
        paints.tongues[0] = {at(m_color, 0.78), 7, true};
        paints.tongues[1] = {at(whiter(m_color, 0.28), 0.85), 4, true};
        paints.tongues[2] = {at(whiter(m_color, 0.62), 0.95), 2, true};
        paints.tongues[3] = {at(QColor::fromRgba(kFtEthanolFlame), 0.85), 3, true};
        paintFlame(&p, g.base, paints, g.halfWidth, g.flameHeight, m_flick);
        p.setPen(Qt::NoPen);
        for (const FtSpark& spark : g.sparks) {
            p.setBrush(at(whiter(m_color, spark.whiten), spark.opacity));
            p.drawEllipse(spark.centre, spark.radius, spark.radius);
        }
    }

    // The burette's tall anti-aliased shapes are each handed to Qt's fill thread and waited
    // for: drawn there at once on a small layer.
    auto burette = [&](QPainter& q) {
        q.setBrush(at(Qt::white, 0.15));
        q.drawRoundedRect(g.glass, 4, 4);
        q.setBrush(at(QColor::fromRgba(m_in.buretteColor), 0.55));
        q.drawRect(g.liquid);
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(at(Qt::white, 0.45), 1.2));
        q.drawRoundedRect(g.glass, 4, 4);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor::fromRgba(0xFF1F4C86));
        q.drawRoundedRect(g.handle, 3, 3);
        q.setBrush(QColor::fromRgba(0xFF2F6BB0));
        q.drawRoundedRect(g.stopcockBody, 5, 5);
        q.setBrush(at(Qt::white, 0.25));
        q.drawRoundedRect(g.highlight, 3, 3);
        q.setBrush(at(Qt::white, 0.18));
        q.setPen(QPen(at(Qt::white, 0.4), 1.0));
        q.drawPolygon(g.tip);
    };
    const QRectF reach = g.glass.united(g.stopcockBody)
                             .united(g.handle)
                             .united(g.tip.boundingRect())
                             .adjusted(-2, -2, 2, 2);
    if (!ui::paintOnLayer(p, reach, [&](QPainter& q, const QRectF&) { burette(q); }))
        burette(p);
    p.setPen(Qt::NoPen);

    if (g.drop) {
        p.setBrush(at(whiter(QColor::fromRgba(m_in.dropColor), 0.35), 0.95));
        p.drawEllipse(*g.drop, 3.6, 3.6);
        p.setBrush(at(Qt::white, 0.85));
        p.drawEllipse(*g.drop - QPointF(1.1, 1.1), 1.1, 1.1);
    }
    p.restore();
}

}  // namespace zirvel::ft
