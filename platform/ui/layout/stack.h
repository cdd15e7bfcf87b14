#pragma once
// Children laid over each other. Each child is aligned by its own Qt::Alignment: a missing
// horizontal flag stretches it to the full width, a missing vertical flag to the full height
// (so an empty alignment fills the box). Later children draw above earlier ones.
#include "platform/ui/layout/layout_box.h"

#include <vector>

namespace platform::ui {

class Stack : public LayoutBox {
    Q_OBJECT
public:
    explicit Stack(QGraphicsItem* parent = nullptr);

    template <class W> W* add(W* child, Qt::Alignment alignment = {})
    {
        addEntry(child, alignment);
        return child;
    }
    void setAlignment(QGraphicsWidget* child, Qt::Alignment alignment);
    // Takes the child out; the caller owns it afterwards.
    void remove(QGraphicsWidget* child);
    int count() const { return int(m_entries.size()); }
    // The first top-aligned (or filling) child's baseline, so a padded text keeps its baseline.
    qreal baseline(qreal width) const override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Entry {
        QPointer<QGraphicsWidget> widget;
        Qt::Alignment alignment;
    };
    QSizeF childSize(const Entry& entry, QSizeF space) const;
    void addEntry(QGraphicsWidget* child, Qt::Alignment alignment);
    std::vector<Entry> m_entries;
};

// One child inset by the given margins.
class Padding : public Stack {
    Q_OBJECT
public:
    Padding(const QMarginsF& margins, QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
    Padding(qreal all, QGraphicsWidget* child, QGraphicsItem* parent = nullptr)
        : Padding(QMarginsF(all, all, all, all), child, parent)
    {
    }
};

// One child at its natural size, aligned inside whatever space the box is given.
class Align : public Stack {
    Q_OBJECT
public:
    Align(Qt::Alignment alignment, QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
};

} // namespace platform::ui
