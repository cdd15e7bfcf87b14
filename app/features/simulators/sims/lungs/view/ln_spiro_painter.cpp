#include "app/features/simulators/sims/lungs/view/ln_spiro_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel::lungs {

namespace {

constexpr QRgb kGrid = 0x142A1F1D;  // ink at 8 %
constexpr QRgb kDotEdge = 0xFF2A1F1D;

QPen roundPen(QRgb colour, double width)
{
    QPen pen{QColor::fromRgba(colour), width};
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

LnSpiroPainter::LnSpiroPainter(const LnRing<LnSample>& samples, double now, double window, double maxLitres,
                               double residual, std::optional<double> markTop, std::optional<double> markBottom,
                               int revision, double labelSize)
    : samples(&samples)
    , now(now)
    , window(window)
    , maxLitres(maxLitres)
    , residual(residual)
    , markTop(markTop)
    , markBottom(markBottom)
    , revision(revision)
    , labelSize(labelSize)
{
}

LnSpiroPainter LnSpiroPainter::of(const LnSpiro& spiro, int revision, double labelSize)
{
    return LnSpiroPainter(spiro.samples(), spiro.time, kLnScreenWindow, lnMaxLitres(spiro.person),
                          spiro.vol().residual, spiro.markTop, spiro.markBottom, revision, labelSize);
}

bool LnSpiroPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const LnSpiroPainter&>(old);
    return revision != o.revision || now != o.now || markTop != o.markTop || markBottom != o.markBottom
           || maxLitres != o.maxLitres || labelSize != o.labelSize;
}

void LnSpiroPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double right = w - 8;
    const auto y = [&](double v) { return LnChartAxes::yAt(size, v, maxLitres); };
    const auto x = [&](double t) { return LnChartAxes::xAt(size, t, now, window); };

    // Grid and litre labels, right-aligned 4 px left of the plot.
    const QFont font = AppText::body(labelSize, {.height = 1.0, .weight = 800}).font();
    const QFontMetricsF fm(font);
    p.setFont(font);
    for (int i = 0; i <= int(std::floor(maxLitres)); ++i) {
        p.setPen(QPen(QColor::fromRgba(kGrid), 1));
        p.drawLine(QPointF(34, y(i)), QPointF(right, y(i)));
        const QString text = bioSayArgs("{0} л", {QString::number(i)});
        p.setPen(QColor::fromRgba(kLnChartLabel));
        p.drawText(QPointF(30 - fm.horizontalAdvance(text), y(i) - fm.height() / 2 + fm.ascent()), text);
    }

    // The residual volume, dashed 5 on, 4 off.
    p.setPen(roundPen(kLnChartLabel, 1.4));
    const double ry = y(residual);
    for (double at = 34; at < right; at += 9)
        p.drawLine(QPointF(at, ry), QPointF(std::min(at + 5, right), ry));

    // The trace of the window, from the last sample before it, under a clip at the plot's sides.
    if (samples && !samples->empty()) {
        const double t0 = std::max(now - window, 0.0);
        const std::size_t first = lnFirstSampleFrom(*samples, t0 - 0.1);
        QPainterPath trace;
        for (std::size_t i = first; i < samples->size(); ++i) {
            const LnSample& s = (*samples)[i];
            const QPointF point(x(s.time), y(s.volume));
            if (i == first)
                trace.moveTo(point);
            else
                trace.lineTo(point);
        }
        p.save();
        p.setClipRect(QRectF(QPointF(34, 0), QPointF(right, size.height())), Qt::IntersectClip);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(kLnTrace, 2.6));
        p.drawPath(trace);
        const LnSample& last = samples->back();
        p.setPen(roundPen(kDotEdge, 1.5));
        p.setBrush(QColor::fromRgba(kLnTrace));
        p.drawEllipse(QPointF(x(last.time), y(last.volume)), 4, 4);
        p.restore();
    }

    // The learner's marks and, with both, the measure between them.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kLnMark, 2));
    for (const std::optional<double>& mark : {markTop, markBottom}) {
        if (mark)
            p.drawLine(QPointF(34, y(*mark)), QPointF(right, y(*mark)));
    }
    if (markTop && markBottom) {
        const double ax = w - 22;
        const double yt = y(*markTop);
        const double yb = y(*markBottom);
        QPainterPath arrow(QPointF(ax, yt + 2));
        arrow.lineTo(ax, yb - 2);
        arrow.moveTo(ax - 4, yt + 8);
        arrow.lineTo(ax, yt + 2);
        arrow.lineTo(ax + 4, yt + 8);
        arrow.moveTo(ax - 4, yb - 8);
        arrow.lineTo(ax, yb - 2);
        arrow.lineTo(ax + 4, yb - 8);
        p.drawPath(arrow);
    }
}

}  // namespace zirvel::lungs
