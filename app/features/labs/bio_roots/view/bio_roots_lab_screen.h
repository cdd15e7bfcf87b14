#pragma once
// The roots lab at "/labs/bio-roots": plant a bean and run the time-lapse clock until the root is
// out, turn the jar by 90° and watch root and shoot bend back, turn it once more; then the
// result with the plant's path and up to three stars. "Try it in the dark" runs it again in a
// dark box. A stage card on the left and the step's panel on the right.
#include "app/features/labs/bio_roots/model/bio_roots_model.h"
#include "app/features/labs/bio_roots/view/bio_roots_painters.h"
#include "app/features/labs/kit/lab_kit.h"
#include "platform/time/animation_controller.h"

#include <map>
#include <memory>
#include <utility>

namespace zirvel {
class FitText;
}

namespace zirvel::labs::bio_roots {

class BioRootsLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit BioRootsLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~BioRootsLabScreen() override;

    const BioRootsLab& lab() const { return m_lab; }
    BioRootsStep step() const { return m_step; }
    // The turn step's goal is reached.
    bool bent() const { return m_bent; }
    // The warning shown (a source text), empty when none.
    QString warning() const { return m_warn; }
    // The jar's angle now, degrees clockwise on screen.
    double jarDeg() const;
    double tiltDeg() const { return m_tiltDeg; }
    bool clockRunning() const { return m_clock.running(); }
    // Rebuilds of the page since it opened (frames between them only repaint).
    int rebuilds() const { return m_rebuilds; }
    std::shared_ptr<const BioRootsStagePainter> stagePainter() const { return m_stagePainter; }
    const RootsJarImage& jarImage() const { return *m_jarImage; }
    // A device angle from the tilt input, which this build does not have; it turns gravity in
    // the turn steps only.
    void onPhoneAngle(double deg);
    const BioRootsSteerDetector* steer() const { return m_steer.get(); }

private:
    void rebuild();
    void tick(double seconds);
    void kick();
    void repaintFrame();
    void refresh(bool force = false);
    void go(BioRootsStep step);
    void goForward(BioRootsStep next);
    void backTo(BioRootsStep step);
    void restart(std::optional<bool> dark = std::nullopt);
    void showWarn(const char* text);
    void clearWarn();
    void plantSeed();
    void startClock();
    void rotateJar(int dir);
    void applyGravity();
    void syncSteer();

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel(double panelW);
    QGraphicsWidget* plantBody();
    QGraphicsWidget* turnBody(const char* lead);
    QGraphicsWidget* turnButtons();
    QGraphicsWidget* clockChip();
    QGraphicsWidget* whyBox();
    QGraphicsWidget* stage();
    QGraphicsWidget* result(double w);

    BioRootsLab m_lab;
    BioRootsStep m_step = BioRootsStep::plant;
    QString m_warn;
    LabWarnTimer m_warnTimer;
    bool m_bent = false;
    std::map<BioRootsStep, std::pair<BioRootsSnapshot, double>> m_snaps;
    LabStageClock m_clock;
    double m_lastSeconds = 0;
    bool m_firstTick = true;
    QString m_sig;
    double m_jarFrom = 0, m_jarTo = 0;
    platform::time::AnimationController m_spin;
    double m_tiltDeg = 0;
    double m_finalAngle = 0;
    std::unique_ptr<BioRootsSteerDetector> m_steer;
    bool m_wide = false;
    platform::time::Timer m_wideSync;
    LabStepFlow<BioRootsStep> m_steps;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    platform::ui::PainterView* m_dialView = nullptr;
    FitText* m_daysText = nullptr;
    std::shared_ptr<const BioRootsStagePainter> m_stagePainter;
    std::shared_ptr<RootsJarImage> m_jarImage = std::make_shared<RootsJarImage>();
    int m_rebuilds = 0;
};

QGraphicsWidget* makeBioRootsLabScreen(SimShell shell);

}  // namespace zirvel::labs::bio_roots
