#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/pollination/view/po_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::pollination;

const QString kId = QStringLiteral("bio-sim-toos-hurtelt");
const QString kScreen = QStringLiteral("bio-pollination");

class PollinationJourney : public BiologyLabJourney<BioPollinationSimulator> {
protected:
    bool tap(const QString& key) { return app.waitFor(key, 3000) && app.click(key); }
    bool tap(const char* key) { return tap(QString::fromLatin1(key)); }
    PoController& c() { return screen->controller(); }
    bool taskMet() { return app.runUntil([&] { return c().tasks().taskDone(); }, 8000); }
    bool next(int index)
    {
        return tap("po-task-next") && app.runUntil([&] { return c().tasks().taskIndex() == index; }, 2000);
    }
    // Releases the design and waits for the run to end.
    bool runToEnd()
    {
        return tap("po-release") && app.runUntil([&] { return c().running(); }, 2000)
               && app.runUntil([&] { return !c().running(); }, 8000);
    }
    bool setWind(const char* trait)
    {
        return tap(QStringLiteral("po-trait-%1-wind").arg(QLatin1String(trait)));
    }
};

// A learner opens the pollination lab from the biology list and works through its five tasks. A
// bee run of the insect flower reaches 10 of 10. The wind pollinates a flower with hanging
// anthers, a feathery stigma and light pollen, but the task waits while petals and scent are
// kept; without them it is met. The steps of fertilisation refuse the tube first, then go in
// order. Pollen grown at 10, 15 and 20 % sucrose finds the best. Each of the six seeds is sent
// with its own carrier. Back by the button and by Escape; every text is whole in each mode.
TEST_P(PollinationJourney, SolvesTheFiveTasksAcrossTheThreeModesAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    EXPECT_EQ(c().mode(), PoMode::pollinate);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("meadow at rest"), true));
    ASSERT_TRUE(tap("po-task"));
    ASSERT_TRUE(app.runUntil([&] { return c().tasks().tasksOn(); }, 2000));

    // 1: the bee.
    ASSERT_TRUE(tap("po-release"));
    ASSERT_TRUE(app.runUntil([&] { return c().runT() > 0.4; }, 4000));
    saveVisitShot(app, GetParam(), "bee-run");
    ASSERT_TRUE(taskMet());
    EXPECT_EQ(c().finishedRun()->pollinated(), 10);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("bee run met"), true));
    ASSERT_TRUE(next(1));

    // 2: the wind, first with the insect's petals and scent kept.
    ASSERT_TRUE(tap("po-agent-wind"));
    for (const char* trait : {"anthers", "stigma", "pollen"})
        ASSERT_TRUE(setWind(trait));
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(c().finishedRun()->pollinated(), 10);
    EXPECT_FALSE(c().tasks().taskDone());
    EXPECT_EQ(c().check(PoTask::wind).hint, bioSay("Тоос хүрлээ, гэхдээ дэлбэ, бал салхинд хэрэггүй."));
    ASSERT_TRUE(setWind("petals"));
    ASSERT_TRUE(setWind("scent"));
    ASSERT_TRUE(tap("po-release"));
    ASSERT_TRUE(app.runUntil([&] { return c().runT() > 0.4; }, 4000));
    saveVisitShot(app, GetParam(), "wind-run");
    ASSERT_TRUE(taskMet());
    ASSERT_TRUE(next(2));

    // 3: fertilisation, the tube first refused.
    ASSERT_TRUE(app.runUntil([&] { return c().mode() == PoMode::fertilise && !c().sugarView(); }, 2000));
    ASSERT_TRUE(tap("po-step-tube"));
    ASSERT_TRUE(app.runUntil([&] { return c().stepBad(); }, 2000));
    EXPECT_EQ(c().fertilisation().doneCount(), 0);
    for (const char* step : {"land", "tube"})
        ASSERT_TRUE(tap(QStringLiteral("po-step-%1").arg(QLatin1String(step))));
    ASSERT_TRUE(app.runUntil([&] { return c().animStep() == PoStep::tube && c().stepT() > 0.3; }, 3000));
    saveVisitShot(app, GetParam(), "tube");
    for (const char* step : {"enter", "fuse", "divide", "fruit"})
        ASSERT_TRUE(tap(QStringLiteral("po-step-%1").arg(QLatin1String(step))));
    ASSERT_TRUE(taskMet());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("fruit formed"), true));
    ASSERT_TRUE(next(3));

    // 4: the sugar lab.
    ASSERT_TRUE(app.runUntil([&] { return c().sugarView(); }, 2000));
    for (const int percent : {10, 15, 20}) {
        ASSERT_TRUE(tap(QStringLiteral("po-sugar-%1").arg(percent)));
        ASSERT_TRUE(tap("po-grow"));
        ASSERT_TRUE(app.runUntil([&] { return c().growing(); }, 2000));
        if (percent == 15) {
            ASSERT_TRUE(app.runUntil([&] { return c().growT() > 0.5; }, 3000));
            saveVisitShot(app, GetParam(), "sugar-growing");
        }
        ASSERT_TRUE(app.runUntil([&] { return !c().growing(); }, 5000));
    }
    ASSERT_TRUE(taskMet());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("three grown"), true));
    ASSERT_TRUE(next(4));

    // 5: the six pairs.
    ASSERT_TRUE(app.runUntil([&] { return c().mode() == PoMode::disperse; }, 2000));
    const struct {
        const char* seed;
        const char* carrier;
    } pairs[] = {{"dandelion", "wind"}, {"birch", "wind"},        {"buckthorn", "bird"},
                 {"burr", "wool"},      {"pineNut", "squirrel"}, {"caragana", "pod"}};
    for (const auto& pair : pairs) {
        ASSERT_TRUE(tap(QStringLiteral("po-seed-%1").arg(QLatin1String(pair.seed))));
        ASSERT_TRUE(tap(QStringLiteral("po-carrier-%1").arg(QLatin1String(pair.carrier))));
        ASSERT_TRUE(tap("po-send"));
        ASSERT_TRUE(app.runUntil([&] { return c().flying(); }, 2000));
        if (QLatin1String(pair.seed) == QLatin1String("buckthorn")) {
            ASSERT_TRUE(app.runUntil([&] { return c().sendT() > 0.5; }, 3000));
            saveVisitShot(app, GetParam(), "bird-flight");
        }
        ASSERT_TRUE(app.runUntil([&] { return c().landed(); }, 6000)) << pair.seed;
    }
    EXPECT_EQ(c().paired().size(), 6u);
    ASSERT_TRUE(taskMet());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("six pairs"), true));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, PollinationJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
