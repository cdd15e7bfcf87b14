#include "app/features/simulators/sims/enzyme_lab/view/el_chart_paint.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_paint.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kLabel = 0xFF4F3E38;

QFont labelFont(double size)
{
    return elPixelFont(size, QFont::Black);
}

// The y title's box: one line when it fits, else wrapped to the canvas.
QRectF titleBox(QSizeF size, double labelSize, const QString& title)
{
    const QFontMetricsF fm(labelFont(labelSize));
    const double maxWidth = std::max(1.0, size.width() - 4);
    return fm.boundingRect(QRectF(0, 0, maxWidth, 1000), Qt::TextWordWrap, title);
}

void drawAxes(QPainter& p, QSizeF size, double labelSize, const QString& yTitle,
              const QString& xTitle, double xMin, double xMax, const std::vector<double>& ticks,
              double yMax)
{
    const QRectF plot = elChartPlot(size, labelSize, yTitle);
    const QFont font = labelFont(labelSize);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(QPen(QColor::fromRgba(qRgba(0x2A, 0x1F, 0x1D, 26)), 0.8));
    for (int i = 1; i <= 4; ++i) {
        const double y = plot.bottom() - i * plot.height() / 4;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    const QPen axis(QColor::fromRgba(kInk), 1.4);
    p.setPen(axis);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (double v : ticks) {
        const double x = plot.left() + (v - xMin) / (xMax - xMin) * plot.width();
        p.setPen(axis);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        const QString text = elTickText(v);
        const double w = fm.horizontalAdvance(text) + 1;
        p.setPen(QColor::fromRgba(kLabel));
        p.drawText(QPointF(std::clamp(x - w / 2, 0.0, std::max(0.0, size.width() - w)),
                           plot.bottom() + 4 + fm.ascent()),
                   text);
    }
    p.setPen(QColor::fromRgba(kLabel));
    for (double v : {0.0, yMax / 2, yMax}) {
        const QString text = elTickText(v);
        const double y = plot.bottom() - (yMax > 0 ? v / yMax : 0) * plot.height();
        p.drawText(QPointF(plot.left() - fm.horizontalAdvance(text) - 3,
                           y + (fm.ascent() - fm.descent()) / 2),
                   text);
    }
    const QRectF title = titleBox(size, labelSize, yTitle);
    const double titleLeft = labelSize > 9.5 || 33 + title.width() > size.width() - 2 ? 2 : 33;
    p.drawText(QRectF(titleLeft, 2, title.width() + 1, title.height() + 1), Qt::TextWordWrap,
               yTitle);
    // Below the tick labels, but never cut by the canvas's bottom edge.
    const double xTitleTop = std::min(plot.bottom() + 4 + std::max(fm.height() + 1, labelSize > 9.5 ? labelSize + 2 : 11.0),
                                      size.height() - fm.ascent() - fm.descent());
    p.drawText(QPointF(std::min(plot.right(), size.width() - 1) - fm.horizontalAdvance(xTitle),
                       xTitleTop + fm.ascent()),
               xTitle);
}

constexpr quint32 kRateOrange = 0xFFE05A24;

double markWidth(const ElLegendItem& item, const ElLegendStyle& style)
{
    switch (item.mark) {
    case ElLegendMark::dot:
        return style.dot;
    case ElLegendMark::bar:
        return style.bar;
    case ElLegendMark::dashes:
        return 2 * style.dash + 2;
    }
    return 0;
}

double markHeight(const ElLegendItem& item, const ElLegendStyle& style)
{
    return item.mark == ElLegendMark::dot ? style.dot : 3;
}

// Lines of item indices at scale s, breaking where a wrap runs past the width.
std::vector<std::vector<int>> legendLines(const std::vector<double>& widths, double width,
                                          const ElLegendStyle& style, double s)
{
    std::vector<std::vector<int>> lines(1);
    double x = 0;
    for (int i = 0; i < int(widths.size()); ++i) {
        const double w = widths[std::size_t(i)] * s;
        const double gap = lines.back().empty() ? 0 : style.itemGap * s;
        if (style.wrap && !lines.back().empty() && x + gap + w > width) {
            lines.emplace_back();
            x = 0;
        } else {
            x += gap;
        }
        lines.back().push_back(i);
        x += w;
    }
    return lines;
}

}  // namespace

