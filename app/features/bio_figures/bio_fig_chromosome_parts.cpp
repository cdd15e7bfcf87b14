#include "app/features/bio_figures/bio_fig_chromosome_parts.h"

#include "app/features/bio_figures/bio_fig_f1_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

constexpr F1Box kBox(1264, 848);
constexpr QRgb kBody = 0xFF3E82BD;
constexpr QRgb kBand = 0xFFF9C744;
constexpr QRgb kCap = 0xFFD94B3D;
constexpr QRgb kGlint = 0x47FFFFFF;
constexpr QRgb kKinetochore = 0xFFF4A261;

QColor argb(QRgb c)
{
    return QColor::fromRgba(c);
}

int nearest(double v)
{
    return int(std::round(v));
}

QPointF unit(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l == 0 ? QPointF(0, 0) : v / l;
}

void inkLine(QPainter& p, QPointF a, QPointF b, double width)
{
    p.setPen(f1Line(argb(kFigureInk), width, Qt::FlatCap));
    p.drawLine(a, b);
}

}  // namespace

F1Tube::F1Tube(std::vector<QPointF> spine, std::vector<double> radii, int centromereIndex)
    : m_spine(std::move(spine))
    , m_radii(std::move(radii))
    , m_ci(centromereIndex)
{
}

F1Tube F1Tube::vertical(const std::function<double(double)>& xOf, double c, double length,
                        double top, double width, double pinch)
{
    const double cy = top + c * length;
    const double r = width / 2;
    std::vector<QPointF> spine;
    std::vector<double> radii;
    int ci = 0;
    double best = 0;
    for (int q = 0; q <= 48; ++q) {
        const double y = top + q * length / 48;
        const double d = y - cy;
        spine.emplace_back(xOf(y), y);
        radii.push_back(r * (1 - pinch * std::exp(-std::pow(d / (0.55 * width), 2))));
        if (q == 0 || std::abs(d) < best) {
            best = std::abs(d);
            ci = q;
        }
    }
    spine[std::size_t(ci)] = QPointF(xOf(cy), cy);
    radii[std::size_t(ci)] = r * (1 - pinch);
    return F1Tube(std::move(spine), std::move(radii), ci);
}

QPointF F1Tube::at(double t) const
{
    const int n = int(m_spine.size());
    return m_spine[std::size_t(nearest(std::clamp(t, 0.0, 1.0) * (n - 1)))];
}

double F1Tube::width() const
{
    return 2 * *std::max_element(m_radii.begin(), m_radii.end());
}

double F1Tube::len(int from, int to) const
{
    double s = 0;
    for (int i = from; i < to; ++i) {
        const QPointF d = m_spine[std::size_t(i + 1)] - m_spine[std::size_t(i)];
        s += std::hypot(d.x(), d.y());
    }
    return s;
}

QPointF F1Tube::normal(int i) const
{
    const int n = int(m_spine.size());
    const QPointF d =
        m_spine[std::size_t(std::min(n - 1, i + 1))] - m_spine[std::size_t(std::max(0, i - 1))];
    const double l = std::hypot(d.x(), d.y());
    return l == 0 ? QPointF(1, 0) : QPointF(-d.y(), d.x()) / l;
}

std::vector<QPointF> F1Tube::edge(int side, double pad) const
{
    std::vector<QPointF> out;
    for (int i = 0; i < int(m_spine.size()); ++i)
        out.push_back(m_spine[std::size_t(i)]
                      + normal(i) * (side * (m_radii[std::size_t(i)] + pad)));
    return out;
}

std::vector<QPointF> F1Tube::outline(double pad, double from, double to) const
{
    const int n = int(m_spine.size());
    const int i0 = nearest(from * (n - 1));
    const int i1 = nearest(to * (n - 1));
    const auto plus = edge(1, pad);
    const auto minus = edge(-1, pad);
    std::vector<QPointF> out;
    for (int i = i0; i <= i1; ++i)
        out.push_back(plus[std::size_t(i)]);
    if (i1 == n - 1 && n > 1)
        out.push_back(m_spine.back()
                      + unit(m_spine.back() - m_spine[std::size_t(n - 2)])
                            * (m_radii.back() + pad));
    for (int i = i1; i >= i0; --i)
        out.push_back(minus[std::size_t(i)]);
    if (i0 == 0 && n > 1)
        out.push_back(m_spine.front()
                      + unit(m_spine.front() - m_spine[1]) * (m_radii.front() + pad));
    return out;
}

