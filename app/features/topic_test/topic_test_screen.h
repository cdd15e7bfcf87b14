#pragma once
// "/topic/:topicSlug/test": a topic's first or final test. An intro card, the quiz without right
// or wrong marks, the result card and the review. Declining the test (its later button, or back
// before the result) records it in the skip set; a scored test is sent through the progress
// repository, and that outlives the page.
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/quiz/quiz_question.h"
#include "app/features/topic_test/topic_test_rules.h"
#include "app/features/topic_test/test_page.h"
#include "platform/state/container.h"
#include "platform/ui/motion/guarded_task.h"

#include <QList>
#include <memory>
#include <optional>

namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::router {
class Router;
}

namespace zirvel {

class TopicTestScreen : public TestPage {
    Q_OBJECT
public:
    enum class Stage { intro, quiz, result, review };

    TopicTestScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                    QString topicSlug, std::optional<QString> phase,
                    QGraphicsItem* parent = nullptr);
    ~TopicTestScreen() override;

    const QString& phase() const { return m_phase; }
    Stage stage() const { return m_stage; }
    bool saveFailed() const { return m_saveFailed; }

    // The learner's moves, as the page's controls make them.
    void start();
    void back();
    void skipAndPop();
    void openReview(std::optional<int> question);

private:
    void build(platform::state::Consumer& consumer);
    void onScored(const Topic& topic, int correct, int total, QList<int> answers);
    QCoro::Task<void> submit(platform::state::ContainerHandle container, QString topicId,
                             int score, int total, int seconds);
    void pop();
    QGraphicsWidget* notice(const QString& text);

    platform::state::ProviderContainer* m_container;
    platform::router::Router* m_router;
    QString m_slug;
    QString m_phase;
    Stage m_stage = Stage::intro;
    Stopwatch m_stopwatch;
    int m_score = 0;
    int m_total = 0;
    std::vector<QuizQuestion> m_questions;
    QList<int> m_answers;
    int m_reviewIndex = 0;
    bool m_reviewOnlyWrong = true;
    std::optional<TopicTestResult> m_before;
    bool m_saveFailed = false;
    platform::ui::AliveToken m_alive;
};

QGraphicsWidget* makeTopicTestScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router, const QString& topicSlug,
                                     const std::optional<QString>& phase);

}  // namespace zirvel
