// The inside of the tract at one stop: the station's tissue (two wavy walls with their lining,
// muscle band and, by station, teeth, pits or a fringe of villi; the villus close-up; the rectum),
// the ducts and juice drops, and over them the molecules of the stop.
#include "app/features/simulators/sims/digestion/view/dg_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace bk = bio;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

const bk::BioKitLook& look()
{
    return bk::BioKitLook::standard();
}

QRgb ink()
{
    return look().ink();
}

// The wall of one station as a tube seen lengthwise.
struct WallStyle {
    double amp;
    bool fringe;
    QRgb mucosa;
    QRgb muscle;
    bool pits;
    bool teeth;
    double waves;
};

std::optional<WallStyle> wallOf(DgStation station)
{
    switch (station) {
    case DgStation::mouth:
        return WallStyle{0.012, false, 0xFFF090A8, 0xFFD87088, false, true, 5.0};
    case DgStation::oesophagus:
        return WallStyle{0.02, false, 0xFFF2989D, 0xFFD7857A, false, false, 7.0};
    case DgStation::stomach:
        return WallStyle{0.046, false, 0xFFF090A0, 0xFFD87088, true, false, 8.5};
    case DgStation::small:
        return WallStyle{0.028, true, 0xFFF09058, 0xFFD0703C, false, false, 9.0};
    case DgStation::large:
        return WallStyle{0.03, false, 0xFF58A8A0, 0xFF3C8F8A, false, false, 3.5};
    case DgStation::villi:
    case DgStation::out:
        break;
    }
    return std::nullopt;
}

// A juice drop with its tip up, 5.2 wide and 7.8 tall; its round end sits just below the origin.
const QPainterPath& juiceDrop()
{
    static const QPainterPath path = [] {
        QPainterPath d;
        d.moveTo(0, -4.8);
        d.cubicTo(0.9, -3.3, 2.6, -1.4, 2.6, 0.4);
        d.cubicTo(2.6, 1.84, 1.44, 3.0, 0, 3.0);
        d.cubicTo(-1.44, 3.0, -2.6, 1.84, -2.6, 0.4);
        d.cubicTo(-2.6, -1.4, -0.9, -3.3, 0, -4.8);
        d.closeSubpath();
        return d;
    }();
    return path;
}

void paintJuiceDrop(QPainter& p, QPointF at, double scale, QRgb fill, QRgb line, double linePx)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    bk::bkFill(p, look(), juiceDrop(), fill);
    bk::bkStroke(p, look(), juiceDrop(), line, linePx / scale, bk::bk_style::round);
    p.restore();
}

// A rectangle with its top and bottom corners rounded by their own radii.
QPainterPath toothPath(const QRectF& r, double top, double bottom)
{
    QPainterPath t;
    t.moveTo(r.left() + top, r.top());
    t.lineTo(r.right() - top, r.top());
    t.quadTo(r.right(), r.top(), r.right(), r.top() + top);
    t.lineTo(r.right(), r.bottom() - bottom);
    t.quadTo(r.right(), r.bottom(), r.right() - bottom, r.bottom());
    t.lineTo(r.left() + bottom, r.bottom());
    t.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - bottom);
    t.lineTo(r.left(), r.top() + top);
    t.quadTo(r.left(), r.top(), r.left() + top, r.top());
    t.closeSubpath();
    return t;
}

}  // namespace

std::array<QPointF, kDgWallEdgePoints> dgWallEdge(QSizeF size, DgStation station, double phase,
                                                 double pulse)
{
    std::array<QPointF, kDgWallEdgePoints> edge{};
    const auto style = wallOf(station);
    const double w = size.width(), h = size.height();
    const double amp = (style ? style->amp : 0) * h * pulse;
    const double waves = style ? style->waves : 0;
    const double design = 358 * h / 272;
    for (int i = 0; i < kDgWallEdgePoints; ++i) {
        const double x = w * i / (kDgWallEdgePoints - 1);
        const double theta = design > 0 ? waves * 2 * M_PI * x / design : 0;
        edge[std::size_t(i)] = QPointF(
            x, 0.19 * h + amp * (0.65 * std::sin(theta + phase) + 0.35 * std::sin(2.3 * theta + 1.7 * phase + 0.5)));
    }
    return edge;
}

