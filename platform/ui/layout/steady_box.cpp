#include "platform/ui/layout/steady_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace platform::ui {

namespace {
// Posted to the box itself when a request from below stays inside it.
const QEvent::Type kLayOutInside = QEvent::Type(QEvent::registerEventType());
}  // namespace

SteadyBox::SteadyBox(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
{
    if (child)
        adopt(child);
}

QSizeF SteadyBox::measureContent(QSizeF constraint) const
{
    const QSizeF size = m_child ? measure(m_child, constraint) : QSizeF(0, 0);
    const auto at = std::find_if(m_asked.begin(), m_asked.end(), [&](const std::pair<QSizeF, QSizeF>& asked) {
        return asked.first.width() == constraint.width() && asked.first.height() == constraint.height();
    });
    if (at != m_asked.end())
        at->second = size;
    else if (m_asked.size() < kAskedMax)
        m_asked.emplace_back(constraint, size);
    else
        m_askedMore = true;
    return size;
}

void SteadyBox::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

bool SteadyBox::measuresAsAsked() const
{
    if (!m_child || m_asked.empty() || m_askedMore)
        return false;
    // A side the parent gave is the answer for that side (LayoutBox::sizeHint), so only the
    // sides the child chose are compared.
    return std::all_of(m_asked.begin(), m_asked.end(), [this](const std::pair<QSizeF, QSizeF>& asked) {
        const QSizeF now = measure(m_child, asked.first);
        return (asked.first.width() >= 0 || now.width() == asked.second.width()) &&
               (asked.first.height() >= 0 || now.height() == asked.second.height());
    });
}

void SteadyBox::updateGeometry()
{
    if (measuresAsAsked()) {
        // The parent's layout would come out as it is: the child is laid out again in place,
        // once, after the current event.
        QGraphicsLayoutItem::updateGeometry();
        ++m_keptInside;
        if (!m_localPosted) {
            m_localPosted = true;
            QCoreApplication::postEvent(this, new QEvent(kLayOutInside));
        }
        return;
    }
    m_asked.clear();
    m_askedMore = false;
    LayoutBox::updateGeometry();
}

bool SteadyBox::event(QEvent* event)
{
    if (event->type() == kLayOutInside) {
        m_localPosted = false;
        relayout();
        return true;
    }
    return LayoutBox::event(event);
}

}  // namespace platform::ui
