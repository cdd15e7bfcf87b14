#include "app/features/activities/content/explainer/neutralize_build.h"

#include "build_stage.h"

namespace zirvel::explainer {
namespace {

using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::starsIn;

constexpr quint32 kRed = 0xD94B3D, kBlue = 0x5B8DEF, kTeal = 0x17B6A6;

TEST(NeutralizeBuild, EachSettledStepShowsItsIons)
{
    struct Row {
        int hPlus, hydroxide, water, stars;
    };
    const Row rows[] = {{0, 0, 0, 0}, {4, 0, 0, 0}, {4, 4, 0, 0}, {0, 0, 4, 0}, {0, 0, 4, 7}};
    BuildStage stage("neutralize_build");
    ASSERT_NE(stage.frame(), nullptr);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const auto shot = stage.record();
        const double mid = stage.box().height() / 2;
        const auto hPlus = discsOf(*shot, kRed), hydroxide = discsOf(*shot, kBlue);
        EXPECT_EQ(int(hPlus.size()), rows[k].hPlus);
        EXPECT_EQ(int(hydroxide.size()), rows[k].hydroxide);
        EXPECT_EQ(int(discsOf(*shot, kTeal).size()), rows[k].water);
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
        for (const auto* r : hPlus)
            EXPECT_LT(centreOf(r).y(), mid);
        for (const auto* r : hydroxide)
            EXPECT_GT(centreOf(r).y(), mid);
        if (k == 0)
            EXPECT_TRUE(shot->records().empty()) << shot->dump().toStdString();
    }
    // The waters stand in a row across the middle, left to right.
    const auto last = stage.record();
    const auto water = discsOf(*last, kTeal);
    for (size_t i = 1; i < water.size(); ++i)
        EXPECT_GT(centreOf(water[i]).x(), centreOf(water[i - 1]).x());
}

TEST(NeutralizeBuild, WaterShowsOnlyInTheLastPartOfTheMerge)
{
    struct Row {
        const char* name;
        int step;
        double e;
        double merge, water;
    };
    const Row rows[] = {
        {"before the merge", 2, 1, 0, 0},
        {"half way", 3, 0.5, 0.5, 0},
        {"met", 4, 0, 1, 1},
    };
    for (const Row& row : rows) {
        const NeutralizeLevels lv = neutralizeLevels(row.step, row.e);
        EXPECT_NEAR(lv.merge, row.merge, 0.02) << row.name;
        EXPECT_NEAR(lv.water, std::clamp((lv.merge - 0.62) / 0.38, 0.0, 1.0), 1e-12) << row.name;
        EXPECT_NEAR(lv.water, row.water, 0.05) << row.name;
    }
    // Half way through the merge the ions are between home and meeting point, no water yet.
    const QSizeF box(519, 568);
    const auto shot = BuildStage::recordAt(box, neutralizePainter, 0, 0.5, 3);
    EXPECT_EQ(discsOf(*shot, kRed).size(), 4u);
    EXPECT_EQ(discsOf(*shot, kBlue).size(), 4u);
    EXPECT_TRUE(discsOf(*shot, kTeal).empty());
}

TEST(NeutralizeBuild, ChargeAndAtomsBalanceAcrossTheReaction)
{
    // H⁺ + OH⁻ → H₂O, counted from what the picture draws before and after.
    const QSizeF box(519, 568);
    const auto before = BuildStage::recordAt(box, neutralizePainter, 0, 1, 2);
    const auto after = BuildStage::recordAt(box, neutralizePainter, 0, 1, 4);
    const int hPlus = int(discsOf(*before, kRed).size());
    const int hydroxide = int(discsOf(*before, kBlue).size());
    const int water = int(discsOf(*after, kTeal).size());
    EXPECT_EQ(hPlus - hydroxide, 0);
    EXPECT_EQ(hPlus + hydroxide, 8);
    EXPECT_EQ(hPlus + hydroxide, 2 * water);  // hydrogen
    EXPECT_EQ(hydroxide, water);              // oxygen
    EXPECT_EQ(water, 4);
}

TEST(NeutralizeBuild, GoingBackReplaysTheMergeFromTheHomes)
{
    BuildStage stage("neutralize_build");
    stage.settleOn(4);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 4 + 2600 + 20);
    ASSERT_EQ(stage.frame()->step(), 3);
    const auto shot = stage.record();
    const auto hPlus = discsOf(*shot, kRed);
    ASSERT_EQ(hPlus.size(), 4u);
    // Still near its home, far from the meeting point.
    const QPointF home = neutralizeAcidHome(stage.box(), 0);
    EXPECT_LT(std::hypot(centreOf(hPlus[0]).x() - home.x(), centreOf(hPlus[0]).y() - home.y()),
              8);
}

TEST(NeutralizeBuild, HomesScaleWithEachSideAndStayPut)
{
    const QPointF a = neutralizeAcidHome({400, 300}, 2);
    const QPointF b = neutralizeAcidHome({800, 900}, 2);
    EXPECT_NEAR(b.x() / 800, a.x() / 400, 1e-12);
    EXPECT_NEAR(b.y() / 900, a.y() / 300, 1e-12);
    EXPECT_EQ(neutralizeMeeting({519, 568}, 1), neutralizeMeeting({519, 568}, 1));
}

}  // namespace
}  // namespace zirvel::explainer
