#include "app/features/simulators/sims/senses/model/sn_fits.h"

#include <algorithm>
#include <cmath>

namespace zirvel::senses {

SnEyeFit SnEyeFit::of(const QSizeF& size)
{
    SnEyeFit fit;
    fit.scale = std::min(size.width() / 64.0, size.height() / 30.0);
    fit.origin = QPointF((size.width() - 64.0 * fit.scale) / 2 + 34.0 * fit.scale, size.height() / 2);
    return fit;
}

SnEarFit SnEarFit::of(const QSizeF& size)
{
    SnEarFit fit;
    fit.scale = std::min(size.width() / 420.0, size.height() / 240.0);
    fit.origin = QPointF((size.width() - 420.0 * fit.scale) / 2, (size.height() - 240.0 * fit.scale) / 2);
    return fit;
}

std::optional<double> snRetinaSigma(double blurMm, const QSizeF& size)
{
    const double side = std::min(size.width(), size.height());
    const double sigma = std::clamp(blurMm * side * 0.35, 0.0, 0.18 * side);
    if (!(sigma > 0.3))
        return std::nullopt;
    return sigma;
}

double snQuantisedSigma(double sigma)
{
    return std::round(sigma * 2) / 2;
}

}  // namespace zirvel::senses