namespace {

double edgeAt(const std::array<QPointF, kDgWallEdgePoints>& edge, double x, double w)
{
    const int i = std::clamp(int(std::lround(x / w * (kDgWallEdgePoints - 1))), 0, kDgWallEdgePoints - 1);
    return edge[std::size_t(i)].y();
}

QPainterPath edgeLine(const std::array<QPointF, kDgWallEdgePoints>& edge, double dy = 0)
{
    QPainterPath line;
    line.moveTo(edge[0] + QPointF(0, dy));
    for (std::size_t i = 1; i < edge.size(); ++i)
        line.lineTo(edge[i] + QPointF(0, dy));
    return line;
}

// One wall hanging from the top edge; the lower wall is the same drawing mirrored.
void paintWall(QPainter& p, QSizeF size, const WallStyle& st, DgStation station, double phase,
               double pulse)
{
    const double w = size.width(), h = size.height(), u = w / 358;
    const auto edge = dgWallEdge(size, station, phase, pulse);
    if (st.teeth) {
        // Drawn first, so that the wall covers their roots.
        const double slot = w / 10, t = 0.8 * slot;
        QPainterPath teeth, shine;
        for (int i = 0; i < 9; ++i) {
            const double x = (i + 0.5) * slot;
            const double y = edgeAt(edge, x + t / 2, w);
            teeth.addPath(toothPath(QRectF(x, y - 9, t, 24), 2, 0.38 * t));
            shine.moveTo(x + 0.22 * t, y + 2);
            shine.lineTo(x + 0.22 * t, y + 9);
        }
        bk::bkFill(p, look(), teeth, 0xFFFFFCF2);
        bk::bkStroke(p, look(), shine, kWhite, 1.6, bk::bk_style::round);
        bk::bkInk(p, look(), teeth, 1.4, 0.8, bk::bk_style::round);
    }
    QPainterPath body = edgeLine(edge);
    body.lineTo(w, 0);
    body.lineTo(0, 0);
    body.closeSubpath();
    bk::bkFill(p, look(), body, st.mucosa);
    const double band = 0.059 * h;
    if (st.pits) {
        QPainterPath pits;
        for (double x0 = 11 * u; x0 < w; x0 += 44 * u) {
            const double y1 = edgeAt(edge, x0 + 2 * u, w) - 6 * u;
            if (y1 < band + 8 * u)
                continue;
            pits.moveTo(x0, band + 6 * u);
            pits.quadTo(x0 + 4 * u, (band + y1) / 2, x0 + 2 * u, y1);
        }
        bk::bkStroke(p, look(), pits, st.muscle, 2 * u, bk::bk_style::round);
    }
    QPainterPath muscle;
    muscle.addRect(QRectF(0, 0, w, band));
    bk::bkFill(p, look(), muscle, st.muscle);
    QPainterPath hatch;
    for (double x = 6 * u; x < w; x += 12 * u) {
        hatch.moveTo(x, 0.2 * band);
        hatch.lineTo(x, 0.8 * band);
    }
    bk::bkStroke(p, look(), hatch, bk::bkA(kWhite, 0.28), 1.4 * u);
    QPainterPath rule;
    rule.moveTo(0, band);
    rule.lineTo(w, band);
    bk::bkInk(p, look(), rule, 1.2, 0.35, bk::bk_style::butt);
    if (st.fringe) {
        QPainterPath fingers;
        for (double x0 = u; x0 <= w; x0 += 9 * u) {
            const double y = edgeAt(edge, x0 + 3 * u, w) - 3 * u;
            fingers.moveTo(x0, y);
            fingers.lineTo(x0, y + 7 * u);
            fingers.arcTo(QRectF(x0, y + 4 * u, 6 * u, 6 * u), 180, 180);
            fingers.lineTo(x0 + 6 * u, y);
            fingers.closeSubpath();
        }
        bk::bkFill(p, look(), fingers, 0xFFF3A578);
        bk::bkStroke(p, look(), fingers, 0xFFC0602A, 1);
    }
    bk::bkStroke(p, look(), edgeLine(edge, -3 * u), bk::bkA(kWhite, 0.55), 3 * u, bk::bk_style::round);
    bk::bkInk(p, look(), edgeLine(edge), std::max(2.4 * u, 1.6), 1, bk::bk_style::round);
}

void paintWalls(QPainter& p, QSizeF size, DgStation station, double pulse)
{
    const auto st = wallOf(station);
    if (!st)
        return;
    paintWall(p, size, *st, station, 0.3, pulse);
    p.save();
    p.translate(0, size.height());
    p.scale(1, -1);
    paintWall(p, size, *st, station, 2.4, pulse);
    p.restore();
}

void paintDucts(QPainter& p, QSizeF size, std::optional<DgOff> off)
{
    const double w = size.width(), h = size.height(), u = w / 358;
    for (DgOff duct : {DgOff::bile, DgOff::pancreas}) {
        const double x = w * (duct == DgOff::bile ? kDgBileDuctX : kDgPancreasDuctX);
        QPainterPath line;
        line.moveTo(x, -8 * u);
        line.lineTo(x, 0.235 * h);
        bk::bkTube(p, look(), line, dgDuctColour(duct, off), 8.6 * u, 2.2 * u, false, false);
        QPainterPath opening;
        opening.addEllipse(QPointF(x, 0.235 * h + u), 4 * u, 2 * u);
        bk::bkFill(p, look(), opening, bk::bkA(0xFF8A3B3F, 0.6));
    }
}

void paintVillusScene(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double surface = 0.86 * h;
    QPainterPath lining;
    lining.addRect(QRectF(0, surface - 4, w, h - surface + 4));
    bk::bkFill(p, look(), lining, 0xFFE4A2A4);
    QPainterPath muscle;
    muscle.addRect(QRectF(0, 0.915 * h, w, 0.085 * h));
    bk::bkFill(p, look(), muscle, 0xFFD0703C);
    QPainterPath muscleTop;
    muscleTop.moveTo(0, 0.915 * h);
    muscleTop.lineTo(w, 0.915 * h);
    bk::bkInk(p, look(), muscleTop, 1.2, 0.35, bk::bk_style::butt);
    const QRectF v = dgVillusRect(size);
    const double vs = dgVillusScale(size);
    const auto villus = [](QPainter& q, const bk::BioKitLook& l) { bk::paintBcVillus(q, l); };
    const struct {
        double f, scale;
    } small[] = {{-0.455, 0.79}, {0.455, 0.79}, {-0.226, 0.86}, {0.226, 0.86}};
    for (const auto& s : small)
        bk::bioKitPlace(p, look(), QPointF(v.center().x() + s.f * w, surface), villus, s.scale * vs);
    QPainterPath haze;
    haze.addRect(QRectF(0, 0, w, surface));
    bk::bkFill(p, look(), haze, bk::bkA(0xFFFFF3EC, 0.45));
    bk::bioKitPlace(p, look(), QPointF(v.center().x(), surface), villus, vs);
    QPainterPath line;
    line.moveTo(0, surface);
    line.lineTo(w, surface);
    bk::bkInk(p, look(), line, 2.2, 1, bk::bk_style::butt);
}

void paintRectum(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height(), u = w / 358;
    QPainterPath outer;
    outer.moveTo(-4, 0);
    outer.lineTo(0.62 * w, 0);
    outer.cubicTo(0.86 * w, 0, 0.96 * w, 0.22 * h, 0.96 * w, 0.5 * h);
    outer.cubicTo(0.96 * w, 0.78 * h, 0.86 * w, h, 0.62 * w, h);
    outer.lineTo(-4, h);
    QPainterPath inner;
    inner.moveTo(-4, 0.16 * h);
    inner.lineTo(0.58 * w, 0.16 * h);
    inner.cubicTo(0.72 * w, 0.16 * h, 0.8 * w, 0.3 * h, 0.8 * w, 0.5 * h);
    inner.cubicTo(0.8 * w, 0.7 * h, 0.72 * w, 0.84 * h, 0.58 * w, 0.84 * h);
    inner.lineTo(-4, 0.84 * h);
    QPainterPath outerArea = outer;
    outerArea.closeSubpath();
    QPainterPath innerArea = inner;
    innerArea.closeSubpath();
    const QPainterPath wall = outerArea.subtracted(innerArea);
    bk::bkFill(p, look(), wall, 0xFF3C8F8A);
    p.save();
    p.setClipPath(wall, Qt::IntersectClip);
    bk::bkStroke(p, look(), outer, 0xFF2C6B67, 2 * 0.059 * h, bk::bk_style::butt);
    p.restore();
    p.save();
    p.translate(-3 * u, 0);
    bk::bkStroke(p, look(), inner, bk::bkA(kWhite, 0.45), 3 * u, bk::bk_style::round);
    p.restore();
    bk::bkInk(p, look(), outer, 2.2, 1, bk::bk_style::round);
    bk::bkInk(p, look(), inner, std::max(2.4 * u, 1.6), 1, bk::bk_style::round);
}

// The stomach's six drops of gastric juice, standing in the passage.
constexpr QPointF kGastricDrops[] = {{0.128, 0.265}, {0.391, 0.257}, {0.648, 0.272},
                                     {0.866, 0.257}, {0.251, 0.75},  {0.754, 0.757}};

}  // namespace

