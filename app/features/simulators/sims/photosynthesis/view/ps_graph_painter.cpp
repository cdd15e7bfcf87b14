#include "app/features/simulators/sims/photosynthesis/view/ps_graph_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/photosynthesis/view/ps_stage_painters.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::photosynthesis {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kLabel = 0xFF4F3E38;

QPen pen(QRgb colour, double width)
{
    QPen p{QColor::fromRgba(colour), width};
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

}  // namespace

QRgb psSeriesColour(int index)
{
    return kPsSeriesColours[std::size_t(index) % std::size(kPsSeriesColours)];
}

std::vector<QRgb> psSeriesColours(const std::vector<PsSeries>& series)
{
    std::vector<QRgb> out;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (!series[i].light)
            out.push_back(psSeriesColour(int(i)));
        else
            out.push_back(psFilterColour(*series[i].light).value_or(kPsWhiteLightSeries));
    }
    return out;
}

QString psAxisLabel(PsVar xVar, double value)
{
    switch (xVar) {
    case PsVar::light: {
        QString text = bioNum(value, 4);
        const bool decimals = text.contains(u',') || text.contains(u'.');
        while (decimals && text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u',') || text.endsWith(u'.'))
            text.chop(1);
        return text;
    }
    case PsVar::soda: return bioNum(value, 1);
    case PsVar::temp: return QString::number(std::lround(value));
    case PsVar::colour: return {};
    }
    return {};
}

PsGraphPainter::PsGraphPainter(std::vector<PsSeries> series, PsVar xVar, double scale)
    : series(std::move(series))
    , xVar(xVar)
    , scale(scale)
{
}

void PsGraphPainter::paint(QPainter& p, QSizeF size) const
{
    const double k = scale;
    const double w = size.width();
    const double x0 = 22 * k;
    const double yb = size.height() - 13 * k;
    const double right = w - 8;
    const double yMax = psGraphYMax(series);
    const double xMax = psGraphXMax(series, xVar);
    const auto px = [&](double v) { return x0 + std::clamp(v / xMax, 0.0, 1.0) * (right - x0); };
    const auto py = [&](double v) { return yb - std::clamp(v / yMax, 0.0, 1.0) * (yb - 6); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kInk, 1.3));
    p.drawLine(QPointF(x0, 6), QPointF(x0, yb));
    p.drawLine(QPointF(x0, yb), QPointF(right, yb));

    const QFont font = AppText::body(9 * k, {.height = 1.0, .weight = 800}).font();
    const QFontMetricsF fm(font);
    p.setFont(font);
    const auto text = [&](double left, double centreY, const QString& s) {
        p.setPen(QColor::fromRgba(kLabel));
        p.drawText(QPointF(left, centreY - fm.height() / 2 + fm.ascent()), s);
    };
    for (double v : {0.0, yMax / 2, yMax}) {
        p.setPen(pen(kInk, 1.3));
        p.drawLine(QPointF(x0 - 3, py(v)), QPointF(x0, py(v)));
        const QString label = QString::number(std::lround(v));
        text(x0 - 4 - fm.horizontalAdvance(label), py(v), label);
    }
    for (double v : {xMax / 2, xMax}) {
        p.setPen(pen(kInk, 1.3));
        p.drawLine(QPointF(px(v), yb), QPointF(px(v), yb + 3));
        const QString label = psAxisLabel(xVar, v);
        if (label.isEmpty())
            continue;
        const double advance = fm.horizontalAdvance(label);
        text(v == xMax ? px(v) - advance : px(v) - advance / 2, yb + 8 * k, label);
    }

    const std::vector<QRgb> colours = psSeriesColours(series);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const QRgb colour = colours[i];
        const std::vector<PsPoint>& points = series[i].points;
        p.setBrush(Qt::NoBrush);
        if (points.size() >= 2) {
            QPainterPath line(QPointF(px(points[0].x), py(points[0].mean)));
            for (std::size_t j = 1; j < points.size(); ++j)
                line.lineTo(px(points[j].x), py(points[j].mean));
            p.setPen(pen(colour, 2.2));
            p.drawPath(line);
        }
        for (const PsPoint& pt : points) {
            if (pt.lo < pt.hi) {
                p.setPen(pen(colour, 1.4));
                p.drawLine(QPointF(px(pt.x), py(pt.lo)), QPointF(px(pt.x), py(pt.hi)));
            }
            p.setPen(pen(kInk, 1.0));
            p.setBrush(QColor::fromRgba(colour));
            p.drawEllipse(QPointF(px(pt.x), py(pt.mean)), 3.2, 3.2);
        }
    }
    p.restore();
}

double PsIndicatorScalePainter::markerX(double shift, double width)
{
    return width * (0.5 - std::clamp(shift, -1.0, 1.0) / 2);
}

bool PsIndicatorScalePainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const PsIndicatorScalePainter&>(old).shift != shift;
}

void PsIndicatorScalePainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor::fromRgba(0xFFF2C12E));
    g.setColorAt(0.5, QColor::fromRgba(0xFFE4573D));
    g.setColorAt(1, QColor::fromRgba(0xFF8E5CD4));
    p.setBrush(g);
    p.setPen(pen(kInk, 1.2));
    p.drawRoundedRect(QRectF(0, 0, w, h), h / 2, h / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kInk, 2.4));
    const double x = markerX(shift, w);
    p.drawLine(QPointF(x, -3), QPointF(x, h + 3));
    p.restore();
}

}  // namespace zirvel::photosynthesis
