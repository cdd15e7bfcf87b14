#include "app/features/activities/content/explainer/valence_build.h"

#include "app/features/simulators/sims/common/model/shell_model.h"
#include "build_stage.h"

#include <QSet>

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using testing::BuildStage;
using testing::discsOf;
using testing::radiusOf;
using testing::starsIn;

constexpr quint32 kBlue = 0x5B8DEF, kOrange = 0xFF7A45;

// The ink opacity of the shell circle of radius r (the glowing copy is orange and wider).
double shellOpacity(const platform::ui::RecordingDevice& shot, double r)
{
    for (const auto* rec : shot.ofKind(PaintRecord::Kind::Ellipse))
        if (!rec->filled() && std::abs(radiusOf(rec) - r) < 0.5
            && (rec->strokeColor().rgb() & 0xFFFFFF) == 0x2A1F1D)
            return rec->strokeColor().alphaF();
    return -1;
}

// A glow sprite is drawn in bands; one glow is one column of bands.
int glowsIn(const platform::ui::RecordingDevice& shot)
{
    QSet<int> columns;
    for (const auto* rec : shot.ofKind(PaintRecord::Kind::Image))
        columns.insert(int(std::lround(rec->rect.left())));
    return int(columns.size());
}

TEST(ValenceBuild, EachSettledStepFillsOneMoreShell)
{
    struct Row {
        double innerShell, outerShell;
        int blue, orange, glows, stars;
    };
    const Row rows[] = {
        {0.25, 0.25, 0, 0, 0, 0},
        {0.6, 0.25, 2, 0, 0, 0},
        {0.6, 0.6, 6, 0, 0, 0},
        {0.6, 0.6, 2, 4, 4, 0},
        {0.6, 0.6, 2, 4, 4, 7},
    };
    BuildStage stage("valence_build");
    ASSERT_NE(stage.frame(), nullptr);
    const double m = std::min(stage.box().width(), stage.box().height());
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const auto shot = stage.record();
        EXPECT_NEAR(shellOpacity(*shot, 0.19 * m), rows[k].innerShell, 0.01);
        EXPECT_NEAR(shellOpacity(*shot, 0.37 * m), rows[k].outerShell, 0.01);
        EXPECT_EQ(int(discsOf(*shot, kBlue).size()), rows[k].blue);
        EXPECT_EQ(int(discsOf(*shot, kOrange).size()), rows[k].orange);
        EXPECT_EQ(glowsIn(*shot), rows[k].glows);
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
    }
}

TEST(ValenceBuild, AStepReachedDirectlyShowsWhatIsBelowItWhole)
{
    // Back from the end to the first shell: the inner electrons grow again, nothing above shows.
    BuildStage stage("valence_build");
    stage.settleOn(4);
    stage.frame()->flow().go(1);
    stage.advanceTo(5200 * 4 + 2600 + 20);
    ASSERT_EQ(stage.frame()->step(), 1);
    const ValenceLevels lv =
        valenceLevels(stage.frame()->step(), stage.frame()->entrance().value());
    EXPECT_LT(lv.inner, 0.5);
    EXPECT_EQ(lv.outer, 0);
    EXPECT_EQ(lv.valence, 0);
    const auto shot = stage.record();
    EXPECT_TRUE(discsOf(*shot, kOrange).empty());
    EXPECT_TRUE(shot->ofKind(PaintRecord::Kind::Image).empty());
    // The shell glow starts a little before the electrons' own glow.
    const ValenceLevels early = valenceLevels(3, 0.004);
    EXPECT_GT(early.valence, 0.01);
    EXPECT_LE(early.valence, 0.05);
}

TEST(ValenceBuild, TwoAndFourIsTheShellFillOfCarbon)
{
    EXPECT_EQ(shellCounts(kValenceInner + kValenceOuter),
              (std::vector<int>{kValenceInner, kValenceOuter}));
    EXPECT_LE(kValenceInner, shellCounts(10).front());
}

}  // namespace
}  // namespace zirvel::explainer
