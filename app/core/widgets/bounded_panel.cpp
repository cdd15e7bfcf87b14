#include "app/core/widgets/bounded_panel.h"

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

BoundedPanel::BoundedPanel(double maxWidth, QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_maxWidth(maxWidth)
{
    setChild(child);
}

void BoundedPanel::setChild(QGraphicsWidget* child)
{
    if (m_child) {
        release(m_child);
        delete m_child;
    }
    m_child = child;
    if (m_child)
        adopt(m_child);
    updateGeometry();
}

void BoundedPanel::setMaxWidth(double width)
{
    m_maxWidth = width;
    updateGeometry();
}

QSizeF BoundedPanel::measureContent(QSizeF constraint) const
{
    const double width =
        constraint.width() < 0 ? m_maxWidth : std::min(m_maxWidth, constraint.width());
    const double height = m_child ? measure(m_child, {width, -1}).height() : 0;
    return {width, constraint.height() < 0 ? height : std::min(height, constraint.height())};
}

void BoundedPanel::arrange(const QRectF& content)
{
    if (!m_child)
        return;
    const double width = std::min(m_maxWidth, content.width());
    place(m_child, QRectF(content.left() + (content.width() - width) / 2, content.top(), width,
                          content.height()));
}

}  // namespace zirvel
