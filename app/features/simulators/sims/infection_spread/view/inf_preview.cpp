#include "app/features/simulators/sims/infection_spread/view/inf_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/infection_spread/view/inf_map_painter.h"

#include <memory>

namespace zirvel::infection {

const InfOutbreak& infPreviewOutbreak()
{
    static const InfOutbreak* outbreak = [] {
        auto* o = new InfOutbreak(InfConfig::classDefault(), 11);
        for (int day = 0; day < 9 && !o->finished(); ++day)
            o->step();
        return o;
    }();
    return *outbreak;
}

QGraphicsWidget* bioInfectionPreview()
{
    return bioPreviewView(std::make_shared<InfMapPainter>(infPreviewOutbreak(), 1), QStringLiteral("inf-preview"));
}

}  // namespace zirvel::infection
