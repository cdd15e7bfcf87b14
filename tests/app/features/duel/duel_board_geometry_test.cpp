// The duel's element board: rows, height and which cell a tap reaches, on the shipped table.
#include "app/data/elements/element_data.h"
#include "app/features/duel/areas/duel_board_geometry.h"

#include <QFile>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

const std::vector<QuizElement>& table()
{
    static const std::vector<QuizElement> elements = [] {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/periodic_table.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return readPeriodicTableText(QString::fromUtf8(file.readAll()), ElementReading::tolerant)
            .elements;
    }();
    return elements;
}

TEST(DuelBoard, RowsAndHeightFollowTheHighestElementShownWithTheGapBeforeTheFBlock)
{
    ASSERT_EQ(table().size(), 118u);
    struct Case {
        int max, rows;
        double height;
    };
    for (const Case c : {Case{54, 5, 384}, Case{56, 6, 460}, Case{57, 8, 8 * 72 + 7 * 4 + 10 + 8},
                         Case{118, 9, 9 * 72 + 8 * 4 + 10 + 8}, Case{0, 1, 80}}) {
        EXPECT_EQ(duelBoardRows(table(), c.max), c.rows) << c.max;
        EXPECT_DOUBLE_EQ(duelBoardHeight(table(), c.max), c.height) << c.max;
        EXPECT_DOUBLE_EQ(duelBoardAspect(table(), c.max), 1256 / c.height) << c.max;
    }
    EXPECT_EQ(duelBoardRows({}, 54), 1);
}

TEST(DuelBoard, ATapReachesACellOnlyWithATapFunctionAndATappableLook)
{
    const DuelCellLook open{.tappable = true};
    const DuelCellLook shut{};
    const DuelCellLookFn all = [&](const QuizElement&) -> const DuelCellLook& { return open; };
    const DuelCellLookFn notNeon = [&](const QuizElement& e) -> const DuelCellLook& {
        return e.number == 10 ? shut : open;
    };
    const QPointF neon(17 * 70 + 30, 76 + 30);  // row 2, column 18
    EXPECT_EQ(duelBoardTapAt(table(), 54, all, true, neon), 10);
    EXPECT_EQ(duelBoardTapAt(table(), 54, all, false, neon), std::nullopt);
    EXPECT_EQ(duelBoardTapAt(table(), 54, notNeon, true, neon), std::nullopt);
    EXPECT_EQ(duelBoardTapAt(table(), 9, all, true, neon), std::nullopt);  // not on the board
    // Between two cells: nothing.
    EXPECT_EQ(duelBoardTapAt(table(), 54, all, true, QPointF(67, 30)), std::nullopt);
    // The f-block rows start 10 lower: just under row 8's top without the gap is empty.
    const double row8 = 7 * 76;
    EXPECT_EQ(duelBoardTapAt(table(), 118, all, true, QPointF(2 * 70 + 30, row8 + 5)),
              std::nullopt);
    EXPECT_EQ(duelBoardTapAt(table(), 118, all, true, QPointF(2 * 70 + 30, row8 + 15)), 57);
}

}  // namespace
}  // namespace zirvel
