#include "platform/ui/motion/ticker_mode.h"

#include "platform/app/lifecycle.h"
#include "platform/time/clock.h"

#include <QGraphicsItem>

namespace platform::ui {

namespace {
// An item data slot no other layer uses.
constexpr int kTickerModeKey = 0x5A7100;
} // namespace

void setTickerModeEnabled(QGraphicsItem* root, bool enabled)
{
    root->setData(kTickerModeKey, enabled ? QVariant() : QVariant(false));
}

bool tickersEnabledAt(const QGraphicsItem* item)
{
    if (!item->isVisible())
        return false; // a hidden ancestor hides its descendants too
    for (const QGraphicsItem* i = item; i; i = i->parentItem()) {
        const QVariant mode = i->data(kTickerModeKey);
        if (mode.isValid() && !mode.toBool())
            return false;
    }
    return true;
}

std::function<bool()> mutedWhileHidden(const QGraphicsItem* item)
{
    return [item] { return !tickersEnabledAt(item); };
}

void pauseFramesWhileHidden()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    using app::LifecycleState;
    auto follow = [](LifecycleState state) {
        time::suspendFrames(state == LifecycleState::Hidden || state == LifecycleState::Paused
                            || state == LifecycleState::Detached);
    };
    auto& lifecycle = app::Lifecycle::instance();
    QObject::connect(&lifecycle, &app::Lifecycle::stateChanged, &lifecycle, follow);
    follow(lifecycle.state());
}

} // namespace platform::ui
