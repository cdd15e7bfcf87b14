#include "app/features/simulators/sims/membrane_transport/view/mt_stage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "platform/ui/paint/part_images.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace zirvel::membrane_transport {

namespace {

constexpr double kCorner = 12;
// Key tags of the stage's kept pictures.
enum Part : int {
    particlePart = 28100,
    bilayerPart,
    wallPart,
    villiPart,
    mitoPart,
    rbcPart,
    labelPart,
    arrowPart,
    proteinPart,
    cornerPart
};

bool g_keeping = true;

template <class Key>
void kept(QPainter& p, const Key& key, QPointF origin, const QRectF& reach,
          const std::function<void(QPainter&)>& draw)
{
    if (g_keeping)
        platform::ui::paintKeptPart(p, key, origin, reach, draw);
    else
        draw(p);
}

// How far a particle's drawing reaches from its centre, across and up, with a pixel and a half
// for its smoothed edge: each shape's kept picture holds no more than it draws, since every
// picture is blended pixel by pixel, some 300 a frame.
QSizeF reachOf(MtShape shape, double r)
{
    const auto reach = [r](double across, double up) {
        return QSizeF(across * r + 1.5, up * r + 1.5);
    };
    switch (shape) {
    case MtShape::twin:
        return reach(1.45, 0.95);
    case MtShape::triple:
        return reach(1.6, 0.9);
    case MtShape::ion:
        return reach(1.25, 1.25);
    case MtShape::hexagon:
        return reach(1.2, 1.35);
    case MtShape::triangle:
        return reach(1.3, 1.35);
    }
    return reach(1.6, 1.6);
}

bool isPump(MtKind kind)
{
    return kind == MtKind::pump || kind == MtKind::ionPump;
}

// The stretches of a membrane's band that its proteins take, in pixels, widened by `share` of
// each protein's half-width.
std::vector<MtSpan> gapsOf(const MtWorld& world, int membrane, double scaleX, double share)
{
    std::vector<MtSpan> gaps;
    for (const MtProtein& protein : world.proteins) {
        if (protein.membrane != membrane)
            continue;
        const double h = mtHalfWidth(protein.kind);
        gaps.push_back({(protein.x - share * h) * scaleX, (protein.x + share * h) * scaleX});
    }
    return gaps;
}

std::vector<double> spanKey(int tag, const QRectF& rect, const std::vector<MtSpan>& gaps)
{
    std::vector<double> key{double(tag), rect.width(), rect.height()};
    for (const auto& [from, to] : gaps) {
        key.push_back(from - rect.left());
        key.push_back(to - rect.left());
    }
    return key;
}

// A particle from its kept picture on the nearest whole device pixel.
void keptSpecies(QPainter& p, QPointF centre, MtSpecies species, double r)
{
    const QPointF at = platform::ui::nearestPixel(p, centre);
    const std::array<double, 3> key{double(particlePart), double(int(species)), r};
    const QSizeF reach = reachOf(mtShapeOf(species), r);
    kept(p, key, at,
         QRectF(at.x() - reach.width(), at.y() - reach.height(), 2 * reach.width(),
                2 * reach.height()),
         [&](QPainter& q) { mtPaintSpecies(q, at, species, r); });
}

}  // namespace

void mtSetKeeping(bool on)
{
    g_keeping = on;
}

MtShape mtShapeOf(MtSpecies species)
{
    switch (species) {
    case MtSpecies::o2:
        return MtShape::twin;
    case MtSpecies::co2:
        return MtShape::triple;
    case MtSpecies::na:
    case MtSpecies::k:
        return MtShape::ion;
    case MtSpecies::glucose:
        return MtShape::hexagon;
    case MtSpecies::nitrate:
        return MtShape::triangle;
    }
    return MtShape::ion;
}

QRgb mtSpeciesColour(MtSpecies species)
{
    switch (species) {
    case MtSpecies::o2:
        return 0xFFE8796B;
    case MtSpecies::co2:
        return 0xFF8A8F98;
    case MtSpecies::na:
        return 0xFFF0913A;
    case MtSpecies::k:
        return 0xFF3D7CC9;
    case MtSpecies::glucose:
        return 0xFFF4D03F;
    case MtSpecies::nitrate:
        return 0xFF1FA39A;
    }
    return 0xFF8A8F98;
}

