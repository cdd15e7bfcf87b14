#pragma once
// The walk through a finished practice paper, one task at a time: the task as set with the
// learner's and the right answer marked, the chips of its grading, the solution and the related
// lessons, and a switch that narrows the walk to the missed tasks.
#include "app/data/models/eesh_attempt.h"
#include "app/features/eesh/review/eesh_review_walk.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

class EeshReviewScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshReviewScreen(QString attemptId, std::optional<QString> taskId,
                     platform::state::ProviderContainer& container, platform::router::Router* router,
                     QGraphicsItem* parent = nullptr);

    const eesh_review::State& state() const { return m_state; }
    // The controls' actions (the taps run them after their handler returns).
    void showFilter(int segment);
    void step(int delta);

private:
    void build(platform::state::Consumer& consumer) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    QGraphicsWidget* buildReview(const EeshAttempt& attempt, const eesh_review::Walk& walk, QSizeF size);
    QGraphicsWidget* buildBar(const EeshAttempt& attempt, const eesh_review::Walk& walk, double width);
    void later(std::function<void()> step);

    QString m_id;
    std::optional<QString> m_taskId;
    std::optional<EeshAttempt> m_attempt;
    std::exception_ptr m_error;
    eesh_review::State m_state;
};

// `task`: the task to open first (the route's "task" query).
QGraphicsWidget* makeEeshReviewScreen(const QString& attemptId, std::optional<QString> taskId,
                                      platform::state::ProviderContainer& container,
                                      platform::router::Router* router);

}  // namespace zirvel
