#pragma once
// A bare simulator screen over one model that moves by itself (a box of particles, a drop of
// dye): it owns the model and the stage that shows it, and on every frame advances the model
// and shows it again whenever anything moved. The screen builds its body around `m_stage`
// (named `stageName`) and ends its constructor with `start()`.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel {

template <class Model> class SimModelScreen : public SimBareScreen {
public:
    const Model& model() const { return m_model; }
    // Advances the model by `elapsed`; shows it again if anything moved.
    void tick(platform::time::Micros elapsed)
    {
        if (m_model.tick(elapsed) > 0)
            showFrame();
    }

protected:
    SimModelScreen(QGraphicsItem* parent, double bottom, const QString& stageName)
        : SimBareScreen(parent, bottom)
        , m_stage(new platform::ui::PainterView)
    {
        m_stage->setObjectName(stageName);
    }

    // Shows the model as it stands: the stage's painter and whatever follows each frame.
    virtual void showFrame() = 0;
    // Shows the first frame and starts the frame ticker.
    void start()
    {
        showFrame();
        startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
    }

    Model m_model;
    platform::ui::PainterView* m_stage;
};

}  // namespace zirvel
