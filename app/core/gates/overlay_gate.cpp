#include "app/core/gates/overlay_gate.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/kit_panel.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace zirvel {

OverlayGate::OverlayGate(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
{
    if (m_child)
        adopt(m_child);
}

namespace {
// What holds the focus outside every cover: a focus inside another gate's cover stands for what
// that cover took it from.
QGraphicsObject* focusOutsideCovers(QGraphicsItem* focused)
{
    for (QGraphicsItem* it = focused; it; it = it->parentItem())
        if (qobject_cast<GateCover*>(it->toGraphicsObject()))
            if (auto* gate = qobject_cast<OverlayGate*>(it->parentItem() ? it->parentItem()->toGraphicsObject() : nullptr))
                return gate->focusBefore();
    return focused ? focused->toGraphicsObject() : nullptr;
}
}  // namespace

void OverlayGate::setCover(QGraphicsWidget* cover)
{
    if (cover == m_cover)
        return;
    QGraphicsScene* s = scene();
    QGraphicsItem* focused = s ? s->focusItem() : nullptr;
    bool coverHadFocus = false;
    if (m_cover) {
        coverHadFocus = focused && (focused == m_cover || m_cover->isAncestorOf(focused));
        release(m_cover);
        m_cover->hide();
        m_cover->setParentItem(nullptr);
        m_cover->deleteLater();
    }
    const QPointer<QGraphicsObject> before = m_previousFocus;
    m_cover = cover;
    if (m_cover) {
        adopt(m_cover);
        m_cover->setZValue(1);
        place(m_cover, rect());
        // Typing and Escape go to the cover, not to a field or a page beneath it. A cover that
        // takes another's place keeps what the first one will give back.
        if (!coverHadFocus)
            m_previousFocus = focusOutsideCovers(focused);
        m_cover->setFocus(Qt::OtherFocusReason);
    } else {
        m_previousFocus = nullptr;
        if (coverHadFocus) {
            // The keys go to the cover that still shows, else back where they were.
            OverlayGate* outermost = this;
            for (QGraphicsItem* it = parentItem(); it; it = it->parentItem())
                if (auto* gate = qobject_cast<OverlayGate*>(it->toGraphicsObject()))
                    outermost = gate;
            if (QGraphicsWidget* shown = outermost->shownCover())
                shown->setFocus(Qt::OtherFocusReason);
            else if (before && before->scene() == s && before->isVisible())
                before->setFocus(Qt::OtherFocusReason);
        }
    }
    relayout();
    Q_EMIT coverChanged();
}

QGraphicsWidget* OverlayGate::shownCover() const
{
    if (m_cover && m_cover->isVisible())
        return m_cover;
    auto* inner = qobject_cast<OverlayGate*>(m_child);
    return inner ? inner->shownCover() : nullptr;
}

QSizeF OverlayGate::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void OverlayGate::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
    if (m_cover)
        place(m_cover, content);
}

GateCover::GateCover(quint32 backdrop, double opacity, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_backdrop(AppColors::color(backdrop))
{
    m_backdrop.setAlphaF(opacity);
    setAcceptedMouseButtons(Qt::AllButtons);
    // Holding the focus keeps the keys here; a click on a part that takes none leaves it here.
    setFlag(ItemIsFocusable);
    setFocusPolicy(Qt::ClickFocus);
}

void GateCover::setCard(QGraphicsWidget* card)
{
    m_card = card;
    adopt(m_card);
    updateGeometry();
}

void GateCover::refit()
{
    relayout();
}

QSizeF GateCover::measureContent(QSizeF constraint) const
{
    return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
}

void GateCover::arrange(const QRectF& content)
{
    if (m_card)
        place(m_card, cardRect(content.size()).translated(content.topLeft()));
}

void GateCover::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), m_backdrop);
}

void GateCover::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Taps on the backdrop do nothing, and do not reach the screen beneath.
    event->accept();
}

void GateCover::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->accept();
}

void GateCover::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            dismiss();
        return;
    }
    LayoutBox::keyPressEvent(event);
}

Slot::Slot(QGraphicsWidget* child, QGraphicsItem* parent)
    : KitPanel(parent)
{
    if (child)
        setBody(child);
}

QRectF centredCard(const QGraphicsWidget* card, QSizeF window, double width, double maxHeight)
{
    width = std::max(0.0, width);
    const double natural = platform::ui::LayoutBox::measure(card, {width, -1}).height();
    const double height = std::max(0.0, std::min(natural, maxHeight));
    return {(window.width() - width) / 2, (window.height() - height) / 2, width, height};
}

}  // namespace zirvel
