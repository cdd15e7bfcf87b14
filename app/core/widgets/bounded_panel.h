#pragma once
#include "platform/ui/layout/layout_box.h"

namespace zirvel {

// A panel that takes the width it is offered up to `maxWidth` (all of it, not its child's
// natural width), and the child's height at that width.
class BoundedPanel : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    BoundedPanel(double maxWidth, QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }
    void setMaxWidth(double width);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child = nullptr;
    double m_maxWidth;
};

}  // namespace zirvel
