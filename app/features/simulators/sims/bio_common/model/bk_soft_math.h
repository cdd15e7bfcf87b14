#pragma once
// The arithmetic of the kit's soft edges: no blur filter, but gradients and a few stacked
// translucent layers whose opacities follow the normal distribution, so soft things look the
// same at every zoom and can be recorded into pictures.
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zirvel::bio {

// erfc by the rational approximation 7.1.26 of Abramowitz and Stegun (error below 1.5e-7).
double bkErfc(double x);
// The standard normal cumulative distribution.
double bkPhi(double x);

// Opacities for nested layers of one colour (the last the largest) so that the region covered by
// layers i … n−1 shows the composite opacity targets[i], each target held below 1.
template <std::size_t N> std::array<double, N> bkBandAlphas(const std::array<double, N>& targets)
{
    std::array<double, N> out{};
    double transmitted = 1;
    for (std::size_t k = N; k-- > 0;) {
        const double v = std::clamp(targets[k], 0.0, 0.999);
        const double b = std::clamp(1 - (1 - v) / transmitted, 0.0, 1.0);
        out[k] = b;
        transmitted *= 1 - b;
    }
    return out;
}

// The path scaled about the centre of its bounds so each side moves in by d; none when the
// bounds are not wider and taller than 2d.
std::optional<QPainterPath> bkShrink(const QPainterPath& path, double d);

// A soft oval's size in eighths of a blur width, which keys its gradient: 1 … 4000, or 0 when the
// oval has no size.
int bkSoftOvalSize(double width, double height, double blur);

struct BkSoftStop {
    double position;
    double factor;  // of the colour's alpha
};
// The stops of the unit-circle gradient of a soft oval of size q (eighths of a blur width).
std::vector<BkSoftStop> bkSoftOvalStops(int q);

// A soft fill's layer alphas for the composite alpha a. Inside: [0] the 4w/3 inset, [1] the 2w/3
// inset, [2] the path itself. Outside: the rings of widths 4w/3, 8w/3 and 4w.
std::array<double, 3> bkSoftFillInner(double a);
std::array<double, 3> bkSoftFillOuter(double a);

// A soft stroke's four strokes: full widths and alphas, innermost first.
struct BkSoftStrokeBands {
    std::array<double, 4> widths;
    std::array<double, 4> alphas;
};
BkSoftStrokeBands bkSoftStrokeBands(double width, double soft, double alpha);

}  // namespace zirvel::bio
