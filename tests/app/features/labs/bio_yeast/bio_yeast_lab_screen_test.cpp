#include "../lab_kit_fixture.h"

#include "app/features/labs/bio_yeast/view/bio_yeast_lab_screen.h"

using namespace zirvel;
using namespace zirvel::labs::bio_yeast;
using platform::media::Haptic;

namespace {

class BioYeastScreenTest : public lab_kit_test::LabScreenTest<BioYeastLabScreen> {
protected:
    BioYeastScreenTest()
        : LabScreenTest("/labs/bio-yeast", makeBioYeastLabScreen)
    {
    }
    BioYeastLabScreen* yeast() const { return page(); }
    // From the first step to the wait with the balloon on.
    void toWait(const char* temp, int sugar)
    {
        tap(QStringLiteral("bio-yeast-temp-") + QString::fromLatin1(temp));
        tap("bio-yeast-next");
        for (int i = 0; i < sugar; ++i)
            tap("bio-yeast-sugar");
        tap("bio-yeast-yeast");
        tap("bio-yeast-next");
        for (int i = 0; i < 3; ++i)
            tap("bio-yeast-shake");
        tap("bio-yeast-balloon");
        tap("bio-yeast-next");
        ASSERT_EQ(yeast()->step(), BioYeastStep::wait);
        clearLogs();
    }
    // Runs the wait's clock to its end, noting when the sounds play and the pills appear.
    struct Seen {
        double whooshAt = -1;
        double deadAt = -1;
        int whooshes = 0;
    };
    Seen runClock()
    {
        Seen seen;
        tap("bio-yeast-wait", 0);
        for (int ms = 0; ms <= 15400 && yeast()->lapseRunning(); ms += 10) {
            settle(10);
            const int whooshes = int(labSounds().count(QStringLiteral("whoosh")));
            if (whooshes > seen.whooshes) {
                seen.whooshes = whooshes;
                seen.whooshAt = ms / 1000.0;
            }
            if (seen.deadAt < 0 && shown(QStringLiteral("bio-yeast-dead")))
                seen.deadAt = ms / 1000.0;
        }
        settle();
        return seen;
    }
};

}  // namespace

