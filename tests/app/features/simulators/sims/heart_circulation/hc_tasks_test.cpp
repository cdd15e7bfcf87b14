#include "app/features/simulators/sims/heart_circulation/model/hc_tasks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zirvel::heartcirc;

struct Models {
    HcHeart heart;
    HcLoop loop;
    HcPulse pulse{0};
    std::optional<HcSeg> picked;
    std::optional<HcChamber> tapped;

    HcCheck check(HcTask task) const
    {
        return hcCheckTask(task, picked, heart, loop, pulse, tapped);
    }
};

// Chooses a leak and moves the heart on by one frame of the given length.
void leakFor(HcHeart& heart, HcValve valve, double seconds)
{
    heart.setFaulty(valve);
    heart.advance(seconds);
}

void countPulse(HcPulse& pulse, int taps)
{
    pulse.startCount();
    for (int i = 0; i < taps; ++i)
        pulse.tap();
    for (int i = 0; i < 15 * 60 + 3; ++i)
        pulse.advance(1.0 / 60);
}

void runAndSettle(HcPulse& pulse)
{
    pulse.run();
    for (int i = 0; i < 2 * 60 + 3; ++i)
        pulse.advance(1.0 / 60);
}

TEST(HcTasksTest, ChecksAndHints)
{
    // A person resting at 72 makes 18 beats in a count; right after a run about 30.
    std::uint64_t seed = 0;
    while (HcPulse(seed).restBpm() != 72)
        ++seed;

    struct Row {
        const char* name;
        HcTask task;
        std::function<void(Models&)> set;
        HcCheck expected;
    };
    const auto hint = [](HcHint h) { return HcCheck{false, h, 0}; };
    const HcCheck ok{true, std::nullopt, 0};
    const Row rows[] = {
        {"no leak yet", HcTask::semilunar, [](Models&) {}, hint(HcHint::chooseValve)},
        {"aortic, 0.149 s of backflow", HcTask::semilunar,
         [](Models& m) { leakFor(m.heart, HcValve::aortic, 0.149); }, hint(HcHint::waitForRelax)},
        {"aortic, 0.15 s of backflow", HcTask::semilunar,
         [](Models& m) { leakFor(m.heart, HcValve::aortic, 0.15); }, ok},
        {"aortic seen standing in diastole", HcTask::semilunar,
         [](Models& m) {
             m.heart.setFaulty(HcValve::aortic);
             m.heart.setStep(3);
         },
         ok},
        {"mitral, 0.05 s from the shut", HcTask::semilunar,
         [](Models& m) {
             m.heart.advance(0.1);
             leakFor(m.heart, HcValve::mitral, 0.05);
         },
         hint(HcHint::watchBackflow)},
        {"mitral, a whole beat", HcTask::semilunar,
         [](Models& m) {
             leakFor(m.heart, HcValve::mitral, 0.1);
             for (int i = 0; i < 80; ++i)
                 m.heart.advance(0.01);
         },
         hint(HcHint::avNotArtery)},
        {"no tap", HcTask::leftVentricle, [](Models&) {}, hint(HcHint::tapVentricle)},
        {"left ventricle tapped", HcTask::leftVentricle,
         [](Models& m) { m.tapped = HcChamber::leftVentricle; }, ok},
        {"right ventricle tapped", HcTask::leftVentricle,
         [](Models& m) { m.tapped = HcChamber::rightVentricle; }, hint(HcHint::rightVentricle)},
        {"right atrium tapped", HcTask::leftVentricle,
         [](Models& m) { m.tapped = HcChamber::rightAtrium; }, hint(HcHint::atrium)},
        {"a pick before the lap is ignored", HcTask::oxygen,
         [](Models& m) {
             m.loop.advance(3.0, 75);
             m.picked = HcSeg::lungCap;
         },
         HcCheck{false, HcHint::followDrop, 4}},
        {"lap done, no pick", HcTask::oxygen,
         [](Models& m) {
             while (m.loop.laps() == 0)
                 m.loop.advance(0.1, 75);
         },
         hint(HcHint::pickOxygen)},
        {"lap done, lung capillaries", HcTask::oxygen,
         [](Models& m) {
             while (m.loop.laps() == 0)
                 m.loop.advance(0.1, 75);
             m.picked = HcSeg::lungCap;
         },
         ok},
        {"lap done, body capillaries", HcTask::oxygen,
         [](Models& m) {
             while (m.loop.laps() == 0)
                 m.loop.advance(0.1, 75);
             m.picked = HcSeg::bodyCap;
         },
         hint(HcHint::bodyGivesOxygen)},
        {"lap done, aorta", HcTask::oxygen,
         [](Models& m) {
             while (m.loop.laps() == 0)
                 m.loop.advance(0.1, 75);
             m.picked = HcSeg::aorta;
         },
         hint(HcHint::oxygenUnchanged)},
        {"no pick", HcTask::slowest, [](Models&) {}, hint(HcHint::watchThenPick)},
        {"body capillaries", HcTask::slowest, [](Models& m) { m.picked = HcSeg::bodyCap; }, ok},
        {"lung capillaries", HcTask::slowest, [](Models& m) { m.picked = HcSeg::lungCap; }, ok},
        {"pulmonary vein", HcTask::slowest, [](Models& m) { m.picked = HcSeg::pulmVein; },
         hint(HcHint::veinModerate)},
        {"aorta", HcTask::slowest, [](Models& m) { m.picked = HcSeg::aorta; },
         hint(HcHint::arteryFastest)},
        {"left ventricle", HcTask::slowest, [](Models& m) { m.picked = HcSeg::lv; },
         hint(HcHint::heartPumps)},
        {"no count", HcTask::pulse, [](Models&) {}, hint(HcHint::startCounting)},
        {"rest count off", HcTask::pulse, [](Models& m) { countPulse(m.pulse, 25); },
         hint(HcHint::restCountOff)},
        {"rest count, no run", HcTask::pulse, [](Models& m) { countPulse(m.pulse, 18); },
         hint(HcHint::runThenCount)},
        {"run count off", HcTask::pulse,
         [](Models& m) {
             countPulse(m.pulse, 18);
             runAndSettle(m.pulse);
             countPulse(m.pulse, 5);
         },
         hint(HcHint::runCountOff)},
        {"18 long after the run is not more than 18 at rest", HcTask::pulse,
         [](Models& m) {
             countPulse(m.pulse, 18);
             runAndSettle(m.pulse);
             for (int i = 0; i < 600 * 60; ++i)
                 m.pulse.advance(1.0 / 60);
             countPulse(m.pulse, 18);
         },
         HcCheck{}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Models m;
        m.pulse = HcPulse(seed);
        row.set(m);
        EXPECT_EQ(m.check(row.task), row.expected);
    }
}

TEST(HcTasksTest, ThePulseTaskComparesTheNewestAccurateCounts)
{
    std::uint64_t seed = 0;
    while (HcPulse(seed).restBpm() != 72)
        ++seed;
    HcPulse pulse(seed);
    HcHeart heart;
    HcLoop loop;
    const auto check = [&] {
        return hcCheckTask(HcTask::pulse, std::nullopt, heart, loop, pulse, std::nullopt);
    };
    countPulse(pulse, 18);
    runAndSettle(pulse);
    // Tap along with the real beats of the count after the run.
    pulse.startCount();
    for (int i = 0; i < 15 * 60 + 3; ++i) {
        const int before = pulse.actual();
        pulse.advance(1.0 / 60);
        if (pulse.counting() && pulse.actual() > before)
            pulse.tap();
    }
    ASSERT_EQ(pulse.runCounts().size(), 1u);
    EXPECT_GE(pulse.runCounts().back().tapped, 27);
    EXPECT_TRUE(pulse.runCounts().back().accurate());
    EXPECT_TRUE(check().ok);

    // A newer count that is off does not undo it: the newest accurate one counts.
    countPulse(pulse, 3);
    EXPECT_FALSE(pulse.runCounts().back().accurate());
    EXPECT_TRUE(check().ok);
}

TEST(HcTasksTest, SlugsChooseTheStartingMode)
{
    struct Row {
        const char* slug;
        HcMode mode;
    };
    const Row rows[] = {
        {"bio-sim-zurh-ergelt", HcMode::loop},
        {"zurh-pulse-sim", HcMode::heart},
        {"Zurh-TSOHILT", HcMode::pulse},
        {"tsusny-sudas", HcMode::loop},
        {"zurh", HcMode::heart},
        {"", HcMode::heart},
    };
    for (const Row& row : rows)
        EXPECT_EQ(hcModeForSlug(QString::fromLatin1(row.slug)), row.mode) << row.slug;
    EXPECT_EQ(hcTaskMode(HcTask::semilunar), HcMode::heart);
    EXPECT_EQ(hcTaskMode(HcTask::leftVentricle), HcMode::heart);
    EXPECT_EQ(hcTaskMode(HcTask::oxygen), HcMode::loop);
    EXPECT_EQ(hcTaskMode(HcTask::slowest), HcMode::loop);
    EXPECT_EQ(hcTaskMode(HcTask::pulse), HcMode::pulse);
}

}  // namespace
