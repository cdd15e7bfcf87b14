// Timed runs: spots, end points, foam, the 30 s result, stopping on a change, the result list and
// the start set-up chosen from the lesson.
#include "app/features/simulators/sims/enzyme_lab/model/el_lab.h"
#include "el_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::eltest;

TEST(ElLabRuns, AmylaseEndPoints)
{
    const ElCond boiled = pretreatedAt(ElPretreat::boiled);
    const ElCond competitive = inhibitedAt(ElInhibitor::competitive);
    const ElCond noncompetitive = inhibitedAt(ElInhibitor::noncompetitive);
    const struct {
        const char* name;
        ElCond cond;
        std::optional<int> endSec;
        int spots;
        double endsAt;
    } cases[] = {
        {"1 % 37 °C", amylaseAt(37), 60, 3, 60},
        {"1 % 20 °C", amylaseAt(20), 150, 6, 150},
        {"1 % 5 °C", amylaseAt(5), 420, 15, 420},
        {"1 % 0 °C", amylaseAt(0), std::nullopt, 20, 570},
        {"boiled", boiled, std::nullopt, 20, 570},
        {"0.5 %", amylaseAt(37, 7, 0.5), 60, 3, 60},
        {"0.5 % competitive", competitive, 150, 6, 150},
        {"0.5 % non-competitive", noncompetitive, 90, 4, 90},
    };
    for (const auto& c : cases) {
        ElLab lab(ElSetup{});
        const ElRun run = measure(lab, c.cond);
        EXPECT_EQ(run.endSec, c.endSec) << c.name;
        EXPECT_EQ(int(run.spots.size()), c.spots) << c.name;
        EXPECT_NEAR(run.elapsed, c.endsAt, 1e-6) << c.name;
        ASSERT_EQ(lab.results().size(), 1u) << c.name;
        EXPECT_EQ(lab.results()[0].endSec, c.endSec) << c.name;
    }
}

TEST(ElLabRuns, EndPointAndFinishComeInOneStepWithTheResultRecordedAt30s)
{
    ElLab lab(ElSetup{});
    lab.setCond(amylaseAt(37));
    lab.start();
    ASSERT_EQ(lab.run()->spots.size(), 1u);  // the spot at 0 s
    int results = 0;
    ElEvents last;
    double resultAt = 0;
    while (lab.running()) {
        last = lab.step(0.1);
        if (last.result) {
            ++results;
            resultAt = lab.run()->elapsed;
            EXPECT_NEAR(last.result->rate, 6.0625, 1e-9);
            EXPECT_NEAR(last.result->activityPct, 97, 1e-9);
        }
    }
    EXPECT_EQ(results, 1);
    EXPECT_NEAR(resultAt, 30, 1e-9);
    EXPECT_TRUE(last.spot && last.endPoint && last.finished);
    EXPECT_EQ(lab.run()->spots.back(), 0xFFB9772Au);  // iodine brown: no starch left
    EXPECT_EQ(lab.results()[0].endSec, 60);
    EXPECT_EQ(lab.results()[0].no, 1);
    // The curve ends at the run's end, about one point a second.
    EXPECT_NEAR(lab.run()->progress.back().t, 60, 1e-6);
    EXPECT_EQ(lab.run()->progress.size(), 61u);
    // A done run does nothing more.
    EXPECT_FALSE(lab.step(10).spot);
}

TEST(ElLabRuns, CatalaseFoamAndProteaseEnds)
{
    ElCond liver37 = enzymeAt(ElEnzyme::catalase, 37, 7, 3);
    const struct {
        const char* name;
        ElCond cond;
        double endsAt;
        std::optional<double> foam;
    } cases[] = {
        {"catalase 20 °C", enzymeAt(ElEnzyme::catalase, 20, 7, 3), 120, 45.0},
        {"catalase 37 °C", liver37, 120, 108.2},
        {"pepsin pH 2", enzymeAt(ElEnzyme::pepsin, 37, 2), 83.1, std::nullopt},
        {"trypsin pH 8", enzymeAt(ElEnzyme::trypsin, 37, 8), 83.1, std::nullopt},
    };
    for (const auto& c : cases) {
        ElLab lab(ElSetup{});
        const ElRun run = measure(lab, c.cond);
        EXPECT_NEAR(run.elapsed, c.endsAt, 0.051) << c.name;
        if (c.foam) {
            ASSERT_TRUE(run.foamAt60) << c.name;
            EXPECT_NEAR(*run.foamAt60, *c.foam, 0.05) << c.name;
            EXPECT_NEAR(*lab.results()[0].foam, *c.foam, 0.05) << c.name;
            EXPECT_LE(run.foam(), 110) << c.name;
        }
        EXPECT_TRUE(run.spots.empty()) << c.name;
    }
}

