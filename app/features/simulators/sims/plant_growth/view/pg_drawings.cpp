#include "app/features/simulators/sims/plant_growth/view/pg_drawings.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_target.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace zirvel::plant_growth {

using namespace zirvel::bio;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kPlantGreen = 0xFF4F9E53;

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

QRgb mix(QRgb a, QRgb b, double t)
{
    t = clamp01(t);
    const auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)), ch(qAlpha(a), qAlpha(b)));
}

QPointF turned(QPointF v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

QPainterPath curvePath(const PgCurve& c)
{
    QPainterPath path(c.from);
    path.quadTo(c.control, c.to);
    return path;
}

QPointF onCurve(const PgCurve& c, double t)
{
    const double m = 1 - t;
    return c.from * (m * m) + c.control * (2 * m * t) + c.to * (t * t);
}

// A stable fraction from a seed's place, so its turn never changes between frames.
double placeFraction(double x, double y)
{
    const double v = std::sin(x * 127.1 + y * 311.7) * 43758.5453;
    return v - std::floor(v);
}

const QPainterPath& seedBody()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.addEllipse(QPointF(0, 0), 9, 5.4);
        return p;
    }();
    return path;
}

const QPainterPath& seedCrease()
{
    static const QPainterPath path = [] {
        QPainterPath p(QPointF(-6, 0.6));
        p.quadTo(QPointF(0, 2.2), QPointF(6, 0.6));
        return p;
    }();
    return path;
}

const QPainterPath& seedShine()
{
    static const QPainterPath path = [] {
        QPainterPath p(QPointF(-5, -2.6));
        p.quadTo(QPointF(-2, -4.4), QPointF(2, -3.8));
        return p;
    }();
    return path;
}

const QPainterPath& lid()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.addEllipse(QPointF(0, -151), 66, 9);
        return p;
    }();
    return path;
}

const QPainterPath& lidShine()
{
    static const QPainterPath path = [] {
        QPainterPath p(QPointF(-52, -154));
        p.quadTo(QPointF(-20, -158), QPointF(10, -158));
        return p;
    }();
    return path;
}

void rootLine(QPainter& p, const BioKitLook& look, const PgCurve& c, QRgb rim, QRgb core, double width, double coreWidth)
{
    const QPainterPath path = curvePath(c);
    bkStroke(p, look, path, rim, width, bk_style::round);
    bkStroke(p, look, path, core, coreWidth, bk_style::round);
}

void snowflake(QPainter& p, const BioKitLook& look, QPointF centre, QRgb colour, double s, double b)
{
    for (int i = 0; i < 3; ++i) {
        const double a = std::numbers::pi / 2 + i * std::numbers::pi / 3;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF across(-dir.y(), dir.x());
        QPainterPath arm(centre - dir * s);
        arm.lineTo(centre + dir * s);
        bkStroke(p, look, arm, colour, 3 * b, bk_style::round);
        QPainterPath twigs;
        for (double side : {-1.0, 1.0}) {
            const QPointF base = centre + dir * (0.62 * s * side);
            for (double cross : {-1.0, 1.0}) {
                twigs.moveTo(base);
                twigs.lineTo(centre + dir * (0.85 * s * side) + across * (0.16 * s * cross));
            }
        }
        bkStroke(p, look, twigs, colour, 2.4 * b, bk_style::round);
    }
}

QPainterPath bottomRounded(const QRectF& r, double radius)
{
    radius = std::min({radius, r.width() / 2, r.height()});
    QPainterPath path(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - radius);
    path.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    path.lineTo(r.left() + radius, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - radius));
    path.closeSubpath();
    return path;
}

void darkBench(QPainter& p, const BioKitLook& look, const QRectF& rect, double radius)
{
    bkFill(p, look, bottomRounded(rect, radius), 0xFF5A4A42);
    if (rect.height() > 9) {
        QPainterPath shine(QPointF(rect.left(), rect.top() + 7));
        shine.lineTo(rect.right(), rect.top() + 7);
        bkStroke(p, look, shine, 0x26FFFFFF, 3);
    }
    QPainterPath edge(QPointF(rect.left(), rect.top() + 1.1));
    edge.lineTo(rect.right(), rect.top() + 1.1);
    bkInk(p, look, edge, 2.2);
}

