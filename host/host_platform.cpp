#include "host/host_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zirvel::host {

std::optional<MonitorInfo> QtHostPlatform::primaryMonitor() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QRect logical = screen->availableGeometry();
    if (logical.isEmpty())
        return std::nullopt;
    // Qt reports logical pixels; the rules work on physical ones with the monitor's DPI.
    const double ratio = screen->devicePixelRatio();
    const QRect physical(int(logical.x() * ratio), int(logical.y() * ratio),
                         int(logical.width() * ratio), int(logical.height() * ratio));
    return MonitorInfo{physical, 96.0 * ratio};
}

double QtHostPlatform::windowDpi(const QWidget* window) const
{
    const QScreen* screen = window && window->screen() ? window->screen()
                                                       : QGuiApplication::primaryScreen();
    return screen ? 96.0 * screen->devicePixelRatio() : 96.0;
}

std::optional<bool> QtHostPlatform::prefersDark() const
{
    // Qt 6.4 offers no portable reading of the desktop colour scheme; the title bar stays as the
    // window manager draws it.
    return std::nullopt;
}

bool QtHostPlatform::attachParentConsole()
{
    // A terminal that started the program already owns its standard streams.
    return true;
}

std::vector<std::string> commandLineArguments(const QStringList& arguments)
{
    std::vector<std::string> result;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        result.push_back(arguments[i].toStdString());
    return result;
}

}  // namespace zirvel::host
