#pragma once
// The dropper and the burette: glassware drawn at a point, in unit spaces of their own scaled
// uniformly about that point (the dropper's tip at the origin and its bulb's top at y = -88; the
// burette's tip end at the origin and its rim at y = -300). Painting is in
// view/lab_dropper_burette_paint.h.
#include "app/features/simulators/sims/common/model/lab_glass.h"

#include <QBrush>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace zirvel {

struct LabDropperShapes {
    QPainterPath glass, clip, shine, bulb, bulbShine, collar;
};
const LabDropperShapes& labDropperShapes();

struct LabBuretteShapes {
    QPainterPath back, shade, shine, walls, rim, tip, collar;
    std::vector<QPainterPath> tapShut, tapOpen;
    QPainterPath tapShutShine, tapOpenShine;
    QBrush round;
    std::vector<LabGlassTick> ticks;  // major then minor
    QRectF tapUnit;                   // covers the tap in both positions
};
const LabBuretteShapes& labBuretteShapes();

struct LabBuretteNumeral {
    double y;  // baseline, in units
    QString text;
};
const std::vector<LabBuretteNumeral>& labBuretteNumerals();

// Unit height of the liquid column's top for a fill fraction: -280 full, -80 empty.
double labBuretteMeniscus(double fraction);
QPointF labBuretteTapCenter(QPointF base, double height);
// The clickable rectangle of the tap; zero-sized at `base` for a height that is not positive
// and finite.
QRectF labBuretteTapBounds(QPointF base, double height);

std::vector<QString> labDropperBuretteOutlines();

}  // namespace zirvel