double rootFactor(PgSolution s)
{
    switch (s) {
    case PgSolution::full: return 1;
    case PgSolution::noN: return 0.9;
    case PgSolution::noP: return 0.45;
    case PgSolution::noK:
    case PgSolution::noMg:
    case PgSolution::noFe: return 0.85;
    case PgSolution::water: return 0.35;
    case PgSolution::excess: return 0.4;
    }
    return 1;
}

double leafSizeAtFullSigns(PgSolution s)
{
    switch (s) {
    case PgSolution::full: return 1;
    case PgSolution::noN: return 0.74;
    case PgSolution::noP: return 0.75;
    case PgSolution::noK: return 0.9;
    case PgSolution::noMg: return 0.8;
    case PgSolution::noFe: return 0.85;
    case PgSolution::water: return 0.7;
    case PgSolution::excess: return 0.75;
    }
    return 1;
}

QPainterPath leafOutline(const PgLeaf& leaf)
{
    const double l = leaf.size;
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(QPointF(0.18 * l, -0.42 * l), QPointF(0.62 * l, -0.428 * l), QPointF(l, 0));
    path.cubicTo(QPointF(0.62 * l, 0.428 * l), QPointF(0.18 * l, 0.42 * l), QPointF(0, 0));
    path.closeSubpath();
    return path;
}

void paintLeaf(QPainter& p, const BioKitLook& look, const PgLeaf& leaf, double signs, double hairline)
{
    const double l = leaf.size;
    if (l <= 0.2)
        return;
    p.save();
    p.translate(leaf.at);
    if (leaf.left)
        p.scale(-1, 1);
    p.rotate(leaf.angle * 180 / std::numbers::pi);
    const QPainterPath outline = leafOutline(leaf);
    QRgb fill = kPlantGreen;
    switch (leaf.look) {
    case PgLeafLook::green:
    case PgLeafLook::brownEdge: break;
    case PgLeafLook::pale: fill = mix(kPlantGreen, 0xFFB5CF72, signs); break;
    case PgLeafLook::yellow:
    case PgLeafLook::interveinal: fill = mix(kPlantGreen, 0xFFE6CF5A, signs); break;
    case PgLeafLook::dark: fill = mix(kPlantGreen, 0xFF2F5E37, signs); break;
    case PgLeafLook::droop: fill = mix(kPlantGreen, 0xFF7FA05A, signs); break;
    }
    bkFill(p, look, outline, fill);
    switch (leaf.look) {
    case PgLeafLook::dark: bkStroke(p, look, outline, bkA(0xFF6E3E7A, signs), 0.933); break;
    case PgLeafLook::brownEdge:
    case PgLeafLook::droop: bkStroke(p, look, outline, bkA(0xFF9A5A22, signs), 1.4306); break;
    case PgLeafLook::yellow: bkStroke(p, look, outline, bkA(0xFFA8902A, signs), 0.622); break;
    case PgLeafLook::interveinal: {
        p.save();
        p.setClipPath(outline, Qt::IntersectClip);
        QPainterPath veins(QPointF(0.622, 0));
        veins.lineTo(0.92 * l, 0);
        for (double x : {0.2 * l, 0.42 * l, 0.62 * l}) {
            for (double side : {-1.0, 1.0}) {
                veins.moveTo(x, 0);
                veins.lineTo(x + 0.2 * l, side * 0.302 * l);
            }
        }
        bkStroke(p, look, veins, kPlantGreen, 1.0574, bk_style::round);
        p.restore();
        break;
    }
    default: break;
    }
    QPainterPath shine(QPointF(0.12 * l, -0.189 * l));
    shine.quadTo(QPointF(0.45 * l, -0.336 * l), QPointF(0.8 * l, -0.126 * l));
    bkStroke(p, look, shine, 0x4CFFFFFF, 0.622, bk_style::round);
    if (leaf.look != PgLeafLook::interveinal) {
        QPainterPath rib(QPointF(0.622, 0));
        rib.lineTo(0.9 * l, 0);
        bkStroke(p, look, rib, bkA(kInk, double(0x59) / 255), 0.3732, bk_style::round);
    }
    bkInk(p, look, outline, std::max(hairline, 0.5598) / look.inkScale(), 1.0, bk_style::round);
    p.restore();
}

