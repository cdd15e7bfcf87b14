#include "app/features/simulators/sims/population/view/pop_chart_painter.h"

#include "app/features/simulators/sims/population/model/pop_models.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/path_ops.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zirvel::population {

namespace {

const QColor kInk(0xFF2A1F1D);
// Segments of a run's line kept together as one image.
constexpr std::size_t kLinePiece = 24;
bool g_keepParts = true;

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

QColor towardsInk(const QColor& c, double share)
{
    return QColor::fromRgbF(float(c.redF() + (kInk.redF() - c.redF()) * share),
                            float(c.greenF() + (kInk.greenF() - c.greenF()) * share),
                            float(c.blueF() + (kInk.blueF() - c.blueF()) * share), c.alphaF());
}

QFont heavy(QFont f)
{
    f.setWeight(QFont::Black);
    return f;
}

// A text with its top left corner at `at`.
void drawText(QPainter& p, const QFont& font, const QColor& color, const QString& text, QPointF at)
{
    const QFontMetricsF m(font);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QPointF(at.x(), at.y() + m.ascent()), text);
}

double widthOf(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

double widest(const QFont& font, const std::vector<double>& ticks)
{
    double w = 0;
    for (double v : ticks)
        w = std::max(w, widthOf(font, popTickText(v)));
    return w;
}

// A label on a white box 1.5 larger than its text.
void boxedText(QPainter& p, const QFont& font, const QColor& color, const QString& text, QPointF at)
{
    const QFontMetricsF m(font);
    const QRectF box(at.x() - 1.5, at.y() - 1.5, m.horizontalAdvance(text) + 3, m.height() + 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 217));
    p.drawRoundedRect(box, 3, 3);
    drawText(p, font, color, text, at);
}

void strokeDashes(QPainter& p, QPointF from, QPointF to, const QColor& color, double width, double dash, double gap)
{
    const QPainterPath path = platform::ui::dashedLine(from, to, {dash, gap});
    if (path.isEmpty())
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
}

}  // namespace

void popKeepChartParts(bool keep)
{
    g_keepParts = keep;
}

