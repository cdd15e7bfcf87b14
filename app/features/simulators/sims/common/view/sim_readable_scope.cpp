#include "app/features/simulators/sims/common/view/sim_readable_scope.h"

#include "app/features/simulators/sims/common/model/sim_readable_text.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/text/paragraph.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

const ui::Paragraph* paragraphOf(const QGraphicsItem* item)
{
    const auto* object = item ? item->toGraphicsObject() : nullptr;
    return object ? dynamic_cast<const ui::Paragraph*>(object) : nullptr;
}

const SimFullText* markerOf(const QGraphicsItem* item)
{
    const auto* object = item ? item->toGraphicsObject() : nullptr;
    return object ? qobject_cast<const SimFullText*>(object) : nullptr;
}

void walk(QGraphicsItem* item, bool interactive, const SimFullText* marker,
          std::vector<SimParagraphInfo>& out)
{
    if (qobject_cast<SimReadableIcon*>(item->toGraphicsObject()))
        return;
    if (ui::isMarkedInteractive(item) || ui::isPointerIgnored(item))
        interactive = true;
    if (const SimFullText* m = markerOf(item))
        marker = m;
    if (const ui::Paragraph* p = paragraphOf(item)) {
        QString own = p->paragraphText();
        own.remove(QChar(0xFFFC));
        SimParagraphInfo info{item, p, own, false, interactive};
        if (marker) {
            const std::optional<QString> shown = marker->shownText();
            QString expected;
            if (shown)
                expected = *shown;
            else if (const ui::Paragraph* child = paragraphOf(marker->child()))
                expected = child->paragraphText();
            if (own == expected) {
                info.text = marker->fullText();
                info.cut = marker->isCut();
            }
        }
        out.push_back(info);
        return;
    }
    for (QGraphicsItem* child : item->childItems())
        walk(child, interactive, marker, out);
}

bool isDescendant(const QGraphicsItem* item, const QGraphicsItem* root)
{
    for (; item; item = item->parentItem()) {
        if (item == root)
            return true;
    }
    return false;
}

}  // namespace

std::vector<SimParagraphInfo> simParagraphsUnder(QGraphicsItem* root)
{
    std::vector<SimParagraphInfo> out;
    if (!root)
        return out;
    // The scope's own watching does not make its area a control.
    const SimFullText* marker = markerOf(root);
    if (paragraphOf(root)) {
        walk(root, false, nullptr, out);
        return out;
    }
    for (QGraphicsItem* child : root->childItems())
        walk(child, false, marker, out);
    return out;
}

double simEffectiveFontPx(const QGraphicsItem* item, const QGraphicsItem* ancestor)
{
    const ui::Paragraph* p = paragraphOf(item);
    double size = p ? p->paragraphFontPx() : 14;
    if (!(size > 0))
        size = 14;
    if (!ancestor)
        return size;
    const QTransform t = item->itemTransform(ancestor);
    return size * std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
}

bool simParagraphCut(const ui::Paragraph* paragraph, bool cut)
{
    return cut || (paragraph && paragraph->paragraphExceeded());
}

std::optional<QString> simReadableTextAt(QGraphicsItem* scope, QPointF scenePos)
{
    if (!scope || !scope->scene() || !scope->isVisible())
        return std::nullopt;
    QGraphicsItem* hit = nullptr;
    for (QGraphicsItem* item : scope->scene()->items(scenePos)) {
        if (item != scope && isDescendant(item, scope) && paragraphOf(item)) {
            hit = item;
            break;
        }
    }
    if (!hit)
        return std::nullopt;
    for (const SimParagraphInfo& info : simParagraphsUnder(scope)) {
        if (info.item != hit)
            continue;
        if (info.interactive)
            return std::nullopt;
        const double px = simEffectiveFontPx(hit, scope);
        if (simIsSentence(info.text)) {
            if (simParagraphCut(info.paragraph, info.cut) || px < 12)
                return info.text;
            return std::nullopt;
        }
        if (px < 8 && info.text.trimmed().size() >= 6)
            return info.text;
        return std::nullopt;
    }
    return std::nullopt;
}

// --- scope ---

SimReadableScope::SimReadableScope(QGraphicsWidget* child, SimReadableStyle style,
                                   QGraphicsItem* parent)
    : PressListener(parent)
    , m_style(std::move(style))
{
    if (child)
        setContent(child);
}

