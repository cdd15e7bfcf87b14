#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/lab/read_volume_game.h"
#include "app/features/activities/content/lab/volume_reading.h"
#include "platform/ui/layout/pager.h"

#include "../answer_game_fixture.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <cstdlib>

namespace zirvel {
namespace {

class ReadVolumeGameTest : public test::AnswerGameTest {
protected:
    ReadVolumeGame* openGame(bool inExam = false, QSizeF size = {1280, 720})
    {
        game = open<ReadVolumeGame>(
            [](ActivityGameInputs in) {
                auto items = volume::readItems(boost::json::parse(R"({"items":[
                    {"volume":30,"options":[20,30,40],"correct":1},
                    {"volume":12,"max":20,"options":[10,12,14,16,18],"correct":1},
                    {"volume":45,"options":[40,45],"correct":1}]})")
                                                   .as_object());
                return new ReadVolumeGame(QStringLiteral("Эзлэхүүн"), QStringLiteral("Баяр хүргэе! ✨"),
                                          std::move(items), std::move(in), nullptr);
            },
            size, inExam);
        return game;
    }
    void pickOn(int item, int option)
    {
        tap(QStringLiteral("volume-option-%1-%2").arg(item).arg(option));
    }
    void done()
    {
        tap(QStringLiteral("volume-done"));
        settle(400);
    }

    ReadVolumeGame* game = nullptr;
};

TEST_F(ReadVolumeGameTest, DoneOnARightItemMovesToOneStillWrong)
{
    openGame();
    done();  // unanswered
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    pickOn(0, 1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    done();  // right: on to the next one not right
    EXPECT_EQ(game->current(), 1);
    pickOn(1, 4);  // wrong
    game->pager()->jumpToPage(2);
    settle();
    pickOn(2, 1);
    done();  // right here, item 2 wrong: wraps back to it
    EXPECT_EQ(game->current(), 1);
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    pickOn(1, 1);
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(ReadVolumeGameTest, TheDotsAloneTurnThePages)
{
    openGame();
    EXPECT_FALSE(item(QStringLiteral("volume-prev"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("volume-next"))->isVisible());
    const QRectF first = item(QStringLiteral("volume-dot/0"))->sceneBoundingRect();
    EXPECT_DOUBLE_EQ(first.height(), 12);
    EXPECT_DOUBLE_EQ(first.width(), 22);
    tap(QStringLiteral("volume-dot/2"));
    settle();
    EXPECT_EQ(game->current(), 2);
}

TEST_F(ReadVolumeGameTest, APickedTileTakesItsColourOverAShortChange)
{
    openGame();
    const QString key = QStringLiteral("volume-option-0-0");
    QGraphicsItem* tile = item(key);
    ASSERT_TRUE(tile);
    // A point of the tile's fill, clear of the badge, the label and the check.
    const QRectF r = tile->sceneBoundingRect();
    const QPointF fill(r.right() - 50, r.top() + 7);
    const auto colourAt = [this, fill] {
        QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, image.rect(), scene.sceneRect());
        return image.pixelColor(fill.toPoint());
    };
    const QColor picked = volume::optionColor(0);
    const QColor before = colourAt();
    click(centreOf(key));
    settle(40);
    const QColor midway = colourAt();
    settle(200);
    const QColor after = colourAt();
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
               && std::abs(a.blue() - b.blue()) <= 2;
    };
    EXPECT_FALSE(near(before, picked));
    EXPECT_FALSE(near(midway, picked));
    EXPECT_FALSE(near(midway, before));
    EXPECT_TRUE(near(after, picked));
}

// The mark in a picked option's disc: a tick in the option's colour, and once a check refuses the
// pick a red cross inside its red ring, as the quiz marks it (never a tick in a refused option).
TEST_F(ReadVolumeGameTest, ARefusedPickCarriesARedCrossNotATick)
{
    openGame();
    const QString key = QStringLiteral("volume-option-0-2");  // 40 ml, the orange option
    const QColor option = volume::optionColor(2);
    const QColor red = QColor::fromRgba(AppColors::red);
    const auto count = [this, &key](const QColor& colour) {
        QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, image.rect(), scene.sceneRect());
        painter.end();
        // The white disc of the mark, at the tile's right end.
        const QRectF r = item(key)->sceneBoundingRect();
        const QRect disc = QRectF(r.right() - 36, r.center().y() - 12, 24, 24).toRect();
        int n = 0;
        for (int y = disc.top(); y <= disc.bottom(); ++y)
            for (int x = disc.left(); x <= disc.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - colour.red()) <= 16 && std::abs(c.green() - colour.green()) <= 16
                     && std::abs(c.blue() - colour.blue()) <= 16;
            }
        return n;
    };
    pickOn(0, 2);
    settle(300);
    EXPECT_GT(count(option), 0) << "a pick not yet checked is ticked in its colour";
    EXPECT_EQ(count(red), 0);
    done();
    ASSERT_EQ(game->feedback(), FeedbackState::wrong);
    EXPECT_GT(count(red), 0) << "the refused pick's mark is red";
    EXPECT_EQ(count(option), 0) << "no tick in the option's colour is left";
}

TEST_F(ReadVolumeGameTest, InAnExamDoneWalksTheUnansweredThenReports)
{
    openGame(true);
    pickOn(0, 0);  // wrong, but answered
    done();
    EXPECT_EQ(game->current(), 1);
    done();  // unanswered: reports at once
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(ReadVolumeGameTest, TheCardsKeepTheirPlaceAtSmallSizes)
{
    openGame(false, {854, 480});
    const QRectF pager = game->pager()->sceneBoundingRect();
    EXPECT_NEAR(pager.left(), 70, 0.5);
    EXPECT_NEAR(pager.right(), 854 - 24, 0.5);
    EXPECT_NEAR(pager.top(), 85, 0.5);  // under the title and the band kept for the pill
    EXPECT_NEAR(pager.bottom(), 480 - 96, 0.5);
    openGame(false, {1280, 900});  // never above 540 high, centred
    EXPECT_NEAR(game->pager()->sceneBoundingRect().height(), 540, 0.5);
}

}  // namespace
}  // namespace zirvel
