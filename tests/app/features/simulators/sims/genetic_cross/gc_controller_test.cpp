#include "app/features/simulators/sims/genetic_cross/model/gc_controller.h"

#include "app/features/simulators/sims/genetic_cross/model/gc_layout.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

GcGenotype gt(const GcGene& g, const char* text)
{
    return gcParseGenotype(g, QString::fromLatin1(text)).value_or(GcGenotype{});
}

class GcControllerTest : public ::testing::Test {
protected:
    GcControllerTest()
        : gc([this](LabSound sound) { sounds.push_back(sound); })
    {
        QObject::connect(&gc, &GcController::changed, [this] { ++changes; });
    }
    int count(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
    QString notation(const GcGenotype& g) const { return g.notation(gc.gene()); }
    // Adds test-cross offspring until the test can be judged the way the hidden genotype says.
    void judgeRightly()
    {
        while (gc.test().recessive == 0 && gc.test().total() < 7)
            gc.add(1);
        gc.judge(gc.test().recessive > 0);
    }

    std::vector<LabSound> sounds;
    int changes = 0;
    GcController gc;
};

TEST_F(GcControllerTest, SeedsCountBroodsAndTestsFromTheStart)
{
    gc.start(gcStartForSlug(QStringLiteral("mendel")));
    EXPECT_EQ(gc.broodSeed(), 2u);
    EXPECT_EQ(gc.testSeed(), 2u);
    EXPECT_EQ(gc.brood().total, 0);
    gc.clear();
    EXPECT_EQ(gc.broodSeed(), 3u);

    // Unforced, test n hides a heterozygote exactly when (n · 7919) mod 11 < 6: tests 2–5 a
    // homozygote, 6–11 a heterozygote, 12 a homozygote again.
    std::vector<bool> hidden{gc.test().hiddenHet};
    for (int n = 3; n <= 12; ++n) {
        gc.newTest();
        hidden.push_back(gc.test().hiddenHet);
    }
    const std::vector<bool> expected = {false, false, false, false, true, true,
                                        true,  true,  true,  true,  false};
    EXPECT_EQ(hidden, expected);
    EXPECT_EQ(gc.testSeed(), 12u);

    // The same seed breeds the same brood: a clear draws a fresh sequence.
    gc.start(gcStartForSlug(QStringLiteral("mendel")));
    gc.add(10);
    const auto first = gc.brood().first;
    gc.clear();
    gc.add(10);
    EXPECT_NE(gc.brood().first, first);
    gc.start(gcStartForSlug(QStringLiteral("mendel")));
    gc.add(10);
    EXPECT_EQ(gc.brood().first, first);
}

TEST_F(GcControllerTest, PicksResetTheCrossOnlyWhenItChanges)
{
    gc.add(10);
    struct Row {
        const char* name;
        std::function<void(GcController&)> pick;
        const char* gene;
        const char* mom;
        const char* dad;
        bool keepsBrood;
    };
    const std::vector<Row> rows = {
        {"same organism", [](GcController& c) { c.pickOrganism(QStringLiteral("pea")); }, "pea-color", "Yy", "Yy",
         true},
        {"other gene", [](GcController& c) { c.pickGene(QStringLiteral("pea-shape")); }, "pea-shape", "Rr", "Rr",
         false},
        {"human takes its first gene", [](GcController& c) { c.pickOrganism(QStringLiteral("human")); },
         "human-abo", "IAi", "IBi", false},
        {"same mother", [](GcController& c) { c.setMom(c.mom()); }, "human-abo", "IAi", "IBi",
         true},
        {"new father", [](GcController& c) { c.setDad(gt(c.gene(), "IBIB")); }, "human-abo", "IAi",
         "IBIB", false},
        {"fly", [](GcController& c) { c.pickOrganism(QStringLiteral("fly")); }, "fly-eye", "XRXR", "XrY", false},
    };
    for (const Row& r : rows) {
        gc.add(10);
        const int before = gc.brood().total;
        const int changesBefore = changes;
        r.pick(gc);
        EXPECT_EQ(gc.gene().id, QLatin1String(r.gene)) << r.name;
        EXPECT_EQ(notation(gc.mom()), QLatin1String(r.mom)) << r.name;
        EXPECT_EQ(notation(gc.dad()), QLatin1String(r.dad)) << r.name;
        EXPECT_EQ(gc.brood().total, r.keepsBrood ? before : 0) << r.name;
        EXPECT_EQ(changes, changesBefore + 1) << r.name;
    }
}

TEST_F(GcControllerTest, AFullBroodDisablesAddingUntilCleared)
{
    GcBrood& brood = const_cast<GcBrood&>(gc.brood());
    for (int i = 0; i < kGcBroodMax - 50; ++i)
        brood.addOne(gc.mom());
    gc.add(100);
    EXPECT_EQ(gc.brood().total, kGcBroodMax);
    EXPECT_FALSE(gc.canAdd());
    EXPECT_TRUE(gc.canClear());
    gc.clear();
    EXPECT_TRUE(gc.canAdd());
    EXPECT_EQ(gc.brood().total, 0);

    // Only +1 pops; nothing else makes a sound.
    sounds.clear();
    gc.add(1);
    gc.add(10);
    gc.add(100);
    gc.clear();
    EXPECT_EQ(sounds, std::vector<LabSound>{LabSound::pop});
}

TEST_F(GcControllerTest, ATestCrossLocksOnceJudged)
{
    gc.start(gcStartForSlug(QStringLiteral("shinjilgee")));
    ASSERT_EQ(gc.mode(), GcMode::test);
    EXPECT_EQ(gc.freeHint(), s("mm үнээ зөвхөн m гамет өгнө — тугал бүрийн шинж шалгаж буй "
                               "бодгалийн гаметыг харуулна."));
    gc.setPartner(false);
    EXPECT_EQ(gc.freeHint(), s("MM хостой бол тугал бүгд мухар гарна — генотипийг ялгахгүй."));
    gc.add(10);
    gc.judge(false);
    EXPECT_EQ(gc.test().result->verdict, GcVerdict::uninformative);
    EXPECT_TRUE(gc.canAdd());
    gc.setPartner(true);
    judgeRightly();
    ASSERT_TRUE(gc.test().locked());
    EXPECT_FALSE(gc.canAdd());
    EXPECT_FALSE(gc.canClear());
    const int total = gc.test().total();
    gc.add(10);
    gc.clear();
    gc.setPartner(false);
    EXPECT_EQ(gc.test().total(), total);
    EXPECT_TRUE(gc.test().partnerRecessive);
    gc.newTest();
    EXPECT_FALSE(gc.test().locked());
    // The mode switch keeps each mode's own experiment.
    gc.add(10);
    gc.setMode(GcMode::cross);
    gc.setMode(GcMode::test);
    EXPECT_EQ(gc.test().total(), 10);
    gc.pickSubject(QStringLiteral("cattle"));
    EXPECT_EQ(gc.test().total(), 10);
    gc.pickSubject(QStringLiteral("horse"));
    EXPECT_EQ(gc.test().total(), 0);
    EXPECT_EQ(gc.subject().id, QStringLiteral("horse"));
}

TEST_F(GcControllerTest, TheTaskFlow)
{
    EXPECT_EQ(gc.taskChipText(), s("Даалгаврууд"));
    gc.toggleTasks();
    ASSERT_EQ(gc.currentTask(), GcTask::sample);
    EXPECT_EQ(gc.taskChipText(), s("Даалгавар 1/5"));
    for (int i = 0; i < 9; ++i)
        gc.add(100);
    for (int i = 0; i < 9; ++i)
        gc.add(10);
    for (int i = 0; i < 9; ++i)
        gc.add(1);
    EXPECT_EQ(gc.brood().total, 999);
    EXPECT_FALSE(gc.taskSolved());
    EXPECT_EQ(count(LabSound::ding), 0);
    gc.add(1);
    EXPECT_TRUE(gc.taskSolved());
    EXPECT_EQ(count(LabSound::ding), 1);
    ASSERT_TRUE(gc.successNote().has_value());
    EXPECT_TRUE(gc.successNote()->startsWith(s("Эхний 8 үрд")));
    // Another mode hides the badge; changed parents leave an empty one.
    gc.setMode(GcMode::test);
    EXPECT_FALSE(gc.successNote().has_value());
    gc.setMode(GcMode::cross);
    gc.setMom(gt(gc.gene(), "YY"));
    EXPECT_TRUE(gc.taskSolved());
    EXPECT_EQ(gc.successNote(), QString());
    EXPECT_EQ(count(LabSound::ding), 1);

    // Task 2 starts the test mode with a heterozygous bull, also for every new test.
    gc.nextTask();
    ASSERT_EQ(gc.currentTask(), GcTask::testCross);
    EXPECT_EQ(gc.mode(), GcMode::test);
    EXPECT_EQ(gc.subject().id, QStringLiteral("cattle"));
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(gc.test().hiddenHet) << i;
        gc.newTest();
    }
    judgeRightly();
    EXPECT_TRUE(gc.taskSolved());

