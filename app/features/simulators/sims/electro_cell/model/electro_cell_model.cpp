#include "app/features/simulators/sims/electro_cell/model/electro_cell_model.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace zirvel::ec {

QPointF ecAlong(const std::vector<QPointF>& points, double f)
{
    if (points.empty()) return {};
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += QLineF(points[i - 1], points[i]).length();
    const double target = std::clamp(f, 0.0, 1.0) * total;
    double before = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const double length = QLineF(points[i - 1], points[i]).length();
        if (before + length >= target) {
            const double k = length > 0 ? (target - before) / length : 0;
            return points[i - 1] + (points[i] - points[i - 1]) * k;
        }
        before += length;
    }
    return points.back();
}

EcLayout ecLayout(QSizeF size)
{
    const double w = size.width(), h = size.height();
    EcLayout l;
    l.frame = QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2);
    l.zincBeaker = QRectF(QPointF(0.1 * w, 0.42 * h), QPointF(0.4 * w, 0.92 * h));
    l.copperBeaker = QRectF(QPointF(0.6 * w, 0.42 * h), QPointF(0.9 * w, 0.92 * h));
    const double rodTop = 0.3 * h, rodBottom = 0.92 * h - 10;
    const double zx = l.zincBeaker.center().x(), cx = l.copperBeaker.center().x();
    l.zincRod = QRectF(QPointF(zx - 9, rodTop), QPointF(zx + 9, rodBottom));
    l.copperRod = QRectF(QPointF(cx - 9, rodTop), QPointF(cx + 9, rodBottom));
    l.wireY = 0.3 * h - 26;
    l.bulb = QPointF(0.5 * w, l.wireY);
    l.wire = {QPointF(zx, rodTop),           QPointF(zx, l.wireY),          QPointF(0.5 * w - 16, l.wireY),
              QPointF(0.5 * w + 16, l.wireY), QPointF(cx, l.wireY),          QPointF(cx, rodTop)};
    return l;
}

double ecElectronFraction(int i, double t)
{
    const double f = std::fmod(double(i) / kEcElectrons + t, 1.0);
    return f < 0 ? f + 1 : f;
}

std::array<QPointF, kEcElectrons> ecElectrons(const EcLayout& layout, double t)
{
    std::array<QPointF, kEcElectrons> out;
    for (int i = 0; i < kEcElectrons; ++i) out[size_t(i)] = ecAlong(layout.wire, ecElectronFraction(i, t));
    return out;
}

}  // namespace zirvel::ec
