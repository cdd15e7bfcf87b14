#pragma once
// A box that rebuilds its one child on every tick of a shared period (a countdown, a clock), so
// only this subtree refreshes. A parent's rebuild hands it a new builder (setBuilder) instead of
// replacing it: the subscription carries on. Ticks are skipped while the box is hidden or its
// subtree's ticker mode is off, and a skipped tick is made up when it is shown again.
#include "platform/time/shared_tick.h"

#include <QGraphicsWidget>
#include <chrono>
#include <functional>

namespace platform::ui {

class TickingBox : public QGraphicsWidget {
    Q_OBJECT
public:
    using Builder = std::function<QGraphicsWidget*()>;

    explicit TickingBox(Builder builder, std::chrono::milliseconds period = std::chrono::seconds(1),
                        QGraphicsItem* parent = nullptr);

    // Replaces the builder and rebuilds at once.
    void setBuilder(Builder builder);
    QGraphicsWidget* child() const { return m_child; }
    int builds() const { return m_builds; }

protected:
    void setGeometry(const QRectF& rect) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void rebuild();
    void onTick();

    Builder m_builder;
    QGraphicsWidget* m_child = nullptr;
    time::TickSubscription m_tick;
    bool m_missed = false;
    int m_builds = 0;
};

} // namespace platform::ui
