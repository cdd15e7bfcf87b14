#include "app/features/simulators/sims/hormones/model/hm_layout.h"

#include <gtest/gtest.h>

namespace zirvel::hormones {
namespace {

TEST(HmLayout, CompactAndTwoLineTitleThresholds)
{
    EXPECT_TRUE(hmCompact(791));
    EXPECT_FALSE(hmCompact(792));
    EXPECT_TRUE(hmTitleTwoLines(851));
    EXPECT_FALSE(hmTitleTwoLines(852));
    EXPECT_EQ(hmBottomBarHeight(200), 48);
    EXPECT_EQ(hmBottomBarHeight(325), 52);
    EXPECT_EQ(hmBottomBarHeight(900), 58);
}

TEST(HmLayout, ThyroxineTagsEveryOrganAndKeepsTagsApart)
{
    for (bool compact : {false, true}) {
        // Room beside the organs for every tag near its own.
        const QSizeF canvas(300, compact ? 340 : 300);
        HmRelease r{HmHormone::thyroxine, std::nullopt, 0};
        EXPECT_TRUE(hmOrganTags(&r, canvas, compact).empty());
        r.t = r.duration();
        const std::vector<HmOrganTag> tags = hmOrganTags(&r, canvas, compact);
        ASSERT_EQ(tags.size(), 8u);
        for (const HmOrganTag& tag : tags) {
            EXPECT_EQ(tag.right, tag.organ != HmOrgan::liver) << int(tag.organ);
            EXPECT_EQ(tag.box.width(), tag.organ == HmOrgan::thyroid ? 96 : compact ? 84 : 72);
            EXPECT_GE(tag.box.left(), 0);
            EXPECT_LE(tag.box.right(), canvas.width());
        }
        for (size_t i = 0; i < tags.size(); ++i) {
            for (size_t j = i + 1; j < tags.size(); ++j)
                EXPECT_FALSE(tags[i].box.intersects(tags[j].box)) << i << " " << j;
        }
        // The lungs' anchor is 14 body units above the heart's: its tag is moved below.
        const QRectF heart = tags[2].box;
        const QRectF lungs = tags[3].box;
        const auto [scale, offset] = hmBodyFit(canvas);
        const double unshifted = offset.y() + 108 * scale - heart.height() / 2;
        EXPECT_GT(lungs.top(), unshifted);
        EXPECT_GE(lungs.top(), heart.bottom());
        const double moves = (lungs.top() - unshifted) / (heart.height() + 1);
        EXPECT_NEAR(moves, std::round(moves), 1e-9);
    }
}

// A short, narrow canvas (a small window's body card) has no room below the lowest organ for the
// tags pushed down: they take free rows above or on the other side, and stay inside.
TEST(HmLayout, ThyroxineTagsStayInsideAShortCanvas)
{
    // The compact body card of a 667×375 window, one too narrow for two tags side by side, and
    // short ones that leave two columns or one.
    const std::pair<QSizeF, bool> cases[] = {{QSizeF(131, 247), true}, {QSizeF(300, 300), true},
                                             {QSizeF(180, 190), false}, {QSizeF(230, 150), false}};
    for (const auto& [canvas, compact] : cases) {
        {
            HmRelease r{HmHormone::thyroxine, std::nullopt, 0};
            r.t = r.duration();
            const std::vector<HmOrganTag> tags = hmOrganTags(&r, canvas, compact);
            ASSERT_EQ(tags.size(), 8u);
            for (const HmOrganTag& tag : tags)
                EXPECT_TRUE(QRectF(QPointF(0, 0), canvas).contains(tag.box))
                    << canvas.width() << "x" << canvas.height() << " organ " << int(tag.organ) << " top "
                    << tag.box.top();
            for (size_t i = 0; i < tags.size(); ++i)
                for (size_t j = i + 1; j < tags.size(); ++j)
                    EXPECT_FALSE(tags[i].box.intersects(tags[j].box)) << i << " " << j;
        }
    }
}

TEST(HmLayout, TagsFollowTheReleaseAndOnlyAnsweringOrgans)
{
    HmRelease tsh{HmHormone::tsh, HmOrgan::thyroid, 0};
    tsh.t = hmReachTime(HmGland::pituitary, HmOrgan::thyroid) - 0.01;
    EXPECT_TRUE(hmOrganTags(&tsh, QSizeF(200, 300), false).empty());
    tsh.t = tsh.duration();
    const std::vector<HmOrganTag> tags = hmOrganTags(&tsh, QSizeF(200, 300), false);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].organ, HmOrgan::thyroid);
    EXPECT_TRUE(tags[0].right) << "the thyroid's tag stands right of the middle line";
    EXPECT_TRUE(hmOrganTags(nullptr, QSizeF(200, 300), false).empty());
    // A canvas too narrow for a tag: brought inside from the left edge.
    HmRelease glucagon{HmHormone::glucagon, std::nullopt, 10};
    const std::vector<HmOrganTag> liver = hmOrganTags(&glucagon, QSizeF(60, 300), false);
    ASSERT_EQ(liver.size(), 1u);
    EXPECT_EQ(liver[0].box.left(), 0);
}

