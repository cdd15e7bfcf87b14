#include "platform/ui/input/interactive.h"

#include <QGraphicsItem>
#include <QVariant>

namespace platform::ui {

namespace {
constexpr int kInteractiveData = 0x1A7E01;
}

void markInteractive(QGraphicsItem* item, bool on)
{
    if (item)
        item->setData(kInteractiveData, on ? QVariant(true) : QVariant());
}

bool isMarkedInteractive(const QGraphicsItem* item)
{
    return item && item->data(kInteractiveData).toBool();
}

bool isInsideInteractive(const QGraphicsItem* item)
{
    for (; item; item = item->parentItem()) {
        if (isMarkedInteractive(item))
            return true;
    }
    return false;
}

}  // namespace platform::ui
