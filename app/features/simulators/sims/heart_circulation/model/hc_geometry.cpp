#include "app/features/simulators/sims/heart_circulation/model/hc_geometry.h"

#include <algorithm>
#include <cmath>

namespace zirvel::heartcirc {

HcFit HcFit::of(QSizeF size, const QRectF& design)
{
    HcFit fit;
    fit.scale =
        std::min((size.width() - 8) / design.width(), (size.height() - 8) / design.height());
    fit.offset =
        QPointF((size.width() - design.width() * fit.scale) / 2 - design.left() * fit.scale,
                (size.height() - design.height() * fit.scale) / 2 - design.top() * fit.scale);
    return fit;
}

double hcPulseWave(const std::deque<double>& beatTimes, double time)
{
    double sum = 0;
    for (double beat : beatTimes) {
        const double d = time - beat;
        if (d < 0 || d > 1.2)
            continue;
        const double bump = (d - 0.32) / 0.05;
        sum +=
            1.9 * (1 - std::exp(-d / 0.035)) * std::exp(-d / 0.16) + 0.18 * std::exp(-bump * bump);
    }
    return std::clamp(sum, 0.0, 1.2);
}

}  // namespace zirvel::heartcirc
