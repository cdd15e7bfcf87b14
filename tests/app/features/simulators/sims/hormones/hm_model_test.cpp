#include "app/features/simulators/sims/hormones/model/hm_model.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::hormones {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(HmGeometry, RoutesAndHeartTimesMatchTheBodyTables)
{
    const double lengths[] = {91.34, 138.71, 130.40, 134.90, 143.19};
    for (int r = 0; r < kHmRoutes; ++r)
        EXPECT_NEAR(hmRouteLength(r), lengths[r], 0.005) << "route " << r;
    const double heart[] = {1.343, 1.286, 0.719, 0.665, 0.647};
    for (int g = 0; g < kHmGlands; ++g)
        EXPECT_NEAR(hmToHeartTime(HmGland(g)), heart[g], 0.0005) << "gland " << g;
    // The vessel part of each reach time: what the learner sees as the order of the tags.
    const double vessel[] = {1.305, 0.725, 0, 0.159, 0.457, 0.758, 1.113, 1.670};
    for (int o = 0; o < kHmOrgans; ++o) {
        EXPECT_NEAR(hmReachTime(HmGland::pancreas, HmOrgan(o)) - hmToHeartTime(HmGland::pancreas),
                    vessel[o], 0.0005)
            << "organ " << o;
    }
}

TEST(HmGeometry, TshReachesTheThyroidAndAPituitaryReleaseEndsAfterTheBones)
{
    EXPECT_NEAR(hmReachTime(HmGland::pituitary, HmOrgan::thyroid), 2.011, 0.001);
    EXPECT_DOUBLE_EQ(hmReachTime(HmGland::pituitary, HmOrgan::heart),
                     hmToHeartTime(HmGland::pituitary));
    HmRelease tsh{HmHormone::tsh, HmOrgan::thyroid, 0};
    EXPECT_NEAR(tsh.duration(), 3.756, 0.001);
    tsh.t = hmReachTime(HmGland::pituitary, HmOrgan::thyroid) - 1e-9;
    EXPECT_FALSE(tsh.reached(HmOrgan::thyroid));
    tsh.t += 2e-9;
    EXPECT_TRUE(tsh.reached(HmOrgan::thyroid));
    EXPECT_FALSE(tsh.finished());
    tsh.t = tsh.duration();
    EXPECT_TRUE(tsh.finished());
    EXPECT_EQ(tsh.guessRight(), true);
    EXPECT_EQ((HmRelease{HmHormone::tsh, HmOrgan::liver, 0}).guessRight(), false);
    EXPECT_EQ((HmRelease{HmHormone::tsh, std::nullopt, 0}).guessRight(), std::nullopt);
}

TEST(HmGeometry, RouteWalkAndNearestPointHandleTheEnds)
{
    const std::vector<QPointF> route{{0, 0}, {10, 0}, {10, 0}, {10, 10}};
    EXPECT_EQ(hmRouteAt(route, -5), QPointF(0, 0));
    EXPECT_EQ(hmRouteAt(route, 5), QPointF(5, 0));
    EXPECT_EQ(hmRouteAt(route, 15), QPointF(10, 5)) << "the zero-length segment counts as 0";
    EXPECT_EQ(hmRouteAt(route, 99), QPointF(10, 10));
    const auto [along, off] = hmRouteNearest(route, QPointF(12, 4));
    EXPECT_DOUBLE_EQ(along, 14);
    EXPECT_DOUBLE_EQ(off, 2);
    // Equally near two segments: the first one wins.
    const auto [corner, cornerOff] = hmRouteNearest(route, QPointF(12, -2));
    EXPECT_DOUBLE_EQ(corner, 10);
    EXPECT_NEAR(cornerOff, std::hypot(2, 2), 1e-12);
}

TEST(HmGeometry, DotsLeaveByTheGoldenSpreadAndSkipTheGapBetweenLaps)
{
    const HmGland g = HmGland::pituitary;
    EXPECT_TRUE(hmDotAt(g, 0, 0).has_value()) << "dot 0 moves at once";
    EXPECT_EQ(*hmDotAt(g, 0, 0), hmGlandPos(g));
    EXPECT_FALSE(hmDotAt(g, 1, 0.8651).has_value());
    EXPECT_TRUE(hmDotAt(g, 1, 0.8653).has_value());
    // Dot 0 follows route 0; just past its end it is in the 20-unit gap, then back at the heart.
    const double h = hmToHeartTime(g);
    const double lap = hmRouteLength(0) / kHmBloodSpeed;
    EXPECT_FALSE(hmDotAt(g, 0, h + lap + 10.0 / kHmBloodSpeed).has_value());
    const std::optional<QPointF> again = hmDotAt(g, 0, h + (hmRouteLength(0) + 20.001) / kHmBloodSpeed);
    ASSERT_TRUE(again.has_value());
    EXPECT_NEAR(again->x(), kHmHeart.x(), 0.01);
    EXPECT_NEAR(again->y(), kHmHeart.y(), 0.01);
}

