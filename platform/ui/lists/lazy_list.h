#pragma once
// A list (or grid) of many rows that builds only the items near the viewport: items are made by
// a builder when they come within the cache extent of the viewport and deleted when they leave
// it, with a notification per position each time. Rows are either all of one given extent, or
// measured when built (unbuilt rows count with an estimate, and a row above the viewport that
// turns out taller or shorter does not move what is shown).
//
// Reversed: index 0 at the end (bottom), where the list opens; scrolling goes towards higher
// indexes. With a reversed list of newest-first messages, older pages are appended at the top
// without moving what is read, and a new message at index 0 shows only while the view is at
// the bottom.
#include "platform/ui/layout/scrollable.h"

#include <functional>
#include <map>
#include <vector>

namespace platform::ui {

class LazyList : public Scrollable {
    Q_OBJECT
public:
    using Builder = std::function<QGraphicsWidget*(int index)>;

    explicit LazyList(Qt::Orientation orientation = Qt::Vertical, QGraphicsItem* parent = nullptr);
    ~LazyList() override;

    // Items are rebuilt with the new builder.
    void setBuilder(Builder builder);
    // Items past the new count are dropped; the others stay.
    void setCount(int count);
    int count() const { return m_count; }

    // Every row this long along the axis (exact, nothing measured); <= 0: measure each row.
    void setItemExtent(qreal extent);
    // What an unbuilt row is taken to measure.
    void setEstimatedExtent(qreal extent);
    // A grid: `columns` items per row share the cross axis equally (row = index / columns).
    void setColumns(int columns);
    int columns() const { return m_columns; }
    // Gaps between rows and between the cells of a row.
    void setSpacing(qreal mainAxis, qreal crossAxis = 0);
    // Free space before the first and after the last row, along the axis (in reading order of
    // the offset: `leading` is where offset 0 is).
    void setInsets(qreal leading, qreal trailing);
    // How far beyond the viewport (each side) rows are built.
    void setCacheExtent(qreal extent);
    void setReversed(bool reversed);
    bool isReversed() const { return m_reversed; }

    // The built item at `index`, or null.
    QGraphicsWidget* itemAt(int index) const;
    std::vector<int> builtIndexes() const;
    int builtCount() const { return int(m_items.size()); }
    // Indexes of rows that overlap the viewport (first, last), or (-1, -1).
    std::pair<int, int> visibleRange() const;

    // The offset that shows `index` at `alignment` (0: its leading edge on the viewport's
    // leading edge; 1: its trailing edge on the trailing edge; 0.5: centred), clamped.
    qreal offsetFor(int index, qreal alignment = 0) const;
    void jumpToIndex(int index, qreal alignment = 0);
    void animateToIndex(int index, qreal alignment, int durationMs,
                        time::Curve curve = time::curves::easeOut);

    // The model changed around the built items. Inserting or removing keeps the first shown
    // row where it is on screen, except that items inserted at 0 while the offset is 0 show.
    void insertItems(int at, int n);
    void removeItems(int at, int n);
    // Rebuilds the item at `index` (or every built item) and measures it again.
    void rebuild(int index);
    void rebuildAll();

    qreal contentExtent() const override;

Q_SIGNALS:
    // Sent during a layout pass: listeners keep track, they do not change the list.
    void itemBuilt(int index);
    void itemRemoved(int index);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void applyOffset() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int rowCount() const;
    int rowOf(int index) const { return index / m_columns; }
    qreal rowExtent(int row) const;
    // Distance from the content's leading edge to the row's leading edge.
    qreal rowStart(int row) const;
    int rowAtPosition(qreal position) const;
    void ensurePrefix() const;
    void invalidateExtents();
    // Builds, measures, drops and places items for the current offset.
    void layoutItems();
    bool measureRow(int row);
    void placeItems();
    void dropItem(std::map<int, QGraphicsWidget*>::iterator it);
    void dropAll();
    qreal cross() const;

    Builder m_builder;
    int m_count = 0;
    int m_columns = 1;
    qreal m_fixed = 0;
    qreal m_estimate = 48;
    qreal m_mainGap = 0;
    qreal m_crossGap = 0;
    qreal m_lead = 0;
    qreal m_trail = 0;
    qreal m_cache = 250;
    bool m_reversed = false;
    bool m_laying = false;
    // Built rows are measured again at the next pass (their content may have changed size).
    bool m_remeasure = false;
    qreal m_lastCross = -1;

    std::map<int, QGraphicsWidget*> m_items;
    std::vector<qreal> m_extents; // per row; < 0 unknown
    mutable std::vector<qreal> m_prefix;
    mutable bool m_prefixValid = false;
};

} // namespace platform::ui
