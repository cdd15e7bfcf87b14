#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/rutherford/view/rutherford_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include <gtest/gtest.h>
#include <cmath>

namespace zirvel {
namespace {

using ras::RutherfordScatteringSimulator;

struct RutherfordHost : SimScreenOf<RutherfordScatteringSimulator> {
    platform::app::ScriptedRandom random{{0.1, 0.9, 0.5}};
    void open(QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [this] {
            Simulator record;
            record.title = QStringLiteral("Резерфордын туршилт");
            return new RutherfordScatteringSimulator(record, random);
        });
    }
};

TEST(RutherfordScreen, AlphasStreamInAndTheTrailsToggleEmptiesThem)
{
    RutherfordHost host;
    host.open();
    RutherfordScatteringSimulator& s = *host.screen;
    host.run(1000);
    // About one alpha every seven 1/60 s steps: eight in a second, give or take a frame.
    const size_t flying = s.sim().alphas().size();
    EXPECT_GE(flying, 7u);
    EXPECT_LE(flying, 9u);
    ASSERT_FALSE(s.sim().alphas().front().trail.empty());

    host.tap(QStringLiteral("ras-traces"));
    EXPECT_FALSE(s.traces());
    for (const RasAlpha& a : s.sim().alphas())
        EXPECT_TRUE(a.trail.empty());
    host.run(200);
    for (const RasAlpha& a : s.sim().alphas())
        EXPECT_TRUE(a.trail.empty()) << "trails stay empty while off";

    host.tap(QStringLiteral("ras-traces"));
    EXPECT_TRUE(s.traces());
    host.run(100);
    EXPECT_FALSE(s.sim().alphas().front().trail.empty());
}

TEST(RutherfordScreen, SlidersRoundAndResetEmptiesTheStage)
{
    RutherfordHost host;
    host.open();
    RutherfordScatteringSimulator& s = *host.screen;
    s.setProtons(99.6);
    EXPECT_EQ(s.protons(), 100);
    s.setProtons(3);
    EXPECT_EQ(s.protons(), 20);
    s.setEnergy(0.9);
    host.run(500);
    ASSERT_FALSE(s.sim().alphas().empty());
    const QPointF v = s.sim().alphas().back().vel;
    EXPECT_NEAR(std::hypot(v.x(), v.y()), rasSpeed(0.9), 0.01) << "new alphas fly faster";
    s.toggleTraces();
    host.tap(QStringLiteral("sim-reset"));
    EXPECT_TRUE(s.sim().alphas().empty());
    EXPECT_EQ(s.protons(), 79);
    EXPECT_EQ(s.energy(), 0.5);
    EXPECT_TRUE(s.traces());
}

}  // namespace
}  // namespace zirvel

namespace zirvel {
namespace {

TEST(RutherfordScreen, TheControlsFitTheSmallestWindow)
{
    RutherfordHost host;
    host.open({854, 480});
    QCoreApplication::processEvents();
    const QRectF window(0, 0, 854, 480);
    for (const char* key : {"ras-protons", "ras-energy", "ras-traces", "ras-stage"}) {
        const QGraphicsWidget* w = host.find(QString::fromLatin1(key));
        ASSERT_TRUE(w) << key;
        const QRectF box = w->mapRectToScene(w->rect());
        EXPECT_TRUE(window.contains(box)) << key;
        EXPECT_GT(box.width(), 60) << key;
    }
    const QGraphicsWidget* stage = host.find(QStringLiteral("ras-stage"));
    EXPECT_GT(stage->size().height(), 200);
}

// The stage says that its nucleus is drawn enlarged, by the factor the drawing's scale gives
// (RasOutside), for every element of the slider, and the label fits the smallest window.
TEST(RutherfordScreen, TheStageSaysItsNucleusIsEnlarged)
{
    RutherfordHost host;
    host.open({854, 480});
    RutherfordScatteringSimulator& s = *host.screen;
    for (int protons : {79, 20, 100}) {
        s.setProtons(protons);
        QCoreApplication::processEvents();
        EXPECT_EQ(host.textOf(QStringLiteral("ras-nucleus-scale")), QString::fromUtf8("Цөм ×15 томруулсан"))
            << protons;
    }
    EXPECT_TRUE(simTextFaults(host.screen).isEmpty()) << simTextFaults(host.screen).join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel
