#include "app/features/simulators/sims/grazing/model/gr_one_stage.h"

#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

namespace zirvel::grazing {
namespace {

using platform::time::FakeTime;

class GrOneStageTest : public ::testing::Test {
protected:
    GrOneStageTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    // Steps whole frames of 1/60 s until the phase reaches `phase`.
    void playTo(double phase)
    {
        while (gr.onePhase() && *gr.onePhase() < phase - 1e-9)
            gr.frame(1.0 / 60);
    }
    FakeTime time;
    GrController gr{QString(), [](LabSound) {}};
};

TEST_F(GrOneStageTest, HerdAndIconsBeforeARun)
{
    struct Case {
        int herd;
        GrGoats goats;
        int icons, goatIcons, sheep, goatsShown;
    };
    const Case cases[] = {
        {0, GrGoats::some, 0, 0, 0, 0},    {10, GrGoats::none, 1, 0, 10, 0},
        {400, GrGoats::some, 40, 16, 240, 160}, {120, GrGoats::many, 12, 10, 24, 96},
        {120, GrGoats::none, 12, 0, 120, 0},
    };
    for (const Case& c : cases) {
        gr.setOneHerd(c.herd);
        gr.setOneGoats(c.goats);
        const GrOneStage s = grOneStage(gr);
        EXPECT_EQ(s.picture.sheep + s.picture.goats, c.icons) << c.herd;
        EXPECT_EQ(s.picture.goats, c.goatIcons) << c.herd;
        EXPECT_EQ(s.sheep, c.sheep) << c.herd;
        EXPECT_EQ(s.goats, c.goatsShown) << c.herd;
        EXPECT_EQ(s.season, -1);
        EXPECT_DOUBLE_EQ(s.picture.grass, 0.7);
        EXPECT_EQ(s.stage, GrStage::medium);
    }
}

TEST_F(GrOneStageTest, TheYearUnfoldsSeasonBySeason)
{
    gr.setWinter(GrWinter::zud);
    gr.setOneRain(GrRain::dry);
    gr.setOneHerd(100);
    gr.setPrediction(GrPrediction::thin);
    gr.runOneYear();
    const GrYearResult r = *gr.oneResult();
    ASSERT_EQ(r.lost, 14);

    GrOneStage s = grOneStage(gr);
    EXPECT_EQ(s.season, 0);
    EXPECT_DOUBLE_EQ(s.picture.dry, 0.5);
    EXPECT_DOUBLE_EQ(s.picture.height, 1);
    playTo(0.5);
    EXPECT_NEAR(grOneStage(gr).picture.height, 1 - 0.8 * 0.5, 1e-9);
    playTo(1.5);
    s = grOneStage(gr);
    EXPECT_EQ(s.season, 1);
    EXPECT_DOUBLE_EQ(s.picture.dry, 0.6);
    playTo(2.2);
    s = grOneStage(gr);
    EXPECT_EQ(s.season, 2);
    EXPECT_NEAR(s.picture.snow, 0.5, 0.05);
    EXPECT_EQ(s.herd, 100) << "losses show from mid-winter";
    playTo(2.5);
    EXPECT_EQ(grOneStage(gr).herd, 86);
    playTo(3.2);
    s = grOneStage(gr);
    EXPECT_EQ(s.season, 3);
    EXPECT_NEAR(s.picture.snow, 1 - 3 * 0.2, 0.05);
    EXPECT_EQ(s.herd, 86);
    playTo(3.5);
    EXPECT_EQ(grOneStage(gr).herd, 86 + r.born);
    playTo(4);
    s = grOneStage(gr);
    ASSERT_TRUE(gr.oneDone());
    EXPECT_NEAR(s.picture.grass, r.after->cover(), 1e-12);
    EXPECT_DOUBLE_EQ(s.picture.snow, 0);
    EXPECT_EQ(s.stage, grStageFor(r.after->cover()));
    EXPECT_TRUE(s.picture.zud);
    EXPECT_EQ(s.picture.seed, 3);
}

TEST_F(GrOneStageTest, TilesChipsAndSeasonRevealTheYear)
{
    auto u = [](const char* t) { return QString::fromUtf8(t); };
    EXPECT_EQ(grSeasonName(gr), u("Энэ хавар"));
    auto tiles = grOneTiles(gr);
    EXPECT_FALSE(tiles[0].bar.has_value());
    EXPECT_EQ(tiles[0].sub, u("–"));
    EXPECT_EQ(tiles[1].value, u("–"));
    EXPECT_EQ(tiles[2].title, u("Өвлийн хорогдол"));
    EXPECT_EQ(tiles[3].value, u("70%"));
    EXPECT_FALSE(grOneChips(gr).verdict.has_value());
    EXPECT_EQ(grOneChips(gr).sheep, u("Хонь 72"));
    EXPECT_EQ(grOneChips(gr).goats, u("Ямаа 48"));

    gr.setOneHerd(50);
    gr.setPrediction(GrPrediction::thin);
    gr.runOneYear();
    EXPECT_EQ(grSeasonName(gr), u("Зун"));
    tiles = grOneTiles(gr);
    EXPECT_EQ(tiles[0].sub, u("238%"));
    EXPECT_DOUBLE_EQ(*tiles[0].bar, 1.0) << "above 1.5 rations the bar is full";
    EXPECT_TRUE(tiles[0].barFull);
    EXPECT_EQ(tiles[1].value, u("–")) << "the condition shows from autumn";
    playTo(1.05);
    EXPECT_EQ(grSeasonName(gr), u("Намар"));
    EXPECT_EQ(grOneTiles(gr)[1].value, u("Сайн"));
    EXPECT_EQ(grOneTiles(gr)[1].sub, u("өвс хүрэлцсэн"));
    EXPECT_EQ(grOneTiles(gr)[2].value, u("–"));
    playTo(2.05);
    EXPECT_EQ(grOneTiles(gr)[2].value, u("1\u00a0мал"));
    playTo(4);
    tiles = grOneTiles(gr);
    EXPECT_EQ(tiles[3].value, u("70% → 74%"));
    EXPECT_EQ(tiles[3].sub, u("сэргэсэн"));
    EXPECT_EQ(tiles[2].sub, u("хавар төл +7"));
    const GrOneChips chips = grOneChips(gr);
    ASSERT_TRUE(chips.verdict.has_value());
    EXPECT_EQ(*chips.verdict, u("Таамаг «Сийрэгжинэ» — буруу"));
    EXPECT_FALSE(chips.verdictRight);
    gr.setWinter(GrWinter::zud);
    EXPECT_EQ(grOneTiles(gr)[2].title, u("Зудын хорогдол"));
    EXPECT_EQ(grOneTiles(gr)[3].value, u("70%")) << "a change goes back to this spring";
}

}  // namespace
}  // namespace zirvel::grazing
