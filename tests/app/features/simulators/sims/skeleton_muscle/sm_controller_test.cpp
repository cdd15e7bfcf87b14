#include "app/features/simulators/sims/skeleton_muscle/model/sm_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zirvel::sm {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

constexpr double kFrame = 1.0 / 60;
const QSizeF kStage(800, 500);

// A screen's controller driven by hand, frame by frame, with its sounds counted.
struct Screen {
    std::vector<LabSound> sounds;
    std::unique_ptr<SmController> c;

    explicit Screen(const char* slug = "")
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        c = std::make_unique<SmController>(QString::fromLatin1(slug), [this](LabSound s) { sounds.push_back(s); },
                                           false);
    }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    void run(double seconds)
    {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i)
            c->frame(kFrame);
    }
    void tapDot(const char* id) { c->tapBody(SmBodyLayout::of(kStage).dot(smBodyDot(u(id))), kStage); }
};

TEST(SmController, AStalledOrFirstFrameAdvancesOneSixtiethOfASecond)
{
    platform::time::FakeTime clock;
    clock->setFrameRate(2);
    L10n::current().setTable(QStringLiteral("mn"), {});
    SmController c(u("bio-yas-bulchin-hos"), [](LabSound) {});
    c.armDrive(SmDrive::biceps);
    clock->advanceMs(500);
    EXPECT_NEAR(c.arm().angle, 110.0 / 60, 1e-9);
    clock->advanceMs(500);
    EXPECT_NEAR(c.arm().angle, 2 * 110.0 / 60, 1e-9);
}

// The soak started in the bone mode rings 3.5 s later while the joints are on view, the same at
// every frame rate within one frame.
TEST(SmController, ASoakGoesOnAndRingsInAnotherMode)
{
    for (int hz : {30, 60, 144}) {
        platform::time::FakeTime clock;
        clock->setFrameRate(hz);
        L10n::current().setTable(QStringLiteral("mn"), {});
        std::vector<std::pair<LabSound, qint64>> heard;
        SmController c(u("bio-yas-bulchin-yas"), [&](LabSound s) { heard.push_back({s, clock->monotonicUs()}); });
        ASSERT_EQ(c.mode(), SmMode::bone);
        clock->advanceMs(100);
        const qint64 started = clock->monotonicUs();
        c.startSoak();
        c.setMode(SmMode::joints);
        clock->advanceMs(4000);
        ASSERT_EQ(heard.size(), 1u) << hz;
        EXPECT_EQ(heard[0].first, LabSound::ding);
        EXPECT_NEAR((heard[0].second - started) / 1e6, 3.5, 1.0 / hz + 1e-6) << hz << " Hz";
        EXPECT_EQ(c.lab().boneOf(SmBoneKind::vinegar).mineral, 0);
    }
}

TEST(SmController, ABoneBrokenByTheLearnersPressPopsOnce)
{
    Screen s("bio-yas-bulchin-yas");
    s.c->startHeat();
    s.run(2.6);
    EXPECT_EQ(s.count(LabSound::ding), 1);
    s.c->selectBone(SmBoneKind::heated);
    s.c->setForce(0.5);
    EXPECT_TRUE(s.c->lab().bone().broken);
    EXPECT_EQ(s.count(LabSound::pop), 1);
    s.c->setForce(0.9);
    s.run(0.5);
    EXPECT_EQ(s.count(LabSound::pop), 1);
    // Choosing a bone that is already broken is no new break.
    s.c->selectBone(SmBoneKind::normal);
    s.c->selectBone(SmBoneKind::heated);
    EXPECT_EQ(s.count(LabSound::pop), 1);
    // And one broken by the press cycle pops on the frame it breaks.
    s.c->resetLab();
    s.c->startHeat();
    s.run(2.6);
    s.c->startPress();
    s.run(0.2);
    EXPECT_EQ(s.count(LabSound::pop), 1);
    s.run(0.05);
    EXPECT_EQ(s.count(LabSound::pop), 2);
}

