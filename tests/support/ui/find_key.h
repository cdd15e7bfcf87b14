#pragma once
// The first shown item under `root` (itself included) whose object name is `key`; a hidden item
// hides what lies under it, as it does on screen.
#include <QGraphicsItem>
#include <QGraphicsWidget>
#include <QString>

namespace test_support {

inline QGraphicsWidget* findShownKey(QGraphicsItem* root, const QString& key)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key)
        return qobject_cast<QGraphicsWidget*>(o);
    for (auto* child : root->childItems()) {
        if (auto* found = findShownKey(child, key))
            return found;
    }
    return nullptr;
}

}  // namespace test_support
