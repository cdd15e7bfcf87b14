#include "app/features/simulators/sims/plant_transport/view/pt_leaf_drawings.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"
#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"
#include "platform/ui/paint/cache_registry.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace zirvel::plant {

using namespace zirvel::bio;
using namespace zirvel::bio::bk_style;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kVaseline = 0xFFFFD84D;
constexpr QRgb kVaselineEdge = 0xFFC9A22E;
constexpr QRgb kSteel = 0xFF59626A;
constexpr QRgb kLeafGreen = 0xFF4F9E53;
constexpr QRgb kDarkGreen = 0xFF2F6E34;
constexpr QRgb kWater = 0xFF3D84C6;
constexpr QRgb kVapour = 0xFF9CC9E4;
constexpr QRgb kPoreDark = 0xFF3B4A33;

QRgb blend(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)),
                 mix(qAlpha(a), qAlpha(b)));
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath roundRect(double l, double t, double r, double b, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(l, t), QPointF(r, b)), radius, radius);
    return path;
}

QPainterPath oval(QPointF c, double w, double h)
{
    QPainterPath path;
    path.addEllipse(c, w / 2, h / 2);
    return path;
}

// The outlines the leaf drawings keep, made once.
struct LeafShapes {
    QPainterPath rodLine, knobs[2], thread, pin, gloss[2], unitDot;
    QPainterPath cb[22];
    QPainterPath poreLine, shaft, headIn, headOut;

    LeafShapes()
    {
        rodLine = line({16, 20}, {544, 20});
        knobs[0] = oval({16, 20}, 10, 10);
        knobs[1] = oval({544, 20}, 10, 10);
        thread = line({0, 20}, {0, 41});
        pin = oval({0, 44}, 12, 12);
        // Gloss on either half of the blade.
        gloss[0].moveTo(-10, -44);
        gloss[0].cubicTo(-28, -62, -32, -92, -8, -124);
        gloss[1].moveTo(10, -52);
        gloss[1].cubicTo(24, -70, 24, -92, 10, -110);
        unitDot.addEllipse(QPointF(0, 0), 1, 1);

        // The edge-on leaf between its papers, slides and clips (figure units).
        cb[0] = roundRect(34, 134, 356, 161, 13.5);
        cb[1] = roundRect(40, 152, 350, 161, 4.5);
        cb[2] = line({48, 138.5}, {342, 138.5});
        cb[3] = line({44, 147.5}, {346, 147.5});
        for (double x = 60; x <= 326.5; x += 14)
            cb[4].addEllipse(QPointF(x, 161), 2.6, 1.6);
        cb[4].addEllipse(QPointF(120, 134), 2.6, 1.6);
        cb[4].addEllipse(QPointF(262, 134), 2.6, 1.6);
        cb[5] = roundRect(132, 124, 244, 134, 1);
        cb[6] = roundRect(132, 162, 244, 172, 1);
        cb[7] = roundRect(404, 144, 492, 154, 1);
        cb[8] = roundRect(110, 116, 266, 124, 1.5);
        cb[9] = line({114, 118}, {236, 118});
        cb[10] = roundRect(110, 172, 266, 180, 1.5);
        cb[11] = line({114, 174}, {236, 174});
        cb[12] = roundRect(390, 136, 506, 144, 1.5);
        cb[13] = line({394, 138}, {476, 138});
        cb[14] = roundRect(390, 154, 506, 162, 1.5);
        cb[15] = line({394, 156}, {476, 156});
        for (int k = 0; k < 2; ++k) {
            const double left = k == 0 ? 115 : 243;
            QPainterPath& arch = cb[16 + 3 * k];
            arch.moveTo(left + 2, 112);
            arch.cubicTo(left + 2, 102, left + 16, 102, left + 16, 112);
            cb[17 + 3 * k] = roundRect(left, 112, left + 18, 184, 3);
            cb[18 + 3 * k] = line({left + 5, 116}, {left + 5, 180});
        }

        poreLine.moveTo(0, -40);
        poreLine.cubicTo(-1, -24, -1, 24, 0, 40);
        shaft = line({65, 107}, {105, 107});
        headIn.moveTo(100, 103.5);
        headIn.lineTo(105, 107);
        headIn.lineTo(100, 110.5);
        headOut.moveTo(70, 103.5);
        headOut.lineTo(65, 107);
        headOut.lineTo(70, 110.5);
    }
};

