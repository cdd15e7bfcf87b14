#include "app/features/simulators/sims/skeleton_muscle/model/sm_bone.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::sm {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

constexpr double kStep = 0.001;

class SmBoneLabTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    // Advances in small steps until the condition holds; returns the time it took (or -1).
    template <typename F>
    double until(F done, double limit = 10)
    {
        for (double t = 0; t < limit; t += kStep) {
            if (done())
                return t;
            lab.advance(kStep);
        }
        return -1;
    }
    void run(double seconds)
    {
        for (int i = 0, n = int(std::lround(seconds / kStep)); i < n; ++i)
            lab.advance(kStep);
    }
    SmBoneLab lab;
};

TEST_F(SmBoneLabTest, TheSoakAndTheHeatingTakeTheirTimeAndEndAtExactlyZero)
{
    lab.startSoak();
    lab.startHeat();
    run(2.45);
    EXPECT_TRUE(lab.heating());
    EXPECT_GT(lab.boneOf(SmBoneKind::heated).collagen, 0);
    run(0.06);
    EXPECT_FALSE(lab.heating());
    EXPECT_EQ(lab.boneOf(SmBoneKind::heated).collagen, 0.0);
    EXPECT_TRUE(lab.soaking());
    EXPECT_NEAR(lab.boneOf(SmBoneKind::vinegar).mineral, 1 - 2 * 2.51 / 7, 1e-9);
    run(0.98);
    EXPECT_TRUE(lab.soaking());
    run(0.02);
    EXPECT_FALSE(lab.soaking());
    EXPECT_EQ(lab.soakDays(), 7);
    EXPECT_EQ(lab.boneOf(SmBoneKind::vinegar).mineral, 0.0);
    // Neither starts again without a reset.
    lab.startSoak();
    lab.startHeat();
    EXPECT_FALSE(lab.soaking() || lab.heating());
    // The other bones keep what they had.
    EXPECT_EQ(lab.boneOf(SmBoneKind::normal).mineral, 1);
    EXPECT_EQ(lab.boneOf(SmBoneKind::vinegar).collagen, 1);
}

TEST_F(SmBoneLabTest, APressCycleRisesToFullAt1Point2AndSpringsBackAt2Point4)
{
    lab.startPress();
    run(1.2);
    EXPECT_NEAR(lab.force(), 1, 1e-6);
    EXPECT_NEAR(lab.bone().bend, 0.03, 1e-6);
    EXPECT_EQ(*smBoneResult(lab), u("Бат — бараг нугарахгүй"));
    run(1.199);
    EXPECT_TRUE(lab.pressTime().has_value());
    run(0.002);
    EXPECT_FALSE(lab.pressTime().has_value());
    EXPECT_EQ(lab.force(), 0);
    EXPECT_EQ(lab.bone().bend, 0);
    EXPECT_NEAR(lab.bone().maxBend, 0.03, 1e-6);
    EXPECT_FALSE(lab.bone().broken);
}

TEST_F(SmBoneLabTest, TheSoakedBoneBendsFullyAndTheHeatedOneShattersEarlyKeepingItsForce)
{
    lab.startSoak();
    lab.startHeat();
    run(3.6);
    lab.select(SmBoneKind::vinegar);
    lab.startPress();
    run(1.2);
    EXPECT_NEAR(lab.bone().bend, 1.0, 1e-6);
    EXPECT_EQ(*smBoneResult(lab), u("Резин шиг нугарна"));
    run(1.3);
    EXPECT_FALSE(lab.bone().broken);

    lab.select(SmBoneKind::heated);
    lab.startPress();
    const double broke = until([&] { return lab.bone().broken; });
    EXPECT_NEAR(broke, 0.216, 2 * kStep);
    EXPECT_FALSE(lab.pressTime().has_value()) << "the cycle ends at the break";
    EXPECT_NEAR(lab.force(), 0.18, 0.002);
    run(1);
    EXPECT_NEAR(lab.force(), 0.18, 0.002) << "a broken bone keeps the force it broke at";
    EXPECT_EQ(lab.bone().bend, 0);
    EXPECT_EQ(*smBoneResult(lab), u("Хэврэг яс бутарлаа"));
    lab.startPress();
    EXPECT_FALSE(lab.pressTime().has_value());
}