bool& keepStillParts()
{
    static bool keep = true;
    return keep;
}

void keptOrDrawn(QPainter& p, std::span<const double> key, const QRectF& reach, const std::function<void(QPainter&)>& draw)
{
    if (keepStillParts())
        platform::ui::paintKeptPart(p, key, QPointF(), reach, draw);
    else
        draw(p);
}

}  // namespace

void pgKeepStillParts(bool keep)
{
    keepStillParts() = keep;
}

// ---- Shapes ----

PgSeedShape pgSeedShape(const PgSeed& seed, const PgSeedLook& look, bool lit)
{
    PgSeedShape s;
    const double f = placeFraction(seed.x, seed.y);
    s.turn = (f - 0.5) * 1.05;
    s.darken = clamp01(look.rot * (0.6 * f + 0.7));
    s.centre = QPointF((seed.x - 0.5) * 100, seed.y * 16 - 48);
    s.scale = 0.18 * look.swell + 0.9;
    s.embryo = s.centre + turned(QPointF(s.turn < 0 ? -7.6 : 7.6, 1.2) * s.scale, s.turn);
    const QPointF e = s.embryo;
    if (look.root > 0) {
        const double v = e.x() >= s.centre.x() ? 1 : -1;
        const double q = 19 * look.root + 2.5;
        s.mainRoot = PgCurve{e, {e.x() + 2.6 * v, e.y() + 0.35 * q}, {e.x() + 2 * v + (f - 0.5) * 3, e.y() + q}};
        const double b = clamp01((look.root - 0.3) / 0.7) * 18;
        if (b > 0.5) {
            s.sideRoots.push_back({e, {e.x() - 0.11 * b, e.y() + 0.5 * b}, {e.x() - 0.42 * b, e.y() + 0.95 * b}});
            s.sideRoots.push_back({e, {e.x() + 0.11 * b, e.y() + 0.5 * b}, {e.x() + 0.4 * b, e.y() + b}});
        }
    }
    if (look.shoot > 0) {
        const double lean = (seed.x - 0.5) * 12 + (f - 0.5) * 6;
        s.shoot = PgCurve{e, {e.x() + 0.25 * lean, e.y() - 46 * look.shoot}, {e.x() + lean, e.y() - 92 * look.shoot}};
    }
    (void)lit;
    return s;
}

PgJarRoots pgJarRoots(PgSolution solution, double day)
{
    PgJarRoots r;
    const double grown = clamp01(day / 28 * 0.82 + 0.18);
    const double l = rootFactor(solution) * 136.6 * grown;
    r.length = l;
    const int n = std::clamp(int(std::floor(l / 17)), 0, 7);
    for (int i = 0; i < n; ++i) {
        const double y = i * l / (n + 1) - 126;
        const double d = 0.42 * l * (1 - 0.6 * i / std::max(n, 1));
        const double e = i % 2 == 0 ? d : -d;
        r.sides.push_back({{0, y}, {0.42 * e, y + 4}, {0.85 * e, y + 0.55 * d}});
    }
    r.main = {{0, -136}, {3, l / 2 - 136}, {-2, l - 136}};
    return r;
}

PgLeafLook pgLeafLook(PgSolution solution, double age, double youth, double signs)
{
    using L = PgLeafLook;
    if (signs < 0.15)
        return L::green;
    switch (solution) {
    case PgSolution::full: return L::green;
    case PgSolution::noN: return age > 0.55 ? L::yellow : L::pale;
    case PgSolution::noP: return L::dark;
    case PgSolution::noK: return age > 0.55 ? L::brownEdge : L::green;
    case PgSolution::noMg: return age > 0.55 ? L::interveinal : L::green;
    case PgSolution::noFe: return youth > 0.45 ? L::interveinal : L::green;
    case PgSolution::water: return age > 0.4 ? L::yellow : L::pale;
    case PgSolution::excess: return L::droop;
    }
    return L::green;
}

