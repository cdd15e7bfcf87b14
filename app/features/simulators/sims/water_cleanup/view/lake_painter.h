#pragma once
// The lake behind the trash: sky and sun, a far water band, the water with light shafts, the bed
// with pebbles, currents, murk, bubbles, sparkles, two surface lines and the splashes. One number,
// the pollution (1 = all twelve items in the lake), sets every colour and what shows at all; the
// wave phase (0..1 over six seconds) moves it. With a corner radius the lake fills its box with
// rounded corners (as the card it fills), so it needs no clip of its own.
#include "app/features/simulators/sims/water_cleanup/model/water_cleanup.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>
#include <vector>

namespace zirvel::wc {

using WcSplashList = std::shared_ptr<const std::vector<WcSplashLook>>;

// The one empty splash list, passed while nothing splashes so a still lake compares equal.
const WcSplashList& wcNoSplashes();

class LakePainter final : public platform::ui::Painter {
public:
    LakePainter(double wave, double pollution, WcSplashList splashes, double corner = 0);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    // The height of the water surface at x, for a lake `width` wide whose still surface is at
    // `base`.
    double surfaceY(double x, double width, double base, double phase = 0) const;

    // How often the cached water gradients were built, for the tests of the cache.
    static int gradientBuilds();

private:
    double m_wave;
    double m_pollution;
    WcSplashList m_splashes;
    double m_corner;
};

// The corner radius of the lake inside its card.
constexpr double kWcLakeCorner = 15.5;

}  // namespace zirvel::wc
