#include "app/features/simulators/sims/homeostasis/view/hs_loop_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/homeostasis/model/hs_geometry.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::homeostasis {

using namespace zirvel::bio;

namespace {

enum Shape {
    clipCircle,
    disc,
    flakeArms,
    flakeBranches,
    windLines,
    vesselEnds,
    vessel,
    flowLines,
    zigzags,
    muscle,
    muscleLight,
    glowRing,
};

QPen roundPen(QRgb colour, double width)
{
    QPen pen(QColor::fromRgba(colour), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A filled arrowhead with its tip at `tip`, pointing along `dir`: 7 back and 4.5 to either side.
void arrowHead(QPainter& p, QPointF tip, QPointF dir, QRgb colour)
{
    const double len = std::hypot(dir.x(), dir.y());
    if (len <= 0)
        return;
    const QPointF u = dir / len, n(-u.y(), u.x());
    const QPointF back = tip - 7 * u;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + 4.5 * n);
    head.lineTo(back - 4.5 * n);
    head.closeSubpath();
    p.fillPath(head, QColor::fromRgba(colour));
}

// The path cut into dashes 5 long starting every 9.
QPainterPath dashed(const std::vector<QPointF>& points)
{
    QPainterPath out;
    double along = 0;  // distance from the start of the current dash period
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1], b = points[i];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        double at = 0;
        while (at < len) {
            const double phase = std::fmod(along, 9);
            if (phase < 5) {
                const double run = std::min(5 - phase, len - at);
                const QPointF from = a + (b - a) * (at / len), to = a + (b - a) * ((at + run) / len);
                if (phase == 0 || out.isEmpty() || out.currentPosition() != from)
                    out.moveTo(from);
                out.lineTo(to);
                at += run;
                along += run;
            } else {
                const double gap = std::min(9 - phase, len - at);
                at += gap;
                along += gap;
            }
        }
    }
    return out;
}

void effectorArt(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = hsNodeShapes();
    static const BkGradient blood{false, 0, 0, 0, 1, {0xFFE5857C, 0xFFC9605A, 0xFFA2443F},
                                  {0, 0.55, 1}};
    p.save();
    p.translate(-9, 2);
    p.rotate(-62);
    bkFill(p, look, s[vesselEnds], 0xFFF2EBCE);
    bkInk(p, look, s[vesselEnds], 1.6, 1, bk_style::butt | bk_style::roundJoin);
    bkGradFill(p, look, s[vessel], blood, QRectF(QPointF(-27, -9.75), QPointF(27, 9.75)));
    bkInk(p, look, s[vessel], 1.8);
    bkStroke(p, look, s[flowLines], bkA(0xFF9E3F3B, 128.0 / 255), 1.1, bk_style::round);
    p.restore();
    bkStroke(p, look, s[zigzags], 0xFFE9623B, 2, bk_style::round);
    bkFill(p, look, s[muscle], 0xFFD9363A);
    bkInk(p, look, s[muscle], 1.8, 1, bk_style::butt | bk_style::roundJoin);
    bkStroke(p, look, s[muscleLight], bkA(0xFFFFFFFF, 140.0 / 255), 1.6, bk_style::round);
}

