#include "app/features/simulators/sims/plant_transport/view/pt_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"

namespace zirvel::plant {

QGraphicsWidget* bioPlantTransportPreview()
{
    const PtCond cond{PtLight::bright, true, false, 20};
    return bioPreviewView(std::make_shared<PtPotometerPainter>(cond, 64, 0.35, false),
                          QStringLiteral("pt-preview"));
}

}  // namespace zirvel::plant
