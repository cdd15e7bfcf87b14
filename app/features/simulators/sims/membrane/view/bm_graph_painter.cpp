#include "app/features/simulators/sims/membrane/view/bm_graph_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/model/bm_osmosis.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::membrane {

using bio::bkA;
using bio::bkFillExact;
using bio::bkStrokeExact;
using bio::kBkInk;
namespace style = bio::bk_style;

namespace {

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

void disc(QPainter& p, QPointF at, double r, QRgb fill)
{
    QPainterPath path;
    path.addEllipse(at, r, r);
    bkFillExact(p, path, QColor::fromRgba(fill));
    bkStrokeExact(p, path, QColor::fromRgba(kBkInk), 1.6, style::butt);
}

// "−20", "0", "+10": the true minus sign, a plus before positive values.
QString signedWhole(int v)
{
    if (v < 0)
        return QStringLiteral("\u2212%1").arg(-v);
    if (v > 0)
        return QStringLiteral("+%1").arg(v);
    return QStringLiteral("0");
}

QFont labelFont(double size)
{
    return AppText::body(size, {.weight = 800}).font();
}

constexpr int kYValues[] = {-20, -10, 0, 10, 20};
constexpr double kXValues[] = {0.0, 0.2, 0.4, 0.6};
// Between a label and the axis it names, and between a label and the canvas edge.
constexpr double kLabelGap = 4;
constexpr double kEdgeGap = 2;
constexpr double kTickDrop = 3;

}  // namespace

BmGraphGeom BmGraphPainter::geomOf(QSizeF size, double labelSize)
{
    const QFontMetricsF metrics(labelFont(labelSize));
    double yWidest = 0;
    for (int v : kYValues)
        yWidest = std::max(yWidest, metrics.horizontalAdvance(zirvel::tr(signedWhole(v))));
    const double firstX = metrics.horizontalAdvance(zirvel::tr(bioNum(kXValues[0], 1)));
    const double lastX = metrics.horizontalAdvance(zirvel::tr(bioNum(kXValues[std::size(kXValues) - 1], 1)));
    const double h = metrics.height();
    // The +20 and −20 labels are centred on the plot's top and bottom lines, the first and last
    // concentrations on its left and right ends.
    const double left = std::max({30.0, kEdgeGap + yWidest + kLabelGap, kEdgeGap + firstX / 2});
    const double top = std::max(10.0, kEdgeGap + h / 2);
    const double right = std::max(10.0, kEdgeGap + lastX / 2);
    const double bottom = std::max(22.0, kTickDrop + h + kEdgeGap);
    return BmGraphGeom::of(size, QMarginsF(left, top, right, bottom));
}

BmGraphPainter::BmGraphPainter(Params params)
    : m(std::move(params))
{
}

void BmGraphPainter::paint(QPainter& p, QSizeF size) const
{
    const BmGraphGeom g = geomOf(size, m.labelSize);
    const QRectF plot = g.plot;
    const QColor ink = QColor::fromRgba(kBkInk);

    QPainterPath grid;
    for (int v : {-20, -10, 10, 20}) {
        grid.moveTo(plot.left(), g.yOf(v));
        grid.lineTo(plot.right(), g.yOf(v));
    }
    bkStrokeExact(p, grid, QColor::fromRgba(bkA(kBkInk, 0.12)), 1, style::butt);
    bkStrokeExact(p, line(plot.topLeft(), plot.bottomLeft()), ink, 1.3, style::butt);
    bkStrokeExact(p, line({plot.left(), g.yOf(0)}, {plot.right(), g.yOf(0)}), ink, 1.8, style::butt);

    const QFont font = labelFont(m.labelSize);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(ink);
    for (int v : kYValues) {
        const QString text = zirvel::tr(signedWhole(v));
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.height();
        p.drawText(QRectF(plot.left() - kLabelGap - w, g.yOf(v) - h / 2, w, h), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    QPainterPath ticks;
    for (double c : kBmSucrose) {
        ticks.moveTo(g.xOf(c), plot.bottom() - 3);
        ticks.lineTo(g.xOf(c), plot.bottom() + 1);
    }
    bkStrokeExact(p, ticks, ink, 1.2, style::butt);
    p.setPen(ink);
    for (double c : kXValues) {
        const QString text = zirvel::tr(bioNum(c, 1));
        const double w = metrics.horizontalAdvance(text);
        p.drawText(QRectF(g.xOf(c) - w / 2, plot.bottom() + kTickDrop, w, metrics.height()),
                   Qt::AlignHCenter | Qt::AlignTop, text);
    }

    if (m.pcts) {
        QPolygonF points;
        const std::size_t n = std::min<std::size_t>(m.pcts->size(), std::size(kBmSucrose));
        for (std::size_t i = 0; i < n; ++i)
            points << QPointF(g.xOf(kBmSucrose[i]), g.yOf(std::clamp((*m.pcts)[i], -20.0, 20.0)));
        QPainterPath data;
        data.addPolygon(points);
        bkStrokeExact(p, data, QColor::fromRgba(kBmWaterBlue), 2.2, style::butt);
        QPainterPath crosses;
        for (const QPointF& q : points) {
            crosses.moveTo(q + QPointF(-4, -4));
            crosses.lineTo(q + QPointF(4, 4));
            crosses.moveTo(q + QPointF(-4, 4));
            crosses.lineTo(q + QPointF(4, -4));
        }
        bkStrokeExact(p, crosses, ink, 2, style::butt);
    }
    if (m.crossing)
        disc(p, {g.xOf(*m.crossing), g.yOf(0)}, 6, kBmCrossingGreen);
    if (m.showMarker) {
        const double x = g.xOf(m.marker);
        QPainterPath dashes;
        for (double y = plot.top(); y < plot.bottom(); y += 9) {
            dashes.moveTo(x, y);
            dashes.lineTo(x, std::min(y + 5, plot.bottom()));
        }
        bkStrokeExact(p, dashes, QColor::fromRgba(kBmMarkerOrange), 2.2, style::butt);
        disc(p, {x, plot.bottom()}, 7.5, kBmMarkerOrange);
    }
}

}  // namespace zirvel::membrane
