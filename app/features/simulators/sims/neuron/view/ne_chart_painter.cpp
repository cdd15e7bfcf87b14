#include "app/features/simulators/sims/neuron/view/ne_chart_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::neuron {

namespace {

using namespace bio_names;

QColor ink(double opacity = 1)
{
    QColor c = QColor::fromRgba(AppColors::ink);
    c.setAlphaF(opacity);
    return c;
}

QFont labelFont(double size)
{
    return AppText::body(size, {.height = 1.1, .weight = 800}).font();
}

// Text placed so that the point of its box named by (ax, ay), each from −1 to 1, falls on the
// anchor; with a background, a rounded box 3 wider each side and 1 taller is filled first.
void label(QPainter& p, const QString& text, QPointF anchor, QRgb colour, double ax, double ay,
           double size, std::optional<QRgb> background = std::nullopt)
{
    const QFont font = labelFont(size);
    const QFontMetricsF fm(font);
    const QSizeF box(fm.horizontalAdvance(text), fm.height());
    const QPointF topLeft(anchor.x() - (ax + 1) / 2 * box.width(), anchor.y() - (ay + 1) / 2 * box.height());
    if (background) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(*background));
        p.drawRoundedRect(QRectF(topLeft, box).adjusted(-3, -1, 3, 1), 4, 4);
    }
    p.setFont(font);
    p.setPen(QColor::fromRgba(colour));
    p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), text);
}

// A dashed line: dashes 4.5 long every 8, the last one cut at b.
void dashed(QPainter& p, QPointF a, QPointF b, const QPen& pen)
{
    const QLineF line(a, b);
    const double length = line.length();
    p.setPen(pen);
    for (double at = 0; at < length; at += 8) {
        const double end = std::min(at + 4.5, length);
        p.drawLine(line.pointAt(at / length), line.pointAt(end / length));
    }
}

double offLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1e-9)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / length;
}

QString mvLabel(int v)
{
    if (v > 0)
        return QStringLiteral("+%1").arg(v);
    if (v < 0)
        return QStringLiteral("\u2212%1").arg(-v);
    return QStringLiteral("0");
}

QString fourteen()
{
    return bioTextArgs(src("{0} мс"), {QStringLiteral("14")});
}

// The chart's still layer (paper, grid, axis, levels and the last sweep) and the finished
// stretches of the present trace are blitted from images: they were stroked anew every frame.
bool g_keepLayers = true;

bio::BkImageShelf& layerShelf()
{
    static bio::BkImageShelf shelf(4);
    return shelf;
}

// A trace is kept in stretches of this many ms, each drawn once it is finished.
constexpr double kStretchMs = 1.0;
constexpr int kStretches = 14;

bio::BkImageShelf& stretchShelf()
{
    static bio::BkImageShelf shelf(2 * kStretches + 4);
    return shelf;
}

QString pointsKey(const std::vector<std::pair<double, double>>& points, std::size_t from, std::size_t to)
{
    std::size_t h = to - from;
    for (std::size_t i = from; i < to; ++i)
        h = h * 1000003u ^ std::hash<double>{}(points[i].first) ^ (std::hash<double>{}(points[i].second) << 1);
    return QString::number(qulonglong(h), 36);
}

