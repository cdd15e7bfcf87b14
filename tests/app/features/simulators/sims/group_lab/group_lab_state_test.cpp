#include "app/features/simulators/sims/group_lab/model/group_lab_state.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

const GlEffect kNone{};
const GlEffect kStop{.stop = true};

GlEffect started(LabSound sound)
{
    return {.stop = false, .start = sound};
}

QStringList keysOf(const std::vector<GlControl>& controls)
{
    QStringList keys;
    for (const GlControl& c : controls)
        keys << (c.kind == GlControl::Kind::pill || c.kind == GlControl::Kind::indicators ? c.key : c.label);
    return keys;
}

const GlControl* control(const std::vector<GlControl>& controls, const QString& key)
{
    for (const GlControl& c : controls)
        if (c.key == key) return &c;
    return nullptr;
}

// Taps the pill keyed `key` in the bar the state shows now.
GlEffect tap(GlLabState& s, const QString& key)
{
    const std::vector<GlControl> bar = glControls(s.view(0));
    const GlControl* c = control(bar, key);
    EXPECT_TRUE(c) << key.toStdString();
    return c ? s.apply(*c) : GlEffect{};
}

TEST(GlLabState, EachGroupStartsOnItsFirstTabElementAndMetricWithPhenolphthalein)
{
    struct Case {
        GlGroup group;
        const char* sym;
        GlMetric metric;
    } cases[] = {{GlGroup::g1a, "Na", GlMetric::density},
                 {GlGroup::g2a, "Ca", GlMetric::density},
                 {GlGroup::g7a, "Cl", GlMetric::mp},
                 {GlGroup::g8a, "Ne", GlMetric::density}};
    for (const Case& c : cases) {
        const GlLabState s(c.group);
        EXPECT_EQ(s.exp(), GlExp::look);
        EXPECT_EQ(s.sym(), c.sym);
        EXPECT_EQ(s.metric(), c.metric);
        EXPECT_FALSE(s.running());
        ASSERT_TRUE(s.indicator());
        EXPECT_EQ(s.indicator()->id, "fenol");
        EXPECT_EQ(s.metal(), "Na");
    }
}

// The look bar never asks for an element while one is picked, in any group and after a new pick.
TEST(GlLabState, TheLookHintNeverAsksForTheElementAlreadyPicked)
{
    for (GlGroup group : {GlGroup::g1a, GlGroup::g2a, GlGroup::g7a, GlGroup::g8a}) {
        GlLabState s(group);
        for (int pick = 0; pick < 2; ++pick) {
            ASSERT_FALSE(s.sym().isEmpty());
            for (const GlControl& c : glControls(s.view(0))) {
                if (c.kind != GlControl::Kind::hint)
                    continue;
                EXPECT_NE(c.label, QString::fromUtf8("Зүүн талаас элемент сонгоорой.")) << int(group);
                EXPECT_NE(c.label, QString::fromUtf8("Савыг дарж хийг сонгоорой.")) << int(group);
            }
            s.pickSym(group == GlGroup::g8a ? "Ar" : group == GlGroup::g7a ? "Br" : "K");
        }
    }
}

TEST(GlLabState, ResetClearsTheRunsTracesAndKeepsEveryChoice)
{
    GlLabState s(GlGroup::g7a);
    s.pickExp(GlExp::salts);
    s.addHalogenWater("Br2");
    s.addHalogenWater("Cl2");
    s.pickMetric(GlMetric::bp);
    s.pickIndicator(std::nullopt);
    ASSERT_TRUE(s.running());

    EXPECT_EQ(s.reset(), kStop);
    EXPECT_FALSE(s.running());
    EXPECT_FALSE(s.halogenWater());
    EXPECT_TRUE(s.addedWaters().isEmpty());
    EXPECT_TRUE(s.tried().isEmpty());
    EXPECT_EQ(s.exp(), GlExp::salts);
    EXPECT_EQ(s.sym(), "Cl");
    EXPECT_EQ(s.metric(), GlMetric::bp);
    EXPECT_FALSE(s.indicator());

    GlLabState gases(GlGroup::g8a);
    gases.pickExp(GlExp::react);
    gases.tryReagent("O2");
    gases.pickExp(GlExp::glow);
    gases.toggleGlow(true);
    gases.reset();
    EXPECT_FALSE(gases.glowOn());
    EXPECT_FALSE(gases.glowSeen());

    GlLabState alkaline(GlGroup::g2a);
    alkaline.pickExp(GlExp::water);
    alkaline.toggleHotWater();
    alkaline.reset();
    EXPECT_TRUE(alkaline.hotWater());
}