TEST(HmGeometry, TheBodyBoxFitsCentredWithItsMiddleLineAtTheCanvasCentre)
{
    const auto [s, off] = hmBodyFit(QSizeF(288, 512));
    EXPECT_DOUBLE_EQ(s, 2);
    EXPECT_DOUBLE_EQ(off.x() + 100 * s, 144);
    const auto [wide, wideOff] = hmBodyFit(QSizeF(1000, 256));
    EXPECT_DOUBLE_EQ(wide, 1);
    EXPECT_DOUBLE_EQ(wideOff.x() + 100, 500);
    EXPECT_DOUBLE_EQ(hmBodyFit(QSizeF(0, 0)).first, 0);
}

TEST(HmSignal, TheLogarithmicClockMapsShownToBodyTime)
{
    EXPECT_DOUBLE_EQ(HmSignalRun::modelAt(0), 0.001);
    EXPECT_NEAR(HmSignalRun::modelAt(6), 599.8, 0.05);
    EXPECT_DOUBLE_EQ(HmSignalRun::modelAt(-3), 0.001);
    // Shown times of the events the learner watches.
    EXPECT_NEAR(6 * hmTimeFrac(kHmNerveArrive), 0.956, 0.0005);
    EXPECT_NEAR(6 * hmTimeFrac(kHmNerveEnd), 2.408, 0.0005);
    EXPECT_NEAR(6 * hmTimeFrac(hmEffectArrive(HmEffect::heart)), 3.658, 0.0005);
    EXPECT_NEAR(6 * hmTimeFrac(kHmEffectEnd), 5.462, 0.0005);
    EXPECT_DOUBLE_EQ(hmTimeFrac(0), 0);
    EXPECT_DOUBLE_EQ(hmTimeFrac(-1), 0);
    EXPECT_DOUBLE_EQ(hmTimeFrac(1e6), 1);

    HmSignalRun run;
    EXPECT_FALSE(run.nerveArrived());
    EXPECT_FALSE(run.hormoneReached());
    run.advance(0.955);
    EXPECT_FALSE(run.nerveArrived());
    run.advance(0.002);
    EXPECT_TRUE(run.nerveArrived());
    EXPECT_TRUE(run.nerveActive());
    run.advance(100);
    EXPECT_DOUBLE_EQ(run.clock, 6) << "never past 6";
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.nerveActive());
    EXPECT_EQ(run.first(), HmFirst::nerve);
}

TEST(HmSignal, EffectsComeOnAtTheirArrivalAndEndAt182Seconds)
{
    HmSignalRun run;
    run.t = 6.0;
    EXPECT_TRUE(run.effectOn(HmEffect::muscle));
    EXPECT_FALSE(run.effectOn(HmEffect::pupil));
    run.t = 6.334;
    EXPECT_TRUE(run.effectOn(HmEffect::pupil));
    run.t = 182;
    EXPECT_TRUE(run.effectOn(HmEffect::pupil));
    run.t = 182.01;
    EXPECT_FALSE(run.effectOn(HmEffect::heart));
    EXPECT_TRUE(run.hormoneReached());
    run.t = hmEffectArrive(HmEffect::heart);
    EXPECT_TRUE(run.hormoneReached()) << "at the heart's arrival, the earliest";
}

TEST(HmLoop, RunsFromNormalUnderEachSetting)
{
    struct Case {
        const char* name;
        bool iodine, feedback;
        double releasing, tsh, t4, size;
        HmDir tshDir, t4Dir;
    };
    const Case cases[] = {
        {"normal", true, true, 1, 1, 1, 1, HmDir::same, HmDir::same},
        {"iodine low", false, true, -1, 3.0, 0.35, 1.732, HmDir::up, HmDir::down},
        {"feedback cut", true, false, 2.5, 3.0, 2.6, 1.748, HmDir::up, HmDir::up},
    };
    for (const Case& c : cases) {
        HmLoop loop;
        loop.iodine = c.iodine;
        loop.feedback = c.feedback;
        HmLoopRun run(loop, HmDir::up, HmDir::up);
        ASSERT_EQ(run.tshSeries.size(), 1u);
        run.advance(60);
        run.advance(60);
        EXPECT_EQ(run.steps, 100) << c.name;
        EXPECT_EQ(run.tshSeries.size(), 101u);
        EXPECT_EQ(run.sizeSeries.size(), 101u);
        if (c.releasing > 0)
            EXPECT_NEAR(loop.releasing, c.releasing, 0.001) << c.name;
        EXPECT_NEAR(loop.tsh, c.tsh, 0.001) << c.name;
        EXPECT_NEAR(loop.t4, c.t4, 0.001) << c.name;
        EXPECT_NEAR(loop.size, c.size, 0.001) << c.name;
        EXPECT_EQ(run.tshDir(), c.tshDir) << c.name;
        EXPECT_EQ(run.t4Dir(), c.t4Dir) << c.name;
        EXPECT_EQ(run.tshRight(), c.tshDir == HmDir::up) << c.name;
        if (c.tshDir == HmDir::same) {
            for (size_t i = 0; i < run.tshSeries.size(); ++i) {
                ASSERT_EQ(run.tshSeries[i], 1) << "step " << i;
                ASSERT_EQ(run.t4Series[i], 1) << "step " << i;
                ASSERT_EQ(run.sizeSeries[i], 1) << "step " << i;
            }
        }
    }
}

