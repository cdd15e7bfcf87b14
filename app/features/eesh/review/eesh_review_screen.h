#pragma once
// The walk through a finished practice paper, one task at a time: the task as set with the
// learner's and the right answer marked, the chips of its grading, the solution and the related
// lessons, and a switch that narrows the walk to the missed tasks.
#include "app/data/models/eesh_attempt.h"
#include "app/features/eesh/review/eesh_review_walk.h"
#include "platform/state/container.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
}

namespace zirvel {

class EeshReviewScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshReviewScreen(QString attemptId, std::optional<QString> taskId,
                     platform::state::ProviderContainer& container, platform::router::Router* router,
                     QGraphicsItem* parent = nullptr);
    ~EeshReviewScreen() override;

    const eesh_review::State& state() const { return m_state; }
    // The controls' actions (the taps run them after their handler returns).
    void showFilter(int segment);
    void step(int delta);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);
    void rebuild();
    QGraphicsWidget* buildReview(const EeshAttempt& attempt, const eesh_review::Walk& walk, QSizeF size);
    QGraphicsWidget* buildBar(const EeshAttempt& attempt, const eesh_review::Walk& walk, double width);
    void later(std::function<void()> step);

    QString m_id;
    std::optional<QString> m_taskId;
    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    std::optional<EeshAttempt> m_attempt;
    std::exception_ptr m_error;
    eesh_review::State m_state;
    QPointer<QGraphicsWidget> m_content;
    QSizeF m_builtFor;
};

// `task`: the task to open first (the route's "task" query).
QGraphicsWidget* makeEeshReviewScreen(const QString& attemptId, std::optional<QString> taskId,
                                      platform::state::ProviderContainer& container,
                                      platform::router::Router* router);

}  // namespace zirvel