const LeafShapes& shapes()
{
    static const LeafShapes s;
    return s;
}

void dot(QPainter& p, const BioKitLook& look, QRgb colour, QPointF at, double r)
{
    p.save();
    p.translate(at);
    p.scale(r, r);
    bkFill(p, look, shapes().unitDot, colour);
    p.restore();
}

}  // namespace

// ---- The vaseline leaves ----

PtWilt ptWilt(double loss)
{
    return {1 - 0.9 * loss, 1 - 0.35 * loss, blend(kLeafGreen, 0xFFA8B86A, loss / 0.3)};
}

QRgb ptCoatColour(PtCoat coat)
{
    static const QRgb colours[] = {0xFF7A6B63, 0xFF3D84C6, 0xFFE97A2B, 0xFF1A936F};
    return colours[int(coat)];
}

void PtLeavesPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const LeafShapes& sh = shapes();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ptFit(p, size, kDesignW, kDesignH);
    bioKitPlace(
        p, look, QPointF(0, 0),
        [&sh](QPainter& q, const BioKitLook& l) {
            bkInk(q, l, sh.rodLine, 2.4, 1, round);
            for (const QPainterPath& knob : sh.knobs) {
                bkFill(q, l, knob, kSteel);
                bkInk(q, l, knob, 1.6);
            }
        },
        0.5);
    const QPainterPath& blade = bpLeafBlade();
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const PtLeaf& leaf = leaves[i];
        const double x = 38 + 68 * double(i);
        const PtWilt wilt = ptWilt(ptLossFraction(leaf.coat, hours, leaf.factor));
        const bool lowerCoated = leaf.coat == PtCoat::both || leaf.coat == PtCoat::lower;
        const bool upperCoated = leaf.coat == PtCoat::both || leaf.coat == PtCoat::upper;
        bioKitPlace(
            p, look, QPointF(x, 22),
            [&](QPainter& q, const BioKitLook& l) {
                q.save();
                q.scale(wilt.across, wilt.along);
                if (lowerCoated) {
                    // The film on the far face shows as a yellow rim about the blade.
                    q.save();
                    q.translate(0, -81);
                    q.scale(1.09, 1.05);
                    q.translate(0, 81);
                    bkFill(q, l, blade, kVaseline);
                    bkStroke(q, l, blade, kVaselineEdge, 1.6, round);
                    q.restore();
                }
                paintBpLeaf(q, l, wilt.colour);
                if (upperCoated) {
                    bkFill(q, l, blade, bkA(kVaseline, 0.38));
                    bkStroke(q, l, sh.gloss[0], 0xCCFFFFFF, 4, round);
                    bkStroke(q, l, sh.gloss[1], 0x80FFFFFF, 2.4, round);
                }
                q.restore();
            },
            5.0 / 7, false, std::numbers::pi);
        bioKitPlace(
            p, look, QPointF(x, 0),
            [&sh](QPainter& q, const BioKitLook& l) {
                bkInk(q, l, sh.thread, 1.8);
                bkFill(q, l, sh.pin, kVaseline);
                bkInk(q, l, sh.pin, 1.6);
            },
            0.5);
        ptText(p, ptCoatLetter(leaf.coat), QPointF(x, 132), fontSize,
               {.align = PtAlign::centre, .colour = kInk, .weight = 900});
    }
    p.restore();
}

bool PtLeavesPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const PtLeavesPainter*>(&old);
    if (!o || o->hours != hours || o->fontSize != fontSize || o->leaves.size() != leaves.size())
        return true;
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const PtLeaf &a = leaves[i], &b = o->leaves[i];
        if (a.coat != b.coat || a.mass != b.mass || a.factor != b.factor)
            return true;
    }
    return false;
}

// ---- The loss graph ----

int PtLossGraphPainter::scaleTop(const std::vector<PtLeaf>& leaves, int hours)
{
    int most = 0;
    for (const PtLeaf& leaf : leaves)
        most = std::max(most, leaf.lossPercent(hours));
    return most <= 10 ? 10 : most <= 20 ? 20 : most <= 30 ? 30 : 40;
}

void PtLossGraphPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const double s = scale;
    const double left = 22 * s, top = 8 * s, right = size.width() - 18 * s,
                 bottom = size.height() - 13 * s;
    if (right <= left || bottom <= top)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath axes(QPointF(left, top));
    axes.lineTo(left, bottom);
    axes.lineTo(right, bottom);
    p.strokePath(axes, ptStroke(kInk, 1.2));
    const int g = scaleTop(leaves, hours);
    const auto yOf = [&](double percent) {
        return bottom - std::clamp(percent / g, 0.0, 1.0) * (bottom - top);
    };
    const auto xOf = [&](int h) { return left + h * (right - left) / 5; };
    QPainterPath ticks;
    for (const int v : {0, g / 2, g}) {
        ticks.moveTo(left - 3, yOf(v));
        ticks.lineTo(left, yOf(v));
        ptText(p, QString::number(v), QPointF(left - 4, yOf(v)), 8.5 * s, {.align = PtAlign::right});
    }
    for (int h = 1; h <= 5; ++h) {
        ticks.moveTo(xOf(h), bottom);
        ticks.lineTo(xOf(h), bottom + 3);
        ptText(p, QString::number(h), QPointF(xOf(h), bottom + 8 * s), 8.5 * s,
               {.align = PtAlign::centre});
    }
    p.strokePath(ticks, ptStroke(kInk, 1.2));
    for (const PtLeaf& leaf : leaves) {
        const QRgb colour = ptCoatColour(leaf.coat);
        QPainterPath graph(QPointF(xOf(0), yOf(0)));
        for (int h = 1; h <= hours; ++h)
            graph.lineTo(xOf(h), yOf(leaf.lossPercent(h)));
        if (hours > 0)
            p.strokePath(graph, ptStroke(colour, 2.2));
        for (int h = 0; h <= hours; ++h)
            dot(p, look, colour, QPointF(xOf(h), yOf(leaf.lossPercent(h))), 2.4);
        if (hours > 0)
            ptText(p, ptCoatLetter(leaf.coat),
                   QPointF(xOf(hours) + 4, yOf(leaf.lossPercent(hours))), 9 * s,
                   {.colour = colour, .weight = 900});
    }
    p.restore();
}

bool PtLossGraphPainter::shouldRepaint(const Painter&) const
{
    return true;
}

// ---- The cobalt chloride papers ----

QRgb PtCobaltPainter::paper(double pinkness)
{
    return blend(0xFF5AC2EE, 0xFFF090B0, pinkness);
}

double PtCobaltPainter::controlLabelY(double fontSize)
{
    return fontSize > 12 ? 120 : 98;
}

void PtCobaltPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ptFit(p, size, kDesignW, kDesignH);
    bioKitPlace(
        p, look, QPointF(-8.5, -7.5),
        [this](QPainter& q, const BioKitLook& l) {
            const QPainterPath* cb = shapes().cb;
            bkFill(q, l, cb[0], kLeafGreen);
            bkFill(q, l, cb[1], bkA(kDarkGreen, 0.35));
            bkStroke(q, l, cb[2], 0x59FFFFFF, 3, round);
            bkStroke(q, l, cb[3], 0x992F6E34, 1.6, round);
            bkInk(q, l, cb[0], 2.4);
            bkFill(q, l, cb[4], 0xFF3B4A33);
            // Vapour leaves the lower face where the paper leaves it free, and a little the upper.
            const double xs[] = {62, 80, 96, 282, 298, 316};
            for (int k = 0; k < 6; ++k) {
                const double ph = std::fmod(0.8 * time + k / 6.0, 1.0);
                dot(q, l, bkA(kVapour, 0.85 * (1 - ph)), QPointF(xs[k], 170 + 30 * ph),
                    2.6 - 0.6 * ph);
            }
            const double ph = std::fmod(0.8 * time, 1.0);
            ptDot(q, l, bkA(kVapour, 0.85 * (1 - ph)), 300, 126 - 16 * ph, 2.4);
            const auto paperOf = [&](const QPainterPath& shape, double pinkness) {
                bkFill(q, l, shape, paper(pinkness));
                bkInk(q, l, shape, 1.4, 0.7);
            };
            const auto slide = [&](const QPainterPath& glass, const QPainterPath& shine) {
                bkFill(q, l, glass, 0xFFD6ECF8);
                bkStroke(q, l, shine, 0xFFFFFFFF, 1.6, round);
                bkInk(q, l, glass, 2);
            };
            paperOf(cb[5], trial.pinkness(PtPaper::upper, minutes));
            paperOf(cb[6], trial.pinkness(PtPaper::lower, minutes));
            slide(cb[8], cb[9]);
            slide(cb[10], cb[11]);
            slide(cb[12], cb[13]);
            paperOf(cb[7], trial.pinkness(PtPaper::control, minutes));
            slide(cb[14], cb[15]);
            for (int k = 16; k < 22; k += 3) {
                bkInk(q, l, cb[k], 6);
                bkStroke(q, l, cb[k], kSteel, 3, round);
                bkFill(q, l, cb[k + 1], bkA(kSteel, 0.9));
                bkInk(q, l, cb[k + 1], 1);
                bkStroke(q, l, cb[k + 2], 0x59FFFFFF, 2, round);
            }
        },
        0.55);
    const PtTextStyle label{.colour = kInk, .weight = 900};
    ptText(p, bioSay("дээд тал"), QPointF(144.4, 54), fontSize, label);
    ptText(p, bioSay("доод тал"), QPointF(144.4, 100), fontSize, label);
    ptText(p, bioSay("хяналт"), QPointF(237.9, controlLabelY(fontSize)), fontSize,
           {.align = PtAlign::centre, .colour = kInk, .weight = 900});
    ptText(p, bioSay("навч"), QPointF(30, 58.5), fontSize,
           {.align = PtAlign::centre, .colour = kDarkGreen, .weight = 900});
    p.restore();
}