QRgb mtArrowColour(MtSpecies species)
{
    switch (species) {
    case MtSpecies::na:
        return 0xFFC2410C;
    case MtSpecies::k:
        return 0xFF1E5FA8;
    default:
        return 0xFF4F3E38;
    }
}

void mtPaintSpecies(QPainter& p, QPointF centre, MtSpecies species, double r)
{
    const std::optional<QRgb> second =
        species == MtSpecies::co2 ? std::optional<QRgb>(0xFFE8796B) : std::nullopt;
    mtPaintParticle(p, centre, mtShapeOf(species), mtSpeciesColour(species), second, r);
}

void mtPaintProtein(QPainter& p, const QRectF& rect, const MtProtein* protein, MtKind kind,
                    double particleR)
{
    const double pos = protein ? protein->pos : kind == MtKind::pump ? 1 : 0;
    static const std::vector<MtSpecies> none;
    const std::vector<MtSpecies>& held = protein ? protein->held : none;
    switch (kind) {
    case MtKind::naChannel:
    case MtKind::kChannel:
        mtPaintChannel(p, rect, kind == MtKind::naChannel ? 0xFFF0913A : 0xFF3D7CC9,
                       protein ? protein->flash : 0);
        return;
    case MtKind::carrier:
    case MtKind::cotransporter: {
        const auto drawHeld = [&](QPointF centre, double radius) {
            if (held.size() == 1) {
                mtPaintSpecies(p, centre, held[0], particleR);
                return;
            }
            for (size_t i = 0; i < held.size(); ++i)
                mtPaintSpecies(p, centre + QPointF(i == 0 ? -0.9 * radius : 0.9 * radius, 0),
                               held[i], particleR);
        };
        if (kind == MtKind::carrier)
            mtPaintCarrier(p, rect, drawHeld, pos);
        else
            mtPaintCarrier(p, rect, drawHeld, pos, 0xFFF0A35E, 0xFFC77A32);
        return;
    }
    case MtKind::pump:
    case MtKind::ionPump: {
        const auto drawHeld = [&](const QRectF& pocket) {
            const size_t n = held.size();
            for (size_t i = 0; i < n; ++i) {
                const double share = n == 1 ? 0.5 : 0.2 + 0.6 * double(i) / double(n - 1);
                mtPaintSpecies(p,
                               QPointF(pocket.left() + share * pocket.width(), pocket.center().y()),
                               held[i], 0.85 * particleR);
            }
        };
        mtPaintPump(p, rect, drawHeld, protein && protein->powered, pos);
        return;
    }
    }
}

std::vector<QRgb> mtCompartmentColors(MtMode mode, MtCase which)
{
    if (mode == MtMode::lab)
        return {0xFFE4F2FB, 0xFFF3E7D3};
    switch (which) {
    case MtCase::root:
        return {0xFFEADCC4, 0xFFF3E7D3};
    case MtCase::gut:
        return {0xFFE4F2FB, 0xFFF3E7D3, 0xFFF6D2CC};
    case MtCase::kidney:
        return {0xFFF8EED2, 0xFFF3E7D3, 0xFFF6D2CC};
    }
    return {0xFFE4F2FB, 0xFFF3E7D3};
}

MtStagePainter::MtStagePainter(const MtWorld& world, double time, double labelSize,
                               QStringList labels)
    : m_world(&world)
    , m_time(time)
    , m_labelSize(labelSize)
    , m_labels(std::move(labels))
{
}

void MtStagePainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const MtWorld& world = *m_world;
    const double sx = w / kMtWidth;
    const double r = mtParticleRadius(w, h);
    const double band = mtBandThickness(h);
    p.save();
    p.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    paintCompartments(p, w, h);

    // Everything after stays within the rectangle (kept pictures are shown only under a
    // rectangular clip), the particles inside the card's rounding as well.
    if (world.mode == MtMode::cases)
        paintDecor(p, w, h, band);

    for (size_t m = 0; m < world.membranes.size(); ++m) {
        const QRectF rect(0, world.membranes[m] * h - band / 2, w, band);
        const std::vector<MtSpan> gaps = gapsOf(world, int(m), sx, 0.9);
        const QPointF at = rect.topLeft();
        kept(p, spanKey(bilayerPart, rect, gaps), at, rect.adjusted(-2, -2, 2, 2),
             [&](QPainter& q) { mtPaintBilayer(q, rect, gaps); });
    }

    // Each protein from a kept picture of what it shows: its turn in 32nds of the way between
    // its faces, its glow in twentieths, what it holds and whether it carries ATP.
    for (const MtProtein& protein : world.proteins) {
        const double half = mtHalfWidth(protein.kind) * sx * 0.85;
        const double tall = (isPump(protein.kind) ? 0.95 : 0.8) * band;
        const QPointF centre = platform::ui::nearestPixel(
            p, QPointF(protein.x * sx, world.membranes[size_t(protein.membrane)] * h));
        MtProtein shown = protein;
        shown.pos = std::round(std::clamp(protein.pos, 0.0, 1.0) * 32) / 32;
        shown.flash = std::round(std::clamp(protein.flash, 0.0, 1.0) * 20) / 20;
        double held = 0;
        for (MtSpecies species : protein.held)
            held = held * 7 + double(int(species) + 1);
        const std::array<double, 9> key{
            double(proteinPart), double(int(protein.kind)), half, tall, shown.pos,
            shown.flash,         double(protein.powered),   held, r};
        const QRectF rect(centre.x() - half, centre.y() - tall, 2 * half, 2 * tall);
        // A pump's ATP pokes out at its right; every protein draws a little past its outline.
        kept(p, key, centre, rect.adjusted(-4, -4, 0.16 * rect.width() + 4, 4),
             [&](QPainter& q) { mtPaintProtein(q, rect, &shown, shown.kind, r); });
    }

    // Every particle comes from its kept picture, whole and inside the card. A drawing of reach
    // `extent` stays inside when its centre lies within the card shrunk by that reach, whose
    // corners keep what is left of the card's rounding (half a device pixel less, for the move
    // onto a whole pixel): a particle at the stage's edge (the world lets a centre reach it) is
    // shown just inside it, and one in a corner just inside the rounding, at most a few pixels
    // from its place, rather than cut off by the card's outline.
    const double extent = 1.4 * r + 1;
    const double cornerRoom = std::max(0.0, kCorner - extent - 0.75);
    const auto shownAt = [&](const MtParticle& particle) {
        const double x = particle.x * sx;
        const double y = particle.y * h;
        if (!(w > 2 * extent) || !(h > 2 * extent))
            return QPointF(x, y);
        const QPointF c(std::clamp(x, extent, w - extent), std::clamp(y, extent, h - extent));
        const QPointF arc(c.x() < w / 2 ? kCorner : w - kCorner,
                          c.y() < h / 2 ? kCorner : h - kCorner);
        const QPointF off = c - arc;
        const bool inCorner = (c.x() < w / 2 ? off.x() < 0 : off.x() > 0)
                              && (c.y() < h / 2 ? off.y() < 0 : off.y() > 0);
        const double from = std::hypot(off.x(), off.y());
        if (!inCorner || from <= cornerRoom)
            return c;
        return arc + off * (cornerRoom / from);
    };
    for (const MtParticle& particle : world.particles)
        keptSpecies(p, shownAt(particle), particle.species, r);

    // The arrows fade in twentieths, each from a kept picture on a whole pixel.
    const double arrowWidth = std::max(1.6, 0.36 * r);
    for (const MtEvent& event : world.events) {
        const QPointF at = platform::ui::nearestPixel(
            p, QPointF(event.x * sx + 2.2 * r, world.membranes[size_t(event.membrane)] * h));
        const double v = event.dir * (0.9 * band + 2 * r);
        const double opacity =
            std::round(std::clamp(1 - event.age / kMtEventLife, 0.0, 1.0) * 20) / 20;
        const QRgb colour = mtArrowColour(event.species);
        const std::array<double, 5> key{double(arrowPart), double(colour), v, arrowWidth, opacity};
        // The shaft's round ends and the head, 1.8 widths to either side of it.
        const double across = 2 * arrowWidth + 1;
        const double along = std::abs(v) + arrowWidth + 1;
        kept(p, key, at, QRectF(at.x() - across, at.y() - along, 2 * across, 2 * along),
             [&](QPainter& q) {
                 mtPaintArrow(q, at - QPointF(0, v), at + QPointF(0, v), colour, arrowWidth,
                              opacity);
             });
    }

    paintLabels(p, w, h, band);
    p.restore();
}

