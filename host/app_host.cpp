#include "host/app_host.h"

#include "app/shell/app.h"

namespace zirvel::host {

QString appTitle()
{
    return QStringLiteral("Zirvel chem");
}

AppHost::AppHost(HostPlatform& platform)
    : m_platform(platform)
    , m_window(platform, m_engine)
{
}

AppHost::~AppHost() = default;

bool AppHost::start(const std::vector<std::string>& arguments)
{
    if (!m_window.open(appTitle(), initialPlacement(m_platform.primaryMonitor())))
        return false;
    if (zirvel::appMain(arguments) != 0)
        return false;
    m_engine.forceRedraw();
    return true;
}

}  // namespace zirvel::host
