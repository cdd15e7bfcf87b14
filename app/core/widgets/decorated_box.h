#pragma once
// A child over a painted box, and the box style of the kit's sheets.
#include "app/core/theme/app_theme.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/box_painter.h"

namespace zirvel {

// The white sheet box of the kit's sheets and cards: an ink border, rounded corners and a hard
// ink shadow `drop` straight down (the sheets' own: 2.5, 22 and 6).
platform::ui::BoxStyle sheetBoxStyle(double border = 2.5, double radius = 22, double drop = 6);

// One child over a painted box (shadows, fill, border). With `clipInner` the child is clipped to
// the box inside its border.
class DecoratedBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit DecoratedBox(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);

    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }
    void setBoxStyle(const platform::ui::BoxStyle& style);
    const platform::ui::BoxStyle& boxStyle() const { return m_style; }
    void setClipInner(bool clip);
    // The child also gets the border's width as padding (on top of the padding set).
    void setPadsBorder(bool on);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QMarginsF borderInsets() const;
    QGraphicsWidget* m_child = nullptr;
    platform::ui::BoxStyle m_style;
    bool m_clip = false;
    bool m_padsBorder = true;
};

}  // namespace zirvel
