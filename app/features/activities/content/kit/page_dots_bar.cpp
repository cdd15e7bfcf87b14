#include "app/features/activities/content/kit/page_dots_bar.h"

#include "app/core/theme/app_theme.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zirvel {

using namespace platform::ui;

// Tap = press and release inside the item, however a pager moved in between.
class PageDotsBar::Tap : public LayoutBox {
public:
    std::function<void()> onTap;
    bool enabled = true;

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF&) override {}
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        event->setAccepted(enabled && event->button() == Qt::LeftButton);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (enabled && onTap && rect().contains(event->pos()))
            onTap();
    }
};

PageDotsBar::PageDotsBar(const QString& keyPrefix, int count, Hooks hooks, QGraphicsItem* parent)
    : PageDotsBar(keyPrefix, count, std::move(hooks), Look{}, parent)
{
}

PageDotsBar::PageDotsBar(const QString& keyPrefix, int count, Hooks hooks, Look look,
                         QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_count(count)
    , m_hooks(std::move(hooks))
    , m_look(look)
{
    setObjectName(keyPrefix + QStringLiteral("-nav"));
    m_prev = chevron(keyPrefix + QStringLiteral("-prev"), -1);
    m_next = chevron(keyPrefix + QStringLiteral("-next"), 1);
    m_prev->setVisible(m_look.chevrons);
    m_next->setVisible(m_look.chevrons);
    for (int i = 0; i < count; ++i) {
        auto* dot = new Tap;
        dot->setObjectName(keyPrefix + QStringLiteral("-dot/%1").arg(i));
        dot->onTap = [this, i] { m_hooks.goTo(i); };
        dot->enabled = m_look.dotsTakeTaps;
        m_dots.push_back(dot);
        adopt(dot);
        const bool current = i == m_hooks.current();
        auto width = std::make_unique<AnimatedValue<double>>(
            current ? m_look.currentWidth : m_look.otherWidth, std::chrono::milliseconds(160), platform::time::curves::easeOut);
        width->onChanged([this] { relayout(); });
        m_dotWidths.push_back(std::move(width));
        // The colours are first asked for at the first paint: the game that owns the row may
        // still be under construction here.
        auto colour = std::make_unique<AnimatedValue<QColor>>(
            QColor(), std::chrono::milliseconds(160), platform::time::curves::easeOut);
        colour->onChanged([this] { update(); });
        m_dotColours.push_back(std::move(colour));
    }
    refresh();
}

PageDotsBar::Tap* PageDotsBar::chevron(const QString& key, int step)
{
    auto* c = new Tap;
    c->setObjectName(key);
    c->onTap = [this, step] { m_hooks.goTo(m_hooks.current() + step); };
    adopt(c);
    return c;
}

void PageDotsBar::refresh()
{
    const int current = m_hooks.current();
    m_prev->enabled = m_look.chevrons && current > 0;
    m_next->enabled = m_look.chevrons && current < m_count - 1;
    for (int i = 0; i < m_count; ++i) {
        m_dotWidths[std::size_t(i)]->animateTo(i == current ? m_look.currentWidth
                                                            : m_look.otherWidth);
        if (m_coloursShown)
            m_dotColours[std::size_t(i)]->animateTo(QColor::fromRgba(m_hooks.dotColor(i)));
    }
    relayout();
    update();
}

void PageDotsBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (!m_coloursShown) {
        m_coloursShown = true;
        for (int i = 0; i < m_count; ++i)
            m_dotColours[std::size_t(i)]->jumpTo(QColor::fromRgba(m_hooks.dotColor(i)));
    }
    for (int i = 0; i < m_count; ++i) {
        const QRectF r = m_dots[std::size_t(i)]->geometry();
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        painter->setBrush(m_dotColours[std::size_t(i)]->value());
        const double radius = r.height() / 2 - 1;
        painter->drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    }
    for (Tap* c : {m_prev, m_next}) {
        if (!c->isVisible())
            continue;
        painter->setOpacity(c->enabled ? 1 : 0.35);
        const QRectF r = c->geometry().adjusted(1.25, 1.25, -1.25, -1.25);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
        painter->setBrush(Qt::white);
        painter->drawEllipse(r);
        const double s = r.width() * 0.18;
        const double dir = c == m_prev ? 1 : -1;
        QPainterPath p;
        p.moveTo(r.center() + QPointF(dir * s * 0.6, -s * 1.2));
        p.lineTo(r.center() + QPointF(-dir * s * 0.6, 0));
        p.lineTo(r.center() + QPointF(dir * s * 0.6, s * 1.2));
        painter->setPen(
            QPen(QColor::fromRgba(AppColors::ink), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(p);
    }
    painter->setOpacity(1);
}

double PageDotsBar::dotsWidth() const
{
    return m_count ? m_look.currentWidth + (m_count - 1) * (m_look.otherWidth + 6) : 0;
}

double PageDotsBar::chevronsWidth() const
{
    return m_look.chevrons ? 38 * 2 + 24 : 0;
}

QSizeF PageDotsBar::measureContent(QSizeF) const
{
    return {chevronsWidth() + dotsWidth(), m_look.chevrons ? 38 : m_look.height};
}

void PageDotsBar::arrange(const QRectF& content)
{
    double dots = m_count > 1 ? (m_count - 1) * 6 : 0;
    for (const auto& width : m_dotWidths)
        dots += width->value();
    const double total = chevronsWidth() + dots;
    const double h = m_look.height;
    double x = content.center().x() - total / 2;
    if (m_look.chevrons) {
        place(m_prev, QRectF(x, content.center().y() - 19, 38, 38));
        x += 38 + 12;
    }
    for (int i = 0; i < m_count; ++i) {
        const double w = m_dotWidths[std::size_t(i)]->value();
        place(m_dots[std::size_t(i)], QRectF(x, content.center().y() - h / 2, w, h));
        x += w + 6;
    }
    x += 6;
    if (m_look.chevrons)
        place(m_next, QRectF(x, content.center().y() - 19, 38, 38));
}

}  // namespace zirvel
