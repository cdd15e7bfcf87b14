#pragma once
// The yeast-balloon lab at "/labs/bio-yeast": choose the water, add sugar and yeast, shake the
// bottle and pull a balloon over it, then play the 12-minute wait in 15 seconds and watch the
// balloon; the result gives up to three stars. A stage card on the left and the step's panel on
// the right; the result replaces both.
#include "app/features/labs/bio_yeast/model/bio_yeast_model.h"
#include "app/features/labs/bio_yeast/view/bio_yeast_painters.h"
#include "app/features/labs/kit/lab_kit.h"

#include <memory>

namespace zirvel::labs::bio_yeast {

class BioYeastLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit BioYeastLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~BioYeastLabScreen() override;

    const BioYeastLab& lab() const { return m_lab; }
    BioYeastStep step() const { return m_step; }
    // The warning on the stage (a source text), empty when none.
    const QString& warning() const { return m_warn; }
    const BioYeastLapse& lapse() const { return m_lapse; }
    // Whether the wait's clock is running.
    bool lapseRunning() const { return m_lapseAt >= 0; }
    bool shakerRunning() const { return m_shaker.running(); }
    std::shared_ptr<const BioYeastStagePainter> stagePainter() const { return m_stagePainter; }
    // What the motion sensor's shake does (the desktop has none; tests stand in for it).
    void onPhoneShake();

private:
    void rebuild();
    void showStage();
    void onClock(double t);
    void go(BioYeastStep step);
    void next();
    void back();
    void restart(std::optional<BioYeastTemp> temp);
    void showWarn(const char* text);
    QString nextWarning() const;
    void stopWait();
    void syncShaker();
    void pickTemp(BioYeastTemp temp);
    void addSugar();
    void toggleYeast();
    void shake();
    void putBalloon();
    void startWait();
    void updateClockChip();

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel();
    QGraphicsWidget* waterBody();
    QGraphicsWidget* feedBody();
    QGraphicsWidget* mixBody();
    QGraphicsWidget* waitBody();
    QGraphicsWidget* stage();
    QGraphicsWidget* clockChip();
    QGraphicsWidget* statusPill();
    QGraphicsWidget* result(double w);
    QGraphicsWidget* resultCard();
    QGraphicsWidget* resultInfo();

    BioYeastLab m_lab;
    BioYeastStep m_step = BioYeastStep::water;
    QString m_warn;
    LabWarnTimer m_warnTimer;
    LabStageClock m_clock;
    LabStepFlow<BioYeastStep> m_steps;
    ShakeDetector m_shaker;
    BioYeastLapse m_lapse;
    // Clock times the wobble and the wait's clock started (negative: not running).
    double m_wiggleAt = -1;
    double m_lapseAt = -1;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    platform::ui::PainterView* m_clockFace = nullptr;
    std::shared_ptr<const BioYeastStagePainter> m_stagePainter;
    QSizeF m_stageSize;
};

QGraphicsWidget* makeBioYeastLabScreen(SimShell shell);

}  // namespace zirvel::labs::bio_yeast
