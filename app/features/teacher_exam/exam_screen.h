#pragma once
// "/exam/:examId": one exam a teacher set. Once loaded it opens the next part still to do by
// itself, waits for that part's page, refreshes the exam and opens the following one; a part
// left without an answer pauses on a card with the counts. It also says why an exam cannot be
// taken (not found, not started, time over, no parts).
#include "app/features/teacher_exam/exam_rules.h"
#include "app/features/topic_test/test_page.h"
#include "platform/ui/motion/guarded_task.h"

#include <QSet>
#include <memory>

namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::router {
class Router;
}

namespace zirvel {

class ExamScreen : public TestPage {
    Q_OBJECT
public:
    ExamScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
               QString examId, QGraphicsItem* parent = nullptr);
    ~ExamScreen() override;

    bool opening() const { return m_opening; }
    bool paused() const { return m_paused; }
    const QSet<QString>& doneHere() const { return m_doneHere; }

    void resume();
    void pop();

private:
    void build(platform::state::Consumer& consumer);
    QCoro::Task<void> openItem(ExamItem item);
    QGraphicsWidget* framed(const TeacherExam& exam, QGraphicsWidget* below);

    platform::state::ProviderContainer* m_container;
    platform::router::Router* m_router;
    QString m_examId;
    bool m_opening = false;
    bool m_paused = false;
    QSet<QString> m_doneHere;
    bool m_imagesPrefetched = false;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    platform::ui::AliveToken m_alive;
};

QGraphicsWidget* makeExamScreen(platform::state::ProviderContainer& container,
                                platform::router::Router* router, const QString& examId);

}  // namespace zirvel
