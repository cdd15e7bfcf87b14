#include "platform/ui/layout/layout_box.h"

#include "platform/ui/layout/bounds_lookup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform::ui {

namespace {
constexpr qreal kUnbounded = QWIDGETSIZE_MAX;

QSizeF shrink(QSizeF constraint, const QMarginsF& m)
{
    if (constraint.width() >= 0)
        constraint.setWidth(std::max<qreal>(0, constraint.width() - m.left() - m.right()));
    if (constraint.height() >= 0)
        constraint.setHeight(std::max<qreal>(0, constraint.height() - m.top() - m.bottom()));
    return constraint;
}

// Posted to a box that lays its children out again in place (layOutInPlaceLater).
const QEvent::Type kLayOutInPlace = QEvent::Type(QEvent::registerEventType());

// Depth of the bounds look-ups under way (see measuringForBounds); layout runs on one thread.
int g_boundsLookups = 0;

struct BoundsLookup {
    BoundsLookup() { ++g_boundsLookups; }
    ~BoundsLookup() { --g_boundsLookups; }
    BoundsLookup(const BoundsLookup&) = delete;
    BoundsLookup& operator=(const BoundsLookup&) = delete;
};
}  // namespace

bool measuringForBounds()
{
    return g_boundsLookups > 0;
}

LayoutBox::LayoutBox(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

namespace {
// Qt asks a widget's parent layout item for its parent widget when the widget's font changes,
// also while the widget is being unparented or deleted: a link to a box that is no longer its
// parent must go first.
void unlink(QGraphicsItem* child, const LayoutBox* box)
{
    if (!child || !child->isWidget())
        return;
    auto* widget = static_cast<QGraphicsWidget*>(child);
    if (widget->parentLayoutItem() == box)
        widget->setParentLayoutItem(nullptr);
}
}  // namespace

LayoutBox::~LayoutBox()
{
    for (QGraphicsItem* child : childItems())
        unlink(child, this);
}

void LayoutBox::setPadding(const QMarginsF& padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    updateGeometry();
}

QSizeF LayoutBox::preferredSizeFor(QSizeF constraint) const
{
    const QSizeF inner = measureContent(shrink(constraint, m_padding));
    return {inner.width() + m_padding.left() + m_padding.right(),
            inner.height() + m_padding.top() + m_padding.bottom()};
}

void LayoutBox::adjustSize()
{
    resize(preferredSizeFor({-1, -1}));
}

QSizeF LayoutBox::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    switch (which) {
    case Qt::MinimumSize:
        return {0, 0};
    case Qt::MaximumSize:
        return {kUnbounded, kUnbounded};
    case Qt::PreferredSize: {
        QSizeF size = preferredSizeFor(constraint);
        // A given constraint part is the answer for that part.
        if (constraint.width() >= 0)
            size.setWidth(constraint.width());
        if (constraint.height() >= 0)
            size.setHeight(constraint.height());
        return size;
    }
    default:
        return {-1, -1};
    }
}

void LayoutBox::setGeometry(const QRectF& rect)
{
    const QSizeF before = size();
    {
        const BoundsLookup lookup;
        QGraphicsWidget::setGeometry(rect);
    }
    if (m_dirty || size() != before)
        relayout();
}

void LayoutBox::relayout()
{
    if (m_arranging)
        return;
    m_arranging = true;
    m_dirty = false;
    const QRectF inner = QRectF(QPointF(0, 0), size()).marginsRemoved(m_padding);
    arrange(QRectF(inner.topLeft(), inner.size().expandedTo({0, 0})));
    m_arranging = false;
}

