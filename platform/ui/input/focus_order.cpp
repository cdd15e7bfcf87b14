#include "platform/ui/input/focus_order.h"

#include "platform/time/clock.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/scroll_into_view.h"
#include "platform/ui/layout/scrollable.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/drag_drop.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
constexpr int kFocusStopData = 0x1A7E02;
constexpr int kArrowListData = 0x1A7E03;
constexpr double kRingGap = 3;

std::optional<FocusStopKind> kindOf(const QGraphicsObject* o)
{
    if (const QVariant mark = o->data(kFocusStopData); mark.isValid())
        return mark.toBool() ? std::optional(FocusStopKind::Press) : std::nullopt;
    if (qobject_cast<const LineInput*>(o) || qobject_cast<const TextArea*>(o))
        return FocusStopKind::Field;
    if (qobject_cast<const SliderBase*>(o))
        return FocusStopKind::Slider;
    if (const auto* scroller = qobject_cast<const Scrollable*>(o);
        scroller && scroller->keyboardScrolls() && scroller->maxOffset() > 0)
        return FocusStopKind::Scroll;
    if (const auto* area = qobject_cast<const GestureArea*>(o))
        return area->takesTaps() ? std::optional(FocusStopKind::Press) : std::nullopt;
    // Raw pointer streams and drags have nothing to press.
    if (qobject_cast<const PointerArea*>(o) || qobject_cast<const DragSource*>(o))
        return std::nullopt;
    if (isMarkedInteractive(o) && (o->acceptedMouseButtons() & Qt::LeftButton))
        return FocusStopKind::Press;
    return std::nullopt;
}

QRectF sceneBoxOf(const QGraphicsItem* item)
{
    if (item->isWidget())
        return item->mapRectToScene(static_cast<const QGraphicsWidget*>(item)->rect());
    return item->mapRectToScene(item->boundingRect());
}

bool sameBox(const QRectF& a, const QRectF& b)
{
    return std::abs(a.left() - b.left()) < 2 && std::abs(a.top() - b.top()) < 2
           && std::abs(a.right() - b.right()) < 2 && std::abs(a.bottom() - b.bottom()) < 2;
}

// A stop and where it reads: its box as if no scroller of the page had moved, so the order does
// not change as the page scrolls.
struct Found {
    FocusStop stop;
    QRectF reading;
};

void collect(const QGraphicsItem* item, const QRectF& page, bool scrolled, QPointF shift,
             std::optional<QRectF> outer, std::vector<Found>& out)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() < 0.01)
        return;
    const QGraphicsObject* object = item->toGraphicsObject();
    if (object) {
        if (const std::optional<FocusStopKind> kind = kindOf(object)) {
            const QRectF box = sceneBoxOf(item);
            const bool reachable = scrolled || box.intersects(page);
            if (!box.isEmpty() && reachable && !(outer && sameBox(*outer, box))) {
                out.push_back({{const_cast<QGraphicsObject*>(object), *kind, box}, box.translated(shift)});
                outer = box;
            }
            if (*kind == FocusStopKind::Field || *kind == FocusStopKind::Slider)
                return;  // a field or slider holds no stops of its own
        }
        if (const auto* scroller = qobject_cast<const Scrollable*>(object)) {
            scrolled = true;
            const double offset = scroller->offset() * (scroller->isAxisReversed() ? -1 : 1);
            shift += scroller->orientation() == Qt::Vertical ? QPointF(0, offset) : QPointF(offset, 0);
        }
    }
    for (const QGraphicsItem* child : item->childItems())
        collect(child, page, scrolled, shift, outer, out);
}

void sendMouse(QGraphicsObject* item, QEvent::Type type)
{
    QGraphicsScene* scene = item->scene();
    if (!scene)
        return;
    const QRectF box = item->isWidget() ? static_cast<QGraphicsWidget*>(item)->rect() : item->boundingRect();
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
    event.setPos(box.center());
    event.setScenePos(item->mapToScene(box.center()));
    event.setButtonDownPos(Qt::LeftButton, box.center());
    event.setButtonDownScenePos(Qt::LeftButton, item->mapToScene(box.center()));
    event.setAccepted(false);
    scene->sendEvent(item, &event);
}
}  // namespace

void setFocusStop(QGraphicsItem* item, bool on)
{
    if (item)
        item->setData(kFocusStopData, on);
}

void setArrowList(QGraphicsItem* list)
{
    if (list)
        list->setData(kArrowListData, true);
}

