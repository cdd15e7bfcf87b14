#pragma once
// The two first-lesson screens on the states of matter. Matter states: 42 particles shown as a
// solid, a liquid or a gas by three buttons, with a line about the particles in each. Phase
// change: 40 water particles on a slider from −20 °C to 120 °C, ice below 0 °C, water from
// 0 °C and steam from 100 °C.
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "app/features/simulators/sims/matter_states/model/matter_box.h"
#include "platform/ui/paint/painter_view.h"

namespace platform::ui {
class Slider;
}

namespace zirvel::ms {

// Every particle at (x W, y H), `radiusShare` × the shorter side, in one colour.
std::vector<BoxDisc> matterDiscs(const std::vector<MatterParticle>& particles, QSizeF size,
                                 double radiusShare, const QColor& colour);

class MatterPainter final : public platform::ui::Painter {
public:
    MatterPainter(const MatterBox& box, double radiusShare, QColor colour)
        : m_ps(box.particles())
        , m_share(radiusShare)
        , m_colour(colour)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<MatterParticle> m_ps;
    double m_share;
    QColor m_colour;
};

class MatterStatesSimulator : public ParticleBoxScreen {
    Q_OBJECT
public:
    explicit MatterStatesSimulator(QGraphicsItem* parent = nullptr);
    ~MatterStatesSimulator() override;

    const MatterBox& box() const { return m_box; }
    MatterState state() const { return m_state; }
    // Chooses a state: new velocities for every particle, the state already chosen too.
    void choose(MatterState s);

private:
    int stepBox(platform::time::Micros elapsed) override;
    std::pair<QString, QString> texts() const override;
    std::shared_ptr<platform::ui::Painter> framePainter() const override;

    MatterBox m_box{kMatterStatesRules};
    MatterState m_state = MatterState::solid;
    std::vector<StickerButton*> m_buttons;
};

class PhaseChangeSimulator : public ParticleBoxScreen {
    Q_OBJECT
public:
    explicit PhaseChangeSimulator(QGraphicsItem* parent = nullptr);
    ~PhaseChangeSimulator() override;

    const MatterBox& box() const { return m_box; }
    double celsius() const { return m_celsius; }
    void setCelsius(double celsius);

private:
    int stepBox(platform::time::Micros elapsed) override;
    std::pair<QString, QString> texts() const override;
    std::shared_ptr<platform::ui::Painter> framePainter() const override;

    MatterBox m_box{kPhaseChangeRules};
    double m_celsius = kPhaseMinC;
    platform::ui::Slider* m_slider = nullptr;
};

}  // namespace zirvel::ms
