#include "hm_screen_fixture.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/sim_kits.h"

using namespace zirvel;
using namespace zirvel::hormones;

using namespace zirvel::hormones::test;

// Each catalogue record opens its own mode and task, fits both window sizes, and its first
// seconds of animation are renewed in place: what the frames leave equals a fresh repaint.
TEST(HmScreenTest, EachRecordOpensItsModeAtBothSizesAndFramesMatchARepaint)
{
    struct Case {
        const char* slug;
        HmMode mode;
        std::optional<int> task;
        std::vector<const char*> items;
    };
    const Case cases[] = {
        {"bio-daavar-zohitsuulga", HmMode::targets, std::nullopt, {"hm-body", "hm-gland-1", "hm-release", "hm-hint"}},
        {"bio-daavar-zorilt", HmMode::targets, 0, {"hm-body", "hm-gland-1", "hm-release"}},
        {"bio-daavar-ergeh", HmMode::loop, 2, {"hm-loop", "hm-graph", "hm-iodine-off", "hm-tsh-0", "hm-loop-run"}},
        {"bio-daavar-medrel", HmMode::signal, 4, {"hm-sigbody", "hm-timeline", "hm-first-0", "hm-send"}},
    };
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_hormones");
    ASSERT_EQ(records.size(), std::size(cases));
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.slug) + " at " + std::to_string(int(size.width())));
            const auto it = std::find_if(records.begin(), records.end(),
                                         [&](const Simulator& r) { return r.slug == s(k.slug); });
            ASSERT_NE(it, records.end());
            HmScreen x;
            x.openRecord(*it, size);
            ASSERT_TRUE(x.screen);
            EXPECT_EQ(x.c().mode(), k.mode);
            EXPECT_EQ(x.c().tasks().tasksOn(), k.task.has_value());
            if (k.task)
                EXPECT_EQ(x.c().tasks().taskIndex(), *k.task);
            for (const char* item : k.items)
                EXPECT_TRUE(x.shown(s(item))) << item;
            EXPECT_TRUE(x.shown(QStringLiteral("hm-stage")));
            EXPECT_EQ(simTextFaults(x.screen), QStringList());
            const int builds = x.screen->buildCount();
            x.run(700);
            EXPECT_EQ(x.screen->buildCount(), builds);
            EXPECT_LE(x.levelsFromRepaint(), 2);
        }
    }
}

// The first task by taps: the pituitary, TSH, the thyroid guessed and the release. While the
// hormone spreads the frames renew the body in place; the finish shows the green notice, marks
// the guess, tags the thyroid alone and meets the task.
TEST(HmScreenTest, ATshReleaseGuessedRightMeetsTheFirstTask)
{
    HmScreen x;
    x.openAt({1280, 720}, "bio-daavar-zorilt");
    EXPECT_FALSE(x.enabled("hm-release"));
    EXPECT_FALSE(x.enabled("hm-organ-1"));  // no hormone chosen yet
    x.tap(QStringLiteral("hm-gland-1"));
    x.tap(QStringLiteral("hm-hormone-%1").arg(int(HmHormone::tsh)));
    x.tap(QStringLiteral("hm-organ-%1").arg(int(HmOrgan::thyroid)));
    ASSERT_EQ(x.c().guessOrgan(), HmOrgan::thyroid);
    x.tap(QStringLiteral("hm-release"));
    ASSERT_TRUE(x.c().spreading());
    EXPECT_FALSE(x.enabled("hm-release"));
    const int builds = x.screen->buildCount();
    x.run(600);
    EXPECT_TRUE(x.c().spreading());
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_LE(x.levelsFromRepaint(), 2);
    for (int i = 0; i < 200 && x.c().spreading(); ++i)
        x.run(100);
    ASSERT_FALSE(x.c().spreading());
    EXPECT_TRUE(x.shown(QStringLiteral("hm-notice")));
    EXPECT_TRUE(x.c().tasks().noticeGood());
    EXPECT_TRUE(x.c().tasks().taskDone());
    EXPECT_TRUE(x.enabled("hm-release"));
    // Only the organ that answers TSH carries a name tag, and it lies on the stage.
    auto* tag = x.find(QStringLiteral("hm-tag-%1").arg(int(HmOrgan::thyroid)));
    ASSERT_TRUE(tag);
    EXPECT_TRUE(x.find(QStringLiteral("hm-stage"))->sceneBoundingRect().contains(tag->sceneBoundingRect()));
    EXPECT_FALSE(x.shown(QStringLiteral("hm-tag-%1").arg(int(HmOrgan::heart))));
    EXPECT_EQ(simTextFaults(x.screen), QStringList());
}

// Low iodine with the TSH guess "rises": the controls hold still while the run goes, the run
// finishes in its 5 s with the green notice; a release left spreading in the other mode has
// not moved meanwhile and goes on once its mode is shown again.
TEST(HmScreenTest, ALoopRunLocksItsControlsAndAReleaseWaitsInItsMode)
{
    HmScreen x;
    x.openAt({854, 480});
    x.tap(QStringLiteral("hm-gland-3"));
    x.tap(QStringLiteral("hm-hormone-%1").arg(int(HmHormone::adrenaline)));
    x.tap(QStringLiteral("hm-release"));
    x.run(300);
    ASSERT_TRUE(x.c().spreading());
    const double paused = x.c().release()->t;

    x.tap(QStringLiteral("hm-mode-%1").arg(int(HmMode::loop)));
    ASSERT_EQ(x.c().mode(), HmMode::loop);
    x.tap(QStringLiteral("hm-iodine-off"));
    x.tap(QStringLiteral("hm-tsh-%1").arg(int(HmDir::up)));
    x.tap(QStringLiteral("hm-loop-run"));
    ASSERT_TRUE(x.c().loopRunning());
    EXPECT_FALSE(x.enabled("hm-iodine-on"));
    EXPECT_FALSE(x.enabled("hm-loop-run"));
    x.tap(QStringLiteral("hm-iodine-on"));
    EXPECT_FALSE(x.c().loop().iodine);
    x.run(5100);
    EXPECT_FALSE(x.c().loopRunning());
    EXPECT_TRUE(x.enabled("hm-loop-run"));
    EXPECT_TRUE(x.shown(QStringLiteral("hm-notice")));
    EXPECT_TRUE(x.c().tasks().noticeGood());
    EXPECT_DOUBLE_EQ(x.c().release()->t, paused);
    EXPECT_EQ(simTextFaults(x.screen), QStringList());

    x.tap(QStringLiteral("hm-mode-%1").arg(int(HmMode::targets)));
    x.run(200);
    EXPECT_GT(x.c().release()->t, paused);
}

// In every language, at the small window and zoomed in twice, the return loop lesson's choices
// show their names whole ("Unterbrochen" beside "Intakt").
TEST(HmScreenTest, TheLoopChoicesShowAllTheirLinesOnTheSmallWindows)
{
    expectEveryLineShown<HmScreen>({"bio-daavar-ergeh"});
}

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(HmScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioHormonesSimulator>("bio_hormones");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The German and Mongolian lessons at the small window and zoomed in twice: the pituitary's box
// in the return loop gives its name whole words on lines of their own, and the graph's legend
// keeps «Тироксин» at 9 px.
TEST(HmScreenTest, TheLoopNamesReadWholeInGermanAndMongolian)
{
    const QStringList faults = entryFaultsOfKind<BioHormonesSimulator>("bio_hormones", {"de", "mn"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
