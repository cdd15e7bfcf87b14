#pragma once
// The yogurt lab at "/labs/bio-yogurt": choose how warm the milk is, add the starter and perhaps
// a blanket, play eight hours in 15 seconds while the magnifier shows the bacteria at work, then
// tip the opened jar to see whether the milk has set; the result gives up to three stars.
#include "app/features/labs/bio_yogurt/model/bio_yogurt_model.h"
#include "app/features/labs/bio_yogurt/view/bio_yogurt_painters.h"
#include "app/features/labs/kit/lab_kit.h"

#include <memory>

namespace zirvel::labs::bio_yogurt {

class BioYogurtLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit BioYogurtLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~BioYogurtLabScreen() override;

    const BioYogurtLab& lab() const { return m_lab; }
    BioYogurtStep step() const { return m_step; }
    const QString& warning() const { return m_warn; }
    const BioYogurtTilt& tilt() const { return m_tilt; }
    bool lapseRunning() const { return m_lapseAt >= 0; }
    // Whether the jar is asked to tip now (held, a minimum hold running, or the device tilted).
    bool tiltWanted() const { return m_deviceTilted || m_held || m_holdActive; }
    std::shared_ptr<const BioYogurtStagePainter> stagePainter() const { return m_stagePainter; }
    // What the motion sensor's tilt does (the desktop has none; tests stand in for it).
    void onTilt(bool tilted);

private:
    void rebuild();
    void showStage();
    void onClock(double t);
    void go(BioYogurtStep step);
    void next();
    void back();
    void restart(std::optional<BioYogurtTemp> temp);
    void showWarn();
    QString nextWarning() const;
    void stopWait();
    void clearTilt();
    void syncTilt();
    void holdAtLeast(int ms);
    void pickTemp(BioYogurtTemp temp);
    void toggleStarter();
    void toggleWrap();
    void startWait();
    void tiltDown();
    void tiltUp();
    void tiltTap();
    void endHold();
    void updateClockChip();

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel();
    QGraphicsWidget* milkBody();
    QGraphicsWidget* starterBody();
    QGraphicsWidget* waitBody();
    QGraphicsWidget* tiltBody();
    QGraphicsWidget* stage();
    QGraphicsWidget* clockChip();
    QGraphicsWidget* result(double w);
    QGraphicsWidget* resultCard();
    QGraphicsWidget* resultInfo();

    BioYogurtLab m_lab;
    BioYogurtStep m_step = BioYogurtStep::milk;
    QString m_warn;
    LabWarnTimer m_warnTimer;
    LabStageClock m_clock;
    LabStepFlow<BioYogurtStep> m_steps;
    TiltDetector m_detector;
    BioYogurtTilt m_tilt;
    platform::time::Timer m_holdTimer;
    bool m_deviceTilted = false, m_held = false, m_holdActive = false, m_pressSeen = false;
    // A change that rebuilds the page waits while the tilt button is held, so the press the
    // button is in the middle of is not taken from under the learner's finger.
    bool m_rebuildOnRelease = false;
    bool m_setAnnounced = false;
    double m_lapseAt = -1;
    double m_dropAt = -1;
    double m_lastTick = -1;
    bool m_upSeen = false;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    platform::ui::PainterView* m_clockFace = nullptr;
    std::shared_ptr<const BioYogurtStagePainter> m_stagePainter;
    QSizeF m_stageSize;
};

QGraphicsWidget* makeBioYogurtLabScreen(SimShell shell);

}  // namespace zirvel::labs::bio_yogurt
