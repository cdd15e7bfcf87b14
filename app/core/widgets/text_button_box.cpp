#include "app/core/widgets/text_button_box.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/ui/input/interactive.h"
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

TextButtonBox::TextButtonBox(const QString& key, QGraphicsWidget* label,
                             std::function<void()> onPressed, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_label(label)
    , m_action(std::move(onPressed))
{
    setObjectName(key);
    adopt(m_label);
    setPadding(QMarginsF(12, 8, 12, 8));
    setAcceptedMouseButtons(m_action ? Qt::LeftButton : Qt::NoButton);
    // A control like any other: the keyboard reaches it, and what floats over a page keeps
    // clear of it.
    platform::ui::markInteractive(this, bool(m_action));
    setCursor(QCursor(Qt::PointingHandCursor));
}

void TextButtonBox::setMinHeight(double height)
{
    m_minHeight = height;
    updateGeometry();
}

QSizeF TextButtonBox::measureContent(QSizeF constraint) const
{
    QSizeF size = measure(m_label, constraint);
    const QMarginsF p = padding();
    size.setHeight(std::max(size.height(), m_minHeight - p.top() - p.bottom()));
    return size;
}

void TextButtonBox::arrange(const QRectF& content)
{
    const QSizeF label = measure(m_label, {content.width(), -1});
    place(m_label, QRectF(content.left() + std::max(0.0, content.width() - label.width()) / 2,
                          content.top() + std::max(0.0, content.height() - label.height()) / 2,
                          std::min(label.width(), content.width()),
                          std::min(label.height(), content.height())));
}

void TextButtonBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_pressed)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(0x142A1F1D));
    const double r = std::min(20.0, rect().height() / 2);
    painter->drawRoundedRect(rect(), r, r);
}

void TextButtonBox::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = true;
    update();
    event->accept();
}

void TextButtonBox::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool tap = m_pressed && rect().contains(event->pos());
    m_pressed = false;
    update();
    if (tap && m_action) {
        auto action = m_action;  // the action may delete this button
        action();
    }
}

UnderlinedText::UnderlinedText(FitText* text, quint32 colour, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_text(text)
    , m_colour(colour)
{
    adopt(m_text);
}

void UnderlinedText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(QColor::fromRgba(m_colour), 1.5));
    const QRectF r = m_text->geometry();
    painter->drawLine(QPointF(r.left(), r.bottom() + 1), QPointF(r.right(), r.bottom() + 1));
}

QSizeF UnderlinedText::measureContent(QSizeF constraint) const
{
    const QSizeF s = measure(m_text, constraint.height() >= 0 ? QSizeF(constraint.width(), constraint.height() - 3)
                                                                : constraint);
    return {s.width(), s.height() + 3};
}

void UnderlinedText::arrange(const QRectF& content)
{
    place(m_text, QRectF(content.topLeft(), QSizeF(content.width(), std::max(0.0, content.height() - 3))));
}

}  // namespace zirvel

