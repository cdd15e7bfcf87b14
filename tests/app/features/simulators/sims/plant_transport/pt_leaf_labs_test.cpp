#include "app/features/simulators/sims/plant_transport/model/pt_controller.h"
#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"

#include "../sim_screen_host.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

namespace zirvel::plant {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Lab : SimControllerOf<PtController> {
    explicit Lab(const char* slug = "", int hz = 60)
        : SimControllerOf(slug, hz)
    {
        draws({0.5});
    }
    // The next uniform draws, in order and over again.
    void draws(std::vector<double> reals)
    {
        c->setRandom(std::make_unique<platform::app::ScriptedRandom>(std::move(reals)));
    }
    const PtLeafLabState& leaf() const { return c->leafLabs(); }
    int watch()
    {
        c->startCobalt();
        return until([&] { return !leaf().cobaltRunning; });
    }
    int weighHour()
    {
        c->weigh();
        return until([&] { return !leaf().weighing; });
    }
};

TEST(PtLeafLabs, ACobaltTrialWatchesFortyMinutesInTenSecondsAndKeepsTheLastThree)
{
    Lab s;
    s.c->setMode(PtMode::leaf);
    EXPECT_EQ(s.leaf().cobalt.factor, 1.0) << "the first leaf is the constant one";
    EXPECT_EQ(ptCobaltStatus(s.leaf().cobalt, 0), u("Цаас бүгд цэнхэр"));

    EXPECT_NEAR(s.watch(), 600, 1);
    EXPECT_EQ(s.leaf().cobaltMin, kPtCobaltMinutes);
    EXPECT_EQ(s.c->notice(), u("Доод тал 4 мин, дээд тал 27 мин-д ягаарлаа."));
    EXPECT_FALSE(s.c->noticeWarn());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_EQ(ptCobaltStatus(s.leaf().cobalt, s.leaf().cobaltMin), u("Хоёр тал ягаарлаа"));
    EXPECT_EQ(ptCobaltStatus(s.leaf().cobalt, 10), u("Доод тал ягаарлаа"));
    EXPECT_EQ(ptCobaltStatus(s.leaf().cobalt, 2), u("Цаас чийг шингээж байна"));

    // A finished leaf has given its reading: the next run draws one new leaf (0.85 + 0.3 × 0.6).
    s.draws({0.6});
    s.c->startCobalt();
    EXPECT_DOUBLE_EQ(s.leaf().cobalt.factor, 1.03);
    EXPECT_EQ(s.leaf().cobaltMin, 0);
    s.until([&] { return !s.leaf().cobaltRunning; });
    s.draws({1.0});
    s.watch();
    EXPECT_DOUBLE_EQ(s.leaf().cobalt.factor, 1.15);
    EXPECT_EQ(ptCobaltRecord(s.leaf().cobalt, PtPaper::upper), u("31 мин"));
    s.draws({0.0});
    s.watch();
    ASSERT_EQ(s.leaf().cobaltHistory.size(), 3u) << "the oldest of four is pushed out";
    EXPECT_DOUBLE_EQ(s.leaf().cobaltHistory.front().factor, 1.03);
    EXPECT_DOUBLE_EQ(s.leaf().cobaltHistory.back().factor, 0.85);
    EXPECT_EQ(s.count(LabSound::ding), 4);
}

TEST(PtLeafLabs, AnInterruptedTrialKeepsItsLeafAndStartsAgainFromZero)
{
    Lab s;
    s.c->setMode(PtMode::leaf);
    s.draws({0.2});
    s.c->newCobaltLeaf();
    const double factor = s.leaf().cobalt.factor;
    EXPECT_DOUBLE_EQ(factor, 0.85 + 0.3 * 0.2);
    s.c->startCobalt();
    s.frames(255);  // 17 minutes
    s.c->newCobaltLeaf();
    EXPECT_EQ(s.leaf().cobalt.factor, factor) << "no new leaf while the paper is watched";
    // Tapping the lab already shown stops the trial where it is.
    s.c->setLeafLab(PtLeafLab::cobalt);
    EXPECT_FALSE(s.leaf().cobaltRunning);
    EXPECT_NEAR(s.leaf().cobaltMin, 17, 1e-4);
    s.c->startCobalt();
    EXPECT_EQ(s.leaf().cobalt.factor, factor);
    EXPECT_EQ(s.leaf().cobaltMin, 0);
    EXPECT_TRUE(s.leaf().cobaltHistory.empty());
    EXPECT_EQ(s.count(LabSound::ding), 0);
}

TEST(PtLeafLabs, TheHourColumnsOfTheWeighingTable)
{
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {0}}, {1, {0, 1}}, {2, {0, 1, 2}}, {3, {0, 1, 3}}, {4, {0, 2, 4}}, {5, {0, 2, 5}}};
    for (const auto& [hours, columns] : cases)
        EXPECT_EQ(ptHourColumns(hours), columns) << hours << " h";
}

