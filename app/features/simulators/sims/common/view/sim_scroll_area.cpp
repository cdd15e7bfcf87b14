#include "app/features/simulators/sims/common/view/sim_scroll_area.h"

#include "platform/ui/layout/scroll_view.h"

namespace zirvel {

platform::ui::ScrollView* simScrollArea(QGraphicsWidget* content, Qt::Orientation orientation)
{
    auto* scroll = new platform::ui::ScrollView(orientation);
    scroll->setScrollBarPolicy(platform::ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(content);
    return scroll;
}

}  // namespace zirvel