    // Skipping task 3 leaves it unsolved; hiding and showing goes to the first unsolved one.
    gc.nextTask();
    ASSERT_EQ(gc.currentTask(), GcTask::xFather);
    EXPECT_EQ(notation(gc.mom()), QStringLiteral("XBXB"));
    gc.nextTask();
    ASSERT_EQ(gc.currentTask(), GcTask::abo);
    gc.add(10);
    gc.toggleTasks();
    EXPECT_FALSE(gc.currentTask().has_value());
    EXPECT_EQ(gc.brood().total, 10);
    gc.toggleTasks();
    EXPECT_EQ(gc.currentTask(), GcTask::xFather);
    EXPECT_FALSE(gc.isTaskSolved(2));
    EXPECT_EQ(gc.brood().total, 0);

    // Past the last task: finished, the chip reads 5/5.
    gc.nextTask();
    gc.nextTask();
    ASSERT_EQ(gc.currentTask(), GcTask::pink);
    gc.nextTask();
    EXPECT_TRUE(gc.tasksDone());
    EXPECT_FALSE(gc.currentTask().has_value());
    EXPECT_EQ(gc.taskChipText(), s("Даалгавар 5/5"));
    gc.restartTasks();
    EXPECT_EQ(gc.currentTask(), GcTask::sample);
    EXPECT_FALSE(gc.isTaskSolved(0));
}

