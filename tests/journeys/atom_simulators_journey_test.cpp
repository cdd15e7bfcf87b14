#include "journeys/journey_app.h"

#include "app/features/simulators/sims/atomic_interactions/view/atomic_interactions_screen.h"
#include "app/features/simulators/sims/balloons/view/balloons_screen.h"
#include "app/features/simulators/sims/coulomb/view/coulomb_screen.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inside(const JourneyApp& app, const QString& key)
{
    return QRectF(app.view()->viewport()->rect()).contains(app.rectInView(key));
}

// From a simulator's page back through its detail page and the list.
void escapeToHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("home", 3000));
}

// A hand's drag across the view, in ten moves.
void dragInView(JourneyApp& app, QPointF from, QPointF to)
{
    QWidget* viewport = app.view()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(viewport, (from + (to - from) * i / 10).toPoint());
        app.run(16);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to.toPoint());
    app.run(50);
}

void leaveToHome(JourneyApp& app, const QString& screenKey)
{
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(screenKey); }, 3000));
    escapeToHome(app);
}

// A learner builds an atom from the list, resets it, and leaves by the back button; in the
// smallest window every control is still on screen.
TEST(JourneyAtomSimulators, BuildAnAtomOpensCountsAndLeaves)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-build-an-atom", "build-an-atom", "atom"));
    app.run(200);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.click("baa-protons-plus"));
    ASSERT_TRUE(app.click("baa-electrons-plus"));
    app.run(100);
    EXPECT_TRUE(app.shown("baa-period"));
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    EXPECT_FALSE(app.shown("baa-period"));
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("build-an-atom"); }, 3000));

    escapeToHome(app);
    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-build-an-atom", "build-an-atom", "atom"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "baa-protons-plus", "baa-electrons-minus"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    leaveToHome(app, "build-an-atom");
}

// A learner adds a neutron to carbon-12 and back, and leaves by Escape.
TEST(JourneyAtomSimulators, BuildANucleusOpensAndSteps)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-build-a-nucleus", "build-a-nucleus", "atom"));
    app.run(200);
    EXPECT_TRUE(app.shown("ban-badge"));
    ASSERT_TRUE(app.click("ban-neutrons-plus"));
    ASSERT_TRUE(app.click("ban-neutrons-plus"));
    app.run(100);
    EXPECT_TRUE(app.shown("ban-badge"));
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    for (const char* key : {"sim-back", "ban-chart", "ban-nucleus", "ban-protons-plus"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    leaveToHome(app, "build-a-nucleus");
}

// A learner steps from sodium to magnesium, starts again at hydrogen and leaves by the back
// button.
TEST(JourneyAtomSimulators, ElectronConfigStepsAndRestartsAtHydrogen)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-electron-config", "electron-config", "atom"));
    app.run(200);
    ASSERT_TRUE(app.click("ec-z-plus"));
    app.run(100);
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    for (const char* key : {"sim-back", "ec-diagram", "ec-z-plus", "ec-long"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("electron-config"); }, 3000));
    escapeToHome(app);
}