void SimReadableScope::pressed(QPointF scenePos)
{
    m_tracking = true;
    m_down = scenePos;
    m_downAt = platform::time::monotonicUs();
}

void SimReadableScope::released(QPointF scenePos)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    // Travel is measured in the scope's own units, so it scales with the frame.
    const QPointF travel = mapFromScene(scenePos) - mapFromScene(m_down);
    if (std::hypot(travel.x(), travel.y()) > kSimTapSlop
        || platform::time::monotonicUs() - m_downAt > kSimTapMaxUs)
        return;
    if (const std::optional<QString> text = simReadableTextAt(this, m_down)) {
        const QString shown = *text;
        openSimReadable(
            this, [shown] { return simReadablePage({shown}); }, m_style);
    }
}

void SimReadableScope::cancelled()
{
    m_tracking = false;
}

// --- pass-through tap ---

SimReadablePassTap::SimReadablePassTap(const QString& text, QGraphicsWidget* child,
                                       QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_text(text)
    , m_child(child)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setFlag(ItemHasNoContents);
    if (m_child) {
        m_child->setParentItem(this);
        ui::setPointerIgnored(m_child, true);
        m_child->setAcceptedMouseButtons(Qt::NoButton);
    }
    // Made inside a scene already: no scene change will tell.
    m_scene = scene();
    if (m_scene)
        m_scene->installEventFilter(this);
}

QSizeF SimReadablePassTap::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (m_child && which != Qt::MaximumSize)
        return m_child->effectiveSizeHint(which, constraint);
    return QGraphicsWidget::sizeHint(which, constraint);
}

void SimReadablePassTap::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    if (m_child)
        m_child->setGeometry(rect());
}

QVariant SimReadablePassTap::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged) {
        if (m_scene)
            m_scene->removeEventFilter(this);
        m_scene = scene();
        if (m_scene)
            m_scene->installEventFilter(this);
    }
    return QGraphicsWidget::itemChange(change, value);
}

bool SimReadablePassTap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_scene)
        return false;
    // The scene's events are watched and passed on untouched, so the stage keeps its taps.
    if (event->type() == QEvent::GraphicsSceneMousePress) {
        m_tracking = true;
        m_down = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        m_downAt = platform::time::monotonicUs();
    } else if (event->type() == QEvent::GraphicsSceneMouseRelease && m_tracking) {
        m_tracking = false;
        const QPointF up = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        const QPointF travel = mapFromScene(up) - mapFromScene(m_down);
        if (std::hypot(travel.x(), travel.y()) <= kSimTapSlop
            && platform::time::monotonicUs() - m_downAt <= kSimTapMaxUs) {
            tapAt(m_down);
        }
    }
    return false;
}

bool SimReadablePassTap::tapAt(QPointF scenePos)
{
    if (!scene() || !isVisible())
        return false;
    // Over text: some text item's box, grown by 4 on every side, holds the point.
    bool overText = false;
    std::vector<QGraphicsItem*> stack{this};
    while (!stack.empty() && !overText) {
        QGraphicsItem* item = stack.back();
        stack.pop_back();
        if (item != this && paragraphOf(item)) {
            const QRectF box = item->mapRectToScene(item->boundingRect());
            const QPointF s = item->mapToScene(QPointF(1, 0)) - item->mapToScene(QPointF(0, 0));
            const double grow = 4 * std::hypot(s.x(), s.y());
            if (box.adjusted(-grow, -grow, grow, grow).contains(scenePos))
                overText = true;
            continue;
        }
        const auto children = item->childItems();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    if (!overText)
        return false;
    // Nothing interactive below: no control under the point other than the items that hold
    // this one.
    for (QGraphicsItem* item : scene()->items(scenePos)) {
        if (isDescendant(item, this))
            continue;
        // Up to the first item that also holds the pass tap: those enclose it and do not count.
        for (QGraphicsItem* p = item; p && !isDescendant(this, p); p = p->parentItem()) {
            if (ui::isMarkedInteractive(p))
                return false;
        }
    }
    const QString text = m_text;
    openSimReadable(this, [text] { return simReadablePage({text}); });
    return true;
}

}  // namespace zirvel
