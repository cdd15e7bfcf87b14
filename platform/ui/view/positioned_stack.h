#pragma once
// Children placed over a base (usually a painter) by offsets from the stack's edges, by bands
// with a maximum extent centred in them, or by a rect computed from the stack's size (e.g. from
// the painter's own geometry). Later children draw above earlier ones.
//
// Input passes through any child that does not take it: a press goes to the topmost item under
// the pointer that accepts it. setIgnoresPointer() makes a subtree let everything through
// (labels, chips drawn over a tappable painter); a LocalCover takes every press under it.
//
// A child whose size changes (a chip's reading renewed in place) lays out only the stack as long
// as the stack still measures as it did for every size its parent asked about since: a child
// placed from the stack's size never changes what the stack asks for, so a reading over a stage
// does not lay the page out.
#include "platform/ui/layout/asked_sizes.h"
#include "platform/ui/layout/layout_box.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {

// One axis is set by: both edges (a band; the child takes the band's length, or its own
// `width`/`height` centred in the band), one edge and the child's own or given length, or no
// edge (then `align` places it along that axis). `max*` caps the length in every case.
struct Position {
    std::optional<qreal> left = {}, top = {}, right = {}, bottom = {};
    std::optional<qreal> width = {}, height = {};
    qreal maxWidth = -1;
    qreal maxHeight = -1;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;

    static Position fill(qreal inset = 0) { return {inset, inset, inset, inset}; }
    static Position at(qreal left, qreal top) { return {left, top}; }
    static Position centered() { return {.align = Qt::AlignCenter}; }
};

class PositionedStack : public LayoutBox {
    Q_OBJECT
public:
    using Placer = std::function<QRectF(QSizeF stackSize)>;

    explicit PositionedStack(QGraphicsItem* parent = nullptr);

    template <class W> W* add(W* child, const Position& position = Position::fill())
    {
        addEntry(child, position, {});
        return child;
    }
    // The child's rect comes from `placer` on every layout (stack coordinates, padding ignored).
    template <class W> W* addPlaced(W* child, Placer placer)
    {
        addEntry(child, {}, std::move(placer));
        return child;
    }
    void setPosition(QGraphicsWidget* child, const Position& position);
    // Takes the child out; the caller owns it afterwards.
    void remove(QGraphicsWidget* child);
    int count() const { return int(m_entries.size()); }
    void updateGeometry() override;
    // For tests: how many requests from below stayed inside the stack.
    int keptInside() const { return m_keptInside; }

protected:
    // The stack asks for the natural size of its children that are pinned to the top-left.
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Entry {
        QPointer<QGraphicsWidget> widget;
        Position position;
        Placer placer;
    };
    QRectF rectFor(const Entry& entry, const QRectF& content) const;
    QSizeF naturalSize(QSizeF constraint) const;
    void addEntry(QGraphicsWidget* child, const Position& position, Placer placer);
    std::vector<Entry> m_entries;
    // The sizes the parent asked about since a change last went up, with the answers.
    mutable AskedSizeList m_asked;
    mutable bool m_askedMore = false;
    int m_keptInside = 0;
};

// Makes `item` and everything inside it (now) transparent to presses, hover and touch, so the
// pointer reaches whatever lies below; `false` restores the usual acceptance.
void setIgnoresPointer(QGraphicsItem* item, bool ignores = true);

} // namespace platform::ui
