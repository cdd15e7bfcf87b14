#include "platform/ui/layout/sized_box.h"

#include "platform/ui/layout/stack.h"

namespace platform::ui {

namespace {
QPointF aligned(const QRectF& space, QSizeF size, Qt::Alignment a)
{
    qreal x = space.left();
    qreal y = space.top();
    if (a & Qt::AlignHCenter)
        x += (space.width() - size.width()) / 2;
    else if (a & Qt::AlignRight)
        x += space.width() - size.width();
    if (a & Qt::AlignVCenter)
        y += (space.height() - size.height()) / 2;
    else if (a & Qt::AlignBottom)
        y += space.height() - size.height();
    return {x, y};
}

qreal bound(qreal v, qreal lo, qreal hi)
{
    if (hi >= 0)
        v = std::min(v, hi);
    if (lo >= 0)
        v = std::max(v, lo);
    return v;
}
} // namespace

SizedBox::SizedBox(QSizeF size, QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_fixed(size)
{
    setChild(child);
}

void SizedBox::setChild(QGraphicsWidget* child)
{
    if (m_child == child)
        return;
    if (m_child) {
        release(m_child);
        delete m_child.data();
    }
    m_child = child;
    if (child)
        adopt(child);
    updateGeometry();
}

void SizedBox::setFixedSize(QSizeF size)
{
    // A size set again from a placement (a bar that follows its parent) asks for no layout: that
    // would place it again, and the next placement would ask once more, every frame.
    if (size == m_fixed)
        return;
    m_fixed = size;
    // The box's own answers change: the parent hears of it even where a change inside would not
    // reach it.
    LayoutBox::updateGeometry();
}

void SizedBox::setMinSize(QSizeF size)
{
    m_min = size;
    LayoutBox::updateGeometry();
}

void SizedBox::setMaxSize(QSizeF size)
{
    m_max = size;
    LayoutBox::updateGeometry();
}

void SizedBox::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    relayout();
}

QSizeF SizedBox::clamp(QSizeF s) const
{
    return {bound(s.width(), m_min.width(), m_max.width()),
            bound(s.height(), m_min.height(), m_max.height())};
}

void SizedBox::updateGeometry()
{
    if (m_child && m_fixed.width() >= 0 && m_fixed.height() >= 0) {
        layOutInPlaceLater();
        return;
    }
    LayoutBox::updateGeometry();
}

QSizeF SizedBox::measureContent(QSizeF constraint) const
{
    QSizeF c = constraint;
    if (m_fixed.width() >= 0)
        c.setWidth(m_fixed.width());
    else if (c.width() >= 0)
        c.setWidth(bound(c.width(), m_min.width(), m_max.width()));
    if (m_fixed.height() >= 0)
        c.setHeight(m_fixed.height());
    QSizeF natural(0, 0);
    if (m_child) {
        const qreal w = c.width() >= 0 ? c.width() : clamp(measure(m_child)).width();
        natural = QSizeF(w, c.height() >= 0 ? c.height() : measure(m_child, {w, -1}).height());
    }
    natural = clamp(natural);
    if (m_fixed.width() >= 0)
        natural.setWidth(m_fixed.width());
    if (m_fixed.height() >= 0)
        natural.setHeight(m_fixed.height());
    return natural;
}

void SizedBox::arrange(const QRectF& content)
{
    if (!m_child)
        return;
    QSizeF s = content.size();
    if (m_max.width() >= 0)
        s.setWidth(std::min(s.width(), m_max.width()));
    if (m_max.height() >= 0)
        s.setHeight(std::min(s.height(), m_max.height()));
    place(m_child, QRectF(aligned(content, s, m_alignment), s));
}

FitBox::FitBox(Fit fit, QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_fit(fit)
    , m_holder(new Stack)
{
    // The holder carries the scale, so the child keeps its own transform for other uses.
    adopt(m_holder);
    if (child)
        static_cast<Stack*>(m_holder)->add(child);
}

void FitBox::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    relayout();
}

void FitBox::setClipsToBox(bool clip)
{
    setFlag(ItemClipsChildrenToShape, clip);
}

void FitBox::setLayoutAtWidth(bool on)
{
    m_atWidth = on;
    relayout();
}

QSizeF FitBox::naturalFor(QSizeF space) const
{
    if (m_atWidth && space.width() >= 0) {
        const QSizeF natural = measure(m_holder, QSizeF(space.width(), -1));
        return QSizeF(space.width(), natural.height());
    }
    return measure(m_holder);
}

qreal FitBox::childScale() const
{
    return m_holder->scale();
}

qreal FitBox::scaleFor(QSizeF natural, QSizeF space) const
{
    const bool hasW = space.width() >= 0 && natural.width() > 0;
    const bool hasH = space.height() >= 0 && natural.height() > 0;
    if (!hasW && !hasH)
        return 1;
    const qreal sw = hasW ? space.width() / natural.width() : -1;
    const qreal sh = hasH ? space.height() / natural.height() : -1;
    qreal s = 1;
    if (hasW && hasH)
        s = m_fit == Fit::Cover ? std::max(sw, sh) : std::min(sw, sh);
    else
        s = hasW ? sw : sh;
    return m_fit == Fit::ScaleDown ? std::min<qreal>(1, s) : s;
}

QSizeF FitBox::measureContent(QSizeF constraint) const
{
    const QSizeF natural = naturalFor(constraint);
    const qreal s = scaleFor(natural, constraint);
    return natural * s;
}

void FitBox::arrange(const QRectF& content)
{
    const QSizeF natural = naturalFor(content.size());
    const qreal s = scaleFor(natural, content.size());
    place(m_holder, QRectF(QPointF(0, 0), natural));
    m_holder->setTransformOriginPoint(0, 0);
    m_holder->setScale(s);
    m_holder->setPos(aligned(content, natural * s, m_alignment));
}

AspectBox::AspectBox(qreal ratio, QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
    , m_ratio(ratio > 0 ? ratio : 1)
{
    if (child)
        adopt(child);
}

void AspectBox::setRatio(qreal ratio)
{
    if (ratio <= 0 || ratio == m_ratio)
        return;
    m_ratio = ratio;
    updateGeometry();
}

QSizeF AspectBox::measureContent(QSizeF c) const
{
    if (c.width() >= 0 && c.height() >= 0) {
        const qreal w = std::min(c.width(), c.height() * m_ratio);
        return {w, w / m_ratio};
    }
    if (c.width() >= 0)
        return {c.width(), c.width() / m_ratio};
    if (c.height() >= 0)
        return {c.height() * m_ratio, c.height()};
    const qreal w = m_child ? measure(m_child).width() : 0;
    return {w, w / m_ratio};
}

void AspectBox::arrange(const QRectF& content)
{
    if (!m_child)
        return;
    const qreal w = std::min(content.width(), content.height() * m_ratio);
    const QSizeF s(w, w / m_ratio);
    place(m_child, QRectF(aligned(content, s, Qt::AlignCenter), s));
}

} // namespace platform::ui