ElLegendLayout elLegendLayout(const std::vector<ElLegendItem>& items, QSizeF size,
                              const ElLegendStyle& style)
{
    ElLegendLayout out;
    if (items.empty() || !(size.width() > 0) || !(size.height() > 0))
        return out;
    const QFontMetricsF fm(labelFont(style.textSize));
    const double lineH = std::max(fm.height(), style.dot);
    std::vector<double> widths;
    for (const ElLegendItem& item : items)
        widths.push_back(markWidth(item, style) + style.markGap + fm.horizontalAdvance(item.text));
    // The largest scale (at most 1) at which every line fits the width and all lines the height.
    const auto fits = [&](double s) {
        const auto lines = legendLines(widths, size.width(), style, s);
        if (lines.size() * lineH * s + (lines.size() - 1) * style.lineGap * s > size.height() + 1e-9)
            return false;
        for (const auto& line : lines) {
            double w = 0;
            for (int i : line)
                w += widths[std::size_t(i)] * s;
            w += (line.size() - 1) * style.itemGap * s;
            if (w > size.width() + 1e-9)
                return false;
        }
        return true;
    };
    double s = 1;
    for (int i = 0; i < 200 && !fits(s); ++i)
        s *= 0.97;
    out.scale = s;
    const auto lines = legendLines(widths, size.width(), style, s);
    const double totalH = lines.size() * lineH * s + (lines.size() - 1) * style.lineGap * s;
    double y = (size.height() - totalH) / 2;
    for (const auto& line : lines) {
        double w = 0;
        for (int i : line)
            w += widths[std::size_t(i)] * s;
        w += (line.size() - 1) * style.itemGap * s;
        double x = style.centred ? (size.width() - w) / 2 : 0;
        const double mid = y + lineH * s / 2;
        for (int i : line) {
            const ElLegendItem& item = items[std::size_t(i)];
            const double mw = markWidth(item, style) * s;
            const double mh = markHeight(item, style) * s;
            ElLegendPlace place;
            // Marks stand on whole pixel rows: a 3 px bar stays crisp.
            place.mark = QRectF(x, std::round(mid - mh / 2), mw, mh);
            const double textX = x + mw + style.markGap * s;
            const double textW = widths[std::size_t(i)] * s - mw - style.markGap * s;
            place.text = QRectF(textX, mid - fm.height() * s / 2, textW, fm.height() * s);
            place.baseline = QPointF(textX, mid + (fm.ascent() - fm.descent()) * s / 2);
            out.items.push_back(place);
            x += widths[std::size_t(i)] * s + style.itemGap * s;
        }
        y += (lineH + style.lineGap) * s;
    }
    return out;
}

std::vector<ElLegendItem> elProgressLegendItems(quint32 productColor)
{
    return {{bioText(QStringLiteral("Бүтээгдэхүүн")), productColor, ElLegendMark::bar},
            {bioText(QStringLiteral("Хурд")), kRateOrange, ElLegendMark::dashes}};
}

ElLegendStyle elProgressLegendStyle(bool compact)
{
    if (compact)
        return {.textSize = 12.1, .dot = 3, .bar = 12, .dash = 4, .markGap = 3, .itemGap = 8,
                .wrap = true, .centred = true};
    return {.textSize = 10, .dot = 3, .bar = 14, .dash = 5, .markGap = 4, .itemGap = 10};
}

std::vector<ElLegendItem> elSeriesLegendItems(const ElGraph& graph)
{
    std::vector<ElLegendItem> items;
    for (std::size_t i = 0; i < graph.series.size() && i < 4; ++i)
        items.push_back({graph.series[i].text, graph.series[i].color, ElLegendMark::dot});
    return items;
}

ElLegendStyle elSeriesLegendStyle(bool compact)
{
    return {.textSize = compact ? 12.1 : 10, .dot = 9, .markGap = 3, .itemGap = 8, .wrap = compact,
            .lineGap = 2};
}

