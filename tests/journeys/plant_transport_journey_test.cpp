#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirvel::journey {
namespace {

using namespace zirvel::plant;

const QString kId = QStringLiteral("bio-sim-zoovorlolt");
const QString kScreen = QStringLiteral("bio-plant-transport");

class PlantTransportJourney : public BiologyLabJourney<BioPlantTransportSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    // The readings the table holds for the condition set now.
    int readingsHere() const
    {
        const PtRow* row = screen->controller().table().rowFor(screen->controller().cond());
        return row ? int(row->readings.size()) : 0;
    }
    // The run button, then the whole run (adjusting, if the plant must, and five minutes of
    // bubble) until the table holds one more reading.
    ::testing::AssertionResult measure()
    {
        const int before = readingsHere();
        if (!tap("pt-run"))
            return ::testing::AssertionFailure() << "no run button";
        if (!app.runUntil([&] { return !screen->controller().busy() && readingsHere() == before + 1; },
                          20000))
            return ::testing::AssertionFailure() << "the run did not end in a reading";
        return ::testing::AssertionSuccess();
    }
    // A chip of the condition set, then until the controller holds the new condition.
    ::testing::AssertionResult setCondition(const char* key, const std::function<bool(const PtCond&)>& holds)
    {
        if (!tap(key))
            return ::testing::AssertionFailure() << "no chip " << key;
        if (!app.runUntil([&] { return holds(screen->controller().cond()); }, 2000))
            return ::testing::AssertionFailure() << key << " did not change the condition";
        return ::testing::AssertionSuccess();
    }
    // Once the current task is met, its success shows and every text is whole.
    ::testing::AssertionResult taskMet(const char* step)
    {
        PtController& c = screen->controller();
        if (!app.runUntil([&] { return c.tasks().taskDone(); }, 2000))
            return ::testing::AssertionFailure()
                   << step << ": the task is not met; it still asks "
                   << c.check(*c.currentTask()).progress.toStdString();
        if (!app.waitFor(QStringLiteral("pt-task-success"), 3000))
            return ::testing::AssertionFailure() << step << ": no success shown";
        saveVisitShot(app, GetParam(), step);
        if (!expectReadable(app, QString::fromLatin1(step)))
            return ::testing::AssertionFailure() << step << ": texts cut or out of reach";
        return ::testing::AssertionSuccess();
    }
};

