#include "platform/router/system_back.h"

#include "platform/router/router.h"

#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform::router {

SystemBack::SystemBack(Router* router, QGraphicsView* view)
    : QObject(view)
    , m_router(router)
{
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

bool SystemBack::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_router)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back)
            && key->modifiers() == Qt::NoModifier) {
            // A held key would otherwise close page after page.
            if (!key->isAutoRepeat())
                m_router->requestBack();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
            m_router->requestBack();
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
