#include "app/features/activities/content/kit/sticker_box.h"

#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

QRectF boxOf(const QRectF& rect, double borderWidth)
{
    return rect.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
}

}  // namespace

void stickerBox(QPainter* painter, const QRectF& rect, double radius, const QColor& fill,
                const QColor& border, double borderWidth, bool shadow)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxOf(rect, borderWidth);
    if (shadow)
        paintShadows(painter, ShadowShape::roundedRect(box, radius), AppShadows::sticker());
    painter->setPen(QPen(border, borderWidth));
    painter->setBrush(fill);
    painter->drawRoundedRect(box, radius, radius);
}

QRectF stickerBounds(const QRectF& rect, double radius)
{
    // The box of the thinnest border is the largest.
    const ShadowShape shape = ShadowShape::roundedRect(rect, radius);
    // The border's antialiased edge reaches a pixel past the rect.
    QRectF bounds = rect.adjusted(-1, -1, 1, 1);
    for (const BoxShadow& shadow : AppShadows::sticker())
        bounds |= shadowBounds(shape, shadow).adjusted(-1, -1, 1, 1);
    return bounds;
}

}  // namespace zirvel
