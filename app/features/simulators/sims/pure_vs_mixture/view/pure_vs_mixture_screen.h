#pragma once
// The pure-substance-versus-mixture screen: the same 40 drifting particles drawn as one
// substance (all blue) or as a mixture of three (blue, orange, green); two buttons switch the
// view, and the title and caption name what it shows.
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/pure_vs_mixture/model/mixture_box.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel {
class FitText;
class StickerButton;
}

namespace zirvel::pm {

// Every particle at (x W, y H) with radius 0.034 × the shorter side, in its view's colour.
std::vector<BoxDisc> mixtureDiscs(const MixtureBox& box, QSizeF size);

class MixturePainter final : public platform::ui::Painter {
public:
    explicit MixturePainter(const MixtureBox& box) : m_box(box) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    MixtureBox m_box;
};

class PureVsMixtureSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit PureVsMixtureSimulator(QGraphicsItem* parent = nullptr);
    ~PureVsMixtureSimulator() override;

    const MixtureBox& box() const { return m_box; }
    void setPure(bool pure);
    void tick(platform::time::Micros elapsed);

private:
    void showTexts();
    void showFrame();

    MixtureBox m_box;
    FitText* m_title = nullptr;
    FitText* m_caption = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    StickerButton* m_pure = nullptr;
    StickerButton* m_mixture = nullptr;
};

}  // namespace zirvel::pm
