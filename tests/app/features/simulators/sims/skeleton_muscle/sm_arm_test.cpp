#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::sm {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class SmArmTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(SmArmTest, TheBicepsShortensAndTheTricepsLengthensAsTheArmBends)
{
    struct Row {
        double angle, biceps, triceps, bicepsBelly, tricepsBelly;
    };
    const Row rows[] = {{0, 32.01, 25.50, 23.01, 19.50},
                        {60, 29.40, 27.29, 20.40, 21.29},
                        {90, 27.31, 28.20, 18.31, 22.20},
                        {145, 24.26, 28.96, 15.26, 22.96}};
    for (const Row& r : rows) {
        const SmArmGeom g = smArmGeom(r.angle);
        EXPECT_NEAR(g.bicepsLength(), r.biceps, 0.005) << r.angle;
        EXPECT_NEAR(g.tricepsLength(), r.triceps, 0.005) << r.angle;
        EXPECT_NEAR(smBicepsBelly(r.angle), r.bicepsBelly, 0.005) << r.angle;
        EXPECT_NEAR(smTricepsBelly(r.angle), r.tricepsBelly, 0.005) << r.angle;
    }
}

TEST_F(SmArmTest, TheBicepsDriveBendsTheArmFullyIn1Point32Seconds)
{
    SmArm arm;
    arm.setDrive(SmDrive::biceps);
    int frames = 0;
    while (arm.angle < SmArm::kMaxAngle && frames < 1000) {
        arm.advance(1.0 / 60);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 1.32, 1.0 / 60);
    arm.advance(1);
    EXPECT_EQ(arm.angle, 145);
    EXPECT_EQ(arm.active, SmMuscle::biceps);
    EXPECT_EQ(arm.stateOf(SmMuscle::biceps), u("Агшсан — богино, зузаан"));
    EXPECT_EQ(arm.stateOf(SmMuscle::triceps), u("Суларсан — урт, нарийн"));
    // Switching the working muscle off stops it.
    arm.setEnabled(SmMuscle::biceps, false);
    EXPECT_EQ(arm.drive, SmDrive::rest);
    EXPECT_FALSE(arm.active.has_value());
    EXPECT_EQ(arm.stateOf(SmMuscle::biceps), u("Ажиллахгүй — суларсан"));
    EXPECT_EQ(arm.stateOf(SmMuscle::triceps), u("Тайван"));
}

TEST_F(SmArmTest, AMoveThatNeedsASwitchedOffMuscleIsRefusedAndShownFor1Point6Seconds)
{
    SmArm arm;
    arm.moveTo(100);
    arm.setEnabled(SmMuscle::triceps, false);
    arm.moveTo(40);
    EXPECT_EQ(arm.angle, 100);
    EXPECT_EQ(arm.blockDir, -1);
    EXPECT_EQ(arm.blockAge, 0);
    const QString refused = u("Хоёр толгойт булчин шууг түлхэж чадахгүй — тэнийлгэх булчин ажиллахгүй байна.");
    EXPECT_EQ(smArmHint(arm), refused);
    arm.advance(1.59);
    EXPECT_EQ(smArmHint(arm), refused);
    arm.advance(0.02);
    EXPECT_EQ(smArmHint(arm), u("Хоёр толгойт булчин агшиж богиносоод шууг дээш татна. Гурван толгойт булчин суларч сунана."));

    arm.setEnabled(SmMuscle::biceps, false);
    arm.setDrive(SmDrive::biceps);
    EXPECT_EQ(arm.drive, SmDrive::rest);
    EXPECT_EQ(arm.blockDir, 1);
    // Changes under a hundredth of a degree do nothing; targets past the range are clamped.
    arm.reset();
    arm.moveTo(100);
    arm.moveTo(100.005);
    EXPECT_EQ(arm.angle, 100);
    arm.moveTo(200);
    EXPECT_EQ(arm.angle, 145);
}

TEST_F(SmArmTest, TheLeverBalancesItsMomentsAsTheLinesShow)
{
    SmLever lever;
    EXPECT_EQ(lever.force(), 75);
    struct Case {
        double asked, taken;
    };
    for (const Case c : {Case{12.4, 10}, Case{12.5, 15}, Case{2, 5}, Case{31, 30}, Case{27.5, 30}})
        EXPECT_EQ(lever.setLoadCm(c.asked), c.taken) << c.asked;
    lever.massKg = 2;
    lever.insertionCm = 5;
    lever.setLoadCm(30);
    EXPECT_EQ(lever.force(), 120);
    EXPECT_EQ(smLeverLines(lever), (QStringList{u("F × 5 = 20 × 30"), u("F = 120 Н"), u("Ачаанаас 6 дахин их")}));
    lever.insertionCm = 4;
    EXPECT_TRUE(smLeverHint(lever).contains(u(" 7,5 см ")));
}

TEST_F(SmArmTest, NumbersShowOneDecimalAtMostWithTheLanguagesMark)
{
    struct Case {
        double x;
        const char* mn;
        const char* en;
    };
    const Case cases[] = {{7.5, "7,5", "7.5"}, {2.25, "2,3", "2.3"}, {75, "75", "75"}, {0.04, "0", "0"},
                          {-0.04, "0", "0"},   {2.96, "3", "3"},     {0.05, "0,1", "0.1"}};
    for (const Case& c : cases) {
        L10n::current().setTable(QStringLiteral("mn"), {});
        EXPECT_EQ(smNum(c.x), u(c.mn)) << c.x;
        L10n::current().setTable(QStringLiteral("en"), {});
        EXPECT_EQ(smNum(c.x), u(c.en)) << c.x;
    }
}

}  // namespace
}  // namespace zirvel::sm
