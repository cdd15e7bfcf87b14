#include "app/features/simulators/sims/infection_spread/view/inf_curve_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/infection_spread/model/inf_outbreak.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zirvel::infection {

namespace {

QFont labelFont(double size)
{
    return AppText::body(size, {.height = 1.0, .weight = 800}).font();
}

QPolygonF pointsOf(const std::vector<int>& values, const QRectF& plot, int maxX, int maxY)
{
    QPolygonF points;
    points.reserve(qsizetype(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = plot.left() + plot.width() * double(i) / maxX;
        const double y = plot.bottom() - plot.height() * std::min(values[i], maxY) / double(maxY);
        points << QPointF(x, y);
    }
    return points;
}

QPen roundPen(QRgb colour, double width)
{
    QPen pen(QColor::fromRgba(colour), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

InfCurvePainter::InfCurvePainter(std::vector<int> curve, std::vector<std::vector<int>> past, int maxY,
                                 double labelSize)
    : curve(std::move(curve))
    , past(std::move(past))
    , maxY(std::max(1, maxY))
    , labelSize(labelSize)
{
}

bool InfCurvePainter::shouldRepaint(const Painter&) const
{
    return true;
}

int InfCurvePainter::maxX() const
{
    int longest = int(curve.size()) - 1;
    for (const auto& p : past)
        longest = std::max(longest, int(p.size()) - 1);
    return niceMaxX(longest);
}

QRectF InfCurvePainter::plotRect(QSizeF size) const
{
    const QFontMetricsF fm(labelFont(labelSize));
    const double left = fm.horizontalAdvance(QString::number(maxY)) + 5;
    const double bottom = size.height() - fm.height() - 2;
    return QRectF(QPointF(left, 6), QPointF(size.width() - 6, bottom));
}

void InfCurvePainter::paint(QPainter& p, QSizeF size) const
{
    const QRectF plot = plotRect(size);
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const int xTop = maxX();
    const QFont font = labelFont(labelSize);
    const QFontMetricsF fm(font);
    const QColor ink = QColor::fromRgba(kInfInk);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Grid at the middle and the top.
    QColor grid = ink;
    grid.setAlphaF(0.12f);
    p.setPen(QPen(grid, 1));
    for (int j = 1; j <= 2; ++j) {
        const double y = plot.bottom() - j * (plot.bottom() - 6) / 2;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // Axes.
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(plot.left(), 6), plot.bottomLeft(), plot.bottomRight()}));

    // Labels.
    p.setFont(font);
    p.setPen(ink);
    for (const int v : {0, maxY / 2, maxY}) {
        const QString text = QString::number(v);
        const double y = plot.bottom() - plot.height() * v / double(maxY);
        p.drawText(QPointF(plot.left() - 3 - fm.horizontalAdvance(text), y - fm.height() / 2 + fm.ascent()), text);
    }
    const double baseline = plot.bottom() + 1 + fm.ascent();
    const QString zero = QStringLiteral("0");
    p.drawText(QPointF(plot.left() - fm.horizontalAdvance(zero) / 2, baseline), zero);
    const QString end = QString::number(xTop);
    p.drawText(QPointF(plot.right() - fm.horizontalAdvance(end), baseline), end);
    const QString days = bioSay("өдөр");
    p.drawText(QPointF(plot.center().x() - fm.horizontalAdvance(days) / 2, baseline), days);

    // Earlier runs, then the running one.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kInfPastCurve, 1.2));
    for (const auto& run : past) {
        if (run.size() >= 2)
            p.drawPolyline(pointsOf(run, plot, xTop, maxY));
    }
    const QPolygonF now = pointsOf(curve, plot, xTop, maxY);
    if (now.size() >= 2) {
        p.setPen(roundPen(kInfCurveRed, 2.4));
        p.drawPolyline(now);
    }
    const QPointF last = now.isEmpty() ? plot.bottomLeft() : now.back();
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor::fromRgba(kInfCurveRed));
    p.drawEllipse(last, 3, 3);
    p.restore();
}

}  // namespace zirvel::infection
