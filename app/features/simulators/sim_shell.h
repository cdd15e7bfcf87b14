#pragma once
// What the simulator pages share: the app's state and router they are built with, the page
// frame behind them (paper colour, dots, two blobs) and the loading, error and not-found views.
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::router {
class Router;
}

namespace zirvel {

// Where the simulator pages read state and navigate; both outlive the pages.
struct SimShell {
    platform::state::ProviderContainer* container = nullptr;
    platform::router::Router* router = nullptr;
};

// Which corners the two decorative blobs take.
enum class SimBlobs {
    blueTopLeftPinkBottomRight,
    blueTopRightTealBottomLeft,
};

// The root of a simulator page: the backdrop, one content view it may replace, and a consumer
// whose build runs again whenever a provider it watched changes.
class SimShellPage : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    SimShellPage(SimShell shell, SimBlobs blobs, QGraphicsItem* parent = nullptr);
    ~SimShellPage() override;

    const SimShell& shell() const { return m_shell; }
    // The nearest simulator page at or above the item, or nullptr.
    static SimShellPage* of(const QGraphicsItem* item);
    // Closes this page when there is one below it, else goes to `fallback`.
    void leave(const QString& fallback);
    void go(const QString& location);
    void push(const QString& location);

    QGraphicsWidget* content() const { return m_content; }
    // Content margins kept clear of the window's edges.
    void setContentMargins(const QMarginsF& margins);

protected:
    // Starts following providers; `build` reads them through the consumer.
    void startConsumer(std::function<void(platform::state::Consumer&)> build);
    // Replaces the content (the old view is deleted later: it may be running the caller).
    void setContent(QGraphicsWidget* content);
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    SimShell m_shell;
    QGraphicsWidget* m_backdrop = nullptr;
    QGraphicsWidget* m_content = nullptr;
    QMarginsF m_margins;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

// Leaves a simulator view: closes its page when there is one to close, else goes to the list.
void leaveSimulator(const QGraphicsItem* from);

// The centred views of the simulator pages' states.
QGraphicsWidget* simLoadingView();
// "Алдаа: {0}" with the error's text.
QGraphicsWidget* simErrorView(const QString& message);
// "Симулятор олдсонгүй" and the "Буцах" button that goes to the list.
QGraphicsWidget* simNotFoundView(std::function<void()> onBack);

}  // namespace zirvel
