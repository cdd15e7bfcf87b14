#include "app/features/bio_figures/bio_fig_antibody_actions.h"

#include "app/features/bio_figures/bio_fig_f2_kit.h"
#include "platform/ui/paint/path_data.h"
#include "platform/ui/paint/path_ops.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

namespace {

constexpr QRgb kAntibody = 0xFFEDB33A;
constexpr QRgb kAntigen = 0xFF3D84C6;
constexpr QRgb kReceptor = 0xFFC0566A;

QPointF e(double a)
{
    return {std::cos(a), std::sin(a)};
}

double rad(double degrees)
{
    return degrees * M_PI / 180;
}

QColor rgba(QRgb c)
{
    return QColor::fromRgba(c);
}

void line(QPainter& p, QPointF a, QPointF b, const QPen& pen)
{
    p.setPen(pen);
    p.drawLine(a, b);
}

// A triangle with its apex at `tip`, pointing towards `away`.
void antigen(QPainter& p, QPointF tip, QPointF away, double a, double ink)
{
    const QPointF u = f2Unit(away - tip);
    const QPointF n = f2Perp(u);
    const QPointF base = tip - u * 1.2 * a;
    f2FillInk(p, f2PolyPath({tip, base + n * 0.75 * a, base - n * 0.75 * a}), rgba(kAntigen), ink);
}

// A half ring round `c`: for a = 0 the left half, a cup open to the right.
void receptor(QPainter& p, QPointF c, double r, double a, double ink)
{
    QPainterPath arc;
    platform::ui::addArc(arc, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a + M_PI / 2, M_PI);
    f1StrokePath(p, arc, f2Stroke(rgba(kFigureInk), 2.6 * ink));
    f1StrokePath(p, arc, f2Stroke(rgba(kReceptor), 1.4 * ink));
}

QPointF midpoint(QPointF a, QPointF b)
{
    return (a + b) / 2;
}

std::vector<DiagramRegion> antibodyRegions(const std::vector<BoundAntibody>& antibodies,
                                           QSizeF size, double pad)
{
    const QString ids[] = {QStringLiteral("antibody"), QStringLiteral("antibody-2"),
                           QStringLiteral("antibody-3")};
    std::vector<DiagramRegion> out;
    for (std::size_t i = 0; i < antibodies.size() && i < 3; ++i) {
        const BoundAntibody& ab = antibodies[i];
        out.push_back(f2PolyRegion(ids[i], size, ab.regionPoly(pad), kAntibody,
                                   midpoint(ab.hinge(), ab.stemEnd())));
    }
    return out;
}

}  // namespace

QPointF BoundAntibody::tip1() const
{
    return center + e(angle - spread) * reach;
}

QPointF BoundAntibody::tip2() const
{
    return center + e(angle + spread) * reach;
}

QPointF BoundAntibody::hinge() const
{
    const double half = reach * std::sin(spread);
    return center
           + e(angle)
                 * (std::cos(spread) * reach
                    + std::sqrt(std::max(armLength * armLength - half * half, 0.0)));
}

QPointF BoundAntibody::stemEnd() const
{
    return hinge() + e(angle) * stemLength;
}

std::vector<QPointF> BoundAntibody::regionPoly(double pad) const
{
    const QPointF u = e(angle);
    const QPointF n = f2Perp(u);
    const QPointF t1 = tip1(), t2 = tip2(), end = stemEnd();
    // tip1 lies on the −n side of the axis, so the stem corner on that side follows it; the
    // other order would cross the outline into a bow tie.
    return {t1 - u * pad + f2Unit(t1 - t2) * pad, end - n * pad + u * pad, end + n * pad + u * pad,
            t2 - u * pad + f2Unit(t2 - t1) * pad};
}

void BoundAntibody::paint(QPainter& painter, double t, double ink) const
{
    const QPen outline = f2Stroke(rgba(kFigureInk), 2 * ink + t);
    const QPen body = f2Stroke(rgba(kAntibody), t);
    const QPen light = f2Stroke(rgba(0xFFF9E79A), t, Qt::FlatCap);
    const QPointF h = hinge();
    const QPointF ends[] = {tip1(), tip2(), stemEnd()};
    for (const QPen& pen : {outline, body})
        for (QPointF end : ends)
            line(painter, h, end, pen);
    const QPen bar = f2Stroke(rgba(kFigureInk), 0.7 * ink, Qt::FlatCap);
    for (QPointF tip : {tip1(), tip2()}) {
        const QPointF m = h + 0.6 * (tip - h);
        line(painter, m, tip, light);
        const QPointF d = f2Unit(tip - h);
        line(painter, m + f2Perp(d) * t / 2, m - f2Perp(d) * t / 2, bar);
    }
}

