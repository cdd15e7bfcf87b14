#pragma once
// The foamy-volcano lab at "/labs/volcano": spoons of baking soda into the volcano, dish soap and
// a food dye, vinegar poured from the cylinder (tap, hold or tilt), then the result with up to
// three stars. A stage card on the left and the step's panel on the right; the result replaces
// both.
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/volcano/model/volcano_pour.h"
#include "app/features/labs/volcano/model/volcano_stage_geo.h"
#include "app/features/labs/volcano/view/volcano_painters.h"

#include <memory>
#include <optional>

namespace zirvel {
class FitText;
}

namespace zirvel::labs::volcano {

class VolcanoLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit VolcanoLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~VolcanoLabScreen() override;

    const VolcanoLab& lab() const { return m_lab; }
    VolcanoStep step() const { return m_step; }
    const VolcanoPour& pour() const { return m_pour; }
    bool warning() const { return m_warn; }
    // What the stage paints now.
    std::shared_ptr<const VolcanoStagePainter> stagePainter() const { return m_stagePainter; }
    // A tilt report of the device (the desktop has no sensor; the pour button does the same).
    void onTilt(bool tilted);

private:
    void rebuild();
    void changed();
    void tick();
    void showStage();
    void go(VolcanoStep step);
    void next();
    void back();
    void restart(std::optional<int> spoons);
    void showWarn();
    void spoon(int delta);

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel(double panelW);
    QGraphicsWidget* sodaBody();
    QGraphicsWidget* extrasBody(double innerW);
    QGraphicsWidget* vinegarBody();
    QGraphicsWidget* stage();
    QGraphicsWidget* statusPill();
    QGraphicsWidget* result(double w);
    QGraphicsWidget* resultCard();
    QGraphicsWidget* resultInfo();
    QString excessText() const;
    double sodaShare() const;
    QString sodaText() const;
    QString vinegarText() const;
    QString co2Value() const;
    QString co2Caption() const;

    VolcanoLab m_lab;
    VolcanoPour m_pour;
    VolcanoStep m_step = VolcanoStep::soda;
    bool m_warn = false;
    LabWarnTimer m_warnTimer;
    TiltDetector m_tilt;
    LabStageClock m_clock;
    LabStepFlow<VolcanoStep> m_steps;
    double m_vinegarSince = 0;  // the clock when the vinegar step was entered
    double m_tipAt = -100;
    double m_spoonsFrom = 2, m_spoonsTo = 2, m_spoonsAt = -1;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    FitText* m_co2Value = nullptr;
    FitText* m_co2Caption = nullptr;
    QGraphicsWidget* m_sodaMeter = nullptr;
    QGraphicsWidget* m_vinegarMeter = nullptr;
    std::shared_ptr<const VolcanoStagePainter> m_stagePainter;
    QSizeF m_stageSize;
    bool m_staleWhileHeld = false;
};

QGraphicsWidget* makeVolcanoLabScreen(SimShell shell);

}  // namespace zirvel::labs::volcano
