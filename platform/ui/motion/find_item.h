#pragma once
// Finding items by their key: the objectName of a QGraphicsObject, or kItemKeyData for plain items.
#include <QList>
#include <QString>

class QGraphicsItem;
class QGraphicsScene;

namespace platform::ui {

// Item data slot holding the key of an item that is not a QObject.
inline constexpr int kItemKeyData = 0x4b657901;

QString itemKey(const QGraphicsItem* item);

// The first item with the key under `root` (root included), depth first in stacking order.
QGraphicsItem* findByKey(QGraphicsItem* root, const QString& key);
// The topmost item with the key anywhere in the scene.
QGraphicsItem* findByKey(QGraphicsScene* scene, const QString& key);
// Every item with the key under `root`, depth first in stacking order.
QList<QGraphicsItem*> findAllByKey(QGraphicsItem* root, const QString& key);

template <typename T, typename Where> T* findByKey(Where* where, const QString& key)
{
    return dynamic_cast<T*>(findByKey(where, key));
}

} // namespace platform::ui
