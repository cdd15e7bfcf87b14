#pragma once
// The engine the host embeds: one scene shown by one view. The view's transform is desktop zoom
// times nothing else (Qt already maps logical to device pixels), so all app code works in the
// logical pixels it is given. The root item always fills the view at the current zoom.
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QSizeF>
#include <functional>

class QGraphicsScene;
class QGraphicsView;
class QGraphicsWidget;

namespace platform::ui {

class RootView;

// The hints the app's view paints every item with; an image meant to show what the window shows
// (a kept picture, a test's drawing of a painter) is painted with the same.
inline constexpr QPainter::RenderHints kViewRenderHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

class Engine : public QObject {
    Q_OBJECT
public:
    explicit Engine(QObject* parent = nullptr);
    ~Engine() override;

    // The one live engine, or nullptr.
    static Engine* instance();

    QGraphicsScene* scene() const;
    QGraphicsView* view() const;

    // Puts the app's root item into the scene; the engine owns it from then on.
    void setRoot(QGraphicsWidget* root);
    QGraphicsWidget* root() const;

    // Desktop zoom: logical pixels per scene unit.
    void setZoom(double zoom);
    double zoom() const;
    // Desktop zoom as a rule of the viewport's size (logical pixels), asked on every layout of
    // the root with the size the viewport has then, so the root is never laid out at a factor
    // computed for an older size. While a rule is set it decides the zoom; unset: setZoom.
    void setZoomRule(std::function<double(QSizeF viewport)> rule);
    // Lays the root out again (the rule's other inputs changed).
    void relayout();

    // Called once, after the next frame has been drawn.
    void setNextFrameCallback(std::function<void()> callback);
    // Draws a frame now, also while the view is hidden, so a waiting callback runs.
    void forceRedraw();

Q_SIGNALS:
    void frameDrawn();
    void rootResized(QSizeF size);

private:
    friend class RootView;
    void onViewResized();
    void onFramePainted();

    QGraphicsScene* m_scene = nullptr;
    RootView* m_view = nullptr;
    QPointer<QGraphicsWidget> m_root;
    double m_zoom = 1.0;
    std::function<double(QSizeF)> m_zoomRule;
    std::function<void()> m_nextFrame;
};

}  // namespace platform::ui
