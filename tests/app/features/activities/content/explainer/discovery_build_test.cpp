#include "app/features/activities/content/explainer/discovery_build.h"

#include "build_stage.h"

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::starsIn;

constexpr quint32 kColony = 0xC9873E, kMould = 0x5B7FE8, kTeal = 0x17B6A6, kHeart = 0xD94B3D;

struct DiscoveryShot {
    int colonies = 0, mouldBlobs = 0, tealRings = 0, tealDots = 0, hearts = 0, lensRims = 0;
    bool year = false, question = false;
};

DiscoveryShot read(const platform::ui::RecordingDevice& shot)
{
    DiscoveryShot s;
    s.colonies = int(discsOf(shot, kColony).size());
    for (const auto& r : shot.records()) {
        const quint32 fill = r.fillColor().rgb() & 0xFFFFFF;
        const quint32 stroke = r.strokeColor().rgb() & 0xFFFFFF;
        // The blob, not a star of the ring in the same blue.
        if (r.kind == PaintRecord::Kind::Polygon && r.filled() && fill == kMould
            && r.points.size() > 10)
            ++s.mouldBlobs;
        // The rings and dots are cut at the dish's edge, so they are drawn as paths.
        if (r.kind == PaintRecord::Kind::Path && !r.filled() && stroke == kTeal)
            ++s.tealRings;
        // The dots, not the capsule's teal half, which is drawn turned.
        if (r.kind == PaintRecord::Kind::Path && r.filled() && fill == kTeal
            && !r.transform.isRotating())
            ++s.tealDots;
        if (r.kind == PaintRecord::Kind::Path && r.filled() && fill == kHeart)
            ++s.hearts;
        if (r.kind == PaintRecord::Kind::Ellipse && !r.filled() && stroke == 0x2A1F1D
            && r.pen.widthF() == 4)
            ++s.lensRims;
    }
    s.year = shot.texts().contains(QStringLiteral("1928 он"));
    s.question = shot.texts().contains(QStringLiteral("?"));
    return s;
}

TEST(DiscoveryBuild, EachSettledStepTellsThePartOfTheStory)
{
    struct Row {
        double mould, pill;
        bool halo, year, waves, lens;
        int hearts, stars;
    };
    const Row rows[] = {
        {0, 0, false, true, false, false, 0, 0},   {0.62, 0, false, true, false, false, 0, 0},
        {1, 0, true, false, false, false, 0, 0},   {1, 0, true, false, true, false, 0, 0},
        {1, 1, true, false, true, false, 5, 0},    {1, 0.85, true, false, true, true, 5, 7},
    };
    BuildStage stage("discovery_build");
    ASSERT_NE(stage.frame(), nullptr);
    const QSizeF box = stage.box();
    const double m = std::min(box.width(), box.height());
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const DiscoveryLevels lv = discoveryLevels(k, stage.frame()->entrance().value());
        EXPECT_NEAR(lv.mould, rows[k].mould, 1e-9);
        EXPECT_NEAR(lv.pill, rows[k].pill, 1e-9);
        const auto shot = stage.record();
        const DiscoveryShot s = read(*shot);
        const DiscoveryDish dish = discoveryDish(box, lv.pill);
        if (rows[k].halo) {
            // The colonies inside the clear ring are gone.
            EXPECT_LT(s.colonies, kDiscoveryColonies);
            for (const auto* c : discsOf(*shot, kColony))
                EXPECT_GT(QLineF(centreOf(c), dish.mould).length(), 0.5 * dish.radius);
        } else {
            EXPECT_EQ(s.colonies, kDiscoveryColonies);
        }
        EXPECT_EQ(s.mouldBlobs, rows[k].mould > 0 ? 1 : 0);
        EXPECT_EQ(s.year, rows[k].year);
        EXPECT_EQ(s.tealRings, rows[k].waves ? 3 : 0);
        EXPECT_EQ(s.tealDots, rows[k].waves ? 9 : 0);
        EXPECT_EQ(s.hearts, rows[k].hearts);
        EXPECT_EQ(s.lensRims, rows[k].lens ? 1 : 0);
        EXPECT_EQ(s.question, rows[k].lens);
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
    }
    // With the capsule the dish is at 68 % and moved left.
    const DiscoveryDish moved = discoveryDish(box, 1);
    EXPECT_NEAR(moved.radius, 0.68 * 0.36 * m, 1e-9);
    EXPECT_NEAR(moved.centre.x(), 0.35 * box.width(), 1e-9);
}

