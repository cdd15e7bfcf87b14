#include "platform/ui/motion/drag_drop.h"

#include "platform/ui/input/interactive.h"
#include "platform/ui/layout/scrollable.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPicture>
#include <QStyleHints>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace platform::ui {

namespace {
constexpr int kPointerIgnoredData = 0x4d6f7403;
// Above every layer the app stacks (screens, overlays, snack bars).
constexpr double kFeedbackZ = 1e6;

// The floating layer: a top-level item that never takes input.
class FeedbackLayer final : public QGraphicsObject {
public:
    FeedbackLayer()
    {
        setFlag(ItemHasNoContents);
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(kFeedbackZ);
        setPointerIgnored(this, true);
    }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// A picture of a subtree as it looks at drag start (later changes to the source, such as an
// empty look while dragged, do not reach it).
class SubtreePicture final : public QGraphicsItem {
public:
    explicit SubtreePicture(QGraphicsItem* root)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        QPainter painter(&m_picture);
        for (QGraphicsItem* child : root->childItems())
            paintTree(painter, child, root);
        painter.end();
        // The picture's own bounds are whole pixels around the shapes' outlines; antialiased
        // edges and soft shadows reach past them, and what lies outside the bounds is never
        // repainted as the picture moves: a drag would leave slivers of it behind.
        m_drawn = m_picture.boundingRect();
        m_bounds = m_drawn.adjusted(-2, -2, 2, 2);
    }
    QRectF boundingRect() const override { return m_bounds; }
    // What the subtree covers, without the repaint margin: the size the picture shows.
    QRectF drawnRect() const { return m_drawn; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        m_picture.play(painter);
    }

private:
    static void paintTree(QPainter& p, QGraphicsItem* item, QGraphicsItem* parent)
    {
        if (!item->isVisibleTo(parent) || item->opacity() <= 0)
            return;
        p.save();
        p.setTransform(item->itemTransform(parent), true);
        p.setOpacity(p.opacity() * item->opacity());
        if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            p.setClipPath(item->shape(), Qt::IntersectClip);
        const auto children = item->childItems();
        for (QGraphicsItem* child : children) {
            if (child->flags() & QGraphicsItem::ItemStacksBehindParent)
                paintTree(p, child, item);
        }
        if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
            QStyleOptionGraphicsItem option;
            option.rect = item->boundingRect().toAlignedRect();
            option.exposedRect = item->boundingRect();
            item->paint(&p, &option, nullptr);
        }
        for (QGraphicsItem* child : children) {
            if (!(child->flags() & QGraphicsItem::ItemStacksBehindParent))
                paintTree(p, child, item);
        }
        p.restore();
    }

    QPicture m_picture;
    QRectF m_drawn;
    QRectF m_bounds;
};

void ignoreButtons(QGraphicsItem* item)
{
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setAcceptHoverEvents(false);
    for (QGraphicsItem* child : item->childItems())
        ignoreButtons(child);
}

double sceneScale(const QGraphicsItem* item)
{
    const QTransform t = item->sceneTransform();
    return std::sqrt(std::abs(t.determinant()));
}
}  // namespace

QPointF DragInfo::pointerIn(const QGraphicsItem* item) const
{
    return item->mapFromScene(pointer);
}

void setPointerIgnored(QGraphicsItem* item, bool ignored)
{
    item->setData(kPointerIgnoredData, ignored ? QVariant(true) : QVariant());
}

bool isPointerIgnored(const QGraphicsItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->data(kPointerIgnoredData).toBool())
            return true;
    }
    return false;
}

std::vector<DropTarget*> dropTargetsAt(QGraphicsScene* scene, QPointF scenePos,
                                       const QGraphicsItem* ignored)
{
    std::vector<DropTarget*> targets;
    if (!scene)
        return targets;
    for (QGraphicsItem* item :
         scene->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (ignored && (item == ignored || ignored->isAncestorOf(item)))
            continue;
        if (item->acceptedMouseButtons() == Qt::NoButton || isPointerIgnored(item)
            || !item->isEnabled() || item->isBlockedByModalPanel())
            continue;
        // The topmost item that takes input decides, as it would for a press.
        for (QGraphicsItem* up = item; up; up = up->parentItem()) {
            if (auto* target = dynamic_cast<DropTarget*>(up); target && target->isEnabled())
                targets.push_back(target);
        }
        break;
    }
    return targets;
}

// --- DragSource ---

DragSource::DragSource(QGraphicsItem* parent)
    : ContentHolder(parent)
    , m_slop(QGuiApplication::styleHints()->startDragDistance())
{
    markInteractive(this);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Its drags are its own: a page it sits on does not scroll under a dragged item.
    Scrollable::setClaimsDrags(this, true);
    m_return.setDuration(std::chrono::milliseconds(250));
    m_return.setCurve(time::curves::easeOut);
    m_return.onValue([this](QPointF pos) {
        if (m_feedback)
            m_feedback->setPos(pos);
    });
    m_return.onDone([this] { finishReturn(); });
}

