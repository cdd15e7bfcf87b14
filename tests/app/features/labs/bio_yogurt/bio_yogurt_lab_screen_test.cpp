#include "../lab_kit_fixture.h"

#include "app/features/labs/bio_yogurt/view/bio_yogurt_lab_screen.h"
#include "platform/ui/input/focus_order.h"

using namespace zirvel;
using namespace zirvel::labs::bio_yogurt;
using platform::media::Haptic;

namespace {

class BioYogurtScreenTest : public lab_kit_test::LabScreenTest<BioYogurtLabScreen> {
protected:
    BioYogurtScreenTest()
        : LabScreenTest("/labs/bio-yogurt", makeBioYogurtLabScreen)
    {
    }
    BioYogurtLabScreen* yogurt() const { return page(); }
    QPoint at(const char* key) const
    {
        auto* item = find(QString::fromLatin1(key));
        return engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
    }
    // From the first step through the whole wait to the tilt test.
    void toTilt(const char* milk, bool wrapped)
    {
        tap(QStringLiteral("bio-yogurt-temp-") + QString::fromLatin1(milk));
        tap("bio-yogurt-next");
        tap("bio-yogurt-starter");
        if (wrapped)
            tap("bio-yogurt-wrap");
        tap("bio-yogurt-next");
        tap("bio-yogurt-wait", 0);
        settle(15300);
        tap("bio-yogurt-next");
        ASSERT_EQ(yogurt()->step(), BioYogurtStep::tilt);
        clearLogs();
    }
};

}  // namespace

