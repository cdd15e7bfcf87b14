#pragma once
// The physical-versus-chemical-change screen: ice melting, where the twelve particles only
// wander, against wood burning, where each blue and orange pair joins into one green particle.
// Two buttons switch the change and start it again.
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "app/features/simulators/sims/physical_chemical/model/change_box.h"

namespace zirvel::pc {

inline constexpr quint32 kBlue = 0xFF4DABF7;
inline constexpr quint32 kOrange = 0xFFFF8C42;
inline constexpr quint32 kGreen = 0xFF51CF66;

// The discs of the box at `size`: radius 0.036 × the shorter side; the wanderers in the
// physical change; in the chemical change a blue and an orange disc (1 − p) × 0.06 W either side
// of each grid point, or one green disc of 1.25 × the radius from 0.92 on.
std::vector<BoxDisc> changeDiscs(const ChangeBox& box, QSizeF size);

using ChangePainter = DiscBoxPainter<ChangeBox, changeDiscs>;

class PhysicalChemicalSimulator : public ParticleBoxScreen {
    Q_OBJECT
public:
    explicit PhysicalChemicalSimulator(QGraphicsItem* parent = nullptr);
    ~PhysicalChemicalSimulator() override;

    const ChangeBox& box() const { return m_box; }
    void set(bool chemical);

private:
    int stepBox(platform::time::Micros elapsed) override { return m_box.tick(elapsed); }
    std::pair<QString, QString> texts() const override;
    std::shared_ptr<platform::ui::Painter> framePainter() const override;

    ChangeBox m_box;
    std::vector<StickerButton*> m_buttons;  // physical, chemical
};

}  // namespace zirvel::pc
