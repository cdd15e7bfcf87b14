#pragma once
// Shows one child at a time, identified by a key. A new key makes a new child and transitions
// from the old one (the old one is deleted when it has left); the same key keeps the child, so
// its owner updates it in place. Children lie centred on top of each other, the newest on top;
// leaving children ignore the pointer. A key that comes back while its child is still leaving
// gets that child back.
#include "platform/time/curves.h"
#include "platform/ui/motion/tween.h"

#include <QGraphicsWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

// Shows a child at `value` (1 = fully in place, 0 = gone); `entering` tells the new child from a
// leaving one. The value has already passed the switcher's in or out curve.
using SwitchTransition = std::function<void(QGraphicsItem* child, double value, bool entering)>;

namespace transitions {
SwitchTransition fade();
// Fades while sliding from `fraction` of the child's size (entering) and towards it (leaving).
SwitchTransition slide(QPointF fraction);
// Fades while scaling from `from` to 1 about the centre (1.6 for a pop-in, 0.85 for a grow-in).
SwitchTransition fadeScale(double from);
} // namespace transitions

class KeyedSwitcher : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit KeyedSwitcher(QGraphicsItem* parent = nullptr);
    ~KeyedSwitcher() override;

    // Shows the child for `key`; `make` is called only for a key that has no child. The first
    // child after construction appears without a transition. Returns the shown child.
    QGraphicsItem* show(const QString& key, const std::function<QGraphicsItem*()>& make);
    // Transitions to nothing.
    void clear();

    QString key() const;
    QGraphicsItem* current() const;
    bool isTransitioning() const;
    // Every child, leaving ones included (oldest first).
    std::vector<QGraphicsItem*> children() const;

    void setTransition(SwitchTransition transition) { m_transition = std::move(transition); }
    void setDuration(std::chrono::milliseconds duration) { m_duration = duration; }
    // Curves of the entering and the leaving child (the leaving one runs its curve backwards).
    void setCurves(time::Curve in, time::Curve out);
    // Widget children are given the switcher's whole rect (default); otherwise they keep their
    // size and are centred like other items.
    void setFillChildren(bool fill) { m_fill = fill; }

    void setGeometry(const QRectF& rect) override;

Q_SIGNALS:
    // A leaving child was deleted.
    void childRemoved(const QString& key);

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;

private:
    struct Entry;
    void animate(Entry& entry, double to);
    void apply(Entry& entry);
    void place(QGraphicsItem* child);
    void remove(Entry* entry);
    bool isLeaving(const QGraphicsItem* item) const;

    std::vector<std::unique_ptr<Entry>> m_entries;
    Entry* m_current = nullptr;
    SwitchTransition m_transition = transitions::fade();
    std::chrono::milliseconds m_duration{300};
    time::Curve m_in = time::curves::linear, m_out = time::curves::linear;
    bool m_fill = true;
    bool m_shownOnce = false;
    double m_topZ = 0;
};

} // namespace platform::ui
