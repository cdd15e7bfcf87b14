#include "app/features/labs/volcano/model/volcano_stage_geo.h"

#include "app/features/labs/kit/lab_floor.h"
#include "platform/ui/paint/colour.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::volcano {

VolcanoStageGeo::VolcanoStageGeo(QSizeF s)
    : size(s)
{
    const double W = s.width();
    const double H = s.height();
    floorH = labFloorHeight(H);
    floorTop = H - floorH;
    base = floorTop + 2;
    // The 272 units above the floor with 8 px to spare; x 96 … 446 with 8 px left and 10 right.
    u = std::max(kMinUnit, std::min((base - 8) / 272, (W - 22) / 350));
    const double lowest = 8 + 144 * u;
    cx = std::clamp(W / 2, lowest, std::max(lowest, W - 10 - 206 * u));
}

QPointF VolcanoStageGeo::toStage(QPointF d) const
{
    return {cx + (d.x() - 240) * u, base + (d.y() - 272) * u};
}

quint32 volcanoDyeColor(VolcanoDye dye)
{
    static const quint32 colours[] = {0xFFE8384F, 0xFFF28C28, 0xFF3BB273, 0xFF3D84C6};
    return colours[int(dye)];
}

quint32 volcanoFoamColor(VolcanoDye dye)
{
    return platform::ui::blendToward(QColor::fromRgba(volcanoDyeColor(dye)), Qt::white, 0.22).rgba();
}

}  // namespace zirvel::labs::volcano
