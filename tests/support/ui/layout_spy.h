#pragma once
// Counts the layout requests the item it is installed on receives (installEventFilter).
#include "platform/ui/layout/layout_box.h"

#include <QEvent>
#include <QGraphicsWidget>
#include <QObject>

namespace test_support {

struct LayoutSpy : QObject {
    int requests = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest)
            ++requests;
        return false;
    }
};

// Watches the outermost layout box holding `part`: any part that asks for a new size of its place
// lays the screen out from there.
inline void watchPageOf(QGraphicsWidget* part, LayoutSpy& spy)
{
    QGraphicsWidget* top = part;
    while (top && qobject_cast<platform::ui::LayoutBox*>(top->parentWidget()))
        top = top->parentWidget();
    if (top)
        top->installEventFilter(&spy);
}

}  // namespace test_support