TEST_F(GcControllerTest, ShowingTasksStartsAtTheFirstUnsolvedOfTheFirstFour)
{
    // Tasks 1 and 3 solved: task 2. Tasks 1–4 solved: task 5, solved or not.
    const auto solveCurrent = [this] {
        switch (*gc.currentTask()) {
        case GcTask::sample:
            for (int i = 0; i < 10; ++i)
                gc.add(100);
            break;
        case GcTask::testCross:
            judgeRightly();
            break;
        case GcTask::xFather:
            while (!gc.taskSolved())
                gc.add(10);
            break;
        case GcTask::abo:
            gc.setMom(gt(gc.gene(), "IAi"));
            gc.setDad(gt(gc.gene(), "IBi"));
            while (!gc.taskSolved())
                gc.add(1);
            break;
        case GcTask::pink:
            gc.add(100);
            break;
        }
        ASSERT_TRUE(gc.taskSolved());
    };
    gc.toggleTasks();
    solveCurrent();
    gc.nextTask();
    gc.nextTask();
    solveCurrent();
    gc.toggleTasks();
    gc.toggleTasks();
    EXPECT_EQ(gc.currentTask(), GcTask::testCross);
    solveCurrent();
    gc.nextTask();
    gc.nextTask();
    solveCurrent();
    gc.nextTask();
    solveCurrent();
    gc.toggleTasks();
    gc.toggleTasks();
    EXPECT_EQ(gc.currentTask(), GcTask::pink);
    EXPECT_EQ(gc.mode(), GcMode::cross);
    EXPECT_EQ(gc.gene().id, QStringLiteral("mirabilis"));
}

