#include "app/features/bio_figures/bio_fig_atp.h"

#include "app/features/bio_figures/bio_fig_f2_kit.h"
#include "platform/ui/paint/path_data.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

namespace {

constexpr QRgb kAdenine = 0xFF4A8FD6;
constexpr QRgb kRibose = 0xFFEE6E9F;
constexpr QRgb kPhosphate = 0xFFF59A45;
constexpr QRgb kHighlight = 0x88FFFFFF;
constexpr double kPhosphateX[] = {1.45, 1.815, 2.18};

QRectF boundsOf(const std::vector<QPointF>& points)
{
    double left = points.front().x(), right = left;
    double top = points.front().y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF grown(const QRectF& r, double by)
{
    return r.adjusted(-by, -by, by, by);
}

// A double-bond mark inside a ring: the edge pulled towards the centre and shortened.
QLineF innerEdge(QPointF a, QPointF b, QPointF c)
{
    const QPointF a1 = c + 0.7 * (a - c);
    const QPointF b1 = c + 0.7 * (b - c);
    const QPointF m = (a1 + b1) / 2;
    return QLineF(m + 0.7 * (a1 - m), m + 0.7 * (b1 - m));
}

void phosphate(QPainter& p, QPointF c, double unit, double outline)
{
    f2FillInk(p, f2CirclePath(c, 0.12 * unit), QColor::fromRgba(kPhosphate), outline);
    p.fillPath(f2CirclePath(c + QPointF(-0.04 * unit, -0.045 * unit), 0.03 * unit),
               f2Fill(QColor::fromRgba(kHighlight)));
}

}  // namespace

std::vector<QPointF> AtpMolecule::hexagon() const
{
    return f2Polygon(hexCenter(), 6, 0.21 * unit, -M_PI / 2);
}

double AtpMolecule::pentR() const
{
    return 0.21 * unit / (2 * std::sin(M_PI / 5));
}

QPointF AtpMolecule::pentCenter() const
{
    return hexCenter()
           + QPointF((std::cos(M_PI / 6) * 0.21 + 0.21 / (2 * std::tan(M_PI / 5))) * unit, 0);
}

std::vector<QPointF> AtpMolecule::pentagon() const
{
    return f2Polygon(pentCenter(), 5, pentR(), 0);
}

std::vector<QPointF> AtpMolecule::ribose() const
{
    return f2Polygon(riboseCenter(), 5, 0.16 * unit, -M_PI / 2);
}

std::vector<QPointF> AtpMolecule::phosphateCenters() const
{
    std::vector<QPointF> out;
    for (int i = 0; i < std::clamp(phosphates, 0, 3); ++i)
        out.push_back(p(kPhosphateX[i], 0.49));
    return out;
}

QLineF AtpMolecule::adenineRiboseBond() const
{
    return QLineF(pentagon()[1], ribose()[4]);
}

std::vector<QLineF> AtpMolecule::phosphateBonds() const
{
    const std::vector<QPointF> centres = phosphateCenters();
    std::vector<QLineF> out;
    if (centres.empty())
        return out;
    out.emplace_back(ribose()[1], centres.front());
    for (std::size_t i = 1; i < centres.size(); ++i)
        out.emplace_back(centres[i - 1], centres[i]);
    return out;
}

QPointF AtpMolecule::lastBondMid() const
{
    return (p(1.815, 0.49) + p(2.18, 0.49)) / 2;
}

QRectF AtpMolecule::adenineRect() const
{
    std::vector<QPointF> all = hexagon();
    const std::vector<QPointF> pent = pentagon();
    all.insert(all.end(), pent.begin(), pent.end());
    return boundsOf(all);
}

QRectF AtpMolecule::bounds() const
{
    std::vector<QPointF> all = hexagon();
    for (const auto& part : {pentagon(), ribose()})
        all.insert(all.end(), part.begin(), part.end());
    const double half = 0.12 * unit;
    for (const QPointF& c : phosphateCenters()) {
        all.push_back(c - QPointF(half, half));
        all.push_back(c + QPointF(half, half));
    }
    return boundsOf(all);
}

void AtpMolecule::paint(QPainter& painter, double ink) const
{
    const QColor inkColor = QColor::fromRgba(kFigureInk);
    // Bonds first; the rings cover their ends.
    painter.setPen(f2Stroke(inkColor, 1.6 * ink));
    painter.drawLine(adenineRiboseBond());
    for (const QLineF& bond : phosphateBonds())
        painter.drawLine(bond);

    const std::vector<QPointF> hex = hexagon();
    const std::vector<QPointF> pent = pentagon();
    f2FillInk(painter, f2PolyPath(hex), QColor::fromRgba(kAdenine), 1.3 * ink);
    f2FillInk(painter, f2PolyPath(pent), QColor::fromRgba(kAdenine), 1.3 * ink);
    painter.setPen(f2Stroke(inkColor, 0.9 * ink));
    painter.drawLine(innerEdge(hex[3], hex[4], hexCenter()));
    painter.drawLine(innerEdge(hex[5], hex[0], hexCenter()));
    painter.drawLine(innerEdge(pent[0], pent[1], pentCenter()));

    f2FillInk(painter, f2PolyPath(ribose()), QColor::fromRgba(kRibose), 1.3 * ink);
    for (const QPointF& c : phosphateCenters())
        phosphate(painter, c, unit, 1.3 * ink);
}

AtpMolecule AtpFigure::layout(QSizeF size)
{
    return AtpMolecule{QPointF(0, 0), size.height(), 3};
}

std::vector<DiagramRegion> AtpFigure::regions(QSizeF size, const std::optional<QString>&) const
{
    const AtpMolecule m = layout(size);
    const double u = size.height();
    const std::vector<QPointF> ps = m.phosphateCenters();
    return {
        f2EllipseRegion(QStringLiteral("adenine"), size, grown(m.adenineRect(), 0.03 * u), kAdenine,
                        m.hexCenter()),
        f2CircleRegion(QStringLiteral("ribose"), size, m.riboseCenter(), kRibose, 0.17 * u),
        f2CircleRegion(QStringLiteral("p1"), size, ps[0], kPhosphate, 0.13 * u),
        f2CircleRegion(QStringLiteral("p2"), size, ps[1], kPhosphate, 0.13 * u),
        f2CircleRegion(QStringLiteral("p3"), size, ps[2], kPhosphate, 0.13 * u,
                       ps[2] + QPointF(0.06 * u, 0)),
        f2CircleRegion(QStringLiteral("bond"), size, m.lastBondMid(), 0xFFF4C430, 0.053 * u),
    };
}

void AtpFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    layout(size).paint(painter, f2Ink(size));
}

