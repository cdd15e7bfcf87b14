#include "app/data/elements/bohr_atom.h"

#include "platform/app/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

BohrNucleus layoutBohrNucleus(int protons, int neutrons)
{
    protons = std::max(0, protons);
    neutrons = std::max(0, neutrons);
    const long long total = (long long)protons + neutrons;
    const int n = int(std::min<long long>(total, kBohrMaxNucleons));
    platform::app::SeededRandom rng(std::uint64_t(protons) * 97 + std::uint64_t(neutrons) * 31 + 7);
    int shownProtons = protons;
    if (total == 0)
        shownProtons = 0;
    else if (total > kBohrMaxNucleons)
        shownProtons = int(std::round(double(protons) * kBohrMaxNucleons / double(total)));
    BohrNucleus out;
    std::vector<char> kinds(std::size_t(n), 0);
    std::fill_n(kinds.begin(), std::min(shownProtons, n), 1);
    rng.shuffle(kinds);
    out.isProton.assign(kinds.begin(), kinds.end());
    const double golden = (3 - std::sqrt(5.0)) * std::numbers::pi;
    for (int i = 0; i < n; ++i) {
        const double r = n == 1 ? 0 : kBohrNucleusRadius * std::sqrt(double(i) / (n - 1));
        out.offsets.emplace_back(r * std::cos(i * golden), r * std::sin(i * golden));
    }
    for (QPointF& p : out.offsets) {
        const double u = rng.nextDouble();
        const double v = rng.nextDouble();
        p += QPointF((u - 0.5) * kBohrNucleusRadius * 0.05, (v - 0.5) * kBohrNucleusRadius * 0.05);
    }
    return out;
}

BohrGeometry bohrGeometry(double size, int shells, int nucleons)
{
    BohrGeometry g;
    g.size = size;
    g.shells = std::max(0, shells);
    g.coreRadius = 0.11 * size;
    g.shellStep = g.shells > 0 ? (size / 2 - 6 - g.coreRadius - 8) / g.shells : 0;
    g.electronRadius = g.shells < 5 ? 0.022 * size : 0.022 * size / 1.5;
    const double t = std::clamp((nucleons - 1) / 29.0, 0.0, 1.0);
    g.nucleonRadius = 0.045 * size + (0.025 * size / 1.5 - 0.045 * size) * t;
    return g;
}

QPointF bohrElectronOffset(const BohrGeometry& g, int shell, int electron, int count, double phase)
{
    const double r = g.shellRadius(shell + 1);
    const double angle = shell * 0.276 * std::numbers::pi + phase
                         + electron * 2 * std::numbers::pi / std::max(1, count)
                         - std::numbers::pi / 2;
    return QPointF(r * std::cos(angle), r * std::sin(angle));
}

double bohrPhase(double elapsedMs)
{
    const double turn = std::fmod(std::max(0.0, elapsedMs), 10000.0) / 10000.0;
    return turn * 2 * std::numbers::pi;
}

}  // namespace zirvel
