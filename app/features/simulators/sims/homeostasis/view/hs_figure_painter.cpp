#include "app/features/simulators/sims/homeostasis/view/hs_figure_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/homeostasis/model/hs_geometry.h"
#include "platform/app/random.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::homeostasis {

using namespace zirvel::bio;

namespace {

enum Wear {
    shirt,
    trousers,
    shoes,
    creases,
    shoeLights,
    topFold,
    collar,
    shirtEnds,
    longTop,
    longTopEnds,
    zip,
    coatSkirt,
    coatSkirtOpen,
    mittens,
    hat,
    hatBand,
    coatFront,
    coatSkirtLight,
    shoeTop,
};

QRgb mix(QRgb a, QRgb b, double t)
{
    return platform::ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), std::clamp(t, 0.0, 1.0))
        .rgba();
}

QPen roundPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A garment: clipped to its own outline, filled, darkened along the body's outline, with a
// highlight. Widths are in figure units.
void garment(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb fill,
             std::optional<QRgb> shade, double shadeWidth, const QPainterPath* highlight,
             double highlightWidth, QRgb highlightColour)
{
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    bkFill(p, look, path, fill);
    if (shade)
        bkStroke(p, look, bhFigureSil(), *shade, shadeWidth, bk_style::butt | bk_style::roundJoin);
    if (highlight)
        bkStroke(p, look, *highlight, highlightColour, highlightWidth, bk_style::round);
    p.restore();
}

// The dressed figure without its sweat and shiver marks: it changes only with the clothes and
// the skin colour, which enters through the one flat fill of the silhouette, so it is kept per
// clothes and tinted to each skin colour.
void dressed(QPainter& p, const BioKitLook& look, QRgb skin, HsClothes clothes)
{
    const BkShapes& w = hsWearShapes();
    paintBhFigure(p, look, skin);
    p.save();
    p.setClipPath(bhFigureClip(), Qt::IntersectClip);
    garment(p, look, w[trousers], 0xFF253A5E, bkA(0xFF0E1A2E, 0x59 / 255.0), 8, &w[creases], 3,
            bkA(0xFFFFFFFF, 0x2E / 255.0));
    garment(p, look, w[shoes], kBkInk, std::nullopt, 0, &w[shoeLights], 1.6,
            bkA(0xFFFFFFFF, 0x59 / 255.0));
    const QRgb fold = bkA(0xFFFFFFFF, 0x66 / 255.0);
    const QRgb inkShade = bkA(kBkInk, 0x33 / 255.0);
    switch (clothes) {
    case HsClothes::light:
        garment(p, look, w[shirt], 0xFF2BB3A3, bkA(0xFF0C5E55, 0x61 / 255.0), 9, &w[topFold], 3, fold);
        bkInk(p, look, w[collar], 1.6);
        bkInk(p, look, w[shirtEnds], 1.6);
        break;
    case HsClothes::warm:
        garment(p, look, w[longTop], 0xFF3C6E8F, inkShade, 9, &w[topFold], 3, fold);
        bkInk(p, look, w[collar], 1.6);
        bkInk(p, look, w[longTopEnds], 1.6);
        bkInk(p, look, w[zip], 1.2);
        break;
    case HsClothes::winter:
        garment(p, look, w[longTop], kHsWinterTeal, inkShade, 9, &w[topFold], 3, fold);
        garment(p, look, w[mittens], kHsWinterTeal, inkShade, 6, nullptr, 0, 0);
        garment(p, look, w[hat], kHsWinterTeal, inkShade, 6, nullptr, 0, 0);
        bkInk(p, look, w[collar], 1.6);
        bkInk(p, look, w[longTopEnds], 1.6);
        break;
    }
    bkInk(p, look, w[shoeTop], 1.6);
    p.restore();
    bkInk(p, look, bhFigureSil(), 2.4);

    if (clothes == HsClothes::winter) {
        bkFill(p, look, w[coatSkirt], kHsWinterTeal);
        p.save();
        p.setClipPath(w[coatSkirt], Qt::IntersectClip);
        bkStroke(p, look, w[coatSkirtOpen], inkShade, 9, bk_style::butt | bk_style::roundJoin);
        bkStroke(p, look, w[coatSkirtLight], fold, 3, bk_style::round);
        p.restore();
        bkInk(p, look, w[coatSkirtOpen], 2.4);
        bkInk(p, look, w[coatFront], 1.2);
        bkFill(p, look, w[hatBand], kHsWinterTeal);
        bkInk(p, look, w[hatBand], 1.6);
    }
}

