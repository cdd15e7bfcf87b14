#pragma once
// Where things stand on the dispersal strip: the ground line, the parent plant's foot, the seed's
// flight from the parent to its landing point by carrier, and the seedlings that come up there.
#include "app/features/simulators/sims/pollination/model/po_dispersal.h"

#include <QPointF>
#include <QSizeF>
#include <vector>

namespace zirvel::pollination {

// The ground line as a share of the strip's height, and the parent's foot as a share of its width.
inline constexpr double kPoGroundLine = 0.78;
inline constexpr double kPoParentFoot = 0.11;

// Where a seed leaves its parent and where it lands.
QPointF poSeedStart(QSizeF strip);
QPointF poSeedLanding(QSizeF strip, const PoDispersal& dispersal);
// The seed's place at flight progress t (clamped to 0..1): carried by wind or bird on a lifted
// arc, thrown by the pod, dropped and carried along the ground by wool or squirrel, or, with the
// wrong carrier, falling next to its parent.
QPointF poSeedPath(const PoDispersal& dispersal, QPointF start, QPointF landing, double stripHeight, double t);
// A seed that rides on the sheep's wool or with the squirrel while it flies.
bool poSeedRides(const PoDispersal& dispersal, double t);

struct PoSeedling {
    QPointF base;
    bool upright = true;
};
// Six crowded seedlings under the parent, of which only one lives; three spread ones elsewhere.
std::vector<PoSeedling> poSeedlings(QSizeF strip, const PoDispersal& dispersal);

}  // namespace zirvel::pollination