QPainterPath abCapsule(QPointF a, QPointF b, double r)
{
    QPainterPath path;
    const QPointF u = f2Unit(b - a);
    if (u.isNull())
        return path;
    const QPointF p = f2Perp(u) * r;
    const double side = std::atan2(p.y(), p.x());
    path.moveTo(a + p);
    path.lineTo(b + p);
    // Round ends, counter-clockwise on screen (a negative clockwise sweep).
    platform::ui::arcTo(path, QRectF(b.x() - r, b.y() - r, 2 * r, 2 * r), side, -M_PI);
    path.lineTo(a - p);
    platform::ui::arcTo(path, QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r), side + M_PI, -M_PI);
    path.closeSubpath();
    return path;
}

double AbBlockLayout::membraneAt(double dy) const
{
    const double r = 0.74 * s();
    // A figure much taller than wide puts dy beyond the circle; no NaN may reach a polygon.
    return cellCenter().x() + std::sqrt(std::max(r * r - dy * dy, 0.0));
}

std::vector<QPointF> AbBlockLayout::receptors() const
{
    std::vector<QPointF> out;
    for (double f : {0.2, 0.36, 0.5, 0.64, 0.8}) {
        const double dy = (f - 0.5) * m_size.height();
        out.emplace_back(membraneAt(dy), cellCenter().y() + dy);
    }
    return out;
}

std::vector<double> AbBlockLayout::spikeAngles()
{
    std::vector<double> out;
    for (int i = 0; i < 6; ++i)
        out.push_back(rad(60 * i + 30));
    return out;
}

std::vector<QPointF> AbBlockLayout::spikeTips() const
{
    std::vector<QPointF> out;
    for (double a : spikeAngles())
        out.push_back(virus() + e(a) * 0.21 * s());
    return out;
}

std::vector<BoundAntibody> AbBlockLayout::antibodies() const
{
    std::vector<BoundAntibody> out;
    const double reach = 0.21 * s();
    for (double a : {180.0, 300.0, 60.0})
        out.push_back({virus(), reach, rad(a), M_PI / 6, reach * 0.75, reach * 0.62});
    return out;
}

std::vector<BoundAntibody> AbMarkLayout::antibodies() const
{
    std::vector<BoundAntibody> out;
    const double reach = 0.15 * s();
    for (double a : {-60.0, 0.0, 60.0})
        out.push_back({rodRight(), reach, rad(a), M_PI / 9, reach * 0.67, reach * 0.62});
    return out;
}

double AbMarkLayout::phagoR() const
{
    const double stem = antibodies()[1].stemEnd().x();
    const double r = phagoCenter().x() - stem - 0.012 * s();
    if (!(stem < phagoCenter().x()) || std::isnan(r))
        return 0.3 * s();
    return r;
}

std::vector<QPointF> AbMarkLayout::receptors() const
{
    std::vector<QPointF> out;
    for (const BoundAntibody& ab : antibodies())
        out.push_back(ab.stemEnd() + e(ab.angle) * 0.012 * s());
    return out;
}

std::vector<AbMarkLayout::Antigen> AbMarkLayout::freeAntigens() const
{
    const double w = m_size.width(), h = m_size.height(), s = this->s();
    std::vector<Antigen> out;
    for (double x : {0.27, 0.4}) {
        out.push_back(
            {QPointF(x * w, 0.5 * h - 0.11 * s - 0.04 * s), QPointF(x * w, 0.5 * h - 0.11 * s)});
        out.push_back(
            {QPointF(x * w, 0.5 * h + 0.11 * s + 0.04 * s), QPointF(x * w, 0.5 * h + 0.11 * s)});
    }
    for (double a : {150.0, 210.0})
        out.push_back(
            {rodLeft() + e(rad(a)) * (0.11 * s + 0.04 * s), rodLeft() + e(rad(a)) * 0.11 * s});
    return out;
}

std::vector<AbMarkLayout::Pseudopod> AbMarkLayout::pseudopods() const
{
    const std::vector<BoundAntibody> abs = antibodies();
    const double r = phagoR();
    std::vector<Pseudopod> out;
    for (const BoundAntibody* ab : {&abs[0], &abs[2]}) {
        const QPointF stem = ab->stemEnd();
        out.push_back({phagoCenter() + f2Unit(stem - phagoCenter()) * r * 0.9,
                       stem + e(ab->angle) * 0.02 * s()});
    }
    return out;
}

