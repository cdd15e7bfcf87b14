#include "app/features/activities/content/kit/answer_game_parts.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

using namespace platform::ui;

QColor overWhite(quint32 argb, double alpha)
{
    const QColor c = QColor::fromRgba(argb);
    return QColor::fromRgbF(float(1 - alpha + c.redF() * alpha),
                            float(1 - alpha + c.greenF() * alpha),
                            float(1 - alpha + c.blueF() * alpha));
}

DecoratedBox* whiteCard(QGraphicsWidget* child, double padding, double radius)
{
    auto* card = new DecoratedBox(child);
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = radius;
    style.shadows = AppShadows::sticker();
    card->setBoxStyle(style);
    card->setPadding(padding);
    return card;
}

ChoicePill::ChoicePill(const QString& text, const TextStyle& style, int maxLines, double radius,
                       QMarginsF padding)
    : m_radius(radius)
    , m_padding(padding)
{
    setFlag(ItemHasNoContents, false);
    m_text = new FitText(text, style);
    m_text->setMaxLines(maxLines);
    adopt(m_text);
}

void ChoicePill::setOnTap(std::function<void()> onTap)
{
    if (!m_tap) {
        m_tap = new GestureArea(this);
        m_tap->setZValue(1);
        m_tap->setGeometry(rect());
    }
    m_tap->setOnTap(std::move(onTap));
}

void ChoicePill::setSubText(const QString& text, const TextStyle& style, int maxLines)
{
    if (!m_sub) {
        m_sub = new FitText(text, style);
        adopt(m_sub);
    }
    m_sub->setText(text);
    TextStyle shown = style;
    shown.color = m_look.text;
    m_sub->setStyle(shown);
    m_sub->setMaxLines(maxLines);
    m_sub->setTextAlign(Qt::AlignHCenter);
    updateGeometry();
}

void ChoicePill::setPicture(QGraphicsWidget* picture, double gap)
{
    delete m_picture;
    m_picture = picture;
    m_pictureGap = gap;
    if (m_picture)
        adopt(m_picture);
    updateGeometry();
}

void ChoicePill::setLook(const Look& look)
{
    m_look = look;
    TextStyle style = m_text->style();
    style.color = look.text;
    m_text->setStyle(style);
    if (m_sub) {
        TextStyle sub = m_sub->style();
        sub.color = look.text;
        m_sub->setStyle(sub);
    }
    setOpacity(look.opacity);
    update();
}

void ChoicePill::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const double half = m_look.borderWidth / 2;
    const QRectF r = rect().adjusted(half, half, -half, -half);
    painter->setPen(m_look.borderWidth > 0 ? QPen(m_look.border, m_look.borderWidth) : Qt::NoPen);
    painter->setBrush(m_look.fill);
    const double radius = std::min(m_radius, r.height() / 2);
    painter->drawRoundedRect(r, radius, radius);
}

QSizeF ChoicePill::measureContent(QSizeF constraint) const
{
    const QSizeF picture = m_picture ? measure(m_picture, QSizeF(-1, -1)) : QSizeF(0, 0);
    const double h = m_padding.left() + m_padding.right();
    const double v =
        m_padding.top() + m_padding.bottom() + (m_picture ? picture.height() + m_pictureGap : 0);
    const QSizeF box(constraint.width() < 0 ? -1 : std::max(0.0, constraint.width() - h), -1);
    QSizeF inner = measure(m_text, box);
    if (m_sub) {
        const QSizeF sub = measure(m_sub, box);
        inner =
            QSizeF(std::max(inner.width(), sub.width()), inner.height() + m_subGap + sub.height());
    }
    return {std::max(inner.width(), picture.width()) + h, inner.height() + v};
}

void ChoicePill::arrange(const QRectF& content)
{
    const QRectF inner = content.marginsRemoved(m_padding);
    const double width = std::max(0.0, inner.width());
    const QSizeF picture = m_picture ? measure(m_picture, QSizeF(-1, -1)) : QSizeF(0, 0);
    const double above = m_picture ? picture.height() + m_pictureGap : 0;
    const double textHeight = std::min(std::max(0.0, inner.height() - above),
                                       measure(m_text, QSizeF(width, -1)).height());
    const double subHeight = m_sub ? measure(m_sub, QSizeF(width, -1)).height() : 0;
    const double block = above + textHeight + (m_sub ? m_subGap + subHeight : 0);
    const double top = inner.center().y() - block / 2;
    if (m_picture)
        place(m_picture, QRectF(inner.center().x() - picture.width() / 2, top, picture.width(),
                                picture.height()));
    place(m_text, QRectF(inner.left(), top + above, width, textHeight));
    if (m_sub)
        place(m_sub, QRectF(inner.left(), top + above + textHeight + m_subGap, width, subHeight));
    if (m_tap)
        m_tap->setGeometry(rect());
}

DotRow::DotRow(double gap, double outline)
    : m_gap(gap)
    , m_outline(outline)
{
}

void DotRow::setDots(std::vector<Dot> dots)
{
    m_dots = std::move(dots);
    updateGeometry();
    update();
}

QSizeF DotRow::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    double w = 0;
    double h = 0;
    for (const Dot& d : m_dots) {
        w += d.size.width();
        h = std::max(h, d.size.height());
    }
    if (!m_dots.empty())
        w += m_gap * double(m_dots.size() - 1);
    return {w, h};
}

void DotRow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    double x = 0;
    const double mid = size().height() / 2;
    const double half = m_outline / 2;
    for (const Dot& d : m_dots) {
        const QRectF r(x + half, mid - d.size.height() / 2 + half, d.size.width() - m_outline,
                       d.size.height() - m_outline);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), m_outline));
        painter->setBrush(d.fill);
        painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
        x += d.size.width() + m_gap;
    }
}

ArrangeBox::ArrangeBox(std::function<void(const QRectF&)> arrange, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_arrange(std::move(arrange))
{
}

QSizeF ArrangeBox::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void ArrangeBox::arrange(const QRectF& content)
{
    if (m_arrange)
        m_arrange(content);
}

}  // namespace zirvel