TEST(ElLabRuns, ChangesDuringARun)
{
    ElLab lab(ElSetup{});
    lab.setCond(amylaseAt(20));
    lab.start();
    lab.step(25);
    lab.stop();
    EXPECT_TRUE(lab.results().empty());  // stopped before 30 s: no result

    lab.start();
    lab.step(10);
    EXPECT_FALSE(lab.setCond(amylaseAt(37)));  // a new temperature acts on the run
    EXPECT_TRUE(lab.running());
    while (lab.running())
        lab.step(0.1);
    EXPECT_LT(lab.run()->elapsed, 150);  // warmer than 20 °C: done sooner

    lab.start();
    lab.step(10);
    EXPECT_TRUE(lab.setCond(amylaseAt(37, 7, 2)));  // a new concentration ends it
    EXPECT_FALSE(lab.running());
    EXPECT_TRUE(lab.run().has_value());  // a done run stays to be shown
    EXPECT_FALSE(lab.setCond(amylaseAt(37, 7, 3)));  // nothing running to stop
    lab.removeRun();
    EXPECT_FALSE(lab.run().has_value());
}

TEST(ElLabRuns, ResultsListAndGraphVariable)
{
    ElLab lab(ElSetup{});
    measure(lab, amylaseAt(37));
    measure(lab, amylaseAt(37, 6));
    EXPECT_EQ(lab.graphVar(), ElVar::ph);  // the learner varied pH alone
    measure(lab, amylaseAt(20, 7, 2));
    EXPECT_EQ(lab.graphVar(), ElVar::ph);  // two variables at once: unchanged
    for (int i = 0; i < 58; ++i) {
        lab.start();
        lab.step(30);
    }
    ASSERT_EQ(lab.results().size(), 60u);
    EXPECT_EQ(lab.results().front().no, 2);  // the 61st dropped no. 1
    lab.clearResults();
    measure(lab, amylaseAt(37));
    EXPECT_EQ(lab.results().front().no, 62);
}

TEST(ElLabRuns, SameResultAtEverySpeed)
{
    // ×1 and ×4 at 60 Hz, and a slow 30 Hz frame at ×4.
    const ElCond conds[] = {amylaseAt(37), amylaseAt(45), enzymeAt(ElEnzyme::catalase, 37, 7, 3),
                            enzymeAt(ElEnzyme::pepsin, 37, 2)};
    for (const ElCond& c : conds) {
        ElLab a(ElSetup{}), b(ElSetup{}), d(ElSetup{});
        const ElRun ra = measure(a, c, 10.0 / 60);
        const ElRun rb = measure(b, c, 40.0 / 60);
        const ElRun rd = measure(d, c, 40.0 / 30);
        for (const ElRun* r : {&rb, &rd}) {
            EXPECT_EQ(r->endSec, ra.endSec);
            EXPECT_NEAR(r->elapsed, ra.elapsed, 0.11);
            EXPECT_NEAR(r->foamAt60.value_or(0), ra.foamAt60.value_or(0), 0.05);
        }
        EXPECT_DOUBLE_EQ(b.results()[0].rate, a.results()[0].rate);
    }
}

TEST(ElLabRuns, IodineColours)
{
    const struct {
        double left;
        quint32 colour;
    } cases[] = {{1.0, 0xFF2C2A4A}, {0.4, 0xFF2C2A4A}, {0.1, 0xFF5A3A24}, {0.019, 0xFFB9772A},
                 {0.25, 0xFF433237}};  // halfway from blue-black to dark brown
    for (const auto& c : cases)
        EXPECT_EQ(elIodineColor(c.left), c.colour) << c.left;
}

TEST(ElLabRuns, StartSetUpFromTheLesson)
{
    const struct {
        const char* slug;
        ElEnzyme enzyme;
        double temp, substrate;
        ElVar var;
        std::optional<ElTask> task;
    } cases[] = {
        {"enzim-katalaz-shudarga", ElEnzyme::catalase, 20, 3, ElVar::temp, std::nullopt},
        {"enzim-ph", ElEnzyme::pepsin, 37, 1, ElVar::ph, std::nullopt},
        {"enzim-ph-hool", ElEnzyme::pepsin, 37, 1, ElVar::ph, std::nullopt},
        {"Hoolnii-enzim", ElEnzyme::pepsin, 37, 1, ElVar::ph, std::nullopt},
        {"enzim-darangui", ElEnzyme::amylase, 37, 0.5, ElVar::substrate, std::nullopt},
        {"enzim-hanalt", ElEnzyme::amylase, 37, 0.5, ElVar::substrate, std::nullopt},
        {"enzim-denaturats", ElEnzyme::amylase, 37, 1, ElVar::temp, std::nullopt},
        {"enzim-shudarga", ElEnzyme::amylase, 20, 1, ElVar::temp, ElTask::fairTemp},
        {"enzim-phosphate", ElEnzyme::amylase, 20, 1, ElVar::temp, std::nullopt},
    };
    for (const auto& c : cases) {
        const ElSetup s = elSetupForSlug(QString::fromLatin1(c.slug));
        EXPECT_EQ(s.cond.enzyme, c.enzyme) << c.slug;
        EXPECT_EQ(s.cond.temp, c.temp) << c.slug;
        EXPECT_EQ(s.cond.substrate, c.substrate) << c.slug;
        EXPECT_EQ(s.graphVar, c.var) << c.slug;
        EXPECT_EQ(s.task, c.task) << c.slug;
        EXPECT_EQ(s.cond.ph, 7) << c.slug;
    }
}

}  // namespace
