#pragma once
// Small pieces of the app frame: a box that keeps one child filling it (so scope objects
// without geometry can sit between a page and its screen), the focused-screen page and the
// page shown for routes whose screen is not built yet.
#include <QGraphicsWidget>
#include <QPointer>
#include <functional>

namespace platform::router {
class Router;
struct RouteMatch;
}  // namespace platform::router

namespace platform::ui {
struct SnackBarOptions;
}  // namespace platform::ui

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

// A realtime banner (texts already translated): the emoji (none when empty) beside the title,
// cut to `titleLines` lines, and under it the line, cut to one; ink with white text and a yellow
// action, persistent unless `durationMs` is above 0. `text` keeps the plain reading of both lines.
platform::ui::SnackBarOptions realtimeBanner(const QString& emoji, const QString& title,
                                             const QString& line, const QString& actionLabel,
                                             std::function<void()> action, int titleLines = 1,
                                             int durationMs = 0);

}  // namespace zirvel
