#include "app/features/activities/content/explainer/electrolysis_build.h"

#include "build_stage.h"

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::starsIn;

constexpr quint32 kPlusIon = 0x5B8DEF, kMinusIon = 0x2BB673, kGold = 0xFFD166;

// The glow outlines of the electrodes: strokes in an ion colour.
std::vector<double> glowsIn(const platform::ui::RecordingDevice& shot)
{
    std::vector<double> glows;
    for (const auto& r : shot.records())
        if (r.stroked() && !r.filled()
            && ((r.strokeColor().rgb() & 0xFFFFFF) == kPlusIon
                || (r.strokeColor().rgb() & 0xFFFFFF) == kMinusIon))
            glows.push_back(r.strokeColor().alphaF());
    return glows;
}

TEST(ElectrolysisBuild, EachSettledStepShowsTheCurrentAndTheIons)
{
    struct Row {
        int dots;
        double migration;
        int glows, stars;
    };
    const Row rows[] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {6, 0.5, 2, 0}, {6, 1, 2, 0}, {6, 1, 2, 6}};
    BuildStage stage("electrolysis_build");
    ASSERT_NE(stage.frame(), nullptr);
    const QSizeF box = stage.box();
    const ElectrolysisRig rig = electrolysisRig(box);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const double t = stage.frame()->motion().value();
        EXPECT_NEAR(electrolysisMigration(k, stage.frame()->entrance().value()),
                    rows[k].migration, 1e-9);
        const auto shot = stage.record();
        EXPECT_EQ(int(discsOf(*shot, kGold).size()), rows[k].dots);
        EXPECT_EQ(discsOf(*shot, kPlusIon).size(), 4u);
        EXPECT_EQ(discsOf(*shot, kMinusIon).size(), 4u);
        const auto glows = glowsIn(*shot);
        EXPECT_EQ(int(glows.size()), rows[k].glows);
        if (rows[k].migration == 1)
            for (double g : glows) {
                EXPECT_GE(g, 0.4 - 1e-3);
                EXPECT_LE(g, 0.8 + 1e-3);
            }
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
        if (rows[k].migration == 0.5) {
            // Half way between home and the line beside the electrode.
            const QPointF home = electrolysisIon(box, 0, true, 0, t);
            const QPointF end = electrolysisIon(box, 0, true, 1, t);
            const QPointF now = electrolysisIon(box, 0, true, 0.5, t);
            EXPECT_NEAR(now.x(), (home.x() + end.x()) / 2, 1e-6);
        }
        if (rows[k].migration == 1)
            for (int i = 0; i < 4; ++i) {
                const double share = (electrolysisIon(box, i, true, 1, t).y() - rig.tank.top())
                    / rig.tank.height();
                EXPECT_NEAR(share, 0.16 + 0.68 * i / 3, 1e-9);
            }
    }
}

TEST(ElectrolysisBuild, IonsEndAtTheOppositeElectrodeAndElectronsRunFromMinusToPlus)
{
    const QSizeF box(519, 568);
    const ElectrolysisRig rig = electrolysisRig(box);
    const double rho = 0.058 * 519;
    for (int i = 0; i < 4; ++i) {
        // "+" beside the "−" electrode on the left, "−" beside the "+" one on the right.
        EXPECT_NEAR(electrolysisIon(box, i, true, 1, 0.3).x(), rig.negative.right() + 1.5 * rho,
                    1e-9);
        EXPECT_NEAR(electrolysisIon(box, i, false, 1, 0.3).x(), rig.positive.left() - 1.5 * rho,
                    1e-9);
    }
    // The dots go from the "−" pole along the left wire and into the "+" pole on the right.
    EXPECT_EQ(alongPath(rig.leftWire, 0), rig.minusPole);
    EXPECT_EQ(alongPath(rig.rightWire, 1), rig.plusPole);
    EXPECT_EQ(alongPath(rig.leftWire, 1), QPointF(rig.negative.center().x(), rig.tank.top()));
    // Pinned: dot j at (j/3 + 0.12 θ) mod 1, so it moves forward with the loop.
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(electrolysisDot(j, 0), j / 3.0, 1e-12);
        const double f = j / 3.0 + 0.12 * 2 * M_PI * 0.5;
        EXPECT_NEAR(electrolysisDot(j, 0.5), f - std::floor(f), 1e-12);
    }
    EXPECT_GT(electrolysisDot(0, 0.1), electrolysisDot(0, 0.05));
    // At the first moment of the current the glow is still dark.
    EXPECT_TRUE(glowsIn(*BuildStage::recordAt(box, electrolysisPainter, 0, 0, 2)).empty());
}

TEST(ElectrolysisBuild, GoingBackReplaysTheMigrationFromTheStart)
{
    BuildStage stage("electrolysis_build");
    stage.settleOn(3);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 3 + 2600 + 20);
    ASSERT_EQ(stage.frame()->step(), 2);
    EXPECT_LT(electrolysisMigration(2, stage.frame()->entrance().value()), 0.05);
}

}  // namespace
}  // namespace zirvel::explainer
