#include "app/features/simulators/sims/skeleton_muscle/model/sm_joint.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::sm {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class SmJointModelTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(SmJointModelTest, AnAttemptTakesTheClampedAngleAndRecordsOnlyAClearOvershoot)
{
    struct Case {
        SmJoint type;
        SmMove move;
        double target;
        double taken;
        bool stop;
        bool impossible;
        int dir;
        SmMoveStatus status;
    };
    const Case cases[] = {
        {SmJoint::hinge, SmMove::flex, 200, 145, true, false, 1, SmMoveStatus::moves},
        {SmJoint::hinge, SmMove::flex, 148, 145, false, false, 0, SmMoveStatus::moves},
        {SmJoint::hinge, SmMove::flex, -20, 0, true, false, -1, SmMoveStatus::untried},
        {SmJoint::hinge, SmMove::side, 5, 0, true, true, 1, SmMoveStatus::blocked},
        {SmJoint::hinge, SmMove::side, -5, 0, true, true, -1, SmMoveStatus::blocked},
        {SmJoint::hinge, SmMove::side, 3, 0, false, false, 0, SmMoveStatus::untried},
        {SmJoint::ball, SmMove::twist, 9, 9, false, false, 0, SmMoveStatus::untried},
        {SmJoint::ball, SmMove::twist, 10, 10, false, false, 0, SmMoveStatus::moves},
        {SmJoint::gliding, SmMove::side, 2, 2, false, false, 0, SmMoveStatus::little},
        {SmJoint::gliding, SmMove::side, 1.9, 1.9, false, false, 0, SmMoveStatus::untried},
        {SmJoint::gliding, SmMove::side, 9, 8, false, false, 0, SmMoveStatus::little},
        {SmJoint::gliding, SmMove::side, 12, 8, false, false, 0, SmMoveStatus::little},
        {SmJoint::gliding, SmMove::side, 12.1, 8, true, false, 1, SmMoveStatus::little},
        {SmJoint::disc, SmMove::twist, 3, 3, false, false, 0, SmMoveStatus::little},
        {SmJoint::suture, SmMove::flex, 4.5, 0, true, true, 1, SmMoveStatus::blocked},
        {SmJoint::pivot, SmMove::twist, -80, -75, true, false, -1, SmMoveStatus::moves},
    };
    for (const Case& c : cases) {
        SmJointModel m;
        m.setType(c.type);
        SCOPED_TRACE(testing::Message() << int(c.type) << " move " << int(c.move) << " to " << c.target);
        EXPECT_DOUBLE_EQ(m.attempt(c.move, c.target), c.taken);
        EXPECT_DOUBLE_EQ(m.angle(c.move), c.taken);
        EXPECT_EQ(m.stop().has_value(), c.stop);
        if (c.stop && m.stop()) {
            EXPECT_EQ(m.stop()->move, c.move);
            EXPECT_EQ(m.stop()->impossible, c.impossible);
            EXPECT_EQ(m.stop()->dir, c.dir);
            EXPECT_EQ(m.stopAge(), 0);
        }
        EXPECT_EQ(m.status(c.move), c.status);
    }
}

TEST_F(SmJointModelTest, EveryTypeFindsItsAxesOnceAllThreeMovesAreTried)
{
    const int axes[kSmJointCount] = {3, 1, 1, 0, 2, 2, 0, 0};
    for (SmJoint type : kSmJoints) {
        SmJointModel m;
        m.setType(type);
        for (SmMove move : kSmMoves) {
            EXPECT_FALSE(m.axesFound().has_value());
            EXPECT_EQ(smAxesText(m), u("Тэнхлэг: ?"));
            // Well inside a range that exists, or a clear push against one that does not.
            const SmRange& r = m.traits().range(move);
            m.attempt(move, r.exists() ? r.max * 0.9 + 0.01 : 10);
        }
        ASSERT_TRUE(m.allTried()) << int(type);
        EXPECT_EQ(m.axesFound(), axes[int(type)]) << int(type);
    }
}

TEST_F(SmJointModelTest, TheAxesLineNamesTheJointsThatHardlyMove)
{
    SmJointModel m;
    m.setType(SmJoint::suture);
    for (SmMove move : kSmMoves)
        m.attempt(move, 5);
    EXPECT_EQ(m.angle(SmMove::flex), 0);
    EXPECT_EQ(smAxesText(m), u("Хөдөлгөөнгүй"));
    m.setType(SmJoint::gliding);
    m.attempt(SmMove::flex, 5);
    m.attempt(SmMove::side, 5);
    m.attempt(SmMove::twist, 9);
    EXPECT_EQ(smAxesText(m), u("Бага зэрэг гулсана"));
    m.setType(SmJoint::ball);
    for (SmMove move : kSmMoves)
        m.attempt(move, 30);
    EXPECT_EQ(smAxesText(m), u("Тэнхлэг: 3"));
}

TEST_F(SmJointModelTest, ResetKeepsWhatWasFoundAndANewTypeForgetsIt)
{
    SmJointModel m;
    m.attempt(SmMove::flex, 200);
    m.attempt(SmMove::side, 10);
    m.reset();
    EXPECT_EQ(m.angle(SmMove::flex), 0);
    EXPECT_FALSE(m.stop().has_value());
    EXPECT_EQ(m.stopAge(), 99);
    EXPECT_EQ(m.status(SmMove::flex), SmMoveStatus::moves);
    EXPECT_EQ(m.status(SmMove::side), SmMoveStatus::blocked);
    m.setType(SmJoint::hinge);
    for (SmMove move : kSmMoves)
        EXPECT_EQ(m.status(move), SmMoveStatus::untried);
}

TEST_F(SmJointModelTest, AStopIsCurrentFor1Point4SecondsAndNamesWhatHappened)
{
    SmJointModel m;
    m.attempt(SmMove::flex, 200);
    EXPECT_EQ(m.stop()->label(), u("Цааш хөдлөхгүй"));
    m.advance(1.39);
    EXPECT_TRUE(m.currentStop().has_value());
    m.advance(0.01);
    EXPECT_FALSE(m.currentStop().has_value());
    m.attempt(SmMove::side, 6);
    EXPECT_EQ(m.stop()->label(), u("Хажуу тийш хөдлөхгүй"));
}

}  // namespace
}  // namespace zirvel::sm