// The press is timed by the frames the screen gives it: at a slow, a common and a fast display
// the cycle peaks, ends and breaks the heated bone at the same moments, each within one frame.
TEST(SmBoneLabFrames, ThePressCycleKeepsItsTimesAtEveryFrameRate)
{
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        const double dt = 1.0 / hz;
        SmBoneLab lab;
        lab.startPress();
        double peakAt = -1, peak = 0, endAt = -1;
        for (int frame = 1; frame <= 4 * hz && endAt < 0; ++frame) {
            lab.advance(dt);
            if (lab.force() > peak) {
                peak = lab.force();
                peakAt = frame * dt;
            }
            if (!lab.pressTime())
                endAt = frame * dt;
        }
        EXPECT_NEAR(peakAt, SmBoneLab::kPressPeak, dt + 1e-9);
        EXPECT_GE(peak, 1 - dt / SmBoneLab::kPressPeak - 1e-9);
        EXPECT_NEAR(endAt, SmBoneLab::kPressEnd, dt + 1e-9);
        EXPECT_EQ(lab.force(), 0);
        EXPECT_FALSE(lab.bone().broken);

        lab.startHeat();
        for (int frame = 0; frame < 3 * hz && lab.heating(); ++frame)
            lab.advance(dt);
        ASSERT_TRUE(lab.heatDone());
        lab.select(SmBoneKind::heated);
        lab.startPress();
        double brokeAt = -1;
        for (int frame = 1; frame <= hz && brokeAt < 0; ++frame) {
            lab.advance(dt);
            if (lab.bone().broken)
                brokeAt = frame * dt;
        }
        EXPECT_NEAR(brokeAt, 0.216, dt + 1e-9);
        EXPECT_NEAR(lab.force(), 0.18, dt / SmBoneLab::kPressPeak + 1e-9);
        EXPECT_FALSE(lab.pressTime().has_value());
    }
}

TEST_F(SmBoneLabTest, ABoneInTheVinegarOrTheOvenCannotBePressed)
{
    lab.select(SmBoneKind::vinegar);
    lab.startSoak();
    lab.setForce(0.8);
    lab.startPress();
    EXPECT_EQ(lab.force(), 0);
    EXPECT_FALSE(lab.pressTime().has_value());
    EXPECT_EQ(smBoneExplain(lab), u("Цуу ясны эрдэс бодисыг уусгаж байна…"));
    EXPECT_EQ(smBoneHint(lab), smBoneExplain(lab));
}

TEST_F(SmBoneLabTest, ChoosingAnotherBoneStopsTheCycleAndResetKeepsTheChoice)
{
    EXPECT_EQ(smBoneHint(lab), u("Нэг ясыг цуунд 7 хоног байлгаж, нөгөөг зууханд халаа. Дараа нь гурвууланг нь дарж үз."));
    EXPECT_FALSE(smBoneResult(lab).has_value());
    lab.startPress();
    run(1);
    const double bent = lab.bone().maxBend;
    lab.select(SmBoneKind::heated);
    EXPECT_FALSE(lab.pressTime().has_value());
    EXPECT_EQ(lab.force(), 0);
    EXPECT_EQ(lab.boneOf(SmBoneKind::normal).maxBend, bent);
    lab.setForce(2);
    EXPECT_EQ(lab.force(), 1) << "clamped";
    lab.startHeat();
    run(3);
    lab.reset();
    EXPECT_EQ(lab.selected(), SmBoneKind::heated);
    EXPECT_EQ(lab.heatProgress(), 0);
    for (SmBoneKind k : kSmBoneKinds) {
        EXPECT_EQ(lab.boneOf(k).collagen, 1);
        EXPECT_EQ(lab.boneOf(k).maxBend, 0);
    }
}

TEST_F(SmBoneLabTest, TheBonesNamesFollowTheirState)
{
    lab.startSoak();
    lab.startHeat();
    EXPECT_EQ(smBoneName(SmBoneKind::vinegar, lab.boneOf(SmBoneKind::vinegar)), u("Цуунд хийх яс"));
    run(4);
    EXPECT_EQ(smBoneName(SmBoneKind::vinegar, lab.boneOf(SmBoneKind::vinegar)), u("Цуунд байсан яс"));
    EXPECT_EQ(smBoneName(SmBoneKind::heated, lab.boneOf(SmBoneKind::heated)), u("Халаасан яс"));
    lab.select(SmBoneKind::heated);
    EXPECT_EQ(smBoneExplain(lab), u("Гал коллагеныг шатаасан. Коллагенгүй яс хэлбэрээ хадгалсан ч хэврэг: бага зэрэг дарахад бутарна."));
}

}  // namespace
}  // namespace zirvel::sm
