#include "app/features/simulators/sims/plant_transport/view/pt_path_drawings.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::plant {

using namespace bio;

namespace {

constexpr QRgb kRed = 0xFFD94B3D;
constexpr QRgb kDye = 0xFFE8504A;
constexpr QRgb kStalk = 0xFF8DC26B;
constexpr QRgb kPaleXylem = 0xFF6FA84F;
constexpr QRgb kCutTop = 0xFFD6E7B6;
constexpr QRgb kWood = 0xFFE7C98F;
constexpr QRgb kBark = 0xFF574A40;
constexpr QRgb kTrunk = 0xFF7A6A5E;
constexpr QRgb kBare = 0xFFF3E2B8;
constexpr QRgb kSugar = 0xFFE97A2B;
constexpr QRgb kWater = 0xFF3D84C6;

// The dye stage's figure: placed at (1.7, −29.3) with scale 0.618.
constexpr double kDyeFigX = 1.7, kDyeFigY = -29.3, kDyeFigScale = 0.618;
double dyB(double y) { return (y - kDyeFigY) / kDyeFigScale; }
double dyBx(double x) { return (x - kDyeFigX) / kDyeFigScale; }

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QRgb blend(QRgb a, QRgb b, double t)
{
    const auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)),
                 mix(qAlpha(a), qAlpha(b)));
}

}  // namespace

// ---- The dye stage ----

double PtDyePainter::frontY() const
{
    return std::max(140 - 5.5 * dyeCm, topY() + 2);
}

bool PtDyePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PtDyePainter&>(old);
    return o.leafy != leafy || o.fan != fan || o.dyeCm != dyeCm || o.cutCm != cutCm
           || o.time != time;
}

void PtDyePainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ptBench(p, look, size, 130, 132.616);
    ptFit(p, size, 130, 150);
    const double sway = fan ? 0.12 * std::sin(9 * time) : 0;
    const double T = dyB(topY()), F = dyB(frontY()), B = dyB(142);
    const double cut = dyB(140 - 5.5 * cutCm);
    bioKitPlace(
        p, look, QPointF(kDyeFigX, kDyeFigY),
        [&](QPainter& q, const BioKitLook& l) {
            if (fan)
                ptFan(q, l, QPointF(26, 282), 0.42, 14 * time);
            // The beaker with the dye.
            q.save();
            q.translate(104, 282);
            q.scale(0.82, 0.82);
            paintBkBack(q, l);
            q.save();
            q.setClipPath(bkClip(), Qt::IntersectClip);
            bkLiquid(q, l, kDye, -70, 70, -50, 12, 0.72, 2.6, false);
            q.restore();
            bkLiquidSurface(q, l, kDye, 0, -50, 55, 7.5);
            q.restore();
            // The stalk and its three xylem lines.
            QPainterPath stalk;
            stalk.addRoundedRect(QRectF(QPointF(91, T), QPointF(117, B)), 8, 8);
            bkFill(q, l, stalk, kStalk);
            QPainterPath shine;
            shine.addRoundedRect(QRectF(QPointF(91, T), QPointF(100.1, B)), 4.5, 4.5);
            bkFill(q, l, shine, 0x38FFFFFF);
            for (const double x : {98.0, 104.0, 110.0}) {
                if (F > T + 6) {
                    q.setOpacity(0.6);
                    bkStroke(q, l, line({x, F}, {x, T + 6}), kPaleXylem, 1.4, bk_style::round);
                    q.setOpacity(1);
                }
                bkStroke(q, l, line({x, B - 3}, {x, F}), kRed, 3, bk_style::round);
            }
            bkInk(q, l, stalk, 2.4);
            // The top: leaves, their veins red once the dye reaches them, or the cut end.
            if (leafy) {
                const double angles[] = {-0.663225, 0.663225, 0};
                const double across[] = {0.34, 0.34, 0.36};
                const double along[] = {0.37, 0.37, 0.41};
                for (int i = 0; i < 3; ++i) {
                    q.save();
                    q.translate(104, T + 6);
                    q.rotate((angles[i] + sway) * 180 / M_PI);
                    q.scale(across[i], along[i]);
                    paintBpLeaf(q, l, dyeCm >= 19.99 ? blend(kBpLeaf, kRed, 0.35) : kBpLeaf);
                    q.restore();
                }
            } else {
                QPainterPath top;
                top.addEllipse(QPointF(104, T + 1), 11, 3);
                bkFill(q, l, top, kCutTop);
                bkInk(q, l, top, 1.6);
            }
            q.save();
            q.translate(104, 282);
            q.scale(0.82, 0.82);
            paintBkFront(q, l);
            q.restore();
            // The chosen cut, dashed.
            QPen dash = ptStroke(l.ink(), 2.4);
            dash.setDashPattern({7 / 2.4, 5 / 2.4});
            q.setPen(dash);
            q.setBrush(Qt::NoBrush);
            q.drawLine(QPointF(74, cut), QPointF(134, cut));
            // The ruler, 0 to 20 cm.
            QPainterPath ruler;
            ruler.addRoundedRect(QRectF(QPointF(dyBx(104), dyB(28)), QPointF(dyBx(116), dyB(142))), 3, 3);
            bkFill(q, l, ruler, kWood);
            for (int j = 0; j <= 20; ++j) {
                const double y = dyB(140 - 5.5 * j);
                q.setOpacity(0.7);
                bkInk(q, l, line({dyBx(104), y}, {dyBx(104) + (j % 5 == 0 ? 11 : 6), y}), 1.5);
                q.setOpacity(1);
            }
            bkInk(q, l, ruler, 2.2);
        },
        kDyeFigScale);
    // The ruler's numbers never below 9 px on the screen; the font takes whole pixels, so the
    // size is rounded up, never to the nearest.
    const QTransform onScreen = p.deviceTransform();
    const double numberSize = std::max(
        7.0, std::ceil(9.3 / std::max(std::hypot(onScreen.m21(), onScreen.m22()), 1e-9)));
    for (const int v : {0, 10, 20})
        ptText(p, QString::number(v), QPointF(120, 140 - 5.5 * v), numberSize,
               {PtAlign::left, 0xFF2A1F1D, 800});
    p.restore();
}

