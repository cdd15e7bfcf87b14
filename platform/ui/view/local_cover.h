#pragma once
// A modal panel over one area of a page rather than the whole window: it fills the space its
// parent gives it (e.g. a Stack or PositionedStack entry), optionally dims it, and takes every
// press, wheel and hover under it, so the controls below are inert while the page keeps
// running. Its content children lie on top and stay interactive.
#include "platform/ui/layout/stack.h"

#include <functional>

namespace platform::ui {

class LocalCover : public Stack {
    Q_OBJECT
public:
    explicit LocalCover(const QColor& barrier = Qt::transparent, QGraphicsItem* parent = nullptr);

    void setBarrierColor(const QColor& color);
    // A tap on the cover itself (not on its content).
    void setOnBarrierTap(std::function<void()> callback) { m_onTap = std::move(callback); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QColor m_barrier;
    std::function<void()> m_onTap;
};

} // namespace platform::ui