TEST(SmController, AWrongDotInTheBodyTaskStaysRedFor1Point2Seconds)
{
    Screen s;
    s.c->tasks().toggleTasks();
    s.c->tasks().nextTask();
    s.c->tasks().nextTask();
    ASSERT_TRUE(s.c->bodyTask());
    ASSERT_EQ(s.c->jointScene(), SmJointScene::body);
    s.tapDot("knee-l");
    EXPECT_EQ(s.c->flashDot(), u("knee-l"));
    EXPECT_EQ(s.c->joint().type(), SmJoint::ball) << "the grid stays on the ball";
    EXPECT_EQ(s.c->ballsFound(), 0);
    // Within a frame of 1.2 s (the ages add up sixtieths).
    s.run(1.2 - kFrame);
    EXPECT_EQ(s.c->flashDot(), u("knee-l")) << "not past 1.2 s yet";
    s.run(2 * kFrame);
    EXPECT_FALSE(s.c->flashDot().has_value());

    s.tapDot("shoulder-r");
    s.tapDot("shoulder-r");
    EXPECT_EQ(s.c->ballsFound(), 1);
    EXPECT_EQ(s.c->tasks().check()->hint, u("Олсон: 1/4"));
    EXPECT_EQ(s.c->greenDots(), (std::set<QString>{u("shoulder-r")}));
    for (const char* id : {"shoulder-l", "hip-r", "hip-l"})
        s.tapDot(id);
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    // A tap far from every dot changes nothing.
    s.c->tapBody(QPointF(2, 2), kStage);
    EXPECT_EQ(QLatin1String(s.c->pickedDot()->id), u("hip-l"));
}

TEST(SmController, OutsideTheTaskATappedDotChoosesTheJointAndItsDotsShowGreen)
{
    Screen s("bio-yas-bulchin-bie");
    s.tapDot("finger");
    EXPECT_EQ(s.c->joint().type(), SmJoint::hinge);
    EXPECT_EQ(s.c->greenDots().size(), 5u);
    s.c->selectType(SmJoint::saddle);
    EXPECT_EQ(s.c->pickedDot(), nullptr);
    EXPECT_EQ(s.c->greenDots(), (std::set<QString>{u("thumb")}));
    s.tapDot("wrist");
    EXPECT_EQ(s.c->actionLabel(), u("Загвараар хөдөлгөх"));
    s.c->action();
    EXPECT_EQ(s.c->jointScene(), SmJointScene::model);
    EXPECT_EQ(s.c->joint().type(), SmJoint::ellipsoid);
}

TEST(SmController, TheArmsActionFlipsAt72Degrees)
{
    Screen s("bio-yas-bulchin-hos");
    EXPECT_EQ(s.c->actionLabel(), u("Нугалах"));
    s.c->armMoveTo(71.9);
    EXPECT_EQ(s.c->actionLabel(), u("Нугалах"));
    s.c->armMoveTo(72);
    EXPECT_EQ(s.c->actionLabel(), u("Тэнийлгэх"));
    s.c->action();
    EXPECT_EQ(s.c->arm().drive, SmDrive::triceps);
    s.c->setMuscleScene(SmMuscleScene::lever);
    EXPECT_EQ(s.c->actionLabel(), u("Ном нэмэх"));
    s.c->action();
    EXPECT_EQ(s.c->lever().massKg, 2);
    EXPECT_EQ(s.c->actionLabel(), u("Ном хасах"));
}

