#pragma once
// The review after a topic test: one question card at a time, swiped or slid between, with the chosen and the right
// option and the explanation, a filter between the wrong answers and all questions, and the
// previous and next chevrons with one dot per shown question.
#include "app/data/quiz/quiz_question.h"
#include "app/features/topic_test/topic_test_rules.h"
#include "platform/ui/layout/layout_box.h"

#include <QList>

namespace platform::ui {
class Pager;
}

namespace zirvel {

class PageDotsBar;

class TopicTestReview : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    TopicTestReview(QString title, std::vector<QuizQuestion> questions, QList<int> answers,
                    int initialIndex, bool onlyWrong, QGraphicsItem* parent = nullptr);

    const TopicReviewNav& nav() const { return m_nav; }
    bool tall() const { return m_tall; }
    void goTo(int position);
    void setFilter(bool onlyWrong);
    // The pager's page, which follows swipes and runs behind a chevron's slide.
    int shownPage() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuildPager();
    void rebuildChrome();
    void discard(QGraphicsWidget*& old);

    QString m_title;
    std::vector<QuizQuestion> m_questions;
    QList<int> m_answers;
    TopicReviewNav m_nav;
    bool m_tall = false;
    QGraphicsWidget* m_header = nullptr;
    platform::ui::Pager* m_pager = nullptr;
    QGraphicsWidget* m_navRow = nullptr;
    // Kept across rebuilds of the row around it, so its dots change width smoothly.
    PageDotsBar* m_dots = nullptr;
};

}  // namespace zirvel
