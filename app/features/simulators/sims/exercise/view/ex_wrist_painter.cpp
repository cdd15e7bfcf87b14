#include "app/features/simulators/sims/exercise/view/ex_wrist_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/exercise/model/ex_wrist_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::exercise {

using bio::BioKitLook;
namespace bks = bio::bk_style;

namespace {

constexpr QRgb kRed = 0xFFD94B3D;

const QPainterPath& artery()
{
    static const QPainterPath p = bio::bkParsePath(
        QStringLiteral("M-112,-12 C-80,-13 -40,-14 -8,-15 C6,-15.5 18,-17 30,-19"));
    return p;
}

void pressArm(QPainter& p, const BioKitLook& look)
{
    static const QPainterPath arm =
        bio::bkParsePath(QStringLiteral("M-32,-211 L32.4,-211 L42.8,-900 L-42.4,-900 Z"));
    static const QPainterPath sides =
        bio::bkParsePath(QStringLiteral("M-32,-211 L-42.4,-900 M32.4,-211 L42.8,-900"));
    static const QPainterPath shine = bio::bkParsePath(QStringLiteral("M-22,-197 L-24,-900"));
    bio::bkFill(p, look, arm, 0xFFE3EBF2);
    p.save();
    p.setClipPath(arm, Qt::IntersectClip);
    bio::bkStroke(p, look, sides, 0x211B3A4B, 9, bks::roundJoin);
    const QRectF all(QPointF(-43.5, -900), QPointF(41.7421, 0.6));
    bio::bkGradRect(p, look, all, bio::bkSheen());
    bio::bkStroke(p, look, shine, 0xBFFFFFFF, 3, bks::roundCap);
    p.restore();
    bio::bkInk(p, look, sides, 2.4);
}

void sleeve(QPainter& p, const BioKitLook& look)
{
    static const QPainterPath body =
        bio::bkParsePath(QStringLiteral("M-600,-42 L-92,-44 C-86,-30 -86,30 -92,44 L-600,46 Z"));
    static const QPainterPath edge =
        bio::bkParsePath(QStringLiteral("M-600,-42 L-92,-44 C-86,-30 -86,30 -92,44 L-600,46"));
    static const QPainterPath fold =
        bio::bkParsePath(QStringLiteral("M-104,-40 C-100,-20 -100,20 -104,40"));
    static const QPainterPath shine =
        bio::bkParsePath(QStringLiteral("M-130,-36 C-126,-10 -128,14 -132,36"));
    bio::bkFill(p, look, body, 0xFF3BA6A0);
    bio::bkGradRect(p, look, QRectF(QPointF(-600, -44), QPointF(-87.5, 46)), bio::bkSheen(), 0.6);
    bio::bkInk(p, look, fold, 2.4, 0.25);
    bio::bkStroke(p, look, shine, bio::bkA(0xFFFFFFFF, 0.3), 3, bks::roundCap);
    bio::bkInk(p, look, edge, 2.2);
}

}  // namespace

bool ExWristPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const ExWristPainter&>(old);
    return o.m_clock != m_clock || o.m_beats != m_beats;
}

void ExWristPainter::paint(QPainter& p, QSizeF size) const
{
    const double s = std::min(size.width() / 240, size.height() / 160);
    if (!(s > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    p.translate((size.width() - 240 * s) / 2, (size.height() - 160 * s) / 2);
    p.scale(s, s);
    const ExWristLook w = exWristLook(m_beats, m_clock);
    bio::bioKitPlace(
        p, BioKitLook::standard(), {124, 128},
        [&w](QPainter& q, const BioKitLook& look) {
            bio::bkCached(q, look, QStringLiteral("ex-forearm"), bio::paintBhForearmPalm);
            bio::bkSoftStroke(q, look, artery(), bio::bkA(kRed, w.arteryAlpha), w.arteryWidth, 2);
            bio::bkSoftOval(q, look, QRectF(kExPulsePoint + QPointF(-16, 1 - 6), QSizeF(32, 12)),
                            bio::bkA(kRed, w.spotAlpha), 2);
            QPainterPath arc;
            for (const ExThrobArc& a : w.arcs) {
                arc.clear();
                const QRectF r(a.centre - QPointF(a.radius, a.radius),
                               QSizeF(2 * a.radius, 2 * a.radius));
                arc.arcMoveTo(r, a.degrees.start);
                arc.arcTo(r, a.degrees.start, a.degrees.sweep);
                bio::bkStroke(q, look, arc, bio::bkA(kRed, a.alpha), 2, bks::roundCap);
            }
            q.save();
            q.translate(kExPulsePoint - QPointF(0, w.handLift));
            bio::bkCached(q, look, QStringLiteral("ex-press-arm"), pressArm);
            bio::paintBhHandPress(q, look);
            q.restore();
            bio::bkCached(q, look, QStringLiteral("ex-sleeve"), sleeve);
        },
        kExForearmScale);
    p.restore();
}

}  // namespace zirvel::exercise
