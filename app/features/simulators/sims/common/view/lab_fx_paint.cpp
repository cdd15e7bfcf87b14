#include "app/features/simulators/sims/common/view/lab_fx_paint.h"

#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/pens.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

QColor labOp(const QColor& color, double opacity)
{
    return platform::ui::scaleAlpha(color, std::clamp(opacity, 0.0, 1.0));
}

void labLine(QPainter* painter, const QColor& color, double width)
{
    painter->setPen(platform::ui::roundPen(color, width));
    painter->setBrush(Qt::NoBrush);
}

void labFill(QPainter* painter, const QColor& color)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
}

QColor labGrain(const QColor& color)
{
    return platform::ui::lerpColor(color, QColor::fromRgba(0xFF2A1F1D), 0.14);
}

}  // namespace zirvel
