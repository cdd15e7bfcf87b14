#include "app/features/activities/content/colour/colour_chip.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>

namespace zirvel {

ColourChip::ColourChip(const QString& key, const QString& label, QRgb colour,
                       std::function<void()> onTap, QGraphicsItem* parent)
    : GestureArea(parent)
    , m_colour(colour)
{
    setObjectName(key);
    setFlag(ItemHasNoContents, false);
    m_text = new FitText(label, AppText::body(12, {.color = AppColors::ink, .weight = 800}), this);
    m_text->setTextAlign(Qt::AlignCenter);
    setOnTap(std::move(onTap));
}

QSizeF ColourChip::natural() const
{
    return {m_text->effectiveSizeHint(Qt::PreferredSize).width() + 28, 30};
}

void ColourChip::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    m_text->setStyle(
        AppText::body(12, {.color = chosen ? 0xFFFFFFFFu : AppColors::ink, .weight = 800}));
    update();
}

void ColourChip::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    GestureArea::resizeEvent(event);
    m_text->setGeometry(rect().adjusted(14, 0, -14, 0));
}

void ColourChip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const double border = m_chosen ? 2.5 : 2;
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), border));
    painter->setBrush(m_chosen ? QColor::fromRgba(m_colour)
                               : platform::ui::overWhite(QColor::fromRgba(m_colour), 0.16));
    const QRectF r = rect().adjusted(border / 2, border / 2, -border / 2, -border / 2);
    painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

double wrapChips(const QList<ColourChip*>& chips, QPointF origin, double width, double spacing)
{
    double x = 0, y = 0, rowHeight = 0;
    for (ColourChip* chip : chips) {
        const QSizeF n = chip->natural();
        if (x > 0 && x + n.width() > width) {
            x = 0;
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        chip->setGeometry(QRectF(origin + QPointF(x, y), n));
        x += n.width() + spacing;
        rowHeight = std::max(rowHeight, n.height());
    }
    return y + rowHeight;
}

ColourLabPill::ColourLabPill(int weight, double whiteness, QMarginsF textInset)
    : m_whiteness(whiteness)
    , m_inset(textInset)
{
    setFlag(ItemHasNoContents, false);
    m_text = new FitText({}, AppText::body(12, {.color = AppColors::ink, .weight = weight}), this);
    m_text->setTextAlign(Qt::AlignCenter);
}

void ColourLabPill::resizeEvent(QGraphicsSceneResizeEvent*)
{
    m_text->setGeometry(rect().marginsRemoved(m_inset));
}

void ColourLabPill::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
    QColor fill(Qt::white);
    fill.setAlphaF(m_whiteness);
    painter->setBrush(fill);
    const QRectF r = rect().adjusted(1, 1, -1, -1);
    painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

}  // namespace zirvel