TEST(DiscoveryBuild, ColoniesComeUpInOrderAndTheHaloFadesItsEdge)
{
    for (int i : {0, 1, 22, 43}) {
        const double from = 0.375 * i / kDiscoveryColonies;
        const double whole = 0.625 + 0.375 * i / kDiscoveryColonies;
        EXPECT_NEAR(discoveryColonyShown(i, from), 0, 1e-12) << i;
        EXPECT_GT(discoveryColonyShown(i, from + 0.01), 0) << i;
        EXPECT_LT(discoveryColonyShown(i, whole - 0.01), 1) << i;
        EXPECT_NEAR(discoveryColonyShown(i, whole), 1, 1e-12) << i;
    }
    const double r = 100, z = 30;
    EXPECT_EQ(discoveryColonySurvives(20, z, r), 0);
    EXPECT_NEAR(discoveryColonySurvives(z + 6.5, z, r), 0.5, 1e-12);
    EXPECT_EQ(discoveryColonySurvives(z + 13, z, r), 1);
    // Half way through the first step the late colonies are not up yet.
    const DiscoveryShot half = read(*BuildStage::recordAt({519, 568}, discoveryPainter, 0, 0.3, 0));
    EXPECT_GT(half.colonies, 0);
    EXPECT_LT(half.colonies, kDiscoveryColonies);
}

// The clear ring, the spreading rings and their dots reach past the dish's edge and are cut there
// by geometry, not by a clip: nothing drawn from them lies outside the dish.
TEST(DiscoveryBuild, TheHaloAndItsRingsStayInsideTheDishWithoutAClip)
{
    const QSizeF box(519, 568);
    for (int step : {2, 3, 5})
        for (double t : {0.0, 0.2, 0.45, 0.8}) {
            SCOPED_TRACE(step);
            const auto shot = BuildStage::recordAt(box, discoveryPainter, t, 1, step);
            const DiscoveryDish dish = discoveryDish(box, discoveryLevels(step, 1).pill);
            int cut = 0;
            for (const auto& r : shot->records()) {
                const quint32 fill = r.fillColor().rgb() & 0xFFFFFF;
                const quint32 stroke = r.strokeColor().rgb() & 0xFFFFFF;
                const bool halo = r.kind == PaintRecord::Kind::Path && r.filled() && fill == 0xFFFFFF;
                const bool wave = r.kind == PaintRecord::Kind::Path && (fill == kTeal || stroke == kTeal);
                // Nothing is clipped, the capsule's two colours neither.
                EXPECT_FALSE(r.clipped);
                // The capsule's two halves, drawn turned beside the dish, are neither.
                if ((!halo && !wave) || r.transform.isRotating())
                    continue;
                if (r.filled() && r.fillColor().alphaF() < 0.01)
                    continue;  // a dot gone past the edge, drawn clear
                ++cut;
                // Every point of the outline within the dish (the curves stand for arcs to a
                // tenth of a pixel; whatever a missing cut leaves out reaches many pixels out).
                for (int k = 0; k <= 64; ++k)
                    EXPECT_LE(QLineF(r.path.pointAtPercent(k / 64.0), dish.centre).length(),
                              dish.radius + 0.1)
                        << t << " at " << k;
            }
            EXPECT_GE(cut, step == 2 ? 1 : 5) << t;
        }
}

TEST(DiscoveryBuild, GoingBackFromTheEndRemovesTheLensAndRegrowsTheCapsule)
{
    BuildStage stage("discovery_build");
    stage.settleOn(5);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 5 + 2600 + 20);
    ASSERT_EQ(stage.frame()->step(), 4);
    const DiscoveryLevels lv = discoveryLevels(4, stage.frame()->entrance().value());
    EXPECT_EQ(lv.lens, 0);
    EXPECT_LT(lv.pill, 0.05);
    const DiscoveryShot s = read(*stage.record());
    EXPECT_EQ(s.lensRims, 0);
    EXPECT_FALSE(s.question);
    // Going back to the halo removes the substance at once and opens the ring again.
    const DiscoveryLevels back = discoveryLevels(2, 0);
    EXPECT_EQ(back.wave, 0);
    EXPECT_EQ(back.halo, 0);
    EXPECT_EQ(back.year, 1);
}

}  // namespace
}  // namespace zirvel::explainer
