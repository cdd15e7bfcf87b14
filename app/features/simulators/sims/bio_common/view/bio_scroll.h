#pragma once
// A lab's control column on a short window: it scrolls when its rows need more height than the
// card gives them, and is stretched over the card when they fit.
#include "platform/ui/layout/scroll_view.h"

#include <QString>

namespace zirvel {

inline QGraphicsWidget* bioScrollingControls(QGraphicsWidget* controls, const QString& key)
{
    auto* scroll = new platform::ui::ScrollView;
    scroll->setFillViewport(true);
    // The bar stays while there is more to see: a learner who has not scrolled knows of it.
    scroll->setScrollBarPolicy(platform::ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(controls);
    scroll->setObjectName(key);
    return scroll;
}

}  // namespace zirvel
