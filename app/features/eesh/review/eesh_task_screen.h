#pragma once
// One exam task by its id, outside any attempt: the task with its right answer, its solution and
// the lessons linked to it. Other pages open it with "/eesh/task/" and the encoded task id.
#include "app/data/models/eesh_replies.h"
#include "platform/state/container.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <exception>
#include <memory>
#include <optional>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
}

namespace zirvel {

namespace eesh_task_screen {
// The side column: 0.3 W within 190..280.
double sideWidth(double width);
// Whether a failed load is the server's "not found" (no retry then).
bool isNotFound(const std::exception_ptr& error);
}  // namespace eesh_task_screen

class EeshTaskScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshTaskScreen(QString taskId, platform::state::ProviderContainer& container,
                   platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~EeshTaskScreen() override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);
    void rebuild();
    QGraphicsWidget* buildTask(const EeshTaskDetail& detail, double width);

    QString m_id;
    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    std::optional<EeshTaskDetail> m_detail;
    std::exception_ptr m_error;
    QPointer<QGraphicsWidget> m_content;
    QSizeF m_builtFor;
};

QGraphicsWidget* makeEeshTaskScreen(const QString& taskId, platform::state::ProviderContainer& container,
                                    platform::router::Router* router);

}  // namespace zirvel