TEST_F(BioYeastScreenTest, AWarmSugaredRunBlowsTheBalloonUpForThreeStars)
{
    openLab();
    ASSERT_TRUE(yeast());
    tap("bio-yeast-temp-warm");
    EXPECT_EQ(labSounds(), QStringList{"drip"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    EXPECT_EQ(text("bio-yeast-temp-pill"), QString::fromUtf8("35 °C"));
    tap("bio-yeast-next");
    EXPECT_EQ(text("bio-yeast-feed-chip-caption"), QString::fromUtf8("Элсэн чихэргүй"));
    tap("bio-yeast-sugar");
    tap("bio-yeast-yeast");
    EXPECT_EQ(text("bio-yeast-feed-chip-title"), QString::fromUtf8("35 °C ус"));
    EXPECT_EQ(text("bio-yeast-feed-chip-caption"), QString::fromUtf8("1 халбага элсэн чихэр · хөрөнгө мөөг"));
    tap("bio-yeast-next");
    ASSERT_EQ(yeast()->step(), BioYeastStep::mix);
    clearLogs();
    const char* pills[] = {"Сэгсэрсэн: 1 / 3", "Сэгсэрсэн: 2 / 3", "Холилдлоо!", "Холилдлоо!"};
    for (const char* pill : pills) {
        tap("bio-yeast-shake");
        EXPECT_EQ(text("bio-yeast-mix-pill"), QString::fromUtf8(pill));
    }
    EXPECT_EQ(haptics(), (std::vector<Haptic>{Haptic::MediumImpact, Haptic::MediumImpact, Haptic::HeavyImpact,
                                              Haptic::MediumImpact}));
    EXPECT_EQ(labSounds(), (QStringList{"bubble", "bubble", "bubble", "bubble"}));
    tap("bio-yeast-balloon");
    EXPECT_EQ(text("bio-yeast-mix-pill"), QString::fromUtf8("Бөмбөлөг угласан"));
    clearLogs();
    tap("bio-yeast-shake");
    EXPECT_EQ(yeast()->lab().shakes, 4) << "no shaking once the balloon is on";
    EXPECT_TRUE(haptics().empty());
    tap("bio-yeast-next");
    ASSERT_EQ(yeast()->step(), BioYeastStep::wait);
    clearLogs();

    const Seen seen = runClock();
    EXPECT_EQ(seen.whooshes, 1);
    EXPECT_NEAR(seen.whooshAt, 7.5, 0.05);
    EXPECT_LT(seen.deadAt, 0);
    EXPECT_DOUBLE_EQ(yeast()->lab().minutes, 12);
    EXPECT_NEAR(yeast()->lab().gas, 24, 1e-6);
    EXPECT_EQ(text("bio-yeast-minutes"), QString::fromUtf8("12 мин"));
    EXPECT_EQ(text("bio-yeast-status"), QString::fromUtf8("Бөмбөлөг томорлоо!"));
    EXPECT_EQ(text("bio-yeast-why-more"), QString::fromUtf8("35–40 °C орчимд хөрөнгө мөөг хамгийн хурдан ажилладаг."));
    clearLogs();
    tap("bio-yeast-next");
    ASSERT_EQ(yeast()->step(), BioYeastStep::result);
    EXPECT_EQ(labSounds(), QStringList{"ding"});
    EXPECT_EQ(text("bio-yeast-stars-title"), QString::fromUtf8("3 од авлаа!"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shown(QStringLiteral("bio-yeast-star-%1-true").arg(i)));
    EXPECT_EQ(text("bio-yeast-try"), QString::fromUtf8("Халуун усаар туршаад үз"));
    tap("bio-yeast-try");
    EXPECT_EQ(yeast()->step(), BioYeastStep::water);
    EXPECT_EQ(yeast()->lab().temp, BioYeastTemp::hot);
    EXPECT_FALSE(yeast()->lab().yeast);
}

TEST_F(BioYeastScreenTest, HotWaterKillsTheYeastAtItsThirdMinuteAndOffersWarmWater)
{
    openLab();
    toWait("hot", 1);
    const Seen seen = runClock();
    EXPECT_NEAR(seen.deadAt, 3.75, 0.05);
    EXPECT_EQ(seen.whooshes, 0);
    EXPECT_NEAR(yeast()->lab().gas, 3.0, 1e-6);
    EXPECT_EQ(text("bio-yeast-dead"), QString::fromUtf8("Үхсэн"));
    EXPECT_EQ(text("bio-yeast-status"), QString::fromUtf8("Бөмбөлөг бараг хийлэгдсэнгүй"));
    EXPECT_EQ(text("bio-yeast-why-more"),
              QString::fromUtf8("60 °C орчимд хөрөнгө мөөг үхдэг — эхний 3 минутад л бага хий гараад зогссон."));
    tap("bio-yeast-next");
    EXPECT_EQ(text("bio-yeast-stars-title"), QString::fromUtf8("1 од авлаа!"));
    EXPECT_TRUE(shown("bio-yeast-star-1-true"));
    EXPECT_EQ(text("bio-yeast-try"), QString::fromUtf8("Бүлээн усаар туршаад үз"));
    tap("bio-yeast-try");
    EXPECT_EQ(yeast()->lab().temp, BioYeastTemp::warm);
    tap("bio-yeast-next");
    EXPECT_EQ(yeast()->step(), BioYeastStep::feed);
    tap("bio-yeast-back");
    tap("bio-yeast-back");
    EXPECT_EQ(path(), QStringLiteral("/")) << "back from the first step leaves the lab";
}

TEST_F(BioYeastScreenTest, NextWarnsUntilEachStepsGoalIsMet)
{
    openLab();
    // A warning stays through the step's other actions and goes when the step changes.
    struct Press {
        const char* key;
        const char* warning;  // shown after the press, empty when none
        bool fresh;           // the press itself warned
    };
    const Press presses[] = {
        {"bio-yeast-next", "Эхлээд усаа сонго!", true},
        {"bio-yeast-temp-cool", "Эхлээд усаа сонго!", false},
        {"bio-yeast-next", "", false},
        {"bio-yeast-next", "Эхлээд хөрөнгө мөөг хий!", true},
        {"bio-yeast-yeast", "Эхлээд хөрөнгө мөөг хий!", false},
        {"bio-yeast-yeast", "Эхлээд хөрөнгө мөөг хий!", false},
        {"bio-yeast-next", "Эхлээд хөрөнгө мөөг хий!", true},
        {"bio-yeast-yeast", "Эхлээд хөрөнгө мөөг хий!", false},
        {"bio-yeast-next", "", false},
        {"bio-yeast-next", "Эхлээд сэгсэрч холь!", true},
        {"bio-yeast-balloon", "Эхлээд сэгсэрч холь!", true},
        {"bio-yeast-shake", "Эхлээд сэгсэрч холь!", false},
        {"bio-yeast-shake", "Эхлээд сэгсэрч холь!", false},
        {"bio-yeast-shake", "Эхлээд сэгсэрч холь!", false},
        {"bio-yeast-next", "Эхлээд бөмбөлөг угла!", true},
        {"bio-yeast-balloon", "Эхлээд бөмбөлөг угла!", false},
        {"bio-yeast-next", "", false},
        {"bio-yeast-next", "Эхлээд цагаа урагшлуул!", true},
        {"bio-yeast-wait", "Эхлээд цагаа урагшлуул!", false},
        {"bio-yeast-next", "12 минут болтол хүлээгээрэй!", true},
    };
    for (const Press& p : presses) {
        clearLogs();
        tap(QString::fromLatin1(p.key), 10);
        const QString warning = QString::fromUtf8(p.warning);
        EXPECT_EQ(yeast()->warning(), warning) << p.key;
        EXPECT_EQ(text("bio-yeast-warning"), warning) << p.key;
        if (p.fresh)
            EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact}) << p.key;
        else {
            const auto h = haptics();
            EXPECT_EQ(std::count(h.begin(), h.end(), Haptic::HeavyImpact) > 0,
                      std::string(p.key) == "bio-yeast-shake" && yeast()->lab().shakes == 3)
                << p.key << ": only the third shake is heavy";
        }
    }
    clearLogs();
    tap("bio-yeast-wait");
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact}) << "a second press only answers with a light tap";
    EXPECT_TRUE(labSounds().isEmpty());
}