TEST(HmLoop, ALaterNormalRunBringsTheLevelsBackWhileTheGoitreShrinks)
{
    HmLoop loop;
    loop.iodine = false;
    HmLoopRun(loop, std::nullopt, std::nullopt).advance(100);
    EXPECT_TRUE(loop.enlarged());
    loop.iodine = true;
    HmLoopRun back(loop, HmDir::down, std::nullopt);
    back.advance(100);
    EXPECT_NEAR(loop.releasing, 1, 0.001);
    EXPECT_NEAR(loop.tsh, 1, 0.001);
    EXPECT_NEAR(loop.t4, 1, 0.001);
    EXPECT_NEAR(loop.size, 1.185, 0.001);
    EXPECT_EQ(back.tshDir(), HmDir::down);
    EXPECT_EQ(back.t4Right(), std::nullopt);
    loop.reset();
    EXPECT_EQ(loop.size, 1);
    EXPECT_TRUE(loop.iodine && loop.feedback);
}

TEST(HmLoop, DirectionsAndLevelBands)
{
    EXPECT_EQ(hmDirOf(1.0, 1.2), HmDir::up);
    EXPECT_EQ(hmDirOf(1.0, 0.9), HmDir::same);
    EXPECT_EQ(hmDirOf(1.0, 0.8), HmDir::down);
    EXPECT_EQ(hmLevelOf(0.75), HmLevel::normal);
    EXPECT_EQ(hmLevelOf(1.3), HmLevel::normal);
    EXPECT_EQ(hmLevelOf(0.7499), HmLevel::low);
    EXPECT_EQ(hmLevelOf(1.3001), HmLevel::high);
}

TEST(HmTable, GlandsReleaseTheirHormonesInTableOrder)
{
    EXPECT_EQ(hmHormonesOf(HmGland::thyroid), std::vector<HmHormone>{HmHormone::thyroxine});
    EXPECT_EQ(hmHormonesOf(HmGland::adrenal),
              (std::vector<HmHormone>{HmHormone::adrenaline, HmHormone::aldosterone}));
    EXPECT_EQ(hmHormonesOf(HmGland::pituitary),
              (std::vector<HmHormone>{HmHormone::tsh, HmHormone::growth}));
    for (int g = 0; g < kHmGlands; ++g)
        EXPECT_FALSE(hmHormonesOf(HmGland(g)).empty());
    for (int o = 0; o < kHmOrgans; ++o)
        EXPECT_TRUE(hmResponds(HmHormone::thyroxine, HmOrgan(o)));
    EXPECT_TRUE(hmResponds(HmHormone::aldosterone, HmOrgan::kidney));
    EXPECT_FALSE(hmResponds(HmHormone::tsh, HmOrgan::liver));
}

TEST(HmTable, SlugEndingsChooseTheStart)
{
    using Start = std::pair<HmMode, std::optional<HmTask>>;
    EXPECT_EQ(hmStartForSlug(u("bio-daavar-zorilt")), Start(HmMode::targets, HmTask::targetTsh));
    EXPECT_EQ(hmStartForSlug(u("bio-daavar-ergeh")), Start(HmMode::loop, HmTask::iodine));
    EXPECT_EQ(hmStartForSlug(u("bio-daavar-medrel")), Start(HmMode::signal, HmTask::signal));
    EXPECT_EQ(hmStartForSlug(u("bio-daavar-ergeh-2")), Start(HmMode::targets, std::nullopt));
    EXPECT_EQ(hmStartForSlug(u("ergeh")), Start(HmMode::targets, std::nullopt));
    EXPECT_EQ(hmStartForSlug({}), Start(HmMode::targets, std::nullopt));
}