double dgSmooth(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double dgCrossFade(double progress)
{
    return dgSmooth(0.35, 0.75, progress);
}

double dgEnzymeAlpha(double progress)
{
    return dgSmooth(0.15, 0.35, progress) * (1 - dgSmooth(0.7, 0.9, progress));
}

double dgStomachPulse(double phase)
{
    return 0.7 + 0.3 * std::sin(2 * M_PI * phase);
}

QRectF dgLumen(QSizeF size, DgStation station, bool crowded)
{
    const double w = size.width(), h = size.height();
    if (station == DgStation::villi)
        return QRectF(0.06 * w, 0.16 * h, 0.88 * w, 0.26 * h);
    return QRectF(0.05 * w, 0.27 * h, 0.9 * w, (crowded ? 0.40 : 0.46) * h);
}

QRectF dgVillusRect(QSizeF size)
{
    const double v = std::min(0.24 * size.width(), 0.42 * size.height());
    return QRectF((size.width() - v) / 2, 0.42 * size.height(), v, 0.44 * size.height());
}

double dgVillusScale(QSizeF size)
{
    return 0.44 * size.height() / 224;
}

DgVillusTargets dgVillusTargets(QSizeF size)
{
    const double cx = dgVillusRect(size).center().x(), vs = dgVillusScale(size);
    const double base = 0.86 * size.height();
    return {QPointF(cx - 20 * vs, base - 112 * vs), QPointF(cx + 20 * vs, base - 92 * vs),
            QPointF(cx, base - 100 * vs)};
}

QRgb dgStageGround(DgStation station)
{
    switch (station) {
    case DgStation::mouth:
        return 0xFFFCE4EA;
    case DgStation::oesophagus:
        return 0xFFFCE6E0;
    case DgStation::stomach:
        return 0xFFFCE4E8;
    case DgStation::small:
        return 0xFFFFF0E4;
    case DgStation::villi:
        return 0xFFFFF3EC;
    case DgStation::large:
    case DgStation::out:
        break;
    }
    return 0xFFE8F4F2;
}

QRgb dgDuctColour(DgOff duct, std::optional<DgOff> off)
{
    if (off == duct)
        return kDgDuctOff;
    return duct == DgOff::bile ? 0xFF709048 : 0xFFF0B880;
}

void DgStageBackground::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), size), QColor::fromRgba(dgStageGround(m_station)));
    switch (m_station) {
    case DgStation::villi:
        paintVillusScene(p, size);
        return;
    case DgStation::out:
        paintRectum(p, size);
        return;
    case DgStation::stomach: {
        paintWalls(p, size, m_station, dgStomachPulse(m_phase));
        const double u = size.width() / 358;
        for (QPointF f : kGastricDrops)
            paintJuiceDrop(p, QPointF(f.x() * size.width(), f.y() * size.height()), 0.9 * u,
                           0xFFF7FAFC, bk::bkA(0xFF8A3B3F, 0.5), 0.9 * u);
        return;
    }
    case DgStation::small:
        paintWalls(p, size, m_station, 1);
        paintDucts(p, size, m_off);
        return;
    case DgStation::mouth:
    case DgStation::oesophagus:
    case DgStation::large:
        paintWalls(p, size, m_station, 1);
        return;
    }
}

