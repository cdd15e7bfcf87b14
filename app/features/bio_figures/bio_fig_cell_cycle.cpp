#include "app/features/bio_figures/bio_fig_cell_cycle.h"

#include "app/features/bio_figures/bio_fig_f2_kit.h"
#include "platform/ui/paint/path_ops.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

namespace {

constexpr F1Box kFrame(1024, 1024);

struct SectorText {
    const char* label;
    double pinAngle;
    double pinRadius;
};

// In the order of the sectors.
const SectorText kSectorTexts[] = {
    {"Митоз", 9, 266},   {"Цитокинез", 25, 372}, {"G1 шат", 107, 284},
    {"S шат", 236, 284}, {"G2 шат", 325, 284},
};

struct Checkpoint {
    const char* key;
    const char* label;
    double angle;
    double radius;
};

const Checkpoint kCheckpoints[] = {
    {"cp-g1", "G1 хяналтын цэг", 182, 232},
    {"cp-g2", "G2 хяналтын цэг", 0, 196},
    {"cp-m", "Метафазын хяналтын цэг", 9, 352},
};

QColor rgba(QRgb c)
{
    return QColor::fromRgba(c);
}

QPointF unitFrom(QPointF a, QPointF b)
{
    return f2Unit(b - a);
}

void fillPoly(QPainter& p, const std::vector<QPointF>& points, QRgb color)
{
    p.fillPath(f2PolyPath(points), f1Fill(rgba(color)));
}

// A round cell with a nucleus of half its radius.
void cell(QPainter& p, QPointF c, double r, double s, bool nucleus = true)
{
    f1InkedEllipse(p, c, r, r, rgba(0xFFFBDDC6), 0.8 * s);
    if (nucleus)
        f1InkedEllipse(p, c, r * 0.5, r * 0.5, rgba(0xFFEBD8EE), 0.7 * s, rgba(0xFF8E6A9A));
}

QRectF ringBox(double radius)
{
    const QPointF c = CellCycleFigure::kCentre;
    return QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
}

void line(QPainter& p, QPointF a, QPointF b, const QPen& pen)
{
    p.setPen(pen);
    p.drawLine(a, b);
}

void icons(QPainter& p, double s, double k)
{
    using F = CellCycleFigure;
    const QColor ink = rgba(kFigureInk);
    p.setBrush(Qt::NoBrush);

    // G1: a small cell grows into a larger one.
    cell(p, F::at(76, 290), 30, s);
    cell(p, F::at(132, 284), 50, s);
    {
        const QPointF a = F::at(89, 288), b = F::at(112, 288);
        const QPointF u = unitFrom(a, b), w = f2Perp(u);
        line(p, a, b - u * 10, f1Line(ink, f1Stroke(5, k)));
        fillPoly(p, {b + u * 4, b - u * 16 + w * 10, b - u * 16 - w * 10}, kFigureInk);
    }

    // S: a blue and a red pair of sister chromatids.
    {
        const QPointF c = F::at(236, 284);
        cell(p, c, 60, s);
        const double width = std::max(3.2, 0.5 / k);
        for (auto [pair, color] : {std::pair{-8.0, 0xFF3E82BDu}, std::pair{8.0, 0xFFD45A55u}}) {
            const QPen pen = f1Line(rgba(color), width);
            for (double e : {-2.6, 2.6}) {
                const double x = c.x() + pair * 1.4 + e * 1.3;
                line(p, QPointF(x, c.y() - 18), QPointF(x, c.y() + 18), pen);
            }
        }
    }

    // G2: a grown cell.
    cell(p, F::at(325, 284), 64, s);

    // Mitosis: three condensed chromosomes on the metaphase plate.
    {
        const QPointF c = F::at(9, 266);
        cell(p, c, 34, s, false);
        const QPen pen = f1Line(rgba(0xFF3E82BD), std::max(5.0, 0.5 / k));
        for (double dy : {-15.0, 0.0, 15.0}) {
            line(p, c + QPointF(-8, -5 + dy), c + QPointF(8, 5 + dy), pen);
            line(p, c + QPointF(-8, 5 + dy), c + QPointF(8, -5 + dy), pen);
        }
    }

    // Cytokinesis: two daughter cells pinching apart.
    {
        const QPointF m = F::at(25, 280);
        const QPointF o = unitFrom(F::kCentre, m);
        if (f1Hairline(p, 0.8 * s)) {
            // In design units, so one outline serves every size.
            static const QPainterPath both = platform::ui::combinePaths(
                f2CirclePath(m + o * 17, 22), f2CirclePath(m - o * 17, 22),
                platform::ui::PathOp::Union);
            f1Shape(p, both, rgba(0xFFFBDDC6), 0.8 * s);
        } else {
            // Both discs grown by half the outline in ink, then shrunk by half in the cell's
            // colour: the outlined pair without Qt's stroker round their joined outline (the
            // ink fills a sliver in the two creases where a pen would leave it round).
            for (const auto& [grow, colour] :
                 {std::pair{0.4 * s, kFigureInk}, std::pair{-0.4 * s, QRgb(0xFFFBDDC6)}})
                for (double sign : {1.0, -1.0})
                    p.fillPath(f2CirclePath(m + o * 17 * sign, 22 + grow), f1Fill(rgba(colour)));
        }
        for (double sign : {1.0, -1.0})
            f1InkedEllipse(p, m + o * 19 * sign, 8, 8, rgba(0xFFEBD8EE), 0.6 * s, rgba(0xFF8E6A9A));
    }
}

// A resting nerve cell inside the G0 circle.
void neuron(QPainter& p, double s)
{
    const QPointF g0 = CellCycleFigure::kG0Centre;
    const QPointF b = g0 + QPointF(-34, -10);
    const QPen thin = f1Line(rgba(kFigureInk), 0.9 * s);
    const auto dir = [](double a) { return QPointF(std::cos(a), std::sin(a)); };
    for (double a : {2.2, 2.9, 3.6, 4.4}) {
        const QPointF e = b + dir(a) * 34;
        line(p, b, e, thin);
        line(p, e, e + dir(a + 0.5) * 12, thin);
        line(p, e, e + dir(a - 0.5) * 12, thin);
    }
    const QPointF t = g0 + QPointF(50, 26);
    line(p, b, t, f1Line(rgba(kFigureInk), 1.2 * s));
    for (double a : {-0.3, 0.4, 1.1})
        line(p, t, t + dir(a) * 16, thin);
    f1InkedEllipse(p, b, 14, 14, rgba(0xFFE6D3EA), 0.8 * s);
}

}  // namespace

