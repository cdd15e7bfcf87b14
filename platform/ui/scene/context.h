#pragma once
// Context lookup through the item tree. An overlay opened from an item counts that item as its
// context parent, so lookups from inside a dialog or sheet continue at the place that opened it
// (its screen host, its own overlay host) rather than at the window's top layer.
#include <QGraphicsItem>
#include <QGraphicsObject>

namespace platform::ui {

// The item's parent for context lookups: the opener of an overlay, else the parent item.
QGraphicsItem* contextParent(const QGraphicsItem* item);

// The nearest T at or above the item along context parents, or nullptr.
template <typename T> T* findInContext(const QGraphicsItem* item)
{
    for (auto* it = const_cast<QGraphicsItem*>(item); it; it = contextParent(it)) {
        if (auto* object = it->toGraphicsObject()) {
            if (auto* found = qobject_cast<T*>(object))
                return found;
        }
    }
    return nullptr;
}

} // namespace platform::ui
