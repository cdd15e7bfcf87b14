#include "host/host_window.h"

#include "platform/ui/engine.h"

#include <QGraphicsView>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace zirvel::host {

HostWindow::HostWindow(HostPlatform& platform, platform::ui::Engine& engine)
    : m_platform(platform), m_engine(engine)
{
}

HostWindow::~HostWindow()
{
    // The engine outlives the window; take its view back so it is not deleted twice.
    if (QGraphicsView* view = m_engine.view(); view && view->parentWidget() == this)
        view->setParent(nullptr);
}

bool HostWindow::open(const QString& title, const WindowPlacement& placement)
{
    QGraphicsView* view = m_engine.view();
    if (!view)
        return false;
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
    setGeometry(QRect(placement.origin, placement.size));
    applyMinimumSize();
    m_lastGeometry = geometry();
    view->setFocus();
    // Shown on the engine's first frame, so the window never appears empty.
    m_engine.setNextFrameCallback([this] { showNormal(); });
    return true;
}

void HostWindow::applyMinimumSize()
{
    const double dpi = m_platform.windowDpi(this);
    const QSize physical = minimumTrackSize(dpi);
    const double ratio = dpi / 96.0;
    setMinimumSize(int(physical.width() / ratio), int(physical.height() / ratio));
}

void HostWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_capping)
        return;
    const QRect now = geometry();
    WindowState state{m_lastGeometry, m_lastGeometry.size(),
                      bool(windowState() & Qt::WindowMinimized),
                      bool(windowState() & Qt::WindowMaximized)};
    PositionChange change{now.x(), now.y(), now.width(), now.height(), false,
                          now.topLeft() == m_lastGeometry.topLeft()};
    if (capClientHeight(state, change)) {
        m_capping = true;
        setGeometry(change.x, change.y, change.width, change.height);
        m_capping = false;
    }
    m_lastGeometry = geometry();
}

void HostWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!m_capping)
        m_lastGeometry = geometry();
}

void HostWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A move to a monitor of another DPI changes the minimum in physical pixels.
    if (event->type() == QEvent::ScreenChangeInternal)
        applyMinimumSize();
}

}  // namespace zirvel::host