QPen tracePen()
{
    return QPen(QColor::fromRgba(kNeTraceBlue), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QPolygonF neTracePolyline(const NeChartGeom& g, const std::vector<std::pair<double, double>>& points,
                          double tolerance)
{
    QPolygonF all;
    all.reserve(int(points.size()));
    for (const auto& [t, v] : points)
        all.append(QPointF(g.x(t), g.y(v)));
    if (all.size() < 3)
        return all;
    QPolygonF kept;
    kept.append(all.front());
    int from = 0;  // the last kept point
    for (int i = 1; i + 1 < all.size(); ++i) {
        // Point i may go if every point after the last kept one, up to it, lies near the line
        // from the last kept point to the one after i.
        // A run is held to a few dozen points, so the check stays cheap on a long flat stretch.
        bool near = i - from < 24;
        for (int j = from + 1; j <= i && near; ++j)
            near = offLine(all[j], all[from], all[i + 1]) <= tolerance;
        if (!near) {
            kept.append(all[i]);
            from = i;
        }
    }
    kept.append(all.back());
    return kept;
}

bool NeChartPainter::dropsTwelve(QSizeF size) const
{
    const NeChartGeom g(size, m_fontSize);
    const QFontMetricsF fm(labelFont(m_fontSize));
    return g.x(14) - g.x(12) < fm.horizontalAdvance(fourteen()) + fm.horizontalAdvance(QStringLiteral("12")) / 2 + 6;
}

bool NeChartPainter::restUnderItsLine(QSizeF size) const
{
    const NeChartGeom g(size, m_fontSize);
    const QFontMetricsF fm(labelFont(m_fontSize));
    return g.y(kNeRest) + 1.5 + fm.height() + 1 <= g.plot.bottom();
}

void NeChartPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() < 60 || size.height() < 40)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const NeChartGeom g(size, m_fontSize);
    const QRectF plot = g.plot;
    const double f = m_fontSize;

    const auto still = [&](QPainter& q, const bio::BioKitLook&) { paintStill(q, size); };
    if (g_keepLayers) {
        QString key = QStringLiteral("ne-chart/%1/%2/%3/%4/%5")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(f)
                          .arg(bioText(src("тайван −70")), bioText(src("босго −55")));
        key += QLatin1Char('/') + fourteen();
        if (m_last && m_last->trace.size() > 3)
            key += QLatin1Char('/') + pointsKey(m_last->trace, 0, m_last->trace.size());
        bio::bkShelved(p, {}, layerShelf(), key, QRectF(QPointF(-2, -2), size + QSizeF(4, 4)), still);
    } else {
        still(p, {});
    }

    if (m_sweep) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink(0.07));
        for (double s : m_sweep->spikes)
            p.drawRect(QRectF(QPointF(g.x(s), plot.top()), QPointF(g.x(std::min(s + 2, 14.0)), plot.bottom())));
    }

    if (m_sweep) {
        const double a = std::min(0.8 * f, std::abs(g.y(-82) - plot.bottom()) - 2);
        const double m = plot.bottom() - a - 1.5;
        for (const NeStim& s : m_sweep->stims) {
            if (!s.longStim || s.ignored)
                continue;
            p.setPen(QPen(ink(0.6), 1));
            p.setBrush(QColor::fromRgba(kNeStimYellow));
            p.drawRoundedRect(QRectF(QPointF(g.x(s.t), m + 0.45 * a), QPointF(g.x(std::min(s.t + 10, 14.0)), m + 0.85 * a)),
                              2, 2);
        }
        for (const NeStim& s : m_sweep->stims) {
            QPainterPath tri;
            tri.moveTo(g.x(s.t), m);
            tri.lineTo(g.x(s.t) + 0.55 * a, m + a);
            tri.lineTo(g.x(s.t) - 0.55 * a, m + a);
            tri.closeSubpath();
            p.setPen(QPen(s.ignored ? QColor::fromRgba(kNeRestGrey) : ink(), 1.3));
            p.setBrush(s.ignored ? QColor(Qt::white) : QColor::fromRgba(kNeStimYellow));
            p.drawPath(tri);
        }
        const auto& trace = m_sweep->trace;
        if (trace.size() > 3) {
            p.save();
            p.setClipRect(plot.adjusted(-3, -3, 3, 3));
            p.setBrush(Qt::NoBrush);
            // Each finished stretch runs from the last point before it to the first point after
            // it, so that the stretches meet on a shared point.
            std::size_t from = 0;
            for (int k = 1; k <= kStretches; ++k) {
                const double end = k * kStretchMs;
                std::size_t to = from;
                while (to < trace.size() && trace[to].first < end)
                    ++to;
                if (to >= trace.size())
                    break;  // the stretch is not finished yet
                const std::vector<std::pair<double, double>> part(trace.begin() + long(from), trace.begin() + long(to) + 1);
                if (part.size() >= 2) {
                    const QPolygonF line = neTracePolyline(g, part);
                    const auto stroke = [&line](QPainter& q, const bio::BioKitLook&) {
                        q.setPen(tracePen());
                        q.setBrush(Qt::NoBrush);
                        q.drawPolyline(line);
                    };
                    if (g_keepLayers) {
                        bio::bkShelved(p, {}, stretchShelf(),
                                       QStringLiteral("ne-trace/%1/%2/%3")
                                           .arg(size.width())
                                           .arg(size.height())
                                           .arg(pointsKey(trace, from, to + 1)),
                                       line.boundingRect().adjusted(-2, -2, 2, 2), stroke);
                    } else {
                        stroke(p, {});
                    }
                }
                from = to;
            }
            const std::vector<std::pair<double, double>> rest(trace.begin() + long(from), trace.end());
            if (rest.size() >= 2) {
                p.setPen(tracePen());
                p.drawPolyline(neTracePolyline(g, rest));
            }
            if (!m_sweep->done) {
                p.setPen(QPen(ink(), 1.4));
                p.setBrush(QColor::fromRgba(kNeTraceBlue));
                p.drawEllipse(QPointF(g.x(trace.back().first), g.y(m_sweep->v)), 4, 4);
            }
            p.restore();
        }
    }

    p.setPen(QPen(ink(0.5), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plot, 4, 4);
    p.restore();
}

