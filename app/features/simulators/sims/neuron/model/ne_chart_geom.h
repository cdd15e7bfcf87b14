#pragma once
// Where the voltage chart puts its plot and how it maps membrane time and voltage onto it: 0 to
// 14 ms across, −105 to +45 mV up, with room for the mV labels on the left and the ms labels
// below.
#include <QRectF>
#include <QSizeF>

namespace zirvel::neuron {

inline constexpr double kNeChartLowMv = -105;
inline constexpr double kNeChartHighMv = 45;

struct NeChartGeom {
    NeChartGeom(QSizeF size, double fontSize)
        : plot(QPointF(2.3 * fontSize + 6, 0.6 * fontSize),
               QPointF(size.width() - 6, size.height() - (5 + fontSize)))
    {
    }
    double x(double ms) const { return plot.left() + ms / 14 * plot.width(); }
    double y(double mV) const
    {
        return plot.bottom() - (mV - kNeChartLowMv) / (kNeChartHighMv - kNeChartLowMv) * plot.height();
    }
    QRectF plot;
};

}  // namespace zirvel::neuron