const std::vector<CycleSector>& CellCycleFigure::sectors()
{
    static const std::vector<CycleSector> table = {
        {"mitosis", 0, 18, 0xFFD9534F}, {"cytokinesis", 18, 32, 0xFFF4A261},
        {"g1", 32, 182, 0xFF4CAF6A},    {"s", 182, 290, 0xFF3D84C6},
        {"g2", 290, 360, 0xFF9B6BC4},
    };
    return table;
}

QPointF CellCycleFigure::at(double angle, double radius)
{
    const double a = qDegreesToRadians(angle);
    return {kCentre.x() + std::sin(a) * radius, kCentre.y() - std::cos(a) * radius};
}

int CellCycleFigure::regionSteps(const CycleSector& sector)
{
    return std::max(2, int(std::ceil((sector.to - sector.from) / 3)));
}

int CellCycleFigure::paintSteps(const CycleSector& sector)
{
    return std::max(8, int(std::ceil((sector.to - sector.from) / 1.5)));
}

std::vector<QPointF> CellCycleFigure::sectorOutline(const CycleSector& sector, int steps)
{
    std::vector<QPointF> out;
    out.reserve(2 * (steps + 1));
    const double span = sector.to - sector.from;
    for (int k = 0; k <= steps; ++k)
        out.push_back(at(sector.from + k * span / steps, kOuterR));
    for (int k = steps; k >= 0; --k)
        out.push_back(at(sector.from + k * span / steps, kInnerR));
    return out;
}

