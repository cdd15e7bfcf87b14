#include "app/features/simulators/sims/group_lab/view/group_lab_preview.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"
#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"
#include "platform/ui/paint/colour.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>

namespace zirvel::gl {

namespace {

constexpr quint32 kPanel = 0xFF2B2A33;
constexpr LabLook kDark{0xFFE6EDF3, true};

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

QColor lerp(quint32 a, const QColor& b, double t)
{
    return platform::ui::lerpColor(argb(a), b, t);
}

// One set of flame paints per colour, kept for the life of the process.
const FlamePaints& flamePaints(const QColor& colour, double radius)
{
    static std::map<quint32, FlamePaints> paints;
    auto it = paints.find(colour.rgba());
    if (it == paints.end()) it = paints.emplace(colour.rgba(), buildFlamePaints(colour, true, radius)).first;
    return it->second;
}

void flame(QPainter& p, QPointF base, const QColor& colour, double h, double w, double phase, double radius)
{
    paintFlame(&p, base, flamePaints(colour, radius), w, h, phase);
}

// Brushed steel over the rectangle, outlined in the dark look's ink.
void steel(QPainter& p, const QRectF& rect, double r)
{
    QLinearGradient grad(rect.topLeft(), rect.bottomRight());
    grad.setColorAt(0, argb(0xFFE3E7EB));
    grad.setColorAt(0.45, argb(0xFFAEB6BE));
    grad.setColorAt(1, argb(0xFF59626A));
    p.setPen(kDark.ink(1.6));
    p.setBrush(grad);
    p.drawRoundedRect(rect, r, r);
}

void darkPanel(QPainter& p, const QRectF& rect)
{
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kPanel));
    p.drawRoundedRect(rect, 16, 16);
}

void potassiumOnWater(QPainter& p)
{
    const LabGlass trough(LabVessel::trough, QRectF(QPointF(14, 57), QPointF(186, 126)));
    const QColor pink = argb(indicatorColor(*vlIndicator(QStringLiteral("fenol")), 1));
    const QColor water = lerp(0xFFE4F2FB, pink, 0.45);
    const double g = 80 + 0.136 * trough.halfWidthAt(80), bottom = trough.levelY(0);
    paintGlassBack(&p, trough, kLabLook);
    paintGlassInside(&p, trough, [&](QPainter* in) {
        paintGlassLiquid(in, trough, water, 80);
        paintLabStreamers(in, QRectF(QPointF(46, g), QPointF(106, bottom)), QPointF(76, g - 3), pink, 0.35, 2);
        paintLabBubbles(in, QRectF(QPointF(70, g), QPointF(150, bottom)), 0.4,
                        {.origin = QPointF(110, 84), .vigor = 3});
    });
    paintGlassSurface(&p, trough, kLabLook, water, 80);
    paintLabRipple(&p, QPointF(110, 80), 26, 0.3);
    paintMetalPiece(&p, QPointF(110, 80), 20, argb(chemColor(QStringLiteral("K"))), {.molten = true});
    paintGlassFront(&p, trough, kLabLook);
    const QColor lilac = argb(chemFlameColor(QStringLiteral("K")).value_or(0xFFB57EDC));
    paintLabGlow(&p, QPointF(110, 80), lilac, 24, 0.35);
    flame(p, QPointF(110, 76), lilac, 44, 10, 0.3, 40);
}

void calciumInAFlame(QPainter& p)
{
    darkPanel(p, QRectF(QPointF(20, 6), QPointF(180, 134)));
    flame(p, QPointF(100, 84), argb(chemFlameColor(QStringLiteral("Ca")).value_or(0xFFFF7A3D)), 64, 14, 0.4, 60);
    paintMetalPiece(&p, QPointF(100, 86), 24, argb(chemColor(QStringLiteral("Ca"))));
    p.setPen(kDark.ink(5));
    p.drawLine(QPointF(176, 64), QPointF(112, 84));
    QPen tongs(argb(0xFFC9CED3), 2.8, Qt::SolidLine, Qt::RoundCap);
    p.setPen(tongs);
    p.drawLine(QPointF(176, 64), QPointF(112, 84));
    steel(p, QRectF(QPointF(94, 100), QPointF(106, 126)), 1.5);
}

