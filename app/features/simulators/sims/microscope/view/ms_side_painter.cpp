#include "app/features/simulators/sims/microscope/view/ms_side_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "app/features/simulators/sims/microscope/model/ms_drawing.h"
#include "app/features/simulators/sims/microscope/model/ms_text.h"
#include "app/features/simulators/sims/microscope/view/ms_stage_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace zirvel::microscope {

using bio::BioKitLook;

namespace {

// The front lens of each objective below the turret's pivot, in kit units.
constexpr double kLensAt[] = {45.6, 57.6, 71.6};

void paintObjective(QPainter& p, const BioKitLook& look, MsObjective o)
{
    switch (o) {
    case MsObjective::x4: bio::paintBtObj4(p, look); break;
    case MsObjective::x10: bio::paintBtObj10(p, look); break;
    case MsObjective::x40: bio::paintBtObj40(p, look); break;
    }
}

void paintNose(QPainter& p, const BioKitLook& look, MsObjective inPlace, double top)
{
    static const bio::BkGradient metal{false, 0, 0, 1, 0, {0x4CFFFFFF, 0x14FFFFFF, 0x001B3A4B, 0x331B3A4B},
                                       {0, 0.18, 0.62, 1}};
    const QRectF tube(QPointF(-17, top), QPointF(17, -45));
    QPainterPath body;
    body.addRect(tube);
    bio::bkFill(p, look, body, 0xFF6E9BC8);
    bio::bkGradFill(p, look, body, metal, tube);
    QPainterPath sides;
    sides.moveTo(tube.topLeft());
    sides.lineTo(tube.bottomLeft());
    sides.moveTo(tube.topRight());
    sides.lineTo(tube.bottomRight());
    bio::bkInk(p, look, sides, 2.4);
    double side = -1;
    for (MsObjective o : {MsObjective::x4, MsObjective::x10, MsObjective::x40}) {
        if (o == inPlace)
            continue;
        p.save();
        p.translate(30 * side, -4);
        p.rotate(-side * 32);
        paintObjective(p, look, o);
        p.restore();
        side = -side;
    }
    bio::paintBtTurret(p, look);
    paintObjective(p, look, inPlace);
}

}  // namespace

MsSideLayout msSideLayout(QSizeF size, MsObjective objective, double gapUm)
{
    const double w = size.width(), h = size.height();
    MsSideLayout l{};
    l.noseScale = std::max(std::min(0.39 * h / 117.6, 0.95 * w / 132), 0.05);
    l.noseY = 0.03 * h + 46 * l.noseScale;
    l.lensY = l.noseY + kLensAt[int(objective)] * l.noseScale;
    l.gapPx = msGapPx(gapUm, 0.5 * h);
    l.stageScale = std::max(std::min(l.noseScale, 0.94 * w / 232), 0.05);
    l.stageY = l.lensY + l.gapPx + 9 * l.stageScale;
    return l;
}

void msPaintSide(QPainter& p, QSizeF size, const MsSideView& v)
{
    const double w = size.width(), h = size.height();
    const MsSideLayout l = msSideLayout(size, v.objective, v.gapUm);
    const BioKitLook& look = BioKitLook::standard();
    const QColor label = QColor::fromRgba(v.danger ? 0xFFD94B3D : 0xFFE05A24);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (h - l.stageY > 1) {
        p.save();
        p.translate(w / 2, h);
        p.rotate(-90);
        p.scale((h - l.stageY) / 300, 232 * l.stageScale * 0.16 / 132);
        bio::paintBtLightCone(p, look.faded(0.35 + 0.65 * std::clamp(v.light, 0.0, 1.0)), 0xFFFFD166);
        p.restore();
    }
    const QRgb tint = msSampleTint(v.slide, v.stain);
    bio::bioKitPlace(p, look, {w / 2, l.stageY}, [tint](QPainter& q, const BioKitLook& k) {
        bio::paintBtScopeSlideEdge(q, k, tint);
        bio::paintBtScopeStageSide(q, k);
    }, l.stageScale);
    const double top = -l.noseY / l.noseScale - 2;
    const MsObjective inPlace = v.objective;
    bio::bioKitPlace(p, look, {w / 2, l.noseY},
                     [inPlace, top](QPainter& q, const BioKitLook& k) { paintNose(q, k, inPlace, top); }, l.noseScale);
    if (l.gapPx > 6) {
        QPen dash(label, 1.5);
        dash.setCapStyle(Qt::FlatCap);
        p.setPen(dash);
        const double end = l.lensY + l.gapPx - 1;
        for (double y = l.lensY + 2; y < end; y += 6)
            p.drawLine(QPointF(w / 2, y), QPointF(w / 2, std::min(y + 3, end)));
    }
    const QString text = msGapLabel(v.gapUm);
    const QFont font = AppText::body(v.labelSize, {.weight = 900}).font();
    const QFontMetricsF m(font);
    const double tw = std::min(m.horizontalAdvance(text), w - 4);
    const double th = m.height();
    const double x = std::min(w - tw - 3, w / 2 + 13 * l.noseScale + 4);
    const double y = l.lensY + l.gapPx / 2 - th / 2;
    QColor edge = label;
    edge.setAlphaF(0.5);
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(QRectF(x - 2.5, y - 1, tw + 5, th + 2), 4, 4);
    p.setFont(font);
    p.setPen(label);
    p.drawText(QRectF(x, y, tw, th), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
}

}  // namespace zirvel::microscope