TEST_F(BioYeastScreenTest, TheWarningStandsClearOfTheStagesPills)
{
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        openLab(size);
        tap("bio-yeast-temp-warm");
        tap("bio-yeast-next");
        tap("bio-yeast-yeast");
        tap("bio-yeast-next");
        tap("bio-yeast-balloon", 10);
        auto* warning = find("bio-yeast-warning");
        auto* pill = find("bio-yeast-mix-pill");
        ASSERT_TRUE(warning && pill);
        const QRectF a = warning->mapRectToScene(warning->rect());
        const QRectF b = pill->mapRectToScene(pill->rect());
        EXPECT_FALSE(a.intersects(b)) << size.width();
        EXPECT_LT(b.width(), a.width() * 2) << "the pill is as wide as its text";
    }
}

TEST_F(BioYeastScreenTest, AWarningLastsItsTimeFromItsLastShowing)
{
    openLab();
    tap("bio-yeast-next", 0);
    settle(2000);
    tap("bio-yeast-next", 0);
    settle(2000);
    EXPECT_TRUE(shown("bio-yeast-warning")) << "the second warning restarted the time";
    settle(300);
    EXPECT_FALSE(shown("bio-yeast-warning"));
    EXPECT_TRUE(yeast()->warning().isEmpty());
}

