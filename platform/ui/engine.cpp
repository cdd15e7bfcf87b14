#include "platform/ui/engine.h"

#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/resize_settle.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QPaintEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace platform::ui {

namespace {
Engine* g_engine = nullptr;
}

class RootView final : public QGraphicsView {
public:
    RootView(QGraphicsScene* scene, Engine* engine)
        : QGraphicsView(scene)
        , m_engine(engine)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setRenderHints(kViewRenderHints);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTransformationAnchor(QGraphicsView::NoAnchor);
        setResizeAnchor(QGraphicsView::NoAnchor);
        setMinimumSize(1, 1);
    }

protected:
    // Scene changes reach the view only when the scene's queued passes run (one for changed
    // items, one for areas given to it directly, such as a falling flake's spot). A frame painted
    // between them would show those spots as the items are now and the rest of the window as they
    // were: during a fade, a light box round each flake. Both run before the window paints.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == window() && scene())
            QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
        return QGraphicsView::eventFilter(watched, event);
    }
    void showEvent(QShowEvent* event) override
    {
        QGraphicsView::showEvent(event);
        if (m_window != window()) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window();
            m_window->installEventFilter(this);
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        m_engine->onViewResized();
    }
    void paintEvent(QPaintEvent* event) override
    {
        QGraphicsView::paintEvent(event);
        m_engine->onFramePainted();
    }

private:
    Engine* m_engine;
    QPointer<QWidget> m_window;
};

Engine::Engine(QObject* parent)
    : QObject(parent)
{
    m_scene = new QGraphicsScene(this);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->setBackgroundBrush(Qt::white);
    m_view = new RootView(m_scene, this);
    g_engine = this;
    // What a resize drew as stand-ins without an item to name is repainted with the window.
    ResizeSettle::setWindowRepaint([view = QPointer<QGraphicsView>(m_view)] {
        if (view)
            view->viewport()->update();
    });
}

Engine::~Engine()
{
    if (g_engine == this)
        g_engine = nullptr;
    // The root's items may still ask for a layout while they go; there is no view to lay out.
    m_zoomRule = nullptr;
    delete m_view;
    m_view = nullptr;
    if (m_root)
        delete m_root.data();
}

Engine* Engine::instance()
{
    return g_engine;
}

QGraphicsScene* Engine::scene() const
{
    return m_scene;
}

QGraphicsView* Engine::view() const
{
    return m_view;
}

void Engine::setRoot(QGraphicsWidget* root)
{
    if (m_root == root)
        return;
    if (m_root)
        m_root->deleteLater();
    m_root = root;
    if (root) {
        m_scene->addItem(root);
        onViewResized();
    }
}

QGraphicsWidget* Engine::root() const
{
    return m_root;
}

void Engine::setZoom(double zoom)
{
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    onViewResized();
}

double Engine::zoom() const
{
    return m_zoom;
}

void Engine::setZoomRule(std::function<double(QSizeF)> rule)
{
    m_zoomRule = std::move(rule);
    onViewResized();
}

void Engine::relayout()
{
    onViewResized();
}

void Engine::onViewResized()
{
    if (!m_view)
        return;
    if (m_zoomRule) {
        const double zoom = m_zoomRule(QSizeF(m_view->viewport()->size()));
        if (zoom > 0)
            m_zoom = zoom;
    }
    m_view->setTransform(QTransform::fromScale(m_zoom, m_zoom));
    BoxCache::setViewZoom(m_zoom);
    ResizeSettle::resized();
    const QSizeF logical(m_view->viewport()->width() / m_zoom,
                         m_view->viewport()->height() / m_zoom);
    m_scene->setSceneRect(QRectF(QPointF(0, 0), logical));
    if (m_root)
        m_root->setGeometry(QRectF(QPointF(0, 0), logical));
    Q_EMIT rootResized(logical);
}

void Engine::setNextFrameCallback(std::function<void()> callback)
{
    m_nextFrame = std::move(callback);
}

void Engine::forceRedraw()
{
    if (m_view->isVisible()) {
        m_view->viewport()->update();
        return;
    }
    // A hidden view never paints; render one frame offscreen so a waiting callback still runs.
    (void)m_view->grab();
}

void Engine::onFramePainted()
{
    Q_EMIT frameDrawn();
    if (!m_nextFrame)
        return;
    // Run after the paint has finished, never from inside it; the callback runs once.
    auto callback = std::move(m_nextFrame);
    m_nextFrame = nullptr;
    QTimer::singleShot(0, this, std::move(callback));
}

}  // namespace platform::ui
