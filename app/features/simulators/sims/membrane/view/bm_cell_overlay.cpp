#include "app/features/simulators/sims/membrane/view/bm_cell_overlay.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel::membrane {

void bmPaintWaterDots(QPainter& p, QPointF centre, double inner, double outer, double clock, double rate)
{
    QPainterPath dot;
    for (const BmWaterDot& d : bmWaterDots(centre, inner, outer, clock, rate)) {
        dot.clear();
        dot.addEllipse(d.at, kBmWaterDotRadius, kBmWaterDotRadius);
        bio::bkFillExact(p, dot, QColor::fromRgba(bio::bkA(kBmWaterBlue, d.opacity)));
    }
}

void bmPaintNetArrows(QPainter& p, QSizeF canvas, QPointF centre, double halfX, double halfY, double gap,
                      double length, double rate)
{
    QPainterPath arrow;
    for (const BmArrow& a : bmNetArrows(canvas, centre, halfX, halfY, gap, length, rate)) {
        arrow.clear();
        arrow.moveTo(a.from);
        arrow.lineTo(a.tip);
        arrow.moveTo(a.wingA);
        arrow.lineTo(a.tip);
        arrow.lineTo(a.wingB);
        bio::bkStrokeExact(p, arrow, QColor::fromRgba(kBmWaterBlue), a.width, bio::bk_style::round);
    }
}

}  // namespace zirvel::membrane
