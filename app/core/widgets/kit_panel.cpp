#include "app/core/widgets/kit_panel.h"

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

KitPanel::KitPanel(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

KitPanel::~KitPanel()
{
    setParentLayoutItem(nullptr);
}

void KitPanel::setBody(QGraphicsWidget* body)
{
    if (m_body) {
        release(m_body);
        m_body->hide();
        m_body->setParentItem(nullptr);
        m_body->deleteLater();
    }
    m_body = body;
    if (m_body)
        adopt(m_body);
    updateGeometry();
}

void KitPanel::closeOverlay(const QVariant& value)
{
    if (auto* overlay = platform::ui::Overlay::of(this))
        overlay->close(value);
}

QSizeF KitPanel::measureContent(QSizeF constraint) const
{
    return m_body ? measure(m_body, constraint) : QSizeF(0, 0);
}

void KitPanel::arrange(const QRectF& content)
{
    if (m_body)
        place(m_body, content);
}

}  // namespace zirvel
