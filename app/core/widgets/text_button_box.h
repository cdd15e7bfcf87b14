#pragma once
#include "platform/ui/layout/layout_box.h"

#include <functional>

namespace zirvel {

// A flat text button: the label, padded, and a tap action (no click sound, no surface).
class TextButtonBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    TextButtonBox(const QString& key, QGraphicsWidget* label, std::function<void()> onPressed,
                  QGraphicsItem* parent = nullptr);
    void setMinHeight(double height);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsWidget* m_label;
    std::function<void()> m_action;
    double m_minHeight = 0;
    bool m_pressed = false;
};

}  // namespace zirvel
