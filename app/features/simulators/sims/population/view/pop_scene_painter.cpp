#include "app/features/simulators/sims/population/view/pop_scene_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "platform/ui/paint/part_images.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace zirvel::population {

using namespace zirvel::bio;

namespace {

constexpr double kDesignWidth = 348;

// Layer and figure numbers of the kept part images.
enum Part { steppeLayer = 4901, pondLayer, tuftPart, lakeBackLayer, lakeFrontLayer, jarsBackLayer, jarsFrontLayer,
            figurePart = 4920 };

// A part that comes back unchanged, blitted from a kept image of its device pixels where the
// painter allows it.
void kept(QPainter& p, std::initializer_list<double> key, QPointF origin, const QRectF& reach,
          const std::function<void(QPainter&)>& draw)
{
    const std::vector<double> numbers(key);
    platform::ui::paintKeptPart(p, numbers, origin, reach, draw);
}

// A layer that reaches the box's edges, rounded at its corners (`corners`: the box's rounded
// outline).
void keptLayer(QPainter& p, const QPainterPath& corners, std::initializer_list<double> key, double w, double h,
               const std::function<void(QPainter&)>& draw)
{
    kept(p, key, {}, QRectF(0, 0, w, h + 1), [&](QPainter& q) {
        q.save();
        q.setClipPath(corners, Qt::IntersectClip);
        draw(q);
        q.restore();
    });
}

void paintKitFigure(QPainter& p, const BioKitLook& look, PopFigure figure)
{
    switch (figure) {
    case PopFigure::pika: paintBaPika(p, look); break;
    case PopFigure::vole: paintBaVole(p, look, 0xFF9C8A78); break;
    case PopFigure::buzzard: paintBaEagleFly(p, look); break;
    case PopFigure::aurelia: paintBcParamecium(p, look, 0xFF9DC1E6); break;
    case PopFigure::caudatum: paintBcParamecium(p, look, 0xFFEFA9A4); break;
    case PopFigure::fish: paintBaFish(p, look); break;
    case PopFigure::takhi: paintBaTakhi(p, look); break;
    }
}

// ---- Steppe ----

void steppeLand(QPainter& p, const BioKitLook& look, double s, double w, double h)
{
    const double y0 = 0.38 * h + 118.4;
    if (y0 - 320 > 0)
        bkFill(p, look, [&] { QPainterPath r; r.addRect(0, 0, w, y0 - 320 + 1); return r; }(), 0xFFD6E7F3);
    for (double x = -300; x < w; x += 959)
        bioKitPlace(p, look, {x, y0}, paintBsSteppe, 1.6, false, 0, bioKitInkScale(1.6 * s));
    const double g0 = y0 - 2;
    if (h <= g0)
        return;
    static const BkGradient ground{false, 0, 0, 0, 1, {0xFFB2C677, 0xFFA3B96A}, {0, 1}};
    bkGradRect(p, look, QRectF(0, g0, w, h + 1 - g0), ground);
    const double f = (w / kDesignWidth) * (h - g0) / 206;
    const int np = std::clamp(int(std::lround(26 * f)), 6, 60);
    const double span1 = std::max(h - g0 - 10, 0.0);
    QPainterPath patches;
    for (int i = 0; i < np; ++i) {
        const double x = popHash(i, 43) * w;
        const double r = 20 + 22 * popHash(i, 41);
        const double y = g0 + 8 + popHash(i, 47) * span1;
        patches.addEllipse(QRectF(x - r, y - 0.12 * r, 2 * r, 0.24 * r));
    }
    bkFill(p, look, patches, 0x8CC6D78F);
    const int ns = std::clamp(int(std::lround(120 * f)), 20, 300);
    const double span2 = std::max(h - g0 - 6, 0.0);
    QPainterPath blades;
    for (int i = 0; i < ns; ++i) {
        const double x = popHash(i, 53) * w;
        const double y = g0 + 6 + popHash(i, 59) * span2;
        const double r = 2.5 + 3.5 * (y - g0) / 206;
        blades.moveTo(x, y);
        blades.quadTo(x - 0.6, y - 0.67 * r, x - 0.37 * r, y - r);
        blades.moveTo(x + 1, y);
        blades.quadTo(x + 1.4, y - 0.77 * r, x + 1 + 0.27 * r, y - 1.17 * r);
    }
    bkStroke(p, look, blades, bkA(0xFF7E9A4A, 0.7), 1.2, bk_style::roundCap);
}

void pondFigure(QPainter& p, const BioKitLook& look, QPointF c, double s, double hw, double hh)
{
    QPainterPath bank;
    bank.addEllipse(c + QPointF(0, 1), hw + 7, hh + 5);
    bkFill(p, look, bank, 0xFFDCCFA8);
    QPainterPath water;
    water.addEllipse(c, hw, hh);
    static const BkGradient down{false, 0, 0, 0, 1, {0xFFA9CBE6, 0xFF6FA6D2}, {0, 1}};
    bkGradFill(p, look, water, down, water.boundingRect());
    bkInk(p, look, water, 1.2, 0.35);
    QPainterPath glints;
    glints.moveTo(c.x() - 0.6 * hw, c.y() - 0.24 * hh);
    glints.quadTo(c.x() - 0.6 * hw + 0.24 * hw, c.y() - 0.24 * hh - 3, c.x() - 0.6 * hw + 0.48 * hw, c.y() - 0.24 * hh);
    glints.moveTo(c.x() + 0.04 * hw, c.y() + 0.28 * hh);
    glints.quadTo(c.x() + 0.04 * hw + 0.2 * hw, c.y() + 0.28 * hh - 2.5, c.x() + 0.04 * hw + 0.4 * hw, c.y() + 0.28 * hh);
    bkStroke(p, look, glints, 0xCCFFFFFF, 2, bk_style::roundCap);
    bioKitPlace(p, look, c + QPointF(0.88 * hw, 2), paintBpSedge, 0.16, false, 0, bioKitInkScale(0.16 * s));
    bioKitPlace(p, look, c + QPointF(-0.94 * hw, 4), paintBpSedge, 0.13, false, 0, bioKitInkScale(0.13 * s));
}

void tuftFigure(QPainter& p, const BioKitLook& look)
{
    static const QPainterPath shadow = [] {
        QPainterPath o;
        o.addEllipse(QPointF(0, 0), 11, 2.6);
        return o;
    }();
    static const std::vector<QPainterPath> blades = {
        bkParsePath(QStringLiteral("M-3,0 Q-9,-8 -15,-11 Q-8,-6 -1,0 Z")),
        bkParsePath(QStringLiteral("M3,0 Q9,-9 15,-12 Q8,-6 1,0 Z")),
        bkParsePath(QStringLiteral("M-2,0 Q-6,-12 -9,-19 Q-3,-11 1,0 Z")),
        bkParsePath(QStringLiteral("M2,0 Q5,-13 7,-21 Q7,-11 -1,0 Z")),
        bkParsePath(QStringLiteral("M-1,0 Q-1,-14 1,-24 Q2,-13 2,0 Z")),
    };
    static const QRgb fills[] = {0xFF7E9A4A, 0xFF7E9A4A, 0xFFA5C46A, 0xFFA5C46A, 0xFF8DAE55};
    bkFill(p, look, shadow, 0x242A1F1D);
    for (std::size_t i = 0; i < blades.size(); ++i) {
        bkFill(p, look, blades[i], fills[i]);
        bkStroke(p, look, blades[i], bkA(look.ink(), 0.7), 1, bk_style::roundJoin);
    }
}

void steppe(QPainter& p, const BioKitLook& look, const QPainterPath& corners, const PopScene& scene, double s,
            double w, double h)
{
    keptLayer(p, corners, {steppeLayer, w, h, s}, w, h, [&](QPainter& q) { steppeLand(q, look, s, w, h); });
    const double g = std::clamp(scene.grass, 0.0, 1.0);
    const double a = (1 - g) * 0.83;
    if (a > 0.005) {
        QPainterPath band;
        band.addRect(0, 0.38 * h, w, 0.62 * h);
        bkFill(p, look, band.intersected(corners), bkA(0xFFD9C99A, a));
    }
    if (scene.pond > 0) {
        const double hw = (0.2 * scene.pond + 0.16) * w / 2;
        const double hh = 0.3 * hw;
        const QPointF c(0.8 * w, 0.84 * h);
        const double pond = double(std::lround(scene.pond * 100));
        kept(p, {pondLayer, w, h, s, pond}, {}, QRectF(c.x() - hw - 40, c.y() - hh - 40, 2 * hw + 80, 2 * hh + 60),
             [&](QPainter& q) { pondFigure(q, look, c, s, hw, hh); });
    }
    for (const PopTuft& t : popTufts(scene.grass, scene.pond, w, h)) {
        const QRectF reach(t.foot.x() - 17 * t.scale, t.foot.y() - 26 * t.scale, 34 * t.scale, 30 * t.scale);
        kept(p, {tuftPart, t.scale, s}, t.foot, reach, [&](QPainter& q) {
            q.save();
            q.translate(t.foot);
            q.scale(t.scale, t.scale);
            tuftFigure(q, look);
            q.restore();
        });
    }
}

// ---- Lake ----

void lakeBack(QPainter& p, const BioKitLook& look, double s, double w, double h)
{
    const double y1 = 0.36 * h;
    const double y2 = y1 + 77.6;
    if (y2 - 280 > 0)
        bkFill(p, look, [&] { QPainterPath r; r.addRect(0, 0, w, y2 - 280 + 1); return r; }(), 0xFFD6E7F3);
    for (double x = -200; x < w; x += 839)
        bioKitPlace(p, look, {x, y2}, paintBsSteppe, 1.4, false, 0, bioKitInkScale(1.4 * s));
    static const BkGradient water{false, 0, 0, 0, 1, {0xFF8CBEDF, 0xFF76ABD3, 0xFF5E97C2}, {0, 0.5, 1}};
    bkGradRect(p, look, QRectF(0, y1, w, h + 1 - y1), water);
    QPainterPath shore;
    shore.moveTo(0, y1);
    shore.lineTo(w, y1);
    bkStroke(p, look, shore, 0xFFDCCFA8, 3, bk_style::butt);
    QPainterPath foam;
    foam.moveTo(0, y1 + 2.5);
    foam.lineTo(w, y1 + 2.5);
    bkStroke(p, look, foam, 0x99FFFFFF, 1.6, bk_style::butt);
    const int n = std::clamp(int(std::lround(30 * (w / kDesignWidth) * (h - y1) / 333)), 8, 80);
    const double span = std::max(h - y1 - 14, 0.0);
    QPainterPath streaks;
    for (int i = 0; i < n; ++i) {
        const QPointF from(popHash(i, 61) * w, y1 + 12 + popHash(i, 67) * span);
        streaks.moveTo(from);
        streaks.lineTo(from + QPointF(8 + 21 * popHash(i, 71), 0));
    }
    bkStroke(p, look, streaks, 0x59FFFFFF, 1.6, bk_style::roundCap);
}

void lakeFront(QPainter& p, const BioKitLook& look, double s, double w, double h)
{
    QPainterPath tint;
    tint.addRect(0, 0.36 * h + 6, w, h + 1 - (0.36 * h + 6));
    bkFill(p, look, tint, 0x248CBEDF);
    const QPointF boat(0.5 * w, 0.395 * h);
    bioKitPlace(p, look, boat, paintBtBoatRipple, 0.36, false, 0, bioKitInkScale(0.36 * s));
    bioKitPlace(p, look, boat, paintBtBoat, 0.36, false, 0, bioKitInkScale(0.36 * s));
}

// ---- Culture jars ----

struct Vessel {
    QRectF rect;
    QPainterPath body, outline, inner, rimBack, rimFront, glintLeft, glintRight;
    QRectF innerRect;
};

QPainterPath cup(const QRectF& r, double m, bool close)
{
    const double rad = 0.12 * r.width();
    QPainterPath path;
    path.moveTo(r.left() + m, r.top());
    path.lineTo(r.left() + m, r.bottom() - m - (rad - m));
    path.quadTo(r.left() + m, r.bottom() - m, r.left() + m + (rad - m), r.bottom() - m);
    path.lineTo(r.right() - m - (rad - m), r.bottom() - m);
    path.quadTo(r.right() - m, r.bottom() - m, r.right() - m, r.bottom() - m - (rad - m));
    path.lineTo(r.right() - m, r.top());
    if (close)
        path.closeSubpath();
    return path;
}

const Vessel& vesselOf(const QRectF& r)
{
    using Key = std::tuple<double, double, double, double>;
    static std::map<Key, Vessel> memo;
    const Key key{r.left(), r.top(), r.right(), r.bottom()};
    if (const auto it = memo.find(key); it != memo.end())
        return it->second;
    if (memo.size() > 8)
        memo.clear();
    Vessel v;
    v.rect = r;
    v.body = cup(r, 0, true);
    v.outline = cup(r, 0, false);
    v.inner = cup(r, 4, true);
    const double w = r.width();
    const QRectF rim(r.center().x() - (w + 4) / 2, r.top() - 0.075 * w, w + 4, 0.15 * w);
    v.rimBack.arcMoveTo(rim, 180);
    v.rimBack.arcTo(rim, 180, -180);
    v.rimFront.arcMoveTo(rim, 0);
    v.rimFront.arcTo(rim, 0, -180);
    v.glintLeft.moveTo(r.left() + 0.16 * w, r.top() + 0.08 * r.height());
    v.glintLeft.lineTo(r.left() + 0.16 * w, r.bottom() - 0.07 * r.height());
    v.glintRight.moveTo(r.right() - 0.13 * w, r.top() + 0.16 * r.height());
    v.glintRight.lineTo(r.right() - 0.13 * w, r.bottom() - 0.14 * r.height());
    v.innerRect = QRectF(QPointF(r.left() + 4, r.top()), QPointF(r.right() - 4, r.bottom() - 4));
    return memo.emplace(key, std::move(v)).first->second;
}

void vesselBack(QPainter& p, const BioKitLook& look, const Vessel& v, double lt)
{
    const QRectF& r = v.rect;
    bkSoftOval(p, look, QRectF(r.center().x() + 6 - 0.56 * r.width(), r.bottom() + 1 - 7, 1.12 * r.width(), 14),
               0x292A1F1D, 2);
    bkFill(p, look, v.body, 0x57CFE6F1);
    bkInk(p, look, v.rimBack, 1.6, 0.45, bk_style::butt);
    static const BkGradient liquid{false, 0, 0, 1, 0, {0xFFCFE3EC, 0xFFE3F0F5, 0xFFCFE3EC}, {0, 0.45, 1}};
    p.save();
    p.setClipPath(v.inner, Qt::IntersectClip);
    bkGradRect(p, look, QRectF(QPointF(r.left(), lt), r.bottomRight()), liquid);
    p.restore();
}

void vesselFront(QPainter& p, const BioKitLook& look, const Vessel& v, double lt)
{
    const double rx = v.innerRect.width() / 2;
    p.save();
    p.setClipPath(v.inner, Qt::IntersectClip);
    bkLiquidSurface(p, look, 0xFFE3F0F5, v.innerRect.center().x(), lt, rx, 0.13 * rx);
    p.restore();
    static const BkGradient sheen{false, 0, 0, 1, 0, {0x4CFFFFFF, 0x14FFFFFF, 0x001B3A4B, 0x331B3A4B}, {0, 0.18, 0.62, 1}};
    bkGradFill(p, look, v.inner, sheen, v.innerRect, 0.55);
    bkStroke(p, look, v.glintLeft, 0xD9FFFFFF, 4, bk_style::roundCap);
    bkStroke(p, look, v.glintRight, 0x596FA6C0, 3, bk_style::roundCap);
    bkInk(p, look, v.outline, 2.4, 1, bk_style::roundCap | bk_style::roundJoin);
    bkInk(p, look, v.rimFront, 2.4, 1, bk_style::roundCap);
}

std::vector<QRectF> vesselRects(PopSceneKind kind, double w, double h)
{
    if (kind == PopSceneKind::jarOne)
        return {QRectF(QPointF(0.22 * w, 0.1 * h), QPointF(0.78 * w, 0.92 * h))};
    return {QRectF(QPointF(0.06 * w, 0.1 * h), QPointF(0.46 * w, 0.92 * h)),
            QRectF(QPointF(0.54 * w, 0.1 * h), QPointF(0.94 * w, 0.92 * h))};
}

void drawFigures(QPainter& p, const std::vector<PopFlock>& flocks, double w, double h,
                 const std::optional<QRectF>& inside = std::nullopt)
{
    for (const PopPlacedFigure& f : popPlaceFigures(flocks, w, h, inside))
        popPaintFigure(p, f.box, f.figure, f.mirror, f.opacity);
}

void jars(QPainter& p, const BioKitLook& look, const QPainterPath& corners, const PopScene& scene, double s,
          double w, double h)
{
    const std::vector<QRectF> rects = vesselRects(scene.kind, w, h);
    const double lt = 0.1 * h + 0.18 * 0.82 * h;
    const double kindNumber = double(int(scene.kind));
    keptLayer(p, corners, {jarsBackLayer, kindNumber, w, h, s}, w, h, [&](QPainter& q) {
        const BioKitLook& l = look;
        bkFill(q, l, [&] { QPainterPath r; r.addRect(0, 0, w, h + 1); return r; }(), 0xFFFBF3E4);
        bkBench(q, l, QRectF(QPointF(0, 0.869 * h), QPointF(w, h + 1)));
        for (const QRectF& r : rects)
            vesselBack(q, l, vesselOf(r), lt);
    });
    for (const QRectF& r : rects) {
        std::vector<PopFlock> own;
        for (const PopFlock& f : scene.flocks) {
            const double cx = f.area.center().x() * w;
            if (rects.size() == 1 || (cx >= r.left() && cx <= r.right()))
                own.push_back(f);
        }
        if (own.empty())
            continue;
        const Vessel& v = vesselOf(r);
        p.save();
        p.setClipPath(v.inner, Qt::IntersectClip);
        drawFigures(p, own, w, h, QRectF(QPointF(v.innerRect.left(), lt), v.innerRect.bottomRight()));
        p.restore();
    }
    keptLayer(p, corners, {jarsFrontLayer, kindNumber, w, h, s}, w, h, [&](QPainter& q) {
        for (const QRectF& r : rects)
            vesselFront(q, look, vesselOf(r), lt);
    });
}

}  // namespace