QPainterPath F1Tube::path() const
{
    const auto plus = edge(1);
    const auto minus = edge(-1);
    QPolygonF polygon;
    for (const QPointF& p : plus)
        polygon << p;
    for (auto it = minus.rbegin(); it != minus.rend(); ++it)
        polygon << *it;
    QPainterPath body;
    body.addPolygon(polygon);
    body.closeSubpath();
    QPainterPath ends;
    ends.addEllipse(m_spine.front(), m_radii.front(), m_radii.front());
    ends.addEllipse(m_spine.back(), m_radii.back(), m_radii.back());
    return body.united(ends);
}

F1XChromosome F1XChromosome::at(double c, double x, double length, double top, double width,
                                double splay)
{
    const double cy = top + c * length;
    const auto off = [=](double y) {
        const double share = y >= cy ? 1 - c : c;
        const double t = std::clamp(std::abs(y - cy) / (share * length), 0.0, 1.0);
        return width / 2 * (1 - 0.36 * std::exp(-std::pow((y - cy) / (0.55 * width), 2)))
               + splay * width * std::pow(t, 1.6);
    };
    return F1XChromosome(
        F1Tube::vertical([=](double y) { return x - off(y); }, c, length, top, width),
        F1Tube::vertical([=](double y) { return x + off(y); }, c, length, top, width));
}

QPointF F1XChromosome::centromere() const
{
    return (m_left.spine()[std::size_t(m_left.centromereIndex())]
            + m_right.spine()[std::size_t(m_right.centromereIndex())])
           / 2;
}

QRectF F1XChromosome::centromereRect() const
{
    const std::size_t ci = std::size_t(m_left.centromereIndex());
    const double w = m_right.spine()[ci].x() - m_left.spine()[ci].x() + 2 * m_left.radii()[ci];
    const double h = 0.75 * m_left.width();
    const QPointF c = centromere();
    return {c.x() - w / 2, c.y() - h / 2, w, h};
}

QRectF F1XChromosome::kinetochore(int side) const
{
    const F1Tube& t = side == 0 ? m_left : m_right;
    const std::size_t ci = std::size_t(t.centromereIndex());
    const double W = t.width();
    const double s = side == 0 ? -1 : 1;
    const QPointF c = t.spine()[ci] + QPointF(s * (t.radii()[ci] + 0.2 * W), 0);
    return {c.x() - 0.18 * W, c.y() - 0.31 * W, 0.36 * W, 0.62 * W};
}

void F1XChromosome::paint(QPainter& painter, double ink, bool kinetochores, bool telomeres) const
{
    f1PaintTube(painter, m_left, argb(kBody), ink, {true, true, telomeres});
    f1PaintTube(painter, m_right, argb(kBody), ink, {true, true, telomeres});
    if (!kinetochores)
        return;
    for (int side : {0, 1}) {
        QPainterPath oval;
        oval.addEllipse(kinetochore(side));
        painter.fillPath(oval, f1Fill(argb(kKinetochore)));
        f1StrokePath(painter, oval, f1Line(argb(kFigureInk), 0.9 * ink));
    }
}

