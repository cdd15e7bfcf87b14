// The picture puzzle area with a numbered 3 × 3 gradient picture made here: when the board
// shows, the finish, and the opponent's bar.
#include "app/features/duel/areas/puzzle_area.h"
#include "older_area_fixture.h"

#include <QPainter>

namespace zirvel::test {
namespace {

// Nine squares of a gradient, each with its number.
QImage numberedPicture()
{
    QImage image(300, 300, QImage::Format_ARGB32);
    QPainter p(&image);
    for (int i = 0; i < 9; ++i) {
        const QRect cell((i % 3) * 100, (i / 3) * 100, 100, 100);
        p.fillRect(cell, QColor::fromHsv(i * 36, 160, 230));
        p.drawText(cell, Qt::AlignCenter, QString::number(i));
    }
    return image;
}

class PuzzleAreaTest : public DuelAreaSceneTest {
protected:
    static DuelState puzzle(QList<int> arrangement, QString imageId = QStringLiteral("chem_03"))
    {
        DuelState s;
        s.phase = DuelPhase::playing;
        s.mode = DuelMode::puzzle;
        s.imageId = imageId;
        s.arrangement = std::move(arrangement);
        return s;
    }
    void open(const DuelState& s)
    {
        PuzzleActions a;
        a.tap = [this](int i) { taps.append(i); };
        a.loadPicture = [this](const QString& path) {
            loaded.append(path);
            return numberedPicture();
        };
        show(makePuzzleArea(s, std::move(a)), {640, 400});
    }
    QList<int> taps;
    QStringList loaded;
};

TEST_F(PuzzleAreaTest, OnlyNineTilesAndASafePictureIdShowABoard)
{
    open(puzzle({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(part(QStringLiteral("duel-puzzle-board")));
    update(puzzle({0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_FALSE(part(QStringLiteral("duel-puzzle-board")));
    update(puzzle({8, 1, 2, 3, 4, 5, 6, 7, 0}, QStringLiteral("../../secret")));
    EXPECT_FALSE(part(QStringLiteral("duel-puzzle-board")));
    EXPECT_TRUE(loaded.isEmpty()) << "no file is read for an id outside the pattern";

    update(puzzle({8, 1, 2, 3, 4, 5, 6, 7, 0}));
    ASSERT_TRUE(part(QStringLiteral("duel-puzzle-board")));
    EXPECT_EQ(loaded, QStringList{QStringLiteral("assets/images/puzzles/chem_03.jpg")});
    EXPECT_TRUE(shows(QStringLiteral("7/9")));
    EXPECT_TRUE(shows(QStringLiteral("Тэр"))) << "no opponent";
}

TEST_F(PuzzleAreaTest, AllNineInPlaceFinishAndStopTaps)
{
    open(puzzle({1, 0, 2, 3, 4, 5, 6, 7, 8}));
    const QRectF board = box(QStringLiteral("duel-puzzle-board"));
    const double side = std::min(board.width(), board.height());
    const QPointF topLeft = board.center() - QPointF(side / 2, side / 2);
    click(topLeft + QPointF(side / 6, side / 6));
    click(topLeft + QPointF(side / 2, side / 6));
    EXPECT_EQ(taps, (QList<int>{0, 1}));
    EXPECT_FALSE(part(QStringLiteral("duel-puzzle-finished")));

    DuelState done = puzzle({0, 1, 2, 3, 4, 5, 6, 7, 8});
    done.oppScore = 14;
    update(done);
    EXPECT_TRUE(shows(QStringLiteral("Дууслаа!")));
    click(topLeft + QPointF(side / 6, side / 6));
    EXPECT_EQ(taps.size(), 2) << "a finished board takes no taps";
    EXPECT_TRUE(shows(QStringLiteral("9/9")));
    EXPECT_TRUE(shows(QStringLiteral("14/9")));
}

}  // namespace
}  // namespace zirvel::test