void popPaintFigure(QPainter& p, const QRectF& box, PopFigure figure, bool mirror, double opacity)
{
    const double side = std::min(box.width(), box.height());
    if (opacity <= 0.01 || !(side > 0))
        return;
    const PopFigureKit& kit = popFigureKit(figure);
    const double fs = kit.scale * side;
    const double ds = bioKitCanvasScale(p) * fs;
    // Small figures keep their outlines from swamping them.
    const double widthPx = kit.bounds.width() * ds;
    const double base = 2.4 * ds * bioKitInkScale(ds);
    const double floor = kit.isCell ? 0.45 : 0.75;
    const double target =
        widthPx >= 26 ? base : std::min(base, std::clamp(floor + (widthPx - 17) / 9 * (1.1 - floor), floor, 1.1));
    const double inkFactor = base > 0 ? target / base : 1;
    const QPointF origin = box.center() + QPointF(0, kit.drop * side);
    const auto place = [&](QPainter& q, double fade) {
        bioKitPlace(
            q, BioKitLook::standard(), origin,
            [=](QPainter& r, const BioKitLook& given) {
                const BioKitLook look = given.withInkScale(given.inkScale() * inkFactor);
                paintKitFigure(r, fade >= 1 ? look : look.faded(fade), figure);
            },
            fs, mirror);
    };
    // Figures come back at the same size: blitted from their kept image, a figure that comes or
    // goes faded from the same image.
    const double reachX = std::max(-kit.bounds.left(), kit.bounds.right()) * fs + 3;
    const QRectF reach(origin.x() - reachX, origin.y() + kit.bounds.top() * fs - 3, 2 * reachX,
                       kit.bounds.height() * fs + 6);
    const std::vector<double> key{double(figurePart + int(figure)), fs, mirror ? 1.0 : 0.0, inkFactor};
    if (opacity < 1) {
        platform::ui::paintFadedPart(p, key, origin, reach, opacity, true, place);
        return;
    }
    platform::ui::paintKeptPart(p, key, origin, reach, [&](QPainter& q) { place(q, 1); });
}

void PopScenePainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    p.save();
    // A rectangle clip keeps the parts' images usable; the layers that reach the corners round
    // them off themselves.
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    const double s = std::min(w, 1.25 * h) / kDesignWidth;
    p.scale(s, s);
    const double W = w / s;
    const double H = h / s;
    QPainterPath corners;
    corners.addRoundedRect(QRectF(0, 0, W, H), 10 / s, 10 / s);
    const BioKitLook look = BioKitLook::standard().withInkScale(bioKitInkScale(s));
    switch (m_scene.kind) {
    case PopSceneKind::steppe:
        steppe(p, look, corners, m_scene, s, W, H);
        drawFigures(p, m_scene.flocks, W, H);
        break;
    case PopSceneKind::lake:
        keptLayer(p, corners, {lakeBackLayer, W, H, s}, W, H, [&](QPainter& q) { lakeBack(q, look, s, W, H); });
        drawFigures(p, m_scene.flocks, W, H);
        keptLayer(p, corners, {lakeFrontLayer, W, H, s}, W, H, [&](QPainter& q) { lakeFront(q, look, s, W, H); });
        break;
    case PopSceneKind::jarOne:
    case PopSceneKind::jarTwo:
        jars(p, look, corners, m_scene, s, W, H);
        break;
    }
    p.restore();
}

bool PopScenePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const PopScenePainter&>(old).m_scene;
    if (o.kind != m_scene.kind || o.grass != m_scene.grass || o.pond != m_scene.pond
        || o.flocks.size() != m_scene.flocks.size())
        return true;
    for (std::size_t i = 0; i < o.flocks.size(); ++i) {
        const PopFlock& a = o.flocks[i];
        const PopFlock& b = m_scene.flocks[i];
        if (a.count != b.count || a.figure != b.figure || a.area != b.area)
            return true;
    }
    return false;
}

}  // namespace zirvel::population
