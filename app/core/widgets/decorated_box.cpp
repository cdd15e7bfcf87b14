#include "app/core/widgets/decorated_box.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

using platform::ui::LayoutBox;

platform::ui::BoxStyle sheetBoxStyle(double border, double radius, double drop)
{
    platform::ui::BoxStyle style;
    style.fill = AppColors::color(AppColors::white);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = border;
    style.radius = radius;
    style.shadows = {
        platform::ui::BoxShadow{AppColors::color(AppColors::ink), QPointF(0, drop), 0, 0}};
    return style;
}

DecoratedBox::DecoratedBox(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setChild(child);
}

void DecoratedBox::setChild(QGraphicsWidget* child)
{
    if (m_child == child)
        return;
    if (m_child) {
        release(m_child);
        delete m_child;
    }
    m_child = child;
    if (m_child)
        adopt(m_child);
    updateGeometry();
}

void DecoratedBox::setBoxStyle(const platform::ui::BoxStyle& style)
{
    // A screen that renews its boxes in place sets the same style again often: that changes
    // nothing, and laying out and repainting for it cost as much as the change itself.
    if (style == m_style)
        return;
    prepareGeometryChange();
    const QMarginsF insets = borderInsets();
    m_style = style;
    // Only the border's width reaches the measure: a new fill or shadow (a patch that follows a
    // held slider) repaints the box and lays nothing out.
    if (borderInsets() != insets)
        updateGeometry();
    update();
}

void DecoratedBox::setClipInner(bool clip)
{
    m_clip = clip;
    setFlag(ItemClipsChildrenToShape, clip);
    update();
}

void DecoratedBox::setPadsBorder(bool on)
{
    m_padsBorder = on;
    updateGeometry();
}

QMarginsF DecoratedBox::borderInsets() const
{
    const double w = m_padsBorder ? m_style.borderWidth : 0;
    return {w, w, w, w};
}

QSizeF DecoratedBox::measureContent(QSizeF constraint) const
{
    const QMarginsF b = borderInsets();
    QSizeF inner(
        constraint.width() < 0 ? -1 : std::max(0.0, constraint.width() - b.left() - b.right()),
        constraint.height() < 0 ? -1 : std::max(0.0, constraint.height() - b.top() - b.bottom()));
    const QSizeF child = m_child ? measure(m_child, inner) : QSizeF(0, 0);
    return {child.width() + b.left() + b.right(), child.height() + b.top() + b.bottom()};
}

void DecoratedBox::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content.marginsRemoved(borderInsets()));
}

QRectF DecoratedBox::boundingRect() const
{
    QRectF r = rect();
    for (const auto& s : m_style.shadows) {
        const double grow = s.blurRadius * 2 + std::max(0.0, s.spreadRadius) + 1;
        r |= rect().translated(s.offset).adjusted(-grow, -grow, grow, grow);
    }
    return r;
}

QPainterPath DecoratedBox::shape() const
{
    QPainterPath path;
    const double w = m_style.borderWidth;
    const QRectF inner = rect().adjusted(w, w, -w, -w);
    const double radius =
        std::max(0.0, std::min(m_style.radius, std::min(rect().width(), rect().height()) / 2) - w);
    path.addRoundedRect(inner, radius, radius);
    return path;
}

void DecoratedBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    auto style = m_style;
    style.radius = std::min(style.radius, std::min(rect().width(), rect().height()) / 2);
    platform::ui::paintBox(painter, rect(), style);
}

}  // namespace zirvel