bool PtCobaltPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const PtCobaltPainter*>(&old);
    return !o || o->minutes != minutes || o->time != time || o->fontSize != fontSize
        || o->trial.factor != trial.factor;
}

// ---- The stoma ----

namespace {

std::uint64_t g_guardBuilds = 0;

struct GuardCache {
    std::array<std::optional<PtGuardPaths>, 51> sets;
    GuardCache()
    {
        platform::ui::CacheRegistry::add([this] {
            for (auto& s : sets)
                s.reset();
        });
    }
};

GuardCache& guardCache()
{
    static GuardCache cache;
    return cache;
}

}  // namespace

int ptGuardKey(double openness)
{
    return int(std::floor(50 * std::clamp(openness, 0.0, 1.0) + 0.5));
}

const PtGuardPaths& ptGuard(double openness)
{
    const int key = ptGuardKey(openness);
    std::optional<PtGuardPaths>& set = guardCache().sets[std::size_t(key)];
    if (!set) {
        set = ptGuardPaths(key / 50.0);
        ++g_guardBuilds;
    }
    return *set;
}

std::uint64_t ptGuardBuilds()
{
    return g_guardBuilds;
}

PtGuardPaths ptGuardPaths(double x)
{
    const double W = 34 + 4 * x, P = 1.5 + 9.5 * x;
    PtGuardPaths out;
    // The inner wall, from the top to the bottom, facing the pore.
    const auto innerDown = [&](QPainterPath& path) {
        path.cubicTo(-(1 + 5 * x), -(33 - x), -P, -(16.5 - 0.5 * x), -P, 0);
        path.cubicTo(-P, 16.5 - 0.5 * x, -(1 + 5 * x), 33 - x, 0, 42);
    };
    QPainterPath& cell = out[0];
    cell.moveTo(0, -42);
    cell.cubicTo(-(22 + 2 * x), -44, -W, -24, -W, 0);
    cell.cubicTo(-W, 24, -(22 + 2 * x), 44, 0, 42);
    cell.cubicTo(-(1 + 5 * x), 33 - x, -P, 16.5 - 0.5 * x, -P, 0);
    cell.cubicTo(-P, -(16.5 - 0.5 * x), -(1 + 5 * x), -(33 - x), 0, -42);
    cell.closeSubpath();

    QPainterPath& wall = out[1];
    wall.moveTo(-2, -38);
    wall.cubicTo(-(2.5 + 5.5 * x), x - 29, -(2.75 + 9.25 * x), 0.5 * x - 14.5, -(2.875 + 9.125 * x), 0);
    wall.cubicTo(-(2.75 + 9.25 * x), 14.5 - 0.5 * x, -(2.5 + 5.5 * x), 29 - x, -2, 38);

    QPainterPath& pore = out[2];
    pore.moveTo(0, -42);
    innerDown(pore);
    pore.cubicTo(1 + 5 * x, 33 - x, P, 16.5 - 0.5 * x, P, 0);
    pore.cubicTo(P, -(16.5 - 0.5 * x), 1 + 5 * x, -(33 - x), 0, -42);
    pore.closeSubpath();

    const QPointF from[] = {{-22, -18}, {-26, 4}, {-20, 24}, {-16, -32}, {-14, 8}};
    const QPointF to[] = {{-26, -18}, {-30, 4}, {-24, 24}, {-20, -32}, {-18, 6}};
    for (int k = 0; k < 5; ++k)
        out[3].addEllipse(from[k] + (to[k] - from[k]) * x, 4.6, 3.4);

    out[4].moveTo(-30, -16);
    out[4].cubicTo(-30, -28, -22, -36, -12, -38);
    return out;
}

