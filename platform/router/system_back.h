#pragma once
// The desktop's "system back": Escape and the mouse back button on the view become back
// requests to the router, which its handlers may take before it pops.
#include <QObject>
#include <QPointer>

class QGraphicsView;

namespace platform::router {

class Router;

class SystemBack : public QObject {
    Q_OBJECT
public:
    // Watches the view and its viewport; lives as a child of the view.
    SystemBack(Router* router, QGraphicsView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<Router> m_router;
};

} // namespace platform::router
