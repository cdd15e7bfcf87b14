#pragma once
// Pure window rules of the desktop host: where the window opens, how small it may get and how
// tall its client area may grow. All inputs come from HostPlatform so tests can feed any monitor.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace zirvel::host {

struct MonitorInfo {
    QRect workArea;   // physical pixels
    double dpi = 96;  // of that monitor
};

struct WindowPlacement {
    QPoint origin;  // logical units
    QSize size;     // logical units, frame included
};

// 85 % of the work-area width (at most 1280), 16:9, capped at 85 % of the work-area height,
// centred and never at a negative position; (10,10) 1280x720 when the monitor is unknown.
WindowPlacement initialPlacement(const std::optional<MonitorInfo>& primary);

// The placement in physical pixels for a monitor of the given DPI (each value truncated).
QRect physicalRect(const WindowPlacement& placement, double dpi);

// 854 x 480 scaled by the DPI of the window's monitor, truncated.
QSize minimumTrackSize(double dpi);

// A pending move/resize of the window, in physical pixels, as the window system proposes it.
struct PositionChange {
    int x = 0, y = 0, width = 0, height = 0;
    bool noSize = false;  // the change keeps the size
    bool noMove = false;  // the change keeps the position
};

struct WindowState {
    QRect window;      // current outer rectangle
    QSize client;      // current client size
    bool minimized = false;
    bool maximized = false;
};

// Cuts a client height above width / 1.3333... (never taller than 4:3). When the top edge is
// being dragged while the bottom stays, the top moves down so the bottom edge keeps its place.
// Returns true when the change was altered.
bool capClientHeight(const WindowState& current, PositionChange& change);

}  // namespace zirvel::host
