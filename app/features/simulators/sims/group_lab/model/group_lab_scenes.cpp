#include "app/features/simulators/sims/group_lab/model/group_lab_scenes.h"

#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <cmath>
#include <numbers>

namespace zirvel::gl {

namespace {

double seg(double p, double a, double b)
{
    return platform::time::interval(p, a, b);
}

quint32 lerp(quint32 a, quint32 b, double t)
{
    return platform::ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), t).rgba();
}

}  // namespace

double glSceneProgress(const GlView& view)
{
    return view.running ? view.progress : 0;
}

double glSwimX(bool darts, bool floats, double u)
{
    if (darts) return 150 + 80 * std::sin(2.2 * std::numbers::pi * u);
    if (floats) return 150 + 30 * u;
    return 150;
}

GlWaterScene glWaterScene(const GlView& view)
{
    GlWaterScene s;
    const double p = glSceneProgress(view);
    if (view.running) s.outcome = glWater(view.sym, view.hotWater);
    s.reacts = s.outcome && s.outcome->reacts;
    s.vigor = s.reacts ? s.outcome->vigor : 0;
    s.floats = metalFloats(view.sym);
    s.darts = s.floats && (view.sym == u"Na" || view.sym == u"K");
    s.faint = glWaterFaint(view.sym);
    s.swim = seg(p, 0.15, 1);
    s.pieceX = s.reacts ? glSwimX(s.darts, s.floats, s.swim) : 150;
    if (view.running) {
        const double bottom = s.floats ? 98 : 160, fall = s.floats ? 0.12 : 0.22;
        s.pieceY = 40 + (bottom - 40) * platform::time::curves::easeIn(seg(p, 0, fall));
    }
    double k = 0;
    if (s.reacts) k = s.vigor >= 4 ? seg(p, 0.15, 0.45) : s.swim * (view.sym == u"Mg" ? 0.35 : 0.85);
    s.size = 24 * (1 - k);

    if (s.reacts && view.indicator && p > 0.15)
        s.medium = indicatorColor(*view.indicator, glWaterMedium(view.sym, s.outcome));
    if (view.indicator) s.water = lerp(s.water, indicatorColor(*view.indicator, 0), 0.8);
    if (s.medium) s.water = lerp(s.water, *s.medium, (s.faint ? 0.22 : 0.6) * seg(p, 0.55, 1));
    if (s.reacts && view.sym == u"Ca") s.water = lerp(s.water, 0xFFFFFFFF, 0.35 * seg(p, 0.4, 1));

    s.tongs = !view.running;
    s.pieceShown = s.size > 1.5;
    s.molten = s.darts && s.reacts && p > 0.2;
    s.bubbles = s.reacts && p > 0.15 && p < 0.98;
    s.hydrogenLabel = s.reacts && p > 0.35;
    s.burst = s.vigor >= 4 && p > 0.14 && p < 0.5;
    if (s.outcome && s.outcome->flame && p > 0.18 && s.size > 2) s.flame = s.outcome->flame;
    return s;
}

GlBurnScene glBurnScene(const GlView& view)
{
    const double p = glSceneProgress(view);
    GlBurnScene s{.outcome = glBurn(view.sym)};
    const auto products = s.outcome.products();
    if (!products.empty()) s.product = products.front().formula;
    s.flame = chemFlameColor(view.sym);
    s.burning = view.running && p > 0.12;
    s.e = seg(p, 0.12, 0.32);
    s.size = 30 * (1 - 0.25 * seg(p, 0.3, 1));
    s.piece = lerp(chemColor(view.sym), chemColor(s.product, 0xFFF4F4F0), seg(p, 0.45, 0.95));
    s.glare = s.burning && view.sym == u"Mg";
    s.sparks = s.burning && s.flame.has_value();
    s.label = view.running && p > 0.8;
    return s;
}

}  // namespace zirvel::gl
