#include "app/core/widgets/fit_text.h"
#include "app/features/topic_test/topic_test_review.h"
#include "platform/ui/layout/pager.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace zirvel {
namespace {

// Questions whose right answer is always the first of three options.
std::vector<QuizQuestion> makeQuestions(int n)
{
    std::vector<QuizQuestion> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        out[std::size_t(i)].prompt = QStringLiteral("Q%1").arg(i + 1);
        out[std::size_t(i)].options = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    }
    return out;
}

// The visible descendant of `root` with that object name.
QGraphicsWidget* named(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* child : root->childItems()) {
        auto* w = qgraphicsitem_cast<QGraphicsWidget*>(child);
        if (!w || !w->isVisible())
            continue;
        if (w->objectName() == name)
            return w;
        if (QGraphicsWidget* found = named(w, name))
            return found;
    }
    return nullptr;
}

class TopicTestReviewView : public ::testing::Test {
protected:
    QPoint at(QGraphicsItem* item, QPointF local) const
    {
        return engine->view()->mapFromScene(item->mapToScene(local));
    }
    // A press, moves in `steps` equal parts with time passing, release.
    void drag(QPoint from, QPoint to, int steps, int msPerStep)
    {
        QWidget* port = engine->view()->viewport();
        QTest::mousePress(port, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) {
            time.advanceMs(msPerStep);
            QTest::mouseMove(port, from + (to - from) * i / steps);
        }
        QTest::mouseRelease(port, Qt::LeftButton, {}, to);
    }
    // The review over the whole scene, settled.
    TopicTestReview* show(std::vector<QuizQuestion> questions, QList<int> answers, int index,
                          bool onlyWrong)
    {
        auto* review = new TopicTestReview(QStringLiteral("T"), std::move(questions),
                                           std::move(answers), index, onlyWrong);
        engine = std::make_unique<platform::ui::Engine>();
        engine->setRoot(review);
        engine->view()->resize(800, 600);
        engine->view()->show();
        (void)QTest::qWaitForWindowExposed(engine->view());
        settle();
        return review;
    }
    void settle()
    {
        for (int i = 0; i < 8; ++i) {
            time.advanceMs(50);
            QCoreApplication::processEvents();
        }
    }
    QString header(TopicTestReview* review)
    {
        auto* t = qobject_cast<FitText*>(named(review, QStringLiteral("topic-review-header")));
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    void tap(TopicTestReview* review, const QString& key)
    {
        QGraphicsWidget* item = named(review, key);
        ASSERT_TRUE(item) << key.toStdString();
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at(item, item->rect().center()));
        settle();
    }
    bool enabled(TopicTestReview* review, const QString& key)
    {
        QGraphicsWidget* item = named(review, key);
        return item && item->isEnabled();
    }

    platform::time::FakeTime time;
    std::unique_ptr<platform::ui::Engine> engine;
};

