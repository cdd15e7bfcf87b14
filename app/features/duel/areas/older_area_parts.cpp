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