bool g_keepDressed = true;

void mannequin(QPainter& p, const BioKitLook& look, QRgb skin, const HsFigureInputs& in)
{
    const HsClothes clothes = in.clothes;
    if (!g_keepDressed)
        dressed(p, look, skin, clothes);
    else
        bkCachedTinted(p, look, QStringLiteral("hs-figure|%1").arg(int(clothes)), skin,
                       [clothes](QPainter& q, const BioKitLook& l, QRgb c) { dressed(q, l, c, clothes); });

    static constexpr std::array<std::array<double, 3>, 7> kDrops{{{-11, -219, 0.34},
                                                                  {44, -131, 0.4},
                                                                  {5, -225, 0.32},
                                                                  {-42.5, -137, 0.4},
                                                                  {-46.5, -118, 0.36},
                                                                  {8, -212, 0.3},
                                                                  {47, -114, 0.34}}};
    const int drops = hsFigureDropCount(in.sweat);
    const BioKitLook wet = look.tinted(kHsSweatInk);
    for (int i = 0; i < drops; ++i) {
        const auto& d = kDrops[size_t(i)];
        const double slide = 12 * std::fmod(0.37 * i + 0.8 * in.clock, 1.0);
        bioKitPlace(p, wet, QPointF(d[0], d[1] + slide), paintNkDrop, d[2]);
    }

    if (hsShiverMarks(in.shiver)) {
        QPainterPath marks;
        for (double x0 : {-61.0, 51.0}) {
            marks.moveTo(x0, -146);
            for (int j = 1; j <= 4; ++j)
                marks.lineTo(x0 + 3 * j, j % 2 ? -146 - 3.6 * (in.shiver + 0.6) : -146);
        }
        bkStroke(p, look, marks, kHsShiverOrange, (1.4 + in.shiver) / 0.82, bk_style::round);
    }
}

}  // namespace

const BkShapes& hsWearShapes()
{
    static const BkShapes shapes(
        "hs-wear",
        {
            "M-8,-201 Q0,-193 8,-201 L30,-208 L70,-196 L70,-164 L22,-164 L24,-160 L30,-117 "
            "L-30,-117 L-24,-160 L-22,-164 L-70,-164 L-70,-196 L-30,-208 Z",
            "R-40 -124 80 108.5",
            "R-30 -15.5 60 20",
            "M-12.5,-100 C-12,-75 -11,-55 -10,-30 M12.5,-100 C12,-75 11,-55 10,-30",
            "M-22,-9 L-17,-9 M17,-9 L22,-9",
            "M-14,-182 C-16,-165 -15,-150 -13,-134",
            "M-8,-201 Q0,-193 8,-201",
            "M-30,-117 L30,-117 M-40,-164 L-22,-164 M22,-164 L40,-164",
            "M-8,-201 Q0,-193 8,-201 L30,-208 L70,-196 L70,-109 L30,-109 L24,-160 L30,-118 "
            "L-30,-118 L-24,-160 L-30,-109 L-70,-109 L-70,-196 L-30,-208 Z",
            "M-30,-118 L30,-118 M-53,-109 L-37,-109 M37,-109 L53,-109",
            "M0,-196 L0,-118",
            "M-18.1,-140 L18.1,-140 L28,-60 Q0,-50 -28,-60 Z",
            "M-18.1,-140 L-28,-60 Q0,-50 28,-60 L18.1,-140",
            "R36 -109 24 26|R-60 -109 24 26",
            "R-20 -246 40 17",
            "R-14.6 -231 29.2 5 2.5 2.5",
            "M0,-196 L0,-58.5",
            "M-14,-112 C-16,-95 -18,-80 -19,-66",
            "M-30,-15.5 L30,-15.5",
        });
    return shapes;
}