void MtStagePainter::paintCompartments(QPainter& p, double w, double h) const
{
    const MtWorld& world = *m_world;
    const int count = world.compartments();
    const std::vector<QRgb> colours = mtCompartmentColors(world.mode, world.caseKind);
    const auto fill = [&](QPainter& q, const QRectF& area) {
        for (int i = 0; i < count; ++i) {
            const double top = i == 0 ? 0 : world.membranes[size_t(i - 1)] * h;
            const double bottom = i == count - 1 ? h : world.membranes[size_t(i)] * h;
            const QRectF part = QRectF(QPointF(0, top), QPointF(w, bottom)) & area;
            if (!part.isEmpty())
                q.fillRect(part, LabLook::fill(QColor::fromRgba(colours[size_t(i) % colours.size()])));
        }
    };
    // The compartments fill the card but for its rounded corners. A clip of the whole rounded
    // card is rasterised over the whole stage every frame; so the card's rounding cuts only the
    // four small squares of its corners, each kept as a picture, and the rest is filled plainly.
    // The squares end on whole device pixels, so the pieces meet without a seam.
    const QPointF inner = platform::ui::nearestPixel(p, QPointF(kCorner + 0.5, kCorner + 0.5));
    const QPointF outer =
        platform::ui::nearestPixel(p, QPointF(w - kCorner - 0.5, h - kCorner - 0.5));
    if (!(inner.x() < outer.x()) || !(inner.y() < outer.y())) {
        // A stage hardly larger than its corners: cut by the whole rounded card.
        QPainterPath card;
        card.addRoundedRect(QRectF(0, 0, w, h), kCorner, kCorner);
        p.save();
        p.setClipPath(card, Qt::IntersectClip);
        fill(p, QRectF(0, 0, w, h));
        p.restore();
        return;
    }
    fill(p, QRectF(QPointF(inner.x(), 0), QPointF(outer.x(), h)));
    fill(p, QRectF(QPointF(0, inner.y()), QPointF(inner.x(), outer.y())));
    fill(p, QRectF(QPointF(outer.x(), inner.y()), QPointF(w, outer.y())));
    std::vector<double> key{double(cornerPart), w, h, double(count)};
    for (int i = 0; i < count; ++i)
        key.push_back(double(colours[size_t(i) % colours.size()]));
    for (double y : world.membranes)
        key.push_back(y);
    const size_t which = key.size();
    key.push_back(0);
    const QRectF squares[] = {QRectF(QPointF(0, 0), inner),
                              QRectF(QPointF(outer.x(), 0), QPointF(w, inner.y())),
                              QRectF(QPointF(0, outer.y()), QPointF(inner.x(), h)),
                              QRectF(outer, QPointF(w, h))};
    for (int corner = 0; corner < 4; ++corner) {
        const QRectF square = squares[corner];
        key[which] = corner;
        kept(p, key, square.topLeft(), square, [&](QPainter& q) {
            QPainterPath card;
            card.addRoundedRect(QRectF(0, 0, w, h), kCorner, kCorner);
            q.save();
            q.setClipPath(card, Qt::IntersectClip);
            fill(q, square);
            q.restore();
        });
    }
}