TEST(PtLeafLabs, AnHourIsWeighedInOnePointTwoSecondsUpToFive)
{
    Lab s;
    s.c->setMode(PtMode::leaf);
    s.c->setLeafLab(PtLeafLab::vaseline);
    const std::vector<PtLeaf>& leaves = s.leaf().leaves;
    EXPECT_EQ(ptLeavesStatus(leaves, 0), u("Навч бүрийг жигнэсэн"));
    EXPECT_NEAR(s.weighHour(), 72, 1);
    EXPECT_EQ(s.c->hoursWeighed(), 1);
    EXPECT_EQ(ptLeavesStatus(leaves, 1), u("Г навч хамгийн их хорчийлоо"));

    // A lab tap drops the hour being waited.
    s.c->weigh();
    s.frames(40);
    s.c->setLeafLab(PtLeafLab::vaseline);
    EXPECT_FALSE(s.leaf().weighing);
    s.frames(100);
    EXPECT_EQ(s.c->hoursWeighed(), 1);

    for (int h = 2; h <= 5; ++h)
        s.weighHour();
    EXPECT_EQ(s.c->hoursWeighed(), 5);
    s.c->weigh();
    EXPECT_FALSE(s.leaf().weighing) << "five hours at most";
    EXPECT_EQ(ptLeavesStatus(leaves, 5), u("Г навч хамгийн их хорчийлоо"));

    // New leaves: eight draws, hour 0 again.
    s.draws({0.0, 0.5, 1.0, 0.0, 0.2, 0.2, 0.4, 0.9});
    s.c->newLeaves();
    EXPECT_EQ(s.c->hoursWeighed(), 0);
    EXPECT_DOUBLE_EQ(s.leaf().leaves[0].mass, 2.10);
    EXPECT_DOUBLE_EQ(s.leaf().leaves[1].factor, 0.9);
}

TEST(PtLeafLabs, TheLeafQuestionOpensOnlyOnItsTaskAfterFourHours)
{
    Lab s("bio-zoovorlolt-vazelin");
    ASSERT_EQ(s.c->currentTask(), PtTask::leaves);
    EXPECT_EQ(s.c->leafLab(), PtLeafLab::vaseline);
    for (int h = 1; h <= 3; ++h)
        s.weighHour();
    EXPECT_FALSE(s.c->leafQuestion()) << "after three hours";
    s.c->weigh();
    s.frames(71);
    EXPECT_FALSE(s.c->leafQuestion()) << "while the fourth is waited";
    s.frames(2);
    EXPECT_EQ(s.c->hoursWeighed(), 4);
    EXPECT_TRUE(s.c->leafQuestion());

    s.c->answerLeaves(false);
    EXPECT_TRUE(s.c->noticeWarn());
    EXPECT_EQ(s.c->notice(), u("Б ба В навчийг харьцуул: доод тал нь ил В навч их ус алдсан."));
    EXPECT_TRUE(s.c->leafQuestion()) << "a wrong answer keeps the question open";
    EXPECT_FALSE(s.c->tasks().taskDone());

    s.c->answerLeaves(true);
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_FALSE(s.c->leafQuestion());
    EXPECT_EQ(s.count(LabSound::ding), 1);

    // Outside the tasks the question never opens.
    Lab free;
    free.c->setMode(PtMode::leaf);
    free.c->setLeafLab(PtLeafLab::vaseline);
    for (int h = 1; h <= 5; ++h)
        free.weighHour();
    EXPECT_FALSE(free.c->leafQuestion());
    free.c->answerLeaves(true);
    free.c->newLeaves();
    EXPECT_FALSE(free.c->leafAnswer()) << "new leaves clear the answer";
}

