#include "app/features/activities/content/explainer/isotope_build.h"

#include "build_stage.h"
#include "support/outside_peer.h"

namespace zirvel::explainer {
namespace {

using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::starsIn;

constexpr quint32 kProton = 0xD94B3D, kNeutron = 0x8C8A99, kElectron = 0x5B8DEF;

TEST(IsotopeBuild, EachSettledStepShowsItsNucleusAndTag)
{
    struct Row {
        int neutrons;
        const char* tag;
        int stars;
    };
    const Row rows[] = {{0, "1", 0}, {0, "1", 0}, {1, "2", 0}, {2, "3", 0}, {2, "3", 7}};
    BuildStage stage("isotope_build");
    ASSERT_NE(stage.frame(), nullptr);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const auto shot = stage.record();
        EXPECT_EQ(discsOf(*shot, kProton).size(), 1u);
        EXPECT_EQ(discsOf(*shot, kElectron).size(), 1u);
        EXPECT_EQ(int(discsOf(*shot, kNeutron).size()), rows[k].neutrons);
        EXPECT_TRUE(shot->texts().contains(QString::fromLatin1(rows[k].tag))) << shot->texts().join('|').toStdString();
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
    }
}

TEST(IsotopeBuild, TheTagChangesBeforeItsNeutronArrivesFromFarOutside)
{
    const QSizeF box(519, 568);
    const double m = 519;
    // At the very start of step 2 the tag already says 2 while the neutron is still far away.
    const auto shot = BuildStage::recordAt(box, isotopePainter, 0, 0.02, 2);
    EXPECT_TRUE(shot->texts().contains(QStringLiteral("2")));
    EXPECT_EQ(isotopeMass(2), 2);
    EXPECT_LT(isotopeNeutronProgress(0, 2, 0.02), 0.05);
    const QPointF slot = isotopeNeutronAt(box, 0, 1);
    const QPointF start = isotopeNeutronAt(box, 0, 0);
    EXPECT_NEAR(std::hypot(start.x() - slot.x(), start.y() - slot.y()), 1.4 * m, 1e-9);
    // It comes from the lower left, the second one from the lower right, outside the box.
    EXPECT_LT(start.x(), 0);
    EXPECT_GT(start.y(), box.height());
    EXPECT_GT(isotopeNeutronAt(box, 1, 0).x(), box.width());
    // Half way in: half way along, fading in, and nothing clips it.
    const auto half = BuildStage::recordAt(box, isotopePainter, 0, 0.5, 2);
    const auto neutrons = discsOf(*half, kNeutron);
    ASSERT_EQ(neutrons.size(), 1u);
    EXPECT_NEAR(neutrons[0]->fillColor().alphaF(), 0.5, 0.02);
    EXPECT_FALSE(neutrons[0]->clipped);
}

TEST(IsotopeBuild, GoingBackReplaysOnlyTheSecondNeutron)
{
    BuildStage stage("isotope_build");
    stage.settleOn(4);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 4 + 2600 + 200);
    ASSERT_EQ(stage.frame()->step(), 3);
    const auto shot = stage.record();
    const auto neutrons = discsOf(*shot, kNeutron);
    ASSERT_EQ(neutrons.size(), 2u);
    const QPointF first = isotopeNeutronAt(stage.box(), 0, 1);
    EXPECT_NEAR(centreOf(neutrons[0]).x(), first.x(), 1e-6);
    EXPECT_NEAR(neutrons[0]->fillColor().alphaF(), 1, 1e-3);
    EXPECT_LT(neutrons[1]->fillColor().alphaF(), 0.5);
    EXPECT_GT(centreOf(neutrons[1]).x(), isotopeNeutronAt(stage.box(), 1, 0.5).x());
}

TEST(IsotopeBuild, TagsAreTheMassNumbersOfHydrogenOneTwoAndThree)
{
    const auto says = testing::pythonSays(
        "import periodictable as p\n"
        "print(p.H.number, *[p.H[a].isotope - p.H.number for a in (1, 2, 3)], *p.H.isotopes[:3])");
    ZIRVEL_REQUIRE_PEER(says.has_value(), "python3-periodictable");
    // One proton throughout; 0, 1, 2 neutrons; mass numbers 1, 2, 3.
    EXPECT_EQ(*says, QStringLiteral("1 0 1 2 1 2 3"));
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(isotopeMass(k), 1 + int(discsOf(*BuildStage::recordAt({519, 568}, isotopePainter,
                                                                          0, 1, k),
                                                    kNeutron)
                                              .size()));
}

}  // namespace
}  // namespace zirvel::explainer
