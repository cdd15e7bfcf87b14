#pragma once
// The physical-versus-chemical-change screen: ice melting, where the twelve particles only
// wander, against wood burning, where each blue and orange pair joins into one green particle.
// Two buttons switch the change and start it again.
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/physical_chemical/model/change_box.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel {
class FitText;
class StickerButton;
}

namespace zirvel::pc {

inline constexpr quint32 kBlue = 0xFF4DABF7;
inline constexpr quint32 kOrange = 0xFFFF8C42;
inline constexpr quint32 kGreen = 0xFF51CF66;

// The discs of the box at `size`: radius 0.036 × the shorter side; the wanderers in the
// physical change; in the chemical change a blue and an orange disc (1 − p) × 0.06 W either side
// of each grid point, or one green disc of 1.25 × the radius from 0.92 on.
std::vector<BoxDisc> changeDiscs(const ChangeBox& box, QSizeF size);

class ChangePainter final : public platform::ui::Painter {
public:
    explicit ChangePainter(const ChangeBox& box) : m_box(box) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    ChangeBox m_box;
};

class PhysicalChemicalSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit PhysicalChemicalSimulator(QGraphicsItem* parent = nullptr);
    ~PhysicalChemicalSimulator() override;

    const ChangeBox& box() const { return m_box; }
    void set(bool chemical);
    void tick(platform::time::Micros elapsed);

private:
    void showTexts();
    void showFrame();

    ChangeBox m_box;
    FitText* m_title = nullptr;
    FitText* m_caption = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    StickerButton* m_physical = nullptr;
    StickerButton* m_chemical = nullptr;
};

}  // namespace zirvel::pc
