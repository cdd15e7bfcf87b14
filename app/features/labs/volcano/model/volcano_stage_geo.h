#pragma once
// Where the foamy volcano's stage stands on the lab's stage card: a design space of 480 × 272
// units whose point (240, 272) stands on the floor, the drawing using x from 96 (the cone's left
// foot) to 446 (the measuring cylinder's foot); `u` pixels a unit, at least 0.4. Also the dye
// swatches' colours and the foam each dye gives.
#include "app/features/labs/volcano/model/volcano_model.h"

#include <QPointF>
#include <QSizeF>
#include <QtGlobal>

namespace zirvel::labs::volcano {

struct VolcanoStageGeo {
    explicit VolcanoStageGeo(QSizeF size);

    static constexpr double kMinUnit = 0.4;

    QSizeF size;
    double floorH, floorTop, base, u, cx;

    QPointF toStage(QPointF design) const;
    // Straight above the left edge of the cylinder's foot, at the design's top: the floor's
    // status pill keeps left of it.
    QPointF at() const { return toStage({390, 0}); }
    double cylinderLeft() const { return at().x(); }
};

quint32 volcanoDyeColor(VolcanoDye dye);
// The dye's colour mixed 22 % of the way toward white.
quint32 volcanoFoamColor(VolcanoDye dye);

}  // namespace zirvel::labs::volcano
