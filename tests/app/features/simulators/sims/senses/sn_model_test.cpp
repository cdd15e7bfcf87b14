#include "app/features/simulators/sims/senses/model/sn_lab.h"
#include "app/features/simulators/sims/senses/model/sn_model.h"
#include "app/features/simulators/sims/senses/model/sn_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>
#include <cmath>

namespace zirvel::senses {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Advances in exact 1/60 s frames up to `seconds` of model time.
void run(SnPupil& pupil, double seconds)
{
    const int frames = int(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i)
        pupil.advance(1.0 / 60);
}

TEST(SnPupil, ANewPupilRestsAtFiveMillimetresWithNoArc)
{
    const SnPupil pupil;
    EXPECT_DOUBLE_EQ(pupil.left, 5.0);
    EXPECT_DOUBLE_EQ(pupil.right, 5.0);
    EXPECT_FALSE(pupil.arcStep());
    EXPECT_DOUBLE_EQ(pupil.circular(), 0.5);
    EXPECT_FALSE(pupil.circularContracted());
    EXPECT_DOUBLE_EQ(snPupilFor(-1), 8.0);
    EXPECT_DOUBLE_EQ(snPupilFor(2), 2.0);
}

TEST(SnPupil, DimmingRunsTheArcThenWidensAfterTheDelay)
{
    SnPupil pupil;
    pupil.setRoom(0.2);
    struct Stop {
        double at;
        std::optional<int> station;
    } stops[] = {{0.1, 0}, {0.16, 1}, {0.31, 2}, {0.46, 3}, {0.61, 4}, {0.76, std::nullopt}};
    double t = 0;
    for (const Stop& s : stops) {
        pupil.advance(s.at - t);
        t = s.at;
        EXPECT_EQ(pupil.arcStep(), s.station) << s.at;
    }
    SnPupil early;
    early.setRoom(0.2);
    run(early, 0.2);
    EXPECT_DOUBLE_EQ(early.left, 5.0) << "no movement inside the reflex delay";
    run(early, 5);
    EXPECT_NEAR(early.left, 6.8, 0.05) << "widens towards 6.8 mm";
    EXPECT_GT(early.left, 6.7);
    EXPECT_DOUBLE_EQ(early.left, early.right);
}

TEST(SnPupil, TorchNarrowsBothEyesAndDoesNothingInABrightRoom)
{
    SnPupil pupil;
    pupil.setRoom(0.2);
    pupil.settle();
    pupil.setTorch(true);
    EXPECT_DOUBLE_EQ(pupil.lit(), 0.85);
    run(pupil, 0.3);
    EXPECT_NEAR(pupil.target(), 2.9, 1e-12);
    const double before = pupil.left;
    pupil.advance(0.35);
    // One time constant closes 1 - 1/e of the gap to the target.
    EXPECT_NEAR(pupil.left - 2.9, (before - 2.9) * std::exp(-1.0), 1e-9);
    EXPECT_DOUBLE_EQ(pupil.left, pupil.right) << "the unlit eye follows the lit one";

    SnPupil bright;
    bright.setRoom(0.9);
    bright.settle();
    bright.setTorch(true);
    EXPECT_DOUBLE_EQ(bright.lit(), 0.9);
    EXPECT_FALSE(bright.arcStep()) << "the light did not change";
    EXPECT_EQ(bright.since, 99);

    SnPupil clamped;
    clamped.setRoom(1.7);
    EXPECT_DOUBLE_EQ(clamped.room, 1.0);
}

TEST(SnEar, PlayRunsSevenStepsAndStepping)
{
    SnEar ear;
    ear.play();
    EXPECT_EQ(ear.step, 1);
    EXPECT_TRUE(ear.playing);
    for (int i = 0; i < 7 * 72 - 1; ++i)
        ear.advance(1.0 / 60);
    EXPECT_TRUE(ear.playing) << "one frame before 8.4 s";
    ear.advance(1.0 / 60);
    EXPECT_EQ(ear.step, 7);
    EXPECT_DOUBLE_EQ(ear.phase, 1.0);
    EXPECT_FALSE(ear.playing);
    ear.play();
    EXPECT_EQ(ear.step, 1) << "a finished run starts again";

    SnEar stepped;
    stepped.next();
    EXPECT_EQ(stepped.step, 1);
    EXPECT_FALSE(stepped.playing);
    stepped.advance(1.3);
    EXPECT_EQ(stepped.step, 1) << "without playing the step stays";
    EXPECT_DOUBLE_EQ(stepped.phase, 1.0);
    SnEar idle;
    idle.advance(5);
    EXPECT_EQ(idle.step, 0);
}

TEST(SnLab, TheEarPopsOnceWhenTheRunEndsByPlayingOrByStepping)
{
    SnLab lab;
    lab.mode = SnMode::eye;
    lab.ear.play();
    int pops = 0;
    bool shownMoved = false;
    for (int i = 0; i < 10 * 60; ++i) {
        const SnTick tick = snTick(lab, 1.0 / 60);
        pops += tick.earFinished;
        shownMoved |= tick.shownMoved;
    }
    EXPECT_EQ(pops, 1);
    EXPECT_TRUE(lab.ear.finished()) << "the sound travels while another mode shows";
    EXPECT_FALSE(shownMoved) << "nothing in eye mode moved";

    // Stepping to step 7 and pressing again finishes the run in the button's own action; the
    // next tick finds the ear idle and must not pop a second time.
    SnLab stepping;
    stepping.mode = SnMode::ear;
    int stepPops = 0;
    for (int i = 0; i < 7; ++i)
        stepPops += snStepEar(stepping);
    EXPECT_EQ(stepping.ear.step, 7);
    EXPECT_EQ(stepPops, 0);
    EXPECT_TRUE(snStepEar(stepping));
    EXPECT_FALSE(snTick(stepping, 1.0 / 60).earFinished);
    EXPECT_FALSE(snStepEar(stepping)) << "a finished run starts again";
    EXPECT_EQ(stepping.ear.step, 1);
    EXPECT_FALSE(stepping.ear.playing);

    // A step reached by stepping and completed by time also pops once.
    SnLab waiting;
    for (int i = 0; i < 7; ++i)
        snStepEar(waiting);
    int waitPops = 0;
    for (int i = 0; i < 2 * 60; ++i)
        waitPops += snTick(waiting, 1.0 / 60).earFinished;
    EXPECT_EQ(waitPops, 1);
}

TEST(SnHearing, ListenersLimitsAndTheCochlea)
{
    EXPECT_EQ(snHears(SnListener::human, 10), std::optional<bool>(false));
    EXPECT_EQ(snHears(SnListener::dog, 10), std::nullopt);
    EXPECT_EQ(snHears(SnListener::bat, 10), std::nullopt);
    EXPECT_EQ(snHears(SnListener::human, 20000), std::optional<bool>(true));
    EXPECT_EQ(snHears(SnListener::human, 25000), std::optional<bool>(false));
    EXPECT_EQ(snHears(SnListener::dog, 45000), std::optional<bool>(true));
    EXPECT_EQ(snHears(SnListener::bat, 110000), std::optional<bool>(true));
    EXPECT_EQ(snHears(SnListener::bat, 120000), std::optional<bool>(false));
    EXPECT_DOUBLE_EQ(*snCochleaPlace(20), 0.0);
    EXPECT_NEAR(*snCochleaPlace(20000), 1.0, 1e-12);
    EXPECT_FALSE(snCochleaPlace(25000));
    EXPECT_FALSE(snCochleaPlace(10));
    // The spiral runs from the outer turn (t = 0, r about 19) to its centre (r about 3).
    const QPointF outer = snCochleaKit(0), centre = snCochleaKit(1);
    EXPECT_NEAR(std::hypot(outer.x() - 90, outer.y() - 24), 19.0, 0.05);
    EXPECT_NEAR(std::hypot(centre.x() - 90, centre.y() - 24), 2.99, 0.01);
    EXPECT_EQ(kSnEarStations.front(), QPointF(-182, 12));
    EXPECT_EQ(kSnEarStations.back(), QPointF(140, -86));
}

TEST(SnSkinLog, AThresholdCountsOnlyWhenTwoAdjacentTriesConfirmIt)
{
    SnSkinLog log;
    log.touch(SnSkin::fingertip, 3);
    log.touch(SnSkin::fingertip, 2);
    EXPECT_FALSE(log.found(SnSkin::fingertip));
    EXPECT_FALSE(log.touch(SnSkin::fingertip, 1));
    EXPECT_EQ(log.found(SnSkin::fingertip), 2);

    log.touch(SnSkin::lip, 2);
    log.touch(SnSkin::lip, 1);
    EXPECT_FALSE(log.found(SnSkin::lip));
    EXPECT_EQ(log.foundText(SnSkin::lip), u("?"));

    L10n::current().setTable(QStringLiteral("mn"), {});
    log.touch(SnSkin::back, 15);
    EXPECT_EQ(log.foundText(SnSkin::back), u("?"));
    EXPECT_FALSE(log.touch(SnSkin::back, 20));
    EXPECT_EQ(log.found(SnSkin::back), 21);
    EXPECT_EQ(log.foundText(SnSkin::back), u("> 20 мм"));
    EXPECT_EQ(log.foundText(SnSkin::fingertip), u("2 мм"));

    // A repeated spacing keeps its first place and takes the later answer.
    SnSkinLog order;
    order.touch(SnSkin::palm, 5);
    order.touch(SnSkin::palm, 3);
    order.touch(SnSkin::palm, 5);
    const SnSkinLog::Tries tries = order.of(SnSkin::palm);
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(tries[0].first, 5);
    EXPECT_EQ(tries[1].first, 3);

    // Only the part's own tries count, and a one-point try at 1 mm below confirms nothing at 1.
    SnSkinLog one;
    one.touch(SnSkin::cheek, 12);
    one.touch(SnSkin::palm, 11);
    EXPECT_FALSE(one.found(SnSkin::cheek));
    one.touch(SnSkin::cheek, 11);
    EXPECT_EQ(one.found(SnSkin::cheek), 12);
}

TEST(SnSkinLog, ThresholdsAndTheNearestReceptorRule)
{
    struct Case {
        SnSkin part;
        int mm;
        bool two;
    } cases[] = {{SnSkin::fingertip, 1, false}, {SnSkin::fingertip, 2, true}, {SnSkin::lip, 3, false},
                 {SnSkin::lip, 4, true},        {SnSkin::palm, 10, true},     {SnSkin::cheek, 11, false},
                 {SnSkin::forehead, 16, true},  {SnSkin::back, 20, false}};
    for (const Case& c : cases)
        EXPECT_EQ(snFeltTwo(c.part, c.mm), c.two) << int(c.part) << " " << c.mm;

    const std::array<double, 25> at = snReceptorsMm(SnSkin::fingertip);
    const std::vector<double> positions(at.begin(), at.end());
    EXPECT_NEAR(at[12], 0.9, 1e-12);
    EXPECT_NEAR(at[11], -0.9, 1e-12);
    // Tips 1 mm apart light the receptors either side of the centre; 4 mm apart the next pair out.
    EXPECT_NEAR(positions[std::size_t(snNearestReceptor(positions, -0.5))], -0.9, 1e-12);
    EXPECT_NEAR(positions[std::size_t(snNearestReceptor(positions, 0.5))], 0.9, 1e-12);
    EXPECT_NEAR(positions[std::size_t(snNearestReceptor(positions, -2.0))], -2.7, 1e-12);
    EXPECT_NEAR(positions[std::size_t(snNearestReceptor(positions, 2.0))], 2.7, 1e-12);
    // A tip halfway between two receptors lights the one to its right.
    EXPECT_EQ(snNearestReceptor({-1.0, 1.0}, 0.0), 1);
    EXPECT_EQ(snNearestReceptor({}, 0.0), -1);
    EXPECT_NEAR(snReceptorsMm(SnSkin::back)[12], 13.5, 1e-12);
}

TEST(SnTexts, ValuesPrintAsTheLearnerReadsThem)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(snHz(8000), u("8000 Гц"));
    EXPECT_EQ(snHz(12000), u("12 000 Гц"));
    EXPECT_EQ(snHz(110000), u("110 000 Гц"));
    EXPECT_EQ(snHz(20), u("20 Гц"));
    EXPECT_EQ(snMm(3.5), u("3,5 мм"));
    EXPECT_EQ(snDistanceText(0.25), u("25 см"));
    EXPECT_EQ(snDistanceText(0.12), u("12 см"));
    EXPECT_EQ(snDistanceText(5), u("5 м"));
    EXPECT_EQ(snDistanceText(1.5), u("1,5 м"));
    EXPECT_EQ(snCochleaText(10), u("Хүний чих сонсохгүй"));
    EXPECT_EQ(snCochleaText(16000), u("Дунгийн суурь хэсэг"));
    EXPECT_EQ(snCochleaText(1000), u("Дунгийн дунд хэсэг"));
    EXPECT_EQ(snCochleaText(50), u("Дунгийн орой хэсэг"));
    struct Light {
        double level;
        const char* name;
    } lights[] = {{0.1, "харанхуй"}, {0.15, "бүдэг"}, {0.5, "өрөөний гэрэл"}, {0.85, "тод"}, {0.9, "маш тод"}};
    for (const Light& l : lights)
        EXPECT_EQ(snLightName(l.level), u(l.name)) << l.level;
    // The chain's three bands meet at contraction 0.1 and 0.35.
    EXPECT_EQ(snChainValue(SnChain::lens, 0.1), u("нимгэн, хавтгай"));
    EXPECT_EQ(snChainValue(SnChain::lens, 0.2), u("бага зузаарсан"));
    EXPECT_EQ(snChainValue(SnChain::lens, 0.35), u("зузаан, бөмбөгөр"));

    L10n::current().setTable(QStringLiteral("en"), {{u("{0} мм"), u("{0} mm")}, {u("{0} {1} Гц"), u("{0} {1} Hz")}});
    EXPECT_EQ(snMm(3.5), u("3.5 mm")) << "a decimal point outside Mongolian";
    EXPECT_EQ(snHz(45000), u("45 000 Hz"));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

}  // namespace
}  // namespace zirvel::senses