TEST(GlLabState, TheShownTabKeepsItsRunAndAnotherTabKeepsTheAddedWaters)
{
    GlLabState s(GlGroup::g7a);
    s.pickExp(GlExp::salts);
    s.pickSym("Br");
    ASSERT_TRUE(s.running());
    EXPECT_EQ(s.pickExp(GlExp::salts), kNone);
    EXPECT_TRUE(s.running());
    EXPECT_EQ(s.halogenWater(), "Br2");

    EXPECT_EQ(s.pickExp(GlExp::compare), kStop);
    EXPECT_FALSE(s.running());
    EXPECT_FALSE(s.halogenWater());
    EXPECT_EQ(s.addedWaters(), QStringList{"Br2"});
}

TEST(GlLabState, InSaltsAHalogenBringsItsWaterAndAWaterBringsItsHalogen)
{
    struct Case {
        const char* sym;
        std::optional<QString> water;
        GlEffect effect;
    } cases[] = {{"Cl", QString("Cl2"), started(LabSound::drip)},
                 {"Br", QString("Br2"), started(LabSound::drip)},
                 {"I", QString("I2"), started(LabSound::drip)},
                 {"F", std::nullopt, kStop},
                 {"At", std::nullopt, kStop}};
    for (const Case& c : cases) {
        GlLabState s(GlGroup::g7a);
        s.pickExp(GlExp::salts);
        s.addHalogenWater("Cl2");
        EXPECT_EQ(s.pickSym(c.sym), c.effect) << c.sym;
        EXPECT_EQ(s.halogenWater(), c.water) << c.sym;
        EXPECT_EQ(s.running(), c.water.has_value()) << c.sym;
        EXPECT_EQ(s.sym(), c.sym);
    }

    // Outside salts a halogen is only chosen.
    GlLabState look(GlGroup::g7a);
    EXPECT_EQ(look.pickSym("Br"), kStop);
    EXPECT_FALSE(look.halogenWater());

    GlLabState s(GlGroup::g7a);
    s.pickExp(GlExp::salts);
    EXPECT_EQ(tap(s, "gl-add-I2"), started(LabSound::drip));
    EXPECT_EQ(s.sym(), "I");
    EXPECT_TRUE(control(glControls(s.view(0)), "gl-add-I2")->on);
    s.addHalogenWater("I2");
    EXPECT_EQ(s.addedWaters(), QStringList{"I2"});
}

TEST(GlLabState, TheWaterRunSoundsByVigor)
{
    struct Case {
        GlGroup group;
        const char* sym;
        bool hot;
        LabSound sound;
    } cases[] = {{GlGroup::g1a, "Li", false, LabSound::bubble}, {GlGroup::g1a, "Na", false, LabSound::hiss},
                 {GlGroup::g1a, "K", false, LabSound::hiss},    {GlGroup::g1a, "Rb", false, LabSound::pop},
                 {GlGroup::g1a, "Cs", false, LabSound::pop},    {GlGroup::g2a, "Be", false, LabSound::bubble},
                 {GlGroup::g2a, "Ba", false, LabSound::hiss},   {GlGroup::g2a, "Mg", true, LabSound::bubble}};
    for (const Case& c : cases) {
        GlLabState s(c.group);
        s.pickExp(GlExp::water);
        s.pickSym(c.sym);
        if (c.hot) s.toggleHotWater();
        EXPECT_EQ(tap(s, "gl-start"), started(c.sound)) << c.sym;
        EXPECT_TRUE(s.running());
    }
    for (const auto& [vigor, sound] : {std::pair{0, LabSound::bubble}, std::pair{1, LabSound::bubble},
                                       std::pair{2, LabSound::hiss}, std::pair{3, LabSound::hiss},
                                       std::pair{4, LabSound::pop}, std::pair{7, LabSound::pop}})
        EXPECT_EQ(glWaterSound(vigor), sound) << vigor;
}

