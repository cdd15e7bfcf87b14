// The noughts-and-crosses board's grid, winning line and panel rules.
#include "app/features/duel/areas/xo_board_geometry.h"

#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using platform::ui::PaintRecord;

TEST(XoBoard, ThreeColumnsAndAsManyRowsAsTheCellsNeedOnTheSameSquare)
{
    const XoGrid nine = xoGrid(9, 300);
    EXPECT_EQ(nine.rows, 3);
    EXPECT_DOUBLE_EQ(nine.w, (300 - 14) / 3.0);
    EXPECT_DOUBLE_EQ(nine.h, nine.w);
    const XoGrid twelve = xoGrid(12, 300);
    EXPECT_EQ(twelve.rows, 4);
    EXPECT_DOUBLE_EQ(twelve.h, (300 - 21) / 4.0);
    EXPECT_DOUBLE_EQ(twelve.cellRect(11).bottom(), 300);
    EXPECT_DOUBLE_EQ(twelve.cellRect(11).right(), 300);
    EXPECT_EQ(xoGrid(0, 300).rows, 1);
    EXPECT_EQ(xoGrid(9, 401).gap, 10);
    EXPECT_EQ(xoGrid(9, 400).gap, 7);
}

TEST(XoBoard, TheWinningLineRunsPastItsEndCellsInkUnderYellow)
{
    const XoGrid g = xoGrid(9, 300);
    platform::ui::RecordingDevice device(QSize(400, 400));
    {
        QPainter p(&device);
        paintXoWinLine(&p, g, {0, 4, 8});
    }
    const auto lines = device.ofKind(PaintRecord::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    const double l = xoWinLineWidth(g);
    EXPECT_DOUBLE_EQ(l, std::max(0.07 * g.w, 5.0));
    EXPECT_EQ(lines[0]->strokeColor(), QColor::fromRgba(0xFF2A1F1D));
    EXPECT_DOUBLE_EQ(lines[0]->pen.widthF(), l + 5);
    EXPECT_EQ(lines[1]->strokeColor(), QColor::fromRgba(0xFFFFD166));
    EXPECT_DOUBLE_EQ(lines[1]->pen.widthF(), l);
    EXPECT_EQ(lines[1]->pen.capStyle(), Qt::RoundCap);
    const QLineF centres(g.centre(0), g.centre(8));
    EXPECT_NEAR(lines[1]->line.length(), centres.length() + 2 * 0.08 * 300, 1e-9);
    EXPECT_NEAR(lines[1]->line.center().x(), centres.center().x(), 1e-9);

    // A line with any index outside the board, or of one cell, draws nothing.
    for (const QList<int>& bad : {QList<int>{0, 4, 9}, QList<int>{-1, 0, 1}, QList<int>{4}}) {
        platform::ui::RecordingDevice none(QSize(400, 400));
        QPainter p(&none);
        paintXoWinLine(&p, g, bad);
        p.end();
        EXPECT_TRUE(none.records().empty()) << bad.size();
    }
}

TEST(XoBoard, TheRingTurnsRedFromFiveSecondsOnTheOwnTurnOnly)
{
    EXPECT_TRUE(xoRingUrgent(true, 5));
    EXPECT_FALSE(xoRingUrgent(true, 6));
    EXPECT_FALSE(xoRingUrgent(false, 2));
}

TEST(XoBoard, UnknownElementsShowTheirNumber)
{
    std::vector<QuizElement> list(1);
    list[0].number = 8;
    list[0].symbol = QStringLiteral("O");
    EXPECT_EQ(xoElementSymbol(8, list), u"O");
    EXPECT_EQ(xoElementSymbol(119, list), u"#119");
    EXPECT_EQ(xoElementSymbol(std::nullopt, list), u"");
}

TEST(XoBoard, AWrongTryBadgeShowsOnlyAfterAJudgedWrongAnswerOnAFreeLiveCell)
{
    std::vector<QuizElement> list(1);
    list[0].number = 11;
    list[0].symbol = QStringLiteral("Na");
    XoExt xo;
    xo.board = 0;
    xo.cells = QList<XoCell>(9);
    XoMove wrong;
    wrong.by = QStringLiteral("you");
    wrong.cell = 4;
    wrong.number = 11;
    xo.lastMove = wrong;
    EXPECT_EQ(xoWrongTrySymbol(xo, 4, true, list), u"Na");
    EXPECT_EQ(xoWrongTrySymbol(xo, 3, true, list), std::nullopt);
    EXPECT_EQ(xoWrongTrySymbol(xo, 4, false, list), std::nullopt);  // the board is over

    XoExt timedOut = xo;
    timedOut.lastMove->timeout = true;
    EXPECT_EQ(xoWrongTrySymbol(timedOut, 4, true, list), std::nullopt);
    XoExt right = xo;
    right.lastMove->correct = true;
    EXPECT_EQ(xoWrongTrySymbol(right, 4, true, list), std::nullopt);
    XoExt taken = xo;
    taken.cells[4].owner = QStringLiteral("opp");
    EXPECT_EQ(xoWrongTrySymbol(taken, 4, true, list), std::nullopt);
    XoExt dead = xo;
    dead.cells[4].dead = true;
    EXPECT_EQ(xoWrongTrySymbol(dead, 4, true, list), std::nullopt);
    XoExt cleared = xo;
    cleared.lastMove.reset();  // a new board
    EXPECT_EQ(xoWrongTrySymbol(cleared, 4, true, list), std::nullopt);
}

}  // namespace
}  // namespace zirvel
