#include "app/features/simulators/sims/photosynthesis/view/ps_stage_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "app/features/simulators/sims/bio_common/model/bio_standard.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace zirvel::photosynthesis {

using namespace zirvel::bio;

namespace {

constexpr QRgb kWater = 0xFFCFE6F0;
constexpr QRgb kShieldWater = 0xFFDCEFF7;
constexpr QRgb kColumn = 0xFFD94B3D;
constexpr QRgb kWhiteBeam = 0xFFFFE9A6;
constexpr QRgb kHeatWaves = 0x66E9623B;

// The fixed outlines the stages draw besides the kit's figures, made once.
struct Shapes {
    QPainterPath waves[3];  // stage units about the head point
    QPainterPath shieldBand, base, baseLight, knob, switchKey, filter, glint;
    Shapes()
    {
        for (int i = 0; i < 3; ++i) {
            const double x = -34 + 16 * i;
            QPainterPath w(QPointF(x, -14));
            for (int arc = 0; arc < 3; ++arc) {
                const double y = -14 - 16 * arc;
                const double side = arc % 2 ? -6 : 6;
                w.quadTo(QPointF(x + side, y - 8), QPointF(x, y - 16));
            }
            waves[i] = w;
        }
        shieldBand.addRect(-22, -112, 44, 12);
        base.moveTo(-46, 0);
        base.cubicTo(-46, -30, 46, -30, 46, 0);
        base.closeSubpath();
        baseLight.moveTo(-32, -13);
        baseLight.quadTo(-14, -19, 6, -20);
        knob.addEllipse(QPointF(-8, -24), 6.5, 6.5);
        switchKey.addRoundedRect(24, -12, 14, 5, 2, 2);
        filter.addEllipse(QPointF(66, 0), 8, 36);
        glint.addEllipse(QPointF(67, 0), 4.5, 15);
    }
};

const Shapes& shapes()
{
    static const Shapes s;
    return s;
}

const BkGradient& jointMetal()
{
    static const BkGradient g{.colors = {0xFFE3E7EB, 0xFFAEB6BE, 0xFF7B848D}, .stops = {0, 0.45, 1}};
    return g;
}

// Moves the painter from the view into stage units.
void toStage(QPainter& p, const PsFit& fit)
{
    p.translate(fit.origin);
    p.scale(fit.scale, fit.scale);
    p.translate(-24.6 / 1.849, 55.6 / 1.849);
    p.scale(1 / 1.849, 1 / 1.849);
}

void paintBench(QPainter& p, const BioKitLook& look, QSizeF size, const PsFit& fit)
{
    const double top = fit.origin.y() + fit.scale * 291.6 / 1.849;
    bkBench(p, look, QRectF(0, top, size.width(), size.height() - top));
}

void paintFoldedStand(QPainter& p, const BioKitLook& look, const PsLampGeo& g)
{
    const Shapes& s = shapes();
    p.save();
    p.scale(0.75, 1);
    bkSoftOval(p, look, QRectF(QPointF(-64, -4), QPointF(64, 8)), 0x332A1F1D, 4);
    p.restore();
    const QPainterPath* arms[2][2] = {{&g.lowerArm, &g.lowerSpring}, {&g.upperArm, &g.upperSpring}};
    for (const auto& arm : arms) {
        bkInk(p, look, *arm[0], 8.4);
        bkStroke(p, look, *arm[0], 0xFFC9CED3, 4.6, bk_style::round);
        bkStroke(p, look, *arm[0], 0x73FFFFFF, 1.4, bk_style::round);
        bkInk(p, look, *arm[1], 1.3, 0.7);
    }
    bkFill(p, look, s.base, 0xFF3B4A4A);
    bkStroke(p, look, s.baseLight, 0x59FFFFFF, 3, bk_style::round);
    bkInk(p, look, s.base, 2.6);
    QPainterPath shoulder;
    shoulder.addEllipse(g.shoulder, 7, 7);
    QPainterPath elbow;
    elbow.addEllipse(g.elbow, 6, 6);
    for (const QPainterPath* joint : std::initializer_list<const QPainterPath*>{&s.knob, &shoulder, &elbow}) {
        bkGradFill(p, look, *joint, jointMetal(), joint->boundingRect());
        bkInk(p, look, *joint, 1.8);
    }
    bkFill(p, look, s.switchKey, 0xFF59626A);
    bkInk(p, look, s.switchKey, 1.2);
}

void paintBeam(QPainter& p, const BioKitLook& look, const PsLampGeo& g, const PsConditions& c, QPointF aim)
{
    if (!c.lampOn)
        return;
    const QPointF d = aim - g.head;
    const double k = std::max(0.72, std::hypot(d.x(), d.y()) * 1.6 / 300);
    const auto filter = psFilterColour(c.light);
    p.save();
    p.translate(g.head);
    p.rotate(g.headAngle * 180 / std::numbers::pi);
    p.scale(k, 1.25);
    if (filter)
        paintBtLightCone(p, look.faded(0.8), *filter);
    else
        paintBtLightCone(p, look, kWhiteBeam);
    p.restore();
}

void paintLamp(QPainter& p, const BioKitLook& look, const PsLampGeo& g, const PsConditions& c)
{
    const auto filter = psFilterColour(c.light);
    bioKitPlace(p, look, QPointF(g.standX, kPsBenchY), [&](QPainter& q, const BioKitLook& l) {
        if (g.folded)
            paintFoldedStand(q, l, g);
        else
            paintBtLampStand(q, l);
        q.save();
        q.translate(g.elbow);
        q.rotate(g.headAngle * 180 / std::numbers::pi);
        if (c.lampOn) {
            paintBtLampHeadOn(q, l);
            if (filter) {
                bkSoftOval(q, l, QRectF(74 - 34, -34, 68, 68), bkA(*filter, 0.35), 8);
                bkFill(q, l, shapes().filter, bkA(*filter, 0.55));
                bkFill(q, l, shapes().glint, bkA(0xFFFFFFFF, 0.55));
            }
        } else {
            paintBtLampHeadOff(q, l);
        }
        q.restore();
    }, 1.08);
    if (c.lampOn && c.lamp == PsLamp::hot) {
        for (const QPainterPath& w : shapes().waves)
            bkSoftStroke(p, look, w.translated(g.head), kHeatWaves, 2.6, 1.2);
    }
}

void paintShield(QPainter& p, const BioKitLook& look)
{
    bioKitPlace(p, look, QPointF(253.9, kPsBenchY), [](QPainter& q, const BioKitLook& l) {
        paintBgTanknBack(q, l);
        q.save();
        q.setClipPath(bgTanknClip(), Qt::IntersectClip);
        bkFill(q, l, [] {
            QPainterPath r;
            r.addRect(QRectF(QPointF(-22, -100), QPointF(22, 2)));
            return r;
        }(), kShieldWater);
        bkFill(q, l, shapes().shieldBand, 0xFFEAF6FB);
        bkLiquidSurface(q, l, kShieldWater, 0, -100, 19, 1.4);
        q.restore();
        paintBgTanknFront(q, l);
    }, 0.96);
}

void paintRulers(QPainter& p, const BioKitLook& look, double headX, double endX)
{
    bioKitPlace(p, look, QPointF(headX, 267), paintBtRuler30, 0.506);
    if (psRulerCount(headX, endX) > 1)
        bioKitPlace(p, look, QPointF(headX + 151.8, 267), paintBtRuler30, 0.506);
}

bool g_keepLampSide = true;

// Bench, the stage transform, beam, shield and lamp: what both stages share, with `under` (in the
// stage's units), the still part of the glass that stands behind what moves. They lie under
// everything else and change only with the set-up, so they are kept as one picture per set-up
// and size; the painter is left in the stage's transform.
const PsLampGeo& paintLampSide(QPainter& p, const BioKitLook& look, QSizeF size, const PsConditions& c,
                               bool indicator, const BioKitFigure& under = {})
{
    const PsFit fit = psFit(size);
    p.setClipRect(QRectF(QPointF(0, 0), size));
    const PsLampGeo& g = psLamp(c.distance, indicator);
    const QString key = QStringLiteral("ps-lamp-side|%1|%2x%3|%4")
                            .arg(indicator)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(c.key());
    const auto lampSide = [&](QPainter& q, const BioKitLook& l) {
        paintBench(q, l, size, fit);
        toStage(q, fit);
        paintBeam(q, l, g, c, psAim(indicator));
        if (c.shield)
            paintShield(q, l);
        paintLamp(q, l, g, c);
        if (under)
            under(q, l);
    };
    if (g_keepLampSide) {
        bkCachedDrawn(p, look, key, lampSide);
    } else {
        p.save();
        lampSide(p, look);
        p.restore();
    }
    toStage(p, fit);
    return g;
}

QPainterPath rect(QPointF a, QPointF b)
{
    QPainterPath r;
    r.addRect(QRectF(a, b));
    return r;
}

void paintTube(QPainter& p, const BioKitLook& look, const std::vector<PsBubble>& bubbles)
{
    p.save();
    p.translate(-7.4, -5.6);
    p.scale(1.3397, 1.3397);
    paintTtBack(p, look);
    p.save();
    p.setClipPath(ttClip(), Qt::IntersectClip);
    p.save();
    p.setOpacity(0.8);
    bkFill(p, look, rect(QPointF(-12, -118), QPointF(12, 2)), kWater);
    p.restore();
    bioKitPlace(p, look, QPointF(0, -84), paintBpElodea, 0.57, false, std::numbers::pi);
    struct Ripple {
        QPointF at;
        double radius, phase;
    };
    std::vector<Ripple> ripples;
    for (const PsBubble& b : bubbles) {
        const QPointF at = psBubbleInTube(b);
        const double g = psBubbleSizeInTube(b);
        if (b.rise < kPsTubeSurface) {
            bioKitPlace(p, look, at, paintNkBub, g / 4);
        } else {
            const double phase = std::clamp((b.rise - kPsTubeSurface) / (1 - kPsTubeSurface), 0.0, 1.0);
            ripples.push_back({QPointF(at.x(), -118), 3 * g, phase});
        }
    }
    bkLiquidSurface(p, look, kWater, 0, -118, 12, 1.6);
    for (const Ripple& r : ripples)
        paintLabRipple(&p, r.at, 2 * r.radius, r.phase * 0.5, QColor::fromRgba(bkA(look.ink(), 0.35)));
    p.restore();
    paintTtFront(p, look);
    p.restore();
}

void paintBeakerWater(QPainter& p, const BioKitLook& look, double opacity, bool surface)
{
    p.save();
    p.setClipPath(bkClip(), Qt::IntersectClip);
    p.setOpacity(opacity);
    bkFill(p, look, rect(QPointF(-70, -117.9), QPointF(70, 12)), kWater);
    if (surface)
        bkLiquidSurface(p, look, kWater, 0, -117.9, 55, 7.2);
    p.restore();
}

void paintIndicatorTube(QPainter& p, const BioKitLook& look, bool plant, double x, double shift)
{
    p.save();
    p.translate(x, -10);
    p.scale(1.372, 1.372);
    paintTtBack(p, look);
    p.save();
    p.setClipPath(ttClip(), Qt::IntersectClip);
    const QRgb liquid = bioIndicatorColor(shift).rgba();
    bkFill(p, look, rect(QPointF(-12, -104), QPointF(12, 2)), liquid);
    bkLiquidSurface(p, look, liquid, 0, -104, 12, 1.6);
    if (plant)
        bioKitPlace(p, look, QPointF(0, -92), paintBpElodea, 0.62, false, std::numbers::pi);
    p.restore();
    bioKitPlace(p, look, QPointF(0, -128), [](QPainter& q, const BioKitLook& l) { paintBgBung(q, l, 0xFFC9B9A8); },
                0.9);
    paintTtFront(p, look);
    p.restore();
}

}  // namespace

