#include "app/features/simulators/sims/diffusion_lab/model/dl_rate.h"

#include "platform/ui/paint/cache_registry.h"

#include <array>
#include <cmath>
#include <optional>

namespace zirvel::dl {

namespace {

struct TauCache {
    std::array<std::optional<double>, 4> taus;
    int runs = 0;
    TauCache()
    {
        platform::ui::CacheRegistry::add([this] { taus = {}; });
    }
};

TauCache& tauCache()
{
    static TauCache cache;
    return cache;
}

double displayK(DlMedium medium)
{
    if (medium == DlMedium::air)
        return dlEvenTau(DlSource::vial) / 9;
    return dlEvenTau(DlSource::drop) / (dlTempFactor(DlMedium::water, 5) * 45);
}

}  // namespace

double dlWaterViscosity(double tempK)
{
    return 2.414e-5 * std::pow(10.0, 247.8 / (tempK - 140));
}

double dlTempFactor(DlMedium medium, double tempC)
{
    const double t = tempC + 273.15;
    const double r = t / 293.15;
    if (medium == DlMedium::water)
        return r * (dlWaterViscosity(293.15) / dlWaterViscosity(t));
    return std::pow(r, 1.75);
}

double dlRateFactor(DlMedium medium, double tempC, double pAtm)
{
    return dlTempFactor(medium, tempC) * (medium == DlMedium::air ? 1 / pAtm : 1.0);
}

double dlLengthScale(double volL)
{
    return volL == 1 ? 1.0 : std::cbrt(volL);
}

double dlGridD(const DlSubstance& substance, double tempC, double pAtm, double volL)
{
    const double l = dlLengthScale(volL);
    return displayK(substance.medium) * substance.speed *
           dlRateFactor(substance.medium, tempC, pAtm) / (l * l);
}

double dlEvenTau(DlSource source)
{
    auto& slot = tauCache().taus[size_t(source)];
    if (!slot) {
        ++tauCache().runs;
        DlField field(source);
        while (!field.even() && field.time() < 20000)
            field.advance(1);
        slot = field.time();
    }
    return *slot;
}

double dlPredictedEvenSeconds(const DlSubstance& substance, double tempC, double pAtm,
                              double volL)
{
    return dlEvenTau(substance.source) / dlGridD(substance, tempC, pAtm, volL);
}

int dlEvenTauRuns()
{
    return tauCache().runs;
}

}  // namespace zirvel::dl
