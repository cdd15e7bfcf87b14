#include "app/features/simulators/sims/food_web/view/fw_web_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_target.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zirvel::foodweb {

using namespace zirvel::bio;

namespace {

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

QPen roundPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

}  // namespace

QPointF fwLayout(const QString& id)
{
    static const QHash<QString, QPointF> layout{
        {"kestrel", {0.21, 0.11}},     {"lark", {0.10, 0.34}},   {"corsac", {0.33, 0.34}},
        {"eagle", {0.60, 0.34}},       {"wolf", {0.84, 0.34}},   {"grasshopper", {0.10, 0.57}},
        {"vole", {0.33, 0.57}},        {"marmot", {0.60, 0.57}}, {"gazelle", {0.84, 0.57}},
        {"grass", {0.33, 0.80}},       {"wormwood", {0.60, 0.80}},
        {"decomposers", {0.90, 0.80}},
    };
    return layout.value(id);
}

QPointF fwNodePos(QSizeF size, const QString& id)
{
    const QPointF f = fwLayout(id);
    return {f.x() * size.width(), f.y() * size.height()};
}

double fwFluxWidth(double flux)
{
    return std::clamp(0.8 + 2.8 * std::sqrt(std::max(0.0, flux) / 1400), 0.8, 4.5);
}

double fwDrawnWidth(double flux)
{
    return std::round(fwFluxWidth(flux) * 5) / 5;
}

std::vector<double> fwArrowWidths(const FwSim& sim)
{
    QHash<QString, QHash<QString, double>> flux;
    for (const auto& [eater, row] : sim.fluxes())
        for (const auto& [prey, value] : row)
            flux[eater].insert(prey, value);
    std::vector<double> widths;
    widths.reserve(sim.web().edges().size());
    for (const auto& [prey, eater] : sim.web().edges())
        widths.push_back(sim.isAbsent(prey) || sim.isAbsent(eater) ? 0
                                                                   : fwDrawnWidth(flux.value(eater).value(prey, 0)));
    return widths;
}

QPointF fwEntry(QPointF a, QPointF b, const QRectF& rect)
{
    const QPointF d = b - a;
    double t = 0;
    if (std::abs(d.x()) >= 1e-9)
        t = std::max(0.0, std::min((rect.left() - a.x()) / d.x(), (rect.right() - a.x()) / d.x()));
    if (std::abs(d.y()) >= 1e-9) {
        const double ty = std::min((rect.top() - a.y()) / d.y(), (rect.bottom() - a.y()) / d.y());
        if (ty > t)
            t = ty;
    }
    return a + d * std::clamp(t, 0.0, 1.0);
}

void fwArrowHead(QPainter& p, QPointF tip, QPointF direction, const QColor& colour, double size)
{
    const double l = length(direction);
    if (l <= 0)
        return;
    const QPointF d = direction / l;
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - d * size + n * 0.55 * size);
    head.lineTo(tip - d * size - n * 0.55 * size);
    head.closeSubpath();
    p.fillPath(head, colour);
}

void fwDashedLine(QPainter& p, QPointF a, QPointF b, const QPen& pen, double dash, double gap)
{
    const double l = length(b - a);
    if (l <= 0)
        return;
    const QPointF d = (b - a) / l;
    p.setPen(pen);
    for (double t = 0; t < l;) {
        const double end = std::min(t + dash, l);
        p.drawLine(a + d * t, a + d * end);
        t = end + gap;
    }
}

void fwPaintSun(QPainter& p, QPointF centre, double size)
{
    bioKitPlace(p, BioKitLook::standard(), centre, paintBsSun, size / 30);
}

void fwPaintSteppe(QPainter& p, QSizeF size, double corner)
{
    const int W = int(std::lround(size.width()));
    const int H = int(std::lround(size.height()));
    if (W <= 0 || H <= 0)
        return;
    const QString key = QStringLiteral("fw-steppe|%1|%2|%3").arg(W).arg(H).arg(corner);
    // The landscape lies under every frame of a run: it comes back as an image of its pixels.
    static const double steppeTag = double(qHash(QStringLiteral("fw-steppe")));
    const std::array<double, 4> part{steppeTag, double(W), double(H), corner};
    platform::ui::paintKeptPart(p, part, QPointF(), QRectF(0, 0, W, H), [&](QPainter& into) {
        bkCached(into, BioKitLook::standard(), key, [W, H, corner](QPainter& q, const BioKitLook& look) {
            const double s = 1.8 * H / 430;
            q.save();
            if (corner > 0) {
                QPainterPath round;
                round.addRoundedRect(QRectF(0, 0, W, H), corner, corner);
                q.setRenderHint(QPainter::Antialiasing);
                q.setClipPath(round, Qt::IntersectClip);
            } else {
                q.setClipRect(QRectF(0, 0, W, H), Qt::IntersectClip);
            }
            q.fillRect(QRectF(0, 0, W, H - 200 * s + 2), QColor(0xFFD6E7F3));
            for (double x = -2.0 * H / 430; x < W; x += 600 * s)
                bioKitPlace(q, look, QPointF(x, H), paintBsSteppe, s);
            q.fillRect(QRectF(0, 0, W, H), QColor::fromRgba(0x4DFFFDF8));
            q.restore();
        });
    });
}

