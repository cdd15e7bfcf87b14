#include "app/features/simulators/sims/bio_common/model/bk_soft_math.h"

#include <cmath>

namespace zirvel::bio {

namespace {

const double kSqrt2 = std::sqrt(2.0);

// The upper tail of the normal distribution.
double upperTail(double x)
{
    return 0.5 * bkErfc(x / kSqrt2);
}

}  // namespace

double bkErfc(double x)
{
    const double z = std::abs(x);
    const double t = 1 / (1 + 0.3275911 * z);
    const double y =
        t
        * (0.254829592
           + t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 + t * 1.061405429))))
        * std::exp(-z * z);
    return x >= 0 ? y : 2 - y;
}

double bkPhi(double x)
{
    return 0.5 * bkErfc(-x / kSqrt2);
}

std::optional<QPainterPath> bkShrink(const QPainterPath& path, double d)
{
    const QRectF bounds = path.boundingRect();
    const double w = bounds.width();
    const double h = bounds.height();
    if (!(w > 2 * d && h > 2 * d))
        return std::nullopt;
    const QPointF c = bounds.center();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale((w - 2 * d) / w, (h - 2 * d) / h);
    t.translate(-c.x(), -c.y());
    QPainterPath out = t.map(path);
    out.setFillRule(path.fillRule());
    return out;
}

int bkSoftOvalSize(double width, double height, double blur)
{
    const double a = (width + height) / 4;
    if (!(a > 0))
        return 0;
    const double q = std::round(a / blur * 8);
    return int(std::clamp(q, 1.0, 4000.0));
}

std::vector<BkSoftStop> bkSoftOvalStops(int q)
{
    const double b = q / 8.0;
    const double e = std::exp(-b * b / 2);
    const double norm = 0.5 * (1 - e);
    const double c = std::max(0.0, b - 2.5);
    std::vector<BkSoftStop> stops;
    stops.reserve(10);
    stops.push_back({0, norm * bkErfc(-b / kSqrt2)});
    for (int i = 0; i <= 8; ++i) {
        const double d = c + i * (b + 2 - c) / 8;
        if (d <= 0)
            continue;
        const double factor = i == 8 ? 0 : norm * bkErfc((d - b) / kSqrt2);
        stops.push_back({d / (b + 2), factor});
    }
    return stops;
}

std::array<double, 3> bkSoftFillInner(double a)
{
    return bkBandAlphas<3>({a, bkPhi(1) * a, bkPhi(1.0 / 3) * a});
}

std::array<double, 3> bkSoftFillOuter(double a)
{
    return bkBandAlphas<3>({upperTail(1.0 / 3) * a, upperTail(1) * a, upperTail(5.0 / 3) * a});
}

BkSoftStrokeBands bkSoftStrokeBands(double width, double soft, double alpha)
{
    const double h = width / 2;
    std::array<double, 4> r{};
    for (int i = 0; i < 4; ++i)
        r[i] = h + soft * 2 * i / 3;
    std::array<double, 4> targets{};
    targets[0] = (bkPhi(h / soft) - bkPhi(-h / soft)) * alpha;
    for (int i = 1; i < 4; ++i) {
        const double e = (r[i - 1] + r[i]) / 2;
        targets[i] = (bkPhi((e + h) / soft) - bkPhi((e - h) / soft)) * alpha;
    }
    BkSoftStrokeBands bands;
    bands.alphas = bkBandAlphas<4>(targets);
    for (int i = 0; i < 4; ++i)
        bands.widths[i] = 2 * r[i];
    return bands;
}

}  // namespace zirvel::bio
