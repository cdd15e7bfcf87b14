#include "../lab_kit_fixture.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/labs/bio_mimosa/view/bio_mimosa_lab_screen.h"

#include <cmath>

using namespace zirvel;
using namespace zirvel::labs::bio_mimosa;
using lab_kit_test::textIn;
using platform::media::Haptic;

namespace {

class MimosaScreenTest : public lab_kit_test::LabScreenTest<BioMimosaLabScreen> {
protected:
    MimosaScreenTest()
        : LabScreenTest("/labs/bio-mimosa", makeBioMimosaLabScreen)
    {
    }
    BioMimosaLabScreen* mimosa() const { return page(); }
    const MimosaGeo& geo() const { return *mimosa()->geo(); }

    // A stage point (the stage's own units) on the window.
    QPoint onWindow(QPointF stagePoint) const
    {
        auto* stage = find(QStringLiteral("bio-mimosa-stage"));
        EXPECT_TRUE(stage);
        return engine->view()->mapFromScene(stage->mapToScene(stagePoint));
    }
    void press(QPointF p) { QTest::mousePress(engine->view()->viewport(), Qt::LeftButton, {}, onWindow(p)); }
    void move(QPointF p) { QTest::mouseMove(engine->view()->viewport(), onWindow(p)); }
    void release(QPointF p) { QTest::mouseRelease(engine->view()->viewport(), Qt::LeftButton, {}, onWindow(p)); }
    void tapStage(QPointF p)
    {
        press(p);
        release(p);
        settle(30);
    }
    // Runs frames until the page clock reaches `t`.
    void until(double t)
    {
        for (int i = 0; i < 2000 && mimosa()->now() < t; ++i)
            settle(10);
        ASSERT_GE(mimosa()->now(), t);
    }
    void toStep(MimosaStep step)
    {
        if (step == MimosaStep::touch)
            return;
        tapStage(geo().stalkPoint(3, 0, 0.6));
        tap("bio-mimosa-next");
        if (step == MimosaStep::hold)
            return;
        press(geo().stalkPoint(0, 0, 0.6));
        until(mimosa()->now() + 0.6);
        release(geo().stalkPoint(0, 0, 0.6));
        tap("bio-mimosa-next");
        if (step == MimosaStep::shake)
            return;
        tap("bio-mimosa-shake");
        tap("bio-mimosa-next");
    }
};

}  // namespace

// The first step: a tap on the hinted tip folds that leaf with a whoosh; a tap beside the plant
// does nothing; "next" is held back with a warning until a leaf was touched.
TEST_F(MimosaScreenTest, ATouchFoldsTheLeafAndOpensTheWayOn)
{
    openLab();
    ASSERT_TRUE(mimosa());
    ASSERT_TRUE(mimosa()->geo());
    auto* stage = find(QStringLiteral("bio-mimosa-stage"));
    EXPECT_EQ(geo().size(), stage->size());
    ASSERT_TRUE(shown("bio-mimosa-hint"));
    EXPECT_EQ(text("bio-mimosa-hint"), QString::fromUtf8("Энд хүр"));
    const QPointF hint = *mimosa()->hintPoint();
    EXPECT_EQ(hint, geo().pinnaPoint(1, 2, 0, 0, 72));

    tap("bio-mimosa-next");
    EXPECT_EQ(mimosa()->step(), MimosaStep::touch);
    EXPECT_EQ(text("bio-mimosa-warning"), QString::fromUtf8("Эхлээд навчинд хүр!"));
    settle(2300);
    EXPECT_FALSE(shown("bio-mimosa-warning"));
    clearLogs();

    tapStage(QPointF(4, 4));
    EXPECT_FALSE(mimosa()->lab().touched);
    EXPECT_TRUE(labSounds().isEmpty());

    tapStage(hint);
    EXPECT_TRUE(mimosa()->lab().touched);
    EXPECT_EQ(mimosa()->lab().leaf(1).startPinna, 2);
    EXPECT_EQ(mimosa()->lab().leaf(1).startPair, 8);
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    EXPECT_EQ(text("bio-mimosa-status"), QString::fromUtf8("Навчинцарууд хос хосоороо хумигдлаа!"));
    EXPECT_FALSE(shown("bio-mimosa-hint"));
    // The folded leaf refuses a second touch, silently.
    clearLogs();
    tapStage(hint);
    EXPECT_TRUE(labSounds().isEmpty());
    tap("bio-mimosa-next");
    EXPECT_EQ(mimosa()->step(), MimosaStep::hold);
}