TEST(GlLabState, EachStartPillPlaysItsSoundOnce)
{
    struct Case {
        GlGroup group;
        GlExp exp;
        const char* sym;
        const char* key;
        GlEffect effect;
    } cases[] = {{GlGroup::g1a, GlExp::burn, "Na", "gl-start", started(LabSound::whoosh)},
                 {GlGroup::g7a, GlExp::look, "I", "gl-heat", started(LabSound::whoosh)},
                 {GlGroup::g7a, GlExp::metals, "Cl", "gl-start", started(LabSound::whoosh)},
                 {GlGroup::g7a, GlExp::metals, "At", "gl-start", kNone},
                 {GlGroup::g8a, GlExp::balloon, "He", "gl-start", started(LabSound::whoosh)},
                 {GlGroup::g8a, GlExp::react, "Ar", "gl-try-flame", started(LabSound::hiss)},
                 {GlGroup::g8a, GlExp::react, "Ar", "gl-try-Cl2", started(LabSound::drip)},
                 {GlGroup::g8a, GlExp::glow, "Ne", "gl-glow-on", started(LabSound::ding)},
                 {GlGroup::g1a, GlExp::water, "Na", "gl-reset", kStop},
                 {GlGroup::g2a, GlExp::compare, "Ca", "gl-metric-mp", kNone}};
    for (const Case& c : cases) {
        GlLabState s(c.group);
        s.pickExp(c.exp);
        s.pickSym(c.sym);
        EXPECT_EQ(tap(s, c.key), c.effect) << c.key << " " << c.sym;
        EXPECT_EQ(s.running(), c.effect.start.has_value()) << c.key << " " << c.sym;
    }
}

TEST(GlLabState, TheCurrentGoesOnOnlyThroughAGlowingGasAndOffEndsTheRun)
{
    GlLabState s(GlGroup::g8a);
    s.pickExp(GlExp::glow);
    auto bar = glControls(s.view(0));
    EXPECT_TRUE(control(bar, "gl-glow-on")->enabled);
    EXPECT_FALSE(control(bar, "gl-glow-off")->enabled);
    EXPECT_EQ(s.toggleGlow(true), started(LabSound::ding));
    EXPECT_TRUE(s.glowOn() && s.glowSeen() && s.running());
    bar = glControls(s.view(0));
    EXPECT_TRUE(control(bar, "gl-glow-on")->on);
    EXPECT_TRUE(control(bar, "gl-glow-off")->enabled);
    EXPECT_EQ(s.toggleGlow(false), kStop);
    EXPECT_FALSE(s.glowOn() || s.running());
    EXPECT_TRUE(s.glowSeen());
    // Another gas starts dark and unseen.
    s.toggleGlow(true);
    s.pickSym("Ar");
    EXPECT_FALSE(s.glowOn() || s.glowSeen());

    s.pickSym("Rn");
    bar = glControls(s.view(0));
    EXPECT_FALSE(control(bar, "gl-glow-on")->enabled);
    EXPECT_FALSE(control(bar, "gl-glow-off")->enabled);
    EXPECT_EQ(s.toggleGlow(true), kNone);
    EXPECT_FALSE(s.glowOn() || s.running());
    EXPECT_EQ(glRadioBadge(s.view(0)), QStringLiteral("Цацраг идэвхт — ийм туршилт хийдэггүй"));
}

