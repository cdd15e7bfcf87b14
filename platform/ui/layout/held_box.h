#pragma once
// One child shown at the size it measured first, with room to spare: a reading that changes every
// frame (a run's clock in a chip) keeps its box, so a new value lays out only this box and the
// child inside it, never the page around it. The size is taken again when the box is built anew.
#include "platform/ui/layout/layout_box.h"

#include <optional>

namespace platform::ui {

class HeldBox : public LayoutBox {
    Q_OBJECT
public:
    // `spare` widens the first measured width by that share (0.1 gives a tenth more). With a
    // stand-in (never shown: the same kind of child showing a typical value, say a clock at
    // 0:00), the stand-in is measured instead of the child, so that the box is the same size
    // whenever it is built, whatever the child shows then.
    explicit HeldBox(QGraphicsWidget* child, double spare = 0.1, QGraphicsWidget* standIn = nullptr,
                     QGraphicsItem* parent = nullptr);

    QGraphicsWidget* child() const { return m_child; }
    void updateGeometry() override;
    // Layouts of this box alone since it was first measured (for tests).
    int ownLayouts() const { return m_ownLayouts; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child = nullptr;
    QGraphicsWidget* m_standIn = nullptr;
    double m_spare;
    mutable std::optional<QSizeF> m_held;
    int m_ownLayouts = 0;
};

}  // namespace platform::ui
