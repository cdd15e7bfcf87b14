#pragma once
// One exam task answered outside a timed paper: a letter is sent as soon as it is tapped, the
// digits of an open task when the check is pressed; the caller grades the answer, and the view
// then shows the verdict with the solution, the related lessons and the way to the next task.
// It keeps no repository: `onCheck` is the caller's grading call.
#include "app/data/models/eesh_attempt.h"
#include "platform/state/container.h"
#include "platform/ui/layout/layout_box.h"

#include <QCoroTask>
#include <QPointer>
#include <functional>
#include <optional>
#include <set>

namespace platform::router {
class Router;
}

namespace zirvel {

class EeshScrollImage;

struct EeshSolveParams {
    EeshTask task;
    std::function<QCoro::Task<EeshTaskResult>(EeshAnswer)> onCheck;
    std::function<void()> onNext;
    QString nextLabel;  // shown as given
    QString title;      // the task card's title
    std::function<void(const EeshTaskResult&)> onResult;
};

class EeshSolveView : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshSolveView(EeshSolveParams params, platform::state::ProviderContainer& container,
                  platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~EeshSolveView() override;

    // Another task (by id) starts afresh: no answer, cursor, result or strikes; a check still
    // running for the old task is dropped when it returns.
    void setParams(EeshSolveParams params);

    // Grades an answer once: ignored while a check runs or after the result.
    void submit(EeshAnswer answer);
    // A digit key of an open task.
    void digit(int value);
    void chooseSlot(const QString& slot);
    void toggleStrike(const QString& letter);

    const std::optional<EeshAnswer>& answer() const { return m_answer; }
    const std::optional<QString>& slot() const { return m_slot; }
    const std::optional<EeshTaskResult>& result() const { return m_result; }
    bool busy() const { return m_busy; }
    const std::set<QString>& struck() const { return m_struck; }
    // The last snack text shown (tests).
    const QString& lastNotice() const { return m_notice; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void later(std::function<void()> step);
    void finished(std::optional<EeshTaskResult> result, std::exception_ptr error);
    QGraphicsWidget* buildCard();
    QGraphicsWidget* buildReveal(double width);

    EeshSolveParams m_params;
    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::optional<EeshAnswer> m_answer;
    std::optional<QString> m_slot;
    std::optional<EeshTaskResult> m_result;
    bool m_busy = false;
    std::set<QString> m_struck;
    int m_generation = 0;
    QString m_notice;
    QPointer<QGraphicsWidget> m_content;
    QPointer<QGraphicsWidget> m_card;
    QPointer<EeshScrollImage> m_body;
    QString m_cardTask;
    QSizeF m_builtFor;
};

}  // namespace zirvel
