#pragma once
// The pure-substance-versus-mixture screen: the same 40 drifting particles drawn as one
// substance (all blue) or as a mixture of three (blue, orange, green); two buttons switch the
// view, and the title and caption name what it shows.
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "app/features/simulators/sims/pure_vs_mixture/model/mixture_box.h"

namespace zirvel::pm {

// Every particle at (x W, y H) with radius 0.034 × the shorter side, in its view's colour.
std::vector<BoxDisc> mixtureDiscs(const MixtureBox& box, QSizeF size);

using MixturePainter = DiscBoxPainter<MixtureBox, mixtureDiscs>;

class PureVsMixtureSimulator : public ParticleBoxScreen {
    Q_OBJECT
public:
    explicit PureVsMixtureSimulator(QGraphicsItem* parent = nullptr);
    ~PureVsMixtureSimulator() override;

    const MixtureBox& box() const { return m_box; }
    void setPure(bool pure);

private:
    int stepBox(platform::time::Micros elapsed) override { return m_box.tick(elapsed); }
    std::pair<QString, QString> texts() const override;
    std::shared_ptr<platform::ui::Painter> framePainter() const override;

    MixtureBox m_box;
    std::vector<StickerButton*> m_buttons;  // pure, mixture
};

}  // namespace zirvel::pm
