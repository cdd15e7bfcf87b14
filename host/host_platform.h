#pragma once
// What the host asks of the desktop it runs on. The Qt implementation reads the screens; tests use
// a fake. Windows-only facilities (registry theme, title bar colour, console) are no-ops here.
#include "host/window_rules.h"

#include <optional>

class QWidget;

namespace zirvel::host {

class HostPlatform {
public:
    virtual ~HostPlatform() = default;
    // Work area (physical pixels) and DPI of the primary monitor; nothing when it cannot be read.
    virtual std::optional<MonitorInfo> primaryMonitor() const = 0;
    // DPI of the monitor that shows most of the window.
    virtual double windowDpi(const QWidget* window) const = 0;
    // The desktop's light/dark preference; nothing when it cannot be read.
    virtual std::optional<bool> prefersDark() const = 0;
    // Attaches to the parent's console when there is one; true when attached.
    virtual bool attachParentConsole() = 0;
};

class QtHostPlatform final : public HostPlatform {
public:
    std::optional<MonitorInfo> primaryMonitor() const override;
    double windowDpi(const QWidget* window) const override;
    std::optional<bool> prefersDark() const override;
    bool attachParentConsole() override;
};

// The program's arguments without the program path, as UTF-8 texts.
std::vector<std::string> commandLineArguments(const QStringList& arguments);

}  // namespace zirvel::host
