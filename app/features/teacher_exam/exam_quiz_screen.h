#pragma once
// "/exam/:examId/quiz/:itemId": the quiz part of a teacher exam. It checks that the part can be
// answered, asks its questions without showing right or wrong, sends every chosen option at
// once with the time taken and closes with true once the server has them. A failed send keeps
// the answers and offers to send them again; a try-out shows the score the server returned.
#include "app/features/teacher_exam/exam_rules.h"
#include "app/features/topic_test/test_page.h"
#include "platform/state/container.h"
#include "platform/ui/motion/guarded_task.h"

#include <QList>
#include <memory>
#include <optional>

namespace platform::state {
class Consumer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

class ExamQuizScreen : public TestPage {
    Q_OBJECT
public:
    enum class Stage { quiz, result };

    ExamQuizScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                   QString examId, QString itemId, QGraphicsItem* parent = nullptr);
    ~ExamQuizScreen() override;

    Stage stage() const { return m_stage; }
    bool sending() const { return m_sending; }
    bool failed() const { return m_failed; }
    const QList<int>& answers() const { return m_answers; }

    void onAnswered(QList<int> answers);
    void retry();
    void finish();
    void pop();

private:
    void build(platform::state::Consumer& consumer);
    QCoro::Task<void> submit(platform::state::ContainerHandle container);
    QGraphicsWidget* card(QGraphicsWidget* content, const QString& key);

    platform::state::ProviderContainer* m_container;
    platform::router::Router* m_router;
    QString m_examId;
    QString m_itemId;
    Stage m_stage = Stage::quiz;
    Stopwatch m_stopwatch;
    QList<int> m_answers;
    bool m_sending = false;
    bool m_failed = false;
    bool m_preview = false;
    std::optional<std::pair<int, int>> m_previewScore;
    std::optional<QString> m_closedText;
    platform::ui::AliveToken m_alive;
};

QGraphicsWidget* makeExamQuizScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router* router, const QString& examId,
                                    const QString& itemId);

}  // namespace zirvel