PgPlantShape pgPlantShape(PgSolution solution, double day, double u)
{
    PgPlantShape plant;
    const double s = pgStem(solution, day, u);
    const double lambda = pgSignLevel(solution, day);
    plant.signs = lambda;
    const QPointF base(30, 63.74788);
    const bool excess = solution == PgSolution::excess;
    const double lean = excess ? 5 * lambda : 0;
    plant.stem = {base, base + QPointF(0.15 * lean + 0.933, -1.175 * s), base + QPointF(lean, -2.35 * s)};
    QRgb colour = 0xFF8DC26B;
    if (solution == PgSolution::noP)
        colour = mix(colour, 0xFF7E6A86, lambda);
    else if (solution == PgSolution::noN || solution == PgSolution::water)
        colour = mix(colour, 0xFFB5CF72, lambda);
    else if (excess)
        colour = mix(colour, 0xFF7FA05A, lambda);
    plant.stemColour = colour;
    plant.stemFactor = solution == PgSolution::noN || solution == PgSolution::water ? 0.8 : 1;

    const double g = clamp01((s - 3) / 12);
    const double k = (0.3 * g + 0.7) * 1.2 * (1 + (leafSizeAtFullSigns(solution) - 1) * lambda);
    const double droop = excess ? 1.1 * lambda : 0;

    const auto petiole = [&](QPointF from, bool left, double length, double angle) {
        const QPointF dir = turned(QPointF(length, 0), angle);
        const QPointF to = from + QPointF(left ? -dir.x() : dir.x(), dir.y());
        plant.petioles.emplace_back(from, to);
        return to;
    };

    // The seed leaves.
    const double seedT = std::clamp((std::max(s - 3, 0.0) * 0.42 + 1.86) / s, 0.0, 0.9);
    const QPointF seedAt = onCurve(plant.stem, seedT);
    for (bool left : {true, false}) {
        const QPointF end = petiole(seedAt, left, 3.3588 * k, droop / 2 - 0.588);
        plant.leaves.push_back({PgLeafPlace::seedLeaf, end, left, pgLeafLook(solution, 1, 0, lambda), droop - 0.489, 12.3467 * k});
    }

    // Nodes of true leaves at 9, 17 and 25 cm, alternating, the first on the right.
    std::vector<std::pair<double, double>> nodes;  // (t, growth)
    for (double h : {9.0, 17.0, 25.0}) {
        if (s > h)
            nodes.emplace_back(std::clamp((h - 0.3 + (s - h) * 0.45) / s, 0.0, 0.97), clamp01((s - h) / 4));
    }
    double total = 0;
    for (const auto& n : nodes)
        total += n.second;
    double running = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto [t, w] = nodes[i];
        running += w;
        const double age = 1 - running / (total + 1);
        const PgLeafLook leafLook = lambda < 0.15 ? PgLeafLook::green : pgLeafLook(solution, age, 1 - age, lambda);
        const bool left = i % 2 == 1;
        const QPointF end = petiole(onCurve(plant.stem, t), left, 6.22 * k * (0.65 * w + 0.35), droop / 2 - 0.663);
        const double size = 10.574 * k * (0.75 * w + 0.25);
        const std::array<std::pair<double, double>, 3> leaflets{{{0.818, -1.745}, {0.818, 0.419}, {1.0, -0.663}}};
        for (const auto& [share, angle] : leaflets)
            plant.leaves.push_back({PgLeafPlace::node, end, left, leafLook, angle + droop, size * share});
    }

    // The young top pair.
    for (bool left : {true, false})
        plant.leaves.push_back({PgLeafPlace::top, plant.stem.to + QPointF(0, 0.622), left,
                                pgLeafLook(solution, 0, 1, lambda), droop - 1.222, 4.4784});
    return plant;
}

