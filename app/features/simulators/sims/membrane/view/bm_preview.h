#pragma once
// The membrane lab's picture in the simulator list: the diffusion box three seconds into a run
// with both kinds of particle started on the left, so that some small ones have passed the
// membrane and every large one is still held back. The run is made once and never stepped again.
#include "app/features/simulators/sims/membrane/model/bm_diffusion.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

class QGraphicsWidget;

namespace zirvel::membrane {

// Seed 3; 36 small and 12 large particles on the left, 6 pores, then 90 steps of 1/30 s.
std::shared_ptr<const BmDiffusion> bmPreviewRun();

// The box at twice as wide as high, centred in the card.
class BmPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

QGraphicsWidget* bioMembranePreview();

}  // namespace zirvel::membrane
