#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_stage.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_tools.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::rl {

namespace {

constexpr double kPi = std::numbers::pi;
const QColor kOrange = QColor::fromRgba(0xFFFF9E2C);
// l10n: source only
const QString kSolid = QStringLiteral("хатуу");
const QString kLiquid = QStringLiteral("шингэн");  // l10n: source only
const QString kGas = QStringLiteral("хий");        // l10n: source only

const RlSub* firstOf(const std::vector<RlSub>& subs, auto&& pred)
{
    const auto it = std::find_if(subs.begin(), subs.end(), pred);
    return it == subs.end() ? nullptr : &*it;
}

int seedOf(const QString& formula)
{
    return labFormulaSeed(formula) & 0xFF;
}

QColor colourOf(const QString& formula)
{
    return QColor::fromRgba(rlColor(formula));
}

QColor gasColour(const RlOutcome& o)
{
    return o.gas && rlGasColoured(*o.gas) ? QColor::fromRgba(chemColor(*o.gas)) : QColor(Qt::white);
}

double splashHash(double k)
{
    return fractSinHash(k, 4.1414);
}

struct Stage {
    double W = 0, H = 0;
    QRectF R;
    double w = 0, h = 0;
    bool hot = false;
    std::shared_ptr<const LabGlass> glass;
    double floor = 0;
    double a = 0;
    double cupY = 0;
    double liquidTop = 0;
    QRectF liquidRect;
    double moundH = 0;
    double cx = 0;
};

}  // namespace

