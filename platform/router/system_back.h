#pragma once
// The desktop's "system back": Escape and the mouse back button on the view become back requests
// to the router. The scene's focus item (an open overlay, a field) has the first say: only an
// Escape that no item takes reaches the router, and the mouse back button counts as Escape.
#include <QObject>
#include <QPointer>

class QGraphicsView;
class QKeyEvent;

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
    void back(QKeyEvent* escape);

    QPointer<Router> m_router;
    QPointer<QGraphicsView> m_view;
};

} // namespace platform::router
