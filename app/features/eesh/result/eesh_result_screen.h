#pragma once
// The page of a finished practice attempt: its score on the 100-point scale with the change
// against the previous attempt of the same kind, the points of choice and open tasks and the
// time taken, the way to the review and the weakest chapter, and on a second tab the time spent
// per task. A contest whose answers are still withheld shows only the score and when they open.
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/eesh_attempt.h"
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

class EeshResultScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshResultScreen(QString attemptId, platform::state::ProviderContainer& container,
                     platform::router::Router* router, QGraphicsItem* parent = nullptr);

    bool timingShown() const { return m_timing; }
    bool chaptersShown() const { return m_chapters; }
    // The narrow layout's pane: the chapters, else the task grid.
    void showChapters(bool on);
    void showTiming(bool on);

private:
    void build(platform::state::Consumer& consumer) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    QGraphicsWidget* buildFinished(const EeshAttempt& attempt, QSizeF size);
    QGraphicsWidget* buildSummary(const EeshAttempt& attempt, QSizeF size);
    QGraphicsWidget* buildTiming(const EeshAttempt& attempt, double width);
    QGraphicsWidget* buildHidden(const EeshAttempt& attempt);
    void push(const QString& location);
    void later(std::function<void()> step);

    QString m_id;
    std::optional<EeshAttempt> m_attempt;
    std::exception_ptr m_error;
    std::vector<Group> m_groups;
    std::vector<EeshAttemptSummary> m_history;
    std::optional<int> m_target;
    bool m_timing = false;
    bool m_chapters = false;  // the narrow layout shows the chapters instead of the grid
    std::optional<size_t> m_selectedBar;
};

QGraphicsWidget* makeEeshResultScreen(const QString& attemptId,
                                      platform::state::ProviderContainer& container,
                                      platform::router::Router* router);

}  // namespace zirvel