TEST_F(BioYeastScreenTest, GoingBackUndoesWhatEachStepDid)
{
    openLab();
    toWait("hot", 2);
    tap("bio-yeast-wait", 0);
    settle(1500);  // 1.2 hot minutes
    ASSERT_GT(yeast()->lab().hotMinutes, 1);
    const double hot = yeast()->lab().hotMinutes;
    // The system back in the wait steps back instead of closing the page.
    EXPECT_TRUE(back());
    EXPECT_EQ(yeast()->step(), BioYeastStep::mix);
    EXPECT_FALSE(yeast()->lapseRunning());
    EXPECT_EQ(yeast()->lab().minutes, 0);
    EXPECT_EQ(yeast()->lab().gas, 0);
    EXPECT_FALSE(yeast()->lab().balloon);
    EXPECT_EQ(yeast()->lab().shakes, 3);
    EXPECT_NEAR(yeast()->lab().hotMinutes, hot, 0.02) << "the time in hot water stays";
    EXPECT_EQ(text("bio-yeast-mix-pill"), QString::fromUtf8("Холилдлоо!"));
    EXPECT_TRUE(yeast()->shakerRunning());
    tap("bio-yeast-balloon");
    EXPECT_FALSE(yeast()->shakerRunning());
    EXPECT_TRUE(back());
    EXPECT_EQ(yeast()->step(), BioYeastStep::feed);
    EXPECT_EQ(yeast()->lab().shakes, 0);
    EXPECT_FALSE(yeast()->shakerRunning());
    EXPECT_TRUE(back());
    EXPECT_EQ(yeast()->step(), BioYeastStep::water);
    EXPECT_EQ(yeast()->lab().sugar, 2) << "going back to the water keeps what was chosen";
    back();
    EXPECT_EQ(path(), QStringLiteral("/")) << "the first step lets the system back close the page";
}

TEST_F(BioYeastScreenTest, APhoneShakeCountsOnlyWhileMixingWithoutTheBalloon)
{
    openLab();
    yeast()->onPhoneShake();
    EXPECT_EQ(yeast()->lab().shakes, 0);
    tap("bio-yeast-temp-warm");
    tap("bio-yeast-next");
    tap("bio-yeast-yeast");
    tap("bio-yeast-next");
    clearLogs();
    for (int i = 0; i < 3; ++i)
        yeast()->onPhoneShake();
    settle();
    EXPECT_EQ(yeast()->lab().shakes, 3);
    EXPECT_EQ(haptics().back(), Haptic::HeavyImpact);
    tap("bio-yeast-balloon");
    yeast()->onPhoneShake();
    EXPECT_EQ(yeast()->lab().shakes, 3);
}

TEST_F(BioYeastScreenTest, SugarCountsRoundToNoneAndTheExplanationsFollowTheRun)
{
    openLab();
    tap("bio-yeast-temp-cool");
    tap("bio-yeast-next");
    const char* counts[] = {"1", "2", "3", "0"};
    for (const char* c : counts) {
        tap("bio-yeast-sugar");
        EXPECT_EQ(text("bio-yeast-sugar-count"), QString::fromLatin1(c));
    }
    EXPECT_EQ(text("bio-yeast-feed-chip-caption"), QString::fromUtf8("Элсэн чихэргүй"));
    EXPECT_EQ(lab_kit_test::LabPageTest::find("bio-yeast-sugar") != nullptr, true);
    EXPECT_LT(labTileLook(find("bio-yeast-sugar")), 0.5) << "no sugar unselects the tile";
}

TEST_F(BioYeastScreenTest, NothingFiresOnceThePageHasClosed)
{
    openLab();
    toWait("warm", 1);
    tap("bio-yeast-wait", 0);
    tap("bio-yeast-next", 0);
    settle(100);
    for (int i = 0; i < 4; ++i)
        back();
    EXPECT_EQ(path(), QStringLiteral("/"));
    clearLogs();
    settle(16000);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_TRUE(haptics().empty());
}