void DragSource::setDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
    Scrollable::setClaimsDrags(this, enabled);
}

DragSource::~DragSource()
{
    // Targets keep no hover for a source that is gone; their callbacks are not run from here.
    for (auto& target : m_entered) {
        if (target)
            target->setHovered(false);
    }
    if (m_filteredScene)
        m_filteredScene->removeEventFilter(this);
    removeFeedback();
}

void DragSource::setReturnAnimation(std::chrono::milliseconds duration, time::Curve curve)
{
    m_return.setDuration(duration);
    m_return.setCurve(std::move(curve));
}

QGraphicsItem* DragSource::feedback() const
{
    return m_feedback && !m_feedback->childItems().isEmpty() ? m_feedback->childItems().first()
                                                             : nullptr;
}

void DragSource::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || (!m_onTap && !m_dragEnabled)
        || m_state == State::Dragging) {
        event->ignore();
        return;
    }
    if (m_state == State::Returning) {
        m_return.cancel();
        finishReturn();
    }
    m_state = State::Pressed;
    m_pressScreen = event->screenPos();
    m_grabLocal = event->pos();
    event->accept();
}

void DragSource::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_state == State::Pressed && QLineF(m_pressScreen, event->screenPos()).length() > m_slop) {
        // Past the slop the press is no tap any more, whether or not it may drag.
        if (m_dragEnabled)
            startDrag(event->scenePos());
        else
            m_state = State::Idle;
    } else if (m_state == State::Dragging) {
        updateDrag(event->scenePos());
    }
}

void DragSource::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_state == State::Pressed) {
        m_state = State::Idle;
        if (m_onTap)
            m_onTap();
    } else if (m_state == State::Dragging) {
        if (updateDrag(event->scenePos()))
            drop();
    }
}

void DragSource::ungrabMouseEvent(QEvent*)
{
    if (m_state == State::Pressed)
        m_state = State::Idle;
    else if (m_state == State::Dragging)
        cancelDrag();
}

bool DragSource::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_filteredScene && m_state == State::Dragging
        && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Taken here: whoever sent the key (the system back) sees it accepted and leaves the
        // page alone.
        event->accept();
        cancelDrag();
        return true;
    }
    return ContentHolder::eventFilter(watched, event);
}

QVariant DragSource::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A source taken out of its scene ends its drag at once: there is nowhere to fly back to.
    if (change == ItemSceneChange && isDragging()) {
        QPointer<DragSource> guard(this);
        cancelDrag();
        if (guard) {
            m_return.cancel();
            finishReturn();
        }
    }
    return ContentHolder::itemChange(change, value);
}

DragInfo DragSource::info() const
{
    return {m_payload, m_pointer, m_feedback ? m_feedback->pos() : m_pointer - m_anchor};
}

void DragSource::startDrag(QPointF scenePos)
{
    QGraphicsScene* s = scene();
    if (!s)
        return;
    m_state = State::Dragging;
    m_dragHold.set(true);
    auto* layer = new FeedbackLayer;
    QGraphicsItem* visual = nullptr;
    QPointF anchor = m_grabLocal;
    if (m_feedbackBuilder) {
        visual = m_feedbackBuilder();
    } else {
        const double scale = sceneScale(this);
        visual = new SubtreePicture(this);
        visual->setTransform(QTransform::fromScale(scale, scale));
        anchor *= scale;
    }
    if (visual && m_feedbackMaxHeight > 0) {
        const auto* picture = dynamic_cast<const SubtreePicture*>(visual);
        const QRectF shown = picture ? picture->drawnRect() : visual->boundingRect();
        const double height = visual->mapRectToParent(shown).height();
        if (height > m_feedbackMaxHeight) {
            const double f = m_feedbackMaxHeight / height;
            visual->setTransform(visual->transform() * QTransform::fromScale(f, f));
            anchor *= f;
        }
    }
    m_anchor = m_anchorOverride.value_or(anchor);
    if (visual) {
        visual->setParentItem(layer);
        ignoreButtons(visual);
    }
    s->addItem(layer);
    m_feedback = layer;
    m_pointer = scenePos;
    layer->setPos(scenePos - m_anchor);

    m_restOpacity = opacity();
    setOpacity(m_draggingOpacity);
    m_filteredScene = s;
    s->installEventFilter(this);

    QPointer<DragSource> guard(this);
    Q_EMIT draggingChanged(true);
    if (!guard || m_state != State::Dragging)
        return;
    Q_EMIT dragStarted();
    if (!guard || m_state != State::Dragging)
        return;
    updateDrag(scenePos);
}

