#include "platform/ui/motion/find_item.h"

#include "platform/time/clock.h"
#include "platform/ui/layout/scrollable.h"

#include <QPointer>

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

void bringIntoView(QGraphicsItem* item, const RevealOptions& options)
{
    if (!item)
        return;
    // Innermost scroller first: an outer one then reveals the item where the inner one put it.
    for (QGraphicsItem* up = item->parentItem(); up; up = up->parentItem()) {
        auto* scroller = qobject_cast<Scrollable*>(up->toGraphicsObject());
        if (!scroller)
            continue;
        const bool horizontal = scroller->orientation() == Qt::Horizontal;
        const QRectF box = item->mapRectToItem(scroller, item->boundingRect());
        const qreal start = horizontal ? box.left() : box.top();
        const qreal extent = horizontal ? box.width() : box.height();
        const qreal view = scroller->viewportExtent();
        qreal delta = 0;
        if (options.alignment) {
            delta = start - *options.alignment * (view - extent);
        } else if (start < 0 || extent > view) {
            delta = start;
        } else if (start + extent > view) {
            delta = start + extent - view;
        }
        const qreal target =
            std::clamp(scroller->offset() + delta, qreal(0), scroller->maxOffset());
        if (target == scroller->offset())
            continue;
        if (options.duration.count() > 0)
            scroller->animateTo(target, int(options.duration.count()));
        else
            scroller->setOffset(target);
    }
}

namespace {
void retryReveal(QPointer<QGraphicsObject> root, QGraphicsItem* rawRoot, QString key,
                 RevealOptions options, int retries)
{
    time::afterNextFrame([root, rawRoot, key, options, retries] {
        // A plain root item cannot be watched; only QObject roots are retried.
        if (!root || root.data() != rawRoot)
            return;
        if (QGraphicsItem* found = findByKey(rawRoot, key))
            bringIntoView(found, options);
        else if (retries > 1)
            retryReveal(root, rawRoot, key, options, retries - 1);
    });
}
} // namespace

bool bringKeyIntoView(QGraphicsItem* root, const QString& key, const RevealOptions& options,
                      int retries)
{
    if (QGraphicsItem* found = findByKey(root, key)) {
        bringIntoView(found, options);
        return true;
    }
    if (root && retries > 0 && root->toGraphicsObject())
        retryReveal(root->toGraphicsObject(), root, key, options, retries);
    return false;
}

} // namespace platform::ui
