#include "app/features/simulators/sims/selection/view/sl_stage_view.h"

namespace zirvel::selection {

platform::ui::PainterView* slStageView(platform::ui::PainterPtr painter, platform::ui::RepaintNotifier* frames,
                                       const QString& key)
{
    auto* view = new platform::ui::PainterView(std::move(painter));
    view->setObjectName(key);
    view->setRepaintBoundary(true);
    view->setStillFaceCached(false);
    view->setClipToBounds(true);
    view->setRepaintNotifier(frames);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}

}  // namespace zirvel::selection
