#pragma once
// Base of the layout items: a QGraphicsWidget that places its children itself on every geometry
// change. Sizes follow Qt's layout-item conventions: a negative constraint or size part means
// "unbounded / not given". Children are not clipped, so they may draw outside the box.
#include <QGraphicsWidget>
#include <QMarginsF>

namespace platform::ui {

class LayoutBox : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit LayoutBox(QGraphicsItem* parent = nullptr);
    ~LayoutBox() override;

    // Inner space between the box's edge and its children.
    void setPadding(const QMarginsF& padding);
    void setPadding(qreal all) { setPadding(QMarginsF(all, all, all, all)); }
    QMarginsF padding() const { return m_padding; }

    // The size the box asks for when the given constraint part (width or height, or both) is
    // fixed; negative parts are unbounded. Includes the padding.
    QSizeF preferredSizeFor(QSizeF constraint) const;
    // Resizes the box to its preferred size (for a box no parent lays out).
    void adjustSize();

    using QGraphicsWidget::setGeometry;
    void setGeometry(const QRectF& rect) override;
    void updateGeometry() override;

    // Places `child` exactly in `rect` (parent coordinates), even below its minimum size
    // (which is lowered to fit).
    static void place(QGraphicsLayoutItem* child, const QRectF& rect);
    // The preferred size of any layout item under a constraint (negative parts unbounded).
    static QSizeF measure(const QGraphicsLayoutItem* child, QSizeF constraint = {-1, -1});

    // Distance from the top to the first text baseline when laid out `width` wide (padding
    // included); negative when the box shows no text.
    virtual qreal baseline(qreal width) const;
    // The same for any widget: a widget that is not a box has none.
    static qreal baselineOf(const QGraphicsWidget* child, qreal width);

    // Drops the layout requests that `item` and the boxes inside it posted while they were
    // built without a parent, for a parent that has just measured and placed them: passed up,
    // they would only lay that parent out once more.
    static void discardPostedLayout(QGraphicsItem* item);

protected:
    // Natural size of the content (without padding) for the inner constraint.
    virtual QSizeF measureContent(QSizeF constraint) const = 0;
    // Places the children inside `content` (local coordinates, padding already removed).
    virtual void arrange(const QRectF& content) = 0;

    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    bool event(QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // Makes `child` a child of this box and reports its hint changes to this box.
    void adopt(QGraphicsWidget* child);
    void release(QGraphicsWidget* child);
    // `adopt` that hands the child back, for building a view and keeping it in one step.
    template <class Widget> Widget* adopted(Widget* child)
    {
        adopt(child);
        return child;
    }
    // Releases `child` and deletes it at once (none is fine).
    void discard(QGraphicsWidget* child);
    // Lays the children out again at the current size. A geometry change lays them out only
    // when the size changed or a hint below changed since the last layout.
    void relayout();
    // For a box whose place stays as it is though something inside asked for a new layout: drops
    // the cached hints and lays the children out again in place, once, after the current event.
    void layOutInPlaceLater();

private:
    LayoutBox* parentBox() const;

    QMarginsF m_padding;
    bool m_layoutPosted = false;
    bool m_inPlacePosted = false;
    bool m_dirty = true;
    bool m_arranging = false;
};

}  // namespace platform::ui
