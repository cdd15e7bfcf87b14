#include "app/features/bio_figures/bio_fig_capillary_bed.h"

#include "app/features/bio_figures/bio_fig_f2_kit.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

namespace zirvel {

namespace {

constexpr double kChannelOffsets[] = {-0.17, -0.06, 0.06, 0.17};

struct Link {
    int i1;
    double x1;
    int i2;
    double x2;
};
constexpr Link kLinks[] = {{1, 0.35, 2, 0.41}, {0, 0.43, 1, 0.49}, {3, 0.45, 2, 0.51},
                           {1, 0.56, 2, 0.62}, {0, 0.6, 1, 0.66},  {3, 0.58, 2, 0.64}};

struct SmallCell {
    double cx, cy, rx, ry;  // radii in fractions of the height
};
constexpr SmallCell kSmallCells[] = {
    {0.04, 0.045, 0.1, 0.075},  {0.155, 0.04, 0.1, 0.07},   {0.27, 0.045, 0.1, 0.075},
    {0.385, 0.04, 0.1, 0.07},   {0.5, 0.045, 0.1, 0.075},   {0.615, 0.04, 0.1, 0.07},
    {0.73, 0.045, 0.1, 0.075},  {0.975, 0.06, 0.09, 0.08},  {0.07, 0.205, 0.085, 0.07},
    {0.075, 0.355, 0.08, 0.06}, {0.185, 0.26, 0.075, 0.07}, {0.07, 0.645, 0.08, 0.06},
    {0.17, 0.75, 0.08, 0.07},   {0.945, 0.285, 0.07, 0.07}, {0.93, 0.645, 0.08, 0.06},
    {0.83, 0.75, 0.08, 0.07},   {0.05, 0.89, 0.1, 0.09},    {0.265, 0.895, 0.1, 0.085},
    {0.565, 0.895, 0.1, 0.085}, {0.68, 0.89, 0.095, 0.09},  {0.795, 0.905, 0.09, 0.08},
    {0.95, 0.89, 0.1, 0.09},
};

QRectF centred(QPointF c, double width, double height)
{
    return QRectF(c.x() - width / 2, c.y() - height / 2, width, height);
}

QPointF cubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

QRectF CapillaryBedLayout::slab() const
{
    return QRectF(at(0.008, 0.015), at(0.992, 0.985));
}

QRectF CapillaryBedLayout::arterioleRect() const
{
    return QRectF(QPointF(0, 0.5 * h() - 0.05 * h()), QPointF(0.177 * w(), 0.5 * h() + 0.05 * h()));
}

QRectF CapillaryBedLayout::venuleRect() const
{
    return QRectF(QPointF(0.823 * w(), 0.5 * h() - vesselHalf()),
                  QPointF(w(), 0.5 * h() + 0.05 * h()));
}

QRectF CapillaryBedLayout::sphincterRect() const
{
    return centred(at(0.148, 0.5), 0.034 * h(), 2 * 0.05 * h() + 0.036 * h());
}

QRectF CapillaryBedLayout::bigCell() const
{
    return centred(at(0.415, 0.865), 0.27 * h(), 0.23 * h());
}

double CapillaryBedLayout::smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double CapillaryBedLayout::fan(double x)
{
    if (x <= 0.165 || x >= 0.835)
        return 0;
    if (x < 0.3)
        return smooth((x - 0.165) / (0.3 - 0.165));
    if (x > 0.7)
        return smooth((0.835 - x) / 0.135);
    return 1;
}

double CapillaryBedLayout::channelV(int i, double x)
{
    return kChannelOffsets[i] * fan(x) + 0.5;
}

double CapillaryBedLayout::netTop() const
{
    return channelV(0, 0.5) * h() - 0.032 * h() / 2 - 0.02 * h();
}

double CapillaryBedLayout::netBottom() const
{
    return channelV(3, 0.5) * h() + capWidth() / 2 + 0.02 * h();
}

std::vector<QPointF> CapillaryBedLayout::band(double a, double b) const
{
    return f2RectPts(QRectF(QPointF(a * w(), netTop()), QPointF(b * w(), netBottom())));
}

std::vector<std::vector<QPointF>> CapillaryBedLayout::channels() const
{
    std::vector<std::vector<QPointF>> out(4);
    for (int i = 0; i < 4; ++i) {
        out[i].reserve(61);
        for (int j = 0; j <= 60; ++j)
            out[i].push_back(channelAt(i, 0.165 + j * (0.835 - 0.165) / 60));
    }
    return out;
}

std::vector<QLineF> CapillaryBedLayout::linkSegments() const
{
    std::vector<QLineF> out;
    for (const Link& l : kLinks)
        out.emplace_back(channelAt(l.i1, l.x1), channelAt(l.i2, l.x2));
    return out;
}

std::vector<QPointF> CapillaryBedLayout::lymphLine() const
{
    std::vector<QPointF> out;
    out.reserve(41);
    for (int i = 0; i <= 24; ++i)
        out.emplace_back((0.27 + i * 0.47 / 24) * w(), 0.16 * h());
    for (int i = 1; i <= 16; ++i)
        out.push_back(
            cubic(at(0.74, 0.16), at(0.84, 0.16), at(0.895, 0.11), at(0.905, -0.03), i / 16.0));
    return out;
}

std::vector<QPointF> CapillaryBedLayout::ribbon(const std::vector<QPointF>& line, double half)
{
    const int n = int(line.size());
    std::vector<QPointF> left, right;
    left.reserve(n);
    right.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPointF d = f2Unit(line[std::min(i + 1, n - 1)] - line[std::max(i - 1, 0)]);
        const QPointF normal(-d.y(), d.x());
        left.push_back(line[i] + normal * half);
        right.push_back(line[i] - normal * half);
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<QRectF> CapillaryBedLayout::cells() const
{
    std::vector<QRectF> out;
    for (const SmallCell& c : kSmallCells)
        out.push_back(centred(at(c.cx, c.cy), 2 * c.rx * h(), 2 * c.ry * h()));
    out.push_back(bigCell());
    return out;
}

std::vector<CapillaryBedLayout::Arrow> CapillaryBedLayout::outArrows() const
{
    const double o = capWidth() / 2 + 0.012 * h();
    const double L = 0.072 * h();
    std::vector<Arrow> out;
    const double top = channelV(0, 0.31) * h() - o;
    out.push_back({QPointF(0.31 * w(), top), QPointF(0.31 * w(), top - L)});
    for (double x : {0.25, 0.33}) {
        const double y = channelV(3, x) * h() + o;
        out.push_back({QPointF(x * w(), y), QPointF(x * w(), y + L)});
    }
    return out;
}

std::vector<CapillaryBedLayout::Arrow> CapillaryBedLayout::inArrows() const
{
    const double o = capWidth() / 2 + 0.012 * h();
    const double L = 0.072 * h();
    std::vector<Arrow> out;
    const double top = channelV(0, 0.69) * h() - o;
    out.push_back({QPointF(0.69 * w(), top - L), QPointF(0.69 * w(), top)});
    for (double x : {0.67, 0.75}) {
        const double y = channelV(3, x) * h() + o;
        out.push_back({QPointF(x * w(), y + L), QPointF(x * w(), y)});
    }
    return out;
}

std::vector<CapillaryBedLayout::Arrow> CapillaryBedLayout::lymphInArrows() const
{
    const double y0 = 0.16 * h() + 0.04 * h() + 0.012 * h();
    std::vector<Arrow> out;
    for (double x : {0.44, 0.56})
        out.push_back({QPointF(x * w(), y0 + 0.072 * h() * 0.85), QPointF(x * w(), y0)});
    return out;
}

std::vector<DiagramRegion> CapillaryBedLayout::regions() const
{
    const QSizeF size = m_size;
    const QRectF art = arterioleRect();
    const QRectF ven = venuleRect();
    const QRectF fluid(QPointF(0.235 * w(), lymphBottomWall() + 0.006 * h()),
                       QPointF(0.765 * w(), netTop() - 0.004 * h()));

    // The lymph vessel from the middle of the figure, inside the tissue block.
    const std::vector<QPointF> line = lymphLine();
    const auto first =
        std::find_if(line.begin(), line.end(), [&](QPointF p) { return p.x() >= 0.52 * w(); });
    std::vector<QPointF> kept;
    std::copy_if(first, line.end(), std::back_inserter(kept),
                 [&](QPointF p) { return p.y() >= 0.015 * h() + 0.04 * h(); });
    std::vector<QPointF> vessel = ribbon(kept, lymphHalf() + 0.012 * h());
    for (QPointF& p : vessel)
        p = QPointF(std::clamp(p.x(), 0.0, w()), std::clamp(p.y(), 0.0, h()));

    const double g = 0.006 * h();
    return {
        f2PolyRegion(
            QStringLiteral("arteriole"), size,
            f2RectPts(QRectF(QPointF(0.012 * w(), art.top()), QPointF(0.138 * w(), art.bottom()))),
            0xFFD9363A, at(0.075, 0.5)),
        f2EllipseRegion(QStringLiteral("sphincter"), size, sphincterRect().adjusted(-g, -g, g, g),
                        0xFFB83A3A),
        f2PolyRegion(QStringLiteral("cap-a"), size, band(0.177, 0.38), 0xFFD9363A,
                     channelAt(1, 0.27)),
        f2PolyRegion(QStringLiteral("cap-mid"), size, band(0.38, 0.62), 0xFF9A4F9A,
                     channelAt(0, 0.5)),
        f2PolyRegion(QStringLiteral("cap-v"), size, band(0.62, 0.823), 0xFF3F74BC,
                     channelAt(2, 0.73)),
        f2PolyRegion(
            QStringLiteral("venule"), size,
            f2RectPts(QRectF(QPointF(0.862 * w(), ven.top()), QPointF(0.988 * w(), ven.bottom()))),
            0xFF3F74BC, at(0.925, 0.5)),
        f2EllipseRegion(QStringLiteral("cell"), size, bigCell(), 0xFFF6D6B4),
        f2PolyRegion(QStringLiteral("fluid"), size, f2RectPts(fluid), 0xFFDDEFF7,
                     QPointF(0.38 * w(), fluid.center().y())),
        f2EllipseRegion(QStringLiteral("lymph-cap"), size, QRectF(at(0.245, 0.09), at(0.475, 0.23)),
                        0xFFB4DCA4, at(0.31, 0.16)),
        f2PolyRegion(QStringLiteral("lymph-v"), size, vessel, 0xFF4E8A4D, at(0.78, 0.16)),
    };
}

std::vector<DiagramRegion> CapillaryBedFigure::regions(QSizeF size,
                                                       const std::optional<QString>&) const
{
    return CapillaryBedLayout(size).regions();
}

// What is drawn once for a size: the cells and the arrows that repeat, stamped at their places,
// and the network as one image.
struct CapillaryBedFigure::Stamps {
    std::vector<F1Stamp> cells;          // one for each size of cell
    std::vector<const F1Stamp*> cellOf;  // for each cell
    std::vector<F1Stamp> arrows;         // blue up, blue down, green up
    std::optional<F1Stamp> network;
};

void CapillaryBedFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    platform::ui::paintOnFillThread(painter, [&] { paintHere(painter, size); });
}

void CapillaryBedFigure::paintHere(QPainter& painter, QSizeF size) const
{
    const CapillaryBedLayout l(size);
    const double h = size.height();
    const double ink = f2Ink(size);
    const double b = 0.8 * ink;
    const double c = 0.6 * ink;
    const auto color = [](QRgb rgba) { return QColor::fromRgba(rgba); };
    const QColor arrowBlue = color(0xFF7CC3E8), arrowGreen = color(0xFF5CAA4E);
    const double blueWidth = 0.022 * h, greenWidth = 0.022 * h * 0.8;

    const auto make = [&] {
        auto out = std::make_shared<Stamps>();
        // The nucleus is 85 % opaque over its own cell, which covers it: blending once here
        // gives the same pixels as a translucent fill, which Qt draws several times slower.
        const QColor cellFill = color(0xFFF6D6B4);
        const QColor nucleusTint = color(0xFF8E5CD4);
        const QColor nucleusFill =
            QColor::fromRgbF(0.85 * nucleusTint.redF() + 0.15 * cellFill.redF(),
                             0.85 * nucleusTint.greenF() + 0.15 * cellFill.greenF(),
                             0.85 * nucleusTint.blueF() + 0.15 * cellFill.blueF());
        const std::vector<QRectF> cells = l.cells();
        std::vector<QSizeF> sizes;
        for (const QRectF& cell : cells) {
            if (std::find(sizes.begin(), sizes.end(), cell.size()) != sizes.end())
                continue;
            sizes.push_back(cell.size());
            const double rx = cell.width() / 2, ry = cell.height() / 2;
            const QRectF box(-rx - b, -ry - b, 2 * (rx + b), 2 * (ry + b));
            out->cells.emplace_back(painter, box, [=](QPainter& p) {
                f1InkedEllipse(p, QPointF(), rx, ry, cellFill, b, color(0xFFB98E62));
                const double r = 0.5 * std::min(rx, ry);
                f1InkedEllipse(p, QPointF(), r, r, nucleusFill, c, color(0xFF5B3A8A));
            });
        }
        for (const QRectF& cell : cells)
            out->cellOf.push_back(
                &out->cells[std::find(sizes.begin(), sizes.end(), cell.size()) - sizes.begin()]);
        // Blue arrows up and down, green arrows up, a length for each colour.
        for (const auto& [colour, width, half, up] :
             {std::tuple{arrowBlue, blueWidth, 0.036 * h, true},
              std::tuple{arrowBlue, blueWidth, 0.036 * h, false},
              std::tuple{arrowGreen, greenWidth, 0.036 * h * 0.85, true}}) {
            const double reach = std::max(half, 1.1 * width) + b + 1;
            const QPointF tip(0, up ? -half : half);
            // Named copies: a lambda may not capture a structured binding before C++20's fix.
            const QColor arrowColour = colour;
            const double arrowWidth = width;
            out->arrows.emplace_back(painter, QRectF(-reach, -reach, 2 * reach, 2 * reach),
                                     [=](QPainter& p) {
                                         f2Arrow(p, -tip, tip, arrowColour, arrowWidth, b);
                                     });
        }
        // The network, the dearest part to draw (its blood a gradient), kept as one image.
        const auto channels = l.channels();
        const auto links = l.linkSegments();
        const double outer = l.capWidth() + 2 * ink;
        std::vector<QRectF> around;
        for (const auto& channel : channels)
            for (QPointF point : channel)
                around.emplace_back(point, QSizeF());
        const QRectF networkBox =
            f1Union(around).adjusted(-outer / 2 - 1, -outer / 2 - 1, outer / 2 + 1, outer / 2 + 1);
        out->network.emplace(F1Stamp::layer(painter, networkBox, [=](QPainter& p) {
            // One dark pass under all paths, then the blood from red to blue on top.
            QLinearGradient blood(l.at(0.195, 0.5), l.at(0.805, 0.5));
            blood.setColorAt(0.0, color(0xFFD9363A));
            blood.setColorAt(0.5, color(0xFF9A4F9A));
            blood.setColorAt(1.0, color(0xFF3F74BC));
            for (const auto& [brush, width] : {std::pair{f2Fill(color(kFigureInk)), outer},
                                               std::pair{QBrush(blood), l.capWidth()}}) {
                // The channels start and end together: one pair of round ends serves all.
                for (std::size_t i = 0; i < channels.size(); ++i)
                    f1GentleLine(p, channels[i], width, brush, i == 0);
                for (const QLineF& link : links)
                    f1GentleLine(p, {link.p1(), link.p2()}, width, brush);
            }
        }));
        return std::shared_ptr<const Stamps>(std::move(out));
    };
    // Only images are worth keeping; elsewhere (a recording painter, as the figure view records
    // each frame) the stamps draw in place and cost nothing to make, and keeping them would put
    // out the images the view's direct frames use.
    const F1StampKey key = f1StampKey(painter, size);
    const auto stamps = key.raster ? m_stamps.get(key, make) : make();

    QPainterPath block;
    block.addRoundedRect(l.slab(), l.vesselHalf(), l.vesselHalf());
    painter.fillPath(block, f2Fill(color(0xFFDDEFF7)));

    // Only the cells and the lymph vessel reach the block's round corners; what lies over them
    // stays clear of the corners, and a rectangle clips at a fraction of a path's cost.
    painter.save();
    painter.setClipPath(block, Qt::IntersectClip);
    const std::vector<QRectF> cells = l.cells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        stamps->cellOf[i]->paint(painter, {cells[i].center()});

    // Wide round-joined strokes along many points are what Qt draws slowest; these lines bend
    // gently, so their outlines are built directly and filled.
    const std::vector<QPointF> lymphLine = l.lymphLine();
    f1GentleLine(painter, lymphLine, 2 * l.lymphHalf() + 2 * ink, f2Fill(color(0xFF4E8A4D)));
    f1GentleLine(painter, lymphLine, 2 * l.lymphHalf(), f2Fill(color(0xFFB4DCA4)));
    painter.restore();
    painter.save();
    painter.setClipRect(l.slab(), Qt::IntersectClip);

    stamps->network->paint(painter, {QPointF()});

    const double vr = 0.05 * h;
    f1InkedBox(painter, l.arterioleRect(), {0, vr, vr, 0}, color(0xFFD9363A), ink,
               color(0xFF5A1A1A));
    f1InkedBox(painter, l.venuleRect(), {vr, 0, 0, vr}, color(0xFF3F74BC), ink, color(0xFF2A2F55));

    const QRectF sph = l.sphincterRect();
    const double sr = 0.45 * sph.width();
    f1InkedBox(painter, sph, {sr, sr, sr, sr}, color(0xFFB83A3A), ink, color(0xFF5A1A1A));
    painter.setOpacity(0.6);
    painter.setPen(f2Stroke(color(0xFF5A1A1A), c));
    for (double f : {0.3, 0.5, 0.7}) {
        const double y = sph.top() + f * sph.height();
        painter.drawLine(QPointF(sph.left() + ink, y), QPointF(sph.right() - ink, y));
    }
    painter.setOpacity(1);

    const QColor white(Qt::white);
    for (const auto& a : {l.arterioleFlow(), l.venuleFlow()})
        f2Arrow(painter, a.from, a.to, white, 0.05 * h * 0.55 * 0.55, b, 2.0);
    const auto lymphFlow = l.lymphFlow();
    f2Arrow(painter, lymphFlow.from, lymphFlow.to, white, 0.04 * h * 0.38, b, 2.0);
    std::vector<QPointF> up, down, green;
    for (const auto& list : {l.outArrows(), l.inArrows()})
        for (const auto& a : list)
            (a.to.y() < a.from.y() ? up : down).push_back((a.from + a.to) / 2);
    for (const auto& a : l.lymphInArrows())
        green.push_back((a.from + a.to) / 2);
    stamps->arrows[0].paint(painter, up);
    stamps->arrows[1].paint(painter, down);
    stamps->arrows[2].paint(painter, green);
    painter.restore();

    f1StrokePath(painter, block, f2Stroke(color(0xFF8DB5C9), ink));
}

}  // namespace zirvel
