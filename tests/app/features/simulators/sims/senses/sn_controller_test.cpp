#include "app/features/simulators/sims/senses/model/sn_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/senses/model/sn_texts.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace zirvel::senses {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Screen {
    platform::time::FakeTime time;
    std::vector<LabSound> sounds;
    int rebuilds = 0;
    int stageRepaints = 0;
    std::unique_ptr<SnController> c;

    explicit Screen(const char* slug = "", int hz = 60)
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        time->setFrameRate(hz);
        c = std::make_unique<SnController>(QString::fromLatin1(slug), [this](LabSound s) { sounds.push_back(s); });
        c->onRebuild = [this] { ++rebuilds; };
        c->onStageMoved = [this] { ++stageRepaints; };
    }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    void frame() { time->advance(std::chrono::microseconds(1000000 / time->frameRate())); }
    template <class F>
    int until(F done)
    {
        int frames = 0;
        for (; frames < 60 * 144 && !done(); ++frames)
            frame();
        return frames;
    }
    QString hint() const { return c->tasks().check().value_or(BioTaskCheck{}).hint; }
};

TEST(SnController, SlugsOpenAModeWithTheTasksClosed)
{
    Screen pupil("bio-chih-huuhen");
    EXPECT_EQ(pupil.c->mode(), SnMode::pupil);
    EXPECT_FALSE(pupil.c->tasks().tasksOn());
    Screen defect("nud-gajig");
    EXPECT_EQ(defect.c->mode(), SnMode::eye);
    EXPECT_EQ(defect.c->lab().eye.eyeball, SnEyeball::long_);
    EXPECT_EQ(defect.c->hz(), 8000);
}

TEST(SnController, FirstTaskSetsUpTheEyeAndIsMetAtTwentyFiveCentimetresAndFourDioptres)
{
    Screen s;
    s.c->setMode(SnMode::ear);
    s.c->setEyeball(SnEyeball::short_);
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->mode(), SnMode::eye);
    EXPECT_TRUE(s.c->lab().eye.sameAs(SnEye{5, 0, SnEyeball::normal, SnGlasses::none}));
    EXPECT_EQ(s.hint(), u("Модыг 25 см хүртэл ойртуул."));
    s.c->setDistanceIndex(4);
    EXPECT_DOUBLE_EQ(s.c->lab().eye.distance, 0.25);
    EXPECT_EQ(s.count(LabSound::ding), 0);
    s.c->setAcc(3.9);
    EXPECT_DOUBLE_EQ(s.c->lab().eye.acc, 4.0) << "quarter dioptres";
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_EQ(snChainValue(SnChain::lens, s.c->lab().eye.contraction()), u("зузаан, бөмбөгөр"));
}

TEST(SnController, TheEarTravelsInAnotherModeAndPopsOnce)
{
    Screen s;
    s.c->setMode(SnMode::ear);
    s.c->playOrPause();
    s.c->setMode(SnMode::eye);
    const int rebuilds = s.rebuilds;
    s.time.advanceMs(9000);
    EXPECT_TRUE(s.c->lab().ear.finished());
    EXPECT_EQ(s.count(LabSound::pop), 1);
    EXPECT_EQ(s.stageRepaints, 0) << "the eye stage has nothing moving";
    EXPECT_EQ(s.rebuilds, rebuilds);

    // Stepping: the seventh press finishes the run at once and pops; the frames after it do not.
    Screen step;
    step.c->setMode(SnMode::ear);
    for (int i = 0; i < 7; ++i)
        step.c->stepEar();
    EXPECT_EQ(step.count(LabSound::pop), 0);
    step.c->stepEar();
    EXPECT_EQ(step.count(LabSound::pop), 1);
    step.time.advanceMs(2000);
    EXPECT_EQ(step.count(LabSound::pop), 1);
    step.c->stepEar();
    EXPECT_EQ(step.c->lab().ear.step, 1) << "a finished run starts again";
    EXPECT_FALSE(step.c->lab().ear.playing);
}

TEST(SnController, SoundTaskMeetsWithThePopAndTheChimeTogether)
{
    Screen s;
    s.c->tasks().toggleTasks();
    for (int i = 0; i < 4; ++i)
        s.c->tasks().nextTask();
    ASSERT_EQ(s.c->tasks().current(), std::optional<int>(int(SnTask::soundPath)));
    EXPECT_EQ(s.c->mode(), SnMode::ear);
    s.c->playOrPause();
    const int frames = s.until([&] { return s.c->tasks().taskDone(); });
    EXPECT_NEAR(frames, 8.4 * 60, 2);
    EXPECT_EQ(s.count(LabSound::pop), 1);
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_GT(s.stageRepaints, 400) << "the ear stage repaints while the sound travels";
}

TEST(SnController, PupilTaskIsMetInTheFrameEyeOnePassesThreeAndAHalfMillimetres)
{
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        Screen s("", hz);
        s.c->tasks().toggleTasks();
        s.c->tasks().nextTask();
        s.c->tasks().nextTask();
        ASSERT_EQ(s.c->mode(), SnMode::pupil);
        EXPECT_EQ(s.hint(), u("Өрөөний гэрлийг бүдэг болго."));
        s.c->setRoom(0.36);
        EXPECT_DOUBLE_EQ(s.c->lab().pupil.room, 0.35) << "steps of 0.05";
        s.until([&] { return s.c->lab().pupil.since >= 99 || std::abs(s.c->lab().pupil.left - 5.9) < 1e-3; });
        s.c->toggleTorch();
        EXPECT_EQ(s.hint(), u("1-р нүдийг ажигла…"));
        const int frames = s.until([&] { return s.c->tasks().taskDone(); });
        EXPECT_NEAR(frames / double(hz), 0.25 + 0.35 * std::log(5.0), 1.5 / hz + 1.0 / 60);
        EXPECT_LE(s.c->lab().pupil.left, 3.5);
        EXPECT_EQ(s.count(LabSound::ding), 1);
    }
}

TEST(SnController, TorchInABrightRoomChangesNothing)
{
    Screen s;
    s.c->setMode(SnMode::pupil);
    s.c->setRoom(0.9);
    s.time.advanceMs(8000);
    const double left = s.c->lab().pupil.left;
    const int repaints = s.stageRepaints;
    s.c->toggleTorch();
    EXPECT_TRUE(s.c->lab().pupil.torch);
    EXPECT_FALSE(s.c->lab().pupil.arcStep());
    s.time.advanceMs(1000);
    EXPECT_DOUBLE_EQ(s.c->lab().pupil.left, left);
    EXPECT_EQ(s.stageRepaints, repaints) << "nothing moves, nothing repaints";
}

TEST(SnController, SkinTouchLogsTheTryAndPartChangesClearTheAnswer)
{
    Screen s;
    s.c->setMode(SnMode::skin);
    s.c->setMm(3);
    s.c->touch();
    EXPECT_TRUE(s.c->lab().touched);
    EXPECT_EQ(s.c->lab().touchedMm, std::optional<int>(3));
    EXPECT_EQ(s.count(LabSound::pop), 1);
    s.c->setMm(2);
    EXPECT_FALSE(s.c->lab().touched);
    s.c->setPart(SnSkin::lip);
    EXPECT_FALSE(s.c->lab().touchedMm);
    EXPECT_EQ(s.c->lab().log.of(SnSkin::fingertip).size(), 1u) << "the part's tries stay";
    s.c->setMm(40);
    EXPECT_EQ(s.c->lab().mm, 20);
    s.c->setHzIndex(99);
    EXPECT_EQ(s.c->hz(), 120000);
}

}  // namespace
}  // namespace zirvel::senses