// The hold step: a press held 0.6 s droops the leaf, its ring filling meanwhile; one released
// early folds the leaf like a touch and says to hold longer; one that wanders is dropped.
TEST_F(MimosaScreenTest, ALongPressDroopsTheLeaf)
{
    openLab();
    tapStage(geo().stalkPoint(2, 0, 0.6));  // leaf 2 folded in the first step
    tap("bio-mimosa-next");
    ASSERT_EQ(mimosa()->step(), MimosaStep::hold);
    // The hint skips the folded leaf 2 and points at leaf 0.
    EXPECT_EQ(*mimosa()->hintPoint(), geo().stalkPoint(0, 0, 0.6));
    EXPECT_EQ(text("bio-mimosa-hint"), QString::fromUtf8("Дарж барь"));
    clearLogs();

    // Released after 0.5 s: a touch, and the warning.
    const QPointF leaf0 = geo().stalkPoint(0, 0, 0.6);
    press(leaf0);
    ASSERT_TRUE(mimosa()->press());
    until(mimosa()->press()->start + 0.5);
    release(leaf0);
    settle(20);
    EXPECT_FALSE(mimosa()->lab().held);
    EXPECT_TRUE(mimosa()->lab().leaf(0).foldStart);
    EXPECT_EQ(mimosa()->lab().leaf(0).startPinna, -1);
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    EXPECT_EQ(text("bio-mimosa-warning"), QString::fromUtf8("Удаан дарж барь!"));

    // Moved more than 28 units: dropped, nothing folds.
    clearLogs();
    const QPointF leaf3 = geo().stalkPoint(3, 0, 0.6);
    press(leaf3);
    ASSERT_TRUE(mimosa()->press());
    move(leaf3 + QPointF(0, 29));
    settle(700);
    EXPECT_FALSE(mimosa()->press());
    EXPECT_FALSE(mimosa()->lab().leaf(3).foldStart);
    EXPECT_TRUE(labSounds().isEmpty());
    release(leaf3 + QPointF(0, 29));
    settle(20);

    // Held: the ring is a quarter full at 0.15 s and the leaf droops at 0.6 s.
    press(leaf3);
    ASSERT_TRUE(mimosa()->press());
    const double start = mimosa()->press()->start;
    until(start + 0.15);
    const auto& look = mimosa()->stagePainter()->look();
    ASSERT_TRUE(look.pressAt);
    EXPECT_NEAR(mimosaPressShare(look.now - look.pressStart), 0.25, 0.03);
    EXPECT_FALSE(mimosa()->lab().held);
    until(start + 0.6);
    settle(20);
    EXPECT_TRUE(mimosa()->lab().held);
    EXPECT_FALSE(mimosa()->press());
    EXPECT_EQ(labSounds(), QStringList{"pop"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    EXPECT_EQ(text("bio-mimosa-status"), QString::fromUtf8("Навч бүхэлдээ унжлаа!"));
    release(leaf3);
    settle(20);

    // After a hold, an early release folds without a warning.
    settle(2300);
    ASSERT_FALSE(shown("bio-mimosa-warning"));
    clearLogs();
    const QPointF leaf1 = geo().stalkPoint(1, 0, 0.6);
    press(leaf1);
    release(leaf1);
    settle(20);
    EXPECT_TRUE(mimosa()->lab().leaf(1).foldStart);
    EXPECT_FALSE(shown("bio-mimosa-warning"));
}

// The shake step runs the shake detector until the plant is shaken; a device shake and the button
// do the same, once.
TEST_F(MimosaScreenTest, AShakeFoldsThePlantOnce)
{
    openLab();
    EXPECT_FALSE(mimosa()->shakerRunning());
    mimosa()->onPhoneShake();
    EXPECT_FALSE(mimosa()->lab().shaken);
    toStep(MimosaStep::shake);
    EXPECT_TRUE(mimosa()->shakerRunning());
    // Going on unshaken asks for the plant to be shaken, as the step's title does: a desktop
    // learner holds no phone.
    tap("bio-mimosa-next");
    EXPECT_EQ(mimosa()->step(), MimosaStep::shake);
    EXPECT_EQ(text("bio-mimosa-warning"), QString::fromUtf8("Эхлээд ургамлаа сэгсэр!"));
    clearLogs();
    mimosa()->onPhoneShake();
    settle(20);
    EXPECT_TRUE(mimosa()->lab().shaken);
    EXPECT_FALSE(mimosa()->shakerRunning());
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    EXPECT_EQ(text("bio-mimosa-status"), QString::fromUtf8("Бүх навч хумигдаж унжлаа!"));
    clearLogs();
    mimosa()->onPhoneShake();
    EXPECT_TRUE(labSounds().isEmpty());
    // The button always shakes again.
    tap("bio-mimosa-shake");
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
}

// The wait step: the fast-forward turns the clock; the result after 5 s misses the third star,
// after 8 s it has it. A second fast-forward within 8 s is ignored.
TEST_F(MimosaScreenTest, TheThirdStarNeedsThePlantOpenAgain)
{
    for (const double wait : {5.0, 8.3}) {
        SCOPED_TRACE(wait);
        openLab();
        toStep(MimosaStep::wait);
        ASSERT_EQ(mimosa()->step(), MimosaStep::wait);
        tap("bio-mimosa-next");
        EXPECT_EQ(text("bio-mimosa-warning"), QString::fromUtf8("Эхлээд цагийг урагшлуул!"));
        clearLogs();
        tap("bio-mimosa-ff");
        ASSERT_TRUE(mimosa()->lab().fastForwardAt);
        const double ff = *mimosa()->lab().fastForwardAt;
        EXPECT_EQ(labSounds(), QStringList{"drip"});
        EXPECT_TRUE(shown("bio-mimosa-clock"));
        clearLogs();
        tap("bio-mimosa-ff");
        EXPECT_DOUBLE_EQ(*mimosa()->lab().fastForwardAt, ff);
        EXPECT_TRUE(labSounds().isEmpty());
        until(ff + wait);
        EXPECT_EQ(mimosa()->lab().reopened, wait >= 8);
        if (wait >= 8)
            EXPECT_EQ(text("bio-mimosa-status"), QString::fromUtf8("Эсүүд дахин ус авч, навч дэлгэрлээ!"));
        tap("bio-mimosa-next");
        EXPECT_EQ(mimosa()->step(), MimosaStep::result);
        EXPECT_TRUE(labSounds().contains("ding"));
        EXPECT_TRUE(shown(wait >= 8 ? "bio-mimosa-star-2-true" : "bio-mimosa-star-2-false"));
        EXPECT_TRUE(shown(wait >= 8 ? "bio-mimosa-crit-2-true" : "bio-mimosa-crit-2-false"));
        EXPECT_EQ(text("bio-mimosa-stars-title"),
                  zirvel::trArgs(QStringLiteral("{0} од авлаа!"), {QString::number(wait >= 8 ? 3 : 2)}));
    }
}

// The result: the try button swaps where the first touch is asked for, "БУСАД ЛАБ" goes to the
// labs, and back from the first step leaves; back inside the lab keeps what was done.
TEST_F(MimosaScreenTest, TheResultStartsOverOrLeaves)
{
    openLab();
    toStep(MimosaStep::hold);
    back();
    EXPECT_EQ(mimosa()->step(), MimosaStep::touch);
    EXPECT_TRUE(mimosa()->lab().touched);
    toStep(MimosaStep::wait);
    tap("bio-mimosa-ff");
    tap("bio-mimosa-next");
    ASSERT_EQ(mimosa()->step(), MimosaStep::result);
    EXPECT_EQ(text("bio-mimosa-try"), QString::fromUtf8("Сууринаас нь хүрээд үз"));
    tap("bio-mimosa-try");
    EXPECT_EQ(mimosa()->step(), MimosaStep::touch);
    EXPECT_EQ(mimosa()->lab().start, MimosaStart::base);
    EXPECT_EQ(mimosa()->lab().starCount(), 0);
    EXPECT_EQ(*mimosa()->hintPoint(), geo().stalkPoint(1, 0, 0.6));
    EXPECT_TRUE(textIn(find(QStringLiteral("bio-mimosa-title"))).startsWith(QString::fromUtf8("1.")));
    // A tap on a stalk folds the leaf from its base.
    tapStage(geo().stalkPoint(1, 0, 0.6));
    EXPECT_EQ(mimosa()->lab().leaf(1).startPinna, -1);
    toStep(MimosaStep::wait);
    tap("bio-mimosa-ff");
    tap("bio-mimosa-next");
    EXPECT_EQ(text("bio-mimosa-try"), QString::fromUtf8("Үзүүрээс нь хүрээд үз"));
    tap("bio-mimosa-other-labs");
    EXPECT_EQ(path(), QStringLiteral("/"));
}
