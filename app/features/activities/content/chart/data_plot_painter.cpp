#include "app/features/activities/content/chart/data_plot_painter.h"

#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/path_measure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kBrown = 0xFF7A6B63;
constexpr quint32 kBlue = 0xFF3D84C6;

QColor alpha(quint32 rgb, double a)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(float(a));
    return c;
}

double baselinePx(const GraphChart& chart, const QRectF& plot)
{
    return chartYToPx(chart.y, plot, std::clamp(0.0, chart.y.min, chart.y.max));
}

QFont bubbleFont(bool wide)
{
    QFont f = AppText::display(wide ? 15 : 13, {.weight = 900}).font();
    return f;
}

}  // namespace

PlotChartPainter::PlotChartPainter(std::shared_ptr<const GraphChart> chart, ChartStyle style,
                                   std::optional<double> pickX, std::optional<int> pickCategory,
                                   bool pickWrong)
    : m_chart(std::move(chart))
    , m_style(style)
    , m_pickX(pickX)
    , m_pickCategory(pickCategory)
    , m_pickWrong(pickWrong)
{
}

void PlotChartPainter::paint(QPainter& painter, QSizeF size) const
{
    paintGraphChart(&painter, *m_chart, size, m_style, m_pickX, m_pickCategory, m_pickWrong);
}

bool PlotChartPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PlotChartPainter&>(old);
    return o.m_chart != m_chart || o.m_style.wide != m_style.wide
           || o.m_style.decimalComma != m_style.decimalComma
           || o.m_style.textScale != m_style.textScale || o.m_style.tickGap != m_style.tickGap
           || o.m_pickX != m_pickX
           || o.m_pickCategory != m_pickCategory || o.m_pickWrong != m_pickWrong;
}

DataPlotPainter::DataPlotPainter(std::shared_ptr<const DataPlotDef> def,
                                 std::vector<std::pair<DataPlotCell, QPointF>> placed,
                                 std::shared_ptr<const GraphChart> chart, DataPlotMarks marks,
                                 ChartStyle style)
    : m_def(std::move(def))
    , m_placed(std::move(placed))
    , m_chart(std::move(chart))
    , m_marks(std::move(marks))
    , m_style(style)
{
}

bool DataPlotPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const DataPlotPainter&>(old);
    return o.m_placed != m_placed || !(o.m_marks == m_marks) || o.m_chart != m_chart
           || o.m_style.wide != m_style.wide || o.m_style.textScale != m_style.textScale
           || o.m_style.decimalComma != m_style.decimalComma
           || o.m_style.tickGap != m_style.tickGap;
}

double DataPlotPainter::barCenter(const GraphChart& chart, const DataPlotCell& cell,
                                  const QRectF& plot)
{
    const auto [x0, x1] = chartBarSpan(chart, plot, cell.index, cell.series);
    return (x0 + x1) / 2;
}

QRectF DataPlotPainter::barRect(const GraphChart& chart, const DataPlotCell& cell,
                                const QRectF& plot, double value)
{
    const auto [x0, x1] = chartBarSpan(chart, plot, cell.index, cell.series);
    const double base = baselinePx(chart, plot);
    const double y = chartYToPx(chart.y, plot, value);
    return QRectF(QPointF(x0, std::min(y, base)), QPointF(x1, std::max(y, base)));
}

QPointF DataPlotPainter::pixelOf(const GraphChart& chart, const DataPlotCell& cell, QPointF value,
                                 const QRectF& plot)
{
    const double x = chart.isBar() ? barCenter(chart, cell, plot)
                                   : chartXToPx(chart.x, plot, value.x());
    return {x, chartYToPx(chart.y, plot, value.y())};
}

double DataPlotPainter::bubbleGap(bool wide, bool dragging)
{
    if (wide)
        return dragging ? 58 : 30;
    return dragging ? 50 : 26;
}

QPointF DataPlotPainter::placeBubble(QPointF p, QSizeF bubble, QSizeF area,
                                     const std::vector<QPointF>& others, double gap)
{
    const double w = bubble.width();
    const double b = bubble.height();
    const double left = std::clamp(p.x() - w / 2, 0.0, std::max(0.0, area.width() - w));
    const double maxTop = std::max(0.0, area.height() - b);
    const double rawAbove = p.y() - gap - b / 2;
    const double above = std::clamp(rawAbove, 0.0, maxTop);
    const double below = std::clamp(p.y() + gap - b / 2, 0.0, maxTop);
    auto covered = [&](double top) {
        const QRectF r = QRectF(left, top, w, b).adjusted(-6, -6, 6, 6);
        return std::any_of(others.begin(), others.end(), [&](QPointF o) {
            return r.left() <= o.x() && o.x() < r.right() && r.top() <= o.y() && o.y() < r.bottom();
        });
    };
    const bool goAbove = rawAbove >= 0 && (!covered(above) || covered(below));
    return {left, goAbove ? above : below};
}

