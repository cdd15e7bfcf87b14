#pragma once
// The one-second ticker of the tournament screens: it rebuilds the small subtree it holds (a
// countdown, a clock) on every tick of the app's shared one-second tick, so only that text
// refreshes. Every ticker on screen shares one timer, and a ticker listens only while it is in a
// scene and visible: none runs while no ticker is shown. A parent that rebuilds hands it a new
// builder (setBuilder); the ticker keeps its place on the shared tick. A part that draws itself
// (TourTickText, the waiting room's ring) derives from it without a builder and refreshes in
// place in tick().
//
//     auto* clock = new TourTicker([t] { return kitText(tourClockText(t.until(...)), style); });
#include "platform/ui/motion/ticking_box.h"

namespace zirvel {

class TourTicker : public platform::ui::TickingBox {
    Q_OBJECT
public:
    explicit TourTicker(Builder builder, QGraphicsItem* parent = nullptr)
        : TourTicker(std::move(builder), std::chrono::seconds(1), parent)
    {
    }
    TourTicker(Builder builder, std::chrono::milliseconds period, QGraphicsItem* parent = nullptr)
        : TickingBox(std::move(builder), period, Subscribe::WhileShown, parent)
    {
    }

protected:
    // For a part that draws itself: no child, tick() overridden.
    struct DrawsItself {};
    explicit TourTicker(DrawsItself, QGraphicsItem* parent = nullptr)
        : TourTicker(Builder{}, parent)
    {
    }
};

}  // namespace zirvel