std::vector<FocusStop> focusOrder(const QGraphicsItem* page)
{
    std::vector<FocusStop> ordered;
    if (!page)
        return ordered;
    std::vector<Found> stops;
    collect(page, sceneBoxOf(page), false, QPointF(), std::nullopt, stops);
    // Rows from the top: a stop that begins above the middle of a row's first stop joins that
    // row; each row reads from the left.
    std::stable_sort(stops.begin(), stops.end(), [](const Found& a, const Found& b) {
        return a.reading.top() < b.reading.top();
    });
    ordered.reserve(stops.size());
    for (std::size_t begin = 0; begin < stops.size();) {
        const double middle = stops[begin].reading.center().y();
        std::size_t end = begin + 1;
        while (end < stops.size() && stops[end].reading.top() < middle)
            ++end;
        std::vector<Found> row(stops.begin() + std::ptrdiff_t(begin), stops.begin() + std::ptrdiff_t(end));
        std::stable_sort(row.begin(), row.end(), [](const Found& a, const Found& b) {
            return a.reading.left() < b.reading.left();
        });
        for (const Found& f : row)
            ordered.push_back(f.stop);
        begin = end;
    }
    return ordered;
}

std::vector<QRectF> shownControlAreas(const QGraphicsItem* page)
{
    std::vector<QRectF> areas;
    for (const FocusStop& stop : focusOrder(page)) {
        if (stop.kind == FocusStopKind::Scroll)
            continue;
        QRectF shown = stop.sceneRect;
        for (const QGraphicsItem* up = stop.item->parentItem(); up && !shown.isEmpty();
             up = up->parentItem()) {
            if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                shown &= sceneBoxOf(up);
        }
        if (!shown.isEmpty())
            areas.push_back(shown);
    }
    return areas;
}

void pressFocusStop(QGraphicsObject* item)
{
    if (!item)
        return;
    QPointer<QGraphicsObject> alive(item);
    sendMouse(item, QEvent::GraphicsSceneMousePress);
    if (alive)
        sendMouse(alive, QEvent::GraphicsSceneMouseRelease);
}

// ---- the ring ----

class FocusRing : public QGraphicsObject {
public:
    FocusRing()
    {
        setZValue(1e9);
        setAcceptedMouseButtons(Qt::NoButton);
        setObjectName(QStringLiteral("focus-ring"));
        setVisible(false);
    }

    void follow(QGraphicsObject* target)
    {
        m_target = target;
        refresh();
        m_follow.cancel();
        if (target)
            m_follow = time::every(std::chrono::milliseconds(40), [this] { refresh(); });
    }
    QGraphicsObject* target() const { return m_target; }
    // The target's box now, grown by the gap.
    QRectF wanted() const
    {
        if (!m_target || !m_target->isVisible() || m_target->scene() != scene())
            return {};
        return sceneBoxOf(m_target).adjusted(-kRingGap, -kRingGap, kRingGap, kRingGap);
    }
    void refresh()
    {
        const QRectF box = wanted();
        if (box.isEmpty()) {
            setVisible(false);
            return;
        }
        if (box != m_box) {
            prepareGeometryChange();
            m_box = box;
        }
        setVisible(true);
    }

    QRectF boundingRect() const override { return m_box.adjusted(-3, -3, 3, 3); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        const double radius = std::min(14.0, m_box.height() / 2);
        painter->setPen(QPen(QColor(255, 255, 255, 230), 6));
        painter->drawRoundedRect(m_box, radius, radius);
        painter->setPen(QPen(QColor(0x3D, 0x84, 0xC6), 3));
        painter->drawRoundedRect(m_box, radius, radius);
    }

private:
    QPointer<QGraphicsObject> m_target;
    QRectF m_box;
    time::Timer m_follow;
};

KeyboardFocus::KeyboardFocus(QGraphicsView* view, std::function<QGraphicsItem*()> page)
    : QObject(view)
    , m_view(view)
    , m_viewport(view ? view->viewport() : nullptr)
    , m_page(std::move(page))
{
    if (m_view)
        m_view->installEventFilter(this);
    if (m_viewport)
        m_viewport->installEventFilter(this);
}

KeyboardFocus::~KeyboardFocus()
{
    if (m_ring)
        delete m_ring.data();
}

QGraphicsItem* KeyboardFocus::current() const
{
    return m_current;
}

std::optional<FocusStopKind> KeyboardFocus::currentKind() const
{
    return m_current ? std::optional(m_kind) : std::nullopt;
}

namespace {
FocusRing* ringOf(const QPointer<QGraphicsObject>& ring)
{
    return static_cast<FocusRing*>(ring.data());
}
}  // namespace

bool KeyboardFocus::ringShown() const
{
    return m_ring && ringOf(m_ring)->target() && m_ring->isVisible();
}

QRectF KeyboardFocus::ringRect() const
{
    return ringShown() ? ringOf(m_ring)->wanted() : QRectF();
}

void KeyboardFocus::hideRing()
{
    m_inUse = false;
    m_current = nullptr;
    if (m_ring)
        ringOf(m_ring)->follow(nullptr);
}

