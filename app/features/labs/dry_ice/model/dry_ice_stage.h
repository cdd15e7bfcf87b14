#pragma once
// Where the dry-ice lab's stage stands on its card and how its fog moves. Every step is drawn in a
// design space 480 units wide whose floor is at y = 270; design point (240, 270) stands on the
// middle of the floor line and a design unit is `u` pixels (`balloonU` in the balloon step, which
// keeps the balloon clear of the chips). The fog is a cloud of puffs, each following one of five
// fixed paths, rising from the water or spilling over the tub's rim onto the table.
#include "app/features/labs/dry_ice/model/dry_ice_model.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <vector>

namespace zirvel::labs::dry_ice {

struct DryIceGeo {
    explicit DryIceGeo(QSizeF size);

    static constexpr double kMinUnit = 0.4;

    QSizeF size;
    double floorH, floorTop, u, cx;

    // `u` while 62 units either side of the middle keep 170 px from the left edge (the gas chip)
    // and 110 from the right (the ratio badge); else small enough that the 20 g balloon, 234
    // units tall, ends 72 px under the top edge.
    double balloonU() const;
    double unitFor(DryIceStep step) const { return step == DryIceStep::balloon ? balloonU() : u; }
    // Design space to stage pixels.
    QTransform designToStage(DryIceStep step) const;
};

// The left edges of the four pieces' places in the tub.
inline double dryIceColumn(int index)
{
    return 178 + 36 * index;
}

struct DryIcePuff {
    int path = 0;  // 0, 1 spill left and right; 2, 3, 4 rise left, up and right
    double x = 0, y = 0, size = 0, period = 1, phase = 0;
};

// One puff at a moment: an oval and its alpha.
struct DryIcePuffShape {
    QPointF centre;
    double width = 0, height = 0, alpha = 0;
};

DryIcePuffShape dryIcePuffAt(const DryIcePuff& puff, double time, double scale);

// The 38 puffs of the tub's fog and the 8 wisps over the box, made once.
const std::vector<DryIcePuff>& dryIceFogPuffs();
const std::vector<DryIcePuff>& dryIceBoxWisps();

// A cloud drawn with `count` of its puffs (a fraction fades the last one in) at `scale`, as one
// layer at `alpha`.
struct DryIceCloud {
    double count = 0, scale = 1, alpha = 0;
};
// The tub's cloud for the animated fog value `fog` (0 … 1): 8 small puffs at the least, all 38 at
// full size at the top; nothing at 0.01 or less.
DryIceCloud dryIceFogCloud(double fog);
// The puffs of a cloud that show, their alphas already faded by the count.
std::vector<DryIcePuffShape> dryIceCloudShapes(const std::vector<DryIcePuff>& puffs,
                                               const DryIceCloud& cloud, double time);

}  // namespace zirvel::labs::dry_ice