TEST(PtLeafLabs, ThePoreMovesAtItsOwnSpeedAndRecordsAStateOnArrival)
{
    Lab s;
    s.c->setMode(PtMode::leaf);
    s.c->setLeafLab(PtLeafLab::stoma);
    EXPECT_EQ(s.c->poreFlow(), 0);
    s.c->setStoma(false, {});
    EXPECT_EQ(s.c->poreFlow(), -1);
    // Half a second: 0.275 closed.
    s.frames(30);
    EXPECT_NEAR(s.leaf().stomaOpen, 1 - 0.275, 1e-5);
    EXPECT_TRUE(ptPoreLooksOpen(s.leaf().stomaOpen));
    const int toHalf = s.until([&] { return !ptPoreLooksOpen(s.leaf().stomaOpen); });
    EXPECT_NEAR(30 + toHalf, 0.5 / 0.55 * 60, 1) << "the chips turn at 0.5";
    EXPECT_EQ(s.c->taskState().stomaSeen.count(PtStomaState::closedDark), 0u) << "not arrived yet";
    const int rest = s.until([&] { return s.leaf().stomaOpen == kPtPoreShut; });
    EXPECT_NEAR(30 + toHalf + rest, (0.94 - 0.02) / 0.55 * 60, 1) << "about 1.7 s in all";
    EXPECT_EQ(s.c->taskState().stomaSeen.count(PtStomaState::closedDark), 1u);
    EXPECT_EQ(s.c->poreFlow(), 0);

    // Dark to dry in light keeps the pore shut: nothing moves, nothing is recorded.
    s.c->setStoma(true, false);
    s.frames(120);
    EXPECT_EQ(s.leaf().stomaOpen, kPtPoreShut);
    EXPECT_EQ(s.c->taskState().stomaSeen.count(PtStomaState::closedDry), 0u);

    // Opening, turned back before it arrives: the open state is not recorded on the way.
    Lab t;
    t.c->setStoma(false, {});
    t.until([&] { return t.leaf().stomaOpen == kPtPoreShut; });
    t.c->setStoma(true, {});
    EXPECT_EQ(t.c->poreFlow(), 1);
    t.frames(60);
    t.c->setStoma({}, false);
    EXPECT_EQ(t.c->poreFlow(), -1);
    t.until([&] { return t.leaf().stomaOpen == kPtPoreShut; });
    EXPECT_EQ(t.c->taskState().stomaSeen.count(PtStomaState::closedDry), 1u);
}

TEST(PtLeafLabs, TheStomaTaskIsSolvedByOpeningAndClosingTwoWays)
{
    Lab s("bio-zoovorlolt-amsar");
    ASSERT_EQ(s.c->currentTask(), PtTask::stoma);
    const auto settle = [&] { s.until([&] { return s.c->poreFlow() == 0; }); };
    s.c->setStoma(false, {});
    settle();
    s.c->setStoma(true, false);  // closed to closed: the dry state needs the pore to reopen first
    settle();
    EXPECT_FALSE(s.c->tasks().taskDone());
    s.c->setStoma({}, true);
    settle();
    s.c->setStoma({}, false);
    settle();
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
}

