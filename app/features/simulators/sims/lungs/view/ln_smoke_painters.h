#pragma once
// The smoking mode's two pictures. The airway lining in section: mucus over a watery layer,
// ciliated and goblet cells on their basement membrane; in a healthy airway the cilia beat and
// arrows show the mucus carried up and away, in a smoker's the mucus is thicker, the cilia are
// stiff stubs, a tar clump lies on it and there are two goblet cells; the dust grains lie in the
// mucus. And a cluster of alveoli on a bronchiole wrapped in capillaries, healthy (seven small
// sacs) or with emphysema (two small sacs and one large one made of five). The still layers come
// from the kit's picture cache.
#include "app/features/simulators/sims/lungs/model/ln_smoke.h"
#include "platform/ui/paint/painter_view.h"

#include <vector>

namespace zirvel::lungs {

class LnAirwayPainter : public platform::ui::Painter {
public:
    LnAirwayPainter(bool smoker, double time, std::vector<LnDust> dust);
    void paint(QPainter& painter, QSizeF size) const override;
    // The cilia and the dust move every frame.
    bool shouldRepaint(const Painter&) const override { return true; }

    bool smoker;
    double time;
    std::vector<LnDust> dust;
};

class LnAlveoliPainter : public platform::ui::Painter {
public:
    explicit LnAlveoliPainter(bool emphysema);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    bool emphysema;
};

inline constexpr QRgb kLnCilia = 0xFF7FB5DA;
inline constexpr QRgb kLnStub = 0xFFA99A86;
inline constexpr QRgb kLnDustGrain = 0xFF5E524B;
inline constexpr QRgb kLnBloodCell = 0xFFB8252B;
inline constexpr QRgb kLnCapillary[4] = {0xFF3F74BC, 0xFF8E4E9A, 0xFFD9363A, 0xFFD9363A};

}  // namespace zirvel::lungs
