#include "app/features/simulators/sims/senses/model/sn_tasks.h"
#include "app/features/simulators/sims/senses/model/sn_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>
#include <cmath>

namespace zirvel::senses {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

SnCheck check(SnTask task, const SnLab& lab)
{
    return snCheckTask(task, lab.ear, lab.eye, lab.pupil, lab.log);
}

QString hintOf(SnTask task, const SnLab& lab)
{
    return check(task, lab).hint.value_or(QString());
}

class SnTasks : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(SnTasks, EnteringAnEyeTaskSetsTheTreeAtFiveMetresWithANormalEye)
{
    SnLab lab;
    lab.mode = SnMode::ear;
    lab.eye = SnEye{0.2, 7, SnEyeball::short_, SnGlasses::converging};
    lab.ear.play();
    snEnterTask(lab, SnTask::nearFocus);
    EXPECT_EQ(lab.mode, SnMode::eye);
    EXPECT_TRUE(lab.eye.sameAs(SnEye{5, 0, SnEyeball::normal, SnGlasses::none}));
    EXPECT_TRUE(lab.ear.playing) << "the other models keep their state";
    EXPECT_EQ(hintOf(SnTask::nearFocus, lab), u("Модыг 25 см хүртэл ойртуул."));

    lab.eye = lab.eye.withDistance(0.25).withAcc(4);
    EXPECT_TRUE(check(SnTask::nearFocus, lab).ok);
    EXPECT_FALSE(check(SnTask::nearFocus, lab).hint);
    EXPECT_EQ(snChainValue(SnChain::lens, lab.eye.contraction()), u("зузаан, бөмбөгөр"));
}

TEST_F(SnTasks, EyeTaskHintsFollowTheirOrder)
{
    struct Case {
        SnTask task;
        SnEye eye;
        const char* hint;  // empty: met
    } cases[] = {
        {SnTask::nearFocus, {0.25, 4, SnEyeball::long_, SnGlasses::none}, "Нүдний алимыг «Хэвийн» болго."},
        {SnTask::nearFocus, {0.25, 4, SnEyeball::normal, SnGlasses::diverging}, "Шилийг «Үгүй» болго."},
        {SnTask::nearFocus, {0.25, 0, SnEyeball::normal, SnGlasses::none}, "Дүрс бүдэг: сормослог булчинг агшаа."},
        {SnTask::nearFocus, {0.25, 8, SnEyeball::normal, SnGlasses::none}, "Дүрс бүдэг: булчинг бага зэрэг сулруул."},
        {SnTask::myopia, {3, 0, SnEyeball::normal, SnGlasses::diverging}, "Нүдний алимыг «Урт» болго."},
        {SnTask::myopia, {1.5, 0, SnEyeball::long_, SnGlasses::diverging}, "Модыг 2 м-ээс хол тавь."},
        {SnTask::myopia, {3, 0, SnEyeball::long_, SnGlasses::converging}, "Энэ шил дүрсийг улам өмнө нь буулгав."},
        {SnTask::myopia, {3, 0, SnEyeball::long_, SnGlasses::none}, "Шилгүй бол дүрс торлогийн өмнө. Шил сонгож үз."},
        {SnTask::myopia, {3, 2, SnEyeball::long_, SnGlasses::diverging}, "Сормослог булчинг тохируулж дүрсийг тод болго."},
        {SnTask::myopia, {2, 0, SnEyeball::long_, SnGlasses::diverging}, "Сормослог булчинг тохируулж дүрсийг тод болго."},
        {SnTask::myopia, {2, 0.5, SnEyeball::long_, SnGlasses::diverging}, ""},
        {SnTask::myopia, {10, 0, SnEyeball::long_, SnGlasses::diverging}, ""},
    };
    for (const Case& c : cases) {
        SnLab lab;
        lab.eye = c.eye;
        const SnCheck result = check(c.task, lab);
        EXPECT_EQ(result.ok, !*c.hint) << c.hint;
        EXPECT_EQ(result.hint.value_or(QString()), u(c.hint));
    }
}

TEST_F(SnTasks, PupilTaskIsMetInTheFrameEyeOnePassesThreeAndAHalfMillimetres)
{
    SnLab lab;
    lab.pupil.setRoom(0.2);
    snEnterTask(lab, SnTask::pupilReflex);
    EXPECT_EQ(lab.mode, SnMode::pupil);
    EXPECT_DOUBLE_EQ(lab.pupil.left, 5.0);
    EXPECT_FALSE(lab.pupil.arcStep());
    EXPECT_EQ(hintOf(SnTask::pupilReflex, lab), u("Өрөөний гэрлийг бүдэг болго."));
    lab.pupil.setRoom(0.35);
    lab.pupil.settle();
    EXPECT_EQ(hintOf(SnTask::pupilReflex, lab), u("2-р нүд рүү гэрэл тусга."));
    lab.pupil.setTorch(true);
    EXPECT_EQ(hintOf(SnTask::pupilReflex, lab), u("1-р нүдийг ажигла…"));
    // 0.25 s of delay, then 5.9 mm narrows towards 2.9 mm with τ = 0.35 s.
    const double passes = 0.25 + 0.35 * std::log(5.0);
    int frame = 0;
    while (!check(SnTask::pupilReflex, lab).ok && frame < 600) {
        const SnTick tick = snTick(lab, 1.0 / 60);
        EXPECT_TRUE(tick.shownMoved);
        ++frame;
    }
    EXPECT_NEAR(frame, std::ceil(passes * 60), 1) << "met at " << frame / 60.0 << " s";
    EXPECT_LE(lab.pupil.left, 3.5);
}

TEST_F(SnTasks, FingertipAndSoundTasks)
{
    SnLab lab;
    lab.log.touch(SnSkin::fingertip, 3);
    lab.log.touch(SnSkin::fingertip, 2);
    lab.log.touch(SnSkin::fingertip, 1);
    lab.log.touch(SnSkin::palm, 10);
    snEnterTask(lab, SnTask::fingertip);
    EXPECT_TRUE(lab.log.of(SnSkin::fingertip).empty()) << "tries before the task do not count";
    EXPECT_EQ(lab.log.of(SnSkin::palm).size(), 1u);
    EXPECT_EQ(lab.mm, 6);
    EXPECT_EQ(hintOf(SnTask::fingertip, lab), u("«Хурууны үзүүр»-ийг сонгоод арьсанд хүргэ."));
    lab.log.touch(SnSkin::fingertip, 1);
    EXPECT_EQ(hintOf(SnTask::fingertip, lab), u("Одоогоор «нэг». Зайг ихэсгэ."));
    for (int mm : {6, 5, 4, 3})
        lab.log.touch(SnSkin::fingertip, mm);
    EXPECT_EQ(hintOf(SnTask::fingertip, lab), u("Зайг 1 мм-ээр багасгаж «нэг» болохыг шалга."));
    lab.log.touch(SnSkin::fingertip, 2);
    EXPECT_TRUE(check(SnTask::fingertip, lab).ok) << "2 felt as two, 1 as one";

    snEnterTask(lab, SnTask::soundPath);
    EXPECT_EQ(hintOf(SnTask::soundPath, lab), u("«Дуу илгээх»-ийг дар."));
    lab.ear.play();
    int frames = 0, metAt = -1, popAt = -1;
    for (; frames < 9 * 60; ++frames) {
        const SnTick tick = snTick(lab, 1.0 / 60);
        if (tick.earFinished)
            popAt = frames;
        if (metAt < 0 && check(SnTask::soundPath, lab).ok)
            metAt = frames;
        if (frames == 3 * 60)
            EXPECT_EQ(hintOf(SnTask::soundPath, lab), u("3/7 алхам. Үргэлжлүүл."));
    }
    EXPECT_NEAR(metAt, 8.4 * 60, 1);
    EXPECT_EQ(popAt, metAt) << "the pop and the task's chime come together";
}

TEST_F(SnTasks, ModeSummariesAndGoals)
{
    SnLab lab;
    EXPECT_EQ(snModeHint(lab), u("Цацраг торлог дээр нийлж байна — дүрс тод, урвуу, жижиг."));
    EXPECT_TRUE(snModeGoalReached(lab));
    lab.eye = SnEye{0.1, 10, SnEyeball::short_, SnGlasses::none};
    EXPECT_EQ(snEyeSummary(lab.eye), u("Цацраг торлогт хүрэхдээ нийлж амжаагүй (ард нийлнэ) — дүрс бүдэг. Булчин "
                                       "бүрэн агшсан ч болор хангалттай бөмбөгөр болохгүй."));
    EXPECT_FALSE(snModeGoalReached(lab));
    EXPECT_EQ(snEyeSummary({5, 0, SnEyeball::long_, SnGlasses::none}),
              u("Цацраг торлогийн өмнө нийлж байна — торлог дээр бүдэг толбо. Булчин бүрэн сул ч болор "
                "хангалттай нимгэрэхгүй."));
    EXPECT_EQ(snEyeSummary({0.25, 0, SnEyeball::normal, SnGlasses::none}),
              u("Цацраг торлогт хүрэхдээ нийлж амжаагүй (ард нийлнэ) — дүрс бүдэг. Сормослог булчинг агшааж "
                "үзээрэй."));
    EXPECT_EQ(snEyeSummary({0.25, 8, SnEyeball::normal, SnGlasses::none}),
              u("Цацраг торлогийн өмнө нийлж байна — торлог дээр бүдэг толбо. Сормослог булчинг сулруулж "
                "үзээрэй."));

    lab.mode = SnMode::pupil;
    lab.pupil.setTorch(true);
    lab.pupil.settle();
    EXPECT_EQ(snModeHint(lab), u("Гэрэл зөвхөн 2-р нүд рүү тусав — гэвч хоёр хүүхэн хараа хоёулаа хариулав. "
                                 "Цагираг булчин агшиж, радиаль булчин суларсан — хүүхэн хараа нарийссан."));
    EXPECT_FALSE(snModeGoalReached(lab)) << "the pupil mode has no goal";

    lab.mode = SnMode::skin;
    lab.part = SnSkin::fingertip;
    EXPECT_EQ(snModeHint(lab), u("Арьсны хэсгээ сонгоод зайгаа тавьж «Арьсанд хүргэх»-ийг дараарай."));
    lab.log.touch(SnSkin::fingertip, 3);
    EXPECT_EQ(snSkinSummary(lab.log, SnSkin::fingertip, 3),
              u("3 мм — «хоёр». Зайг багасгаж «нэг» болох хилийг ол."));
    lab.log.touch(SnSkin::fingertip, 1);
    EXPECT_EQ(snSkinSummary(lab.log, SnSkin::fingertip, 1),
              u("1 мм — «нэг». Зайг ихэсгэж «хоёр» болох хилийг ол."));
    lab.log.touch(SnSkin::fingertip, 2);
    EXPECT_EQ(snSkinSummary(lab.log, SnSkin::fingertip, 2),
              u("Хурууны үзүүр: 1 мм — «нэг», 2 мм — «хоёр». Хил 2 мм."));
    lab.part = SnSkin::back;
    lab.log.touch(SnSkin::back, 20);
    EXPECT_TRUE(snModeGoalReached(lab));
    EXPECT_EQ(snSkinSummary(lab.log, SnSkin::back, 20),
              u("Нуруунд рецептор цөөн тул 20 мм-ийн зайтай хоёр үзүүрийг ч «нэг» гэж мэдэрлээ."));

    lab.mode = SnMode::ear;
    EXPECT_FALSE(snModeGoalReached(lab));
    for (int i = 0; i < 3; ++i)
        snStepEar(lab);
    EXPECT_EQ(snModeHint(lab), u("3/7 · Алх, дөш, дөрөө чичиргээг дамжуулна."));
}

TEST_F(SnTasks, SlugsChooseTheModeAndTheDefectStart)
{
    struct Case {
        const char* slug;
        SnMode mode;
        bool longEye;
    } cases[] = {{"bio-chih-huuhen", SnMode::pupil, false}, {"medrehui-ars", SnMode::skin, false},
                 {"hoyor-tseg-test", SnMode::skin, false},   {"chih-sonsgol", SnMode::ear, false},
                 {"nud-gajig", SnMode::eye, true},           {"", SnMode::eye, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(snModeForSlug(QString::fromLatin1(c.slug)), c.mode) << c.slug;
        EXPECT_EQ(snDefectStartForSlug(QString::fromLatin1(c.slug)), c.longEye) << c.slug;
    }
}

TEST_F(SnTasks, TimedModelsAgreeAtThirtySixtyAndOneHundredFortyFourHertz)
{
    struct Result {
        double pupil;
        int step;
        double phase;
    };
    std::vector<Result> results;
    for (int hz : {30, 60, 144}) {
        platform::time::FakeTime time;
        time->setFrameRate(hz);
        SnLab lab;
        lab.pupil.setRoom(0.35);
        lab.pupil.settle();
        lab.pupil.setTorch(true);
        lab.ear.play();
        Result r{};
        double clock = 0;
        bool pupilRead = false;
        auto loop = bioFrameLoop(true, [&](double dt) {
            snTick(lab, dt);
            clock += dt;
            if (!pupilRead && clock >= 1.0 - 1e-9) {
                r.pupil = lab.pupil.left;
                pupilRead = true;
            }
        });
        time.advanceMs(5000);
        r.step = lab.ear.step;
        r.phase = lab.ear.phase;
        ASSERT_TRUE(pupilRead) << hz;
        results.push_back(r);
    }
    for (std::size_t i = 1; i < results.size(); ++i) {
        // Near 1 s the pupil narrows by about 1 mm/s: a 30 Hz frame is 0.035 mm.
        EXPECT_NEAR(results[i].pupil, results[0].pupil, 0.05) << i;
        EXPECT_EQ(results[i].step, results[0].step) << i;
        // A frame at 30 Hz either way: the first frame counts as 1/60 s, and each step ends on a
        // whole frame.
        EXPECT_NEAR(results[i].phase, results[0].phase, 2.0 / 30 / 1.2) << i;
    }
    EXPECT_EQ(results[1].step, 5) << "5 s of 1.2 s steps";
}

}  // namespace
}  // namespace zirvel::senses