void LayoutBox::updateGeometry()
{
    // Only drop the cached hints here: Qt's own propagation posts events to the parent widget,
    // which the boxes replace by a synchronous walk up to the top box and one posted layout.
    QGraphicsLayoutItem::updateGeometry();
    m_dirty = true;
    if (LayoutBox* parent = parentBox()) {
        parent->updateGeometry();
        return;
    }
    // Held in a layout of Qt's (a content holder's layout of one), the box tells that layout,
    // which places it again, and the holder, which tells whatever lays it out. Laid out in place
    // instead, the box would keep the size it had and squeeze or pad its content (a tile whose
    // border thickens when chosen).
    if (QGraphicsLayoutItem* layout = parentLayoutItem(); layout && layout->isLayout()) {
        layout->updateGeometry();
        QGraphicsLayoutItem* holder = layout;
        while (holder && holder->isLayout())
            holder = holder->parentLayoutItem();
        if (holder)
            holder->updateGeometry();
        return;
    }
    if (!m_layoutPosted) {
        m_layoutPosted = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
}

void LayoutBox::discardPostedLayout(QGraphicsItem* item)
{
    if (auto* box = qobject_cast<LayoutBox*>(item->toGraphicsObject());
        box && box->m_layoutPosted) {
        QCoreApplication::removePostedEvents(box, QEvent::LayoutRequest);
        box->m_layoutPosted = false;
    }
    for (QGraphicsItem* child : item->childItems())
        discardPostedLayout(child);
}

void LayoutBox::layOutInPlaceLater()
{
    QGraphicsLayoutItem::updateGeometry();
    if (!m_inPlacePosted) {
        m_inPlacePosted = true;
        QCoreApplication::postEvent(this, new QEvent(kLayOutInPlace));
    }
}

bool LayoutBox::event(QEvent* event)
{
    if (event->type() == kLayOutInPlace) {
        m_inPlacePosted = false;
        relayout();
        return true;
    }
    if (event->type() == QEvent::LayoutRequest) {
        // Either our own posted request (we are the top box) or a foreign child's hint changed.
        const bool own = m_layoutPosted;
        m_layoutPosted = false;
        if (!own || parentBox())
            updateGeometry();
        else
            relayout();
        return true;
    }
    return QGraphicsWidget::event(event);
}

QVariant LayoutBox::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A child deleted or moved away leaves a hole in the layout.
    if (change == ItemChildRemovedChange) {
        unlink(value.value<QGraphicsItem*>(), this);
        if (!m_arranging)
            updateGeometry();
    }
    return QGraphicsWidget::itemChange(change, value);
}

LayoutBox* LayoutBox::parentBox() const
{
    return qobject_cast<LayoutBox*>(parentWidget());
}

void LayoutBox::adopt(QGraphicsWidget* child)
{
    if (child->parentItem() != this)
        child->setParentItem(this);
    // Foreign widgets post a layout request to their parent layout item when their hints change.
    if (!qobject_cast<LayoutBox*>(child))
        child->setParentLayoutItem(this);
    updateGeometry();
}

void LayoutBox::release(QGraphicsWidget* child)
{
    if (child->parentLayoutItem() == this)
        child->setParentLayoutItem(nullptr);
    updateGeometry();
}

void LayoutBox::discard(QGraphicsWidget* child)
{
    if (!child)
        return;
    release(child);
    delete child;
}

void LayoutBox::place(QGraphicsLayoutItem* child, const QRectF& rect)
{
    const QSizeF size = rect.size().expandedTo({0, 0});
    QSizeF min;
    {
        const BoundsLookup lookup;
        min = child->effectiveSizeHint(Qt::MinimumSize);
    }
    if (min.width() > size.width() || min.height() > size.height())
        child->setMinimumSize(min.boundedTo(size));
    child->setGeometry(QRectF(rect.topLeft(), size));
}

QSizeF LayoutBox::measure(const QGraphicsLayoutItem* child, QSizeF constraint)
{
    QSizeF size = child->effectiveSizeHint(Qt::PreferredSize, constraint);
    return size.expandedTo({0, 0});
}

qreal LayoutBox::baseline(qreal) const
{
    return -1;
}

qreal LayoutBox::baselineOf(const QGraphicsWidget* child, qreal width)
{
    const auto* box = qobject_cast<const LayoutBox*>(child);
    return box ? box->baseline(width) : -1;
}

}  // namespace platform::ui