// ---- The stem section ----

bool PtSectionPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const PtSectionPainter&>(old).dyed != dyed;
}

void PtSectionPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ptFit(p, size, 140, 140);
    bioKitPlace(
        p, look, QPointF(70, 70),
        [this](QPainter& q, const BioKitLook& l) {
            const QPainterPath stem = circle({0, 0}, 92);
            if (!dyed) {
                bkFill(q, l, stem, 0x80FFFFFF);
                QPen dash = ptStroke(l.ink(), 2.4);
                dash.setDashPattern({9 / 2.4, 9 / 2.4});
                q.setOpacity(0.45);
                q.setPen(dash);
                q.setBrush(Qt::NoBrush);
                q.drawEllipse(QPointF(0, 0), 89, 89);
                q.setOpacity(1);
                return;
            }
            bkFill(q, l, stem, kCutTop);
            bkFill(q, l, circle({0, 0}, 63.48), 0xFFF6F6E6);
            bkFill(q, l, circle({-30, -40}, 50.6), 0x2EFFFFFF);
            // Each bundle: the phloem cap outside, the cambium band, the xylem wedge toward the
            // pith with its three vessels.
            QPainterPath cap;
            cap.moveTo(-9, -47);
            cap.quadTo(0, -64, 9, -47);
            cap.closeSubpath();
            QPainterPath band;
            band.addRect(QRectF(-9, -47, 18, 2.5));
            QPainterPath wedge;
            wedge.moveTo(-9, -44.5);
            wedge.lineTo(9, -44.5);
            wedge.lineTo(0, -30);
            wedge.closeSubpath();
            QPainterPath vessels = circle({-3, -41}, 2);
            vessels.addPath(circle({3, -41}, 2));
            vessels.addPath(circle({0, -36}, 2));
            for (int i = 0; i < 8; ++i) {
                q.save();
                q.rotate(i * 45);
                q.scale(1.44, 1.44);
                bkFill(q, l, cap, 0xFFEBAC64);
                bkInk(q, l, cap, 0.9);
                bkFill(q, l, band, 0xFFEEE88D);
                bkInk(q, l, band, 0.7);
                bkFill(q, l, wedge, 0xFF7B86C2);
                bkInk(q, l, wedge, 0.9);
                bkFill(q, l, vessels, *dyed ? kRed : 0xFFF6F6E6);
                bkInk(q, l, vessels, 0.5);
                q.restore();
            }
            bkStroke(q, l, stem, 0xFF3E7B45, 5);
            bkInk(q, l, circle({0, 0}, 95), 2.4);
        },
        16.0 / 23);
    p.restore();
}

