#include "app/features/simulators/sims/common/model/shell_model.h"

#include "platform/ui/paint/colour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace {

constexpr std::array<int, 4> kCapacities{2, 8, 8, 2};
constexpr double kGoldenAngle = 2.399963;

}  // namespace

std::vector<int> shellCounts(int electrons)
{
    std::vector<int> shells;
    int remaining = std::max(electrons, 0);
    for (const int capacity : kCapacities) {
        const int t = std::min(remaining, capacity);
        shells.push_back(t);
        remaining -= t;
        if (remaining < 1)
            break;
    }
    return shells;
}

int valenceElectrons(int electrons)
{
    return shellCounts(electrons).back();
}

std::optional<BoaElement> boaElement(int z)
{
    if (z < 1 || z > int(kBoaElements.size()))
        return std::nullopt;
    return kBoaElements[size_t(z - 1)];
}

QRadialGradient simSphereGradient(QPointF centre, double radius, const QColor& colour)
{
    const QRectF square(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    return platform::ui::radialGradientIn(
        square, {-0.35, -0.4}, 0.95,
        {{0.0, platform::ui::blendToward(colour, Qt::white, 0.6)},
         {0.55, colour},
         {1.0, platform::ui::blendToward(colour, Qt::black, 0.28)}});
}

double simSphereRim(double radius)
{
    return std::clamp(0.14 * radius, 0.8, 2.0);
}

std::vector<bool> nucleonOrder(int protons, int neutrons)
{
    std::vector<bool> order;
    int p = std::max(protons, 0), n = std::max(neutrons, 0);
    order.reserve(size_t(p + n));
    while (p > 0 || n > 0) {
        if (p > 0) {
            order.push_back(true);
            --p;
        }
        if (n > 0) {
            order.push_back(false);
            --n;
        }
    }
    return order;
}

QPointF sunflowerOffset(int k, double r)
{
    const double angle = k * kGoldenAngle;
    const double d = 1.5 * r * std::sqrt(k + 0.4);
    return {d * std::cos(angle), d * std::sin(angle)};
}

AtomLayout atomLayout(int protons, int neutrons, int electrons, double spin, QSizeF size)
{
    AtomLayout out;
    const double w = size.width(), h = size.height();
    out.centre = {w / 2, h / 2};
    const double R = 0.46 * std::min(w, h);
    out.scale = R;
    const QPointF c = out.centre;

    const std::vector<int> shells = shellCounts(electrons);
    static const std::array<std::vector<double>, 3> kFractions{{
        {0.5, 0.86},
        {0.42, 0.66, 0.9},
        {0.36, 0.57, 0.78, 0.99},
    }};
    const std::vector<double>& fractions =
        kFractions[size_t(std::max<int>(int(shells.size()), 2) - 2)];
    for (const double f : fractions)
        out.shellRadii.push_back(f * R);

    const int p = std::max(protons, 0), n = std::max(neutrons, 0);
    if (p + n > 0) {
        double r = std::clamp(0.09 * R, 4.0, 22.0);
        const double cap = fractions.front() * R * 0.72;
        const double spread = (1.5 * std::sqrt(double(p + n)) + 1) * r;
        if (spread > cap)
            r = std::max(r * cap / spread, 2.5);
        const std::vector<bool> order = nucleonOrder(p, n);
        for (int k = 0; k < int(order.size()); ++k)
            out.nucleons.push_back({c + sunflowerOffset(k, r), r, order[size_t(k)]});
    } else {
        const QPointF d(0.1 * R, 0.1 * R), e(0.1 * R, -0.1 * R);
        out.cross = {QLineF(c - d, c + d), QLineF(c - e, c + e)};
        out.crossWidth = 0.06 * R;
    }

    const double v = std::clamp(0.05 * R, 3.0, 12.0);
    const int last = int(shells.size()) - 1;
    for (int i = 0; i < int(shells.size()); ++i) {
        const int count = shells[size_t(i)];
        const double sense = i % 2 == 0 ? 1 : -1;
        for (int j = 0; j < count; ++j) {
            const double angle = 2 * std::numbers::pi * j / count +
                                 sense * (0.3 - 0.05 * i) * 2 * std::numbers::pi * spin;
            const QPointF at = c + QPointF(std::cos(angle), std::sin(angle)) * out.shellRadii[size_t(i)];
            out.electrons.push_back({at, v, i, i == last});
        }
    }
    return out;
}

}  // namespace zirvel