// The leaf labs give the same state after one second of the lab's clock at any frame rate, and
// the weighed hour ends within a frame of 1.2 s.
TEST(PtLeafLabs, OneSecondIsTheSameAtThirtySixtyAndOneHundredFortyFourHertz)
{
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        const double frame = 1.0 / hz;
        Lab s("", hz);
        s.c->startCobalt();
        s.c->weigh();
        s.c->setStoma(false, {});
        const double start = s.c->time();
        s.until([&] { return s.c->time() - start >= 1 - 1e-9; });
        const double t = s.c->time() - start;
        EXPECT_NEAR(t, 1, frame);
        EXPECT_NEAR(s.leaf().cobaltMin, 4 * t, 1e-9);
        EXPECT_NEAR(*s.leaf().weighing, t / 1.2, 1e-9);
        EXPECT_NEAR(s.leaf().stomaOpen, 1 - 0.55 * t, 1e-9);
        s.until([&] { return !s.leaf().weighing; });
        EXPECT_NEAR(s.c->time() - start, 1.2, frame + 1e-9);
    }
}

// The leaf labs against the school textbook's account of transpiration (the chapters on
// transpiration and stomata of a secondary biology text, and the stomatal counts of dicot leaves
// in Salisbury's table as quoted in plant physiology texts: lower surface about 100–450 per mm²,
// upper 0–175).
TEST(PtLeafScience, MoreStomataBelowAndTheyOpenOnlyWithLightAndWater)
{
    // Stomata lie mostly on the lower surface, in the published ranges.
    EXPECT_GE(kPtStomataLower, 100);
    EXPECT_LE(kPtStomataLower, 450);
    EXPECT_GE(kPtStomataUpper, 0);
    EXPECT_LE(kPtStomataUpper, 175);
    EXPECT_GT(kPtStomataLower, kPtStomataUpper);

    // So the lower cobalt paper pinks first for every leaf, and the vaseline leaves lose in the
    // order bare (Г) > lower bare (В) > upper bare (Б) > both coated (А).
    for (const double factor : {0.85, 1.0, 1.15})
        EXPECT_LT(*PtCobaltTrial{factor}.pinkAt(PtPaper::lower), *PtCobaltTrial{factor}.pinkAt(PtPaper::upper));
    const auto leaves = ptDefaultLeaves();
    for (const int h : {4, 5}) {
        EXPECT_GT(leaves[3].lossPercent(h), leaves[2].lossPercent(h)) << h;
        EXPECT_GT(leaves[2].lossPercent(h), leaves[1].lossPercent(h)) << h;
        EXPECT_GT(leaves[1].lossPercent(h), leaves[0].lossPercent(h)) << h;
    }

    // Cobalt chloride is blue dry and pink damp.
    const QColor dry = QColor::fromRgba(0xFF5AC2EE), damp = QColor::fromRgba(0xFFF090B0);
    EXPECT_NEAR(dry.hsvHue(), 200, 15) << "blue";
    EXPECT_GT(damp.hsvHue(), 320) << "pink";

    // Light and water open the pore; dark or drought close it.
    struct Case {
        bool light, water, opens;
        PtStomaState state;
    };
    for (const Case c : {Case{true, true, true, PtStomaState::open},
                         Case{false, true, false, PtStomaState::closedDark},
                         Case{true, false, false, PtStomaState::closedDry},
                         Case{false, false, false, PtStomaState::closedBoth}}) {
        EXPECT_EQ(ptPoreTarget(c.light, c.water) == kPtPoreOpen, c.opens);
        EXPECT_EQ(ptStomaState(c.light, c.water), c.state);
    }
    // Potassium gathers in the guard cells as they open, and water follows it in; closing, both
    // leave.
    for (double o = 0; o < 1; o += 0.125)
        EXPECT_LE(ptStomaIons(o), ptStomaIons(o + 0.125));
    EXPECT_EQ(ptStomaChain(PtStomaState::open)[1], PtStomaStep::potassiumIn);
    EXPECT_EQ(ptStomaChain(PtStomaState::open)[2], PtStomaStep::waterIn);
    EXPECT_EQ(ptStomaChain(PtStomaState::closedDark)[2], PtStomaStep::waterOut);
    EXPECT_EQ(ptPoreFlow(kPtPoreShut, kPtPoreOpen), 1) << "water in while opening";
    EXPECT_EQ(ptPoreFlow(kPtPoreOpen, kPtPoreShut), -1) << "water out while closing";
}

}  // namespace
}  // namespace zirvel::plant
