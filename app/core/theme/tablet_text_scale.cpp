#include "app/core/theme/tablet_text_scale.h"

#include "app/core/theme/app_theme.h"
#include "platform/ui/text/text_scale.h"

namespace zirvel {

TabletTextScale::TabletTextScale(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    setFlag(ItemHasNoContents);
}

void TabletTextScale::setWindowSize(QSizeF size)
{
    const double factor = isTabletSize(size) ? kFactor : 1.0;
    if (factor == m_factor)
        return;
    m_factor = factor;
    platform::ui::TextScale::setSubtree(this, factor);
}

}  // namespace zirvel
