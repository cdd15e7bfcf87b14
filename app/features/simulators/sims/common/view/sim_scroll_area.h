#pragma once
// A panel's part that scrolls when it is longer than its room.
#include <Qt>

class QGraphicsWidget;

namespace platform::ui {
class ScrollView;
}

namespace zirvel {

// Holds `content` (a list, an explanation, a column of controls in a low window) and scrolls it
// along `orientation` when it is longer than its room, its thin bar shown whenever there is more
// to see, so a learner who has not scrolled knows of it.
platform::ui::ScrollView* simScrollArea(QGraphicsWidget* content,
                                        Qt::Orientation orientation = Qt::Vertical);

}  // namespace zirvel