const BkShapes& hsCapShapes()
{
    static const BkShapes shapes(
        "hs-cap", {"M18,40 C18,0 20,-40 24,-60 C27,-64.667 33,-64.667 36,-60 C40,-40 42,0 42,52"});
    return shapes;
}

// ---- The scene ----

void HsFigurePainter::keepDressedFigure(bool keep)
{
    g_keepDressed = keep;
}

HsFigureInputs HsFigureInputs::of(const HsThermo& t, double clock)
{
    return {t.envC,    t.wind,   t.clothes, t.activity,
            t.vessel(), t.loop.effector(u"sweat").level, t.loop.effector(u"shiver").level, clock};
}

bool HsFigurePainter::shouldRepaint(const Painter& old) const
{
    return !(static_cast<const HsFigurePainter&>(old).m_in == m_in);
}

QRgb HsFigurePainter::sceneColour(double x)
{
    if (x < 0.5)
        return mix(0xFFDCE9F5, 0xFFEAF4EC, 2 * x);
    return mix(0xFFEAF4EC, 0xFFFBD9B4, 2 * (x - 0.5));
}

QRgb HsFigurePainter::skinColour(double vessel)
{
    if (vessel >= 0)
        return mix(0xFFE3EBF2, 0xFFE9623B, 0.35 * vessel);
    return mix(0xFFE3EBF2, 0xFFBFD7E8, 0.6 * -vessel);
}

