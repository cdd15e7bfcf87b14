#pragma once
// The frame's pages: a box that keeps one child filling it (so scope objects without geometry
// can sit between a page and its screen), the focused-screen page and the paper page that the
// page of routes whose screen is not built yet stands on.
#include <QGraphicsWidget>
#include <QPointer>

namespace platform::router {
class Router;
struct RouteMatch;
}  // namespace platform::router

namespace zirvel {

// Keeps `content` at its own size. `via` (optional) is a geometry-less item placed between the
// box and the content; lookups from the content pass through it.
class FillBox : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit FillBox(QGraphicsWidget* content = nullptr, QGraphicsItem* via = nullptr,
                     QGraphicsItem* parent = nullptr);
    void setContent(QGraphicsWidget* content);
    QGraphicsWidget* content() const { return m_content; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    QGraphicsItem* m_via = nullptr;
    QPointer<QGraphicsWidget> m_content;
};

// A screen where the learner concentrates: no seasonal effects inside.
class FocusPage : public FillBox {
    Q_OBJECT
public:
    explicit FocusPage(QGraphicsWidget* screen, QGraphicsItem* parent = nullptr);
};

// A page filled with the paper colour.
class PaperPage : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit PaperPage(QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
};

}  // namespace zirvel
