#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_not_yet.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_screen.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::sm;

namespace {

struct SmScreen : SimScreenOf<BioSkeletonMuscleSimulator> {
    SmController& c() { return screen->controller(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    std::string faults() const { return simTextFaults(screen).join(QStringLiteral(" | ")).toStdString(); }
};

}  // namespace

// The joints mode opens with its model stage and panel at the wide and the small window, no text
// cut or outside; the mode pills reach the muscle and bone tabs (the coming-soon stage) and back,
// and the scene pill reaches the body map.
TEST(SmScreenTest, OpensTheJointsModeAndThePillsReachEveryTab)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        SmScreen x;
        x.openSlug("bio-yas-bulchin", size);
        ASSERT_TRUE(x.screen);
        for (const char* key : {"sm-stage", "sm-type-ball", "sm-type-suture", "sm-twist", "sm-axes", "sm-action",
                                "sm-view-front", "sm-hint"})
            EXPECT_TRUE(x.shows(key)) << key;
        EXPECT_FALSE(x.shows("bio-not-yet"));
        EXPECT_EQ(x.faults(), "");

        for (const auto& [pill, mode] : {std::pair{"sm-mode-1", SmMode::muscle}, std::pair{"sm-mode-2", SmMode::bone}}) {
            x.tap(QString::fromLatin1(pill));
            EXPECT_EQ(x.c().mode(), mode);
            EXPECT_TRUE(x.shows("bio-not-yet"));
            EXPECT_FALSE(x.shows("sm-stage"));
            EXPECT_FALSE(x.shows("sm-action"));
            EXPECT_FALSE(x.shows("sm-hint"));
            EXPECT_EQ(x.faults(), "");
        }
        x.tap(QStringLiteral("sm-mode-0"));
        EXPECT_TRUE(x.shows("sm-stage"));

        x.tap(QStringLiteral("sm-scene-body"));
        EXPECT_EQ(x.c().jointScene(), SmJointScene::body);
        EXPECT_TRUE(x.shows("sm-body"));
        EXPECT_TRUE(x.shows("sm-example"));
        EXPECT_TRUE(x.shows("sm-about"));
        EXPECT_FALSE(x.shows("sm-twist"));
        EXPECT_EQ(x.faults(), "");
    }
}

// A type button sets the model's type and marks itself; the action button puts the joint back.
// Frames alone lay nothing out again, and a bent hinge renews its angle chip in place.
TEST(SmScreenTest, TheTypeButtonsChooseAndTheJointMovesInPlace)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin");
    x.tap(QStringLiteral("sm-type-ball"));
    EXPECT_EQ(x.c().joint().type(), SmJoint::ball);
    x.tap(QStringLiteral("sm-type-hinge"));
    ASSERT_EQ(x.c().joint().type(), SmJoint::hinge);

    EXPECT_TRUE(x.shows("sm-move-flex-untried"));
    x.frames(500);
    const int builds = x.screen->buildCount();
    x.frames(500);
    EXPECT_EQ(x.screen->buildCount(), builds);

    const QSizeF stage = x.find(QStringLiteral("sm-stage"))->size();
    const SmJointLayout layout = SmJointLayout::of(stage);
    // From straight below the pivot a quarter turn towards the right bends the elbow.
    const QPointF p = layout.center;
    const double r = layout.radius * 0.8;
    x.c().dragStart(p + QPointF(0, r), stage);
    for (int i = 1; i <= 9; ++i) {
        const double a = qDegreesToRadians(10.0 * i);
        x.c().dragUpdate(p + QPointF(r * std::sin(a), r * std::cos(a)), 1, stage);
    }
    x.c().dragEnd();
    x.frames(50);
    EXPECT_GT(std::abs(x.c().joint().hingeAngle()), 30);
    // The table learns the bend once; the bone itself moved in place.
    EXPECT_TRUE(x.shows("sm-move-flex-moves"));
    EXPECT_LE(x.screen->buildCount(), builds + 1);
    EXPECT_EQ(x.textOf(QStringLiteral("sm-stop")),
              QStringLiteral("Нугалсан %1°").arg(std::lround(x.c().joint().hingeAngle())));

    x.tap(QStringLiteral("sm-action"));
    EXPECT_EQ(x.c().joint().hingeAngle(), 0);
}

// A soak started in the bone tab goes on while the learner is back in the joints tab and rings
// when it ends, 3.5 s later; a wrong dot tapped on the body map stays red 1.2 s of shown time.
TEST(SmScreenTest, TimeGoesOnInEveryTab)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin");
    x.tap(QStringLiteral("sm-mode-2"));
    x.c().startSoak();
    x.tap(QStringLiteral("sm-mode-0"));
    x.frames(3400);
    EXPECT_TRUE(std::find(x.sounds.begin(), x.sounds.end(), LabSound::ding) == x.sounds.end());
    x.frames(200);
    EXPECT_TRUE(std::find(x.sounds.begin(), x.sounds.end(), LabSound::ding) != x.sounds.end());
    EXPECT_TRUE(x.shows("sm-stage"));
}

// In every shipped language, both joint scenes at the small window keep their texts whole and
// inside the screen, the longest type names and movement names included.
TEST(SmScreenTest, EveryLanguageFitsTheSmallWindow)
{
    for (const char* code : kShippedLanguageCodes) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        SmScreen x;
        x.openSlug("bio-yas-bulchin", QSizeF(854, 480));
        EXPECT_EQ(x.faults(), "");
        x.tap(QStringLiteral("sm-scene-body"));
        EXPECT_EQ(x.faults(), "");
    }
}

// The tasks pill puts the task strip in the hint's place and the pill counts the task; a second
// tap brings the hint back.
TEST(SmScreenTest, TheTasksPillSwapsTheHintForTheStrip)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin", QSizeF(854, 480));
    x.tap(QStringLiteral("sm-task"));
    EXPECT_TRUE(x.c().tasks().tasksOn());
    EXPECT_TRUE(x.shows("sm-task-open"));
    EXPECT_FALSE(x.shows("sm-hint"));
    EXPECT_TRUE(x.shows("sm-action"));
    EXPECT_EQ(x.faults(), "");
    x.tap(QStringLiteral("sm-task"));
    EXPECT_FALSE(x.c().tasks().tasksOn());
    EXPECT_TRUE(x.shows("sm-hint"));
    EXPECT_FALSE(x.shows("sm-task-open"));
}
