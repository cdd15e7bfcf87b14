#pragma once
// A box that rebuilds its one child on every tick of a shared period (a countdown, a clock), so
// only this subtree refreshes. A parent's rebuild hands it a new builder (setBuilder) instead of
// replacing it: the subscription carries on. Ticks are skipped while the box is hidden or its
// subtree's ticker mode is off, and a skipped tick is made up when it is shown again.
// With Subscribe::WhileShown the box listens to the shared tick only while it is in a scene and
// visible, so no timer runs for boxes that are built but not on screen.
// A box that draws itself (a clock text, a ring) is made without a builder and overrides tick()
// to refresh its drawing in place: it keeps the shared tick and the listening rules, and a new
// text repaints only the box, never the layout around it.
#include "platform/time/shared_tick.h"

#include <QGraphicsWidget>
#include <chrono>
#include <functional>

namespace platform::ui {

class TickingBox : public QGraphicsWidget {
    Q_OBJECT
public:
    using Builder = std::function<QGraphicsWidget*()>;
    enum class Subscribe { Always, WhileShown };

    explicit TickingBox(Builder builder, std::chrono::milliseconds period = std::chrono::seconds(1),
                        QGraphicsItem* parent = nullptr);
    TickingBox(Builder builder, std::chrono::milliseconds period, Subscribe subscribe,
               QGraphicsItem* parent = nullptr);

    // Replaces the builder and rebuilds at once.
    void setBuilder(Builder builder);
    QGraphicsWidget* child() const { return m_child; }
    int builds() const { return m_builds; }
    bool isListening() const { return m_tick.isActive(); }

    void setGeometry(const QRectF& rect) override;

protected:
    // Called on every tick and for a tick made up after the box was hidden: rebuilds the child.
    virtual void tick() { rebuild(); }
    // True when the box lies wholly outside an ancestor that clips its children (a line scrolled
    // out of its list): a part that draws itself then need not ask for a repaint, as nothing of
    // it shows; scrolling it back in paints it afresh.
    bool clippedAway() const;

    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void rebuild();
    void onTick();
    void catchUp();
    void followShown();

    Builder m_builder;
    std::chrono::milliseconds m_period;
    Subscribe m_subscribe = Subscribe::Always;
    QGraphicsWidget* m_child = nullptr;
    time::TickSubscription m_tick;
    bool m_missed = false;
    int m_builds = 0;
};

} // namespace platform::ui
