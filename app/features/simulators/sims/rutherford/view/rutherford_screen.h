#pragma once
// The alpha scattering screen: the header, the stage taking the height left, and a card with
// the proton and energy sliders and the trails toggle.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/rutherford/model/ras_sim.h"
#include "platform/time/frame_step.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::ras {

// The stage's view as the screen sets it up: the still field behind the painter's flight.
void rasStageViewSetUp(platform::ui::PainterView* view);

// The flight over the stage's field (the view's background), repainted every frame.
class RasPainter final : public platform::ui::Painter {
public:
    RasPainter(const RasSim& sim, int protons, int neutrons)
        : m_sim(&sim), m_protons(protons), m_neutrons(neutrons)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    const RasSim* m_sim;
    int m_protons;
    int m_neutrons;
};

class RutherfordScatteringSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit RutherfordScatteringSimulator(Simulator record,
                                           platform::app::RandomSource& random =
                                               platform::app::unseededRandom(),
                                           QGraphicsItem* parent = nullptr);
    ~RutherfordScatteringSimulator() override;

    static constexpr int kStartProtons = 79;
    static constexpr double kStartEnergy = 0.5;

    const RasSim& sim() const { return m_sim; }
    int protons() const { return m_protons; }
    double energy() const { return m_energy; }
    bool traces() const { return m_traces; }

    void setProtons(double value);
    void setEnergy(double value);
    void toggleTraces();
    void reset();
    void tick(platform::time::Micros elapsed);

private:
    void rebuildControls();
    void showFrame();

    Simulator m_record;
    RasSim m_sim;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(RasSim::kLongestFrame);
    int m_protons = kStartProtons;
    double m_energy = kStartEnergy;
    bool m_traces = true;
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_controls = nullptr;
};

// The catalogue card: five still alphas, three passing, one swerving and one turned back.
QGraphicsWidget* rutherfordPreview();

}  // namespace zirvel::ras
