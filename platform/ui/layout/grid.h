#pragma once
// Cells in rows of a fixed number of columns, filled row by row; each cell fills its rect.
// Equal columns share the width exactly, whatever the cells' hints; intrinsic columns are as
// wide as their widest cell (a table, often put in a sideways ScrollView). Rows are as tall as
// their tallest cell, or all as tall as the tallest row. A gap colour paints behind the cells,
// so opaque cells with 1-px spacing draw ink lines between them.
#include "platform/ui/layout/layout_box.h"

#include <vector>

namespace platform::ui {

class Grid : public LayoutBox {
    Q_OBJECT
public:
    enum class Columns { Equal, Intrinsic };

    explicit Grid(int columns, QGraphicsItem* parent = nullptr);

    template <class W> W* add(W* child)
    {
        addEntry(child);
        return child;
    }
    // Deletes every cell.
    void clear();
    int count() const { return int(m_cells.size()); }
    int columns() const { return m_columns; }
    int rows() const;

    void setColumnSizing(Columns sizing);
    void setSpacing(qreal horizontal, qreal vertical);
    void setSpacing(qreal both) { setSpacing(both, both); }
    void setEqualRowHeights(bool equal);
    // Transparent (the default) paints nothing.
    void setGapColor(const QColor& color);

    // Rect of a cell at the last layout (local coordinates); empty for no such cell.
    QRectF cellRect(int index) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Tracks {
        std::vector<qreal> widths;
        std::vector<qreal> heights;
    };
    Tracks tracks(qreal width) const;
    void addEntry(QGraphicsWidget* child);
    void prune();

    int m_columns;
    std::vector<QPointer<QGraphicsWidget>> m_cells;
    std::vector<QRectF> m_rects;
    Columns m_sizing = Columns::Equal;
    qreal m_hSpacing = 0;
    qreal m_vSpacing = 0;
    bool m_equalRows = false;
    QColor m_gap = Qt::transparent;
};

} // namespace platform::ui