TEST(SmController, TheHingeTaskKeepsTheDeepestBendAfterTheBoneComesBack)
{
    Screen s;
    s.c->tasks().toggleTasks();
    ASSERT_EQ(s.c->currentTask(), SmTask::hinge);
    const SmJointLayout l = SmJointLayout::of(kStage);
    const auto at = [&](double degrees) {
        const double r = degrees * M_PI / 180;
        return l.center + 100 * QPointF(std::sin(r), std::cos(r));
    };
    s.c->dragStart(at(0), kStage);
    for (double a = 10; a <= 95; a += 5)
        s.c->dragUpdate(at(a), 0, kStage);
    for (double a = 90; a >= 0; a -= 10)
        s.c->dragUpdate(at(a), 0, kStage);
    s.c->dragEnd();
    EXPECT_EQ(s.c->joint().hingeAngle(), 0);
    EXPECT_NEAR(s.c->memory().maxHinge, 95, 1e-9);
    EXPECT_EQ(s.c->tasks().check()->hint, u("«Урдаас»-ыг сонгоод хажуу тийш чир."));
    s.c->setView(SmView::front);
    s.c->dragStart(at(0), kStage);
    s.c->dragUpdate(at(-6), 0, kStage);
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
}

TEST(SmController, TheBendIsRememberedWithTheTasksHidden)
{
    Screen s;
    s.c->selectType(SmJoint::hinge);
    s.c->setView(SmView::side);
    const SmJointLayout l = SmJointLayout::of(kStage);
    s.c->dragStart(l.center + QPointF(0, 100), kStage);
    s.c->dragUpdate(l.center + QPointF(100, 0), 0, kStage);
    EXPECT_NEAR(s.c->memory().maxHinge, 90, 1e-9);
}

TEST(SmController, ShowingTheTasksResumesAtTheFirstUnmetOne)
{
    Screen s;
    s.c->tasks().toggleTasks();
    s.c->tasks().nextTask();  // the hinge skipped, unmet
    ASSERT_EQ(s.c->currentTask(), SmTask::ballAxes);
    EXPECT_EQ(s.c->joint().type(), SmJoint::ball);
    s.c->setTwist(30);
    s.c->setView(SmView::side);
    const SmJointLayout l = SmJointLayout::of(kStage);
    s.c->dragStart(l.center + QPointF(0, 100), kStage);
    s.c->dragUpdate(l.center + QPointF(100, 0), 0, kStage);
    s.c->setView(SmView::front);
    s.c->dragStart(l.center + QPointF(0, 100), kStage);
    s.c->dragUpdate(l.center + QPointF(100, 0), 0, kStage);
    EXPECT_TRUE(s.c->tasks().taskDone());
    s.c->tasks().toggleTasks();
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), SmTask::hinge) << "the skipped task is the first unmet";
    EXPECT_EQ(s.c->tasks().toggleText(), u("Даалгавар 1/5"));
    for (int i = 0; i < 5; ++i)
        s.c->tasks().nextTask();
    EXPECT_TRUE(s.c->tasks().allDone());
    EXPECT_EQ(s.c->tasks().toggleText(), u("Даалгавар 5/5"));
    s.c->tasks().restartTasks();
    EXPECT_EQ(s.c->currentTask(), SmTask::hinge);
    EXPECT_FALSE(s.c->tasks().isDone(1));
}

TEST(SmController, TheBoneTaskStartsOnFreshBonesWithTheVinegarOneOnThePress)
{
    Screen s;
    s.c->startHeat();
    s.run(3);
    s.c->tasks().toggleTasks();
    for (int i = 0; i < 4; ++i)
        s.c->tasks().nextTask();
    ASSERT_EQ(s.c->currentTask(), SmTask::bone);
    EXPECT_EQ(s.c->mode(), SmMode::bone);
    EXPECT_EQ(s.c->lab().selected(), SmBoneKind::vinegar);
    EXPECT_EQ(s.c->lab().heatProgress(), 0);
    EXPECT_EQ(s.c->actionLabel(), u("Дарж үзэх"));
}

TEST(SmController, PanelControlsAndTheCompactBodyChangeAtTheirBoundaries)
{
    EXPECT_EQ(smControlHeight(300), 26);
    EXPECT_EQ(smControlGap(300), 4);
    EXPECT_EQ(smControlHeight(300.5), 30);
    EXPECT_EQ(smControlGap(300.5), 6);
    EXPECT_TRUE(smCompact(591.9));
    EXPECT_FALSE(smCompact(592));
}

}  // namespace
}  // namespace zirvel::sm
