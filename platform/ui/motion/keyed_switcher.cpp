#include "platform/ui/motion/keyed_switcher.h"

#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/item_motion.h"

#include <QGraphicsSceneEvent>

namespace platform::ui {

namespace transitions {

SwitchTransition fade()
{
    return [](QGraphicsItem* child, double value, bool) { setFade(child, value); };
}

SwitchTransition slide(QPointF fraction)
{
    return [fraction](QGraphicsItem* child, double value, bool) {
        const QSizeF size = child->boundingRect().size();
        setMotionOffset(child, QPointF(fraction.x() * size.width(), fraction.y() * size.height())
                                   * (1 - value));
        setFade(child, value);
    };
}

SwitchTransition fadeScale(double from)
{
    return [from](QGraphicsItem* child, double value, bool) {
        setCentreScale(child, from + (1 - from) * value);
        setFade(child, value);
    };
}

} // namespace transitions

struct KeyedSwitcher::Entry {
    QString key;
    QGraphicsItem* item = nullptr;
    bool entering = true;
    Tween<double> value;
};

KeyedSwitcher::KeyedSwitcher(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setFlag(ItemHasNoContents);
    setFiltersChildEvents(true);
}

KeyedSwitcher::~KeyedSwitcher() = default;

void KeyedSwitcher::setCurves(time::Curve in, time::Curve out)
{
    m_in = std::move(in);
    m_out = std::move(out);
}

QGraphicsItem* KeyedSwitcher::show(const QString& key, const std::function<QGraphicsItem*()>& make)
{
    if (m_current && m_current->key == key)
        return m_current->item;
    Entry* previous = m_current;
    Entry* next = nullptr;
    for (auto& entry : m_entries) {
        if (entry->key == key)
            next = entry.get();
    }
    const bool animated = m_shownOnce;
    m_shownOnce = true;
    if (!next) {
        QGraphicsItem* child = make ? make() : nullptr;
        if (!child)
            return nullptr;
        auto entry = std::make_unique<Entry>();
        entry->key = key;
        entry->item = child;
        entry->value.onValue([this, e = entry.get()](double) { apply(*e); });
        child->setParentItem(this);
        place(child);
        next = entry.get();
        m_entries.push_back(std::move(entry));
    }
    next->entering = true;
    next->item->setZValue(++m_topZ);
    setPointerIgnored(next->item, false);
    m_current = next;
    if (previous) {
        previous->entering = false;
        setPointerIgnored(previous->item, true);
        animate(*previous, 0);
    }
    if (animated)
        animate(*next, 1);
    else
        next->value.jumpTo(1);
    updateGeometry();
    return next->item;
}

void KeyedSwitcher::clear()
{
    if (!m_current)
        return;
    Entry* previous = std::exchange(m_current, nullptr);
    previous->entering = false;
    setPointerIgnored(previous->item, true);
    animate(*previous, 0);
    updateGeometry();
}

QString KeyedSwitcher::key() const
{
    return m_current ? m_current->key : QString();
}

QGraphicsItem* KeyedSwitcher::current() const
{
    return m_current ? m_current->item : nullptr;
}

bool KeyedSwitcher::isTransitioning() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const auto& e) { return e->value.isRunning(); });
}

std::vector<QGraphicsItem*> KeyedSwitcher::children() const
{
    std::vector<QGraphicsItem*> items;
    for (const auto& entry : m_entries)
        items.push_back(entry->item);
    return items;
}

void KeyedSwitcher::animate(Entry& entry, double to)
{
    // A run that starts part-way (an interrupted transition) takes its share of the duration.
    const double from = entry.value.value();
    entry.value.cancel();
    entry.value.setDuration(
        std::chrono::milliseconds(qRound64(double(m_duration.count()) * std::abs(to - from))));
    entry.value.onDone(to > 0 ? std::function<void()>() : [this, e = &entry] { remove(e); });
    entry.value.start(from, to);
}

void KeyedSwitcher::apply(Entry& entry)
{
    const double v = entry.value.value();
    if (m_transition)
        m_transition(entry.item, entry.entering ? m_in(v) : m_out(v), entry.entering);
}

void KeyedSwitcher::place(QGraphicsItem* child)
{
    if (m_fill && child->isWidget())
        static_cast<QGraphicsWidget*>(child)->setGeometry(QRectF(QPointF(), size()));
    else
        child->setPos(rect().center() - child->boundingRect().center());
}

void KeyedSwitcher::remove(Entry* entry)
{
    const QString key = entry->key;
    delete entry->item;
    // The entry's tween is calling us: it only checks its alive flag after this returns.
    std::erase_if(m_entries, [entry](const auto& e) { return e.get() == entry; });
    Q_EMIT childRemoved(key);
}

void KeyedSwitcher::setGeometry(const QRectF& rect)
{
    QGraphicsWidget::setGeometry(rect);
    for (const auto& entry : m_entries)
        place(entry->item);
}

QSizeF KeyedSwitcher::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    QGraphicsItem* child = current();
    if (child && child->isWidget())
        return static_cast<QGraphicsWidget*>(child)->effectiveSizeHint(which, constraint);
    // Other items only suggest a size: a switcher sized by its owner stays at that size.
    if (child && which == Qt::PreferredSize)
        return child->boundingRect().size();
    return QGraphicsWidget::sizeHint(which, constraint);
}

bool KeyedSwitcher::isLeaving(const QGraphicsItem* item) const
{
    while (item && item->parentItem() != this)
        item = item->parentItem();
    return item && std::any_of(m_entries.begin(), m_entries.end(), [item](const auto& e) {
               return e->item == item && !e->entering;
           });
}

bool KeyedSwitcher::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseDoubleClick:
    case QEvent::GraphicsSceneWheel:
        // Ignored, so the scene offers the event to what lies below.
        if (isLeaving(watched)) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::GraphicsSceneHoverEnter:
    case QEvent::GraphicsSceneHoverMove:
        return isLeaving(watched);
    default:
        return false;
    }
}

} // namespace platform::ui
