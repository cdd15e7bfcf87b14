#pragma once
// The page of a finished practice attempt: its score on the 100-point scale with the change
// against the previous attempt of the same kind, the points of choice and open tasks and the
// time taken, the way to the review and the weakest chapter, and on a second tab the time spent
// per task. A contest whose answers are still withheld shows only the score and when they open.
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/eesh_attempt.h"
#include "app/data/models/eesh_catalog.h"
#include "platform/state/container.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
}

namespace zirvel {

class EeshResultScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshResultScreen(QString attemptId, platform::state::ProviderContainer& container,
                     platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~EeshResultScreen() override;

    bool timingShown() const { return m_timing; }
    bool chaptersShown() const { return m_chapters; }
    // The narrow layout's pane: the chapters, else the task grid.
    void showChapters(bool on);
    void showTiming(bool on);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);
    void rebuild();
    QGraphicsWidget* buildFinished(const EeshAttempt& attempt, QSizeF size);
    QGraphicsWidget* buildSummary(const EeshAttempt& attempt, QSizeF size);
    QGraphicsWidget* buildTiming(const EeshAttempt& attempt, double width);
    QGraphicsWidget* buildHidden(const EeshAttempt& attempt);
    void push(const QString& location);
    void later(std::function<void()> step);

    QString m_id;
    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    std::optional<EeshAttempt> m_attempt;
    std::exception_ptr m_error;
    std::vector<Group> m_groups;
    std::vector<EeshAttemptSummary> m_history;
    std::optional<int> m_target;
    QPointer<QGraphicsWidget> m_content;
    QSizeF m_builtFor;
    bool m_timing = false;
    bool m_chapters = false;  // the narrow layout shows the chapters instead of the grid
    std::optional<size_t> m_selectedBar;
};

QGraphicsWidget* makeEeshResultScreen(const QString& attemptId,
                                      platform::state::ProviderContainer& container,
                                      platform::router::Router* router);

}  // namespace zirvel
