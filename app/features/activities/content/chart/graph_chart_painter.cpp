#include "app/features/activities/content/chart/graph_chart_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <memory>

namespace zirvel::biokit {

using platform::ui::TextBox;
using platform::ui::TextBoxOptions;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kInkSoft = 0xFF4F3E38;
constexpr quint32 kGrid = 0xFFE9DCCB;

int g_layouts = 0;

enum class Kind { title, tick, legend, pick };

TextStyle styleOf(Kind kind, bool wide, double size = 0)
{
    switch (kind) {
    case Kind::title:
        return AppText::display(wide ? 15 : 13, {.color = kInk, .weight = 900});
    case Kind::tick:
        return AppText::display(size > 0 ? size : (wide ? 14 : 12),
                                {.color = kInkSoft, .weight = 900});
    case Kind::legend:
        return AppText::body(wide ? 13 : 11.5, {.color = kInk, .weight = 800});
    case Kind::pick:
        return AppText::display(wide ? 15 : 13, {.color = 0xFFFFFFFF, .weight = 900});
    }
    return {};
}

// One laid-out text per (text, style, width, lines, scale): charts repaint on every frame of an
// animation above them and must not lay their labels out again each time.
const TextBox& layout(const QString& text, const TextStyle& style, double scale,
                      double width = platform::ui::kUnbounded, int lines = 0,
                      Qt::Alignment align = Qt::AlignLeft)
{
    using Key = std::tuple<QString, QString, double, int, double, int, double, int>;
    static std::map<Key, std::unique_ptr<TextBox>> cache;
    const Key key{text,  style.family, style.size * scale, style.weight,
                  width, lines,        style.height,       int(align)};
    if (auto it = cache.find(key); it != cache.end())
        return *it->second;
    if (cache.size() > 2048)
        cache.clear();
    ++g_layouts;
    TextBoxOptions o;
    o.maxWidth = width;
    o.maxLines = lines;
    auto ui = style.withSize(style.size * scale).toUi(align);
    auto box = std::make_unique<TextBox>(text, ui, o);
    return *cache.emplace(key, std::move(box)).first->second;
}

double heightOf(const QString& text, const TextStyle& style, double scale)
{
    return layout(text, style, scale).size().height();
}

QString tickText(const GraphAxis& axis, double v, bool comma)
{
    return tr(fmtNum(comma, axis.decimals(), v));
}

double fitSize(const QString& text, TextStyle style, double scale, double maxWidth)
{
    double size = style.size > 0 ? style.size : 13;
    while (layout(text, style.withSize(size), scale).size().width() > maxWidth && size > 8)
        size -= 0.5;
    return size;
}

}  // namespace

int chartTextLayouts()
{
    return g_layouts;
}

double chartXTickGap(const GraphChart& chart, bool wide)
{
    if (chart.isBar())
        return 5;
    for (const auto& s : chart.series)
        if (s.markers)
            return wide ? 10.25 + 2 : 9 + 2;
    return 5;
}

double chartCategoryFont(const GraphChart& chart, double width, const ChartStyle& style)
{
    const int n = std::max<int>(1, int(chart.x.categories.size()));
    const double slot = std::max(width / n - 6, 20.0);
    const TextStyle base = styleOf(Kind::tick, style.wide, 12);
    for (double size = 12;; size -= 0.5) {
        if (size <= 8)
            return size;
        TextStyle s = base.withSize(size);
        s.height = 1.1;
        bool fits = true;
        for (const QString& c : chart.x.categories) {
            const QString t = tr(c);
            const TextBox& box = layout(t, s, style.textScale, slot, 0, Qt::AlignCenter);
            if (box.lineCount() > 3 || box.size().width() > slot + 0.5) {
                fits = false;
                break;
            }
            for (const QString& word :
                 t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (std::ceil(layout(word, s, style.textScale).size().width()) > slot) {
                    fits = false;
                    break;
                }
            }
            if (!fits)
                break;
        }
        if (fits)
            return size;
    }
}

