#include "app/features/simulators/sims/homeostasis/view/hs_graph_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/homeostasis/model/hs_geometry.h"
#include "app/features/simulators/sims/homeostasis/model/hs_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::homeostasis {

namespace {

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}

QPen roundPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

std::shared_ptr<const std::vector<HsSample>> shared(const std::vector<HsSample>& samples)
{
    return std::make_shared<const std::vector<HsSample>>(samples);
}

}  // namespace

void HsGraphPainter::paint(QPainter& p, QSizeF size) const
{
    const HsGraphInputs& in = m_in;
    const double left = hsGraphLeft(in.labelSize);
    const double bottom = hsGraphBottom(in.labelSize);
    const QRectF plot(QPointF(left, 2), QPointF(size.width() - 2, size.height() - bottom));
    if (plot.width() <= 4 || plot.height() <= 4 || !(in.window > 0) || !(in.yMax > in.yMin))
        return;

    const double t0 = std::max(in.now - in.window, 0.0);
    auto xOf = [&](double t) { return plot.left() + (t - t0) / in.window * plot.width(); };
    auto yOf = [&](double v) {
        return plot.bottom() - (v - in.yMin) / (in.yMax - in.yMin) * plot.height();
    };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(plot, 4, 4);
    p.fillPath(frame, Qt::white);
    p.save();
    p.setClipPath(frame, Qt::IntersectClip);

    // Grid, one line per step; the same values carry the axis labels.
    std::vector<double> ticks;
    for (double v = in.yMin; v <= in.yMax + 1e-6 && ticks.size() < 64; v += in.step)
        ticks.push_back(v);
    {
        QPainterPath grid;
        for (double v : ticks) {
            grid.moveTo(plot.left(), yOf(v));
            grid.lineTo(plot.right(), yOf(v));
        }
        p.strokePath(grid, QPen(withAlpha(kHsInk, 0.08), 1));
    }

    // The normal range.
    const double bandTop = yOf(in.band.second), bandBottom = yOf(in.band.first);
    if (bandBottom > bandTop)
        p.fillRect(QRectF(plot.left(), bandTop, plot.width(), bandBottom - bandTop),
                   withAlpha(kHsGreen, 0.13));

    for (const HsHLine& line : in.lines) {
        const double y = yOf(line.value);
        QPainterPath path;
        if (line.dashed) {
            for (double x = plot.left(); x < plot.right(); x += 7) {
                path.moveTo(x, y);
                path.lineTo(std::min(x + 4, plot.right()), y);
            }
        } else {
            path.moveTo(plot.left(), y);
            path.lineTo(plot.right(), y);
        }
        p.strokePath(path, roundPen(QColor::fromRgba(line.colour), line.width));
    }

    for (const HsSeries& series : in.series) {
        if (!series.samples || series.samples->empty())
            continue;
        const std::vector<HsSample>& samples = *series.samples;
        auto at = [&](const HsSample& s) {
            return QPointF(xOf(s.t), yOf(std::clamp(s.v, in.yMin, in.yMax)));
        };
        const QColor colour = QColor::fromRgba(series.colour);
        if (samples.size() > 1) {
            QPainterPath path(at(samples.front()));
            for (size_t i = 1; i < samples.size(); ++i)
                path.lineTo(at(samples[i]));
            QPen pen = roundPen(colour, series.width);
            if (series.dashed)
                pen.setDashPattern({5 / series.width, 4 / series.width});
            p.strokePath(path, pen);
        }
        if (!series.dashed) {
            const double r = series.width + 1;
            QPainterPath dot;
            dot.addEllipse(at(samples.back()), r, r);
            p.fillPath(dot, colour);
        }
    }

    p.restore();
    p.strokePath(frame, QPen(QColor::fromRgba(kHsInk), 1.5));

    const QFont font = AppText::body(in.labelSize, {.weight = 800}).font();
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(QColor::fromRgba(kHsLabelGrey));
    const double centre = (metrics.ascent() - metrics.descent()) / 2;
    for (double v : ticks) {
        const QString text = bioNum(v, 0);
        p.drawText(QPointF(plot.left() - 3 - metrics.horizontalAdvance(text), yOf(v) + centre), text);
    }
    const double base = plot.bottom() + 2 + metrics.ascent();
    if (!in.leftLabel.isEmpty())
        p.drawText(QPointF(plot.left(), base), in.leftLabel);
    if (!in.rightLabel.isEmpty())
        p.drawText(QPointF(plot.right() - metrics.horizontalAdvance(in.rightLabel), base),
                   in.rightLabel);
    p.restore();
}

HsGraphInputs HsGraphPainter::temperature(const HsThermo& thermo, double labelSize, bool preview)
{
    HsGraphInputs in;
    in.yMin = 35;
    in.yMax = 39;
    in.step = 1;
    in.now = thermo.timeMin;
    in.window = preview ? std::max(thermo.timeMin, 1.0) : 60;
    in.band = {kHsCoreNormalLow, kHsCoreNormalHigh};
    if (!preview)
        in.lines = {{kHsCoreNormalHigh, kHsGreen, false, 1.3}, {kHsCoreNormalLow, kHsBlue, false, 1.3}};
    in.lines.push_back({37.0, kHsPurple, true, 1.3});
    in.series = {{shared(thermo.samples), kHsCoreOrange, 2.6, false}};
    if (!preview) {
        in.leftLabel = hsText("−60 мин");
        in.rightLabel = hsText("одоо");
    }
    in.labelSize = labelSize;
    return in;
}

HsGraphInputs HsGraphPainter::glucose(const HsGlucose& g, const HsGlucose* reference,
                                      double labelSize)
{
    const bool healthy = g.body == HsBody::healthy;
    HsGraphInputs in;
    in.yMin = healthy ? 3 : 0;
    in.yMax = healthy ? 9 : 24;
    in.step = healthy ? 1 : 4;
    in.now = g.timeMin;
    in.window = 240;
    in.band = {3.9, 5.5};
    in.lines = {{kHsGlucoseAfterMealMax, kHsRed, true, 1.3}};
    if (!healthy)
        in.lines.push_back({10, kHsRed, false, 1.8});
    if (reference)
        in.series.push_back({shared(reference->samples), kHsBlue, 1.8, true});
    in.series.push_back({shared(g.samples), kHsAmber, 2.6, false});
    in.leftLabel = hsText("−4 цаг");
    in.rightLabel = hsText("одоо");
    in.labelSize = labelSize;
    return in;
}

}  // namespace zirvel::homeostasis
