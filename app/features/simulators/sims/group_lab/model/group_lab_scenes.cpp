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

// --- Halogens ---

GlIodineScene glIodineScene(const GlView& view)
{
    GlIodineScene s;
    s.shown = view.running;
    if (!s.shown) return s;
    const double p = view.progress;
    s.vapour = seg(p, 0.15, 0.7);
    s.crystal = 8 * (1 - 0.7 * seg(p, 0.2, 1));
    s.formed = int(std::lround(10 * seg(p, 0.6, 1)));
    s.label = p > 0.3;
    return s;
}

GlSaltTube glSaltTube(const GlView& view, int i)
{
    GlSaltTube t;
    t.salt = glSalts().value(i);
    const std::optional<QString> added = view.running ? view.halogenWater : std::nullopt;
    const GlHalogenWater* water = added ? glHalogenWater(*added) : nullptr;
    if (!water) return t;
    const double p = view.progress;
    t.freed = glFreedHalogen(glDisplace(*added, t.salt));
    const GlHalogenWater* freedWater = t.freed ? glHalogenWater(*t.freed) : nullptr;
    t.target = freedWater ? freedWater->look.argb : lerp(0xFFBFE3F5, water->look.argb, 0.55);
    t.mixing = seg(p, 0.12 + 0.24 * i, 0.3 + 0.24 * i);
    t.colour = lerp(0xFFBFE3F5, *t.target, t.mixing);
    t.captioned = t.mixing >= 1;
    t.dripping = seg(p, 0.02 + 0.24 * i, 0.3 + 0.24 * i);
    t.dropper = t.dripping > 0 && t.dripping < 1;
    t.dropColour = water->look.argb;
    return t;
}

quint32 glHalogenVapour(const QString& symbol)
{
    if (symbol == u"Cl") return 0xFFC6D84A;
    if (symbol == u"Br") return 0xFFD9622B;
    if (symbol == u"I") return 0xFF7E57C2;
    if (symbol == u"F") return chemColor(QStringLiteral("F2"));
    return 0xFFBFE3F5;
}

GlMetalJarScene glMetalJarScene(const GlView& view)
{
    GlMetalJarScene s;
    const double p = glSceneProgress(view);
    s.halogen = view.sym + u'2';
    s.gas = glHalogenVapour(view.sym);
    if (view.running)
        if (const auto show = glMetalHalogenShow(view.metal, s.halogen)) s.level = show->level;
    s.burning = view.running && p > 0.18 && s.level > 0;
    s.gasShown = view.sym != u"At";
    s.fade = 1 - 0.6 * seg(p, 0.2, 1);
    if (s.burning && s.gasShown) {
        const auto products = glMetalHalogen(view.metal, s.halogen).products();
        if (!products.empty()) {
            s.product = products.front().formula;
            if (const auto look = glHalideLook(*s.product)) s.productColour = look->argb;
        }
        s.smoke = (s.level / 3.0) * seg(p, 0.25, 1);
    }
    s.spoonY = view.running ? 30 + 70 * seg(p, 0, 0.16) : 30;
    s.flame = chemFlameColor(view.metal).value_or(0xFFFF9E2C);
    if (s.burning) {
        s.flare = seg(p, 0.18, 0.35) * (1 - 0.5 * seg(p, 0.85, 1));
        s.flameHeight = s.level == 3 ? 50 : s.level == 2 ? 26 : 0;
    }
    s.productLabel = s.product && p > 0.7;
    return s;
}

// --- Noble gases ---

GlGlowScene glGlowScene(const GlView& view)
{
    GlGlowScene s;
    const std::optional<ChemAppearance> look = glGlow(view.sym);
    s.on = view.glowOn && look;
    if (look) s.colour = look->argb;
    if (s.on) {
        s.caption = GlGlowScene::Caption::colour;
        s.colourName = look->nameMn;
    } else {
        s.caption = look ? GlGlowScene::Caption::unlit : GlGlowScene::Caption::radon;
    }
    return s;
}

double glGlowFlicker(double phase)
{
    return 0.88 + 0.12 * std::abs(std::sin(14 * std::numbers::pi * phase));
}

GlBalloonScene glBalloonScene(const GlView& view)
{
    GlBalloonScene s;
    s.rises = glBalloonRises(view.sym);
    const double e = view.running ? platform::time::curves::easeInOut(seg(view.progress, 0.05, 0.85)) : 0;
    s.y = 92 + ((s.rises ? 40 : 148) - 92) * e;
    s.arrow = view.running && view.progress > 0.5;
    if (const auto d = view.el().gasDensity) s.density = glNum2(*d);
    return s;
}

GlReactScene glReactScene(const GlView& view)
{
    GlReactScene s;
    if (!view.tried.isEmpty()) s.reagent = view.tried.back();
    s.a = view.running ? view.progress : 1;
    if (s.reagent == u"H2O") s.waterDepth = 30 * seg(s.a, 0, 0.4);
    if (s.reagent == u"Cl2") s.chlorine = seg(s.a, 0, 0.5);
    if (s.reagent == u"O2") s.bubbles = s.a < 0.8;
    if (s.reagent == u"flame") {
        s.splintTip = 30 + 70 * seg(s.a, 0, 0.3);
        s.splintFlame = 20 * (1 - seg(s.a, 0.35, 0.6));
        s.splintSmoke = s.a > 0.6;
    }
    s.noChange = s.reagent && s.a > 0.65;
    return s;
}

}  // namespace zirvel::gl