TEST(HmLayout, GaugeZonesAndMarkerEnds)
{
    const std::vector<HmGaugeZone> level = hmGaugeZones(false);
    ASSERT_EQ(level.size(), 3u);
    EXPECT_DOUBLE_EQ(level[0].to - level[0].from, 0.25);
    EXPECT_DOUBLE_EQ(level[1].to - level[1].from, 0.18);
    EXPECT_DOUBLE_EQ(level[2].to - level[2].from, 0.57);
    EXPECT_EQ(level[2].to, 1);
    EXPECT_DOUBLE_EQ(hmGaugeZones(true)[0].to, 0.25);
    // TSH 0 and TSH of 3 and more: the marker at the ends.
    EXPECT_EQ(hmGaugeMarkerLeft(100, 0.0 / 3), 0);
    EXPECT_EQ(hmGaugeMarkerLeft(100, 3.0 / 3), 96);
    EXPECT_EQ(hmGaugeMarkerLeft(100, 4.2 / 3), 96);
    EXPECT_EQ(hmGaugeMarkerLeft(100, 0.5), 48);
    EXPECT_EQ(hmGaugeMarkerLeft(2, 0.5), 0) << "a bar narrower than the marker";
}

TEST(HmLayout, ArrowsThickenWithTheLevel)
{
    EXPECT_DOUBLE_EQ(hmArrowWidth(3), 9);
    EXPECT_DOUBLE_EQ(hmArrowWidth(0), 1.5);
    EXPECT_DOUBLE_EQ(hmArrowWidth(1), 4.1);
    EXPECT_DOUBLE_EQ(hmFeedbackWidth(3, true), 5);
    EXPECT_DOUBLE_EQ(hmFeedbackWidth(3, false), 1.4);
    const HmArrowShape a = hmArrow({0, 0}, {0, 100}, hmArrowWidth(3), false);
    ASSERT_EQ(a.strokes.size(), 1u);
    EXPECT_EQ(a.strokes[0].p2(), QPointF(0, 94));
    EXPECT_EQ(a.head[0], QPointF(0, 100));
    EXPECT_NEAR(std::abs(a.head[1].x()), 8.1, 1e-12) << "the head is 8.1 wide on each side";
    EXPECT_NEAR(a.head[1].y(), 100 - 1.6 * 8.1, 1e-12);
    const HmArrowShape d = hmArrow({0, 0}, {30, 0}, 2, true);
    ASSERT_EQ(d.strokes.size(), 3u);
    EXPECT_EQ(d.strokes.back().p2(), QPointF(22, 0)) << "the last dash stops 8 short";
    EXPECT_EQ(hmDashes({0, 0}, {0, 21}).back(), QLineF(QPointF(0, 18), QPointF(0, 21)));
}

TEST(HmLayout, GraphScaleClampsLevelsToThePlot)
{
    const HmGraphFrame f = hmGraphFrame(QSizeF(300, 200), 10);
    EXPECT_EQ(f.plot.left(), 46);
    EXPECT_EQ(f.y(5), f.plot.top());
    EXPECT_EQ(f.y(-1), f.plot.bottom());
    EXPECT_EQ(hmGraphFrame(QSizeF(300, 200), 12.5).plot.left(), 54);
}

TEST(HmLayout, TimelineLabelsStayInsideEvenOnANarrowCanvas)
{
    const HmTimelineFrame wide = hmTimelineFrame(QSizeF(400, 100), 10);
    EXPECT_EQ(wide.left, 58);
    EXPECT_EQ(wide.right, 390);
    EXPECT_DOUBLE_EQ(wide.x(0.001), 58);
    EXPECT_DOUBLE_EQ(wide.x(600), 58 + hmTimeFrac(600) * 332);
    EXPECT_EQ(hmTickLabelLeft(wide.x(0.001), 30, wide, 400, std::nullopt), 54);
    EXPECT_EQ(hmTickLabelLeft(wide.x(600), 30, wide, 400, std::nullopt), 370);
    // Narrower than the axis' start plus the label: the bounds cross, the left bound holds.
    const HmTimelineFrame narrow = hmTimelineFrame(QSizeF(70, 100), 10);
    EXPECT_EQ(hmTickLabelLeft(narrow.x(10), 30, narrow, 70, std::nullopt), 54);
    // The large layout places the labels from the right, each 5 clear of the one before.
    const HmTimelineFrame large = hmTimelineFrame(QSizeF(300, 100), 12.5);
    EXPECT_TRUE(large.large);
    EXPECT_EQ(hmTimelineTicks(true).front(), 600);
    EXPECT_EQ(hmTickLabelLeft(large.x(10), 40, large, 300, 200.0), 155);
}

}  // namespace
}  // namespace zirvel::hormones
