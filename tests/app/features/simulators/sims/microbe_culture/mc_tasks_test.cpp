#include "app/features/simulators/sims/microbe_culture/model/mc_tasks.h"

#include <gtest/gtest.h>

namespace zirvel::microbe {
namespace {

McCulture finished(std::vector<McPlate> plates)
{
    McCulture c;
    c.plates = std::move(plates);
    c.seal();
    c.start();
    c.advance(48);
    return c;
}

McCheck check(McTask task, const McCulture& c)
{
    return mcCheckTask(task, c, McCurveLab{}, McDiscLab{});
}

TEST(McTasks, HandwashWantsAFairTestAtSchoolTemperature)
{
    EXPECT_TRUE(check(McTask::handwash, finished(McCulture().plates)).ok);

    struct Row {
        const char* what;
        std::vector<McPlate> plates;
        bool incubate;
        McHint hint;
    };
    using S = McSample;
    const Row rows[] = {
        {"no control", {{S::unwashed}, {S::soap}}, true, McHint::addControl},
        {"no soap", {{S::control}, {S::unwashed}, {S::rinsed}}, true, McHint::needUnwashedAndSoap},
        {"mixed temperatures",
         {{S::control}, {S::unwashed, true, 20}, {S::soap}},
         true,
         McHint::sameTemperature},
        // The temperature is named before moisture or the stage.
        {"all at 30",
         {{S::control, false, 30}, {S::unwashed, true, 30}, {S::soap, true, 30}},
         false,
         McHint::schoolTemperature},
        {"dry soap dish", {{S::control}, {S::unwashed}, {S::soap, false}}, true, McHint::allMoist},
        {"not incubated", {{S::control}, {S::unwashed}, {S::soap}}, false, McHint::sealAndIncubate},
    };
    for (const Row& r : rows) {
        McCulture c;
        c.plates = r.plates;
        if (r.incubate)
            c = finished(r.plates);
        const McCheck got = check(McTask::handwash, c);
        EXPECT_FALSE(got.ok) << r.what;
        EXPECT_EQ(got.hint, r.hint) << r.what;
    }
    // A control dish that grew colonies (a touched one) is a wrong result, told without a hint.
    McCulture touched = finished(McCulture().plates);
    touched.deposits[0] = touched.deposits[1];
    const McCheck wrong = check(McTask::handwash, touched);
    EXPECT_FALSE(wrong.ok);
    EXPECT_FALSE(wrong.hint);
}

TEST(McTasks, TemperatureNeedsColdWarmAndHotUnwashedDishes)
{
    using S = McSample;
    for (double hot : {55.0, 60.0}) {
        const McCulture c =
            finished({{S::unwashed, true, 10}, {S::unwashed, true, 25}, {S::unwashed, true, hot}});
        EXPECT_EQ(c.count(2), 0) << hot;
        EXPECT_TRUE(check(McTask::temperature, c).ok) << hot;
    }
    const McCulture noHot =
        finished({{S::unwashed, true, 10}, {S::unwashed, true, 25}, {S::unwashed, true, 45}});
    EXPECT_EQ(check(McTask::temperature, noHot).hint, McHint::threeTemperatures);
    const McCulture dryHot =
        finished({{S::unwashed, true, 10}, {S::unwashed, true, 25}, {S::unwashed, false, 60}});
    EXPECT_EQ(check(McTask::temperature, dryHot).hint, McHint::threeTemperatures);
    McCulture waiting;
    waiting.plates = {{S::unwashed, true, 0}, {S::unwashed, true, 40}, {S::unwashed, true, 60}};
    EXPECT_EQ(check(McTask::temperature, waiting).hint, McHint::sealAndIncubate);
    // A warm dish that grew no more than the cold one fails without a hint.
    McCulture bare =
        finished({{S::unwashed, true, 10}, {S::unwashed, true, 25}, {S::unwashed, true, 60}});
    bare.deposits[1].clear();
    const McCheck wrong = check(McTask::temperature, bare);
    EXPECT_FALSE(wrong.ok);
    EXPECT_FALSE(wrong.hint);
}

TEST(McTasks, CurveTasksFollowTheRuns)
{
    McCurveLab lab;
    const auto phases = [&] { return mcCheckTask(McTask::phases, McCulture{}, lab, McDiscLab{}); };
    const auto food = [&] { return mcCheckTask(McTask::food, McCulture{}, lab, McDiscLab{}); };
    EXPECT_EQ(phases().hint, McHint::pressStart);
    EXPECT_EQ(food().hint, McHint::lowThenHigh);

    lab.params = {McGen::min20, 37, McFood::low};
    lab.startOrPause();
    lab.advance(5);
    EXPECT_EQ(phases().hint, McHint::waiting);
    lab.advance(19);
    EXPECT_TRUE(phases().ok);

    lab.setParams({McGen::min20, 30, McFood::high});
    lab.startOrPause();
    EXPECT_EQ(food().hint, McHint::onlyFood);
    lab.setParams({McGen::min20, 37, McFood::low});
    lab.startOrPause();
    lab.advance(2);
    EXPECT_EQ(food().hint, McHint::moreFood);
    // A low-food run stopped before it levelled off does not count.
    lab.setParams({McGen::min20, 37, McFood::high});
    lab.startOrPause();
    EXPECT_EQ(food().hint, McHint::previousNotStationary);
    lab.setParams({McGen::min20, 37, McFood::low});
    lab.startOrPause();
    lab.advance(24);
    lab.setParams({McGen::min20, 37, McFood::high});
    lab.startOrPause();
    lab.advance(1);
    EXPECT_EQ(food().hint, McHint::waiting);
    lab.advance(23);
    EXPECT_TRUE(food().ok);

    // A slow run that ends without a death phase.
    lab.reset();
    lab.params = {McGen::hour1, 15, McFood::high};
    lab.startOrPause();
    lab.advance(24);
    EXPECT_EQ(phases().hint, McHint::noDeathPhase);
    lab.setParams({McGen::hour1, 15, McFood::mid});
    lab.setParams({McGen::hour1, 15, McFood::high});
    lab.startOrPause();
    lab.advance(24);
    EXPECT_EQ(food().hint, McHint::moreFood);
}

TEST(McTasks, DiscsWantAllFivePlacedIncubatedAndMeasured)
{
    McDiscLab lab;
    const auto discs = [&] { return mcCheckTask(McTask::discs, McCulture{}, McCurveLab{}, lab); };
    for (int d = 0; d < 4; ++d)
        lab.toggle(McDisc(d));
    EXPECT_EQ(discs().hint, McHint::placeAllDiscs);
    lab.toggle(McDisc::water);
    lab.start();
    EXPECT_EQ(discs().hint, McHint::incubateDiscs);
    lab.advance(24);
    for (int i : {0, 2, 4})
        lab.measure(i);
    EXPECT_EQ(discs().hint, McHint::measureZones);
    EXPECT_EQ(discs().measuredZones, 3);
    lab.measure(1);
    lab.measure(3);
    EXPECT_TRUE(discs().ok);
    EXPECT_FALSE(discs().hint);
}

TEST(McTasks, SlugsAndModes)
{
    const std::pair<const char*, McMode> rows[] = {
        {"", McMode::culture},          {"muruj", McMode::curve},
        {"bio-OSOLT-7", McMode::curve}, {"antibiotik", McMode::discs},
        {"dugui-muruj", McMode::curve}, {"Disc", McMode::discs},
    };
    for (const auto& [slug, mode] : rows)
        EXPECT_EQ(mcModeForSlug(QString::fromLatin1(slug)), mode) << slug;
    EXPECT_EQ(mcTaskMode(McTask::temperature), McMode::culture);
    EXPECT_EQ(mcTaskMode(McTask::food), McMode::curve);
    EXPECT_EQ(mcTaskMode(McTask::discs), McMode::discs);
    EXPECT_TRUE(mcCompactFor(791));
    EXPECT_FALSE(mcCompactFor(792));
}

}  // namespace
}  // namespace zirvel::microbe