void f1PaintTube(QPainter& painter, const F1Tube& tube, const QColor& colour, double ink,
                 F1TubeStyle style)
{
    const QPainterPath p = tube.path();
    painter.fillPath(p, f1Fill(colour));
    painter.save();
    painter.setClipPath(p, Qt::IntersectClip);
    const double W = tube.width();
    const double B = 1.6 * W;
    const double thin = 0.8 * ink;
    if (style.centromere) {
        const QPointF c = tube.spine()[std::size_t(tube.centromereIndex())];
        painter.fillRect(QRectF(c.x() - B, c.y() - 0.31 * W, 2 * B, 0.62 * W), argb(kBand));
        inkLine(painter, c + QPointF(-B, -0.31 * W), c + QPointF(B, -0.31 * W), thin);
        inkLine(painter, c + QPointF(-B, 0.31 * W), c + QPointF(B, 0.31 * W), thin);
    }
    if (style.telomeres) {
        const double T = 0.035 * (tube.pLength() + tube.qLength());
        const QPointF s = tube.spine().front();
        painter.fillRect(QRectF(QPointF(s.x() - B, s.y() - B), QPointF(s.x() + B, s.y() + T)),
                         argb(kCap));
        inkLine(painter, {s.x() - B, s.y() + T}, {s.x() + B, s.y() + T}, thin);
        const QPointF e = tube.bottom();
        painter.fillRect(QRectF(QPointF(e.x() - B, e.y() - T), QPointF(e.x() + B, e.y() + B)),
                         argb(kCap));
        inkLine(painter, {e.x() - B, e.y() - T}, {e.x() + B, e.y() - T}, thin);
    }
    if (style.highlight && W > 6) {
        const int n = int(tube.spine().size());
        const int i0 = nearest(0.08 * n);
        const int i1 = nearest(0.8 * tube.centromereIndex());
        if (i0 < i1) {
            const auto plus = tube.edge(1);
            QPainterPath glint;
            for (int i = i0; i <= i1; ++i) {
                const QPointF m = (tube.spine()[std::size_t(i)] + plus[std::size_t(i)]) / 2;
                if (i == i0)
                    glint.moveTo(m);
                else
                    glint.lineTo(m);
            }
            painter.strokePath(glint, f1Line(argb(kGlint), 0.16 * W));
        }
    }
    painter.restore();
    f1StrokePath(painter, p, f1Line(argb(kFigureInk), ink));
}

F1Tube ChromosomePartsFigure::unreplicated()
{
    return F1Tube::vertical([](double) { return 330.0; }, 0.3, 744, 52, 96);
}

F1XChromosome ChromosomePartsFigure::replicated()
{
    return F1XChromosome::at(0.3, 840, 744, 52, 96);
}

std::vector<DiagramRegion> ChromosomePartsFigure::regions(QSizeF,
                                                          const std::optional<QString>&) const
{
    const F1Tube u = unreplicated();
    const F1XChromosome x = replicated();
    const F1Tube& rc = x.right();
    const F1Tube& lc = x.left();
    const double f = rc.centromereIndex() / 48.0;
    const QRectF k = x.kinetochore(1).adjusted(-6, -6, 6, 6);
    const QPointF tel = lc.at(0.02);
    return {
        kBox.poly(QStringLiteral("unrep"), QString::fromUtf8("Хуулбарлагдаагүй хромосом"),
                  u.outline(10), QStringLiteral("#7FB3E0"), u.at(0.68)),
        kBox.poly(QStringLiteral("chromatid-a"), QString::fromUtf8("Эгч дүү хроматид"),
                  lc.outline(6), QStringLiteral("#3D84C6"), lc.at(0.75)),
        kBox.ellipse(QStringLiteral("centromere"), QString::fromUtf8("Центромер"),
                     x.centromereRect(),
                     {QStringLiteral("#F4C430"), lc.spine()[std::size_t(lc.centromereIndex())]}),
        kBox.ellipse(QStringLiteral("kinetochore"), QString::fromUtf8("Кинетохор"), k,
                     {QStringLiteral("#F4A261"), std::nullopt}),
        kBox.poly(QStringLiteral("p-arm"), QString::fromUtf8("Богино мөр (p)"),
                  rc.outline(6, 0.06, f - 0.035), QStringLiteral("#9B6BC4"), rc.at(0.5 * f)),
        kBox.poly(QStringLiteral("q-arm"), QString::fromUtf8("Урт мөр (q)"),
                  rc.outline(6, f + 0.035, 0.94), QStringLiteral("#6E44B8"),
                  rc.at(f + 0.55 * (1 - f))),
        kBox.circle(QStringLiteral("telomere"), QString::fromUtf8("Теломер"), tel,
                    QStringLiteral("#D94B3D"), 59.52),
    };
}

void ChromosomePartsFigure::paint(QPainter& painter, QSizeF size,
                                  const std::optional<QString>&) const
{
    f1Paint(painter, size, kBox, [](QPainter& p, double s) {
        const double ink = std::max(0.8 / s, 5.0);
        f1PaintTube(p, unreplicated(), argb(kBody), ink, {true, true, true});
        replicated().paint(p, ink, true, true);
    });
}

}  // namespace zirvel