bool DgStageBackground::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const DgStageBackground*>(&old);
    return !o || o->m_station != m_station || o->m_phase != m_phase || o->m_off != m_off;
}

QRectF dgStageMovingArea(QSizeF size, DgStation station, bool crowded)
{
    const QRectF all(QPointF(0, 0), size);
    QRectF area = dgLumen(size, station, crowded).adjusted(-12, -12, 12, 12);
    const double u = size.width() / 358;
    switch (station) {
    case DgStation::small:
        // The drips fall from the ducts' openings into the passage.
        area.setTop(std::min(area.top(), 0.235 * size.height() + 10 * u - 7 * u));
        break;
    case DgStation::villi:
    case DgStation::large:
    case DgStation::out:
        // Molecules go down into the villus, water drops sink through the wall.
        area.setBottom(size.height());
        break;
    case DgStation::mouth:
    case DgStation::oesophagus:
    case DgStation::stomach:
        break;
    }
    return QRectF((area & all).toAlignedRect());
}

void DgStagePainter::paintWhole(QPainter& p, QSizeF size) const
{
    DgStageBackground(m_in.stop.station, m_in.phase, m_in.off).paint(p, size);
    paint(p, size);
}

namespace {

void paintResidue(QPainter& p, const QRectF& r)
{
    const double a = 0.22 * std::min(r.width(), r.height());
    const QPointF c = r.center();
    QPainterPath lump;
    lump.addEllipse(c, 1.2 * a, 0.75 * a);
    bk::bkFill(p, look(), lump, 0xFFB9A99A);
    QPainterPath specks;
    const struct {
        double fx, fy, r;
    } at[] = {{-0.5, -0.2, 0.09}, {0.1, -0.35, 0.07}, {0.45, 0.1, 0.08}, {-0.15, 0.3, 0.07}, {0.25, 0.4, 0.05}};
    for (const auto& s : at)
        specks.addEllipse(QPointF(c.x() + s.fx * 1.2 * a, c.y() + s.fy * 1.5 * a), s.r * a, s.r * a);
    bk::bkFill(p, look(), specks, bk::bkA(0xFF5A3A24, 0.35));
    const QRectF shineBox = QRectF(c.x() - 1.2 * a, c.y() - 0.75 * a, 2.4 * a, 1.5 * a)
                                .adjusted(0.22 * a, 0.22 * a, -0.22 * a, -0.22 * a);
    QPainterPath shine;
    // Qt counts angles anticlockwise; 198° clockwise from the right is −198° here.
    shine.arcMoveTo(shineBox, -198);
    shine.arcTo(shineBox, -198, -63);
    bk::bkStroke(p, look(), shine, bk::bkA(kWhite, 0.7), std::max(0.12 * a, 1.4), bk::bk_style::round);
    bk::bkInk(p, look(), lump, 1.5, 0.7, bk::bk_style::round);
}

}  // namespace

QList<DgShownGlyph> dgStageGlyphs(const DgStop& stop, QSizeF size, double progress, bool showWater,
                                  bool crowded)
{
    QList<DgShownGlyph> shown;
    const DgStation station = stop.station;
    const QRectF lumen = dgLumen(size, station, crowded);
    const double h = size.height();
    if (station == DgStation::villi) {
        // Small molecules travel into the villus: sugars and amino acids to the two sides of
        // the capillary loop, glycerol and fatty acids to the lacteal, half the water down.
        const auto [placed, unused] = dgBands(stop.before, stop.before, lumen, showWater);
        const double k = placed.isEmpty() ? 1.0 : placed.front().k;
        const DgVillusTargets to = dgVillusTargets(size);
        const double move = dgSmooth(0.2, 0.8, progress);
        const double fade = 1 - dgSmooth(0.75, 1, progress);
        int blood = 0;
        for (int i = 0; i < placed.size(); ++i) {
            const DgPlaced& g = placed[i];
            std::optional<QPointF> target;
            switch (g.g.kind) {
            case DgGlyphKind::glucose:
            case DgGlyphKind::amino:
                target = blood++ % 2 == 0 ? to.capillaryA : to.capillaryB;
                break;
            case DgGlyphKind::glycerol:
            case DgGlyphKind::fattyAcid:
                target = to.lacteal;
                break;
            case DgGlyphKind::water:
                if (i % 2 == 0)
                    target = QPointF(g.at.x(), 0.9 * h);
                break;
            default:
                break;
            }
            if (target)
                shown.push_back({g.g, g.at + (*target - g.at) * move, k, fade});
            else
                shown.push_back({g.g, g.at, g.k, 1});
        }
        return shown;
    }
    if (station == DgStation::large || station == DgStation::out) {
        QRectF area = lumen;
        if (station == DgStation::out)
            area.setWidth(0.62 * lumen.width());
        const QList<DgGlyph> rest = dgGlyphs(stop.before, false);
        if (!rest.isEmpty()) {
            const auto [at, k] = dgFlow(rest, area);
            for (int i = 0; i < rest.size(); ++i)
                shown.push_back({rest[i], at[i], k, 1});
        }
        if (showWater) {
            const int n = int((stop.before.water + 7) / 8);
            const int sinking =
                station == DgStation::large ? int((stop.absorbedHere.waterLarge + 7) / 8) : 0;
            const double move = dgSmooth(0.2, 0.8, progress);
            const double fade = 1 - dgSmooth(0.8, 1, progress);
            const DgGlyph drop{DgGlyphKind::water, 1};
            for (int i = 0; i < n; ++i) {
                const double x = lumen.left() + (i + 0.5) * lumen.width() / std::max(n, 1);
                const double y = lumen.bottom() - 4;
                if (i < sinking)
                    shown.push_back({drop, QPointF(x, y + (0.95 * h - y) * move), 1.1, fade});
                else
                    shown.push_back({drop, QPointF(x, y), 1.1, 1});
            }
        }
        return shown;
    }
    // What stays in place is drawn once, solid; what changes fades across.
    const double s = dgCrossFade(progress);
    const auto [before, after] = dgBands(stop.before, stop.after, lumen, showWater);
    const auto sameIn = [](const QList<DgPlaced>& list, const DgPlaced& g) {
        return std::any_of(list.begin(), list.end(),
                           [&g](const DgPlaced& o) { return o.g == g.g && o.at == g.at; });
    };
    if (s < 1)
        for (const DgPlaced& g : before)
            shown.push_back({g.g, g.at, g.k, sameIn(after, g) ? 1 : 1 - s});
    if (s > 0)
        for (const DgPlaced& g : after)
            if (s >= 1 || !sameIn(before, g))
                shown.push_back({g.g, g.at, g.k, s});
    return shown;
}