QPointF ptStomaIon(int j, int n, double openness)
{
    const double o = std::clamp(openness, 0.0, 1.0);
    const double y = ((j + 0.5) * 0.72 / n + 0.14) * 84 - 42;
    const double h = 1.5 + 9.5 * o;
    static const double f[] = {0.25, 0.7, 0.48};
    const double reach = std::sqrt(std::max(0.0, 1 - (y / 44) * (y / 44))) * (34 + 4 * o - h) - 6;
    return {-(h + 3 + reach * f[j % 3]), y};
}

double ptStomaDropX(int flow, double time)
{
    const double ph = std::fmod(1.2 * time, 1.0);
    return flow > 0 ? 65 + 40 * ph : 105 - 40 * ph;
}

void PtStomaPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const LeafShapes& sh = shapes();
    const double o = std::clamp(openness, 0.0, 1.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ptFit(p, size, kDesignW, kDesignH);
    const QPointF centre(kDesignW / 2, kDesignH / 2);
    bioKitPlace(
        p, look, centre,
        [](QPainter& q, const BioKitLook& l) {
            bkCached(q, l, QStringLiteral("pt-epidermis"), paintBcEpidermis);
        },
        kEpidermisScale);
    const PtGuardPaths& guard = ptGuard(o);
    const int ions = ptStomaIons(o);
    bioKitPlace(
        p, look, centre,
        [&](QPainter& q, const BioKitLook& l) {
            bkFill(q, l, guard[2], kPoreDark);
            bkStroke(q, l, sh.poreLine, kPoreDark, 3, round);
            static const QRectF lightBox(QPointF(-38, -42), QPointF(0, 42));
            for (int side = 0; side < 2; ++side) {
                q.save();
                if (side == 1)
                    q.scale(-1, 1);
                bkFill(q, l, guard[0], 0xFF7CC05A);
                bkGradFill(q, l, guard[0], bkSheen(), lightBox);
                bkFill(q, l, guard[3], 0xD92F6E34);
                bkStroke(q, l, guard[4], 0x8CFFFFFF, 2.6, round);
                bkStroke(q, l, guard[1], kDarkGreen, 4.4, round);
                bkInk(q, l, guard[0], 2.2, 1, round);
                for (int j = 0; j < ions; ++j) {
                    const QPointF at = ptStomaIon(j, ions, o);
                    q.save();
                    q.translate(at);
                    q.scale(3, 3);
                    bkFill(q, l, sh.unitDot, 0xFF8E5CD4);
                    // The outline keeps its width on the scaled dot.
                    bkInk(q, l.withInkScale(l.inkScale() / 3), sh.unitDot, 1);
                    q.restore();
                }
                q.restore();
            }
        },
        kGuardScale);
    if (flow != 0) {
        const double dropX = ptStomaDropX(flow, time);
        for (int side = 0; side < 2; ++side) {
            p.save();
            if (side == 1) {
                p.translate(kDesignW, 0);
                p.scale(-1, 1);
            }
            p.strokePath(sh.shaft, ptStroke(kWater, 1.6));
            p.strokePath(flow > 0 ? sh.headIn : sh.headOut, ptStroke(kWater, 1.6));
            dot(p, look, bkA(kWater, 0.85), QPointF(dropX, 98), 2.5);
            p.restore();
        }
    }
    p.restore();
}

bool PtStomaPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const PtStomaPainter*>(&old);
    return !o || o->openness != openness || o->flow != flow || o->time != time;
}

}  // namespace zirvel::plant