void nodeArt(QPainter& p, const BioKitLook& look, const HsLoopInputs& in, int node)
{
    const BkShapes& s = hsNodeShapes();
    const bool hot = in.stimulus == HsStimulus::hotAir;
    const bool cold = in.stimulus == HsStimulus::coldWind;
    switch (node) {
    case 0:
        if (hot) {
            bioKitPlace(p, look, QPointF(0, 0), paintBsSun, 0.5, false, 0, look.inkScale());
        } else {
            p.save();
            if (cold)
                p.translate(-7, -6);
            bkStroke(p, look, s[flakeArms], 0xFF3D84C6, 3.2, bk_style::round);
            bkStroke(p, look, s[flakeBranches], 0xFF3D84C6, 2.4, bk_style::round);
            p.restore();
            if (cold)
                bkStroke(p, look, s[windLines], 0xFF7E9CB9, 3, bk_style::round);
        }
        break;
    case 1: {
        const BioKitLook skinLook = look.withInkScale(look.inkScale() * 0.55);
        bioKitPlace(p, skinLook, QPointF(0, 6),
                    [hot](QPainter& q, const BioKitLook& l) {
                        bkCached(q, l, hot ? QStringLiteral("hs-node-skin|hot")
                                           : QStringLiteral("hs-node-skin|cold"),
                                 [hot](QPainter& f, const BioKitLook& fl) {
                                     paintBoSkinBlock(f, fl);
                                     if (hot) {
                                         paintBoSkinCapWide(f, fl);
                                         paintBoSkinHairFlat(f, fl);
                                     } else {
                                         paintBoSkinCapNarrow(f, fl);
                                         paintBoSkinHairUp(f, fl);
                                     }
                                 });
                    },
                    0.31, false, 0, skinLook.inkScale());
        break;
    }
    case 2:
        bioKitPlace(p, look, QPointF(2, -3),
                    [](QPainter& q, const BioKitLook& l) {
                        bkCached(q, l, QStringLiteral("hs-node-brain"), [](QPainter& f, const BioKitLook& fl) {
                            paintBoBrain(f, fl);
                            bkSoftOval(f, fl, QRectF(-6 - 16, 22 - 22, 32, 44),
                                       bkA(0xFF9B6BC4, 140.0 / 255), 4);
                            f.save();
                            f.translate(-6, 22);
                            paintBoHypothalamus(f, fl);
                            f.restore();
                        });
                    },
                    0.37, false, 0, look.inkScale());
        break;
    case 3:
        bkCached(p, look, QStringLiteral("hs-node-effector"), effectorArt);
        break;
    case 4: {
        bioKitPlace(p, look, QPointF(0, 30),
                    [&in](QPainter& q, const BioKitLook& l) {
                        bkCached(q, l, QStringLiteral("hs-node-thermo"), paintNkThermo);
                        const double top = HsLoopPainter::columnTop(in.error);
                        QPainterPath column;
                        column.addRoundedRect(QRectF(QPointF(-2.6, top), QPointF(2.6, -10)), 2.6, 2.6);
                        column.addEllipse(QPointF(0, -8), 6, 6);
                        column.setFillRule(Qt::WindingFill);
                        bkFill(q, l, column, 0xFFD94B3D);
                    },
                    0.46, false, 0, look.inkScale());
        break;
    }
    default:
        break;
    }
}

}  // namespace

const BkShapes& hsNodeShapes()
{
    static const BkShapes shapes(
        "hs-node",
        {
            "O0 0 36 36",
            "O0 0 38 38",
            "M0,-19 V19 M-16.5,-9.5 L16.5,9.5 M-16.5,9.5 L16.5,-9.5",
            "M-5,-15 L0,-10 L5,-15 M-5,15 L0,10 L5,15 M-15.5,-3 L-8.7,-5 L-10.5,-11.5 M15.5,3 "
            "L8.7,5 L10.5,11.5 M-15.5,3 L-8.7,5 L-10.5,11.5 M15.5,-3 L8.7,-5 L10.5,-11.5",
            "M4,14 C12,9 20,16 30,11 M-8,24 C3,19 14,27 26,21",
            "M-34,-2.5 L-26,-3 L-26,3 L-34,2.5 Z M34,-2.5 L26,-3 L26,3 L34,2.5 Z",
            "M-27,0 C-18,-13 18,-13 27,0 C18,13 -18,13 -27,0 Z",
            "M-20,-3 C-8,-8 8,-8 20,-3 M-21,1 C-8,-2 8,-2 21,1 M-20,5 C-8,7 8,7 20,5",
            "M-33,-12 l3,-4 l3,4 l3,-4 M-26,22 l3,-4 l3,4 l3,-4",
            "M14,-40 C14,-20 20,-10 20,0 C20,10 14,20 14,40 L32,40 C32,20 26,10 26,0 C26,-10 "
            "32,-20 32,-40 Z",
            "M18,-40 C18,-22 22,-12 22,-2",
            "O0 0 44 44",
        });
    return shapes;
}