void psKeepLampSide(bool keep)
{
    g_keepLampSide = keep;
}

std::optional<QRgb> psFilterColour(PsLight light)
{
    switch (light) {
    case PsLight::white: return std::nullopt;
    case PsLight::red: return 0xFFE0453A;
    case PsLight::blue: return 0xFF3D6FD9;
    case PsLight::green: return 0xFF4FB35A;
    }
    return std::nullopt;
}

void PsBubbleStagePainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The beaker's back and its water stand still behind the tube.
    const PsLampGeo& g = paintLampSide(p, look, size, conditions, false, [](QPainter& q, const BioKitLook& l) {
        bioKitPlace(q, l, QPointF(357.5, kPsBenchY), [](QPainter& r, const BioKitLook& m) {
            paintBkBack(r, m);
            paintBeakerWater(r, m, 0.85, true);
        }, 1.254);
    });
    bioKitPlace(p, look, QPointF(357.5, kPsBenchY), [&](QPainter& q, const BioKitLook& l) { paintTube(q, l, bubbles); },
                1.254);
    // In front of the tube, as still as the lamp side: the thermometer, the beaker's front with
    // its ticks, and the rulers; kept as one see-through picture per set-up and size.
    const double headX = g.head.x();
    const double waterTemp = conditions.waterTemp();
    const auto front = [headX, waterTemp](QPainter& q, const BioKitLook& l) {
        bioKitPlace(q, l, QPointF(357.5, kPsBenchY), [waterTemp](QPainter& r, const BioKitLook& m) {
            r.save();
            r.translate(38.4, -2.4);
            r.scale(1.1563, 1.1563);
            paintNkThermo(r, m);
            bkFill(r, m, psThermoColumn(waterTemp), kColumn);
            r.restore();
            paintBeakerWater(r, m, 0.22, false);
            paintBkFront(r, m);
            paintBkTicks(r, m);
        }, 1.254);
        paintRulers(q, l, headX, psRulerEnd(false));
    };
    if (g_keepLampSide) {
        bkCachedDrawn(p, look,
                      QStringLiteral("ps-bubble-front|%1x%2|%3").arg(size.width()).arg(size.height()).arg(conditions.key()),
                      front);
    } else {
        front(p, look);
    }
    p.restore();
}

bool PsIndicatorStagePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PsIndicatorStagePainter&>(old);
    return o.shift != shift || o.conditions.key() != conditions.key();
}

void PsIndicatorStagePainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const PsLampGeo& g = paintLampSide(p, look, size, conditions, true);
    bioKitPlace(p, look, QPointF(390.8, kPsBenchY), [&](QPainter& q, const BioKitLook& l) {
        paintRkBack(q, l);
        paintIndicatorTube(q, l, true, -44, shift);
        paintIndicatorTube(q, l, false, 44, 0);
        paintRkFront(q, l);
    }, 1.093);
    paintRulers(p, look, g.head.x(), psRulerEnd(true));
    p.restore();
}

}  // namespace zirvel::photosynthesis