void FwDashedCirclePainter::paint(QPainter& p, QSizeF size) const
{
    const double r = std::min(size.width(), size.height()) / 2 - 1;
    if (r <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(m_colour), 1.8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF box(size.width() / 2 - r, size.height() / 2 - r, 2 * r, 2 * r);
    // Fourteen arcs, clockwise from the x axis, dashes as long as the gaps. Qt counts angles
    // anticlockwise in 1/16 degree.
    for (int i = 0; i < 14; ++i)
        p.drawArc(box, -int(std::lround(i * 360.0 / 14 * 16)), -int(std::lround(180.0 / 14 * 16)));
    p.restore();
}

bool FwDashedCirclePainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const FwDashedCirclePainter&>(old).m_colour != m_colour;
}

void FwWebPainter::paintCycle(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const double r = m_nodeR;
    auto pos = [&](const QString& id) { return fwNodePos(size, id); };
    // Sunlight into the grass.
    const QPointF sun(kFwSunPos.x() * W, kFwSunPos.y() * H);
    fwPaintSun(p, sun, 0.62 * r);
    const QPointF grass = pos(QStringLiteral("grass"));
    if (length(grass - sun) > 0) {
        const QPointF u = (grass - sun) / length(grass - sun);
        fwDashedLine(p, sun + u * (0.62 * r + 3), grass - u * (r + 5),
                     QPen(QColor::fromRgba(kFwSunYellow), 2.2), 5, 4);
        fwArrowHead(p, grass - u * (r + 2), u, QColor::fromRgba(kFwSunYellow), 7);
    }

    // Litter from the plant row to the decomposers, present or not.
    const QPointF wormwood = pos(QStringLiteral("wormwood"));
    const QPointF dec = pos(QStringLiteral("decomposers"));
    const QPointF litterFrom = wormwood + QPointF(r + 4, 0);
    fwDashedLine(p, litterFrom, dec - QPointF(r + 8, 0), QPen(QColor::fromRgba(kFwBrown), 1.8), 3,
                 3);
    fwArrowHead(p, dec - QPointF(r + 5, 0), dec - QPointF(r + 8, 0) - litterFrom,
                QColor::fromRgba(kFwBrown), 7);

    // Minerals back to the grass, only while the decomposers are there.
    if (!m_sim.isAbsent(QStringLiteral("decomposers"))) {
        const double h = m_labelH.value_or(m_toxin ? 14 : 21);
        const double yD = dec.y() + r + h;
        const double yG = grass.y() + r + h + 2;
        const double yB = std::min(H - 3, std::max(yD, yG) + 10);
        const double xG = grass.x() + 0.8 * r;
        QPainterPath loop(QPointF(dec.x(), yD));
        loop.quadTo(QPointF(dec.x(), yB), QPointF((dec.x() + grass.x()) / 2, yB));
        loop.quadTo(QPointF(xG, yB), QPointF(xG, yG + 4));
        p.strokePath(loop, QPen(QColor::fromRgba(kFwBrown), 1.8));
        fwArrowHead(p, QPointF(xG, yG), QPointF(0, -1), QColor::fromRgba(kFwBrown), 7);
    }
}

void FwWebPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const double r = m_nodeR;
    auto pos = [&](const QString& id) { return fwNodePos(size, id); };
    fwPaintSteppe(p, size, m_corner);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // The sun, its light into the grass, the litter to the decomposers and the minerals back are
    // the same in every frame of a run: one kept part of the picture, the band along the bottom.
    const QPointF sun(kFwSunPos.x() * W, kFwSunPos.y() * H);
    const QPointF grass = pos(QStringLiteral("grass"));
    const bool minerals = !m_sim.isAbsent(QStringLiteral("decomposers"));
    const double bandTop = std::min(sun.y(), grass.y()) - r - 10;
    static const double cycleTag = double(qHash(QStringLiteral("fw-cycle")));
    const std::array<double, 7> partKey{cycleTag, W, H, r, m_labelH.value_or(-1), double(m_toxin), double(minerals)};
    platform::ui::paintKeptPart(p, partKey, QPointF(), QRectF(QPointF(0, bandTop), QPointF(W, H)), [&](QPainter& q) {
        paintCycle(q, size);
    });

    if (m_toxin) {
        const QPen faint(bioColour(kFwInk, 0.16), 1.2);
        p.setPen(faint);
        for (const auto& [prey, eater] : m_sim.web().edges()) {
            const QPointF a = pos(prey), b = pos(eater);
            if (length(b - a) < 1)
                continue;
            const QPointF u = (b - a) / length(b - a);
            p.drawLine(a + u * r, b - u * r);
        }
        p.restore();
        return;
    }

    const auto& edges = m_sim.web().edges();
    for (int i = 0; i < int(edges.size()); ++i) {
        const auto& [prey, eater] = edges[size_t(i)];
        const Arrow at = arrow(size, i);
        const double w = m_widths[size_t(i)];
        if (!at.shown || !platform::ui::repaintMeets(p, arrowReach(size, i, w)))
            continue;
        if (w <= 0) {
            fwDashedLine(p, at.from, at.tip - at.u * 4, QPen(bioColour(kFwAbsentGrey, 0.7), 1.2), 4, 3);
            fwArrowHead(p, at.tip, at.u, bioColour(kFwAbsentGrey, 0.7), 6);
            continue;
        }
        const bool lit = m_selected && (*m_selected == prey || *m_selected == eater);
        const double alpha = !m_selected ? 0.7 : lit ? 0.95 : 0.28;
        const QColor colour = bioColour(lit ? kFwTeal : kFwInk, alpha);
        p.setPen(roundPen(colour, lit ? w + 0.6 : w));
        p.drawLine(at.from, at.tip - at.u * 5);
        fwArrowHead(p, at.tip, at.u, colour, w + 6);
    }
    p.restore();
}

FwWebPainter::Arrow FwWebPainter::arrow(QSizeF size, int i) const
{
    const auto& [prey, eater] = m_sim.web().edges()[size_t(i)];
    const QPointF a = fwNodePos(size, prey), b = fwNodePos(size, eater);
    if (length(b - a) < 1)
        return {};
    const double r = m_nodeR;
    const double labelH = m_labelH.value_or(21);
    const QPointF u = (b - a) / length(b - a);
    const QRectF box(QPointF(b.x() - r - 3, b.y() - r - 3), QPointF(b.x() + r + 3, b.y() + r + labelH + 2));
    return {a + u * (r + 2), fwEntry(a, b, box), u, true};
}

QRectF FwWebPainter::arrowReach(QSizeF size, int i, double width) const
{
    const Arrow at = arrow(size, i);
    if (!at.shown)
        return {};
    // The shaft with its round caps (a lit one is 0.6 wider) and the head, as wide as 1.1 times
    // its length, and a pixel of smoothing.
    const double head = width > 0 ? width + 6 : 6;
    const double pad = std::max((width + 0.6) / 2, 0.55 * head) + 1.5;
    return QRectF(at.from, at.tip).normalized().adjusted(-pad, -pad, pad, pad);
}

void FwPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const double r = std::min(0.055 * W, 0.085 * H);
    fwPaintSteppe(p, size);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge = bioColour(kFwInk, 0.7);
    for (const auto& [prey, eater] : kFwSteppe().edges()) {
        const QPointF a = fwNodePos(size, prey), b = fwNodePos(size, eater);
        if (length(b - a) <= 0)
            continue;
        const QPointF u = (b - a) / length(b - a);
        const QPointF n(-u.y(), u.x());
        const QPointF tip = b - u * (r + 2);
        p.setPen(roundPen(edge, std::max(0.12 * r, 1.2)));
        p.drawLine(a + u * (1 + r), tip - u * 3);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - u * 6 + n * 3.5);
        head.lineTo(tip - u * 6 - n * 3.5);
        head.closeSubpath();
        p.fillPath(head, edge);
    }
    fwPaintSun(p, QPointF(kFwSunPos.x() * W, kFwSunPos.y() * H), 0.62 * r);
    for (const FwSpecies& s : kFwSteppe().species()) {
        const QPointF c = fwNodePos(size, s.id);
        fwPaintFigure(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), s.id, false);
        p.setPen(QPen(QColor::fromRgba(kFwInk), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r - 0.8, r - 0.8);
    }
    p.restore();
}

}  // namespace zirvel::foodweb