// Chevrons and dots slide the pager, a swipe turns it, and the header and chevrons follow
// whichever moved it; switching the filter gives a pager over the other list, still on the
// shown question.
TEST_F(TopicTestReviewView, ChevronsDotsAndSwipesMoveTheCardsAndTheFilterKeepsTheQuestion)
{
    // Questions 2 and 5 answered wrong.
    TopicTestReview* review = show(makeQuestions(5), {0, 1, 0, 0, 2}, 0, false);
    auto* pager = qobject_cast<platform::ui::Pager*>(named(review, QStringLiteral("topic-review-pager")));
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->pageCount(), 5);
    EXPECT_EQ(header(review), QString::fromUtf8("T · асуулт 1/5"));
    EXPECT_FALSE(enabled(review, QStringLiteral("topic-review-prev")));
    EXPECT_TRUE(enabled(review, QStringLiteral("topic-review-next")));

    tap(review, QStringLiteral("topic-review-next"));
    EXPECT_EQ(review->shownPage(), 1);
    EXPECT_EQ(header(review), QString::fromUtf8("T · асуулт 2/5"));
    EXPECT_TRUE(enabled(review, QStringLiteral("topic-review-prev")));

    // A swipe to the left turns to the next card.
    const QPointF mid = pager->rect().center();
    drag(at(pager, mid + QPointF(200, 0)), at(pager, mid - QPointF(200, 0)), 6, 16);
    settle();
    EXPECT_EQ(review->shownPage(), 2);
    EXPECT_EQ(header(review), QString::fromUtf8("T · асуулт 3/5"));

    tap(review, QStringLiteral("topic-review-dot/4"));
    EXPECT_EQ(review->shownPage(), 4);
    EXPECT_EQ(header(review), QString::fromUtf8("T · асуулт 5/5"));
    EXPECT_FALSE(enabled(review, QStringLiteral("topic-review-next")));

    // Question 5 is the second wrong answer.
    tap(review, QStringLiteral("topic-review-only-wrong"));
    pager = qobject_cast<platform::ui::Pager*>(named(review, QStringLiteral("topic-review-pager")));
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->pageCount(), 2);
    EXPECT_EQ(review->shownPage(), 1);
    EXPECT_EQ(header(review), QString::fromUtf8("T · алдаа 2/2"));
    EXPECT_TRUE(named(review, QStringLiteral("topic-review-card-4")));
    tap(review, QStringLiteral("topic-review-prev"));
    EXPECT_EQ(header(review), QString::fromUtf8("T · алдаа 1/2"));
    EXPECT_FALSE(enabled(review, QStringLiteral("topic-review-prev")));
    // Back to all questions keeps question 2.
    tap(review, QStringLiteral("topic-review-all"));
    EXPECT_EQ(review->shownPage(), 1);
    EXPECT_EQ(header(review), QString::fromUtf8("T · асуулт 2/5"));
}

// The dot of the shown card is the wide one, and the widths change over 160 ms rather than at
// once, whether a chevron or a swipe moved the card.
TEST_F(TopicTestReviewView, TheShownDotWidensOver160Milliseconds)
{
    TopicTestReview* review = show(makeQuestions(3), {0, 1, 0}, 0, false);
    const auto width = [&](int k) {
        QGraphicsWidget* dot = named(review, QStringLiteral("topic-review-dot/%1").arg(k));
        return dot ? dot->size().width() : -1.0;
    };
    const auto after = [&](int ms) {
        for (int left = ms; left > 0; left -= 20) {
            time.advanceMs(std::min(20, left));
            QCoreApplication::processEvents();
        }
    };
    EXPECT_EQ(width(0), 22);
    EXPECT_EQ(width(1), 12);
    QGraphicsWidget* next = named(review, QStringLiteral("topic-review-next"));
    ASSERT_TRUE(next);
    QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at(next, next->rect().center()));
    after(80);
    EXPECT_GT(width(0), 12);
    EXPECT_LT(width(0), 22);
    EXPECT_GT(width(1), 12);
    EXPECT_LT(width(1), 22);
    EXPECT_NEAR(width(0) + width(1), 34, 0.01);
    after(120);
    EXPECT_EQ(width(0), 12);
    EXPECT_EQ(width(1), 22);
    EXPECT_EQ(width(2), 12);

    // A swipe back: the dots follow the pager's page.
    auto* pager = qobject_cast<platform::ui::Pager*>(named(review, QStringLiteral("topic-review-pager")));
    ASSERT_TRUE(pager);
    const QPointF mid = pager->rect().center();
    drag(at(pager, mid - QPointF(200, 0)), at(pager, mid + QPointF(200, 0)), 6, 16);
    after(400);
    EXPECT_EQ(review->shownPage(), 0);
    EXPECT_EQ(width(0), 22);
    EXPECT_EQ(width(1), 12);
}

