#pragma once
// A column of rows the user reorders by dragging a row's handle: a press on a ReorderHandle
// inside a row starts dragging that row at once (no slop, and an enclosing scroller does not
// take the drag); the row follows the pointer while the others make room, and on release it
// drops into the gap. The list moves the row itself and then reports (old, new), with `new`
// counted among the rows before the moved row was taken out (so moving row 0 below row 2
// reports new = 3).
#include "platform/ui/layout/stack.h"

#include <functional>
#include <vector>

namespace platform::ui {

class ReorderableList;

class ReorderHandle : public Stack {
    Q_OBJECT
public:
    explicit ReorderHandle(QGraphicsWidget* icon = nullptr, QGraphicsItem* parent = nullptr);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void ungrabMouseEvent(QEvent* event) override;

private:
    ReorderableList* list() const;
};

class ReorderableList : public LayoutBox {
    Q_OBJECT
public:
    explicit ReorderableList(QGraphicsItem* parent = nullptr);

    template <class W> W* addRow(W* row)
    {
        insertEntry(count(), row);
        return row;
    }
    void insertRow(int at, QGraphicsWidget* row) { insertEntry(at, row); }
    // Deletes every row.
    void clear();
    int count() const { return int(m_rows.size()); }
    QGraphicsWidget* rowAt(int index) const;
    int indexOf(const QGraphicsItem* item) const;
    void setSpacing(qreal spacing);

    void setOnReorder(std::function<void(int oldIndex, int newIndex)> callback)
    {
        m_onReorder = std::move(callback);
    }
    bool isDragging() const { return m_drag >= 0; }
    // Where the dragged row would drop now (index after the move), or -1.
    int dropIndex() const { return m_drag >= 0 ? m_target : -1; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    friend class ReorderHandle;
    void beginDrag(const QGraphicsItem* handle, QPointF scenePos);
    void dragTo(QPointF scenePos);
    void endDrag();
    void insertEntry(int at, QGraphicsWidget* row);
    void prune();
    void placeRows();

    std::vector<QPointer<QGraphicsWidget>> m_rows;
    std::vector<qreal> m_heights;
    qreal m_spacing = 0;
    QRectF m_content;
    std::function<void(int, int)> m_onReorder;
    int m_drag = -1;
    int m_target = -1;
    qreal m_grabY = 0; // pointer y within the dragged row
    qreal m_dragTop = 0;
};

} // namespace platform::ui