void DataPlotPainter::paint(QPainter& p, QSizeF size) const
{
    const GraphChart& chart = *m_chart;
    const QRectF plot = chartPlotRect(chart, size, m_style);
    if (plot.width() < 20 || plot.height() < 20)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const bool wide = m_style.wide;
    const double outline = wide ? 4 : 3.5;
    auto isWrong = [this](const DataPlotCell& c) {
        return std::find(m_marks.wrong.begin(), m_marks.wrong.end(), c) != m_marks.wrong.end();
    };
    auto placedAt = [this](const DataPlotCell& c) -> std::optional<QPointF> {
        for (const auto& [cell, at] : m_placed)
            if (cell == c)
                return at;
        return std::nullopt;
    };
    const QColor ink = QColor::fromRgba(kInk);
    if (m_def->isBar()) {
        const double e = baselinePx(chart, plot);
        for (const DataPlotCell& cell : m_def->cells()) {
            const auto [x0, x1] = chartBarSpan(chart, plot, cell.index, cell.series);
            const auto at = placedAt(cell);
            if (!at) {
                QPainterPath box;
                box.addRoundedRect(QRectF(QPointF(x0 + 1, e - 12), QPointF(x1 - 1, e)), 3, 3);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor::fromRgba(isWrong(cell) ? kRed : kBrown), 2, Qt::SolidLine,
                              Qt::FlatCap));
                p.drawPath(dashPath(box, {5, 4}));
                continue;
            }
            const QColor colour = chart.series[size_t(cell.series)].color;
            if (std::fabs(e - chartYToPx(chart.y, plot, at->y())) < 1) {
                // A zero bar stays visible as a stub.
                p.setBrush(colour);
                p.setPen(QPen(ink, 2));
                p.drawRoundedRect(QRectF(QPointF(x0, e - 6), QPointF(x1, e)), 2, 2);
            }
            const QRectF halo = barRect(chart, cell, plot, at->y()).adjusted(-2.5, -2.5, 2.5, 2.5);
            if (isWrong(cell)) {
                p.setBrush(alpha(kRed, 0.28));
                p.setPen(QPen(QColor::fromRgba(kRed), outline));
                p.drawRoundedRect(halo, 5, 5);
            } else if (m_marks.active == cell) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor::fromRgba(kBlue), outline));
                p.drawRoundedRect(halo, 5, 5);
            }
        }
    } else {
        const double ring = wide ? 15 : 13;
        const bool twoSeries = chart.series.size() > 1;
        for (const auto& [cell, at] : m_placed) {
            const QPointF px = pixelOf(chart, cell, at, plot);
            if (twoSeries) {
                // Points of two series on one value (two seedlings of one height) ring each
                // other: the later series' ring goes round the earlier one, so both show.
                double r = wide ? 10 : 9;
                for (const auto& [other, value] : m_placed)
                    if (other.series < cell.series
                        && QLineF(pixelOf(chart, other, value, plot), px).length() < r)
                        r += 5;
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(chart.series[size_t(cell.series)].color, 3));
                p.drawEllipse(px, r, r);
            }
            if (isWrong(cell)) {
                p.setPen(Qt::NoPen);
                p.setBrush(alpha(kRed, 0.18));
                p.drawEllipse(px, ring, ring);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor::fromRgba(kRed), outline));
                p.drawEllipse(px, ring, ring);
            } else if (m_marks.active == cell) {
                const double r = m_marks.dragging ? ring + 6 : ring;
                p.setPen(Qt::NoPen);
                p.setBrush(alpha(kBlue, 0.16));
                p.drawEllipse(px, r, r);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor::fromRgba(kBlue), outline));
                p.drawEllipse(px, r, r);
            }
        }
    }
    if (!m_marks.lastMoved)
        return;
    const auto at = placedAt(*m_marks.lastMoved);
    if (!at)
        return;
    const QString text = dataPlotBubble(*m_def, *at, m_style.decimalComma);
    const QFont font = bubbleFont(wide);
    const QFontMetricsF metrics(font);
    const QSizeF bubble(metrics.horizontalAdvance(text) + 20, metrics.height() + 8);
    const QPointF px = pixelOf(chart, *m_marks.lastMoved, *at, plot);
    std::vector<QPointF> others;
    for (const auto& [cell, value] : m_placed)
        if (!(cell == *m_marks.lastMoved))
            others.push_back(pixelOf(chart, cell, value, plot));
    const QPointF topLeft =
        placeBubble(px, bubble, size, others, bubbleGap(wide, m_marks.dragging));
    const QRectF r(topLeft, bubble);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(r.left() + 10, r.top() + 4, r.width() - 20, r.height() - 8),
               Qt::AlignLeft | Qt::AlignVCenter, text);
}

void DataPlotAxesPainter::paint(QPainter& p, QSizeF) const
{
    const QRectF r = m_rect;
    if (r.width() < 20 || r.height() < 20)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(0xFFE9DCCB), 1.5));
    for (int i = 1; i <= 6; ++i) {
        const double x = r.left() + i * r.width() / 6;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int i = 0; i <= 4; ++i) {
        const double y = r.top() + i * r.height() / 5;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    QPainterPath axes;
    axes.moveTo(r.left(), r.top() - 6);
    axes.lineTo(r.left(), r.bottom());
    axes.lineTo(r.right() + 6, r.bottom());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(kInk), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(axes);
}

bool DataPlotAxesPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const DataPlotAxesPainter&>(old).m_rect != m_rect;
}

}  // namespace zirvel::biokit
