#pragma once
// The top-level window: opens hidden at the computed place, embeds the engine view, keeps its
// minimum size and height cap, and shows itself once the engine has drawn its first frame.
#include "host/host_platform.h"

#include <QRect>
#include <QWidget>

namespace platform::ui {
class Engine;
}

namespace zirvel::host {

class HostWindow : public QWidget {
    Q_OBJECT
public:
    HostWindow(HostPlatform& platform, platform::ui::Engine& engine);
    ~HostWindow() override;

    // Creates the window at the given logical place, hidden, with the engine view embedded.
    bool open(const QString& title, const WindowPlacement& placement);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyMinimumSize();
    HostPlatform& m_platform;
    platform::ui::Engine& m_engine;
    QRect m_lastGeometry;
    bool m_capping = false;
};

}  // namespace zirvel::host