TEST(GlLabState, ATriedReagentStandsOnceAndLast)
{
    GlLabState s(GlGroup::g8a);
    s.pickExp(GlExp::react);
    for (const char* id : {"H2O", "O2", "H2O"}) s.tryReagent(id);
    EXPECT_EQ(s.tried(), (QStringList{"O2", "H2O"}));
    const auto bar = glControls(s.view(0));
    EXPECT_TRUE(control(bar, "gl-try-H2O")->on);
    EXPECT_FALSE(control(bar, "gl-try-O2")->on);
}

TEST(GlLabState, TheHotWaterAndMetalPillsStopARun)
{
    GlLabState s(GlGroup::g2a);
    s.pickExp(GlExp::water);
    s.startWater();
    EXPECT_EQ(tap(s, "gl-hot"), kStop);
    EXPECT_TRUE(s.hotWater());
    EXPECT_FALSE(s.running());
    EXPECT_TRUE(control(glControls(s.view(0)), "gl-hot")->on);

    GlLabState m(GlGroup::g7a);
    m.pickExp(GlExp::metals);
    m.start(LabSound::whoosh);
    EXPECT_EQ(tap(m, "gl-metal-Fe"), kStop);
    EXPECT_EQ(m.metal(), "Fe");
    EXPECT_FALSE(m.running());

    // The metric changes what is compared and leaves a run going.
    GlLabState c(GlGroup::g1a);
    c.pickExp(GlExp::compare);
    c.start(LabSound::whoosh);
    EXPECT_EQ(tap(c, "gl-metric-activity"), kNone);
    EXPECT_EQ(c.metric(), GlMetric::activity);
    EXPECT_TRUE(c.running());
}

TEST(GlControls, EachTabOffersItsControlsInOrder)
{
    struct Case {
        GlGroup group;
        GlExp exp;
        const char* sym;
        QStringList keys;
    } cases[] = {
        {GlGroup::g1a, GlExp::look, "Na", {"Элементийн шинжийг ажиглаарай. Зүүн талаас өөр элемент сонгож харьцуулж болно."}},
        {GlGroup::g8a, GlExp::look, "Ne", {"Сонгосон хийг ажиглаарай. Өөр сав дарж харьцуулж болно."}},
        {GlGroup::g7a, GlExp::look, "Cl", {"Элементийн шинжийг ажиглаарай. Зүүн талаас өөр элемент сонгож харьцуулж болно."}},
        {GlGroup::g7a, GlExp::look, "I", {"gl-heat", "gl-reset"}},
        {GlGroup::g1a, GlExp::water, "K", {"gl-start", "gl-reset", "gl-indicators"}},
        {GlGroup::g2a, GlExp::water, "Ca", {"gl-start", "gl-reset", "gl-hot", "gl-indicators"}},
        {GlGroup::g2a, GlExp::burn, "Mg", {"gl-start", "gl-reset", "Дөл тод харагдахаар тайз бараан."}},
        {GlGroup::g1a, GlExp::compare, "Na", {"gl-metric-density", "gl-metric-mp", "gl-metric-activity"}},
        {GlGroup::g7a, GlExp::compare, "Cl", {"gl-metric-mp", "gl-metric-bp", "gl-metric-color", "gl-metric-activity"}},
        {GlGroup::g8a, GlExp::compare, "Ne", {"gl-metric-density", "gl-metric-bp"}},
        {GlGroup::g7a, GlExp::salts, "Cl", {"Уусмалд нэмэх", "gl-add-Cl2", "gl-add-Br2", "gl-add-I2", "gl-reset"}},
        {GlGroup::g7a, GlExp::metals, "Cl", {"Металл", "gl-metal-Na", "gl-metal-Fe", "gl-start", "gl-reset"}},
        {GlGroup::g8a, GlExp::glow, "Ne", {"gl-glow-on", "gl-glow-off", "Гэрэлт реклам ингэж ажилладаг."}},
        {GlGroup::g8a, GlExp::glow, "Ar", {"gl-glow-on", "gl-glow-off"}},
        {GlGroup::g8a, GlExp::balloon, "He", {"gl-start", "gl-reset"}},
        {GlGroup::g8a, GlExp::react, "Ar", {"gl-try-O2", "gl-try-H2O", "gl-try-flame", "gl-try-Cl2", "gl-reset"}},
    };
    for (const Case& c : cases) {
        GlLabState s(c.group);
        s.pickExp(c.exp);
        s.pickSym(c.sym);
        EXPECT_EQ(keysOf(glControls(s.view(0))), c.keys) << c.sym;
    }

    // The compared activity is told apart by group; "Шатаах" cannot start for astatine.
    GlLabState alkali(GlGroup::g1a);
    alkali.pickExp(GlExp::compare);
    EXPECT_EQ(control(glControls(alkali.view(0)), "gl-metric-activity")->label, "Устай урвал");
    GlLabState halogens(GlGroup::g7a);
    halogens.pickExp(GlExp::compare);
    EXPECT_EQ(control(glControls(halogens.view(0)), "gl-metric-activity")->label, "Идэвх");
    halogens.pickExp(GlExp::metals);
    EXPECT_TRUE(control(glControls(halogens.view(0)), "gl-start")->enabled);
    halogens.pickSym("At");
    EXPECT_FALSE(control(glControls(halogens.view(0)), "gl-start")->enabled);
}