// The label of a marked option lies across the tile's top edge, 10 inside it, and leaves the
// tile as tall as an unmarked one.
TEST_F(TopicTestReviewView, OptionLabelsStraddleTheTopEdgeWithoutGrowingTheTile)
{
    // One question of six options, the third chosen, the first right: the last row is unmarked.
    auto questions = makeQuestions(1);
    questions[0].options << QStringLiteral("d") << QStringLiteral("e") << QStringLiteral("f");
    TopicTestReview* review = show(questions, {2}, 0, false);
    struct Case {
        const char* key;
        bool labelled;
    };
    const auto tileOf = [&](const char* key) { return named(review, QString::fromUtf8(key)); };
    QGraphicsWidget* plain = tileOf("topic-review-option-4-none");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(named(plain, QStringLiteral("topic-review-option-label")));
    for (const Case& k : {Case{"topic-review-option-0-correct", true},
                          Case{"topic-review-option-2-chosenWrong", true},
                          Case{"topic-review-option-1-none", false},
                          Case{"topic-review-option-3-none", false}}) {
        QGraphicsWidget* tile = tileOf(k.key);
        ASSERT_TRUE(tile) << k.key;
        // Only the thicker border of a marked tile (3 against 1.5 on each side) may show.
        EXPECT_LE(tile->size().height() - plain->size().height(), 3.0 + 1e-6) << k.key;
        QGraphicsWidget* label = named(tile, QStringLiteral("topic-review-option-label"));
        ASSERT_EQ(label != nullptr, k.labelled) << k.key;
        if (!label)
            continue;
        const QRectF box = label->mapRectToItem(tile, label->rect());
        EXPECT_LT(box.top(), 0) << k.key;
        EXPECT_DOUBLE_EQ(box.bottom(), 10) << k.key;
        EXPECT_LE(box.right(), tile->size().width()) << k.key;
    }
}

// The review lays itself out from the height it is given: from 600 high the card band is centred
// below a roomier header, below that it hugs the header and fills the height down to the
// navigation row.
TEST_F(TopicTestReviewView, TallFrom600HighCompactBelow)
{
    const auto questions = makeQuestions(3);
    struct Case {
        double height;
        bool tall;
        double headerTop;  // the header row's top; the text sits inside it
        double cardTop;
        double cardHeight;
        double navTop;  // the navigation row's top
    };
    for (const Case& k : {Case{600, true, 22, 76, 400, 486}, Case{599, false, 12, 48, 499, 553},
                          Case{800, true, 22, 112, 520, 642}}) {
        TopicTestReview review(QStringLiteral("T"), questions, {1, 1, 0}, 0, false);
        review.setGeometry(QRectF(0, 0, 1000, k.height));
        QCoreApplication::processEvents();
        review.setGeometry(QRectF(0, 0, 1000, k.height));
        EXPECT_EQ(review.tall(), k.tall) << k.height;
        QGraphicsWidget* header = named(&review, QStringLiteral("topic-review-header"));
        QGraphicsWidget* card = named(&review, QStringLiteral("topic-review-card-0"));
        QGraphicsWidget* prev = named(&review, QStringLiteral("topic-review-prev"));
        ASSERT_TRUE(header && card && prev) << k.height;
        const QRectF headerBox = header->mapRectToItem(&review, header->rect());
        const QRectF cardBox = card->mapRectToItem(&review, card->rect());
        const QRectF prevBox = prev->mapRectToItem(&review, prev->rect());
        EXPECT_GE(headerBox.top(), k.headerTop) << k.height;
        EXPECT_LT(headerBox.bottom(), cardBox.top()) << k.height;
        EXPECT_DOUBLE_EQ(cardBox.top(), k.cardTop) << k.height;
        EXPECT_DOUBLE_EQ(cardBox.height(), k.cardHeight) << k.height;
        EXPECT_GE(prevBox.top(), k.navTop) << k.height;
        EXPECT_LE(prevBox.top(), k.navTop + 4) << k.height;
        EXPECT_LE(prevBox.bottom(), k.height) << k.height;
        // Both keep clear of the page's back button at the left.
        EXPECT_GE(headerBox.left(), 86) << k.height;
        EXPECT_GE(cardBox.left(), 70) << k.height;
    }
    // The header type is larger in the tall layout.
    TopicTestReview tall(QStringLiteral("T"), questions, {1, 1, 0}, 0, false);
    TopicTestReview compact(QStringLiteral("T"), questions, {1, 1, 0}, 0, false);
    tall.setGeometry(QRectF(0, 0, 1000, 600));
    compact.setGeometry(QRectF(0, 0, 1000, 599));
    QCoreApplication::processEvents();
    tall.setGeometry(QRectF(0, 0, 1000, 600));
    compact.setGeometry(QRectF(0, 0, 1000, 599));
    EXPECT_GT(named(&tall, QStringLiteral("topic-review-header"))->rect().height(),
              named(&compact, QStringLiteral("topic-review-header"))->rect().height());
}

}  // namespace
}  // namespace zirvel
