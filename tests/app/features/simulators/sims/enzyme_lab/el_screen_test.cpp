#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

using namespace zirvel;

namespace {

struct ElScreen : SimScreenOf<BioEnzymeLabSimulator> {
    std::vector<LabSound> sounds;

    void open(const QString& slug, QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord(QStringLiteral("bio-sim-") + slug, "bio_enzyme_lab", "#3D84C6");
            record.slug = slug;
            return new BioEnzymeLabSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    ElScreenModel& m() { return screen->model(); }
    // Frames until `done` holds, at most `ms` of them.
    bool runUntil(const std::function<bool()>& done, int ms)
    {
        for (int t = 0; t < ms && !done(); t += 10)
            time.advanceMs(10);
        return done();
    }
};

}  // namespace

// Every shipped record opens its screen through the dispatcher, as the list's card does, with the
// enzyme its slug asks for.
TEST(ElScreenTest, ShippedRecordsOpenThroughTheDispatcher)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_enzyme_lab");
    ASSERT_GE(records.size(), 6u);
    for (const Simulator& record : records) {
        ElScreen s;
        s.openRecord(record);
        ASSERT_TRUE(s.screen) << record.slug.toStdString();
        EXPECT_EQ(s.m().cond().enzyme, elSetupForSlug(record.slug).cond.enzyme) << record.slug.toStdString();
        EXPECT_TRUE(s.shown(QStringLiteral("el-stage"))) << record.slug.toStdString();
        EXPECT_TRUE(s.shown(QStringLiteral("el-start"))) << record.slug.toStdString();
    }
}

// A catalase run started by its button runs to its end on the frame loop: the foam and clock are
// written in place while it runs (no new layout per frame), and its end records a result that the
// graph card's line tells.
TEST(ElScreenTest, ARunStartedByItsButtonRunsToItsEndWithoutALayoutPerFrame)
{
    ElScreen s;
    s.open(QStringLiteral("bio-enzim-lab-katalaz"));
    ASSERT_EQ(s.m().cond().enzyme, ElEnzyme::catalase);
    EXPECT_TRUE(s.m().lab().results().empty());
    s.tap(QStringLiteral("el-start"));
    ASSERT_TRUE(s.m().running());
    EXPECT_EQ(s.textOf(QStringLiteral("el-start")), s.m().startLabel());

    // Past the first model seconds the layout holds still while the clock moves.
    ASSERT_TRUE(s.runUntil([&] { return s.m().lab().run()->elapsed > 5; }, 2000));
    const int builds = s.screen->buildCount();
    const QString clock = s.textOf(QStringLiteral("el-status"));
    ASSERT_TRUE(s.runUntil([&] { return s.m().lab().run()->elapsed > 12; }, 2000));
    EXPECT_EQ(s.screen->buildCount(), builds);
    EXPECT_NE(s.textOf(QStringLiteral("el-status")), clock);
    EXPECT_EQ(s.textOf(QStringLiteral("el-status")), s.m().statusText());

    ASSERT_TRUE(s.runUntil([&] { return s.m().finished(); }, 30000));
    ASSERT_EQ(s.m().lab().results().size(), 1u);
    EXPECT_FALSE(s.m().running());
    EXPECT_EQ(s.textOf(QStringLiteral("el-result-line")), s.m().resultLine());
    EXPECT_EQ(s.textOf(QStringLiteral("el-readout-caption")), s.m().readoutCaption());
    EXPECT_EQ(s.textOf(QStringLiteral("el-start")), s.m().startLabel());
}

// Changing a condition during a run stops it and shows the notice, which its own timer clears;
// a second change restarts the notice's time.
TEST(ElScreenTest, AConditionChangeDuringARunShowsTheNoticeForItsTime)
{
    ElScreen s;
    s.open(QStringLiteral("bio-enzim-lab"));
    s.tap(QStringLiteral("el-start"));
    ASSERT_TRUE(s.m().running());
    s.tap(QStringLiteral("el-inh-1"));
    EXPECT_FALSE(s.m().running());
    ASSERT_TRUE(s.shown(QStringLiteral("el-notice")));
    s.time.advanceMs(ElScreenModel::kNoticeMs - 100);
    EXPECT_TRUE(s.shown(QStringLiteral("el-notice")));
    s.tap(QStringLiteral("el-start"));
    s.tap(QStringLiteral("el-inh-2"));
    s.time.advanceMs(200);
    EXPECT_TRUE(s.shown(QStringLiteral("el-notice"))) << "the first notice's timer cleared the second";
    s.time.advanceMs(ElScreenModel::kNoticeMs);
    EXPECT_FALSE(s.shown(QStringLiteral("el-notice")));
}

// The Tasks pill shows the task bar and skipping walks the series; a small window lays the same
// screen out compact and keeps the task bar.
TEST(ElScreenTest, TheTasksPillShowsTheTaskBarAndTheNarrowWindowIsCompact)
{
    ElScreen s;
    s.open(QStringLiteral("bio-enzim-lab"));
    EXPECT_FALSE(s.shown(QStringLiteral("el-task-text")));
    s.tap(QStringLiteral("el-mode-1"));
    ASSERT_TRUE(s.m().tasksOn());
    ASSERT_TRUE(s.shown(QStringLiteral("el-task-text")));
    EXPECT_EQ(s.m().taskIndex(), 0);
    s.tap(QStringLiteral("el-task-skip"));
    EXPECT_EQ(s.m().taskIndex(), 1);
    EXPECT_FALSE(s.screen->compact());
    s.resize(s.screen, QSizeF(620, 380));
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.screen->compact());
    EXPECT_TRUE(s.shown(QStringLiteral("el-task-text")));
}
