#pragma once
// Shows the router's stack: route pages in a screen host, dialog pages as modal dialogs of an
// overlay host. A dialog closed from the overlay side (barrier tap, Escape) pops its page.
#include <QHash>
#include <QObject>
#include <QPointer>

namespace platform::ui {
class Overlay;
class OverlayHost;
class ScreenHost;
} // namespace platform::ui

namespace platform::router {

class Router;
struct StackChange;

class RouterView : public QObject {
    Q_OBJECT
public:
    // Shows the current stack at once, without a transition, and follows it from then on.
    // Without an overlay host, dialog pages are not shown.
    RouterView(Router* router, platform::ui::ScreenHost* screens,
               platform::ui::OverlayHost* overlays = nullptr, QObject* parent = nullptr);

private:
    void sync(const StackChange& change);
    void syncDialogs();

    QPointer<Router> m_router;
    QPointer<platform::ui::ScreenHost> m_screens;
    QPointer<platform::ui::OverlayHost> m_overlays;
    // Open dialogs by page key.
    QHash<quint64, QPointer<platform::ui::Overlay>> m_dialogs;
};

} // namespace platform::router
