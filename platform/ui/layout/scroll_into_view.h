#pragma once
// Bringing an item into view through every scroller that holds it, innermost first. An item
// that is not laid out yet (no size, or beyond a range that has not grown yet) is tried again
// after the next frames.
#include "platform/time/curves.h"

class QGraphicsItem;
class QGraphicsObject;
class QString;

namespace platform::ui {

struct ScrollIntoView {
    // 0: the item's leading edge at the viewport's leading edge; 1: trailing at trailing;
    // 0.5: centred. Negative: only as far as needed to show it whole (nothing if it shows).
    double alignment = -1;
    int durationMs = 0;
    time::Curve curve = time::curves::easeOut;
    int retries = 3;
};

// Returns whether the item was found laid out now (otherwise retries were scheduled).
bool scrollIntoView(QGraphicsObject* item, const ScrollIntoView& how = {});

// The same for the first item under `root` whose object name is `key` (a chip of a row); false
// when there is none.
bool scrollKeyedIntoView(QGraphicsItem* root, const QString& key, const ScrollIntoView& how = {});

} // namespace platform::ui
