#include "app/features/activities/content/explainer/energy_build.h"

#include "build_stage.h"

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using testing::BuildStage;
using testing::starsIn;

constexpr quint32 kHot = 0xFF6B3D, kCold = 0x4C8DFF, kGrey = 0xBFC6D4;

bool hasColour(const QColor& c, quint32 rgb)
{
    return (c.rgb() & 0xFFFFFF) == rgb && c.alphaF() > 0.01;
}

struct EnergyShot {
    int rings = 0, flakeStrokes = 0;
    std::vector<const PaintRecord*> hotArrow, coldArrow;
    int greyLiquids = 0;
};

EnergyShot read(const platform::ui::RecordingDevice& shot)
{
    EnergyShot s;
    for (const auto& r : shot.records()) {
        // A ring is drawn however faint it has grown at the end of its run.
        if (r.kind == PaintRecord::Kind::Ellipse && !r.filled()
            && (r.strokeColor().rgb() & 0xFFFFFF) == kHot)
            ++s.rings;
        if (r.kind == PaintRecord::Kind::Line && hasColour(r.strokeColor(), kCold)
            && r.pen.widthF() < 3)
            ++s.flakeStrokes;
        if (r.kind == PaintRecord::Kind::Line && r.pen.widthF() == 5)
            (hasColour(r.strokeColor(), kHot) ? s.hotArrow : s.coldArrow).push_back(&r);
        if (r.kind == PaintRecord::Kind::Rect && r.filled() && hasColour(r.fillColor(), kGrey))
            ++s.greyLiquids;
    }
    return s;
}

TEST(EnergyBuild, EachSettledStepWarmsOrCoolsItsBeaker)
{
    struct Row {
        double hotLevel, coldLevel;
        int rings, flakes, hotArrows, coldArrows, grey, stars;
    };
    const Row rows[] = {
        {0.28, 0.55, 0, 0, 0, 0, 2, 0}, {0.9, 0.55, 3, 0, 1, 0, 1, 0},
        {0.9, 0.15, 3, 6, 1, 1, 0, 0},  {0.9, 0.15, 3, 6, 1, 1, 0, 0},
        {0.9, 0.15, 3, 6, 1, 1, 0, 6},
    };
    BuildStage stage("energy_build");
    ASSERT_NE(stage.frame(), nullptr);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const EnergyLevels lv = energyLevels(k, stage.frame()->entrance().value());
        EXPECT_NEAR(energyHotThermometer(lv.hot), rows[k].hotLevel, 1e-9);
        EXPECT_NEAR(energyColdThermometer(lv.cold), rows[k].coldLevel, 1e-9);
        const auto shot = stage.record();
        const EnergyShot s = read(*shot);
        EXPECT_EQ(s.rings, rows[k].rings);
        EXPECT_EQ(s.flakeStrokes, 3 * rows[k].flakes);
        EXPECT_EQ(int(s.hotArrow.size()), 3 * rows[k].hotArrows);
        EXPECT_EQ(int(s.coldArrow.size()), 3 * rows[k].coldArrows);
        EXPECT_EQ(s.greyLiquids, rows[k].grey);
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
        // The hot arrow points up, the cold one down.
        if (!s.hotArrow.empty())
            EXPECT_LT(s.hotArrow[0]->line.p2().y(), s.hotArrow[0]->line.p1().y());
        if (!s.coldArrow.empty())
            EXPECT_GT(s.coldArrow[0]->line.p2().y(), s.coldArrow[0]->line.p1().y());
    }
}

TEST(EnergyBuild, TheExothermicThermometerRisesAndTheEndothermicOneFalls)
{
    double hotBefore = energyHotThermometer(0), coldBefore = energyColdThermometer(0);
    for (double e = 0.1; e <= 1.0; e += 0.1) {
        const double hot = energyHotThermometer(energyLevels(1, e).hot);
        const double cold = energyColdThermometer(energyLevels(2, e).cold);
        EXPECT_GE(hot, hotBefore);
        EXPECT_LE(cold, coldBefore);
        hotBefore = hot, coldBefore = cold;
    }
    EXPECT_GT(hotBefore, energyHotThermometer(0));
    EXPECT_LT(coldBefore, energyColdThermometer(0));
}

TEST(EnergyBuild, ArrowsAreTheSameLengthAtBothSizesAndAppearPastATenth)
{
    for (QSizeF box : {QSizeF(519, 568), QSizeF(300, 260)}) {
        const EnergyShot s = read(*BuildStage::recordAt(box, energyPainter, 0.2, 1, 3));
        ASSERT_EQ(s.hotArrow.size(), 3u);
        EXPECT_NEAR(s.hotArrow[0]->line.length(), kEnergyArrow, 1e-9);
        EXPECT_NEAR(s.coldArrow[0]->line.length(), kEnergyArrow, 1e-9);
    }
    // Just into the heating: rings already (past 0.05), no arrow yet (not past 0.1).
    double e = 0;
    while (energyLevels(1, e).hot <= 0.06)
        e += 0.001;
    ASSERT_LT(energyLevels(1, e).hot, 0.1);
    const EnergyShot early = read(*BuildStage::recordAt({519, 568}, energyPainter, 0.2, e, 1));
    EXPECT_EQ(early.rings, 3);
    EXPECT_TRUE(early.hotArrow.empty());
}

TEST(EnergyBuild, GoingBackMakesTheRightBeakerGreyAtOnce)
{
    BuildStage stage("energy_build");
    stage.settleOn(2);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 2 + 2600 + 200);
    ASSERT_EQ(stage.frame()->step(), 1);
    const EnergyShot s = read(*stage.record());
    EXPECT_EQ(s.flakeStrokes, 0);
    EXPECT_TRUE(s.coldArrow.empty());
    EXPECT_EQ(s.greyLiquids, 1);  // the right one; the left one is warming up again
}

}  // namespace
}  // namespace zirvel::explainer
