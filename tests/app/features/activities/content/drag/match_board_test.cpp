#include "app/features/activities/content/drag/match_board.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>
#include <memory>

namespace zirvel {
namespace {

MatchPair pair(const QString& id, const QString& left, const QString& right = QStringLiteral("x"))
{
    MatchPair p;
    p.id = id;
    p.left = left;
    p.right = right;
    return p;
}

MatchBoard board(std::vector<MatchPair> pairs)
{
    std::vector<QString> order;
    for (const MatchPair& p : pairs)
        order.push_back(p.id);
    return MatchBoard(std::move(pairs), std::move(order));
}

using Links = std::vector<std::pair<QString, QString>>;

// The answers' column is never dealt facing its items (Fe beside Fer, Cu beside Cuivre): a draw
// that comes out solved is turned, any other draw is dealt as it came.
TEST(MatchBoard, TheDealNeverFacesEachAnswerWithItsItem)
{
    struct Case {
        const char* name;
        std::vector<QString> ids;
        double draw;  // every draw of the shuffle
        std::vector<QString> dealt;
    };
    const Case cases[] = {
        {"four pairs drawn in place", {"Fe", "Cu", "Ag", "Au"}, 0.999, {"Cu", "Ag", "Au", "Fe"}},
        {"two pairs drawn in place", {"Fe", "Cu"}, 0.999, {"Cu", "Fe"}},
        {"a drawn shuffle stays", {"Fe", "Cu", "Ag", "Au"}, 0.5, {"Fe", "Au", "Cu", "Ag"}},
        {"one pair has no other deal", {"Fe"}, 0.999, {"Fe"}},
    };
    for (const Case& c : cases) {
        platform::app::setUnseededRandom(
            std::make_shared<platform::app::ScriptedRandom>(std::vector<double>{c.draw}));
        std::vector<MatchPair> pairs;
        for (const QString& id : c.ids)
            pairs.push_back(pair(id, id));
        EXPECT_EQ(shuffledRightOrder(pairs), c.dealt) << c.name;
    }
    platform::app::setUnseededRandom(nullptr);
}

TEST(MatchBoard, LinkingDropsEveryOtherLinkOfEitherEnd)
{
    MatchBoard b = board({pair("A", "Fe"), pair("B", "Cu"), pair("X", "Ag"), pair("Y", "Au")});
    b.makeMatch("B", "X");
    b.makeMatch("A", "X");  // X was B's
    EXPECT_EQ(b.links(), (Links{{"A", "X"}}));
    b.makeMatch("A", "Y");  // A leaves X
    EXPECT_EQ(b.links(), (Links{{"A", "Y"}}));
    b.makeMatch("A", "Y");
    EXPECT_EQ(b.links(), (Links{{"A", "Y"}}));
    b.makeMatch("B", "B");
    EXPECT_EQ(b.links(), (Links{{"A", "Y"}, {"B", "B"}}));
    EXPECT_EQ(b.correctCount(), 1);
    EXPECT_FALSE(b.allCorrect());
    b.makeMatch("A", "A");
    b.makeMatch("X", "X");
    b.makeMatch("Y", "Y");
    EXPECT_TRUE(b.allCorrect());
}

TEST(MatchBoard, PillRuleMakesEveryNonPictureLeftItemAPillOrNone)
{
    struct Case {
        const char* name;
        std::vector<QString> lefts;
        std::vector<bool> pills;
    };
    const Case cases[] = {
        {"symbols stay balls", {"Fe", "Cu", "Ag"}, {false, false, false}},
        {"one Cyrillic letter", {"Fe", "Cu", "Мөнгө"}, {true, true, true}},
        {"five graphemes", {"Fe", "Cu", "Argon"}, {true, true, true}},
        {"four graphemes", {"Fe", "Argo"}, {false, false}},
        // Combining marks and emoji sequences are one grapheme each.
        {"marks count once",
         {"Fe", QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301")},
         {false, false}},
        {"bar makes a pill", {"Fe", "pic:melt|Хайлах"}, {true, true}},
        {"bare picture stays a circle", {"pic:melt", "Мөнгө"}, {false, true}},
    };
    for (const Case& c : cases) {
        std::vector<MatchPair> pairs;
        for (int i = 0; i < int(c.lefts.size()); ++i)
            pairs.push_back(pair(QString::number(i), c.lefts[i]));
        MatchBoard b = board(pairs);
        for (int i = 0; i < int(c.lefts.size()); ++i)
            EXPECT_EQ(b.isPill(i), c.pills[i]) << c.name << " item " << i;
    }
}

TEST(MatchBoard, GeometryOfFivePairsAndTheLeftInset)
{
    MatchGeometry g = matchGeometry({988, 500}, 5, false);
    EXPECT_DOUBLE_EQ(g.boardHeight, 500);
    EXPECT_DOUBLE_EQ(g.circleSize, 92);
    EXPECT_DOUBLE_EQ(g.cardHeight, 90);
    EXPECT_DOUBLE_EQ(g.leftInset, 4);
    EXPECT_DOUBLE_EQ(matchGeometry({987, 500}, 5, false).leftInset, 78);
    EXPECT_DOUBLE_EQ(g.left[0].x(), 4 + 46);
    EXPECT_DOUBLE_EQ(g.left[2].y(), 250);
    EXPECT_DOUBLE_EQ(g.right[0].x(), 860 - 0.36 * 860 / 2 - 4);

    MatchGeometry pills = matchGeometry({700, 300}, 3, true);
    EXPECT_DOUBLE_EQ(pills.pillWidth, 210);
    EXPECT_DOUBLE_EQ(pills.pillHeight, 84);
}

TEST(MatchBoard, HitTestOfACardIncludesItsLeftEdgeOnly)
{
    MatchBoard b = board({pair("A", "Fe"), pair("B", "Cu")});
    const MatchGeometry g = matchGeometry({860, 240}, 2, false);
    const QPointF c = g.right[0];
    const double a = (g.cardWidth + 10) / 2;
    const double h = (g.cardHeight + 10) / 2;
    EXPECT_EQ(b.hitTest(g, true, {c.x() - a, c.y()}), QStringLiteral("right:A"));
    EXPECT_EQ(b.hitTest(g, true, {c.x() + a, c.y()}), std::nullopt);
    EXPECT_EQ(b.hitTest(g, true, {c.x(), c.y() - h}), QStringLiteral("right:A"));
    EXPECT_EQ(b.hitTest(g, true, {c.x(), c.y() + h}), std::nullopt);
    // Only the opposite column counts.
    EXPECT_EQ(b.hitTest(g, false, c), std::nullopt);
    const QPointF l = g.left[1];
    EXPECT_EQ(b.hitTest(g, false, l + QPointF(g.circleSize / 2 + 7.9, 0)),
              QStringLiteral("left:B"));
    EXPECT_EQ(b.hitTest(g, false, l + QPointF(g.circleSize / 2 + 8, 0)), std::nullopt);
}

}  // namespace
}  // namespace zirvel
