#include "app/features/duel/areas/older_area_parts.h"

#include "app/core/widgets/sticker_button.h"
#include "platform/ui/paint/colour.h"

namespace zirvel {

DecoratedBox* areaBox(QGraphicsWidget* child, const AreaBox& look, const QString& key)
{
    auto* box = new DecoratedBox(child);
    platform::ui::BoxStyle style;
    style.fill = QColor::fromRgba(look.fill);
    style.borderColor = QColor::fromRgba(look.border);
    style.borderWidth = look.borderWidth;
    style.radius = look.radius;
    if (look.shadow > 0)
        style.shadows = {platform::ui::BoxShadow{QColor::fromRgba(AppColors::ink),
                                                 QPointF(0, look.shadow), 0, 0}};
    box->setBoxStyle(style);
    box->setPadding(look.padding);
    if (!key.isEmpty())
        box->setObjectName(key);
    return box;
}

PaperCard* areaTile(QGraphicsWidget* child, const AreaBox& look, std::function<void()> onTap,
                    const QString& key)
{
    const bool live = bool(onTap);
    auto* tile = new PaperCard(child, std::move(onTap));
    tile->setColor(look.fill);
    tile->setInkColor(look.border);
    tile->setRadius(look.radius);
    tile->setBorderWidth(look.borderWidth);
    tile->setShadowOffset(QPointF(0, look.shadow));
    tile->setPadding(look.padding);
    tile->setEnabled(live);
    if (!key.isEmpty())
        tile->setObjectName(key);
    return tile;
}

TileLook::TileLook()
{
    m_progress.setDuration(std::chrono::milliseconds(180));
    m_progress.setCurve(platform::time::curves::easeOut);
    m_progress.onValue([this](const double& t) {
        apply(Shown{platform::ui::interpolate(m_from.fill, m_to.fill, t),
                    platform::ui::interpolate(m_from.border, m_to.border, t),
                    platform::ui::interpolate(m_from.borderWidth, m_to.borderWidth, t),
                    platform::ui::interpolate(m_from.opacity, m_to.opacity, t)});
    });
}

TileLook::Shown TileLook::shownOf(const AreaBox& look, double opacity)
{
    return {QColor::fromRgba(look.fill), QColor::fromRgba(look.border), look.borderWidth, opacity};
}

void TileLook::attach(PaperCard* tile, const AreaBox& look, double opacity)
{
    m_progress.cancel();
    m_tile = tile;
    m_from = m_to = shownOf(look, opacity);
    apply(m_to);
}

void TileLook::animateTo(const AreaBox& look, double opacity)
{
    const Shown target = shownOf(look, opacity);
    if (target == m_to)
        return;
    m_from = m_now;
    m_to = target;
    m_progress.start(0.0, 1.0);
}

void TileLook::apply(const Shown& shown)
{
    m_now = shown;
    if (!m_tile)
        return;
    m_tile->setColor(shown.fill.rgba());
    m_tile->setInkColor(shown.border.rgba());
    m_tile->setBorderWidth(shown.borderWidth);
    m_tile->setOpacity(shown.opacity);
}

FitText* areaText(const QString& source, const TextStyle& style, int maxLines, bool centre,
                  const QString& key)
{
    auto* text = kitText(source, style, maxLines);
    if (centre)
        text->setTextAlign(Qt::AlignHCenter);
    if (!key.isEmpty())
        text->setObjectName(key);
    return text;
}

quint32 tint(quint32 colour, double opacity)
{
    return platform::ui::overWhite(QColor::fromRgba(colour), opacity).rgba();
}

}  // namespace zirvel
