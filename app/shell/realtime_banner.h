#pragma once
// The banner the root view shows for a realtime event (an invitation, a match that starts).
#include <QString>
#include <functional>

namespace platform::ui {
struct SnackBarOptions;
}  // namespace platform::ui

namespace zirvel {

// A realtime banner (texts already translated): the emoji (none when empty) beside the title,
// cut to `titleLines` lines, and under it the line, cut to one; ink with white text and a yellow
// action, persistent unless `durationMs` is above 0. `text` keeps the plain reading of both lines.
platform::ui::SnackBarOptions realtimeBanner(const QString& emoji, const QString& title,
                                             const QString& line, const QString& actionLabel,
                                             std::function<void()> action, int titleLines = 1,
                                             int durationMs = 0);

}  // namespace zirvel