std::vector<QRectF> pgBars(const std::vector<double>& values, QSizeF size)
{
    std::vector<QRectF> bars;
    const int n = int(values.size());
    if (n == 0)
        return bars;
    const double w = size.width(), h = size.height();
    const double slot = (w - 5.0 * (n - 1)) / n;
    // A full bar is at least as tall as it is wide: a chart of wide, low blocks on its base line
    // reads as the tops of bars cut off below.
    const double bar = std::clamp(0.42 * slot, 8.0, std::max(8.0, std::min(40.0, h - 3)));
    const double baseY = h - 1;
    for (int i = 0; i < n; ++i) {
        const double height = clamp01(values[std::size_t(i)]) * (h - 3);
        if (!(height >= 1))
            continue;
        const double cx = i * (slot + 5) + slot / 2;
        bars.emplace_back(cx - bar / 2, baseY - height, bar, height);
    }
    return bars;
}

// ---- Cup ----

PgCupPainter::PgCupPainter(PgCup cup, std::array<PgSeed, kPgSeedsPerCup> seeds, double day)
    : cup(cup), seeds(seeds), day(day)
{
}

bool PgCupPainter::shouldRepaint(const Painter&) const
{
    return true;
}

void PgCupPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const double a = std::min(w / 256, h / 300);
    const double r = std::min(w, h) / 10;
    const bool fridge = cup.warmth == PgWarmth::fridge;
    const bool flooded = cup.water == PgWater::flooded;
    const QPointF cupAt(w / 2, h - 18 * a);
    const double cupScale = 1.28 * a;
    // The card, its marks, the bench, the cup's back and the pad, and over the seeds the water
    // and the cup's front, come back unchanged from frame to frame: they are kept as pictures.
    const std::array<double, 6> key{w, h, double(cup.light), double(fridge), double(cup.water), 0};
    const QRectF reach(-2, -2, w + 4, h + 4);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    keptOrDrawn(p, key, reach, [&](QPainter& q) {
        q.save();
        QPainterPath card;
        card.addRoundedRect(QRectF(0, 0, w, h), r, r);
        q.setClipPath(card, Qt::IntersectClip);
        bkFill(q, look, card, cup.light ? 0xFFFFF3C9 : 0xFF3B3431);
        if (fridge)
            bkFill(q, look, card, 0x249EC3DE);
        const QPointF mark(w - 42 * a, 44 * a);
        if (cup.light)
            bioKitPlace(q, look, mark, paintBsSun, 0.6 * a);
        if (fridge)
            snowflake(q, look, mark - QPointF(cup.light ? 46 * a : 0, 0), cup.light ? 0xFF3D84C6 : 0xFF7FB3E0, 18 * a, a);
        const QRectF bench(0, h - 42 * a, w, 42 * a);
        if (cup.light)
            bkBench(q, look, bench, r);
        else
            darkBench(q, look, bench, r);
        const QRgb pad = cup.water == PgWater::dry ? 0xFFFFFFFF : cup.water == PgWater::moist ? 0xFFE7F1F6 : 0xFFDDEAF2;
        bioKitPlace(
            q, look, cupAt,
            [&](QPainter& c, const BioKitLook& fl) {
                paintBgCupBack(c, fl, BgCupColours{fridge ? 0xFFE2EEF6 : 0xFFEEF6FA});
                c.save();
                c.setClipPath(bgCupClip(), Qt::IntersectClip);
                bioKitPlace(
                    c, fl, {0, -2}, [pad](QPainter& pp, const BioKitLook& l) { paintBgCottonPad(pp, l, pad); }, 1.5,
                    false, 0, fl.inkScale() * 0.75);
                c.restore();
            },
            cupScale);
        q.restore();
    });

    std::array<PgSeedShape, kPgSeedsPerCup> shapes;
    std::array<int, kPgSeedsPerCup> order{};
    for (int i = 0; i < kPgSeedsPerCup; ++i) {
        shapes[std::size_t(i)] = pgSeedShape(seeds[std::size_t(i)], pgSeedLook(seeds[std::size_t(i)], cup, day), cup.light);
        order[std::size_t(i)] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return seeds[std::size_t(x)].y < seeds[std::size_t(y)].y; });
    bioKitPlace(
        p, look, cupAt,
        [&](QPainter& q, const BioKitLook& fl) {
            q.save();
            q.setClipPath(bgCupClip(), Qt::IntersectClip);
            for (int i : order) {
                const PgSeedShape& s = shapes[std::size_t(i)];
                q.save();
                q.translate(s.centre);
                q.rotate(s.turn * 180 / std::numbers::pi);
                q.scale(s.scale, s.scale);
                const QRgb outline = mix(0xFF9A6A2E, 0xFF5E4E36, s.darken);
                bkFill(q, fl, seedBody(), mix(0xFFD9A55B, 0xFF8A7552, s.darken));
                bkStroke(q, fl, seedBody(), outline, 1.4);
                bkStroke(q, fl, seedCrease(), bkA(outline, 0.7), 1.1, bk_style::round);
                bkStroke(q, fl, seedShine(), 0x8CFFFFFF, 1.3, bk_style::round);
                q.restore();
                if (s.mainRoot) {
                    rootLine(q, fl, *s.mainRoot, 0xFFB9A57C, 0xFFF7F1E3, 3, 1.8);
                    for (const PgCurve& side : s.sideRoots)
                        rootLine(q, fl, side, 0xFFB9A57C, 0xFFF7F1E3, 3, 1.8);
                }
            }
            for (const PgSeedShape& s : shapes) {
                if (!s.shoot)
                    continue;
                const QPainterPath shoot = curvePath(*s.shoot);
                bkInk(q, fl, shoot, 5);
                bkStroke(q, fl, shoot, cup.light ? kPlantGreen : 0xFFE3D58A, 3, bk_style::round);
            }
            q.restore();
        },
        cupScale);

    std::array<double, 6> frontKey = key;
    frontKey[5] = 1;
    keptOrDrawn(p, frontKey, reach, [&](QPainter& q) {
        bioKitPlace(
            q, look, cupAt,
            [&](QPainter& c, const BioKitLook& fl) {
                if (flooded) {
                    c.save();
                    c.setClipPath(bgCupClip(), Qt::IntersectClip);
                    bkLiquid(c, fl, 0xFFCFE6F7, -70, 70, -108, 2, 0.55, 2.6, false);
                    QPainterPath oil;
                    oil.addRect(QRectF(QPointF(-70, -118), QPointF(70, -108)));
                    bkFill(c, fl, oil, bkA(0xFFF2CC4B, 0.9));
                    c.restore();
                    bkLiquidSurface(c, fl, 0xFFF2CC4B, 0, -118, 56.34, 7.32);
                }
                paintBgCupFront(c, fl);
            },
            cupScale);
        QPainterPath edge;
        edge.addRoundedRect(QRectF(0.6, 0.6, w - 1.2, h - 1.2), r, r);
        bkInk(q, look, edge, 1.2 / look.inkScale());
    });
    p.restore();
}

