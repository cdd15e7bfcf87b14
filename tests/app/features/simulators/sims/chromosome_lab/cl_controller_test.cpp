#include "app/features/simulators/sims/chromosome_lab/model/cl_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_geometry.h"
#include "platform/time/curves.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::time::FakeTime;
using N = ClNondisjunction;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

const QSizeF kStage(600, 400);

class ClControllerTest : public ::testing::Test {
protected:
    ClControllerTest()
        : cl([this](LabSound sound) { sounds.push_back(sound); })
    {
        QObject::connect(&cl, &ClController::changed, [this] { ++changes; });
    }

    void steps(int k)
    {
        for (int i = 0; i < k; ++i)
            cl.next();
    }
    int count(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }

    // The mean centromere x of a chromosome as the stage shows it now.
    double centreX(const QString& chromosome, QSizeF size = kStage) const
    {
        double sum = 0;
        int k = 0;
        const auto scene = cl.mainScene(size);
        for (const ClBody& b : scene->bodies)
            if (b.chromosomeId == chromosome)
                sum += b.centromere.x(), ++k;
        return sum / k;
    }
    QPointF grip(const QString& chromosome, QSizeF size = kStage) const
    {
        const auto scene = cl.mainScene(size);
        for (const ClBody& b : scene->bodies)
            if (b.chromosomeId == chromosome)
                return b.pointAt(0.15);
        return {};
    }
    // Drags a chromosome so that its centromeres end `beside` from the equator.
    void dropAt(const QString& chromosome, double beside, QSizeF size = kStage)
    {
        const double dx = clEquatorX(size) + beside - centreX(chromosome, size);
        cl.panStart(grip(chromosome, size), size);
        cl.panUpdate({dx / 2, 3});
        cl.panUpdate({dx / 2, -3});
        cl.panEnd(size);
    }
    void alignAll(QSizeF size = kStage)
    {
        for (const char* id : {"p0P", "p0M", "p1P", "p1M"})
            dropAt(QString::fromLatin1(id), 0, size);
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    int changes = 0;
    ClController cl;
};

TEST_F(ClControllerTest, UnknownLessonOpensMitosisAtG1AndStepsStopAtEachModesEnd)
{
    cl.applyStart(clStartForSlug(QStringLiteral("bio-9-unknown")));
    EXPECT_EQ(cl.mode(), ClMode::mitosis);
    EXPECT_EQ(cl.pairs(), 2);
    EXPECT_EQ(cl.stage(), 0);
    EXPECT_FALSE(cl.canPrev());
    EXPECT_TRUE(cl.canNext());
    EXPECT_EQ(cl.caption(),
              s("Эс өсөж томорно. Хромосом бүр нэг хроматидтай, сул задарсан нимгэн утас."));
    EXPECT_EQ(cl.cellsHeading(), s("ЭС БҮРТ"));

    struct Case {
        ClMode mode;
        int last;
        const char* heading;  // at the last step
    };
    const Case cases[] = {{ClMode::mitosis, 6, "ЭС БҮРТ (2 ЭС)"},
                          {ClMode::meiosis, 9, "ЭС БҮРТ (4 ЭС)"},
                          {ClMode::compare, 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        cl.setMode(c.mode);
        steps(12);
        EXPECT_EQ(cl.stepIndex(), c.last);
        EXPECT_FALSE(cl.canNext());
        EXPECT_TRUE(cl.canPrev());
        if (c.heading)
            EXPECT_EQ(cl.cellsHeading(), s(c.heading));
    }
    // Each mode comes back where it was left, without a morph.
    cl.setMode(ClMode::meiosis);
    EXPECT_EQ(cl.stage(), 9);
    EXPECT_FALSE(cl.morphing());
    cl.setMode(ClMode::mitosis);
    EXPECT_EQ(cl.stage(), 6);
    EXPECT_FALSE(cl.morphing());
    EXPECT_EQ(cl.caption(),
              s("Цитоплазм хуваагдаж хоёр төл эс үүснэ. Төл эс бүр эх эстэй ижил: 2n = 4."));
}

TEST_F(ClControllerTest, ResetInMeiosisKeepsTheSettingsAndPairsChipStartsAfresh)
{
    cl.applyStart(clStartForSlug(QStringLiteral("x-meioz")));
    cl.toggleCross(1);
    cl.flip(0);
    steps(9);
    EXPECT_EQ(cl.combos().size(), 2);
    cl.reset();
    EXPECT_EQ(cl.stage(), 0);
    EXPECT_EQ(cl.meiosisConfig().crossovers.count(1), 1u);
    EXPECT_TRUE(cl.meiosisConfig().isFlipped(0));
    EXPECT_EQ(cl.combos().size(), 2);
    steps(2);
    EXPECT_EQ(cl.caption(), s("Гомолог хромосомууд наалдаж бивалент болно. Кроссинговер: эгч дүү "
                              "бус хроматидууд цэгээс цааш хэсгээ солилцов."));

    const int before = changes;
    cl.setN(2);  // the current 2n: nothing at all
    EXPECT_EQ(changes, before);
    EXPECT_EQ(cl.stage(), 2);

    cl.setN(4);
    EXPECT_EQ(cl.stage(), 0);
    EXPECT_TRUE(cl.combos().isEmpty());
    EXPECT_TRUE(cl.meiosisConfig().crossovers.empty());
    EXPECT_EQ(cl.meiosisConfig().flipped, clDefaultFlips(4));
    EXPECT_EQ(cl.combosLine(), s("Олсон хослол: 0 / 2⁴ = 16"));
}

TEST_F(ClControllerTest, MeiosisSettingsLockFromAnaphaseOne)
{
    cl.setMode(ClMode::meiosis);
    steps(4);
    ASSERT_FALSE(cl.meiosisOpen());
    const ClConfig before = cl.meiosisConfig();
    cl.toggleCross(0);
    cl.flip(1);
    cl.setNd(N::meiosis2);
    cl.setCrossAt(0, 0.8);
    EXPECT_EQ(cl.meiosisConfig().crossovers, before.crossovers);
    EXPECT_EQ(cl.meiosisConfig().flipped, before.flipped);
    EXPECT_EQ(cl.meiosisConfig().nondisjunction, N::none);
    cl.prev();
    cl.setNd(N::meiosis1);
    EXPECT_EQ(cl.meiosisConfig().nondisjunction, N::meiosis1);
    EXPECT_EQ(count(LabSound::pop), 0);
}

// The chips make only configurations the run model takes: every combination of 2n, crossovers,
// orientations and nondisjunction runs to four gametes holding 4c between them.
TEST_F(ClControllerTest, EveryChipCombinationRunsToFourGametes)
{
    cl.setMode(ClMode::meiosis);
    for (const int pairs : {2, 3, 4}) {
        cl.setN(pairs);
        for (int crosses = 0; crosses < (1 << pairs); ++crosses)
            for (int flips = 0; flips < (1 << pairs); ++flips)
                for (const N nd : {N::none, N::meiosis1, N::meiosis2}) {
                    cl.reset();
                    for (int i = 0; i < pairs; ++i) {
                        if (bool(crosses >> i & 1) != bool(cl.meiosisConfig().crossovers.count(i)))
                            cl.toggleCross(i);
                        if (bool(flips >> i & 1) == clDefaultFlips(pairs)[std::size_t(i)])
                            cl.flip(i);
                    }
                    cl.setNd(nd);
                    const ClRun run = cl.meiosisRun();
                    ASSERT_EQ(run.snapshots.size(), 10u);
                    double c = 0;
                    for (const ClCount& k : clCounts(run.snapshots.back(), pairs))
                        c += k.c;
                    ASSERT_NEAR(c, 4, 1e-9) << pairs << " " << crosses << " " << flips;
                }
    }
}

TEST_F(ClControllerTest, DroppingEveryChromosomeOnTheEquatorMovesToMetaphase)
{
    for (const QSizeF size : {kStage * 0.6, kStage * 1.9}) {
        SCOPED_TRACE(size.width());
        cl.reset();
        sounds.clear();
        steps(2);
        ASSERT_EQ(cl.stage(), 2);
        dropAt(QStringLiteral("p0P"), 0, size);
        dropAt(QStringLiteral("p0M"), 0, size);
        dropAt(QStringLiteral("p1P"), 0, size);
        EXPECT_EQ(cl.stage(), 2);
        EXPECT_EQ(cl.aligned().size(), 3);
        // An aligned chromosome cannot be grabbed again.
        cl.panStart(grip(QStringLiteral("p0P"), size), size);
        EXPECT_FALSE(cl.dragId());
        dropAt(QStringLiteral("p1M"), 0, size);
        EXPECT_EQ(cl.stage(), 3);
        EXPECT_TRUE(cl.userAligned());
        EXPECT_TRUE(cl.morphing());
        EXPECT_EQ(count(LabSound::pop), 4);
    }
}

TEST_F(ClControllerTest, ADropCountsUpToEightPercentOfTheCellFromTheEquator)
{
    steps(2);
    const double band = clEquatorBand(kStage);
    dropAt(QStringLiteral("p0P"), band);
    EXPECT_TRUE(cl.aligned().contains(QStringLiteral("p0P")));
    const QString id = QStringLiteral("p1M");
    dropAt(id, -band - 0.5);
    EXPECT_FALSE(cl.aligned().contains(id));
    EXPECT_NEAR(centreX(id), clEquatorX(kStage) - band - 0.5, 1e-6);
    EXPECT_EQ(count(LabSound::pop), 1);
    // «Дараах» leaves prophase without counting as aligning by hand; back there, all rest again.
    cl.next();
    EXPECT_FALSE(cl.userAligned());
    cl.prev();
    EXPECT_TRUE(cl.aligned().isEmpty());
    const ClScene rest = clScene(cl.mitosisRun(), 2, kStage);
    EXPECT_EQ(cl.mainScene(kStage)->body("p1M0")->centromere, rest.body("p1M0")->centromere);
}

TEST_F(ClControllerTest, PullingAChromatidStartsAnaphase)
{
    struct Case {
        const char* name;
        double towardPole;  // + toward the chromatid's pole
        bool starts;
    };
    const Case cases[] = {{"17 toward its pole", 17, true},
                          {"20 away", -20, false},
                          {"27 away", -27, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cl.reset();
        steps(3);
        sounds.clear();
        const auto scene = cl.mainScene(kStage);
        const ClBody* b = scene->body(QStringLiteral("p0P0"));
        cl.panStart(b->pointAt(0.2), kStage);
        ASSERT_EQ(cl.dragId(), QStringLiteral("p0P0"));
        // Sister "0" belongs to the left pole.
        for (int i = 0; i < 4; ++i)
            cl.panUpdate({-c.towardPole / 4, 1});
        cl.panEnd(kStage);
        EXPECT_EQ(cl.stage(), c.starts ? 4 : 3);
        EXPECT_EQ(cl.userPulled(), c.starts);
        EXPECT_EQ(count(LabSound::whoosh), c.starts ? 1 : 0);
    }
}

TEST_F(ClControllerTest, ProphaseOneTapsSetAndRemoveTheCrossoverAndMetaphaseTapsTurnAPair)
{
    cl.setMode(ClMode::meiosis);
    const auto tapAt = [&](const char* id, double f) {
        const auto scene = cl.mainScene(kStage);
        const ClBody* b = scene->body(QString::fromLatin1(id));
        ASSERT_NE(b, nullptr);
        cl.tap(b->pointAt(f), kStage);
    };
    for (const int stage : {0, 1}) {
        SCOPED_TRACE(stage);
        tapAt(stage == 0 ? "p0P0" : "p0P1", 0.52);
        EXPECT_TRUE(cl.meiosisConfig().crossovers.empty());
        cl.next();
    }
    tapAt("p0P1", 0.52);
    ASSERT_EQ(cl.meiosisConfig().crossovers.count(0), 1u);
    EXPECT_DOUBLE_EQ(cl.meiosisConfig().crossovers.at(0), 0.54);
    tapAt("p0P1", 0.90);
    EXPECT_DOUBLE_EQ(cl.meiosisConfig().crossovers.at(0), 0.9);
    tapAt("p0P1", 0.85);
    EXPECT_TRUE(cl.meiosisConfig().crossovers.empty());
    tapAt("p0P1", 0.52);
    tapAt("p0P1", 0.50);
    EXPECT_TRUE(cl.meiosisConfig().crossovers.empty());

    cl.next();
    const bool was = cl.meiosisConfig().isFlipped(1);
    tapAt("p1M0", 0.3);
    EXPECT_EQ(cl.meiosisConfig().isFlipped(1), !was);
    EXPECT_EQ(count(LabSound::pop), 1);
    cl.next();
    tapAt("p1M0", 0.3);
    EXPECT_EQ(cl.meiosisConfig().isFlipped(1), !was);
}

TEST_F(ClControllerTest, MitosisTaskNeedsTheLearnersOwnDragsAndPull)
{
    cl.toggleTasks();
    EXPECT_EQ(cl.taskPillText(), s("Даалгавар 1/5"));
    steps(6);
    EXPECT_FALSE(cl.taskSolved());
    EXPECT_EQ(cl.currentCheck().hint, s("Эхнээс нь (↺) эхлүүлж, хромосомуудыг өөрөө чирээрэй."));
    cl.reset();
    steps(2);
    alignAll();
    ASSERT_EQ(cl.stage(), 3);
    const auto scene = cl.mainScene(kStage);
    const ClBody* b = scene->body(QStringLiteral("p1M1"));
    cl.panStart(b->pointAt(0.2), kStage);
    cl.panUpdate({20, 0});
    ASSERT_EQ(cl.stage(), 4);
    steps(2);
    EXPECT_TRUE(cl.taskSolved());
    EXPECT_EQ(count(LabSound::ding), 1);
    EXPECT_EQ(cl.currentCheck().success,
              s("Зөв! Хоёр төл эс тус бүр 4 хромосомтой — эх эстэй ижил. Митоз хромосомын тоог "
                "хадгална."));
}

TEST_F(ClControllerTest, AssortmentTaskGathersCombinationsOverRuns)
{
    cl.toggleTasks();
    cl.nextTask();
    cl.nextTask();
    ASSERT_EQ(cl.currentTask(), ClTask::assortment);
    EXPECT_EQ(cl.mode(), ClMode::meiosis);
    steps(9);
    EXPECT_EQ(cl.combos().size(), 2);
    EXPECT_EQ(cl.currentCheck().hint, s("Олсон хослол: 2 / 4. Чиглэлийг сольж дахин гүйлгэ."));
    cl.reset();
    cl.flip(0);
    steps(9);
    EXPECT_EQ(cl.combos().size(), 4);
    EXPECT_TRUE(cl.taskSolved());
    EXPECT_EQ(count(LabSound::ding), 1);
    // A reset keeps the task solved and rings no more.
    cl.reset();
    steps(9);
    EXPECT_TRUE(cl.taskSolved());
    EXPECT_EQ(count(LabSound::ding), 1);
    EXPECT_TRUE(cl.currentCheck().done);
}

TEST_F(ClControllerTest, TaskSeriesResumesAtTheFirstUnsolvedAndCompareSolvesNothing)
{
    cl.toggleTasks();
    for (int i = 0; i < 4; ++i)
        cl.nextTask();
    ASSERT_EQ(cl.currentTask(), ClTask::nondisjunction);
    cl.setNd(N::meiosis1);
    steps(9);
    EXPECT_TRUE(cl.taskSolved());
    EXPECT_EQ(cl.currentCheck().success,
              s("Зөв! Хоёр гамет n + 1 = 3 хромосомтой. Нөгөө хоёр нь n − 1 = 1 хромосомтой. n + 1 "
                "гамет хэвийн гаметтай нийлбэл зигот 2n + 1 = 5 (хүнд 47) хромосомтой болно."));
    // Back to G1: still solved, but the fresh test no longer passes.
    cl.reset();
    EXPECT_TRUE(cl.taskSolved());
    EXPECT_FALSE(cl.currentCheck().done);
    cl.nextTask();
    EXPECT_TRUE(cl.tasksDone());
    EXPECT_EQ(cl.taskPillText(), s("Даалгавар 5/5"));
    cl.toggleTasks();
    cl.toggleTasks();
    EXPECT_EQ(cl.taskIndex(), 0);  // task 5 solved, task 1 not

    cl.setMode(ClMode::compare);
    steps(2);
    EXPECT_FALSE(cl.taskSolved());
    EXPECT_EQ(cl.currentCheck().hint, s("«Митоз» горимд гүйцэтгэнэ."));
}

TEST_F(ClControllerTest, OpeningATaskTurnsAllelesOffAndStartsItsMode)
{
    cl.applyStart(clStartForSlug(QStringLiteral("bio-ALLEL")));
    EXPECT_TRUE(cl.alleles());
    cl.toggleTasks();
    EXPECT_FALSE(cl.alleles());
    cl.nextTask();
    EXPECT_EQ(cl.mode(), ClMode::meiosis);
    EXPECT_EQ(cl.pairs(), 3);
}

TEST_F(ClControllerTest, CompareStepsMorphBothHalvesAndTheSwitchChangesAtOnce)
{
    cl.setMode(ClMode::compare);
    EXPECT_EQ(cl.caption(), s("Эхлэл: нэг ижил эх эс (2n = 4). «Дараах» дарж хоёр хуваагдлыг "
                              "зэрэг харьцуул."));
    cl.next();
    cl.next();
    EXPECT_TRUE(cl.morphing());
    time.advanceMs(200);
    const auto mit = cl.compareScene(0, kStage);
    const auto mei = cl.compareScene(1, kStage);
    EXPECT_LT(mit->labelAlpha, 1);
    EXPECT_LT(mei->labelAlpha, 1);
    time.advanceMs(400);
    EXPECT_FALSE(cl.morphing());
    EXPECT_EQ(cl.compareScene(1, kStage)->cells.size(), 4u);
    cl.toggleCompareCross();
    EXPECT_FALSE(cl.morphing());
    EXPECT_EQ(clCompareSummary(cl.compareMeiosisRun(), 9),
              s("4 эс · 2 хромосом · хос хосоороо ижил"));
    // Each count takes its own form: "4 cells · 2 chromosomes", never one plural for both.
    L10n::current().setTable(QStringLiteral("en"),
                             {{s("{0} эс"), QStringLiteral("{0} cell|{0} cells")},
                              {s("{0} хромосом"), QStringLiteral("{0} chromosome|{0} chromosomes")},
                              {s(" · хос хосоороо ижил"), QStringLiteral(" · alike in pairs")}});
    EXPECT_EQ(clCompareSummary(cl.compareMeiosisRun(), 9), "4 cells · 2 chromosomes · alike in pairs");
    EXPECT_EQ(clCompareSummary(clCompareMeiosis(1, false), 9), "4 cells · 1 chromosome · alike in pairs");
    L10n::current().setTable(QStringLiteral("mn"), {});
}

// The morph is a function of time: what a frame at 210 ms shows does not depend on the rate the
// screen refreshes at.
TEST(ClMorphClock, ValueAtATimeIsTheSameAtAnyFrameRate)
{
    std::vector<double> values;
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        FakeTime time;
        time->setFrameRate(hz);
        ClController cl([](LabSound) {});
        int frames = 0;
        QObject::connect(&cl, &ClController::morphed, [&] { ++frames; });
        cl.next();
        time.advanceMs(210);
        EXPECT_GT(frames, 2);
        values.push_back(cl.morphT());
        time.advanceMs(300);
        EXPECT_EQ(cl.morphT(), 1);
        EXPECT_FALSE(cl.morphing());
    }
    EXPECT_NEAR(values[0], platform::time::curves::easeInOut(0.5), 1e-9);
    EXPECT_NEAR(values[1], values[0], 1e-9);
    EXPECT_NEAR(values[2], values[0], 1e-9);
}

}  // namespace