// The two simulators without a header: a learner picks carbon in the element box and Bohr's
// model, and leaves each by its lone back button, the second in the smallest window.
TEST(JourneyAtomSimulators, ElementAtomsAndAtomModelsOpenPickAndLeave)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-element-atoms", "element-atoms", "matter"));
    app.run(200);
    ASSERT_TRUE(app.click("ea-element-C"));
    app.run(200);
    EXPECT_TRUE(inside(app, "ea-box"));
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("element-atoms"); }, 3000));
    escapeToHome(app);

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-atom-models", "atom-models", "atom"));
    app.run(200);
    ASSERT_TRUE(app.click("am-model-3"));
    app.run(200);
    for (const char* key : {"sim-back", "am-picture", "am-model-0", "am-model-3"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    leaveToHome(app, "atom-models");
}

// A learner pauses the two atoms, drags the moving one away, picks argon and leaves; in the
// smallest window the graph, the stage and the pairs are on screen.
TEST(JourneyForceSimulators, AtomicInteractionsFollowsADragAndLeaves)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-atomic-interactions", "atomic-interactions", "atom"));
    app.run(200);
    auto* screen = dynamic_cast<ai::AtomicInteractionsSimulator*>(app.find("atomic-interactions"));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(app.click("ai-play"));
    app.run(100);
    EXPECT_FALSE(screen->motion().running());
    const double before = screen->motion().distance();
    const QRectF stage = app.rectInView("ai-stage");
    dragInView(app, stage.center(), stage.center() + QPointF(80, 0));
    EXPECT_GT(screen->motion().distance(), before + 0.05);
    EXPECT_FALSE(screen->motion().dragging());
    ASSERT_TRUE(app.click("ai-pair-1"));
    app.run(100);
    EXPECT_EQ(screen->pairIndex(), 1);
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("atomic-interactions"); }, 3000));
    escapeToHome(app);

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-atomic-interactions", "atomic-interactions", "atom"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "ai-graph", "ai-stage", "ai-play", "ai-pair-0"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    leaveToHome(app, "atomic-interactions");
}

// A learner drags the second charge to the end of the ruler and leaves; in the smallest window
// the ruler and both sliders are on screen.
TEST(JourneyForceSimulators, CoulombChargeFollowsADragAndLeaves)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-coulombs-law", "coulomb", "atom"));
    app.run(200);
    auto* screen = dynamic_cast<coul::CoulombSimulator*>(app.find("coulomb"));
    ASSERT_TRUE(screen);
    const QRectF stage = app.rectInView("coul-stage");
    dragInView(app, QPointF(stage.left() + 0.7 * stage.width(), stage.center().y()),
               QPointF(stage.right() - 4, stage.center().y()));
    EXPECT_EQ(screen->state().x2(), 10);
    EXPECT_EQ(screen->state().x1(), 4);
    for (const char* key : {"sim-back", "sim-reset", "coul-stage", "coul-q1-slider", "coul-q2-slider"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    EXPECT_EQ(screen->state().x2(), 7);
    leaveToHome(app, "coulomb");
}

// A learner rubs the balloon on the sweater, takes the wall away and leaves; in the smallest
// window the stage and the control bar are on screen.
TEST(JourneyForceSimulators, BalloonsRubOnTheSweaterAndLeave)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-balloons-static", "balloons", "atom"));
    app.run(200);
    auto* screen = dynamic_cast<bal::BalloonsSimulator*>(app.find("balloons"));
    ASSERT_TRUE(screen);
    const bal::BalloonsState& state = screen->state();
    ASSERT_TRUE(state.placed());
    // Stage pixels to view pixels through the stage's drawn rectangle (the screen may be scaled).
    const QRectF stage = app.rectInView("bal-stage");
    const double scale = stage.width() / state.size().width();
    const auto inView = [&](QPointF p) { return stage.topLeft() + p * scale; };
    const QPointF over(state.sweaterRect().right() - 10, state.sweaterRect().center().y());
    dragInView(app, inView(state.balloon()), inView(over));
    dragInView(app, inView(over), inView(over + QPointF(0, 60)));
    dragInView(app, inView(over + QPointF(0, 60)), inView(over));
    EXPECT_GT(state.balloonGained().size(), 5u);
    EXPECT_EQ(state.lostSites(), int(state.balloonGained().size()));
    ASSERT_TRUE(app.click("bal-wall"));
    app.run(100);
    EXPECT_FALSE(state.wallOn());
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("balloons"); }, 3000));
    escapeToHome(app);

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-balloons-static", "balloons", "atom"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "bal-stage", "bal-views", "bal-wall"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    leaveToHome(app, "balloons");
}

}  // namespace
}  // namespace zirvel::journey