bool dgStageShowsResidue(const DgStop& stop)
{
    return (stop.station == DgStation::large || stop.station == DgStation::out) &&
           dgGlyphs(stop.before, false).isEmpty();
}

void DgStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const DgStop& stop = m_in.stop;
    const DgStation station = stop.station;
    const QRectF lumen = dgLumen(size, station, m_in.crowded);
    const double w = size.width(), h = size.height(), u = w / 358;
    if (station == DgStation::small) {
        // Each duct that works drips a staggered stream, falling 0.18 H a phase cycle.
        for (DgOff duct : {DgOff::bile, DgOff::pancreas}) {
            if (m_in.off == duct)
                continue;
            const double x = w * (duct == DgOff::bile ? kDgBileDuctX : kDgPancreasDuctX);
            for (int j = 0; j < 3; ++j) {
                const double m = std::fmod(j / 3.0 + m_in.phase, 1.0);
                paintJuiceDrop(p, QPointF(x + (j - 1) * 2 * u, 0.235 * h + 10 * u + m * 0.18 * h),
                               1.15 * u, dgDuctColour(duct, std::nullopt), bk::bkA(ink(), 0.55), 1);
            }
        }
    }
    if (dgStageShowsResidue(stop)) {
        QRectF area = lumen;
        if (station == DgStation::out)
            area.setWidth(0.62 * lumen.width());
        paintResidue(p, area);
    }
    for (const DgShownGlyph& g : dgStageGlyphs(stop, size, m_in.progress, m_in.showWater, m_in.crowded))
        dgPaintGlyphKept(p, g.g, g.at, g.k, g.alpha);
    if (station == DgStation::villi || station == DgStation::large || station == DgStation::out)
        return;
    // The enzyme at work, when the stop has one: the kit's enzyme, rocking as it cuts.
    const double ea = dgEnzymeAlpha(m_in.progress);
    if ((!stop.cuts.isEmpty() || stop.emulsified) && ea > 0.01) {
        const double m = 0.16 * std::min(lumen.width(), lumen.height());
        const double c = 2.1 * m / 136;
        // The rocking angle in steps of 0.03 rad (under 2°): each step keeps its own picture in
        // the kit's cache, which a new angle every frame would make again.
        const int step = int(std::lround(0.12 * std::sin(4 * M_PI * m_in.phase) / 0.03));
        const QString key = QStringLiteral("dg-enzyme-%1").arg(step);
        bk::bioKitPlace(
            p, look().faded(ea), lumen.center() - QPointF(0, 48 * c),
            [&key](QPainter& q, const bk::BioKitLook& l) {
                bk::bkCached(q, l, key,
                             [](QPainter& r, const bk::BioKitLook& m) { bk::paintBcEnzyme(r, m); });
            },
            c, false, step * 0.03);
    }
}

std::optional<std::vector<QRectF>> DgStagePainter::changedAreas(const platform::ui::Painter& old,
                                                                QSizeF size) const
{
    const auto* o = dynamic_cast<const DgStagePainter*>(&old);
    if (!o || o->m_in.stop.station != m_in.stop.station || o->m_in.crowded != m_in.crowded)
        return std::nullopt;
    return platform::ui::changedAreasOf(dgStageMovingArea(size, m_in.stop.station, m_in.crowded));
}

bool DgStagePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const DgStagePainter*>(&old);
    if (!o)
        return true;
    const Inputs& a = m_in;
    const Inputs& b = o->m_in;
    return a.stop.station != b.stop.station || a.stop.before != b.stop.before ||
           a.stop.after != b.stop.after || a.off != b.off || a.progress != b.progress ||
           a.phase != b.phase || a.showWater != b.showWater || a.crowded != b.crowded;
}

}  // namespace zirvel