void MtStagePainter::paintDecor(QPainter& p, double w, double h, double band) const
{
    const MtWorld& world = *m_world;
    const double sx = w / kMtWidth;
    const double y0 = world.membranes.front();
    const auto mito = [&](const QRectF& rect) {
        const std::array<double, 4> key{double(mitoPart), rect.width(), rect.height(),
                                        double(!world.energy)};
        kept(p, key, rect.topLeft(), rect.adjusted(-2, -2, 2, 2),
             [&](QPainter& q) { mtPaintMito(q, rect, !world.energy); });
    };

    if (world.caseKind == MtCase::root) {
        const QRectF wall(QPointF(0, y0 * h - band / 2 - 0.55 * band),
                          QPointF(w, y0 * h - band / 2));
        const std::array<double, 3> key{double(wallPart), wall.width(), wall.height()};
        kept(p, key, wall.topLeft(), wall.adjusted(-2, -2, wall.height() + 2, 2),
             [&](QPainter& q) { mtPaintCellWall(q, wall); });
        const double q = 0.16 * (h - (y0 * h + band / 2));
        for (double x : {0.2 * w, 0.78 * w})
            mito(QRectF(x - 1.2 * q, h - 1.2 * q - q / 2, 2.4 * q, q));
        return;
    }

    const double y1 = world.membranes.back();
    const QRectF villi(QPointF(0, y0 * h - band / 2 - 0.08 * h), QPointF(w, y0 * h - band / 2));
    const std::vector<MtSpan> gaps = gapsOf(world, 0, sx, 1.0);
    kept(p, spanKey(villiPart, villi, gaps), villi.topLeft(), villi.adjusted(-2, -2, 2, 4),
         [&](QPainter& q) { mtPaintVilli(q, villi, gaps); });
    const double e = 0.26 * (y1 - y0) * h;
    for (double x : {0.31 * w, 0.74 * w})
        mito(QRectF(x - 1.2 * e, (y0 + y1) / 2 * h - e / 2, 2.4 * e, e));

    const double g = 0.11 * (h - y1 * h);
    const double span = w + 2 * g;
    for (const auto& [a, b] : {std::pair{0.16, 0.5}, std::pair{0.5, 0.9}, std::pair{0.86, 0.4}}) {
        const double x = std::fmod(a * w + 14 * m_time, span) - g;
        const QPointF centre =
            platform::ui::nearestPixel(p, QPointF(x, b * g + (band / 2 + y1 * h + h) / 2));
        const std::array<double, 2> key{double(rbcPart), g};
        const double rx = 1.1 * g + 2;
        kept(p, key, centre, QRectF(centre.x() - rx, centre.y() - rx, 2 * rx, 2 * rx),
             [&](QPainter& q) { mtPaintRbc(q, centre, g); });
    }
}

void MtStagePainter::paintLabels(QPainter& p, double w, double h, double band) const
{
    const MtWorld& world = *m_world;
    const TextStyle style =
        AppText::body(m_labelSize, {.color = 0xFF4F3E38, .height = 1.0, .weight = 900});
    const QFont font = style.font();
    const QFontMetricsF fm(font);
    const int shown = std::min(int(world.membranes.size()) + 1, int(m_labels.size()));
    for (int l = 0; l < shown; ++l) {
        const double top = l == 0 ? 0 : world.membranes[size_t(l - 1)] * h + band / 2;
        const QPointF at(8, top + 5);
        // A name too long for the stage's width goes on two lines, broken after the last word
        // that fits on the first; only a line still too long ends in an ellipsis.
        const double room = w - 20;
        const QString name = m_labels[l].toUpper();
        QStringList lines{name};
        double widest = fm.horizontalAdvance(name);
        if (widest > room) {
            qsizetype split = -1;
            for (qsizetype i = name.indexOf(QLatin1Char(' ')); i > 0;
                 i = name.indexOf(QLatin1Char(' '), i + 1))
                if (fm.horizontalAdvance(name.left(i)) <= room)
                    split = i;
            if (split > 0)
                lines = {name.left(split), name.mid(split + 1)};
            widest = 0;
            for (QString& line : lines) {
                line = fm.elidedText(line, Qt::ElideRight, room);
                widest = std::max(widest, fm.horizontalAdvance(line));
            }
        }
        const QString text = lines.join(QLatin1Char('\n'));
        const QSizeF box(widest + 10, fm.height() * double(lines.size()) + 5);
        const std::array<double, 5> key{double(labelPart), double(qHash(text)), m_labelSize,
                                        box.width(), box.height()};
        kept(p, key, at, QRectF(at, box).adjusted(-1, -1, 1, 1), [&](QPainter& q) {
            QPainterPath pill;
            const double radius = std::min(box.height() / 2, fm.height() / 2 + 2.5);
            pill.addRoundedRect(QRectF(at, box), radius, radius);
            q.fillPath(pill, LabLook::fill(QColor(255, 255, 255, int(std::lround(0.82 * 255)))));
            q.setFont(font);
            q.setPen(QColor::fromRgba(0xFF4F3E38));
            for (int i = 0; i < int(lines.size()); ++i)
                q.drawText(QPointF(at.x() + 5, at.y() + 2.5 + fm.ascent() + i * fm.height()),
                           lines[i]);
        });
    }
}

}  // namespace zirvel::membrane_transport
