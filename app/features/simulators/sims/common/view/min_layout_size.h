#pragma once
// Screens designed for a minimum size that still work in any window: the whole screen laid out
// never below the minimum and shrunk uniformly when the window offers less, and a column of
// controls that fills the height it is given or scrolls when it needs more.
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/scene/scaled_host.h"

namespace zirvel {

// A scaled host in minimum-size mode: s = min(w / minWidth, h / minHeight, 1), the child laid
// out at (w / s) × (h / s) and shown scaled by s from the top-left corner.
platform::ui::ScaledHost* minLayoutSize(QGraphicsWidget* child, double minWidth, double minHeight);

class FillOrScroll : public platform::ui::ScrollView {
    Q_OBJECT
public:
    explicit FillOrScroll(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);
};

}  // namespace zirvel
