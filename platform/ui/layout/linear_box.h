#pragma once
// Rows and columns. Flexible entries share the free main-axis space in exact proportion to their
// weights, whatever their size hints and minimums say; the rest keep their natural size.
#include "platform/ui/layout/layout_box.h"

#include <optional>
#include <vector>

namespace platform::ui {

enum class MainAlign { Start, Center, End, SpaceBetween, SpaceAround, SpaceEvenly };
// Baseline (rows only): first text baselines on one line; a child without text stands on it.
enum class CrossAlign { Start, Center, End, Stretch, Baseline };
// Tight: the entry gets exactly its share. Loose: at most its share, otherwise its natural size.
enum class FlexFit { Tight, Loose };

class LinearBox : public LayoutBox {
    Q_OBJECT
public:
    explicit LinearBox(Qt::Orientation orientation, QGraphicsItem* parent = nullptr);
    Qt::Orientation orientation() const { return m_orientation; }

    // Appends a child at its natural main-axis size; `cross` overrides the box's cross alignment.
    // Returns the child.
    template <class W> W* add(W* child, std::optional<CrossAlign> cross = std::nullopt)
    {
        addEntry(child, 0, FlexFit::Tight, cross);
        return child;
    }
    // Appends a child that takes flex / (sum of flexes) of the free main-axis space.
    template <class W>
    W* addFlex(W* child, double flex = 1, FlexFit fit = FlexFit::Tight,
               std::optional<CrossAlign> cross = std::nullopt)
    {
        addEntry(child, std::max(0.0, flex), fit, cross);
        return child;
    }
    // A fixed empty gap and a flexible empty space.
    void addSpacing(qreal size);
    void addStretch(double flex = 1);
    // Takes the child out (the caller owns it afterwards); clear() deletes every child.
    void remove(QGraphicsWidget* child);
    void clear();
    int count() const { return int(m_entries.size()); }

    // Gap between consecutive entries (spacers included).
    void setSpacing(qreal spacing);
    qreal spacing() const { return m_spacing; }
    void setMainAlign(MainAlign align);
    MainAlign mainAlign() const { return m_mainAlign; }
    void setCrossAlign(CrossAlign align);
    CrossAlign crossAlign() const { return m_crossAlign; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Entry {
        QPointer<QGraphicsWidget> widget; // null for spacers
        qreal fixed = 0;                  // spacer size
        double flex = 0;
        FlexFit fit = FlexFit::Tight;
        std::optional<CrossAlign> cross;
        bool spacer = false;
    };
    struct Extent {
        qreal main = 0;
        qreal cross = 0;
    };
    // Main and cross sizes of every entry when the main axis holds `mainSpace` (negative:
    // unbounded) and the cross axis `crossSpace`.
    std::vector<Extent> extents(qreal mainSpace, qreal crossSpace) const;
    Extent childExtent(QGraphicsWidget* child, qreal main, qreal crossSpace, bool stretch) const;
    CrossAlign crossOf(const Entry& entry) const { return entry.cross.value_or(m_crossAlign); }
    // Space above and below the common baseline of a row's baseline-aligned entries.
    std::pair<qreal, qreal> baselineBand(const std::vector<Extent>& sizes) const;
    qreal childBaseline(const Entry& entry, const Extent& size) const;
    void prune();
    void addEntry(QGraphicsWidget* child, double flex, FlexFit fit,
                  std::optional<CrossAlign> cross);

    Qt::Orientation m_orientation;
    std::vector<Entry> m_entries;
    qreal m_spacing = 0;
    MainAlign m_mainAlign = MainAlign::Start;
    CrossAlign m_crossAlign = CrossAlign::Start;
};

class Row : public LinearBox {
    Q_OBJECT
public:
    explicit Row(QGraphicsItem* parent = nullptr)
        : LinearBox(Qt::Horizontal, parent)
    {
    }
};

class Column : public LinearBox {
    Q_OBJECT
public:
    explicit Column(QGraphicsItem* parent = nullptr)
        : LinearBox(Qt::Vertical, parent)
    {
    }
};

} // namespace platform::ui
