#include "app/features/simulators/sims/fermentation/view/fm_graph_paint.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/fermentation/model/fm_text.h"
#include "platform/ui/paint/path_measure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zirvel::fm {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kMuted = 0xFF7A6B63;
constexpr double kEps = 1e-9;

bool large(const FmGraphAxes& a)
{
    return a.fontSize > 9;
}

QFont labelFont(double size)
{
    QFont font(QStringLiteral("Nunito"));
    font.setWeight(QFont::ExtraBold);
    font.setPixelSize(std::max(1, int(std::lround(size))));
    return font;
}

double textWidth(const QString& text, double size)
{
    return QFontMetricsF(labelFont(size)).horizontalAdvance(zirvel::tr(text));
}

QString whole(double v)
{
    return QString::number(std::llround(v));
}

QColor alpha(QRgb rgb, double opacity)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(opacity);
    return c;
}

// Dashes 3 long starting every 6 along a straight line, the last one cut at b.
void dashLine(QPainter& p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0)
        return;
    const QPointF unit = d / length;
    for (double s = 0; s < length; s += 6)
        p.drawLine(a + unit * s, a + unit * std::min(s + 3, length));
}

}  // namespace

FmGraphAxes fmGraphAxes(const FmGraphData& data, double now, bool compact)
{
    FmGraphAxes a;
    a.xMax = data.xMax;
    a.yMin = data.yMin;
    a.yMax = data.yMax;
    a.xStep = data.xStep;
    a.yStep = data.yStep;
    a.unit = data.unit;
    a.marks = data.marks;
    a.ref = data.ref;
    a.refLabel = data.refLabel;
    a.now = now;
    a.decimals = data.decimals;
    a.fontSize = compact ? 12.1 : 9;
    return a;
}

QRectF fmPlotArea(QSizeF size, double fontSize)
{
    const bool big = fontSize > 9;
    const double left = big ? 36 : 30;
    const double bottom = big ? 22 : 18;
    const double w = size.width() - left - 8;
    const double h = size.height() - 8 - bottom;
    if (w <= 10 || h <= 10)
        return {};
    return QRectF(left, 8, w, h);
}

std::vector<FmTimeLabel> fmTimeLabels(const FmGraphAxes& axes, QSizeF size)
{
    std::vector<FmTimeLabel> out;
    const QRectF plot = fmPlotArea(size, axes.fontSize);
    if (plot.isEmpty() || axes.xStep <= 0)
        return out;
    const double lim = plot.right()
                       - textWidth(whole(axes.xMax) + QLatin1Char(' ') + axes.unit, axes.fontSize)
                       - 6;
    for (int k = 0; k * axes.xStep <= axes.xMax + kEps; ++k) {
        const double t = k * axes.xStep;
        const double x = plot.left() + t / axes.xMax * plot.width();
        const bool last = t >= axes.xMax - kEps;
        const QString text = last ? whole(t) + QLatin1Char(' ') + axes.unit : whole(t);
        if (!last && large(axes) && x + textWidth(text, axes.fontSize) / 2 > lim)
            continue;
        out.push_back({text, x, last});
    }
    return out;
}

FmGraphPainter::FmGraphPainter(std::vector<FmSeries> series, FmGraphAxes axes)
    : m_series(std::move(series))
    , m_axes(std::move(axes))
{
}

void FmGraphPainter::paint(QPainter& p, QSizeF size) const
{
    const FmGraphAxes& a = m_axes;
    const QRectF plot = fmPlotArea(size, a.fontSize);
    if (plot.isEmpty() || a.xMax <= 0 || a.yMax <= a.yMin)
        return;
    const double bottom = size.height() - plot.bottom();
    const auto x = [&](double t) { return plot.left() + t / a.xMax * plot.width(); };
    const auto y = [&](double v) {
        return plot.bottom() - (v - a.yMin) / (a.yMax - a.yMin) * plot.height();
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = labelFont(a.fontSize);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const auto label = [&](const QString& source, QPointF at, QRgb color, bool rightAligned) {
        const QString text = zirvel::tr(source);
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.height();
        const double left = rightAligned ? at.x() - w : at.x() - w / 2;
        p.setPen(QColor::fromRgba(color));
        p.drawText(QRectF(left, at.y() - h / 2, w + 1, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    };

    // Grid and its labels.
    QPen grid(alpha(kInk, 0.12), 1);
    grid.setCapStyle(Qt::RoundCap);
    grid.setJoinStyle(Qt::RoundJoin);
    for (int k = 0; a.yStep > 0 && a.yMin + k * a.yStep <= a.yMax + kEps; ++k) {
        const double v = a.yMin + k * a.yStep;
        p.setPen(grid);
        p.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
        label(fmNum(v, a.decimals), QPointF(plot.left() - 4, y(v)), kMuted, true);
    }
    for (int k = 0; a.xStep > 0 && k * a.xStep <= a.xMax + kEps; ++k) {
        p.setPen(grid);
        p.drawLine(QPointF(x(k * a.xStep), plot.top()), QPointF(x(k * a.xStep), plot.bottom()));
    }
    for (const FmTimeLabel& t : fmTimeLabels(a, size))
        label(t.text, QPointF(t.x, plot.bottom() + bottom / 2), kMuted, t.last);

    // Axes.
    QPainterPath axes;
    axes.moveTo(plot.topLeft());
    axes.lineTo(plot.bottomLeft());
    axes.lineTo(plot.bottomRight());
    QPen ink(QColor::fromRgba(kInk), 1.6);
    ink.setCapStyle(Qt::RoundCap);
    ink.setJoinStyle(Qt::RoundJoin);
    p.setPen(ink);
    p.setBrush(Qt::NoBrush);
    p.drawPath(axes);

    if (a.ref) {
        p.setPen(QPen(QColor::fromRgba(0xFF1A936F), 1.2));
        dashLine(p, QPointF(plot.left(), y(*a.ref)), QPointF(plot.right(), y(*a.ref)));
        if (a.refLabel) {
            const double d = large(a) ? 0.75 * a.fontSize : 7;
            label(*a.refLabel, QPointF(plot.right() - 2, y(*a.ref) - d), 0xFF155F49, true);
        }
    }
    p.setPen(QPen(QColor::fromRgba(kInk), 1));
    for (double m : a.marks)
        dashLine(p, QPointF(x(m), plot.bottom()), QPointF(x(m), plot.top()));

    for (const FmSeries& s : m_series) {
        if (s.points.size() < 2)
            continue;
        QPainterPath path;
        for (size_t k = 0; k < s.points.size(); ++k) {
            const QPointF at(x(s.points[k].x()), y(std::clamp(s.points[k].y(), a.yMin, a.yMax)));
            if (k == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        QPen pen(QColor::fromRgba(s.color), 2.4);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        if (!s.dashed) {
            p.drawPath(path);
            continue;
        }
        // Dashes 6 long every 9, measured along the path.
        const platform::ui::PathMeasure measure(path);
        QPainterPath dashes;
        for (const auto& contour : measure.contours()) {
            for (double d = 0; d < contour.length(); d += 9)
                contour.extract(d, std::min(d + 6, contour.length()), dashes, true);
        }
        p.drawPath(dashes);
    }

    if (a.now > 0 && a.now < a.xMax) {
        p.setPen(QPen(alpha(0xFFF0662B, 0.5), 1.2));
        p.drawLine(QPointF(x(a.now), plot.bottom()), QPointF(x(a.now), plot.top()));
    }
    p.restore();
}

}  // namespace zirvel::fm