// A learner opens the potometer from the biology list, measures one condition three times, is
// told that a fourth start is not taken, reads the mean in the table, turns the fan on and
// measures again, looks into the leaf labs, and leaves by the back button
// and by Escape. Every text is whole and in reach.
TEST_P(PlantTransportJourney, MeasuresIsRefusedAFourthTimeChangesTheWindAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    if (QLatin1String(GetParam().language) != QLatin1String("mn")) {
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(GetParam().language)));
        ASSERT_TRUE(app.waitFor(kScreen, 3000));
        screen = qobject_cast<BioPlantTransportSimulator*>(app.find(kScreen));
        ASSERT_NE(screen, nullptr);
    }
    PtController& c = screen->controller();
    EXPECT_EQ(c.mode(), PtMode::potometer);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("potometer")));

    ASSERT_TRUE(measure());
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-notice"), 3000));
    EXPECT_FALSE(c.noticeWarn()) << "a reading's notice is good news";
    ASSERT_TRUE(measure());
    ASSERT_TRUE(measure());
    saveVisitShot(app, GetParam(), "three-readings");

    // A fourth start of the same condition is turned down with its own notice, and nothing runs.
    const QString thirdReading = c.notice();
    ASSERT_TRUE(tap("pt-run"));
    app.run(100);
    EXPECT_FALSE(c.busy());
    EXPECT_NE(c.notice(), thirdReading);
    EXPECT_TRUE(app.visibleTexts().contains(c.notice())) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_EQ(readingsHere(), 3);
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-notice"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("refused")));

    // The table's row holds the three readings' mean.
    const PtRow* row = c.table().rowFor(c.cond());
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->mean().has_value());
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-mean-0"), 3000));
    const QStringList texts = app.visibleTexts();
    EXPECT_TRUE(texts.contains(QString::number(*row->mean()))) << texts.join(" | ").toStdString();

    // Wind: the plant adjusts first, then a second row comes in.
    ASSERT_TRUE(tap("pt-fan-on"));
    ASSERT_TRUE(app.runUntil([&] { return c.cond().fan; }, 2000));
    ASSERT_TRUE(measure());
    EXPECT_EQ(c.table().rows().size(), 2u);
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-row-1"), 3000));
    saveVisitShot(app, GetParam(), "fan");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two conditions")));

    // The leaf mode opens on its cobalt papers, and the potometer's table is kept.
    ASSERT_TRUE(tap("pt-mode-1"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == PtMode::leaf; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-cobalt-stage"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("leaf lab")));
    ASSERT_TRUE(tap("pt-mode-0"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == PtMode::potometer; }, 2000));
    EXPECT_EQ(c.table().rows().size(), 2u);

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

// A learner goes on to the leaf tasks: weighs the four leaves hour by hour, first picks the upper
// side and is told to compare again, then the lower side; opens the stoma, closes it in the dark,
// opens it again and closes it for want of water. Every text is whole and in reach on the way.
TEST_P(PlantTransportJourney, WeighsTheLeavesAndOpensAndClosesTheStoma)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    if (QLatin1String(GetParam().language) != QLatin1String("mn")) {
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(GetParam().language)));
        ASSERT_TRUE(app.waitFor(kScreen, 3000));
        screen = qobject_cast<BioPlantTransportSimulator*>(app.find(kScreen));
        ASSERT_NE(screen, nullptr);
    }
    // The catalogue's record opens on the first task.
    PtController& c = screen->controller();
    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == PtTask::wind; }, 2000));
    // On to the leaves task, past the two potometer tasks.
    for (const PtTask next : {PtTask::factors, PtTask::leaves}) {
        ASSERT_TRUE(tap("pt-task-skip"));
        ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == next; }, 2000));
    }
    ASSERT_EQ(c.leafLab(), PtLeafLab::vaseline) << "the task opens its lab";

    for (int h = 1; h <= 4; ++h) {
        ASSERT_TRUE(tap("pt-weigh"));
        ASSERT_TRUE(app.runUntil([&] { return c.hoursWeighed() == h && !c.leafLabs().weighing; }, 4000));
    }
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-answer-lower"), 3000));
    saveVisitShot(app, GetParam(), "leaves-question");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("leaf question")));
    ASSERT_TRUE(tap("pt-answer-upper"));
    ASSERT_TRUE(app.runUntil([&] { return c.noticeWarn(); }, 2000));
    EXPECT_FALSE(c.tasks().taskDone()) << "the upper side is not the answer";
    ASSERT_TRUE(tap("pt-answer-lower"));
    ASSERT_TRUE(app.runUntil([&] { return c.tasks().taskDone(); }, 2000));

    ASSERT_TRUE(tap(app.reachable(QStringLiteral("pt-task-next")) ? "pt-task-next" : "pt-task-skip"));
    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == PtTask::stoma; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-stoma-stage"), 3000));
    const auto settle = [&] { return app.runUntil([&] { return c.poreFlow() == 0; }, 5000); };
    ASSERT_TRUE(tap("pt-s-dark"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-flow"), 2000)) << "water leaves while it closes";
    saveVisitShot(app, GetParam(), "stoma-closing");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("stoma closing")));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tap("pt-s-light"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tap("pt-s-dry"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(app.runUntil([&] { return c.tasks().taskDone(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-task-success"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("stoma task met")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

// A learner goes on to the last task: waits two hours on a leafy stalk and cuts it where the dye
// has reached, then two hours on a leafless one, and the task is met. Every text is whole and in
// reach on the way.
TEST_P(PlantTransportJourney, DyesALeafyAndALeaflessStalkAndCutsTheDyedOne)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    if (QLatin1String(GetParam().language) != QLatin1String("mn")) {
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(GetParam().language)));
        ASSERT_TRUE(app.waitFor(kScreen, 3000));
        screen = qobject_cast<BioPlantTransportSimulator*>(app.find(kScreen));
        ASSERT_NE(screen, nullptr);
    }
    PtController& c = screen->controller();
    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == PtTask::wind; }, 2000));
    for (const PtTask next : {PtTask::factors, PtTask::leaves, PtTask::stoma, PtTask::dye}) {
        ASSERT_TRUE(tap("pt-task-skip"));
        ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == next; }, 2000));
    }
    ASSERT_EQ(c.mode(), PtMode::path) << "the task opens its lab";
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-dye-stage"), 3000));

    const auto waitHours = [&](int hours) {
        for (int h = 0; h < hours; ++h) {
            const std::size_t before = c.stalk().heights.size();
            if (!tap("pt-wait"))
                return ::testing::AssertionFailure() << "no hour button";
            if (!app.runUntil([&] { return !c.dyeWait() && c.stalk().heights.size() == before + 1; }, 4000))
                return ::testing::AssertionFailure() << "the hour did not pass";
        }
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(tap("pt-d-leafy"));
    ASSERT_TRUE(app.runUntil([&] { return c.stalk().leafy; }, 2000));
    ASSERT_TRUE(waitHours(2));
    ASSERT_TRUE(tap("pt-cut-btn"));
    ASSERT_TRUE(app.runUntil([&] { return c.cutDyed().has_value(); }, 2000));
    EXPECT_TRUE(*c.cutDyed()) << "the dye has reached the cut's height";
    saveVisitShot(app, GetParam(), "dyed-cut");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("dyed cut")));
    EXPECT_FALSE(c.tasks().taskDone()) << "the leafless stalk is still to come";

    ASSERT_TRUE(tap("pt-d-bare"));
    ASSERT_TRUE(app.runUntil([&] { return !c.stalk().leafy; }, 2000));
    ASSERT_TRUE(waitHours(2));
    ASSERT_TRUE(app.runUntil([&] { return c.tasks().taskDone(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-task-success"), 3000));
    saveVisitShot(app, GetParam(), "dye-task-met");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("dye task met")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

// The first task as a learner meets it from the catalogue: three readings in the still room air,
// then the fan on and three more, and the task is met with the two means. Each run takes the
// potometer's own five minutes (and the plant's adjusting after the change).
TEST_P(PlantTransportJourney, MeasuresThreeTimesStillAndThreeWithTheFan)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    PtController& c = screen->controller();
    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == PtTask::wind; }, 2000));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(measure()) << "still air, run " << i + 1;
    EXPECT_FALSE(c.tasks().taskDone()) << "the fan's readings are still to come";
    EXPECT_TRUE(c.check(PtTask::wind).progress.contains(QStringLiteral("3/3"))) << c.check(PtTask::wind).progress.toStdString();

    ASSERT_TRUE(setCondition("pt-fan-on", [](const PtCond& k) { return k.fan; }));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(measure()) << "with the fan, run " << i + 1;
        if (i < 2)
            EXPECT_FALSE(c.tasks().taskDone()) << "met after " << i + 1 << " fan readings";
    }
    ASSERT_TRUE(taskMet("wind-task-met"));
    // The note names the two means the table shows, the fan's the larger.
    const PtRow* still = c.table().rowFor(PtCond::room());
    const PtRow* blown = c.table().rowFor(PtCond::room().withFan(true));
    ASSERT_TRUE(still && blown);
    EXPECT_GT(*blown->mean(), *still->mean());
    EXPECT_TRUE(c.check(PtTask::wind).note.contains(QString::number(*blown->mean())));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