bool DragSource::updateDrag(QPointF scenePos)
{
    QPointer<DragSource> guard(this);
    const auto stillDragging = [&] { return guard && m_state == State::Dragging; };
    m_pointer = scenePos;
    if (m_feedback)
        m_feedback->setPos(scenePos - m_anchor);
    std::erase_if(m_entered, [](const QPointer<DropTarget>& t) { return !t; });

    const auto found = dropTargetsAt(scene(), scenePos, m_feedback);
    std::vector<QPointer<DropTarget>> now(found.begin(), found.end());
    const DragInfo current = info();
    // Entering stops at the first target that accepts, so the entered list is a prefix of the
    // targets under the pointer while the drag stays where it was.
    if (!m_entered.empty() && now.size() >= m_entered.size()
        && std::equal(m_entered.begin(), m_entered.end(), now.begin())) {
        for (const auto& target : std::vector(m_entered)) {
            if (target)
                target->dragMove(current);
            if (!stillDragging())
                return false;
        }
        return true;
    }
    // Leave every target entered before, then enter the new ones from the inside out until one
    // accepts; those that refuse still count as entered (they get their leave later).
    auto old = std::exchange(m_entered, {});
    m_active = nullptr;
    if (!leaveAll(old))
        return false;
    for (const auto& target : now) {
        if (!target)
            continue;
        m_entered.push_back(target);
        const bool accepted = target->dragEnter(current);
        if (!stillDragging())
            return false;
        if (accepted && target) {
            m_active = target;
            break;
        }
    }
    return true;
}

bool DragSource::leaveAll(const std::vector<QPointer<DropTarget>>& targets)
{
    QPointer<DragSource> guard(this);
    const DragInfo current = info();
    for (const auto& target : targets) {
        if (target)
            target->dragLeave(current);
        if (!guard)
            return false;
    }
    return true;
}

void DragSource::drop()
{
    QPointer<DragSource> guard(this);
    const DragInfo current = info();
    QPointer<DropTarget> target = m_active;
    auto others = std::exchange(m_entered, {});
    m_active = nullptr;
    std::erase(others, target);
    // Settle the drag first: the accept handler may rebuild the whole screen.
    endDrag(bool(target));
    if (!guard)
        return;
    if (target)
        target->dragDrop(current);
    leaveAll(others);
}

void DragSource::cancelDrag()
{
    if (m_state != State::Dragging)
        return;
    QPointer<DragSource> guard(this);
    auto old = std::exchange(m_entered, {});
    m_active = nullptr;
    endDrag(false);
    if (guard)
        leaveAll(old);
}

void DragSource::endDrag(bool accepted)
{
    if (m_filteredScene)
        m_filteredScene->removeEventFilter(this);
    m_filteredScene = nullptr;
    QPointer<DragSource> guard(this);
    if (accepted || !m_feedback || !scene()) {
        finishReturn();
        if (guard)
            Q_EMIT dragEnded(accepted);
        return;
    }
    m_state = State::Returning;
    Q_EMIT dragEnded(false);
    if (!guard || m_state != State::Returning)
        return;
    m_return.start(m_feedback->pos(), mapToScene(m_grabLocal) - m_anchor);
}

void DragSource::finishReturn()
{
    const bool was = isDragging();
    m_state = State::Idle;
    m_dragHold.set(false);
    removeFeedback();
    setOpacity(m_restOpacity);
    if (was)
        Q_EMIT draggingChanged(false);
}

void DragSource::removeFeedback()
{
    delete m_feedback.data();
    m_feedback = nullptr;
}

// --- DropTarget ---

DropTarget::DropTarget(QGraphicsItem* parent)
    : ContentHolder(parent)
{
}

DropTarget::~DropTarget() = default;

void DropTarget::setShakeOnRefuse(bool enabled, const ShakeParams& params)
{
    m_shakeOnRefuse = enabled;
    m_shake = params;
}

bool DropTarget::dragEnter(const DragInfo& info)
{
    QPointer<DropTarget> guard(this);
    const bool accepted = !m_willAccept || m_willAccept(info);
    if (!guard)
        return false;
    if (accepted)
        setHovered(true);
    else if (m_shakeOnRefuse)
        shake(this, m_shake);
    return accepted;
}

void DropTarget::dragMove(const DragInfo& info)
{
    if (m_onMove)
        m_onMove(info);
}

void DropTarget::dragLeave(const DragInfo& info)
{
    QPointer<DropTarget> guard(this);
    setHovered(false);
    if (guard && m_onLeave)
        m_onLeave(info);
}

void DropTarget::dragDrop(const DragInfo& info)
{
    QPointer<DropTarget> guard(this);
    setHovered(false);
    if (guard && m_onAccept)
        m_onAccept(info);
}

void DropTarget::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    Q_EMIT hoveredChanged(hovered);
}

}  // namespace platform::ui
