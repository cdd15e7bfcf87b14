#pragma once
// The press stand of the bone mode: the chosen bone across two V supports on a bench, bent along
// a smooth sag under the press or broken into two halves tipped into a V with crumbs below, and
// the press rod coming down on its middle, red and thicker as the force grows.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_bone.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>

namespace zirvel::sm {

class SmStandPainter : public platform::ui::Painter {
public:
    // The broken halves lie tipped this far into the V.
    static constexpr double kTipDegrees = 14;

    SmStandPainter(const SmBone& bone, double force);
    static SmStandPainter of(const SmBoneLab& lab) { return {lab.bone(), lab.force()}; }

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    // How far the bent bone's middle hangs below the supports, as drawn (whole pixels).
    double sagOn(const SmStandLayout& layout) const;
    // Where the rod meets the bone: the bent bone's middle, or where the broken halves meet.
    double contactY(const SmStandLayout& layout) const;
    // The rod's tip, 2 px above the bone's top.
    double rodTipY(const SmStandLayout& layout) const { return contactY(layout) - layout.thickness / 2 - 2; }
    bool rodRed() const { return force > 0.01; }

    // The whole bone's outline warped onto the sag (kept per size and sag).
    static QPainterPath warpedOutline(QSizeF size, double sag);
    // The bone's two halves along its break.
    static const QPainterPath& topHalf();
    static const QPainterPath& bottomHalf();
    static int keptWarps();

    SmBone bone;
    double force;
};

// Each contour of `path` resampled every 1.5 units or less and carried through the warp.
QPainterPath smWarpPath(const SmBoneWarp& warp, const QPainterPath& path, bool closed);

}  // namespace zirvel::sm
