#include "platform/ui/motion/find_item.h"

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>

namespace platform::ui {

QString itemKey(const QGraphicsItem* item)
{
    if (const auto* object = item->toGraphicsObject(); object && !object->objectName().isEmpty())
        return object->objectName();
    return item->data(kItemKeyData).toString();
}

namespace {
void collect(QGraphicsItem* item, const QString& key, QList<QGraphicsItem*>& all)
{
    if (itemKey(item) == key)
        all.append(item);
    for (QGraphicsItem* child : item->childItems())
        collect(child, key, all);
}

QGraphicsItem* first(QGraphicsItem* item, const QString& key)
{
    if (itemKey(item) == key)
        return item;
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* found = first(child, key))
            return found;
    }
    return nullptr;
}
} // namespace

QGraphicsItem* findByKey(QGraphicsItem* root, const QString& key)
{
    return root && !key.isEmpty() ? first(root, key) : nullptr;
}

QGraphicsItem* findByKey(QGraphicsScene* scene, const QString& key)
{
    if (!scene || key.isEmpty())
        return nullptr;
    for (QGraphicsItem* item : scene->items(Qt::DescendingOrder)) {
        if (itemKey(item) == key)
            return item;
    }
    return nullptr;
}

QList<QGraphicsItem*> findAllByKey(QGraphicsItem* root, const QString& key)
{
    QList<QGraphicsItem*> all;
    if (root && !key.isEmpty())
        collect(root, key, all);
    return all;
}

} // namespace platform::ui
