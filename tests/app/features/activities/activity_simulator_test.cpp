#include "app/features/activities/content/activity_simulator.h"
#include "app/features/simulators/sim_dispatcher.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

class ActivitySimulatorTest : public test_support::ui::PointerSceneTest {
protected:
    ActivityGame* open(const char* json, bool completing = false)
    {
        registerActivityKits();
        ActivityContent entry;
        entry.kind = QStringLiteral("simulator");
        entry.data = boost::json::parse(json).as_object();
        delete m_root;
        auto* game = buildActivityContent(
            {QStringLiteral("act-sim"), {false, completing, [this] { ++doneCalls; }}, entry, {}});
        m_root = game;
        scene.setSceneRect(0, 0, 1000, 600);
        scene.addItem(game);
        game->setGeometry(QRectF(0, 0, 1000, 600));
        QCoreApplication::processEvents();
        return game;
    }
    QGraphicsWidget* child(const QString& key) const
    {
        for (QGraphicsItem* i : scene.items())
            if (auto* o = i->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                return qobject_cast<QGraphicsWidget*>(o);
        return nullptr;
    }
    ~ActivitySimulatorTest() override { delete m_root; }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    int doneCalls = 0;
};

TEST_F(ActivitySimulatorTest, StripKindsLeaveRoomForDoneOthersTakeTheWholeWidth)
{
    struct Case {
        const char* json;
        double right;
    };
    const std::vector<Case> cases = {
        {R"({"sim":"lewis_dots"})", 1000 - ActivitySimulator::kStrip},
        {R"({"sim":"balancing_equations"})", 1000 - ActivitySimulator::kStrip},
        {R"({"sim":"build_an_atom"})", 1000},
    };
    for (const Case& c : cases) {
        auto* game = qobject_cast<ActivitySimulator*>(open(c.json));
        ASSERT_TRUE(game) << c.json;
        EXPECT_DOUBLE_EQ(game->simulatorView()->geometry().right(), c.right) << c.json;
        QGraphicsWidget* done = child(QStringLiteral("simulator-done"));
        ASSERT_TRUE(done);
        EXPECT_EQ(done->geometry(), QRectF(1000 - 16 - 54, 16, 54, 54)) << c.json;
        // DONE lies over the simulator unless the strip holds it.
        EXPECT_EQ(game->simulatorView()->geometry().intersects(done->geometry()), c.right == 1000)
            << c.json;
    }
}

TEST_F(ActivitySimulatorTest, AnUnknownSimulatorIsComingSoonAndDoneStillFinishes)
{
    auto* game = qobject_cast<ActivitySimulator*>(open(R"({"sim":"no_such_sim"})"));
    ASSERT_TRUE(game);
    EXPECT_TRUE(qobject_cast<ComingSoonView*>(game->simulatorView()));
    click(child(QStringLiteral("simulator-done"))->sceneBoundingRect().center());
    EXPECT_EQ(doneCalls, 1);

    open(R"({"sim":"no_such_sim"})", true);
    click(child(QStringLiteral("simulator-done"))->sceneBoundingRect().center());
    EXPECT_EQ(doneCalls, 1);  // busy while the screen completes
}

TEST_F(ActivitySimulatorTest, ContentWithoutASimulatorIsRefused)
{
    EXPECT_FALSE(qobject_cast<ActivitySimulator*>(open(R"({"sim":""})")));
}

}  // namespace
}  // namespace zirvel
