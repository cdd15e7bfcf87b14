#pragma once
// The tray of the builder games: a rounded box holding one row of element chips. A chip is a
// ball with the element's name under it; it is never used up, and dragging it floats a bigger
// ball held at its centre, so the pointer is where the new atom lands.
#include "app/features/activities/content/kit/sticker_box.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/drag_drop.h"

#include <QColor>
#include <vector>

namespace zirvel {

class FitText;

// The name under a chip: the legend's element name (a source, translated when shown), or the
// symbol itself for an element the legend lacks.
QString elementCaption(const QString& symbol);

class ElementChip : public platform::ui::DragSource {
    Q_OBJECT
public:
    ElementChip(QString symbol, QColor color, double dragDiameter, QGraphicsItem* parent = nullptr);
    const QString& symbol() const { return m_symbol; }
    void setLook(double ballSide, double captionSize);
    QSizeF chipSize() const;

private:
    class Face;
    QString m_symbol;
    Face* m_face;
};

// The sticker bounds hold the box with its shadow below.
class ElementTray : public StickerBounded<platform::ui::LayoutBox, 20> {
    Q_OBJECT
public:
    ElementTray(QColor fill, QGraphicsItem* parent = nullptr);
    // The chips' row; the tray owns them.
    void setChips(std::vector<ElementChip*> chips);
    const std::vector<ElementChip*>& chips() const { return m_chips; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QRectF outlineBox() const;

    QColor m_fill;
    QGraphicsWidget* m_row;
    std::vector<ElementChip*> m_chips;
};

}  // namespace zirvel
