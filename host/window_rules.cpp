#include "host/window_rules.h"

#include <algorithm>
#include <cmath>

namespace zirvel::host {

WindowPlacement initialPlacement(const std::optional<MonitorInfo>& primary)
{
    double x = 10, y = 10, width = 1280, height = 720;
    if (primary && primary->dpi > 0) {
        const double scale = primary->dpi / 96.0;
        const QRect& area = primary->workArea;
        // QRect::right() is inclusive; the work area spans left .. left + width.
        const double workWidth = area.width() / scale;
        const double workHeight = area.height() / scale;
        width = std::min(0.85 * workWidth, 1280.0);
        height = width * 9 * 0.0625;
        if (height > 0.85 * workHeight) {
            height = 0.85 * workHeight;
            width = height * 16 / 9;
        }
        x = std::max(0.0, (workWidth - width) * 0.5 + area.left() / scale);
        y = std::max(0.0, (workHeight - height) * 0.5 + area.top() / scale);
    }
    return {QPoint(int(std::trunc(x)), int(std::trunc(y))),
            QSize(int(std::trunc(width)), int(std::trunc(height)))};
}

QRect physicalRect(const WindowPlacement& placement, double dpi)
{
    const double scale = dpi / 96.0;
    return QRect(int(placement.origin.x() * scale), int(placement.origin.y() * scale),
                 int(placement.size.width() * scale), int(placement.size.height() * scale));
}

QSize minimumTrackSize(double dpi)
{
    const double scale = dpi / 96.0;
    return QSize(int(854 * scale), int(480 * scale));
}

bool capClientHeight(const WindowState& current, PositionChange& change)
{
    if (change.noSize || current.minimized || current.maximized)
        return false;
    const int frameWidth = current.window.width() - current.client.width();
    const int frameHeight = current.window.height() - current.client.height();
    const int clientWidth = change.width - frameWidth;
    const int clientHeight = change.height - frameHeight;
    if (clientWidth <= 0 || clientHeight <= 0)
        return false;
    const int maxClientHeight = int(clientWidth / 1.3333333333333333);
    if (clientHeight <= maxClientHeight)
        return false;
    const int currentTop = current.window.top();
    const int currentBottom = current.window.top() + current.window.height();
    const bool topDragged = !change.noMove && change.y != currentTop
                            && change.y + change.height == currentBottom;
    change.height = frameHeight + maxClientHeight;
    if (topDragged)
        change.y = currentBottom - change.height;
    return true;
}

}  // namespace zirvel::host
