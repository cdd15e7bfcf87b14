#include "platform/ui/scene/layout_link.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsWidget>

namespace platform::ui::detail {

LayoutLink::LayoutLink(QGraphicsWidget* holder)
    : m_holder(holder)
{
}

LayoutLink::~LayoutLink()
{
    detach();
}

void LayoutLink::attach(QGraphicsWidget* child)
{
    if (child == m_child)
        return;
    detach();
    m_child = child;
    if (!child)
        return;
    child->setParentLayoutItem(m_holder);
    child->installEventFilter(this);
}

void LayoutLink::detach()
{
    if (!m_child)
        return;
    m_child->removeEventFilter(this);
    if (m_child->parentLayoutItem() == m_holder)
        m_child->setParentLayoutItem(nullptr);
    m_child = nullptr;
}

bool LayoutLink::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && watched == m_child) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_holder, &request);
    }
    return false;
}

}  // namespace platform::ui::detail
