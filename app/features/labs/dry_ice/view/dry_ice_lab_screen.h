#pragma once
// The dry-ice lab at "/labs/dry-ice": gloves and goggles on and a piece taken from the box, pieces
// dropped into cold, warm or hot water for fog, and a balloon on a bottle of 5, 10 or 20 g of dry
// ice; then the result with up to three stars. A stage card on the left and the step's panel on
// the right.
#include "app/features/labs/dry_ice/model/dry_ice_stage.h"
#include "app/features/labs/dry_ice/view/dry_ice_painters.h"
#include "app/features/labs/kit/lab_kit.h"
#include "platform/time/curves.h"

#include <memory>

namespace zirvel {
class FitText;
}

namespace zirvel::labs::dry_ice {

class DryIceLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit DryIceLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~DryIceLabScreen() override;

    const DryIceLab& lab() const { return m_lab; }
    DryIceStep step() const { return m_step; }
    // What the stage paints now.
    std::shared_ptr<const DryIceStagePainter> stagePainter() const { return m_stagePainter; }
    // The gas shown in the balloon step's chip, in litres.
    double gasShown() const { return m_gas.at(m_clock.value()); }

    // A value the page moves over time on its clock: from where it is toward a target.
    struct Glide {
        double from = 0, to = 0, start = 0, seconds = 0;
        platform::time::Curve curve = platform::time::curves::linear;
        double at(double now) const;
        void jump(double v) { from = to = v, seconds = 0; }
        void run(double now, double target, double secs, platform::time::Curve c);
    };

private:
    void rebuild() { m_scaled->rebuild(); }
    void tick();
    void showStage();
    void go(DryIceStep step);
    void restart();
    void grab();
    void pickWater(DryIceWater water);
    void dropPiece();
    void clearPieces();
    void syncFog();
    void pickGrams(int grams);
    void inflate();

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel(double panelW);
    QGraphicsWidget* safetyBody();
    QGraphicsWidget* fogBody();
    QGraphicsWidget* balloonBody();
    QGraphicsWidget* fogButtons(double rowW);
    QGraphicsWidget* nextButton(const char* label, bool active);
    QGraphicsWidget* stage();
    QGraphicsWidget* result(double w);
    QString gasText() const;

    DryIceLab m_lab;
    DryIceStep m_step = DryIceStep::safety;
    LabWarnTimer m_warnTimer;
    LabStageClock m_clock;
    LabStepFlow<DryIceStep> m_steps;
    double m_balloonLiters = 0;
    Glide m_reach, m_drop, m_splash, m_fog, m_gas, m_balloon;
    bool m_balloonForward = true;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    FitText* m_gasTitle = nullptr;
    std::shared_ptr<const DryIceStagePainter> m_stagePainter;
    QSizeF m_stageSize;
};

QGraphicsWidget* makeDryIceLabScreen(SimShell shell);

}  // namespace zirvel::labs::dry_ice