// The second task: from one reading in the room's air the learner changes one condition at a time
// (the fan, bright light, darkness, the bag), each back to the room's before the next, and finds
// two that speed the uptake and two that slow it.
TEST_P(PlantTransportJourney, FindsTwoFactorsThatSpeedAndTwoThatSlowTheUptake)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    PtController& c = screen->controller();
    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == PtTask::wind; }, 2000));
    ASSERT_TRUE(tap("pt-task-skip"));
    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == PtTask::factors; }, 2000));

    const auto found = [&] { return ptFactorFinds(c.table()); };
    ASSERT_TRUE(measure()) << "the room's air";
    ASSERT_TRUE(setCondition("pt-fan-on", [](const PtCond& k) { return k.fan; }));
    ASSERT_TRUE(measure()) << "with the fan";
    EXPECT_TRUE(found().wind);
    ASSERT_TRUE(setCondition("pt-fan-off", [](const PtCond& k) { return !k.fan; }));
    ASSERT_TRUE(setCondition("pt-light-bright", [](const PtCond& k) { return k.light == PtLight::bright; }));
    ASSERT_TRUE(measure()) << "in bright light";
    EXPECT_EQ(found().faster(), 2);
    EXPECT_FALSE(c.tasks().taskDone()) << "nothing that slows it yet";
    saveVisitShot(app, GetParam(), "two-faster");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two faster")));

    ASSERT_TRUE(setCondition("pt-light-dark", [](const PtCond& k) { return k.light == PtLight::dark; }));
    ASSERT_TRUE(measure()) << "in the dark";
    EXPECT_TRUE(found().dark);
    EXPECT_FALSE(c.tasks().taskDone());
    ASSERT_TRUE(setCondition("pt-light-dim", [](const PtCond& k) { return k.light == PtLight::dim; }));
    ASSERT_TRUE(setCondition("pt-air-bag", [](const PtCond& k) { return k.bag; }));
    ASSERT_TRUE(measure()) << "in the bag";
    EXPECT_EQ(found().slower(), 2);
    ASSERT_TRUE(taskMet("factors-task-met"));
    EXPECT_EQ(c.table().rows().size(), 5u);

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, PlantTransportJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
