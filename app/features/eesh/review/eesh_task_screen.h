#pragma once
// One exam task by its id, outside any attempt: the task with its right answer, its solution and
// the lessons linked to it. Other pages open it with "/eesh/task/" and the encoded task id.
#include "app/data/models/eesh_replies.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <exception>
#include <memory>
#include <optional>

namespace zirvel {

namespace eesh_task_screen {
// The side column: 0.3 W within 190..280.
double sideWidth(double width);
// Whether a failed load is the server's "not found" (no retry then).
bool isNotFound(const std::exception_ptr& error);
}  // namespace eesh_task_screen

class EeshTaskScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshTaskScreen(QString taskId, platform::state::ProviderContainer& container,
                   platform::router::Router* router, QGraphicsItem* parent = nullptr);

private:
    void build(platform::state::Consumer& consumer) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    QGraphicsWidget* buildTask(const EeshTaskDetail& detail, double width);

    QString m_id;
    std::optional<EeshTaskDetail> m_detail;
    std::exception_ptr m_error;
};

QGraphicsWidget* makeEeshTaskScreen(const QString& taskId, platform::state::ProviderContainer& container,
                                    platform::router::Router* router);

}  // namespace zirvel
