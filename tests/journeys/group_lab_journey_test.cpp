#include "app/features/simulators/sims/group_lab/view/group_lab_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace zirvel::journey {
namespace {

using gl::GroupLabSimulator;

GroupLabSimulator* labOf(const JourneyApp& app)
{
    return qobject_cast<GroupLabSimulator*>(app.find(QStringLiteral("group-lab")));
}

bool openLab(JourneyApp& app, const char* group)
{
    return app.openSimulator(QStringLiteral("sim-group-%1-lab").arg(QLatin1String(group)), QStringLiteral("group-lab"),
                             QStringLiteral("atom"))
           && app.waitFor(QStringLiteral("gl-tab-look"), 3000);
}

bool tap(JourneyApp& app, const QString& key)
{
    return app.waitFor(key, 3000) && app.click(key);
}

bool inView(const JourneyApp& app, const QString& key)
{
    const QRectF r = app.rectInView(key);
    return !r.isEmpty() && QRectF(app.view()->viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r);
}

bool toHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown(QStringLiteral("home")); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.runUntil([&] { return app.shown(QStringLiteral("home")); }, 600);
    }
    return app.waitFor(QStringLiteral("home"), 3000);
}

// Leaves the lab by its back button (or by Escape) and goes home again.
void leave(JourneyApp& app, bool byButton)
{
    if (byButton)
        ASSERT_TRUE(app.click(QStringLiteral("sim-back")));
    else
        app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("group-lab")); }, 3000));
    ASSERT_TRUE(toHome(app));
}

// 1A: potassium in water with phenolphthalein, run to its end; the dot turns pink on its own.
void potassiumInWater(JourneyApp& app)
{
    ASSERT_TRUE(openLab(app, "1a"));
    GroupLabSimulator* lab = labOf(app);
    ASSERT_TRUE(lab);
    for (const char* key : {"sim-back", "gl-tab-look", "gl-tab-compare", "gl-el-Li", "gl-el-Fr", "gl-panel"})
        EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
    EXPECT_TRUE(expectReadable(app, QStringLiteral("1A look"), true));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-tab-water")));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-el-K")));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-start")));
    ASSERT_TRUE(app.runUntil([&] { return lab->run().value() >= 1; }, 6000));
    EXPECT_TRUE(lab->state().running());
    EXPECT_NE(lab->shownMedium(), 0);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("potassium in water, run ended"), true));
    leave(app, true);
}

// 2A: magnesium burns on the dark stage; then the densities against the water line.
void magnesiumBurnsThenDensities(JourneyApp& app)
{
    ASSERT_TRUE(openLab(app, "2a"));
    GroupLabSimulator* lab = labOf(app);
    ASSERT_TRUE(lab);
    ASSERT_TRUE(tap(app, QStringLiteral("gl-tab-burn")));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-el-Mg")));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-start")));
    ASSERT_TRUE(app.runUntil([&] { return lab->run().value() > 0.5; }, 4000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("magnesium burning"), true));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-tab-compare")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("gl-compare-chart"), 3000));
    EXPECT_FALSE(lab->state().running());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("2A densities"), true));
    leave(app, false);
}

// 7A: chlorine water into the three salt solutions.
void chlorineWater(JourneyApp& app)
{
    ASSERT_TRUE(openLab(app, "7a"));
    GroupLabSimulator* lab = labOf(app);
    ASSERT_TRUE(lab);
    ASSERT_TRUE(tap(app, QStringLiteral("gl-tab-salts")));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-add-Cl2")));
    ASSERT_TRUE(app.runUntil([&] { return lab->run().value() >= 1; }, 6000));
    EXPECT_EQ(lab->state().halogenWater(), std::optional<QString>(QStringLiteral("Cl2")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("chlorine water in the salts"), true));
    leave(app, false);
}

// 8A: the neon tube lit, then switched off.
void neonLights(JourneyApp& app)
{
    ASSERT_TRUE(openLab(app, "8a"));
    GroupLabSimulator* lab = labOf(app);
    ASSERT_TRUE(lab);
    EXPECT_TRUE(app.shown(QStringLiteral("gl-cyl-Rn")));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-tab-glow")));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-glow-on")));
    ASSERT_TRUE(app.runUntil([&] { return lab->state().glowOn() && lab->run().value() > 0.5; }, 4000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("neon lit"), true));
    ASSERT_TRUE(tap(app, QStringLiteral("gl-glow-off")));
    ASSERT_TRUE(app.runUntil([&] { return !lab->state().running(); }, 3000));
    leave(app, true);
}

// A learner opens each group's lab from the simulator list, runs its telling experiment and
// leaves by the back button or by Escape; in three window sizes, every text readable.
void groupLabJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480), QSize(1380, 645)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        potassiumInWater(app);
        magnesiumBurnsThenDensities(app);
        chlorineWater(app);
        neonLights(app);
    }
}

TEST(JourneyGroupLab, MongolianLearnerRunsEachGroupsExperiment)
{
    groupLabJourney(QStringLiteral("mn"));
}

TEST(JourneyGroupLab, EnglishLearnerRunsEachGroupsExperiment)
{
    groupLabJourney(QStringLiteral("en"));
}

// Every language at the smallest window: the tabs with the most text of each group read whole.
// One test a language, so that they run side by side.
class JourneyGroupLabLanguages : public ::testing::TestWithParam<const char*> {};

TEST_P(JourneyGroupLabLanguages, EveryTabReadsWholeAtTheSmallestWindow)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QString::fromUtf8(GetParam())));
    app.resizeView(QSize(854, 480));
    using Tab = std::pair<const char*, gl::GlExp>;
    const std::pair<const char*, std::vector<Tab>> groups[] = {
        {"1a", {{"water", gl::GlExp::water}, {"compare", gl::GlExp::compare}}},
        {"2a", {{"water", gl::GlExp::water}, {"burn", gl::GlExp::burn}}},
        {"7a", {{"salts", gl::GlExp::salts}, {"metals", gl::GlExp::metals}}},
        {"8a", {{"glow", gl::GlExp::glow}, {"react", gl::GlExp::react}}},
    };
    for (const auto& [group, tabs] : groups) {
        SCOPED_TRACE(group);
        ASSERT_TRUE(openLab(app, group));
        for (const auto& [tab, exp] : tabs) {
            ASSERT_TRUE(tap(app, QStringLiteral("gl-tab-") + QLatin1String(tab)));
            ASSERT_TRUE(app.runUntil([&, exp = exp] { return labOf(app) && labOf(app)->state().exp() == exp; }, 3000));
            EXPECT_TRUE(expectReadable(app, QStringLiteral("%1 %2").arg(QLatin1String(group), QLatin1String(tab))));
        }
        leave(app, false);
    }
}

INSTANTIATE_TEST_SUITE_P(, JourneyGroupLabLanguages,
                         ::testing::Values("en", "de", "es", "fr", "kk", "ky", "pl", "ru", "sv", "uz", "mn"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zirvel::journey