std::vector<QPointF> AbMarkLayout::phagocytePoly() const
{
    const QPointF c = phagoCenter();
    const double r = phagoR();
    std::vector<QPointF> out;
    for (int k = 0; k <= 10; ++k) {
        const QPointF p = c + e((k / 10.0 + 0.5) * M_PI) * r;
        out.emplace_back(std::min(p.x(), m_size.width()), std::clamp(p.y(), 0.0, m_size.height()));
    }
    return out;
}

std::vector<DiagramRegion> AbBlockFigure::regions(QSizeF size, const std::optional<QString>&) const
{
    const AbBlockLayout l(size);
    const double h = size.height();
    std::vector<DiagramRegion> out = {
        f2CircleRegion(QStringLiteral("virus"), size, l.virus(), 0xFFE5553B, l.capsidR() * 1.1),
        f2CircleRegion(QStringLiteral("antigen"), size, l.spikeTips()[3], kAntigen,
                       l.antigenSize() * 1.4),
    };
    for (DiagramRegion& r : antibodyRegions(l.antibodies(), size, 0.03 * l.s()))
        out.push_back(std::move(r));
    std::vector<QPointF> cell = {QPointF(0, 0)};
    for (int k = 0; k <= 8; ++k) {
        const double dy = (k / 8.0 - 0.5) * h;
        cell.emplace_back(std::max(l.membraneAt(dy), 0.0), 0.5 * h + dy);
    }
    cell.emplace_back(0, h);
    out.push_back(f2PolyRegion(QStringLiteral("cell"), size, cell, 0xFFF6C6C8,
                               QPointF(l.membraneX() * 0.45, 0.3 * h)));
    out.push_back(f2CircleRegion(QStringLiteral("receptor"), size, l.receptors()[2], kReceptor,
                                 l.receptorR() * 1.5));
    return out;
}

void AbBlockFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    const AbBlockLayout l(size);
    const double s = l.s();
    const double ink = f2Ink(size);
    f1InkedEllipse(painter, l.cellCenter(), 0.74 * s, 0.74 * s, rgba(0xFFF6C6C8), 1.3 * ink,
                   rgba(0xFF9B4C5C));
    for (QPointF r : l.receptors())
        receptor(painter, r + QPointF(0.035 * s * 0.2, 0), 0.035 * s, 0, ink);

    const std::vector<double> angles = AbBlockLayout::spikeAngles();
    const std::vector<QPointF> tips = l.spikeTips();
    const QPen stalk = f2Stroke(rgba(kFigureInk), std::max(1.4 * ink, 1.0));
    for (std::size_t i = 0; i < tips.size(); ++i)
        line(painter, tips[i] - e(angles[i]) * 0.032 * s * 1.2,
             l.virus() + e(angles[i]) * 0.135 * s * 0.9, stalk);

    const std::vector<QPointF> capsid = f2Polygon(l.virus(), 6, 0.135 * s, 0);
    f2FillInk(painter, f2PolyPath(capsid), rgba(0xFFE5553B), 1.3 * ink, rgba(0xFF8E2A1B));
    painter.setOpacity(0.7);
    const QPen facet = f2Stroke(rgba(0xFF8E2A1B), 0.8 * ink);
    for (int v : {0, 2, 4})
        line(painter, l.virus(), capsid[v], facet);
    painter.setOpacity(1);

    for (const BoundAntibody& ab : l.antibodies())
        ab.paint(painter, 0.034 * s, ink);
    for (std::size_t i = 0; i < tips.size(); ++i)
        antigen(painter, tips[i], l.virus() + e(angles[i]) * 0.42 * s, 0.032 * s, ink);
}

std::vector<DiagramRegion> AbMarkFigure::regions(QSizeF size, const std::optional<QString>&) const
{
    const AbMarkLayout l(size);
    const double s = l.s();
    const QPointF left = l.rodLeft(), right = l.rodRight();
    std::vector<DiagramRegion> out = {
        f2PolyRegion(QStringLiteral("bacterium"), size,
                     f2RectPts(QRectF(QPointF(left.x() - l.rodR(), left.y() - 0.11 * s),
                                      QPointF(right.x() + 0.11 * s * 0.4, right.y() + 0.11 * s))),
                     0xFFB9CF5A, QPointF(left.x() + 0.04 * s, left.y())),
        f2CircleRegion(QStringLiteral("antigen"), size, l.freeAntigens()[0].tip, kAntigen,
                       l.antigenSize() * 1.6),
    };
    for (DiagramRegion& r : antibodyRegions(l.antibodies(), size, 0.025 * s))
        out.push_back(std::move(r));
    out.push_back(f2PolyRegion(QStringLiteral("phagocyte"), size, l.phagocytePoly(), 0xFFDDEEF8,
                               l.phagoCenter() + QPointF(-0.13 * s, 0.13 * s)));
    out.push_back(f2CircleRegion(QStringLiteral("receptor"), size, l.receptors()[1], kReceptor,
                                 l.receptorR() * 1.6));
    return out;
}

void AbMarkFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    const AbMarkLayout l(size);
    const double s = l.s();
    const double w = size.width(), h = size.height();
    const double ink = f2Ink(size);
    const QColor inkColor = rgba(kFigureInk);

    const double outline = 1.3 * ink;
    const double podR = 0.085 * s / 2;
    const std::vector<AbMarkLayout::Pseudopod> pods = l.pseudopods();
    if (f1Hairline(painter, outline)) {
        // A hairline needs the pen round the cell and its pseudopods made one.
        const QPainterPath phagocyte = m_phagocyte.get(size, [&] {
            QPainterPath united = f2CirclePath(l.phagoCenter(), l.phagoR());
            for (const auto& pod : pods)
                united = platform::ui::combinePaths(united, abCapsule(pod.base, pod.tip, podR),
                                                    platform::ui::PathOp::Union);
            return united;
        });
        f2FillInk(painter, phagocyte, rgba(0xFFDDEEF8), outline);
    } else {
        // The cell and its pseudopods grown by half the outline in ink, then shrunk by half in
        // their colour: the pixels of the outlined union without building it (which takes path
        // operations and a stroke round the many corners they leave). Only in the creases where
        // a pseudopod leaves the cell does the ink fill a sliver a pen would leave round.
        const double half = outline / 2;
        for (const auto& [grow, colour] :
             {std::pair{half, inkColor}, std::pair{-half, rgba(0xFFDDEEF8)}}) {
            const QBrush brush = f2Fill(colour);
            painter.fillPath(f2CirclePath(l.phagoCenter(), l.phagoR() + grow), brush);
            for (const auto& pod : pods)
                painter.fillPath(abCapsule(pod.base, pod.tip, podR + grow), brush);
        }
    }
    for (QPointF o : {QPointF(-0.1, -0.12), QPointF(-0.14, 0.0), QPointF(-0.1, 0.12)}) {
        const double r = 0.055 * s;
        f1InkedEllipse(painter, l.phagoCenter() + o * s, r, r, rgba(0xFFA77BD6), ink);
    }

    const QPen stalk = f2Stroke(inkColor, std::max(1.4 * ink, 1.0));
    for (const auto& a : l.freeAntigens()) {
        const QPointF away = a.tip + (a.tip - a.base);
        const QPointF u = f2Unit(away - a.tip);
        line(painter, a.tip - u * 0.026 * s * 1.2, a.base, stalk);
        antigen(painter, a.tip, away, 0.026 * s, ink);
    }
    const std::vector<BoundAntibody> abs = l.antibodies();
    const QPointF right = l.rodRight();
    for (const BoundAntibody& ab : abs)
        for (QPointF t : ab.tips())
            line(painter, t - f2Unit(ab.hinge() - t) * 0.026 * s * 1.2,
                 right + f2Unit(t - right) * 0.11 * s * 0.95, stalk);

    const double rr = 0.11 * s;
    f1InkedBox(painter,
               QRectF(QPointF(0.24 * w - rr, 0.5 * h - rr), QPointF(0.48 * w + rr, 0.5 * h + rr)),
               {rr, rr, rr, rr}, rgba(0xFFB9CF5A), 1.3 * ink, rgba(0xFF55601F));
    const double shineY = 0.5 * h - 0.11 * s * 0.55;
    line(painter, QPointF(0.24 * w, shineY), QPointF(0.48 * w, shineY),
         f2Stroke(rgba(0x66FFFFFF), 0.11 * s * 0.22));

    for (const BoundAntibody& ab : abs)
        ab.paint(painter, 0.03 * s, ink);
    for (const BoundAntibody& ab : abs)
        for (QPointF t : ab.tips())
            antigen(painter, t, ab.hinge(), 0.026 * s, ink);
    const std::vector<QPointF> receptors = l.receptors();
    for (std::size_t i = 0; i < receptors.size(); ++i)
        receptor(painter, receptors[i], 0.03 * s, abs[i].angle + M_PI, ink);
}

}  // namespace zirvel
