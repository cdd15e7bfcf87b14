#pragma once
// A box around one child that keeps a change inside it from laying the page out again: when
// something below asks for a new layout (a counter's text, a sentence renewed every frame) and
// the box still measures as it did for every size its parent asked about since its last change,
// only the child is laid out again within the box's place; otherwise the request goes up as
// usual. For a part renewed in place many times a second whose outer size rarely changes.
#include "platform/ui/layout/asked_sizes.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>

namespace platform::ui {

class SteadyBox : public LayoutBox {
    Q_OBJECT
public:
    explicit SteadyBox(QGraphicsWidget* child, QGraphicsItem* parent = nullptr);

    QGraphicsWidget* child() const { return m_child; }
    void updateGeometry() override;
    // For a box whose parent gives it its place whatever it measures (a flex share of a row that
    // stretches it across, in a part as tall as it is given): every change below stays inside,
    // though the parent never asked the box's size.
    void setPlacedByParent(bool placed) { m_placedByParent = placed; }

    // For tests: how many requests from below stayed inside the box.
    int keptInside() const { return m_keptInside; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    bool measuresAsAsked() const;

    QPointer<QGraphicsWidget> m_child;
    // The sizes the parent asked about since the last change that went up, with the answers
    // (asked_sizes.h; beyond its limit every request goes up).
    mutable AskedSizeList m_asked;
    mutable bool m_askedMore = false;
    bool m_placedByParent = false;
    int m_keptInside = 0;
};

}  // namespace platform::ui