void chlorineWaterInSalts(QPainter& p)
{
    const QColor colours[3] = {lerp(0xFFBFE3F5, glHalogenWater(QStringLiteral("Cl2"))->look.color(), 0.55),
                               glHalogenWater(QStringLiteral("Br2"))->look.color(),
                               glHalogenWater(QStringLiteral("I2"))->look.color()};
    const QRectF rack(QPointF(13.6, 63.6), QPointF(186.4, 126));
    paintLabRack(&p, kLabLook, rack, false);
    for (int i = 0; i < 3; ++i) {
        const double x = 50 + 50 * i;
        const LabGlass tube(LabVessel::testTube, QRectF(QPointF(x - 14, 18), QPointF(x + 14, 118)));
        paintGlassBack(&p, tube, kLabLook);
        paintGlassInside(&p, tube, [&](QPainter* in) { paintGlassLiquid(in, tube, colours[i], 54); });
        paintGlassSurface(&p, tube, kLabLook, colours[i], 54);
        paintGlassFront(&p, tube, kLabLook);
    }
    paintLabRack(&p, kLabLook, rack, true);
}

void neonTube(QPainter& p)
{
    const QColor neon = glGlow(QStringLiteral("Ne")).value_or(ChemAppearance{.argb = 0xFFFF4A1C, .nameMn = {}}).color();
    darkPanel(p, QRectF(QPointF(10, 14), QPointF(190, 126)));
    paintSoftDot(&p, QPointF(100, 70), neon, 86, 40, 0.75);
    const QRectF tube(QPointF(34, 58), QPointF(166, 82));
    p.setPen(Qt::NoPen);
    p.setBrush(platform::ui::withAlpha(argb(0xFFCFE6F1), 0.16));
    p.drawRoundedRect(tube, 12, 12);
    QLinearGradient column(QPointF(100, 58), QPointF(100, 82));
    column.setColorAt(0, neon);
    column.setColorAt(0.45, platform::ui::lerpColor(neon, Qt::white, 0.75));
    column.setColorAt(1, neon);
    p.setBrush(column);
    p.drawRoundedRect(tube.adjusted(3, 3, -3, -3), 9, 9);
    p.setPen(QPen(platform::ui::withAlpha(Qt::white, 0.85), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 62.5), QPointF(154, 62.5));
    p.setPen(kDark.ink(2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tube, 12, 12);
    steel(p, QRectF(QPointF(20, 62), QPointF(36, 78)), 3);
    steel(p, QRectF(QPointF(164, 62), QPointF(180, 78)), 3);
}

}  // namespace

void GroupLabPreviewPainter::paint(QPainter& painter, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0) return;
    const double k = std::min(size.width() / 200, size.height() / 140);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((size.width() - 200 * k) / 2, (size.height() - 140 * k) / 2);
    painter.scale(k, k);
    switch (m_group) {
    case GlGroup::g1a: potassiumOnWater(painter); break;
    case GlGroup::g2a: calciumInAFlame(painter); break;
    case GlGroup::g7a: chlorineWaterInSalts(painter); break;
    case GlGroup::g8a: neonTube(painter); break;
    }
    painter.restore();
}

bool GroupLabPreviewPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* was = dynamic_cast<const GroupLabPreviewPainter*>(&old);
    return !was || was->m_group != m_group;
}

GroupLabPreview::GroupLabPreview(GlGroup group, QGraphicsItem* parent)
    : PainterView(std::make_shared<GroupLabPreviewPainter>(group), parent)
{
    setObjectName(QStringLiteral("group-lab-preview"));
}

}  // namespace zirvel::gl
