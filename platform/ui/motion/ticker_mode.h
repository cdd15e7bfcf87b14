#pragma once
// Pausing the animations of a subtree that stays built but is not shown (a list kept under the
// detail page opened from it), and stopping every pulse while the window is hidden.
#include <functional>

class QGraphicsItem;

namespace platform::ui {

// Turns the tickers of a subtree off (or back on). Tickers below `root` that ask through
// mutedWhileHidden() stand still while it is off; their time resumes where it stopped.
void setTickerModeEnabled(QGraphicsItem* root, bool enabled);
// False when the item or an ancestor is hidden, or an ancestor's ticker mode is off.
bool tickersEnabledAt(const QGraphicsItem* item);
// A mute query for Ticker / AnimationController / FrameLoop::setMuteQuery. The item must outlive
// the ticker (it is the ticker's owner, or its owner's item).
std::function<bool()> mutedWhileHidden(const QGraphicsItem* item);

// Suspends the frame pulse while the window is hidden or minimised, following the life-cycle
// notifications. The host calls it once; later calls do nothing.
void pauseFramesWhileHidden();

} // namespace platform::ui