double AtpHydrolysisLayout::x0() const
{
    return (m_size.width() - 0.35 * m_size.height() * 128 / 53) / 2;
}

AtpMolecule AtpHydrolysisLayout::atp() const
{
    return AtpMolecule{QPointF(x0(), 0.03 * m_size.height()), unit(), 3};
}

AtpMolecule AtpHydrolysisLayout::adp() const
{
    return AtpMolecule{QPointF(x0() - 0.05 * m_size.width(), 0.62 * m_size.height()), unit(), 2};
}

QPainterPath AtpHydrolysisLayout::waterDrop() const
{
    const QPointF c = waterCenter();
    const double r = waterR();
    QPainterPath path(QPointF(c.x(), c.y() - 2.1 * r));
    path.quadTo(QPointF(c.x() + 0.35 * r, c.y() - r), QPointF(c.x() + r, c.y()));
    // The round bottom, clockwise on screen from the right to the left.
    platform::ui::arcTo(path, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, M_PI);
    path.quadTo(QPointF(c.x() - 0.35 * r, c.y() - r), QPointF(c.x(), c.y() - 2.1 * r));
    path.closeSubpath();
    return path;
}

QLineF AtpHydrolysisLayout::arrow() const
{
    const double x = 0.56 * m_size.width();
    return QLineF(x, 0.46 * m_size.height(), x, 0.64 * m_size.height());
}

std::vector<DiagramRegion> AtpHydrolysisFigure::regions(QSizeF size,
                                                        const std::optional<QString>&) const
{
    const AtpHydrolysisLayout l(size);
    const double h = size.height();
    return {
        f2PolyRegion(QStringLiteral("atp"), size, f2RectPts(grown(l.atp().bounds(), 0.01 * h)),
                     kPhosphate),
        f2CircleRegion(QStringLiteral("water"), size,
                       l.waterCenter() - QPointF(0, 0.5 * l.waterR()), 0xFF6FB8E6, 0.045 * h * 1.6),
        f2PolyRegion(QStringLiteral("adp"), size, f2RectPts(grown(l.adp().bounds(), 0.01 * h)),
                     kRibose),
        f2CircleRegion(QStringLiteral("phosphate"), size, l.freePhosphate(), kPhosphate,
                       l.adp().unit * 0.12 * 1.15),
    };
}

void AtpHydrolysisFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    const AtpHydrolysisLayout l(size);
    const double ink = f2Ink(size);
    const double m = 0.8 * ink;
    l.atp().paint(painter, m);
    l.adp().paint(painter, m);
    phosphate(painter, l.freePhosphate(), l.unit(), 1.3 * m);
    const QLineF arrow = l.arrow();
    f2Arrow(painter, arrow.p1(), arrow.p2(), QColor(Qt::white), 0.035 * size.height(), ink);
    f2FillInk(painter, l.waterDrop(), QColor::fromRgba(0xFF6FB8E6), ink);
}

}  // namespace zirvel