std::vector<QPointF> CellCycleFigure::sectorPoly(const CycleSector& sector)
{
    return sectorOutline(sector, regionSteps(sector));
}

std::vector<QPointF> CellCycleFigure::octagon(QPointF centre, double radius)
{
    return f2Polygon(centre, 8, radius, M_PI / 8);
}

std::vector<DiagramRegion> CellCycleFigure::regions(QSizeF, const std::optional<QString>&) const
{
    std::vector<DiagramRegion> out;
    const auto& table = sectors();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SectorText& t = kSectorTexts[i];
        out.push_back(kFrame.poly(QString::fromLatin1(table[i].key), QString::fromUtf8(t.label),
                                  sectorPoly(table[i]), f2Hex(table[i].color),
                                  at(t.pinAngle, t.pinRadius)));
    }
    out.push_back(kFrame.circle(QStringLiteral("g0"), QStringLiteral("G0 төлөв"), kG0Centre,
                                QStringLiteral("#B0BEC5"), kG0R));
    for (const Checkpoint& c : kCheckpoints)
        out.push_back(kFrame.circle(QString::fromLatin1(c.key), QString::fromUtf8(c.label),
                                    at(c.angle, c.radius), QStringLiteral("#C62828"),
                                    kCheckpointR));
    return out;
}

void CellCycleFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    f1Paint(painter, size, kFrame, [](QPainter& p, double k) {
        const double s = f1Stroke(4.5, k);
        const QColor ink = rgba(kFigureInk);

        if (f1Hairline(p, s)) {
            for (const CycleSector& sector : sectors())
                f1Shape(p, f2PolyPath(sectorOutline(sector, paintSteps(sector))),
                        rgba(sector.color), s);
        } else {
            // The phases filled, then the ring's two circles as thin annuli and the borders
            // between phases: stroking each phase's many-cornered outline with round joins gives
            // the same pixels at several times the cost. The annuli go a quarter at a time: Qt
            // rasterises a few small outlines faster than one round the whole figure.
            for (const CycleSector& sector : sectors())
                fillPoly(p, sectorOutline(sector, paintSteps(sector)), sector.color);
            for (double r : {kOuterR, kInnerR}) {
                const QRectF out = ringBox(r + s / 2), in = ringBox(r - s / 2);
                for (int quarter = 0; quarter < 4; ++quarter) {
                    QPainterPath rim;
                    rim.arcMoveTo(out, quarter * 90);
                    rim.arcTo(out, quarter * 90, 90);
                    rim.arcTo(in, quarter * 90 + 90, -90);
                    rim.closeSubpath();
                    p.fillPath(rim, f1Fill(ink));
                }
            }
            p.setPen(f1Line(ink, s, Qt::FlatCap));
            for (const CycleSector& sector : sectors())
                p.drawLine(at(sector.from, kInnerR), at(sector.from, kOuterR));
        }
        // Small heads just outside the ring show the direction of the cycle.
        for (double a : {104.0, 236.0, 326.0})
            fillPoly(p, {at(a + 4, 436), at(a - 4, 422), at(a - 4, 450)}, kFigureInk);

        icons(p, s, k);

        // From the outer edge of G1 to the G0 circle.
        const QPointF start = at(136, 418);
        const QPointF u = unitFrom(start, kG0Centre);
        const QPointF w = f2Perp(u);
        const QPointF tip = kG0Centre - u * 98;
        line(p, start, tip - u * 14, f1Line(ink, f1Stroke(6, k)));
        fillPoly(p, {tip, tip - u * 26 + w * 14, tip - u * 26 - w * 14}, kFigureInk);

        f1InkedEllipse(p, kG0Centre, kG0R, kG0R, rgba(0xFFB0BEC5), s);
        neuron(p, s);

        for (const Checkpoint& c : kCheckpoints) {
            const QPointF centre = at(c.angle, c.radius);
            fillPoly(p, octagon(centre, s + 30), kFigureInk);
            fillPoly(p, octagon(centre, 30), 0xFFFFFFFF);
            fillPoly(p, octagon(centre, 24), 0xFFC62828);
        }
    });
}

}  // namespace zirvel