void ElLegendPainter::paint(QPainter& p, QSizeF size) const
{
    const ElLegendLayout layout = elLegendLayout(m_items, size, m_style);
    if (layout.items.empty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = labelFont(m_style.textSize);
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const ElLegendItem& item = m_items[i];
        const ElLegendPlace& at = layout.items[i];
        const QColor c = QColor::fromRgba(item.color);
        switch (item.mark) {
        case ElLegendMark::dot:
            p.setPen(QPen(QColor::fromRgba(kInk), 1));
            p.setBrush(c);
            p.drawEllipse(at.mark.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case ElLegendMark::bar:
            p.fillRect(at.mark, c);
            break;
        case ElLegendMark::dashes: {
            const double w = (at.mark.width() - 2 * layout.scale) / 2;
            p.fillRect(QRectF(at.mark.left(), at.mark.top(), w, at.mark.height()), c);
            p.fillRect(QRectF(at.mark.right() - w, at.mark.top(), w, at.mark.height()), c);
            break;
        }
        }
        p.save();
        p.translate(at.baseline);
        p.scale(layout.scale, layout.scale);
        p.setFont(font);
        p.setPen(QColor::fromRgba(kLabel));
        p.drawText(QPointF(0, 0), item.text);
        p.restore();
    }
    p.restore();
}

bool ElLegendPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const ElLegendPainter*>(&old);
    return !o || o->m_items != m_items || !(o->m_style == m_style);
}

QRectF elChartPlot(QSizeF size, double labelSize, const QString& yTitle)
{
    const double top = elChartTop(labelSize, titleBox(size, labelSize, yTitle).height());
    // Below the plot: the tick labels and, under them, the x title, each a whole line.
    const QFontMetricsF fm(labelFont(labelSize));
    const double below = std::max(elChartBottom(labelSize), 4 + 2 * fm.height() + 2);
    return QRectF(QPointF(elChartLeft(labelSize), top), QPointF(size.width() - 8, size.height() - below));
}

void ElResultsPainter::paint(QPainter& p, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const ElVar var = m_graph.xVar;
    const auto [lo, hi] = elAxisRange(var);
    const QString yTitle = bioText(elResultsYTitle(var));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawAxes(p, size, m_labelSize, yTitle, bioText(elXTitle(var)), lo, hi,
             elTicks(var, m_labelSize > 9.5), m_graph.yMax());
    const QRectF plot = elChartPlot(size, m_labelSize, yTitle);
    for (const ElResult& r : m_graph.others) {
        p.setPen(QPen(QColor::fromRgba(0xFF9AA3AB), 1.4));
        p.setBrush(Qt::white);
        p.drawEllipse(elResultPoint(m_graph, r, plot), 3.2, 3.2);
    }
    for (const ElSeries& s : m_graph.series) {
        if (s.points.size() >= 2) {
            QPolygonF line;
            for (const ElResult& r : s.points)
                line << elResultPoint(m_graph, r, plot);
            p.setPen(QPen(QColor::fromRgba(s.color), 2.2, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(line);
        }
        for (const ElResult& r : s.points) {
            const bool big = m_highlight && r.no == *m_highlight;
            p.setPen(QPen(QColor::fromRgba(kInk), big ? 1.8 : 1.0));
            p.setBrush(QColor::fromRgba(s.color));
            const double radius = big ? 4.6 : 3.4;
            p.drawEllipse(elResultPoint(m_graph, r, plot), radius, radius);
        }
    }
    p.restore();
}

void ElProgressPainter::paint(QPainter& p, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const double span = elProgressSpan(m_run ? &*m_run : nullptr);
    const QString yTitle = bioText(QString::fromUtf8(kElProgressYTitle));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawAxes(p, size, m_labelSize, yTitle, bioText(QString::fromUtf8(kElProgressXTitle)), 0, span,
             elProgressTicks(span), 100);
    if (m_run && !m_run->progress.empty()) {
        const QRectF plot = elChartPlot(size, m_labelSize, yTitle);
        const ElProgressLines lines = elProgressLines(*m_run, plot, span);
        QPen dashed(QColor::fromRgba(0xFFE05A24), 1.8, Qt::CustomDashLine, Qt::FlatCap);
        dashed.setDashPattern({4 / 1.8, 3 / 1.8});  // 4 px on every 7 px
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(lines.rate);
        p.setPen(QPen(QColor::fromRgba(m_run->cond.info().color), 2.4, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPolyline(lines.product);
    }
    p.restore();
}

}  // namespace zirvel
