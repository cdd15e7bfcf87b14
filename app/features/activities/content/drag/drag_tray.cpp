#include "app/features/activities/content/drag/drag_tray.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/drag_drop.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

// Visible cards left to right, at least 10 apart, centred on the row's height.
class DragTray::Strip : public LayoutBox {
public:
    Strip(double pad, bool wholeCardsInView)
        : m_pad(pad)
        , m_wholeCards(wholeCardsInView)
    {
    }
    void add(QGraphicsWidget* card)
    {
        adopt(card);
        m_cards.push_back(card);
    }
    void setViewportWidth(double width)
    {
        if (width == m_viewport)
            return;
        m_viewport = width;
        updateGeometry();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const std::vector<double> widths = visibleWidths();
        const double gap = gapFor(widths);
        double w = 0, h = 0;
        for (QGraphicsWidget* card : m_cards)
            if (card->isVisible())
                h = std::max(h, measure(card).height());
        for (double cw : widths)
            w += cw + gap;
        return {std::max(0.0, w + m_pad), std::max(h, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const double gap = gapFor(visibleWidths());
        double x = content.left() + m_pad;
        for (QGraphicsWidget* card : m_cards) {
            if (!card->isVisible())
                continue;
            const QSizeF s = measure(card);
            place(card, QRectF(x, content.center().y() - s.height() / 2, s.width(),
                               std::min(s.height(), content.height())));
            x += s.width() + gap;
        }
    }

private:
    static constexpr double kGap = 10;
    std::vector<double> visibleWidths() const
    {
        std::vector<double> out;
        for (QGraphicsWidget* card : m_cards)
            if (card->isVisible())
                out.push_back(measure(card).width());
        return out;
    }
    double gapFor(const std::vector<double>& widths) const
    {
        const double room = m_viewport - 2 * m_pad;
        double all = 0;
        for (double w : widths)
            all += w;
        if (!m_wholeCards || m_viewport <= 0 || all + kGap * (double(widths.size()) - 1) <= room)
            return kGap;
        // The most leading cards that fit whole, and the gap that takes their row to the edge.
        double used = 0;
        int fit = 0;
        for (double w : widths) {
            const double next = used + (fit ? kGap : 0) + w;
            if (next > room)
                break;
            used = next;
            ++fit;
        }
        if (fit < 2)
            return kGap;
        double cards = 0;
        for (int i = 0; i < fit; ++i)
            cards += widths[size_t(i)];
        // The next card then starts a gap (wider than the padding) past the edge.
        return std::max(kGap, (room - cards) / (fit - 1));
    }

    double m_pad;
    bool m_wholeCards;
    std::vector<QGraphicsWidget*> m_cards;
    double m_viewport = 0;
};

DragTray::DragTray(Look look, QGraphicsItem* parent)
    : StickerBounded(parent)
    , m_look(std::move(look))
{
    setObjectName(m_look.name);
    m_strip = new Strip(m_look.pad, m_look.wholeCardsInView);
    m_scroll = new ScrollView(Qt::Horizontal);
    if (m_look.wheelAcross)
        m_scroll->setWheelAcross(true);
    m_scroll->setContent(m_strip);
    adopt(m_scroll);
    m_empty = new FitText(m_look.emptyText,
                          AppText::body(13, {.color = AppColors::muted, .weight = 700}));
    m_empty->setMaxLines(m_look.emptyMaxLines);
    m_empty->setTextAlign(Qt::AlignCenter);
    m_empty->setObjectName(m_look.name + QStringLiteral("-empty"));
    adopt(m_empty);
}

void DragTray::addCard(QGraphicsWidget* card)
{
    m_strip->add(card);
}

void DragTray::showCards(bool empty)
{
    m_empty->setVisible(empty);
    m_scroll->setVisible(!empty);
    m_strip->updateGeometry();
    relayout();
}

void DragTray::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    stickerBox(painter, rect(), 20, QColor::fromRgba(AppColors::cream),
               QColor::fromRgba(AppColors::ink), 2.5);
}

QSizeF DragTray::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void DragTray::arrange(const QRectF& content)
{
    if (m_look.wholeCardsInView)
        m_strip->setViewportWidth(std::max(0.0, content.width() - 24));
    place(m_scroll, content.adjusted(12, 4, -12, -4));
    const QSizeF e = measure(m_empty, QSizeF(content.width() - 24, -1));
    place(m_empty, QRectF(content.left() + 12, content.center().y() - e.height() / 2,
                          content.width() - 24, e.height()));
}

void holdTrayPlace(DropTarget* target, QGraphicsWidget* face, std::function<void()> onTap,
                   std::function<void(const QString& card)> onDrop)
{
    auto* tap = new GestureArea;
    tap->setContent(face);
    tap->setOnTap(std::move(onTap));
    target->setContent(tap);
    target->setOnAccept(
        [onDrop = std::move(onDrop)](const DragInfo& info) { onDrop(info.payload.toString()); });
}

}  // namespace zirvel
