#pragma once
// The metallic-bonding screen: twelve fixed metal ions in a sea of 28 free electrons that drift
// between them and bounce off the stage's walls, under a title and a line on what it shows, and
// over the line on why a metal conducts and can be hammered.
#include "app/features/simulators/sims/common/model/electron_drift.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "app/features/simulators/sims/metallic_sea/model/metallic_sea.h"
#include "platform/app/random.h"

namespace zirvel::sea {

class MetallicSeaSimulator : public ParticleBoxScreen {
    Q_OBJECT
public:
    explicit MetallicSeaSimulator(QGraphicsItem* parent = nullptr);
    ~MetallicSeaSimulator() override;

    const ElectronDrift& drift() const { return m_drift; }

private:
    int stepBox(platform::time::Micros elapsed) override;
    std::pair<QString, QString> texts() const override;
    std::shared_ptr<platform::ui::Painter> framePainter() const override;

    platform::app::SeededRandom m_rng{kSeaSeed};
    ElectronDrift m_drift;
    std::vector<QPointF> m_ions;
};

}  // namespace zirvel::sea
