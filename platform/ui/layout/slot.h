#pragma once
// One child that a screen swaps as its state changes. The old child leaves the scene at once and
// is deleted after the current event, since the swap may come from inside one of its own handlers
// (see retired_parts.h). A control the learner holds in the old child (a slider mid-drag, a
// focused field) hands its hold to its counterpart in the new one (see held_control.h); a swap
// asked for while another control of the old child is pressed waits for the release, so the tap
// lands (see press_wait.h).
#include "platform/ui/input/press_wait.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"

#include <QPointer>

namespace platform::ui {

class Slot : public LayoutBox {
    Q_OBJECT
public:
    explicit Slot(QGraphicsItem* parent = nullptr);
    void setChild(QGraphicsWidget* child);
    // The child shown; a child given while a press holds the swap back is not it yet.
    QGraphicsWidget* child() const { return m_child; }
    // Whether a given child waits for a press on the shown one to end.
    bool swapWaiting() const { return m_press.waiting(); }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;

private:
    void swapTo(QGraphicsWidget* child);

    QPointer<QGraphicsWidget> m_child;
    QPointer<QGraphicsWidget> m_waiting;  // hidden until the press on the shown child ends
    bool m_clearWaiting = false;          // a null child waits
    RetiredParts m_retired;
    PressWait m_press{this};
};

}  // namespace platform::ui
