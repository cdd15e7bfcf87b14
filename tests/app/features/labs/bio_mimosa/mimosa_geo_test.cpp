#include "app/features/labs/bio_mimosa/model/mimosa_geo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace zirvel::labs::bio_mimosa;

namespace {
const QSizeF kStage(520, 596);
}

// A 520 × 596 stage: two pixels a unit, the stem on the centre line, the pot's bottom 12 above
// the stage's bottom edge; a narrower stage keeps the plant centred at its own scale.
TEST(MimosaGeo, ThePlantIsCentredOnTheStem)
{
    const MimosaGeo geo(kStage);
    EXPECT_DOUBLE_EQ(geo.u(), 2);
    EXPECT_DOUBLE_EQ(geo.map(270, 0).x(), 260);
    EXPECT_DOUBLE_EQ(geo.map(0, 300).y(), 596 - 12);
    EXPECT_DOUBLE_EQ(geo.map(0, 306).y(), 596);
    EXPECT_DOUBLE_EQ(geo.hitTolerance(), 34);

    const MimosaGeo wide(QSizeF(900, 298));
    EXPECT_DOUBLE_EQ(wide.u(), 1);
    EXPECT_DOUBLE_EQ(wide.map(270, 0).x(), 450);
    EXPECT_DOUBLE_EQ(wide.map(0, 306).y(), 298);
}

TEST(MimosaGeo, TheHitTestFindsWhatIsDrawn)
{
    const MimosaGeo geo(kStage);
    MimosaLab lab;
    // Each pinna of each leaf, half way between its pairs 2 and 3 (28.75 along): the lower pair.
    for (int leaf = 0; leaf < 4; ++leaf)
        for (int pinna = 0; pinna < 4; ++pinna) {
            SCOPED_TRACE(testing::Message() << leaf << "/" << pinna);
            const auto hit = geo.hitTest(geo.pinnaPoint(leaf, pinna, 0, 0, 28.75), lab, 0);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->leaf, leaf);
            EXPECT_EQ(hit->pinna, pinna);
            EXPECT_EQ(hit->pair, 2);
            EXPECT_NEAR(geo.hitTest(geo.pinnaPoint(leaf, pinna, 0, 0, 76), lab, 0)->pair, 9, 0);
        }
    // Where the pinnae start, the stalk and a pinna are equally near: the stalk keeps it.
    const auto atBase = geo.hitTest(geo.pinnaBase(1, 0), lab, 0);
    ASSERT_TRUE(atBase);
    EXPECT_EQ(atBase->pinna, -1);
    EXPECT_EQ(atBase->pair, 0);
    // A little way off the plant still counts, far off nothing does.
    const QPointF stalk = geo.stalkPoint(3, 0, 0.6);
    const auto near = geo.hitTest(stalk + QPointF(0, -20), lab, 0);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->leaf, 3);
    EXPECT_NEAR(near->distance, 20 * std::cos(20 * M_PI / 180), 1e-6);
    EXPECT_FALSE(geo.hitTest(QPointF(5, 5), lab, 0));
    EXPECT_FALSE(geo.hitTest(QPointF(515, 590), lab, 0));
}

// A fully drooped leaf 1 points 30° below the horizontal; the hit test follows it.
TEST(MimosaGeo, TheHitTestFollowsADroopedLeaf)
{
    const MimosaGeo geo(kStage);
    MimosaLab lab;
    lab.step = MimosaStep::hold;
    ASSERT_TRUE(lab.hold(1, 0));
    EXPECT_DOUBLE_EQ(MimosaGeo::leafAngle(1, lab.droopOf(1, 1)), -30);
    const QPointF d = geo.pinnaBase(1, 1) - geo.node(1);
    EXPECT_NEAR(std::atan2(-d.y(), d.x()) * 180 / M_PI, -30, 1e-9);
    const auto hit = geo.hitTest(geo.stalkPoint(1, 1, 0.6), lab, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->leaf, 1);
    EXPECT_EQ(hit->pinna, -1);
    // A folded pinna is drawn closer to its neighbours, and the hit test takes it where it is now.
    const QPointF folded = geo.pinnaPoint(1, 0, 1, 1, 70);
    const auto onFolded = geo.hitTest(folded, lab, 3);
    ASSERT_TRUE(onFolded);
    EXPECT_EQ(onFolded->leaf, 1);
    EXPECT_EQ(onFolded->pinna, 0);
    EXPECT_EQ(onFolded->pair, 8);
}

// The hint ring: on leaf 1 in the first step (its tip or its stalk), on the first open leaf of
// 2, 0, 3, 1 in the hold step, and nowhere once the step's action is done or a press is held.
TEST(MimosaGeo, TheHintPointsAtTheNextLeafToUse)
{
    const MimosaGeo geo(kStage);
    MimosaLab lab;
    EXPECT_EQ(mimosaHintPoint(geo, lab, 0, false), geo.pinnaPoint(1, 2, 0, 0, 72));
    lab.start = MimosaStart::base;
    EXPECT_EQ(mimosaHintPoint(geo, lab, 0, false), geo.stalkPoint(1, 0, 0.6));

    lab.step = MimosaStep::hold;
    const struct Row {
        std::vector<int> folded;
        int hinted;
    } rows[] = {{{}, 2}, {{2}, 0}, {{2, 0}, 3}, {{2, 0, 3}, 1}, {{0, 1, 2, 3}, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hinted);
        MimosaLab l;
        l.step = MimosaStep::hold;
        for (int leaf : r.folded)
            ASSERT_TRUE(l.touch(leaf, 0, 0, 0));
        EXPECT_EQ(mimosaHintPoint(geo, l, 1, false), geo.stalkPoint(r.hinted, 0, 0.6));
    }
    EXPECT_FALSE(mimosaHintPoint(geo, lab, 0, true));
    ASSERT_TRUE(lab.hold(2, 0));
    EXPECT_FALSE(mimosaHintPoint(geo, lab, 0, false));
    lab.step = MimosaStep::touch;
    lab.touched = true;
    EXPECT_FALSE(mimosaHintPoint(geo, lab, 0, false));
}

// The pill goes right of the point, left when the right is too narrow, below when neither fits.
TEST(MimosaGeo, TheHintPillFindsRoom)
{
    const double e = mimosaHintEstimate(7);
    ASSERT_DOUBLE_EQ(e, 109);
    const QSizeF pill(104, 30);
    const struct Row {
        QSizeF stage;
        QPointF at;
        QRectF expected;
    } rows[] = {
        {kStage, {300, 200}, {328, 184, 104, 30}},
        {kStage, {450, 200}, {422 - 104, 184, 104, 30}},
        {kStage, {300, 2}, {328, 6, 104, 30}},
        {kStage, {300, 590}, {328, 556, 104, 30}},
        {QSizeF(200, 300), {100, 100}, {45.5, 128, 104, 30}},
        {QSizeF(200, 300), {150, 290}, {150 - 28 - 104, 260, 104, 30}},
        {QSizeF(150, 300), {140, 290}, {35, 260, 104, 30}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at.x() << "," << r.at.y());
        EXPECT_EQ(mimosaHintPillRect(r.at, r.stage, 2, e, pill), r.expected);
    }
}