// ---- Jar ----

PgJarPainter::PgJarPainter(PgSolution solution, double day, double u) : solution(solution), day(day), u(u) {}

bool PgJarPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PgJarPainter&>(old);
    return o.solution != solution || o.day != day || o.u != u;
}

namespace {

// The jar card's scale and where its 60 × 100 box lies in a picture of that size.
struct JarPlace {
    double a = 0;
    QPointF box;
};

JarPlace jarPlace(QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double a = std::min(w / 60, h / 100);
    return {a, QPointF((w - 60 * a) / 2, (h - 100 * a) / 2)};
}

// Where the roots sit in the jar card's box: the jar figure is placed at (30, 97) at this scale.
constexpr double kJarFigureScale = 0.20526;

QRectF hull(const PgCurve& c)
{
    const auto [left, right] = std::minmax({c.from.x(), c.control.x(), c.to.x()});
    const auto [top, bottom] = std::minmax({c.from.y(), c.control.y(), c.to.y()});
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace

PgJarGrowthAreas pgJarGrowthAreas(PgSolution solution, double day, double u, QSizeF size)
{
    const JarPlace place = jarPlace(size);
    const double a = place.a;
    if (!(a > 0))
        return {};
    const auto onCard = [&](const QRectF& r, double pad) {
        return QRectF(place.box + r.topLeft() * a, r.size() * a).adjusted(-pad * a - 1, -pad * a - 1, pad * a + 1, pad * a + 1);
    };
    PgJarGrowthAreas areas;
    // A curve lies within the hull of its three points; the rim of a root is 7 wide, round-capped.
    const PgJarRoots roots = pgJarRoots(solution, day);
    QRectF rootHull = hull(roots.main);
    for (const PgCurve& side : roots.sides)
        rootHull |= hull(side);
    // They are drawn inside the glass alone.
    rootHull = rootHull.adjusted(-4, -4, 4, 4) & bgCupClip().boundingRect();
    const QRectF inFigure(QPointF(30, 97) + rootHull.topLeft() * kJarFigureScale, rootHull.size() * kJarFigureScale);
    areas.roots = onCard(inFigure, 0);
    // The stem and petioles' ink and each leaf as far as its length reaches from its base, its
    // outline strokes (and their corners at the tip) with them.
    const PgPlantShape plant = pgPlantShape(solution, day, u);
    QRectF shape = hull(plant.stem).adjusted(-1.5 * plant.stemFactor, -1.5 * plant.stemFactor,
                                             1.5 * plant.stemFactor, 1.5 * plant.stemFactor);
    for (const auto& [from, to] : plant.petioles)
        shape |= QRectF(from, to).normalized().adjusted(-1, -1, 1, 1);
    for (const PgLeaf& leaf : plant.leaves) {
        if (leaf.size <= 0.2)
            continue;
        const double l = leaf.size + 2.5 + 0.8 / a;
        shape |= QRectF(leaf.at - QPointF(l, l), QSizeF(2 * l, 2 * l));
    }
    areas.plant = onCard(shape, 0);
    return areas;
}

std::optional<std::vector<QRectF>> PgJarPainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const PgJarPainter&>(old);
    if (o.solution != solution)
        return std::nullopt;
    const PgJarGrowthAreas was = pgJarGrowthAreas(o.solution, o.day, o.u, size);
    const PgJarGrowthAreas now = pgJarGrowthAreas(solution, day, u, size);
    std::vector<QRectF> areas;
    for (const QRectF& r : {was.roots | now.roots, was.plant | now.plant})
        if (!r.isEmpty())
            areas.push_back(r);
    return areas;
}

void PgJarPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    const JarPlace place = jarPlace(size);
    const double a = place.a;
    if (!(a > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const double c = place.box.y();
    // A repaint of where the plants grew leaves alone the roots or the plant it does not meet.
    const PgJarGrowthAreas growth = pgJarGrowthAreas(solution, day, u, size);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const PgJarRoots roots = pgJarRoots(solution, day);
    const bool excess = solution == PgSolution::excess;
    const QRgb rim = excess ? 0xFF7A5A2E : 0xFFB9A57C;
    const QRgb core = excess ? 0xFFB58A52 : 0xFFF7F1E3;
    const QRgb liquid = solution == PgSolution::water ? 0xFFF1F8FB : excess ? 0xFFE8E3C2 : 0xFFDCEFF7;
    const QPointF box = place.box;
    const auto inJar = [&](QPainter& q, const std::function<void(QPainter&, const BioKitLook&)>& draw) {
        q.save();
        q.translate(box);
        q.scale(a, a);
        bioKitPlace(q, look, {30, 97}, draw, 0.20526);
        q.restore();
    };
    // The bench, the glass with its solution, and the glass's front with the lid and plug stay as
    // they are while the roots and the plant grow: they are kept as pictures.
    const std::array<double, 5> key{w, h, double(liquid), 0, 0};
    const QRectF reach(-2, -2, w + 4, h + 4);
    keptOrDrawn(p, key, reach, [&](QPainter& q) {
        bkBench(q, look, QRectF(0, 88.292 * a + c, w, h - (88.292 * a + c)), 0);
        inJar(q, [&](QPainter& j, const BioKitLook& fl) {
            paintBgCupBack(j, fl);
            j.save();
            j.setClipPath(bgCupClip(), Qt::IntersectClip);
            bkLiquid(j, fl, liquid, -57.64, 57.64, -128, 2, 0.85, 7.49);
            j.restore();
        });
    });
    if (platform::ui::repaintMeets(p, growth.roots)) {
        inJar(p, [&](QPainter& j, const BioKitLook& fl) {
            j.save();
            j.setClipPath(bgCupClip(), Qt::IntersectClip);
            for (const PgCurve& side : roots.sides)
                rootLine(j, fl, side, rim, core, 5, 2.9);
            rootLine(j, fl, roots.main, rim, core, 7, 4.06);
            j.restore();
        });
    }
    std::array<double, 5> frontKey = key;
    frontKey[3] = 1;
    keptOrDrawn(p, frontKey, reach, [&](QPainter& q) {
        inJar(q, [&](QPainter& j, const BioKitLook& fl) {
            paintBgCupFront(j, fl);
            bkFill(j, fl, lid(), 0xFFD9C3A0);
            bkInk(j, fl, lid(), 2.4);
            bkStroke(j, fl, lidShine(), 0x59FFFFFF, 2.4, bk_style::round);
            bioKitPlace(j, fl, {0, -150}, paintBgCottonPlug, 0.62);
        });
    });
    if (!platform::ui::repaintMeets(p, growth.plant)) {
        p.restore();
        return;
    }
    p.translate(box);
    p.scale(a, a);

    // The plant, its hairlines kept at 0.8 device pixels.
    const double hairline = 0.8 / a;
    const PgPlantShape plant = pgPlantShape(solution, day, u);
    const QPainterPath stem = curvePath(plant.stem);
    const BioKitLook flat = look.withInkScale(1);
    bkInk(p, flat, stem, 1.9904 * plant.stemFactor);
    bkStroke(p, flat, stem, plant.stemColour, 1.1818 * plant.stemFactor, bk_style::round);
    QPainterPath petioles;
    for (const auto& [from, to] : plant.petioles) {
        petioles.moveTo(from);
        petioles.lineTo(to);
    }
    bkInk(p, flat, petioles, 1.0574);
    bkStroke(p, flat, petioles, plant.stemColour, 0.4976, bk_style::round);
    for (const PgLeaf& leaf : plant.leaves)
        paintLeaf(p, flat, leaf, plant.signs, hairline);
    p.restore();
}

// ---- Bars ----

PgBarPainter::PgBarPainter(std::vector<double> values, QRgb colour) : values(std::move(values)), colour(colour) {}

bool PgBarPainter::shouldRepaint(const Painter&) const
{
    return true;
}

void PgBarPainter::paint(QPainter& p, QSizeF size) const
{
    if (values.empty() || !(size.width() > 0) || !(size.height() > 0))
        return;
    const BioKitLook& look = BioKitLook::standard().withInkScale(1);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRectF& bar : pgBars(values, size)) {
        const double r = std::min({3.0, bar.width() / 2, bar.height()});
        QPainterPath path(bar.bottomLeft());
        path.lineTo(bar.left(), bar.top() + r);
        path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
        path.lineTo(bar.right() - r, bar.top());
        path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
        path.lineTo(bar.bottomRight());
        path.closeSubpath();
        bkFill(p, look, path, colour);
        bkStroke(p, look, path, kInk, 1.4);
    }
    QPainterPath base(QPointF(0, size.height() - 1));
    base.lineTo(size.width(), size.height() - 1);
    bkStroke(p, look, base, kInk, 2, bk_style::round);
    p.restore();
}

}  // namespace zirvel::plant_growth

