#include "platform/ui/layout/scroll_into_view.h"

#include "platform/time/clock.h"
#include "platform/ui/layout/scrollable.h"

#include <QGraphicsObject>
#include <QPointer>
#include <functional>

namespace platform::ui {

namespace {

// The offset of `scroller` that shows `rect` (scroller coordinates) as asked.
qreal targetOffset(const Scrollable* scroller, const QRectF& rect, double alignment)
{
    const bool vertical = scroller->orientation() == Qt::Vertical;
    const qreal start = vertical ? rect.top() : rect.left();
    const qreal length = vertical ? rect.height() : rect.width();
    const qreal viewport = scroller->viewportExtent();
    qreal delta = 0; // how far the content must move towards the start of the axis
    if (alignment >= 0) {
        delta = start - alignment * (viewport - length);
    } else if (start < 0) {
        delta = start;
    } else if (start + length > viewport) {
        delta = std::min(start, start + length - viewport);
    }
    // On a reversed axis the offset grows as the content moves down.
    return scroller->offset() + (scroller->isAxisReversed() ? -delta : delta);
}

bool attempt(QGraphicsObject* item, const ScrollIntoView& how)
{
    if (!item->scene() || item->boundingRect().isEmpty())
        return false;
    bool reached = true;
    for (QGraphicsItem* up = item->parentItem(); up; up = up->parentItem()) {
        auto* scroller = qobject_cast<Scrollable*>(up->toGraphicsObject());
        if (!scroller)
            continue;
        const QRectF rect = item->mapRectToItem(scroller, item->boundingRect());
        const qreal target = targetOffset(scroller, rect, how.alignment);
        if (target < 0 || target > scroller->maxOffset() + 0.5)
            reached = false; // the range is not there yet: try again later
        if (how.durationMs > 0)
            scroller->animateTo(target, how.durationMs, how.curve);
        else
            scroller->setOffset(target);
    }
    return reached;
}

void retry(QPointer<QGraphicsObject> item, ScrollIntoView how)
{
    time::afterNextFrame([item, how]() mutable {
        if (!item || how.retries <= 0)
            return;
        --how.retries;
        if (!attempt(item, how))
            retry(item, how);
    });
}

} // namespace

bool scrollIntoView(QGraphicsObject* item, const ScrollIntoView& how)
{
    if (!item)
        return false;
    if (attempt(item, how))
        return true;
    retry(item, how);
    return false;
}

bool scrollKeyedIntoView(QGraphicsItem* root, const QString& key, const ScrollIntoView& how)
{
    if (!root)
        return false;
    QGraphicsObject* found = nullptr;
    std::function<void(QGraphicsItem*)> findIn = [&](QGraphicsItem* item) {
        for (QGraphicsItem* child : item->childItems()) {
            if (found)
                return;
            if (auto* o = child->toGraphicsObject(); o && o->objectName() == key)
                found = o;
            else
                findIn(child);
        }
    };
    findIn(root);
    return found && scrollIntoView(found, how);
}

} // namespace platform::ui