class HmChecks : public ::testing::Test {
protected:
    HmChecks() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(HmChecks, EveryTaskGivesItsHintsInOrderUntilMet)
{
    HmTaskState s;
    const auto hint = [&](HmTask t) { return hmCheckTask(t, s).hint; };
    EXPECT_EQ(hint(HmTask::targetTsh), u("Хүний биеийн дэргэдэх «Өнчин тархи»-г дар."));
    s.gland = HmGland::pituitary;
    s.hormone = HmHormone::growth;
    EXPECT_EQ(hint(HmTask::targetTsh), u("Даавраас «TSH»-ийг сонго."));
    s.hormone = HmHormone::tsh;
    EXPECT_EQ(hint(HmTask::targetTsh), u("Аль эрхтэн хариу өгөхийг таамагла."));
    s.guessOrgan = HmOrgan::liver;
    EXPECT_EQ(hint(HmTask::targetTsh), u("«Цусанд ялгаруулах» дар."));
    s.lastHormone = HmHormone::tsh;
    EXPECT_EQ(hint(HmTask::targetTsh), u("Ялгаруулахаас өмнө эрхтнээ таамагла."));
    s.lastGuessRight = false;
    EXPECT_EQ(hint(HmTask::targetTsh),
              u("Таамаг зөрлөө — аль эрхтэн гэрэлтснийг хараад дахин таамагла."));
    s.lastGuessRight = true;
    EXPECT_TRUE(hmCheckTask(HmTask::targetTsh, s).ok);
    EXPECT_TRUE(hint(HmTask::targetTsh).isEmpty());

    EXPECT_EQ(hint(HmTask::iodine), u("«Хоолонд иод» — «Дутуу»-г сонго."));
    EXPECT_EQ(hint(HmTask::cut), u("«−» сум — «Тасалсан»-ыг сонго."));
    s.iodine = false;
    EXPECT_EQ(hint(HmTask::iodine), u("TSH-ийн таамгаа сонгоод «Хугацаа гүйлгэх» дар."));
    s.feedback = false;
    EXPECT_EQ(hint(HmTask::iodine), u("«−» сумыг «Бүрэн бүтэн» болго."));
    EXPECT_EQ(hint(HmTask::cut), u("«Хоолонд иод» — «Хангалттай»-г сонго."));
    s.iodine = true;
    EXPECT_EQ(hint(HmTask::cut), u("Тироксины таамгаа сонгоод «Хугацаа гүйлгэх» дар."));
    // A finished iodine-low run judged by its TSH guess.
    s.loopDone = true;
    s.loopIodine = false;
    s.loopTshGuess = HmDir::same;
    EXPECT_EQ(hint(HmTask::iodine),
              u("Таамаг зөрлөө — TSH-ийн графикийг хар. «Хэвийн болгох» дараад дахин."));
    s.loopTshGuess = HmDir::up;
    EXPECT_TRUE(hmCheckTask(HmTask::iodine, s).ok);
    EXPECT_FALSE(hmCheckTask(HmTask::cut, s).ok) << "that run had the arrow intact";
    s.loopIodine = true;
    s.loopFeedback = false;
    s.loopT4Guess = HmDir::down;
    EXPECT_EQ(hint(HmTask::cut),
              u("Таамаг зөрлөө — тироксины графикийг хар. «Хэвийн болгох» дараад дахин."));
    s.loopT4Guess = HmDir::up;
    EXPECT_TRUE(hmCheckTask(HmTask::cut, s).ok);

    EXPECT_EQ(hint(HmTask::signal), u("Эхлээд «Аль нь түрүүлэх вэ?» таамгаа сонго."));
    s.firstGuess = HmFirst::hormone;
    EXPECT_EQ(hint(HmTask::signal), u("«Хоёр замаар илгээх» дар."));
    s.signalDone = true;
    s.signalGuess = HmFirst::hormone;
    EXPECT_EQ(hint(HmTask::signal), u("Таамаг зөрлөө — хугацааны шугамыг хар. Дахин таамаглаад илгээ."));
    s.signalGuess = HmFirst::nerve;
    EXPECT_TRUE(hmCheckTask(HmTask::signal, s).ok);
}

TEST_F(HmChecks, TheTableCountsGlandsNotHormones)
{
    HmTaskState s;
    s.released = {HmHormone::tsh, HmHormone::growth};
    EXPECT_EQ(hmCheckTask(HmTask::table, s).hint,
              u("Хүснэгтэд 1/4 булчирхай. Өөр булчирхайг дараад ялгаруул."));
    s.released = {HmHormone::insulin, HmHormone::thyroxine, HmHormone::releasing, HmHormone::tsh};
    EXPECT_TRUE(hmCheckTask(HmTask::table, s).ok);
    s.released = {HmHormone::adrenaline, HmHormone::aldosterone, HmHormone::insulin,
                  HmHormone::glucagon, HmHormone::tsh};
    EXPECT_EQ(hmGlandCount(s.released), 3);
    EXPECT_FALSE(hmCheckTask(HmTask::table, s).ok);
}

}  // namespace
}  // namespace zirvel::hormones