QRectF chartPlotRect(const GraphChart& chart, QSizeF size, const ChartStyle& style)
{
    const double scale = style.textScale;
    const double titleH = heightOf(QStringLiteral("Ag"), styleOf(Kind::title, style.wide), scale);
    double tickH = heightOf(QStringLiteral("0"), styleOf(Kind::tick, style.wide), scale);
    double widest = 0;
    for (double t : chart.y.ticks())
        widest = std::max(widest, layout(tickText(chart.y, t, style.decimalComma),
                                         styleOf(Kind::tick, style.wide), scale)
                                      .size()
                                      .width());
    const double left = titleH + 6 + 6 + widest + style.tickGap;
    if (chart.isBar()) {
        const double width = size.width() - 14 - left;
        const double font = chartCategoryFont(chart, width, style);
        const int n = std::max<int>(1, int(chart.x.categories.size()));
        const double slot = std::max(width / n - 6, 20.0);
        TextStyle s = styleOf(Kind::tick, style.wide, font);
        s.height = 1.1;
        for (const QString& c : chart.x.categories)
            tickH =
                std::max(tickH, layout(tr(c), s, scale, slot, 3, Qt::AlignCenter).size().height());
    }
    const double legendH =
        chart.series.size() >= 2
            ? heightOf(QStringLiteral("Ag"), styleOf(Kind::legend, style.wide), scale) + 6
            : 0;
    const double top = (chart.isBar() ? 14 : (style.wide ? 38 : 32)) + legendH;
    const double bottom =
        size.height() - (chartXTickGap(chart, style.wide) + 1 + tickH + 4 + titleH + 6);
    return QRectF(QPointF(left, top), QPointF(size.width() - 14, bottom));
}

double chartXToPx(const GraphAxis& axis, const QRectF& plot, double x)
{
    return plot.left() + (x - axis.min) / (axis.max - axis.min) * plot.width();
}

double chartYToPx(const GraphAxis& axis, const QRectF& plot, double y)
{
    return plot.bottom() - (y - axis.min) / (axis.max - axis.min) * plot.height();
}

double chartPxToX(const GraphAxis& axis, const QRectF& plot, double px)
{
    return axis.min + (px - plot.left()) / plot.width() * (axis.max - axis.min);
}

std::optional<int> chartCategoryAt(const GraphChart& chart, const QRectF& plot, double px)
{
    const int n = int(chart.x.categories.size());
    if (!chart.isBar() || n == 0 || px < plot.left() || px > plot.right())
        return std::nullopt;
    return std::clamp(int(std::floor((px - plot.left()) / plot.width() * n)), 0, n - 1);
}

int chartLabelStride(double tickSpacing, double labelHeight)
{
    if (!(tickSpacing < labelHeight + 1))
        return 1;
    return std::max(1, int(std::ceil((labelHeight + 1) / tickSpacing)));
}

std::pair<double, double> chartBarSpan(const GraphChart& chart, const QRectF& plot, int i, int j)
{
    const double n = std::max<double>(1, chart.x.categories.size());
    const double m = std::max<double>(1, chart.series.size());
    const double w = plot.width() / n;
    const double b = 0.72 * w / m;
    const double start = plot.left() + i * w + 0.14 * w + j * b + 1;
    return {start, start + b - 2};
}

namespace {

void paintCross(QPainter* p, QPointF at, bool wide)
{
    const double a = wide ? 7 : 6;
    QPainterPath cross;
    cross.moveTo(at + QPointF(-a, -a));
    cross.lineTo(at + QPointF(a, a));
    cross.moveTo(at + QPointF(a, -a));
    cross.lineTo(at + QPointF(-a, a));
    p->setPen(QPen(Qt::white, wide ? 6.5 : 6, Qt::SolidLine, Qt::RoundCap));
    p->drawPath(cross);
    p->setPen(QPen(QColor::fromRgba(kInk), wide ? 3.2 : 3, Qt::SolidLine, Qt::RoundCap));
    p->drawPath(cross);
}

}  // namespace

