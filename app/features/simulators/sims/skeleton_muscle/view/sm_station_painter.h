#pragma once
// One of the bone mode's three small stations: the jar in which a chicken bone soaks in vinegar,
// the plate with the untreated bone, or the oven that heats one. The bone shows its state in its
// colour; the vinegar bubbles while the bone soaks, and the oven glows while it heats.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_bone.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>

namespace zirvel::sm {

// Three short cracks along the middle of the chicken bone's shaft, in the bone figure's units.
const QPainterPath& smBoneCracks();

class SmStationPainter : public platform::ui::Painter {
public:
    SmStationPainter(SmBoneKind kind, const SmBone& bone, double progress, bool chosen);
    // The station of that kind in the lab: its bone, how far its treatment has come, whether
    // its bone is on the press.
    static SmStationPainter of(SmBoneKind kind, const SmBoneLab& lab);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // How strongly the oven glows: fully while heating, a little once done, not before.
    double glow() const;
    bool heatingNow() const { return kind == SmBoneKind::heated && progress > 0 && progress < 1; }

    SmBoneKind kind;
    SmBone bone;
    double progress;  // soaked days / 7, the heating's share, or 0
    bool chosen;      // only repaints: the card's frame shows the choice
};

}  // namespace zirvel::sm