TEST(GcLayout, MeasuresFollowTheRoom)
{
    const GcGene& rabbit = *gcGeneById(QStringLiteral("rabbit"));
    const GcGene& abo = *gcGeneById(QStringLiteral("human-abo"));
    const GcGene& pea = *gcGeneById(QStringLiteral("pea-color"));
    struct Chip {
        const char* name;
        const GcGene& gene;
        double height;
        bool compact;
        double row;
    };
    const std::vector<Chip> chips = {
        {"compact, long captions", rabbit, 400, true, 46},
        {"compact, short captions", abo, 400, true, 34},
        {"very low card", pea, 100, false, 24},
        {"very tall card", pea, 2000, false, 40},
        // a = 27, b = 28; c = d = 1: (420 − 199.5) / 2.
        {"pea in between", pea, 420, false, 40},
        // rabbit: c = d = 2, so (420 − (108 + 63 + 28 + 6 + 0.5)) / 4.
        {"rabbit's four rows, capped", rabbit, 420, false, 40},
        {"rabbit, lower card", rabbit, 300, false, (300 - (4 * 22.5 + 63 + 25.5 + 6 + 0.5)) / 4},
    };
    for (const Chip& c : chips)
        EXPECT_DOUBLE_EQ(gcChipRowHeight(c.gene, c.height, c.compact), c.row) << c.name;

    struct Grid {
        const char* name;
        GcGrid grid;
        int columns, rows, shown;
    };
    const std::vector<Grid> grids = {
        {"pasture 100 × 60", gcPastureGrid({100, 60}, 40), 4, 2, 8},
        {"pasture without room", gcPastureGrid({10, 10}, 40), 1, 0, 0},
        {"field of 60", gcFieldGrid({400, 100}, 60), 20, 5, 60},
        {"narrow field", gcFieldGrid({57, 37}, 60), 3, 2, 6},
        {"very wide field", gcFieldGrid({2000, 1000}, 60), 40, 20, 60},
    };
    for (const Grid& g : grids) {
        EXPECT_EQ(g.grid.columns, g.columns) << g.name;
        EXPECT_EQ(g.grid.rows, g.rows) << g.name;
        EXPECT_EQ(g.grid.shown, g.shown) << g.name;
    }

    EXPECT_DOUBLE_EQ(gcPunnettGlyph(73), 26);
    EXPECT_DOUBLE_EQ(gcPunnettGlyph(33), 12);
    const GcBarGeometry full = gcBar(100, 10, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(full.fill.right(), 100 - 1.6);
    EXPECT_DOUBLE_EQ(full.mark.right(), 100);
    EXPECT_DOUBLE_EQ(full.mark.top(), -3);
    EXPECT_DOUBLE_EQ(full.mark.bottom(), 13);
    EXPECT_DOUBLE_EQ(gcBar(100, 10, 1.7, 0.25).fill.width(), 96.8);
    EXPECT_DOUBLE_EQ(gcBar(100, 10, 0.5, 0.25).mark.left(), 97.5 * 0.25);

    EXPECT_EQ(gcGlyphBox(QStringLiteral("cattle-polled"), 17, 1), QSizeF(17, 17));
    EXPECT_NEAR(gcGlyphBox(QStringLiteral("cattle-polled"), 26, 100 / 26.0).width(), 35.3, 0.05);
    EXPECT_EQ(gcGlyphBox(QStringLiteral("fly-eye"), 20, 3), QSizeF(20, 20));
    EXPECT_EQ(gcGlyphBox(QStringLiteral("mirabilis"), 20, 0.4).width(), 20);

    EXPECT_DOUBLE_EQ(gcBottomBarHeight(200), 44);
    EXPECT_DOUBLE_EQ(gcBottomBarHeight(1000), 56);
    EXPECT_DOUBLE_EQ(gcActionAreaWidth(200, false), 140);
    EXPECT_DOUBLE_EQ(gcActionAreaWidth(1000, false), 184);
    EXPECT_DOUBLE_EQ(gcActionAreaWidth(1000, true), 188);
    EXPECT_EQ(gcPreviewCard({300, 100}), QRectF(107, 7, 86, 86));
    EXPECT_EQ(gcPreviewCard({100, 300}), QRectF(20, 120, 60, 60));
    EXPECT_EQ(gcGeneSegmentWeight(s("Үрийн хэлбэр"), false), 8);
    EXPECT_EQ(gcGeneSegmentWeight(s("Үрийн хэлбэр"), true), 7);
}

TEST(GcLayout, PedigreeSymbolsOfTheHumanGenes)
{
    struct Row {
        const char* name;
        const char* gene;
        const char* genotype;
        GcPedigreeShape shape;
        quint32 fill;
        bool dot;
        const char* letter;
    };
    using P = GcPedigreeShape;
    const std::vector<Row> rows = {
        {"carrier daughter", "human-colour-vision", "XBXb", P::circle, 0xFFFFFFFF, true, ""},
        {"affected son", "human-colour-vision", "XbY", P::square, 0xFF5B4A6E, false, ""},
        {"albinism carrier", "human-albinism", "Aa", P::diamond, 0xFFFFFFFF, true, ""},
        {"albino", "human-albinism", "aa", P::diamond, 0xFF5B4A6E, false, ""},
        {"group AB", "human-abo", "IAIB", P::diamond, 0xFF8E5CD4, false, "AB"},
        {"group O", "human-abo", "ii", P::diamond, 0xFFB0BEC5, false, "O"},
    };
    for (const Row& r : rows) {
        const GcGene& g = *gcGeneById(QString::fromLatin1(r.gene));
        const auto p = gcPedigreeOf(g, gt(g, r.genotype));
        ASSERT_TRUE(p.has_value()) << r.name;
        EXPECT_EQ(p->shape, r.shape) << r.name;
        EXPECT_EQ(p->fill, r.fill) << r.name;
        EXPECT_EQ(p->dot, r.dot) << r.name;
        EXPECT_EQ(p->letter, QLatin1String(r.letter)) << r.name;
    }
    const GcGene& pea = *gcGeneById(QStringLiteral("pea-color"));
    EXPECT_FALSE(gcPedigreeOf(pea, gt(pea, "yy")).has_value());
    EXPECT_EQ(gcPhenotypeColor(QStringLiteral("pea-color"), s("ногоон")), 0xFF7CB342u);
    EXPECT_EQ(gcPhenotypeColor(QStringLiteral("mirabilis"), s("ягаан")), 0xFFF48FB1u);
    EXPECT_EQ(gcPhenotypeColor(QStringLiteral("human-abo"), s("хэвийн")), 0xFFFFFFFFu);
}

}  // namespace
