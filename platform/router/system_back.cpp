#include "platform/router/system_back.h"

#include "platform/router/router.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform::router {

SystemBack::SystemBack(Router* router, QGraphicsView* view)
    : QObject(view)
    , m_router(router)
    , m_view(view)
{
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

void SystemBack::back(QKeyEvent* escape)
{
    QGraphicsScene* scene = m_view ? m_view->scene() : nullptr;
    if (scene && m_view->isInteractive()) {
        // The same delivery the view would make; the scene ignores what no item accepts.
        escape->ignore();
        QCoreApplication::sendEvent(scene, escape);
        if (escape->isAccepted())
            return;
    }
    if (m_router)
        m_router->requestBack();
}

bool SystemBack::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // A held key would otherwise close page after page.
            if (!key->isAutoRepeat())
                back(key);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            back(&escape);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The release of a back click belongs to the request already made.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::BackButton)
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform::router
