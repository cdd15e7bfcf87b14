#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QTest>
#include <QtMath>
#include <vector>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::sm;

const QString kId = QStringLiteral("bio-sim-yas-bulchin");
const QString kScreen = QStringLiteral("bio-skeleton-muscle");

class SkeletonMuscleJourney : public BiologyLabJourney<BioSkeletonMuscleSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    // A finger on the joint picture a little inside the bone's reach, turned a quarter round the
    // pivot from straight below towards `side` (+1 right, −1 left), in small moves.
    void turnJoint(double side)
    {
        const QGraphicsObject* stage = app.find(QStringLiteral("sm-stage"));
        ASSERT_TRUE(stage);
        const SmJointLayout layout = SmJointLayout::of(static_cast<const QGraphicsWidget*>(stage)->size());
        const QPointF p = layout.center;
        const double r = layout.radius * 0.8;
        // Where the finger goes, found before it presses.
        std::vector<QPoint> path;
        for (int i = 0; i <= 18; ++i) {
            const double a = qDegreesToRadians(5.0 * i);
            path.push_back(app.view()->mapFromScene(stage->mapToScene(p + QPointF(side * r * std::sin(a), r * std::cos(a)))));
        }
        QWidget* viewport = app.view()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, path.front());
        app.run(20);
        for (std::size_t i = 1; i < path.size(); ++i) {
            QTest::mouseMove(viewport, path[i]);
            app.run(20);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, path.back());
        app.run(100);
    }
    // A click on a dot of the body map where the learner sees it.
    bool tapDot(const char* id)
    {
        const QGraphicsObject* map = app.find(QStringLiteral("sm-body"));
        if (!map)
            return false;
        const QSizeF size = static_cast<const QGraphicsWidget*>(map)->size();
        const QPointF local = SmBodyLayout::of(size).dot(smBodyDot(QString::fromLatin1(id)));
        app.clickAt(app.view()->mapFromScene(map->mapToScene(local)));
        app.run(100);
        return true;
    }
};

// A learner opens the bones-and-joints lab from the biology list, bends the elbow's hinge from
// the side, swings a ball joint from the front, reads the joint type's page, finds the knee on
// the body map and moves it on the model, looks into the muscle tab that is still to come, and
// leaves by the back button and by Escape. Every text is whole and in reach.
TEST_P(SkeletonMuscleJourney, BendsAHingeSwingsABallFindsAJointAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    SmController& c = screen->controller();
    EXPECT_EQ(c.mode(), SmMode::joints);
    EXPECT_EQ(c.jointScene(), SmJointScene::model);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("joint model")));

    ASSERT_TRUE(tap("sm-type-hinge"));
    ASSERT_TRUE(app.runUntil([&] { return c.joint().type() == SmJoint::hinge; }, 2000));
    turnJoint(1);
    EXPECT_GT(std::abs(c.joint().hingeAngle()), 30);
    EXPECT_EQ(c.joint().status(SmMove::flex), SmMoveStatus::moves);
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-hinge-angle"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("hinge bent")));
    saveVisitShot(app, GetParam(), "hinge");

    ASSERT_TRUE(tap("sm-type-ball"));
    ASSERT_TRUE(tap("sm-view-front"));
    ASSERT_TRUE(app.runUntil([&] { return c.joint().type() == SmJoint::ball && c.view() == SmView::front; }, 2000));
    turnJoint(-1);
    EXPECT_NE(c.joint().angle(SmMove::side), 0);
    EXPECT_EQ(c.joint().status(SmMove::side), SmMoveStatus::moves);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("ball swung")));

    ASSERT_TRUE(tap("sm-model-open"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bio-readable-close"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("joint type page")));
    ASSERT_TRUE(app.click(QStringLiteral("bio-readable-close")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("bio-readable-close")); }, 3000));

    ASSERT_TRUE(tap("sm-scene-body"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-body"), 2000));
    ASSERT_TRUE(tapDot("knee-r"));
    ASSERT_TRUE(app.runUntil([&] { return c.pickedDot() && c.joint().type() == SmJoint::hinge; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-picked"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("knee found")));
    saveVisitShot(app, GetParam(), "body");
    ASSERT_TRUE(tap("sm-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.jointScene() == SmJointScene::model; }, 2000));
    EXPECT_EQ(c.joint().type(), SmJoint::hinge);

    ASSERT_TRUE(tap("sm-mode-1"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bio-not-yet"), 2000));
    EXPECT_FALSE(app.shown(QStringLiteral("sm-action")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("muscle tab to come")));
    ASSERT_TRUE(tap("sm-mode-0"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-stage"), 2000));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, SkeletonMuscleJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