HsLoopInputs HsLoopInputs::of(const HsThermo& lab)
{
    HsLoopInputs in;
    in.timeMin = lab.timeMin;
    in.delayMin = lab.loop.delayMin;
    in.positive = lab.loop.positive;
    in.stimulus = lab.stimulus;
    in.activity = std::max({lab.sweat(), lab.shiver(), std::abs(lab.vessel())});
    in.error = lab.loop.sensed - lab.loop.setPoint;
    return in;
}

QRgb HsLoopPainter::nodeFill(const HsLoopInputs& in, int node)
{
    if (node == 0 && in.stimulus)
        return *in.stimulus == HsStimulus::coldWind ? 0xFFDCE9F5 : 0xFFFBD9B4;
    if (node == 3)
        return platform::ui::lerpColor(Qt::white, QColor::fromRgba(0xFFFFE9D6),
                                       std::clamp(in.activity, 0.0, 1.0))
            .rgba();
    return 0xFFFFFFFF;
}

double HsLoopPainter::columnTop(double error)
{
    return -84 - 30 * std::clamp(std::isfinite(error) ? error : 0.0, -1.0, 1.0);
}

void HsLoopPainter::paint(QPainter& p, QSizeF size) const
{
    const HsLoopLayout layout = hsLoopLayout(size);
    const double r = layout.radius;
    if (!(r > 0))
        return;
    const auto& c = layout.centres;
    const double x = c[0].x();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);

    // Forward arrows.
    {
        QPainterPath shafts;
        for (int i = 0; i < 4; ++i) {
            shafts.moveTo(x, c[size_t(i)].y() + r + 2);
            shafts.lineTo(x, c[size_t(i) + 1].y() - r - 2 - 5);
        }
        p.strokePath(shafts, roundPen(kHsArrowGrey, 2.4));
        for (int i = 0; i < 4; ++i)
            arrowHead(p, QPointF(x, c[size_t(i) + 1].y() - r - 2), QPointF(0, 1), kHsArrowGrey);
    }

    // Feedback arrow.
    const QRgb back = m_in.positive ? kHsPositiveRed : kHsNegativeGreen;
    p.strokePath(dashed({QPointF(x - r - 2, c[4].y()), QPointF(5, c[4].y()), QPointF(5, c[0].y()),
                         QPointF(x - r - 6, c[0].y())}),
                 roundPen(back, 2.6));
    arrowHead(p, QPointF(x - r - 1, c[0].y()), QPointF(1, 0), back);

    // Signal dot.
    const double phase = hsLoopDotPhase(m_in.timeMin, m_in.delayMin);
    const QPointF from(x, c[1].y() + r + 2), to(x, c[2].y() - r - 2);
    QPainterPath dot;
    dot.addEllipse(from + (to - from) * phase, 4, 4);
    p.fillPath(dot, QColor::fromRgba(kHsNodePurple));
    p.strokePath(dot, QPen(QColor::fromRgba(kBkInk), 1));

    const BkShapes& s = hsNodeShapes();
    for (int i = 0; i < 5; ++i) {
        const QRgb fill = nodeFill(m_in, i);
        bioKitPlace(
            p, BioKitLook::standard(), c[size_t(i)],
            [&, i, fill](QPainter& q, const BioKitLook& look) {
                if (i == 3 && m_in.activity > 0.05)
                    bkStroke(q, look, s[glowRing],
                             bkA(0xFFF0662B, 0.35 + 0.65 * std::clamp(m_in.activity, 0.0, 1.0)),
                             3.4 * look.inkScale(), bk_style::round);
                bkFill(q, look, s[disc], fill);
                q.save();
                q.setClipPath(s[clipCircle], Qt::IntersectClip);
                nodeArt(q, look, m_in, i);
                q.restore();
                if (i == 2)
                    bkStroke(q, look, s[disc], kHsNodePurple, 3 * look.inkScale(), bk_style::round);
                else
                    bkInk(q, look, s[disc], 2.6);
            },
            r / 38);
    }
    p.restore();
}

}  // namespace zirvel::homeostasis