// The indicator in the water keeps its neutral colour until the run is past 80 %, then shows
// the medium the reaction leaves; without a run it is neutral.
TEST(GlControls, TheIndicatorShowsTheMediumFromEightyPercentOfTheRun)
{
    GlLabState s(GlGroup::g1a);
    s.pickExp(GlExp::water);
    s.pickSym("K");
    const auto mediumAt = [&](double p) {
        return control(glControls(s.view(p)), "gl-indicators")->medium;
    };
    EXPECT_EQ(mediumAt(0.9), 0);
    s.startWater();
    for (const auto& [p, medium] : {std::pair{0.0, 0}, std::pair{0.5, 0}, std::pair{0.8, 0}, std::pair{0.801, 1},
                                    std::pair{1.0, 1}})
        EXPECT_EQ(mediumAt(p), medium) << p;
    ASSERT_TRUE(s.indicator());
    EXPECT_EQ(indicatorColor(*s.indicator(), mediumAt(0.5)), 0xFFF5F1E8u);
    EXPECT_EQ(indicatorColor(*s.indicator(), mediumAt(0.9)), 0xFFE0559Bu);

    // Beryllium leaves the water as it was.
    s.pickSym("Be");
    s.startWater();
    EXPECT_EQ(mediumAt(1.0), 0);
}

TEST(GlControls, TheRadioactiveBadgeShowsInExperimentsOnly)
{
    struct Case {
        GlGroup group;
        GlExp exp;
        const char* sym;
        std::optional<QString> badge;
    } cases[] = {
        {GlGroup::g1a, GlExp::water, "Fr", QStringLiteral("Таамаг — цацраг идэвхт, лабораторид хийдэггүй")},
        {GlGroup::g2a, GlExp::burn, "Ra", QStringLiteral("Таамаг — цацраг идэвхт, лабораторид хийдэггүй")},
        {GlGroup::g7a, GlExp::salts, "At", QStringLiteral("Цацраг идэвхт — ийм туршилт хийдэггүй")},
        {GlGroup::g8a, GlExp::balloon, "Rn", QStringLiteral("Цацраг идэвхт — ийм туршилт хийдэггүй")},
        {GlGroup::g1a, GlExp::look, "Fr", std::nullopt},
        {GlGroup::g7a, GlExp::compare, "At", std::nullopt},
        {GlGroup::g1a, GlExp::water, "Cs", std::nullopt},
    };
    for (const Case& c : cases) {
        GlLabState s(c.group);
        s.pickExp(c.exp);
        s.pickSym(c.sym);
        EXPECT_EQ(glRadioBadge(s.view(0)), c.badge) << c.sym;
    }
}

}  // namespace
