#pragma once
// Counts the layout requests the item it is installed on receives (installEventFilter).
#include <QEvent>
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

}  // namespace test_support
