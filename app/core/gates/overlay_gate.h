#pragma once
// The common shape of the overlay gates: a layer that draws the view beneath it and, when it
// has something to show, a cover over the whole window: a tinted backdrop that takes every
// press (nothing reaches the screen beneath) and a centred card.
#include "app/core/widgets/kit_panel.h"

namespace zirvel {

class OverlayGate : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit OverlayGate(QGraphicsWidget* child, QGraphicsItem* parent = nullptr);

    QGraphicsWidget* child() const { return m_child; }
    QGraphicsWidget* cover() const { return m_cover; }

protected:
    // Replaces the cover (none removes it). The old one is deleted later: it may be running the
    // action that removed it.
    void setCover(QGraphicsWidget* cover);
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child;
    QGraphicsWidget* m_cover = nullptr;
};

// The backdrop and the card laid out in it. Subclasses give the card's box for a window size.
class GateCover : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    GateCover(quint32 backdrop, double opacity, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void setCard(QGraphicsWidget* card);
    QGraphicsWidget* card() const { return m_card; }
    // The card's rectangle inside a window of this size.
    virtual QRectF cardRect(QSizeF window) const = 0;
    // Lays the card out again when its box may have changed (state changes).
    void refit();
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    QColor m_backdrop;
    QGraphicsWidget* m_card = nullptr;
};

// A holder of one child that can be replaced from inside the child's own actions.
class Slot : public KitPanel {
    Q_OBJECT
public:
    explicit Slot(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);
    using KitPanel::body;
    using KitPanel::setBody;
};

// The card's box: centred, `width` wide, and the card's height at that width up to `maxHeight`.
QRectF centredCard(const QGraphicsWidget* card, QSizeF window, double width, double maxHeight);

}  // namespace zirvel
