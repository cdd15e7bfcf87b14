#pragma once
// The pair scene: an arm seen from the side, shoulder at the top, with its skin and bones and the
// biceps and triceps on their tendons; the forearm turned by the elbow angle. A contracting muscle
// is deep red, short and thick, a relaxed one pale, long and thin, a switched-off one dashed
// round; a refused move shows a red dashed ghost of the forearm with a cross where it would have
// gone. Also the simulator's picture in the list: this arm beside a ball joint.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

class QGraphicsWidget;

namespace zirvel::sm {

class SmArmPainter : public platform::ui::Painter {
public:
    SmArmPainter(double angle, std::optional<SmMuscle> active, bool bicepsOn, bool tricepsOn, int blockDir,
                 bool labels, double textSize);
    // The pair scene's arm: the refusal shown while its notice is, the labels larger when compact.
    static SmArmPainter of(const SmArm& arm, bool compact);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The angle the refused move's ghost points to, none without a refusal.
    std::optional<double> ghostAngle() const;

    double angle;
    std::optional<SmMuscle> active;
    bool bicepsOn;
    bool tricepsOn;
    int blockDir;  // +1 a refused bend, −1 a refused straightening, 0 none
    bool labels;
    double textSize;  // 0: the small labels of the wide layout
};

class SmPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

QGraphicsWidget* bioSkeletonMusclePreview();

}  // namespace zirvel::sm
