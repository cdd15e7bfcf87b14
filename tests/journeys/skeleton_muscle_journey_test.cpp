#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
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
    // A finger on the arm stage 70 px from the elbow, pressed at `from` degrees and moved to `to`
    // (0 straight below the elbow, 90 to the front), then lifted.
    void swingArm(double from, double to)
    {
        const auto* stage = static_cast<const QGraphicsWidget*>(app.find(QStringLiteral("sm-stage")));
        ASSERT_TRUE(stage);
        const QPointF elbow = SmArmLayout::stage(stage->size()).elbow();
        std::vector<QPoint> path;
        for (int i = 0; i <= 14; ++i) {
            const double a = qDegreesToRadians(from + (to - from) * i / 14);
            path.push_back(app.view()->mapFromScene(stage->mapToScene(elbow + 70 * QPointF(std::sin(a), std::cos(a)))));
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
    // A click on the lever stage over the centimetre `cm` of its ruler.
    void tapLever(double cm)
    {
        const auto* stage = static_cast<const QGraphicsWidget*>(app.find(QStringLiteral("sm-stage")));
        ASSERT_TRUE(stage);
        const QSizeF size = stage->size();
        const SmLeverLayout layout = SmLeverLayout::of(QSizeF(size.width(), size.height() - kSmLeverTop));
        app.clickAt(app.view()->mapFromScene(stage->mapToScene(QPointF(layout.x(cm), size.height() * 0.6))));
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
// the body map and moves it on the model; bends the arm with the triceps switched off and fails
// to straighten it, moves a book along the lever and adds another; soaks and heats two bones and
// presses both; and leaves by the back button and by Escape. Every text is whole and in reach,
// and no tab shows a stage still to come.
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

    // The muscle pair: with the triceps off the biceps bends the arm, and it cannot be
    // straightened again.
    ASSERT_TRUE(tap("sm-mode-1"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-arm-picture"), 2000));
    EXPECT_FALSE(app.shown(QStringLiteral("bio-not-yet")));
    ASSERT_TRUE(tap("sm-on-triceps"));
    ASSERT_TRUE(app.runUntil([&] { return !c.arm().tricepsOn; }, 2000));
    swingArm(0, 100);
    EXPECT_GT(c.arm().angle, 80);
    swingArm(100, 20);
    EXPECT_GT(c.arm().angle, 80);
    EXPECT_TRUE(c.memory().pushedStraight);
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-arm-stop"), 1000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("straightening refused")));
    saveVisitShot(app, GetParam(), "pair");

    // The lever: the book moved by a tap, then a second book by the action.
    ASSERT_TRUE(tap("sm-mscene-lever"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-lever-picture"), 2000));
    tapLever(12);
    EXPECT_EQ(c.lever().loadCm, 10);
    ASSERT_TRUE(tap("sm-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.lever().massKg == 2; }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two books on the lever")));
    saveVisitShot(app, GetParam(), "lever");

    // The bone bench: soak one bone and heat another, then press the heated one to its break
    // and the soaked one till it bends.
    ASSERT_TRUE(tap("sm-mode-2"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-stand-picture"), 2000));
    EXPECT_FALSE(app.shown(QStringLiteral("bio-not-yet")));
    ASSERT_TRUE(tap("sm-soak"));
    ASSERT_TRUE(tap("sm-heat"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("soaking and heating")));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().soakDone() && c.lab().heatDone(); }, 8000));
    ASSERT_TRUE(tap("sm-station-heated"));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().selected() == SmBoneKind::heated; }, 2000));
    ASSERT_TRUE(tap("sm-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().bone().broken; }, 4000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sm-result"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("heated bone broken")));
    ASSERT_TRUE(tap("sm-bone-vinegar"));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().selected() == SmBoneKind::vinegar; }, 2000));
    ASSERT_TRUE(tap("sm-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().bone().bend > 0.5; }, 4000));
    EXPECT_FALSE(c.lab().bone().broken);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("soaked bone bent")));
    saveVisitShot(app, GetParam(), "bone");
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
