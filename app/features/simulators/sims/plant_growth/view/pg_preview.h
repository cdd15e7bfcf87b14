#pragma once
// The plant growth lab's picture in the simulator list: a lit moist cup on day 5 beside a jar with
// every mineral and a jar without nitrogen on day 28. The cup's seeds are made once a process;
// every card draws the same picture.
#include "app/features/simulators/sims/plant_growth/model/pg_labs.h"

#include <QRectF>
#include <QSizeF>
#include <array>

class QGraphicsWidget;

namespace zirvel::plant_growth {

// The germination lab the cup is drawn from: its first cup lit, on day 5.
const PgGermLab& pgPreviewLab();
// The cup, full jar and no-nitrogen jar across a card of that size: widths 5 : 3 : 3, 4 apart.
std::array<QRectF, 3> pgPreviewBoxes(QSizeF card);

QGraphicsWidget* bioPlantGrowthPreview();

}  // namespace zirvel::plant_growth