void KeyboardFocus::move(bool backwards)
{
    QGraphicsItem* page = m_page ? m_page() : nullptr;
    const std::vector<FocusStop> order = focusOrder(page);
    if (order.empty()) {
        hideRing();
        return;
    }
    const int n = int(order.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (order[std::size_t(i)].item == m_current.data())
            at = i;
    // A field typed into (clicked, or given the keys by its page) is where Tab goes on from,
    // wherever the ring was last: the next key lands in the next field, not back in the first.
    const QGraphicsItem* typing = page->scene() ? page->scene()->focusItem() : nullptr;
    for (int i = 0; typing && i < n; ++i) {
        const FocusStop& stop = order[std::size_t(i)];
        if (stop.kind == FocusStopKind::Field && stop.item != m_current.data()
            && (stop.item == typing || stop.item->isAncestorOf(typing)))
            at = i;
    }
    const int next = at < 0 ? (backwards ? n - 1 : 0) : (at + (backwards ? n - 1 : 1)) % n;
    show(order[std::size_t(next)]);
}

void KeyboardFocus::pageChanged()
{
    QGraphicsItem* page = m_page ? m_page() : nullptr;
    QObject* pageObject = page ? page->toGraphicsObject() : nullptr;
    if (!m_inUse || !pageObject || (m_current && page->isAncestorOf(m_current)))
        return;
    QGraphicsObject* remembered = nullptr;
    for (const auto& [p, stop] : m_lastStops)
        if (p == pageObject)
            remembered = stop;
    if (m_ring)
        ringOf(m_ring)->follow(nullptr);
    m_current = nullptr;
    if (!remembered)
        return;
    for (const FocusStop& stop : focusOrder(page))
        if (stop.item == remembered) {
            show(stop);
            return;
        }
}

void KeyboardFocus::show(const FocusStop& stop)
{
    m_current = stop.item;
    m_kind = stop.kind;
    m_inUse = true;
    if (QGraphicsItem* page = m_page ? m_page() : nullptr)
        if (QObject* pageObject = page->toGraphicsObject()) {
            std::erase_if(m_lastStops, [pageObject](const auto& entry) {
                return !entry.first || entry.first == pageObject;
            });
            m_lastStops.emplace_back(pageObject, stop.item);
        }
    QGraphicsScene* scene = stop.item->scene();
    if (!scene)
        return;
    QGraphicsItem* page = m_page ? m_page() : nullptr;
    if (stop.kind == FocusStopKind::Press && page && (page->flags() & QGraphicsItem::ItemIsFocusable)
        && page->isAncestorOf(stop.item))
        page->setFocus(Qt::TabFocusReason);  // a page that holds the keys (a dialog) keeps them
    else if (stop.kind == FocusStopKind::Press)
        scene->setFocusItem(nullptr);
    else if (auto* line = qobject_cast<LineInput*>(stop.item))
        line->focus();
    else if (auto* area = qobject_cast<TextArea*>(stop.item))
        area->focus();
    else
        stop.item->setFocus(Qt::TabFocusReason);
    scrollIntoView(stop.item);
    if (!m_ring || m_ring->scene() != scene) {
        if (m_ring)
            delete m_ring.data();
        m_ring = new FocusRing;
        scene->addItem(m_ring);
    }
    ringOf(m_ring)->follow(stop.item);
}

bool KeyboardFocus::pressCurrent()
{
    if (!m_current || m_kind != FocusStopKind::Press || !m_current->isVisible() || !m_current->isEnabled())
        return false;
    pressFocusStop(m_current);
    return true;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::MouseButtonPress) {
        hideRing();
        return false;
    }
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Tab && (mods == Qt::NoModifier || mods == Qt::ShiftModifier))
        || (key->key() == Qt::Key_Backtab && (mods == Qt::NoModifier || mods == Qt::ShiftModifier))) {
        move(key->key() == Qt::Key_Backtab || mods == Qt::ShiftModifier);
        return true;
    }
    const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if (press && mods == Qt::NoModifier && ringShown() && m_kind == FocusStopKind::Press) {
        if (!key->isAutoRepeat())
            pressCurrent();
        return true;
    }
    const bool arrow = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up;
    if (arrow && mods == Qt::NoModifier && ringShown() && m_kind == FocusStopKind::Press)
        return walkList(key->key() == Qt::Key_Up);
    return false;
}

bool KeyboardFocus::walkList(bool up)
{
    const QGraphicsItem* list = m_current ? m_current->parentItem() : nullptr;
    while (list && !list->data(kArrowListData).toBool())
        list = list->parentItem();
    QGraphicsItem* page = m_page ? m_page() : nullptr;
    if (!list || !page)
        return false;
    std::vector<FocusStop> rows = focusOrder(page);
    std::erase_if(rows, [list](const FocusStop& s) { return !list->isAncestorOf(s.item); });
    const auto at = std::find_if(rows.begin(), rows.end(),
                                 [this](const FocusStop& s) { return s.item == m_current.data(); });
    if (at == rows.end())
        return false;
    if (up && at != rows.begin())
        show(*(at - 1));
    else if (!up && at + 1 != rows.end())
        show(*(at + 1));
    return true;
}

}  // namespace platform::ui
