#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/activities/content/drag/solvent_solute_game.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/motion/drag_drop.h"

#include "../answer_game_fixture.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

class SolventSoluteGameTest : public test::AnswerGameTest {
protected:
    SolventSoluteGame* openGame(bool inExam = false, QSizeF size = {1280, 720})
    {
        game = open<SolventSoluteGame>(
            [](ActivityGameInputs in) {
                return new SolventSoluteGame(QStringLiteral("Уусгагч ба ууссан бодис"),
                                             QStringLiteral("Баяр хүргэе! ✨"), std::move(in),
                                             nullptr);
            },
            size, inExam);
        return game;
    }
    QPointF chipAt(int chip) const
    {
        auto* c = game->chip(chip);
        return c->mapToScene(c->rect().center());
    }
    QPointF zoneAt(int zone) const
    {
        auto* z = game->zone(zone);
        return z->mapToScene(z->rect().center() + QPointF(0, z->rect().height() / 4));
    }
    void dragChip(int chip, QPointF to)
    {
        drag(chipAt(chip), to);
        settle(600);
    }
    void done() { tap(QStringLiteral("solvent-done")); }
    void solveRound()
    {
        dragChip(0, zoneAt(0));
        dragChip(1, zoneAt(1));
        done();
    }

    SolventSoluteGame* game = nullptr;
};

TEST_F(SolventSoluteGameTest, DraggingBothChipsRightSolvesTheRound)
{
    openGame();
    dragChip(1, zoneAt(0));  // the solute into the solvent zone
    EXPECT_EQ(game->board().zoneOf(1), 0);
    EXPECT_TRUE(game->chip(1)->parentItem() && game->zone(0)->isAncestorOf(game->chip(1)));
    dragChip(0, zoneAt(0));  // a full zone refuses the other chip
    EXPECT_FALSE(game->board().zoneOf(0));
    dragChip(0, zoneAt(1));
    done();  // swapped
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    dragChip(1, QPointF(640, 700));  // a placed chip dropped outside goes back to the tray
    EXPECT_FALSE(game->board().zoneOf(1));
    EXPECT_EQ(game->feedback(), FeedbackState::none);  // and the move cleared the red banner
    dragChip(0, zoneAt(0));
    dragChip(1, zoneAt(1));
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3100);
    EXPECT_EQ(game->board().round(), 1);
    EXPECT_EQ(game->board().placedCount(), 0);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(SolventSoluteGameTest, ChipsTakeTheWidthOfTheirTextInEveryRound)
{
    openGame(false, {854, 480});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int c = 0; c < 2; ++c) {
            auto* face = static_cast<ChoicePill*>(game->chip(c)->content());
            const double text = face->label()->preferredSizeFor({-1, -1}).width();
            EXPECT_GT(text, 10);
            EXPECT_GE(game->chip(c)->size().width(), text + 32 - 0.5);
        }
        solveRound();
        settle(3100);
    }
}

TEST_F(SolventSoluteGameTest, SelectingKeepsTheWrongBannerAndPlacingByTapClearsIt)
{
    openGame();
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    click(chipAt(0));
    settle(100);
    EXPECT_EQ(game->board().selected(), 0);
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    click(zoneAt(1));
    settle(100);
    EXPECT_EQ(game->board().zoneOf(0), 1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    click(chipAt(0));  // a tap on a placed chip sends it back
    settle(100);
    EXPECT_FALSE(game->board().zoneOf(0));
}

TEST_F(SolventSoluteGameTest, AChipFromTheTrayDroppedOutsideChangesNothing)
{
    openGame();
    press(chipAt(0));
    moveTo(chipAt(0), QPointF(640, 690), 8);
    EXPECT_TRUE(game->chip(0)->isDragging());
    EXPECT_DOUBLE_EQ(game->chip(0)->opacity(), 0.25);
    release(QPointF(640, 690));
    settle(600);
    EXPECT_EQ(game->board().placedCount(), 0);
    EXPECT_TRUE(game->tray()->isAncestorOf(game->chip(0)));
}

TEST_F(SolventSoluteGameTest, InAnExamOneChipRecordsNotSolvedAndReportsOfSix)
{
    openGame(true);
    solveRound();  // round 1 solved: moves on at once
    EXPECT_EQ(game->board().round(), 1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    dragChip(0, zoneAt(0));
    done();  // one chip: recorded, reported
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 6}}));
    EXPECT_EQ(game->dots()->dots()[0].fill, QColor::fromRgba(0xFFFFD166));

    openGame(true);
    done();  // nothing placed: reported, nothing recorded
    EXPECT_EQ(reports.back(), (std::pair<int, int>{0, 6}));
}

TEST_F(SolventSoluteGameTest, TheSixthRoundEndsWithTheSuccessLabelAndOneDoneCall)
{
    openGame();
    for (int r = 0; r < 6; ++r) {
        solveRound();
        settle(3100);
    }
    EXPECT_EQ(game->board().round(), 5);
    EXPECT_EQ(doneCalls, 1);
}

}  // namespace
}  // namespace zirvel
