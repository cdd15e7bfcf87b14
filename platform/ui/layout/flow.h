#pragma once
// A wrapping row: children at their natural size left to right, starting a new run when the next
// child would pass the width. `spacing` separates children in a run, `runSpacing` the runs.
#include "platform/ui/layout/linear_box.h"

namespace platform::ui {

class Flow : public LayoutBox {
    Q_OBJECT
public:
    explicit Flow(QGraphicsItem* parent = nullptr);

    template <class W> W* add(W* child)
    {
        addEntry(child);
        return child;
    }
    void remove(QGraphicsWidget* child);
    void clear();
    int count() const { return int(m_children.size()); }

    void setSpacing(qreal spacing);
    void setRunSpacing(qreal spacing);
    // Placement of each run along the row, and of children inside a run (Stretch = Start).
    void setRunAlign(MainAlign align);
    void setCrossAlign(CrossAlign align);
    // Number of runs at the last layout.
    int runCount() const { return m_runs; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Run {
        std::vector<std::pair<QGraphicsWidget*, QSizeF>> items;
        qreal width = 0;
        qreal height = 0;
    };
    std::vector<Run> runs(qreal width) const;
    void addEntry(QGraphicsWidget* child);

    std::vector<QPointer<QGraphicsWidget>> m_children;
    qreal m_spacing = 0;
    qreal m_runSpacing = 0;
    MainAlign m_runAlign = MainAlign::Start;
    CrossAlign m_crossAlign = CrossAlign::Start;
    int m_runs = 0;
};

} // namespace platform::ui