QRectF popPlotRect(const PopChart& c, QSizeF size)
{
    // The labels' widths come again with every step of a run: the last ones are kept.
    struct Measured {
        QFont font;
        double yMax = -1, rightMax = -1;
        double h0 = 0, lw = 0, rw = 0;
    };
    thread_local Measured last;
    const double rightMax = c.rightMax.value_or(-1);
    if (!(last.font == c.font && last.yMax == c.yMax && last.rightMax == rightMax)) {
        last = {c.font, c.yMax, rightMax, QFontMetricsF(c.font).height(), widest(c.font, popTicks(c.yMax)),
                c.rightMax ? widest(c.font, popTicks(*c.rightMax)) : 0};
    }
    const double h0 = last.h0, lw = last.lw, rw = last.rw;
    const bool titled = !c.leftTitle.isEmpty() || !c.rightTitle.isEmpty();
    const double left = lw + 5;
    const double top = (titled ? 1.5 : 0.6) * h0;
    const double right = size.width() - (c.rightMax ? rw + 6 : 6);
    const double bottom = size.height() - 2.1 * h0;
    if (right - left <= 10 || bottom - top <= 10)
        return {};
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void PopChartPainter::paint(QPainter& p, QSizeF size) const
{
    const PopChart& c = m_chart;
    const QColor leftColor = c.leftColor.value_or(c.textColor);
    const QColor rightColor = c.rightColor.value_or(c.textColor);
    const QFontMetricsF metrics(c.font);
    const double h0 = metrics.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = popPlotRect(c, size);
    const auto X = [&](double x) { return plot.left() + x / c.xMax * plot.width(); };
    const auto Y = [&](double y, bool right = false) {
        return plot.bottom() - y / (right ? *c.rightMax : c.yMax) * plot.height();
    };

    // The titles, grid, tick labels and axes stay while a run goes on: one kept image.
    const auto frame = [&](QPainter& q) {
        q.setRenderHint(QPainter::Antialiasing);
        if (!c.leftTitle.isEmpty())
            drawText(q, heavy(c.font), leftColor, c.leftTitle, {0, 0});
        if (!c.rightTitle.isEmpty())
            drawText(q, heavy(c.font), rightColor, c.rightTitle,
                     {size.width() - widthOf(heavy(c.font), c.rightTitle), 0});
        if (plot.isEmpty())
            return;
        for (double v : popTicks(c.yMax)) {
            q.setPen(QPen(withAlpha(kInk, 0.1), 1));
            q.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
            const QString t = popTickText(v);
            drawText(q, c.font, leftColor, t, {plot.left() - 4 - widthOf(c.font, t), Y(v) - h0 / 2});
        }
        if (c.rightMax) {
            for (double v : popTicks(*c.rightMax))
                drawText(q, c.font, rightColor, popTickText(v), {plot.right() + 4, Y(v, true) - h0 / 2});
        }
        for (double v : popTicks(c.xMax)) {
            const QString t = popTickText(v);
            drawText(q, c.font, c.textColor, t, {X(v) - widthOf(c.font, t) / 2, plot.bottom() + 2});
        }
        if (!c.xTitle.isEmpty())
            drawText(q, c.font, c.textColor, c.xTitle,
                     {plot.center().x() - widthOf(c.font, c.xTitle) / 2, plot.bottom() + 2 + h0});

        QPainterPath axes;
        axes.moveTo(plot.topLeft());
        axes.lineTo(plot.bottomLeft());
        axes.lineTo(plot.bottomRight());
        if (c.rightMax)
            axes.lineTo(plot.topRight());
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(kInk, 1.6));
        q.drawPath(axes);
    };
    const double frameKey[] = {size.width(), size.height(), double(c.font.pixelSize()), c.font.pointSizeF(),
                               double(c.font.weight()), double(qHash(c.font.family())), c.xMax, c.yMax,
                               c.rightMax.value_or(-1), double(leftColor.rgba()), double(rightColor.rgba()),
                               double(c.textColor.rgba()), double(qHash(c.leftTitle)), double(qHash(c.rightTitle)),
                               double(qHash(c.xTitle))};
    if (!g_keepParts)
        frame(p);
    else
        platform::ui::paintKeptPart(p, frameKey, QPointF(), QRectF(QPointF(-2, -2), size + QSizeF(4, 4)), frame);
    if (plot.isEmpty()) {
        p.restore();
        return;
    }

    p.save();
    p.setClipRect(plot.adjusted(-2, -2, 2, 2));
    if (c.band.size() >= 2) {
        QPainterPath band;
        band.moveTo(X(c.band.front().x()), plot.bottom());
        for (const QPointF& b : c.band)
            band.lineTo(X(b.x()), plot.bottom() - 0.16 * plot.height() * std::clamp(b.y(), 0.0, 1.0));
        band.lineTo(X(c.band.back().x()), plot.bottom());
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c.bandColor);
        p.drawPath(band);
    }
    const double bw = std::max(0.5 * plot.width() / c.xMax, 2.0);
    for (const QPointF& bar : c.bars) {
        if (!(bar.y() > 0))
            continue;
        p.setPen(QPen(withAlpha(kInk, 0.6), 0.6));
        p.setBrush(c.barColor);
        p.drawRect(QRectF(QPointF(X(bar.x()) - bw / 2, Y(bar.y())), QPointF(X(bar.x()) + bw / 2, plot.bottom())));
    }
    for (const PopHLine& line : c.hLines) {
        const QPointF from(plot.left(), Y(line.value)), to(plot.right(), Y(line.value));
        if (line.dotted)
            strokeDashes(p, from, to, line.color, 1.6, 2.5, 3);
        else
            strokeDashes(p, from, to, line.color, 1.8, 6, 4);
    }
    for (const PopVMark& mark : c.vMarks)
        strokeDashes(p, {X(mark.value), plot.top()}, {X(mark.value), plot.bottom()}, mark.color, 1.3, 3, 3);
    // A run's line grows by a point a step while the points before stay: its finished stretches
    // of kLinePiece segments are kept as images, each cut to whole device pixel columns between
    // its ends and stroked with the neighbouring points that reach into them, so that they meet
    // as the one line would; only the growing end is stroked anew.
    const QPointF origin = plot.topLeft();
    const QTransform toDevice = p.deviceTransform();
    const QTransform fromDevice = toDevice.inverted();
    const auto column = [&](double x) {
        return fromDevice.map(QPointF(std::round(toDevice.map(QPointF(x, 0)).x()), 0)).x();
    };
    const double outside = plot.left() - 4;
    for (const PopSeries& s : c.series) {
        if (s.points.empty())
            continue;
        const std::size_t n = s.points.size();
        const QPen pen(s.color, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const double pad = s.width / 2 + 1.5;
        const auto at = [&](std::size_t i) { return QPointF(X(s.points[i].x()), Y(s.points[i].y(), s.rightAxis)); };
        // The points whose strokes can reach the columns from `left` to `right`.
        const auto around = [&](std::size_t from, std::size_t to, double left, double right) {
            while (from > 0 && at(from).x() > left - pad)
                --from;
            while (to + 1 < n && at(to).x() < right + pad)
                ++to;
            return std::pair{from, to};
        };
        const auto stroke = [&](QPainter& q, std::size_t from, std::size_t to, double left, double right) {
            QPainterPath line;
            line.moveTo(at(from));
            for (std::size_t i = from + 1; i <= to; ++i)
                line.lineTo(at(i));
            q.save();
            q.setClipRect(QRectF(QPointF(left, plot.top() - 4), QPointF(right, plot.bottom() + 4)), Qt::IntersectClip);
            q.setRenderHint(QPainter::Antialiasing);
            q.setBrush(Qt::NoBrush);
            q.setPen(pen);
            q.drawPath(line);
            q.restore();
        };
        if (!g_keepParts || !(plot.width() > 0)) {
            QPainterPath line;
            line.moveTo(at(0));
            for (std::size_t i = 1; i < n; ++i)
                line.lineTo(at(i));
            p.setBrush(Qt::NoBrush);
            p.setPen(pen);
            p.drawPath(line);
            continue;
        }
        std::size_t from = 0;
        for (; from + kLinePiece < n; from += kLinePiece) {
            // The first stretch keeps the line's round start whole.
            const double left = from == 0 ? outside : column(at(from).x());
            const double right = column(at(from + kLinePiece).x());
            if (!(right > left))
                continue;
            const auto [first, last] = around(from, from + kLinePiece, left, right);
            std::vector<double> key{double(s.color.rgba()), s.width, plot.width(), plot.height(),
                                    left - origin.x(), right - origin.x()};
            double top = at(first).y(), bottom = top;
            for (std::size_t i = first; i <= last; ++i) {
                const QPointF pt = at(i);
                key.push_back(pt.x() - origin.x());
                key.push_back(pt.y() - origin.y());
                top = std::min(top, pt.y());
                bottom = std::max(bottom, pt.y());
            }
            const QRectF reach = QRectF(QPointF(left, top - pad), QPointF(right, bottom + pad))
                                     .intersected(plot.adjusted(-2, -2, 2, 2));
            if (reach.isEmpty())
                continue;
            platform::ui::paintKeptPart(p, key, origin, reach, [&, first = first, last = last, left, right](QPainter& q) {
                stroke(q, first, last, left, right);
            });
        }
        const double left = from == 0 ? outside : column(at(from).x());
        const auto [first, last] = around(from, n - 1, left, plot.right() + 4);
        if (last > first)
            stroke(p, first, last, left, plot.right() + 4);
    }
    p.restore();

    for (const PopSeries& s : c.series) {
        if (s.points.empty())
            continue;
        const QPointF last = s.points.back();
        const double max = s.rightAxis ? *c.rightMax : c.yMax;
        p.setBrush(s.color);
        if (last.y() > max) {
            // The line has left the chart at the top.
            const double x = X(last.x());
            p.setPen(QPen(kInk, 1));
            p.drawPolygon(QPolygonF{QPointF(x, plot.top() - 4), QPointF(x - 5, plot.top() + 4),
                                    QPointF(x + 5, plot.top() + 4)});
        } else {
            p.setPen(QPen(kInk, 1.2));
            p.drawEllipse(QPointF(X(last.x()), Y(last.y(), s.rightAxis)), 3.3, 3.3);
        }
    }
    const QFont bold = heavy(c.font);
    const double th = QFontMetricsF(bold).height();
    for (const PopHLine& line : c.hLines) {
        if (line.label.isEmpty())
            continue;
        const double y0 = Y(line.value);
        const double top = y0 - th - 1 >= plot.top() - 2 ? y0 - th - 1 : y0 + 1;
        boxedText(p, bold, towardsInk(line.color, 0.35), line.label,
                  {plot.right() - 2 - widthOf(bold, line.label), top});
    }
    for (const PopVMark& mark : c.vMarks) {
        const double w = widthOf(bold, mark.label);
        double x = X(mark.value) + 3;
        if (x + w > plot.right())
            x = X(mark.value) - 3 - w;
        boxedText(p, bold, mark.color, mark.label, {x, plot.top() + 1});
    }
    p.restore();
}

void PopPreviewCurvePainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const auto map = [&](QPointF pt) {
        return QPointF(4 + pt.x() / 20 * (w - 8), (h - 6) - pt.y() / 1200 * (h - 14));
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double capacityY = map({0, 1000}).y();
    QPainterPath dashes;
    for (double x = 4; x < w - 4; x += 9) {
        dashes.moveTo(x, capacityY);
        dashes.lineTo(x + 5, capacityY);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF9E9E9E), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(dashes);
    QPainterPath axes;
    axes.moveTo(4, 8);
    axes.lineTo(4, h - 6);
    axes.lineTo(w - 4, h - 6);
    p.setPen(QPen(kInk, 2.2));
    p.drawPath(axes);
    if (!m_points.empty()) {
        QPainterPath curve;
        curve.moveTo(map(m_points.front()));
        for (std::size_t i = 1; i < m_points.size(); ++i)
            curve.lineTo(map(m_points[i]));
        p.setPen(QPen(QColor(0xFF3D84C6), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(curve);
    }
    p.restore();
}

}  // namespace zirvel::population