void NeChartPainter::paintStill(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const NeChartGeom g(size, m_fontSize);
    const QRectF plot = g.plot;
    const double f = m_fontSize;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kNePaper));
    p.drawRoundedRect(plot, 4, 4);

    for (int v : {40, 0, -40, -80}) {
        p.setPen(QPen(ink(0.08), 1));
        p.drawLine(QPointF(plot.left(), g.y(v)), QPointF(plot.right(), g.y(v)));
        if (v != -40)
            label(p, mvLabel(v), QPointF(plot.left() - 4, g.y(v)), kNeLabelBrown, 1, 0, f);
    }

    const bool dropTwelve = dropsTwelve(size);
    for (int t = 0; t <= 14; t += 2) {
        p.setPen(QPen(ink(0.6), 1.2));
        p.drawLine(QPointF(g.x(t), plot.bottom()), QPointF(g.x(t), plot.bottom() + 3));
        if (t == 12 && dropTwelve)
            continue;
        const QString text = t == 14 ? fourteen() : QString::number(t);
        const double ax = t == 0 ? -1 : (t == 14 ? 1 : 0);
        label(p, text, QPointF(g.x(t), size.height()), kNeLabelBrown, ax, 1, f);
    }

    dashed(p, QPointF(plot.left(), g.y(kNeRest)), QPointF(plot.right(), g.y(kNeRest)),
           QPen(QColor::fromRgba(kNeRestGrey), 1.3));
    dashed(p, QPointF(plot.left(), g.y(kNeThreshold)), QPointF(plot.right(), g.y(kNeThreshold)),
           QPen(QColor::fromRgba(kNeThresholdAmber), 1.6));
    // The resting level's name sits under its line; in a short chart it would run into the time
    // axis, so it stands on the threshold's row instead, left of the threshold's name.
    const QString restText = bioText(src("тайван −70"));
    const QString thresholdText = bioText(src("босго −55"));
    const QFontMetricsF fm(labelFont(f));
    if (restUnderItsLine(size)) {
        label(p, restText, QPointF(plot.right() - 4, g.y(kNeRest) + 1.5), kNeRestGrey, 1, -1, f, kNePaper);
    } else {
        label(p, restText, QPointF(plot.right() - 4 - fm.horizontalAdvance(thresholdText) - 12, g.y(kNeThreshold) - 1.5),
              kNeRestGrey, 1, 1, f, kNePaper);
    }
    label(p, thresholdText, QPointF(plot.right() - 4, g.y(kNeThreshold) - 1.5), kNeLabelBrown, 1, 1, f, kNePaper);

    if (m_last && m_last->trace.size() > 3) {
        QPen pen(QColor::fromRgba(kNeRestGrey), 1.4);
        QColor c = pen.color();
        c.setAlphaF(0.45);
        pen.setColor(c);
        // Dashes 4 long every 7 along the path: Qt counts them in pen widths.
        pen.setDashPattern({4 / 1.4, 3 / 1.4});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(neTracePolyline(g, m_last->trace));
    }

    p.restore();
}

void neKeepChartLayers(bool keep)
{
    g_keepLayers = keep;
}

}  // namespace zirvel::neuron