// ---- The ringed branch ----

bool PtRingPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PtRingPainter&>(old);
    return o.ring.ringed != ring.ringed || o.ring.weeks != ring.weeks || o.time != time;
}

double PtRingPainter::upperHalfWidth() const
{
    return (9 + 2.5 * ring.weeks / 6.0) * (1.25 / 0.56);
}

double PtRingPainter::lowerHalfWidth() const
{
    return (9 + 2.5 * ring.belowGrowth()) * (1.25 / 0.56);
}

double PtRingPainter::bulge() const
{
    return ring.swelling() * 8 / 0.56;
}

double PtRingPainter::fruitRadius() const
{
    return 4 * ring.fruit() + 6;
}

namespace {

constexpr double kTreeX = 265;  // the trunk's middle, in figure units

// The roots, their colour the food they store, the branches and the trunk with the ring of bare
// wood and the swelling above it: still through a week.
void paintRingTrunk(QPainter& k, const BioKitLook& l, const PtRingPainter& s)
{
    constexpr double cx = kTreeX;
    const double U = s.upperHalfWidth(), L = s.lowerHalfWidth(), S = s.bulge();
    QPainterPath roots;
    for (const QPointF end : {QPointF(195, 288), QPointF(231, 296), QPointF(295, 294), QPointF(331, 284)}) {
        roots.moveTo(cx, 250);
        roots.quadTo(QPointF((cx + end.x()) / 2, 262), end);
    }
    bkInk(k, l, roots, 7);
    bkStroke(k, l, roots, blend(0xFFEDE3D3, 0xFFD9B98C, s.ring.rootStore()), 4, bk_style::round);
    QPainterPath branches;
    for (const QPointF end : {QPointF(172, 92), QPointF(358, 92), QPointF(222, 66), QPointF(308, 66)}) {
        branches.moveTo(cx, 110);
        branches.lineTo(end);
    }
    bkInk(k, l, branches, 12);
    bkStroke(k, l, branches, kBark, 7.6, bk_style::round);
    QPainterPath trunk;
    if (s.ring.ringed) {
        QPainterPath bare;
        bare.addRect(QRectF(QPointF(248, 170), QPointF(282, 184)));
        bkFill(k, l, bare, kBare);
        bkInk(k, l, bare, 1);
        trunk.moveTo(cx - U, 96);
        trunk.lineTo(cx - U - 2 - 0.3 * S, 154);
        trunk.quadTo(cx - U - 4 - S, 166, cx - U - 3 - 0.6 * S, 170);
        trunk.lineTo(cx + U + 3 + 0.6 * S, 170);
        trunk.quadTo(cx + U + 4 + S, 166, cx + U + 2 + 0.3 * S, 154);
        trunk.lineTo(cx + U, 96);
        trunk.closeSubpath();
        trunk.moveTo(cx - L, 184);
        trunk.lineTo(cx - L - 3, 252);
        trunk.lineTo(cx + L + 3, 252);
        trunk.lineTo(cx + L, 184);
        trunk.closeSubpath();
    } else {
        trunk.moveTo(cx - U, 96);
        trunk.lineTo(cx - L - 3, 252);
        trunk.lineTo(cx + L + 3, 252);
        trunk.lineTo(cx + U, 96);
        trunk.closeSubpath();
    }
    bkFill(k, l, trunk, kTrunk);
    bkInk(k, l, trunk, 2.4);
}

// The crown, the same on every branch and week.
void paintRingCrown(QPainter& k, const BioKitLook& l)
{
    const QPointF centres[] = {{168, 78}, {226, 46}, {300, 48}, {362, 80}, {265, 84}, {208, 96}, {322, 98}};
    const double radii[] = {40, 46, 44, 38, 42, 32, 32};
    // The clumps overlap: each outline is the union of its circles, never their odd overlaps.
    QPainterPath outline, crown, shine;
    for (QPainterPath* path : {&outline, &crown, &shine})
        path->setFillRule(Qt::WindingFill);
    for (int i = 0; i < 7; ++i) {
        outline.addPath(circle(centres[i], radii[i] + 2.4));
        crown.addPath(circle(centres[i], radii[i]));
        shine.addPath(circle(centres[i] + QPointF(-radii[i] * 0.2, -radii[i] * 0.25), radii[i] * 0.55));
    }
    bkFill(k, l, outline.simplified(), l.ink());
    bkFill(k, l, crown.simplified(), 0xFF4F9E53);
    k.setOpacity(0.7);
    bkFill(k, l, shine.simplified(), 0xFF74B85C);
    k.setOpacity(1);
}

// The fruits, growing with the sugar they get.
void paintRingFruits(QPainter& k, const BioKitLook& l, double R)
{
    for (const double x : {176.0, 354.0}) {
        bkStroke(k, l, line({x, 112}, {x, 142 - R}), kBark, 3, bk_style::round);
        const QPainterPath fruit = circle({x, 140}, R);
        bkFill(k, l, fruit, 0xFF8CC152);
        k.setOpacity(0.45);
        bkFill(k, l, circle({x + 6 * R / 17, 140 - 2 * R / 17}, 8 * R / 17), 0xFFE0604A);
        k.setOpacity(1);
        bkInk(k, l, fruit, 2.4);
    }
}

}  // namespace

void PtRingPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const PtFit fit = ptFitOf(size, 220, 160);
    const double soil = fit.dy + fit.scale * 138;
    if (soil < size.height()) {
        const QRectF band(0, soil, size.width(), size.height() - soil);
        p.fillRect(band, QColor::fromRgba(qRgba(0xB9, 0x8B, 0x5E, 191)));
        p.setPen(ptStroke(look.ink(), 1.6));
        p.drawLine(QPointF(0, soil), QPointF(size.width(), soil));
    }
    ptFit(p, size, 220, 160);
    const double U = upperHalfWidth(), L = lowerHalfWidth(), S = bulge();
    const double q = time - std::floor(time);
    bioKitPlace(
        p, look, QPointF(-38.4, -3.1),
        [&](QPainter& k, const BioKitLook& l) {
            constexpr double cx = kTreeX;
            // The tree is still through a week (its kept pictures, one a week and bark); only the
            // water and the sugar move.
            // The crown, the same on every branch, comes from its kept picture; the trunk and the
            // fruits change with the weeks and cost little, so a new week makes no new picture.
            paintRingTrunk(k, l, *this);
            if (ptKeepsStillParts())
                bkCached(k, l, QStringLiteral("pt-crown"), paintRingCrown);
            else
                paintRingCrown(k, l);
            paintRingFruits(k, l, fruitRadius() / 0.56);
            // Water rises in the middle of the trunk, through the ring too.
            for (int j = 0; j < 5; ++j) {
                const double t = std::fmod(j / 5.0 + q, 1.0);
                ptDot(k, l, kWater, cx, 238 - 124 * t, 4);
            }
            // Sugar runs down under the bark, piling up above a ring.
            for (int i = 0; i < 6; ++i) {
                const double pos = std::fmod(i / 6.0 + 0.8 * q, 1.0);
                double y = 112 + 128 * pos;
                double inset = 8;
                if (ring.ringed && y > 164) {
                    y = i % 2 == 0 ? 164 : 156;
                    inset = 8 + 7 * (i % 3);
                }
                const double half = y >= 170 ? L : U + (y > 154 ? S / 2 : 0);
                ptDot(k, l, kSugar, cx - (half - inset), y, 4);
                ptDot(k, l, kSugar, cx + (half - inset), y, 4);
            }
            for (const double x : {176.0, 354.0}) {
                const double m = 0.8 * q;
                ptDot(k, l, kSugar, cx + (x - cx) * m, 110 + 30 * m, 4);
            }
        },
        0.56);
    p.restore();
}

}  // namespace zirvel::plant