void paintGraphChart(QPainter* p, const GraphChart& chart, QSizeF size, const ChartStyle& style,
                     std::optional<double> pickX, std::optional<int> pickIndex, bool pickWrong)
{
    const QRectF plot = chartPlotRect(chart, size, style);
    if (plot.width() < 20 || plot.height() < 20)
        return;
    const double scale = style.textScale;
    const bool wide = style.wide;
    const QColor ink = QColor::fromRgba(kInk);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);

    // Grid and y ticks.
    const TextStyle tick = styleOf(Kind::tick, wide);
    const double labelH = heightOf(QStringLiteral("0"), tick, scale);
    const auto yTicks = chart.y.ticks();
    const double spacing =
        yTicks.size() >= 2
            ? std::fabs(chartYToPx(chart.y, plot, yTicks[1]) - chartYToPx(chart.y, plot, yTicks[0]))
            : std::numeric_limits<double>::infinity();
    const int stride = chartLabelStride(spacing, labelH);
    p->setPen(QPen(QColor::fromRgba(kGrid), 1.5));
    for (size_t k = 0; k < yTicks.size(); ++k) {
        const double y = chartYToPx(chart.y, plot, yTicks[k]);
        p->setPen(QPen(QColor::fromRgba(kGrid), 1.5));
        p->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (k % stride == 0) {
            const TextBox& t =
                layout(tickText(chart.y, yTicks[k], style.decimalComma), tick, scale);
            t.paint(p, QPointF(plot.left() - style.tickGap - t.size().width(),
                               y - t.size().height() / 2),
                    QColor::fromRgba(kInkSoft));
        }
    }

    // x axis.
    double tickH = labelH;
    const double gap = chartXTickGap(chart, wide);
    if (chart.isBar()) {
        const int n = int(chart.x.categories.size());
        const double font = chartCategoryFont(chart, plot.width(), style);
        const double slot = std::max(plot.width() / n - 6, 20.0);
        TextStyle s = styleOf(Kind::tick, wide, font);
        s.height = 1.1;
        for (int i = 0; i < n; ++i) {
            const TextBox& t =
                layout(tr(chart.x.categories[i]), s, scale, slot, 3, Qt::AlignCenter);
            const double cx = plot.left() + (i + 0.5) * plot.width() / n;
            t.paint(p, QPointF(cx - slot / 2, plot.bottom() + 5), QColor::fromRgba(kInkSoft));
            tickH = std::max(tickH, t.size().height());
        }
    } else {
        for (double v : chart.x.ticks()) {
            const double x = chartXToPx(chart.x, plot, v);
            p->setPen(QPen(QColor::fromRgba(kGrid), 1.5));
            p->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            const TextBox& t = layout(tickText(chart.x, v, style.decimalComma), tick, scale);
            const double w = t.size().width();
            const double left = w > size.width() ? 0 : std::clamp(x - w / 2, 0.0, size.width() - w);
            t.paint(p, QPointF(left, plot.bottom() + gap), QColor::fromRgba(kInkSoft));
        }
    }

    if (chart.y.min < 0 && 0 < chart.y.max) {
        const double y0 = chartYToPx(chart.y, plot, 0);
        p->setPen(QPen(QColor::fromRgba(kInkSoft), 2));
        p->drawLine(QPointF(plot.left(), y0), QPointF(plot.right(), y0));
    }

    // Axis titles.
    const TextStyle title = styleOf(Kind::title, wide);
    if (const QString xt = chart.x.title(); !xt.isEmpty()) {
        const TextBox& t =
            layout(xt, title.withSize(fitSize(xt, title, scale, plot.width())), scale);
        t.paint(p,
                QPointF(plot.center().x() - t.size().width() / 2, plot.bottom() + gap + tickH + 4),
                ink);
    }
    if (const QString yt = chart.y.title(); !yt.isEmpty()) {
        const TextBox& t = layout(
            yt, title.withSize(fitSize(yt, title, scale, plot.height() + plot.top() - 4)), scale);
        p->save();
        p->translate(6, plot.center().y() + t.size().width() / 2);
        p->rotate(-90);
        t.paint(p, QPointF(0, 0), ink);
        p->restore();
    }

    // Data.
    p->save();
    p->setClipRect(plot.adjusted(-6, -6, 6, 6));
    if (chart.isBar()) {
        const double base = chartYToPx(chart.y, plot, std::clamp(0.0, chart.y.min, chart.y.max));
        for (size_t j = 0; j < chart.series.size(); ++j) {
            const auto& s = chart.series[j];
            for (size_t i = 0; i < s.values.size(); ++i) {
                const auto [x0, x1] = chartBarSpan(chart, plot, int(i), int(j));
                const double y = chartYToPx(chart.y, plot, s.values[i]);
                const QRectF bar(QPointF(x0, std::min(y, base)), QPointF(x1, std::max(y, base)));
                QPainterPath path;
                const double r = std::min({4.0, bar.width() / 2, bar.height()});
                path.moveTo(bar.bottomLeft());
                path.lineTo(bar.left(), bar.top() + r);
                path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
                path.lineTo(bar.right() - r, bar.top());
                path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
                path.lineTo(bar.bottomRight());
                path.closeSubpath();
                p->setBrush(s.color);
                p->setPen(QPen(ink, 2));
                p->drawPath(path);
            }
        }
    } else {
        for (const auto& s : chart.series) {
            QPainterPath line;
            for (size_t k = 0; k < s.points.size(); ++k) {
                const QPointF at(chartXToPx(chart.x, plot, s.points[k].x()),
                                 chartYToPx(chart.y, plot, s.points[k].y()));
                k == 0 ? line.moveTo(at) : line.lineTo(at);
            }
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(s.color, wide ? 5 : 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->drawPath(line);
        }
    }
    p->restore();

    // Axes.
    QPainterPath axes;
    axes.moveTo(plot.left(), plot.top() - 6);
    axes.lineTo(plot.left(), plot.bottom());
    axes.lineTo(plot.right() + 6, plot.bottom());
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->drawPath(axes);

    if (!chart.isBar()) {
        for (const auto& s : chart.series) {
            if (!s.markers)
                continue;
            for (QPointF pt : s.points) {
                if (pt.x() < chart.x.min || pt.x() > chart.x.max || pt.y() < chart.y.min
                    || pt.y() > chart.y.max)
                    continue;
                paintCross(p,
                           {chartXToPx(chart.x, plot, pt.x()), chartYToPx(chart.y, plot, pt.y())},
                           wide);
            }
        }
    }

    // Legend, right-aligned, series in their own order.
    if (chart.series.size() >= 2) {
        const TextStyle legend = styleOf(Kind::legend, wide);
        double right = plot.right() - 4;
        for (auto it = chart.series.rbegin(); it != chart.series.rend(); ++it) {
            const TextBox& t = layout(tr(it->label), legend, scale);
            const double left = right - t.size().width();
            t.paint(p, QPointF(left, 2), ink);
            const QRectF swatch(left - 5 - 13, 2 + t.size().height() / 2 - 6, 13, 12);
            p->setPen(Qt::NoPen);
            p->setBrush(it->color);
            p->drawRoundedRect(swatch, 3, 3);
            right = left - 18 - 12;
        }
    }

    const QColor pickInk = pickWrong ? QColor::fromRgba(AppColors::red) : ink;
    if (pickX && !chart.isBar()) {
        const double cx = chartXToPx(chart.x, plot, *pickX);
        p->setPen(QPen(pickInk, 2.5, Qt::SolidLine, Qt::RoundCap));
        for (double y = plot.bottom(); y > plot.top(); y -= 11)
            p->drawLine(QPointF(cx, y), QPointF(cx, std::max(y - 6, plot.top())));
        for (const auto& s : chart.series) {
            if (const auto v = s.yAt(*pickX)) {
                p->setBrush(QColor::fromRgba(0xFFFFD166));
                p->setPen(QPen(pickInk, 3));
                const double r = wide ? 9 : 8;
                p->drawEllipse(QPointF(cx, chartYToPx(chart.y, plot, *v)), r, r);
            }
        }
        const QString text =
            withUnit(fmtNum(style.decimalComma, chart.x.snapDecimals(), *pickX), chart.x.unit);
        const TextBox& t = layout(text, styleOf(Kind::pick, wide), scale);
        const double w = t.size().width() + 22;
        const double h = t.size().height() + 8;
        const double left = w > size.width() ? 0 : std::clamp(cx - w / 2, 0.0, size.width() - w);
        const QRectF pill(left, plot.top() - 6 - h, w, h);
        p->setPen(Qt::NoPen);
        p->setBrush(pickInk);
        p->drawRoundedRect(pill, h / 2, h / 2);
        t.paint(p, pill.topLeft() + QPointF(11, 4), Qt::white);
    }
    if (pickIndex && chart.isBar() && !chart.x.categories.isEmpty()) {
        const double w = plot.width() / chart.x.categories.size();
        const QRectF frame(QPointF(plot.left() + w * *pickIndex + 3, plot.top() - 4),
                           QPointF(plot.left() + w * *pickIndex + 3 + w - 6, plot.bottom()));
        QPainterPath outline;
        outline.addRoundedRect(frame, 10, 10);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(pickInk, 3, Qt::SolidLine, Qt::RoundCap));
        p->drawPath(dashedOutline(outline, 8, 6));
    }
    p->restore();
}

GraphChartView::GraphChartView(GraphChart chart, ChartStyle style, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_chart(std::move(chart))
    , m_style(style)
{
    setObjectName(QStringLiteral("bio-chart"));
    // A banner animating above would otherwise repaint every grid line and label each frame.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void GraphChartView::setPick(std::optional<double> pickX, std::optional<int> pickIndex, bool wrong)
{
    if (pickX == m_pickX && pickIndex == m_pickIndex && wrong == m_pickWrong)
        return;
    m_pickX = pickX;
    m_pickIndex = pickIndex;
    m_pickWrong = wrong;
    update();
}

void GraphChartView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintGraphChart(painter, m_chart, size(), m_style, m_pickX, m_pickIndex, m_pickWrong);
}

}  // namespace zirvel::biokit
