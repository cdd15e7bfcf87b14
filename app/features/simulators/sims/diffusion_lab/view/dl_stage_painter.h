#pragma once
// The diffusion lab's stage: a beaker of water or a closed jar of air on a bench, the hot plate
// glowing when it is hot, ice or frost when it is cold, the cloud, particles and litmus strips
// inside, the source with its start animation, the thermometer and, for a gas in the rate mode,
// the pressure gauge. It only reads the run.
//
// The stage is two painters: the still back (bench, plate and glow, the vessel's glass and its
// water or air) is kept as a picture and drawn again only when the temperature, medium, volume
// or size change; the front, from the cloud on, is drawn on every frame.
#include "app/features/simulators/sims/diffusion_lab/model/dl_run.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_stage_geom.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::dl {

// What the stage shows for a run at a size, for the painters and their tests.
struct DlStageMarks {
    double heat = 0;              // the plate's glow and heating line; 0 shows neither
    bool ice = false;             // two ice cubes at the water's surface
    bool frost = false;           // frost crosses in the jar's top corners
    bool litmus = false;          // four strips hanging from the jar's top
    bool thermometer = false;     // beside the vessel, when there is room
    bool gauge = false;           // rate mode in air
    double crystal = 0;           // the crystal's half-width; under 1 it is not drawn
    QPointF sourceAt;             // the source's anchor on the stage
};
DlStageMarks dlStageMarks(const DlRun& run, QSizeF size);

class DlStageBackPainter final : public platform::ui::Painter {
public:
    DlStageBackPainter(DlMedium medium, double tempC, double volL)
        : m_medium(medium), m_tempC(tempC), m_volL(volL)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    DlMedium m_medium;
    double m_tempC;
    double m_volL;
};

// Reads the run when it paints; the run must outlive the painter's view.
class DlStagePainter final : public platform::ui::Painter {
public:
    explicit DlStagePainter(const DlRun& run) : m_run(run) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    const DlRun& m_run;
};

// The still back of the stage for the run's settings.
platform::ui::PainterPtr dlStageBack(const DlRun& run);

}  // namespace zirvel::dl
