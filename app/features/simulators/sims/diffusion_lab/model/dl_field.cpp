#include "app/features/simulators/sims/diffusion_lab/model/dl_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zirvel::dl {

const std::vector<DlSubstance>& dlSubstances()
{
    using M = DlMedium;
    using S = DlSource;
    using D = DlDetector;
    static const std::vector<DlSubstance> table = {
        {"ink", {}, 0xFF1F3A93, M::water, S::drop, 1.0, D::none},
        {"dye", {}, 0xFFE8384F, M::water, S::drop, 0.9, D::none},
        {"kmno4", QStringLiteral("KMnO₄"), 0xFF8E24AA, M::water, S::crystal, 1.6, D::none},
        {"cuso4", QStringLiteral("CuSO₄"), 0xFF2B8BE8, M::water, S::crystal, 0.8, D::none},
        {"tea", {}, 0xFFA8661E, M::water, S::bag, 0.7, D::none},
        {"perfume", {}, 0xFFE95A8F, M::air, S::vial, 0.7, D::nose},
        {"nh3", QStringLiteral("NH₃"), 0xFF7FB3D5, M::air, S::vial, 2.3, D::litmus},
        {"br2", QStringLiteral("Br₂"), 0xFFD9622B, M::air, S::vial, 1.0, D::none},
        {"i2", QStringLiteral("I₂"), 0xFF7E57C2, M::air, S::vial, 0.8, D::none},
        {"cl2", QStringLiteral("Cl₂"), 0xFFC6D84A, M::air, S::vial, 1.2, D::none},
    };
    return table;
}

const DlSubstance& dlSubstance(const QString& id)
{
    for (const DlSubstance& s : dlSubstances())
        if (id == QLatin1String(s.id))
            return s;
    return dlSubstances().front();
}

std::vector<DlSubstance> dlSubstancesOf(DlMedium medium)
{
    std::vector<DlSubstance> out;
    for (const DlSubstance& s : dlSubstances())
        if (s.medium == medium)
            out.push_back(s);
    return out;
}

std::pair<double, double> dlSourcePos(DlSource source, double time)
{
    switch (source) {
    case DlSource::drop:
        return {19.5, (std::clamp(time / 20, 0.0, 1.0) * 0.3 + 0.06) * kDlRows};
    case DlSource::crystal:
        return {19.5, 34.5};
    case DlSource::bag:
        return {19.5, 7.2};
    case DlSource::vial:
        break;
    }
    return {3.0, 25.2};
}

void DlField::advance(double amount)
{
    while (amount > 1e-9) {
        const double dt = std::min(amount, 0.2);
        step(dt);
        amount -= dt;
    }
}

void DlField::step(double dt)
{
    inject(dt);
    // A cell on an edge stands in for its missing neighbour. The rows above and below are
    // chosen once per row and the two end cells apart, so the inner loop has no branches.
    for (int i = 0; i < kDlRows; ++i) {
        const double* row = m_grids[m_current].data() + kDlCols * i;
        const double* up = i > 0 ? row - kDlCols : row;
        const double* down = i < kDlRows - 1 ? row + kDlCols : row;
        double* out = m_grids[1 - m_current].data() + kDlCols * i;
        out[0] = row[0] + dt * (row[0] + row[1] + up[0] + down[0] - 4 * row[0]);
        for (int j = 1; j < kDlCols - 1; ++j)
            out[j] = row[j] + dt * (row[j - 1] + row[j + 1] + up[j] + down[j] - 4 * row[j]);
        const int e = kDlCols - 1;
        out[e] = row[e] + dt * (row[e - 1] + row[e] + up[e] + down[e] - 4 * row[e]);
    }
    m_current = 1 - m_current;
    m_time += dt;
}

void DlField::inject(double dt)
{
    if (m_released >= 1)
        return;
    double amount = 0;
    if (m_source == DlSource::drop) {
        amount = std::min(dt / 20, 1 - m_released);
    } else {
        const double tau = m_source == DlSource::crystal ? 40 : m_source == DlSource::bag ? 60 : 30;
        amount = std::exp(-m_time / tau) - std::exp(-(m_time + dt) / tau);
        // The long exponential tail is let go at once.
        if (m_released + amount > 0.999)
            amount = 1 - m_released;
    }
    if (amount <= 0)
        return;
    const auto [x, y] = sourcePos();
    if (m_source == DlSource::bag) {
        for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            deposit(x + dx, y + dy, amount / 4);
    } else {
        deposit(x, y, amount);
    }
    m_released += amount;
}

void DlField::deposit(double x, double y, double amount)
{
    x = std::clamp(x, 0.0, 38.999);
    y = std::clamp(y, 0.0, 34.999);
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const auto at = [](int col, int row) { return size_t(col + kDlCols * row); };
    auto& conc = m_grids[m_current];
    conc[at(ix, iy)] += amount * (1 - fx) * (1 - fy);
    conc[at(ix + 1, iy)] += amount * fx * (1 - fy);
    conc[at(ix, iy + 1)] += amount * (1 - fx) * fy;
    conc[at(ix + 1, iy + 1)] += amount * fx * fy;
}

double DlField::normAt(double x, double y) const
{
    const int col = std::clamp(int(std::lround(x)), 0, kDlCols - 1);
    const int row = std::clamp(int(std::lround(y)), 0, kDlRows - 1);
    return conc()[size_t(col + kDlCols * row)] * kDlCells;
}

double DlField::mass() const
{
    double sum = 0;
    for (double c : conc())
        sum += c;
    return sum;
}

double DlField::cv() const
{
    const double m = mass();
    if (m <= 1e-9)
        return std::numeric_limits<double>::infinity();
    const double mean = m / kDlCells;
    double squares = 0;
    for (double c : conc())
        squares += (c - mean) * (c - mean);
    return std::sqrt(squares / kDlCells) / mean;
}

double DlField::uniformity() const
{
    const double v = cv();
    if (!std::isfinite(v))
        return 0;
    return std::clamp((std::log(6.0) - std::log(std::max(v, 1e-6))) /
                          (std::log(6.0) - std::log(0.1)),
                      0.0, 1.0);
}

double DlField::remaining() const
{
    return std::clamp(1 - m_released, 0.0, 1.0);
}

bool DlField::even() const
{
    return m_released > 0.95 && cv() < 0.1;
}

double DlWalkers::gauss()
{
    const double u1 = std::max(m_rng.nextDouble(), 1e-9);
    const double u2 = m_rng.nextDouble();
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

void DlWalkers::sync(const DlField& field, double amount)
{
    const auto target = size_t(std::floor(field.released() * 80));
    const auto [x0, y0] = field.sourcePos();
    while (m_xs.size() < target) {
        const double gx = gauss();
        const double gy = gauss();
        m_xs.push_back(x0 + 0.6 * gx);
        m_ys.push_back(y0 + 0.6 * gy);
    }
    const double s = std::sqrt(2 * std::max(amount, 0.0));
    const auto reflect = [](double v, double hi) {
        if (v < 0)
            v = -v;
        else if (v > hi)
            v = 2 * hi - v;
        return std::clamp(v, 0.0, hi);
    };
    for (size_t i = 0; i < m_xs.size(); ++i) {
        const double gx = gauss();
        m_xs[i] = reflect(m_xs[i] + gx * s, kDlCols - 1);
        const double gy = gauss();
        m_ys[i] = reflect(m_ys[i] + gy * s, kDlRows - 1);
    }
}

void DlWalkers::clear()
{
    m_xs.clear();
    m_ys.clear();
}

}  // namespace zirvel::dl
