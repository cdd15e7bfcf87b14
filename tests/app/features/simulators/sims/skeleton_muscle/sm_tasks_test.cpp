#include "app/features/simulators/sims/skeleton_muscle/model/sm_tasks.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"

#include <gtest/gtest.h>

namespace zirvel::sm {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class SmTasksTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    SmCheck check(SmTask task, SmView view = SmView::side) const
    {
        return smCheckTask(task, arm, found, joint, lab, memory, view);
    }
    SmArm arm;
    std::set<QString> found;
    SmJointModel joint;
    SmBoneLab lab;
    SmTaskMemory memory;
};

TEST_F(SmTasksTest, TheSlugsWordsChooseTheModeAndScenes)
{
    using M = SmMode;
    using J = SmJointScene;
    using P = SmMuscleScene;
    struct Case {
        const char* slug;
        SmStart start;
    };
    const Case cases[] = {
        {"bio-yas-bulchin", {M::joints, J::model, P::pair}},
        {"bio-yas-bulchin-yas", {M::bone, J::model, P::pair}},
        {"bio-yas-bulchin-hoshuurge", {M::muscle, J::model, P::lever}},
        {"bio-yas-bulchin-bulchin", {M::muscle, J::model, P::pair}},
        {"bio-yas-bulchin-hos", {M::muscle, J::model, P::pair}},
        {"bio-yas-bulchin-bie", {M::joints, J::body, P::pair}},
        {"BIO-YAS-BULCHIN-BIE", {M::joints, J::body, P::pair}},
        {"BIO-YAS-BULCHIN-YAS", {M::bone, J::model, P::pair}},
        {"bio-yas-bulchin-yasan", {M::joints, J::model, P::pair}},
        {"bio-yas-bulchin-hosh", {M::joints, J::model, P::pair}},
        {"", {M::joints, J::model, P::pair}},
        {"bio-yas-bulchin-bie-yas", {M::bone, J::model, P::pair}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(smStartForSlug(QString::fromLatin1(c.slug)), c.start) << c.slug;
}

TEST_F(SmTasksTest, TheHingeTaskRemembersTheDeepestBendAndWantsTheSidewaysPush)
{
    joint.setType(SmJoint::ball);
    EXPECT_EQ(check(SmTask::hinge).hint, u("«Нугасан»-ыг сонго."));
    joint.setType(SmJoint::hinge);
    joint.attempt(SmMove::flex, 85);
    memory.maxHinge = 85;
    EXPECT_EQ(check(SmTask::hinge).hint, u("«Хажуугаас» харж ясыг 90°-аас их нугал."));
    joint.attempt(SmMove::flex, 95);
    memory.maxHinge = 95;
    joint.attempt(SmMove::flex, 0);
    EXPECT_EQ(check(SmTask::hinge, SmView::side).hint, u("«Урдаас»-ыг сонгоод хажуу тийш чир."));
    EXPECT_EQ(check(SmTask::hinge, SmView::front).hint, u("Ясыг хажуу тийш чир."));
    joint.attempt(SmMove::side, 4.5);
    EXPECT_TRUE(check(SmTask::hinge, SmView::front).ok);
}

TEST_F(SmTasksTest, TheBallTaskNamesTheFirstMoveNotYetFound)
{
    joint.setType(SmJoint::ball);
    joint.attempt(SmMove::flex, 40);
    joint.attempt(SmMove::twist, 40);
    EXPECT_EQ(check(SmTask::ballAxes).hint, u("«Урдаас» харж ясыг хажуу тийш хөдөлгө."));
    joint.attempt(SmMove::side, 40);
    EXPECT_TRUE(check(SmTask::ballAxes).ok);
}

TEST_F(SmTasksTest, TheBodyTaskCountsOnlyTheBallDots)
{
    found = {u("shoulder-r"), u("shoulder-l"), u("hip-l"), u("knee-r"), u("knee-l")};
    EXPECT_EQ(check(SmTask::bodyBall).hint, u("Олсон: 3/4"));
    found.insert(u("hip-r"));
    EXPECT_TRUE(check(SmTask::bodyBall).ok);
}

TEST_F(SmTasksTest, ThePullOnlyTaskAsksForTheTricepsOffFirst)
{
    arm.moveTo(100);
    memory.pushedStraight = true;
    EXPECT_EQ(check(SmTask::pullOnly).hint, u("«Гурван толгойт»-ыг унтраа (БУЛЧИН АЖИЛЛАХ)."));
    arm.reset();
    arm.setEnabled(SmMuscle::triceps, false);
    memory.reset();
    EXPECT_EQ(check(SmTask::pullOnly).hint, u("Хоёр толгойт булчингаар гараа 60°-аас их нугал."));
    arm.moveTo(60);
    EXPECT_EQ(check(SmTask::pullOnly).hint, u("Одоо гараа тэнийлгэж үз."));
    arm.moveTo(10);
    memory.noteArm(arm);
    EXPECT_TRUE(check(SmTask::pullOnly).ok);
    // A refused push of a barely bent arm does not count.
    SmArm low;
    low.setEnabled(SmMuscle::triceps, false);
    low.moveTo(59);
    low.moveTo(0);
    SmTaskMemory fresh;
    fresh.noteArm(low);
    EXPECT_FALSE(fresh.pushedStraight);
}

TEST_F(SmTasksTest, TheBoneTaskAsksForTheVinegarBoneBeforeTheHeatedOne)
{
    EXPECT_EQ(check(SmTask::bone).hint, u("«Цуунд 7 хоног»-ыг дар."));
    lab.startSoak();
    lab.startHeat();
    EXPECT_EQ(check(SmTask::bone).hint, u("«Цуунд 7 хоног»-ыг дар.")) << "still soaking";
    for (int i = 0; i < 300; ++i)
        lab.advance(1.0 / 60);
    lab.select(SmBoneKind::heated);
    lab.setForce(0.5);
    ASSERT_TRUE(lab.bone().broken);
    EXPECT_EQ(check(SmTask::bone).hint, u("Цуунд байсан ясыг сонгоод дарж үз."));
    lab.select(SmBoneKind::vinegar);
    lab.setForce(0.6);
    EXPECT_TRUE(check(SmTask::bone).ok);
}

}  // namespace
}  // namespace zirvel::sm
