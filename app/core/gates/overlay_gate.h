#pragma once
// The common shape of the overlay gates: a layer that draws the view beneath it and, when it
// has something to show, a cover over the whole window: a tinted backdrop that takes every
// press (nothing reaches the screen beneath) and a centred card. The cover holds the keyboard
// while it shows: the keys' page is the cover (Tab walks its controls only), Escape does what
// the card's way out does, and when it goes the focus is given back to what held it before.
#include "app/core/widgets/kit_panel.h"

#include <QPointer>

namespace zirvel {

class OverlayGate : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit OverlayGate(QGraphicsWidget* child, QGraphicsItem* parent = nullptr);

    QGraphicsWidget* child() const { return m_child; }
    QGraphicsWidget* cover() const { return m_cover; }
    // The shown cover of this gate or of a gate inside it, the topmost first; null when none.
    QGraphicsWidget* shownCover() const;
    // What held the focus before this gate's cover took it (none once it is gone).
    QGraphicsObject* focusBefore() const { return m_previousFocus; }

Q_SIGNALS:
    // A cover came or went (of this gate only).
    void coverChanged();

protected:
    // Replaces the cover (none removes it). The old one is deleted later: it may be running the
    // action that removed it.
    void setCover(QGraphicsWidget* cover);
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child;
    QGraphicsWidget* m_cover = nullptr;
    QPointer<QGraphicsObject> m_previousFocus;  // given back when the cover goes
};

// The backdrop and the card laid out in it. Subclasses give the card's box for a window size.
class GateCover : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    GateCover(quint32 backdrop, double opacity, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // What Escape does: the card's way out (skip, later, close, confirm).
    virtual void dismiss() = 0;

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
    void keyPressEvent(QKeyEvent* event) override;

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
