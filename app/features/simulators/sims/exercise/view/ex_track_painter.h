#pragma once
// The exercise scene: sky, a strip of grass, the red track whose lane dashes scroll while the
// runner moves, and the jointed runner whose gait, lean, sweat drops and breath puffs follow
// the run. The runner stands in the middle facing right, its feet on the track's top edge.
#include "app/features/simulators/sims/exercise/model/ex_run.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::exercise {

class ExTrackPainter final : public platform::ui::Painter {
public:
    ExActivity activity = ExActivity::rest;
    double stride = 0;
    double breath = 0;
    double sweat = 0;
    double br = 15;
    double distance = 0;

    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    // The left end of the first lane dash, in pixels, for a scene `height` high.
    static double dashStart(double distance, double height);
};

// For tests: whether the runner's body is drawn through kept images (the default) or in full
// every frame, and how many images of a moving runner were drawn so far.
void exSetKeepRunnerImages(bool keep);
int exRunnerImagesDrawn();

}  // namespace zirvel::exercise