TEST_F(BioYogurtScreenTest, WarmWrappedMilkSetsAtNineSecondsAndStaysInTheTippedJar)
{
    openLab();
    ASSERT_TRUE(yogurt());
    tap("bio-yogurt-temp-warm");
    EXPECT_EQ(labSounds(), QStringList{"drip"});
    EXPECT_EQ(text("bio-yogurt-temp-pill"), QString::fromUtf8("40–45 °C"));
    tap("bio-yogurt-next");
    tap("bio-yogurt-starter");
    tap("bio-yogurt-wrap");
    EXPECT_EQ(text("bio-yogurt-starter-chip-caption"), QString::fromUtf8("Тарагны хөрөнгө · хөнжилтэй"));
    tap("bio-yogurt-next");
    clearLogs();
    tap("bio-yogurt-wait", 0);
    double popAt = -1;
    for (int ms = 10; ms <= 15300; ms += 10) {
        settle(10);
        if (popAt < 0 && labSounds().contains(QStringLiteral("pop")))
            popAt = ms / 1000.0;
    }
    settle();
    EXPECT_NEAR(popAt, 9.375, 0.05);
    EXPECT_DOUBLE_EQ(yogurt()->lab().hours, 8);
    EXPECT_EQ(text("bio-yogurt-hours"), QString::fromUtf8("8 цаг"));
    EXPECT_TRUE(shown("bio-yogurt-wait-done"));
    tap("bio-yogurt-next");
    clearLogs();
    // A click tips the jar for at least 1.1 s.
    tap("bio-yogurt-tilt", 0);
    settle(1000);
    EXPECT_TRUE(yogurt()->tiltWanted());
    settle(300);
    EXPECT_FALSE(yogurt()->tiltWanted());
    EXPECT_EQ(labSounds(), QStringList{"pop"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    EXPECT_EQ(yogurt()->lab().level, kBioYogurtStartLevel) << "set yogurt never spills";
    EXPECT_EQ(text("bio-yogurt-status"), QString::fromUtf8("Тараг хөдөлсөнгүй!"));
    tap("bio-yogurt-next");
    EXPECT_EQ(text("bio-yogurt-stars-title"), QString::fromUtf8("3 од авлаа!"));
    EXPECT_EQ(text("bio-yogurt-try"), QString::fromUtf8("Халуун сүүгээр туршаад үз"));
    tap("bio-yogurt-try");
    EXPECT_EQ(yogurt()->step(), BioYogurtStep::milk);
    EXPECT_EQ(yogurt()->lab().temp, BioYogurtTemp::hot);
}

TEST_F(BioYogurtScreenTest, AHeldTiltPoursUnsetMilkThroughItsFirstTiltAndReturnsOnRelease)
{
    openLab();
    toTilt("warm", false);
    // Held past the first tilt, whose news would rebuild the panel: the press stays the button's.
    QTest::mousePress(engine->view()->viewport(), Qt::LeftButton, {}, at("bio-yogurt-tilt"));
    settle(2000);
    EXPECT_TRUE(yogurt()->tiltWanted());
    EXPECT_NEAR(yogurt()->tilt().theta(), BioYogurtTilt::kMaxAngle, 1e-9);
    EXPECT_LT(yogurt()->lab().level, 0.56);
    EXPECT_GE(labSounds().count(QStringLiteral("drip")), 2) << "the first tilt's drip and the pouring's";
    const auto h = haptics();
    EXPECT_EQ(std::count(h.begin(), h.end(), Haptic::HeavyImpact), 1);
    QTest::mouseRelease(engine->view()->viewport(), Qt::LeftButton, {}, at("bio-yogurt-tilt"));
    settle(500);
    EXPECT_EQ(yogurt()->tilt().t, 0);
    EXPECT_EQ(text("bio-yogurt-status"), QString::fromUtf8("Сүү асгарлаа — өтгөрөөгүй"));
    EXPECT_EQ(text("bio-yogurt-why-text"),
              QString::fromUtf8("Ороогоогүй сав хөрсөн — бактери удаан ажиллаж, 8 цагт сүү өтгөрсөнгүй."));
    tap("bio-yogurt-next");
    EXPECT_EQ(text("bio-yogurt-stars-title"), QString::fromUtf8("1 од авлаа!"));
    EXPECT_EQ(text("bio-yogurt-try"), QString::fromUtf8("Хөнжлөөр ороож туршаад үз"));
}

TEST_F(BioYogurtScreenTest, ActivationWithoutAPointerTipsTheJarForOneAndAHalfSeconds)
{
    openLab();
    toTilt("cold", false);
    platform::ui::pressFocusStop(find("bio-yogurt-tilt"));
    settle(1400);
    EXPECT_TRUE(yogurt()->tiltWanted());
    settle(200);
    EXPECT_FALSE(yogurt()->tiltWanted());
    EXPECT_TRUE(yogurt()->lab().tilted);
    // A synthetic tilt counts only in the tilt step.
    yogurt()->onTilt(true);
    EXPECT_TRUE(yogurt()->tiltWanted());
    yogurt()->onTilt(false);
    ASSERT_TRUE(back());
    EXPECT_EQ(yogurt()->step(), BioYogurtStep::wait);
    EXPECT_EQ(yogurt()->lab().hours, 0);
    EXPECT_FALSE(yogurt()->lab().tilted);
    EXPECT_EQ(yogurt()->lab().level, kBioYogurtStartLevel);
    yogurt()->onTilt(true);
    EXPECT_FALSE(yogurt()->tiltWanted());
}

TEST_F(BioYogurtScreenTest, NextWarnsUntilEachStepsGoalIsMet)
{
    openLab();
    struct Press {
        const char* key;
        const char* warning;
    };
    const Press presses[] = {
        {"bio-yogurt-next", "Эхлээд сүүгээ сонго!"},
        {"bio-yogurt-temp-hot", "Эхлээд сүүгээ сонго!"},
        {"bio-yogurt-next", ""},
        {"bio-yogurt-next", "Эхлээд тарагны хөрөнгө хий!"},
        {"bio-yogurt-starter", "Эхлээд тарагны хөрөнгө хий!"},
        {"bio-yogurt-next", ""},
        {"bio-yogurt-next", "Эхлээд цагаа урагшлуул!"},
        {"bio-yogurt-wait", "Эхлээд цагаа урагшлуул!"},
        {"bio-yogurt-next", "8 цаг болтол хүлээгээрэй!"},
    };
    for (const Press& p : presses) {
        tap(QString::fromLatin1(p.key), 10);
        EXPECT_EQ(yogurt()->warning(), QString::fromUtf8(p.warning)) << p.key;
        EXPECT_EQ(text("bio-yogurt-warning"), QString::fromUtf8(p.warning)) << p.key;
    }
    EXPECT_TRUE(shown("bio-yogurt-dead")) << "hot milk kills the starter";
    settle(15300);
    tap("bio-yogurt-next");
    tap("bio-yogurt-next", 10);
    EXPECT_EQ(yogurt()->warning(), QString::fromUtf8("Эхлээд савыг хазайлга!"));
    clearLogs();
    settle(2300);
    EXPECT_TRUE(yogurt()->warning().isEmpty());
}
