#include "app/features/race/race_board_view.h"

#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
using platform::ui::PaintRecord;

namespace {

QList<RaceTile> track(int n)
{
    QList<RaceTile> tiles(n);
    tiles[3].type = RaceTileType::rocket;
    tiles[n - 1].type = RaceTileType::finish;
    return tiles;
}

RacePlayer player(const QString& id, int pos, bool left = false)
{
    RacePlayer p;
    p.id = id;
    p.name = id;
    p.pos = pos;
    p.left = left;
    return p;
}

}  // namespace

TEST(RaceBoardView, RoadDashesRunEvery26UnitsAlongTheCentreLine)
{
    const RaceBoardMetrics m = RaceBoardMetrics::of(8, 300);
    platform::ui::RecordingDevice device(QSize(800, 400));
    {
        QPainter p(&device);
        paintRaceRoad(p, m, RaceTheme::volcano);
    }
    std::vector<const PaintRecord*> dashes;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Path))
        if (r->pen.widthF() == 3.5)
            dashes.push_back(r);
    const platform::ui::PathMeasure measure(raceRoadPath(m));
    const auto& contour = measure.contours().at(0);
    const std::vector<double> starts = raceDashStarts(contour.length());
    ASSERT_EQ(dashes.size(), starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        const QPointF begin = dashes[i]->path.elementAt(0);
        EXPECT_NEAR(QLineF(begin, contour.pointAt(starts[i])).length(), 0, 0.01) << i;
        EXPECT_NEAR(platform::ui::PathMeasure(dashes[i]->path).length(),
                    std::min(12.0, contour.length() - starts[i]), 0.05) << i;
    }
    // The edge then the road in the theme's colour, both under the dashes.
    const auto paths = device.ofKind(PaintRecord::Kind::Path);
    EXPECT_EQ(paths[0]->pen.widthF(), 58);
    EXPECT_EQ(paths[1]->pen.widthF(), 50);
    EXPECT_EQ(paths[1]->strokeColor().rgba(), RaceTheme(RaceTheme::volcano).track().rgba());
}

TEST(RaceBoardView, StillImageIsMadeOnceAndTokensSkipPlayersWhoLeft)
{
    test_support::TestEnv env;
    env.fakeTime();
    QGraphicsScene scene;
    auto* board = new RaceBoardView;
    scene.addItem(board);
    board->resize(1280, 504);
    RaceBoardInput input;
    input.tiles = track(25);
    input.players = {player("a", 1), player("b", 1, true), player("c", 5)};
    input.focusPos = 1;
    board->setInput(input);
    EXPECT_DOUBLE_EQ(board->scale(), 1.2);
    EXPECT_DOUBLE_EQ(board->metrics().width, 1764);
    EXPECT_EQ(board->stillBuilds(), 1);
    int tokens = 0;
    for (QGraphicsItem* child : board->content()->childItems())
        tokens += child->isWidget() ? 1 : 0;
    EXPECT_EQ(tokens, 2);

    // Moving players and changing the turn does not make the still image again.
    input.players[0].pos = 4;
    input.turnUserId = QStringLiteral("c");
    input.focusPos = 4;
    board->setInput(input);
    env.fakeTime().advanceMs(800);
    EXPECT_EQ(board->stillBuilds(), 1);
    input.theme = RaceTheme::space;
    board->setInput(input);
    EXPECT_EQ(board->stillBuilds(), 2);

    // No tiles: nothing shown, not an empty strip.
    input.tiles.clear();
    board->setInput(input);
    EXPECT_FALSE(board->isVisible());
}
