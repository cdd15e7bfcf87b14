#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/sticker_button.h"
#include "overlay_fixture.h"
#include "platform/ui/layout/stack.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {
QCoro::Task<void> noted(std::vector<std::pair<int, int>>* log, int correct, int total)
{
    log->emplace_back(correct, total);
    co_return;
}
}  // namespace

TEST(ExamAttempt, ReportClampsTheScoreAndNeedsAMarker)
{
    std::vector<std::pair<int, int>> submitted;
    auto* game = new QGraphicsWidget;
    ExamAttempt attempt(game, [&](int c, int t) { return noted(&submitted, c, t); });
    const std::tuple<int, int, std::pair<int, int>> cases[] = {
        {5, 0, {1, 1}},  {0, 0, {0, 1}}, {7, 5, {5, 5}},
        {-2, 5, {0, 5}}, {3, 5, {3, 5}}, {2, -4, {1, 1}},
    };
    for (const auto& [correct, total, expected] : cases) {
        submitted.clear();
        EXPECT_TRUE(ExamAttempt::report(game, correct, total));
        ASSERT_EQ(submitted.size(), 1u);
        EXPECT_EQ(submitted.front(), expected) << correct << "/" << total;
    }
    EXPECT_TRUE(ExamAttempt::isActive(game));

    QGraphicsWidget free;
    submitted.clear();
    EXPECT_FALSE(ExamAttempt::isActive(&free));
    EXPECT_FALSE(ExamAttempt::report(&free, 3, 5));
    EXPECT_TRUE(submitted.empty());
}

TEST(ExamAttempt, DeltaLabelAndPanelLeft)
{
    EXPECT_EQ(deltaLabel(12), "+12%");
    EXPECT_EQ(deltaLabel(-7), QString::fromUtf8("\u22127%"));
    EXPECT_EQ(deltaLabel(0), "0%");
    EXPECT_EQ(activityPanelLeft(999), 84);
    EXPECT_EQ(activityPanelLeft(1000), 20);
    EXPECT_EQ(TopicTestDeltaChip::toneOf(3), AppColors::green);
    EXPECT_EQ(TopicTestDeltaChip::toneOf(0), AppColors::muted);
    EXPECT_EQ(TopicTestDeltaChip::toneOf(-1), AppColors::red);
}

TEST(ExamAttempt, DoneStickerStatesAndPressesInsideAnExam)
{
    kit_test::Window window;
    // The screen counts every press inside the game as touching the item, except one that the
    // DONE control reported first.
    int touches = 0, donePresses = 0, pressed = 0;
    bool skipNext = false;
    auto* listener = new platform::ui::PressListener;
    listener->setOnDown([&](QPointF) {
        if (!std::exchange(skipNext, false))
            ++touches;
    });
    auto* game = new platform::ui::Stack;
    auto* field = new kit_test::Tappable(QSizeF(200, 100));
    game->add(field, Qt::AlignLeft | Qt::AlignTop);
    auto* done = new ActivityDoneSticker(false, false, [&] { ++pressed; });
    game->add(done, Qt::AlignRight | Qt::AlignBottom);
    listener->setContent(game);
    auto* attempt = new ExamAttempt(listener, {}, [&] {
        ++donePresses;
        skipNext = true;
    });
    attempt->setParentItem(window.page);
    attempt->setGeometry(QRectF(0, 0, 400, 300));
    window.settle();

    ASSERT_TRUE(window.find("activity-done-button"));
    window.tap("activity-done-button");
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(donePresses, 1);
    EXPECT_EQ(touches, 0);  // pressing DONE first leaves the item untouched

    done->setBusy(true);
    window.settle();
    ASSERT_TRUE(window.find("activity-done-busy"));
    window.tap("activity-done-busy");
    EXPECT_EQ(pressed, 1);  // busy: the press does nothing but is still reported
    EXPECT_EQ(donePresses, 2);
    EXPECT_EQ(touches, 0);

    done->setDone(true);  // done wins over busy
    window.settle();
    EXPECT_TRUE(window.find("activity-done-check"));
    EXPECT_FALSE(window.find("activity-done-busy"));

    window.click(field->mapToScene(QPointF(20, 20)));
    EXPECT_EQ(touches, 1);
}
