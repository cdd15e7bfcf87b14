#include "app/features/simulators/sims/infection_spread/view/inf_curve_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/infection_spread/model/inf_outbreak.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_target.h"
#include "platform/ui/paint/round_strokes.h"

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

constexpr double kPastWidth = 1.2;
constexpr double kNowWidth = 2.4;

// The earlier runs, then the running one. A painter's stroke builds each line's outline with an
// arc at every join and rasterises it, far more work than the few pixels a day's segment covers
// (nine lines a repeat); on an image they are stroked straight into its pixels, and a frame being
// recorded gets them as one image drawn so.
void paintCurves(QPainter& p, const std::vector<QPolygonF>& past, const QPolygonF& now, const QRectF& reach)
{
    const QTransform device = p.deviceTransform();
    const double px = std::abs(device.m11());
    const auto strokeInto = [&](QImage& image, const QTransform& toPixels) {
        const auto stroke = [&](const QPolygonF& line, QRgb colour, double width) {
            if (line.size() < 2)
                return;
            std::vector<QPointF> points;
            points.reserve(std::size_t(line.size()));
            for (const QPointF& point : line)
                points.push_back(toPixels.map(point));
            // The days after an outbreak lie along the axis: one segment for each such stretch.
            points = platform::ui::simplifiedPolyline(points, 0.1);
            QColor c = QColor::fromRgba(colour);
            c.setAlphaF(float(c.alphaF() * p.opacity()));
            const platform::ui::RoundStroke s{c, width * px};
            platform::ui::strokeRoundPolyline(image, points, {&s, 1});
        };
        for (const QPolygonF& run : past)
            stroke(run, kInfPastCurve, kPastWidth);
        stroke(now, kInfCurveRed, kNowWidth);
    };
    // Qt draws strokes of a pixel or less as hairlines of a look of their own: those stay Qt's.
    if (kPastWidth * px > 1 && device.type() <= QTransform::TxScale && device.m22() == device.m11()) {
        if (QImage* image = platform::ui::paintedImage(p, reach)) {
            strokeInto(*image, device);
            return;
        }
        // A frame being recorded gets them as one image, a repaint that cuts through them on a
        // copy of the pixels there: either way the pixels of a frame drawn straight.
        if (platform::ui::paintThroughImage(p, reach, [&](QPainter& q) { paintCurves(q, past, now, reach); }))
            return;
        if (platform::ui::paintOnPixelCopy(p, reach, [&](QPainter& q, QImage& copy) {
                strokeInto(copy, q.deviceTransform());
            }))
            return;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kInfPastCurve, kPastWidth));
    for (const QPolygonF& run : past) {
        if (run.size() >= 2)
            p.drawPolyline(run);
    }
    if (now.size() >= 2) {
        p.setPen(roundPen(kInfCurveRed, kNowWidth));
        p.drawPolyline(now);
    }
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

bool InfCurvePainter::shouldRepaint(const Painter& old) const
{
    // The chart changes once a day (and with the runs shown): the frames between repaint nothing.
    const auto& was = static_cast<const InfCurvePainter&>(old);
    return curve != was.curve || past != was.past || maxY != was.maxY || labelSize != was.labelSize;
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

    std::vector<QPolygonF> earlier;
    earlier.reserve(past.size());
    for (const auto& run : past)
        earlier.push_back(pointsOf(run, plot, xTop, maxY));
    const QPolygonF now = pointsOf(curve, plot, xTop, maxY);
    // The lines keep within the plot but for their round ends and joins.
    paintCurves(p, earlier, now, plot.adjusted(-kNowWidth, -kNowWidth, kNowWidth, kNowWidth));
    const QPointF last = now.isEmpty() ? plot.bottomLeft() : now.back();
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor::fromRgba(kInfCurveRed));
    p.drawEllipse(last, 3, 3);
    p.restore();
}

}  // namespace zirvel::infection
