#include "app/features/simulators/sims/enzyme_lab/view/el_chart_paint.h"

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
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(QFont::Black);
    return font;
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
    const double xTitleTop = std::min(plot.bottom() + 4 + (labelSize > 9.5 ? labelSize + 2 : 11),
                                      size.height() - fm.ascent() - fm.descent());
    p.drawText(QPointF(std::min(plot.right(), size.width() - 1) - fm.horizontalAdvance(xTitle),
                       xTitleTop + fm.ascent()),
               xTitle);
}

}  // namespace

QRectF elChartPlot(QSizeF size, double labelSize, const QString& yTitle)
{
    const double top = elChartTop(labelSize, titleBox(size, labelSize, yTitle).height());
    return QRectF(QPointF(elChartLeft(labelSize), top),
                  QPointF(size.width() - 8, size.height() - elChartBottom(labelSize)));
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