void RlStagePainter::paint(QPainter& painter, QSizeF size) const
{
    QPainter* p = &painter;
    p->setRenderHint(QPainter::Antialiasing);
    const RlStageInputs& in = m_in;
    const RlOutcome& o = in.outcome;
    Stage s;
    s.W = size.width();
    s.H = size.height();
    s.hot = in.heating || o.hotWater;
    s.R = QRectF(QPointF(0.08 * s.W, 0.22 * s.H), QPointF(0.84 * s.W, (s.hot ? 0.80 : 0.97) * s.H));
    if (!(s.R.width() > 0) || !(s.R.height() > 0))
        return;
    s.w = s.R.width();
    s.h = s.R.height();
    s.cx = s.R.center().x();
    s.glass = labGlass(LabVessel::beaker, s.R);
    const LabGlass& glass = *s.glass;
    s.floor = glass.levelY(0);
    s.a = 0.24 * s.w;
    s.cupY = s.R.top() + 0.64 * s.h;
    s.liquidTop = s.R.top() + 0.30 * s.h;
    const QRectF inner = glass.interior().boundingRect();
    s.liquidRect = QRectF(
        QPointF(inner.left(), s.liquidTop + 0.136 * glass.halfWidthAt(s.liquidTop)),
        QPointF(inner.right(), s.floor));
    s.moundH = o.reacts && o.precip ? 0.12 * s.h : 0;

    const RlSub* metal = firstOf(in.subs, [](const RlSub& x) { return x.kind == u"metal"; });
    const RlSub* solid = firstOf(in.subs, [](const RlSub& x) { return x.phase == kSolid; });
    const RlSub* gas = firstOf(in.subs, [](const RlSub& x) { return x.phase == kGas; });
    const bool spoon = rlStageSpoon(in.subs, in.heating);
    const bool floats = metal && metalFloats(metal->formula);

    paintGlassBack(p, glass, kLabLook, !s.hot);

    QPointF spot;
    if (!in.wet) {
        spot = spoon ? QPointF(s.cx, s.cupY - 0.3 * s.a) : QPointF(s.cx, s.R.bottom() - 0.12 * s.h);
    } else if (!metal) {
        spot = solid ? QPointF(s.cx + 0.1 * s.w, s.R.bottom() - s.moundH - 0.06 * s.h)
                     : QPointF(s.cx, s.R.bottom() - 0.2 * s.h);
    } else {
        double x = s.cx + 0.1 * s.w;
        if (floats && o.reacts && o.vigor > 1)
            x += 0.14 * s.w * std::sin(2 * kPi * in.t);
        spot = QPointF(x, floats ? s.liquidTop - 0.06 * s.a : s.R.bottom() - 0.34 * s.a - s.moundH);
    }

    if (o.reacts && (o.light || o.flame)) {
        QColor glow = in.flamePaints ? in.flamePaints->color : kOrange;
        if (!in.flamePaints || molLuminance(glow) > 0.85)
            glow = kOrange;
        paintLabGlow(p, spot, glow, 0.62 * s.W, 0.38 + 0.16 * std::sin(4 * kPi * in.t));
    }

    if (!in.wet) {
        // The dry jar.
        const RlSub* liquid = firstOf(in.subs, [](const RlSub& x) {
            return x.phase == kLiquid && !rlIsWatery(x);
        });
        const double yl = s.R.bottom() - 0.12 * s.h;
        const double baseLine = liquid ? yl : s.floor;
        const std::optional<quint32> tint = rlStageGasTint(o, in.subs);
        paintGlassInside(p, glass, [&](QPainter* c) {
            if (tint) {
                c->save();
                c->setOpacity(0.32);
                c->fillPath(glass.interior(), QColor::fromRgba(*tint));
                c->restore();
            }
            if (liquid)
                paintGlassLiquid(c, glass, colourOf(liquid->formula), yl);
        });
        if (gas) {
            QStringList names;
            for (const RlSub& x : in.subs)
                if (x.phase == kGas)
                    names << rlSub(x.formula);
            const TextStyle style = AppText::body(9, {.color = 0xFF7A6B63, .weight = 900});
            const QFont font = style.font();
            p->setFont(font);
            p->setPen(QColor::fromRgba(0xFF7A6B63));
            const QFontMetricsF fm(font);
            p->drawText(QPointF(inner.left() + 7, s.floor - 5 - fm.descent()),
                        names.join(QStringLiteral(" + ")));
        }
        if (liquid)
            paintGlassSurface(p, glass, kLabLook, colourOf(liquid->formula), yl);
        std::vector<const RlSub*> solids;
        for (const RlSub& x : in.subs)
            if (x.phase == kSolid)
                solids.push_back(&x);
        if (!spoon) {
            paintGlassInside(p, glass, [&](QPainter* c) {
                for (std::size_t i = 0; i < solids.size(); ++i) {
                    const double x =
                        solids.size() == 2 ? s.cx + (i == 0 ? -0.2 : 0.2) * s.w : s.cx;
                    const RlSub& sub = *solids[i];
                    if (sub.kind == u"metal")
                        paintMetalPiece(c, {x, baseLine - 0.39 * s.a}, s.a,
                                        colourOf(sub.formula), {.seed = seedOf(sub.formula)});
                    else
                        paintLabHeap(c, kLabLook, {x, baseLine},
                                     in.heating ? in.tint : colourOf(sub.formula), 0.5 * s.w,
                                     seedOf(sub.formula));
                }
                if (o.reacts && o.gas) {
                    const QRectF area(QPointF(inner.left(), s.R.top()),
                                      QPointF(inner.right(), baseLine - 0.08 * s.h));
                    paintLabBubbles(c, area, in.t,
                                    {.burst = false,
                                     .color = gasColour(o),
                                     .origin = QPointF(s.cx, baseLine - 0.1 * s.h),
                                     .vigor = rlBubbleVigor(o)});
                }
            });
            paintGlassFront(p, glass, kLabLook, in.marks,
                            liquid ? std::optional<quint32>(rlColor(liquid->formula)) : std::nullopt,
                            liquid ? std::optional<double>(yl) : std::nullopt);
        } else {
            const bool burning = o.reacts && (o.flame || o.light);
            if (o.reacts && o.gas && rlGasColoured(*o.gas))
                paintLabHaze(p, QRectF(s.R.left(), s.R.top(), s.w, s.h / 2),
                             QColor::fromRgba(chemColor(*o.gas)), in.t);
            const double sw = 0.4 * s.w;
            paintLabSpoon(p, kLabLook, {s.cx, s.cupY}, sw, 0.02 * s.H);
            if (o.reacts && o.flame && in.flamePaints)
                paintFlame(p, {s.cx, s.cupY - 0.2 * s.a}, *in.flamePaints, 0.62 * sw, 0.66 * s.h,
                           in.t);
            for (std::size_t i = 0; i < solids.size(); ++i) {
                const bool two = solids.size() == 2;
                const double x = two ? s.cx + (i == 0 ? -0.24 : 0.24) * sw : s.cx;
                const RlSub& sub = *solids[i];
                if (sub.kind == u"metal")
                    paintMetalPiece(p, {x, s.cupY - 0.26 * s.a}, (two ? 0.6 : 0.9) * s.a,
                                    colourOf(sub.formula),
                                    {.outline = 1.4, .seed = seedOf(sub.formula)});
                else
                    paintLabHeap(p, kLabLook, {x, s.cupY + 0.5}, colourOf(sub.formula),
                                 (two ? 0.48 : 0.8) * sw, seedOf(sub.formula));
            }
            if (burning)
                if (const std::optional<quint32> smoke = rlSolidProductColor(o)) {
                    QColor c = QColor::fromRgba(*smoke);
                    if (molLuminance(c) > 0.8)
                        c = platform::ui::lerpColor(c, QColor::fromRgba(0xFF8C939A), 0.45);
                    paintLabSmoke(p, {s.cx, s.cupY - 0.3 * s.a}, (s.cupY - s.R.top()) + 0.1 * s.h,
                                  in.t, c);
                }
            paintGlassFront(p, glass, kLabLook, LabMarks::none);
        }
    } else {
        // The beaker of liquid.
        const RlSub* heapSub = metal ? metal : solid;
        const QColor precip = QColor::fromRgba(o.precipColor.value_or(kWhitePrecipitate));
        const QPointF tube(s.R.right() - 0.16 * s.w, s.R.bottom() - 0.14 * s.h);
        paintGlassInside(p, glass, [&](QPainter* c) {
            paintGlassLiquid(c, glass, in.tint, s.liquidTop);
            const QRectF& L = s.liquidRect;
            if (s.moundH > 0) {
                const double q = std::sin(2 * kPi * in.t);
                paintLabCloud(c, {s.R.left() + 0.36 * s.w, s.liquidTop + 0.28 * L.height()}, precip,
                              1, 0.42 * s.w, 0.55 + 0.15 * q);
                paintLabCloud(c, {s.R.left() + 0.64 * s.w, s.liquidTop + 0.48 * L.height()}, precip,
                              2, 0.34 * s.w, 0.70 - 0.15 * q);
                paintLabFlakes(c, L, precip, in.t, s.floor - s.moundH);
                paintLabSediment(c, kLabLook, glass, precip, s.moundH);
            }
            if (heapSub && heapSub->kind != u"metal")
                paintLabHeap(c, kLabLook, {spot.x(), s.floor - s.moundH}, colourOf(heapSub->formula),
                             (o.reacts && !o.gas ? 0.22 : 0.32) * s.w, seedOf(heapSub->formula));
            if (gas)
                paintLabBubbles(c, L, in.t, {.color = colourOf(gas->formula), .origin = tube});
            if (o.reacts && o.gas)
                paintLabBubbles(c, L, in.t,
                                {.color = gasColour(o),
                                 .origin = heapSub ? std::optional<QPointF>(spot) : std::nullopt,
                                 .vigor = rlBubbleVigor(o)});
            if (metal && !floats)
                paintMetalPiece(c, {spot.x(), std::min(spot.y(), s.floor - s.moundH - 0.39 * s.a)},
                                s.a, colourOf(metal->formula), {.seed = seedOf(metal->formula)});
            if (o.reacts && o.gas && rlGasColoured(*o.gas))
                paintLabHaze(c, QRectF(QPointF(s.R.left(), s.R.top() - 0.04 * s.h),
                                       QPointF(s.R.right(), s.liquidTop)),
                             QColor::fromRgba(chemColor(*o.gas)), in.t);
        });
        paintGlassSurface(p, glass, kLabLook, in.tint, s.liquidTop);
        if (gas)
            paintLabRod(p, tube, {tube.x(), 0.04 * s.H});
        if (o.reacts && o.flame && in.flamePaints && metal) {
            const QPointF base =
                floats ? QPointF(spot.x(), spot.y() - 0.12 * s.a) : QPointF(spot.x(), s.liquidTop);
            paintFlame(p, base, *in.flamePaints, 0.85 * s.a, s.h * (0.46 + 0.06 * o.vigor), in.t);
        }
        if (metal && floats) {
            const bool molten = rlStageMolten(o, *metal);
            paintMetalPiece(p, spot, molten ? 0.9 * s.a : s.a, colourOf(metal->formula),
                            {.molten = molten, .seed = seedOf(metal->formula)});
        }
        if (in.indicator) {
            const QColor ind = QColor::fromRgba(indicatorColor(*in.indicator, 0));
            const QPointF tip(s.R.left() + 0.28 * s.w, s.R.top() + 0.06 * s.h);
            paintLabDropper(p, kLabLook, ind, tip, tip.y());
            const double r = std::max(0.022 * s.W, 2.4);
            if (in.drop < 0.75) {
                const double y0 = tip.y() + 2.6 * r;
                const double k = platform::time::curves::easeIn(in.drop / 0.75);
                paintLabDrop(p, kLabLook, {tip.x(), y0 + (s.liquidTop - y0) * k}, ind, r);
            } else if (in.drop < 1) {
                const double k = (in.drop - 0.75) / 0.25;
                paintGlassInside(p, glass, [&](QPainter* c) {
                    paintLabStreamers(c, s.liquidRect, {tip.x(), s.liquidTop}, ind, k);
                });
                paintLabRipple(p, {tip.x(), s.liquidTop}, 0.22 * s.w, 0.9 * k);
            } else {
                paintLabDrop(p, kLabLook, {tip.x(), tip.y() + 1.5 * r}, ind, 0.8 * r);
            }
        }
        paintGlassFront(p, glass, kLabLook, in.marks, in.tint.rgba(), s.liquidTop);
        const int n = rlStageSplashCount(o);
        if (n > 0) {
            QColor fill = platform::ui::lerpColor(in.tint, Qt::white, 0.15);
            QColor ink = QColor::fromRgba(kLabLook.inkColor);
            ink.setAlphaF(0.55f);
            p->setPen(QPen(ink, 0.7));
            p->setBrush(fill);
            for (int i = 0; i < n; ++i) {
                const double u = std::fmod(splashHash(i + 50) + 2.2 * in.t, 1.0);
                const double x = spot.x() + (splashHash(i + 60) - 0.5) * 0.7 * s.w * u;
                const double y = s.liquidTop - std::sin(kPi * u) * 0.16 * s.h * (o.vigor - 1.5);
                const double radius = 1.4 + 1.4 * splashHash(i + 70);
                p->drawEllipse(QPointF(x, y), radius, radius);
            }
        }
    }

    if (s.hot) {
        const double foot = 0.995 * s.H;
        const double L = std::min(0.44 * s.w, (foot - s.R.bottom() - 0.09 * s.H) * 88 / 66);
        if (L > 0) {
            paintLabSpiritLamp(p, {s.cx, foot}, L);
            const QPointF wick = labSpiritLampWick({s.cx, foot}, L);
            if (in.burnerPaints)
                paintFlame(p, wick, *in.burnerPaints, 0.08 * s.w, wick.y() - s.R.bottom() - 2, in.t);
        }
    }

    const double b = std::min((s.h - 8) * 9 / 132, 0.05 * s.W);
    if (b > 0) {
        const double th = 132 * b / 9;
        paintLabThermometer(p, QRectF(0.93 * s.W - b / 2, s.R.bottom() - 4 - th, b, th),
                            rlStageThermometer(o));
    }
}

}  // namespace zirvel::rl
