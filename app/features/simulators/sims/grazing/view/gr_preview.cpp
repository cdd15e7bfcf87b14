#include "app/features/simulators/sims/grazing/view/gr_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/grazing/view/gr_steppe_painter.h"

#include <memory>

namespace zirvel::grazing {

GrSceneInput grPreviewScene()
{
    GrSceneInput in;
    in.grass = 0.62;
    in.height = 0.8;
    in.sheep = 6;
    in.goats = 4;
    in.seed = 5;
    return in;
}

QGraphicsWidget* grPreviewView()
{
    return bioPreviewView(std::make_shared<GrSteppePainter>(grPreviewScene()),
                               QStringLiteral("gr-preview"));
}

}  // namespace zirvel::grazing
