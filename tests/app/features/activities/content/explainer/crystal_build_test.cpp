#include "app/features/activities/content/explainer/crystal_build.h"

#include "build_stage.h"
#include "support/outside_peer.h"

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::radiusOf;
using testing::starsIn;

constexpr quint32 kSodium = 0x5B8DEF, kChloride = 0x2BB673;

std::vector<const PaintRecord*> linesOf(const platform::ui::RecordingDevice& shot)
{
    // The lattice lines are ink; the white strokes are the charge signs.
    std::vector<const PaintRecord*> lines;
    for (const auto* l : shot.ofKind(PaintRecord::Kind::Line))
        if ((l->strokeColor().rgb() & 0xFFFFFF) == 0x2A1F1D)
            lines.push_back(l);
    return lines;
}

TEST(CrystalBuild, EachSettledStepOrdersTheIonsFurther)
{
    struct Row {
        double order;
        int lines;
        double lineOpacity;
        int stars;
    };
    const Row rows[] = {
        {0, 0, 0, 0}, {0, 0, 0, 0}, {0.55, 12, 0.0677, 0}, {1, 12, 0.22, 0}, {1, 12, 0.22, 7}};
    BuildStage stage("crystal_build");
    ASSERT_NE(stage.frame(), nullptr);
    const QSizeF box = stage.box();
    const double c = 0.28 * std::min(box.width(), box.height());
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        EXPECT_NEAR(crystalOrder(k, stage.frame()->entrance().value()), rows[k].order, 1e-9);
        const auto shot = stage.record();
        EXPECT_EQ(discsOf(*shot, kSodium).size() + discsOf(*shot, kChloride).size(), 9u);
        const auto lines = linesOf(*shot);
        EXPECT_EQ(int(lines.size()), rows[k].lines);
        for (const auto* l : lines)
            EXPECT_NEAR(l->strokeColor().alphaF(), rows[k].lineOpacity, 0.001);
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
    }
    // In the lattice the ions stand still on a 3 × 3 grid.
    for (int i = 0; i < 9; ++i)
        for (double t : {0.0, 0.4}) {
            const QPointF p = crystalIon(box, i, 1, t);
            EXPECT_NEAR(p.x(), box.width() / 2 + (i % 3 - 1) * c, 1e-9);
            EXPECT_NEAR(p.y(), box.height() / 2 + (i / 3 - 1) * c, 1e-9);
        }
    // Scattered they jiggle and do not sit on the grid.
    EXPECT_GT(std::abs(crystalIon(box, 0, 0, 0).x() - crystalIon(box, 0, 0, 0.25).x()), 1);
}

TEST(CrystalBuild, FivePlusFourMinusAndEveryLineJoinsOppositeCharges)
{
    const QSizeF box(519, 568);
    const double m = 519;
    const auto shot = BuildStage::recordAt(box, crystalPainter, 0.3, 1, 3);
    const auto plus = discsOf(*shot, kSodium), minus = discsOf(*shot, kChloride);
    ASSERT_EQ(plus.size(), 5u);
    ASSERT_EQ(minus.size(), 4u);
    for (const auto* r : plus)
        EXPECT_NEAR(radiusOf(r), 0.072 * m, 1e-6);
    for (const auto* r : minus)
        EXPECT_NEAR(radiusOf(r), 0.11 * m, 1e-6);
    const auto chargeAt = [&](QPointF p) {
        for (const auto* r : plus)
            if (std::hypot(centreOf(r).x() - p.x(), centreOf(r).y() - p.y()) < 1)
                return 1;
        for (const auto* r : minus)
            if (std::hypot(centreOf(r).x() - p.x(), centreOf(r).y() - p.y()) < 1)
                return -1;
        return 0;
    };
    const auto lines = linesOf(*shot);
    ASSERT_EQ(lines.size(), 12u);
    for (const auto* l : lines)
        EXPECT_EQ(chargeAt(l->line.p1()) * chargeAt(l->line.p2()), -1);
    // Na⁺ is drawn smaller than Cl⁻, near the ratio of their ionic radii (102 and 181 pm).
    EXPECT_NEAR(radiusOf(plus[0]) / radiusOf(minus[0]), 102.0 / 181.0, 0.1);
    const auto says = testing::pythonSays(
        "import periodictable as p\nprint(1 in p.Na.ions, -1 in p.Cl.ions)");
    ZIRVEL_REQUIRE_PEER(says.has_value(), "python3-periodictable");
    EXPECT_EQ(*says, QStringLiteral("True True"));
}

TEST(CrystalBuild, GoingBackScattersTheIonsAndTheyDriftInAgain)
{
    BuildStage stage("crystal_build");
    stage.settleOn(3);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 3 + 2600 + 20);
    ASSERT_EQ(stage.frame()->step(), 2);
    const double early = crystalOrder(2, stage.frame()->entrance().value());
    EXPECT_LT(early, 0.05);
    EXPECT_TRUE(linesOf(*stage.record()).empty());
    stage.advanceTo(5200 * 3 + 2600 + 2000);
    EXPECT_NEAR(crystalOrder(2, stage.frame()->entrance().value()), 0.55, 1e-9);
}

}  // namespace
}  // namespace zirvel::explainer