void HsFigurePainter::paint(QPainter& p, QSizeF size) const
{
    const HsFigureInputs& in = m_in;
    const HsFit fit = hsFit(size, kHsFigureDesign);
    if (!(fit.scale > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The ground runs past the design box on wide stages; nothing goes past the canvas.
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    p.fillRect(QRectF(QPointF(0, 0), size),
               QColor::fromRgba(sceneColour(std::clamp((in.envC + 30) / 75, 0.0, 1.0))));
    static const BkGradient sky{false, 0, 0, 0, 1, {0x00FFFFFF, 0x73FFFFFF}, {0, 1}};
    bkGradRect(p, look, QRectF(0, 0, size.width(), 222 * fit.scale + fit.offset.y()), sky);

    p.translate(fit.offset);
    p.scale(fit.scale, fit.scale);

    p.fillRect(QRectF(QPointF(-200, 222), QPointF(360, 282)),
               QColor::fromRgba(in.envC >= 0 ? kHsSand : 0xFFFFFFFF));
    p.setPen(roundPen(QColor(255, 255, 255, 0x80), 1.45));
    p.drawLine(QPointF(-200, 225.4), QPointF(360, 225.4));
    p.setPen(roundPen(QColor::fromRgba(kBkInk), 1.25));
    p.drawLine(QPointF(-200, 222), QPointF(360, 222));

    if (in.envC > 24)
        bioKitPlace(p, look, QPointF(138, 26), paintBsSun, ((in.envC - 24) / 21 * 5 + 9) / 30);

    if (const int flakes = hsFlakeCount(in.envC); flakes > 0) {
        platform::app::SeededRandom random(7);
        QPainterPath snow;
        for (int i = 0; i < flakes; ++i) {
            const double u1 = random.nextDouble(), u2 = random.nextDouble(),
                         u3 = random.nextDouble(), u4 = random.nextDouble();
            const double y = std::fmod(220 * u2 + 30 * in.clock * (u3 + 0.6), 220);
            const double r = u4 + 1.6;
            snow.addEllipse(QPointF(160 * u1, y), r, r);
        }
        p.fillPath(snow, Qt::white);
        p.strokePath(snow, QPen(QColor::fromRgba(kHsWindBlue), 0.6));
    }

    if (in.wind != HsWind::none) {
        QPainterPath streaks;
        const int n = in.wind == HsWind::light ? 3 : 6;
        for (int i = 0; i < n; ++i) {
            const double x0 = std::fmod(37 * i + 90 * in.clock, 200) - 30;
            streaks.moveTo(x0, 64 + 13 * i);
            streaks.lineTo(x0 + 22 + 8 * (i % 3), 64 + 13 * i);
        }
        p.strokePath(streaks, roundPen(QColor::fromRgba(kHsWindBlue), 2));
    }

    if (in.activity != HsActivity::rest) {
        QPainterPath lines;
        const int n = in.activity == HsActivity::walk ? 2 : 4;
        for (int i = 0; i < n; ++i) {
            lines.moveTo(30 - 2 * i, 196 + 6 * i);
            lines.lineTo(48 - 2 * i, 196 + 6 * i);
        }
        p.strokePath(lines, roundPen(QColor(0x4A, 0x55, 0x60, 128), 1.6));
    }

    // The shake moves the figure by whole device pixels, so its kept picture is only moved.
    if (hsShiverMarks(in.shiver)) {
        const double px = std::max(1e-9, bioKitCanvasScale(p));
        p.translate(std::round(std::sin(60 * in.clock) * in.shiver * 1.4 * px) / px, 0);
    }
    // The skin follows the vessels' state in steps of 1/10 (a step is 2 to 5 levels of colour):
    // each step is one blend of the kept figure, made a few times while the body adapts to a new
    // climate, not in every frame.
    const QRgb skin = skinColour(std::round(in.vessel * 10) / 10);
    bioKitPlace(p, look, QPointF(80, 222),
                [&](QPainter& q, const BioKitLook& l) { mannequin(q, l, skin, in); }, 0.82);
    p.restore();
}

// ---- The skin inset ----

HsSkinInputs HsSkinInputs::of(const HsThermo& t, double clock)
{
    return {t.vessel(), t.loop.effector(u"sweat").level, t.loop.effector(u"constrict").level, clock};
}

bool HsSkinPainter::shouldRepaint(const Painter& old) const
{
    return !(static_cast<const HsSkinPainter&>(old).m_in == m_in);
}

double HsSkinPainter::capillaryWidth(double vessel)
{
    return 3.4 + 5.6 * std::clamp((vessel + 1) / 2, 0.0, 1.0);
}

void HsSkinPainter::paint(QPainter& p, QSizeF size) const
{
    const double s = std::min(size.width() / 261, size.height() / 238);
    if (!(s > 0))
        return;
    const HsSkinInputs in = m_in;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    bioKitPlace(
        p, BioKitLook::standard(),
        QPointF(size.width() / 2 - 11.5 * s, size.height() / 2 + 9 * s),
        [in](QPainter& q, const BioKitLook& look) {
            bkCached(q, look, QStringLiteral("hs-skin-block"), paintBoSkinBlock);
            const QPainterPath& cap = hsCapShapes()[0];
            const double w = std::clamp((in.vessel + 1) / 2, 0.0, 1.0);
            const double b = capillaryWidth(in.vessel);
            bkStroke(q, look, cap, look.ink(), b + 3.6 * look.inkScale(), bk_style::round);
            static const BkGradient blood{false, 16, 0, 44, 0, {0xFFD9363A, 0xFFB8457A, 0xFF3F74BC},
                                          {0, 0.5, 1}, true};
            bkGradStroke(q, look, cap, blood, cap.boundingRect(), bk_style::round, b);
            q.save();
            q.translate(-0.6 - w, 0);
            bkStroke(q, look, cap, bkA(0xFFFFFFFF, 0x73 / 255.0), w + 1, bk_style::round);
            q.restore();
            if (in.constrict > 0.5)
                paintBoSkinHairUp(q, look);
            else
                paintBoSkinHairFlat(q, look);
            static constexpr std::array<std::array<double, 3>, 3> kDrops{
                {{60, -86, 1.1}, {66, -104, 0.8}, {57, -117, 0.6}}};
            const BioKitLook wet = look.tinted(kHsSweatInk);
            for (int i = 0; i < hsSkinDropCount(in.sweat); ++i)
                bioKitPlace(q, wet, QPointF(kDrops[size_t(i)][0], kDrops[size_t(i)][1]), paintNkDrop,
                            kDrops[size_t(i)][2]);
        },
        s);
    p.restore();
}

}  // namespace zirvel::homeostasis
